#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class TQXMForm;
class TFrameHall;

// A test-only command channel, off unless the environment variable TENRO_UI_SCRIPT names a
// file. The end-to-end tests append lines to that file; each line is acted out on the real
// widgets of the hall (typed text with its Enter key, button clicks) and the hall's state is
// printed as "ui: ..." lines on the program's output. Commands:
//   chat <text>     types the text into the hall chat line and presses Enter
//   autoapply       clicks the automatic pairing button
//   ready           clicks the readiness button
//   dump            prints "ui: users=<nicknames in row order>", "ui: rooms=<numbers in row order>"
//                   and "ui: hallinfo=<last line of the hall pane as plain text>"
//   shot <file>     saves a picture of the main window
// The hall's own notes (users and rooms in and out, pairing steps) are printed as "ui: note ...".
// Commands of the room tabs, games, rooms, chat, users and lists live in CKZUiScript_<topic>.cpp;
// each run_<topic> answers true when it knew the command.
class TKZUiScript : public QObject
{
    Q_OBJECT
public:
    TKZUiScript(TQXMForm *form, const QString &path);

    static constexpr const char *ENV_NAME = "TENRO_UI_SCRIPT";

private:
    void poll();
    void run(const QString &line);
    void hook(TFrameHall *fh);
    bool run_Rooms(const QString &cmd, const QString &arg);
    bool run_Game(const QString &cmd, const QString &arg);
    bool run_Watch(const QString &cmd, const QString &arg);
    bool run_Chat(const QString &cmd, const QString &arg);
    bool run_Users(const QString &cmd, const QString &arg);
    bool run_Lists(const QString &cmd, const QString &arg);

    TQXMForm *m_Form;
    QPointer<TFrameHall> m_Hall;
    QString m_Path;
    qint64 m_Pos = 0;
    QTimer *m_Timer;
};
