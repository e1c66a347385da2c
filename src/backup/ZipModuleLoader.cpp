// PackIntoZip and UnpackZip for the programs: they load the zip module on
// first use and run its code (see ZipModule.h).

#include "backup/ZipModule.h"
#include "common/Translate.h"
#include "platform/ProgramModule.h"

namespace quornel {

namespace {

const LoadedModule<ZipFunctions>& Module()
{
    static const LoadedModule<ZipFunctions> module = LoadModuleFunctions<ZipFunctions>(
        QUORNEL_ZIP_MODULE_INSTALL_DIR, QUORNEL_ZIP_MODULE_NAME, QUORNEL_ZIP_MODULE_ENTRY);
    return WithProgramsTranslator(module);
}

// A module that does not load fails the command as its own errors would.
void ReportMissingModule(const std::string& fileName, const ZipErrorHandler& onError)
{
    onError({fileName, Tr("backup", "the zip module did not load"), 0, Module().error});
}

} // namespace

int PackIntoZip(const std::string& archivePath, const std::string& filePath, const ZipErrorHandler& onError)
{
    if (!Module().functions) {
        ReportMissingModule(archivePath, onError);
        return 0;
    }
    return Module().functions->pack(archivePath, filePath, onError);
}

int UnpackZip(const std::string& archivePath, const std::string& directory, const ZipErrorHandler& onError,
              const CorruptHeaderQuestion& continueWithoutCentralDirectory)
{
    if (!Module().functions) {
        ReportMissingModule(archivePath, onError);
        return 0;
    }
    return Module().functions->unpack(archivePath, directory, onError, continueWithoutCentralDirectory);
}

} // namespace quornel
