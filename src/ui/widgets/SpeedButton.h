#pragma once

#include <QToolButton>

namespace quornel::ui {

// A flat picture button that never takes the focus. Three kinds:
// - Plain: clicks when the left button is released over it.
// - Repeat: as Plain, and while held, clicks again after 500 ms and then
//   every 100 ms as long as the pointer is over it (Qt's auto-repeat).
// - DropDown: a press reports dropDownPressed and never clicks. Kept, as
//   QToolButton's own menu button draws a menu arrow that the design lacks
//   and opens only on the left button, while any press here sets the source
//   of the menu's commands.
class SpeedButton final : public QToolButton {
    Q_OBJECT
public:
    enum class Kind { Plain, Repeat, DropDown };

    static constexpr int kRepeatDelay = 500;
    static constexpr int kRepeatInterval = 100;

    explicit SpeedButton(Kind kind, QWidget* parent = nullptr);

signals:
    // Any mouse button; left tells whether the drop-down menu is to open.
    void dropDownPressed(bool left);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind kind_;
};

} // namespace quornel::ui
