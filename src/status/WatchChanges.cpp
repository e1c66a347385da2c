/*
 * Parses the watch settings the user types and turns each watched server's rounds into changes
 * worth telling. WatchTracker::Take compares a round with what it keeps per address: whether the
 * last round answered, and the last human count and player list an answer gave. It then records
 * the round. A first round only records. Forget and Clear drop the record, so the next round
 * counts as first again.
 */
#include "status/WatchChanges.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "common/Translate.h"
#include "common/WholeNumber.h"

#include <algorithm>

namespace quornel::status {

namespace {

bool Answered(const ServerStatus& status)
{
    return status.state == ServerState::Answered;
}

// Human players, when the answer could be read.
std::optional<int> Humans(const ServerStatus& status)
{
    // No count when the server did not answer or its details could not be read, so Take neither
    // fires nor overwrites the kept count on such rounds.
    if (!Answered(status) || !status.detailsRead)
        return std::nullopt;
    return status.HumanPlayers();
}

bool Lists(const std::optional<std::vector<std::string>>& players, const std::string& name)
{
    return players && std::find(players->begin(), players->end(), name) != players->end();
}

} // namespace

int WatchEverySeconds(int asked)
{
    // A request below the least is raised to it: asked 2 gives 5, asked 60 gives 60.
    return std::max(kWatchLeastEverySeconds, asked);
}

int ParseWatchCount(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return 0;
    const std::optional<int64_t> count = ParseWholeNumber(text, 0, kMostWatchCount);
    if (!count)
        throw QuornelError(Fill(Tr("status", "\"%1\" is not a number of players"), {text}));
    return static_cast<int>(*count);
}

std::vector<std::string> ParseWatchNames(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view name = Trimmed(text.substr(0, comma));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
        // Without a comma, the rest of the text was the last name: " a, b,,a" gives a and b.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return names;
}

WatchRound RoundFromOutcome(const Outcome& outcome)
{
    WatchRound round;
    round.status = StatusFromOutcome(outcome);
    if (outcome.players) {
        round.players.emplace();
        for (const PlayerInfo& player : *outcome.players)
            round.players->push_back(player.name);
    }
    return round;
}

const char* EventText(WatchEvent event)
{
    switch (event) {
    case WatchEvent::GotPlayers:
        return "has players";
    case WatchEvent::ReachedPlayers:
        return "reached players";
    case WatchEvent::CameBack:
        return "answers again";
    case WatchEvent::PlayerJoined:
        return "player joined";
    }
    return "";
}

std::vector<WatchChange> WatchTracker::Take(const std::string& address, const WatchRound& round, const WatchRule& rule)
{
    std::vector<WatchChange> changes;
    const std::optional<int> is = Humans(round.status);
    const auto known = seen_.find(address);
    if (known != seen_.end()) {
        const Seen& before = known->second;
        if (!before.answered && Answered(round.status))
            changes.push_back({WatchEvent::CameBack, {}});
        // `was` is the last count an answer told. With a rule of 10, going from 8 to 12 sets off
        // ReachedPlayers but not GotPlayers, and going from 12 to 11 sets off nothing.
        const std::optional<int>& was = before.humans;
        if (is && *is > 0 && was && *was == 0)
            changes.push_back({WatchEvent::GotPlayers, std::to_string(*is)});
        // A count is reached when it was not reached the last time an answer said.
        if (rule.playersAtLeast > 0 && is && *is >= rule.playersAtLeast && (!was || *was < rule.playersAtLeast))
            changes.push_back({WatchEvent::ReachedPlayers, std::to_string(*is)});
        // Names are compared only when this round gave a list, so a round without one never makes
        // a name join.
        if (round.players) {
            for (const std::string& name : rule.playerNames) {
                if (Lists(round.players, name) && !Lists(before.players, name))
                    changes.push_back({WatchEvent::PlayerJoined, name});
            }
        }
    }
    Seen& now = seen_[address];
    now.answered = Answered(round.status);
    // A round that told no count or list keeps the earlier ones.
    if (is)
        now.humans = is;
    if (round.players)
        now.players = round.players;
    return changes;
}

void WatchTracker::Forget(const std::string& address)
{
    seen_.erase(address);
}

void WatchTracker::Clear()
{
    seen_.clear();
}

} // namespace quornel::status
