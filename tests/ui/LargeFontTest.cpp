/*
 * Checks that the main window, the install-paths dialog and the paste error log lay out correctly
 * at 1, 1.5 and 2 times the default application font, with one double-size case grown after the
 * windows exist. The parameterized fixture grows the font before or after ShowWindow depending on
 * the case, delivers pending layout requests, and puts the default font back in TearDown. Helpers
 * compare what a text needs against real geometry: line edits through the style's contents
 * rectangle, labels through sizeHint, and groups of widgets for containment and overlap. The tests
 * cover the toolbar, status bar, list, header, resizing, and the fixed-size dialog.
 */
#include "ui/MainWindow.h"

#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/clipboard/PasteErrorLogWindow.h"
#include "ui/files/PredefinedPathsWindow.h"
#include "ui/list/ServerListView.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/FolderEdit.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace quornel::ui {
namespace {

using testing::Child;
using testing::FakeDialogs;
using testing::FakeHostLookup;

struct FontCase {
    const char* name;
    double scale;
    bool whileShown; // the font grows after the windows were created
};

// With this PrintTo, gtest prints a case by its name instead of its raw bytes.
void PrintTo(const FontCase& font, std::ostream* out)
{
    *out << font.name;
}

// The object name identifies the widget in every failure message.
std::string Name(QWidget* widget)
{
    return widget->objectName().toStdString();
}

// Where QLineEdit paints its line: the style's contents rectangle less the text margins.
void ExpectLineFits(QLineEdit* edit)
{
    QStyleOptionFrame option;
    // initFrom copies the edit's state, palette and font into the option before the rectangle and
    // frame width are set.
    option.initFrom(edit);
    option.rect = edit->rect();
    // Without a frame the line width is 0, so the contents rectangle is the whole widget less the
    // text margins.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    // The painted line must be at least one font line high, or the text is clipped.
    EXPECT_GE(contents.height(), edit->fontMetrics().height()) << Name(edit);
}

void ExpectLabelFits(QLabel* label, bool wholeWidth = true)
{
    if (wholeWidth) {
        // Labels passed with wholeWidth false are checked only for height.
        EXPECT_GE(label->width(), label->sizeHint().width()) << Name(label);
    }
    EXPECT_GE(label->height(), label->sizeHint().height()) << Name(label);
}

void ExpectApart(const std::vector<QWidget*>& widgets, const QRect& room)
{
    // Every widget must lie inside the room, and each pair, taken once with j after i, must not
    // intersect.
    for (size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_TRUE(room.contains(widgets[i]->geometry())) << Name(widgets[i]);
        for (size_t j = i + 1; j < widgets.size(); ++j)
            EXPECT_FALSE(widgets[i]->geometry().intersects(widgets[j]->geometry())) << Name(widgets[i]) << " " << Name(widgets[j]);
    }
}

// The windows under a larger application font: every text keeps the room it
// needs, no widget overlaps another, and the list takes what the window gains.
class LargeFontTest : public testing::WindowFixture, public ::testing::WithParamInterface<FontCase> {
protected:
    void SetUp() override
    {
        // Without whileShown the font grows first, so the windows are built with it.
        if (!GetParam().whileShown)
            GrowFont();
        ASSERT_TRUE(ShowWindow());
        // The dialog is created here but not shown, so in the whileShown case it must also react
        // to the later font change.
        form->PredefinedPaths();
        if (GetParam().whileShown)
            GrowFont();
        Settle();
    }
    // The default font is restored after the base teardown, so the next case starts unscaled.
    void TearDown() override
    {
        WindowFixture::TearDown();
        QApplication::setFont(defaultFont);
    }

    void GrowFont()
    {
        QFont font = defaultFont;
        // The point size is scaled from the saved default: a 9 pt default becomes 13.5 pt in the
        // OneAndAHalf case.
        font.setPointSizeF(defaultFont.pointSizeF() * GetParam().scale);
        QApplication::setFont(font);
    }
    static void Settle()
    {
        // A layout pass can post further layout requests, so several rounds are sent.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    std::vector<QWidget*> Toolbar() const
    {
        std::vector<QWidget*> widgets;
        for (const char* name : {"addressEdit", "addButton", "removeButton", "clearButton", "editSeparator", "copyButton",
                                 "pasteButton", "clipboardSeparator", "loadButton", "exportButton", "backupButton",
                                 "restoreButton", "fileSeparator", "errorLogButton", "installDirsButton"})
            widgets.push_back(Child<QWidget>(*form, name));
        return widgets;
    }

    // The font is captured when the fixture is constructed, before any GrowFont, so it is always
    // the unscaled one.
    const QFont defaultFont = QApplication::font();
};

TEST_P(LargeFontTest, MainWindowMakesRoomForItsTexts)
{
    ExpectLineFits(Child<QLineEdit>(*form, "addressEdit"));
    for (QWidget* widget : Toolbar()) {
        // Only tool buttons are checked for icon room; the line edit and the separators are
        // skipped.
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            EXPECT_GE(button->width(), button->iconSize().width()) << Name(button);
            EXPECT_GE(button->height(), button->iconSize().height()) << Name(button);
        }
    }
    ExpectApart(Toolbar(), form->rect());

