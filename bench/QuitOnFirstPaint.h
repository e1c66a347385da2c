#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

// Ends the event loop once the watched window has painted for the first
// time, so that timing the process measures start-up to the first picture.
class QuitOnFirstPaint final : public QObject {
public:
    explicit QuitOnFirstPaint(QObject* watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};
