#pragma once

#include "common/Dialogs.h"

#include <QLineEdit>
#include <QString>

class QToolButton;

namespace quornel::ui {

// A one-line box for a folder with a small folder button inside its right
// end. The button, or Alt+Down in the box, opens the folder browser; a
// confirmed folder replaces the whole text. Kept as a button of its own, as
// QLineEdit's trailing action draws a 16-pixel icon with wider margins where
// the design has a 14-pixel picture close to the box's edge.
class FolderEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 16;
    static constexpr int kButtonArea = 17;

    FolderEdit(Dialogs& dialogs, QWidget* parent = nullptr);

    // The browser's prompt.
    void SetDialogTitle(const QString& title) { dialogTitle_ = title; }

    void Browse();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString InitialFolder() const;

    Dialogs& dialogs_;
    QString dialogTitle_;
    QToolButton* button_ = nullptr;
    QString lastChosen_;
};

} // namespace quornel::ui
