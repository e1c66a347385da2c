/*
 * Registers import, which merges favourites from a ServerBrowser.vdf or serverbrowser_hist.vdf
 * file into the session's list, and with --history the history too. The check maps --gamedir to an
 * app id before the run, so run can read that id with value_or. Counts of other games' entries
 * left out and any parse fault go to standard error, while the entries read before a fault stay in
 * the list.
 */
#include "cli/Cli.h"

#include "favorites/FavoritesImport.h"
#include "favorites/SteamGames.h"

#include <ostream>

namespace quornel::cli {

void RegisterImportOperations(OperationTable& table)
{
    table.Add({.name = "import",
               .usage = "import [--history] [--gamedir=NAME] [--all-games] FILE",
               .summary = "merges the favourites of FILE, a ServerBrowser.vdf or serverbrowser_hist.vdf in any "
                          "of the layouts players have (--history: its history too); of a file shared by several "
                          "games only those of the game NAME (cstrike by default; czero, csource) and the untagged "
                          "ones, how many of other games were left going to standard error (--all-games: every "
                          "game's); a malformed FILE gives what precedes the fault, whose position goes to standard error",
               .options = {{.name = "history"}, {.name = "gamedir", .takesValue = true}, {.name = "all-games"}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   const std::string& path = inv.args[0];
                   // --all-games passes an empty appid to the import; otherwise it is the game
                   // directory's app id, which the check has already confirmed exists.
                   const std::string appid = inv.Has("all-games") ? std::string() : AppIdOfGameDir(inv.Option("gamedir", "cstrike")).value_or("");
                   const FavoritesImportResult result = ImportFavoritesFile(path, s.editing, inv.Has("history"), appid);
                   // TotalOf is zero when no entry of another game was left, which skips the
                   // message.
                   if (const size_t others = TotalOf(result.otherGames)) {
                       s.err << "quornel-cli: " << path << ": left " << others << " favourite(s) of other games (appid "
                             << DescribeAppIdCounts(result.otherGames) << "); --all-games takes them\n";
                   }
                   // A malformed file is no failure: what was read before the fault is kept and
                   // the fault's position is only reported.
                   if (result.fault)
                       s.err << "quornel-cli: " << path << ": " << result.fault->Describe() << "\n";
               },
               .check = [](const Invocation& inv) {
                   // An absent --gamedir is checked as cstrike, so only a given name can fail
                   // here.
                   if (!AppIdOfGameDir(inv.Option("gamedir", "cstrike")))
                       return "unknown game directory '" + inv.Option("gamedir", "") + "' (cstrike, czero or csource)";
                   return std::string();
               }});
}

} // namespace quornel::cli
