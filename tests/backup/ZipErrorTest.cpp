/*
 * Checks both renderings of a ZipErrorReport: the error box, which puts file, error number,
 * message and extra text on lines separated by "\r", and the single line for the command line,
 * which joins them with " | " and turns line breaks into spaces.
 */
#include "backup/ZipError.h"

#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

// Fields in order: file name, extra text, error number, message; the outputs below show the extra
// text printed last.
const ZipErrorReport Report{"ServerBrowser.vdf", "entry not restored", 7, "CRC error"};

TEST(ZipErrorTest, BoxShowsTheFourPartsOnTheirOwnLines)
{
    testing::FakeDialogs dialogs;
    ZipError(dialogs, Report);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "File : ServerBrowser.vdf\rError# : 7\rCRC error\rentry not restored");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::IconError | mb::Ok);
}

TEST(ZipErrorTest, LineKeepsEverythingOnOneLine)
{
    EXPECT_EQ(ZipErrorLine(Report), "File : ServerBrowser.vdf | Error# : 7 | CRC error | entry not restored");
    // Each "\n" or "\r" becomes one space, so "\r\n" gives two; an empty extra text still leaves
    // the trailing "| ".
    EXPECT_EQ(ZipErrorLine({"a\nb", "", -1, "x\r\ny"}), "File : a b | Error# : -1 | x  y | ");
}

} // namespace
} // namespace quornel
