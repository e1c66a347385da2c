/*
 * Stores query statuses keyed by address text as variable-length records appended to one byte
 * string. records_ holds each record's offset, and index_ is an open-addressing hash table of
 * record numbers plus one. Set always appends a new record; for an address already present, it
 * overwrites the old record's state byte with a marker and repoints the index slot, so the
 * superseded bytes stay until Clear. Find probes index_ and decodes with Read, which walks the
 * fields in the order Set writes them. Grow keeps index_ a power of two, and Set keeps it at most
 * half full.
 */
#include "status/StatusResults.h"

#include <algorithm>
#include <cstring>

namespace quornel::status {

namespace {

// Record layout: u16 address length, address, u8 state, u8 reason, u32 ping,
// u8 players, u8 max players, u8 bots, u8 flags, then name, map and game,
// each as u16 length and bytes; then, when flag 8 is set, the extra data: u16
// game port, u64 SteamID, u16 SourceTV port, u64 game id, SourceTV name and
// keywords. A replaced record's state byte is 0xFF.
constexpr size_t kFixedBytes = 1 + 1 + 4 + 4;
// Written over a superseded record's state byte; IsReplaced tests for it, so ForEach skips those
// records.
constexpr uint8_t kReplaced = 0xFF;

// Xors in each byte and multiplies; the final shift folds high bits into the low bits that
// FindRecord and Grow keep with a mask.
uint64_t Hash(std::string_view text)
{
    uint64_t h = 1469598103934665603ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
}

// Little-endian, low byte first; only the low 16 bits of v are written, which is why PutText caps
// text length at 65535.
void PutU16(std::string& out, size_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8 & 0xFF));
}

void PutText(std::string& out, std::string_view text)
{
    // Cutting to 65535 bytes keeps the length within its u16 prefix; longer text comes back
    // shortened.
    text = text.substr(0, 0xFFFF);
    PutU16(out, text.size());
    out.append(text);
}

void PutU64(std::string& out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// Reads the little-endian pair written by PutU16; both pos and pos + 1 must lie inside the arena.
uint16_t GetU16(const std::string& arena, size_t pos)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(arena[pos]) | static_cast<uint8_t>(arena[pos + 1]) << 8);
}

} // namespace

// Only an Answered outcome carries details: other states keep the defaults. A missing ping becomes
// kUnknownPing and missing numeric extras become 0; players and rules lists are not carried over.
ServerStatus StatusFromOutcome(const Outcome& outcome)
{
    ServerStatus status;
    status.state = outcome.state;
    status.reason = outcome.reason;
    if (outcome.state == ServerState::Answered) {
        status.pingMs = outcome.pingMs.value_or(ServerStatus::kUnknownPing);
        status.detailsRead = outcome.detailsRead;
        status.gamePort = outcome.info.gamePort.value_or(0);
        status.steamId = outcome.info.steamId.value_or(0);
        status.tvPort = outcome.info.tvPort.value_or(0);
        status.tvName = outcome.info.tvName;
        status.keywords = outcome.info.keywords;
        status.gameId = outcome.info.gameId.value_or(0);
        status.players = outcome.info.players;
        status.maxPlayers = outcome.info.maxPlayers;
        status.bots = outcome.info.bots;
        status.password = outcome.info.password;
        status.vac = outcome.info.vac;
        status.name = outcome.info.name;
        status.map = outcome.info.map;
        status.game = outcome.info.game;
    }
    return status;
}

void StatusResults::Set(std::string_view address, const ServerStatus& status)
{
    address = address.substr(0, 0xFFFF);
    size_t slot = 0;
    // slot receives the matching index position, or the empty position where probing stopped; it
    // stays 0 when index_ is empty.
    const auto existing = FindRecord(address, slot);
    if (existing) {
        // The state byte follows the u16 length and the address; the stored address is the same
        // length as this one, so address.size() finds it.
        arena_[records_[*existing] + 2 + address.size()] = static_cast<char>(kReplaced);
        ++replaced_;
    }
    const auto record = static_cast<uint32_t>(records_.size());
    records_.push_back(static_cast<uint32_t>(arena_.size()));
    PutText(arena_, address);
    arena_.push_back(static_cast<char>(status.state));
    arena_.push_back(static_cast<char>(status.reason));
    for (int i = 0; i < 4; ++i)
        arena_.push_back(static_cast<char>(status.pingMs >> (8 * i) & 0xFF));
    arena_.push_back(static_cast<char>(status.players));
    arena_.push_back(static_cast<char>(status.maxPlayers));
    arena_.push_back(static_cast<char>(status.bots));
    // Extras are written only when some field differs from its default, so when the flag is clear
    // Read leaves those fields at their defaults and the round trip still compares equal.
    const bool extra = status.gamePort || status.steamId || status.tvPort || status.gameId || !status.tvName.empty() ||
                       !status.keywords.empty();
    // Bit 4 is set when detailsRead is false, so the usual readable answer stores 0 there.
    arena_.push_back(static_cast<char>((status.password ? 1 : 0) | (status.vac ? 2 : 0) | (status.detailsRead ? 0 : 4) | (extra ? 8 : 0)));
    PutText(arena_, status.name);
    PutText(arena_, status.map);
    PutText(arena_, status.game);
    if (extra) {
        PutU16(arena_, status.gamePort);
        PutU64(arena_, status.steamId);
        PutU16(arena_, status.tvPort);
        PutU64(arena_, status.gameId);
        PutText(arena_, status.tvName);
        PutText(arena_, status.keywords);
    }
    // A replacement reuses the old index slot and the live count is unchanged, so no growth check
    // is needed.
    if (existing) {
        index_[slot] = record + 1;
        return;
    }
    // Keeps the index at most half full, so probes always meet an empty slot. E.g. with 16 slots
    // the ninth live address gives 18 > 16 and the index grows to 32; the first Set grows an empty
    // index to 16. Growing moves entries, so the slot is looked up again.
    if ((records_.size() - replaced_) * 2 > index_.size()) {
        Grow();
        FindRecord(address, slot);
    }
    index_[slot] = record + 1;
}

