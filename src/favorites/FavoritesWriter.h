#pragma once

#include "list/ServerList.h"

#include <string>
#include <string_view>

namespace quornel {

// The whole ServerBrowser.vdf text for the rows in display order: a "Filters"
// block holding one "Favorites" block, entries keyed 1..n by position, every
// line ended by CR LF. Addresses and names go between quotes as they stand,
// as the game reads them (without escapes); the list keeps only texts that
// read back unchanged that way and through the KeyValues reader's escapes
// alike (RowText), so no name ends its value early or makes entries.
std::string ComposeFavoritesFile(const ServerList& list, std::string_view gamedir);

// Replaces the file at path with ComposeFavoritesFile. The file is swapped in
// atomically, so on any failure the previous file stays as it was. Raises
// "Cannot create file \"<full path>\". <system text>" when the file cannot be
// created or replaced, "Stream write error" when its bytes cannot be written.
void WriteFavoritesFile(const std::string& path, const ServerList& list, std::string_view gamedir);

} // namespace quornel
