#pragma once

#include "common/Errors.h"
#include "address/HostLookup.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quornel::testing {

// Scripted lookups: known hosts resolve to their address, others fail.
// Completions arrive from ProcessEvents after a few passes, unless the host
// is listed as immediate; onWait runs on every pass, as user events would.
class FakeHostLookup final : public HostLookup {
public:
    std::map<std::string, std::string> hosts;
    std::vector<std::string> immediate;
    std::vector<std::string> started;
    std::function<void()> onWait;
    int passesBeforeCompletion = 3;
    int passes = 0;

    void StartLookup(const std::string& host, Completion done) override
    {
        if (host.empty())
            ThrowInvalidHostName();
        started.push_back(host);
        pending_ = [this, host, done] {
            const auto it = hosts.find(host);
            if (it == hosts.end())
                done(11001, std::string());
            else
                done(0, it->second);
        };
        remaining_ = passesBeforeCompletion;
        for (const std::string& name : immediate) {
            if (name == host)
                Complete();
        }
    }

    void ProcessEvents() override
    {
        ++passes;
        if (onWait)
            onWait();
        if (pending_ && --remaining_ <= 0)
            Complete();
    }

private:
    void Complete()
    {
        auto done = std::move(pending_);
        pending_ = nullptr;
        done();
    }

    std::function<void()> pending_;
    int remaining_ = 0;
};

} // namespace quornel::testing
