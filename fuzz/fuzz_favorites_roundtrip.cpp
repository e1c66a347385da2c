// What the export writes, the load and the import read back into the same
// rows, whatever texts the rows were given: the list keeps each as a text that
// every favourites file carries. An empty name comes back as "CS Server"; the
// import skips a row without an address. (One address is the exception by
// the load's own rules: an address that is exactly name.)
#include "FuzzSupport.h"

#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/KeyValues.h"
#include "list/RowText.h"

using namespace quornel;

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
        const std::string_view address = rest.substr(0, a);
        rest = a == std::string_view::npos ? std::string_view() : rest.substr(a + 1);
        const size_t n = rest.find('\x1f');
        const std::string_view name = rest.substr(0, n);
        rest = n == std::string_view::npos ? std::string_view() : rest.substr(n + 1);
        // The load looks for the "name" key anywhere in a line, so the
        // address line of the address text name reads as a name line.
        if (RowText(address) != "name")
            written.MergeOrAppend(address, name);
    }
    const auto exportedName = [&written](size_t i) { return written.Name(i).empty() ? std::string_view("CS Server") : written.Name(i); };

    const std::string text = ComposeFavoritesFile(written, gamedir);
    const auto path = fuzz::ScratchDir() / "ServerBrowser.vdf";
    fuzz::WriteBytes(path, text);
    ServerList read;
    ReadFavoritesFile(path.string(), read);
    FUZZ_CHECK(read.size() == written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(read.Address(i) == written.Address(i));
        FUZZ_CHECK(read.Name(i) == exportedName(i));
    }

    const KeyValues document = KeyValues::Parse(text);
    FUZZ_CHECK(!document.Fault());
    const std::vector<ImportedServer> imported = ExtractFavorites(document, false);
    size_t at = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written.Address(i).empty())
            continue;
        FUZZ_CHECK(at < imported.size());
        FUZZ_CHECK(imported[at].address == written.Address(i));
        FUZZ_CHECK(imported[at].name == exportedName(i));
        ++at;
    }
    FUZZ_CHECK(at == imported.size());
    return 0;
}
