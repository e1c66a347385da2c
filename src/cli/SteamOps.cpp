#include "cli/Cli.h"

#include "favorites/SteamFiles.h"
#include "favorites/SteamProcess.h"
#include "favorites/FavoritesExportInto.h"

#include <ostream>

namespace quornel::cli {

void RegisterSteamOperations(OperationTable& table)
{
    table.Add({.name = "export-into",
               .usage = "export-into [--force] FILE",
               .summary = "makes the list the favourites of FILE, a favourites file of any layout the import "
                          "reads, keeping every other byte (a missing FILE is made in the Steam client's "
                          "layout); refused while the Steam that owns FILE runs, unless --force",
               .options = {{.name = "force"}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   ExportFavoritesInto(inv.args[0], s.editing.List(), SystemSteamProcessCheck(), inv.Has("force"));
               }});
    table.Add({.name = "steam-files",
               .usage = "steam-files [--steam-dir=DIR]",
               .summary = "prints ACCOUNT<TAB>PATH for every Steam account found, PATH being its favourites "
                          "file (which may not exist yet); DIR is a Steam folder to look in besides the usual ones",
               .options = {{.name = "steam-dir", .takesValue = true}},
               .run = [](Session& s, const Invocation& inv) {
                   std::vector<std::string> extra;
                   if (inv.Has("steam-dir"))
                       extra.push_back(inv.Option("steam-dir", ""));
                   for (const SteamAccountFile& file : FindSteamAccountFiles(FindSteamFolders(extra)))
                       s.out << file.account << '\t' << file.favoritesPath << '\n';
               }});
}

} // namespace quornel::cli
