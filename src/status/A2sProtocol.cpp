#include "status/A2sProtocol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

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
        if (ok_ && bytes_.size() - pos_ >= n)
            return true;
        ok_ = false;
        return false;
    }

    Bytes bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

void CleanShownTexts(ServerInfo& info)
{
    BlankControlCharacters(info.name);
    BlankControlCharacters(info.map);
    BlankControlCharacters(info.folder);
    BlankControlCharacters(info.game);
    BlankControlCharacters(info.keywords);
    BlankControlCharacters(info.tvName);
}

// The count says how many records follow; a list cut short keeps the
// records that are whole (servers are known to cut long lists).
void ReadPlayers(Reader& r, std::vector<PlayerInfo>& players)
{
    const uint8_t count = r.U8();
    for (int i = 0; i < count && r.ok() && !r.AtEnd(); ++i) {
        PlayerInfo player;
        r.U8(); // an index that servers fill in as they please
        player.name = r.String();
        player.score = static_cast<int32_t>(r.U32());
        const uint32_t bits = r.U32();
        if (!r.ok())
            break;
        std::memcpy(&player.seconds, &bits, sizeof bits);
        if (!std::isfinite(player.seconds) || player.seconds < 0)
            player.seconds = 0;
        BlankControlCharacters(player.name);
        players.push_back(std::move(player));
    }
}

void ReadRules(Reader& r, std::vector<RuleInfo>& rules)
{
    const uint16_t count = r.U16();
    for (int i = 0; i < count && r.ok() && !r.AtEnd(); ++i) {
        RuleInfo rule;
        rule.key = r.String();
        rule.value = r.String();
        if (!r.ok())
            break;
        BlankControlCharacters(rule.key);
        BlankControlCharacters(rule.value);
        rules.push_back(std::move(rule));
    }
}

std::string ShortRequest(char kind, std::optional<uint32_t> challenge)
{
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
    if (!r.ok() || r.AtEnd())
        return true;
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
    return r.ok();
}

} // namespace

std::string InfoRequest(std::optional<uint32_t> challenge)
{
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

void BlankControlCharacters(std::string& text)
{
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            c = ' ';
    }
}

Reply ParseReply(Bytes datagram)
{
    Reply reply;
    if (!StartsWith(datagram, kSingle) || datagram.size() < 5)
        return reply;
    Reader r(datagram.subspan(5));
    switch (datagram[4]) {
    case 'I':
        if (ReadCurrentForm(r, reply.info)) {
            CleanShownTexts(reply.info);
            reply.kind = Reply::Kind::Info;
        }
        break;
    case 'm':
        if (ReadOlderForm(r, reply.info)) {
            CleanShownTexts(reply.info);
            reply.kind = Reply::Kind::Info;
        }
        break;
    case 'A':
        reply.challenge = r.U32();
        if (r.ok())
            reply.kind = Reply::Kind::Challenge;
        break;
    case 'D':
        ReadPlayers(r, reply.players);
        if (r.ok() || !reply.players.empty())
            reply.kind = Reply::Kind::Players;
        break;
    case 'E':
        ReadRules(r, reply.rules);
        if (r.ok() || !reply.rules.empty())
            reply.kind = Reply::Kind::Rules;
        break;
    default:
        break;
    }
    if (reply.kind == Reply::Kind::Invalid)
        reply = Reply{};
    return reply;
}

SplitReassembly::Step SplitReassembly::Add(Bytes datagram, std::string& payload)
{
    if (!StartsWith(datagram, kSplit) || datagram.size() < 9)
        return Step::Dropped;
    uint32_t id = 0;
    for (int i = 7; i >= 4; --i)
        id = id << 8 | datagram[i];
    if (id & 0x80000000u)
        return Step::Compressed;
    // A part is its 1- to 4-byte header and at most kMaxPartBytes of payload.
    if (datagram.size() - 8 > kMaxPartBytes + 4)
        return Step::Dropped;
    auto group = std::find_if(groups_.begin(), groups_.end(), [id](const Group& g) { return g.id == id; });
    if (group == groups_.end()) {
        if (groups_.size() == kMaxReplies)
            groups_.erase(groups_.begin());
        groups_.push_back({id, {}});
        group = groups_.end() - 1;
    }
    if (group->parts.size() >= kMaxParts)
        return Step::Dropped;
    std::string part(datagram.begin() + 8, datagram.end());
    if (std::find(group->parts.begin(), group->parts.end(), part) != group->parts.end())
        return Step::Dropped;
    group->parts.push_back(std::move(part));
    for (const size_t header : {4, 2, 1}) {
        if (TryJoin(*group, header, payload)) {
            Reset();
            return Step::Complete;
        }
    }
    return Step::Pending;
}

void SplitReassembly::Reset()
{
    groups_.clear();
}

bool SplitReassembly::TryJoin(const Group& group, size_t header, std::string& payload)
{
    const bool oneByte = header == 1;
    std::array<const std::string*, kMaxParts> byNumber{};
    size_t total = 0;
    for (const std::string& part : group.parts) {
        if (part.size() < header || part.size() - header > kMaxPartBytes)
            return false;
        const auto first = static_cast<uint8_t>(part[0]);
        const size_t partTotal = oneByte ? (first & 0x0F) : first;
        const size_t number = oneByte ? (first >> 4) : static_cast<uint8_t>(part[1]);
        if (partTotal == 0 || partTotal > kMaxParts || (total != 0 && partTotal != total) || number >= partTotal ||
            byNumber[number])
            return false;
        total = partTotal;
        byNumber[number] = &part;
    }
    if (group.parts.size() != total)
        return false;
    std::string joined;
    for (size_t n = 0; n < total; ++n)
        joined.append(*byNumber[n], header, std::string::npos);
    if (!StartsWith(Bytes(reinterpret_cast<const uint8_t*>(joined.data()), joined.size()), kSingle))
        return false;
    payload = std::move(joined);
    return true;
}

} // namespace quornel::status
