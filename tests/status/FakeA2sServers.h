#pragma once

// Game servers on loopback for the tests: one thread serves every address,
// each server answering in its own way. Each binds an address of its own in
// 127.61.0.0/16 (or the one given) on a port the system picks.
#include "status/A2sBytes.h"

#include <asio.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quornel::testing {

enum class Behaviour {
    Current,          // 'I'
    Older,            // 'm'
    OlderThenCurrent, // 'm', then 'I' a few ms later
    Challenge,        // 'A' first, the answer to a request that carries it
    SplitOlder,       // three parts, older layout, out of order
    SplitNewer,       // three parts, newer layout, out of order
    SplitSizeless,    // three parts, newer layout without the size field
    Late,             // 'I' after delayMs
    Silent,
    Garbage,          // only datagrams that are no reply at all
    Flood,            // hundreds of answers and garbage for each request
    Compressed,       // every reply (info, players, rules) packed and split in two
    OtherPort,        // the answer comes from another port
    ChallengeOnly,    // 'A' to every request, whatever it carries
    CutShort,         // an 'I' cut inside its required fields
    SplitRetry,       // three parts, two of them lost on the first request;
                      // the retry's reply reuses the id with other bytes
};

struct FakeServerSpec {
    Behaviour behaviour = Behaviour::Current;
    a2s::InfoFields info = {};
    int delayMs = 0;
    std::string host = {}; // default: the next address of 127.61.0.0/16 (127.0.0.1 on Windows)
    // Answered after the challenge handshake, the rules in two split parts.
    std::vector<a2s::Player> players = {};
    std::vector<std::pair<std::string, std::string>> rules = {};
    // From the second info request on: this answer and these players.
    std::optional<a2s::InfoFields> laterInfo = std::nullopt;
    std::vector<a2s::Player> laterPlayers = {};
    // The first this many info requests go unanswered (a server that comes back).
    int silentRequests = 0;
};

class FakeA2sServers final {
public:
    static constexpr uint32_t kChallenge = 0x5EED1234;

    explicit FakeA2sServers(std::vector<FakeServerSpec> specs)
    {
        uint32_t next = 0x7F3D0001; // 127.61.0.1
        for (FakeServerSpec& spec : specs) {
            auto server = std::make_unique<Server>(io_, std::move(spec));
#ifdef _WIN32
            // Wine binds any loopback address but 127.0.0.1 to all addresses,
            // so the answers would come from 127.0.0.1 and not count: there
            // the servers share 127.0.0.1 and differ by port.
            (void)next;
            const auto address = asio::ip::make_address_v4(server->spec.host.empty() ? "127.0.0.1" : server->spec.host);
#else
            const auto address = server->spec.host.empty() ? asio::ip::address_v4(next++) : asio::ip::make_address_v4(server->spec.host);
#endif
            server->socket.open(asio::ip::udp::v4());
            server->socket.bind({address, 0});
            server->other.open(asio::ip::udp::v4());
            server->other.bind({address, 0});
            servers_.push_back(std::move(server));
        }
        for (auto& server : servers_)
            Listen(*server);
        thread_ = std::thread([this] { io_.run(); });
    }

    ~FakeA2sServers()
    {
        io_.stop();
        thread_.join();
    }

    FakeA2sServers(const FakeA2sServers&) = delete;
    FakeA2sServers& operator=(const FakeA2sServers&) = delete;

    std::string Address(size_t i) const
    {
        const auto ep = servers_[i]->socket.local_endpoint();
        return ep.address().to_string() + ":" + std::to_string(ep.port());
    }
    int Requests(size_t i) const { return servers_[i]->requests.load(); }
    int DetailRequests(size_t i) const { return servers_[i]->detailRequests.load(); }
    size_t size() const { return servers_.size(); }

private:
    struct Server {
        Server(asio::io_context& io, FakeServerSpec s) : spec(std::move(s)), socket(io), other(io) {}
        FakeServerSpec spec;
        asio::ip::udp::socket socket;
        asio::ip::udp::socket other;
        asio::ip::udp::endpoint from;
        std::vector<char> buffer = std::vector<char>(2048);
        std::atomic<int> requests{0};
        std::atomic<int> detailRequests{0};
    };

    void AnswerDetails(Server& s, const std::string& request, const asio::ip::udp::endpoint& to)
    {
        const bool compressed = s.spec.behaviour == Behaviour::Compressed;
        if (request.substr(5) != a2s::Challenge(kChallenge).substr(5) || s.spec.behaviour == Behaviour::ChallengeOnly) {
            Send(s.socket, a2s::Challenge(kChallenge), to);
        } else if (request[4] == 'U') {
            const std::string players = a2s::Players(s.spec.laterInfo && s.requests > 1 ? s.spec.laterPlayers : s.spec.players);
            if (compressed) {
                for (const std::string& part : a2s::CompressedSplit(players, 0x66, 2))
                    Send(s.socket, part, to);
            } else {
                Send(s.socket, players, to);
            }
        } else {
            const std::string rules = a2s::Rules(s.spec.rules);
            for (const std::string& part : compressed ? a2s::CompressedSplit(rules, 0x77, 2) : a2s::Split(rules, 0x77, 2, true))
                Send(s.socket, part, to);
        }
    }

