/*
 * Helpers shared by the favourites tests. RowsOf flattens a ServerList into (address, name) pairs,
 * so a whole list compares with one EXPECT_EQ. AppendRows seeds a list from such pairs.
 * TempDirTest adds a listing of the per-test folder, so a test can check that no stray file stayed
 * behind.
 */
#pragma once

#include "list/ServerList.h"
#include "support/TempFolder.h"

#include <string>
#include <utility>
#include <vector>

namespace quornel::testing {

using Rows = std::vector<std::pair<std::string, std::string>>; // address, name

inline Rows RowsOf(const ServerList& list)
{
    Rows rows;
    for (size_t pos = 0; pos < list.size(); ++pos)
        rows.emplace_back(list.Address(pos), list.Name(pos));
    return rows;
}

inline void AppendRows(ServerList& list, const Rows& rows)
{
    for (const auto& [address, name] : rows)
        list.AppendEntry(address, name);
}

// A fresh folder per test, removed afterwards.
class TempDirTest : public TempFolderTest {
protected:
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

} // namespace quornel::testing
