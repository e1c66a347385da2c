/*
 * Keeps two sets of reasons for each listed address: a find's, set one address at a time, and the
 * last query's, rebuilt whole by Judge. Reasons merges the two.
 */
#include "find/SuspectMarks.h"

#include "find/Suspect.h"

#include <algorithm>

namespace quornel::find {

void SuspectMarks::KeepFound(const std::string& address, std::vector<std::string> reasons)
{
    if (reasons.empty())
        found_.erase(address);
    else
        found_[address] = std::move(reasons);
}

void SuspectMarks::Judge(const status::StatusResults& results)
{
    queried_.clear();
    NameCrowds crowds;
    // Every answer must be in the crowds before any is judged. No addresses are given, so each
    // answer of a name counts as its own network: five answers under one non-stock name give "same
    // name on many networks".
    results.ForEach([&](std::string_view, const status::ServerStatus& status) { crowds.Add(status); });
    results.ForEach([&](std::string_view address, const status::ServerStatus& status) {
        if (std::vector<std::string> reasons = SuspectReasons(status, nullptr, crowds); !reasons.empty())
            queried_.emplace(std::string(address), std::move(reasons));
    });
}

std::vector<std::string> SuspectMarks::Reasons(std::string_view address) const
{
    std::vector<std::string> reasons;
    if (found_.empty() && queried_.empty())
        return reasons;
    const std::string key(address);
    if (const auto it = found_.find(key); it != found_.end())
        reasons = it->second;
    if (const auto it = queried_.find(key); it != queried_.end()) {
        for (const std::string& reason : it->second) {
            if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
                reasons.push_back(reason);
        }
    }
    return reasons;
}

} // namespace quornel::find
