/*
 * Finds the program's folder through /proc/self/exe and loads a module from installDir under it,
 * or else from beside the program. It returns the module's entry symbol or the reason loading
 * failed.
 */
#include "platform/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace quornel {

namespace fs = std::filesystem;

ProgramModule LoadProgramModule(const std::string& installDir, const std::string& fileName, const char* entryName)
{
    ProgramModule loaded;
    std::error_code failed;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", failed).parent_path();
    if (failed) {
        loaded.error = "cannot find the program's folder: " + failed.message();
        return loaded;
    }
    // When neither path exists, the message names the install path tried first. A module that is
    // found but fails to load stops the search.
    for (const fs::path& dir : {programDir / installDir, programDir}) {
        const fs::path module = (dir / fileName).lexically_normal();
        if (!fs::exists(module, failed)) {
            if (loaded.error.empty())
                loaded.error = "cannot find " + module.string();
            continue;
        }
        // RTLD_NOW resolves every symbol at load time, so an unresolvable import fails here rather
        // than mid-run.
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            loaded.error = dlerror();
            return loaded;
        }
        loaded.entry = dlsym(handle, entryName);
        if (!loaded.entry)
            loaded.error = dlerror();
        return loaded;
    }
    return loaded;
}

std::string ProgramFolder()
{
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    return failed ? std::string() : program.parent_path().string();
}

} // namespace quornel
