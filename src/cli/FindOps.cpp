/*
 * Implements find, which collects game servers from the Steam Web API or from master servers,
 * merges them into the session's list and prints them. CheckFind validates every option before the
 * run starts, so Find can dereference the parsed counts and the region without testing them. Find
 * builds a FindRequest from the key (environment, else keyring), the filter, limits, blacklist and
 * cache file. It runs a Finder with the system HTTP fetcher and the session's host lookup, and
 * reports errors, notes and left-out counts on standard error. Found servers join the list and are
 * printed as TAB lines or JSON, unless a later query --json will print them.
 */
#include "cli/Cli.h"
#include "cli/ServerJson.h"

#include "common/Errors.h"
#include "find/FindCache.h"
#include "find/Finder.h"
#include "find/KeyStore.h"
#include "find/FoundToList.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "settings/SettingsLocation.h"
#include "platform/Paths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

namespace quornel::cli {

namespace {

// The environment variable that holds the user's Steam Web API key: never an
// argument, which every user of the machine can read.
constexpr const char* kKeyVariable = "QUORNEL_STEAM_KEY";
// Upper bounds: 100,000 for --limit and --max-per-ip, and one day in seconds for --deadline.
constexpr size_t kMostLimit = 100'000;
constexpr size_t kMostDeadline = 24 * 60 * 60;

// Returns fallback unchecked when the option is absent, so an absent --max-per-ip yields 0 even
// though 0 is below its least. A present value must lie within [least, most], else nullopt:
// --limit=250 gives 250, while --limit=0 or --limit=12a gives nullopt.
std::optional<size_t> Count(const Invocation& inv, const char* name, size_t fallback, size_t least, size_t most)
{
    if (!inv.Has(name))
        return fallback;
    const std::string text = inv.Option(name, "");
    // At most 9 digits, so the largest text accepted, 999999999, fits stoul's unsigned long
    // without overflow; a sign, a space or an empty value fails here.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const size_t value = std::stoul(text);
    return value < least || value > most ? std::nullopt : std::optional<size_t>(value);
}

// Copies the filter options as given: flags become booleans and absent text options become empty
// strings. CheckFind and Find both build the filter this way, so what was validated is what runs.
find::FindFilter FilterOf(const Invocation& inv)
{
    find::FindFilter filter;
    filter.map = inv.Option("map", "");
    filter.nameMatch = inv.Option("name", "");
    filter.notEmpty = inv.Has("not-empty");
    filter.notFull = inv.Has("not-full");
    filter.noPassword = inv.Has("no-password");
    filter.secure = inv.Has("secure");
    filter.raw = inv.Option("filter", "");
    return filter;
}

// --master is repeatable, so its values arrive joined by newlines and are split back here. The
// loop runs while begin <= size, so "a:1\nb:2" gives a:1 and b:2, while an empty value gives one
// empty entry that CheckFind rejects.
std::vector<std::string> Masters(const Invocation& inv)
{
    std::vector<std::string> masters;
    if (!inv.Has("master"))
        return masters;
    const std::string all = inv.Option("master", "");
    for (size_t begin = 0; begin <= all.size();) {
        const size_t end = std::min(all.find('\n', begin), all.size());
        masters.push_back(all.substr(begin, end - begin));
        begin = end + 1;
    }
    return masters;
}

std::string CheckFind(const Invocation& inv)
{
    // The two are alternative sources; with any master given, Find reads no key at all.
    if (inv.Has("api") && inv.Has("master"))
        return "find: --api and --master are two sources: give one";
    for (const std::string& master : Masters(inv)) {
        if (master.empty())
            return "find: --master needs HOST:PORT";
    }
    if (inv.Has("region") && !find::RegionNamed(inv.Option("region", "")))
        return "find: --region is one of " + std::string(find::RegionNames());
    // These fallbacks only let an absent option pass; the defaults actually used are set in Find.
    if (!Count(inv, "limit", 1, 1, kMostLimit))
        return "find: --limit needs a whole number from 1 to " + std::to_string(kMostLimit);
    if (!Count(inv, "max-per-ip", 0, 1, kMostLimit))
        return "find: --max-per-ip needs a whole number of at least 1";
    if (!Count(inv, "deadline", 0, 1, kMostDeadline))
        return "find: --deadline needs a whole number of seconds from 1 to " + std::to_string(kMostDeadline);
    if (inv.Has("blacklist") && inv.Has("no-blacklist"))
        return "find: --blacklist and --no-blacklist: give one";
    // FilterText is called here only for its QuornelError; one thrown becomes the usage message,
    // so a bad filter stops the run before anything executes.
    try {
        find::FilterText(FilterOf(inv));
    } catch (const QuornelError& e) {
        return "find: " + std::string(e.what());
    }
    // The code page check comes last, so its message is returned only when every other option
    // passed.
    return CheckCodePageOption(inv);
}

// The blacklist given; its lines that are no entry are reported and left out.
find::Blacklist ReadBlacklist(Session& s, const std::string& path)
{
    std::error_code ec;
    // The error_code overload keeps exists from throwing; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(PathOf(path), ec))
        throw QuornelError("find: the blacklist " + path + " does not exist");
    std::vector<find::BlacklistProblem> problems;
    // Lines that are no entry are collected as problems instead of failing the read; each is
    // reported and the rest of the blacklist is used.
    find::Blacklist blacklist = find::ReadBlacklistFile(path, problems);
    for (const find::BlacklistProblem& problem : problems)
        s.err << "quornel-cli: find: the blacklist " << find::BlacklistProblemText(path, problem) << " (left out)\n";
    return blacklist;
}

// Where a failed find points for the list found before, when there is one.
std::string CacheHint(const std::string& cacheFile)
{
    std::error_code ec;
    // Empty when no cache file is set or it does not exist, so the hint only names a file that is
    // there.
    if (cacheFile.empty() || !std::filesystem::exists(PathOf(cacheFile), ec))
        return {};
    return " (the last list found is kept in " + cacheFile + ")";
}

void PrintLeftOut(Session& s, const find::FindResult& result, size_t cap)
{
    const find::LeftOut& left = result.leftOut;
    // Writes nothing when no server was dropped or unreadable.
    if (left.Total() == 0 && result.unreadable == 0)
        return;
    std::string parts;
    // Adds "N what" only for non-zero counts, separated by commas: 2 link-local and 1 blacklisted
    // give "left out 3 servers: 2 link-local, 1 on the blacklist".
    const auto add = [&](size_t n, const std::string& what) {
        if (n == 0)
            return;
        parts += parts.empty() ? "" : ", ";
        parts += std::to_string(n) + " " + what;
    };
    add(left.linkLocal, "link-local");
    add(left.unusable, "never asked (0.0.0.0, multicast, broadcast or port 0)");
    add(left.blacklisted, "on the blacklist");
    // cap is the --max-per-ip value, 0 when that option is absent.
    add(left.overCap, "past " + std::to_string(cap) + " per IP address");
    add(left.byFilter, "left out by the filter");
    add(result.unreadable, "without an address");
    const size_t total = left.Total() + result.unreadable;
    s.err << "quornel-cli: find: left out " << total << (total == 1 ? " server: " : " servers: ") << parts << "\n";
}

void PrintServers(Session& s, const std::vector<find::FoundServer>& servers, bool json)
{
    if (json) {
        // ordered_json keeps keys in insertion order, so address comes first in every object.
        auto rows = nlohmann::ordered_json::array();
        for (const find::FoundServer& server : servers) {
            nlohmann::ordered_json row;
            row["address"] = server.Address();
            // Only servers marked detailed carry the facts; the others are written with their
            // address alone.
            if (server.detailed) {
                PutServerFacts(row, {server.name, server.map, server.players, server.maxPlayers, server.bots, server.secure, server.gamePort,
                                     server.steamId});
                row["dedicated"] = server.dedicated;
                // os holds one character; a zero character gives an empty string.
                row["os"] = server.os ? std::string(1, server.os) : std::string();
                row["version"] = server.version;
            }
            rows.push_back(std::move(row));
        }
        // Indented by two spaces; the replace handler puts U+FFFD in place of invalid UTF-8 in
        // names instead of throwing.
        s.out << rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return;
    }
    std::string text;
    for (const find::FoundServer& server : servers) {
        // Every line has five TAB-separated columns; a server without details gets ?/? and ? with
        // an empty map and name, so the columns still line up.
        text += server.Address();
        if (server.detailed)
            text += "\t" + std::to_string(server.players) + "/" + std::to_string(server.maxPlayers) + "\t" + std::to_string(server.bots) + "\t" +
                    server.map + "\t" + server.name + "\n";
        else
            text += "\t?/?\t?\t\t\n";
        // Writes out and clears the buffer once it reaches 1 << 16 = 65536 bytes, so a long list
        // is never held as one string.
        if (text.size() >= (1u << 16)) {
            s.out << text;
            text.clear();
        }
    }
    s.out << text;
}

void Find(Session& s, const Invocation& inv)
{
    find::FindRequest request;
    request.masters = Masters(inv);
    if (request.masters.empty()) {
        // An unset or empty variable falls back to the keyring; from records where the key came
        // from, for the malformed-key message.
        const char* fromEnvironment = std::getenv(kKeyVariable);
        std::optional<std::string> key = fromEnvironment ? std::optional<std::string>(fromEnvironment) : std::nullopt;
        std::string from = kKeyVariable;
        std::string keyring;
        if (!key || key->empty()) {
            // The key the window keeps in the system's keyring.
            from = "the keyring";
            try {
                // If the keyring cannot be reached, its reason is appended to the missing-key
                // error instead of failing here.
                key = find::SystemKeyStore()->Read();
            } catch (const find::KeyringUnavailable& e) {
                keyring = std::string("; ") + e.what();
            }
        }
        if (!key || key->empty())
            throw QuornelError(std::string("find needs your own Steam Web API key in the environment variable ") + kKeyVariable +
                               " or the keyring (or --master=HOST:PORT to ask a master server)" + keyring);
        // A key that is present but malformed is rejected before any request, naming the place it
        // was read from.
        if (!find::LooksLikeWebApiKey(*key))
            throw QuornelError("find: the key in " + from + " is not a Steam Web API key (32 letters and digits)");
        request.key = *key;
        // --api replaces the base URL; it matters only on this key path.
        request.apiBase = inv.Option("api", find::kSteamWebApi);
    }
    request.filter = FilterOf(inv);
    // The dereferences rely on CheckFind: every value present was already validated, and an absent
    // region falls back to "all".
    request.region = *find::RegionNamed(inv.Option("region", "all"));
    // request.limit's own default serves as the fallback when --limit is absent.
    request.limit = *Count(inv, "limit", request.limit, 1, kMostLimit);
    request.maxPerAddress = *Count(inv, "max-per-ip", 0, 1, kMostLimit);
    request.codePage = CodePageOption(inv);
    // 300 seconds when --deadline is absent.
    request.deadline = std::chrono::seconds(*Count(inv, "deadline", 300, 1, kMostDeadline));
    // The window's blacklist unless another is given (or none is wanted).
    if (inv.Has("blacklist")) {
        // A given blacklist must exist, else find fails. The default file beside the settings is
        // used only when it is there and is skipped silently otherwise.
        request.blacklist = ReadBlacklist(s, inv.Option("blacklist", ""));
        s.err << "quornel-cli: find: the blacklist used: " << inv.Option("blacklist", "") << "\n";
    } else if (!inv.Has("no-blacklist")) {
        std::error_code ec;
        // An empty settings path means there is no default blacklist to look for.
        if (const std::string settings = ProgramSettingsFile(); !settings.empty()) {
            const std::string beside = find::BlacklistFileBeside(settings);
            if (std::filesystem::exists(PathOf(beside), ec)) {
                request.blacklist = ReadBlacklist(s, beside);
                s.err << "quornel-cli: find: the blacklist used: " << beside << "\n";
            }
        }
    }
    // With no user cache folder cacheFile stays empty, so CacheHint never names a file.
    if (const std::string folder = UserCacheFolder(); !folder.empty())
        request.cacheFile = find::LastFoundFile(folder);
    // A master's list can take minutes: on a terminal, a line that says how far it got.
    bool progressShown = false;
    if (s.errIsTerminal) {
        // \r returns to the start of the line and \x1b[K erases the rest of it, so each call
        // overwrites the previous progress line.
        request.masterProgress = [&s, &progressShown](status::Endpoint master, size_t servers, size_t pages) {
            s.err << "\rquornel-cli: find: master " << master.ToString() << ": " << servers << (servers == 1 ? " server" : " servers")
                  << ", page " << pages << "\x1b[K" << std::flush;
            progressShown = true;
        };
    }

    const std::unique_ptr<find::HttpFetcher> http = find::SystemHttpFetcher();
    find::Finder finder(request, *http, s.lookup);
    find::FindResult result;
    // Clears the progress line at most once, before anything else is written to err, on every way
    // out of Run.
    const auto endProgress = [&] {
        if (progressShown)
            s.err << "\r\x1b[K" << std::flush;
        progressShown = false;
    };
    try {
        result = finder.Run();
    } catch (const AbortError&) {
        endProgress();
        throw;
    } catch (const QuornelError& e) {
        endProgress();
        std::string message = std::string("find: ") + e.what();
        // "HTTP 403" in the message adds a pointer to the key; the cache hint is appended in every
        // case.
        if (message.find("HTTP 403") != std::string::npos)
            message += std::string(": check the key in ") + kKeyVariable;
        throw QuornelError(message + CacheHint(request.cacheFile));
    }
    endProgress();
    // The masters that failed are reported; the others' lists count.
    for (const std::string& error : result.errors)
        s.err << "quornel-cli: find: " << error << "\n";
    // Notes go to standard error after the errors, each with the same prefix.
    for (const std::string& note : result.notes)
        s.err << "quornel-cli: find: " << note << "\n";
    // A failure to store the cache is reported but does not fail the find.
    if (!result.cacheError.empty())
        s.err << "quornel-cli: find: the list found is not kept for later: " << result.cacheError << "\n";
    // Left-out counts are reported even when no server was found.
    PrintLeftOut(s, result, request.maxPerAddress);
    // Merged before any printing, so the servers stay in the list even when the printing is left
    // to a later query.
    find::AddFoundServers(s.editing, result.servers);
    // A query --json later in the run prints these servers (with the rest of
    // the list) as its array: one JSON document on standard output.
    if (inv.Has("json") && s.run) {
        for (size_t later = s.step + 1; later < s.run->size(); ++later) {
            if ((*s.run)[later].name == "query" && (*s.run)[later].Has("json"))
                return;
        }
    }
    PrintServers(s, result.servers, inv.Has("json"));
}

} // namespace

void RegisterFindOperations(OperationTable& table)
{
    // Find and CheckFind are plain functions; the options without takesValue are flags.
    table.Add({.name = "find",
               .usage = "find [--api=URL] [--master=HOST:PORT]... [--region=NAME] [--map=NAME] [--name=PATTERN] [--not-empty] "
                        "[--not-full] [--no-password] [--secure] [--filter=RAW] [--limit=N] [--max-per-ip=N] "
                        "[--deadline=S] [--blacklist=FILE] [--no-blacklist] [--codepage=NAME] [--json]",
               .summary = "finds servers of the game through the Steam Web API (your key in "
                          "QUORNEL_STEAM_KEY, else the keyring) or the master servers given, merges them "
                          "into the list (rows already there not repeated) and prints one line a server: "
                          "ADDRESS, PLAYERS/MAX, BOTS, MAP, NAME (TABs); --json: one JSON array. "
                          "Link-local addresses, the blacklist's servers (the window's blacklist.txt beside "
                          "its settings unless --blacklist or --no-blacklist) and those past N per IP address "
                          "are left out, counted on standard error. --limit: at most N servers (10000); "
                          "--deadline: the find ends after S seconds (300). "
                          "--codepage: as for query, for the names that are not UTF-8",
               .options = {{.name = "api", .takesValue = true},
                           {.name = "master", .takesValue = true, .repeatable = true},
                           {.name = "region", .takesValue = true},
                           {.name = "map", .takesValue = true},
                           {.name = "name", .takesValue = true},
                           {.name = "not-empty"},
                           {.name = "not-full"},
                           {.name = "no-password"},
                           {.name = "secure"},
                           {.name = "filter", .takesValue = true},
                           {.name = "limit", .takesValue = true},
                           {.name = "max-per-ip", .takesValue = true},
                           {.name = "deadline", .takesValue = true},
                           {.name = "blacklist", .takesValue = true},
                           {.name = "no-blacklist"},
                           CodePageOptionSpec(),
                           {.name = "json"}},
               .run = Find,
               .check = CheckFind});
}

} // namespace quornel::cli
