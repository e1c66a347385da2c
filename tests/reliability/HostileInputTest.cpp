// Inputs built to hurt: huge single lines, NUL bytes, deep nesting, broken
// settings lines, archives that expand to gigabytes or point outside. None
// may crash, hang or write outside its target.
#include "Sandbox.h"

#include "backup/ZipUnpack.h"
#include "clipboard/ClipboardFakes.h"
#include "clipboard/Paste.h"
#include "settings/DirectorySettings.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"

#include <zip.h>

#include <cstring>

namespace quornel {
namespace {

using namespace testing;

// 100 MiB, used both as the size of the hostile text and as the expected length of what comes
// back.
constexpr size_t HundredMB = size_t{100} << 20;

class HostileInputTest : public SandboxTest {};

TEST_F(HostileInputTest, AHundredMegabyteSingleLineFile)
{
    // The whole favourites block on one line: the load needs its lines apart
    // and adds nothing; the import reads the tokens and takes the one server.
    const std::string name(HundredMB, 'n');
    const fs::path file = dir / "ServerBrowser.vdf";
    WriteBytes(file, "\"Favorites\" { \"1\" { \"name\" \"" + name + "\" \"address\" \"1.2.3.4:27015\" } }");

    ServerList loaded;
    ReadFavoritesFile(file.string(), loaded);
    EXPECT_TRUE(loaded.empty());

    EditSession session;
    // The reference is taken before the import, so it sees the entries the import adds.
    const ServerList& imported = session.List();
    const FavoritesImportResult result = ImportFavoritesFile(file.string(), session, false);
    EXPECT_EQ(result.added, 1u);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported.Address(0), "1.2.3.4:27015");
    EXPECT_EQ(imported.Name(0).size(), HundredMB);
}

TEST_F(HostileInputTest, AHundredMegabyteSingleLineOnTheClipboard)
{
    EditSession session;
    const ServerList& list = session.List();
    FakeHostLookup lookup;
    HostNameResolver resolver(lookup);
    FakeClipboard clipboard;
    FakeDialogs dialogs;

    // An address, a ';' and the name. The test expects one entry whose name keeps all 100 MiB.
    clipboard.text = "1.2.3.4:27015;" + std::string(HundredMB, 'n');
    PasteFromClipboard(session, resolver, clipboard, dialogs);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Name(0).size(), HundredMB);

    // A host name that long fails its lookup and comes back whole.
    clipboard.text = std::string(HundredMB, 'h');
    const PasteResult result = PasteFromClipboard(session, resolver, clipboard, dialogs);
    EXPECT_EQ(list.size(), 1u);
    // The text handed back for a failed lookup is two units longer than what was pasted.
    EXPECT_EQ(result.failedText.size(), HundredMB + 2);
    // A failed lookup must not leave the session busy.
    EXPECT_FALSE(session.Busy());
}

TEST_F(HostileInputTest, FilesOfNulBytes)
{
    const fs::path file = dir / "nul";
    WriteBytes(file, std::string(size_t{1} << 20, '\0'));

    EditSession session;
    ServerList& list = session.List();
    ReadFavoritesFile(file.string(), list);
    EXPECT_TRUE(list.empty());

    const FavoritesImportResult result = ImportFavoritesFile(file.string(), session, true);
    EXPECT_EQ(result.added, 0u);
    EXPECT_TRUE(list.empty());

    const SettingsFile settings(file.string());
    // A settings file of NULs reads as the empty default directories.
    EXPECT_EQ(ReadDirectories(settings), StoredDirectories{});

    const fs::path target = dir / "target";
    fs::create_directories(target);
    std::vector<ZipErrorReport> reports;
    int questions = 0;
    // The file is not an archive. The test expects one report, no overwrite question and nothing
    // in target.
    EXPECT_EQ(UnpackZip(file.string(), target.string(), [&reports](const ZipErrorReport& r) { reports.push_back(r); },
                        [&questions] { return ++questions, true; }),
              0);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(HostileInputTest, AMillionNestedBracesInTheFavouritesBlock)
{
    // Braces inside an entry are ordinary lines: the first closing one ends
    // the entry, the next the block.
    std::string text = "\"Favorites\"\n";
    for (int i = 0; i < 1'000'000; ++i)
        text += "{\n";
    for (int i = 0; i < 1'000'000; ++i)
        text += "}\n";
    const fs::path file = dir / "deep.vdf";
    WriteBytes(file, text);
    ServerList list;
    ReadFavoritesFile(file.string(), list);
    // The test expects exactly one entry, with empty texts and a false flag.
    EXPECT_EQ(list.Entries(), (std::vector<ServerEntry>{{"", "", "", false}}));
}

TEST_F(HostileInputTest, ASectionLineWithoutItsBracketIsAnOrdinaryLine)
{
    // Left to SimpleIni, the lines after "[broken" went into a section whose
    // name ran over the line end, and every close wrote one more line.
    const fs::path file = dir / "Quornel.ini";
    // "[broken" and "[Dir " both lack the closing bracket, yet all three history values are read
    // as one section.
    WriteBytes(file, "[Dir History]\r\n0=C:\\a\r\n[broken\r\n1=C:\\b\r\n[Dir \r\n2=C:\\c");
    const SettingsFile first(file.string());
    EXPECT_EQ(ReadDirectories(first).history, (std::vector<std::string>{"C:\\a", "C:\\b", "C:\\c"}));
    // Writing the text back and reading it again must give the same text, so repeated closes do
    // not grow the file.
    const std::string text = first.Text();
    WriteBytes(file, text);
    EXPECT_EQ(SettingsFile(file.string()).Text(), text);
}

// An archive of count entries that each inflate to entrySize zero bytes,
// built from one deflated entry whose local header and data are repeated.
std::string ZeroBomb(const fs::path& scratch, int count, size_t entrySize)
{
    const std::string zeros(entrySize, '\0');
    zip_t* za = zip_open(scratch.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(za, "zeros00.bin", zip_source_buffer(za, zeros.data(), zeros.size(), 0), 0);
    zip_set_file_compression(za, 0, ZIP_CM_DEFLATE, 9);
    zip_close(za);
    const std::string one = ReadBytes(scratch);
    fs::remove(scratch);

    // These read little-endian 16- and 32-bit fields, as ZIP stores them.
    const auto u16 = [](const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) | uint8_t(s[at + 1]) << 8); };
    const auto u32 = [&](const std::string& s, size_t at) { return uint32_t(u16(s, at) | uint32_t(u16(s, at + 2)) << 16); };
    const auto put32 = [](std::string& s, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s[at + i] = static_cast<char>(v >> (8 * i));
    };
    // The archive has no comment, so its end record is the last 22 bytes. The field at offset 16
    // is where the central directory starts.
    const size_t eocd = one.size() - 22;
    const size_t cdOffset = u32(one, eocd + 16);
    // The local part is the header, the name and the compressed data of the single entry, so each
    // copy carries the whole deflated zeros.
    const std::string local = one.substr(0, cdOffset);
    const std::string central = one.substr(cdOffset, eocd - cdOffset);

    std::string out, directory;
    for (int i = 0; i < count; ++i) {
        const char digits[2] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        std::string l = local, c = central;
        // The name follows the 30-byte local header and the 46-byte central header. Its characters
        // 5 and 6 are the "00" of "zeros00.bin", so each copy gets its own two digits, which
        // limits count to 100.
        std::memcpy(l.data() + 30 + 5, digits, 2);
        std::memcpy(c.data() + 46 + 5, digits, 2);
        // Each central record's field at offset 42 points to where its local copy will begin in
        // out.
        put32(c, 42, static_cast<uint32_t>(out.size()));
        out += l;
        directory += c;
    }
    std::string end = one.substr(eocd);
    // The entry counts at offsets 8 and 10 take count in their low byte. This holds only for
    // counts up to 255.
    end[8] = end[10] = static_cast<char>(count);
    // The directory size and start offset are rewritten for the repeated copies.
    put32(end, 12, static_cast<uint32_t>(directory.size()));
    put32(end, 16, static_cast<uint32_t>(out.size()));
    return out + directory + end;
}

