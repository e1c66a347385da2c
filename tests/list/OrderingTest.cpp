/*
 * Tests the list ordering helpers: ApplySortClick's header rule, CompareRows and CompareNames,
 * ConvertAddressPart's strict 64-bit parse, and SortBy and RenumberLines on a ServerList.
 * Addresses compare by their four dotted numbers when all four convert and fall back to case-blind
 * text order otherwise. Sorting must be stable, renumber the lines, and keep every row even when
 * comparisons disagree with each other.
 */
#include "list/Ordering.h"
#include "support/ListColumns.h"

#include <gtest/gtest.h>

#include <random>

namespace quornel {
namespace {

TEST(ColumnClick, TheHeaderRule)
{
    // A None click changes nothing and returns false. A new key starts ascending, and the same key
    // clicked again flips the direction.
    SortState s;
    EXPECT_FALSE(ApplySortClick(s, SortKey::None));
    EXPECT_EQ(s.key, SortKey::None);
    EXPECT_TRUE(ApplySortClick(s, SortKey::Address));
    EXPECT_EQ(s.key, SortKey::Address);
    EXPECT_TRUE(s.ascending);
    ApplySortClick(s, SortKey::Address);
    EXPECT_FALSE(s.ascending);
    ApplySortClick(s, SortKey::Name);
    EXPECT_EQ(s.key, SortKey::Name);
    EXPECT_TRUE(s.ascending);
    EXPECT_FALSE(ApplySortClick(s, SortKey::None));
    EXPECT_EQ(s.key, SortKey::Name);
}

TEST(Compare, AddressesByTheirFourNumbers)
{
    const SortState byAddress{SortKey::Address, true};
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {"9.0.0.1:27015", "10.0.0.2:27015", -1},
             {"1.2.3.4:27015", "1.2.3.4:27016", 0},
             {"1.2.3.10", "1.2.3.9:1", 1},
             {"-1.2.3.4", "+0.2.3.4", -1},
             {"1.2.3.4.5", "1.2.3.4", 1},           // "4.5" does not convert: text order
             {"1.2.3", "1.2.3.0", -1},              // too few parts: text order
             {"1.2.3.99999999999999999999", "1.2.3.5", 1}, // beyond 64 bits: text order
             {"a.b.c.d:1", "A.B.C.D:2", -1},        // text, ports included, case ignored
         }) {
        EXPECT_EQ(CompareRows(byAddress, c.a, "", c.b, ""), c.expected) << c.a << " vs " << c.b;
        // Descending order is each ascending result negated.
        EXPECT_EQ(CompareRows(SortState{SortKey::Address, false}, c.a, "", c.b, ""), -c.expected);
    }
    // With no sort key every pair compares equal.
    EXPECT_EQ(CompareRows(SortState{}, "1", "b", "2", "a"), 0);
}

TEST(Compare, NamesIgnoreLetterCase)
{
    EXPECT_EQ(CompareNames("alpha", "ALPHA"), 0);
    EXPECT_EQ(CompareNames("alpha", "Beta"), -1);
    EXPECT_EQ(CompareNames("Gamma", "beta"), 1);
    EXPECT_EQ(CompareNames("", "a"), -1);
}

TEST(ConvertAddressPart, SignAndDigitsWithin64Bits)
{
    EXPECT_EQ(ConvertAddressPart("0"), 0);
    EXPECT_EQ(ConvertAddressPart("+12"), 12);
    // The whole int64 range converts, sign included. Blanks, hex, exponents, a bare or doubled
    // sign, and one past INT64_MAX all fail.
    EXPECT_EQ(ConvertAddressPart("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ConvertAddressPart("9223372036854775807"), INT64_MAX);
    for (const char* bad : {"", "+", "-", " 1", "1 ", "0x10", "9223372036854775808", "1e3", "--1"})
        EXPECT_EQ(ConvertAddressPart(bad), std::nullopt) << bad;
}

TEST(Sorting, HeaderClicksSortStablyAndRenumber)
{
    // The same address with two ports gives a tie, which shows the sort is stable.
    ServerList list;
    for (const char* a : {"10.0.0.2:27015", "1.2.3.4:27016", "9.0.0.1:27015", "1.2.3.4:27015"})
        list.AppendEntry(a, "");
    SortState sort;
    SortBy(list, sort, SortKey::None);
    EXPECT_EQ(Addresses(list)[0], "10.0.0.2:27015");
    SortBy(list, sort, SortKey::Address);
    EXPECT_EQ(Addresses(list), (std::vector<std::string>{"1.2.3.4:27016", "1.2.3.4:27015", "9.0.0.1:27015", "10.0.0.2:27015"}));
    EXPECT_EQ(list.Line(3), "4");
    SortBy(list, sort, SortKey::Address);
    // The second click puts the addresses in reverse order, yet the tied pair keeps its arrival
    // order, 27016 before 27015.
    EXPECT_EQ(Addresses(list), (std::vector<std::string>{"10.0.0.2:27015", "9.0.0.1:27015", "1.2.3.4:27016", "1.2.3.4:27015"}));
}

TEST(Sorting, NewRowsTakeTheirPlacesAtTheRenumbering)
{
    // Rows appended after a sort take their places when RenumberLines applies the kept sort state.
    // Since alpha and ALPHA compare equal, they keep their arrival order.
    ServerList list;
    list.AppendEntry("1", "Beta");
    list.AppendEntry("2", "Gamma");
    SortState sort;
    SortBy(list, sort, SortKey::Name);
    list.AppendEntry("3", "alpha");
    list.AppendEntry("4", "ALPHA");
    RenumberLines(list, sort);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"alpha", "ALPHA", "Beta", "Gamma"}));
    EXPECT_EQ(list.Line(0), "1");
}

