#pragma once

#include "list/Ordering.h"
#include "status/StatusList.h"
#include "status/StatusResults.h"

namespace quornel::status {

// The sort by ping, players or map on a query's results (StatusOrder): what
// EditSession::SortBy takes for the status keys. It reads the results as they
// are when the sort runs.
class ResultsOrdering final : public StatusOrdering {
public:
    explicit ResultsOrdering(const StatusResults& results) : results_(results) {}

    std::vector<uint32_t> Order(const ServerList& list, SortKey key, bool ascending) const override
    {
        return StatusOrder(list, results_, key, ascending);
    }

private:
    const StatusResults& results_;
};

} // namespace quornel::status
