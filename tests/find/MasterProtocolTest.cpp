/*
 * Tests the master-server session without a network, by feeding it hand-built answer pages and
 * moving a clock by hand. Driver wraps a MasterSession around a fixed master and a Europe region
 * and filter. Advance collects the requests the session wants sent at the current time, and
 * Receive hands it a page at that time. Each test reads the outcome through Finished, Error,
 * Servers, Pages and NextDeadline.
 */
#include "find/MasterProtocol.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

using namespace std::chrono_literals;
using status::Endpoint;

const Endpoint kMaster{0x7F000001, 27010};

// Builds an answer page: the fixed six-byte header, then six bytes per server (the address and
// then the port, high byte first), then six zero bytes when end is set as the end marker.
std::string Page(const std::vector<Endpoint>& servers, bool end)
{
    std::string page("\xFF\xFF\xFF\xFF\x66\x0A", 6);
    for (const Endpoint& e : servers) {
        const char entry[6] = {static_cast<char>(e.address >> 24), static_cast<char>(e.address >> 16), static_cast<char>(e.address >> 8),
                               static_cast<char>(e.address), static_cast<char>(e.port >> 8), static_cast<char>(e.port)};
        page.append(entry, 6);
    }
    if (end)
        page.append(6, '\0');
    return page;
}

status::Bytes AsBytes(const std::string& text)
{
    return status::Bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Drives a session on a clock of its own.
struct Driver {
    // Every Driver starts its session against kMaster, so the messages and requests are the same
    // across tests.
    explicit Driver(MasterOptions options = Fast()) : session(kMaster, std::move(options)) {}
    static MasterOptions Fast()
    {
        MasterOptions options;
        options.filter = "\\appid\\10";
        options.region = Region::Europe;
        return options;
    }
    std::vector<std::string> Advance()
    {
        std::vector<std::string> out;
        session.Advance(now, out);
        return out;
    }
    void Receive(const std::string& page) { session.Receive(AsBytes(page), now); }

    // The session only sees this clock, so a test moves time by setting it to NextDeadline or by
    // adding to it.
    TimePoint now = TimePoint{} + 1h;
    MasterSession session;
};

TEST(MasterProtocol, TheRequestCarriesRegionSeedAndFilter)
{
    EXPECT_EQ(MasterRequest(Region::All, {}, "\\appid\\10"), std::string("\x31\xFF" "0.0.0.0:0\0\\appid\\10\0", 22));
    EXPECT_EQ(MasterRequest(Region::Europe, {0x01020304, 27015}, ""), std::string("\x31\x03" "1.2.3.4:27015\0\0", 17));
}

TEST(MasterProtocol, PagesFollowTheLastAddressUntilTheEndMarker)
{
    Driver d;
    const std::vector<Endpoint> first = {{0x01010101, 27015}, {0x02020202, 27016}};
    const std::vector<Endpoint> second = {{0x03030303, 27015}};
    auto sent = d.Advance();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], MasterRequest(Region::Europe, {}, "\\appid\\10"));
    EXPECT_TRUE(d.Advance().empty()); // one request at a time
    d.Receive(Page(first, false));
    EXPECT_TRUE(d.Advance().empty()); // not before the gap
    d.now = *d.session.NextDeadline();
    sent = d.Advance();
    ASSERT_EQ(sent.size(), 1u);
    // The second request takes its seed from the last address of the first page, so the master
    // continues from there.
    EXPECT_EQ(sent[0], MasterRequest(Region::Europe, first.back(), "\\appid\\10"));
    d.Receive(Page(second, true));
    EXPECT_TRUE(d.session.Finished());
    EXPECT_EQ(d.session.Error(), "");
    EXPECT_EQ(d.session.Servers(), (std::vector<Endpoint>{first[0], first[1], second[0]}));
    EXPECT_EQ(d.session.Pages(), 2u);
    EXPECT_EQ(d.session.NextDeadline(), std::nullopt);
}

TEST(MasterProtocol, AtMostThatManyRequestsInAnyMinute)
{
    MasterOptions options = Driver::Fast();
    options.requestsPerMinute = 5;
    options.requestGap = 100ms;
    Driver d(options);
    std::vector<TimePoint> sends;
    for (uint32_t page = 0; page < 12; ++page) {
        // Wait for whichever comes later, the session's next deadline or the current time, so that
        // each step sends exactly one request.
        d.now = std::max(d.now, *d.session.NextDeadline());
        ASSERT_EQ(d.Advance().size(), 1u);
        sends.push_back(d.now);
        d.Receive(Page({{0x0A000000 + page, 27015}}, false));
    }
    for (size_t i = 1; i < sends.size(); ++i)
        EXPECT_GE(sends[i] - sends[i - 1], 100ms);
    // Any five consecutive sends fit inside one minute, so a send i and the send five before it
    // must be at least a minute apart: with 12 pages, sends 5 to 11 are each held back.
    for (size_t i = 5; i < sends.size(); ++i)
        EXPECT_GE(sends[i] - sends[i - 5], 1min) << i;
    EXPECT_LT(sends[4] - sends[0], 1s); // the first few go at once
}

