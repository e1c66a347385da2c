#pragma once

#include "status/A2sProtocol.h"
#include "status/StatusResults.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quornel::find {

// Addresses one name may have before its servers count as a crowd: in
// networks (/24) apart, or within one network twice as many (a hosting
// company runs many real servers of one community there).
constexpr size_t kMostAddressesPerName = 4;
// Players claimed before an empty player list is a contradiction (a real
// server may be between maps with a player or two not yet listed).
constexpr int kManyPlayers = 4;
// Players past the slots that reserved admin slots explain.
constexpr int kSlotMargin = 2;

// What the answering servers have in common, for the marks that need more
// than one server: fake servers come in crowds under one name, or with one
// player list.
class NameCrowds final {
public:
    // An answer; address is the server's IPv4 address (0: not known, then
    // it counts as a network of its own).
    void Add(const status::ServerStatus& status, uint32_t address = 0);
    // A player list of an answering server.
    void AddPlayers(const std::vector<status::PlayerInfo>& players);
    // How much of a crowd carries the name: the networks it is in, or half
    // its most servers in one network, whichever is more; 0 for the game's
    // stock names, which many honest servers keep. Above
    // kMostAddressesPerName it is a crowd.
    size_t Count(const std::string& name) const;
    struct Spread {
        size_t networks = 0;  // the /24 networks (and unknown addresses) the name is in
        size_t mostInOne = 0; // its most servers in one of them
    };
    // Where the name's servers are; nothing for a stock name.
    Spread SpreadOf(const std::string& name) const;
    // The servers that gave this same player list (of at least three names).
    size_t SamePlayers(const std::vector<status::PlayerInfo>& players) const;

private:
    struct Crowd {
        std::unordered_map<uint32_t, size_t> perNetwork;
        uint32_t unknown = 0;
    };
    std::unordered_map<std::string, Crowd> names_;
    std::unordered_map<std::string, size_t> playerLists_;
};

// Whether a name is one the game gives a server that was never named.
bool IsStockServerName(const std::string& name);

// Why a server's answers contradict themselves, each reason a short fixed
// text marked for translation ("more players than slots", "players claimed
// but none listed", "player list of clones", "numbered clone names", "every
// player joined at the same moment", "players' scores follow a pattern",
// "players look like bots, though it reports none", "same player list as
// another server", "same name on many networks", "same name on many
// addresses"); empty for an honest one. players is its player list when one
// was asked for, else null.
std::vector<std::string> SuspectReasons(const status::ServerStatus& status, const std::vector<status::PlayerInfo>* players,
                                        const NameCrowds& crowds);

} // namespace quornel::find
