#include "status/StatusScheduler.h"

#include <algorithm>

namespace quornel::status {

namespace {

// A server may hand out a new challenge now and then, but never keep the
// query going on its own.
int MaxChallenges(const QueryOptions& options)
{
    return 2 * std::max(options.tries, 1);
}

uint32_t ElapsedMs(TimePoint from, TimePoint to)
{
    if (to <= from)
        return 0;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

} // namespace

StatusScheduler::StatusScheduler(QueryOptions options) : options_(options)
{
    options_.timeoutMs = std::max(options_.timeoutMs, 1);
    options_.tries = std::max(options_.tries, 1);
    options_.parallel = std::max(options_.parallel, 1);
    options_.intervalMs = std::max(options_.intervalMs, 0);
    options_.companionWaitMs = std::max(options_.companionWaitMs, 0);
}

uint32_t StatusScheduler::Add(Endpoint endpoint)
{
    const auto index = static_cast<uint32_t>(targets_.size());
    targets_.push_back({endpoint, false});
    if (const auto refused = RefusedTarget(endpoint))
        FinishTarget(index, ServerState::NotQueried, *refused, 0, ServerInfo{});
    return index;
}

uint32_t StatusScheduler::AddNotQueried(NotQueried reason)
{
    const auto index = static_cast<uint32_t>(targets_.size());
    targets_.push_back({Endpoint{}, false});
    FinishTarget(index, ServerState::NotQueried, reason, 0, ServerInfo{});
    return index;
}

void StatusScheduler::FinishTarget(uint32_t target, ServerState state, NotQueried reason, uint32_t pingMs, const ServerInfo& info)
{
    if (targets_[target].finished)
        return;
    targets_[target].finished = true;
    ++finished_;
    Outcome outcome;
    outcome.index = target;
    outcome.state = state;
    outcome.reason = reason;
    outcome.pingMs = pingMs;
    if (state == ServerState::Answered)
        outcome.info = info;
    outcomes_.push_back(std::move(outcome));
}

void StatusScheduler::Finish(uint32_t slot, ServerState state, uint32_t pingMs, ServerInfo info)
{
    Slot& s = slots_[slot];
    FinishTarget(s.target, state, NotQueried::NotAnAddress, pingMs, info);
    for (const uint32_t other : s.sameEndpoint)
        FinishTarget(other, state, NotQueried::NotAnAddress, pingMs, info);
    inFlight_.erase(Key(targets_[s.target].endpoint));
    ++s.generation;
    s.sameEndpoint.clear();
    s.split.Reset();
    s.olderForm.reset();
    s.challenge.reset();
    s.firstPartAt.reset();
    s.awaitingSend = false;
    freeSlots_.push_back(slot);
    --busySlots_;
}

void StatusScheduler::SetDeadline(uint32_t slot, TimePoint at)
{
    Slot& s = slots_[slot];
    ++s.generation;
    s.awaitingSend = false;
    deadlines_.push({at, slot, s.generation});
}

void StatusScheduler::QueueSend(uint32_t slot)
{
    Slot& s = slots_[slot];
    ++s.generation;
    s.awaitingSend = true;
    sendQueue_.push_back({slot, s.generation});
}

bool StatusScheduler::StartNext()
{
    while (nextTarget_ < targets_.size()) {
        const auto target = static_cast<uint32_t>(nextTarget_++);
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
        s.triesSent = 0;
        s.challengesTaken = 0;
        inFlight_.emplace(key, slot);
        QueueSend(slot);
        return true;
    }
    return false;
}

void StatusScheduler::Advance(TimePoint now, std::vector<Datagram>& out)
{
    while (!deadlines_.empty() && deadlines_.top().at <= now) {
        const Deadline d = deadlines_.top();
        deadlines_.pop();
        Slot& s = slots_[d.slot];
        if (s.generation != d.generation)
            continue;
        if (s.olderForm) {
            ServerInfo info = std::move(*s.olderForm);
            Finish(d.slot, ServerState::Answered, s.olderPingMs, std::move(info));
        } else if (s.triesSent < options_.tries) {
            s.split.Reset();
            s.firstPartAt.reset();
            QueueSend(d.slot);
        } else {
            Finish(d.slot, ServerState::NoAnswer, 0, ServerInfo{});
        }
    }

    const auto interval = std::chrono::milliseconds(options_.intervalMs);
    for (;;) {
        if (sendQueue_.empty() && !(busySlots_ < static_cast<size_t>(options_.parallel) && StartNext()))
            break;
        if (lastSend_ && now < *lastSend_ + interval)
            break;
        const QueuedSend q = sendQueue_.front();
        sendQueue_.pop_front();
        Slot& s = slots_[q.slot];
        if (s.generation != q.generation || !s.awaitingSend)
            continue;
        // A resend for a challenge continues the try that got it.
        if (!s.resendForChallenge || s.triesSent == 0)
            ++s.triesSent;
        s.resendForChallenge = false;
        out.push_back({targets_[s.target].endpoint, InfoRequest(s.challenge)});
        s.sentAt = now;
        lastSend_ = now;
        SetDeadline(q.slot, now + std::chrono::milliseconds(options_.timeoutMs));
    }
}

std::optional<TimePoint> StatusScheduler::NextDeadline()
{
    while (!deadlines_.empty() && slots_[deadlines_.top().slot].generation != deadlines_.top().generation)
        deadlines_.pop();
    while (!sendQueue_.empty() && slots_[sendQueue_.front().slot].generation != sendQueue_.front().generation)
        sendQueue_.pop_front();
    if (AllFinished())
        return std::nullopt;
    std::optional<TimePoint> next;
    const bool wantsToSend =
        !sendQueue_.empty() || (busySlots_ < static_cast<size_t>(options_.parallel) && nextTarget_ < targets_.size());
    if (wantsToSend)
        next = lastSend_ ? *lastSend_ + std::chrono::milliseconds(options_.intervalMs) : TimePoint{};
    if (!deadlines_.empty()) {
        // A try that ends between two send slots is handled at the next slot:
        // all it can lead to is a send, which has to wait for that slot anyway,
        // and the caller is woken once rather than twice.
        TimePoint at = deadlines_.top().at;
        if (lastSend_)
            at = std::max(at, *lastSend_ + std::chrono::milliseconds(options_.intervalMs));
        if (!next || at < *next)
            next = at;
    }
    return next;
}

void StatusScheduler::Receive(Endpoint from, Bytes datagram, TimePoint now)
{
    const auto it = inFlight_.find(Key(from));
    if (it == inFlight_.end()) {
        ++dropped_;
        return;
    }
    const uint32_t slot = it->second;
    Slot& s = slots_[slot];
    if (datagram.size() >= 4 && datagram[0] == 0xFE) {
        std::string payload;
        const auto step = s.split.Add(datagram, payload);
        switch (step) {
        case SplitReassembly::Step::Dropped:
            ++dropped_;
            return;
        case SplitReassembly::Step::Compressed:
            Finish(slot, ServerState::NoAnswer, 0, ServerInfo{});
            return;
        case SplitReassembly::Step::Pending:
            if (!s.firstPartAt)
                s.firstPartAt = now;
            return;
        case SplitReassembly::Step::Complete: {
            const TimePoint answeredAt = s.firstPartAt.value_or(now);
            s.firstPartAt.reset();
            HandleReply(slot, ParseReply(Bytes(reinterpret_cast<const uint8_t*>(payload.data()), payload.size())), answeredAt, now);
            return;
        }
        }
    }
    HandleReply(slot, ParseReply(datagram), now, now);
}

void StatusScheduler::HandleReply(uint32_t slot, const Reply& reply, TimePoint answeredAt, TimePoint now)
{
    Slot& s = slots_[slot];
    switch (reply.kind) {
    case Reply::Kind::Invalid:
        ++dropped_;
        return;
    case Reply::Kind::Challenge:
        if (s.olderForm || s.challengesTaken >= MaxChallenges(options_)) {
            ++dropped_;
            return;
        }
        ++s.challengesTaken;
        s.challenge = reply.challenge;
        s.resendForChallenge = true;
        QueueSend(slot);
        return;
    case Reply::Kind::Info:
        break;
    }
    if (reply.info.form == 'm') {
        if (s.olderForm) {
            ++dropped_;
            return;
        }
        s.olderPingMs = ElapsedMs(s.sentAt, answeredAt);
        if (options_.companionWaitMs == 0) {
            Finish(slot, ServerState::Answered, s.olderPingMs, reply.info);
            return;
        }
        s.olderForm = reply.info;
        SetDeadline(slot, now + std::chrono::milliseconds(options_.companionWaitMs));
        return;
    }
    const uint32_t ping = s.olderForm ? s.olderPingMs : ElapsedMs(s.sentAt, answeredAt);
    Finish(slot, ServerState::Answered, ping, reply.info);
}

void StatusScheduler::TakeOutcomes(std::vector<Outcome>& out)
{
    if (out.empty()) {
        out.swap(outcomes_);
        return;
    }
    std::move(outcomes_.begin(), outcomes_.end(), std::back_inserter(out));
    outcomes_.clear();
}

} // namespace quornel::status
