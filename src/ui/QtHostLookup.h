#pragma once

#include "address/HostLookup.h"

#include <QObject>
#include <QTimer>

namespace quornel::ui {

// Host lookups through QHostInfo. The wait handles the window's events, so
// the window stays live while a lookup is under way.
class QtHostLookup final : public HostLookup {
public:
    static constexpr int kWaitSlice = 50; // ms

    QtHostLookup();

    void StartLookup(const std::string& host, Completion done) override;
    void ProcessEvents() override;

private:
    QObject context_; // drops answers that arrive after this object is gone
    QTimer wake_;
};

} // namespace quornel::ui
