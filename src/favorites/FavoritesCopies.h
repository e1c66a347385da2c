#pragma once

#include "favorites/SteamProcess.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// Copies of favourites files as they were before Quornel wrote into them,
// kept in the program's data folder: one folder per file, the last
// kCopiesKept copies in it, each named by the time it was made (UTC), and
// "source.txt" naming the file.

inline constexpr size_t kCopiesKept = 10;

using SystemTime = std::chrono::system_clock::time_point;

struct FavoritesCopy {
    std::string path; // the copy
    SystemTime made;  // to the second
    uint64_t size = 0;
};

// "favourites-copies" in the data folder; empty when the data folder is.
std::string CopiesRootIn(const std::string& dataFolder);

// The folder that holds the copies of the file at path: its file name and 16
// hexadecimal digits of its full path (links resolved), so that two files of
// one name in two accounts keep their copies apart.
std::string CopiesFolderOf(const std::string& copiesRoot, const std::string& path);

// Keeps bytes, the file at path as it is now, as a copy made at now, then
// drops the oldest copies beyond kCopiesKept. Returns the copy's path. Raises
// QuornelError when the copy cannot be written: the file must not be changed
// then.
std::string KeepCopy(const std::string& copiesRoot, const std::string& path, std::string_view bytes, SystemTime now);

// The copies of the file at path, newest first.
std::vector<FavoritesCopy> CopiesOf(const std::string& copiesRoot, const std::string& path);

// "2026-12-14T17:57:17Z"
std::string IsoUtc(SystemTime time);

struct RestoreResult {
    FavoritesCopy restored;
    std::string keptCopy; // the file as it was before the restore; empty when it did not exist
};

// Puts copy number (1 the newest, as CopiesOf lists them) back at path with
// one atomic replacement, after keeping the file as it is now as a copy of its
// own (so that a restore can be undone). Refused, unless force is set, while
// the Steam that owns path runs (SteamRunningError); raises QuornelError when
// there is no such copy.
RestoreResult RestoreCopy(const std::string& copiesRoot, const std::string& path, size_t number, const SteamProcessCheck& steam, bool force,
                          SystemTime now);

} // namespace quornel
