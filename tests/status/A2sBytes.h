/*
 * Builds the raw datagrams a game server sends: info, player, rule and challenge replies, and
 * split or bzip2-packed forms of any reply. Each builder starts with a Header of four fixed bytes
 * and a kind letter, then appends fields with the Put helpers, which write numbers low byte first
 * and strings with a closing NUL. Split and CompressedSplit cut a reply that is already built into
 * datagrams, so a test can send the same reply whole, split or packed. Crc32 and Bzip2 exist to
 * serve CompressedSplit.
 */
#pragma once

// Builders of the servers' replies, written from the wire format, for the
// tests and their fake servers.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "status/Bzlib.h"

namespace quornel::testing::a2s {

// Every field of an info reply, with defaults, so a test sets only the fields it checks. Info and
// OlderInfo read the same struct but write the fields in different orders.
struct InfoFields {
    uint8_t protocol = 17;
    std::string name = "fake server";
    std::string map = "de_dust2";
    std::string folder = "cstrike";
    std::string game = "Counter-Strike";
    uint16_t appId = 10;
    uint8_t players = 7;
    uint8_t maxPlayers = 32;
    uint8_t bots = 1;
    char type = 'd';
    char environment = 'l';
    uint8_t visibility = 0;
    uint8_t vac = 1;
    std::string version = "1.1.2.7";
    // Extra data: a port and keywords when set; all of it when allExtraData is.
    bool extraData = false;
    bool allExtraData = false;
    uint16_t gamePort = 27015;
};

// One player row for Players; score and seconds go out as their raw 32-bit patterns.
struct Player {
    std::string name;
    int32_t score = 0;
    float seconds = 0;
};

// Strings go out as their bytes and a closing NUL, with no length prefix.
inline void PutString(std::string& out, const std::string& text)
{
    out += text;
    out.push_back('\0');
}

// Low byte first: 27015 (0x6987) goes out as 0x87, 0x69.
inline void PutU16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

inline void PutU32(std::string& out, uint32_t v)
{
    // Shift binds tighter than &, so byte i is (v >> 8i) & 0xFF, written low byte first.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

inline std::string Header(char kind)
{
    std::string out("\xFF\xFF\xFF\xFF", 4);
    out.push_back(kind);
    return out;
}

// The current form ('I').
inline std::string Info(const InfoFields& f = {})
{
    std::string out = Header('I');
    out.push_back(static_cast<char>(f.protocol));
    PutString(out, f.name);
    PutString(out, f.map);
    PutString(out, f.folder);
    PutString(out, f.game);
    PutU16(out, f.appId);
    out.push_back(static_cast<char>(f.players));
    out.push_back(static_cast<char>(f.maxPlayers));
    out.push_back(static_cast<char>(f.bots));
    out.push_back(f.type);
    out.push_back(f.environment);
    out.push_back(static_cast<char>(f.visibility));
    out.push_back(static_cast<char>(f.vac));
    PutString(out, f.version);
    if (f.allExtraData) {
        // The flag byte is followed by the optional fields in a fixed order: game port, a 64-bit
        // id written as two words with the low word first, a second port and a name, keywords,
        // then a 64-bit game id written the same way.
        out.push_back(static_cast<char>(0x80 | 0x10 | 0x40 | 0x20 | 0x01));
        PutU16(out, f.gamePort);
        PutU32(out, 0x01100001);
        PutU32(out, 0x90000001); // SteamID 0x9000000101100001
        PutU16(out, 27020);
        PutString(out, "tv\x01 name");
        PutString(out, "secure,dust");
        PutU32(out, 730);
        PutU32(out, 0x00000001); // game id 0x1000002DA
    } else if (f.extraData) {
        // The shorter form sets fewer flags and writes only the port and the keywords.
        out.push_back(static_cast<char>(0x80 | 0x20));
        PutU16(out, f.gamePort);
        PutString(out, "secure,dust");
    }
    return out;
}

inline std::string Players(const std::vector<Player>& players)
{
    std::string out = Header('D');
    // The count is a single byte, so lists stay under 256; each row starts with a 0 index byte.
    out.push_back(static_cast<char>(players.size()));
    for (const Player& p : players) {
        out.push_back(0);
        PutString(out, p.name);
        PutU32(out, static_cast<uint32_t>(p.score));
        uint32_t bits = 0;
        static_assert(sizeof bits == sizeof p.seconds);
        // Copies the float's bits rather than converting its value, so the reader gets the same
        // bit pattern back.
        __builtin_memcpy(&bits, &p.seconds, sizeof bits);
        PutU32(out, bits);
    }
    return out;
}

inline std::string Rules(const std::vector<std::pair<std::string, std::string>>& rules)
{
    std::string out = Header('E');
    PutU16(out, static_cast<uint16_t>(rules.size()));
    for (const auto& [key, value] : rules) {
        PutString(out, key);
        PutString(out, value);
    }
    return out;
}

// The older form ('m'), with the mod fields when mod is set.
inline std::string OlderInfo(const InfoFields& f = {}, bool mod = false)
{
    std::string out = Header('m');
    // A fixed address text starts the older reply. Here the protocol byte comes after the player
    // counts, unlike in Info.
    PutString(out, "10.0.0.1:27015");
    PutString(out, f.name);
    PutString(out, f.map);
    PutString(out, f.folder);
    PutString(out, f.game);
    out.push_back(static_cast<char>(f.players));
    out.push_back(static_cast<char>(f.maxPlayers));
    out.push_back(static_cast<char>(f.protocol));
    out.push_back(f.type);
    out.push_back(f.environment);
    out.push_back(static_cast<char>(f.visibility));
    out.push_back(mod ? 1 : 0);
    if (mod) {
        PutString(out, "http://mod.example");
        PutString(out, "http://mod.example/dl");
        out.push_back('\0');
        PutU32(out, 1);
        PutU32(out, 123456);
        out.push_back(0);
        out.push_back(1);
    }
    out.push_back(static_cast<char>(f.vac));
    out.push_back(static_cast<char>(f.bots));
    return out;
}

inline std::string Challenge(uint32_t value)
{
    std::string out = Header('A');
    PutU32(out, value);
    return out;
}

// A reply cut into `parts` datagrams with the older (one byte) or newer
// (total, number, 16-bit size unless withoutSize) split header.
inline std::vector<std::string> Split(const std::string& payload, uint32_t id, size_t parts, bool newerLayout, bool withoutSize = false)
{
    std::vector<std::string> out;
    // The chunk size rounds up so every byte fits: 100 bytes in 3 parts gives parts of 34, 34 and
    // 32 bytes.
    const size_t chunk = (payload.size() + parts - 1) / parts;
    for (size_t n = 0; n < parts; ++n) {
        std::string d("\xFE\xFF\xFF\xFF", 4);
        PutU32(d, id);
        if (newerLayout) {
            d.push_back(static_cast<char>(parts));
            d.push_back(static_cast<char>(n));
            if (!withoutSize)
                PutU16(d, 1248);
        } else {
            // The part number sits in the high four bits and the total in the low four, so part 2
            // of 3 gives 0x23; parts must stay under 16.
            d.push_back(static_cast<char>(n << 4 | parts));
        }
        d += payload.substr(n * chunk, chunk);
        out.push_back(std::move(d));
    }
    return out;
}

// The CRC32 of zip and Ethernet, bit by bit.
inline uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string Bzip2(const std::string& bytes)
{
    // The buffer holds the input plus one percent plus 600 bytes, enough for bzip2 even on input
    // that does not shrink. It is cut to the packed length after compression.
    std::string out(bytes.size() + bytes.size() / 100 + 600, '\0');
    auto size = static_cast<unsigned int>(out.size());
    // A copy, because the compressor takes non-const buffers.
    std::string in = bytes;
    // Compresses with a block size of 100k, no verbose output and the default work factor.
    if (BZ2_bzBuffToBuffCompress(out.data(), &size, in.data(), static_cast<unsigned int>(in.size()), 1, 0, 0) != BZ_OK)
        throw std::runtime_error("bzip2 failed");
    out.resize(size);
    return out;
}

// A reply packed with bzip2 and cut into `parts` datagrams of the newer
// layout, the id's top bit set; the first part carries the unpacked size
// and CRC32 before the packed data (`size` and `crc` replace the true ones).
inline std::vector<std::string> CompressedSplit(const std::string& payload, uint32_t id, size_t parts, bool withoutSize = false,
                                                std::optional<uint32_t> size = std::nullopt, std::optional<uint32_t> crc = std::nullopt)
{
    const std::string packed = Bzip2(payload);
    std::vector<std::string> out;
    const size_t chunk = (packed.size() + parts - 1) / parts;
    for (size_t n = 0; n < parts; ++n) {
        std::string d("\xFE\xFF\xFF\xFF", 4);
        PutU32(d, id | 0x80000000u);
        d.push_back(static_cast<char>(parts));
        d.push_back(static_cast<char>(n));
        if (!withoutSize)
            PutU16(d, 1248);
        if (n == 0) {
            // Only the first part carries the unpacked size and CRC32. Both are computed from the
            // unpacked payload unless a test overrides them to make a bad reply.
            PutU32(d, size.value_or(static_cast<uint32_t>(payload.size())));
            PutU32(d, crc.value_or(Crc32(payload)));
        }
        // Clamping the start keeps substr from throwing when later parts run past the end. For
        // example, 5 bytes in 4 parts gives chunks of 2, 2, 1 and an empty last part.
        d += packed.substr(std::min(n * chunk, packed.size()), chunk);
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace quornel::testing::a2s
