/*
 * Checks PackIntoZip, which puts one file into a zip archive, creating it or replacing the
 * same-named entry. It returns 1 on success and 0 after sending one report to the handler. The
 * tests read results back with libzip, inspect raw header flag bits, and cross-check with
 * Info-ZIP's unzip. Write failures are injected stage by stage through
 * SetAtomicWriteFaultForTesting, and TearDown clears that hook so it cannot reach later tests.
 * Each failing case checks the report's file, number and message, and that an old archive is left
 * byte for byte.
 */
#include "backup/ZipPack.h"

#include "ZipFixtures.h"
#include "platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace quornel {
namespace {

using namespace quornel::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// method holds libzip's compression method id, as read from the entry's stat.
struct Entry {
    std::string name;
    std::string content;
    int method;
};

std::vector<Entry> Entries(const fs::path& archive)
{
    int error = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency, so a malformed result fails to
    // open and the EXPECT reports libzip's code.
    zip_t* za = zip_open(archive.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(za, nullptr) << "libzip error " << error;
    std::vector<Entry> entries;
    if (!za)
        return entries;
    // Entries come in index order, so the tests can check where a replaced entry ends up.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string content(st.size, '\0');
        zip_file_t* file = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), st.size);
        zip_fclose(file);
        entries.push_back({st.name, content, st.comp_method});
    }
    zip_close(za);
    return entries;
}

// Returns everything the command writes to stdout, reading in 4 KiB blocks until end of file; if
// popen fails the result is empty. pclose runs as the deleter.
std::string RunCommand(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::array<char, 4096> buffer;
    size_t n = 0;
    while (pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), n);
    return output;
}

// The general purpose flags of the first local header and the first central directory header.
std::pair<unsigned, unsigned> GeneralPurposeFlags(const std::string& bytes)
{
    // Reads a little-endian 16-bit value, e.g. bytes 0x02 0x00 give 2.
    const auto at = [&](size_t pos) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[pos]) | static_cast<unsigned char>(bytes[pos + 1]) << 8); };
    const size_t central = bytes.find("PK\1\2");
    // The archive must begin with a local header signature.
    EXPECT_EQ(bytes.rfind("PK\3\4", 0), 0u);
    EXPECT_NE(central, std::string::npos);
    // Flags sit at offset 6 of a local header and offset 8 of a central directory header.
    return {at(6), at(central + 8)};
}

class ZipPackTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        source = dir / "config" / "ServerBrowser.vdf";
        WriteBytes(source, content);
        archive = dir / "FavSvrLst.zip";
    }
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        SandboxTest::TearDown();
    }

    const std::string content = "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n\t}\r\n}\r\n";
    fs::path source, archive;
};

TEST_F(ZipPackTest, StoresTheFileUnderItsBareNameDeflatedAtMaximumCompression)
{
    ::chmod(source.string().c_str(), 0400); // taken whatever its attributes
    // 1 is the number of files packed; the read-only mode set just above must not stop it.
    EXPECT_EQ(PackIntoZip(archive.string(), source.string(), errors.Handler()), 1);
    EXPECT_TRUE(errors.reports.empty());

    const auto entries = Entries(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "ServerBrowser.vdf");
    EXPECT_EQ(entries[0].content, content);
    EXPECT_EQ(entries[0].method, ZIP_CM_DEFLATE);
    const auto [local, central] = GeneralPurposeFlags(ReadBytes(archive));
    // Bits 1 and 2 (mask 6) equal to 2 mean deflate's maximum-compression option in both headers.
    EXPECT_EQ(local & 6, 2u);
    EXPECT_EQ(central & 6, 2u);

#ifdef _WIN32
    GTEST_SKIP() << "the cross-check with Info-ZIP's unzip needs the Linux tool; the entry's method and flags were checked above";
#endif
    // unzip prints "Defl:X" for deflate with the maximum-compression flag.
    const std::string listing = RunCommand("unzip -v '" + archive.string() + "' 2>&1");
    EXPECT_THAT(listing, HasSubstr("Defl:X"));
    EXPECT_THAT(listing, HasSubstr(" ServerBrowser.vdf\n"));
    // unzip's summary line must count exactly one file.
    EXPECT_THAT(listing, HasSubstr("1 file"));
}