TEST(Sorting, UnsortedListKeepsArrivalOrder)
{
    ServerList list;
    for (const char* a : {"3", "1", "2"})
        list.AppendEntry(a, "");
    // With no key set, renumbering leaves the rows in the order they arrived.
    RenumberLines(list, SortState{});
    EXPECT_EQ(Addresses(list), (std::vector<std::string>{"3", "1", "2"}));
}

// Many distinct names of ASCII characters only are ordered without ICU when
// the collator allows; the order must be the one CompareNames gives, equal
// names keeping their arrival order. One non-ASCII name sends the whole list
// through ICU.
TEST(Sorting, NameOrderMatchesTheCollator)
{
    // Draws 60000 random names of up to six characters from letters, digits, punctuation and
    // control characters, NUL included, so many names repeat.
    std::mt19937 rng(5);
    const std::string alphabet = std::string("aAbBzZ09 _-.#[]()!~`^'\"\t\x01\x7f") + std::string(1, '\0');
    for (const bool withNonAscii : {false, true}) {
        ServerList list;
        for (int i = 0; i < 60000; ++i) {
            std::string name;
            const size_t length = rng() % 7;
            for (size_t k = 0; k < length; ++k)
                name.push_back(alphabet[rng() % alphabet.size()]);
            list.AppendEntry(std::to_string(i), name);
        }
        // In the second pass one non-ASCII name is added at the end.
        if (withNonAscii)
            list.AppendEntry("x", "\xc3\xa9t\xc3\xa9");
        SortState sort;
        SortBy(list, sort, SortKey::Name);
        for (size_t i = 1; i < list.size(); ++i) {
            const int order = CompareNames(list.Name(i - 1), list.Name(i));
            ASSERT_LE(order, 0) << i;
            // Equal names must keep arrival order, read back from the numeric addresses. The added
            // row "x" is skipped because its address is not a number.
            if (order == 0 && list.Address(i) != "x" && list.Address(i - 1) != "x") {
                ASSERT_LT(std::stoi(std::string(list.Address(i - 1))), std::stoi(std::string(list.Address(i)))) << i;
            }
        }
    }
}

// Mixed numeric and text addresses need not compare consistently; the sort
// must still finish with every row exactly once.
TEST(Sorting, InconsistentComparisonsKeepEveryRow)
{
    std::mt19937 rng(11);
    const std::vector<std::string> shapes = {"1.2.3.", "a.", "10.", "9.", "b", "-", "+"};
    ServerList list;
    for (int i = 0; i < 5000; ++i) {
        std::string address = shapes[rng() % shapes.size()] + std::to_string(rng() % 300);
        if (rng() % 2)
            address = std::to_string(rng() % 20) + "." + std::to_string(rng() % 20) + ".1." + std::to_string(i);
        // Each address ends with its own index as the port, so none merge and all 5000 rows are
        // appended.
        list.MergeOrAppend(address + ":" + std::to_string(i), "");
    }
    std::vector<std::string> before = Addresses(list);
    SortState sort;
    SortBy(list, sort, SortKey::Address);
    std::vector<std::string> after = Addresses(list);
    // The rows are compared as sorted lists, so only their presence counts, not the order the sort
    // left.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_TRUE(list.LinesAreSequential());
}

} // namespace
} // namespace quornel
