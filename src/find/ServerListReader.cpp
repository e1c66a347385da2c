/*
 * Reads the server list answer as a stream of nlohmann SAX events and builds no tree. Handler
 * keeps a stack of roles for the open objects and arrays, and the field named by the last key. A
 * value is taken only when it sits directly in a server object inside response.servers. A server's
 * fields collect in current_ and its addr in addr_; when its object ends, it is either kept or
 * counted in one of the skip counters. ReadServerList reserves room, runs a strict parse, then
 * raises errors from the flags the handler set.
 */
#include "find/ServerListReader.h"

#include "common/DottedQuad.h"
#include "common/Errors.h"
#include "common/HostPort.h"
#include "common/Translate.h"
#include "common/WholeNumber.h"
#include "status/A2sProtocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace quornel::find {

namespace {

using json = nlohmann::json;

// The part an open object or array plays. Root is the top object, Response the object under its
// "response", Servers the array under that object's "servers", and Server each object directly in
// that array; anything else is Other, and its contents are skipped.
enum class Role : uint8_t { Root, Response, Servers, Server, Other };

// Each value handler resets this to None, so a key applies only to the value right after it and
// never to a later or nested one.
enum class Field : uint8_t {
    None,
    Addr,
    GamePort,
    SteamId,
    Name,
    Map,
    Version,
    Players,
    MaxPlayers,
    Bots,
    Region,
    Secure,
    Dedicated,
    Os,
    Response, // at the top: the key of the answer's body
    Servers,  // in the body: the key of the list
};

struct FieldName {
    std::string_view name;
    Field field;
};
// Matched exactly and case-sensitively; any other key inside a server leaves the field None, so
// its value is ignored.
constexpr FieldName kServerFields[] = {
    {"addr", Field::Addr},       {"gameport", Field::GamePort}, {"steamid", Field::SteamId},        {"name", Field::Name},
    {"map", Field::Map},         {"version", Field::Version},   {"players", Field::Players},        {"max_players", Field::MaxPlayers},
    {"bots", Field::Bots},       {"region", Field::Region},     {"secure", Field::Secure},          {"dedicated", Field::Dedicated},
    {"os", Field::Os},
};

// "1.2.3.4:27015" with a port from 1 to 65535.
std::optional<status::Endpoint> ReadAddr(std::string_view text)
{
    const HostAndPort parts = SplitAtPort(text);
    if (!parts.port)
        return std::nullopt;
    const std::optional<uint32_t> address = ParseDottedQuad(parts.host);
    const std::optional<int64_t> port = ParseWholeNumber(*parts.port, 1, 65535);
    if (!address || !port)
        return std::nullopt;
    return status::Endpoint{*address, static_cast<uint16_t>(*port)};
}

// Counts as the API gives them, kept within what a server can have.
int32_t Count(int64_t value)
{
    // For example, -3 becomes 0 and 70000 becomes 65535.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 65535));
}

class Handler final : public nlohmann::json_sax<json> {
public:
    Handler(ServerListAnswer& answer, const ServerListOptions& options) : answer_(answer), options_(options) {}