TEST_F(HostileInputTest, AnArchiveThatExpandsToGigabytesStopsAtTheLimit)
{
    // 24 entries of 100 MiB: 2.4 GB, of which two fit under the 256 MiB limit.
    const fs::path archive = dir / "bomb.zip";
    // The scratch one.zip is removed inside ZeroBomb, so the listing below does not include it.
    WriteBytes(archive, ZeroBomb(dir / "one.zip", 24, HundredMB));
    const fs::path target = dir / "target";
    fs::create_directories(target);
    std::vector<ZipErrorReport> reports;
    // The return is the number of entries written. Each of the remaining 22 gets one report.
    EXPECT_EQ(UnpackZip(archive.string(), target.string(), [&reports](const ZipErrorReport& r) { reports.push_back(r); }, {}), 2);
    ASSERT_EQ(reports.size(), 22u);
    for (const ZipErrorReport& r : reports)
        EXPECT_EQ(r.additionalText, "archive too large to restore") << r.fileName;
    EXPECT_EQ(Tree(target), (std::vector<std::string>{"zeros00.bin", "zeros01.bin"}));
    EXPECT_LE(fs::file_size(target / "zeros00.bin") + fs::file_size(target / "zeros01.bin"), RestoreSizeLimit);
    // The listing of the whole sandbox shows nothing staged or written outside target.
    EXPECT_EQ(Tree(dir), (std::vector<std::string>{"bomb.zip", "target", "target/zeros00.bin", "target/zeros01.bin"}));
}

TEST_F(HostileInputTest, RestoreReplacesALinkInsteadOfWritingThroughIt)
{
    const fs::path outside = dir / "outside.txt";
    WriteBytes(outside, "not to be touched");
    const fs::path target = dir / "target";
    fs::create_directories(target);
    QUORNEL_LINK_OR_SKIP(outside, target / "ServerBrowser.vdf");

    zip_t* za = zip_open((dir / "a.zip").string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // sizeof content - 1 leaves out the string's terminating NUL.
    static const char content[] = "restored";
    zip_file_add(za, "ServerBrowser.vdf", zip_source_buffer(za, content, sizeof content - 1, 0), 0);
    ASSERT_EQ(zip_close(za), 0);

    std::vector<ZipErrorReport> reports;
    UnpackZip((dir / "a.zip").string(), target.string(), [&reports](const ZipErrorReport& r) { reports.push_back(r); }, {});
    EXPECT_EQ(ReadBytes(outside), "not to be touched");
    EXPECT_EQ(Tree(dir), (std::vector<std::string>{"a.zip", "outside.txt", "target", "target/ServerBrowser.vdf"}));
    // The restore may report the linked name instead of replacing it. Either way the outside file
    // and the listing above must hold. Only without a report must the link have been replaced by a
    // regular file holding the entry's bytes.
    if (reports.empty()) {
        EXPECT_FALSE(fs::is_symlink(target / "ServerBrowser.vdf"));
        EXPECT_EQ(ReadBytes(target / "ServerBrowser.vdf"), "restored");
    }
}

} // namespace
} // namespace quornel
