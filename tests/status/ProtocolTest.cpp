/*
 * Tests the A2S codec: building info, player and rules requests, parsing one datagram into a Reply
 * tagged by kind, cleaning shown text, and joining split datagrams. Replies come from the a2s test
 * helpers, pass through AsBytes and go to ParseReply, whose kind tells Info, Challenge, Players
 * and Rules apart from Unreadable (a known type cut short) and Invalid (nothing recognisable).
 * Truncation cases cut the built datagrams with substr and check which fields survive. The
 * Reassembly fixture keeps one SplitReassembly and one payload string across every Feed in a test,
 * so later steps in a test depend on the state earlier feeds left.
 */
#include "status/A2sBytes.h"
#include "status/A2sProtocol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quornel::status {
namespace {

namespace a2s = testing::a2s;

// Builds Bytes from the string's data pointer and size, so embedded zero bytes and the 0xFF
// framing bytes all count; the string's length, not a terminator, bounds the datagram.
Bytes AsBytes(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(A2sRequest, CarriesTheChallengeOnlyWhenGiven)
{
    // The bare request is four 0xFF bytes, 'T', the 19-character query text and its terminating
    // zero: 4 + 1 + 19 + 1 = 25 bytes, which is why the length is given explicitly.
    EXPECT_EQ(InfoRequest(), std::string("\xFF\xFF\xFF\xFFTSource Engine Query\0", 25));
    // A challenge adds four bytes in little-endian order: 0x44332211 goes out as 11 22 33 44,
    // making 29 bytes.
    EXPECT_EQ(InfoRequest(0x44332211), std::string("\xFF\xFF\xFF\xFFTSource Engine Query\0\x11\x22\x33\x44", 29));
}

TEST(A2sReply, ReadsBothFormsAndTheChallenge)
{
    a2s::InfoFields f;
    // Setting visibility to 1 is what the parsed password flag reflects below, in both the current
    // and the older form.
    f.visibility = 1;
    f.extraData = true;
    Reply r = ParseReply(AsBytes(a2s::Info(f)));
    ASSERT_EQ(r.kind, Reply::Kind::Info);
    // form keeps the reply's type byte: 'I' for the current layout here, 'm' for the older one
    // below.
    EXPECT_EQ(r.info.form, 'I');
    EXPECT_EQ(r.info.protocol, 17);
    EXPECT_EQ(r.info.name, "fake server");
    EXPECT_EQ(r.info.map, "de_dust2");
    EXPECT_EQ(r.info.folder, "cstrike");
    EXPECT_EQ(r.info.game, "Counter-Strike");
    EXPECT_EQ(r.info.appId, 10);
    EXPECT_EQ(r.info.players, 7);
    EXPECT_EQ(r.info.maxPlayers, 32);
    EXPECT_EQ(r.info.bots, 1);
    EXPECT_EQ(r.info.serverType, 'd');
    EXPECT_EQ(r.info.environment, 'l');
    EXPECT_TRUE(r.info.password);
    EXPECT_TRUE(r.info.vac);
    EXPECT_EQ(r.info.version, "1.1.2.7");

    // The older layout is read with and without its mod fields; it carries no app id, so appId
    // must come back zero.
    for (const bool mod : {false, true}) {
        r = ParseReply(AsBytes(a2s::OlderInfo(f, mod)));
        ASSERT_EQ(r.kind, Reply::Kind::Info) << mod;
        EXPECT_EQ(r.info.form, 'm');
        EXPECT_EQ(r.info.name, "fake server");
        EXPECT_EQ(r.info.map, "de_dust2");
        EXPECT_EQ(r.info.game, "Counter-Strike");
        EXPECT_FALSE(r.info.appId);
        EXPECT_EQ(r.info.players, 7);
        EXPECT_EQ(r.info.maxPlayers, 32);
        EXPECT_EQ(r.info.bots, 1);
        EXPECT_TRUE(r.info.password);
        EXPECT_TRUE(r.info.vac);
    }

    // A challenge reply carries only the number; Kind::Challenge tells the caller to resend the
    // request with it.
    r = ParseReply(AsBytes(a2s::Challenge(0xA1B2C3D4)));
    ASSERT_EQ(r.kind, Reply::Kind::Challenge);
    EXPECT_EQ(r.challenge, 0xA1B2C3D4u);
    // The challenge goes back in the bytes it came in.
    EXPECT_EQ(InfoRequest(r.challenge).substr(25), a2s::Challenge(0xA1B2C3D4).substr(5));
}

TEST(A2sReply, TheVersionAndExtraDataAreOptional)
{
    std::string reply = a2s::Info();
    // The version is the first optional field, so cutting at its offset leaves every required
    // field and nothing after.
    const size_t version = reply.find("1.1.2.7");
    EXPECT_EQ(ParseReply(AsBytes(reply.substr(0, version))).kind, Reply::Kind::Info);
    // Three bytes into the version leaves "1.1" with no terminator; the reply still reads, but a
    // string that does not end is dropped whole rather than read in part.
    Reply r = ParseReply(AsBytes(reply.substr(0, version + 3))); // unterminated version
    ASSERT_EQ(r.kind, Reply::Kind::Info);
    EXPECT_EQ(r.info.version, "");
}

TEST(A2sReply, ReadsTheExtraData)
{
    a2s::InfoFields f;
    // allExtraData makes the reply carry every extra field, so each one below must be read back.
    f.allExtraData = true;
    f.gamePort = 27016;
    const std::string reply = a2s::Info(f);
    Reply r = ParseReply(AsBytes(reply));
    ASSERT_EQ(r.kind, Reply::Kind::Info);
    EXPECT_EQ(r.info.gamePort, 27016);
    EXPECT_EQ(r.info.steamId, 0x9000000101100001u);
    EXPECT_EQ(r.info.tvPort, 27020);
    // The sent name holds a 0x01 after "tv" (see the cut below); it comes back as a space.
    EXPECT_EQ(r.info.tvName, "tv  name");
    EXPECT_EQ(r.info.keywords, "secure,dust");
    EXPECT_EQ(r.info.gameId, 0x1000002DAu);
    // Cut inside the SourceTV name: the fields before it stand, the rest is not taken.
    r = ParseReply(AsBytes(reply.substr(0, reply.find("tv\x01") + 2)));
    ASSERT_EQ(r.kind, Reply::Kind::Info);
    EXPECT_EQ(r.info.steamId, 0x9000000101100001u);
    // The port comes before the name yet is also absent: port and name are taken as a pair, so a
    // cut name loses both.
    EXPECT_EQ(r.info.tvPort, std::nullopt);
    EXPECT_EQ(r.info.keywords, "");
    EXPECT_EQ(r.info.gameId, std::nullopt);
}

TEST(A2sReply, ReadsPlayersAndRules)
{
    // With no challenge given, the request carries 0xFFFFFFFF in the challenge's place, giving 4 +
    // 1 + 4 = 9 bytes.
    EXPECT_EQ(PlayersRequest(), std::string("\xFF\xFF\xFF\xFFU\xFF\xFF\xFF\xFF", 9));
    // 0x01020304 is sent little-endian as 04 03 02 01.
    EXPECT_EQ(RulesRequest(0x01020304), std::string("\xFF\xFF\xFF\xFFV\x04\x03\x02\x01", 9));

    // The second name holds a newline and a negative score, to check both blanking and signed
    // reading.
    const std::string players = a2s::Players({{"alice", 12, 61.5f}, {"bo\nb", -3, 2.0f}});
    Reply r = ParseReply(AsBytes(players));
    ASSERT_EQ(r.kind, Reply::Kind::Players);
    ASSERT_EQ(r.players.size(), 2u);
    EXPECT_EQ(r.players[0].name, "alice");
    EXPECT_EQ(r.players[0].score, 12);
    EXPECT_FLOAT_EQ(r.players[0].seconds, 61.5f);
    EXPECT_EQ(r.players[1].name, "bo b");
    EXPECT_EQ(r.players[1].score, -3);
    // A list cut short keeps its whole records; one with none is no reply.
    r = ParseReply(AsBytes(players.substr(0, players.size() - 2)));
    ASSERT_EQ(r.kind, Reply::Kind::Players);
    EXPECT_EQ(r.players.size(), 1u);
    // Twelve bytes end inside the first record; a list with no whole record is Unreadable, while a
    // list that announces none (next line) is a valid empty Players reply.
    EXPECT_EQ(ParseReply(AsBytes(players.substr(0, 12))).kind, Reply::Kind::Unreadable);
    EXPECT_EQ(ParseReply(AsBytes(a2s::Players({}))).kind, Reply::Kind::Players);

    // The tab inside the sv_tags value must read back as a space.
    const std::string rules = a2s::Rules({{"mp_timelimit", "30"}, {"sv_tags", "a\tb"}});
    r = ParseReply(AsBytes(rules));
    ASSERT_EQ(r.kind, Reply::Kind::Rules);
    ASSERT_EQ(r.rules.size(), 2u);
    EXPECT_EQ(r.rules[0].key, "mp_timelimit");
    EXPECT_EQ(r.rules[0].value, "30");
    EXPECT_EQ(r.rules[1].value, "a b");
    // Three bytes off the end leave the last value without its terminator, so only the first rule
    // is kept.
    EXPECT_EQ(ParseReply(AsBytes(rules.substr(0, rules.size() - 3))).rules.size(), 1u);
}

TEST(A2sReply, CutShortRepliesOfAKnownTypeAreUnreadable)
{
    struct Case {
        const char* what;
        std::string reply;
        // Cuts shorter than this must be Unreadable; longer ones may drop only optional fields.
        size_t required; // bytes up to the last required field
    };
    const std::string info = a2s::Info();
    const std::string older = a2s::OlderInfo({}, true);
    const Case cases[] = {
        {"current form", info, info.find("1.1.2.7")},
        {"older form with mod fields", older, older.size()},
        {"challenge", a2s::Challenge(7), 9},
    };
    for (const Case& c : cases) {
        // Up to the type byte it could be anything; from there on it is a
        // reply of that type that came from the server, unreadable.
        for (size_t n = 0; n < 5; ++n)
            EXPECT_EQ(ParseReply(AsBytes(c.reply.substr(0, n))).kind, Reply::Kind::Invalid) << c.what << " cut at " << n;
        // From the type byte on, the datagram is a known kind, so a short one is Unreadable rather
        // than Invalid.
        for (size_t n = 5; n < c.required; ++n) {
            const Reply r = ParseReply(AsBytes(c.reply.substr(0, n)));
            EXPECT_EQ(r.kind, Reply::Kind::Unreadable) << c.what << " cut at " << n;
            // Reply::type keeps the type byte even when nothing else could be read, so the caller
            // knows which kind of reply failed.
            EXPECT_EQ(r.type, c.reply[4]) << c.what;
        }
    }
}

TEST(A2sReply, UnknownOrMisframedDatagramsAreInvalid)
{
    // Empty; header with no type; unknown type 'X'; a header with one wrong byte; and the split
    // header FE FF FF FF, which ParseReply does not take as a single reply.
    const std::string cases[] = {
        "",
        std::string("\xFF\xFF\xFF\xFF", 4),
        std::string("\xFF\xFF\xFF\xFFX\x01\x02", 7),
        std::string("\xFF\xFF\xFF\xFEI", 5) + a2s::Info().substr(5),
        std::string("\xFE\xFF\xFF\xFF", 4) + a2s::Info().substr(4),
    };
    for (const std::string& c : cases)
        EXPECT_EQ(ParseReply(AsBytes(c)).kind, Reply::Kind::Invalid);
}

// Control characters (C0, DEL, C1 in their UTF-8 form, line and paragraph separators) become one
// space each, and ill-formed UTF-8 becomes U+FFFD, so shown text never breaks lines or emits
// terminal escapes.
TEST(A2sReply, ShownTextsStayOnOneLineOfValidUtf8)
{
    // U+FFFD encoded in UTF-8, the replacement for each ill-formed sequence.
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {std::string("a\x01\x1F\x7F" "b\0c", 7), "a   b c"},
        {"de\tdust\n", "de dust "},
        {"\xC2\x9B" "31mred", " 31mred"},           // CSI as a C1 control
        {"a\xC2\x85" "b\xC2\x80\xC2\x9F", "a b  "},  // NEL, the first and last C1
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", "a b c"}, // line and paragraph separators
        // Well-formed text passes unchanged, up to the edges of the ranges.
        {"\xC3\xA9t\xC3\xA9 \xC2\xA0 \xE2\x80\xA7 \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF",
         "\xC3\xA9t\xC3\xA9 \xC2\xA0 \xE2\x80\xA7 \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF"},
        // Each ill-formed sequence, as far as it goes, is one U+FFFD.
        {"a\x80" "b", "a" + fffd + "b"},
        {"\xE9t\xE9", fffd + "t" + fffd}, // Latin-1
        {"\xE2\x80" "a", fffd + "a"},
        {"end\xF0\x9F\x98", "end" + fffd},
        {"\xC0\xAF", fffd + fffd},                 // overlong '/'
        {"\xE0\x80\xAF", fffd + fffd + fffd},      // overlong, three bytes
        {"\xED\xA0\x80", fffd + fffd + fffd},      // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd}, // past U+10FFFF
        {"\xFE\xFF", fffd + fffd},
    };
    for (const auto& [text, shown] : cases) {
        std::string cleaned = text;
        // Cleans in place; the length can change, since a two- or three-byte control becomes one
        // space and a single bad byte becomes three.
        BlankControlCharacters(cleaned);
        EXPECT_EQ(cleaned, shown) << ::testing::PrintToString(text);
    }

    // Every shown field of an answer, a player list and rules is cleaned.
    a2s::InfoFields f;
    // Mixes a C1 CSI, a line separator and a lone 0xFF, expected back as space, space and U+FFFD.
    f.name = "evil\xC2\x9B" "2J\xE2\x80\xA8" "x\xFF";
    f.map = "de\tdust\n";
    f.allExtraData = true;
    const Reply r = ParseReply(AsBytes(a2s::Info(f)));
    ASSERT_EQ(r.kind, Reply::Kind::Info);
    EXPECT_EQ(r.info.name, "evil 2J x" + fffd);
    EXPECT_EQ(r.info.map, "de dust ");
    // Extra-data strings are cleaned too: the 0x01 in the SourceTV name is blanked.
    EXPECT_EQ(r.info.tvName, "tv  name");
    EXPECT_EQ(ParseReply(AsBytes(a2s::Players({{"a\xE2\x80\xA9" "b", 1, 1.0f}}))).players.at(0).name, "a b");
    // A bare 0x85 is not the two-byte C1 form of NEL but an ill-formed byte, so it becomes U+FFFD,
    // not a space.
    EXPECT_EQ(ParseReply(AsBytes(a2s::Rules({{"k\xC2\x9B", "v\x85"}}))).rules.at(0).value, "v" + fffd);
}

// Seconds arrive as a float; kMostPlayerSeconds is the largest kept, and anything beyond it,
// infinite, NaN or negative reads as 0.
TEST(A2sReply, PlayerTimesNoIntegerHoldsReadAsZero)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {
        {61.5f, 61.5f},
        {kMostPlayerSeconds, kMostPlayerSeconds},
        {1e30f, 0},
        {std::nextafter(kMostPlayerSeconds, infinity), 0},
        {infinity, 0},
        {-infinity, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-1.0f, 0},
    };
    for (const auto& [sent, read] : cases) {
        const Reply r = ParseReply(AsBytes(a2s::Players({{"p", 0, sent}})));
        ASSERT_EQ(r.kind, Reply::Kind::Players);
        EXPECT_EQ(r.players.at(0).seconds, read) << sent;
    }
}

