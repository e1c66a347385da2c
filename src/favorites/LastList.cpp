/*
 * Keeps the list in a text file of its own and brings it back. The file has a header line with the
 * row count, then one line per row, address and name joined by a tab. Both are escaped, so neither
 * holds a raw tab or line end. WriteLastList streams the rows through AtomicWriteFile in pieces,
 * and BringBackLastList checks the whole file before merging any row. LastListKeeper decides when
 * to write: it remembers the first unsaved change, spaces writes apart and holds them back for a
 * while after a big removal.
 */
#include "favorites/LastList.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "favorites/FileOpenError.h"
#include "list/MergeBatch.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quornel {

namespace {

constexpr const char* kFileName = "LastList.txt";
constexpr std::string_view kHeader = "Quornel last list\t";
// Pieces of about this size go to the file, so a big list is never held twice.
constexpr size_t kPieceBytes = 1 << 20;

// Escapes backslash, tab, CR and LF, so the reader can split a row at its first tab and end it at
// its LF.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
}

// The text with its escapes undone; false when an escape is not one of ours.
bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash as the last byte fails the same way as any escape other than the four that
        // are written.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The row count of a first line, without its line end.
std::optional<size_t> ParseHeader(std::string_view line)
{
    if (line.substr(0, kHeader.size()) != kHeader)
        return std::nullopt;
    const std::string_view digits = line.substr(kHeader.size());
    // At most 18 digits, so the count stays below 10^18 and fits a 64-bit size_t. "Quornel last
    // list\t42" gives 42.
    if (digits.empty() || digits.size() > 18)
        return std::nullopt;
    size_t count = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + static_cast<size_t>(c - '0');
    }
    return count;
}

[[noreturn]] void Damaged(size_t line)
{
    throw QuornelError(Fill(Tr("favorites", "The kept list is damaged (line %1)"), {std::to_string(line)}));
}

} // namespace

std::string LastListFileName(const std::string& cacheFolder, char separator)
{
    return JoinPath(cacheFolder, kFileName, separator);
}

void WriteLastList(const std::string& path, const ServerList& list)
{
    std::error_code ec;
    if (const std::filesystem::path folder = PathOf(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec); // a failure shows in the write's own error
    // The header goes into the first piece, and each later call clears the piece first. A call
    // after the last row yields an empty view.
    std::string piece = std::string(kHeader) + std::to_string(list.size()) + "\n";
    size_t next = 0;
    bool headerTaken = false;
    AtomicWriteFile(path, [&]() -> std::string_view {
        if (headerTaken)
            piece.clear();
        headerTaken = true;
        while (next < list.size() && piece.size() < kPieceBytes) {
            AppendEscaped(piece, list.Address(next));
            piece += '\t';
            AppendEscaped(piece, list.Name(next));
            piece += '\n';
            ++next;
        }
        return piece;
    });
}

std::optional<size_t> KeptLastListSize(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    // Only the first line is read. A header with 18 digits and its LF takes 37 bytes, so a first
    // line too long for 64 bytes fails the LF check.
    char line[64];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!read)
        return std::nullopt;
    std::string_view text(line);
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    text.remove_suffix(1);
    const std::optional<size_t> count = ParseHeader(text);
    // A count of 0 gives nothing, the same as a missing or damaged file.
    if (!count || *count == 0)
        return std::nullopt;
    return count;
}

size_t BringBackLastList(EditSession& session, const std::string& path)
{
    std::string data;
    if (const int error = ReadWholeFile(path, data))
        throw FileOpenError(error, path);
    const size_t headerEnd = data.find('\n');
    const std::optional<size_t> count = ParseHeader(std::string_view(data).substr(0, headerEnd));
    if (headerEnd == std::string::npos || !count)
        Damaged(1);

    // Read whole before the list changes: a damaged file adds nothing.
    struct Row {
        std::string address;
        std::string name;
    };
    std::vector<Row> rows;
    // Each row takes at least two bytes, its tab and its LF, so a header that claims a huge count
    // cannot reserve more rows than the data could fill.
    rows.reserve(std::min<size_t>(*count, data.size() / 2));
    size_t start = headerEnd + 1;
    for (size_t line = 2; start < data.size(); ++line) {
        const size_t end = data.find('\n', start);
        if (end == std::string::npos)
            Damaged(line);
        const std::string_view text = std::string_view(data).substr(start, end - start);
        const size_t tab = text.find('\t');
        Row row;
        // An empty address is kept as the list keeps it (a loaded file may hold one).
        if (tab == std::string_view::npos || !Unescape(text.substr(0, tab), row.address) ||
            !Unescape(text.substr(tab + 1), row.name))
            Damaged(line);
        rows.push_back(std::move(row));
        start = end + 1;
    }
    if (rows.size() != *count)
        Damaged(rows.size() + 2);
    // The file's bytes are freed before the merge, so they are not held alongside both the rows
    // and the list.
    data = std::string();

    ServerList& list = session.List();
    const size_t before = list.size();
    {
        const ServerList::ChangeScope scope(list);
        MergeBatch batch(list);
        for (const Row& row : rows)
            batch.Add(row.address, row.name, false, false);
        batch.Flush();
    }
    session.RenumberLines();
    return list.size() - before;
}

LastListKeeper::LastListKeeper(std::string path, Clock::duration spacing) : path_(std::move(path)), spacing_(spacing) {}

void LastListKeeper::Changed(Clock::time_point now)
{
    // Only the first unsaved change is kept, so later changes do not push the due time back.
    if (!changedAt_)
        changedAt_ = now;
}

void LastListKeeper::MatchesKept()
{
    changedAt_.reset();
}

bool LastListKeeper::RemovingRows(const ServerList& list, size_t rows, Clock::time_point now)
{
    if (rows <= kBigRemoval)
        return false;
    // A list not written since its last change is written as it is now;
    // the kept one is that list already otherwise.
    const bool wrote = changedAt_ && Save(list, now);
    // Automatic writes wait until HoldAfterRemoval has passed, so for that time the kept file
    // still holds the rows as they were before the removal.
    heldUntil_ = now + HoldAfterRemoval;
    return wrote;
}

std::optional<LastListKeeper::Clock::time_point> LastListKeeper::DueAt() const
{
    if (!changedAt_)
        return std::nullopt;
    // Due at the first unsaved change, but no sooner than spacing_ after the last write and not
    // before a hold ends. A change at 10 s, a write at 5 s and a spacing of 30 s make it due at 35
    // s.
    Clock::time_point due = lastWrite_ ? std::max(*changedAt_, *lastWrite_ + spacing_) : *changedAt_;
    if (heldUntil_)
        due = std::max(due, *heldUntil_);
    return due;
}

bool LastListKeeper::SaveIfDue(const ServerList& list, Clock::time_point now)
{
    const std::optional<Clock::time_point> due = DueAt();
    if (!due || *due > now)
        return false;
    return Save(list, now);
}

bool LastListKeeper::SaveAtClose(const ServerList& list, Clock::time_point now)
{
    // At close, only a hold after a big removal stops the write; the spacing does not.
    if (!changedAt_ || (heldUntil_ && now < *heldUntil_))
        return false;
    return Save(list, now);
}

bool LastListKeeper::Save(const ServerList& list, Clock::time_point now)
{
    lastWrite_ = now;
    // An empty list is not written, so the file keeps the last rows written. The change still
    // counts as handled, and the write time still moves.
    if (list.empty()) {
        changedAt_.reset();
        return false;
    }
    WriteLastList(path_, list);
    changedAt_.reset();
    return true;
}

} // namespace quornel
