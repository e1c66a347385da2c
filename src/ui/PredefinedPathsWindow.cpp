/*
 * Shows a fixed-size dialog with three folder boxes for the install folders, backed by paths_,
 * which checks their text, and installDirs_, which it reads on each showing and accepts into at
 * close. When the focus leaves a box for another widget of this window, all texts are copied into
 * paths_ and that box is checked with LeaveBox; on failure the focus goes back. checking_ keeps
 * the focus moves these checks cause from starting new checks.
 */
#include "ui/PredefinedPathsWindow.h"

#include "ui/FolderEdit.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace quornel::ui {

namespace {

// Design left edge of every folder box, before the shift for wider label fonts.
constexpr int kBoxLeft = 92;
// Between the longest label and the boxes, as designed.
constexpr int kLabelGap = 4;

} // namespace

PredefinedPathsWindow::PredefinedPathsWindow(InstallDirList& installDirs, Dialogs& dialogs, QWidget* owner)
    : QDialog(owner), installDirs_(installDirs), paths_(dialogs)
{
    setObjectName(QStringLiteral("PathsWindow"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);

    const auto label = [this](const char* name, const char* text, QRect rect) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(rect);
        return l;
    };
    Label1 = label("Label1", "CS Install Dir       :", QRect(4, 8, 84, 13));
    Label2 = label("Label2", "CS:CZ Install Dir :", QRect(4, 32, 83, 13));
    Label3 = label("Label3", "CS:S Install Dir   :", QRect(4, 56, 82, 13));

    // The label texts are laid out for an 11-pixel font; where the system's
    // font is wider, the boxes and the window move right by what is missing,
    // so that no label is cut off.
    int labelsRight = 0;
    // A label grows to its size hint but never shrinks below its design size: a 13-pixel-high
    // design with a 17-pixel hint becomes 17 high and moves up 2.
    for (QLabel* l : {Label1, Label2, Label3}) {
        const QSize wanted = l->sizeHint();
        const QRect design = l->geometry();
        const int height = std::max(design.height(), wanted.height());
        // A taller text keeps its middle beside the box.
        l->setGeometry(design.left(), design.top() - (height - design.height()) / 2,
                       std::max(design.width(), wanted.width()), height);
        labelsRight = std::max(labelsRight, l->geometry().right() + 1);
    }
    // Labels ending at 95 need 95 + 4 - 92 = 7 pixels, so the boxes move right 7 and the window
    // widens by 7; labels ending at 88 or before give no shift.
    const int shift = std::max(0, labelsRight + kLabelGap - kBoxLeft);
    setFixedSize(kClientWidth + shift, kClientHeight);

    const auto box = [this, &dialogs, shift](const char* name, const char* prompt, int top) {
        auto* b = new FolderEdit(dialogs, this);
        b->setObjectName(QString::fromLatin1(name));
        b->DialogTitle = QString::fromLatin1(prompt);
        b->setGeometry(kBoxLeft + shift, top, 313, 21);
        return b;
    };
    vg2FolderEdit1 = box("vg2FolderEdit1", "select CS install directory :", 4);
    vg2FolderEdit2 = box("vg2FolderEdit2", "select CS:CZ install directory :", 28);
    vg2FolderEdit3 = box("vg2FolderEdit3", "select CS:S install directory :", 52);
    // The third box stays disabled but still takes part in every loop over boxes_.
    vg2FolderEdit3->setEnabled(false);
    vg2FolderEdit3->setBackgroundRole(QPalette::Button);
    boxes_ = {vg2FolderEdit1, vg2FolderEdit2, vg2FolderEdit3};
    setTabOrder(vg2FolderEdit1, vg2FolderEdit2);
    setTabOrder(vg2FolderEdit2, vg2FolderEdit3);
    vg2FolderEdit1->setFocus(Qt::OtherFocusReason);

    connect(qApp, &QApplication::focusChanged, this, &PredefinedPathsWindow::FocusChanged);
}

PredefinedPathsWindow::~PredefinedPathsWindow()
{
    // The boxes give up the focus while QWidget's destructor deletes them,
    // when this object is no PredefinedPathsWindow any more.
    disconnect(qApp, &QApplication::focusChanged, this, &PredefinedPathsWindow::FocusChanged);
}

void PredefinedPathsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Coming back from the taskbar is no new showing.
    if (event->spontaneous())
        return;
    FormShow();
    // Each new showing reloads the boxes and centres the outer frame in the work area: a 420x100
    // frame on a 1920x1040 area goes to (749, 469).
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

// The box active last gets the focus again, so a reopened window resumes at the same box.
void PredefinedPathsWindow::FormShow()
{
    paths_.ShowInstallDirs(installDirs_);
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i)
        boxes_[static_cast<size_t>(i)]->setText(ToQt(paths_.Boxes[static_cast<size_t>(i)]));
    boxes_[static_cast<size_t>(activeBox_)]->setFocus(Qt::OtherFocusReason);
}

void PredefinedPathsWindow::BoxesToPaths()
{
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i)
        paths_.Boxes[static_cast<size_t>(i)] = FromQt(boxes_[static_cast<size_t>(i)]->text());
}

// Returns -1 for null or any widget that is not one of the three boxes.
int PredefinedPathsWindow::BoxIndex(const QWidget* widget) const
{
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i) {
        if (widget && boxes_[static_cast<size_t>(i)] == widget)
            return i;
    }
    return -1;
}

// All boxes are copied first because LeaveBox works on paths_; on a pass the box shows the text
// paths_ now holds for it, on a failure the focus returns to it.
bool PredefinedPathsWindow::vg2FolderEditExit(int box)
{
    checking_ = true;
    BoxesToPaths();
    const bool passed = paths_.LeaveBox(box);
    FolderEdit* edit = boxes_[static_cast<size_t>(box)];
    if (passed)
        edit->setText(ToQt(paths_.Boxes[static_cast<size_t>(box)]));
    else
        edit->setFocus(Qt::OtherFocusReason);
    checking_ = false;
    return passed;
}

void PredefinedPathsWindow::FocusChanged(QWidget* old, QWidget* now)
{
    // The check's own message box and the focus it puts back are no moves.
    if (checking_ || !now || now->window() != this)
        return;
    // If the check of the box being left fails, activeBox_ stays on that box.
    const int from = BoxIndex(old);
    if (from >= 0 && old != now && old->window() == this && !vg2FolderEditExit(from))
        return;
    if (const int to = BoxIndex(now); to >= 0)
        activeBox_ = to;
}

// AcceptClose checks the box that had the focus last; a refusal keeps the window open with the
// focus there, a pass writes that box's text back from paths_.
void PredefinedPathsWindow::closeEvent(QCloseEvent* event)
{
    BoxesToPaths();
    const int active = activeBox_;
    checking_ = true;
    const bool passed = paths_.AcceptClose(active, installDirs_);
    checking_ = false;
    if (!passed) {
        boxes_[static_cast<size_t>(active)]->setFocus(Qt::OtherFocusReason);
        event->ignore();
        return;
    }
    boxes_[static_cast<size_t>(active)]->setText(ToQt(paths_.Boxes[static_cast<size_t>(active)]));
    event->accept();
}

void PredefinedPathsWindow::keyPressEvent(QKeyEvent* event)
{
    // Without OK or Cancel, Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quornel::ui
