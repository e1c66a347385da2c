/*
 * Registers the command line's backup and restore operations over PackIntoZip and UnpackZip. Each
 * error is printed as one line on the session's error stream while the work goes on. Only after
 * the call returns does the operation fail, with ReportedFailure, so RunCli exits with 1 without
 * printing the error a second time.
 */
#include "cli/Cli.h"

#include "backup/ZipError.h"
#include "backup/ZipPack.h"
#include "backup/ZipUnpack.h"
#include "common/Errors.h"

#include <ostream>

namespace quornel::cli {

namespace {

// Prints each error as the box would show it and remembers that one came.
struct ErrorLines {
    std::ostream& err;
    bool any = false;

    ZipErrorHandler Handler()
    {
        // The handler captures this, so it must not outlive its ErrorLines; both uses call it
        // within the same block.
        return [this](const ZipErrorReport& report) {
            err << "quornel-cli: " << ZipErrorLine(report) << "\n";
            any = true;
        };
    }
};

} // namespace

void RegisterBackupOperations(OperationTable& table)
{
    table.Add({.name = "backup",
               .usage = "backup FILE ZIP",
               .summary = "packs FILE into the zip archive ZIP, stored under FILE's bare name",
               .requiredArgs = 2,
               .run = [](Session& s, const Invocation& inv) {
                   ErrorLines errors{s.err};
                   // The usage is FILE ZIP, so args[1] is the archive and args[0] the file.
                   PackIntoZip(inv.args[1], inv.args[0], errors.Handler());
                   if (errors.any)
                       throw ReportedFailure();
               }});
    table.Add({.name = "restore",
               .usage = "restore [--recover] ZIP DIR",
               .summary = "unpacks every entry of ZIP into DIR; --recover unpacks an archive "
                          "without a central directory by walking its local headers",
               .options = {{.name = "recover"}},
               .requiredArgs = 2,
               .run = [](Session& s, const Invocation& inv) {
                   ErrorLines errors{s.err};
                   bool declined = false;
                   // This answers the header question: without --recover it answers No and records
                   // that, so the restore ends with one error that names the option.
                   UnpackZip(inv.args[0], inv.args[1], errors.Handler(), [&] {
                       declined = !inv.Has("recover");
                       return !declined;
                   });
                   // The declined check comes first, because a declined archive has reported no
                   // errors through the handler.
                   if (declined)
                       throw quornel::QuornelError(inv.args[0] + ": Header error... (missing or corrupt); restore --recover unpacks it anyway");
                   if (errors.any)
                       throw ReportedFailure();
               }});
}

} // namespace quornel::cli
