/*
 * Reads one column of a ServerList into a vector, row 0 first, so that a test can compare a whole
 * column in one EXPECT_EQ.
 */
#pragma once

#include "list/ServerList.h"

#include <string>
#include <vector>

namespace quornel {

// A column of the list, top to bottom.
inline std::vector<std::string> Addresses(const ServerList& list)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list.Address(i));
    return out;
}

inline std::vector<std::string> Names(const ServerList& list)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list.Name(i));
    return out;
}

} // namespace quornel
