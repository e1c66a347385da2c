/*
 * Runs one find against the Web API or the master servers and assembles the FindResult. Run builds
 * the filter text, asks the chosen source, and hands each part on through the pass lambda as it
 * arrives. It then cuts the whole list to the limit, keeps it in the cache file, and only after
 * that leaves out the fakes. Stop may come from another thread: it sets stop_, which the Web API
 * fetch polls, and under mutex_ stops the MasterSearch that Run registers in search_ for as long
 * as it runs.
 */
#include "find/Finder.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "find/FindCache.h"
#include "find/MasterSearch.h"

#include <algorithm>
#include <span>

namespace quornel::find {

Finder::Finder(FindRequest request, HttpFetcher& http, HostLookup& lookup) : request_(std::move(request)), http_(http), lookup_(lookup) {}

Finder::~Finder() = default;

void Finder::Stop()
{
    // stop_ is set before taking the lock, so a Run that has not yet registered its search sees
    // the stop when it checks stop_ under the same lock.
    stop_ = true;
    const std::lock_guard lock(mutex_);
    if (search_)
        search_->Stop();
}

namespace {

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string SourceText(const FindRequest& request)
{
    if (request.masters.empty())
        return request.apiBase == kSteamWebApi ? Tr("find", "the Steam Web API") : request.apiBase;
    std::string text;
    for (const std::string& master : request.masters)
        text += (text.empty() ? "" : ", ") + master;
    return text;
}

} // namespace

FindResult Finder::Run(const std::function<void(size_t soFar)>& progress, const std::function<void(std::vector<FoundServer> part)>& found)
{
    FindResult result;
    const std::string filter = FilterText(request_.filter);
    // The parts handed on as they come: the same limit and fakes as the
    // whole list gets below, so that they add up to it.
    FakeFilter fakes(request_.blacklist, request_.maxPerAddress, &request_.filter);
    size_t passed = 0;
    const auto pass = [&](std::span<const FoundServer> servers) {
        if (!found)
            return;
        // The limit counts servers before the fakes are left out, as the whole list is cut before
        // LeaveOutFakes: with limit 100 and 80 passed, a part of 50 hands on its first 20, and
        // later parts none; limit 0 takes every server.
        const size_t room = request_.limit > 0 ? request_.limit - std::min(request_.limit, passed) : servers.size();
        std::vector<FoundServer> part(servers.begin(), servers.begin() + static_cast<ptrdiff_t>(std::min(room, servers.size())));
        passed += part.size();
        // fakes keeps its per-address counts across calls, so the cap holds over all parts
        // together.
        fakes.LeaveOut(part);
        if (!part.empty())
            found(std::move(part));
    };
    if (request_.masters.empty()) {
        WebApiRequest api;
        api.base = request_.apiBase;
        api.key = request_.key;
        api.filter = filter;
        // One region's servers are picked out of all: the source is asked
        // for as many as it gives, and the limit cuts the region's.
        api.limit = request_.region == Region::All ? request_.limit : std::max(request_.limit, kMostAskedOfWebApi);
        // The reader keeps at most limit of the servers it reads; the Web API may still be asked
        // for more.
        api.read.keep = request_.limit;
        api.read.region = static_cast<uint8_t>(request_.region);
        // A deadline can shorten the fetch's time-out but never lengthen it; a deadline of zero
        // leaves it as it is.
        if (request_.deadline.count() > 0)
            api.timeout = std::min(api.timeout, request_.deadline);
        api.stop = &stop_;
        api.progress = progress;
        ServerListAnswer answer = FindOnWebApi(http_, api);
        if (!answer.listed)
            result.notes.push_back(Tr("find", "the Web API's answer holds no list of servers: none passes the filter"));
        // A list cut at the limit is noted as cut; otherwise a source that gave exactly as many as
        // were asked may hold more.
        if (answer.pastLimit > 0)
            result.notes.push_back(Fill(TrCount("find", "the list was cut at the limit of %n server (%1 more were left out)",
                                                "the list was cut at the limit of %n servers (%1 more were left out)", answer.servers.size()),
                                        {std::to_string(answer.pastLimit)}));
        else if (api.limit > 0 && answer.entries >= api.limit)
            result.notes.push_back(TrCount("find", "the Web API gave as many servers as were asked of it (%n): it may hold more",
                                           "the Web API gave as many servers as were asked of it (%n): it may hold more", answer.entries));
        result.servers = std::move(answer.servers);
        result.unreadable = answer.unreadable;
        pass(result.servers);
    } else {
        // A master that can't be asked is reported; the others are asked.
        std::vector<status::Endpoint> masters;
        for (const std::string& text : request_.masters) {
            try {
                // A master that does not resolve adds its message to errors, while AbortError
                // passes through so that a stop is never reported as a master's failure.
                masters.push_back(MasterEndpoint(text, lookup_));
            } catch (const AbortError&) {
                throw;
            } catch (const QuornelError& e) {
                result.errors.push_back(e.what());
            }
        }
        // With no master left to ask, the failures joined together are the error.
        if (masters.empty())
            throw QuornelError(Joined(result.errors));
        MasterOptions options = request_.masterPacing;
        options.region = request_.region;
        options.filter = filter;
        options.limit = request_.limit;
        options.deadline = request_.deadline;
        MasterSearch search(masters, options);
        {
            const std::lock_guard lock(mutex_);
            // Checked under the lock that Stop takes, so a stop that came before registration is
            // not lost.
            if (stop_)
                throw AbortError();
            search_ = &search;
        }
        MasterResult listed;
        try {
            listed = search.Run(progress, pass, request_.masterProgress);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            search_ = nullptr;
            throw;
        }
        {
            const std::lock_guard lock(mutex_);
            search_ = nullptr;
        }
        // A stop during the search ends as AbortError even when the search returned normally.
        if (stop_)
            throw AbortError();
        result.servers = std::move(listed.servers);
        result.errors.insert(result.errors.end(), listed.errors.begin(), listed.errors.end());
        result.notes = std::move(listed.cut);
        // errors holds both unresolved masters and failed searches; with no server found and at
        // least one error per master given, the find fails as a whole.
        if (result.servers.empty() && result.errors.size() >= request_.masters.size())
            throw QuornelError(Joined(result.errors));
        if (request_.limit > 0 && result.servers.size() > request_.limit)
            result.notes.push_back(TrCount("find", "the masters' lists together were cut at the limit of %n server",
                                           "the masters' lists together were cut at the limit of %n servers", request_.limit));
    }
    // The whole list is cut to the limit here for either source.
    if (request_.limit > 0 && result.servers.size() > request_.limit)
        result.servers.resize(request_.limit);
    // The list is kept before the fakes are left out, so that the blacklist
    // and cap of the day it is shown apply to it. An empty list, or one cut
    // short by a silent master, is not the one to fall back on.
    if (!request_.cacheFile.empty() && result.errors.empty() && !result.servers.empty()) {
        FoundWhere where;
        where.source = SourceText(request_);
        where.filter = filter;
        where.region = RegionName(request_.region);
        where.time = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        try {
            WriteLastFound(request_.cacheFile, result.servers, where);
        } catch (const QuornelError& e) {
            result.cacheError = e.what();
        }
    }
    // Fakes are left out of the list already cut, so the result can hold fewer than limit servers,
    // just as the parts handed on did.
    result.leftOut = LeaveOutFakes(result.servers, request_.blacklist, request_.maxPerAddress, &request_.filter);
    return result;
}

} // namespace quornel::find
