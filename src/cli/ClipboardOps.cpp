#include "cli/Cli.h"

#include "clipboard/MemoryClipboard.h"
#include "clipboard/Paste.h"
#include "platform/AtomicFile.h"
#include "common/Errors.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace quornel::cli {

namespace {

// Each paste starts the log afresh, so standard error receives exactly the
// failed lines of that paste.
class StandardErrorLog final : public ErrorLogView {
public:
    explicit StandardErrorLog(std::ostream& err) : err_(err) {}
    void Show() override {}
    std::string Text() const override { return {}; }
    void SetText(const std::string& text) override { err_ << text << std::flush; }
    void MoveCaretToEnd() override {}

private:
    std::ostream& err_;
};

// The paste asks nothing of the user; it only beeps on an empty clipboard,
// which the command line never has.
class NoDialogs final : public Dialogs {
public:
    DialogAnswer ShowMessageBox(const std::string&, const std::string&, unsigned) override { Unavailable(); }
    void Beep(unsigned) override {}
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&, int) override { return Unavailable(); }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return Unavailable(); }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return Unavailable(); }
    std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override { return Unavailable(); }

private:
    [[noreturn]] static std::optional<std::string> Unavailable() { throw std::logic_error("no dialogs on the command line"); }
};

std::string ReadAll(std::istream& in)
{
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadFileBytes(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw QuornelError(SystemErrorText(errno));
    std::string data;
    // One allocation of the right size: growing by doubling would copy a big file several times.
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError)
        data.reserve(static_cast<size_t>(size));
    char buffer[1 << 16];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, got);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0)
        throw QuornelError(SystemErrorText(error));
    return data;
}

} // namespace

void RegisterClipboardOperations(OperationTable& table)
{
    table.Add({"paste", "paste FILE|-         pastes the bytes of FILE (- standard input) as clipboard text;\n"
                        "                       lines whose host did not resolve go to standard error",
               {}, 1, {},
               [](Session& s, const Invocation& inv) {
                   MemoryClipboard clipboard(inv.args[0] == "-" ? ReadAll(s.in) : ReadFileBytes(inv.args[0]));
                   NoDialogs dialogs;
                   StandardErrorLog log(s.err);
                   PasteFromClipboard(s.editing, s.resolver, clipboard, dialogs, log);
               }});
}

} // namespace quornel::cli
