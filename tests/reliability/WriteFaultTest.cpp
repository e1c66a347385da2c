// Every place that replaces a file, with the write failing at each step: the
// previous file stays byte for byte, no temporary file is left, and the user
// gets the command's own message.
#include "Sandbox.h"

#include "backup/ZipPack.h"
#include "platform/AtomicFile.h"
#include "settings/DirectorySettings.h"
#include "support/FakeDialogs.h"
#include "favorites/FavoritesWriter.h"

#include <cerrno>
#include <functional>

namespace quornel {
namespace {

using namespace testing;
using Stage = FileWriteError::Stage;

// One command that replaces a file, set up so that its new content takes
// several write chunks.
struct Writer {
    const char* name;
    std::function<fs::path(const fs::path& dir)> prepare; // returns the file it replaces
    // Runs the command; the message the user gets, or nothing on success.
    std::function<std::optional<std::string>(const fs::path& dir)> run;
    // The message for a failure with this error number at this stage.
    std::function<std::string(const fs::path& file, Stage stage, int error)> message;
};

std::vector<Writer> Writers()
{
    return {
        {"export",
         [](const fs::path& dir) {
             WriteBytes(dir / "ServerBrowser.vdf", "previous \x1a\r\n export");
             return dir / "ServerBrowser.vdf";
         },
         [](const fs::path& dir) -> std::optional<std::string> {
             ServerList list;
             for (int i = 0; i < 40000; ++i)
                 list.AppendEntry("10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." +
                                      std::to_string(i % 256) + ":27015",
                                  "server " + std::to_string(i));
             try {
                 WriteFavoritesFile((dir / "ServerBrowser.vdf").string(), list, "cstrike");
             } catch (const QuornelError& e) {
                 return e.what();
             }
             return std::nullopt;
         },
         [](const fs::path& file, Stage stage, int error) {
             if (stage == Stage::Write || stage == Stage::Flush)
                 return std::string("Stream write error");
             return "Cannot create file \"" + file.string() + "\". " + SystemErrorText(error);
         }},

        {"settings at close",
         [](const fs::path& dir) {
             // A section of someone else's, kept by every close, makes the file large.
             std::string text = "[CS Dirs]\r\nCSInstDir=C:\\old\r\n[Other]\r\n";
             for (int i = 0; i < 40000; ++i)
                 text += "key" + std::to_string(i) + "=some value of a tool that shares the file\r\n";
             WriteBytes(dir / "Quornel.ini", text);
             return dir / "Quornel.ini";
         },
         [](const fs::path& dir) -> std::optional<std::string> {
             SettingsFile file((dir / "Quornel.ini").string());
             DirectoryMenu menu('\\');
             menu.Load(ReadDirectories(file));
             menu.RememberDirectory("C:\\new", true);
             FakeDialogs dialogs;
             dialogs.answers = {DialogAnswer::No};
             if (CloseSettings(file, menu, dialogs)) {
                 EXPECT_TRUE(dialogs.messageBoxes.empty());
                 return std::nullopt;
             }
             EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
             const auto& box = dialogs.messageBoxes.at(0);
             EXPECT_EQ(box.flags, 0x114u);
             return box.caption + ": " + box.text;
         },
         [](const fs::path&, Stage, int) { return std::string("ini file write error !: Do you still want to exit?"); }},

        {"backup archive",
         [](const fs::path& dir) {
             WriteBytes(dir / "ServerBrowser.vdf", "previous favourites");
             EXPECT_EQ(PackIntoZip((dir / "FavSvrLst.zip").string(), (dir / "ServerBrowser.vdf").string(),
                                   [](const ZipErrorReport& r) { ADD_FAILURE() << ZipErrorLine(r); }),
                       1);
             // Incompressible, so that the archive itself is large.
             WriteBytes(dir / "ServerBrowser.vdf", RandomBytes(size_t{5} << 19, 7));
             return dir / "FavSvrLst.zip";
         },
         [](const fs::path& dir) -> std::optional<std::string> {
             std::vector<ZipErrorReport> reports;
             PackIntoZip((dir / "FavSvrLst.zip").string(), (dir / "ServerBrowser.vdf").string(),
                         [&reports](const ZipErrorReport& r) { reports.push_back(r); });
             if (reports.empty())
                 return std::nullopt;
             EXPECT_EQ(reports.size(), 1u);
             return ZipErrorBoxText(reports[0]);
         },
         [](const fs::path& file, Stage, int error) {
             return ZipErrorBoxText({file.string(), "archive not written", error, SystemErrorText(error)});
         }},
    };
}

class WriteFaultTest : public SandboxTest {
protected:
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        SandboxTest::TearDown();
    }

    // Runs the writer with the fault in place; expects the failure to leave
    // everything as it was and returns whether it failed at all.
    bool FailsCleanly(const Writer& writer, const fs::path& file, Stage stage, int error)
    {
        const std::string before = ReadBytes(file);
        const std::vector<std::string> names = Tree(dir);
        const std::optional<std::string> message = writer.run(dir);
        if (!message)
            return false;
        EXPECT_EQ(*message, writer.message(file, stage, error));
        EXPECT_TRUE(ReadBytes(file) == before) << "the previous file changed";
        EXPECT_EQ(Tree(dir), names);
        return true;
    }
};

TEST_F(WriteFaultTest, EveryWriterSurvivesAFailureAtEveryStep)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = writer.prepare(dir);

        for (const auto& [stage, error] : {std::pair{Stage::Create, EACCES}, {Stage::Flush, EIO}, {Stage::Rename, EBUSY}}) {
            SetAtomicWriteFaultForTesting([stage = stage, error = error](Stage s) { return s == stage ? error : 0; });
            EXPECT_TRUE(FailsCleanly(writer, file, stage, error)) << static_cast<int>(stage);
        }

        // Every write chunk in turn, until the content fits in fewer chunks
        // than the one that would fail: then the command goes through.
        int failingChunk = 1;
        for (;; ++failingChunk) {
            int chunk = 0;
            SetAtomicWriteFaultForTesting([&chunk, failingChunk](Stage s) {
                return s == Stage::Write && ++chunk == failingChunk ? ENOSPC : 0;
            });
            if (!FailsCleanly(writer, file, Stage::Write, ENOSPC))
                break;
        }
        EXPECT_GE(failingChunk, 3) << "the content should take several chunks";
        SetAtomicWriteFaultForTesting(nullptr);
        EXPECT_FALSE(writer.run(dir).has_value());
        EXPECT_EQ(Tree(dir).size(), writer.name == std::string("backup archive") ? 2u : 1u);
    }
}

} // namespace
} // namespace quornel
