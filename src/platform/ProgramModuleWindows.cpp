/*
 * Loads optional modules on Windows. It finds the running executable's path, tries installDir
 * under its folder and then the folder itself, and returns the entry function's address or a
 * message built from the system's error text. Paths go through PathOf and TextOf so UTF-8 names
 * survive.
 */
#include "platform/ProgramModule.h"

#include "platform/Paths.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace quornel {

namespace fs = std::filesystem;

namespace {

std::string SystemMessage(DWORD code)
{
    // DWORD codes go through system_category, which on Windows gives the system's text for that
    // code.
    return std::system_category().message(static_cast<int>(code));
}

} // namespace

ProgramModule LoadProgramModule(const std::string& installDir, const std::string& fileName, const char* entryName)
{
    ProgramModule loaded;
    // GetModuleFileNameW truncates into a buffer that is too small and returns its size. A length
    // equal to the size therefore means retry with twice the room, so 260 grows to 520.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) {
            loaded.error = "cannot find the program's folder: " + SystemMessage(GetLastError());
            return loaded;
        }
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const fs::path programDir = fs::path(program).parent_path();
    std::error_code failed;
    for (const fs::path& dir : {programDir / PathOf(installDir), programDir}) {
        const fs::path module = (dir / PathOf(fileName)).lexically_normal();
        if (!fs::exists(module, failed)) {
            // Only the first missing path is recorded, so when neither exists the install path is
            // the one named.
            if (loaded.error.empty())
                loaded.error = "cannot find " + TextOf(module);
            continue;
        }
        // The libraries the module imports are looked for first beside it,
        // then as the program's own are (the system's folders, PATH).
        const HMODULE handle = LoadLibraryExW(module.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!handle) {
            loaded.error = TextOf(module) + ": " + SystemMessage(GetLastError());
            return loaded;
        }
        // GetProcAddress returns FARPROC, which is cast to void* to fit ProgramModule.
        loaded.entry = reinterpret_cast<void*>(GetProcAddress(handle, entryName));
        if (!loaded.entry)
            loaded.error = std::string(entryName) + " is missing from " + TextOf(module) + ": " + SystemMessage(GetLastError());
        return loaded;
    }
    return loaded;
}

std::string ProgramFolder()
{
    // Uses the same growing buffer; a zero length gives an empty folder.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0)
            return {};
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    return TextOf(fs::path(program).parent_path());
}

} // namespace quornel
