#include "ui/widgets/ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace quornel::ui {
namespace {

// The icon reads its files only when asked: a wrong resource name would
// show no icon and fail nowhere else.
TEST(ProgramIconTest, OffersEverySizeOfItsFilesAndDrawsThem)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const int size : {16, 32, 40, 256}) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_NE(image.pixelColor(size / 2, size / 2).alpha(), 0) << size;
    }
}

} // namespace
} // namespace quornel::ui
