/*
 * Replaces a file by writing a temporary file beside it, syncing it to disk and renaming it over
 * the target, with small per-platform wrappers for creating, syncing, keeping permissions and
 * renaming. TempFile closes and deletes the temporary on any exit that does not set keep, so a
 * thrown FileWriteError leaves the old file and tries to leave no temporary. A process-wide hook
 * is consulted before each stage, so tests can make any stage fail with a chosen error number. The
 * same temporary-file step also probes whether a folder accepts new files.
 */
#include "platform/AtomicFile.h"

#include "common/Translate.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quornel {

namespace {

#ifdef _WIN32
int CreateTemp(std::string& pattern)
{
    // _mktemp_s takes the buffer size including the terminating null, hence size() + 1; _O_EXCL
    // then makes the open fail rather than reuse a name that appeared in between.
    if (_mktemp_s(pattern.data(), pattern.size() + 1) != 0)
        return -1;
    return _open(pattern.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int SyncFile(int fd)
{
    return _commit(fd);
}
void KeepMode(int, int) {}
int ReplaceFile(const std::string& from, const std::string& to)
{
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    // MoveFileExA reports through GetLastError, but callers read errno, so access denial becomes
    // EACCES and every other failure becomes EIO.
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return -1;
}
#else
int CreateTemp(std::string& pattern)
{
    return ::mkstemp(pattern.data());
}
int SyncFile(int fd)
{
    return ::fsync(fd);
}
void KeepMode(int fd, mode_t mode)
{
    ::fchmod(fd, mode);
}
int ReplaceFile(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}
#endif

AtomicWriteFault& Fault()
{
    static AtomicWriteFault fault;
    return fault;
}

int Injected(FileWriteError::Stage stage)
{
    return Fault() ? Fault()(stage) : 0;
}

const char* StageText(FileWriteError::Stage stage)
{
    switch (stage) {
    case FileWriteError::Stage::Create:
        return QUORNEL_TEXT_NOOP("platform", "cannot create %1: %2");
    case FileWriteError::Stage::Flush:
        return QUORNEL_TEXT_NOOP("platform", "cannot flush %1: %2");
    case FileWriteError::Stage::Rename:
        return QUORNEL_TEXT_NOOP("platform", "cannot replace %1: %2");
    case FileWriteError::Stage::Write:
        break;
    }
    return QUORNEL_TEXT_NOOP("platform", "cannot write %1: %2");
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
    : QuornelError(Fill(Tr("platform", StageText(stage)), {path, SystemErrorText(error)})),
      stage_(stage), error_(error), path_(path)
{
}

std::string SystemErrorText(int error)
{
    std::string text = std::strerror(error);
    // Trims the text so it can sit mid-sentence after "cannot write path: "; for example, "Access
    // denied. " becomes "Access denied".
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

void SetAtomicWriteFaultForTesting(AtomicWriteFault fault)
{
    Fault() = std::move(fault);
}

bool CanCreateFileIn(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::string pattern = JoinPath(folder, ".Quornel-probe-XXXXXX");
    TempFile probe;
    probe.fd = CreateTemp(pattern);
    if (probe.fd < 0)
        return false;
    probe.path = pattern; // removed again on the way out
    return true;
}

void AtomicWriteFile(const std::string& path, std::string_view data)
{
    size_t done = 0;
    // Feeds data to the piecewise overload in 1 MiB slices. Once done reaches data.size(), substr
    // returns an empty view, which ends the loop, so empty data writes an empty file.
    AtomicWriteFile(path, [&]() {
        const std::string_view piece = data.substr(done, size_t{1} << 20);
        done += piece.size();
        return piece;
    });
}

void AtomicWriteFile(const std::string& path, const std::function<std::string_view()>& next)
{
    using Stage = FileWriteError::Stage;
    // Checked before any temporary exists, so a directory or a target with no write bit at all
    // (0222 covers owner, group and other) fails with EISDIR or EACCES.
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (old.st_mode & S_IFMT) == S_IFDIR)
        throw FileWriteError(Stage::Create, EISDIR, path);
    if (exists && (old.st_mode & 0222) == 0)
        throw FileWriteError(Stage::Create, EACCES, path);
    if (const int e = Injected(Stage::Create))
        throw FileWriteError(Stage::Create, e, path);

    TempFile temp;
    std::string pattern = path + ".XXXXXX";
    temp.fd = CreateTemp(pattern);
    if (temp.fd < 0)
        throw FileWriteError(Stage::Create, errno, path);
    temp.path = pattern;
    // An existing file's permission bits carry over, and a new one gets 0666 minus the umask, so
    // umask 022 gives 0644. umask can only be read by setting it, hence the set and restore.
    const auto mode = exists ? (old.st_mode & 07777) : [] {
        const auto mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    KeepMode(temp.fd, mode);

    for (std::string_view data = next(); !data.empty(); data = next()) {
        size_t done = 0;
        while (done < data.size()) {
            if (const int e = Injected(Stage::Write))
                throw FileWriteError(Stage::Write, e, path);
            // Capped at 1 MiB per call so the count fits the unsigned cast. EINTR retries the same
            // chunk, and a zero-byte write counts as a full disk rather than looping.
            const size_t chunk = std::min<size_t>(data.size() - done, 1 << 20);
            const auto n = ::write(temp.fd, data.data() + done, static_cast<unsigned>(chunk));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileWriteError(Stage::Write, errno, path);
            }
            if (n == 0)
                throw FileWriteError(Stage::Write, ENOSPC, path);
            done += static_cast<size_t>(n);
        }
    }
    if (const int e = Injected(Stage::Flush))
        throw FileWriteError(Stage::Flush, e, path);
    if (SyncFile(temp.fd) != 0)
        throw FileWriteError(Stage::Flush, errno, path);
    if (::close(temp.fd) != 0) {
        // fd is cleared so the destructor does not close it a second time.
        temp.fd = -1;
        throw FileWriteError(Stage::Flush, errno, path);
    }
    temp.fd = -1;
    if (const int e = Injected(Stage::Rename))
        throw FileWriteError(Stage::Rename, e, path);
    if (ReplaceFile(temp.path, path) != 0)
        throw FileWriteError(Stage::Rename, errno, path);
    // After the rename the temporary name is gone; keep stops the destructor from unlinking it
    // anyway.
    temp.keep = true;
}

} // namespace quornel
