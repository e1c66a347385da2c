/*
 * Tests a folder for writability by creating a file of a random name with exclusive creation and
 * removing it again.
 */
#include "settings/WritableFolder.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quornel {

namespace {

#ifdef _WIN32
// Exclusive creation fails with EEXIST on a name already taken, so no existing file is ever opened
// or removed.
int CreateNew(const std::string& path)
{
    return ::_open(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}
void CloseAndRemove(int fd, const std::string& path)
{
    ::_close(fd);
    ::_unlink(path.c_str());
}
#else
int CreateNew(const std::string& path)
{
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
}
void CloseAndRemove(int fd, const std::string& path)
{
    ::close(fd);
    ::unlink(path.c_str());
}
#endif

} // namespace

bool CanCreateFileIn(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string probe = (std::filesystem::path(folder) / (".Quornel-probe-" + std::to_string(random()))).string();
        const int fd = CreateNew(probe);
        if (fd >= 0) {
            CloseAndRemove(fd, probe);
            return true;
        }
        // A taken name retries with a new random number, up to 8 times; any other failure means
        // the folder cannot take new files.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace quornel
