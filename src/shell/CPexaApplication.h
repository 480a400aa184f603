#pragma once
#include <QApplication>
#include <exception>
#include <functional>

// Runs one event delivery and turns an exception out of it into a call of the handler, so
// that no exception crosses the event loop. False when an exception was caught.
bool tenro_GuardedCall(const std::function<void()> &deliver, const std::function<void(std::exception_ptr)> &handler);

// The game client's application object: its notify is the handler of every exception that
// reaches the message loop.
class TPexaApplication : public QApplication
{
    Q_OBJECT
public:
    TPexaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The handler; none installed: the exception is dropped.
    std::function<void(std::exception_ptr)> KZGlobExceptionHandler;
};
