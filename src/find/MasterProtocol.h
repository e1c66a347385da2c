#pragma once

#include "find/FindFilter.h"
#include "status/A2sProtocol.h"
#include "status/StatusEndpoint.h"
#include "status/StatusScheduler.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// The master servers' list protocol (request 0x31) as plain logic: fed with
// datagrams and the clock, it says what to send and when. No sockets.
namespace quornel::find {

using status::Clock;
using status::TimePoint;

struct MasterOptions {
    Region region = Region::All;
    std::string filter; // FilterText's result
    // Stop once this many servers are known; 0: only at kMostServers.
    size_t limit = 0;
    // How long one request waits for its page, and how often it is asked.
    std::chrono::milliseconds timeout{3000};
    int tries = 3;
    // Masters refuse an address that asks more than about 30 times a
    // minute: at most this many requests in any minute, and this far apart.
    int requestsPerMinute = 25;
    std::chrono::milliseconds requestGap{300};
    // The whole list's time from the first request: a master that trickles
    // its list out page by page is cut off then. 0: no end.
    std::chrono::milliseconds deadline{0};
};

// No master's list is longer; a list that goes on past it is cut there.
constexpr size_t kMostServers = 200'000;
// The longest request sent: one datagram that no network splits. A longer
// filter is refused rather than sent to be lost on the way.
constexpr size_t kMostRequestBytes = 1400;

// The request for the page after `seed` (0.0.0.0:0 for the first page).
std::string MasterRequest(Region region, status::Endpoint seed, const std::string& filter);

// One master's list, page by page: each request carries the last address of
// the page before as its seed, the list ends with 0.0.0.0:0. Requests are
// paced to stay under the master's rate limit; a request that goes
// unanswered is sent again, and after the last try the session ends with a
// message that says the master went silent.
class MasterSession final {
public:
    MasterSession(status::Endpoint master, MasterOptions options);

    status::Endpoint Master() const { return master_; }

    // A datagram from the master (the caller drops those of anyone else).
    // Counts only while a request waits for its page.
    void Receive(status::Bytes datagram, TimePoint now);
    // Ends a request that timed out and appends what is due to be sent now.
    void Advance(TimePoint now, std::vector<std::string>& out);
    // When Advance next has something to do; nullopt once finished.
    std::optional<TimePoint> NextDeadline() const;

    bool Finished() const { return finished_; }
    // Why the list ended early; empty when it came whole (or up to the limit).
    const std::string& Error() const { return error_; }
    // Whether the list stopped at the limit (or at kMostServers) rather than
    // at its end.
    bool CutAtLimit() const { return cut_; }
    // The servers in the order the master gave them, each once.
    const std::vector<status::Endpoint>& Servers() const { return servers_; }
    size_t Pages() const { return pages_; }

private:
    std::optional<TimePoint> NextSendTime() const;
    void Fail(std::string message);

    status::Endpoint master_;
    MasterOptions options_;
    status::Endpoint seed_{};
    bool waiting_ = false;
    TimePoint sentAt_{};
    int tries_ = 0; // sends of the current page
    std::deque<TimePoint> sends_; // the last minute's
    int stalled_ = 0; // pages in a row that brought nothing new
    size_t pages_ = 0;
    size_t garbage_ = 0; // datagrams from the master that are no page
    std::optional<TimePoint> startedAt_;
    bool finished_ = false;
    bool cut_ = false;
    std::string error_;
    std::vector<status::Endpoint> servers_;
    std::unordered_set<uint64_t> seen_;
};

} // namespace quornel::find
