/*
 * Copies a server's facts into its JSON object under fixed keys, and adds game_port and steam_id
 * only when they are non-zero.
 */
#include "cli/ServerJson.h"

namespace quornel::cli {

void PutServerFacts(nlohmann::ordered_json& row, const ServerFacts& facts)
{
    row["name"] = facts.name;
    row["map"] = facts.map;
    row["players"] = facts.players;
    row["max_players"] = facts.maxPlayers;
    row["bots"] = facts.bots;
    row["vac"] = facts.vac;
    if (facts.gamePort)
        row["game_port"] = facts.gamePort;
    if (facts.steamId)
        row["steam_id"] = std::to_string(facts.steamId);
}

} // namespace quornel::cli
