#include <QApplication>

#include <gtest/gtest.h>

// Window tests on Windows' own platform plugin: the system menu exists only
// there. Under Wine they need a display.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
