// The transport on systems without the Linux poll loop: Asio's reactor, a
// timer for the next turn and a wait for the socket to become readable.
#include "status/UdpTransport.h"

#include "common/Errors.h"
#include "common/Translate.h"

#include <asio.hpp>

#include <vector>

namespace quornel::status {

namespace {

using asio::ip::udp;

// Enough for any datagram, so that an oversized one is seen whole and refused.
constexpr size_t kReceiveBuffer = 65536;
// Datagrams handled per turn before timers get theirs again.
constexpr int kReceiveBatch = 256;

SendResult SendFailure(const asio::error_code& error)
{
    using State = SendResult::State;
    if (error == asio::error::no_buffer_space || error == asio::error::would_block || error == asio::error::try_again)
        return {State::NoRoom};
    if (error == asio::error::network_unreachable)
        return {State::Refused, NotQueried::NetworkUnreachable};
    if (error == asio::error::host_unreachable)
        return {State::Refused, NotQueried::HostUnreachable};
    if (error == asio::error::network_down)
        return {State::Refused, NotQueried::NetworkDown};
    if (error == asio::error::access_denied)
        return {State::Refused, NotQueried::SendNotPermitted};
    return {State::Refused, NotQueried::SendFailed};
}

class AsioTransport final : public UdpTransport {
public:
    void Open() override;
    SendResult Send(Endpoint to, std::string_view bytes) override;
    void Run(TransportLoop& loop) override;
    void Interrupt() override;

private:
    void Pump();
    void ArmTimer();
    void WaitForDatagrams();
    // Hands what has arrived to the loop, up to a batch.
    void ReadDatagrams();

    TransportLoop* loop_ = nullptr;
    asio::io_context io_;
    udp::socket socket_{io_};
    asio::steady_timer timer_{io_};
    std::optional<TimePoint> armedFor_;
    bool waiting_ = false; // a wait for datagrams is outstanding
    std::vector<uint8_t> buffer_ = std::vector<uint8_t>(kReceiveBuffer);
};

void AsioTransport::Open()
{
    asio::error_code ec;
    socket_.open(udp::v4(), ec);
    if (!ec)
        socket_.bind(udp::endpoint(udp::v4(), 0), ec);
    if (!ec)
        socket_.non_blocking(true, ec);
    if (ec)
        throw QuornelError(Fill(Tr("status", "can't open a UDP socket: %1"), {ec.message()}));
    // Room for a burst of answers while the thread is busy elsewhere.
    socket_.set_option(asio::socket_base::receive_buffer_size(1 << 20), ec);
}

void AsioTransport::Run(TransportLoop& loop)
{
    loop_ = &loop;
    Pump();
    // Stopped before (by Interrupt or the first turn), this returns at once.
    io_.run();
}

void AsioTransport::Interrupt()
{
    io_.stop();
}

void AsioTransport::Pump()
{
    ReadDatagrams();
    if (!loop_->Turn()) {
        io_.stop();
        return;
    }
    ArmTimer();
    WaitForDatagrams();
}

void AsioTransport::ArmTimer()
{
    const std::optional<TimePoint> next = loop_->NextTurn(Clock::now());
    if (!next)
        return;
    // A timer already set for earlier than needed stays: its wake-up just pumps.
    if (armedFor_ && *armedFor_ <= *next)
        return;
    armedFor_ = *next;
    timer_.expires_at(*next);
    timer_.async_wait([this](const asio::error_code& ec) {
        if (ec)
            return;
        armedFor_.reset();
        Pump();
    });
}

void AsioTransport::WaitForDatagrams()
{
    if (waiting_)
        return;
    waiting_ = true;
    socket_.async_wait(udp::socket::wait_read, [this](const asio::error_code& ec) {
        if (ec)
            return;
        waiting_ = false;
        Pump();
    });
}

SendResult AsioTransport::Send(Endpoint to, std::string_view bytes)
{
    asio::error_code error;
    socket_.send_to(asio::buffer(bytes.data(), bytes.size()), udp::endpoint(asio::ip::address_v4(to.address), to.port), 0, error);
    if (!error)
        return {};
    return SendFailure(error);
}

void AsioTransport::ReadDatagrams()
{
    for (int n = 0; n < kReceiveBatch; ++n) {
        udp::endpoint from;
        asio::error_code error;
        const size_t size = socket_.receive_from(asio::buffer(buffer_), from, 0, error);
        if (error == asio::error::would_block || error == asio::error::try_again)
            return;
        if (error || !from.address().is_v4())
            continue;
        loop_->Received({from.address().to_v4().to_uint(), from.port()}, Bytes(buffer_.data(), size), Clock::now());
    }
    // A flood: the rest is read after the timers have had their turn.
    asio::post(io_, [this] { Pump(); });
}

} // namespace

std::unique_ptr<UdpTransport> MakeSystemTransport()
{
    return std::make_unique<AsioTransport>();
}

} // namespace quornel::status
