#pragma once

#include "status/StatusScheduler.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel::status {

// One server's status as shown: what a row needs.
struct ServerStatus {
    // A ping that could not be told apart from an earlier request's.
    static constexpr uint32_t kUnknownPing = UINT32_MAX;

    ServerState state = ServerState::NoAnswer;
    NotQueried reason = NotQueried::NotAnAddress; // state NotQueried
    uint32_t pingMs = 0; // kUnknownPing when not known
    bool detailsRead = true; // false: the server is up but its answer could not be read
    uint8_t players = 0;
    uint8_t maxPlayers = 0;
    uint8_t bots = 0;
    bool password = false;
    bool vac = false;
    std::string name;
    std::string map;
    std::string game;
    uint16_t gamePort = 0; // 0 when the answer did not say
    uint64_t steamId = 0;  // 0 when not sent
    uint16_t tvPort = 0;   // SourceTV; 0 when not sent
    std::string tvName;
    std::string keywords;
    uint64_t gameId = 0; // 0 when not sent

    bool PingKnown() const { return pingMs != kUnknownPing; }
    // Bots fill a server without making it a game worth joining: what a
    // server counts as players are its humans and its bots, the bots never
    // more than the players.
    int Bots() const { return std::min(int{bots}, int{players}); }
    int HumanPlayers() const { return int{players} - Bots(); }

    bool operator==(const ServerStatus&) const = default;
};

ServerStatus StatusFromOutcome(const Outcome& outcome);

// The statuses of one query, by address text ("1.2.3.4:27015", exactly as
// asked), so that the rows they belong to may be added, removed or reordered
// meanwhile. Compact: every status is one record in a byte arena and the
// index holds 4-byte record numbers, for queries of a hundred thousand servers.
class StatusResults final {
public:
    // Keeps the status for this address (replacing an earlier one).
    void Set(std::string_view address, const ServerStatus& status);
    std::optional<ServerStatus> Find(std::string_view address) const;
    size_t size() const { return records_.size() - replaced_; }
    // Room for this many addresses without growing the index.
    void Reserve(size_t addresses);
    void Clear();
    // Every address with its status, in the order first set.
    template <typename F>
    void ForEach(F&& f) const
    {
        for (size_t i = 0; i < records_.size(); ++i) {
            if (!IsReplaced(i))
                f(AddressOf(i), Read(i));
        }
    }

private:
    std::string_view AddressOf(size_t record) const;
    ServerStatus Read(size_t record) const;
    bool IsReplaced(size_t record) const;
    std::optional<uint32_t> FindRecord(std::string_view address, size_t& slot) const;
    void Grow();

    std::string arena_;
    std::vector<uint32_t> records_; // offset of each record in the arena
    std::vector<uint32_t> index_;   // record number + 1, 0 = empty
    size_t replaced_ = 0;
};

} // namespace quornel::status
