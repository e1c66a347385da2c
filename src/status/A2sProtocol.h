#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game servers' A2S_INFO, A2S_PLAYER and A2S_RULES exchanges as plain
// functions over bytes: no sockets, no clock.
namespace quornel::status {

using Bytes = std::span<const uint8_t>;

// What a server says about itself. Texts are bytes as sent, except that the
// shown ones (name, map, folder, game, keywords, SourceTV name) are made
// UTF-8 and cleaned as MakeServerTextUtf8 says.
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
    // The current form's extra data, each when sent.
    std::optional<uint16_t> gamePort;
    std::optional<uint64_t> steamId;
    std::string keywords;
    std::optional<uint16_t> tvPort;
    std::string tvName;
    std::optional<uint64_t> gameId;
};

// Longer than any server stays up: a time on the server beyond it is a
// broken or hostile value and reads as 0, as do negative ones and NaN.
constexpr float kMostPlayerSeconds = 10.0f * 366 * 24 * 3600;

// One player in a server's player list; the name is made UTF-8 and cleaned
// as MakeServerTextUtf8 says.
struct PlayerInfo {
    std::string name;
    int32_t score = 0;
    float seconds = 0; // on the server, 0 to kMostPlayerSeconds
};

// One rule (a server variable), made UTF-8 and cleaned as MakeServerTextUtf8 says.
struct RuleInfo {
    std::string key;
    std::string value;
};

// The request, with the challenge's 4 bytes appended once the server has sent one.
std::string InfoRequest(std::optional<uint32_t> challenge = std::nullopt);
// The players and rules requests: without a challenge they ask for one.
std::string PlayersRequest(std::optional<uint32_t> challenge = std::nullopt);
std::string RulesRequest(std::optional<uint32_t> challenge = std::nullopt);

// One complete reply (a single datagram, or the reassembled parts).
struct Reply {
    // Unreadable: the framing and type of a reply ('I', 'm', 'A', 'D', 'E')
    // with fields cut short or malformed. It still shows that a server sent it.
    enum class Kind { Info, Challenge, Players, Rules, Unreadable, Invalid };
    Kind kind = Kind::Invalid;
    char type = 0;          // Kind::Unreadable: the type byte
    ServerInfo info;        // Kind::Info
    uint32_t challenge = 0; // Kind::Challenge, the 4 bytes as read little-endian
    std::vector<PlayerInfo> players; // Kind::Players
    std::vector<RuleInfo> rules;     // Kind::Rules
};

// Reads a reply that starts with FF FF FF FF. A known type whose fields are
// short or unterminated is Unreadable; anything else is Invalid. Texts that
// are not UTF-8 are read in codePage (see MakeServerTextUtf8).
Reply ParseReply(Bytes datagram, std::string_view codePage = {});

// Makes a server's text safe to print on one line of a terminal or a cell:
// control characters (C0, DEL, C1 such as CSI) and the line and paragraph
// separators U+2028 and U+2029 become spaces, and each ill-formed UTF-8
// sequence (its longest malformed part) becomes U+FFFD. Well-formed UTF-8
// passes unchanged.
void BlankControlCharacters(std::string& text);

// Joins the parts of one split reply (header FE FF FF FF). Three layouts are
// accepted: after the 32-bit id either one byte (part number in the upper four
// bits, total in the lower four), or a total byte and a number byte, with or
// without a 16-bit size after them. The layout is told apart when the parts
// are complete: only one reading gives every number once and a payload that
// starts FF FF FF FF. Two replies (a try's and its retry's) are assembled at
// once; a third takes the place of the one begun first. A part that no
// reading fits beside the parts kept (a number again, with other bytes: a
// retry's reply reusing the id) begins that reply anew.
//
// An id with its top bit set is a bzip2-compressed reply in the two-byte
// layouts: part 0 carries the unpacked size and its CRC32 before the data.
// The size is a ceiling (at most kMaxReplyBytes), and the unpacked reply must
// fill it exactly and match the CRC32.
class SplitReassembly final {
public:
    static constexpr size_t kMaxParts = 255;
    static constexpr size_t kMaxPartBytes = 1400;
    static constexpr size_t kMaxReplyBytes = kMaxParts * kMaxPartBytes;

    // Unreadable: every part came, but the compressed reply did not unpack.
    enum class Step { Pending, Complete, Unreadable, Dropped };

    // Takes one datagram that starts with FE FF FF FF. On Complete, payload
    // holds the joined reply (starting FF FF FF FF).
    Step Add(Bytes datagram, std::string& payload);
    void Reset();
    bool Empty() const { return groups_.empty(); }

private:
    static constexpr size_t kMaxReplies = 2;
    // What the groups may hold at once: one reply of the most parts.
    static constexpr size_t kMaxHeldBytes = kMaxParts * (kMaxPartBytes + 4 + 8);
    struct Group {
        uint32_t id = 0;
        std::vector<std::string> parts; // each datagram after the id
        size_t bytes = 0;
        bool Compressed() const { return (id & 0x80000000u) != 0; }
    };
    static bool Fits(const Group& group, size_t header, size_t& total);
    static bool FitsAny(const Group& group);
    static bool TryJoin(const Group& group, size_t header, std::string& payload);
    static bool Unpack(const Group& group, size_t header, std::string& payload);

    std::vector<Group> groups_; // the one begun first first
};

} // namespace quornel::status