    bool null() override
    {
        NotAList();
        field_ = Field::None;
        return true;
    }
    bool boolean(bool value) override
    {
        NotAList();
        if (InServer()) {
            if (field_ == Field::Secure)
                Current().secure = value;
            else if (field_ == Field::Dedicated)
                Current().dedicated = value;
        }
        field_ = Field::None;
        return true;
    }
    bool number_integer(number_integer_t value) override
    {
        NotAList();
        Number(value);
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        NotAList();
        // Values above INT64_MAX are capped first so they stay large once signed; Count or the
        // range checks then bring them down.
        Number(static_cast<int64_t>(std::min<number_unsigned_t>(value, INT64_MAX)));
        return true;
    }
    bool number_float(number_float_t, const string_t&) override
    {
        NotAList();
        field_ = Field::None;
        return true;
    }
    bool string(string_t& value) override
    {
        NotAList();
        if (InServer()) {
            FoundServer& s = Current();
            switch (field_) {
            case Field::Addr:
                // Held apart from current_ so that end_object can tell an entry with a readable
                // addr from one without; a second "addr" in the same entry replaces the first.
                addr_ = ReadAddr(value);
                break;
            case Field::SteamId: {
                uint64_t id = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
                // Only a string made wholly of decimal digits that fits in 64 bits is taken:
                // "123abc" stops early and an oversized value is out of range, and both leave
                // steamId as it was.
                if (error == std::errc() && end == value.data() + value.size())
                    s.steamId = id;
                break;
            }
            case Field::Name:
                s.name = std::move(value);
                status::BlankControlCharacters(s.name);
                break;
            case Field::Map:
                s.map = std::move(value);
                status::BlankControlCharacters(s.map);
                break;
            case Field::Version:
                s.version = std::move(value);
                status::BlankControlCharacters(s.version);
                break;
            case Field::Os:
                if (value.size() == 1 && value[0] >= 'a' && value[0] <= 'z')
                    s.os = value[0];
                break;
            default:
                break;
            }
        }
        field_ = Field::None;
        return true;
    }
    bool binary(binary_t&) override
    {
        NotAList();
        field_ = Field::None;
        return true;
    }
    bool start_object(std::size_t) override
    {
        // Only three placements get a real role: the first object, an object as the value of
        // "response" in it, and an object directly in the servers array. Each new server starts
        // from a fresh FoundServer marked detailed, with no addr. An object given as the value of
        // "servers" is flagged through NotAList.
        Role role = Role::Other;
        if (roles_.empty())
            role = Role::Root;
        else if (roles_.back() == Role::Root && field_ == Field::Response) {
            role = Role::Response;
            sawResponse_ = true;
        } else if (roles_.back() == Role::Servers) {
            role = Role::Server;
            current_ = FoundServer();
            current_.detailed = true;
            addr_.reset();
        } else
            NotAList();
        roles_.push_back(role);
        field_ = Field::None;
        return true;
    }
    bool end_object() override
    {
        // Each entry is counted in entries, then in exactly one place, tested in this order: no
        // addr, wrong region, over keep, already seen, else kept. With keep 2 and entries A, B, A,
        // the third goes to pastLimit, not duplicates.
        if (roles_.back() == Role::Server) {
            ++answer_.entries;
            if (!addr_)
                ++answer_.unreadable;
            else if (options_.region != 0xFF && current_.region != options_.region)
                ++answer_.otherRegion;
            else if (options_.keep > 0 && answer_.servers.size() >= options_.keep)
                ++answer_.pastLimit; // a copy of one kept among them: past the limit too, as the set stays small
            else if (!seen_.insert(uint64_t{addr_->address} << 16 | addr_->port).second)
                ++answer_.duplicates;
            else {
                // The seen key packs the address above the 16-bit port, so one address on two
                // ports counts as two servers.
                current_.endpoint = *addr_;
                answer_.servers.push_back(std::move(current_));
            }
        }
        roles_.pop_back();
        field_ = Field::None;
        return true;
    }
    bool start_array(std::size_t) override
    {
        // An array at the top is rejected here; a scalar at the top passes the parse and is caught
        // afterwards in ReadServerList.
        if (roles_.empty())
            throw QuornelError(Tr("find", "the server list's answer is not a JSON object"));
        const bool list = roles_.back() == Role::Response && field_ == Field::Servers;
        answer_.listed = answer_.listed || list;
        roles_.push_back(list ? Role::Servers : Role::Other);
        field_ = Field::None;
        return true;
    }
    bool end_array() override
    {
        roles_.pop_back();
        field_ = Field::None;
        return true;
    }
    bool key(string_t& name) override
    {
        field_ = Field::None;
        // Keys arrive only inside an open object, so roles_ is not empty here. A key counts only
        // at its own level, so "servers" at the top means nothing.
        switch (roles_.back()) {
        case Role::Root:
            if (name == "response")
                field_ = Field::Response;
            break;
        case Role::Response:
            if (name == "servers")
                field_ = Field::Servers;
            break;
        case Role::Server:
            for (const FieldName& f : kServerFields) {
                if (name == f.name) {
                    field_ = f.field;
                    break;
                }
            }
            break;
        default:
            break;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        // The byte shown is the parser's position less one, never below zero.
        throw QuornelError(Fill(Tr("find", "the server list's answer is not JSON (at byte %1)"), {std::to_string(position > 0 ? position - 1 : 0)}));
    }

    bool SawResponse() const { return sawResponse_; }
    bool ServersNotAList() const { return serversNotAList_; }

private:
    bool InServer() const { return !roles_.empty() && roles_.back() == Role::Server; }
    FoundServer& Current() { return current_; }
    // A value other than an array under "servers".
    void NotAList()
    {
        if (field_ == Field::Servers)
            serversNotAList_ = true;
    }
    // Here out-of-range values are dropped rather than clamped: a gamePort of 0 or a region of 300
    // keeps its default, while counts go through Count.
    void Number(int64_t value)
    {
        if (InServer()) {
            FoundServer& s = Current();
            switch (field_) {
            case Field::GamePort:
                if (value > 0 && value <= 65535)
                    s.gamePort = static_cast<uint16_t>(value);
                break;
            case Field::Players:
                s.players = Count(value);
                break;
            case Field::MaxPlayers:
                s.maxPlayers = Count(value);
                break;
            case Field::Bots:
                s.bots = Count(value);
                break;
            case Field::Region:
                if (value >= 0 && value <= 255)
                    s.region = static_cast<uint8_t>(value);
                break;
            default:
                break;
            }
        }
        field_ = Field::None;
    }

    ServerListAnswer& answer_;
    const ServerListOptions& options_;
    FoundServer current_; // the entry being read
    std::unordered_set<uint64_t> seen_; // the servers kept
    bool sawResponse_ = false;
    bool serversNotAList_ = false;
    std::vector<Role> roles_;
    Field field_ = Field::None;
    std::optional<status::Endpoint> addr_;
};

} // namespace

ServerListAnswer ReadServerList(std::string_view json, const ServerListOptions& options)
{
    ServerListAnswer answer;
    // A server takes a few hundred bytes of the answer: room for them all at
    // once, so that the list is not copied while it grows.
    size_t room = std::min<size_t>(json.size() / 256, 1u << 20);
    // For a 5,242,880-byte answer, room is 20,480; with keep 1000 it drops to 1000, since no more
    // are ever kept.
    if (options.keep > 0)
        room = std::min(room, options.keep);
    answer.servers.reserve(room);
    Handler handler(answer, options);
    const char* begin = json.data();
    // Strict: the answer is one value, and nothing follows it but blanks.
    json::sax_parse(begin, begin + json.size(), &handler, nlohmann::detail::input_format_t::json, true);
    // A top-level scalar such as 42 parses cleanly and sets no flag, so it is caught here by its
    // first non-blank character. This runs before the response test, so such text gets the
    // not-an-object message.
    if (!json.empty() && answer.servers.empty() && json.find_first_not_of(" \t\r\n") != std::string_view::npos &&
        json[json.find_first_not_of(" \t\r\n")] != '{')
        throw QuornelError(Tr("find", "the server list's answer is not a JSON object"));
    // Covers both a missing "response" and one that is not an object, since only an object in that
    // place sets the flag.
    if (!handler.SawResponse())
        throw QuornelError(Tr("find", "the server list's answer holds no \"response\" object"));
    if (handler.ServersNotAList())
        throw QuornelError(Tr("find", "the server list's answer holds \"servers\" that is not a list"));
    return answer;
}

} // namespace quornel::find
