// Arbitrary bytes restored as a zip archive into a fresh folder: nothing may
// appear anywhere else, the working directory comes back, and no link is left
// in the target.
#include "FuzzSupport.h"

#include "backup/ZipUnpack.h"

#include <unistd.h>

using namespace quornel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Three levels of folders, so that "../../../x" has somewhere to land.
    const fs::path sandbox = fuzz::ScratchDir() / "sandbox";
    const fs::path target = sandbox / "a" / "b" / "target";
    fs::remove_all(sandbox);
    fs::create_directories(target);
    const fs::path archive = sandbox / "a" / "archive.zip";
    fuzz::WriteBytes(archive, fuzz::AsText(data, size));
    const fs::path cwd = fs::current_path();

    int reports = 0;
    UnpackZip(archive.string(), target.string(), [&reports](const ZipErrorReport&) { ++reports; },
              [] { return true; });

    FUZZ_CHECK(fs::current_path() == cwd);
    for (auto it = fs::recursive_directory_iterator(sandbox); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        const bool inTarget = std::mismatch(target.begin(), target.end(), p.begin(), p.end()).first == target.end();
        if (!inTarget) {
            const bool expected = p == sandbox / "a" || p == sandbox / "a" / "b" || p == archive;
            if (!expected)
                std::fprintf(stderr, "written outside the target: %s\n", p.c_str());
            FUZZ_CHECK(expected);
        }
        FUZZ_CHECK(!it->is_symlink());
        if (it->is_directory())
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
    }
    FUZZ_CHECK(reports >= 0);
    return 0;
}
