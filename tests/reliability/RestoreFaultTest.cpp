// The restore replaces a file through a staged copy that the archive library
// creates and renames. Each of those steps failing on a real file system
// leaves the previous file as it was and no staged copy behind, and the
// failure reaches the error box.
#include "Sandbox.h"

#include "backup/ZipUnpack.h"

#include <zip.h>

namespace quornel {
namespace {

using namespace testing;

constexpr const char* Previous = "previous bytes \x1a\r\n";

class RestoreFaultTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        archive = dir / "FavSvrLst.zip";
        zip_t* za = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        ASSERT_NE(za, nullptr);
        static const char content[] = "restored bytes";
        zip_file_add(za, "ServerBrowser.vdf", zip_source_buffer(za, content, sizeof content - 1, 0), 0);
        ASSERT_EQ(zip_close(za), 0);
    }

    // Restores the archive into target; the names of the entries reported.
    std::vector<std::string> Restore(const fs::path& target)
    {
        std::vector<std::string> reported;
        UnpackZip(archive.string(), target.string(), [&reported](const ZipErrorReport& r) { reported.push_back(r.fileName); }, {});
        return reported;
    }

    fs::path archive;
};

TEST_F(RestoreFaultTest, NoRoomForTheStagedCopy)
{
    // A file system with no inode left after the previous file.
    const fs::path target = dir / "target";
    fs::create_directories(target);
    if (std::system(("mount -t tmpfs -o size=1m,nr_inodes=2 quornel-noinodes " + target.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    WriteBytes(target / "ServerBrowser.vdf", Previous);

    EXPECT_EQ(Restore(target), std::vector<std::string>{"ServerBrowser.vdf"});
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), Previous);
    EXPECT_EQ(Tree(target), std::vector<std::string>{"ServerBrowser.vdf"});
    std::system(("umount " + target.string()).c_str());
}

TEST_F(RestoreFaultTest, ThePreviousFileCannotBeReplaced)
{
    // An immutable file refuses the rename over it, even to root.
    const fs::path target = dir / "target";
    fs::create_directories(target);
    const fs::path file = target / "ServerBrowser.vdf";
    WriteBytes(file, Previous);
    if (std::system(("chattr +i " + file.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr is not available here";

    const std::vector<std::string> reported = Restore(target);
    std::system(("chattr -i " + file.string()).c_str());
    EXPECT_EQ(reported, std::vector<std::string>{"ServerBrowser.vdf"});
    EXPECT_EQ(ReadBytes(file), Previous);
    EXPECT_EQ(Tree(target), std::vector<std::string>{"ServerBrowser.vdf"});
}

} // namespace
} // namespace quornel
