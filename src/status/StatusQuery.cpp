#include "status/StatusQuery.h"

#include "address/ThreadedHostLookup.h"
#include "common/DottedQuad.h"
#include "common/Errors.h"

#include <asio.hpp>

#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>

#ifdef __linux__
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#define QUORNEL_DEFERRED_READS 1
#endif

namespace quornel::status {

namespace {

using asio::ip::udp;

// Enough for any datagram, so that an oversized one is seen whole and refused.
constexpr size_t kReceiveBuffer = 65536;
// Datagrams handled per wake-up before timers get their turn again.
constexpr int kReceiveBatch = 256;
// While lookups run, how often their completions are looked for.
constexpr auto kLookupPoll = std::chrono::milliseconds(5);
// How long a datagram the system had no buffer space for is offered again.
constexpr auto kBlockedSendLimit = std::chrono::seconds(1);

#ifdef QUORNEL_DEFERRED_READS
std::optional<NotQueried> SendFailure(int error)
{
    switch (error) {
    case ENOBUFS:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return std::nullopt; // offered again
    case ENETUNREACH:
        return NotQueried::NetworkUnreachable;
    case EHOSTUNREACH:
        return NotQueried::HostUnreachable;
    case ENETDOWN:
        return NotQueried::NetworkDown;
    case EACCES:
    case EPERM:
        return NotQueried::SendNotPermitted;
    default:
        return NotQueried::SendFailed;
    }
}
#else
std::optional<NotQueried> SendFailure(const asio::error_code& error)
{
    if (error == asio::error::no_buffer_space || error == asio::error::would_block || error == asio::error::try_again)
        return std::nullopt;
    if (error == asio::error::network_unreachable)
        return NotQueried::NetworkUnreachable;
    if (error == asio::error::host_unreachable)
        return NotQueried::HostUnreachable;
    if (error == asio::error::network_down)
        return NotQueried::NetworkDown;
    if (error == asio::error::access_denied)
        return NotQueried::SendNotPermitted;
    return NotQueried::SendFailed;
}
#endif
#ifdef QUORNEL_DEFERRED_READS
// While the next send or timeout is this close, answers are not waited for:
// they are read at that wake-up, their arrival times taken from the kernel's
// receive timestamps. Answers then cost no wake-up of their own.
constexpr auto kDeferReads = std::chrono::milliseconds(3);
#endif

} // namespace

struct StatusQuery::Impl {
    Impl(QueryOptions options, HostLookup* given) : scheduler(options), socket(io), timer(io)
    {
        if (!given) {
            owned = std::make_unique<ThreadedHostLookup>();
            given = owned.get();
        }
        lookup = given;
    }
#ifdef QUORNEL_DEFERRED_READS
    ~Impl()
    {
        if (!registered)
            ::close(fd);
    }
#endif

    std::string_view Address(size_t index) const
    {
        const size_t begin = index == 0 ? 0 : ends[index - 1];
        return std::string_view(texts).substr(begin, ends[index] - begin);
    }

    void AddTargets();
    void StartLookups();
    void LookupDone(const std::string& host, int error, const std::string& address);
    void Send();
    bool SendOne(const StatusScheduler::Datagram& d); // false: no buffer space
    void Pump();
    void ArmTimer();
    void WaitForDatagrams();
    void ReadDatagrams();
    void Deliver();

    StatusObserver* observer = nullptr;
    StatusScheduler scheduler;
    std::string texts; // every address text, back to back
    std::vector<uint32_t> ends;
    std::unique_ptr<HostLookup> owned;
    HostLookup* lookup = nullptr;
    struct Waiting {
        uint32_t index; // in the scheduler
        uint16_t port;
    };
    std::unordered_map<std::string, std::vector<Waiting>> hosts; // names to look up -> their servers
    std::deque<std::string> toLookUp;
    int lookupsRunning = 0;
    std::deque<StatusScheduler::Datagram> blocked; // no buffer space: offered again
    std::optional<TimePoint> blockedSince;

