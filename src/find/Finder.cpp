#include "find/Finder.h"

#include "common/Errors.h"
#include "find/FindCache.h"
#include "find/MasterSearch.h"

#include <algorithm>
#include <span>

namespace quornel::find {

Finder::Finder(FindRequest request, HttpFetcher& http, HostLookup& lookup) : request_(std::move(request)), http_(http), lookup_(lookup) {}

Finder::~Finder() = default;

void Finder::Stop()
{
    stop_ = true;
    const std::lock_guard lock(mutex_);
    if (search_)
        search_->Stop();
}

FindResult Finder::Run(const std::function<void(size_t soFar)>& progress, const std::function<void(std::vector<FoundServer> part)>& found)
{
    FindResult result;
    const std::string filter = FilterText(request_.filter);
    // The parts handed on as they come: the same limit and fakes as the
    // whole list gets below, so that they add up to it.
    FakeFilter fakes(request_.blacklist, request_.maxPerAddress);
    size_t passed = 0;
    const auto pass = [&](std::span<const FoundServer> servers) {
        if (!found)
            return;
        const size_t room = request_.limit > 0 ? request_.limit - std::min(request_.limit, passed) : servers.size();
        std::vector<FoundServer> part(servers.begin(), servers.begin() + static_cast<ptrdiff_t>(std::min(room, servers.size())));
        passed += part.size();
        fakes.LeaveOut(part);
        if (!part.empty())
            found(std::move(part));
    };
    if (request_.masters.empty()) {
        WebApiRequest api;
        api.base = request_.apiBase;
        api.key = request_.key;
        api.filter = filter;
        api.limit = request_.limit;
        api.stop = &stop_;
        api.progress = progress;
        ServerListAnswer answer = FindOnWebApi(http_, api);
        result.servers = std::move(answer.servers);
        result.unreadable = answer.unreadable;
        if (request_.region != Region::All)
            std::erase_if(result.servers, [&](const FoundServer& s) { return s.region != static_cast<uint8_t>(request_.region); });
        pass(result.servers);
    } else {
        std::vector<status::Endpoint> masters;
        for (const std::string& text : request_.masters)
            masters.push_back(MasterEndpoint(text, lookup_));
        MasterOptions options = request_.masterPacing;
        options.region = request_.region;
        options.filter = filter;
        options.limit = request_.limit;
        MasterSearch search(masters, options);
        {
            const std::lock_guard lock(mutex_);
            if (stop_)
                throw AbortError();
            search_ = &search;
        }
        MasterResult listed;
        try {
            listed = search.Run(progress, pass);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            search_ = nullptr;
            throw;
        }
        {
            const std::lock_guard lock(mutex_);
            search_ = nullptr;
        }
        if (stop_)
            throw AbortError();
        result.servers = std::move(listed.servers);
        result.errors = std::move(listed.errors);
    }
    if (request_.limit > 0 && result.servers.size() > request_.limit)
        result.servers.resize(request_.limit);
    result.leftOut = LeaveOutFakes(result.servers, request_.blacklist, request_.maxPerAddress);
    // A list cut short by a silent master is not the one to fall back on.
    if (!request_.cacheFile.empty() && result.errors.empty()) {
        try {
            WriteLastFound(request_.cacheFile, result.servers);
        } catch (const QuornelError& e) {
            result.cacheError = e.what();
        }
    }
    return result;
}

} // namespace quornel::find
