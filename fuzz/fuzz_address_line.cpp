// AddressLine against a model written from its rules, with a scripted
// resolver, so that every outcome (nothing, pair, failed lookup, a lookup
// that cannot start) is compared in full.
#include "FuzzSupport.h"

#include "address/AddressLine.h"
#include "address/Ipv4.h"

#include <optional>

using namespace quornel;

namespace {

// Every byte up to space, control characters included, counts as blank; the unsigned cast keeps
// bytes 128 to 255 from reading as negative and being trimmed.
bool IsLow(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsLow(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsLow(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::string out;
    size_t start = 0;
    // Replaces non-overlapping matches left to right; from must not be empty, since an empty match
    // would never advance start, and Model calls this only with a non-empty host.
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size())
        out.append(text, start, at - start).append(to);
    return out.append(text, start);
}

struct Expected {
    // Set when AddressLine is expected to throw rather than return an outcome.
    bool cannotStart = false;
    AddressOutcome outcome;
};

Expected Model(std::string line)
{
    // Commas and tabs separate like semicolons, so the split below happens at the first of any of
    // the three.
    for (char& c : line) {
        if (c == ',' || c == '\t')
            c = ';';
    }
    const size_t semi = line.find(';');
    const std::string_view whole = line;
    std::string address(Trim(whole.substr(0, semi)));
    std::string name = semi == std::string::npos ? std::string() : std::string(Trim(whole.substr(semi + 1)));
    Expected e;
    // Nothing before the first separator, as in ", name", leaves the default outcome.
    if (address.empty())
        return e;
    const size_t colon = address.find(':');
    // The host is the trimmed text before the first colon, or the whole address when there is no
    // colon.
    const std::string host(colon == std::string::npos ? address : std::string(Trim(std::string_view(address).substr(0, colon))));
    if (IsStrictIPv4(host)) {
        e.outcome = {AddressOutcome::Kind::Pair, colon == std::string::npos ? host + ":27015" : address, name};
        return e;
    }
    if (host.empty()) {
        // The address is non-empty here, so only one that starts with a colon, such as ":27015",
        // gives an empty host.
        e.cannotStart = true;
        return e;
    }
    const std::string resolved = fuzz::ScriptedLookup::AddressFor(host);
    if (resolved.empty()) {
        e.outcome.kind = AddressOutcome::Kind::FailedLookup;
        return e;
    }
    if (name.empty())
        name = host;
    // A resolved host names the row when no name was given, and every occurrence of the host in
    // the address is replaced by the resolved address.
    e.outcome = {AddressOutcome::Kind::Pair, colon == std::string::npos ? resolved + ":27015" : ReplaceAll(address, host, resolved),
                 name};
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(fuzz::AsText(data, size));
    const Expected expected = Model(line);

    fuzz::ScriptedLookup lookup;
    HostNameResolver resolver(lookup);
    const std::string rewritten = RewriteDelimiters(line);
    // RewriteDelimiters must keep the line's length.
    FUZZ_CHECK(rewritten.size() == line.size());
    std::optional<AddressOutcome> got;
    try {
        got = AddressLine(rewritten, resolver);
    } catch (const QuornelError& e) {
        // A throw is right only for an empty host; it must carry the lookup's error text and come
        // from a line that NeedsLookup flags.
        FUZZ_CHECK(expected.cannotStart);
        FUZZ_CHECK(std::string_view(e.what()) == "DNS lookup: invalid host name.");
        FUZZ_CHECK(NeedsLookup(rewritten));
        return 0;
    }
    FUZZ_CHECK(!expected.cannotStart);
    FUZZ_CHECK(got->kind == expected.outcome.kind);
    if (got->kind == AddressOutcome::Kind::Pair) {
        FUZZ_CHECK(got->address == expected.outcome.address);
        FUZZ_CHECK(got->name == expected.outcome.name);
    }
    // NeedsLookup must agree with whether the resolver was actually asked.
    FUZZ_CHECK(NeedsLookup(rewritten) == (lookup.lookups > 0));
    return 0;
}
