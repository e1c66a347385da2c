// The status query under hostile servers: whatever arrives, from wherever and
// whenever, every server ends in exactly one outcome, nothing is sent to a
// refused address, the sends per server stay bounded, and shown texts carry
// nothing that breaks a line or a terminal: only well-formed UTF-8 without
// control characters, line or paragraph separators. Players' times are in
// the range that printing them as whole seconds holds.
//
// The players and rules exchanges follow an answer when the options byte asks
// for them; their replies' names, keys and values are held to the same.
//
// Input: four bytes of options and targets, then events. An event byte's top
// two bits choose: 0 the clock moves on by its low six bits in ms; 1, 2, 3 a
// datagram from target (low three bits; 7 is a stranger), taken raw, after
// FF FF FF FF, or after FE FF FF FF, whose 16-bit length comes next. With
// the top bits 3 and bit 3 set, a shape byte comes first and the bytes taken
// are a reply that arrives packed with bzip2 as a compressed split reply:
// 1 + (shape & 3) parts, bit 2 the layout without the size field, bit 3 a
// wrong CRC32, bit 4 an announced size one byte short, bit 5 the parts in
// reverse order, the top two bits the reply's id.
//
// When the third options byte's top bit is set, the system makes every send
// wait; at each move of the clock the waiting ones leave (an odd step), the
// first of them is never sent (a step of 2 mod 4), or they wait on.
#include "FuzzSupport.h"

#include "status/A2sBytes.h"
#include "status/StatusScheduler.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace quornel;
using namespace quornel::status;

