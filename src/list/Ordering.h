#pragma once

#include "list/ServerList.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quornel {

// Column indexes of the list.
enum Column : int { ColumnLine = 0, ColumnAddress = 1, ColumnName = 2 };

struct SortState {
    int sortColumn = ColumnLine; // 0 none, 1 address, 2 name
    bool sortAscending = true;
};

// The header-click rule. Returns false when nothing happens (the "line" column).
bool ApplyColumnClick(SortState& state, int column);

// Header click: the rule, then ResortList and RenumberLines. False when nothing happened.
bool SortByColumn(ServerList& list, SortState& state, int column);

// Negative when the first row belongs before the second, positive after, 0 equivalent.
int CompareRows(const SortState& state, std::string_view addressA, std::string_view nameA,
                     std::string_view addressB, std::string_view nameB);

// Stable; always finishes and keeps every row once, whatever the comparisons say.
void ResortList(ServerList& list, const SortState& state);

// Re-sorts and numbers 1..n when any line number is about to change.
void RenumberLines(ServerList& list, const SortState& state);

// Locale-aware comparison that ignores letter case: -1, 0 or +1.
int CompareNames(std::string_view a, std::string_view b);

// An optional sign followed by decimal digits only, within 64 bits.
std::optional<int64_t> ConvertAddressPart(std::string_view text);

} // namespace quornel