class Reassembly : public ::testing::Test {
protected:
    // Add writes the joined datagram into payload only on Complete; split and payload persist
    // between feeds within one test.
    SplitReassembly::Step Feed(const std::string& datagram) { return split.Add(AsBytes(datagram), payload); }

    SplitReassembly split;
    std::string payload;
};

TEST_F(Reassembly, JoinsBothLayoutsInAnyOrder)
{
    a2s::InfoFields f;
    f.name = std::string(900, 'n');
    const std::string reply = a2s::Info(f);
    // The three layouts: older, newer with a size field, and newer without one.
    for (const auto& [newer, withoutSize] : {std::pair{false, false}, {true, false}, {true, true}}) {
        const auto parts = a2s::Split(reply, 77, 3, newer, withoutSize);
        // Parts arrive out of order; only the last missing one completes the reply.
        EXPECT_EQ(Feed(parts[2]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(parts[1]), SplitReassembly::Step::Complete) << newer << withoutSize;
        EXPECT_EQ(payload, reply);
        // Completion leaves nothing behind, so the next layout can reuse id 77 from a clean start.
        EXPECT_TRUE(split.Empty());
    }
}

TEST_F(Reassembly, RefusesWhatCouldGrowOrMislead)
{
    const std::string reply = a2s::Info();
    auto parts = a2s::Split(reply, 5, 2, true);
    auto other = a2s::Split(reply, 6, 2, true);
    EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Pending);
    EXPECT_EQ(Feed(other[1]), SplitReassembly::Step::Pending); // another id: a retry's reply
    // A part already held is dropped, not stored twice.
    EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Dropped); // the same part again
    EXPECT_EQ(Feed(parts[1]), SplitReassembly::Step::Complete);
    // Two replies are assembled at most: a third id takes the older one's place.
    for (const uint32_t id : {6, 7, 8})
        EXPECT_EQ(Feed(a2s::Split(reply, id, 2, true)[0]), SplitReassembly::Step::Pending);
    // Id 6 was pushed out when id 8 arrived, so its second part starts a new reply instead of
    // completing one.
    EXPECT_EQ(Feed(a2s::Split(reply, 6, 2, true)[1]), SplitReassembly::Step::Pending); // its first part is gone
    // Id 8 still holds its first part, so its second completes it.
    EXPECT_EQ(Feed(a2s::Split(reply, 8, 2, true)[1]), SplitReassembly::Step::Complete);
    // Reset clears every reply in progress before the size checks.
    split.Reset();

    std::string big = a2s::Split(reply, 9, 2, true)[0];
    // Grows the part one byte past kMaxPartBytes of data behind its 8 + 4 header bytes.
    big.resize(8 + 4 + SplitReassembly::kMaxPartBytes + 1, 'x');
    EXPECT_EQ(Feed(big), SplitReassembly::Step::Dropped);
    // Seven bytes are too short to hold a whole part header.
    EXPECT_EQ(Feed(std::string("\xFE\xFF\xFF\xFF\x01\x00\x00", 7)), SplitReassembly::Step::Dropped);
    EXPECT_EQ(Feed(std::string("\xFE\xFF\xFF\xFF\x01\x00\x00\x00\x00", 9)), SplitReassembly::Step::Dropped); // no part of anything
}

