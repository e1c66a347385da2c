/*
 * Opens files for reading in one shared way and reads them whole into a string or byte vector.
 * OpenToRead reports failure as an error number, gives EISDIR for a folder on both platforms, and
 * notes a regular file's size. ReadInto uses that size to reserve once, then appends 64 KiB
 * chunks.
 */
#include "platform/WholeFile.h"

#include "platform/Paths.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>

#ifdef _WIN32
#include <share.h>
#endif

namespace quornel {

namespace {

// A failed call may leave errno at 0, and EIO then keeps the result nonzero, because callers read
// 0 as success.
int SystemError()
{
    return errno != 0 ? errno : EIO;
}

template <typename Bytes>
int ReadInto(const std::string& path, Bytes& data)
{
    const ReadableFile file = OpenToRead(path);
    if (file.error != 0)
        return file.error;
    if (file.size != 0)
        data.reserve(data.size() + static_cast<size_t>(file.size));
    // Cleared so that SystemError reports an errno set by fread and not a stale one.
    errno = 0;
    char chunk[1 << 16];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file.handle.get());
        data.insert(data.end(), chunk, chunk + got);
        // A short chunk means end of file or an error, and the ferror test below tells them apart.
        if (got < sizeof chunk)
            break;
    }
    return std::ferror(file.handle.get()) ? SystemError() : 0;
}

} // namespace

ReadableFile OpenToRead(const std::string& path, bool keepWritersOut)
{
    ReadableFile file;
    errno = 0;
#ifdef _WIN32
    file.handle.reset(keepWritersOut ? ::_fsopen(path.c_str(), "rb", _SH_DENYWR) : std::fopen(path.c_str(), "rb"));
    if (!file.handle) {
        file.error = SystemError();
        // Windows refuses a folder as it refuses a file it may not read.
        std::error_code ec;
        if (std::filesystem::is_directory(PathOf(path), ec))
            file.error = EISDIR;
        return file;
    }
    struct _stat64 st {};
    if (::_fstat64(::_fileno(file.handle.get()), &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG)
        file.size = static_cast<uint64_t>(st.st_size);
#else
    (void)keepWritersOut; // no lock to take
    file.handle.reset(std::fopen(path.c_str(), "rb"));
    if (!file.handle) {
        file.error = SystemError();
        return file;
    }
    struct stat st {};
    if (::fstat(::fileno(file.handle.get()), &st) == 0) {
        // fopen of a directory can succeed on POSIX, so the handle is dropped here to make a
        // folder fail as it does on Windows.
        if (S_ISDIR(st.st_mode)) {
            file.handle.reset();
            file.error = EISDIR;
            return file;
        }
        if (S_ISREG(st.st_mode))
            file.size = static_cast<uint64_t>(st.st_size);
    }
#endif
    return file;
}

int ReadWholeFile(const std::string& path, std::string& data)
{
    return ReadInto(path, data);
}

int ReadWholeFile(const std::string& path, std::vector<char>& data)
{
    return ReadInto(path, data);
}

} // namespace quornel
