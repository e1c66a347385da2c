#pragma once

#include "address/HostLookup.h"
#include "find/Blacklist.h"
#include "find/FindFilter.h"
#include "find/FoundServer.h"
#include "find/HttpFetch.h"
#include "find/MasterProtocol.h"
#include "find/MasterSearch.h"
#include "find/WebApiSource.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quornel::find {

// What to find where: the masters when any are given, else the Web API.
struct FindRequest {
    std::vector<std::string> masters; // "HOST:PORT" texts
    std::string apiBase = kSteamWebApi;
    std::string key;
    FindFilter filter;
    Region region = Region::All;
    size_t limit = 10'000;
    Blacklist blacklist;
    size_t maxPerAddress = 0; // 0: no cap
    // The masters' time-outs and pacing (region, filter, limit and deadline come from above).
    MasterOptions masterPacing;
    // The whole find's time: a source still sending then is cut off.
    std::chrono::milliseconds deadline = kDefaultDeadline;
    // Each master's servers and pages so far, as they come.
    MasterProgress masterProgress;
    // Where the list found is kept for when a source fails; empty: nowhere.
    std::string cacheFile;
    // What the servers' names that are not UTF-8 are read in (status::MakeServerTextUtf8).
    std::string codePage = {};

    static constexpr std::chrono::milliseconds kDefaultDeadline{5 * 60 * 1000};
};

// The most servers asked of the Web API when only one region's are kept: as
// many as it gives, so that the region's are not cut by other regions'.
constexpr size_t kMostAskedOfWebApi = 100'000;

struct FindResult {
    std::vector<FoundServer> servers; // what is left after the fakes
    LeftOut leftOut;
    size_t unreadable = 0; // entries of the Web API's answer without an address
    // The masters that could not be asked, went silent or misbehaved (what
    // they gave is kept); the find fails when every one did.
    std::vector<std::string> errors;
    // What else the user should know: a list cut at a limit (the source's
    // or the user's), an answer that held no list.
    std::vector<std::string> notes;
    // Why the list could not be kept in the cache; empty when it was (or none was asked).
    std::string cacheError;
};

// One search, on whatever thread calls Run; Stop ends it from another.
class Finder final {
public:
    Finder(FindRequest request, HttpFetcher& http, HostLookup& lookup);
    ~Finder();
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Asks the source, leaves out the fakes and keeps the list in the cache.
    // progress gets the servers (masters) or bytes (Web API) so far; found,
    // when given, the list's servers as they come, without the fakes (a
    // master's page by page, the Web API's at its end): together the
    // result's servers, in their order. Each server is there once, whatever
    // the source. Raises QuornelError when the source fails (every master),
    // AbortError once stopped.
    FindResult Run(const std::function<void(size_t soFar)>& progress = {},
                   const std::function<void(std::vector<FoundServer> part)>& found = {});
    void Stop();

private:
    FindRequest request_;
    HttpFetcher& http_;
    HostLookup& lookup_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    MasterSearch* search_ = nullptr; // while one runs
};

} // namespace quornel::find
