#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace quornel::ui {

// The application's hint: the long part of the hint of the control under the
// pointer, or of the highlighted menu item. Reports each change once. Also
// shows tooltips for their full time.
class HintFilter final : public QObject {
    Q_OBJECT
public:
    static constexpr int kHintHidePause = 10000;

    explicit HintFilter(std::function<void(const QString&)> hintChanged, QObject* parent = nullptr);
    ~HintFilter() override;

    // Menus report their highlighted item instead of the widget under the pointer.
    void WatchMenu(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHint(const QString& hint);
    void FollowWidget(const QWidget* widget);

    std::function<void(const QString&)> hintChanged_;
    QString hint_;
};

} // namespace quornel::ui