TEST_F(Reassembly, JoinsRepliesOfAsManyPartsAsTheLayoutsNumber)
{
    // A rules list of about 300 KB in 255 parts of the newer layout, last part first.
    std::vector<std::pair<std::string, std::string>> rules;
    // 6000 rules of about 50 bytes each make roughly 300 KB, enough to need 255 parts.
    for (int i = 0; i < 6000; ++i)
        rules.emplace_back("rule" + std::to_string(i), std::string(40, 'v'));
    const std::string big = a2s::Rules(rules);
    const auto parts = a2s::Split(big, 3, 255, true);
    // Every part but the first is held pending; part 0 arriving last completes the reply.
    for (size_t n = parts.size() - 1; n > 0; --n)
        ASSERT_EQ(Feed(parts[n]), SplitReassembly::Step::Pending) << n;
    EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Complete);
    EXPECT_EQ(payload, big);

    // The older layout numbers fifteen parts at most.
    const std::string reply = a2s::Info({.name = std::string(1000, 'x')});
    // Fifteen parts of the older layout, fed in order; the fifteenth completes.
    const auto fifteen = a2s::Split(reply, 4, 15, false);
    for (size_t n = 0; n < 14; ++n)
        EXPECT_EQ(Feed(fifteen[n]), SplitReassembly::Step::Pending);
    EXPECT_EQ(Feed(fifteen[14]), SplitReassembly::Step::Complete);
    EXPECT_EQ(payload, reply);
}

