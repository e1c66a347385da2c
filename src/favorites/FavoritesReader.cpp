#include "favorites/FavoritesReader.h"

#include "common/Text.h"
#include "favorites/FileOpenError.h"
#include "list/MergeBatch.h"
#include "platform/WholeFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace quornel {

namespace {

constexpr char kCtrlZ = 0x1A;

// Where a quoted key starts in line. Lines are short and quotes frequent, so a
// plain loop beats a library search that restarts at every quote.
size_t FindQuotedKey(std::string_view line, std::string_view key)
{
    if (line.size() < key.size())
        return std::string_view::npos;
    const size_t last = line.size() - key.size();
    for (size_t at = 0; at <= last; ++at) {
        if (line[at] == '"' && line[at + 1] == key[1] && std::memcmp(line.data() + at, key.data(), key.size()) == 0)
            return at;
    }
    return std::string_view::npos;
}

// One key of the value extraction: drops everything up to the key's opening
// value quote from line and takes the text up to the next quote, trimmed.
void ExtractValue(std::string_view& line, std::string_view key, std::string& value)
{
    const size_t at = FindQuotedKey(line, key);
    if (at == std::string_view::npos)
        return;
    line.remove_prefix(at + key.size());
    if (const size_t open = line.find('"'); open != std::string_view::npos)
        line.remove_prefix(open + 1);
    const size_t close = line.find('"');
    if (close == std::string_view::npos)
        value.clear();
    else
        value.assign(Trimmed(line.substr(0, close)));
}

class FavoritesStateMachine final {
public:
    explicit FavoritesStateMachine(ServerList& list) : batch_(list) {}

    // Takes one trimmed, non-empty line; false once the block has ended.
    bool Feed(std::string_view line)
    {
        switch (state_) {
        case State::SeekKey:
            if (line == "\"Favorites\"")
                state_ = State::SeekBlock;
            return true;
        case State::SeekBlock:
            if (line == "{")
                state_ = State::InBlock;
            return true;
        case State::InBlock:
            if (line == "}")
                return false;
            if (line == "{")
                state_ = State::InEntry;
            return true;
        case State::InEntry:
            if (line == "}") {
                Finish();
                state_ = State::InBlock;
                return true;
            }
            ExtractValue(line, "\"name\"", pendingName_);
            ExtractValue(line, "\"address\"", pendingAddress_);
            return true;
        }
        return true;
    }

    // Merges the finished entries still held back, in file order. Reading
    // ends at the entry that failed: the later ones are never merged.
    void Flush() { batch_.Flush(); }

private:
    enum class State { SeekKey, SeekBlock, InBlock, InEntry };

    void Finish()
    {
        batch_.Add(pendingAddress_, pendingName_, true, true);
        pendingName_.clear();
        pendingAddress_.clear();
    }

    State state_ = State::SeekKey;
    std::string pendingName_;
    std::string pendingAddress_;
    MergeBatch batch_;
};

// Splits the file into lines by the text-file rules (LF ends a line, other
// CRs are dropped, Ctrl+Z at a line's start ends the data and inside a line
// cuts it) and hands each trimmed, non-empty line to onLine until it says stop.
template <typename OnLine>
void ForEachLine(std::FILE* file, size_t blockSize, OnLine&& onLine)
{
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    std::string carry; // a line running over a block boundary
    std::string scratch;
    // False when the data has ended or onLine said stop. maySeeCtrlZ is false
    // when the caller knows that the line holds no Ctrl+Z.
    const auto take = [&](std::string_view raw, bool maySeeCtrlZ) {
        if (maySeeCtrlZ) {
            if (!raw.empty() && raw.front() == kCtrlZ)
                return false;
            if (const void* z = std::memchr(raw.data(), kCtrlZ, raw.size()))
                raw = raw.substr(0, static_cast<size_t>(static_cast<const char*>(z) - raw.data()));
        }
        // CR counts among the trimmed codes, so only CRs inside the line are left to drop.
        std::string_view line = Trimmed(raw);
        if (line.empty())
            return true;
        if (std::memchr(line.data(), '\r', line.size())) {
            scratch.clear();
            for (const char c : line) {
                if (c != '\r')
                    scratch.push_back(c);
            }
            line = scratch;
        }
        return onLine(line);
    };

    for (;;) {
        const size_t got = std::fread(block.get(), 1, blockSize, file);
        const char* p = block.get();
        const char* const end = p + got;
        // One search per block instead of one per line: Ctrl+Z is rare.
        const char* ctrlZ = static_cast<const char*>(std::memchr(p, kCtrlZ, got));
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!lf) {
                carry.append(p, end);
                break;
            }
            bool go;
            if (carry.empty()) {
                go = take(std::string_view(p, static_cast<size_t>(lf - p)), ctrlZ && ctrlZ < lf);
            } else {
                carry.append(p, lf);
                go = take(carry, true);
                carry.clear();
            }
            if (!go)
                return;
            p = lf + 1;
            if (ctrlZ && ctrlZ < p)
                ctrlZ = static_cast<const char*>(std::memchr(p, kCtrlZ, static_cast<size_t>(end - p)));
        }
        // A read error ends the data like the end of the file does.
        if (got == 0 || (got < blockSize && (std::feof(file) || std::ferror(file))))
            break;
    }
    if (!carry.empty())
        take(carry, true);
}

ReadableFile OpenForReading(const std::string& path)
{
    ReadableFile file = OpenToRead(path, true);
    if (file.error != 0)
        throw FileOpenError(file.error, path);
    // Blocks go straight into the reader's own buffer.
    std::setvbuf(file.handle.get(), nullptr, _IONBF, 0);
    return file;
}

// Room for the rows a file of this size may bring, so that a big load does not
// copy the list over and over while it grows. Reserved memory that stays
// unused is never touched.
void ReserveFor(ServerList& list, uint64_t fileSize)
{
    constexpr uint64_t kBytesPerEntry = 96; // an exported entry takes 90 bytes besides its texts
    constexpr uint64_t kTextShare = 2;      // names and addresses hold at most half of such a file
    if (fileSize < (uint64_t{1} << 20))
        return;
    list.Reserve(list.size() + static_cast<size_t>(fileSize / kBytesPerEntry), static_cast<size_t>(fileSize / kTextShare));
}

} // namespace

void ReadFavoritesFile(const std::string& path, ServerList& list, size_t blockSize)
{
    const ReadableFile file = OpenForReading(path);
    const ServerList::ChangeScope scope(list);
    ReserveFor(list, file.size);
    FavoritesStateMachine machine(list);
    if (blockSize == 0)
        blockSize = kFavoritesReadBlock;
    // A small file needs no block bigger than itself (the extra byte sees its end in one read).
    if (file.size != 0 && file.size < blockSize)
        blockSize = static_cast<size_t>(file.size) + 1;
    try {
        ForEachLine(file.handle.get(), blockSize, [&](std::string_view line) { return machine.Feed(line); });
    } catch (...) {
        machine.Flush();
        throw;
    }
    machine.Flush();
}

size_t LoadFavoritesFile(const std::string& path, EditSession& session)
{
    const size_t before = session.List().size();
    try {
        ReadFavoritesFile(path, session.List());
    } catch (const FileOpenError&) {
        throw;
    } catch (...) {
        session.RenumberLines();
        throw;
    }
    session.RenumberLines();
    return session.List().size() - before;
}

} // namespace quornel
