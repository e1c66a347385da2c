/*
 * Keeps the last list found in a file and reads it back. WriteLastFound lays the list out as the
 * Web API's answer, prefixed by a one-line "found" object giving source, filter, region and time.
 * Because of that layout, ReadServerList reads the whole file, and ReadLastFound can parse the
 * first line apart. WhereText turns a FoundWhere into a line for the user.
 */
#include "find/FindCache.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "find/ServerListReader.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace quornel::find {

std::string LastFoundFile(const std::string& cacheFolder)
{
    return JoinPath(cacheFolder, "found-servers.json");
}

void WriteLastFound(const std::string& path, const std::vector<FoundServer>& servers, const FoundWhere& where)
{
    nlohmann::ordered_json about;
    about["source"] = where.source;
    about["filter"] = where.filter;
    about["region"] = where.region;
    about["time"] = where.time;
    // The text is built by hand rather than as one JSON value, so that the about object sits alone
    // on the first line and each server on a line of its own; the replace handler substitutes
    // invalid UTF-8 instead of throwing.
    std::string text = "{\"found\":" + about.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + ",\n";
    text += "\"response\":{\"servers\":[\n";
    for (size_t i = 0; i < servers.size(); ++i) {
        const FoundServer& s = servers[i];
        nlohmann::ordered_json row;
        row["addr"] = s.Address();
        // Only servers with details get more than addr; ReadLastFound infers detailed back from
        // steamid, name or max_players.
        if (s.detailed) {
            row["gameport"] = s.gamePort;
            row["steamid"] = std::to_string(s.steamId);
            row["name"] = s.name;
            row["map"] = s.map;
            row["version"] = s.version;
            row["region"] = s.region;
            row["players"] = s.players;
            row["max_players"] = s.maxPlayers;
            row["bots"] = s.bots;
            row["secure"] = s.secure;
            row["dedicated"] = s.dedicated;
            if (s.os)
                row["os"] = std::string(1, s.os);
        }
        text += row.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        text += i + 1 < servers.size() ? ",\n" : "\n";
    }
    text += "]}}\n";
    std::error_code ec;
    std::filesystem::create_directories(PathOf(FolderOfFile(path)), ec); // a failure shows in the write
    AtomicWriteFile(path, text);
}

std::optional<LastFound> ReadLastFound(const std::string& path)
{
    std::string text;
    // A missing or unreadable file reads as no list, as does one that ReadServerList or the JSON
    // parser rejects below.
    if (ReadWholeFile(path, text) != 0)
        return std::nullopt;
    try {
        LastFound found;
        ServerListAnswer answer = ReadServerList(text);
        // What the Web API gave came with its details, what a master gave without.
        for (FoundServer& s : answer.servers)
            s.detailed = s.steamId != 0 || !s.name.empty() || s.maxPlayers != 0;
        found.servers = std::move(answer.servers);
        // Where it came from: the first line's object (a list kept by an
        // earlier version has none).
        constexpr std::string_view kHead = "{\"found\":";
        // The first line is "{"found":", the object, a comma and the newline; the substring stops
        // before the comma. For {"found":{"a":1}, and a newline, end is 17, and the 7 characters
        // from index 9 give {"a":1}.
        if (const size_t end = text.find('\n'); text.compare(0, kHead.size(), kHead) == 0 && end != std::string::npos && end > kHead.size()) {
            // Parsed without exceptions: a malformed header gives a discarded value, which is no
            // object, and where keeps its defaults.
            const auto about = nlohmann::json::parse(text.substr(kHead.size(), end - kHead.size() - 1), nullptr, false);
            if (about.is_object()) {
                found.where.source = about.value("source", "");
                found.where.filter = about.value("filter", "");
                found.where.region = about.value("region", "");
                found.where.time = about.value("time", int64_t{0});
            }
        }
        return found;
    } catch (const QuornelError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string WhereText(const FoundWhere& where)
{
    std::string text = where.source.empty() ? Tr("find", "an unknown source") : where.source;
    std::string_view filter = where.filter;
    constexpr std::string_view kGame = "\\appid\\10\\gamedir\\cstrike";
    // The game's part every find asks for is dropped: a filter
    // "\appid\10\gamedir\cstrike\map\de_dust2" shows as "filter \map\de_dust2", and the bare game
    // part as "no filter".
    if (filter.substr(0, kGame.size()) == kGame)
        filter.remove_prefix(kGame.size());
    text += "; ";
    text += filter.empty() ? Tr("find", "no filter") : Fill(Tr("find", "filter %1"), {filter});
    // An empty region and the region all are left unsaid.
    if (!where.region.empty() && where.region != "all")
        text += "; " + Fill(Tr("find", "region %1"), {where.region});
    return text;
}

} // namespace quornel::find
