// The paste of arbitrary clipboard text: the line splitter agrees with a
// model of its rules, the list never holds an address twice, never gains more
// rows than the text has lines, and ends numbered 1..n.
#include "FuzzSupport.h"

#include "clipboard/ClipboardLines.h"
#include "clipboard/Paste.h"
#include "common/Dialogs.h"
#include "common/Errors.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quornel;

namespace {

std::vector<std::string_view> ModelLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

class TextClipboard final : public Clipboard {
public:
    explicit TextClipboard(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> Text() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// The paste asks nothing; it may only beep, which it must not either here:
// the clipboard always holds text.
class CountingDialogs final : public Dialogs {
public:
    DialogAnswer ShowMessageBox(const std::string&, const std::string&, unsigned) override
    {
        ++requests;
        return DialogAnswer::Ok;
    }
    void Beep(unsigned) override { ++requests; }
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&, int) override { return Asked(); }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return Asked(); }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return Asked(); }
    std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override { return Asked(); }
    int requests = 0;

private:
    std::optional<std::string> Asked()
    {
        ++requests;
        return std::nullopt;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(fuzz::AsText(data, size));
    const std::vector<std::string_view> lines = SplitClipboardLines(text);
    FUZZ_CHECK(lines == ModelLines(text));

    EditSession session;
    ServerList& list = session.List();
    // A row that a pasted line may merge into.
    list.AppendEntry("1.2.3.4:27015", "");
    SortState& sort = session.Sort();
    sort.key = static_cast<SortKey>(size % 3);
    sort.ascending = size % 2 == 0;
    fuzz::ScriptedLookup lookup;
    HostNameResolver resolver(lookup);
    TextClipboard clipboard(text);
    CountingDialogs dialogs;
    PasteResult result;
    try {
        result = PasteFromClipboard(session, resolver, clipboard, dialogs);
    } catch (const QuornelError& e) {
        FUZZ_CHECK(std::string_view(e.what()) == "DNS lookup: invalid host name.");
    }

    FUZZ_CHECK(list.size() <= lines.size() + 1);
    std::set<std::string_view> addresses;
    for (size_t i = 0; i < list.size(); ++i) {
        FUZZ_CHECK(addresses.insert(list.Address(i)).second);
        FUZZ_CHECK(list.LineNumber(i) == i + 1);
    }
    FUZZ_CHECK(!session.Busy() && !session.State().busy);
    // The failed lines come back whole, each ending in CR LF.
    FUZZ_CHECK(SplitClipboardLines(result.failedText).size() == result.failedLines);
    FUZZ_CHECK(result.failedText.empty() || result.failedText.ends_with("\r\n"));
    FUZZ_CHECK(static_cast<size_t>(std::count(result.failedText.begin(), result.failedText.end(), '\r')) == result.failedLines);
    FUZZ_CHECK(dialogs.requests == 0);
    return 0;
}
