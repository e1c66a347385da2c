/*
 * Joins the favourites file operations to their dialogs and prompts. Load and import catch only
 * FileOpenError: they beep, show its text and return nullopt, and any other exception reaches the
 * caller. The export into a Steam account runs ExportFavoritesInto twice: first a dry run shown to
 * ExportPreview, then the real write, set up by the user's choice. The restore asks CopyChooser to
 * pick from CopiesOf, then calls RestoreCopy.
 */
#include "favorites/FavoritesCommands.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/FavoritesFileDialogs.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/FileOpenError.h"
#include "platform/FileDialogStep.h"
#include "platform/Paths.h"

namespace quornel {

namespace {

void ShowOpenError(Dialogs& dialogs, const FileOpenError& error)
{
    // The beep comes before the modal message box, so it sounds while the box appears.
    dialogs.Beep(mb::IconError);
    dialogs.ShowMessageBox(error.what(), Tr("favorites", "Error"), mb::IconError | mb::Ok);
}

} // namespace

std::optional<size_t> LoadFavorites(EditSession& session, Dialogs& dialogs, FileDialogDirs& dirs,
                                    const RememberDirectoryFn& rememberDirectory)
{
    const std::optional<std::string> path = AskForFile(
        dialogs, FileDialogKind::Open, {Tr("favorites", "add \"ServerBrowser.vdf\" file to list..."), FavoritesFileName, VdfFilter, "", ""}, dirs,
        rememberDirectory);
    if (!path)
        return std::nullopt;
    try {
        // Only a FileOpenError is turned into a message here; other exceptions from the load
        // propagate.
        return LoadFavoritesFile(*path, session);
    } catch (const FileOpenError& error) {
        ShowOpenError(dialogs, error);
        return std::nullopt;
    }
}

bool ExportFavorites(const ServerList& list, Dialogs& dialogs, FileDialogDirs& dirs, const std::string& gameDir,
                     const RememberDirectoryFn& rememberDirectory)
{
    // The folder is recorded before writing, so a failed write still leaves it in the history.
    const std::optional<std::string> path = AskForFile(
        dialogs, FileDialogKind::Save, {Tr("favorites", "export list as \"ServerBrowser.vdf\" file..."), FavoritesFileName, VdfFilter, "vdf", ""}, dirs,
        rememberDirectory);
    if (!path)
        return false;
    // No try block surrounds this call, so a failed write throws to the caller instead of
    // returning false.
    WriteFavoritesFile(*path, list, gameDir);
    return true;
}

std::optional<std::string> ImportFavoritesFileShowingErrors(EditSession& session, Dialogs& dialogs, const std::string& path,
                                                            const std::string& appid)
{
    try {
        const FavoritesImportResult result = ImportFavoritesFile(path, session, false, appid);
        return ImportHint(result, path);
    } catch (const FileOpenError& error) {
        ShowOpenError(dialogs, error);
        return std::nullopt;
    }
}

std::optional<std::string> ExportIntoSteamAccount(const ServerList& list, ExportPreview& preview, const std::string& path,
                                                  ExportIntoOptions options, const SteamProcessCheck& steam)
{
    // The planning run writes nothing and always keeps missing entries, whatever the caller
    // passed. This lets the preview show what the write would do before the user decides about
    // removal.
    options.dryRun = true;
    options.removeMissing = false;
    const ExportIntoResult planned = ExportFavoritesInto(path, list, options, steam);
    const ExportChoice choice = preview.Ask(planned, path);
    if (choice == ExportChoice::Cancel)
        return std::nullopt;
    options.dryRun = false;
    // The caller's removeMissing is replaced by the user's answer. Only WriteRemovingMissing drops
    // the game's entries that are not in the list.
    options.removeMissing = choice == ExportChoice::WriteRemovingMissing;
    const ExportIntoResult result = ExportFavoritesInto(path, list, options, steam);
    return ExportIntoHint(result, path);
}

std::optional<std::string> RestoreFavoritesCopy(const std::string& copiesRoot, const std::string& path, CopyChooser& chooser,
                                                const SteamProcessCheck& steam, SystemTime now)
{
    const std::vector<FavoritesCopy> copies = CopiesOf(copiesRoot, path);
    // The chosen number goes straight to RestoreCopy; nullopt means the chooser was cancelled.
    const std::optional<size_t> number = chooser.Choose(copies, path);
    if (!number)
        return std::nullopt;
    const RestoreResult result = RestoreCopy(copiesRoot, path, *number, steam, false, now);
    // The hint names the file and the time the restored copy was made, as given by IsoUtc.
    return Fill(Tr("favorites", "put back %1 as it was at %2"), {FileNameOf(path), IsoUtc(result.restored.made)});
}

} // namespace quornel
