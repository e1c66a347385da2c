#include "list/RowText.h"
#include "list/ServerList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quornel {
namespace {

// What the list keeps of a text given to it, whichever way it came in.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    // Kept as they are.
    {"plain name", "plain name"},
    {"caf\xC3\xA9 {24/7} // dust \xFF", "caf\xC3\xA9 {24/7} // dust \xFF"},
    {"C:\\games\\cs \\o/ \\_(x)_/", "C:\\games\\cs \\o/ \\_(x)_/"},
    {"tab\tinside", "tab\tinside"},
    {"} 7 { name INJECTED address 6.6.6.6:27015 }", "} 7 { name INJECTED address 6.6.6.6:27015 }"},
    {"[$WIN32] \x7F", "[$WIN32] \x7F"},
    {"", ""},
    // A backslash that a reader would take for an escape, or that would
    // escape the closing quote.
    {"Evil\\", "Evil/"},
    {"\\", "/"},
    {"a\\\\b", "a/\\b"},
    {"a\\\\\\\\", "a////"},
    {"\\n is no break, \\t no tab", "/n is no break, /t no tab"},
    // Quotes, and a backslash before one.
    {"\"quoted\"", "'quoted'"},
    {"a\\\"b", "a\\'b"},
    {"x\" \"address\" \"6.6.6.6:27015", "x' 'address' '6.6.6.6:27015"},
    // Control characters, line breaks among them.
    {"a\r\n\"address\" \"6.6.6.6:27015\"", "a  'address' '6.6.6.6:27015'"},
    {"one\ntwo\rthree", "one two three"},
    {std::string("nul\0byte\x1A" "ctrl-z\x01\x1F.", 18), "nul byte ctrl-z  ."},
    // Blanks at either end, also those that a control character left.
    {"  Evil\\ \t", "Evil/"},
    {"\r\nname\x01", "name"},
    {"\r\n", ""},
};

TEST(RowText, WhatTheListKeepsOfAText)
{
    for (const auto& [given, kept] : kTexts) {
        SCOPED_TRACE(::testing::PrintToString(given));
        EXPECT_EQ(RowText(given), kept);
        EXPECT_EQ(IsRowText(given), given == kept);
        EXPECT_TRUE(IsRowText(kept));
        EXPECT_EQ(RowText(kept), kept);
    }
}

TEST(RowText, EveryWayIntoTheListKeepsTheSameText)
{
    for (const auto& [given, kept] : kTexts) {
        SCOPED_TRACE(::testing::PrintToString(given));
        ServerList names;
        names.AppendEntry("1.1.1.1:1", given);
        names.MergeOrAppend("2.2.2.2:2", given);
        names.AppendEntry("3.3.3.3:3", "");
        names.MergeIntoExisting("3.3.3.3:3", given);
        names.AppendEntry("4.4.4.4:4", "old");
        names.Rename(3, given);
        names.AppendEntry("5.5.5.5:5", "old");
        names.SetSelected(4, true);
        names.RenameSelected(given);
        for (size_t pos = 0; pos < names.size(); ++pos)
            EXPECT_EQ(names.Name(pos), kept) << pos;

        // An address is found again by the text it came in with.
        ServerList addresses;
        addresses.AppendEntry(given, "");
        EXPECT_EQ(addresses.Address(0), kept);
        EXPECT_TRUE(addresses.MergeIntoExisting(given, "named"));
        EXPECT_FALSE(addresses.MergeOrAppend(given, "other"));
        EXPECT_FALSE(addresses.MergeOrAppend(kept, "other"));
        EXPECT_EQ(addresses.size(), 1u);
        EXPECT_EQ(addresses.Name(0), "named");
    }
}

} // namespace
} // namespace quornel
