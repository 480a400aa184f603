#pragma once
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop until pred holds or ms pass; true when it holds.
inline bool tenro_WaitUntil(const std::function<bool()> &pred, int ms = 5000)
{
    if (pred())
        return true;
    // The deadline timer wakes the loop even when nothing else happens.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(ms);
    while (!pred()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
