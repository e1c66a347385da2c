#include "status/StatusList.h"

#include "common/DottedQuad.h"
#include "common/Errors.h"
#include "common/Translate.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "status/ServerText.h"
#include "status/StatusEndpoint.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace quornel::status {

namespace {

// Private (10/8, 172.16/12, 192.168/16), shared (100.64/10), link-local
// (169.254/16) and loopback (127/8) addresses: this side of the router.
bool OnThisSideOfTheRouter(uint32_t address)
{
    return address >> 24 == 10 || address >> 24 == 127 || address >> 20 == (172u << 4 | 1) || address >> 16 == (192u << 8 | 168) ||
           address >> 16 == (169u << 8 | 254) || address >> 22 == (100u << 2 | 1);
}

// A host name is taken to be an internet server's: the favourites of a
// game list them, and a LAN's servers go by their addresses.
bool BeyondTheRouter(std::string_view address)
{
    std::string_view host;
    uint16_t port = 0;
    if (!SplitHostPort(address, host, port))
        return true;
    const std::optional<uint32_t> ip = ParseDottedQuad(host);
    return !ip || !OnThisSideOfTheRouter(*ip);
}

// A host name the resolver takes as it stands: dot-separated labels of
// letters, digits and inner hyphens, the last one not all digits (that is
// a malformed IPv4 address).
bool IsHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    bool allDigits = true;
    for (size_t start = 0; start != std::string_view::npos;) {
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        allDigits = true;
        for (const char c : label) {
            const bool digit = c >= '0' && c <= '9';
            if (!digit && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-')
                return false;
            allDigits = allDigits && digit;
        }
        start = dot == std::string_view::npos ? dot : dot + 1;
    }
    return !allDigits;
}

} // namespace

int CompareAnswers(const ServerStatus& a, const ServerStatus& b, SortKey key)
{
    const auto three = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (key) {
    case SortKey::Ping:
        return three(a.pingMs, b.pingMs); // an unknown ping after every known one
    case SortKey::Players:
        return three(a.HumanPlayers(), b.HumanPlayers());
    case SortKey::Bots:
        return three(a.Bots(), b.Bots());
    case SortKey::Map:
        return CompareNames(a.map, b.map);
    default:
        return 0;
    }
}

bool StatusBefore(const ServerStatus* a, const ServerStatus* b, SortKey key, bool ascending)
{
    const bool answeredA = a && a->state == ServerState::Answered;
    const bool answeredB = b && b->state == ServerState::Answered;
    if (!answeredA || !answeredB)
        return answeredA && !answeredB;
    const int c = CompareAnswers(*a, *b, key);
    return ascending ? c < 0 : c > 0;
}

std::vector<uint32_t> StatusOrder(const ServerList& list, const StatusResults& results, SortKey key, bool ascending)
{
    std::vector<std::optional<ServerStatus>> statuses(list.size());
    for (size_t row = 0; row < list.size(); ++row)
        statuses[row] = results.Find(list.Address(row));
    std::vector<uint32_t> order(list.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const std::optional<ServerStatus>& sa = statuses[a];
        const std::optional<ServerStatus>& sb = statuses[b];
        return StatusBefore(sa ? &*sa : nullptr, sb ? &*sb : nullptr, key, ascending);
    });
    return order;
}

size_t SilentSelection::NotAskedCount() const
{
    size_t rows = 0;
    for (const auto& [why, count] : notAsked)
        rows += count;
    return rows;
}

std::string SilentSelection::DescribeNotAsked() const
{
    const size_t rows = NotAskedCount();
    if (rows == 0)
        return {};
    std::string reasons;
    for (size_t i = 0; i < notAsked.size(); ++i) {
        if (i > 0)
            reasons += Tr("status", ", ", "between two reasons why rows were not asked");
        reasons += Fill(Tr("status", "%1 (%2)", "why rows were not asked, and how many"),
                        {Tr("status", notAsked[i].first.c_str()), std::to_string(notAsked[i].second)});
    }
    return Fill(TrCount("status", "%n row whose server was not asked stays: %1", "%n rows whose server was not asked stay: %1", rows),
                {reasons});
}

