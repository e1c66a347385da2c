// The Linux transport: the query waits in ppoll on its socket and a wake-up
// descriptor and reads in batches with recvmmsg, a few system calls per
// wake-up where a reactor's timers cost several more.
#include "status/UdpTransport.h"

#include "common/Errors.h"
#include "common/Translate.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <time.h>
#include <unistd.h>

namespace quornel::status {

namespace {

// Enough for any datagram, so that an oversized one is seen whole and refused.
constexpr size_t kReceiveBuffer = 65536;
// Datagrams handled per turn before timers get theirs again.
constexpr int kReceiveBatch = 256;
// Datagrams one recvmmsg call takes; their buffers are touched only as far as
// the datagrams reach.
constexpr int kReadsPerCall = 16;
// While the next send or timeout is this close, answers are not waited for:
// they are read at that wake-up, their arrival times taken from the kernel's
// receive timestamps. Answers then cost no wake-up of their own.
constexpr auto kDeferReads = std::chrono::milliseconds(3);

SendResult SendFailure(int error)
{
    using State = SendResult::State;
    switch (error) {
    case ENOBUFS:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return {State::NoRoom};
    case ENETUNREACH:
        return {State::Refused, NotQueried::NetworkUnreachable};
    case EHOSTUNREACH:
        return {State::Refused, NotQueried::HostUnreachable};
    case ENETDOWN:
        return {State::Refused, NotQueried::NetworkDown};
    case EACCES:
    case EPERM:
        return {State::Refused, NotQueried::SendNotPermitted};
    default:
        return {State::Refused, NotQueried::SendFailed};
    }
}

// what has a %1 for the system's words.
[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw QuornelError(Fill(what, {std::error_code(errno, std::system_category()).message()}));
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

class PollTransport final : public UdpTransport {
public:
    PollTransport()
    {
        wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); // checked by Open
        wakeError_ = errno;
    }
    ~PollTransport() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (wake_ >= 0)
            ::close(wake_);
    }
    PollTransport(const PollTransport&) = delete;
    PollTransport& operator=(const PollTransport&) = delete;

    void Open() override;
    SendResult Send(Endpoint to, std::string_view bytes) override;
    void Run(TransportLoop& loop) override;
    void Interrupt() override;

private:
    // Hands what has arrived to the loop, up to a batch.
    void ReadDatagrams(TransportLoop& loop);

    int fd_ = -1;   // the socket
    int wake_ = -1; // an eventfd that Interrupt makes readable
    int wakeError_ = 0;
    std::unique_ptr<ReadBatch> reads_;
    bool flooded_ = false; // a whole batch was read: more may be waiting
};

void PollTransport::Open()
{
    if (wake_ < 0) {
        errno = wakeError_;
        ThrowSystemError(Tr("status", "can't start the query: %1"));
    }
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        ThrowSystemError(Tr("status", "can't open a UDP socket: %1"));
    sockaddr_in any{};
    any.sin_family = AF_INET;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) < 0)
        ThrowSystemError(Tr("status", "can't open a UDP socket: %1"));
    // Room for a burst of answers while the thread is busy elsewhere.
    const int room = 1 << 20;
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    reads_ = std::make_unique<ReadBatch>();
}

void PollTransport::Run(TransportLoop& loop)
{
    bool read = true;
    for (;;) {
        if (read)
            ReadDatagrams(loop);
        if (!loop.Turn())
            return;
        if (flooded_)
            continue; // read on at once
        const TimePoint now = Clock::now();
        const std::optional<TimePoint> next = loop.NextTurn(now);
        const bool deferring = next && *next - now < kDeferReads;
        pollfd fds[2] = {{wake_, POLLIN, 0}, {deferring ? -1 : fd_, POLLIN, 0}};
        timespec wait{};
        if (next && *next > now) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*next - now).count();
            wait = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        }
        if (::ppoll(fds, 2, next ? &wait : nullptr, nullptr) < 0 && errno != EINTR)
            ThrowSystemError(Tr("status", "can't wait for answers: %1"));
        if (fds[0].revents)
            return;
        read = deferring || fds[1].revents;
    }
}

void PollTransport::Interrupt()
{
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
}

SendResult PollTransport::Send(Endpoint to, std::string_view bytes)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(to.address);
    address.sin_port = htons(to.port);
    if (::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0)
        return {};
    return SendFailure(errno);
}

void PollTransport::ReadDatagrams(TransportLoop& loop)
{
    ReadBatch& batch = *reads_;
    flooded_ = false;
    for (int handled = 0; handled < kReceiveBatch;) {
        batch.Reset();
        const int n = ::recvmmsg(fd_, batch.headers, kReadsPerCall, MSG_DONTWAIT, nullptr);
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
            loop.Received({ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)},
                          Bytes(static_cast<const uint8_t*>(batch.iov[i].iov_base), batch.headers[i].msg_len), arrived);
        }
        handled += n;
        // A short batch emptied the queue.
        if (n < kReadsPerCall)
            return;
    }
    // A flood: the rest is read after the timers have had their turn.
    flooded_ = true;
}

} // namespace

std::unique_ptr<UdpTransport> MakeSystemTransport()
{
    return std::make_unique<PollTransport>();
}

} // namespace quornel::status
