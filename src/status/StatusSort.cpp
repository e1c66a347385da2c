/*
 * Reorders a server list by a status key from query results, then renumbers its lines, all inside
 * one change scope on the list.
 */
#include "status/StatusSort.h"

#include "list/ServerList.h"

#include <cstdint>
#include <vector>

namespace quornel::status {

void SortByStatus(ServerList& list, SortState& listSort, StatusSortState& state, const StatusResults& results, StatusKey key)
{
    // Choosing the same key again flips the direction, and a new key starts ascending.
    state.ascending = state.key == key ? !state.ascending : true;
    state.key = key;
    const std::vector<uint32_t> order = StatusOrder(list, results, key, state.ascending);
    const ServerList::ChangeScope scope(list);
    list.Permute(order);
    listSort = SortState{};
    list.NumberLines();
}

} // namespace quornel::status
