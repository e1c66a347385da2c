/*
 * Reads KeyValues text into a flat vector of nodes linked by first-child and next-sibling indices,
 * and searches that tree. Read drives KeyValuesTokenizer and keeps a stack of open blocks, so each
 * new node is appended after the last child of the innermost one. At the first fault it records
 * where and why and stops, leaving everything read so far. Keys and values are views into either
 * the document's own bytes or the strings the tokenizer unescaped into unescaped_.
 */
#include "favorites/KeyValues.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/KeyValuesTokenizer.h"

#include <algorithm>

namespace quornel {

namespace {

using Kind = KeyValuesTokenizer::Kind;

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

KeyValuesFault MakeFault(std::string_view data, size_t offset, std::string what)
{
    KeyValuesFault fault;
    fault.offset = offset;
    fault.what = std::move(what);
    size_t lineStart = 0;
    for (size_t i = 0; i < offset && i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))) {
            ++fault.line;
            lineStart = i + 1;
        }
    }
    fault.column = offset - lineStart + 1;
    return fault;
}

// A block being filled: where its next child goes.
struct OpenBlock {
    uint32_t node;
    uint32_t lastChild;
    size_t openOffset;
};

} // namespace

std::string KeyValuesFault::Describe() const
{
    return Fill(Tr("favorites", "line %1, column %2: %3"), {std::to_string(line), std::to_string(column), what});
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

void ForEachBlockNamed(const KeyValues& document, std::string_view key, const std::function<bool(const KeyValuesNode&)>& visit)
{
    // One iterator per block being walked. Every end iterator has index NoNode, so the root's end
    // serves for every level.
    std::vector<KeyValues::ChildIterator> stack{document.Children(document.Root()).begin()};
    const KeyValues::ChildIterator end = document.Children(document.Root()).end();
    while (!stack.empty()) {
        KeyValues::ChildIterator& it = stack.back();
        if (it == end) {
            stack.pop_back();
            continue;
        }
        const KeyValuesNode& node = *it;
        // The iterator moves on before a child's children are pushed, so the walk is still in file
        // order when it comes back to this level.
        ++it;
        if (!node.isBlock)
            continue;
        if (!EqualsIgnoringCase(node.key, key))
            stack.push_back(document.Children(node).begin());
        else if (!visit(node))
            return;
    }
}

KeyValues KeyValues::Parse(std::string_view text)
{
    return Parse(std::vector<char>(text.begin(), text.end()));
}

KeyValues KeyValues::Parse(std::vector<char> text)
{
    KeyValues document;
    document.text_ = std::move(text);
    document.Read();
    return document;
}

KeyValues KeyValues::ParseWithPlaces(std::string_view text)
{
    KeyValues document;
    document.text_.assign(text.begin(), text.end());
    document.withPlaces_ = true;
    document.Read();
    return document;
}

std::optional<std::string_view> KeyValues::FindValue(const KeyValuesNode& block, std::string_view key) const
{
    std::optional<std::string_view> found;
    for (const KeyValuesNode& child : Children(block)) {
        // Every child is checked, so the last match wins; a later block with the key sets the
        // result back to nothing.
        if (EqualsIgnoringCase(child.key, key))
            found = child.isBlock ? std::nullopt : std::optional<std::string_view>(child.value);
    }
    return found;
}

void KeyValues::Read()
{
    std::string_view data(text_.data(), text_.size());
    // The data ends at the first NUL byte.
    data = data.substr(0, data.find('\0'));

    nodes_.clear();
    places_.clear();
    // Node 0 is the root: a block with no key, counted as closed, whose place spans all the data.
    nodes_.push_back(KeyValuesNode{{}, {}, true, true});
    if (withPlaces_)
        places_.push_back({0, 0, 0, data.size()});
    // The stack starts with the root, so open.size() is always one more than the current depth.
    std::vector<OpenBlock> open{{0, KeyValuesNode::NoNode, 0}};

    const auto add = [&](KeyValuesNode node, KeyValuesPlace place) {
        const uint32_t index = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(node);
        if (withPlaces_)
            places_.push_back(place);
        OpenBlock& parent = open.back();
        // Keeping lastChild makes each append constant time: the first child hangs from the
        // parent, each later one from its previous sibling.
        if (parent.lastChild == KeyValuesNode::NoNode)
            nodes_[parent.node].firstChild = index;
        else
            nodes_[parent.lastChild].nextSibling = index;
        parent.lastChild = index;
        return index;
    };
    const auto fail = [&](size_t offset, std::string what) { fault_ = MakeFault(data, offset, std::move(what)); };

    KeyValuesTokenizer tokens(data, unescaped_);
    for (;;) {
        const KeyValuesTokenizer::Token key = tokens.Next();
        const size_t keyEnd = tokens.Position();
        if (key.kind == Kind::Fault)
            return fail(key.offset, Tr("favorites", std::string(key.text).c_str()));
        if (key.kind == Kind::End) {
            // Blocks still open at the end make a fault that names where the innermost one was
            // opened; the tree keeps what was read.
            if (open.size() > 1) {
                const KeyValuesFault opened = MakeFault(data, open.back().openOffset, {});
                fail(key.offset, Fill(Tr("favorites", "block opened at line %1, column %2 is not closed"),
                                     {std::to_string(opened.line), std::to_string(opened.column)}));
            }
            return;
        }
        if (key.kind == Kind::Close) {
            if (open.size() == 1)
                return fail(key.offset, Tr("favorites", "closing brace without an open block"));
            nodes_[open.back().node].closed = true;
            if (withPlaces_)
                places_[open.back().node].end = tokens.Position();
            open.pop_back();
            continue;
        }
        if (key.kind == Kind::Open)
            return fail(key.offset, Tr("favorites", "opening brace without a key"));

        const KeyValuesTokenizer::Token value = tokens.Next();
        if (value.kind == Kind::Fault)
            return fail(value.offset, Tr("favorites", std::string(value.text).c_str()));
        if (value.kind == Kind::String) {
            add(KeyValuesNode{key.text, value.text, false, false}, {key.offset, keyEnd, value.offset, tokens.Position()});
            continue;
        }
        if (value.kind != Kind::Open)
            return fail(value.offset, Tr("favorites", "key without a value"));
        // open holds the root plus each open block, so blocks nest at most MaxDepth deep. The
        // 257th level is checked at size 257 and refused.
        if (static_cast<int>(open.size()) > MaxDepth)
            return fail(value.offset, Fill(Tr("favorites", "blocks nested deeper than %1"), {std::to_string(MaxDepth)}));
        // A block's place ends at the end of the data until its closing brace sets the real end.
        const uint32_t block = add(KeyValuesNode{key.text, {}, true, false}, {key.offset, keyEnd, value.offset, data.size()});
        open.push_back({block, KeyValuesNode::NoNode, value.offset});
    }
}

} // namespace quornel
