#pragma once

#include "address/HostLookup.h"
#include "address/ThreadedHostLookup.h"

#include <QTimer>

namespace quornel::ui {

// Host lookups for the window: the system resolver on the process's lookup threads, with a wait
// that handles the window's events, so the window stays live meanwhile.
class QtHostLookup final : public HostLookup {
public:
    static constexpr int kWaitSlice = 10; // ms between two looks at the resolver

    QtHostLookup();

    void StartLookup(const std::string& host, Completion done) override;
    void QueueLookup(const std::string& host, Started started, Completion done) override;
    void ProcessEvents() override;

private:
    ThreadedHostLookup resolver_;
    QTimer wake_;
};

} // namespace quornel::ui
