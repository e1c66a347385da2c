/*
 * Runs one master's paged list exchange as a clock-driven state machine with no I/O. MasterRequest
 * builds each request from the region, the seed and the filter. MasterSession::Advance decides
 * when to send, handling pacing, retries and the deadline; Receive parses pages and collects
 * endpoints without repeats; NextDeadline tells the caller when Advance next has work. The caller
 * feeds every datagram from the master to Receive and calls Advance at or after NextDeadline until
 * Finished is true; Error or CutAtLimit then says how the list ended.
 */
#include "find/MasterProtocol.h"

#include "common/Errors.h"
#include "common/Translate.h"

#include <algorithm>

namespace quornel::find {

namespace {

constexpr uint8_t kReplyHeader[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x66, 0x0A};
constexpr size_t kEntry = 6;
constexpr auto kMinute = std::chrono::minutes(1);
// Pages in a row without a new server before the master counts as looping.
constexpr int kMostStalledPages = 3;

uint64_t Key(status::Endpoint e)
{
    return uint64_t{e.address} << 16 | e.port;
}

} // namespace

// The layout is the 0x31 byte, the region byte, the seed's text, a NUL, the filter and a final
// NUL.
std::string MasterRequest(Region region, status::Endpoint seed, const std::string& filter)
{
    std::string bytes;
    bytes += '\x31';
    bytes += static_cast<char>(region);
    bytes += seed.ToString();
    bytes += '\0';
    bytes += filter;
    bytes += '\0';
    return bytes;
}

MasterSession::MasterSession(status::Endpoint master, MasterOptions options) : master_(master), options_(std::move(options))
{
    // Clamped so that zero or negative settings still allow a send. A requestsPerMinute of 0 would
    // also make NextSendTime index past the end of sends_.
    options_.tries = std::max(options_.tries, 1);
    options_.requestsPerMinute = std::max(options_.requestsPerMinute, 1);
    // A limit of 0, or one above kMostServers, becomes kMostServers, so every list is bounded.
    if (options_.limit == 0 || options_.limit > kMostServers)
        options_.limit = kMostServers;
    if (const size_t size = MasterRequest(options_.region, {0xFFFFFFFF, 65535}, options_.filter).size(); size > kMostRequestBytes)
        Fail(Fill(Tr("find", "the filter is too long to send to the master server %1 (%2 bytes, at most %3)"),
                  {master_.ToString(), std::to_string(size), std::to_string(kMostRequestBytes)}));
}

void MasterSession::Fail(std::string message)
{
    // Setting finished_ and clearing waiting_ together make Receive and Advance ignore everything
    // that comes after.
    finished_ = true;
    waiting_ = false;
    error_ = std::move(message);
}

void MasterSession::Receive(status::Bytes datagram, TimePoint)
{
    if (!waiting_ || finished_)
        return;
    // A datagram without the reply header is only counted as garbage. The request stays waiting,
    // so it neither uses up a try nor resets the count.
    if (datagram.size() < sizeof kReplyHeader || !std::equal(std::begin(kReplyHeader), std::end(kReplyHeader), datagram.begin())) {
        ++garbage_;
        return;
    }
    waiting_ = false;
    // A page resets the try count, so tries are counted per page, not per list.
    tries_ = 0;
    ++pages_;
    const size_t before = servers_.size();
    bool ended = false;
    // A part-entry at the end is not an address: it is left out.
    const size_t entries = (datagram.size() - sizeof kReplyHeader) / kEntry;
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* e = datagram.data() + sizeof kReplyHeader + i * kEntry;
        // Each entry holds four address bytes and then two port bytes, most significant byte
        // first.
        const status::Endpoint server{uint32_t{e[0]} << 24 | uint32_t{e[1]} << 16 | uint32_t{e[2]} << 8 | e[3],
                                      static_cast<uint16_t>(e[4] << 8 | e[5])};
        if (server.address == 0 && server.port == 0) {
            ended = true;
            break;
        }
        // The seed moves to every entry read, repeats included, so the next request asks for what
        // follows the end of this page.
        seed_ = server;
        if (seen_.insert(Key(server)).second) {
            servers_.push_back(server);
            // Reaching the limit stops the session at once, even mid-page, and marks the list as
            // cut.
            if (servers_.size() >= options_.limit) {
                finished_ = true;
                cut_ = true;
                return;
            }
        }
    }
    // A page without any entry has nothing after it either.
    if (ended || entries == 0) {
        finished_ = true;
        return;
    }
    // Counts the pages in a row that added nothing; this ends a master that sends one page again
    // and again.
    stalled_ = servers_.size() == before ? stalled_ + 1 : 0;
    if (stalled_ >= kMostStalledPages)
        Fail(Fill(Tr("find", "the master server %1 sends the same servers over and over"), {master_.ToString()}));
}

