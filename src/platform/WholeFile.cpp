#include "platform/WholeFile.h"

#include "platform/Paths.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quornel {

namespace {

int SystemError()
{
    return errno != 0 ? errno : EIO;
}

template <typename Bytes>
int ReadInto(const std::string& path, Bytes& data)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(PathOf(path), ec);
    if (fs::is_directory(status))
        return EISDIR;
    errno = 0;
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return SystemError();
    if (fs::is_regular_file(status)) {
        if (const auto size = fs::file_size(PathOf(path), ec); !ec)
            data.reserve(data.size() + static_cast<size_t>(size));
    }
    errno = 0;
    char chunk[1 << 16];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        data.insert(data.end(), chunk, chunk + got);
        if (got < sizeof chunk)
            break;
    }
    return std::ferror(file.get()) ? SystemError() : 0;
}

} // namespace

int ReadWholeFile(const std::string& path, std::string& data)
{
    return ReadInto(path, data);
}

int ReadWholeFile(const std::string& path, std::vector<char>& data)
{
    return ReadInto(path, data);
}

} // namespace quornel