    QStatusBar* status = Child<QStatusBar>(*form, "StatusBar");
    // The status bar must sit flush with the bottom and span the full width.
    EXPECT_EQ(status->geometry().bottom(), form->rect().bottom());
    EXPECT_EQ(status->width(), form->width());
    ExpectLabelFits(Child<QLabel>(*form, "countLabel"));
    ExpectLabelFits(Child<QLabel>(*form, "hintLabel"), false);
    for (QLabel* label : {Child<QLabel>(*form, "countLabel"), Child<QLabel>(*form, "hintLabel")})
        EXPECT_TRUE(status->rect().contains(label->geometry())) << Name(label);
    // A count with more digits widens its panel.
    Child<QLabel>(*form, "countLabel")->setText(QStringLiteral(" addr # : 1000000"));
    // The longer count is laid out again before its label is measured.
    Settle();
    ExpectLabelFits(Child<QLabel>(*form, "countLabel"));

    // The list lies below the toolbar; the status bar covers at most the
    // 2 pixels of the design.
    const QRect list = Child<ServerListView>(*form, "serverListView")->geometry();
    for (QWidget* widget : Toolbar())
        EXPECT_LT(widget->geometry().bottom(), list.top()) << Name(widget);
    // bottom() is inclusive, so a difference of 1 means the list and status bar share at most two
    // pixel rows.
    EXPECT_LE(list.bottom() - status->geometry().top(), 1);
    // The address column, of a fixed width, shows the whole of its title.
    QHeaderView* head = Child<ServerListView>(*form, "serverListView")->header();
    const QString title = head->model()->headerData(ColumnAddress, Qt::Horizontal).toString();
    // The header margin applies on both sides of the title.
    const int margins = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    EXPECT_GE(head->sectionSize(ColumnAddress), head->fontMetrics().horizontalAdvance(title) + margins) << title.toStdString();
    EXPECT_GE(form->minimumWidth(), 446);
    EXPECT_GE(form->minimumHeight(), 270);
}

TEST_P(LargeFontTest, ListTakesWhatTheWindowGains)
{
    const QRect list = Child<ServerListView>(*form, "serverListView")->geometry();
    const QRect status = Child<QStatusBar>(*form, "StatusBar")->geometry();
    const QRect entry = Child<QLineEdit>(*form, "addressEdit")->geometry();
    const QRect button = Child<SpeedButton>(*form, "installDirsButton")->geometry();
    // Growing the window by 120 by 90 should widen the list by 120 and lengthen it by 90, move the
    // status bar down 90 and widen it 120, widen the address edit 120, and shift the last toolbar
    // button right 120.
    form->resize(form->size() + QSize(120, 90));
    Settle();
    EXPECT_EQ(Child<ServerListView>(*form, "serverListView")->geometry(), list.adjusted(0, 0, 120, 90));
    EXPECT_EQ(Child<QStatusBar>(*form, "StatusBar")->geometry(), status.adjusted(0, 90, 120, 90));
    EXPECT_EQ(Child<QLineEdit>(*form, "addressEdit")->geometry(), entry.adjusted(0, 0, 120, 0));
    EXPECT_EQ(Child<SpeedButton>(*form, "installDirsButton")->geometry(), button.translated(120, 0));
}

TEST_P(LargeFontTest, PredefinedPathsWindowWidensForItsLabels)
{
    PredefinedPathsWindow& paths = form->PredefinedPaths();
    paths.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paths));
    Settle();
    const std::vector<QLabel*> labels{Child<QLabel>(paths, "csLabel"), Child<QLabel>(paths, "czLabel"), Child<QLabel>(paths, "sourceLabel")};
    const std::vector<FolderEdit*> boxes{Child<FolderEdit>(paths, "csFolderEdit"), Child<FolderEdit>(paths, "czFolderEdit"),
                                         Child<FolderEdit>(paths, "sourceFolderEdit")};
    std::vector<QWidget*> all;
    for (size_t row = 0; row < labels.size(); ++row) {
        ExpectLabelFits(labels[row]);
        ExpectLineFits(boxes[row]);
        // The boxes stay 313 pixels wide at every font size; the dialog widens for its labels
        // instead.
        EXPECT_EQ(boxes[row]->width(), 313) << Name(boxes[row]);
        all.push_back(labels[row]);
        all.push_back(boxes[row]);
    }
    ExpectApart(all, paths.rect());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(paths.minimumSize(), paths.maximumSize());
    paths.hide();

    PasteErrorLogWindow& log = form->ClipboardActions().ErrorLog();
    log.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    // The log's text edit fills the whole window.
    EXPECT_EQ(Child<QPlainTextEdit>(log, "logEdit")->geometry(), log.rect());
}

const FontCase kFonts[] = {
    {"Default", 1.0, false},
    {"OneAndAHalf", 1.5, false},
    {"Double", 2.0, false},
    {"DoubleWhileShown", 2.0, true},
};
INSTANTIATE_TEST_SUITE_P(Fonts, LargeFontTest, ::testing::ValuesIn(kFonts),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quornel::ui
