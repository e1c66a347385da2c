#pragma once

#include <string>
#include <string_view>

namespace quornel {

// Every path rule takes the separator: '\\' with drive roots such as "C:\\"
// on Windows, '/' with the root "/" elsewhere.
#ifdef _WIN32
constexpr char NativeSeparator = '\\';
#else
constexpr char NativeSeparator = '/';
#endif

// Whether c separates a path's pieces: the separator itself, and with the
// backslash form also '/', which Windows takes as well.
bool IsPathSeparator(char c, char separator);

// A drive letter, ":" and the separator; only the backslash form has drives.
bool IsDriveRoot(std::string_view text, char separator);

// The folder of a chosen file: the path without its file name and without the
// separating separator; a root ("/", "\\", "C:\\", "C:/") keeps its separator.
std::string FolderOfFile(const std::string& path, char separator = NativeSeparator);

} // namespace quornel
