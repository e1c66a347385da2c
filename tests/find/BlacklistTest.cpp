/*
 * Checks how blacklist text is parsed and matched, how fake servers are sieved out, and how the
 * blacklist file helpers behave. Blacklist::Read turns text into entries and gathers bad lines as
 * BlacklistProblem records with 1-based line numbers. Contains tests an endpoint parsed through
 * At. LeaveOutFakes trims a FoundServer vector in place and returns a count for each reason. The
 * file tests run in a temporary folder and read the bytes back, showing how AddToBlacklistFile and
 * ImportIntoBlacklistFile append to what is already there.
 */
#include "find/Blacklist.h"
#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

using status::Endpoint;

// Parses text with status::ReadTarget and takes its Endpoint alternative; std::get throws
// std::bad_variant_access if the text parses to anything else.
Endpoint At(const char* text)
{
    return std::get<Endpoint>(status::ReadTarget(text));
}

TEST(Blacklist, AddressesServersRangesAndComments)
{
    std::vector<BlacklistProblem> problems;
    // Counted from 1, the lines are: comment with CRLF (1), bare address (2), address:port with a
    // trailing comment and surrounding spaces (3), blank (4), three ranges (5–7), then four bad
    // lines (8–11). The last line has no newline and is still read.
    const Blacklist list = Blacklist::Read("# fakes seen in March\r\n"
                                           "1.2.3.4\n"
                                           "  5.6.7.8:27016   # only this port\n"
                                           "\n"
                                           "10.20.0.0/16\n"
                                           "44.0.0.1/8\n"
                                           "99.99.99.99/32\n"
                                           "not an address\n"
                                           "1.2.3.4:99999\n"
                                           "1.2.3.0/33\n"
                                           "1.2.3.4:",
                                           &problems);
    // A byte-order mark before the first line is no part of it.
    std::vector<BlacklistProblem> marked;
    EXPECT_TRUE(Blacklist::Read("\xEF\xBB\xBF" "9.9.9.9\n", &marked).Contains(At("9.9.9.9:1")));
    EXPECT_TRUE(marked.empty());
    struct Case {
        const char* server;
        bool listed;
    };
    const Case cases[] = {
        {"1.2.3.4:27015", true},     {"1.2.3.4:1", true},        {"1.2.3.5:27015", false},     {"5.6.7.8:27016", true},
        {"5.6.7.8:27015", false},    {"10.20.255.255:1", true},  {"10.20.0.0:1", true},        {"10.21.0.0:1", false},
        {"10.19.255.255:1", false},  {"44.255.0.1:1", true},     {"45.0.0.0:1", false},        {"99.99.99.99:5", true},
        {"99.99.99.98:5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Contains(At(c.server)), c.listed) << c.server;
    // The bad lines are 8 (no address), 9 (port 99999 needs more than 16 bits), 10 (/33 is more
    // than 32 bits) and 11 (empty port). Comment and blank lines still count toward the numbering.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].line, 8u);
    EXPECT_EQ(problems[0].text, "not an address");
    EXPECT_EQ(problems[3].line, 11u);
}

TEST(Blacklist, OverlappingAndWholeRanges)
{
    const Blacklist overlapping = Blacklist::Read("10.0.0.0/8\n10.5.0.0/16\n11.0.0.0/8\n200.0.0.0/30\n");
    EXPECT_TRUE(overlapping.Contains(At("11.255.255.255:1")));
    EXPECT_TRUE(overlapping.Contains(At("10.5.1.1:1")));
    EXPECT_TRUE(overlapping.Contains(At("200.0.0.3:1")));
    EXPECT_FALSE(overlapping.Contains(At("200.0.0.4:1")));
    EXPECT_FALSE(overlapping.Contains(At("12.0.0.0:1")));
    // /0 covers every address, so any endpoint is listed. A file holding only a comment and a
    // blank line yields an empty list.
    const Blacklist everything = Blacklist::Read("0.0.0.0/0\n255.255.255.255/32\n");
    EXPECT_TRUE(everything.Contains(At("255.255.255.254:1")));
    EXPECT_TRUE(everything.Contains(At("1.0.0.0:1")));
    EXPECT_TRUE(Blacklist::Read("# nothing\n\n").empty());
}

// The name is set to the address text so that the names left in the vector show which entries
// survived.
FoundServer Server(const char* address)
{
    FoundServer s;
    s.endpoint = std::get<Endpoint>(status::ReadTarget(address));
    s.name = address;
    return s;
}

TEST(LeaveOutFakes, LinkLocalUnusableBlacklistedAndPastTheCapInOrder)
{
    std::vector<FoundServer> servers;
    for (const char* a : {"1.1.1.1:1", "169.254.3.4:27015", "1.1.1.1:2", "2.2.2.2:1", "1.1.1.1:3", "169.254.0.1:1", "3.3.3.3:1", "1.1.1.1:4",
                          "4.4.4.4:1"})
        servers.push_back(Server(a));
    FoundServer zeroPort = Server("5.5.5.5:1");
    zeroPort.endpoint.port = 0;
    servers.push_back(zeroPort);
    FoundServer multicast = Server("5.5.5.5:1");
    multicast.endpoint.address = 0xE0000001;
    servers.push_back(multicast);
    const LeftOut left = LeaveOutFakes(servers, Blacklist::Read("3.3.3.3\n"), 2);
    EXPECT_EQ(left.linkLocal, 2u);
    EXPECT_EQ(left.unusable, 2u);
    EXPECT_EQ(left.blacklisted, 1u);
    EXPECT_EQ(left.overCap, 2u);
    EXPECT_EQ(left.Total(), 7u);
    std::vector<std::string> kept;
    for (const FoundServer& s : servers)
        kept.push_back(s.name);
    // The 4 survivors keep their original relative order.
    EXPECT_EQ(kept, (std::vector<std::string>{"1.1.1.1:1", "1.1.1.1:2", "2.2.2.2:1", "4.4.4.4:1"}));

    std::vector<FoundServer> crowd(10, Server("7.7.7.7:1"));
    // A cap of 0 keeps all ten identical entries, so LeaveOutFakes does not drop these copies on
    // its own.
    EXPECT_EQ(LeaveOutFakes(crowd, Blacklist(), 0).Total(), 0u); // no cap
    EXPECT_EQ(crowd.size(), 10u);
}

class BlacklistFile : public testing::TempFolderTest {
};

TEST_F(BlacklistFile, AnEntryIsAddedToWhatIsThere)
{
    const std::string path = (dir / "blacklist.txt").string();
    // The file does not exist yet; the first add creates it holding the entry and a newline.
    AddToBlacklistFile(path, "1.2.3.4:27015");
    testing::WriteBytes(path, testing::ReadBytes(path) + "# mine\n10.0.0.0/8");
    AddToBlacklistFile(path, "5.6.7.8");
    EXPECT_EQ(testing::ReadBytes(path), "1.2.3.4:27015\n# mine\n10.0.0.0/8\n5.6.7.8\n");
    // The blacklist's path is blacklist.txt in the folder of the given settings file.
    EXPECT_EQ(BlacklistFileBeside((dir / "Quornel.ini").string()), path);

    std::filesystem::create_directory(dir / "folder.txt");
    // A folder at the file's path is reported as a QuornelError instead of being written.
    EXPECT_THROW(AddToBlacklistFile((dir / "folder.txt").string(), "1.1.1.1"), QuornelError);
}

// An import takes the good lines of another list (its byte-order mark
// gone) and names the bad ones by number.
TEST_F(BlacklistFile, AnImportTakesTheGoodLinesAndNamesTheBad)
{
    const std::string path = (dir / "blacklist.txt").string();
    testing::WriteBytes(path, "127.0.0.9\n");
    const auto problems = ImportIntoBlacklistFile(path, "\xEF\xBB\xBF" "1.2.3.4\r\n# from a friend\nnonsense\n10.0.0.0/8\n1.2.3.0/40");
    // Good lines and comments are appended as written, CRLF included; bad lines and the mark are
    // dropped, and the last imported line gets a newline.
    EXPECT_EQ(testing::ReadBytes(path), "127.0.0.9\n1.2.3.4\r\n# from a friend\n10.0.0.0/8\n");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(BlacklistProblemText("friend.txt", problems[0]), "friend.txt, line 3: 'nonsense' is no address, address:port or address/bits");
    EXPECT_EQ(problems[1].line, 5u);
    std::vector<BlacklistProblem> read;
    const Blacklist list = ReadBlacklistFile(path, read);
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(list.Contains(At("1.2.3.4:1")));
    // A missing file reads as an empty list, but a folder at the path throws.
    EXPECT_TRUE(ReadBlacklistFile((dir / "none.txt").string(), read).empty());
    EXPECT_THROW(ReadBlacklistFile(dir.string(), read), QuornelError);
}

} // namespace
} // namespace quornel::find
