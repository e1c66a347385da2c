/*
 * Exports a server list into a favourites file. ExportFavoritesInto refuses while the owning Steam
 * runs, unless the export is forced or a dry run. It follows a link to its file, then composes the
 * new text from the old one with ComposeFavoritesInto, or builds a new file in Steam's layout.
 * Only after that does it keep a copy and replace the file atomically. ExportIntoHint turns the
 * result into the status bar's line.
 */
#include "favorites/FavoritesExportInto.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/FavoritesComposer.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "favorites/SteamFiles.h"
#include "platform/WholeFile.h"

#include <filesystem>
#include <optional>

namespace quornel {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotRead(const std::string& path, int error)
{
    throw QuornelError(Fill(Tr("favorites", "Cannot read \"%1\". %2"), {path, SystemErrorText(error)}));
}

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> ReadIfExists(const std::string& path)
{
    std::error_code ec;
    // Only a not_found status means the file is absent. Any other failure to stat falls through to
    // the read, which then raises.
    const fs::file_status status = fs::status(PathOf(path), ec);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    std::string data;
    if (const int error = ReadWholeFile(path, data))
        CannotRead(path, error);
    return data;
}

} // namespace

ExportIntoResult ExportFavoritesInto(const std::string& path, const ServerList& list, const ExportIntoOptions& options,
                                     const SteamProcessCheck& steam)
{
    // A dry run writes nothing, so it needs no Steam check.
    if (!options.force && !options.dryRun)
        RefuseWhileSteamRuns(path, steam);
    std::string target = path;
    std::error_code ec;
    if (fs::is_symlink(PathOf(path), ec)) {
        const fs::path resolved = fs::canonical(PathOf(path), ec);
        if (!ec)
            target = TextOf(resolved);
    }
    ExportIntoResult result;
    const std::optional<std::string> original = ReadIfExists(target);
    std::string text;
    if (original) {
        // Composing raises for an unreadable file or for more than one "favorites" block, before
        // any copy or write. The quoted path names the file in that message.
        ComposedFavorites composed = ComposeFavoritesInto(*original, list, options.game, options.removeMissing, "\"" + path + "\"");
        text = std::move(composed.text);
        result.changes = std::move(composed.changes);
        // If the new text equals the old byte for byte, the return below skips both the copy and
        // the write.
        result.unchanged = text == *original;
    } else {
        text = ComposeSteamFavoritesFile(list, options.game);
        // A new file holds every row, so each row is reported as added.
        for (size_t pos = 0; pos < list.size(); ++pos)
            result.changes.added.push_back({std::string(list.Address(pos)), std::string(list.Name(pos)), {}});
        result.created = true;
    }
    // Rows plus kept missing entries: 3 rows and 2 missing entries give 5, or 3 when removeMissing
    // drops them.
    result.written = list.size() + (options.removeMissing ? 0 : result.changes.missing.size());
    if (options.dryRun || result.unchanged)
        return result;
    // The copy is made before the write, and KeepCopy raises on failure. So when copiesRoot is
    // set, the file is not changed without a copy.
    if (original && !options.copiesRoot.empty())
        result.copy = KeepCopy(options.copiesRoot, path, *original, options.now);
    if (!original) {
        const fs::path folder = PathOf(target).parent_path();
        // Missing folders are created only for a target inside a Steam folder. An error from
        // creating them is not raised here.
        if (!folder.empty() && SteamFolderHolding(target, FindSteamFolders()))
            fs::create_directories(folder, ec);
    }
    AtomicWriteFile(target, text);
    return result;
}

std::string ExportIntoHint(const ExportIntoResult& result, std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    std::string text;
    if (result.unchanged)
        text = Fill(Tr("favorites", "%1 already holds the list: nothing to write"), {name});
    else if (result.created)
        text = Fill(TrCount("favorites", "created %1 with %n server", "created %1 with %n servers", result.written), {name});
    else
        text = Fill(TrCount("favorites", "wrote %n server into %1", "wrote %n servers into %1", result.written), {name});
    const FavoritesChanges& changes = result.changes;
    // The missing entries (kept or removed) come next, then other games, each clause only when its
    // count is nonzero. For example: "wrote 5 servers into x.vdf; kept 2 favourites that are not
    // in the list".
    if (!changes.missingRemoved && !changes.missing.empty())
        text += TrCount("favorites", "; kept %n favourite that is not in the list", "; kept %n favourites that are not in the list",
                        changes.missing.size());
    if (changes.missingRemoved && !changes.missing.empty())
        text += TrCount("favorites", "; removed %n favourite that is not in the list", "; removed %n favourites that are not in the list",
                        changes.missing.size());
    if (const size_t others = changes.OtherGamesCount())
        text += TrCount("favorites", "; %n favourite of other games untouched", "; %n favourites of other games untouched", others);
    return text;
}

} // namespace quornel
