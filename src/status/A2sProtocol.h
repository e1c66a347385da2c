#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game servers' A2S_INFO exchange as plain functions over bytes: no
// sockets, no clock.
namespace quornel::status {

using Bytes = std::span<const uint8_t>;

// What a server says about itself. Texts are bytes as sent, except that
// control characters in the shown ones (name, map, folder, game) are spaces.
struct ServerInfo {
    char form = 0;          // 'I' (current) or 'm' (older)
    uint8_t protocol = 0;
    std::string name;
    std::string map;
    std::string folder;
    std::string game;
    std::optional<uint16_t> appId; // the current form only
    uint8_t players = 0;
    uint8_t maxPlayers = 0;
    uint8_t bots = 0;
    char serverType = 0;
    char environment = 0;
    bool password = false;
    bool vac = false;
    std::string version; // the current form, when sent
};

// The request, with the challenge's 4 bytes appended once the server has sent one.
std::string InfoRequest(std::optional<uint32_t> challenge = std::nullopt);

// One complete reply (a single datagram, or the reassembled parts).
struct Reply {
    enum class Kind { Info, Challenge, Invalid };
    Kind kind = Kind::Invalid;
    ServerInfo info;        // Kind::Info
    uint32_t challenge = 0; // Kind::Challenge, the 4 bytes as read little-endian
};

// Reads a reply that starts with FF FF FF FF. Anything short, unknown or
// unterminated is Invalid.
Reply ParseReply(Bytes datagram);

// Control characters (00-1F, 7F) become spaces.
void BlankControlCharacters(std::string& text);

// Joins the parts of one split reply (header FE FF FF FF). Both layouts are
// accepted: after the 32-bit id either one byte (part number in the upper four
// bits, total in the lower four) or a total byte, a number byte and a 16-bit
// size. The layout is told apart when the parts are complete: only one of the
// two readings gives every number once and a payload that starts FF FF FF FF.
class SplitReassembly final {
public:
    static constexpr size_t kMaxParts = 15;
    static constexpr size_t kMaxPartBytes = 1400;

    enum class Step { Pending, Complete, Compressed, Dropped };

    // Takes one datagram that starts with FE FF FF FF. On Complete, payload
    // holds the joined reply (starting FF FF FF FF).
    Step Add(Bytes datagram, std::string& payload);
    void Reset();
    bool Empty() const { return parts_.empty(); }

private:
    bool TryJoin(bool newerLayout, std::string& payload) const;

    std::optional<uint32_t> id_;
    std::vector<std::string> parts_; // each datagram after the id
};

} // namespace quornel::status
