/*
 * Keeps timestamped copies of a favourites file and puts them back. Each file gets its own folder
 * under the copies root, named from the file's name and a hash of its resolved full path. KeepCopy
 * writes "source.txt" and the copy there atomically, then prunes the folder to kCopiesKept copies.
 * FoundIn recognises a copy only by a name that ParseCopyName can read back, and it orders copies
 * newest first; CopiesOf and RestoreCopy number copies in that order. RestoreCopy keeps the
 * current file through KeepCopy before replacing it, so a restore leaves a copy of its own.
 */
#include "favorites/FavoritesCopies.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quornel {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// This name does not end in kExtension, so ParseCopyName rejects it and FoundIn never lists or
// prunes it.
constexpr const char* kSourceFile = "source.txt";
constexpr std::string_view kExtension = ".vdf";

// The path as the file system names it: absolute, links resolved as far as it exists.
std::string FullPath(const std::string& path)
{
    std::error_code ec;
    // A failing absolute() leaves the path as given. weakly_canonical resolves links only as far
    // as the path exists; when it fails, the path is only normalised lexically ("a/./b/../c"
    // becomes "a/c").
    fs::path full = fs::absolute(PathOf(path), ec);
    if (ec)
        full = PathOf(path);
    const fs::path resolved = fs::weakly_canonical(full, ec);
    return TextOf(ec ? full.lexically_normal() : resolved);
}

// 64-bit FNV-1a over the bytes. It depends on nothing but the text, so one full path gives the
// same folder on every run.
uint64_t Fnv1a(std::string_view text)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast comes first so that a byte above 0x7F is XORed as 0x80..0xFF and is not
        // sign-extended into the high bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// "2026-12-14T17-57-17Z": the time as a file name may hold it on every system.
std::string StampOf(SystemTime time)
{
    // floor rounds down to the day's midnight, so time - day is the time of day even before 1970.
    // For example, 17:57:17 past midnight gives hours 17, minutes 57 and seconds 17.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(floor<seconds>(time - day));
    char text[32];
    // Hyphens separate hour, minute and second because ':' cannot appear in a Windows file name;
    // IsoUtc puts colons back at the same two places.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld-%02lld-%02lldZ", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()), static_cast<long long>(clock.seconds().count()));
    return text;
}

std::optional<int> Digits(std::string_view text)
{
    // At most six digits, so value stays below 1,000,000 and cannot overflow int. A sign, a space
    // or empty text gives nothing.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A copy's name read back: its time and its number among copies of the same second.
struct CopyName {
    SystemTime made;
    // A name without "~N" is the first copy of its second.
    int sequence = 1;
};

// For example, with "2026-12-14T17-57-17Z~2.vdf" the extension is dropped, the text after the
// first '~' becomes sequence 2, and what remains must be the 20-character stamp.
std::optional<CopyName> ParseCopyName(std::string_view name)
{
    if (name.size() < kExtension.size() || name.substr(name.size() - kExtension.size()) != kExtension)
        return std::nullopt;
    name.remove_suffix(kExtension.size());
    CopyName parsed;
    if (const size_t tilde = name.find('~'); tilde != std::string_view::npos) {
        const std::optional<int> sequence = Digits(name.substr(tilde + 1));
        if (!sequence)
            return std::nullopt;
        parsed.sequence = *sequence;
        name = name.substr(0, tilde);
    }
    // YYYY-MM-DDTHH-MM-SSZ
    if (name.size() != 20 || name[4] != '-' || name[7] != '-' || name[10] != 'T' || name[13] != '-' || name[16] != '-' || name[19] != 'Z')
        return std::nullopt;
    const auto y = Digits(name.substr(0, 4)), mo = Digits(name.substr(5, 2)), d = Digits(name.substr(8, 2));
    const auto h = Digits(name.substr(11, 2)), mi = Digits(name.substr(14, 2)), s = Digits(name.substr(17, 2));
    // Second 60 is let through for a leap second. date.ok() below rejects dates such as February
    // 30 or month 13.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 60)
        return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    if (!date.ok())
        return std::nullopt;
    parsed.made = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
    return parsed;
}

// This is raised before the favourites file is written, which is why the message can say that
// nothing was written.
[[noreturn]] void CannotKeep(const std::string& path, const std::string& folder, const std::string& why)
{
    throw QuornelError(Fill(Tr("favorites", "Cannot keep a copy of \"%1\" in \"%2\" (%3), so nothing was written into it"), {path, folder, why}));
}

struct Found {
    FavoritesCopy copy;
    int sequence;
};

std::vector<Found> FoundIn(const fs::path& folder)
{
    std::vector<Found> found;
    std::error_code ec;
    // An absent or unreadable folder ends the loop at once and gives an empty list. An entry whose
    // kind cannot be read is skipped; one whose size cannot be read gets size 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        const std::optional<CopyName> name = ParseCopyName(TextOf(it->path().filename()));
        if (!name)
            continue;
        std::error_code sizeError;
        const uintmax_t size = it->file_size(sizeError);
        found.push_back({{TextOf(it->path()), name->made, sizeError ? 0 : static_cast<uint64_t>(size)}, name->sequence});
    }
    // Newest first. Within one second the higher sequence comes first, so "~3", then "~2", then
    // the plain name (sequence 1).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.copy.made != b.copy.made ? a.copy.made > b.copy.made : a.sequence > b.sequence;
    });
    return found;
}

} // namespace

