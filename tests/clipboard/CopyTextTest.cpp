/*
 * Tests FormatCopyText, which joins the selected rows top to bottom with CR LF and no final break,
 * as whole rows (address, tab, name), addresses alone or names alone.
 */
#include "clipboard/CopyText.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

TEST(FormatCopyText, ThreeFormsOfTheSelectedRowsTopToBottom)
{
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "A");
    list.AppendEntry("0.0.0.1:1", "not selected");
    list.AppendEntry("5.6.7.8:27016", "");
    list.AppendEntry("9.9.9.9:27017", "B");
    for (size_t i : {0u, 2u, 3u})
        list.SetSelected(i, true);
    EXPECT_EQ(FormatCopyText(list, CopyForm::WholeRows), "1.2.3.4:27015\tA\r\n5.6.7.8:27016\r\n9.9.9.9:27017\tB");
    EXPECT_EQ(FormatCopyText(list, CopyForm::Addresses), "1.2.3.4:27015\r\n5.6.7.8:27016\r\n9.9.9.9:27017");
    // The unnamed middle row leaves an empty line between A and B.
    EXPECT_EQ(FormatCopyText(list, CopyForm::Names), "A\r\n\r\nB");
}

TEST(FormatCopyText, EmptyNameAndNothingSelected)
{
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "");
    // Nothing selected and a single selected unnamed row both give empty text.
    EXPECT_EQ(FormatCopyText(list, CopyForm::Names), "");
    list.SetSelected(0, true);
    EXPECT_EQ(FormatCopyText(list, CopyForm::Names), "");
    EXPECT_EQ(FormatCopyText(list, CopyForm::WholeRows), "1.2.3.4:27015");
}

} // namespace
} // namespace quornel
