#include "settings/PathRules.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

struct PathCase {
    char separator;
    const char* in;
    const char* out;
};

TEST(StripTrailingBackslash, RemovesOneSeparatorButKeepsRoots)
{
    const PathCase cases[] = {
        {'\\', "", ""},
        {'\\', "\\", "\\"},
        {'\\', "C:\\Games\\", "C:\\Games"},
        {'\\', "C:\\Games\\\\", "C:\\Games\\"},
        {'\\', "C:\\Games", "C:\\Games"},
        {'\\', "C:\\", "C:\\"},
        {'\\', "z:\\", "z:\\"},
        {'\\', "1:\\", "1:"},     // not a drive letter
        {'\\', "CC:\\", "CC:"},
        {'\\', "\\\\server\\share\\", "\\\\server\\share"},
        {'\\', "C:/Games/", "C:/Games/"}, // only the given separator counts
        {'/', "/", "/"},
        {'/', "//", "/"},
        {'/', "/home/me/", "/home/me"},
        {'/', "/home/me//", "/home/me/"},
        {'/', "C:/", "C:"}, // no drives in this form
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(StripTrailingBackslash(c.in, c.separator), c.out) << c.in;
}

TEST(PathRules, ConfigFolderAndJoinFollowTheSeparator)
{
    EXPECT_EQ(ConfigFolder('\\'), "\\platform\\config");
    EXPECT_EQ(ConfigFolder('/'), "/platform/config");
    EXPECT_EQ(JoinPath("C:\\Quornel", "Quornel.ini", '\\'), "C:\\Quornel\\Quornel.ini");
    EXPECT_EQ(JoinPath("C:\\", "Quornel.ini", '\\'), "C:\\Quornel.ini");
    EXPECT_EQ(JoinPath("/", "Quornel.ini", '/'), "/Quornel.ini");
}

TEST(SameTextIgnoringCase, FoldsLettersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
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
