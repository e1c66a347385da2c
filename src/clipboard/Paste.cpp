#include "clipboard/Paste.h"

#include "clipboard/ClipboardLines.h"
#include "address/AddressLine.h"
#include "list/MergeBatch.h"

#include <algorithm>
#include <optional>

namespace quornel {

namespace {

// At most one line per line end, plus a last line without one.
size_t MaxLines(std::string_view text)
{
    size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            ++lines;
    }
    return lines;
}

// Reads the lines, merging as it goes; returns the lines whose host did not resolve.
std::string PasteLines(std::string_view text, ServerList& list, HostNameResolver& resolver)
{
    // A big paste sizes the list once instead of doubling it over and over;
    // a line's texts take at most its own bytes and a default port.
    if (text.size() >= (size_t{1} << 20)) {
        const size_t lines = MaxLines(text);
        list.Reserve(list.size() + lines, text.size() + lines * kDefaultPortSuffix.size());
    }
    std::string errorText;
    std::string scratch;
    // One refresh of the views for each run of literal lines; closed before
    // a lookup, whose wait handles user events that may show the list.
    std::optional<ServerList::ChangeScope> scope;
    // A name points into the text; an address may point into the scratch buffer.
    MergeBatch batch(list);
    ClipboardLines lines(text);
    for (std::string_view line; lines.Next(line);) {
        const LiteralAddressLine literal = ReadLiteralAddressLine(line, scratch);
        if (literal.kind == LiteralAddressLine::Kind::Nothing)
            continue;
        if (literal.kind == LiteralAddressLine::Kind::Pair) {
            if (!scope)
                scope.emplace(list);
            batch.Add(literal.address, literal.name, literal.address.data() == scratch.data(), false);
            continue;
        }
        batch.Flush();
        scope.reset();
        const AddressOutcome outcome = AddressLine(line, resolver);
        if (outcome.kind == AddressOutcome::Kind::FailedLookup) {
            errorText.append(line);
            errorText.append("\r\n");
        } else if (outcome.kind == AddressOutcome::Kind::Pair) {
            list.MergeOrAppend(outcome.address, outcome.name);
        }
    }
    batch.Flush();
    return errorText;
}

} // namespace

PasteResult PasteFromClipboard(EditSession& session, HostNameResolver& resolver, Clipboard& clipboard, Dialogs& dialogs)
{
    PasteResult result;
    if (!clipboard.HasText()) {
        dialogs.Beep(mb::IconWarning);
        return result;
    }
    result.pasted = true;
    ServerList& list = session.List();
    const size_t before = list.size();
    {
        EditSession::BusyScope busy(session);
        try {
            std::string text = clipboard.Text().value_or(std::string());
            if (const size_t nul = text.find('\0'); nul != std::string::npos)
                text.resize(nul);
            RewriteDelimitersInPlace(text);
            result.failedText = PasteLines(text, list, resolver);
            result.failedLines = static_cast<size_t>(std::count(result.failedText.begin(), result.failedText.end(), '\n'));
        } catch (...) {
            session.RenumberLines();
            throw;
        }
    }
    session.RenumberLines();
    result.rowsAdded = list.size() - before;
    return result;
}

} // namespace quornel
