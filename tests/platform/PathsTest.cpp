/*
 * Checks the path helpers, each given a separator that picks a form. In the backslash form, a
 * letter plus colon plus separator is a drive root and '/' splits paths too. In the '/' form there
 * are no drives, and a backslash is an ordinary name character. Stripping and splitting keep a
 * root's separator, so a root never turns into an empty or drive-relative path. Every table
 * streams its input with a failed case, so the failing row shows in the output.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

// One row: the separator selects the path form, and out is the expected result for in.
struct PathCase {
    char separator;
    const char* in;
    const char* out;
};

TEST(StripTrailingBackslash, RemovesOneSeparatorButKeepsRoots)
{
    // Exactly one separator is removed: "C:\\Games\\\\" keeps one and "//" becomes "/". A lone
    // root or a true drive root is returned as is, while "1:\\" and "CC:\\" are not drive roots
    // and lose their separator.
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

TEST(JoinPath, PutsOneSeparatorBetween)
{
    // Joining adds a separator only when the base lacks one, so a root base such as "C:\\" or "/"
    // does not get a doubled separator.
    EXPECT_EQ(JoinPath("C:\\Quornel", "Quornel.ini", '\\'), "C:\\Quornel\\Quornel.ini");
    EXPECT_EQ(JoinPath("C:\\", "Quornel.ini", '\\'), "C:\\Quornel.ini");
    EXPECT_EQ(JoinPath("/", "Quornel.ini", '/'), "/Quornel.ini");
}

TEST(FolderOfFile, DropsTheFileNameAndKeepsRoots)
{
    // The folder is everything before the last separator. When that folder is a root, its
    // separator is kept: "C:\\x" gives "C:\\" and "/x" gives "/". A name with no separator gives
    // "".
    const PathCase cases[] = {
        {'\\', "C:\\Games\\cstrike\\ServerBrowser.vdf", "C:\\Games\\cstrike"},
        {'\\', "C:\\ServerBrowser.vdf", "C:\\"},
        {'\\', "\\x.vdf", "\\"},
        {'\\', "x.vdf", ""},
        {'\\', "\\\\server\\share\\x.vdf", "\\\\server\\share"},
        // Windows takes '/' as well, as file dialogs often hand it over.
        {'\\', "C:/Games/cstrike/ServerBrowser.vdf", "C:/Games/cstrike"},
        {'\\', "C:/ServerBrowser.vdf", "C:/"},
        {'\\', "C:\\Games/x.vdf", "C:\\Games"},
        {'\\', "/x.vdf", "/"},
        {'\\', "1:\\x.vdf", "1:"}, // not a drive letter
        {'/', "/home/me/x.vdf", "/home/me"},
        {'/', "/x.vdf", "/"},
        {'/', "x.vdf", ""},
        {'/', "C:/x.vdf", "C:"}, // no drives in this form
        {'/', "dir\\x.vdf", ""},  // a backslash is part of a name here
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(FolderOfFile(c.in, c.separator), c.out) << c.separator << ' ' << c.in;
}

TEST(FileNameOf, WhatFollowsTheLastSeparator)
{
    // A path ending in a separator has an empty file name.
    const PathCase cases[] = {
        {'\\', "C:\\Games\\ServerBrowser.vdf", "ServerBrowser.vdf"},
        {'\\', "C:/Games/x.vdf", "x.vdf"},
        {'\\', "x.vdf", "x.vdf"},
        {'\\', "C:\\Games\\", ""},
        {'/', "/home/me/x.vdf", "x.vdf"},
        {'/', "dir\\x.vdf", "dir\\x.vdf"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(FileNameOf(c.in, c.separator), c.out) << c.separator << ' ' << c.in;
}

TEST(FolderOfFile, NativeFormKeepsTheRootSeparator)
{
    // These hold whichever separator is native, because the backslash form also splits at '/'.
    EXPECT_EQ(FolderOfFile("/home/me/FavSvrLst.zip"), "/home/me");
    EXPECT_EQ(FolderOfFile("/FavSvrLst.zip"), "/");
    EXPECT_EQ(FolderOfFile("FavSvrLst.zip"), "");
}

TEST(IsDriveRoot, OnlyTheBackslashFormHasDrives)
{
    EXPECT_TRUE(IsDriveRoot("C:\\", '\\'));
    EXPECT_TRUE(IsDriveRoot("z:\\", '\\'));
    EXPECT_FALSE(IsDriveRoot("C:\\x", '\\'));
    EXPECT_FALSE(IsDriveRoot("1:\\", '\\'));
    EXPECT_FALSE(IsDriveRoot("C:/", '/'));
    // IsPathSeparator takes the character first and the form's separator second.
    EXPECT_TRUE(IsPathSeparator('/', '\\'));
    EXPECT_FALSE(IsPathSeparator('\\', '/'));
}

} // namespace
} // namespace quornel
