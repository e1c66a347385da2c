#pragma once

#include <QWidget>

namespace quornel::ui {

// A separator: a sunken vertical line along the left edge. Kept, as a
// QFrame's sunken line caps its ends (a dark top corner, a light bottom one)
// where the design has two straight lines.
class Bevel final : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quornel::ui
