#include "list/Ordering.h"
#include "list/ServerList.h"
#include "support/ListColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

// The storage tricks behind big lists (one text arena, an address index kept
// across reorderings, the fast address sort) must give exactly what the plain
// rules give.

namespace quornel {
namespace {

// The order the comparison rule gives, by a plain stable sort.
std::vector<std::string> ReferenceOrder(const ServerList& list, const SortState& state)
{
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return CompareRows(state, list.Address(a), list.Name(a), list.Address(b), list.Name(b)) < 0;
    });
    std::vector<std::string> out;
    for (const size_t i : order)
        out.emplace_back(list.Address(i));
    return out;
}

TEST(AddressSort, MatchesTheComparisonRuleInBothDirections)
{
    // Byte-sized parts (the fast path), signs and leading zeros (read by the
    // general rule but still bytes), equal hosts with different ports.
    const std::vector<std::string> cases[] = {
        {"10.0.0.2:27015", "9.0.0.1:27015", "1.2.3.4:27016", "1.2.3.4:27015", "255.255.255.255", "0.0.0.0:1", "1.2.3.4",
         "001.02.3.4:5", "+1.2.3.4:7", "1.2.3.-0:9", "200.1.1.1:27015", "200.1.1.0:27015"},
        // A part over 255 and a text address: the general path for every row.
        {"10.0.0.2:27015", "1.2.3.256:1", "9.0.0.1:27015", "1.2.3.4:27016", "1.2.3.4:27015"},
    };
    for (const auto& addresses : cases) {
        for (const bool ascending : {true, false}) {
            ServerList list;
            for (const std::string& a : addresses)
                list.AppendEntry(a, "");
            const SortState state{SortKey::Address, ascending};
            const std::vector<std::string> expected = ReferenceOrder(list, state);
            ResortList(list, state);
            EXPECT_EQ(Addresses(list), expected) << "ascending " << ascending << ", first " << addresses[1];
            for (const std::string& a : addresses)
                EXPECT_TRUE(list.MergeIntoExisting(a, "")) << a;
        }
    }
}

TEST(NameSort, MatchesTheComparisonRuleInBothDirections)
{
    // A long shared start, names equal but for letter case, empty names and
    // names that end where another goes on.
    const std::vector<std::string> names = {"Server 10", "server 1", "Server 2", "SERVER 10", "", "Server", "Server 1 a",
                                            "Server 100", "server 2", "", "Servers", "Server 1"};
    for (const bool ascending : {true, false}) {
        ServerList list;
        for (size_t i = 0; i < names.size(); ++i)
            list.AppendEntry("10.0.0." + std::to_string(i), names[i]);
        const SortState state{SortKey::Name, ascending};
        const std::vector<std::string> expected = ReferenceOrder(list, state);
        ResortList(list, state);
        EXPECT_EQ(Addresses(list), expected) << "ascending " << ascending;
    }
}

TEST(TextArena, KeepsTextsThroughGrowthRenamesAndCompaction)
{
    ServerList list;
    const std::string longName(300, 'n'); // lengths over 127 take two bytes in a record
    for (int i = 0; i < 5000; ++i)
        list.AppendEntry("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015", i % 2 ? longName : "");
    // Texts taken from the list itself, while the arena grows now and then.
    for (size_t i = 5000; i < 7000; ++i) {
        list.AppendEntry(list.Name(1), list.Address(i - 5000));
        ASSERT_EQ(list.Address(i), longName);
        ASSERT_EQ(list.Name(i), list.Address(i - 5000));
    }

    // Renaming everything several times leaves mostly waste, which is compacted away.
    list.SelectAll();
    for (int round = 0; round < 4; ++round)
        list.RenameSelected(std::string(200 + round, 'a' + static_cast<char>(round)));
    list.SetSelected(0, false);
    EXPECT_TRUE(list.MergeIntoExisting("10.0.0.0:27015", "filled"));
    EXPECT_EQ(list.Name(0), std::string(203, 'd'));
    for (size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(list.Address(i), "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015");
        ASSERT_EQ(list.Name(i), std::string(203, 'd'));
    }
}

TEST(AddressIndex, FindsTheFirstOfDuplicatesAfterReordering)
{
    // AppendEntry without a merge may add an address twice: the merge must
    // keep finding the first such row after sorts and removals.
    ServerList list;
    list.AppendEntry("2.0.0.0:1", "");
    list.AppendEntry("1.0.0.0:1", "first");
    list.AppendEntry("1.0.0.0:1", "");
    list.AppendEntry("3.0.0.0:1", "");
    ResortList(list, SortState{SortKey::Address, false});
    EXPECT_EQ(Addresses(list), (std::vector<std::string>{"3.0.0.0:1", "2.0.0.0:1", "1.0.0.0:1", "1.0.0.0:1"}));
    EXPECT_TRUE(list.MergeIntoExisting("1.0.0.0:1", "x"));
    EXPECT_EQ(list.Name(2), "first");
    EXPECT_EQ(list.Name(3), "");

    list.SetSelected(0, true);
    list.RemoveSelected();
    EXPECT_TRUE(list.MergeIntoExisting("2.0.0.0:1", "two"));
    EXPECT_EQ(list.Name(0), "two");
    EXPECT_FALSE(list.MergeIntoExisting("3.0.0.0:1", ""));
}

} // namespace
} // namespace quornel
