/*
 * Pulls servers out of a parsed favourites file and merges them into a list. ExtractGameFavorites
 * goes through every "favorites" block, then, if asked, every "history" block, using CollectBlocks
 * and TakeServers. It keeps one game's entries and counts the other games' entries by appid.
 * ImportFavorites merges those servers inside one change scope and renumbers. ImportFavoritesFile
 * reads and parses a file first, and ImportHint words the result.
 */
#include "favorites/FavoritesImport.h"

#include "common/Text.h"
#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/FileOpenError.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"


namespace quornel {

namespace {

void TakeServers(const KeyValues& document, const KeyValuesNode& block, const std::string& appid, GameServers& found)
{
    for (const KeyValuesNode& entry : document.Children(block)) {
        // Only closed blocks count as servers. Plain values and entries cut off by a parse fault
        // are passed over.
        if (!entry.isBlock || !entry.closed)
            continue;
        const std::string_view address = Trimmed(document.FindValue(entry, "address").value_or(""));
        if (address.empty())
            continue;
        // An empty appid takes every entry and counts no other games.
        if (!appid.empty()) {
            const std::string entryAppId = NormalAppId(document.FindValue(entry, "appid"));
            if (!IsGamesEntry(entryAppId, appid)) {
                // Counted under the normalised appid, so spellings that NormalAppId makes equal
                // share one count.
                ++found.otherGames[entryAppId];
                continue;
            }
        }
        // The fields are string_views, so they are read while document lives, as ImportFavorites
        // does.
        found.servers.push_back({address, Trimmed(document.FindValue(entry, "name").value_or(""))});
    }
}

void CollectBlocks(const KeyValues& document, std::string_view key, const std::string& appid, GameServers& found)
{
    ForEachBlockNamed(document, key, [&](const KeyValuesNode& block) {
        TakeServers(document, block, appid, found);
        return true;
    });
}

std::vector<char> ReadFileOrThrow(const std::string& path)
{
    std::vector<char> data;
    if (const int error = ReadWholeFile(path, data))
        throw FileOpenError(error, path);
    return data;
}

} // namespace

GameServers ExtractGameFavorites(const KeyValues& document, bool withHistory, const std::string& appid)
{
    GameServers found;
    // Favourites come before history in found.servers and are merged in that order.
    CollectBlocks(document, "favorites", appid, found);
    if (withHistory)
        CollectBlocks(document, "history", appid, found);
    return found;
}

std::vector<ImportedServer> ExtractFavorites(const KeyValues& document, bool withHistory)
{
    return ExtractGameFavorites(document, withHistory, {}).servers;
}

FavoritesImportResult ImportFavorites(ServerList& list, const SortState& sort, const KeyValues& document, bool withHistory,
                                      const std::string& appid)
{
    FavoritesImportResult result;
    // A fault does not stop the import. Whatever the parse kept is still merged, and the hint
    // reports where parsing stopped.
    result.fault = document.Fault();
    GameServers found = ExtractGameFavorites(document, withHistory, appid);
    result.otherGames = std::move(found.otherGames);
    const std::vector<ImportedServer>& servers = found.servers;
    // The scope lives until the return, so the merging and RenumberLines form one change.
    ServerList::ChangeScope scope(list);
    for (const ImportedServer& server : servers) {
        // true means a new row was added; false means the server was merged into a row with the
        // same address.
        if (list.MergeOrAppend(server.address, server.name))
            ++result.added;
        else
            ++result.alreadyInList;
    }
    RenumberLines(list, sort);
    return result;
}

FavoritesImportResult ImportFavoritesFile(const std::string& path, EditSession& session, bool withHistory, const std::string& appid)
{
    // A failed read raises FileOpenError before the session's list is touched.
    const KeyValues document = KeyValues::Parse(ReadFileOrThrow(path));
    return ImportFavorites(session.List(), session.Sort(), document, withHistory, appid);
}

std::string ImportHint(const FavoritesImportResult& result, std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    std::string text = Fill(TrCount("favorites", "imported %n server from %1, %2 already in the list",
                                    "imported %n servers from %1, %2 already in the list", result.added),
                            {name, std::to_string(result.alreadyInList)});
    // This clause is added only when some entry was left out; DescribeAppIdCounts names those
    // entries by appid.
    if (const size_t others = TotalOf(result.otherGames)) {
        text += Fill(TrCount("favorites", "; left %n favourite of other games (appid %1)", "; left %n favourites of other games (appid %1)", others),
                     {DescribeAppIdCounts(result.otherGames)});
    }
    if (result.fault)
        text += Fill(Tr("favorites", "; stopped at %1"), {result.fault->Describe()});
    return text;
}

} // namespace quornel
