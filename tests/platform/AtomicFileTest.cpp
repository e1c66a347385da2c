/*
 * Tests AtomicWriteFile, which replaces a file's contents as one step. The fixture places a target
 * file in a temporary folder and counts the folder's entries, so any leftover temporary file fails
 * a test. A fault hook, reset in TearDown, makes one chosen stage report an error number. The
 * tests then check that FileWriteError carries that stage and number and that the old contents
 * survive.
 */
#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace quornel {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;

class AtomicWriteTest : public testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        target = dir / "file.txt";
    }
    // The hook is cleared so an injected fault cannot leak into later tests.
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        TempFolderTest::TearDown();
    }
    // Counts every entry in the folder. A result of 1 means no temporary file was left beside the
    // target.
    size_t FilesInDir() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path target;
};

TEST_F(AtomicWriteTest, CreatesAndReplacesKeepingPermissions)
{
    AtomicWriteFile(target.string(), "first");
    EXPECT_EQ(ReadBytes(target), "first");
    ::chmod(target.string().c_str(), 0640);
    // A 3 MiB replacement must keep the 0640 mode set on the old file.
    AtomicWriteFile(target.string(), std::string(3 << 20, 'x'));
    EXPECT_EQ(ReadBytes(target).size(), 3u << 20);
    struct stat st {};
    ::stat(target.string().c_str(), &st);
#ifdef _WIN32
    // Windows has no mode bits, only the read-only attribute: the file stays writable.
    EXPECT_NE(st.st_mode & _S_IWRITE, 0);
#else
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicWriteTest, AFailureAtAnyStageLeavesTheOldFileWhole)
{
    using Stage = FileWriteError::Stage;
    AtomicWriteFile(target.string(), "old content");
    // For each stage in turn, the hook fails only that stage with ENOSPC. The exception must name
    // that stage and error, and the old file must stay whole with no stray file left.
    for (const Stage failing : {Stage::Create, Stage::Write, Stage::Flush, Stage::Rename}) {
        SetAtomicWriteFaultForTesting([failing](Stage stage) { return stage == failing ? ENOSPC : 0; });
        try {
            AtomicWriteFile(target.string(), "new content");
            ADD_FAILURE();
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.stage(), failing);
            EXPECT_EQ(e.error(), ENOSPC);
        }
        EXPECT_EQ(ReadBytes(target), "old content");
        EXPECT_EQ(FilesInDir(), 1u);
    }
}

// A read-only target is refused and keeps its contents, and a folder cannot be used as the target.
// A missing parent folder fails at Create with ENOENT.
TEST_F(AtomicWriteTest, RefusesReadOnlyTargetsFoldersAndMissingFolders)
{
    AtomicWriteFile(target.string(), "kept");
    ::chmod(target.string().c_str(), 0444);
    EXPECT_THROW(AtomicWriteFile(target.string(), "new"), FileWriteError);
    EXPECT_EQ(ReadBytes(target), "kept");
    EXPECT_THROW(AtomicWriteFile(dir.string(), "x"), FileWriteError);
    try {
        AtomicWriteFile((dir / "gone" / "file").string(), "x");
        ADD_FAILURE();
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.stage(), FileWriteError::Stage::Create);
        EXPECT_EQ(e.error(), ENOENT);
    }
    // SystemErrorText turns an error number into the system's message for it.
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
}

} // namespace
} // namespace quornel