TEST(MasterProtocol, ASilentMasterIsAskedAgainThenNamedInTheMessage)
{
    Driver d;
    ASSERT_EQ(d.Advance().size(), 1u);
    d.Receive(Page({{0x01010101, 27015}}, false));
    // The session asks for the same page three times, 3 s apart, before it gives up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        d.now = *d.session.NextDeadline();
        const auto sent = d.Advance();
        ASSERT_EQ(sent.size(), 1u) << attempt;
        EXPECT_EQ(sent[0], MasterRequest(Region::Europe, {0x01010101, 27015}, "\\appid\\10")); // the same page again
        d.now += 3s;
    }
    // This Advance comes after the last retry has expired; it ends the session with a message that
    // counts the one server already received.
    d.Advance();
    EXPECT_TRUE(d.session.Finished());
    EXPECT_EQ(d.session.Error(), "the master server 127.0.0.1:27010 stopped answering after 1 server (masters limit how often they are "
                                 "asked: try again in a minute)");
    EXPECT_EQ(d.session.Servers().size(), 1u);

    // This session never receives a page, so its message only says that the master did not answer.
    Driver never;
    for (int attempt = 0; attempt < 4; ++attempt) {
        never.Advance();
        never.now += 3s;
    }
    EXPECT_EQ(never.session.Error(), "the master server 127.0.0.1:27010 did not answer");
}

TEST(MasterProtocol, GarbageStraysAndRepeatsChangeNothing)
{
    Driver d;
    // A page that arrives before any request has been sent is ignored, even when it carries the
    // end marker.
    d.Receive(Page({{0x01010101, 27015}}, true)); // nothing asked yet
    EXPECT_FALSE(d.session.Finished());
    d.Advance();
    // A truncated header and a page of the wrong type are both dropped, and neither is counted as
    // a page.
    d.Receive("\xFF\xFF\xFF\xFF\x66");
    d.Receive(std::string("\xFF\xFF\xFF\xFF\x41\x0A\x01\x01\x01\x01\x00\x01", 12));
    EXPECT_EQ(d.session.Pages(), 0u);
    // Two whole entries, a repeat of the first, and a part-entry left out.
    d.Receive(Page({{0x01010101, 27015}, {0x02020202, 27015}, {0x01010101, 27015}}, false) + "\x05\x05\x05");
    EXPECT_EQ(d.session.Servers().size(), 2u);
    EXPECT_FALSE(d.session.Finished());
    // The previous page was already answered, so this page has no request to match and adds
    // nothing.
    d.Receive(Page({{0x09090909, 27015}}, true)); // no request waits
    EXPECT_EQ(d.session.Servers().size(), 2u);
}

TEST(MasterProtocol, AListThatNeverEndsStopsAtTheLimitOrWhenItRepeats)
{
    MasterOptions options = Driver::Fast();
    options.limit = 5;
    Driver limited(options);
    // Each page brings two new servers, so the third page reaches 6, which is cut to the limit of
    // 5 and finishes the session without an error.
    for (uint32_t page = 0; page < 10 && !limited.session.Finished(); ++page) {
        limited.now = std::max(limited.now, *limited.session.NextDeadline());
        limited.Advance();
        limited.Receive(Page({{0x0A000000 + 2 * page, 1}, {0x0A000001 + 2 * page, 1}}, false));
    }
    EXPECT_TRUE(limited.session.Finished());
    EXPECT_EQ(limited.session.Error(), "");
    EXPECT_EQ(limited.session.Servers().size(), 5u);

    Driver looping;
    for (int page = 0; page < 10 && !looping.session.Finished(); ++page) {
        looping.now = std::max(looping.now, *looping.session.NextDeadline());
        looping.Advance();
        looping.Receive(Page({{0x01010101, 1}, {0x02020202, 1}}, false));
    }
    EXPECT_EQ(looping.session.Error(), "the master server 127.0.0.1:27010 sends the same servers over and over");
    // Every page repeats the same two servers; four pages are counted before the session reports
    // the loop.
    EXPECT_EQ(looping.session.Pages(), 4u);

    Driver empty;
    empty.Advance();
    // An empty page ends the list even though it has no end marker.
    empty.Receive(Page({}, false));
    EXPECT_TRUE(empty.session.Finished());
    EXPECT_EQ(empty.session.Error(), "");
}

} // namespace
} // namespace quornel::find
