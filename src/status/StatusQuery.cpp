#include "status/StatusQuery.h"

#include "address/ThreadedHostLookup.h"
#include "common/DottedQuad.h"
#include "common/Errors.h"

#include <cstring>
#include <deque>
#include <optional>
#include <system_error>
#include <unordered_map>

// On Linux the query waits in ppoll on its socket and a wake-up descriptor
// and reads in batches with recvmmsg: a few system calls per wake-up where a
// reactor's timers cost several more. Elsewhere it runs on Asio's reactor.
#ifdef __linux__
#define QUORNEL_POLL_LOOP 1
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#else
#include <asio.hpp>
#endif

namespace quornel::status {

namespace {

// Enough for any datagram, so that an oversized one is seen whole and refused.
constexpr size_t kReceiveBuffer = 65536;
// Datagrams handled per turn before timers get theirs again.
constexpr int kReceiveBatch = 256;
// While lookups run, how often their completions are looked for.
constexpr auto kLookupPoll = std::chrono::milliseconds(5);
// How long a datagram the system had no buffer space for is offered again.
constexpr auto kBlockedSendLimit = std::chrono::seconds(1);

#ifdef QUORNEL_POLL_LOOP
// Datagrams one recvmmsg call takes; their buffers are touched only as far as
// the datagrams reach.
constexpr int kReadsPerCall = 16;
// While the next send or timeout is this close, answers are not waited for:
// they are read at that wake-up, their arrival times taken from the kernel's
// receive timestamps. Answers then cost no wake-up of their own.
constexpr auto kDeferReads = std::chrono::milliseconds(3);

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

[[noreturn]] void ThrowSystemError(const char* what)
{
    throw QuornelError(std::string(what) + std::error_code(errno, std::system_category()).message());
}

// The receive buffers of one recvmmsg call, with the sender and the kernel's
// time stamp of each datagram.
struct ReadBatch {
    ReadBatch()
    {
        for (int i = 0; i < kReadsPerCall; ++i)
            iov[i] = {bytes.get() + i * kReceiveBuffer, kReceiveBuffer};
    }
    // Made ready for the next call: the kernel shortens the lengths it fills in.
    void Reset()
    {
        for (int i = 0; i < kReadsPerCall; ++i) {
            msghdr& m = headers[i].msg_hdr;
            m = msghdr{};
            m.msg_name = &from[i];
            m.msg_namelen = sizeof from[i];
            m.msg_iov = &iov[i];
            m.msg_iovlen = 1;
            m.msg_control = control[i].bytes;
            m.msg_controllen = sizeof control[i].bytes;
        }
    }

    std::unique_ptr<uint8_t[]> bytes = std::make_unique_for_overwrite<uint8_t[]>(kReadsPerCall * kReceiveBuffer);
    iovec iov[kReadsPerCall];
    sockaddr_in from[kReadsPerCall];
    struct alignas(cmsghdr) Control {
        char bytes[CMSG_SPACE(sizeof(timespec))];
    } control[kReadsPerCall];
    mmsghdr headers[kReadsPerCall];
};

// The kernel's receive time of a datagram, as a steady-clock time; `now` when
// it gave none.
TimePoint ArrivalTime(msghdr& msg, TimePoint now, const timespec& wallNow)
{
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            const auto age = std::chrono::seconds(wallNow.tv_sec - stamp.tv_sec) + std::chrono::nanoseconds(wallNow.tv_nsec - stamp.tv_nsec);
            if (age > Clock::duration::zero())
                return now - std::chrono::duration_cast<Clock::duration>(age);
        }
    }
    return now;
}
#else
using asio::ip::udp;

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

} // namespace

struct StatusQuery::Impl {
    Impl(QueryOptions options, HostLookup* given) : scheduler(options)
    {
        if (!given) {
            owned = std::make_unique<ThreadedHostLookup>();
            given = owned.get();
        }
        lookup = given;
#ifdef QUORNEL_POLL_LOOP
        wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); // checked by Open
        wakeError = errno;
#endif
    }
