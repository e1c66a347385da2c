#pragma once

#include "status/A2sProtocol.h"
#include "status/StatusEndpoint.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quornel::status {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// Requests to one IP address (several servers on one machine) are at least
// this far apart, whatever the interval.
constexpr int kSameAddressSpacingMs = 5;

struct QueryOptions {
    int timeoutMs = 1000; // per try
    int tries = 2;
    int parallel = 64;    // servers in flight
    int intervalMs = 2;   // between two sends
    // After an 'm' reply, how long an 'I' from the same server may follow
    // and still belong to the same answer.
    int companionWaitMs = 50;
    bool players = false; // also ask an answering server for its players
    bool rules = false;   // and for its rules
    // What the servers' texts that are not UTF-8 are read in (an ICU
    // converter's name, ServerText.h); empty: each ill-formed sequence
    // becomes U+FFFD.
    std::string codePage = {};
};

enum class ServerState : uint8_t { Answered, NoAnswer, NotQueried };

// The end of one server's query.
struct Outcome {
    uint32_t index = 0; // the order in which the server was added
    ServerState state = ServerState::NoAnswer;
    NotQueried reason = NotQueried::NotAnAddress; // state NotQueried
    // State Answered: the smallest round trip that could be told apart from
    // the others; none when every answer may have been to an earlier request.
    std::optional<uint32_t> pingMs;
    // false: the server sent something, but no answer that could be read
    // (only challenges, a cut-short or unpackable reply).
    bool detailsRead = true;
    ServerInfo info;         // state Answered and detailsRead
    std::optional<std::vector<PlayerInfo>> players; // when asked for and answered
    std::optional<std::vector<RuleInfo>> rules;     // when asked for and answered
};

// The scheduling of one query of many servers, without sockets or clocks:
// the caller feeds it the time and the datagrams that arrive, and sends what
// it returns. Servers are numbered in the order they are added; each one
// ends in exactly one Outcome.
class StatusScheduler final {
public:
    struct Datagram {
        Endpoint to;
        std::string bytes;
        uint64_t serial = 0; // which request it is, for Held, Sent and SendFailed
    };

    explicit StatusScheduler(QueryOptions options);
    StatusScheduler(const StatusScheduler&) = delete;
    StatusScheduler& operator=(const StatusScheduler&) = delete;

    // A server to ask; a refused endpoint ends at once as NotQueried.
    uint32_t Add(Endpoint endpoint);
    // A server that cannot be asked (its host did not resolve, ...).
    uint32_t AddNotQueried(NotQueried reason);
    // A server whose host is to be looked up; it waits for Resolved or
    // NotResolved, and ends as "host lookup timed out" once the time that
    // a server's tries may take has passed since its lookup started.
    uint32_t AddLookup();
    void LookupStarted(uint32_t index, TimePoint now);
    void Resolved(uint32_t index, Endpoint endpoint);
    void NotResolved(uint32_t index, NotQueried reason);

    // A datagram that arrived from `from`. Only the endpoint that was asked
    // counts; anything else is dropped.
    void Receive(Endpoint from, Bytes datagram, TimePoint now);
    // Ends the tries that timed out and appends what is due to be sent now.
    // Each datagram counts as sent at `now`, unless the caller says otherwise:
    void Advance(TimePoint now, std::vector<Datagram>& out);
    // The system made a datagram from Advance wait (it had no buffer space):
    // its try starts when it leaves.
    void Held(const Datagram& d);
    // A held datagram left at `at`.
    void Sent(const Datagram& d, TimePoint at);
    // The system never sent the datagram: its servers end as not queried (a
    // local failure), or, when they have answered already, with that answer.
    void SendFailed(const Datagram& d, NotQueried reason);
    // When Advance next has something to do; nullopt while nothing is pending.
    std::optional<TimePoint> NextDeadline();

    // Moves the outcomes that ended since the last call to the end of `out`.
    void TakeOutcomes(std::vector<Outcome>& out);

