#pragma once

#include "common/Dialogs.h"
#include "settings/DirectoryMenu.h"
#include "settings/PredefinedPaths.h"

#include <QDialog>

#include <array>

class QLabel;

namespace quornel::ui {

class FolderEdit;

// "Predefined Paths": the install directories of CS and CS:CZ (the CS:S box is
// shown disabled). No OK or Cancel: closing accepts the boxes, as long as the
// box that has or last had the focus names an existing directory or is empty.
// Created once and hidden between uses, so it remembers that box.
class PredefinedPathsWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("quornel::ui::PredefinedPathsWindow", "Predefined Paths");

    PredefinedPathsWindow(InstallDirList& installDirs, Dialogs& dialogs, QWidget* owner = nullptr);
    ~PredefinedPathsWindow() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadPathsIntoBoxes();
    // The boxes' heights follow the font.
    void FitToFont();
    // The caption, the labels and the folder dialogs' titles in the window's language.
    void Retranslate();
    void FocusChanged(QWidget* old, QWidget* now);
    // Runs the exit check on a box; a refused box takes the focus back.
    bool LeaveFolderEdit(int box);
    int BoxIndex(const QWidget* widget) const;
    void BoxesToPaths();

    QLabel* csLabel_ = nullptr;
    QLabel* czLabel_ = nullptr;
    QLabel* sourceLabel_ = nullptr;
    FolderEdit* csFolderEdit_ = nullptr;
    FolderEdit* czFolderEdit_ = nullptr;
    FolderEdit* sourceFolderEdit_ = nullptr;
    InstallDirList& installDirs_;
    PredefinedPaths paths_;
    std::array<FolderEdit*, PredefinedPaths::BoxCount> boxes_{};
    int activeBox_ = 0; // the box that has the focus or had it last; the close checks it
    bool checking_ = false;
};

} // namespace quornel::ui
