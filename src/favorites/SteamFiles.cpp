/*
 * Finds Steam's folders, accounts, libraries and game installs on disk, and tells which Steam
 * folder holds a given path. FindSteamFolders turns the candidates of MachineSteamFolders and
 * extra into canonical, existing folders. That result feeds FindSteamAccountFiles and
 * FindSteamLibraries, and the libraries in turn feed FindSteamGameFolders. Every filesystem call
 * takes an error_code, so a missing or unreadable folder is skipped instead of raising.
 */
#include "favorites/SteamFiles.h"

#include "favorites/KeyValues.h"
#include "platform/WholeFile.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quornel {

namespace {

namespace fs = std::filesystem;

// The favourites file's place below userdata/<account>; make_preferred later turns its '/' into
// the native separator.
constexpr const char* kFavoritesInAccount = "7/remote/serverbrowser_hist.vdf";

bool AllDigits(const std::string& text)
{
    // Only ASCII 0-9 count, and an empty text is not digits, so an empty file name is never taken
    // as an account.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numeric order of digit strings, leading zeros aside.
bool NumericLess(const std::string& a, const std::string& b)
{
    const auto strip = [](const std::string& s) {
        const size_t first = s.find_first_not_of('0');
        return first == std::string::npos ? std::string() : s.substr(first);
    };
    const std::string x = strip(a), y = strip(b);
    // Once leading zeros are stripped, a shorter text is the smaller number, and at equal length
    // byte order is numeric order: "9" comes before "10", though bytes alone put "10" first. Equal
    // values such as "07" and "7" fall back to their full texts, so the order stays strict ("007"
    // < "07" < "7"). An all-zero text strips to empty and sorts first.
    return x.size() != y.size() ? x.size() < y.size() : (x != y ? x < y : a < b);
}

// The path with every link resolved as far as it exists.
fs::path Resolved(const std::string& path)
{
    std::error_code ec;
    // The path is made absolute first so weakly_canonical works on a full path; if that fails, the
    // path as given is used.
    fs::path full = fs::absolute(PathOf(path), ec);
    if (ec)
        full = PathOf(path);
    // weakly_canonical resolves links through the part that exists and appends the rest; on
    // failure only "." and ".." are folded lexically, and links stay unresolved.
    const fs::path resolved = fs::weakly_canonical(full, ec);
    return ec ? full.lexically_normal() : resolved;
}

bool Contains(const fs::path& folder, const fs::path& path)
{
    // Compares whole components rather than text, so "/s/Steam2/x" is not inside "/s/Steam". A
    // path equal to the folder counts as contained.
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p) {
        // A trailing separator gives folder an empty last component; stopping there lets "/s/"
        // contain "/s/x".
        if (f->empty() && std::next(f) == folder.end())
            break; // a trailing separator
        if (p == path.end() || *f != *p)
            return false;
    }
    return true;
}

} // namespace

std::vector<std::string> LinuxSteamFolders(const std::string& home)
{
    // An empty home gives no candidates instead of folders relative to the working directory.
    if (home.empty())
        return {};
    const fs::path base = PathOf(home);
    return {TextOf(base / ".steam/steam"), TextOf(base / ".local/share/Steam"),
            TextOf(base / ".var/app/com.valvesoftware.Steam/.local/share/Steam")};
}

std::vector<std::string> FindSteamFolders(const std::vector<std::string>& extra)
{
    std::vector<std::string> candidates = MachineSteamFolders();
    candidates.insert(candidates.end(), extra.begin(), extra.end());
    std::vector<std::string> folders;
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        // is_directory follows links, so a link to a folder passes.
        if (candidate.empty() || !fs::is_directory(PathOf(candidate), ec))
            continue;
        // Separators as this system writes them: Steam's registry value has '/' on Windows.
        const std::string canonical = TextOf(fs::canonical(PathOf(candidate), ec).make_preferred());
        // Canonical paths resolve links, so when ~/.steam/steam links to ~/.local/share/Steam both
        // collapse to one entry, kept at its first place. A folder whose canonical path fails is
        // dropped.
        if (!ec && std::find(folders.begin(), folders.end(), canonical) == folders.end())
            folders.push_back(canonical);
    }
    return folders;
}

