#pragma once

#include "list/Ordering.h"
#include "status/StatusList.h"
#include "status/StatusResults.h"

#include <optional>

namespace quornel {
class ServerList;
}

namespace quornel::status {

// The status column the rows were last sorted by, if any. It stands in for
// the list's own sort until the user sorts by a column of the list again.
struct StatusSortState {
    std::optional<StatusKey> key;
    bool ascending = true;
};

// A click on a status column's header: ascending, and again on the same
// column the other way. The rows take their servers' status order
// (StatusOrder) and keep it until the user sorts again: the list's own sort
// state is cleared, so that rows added later go to the end, and the lines are
// numbered in the new order.
void SortByStatus(ServerList& list, SortState& listSort, StatusSortState& state, const StatusResults& results, StatusKey key);

} // namespace quornel::status
