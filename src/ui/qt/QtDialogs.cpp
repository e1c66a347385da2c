/*
 * Qt versions of the program's dialogs. A message box takes a flag word that the mb helpers split
 * into icon, buttons and default button, and its clicked button comes back as a DialogAnswer.
 * File, folder and text dialogs run modally and return a string, or nullopt on cancel, with paths
 * in the platform's separators. File dialogs take their filters from the translated kFileFilter,
 * split at ";;" and picked by a 1-based index.
 */
#include "ui/qt/QtDialogs.h"

#include "ui/qt/Platform.h"
#include "ui/qt/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace quornel::ui {

namespace {

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (mb::IconOf(flags)) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        // Flags with no known icon give a box without one.
        return QMessageBox::NoIcon;
    }
}

// The buttons of the system's message box types, in their order.
QList<QMessageBox::StandardButton> ButtonsOf(unsigned flags)
{
    switch (mb::ButtonsOf(flags)) {
    case mb::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case mb::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case mb::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    default:
        // Any other button set falls back to Ok alone.
        return {QMessageBox::Ok};
    }
}

DialogAnswer AnswerOf(QAbstractButton* clicked, QMessageBox& box, bool hasCancel)
{
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok:
        return DialogAnswer::Ok;
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    default:
        // Any other button, or none, is Cancel when the box has one and No otherwise; Escape
        // clicks the escape button chosen in ShowMessageBox, so in a YesNo box it answers No.
        return hasCancel ? DialogAnswer::Cancel : DialogAnswer::No;
    }
}

QString FileFilter()
{
    // Translated at each call, so the filters follow the current language.
    return QCoreApplication::translate("QtDialogs", QtDialogs::kFileFilter);
}

QString FilterAt(int index)
{
    const QStringList filters = FileFilter().split(QStringLiteral(";;"));
    // The index counts from 1: with two filters, 2 picks the second, while 0 or 3 fall outside and
    // give the first.
    return filters.value(index - 1, filters.first());
}

// Qt's own save dialog accepts a path into a folder that does not exist;
// the user stays in the dialog instead, as with the system's dialogs.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty()) {
            const QFileInfo info(files.first());
            // A selected folder passes on; a file in a folder that does not exist brings a
            // warning, and returning here keeps the dialog open.
            if (!info.isDir() && !info.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QCoreApplication::translate("QtDialogs", "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                                         .arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& request, bool save, bool native)
{
    FileDialog dialog(parent, ToQt(request.title), ToQt(request.initialDir), FileFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog, !native);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Open dialogs also list hidden files.
    if (!save)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    // ReadOnly off lets the dialog change the file system, for example by making a new folder.
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    dialog.selectNameFilter(FilterAt(request.filterIndex));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    if (!request.fileName.empty())
        dialog.selectFile(ToQt(request.fileName));
    // A cancelled dialog, or one accepted with nothing selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first file counts, as neither file mode allows several.
    return FromQt(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

} // namespace

DialogAnswer QtDialogs::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    QMessageBox box(IconOf(flags), ToQt(caption), ToQt(text), QMessageBox::NoButton, parent_);
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(flags);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    const int defaultIndex = mb::DefaultButtonIndex(flags);
    // An index outside the buttons selects the first: a YesNo box given index 2 defaults to Yes.
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()));
    const bool hasCancel = buttons.contains(QMessageBox::Cancel);
    // Escape gives Cancel where there is one, else No, else the only button, Ok.
    if (hasCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.contains(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    else
        box.setEscapeButton(buttons.first());
    box.exec();
    return AnswerOf(box.clickedButton(), box, hasCancel);
}

void QtDialogs::Beep(unsigned type)
{
    MessageBeep(type);
}

std::optional<std::string> QtDialogs::InputText(const std::string& caption, const std::string& prompt, const std::string& initial,
                                                int maxLength)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(ToQt(caption));
    dialog.setLabelText(ToQt(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    QString preset = ToQt(initial);
    // A positive maxLength limits the preset text as well as the typing; zero or less sets no
    // limit.
    if (maxLength > 0)
        preset.truncate(maxLength);
    dialog.setTextValue(preset);
    if (QLineEdit* edit = dialog.findChild<QLineEdit*>()) {
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        // Selecting all is posted until exec's event loop runs, so it applies to the text once the
        // dialog is up.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    // Cancel gives nullopt; an accepted empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQt(dialog.textValue());
}

std::optional<std::string> QtDialogs::OpenFileName(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, false, nativeFileDialogs_);
}

std::optional<std::string> QtDialogs::SaveFileName(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, true, nativeFileDialogs_);
}

std::optional<std::string> QtDialogs::BrowseForFolder(const std::string& prompt, const std::string& initial)
{
    const QString folder = QFileDialog::getExistingDirectory(parent_, ToQt(prompt), ToQt(initial));
    // An empty result is how Qt's folder dialog reports a cancel.
    if (folder.isEmpty())
        return std::nullopt;
    return FromQt(QDir::toNativeSeparators(folder));
}

} // namespace quornel::ui
