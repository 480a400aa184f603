#pragma once
#include <QObject>

class QTimer;
class TQPHall;

// A test-only command channel of the launcher, off unless the environment variable
// TENRO_QP_SCRIPT names a file (the game client's channel has a name of its own, so a client that
// the launcher starts does not read these lines). The end-to-end tests append lines; each is
// acted out on the real widgets and reported as "ui: ..." lines on the program's output:
//   register <e-mail> <nickname> <password>  opens the registration page and fills it in
//   regok                 presses the registration page's OK
//   profile <sex 0|1> <area> <go> <cc> <ic> <pd> <wzq>  chooses in the profile dialog, presses OK
//   game <index>          presses a game button of the hall
//   dump                  prints "ui: state=<login|profile|hall>", "ui: nick=", "ui: nickcut=<- when
//                         the nickname is seen whole, else name:need/have>", "ui: face="
//                         and "ui: note=" (the registration page's or profile dialog's note)
//   close                 closes the hall window as its close button does
//   boxok                 presses OK on the launcher's shown message box ("ui: boxok pressed|none")
//   login                 prints "ui: login shown=<0|1> enabled=<0|1>" of the login dialog
//   shot <window> <file>  saves a picture of the login dialog, profile dialog or hall; prints
//                         "ui: shot <file> at=<x>,<y>" with the window's place on the screen
class TQPUiScript : public QObject
{
    Q_OBJECT
public:
    TQPUiScript(TQPHall *hall, const QString &path);
    static constexpr const char *ENV_NAME = "TENRO_QP_SCRIPT";

private:
    void poll();
    void run(const QString &line);
    TQPHall *m_hall;
    QString m_path;
    qint64 m_pos = 0;
    QTimer *m_timer;
};
