#include "status/StatusQuery.h"

#include "core/Errors.h"

#include <asio.hpp>

#include <optional>
#include <unordered_map>

namespace quornel::status {

namespace {

using asio::ip::udp;

// Enough for any datagram, so that an oversized one is seen whole and refused.
constexpr size_t kReceiveBuffer = 65536;
// Datagrams handled per wake-up before timers get their turn again.
constexpr int kReceiveBatch = 256;

} // namespace

struct StatusQuery::Impl {
    explicit Impl(QueryOptions options) : scheduler(options), socket(io), timer(io), resolver(io) {}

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
    WaitForDatagrams();
    Pump();
}

void StatusQuery::Impl::Pump()
{
    scheduler.Advance(Clock::now(), outgoing);
    for (const StatusScheduler::Datagram& d : outgoing) {
        asio::error_code ignored; // a send that fails is a try that times out
        socket.send_to(asio::buffer(d.bytes), udp::endpoint(asio::ip::address_v4(d.to.address), d.to.port), 0, ignored);
    }
    outgoing.clear();
    Deliver();
    if (scheduler.AllFinished()) {
        io.stop();
        return;
    }
    ArmTimer();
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
    socket.async_wait(udp::socket::wait_read, [this](const asio::error_code& ec) {
        if (ec)
            return;
        udp::endpoint from;
        for (int n = 0; n < kReceiveBatch; ++n) {
            asio::error_code error;
            const size_t size = socket.receive_from(asio::buffer(buffer), from, 0, error);
            if (error == asio::error::would_block || error == asio::error::try_again)
                break;
            if (error || !from.address().is_v4())
                continue;
            scheduler.Receive({from.address().to_v4().to_uint(), from.port()}, Bytes(buffer.data(), size), Clock::now());
        }
        WaitForDatagrams();
        Pump();
    });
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
