/*
 * Checks UnpackZip, which restores a zip's entries below a target folder and returns the number of
 * files written. It sends each refused or failed entry to the error handler and calls the question
 * callback only when the central directory is missing or corrupt. A true answer makes it recover
 * entries by walking the local headers; false writes nothing. The tests pin exact bytes, date and
 * mode, subfolders, replacement of read-only files, full disks, cut archives, bad checksums and
 * input that is not a zip. They also cover entries leaving the target, links, the working
 * directory, a size limit, a missing target, and UnZipCorruptZipHeader's own box.
 */
#include "backup/ZipUnpack.h"

#include "ZipFixtures.h"
#include "backup/ZipPack.h"
#include "support/FakeDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#ifdef __linux__
#include <sys/mount.h>
#endif
#include <sys/stat.h>

namespace quornel {
namespace {

using namespace quornel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Fixed answers to the corrupt-header question.
const CorruptHeaderQuestion Yes = [] { return true; };
const CorruptHeaderQuestion No = [] { return false; };

class ZipUnpackTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        target = dir / "target";
        fs::create_directories(target);
        archive = dir / "FavSvrLst.zip";
    }

    // Wraps UnpackZip so each call to the question is counted; without an answer given it answers
    // No.
    int Restore(const fs::path& zip, const CorruptHeaderQuestion& question = No)
    {
        return UnpackZip(zip.string(), target.string(), errors.Handler(), [&] {
            ++questions;
            return question();
        });
    }

    fs::path target, archive;
    int questions = 0;
};

TEST_F(ZipUnpackTest, RestoresTheBackupByteForByteWithItsDateAndPermissions)
{
#ifdef _WIN32
    GTEST_SKIP() << "mode bits and utimensat are POSIX's; the restore's bytes are checked on Windows by the other restore tests";
#else
    const fs::path source = dir / "config" / "ServerBrowser.vdf";
    std::string content;
    // All 256 byte values, so any text-mode conversion would show up.
    for (int i = 0; i < 256; ++i)
        content += static_cast<char>(i);
    WriteBytes(source, content);
    ::chmod(source.string().c_str(), 0640);
    // An odd second: the zip's own date has 2 s steps, the exact time travels in an extra field.
    const struct timespec times[2] = {{1600000001, 0}, {1600000001, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.string().c_str(), times, 0), 0);
    ASSERT_EQ(PackIntoZip(archive.string(), source.string(), errors.Handler()), 1);

    EXPECT_EQ(Restore(archive), 1);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_EQ(questions, 0);
    const fs::path restored = target / "ServerBrowser.vdf";
    EXPECT_EQ(ReadBytes(restored), content);
    struct stat st {};
    ASSERT_EQ(::stat(restored.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1600000001);
    // 07777 keeps only the permission bits, including setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
#endif
}

TEST_F(ZipUnpackTest, CreatesStoredSubFolders)
{
    // "platform/empty/" is a folder entry, and the backslash name is split into folders as well.
    WriteBytes(archive, ZipBytes({{"top.txt", "1"}, {"platform/config/ServerBrowser.vdf", "2"}, {"platform/empty/", ""},
                                {"old\\style\\name.txt", "3"}}));
    // 3 counts files only; the folder entry creates a folder but is not counted.
    EXPECT_EQ(Restore(archive), 3);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("old", "old/style", "old/style/name.txt", "platform", "platform/config",
                                          "platform/config/ServerBrowser.vdf", "platform/empty", "top.txt"));
    EXPECT_EQ(ReadBytes(target / "platform/config/ServerBrowser.vdf"), "2");
}

TEST_F(ZipUnpackTest, ReplacesAnExistingReadOnlyTarget)
{
    const fs::path existing = target / "ServerBrowser.vdf";
    WriteBytes(existing, "old");
    ::chmod(existing.string().c_str(), 0444);
    WriteBytes(archive, ZipBytes({{"ServerBrowser.vdf", "new favourites"}}));
    EXPECT_EQ(Restore(archive), 1);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_EQ(ReadBytes(existing), "new favourites");
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
}

