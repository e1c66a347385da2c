#pragma once

#include "list/EditSession.h"
#include "list/ServerList.h"

#include <cstddef>
#include <string>

namespace quornel {

inline constexpr size_t kFavoritesReadBlock = size_t{1} << 20;

// Merges the entries of the first "Favorites" block of a ServerBrowser.vdf
// into the list (MergeIntoExisting, else AppendEntry), all in one change of
// the list. Raises FileOpenError, before touching the list, when the file
// cannot be opened; a read error later ends the data quietly. The file is read
// in blocks of blockSize bytes, so neither its size nor its line lengths are
// bounded by anything but memory.
void ReadFavoritesFile(const std::string& path, ServerList& list, size_t blockSize = kFavoritesReadBlock);

// The load command once its file is chosen: reads the file, then renumbers
// the list, also when reading raised. A file that cannot be opened leaves the
// list untouched (FileOpenError). Returns the number of rows added.
size_t LoadFavoritesFile(const std::string& path, EditSession& session);

} // namespace quornel
