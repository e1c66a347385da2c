#pragma once

#include "common/Dialogs.h"

#include <QLineEdit>
#include <QString>

class QToolButton;

namespace quornel::ui {

// A one-line box for a folder with a small folder button inside its right
// end. The button, or Alt+Down in the box, opens the folder browser; a
// confirmed folder replaces the whole text.
class FolderEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 16;
    static constexpr int kButtonArea = 17;

    FolderEdit(Dialogs& dialogs, QWidget* parent = nullptr);

    // The browser's prompt.
    QString DialogTitle;

    void Browse();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString InitialFolder() const;

    Dialogs& dialogs_;
    QToolButton* button_ = nullptr;
    QString lastChosen_;
};

} // namespace quornel::ui
