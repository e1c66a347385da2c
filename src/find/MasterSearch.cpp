/*
 * Turns master texts into endpoints and runs several MasterSessions at once over one UDP
 * transport. MasterEndpoint checks and resolves "HOST[:PORT]" text. MasterSearch makes one session
 * per master, and Run hands Impl to the transport's loop, which calls Turn to advance the sessions
 * and send their requests, NextTurn to learn when to wake, and Received for each datagram. Servers
 * are merged across masters without repeats and reported through the callbacks as they come. Each
 * session's error or cut note is gathered when the loop ends.
 */
#include "find/MasterSearch.h"

#include "common/DottedQuad.h"
#include "common/Errors.h"
#include "common/HostPort.h"
#include "common/Translate.h"

#include <unordered_set>

namespace quornel::find {

namespace {

// The port masters of this game listen on when none is given.
constexpr uint16_t kMasterPort = 27010;

} // namespace

status::Endpoint MasterEndpoint(std::string_view text, HostLookup& lookup)
{
    std::string_view host;
    uint16_t port = 0;
    // Whether a port was written is checked separately, so text without one gets kMasterPort
    // whatever SplitHostPort leaves in port.
    const bool hasPort = SplitAtPort(text).port.has_value();
    if (!status::SplitHostPort(text, host, port) || host.empty())
        throw QuornelError(Fill(Tr("find", "the master server '%1' is not HOST:PORT"), {text}));
    if (!hasPort)
        port = kMasterPort;
    // A dotted quad is used as it is. Otherwise the name is resolved, and the answer must itself
    // be a dotted quad or the master is refused.
    std::optional<uint32_t> address = ParseDottedQuad(host);
    if (!address) {
        HostNameResolver resolver(lookup);
        address = ParseDottedQuad(resolver.ResolveHostName(std::string(host)));
        if (!address)
            throw QuornelError(Fill(Tr("find", "the master server's name %1 does not resolve"), {host}));
    }
    const status::Endpoint endpoint{*address, port};
    // Endpoints that RefusedTarget rejects are refused here with its reason, before anything is
    // sent.
    if (const std::optional<status::NotQueried> refused = status::RefusedTarget(endpoint))
        throw QuornelError(Fill(Tr("find", "the master server %1 can't be asked: %2"), {endpoint.ToString(), Tr("status", status::ReasonText(*refused))}));
    return endpoint;
}

// The masters' sessions as the transport's loop: every page each session
// asks for goes out on the one socket, and each datagram goes to the
// session of the master that sent it.
struct MasterSearch::Impl final : status::TransportLoop {
    void Received(status::Endpoint from, status::Bytes datagram, TimePoint arrived) override;
    bool Turn() override;
    std::optional<TimePoint> NextTurn(TimePoint now) override;

    std::vector<MasterSession> sessions;
    std::unique_ptr<status::UdpTransport> transport;
    std::function<void(size_t)> progress;
    MasterProgress each;
    std::function<void(std::span<const FoundServer>)> added; // each page's new servers
    std::atomic<bool> stopped{false};
    std::vector<std::string> outgoing;
    MasterResult result;
    std::unordered_set<uint64_t> known;
    std::vector<size_t> taken; // of each session's servers, those already in the result
};

void MasterSearch::Impl::Received(status::Endpoint from, status::Bytes datagram, TimePoint arrived)
{
    // Every session whose master equals from gets the datagram. A datagram from any other sender
    // matches none and has no effect.
    for (size_t i = 0; i < sessions.size(); ++i) {
        MasterSession& session = sessions[i];
        if (!(session.Master() == from))
            continue;
        session.Receive(datagram, arrived);
        const size_t before = result.servers.size();
        const auto& servers = session.Servers();
        // taken[i] records how far session i's servers are already merged, so each call looks only
        // at what this datagram added.
        for (; taken[i] < servers.size(); ++taken[i]) {
            const status::Endpoint s = servers[taken[i]];
            // The known set drops servers that more than one master lists: the first master to
            // deliver one keeps it, in arrival order.
            if (known.insert(uint64_t{s.address} << 16 | s.port).second) {
                FoundServer found;
                found.endpoint = s;
                result.servers.push_back(std::move(found));
            }
        }
        // added sees only this datagram's new servers, as a span into result.servers. The span is
        // valid only during the call, because later push_back calls may move the storage.
        if (added && result.servers.size() > before)
            added(std::span<const FoundServer>(result.servers).subspan(before));
        // progress gets the merged total, and each gets the session's own count and pages; both
        // fire even when the datagram added nothing.
        if (progress)
            progress(result.servers.size());
        if (each)
            each(session.Master(), servers.size(), session.Pages());
    }
}

bool MasterSearch::Impl::Turn()
{
    // Once stopped, Turn returns false, as it does when no session is left running.
    if (stopped)
        return false;
    const TimePoint now = Clock::now();
    bool running = false;
    for (MasterSession& session : sessions) {
        // outgoing is shared and cleared after each session, so a datagram goes only to the master
        // whose session produced it.
        session.Advance(now, outgoing);
        // A send the system refused or had no room for is retried with the
        // page; the master's silence then ends the session.
        for (const std::string& datagram : outgoing)
            transport->Send(session.Master(), datagram);
        outgoing.clear();
        // A session counts as running while NextDeadline has a value, which holds until the
        // session finishes.
        running = running || session.NextDeadline();
    }
    return running;
}

std::optional<TimePoint> MasterSearch::Impl::NextTurn(TimePoint)
{
    // The earliest deadline over all sessions, or nullopt once every session has finished.
    std::optional<TimePoint> next;
    for (const MasterSession& session : sessions) {
        if (const std::optional<TimePoint> at = session.NextDeadline(); at && (!next || *at < *next))
            next = at;
    }
    return next;
}

MasterSearch::MasterSearch(const std::vector<status::Endpoint>& masters, const MasterOptions& options,
                           std::unique_ptr<status::UdpTransport> transport)
    : impl_(std::make_unique<Impl>())
{
    for (const status::Endpoint& master : masters)
        impl_->sessions.emplace_back(master, options);
    // taken matches sessions by index, one zero per session made above.
    impl_->taken.assign(impl_->sessions.size(), 0);
    // When no transport is given, the system's UDP transport is made.
    impl_->transport = transport ? std::move(transport) : status::MakeSystemTransport();
}

MasterSearch::~MasterSearch() = default;

MasterResult MasterSearch::Run(const std::function<void(size_t found)>& progress,
                               const std::function<void(std::span<const FoundServer> added)>& arrived, const MasterProgress& each)
{
    Impl& m = *impl_;
    m.progress = progress;
    m.added = arrived;
    m.each = each;
    // The callbacks are stored before the transport opens and runs, because Received calls them
    // during the loop.
    m.transport->Open();
    m.transport->Run(m);
    // A session with an error adds its message. Otherwise, a session cut at its limit adds a note
    // giving its own server count.
    for (const MasterSession& session : m.sessions) {
        if (!session.Error().empty())
            m.result.errors.push_back(session.Error());
        else if (session.CutAtLimit())
            m.result.cut.push_back(Fill(TrCount("find", "the master server %1's list was cut at the limit of %n server: it may hold more",
                                                "the master server %1's list was cut at the limit of %n servers: it may hold more",
                                                session.Servers().size()),
                                        {session.Master().ToString()}));
    }
    return std::move(m.result);
}

void MasterSearch::Stop()
{
    // The flag is set before Interrupt, so any Turn after the interrupt sees it.
    impl_->stopped = true;
    impl_->transport->Interrupt();
}

} // namespace quornel::find
