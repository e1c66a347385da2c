/*
 * Replaces a file's contents in one step. The data is written to a temporary file beside the
 * target, flushed to disk, then renamed over the target. Each failure throws a FileWriteError
 * naming its stage, and a test hook can inject an error code before each stage.
 */
#include "core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#endif

namespace quornel {

namespace {

AtomicWriteFault& Fault()
{
    static AtomicWriteFault fault;
    return fault;
}

int Injected(FileWriteError::Stage stage)
{
    // A nonzero result is the errno the stage fails with; with no hook installed, every stage
    // proceeds.
    return Fault() ? Fault()(stage) : 0;
}

const char* StageText(FileWriteError::Stage stage)
{
    switch (stage) {
    case FileWriteError::Stage::Create:
        return "create";
    case FileWriteError::Stage::Write:
        return "write";
    case FileWriteError::Stage::Flush:
        return "flush";
    case FileWriteError::Stage::Rename:
        return "replace";
    }
    return "write";
}

// Removes the temporary file on every way out but success.
struct TempFile {
    std::string path;
    int fd = -1;
    bool keep = false;
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

FileWriteError::FileWriteError(Stage stage, int error, const std::string& path)
    : QuornelError(Format("cannot %s %s: %s", StageText(stage), path.c_str(), SystemErrorText(error).c_str())),
      stage_(stage), error_(error), path_(path)
{
}

std::string SystemErrorText(int error)
{
    std::string text = std::strerror(error);
    // Trailing blanks and full stops are cut so the system text ends the message on a word.
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

void SetAtomicWriteFaultForTesting(AtomicWriteFault fault)
{
    Fault() = std::move(fault);
}

void AtomicWriteFile(const std::string& path, std::string_view data)
{
    using Stage = FileWriteError::Stage;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw FileWriteError(Stage::Create, EISDIR, path);
    // A file with no write bit at all is refused up front, because the rename alone would replace
    // it.
    if (exists && (old.st_mode & 0222) == 0)
        throw FileWriteError(Stage::Create, EACCES, path);
    if (const int e = Injected(Stage::Create))
        throw FileWriteError(Stage::Create, e, path);

    TempFile temp;
    // The temporary file sits in the target's directory so the rename stays on one file system;
    // mkstemp fills in the six X's.
    std::string pattern = path + ".XXXXXX";
    temp.fd = ::mkstemp(pattern.data());
    if (temp.fd < 0)
        throw FileWriteError(Stage::Create, errno, path);
    temp.path = pattern;
    // An existing file keeps its permission bits. A new one gets 0666 less the umask, which can
    // only be read by setting it, so the second call restores it.
    const mode_t mode = exists ? (old.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    ::fchmod(temp.fd, mode);

    size_t done = 0;
    while (done < data.size()) {
        if (const int e = Injected(Stage::Write))
            throw FileWriteError(Stage::Write, e, path);
        // Each write call takes at most 1 MiB. An interrupted call is retried, and a call that
        // writes nothing is reported as a full disk.
        const size_t chunk = std::min<size_t>(data.size() - done, 1 << 20);
        const ssize_t n = ::write(temp.fd, data.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileWriteError(Stage::Write, errno, path);
        }
        if (n == 0)
            throw FileWriteError(Stage::Write, ENOSPC, path);
        done += static_cast<size_t>(n);
    }
    if (const int e = Injected(Stage::Flush))
        throw FileWriteError(Stage::Flush, e, path);
    if (::fsync(temp.fd) != 0)
        throw FileWriteError(Stage::Flush, errno, path);
    if (::close(temp.fd) != 0) {
        // The descriptor is marked closed even when close fails, so the destructor does not close
        // it a second time.
        temp.fd = -1;
        throw FileWriteError(Stage::Flush, errno, path);
    }
    temp.fd = -1;
    if (const int e = Injected(Stage::Rename))
        throw FileWriteError(Stage::Rename, e, path);
    if (::rename(temp.path.c_str(), path.c_str()) != 0)
        throw FileWriteError(Stage::Rename, errno, path);
    // Only after a successful rename is the temporary path kept; every throw above lets TempFile
    // unlink it.
    temp.keep = true;
}

} // namespace quornel