    size_t size() const { return targets_.size(); }
    size_t Finished() const { return finished_; }
    // Every server added has its outcome (more may still be added).
    bool AllFinished() const { return finished_ == targets_.size(); }
    // Datagrams dropped (from elsewhere, late, unreadable), for tests.
    size_t Dropped() const { return dropped_; }

private:
    struct Target {
        Endpoint endpoint;
        bool finished = false;
        bool lookingUp = false;
    };
    // The exchanges of one server's query, in order; Confirm asks once more
    // when no round trip could be told apart.
    enum class Phase : uint8_t { Info, Players, Rules, Confirm, Done };
    // What a request asks for; the confirming exchange asks what the first did.
    enum Ask : uint8_t { AskInfo, AskPlayers, AskRules };
    static Ask AskOf(Phase phase);
    static Ask AskOf(const Datagram& d);
    struct Slot {
        uint32_t target = 0;
        Phase phase = Phase::Info;
        int triesSent = 0;
        int challengesTaken = 0;
        // Requests of each kind (Ask) that are out and not yet answered.
        std::array<int, 3> unanswered{};
        uint64_t generation = 0; // tells a slot's current deadline from stale ones
        std::optional<uint32_t> challenge;
        TimePoint sentAt{};
        std::optional<TimePoint> firstPartAt;
        uint64_t serial = 0;   // of the request handed out last
        int requestsLeft = 0;  // requests that have left for the server
        bool held = false;     // the last request waits in the system
        bool heard = false; // a well-formed datagram came: the server is up
        bool awaitingSend = false;
        bool resendForChallenge = false;
        std::optional<uint32_t> bestRttMs;
        std::optional<ServerInfo> olderForm; // an 'm' reply waiting for its 'I'
        std::optional<ServerInfo> answer;
        bool detailsRead = true;
        std::optional<std::vector<PlayerInfo>> players;
        std::optional<std::vector<RuleInfo>> rules;
        SplitReassembly split;
        std::vector<uint32_t> sameEndpoint; // other targets with this endpoint
    };
    struct QueuedSend {
        uint32_t slot;
        uint64_t generation;
    };
    struct Deadline {
        TimePoint at;
        uint32_t slot;
        uint64_t generation;
        bool operator>(const Deadline& o) const { return at > o.at; }
    };
    struct LookupDeadline {
        TimePoint at;
        uint32_t target;
    };

    static uint64_t Key(Endpoint e) { return uint64_t{e.address} << 16 | e.port; }
    void Finish(uint32_t slot, ServerState state, NotQueried reason = NotQueried::NotAnAddress);
    void FinishTarget(uint32_t target, Outcome outcome);
    void SetDeadline(uint32_t slot, TimePoint at);
    void QueueSend(uint32_t slot);
    bool StartNext();
    void NextPhase(uint32_t slot);
    void TakeAnswer(uint32_t slot, ServerInfo info, bool detailsRead);
    void TakeUnreadable(uint32_t slot, TimePoint answeredAt);
    void MeasureRoundTrip(Slot& s, TimePoint answeredAt);
    void HandleReply(uint32_t slot, const Reply& reply, TimePoint answeredAt, TimePoint now);
    std::optional<size_t> SendableInQueue(TimePoint now);
    void Forget(uint32_t slot);
    // The slot asking d.to, when there is one.
    std::optional<uint32_t> SlotOf(const Datagram& d) const;

    QueryOptions options_;
    std::vector<Target> targets_;
    std::deque<uint32_t> ready_; // targets that may be started, in order
    std::deque<LookupDeadline> lookups_;
    size_t finished_ = 0;
    size_t dropped_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t busySlots_ = 0;
    std::unordered_map<uint64_t, uint32_t> inFlight_; // endpoint key -> slot
    std::deque<QueuedSend> sendQueue_;                // slots waiting for their turn to send
    std::priority_queue<Deadline, std::vector<Deadline>, std::greater<>> deadlines_;
    std::optional<TimePoint> lastSend_;
    std::unordered_map<uint32_t, TimePoint> lastSendTo_; // by IP address
    std::optional<TimePoint> spacingWait_; // when a send held back for its IP address may go
    uint64_t lastSerial_ = 0;
    std::vector<Outcome> outcomes_;
};

} // namespace quornel::status
