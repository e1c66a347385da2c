// A master server's session under a hostile master: whatever arrives and
// whenever, it sends at most one request at a time, never more than its pace
// allows, each a well-formed request; every server it keeps is new and not
// the end marker; and it ends within a bounded number of requests.
//
// Input: events. An event byte's top bit chooses: 0 the clock moves on by the
// low seven bits times 50 ms; 1 a datagram of the next (low seven bits) * 6
// bytes + the following byte mod 6, after FF FF FF FF 66 0A when bit 6 of that
// byte is clear.
#include "FuzzSupport.h"

#include "find/MasterProtocol.h"

#include <set>

using namespace quornel;
using namespace quornel::find;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MasterOptions options;
    options.filter = "\\appid\\10\\gamedir\\cstrike";
    options.limit = 500;
    options.requestsPerMinute = 25;
    MasterSession session({0x7F000001, 27010}, options);
    TimePoint now = TimePoint{} + std::chrono::hours(1);
    std::vector<std::string> out;
    std::vector<TimePoint> sends;
    size_t pos = 0;
    const auto step = [&] {
        const size_t before = out.size();
        session.Advance(now, out);
        FUZZ_CHECK(out.size() - before <= 1);
        if (out.size() > before) {
            const std::string& r = out.back();
            FUZZ_CHECK(r.size() >= 4 && r[0] == '\x31' && r.back() == '\0');
            FUZZ_CHECK(sends.empty() || now - sends.back() >= options.requestGap);
            if (sends.size() >= 25)
                FUZZ_CHECK(now - sends[sends.size() - 25] >= std::chrono::minutes(1));
            sends.push_back(now);
        }
        if (const auto next = session.NextDeadline())
            FUZZ_CHECK(!session.Finished());
    };
    while (pos < size && !session.Finished()) {
        const uint8_t event = data[pos++];
        if (!(event & 0x80)) {
            now += std::chrono::milliseconds(50 * (event & 0x7F));
        } else {
            const uint8_t shape = pos < size ? data[pos++] : 0;
            std::string datagram = shape & 0x40 ? std::string() : std::string("\xFF\xFF\xFF\xFF\x66\x0A", 6);
            const size_t n = std::min<size_t>((event & 0x7F) * 6 + shape % 6, size - pos);
            datagram.append(reinterpret_cast<const char*>(data + pos), n);
            pos += n;
            session.Receive(status::Bytes(reinterpret_cast<const uint8_t*>(datagram.data()), datagram.size()), now);
        }
        step();
    }
    // Left to itself it ends: silence ends it after its tries.
    for (int i = 0; i < 100 && !session.Finished(); ++i) {
        now = std::max(now, session.NextDeadline().value_or(now));
        step();
    }
    FUZZ_CHECK(session.Finished());
    std::set<std::pair<uint32_t, uint16_t>> seen;
    for (const status::Endpoint& e : session.Servers()) {
        FUZZ_CHECK(!(e.address == 0 && e.port == 0));
        FUZZ_CHECK(seen.insert({e.address, e.port}).second);
    }
    FUZZ_CHECK(session.Servers().size() <= options.limit);
    return 0;
}