TEST_F(ZipUnpackTest, AFailedWriteKeepsTheOldFile)
{
#ifndef __linux__
    GTEST_SKIP() << "needs a small tmpfs of its own, mounted with Linux's mount()";
#else
    // A small file system of its own fills up while the new file is written.
    if (::mount("tmpfs", target.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    // The destructor unmounts on every way out of the test, including a failed ASSERT.
    struct Unmount {
        fs::path dir;
        ~Unmount() { ::umount(dir.c_str()); }
    } unmount{target};
    const fs::path existing = target / "ServerBrowser.vdf";
    WriteBytes(existing, "old");
    ::chmod(existing.string().c_str(), 0444);
    // Inflated, the entry is 200000 bytes, well past the 64 KiB file system.
    WriteBytes(archive, ZipBytes({{"ServerBrowser.vdf", std::string(200000, 'A')}}));
    EXPECT_EQ(Restore(archive), 0);
    ASSERT_THAT(errors.Files(), ::testing::Contains("ServerBrowser.vdf"));
    EXPECT_EQ(errors.reports.back().errorNumber, ENOSPC);
    EXPECT_EQ(ReadBytes(existing), "old");
    // Besides keeping the old content, the failed write leaves no temporary file next to it.
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
#endif
}

// An archive cut off before its central directory, or inside the data of its last entry.
std::string Cut(const std::string& bytes, const std::string& at, int back = 0)
{
    const size_t pos = bytes.find(at);
    EXPECT_NE(pos, std::string::npos);
    return bytes.substr(0, pos - static_cast<size_t>(back));
}

TEST_F(ZipUnpackTest, WithoutCentralDirectoryAsksAndNoWritesNothing)
{
    WriteBytes(target / "ServerBrowser.vdf", "old");
    WriteBytes(archive, Cut(ZipBytes({{"ServerBrowser.vdf", "new"}, {"sub/b.txt", "b"}}), "PK\1\2"));
    // No writes nothing and reports nothing: the question is asked once and the old file is kept.
    EXPECT_EQ(Restore(archive, No), 0);
    EXPECT_EQ(questions, 1);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "old");
}

TEST_F(ZipUnpackTest, WithoutCentralDirectoryAndYesWalksTheLocalHeaders)
{
    WriteBytes(archive, Cut(ZipBytes({{"ServerBrowser.vdf", "new"}, {"sub/b.txt", "b"}}), "PK\1\2"));
    // After Yes both entries are read back from their local headers, including the one in a
    // subfolder.
    EXPECT_EQ(Restore(archive, Yes), 2);
    EXPECT_EQ(questions, 1);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf", "sub", "sub/b.txt"));
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "new");
}

TEST_F(ZipUnpackTest, ATruncatedEntryIsReportedAndNeverReplacesTheOldFile)
{
    // Varied digits keep the deflated data long, so a cut of 1000 bytes lands inside this entry.
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += std::to_string(i * 7919 % 10007);
    WriteBytes(target / "ServerBrowser.vdf", "old");
    WriteBytes(archive, Cut(ZipBytes({{"first.txt", "1"}, {"ServerBrowser.vdf", big}}), "PK\1\2", 1000));
    // The first entry is whole and restored; the cut one is reported, and the existing file stays
    // as it was.
    EXPECT_EQ(Restore(archive, Yes), 1);
    EXPECT_THAT(errors.Files(), ::testing::Contains("ServerBrowser.vdf"));
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf", "first.txt"));
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "old");
}

