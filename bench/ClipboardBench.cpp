/*
 * Times pasting generated address lines into an empty edit session, and formatting a fully
 * selected list as whole rows, at 1,000 to 1,000,000 rows. Both go through PasteRig, whose
 * clipboard serves fixed text and whose host lookup refuses to run; the copy benchmark builds its
 * list with an untimed paste.
 */
#include "BenchCold.h"
#include "BenchData.h"
#include "SilentDialogs.h"

#include "clipboard/Clipboard.h"
#include "clipboard/CopyText.h"
#include "clipboard/Paste.h"
#include "common/Dialogs.h"
#include "address/HostLookup.h"
#include "list/EditSession.h"
#include "list/ServerList.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace quornel;
using bench::BenchAddress;
using bench::BenchName;

// Distinct literal addresses, as copied from the list: address, TAB, name.
std::string LiteralLines(int64_t n)
{
    // Each line is address, then TAB and name only when the name is not empty, then CRLF; row 4
    // has no name, so its line is its address and the line break alone.
    std::string text;
    for (int64_t i = 0; i < n; ++i) {
        text += BenchAddress(static_cast<uint64_t>(i));
        if (const std::string name = BenchName(static_cast<uint64_t>(i)); !name.empty()) {
            text += '\t';
            text += name;
        }
        text += "\r\n";
    }
    return text;
}

// Keeps a reference to the text, so that text must outlive the clipboard; PasteRig::Paste passes
// its caller's string, which does.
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
    // Throws if anything in the paste starts a name lookup, ending the run rather than timing one.
    void StartLookup(const std::string&, Completion) override { throw std::logic_error("no lookup expected"); }
    void ProcessEvents() override {}
};

struct PasteRig {
    NoLookup lookup;
    HostNameResolver resolver{lookup};
    bench::SilentDialogs dialogs;

    void Paste(const std::string& text, EditSession& session)
    {
        FixedClipboard clipboard(text);
        PasteFromClipboard(session, resolver, clipboard, dialogs);
    }
};

// The paste of that many literal lines into an empty list (the clipboard's copy of the text included).
void BM_PasteLiteralLines(benchmark::State& state)
{
    // Built before the loop so generating the text is not timed; each iteration's fresh session
    // makes every paste land in an empty list.
    const std::string text = LiteralLines(state.range(0));
    PasteRig rig;
    for (auto _ : state) {
        bench::StartCold(state);
        EditSession session;
        rig.Paste(text, session);
        benchmark::DoNotOptimize(session.List().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PasteLiteralLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// Every row selected, copied as whole rows.
void BM_FormatCopyText(benchmark::State& state)
{
    PasteRig rig;
    EditSession session;
    rig.Paste(LiteralLines(state.range(0)), session);
    ServerList& list = session.List();
    list.SelectAll();
    for (auto _ : state) {
        bench::StartCold(state);
        benchmark::DoNotOptimize(FormatCopyText(list, CopyForm::WholeRows));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatCopyText)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
