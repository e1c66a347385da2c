/*
 * Finds contradictions in a server's answers that mark them as made up. SuspectReasons checks one
 * answer and its player list, when given, against a NameCrowds gathered beforehand. In that
 * NameCrowds, Add files each name under the /24 of its address, AddPlayers counts each player list
 * by a sorted key, and SpreadOf and SamePlayers read those tallies back. The crowd reasons depend
 * on the totals, so every answer must be added before any is judged. Stock names are left out of
 * the name spread.
 */
#include "find/Suspect.h"

#include "common/Translate.h"

#include <algorithm>
#include <cmath>

namespace quornel::find {

namespace {

// A name's crowd in one network: the /24 it lies in.
uint32_t NetworkOf(uint32_t address)
{
    // Drops the low byte: 0x0A000005 and 0x0A0000C8 both give 0x0A0000, so they share one network.
    return address >> 8;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name without its numbering and the marks around it: "(12)Player",
// "Player 3" and "Player#07" are all "player".
std::string Unnumbered(const std::string& name)
{
    // Digits and the listed marks are dropped and ASCII capitals lowered, so a name made only of
    // digits and marks gives an empty stem, which is not counted.
    std::string out;
    for (const char c : name) {
        if ((c >= '0' && c <= '9') || c == '(' || c == ')' || c == '[' || c == ']' || c == '#' || c == ' ' || c == '_' || c == '-' ||
            c == '.')
            continue;
        out += Lower(c);
    }
    return out;
}

// The names of a player list, in order, as one key.
std::string PlayersKey(const std::vector<status::PlayerInfo>& players)
{
    std::vector<std::string> names;
    for (const status::PlayerInfo& p : players) {
        if (!p.name.empty())
            names.push_back(p.name);
    }
    // Lists of fewer than three names give no key and so never match; the names are sorted, so the
    // same names in another order give the same key.
    if (names.size() < 3)
        return {};
    std::sort(names.begin(), names.end());
    std::string key;
    for (const std::string& name : names) {
        key += name;
        key += '\n';
    }
    return key;
}

// Indexed by Reason, so the two lists must keep the same order; each text is translated only when
// it is said.
constexpr const char* kReasons[] = {
    QUORNEL_TEXT_NOOP("find", "more players than slots"),
    QUORNEL_TEXT_NOOP("find", "players claimed but none listed"),
    QUORNEL_TEXT_NOOP("find", "player list of clones"),
    QUORNEL_TEXT_NOOP("find", "numbered clone names"),
    QUORNEL_TEXT_NOOP("find", "every player joined at the same moment"),
    QUORNEL_TEXT_NOOP("find", "players' scores follow a pattern"),
    QUORNEL_TEXT_NOOP("find", "players look like bots, though it reports none"),
    QUORNEL_TEXT_NOOP("find", "same player list as another server"),
    QUORNEL_TEXT_NOOP("find", "same name on many networks"),
    QUORNEL_TEXT_NOOP("find", "same name on many addresses"),
};
enum Reason : size_t {
    OverSlots,
    NoneListed,
    Clones,
    NumberedClones,
    SameMoment,
    ScorePattern,
    Bots,
    SamePlayers,
    ManyNetworks,
    ManyAddresses,
};

} // namespace

bool IsStockServerName(const std::string& name)
{
    static const char* const kStock[] = {"counter-strike 1.6 server", "counter-strike server", "counter-strike 1.6", "counter-strike",
                                         "counter-strike: condition zero", "condition zero server", "half-life", "cs 1.6 server",
                                         "cs server"};
    std::string lower;
    for (const char c : name)
        lower += Lower(c);
    // Only spaces are trimmed, so " Half-Life " matches but a name with a tab around it does not.
    const size_t first = lower.find_first_not_of(' ');
    const size_t last = lower.find_last_not_of(' ');
    lower = first == std::string::npos ? std::string() : lower.substr(first, last - first + 1);
    return std::find(std::begin(kStock), std::end(kStock), lower) != std::end(kStock);
}

void NameCrowds::Add(const status::ServerStatus& status, uint32_t address)
{
    if (status.state != status::ServerState::Answered || !status.detailsRead || status.name.empty())
        return;
    // Keyed by the name exactly as given, so names that differ in case or spacing form separate
    // crowds.
    Crowd& crowd = names_[status.name];
    if (address == 0)
        ++crowd.unknown;
    else
        ++crowd.perNetwork[NetworkOf(address)];
}

void NameCrowds::AddPlayers(const std::vector<status::PlayerInfo>& players)
{
    if (std::string key = PlayersKey(players); !key.empty())
        ++playerLists_[std::move(key)];
}

NameCrowds::Spread NameCrowds::SpreadOf(const std::string& name) const
{
    Spread spread;
    const auto it = names_.find(name);
    if (it == names_.end() || IsStockServerName(name))
        return spread;
    for (const auto& [network, servers] : it->second.perNetwork)
        spread.mostInOne = std::max(spread.mostInOne, servers);
    // An unknown address has no network to share, so it counts as one server in mostInOne and as
    // one network of its own below.
    spread.mostInOne = std::max<size_t>(spread.mostInOne, it->second.unknown > 0 ? 1 : 0);
    spread.networks = it->second.perNetwork.size() + it->second.unknown;
    return spread;
}

size_t NameCrowds::Count(const std::string& name) const
{
    const Spread spread = SpreadOf(name);
    // For 3 networks with 9 servers in one of them, this gives max(3, 5) = 5, which is above
    // kMostAddressesPerName.
    return std::max(spread.networks, (spread.mostInOne + 1) / 2);
}

size_t NameCrowds::SamePlayers(const std::vector<status::PlayerInfo>& players) const
{
    const std::string key = PlayersKey(players);
    const auto it = key.empty() ? playerLists_.end() : playerLists_.find(key);
    return it == playerLists_.end() ? 0 : it->second;
}

std::vector<std::string> SuspectReasons(const status::ServerStatus& status, const std::vector<status::PlayerInfo>* players,
                                        const NameCrowds& crowds)
{
    std::vector<std::string> reasons;
    if (status.state != status::ServerState::Answered || !status.detailsRead)
        return reasons;
    const auto say = [&reasons](Reason reason) { reasons.push_back(Tr("find", kReasons[reason])); };
    // Reserved admin slots let a full server take one or two more.
    if (status.players > status.maxPlayers + kSlotMargin)
        say(OverSlots);
    // The bot count is capped at the player count, so humans never goes below zero.
    const int humans = status.players - std::min(status.bots, status.players);
    if (players) {
        std::unordered_map<std::string, int> names;
        std::unordered_map<std::string, int> stems;
        int named = 0;
        int mostOfOne = 0;
        int mostOfOneStem = 0;
        for (const status::PlayerInfo& p : *players) {
            if (p.name.empty())
                continue;
            ++named;
            mostOfOne = std::max(mostOfOne, ++names[p.name]);
            if (const std::string stem = Unnumbered(p.name); !stem.empty())
                mostOfOneStem = std::max(mostOfOneStem, ++stems[stem]);
        }
        // For the clone tests below, 8 named players of whom 6 share one name give 24 >= 24, a
        // clone list; stems are tried only when exact names fall short of that share.
        if (humans >= kManyPlayers && named == 0)
            say(NoneListed);
        // Three in four players of one name: a list made up to look busy.
        if (named >= kManyPlayers && mostOfOne * 4 >= named * 3)
            say(Clones);
        else if (named >= kManyPlayers && mostOfOneStem * 4 >= named * 3)
            say(NumberedClones);
        const size_t listed = players->size();
        if (listed >= static_cast<size_t>(kManyPlayers)) {
            // Real players join at moments of their own; a made-up list
            // gives them all one time (after a map change they differ by
            // their loading times, which are never equal to the hundredth).
            const float first = players->front().seconds;
            // A first time of 0 is excluded here; an all-zero list is left to the bot check below.
            const bool sameMoment = first > 0 && std::all_of(players->begin(), players->end(), [first](const status::PlayerInfo& p) {
                                        return std::fabs(p.seconds - first) < 0.01f;
                                    });
            if (sameMoment)
                say(SameMoment);
            // Scores that go up or down by one step from player to player
            // (five at least: four in a row happen by chance).
            const int32_t step = (*players)[1].score - (*players)[0].score;
            // Listed must exceed kManyPlayers, so at least five players are needed. Scores 10, 9,
            // 8, 7, 6 give a step of -1 for every pair, and the list is flagged.
            bool pattern = step != 0 && listed > static_cast<size_t>(kManyPlayers);
            for (size_t i = 2; pattern && i < listed; ++i)
                pattern = (*players)[i].score - (*players)[i - 1].score == step;
            if (pattern)
                say(ScorePattern);
            // A bot has no time on the server; real players do.
            if (status.bots == 0 && std::all_of(players->begin(), players->end(), [](const status::PlayerInfo& p) { return p.seconds == 0; }))
                say(Bots);
        }
        // Counts every added list with this key; when this server's own list was added, more than
        // one means another server gave it too.
        if (crowds.SamePlayers(*players) > 1)
            say(SamePlayers);
    }
    if (!status.name.empty()) {
        // A stock name gives an empty spread, so it never gets either reason. Five networks trip
        // the first test; nine servers in one network spread over fewer than five networks trip
        // the second.
        const NameCrowds::Spread spread = crowds.SpreadOf(status.name);
        if (spread.networks > kMostAddressesPerName)
            say(ManyNetworks);
        else if (spread.mostInOne > 2 * kMostAddressesPerName)
            say(ManyAddresses);
    }
    return reasons;
}

} // namespace quornel::find
