#pragma once

#include "address/HostLookup.h"

#include <memory>

namespace quornel {

// The platform's host lookup through Asio's resolver: the first IPv4 address.
// Completions are delivered from ProcessEvents on the caller's thread.
class AsioHostLookup final : public HostLookup {
public:
    AsioHostLookup();
    ~AsioHostLookup() override;
    AsioHostLookup(const AsioHostLookup&) = delete;
    AsioHostLookup& operator=(const AsioHostLookup&) = delete;

    void StartLookup(const std::string& host, Completion done) override;
    void ProcessEvents() override;
    // Delivers the completions that are ready, without waiting.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace quornel
