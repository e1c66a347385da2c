// What the export writes, the load reads back into the same rows, for every
// text without double quotes, line breaks, Ctrl+Z or surrounding blanks; an
// empty name comes back as "CS Server". (One text is the exception by the
// reader's own rules: an address that is exactly name.)
#include "FuzzSupport.h"

#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"

using namespace quornel;

namespace {

std::string Clean(std::string_view field)
{
    std::string text;
    for (const char c : field) {
        if (c != '"' && c != '\r' && c != '\n' && c != '\x1a')
            text += c;
    }
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.substr(first, last - first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const games[] = {"cstrike", "czero", "csource"};
    const char* gamedir = games[data[0] % 3];
    std::string_view rest = fuzz::AsText(data + 1, size - 1);

    // Fields separated by a 0x1f byte alternate between address and name.
    ServerList written;
    while (!rest.empty()) {
        const size_t a = rest.find('\x1f');
        const std::string address = Clean(rest.substr(0, a));
        rest = a == std::string_view::npos ? std::string_view() : rest.substr(a + 1);
        const size_t n = rest.find('\x1f');
        const std::string name = Clean(rest.substr(0, n));
        rest = n == std::string_view::npos ? std::string_view() : rest.substr(n + 1);
        // The reader looks for the "name" key anywhere in a line, so the
        // address line of the address text name reads as a name line.
        if (address != "name")
            written.MergeOrAppend(address, name);
    }

    const auto path = fuzz::ScratchDir() / "ServerBrowser.vdf";
    fuzz::WriteBytes(path, ComposeFavoritesFile(written, gamedir));
    ServerList read;
    ReadFavoritesFile(path.string(), read);

    FUZZ_CHECK(read.size() == written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(read.Address(i) == written.Address(i));
        FUZZ_CHECK(read.Name(i) == (written.Name(i).empty() ? std::string_view("CS Server") : written.Name(i)));
    }
    return 0;
}