    asio::io_context io;
    udp::socket socket;
    asio::steady_timer timer;
    std::optional<TimePoint> armedFor;
    bool waiting = false; // a wait for datagrams is outstanding
#ifdef QUORNEL_DEFERRED_READS
    int fd = -1;              // the socket, while not handed to the reactor
    bool registered = true;   // the socket belongs to the reactor
#endif
    std::vector<uint8_t> buffer = std::vector<uint8_t>(kReceiveBuffer);
    std::vector<StatusScheduler::Datagram> outgoing;
    std::vector<Outcome> outcomes;
};

void StatusQuery::Impl::AddTargets()
{
    const TimePoint now = Clock::now();
    for (size_t i = 0; i < ends.size(); ++i) {
        const Target target = ReadTarget(Address(i));
        if (const auto* endpoint = std::get_if<Endpoint>(&target)) {
            scheduler.Add(*endpoint);
        } else if (const auto* reason = std::get_if<NotQueried>(&target)) {
            scheduler.AddNotQueried(*reason);
        } else {
            const auto& [host, port] = std::get<HostToLookUp>(target);
            auto [it, added] = hosts.try_emplace(std::string(host));
            if (added)
                toLookUp.push_back(it->first);
            it->second.push_back({scheduler.AddLookup(now), port});
        }
    }
}

void StatusQuery::Impl::StartLookups()
{
    while (lookupsRunning < kParallelLookups && !toLookUp.empty()) {
        const std::string host = std::move(toLookUp.front());
        toLookUp.pop_front();
        ++lookupsRunning;
        try {
            lookup->StartLookup(host, [this, host](int error, const std::string& address) { LookupDone(host, error, address); });
        } catch (const std::exception&) {
            LookupDone(host, 1, std::string());
        }
    }
}

void StatusQuery::Impl::LookupDone(const std::string& host, int error, const std::string& address)
{
    --lookupsRunning;
    const auto it = hosts.find(host);
    if (it == hosts.end())
        return;
    const std::optional<uint32_t> resolved = error == 0 ? ParseDottedQuad(address) : std::nullopt;
    for (const Waiting& w : it->second) {
        if (resolved)
            scheduler.Resolved(w.index, {*resolved, w.port});
        else
            scheduler.NotResolved(w.index, NotQueried::Unresolved);
    }
    hosts.erase(it);
}

bool StatusQuery::Impl::SendOne(const StatusScheduler::Datagram& d)
{
    std::optional<NotQueried> failure;
#ifdef QUORNEL_DEFERRED_READS
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(d.to.address);
    to.sin_port = htons(d.to.port);
    if (::sendto(registered ? socket.native_handle() : fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to) >= 0)
        return true;
    failure = SendFailure(errno);
#else
    asio::error_code error;
    socket.send_to(asio::buffer(d.bytes), udp::endpoint(asio::ip::address_v4(d.to.address), d.to.port), 0, error);
    if (!error)
        return true;
    failure = SendFailure(error);
#endif
    if (!failure)
        return false;
    scheduler.SendFailed(d.to, *failure);
    return true;
}

void StatusQuery::Impl::Send()
{
    const TimePoint now = Clock::now();
    while (!blocked.empty()) {
        if (!SendOne(blocked.front())) {
            if (now - *blockedSince < kBlockedSendLimit)
                break;
            scheduler.SendFailed(blocked.front().to, NotQueried::NoBufferSpace);
        }
        blocked.pop_front();
        blockedSince = now;
    }
    for (StatusScheduler::Datagram& d : outgoing) {
        if (blocked.empty() && SendOne(d))
            continue;
        if (blocked.empty())
            blockedSince = now;
        blocked.push_back(std::move(d));
    }
    outgoing.clear();
}

void StatusQuery::Impl::Pump()
{
    if (lookupsRunning > 0)
        lookup->Poll();
    StartLookups();
    ReadDatagrams();
    scheduler.Advance(Clock::now(), outgoing);
    Send();
    Deliver();
    if (scheduler.AllFinished()) {
        io.stop();
        return;
    }
    ArmTimer();
    WaitForDatagrams();
}

void StatusQuery::Impl::ArmTimer()
{
    std::optional<TimePoint> next = scheduler.NextDeadline();
    // Lookups and sends the system had no room for are looked at again soon.
    if (lookupsRunning > 0 || !blocked.empty()) {
        const TimePoint soon = Clock::now() + (blocked.empty() ? kLookupPoll : std::chrono::milliseconds(1));
        if (!next || soon < *next)
            next = soon;
    }
    if (!next)
        return;
    // A timer already set for earlier than needed stays: its wake-up just pumps.
    if (armedFor && *armedFor <= *next)
        return;
    armedFor = *next;
    timer.expires_at(*next);
    timer.async_wait([this](const asio::error_code& ec) {
        if (ec)
            return;
        armedFor.reset();
        Pump();
    });
}

void StatusQuery::Impl::WaitForDatagrams()
{
#ifdef QUORNEL_DEFERRED_READS
    const std::optional<TimePoint> next = scheduler.NextDeadline();
    const bool deferring = next && *next - Clock::now() < kDeferReads;
    if (deferring) {
        if (registered) {
            asio::error_code ignored;
            fd = socket.release(ignored); // ends the outstanding wait, if any
            registered = false;
            waiting = false;
        }
        return;
    }
    if (!registered) {
        asio::error_code ignored;
        socket.assign(udp::v4(), fd, ignored);
        registered = true;
    }
#endif
    if (waiting)
        return;
    waiting = true;
    socket.async_wait(udp::socket::wait_read, [this](const asio::error_code& ec) {
        if (ec)
            return;
        waiting = false;
        Pump();
    });
}

void StatusQuery::Impl::ReadDatagrams()
{
    int n = 0;
    for (; n < kReceiveBatch; ++n) {
#ifdef QUORNEL_DEFERRED_READS
        const int handle = registered ? socket.native_handle() : fd;
        sockaddr_in from{};
        iovec iov{buffer.data(), buffer.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof from;
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t size = ::recvmsg(handle, &msg, MSG_DONTWAIT);
        if (size < 0)
            break;
        if (from.sin_family != AF_INET)
            continue;
        TimePoint arrived = Clock::now();
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                timespec stamp{}, wall{};
                std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
                clock_gettime(CLOCK_REALTIME, &wall);
                const auto age = std::chrono::seconds(wall.tv_sec - stamp.tv_sec) + std::chrono::nanoseconds(wall.tv_nsec - stamp.tv_nsec);
                if (age > Clock::duration::zero())
                    arrived -= std::chrono::duration_cast<Clock::duration>(age);
            }
        }
        scheduler.Receive({ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)}, Bytes(buffer.data(), static_cast<size_t>(size)), arrived);
#else
        udp::endpoint from;
        asio::error_code error;
        const size_t size = socket.receive_from(asio::buffer(buffer), from, 0, error);
        if (error == asio::error::would_block || error == asio::error::try_again)
            break;
        if (error || !from.address().is_v4())
            continue;
        scheduler.Receive({from.address().to_v4().to_uint(), from.port()}, Bytes(buffer.data(), size), Clock::now());
#endif
    }
    // A flood: the rest is read after the timers have had their turn.
    if (n == kReceiveBatch)
        asio::post(io, [this] { Pump(); });
}

