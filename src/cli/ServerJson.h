#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace quornel::cli {

// What a server tells of itself, from a source's list (find) or its own
// answer (query): one set of JSON keys for both.
struct ServerFacts {
    std::string_view name;
    std::string_view map;
    int players = 0;
    int maxPlayers = 0;
    int bots = 0;
    bool vac = false;
    uint16_t gamePort = 0;
    uint64_t steamId = 0;
};

// Puts the facts into a server's object, snake_case: name, map, players,
// max_players, bots, vac, game_port and steam_id (the id as decimal text,
// beyond what a JSON number holds exactly; those two absent when unknown).
void PutServerFacts(nlohmann::ordered_json& row, const ServerFacts& facts);

} // namespace quornel::cli
