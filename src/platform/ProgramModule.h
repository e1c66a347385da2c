#pragma once

#include "common/Translate.h"

#include <string>

// Code that most runs never use (the zip code, the HTTPS fetch and the
// keyring) is built as a module of its own and loaded on first use, so that
// every start is spared mapping and relocating the libraries it pulls in.
// Linux and Windows.

// Marks a module's entry function, the one symbol it exports.
#ifdef _WIN32
#define QUORNEL_MODULE_ENTRY __declspec(dllexport)
#else
#define QUORNEL_MODULE_ENTRY __attribute__((visibility("default")))
#endif

namespace quornel {

struct ProgramModule {
    // The module's entry function, null when it did not load.
    void* entry = nullptr;
    // Why it did not load.
    std::string error;
};

// Loads the module fileName, looked for at installDir relative to the
// program's folder (where it is installed) and then beside the program (a
// build folder), and finds its entry function. Never unloaded: its code
// runs until the program ends. installDir and fileName are UTF-8.
ProgramModule LoadProgramModule(const std::string& installDir, const std::string& fileName, const char* entryName);

// A module whose entry function returns its table of functions.
template <typename Functions>
struct LoadedModule {
    const Functions* functions = nullptr; // null when it did not load
    std::string error;                    // why it did not load
};

// Loads such a module and asks its entry for the table (see LoadProgramModule).
template <typename Functions>
LoadedModule<Functions> LoadModuleFunctions(const std::string& installDir, const std::string& fileName,
                                            const char* entryName)
{
    const ProgramModule loaded = LoadProgramModule(installDir, fileName, entryName);
    if (!loaded.entry)
        return {nullptr, loaded.error};
    return {reinterpret_cast<const Functions* (*)()>(loaded.entry)(), {}};
}

// A module keeps a translation hook of its own (its table's setTranslator).
// Handed the program's on every use, as the program's may change after the
// module loaded.
template <typename Functions>
const LoadedModule<Functions>& WithProgramsTranslator(const LoadedModule<Functions>& module)
{
    if (module.functions)
        module.functions->setTranslator(CurrentTranslator());
    return module;
}

// The running program's folder (UTF-8); empty when it can't be found.
std::string ProgramFolder();

} // namespace quornel
