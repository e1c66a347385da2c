/*
 * Places a QToolButton over the right end of the line edit and reserves that room with a right
 * text margin, so typed text never runs under it. Both the button's click and Alt+Down call
 * Browse. Browse opens the folder dialog at InitialFolder, puts the chosen folder in the box
 * without a trailing backslash and returns the focus to the box.
 */
#include "ui/widgets/FolderEdit.h"

#include "settings/PathRules.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QToolButton>

namespace quornel::ui {

namespace {

bool IsDirectory(const QString& path)
{
    // An empty path counts as no folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

FolderEdit::FolderEdit(Dialogs& dialogs, QWidget* parent) : QLineEdit(parent), dialogs_(dialogs)
{
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("FolderButton"));
    button_->setIcon(ButtonPicture(Picture::Folder));
    button_->setIconSize(QSize(14, 14));
    button_->setAutoRaise(true);
    button_->setCursor(Qt::ArrowCursor);
    // Browsing must not move the focus: leaving the box runs its exit check.
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &FolderEdit::Browse);
    setTextMargins(0, 0, kButtonArea, 0);
}

void FolderEdit::Browse()
{
    // A disabled box opens no dialog.
    if (!isEnabled())
        return;
    const std::optional<std::string> chosen = dialogs_.BrowseForFolder(FromQt(dialogTitle_), FromQt(InitialFolder()));
    if (chosen) {
        // Kept as the dialog returned it, so InitialFolder can start from it once the box is
        // cleared.
        lastChosen_ = ToQt(*chosen);
        setText(ToQt(StripTrailingBackslash(*chosen)));
    }
    setFocus(Qt::OtherFocusReason);
}

QString FolderEdit::InitialFolder() const
{
    // Order: the typed folder if it exists; if the box is empty, the last chosen folder if it
    // still exists; otherwise the root of the volume holding the current directory, with native
    // separators.
    if (IsDirectory(text()))
        return text();
    if (text().isEmpty() && IsDirectory(lastChosen_))
        return lastChosen_;
    return QDir::toNativeSeparators(QStorageInfo(QDir::currentPath()).rootPath());
}

void FolderEdit::keyPressEvent(QKeyEvent* event)
{
    // Masking out the keypad flag lets the number pad's Down count too; Alt with any other
    // modifier does not.
    if (event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        event->accept();
        Browse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FolderEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The button is kButtonArea high but never taller than the box, centred, 2 pixels from the
    // right edge. A 21-pixel box gives side 17 at y 2; a 15-pixel box gives side 15 at y 0.
    const int side = qMin(kButtonArea, height());
    button_->setGeometry(width() - side - 2, (height() - side) / 2, kButtonWidth, side);
}

} // namespace quornel::ui