std::vector<SteamAccountFile> FindSteamAccountFiles(const std::vector<std::string>& steamFolders)
{
    std::vector<SteamAccountFile> files;
    for (const std::string& folder : steamFolders) {
        const fs::path userdata = PathOf(folder) / "userdata";
        std::error_code ec;
        std::vector<std::string> accounts;
        // The walk stops at the first error, and a missing userdata folder is one, so that Steam
        // folder adds no accounts; names read before an error are kept.
        for (fs::directory_iterator it(userdata, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code kindError;
            const std::string name = TextOf(it->path().filename());
            // kindError is not checked: an entry whose kind can't be read counts as no directory.
            if (AllDigits(name) && it->is_directory(kindError))
                accounts.push_back(name);
        }
        // Sorted per Steam folder, so the result stays grouped by folder in the given order.
        std::sort(accounts.begin(), accounts.end(), NumericLess);
        for (const std::string& account : accounts) {
            const fs::path path = (userdata / account / kFavoritesInAccount).make_preferred();
            std::error_code existsError;
            // A file that doesn't exist yet is still listed, with exists false; an error while
            // checking also gives false.
            files.push_back({account, TextOf(path), fs::is_regular_file(path, existsError)});
        }
    }
    return files;
}

std::vector<std::string> FindSteamLibraries(const std::vector<std::string>& steamFolders)
{
    std::vector<std::string> libraries;
    // Same dedup as FindSteamFolders: existing folders only, canonical, each once in first-seen
    // order.
    const auto add = [&libraries](const fs::path& folder) {
        std::error_code ec;
        if (folder.empty() || !fs::is_directory(folder, ec))
            return;
        // Paths as this system writes them: Steam's registry value has '/' on Windows.
        std::string canonical = TextOf(fs::canonical(folder, ec).make_preferred());
        if (!ec && std::find(libraries.begin(), libraries.end(), canonical) == libraries.end())
            libraries.push_back(std::move(canonical));
    };
    for (const std::string& steamFolder : steamFolders) {
        // The Steam folder itself comes first, even when its library list can't be read.
        add(steamFolder);
        std::string text;
        // A nonzero result from ReadWholeFile means the list couldn't be read, so this folder adds
        // nothing more.
        if (ReadWholeFile(TextOf(PathOf(steamFolder) / "steamapps" / "libraryfolders.vdf"), text) != 0)
            continue;
        const KeyValues document = KeyValues::Parse(text);
        ForEachBlockNamed(document, "libraryfolders", [&](const KeyValuesNode& block) {
            for (const KeyValuesNode& entry : document.Children(block)) {
                if (!AllDigits(std::string(entry.key)))
                    continue; // "contentstatsid" and the like
                // A block entry is the newer layout and takes its "path" key; a plain entry is the
                // older one, whose value is the path. An empty or missing path is skipped.
                const std::optional<std::string_view> path = entry.isBlock ? document.FindValue(entry, "path") : entry.value;
                if (path && !path->empty())
                    add(PathOf(*path));
            }
            return false;
        });
    }
    return libraries;
}

SteamGameFolders FindSteamGameFolders(const std::vector<std::string>& libraries)
{
    SteamGameFolders found;
    for (const std::string& library : libraries) {
        const fs::path halfLife = PathOf(library) / "steamapps" / "common" / "Half-Life";
        std::error_code ec;
        // Each game is taken from the first library that has it, and the Half-Life folder is
        // stored, not the game's subfolder. Both may come from the same library.
        if (found.cs.empty() && fs::is_directory(halfLife / "cstrike", ec))
            found.cs = TextOf(fs::path(halfLife).make_preferred());
        if (found.czero.empty() && fs::is_directory(halfLife / "czero", ec))
            found.czero = TextOf(fs::path(halfLife).make_preferred());
    }
    return found;
}

std::optional<std::string> SteamFolderHolding(const std::string& path, const std::vector<std::string>& steamFolders)
{
    const fs::path resolved = Resolved(path);
    for (const std::string& folder : steamFolders) {
        // Both sides are resolved the same way, so a link on either side still matches; the first
        // containing folder wins.
        if (Contains(Resolved(folder), resolved))
            return folder;
    }
    fs::path root;
    // Rebuilds the path part by part; root holds the parts before the current one. For
    // "/h/u/x/userdata/42/7/f.vdf" it returns "/h/u/x".
    for (auto part = resolved.begin(); part != resolved.end(); ++part) {
        const auto next = std::next(part);
        // has_relative_path rejects a root alone, so "/userdata/42/..." yields nothing rather than
        // "/".
        if (*part == "userdata" && next != resolved.end() && AllDigits(TextOf(*next)) && root.has_relative_path())
            return TextOf(root);
        root /= *part;
    }
    return std::nullopt;
}

} // namespace quornel
