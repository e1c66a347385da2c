// The kept last list read back from arbitrary files: a damaged file adds
// nothing, and a list that came back is written and read again unchanged.
#include "FuzzSupport.h"

#include "common/Errors.h"
#include "favorites/LastList.h"

using namespace quornel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const auto path = fuzz::ScratchDir() / "LastList.txt";
    fuzz::WriteBytes(path, bytes);

    KeptLastListSize(path.string());
    EditSession session;
    try {
        BringBackLastList(session, path.string());
    } catch (const QuornelError&) {
        FUZZ_CHECK(session.List().empty());
        return 0;
    }
    WriteLastList(path.string(), session.List());
    EditSession again;
    FUZZ_CHECK(BringBackLastList(again, path.string()) == session.List().size());
    FUZZ_CHECK(again.List().Entries() == session.List().Entries());
    if (!session.List().empty())
        FUZZ_CHECK(KeptLastListSize(path.string()) == session.List().size());
    return 0;
}