#ifdef QUORNEL_POLL_LOOP
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
        if (wake >= 0)
            ::close(wake);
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
    // One turn: lookups, the datagrams that arrived (when `read`), what is
    // due sent, the outcomes told. False once every server has its outcome.
    bool Turn(bool read);
    // When the next turn is due; nullopt: only when a datagram arrives.
    std::optional<TimePoint> NextTurn(TimePoint now);
    void Send();
    bool SendOne(const StatusScheduler::Datagram& d); // false: no buffer space
    // Hands what has arrived to the scheduler, up to a batch.
    void ReadDatagrams();
    void Deliver();

    void Open();
    void Loop(const std::atomic<bool>& stopRequested);
    void Interrupt();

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
    std::vector<StatusScheduler::Datagram> outgoing;
    std::vector<Outcome> outcomes;

#ifdef QUORNEL_POLL_LOOP
    int fd = -1;   // the socket
    int wake = -1; // an eventfd that Interrupt makes readable
    int wakeError = 0;
    std::unique_ptr<ReadBatch> reads;
    bool flooded = false; // a whole batch was read: more may be waiting
#else
    void Pump();
    void ArmTimer();
    void WaitForDatagrams();

    asio::io_context io;
    udp::socket socket{io};
    asio::steady_timer timer{io};
    std::optional<TimePoint> armedFor;
    bool waiting = false; // a wait for datagrams is outstanding
    std::vector<uint8_t> buffer = std::vector<uint8_t>(kReceiveBuffer);
#endif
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

bool StatusQuery::Impl::Turn(bool read)
{
    if (lookupsRunning > 0)
        lookup->Poll();
    StartLookups();
    if (read)
        ReadDatagrams();
    scheduler.Advance(Clock::now(), outgoing);
    Send();
    Deliver();
    return !scheduler.AllFinished();
}

std::optional<TimePoint> StatusQuery::Impl::NextTurn(TimePoint now)
{
    std::optional<TimePoint> next = scheduler.NextDeadline();
    // Lookups and sends the system had no room for are looked at again soon.
    if (lookupsRunning > 0 || !blocked.empty()) {
        const TimePoint soon = now + (blocked.empty() ? kLookupPoll : std::chrono::milliseconds(1));
        if (!next || soon < *next)
            next = soon;
    }
    return next;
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

#ifdef QUORNEL_POLL_LOOP

void StatusQuery::Impl::Open()
{
    if (wake < 0) {
        errno = wakeError;
        ThrowSystemError("can't start the query: ");
    }
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        ThrowSystemError("can't open a UDP socket: ");
    sockaddr_in any{};
    any.sin_family = AF_INET;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) < 0)
        ThrowSystemError("can't open a UDP socket: ");
    // Room for a burst of answers while the thread is busy elsewhere.
    const int room = 1 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    reads = std::make_unique<ReadBatch>();
}

void StatusQuery::Impl::Loop(const std::atomic<bool>& stopRequested)
{
    bool read = true;
    while (!stopRequested && Turn(read)) {
        if (flooded)
            continue; // read on at once
        const TimePoint now = Clock::now();
        const std::optional<TimePoint> next = NextTurn(now);
        const bool deferring = next && *next - now < kDeferReads;
        pollfd fds[2] = {{wake, POLLIN, 0}, {deferring ? -1 : fd, POLLIN, 0}};
        timespec wait{};
        if (next && *next > now) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*next - now).count();
            wait = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        }
        if (::ppoll(fds, 2, next ? &wait : nullptr, nullptr) < 0 && errno != EINTR)
            ThrowSystemError("can't wait for answers: ");
        if (fds[0].revents)
            return;
        read = deferring || fds[1].revents;
    }
}

void StatusQuery::Impl::Interrupt()
{
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
}

