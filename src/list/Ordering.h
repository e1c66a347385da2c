#pragma once

#include "list/ServerList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quornel {

// What the rows are sorted by. Address and name are the list's own: the rows
// keep that order as rows come in. Ping, players and map order the rows once,
// by their servers' live status, and rows added later go to the end. Bots
// sorts the find window's bots column; the list has none.
enum class SortKey : int { None, Address, Name, Ping, Players, Map, Bots };

constexpr bool IsStatusKey(SortKey key)
{
    return key == SortKey::Ping || key == SortKey::Players || key == SortKey::Map || key == SortKey::Bots;
}

struct SortState {
    SortKey key = SortKey::None;
    bool ascending = true;
};

// The order of the rows by their servers' live status, for ServerList::Permute.
// The status code gives it; the list knows no servers.
class StatusOrdering {
public:
    virtual ~StatusOrdering() = default;
    virtual std::vector<uint32_t> Order(const ServerList& list, SortKey key, bool ascending) const = 0;
};

// A click on a sort key: ascending, again the other way. Returns false when
// nothing happens (no key).
bool ApplySortClick(SortState& state, SortKey key);

// The sort command: the click's rule, then the rows in the new order, numbered
// 1..n. A status key needs the servers' status: without it (nullptr) nothing
// happens. False when nothing happened.
bool SortBy(ServerList& list, SortState& state, SortKey key, const StatusOrdering* status = nullptr);

// Negative when the first row belongs before the second, positive after, 0 equivalent.
int CompareRows(const SortState& state, std::string_view addressA, std::string_view nameA,
                     std::string_view addressB, std::string_view nameB);

// Stable; always finishes and keeps every row once, whatever the comparisons
// say. Only the list's own keys move rows: a status sort was done once.
void ResortList(ServerList& list, const SortState& state);

// Re-sorts and numbers 1..n when any line number is about to change.
void RenumberLines(ServerList& list, const SortState& state);

// Locale-aware comparison that ignores letter case: -1, 0 or +1.
int CompareNames(std::string_view a, std::string_view b);

// An optional sign followed by decimal digits only, within 64 bits.
std::optional<int64_t> ConvertAddressPart(std::string_view text);

} // namespace quornel
