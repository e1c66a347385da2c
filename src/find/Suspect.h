#pragma once

#include "status/A2sProtocol.h"
#include "status/StatusResults.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace quornel::find {

// How many answering servers carry each name, for the "same name on many
// addresses" mark: fake servers come in crowds under one name.
class NameCrowds final {
public:
    void Add(const status::ServerStatus& status);
    size_t Count(const std::string& name) const;

private:
    std::unordered_map<std::string, size_t> counts_;
};

// Addresses one name may have before its servers count as a crowd.
constexpr size_t kMostAddressesPerName = 4;
// Players claimed before an empty player list is a contradiction (a real
// server may be between maps with a player or two not yet listed).
constexpr int kManyPlayers = 4;

// Why a server's answers contradict themselves, each reason a short fixed
// text ("more players than slots", "players claimed but none listed", "same
// name on many addresses", "player list of clones"); empty for an honest
// one. players is its player list when one was asked for, else null.
std::vector<std::string> SuspectReasons(const status::ServerStatus& status, const std::vector<status::PlayerInfo>* players,
                                        const NameCrowds& crowds);

} // namespace quornel::find
