#pragma once

#include "list/ServerList.h"

#include <string>
#include <string_view>

// The texts that an export into a favourites file writes, made without
// touching any file.
namespace quornel {

// The text of a favourites file, of any of the layouts the import reads, whose
// favourites are now the rows of list in display order; every byte outside the
// favourites entries stays as it is in original (a NUL byte and all after it
// included).
//
// The target is the first block keyed "favorites" (any letter case, any depth,
// file order). Its entries are replaced by one per row, keyed from "0" when
// its first old key is "0", else from "1". A row whose address an old entry
// has keeps that entry's text with its "name" and "address" values set; a new
// row gets "name" and "address" as the first old entry spells them, then that
// entry's other keys whose values are decimal numbers, each "0". Indentation
// and the key/value separator follow the first old entry (else the block's
// indentation plus a tab, and two tabs); line ends follow the file. A file
// without such a block gets one as the last child of its first top-level
// block.
//
// Raises QuornelError, naming fileName and the fault's line, when original
// cannot be read whole. (No row holds a NUL byte, which would cut the file
// short for every reader: the list keeps none.)
std::string ComposeFavoritesInto(std::string_view original, const ServerList& list, std::string_view fileName = "the file");

// A new favourites file in the Steam client's layout: "Filters" holding a
// "favorites" block and an empty "history" block, entries with "name",
// "address", "LastPlayed", "appid" and "accountid" (the last three "0"), tabs
// and LF line ends.
std::string ComposeSteamFavoritesFile(const ServerList& list);

} // namespace quornel