std::optional<TimePoint> MasterSession::NextSendTime() const
{
    // With nothing sent yet, nullopt means the request may go at once.
    if (sends_.empty())
        return std::nullopt; // at once
    // With 25 per minute and a 300 ms gap, the 26th send waits for the later of the last send plus
    // 300 ms and the oldest kept send plus one minute. No minute then holds more than 25 sends.
    TimePoint at = sends_.back() + options_.requestGap;
    if (sends_.size() >= static_cast<size_t>(options_.requestsPerMinute))
        at = std::max(at, sends_[sends_.size() - options_.requestsPerMinute] + kMinute);
    return at;
}

void MasterSession::Advance(TimePoint now, std::vector<std::string>& out)
{
    if (finished_)
        return;
    if (!startedAt_)
        startedAt_ = now;
    // The deadline counts from the first Advance, not from construction, and it applies even while
    // a request waits.
    if (options_.deadline.count() > 0 && now >= *startedAt_ + options_.deadline) {
        Fail(Fill(TrCount("find", "the master server %1 was cut off after %2 s with %n server listed (the find's time ran out)",
                          "the master server %1 was cut off after %2 s with %n servers listed (the find's time ran out)", servers_.size()),
                  {master_.ToString(), std::to_string(std::chrono::duration_cast<std::chrono::seconds>(options_.deadline).count())}));
        return;
    }
    if (waiting_) {
        // The request is still within its timeout, so there is nothing to do until it passes.
        if (now < sentAt_ + options_.timeout)
            return;
        waiting_ = false;
        if (tries_ >= options_.tries) {
            // The message tells three cases apart: no page and only unrecognised datagrams, no
            // page and silence, or silence after some pages.
            Fail(pages_ == 0 && garbage_ > 0 ? Fill(Tr("find", "the master server %1 answered with something that is not a server list"),
                                                    {master_.ToString()})
                 : pages_ == 0               ? Fill(Tr("find", "the master server %1 did not answer"), {master_.ToString()})
                             : Fill(TrCount("find",
                                            "the master server %1 stopped answering after %n server (masters limit how often they "
                                            "are asked: try again in a minute)",
                                            "the master server %1 stopped answering after %n servers (masters limit how often they "
                                            "are asked: try again in a minute)",
                                            servers_.size()),
                                    {master_.ToString()}));
            return;
        }
    }
    // Reached for a first request, a retry or the next page alike, so retries are paced too.
    const std::optional<TimePoint> at = NextSendTime();
    if (at && now < *at)
        return;
    out.push_back(MasterRequest(options_.region, seed_, options_.filter));
    waiting_ = true;
    sentAt_ = now;
    ++tries_;
    sends_.push_back(now);
    // Only the last minute's worth of sends bounds the next one.
    while (sends_.size() > static_cast<size_t>(options_.requestsPerMinute))
        sends_.pop_front();
}

std::optional<TimePoint> MasterSession::NextDeadline() const
{
    if (finished_)
        return std::nullopt;
    // While a request waits, the next deadline is its timeout. Otherwise it is the next allowed
    // send, and TimePoint::min() means the send is already due.
    TimePoint next = waiting_ ? sentAt_ + options_.timeout : NextSendTime().value_or(TimePoint::min());
    // The overall deadline caps the wake-up time, so a long pacing wait can't outlast it.
    if (options_.deadline.count() > 0 && startedAt_)
        next = std::min(next, *startedAt_ + options_.deadline);
    return next;
}

} // namespace quornel::find
