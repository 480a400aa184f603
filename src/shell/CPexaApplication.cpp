/*
 * Wraps each delivery made through notify in a guard that catches whatever is thrown, logs it and
 * passes it to an optional handler, so the event loop carries on with the next event.
 */
#include "CPexaApplication.h"
#include "CShellLog.h"

#include "CSharedLog.h"

bool tenro_GuardedCall(const std::function<void()> &deliver, const std::function<void(std::exception_ptr)> &handler)
{
    try {
        deliver();
        return true;
    } catch (...) {
        qCWarning(lcShell) << "an event handler failed:" << tenro_ErrWhat();
        // Taken inside the catch block, where the exception is still current; the pointer keeps it
        // alive for the handler.
        const std::exception_ptr err = std::current_exception();
        if (handler) {
            try {
                handler(err);
            } catch (...) {
                // The handler itself failed: nothing sensible is left to do with it.
                qCWarning(lcShell) << "the exception handler failed:" << tenro_ErrWhat();
            }
        }
        return false;
    }
}

TPexaApplication::TPexaApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TPexaApplication::notify(QObject *receiver, QEvent *event)
{
    // Stays false when the delivery throws, because the assignment in the lambda is then never
    // reached.
    bool handled = false;
    tenro_GuardedCall([&] { handled = QApplication::notify(receiver, event); }, KZGlobExceptionHandler);
    return handled;
}