void StatusQuery::Impl::Deliver()
{
    scheduler.TakeOutcomes(outcomes);
    if (outcomes.empty())
        return;
    for (const Outcome& outcome : outcomes)
        observer->ServerFinished(Address(outcome.index), outcome);
    outcomes.clear();
    observer->Progress(scheduler.Finished(), ends.size());
}

StatusQuery::StatusQuery(QueryOptions options) : impl_(std::make_unique<Impl>(options, nullptr)) {}

StatusQuery::StatusQuery(QueryOptions options, HostLookup& lookup) : impl_(std::make_unique<Impl>(options, &lookup)) {}

StatusQuery::~StatusQuery() = default;

void StatusQuery::Add(std::string_view address)
{
    impl_->texts.append(address);
    impl_->ends.push_back(static_cast<uint32_t>(impl_->texts.size()));
}

size_t StatusQuery::size() const
{
    return impl_->ends.size();
}

void StatusQuery::Run(StatusObserver& observer)
{
    Impl& q = *impl_;
    q.observer = &observer;
    if (stopRequested_ || q.ends.empty())
        return;
    asio::error_code ec;
    q.socket.open(udp::v4(), ec);
    if (!ec)
        q.socket.bind(udp::endpoint(udp::v4(), 0), ec);
    if (!ec)
        q.socket.non_blocking(true, ec);
    if (ec)
        throw QuornelError("can't open a UDP socket: " + ec.message());
    // Room for a burst of answers while the thread is busy elsewhere.
    q.socket.set_option(asio::socket_base::receive_buffer_size(1 << 20), ec);
#ifdef QUORNEL_DEFERRED_READS
    const int on = 1;
    ::setsockopt(q.socket.native_handle(), SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
#endif
    q.AddTargets();
    q.Pump();
    if (!stopRequested_)
        q.io.run();
}

void StatusQuery::Stop()
{
    stopRequested_ = true;
    impl_->io.stop();
}

StatusWorker::StatusWorker(std::unique_ptr<StatusQuery> query, StatusObserver& observer, std::function<void()> done)
    : query_(std::move(query))
{
    thread_ = std::thread([this, &observer, done = std::move(done)] {
        try {
            query_->Run(observer);
        } catch (const std::exception& e) {
            error_ = e.what();
        } catch (...) {
            error_ = "unknown error";
        }
        done_ = true;
        if (done)
            done();
    });
}

StatusWorker::~StatusWorker()
{
    query_->Stop();
    Wait();
}

void StatusWorker::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace quornel::status
