// The KeyValues reader and the import over arbitrary text: the tree stays
// within the text, the fault lies inside it, and the import never puts an
// address into the list twice.
#include "FuzzSupport.h"

#include "favorites/FavoritesImport.h"
#include "favorites/KeyValues.h"

#include <set>

using namespace quornel;

namespace {

// Every view of a node points into the document's text or its own storage;
// walking all nodes checks the links and bounds the depth.
size_t CountReachable(const KeyValues& document, const KeyValuesNode& node, int depth)
{
    FUZZ_CHECK(depth <= KeyValues::MaxDepth + 1);
    size_t count = 1;
    for (const KeyValuesNode& child : document.Children(node)) {
        FUZZ_CHECK(!child.isBlock || child.value.empty());
        count += CountReachable(document, child, depth + 1);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const KeyValues document = KeyValues::Parse(text);
    FUZZ_CHECK(CountReachable(document, document.Root(), 0) == document.NodeCount());
    if (const auto& fault = document.Fault()) {
        FUZZ_CHECK(fault->offset <= size);
        FUZZ_CHECK(fault->line >= 1 && fault->column >= 1);
        FUZZ_CHECK(!fault->what.empty());
    }

    for (const bool withHistory : {false, true}) {
        const std::vector<ImportedServer> servers = ExtractFavorites(document, withHistory);
        FUZZ_CHECK(servers.size() < document.NodeCount());
        ServerList list;
        list.AppendEntry("1.2.3.4:27015", "");
        SortState sort;
        sort.key = static_cast<SortKey>(size % 3);
        const FavoritesImportResult result = ImportFavorites(list, sort, document, withHistory);
        FUZZ_CHECK(result.added + result.alreadyInList == servers.size());
        FUZZ_CHECK(list.size() == 1 + result.added);
        std::set<std::string_view> addresses;
        for (size_t i = 0; i < list.size(); ++i) {
            FUZZ_CHECK(addresses.insert(list.Address(i)).second);
            FUZZ_CHECK(list.LineNumber(i) == i + 1);
        }
    }
    return 0;
}
