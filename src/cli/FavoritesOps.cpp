/*
 * Registers load and export, which read and write the list as a ServerBrowser.vdf favourites file.
 * load merges the file's entries into session.editing. export writes the current list with the
 * game directory from --gamedir, or cstrike when it is absent.
 */
#include "cli/Cli.h"

#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"

namespace quornel::cli {

void RegisterFavoritesOperations(OperationTable& table)
{
    table.Add({.name = "load",
               .usage = "load FILE",
               .summary = "merges the \"Favorites\" entries of the ServerBrowser.vdf FILE into the list",
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) { LoadFavoritesFile(inv.args[0], s.editing); }});
    table.Add({.name = "export",
               .usage = "export [--gamedir=NAME] FILE",
               .summary = "writes the list to FILE as a ServerBrowser.vdf with the game directory NAME "
                          "(cstrike by default; czero, csource)",
               .options = {{.name = "gamedir", .takesValue = true}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   // No check is registered, so the gamedir value is passed to the writer as
                   // given.
                   WriteFavoritesFile(inv.args[0], s.editing.List(), inv.Option("gamedir", "cstrike"));
               }});
}

} // namespace quornel::cli
