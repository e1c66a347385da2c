#pragma once

#include "status/StatusResults.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quornel::find {

// The suspect marks of the list's servers, by their address as the list
// writes it: the reasons a find gave a server added from its results, kept
// while the program runs (a find sees crowds and player lists that a query
// of the list may not), and the verdicts of the list's last query.
class SuspectMarks final {
public:
    // A find's reasons for a server it adds to the list; none forgets them.
    void KeepFound(const std::string& address, std::vector<std::string> reasons);
    // Judges every answer of a query with the crowds of them all (no player
    // lists), replacing the last query's verdicts.
    void Judge(const status::StatusResults& results);
    // The find's reasons, then the query's that the find did not give; empty
    // for a server not suspect.
    std::vector<std::string> Reasons(std::string_view address) const;
    bool Any() const { return !found_.empty() || !queried_.empty(); }

private:
    std::unordered_map<std::string, std::vector<std::string>> found_;
    std::unordered_map<std::string, std::vector<std::string>> queried_;
};

} // namespace quornel::find
