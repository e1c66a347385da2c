/*
 * Splits, joins and trims path text by a given separator. The backslash form also accepts '/', and
 * roots such as "/" and "C:\" stay intact. PathOf and TextOf convert between UTF-8 text and
 * std::filesystem paths.
 */
#include "platform/Paths.h"

namespace quornel {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool IsPathSeparator(char c, char separator)
{
    return c == separator || (separator == '\\' && c == '/');
}

bool IsDriveRoot(std::string_view text, char separator)
{
    return separator == '\\' && text.size() == 3 && IsAsciiLetter(text[0]) && text[1] == ':' && text[2] == '\\';
}

std::string FolderOfFile(const std::string& path, char separator)
{
    size_t last = path.size();
    while (last > 0 && !IsPathSeparator(path[last - 1], separator))
        --last;
    if (last == 0)
        return {};
    --last; // the separator's position
    // For "C:\a.txt" the separator sits at 2 with "C:" before it, so "C:\" is returned; "/a" has
    // it at 0 and gives "/".
    const bool driveRoot = separator == '\\' && last == 2 && IsAsciiLetter(path[0]) && path[1] == ':';
    if (last == 0 || driveRoot)
        return path.substr(0, last + 1);
    return path.substr(0, last);
}

std::string_view FileNameOf(std::string_view path, char separator)
{
    size_t start = path.size();
    while (start > 0 && !IsPathSeparator(path[start - 1], separator))
        --start;
    return path.substr(start);
}

std::string StripTrailingBackslash(const std::string& text, char separator)
{
    // size() > 1 keeps a lone separator: "/" stays as it is, while "/tmp/" becomes "/tmp".
    if (text.size() > 1 && text.back() == separator && !IsDriveRoot(text, separator))
        return text.substr(0, text.size() - 1);
    return text;
}

std::string JoinPath(const std::string& directory, const std::string& name, char separator)
{
    // An empty directory gives name alone, and a directory already ending in the separator gets
    // none added.
    if (directory.empty() || directory.back() == separator)
        return directory + name;
    return directory + separator + name;
}

std::filesystem::path PathOf(std::string_view text)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return std::filesystem::path(text);
#endif
}

std::string TextOf(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

} // namespace quornel
