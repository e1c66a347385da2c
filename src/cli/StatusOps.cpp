/*
 * Runs and registers the command line's status operations: query, prune, take-names, connect-url
 * and watch. A query reads its four number options through one table of pointers to QueryOptions
 * members, clamps them, and asks every row's address. The statuses go into the session's
 * lastQuery, which prune and take-names read and connect-url uses when it is set. Player lists and
 * rules go into a separate map keyed by address. Query prints either TAB-separated lines or a JSON
 * array; with JSON it first gathers every row into NameCrowds, so each server can be judged
 * against the others. Watch repeats a fresh query each round, and a WatchTracker kept across
 * rounds turns each round into the changes it prints.
 */
#include "cli/Cli.h"
#include "cli/ServerJson.h"

#include "common/Errors.h"
#include "common/WholeNumber.h"
#include "find/Suspect.h"
#include "platform/UserLanguage.h"
#include "status/ServerText.h"
#include "status/StatusList.h"
#include "status/StatusQuery.h"
#include "status/WatchChanges.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <thread>
#include <unordered_map>

namespace quornel::cli {

namespace {

using status::ServerState;
using status::ServerStatus;

// What the command line accepts is clamped to what is polite to servers and
// networks: no try shorter than this, no more servers in flight than this.
constexpr int kLeastTimeoutMs = 100;
constexpr int kMostParallel = 1024;

// One integer option of query: its name on the command line, the QueryOptions member it fills, and
// the least value it accepts. kNumberOptions lets CheckQuery and OptionsOf read all four options
// the same way.
struct NumberOption {
    const char* name;
    int status::QueryOptions::*field;
    int least; // below it: a usage error
};
// Only interval accepts 0; timeout, tries and parallel need at least 1.
constexpr NumberOption kNumberOptions[] = {
    {"timeout", &status::QueryOptions::timeoutMs, 1},
    {"tries", &status::QueryOptions::tries, 1},
    {"parallel", &status::QueryOptions::parallel, 1},
    {"interval", &status::QueryOptions::intervalMs, 0},
};
// The most any number option may be, a bound that keeps them in an int.
constexpr int kMostValue = 10'000'000;

// The option's value (the query's default when not given), or nullopt when
// it is not a whole number in range.
std::optional<int> NumberValue(const Invocation& inv, const NumberOption& option)
{
    // An absent option takes the member's value from a default-constructed QueryOptions, so the
    // defaults are kept in one place.
    if (!inv.Has(option.name))
        return status::QueryOptions{}.*option.field;
    // The upper bound of kMostValue keeps the cast to int exact. For example, --tries=0 is below
    // its least of 1 and gives nullopt, while --timeout=50 passes here and is only raised to 100
    // later, in OptionsOf.
    const std::optional<int64_t> value = ParseWholeNumber(inv.Option(option.name, ""), option.least, kMostValue);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::string CheckQuery(const Invocation& inv)
{
    // Stops at the first bad number, so one invocation gets one message. The code page is checked
    // only when all four numbers pass.
    for (const NumberOption& option : kNumberOptions) {
        if (!NumberValue(inv, option))
            return inv.name + ": --" + std::string(option.name) + " needs a whole number of at least " + std::to_string(option.least);
    }
    return CheckCodePageOption(inv);
}

status::QueryOptions OptionsOf(const Invocation& inv)
{
    status::QueryOptions options;
    // Dereferences without a test, so it relies on the invocation having passed CheckQuery;
    // otherwise the optional would be empty.
    for (const NumberOption& option : kNumberOptions)
        options.*option.field = *NumberValue(inv, option);
    // Clamps values that the check accepted rather than refusing them: --timeout=50 becomes 100,
    // and --parallel=5000 becomes 1024.
    options.timeoutMs = std::max(options.timeoutMs, kLeastTimeoutMs);
    options.parallel = std::min(options.parallel, kMostParallel);
    options.players = inv.Has("players");
    options.rules = inv.Has("rules");
    options.codePage = CodePageOption(inv);
    return options;
}

// What a query keeps beyond the statuses: the player lists and rules of the
// answering servers, when asked for.
struct Details {
    std::optional<std::vector<status::PlayerInfo>> players;
    std::optional<std::vector<status::RuleInfo>> rules;
};

// The observer handed to StatusQuery::Run. It writes each finished server's status into the
// session's results, and its players and rules into the details map; Query owns both, and both
// outlive the run.
class ResultCollector final : public status::StatusObserver {
public:
    ResultCollector(status::StatusResults& results, std::unordered_map<std::string, Details>& details)
        : results_(results), details_(details)
    {
    }
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override
    {
        results_.Set(address, status::StatusFromOutcome(outcome));
        // Only outcomes that carry a player list or rules get an entry, so a lookup misses for
        // servers asked without --players or --rules. A second finish for the same address
        // overwrites the first entry.
        if (outcome.players || outcome.rules)
            details_[std::string(address)] = {outcome.players, outcome.rules};
    }

private:
    status::StatusResults& results_;
    std::unordered_map<std::string, Details>& details_;
};

// Appends one row's line to text and leaves writing it to the caller.
void PrintLine(std::string& text, std::string_view address, const ServerStatus& st)
{
    text.append(address);
    text.push_back('\t');
    switch (st.state) {
    case ServerState::Answered:
        text += st.PingKnown() ? std::to_string(st.pingMs) : "?";
        if (st.detailsRead)
            text += "\t" + std::to_string(st.players) + "/" + std::to_string(st.maxPlayers) + "\t" + std::to_string(st.bots) + "\t" + st.map +
                    "\t" + st.name;
        else
            text += "\t?/?\t?\t\t";
        break;
    case ServerState::NoAnswer:
        text += "no answer";
        break;
    case ServerState::NotQueried:
        text += "not queried: ";
        text += status::ReasonText(st.reason);
        break;
    }
    text.push_back('\n');
}

// Keys keep their insertion order in ordered_json, so address and status always lead the object.
// The player_list and rules below are added whatever the state.
nlohmann::ordered_json JsonRow(std::string_view address, const ServerStatus& st, const Details* details)
{
    nlohmann::ordered_json row;
    row["address"] = address;
    switch (st.state) {
    case ServerState::Answered:
        row["status"] = "ok";
        if (st.PingKnown())
            row["ping_ms"] = st.pingMs;
        // This break only leaves the switch; a server whose details were not read still gets
        // player_list and rules below when details has them.
        if (!st.detailsRead) {
            row["details_read"] = false;
            break;
        }
        PutServerFacts(row, {st.name, st.map, st.players, st.maxPlayers, st.bots, st.vac, st.gamePort, st.steamId});
        row["game"] = st.game;
        row["password"] = st.password;
        if (!st.keywords.empty())
            row["keywords"] = st.keywords;
        if (st.tvPort) {
            row["sourcetv_port"] = st.tvPort;
            row["sourcetv_name"] = st.tvName;
        }
        // Written as decimal text, like steam_id, so a large id is not rounded by JSON readers.
        if (st.gameId)
            row["game_id"] = std::to_string(st.gameId);
        break;
    case ServerState::NoAnswer:
        row["status"] = "no answer";
        break;
    case ServerState::NotQueried:
        row["status"] = "not queried";
        row["reason"] = status::ReasonText(st.reason);
        break;
    }
    if (details && details->players) {
        auto players = nlohmann::ordered_json::array();
        for (const status::PlayerInfo& p : *details->players)
            players.push_back({{"name", p.name}, {"score", p.score}, {"seconds", static_cast<int64_t>(std::floor(p.seconds))}});
        row["player_list"] = std::move(players);
    }
    if (details && details->rules) {
        // An object keyed by rule name; if a key repeats, the last value wins.
        auto rules = nlohmann::ordered_json::object();
        for (const status::RuleInfo& r : *details->rules)
            rules[r.key] = r.value;
        row["rules"] = std::move(rules);
    }
    return row;
}

void Query(Session& s, const Invocation& inv)
{
    status::StatusQuery query(OptionsOf(inv));
    const ServerList& list = s.editing.List();
    for (size_t pos = 0; pos < list.size(); ++pos)
        query.Add(list.Address(pos));
    // emplace replaces any earlier results, so prune, take-names and connect-url always see this
    // run's answers only.
    s.lastQuery.emplace();
    s.lastQuery->Reserve(list.size());
    std::unordered_map<std::string, Details> details;
    ResultCollector collector(*s.lastQuery, details);
    // The collector writes into lastQuery and details; the code below reads both only after Run
    // returns.
    query.Run(collector);

    if (inv.Has("json")) {
        // Two passes over the rows. The first feeds every row's status, numeric address and
        // players into crowds, so that SuspectReasons in the second pass can compare each server
        // with all the others.
        find::NameCrowds crowds;
        for (size_t pos = 0; pos < list.size(); ++pos) {
            const status::Target target = status::ReadTarget(list.Address(pos));
            const auto* endpoint = std::get_if<status::Endpoint>(&target);
            // A row whose target is not an Endpoint is added with address 0. A row without a
            // result counts as a default ServerStatus.
            crowds.Add(s.lastQuery->Find(list.Address(pos)).value_or(ServerStatus{}), endpoint ? endpoint->address : 0);
            if (const auto found = details.find(std::string(list.Address(pos))); found != details.end() && found->second.players)
                crowds.AddPlayers(*found->second.players);
        }
        auto rows = nlohmann::ordered_json::array();
        for (size_t pos = 0; pos < list.size(); ++pos) {
            const std::string_view address = list.Address(pos);
            const auto found = details.find(std::string(address));
            const ServerStatus status = s.lastQuery->Find(address).value_or(ServerStatus{});
            nlohmann::ordered_json row = JsonRow(address, status, found == details.end() ? nullptr : &found->second);
            // Answers that contradict themselves: the marks of a fake server.
            const auto* players = found != details.end() && found->second.players ? &*found->second.players : nullptr;
            // The suspect key appears only when there is at least one reason.
            if (const std::vector<std::string> reasons = find::SuspectReasons(status, players, crowds); !reasons.empty())
                row["suspect"] = reasons;
            rows.push_back(std::move(row));
        }
        // Server texts are bytes; what is not UTF-8 becomes U+FFFD in JSON.
        s.out << rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return;
    }
    std::string text;
    for (size_t pos = 0; pos < list.size(); ++pos) {
        PrintLine(text, list.Address(pos), s.lastQuery->Find(list.Address(pos)).value_or(ServerStatus{}));
        // Writes out every 64 KiB (1 << 16), so a long list does not build one huge string before
        // anything is printed.
        if (text.size() >= (1u << 16)) {
            s.out << text;
            text.clear();
        }
    }
    s.out << text;
}

void Prune(Session& s)
{
    status::SilentSelection selection;
    try {
        // SelectSilentRows marks the rows to drop and throws in the cases the summary lists, such
        // as no answer from any of two or more servers.
        selection = status::SelectSilentRows(s.editing.List(), *s.lastQuery);
    } catch (const QuornelError& e) {
        // Thrown before RemoveSelected, so a refused prune leaves the list as it was.
        throw QuornelError("prune: " + std::string(e.what()) + ", so nothing was removed");
    }
    if (selection.selected > 0)
        s.editing.RemoveSelected();
    // Clears the selection whether or not anything was removed, so no row stays marked.
    s.editing.List().SelectAll(false);
    if (const std::string kept = selection.DescribeNotAsked(); !kept.empty())
        s.err << "quornel-cli: prune: " << kept << "\n";
}

void TakeNames(Session& s)
{
    // Dereferences lastQuery; the operation is registered with needsEarlier set to query.
    const status::NamesTaken taken = status::TakeServerNames(s.editing.List(), *s.lastQuery, false);
    if (taken.kept > 0)
        s.err << "quornel-cli: take-names: kept " << taken.kept << (taken.kept == 1 ? " name" : " names")
              << " that the servers sent in an unknown encoding\n";
}

// A row without a link to join is told on standard error, and the run fails
// once every other row's link is printed.
void ConnectUrls(Session& s)
{
    std::string text;
    bool failed = false;
    const ServerList& list = s.editing.List();
    for (size_t pos = 0; pos < list.size(); ++pos) {
        const std::string_view address = list.Address(pos);
        try {
            // Passes this row's status when a query has run, so the answer's game port can be
            // used; otherwise it passes nullopt and the row's own port is used.
            text += status::ConnectUrl(address, s.lastQuery ? s.lastQuery->Find(address) : std::nullopt) + "\n";
        } catch (const QuornelError& e) {
            // Prints and flushes the links gathered so far before the error line, so standard
            // output and standard error interleave in row order.
            s.out << text;
            text.clear();
            s.out.flush();
            s.err << "quornel-cli: connect-url: " << e.what() << "\n";
            failed = true;
        }
    }
    s.out << text;
    // The message is already on standard error; ReportedFailure only makes the run fail.
    if (failed)
        throw ReportedFailure();
}

// What watch was asked to do.
struct WatchOptions {
    int every = status::kWatchEverySeconds;
    // 0 means no limit: the loop in Watch runs until it is stopped.
    int rounds = 0;
    status::WatchRule rule;
};

// The options, read the one way the window reads a watch's; usage gets a
// message when one is wrong.
WatchOptions ReadWatchOptions(const Invocation& inv, std::string& usage)
{
    WatchOptions options;
    // Both options accept 0 to kMostValue. A later bad option overwrites an earlier message, so
    // the last problem is the one reported.
    for (const auto& [name, value] : {std::pair{"every", &options.every}, std::pair{"rounds", &options.rounds}}) {
        if (!inv.Has(name))
            continue;
        if (const std::optional<int64_t> number = ParseWholeNumber(inv.Option(name, ""), 0, kMostValue))
            *value = static_cast<int>(*number);
        else
            usage = "watch: --" + std::string(name) + " needs a whole number";
    }
    // A small --every is not a usage error here; WatchEverySeconds adjusts it.
    options.every = status::WatchEverySeconds(options.every);
    try {
        // An absent option reads as an empty string. Only an explicit, empty --players= is
        // refused, by the test that follows.
        options.rule.playersAtLeast = status::ParseWatchCount(inv.Option("players", ""));
        if (inv.Has("players") && inv.Option("players", "").empty())
            usage = "watch: --players needs a number";
    } catch (const QuornelError& e) {
        usage = "watch: --players: " + std::string(e.what());
    }
    options.rule.playerNames = status::ParseWatchNames(inv.Option("player", ""));
    if (inv.Has("player") && options.rule.playerNames.empty())
        usage = "watch: --player needs a name";
    return options;
}

// Only the message matters here; the parsed options are discarded and parsed again in Watch.
std::string CheckWatch(const Invocation& inv)
{
    std::string usage;
    ReadWatchOptions(inv, usage);
    return usage.empty() ? CheckCodePageOption(inv) : usage;
}

// Maps each address to its round. A server named by several rows therefore has a single entry.
class RoundCollector final : public status::StatusObserver {
public:
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override
    {
        rounds[std::string(address)] = status::RoundFromOutcome(outcome);
    }
    std::unordered_map<std::string, status::WatchRound> rounds;
};

// Asks the rows' servers every few seconds and prints one line per change:
// ADDRESS, what changed and its detail, TAB-separated.
void Watch(Session& s, const Invocation& inv)
{
    // The message is not looked at here; CheckWatch reads the same options the same way.
    std::string usage;
    const WatchOptions watch = ReadWatchOptions(inv, usage);
    status::QueryOptions options;
    // Player lists are asked for only when the watch looks for names.
    options.players = !watch.rule.playerNames.empty();
    options.codePage = CodePageOption(inv);

    const ServerList& list = s.editing.List();
    status::WatchTracker tracker;
    // The first round runs at once; every later round sleeps first, through the session's sleep.
    for (int round = 0; watch.rounds == 0 || round < watch.rounds; ++round) {
        if (round > 0)
            s.sleep(std::chrono::seconds(watch.every));
        // Each round uses a fresh query, while the tracker lives across rounds, so changes are
        // measured against the previous round.
        status::StatusQuery query(options);
        for (size_t pos = 0; pos < list.size(); ++pos)
            query.Add(list.Address(pos));
        RoundCollector collector;
        query.Run(collector);
        // In list order; a server named by two rows is told once.
        for (size_t pos = 0; pos < list.size(); ++pos) {
            const std::string address(list.Address(pos));
            const auto now = collector.rounds.find(address);
            if (now == collector.rounds.end())
                continue;
            for (const status::WatchChange& change : tracker.Take(address, now->second, watch.rule))
                s.out << address << '\t' << status::EventText(change.event) << '\t' << change.detail << '\n';
            // Erasing the entry makes a later row with the same address miss and be skipped.
            collector.rounds.erase(now);
        }
        // Flushed every round, so lines appear while a watch without a round limit keeps running.
        s.out.flush();
    }
}

} // namespace

// Without --codepage, the automatic name is passed, and ChosenCodePage resolves it with the user's
// language.
std::string CodePageOption(const Invocation& inv)
{
    return status::ChosenCodePage(inv.Option("codepage", std::string(status::kAutomaticCodePage)), UserLanguage());
}

// Returns an empty string when the name is the automatic one or a known code page. Otherwise the
// message lists the automatic name followed by every legacy page's name.
std::string CheckCodePageOption(const Invocation& inv)
{
    const std::string name = inv.Option("codepage", std::string(status::kAutomaticCodePage));
    if (name == status::kAutomaticCodePage || status::CodePageNamed(name))
        return {};
    std::string names;
    for (const status::CodePage& page : status::LegacyCodePages())
        names += std::string(", ") + page.name;
    return inv.name + ": --codepage is one of " + std::string(status::kAutomaticCodePage) + names;
}

OptionSpec CodePageOptionSpec()
{
    return {.name = "codepage", .takesValue = true};
}

void RegisterStatusOperations(OperationTable& table)
{
    table.Add({.name = "query",
               .usage = "query [--timeout=MS] [--tries=N] [--parallel=N] [--interval=MS] [--players] [--rules] [--codepage=NAME] [--json]",
               .summary = "asks every row's server whether it is up (defaults 1000, 2, 64, 2; at least "
                          "100 ms a try, at most 1024 in flight); one line a row: ADDRESS, PING, PLAYERS/MAX, "
                          "BOTS, MAP, NAME (TABs; PING ? when not known), or ADDRESS, \"no answer\" / "
                          "\"not queried: REASON\"; --json: one JSON array, with each answering server's "
                          "player_list and rules when --players and --rules ask for them, and suspect (the "
                          "reasons) for a server whose answers contradict themselves. A server's text that is "
                          "not UTF-8 is read in the code page --codepage names (windows-1251, cp1250, 1252, gbk, ...), "
                          "by default the one of the locale's language",
               .options = {{.name = "timeout", .takesValue = true},
                           {.name = "tries", .takesValue = true},
                           {.name = "parallel", .takesValue = true},
                           {.name = "interval", .takesValue = true},
                           {.name = "players"},
                           {.name = "rules"},
                           CodePageOptionSpec(),
                           {.name = "json"}},
               .run = Query,
               .check = CheckQuery});
    table.Add({.name = "prune",
               .usage = "prune",
               .summary = "removes the rows whose server was asked in the last query and did not answer; the "
                          "rows whose server was not asked stay, counted by why on standard error; removes "
                          "nothing and fails when not one of two or more servers answered, or when servers "
                          "outside private and loopback networks (host names count) were asked and none answered",
               .run = [](Session& s, const Invocation&) { Prune(s); },
               .needsEarlier = "query"});
    table.Add({.name = "take-names",
               .usage = "take-names",
               .summary = "names every row whose server answered the last query by the server's own name "
                          "(each double quote an apostrophe); a row keeps its name when the server's could not be "
                          "read (sent in another code page than query's --codepage), counted on standard error",
               .run = [](Session& s, const Invocation&) { TakeNames(s); },
               .needsEarlier = "query"});
    table.Add({.name = "connect-url",
               .usage = "connect-url",
               .summary = "each row's steam://connect/ADDRESS:PORT link, one a line; the game port from the "
                          "last query's answer when it gave one, else the row's port; a row that is no IPv4 "
                          "address or host name with a port from 1 to 65535 gets no link, a line on standard "
                          "error, and the operation fails",
               .run = [](Session& s, const Invocation&) { ConnectUrls(s); }});
    table.Add({.name = "watch",
               .usage = "watch [--every=S] [--rounds=N] [--players=N] [--player=NAMES] [--codepage=NAME]",
               .summary = "asks the rows' servers every S seconds (30, at least 5), N rounds (0: until "
                          "stopped), and prints a line per change: ADDRESS, \"has players\" / \"reached "
                          "players\" (N, at most 255) / \"answers again\" / \"player joined\" (one of NAMES, "
                          "separated by commas), DETAIL (TABs); --codepage as for query",
               .options = {{.name = "every", .takesValue = true},
                           {.name = "rounds", .takesValue = true},
                           {.name = "players", .takesValue = true},
                           {.name = "player", .takesValue = true},
                           CodePageOptionSpec()},
               .run = Watch,
               .check = CheckWatch});
}

} // namespace quornel::cli
