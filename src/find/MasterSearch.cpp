#include "find/MasterSearch.h"

#include "common/DottedQuad.h"
#include "common/Errors.h"

#include <asio.hpp>

#include <unordered_set>

namespace quornel::find {

namespace {

using asio::ip::udp;

// The port masters of this game listen on when none is given.
constexpr uint16_t kMasterPort = 27010;
constexpr size_t kReceiveBuffer = 65536;

} // namespace

status::Endpoint MasterEndpoint(std::string_view text, HostLookup& lookup)
{
    std::string_view host;
    uint16_t port = 0;
    const bool hasPort = text.rfind(':') != std::string_view::npos;
    if (!status::SplitHostPort(text, host, port) || host.empty())
        throw QuornelError("the master server '" + std::string(text) + "' is not HOST:PORT");
    if (!hasPort)
        port = kMasterPort;
    std::optional<uint32_t> address = ParseDottedQuad(host);
    if (!address) {
        HostNameResolver resolver(lookup);
        address = ParseDottedQuad(resolver.ResolveHostName(std::string(host)));
        if (!address)
            throw QuornelError("the master server's name " + std::string(host) + " does not resolve");
    }
    const status::Endpoint endpoint{*address, port};
    if (const std::optional<status::NotQueried> refused = status::RefusedTarget(endpoint))
        throw QuornelError("the master server " + endpoint.ToString() + " can't be asked: " + status::ReasonText(*refused));
    return endpoint;
}

struct MasterSearch::Impl {
    void Pump();
    void Receive();

    std::vector<MasterSession> sessions;
    std::function<void(size_t)> progress;
    std::atomic<bool> stopped{false};
    asio::io_context io;
    udp::socket socket{io};
    asio::steady_timer timer{io};
    udp::endpoint from;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(kReceiveBuffer);
    std::vector<std::string> outgoing;
    MasterResult result;
    std::unordered_set<uint64_t> known;
    std::vector<size_t> taken; // of each session's servers, those already in the result
};

void MasterSearch::Impl::Pump()
{
    const TimePoint now = Clock::now();
    std::optional<TimePoint> next;
    bool running = false;
    for (MasterSession& session : sessions) {
        session.Advance(now, outgoing);
        const status::Endpoint to = session.Master();
        for (const std::string& datagram : outgoing) {
            asio::error_code error;
            socket.send_to(asio::buffer(datagram), udp::endpoint(asio::ip::address_v4(to.address), to.port), 0, error);
            // A refused send is retried with the page; its silence ends it.
            (void)error;
        }
        outgoing.clear();
        if (const std::optional<TimePoint> at = session.NextDeadline()) {
            running = true;
            if (!next || *at < *next)
                next = *at;
        }
    }
    if (!running || stopped) {
        io.stop();
        return;
    }
    timer.expires_at(*next);
    timer.async_wait([this](const asio::error_code& ec) {
        if (!ec)
            Pump();
    });
}

void MasterSearch::Impl::Receive()
{
    socket.async_receive_from(asio::buffer(buffer), from, [this](const asio::error_code& ec, size_t size) {
        if (ec == asio::error::operation_aborted)
            return;
        // Other errors (a port-unreachable report on Windows) end no session.
        if (!ec && from.address().is_v4()) {
            const status::Endpoint sender{from.address().to_v4().to_uint(), from.port()};
            for (size_t i = 0; i < sessions.size(); ++i) {
                MasterSession& session = sessions[i];
                if (!(session.Master() == sender))
                    continue;
                session.Receive(status::Bytes(buffer.data(), size), Clock::now());
                const auto& servers = session.Servers();
                for (; taken[i] < servers.size(); ++taken[i]) {
                    const status::Endpoint s = servers[taken[i]];
                    if (known.insert(uint64_t{s.address} << 16 | s.port).second) {
                        FoundServer found;
                        found.endpoint = s;
                        result.servers.push_back(std::move(found));
                    }
                }
                if (progress)
                    progress(result.servers.size());
            }
            Pump();
        }
        Receive();
    });
}

MasterSearch::MasterSearch(std::vector<status::Endpoint> masters, MasterOptions options) : impl_(std::make_unique<Impl>())
{
    for (const status::Endpoint& master : masters)
        impl_->sessions.emplace_back(master, options);
    impl_->taken.assign(impl_->sessions.size(), 0);
}

MasterSearch::~MasterSearch() = default;

MasterResult MasterSearch::Run(const std::function<void(size_t found)>& progress)
{
    Impl& m = *impl_;
    m.progress = progress;
    asio::error_code ec;
    m.socket.open(udp::v4(), ec);
    if (!ec)
        m.socket.bind(udp::endpoint(udp::v4(), 0), ec);
    if (ec)
        throw QuornelError("can't open a UDP socket: " + ec.message());
    if (!m.stopped) {
        m.Receive();
        m.Pump();
        m.io.run();
    }
    for (const MasterSession& session : m.sessions) {
        if (!session.Error().empty())
            m.result.errors.push_back(session.Error());
    }
    return std::move(m.result);
}

void MasterSearch::Stop()
{
    impl_->stopped = true;
    impl_->io.stop();
}

} // namespace quornel::find