// Part 0 arriving again with other bytes means a new reply under the same id: what the lost reply
// left is discarded.
TEST_F(Reassembly, ARetrysReplyReusingTheIdBeginsTheReplyAnew)
{
    const std::string lostReply = a2s::Info({.name = std::string(900, 'a')});
    const std::string retryReply = a2s::Info({.name = std::string(950, 'b')});
    for (const bool newer : {false, true}) {
        const auto lost = a2s::Split(lostReply, 40, 3, newer);
        const auto retry = a2s::Split(retryReply, 40, 3, newer);
        EXPECT_EQ(Feed(lost[0]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(lost[2]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(retry[0]), SplitReassembly::Step::Pending); // part 0 again, with other bytes
        EXPECT_EQ(Feed(retry[1]), SplitReassembly::Step::Pending);
        // Completion needs retry[2]: lost[2], fed before, did not count toward the new reply.
        EXPECT_EQ(Feed(retry[2]), SplitReassembly::Step::Complete) << newer;
        EXPECT_EQ(payload, retryReply);
    }
}

// The compressed reply is unpacked only when every part is in, with and without its size field;
// payload must equal the uncompressed reply.
TEST_F(Reassembly, UnpacksACompressedReplyOnceEveryPartHasCome)
{
    std::vector<a2s::Player> players;
    for (int i = 0; i < 64; ++i)
        players.push_back({"player " + std::to_string(i), i, 60.0f * static_cast<float>(i)});
    const std::string reply = a2s::Players(players);
    for (const bool withoutSize : {false, true}) {
        const auto parts = a2s::CompressedSplit(reply, 11, 3, withoutSize);
        EXPECT_EQ(Feed(parts[2]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Pending);
        EXPECT_EQ(Feed(parts[1]), SplitReassembly::Step::Complete) << withoutSize;
        EXPECT_EQ(payload, reply);
    }
}

TEST_F(Reassembly, ACompressedReplyThatDoesNotUnpackAsAnnouncedIsUnreadable)
{
    const std::string reply = a2s::Info({.name = std::string(2000, 'z')});
    // The true size and CRC32, altered below to announce wrong values.
    const auto size = static_cast<uint32_t>(reply.size());
    const uint32_t crc = a2s::Crc32(reply);
    auto damaged = a2s::CompressedSplit(reply, 12, 2);
    // Flips bits in the middle of the second part's packed data.
    damaged[1][damaged[1].size() / 2] ^= 0x55;
    auto cut = a2s::CompressedSplit(reply, 12, 2);
    cut[1].resize(cut[1].size() - 10);
    // A megabyte that packs into a few hundred bytes, announced truly.
    const std::string bomb = a2s::Header('E') + std::string(1000000, 'x');
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"wrong CRC32", a2s::CompressedSplit(reply, 12, 2, false, size, crc ^ 1)},
        {"unpacks past the announced size", a2s::CompressedSplit(reply, 12, 2, false, size - 1, crc)},
        {"unpacks short of the announced size", a2s::CompressedSplit(reply, 12, 2, false, size + 1, crc)},
        {"damaged data", damaged},
        {"packed data cut short", cut},
        {"expands past a reply's ceiling", a2s::CompressedSplit(bomb, 12, 2)},
        {"not a reply once unpacked", a2s::CompressedSplit(reply.substr(4), 12, 2)},
    };
    for (const auto& [what, parts] : cases) {
        EXPECT_EQ(Feed(parts[0]), SplitReassembly::Step::Pending) << what;
        EXPECT_EQ(Feed(parts[1]), SplitReassembly::Step::Unreadable) << what;
        // A failed reply leaves no state, so each case starts clean.
        EXPECT_TRUE(split.Empty()) << what;
    }
}

} // namespace
} // namespace quornel::status
