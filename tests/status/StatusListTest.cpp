/*
 * Unit tests of the status functions on a ServerList and StatusResults built directly, without a
 * network. SelectSilentRows must select only the rows whose servers were asked and stayed silent.
 * It must also refuse, by throwing QuornelError and leaving the selection as it was, when the
 * silence more likely means the network is down. TakeServerNames must copy answered servers' names
 * onto the rows, and ConnectUrl must build a join link only from a plain address and a numeric
 * port. With, Fixture and SelectedRows build the inputs and read back the selection.
 */
#include "common/Errors.h"
#include "list/ServerList.h"
#include "status/StatusList.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

// Sets a name so TakeServerNames has one to take; reason matters only for NotQueried states.
ServerStatus With(ServerState state, NotQueried reason = NotQueried::NotAnAddress)
{
    ServerStatus status;
    status.state = state;
    status.reason = reason;
    status.name = "server's name";
    return status;
}

std::vector<size_t> SelectedRows(const ServerList& list)
{
    std::vector<size_t> rows;
    for (size_t row = 0; row < list.size(); ++row) {
        if (list.Selected(row))
            rows.push_back(row);
    }
    return rows;
}

// A list whose rows have these statuses (nullopt: not in the query).
struct Fixture {
    // A row whose status is nullopt is appended but not recorded in results, as if it had been
    // added after the query. Every row gets the name "row".
    explicit Fixture(std::initializer_list<std::pair<const char*, std::optional<ServerStatus>>> rows)
    {
        for (const auto& [address, status] : rows) {
            list.AppendEntry(address, "row");
            if (status)
                results.Set(address, *status);
        }
    }
    ServerList list;
    StatusResults results;
};

TEST(SelectSilentRows, SelectsOnlyServersThatWereAskedAndStayedSilent)
{
    Fixture f{
        {"10.0.0.1:1", With(ServerState::Answered)},
        {"10.0.0.2:1", With(ServerState::NoAnswer)},
        {"10.0.0.3:1", With(ServerState::NotQueried, NotQueried::NetworkUnreachable)},
        {"10.0.0.4:0", With(ServerState::NotQueried, NotQueried::PortZero)},
        {"host.example:1", With(ServerState::NotQueried, NotQueried::LookupTimedOut)},
        {"10.0.0.6:1", std::nullopt}, // added after the query
        {"gone.example:1", With(ServerState::NotQueried, NotQueried::Unresolved)},
        {"other.example:1", With(ServerState::NotQueried, NotQueried::Unresolved)},
        {"[::1]:27015", With(ServerState::NotQueried, NotQueried::Ipv6)},
        {"no address", With(ServerState::NotQueried, NotQueried::NotAnAddress)},
        {"127.0.0.9:1", With(ServerState::NoAnswer)},
    };
    // Row 0 is selected beforehand, and the result shows it deselected, so the call replaces the
    // selection instead of adding to it.
    f.list.SetSelected(0, true);
    const SilentSelection selection = SelectSilentRows(f.list, f.results);
    EXPECT_EQ(selection.selected, 2u);
    EXPECT_EQ(SelectedRows(f.list), (std::vector<size_t>{1, 10}));
    // 11 rows minus the one that answered and the two silent ones gives 8.
    EXPECT_EQ(selection.NotAskedCount(), 8u);
    // Reasons are grouped in the order they first appear in the list, equal reasons merged, and
    // the row missing from results counts as "not in the last query".
    EXPECT_EQ(selection.DescribeNotAsked(), "8 rows whose server was not asked stay: network is unreachable (1), port 0 (1), "
                                            "host lookup timed out (1), not in the last query (1), host name does not resolve (2), "
                                            "IPv6 is not supported (1), not an address (1)");

    // A resolver that fails every lookup leaves the host names where they are.
    Fixture names{{"a.example:1", With(ServerState::NotQueried, NotQueried::Unresolved)},
                  {"b.example:1", With(ServerState::NotQueried, NotQueried::Unresolved)},
                  {"127.0.0.2:1", With(ServerState::NoAnswer)}};
    // Hosts that did not resolve were not asked, so only the silent loopback server is selected.
    EXPECT_EQ(SelectSilentRows(names.list, names.results).selected, 1u);
    EXPECT_EQ(SelectedRows(names.list), (std::vector<size_t>{2}));
}

