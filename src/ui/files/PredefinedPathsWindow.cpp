/*
 * Edits the install directories through three folder boxes, of which the CS:S one stays disabled.
 * Each non-spontaneous show refills the boxes from paths_ after ShowInstallDirs(installDirs_) and
 * gives the focus to activeBox_. While the window is open, a focus move out of a box runs that
 * box's exit check (LeaveBox), and a refused box takes the focus back. Closing checks only
 * activeBox_ through AcceptClose with installDirs_, and a refusal keeps the window open. checking_
 * is shared between the checks and FocusChanged, so focus moves that a check causes itself are not
 * taken for the user's.
 */
#include "ui/files/PredefinedPathsWindow.h"

#include "ui/qt/QtText.h"
#include "ui/widgets/CompactSize.h"
#include "ui/widgets/FolderEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <array>

namespace quornel::ui {

namespace {

// Every box gets this fixed width, so only the label column can grow with the font.
constexpr int kBoxWidth = 313;
// The design height handed to CompactEditHeight, which FitToFont applies again on each font
// change.
constexpr int kBoxHeight = 21;

} // namespace

PredefinedPathsWindow::PredefinedPathsWindow(InstallDirList& installDirs, Dialogs& dialogs, QWidget* owner)
    : QDialog(owner), installDirs_(installDirs), paths_(dialogs)
{
    setObjectName(QStringLiteral("PathsWindow"));
    // With CustomizeWindowHint only the listed title-bar buttons appear, and the fixed-size hint
    // matches the layout's fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);

    // The label texts were drawn for an 11-pixel font: a wider font widens
    // the labels' column and the window, never cutting a label off.
    const auto label = [this](const char* name, int designWidth) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        // A minimum and not a fixed width, so the column can grow but never shrinks below the
        // design width.
        l->setMinimumWidth(designWidth);
        return l;
    };
    csLabel_ = label("csLabel", 84);
    czLabel_ = label("czLabel", 83);
    sourceLabel_ = label("sourceLabel", 82);

    const auto box = [this, &dialogs](const char* name) {
        auto* b = new FolderEdit(dialogs, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(kBoxWidth);
        return b;
    };
    csFolderEdit_ = box("csFolderEdit");
    czFolderEdit_ = box("czFolderEdit");
    sourceFolderEdit_ = box("sourceFolderEdit");
    // Needs the labels and boxes built already, since it sets their texts and the dialog titles.
    Retranslate();
    sourceFolderEdit_->setEnabled(false);
    // The Button role gives the disabled box the dialog's background instead of the edit's.
    sourceFolderEdit_->setBackgroundRole(QPalette::Button);
    // The order cs, cz, source is the box index used by BoxIndex, activeBox_ and paths_.boxes.
    boxes_ = {csFolderEdit_, czFolderEdit_, sourceFolderEdit_};
    setTabOrder(csFolderEdit_, czFolderEdit_);
    setTabOrder(czFolderEdit_, sourceFolderEdit_);
    // Matches activeBox_'s starting value of 0.
    csFolderEdit_->setFocus(Qt::OtherFocusReason);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 3, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Same order as boxes_, so each row pairs a label with its own box.
    const std::array<QLabel*, PredefinedPaths::BoxCount> labels{csLabel_, czLabel_, sourceLabel_};
    for (int row = 0; row < PredefinedPaths::BoxCount; ++row) {
        grid->addWidget(labels[static_cast<size_t>(row)], row, 0);
        grid->addWidget(boxes_[static_cast<size_t>(row)], row, 1);
    }
    // The dialog takes the layout's size and cannot be resized, so a wider label column widens the
    // window.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    FitToFont();

    // focusChanged is application-wide; FocusChanged ignores every widget outside this window.
    connect(qApp, &QApplication::focusChanged, this, &PredefinedPathsWindow::FocusChanged);
}

PredefinedPathsWindow::~PredefinedPathsWindow()
{
    // The boxes give up the focus while QWidget's destructor deletes them,
    // when this object is no PredefinedPathsWindow any more.
    disconnect(qApp, &QApplication::focusChanged, this, &PredefinedPathsWindow::FocusChanged);
}

void PredefinedPathsWindow::FitToFont()
{
    for (FolderEdit* b : boxes_)
        b->setFixedHeight(CompactEditHeight(*b, kBoxHeight));
}

void PredefinedPathsWindow::Retranslate()
{
    setWindowTitle(tr(kCaption));
    csLabel_->setText(tr("CS Install Dir       :"));
    czLabel_->setText(tr("CS:CZ Install Dir :"));
    sourceLabel_->setText(tr("CS:S Install Dir   :"));
    csFolderEdit_->SetDialogTitle(tr("select CS install directory :"));
    czFolderEdit_->SetDialogTitle(tr("select CS:CZ install directory :"));
    sourceFolderEdit_->SetDialogTitle(tr("select CS:S install directory :"));
}

void PredefinedPathsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // boxes_[0] stays null until the constructor fills boxes_, so change events that arrive while
    // the widgets are being built are skipped.
    if (event->type() == QEvent::FontChange && boxes_[0])
        FitToFont();
    if (event->type() == QEvent::LanguageChange && boxes_[0]) {
        Retranslate();
        FitToFont();
    }
}

void PredefinedPathsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Coming back from the taskbar is no new showing.
    if (event->spontaneous())
        return;
    LoadPathsIntoBoxes();
    // Centres the whole frame, title bar included, on the screen's free area: for an area of
    // 1920x1040 at the origin, center() is (959, 519), and a 420x110 frame moves to (749, 464).
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

void PredefinedPathsWindow::LoadPathsIntoBoxes()
{
    paths_.ShowInstallDirs(installDirs_);
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i)
        boxes_[static_cast<size_t>(i)]->setText(ToQt(paths_.boxes[static_cast<size_t>(i)]));
    // activeBox_ outlives a hide, so a reopened window puts the focus back on the box that last
    // had it.
    boxes_[static_cast<size_t>(activeBox_)]->setFocus(Qt::OtherFocusReason);
}

void PredefinedPathsWindow::BoxesToPaths()
{
    // Every box is copied, so each check sees all the texts as they are typed.
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i)
        paths_.boxes[static_cast<size_t>(i)] = FromQt(boxes_[static_cast<size_t>(i)]->text());
}

int PredefinedPathsWindow::BoxIndex(const QWidget* widget) const
{
    for (int i = 0; i < PredefinedPaths::BoxCount; ++i) {
        // A null widget never matches, and any widget that is not a box gives -1.
        if (widget && boxes_[static_cast<size_t>(i)] == widget)
            return i;
    }
    return -1;
}

bool PredefinedPathsWindow::LeaveFolderEdit(int box)
{
    // Set before anything else, so that the check's message box and the focus given back never
    // reach FocusChanged as moves.
    checking_ = true;
    BoxesToPaths();
    const bool passed = paths_.LeaveBox(box);
    FolderEdit* edit = boxes_[static_cast<size_t>(box)];
    if (passed)
        edit->setText(ToQt(paths_.boxes[static_cast<size_t>(box)]));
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
    const int from = BoxIndex(old);
    // Leaving cs (0) for cz (1) runs LeaveFolderEdit(0); if it passes, activeBox_ becomes 1; if it
    // is refused, the focus is back on 0 and activeBox_ stays 0.
    if (from >= 0 && old != now && old->window() == this && !LeaveFolderEdit(from))
        return;
    // Focus coming from outside the boxes needs no check and only moves activeBox_.
    if (const int to = BoxIndex(now); to >= 0)
        activeBox_ = to;
}

void PredefinedPathsWindow::closeEvent(QCloseEvent* event)
{
    BoxesToPaths();
    const int active = activeBox_;
    checking_ = true;
    // Only the active box is checked; checking_ hides from FocusChanged any message box that
    // AcceptClose shows.
    const bool passed = paths_.AcceptClose(active, installDirs_);
    checking_ = false;
    if (!passed) {
        boxes_[static_cast<size_t>(active)]->setFocus(Qt::OtherFocusReason);
        // Ignoring the event keeps the window open on the refused box.
        event->ignore();
        return;
    }
    // The accepted box shows the text that AcceptClose left in paths_.
    boxes_[static_cast<size_t>(active)]->setText(ToQt(paths_.boxes[static_cast<size_t>(active)]));
    event->accept();
}

void PredefinedPathsWindow::keyPressEvent(QKeyEvent* event)
{
    // Without OK or Cancel, Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        // Not passing the key on keeps QDialog's reject from hiding the window without the check
        // in closeEvent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quornel::ui
