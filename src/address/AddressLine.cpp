/*
 * Turns one typed or pasted line into an address and name pair for the server list. Commas and
 * tabs become semicolons, and the line splits at its first semicolon. A host that is a strict
 * dotted quad is taken as written, with the default port suffix added when there is no colon; any
 * other non-empty address goes to the resolver. AddTypedLine runs this under the session's busy
 * scope, then merges into a matching row or appends one and renumbers.
 */
#include "address/AddressLine.h"

#include "common/Errors.h"
#include "common/HostPort.h"
#include "address/Ipv4.h"
#include "common/Translate.h"


namespace quornel {

namespace {

// Replaces each non-overlapping match, left to right, and resumes after each match: "ab:ab" with
// "ab" replaced by "x" gives "x:x".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    size_t start = 0;
    for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size()) {
        out.append(text.substr(start, hit - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

} // namespace

void RewriteDelimitersInPlace(std::string& text)
{
    for (char& c : text) {
        if (c == ',' || c == '\t')
            c = ';';
    }
}

std::string RewriteDelimiters(std::string line)
{
    RewriteDelimitersInPlace(line);
    return line;
}

AddressLineParts SplitAddressLine(std::string_view rewritten)
{
    const size_t semicolon = rewritten.find(';');
    if (semicolon == std::string_view::npos)
        return {Trimmed(rewritten), {}};
    return {Trimmed(rewritten.substr(0, semicolon)), Trimmed(rewritten.substr(semicolon + 1))};
}

std::string_view HostText(std::string_view address)
{
    return Trimmed(SplitAtPort(address).host);
}

// The returned address may view into scratch (when the default port is appended) or into
// rewritten, so both must outlive the result.
LiteralAddressLine ReadLiteralAddressLine(std::string_view rewritten, std::string& scratch)
{
    LiteralAddressLine result;
    const AddressLineParts parts = SplitAddressLine(rewritten);
    if (parts.address.empty())
        return result;
    if (!IsStrictIPv4(HostText(parts.address))) {
        result.kind = LiteralAddressLine::Kind::NeedsLookup;
        return result;
    }
    result.kind = LiteralAddressLine::Kind::Pair;
    result.name = parts.name;
    // With a colon the address is kept as written; the port is not checked here.
    if (parts.address.find(':') != std::string_view::npos) {
        result.address = parts.address;
    } else {
        scratch.assign(parts.address);
        scratch.append(kDefaultPortSuffix);
        result.address = scratch;
    }
    return result;
}

bool NeedsLookup(std::string_view rewritten)
{
    const AddressLineParts parts = SplitAddressLine(rewritten);
    return !parts.address.empty() && !IsStrictIPv4(HostText(parts.address));
}

AddressOutcome AddressLine(std::string_view rewritten, HostNameResolver& resolver)
{
    AddressOutcome outcome;
    std::string scratch;
    const LiteralAddressLine literal = ReadLiteralAddressLine(rewritten, scratch);
    if (literal.kind == LiteralAddressLine::Kind::Nothing)
        return outcome;
    if (literal.kind == LiteralAddressLine::Kind::Pair) {
        outcome.kind = AddressOutcome::Kind::Pair;
        outcome.address = std::string(literal.address);
        outcome.name = std::string(literal.name);
        return outcome;
    }

    // A NeedsLookup result carries no parts, so the line is split again.
    const AddressLineParts parts = SplitAddressLine(rewritten);
    const bool hasPort = parts.address.find(':') != std::string_view::npos;
    const std::string_view host = HostText(parts.address);
    const std::string resolved = resolver.ResolveHostName(std::string(host));
    // An empty text from the resolver marks a failed lookup.
    if (resolved.empty()) {
        outcome.kind = AddressOutcome::Kind::FailedLookup;
        return outcome;
    }
    outcome.kind = AddressOutcome::Kind::Pair;
    outcome.name = parts.name.empty() ? std::string(host) : std::string(parts.name);
    if (!hasPort)
        outcome.address = resolved + std::string(kDefaultPortSuffix);
    else if (host.empty())
        outcome.address = std::string(parts.address);
    else
        outcome.address = ReplaceAll(parts.address, host, resolved);
    return outcome;
}

AddResult AddTypedLine(EditSession& session, std::string_view typed, HostNameResolver& resolver)
{
    AddResult result;
    result.entryText = RewriteDelimiters(std::string(typed));
    EditSession::BusyScope busy(session);
    try {
        const AddressOutcome outcome = AddressLine(result.entryText, resolver);
        if (outcome.kind == AddressOutcome::Kind::FailedLookup)
            throw QuornelError(Tr("address", "host lookup failed !"));
        ServerList& list = session.List();
        // If a row with the same address exists, it absorbs the line and rowsAdded stays 0; only
        // otherwise is a row appended and the lines renumbered.
        if (outcome.kind == AddressOutcome::Kind::Pair && !list.MergeIntoExisting(outcome.address, outcome.name)) {
            ServerList::ChangeScope scope(list);
            list.AppendEntry(outcome.address, outcome.name);
            session.RenumberLines();
            result.rowsAdded = 1;
        }
    } catch (const QuornelError&) {
        // A failed lookup, or any other QuornelError, is handed back in failure instead of
        // propagating.
        result.failure = std::current_exception();
    }
    return result;
}

} // namespace quornel
