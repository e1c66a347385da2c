#include "find/FoundToList.h"

#include <algorithm>

namespace quornel::find {

std::string ListName(std::string_view serverName)
{
    std::string name(serverName);
    std::replace(name.begin(), name.end(), '"', '\'');
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    return name;
}

size_t AddFoundServers(EditSession& session, std::span<const FoundServer> servers)
{
    ServerList& list = session.List();
    size_t appended = 0;
    {
        const ServerList::ChangeScope scope(list);
        for (const FoundServer& server : servers) {
            if (list.MergeOrAppend(server.Address(), ListName(server.name)))
                ++appended;
        }
    }
    session.RenumberLines();
    return appended;
}

} // namespace quornel::find
