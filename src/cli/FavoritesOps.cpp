#include "cli/Cli.h"

#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"

namespace quornel::cli {

void RegisterFavoritesOperations(OperationTable& table)
{
    table.Add({"load", "load FILE            merges the \"Favorites\" entries of the ServerBrowser.vdf FILE into the list", {}, 1, {},
               [](Session& s, const Invocation& inv) { LoadFavoritesFile(inv.args[0], s.editing); }});
    table.Add({"export", "export [--gamedir=NAME] FILE\n"
                         "                       writes the list to FILE as a ServerBrowser.vdf with the game directory NAME\n"
                         "                       (cstrike by default; czero, csource)",
               {{"gamedir", true}}, 1, {},
               [](Session& s, const Invocation& inv) { WriteFavoritesFile(inv.args[0], s.editing.List(), inv.Option("gamedir", "cstrike")); }});
}

} // namespace quornel::cli
