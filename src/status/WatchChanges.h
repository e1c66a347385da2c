#pragma once

#include "status/StatusResults.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quornel::status {

// How often watched servers are asked, in the window and on the command
// line alike: every this many seconds unless the user sets another, and
// never more often than the least, which is polite to the servers.
constexpr int kWatchEverySeconds = 30;
constexpr int kWatchLeastEverySeconds = 5;
// The seconds between two rounds for the seconds asked for.
int WatchEverySeconds(int asked);

// What a watch of one server waits for, beyond it filling up and coming back.
struct WatchRule {
    int playersAtLeast = 0;               // 0: no count
    std::vector<std::string> playerNames; // told when one appears in the player list
};

// The most players an answer can report: a count above it is never reached.
constexpr int kMostWatchCount = 255;
// The count a watch waits for, as the user typed it: empty or 0 for none,
// else a whole number up to kMostWatchCount. Raises QuornelError otherwise.
int ParseWatchCount(std::string_view text);
// The player names a watch waits for, as the user typed them: separated by
// commas, each trimmed, empty ones and repeats left out.
std::vector<std::string> ParseWatchNames(std::string_view text);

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

// The watched servers' rounds, by address, as far as telling what changed
// needs them. Player counts are the human players (bots left out).
class WatchTracker final {
public:
    // What the server's new round changed, in a fixed order; nothing for its
    // first round, which only sets where its watch starts from. "Answers
    // again" compares with the round before; the players compare with the
    // last answer that told them, as a round without one says nothing of them.
    std::vector<WatchChange> Take(const std::string& address, const WatchRound& round, const WatchRule& rule);
    // The server is no longer watched: a new watch of it starts afresh.
    void Forget(const std::string& address);
    void Clear();

private:
    struct Seen {
        bool answered = false;                           // in the last round
        std::optional<int> humans;                       // the last count an answer told
        std::optional<std::vector<std::string>> players; // the last player list an answer gave
    };
    std::unordered_map<std::string, Seen> seen_;
};

} // namespace quornel::status
