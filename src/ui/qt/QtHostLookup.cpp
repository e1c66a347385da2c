/*
 * Hands lookups to a ThreadedHostLookup and, in ProcessEvents, lets the window handle its events
 * before each poll of the resolver.
 */
#include "ui/qt/QtHostLookup.h"

#include <QCoreApplication>

namespace quornel::ui {

QtHostLookup::QtHostLookup()
{
    wake_.setSingleShot(true);
    wake_.setInterval(kWaitSlice);
}

void QtHostLookup::StartLookup(const std::string& host, Completion done)
{
    resolver_.StartLookup(host, std::move(done));
}

void QtHostLookup::QueueLookup(const std::string& host, Started started, Completion done)
{
    resolver_.QueueLookup(host, std::move(started), std::move(done));
}

void QtHostLookup::ProcessEvents()
{
    // The timer bounds the wait when no window event arrives.
    wake_.start();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The resolver is polled after every wait, whether a window event or the timer's timeout ended
    // it.
    resolver_.Poll();
}

} // namespace quornel::ui
