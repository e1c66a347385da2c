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
    WriteFavoritesFile(*path, list, gameDir);
    return true;
}

std::optional<std::string> ImportFavoritesFileShowingErrors(EditSession& session, Dialogs& dialogs, const std::string& path)
{
    try {
        const FavoritesImportResult result = ImportFavoritesFile(path, session, false);
        return ImportHint(result, path);
    } catch (const FileOpenError& error) {
        ShowOpenError(dialogs, error);
        return std::nullopt;
    }
}

std::optional<std::string> ExportIntoSteamAccount(const ServerList& list, Dialogs& dialogs, const std::string& account,
                                                  const std::string& path, const SteamProcessCheck& steam)
{
    const std::string question =
        Fill(Tr("favorites", "write %n servers into the Steam favourites of account %1?", nullptr, CountOf(list.size())), {account});
    if (dialogs.ShowMessageBox(question, Tr("favorites", "Confirm"), mb::YesNo | mb::IconQuestion | mb::DefaultButton2) != DialogAnswer::Yes)
        return std::nullopt;
    const ExportIntoResult result = ExportFavoritesInto(path, list, steam, false);
    return ExportIntoHint(result, path);
}

} // namespace quornel
