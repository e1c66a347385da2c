#pragma once

#include <filesystem>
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

// The file name of a path: what follows its last separator.
std::string_view FileNameOf(std::string_view path, char separator = NativeSeparator);

// Removes one trailing separator, but keeps a drive root and a lone separator.
// Only the given separator counts: a path typed with the other one keeps it.
std::string StripTrailingBackslash(const std::string& text, char separator = NativeSeparator);

// directory followed by name, with one separator between them.
std::string JoinPath(const std::string& directory, const std::string& name, char separator = NativeSeparator);

// A path of std::filesystem from the program's text of it (UTF-8 bytes on
// every system), and back. Every std::filesystem call on a path held as text
// goes through these: on Windows the standard library reads a narrow string
// byte by byte as Latin-1 but writes one back as UTF-8, so "Иван" would name
// another folder and come back garbled.
std::filesystem::path PathOf(std::string_view text);
std::string TextOf(const std::filesystem::path& path);

} // namespace quornel
