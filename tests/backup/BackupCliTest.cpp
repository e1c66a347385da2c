#include "cli/Cli.h"

#include "ZipFixtures.h"
#include "support/FakeHostLookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quornel {
namespace {

using namespace quornel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BackupCliTest : public SandboxTest {
protected:
    struct Result {
        int code;
        std::string out, err;
    };
    Result RunWith(const std::vector<std::string>& args)
    {
        FakeHostLookup lookup;
        std::istringstream in;
        std::ostringstream out, err;
        const int code = cli::RunCli(args, in, out, err, lookup);
        return {code, out.str(), err.str()};
    }
};

TEST_F(BackupCliTest, BackupAndRestoreRoundTrip)
{
    const fs::path file = sandbox / "config" / "ServerBrowser.vdf";
    const fs::path zip = sandbox / "FavSvrLst.zip";
    const fs::path target = sandbox / "target";
    WriteAll(file, "favourites");
    fs::create_directories(target);
    const Result backup = RunWith({"backup", file, zip});
    EXPECT_EQ(backup.code, 0);
    EXPECT_EQ(backup.err, "");
    const Result restore = RunWith({"restore", zip, target});
    EXPECT_EQ(restore.code, 0);
    EXPECT_EQ(restore.err, "");
    EXPECT_EQ(ReadAll(target / "ServerBrowser.vdf"), "favourites");
}

TEST_F(BackupCliTest, ErrorsArePrintedOneALineAndEndTheRunWithOne)
{
    const fs::path missing = sandbox / "ServerBrowser.vdf";
    const Result backup = RunWith({"backup", missing, sandbox / "a.zip", "count"});
    EXPECT_EQ(backup.code, 1);
    EXPECT_EQ(backup.out, "");
    EXPECT_EQ(backup.err, "quornel-cli: File : " + missing.string() + " | Error# : 2 | No such file or directory | file not packed\n");

    const fs::path target = sandbox / "target";
    fs::create_directories(target);
    const Result restore = RunWith({"restore", Fixture("hostile.zip"), target});
    EXPECT_EQ(restore.code, 1);
    EXPECT_EQ(std::count(restore.err.begin(), restore.err.end(), '\n'), 9);
    EXPECT_THAT(restore.err, ::testing::HasSubstr("quornel-cli: File : ../evil-dotdot.txt | Error# : 1 | "));
    EXPECT_THAT(Tree(target), ElementsAre("good.txt"));
}

TEST_F(BackupCliTest, AnArchiveWithoutCentralDirectoryNeedsRecover)
{
    const std::string whole = ZipBytes({{"ServerBrowser.vdf", "new"}});
    const fs::path zip = sandbox / "cut.zip";
    WriteAll(zip, whole.substr(0, whole.find("PK\1\2")));
    const fs::path target = sandbox / "target";
    fs::create_directories(target);

    const Result refused = RunWith({"restore", zip, target});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "quornel-cli: " + zip.string() + ": Header error... (missing or corrupt); restore --recover unpacks it anyway\n");
    EXPECT_THAT(Tree(target), IsEmpty());

    const Result recovered = RunWith({"restore", "--recover", zip, target});
    EXPECT_EQ(recovered.code, 0);
    EXPECT_EQ(ReadAll(target / "ServerBrowser.vdf"), "new");
}

} // namespace
} // namespace quornel
