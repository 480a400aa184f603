#pragma once

#include <QLoggingCategory>

#include <exception>

// Log category of the game client's main window and start-up ("tenro.shell").
// Warnings show by default; QT_LOGGING_RULES="tenro.shell.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcShell)

// Runs one step of a relay: a room frame's own fault is logged and must not end the relay that
// called it.
template <class F> void shell_Guarded(const char *what, F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        qCWarning(lcShell) << what << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcShell) << what << "failed";
    }
}