TEST_F(ZipUnpackTest, AWrongChecksumIsReportedAndTheOtherEntriesRestored)
{
    std::string bytes = ZipBytes({{"ServerBrowser.vdf", "new favourites"}, {"other.txt", "fine"}});
    // The CRC-32 of the first entry, in its local header (offset 14) and its central directory header (offset 16).
    bytes[14] ^= 0x55;
    // Both copies are changed alike, so the headers agree with each other and only the data check
    // fails.
    bytes[bytes.find("PK\1\2") + 16] ^= 0x55;
    WriteBytes(target / "ServerBrowser.vdf", "old");
    WriteBytes(archive, bytes);
    // Only other.txt is counted; the bad entry is reported and never replaces the old file.
    EXPECT_EQ(Restore(archive), 1);
    ASSERT_THAT(errors.Files(), ElementsAre("ServerBrowser.vdf"));
    EXPECT_NE(errors.reports[0].errorNumber, 0);
    EXPECT_FALSE(errors.reports[0].message.empty());
    EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "old");
    EXPECT_EQ(ReadBytes(target / "other.txt"), "fine");
}

TEST_F(ZipUnpackTest, WhatIsNoZipIsReportedWithoutAQuestion)
{
    // Both a text file and an empty file are reported under the archive's path.
    for (const std::string& content : {std::string("just text, no archive"), std::string()}) {
        errors.reports.clear();
        WriteBytes(archive, content);
        EXPECT_EQ(Restore(archive, Yes), 0);
        EXPECT_THAT(errors.Files(), ElementsAre(archive.string()));
    }
    errors.reports.clear();
    // A missing archive is reported with ENOENT.
    EXPECT_EQ(Restore(dir / "missing.zip", Yes), 0);
    EXPECT_THAT(errors.Files(), ElementsAre((dir / "missing.zip").string()));
    EXPECT_EQ(errors.reports[0].errorNumber, ENOENT);
    // None of these inputs leads to the corrupt-header question.
    EXPECT_EQ(questions, 0);
    EXPECT_THAT(Tree(target), IsEmpty());
}

TEST_F(ZipUnpackTest, RefusesEntriesThatLeaveTheTargetAndLinks)
{
    // Removed first, so its absence at the end shows the absolute entry was refused rather than
    // left over.
    const fs::path absolute = "/tmp/quornel-evil-absolute.txt";
    const fs::path rootBackslash = "/quornel-evil-backslash-root.txt";
    fs::remove(absolute);
    // Of hostile.zip's entries only good.txt is restored.
    EXPECT_EQ(Restore(Fixture("hostile.zip")), 1);
    // libarchive hands over stored backslashes as slashes.
    EXPECT_THAT(errors.Files(), UnorderedElementsAre("../evil-dotdot.txt", "sub/../../evil-nested.txt", absolute.string(),
                                                     "../evil-backslash.txt", "/quornel-evil-backslash-root.txt", "C:/evil-drive.txt",
                                                     "C:/evil-drive-slash.txt", "evil-link", "evil-abs-link"));
    EXPECT_THAT(Tree(target), ElementsAre("good.txt"));
    // Nothing was written anywhere in the sandbox outside target.
    EXPECT_THAT(Tree(dir), ElementsAre("target", "target/good.txt"));
    EXPECT_FALSE(fs::exists(absolute));
    EXPECT_FALSE(fs::exists(rootBackslash));
}

TEST_F(ZipUnpackTest, NeverWritesThroughALink)
{
    // A link entry is refused, so the file behind it lands in a plain folder.
    EXPECT_EQ(Restore(Fixture("link-then-file.zip")), 1);
    // The link entry "dir" is refused; the later file entry then creates dir as a real folder.
    EXPECT_THAT(errors.Files(), ElementsAre("dir"));
    EXPECT_THAT(Tree(dir), ElementsAre("target", "target/dir", "target/dir/evil-through-link.txt"));

    // A link already in the target is not followed either.
    fs::remove_all(target);
    fs::create_directories(target);
    fs::create_directories(dir / "outside");
    // Here target/dir is a link to outside, as the second argument is the link created.
    QUORNEL_LINK_OR_SKIP(dir / "outside", target / "dir");
    errors.reports.clear();
    EXPECT_EQ(Restore(Fixture("link-then-file.zip")), 0);
    // Both the existing link and the file under it are reported, and nothing is counted.
    EXPECT_THAT(errors.Files(), ElementsAre("dir", "dir/evil-through-link.txt"));
    EXPECT_THAT(Tree(dir / "outside"), IsEmpty());
}