std::string CopiesRootIn(const std::string& dataFolder)
{
    // ExportIntoOptions reads an empty root as "keep no copy".
    return dataFolder.empty() ? std::string() : JoinPath(dataFolder, "favourites-copies");
}

std::string CopiesFolderOf(const std::string& copiesRoot, const std::string& path)
{
    const std::string full = FullPath(path);
    char hash[17];
    // %016llx pads to exactly 16 digits, which together with the NUL fill hash[17].
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(full)));
    return JoinPath(copiesRoot, std::string(FileNameOf(full)) + "-" + hash);
}

std::string KeepCopy(const std::string& copiesRoot, const std::string& path, std::string_view bytes, SystemTime now)
{
    const std::string folder = CopiesFolderOf(copiesRoot, path);
    std::error_code ec;
    fs::create_directories(PathOf(folder), ec);
    if (ec)
        CannotKeep(path, folder, ec.message());
    const std::string stamp = StampOf(now);
    std::string name = stamp + std::string(kExtension);
    // Tries "stamp.vdf", then "stamp~2.vdf", "stamp~3.vdf" and so on until a name is free. A
    // failing exists() counts as free.
    for (int sequence = 2; fs::exists(PathOf(JoinPath(folder, name)), ec); ++sequence)
        name = stamp + "~" + std::to_string(sequence) + std::string(kExtension);
    const std::string copy = JoinPath(folder, name);
    try {
        // source.txt is rewritten with each copy and names the full path that the hashed folder
        // belongs to.
        AtomicWriteFile(JoinPath(folder, kSourceFile), FullPath(path) + "\n");
        AtomicWriteFile(copy, bytes);
    } catch (const FileWriteError& e) {
        // Any write failure becomes a QuornelError before the caller writes the favourites file.
        CannotKeep(path, folder, SystemErrorText(e.error()));
    }
    // Pruning comes after the write. With kCopiesKept at 10 and eleven copies, index 10 (the
    // oldest) is removed. A failed removal raises nothing.
    const std::vector<Found> found = FoundIn(PathOf(folder));
    for (size_t i = kCopiesKept; i < found.size(); ++i)
        fs::remove(PathOf(found[i].copy.path), ec);
    return copy;
}

std::vector<FavoritesCopy> CopiesOf(const std::string& copiesRoot, const std::string& path)
{
    std::vector<FavoritesCopy> copies;
    for (Found& found : FoundIn(PathOf(CopiesFolderOf(copiesRoot, path))))
        copies.push_back(std::move(found.copy));
    return copies;
}

std::string IsoUtc(SystemTime time)
{
    std::string stamp = StampOf(time);
    // Positions 13 and 16 hold the hyphens after the hour and the minute, so
    // "2026-12-14T17-57-17Z" becomes "2026-12-14T17:57:17Z".
    stamp[13] = ':';
    stamp[16] = ':';
    return stamp;
}

RestoreResult RestoreCopy(const std::string& copiesRoot, const std::string& path, size_t number, const SteamProcessCheck& steam, bool force,
                          SystemTime now)
{
    const std::vector<FavoritesCopy> copies = CopiesOf(copiesRoot, path);
    // number counts from 1 in CopiesOf's order, newest first. A number of 0 or past the end
    // raises, and the message says how many copies exist.
    if (number == 0 || number > copies.size()) {
        throw QuornelError(copies.empty() ? Fill(Tr("favorites", "No copy of \"%1\" is kept"), {path})
                                          : Fill(TrCount("favorites", "Only %n copy of \"%1\" is kept", "Only %n copies of \"%1\" are kept",
                                                         copies.size()),
                                                 {path}));
    }
    // This check runs before anything is read or written.
    if (!force)
        RefuseWhileSteamRuns(path, steam);
    RestoreResult result;
    result.restored = copies[number - 1];
    std::string bytes;
    // The copy is read whole before the file is touched, so an unreadable copy leaves the file as
    // it was.
    if (const int error = ReadWholeFile(result.restored.path, bytes))
        throw QuornelError(Fill(Tr("favorites", "Cannot read \"%1\". %2"), {result.restored.path, SystemErrorText(error)}));
    std::string target = path;
    std::error_code ec;
    // A link is resolved so that the replacement goes into the linked file and the link itself
    // stays. If resolving fails, path itself is written.
    if (fs::is_symlink(PathOf(path), ec)) {
        const fs::path resolved = fs::canonical(PathOf(path), ec);
        if (!ec)
            target = TextOf(resolved);
    }
    std::string current;
    // If the file is readable, it is kept as a copy first, filed under path like the earlier
    // copies. If it is absent, there is nothing to keep and keptCopy stays empty. If it exists but
    // cannot be read, this raises.
    const int readError = ReadWholeFile(target, current);
    if (readError == 0)
        result.keptCopy = KeepCopy(copiesRoot, path, current, now);
    else if (fs::exists(PathOf(target), ec))
        throw QuornelError(Fill(Tr("favorites", "Cannot read \"%1\". %2"), {target, SystemErrorText(readError)}));
    AtomicWriteFile(target, bytes);
    return result;
}

} // namespace quornel
