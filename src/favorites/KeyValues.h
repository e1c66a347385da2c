#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// Where reading stopped, and why.
struct KeyValuesFault {
    size_t offset = 0; // bytes from the start of the data
    size_t line = 1;   // 1-based; LF, CR LF and a lone CR each end a line
    size_t column = 1; // 1-based, in bytes
    std::string what;

    // "line L, column C: <what>"
    std::string Describe() const;
    bool operator==(const KeyValuesFault&) const = default;
};

// One key with either a value or a block of children.
struct KeyValuesNode {
    static constexpr uint32_t NoNode = UINT32_MAX;

    std::string_view key;
    std::string_view value; // empty for a block
    bool isBlock = false;
    // A block whose closing brace was read (the root counts as closed).
    bool closed = false;
    uint32_t firstChild = NoNode;
    uint32_t nextSibling = NoNode;
};

// Where a node stands in the text, in bytes from its start: the key's first
// byte and one past its last (quotes included), the value's first byte (a
// block's opening brace) and one past the node's last byte (a block's closing
// brace; for a block left open, the end of the data).
struct KeyValuesPlace {
    size_t keyBegin = 0;
    size_t keyEnd = 0;
    size_t valueBegin = 0;
    size_t end = 0;
};

// A KeyValues text ("key" "value", "key" { ... }) read into a tree.
//
// Keys and values are views into the document's own copy of the text; only
// strings with escapes get storage of their own. Reading never fails: on
// malformed input the tree holds everything read before the first fault, and
// Fault() tells where that was. Blocks open at the fault keep their finished
// children but are not marked Closed.
class KeyValues final {
public:
    static constexpr int MaxDepth = 256;

    static KeyValues Parse(std::string_view text);
    // Takes the bytes over without copying them.
    static KeyValues Parse(std::vector<char> text);
    // Also records where every node stands, for a writer that changes one
    // part of the text and keeps every other byte.
    static KeyValues ParseWithPlaces(std::string_view text);

    KeyValues(KeyValues&&) = default;
    KeyValues& operator=(KeyValues&&) = default;
    KeyValues(const KeyValues&) = delete;
    KeyValues& operator=(const KeyValues&) = delete;

    const KeyValuesNode& Root() const { return nodes_[0]; }
    const std::optional<KeyValuesFault>& Fault() const { return fault_; }
    size_t NodeCount() const { return nodes_.size(); }
    // Only for a document read by ParseWithPlaces.
    const KeyValuesPlace& PlaceOf(const KeyValuesNode& node) const { return places_[static_cast<size_t>(&node - nodes_.data())]; }

    class ChildIterator {
    public:
        ChildIterator(const std::vector<KeyValuesNode>* nodes, uint32_t index) : nodes_(nodes), index_(index) {}
        const KeyValuesNode& operator*() const { return (*nodes_)[index_]; }
        const KeyValuesNode* operator->() const { return &(*nodes_)[index_]; }
        ChildIterator& operator++()
        {
            index_ = (*nodes_)[index_].nextSibling;
            return *this;
        }
        bool operator==(const ChildIterator& other) const { return index_ == other.index_; }

    private:
        const std::vector<KeyValuesNode>* nodes_;
        uint32_t index_;
    };

    struct ChildRange {
        ChildIterator first;
        ChildIterator last;
        ChildIterator begin() const { return first; }
        ChildIterator end() const { return last; }
    };

    // The children of a node of this document, in file order.
    ChildRange Children(const KeyValuesNode& node) const
    {
        return {ChildIterator(&nodes_, node.firstChild), ChildIterator(&nodes_, KeyValuesNode::NoNode)};
    }

    // The value of the last child with this key in any letter case (ASCII),
    // or nothing when there is none or it is a block.
    std::optional<std::string_view> FindValue(const KeyValuesNode& block, std::string_view key) const;

private:
    KeyValues() = default;
    void Read();

    std::vector<char> text_;
    std::deque<std::string> unescaped_;
    std::vector<KeyValuesNode> nodes_;
    bool withPlaces_ = false;
    std::vector<KeyValuesPlace> places_; // parallel to nodes_ when withPlaces_
    std::optional<KeyValuesFault> fault_;
};

// Equality ignoring ASCII letter case, byte by byte.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The blocks whose key is this one in any letter case, in file order at any
// depth; a found block is not searched further. visit returns false to stop.
// Without recursion: a deep file must not exhaust the stack.
void ForEachBlockNamed(const KeyValues& document, std::string_view key, const std::function<bool(const KeyValuesNode&)>& visit);

} // namespace quornel