// The restore writes below the target without entering it, whether the target
// is named through a link or relative to the working directory.
TEST_F(ZipUnpackTest, LeavesTheWorkingDirectoryAloneWhateverTheTargetsForm)
{
    WriteBytes(archive, ZipBytes({{"ServerBrowser.vdf", "favourites"}}));
    // Relative to a working folder of the test's own: the usual one may be on another drive.
    const fs::path working = fs::current_path();
    // The working folder becomes dir so that "target" is a relative name.
    fs::current_path(dir);
    EXPECT_EQ(UnpackZip(archive.string(), "target", errors.Handler(), No), 1);
    const fs::path after = fs::current_path();
    // The old working folder is put back before the checks, so a failing check cannot leave the
    // process inside dir.
    fs::current_path(working);
    EXPECT_EQ(after, dir);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));

    fs::remove(target / "ServerBrowser.vdf");
    const fs::path linked = dir / "linked";
    // linked points at target, so the restore is given the target through a link.
    QUORNEL_LINK_OR_SKIP(target, linked);
    EXPECT_EQ(UnpackZip(archive.string(), linked.string(), errors.Handler(), No), 1);
    EXPECT_EQ(fs::current_path(), working);
    EXPECT_THAT(errors.Files(), IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
}

TEST_F(ZipUnpackTest, RefusesTheEntryThatWouldTakeTheRestorePastTheLimit)
{
    // zeros.bin inflates to 257 MiB; in bomb-lying.zip its headers claim 100 bytes.
    for (const char* name : {"bomb.zip", "bomb-lying.zip"}) {
        SCOPED_TRACE(name);
        fs::remove_all(target);
        fs::create_directories(target);
        errors.reports.clear();
        // The entry is refused whether its headers state the real size or lie; the first entry is
        // still restored.
        EXPECT_EQ(Restore(Fixture(name)), 1);
        ASSERT_THAT(errors.Files(), ElementsAre("zeros.bin"));
        EXPECT_EQ(errors.reports[0].additionalText, "archive too large to restore");
        EXPECT_THAT(Tree(target), ElementsAre("first.txt"));
    }
}

TEST_F(ZipUnpackTest, AMissingTargetDirectoryIsReported)
{
    WriteBytes(archive, ZipBytes({{"a.txt", "a"}}));
    const fs::path missing = dir / "missing";
    // A missing target is reported under its own path and is not created.
    EXPECT_EQ(UnpackZip(archive.string(), missing.string(), errors.Handler(), No), 0);
    EXPECT_THAT(errors.Files(), ElementsAre(missing.string()));
    EXPECT_FALSE(fs::exists(missing));
}

// UnZipCorruptZipHeader maps Yes to true and No to false, asking in an information box.
TEST(UnZipCorruptZipHeaderTest, AsksInAnInformationBox)
{
    for (const auto& [answer, expected] : {std::pair{DialogAnswer::Yes, true}, std::pair{DialogAnswer::No, false}}) {
        testing::FakeDialogs dialogs;
        dialogs.answers.push_back(answer);
        EXPECT_EQ(UnZipCorruptZipHeader(dialogs), expected);
        ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
        EXPECT_EQ(dialogs.messageBoxes[0].text, "Header error... (missing or corrupt)\r\rContinue?");
        EXPECT_EQ(dialogs.messageBoxes[0].caption, "Information");
        EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::YesNo | mb::IconInformation);
    }
}

} // namespace
} // namespace quornel
