/*
 * Builds the query datagrams for a game server's info, players and rules, parses its replies and
 * puts split replies back together. A datagram beginning with kSplit goes to SplitReassembly::Add,
 * which collects parts per reply id until one layout of part headers accounts for all of them,
 * then joins them, unpacking bzip2 data when the reply is compressed. The payload it returns
 * begins with kSingle and goes to ParseReply like a single datagram, whose fields are read through
 * a bounds-checked Reader.
 */
#include "status/A2sProtocol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "status/Bzlib.h"
#include "status/ServerText.h"

namespace quornel::status {

namespace {

constexpr uint8_t kSingle[4] = {0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kSplit[4] = {0xFE, 0xFF, 0xFF, 0xFF};

bool StartsWith(Bytes bytes, const uint8_t (&prefix)[4])
{
    return bytes.size() >= 4 && std::equal(prefix, prefix + 4, bytes.begin());
}

// Reads fields front to back; any read past the end makes the reader fail
// and every later read fail too.
class Reader final {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    uint8_t U8()
    {
        if (!Need(1))
            return 0;
        return bytes_[pos_++];
    }
    uint16_t U16()
    {
        if (!Need(2))
            return 0;
        // Fields are little-endian: bytes 34 12 give 0x1234, and U32 builds from the highest byte
        // down, so 78 56 34 12 gives 0x12345678.
        const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    uint32_t U32()
    {
        if (!Need(4))
            return 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | bytes_[pos_ + i];
        pos_ += 4;
        return v;
    }
    void Skip(size_t n)
    {
        if (Need(n))
            pos_ += n;
    }
    std::string String()
    {
        if (!ok_)
            return {};
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
        // A text must end with a zero byte inside the datagram; one running to the end fails the
        // reader instead of being taken as cut.
        const auto nul = std::find(begin, bytes_.end(), uint8_t{0});
        if (nul == bytes_.end()) {
            ok_ = false;
            return {};
        }
        std::string text(begin, nul);
        pos_ += text.size() + 1;
        return text;
    }

private:
    bool Need(size_t n)
    {
        // pos_ never passes the size, so the subtraction cannot wrap; a failed reader also refuses
        // every later request.
        if (ok_ && bytes_.size() - pos_ >= n)
            return true;
        ok_ = false;
        return false;
    }

    Bytes bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

void CleanShownTexts(ServerInfo& info, std::string_view codePage)
{
    for (std::string* text : {&info.name, &info.map, &info.folder, &info.game, &info.keywords, &info.tvName})
        MakeServerTextUtf8(*text, codePage);
}

// The count says how many records follow; a list cut short keeps the
// records that are whole (servers are known to cut long lists).
void ReadPlayers(Reader& r, std::vector<PlayerInfo>& players, std::string_view codePage)
{
    const uint8_t count = r.U8();
    // The loop ends at the count, at a failed read or when the bytes run out, whichever comes
    // first.
    for (int i = 0; i < count && r.ok() && !r.AtEnd(); ++i) {
        PlayerInfo player;
        r.U8(); // an index that servers fill in as they please
        player.name = r.String();
        player.score = static_cast<int32_t>(r.U32());
        const uint32_t bits = r.U32();
        // A record cut inside its fields is dropped whole; the records before it stay.
        if (!r.ok())
            break;
        // The four bytes are copied as the bit pattern of the seconds value, not converted as an
        // integer.
        std::memcpy(&player.seconds, &bits, sizeof bits);
        // Whoever shows the time turns it into whole seconds: a value no
        // integer holds must not get that far.
        if (!std::isfinite(player.seconds) || player.seconds < 0 || player.seconds > kMostPlayerSeconds)
            player.seconds = 0;
        MakeServerTextUtf8(player.name, codePage);
        players.push_back(std::move(player));
    }
}

void ReadRules(Reader& r, std::vector<RuleInfo>& rules, std::string_view codePage)
{
    // The rule count takes two bytes, unlike the player count's one; a rule is kept only when both
    // its key and its value are whole.
    const uint16_t count = r.U16();
    for (int i = 0; i < count && r.ok() && !r.AtEnd(); ++i) {
        RuleInfo rule;
        rule.key = r.String();
        rule.value = r.String();
        if (!r.ok())
            break;
        MakeServerTextUtf8(rule.key, codePage);
        MakeServerTextUtf8(rule.value, codePage);
        rules.push_back(std::move(rule));
    }
}

std::string ShortRequest(char kind, std::optional<uint32_t> challenge)
{
    // The four prefix bytes and the kind letter, then the challenge in little-endian order; with
    // no challenge the four bytes are all 0xFF.
    std::string request("\xFF\xFF\xFF\xFF", 4);
    request.push_back(kind);
    const uint32_t value = challenge.value_or(0xFFFFFFFFu);
    for (int i = 0; i < 4; ++i)
        request.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return request;
}

bool ReadCurrentForm(Reader& r, ServerInfo& info)
{
    info.form = 'I';
    info.protocol = r.U8();
    info.name = r.String();
    info.map = r.String();
    info.folder = r.String();
    info.game = r.String();
    info.appId = r.U16();
    info.players = r.U8();
    info.maxPlayers = r.U8();
    info.bots = r.U8();
    info.serverType = static_cast<char>(r.U8());
    info.environment = static_cast<char>(r.U8());
    info.password = r.U8() != 0;
    info.vac = r.U8() != 0;
    // A required field past the end fails the whole reply.
    if (!r.ok())
        return false;
    // The version and the extra-data fields are optional: what follows the
    // required part is read when it is whole, and otherwise ignored.
    if (*info.appId == 2400)
        r.Skip(3); // mode, witnesses, duration
    if (r.ok() && !r.AtEnd()) {
        std::string version = r.String();
        if (r.ok())
            info.version = std::move(version);
    }
    // From here on a failed read leaves the fields already set and still returns true, since the
    // reader then fails every later read too; each optional field is stored only if its own read
    // succeeded.
    if (!r.ok() || r.AtEnd())
        return true;
    // The flag bits are tested in the order their fields appear in the reply, not in order of bit
    // value; reordering the tests would misread every field after the change.
    const uint8_t extra = r.U8();
    if (extra & 0x80) {
        const uint16_t port = r.U16();
        if (r.ok())
            info.gamePort = port;
    }
    if (extra & 0x10) {
        const uint64_t low = r.U32();
        const uint64_t id = low | uint64_t{r.U32()} << 32;
        if (r.ok())
            info.steamId = id;
    }
    if (extra & 0x40) {
        const uint16_t port = r.U16();
        std::string name = r.String();
        if (r.ok()) {
            info.tvPort = port;
            info.tvName = std::move(name);
        }
    }
    if (extra & 0x20) {
        std::string keywords = r.String();
        if (r.ok())
            info.keywords = std::move(keywords);
    }
    if (extra & 0x01) {
        const uint64_t low = r.U32();
        const uint64_t id = low | uint64_t{r.U32()} << 32;
        if (r.ok())
            info.gameId = id;
    }
    return true;
}

bool ReadOlderForm(Reader& r, ServerInfo& info)
{
    info.form = 'm';
    r.String(); // the address the server believes it has: not trusted
    info.name = r.String();
    info.map = r.String();
    info.folder = r.String();
    info.game = r.String();
    info.players = r.U8();
    info.maxPlayers = r.U8();
    info.protocol = r.U8();
    info.serverType = static_cast<char>(r.U8());
    info.environment = static_cast<char>(r.U8());
    info.password = r.U8() != 0;
    if (r.U8() == 1) { // a mod: link, download link, a null byte, version, size, type, dll
        r.String();
        r.String();
        r.Skip(1 + 4 + 4 + 1 + 1);
    }
    info.vac = r.U8() != 0;
    info.bots = r.U8();
    // Unlike the current form, the older one has no optional tail: any short read refuses it.
    return r.ok();
}

} // namespace

std::string InfoRequest(std::optional<uint32_t> challenge)
{
    // The 24 bytes are the four prefix bytes and the 20 letters of the text; the terminating zero
    // is pushed separately because a string built with a length does not include it.
    std::string request("\xFF\xFF\xFF\xFFTSource Engine Query", 24);
    request.push_back('\0');
    if (challenge) {
        for (int i = 0; i < 4; ++i)
            request.push_back(static_cast<char>(*challenge >> (8 * i) & 0xFF));
    }
    return request;
}

std::string PlayersRequest(std::optional<uint32_t> challenge)
{
    return ShortRequest('U', challenge);
}

std::string RulesRequest(std::optional<uint32_t> challenge)
{
    return ShortRequest('V', challenge);
}

// Rewrites text as valid UTF-8 without control characters: ASCII controls and DEL become a space,
// C1 controls and the line and paragraph separators U+2028 and U+2029 become a space, and each
// ill-formed sequence becomes U+FFFD.
void BlankControlCharacters(std::string& text)
{
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const unsigned char lead = byte(pos);
        if (lead < 0x80) {
            out.push_back(lead < 0x20 || lead == 0x7F ? ' ' : static_cast<char>(lead));
            ++pos;
            continue;
        }
        // The well-formed sequences: the lead byte sets the length and the
        // range of the second byte (no overlong forms, surrogates or values
        // past U+10FFFF); every later byte is 80-BF.
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // n counts the bytes that fit; after the second byte the range widens to 80-BF for the
        // rest.
        size_t n = 1;
        for (; n < length && pos + n < text.size(); ++n) {
            if (byte(pos + n) < low || byte(pos + n) > high)
                break;
            low = 0x80;
            high = 0xBF;
        }
        // The replacement stands for the bytes read so far, and the byte that broke the sequence
        // is looked at again as a new lead. Example: E0 80 gives two replacements, as 80 is below
        // A0 after E0 and then is a lone continuation byte; E2 82 at the very end gives one.
        if (length == 0 || n < length) {
            out += kReplacement;
            pos += n;
            continue;
        }
        const bool c1 = lead == 0xC2 && byte(pos + 1) < 0xA0;
        const bool separator = lead == 0xE2 && byte(pos + 1) == 0x80 && (byte(pos + 2) == 0xA8 || byte(pos + 2) == 0xA9);
        if (c1 || separator)
            out.push_back(' ');
        else
            out.append(text, pos, length);
        pos += length;
    }
    text = std::move(out);
}

// Anything without the single-reply prefix and a type byte gives the Invalid reply; the Reader
// starts after the type byte.
Reply ParseReply(Bytes datagram, std::string_view codePage)
{
    Reply reply;
    if (!StartsWith(datagram, kSingle) || datagram.size() < 5)
        return reply;
    Reader r(datagram.subspan(5));
    switch (datagram[4]) {
    case 'I':
        if (ReadCurrentForm(r, reply.info)) {
            CleanShownTexts(reply.info, codePage);
            reply.kind = Reply::Kind::Info;
        }
        break;
    case 'm':
        if (ReadOlderForm(r, reply.info)) {
            CleanShownTexts(reply.info, codePage);
            reply.kind = Reply::Kind::Info;
        }
        break;
    case 'A':
        reply.challenge = r.U32();
        if (r.ok())
            reply.kind = Reply::Kind::Challenge;
        break;
    case 'D':
        ReadPlayers(r, reply.players, codePage);
        // A list cut short still counts when it kept at least one whole record; an empty one from
        // a bad datagram does not.
        if (r.ok() || !reply.players.empty())
            reply.kind = Reply::Kind::Players;
        break;
    case 'E':
        ReadRules(r, reply.rules, codePage);
        if (r.ok() || !reply.rules.empty())
            reply.kind = Reply::Kind::Rules;
        break;
    default:
        break;
    }
    // A failed reply is cleared of half-read fields; when its type letter is one this code reads,
    // it becomes Unreadable carrying that letter, so the caller can tell a damaged reply from an
    // unknown one.
    if (reply.kind == Reply::Kind::Invalid) {
        reply = Reply{};
        if (std::string_view("ImADE").find(static_cast<char>(datagram[4])) != std::string_view::npos) {
            reply.kind = Reply::Kind::Unreadable;
            reply.type = static_cast<char>(datagram[4]);
        }
    }
    return reply;
}

// Returns Complete with payload set, Dropped for a refused part, Unreadable when all parts of a
// compressed reply have come but it does not unpack, and Pending otherwise.
SplitReassembly::Step SplitReassembly::Add(Bytes datagram, std::string& payload)
{
    // A part is its 1- to 4-byte header, the unpacked size and CRC32 in the
    // first part of a compressed reply, and at most kMaxPartBytes of data.
    if (!StartsWith(datagram, kSplit) || datagram.size() < 9 || datagram.size() - 8 > 4 + 8 + kMaxPartBytes)
        return Step::Dropped;
    uint32_t id = 0;
    for (int i = 7; i >= 4; --i)
        id = id << 8 | datagram[i];
    std::string part(datagram.begin() + 8, datagram.end());
    Group alone{id, {part}, part.size()};
    // A part that no header layout can read on its own is refused before it can touch any group.
    if (!FitsAny(alone))
        return Step::Dropped;
    auto group = std::find_if(groups_.begin(), groups_.end(), [id](const Group& g) { return g.id == id; });
    if (group == groups_.end()) {
        // Groups are kept in the order their first part came, so a full list gives up its oldest
        // reply.
        if (groups_.size() == kMaxReplies)
            groups_.erase(groups_.begin());
        groups_.push_back({id, {}, 0});
        group = groups_.end() - 1;
    }
    // A byte-for-byte repeat of a part already held is dropped, so a resent datagram is not
    // counted twice.
    if (std::find(group->parts.begin(), group->parts.end(), part) != group->parts.end())
        return Step::Dropped;
    group->parts.push_back(std::move(part));
    group->bytes += group->parts.back().size();
    // A part that makes the group unreadable under every layout restarts the group from this part
    // alone.
    if (!FitsAny(*group))
        *group = std::move(alone);
    size_t held = 0;
    for (const Group& g : groups_)
        held += g.bytes;
    if (held > kMaxHeldBytes && groups_.size() > 1) {
        // The other reply gives way: only one of the most parts is kept.
        const size_t other = group == groups_.begin() ? 1 : 0;
        groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(other));
        // The erase can leave the iterator invalid, so the group is looked up again by id.
        group = std::find_if(groups_.begin(), groups_.end(), [id](const Group& g) { return g.id == id; });
    }

    bool complete = false;
    // Layouts are tried widest header first, and compressed replies never use the 1-byte header. A
    // layout counts as complete when it reads every part and its total equals the number of parts
    // held.
    for (const size_t header : {4, 2, 1}) {
        if (group->Compressed() && header == 1)
            continue;
        size_t total = 0;
        if (!Fits(*group, header, total) || total != group->parts.size())
            continue;
        complete = true;
        if (group->Compressed() ? Unpack(*group, header, payload) : TryJoin(*group, header, payload)) {
            // Success clears every group, those of other replies as well.
            Reset();
            return Step::Complete;
        }
    }
    // A whole compressed reply that failed to unpack in every complete layout is dropped; an
    // uncompressed one whose join did not start with kSingle stays pending.
    if (complete && group->Compressed()) {
        groups_.erase(group);
        return Step::Unreadable;
    }
    return Step::Pending;
}

void SplitReassembly::Reset()
{
    groups_.clear();
}

namespace {

// The number and total that a part's header gives in one layout, when the
// part is long enough for that header (and, in the first part of a
// compressed reply, for the unpacked size and CRC32) and no longer than a
// part may be.
struct PartNumber {
    size_t number = 0;
    size_t total = 0;
};

// Example: with the 1-byte header, byte 0x12 is part 1 of 2, while 0x21 claims part 2 of 1 and is
// refused. With the 2- and 4-byte headers byte 0 is the total and byte 1 the number; bytes 2 and 3
// of the 4-byte header are not read.
std::optional<PartNumber> ReadPartNumber(const std::string& part, size_t header, bool compressed)
{
    if (part.size() < header)
        return std::nullopt;
    const auto first = static_cast<uint8_t>(part[0]);
    PartNumber n;
    if (header == 1) {
        n.total = first & 0x0F;
        n.number = first >> 4;
    } else {
        n.total = first;
        n.number = static_cast<uint8_t>(part[1]);
    }
    const size_t extra = compressed && n.number == 0 ? 8 : 0;
    if (n.total == 0 || n.number >= n.total || part.size() < header + extra || part.size() - header - extra > SplitReassembly::kMaxPartBytes)
        return std::nullopt;
    return n;
}

uint32_t Crc32(std::string_view bytes)
{
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t U32At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

} // namespace

// Every part read in the layout, each number at most once and the same total
// throughout: true also while parts are missing.
bool SplitReassembly::Fits(const Group& group, size_t header, size_t& total)
{
    if (group.Compressed() && header == 1)
        return false;
    std::array<bool, kMaxParts> seen{};
    total = 0;
    for (const std::string& part : group.parts) {
        const auto n = ReadPartNumber(part, header, group.Compressed());
        // seen marks the numbers already taken; a number met twice or a total that changes rules
        // the layout out.
        if (!n || (total != 0 && n->total != total) || seen[n->number])
            return false;
        total = n->total;
        seen[n->number] = true;
    }
    return true;
}

bool SplitReassembly::FitsAny(const Group& group)
{
    size_t total = 0;
    return Fits(group, 4, total) || Fits(group, 2, total) || Fits(group, 1, total);
}

namespace {

// The parts in their order, each after its header, once all have come.
bool JoinInOrder(const std::vector<std::string>& parts, size_t header, bool compressed, std::string& joined)
{
    std::array<const std::string*, SplitReassembly::kMaxParts> byNumber{};
    size_t total = 0;
    for (const std::string& part : parts) {
        const auto n = ReadPartNumber(part, header, compressed);
        if (!n)
            return false;
        total = n->total;
        byNumber[n->number] = &part;
    }
    // Where Fits has already ruled out repeated numbers, as in Add, equal counts mean every number
    // from 0 to total-1 has a part and no slot of byNumber is null.
    if (parts.size() != total)
        return false;
    joined.clear();
    for (size_t n = 0; n < total; ++n)
        joined.append(*byNumber[n], header, std::string::npos);
    return true;
}

} // namespace

bool SplitReassembly::TryJoin(const Group& group, size_t header, std::string& payload)
{
    std::string joined;
    if (!JoinInOrder(group.parts, header, false, joined) ||
        !StartsWith(Bytes(reinterpret_cast<const uint8_t*>(joined.data()), joined.size()), kSingle))
        return false;
    payload = std::move(joined);
    return true;
}

bool SplitReassembly::Unpack(const Group& group, size_t header, std::string& payload)
{
    std::string joined;
    if (!JoinInOrder(group.parts, header, true, joined))
        return false;
    // The first part's 8 extra bytes open joined, since ReadPartNumber required them, so both
    // reads stay in bounds.
    const uint32_t size = U32At(joined, 0);
    const uint32_t crc = U32At(joined, 4);
    // A size below 5 cannot hold the prefix and a type byte, and one above kMaxReplyBytes is
    // refused before any unpacking.
    if (size < 5 || size > kMaxReplyBytes)
        return false;
    // Unpacked a piece at a time, so that a size announced but never
    // delivered costs nothing, and stopped as soon as it runs past it.
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        return false;
    stream.next_in = joined.data() + 8;
    stream.avail_in = static_cast<unsigned int>(joined.size() - 8);
    std::string unpacked;
    std::array<char, 4096> piece;
    int result = BZ_OK;
    while (result == BZ_OK) {
        stream.next_out = piece.data();
        stream.avail_out = static_cast<unsigned int>(piece.size());
        result = BZ2_bzDecompress(&stream);
        const size_t produced = piece.size() - stream.avail_out;
        // Output beyond the announced size ends the loop as a data error before it is kept, so
        // unpacked never outgrows size.
        if (produced > size - unpacked.size()) {
            result = BZ_DATA_ERROR;
            break;
        }
        unpacked.append(piece.data(), produced);
        // All input taken and the output not filled: the stream was cut short.
        if (result == BZ_OK && stream.avail_in == 0 && produced < piece.size())
            break;
    }
    BZ2_bzDecompressEnd(&stream);
    // The reply is taken only when the stream ended, the size and CRC32 match the first part's,
    // and the result starts with kSingle.
    if (result != BZ_STREAM_END || unpacked.size() != size || Crc32(unpacked) != crc ||
        !StartsWith(Bytes(reinterpret_cast<const uint8_t*>(unpacked.data()), unpacked.size()), kSingle))
        return false;
    payload = std::move(unpacked);
    return true;
}

} // namespace quornel::status