bool StatusQuery::Impl::SendOne(const StatusScheduler::Datagram& d)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(d.to.address);
    to.sin_port = htons(d.to.port);
    if (::sendto(fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) >= 0)
        return true;
    const std::optional<NotQueried> failure = SendFailure(errno);
    if (!failure)
        return false;
    scheduler.SendFailed(d.to, *failure);
    return true;
}

void StatusQuery::Impl::ReadDatagrams()
{
    ReadBatch& batch = *reads;
    flooded = false;
    for (int handled = 0; handled < kReceiveBatch;) {
        batch.Reset();
        const int n = ::recvmmsg(fd, batch.headers, kReadsPerCall, MSG_DONTWAIT, nullptr);
        if (n <= 0)
            return;
        const TimePoint now = Clock::now();
        timespec wallNow{};
        clock_gettime(CLOCK_REALTIME, &wallNow);
        for (int i = 0; i < n; ++i) {
            const sockaddr_in& from = batch.from[i];
            if (from.sin_family != AF_INET)
                continue;
            const TimePoint arrived = ArrivalTime(batch.headers[i].msg_hdr, now, wallNow);
            scheduler.Receive({ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)},
                              Bytes(static_cast<const uint8_t*>(batch.iov[i].iov_base), batch.headers[i].msg_len), arrived);
        }
        handled += n;
        // A short batch emptied the queue.
        if (n < kReadsPerCall)
            return;
    }
    // A flood: the rest is read after the timers have had their turn.
    flooded = true;
}

#else

void StatusQuery::Impl::Open()
{
    asio::error_code ec;
    socket.open(udp::v4(), ec);
    if (!ec)
        socket.bind(udp::endpoint(udp::v4(), 0), ec);
    if (!ec)
        socket.non_blocking(true, ec);
    if (ec)
        throw QuornelError("can't open a UDP socket: " + ec.message());
    // Room for a burst of answers while the thread is busy elsewhere.
    socket.set_option(asio::socket_base::receive_buffer_size(1 << 20), ec);
}

void StatusQuery::Impl::Loop(const std::atomic<bool>& stopRequested)
{
    Pump();
    if (!stopRequested)
        io.run();
}

void StatusQuery::Impl::Interrupt()
{
    io.stop();
}

void StatusQuery::Impl::Pump()
{
    if (!Turn(true)) {
        io.stop();
        return;
    }
    ArmTimer();
    WaitForDatagrams();
}

void StatusQuery::Impl::ArmTimer()
{
    const std::optional<TimePoint> next = NextTurn(Clock::now());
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

bool StatusQuery::Impl::SendOne(const StatusScheduler::Datagram& d)
{
    asio::error_code error;
    socket.send_to(asio::buffer(d.bytes), udp::endpoint(asio::ip::address_v4(d.to.address), d.to.port), 0, error);
    if (!error)
        return true;
    const std::optional<NotQueried> failure = SendFailure(error);
    if (!failure)
        return false;
    scheduler.SendFailed(d.to, *failure);
    return true;
}

void StatusQuery::Impl::ReadDatagrams()
{
    for (int n = 0; n < kReceiveBatch; ++n) {
        udp::endpoint from;
        asio::error_code error;
        const size_t size = socket.receive_from(asio::buffer(buffer), from, 0, error);
        if (error == asio::error::would_block || error == asio::error::try_again)
            return;
        if (error || !from.address().is_v4())
            continue;
        scheduler.Receive({from.address().to_v4().to_uint(), from.port()}, Bytes(buffer.data(), size), Clock::now());
    }
    // A flood: the rest is read after the timers have had their turn.
    asio::post(io, [this] { Pump(); });
}

#endif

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
    q.Open();
    q.AddTargets();
    q.Loop(stopRequested_);
}

void StatusQuery::Stop()
{
    stopRequested_ = true;
    impl_->Interrupt();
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
