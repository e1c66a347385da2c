/*
 * Provides the questions that the favourites commands ask about Steam's favourites file.
 * WindowExportPreview shows ExportPreviewDialog modally, builds it from the planned changes and
 * returns the ExportChoice of the button that was pressed, or Cancel on a reject.
 * WindowCopyChooser shows a message box when no copy is kept; otherwise it lists the copies in
 * CopyChooserDialog and returns the 1-based position of the chosen one. WhenOf formats each copy's
 * time.
 */
#include "ui/files/SteamFavoritesDialogs.h"

#include "platform/Paths.h"
#include "ui/qt/QtText.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

namespace quornel::ui {

namespace {

// Cut to whole seconds, then shown in local time in the locale's long format.
QString WhenOf(SystemTime time)
{
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(secs).toLocalTime(), QLocale::LongFormat);
}

} // namespace

ExportPreviewDialog::ExportPreviewDialog(const ExportIntoResult& planned, const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportPreviewDialog"));
    setWindowTitle(tr("Write into %1").arg(fileName));
    const FavoritesChanges& changes = planned.changes;
    auto* layout = new QVBoxLayout(this);
    auto* lines = new QListWidget(this);
    lines->setObjectName(QStringLiteral("changesList"));
    for (const FavoriteChange& change : changes.added)
        lines->addItem(tr("added: %1 %2").arg(ToQt(change.address), ToQt(change.name)).trimmed());
    for (const FavoriteChange& change : changes.renamed)
        lines->addItem(tr("renamed: %1 %2 \u2192 %3").arg(ToQt(change.address), ToQt(change.oldName), ToQt(change.name)));
    for (const FavoriteChange& change : changes.missing)
        lines->addItem(tr("not in the list: %1 %2").arg(ToQt(change.address), ToQt(change.name)).trimmed());
    const int missing = static_cast<int>(changes.missing.size());
    // A new file gets a single count; an existing one gets both counts, e.g. 3 added, 1 renamed
    // and 2 missing read "Added: 3. Renamed: 1." followed by the missing sentence.
    QString summary = planned.created ? tr("%1 will be created with %n server(s).", nullptr, static_cast<int>(changes.added.size())).arg(fileName)
                                      : tr("Added: %1. Renamed: %2.").arg(changes.added.size()).arg(changes.renamed.size());
    if (missing > 0)
        summary += QLatin1Char(' ') + tr("%n favourite(s) of this game are not in the list.", nullptr, missing);
    // Appended only when at least one favourite of another game exists.
    if (const size_t others = changes.OtherGamesCount())
        summary += QLatin1Char(' ') + tr("%n favourite(s) of other games stay untouched.", nullptr, static_cast<int>(others));
    auto* label = new QLabel(summary, this);
    label->setObjectName(QStringLiteral("summaryLabel"));
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(lines);

    auto* buttons = new QDialogButtonBox(this);
    // Each choice button records its ExportChoice before accepting; without a click choice_ stays
    // Cancel.
    const auto add = [&](const QString& text, const char* name, ExportChoice choice) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::AcceptRole);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, choice] {
            choice_ = choice;
            accept();
        });
        return button;
    };
    if (missing > 0) {
        add(tr("write, and remove those %n", nullptr, missing), "removeButton", ExportChoice::WriteRemovingMissing);
        // Keeping is the default, so Enter never removes favourites.
        add(tr("write, and keep them"), "keepButton", ExportChoice::WriteKeepingMissing)->setDefault(true);
    } else {
        add(tr("write"), "keepButton", ExportChoice::WriteKeepingMissing)->setDefault(true);
    }
    // A reject makes Ask return Cancel whatever choice_ holds.
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CopyChooserDialog::CopyChooserDialog(const std::vector<FavoritesCopy>& copies, const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopyChooserDialog"));
    setWindowTitle(tr("Restore %1").arg(fileName));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Put %1 back as it was before the write of:").arg(fileName), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    copiesList_ = new QListWidget(this);
    copiesList_->setObjectName(QStringLiteral("copiesList"));
    // Rows follow the order of copies, which Chosen relies on.
    for (const FavoritesCopy& copy : copies)
        copiesList_->addItem(WhenOf(copy.made));
    // OK without a click picks row 0, the newest; on an empty list no row becomes current.
    copiesList_->setCurrentRow(0);
    layout->addWidget(copiesList_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("restore"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts with the clicked row as the current one.
    connect(copiesList_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

size_t CopyChooserDialog::Chosen() const
{
    // Row 0 gives 1; with no current row, -1 gives 0.
    return static_cast<size_t>(copiesList_->currentRow() + 1);
}

ExportChoice WindowExportPreview::Ask(const ExportIntoResult& planned, const std::string& path)
{
    ExportPreviewDialog dialog(planned, ToQt(FileNameOf(path)), parent_);
    return dialog.exec() == QDialog::Accepted ? dialog.Choice() : ExportChoice::Cancel;
}

std::optional<size_t> WindowCopyChooser::Choose(const std::vector<FavoritesCopy>& copies, const std::string& path)
{
    // With no copy, a message box replaces the dialog and nothing is chosen.
    if (copies.empty()) {
        const QString text = CopyChooserDialog::tr("No copy of %1 is kept yet: one is made before each write into it.").arg(ToQt(path));
        dialogs_.ShowMessageBox(FromQt(text), FromQt(CopyChooserDialog::tr("Restore")), mb::Ok | mb::IconInformation);
        return std::nullopt;
    }
    CopyChooserDialog dialog(copies, ToQt(FileNameOf(path)), parent_);
    // A Chosen of 0 means no row was current, which counts as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() == 0)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace quornel::ui
