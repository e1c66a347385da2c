/*
 * Drives the status queries of many servers without doing any I/O itself. Targets are added
 * directly, as not queried, or through a host lookup; queryable ones wait in ready_ until
 * StartNext binds them to a reusable slot. A second target with the same endpoint rides along on
 * the existing slot via sameEndpoint. A slot moves through the phases Info, Players, Rules,
 * Confirm and Done. Advance handles lookup timeouts, then expired deadlines, then sends paced by
 * intervalMs and the per-IP spacing. Receive routes replies to a slot by endpoint. A per-slot
 * generation counter invalidates deadline and send-queue entries lazily. Each target's single
 * Outcome collects in outcomes_ for TakeOutcomes.
 */
#include "status/StatusScheduler.h"

#include <algorithm>

namespace quornel::status {

namespace {

// A server may hand out a new challenge now and then, but never keep the
// query going on its own.
int MaxChallenges(const QueryOptions& options)
{
    // E.g. two tries allow four challenges; a try count of zero or less still allows two.
    return 2 * std::max(options.tries, 1);
}

uint32_t ElapsedMs(TimePoint from, TimePoint to)
{
    // A clock reading at or before the send gives 0 rather than a negative count cast to a huge
    // unsigned value.
    if (to <= from)
        return 0;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

constexpr auto kSpacing = std::chrono::milliseconds(kSameAddressSpacingMs);

Outcome NotQueriedOutcome(NotQueried reason)
{
    Outcome outcome;
    outcome.state = ServerState::NotQueried;
    outcome.reason = reason;
    return outcome;
}

} // namespace

// Clamps the options: timeouts are at least 1 ms, and there is at least one try and one parallel
// slot; a negative interval or companion wait becomes 0.
StatusScheduler::StatusScheduler(QueryOptions options) : options_(options)
{
    options_.timeoutMs = std::max(options_.timeoutMs, 1);
    options_.tries = std::max(options_.tries, 1);
    options_.parallel = std::max(options_.parallel, 1);
    options_.intervalMs = std::max(options_.intervalMs, 0);
    options_.companionWaitMs = std::max(options_.companionWaitMs, 0);
}

// The returned index is the target's position in targets_, and later its Outcome's index. An
// endpoint refused by RefusedTarget ends at once; any other waits in ready_.
uint32_t StatusScheduler::Add(Endpoint endpoint)
{
    const auto index = static_cast<uint32_t>(targets_.size());
    targets_.push_back({endpoint, false, false});
    if (const auto refused = RefusedTarget(endpoint))
        FinishTarget(index, NotQueriedOutcome(*refused));
    else
        ready_.push_back(index);
    return index;
}

uint32_t StatusScheduler::AddNotQueried(NotQueried reason)
{
    const auto index = static_cast<uint32_t>(targets_.size());
    targets_.push_back({Endpoint{}, false, false});
    FinishTarget(index, NotQueriedOutcome(reason));
    return index;
}

// Not placed in ready_: the target waits for Resolved or NotResolved, and gets no timeout until
// LookupStarted.
uint32_t StatusScheduler::AddLookup()
{
    const auto index = static_cast<uint32_t>(targets_.size());
    targets_.push_back({Endpoint{}, false, true});
    return index;
}

void StatusScheduler::LookupStarted(uint32_t index, TimePoint now)
{
    const Target& t = targets_.at(index);
    if (t.finished || !t.lookingUp)
        return;
    // Lookups start in the order of the clock, so the deadlines stay in order.
    lookups_.push_back({now + std::chrono::milliseconds(int64_t{options_.timeoutMs} * options_.tries), index});
}

void StatusScheduler::Resolved(uint32_t index, Endpoint endpoint)
{
    Target& t = targets_.at(index);
    // A late or repeated call, e.g. after the lookup already timed out, changes nothing.
    if (t.finished || !t.lookingUp)
        return;
    t.lookingUp = false;
    t.endpoint = endpoint;
    if (const auto refused = RefusedTarget(endpoint))
        FinishTarget(index, NotQueriedOutcome(*refused));
    else
        ready_.push_back(index);
}

void StatusScheduler::NotResolved(uint32_t index, NotQueried reason)
{
    Target& t = targets_.at(index);
    if (t.finished || !t.lookingUp)
        return;
    t.lookingUp = false;
    FinishTarget(index, NotQueriedOutcome(reason));
}

// The finished flag makes each target end once, so finished_ and outcomes_ count every target
// exactly once.
void StatusScheduler::FinishTarget(uint32_t target, Outcome outcome)
{
    if (targets_[target].finished)
        return;
    targets_[target].finished = true;
    ++finished_;
    outcome.index = target;
    outcomes_.push_back(std::move(outcome));
}

void StatusScheduler::Finish(uint32_t slot, ServerState state, NotQueried reason)
{
    Slot& s = slots_[slot];
    Outcome outcome;
    outcome.state = state;
    outcome.reason = reason;
    if (state == ServerState::Answered) {
        outcome.pingMs = s.bestRttMs;
        outcome.detailsRead = s.detailsRead;
        if (s.answer)
            outcome.info = std::move(*s.answer);
        outcome.players = std::move(s.players);
        outcome.rules = std::move(s.rules);
    }
    // Targets that shared this endpoint get copies first, because the slot's own target then takes
    // the moved outcome.
    for (const uint32_t other : s.sameEndpoint)
        FinishTarget(other, outcome);
    FinishTarget(s.target, std::move(outcome));
    Forget(slot);
}

// Erasing the inFlight_ entry makes later datagrams from this endpoint count as dropped. Bumping
// the generation voids any pending deadline or queued send. Phase and counters are reset by
// StartNext when the slot is reused.
void StatusScheduler::Forget(uint32_t slot)
{
    Slot& s = slots_[slot];
    inFlight_.erase(Key(targets_[s.target].endpoint));
    ++s.generation;
    s.sameEndpoint.clear();
    s.split.Reset();
    s.olderForm.reset();
    s.answer.reset();
    s.players.reset();
    s.rules.reset();
    s.challenge.reset();
    s.firstPartAt.reset();
    s.bestRttMs.reset();
    s.awaitingSend = false;
    s.held = false;
    s.resendForChallenge = false;
    freeSlots_.push_back(slot);
    --busySlots_;
}

// The new generation voids the slot's earlier deadlines and queued sends, so only this deadline
// counts.
void StatusScheduler::SetDeadline(uint32_t slot, TimePoint at)
{
    Slot& s = slots_[slot];
    ++s.generation;
    s.awaitingSend = false;
    deadlines_.push({at, slot, s.generation});
}

// Voids any pending deadline for the slot, so a queued request is never timed out before it is
// sent.
void StatusScheduler::QueueSend(uint32_t slot)
{
    Slot& s = slots_[slot];
    ++s.generation;
    s.awaitingSend = true;
    s.held = false;
    sendQueue_.push_back({slot, s.generation});
}

// Starts at most one target per call and returns true only then. Targets already finished are
// skipped, and a target whose endpoint is being asked joins that slot instead of sending its own
// requests.
bool StatusScheduler::StartNext()
{
    while (!ready_.empty()) {
        const uint32_t target = ready_.front();
        ready_.pop_front();
        if (targets_[target].finished)
            continue;
        const uint64_t key = Key(targets_[target].endpoint);
        if (const auto it = inFlight_.find(key); it != inFlight_.end()) {
            slots_[it->second].sameEndpoint.push_back(target);
            continue;
        }
        uint32_t slot;
        if (freeSlots_.empty()) {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        ++busySlots_;
        Slot& s = slots_[slot];
        s.target = target;
        s.phase = Phase::Info;
        s.triesSent = 0;
        s.challengesTaken = 0;
        s.unanswered = {};
        s.requestsLeft = 0;
        s.heard = false;
        s.detailsRead = true;
        inFlight_.emplace(key, slot);
        QueueSend(slot);
        return true;
    }
    return false;
}

// Steps through the Phase enum, skipping Players and Rules when not asked for and Confirm when a
// round trip is known. E.g. with neither option and bestRttMs set, Info goes straight through to
// Done and the server finishes as Answered. The answer, players and rules gathered so far are
// kept; only the per-exchange state is reset.
void StatusScheduler::NextPhase(uint32_t slot)
{
    Slot& s = slots_[slot];
    for (;;) {
        s.phase = static_cast<Phase>(static_cast<int>(s.phase) + 1);
        if ((s.phase == Phase::Players && !options_.players) || (s.phase == Phase::Rules && !options_.rules) ||
            (s.phase == Phase::Confirm && s.bestRttMs))
            continue;
        break;
    }
    if (s.phase == Phase::Done) {
        Finish(slot, ServerState::Answered);
        return;
    }
    s.triesSent = 0;
    s.challengesTaken = 0;
    s.resendForChallenge = false;
    s.split.Reset();
    s.firstPartAt.reset();
    QueueSend(slot);
}

void StatusScheduler::TakeAnswer(uint32_t slot, ServerInfo info, bool detailsRead)
{
    Slot& s = slots_[slot];
    // Any waiting 'm' answer is settled by this call, whichever answer is kept.
    s.olderForm.reset();
    // The confirming exchange's answer is the fresher one, unless it is unreadable.
    if (detailsRead || !s.answer) {
        s.answer = std::move(info);
        s.detailsRead = detailsRead;
    }
    // A confirming answer that may be a late one to an earlier request waits
    // on, until its try ends, for one that can be told apart.
    if (s.phase == Phase::Confirm && !s.bestRttMs) {
        if (!s.held)
            SetDeadline(slot, s.sentAt + std::chrono::milliseconds(options_.timeoutMs));
        return;
    }
    NextPhase(slot);
}

// A reply that came whole but could not be read: the server is up, and
// this exchange has its answer.
void StatusScheduler::TakeUnreadable(uint32_t slot, TimePoint answeredAt)
{
    // A waiting 'm' answer is still readable and wins. In Info or Confirm the reply counts as an
    // empty, unreadable answer; in Players or Rules the query goes on without that list.
    Slot& s = slots_[slot];
    MeasureRoundTrip(s, answeredAt);
    if (s.olderForm) {
        ServerInfo info = std::move(*s.olderForm);
        TakeAnswer(slot, std::move(info), true);
    } else if (s.phase == Phase::Info || s.phase == Phase::Confirm) {
        TakeAnswer(slot, ServerInfo{}, false);
    } else {
        NextPhase(slot);
    }
}

StatusScheduler::Ask StatusScheduler::AskOf(Phase phase)
{
    return phase == Phase::Players ? AskPlayers : phase == Phase::Rules ? AskRules : AskInfo;
}

StatusScheduler::Ask StatusScheduler::AskOf(const Datagram& d)
{
    // Sorts by the request's fifth byte: 'U' is a players request, 'V' a rules request, and
    // anything else an info request.
    return d.bytes.size() > 4 && d.bytes[4] == 'U' ? AskPlayers : d.bytes.size() > 4 && d.bytes[4] == 'V' ? AskRules : AskInfo;
}

void StatusScheduler::MeasureRoundTrip(Slot& s, TimePoint answeredAt)
{
    // A reply answers one request. While another of its kind is still out
    // (late, or lost: nothing tells), it may be to that one; else it is to
    // the last one sent, as servers answer in turn.
    int& out = s.unanswered[AskOf(s.phase)];
    // Example: two info requests out, the first reply drops the count to 1 with no measurement;
    // the next reply, with the count at 1, is timed from the last send. The smallest such round
    // trip across exchanges is kept.
    if (out == 1) {
        const uint32_t rtt = ElapsedMs(s.sentAt, answeredAt);
        s.bestRttMs = s.bestRttMs ? std::min(*s.bestRttMs, rtt) : rtt;
    }
    if (out > 0)
        --out;
}

// Stale entries are erased as they are met. The first entry whose IP address had no send in the
// last kSpacing is returned; for held-back ones, spacingWait_ records the earliest time they may
// go, e.g. a send to the IP at 100 ms and now 103 ms gives 105 ms.
std::optional<size_t> StatusScheduler::SendableInQueue(TimePoint now)
{
    for (size_t i = 0; i < sendQueue_.size();) {
        const QueuedSend q = sendQueue_[i];
        const Slot& s = slots_[q.slot];
        if (s.generation != q.generation || !s.awaitingSend) {
            sendQueue_.erase(sendQueue_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const auto last = lastSendTo_.find(targets_[s.target].endpoint.address);
        if (last == lastSendTo_.end() || now >= last->second + kSpacing)
            return i;
        spacingWait_ = spacingWait_ ? std::min(*spacingWait_, last->second + kSpacing) : last->second + kSpacing;
        ++i;
    }
    return std::nullopt;
}

void StatusScheduler::Advance(TimePoint now, std::vector<Datagram>& out)
{
    // Lookups are added in clock order, so stopping at the first deadline still in the future
    // misses none.
    while (!lookups_.empty() && lookups_.front().at <= now) {
        const uint32_t target = lookups_.front().target;
        lookups_.pop_front();
        if (targets_[target].lookingUp)
            NotResolved(target, NotQueried::LookupTimedOut);
    }

    while (!deadlines_.empty() && deadlines_.top().at <= now) {
        const Deadline d = deadlines_.top();
        deadlines_.pop();
        Slot& s = slots_[d.slot];
        if (s.generation != d.generation)
            continue;
        // The companion wait ran out with no 'I', so the 'm' answer is taken.
        if (s.olderForm) {
            ServerInfo info = std::move(*s.olderForm);
            TakeAnswer(d.slot, std::move(info), true);
        } else if (s.triesSent < (s.phase == Phase::Confirm ? 1 : options_.tries)) {
            s.firstPartAt.reset();
            QueueSend(d.slot);
        } else if (s.phase == Phase::Info && !s.heard) {
            Finish(d.slot, ServerState::NoAnswer);
        } else if (s.phase == Phase::Info) {
            // Only challenges or unreadable replies came: up, nothing known.
            TakeAnswer(d.slot, ServerInfo{}, false);
        } else {
            NextPhase(d.slot); // players or rules unanswered, or no round trip: the answer stands
        }
    }

    const auto interval = std::chrono::milliseconds(options_.intervalMs);
    spacingWait_.reset();
    for (;;) {
        // Sends are at least intervalMs apart; with an interval of 0 all sendable requests go in
        // one call.
        if (lastSend_ && now < *lastSend_ + interval)
            break;
        std::optional<size_t> next = SendableInQueue(now);
        // New servers are started only when nothing already queued can go and fewer than parallel
        // slots are busy.
        while (!next && busySlots_ < static_cast<size_t>(options_.parallel) && StartNext())
            next = SendableInQueue(now);
        if (!next)
            break;
        const QueuedSend q = sendQueue_[*next];
        sendQueue_.erase(sendQueue_.begin() + static_cast<std::ptrdiff_t>(*next));
        Slot& s = slots_[q.slot];
        // A resend for a challenge continues the try that got it.
        if (!s.resendForChallenge || s.triesSent == 0)
            ++s.triesSent;
        s.resendForChallenge = false;
        const Endpoint to = targets_[s.target].endpoint;
        // The serial tags the datagram so Held, Sent and SendFailed can tell the latest request
        // from older ones.
        s.serial = ++lastSerial_;
        switch (s.phase) {
        case Phase::Players:
            out.push_back({to, PlayersRequest(s.challenge), s.serial});
            break;
        case Phase::Rules:
            out.push_back({to, RulesRequest(s.challenge), s.serial});
            break;
        default:
            out.push_back({to, InfoRequest(s.challenge), s.serial});
            break;
        }
        s.sentAt = now;
        ++s.requestsLeft;
        ++s.unanswered[AskOf(s.phase)];
        lastSend_ = now;
        lastSendTo_[to.address] = now;
        SetDeadline(q.slot, now + std::chrono::milliseconds(options_.timeoutMs));
    }
    // Once the map is large, entries past the spacing are dropped; they could no longer hold any
    // send back.
    if (lastSendTo_.size() > 4096 + 2 * static_cast<size_t>(options_.parallel))
        std::erase_if(lastSendTo_, [now](const auto& entry) { return now >= entry.second + kSpacing; });
}

// Looks up by endpoint only; callers compare serials to tell whether the datagram is the slot's
// latest request.
std::optional<uint32_t> StatusScheduler::SlotOf(const Datagram& d) const
{
    const auto it = inFlight_.find(Key(d.to));
    if (it == inFlight_.end())
        return std::nullopt;
    return it->second;
}

void StatusScheduler::Held(const Datagram& d)
{
    const auto slot = SlotOf(d);
    if (!slot)
        return;
    Slot& s = slots_[*slot];
    // Only the latest request held once is handled. Advance already counted it as out, so that
    // counting is undone until Sent.
    if (s.serial != d.serial || s.held)
        return;
    s.held = true;
    --s.requestsLeft;
    --s.unanswered[AskOf(d)];
    ++s.generation; // no try runs out before it has started
}

void StatusScheduler::Sent(const Datagram& d, TimePoint at)
{
    const auto slot = SlotOf(d);
    if (!slot)
        return;
    Slot& s = slots_[*slot];
    ++s.requestsLeft;
    // One the server went on without (an earlier request's answer came
    // meanwhile) still counts as out.
    ++s.unanswered[AskOf(d)];
    // Only a held latest request restarts its try, with the deadline measured from when it really
    // left.
    if (s.serial != d.serial || !s.held)
        return;
    s.held = false;
    s.sentAt = at;
    SetDeadline(*slot, at + std::chrono::milliseconds(options_.timeoutMs));
}

void StatusScheduler::SendFailed(const Datagram& d, NotQueried reason)
{
    const auto slot = SlotOf(d);
    // Failures of older requests, or of endpoints no longer asked, are ignored.
    if (!slot || slots_[*slot].serial != d.serial)
        return;
    Slot& s = slots_[*slot];
    s.held = false;
    if (s.olderForm)
        return; // answered: the wait for the answer's companion goes on
    // A failure in the first exchange ends the slot's target and any sharing targets as NotQueried
    // with the given reason.
    if (s.phase == Phase::Info)
        Finish(*slot, ServerState::NotQueried, reason);
    else
        NextPhase(*slot); // the answer stands without what this exchange would have added
}

std::optional<TimePoint> StatusScheduler::NextDeadline()
{
    // Stale heads are popped so the values below come from live entries.
    while (!deadlines_.empty() && slots_[deadlines_.top().slot].generation != deadlines_.top().generation)
        deadlines_.pop();
    while (!sendQueue_.empty() && slots_[sendQueue_.front().slot].generation != sendQueue_.front().generation)
        sendQueue_.pop_front();
    while (!lookups_.empty() && !targets_[lookups_.front().target].lookingUp)
        lookups_.pop_front();
    // Once every target has finished, nothing is pending, even if queues still hold entries.
    if (AllFinished())
        return std::nullopt;
    std::optional<TimePoint> next;
    const bool wantsToSend = !sendQueue_.empty() || (busySlots_ < static_cast<size_t>(options_.parallel) && !ready_.empty());
    if (wantsToSend) {
        // Before the first send, TimePoint{} means at once; a spacing wait later than the interval
        // pushes the time back.
        next = lastSend_ ? *lastSend_ + std::chrono::milliseconds(options_.intervalMs) : TimePoint{};
        if (spacingWait_ && *spacingWait_ > *next)
            next = spacingWait_;
    }
    const auto earlier = [&next](TimePoint at) {
        if (!next || at < *next)
            next = at;
    };
    if (!deadlines_.empty()) {
        // A try that ends between two send slots is handled at the next slot:
        // all it can lead to is a send, which has to wait for that slot anyway,
        // and the caller is woken once rather than twice.
        TimePoint at = deadlines_.top().at;
        // E.g. last send at 100 ms, interval 2 ms, deadline at 101 ms: 102 ms is reported.
        if (lastSend_)
            at = std::max(at, *lastSend_ + std::chrono::milliseconds(options_.intervalMs));
        earlier(at);
    }
    if (!lookups_.empty())
        earlier(lookups_.front().at);
    return next;
}

void StatusScheduler::Receive(Endpoint from, Bytes datagram, TimePoint now)
{
    const auto it = inFlight_.find(Key(from));
    // Only an endpoint being asked, with at least one request out, is heard; anything else counts
    // as dropped.
    if (it == inFlight_.end() || slots_[it->second].requestsLeft == 0) {
        ++dropped_;
        return;
    }
    const uint32_t slot = it->second;
    Slot& s = slots_[slot];
    // A first byte of 0xFE marks one part of a split reply, which is collected until whole.
    if (datagram.size() >= 4 && datagram[0] == 0xFE) {
        std::string payload;
        const auto step = s.split.Add(datagram, payload);
        if (step == SplitReassembly::Step::Dropped) {
            ++dropped_;
            return;
        }
        s.heard = true;
        if (step == SplitReassembly::Step::Pending) {
            if (!s.firstPartAt)
                s.firstPartAt = now;
            return;
        }
        // The round trip is timed to the first part, so the time spent collecting the other parts
        // does not count.
        const TimePoint answeredAt = s.firstPartAt.value_or(now);
        s.firstPartAt.reset();
        if (step == SplitReassembly::Step::Unreadable)
            TakeUnreadable(slot, answeredAt);
        else
            HandleReply(slot, ParseReply(Bytes(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()), options_.codePage),
                        answeredAt, now);
        return;
    }
    HandleReply(slot, ParseReply(datagram, options_.codePage), now, now);
}

void StatusScheduler::HandleReply(uint32_t slot, const Reply& reply, TimePoint answeredAt, TimePoint now)
{
    Slot& s = slots_[slot];
    // An invalid datagram does not show that the server is up.
    if (reply.kind != Reply::Kind::Invalid)
        s.heard = true;
    switch (reply.kind) {
    case Reply::Kind::Invalid:
        ++dropped_;
        return;
    case Reply::Kind::Unreadable: {
        // An unreadable reply is taken only when its type byte matches the current exchange: 'I'
        // or 'm' for info, 'D' for players, 'E' for rules.
        const bool info = (reply.type == 'I' || reply.type == 'm') && (s.phase == Phase::Info || s.phase == Phase::Confirm);
        if (info || (reply.type == 'D' && s.phase == Phase::Players) || (reply.type == 'E' && s.phase == Phase::Rules))
            TakeUnreadable(slot, answeredAt);
        else
            ++dropped_;
        return;
    }
    case Reply::Kind::Challenge:
        // The same value again is a reply to a request sent before it was
        // taken: asking again with it would change nothing.
        if (s.olderForm || s.challenge == reply.challenge || s.challengesTaken >= MaxChallenges(options_)) {
            ++dropped_;
            return;
        }
        MeasureRoundTrip(s, answeredAt);
        ++s.challengesTaken;
        s.challenge = reply.challenge;
        s.resendForChallenge = true;
        QueueSend(slot);
        return;
    case Reply::Kind::Players:
        if (s.phase != Phase::Players) {
            ++dropped_;
            return;
        }
        MeasureRoundTrip(s, answeredAt);
        s.players = reply.players;
        NextPhase(slot);
        return;
    case Reply::Kind::Rules:
        if (s.phase != Phase::Rules) {
            ++dropped_;
            return;
        }
        MeasureRoundTrip(s, answeredAt);
        s.rules = reply.rules;
        NextPhase(slot);
        return;
    case Reply::Kind::Info:
        break;
    }
    if (s.phase != Phase::Info && s.phase != Phase::Confirm) {
        ++dropped_;
        return;
    }
    if (reply.info.form == 'm') {
        if (s.olderForm) {
            ++dropped_;
            return;
        }
        MeasureRoundTrip(s, answeredAt);
        // With no companion wait, the 'm' answer is taken at once; otherwise it is kept while an
        // 'I' may still follow.
        if (options_.companionWaitMs == 0) {
            TakeAnswer(slot, reply.info, true);
            return;
        }
        s.olderForm = reply.info;
        SetDeadline(slot, now + std::chrono::milliseconds(options_.companionWaitMs));
        return;
    }
    // An 'I' reply settles the answer, replacing any waiting 'm' reply.
    MeasureRoundTrip(s, answeredAt);
    TakeAnswer(slot, reply.info, true);
}

void StatusScheduler::TakeOutcomes(std::vector<Outcome>& out)
{
    // An empty out just takes the buffer; otherwise the outcomes are moved onto its end and the
    // buffer is emptied.
    if (out.empty()) {
        out.swap(outcomes_);
        return;
    }
    std::move(outcomes_.begin(), outcomes_.end(), std::back_inserter(out));
    outcomes_.clear();
}

} // namespace quornel::status
