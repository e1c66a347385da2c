#pragma once

#include <QWidget>

namespace quornel::ui {

// A separator: a sunken vertical line along the left edge.
class Bevel final : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quornel::ui
