#include "favorites/FavoritesComposer.h"

#include "common/Text.h"
#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/KeyValues.h"
#include "favorites/SteamGames.h"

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
    std::vector<std::string> numberKeys; // keys a new entry carries with a number (NewEntryValue)
    std::string lineEnd = "\n";
    size_t firstNumber = 1;
};

constexpr const char* kSteamEntryKeys[] = {"LastPlayed", "appid", "accountid"};

// A text to put in place of the bytes [begin, end) of the original.
struct Edit {
    size_t begin = 0;
    size_t end = 0;
    std::string text;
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

// The value of a number key in a new entry: the game's appid, the account's
// number, and 0 for the rest (a server never played on).
std::string_view NewEntryValue(std::string_view key, const FavoritesGame& game)
{
    if (EqualsIgnoringCase(key, "appid"))
        return game.appid;
    if (EqualsIgnoringCase(key, "accountid"))
        return game.accountId;
    return "0";
}

void AppendNewEntry(std::string& out, const EntryStyle& style, const FavoritesGame& game, std::string_view key, std::string_view address,
                    std::string_view name)
{
    out += style.entryIndent;
    AppendQuoted(out, key);
    out += style.lineEnd;
    out += style.entryIndent;
    out += '{';
    out += style.lineEnd;
    AppendPair(out, style, style.nameKey, name);
    AppendPair(out, style, style.addressKey, address);
    for (const std::string& key : style.numberKeys)
        AppendPair(out, style, key, NewEntryValue(key, game));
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
EntryStyle StyleOf(std::string_view text, const KeyValues& document, const KeyValuesNode& block, std::string lineEnd,
                   const FavoritesGame& game)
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
        if (game.steamAccountFile)
            style.numberKeys.assign(std::begin(kSteamEntryKeys), std::end(kSteamEntryKeys));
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
                   std::none_of(style.numberKeys.begin(), style.numberKeys.end(),
                                [&](const std::string& key) { return EqualsIgnoringCase(key, child.key); })) {
            style.numberKeys.emplace_back(child.key);
        }
    }
    return style;
}

std::string SteamLayout(const ServerList& list, const std::string& lineEnd, const FavoritesGame& game, FavoritesChanges& changes)
{
    EntryStyle style;
    style.entryIndent = "\t\t";
    style.innerIndent = "\t\t\t";
    style.numberKeys.assign(std::begin(kSteamEntryKeys), std::end(kSteamEntryKeys));
    style.lineEnd = lineEnd;
    std::string out;
    for (const char* line : {"\"Filters\"", "{", "\t\"favorites\"", "\t{"})
        out.append(line).append(lineEnd);
    for (size_t pos = 0; pos < list.size(); ++pos) {
        AppendNewEntry(out, style, game, std::to_string(style.firstNumber + pos), list.Address(pos), list.Name(pos));
        changes.added.push_back({std::string(list.Address(pos)), std::string(list.Name(pos)), {}});
    }
    for (const char* line : {"\t}", "\t\"history\"", "\t{", "\t}", "}"})
        out.append(line).append(lineEnd);
    return out;
}

