#pragma once

#include "address/HostLookup.h"
#include "find/FoundServer.h"
#include "find/MasterProtocol.h"
#include "status/UdpTransport.h"

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quornel::find {

// A master's "HOST:PORT" (port 27010 when none is given) as an endpoint,
// its host looked up through `lookup`. Raises QuornelError when it is not an
// address, does not resolve, or is one no query asks.
status::Endpoint MasterEndpoint(std::string_view text, HostLookup& lookup);

struct MasterResult {
    // Every master's servers, each server once, in the order they came.
    std::vector<FoundServer> servers;
    // The masters that ended early, with their messages.
    std::vector<std::string> errors;
    // The masters whose lists were cut at the limit, with their messages.
    std::vector<std::string> cut;
};

// One master's progress: its servers and pages so far.
using MasterProgress = std::function<void(status::Endpoint master, size_t servers, size_t pages)>;

// Asks the masters for their lists at the same time over one UDP socket
// (the status query's transport), each paced on its own, until each list has
// ended or failed, or Stop.
class MasterSearch final {
public:
    // The system's transport unless one is given (the tests').
    MasterSearch(const std::vector<status::Endpoint>& masters, const MasterOptions& options,
                 std::unique_ptr<status::UdpTransport> transport = nullptr);
    ~MasterSearch();
    MasterSearch(const MasterSearch&) = delete;
    MasterSearch& operator=(const MasterSearch&) = delete;

    // Runs on the calling thread; progress gets the servers known so far
    // after each page, and arrived the servers each page added (each once),
    // so that they can be asked while the masters' pacing holds the next
    // pages back. Raises QuornelError when no socket can be opened or the
    // wait fails.
    MasterResult Run(const std::function<void(size_t found)>& progress = {},
                     const std::function<void(std::span<const FoundServer> added)>& arrived = {}, const MasterProgress& each = {});
    // Ends Run promptly, keeping what has come; from any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace quornel::find
