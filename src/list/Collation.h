#pragma once

// The collation set-up of the list's order, kept apart from the sort kernels
// so that only Collation.cpp speaks to ICU: the name collator, the weights
// that let ASCII names skip it, and collation keys for many texts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quornel {

// How the name collator orders texts of ASCII characters, when it orders
// every such text as the sequence of its characters' primary weights: then
// such a text needs no call into ICU, which costs about a microsecond a name.
// That holds when no ASCII character takes part in a contraction, an
// expansion or a context, ignorable characters are ignored outright, case
// does not count and every other character carries the common secondary
// weight; otherwise usable stays false.
struct AsciiWeights {
    bool usable = false;
    std::array<uint8_t, 128> rank{}; // 0: ignored; else 1 + the order of its primary weight
};

// The name collator's weights, learnt on first use.
const AsciiWeights& NameAsciiWeights();

inline bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Collation keys for many texts, compared with memcmp.
class SortKeys {
public:
    // The key of an ASCII text by the ranks of its characters, ordered as the
    // collator orders the texts; never mixed with keys from Add.
    void AddAscii(std::string_view text, const AsciiWeights& weights)
    {
        const size_t offset = bytes_.size();
        for (const char c : text) {
            if (const uint8_t rank = weights.rank[static_cast<unsigned char>(c)])
                bytes_.push_back(static_cast<char>(rank));
        }
        bytes_.push_back('\0');
        offsets_.push_back(offset);
    }
    // The collator's key of any text.
    void Add(std::string_view text);
    void Finish() { offsets_.push_back(bytes_.size()); }
    std::string_view Key(size_t i) const { return std::string_view(bytes_.data() + offsets_[i], offsets_[i + 1] - offsets_[i]); }
    // The length of the prefix that every key shares.
    size_t CommonPrefix() const
    {
        if (offsets_.size() < 2)
            return 0;
        const std::string_view first = Key(0);
        size_t common = first.size();
        for (size_t i = 1; i + 1 < offsets_.size() && common > 0; ++i) {
            const std::string_view key = Key(i);
            const size_t limit = std::min(common, key.size());
            size_t at = 0;
            while (at < limit && key[at] == first[at])
                ++at;
            common = at;
        }
        return common;
    }
    // Bytes from..from+7 of a key as one big-endian number; zeros past its end.
    uint64_t Window(size_t i, size_t from) const
    {
        const std::string_view key = Key(i);
        uint64_t value = 0;
        for (size_t at = from; at < from + 8; ++at)
            value = value << 8 | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0u);
        return value;
    }
    int Compare(size_t a, size_t b) const
    {
        // Keys end with a zero byte, so comparing the shorter length plus its terminator decides.
        const std::string_view ka(bytes_.data() + offsets_[a], offsets_[a + 1] - offsets_[a]);
        const std::string_view kb(bytes_.data() + offsets_[b], offsets_[b + 1] - offsets_[b]);
        const int r = ka.compare(kb);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }

private:
    std::vector<char> bytes_;
    std::vector<size_t> offsets_;
};

} // namespace quornel
