#pragma once

#include "support/TempFolder.h"

#include <cstddef>
#include <random>
#include <string>

namespace quornel::testing {

inline std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// A fresh folder of the test's own.
using SandboxTest = TempFolderTest;

} // namespace quornel::testing
