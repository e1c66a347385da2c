/*
 * Tests two path helpers. ConfigFolder builds the platform/config suffix with the given separator.
 * SameTextIgnoringCase folds case fully for UTF-8 text; for bytes that are not UTF-8, ASCII
 * letters still fold while the other bytes must match exactly.
 */
#include "settings/PathRules.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

TEST(PathRules, ConfigFolderFollowsTheSeparator)
{
    EXPECT_EQ(ConfigFolder('\\'), "\\platform\\config");
    EXPECT_EQ(ConfigFolder('/'), "/platform/config");
}

TEST(SameTextIgnoringCase, FoldsLettersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Case cannot hide a length difference except where full folding expands a letter, and
    // differing non-UTF-8 bytes never match.
    const Case cases[] = {
        {"C:\\Games\\CStrike", "c:\\games\\cstrike", true},
        {"", "", true},
        {"a", "", false},
        {"Spiele\\\xC3\x84RGER", "spiele\\\xC3\xA4rger", true}, // UTF-8 Ä / ä
        {"stra\xC3\x9F" "e", "STRASSE", true},                   // full case folding
        {"caf\xE9", "CAF\xE9", true},                            // not UTF-8: ASCII letters fold
        {"caf\xE9", "caf\xC9", false},
        {"a\xFF", "a\xFE", false},
        {"dir1", "dir2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

} // namespace
} // namespace quornel
