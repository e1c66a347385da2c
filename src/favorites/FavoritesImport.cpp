#include "favorites/FavoritesImport.h"

#include "common/Text.h"
#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/FileOpenError.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"


namespace quornel {

namespace {

void TakeServers(const KeyValues& document, const KeyValuesNode& block, std::vector<ImportedServer>& servers)
{
    for (const KeyValuesNode& entry : document.Children(block)) {
        if (!entry.isBlock || !entry.closed)
            continue;
        const std::string_view address = Trimmed(document.FindValue(entry, "address").value_or(""));
        if (address.empty())
            continue;
        servers.push_back({address, Trimmed(document.FindValue(entry, "name").value_or(""))});
    }
}

void CollectBlocks(const KeyValues& document, std::string_view key, std::vector<ImportedServer>& servers)
{
    ForEachBlockNamed(document, key, [&](const KeyValuesNode& block) {
        TakeServers(document, block, servers);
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

std::vector<ImportedServer> ExtractFavorites(const KeyValues& document, bool withHistory)
{
    std::vector<ImportedServer> servers;
    CollectBlocks(document, "favorites", servers);
    if (withHistory)
        CollectBlocks(document, "history", servers);
    return servers;
}

FavoritesImportResult ImportFavorites(ServerList& list, const SortState& sort, const KeyValues& document, bool withHistory)
{
    FavoritesImportResult result;
    result.fault = document.Fault();
    const std::vector<ImportedServer> servers = ExtractFavorites(document, withHistory);
    ServerList::ChangeScope scope(list);
    for (const ImportedServer& server : servers) {
        if (list.MergeOrAppend(server.address, server.name))
            ++result.added;
        else
            ++result.alreadyInList;
    }
    RenumberLines(list, sort);
    return result;
}

FavoritesImportResult ImportFavoritesFile(const std::string& path, EditSession& session, bool withHistory)
{
    const KeyValues document = KeyValues::Parse(ReadFileOrThrow(path));
    return ImportFavorites(session.List(), session.Sort(), document, withHistory);
}

std::string ImportHint(const FavoritesImportResult& result, std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    std::string text = Fill(TrCount("favorites", "imported %n server from %1, %2 already in the list",
                                    "imported %n servers from %1, %2 already in the list", result.added),
                            {name, std::to_string(result.alreadyInList)});
    if (result.fault)
        text += Fill(Tr("favorites", "; stopped at %1"), {result.fault->Describe()});
    return text;
}

} // namespace quornel