// The old entry with the same name is replaced in place: notes.txt stays first and keeps its
// content.
TEST_F(ZipPackTest, AnExistingArchiveKeepsItsOtherEntriesAndGetsTheFileReplaced)
{
    WriteBytes(archive, ZipBytes({{"notes.txt", "keep me"}, {"ServerBrowser.vdf", "old favourites"}}));
    EXPECT_EQ(PackIntoZip(archive.string(), source.string(), errors.Handler()), 1);
    EXPECT_TRUE(errors.reports.empty());
    const auto entries = Entries(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "notes.txt");
    EXPECT_EQ(entries[0].content, "keep me");
    EXPECT_EQ(entries[1].name, "ServerBrowser.vdf");
    EXPECT_EQ(entries[1].content, content);
}

TEST_F(ZipPackTest, AFailedWriteLeavesTheOldArchiveWhole)
{
    using Stage = FileWriteError::Stage;
    const std::string old = ZipBytes({{"ServerBrowser.vdf", "old favourites"}});
    WriteBytes(archive, old);
    // Each of the four atomic write stages fails in turn against the same old archive.
    for (const Stage failing : {Stage::Create, Stage::Write, Stage::Flush, Stage::Rename}) {
        errors.reports.clear();
        // The hook returns ENOSPC only at the chosen stage and 0, meaning no fault, at every other
        // stage.
        SetAtomicWriteFaultForTesting([failing](Stage stage) { return stage == failing ? ENOSPC : 0; });
        EXPECT_EQ(PackIntoZip(archive.string(), source.string(), errors.Handler()), 0);
        ASSERT_EQ(errors.reports.size(), 1u);
        // A failed write is reported under the archive's path, not the source's.
        EXPECT_EQ(errors.reports[0].fileName, archive.string());
        EXPECT_EQ(errors.reports[0].errorNumber, ENOSPC);
        EXPECT_EQ(errors.reports[0].message, SystemErrorText(ENOSPC));
        EXPECT_EQ(ReadBytes(archive), old);
        // No temporary file is left next to the archive after any failing stage.
        EXPECT_THAT(Tree(dir), ElementsAre("FavSvrLst.zip", "config", "config/ServerBrowser.vdf"));
    }
}

TEST_F(ZipPackTest, ErrorsNameTheFileAndTheNumberOfWhatFailed)
{
    // Each case prepares the dir and returns the file to back up.
    struct Case {
        const char* what;
        std::function<fs::path()> prepare;
        bool archiveReported;
        int number;
    };
    // A problem with the source is reported under the source, and a problem with the archive under
    // the archive; ZIP_ER_NOZIP is libzip's code for a file that is not a zip.
    const Case cases[] = {
        {"missing file", [this] { return dir / "nowhere" / "ServerBrowser.vdf"; }, false, ENOENT},
        {"a folder in the file's place", [this] { fs::create_directories(dir / "folder"); return dir / "folder"; },
         false, EISDIR},
        {"existing archive that is no zip", [this] { WriteBytes(archive, "not a zip archive at all, but long enough"); return source; },
         true, ZIP_ER_NOZIP},
        {"a folder in the archive's place", [this] { fs::create_directories(archive); return source; }, true, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without an archive, so earlier cases cannot leak into it.
        fs::remove_all(archive);
        errors.reports.clear();
        const fs::path file = c.prepare();
        // The archive's bytes are kept beforehand so the case can show a failure leaves them
        // unchanged.
        const std::string before = fs::is_regular_file(archive) ? ReadBytes(archive) : "";
        EXPECT_EQ(PackIntoZip(archive.string(), file.string(), errors.Handler()), 0);
        ASSERT_EQ(errors.reports.size(), 1u);
        EXPECT_EQ(errors.reports[0].fileName, c.archiveReported ? archive.string() : file.string());
        EXPECT_EQ(errors.reports[0].errorNumber, c.number);
        EXPECT_FALSE(errors.reports[0].message.empty());
        if (fs::is_regular_file(archive)) {
            EXPECT_EQ(ReadBytes(archive), before);
        }
    }
}

} // namespace
} // namespace quornel
