#include "status/WatchChanges.h"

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
    if (!Answered(status) || !status.detailsRead)
        return std::nullopt;
    return std::max(0, int{status.players} - int{status.bots});
}

bool Lists(const std::optional<std::vector<std::string>>& players, const std::string& name)
{
    return players && std::find(players->begin(), players->end(), name) != players->end();
}

} // namespace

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

std::vector<WatchChange> DetectChanges(const std::optional<WatchRound>& before, const WatchRound& now, const WatchRule& rule)
{
    std::vector<WatchChange> changes;
    if (!before)
        return changes;
    if (!Answered(before->status) && Answered(now.status))
        changes.push_back({WatchEvent::CameBack, {}});
    const std::optional<int> was = Humans(before->status);
    const std::optional<int> is = Humans(now.status);
    if (is && *is > 0 && was && *was == 0)
        changes.push_back({WatchEvent::GotPlayers, std::to_string(*is)});
    // A count is reached when it was not reached in the last round that said.
    if (rule.playersAtLeast > 0 && is && *is >= rule.playersAtLeast && (!was || *was < rule.playersAtLeast))
        changes.push_back({WatchEvent::ReachedPlayers, std::to_string(*is)});
    if (now.players) {
        for (const std::string& name : rule.playerNames) {
            if (Lists(now.players, name) && !Lists(before->players, name))
                changes.push_back({WatchEvent::PlayerJoined, name});
        }
    }
    return changes;
}

} // namespace quornel::status
