#pragma once

#include <QTimer>
#include <QToolButton>

namespace quornel::ui {

// A flat picture button that never takes the focus. Three kinds:
// - Plain: clicks when the left button is released over it.
// - Repeat: as Plain, and while held, repeats after 500 ms and then every
//   100 ms as long as the pointer is over it.
// - DropDown: a press reports dropDownPressed and never clicks.
class SpeedButton final : public QToolButton {
    Q_OBJECT
public:
    enum class Kind { Plain, Repeat, DropDown };

    static constexpr int kRepeatDelay = 500;
    static constexpr int kRepeatInterval = 100;

    explicit SpeedButton(Kind kind, QWidget* parent = nullptr);

signals:
    void repeated();
    // Any mouse button; left tells whether the drop-down menu is to open.
    void dropDownPressed(bool left);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Tick();

    Kind kind_;
    QTimer repeatTimer_;
};

} // namespace quornel::ui
