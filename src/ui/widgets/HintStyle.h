#pragma once

#include <QProxyStyle>

namespace quornel::ui {

// The application's hint pause: a tooltip shows after the pointer rests 1 s.
class HintStyle final : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kHintPause = 1000;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Puts the hint timing into the application's style (once).
    static void Install();
};

} // namespace quornel::ui
