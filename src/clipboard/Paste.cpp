#include "clipboard/Paste.h"

#include "clipboard/ClipboardLines.h"
#include "clipboard/ErrorLog.h"
#include "core/AddressLine.h"
#include "core/UIPAddrUtils.h"

#include <optional>

namespace quornel {

namespace {

constexpr std::string_view kDefaultPort = ":27015";

// Step 1 of AddressLine over the whole text at once: line ends are not
// touched, so every line ends up rewritten as if on its own.
void RewriteDelimitersInPlace(std::string& text)
{
    for (char& c : text) {
        if (c == ',' || c == '\t')
            c = ';';
    }
}

// Reads the lines, merging as it goes; returns the failed lines (ErrorText).
std::string PasteLines(std::string_view text, ServerList& list, HostNameResolver& resolver)
{
    std::string errorText;
    std::string scratch;
    // One refresh of the views for each run of literal lines; closed before
    // a lookup, whose wait handles user events that may show the list.
    std::optional<ServerList::ChangeScope> scope;
    ClipboardLines lines(text);
    for (std::string_view line; lines.Next(line);) {
        const LiteralAddressLine literal = ReadLiteralAddressLine(line, scratch);
        if (literal.kind == LiteralAddressLine::Kind::Nothing)
            continue;
        if (literal.kind == LiteralAddressLine::Kind::Pair) {
            if (!scope)
                scope.emplace(list);
            list.MergeOrAppend(literal.Address, literal.Name);
            continue;
        }
        scope.reset();
        const AddressOutcome outcome = AddressLine(line, resolver);
        if (outcome.kind == AddressOutcome::Kind::FailedLookup) {
            errorText.append(line);
            errorText.append("\r\n");
        } else if (outcome.kind == AddressOutcome::Kind::Pair) {
            list.MergeOrAppend(outcome.Address, outcome.Name);
        }
    }
    return errorText;
}

void ShowFailures(ErrorLogView& log, const std::string& errorText)
{
    log.Show();
    log.SetText(AppendToErrorLog(log.Text(), errorText));
    log.MoveCaretToEnd();
}

void FinishPaste(MainControls& controls, ServerList& list, const SortState& sort)
{
    LeaveBusyState(controls, list.size());
    RenumberLines(list, sort);
    controls.SetBusyCursor(false);
}

} // namespace

LiteralAddressLine ReadLiteralAddressLine(std::string_view rewritten, std::string& scratch)
{
    LiteralAddressLine result;
    const size_t semicolon = rewritten.find(';');
    const std::string_view address = Trimmed(rewritten.substr(0, semicolon));
    if (address.empty())
        return result;
    const size_t colon = address.find(':');
    const std::string_view host = colon == std::string_view::npos ? address : Trimmed(address.substr(0, colon));
    if (!IsStrictIPv4(host)) {
        result.kind = LiteralAddressLine::Kind::NeedsLookup;
        return result;
    }
    result.kind = LiteralAddressLine::Kind::Pair;
    if (semicolon != std::string_view::npos)
        result.Name = Trimmed(rewritten.substr(semicolon + 1));
    if (colon != std::string_view::npos) {
        result.Address = address;
    } else {
        scratch.assign(address);
        scratch.append(kDefaultPort);
        result.Address = scratch;
    }
    return result;
}

void rxsbPasteClick(MainControls& controls, ServerList& list, const SortState& sort, HostNameResolver& resolver,
                    Clipboard& clipboard, Dialogs& dialogs, ErrorLogView& log)
{
    if (!clipboard.HasText()) {
        dialogs.Beep(mb::IconWarning);
        return;
    }
    EnterBusyState(controls);
    try {
        std::string text = clipboard.Text().value_or(std::string());
        if (const size_t nul = text.find('\0'); nul != std::string::npos)
            text.resize(nul);
        RewriteDelimitersInPlace(text);
        const std::string errorText = PasteLines(text, list, resolver);
        if (!errorText.empty())
            ShowFailures(log, errorText);
    } catch (...) {
        FinishPaste(controls, list, sort);
        throw;
    }
    FinishPaste(controls, list, sort);
}

} // namespace quornel
