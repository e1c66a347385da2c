/*
 * Runs host lookups on an Asio io_context owned through Impl. StartLookup queues an asynchronous
 * IPv4 resolve, and ProcessEvents or Poll drive the context on the caller's thread, which is where
 * each completion runs.
 */
#include "address/AsioHostLookup.h"

#include <asio.hpp>

#include <chrono>

namespace quornel {

using asio::ip::udp;

struct AsioHostLookup::Impl {
    asio::io_context io;
    udp::resolver resolver{io};
};

AsioHostLookup::AsioHostLookup() : impl_(std::make_unique<Impl>()) {}

AsioHostLookup::~AsioHostLookup() = default;

void AsioHostLookup::StartLookup(const std::string& host, Completion done)
{
    if (host.empty())
        ThrowInvalidHostName();
    impl_->resolver.async_resolve(udp::v4(), host, "", [done = std::move(done)](const asio::error_code& ec, udp::resolver::results_type found) {
        if (!ec) {
            for (const auto& entry : found) {
                if (entry.endpoint().address().is_v4()) {
                    done(0, entry.endpoint().address().to_v4().to_string());
                    return;
                }
            }
        }
        // A success with no IPv4 entry still reports 1 with empty text, so error 0 always comes
        // with an address.
        done(ec ? ec.value() : 1, std::string());
    });
}

void AsioHostLookup::ProcessEvents()
{
    // The context stops once it runs out of work, and a stopped context returns at once, so it is
    // restarted before each run.
    impl_->io.restart();
    impl_->io.run_one_for(std::chrono::milliseconds(50));
}

void AsioHostLookup::Poll()
{
    impl_->io.restart();
    impl_->io.poll();
}

} // namespace quornel
