#include "cli/Cli.h"

#include "status/StatusList.h"
#include "status/StatusQuery.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quornel::cli {

namespace {

using status::ServerState;
using status::ServerStatus;

struct NumberOption {
    const char* name;
    int fallback;
    int least;
};
constexpr NumberOption kNumberOptions[] = {
    {"timeout", 1000, 1},
    {"tries", 2, 1},
    {"parallel", 64, 1},
    {"interval", 2, 0},
};
constexpr int kMostValue = 10'000'000;

// The option's value, or nullopt when it is not a whole number in range.
std::optional<int> NumberValue(const Invocation& inv, const NumberOption& option)
{
    if (!inv.Has(option.name))
        return option.fallback;
    const std::string text = inv.Option(option.name, "");
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < option.least || value > kMostValue)
        return std::nullopt;
    return value;
}

std::string CheckQuery(const Invocation& inv)
{
    for (const NumberOption& option : kNumberOptions) {
        if (!NumberValue(inv, option))
            return "query: --" + std::string(option.name) + " needs a whole number of at least " + std::to_string(option.least);
    }
    return {};
}

class ResultCollector final : public status::StatusObserver {
public:
    explicit ResultCollector(status::StatusResults& results) : results_(results) {}
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override
    {
        results_.Set(address, status::StatusFromOutcome(outcome));
    }

private:
    status::StatusResults& results_;
};

void PrintLine(std::string& text, std::string_view address, const ServerStatus& st)
{
    text.append(address);
    text.push_back('\t');
    switch (st.state) {
    case ServerState::Answered:
        text += std::to_string(st.pingMs) + "\t" + std::to_string(st.players) + "/" + std::to_string(st.maxPlayers) + "\t" +
                std::to_string(st.bots) + "\t" + st.map + "\t" + st.name;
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

nlohmann::ordered_json JsonRow(std::string_view address, const ServerStatus& st)
{
    nlohmann::ordered_json row;
    row["address"] = address;
    switch (st.state) {
    case ServerState::Answered:
        row["status"] = "ok";
        row["ping_ms"] = st.pingMs;
        row["players"] = st.players;
        row["max_players"] = st.maxPlayers;
        row["bots"] = st.bots;
        row["map"] = st.map;
        row["name"] = st.name;
        row["game"] = st.game;
        row["password"] = st.password;
        row["vac"] = st.vac;
        break;
    case ServerState::NoAnswer:
        row["status"] = "no answer";
        break;
    case ServerState::NotQueried:
        row["status"] = "not queried";
        row["reason"] = status::ReasonText(st.reason);
        break;
    }
    return row;
}

void Query(Session& s, const Invocation& inv)
{
    status::QueryOptions options;
    options.timeoutMs = *NumberValue(inv, kNumberOptions[0]);
    options.tries = *NumberValue(inv, kNumberOptions[1]);
    options.parallel = *NumberValue(inv, kNumberOptions[2]);
    options.intervalMs = *NumberValue(inv, kNumberOptions[3]);

    status::StatusQuery query(options);
    for (size_t pos = 0; pos < s.editing.List().size(); ++pos)
        query.Add(s.editing.List().Address(pos));
    s.lastQuery.emplace();
    s.lastQuery->Reserve(s.editing.List().size());
    ResultCollector collector(*s.lastQuery);
    query.Run(collector);

    if (inv.Has("json")) {
        auto rows = nlohmann::ordered_json::array();
        for (size_t pos = 0; pos < s.editing.List().size(); ++pos)
            rows.push_back(JsonRow(s.editing.List().Address(pos), s.lastQuery->Find(s.editing.List().Address(pos)).value_or(ServerStatus{})));
        // Server texts are bytes; what is not UTF-8 becomes U+FFFD in JSON.
        s.out << rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return;
    }
    std::string text;
    for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
        PrintLine(text, s.editing.List().Address(pos), s.lastQuery->Find(s.editing.List().Address(pos)).value_or(ServerStatus{}));
        if (text.size() >= (1u << 16)) {
            s.out << text;
            text.clear();
        }
    }
    s.out << text;
}

bool Dead(const std::optional<ServerStatus>& st)
{
    return st && st->state != ServerState::Answered;
}

void Prune(Session& s)
{
    bool any = false;
    for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
        const bool dead = Dead(s.lastQuery->Find(s.editing.List().Address(pos)));
        s.editing.List().SetSelected(pos, dead);
        any = any || dead;
    }
    if (any)
        s.editing.RemoveSelected();
    s.editing.List().SelectAll(false);
}

} // namespace

void RegisterStatusOperations(OperationTable& table)
{
    table.Add({"query", "query [--timeout=MS] [--tries=N] [--parallel=N] [--interval=MS] [--json]\n"
                        "                       asks every row's server whether it is up (defaults 1000, 2, 64, 2);\n"
                        "                       one line a row: ADDRESS, PING, PLAYERS/MAX, BOTS, MAP, NAME (TABs),\n"
                        "                       or ADDRESS, \"no answer\" / \"not queried: REASON\"; --json: one JSON array",
               {{"timeout", true}, {"tries", true}, {"parallel", true}, {"interval", true}, {"json", false}}, 0, {}, Query, CheckQuery});
    table.Add({"prune", "prune                removes the rows whose server did not answer or was not queried in the last query",
               {}, 0, {}, [](Session& s, const Invocation&) { Prune(s); }, {}, "query"});
    table.Add({"take-names", "take-names           names every row whose server answered the last query by the server's own name",
               {}, 0, {}, [](Session& s, const Invocation&) { status::TakeServerNames(s.editing.List(), *s.lastQuery, false); }, {}, "query"});
}

} // namespace quornel::cli