// Decimal digits without leading zeros, one more.
std::string Incremented(std::string digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The key of the block's next new entry: one past the highest decimal key in
// use, of whatever game, however long; keys that are no numbers do not count.
std::string NextKey(const KeyValues& document, const KeyValuesNode& block, size_t firstNumber)
{
    std::string highest;
    bool any = false;
    for (const KeyValuesNode& child : document.Children(block)) {
        const std::string_view key = child.key;
        if (key.empty() || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const size_t first = key.find_first_not_of('0');
        const std::string digits = first == std::string_view::npos ? std::string() : std::string(key.substr(first));
        if (!any || digits.size() > highest.size() || (digits.size() == highest.size() && digits > highest))
            highest = digits;
        any = true;
    }
    return any ? Incremented(highest) : std::to_string(firstNumber);
}

// The bytes of an entry to drop: its whole lines when it has them to itself.
Edit RemovalOf(std::string_view text, const KeyValues& document, const KeyValuesNode& entry)
{
    const KeyValuesPlace& place = document.PlaceOf(entry);
    if (FirstOnItsLine(text, place.keyBegin)) {
        if (const std::optional<size_t> past = PastBlankRestOfLine(text, place.end))
            return {LineStart(text, place.keyBegin), *past, {}};
    }
    return {place.keyBegin, place.end, {}};
}

// The edits that give a kept entry the list's name: every "name" value
// replaced, or one added before its closing brace when it has no readable one.
void Rename(std::string_view text, const KeyValues& document, const KeyValuesNode& entry, const EntryStyle& style, std::string_view name,
            std::vector<Edit>& edits)
{
    bool readable = false; // the last "name" is a value, as the import takes it
    for (const KeyValuesNode& child : document.Children(entry)) {
        if (EqualsIgnoringCase(child.key, "name"))
            readable = !child.isBlock;
    }
    if (!readable) {
        const Splice at = BeforeClosingBrace(text, document, entry);
        Edit edit{at.begin, at.end, {}};
        if (at.breakBefore)
            edit.text += style.lineEnd;
        AppendPair(edit.text, style, style.nameKey, name);
        edit.text += at.indentAfter;
        edits.push_back(std::move(edit));
        return;
    }
    for (const KeyValuesNode& child : document.Children(entry)) {
        if (child.isBlock || !EqualsIgnoringCase(child.key, "name"))
            continue;
        const KeyValuesPlace& place = document.PlaceOf(child);
        Edit edit{place.valueBegin, place.end, {}};
        AppendQuoted(edit.text, name);
        edits.push_back(std::move(edit));
    }
}

std::string Applied(std::string_view text, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    size_t size = text.size();
    for (const Edit& edit : edits)
        size += edit.text.size();
    out.reserve(size);
    size_t pos = 0;
    for (const Edit& edit : edits) {
        out.append(text.substr(pos, edit.begin - pos));
        out += edit.text;
        pos = edit.end;
    }
    out.append(text.substr(pos));
    return out;
}

// The text inserted at a splice, with the line break and indentation it needs.
Edit Inserted(const Splice& splice, const std::string& entries, const std::string& lineEnd)
{
    Edit edit{splice.begin, splice.end, {}};
    if (splice.breakBefore)
        edit.text += lineEnd;
    edit.text += entries;
    edit.text += splice.indentAfter;
    return edit;
}

// The game's part of a favourites block brought in step with the list.
std::vector<Edit> EditsOfBlock(std::string_view text, const KeyValues& document, const KeyValuesNode& block, const ServerList& list,
                               const FavoritesGame& game, bool removeMissing, const std::string& lineEnd, FavoritesChanges& changes)
{
    const EntryStyle style = StyleOf(text, document, block, lineEnd, game);
    std::unordered_map<std::string_view, size_t> rows;
    rows.reserve(list.size());
    for (size_t pos = 0; pos < list.size(); ++pos)
        rows.emplace(list.Address(pos), pos);
    std::vector<bool> inFile(list.size(), false);
    std::vector<Edit> edits;
    for (const KeyValuesNode& entry : document.Children(block)) {
        if (!entry.isBlock)
            continue;
        const std::string appid = NormalAppId(document.FindValue(entry, "appid"));
        if (!IsGamesEntry(appid, game.appid)) {
            ++changes.otherGames[appid];
            continue;
        }
        const std::string_view address = Trimmed(document.FindValue(entry, "address").value_or(""));
        if (address.empty())
            continue; // no server: not ours to judge
        const std::string_view oldName = Trimmed(document.FindValue(entry, "name").value_or(""));
        const auto row = rows.find(address);
        if (row == rows.end()) {
            changes.missing.push_back({std::string(address), std::string(oldName), {}});
            if (removeMissing)
                edits.push_back(RemovalOf(text, document, entry));
            continue;
        }
        inFile[row->second] = true;
        const std::string_view name = list.Name(row->second);
        const bool readable = document.FindValue(entry, "name").has_value();
        if (oldName == name && (readable || name.empty()))
            continue;
        Rename(text, document, entry, style, name, edits);
        if (oldName != name)
            changes.renamed.push_back({std::string(address), std::string(name), std::string(oldName)});
    }
    changes.missingRemoved = removeMissing;

    std::string entries;
    std::string key = NextKey(document, block, style.firstNumber);
    for (size_t pos = 0; pos < list.size(); ++pos) {
        if (inFile[pos])
            continue;
        AppendNewEntry(entries, style, game, key, list.Address(pos), list.Name(pos));
        changes.added.push_back({std::string(list.Address(pos)), std::string(list.Name(pos)), {}});
        key = Incremented(key);
    }
    if (!entries.empty())
        edits.push_back(Inserted(BeforeClosingBrace(text, document, block), entries, lineEnd));
    return edits;
}

} // namespace

size_t FavoritesChanges::OtherGamesCount() const
{
    return TotalOf(otherGames);
}

// What an export writes must read whole again, or a reader (the game's
// too) could lose what follows the fault: a file whose odd layout the edit
// would break is refused as one that does not read whole.
static ComposedFavorites ReadableOrRefused(ComposedFavorites composed, std::string_view fileName)
{
    const KeyValues written = KeyValues::Parse(composed.text);
    if (const auto& fault = written.Fault()) {
        throw QuornelError(Fill(Tr("favorites", "%1 cannot be read whole (%2), so nothing was written into it"),
                                {fileName, fault->Describe()}));
    }
    return composed;
}

ComposedFavorites ComposeFavoritesInto(std::string_view original, const ServerList& list, const FavoritesGame& game, bool removeMissing,
                                       std::string_view fileName)
{
    const KeyValues document = KeyValues::ParseWithPlaces(original);
    if (const auto& fault = document.Fault()) {
        throw QuornelError(Fill(Tr("favorites", "%1 cannot be read whole (%2), so nothing was written into it"),
                                {fileName, fault->Describe()}));
    }
    size_t blocks = 0;
    ForEachBlockNamed(document, "favorites", [&blocks](const KeyValuesNode&) {
        ++blocks;
        return true;
    });
    if (blocks > 1) {
        throw QuornelError(Fill(Tr("favorites", "%1 holds %2 \"favorites\" blocks, and which one the games read is not known, "
                                                "so nothing was written into it"),
                                {fileName, std::to_string(blocks)}));
    }
    const std::string_view data = original.substr(0, original.find('\0'));
    const std::string lineEnd = LineEndOf(data);

    ComposedFavorites result;
    if (const KeyValuesNode* block = FirstFavoritesBlock(document)) {
        result.text = Applied(original, EditsOfBlock(original, document, *block, list, game, removeMissing, lineEnd, result.changes));
        return ReadableOrRefused(std::move(result), fileName);
    }

    result.changes.missingRemoved = removeMissing;
    const KeyValuesNode* parent = FirstBlockChild(document, document.Root());
    if (!parent) {
        std::string layout = SteamLayout(list, lineEnd, game, result.changes);
        if (!data.empty() && !IsBreak(data.back()))
            layout.insert(0, lineEnd);
        result.text = Applied(original, {{data.size(), data.size(), std::move(layout)}});
        return ReadableOrRefused(std::move(result), fileName);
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
    if (game.steamAccountFile)
        style.numberKeys.assign(std::begin(kSteamEntryKeys), std::end(kSteamEntryKeys));
    std::string block = indent + "\"favorites\"" + lineEnd + indent + "{" + lineEnd;
    for (size_t pos = 0; pos < list.size(); ++pos) {
        AppendNewEntry(block, style, game, std::to_string(style.firstNumber + pos), list.Address(pos), list.Name(pos));
        result.changes.added.push_back({std::string(list.Address(pos)), std::string(list.Name(pos)), {}});
    }
    block += indent + "}" + lineEnd;
    result.text = Applied(original, {Inserted(BeforeClosingBrace(original, document, *parent), block, lineEnd)});
    return ReadableOrRefused(std::move(result), fileName);
}

std::string ComposeSteamFavoritesFile(const ServerList& list, const FavoritesGame& game)
{
    FavoritesChanges changes;
    return SteamLayout(list, "\n", game, changes);
}

} // namespace quornel
