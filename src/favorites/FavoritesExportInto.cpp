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
    const fs::file_status status = fs::status(PathOf(path), ec);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    std::string data;
    if (const int error = ReadWholeFile(path, data))
        CannotRead(path, error);
    return data;
}

} // namespace

ExportIntoResult ExportFavoritesInto(const std::string& path, const ServerList& list, const SteamProcessCheck& steam, bool force)
{
    if (!force)
        RefuseWhileSteamRuns(path, steam);
    std::string target = path;
    std::error_code ec;
    if (fs::is_symlink(PathOf(path), ec)) {
        const fs::path resolved = fs::canonical(PathOf(path), ec);
        if (!ec)
            target = TextOf(resolved);
    }
    const std::optional<std::string> original = ReadIfExists(target);
    std::string text;
    if (original) {
        text = ComposeFavoritesInto(*original, list, "\"" + path + "\"");
    } else {
        text = ComposeSteamFavoritesFile(list);
        const fs::path folder = PathOf(target).parent_path();
        if (!folder.empty() && SteamFolderHolding(target, FindSteamFolders()))
            fs::create_directories(folder, ec);
    }
    AtomicWriteFile(target, text);
    return {list.size(), !original};
}

std::string ExportIntoHint(const ExportIntoResult& result, std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    if (result.created)
        return Fill(TrCount("favorites", "created %1 with %n server", "created %1 with %n servers", result.written), {name});
    return Fill(TrCount("favorites", "wrote %n server into %1", "wrote %n servers into %1", result.written), {name});
}

} // namespace quornel
