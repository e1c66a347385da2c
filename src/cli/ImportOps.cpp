#include "cli/Cli.h"

#include "favorites/FavoritesImport.h"

#include <ostream>

namespace quornel::cli {

void RegisterImportOperations(OperationTable& table)
{
    table.Add({"import", "import [--history] FILE\n"
                         "                       merges the favourites of FILE, a ServerBrowser.vdf or serverbrowser_hist.vdf in any\n"
                         "                       of the layouts players have (--history: its history too); a malformed FILE gives\n"
                         "                       what precedes the fault, whose position goes to standard error",
               {{"history", false}}, 1, {},
               [](Session& s, const Invocation& inv) {
                   const std::string& path = inv.args[0];
                   const FavoritesImportResult result = ImportFavoritesFile(path, s.editing, inv.Has("history"));
                   if (result.fault)
                       s.err << "quornel-cli: " << path << ": " << result.fault->Describe() << "\n";
               }});
}

} // namespace quornel::cli
