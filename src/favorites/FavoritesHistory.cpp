/*
 * Reads the servers in the "history" blocks of a parsed favourites file, newest first, and merges
 * chosen ones into an edit session's list. TimeOf turns a LastPlayed value into a time.
 * PlayedServers collects and orders the entries, ReadPlayedServers reads the file first, and
 * AddPlayedServers does the merge.
 */
#include "favorites/FavoritesHistory.h"

#include "common/Text.h"
#include "favorites/FileOpenError.h"
#include "favorites/SteamGames.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <charconv>

namespace quornel {

namespace {

std::optional<SystemTime> TimeOf(std::optional<std::string_view> value)
{
    // A missing value reads as empty text, which from_chars rejects.
    const std::string_view text = Trimmed(value.value_or(""));
    long long seconds = 0;
    // The whole trimmed text must be the number, so "12abc" fails. "0" (never) or a negative value
    // gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Up to the year 9999: a time the calendar functions take.
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0 || seconds > 253402300799LL)
        return std::nullopt;
    return SystemTime(std::chrono::seconds(seconds));
}

} // namespace

std::vector<PlayedServer> PlayedServers(const KeyValues& document, const std::string& appid)
{
    std::vector<PlayedServer> played;
    ForEachBlockNamed(document, "history", [&](const KeyValuesNode& block) {
        for (const KeyValuesNode& entry : document.Children(block)) {
            // Plain values, and blocks left open by a cut-off file, are not servers.
            if (!entry.isBlock || !entry.closed)
                continue;
            const std::string_view address = Trimmed(document.FindValue(entry, "address").value_or(""));
            if (address.empty() || (!appid.empty() && !IsGamesEntry(NormalAppId(document.FindValue(entry, "appid")), appid)))
                continue;
            played.push_back({std::string(address), std::string(Trimmed(document.FindValue(entry, "name").value_or(""))),
                              TimeOf(document.FindValue(entry, "LastPlayed"))});
        }
        // Returning true moves on to the next "history" block.
        return true;
    });
    // Timed entries come first, latest first. Untimed entries compare equal, so the stable sort
    // keeps them in file order: times 5, none, 9 give 9, 5, none.
    std::stable_sort(played.begin(), played.end(), [](const PlayedServer& a, const PlayedServer& b) {
        if (a.lastPlayed.has_value() != b.lastPlayed.has_value())
            return a.lastPlayed.has_value();
        return a.lastPlayed && *a.lastPlayed > *b.lastPlayed;
    });
    return played;
}

std::vector<PlayedServer> ReadPlayedServers(const std::string& path, const std::string& appid)
{
    std::vector<char> data;
    if (const int error = ReadWholeFile(path, data))
        throw FileOpenError(error, path);
    return PlayedServers(KeyValues::Parse(std::move(data)), appid);
}

size_t AddPlayedServers(EditSession& session, const std::vector<PlayedServer>& servers)
{
    size_t added = 0;
    {
        // The scope ends before RenumberLines, so the whole batch is one change and numbering runs
        // once after it. MergeOrAppend counts as added only when it returns true.
        const ServerList::ChangeScope scope(session.List());
        for (const PlayedServer& server : servers)
            added += session.List().MergeOrAppend(server.address, server.name) ? 1 : 0;
    }
    session.RenumberLines();
    return added;
}

} // namespace quornel