// Silence means a server is gone only where others on the same side of the
// router answered: servers outside private and loopback networks need one
// of their own to answer.
TEST(SelectSilentRows, RefusesWhenTheSilenceMoreLikelyMeansTheNetworkIsDown)
{
    const ServerStatus up = With(ServerState::Answered);
    const ServerStatus silent = With(ServerState::NoAnswer);
    const ServerStatus refused = With(ServerState::NotQueried, NotQueried::NetworkUnreachable);
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, ServerStatus>> rows;
        std::optional<std::vector<size_t>> selected; // nullopt: refused
        const char* message = "";
    };
    // A nullopt selected means the call must throw with message in its text; an empty message
    // matches any text. As the cases show, 127/8, 10/8, 172.16 to 172.31, 192.168/16, 169.254/16
    // and 100.64 to 100.127 count as local; host names and other addresses count as internet
    // servers, which need one of their own to answer.
    const Case cases[] = {
        {"only loopback and private servers: pruned as usual",
         {{"127.0.0.1:1", up}, {"127.0.0.2:1", silent}, {"10.1.2.3:1", silent}, {"172.31.0.1:1", silent}, {"192.168.0.7:1", silent}},
         {{1, 2, 3, 4}}},
        {"the internet is down, the LAN up",
         {{"192.168.1.5:1", up}, {"203.0.113.1:1", silent}, {"203.0.113.2:1", silent}, {"127.0.0.2:1", silent}},
         std::nullopt,
         "not one of the 2 servers asked outside private and loopback networks answered"},
        {"an internet server answered", {{"192.168.1.5:1", up}, {"203.0.113.1:1", silent}, {"198.51.100.1:1", up}}, {{1}}},
        {"host names count as internet servers", {{"127.0.0.1:1", up}, {"game.example:1", silent}}, std::nullopt},
        {"172.32/16 is not private", {{"172.16.0.1:1", up}, {"172.32.0.1:1", silent}}, std::nullopt},
        {"link-local and shared addresses are local", {{"169.254.1.1:1", up}, {"100.64.0.1:1", silent}, {"100.127.255.1:1", silent}},
         {{1, 2}}},
        {"sends to the internet refused", {{"10.0.0.1:1", up}, {"203.0.113.1:1", refused}, {"203.0.113.2:1", silent}}, std::nullopt},
        {"a lone internet server that is silent", {{"203.0.113.1:1", silent}}, std::nullopt},
        {"nothing answered at all", {{"10.0.0.1:1", silent}, {"10.0.0.2:1", silent}}, std::nullopt, "not one of the 2 servers asked answered"},
        {"one private server that did not answer is just that", {{"10.0.0.1:1", silent}}, {{0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerList list;
        StatusResults results;
        for (const auto& [address, status] : c.rows) {
            list.AppendEntry(address, "row");
            results.Set(address, status);
        }
        // The preselected row shows whether a refusal left the selection as it was.
        list.SetSelected(0, true);
        try {
            const SilentSelection selection = SelectSilentRows(list, results);
            EXPECT_TRUE(c.selected.has_value()) << "no refusal";
            EXPECT_EQ(SelectedRows(list), c.selected.value_or(std::vector<size_t>{}));
            // The returned count must match the rows actually selected.
            EXPECT_EQ(selection.selected, SelectedRows(list).size());
        } catch (const QuornelError& e) {
            EXPECT_FALSE(c.selected.has_value()) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(SelectedRows(list), (std::vector<size_t>{0})); // the selection as it was
        }
    }
}

TEST(TakeServerNames, NamesTheRowsThatAnsweredWithoutQuotes)
{
    ServerList list;
    StatusResults results;
    list.AppendEntry("10.0.0.1:1", "a");
    list.AppendEntry("10.0.0.2:1", "b");
    list.AppendEntry("10.0.0.3:1", "c");
    ServerStatus quoted = With(ServerState::Answered);
    // The double quotes must come out as single quotes in the row's name.
    quoted.name = "\"quoted\" name";
    results.Set("10.0.0.1:1", quoted);
    results.Set("10.0.0.2:1", With(ServerState::NoAnswer));
    // Answered, but with no details read and no name, so there is nothing to take.
    ServerStatus unread = With(ServerState::Answered);
    unread.detailsRead = false;
    unread.name.clear();
    results.Set("10.0.0.3:1", unread);
    // No row is selected, yet row 0 is named, so with false the selection does not limit which
    // rows are taken.
    EXPECT_EQ(TakeServerNames(list, results, false).named, 1u);
    EXPECT_EQ(list.Name(0), "'quoted' name");
    EXPECT_EQ(list.Name(1), "b");
    EXPECT_EQ(list.Name(2), "c");
}

// A name that was not read right (sent in a code page other than the one
// chosen) never replaces a good one.
TEST(TakeServerNames, KeepsTheRowsNameOverOneWithCharactersLost)
{
    ServerList list;
    StatusResults results;
    list.AppendEntry("10.0.0.1:1", "[RU] Сервер для своих");
    list.AppendEntry("10.0.0.2:1", "old");
    list.AppendEntry("10.0.0.3:1", "other");
    ServerStatus lost = With(ServerState::Answered);
    // A name read with characters lost, which must not replace the row's good name.
    lost.name = "[RU] \xEF\xBF\xBD\xEF\xBF\xBD";
    results.Set("10.0.0.1:1", lost);
    ServerStatus read = With(ServerState::Answered);
    read.name = "Сервер";
    results.Set("10.0.0.2:1", read);
    results.Set("10.0.0.3:1", lost);
    list.SetSelected(0, true);
    list.SetSelected(1, true);
    // With true, only the selected rows count: row 2 also has the lost name but, unselected, is
    // neither named nor counted as kept.
    const NamesTaken taken = TakeServerNames(list, results, true);
    EXPECT_EQ(taken.named, 1u);
    EXPECT_EQ(taken.kept, 1u); // the unselected row is not counted
    EXPECT_EQ(list.Name(0), "[RU] Сервер для своих");
    EXPECT_EQ(list.Name(1), "Сервер");
    EXPECT_EQ(list.Name(2), "other");
}

TEST(ConnectUrl, ComesOnlyFromAnAddressAndANumericPort)
{
    ServerStatus answered = With(ServerState::Answered);
    answered.gamePort = 27999;
    // A missing port becomes 27015, and a host name is kept as given.
    const std::pair<const char*, const char*> links[] = {
        {"1.2.3.4:27015", "steam://connect/1.2.3.4:27015"},
        {"1.2.3.4", "steam://connect/1.2.3.4:27015"},
        {"game-1.example.net:27016", "steam://connect/game-1.example.net:27016"},
    };
    for (const auto& [address, link] : links)
        EXPECT_EQ(ConnectUrl(address, std::nullopt), link) << address;
    EXPECT_EQ(ConnectUrl("1.2.3.4:27015", answered), "steam://connect/1.2.3.4:27999"); // the port the game listens on

    // Whatever else a row holds would reach Steam as part of the link.
    for (const char* address : {"1.2.3.4:27015/pw +exec evil", "1.2.3.4:27015 +exec evil", "evil +exec x:27015", "1.2.3.4/x",
                                "[::1]:27015", "::1", "1.2.3.999:27015", "01.2.3.4:27015", "1.2.3.4:0", "1.2.3.4:65536", "1.2.3.4:",
                                ":27015", "-x.example:1", "x..example:1", "a_b.example:1"}) {
        for (const std::optional<ServerStatus>& status : {std::optional<ServerStatus>(), std::optional<ServerStatus>(answered)}) {
            try {
                const std::string url = ConnectUrl(address, status);
                // Reached only when ConnectUrl returned a link instead of throwing.
                ADD_FAILURE() << address << " gave " << url;
            } catch (const QuornelError& e) {
                // The error must name the rejected address.
                EXPECT_NE(std::string(e.what()).find(address), std::string::npos) << e.what();
            }
        }
    }
}

} // namespace
} // namespace quornel::status

