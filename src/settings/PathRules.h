#pragma once

#include "platform/Paths.h"

#include <functional>
#include <string>
#include <string_view>

namespace quornel {

// Answers whether a directory of that name exists; injected so that tests
// need no real folders.
using DirectoryExistsFn = std::function<bool(const std::string& directory)>;

bool IsExistingDirectory(const std::string& directory);

// The game's configuration folder below an install directory:
// "\\platform\\config" or "/platform/config".
std::string ConfigFolder(char separator = NativeSeparator);

// Equality ignoring letter case with Unicode case folding of UTF-8 text;
// text that is not UTF-8 is compared with ASCII letters folded.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

} // namespace quornel
