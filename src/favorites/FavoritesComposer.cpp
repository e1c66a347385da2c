#include "favorites/FavoritesComposer.h"

#include "common/Text.h"
#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/KeyValues.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quornel {

namespace {

// How the entries of a favourites block are written.
struct EntryStyle {
    std::string entryIndent;
    std::string innerIndent;
    std::string separator = "\t\t";
    std::string nameKey = "name";
    std::string addressKey = "address";
    std::vector<std::string> zeroKeys; // keys a new entry carries with "0"
    std::string lineEnd = "\n";
    size_t firstNumber = 1;
};

// Text to put in place of the bytes [begin, end) of the original.
struct Splice {
    size_t begin = 0;
    size_t end = 0;
    bool breakBefore = false;  // the splice starts inside a line
    std::string indentAfter;   // set when the splice ends inside a line
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool IsDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

size_t LineStart(std::string_view text, size_t pos)
{
    while (pos > 0 && !IsBreak(text[pos - 1]))
        --pos;
    return pos;
}

bool OnlyBlanks(std::string_view text, size_t begin, size_t end)
{
    return std::all_of(text.begin() + begin, text.begin() + end, IsBlank);
}

bool FirstOnItsLine(std::string_view text, size_t pos)
{
    return OnlyBlanks(text, LineStart(text, pos), pos);
}

// The blanks that start the line holding pos.
std::string Indentation(std::string_view text, size_t pos)
{
    const size_t start = LineStart(text, pos);
    size_t end = start;
    while (end < text.size() && IsBlank(text[end]))
        ++end;
    return std::string(text.substr(start, end - start));
}

// Past the line break that ends the line at pos, when only blanks come before it.
std::optional<size_t> PastBlankRestOfLine(std::string_view text, size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    if (pos >= text.size() || !IsBreak(text[pos]))
        return std::nullopt;
    return text.compare(pos, 2, "\r\n") == 0 ? pos + 2 : pos + 1;
}

// The line end of the file's first LF; CR alone only in a file without any
// LF, so that a written CR never joins an LF after it into one line end.
std::string LineEndOf(std::string_view data)
{
    const size_t lf = data.find('\n');
    if (lf != std::string_view::npos)
        return lf > 0 && data[lf - 1] == '\r' ? "\r\n" : "\n";
    return data.find('\r') != std::string_view::npos ? "\r" : "\n";
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void AppendPair(std::string& out, const EntryStyle& style, std::string_view key, std::string_view value)
{
    out += style.innerIndent;
    AppendQuoted(out, key);
    out += style.separator;
    AppendQuoted(out, value);
    out += style.lineEnd;
}

void AppendNewEntry(std::string& out, const EntryStyle& style, size_t number, std::string_view address, std::string_view name)
{
    out += style.entryIndent;
    AppendQuoted(out, std::to_string(number));
    out += style.lineEnd;
    out += style.entryIndent;
    out += '{';
    out += style.lineEnd;
    AppendPair(out, style, style.nameKey, name);
    AppendPair(out, style, style.addressKey, address);
    for (const std::string& key : style.zeroKeys)
        AppendPair(out, style, key, "0");
    out += style.entryIndent;
    out += '}';
    out += style.lineEnd;
}

// Where text goes in just before a block's closing brace: at the start of the
// brace's line when the brace stands first on it.
Splice BeforeClosingBrace(std::string_view text, const KeyValues& document, const KeyValuesNode& block)
{
    const KeyValuesPlace& place = document.PlaceOf(block);
    const size_t brace = place.end - 1;
    const size_t start = LineStart(text, brace);
    if (start > place.valueBegin && OnlyBlanks(text, start, brace))
        return {start, start, false, {}};
    return {brace, brace, true, Indentation(text, place.keyBegin)};
}

// An old entry again, under its new number, with the row's name and address.
void AppendKeptEntry(std::string& out, std::string_view text, const KeyValues& document, const KeyValuesNode& entry,
                     const EntryStyle& style, size_t number, std::string_view address, std::string_view name)
{
    out += style.entryIndent;
    AppendQuoted(out, std::to_string(number));
    size_t pos = document.PlaceOf(entry).keyEnd;
    bool nameReadable = false; // the last "name" is a value, as the import takes it
    for (const KeyValuesNode& child : document.Children(entry)) {
        const bool isName = EqualsIgnoringCase(child.key, "name");
        const bool isAddress = EqualsIgnoringCase(child.key, "address");
        if (isName)
            nameReadable = !child.isBlock;
        if (child.isBlock || (!isName && !isAddress))
            continue;
        const KeyValuesPlace& place = document.PlaceOf(child);
        out.append(text.substr(pos, place.valueBegin - pos));
        AppendQuoted(out, isName ? name : address);
        pos = place.end;
    }
    if (!nameReadable) {
        const Splice at = BeforeClosingBrace(text, document, entry);
        out.append(text.substr(pos, at.begin - pos));
        if (at.breakBefore)
            out += style.lineEnd;
        AppendPair(out, style, style.nameKey, name);
        out += at.indentAfter;
        pos = at.begin;
    }
    out.append(text.substr(pos, document.PlaceOf(entry).end - pos));
    out += style.lineEnd;
}

const KeyValuesNode* FirstBlockChild(const KeyValues& document, const KeyValuesNode& parent)
{
    for (const KeyValuesNode& child : document.Children(parent)) {
        if (child.isBlock)
            return &child;
    }
    return nullptr;
}

// The block the import reads first.
const KeyValuesNode* FirstFavoritesBlock(const KeyValues& document)
{
    const KeyValuesNode* found = nullptr;
    ForEachBlockNamed(document, "favorites", [&found](const KeyValuesNode& block) {
        found = &block;
        return false;
    });
    return found;
}

// The style of the block's entries, learnt from its first old entry.
EntryStyle StyleOf(std::string_view text, const KeyValues& document, const KeyValuesNode& block, std::string lineEnd)
{
    EntryStyle style;
    style.lineEnd = std::move(lineEnd);
    const std::string blockIndent = Indentation(text, document.PlaceOf(block).keyBegin);
    style.entryIndent = blockIndent + "\t";
    const auto children = document.Children(block);
    if (children.begin() != children.end() && children.begin()->key == "0")
        style.firstNumber = 0;
    const KeyValuesNode* first = FirstBlockChild(document, block);
    if (!first) {
        style.innerIndent = style.entryIndent + "\t";
        return style;
    }
    const size_t firstKey = document.PlaceOf(*first).keyBegin;
    if (FirstOnItsLine(text, firstKey))
        style.entryIndent = Indentation(text, firstKey);
    style.innerIndent = style.entryIndent + "\t";
    bool styled = false, named = false, addressed = false;
    for (const KeyValuesNode& child : document.Children(*first)) {
        if (child.isBlock)
            continue;
        if (!styled) {
            styled = true;
            const KeyValuesPlace& place = document.PlaceOf(child);
            if (FirstOnItsLine(text, place.keyBegin))
                style.innerIndent = Indentation(text, place.keyBegin);
            if (place.valueBegin > place.keyEnd && OnlyBlanks(text, place.keyEnd, place.valueBegin))
                style.separator = std::string(text.substr(place.keyEnd, place.valueBegin - place.keyEnd));
        }
        if (EqualsIgnoringCase(child.key, "name")) {
            if (!named)
                style.nameKey = std::string(child.key);
            named = true;
        } else if (EqualsIgnoringCase(child.key, "address")) {
            if (!addressed)
                style.addressKey = std::string(child.key);
            addressed = true;
        } else if (IsDecimal(child.value) &&
                   std::none_of(style.zeroKeys.begin(), style.zeroKeys.end(), [&](const std::string& key) { return EqualsIgnoringCase(key, child.key); })) {
            style.zeroKeys.emplace_back(child.key);
        }
    }
    return style;
}

// The bytes that the block's entries take: from the first child's line to the
// end of the last child's line; just before the closing brace when it has none.
Splice EntriesOf(std::string_view text, const KeyValues& document, const KeyValuesNode& block)
{
    const auto children = document.Children(block);
    if (children.begin() == children.end())
        return BeforeClosingBrace(text, document, block);
    const KeyValuesNode* last = nullptr;
    for (const KeyValuesNode& child : children)
        last = &child;
    Splice splice;
    const size_t firstKey = document.PlaceOf(*children.begin()).keyBegin;
    const size_t start = LineStart(text, firstKey);
    splice.breakBefore = !(start > document.PlaceOf(block).valueBegin && OnlyBlanks(text, start, firstKey));
    splice.begin = splice.breakBefore ? firstKey : start;
    const size_t lastEnd = document.PlaceOf(*last).end;
    const std::optional<size_t> pastLine = PastBlankRestOfLine(text, lastEnd);
    splice.end = pastLine.value_or(lastEnd);
    if (!pastLine)
        splice.indentAfter = Indentation(text, document.PlaceOf(block).keyBegin);
    return splice;
}

void AppendEntries(std::string& out, std::string_view text, const KeyValues& document, const KeyValuesNode* block, const EntryStyle& style,
                   const ServerList& list)
{
    std::unordered_map<std::string_view, const KeyValuesNode*> old;
    if (block) {
        size_t count = 0;
        for (auto it = document.Children(*block).begin(); it != document.Children(*block).end(); ++it)
            ++count;
        old.reserve(count);
        for (const KeyValuesNode& entry : document.Children(*block)) {
            if (!entry.isBlock)
                continue;
            const std::string_view address = Trimmed(document.FindValue(entry, "address").value_or(""));
            if (!address.empty())
                old.emplace(address, &entry);
        }
    }
    for (size_t pos = 0; pos < list.size(); ++pos) {
        const size_t number = style.firstNumber + pos;
        const auto found = old.find(list.Address(pos));
        if (found != old.end())
            AppendKeptEntry(out, text, document, *found->second, style, number, list.Address(pos), list.Name(pos));
        else
            AppendNewEntry(out, style, number, list.Address(pos), list.Name(pos));
    }
}

std::string SteamLayout(const ServerList& list, const std::string& lineEnd)
{
    EntryStyle style;
    style.entryIndent = "\t\t";
    style.innerIndent = "\t\t\t";
    style.zeroKeys = {"LastPlayed", "appid", "accountid"};
    style.lineEnd = lineEnd;
    std::string out;
    for (const char* line : {"\"Filters\"", "{", "\t\"favorites\"", "\t{"})
        out.append(line).append(lineEnd);
    for (size_t pos = 0; pos < list.size(); ++pos)
        AppendNewEntry(out, style, style.firstNumber + pos, list.Address(pos), list.Name(pos));
    for (const char* line : {"\t}", "\t\"history\"", "\t{", "\t}", "}"})
        out.append(line).append(lineEnd);
    return out;
}

std::string Spliced(std::string_view text, const Splice& splice, const std::string& inserted, const std::string& lineEnd)
{
    std::string out;
    out.reserve(text.size() + inserted.size() + 64);
    out.append(text.substr(0, splice.begin));
    if (!inserted.empty()) {
        if (splice.breakBefore)
            out += lineEnd;
        out += inserted;
        out += splice.indentAfter;
    }
    out.append(text.substr(splice.end));
    return out;
}

} // namespace

std::string ComposeFavoritesInto(std::string_view original, const ServerList& list, std::string_view fileName)
{
    const KeyValues document = KeyValues::ParseWithPlaces(original);
    if (const auto& fault = document.Fault()) {
        throw QuornelError(Fill(Tr("favorites", "%1 cannot be read whole (%2), so nothing was written into it"),
                                {fileName, fault->Describe()}));
    }
    const std::string_view data = original.substr(0, original.find('\0'));
    const std::string lineEnd = LineEndOf(data);

    if (const KeyValuesNode* block = FirstFavoritesBlock(document)) {
        const EntryStyle style = StyleOf(original, document, *block, lineEnd);
        std::string entries;
        entries.reserve(original.size() + list.size() * 64); // about what the entries take
        AppendEntries(entries, original, document, block, style, list);
        return Spliced(original, EntriesOf(original, document, *block), entries, lineEnd);
    }

    const KeyValuesNode* parent = FirstBlockChild(document, document.Root());
    if (!parent) {
        std::string layout = SteamLayout(list, lineEnd);
        if (!data.empty() && !IsBreak(data.back()))
            layout.insert(0, lineEnd);
        return Spliced(original, {data.size(), data.size(), false, {}}, layout, lineEnd);
    }
    const auto siblings = document.Children(*parent);
    const bool hasSiblings = siblings.begin() != siblings.end();
    const size_t siblingKey = hasSiblings ? document.PlaceOf(*siblings.begin()).keyBegin : 0;
    const std::string indent = hasSiblings && FirstOnItsLine(original, siblingKey) ? Indentation(original, siblingKey)
                                                                                    : Indentation(original, document.PlaceOf(*parent).keyBegin) + "\t";
    EntryStyle style;
    style.entryIndent = indent + "\t";
    style.innerIndent = indent + "\t\t";
    style.lineEnd = lineEnd;
    std::string block = indent + "\"favorites\"" + lineEnd + indent + "{" + lineEnd;
    AppendEntries(block, original, document, nullptr, style, list);
    block += indent + "}" + lineEnd;
    return Spliced(original, BeforeClosingBrace(original, document, *parent), block, lineEnd);
}

std::string ComposeSteamFavoritesFile(const ServerList& list)
{
    return SteamLayout(list, "\n");
}

} // namespace quornel
