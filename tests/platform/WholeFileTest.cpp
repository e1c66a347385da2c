/*
 * Checks ReadWholeFile, which appends a file's bytes to a string or char vector and returns 0 on
 * success or the system's error number. The reads must pass through NULs and line-end bytes
 * unchanged and must leave the target as it was on failure.
 */
#include "platform/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace quornel {
namespace {

using WholeFileTest = testing::TempFolderTest;

TEST_F(WholeFileTest, ReadsEveryByteAfterWhatIsThere)
{
    // Longer than one read's chunk, with NULs and both line ends.
    std::string bytes(200000, 'x');
    // A NUL and a mix of CR and LF show that nothing stops at a NUL or translates line ends.
    bytes[5] = '\0';
    bytes.replace(70000, 4, "\r\n\n\r");
    testing::WriteBytes(dir / "big", bytes);
    // The "kept" prefix shows the read appends rather than replaces.
    std::string text = "kept";
    EXPECT_EQ(ReadWholeFile((dir / "big").string(), text), 0);
    EXPECT_EQ(text, "kept" + bytes);

    std::vector<char> data;
    testing::WriteBytes(dir / "empty", "");
    EXPECT_EQ(ReadWholeFile((dir / "empty").string(), data), 0);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(ReadWholeFile((dir / "big").string(), data), 0);
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
}

TEST_F(WholeFileTest, FailuresGiveTheSystemsErrorNumber)
{
    std::string text;
    EXPECT_EQ(ReadWholeFile((dir / "missing").string(), text), ENOENT);
    EXPECT_EQ(ReadWholeFile(dir.string(), text), EISDIR);
    testing::WriteBytes(dir / "file", "x");
#ifdef _WIN32
    EXPECT_EQ(ReadWholeFile((dir / "file" / "below").string(), text), ENOENT); // Windows' answer below a file
#else
    EXPECT_EQ(ReadWholeFile((dir / "file" / "below").string(), text), ENOTDIR);
#endif
    // None of the three failed reads added anything.
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace quornel
