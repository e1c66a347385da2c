/*
 * Tests FilterText, which always starts with the \appid\10\gamedir\cstrike pair and adds one pair
 * for each wish in a fixed order, ending with the raw text. It also checks that values holding a
 * backslash or NUL are refused, and that RegionNamed and RegionName map region names both ways.
 */
#include "common/Errors.h"
#include "find/FindFilter.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

TEST(FindFilter, EachWishAddsItsPairAfterTheGame)
{
    struct Case {
        FindFilter filter;
        const char* text;
    };
    FindFilter all;
    all.map = "de_dust2";
    all.nameMatch = "*public*";
    all.notEmpty = all.notFull = all.noPassword = all.secure = all.dedicated = true;
    FindFilter raw;
    raw.raw = "\\nor\\1\\map\\de_aztec";
    FindFilter rawWithout;
    rawWithout.raw = "proxy\\1";
    // The pairs always come in this order: map, name_match, empty, full, password, secure,
    // dedicated, then raw. Raw text without a leading backslash gets one added.
    const Case cases[] = {
        {{}, "\\appid\\10\\gamedir\\cstrike"},
        {all, "\\appid\\10\\gamedir\\cstrike\\map\\de_dust2\\name_match\\*public*\\empty\\1\\full\\1\\password\\0\\secure\\1\\dedicated\\1"},
        {raw, "\\appid\\10\\gamedir\\cstrike\\nor\\1\\map\\de_aztec"},
        {rawWithout, "\\appid\\10\\gamedir\\cstrike\\proxy\\1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterText(c.filter), c.text);
}

TEST(FindFilter, AValueCantStartAKeyOfItsOwnOrCutTheRequest)
{
    FindFilter map;
    map.map = "de_dust2\\password\\1";
    // A backslash in a value would start a key of its own, and a NUL would end the request early,
    // so each throws.
    EXPECT_THROW(FilterText(map), QuornelError);
    FindFilter name;
    name.nameMatch = std::string("a\0b", 3);
    EXPECT_THROW(FilterText(name), QuornelError);
    FindFilter raw;
    raw.raw = std::string("\\map\\a\0", 7);
    EXPECT_THROW(FilterText(raw), QuornelError);
}

TEST(FindFilter, RegionsByName)
{
    EXPECT_EQ(RegionNamed("europe"), Region::Europe);
    EXPECT_EQ(RegionNamed("middle-east"), Region::MiddleEast);
    EXPECT_EQ(RegionNamed("all"), Region::All);
    EXPECT_EQ(RegionNamed("Europe"), std::nullopt);
    EXPECT_EQ(RegionNamed(""), std::nullopt);
    for (const char* name : {"us-east", "us-west", "south-america", "europe", "asia", "australia", "middle-east", "africa", "all"})
        EXPECT_STREQ(RegionName(*RegionNamed(name)), name);
}

} // namespace
} // namespace quornel::find
