// The Web API's answer, read as a stream of events: whatever the bytes, the
// read ends (a list or a QuornelError), every server it gives has a usable
// address, and its shown texts carry no control characters. The list then
// goes through the fakes' sieve, into the cache and back.
#include "FuzzSupport.h"

#include "common/Errors.h"
#include "find/Blacklist.h"
#include "find/FindCache.h"
#include "find/ServerListReader.h"

using namespace quornel;
using namespace quornel::find;

namespace {

bool HasControlCharacter(const std::string& text)
{
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ServerListAnswer answer;
    try {
        answer = ReadServerList(fuzz::AsText(data, size));
    } catch (const QuornelError&) {
        return 0;
    }
    for (const FoundServer& s : answer.servers) {
        FUZZ_CHECK(s.endpoint.port != 0);
        FUZZ_CHECK(s.detailed);
        FUZZ_CHECK(!HasControlCharacter(s.name) && !HasControlCharacter(s.map) && !HasControlCharacter(s.version));
        FUZZ_CHECK(s.players >= 0 && s.players <= 65535 && s.maxPlayers >= 0 && s.bots >= 0);
    }
    const size_t read = answer.servers.size();
    const LeftOut left = LeaveOutFakes(answer.servers, Blacklist::Read("10.0.0.0/8\n"), 2);
    FUZZ_CHECK(answer.servers.size() + left.Total() == read);

    const std::string path = (fuzz::ScratchDir() / "found.json").string();
    WriteLastFound(path, answer.servers);
    const auto back = ReadLastFound(path);
    FUZZ_CHECK(back && back->servers.size() == answer.servers.size());
    for (size_t i = 0; i < back->servers.size(); ++i) {
        FUZZ_CHECK(back->servers[i].endpoint == answer.servers[i].endpoint);
        FUZZ_CHECK(back->servers[i].players == answer.servers[i].players);
    }
    return 0;
}
