/*
 * Builds the favorites file text from the list's rows, each entry a fixed run of keyed lines
 * around its number, name, address and gamedir. ComposeFavoritesFile sizes the text first and
 * builds it in one string. WriteFavoritesFile gives AtomicWriteFile a generator that yields the
 * same bytes in pieces of about a megabyte, and turns its failures into two messages.
 */
#include "favorites/FavoritesWriter.h"

#include "common/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <charconv>
#include <filesystem>

namespace quornel {

namespace {

constexpr std::string_view kHead = "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
constexpr std::string_view kTail = "\t}\r\n}\r\n";
constexpr std::string_view kEntryOpen = "\t\t\"";
constexpr std::string_view kNameKey = "\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"";
constexpr std::string_view kAddressKey = "\"\r\n\t\t\t\"address\"\t\t\"";
constexpr std::string_view kGamedirKey = "\"\r\n\t\t\t\"gamedir\"\t\t\"";
constexpr std::string_view kEntryClose = "\"\r\n\t\t}\r\n";
constexpr std::string_view kDefaultName = "CS Server";

// A row with no name is written as kDefaultName, so every entry has a non-empty name value.
std::string_view NameOrDefault(std::string_view name)
{
    return name.empty() ? kDefaultName : name;
}

// The absolute, normalized path for the error message, or path as given when it cannot be made
// absolute.
std::string FullPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(PathOf(path), error);
    return error ? path : TextOf(full.lexically_normal());
}

constexpr size_t kFixedPerEntry = kEntryOpen.size() + kNameKey.size() + kAddressKey.size() + kGamedirKey.size() + kEntryClose.size();

// An upper bound, not the exact size: 20 covers the most decimal digits a 64-bit size_t can have,
// so row 0, written as "1", leaves 19 bytes spare and the reserve is never too small.
size_t EntrySize(const ServerList& list, size_t pos, std::string_view gamedir)
{
    return kFixedPerEntry + 20 + NameOrDefault(list.Name(pos)).size() + list.Address(pos).size() + gamedir.size();
}

void AppendEntryText(std::string& text, const ServerList& list, size_t pos, std::string_view gamedir)
{
    char number[24];
    const auto [end, ec] = std::to_chars(number, number + sizeof number, pos + 1);
    text.append(kEntryOpen);
    text.append(number, end);
    text.append(kNameKey);
    text.append(NameOrDefault(list.Name(pos)));
    text.append(kAddressKey);
    text.append(list.Address(pos));
    text.append(kGamedirKey);
    text.append(gamedir);
    text.append(kEntryClose);
}

} // namespace

std::string ComposeFavoritesFile(const ServerList& list, std::string_view gamedir)
{
    size_t size = kHead.size() + kTail.size();
    for (size_t pos = 0; pos < list.size(); ++pos)
        size += EntrySize(list, pos, gamedir);

    std::string text;
    text.reserve(size);
    text.append(kHead);
    for (size_t pos = 0; pos < list.size(); ++pos)
        AppendEntryText(text, list, pos, gamedir);
    text.append(kTail);
    return text;
}

void WriteFavoritesFile(const std::string& path, const ServerList& list, std::string_view gamedir)
{
    // The text goes out a piece at a time: a million rows never make one
    // string of the whole file, which would cost its size in fresh memory.
    constexpr size_t kPiece = size_t{1} << 20;
    std::string piece;
    // A piece stops growing only once it reaches kPiece, so the last entry appended can run past
    // it; the extra 4096 bytes spare a reallocation when that entry fits in them.
    piece.reserve(kPiece + 4096);
    size_t pos = 0;
    bool headDone = false;
    bool tailDone = false;
    // Each call clears and refills the piece: head first, then entries from pos, then the tail
    // once all rows are out and the piece still has room. Every call after the tail yields an
    // empty view.
    const auto next = [&]() -> std::string_view {
        piece.clear();
        if (!headDone) {
            piece.append(kHead);
            headDone = true;
        }
        while (pos < list.size() && piece.size() < kPiece)
            AppendEntryText(piece, list, pos++, gamedir);
        if (pos == list.size() && !tailDone && piece.size() < kPiece) {
            piece.append(kTail);
            tailDone = true;
        }
        return piece;
    };
    try {
        AtomicWriteFile(path, next);
    } catch (const FileWriteError& e) {
        using Stage = FileWriteError::Stage;
        // A failure while writing or flushing bytes gives the stream message; any other stage
        // counts as failing to create or replace the file.
        if (e.stage() == Stage::Write || e.stage() == Stage::Flush)
            throw QuornelError(Tr("favorites", "Stream write error"));
        throw QuornelError(Fill(Tr("favorites", "Cannot create file \"%1\". %2"), {FullPath(path), SystemErrorText(e.error())}));
    }
}

} // namespace quornel
