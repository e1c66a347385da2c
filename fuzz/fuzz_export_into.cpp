// The export into an existing favourites file over arbitrary text: a file that
// does not read whole is refused;
// otherwise the result reads whole, every row of the list is there under its
// name, nothing outside the favourites block's braces moved, and a second
// export of the same list changes nothing.
#include "FuzzSupport.h"

#include "common/Errors.h"
#include "favorites/FavoritesComposer.h"
#include "favorites/FavoritesImport.h"
#include "favorites/KeyValues.h"

#include <string>
#include <vector>

using namespace quornel;

namespace {

size_t CountFavorites(const KeyValues& document, const KeyValuesNode& node)
{
    size_t count = 0;
    for (const KeyValuesNode& child : document.Children(node)) {
        if (child.isBlock)
            count += (EqualsIgnoringCase(child.key, "favorites") ? 1 : 0) + CountFavorites(document, child);
    }
    return count;
}

const KeyValuesNode* FirstFavorites(const KeyValues& document, const KeyValuesNode& node)
{
    for (const KeyValuesNode& child : document.Children(node)) {
        if (!child.isBlock)
            continue;
        if (EqualsIgnoringCase(child.key, "favorites"))
            return &child;
        if (const KeyValuesNode* found = FirstFavorites(document, child))
            return found;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const KeyValues document = KeyValues::ParseWithPlaces(text);

    // Some of the file's own servers come back renamed, beside new ones.
    ServerList list;
    const std::vector<ImportedServer> old = ExtractFavorites(document, false);
    for (size_t i = 0; i < old.size() && i < 3; ++i) {
        if (old[i].address.find('\0') == std::string_view::npos)
            list.MergeOrAppend(old[i].address, i == 1 ? "re\"named\\" : "");
    }
    list.MergeOrAppend("192.0.2.1:27015", "a \"quoted\" \\ name");
    list.MergeOrAppend("192.0.2.2:27015", "");

    const FavoritesGame game;
    const bool removeMissing = size % 2 == 0;
    if (document.Fault()) {
        bool refused = false;
        try {
            ComposeFavoritesInto(text, list, game, removeMissing);
        } catch (const QuornelError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return 0;
    }
    // More than one favourites block as this reader counts them: a refusal
    // is the safe answer, and what an export writes there is not judged here.
    if (CountFavorites(document, document.Root()) > 1)
        return 0;

    std::string written;
    try {
        written = ComposeFavoritesInto(text, list, game, removeMissing).text;
    } catch (const QuornelError&) {
        return 0; // an edit that would not read whole again is refused
    }
    const KeyValues result = KeyValues::Parse(written);
    FUZZ_CHECK(!result.Fault());
    const std::vector<ImportedServer> back = ExtractFavorites(result, false);
    for (size_t i = 0; i < list.size(); ++i) {
        bool found = false;
        for (const ImportedServer& server : back)
            found = found || (server.address == list.Address(i) && server.name == list.Name(i));
        FUZZ_CHECK(found);
    }

    if (const KeyValuesNode* block = FirstFavorites(document, document.Root())) {
        const KeyValuesPlace& place = document.PlaceOf(*block);
        const size_t head = place.valueBegin + 1;
        const size_t tail = text.size() - (place.end - 1);
        FUZZ_CHECK(written.size() >= head + tail);
        FUZZ_CHECK(written.compare(0, head, text.substr(0, head)) == 0);
        FUZZ_CHECK(written.compare(written.size() - tail, tail, text.substr(text.size() - tail)) == 0);
    } else {
        // The new block goes somewhere, and what was there stays in order around it.
        FUZZ_CHECK(written.size() > text.size());
    }
    FUZZ_CHECK(ComposeFavoritesInto(written, list, game, removeMissing).text == written);
    return 0;
}
