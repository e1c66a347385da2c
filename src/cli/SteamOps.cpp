/*
 * Registers the command line's operations on Steam favourites files: writing the list into a file,
 * putting back a kept copy, printing the play history, and finding each account's file. --gamedir
 * is turned into an app id, and an unknown directory is refused by the check before any run. A
 * write first keeps a copy under a root in the user's data folder. So export-into, except in a dry
 * run, and restore-favourites need that root and throw when it is missing. Both writes take the
 * system's Steam process check, together with --force.
 */
#include "cli/Cli.h"

#include "common/Errors.h"
#include "favorites/FavoritesCopies.h"
#include "favorites/FavoritesExportInto.h"
#include "favorites/FavoritesHistory.h"
#include "favorites/SteamFiles.h"
#include "favorites/SteamGames.h"
#include "favorites/SteamProcess.h"
#include "settings/SettingsLocation.h"

#include <chrono>
#include <ostream>

namespace quornel::cli {

namespace {

// Shared by export-into and history, both of which use AppIdOf and CheckGameDir.
const OptionSpec kGameDirOption = {.name = "gamedir", .takesValue = true};

// The appid of the operation's --gamedir (cstrike by default).
std::string AppIdOf(const Invocation& inv)
{
    // Gives an empty string for an unknown directory, which is what CheckGameDir tests.
    return AppIdOfGameDir(inv.Option("gamedir", "cstrike")).value_or("");
}

std::string CheckGameDir(const Invocation& inv)
{
    // For example, --gamedir=foo is refused with "unknown game directory 'foo' (cstrike, czero or
    // csource)".
    if (AppIdOf(inv).empty())
        return "unknown game directory '" + inv.Option("gamedir", "") + "' (cstrike, czero or csource)";
    return {};
}

// Where the copies go; a write with nowhere to keep them is refused.
std::string CopiesRoot()
{
    // CopiesRootIn gives an empty string when there is no data folder; the write is refused before
    // anything is touched.
    const std::string root = CopiesRootIn(UserDataFolder());
    if (root.empty())
        throw QuornelError("no data folder to keep a copy of the file in (HOME is not set), so nothing was written");
    return root;
}

// The changes one a line: "+ ADDRESS NAME" added, "- ADDRESS NAME" removed,
// "~ ADDRESS OLD -> NEW" renamed, then the summary line.
void PrintChanges(std::ostream& out, const FavoritesChanges& changes)
{
    for (const FavoriteChange& change : changes.added)
        out << "+ " << change.address << ' ' << change.name << '\n';
    // Missing favourites are listed as removed only when they really were removed.
    if (changes.missingRemoved) {
        for (const FavoriteChange& change : changes.missing)
            out << "- " << change.address << ' ' << change.name << '\n';
    }
    for (const FavoriteChange& change : changes.renamed)
        out << "~ " << change.address << ' ' << change.oldName << " -> " << change.name << '\n';
    const size_t missing = changes.missing.size();
    // Each missing favourite is counted either as removed or as kept, never both. For example, 3
    // missing without --remove-missing prints "0 removed, 3 not in the list kept".
    out << changes.added.size() << " added, " << changes.renamed.size() << " renamed, " << (changes.missingRemoved ? missing : 0)
        << " removed, " << (changes.missingRemoved ? 0 : missing) << " not in the list kept, " << changes.OtherGamesCount()
        << " of other games untouched\n";
}

} // namespace

void RegisterSteamOperations(OperationTable& table)
{
    table.Add({.name = "export-into",
               .usage = "export-into [--force] [--gamedir=NAME] [--remove-missing] [--dry-run] FILE",
               .summary = "writes the list into the favourites of the game NAME (cstrike by default; czero, csource) in "
                          "FILE, a favourites file of any layout the import reads, keeping every other byte and the "
                          "other games' favourites (a missing FILE is made in the Steam client's layout); the game's "
                          "favourites that are not in the list are kept unless --remove-missing; --dry-run prints the "
                          "changes (+ added, - removed, ~ renamed) and writes nothing; a copy of FILE as it was is kept "
                          "first (restore-favourites); refused while the Steam that owns FILE runs, unless --force",
               .options = {{.name = "force"}, kGameDirOption, {.name = "remove-missing"}, {.name = "dry-run"}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   // requiredArgs = 1 means args[0] is there.
                   const std::string& path = inv.args[0];
                   ExportIntoOptions options;
                   options.game = GameForFile(AppIdOf(inv), path);
                   options.removeMissing = inv.Has("remove-missing");
                   options.dryRun = inv.Has("dry-run");
                   options.force = inv.Has("force");
                   // A dry run writes nothing, so it needs no copies root and works even without a
                   // data folder.
                   if (!options.dryRun)
                       options.copiesRoot = CopiesRoot();
                   // The time given for the copy kept before the write.
                   options.now = std::chrono::system_clock::now();
                   const ExportIntoResult result = ExportFavoritesInto(path, s.editing.List(), options, SystemSteamProcessCheck());
                   if (options.dryRun) {
                       PrintChanges(s.out, result.changes);
                       return;
                   }
                   const FavoritesChanges& changes = result.changes;
                   // After a real write, standard output stays empty; only favourites kept outside
                   // the list are told, on standard error.
                   if (!changes.missingRemoved && !changes.missing.empty())
                       s.err << "quornel-cli: " << path << ": kept " << changes.missing.size()
                             << " favourite(s) of this game that are not in the list (--remove-missing removes them)\n";
               },
               .check = CheckGameDir});
    table.Add({.name = "restore-favourites",
               .usage = "restore-favourites [--list] [--force] FILE [N]",
               .summary = "puts back the copy N (1, the newest, by default) of FILE kept before a write into it; "
                          "--list prints N<TAB>TIME (ISO 8601, UTC)<TAB>COPY of every copy kept, newest first; refused "
                          "while the Steam that owns FILE runs, unless --force",
               .options = {{.name = "list"}, {.name = "force"}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   const std::string& path = inv.args[0];
                   // The root is needed even for --list, because the copies are looked up under
                   // it.
                   const std::string root = CopiesRoot();
                   if (inv.Has("list")) {
                       size_t number = 0;
                       // Numbered from 1 in the order CopiesOf gives, so the N printed here is the
                       // one restore-favourites accepts.
                       for (const FavoritesCopy& copy : CopiesOf(root, path))
                           s.out << ++number << '\t' << IsoUtc(copy.made) << '\t' << copy.path << '\n';
                       return;
                   }
                   size_t number = 1;
                   if (inv.args.size() > 1)
                       number = inv.args[1].size() > 6 ? 0 : std::stoul(inv.args[1]);
                   const RestoreResult result =
                       RestoreCopy(root, path, number, SystemSteamProcessCheck(), inv.Has("force"), std::chrono::system_clock::now());
                   // Only a confirmation naming the copy's time, on standard error.
                   s.err << "quornel-cli: " << path << ": put back the copy of " << IsoUtc(result.restored.made) << "\n";
               },
               .check =
                   [](const Invocation& inv) {
                       if (inv.Has("list") && inv.args.size() > 1)
                           return std::string("'restore-favourites --list' takes no N");
                       return std::string();
                   },
               .optionalNumber = true});
    table.Add({.name = "history",
               .usage = "history [--gamedir=NAME] FILE",
               .summary = "prints ADDRESS<TAB>LAST PLAYED (ISO 8601, UTC; - when unknown)<TAB>NAME for each server of "
                          "the game NAME (cstrike by default) in the history of FILE, Steam's favourites file, newest "
                          "first; the list stays as it is",
               .options = {kGameDirOption},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   for (const PlayedServer& server : ReadPlayedServers(inv.args[0], AppIdOf(inv)))
                       s.out << server.address << '\t' << (server.lastPlayed ? IsoUtc(*server.lastPlayed) : "-") << '\t' << server.name << '\n';
               },
               .check = CheckGameDir});
    table.Add({.name = "steam-files",
               .usage = "steam-files [--steam-dir=DIR]",
               .summary = "prints ACCOUNT<TAB>PATH for every Steam account found, PATH being its favourites "
                          "file (which may not exist yet); DIR is a Steam folder to look in besides the usual ones",
               .options = {{.name = "steam-dir", .takesValue = true}},
               .run = [](Session& s, const Invocation& inv) {
                   std::vector<std::string> extra;
                   // The extra folder is added only when --steam-dir is given; FindSteamFolders
                   // looks in it besides the usual places.
                   if (inv.Has("steam-dir"))
                       extra.push_back(inv.Option("steam-dir", ""));
                   for (const SteamAccountFile& file : FindSteamAccountFiles(FindSteamFolders(extra)))
                       s.out << file.account << '\t' << file.favoritesPath << '\n';
               }});
}

} // namespace quornel::cli
