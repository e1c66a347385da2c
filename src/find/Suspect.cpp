#include "find/Suspect.h"

#include <algorithm>

namespace quornel::find {

void NameCrowds::Add(const status::ServerStatus& status)
{
    if (status.state == status::ServerState::Answered && status.detailsRead && !status.name.empty())
        ++counts_[status.name];
}

size_t NameCrowds::Count(const std::string& name) const
{
    const auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

std::vector<std::string> SuspectReasons(const status::ServerStatus& status, const std::vector<status::PlayerInfo>* players,
                                        const NameCrowds& crowds)
{
    std::vector<std::string> reasons;
    if (status.state != status::ServerState::Answered || !status.detailsRead)
        return reasons;
    if (status.players > status.maxPlayers)
        reasons.emplace_back("more players than slots");
    const int humans = status.players - std::min(status.bots, status.players);
    if (players) {
        std::unordered_map<std::string, int> names;
        int named = 0;
        int mostOfOne = 0;
        for (const status::PlayerInfo& p : *players) {
            if (p.name.empty())
                continue;
            ++named;
            mostOfOne = std::max(mostOfOne, ++names[p.name]);
        }
        if (humans >= kManyPlayers && named == 0)
            reasons.emplace_back("players claimed but none listed");
        // Three in four players of one name: a list made up to look busy.
        if (named >= kManyPlayers && mostOfOne * 4 >= named * 3)
            reasons.emplace_back("player list of clones");
    }
    if (!status.name.empty() && crowds.Count(status.name) > kMostAddressesPerName)
        reasons.emplace_back("same name on many addresses");
    return reasons;
}

} // namespace quornel::find
