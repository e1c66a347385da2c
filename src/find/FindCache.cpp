#include "find/FindCache.h"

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

void WriteLastFound(const std::string& path, const std::vector<FoundServer>& servers)
{
    std::string text = "{\"response\":{\"servers\":[\n";
    for (size_t i = 0; i < servers.size(); ++i) {
        const FoundServer& s = servers[i];
        nlohmann::ordered_json row;
        row["addr"] = s.Address();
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

std::optional<std::vector<FoundServer>> ReadLastFound(const std::string& path)
{
    std::string text;
    if (ReadWholeFile(path, text) != 0)
        return std::nullopt;
    try {
        ServerListAnswer answer = ReadServerList(text);
        // What the Web API gave came with its details, what a master gave without.
        for (FoundServer& s : answer.servers)
            s.detailed = s.steamId != 0 || !s.name.empty() || s.maxPlayers != 0;
        return std::move(answer.servers);
    } catch (const QuornelError&) {
        return std::nullopt;
    }
}

} // namespace quornel::find
