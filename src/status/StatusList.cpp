#include "status/StatusList.h"

#include "address/DefaultPort.h"
#include "common/Errors.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "status/StatusEndpoint.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace quornel::status {

std::vector<uint32_t> StatusOrder(const ServerList& list, const StatusResults& results, StatusKey key, bool ascending)
{
    std::vector<std::optional<ServerStatus>> statuses(list.size());
    for (size_t row = 0; row < list.size(); ++row) {
        std::optional<ServerStatus> status = results.Find(list.Address(row));
        if (status && status->state == ServerState::Answered)
            statuses[row] = std::move(status);
    }
    std::vector<uint32_t> order(list.size());
    std::iota(order.begin(), order.end(), 0u);
    // Bots fill a server without making it a game worth joining.
    const auto humans = [](const ServerStatus& s) { return int{s.players} - std::min(int{s.bots}, int{s.players}); };
    const auto compare = [key, &humans](const ServerStatus& a, const ServerStatus& b) {
        switch (key) {
        case StatusKey::Ping:
            return a.pingMs < b.pingMs ? -1 : a.pingMs > b.pingMs ? 1 : 0;
        case StatusKey::Players:
            return humans(a) < humans(b) ? -1 : humans(a) > humans(b) ? 1 : 0;
        case StatusKey::Map:
            return CompareNames(a.map, b.map);
        }
        return 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const std::optional<ServerStatus>& sa = statuses[a];
        const std::optional<ServerStatus>& sb = statuses[b];
        if (!sa || !sb)
            return sa.has_value() && !sb.has_value();
        const int c = compare(*sa, *sb);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

size_t SelectSilentRows(ServerList& list, const StatusResults& results)
{
    // When every server asked was silent, the network is more likely down
    // than every server gone; a local failure says nothing about its server.
    size_t asked = 0;
    size_t answered = 0;
    std::vector<bool> silent(list.size(), false);
    for (size_t row = 0; row < list.size(); ++row) {
        const std::optional<ServerStatus> status = results.Find(list.Address(row));
        if (!status)
            continue;
        switch (status->state) {
        case ServerState::Answered:
            ++asked;
            ++answered;
            break;
        case ServerState::NoAnswer:
            ++asked;
            silent[row] = true;
            break;
        case ServerState::NotQueried:
            asked += IsLocalFailure(status->reason) ? 1 : 0;
            silent[row] = !IsLocalFailure(status->reason);
            break;
        }
    }
    if (asked >= 2 && answered == 0)
        throw QuornelError("not one of the " + std::to_string(asked) +
                           " servers asked answered: the network is more likely down than every server gone");
    const ServerList::ChangeScope scope(list);
    size_t selected = 0;
    for (size_t row = 0; row < list.size(); ++row) {
        list.SetSelected(row, silent[row]);
        selected += silent[row] ? 1 : 0;
    }
    return selected;
}

size_t TakeServerNames(ServerList& list, const StatusResults& results, bool selectedOnly)
{
    const ServerList::ChangeScope scope(list);
    size_t named = 0;
    for (size_t row = 0; row < list.size(); ++row) {
        if (selectedOnly && !list.Selected(row))
            continue;
        const std::optional<ServerStatus> status = results.Find(list.Address(row));
        if (status && status->state == ServerState::Answered && status->detailsRead) {
            // The list keeps it as a favourites file carries it (RowText): a
            // quote or a backslash from a server never ends the exported name
            // early to let the rest write entries of its own.
            list.Rename(row, status->name);
            ++named;
        }
    }
    return named;
}

std::string ConnectUrl(std::string_view address, const std::optional<ServerStatus>& status)
{
    std::string_view host;
    uint16_t port = 0;
    if (!SplitHostPort(address, host, port) || host.empty()) {
        host = address;
        port = kDefaultPort;
    }
    if (status && status->state == ServerState::Answered && status->gamePort)
        port = status->gamePort;
    std::string url = "steam://connect/";
    url.append(host);
    url += ":" + std::to_string(port);
    return url;
}

} // namespace quornel::status
