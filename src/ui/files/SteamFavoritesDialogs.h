#pragma once

#include "favorites/FavoritesCommands.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace quornel::ui {

// Before an export into Steam's favourites file: what will be added and
// renamed, the game's favourites that are not in the list, and how many of
// other games stay untouched; "write, and remove those N", "write, and keep
// them" (just "write" when none is missing) or Cancel.
class ExportPreviewDialog final : public QDialog {
    Q_OBJECT
public:
    ExportPreviewDialog(const ExportIntoResult& planned, const QString& fileName, QWidget* parent);
    ExportChoice Choice() const { return choice_; }

private:
    ExportChoice choice_ = ExportChoice::Cancel;
};

// The kept copies of a favourites file, newest first, with their times in
// the user's locale; OK puts the chosen one back.
class CopyChooserDialog final : public QDialog {
    Q_OBJECT
public:
    CopyChooserDialog(const std::vector<FavoritesCopy>& copies, const QString& fileName, QWidget* parent);
    // 1 for the newest.
    size_t Chosen() const;

private:
    QListWidget* copiesList_ = nullptr;
};

// The core's questions, asked with the dialogs above.
class WindowExportPreview final : public ExportPreview {
public:
    explicit WindowExportPreview(QWidget* parent) : parent_(parent) {}
    ExportChoice Ask(const ExportIntoResult& planned, const std::string& path) override;

private:
    QWidget* parent_;
};

// With no copy kept it says so in a box instead.
class WindowCopyChooser final : public CopyChooser {
public:
    WindowCopyChooser(QWidget* parent, Dialogs& dialogs) : parent_(parent), dialogs_(dialogs) {}
    std::optional<size_t> Choose(const std::vector<FavoritesCopy>& copies, const std::string& path) override;

private:
    QWidget* parent_;
    Dialogs& dialogs_;
};

} // namespace quornel::ui
