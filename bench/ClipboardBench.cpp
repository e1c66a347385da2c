#include "clipboard/Clipboard.h"
#include "clipboard/CopyText.h"
#include "clipboard/ErrorLogView.h"
#include "clipboard/Paste.h"
#include "core/Dialogs.h"
#include "core/HostLookup.h"
#include "core/ListControls.h"
#include "core/ServerList.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace quornel;

// Distinct literal addresses in a fixed scrambled order, half of them named.
std::string LiteralLines(int64_t n)
{
    std::string text;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
        text += std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
                std::to_string(v & 255) + ":" + std::to_string(27015 + i % 7);
        if (i % 2 == 0)
            text += "\tServer " + std::to_string(i);
        text += "\r\n";
    }
    return text;
}

class FixedClipboard final : public Clipboard {
public:
    explicit FixedClipboard(const std::string& text) : text_(text) {}
    std::optional<std::string> Text() override { return text_; }
    bool HasText() override { return true; }
    void SetText(const std::string&) override {}

private:
    const std::string& text_;
};

class NoLookup final : public HostLookup {
public:
    void StartLookup(const std::string&, Completion) override { throw std::logic_error("no lookup expected"); }
    void ProcessEvents() override {}
};

class SilentDialogs final : public Dialogs {
public:
    DialogAnswer ShowMessageBox(const std::string&, const std::string&, unsigned) override { return DialogAnswer::Ok; }
    void Beep(unsigned) override {}
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&, int) override { return {}; }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override { return {}; }
};

class NullLog final : public ErrorLogView {
public:
    void Show() override {}
    std::string Text() const override { return {}; }
    void SetText(const std::string&) override {}
    void MoveCaretToEnd() override {}
};

void BM_PasteLiteralLines(benchmark::State& state)
{
    const std::string text = LiteralLines(state.range(0));
    FixedClipboard clipboard(text);
    NoLookup lookup;
    HostNameResolver resolver(lookup);
    SilentDialogs dialogs;
    NullLog log;
    SortState sort;
    for (auto _ : state) {
        ServerList list;
        HeadlessControls controls;
        rxsbPasteClick(controls, list, sort, resolver, clipboard, dialogs, log);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PasteLiteralLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FormatCopyText(benchmark::State& state)
{
    const std::string text = LiteralLines(state.range(0));
    FixedClipboard clipboard(text);
    NoLookup lookup;
    HostNameResolver resolver(lookup);
    SilentDialogs dialogs;
    NullLog log;
    SortState sort;
    ServerList list;
    HeadlessControls controls;
    rxsbPasteClick(controls, list, sort, resolver, clipboard, dialogs, log);
    list.SelectAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatCopyText(list, CopyForm::WholeRows));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FormatCopyText)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