std::optional<ServerStatus> StatusResults::Find(std::string_view address) const
{
    size_t slot = 0;
    const auto record = FindRecord(address, slot);
    if (!record)
        return std::nullopt;
    return Read(*record);
}

// Doubles until there are two slots per address, matching Set's load limit; e.g. 100 addresses
// give 16, 32, 64, 128, then 256 slots.
void StatusResults::Reserve(size_t addresses)
{
    records_.reserve(addresses);
    while (index_.size() < 2 * addresses)
        Grow();
}

void StatusResults::Clear()
{
    // shrink_to_fit also hands back the memory, not just the contents.
    arena_.clear();
    arena_.shrink_to_fit();
    records_.clear();
    records_.shrink_to_fit();
    index_.clear();
    index_.shrink_to_fit();
    replaced_ = 0;
}

std::string_view StatusResults::AddressOf(size_t record) const
{
    const size_t pos = records_[record];
    return std::string_view(arena_).substr(pos + 2, GetU16(arena_, pos));
}

bool StatusResults::IsReplaced(size_t record) const
{
    const size_t pos = records_[record];
    return static_cast<uint8_t>(arena_[pos + 2 + GetU16(arena_, pos)]) == kReplaced;
}

// Offsets after the address: state 0, reason 1, ping 2 to 5, players 6, max players 7, bots 8,
// flags 9; then the texts and extras in Set's order.
ServerStatus StatusResults::Read(size_t record) const
{
    size_t pos = records_[record];
    pos += 2 + GetU16(arena_, pos);
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(arena_[at]); };
    ServerStatus status;
    status.state = static_cast<ServerState>(byte(pos));
    status.reason = static_cast<NotQueried>(byte(pos + 1));
    status.pingMs = static_cast<uint32_t>(byte(pos + 2)) | static_cast<uint32_t>(byte(pos + 3)) << 8 |
                    static_cast<uint32_t>(byte(pos + 4)) << 16 | static_cast<uint32_t>(byte(pos + 5)) << 24;
    status.players = byte(pos + 6);
    status.maxPlayers = byte(pos + 7);
    status.bots = byte(pos + 8);
    status.password = (byte(pos + 9) & 1) != 0;
    status.vac = (byte(pos + 9) & 2) != 0;
    status.detailsRead = (byte(pos + 9) & 4) == 0;
    const bool extra = (byte(pos + 9) & 8) != 0;
    pos += kFixedBytes;
    const auto text = [&](std::string& into) {
        const size_t length = GetU16(arena_, pos);
        into.assign(arena_, pos + 2, length);
        pos += 2 + length;
    };
    // Little-endian: starts from the highest byte and shifts each lower one in after it.
    const auto number = [&](size_t bytes) {
        uint64_t v = 0;
        for (size_t i = bytes; i-- > 0;)
            v = v << 8 | byte(pos + i);
        pos += bytes;
        return v;
    };
    text(status.name);
    text(status.map);
    text(status.game);
    if (extra) {
        status.gamePort = static_cast<uint16_t>(number(2));
        status.steamId = number(8);
        status.tvPort = static_cast<uint16_t>(number(2));
        status.gameId = number(8);
        text(status.tvName);
        text(status.keywords);
    }
    return status;
}

// Linear probing from the hash position until an empty entry, which Set's half-full limit
// guarantees exists.
std::optional<uint32_t> StatusResults::FindRecord(std::string_view address, size_t& slot) const
{
    if (index_.empty())
        return std::nullopt;
    const size_t mask = index_.size() - 1;
    for (slot = Hash(address) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = index_[slot];
        if (entry == 0)
            return std::nullopt;
        if (AddressOf(entry - 1) == address)
            return entry - 1;
    }
}

void StatusResults::Grow()
{
    // At least 16 slots, doubling each time, so sizes stay powers of two and size - 1 works as a
    // mask. Every entry is reinserted by rehashing its address; superseded records are not in the
    // index, so they are left behind.
    std::vector<uint32_t> bigger(std::max<size_t>(16, index_.size() * 2), 0);
    const size_t mask = bigger.size() - 1;
    for (const uint32_t entry : index_) {
        if (entry == 0)
            continue;
        size_t slot = Hash(AddressOf(entry - 1)) & mask;
        while (bigger[slot] != 0)
            slot = (slot + 1) & mask;
        bigger[slot] = entry;
    }
    index_.swap(bigger);
}

} // namespace quornel::status
