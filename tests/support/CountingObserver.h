#pragma once

#include "list/ServerList.h"

namespace quornel::testing {

// Counts the change reports of a list.
class CountingObserver final : public ServerListObserver {
public:
    void ListAboutToChange() override { ++aboutToChange; }
    void ListChanged() override { ++changed; }
    int aboutToChange = 0;
    int changed = 0;
};

} // namespace quornel::testing
