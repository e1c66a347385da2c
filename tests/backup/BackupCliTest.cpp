/*
 * Runs the command-line tool through RunCliWith in a fresh sandbox folder per test, then checks
 * its exit code, its stdout and stderr, and the files it left behind. The backup subcommand packs
 * a file into a zip and the restore subcommand unpacks one into a folder. Each failure is expected
 * as one "quornel-cli: " line on stderr, with exit code 1. An archive cut before its central
 * directory is refused unless restore is given --recover.
 */
#include "ZipFixtures.h"
#include "support/CliRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace quornel {
namespace {

using namespace quornel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using BackupCliTest = SandboxTest;
using Result = CliResult;

// The entry is stored under its bare name, so the restore puts it directly in the target folder
// rather than under config/.
TEST_F(BackupCliTest, BackupAndRestoreRoundTrip)
{
    const fs::path file = dir / "config" / "ServerBrowser.vdf";
    const fs::path zip = dir / "FavSvrLst.zip";
    const fs::path target = dir / "target";
    WriteBytes(file, "favourites");
    fs::create_directories(target);
    const Result backup = RunCliWith({"backup", file.string(), zip.string()});
    EXPECT_EQ(backup.code, 0);
    EXPECT_EQ(backup.err, "");
    const Result restore = RunCliWith({"restore", zip.string(), target.string()});
    EXPECT_EQ(restore.code, 0);
    EXPECT_EQ(restore.err, "");
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "favourites");
}

TEST_F(BackupCliTest, ErrorsArePrintedOneALineAndEndTheRunWithOne)
{
    const fs::path missing = dir / "ServerBrowser.vdf";
    const Result backup = RunCliWith({"backup", missing.string(), (dir / "a.zip").string(), "count"});
    EXPECT_EQ(backup.code, 1);
    EXPECT_EQ(backup.out, "");
    // The missing file is reported in the one-line ZipErrorLine form, naming the file, the error
    // number, the system text and what was not done.
    EXPECT_EQ(backup.err, "quornel-cli: File : " + missing.string() + " | Error# : 2 | No such file or directory | file not packed\n");

    const fs::path target = dir / "target";
    fs::create_directories(target);
    const Result restore = RunCliWith({"restore", Fixture("hostile.zip").string(), target.string()});
    EXPECT_EQ(restore.code, 1);
    // hostile.zip holds nine refused entries, each reported on its own line; the exit code is
    // still 1 although its good entry was restored.
    EXPECT_EQ(std::count(restore.err.begin(), restore.err.end(), '\n'), 9);
    EXPECT_THAT(restore.err, ::testing::HasSubstr("quornel-cli: File : ../evil-dotdot.txt | Error# : 1 | "));
    // Only the harmless entry is written; no refused path escapes into the target or beyond it.
    EXPECT_THAT(Tree(target), ElementsAre("good.txt"));
}

TEST_F(BackupCliTest, AnArchiveWithoutCentralDirectoryNeedsRecover)
{
    const std::string whole = ZipBytes({{"ServerBrowser.vdf", "new"}});
    const fs::path zip = dir / "cut.zip";
    // Cutting at the first central directory signature "PK\1\2" drops the central directory and
    // the end record, leaving only local headers and data.
    WriteBytes(zip, whole.substr(0, whole.find("PK\1\2")));
    const fs::path target = dir / "target";
    fs::create_directories(target);

    const Result refused = RunCliWith({"restore", zip.string(), target.string()});
    EXPECT_EQ(refused.code, 1);
    // Without --recover the tool prints the refusal with a hint instead of asking, and writes
    // nothing.
    EXPECT_EQ(refused.err, "quornel-cli: " + zip.string() + ": Header error... (missing or corrupt); restore --recover unpacks it anyway\n");
    EXPECT_THAT(Tree(target), IsEmpty());

    // With --recover the cut archive's entry is read back from its local header.
    const Result recovered = RunCliWith({"restore", "--recover", zip.string(), target.string()});
    EXPECT_EQ(recovered.code, 0);
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "new");
}

} // namespace
} // namespace quornel