namespace {

class Input final {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string Take(size_t n)
    {
        n = std::min(n, size_ - pos_);
        std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

Endpoint TargetFor(uint8_t selector)
{
    static constexpr Endpoint kRefused[] = {{0, 27015}, {0xFFFFFFFF, 27015}, {0xE0000001, 27015}, {0xEFFFFFFF, 1}, {0x0A000001, 0}};
    if (selector >= 250)
        return kRefused[selector % std::size(kRefused)];
    return {0x0A000001u + (selector & 7u), static_cast<uint16_t>(27015 + (selector >> 7))};
}

// Not well-formed UTF-8, or a code point that starts a new line or moves a
// terminal: C0, DEL, C1, U+2028, U+2029.
bool HasControlCharacter(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return true;
        uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return true;
            cp = cp << 6 | (b & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return true;
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029)
            return true;
        i += length;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    QueryOptions options;
    const uint8_t b0 = in.Byte();
    options.parallel = 1 + (b0 & 7);
    options.tries = 1 + (b0 >> 3 & 3);
    options.players = (b0 & 0x40) != 0;
    options.rules = (b0 & 0x80) != 0;
    options.timeoutMs = 1 + in.Byte();
    const uint8_t b2 = in.Byte();
    options.intervalMs = b2 & 3;
    options.companionWaitMs = b2 >> 2 & 31;
    const bool sendsWait = (b2 & 0x80) != 0;
    const size_t targets = 1 + (in.Byte() & 7);

    StatusScheduler scheduler(options);
    std::vector<Endpoint> endpoints;
    for (size_t i = 0; i < targets; ++i) {
        endpoints.push_back(TargetFor(in.Byte()));
        FUZZ_CHECK(scheduler.Add(endpoints.back()) == i);
    }

    TimePoint now = TimePoint{} + std::chrono::hours(1);
    std::map<uint64_t, int> sends; // by endpoint
    std::vector<int> outcomes(targets, 0);
    std::vector<StatusScheduler::Datagram> out;
    std::vector<StatusScheduler::Datagram> waiting; // held by the system
    std::vector<Outcome> finished;
    const auto collect = [&] {
        for (auto& d : out) {
            FUZZ_CHECK(!RefusedTarget(d.to));
            FUZZ_CHECK(std::find(endpoints.begin(), endpoints.end(), d.to) != endpoints.end());
            ++sends[uint64_t{d.to.address} << 16 | d.to.port];
            if (sendsWait) {
                scheduler.Held(d);
                waiting.push_back(std::move(d));
            }
        }
        out.clear();
        scheduler.TakeOutcomes(finished);
        for (const Outcome& o : finished) {
            FUZZ_CHECK(o.index < targets);
            ++outcomes[o.index];
            if (o.state == ServerState::Answered) {
                FUZZ_CHECK(!HasControlCharacter(o.info.name) && !HasControlCharacter(o.info.map));
                FUZZ_CHECK(!HasControlCharacter(o.info.keywords) && !HasControlCharacter(o.info.tvName));
                FUZZ_CHECK(o.detailsRead ? (o.info.form == 'I' || o.info.form == 'm') : o.info.form == 0);
                FUZZ_CHECK(options.players || !o.players);
                FUZZ_CHECK(options.rules || !o.rules);
                if (o.players) {
                    FUZZ_CHECK(o.players->size() <= 255);
                    for (const PlayerInfo& p : *o.players)
                        FUZZ_CHECK(!HasControlCharacter(p.name) && p.seconds >= 0 && p.seconds <= kMostPlayerSeconds);
                }
                if (o.rules) {
                    for (const RuleInfo& r : *o.rules)
                        FUZZ_CHECK(!HasControlCharacter(r.key) && !HasControlCharacter(r.value));
                }
            } else {
                FUZZ_CHECK(!o.players && !o.rules && !o.pingMs);
            }
        }
        finished.clear();
    };

    while (!in.Empty()) {
        const uint8_t op = in.Byte();
        const int kind = op >> 6;
        if (kind == 0) {
            now += std::chrono::milliseconds(op & 63);
            if (op & 1) {
                for (const auto& d : waiting)
                    scheduler.Sent(d, now);
                waiting.clear();
            } else if ((op & 3) == 2 && !waiting.empty()) {
                scheduler.SendFailed(waiting.front(), NotQueried::NoBufferSpace);
                waiting.erase(waiting.begin());
            }
            scheduler.Advance(now, out);
            collect();
            continue;
        }
        const size_t who = op & 7;
        const Endpoint from = who < targets ? endpoints[who] : Endpoint{0x0A090909, 27015};
        if (kind == 3 && (op & 8) != 0) {
            const uint8_t shape = in.Byte();
            const size_t length = static_cast<size_t>(in.Byte()) | static_cast<size_t>(in.Byte()) << 8;
            const std::string reply = in.Take(length % 4096);
            const auto size = static_cast<uint32_t>(reply.size()) - ((shape & 0x10) ? 1 : 0);
            const uint32_t crc = testing::a2s::Crc32(reply) ^ ((shape & 0x08) ? 1 : 0);
            auto parts = testing::a2s::CompressedSplit(reply, 1u + (shape >> 6), 1 + (shape & 3), (shape & 4) != 0, size, crc);
            if (shape & 0x20)
                std::reverse(parts.begin(), parts.end());
            for (const std::string& part : parts)
                scheduler.Receive(from, Bytes(reinterpret_cast<const uint8_t*>(part.data()), part.size()), now);
            collect();
            continue;
        }
        std::string datagram = kind == 1 ? "" : kind == 2 ? std::string("\xFF\xFF\xFF\xFF", 4) : std::string("\xFE\xFF\xFF\xFF", 4);
        const size_t length = static_cast<size_t>(in.Byte()) | static_cast<size_t>(in.Byte()) << 8;
        datagram += in.Take(length % 1500);
        scheduler.Receive(from, Bytes(reinterpret_cast<const uint8_t*>(datagram.data()), datagram.size()), now);
        collect();
    }

    // Left alone, every query ends.
    for (int i = 0; i < 100000 && !scheduler.AllFinished(); ++i) {
        now += std::chrono::milliseconds(50);
        for (const auto& d : waiting)
            scheduler.Sent(d, now);
        waiting.clear();
        scheduler.Advance(now, out);
        collect();
    }
    collect();
    FUZZ_CHECK(scheduler.AllFinished());
    FUZZ_CHECK(!scheduler.NextDeadline());
    for (const int n : outcomes)
        FUZZ_CHECK(n == 1);
    // Each endpoint is asked at most once per try and once per challenge
    // taken, in each exchange (info, players, rules, the ping's confirmation).
    const int exchanges = 2 + (options.players ? 1 : 0) + (options.rules ? 1 : 0);
    for (const auto& [endpoint, n] : sends)
        FUZZ_CHECK(n <= exchanges * options.tries * 3 * static_cast<int>(targets));
    return 0;
}
