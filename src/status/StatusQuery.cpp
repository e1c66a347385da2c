#include "status/StatusQuery.h"

#include "common/Errors.h"

#include <asio.hpp>

#include <cstring>
#include <optional>
#include <unordered_map>

#ifdef __linux__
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
#ifdef QUORNEL_DEFERRED_READS
// While the next send or timeout is this close, answers are not waited for:
// they are read at that wake-up, their arrival times taken from the kernel's
// receive timestamps. Answers then cost no wake-up of their own.
constexpr auto kDeferReads = std::chrono::milliseconds(3);
#endif

} // namespace

struct StatusQuery::Impl {
    explicit Impl(QueryOptions options) : scheduler(options), socket(io), timer(io), resolver(io) {}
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

    void ResolveHosts();
    void AddTargets();
    void Pump();
    void ArmTimer();
    void WaitForDatagrams();
    void ReadDatagrams();
    void Deliver();

    StatusObserver* observer = nullptr;
    StatusScheduler scheduler;
    std::string texts; // every address text, back to back
    std::vector<uint32_t> ends;
    std::unordered_map<std::string, std::optional<uint32_t>> hosts; // names to look up -> address
    size_t lookupsPending = 0;

    asio::io_context io;
    udp::socket socket;
    asio::steady_timer timer;
    udp::resolver resolver;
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

void StatusQuery::Impl::ResolveHosts()
{
    for (size_t i = 0; i < ends.size(); ++i) {
        std::string_view host;
        uint16_t port = 0;
        if (!SplitHostPort(Address(i), host, port) || host.empty() || ParseDottedIPv4(host))
            continue;
        hosts.emplace(std::string(host), std::nullopt);
    }
    lookupsPending = hosts.size();
    for (auto& [name, address] : hosts) {
        auto* result = &address;
        resolver.async_resolve(udp::v4(), name, "", [this, result](const asio::error_code& ec, udp::resolver::results_type found) {
            if (!ec) {
                for (const auto& entry : found) {
                    if (entry.endpoint().address().is_v4()) {
                        *result = entry.endpoint().address().to_v4().to_uint();
                        break;
                    }
                }
            }
            if (--lookupsPending == 0)
                AddTargets();
        });
    }
    if (lookupsPending == 0)
        AddTargets();
}

void StatusQuery::Impl::AddTargets()
{
    for (size_t i = 0; i < ends.size(); ++i) {
        std::string_view host;
        uint16_t port = 0;
        if (!SplitHostPort(Address(i), host, port) || host.empty()) {
            scheduler.AddNotQueried(NotQueried::NotAnAddress);
            continue;
        }
        std::optional<uint32_t> address = ParseDottedIPv4(host);
        if (!address) {
            const auto it = hosts.find(std::string(host));
            address = it == hosts.end() ? std::nullopt : it->second;
        }
        if (address)
            scheduler.Add({*address, port});
        else
            scheduler.AddNotQueried(NotQueried::Unresolved);
    }
    hosts.clear();
    Pump();
}

void StatusQuery::Impl::Pump()
{
    ReadDatagrams();
    scheduler.Advance(Clock::now(), outgoing);
    // A send that fails is a try that times out.
    for (const StatusScheduler::Datagram& d : outgoing) {
#ifdef QUORNEL_DEFERRED_READS
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(d.to.address);
        to.sin_port = htons(d.to.port);
        ::sendto(registered ? socket.native_handle() : fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to);
#else
        asio::error_code ignored;
        socket.send_to(asio::buffer(d.bytes), udp::endpoint(asio::ip::address_v4(d.to.address), d.to.port), 0, ignored);
#endif
    }
    outgoing.clear();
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
    const std::optional<TimePoint> next = scheduler.NextDeadline();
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

StatusQuery::StatusQuery(QueryOptions options) : impl_(std::make_unique<Impl>(options)) {}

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
    q.ResolveHosts();
    q.io.run();
}

void StatusQuery::Stop()
{
    stopRequested_ = true;
    impl_->io.stop();
}

StatusWorker::StatusWorker(std::unique_ptr<StatusQuery> query, StatusObserver& observer) : query_(std::move(query))
{
    thread_ = std::thread([this, &observer] {
        try {
            query_->Run(observer);
        } catch (const std::exception& e) {
            error_ = e.what();
        }
        done_ = true;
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
