// The window's system menu on Windows: the three commands appended to it, and
// what they do when the system sends them.
#include "ui/qt/Platform.h"
#include "ui/WindowTestSupport.h"

#include <QAction>
#include <QGuiApplication>

#include <string>
#include <vector>

#include <windows.h>

namespace quornel {
namespace {

using testing::Child;

struct MenuItem {
    UINT id = 0;
    bool separator = false;
    std::wstring text;
    bool checked = false;

    bool operator==(const MenuItem&) const = default;
};

void PrintTo(const MenuItem& item, std::ostream* out)
{
    if (item.separator) {
        *out << "separator";
        return;
    }
    *out << item.id << " \"" << QString::fromStdWString(item.text).toStdString() << "\"" << (item.checked ? " checked" : "");
}

std::vector<MenuItem> SystemMenuItems(HWND window)
{
    std::vector<MenuItem> items;
    HMENU menu = ::GetSystemMenu(window, FALSE);
    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 127;
        if (!::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        MenuItem item;
        item.separator = (info.fType & MFT_SEPARATOR) != 0;
        if (!item.separator) {
            item.id = info.wID;
            item.text = text;
            item.checked = (info.fState & MFS_CHECKED) != 0;
        }
        items.push_back(item);
    }
    return items;
}

// The items appended to the system's own: a separator and the three commands.
// The system's last item before them is no separator, so that no double line
// shows, and none comes after them.
std::vector<MenuItem> AppendedItems(HWND window)
{
    const std::vector<MenuItem> items = SystemMenuItems(window);
    if (items.size() < 5 || items[items.size() - 5].separator)
        return items;
    return {items.end() - 4, items.end()};
}

std::vector<MenuItem> Expected(bool stayOnTopChecked)
{
    const MenuItem separator{0, true, L"", false};
    return {separator, {1043, false, L"Stay on Top", stayOnTopChecked}, {1045, false, L"contact info ...", false},
            {1047, false, L"language ...", false}};
}

bool IsTopMost(HWND window)
{
    return (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

class SystemMenuTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            GTEST_SKIP() << "the system menu exists only on Windows' own platform, not on " << QGuiApplication::platformName().toStdString();
        ASSERT_TRUE(ShowWindow());
        window = reinterpret_cast<HWND>(form->winId());
    }

    HWND window = nullptr;
};

TEST_F(SystemMenuTest, TheCommandsAreAppendedAndTheWindowMenuStaysHidden)
{
    EXPECT_EQ(AppendedItems(window), Expected(false));
    // Once is enough: the window's own fallback menu is for other platforms.
    EXPECT_FALSE(Child<QAction>(*form, "StayOnTopItem")->isVisible());
    EXPECT_FALSE(Child<QAction>(*form, "ContactInfoItem")->isVisible());
}

TEST_F(SystemMenuTest, StayOnTopTogglesTheTopMostBandAndTheCheckMark)
{
    ASSERT_FALSE(IsTopMost(window));
    for (const bool expected : {true, false, true}) {
        ::SendMessageW(window, WM_SYSCOMMAND, 1043, 0);
        EXPECT_EQ(IsTopMost(window), expected);
        EXPECT_EQ(AppendedItems(window), Expected(expected));
        EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
        // Neither moved nor hidden.
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(SystemMenuTest, ContactInfoShowsTheInformationBox)
{
    ::SendMessageW(window, WM_SYSCOMMAND, 1045, 0);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Information");
    EXPECT_NE(dialogs.messageBoxes[0].text.find("favourite servers list editor"), std::string::npos);
    EXPECT_FALSE(IsTopMost(window));
}

TEST_F(SystemMenuTest, OtherSystemCommandsAreLeftToTheSystem)
{
    // 1043 with its low four bits cleared (as the system's own commands are
    // read), the neighbour between the two, and 1043 plus 16.
    for (const WPARAM command : {WPARAM(1043 & 0xFFF0), WPARAM(1044), WPARAM(1043 + 16)})
        ::SendMessageW(window, WM_SYSCOMMAND, command, 0);
    EXPECT_FALSE(IsTopMost(window));
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_EQ(AppendedItems(window), Expected(false));
}

} // namespace
} // namespace quornel
