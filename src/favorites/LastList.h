#pragma once

#include "list/EditSession.h"
#include "platform/Paths.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace quornel {

// The list of the last run, kept in the user's cache folder: the window's list
// starts empty and lives as long as the window, so a list closed without an
// export would otherwise be gone. The file holds a first line with the row
// count, then one row a line, address and name apart by a TAB, with the
// backslash, TAB, CR and LF of the texts escaped; every other byte is kept as
// it is, so the rows read back exactly.

// "LastList.txt" in the cache folder.
std::string LastListFileName(const std::string& cacheFolder, char separator = NativeSeparator);

// Writes the rows in their order to path, creating its folder, with one
// atomic replacement. Raises FileWriteError when the file cannot be written.
void WriteLastList(const std::string& path, const ServerList& list);

// The number of rows of the kept list at path, from its first line alone so
// that a start-up does not read a big list; nothing when there is no kept
// list, it holds no rows, or it is no kept list.
std::optional<size_t> KeptLastListSize(const std::string& path);

// Merges the kept list into the session's list as a load does (rows already
// there keep their place). Returns the rows added. Raises FileOpenError when
// the file cannot be read and QuornelError when it is damaged; nothing is
// added then.
size_t BringBackLastList(EditSession& session, const std::string& path);

// When the list is written: after a change, at most once in each spacing, so
// that editing a big list is not slowed by writing it; and at the close.
// Fed with the clock, it says when the next write is due. A list that is
// empty is never written: the kept list stays until rows replace it.
//
// Before a removal of more than kBigRemoval rows the list as it still is
// gets written, and nothing else is written for a minute after it, not even
// at the close: a slip (a removal of every server that did not answer while
// the network was down) is still in the kept list at the next start.
class LastListKeeper final {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration DefaultSpacing = std::chrono::seconds(5);

    static constexpr size_t kBigRemoval = 10;
    static constexpr Clock::duration HoldAfterRemoval = std::chrono::minutes(1);

    explicit LastListKeeper(std::string path, Clock::duration spacing = DefaultSpacing);

    const std::string& Path() const { return path_; }

    // The list changed at now.
    void Changed(Clock::time_point now);
    // rows are about to go from list at now; returns whether it wrote the
    // list. Raises FileWriteError when the list could not be written.
    bool RemovingRows(const ServerList& list, size_t rows, Clock::time_point now);
    // The list is now what is kept (it was just brought back): no write is due.
    void MatchesKept();
    // When the next write is due; nothing while the kept list is up to date.
    std::optional<Clock::time_point> DueAt() const;

    // Writes the list when a write is due by now; returns whether it wrote.
    // A failed write raises FileWriteError and is tried again a spacing later.
    bool SaveIfDue(const ServerList& list, Clock::time_point now);
    // At the close: writes the list when it changed since the last write,
    // unless a big removal is held.
    bool SaveAtClose(const ServerList& list, Clock::time_point now = Clock::now());

private:
    bool Save(const ServerList& list, Clock::time_point now);

    std::string path_;
    Clock::duration spacing_;
    std::optional<Clock::time_point> changedAt_; // the first change not written yet
    std::optional<Clock::time_point> lastWrite_;
    std::optional<Clock::time_point> heldUntil_; // the list before a big removal is kept until then
};

} // namespace quornel
