#include "cli/Cli.h"

#include "favorites/FavoritesImport.h"

#include <ostream>

namespace quornel::cli {

void RegisterImportOperations(OperationTable& table)
{
    table.Add({.name = "import",
               .usage = "import [--history] FILE",
               .summary = "merges the favourites of FILE, a ServerBrowser.vdf or serverbrowser_hist.vdf in any "
                          "of the layouts players have (--history: its history too); a malformed FILE gives "
                          "what precedes the fault, whose position goes to standard error",
               .options = {{.name = "history"}},
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   const std::string& path = inv.args[0];
                   const FavoritesImportResult result = ImportFavoritesFile(path, s.editing, inv.Has("history"));
                   if (result.fault)
                       s.err << "quornel-cli: " << path << ": " << result.fault->Describe() << "\n";
               }});
}

} // namespace quornel::cli
