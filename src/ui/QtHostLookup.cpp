/*
 * Resolves a host name with QHostInfo and hands the first IPv4 address, or an error code, to the
 * completion; ProcessEvents is the caller's wait step, handling events until one arrives or the
 * kWaitSlice timer fires.
 */
#include "ui/QtHostLookup.h"

#include "ui/QtText.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>

namespace quornel::ui {

QtHostLookup::QtHostLookup()
{
    wake_.setSingleShot(true);
    wake_.setInterval(kWaitSlice);
}

void QtHostLookup::StartLookup(const std::string& host, Completion done)
{
    // An empty name fails at once without starting a lookup.
    if (host.empty())
        ThrowInvalidHostName();
    // Qt's error value becomes the code; an answer with only non-IPv4 addresses reports
    // HostNotFound.
    QHostInfo::lookupHost(ToQt(host), &context_, [done = std::move(done)](const QHostInfo& info) {
        if (info.error() != QHostInfo::NoError) {
            done(static_cast<int>(info.error()), std::string());
            return;
        }
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                done(0, FromQt(address.toString()));
                return;
            }
        }
        done(QHostInfo::HostNotFound, std::string());
    });
}

void QtHostLookup::ProcessEvents()
{
    // The timer bounds the wait when no event arrives.
    wake_.start();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace quornel::ui
