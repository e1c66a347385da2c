#pragma once

#include "find/FindFilter.h"
#include "find/FoundServer.h"
#include "status/StatusEndpoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quornel::find {

// A line of a blacklist that is none of the forms it takes.
struct BlacklistProblem {
    size_t line = 0; // from 1
    std::string text;
};

// The servers the user never wants to see: a plain text file, one entry a
// line: an IPv4 address (every port), "address:port", or a CIDR range
// "address/bits"; blank lines and what follows '#' are ignored, and so is a
// UTF-8 byte-order mark at its start.
class Blacklist final {
public:
    // Reads a blacklist's text; lines that read as no entry are reported,
    // the others count.
    static Blacklist Read(std::string_view text, std::vector<BlacklistProblem>* problems = nullptr);

    bool Contains(status::Endpoint server) const;
    bool empty() const { return addresses_.empty() && servers_.empty() && ranges_.empty(); }

private:
    struct Range {
        uint32_t first;
        uint32_t last;
    };
    std::unordered_set<uint32_t> addresses_;
    std::unordered_set<uint64_t> servers_;
    std::vector<Range> ranges_; // sorted, not overlapping
};

// The blacklist file beside the settings file.
std::string BlacklistFileBeside(const std::string& settingsFile);

// One bad line for the user: "FILE, line N: 'TEXT' is no address, ...".
std::string BlacklistProblemText(const std::string& file, const BlacklistProblem& problem);

// Reads a blacklist file, its bad lines into problems. A missing file is an
// empty list. Raises QuornelError when it can't be read.
Blacklist ReadBlacklistFile(const std::string& path, std::vector<BlacklistProblem>& problems);

// Appends the lines of another blacklist (its text) that are entries,
// comments or blank to a blacklist file, rewriting it atomically; returns
// the lines left out as no entry. Raises FileWriteError when it can't be
// written.
std::vector<BlacklistProblem> ImportIntoBlacklistFile(const std::string& path, std::string_view text);

// Appends one entry to a blacklist file (made when missing), rewriting it
// atomically. Raises FileWriteError when it can't be written.
void AddToBlacklistFile(const std::string& path, std::string_view entry);

// What was left out of a list found, by reason.
struct LeftOut {
    size_t linkLocal = 0;   // 169.254.0.0/16: Steam's relayed listen servers, which no query reaches
    size_t unusable = 0;    // addresses a query never asks: 0.0.0.0, multicast, broadcast, port 0
    size_t blacklisted = 0;
    size_t overCap = 0;     // past the cap of servers per IP address
    size_t byFilter = 0;    // their own details do not pass the filter

    size_t Total() const { return linkLocal + unusable + blacklisted + overCap + byFilter; }
};

// Leaves out of `servers`, keeping their order, what no one should be shown:
// link-local and unusable addresses always, the blacklist's servers, and a
// crowd of servers on one IP address past the first maxPerAddress of them
// (0: no cap); with a filter, also the servers whose details (the Web API's)
// do not pass it.
LeftOut LeaveOutFakes(std::vector<FoundServer>& servers, const Blacklist& blacklist, size_t maxPerAddress, const FindFilter* filter = nullptr);

// LeaveOutFakes over a list that comes in parts (a master's pages): the cap
// counts each IP address's servers across the parts, as over the whole list.
class FakeFilter final {
public:
    FakeFilter(const Blacklist& blacklist, size_t maxPerAddress, const FindFilter* filter = nullptr)
        : blacklist_(blacklist), maxPerAddress_(maxPerAddress), filter_(filter)
    {
    }
    // Leaves the fakes out of the next part, keeping its order.
    void LeaveOut(std::vector<FoundServer>& part);
    const LeftOut& Left() const { return left_; }

private:
    const Blacklist& blacklist_;
    size_t maxPerAddress_;
    const FindFilter* filter_;
    LeftOut left_;
    std::unordered_map<uint32_t, uint32_t> perAddress_;
};

} // namespace quornel::find
