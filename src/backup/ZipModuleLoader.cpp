// PackIntoZip and UnpackZip for the window: they load the zip module on first
// use and run its code (see ZipModule.h).

#include "backup/ZipModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace quornel {

namespace {

namespace fs = std::filesystem;

struct LoadedModule {
    const ZipFunctions* functions = nullptr;
    std::string error; // why it did not load
};

// The installed module lies at a fixed place relative to the program; in a
// build folder it lies beside the program.
LoadedModule LoadModule()
{
    LoadedModule loaded;
    std::error_code failed;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", failed).parent_path();
    if (failed) {
        loaded.error = "cannot find the program's folder: " + failed.message();
        return loaded;
    }
    for (const fs::path& dir : {programDir / QUORNEL_ZIP_MODULE_INSTALL_DIR, programDir}) {
        const fs::path module = (dir / QUORNEL_ZIP_MODULE_NAME).lexically_normal();
        if (!fs::exists(module, failed)) {
            if (loaded.error.empty())
                loaded.error = "cannot find " + module.string();
            continue;
        }
        // Never unloaded: its code runs until the program ends.
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            loaded.error = dlerror();
            return loaded;
        }
        const auto entry = reinterpret_cast<const ZipFunctions* (*)()>(dlsym(handle, QUORNEL_ZIP_MODULE_ENTRY));
        if (!entry) {
            loaded.error = dlerror();
            return loaded;
        }
        loaded.functions = entry();
        return loaded;
    }
    return loaded;
}

const LoadedModule& Module()
{
    static const LoadedModule module = LoadModule();
    return module;
}

// A module that does not load fails the command as its own errors would.
void ReportMissingModule(const std::string& fileName, const ZipErrorHandler& onError)
{
    onError({fileName, "the zip module did not load", 0, Module().error});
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