    void Listen(Server& s)
    {
        s.socket.async_receive_from(asio::buffer(s.buffer), s.from, [this, &s](const asio::error_code& ec, size_t size) {
            if (ec)
                return;
            const std::string request(s.buffer.data(), size);
            if (request.rfind(std::string("\xFF\xFF\xFF\xFFT", 5), 0) == 0) {
                if (++s.requests > s.spec.silentRequests)
                    Answer(s, request, s.from);
            } else if (request.size() == 9 && (request[4] == 'U' || request[4] == 'V') && s.spec.behaviour != Behaviour::Silent) {
                ++s.detailRequests;
                AnswerDetails(s, request, s.from);
            }
            Listen(s);
        });
    }

    void Send(asio::ip::udp::socket& socket, const std::string& bytes, const asio::ip::udp::endpoint& to)
    {
        asio::error_code ignored;
        socket.send_to(asio::buffer(bytes), to, 0, ignored);
    }

    void SendLater(Server& s, std::string bytes, const asio::ip::udp::endpoint& to, int ms)
    {
        auto timer = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(ms));
        timer->async_wait([this, timer, &s, bytes = std::move(bytes), to](const asio::error_code& ec) {
            if (!ec)
                Send(s.socket, bytes, to);
        });
    }

    void Answer(Server& s, const std::string& request, const asio::ip::udp::endpoint& to)
    {
        const std::string info = a2s::Info(s.spec.laterInfo && s.requests > 1 ? *s.spec.laterInfo : s.spec.info);
        switch (s.spec.behaviour) {
        case Behaviour::Current:
            Send(s.socket, info, to);
            break;
        case Behaviour::Older:
            Send(s.socket, a2s::OlderInfo(s.spec.info, true), to);
            break;
        case Behaviour::OlderThenCurrent:
            Send(s.socket, a2s::OlderInfo(s.spec.info), to);
            SendLater(s, info, to, 5);
            break;
        case Behaviour::Challenge:
            if (request.size() == 25)
                Send(s.socket, a2s::Challenge(kChallenge), to);
            else if (request.substr(25) == a2s::Challenge(kChallenge).substr(5))
                Send(s.socket, info, to);
            break;
        case Behaviour::SplitOlder: {
            const auto parts = a2s::Split(info, 0x1234, 3, false);
            for (const size_t n : {2, 0, 1})
                Send(s.socket, parts[n], to);
            break;
        }
        case Behaviour::SplitNewer: {
            const auto parts = a2s::Split(info, 0x4321, 3, true);
            for (const size_t n : {1, 2, 0})
                Send(s.socket, parts[n], to);
            break;
        }
        case Behaviour::SplitSizeless: {
            const auto parts = a2s::Split(info, 0x4322, 3, true, true);
            for (const size_t n : {2, 0, 1})
                Send(s.socket, parts[n], to);
            break;
        }
        case Behaviour::Late:
            SendLater(s, info, to, s.spec.delayMs);
            break;
        case Behaviour::Silent:
            break;
        case Behaviour::Garbage:
            for (const std::string& g : {std::string("junk"), std::string("\xFF\xFF\xFF\xFEI", 5) + info.substr(5),
                                         std::string("\xFF\xFF\xFF\xFFX", 5) + info.substr(5),
                                         std::string("\xFE\xFF\xFF\xFF\x01\x00\x00\x00\x00", 9) + info})
                Send(s.socket, g, to);
            break;
        case Behaviour::Flood:
            for (int i = 0; i < 300; ++i) {
                Send(s.socket, std::string(static_cast<size_t>(i % 50), static_cast<char>(0xFF)), to);
                Send(s.socket, info, to);
            }
            break;
        case Behaviour::Compressed:
            for (const std::string& part : a2s::CompressedSplit(info, 7, 2))
                Send(s.socket, part, to);
            break;
        case Behaviour::OtherPort:
            Send(s.other, info, to);
            break;
        case Behaviour::ChallengeOnly:
            Send(s.socket, a2s::Challenge(kChallenge), to);
            break;
        case Behaviour::CutShort:
            Send(s.socket, info.substr(0, info.find(s.spec.info.version) - 2), to);
            break;
        case Behaviour::SplitRetry: {
            a2s::InfoFields first = s.spec.info;
            first.name = "the first try's reply";
            const auto parts = a2s::Split(s.requests == 1 ? a2s::Info(first) : info, 0x4323, 3, true);
            for (size_t n = 0; n < (s.requests == 1 ? 1u : parts.size()); ++n)
                Send(s.socket, parts[n], to);
            break;
        }
        }
    }

    asio::io_context io_;
    std::vector<std::unique_ptr<Server>> servers_;
    std::thread thread_;
};

} // namespace quornel::testing
