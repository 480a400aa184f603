#pragma once
#include <QObject>

// The desktop session asks a program to end: on Linux that is SIGTERM (log-out, shutdown,
// `kill`) or SIGHUP (the terminal went away), where Windows sends WM_ENDSESSION; SIGINT (Ctrl+C
// in a terminal) is taken the same way. The signal is
// turned into sig_EndSession on the main thread, so that the program can take its own way out
// (log out from the server, close its windows) without asking questions.
class TTenroEndSignal : public QObject
{
    Q_OBJECT
public:
    // The one instance; the first call installs the handlers (main thread, after the application
    // object exists).
    static TTenroEndSignal *instance();

Q_SIGNALS:
    void sig_EndSession();

private:
    explicit TTenroEndSignal(QObject *parent);
};
