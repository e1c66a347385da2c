#pragma once

#include "list/ServerList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// Pairs merged into a list a batch at a time, in the order they came: the
// index lookups of a batch then wait for memory together instead of one
// after another. Used by every reader that merges many pairs.
class MergeBatch final {
public:
    explicit MergeBatch(ServerList& list) : list_(list) {}
    MergeBatch(const MergeBatch&) = delete;
    MergeBatch& operator=(const MergeBatch&) = delete;

    // A text that is not copied must stay valid until the next Flush.
    void Add(std::string_view address, std::string_view name, bool copyAddress, bool copyName)
    {
        pending_.push_back(Pending{Hold(address, copyAddress), Hold(name, copyName)});
        if (pending_.size() == kBatch)
            Flush();
    }

    // Merges the pairs held back, in order. A failing merge ends the batch:
    // the later pairs of it are dropped.
    void Flush();

private:
    static constexpr size_t kBatch = 64;
    static constexpr size_t kBorrowed = std::string_view::npos;

    struct Text {
        std::string_view view;
        size_t copy; // offset in copies_, kBorrowed when view is the caller's
    };
    struct Pending {
        Text address;
        Text name;
    };

    Text Hold(std::string_view text, bool copy)
    {
        if (!copy)
            return Text{text, kBorrowed};
        const size_t at = copies_.size();
        copies_.append(text);
        return Text{text, at};
    }
    std::string_view View(const Text& text) const
    {
        return text.copy == kBorrowed ? text.view : std::string_view(copies_).substr(text.copy, text.view.size());
    }
    void Reset()
    {
        pending_.clear();
        copies_.clear();
    }

    ServerList& list_;
    std::vector<Pending> pending_;
    std::string copies_;
};

} // namespace quornel