SilentSelection SelectSilentRows(ServerList& list, const StatusResults& results)
{
    // When every server asked was silent, the network is more likely down
    // than every server gone; so it is for the servers on the internet when
    // only those on this side of the router answered (a LAN or this machine
    // stays up while the way out is down). A server that was not asked says
    // nothing about itself.
    size_t asked = 0;
    size_t answered = 0;
    size_t farAsked = 0;
    size_t farAnswered = 0;
    SilentSelection selection;
    const auto notAsked = [&selection](std::string_view why) {
        const auto known = std::find_if(selection.notAsked.begin(), selection.notAsked.end(),
                                        [why](const std::pair<std::string, size_t>& entry) { return entry.first == why; });
        if (known == selection.notAsked.end())
            selection.notAsked.emplace_back(why, 1);
        else
            ++known->second;
    };
    std::vector<bool> silent(list.size(), false);
    for (size_t row = 0; row < list.size(); ++row) {
        const std::string_view address = list.Address(row);
        const std::optional<ServerStatus> status = results.Find(address);
        if (!status) {
            notAsked(QUORNEL_TEXT_NOOP("status", "not in the last query"));
            continue;
        }
        if (status->state == ServerState::NotQueried) {
            notAsked(ReasonText(status->reason));
            // A send the system refused or a lookup that timed out is this
            // machine's failure, a sign of the network's state like a silence.
            if (!IsLocalFailure(status->reason))
                continue;
        }
        ++asked;
        // A lookup that timed out never got as far as the internet.
        const bool far = status->reason != NotQueried::LookupTimedOut && BeyondTheRouter(address);
        farAsked += far ? 1 : 0;
        if (status->state == ServerState::Answered) {
            ++answered;
            farAnswered += far ? 1 : 0;
        }
        silent[row] = status->state == ServerState::NoAnswer;
    }
    if (asked >= 2 && answered == 0)
        throw QuornelError(
            Tr("status", "not one of the %n servers asked answered: the network is more likely down than every server gone", nullptr,
               CountOf(asked)));
    if (farAsked > 0 && farAnswered == 0)
        throw QuornelError(TrCount("status",
                                   "not one of the %n server asked outside private and loopback networks answered (host names "
                                   "count among them): the way to the internet is more likely down than every one of them gone",
                                   "not one of the %n servers asked outside private and loopback networks answered (host names "
                                   "count among them): the way to the internet is more likely down than every one of them gone",
                                   farAsked));
    const ServerList::ChangeScope scope(list);
    for (size_t row = 0; row < list.size(); ++row) {
        list.SetSelected(row, silent[row]);
        selection.selected += silent[row] ? 1 : 0;
    }
    return selection;
}

NamesTaken TakeServerNames(ServerList& list, const StatusResults& results, bool selectedOnly)
{
    const ServerList::ChangeScope scope(list);
    NamesTaken taken;
    for (size_t row = 0; row < list.size(); ++row) {
        if (selectedOnly && !list.Selected(row))
            continue;
        const std::optional<ServerStatus> status = results.Find(list.Address(row));
        if (status && status->state == ServerState::Answered && status->detailsRead) {
            // A good name is not replaced by one with characters lost.
            if (HoldsReplacementCharacter(status->name)) {
                ++taken.kept;
                continue;
            }
            // The list keeps it as a favourites file carries it (RowText): a
            // quote or a backslash from a server never ends the exported name
            // early to let the rest write entries of its own.
            list.Rename(row, status->name);
            ++taken.named;
        }
    }
    return taken;
}

std::string ConnectUrl(std::string_view address, const std::optional<ServerStatus>& status)
{
    // Steam hands the link's text to the game: whatever else a row holds
    // (a row's address is free text in a favourites file) would reach the
    // game's command line.
    const auto refuse = [address](const std::string& why) {
        throw QuornelError(Fill(Tr("status", "no link to join \"%1\": %2"), {address, why}));
    };
    std::string_view host;
    uint16_t port = 0;
    if (!SplitHostPort(address, host, port) || port == 0)
        refuse(Tr("status", "its port is not a number from 1 to 65535"));
    if (!ParseDottedQuad(host) && !IsHostName(host))
        refuse(Tr("status", "it is not an IPv4 address or host name"));
    if (status && status->state == ServerState::Answered && status->gamePort)
        port = status->gamePort;
    std::string url = "steam://connect/";
    url.append(host);
    url += ':';
    url += std::to_string(port);
    return url;
}

} // namespace quornel::status
