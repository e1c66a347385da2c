/*
 * Merges the found servers into the session's list within one change scope, counting only the rows
 * MergeOrAppend reports as appended.
 */
#include "find/FoundToList.h"

#include <algorithm>

namespace quornel::find {

size_t AddFoundServers(EditSession& session, std::span<const FoundServer> servers)
{
    ServerList& list = session.List();
    size_t appended = 0;
    {
        const ServerList::ChangeScope scope(list);
        for (const FoundServer& server : servers) {
            if (list.MergeOrAppend(server.Address(), server.name))
                ++appended;
        }
    }
    // Renumbered once for the whole batch, after the change scope has closed.
    session.RenumberLines();
    return appended;
}

} // namespace quornel::find
