#pragma once

#include "status/StatusResults.h"

#include <optional>
#include <string>
#include <vector>

namespace quornel::status {

// What a watch of one server waits for, beyond it filling up and coming back.
struct WatchRule {
    int playersAtLeast = 0;               // 0: no count
    std::vector<std::string> playerNames; // told when one appears in the player list
};

// One round of a watched server: its status and, when asked, its players' names.
struct WatchRound {
    ServerStatus status;
    std::optional<std::vector<std::string>> players;
};
// The round a query's outcome makes.
WatchRound RoundFromOutcome(const Outcome& outcome);

enum class WatchEvent {
    GotPlayers,     // from empty to having players
    ReachedPlayers, // reached the rule's count
    CameBack,       // answers again after not answering
    PlayerJoined,   // a name of the rule's appeared; detail is the name
};
const char* EventText(WatchEvent event);

struct WatchChange {
    WatchEvent event;
    std::string detail;

    bool operator==(const WatchChange&) const = default;
};

// What changed from one round to the next, in a fixed order; nothing for the
// first round (no `before`), which only sets where the watch starts from.
// Player counts are the human players (bots left out).
std::vector<WatchChange> DetectChanges(const std::optional<WatchRound>& before, const WatchRound& now, const WatchRule& rule);

} // namespace quornel::status
