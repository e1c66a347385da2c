/*
 * Adds the paste operation, which reads raw bytes from a file or from standard input and hands
 * them to the paste logic through an in-memory clipboard. PasteText is shared with the add
 * operation. It wraps the text in a MemoryClipboard and pairs it with a dialog stub that throws on
 * any prompt and ignores beeps. It then writes the text of the lines that failed to the session's
 * error stream.
 */
#include "cli/Cli.h"

#include "clipboard/MemoryClipboard.h"
#include "clipboard/Paste.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "common/Errors.h"

#include <cerrno>
#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace quornel::cli {

namespace {

// The paste asks nothing of the user; it only beeps on an empty clipboard,
// which the command line never has.
class NoDialogs final : public Dialogs {
public:
    // Unavailable is noreturn, so this override needs no DialogAnswer of its own; any dialog the
    // paste asks for ends in std::logic_error instead of waiting for input.
    DialogAnswer ShowMessageBox(const std::string&, const std::string&, unsigned) override { Unavailable(); }
    void Beep(unsigned) override {}
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&, int) override { return Unavailable(); }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return Unavailable(); }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return Unavailable(); }
    std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override { return Unavailable(); }

private:
    // Declared with an optional return so the string-returning overrides can write return
    // Unavailable(); it never returns.
    [[noreturn]] static std::optional<std::string> Unavailable() { throw std::logic_error("no dialogs on the command line"); }
};

// Reads to end of stream byte for byte; istreambuf_iterator skips no whitespace, so the pasted
// text arrives unchanged.
std::string ReadAll(std::istream& in)
{
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadFileBytes(const std::string& path)
{
    std::string data;
    // A non-zero result is a system error number, turned into its message text and thrown as the
    // operation's failure.
    if (const int error = ReadWholeFile(path, data))
        throw QuornelError(SystemErrorText(error));
    return data;
}

} // namespace

void RegisterClipboardOperations(OperationTable& table)
{
    table.Add({.name = "paste",
               .usage = "paste FILE|-",
               .summary = "pastes the bytes of FILE (- standard input) as clipboard text; "
                          "lines whose host did not resolve go to standard error",
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   // The argument "-" selects standard input; any other argument is taken as a
                   // path.
                   PasteText(s, inv.args[0] == "-" ? ReadAll(s.in) : ReadFileBytes(inv.args[0]));
               }});
}

void PasteText(Session& session, std::string text)
{
    MemoryClipboard clipboard(std::move(text));
    NoDialogs dialogs;
    const PasteResult result = PasteFromClipboard(session.editing, session.resolver, clipboard, dialogs);
    // Flushed so the failure lines reach err before whatever the run writes next.
    session.err << result.failedText << std::flush;
}

} // namespace quornel::cli
