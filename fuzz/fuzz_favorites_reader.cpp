// ReadFavoritesFile over arbitrary files: never more rows than entries, never
// an address twice, and the same rows whatever the size of the read blocks.
#include "FuzzSupport.h"

#include "favorites/FavoritesReader.h"

#include <algorithm>
#include <set>

using namespace quornel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const auto path = fuzz::ScratchDir() / "ServerBrowser.vdf";
    fuzz::WriteBytes(path, bytes);

    ServerList list;
    ReadFavoritesFile(path.string(), list);
    // Small blocks put block ends inside lines, CR LF pairs and keys.
    ServerList inBlocks;
    ReadFavoritesFile(path.string(), inBlocks, 1 + size % 17);
    FUZZ_CHECK(list.Entries() == inBlocks.Entries());

    // An entry needs the block's opening brace, its own and its closing one.
    const size_t opens = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '{'));
    const size_t closes = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '}'));
    FUZZ_CHECK(list.size() <= std::min(closes, opens == 0 ? 0 : opens - 1));

    std::set<std::string_view> addresses;
    for (size_t i = 0; i < list.size(); ++i)
        FUZZ_CHECK(addresses.insert(list.Address(i)).second);
    return 0;
}
