#pragma once
#include <QApplication>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <utility>

class QLabel;
class QTimer;
class TQXMForm;
class TFrameHall;

// A left click in the middle of w, as the mouse gives it.
void uiscript_Click(QWidget *w);
// Scrolls a paged list to its end as the user drags it there, which asks for the next page.
class TKZPagedListView;
void uiscript_ScrollToEnd(TKZPagedListView *lv);
// A left click at a point of w sent to w's window, as the mouse gives it: it goes to whatever lies
// on top there. Answers the widget hit (null when w has no window).
QWidget *uiscript_WindowClick(QWidget *w, QPoint at);
// "escape" presses Escape on the dialog, "close" closes it as a window manager's close button
// does; false (nothing done) for any other word.
bool uiscript_Shut(QWidget *d, const QString &how);
// A left double click in its middle as the mouse gives it: press, release, double click, release.
void uiscript_DblClick(QWidget *w);
// A text as one word of a one-line state: line breaks become "|", blanks "_".
QString uiscript_Word(QString s);
// The letters of the clocks set running (enabled themselves), in the order given; "-" when none is.
QString uiscript_Lit(std::initializer_list<std::pair<char, const QWidget *>> clocks);
// The letters of the clocks whose figures are painted in the last seconds' dark red; "-" when none.
QString uiscript_Alarm(std::initializer_list<std::pair<char, const QWidget *>> clocks);
// The clocks (by letter) whose figures a picture of them shows in red: "-" for none.
QString uiscript_Red(std::initializer_list<std::pair<char, QWidget *>> clocks);
// What the commands look for: the visible top-level window of type D, and the room frame of type
// R below root (a visible one first, else the last one found).
template <class D> D *uiscript_Shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    return nullptr;
}
template <class R> R *uiscript_Room(const QObject *root)
{
    R *lastone = nullptr;
    for (QFrame *fr : root->findChildren<QFrame *>()) {
        auto *r = dynamic_cast<R *>(fr);
        if (!r)
            continue;
        if (r->isVisible())
            return r;
        lastone = r;
    }
    return lastone;
}

// A test-only command channel, off unless the environment variable TENRO_UI_SCRIPT names a
// file. The end-to-end tests append lines to that file; each line is acted out on the real
// widgets of the hall (typed text with its Enter key, button clicks) and the hall's state is
// printed as "ui: ..." lines on the program's output. Commands:
//   chat <text>     types the text into the hall chat line and presses Enter
//   autoapply       clicks the automatic pairing button
//   ready           clicks the readiness button
//   search <nick>   types the nickname into the hall's user search and clicks its button
//   dump            prints "ui: users=<nicknames in row order>", "ui: rooms=<numbers in row order>",
//                   "ui: scorebtn=<score-contest button's caption> enabled=<0|1>",
//                   "ui: hallstate search=<0|1 the search button takes a click> locked=<0|1 the
//                   hall takes no input> wait=<0|1 the wait box is up>"
//                   and "ui: hallinfo=<last line of the hall pane as plain text>"
//   shot <file>     saves a picture of the main window
//   raise           brings the main window above the others on the screen ("ui: raise")
//   invite <usid>   the hall user menu's game invitation to that user (the main window's
//                   invitation when the user has no row or the item is off)
//   answer <accept|refuse>  clicks the button of the shown invitation dialog
//   answer shown    prints "ui: answer shown=<0|1>": whether an invitation dialog is shown
//   shortmsg <usid> <text>  sends a short message to that user as the short-message dialogs do
//   reply <text>    types the reply into the shown received short message and sends it
//   shotmsg <file>  saves a picture of the shown received short message
//   friend <usid>   adds the user as a friend through the hall user menu
//   boxes <yes|no>  from now on message boxes are answered so, each printed as "ui: box <text>"
//   boxes real      from now on message boxes are shown again and wait for the user
//   notices         prints "ui: notices n=<count> texts=<texts, " | " between>" for the message
//                   boxes up on the screen
//   close           closes the main window as the user would, answering its questions yes
//   dump            also prints "ui: hallprev=<the line before the hall pane's last>",
//                   "ui: shortmsg from=<id> text=<text>" for each shown short
//                   message, "ui: invitation from=<id>" and
//                   "ui: invitation text=<its question>" for a shown invitation and
//                   "ui: friends=<user ids in row order>"
//   club            prints "ui: club id=<id> name=<name> fund=<fund> members=<ids in order>
//                   apps=<pending applications> page=<1 when the hall's club page shows>"
//   clubbtn         clicks the tool bar's club button
//   clubdlg         prints "ui: clubdlg list=<0|1> apps=<keys of its applications list>" of the
//                   club list dialog
//   zone            prints "ui: zone page=<page> games=<rows> clubs=<rows> enabled=<0|1 hall score
//                   button> state=<own score-contest state of the client's kind> gold=<gold>
//                   silver=<silver> scrbtn=<hall score button caption>"; zonetab shows the zone's tab; scrbtn clicks the
//                   hall's score-contest button
// Commands other than boxes, failbox, close and shot wait until the client's loading has ended;
// "ui: loading" is printed when the channel opens and "ui: loaded" when the loading has ended.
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
    // True while the board that a click command of the chess or draughts rooms aims at still shows
    // the last move sliding across it.
    bool board_Moving(const QString &cmd) const;
    bool board_MovingIChs(const QString &cmd) const;
    bool board_MovingPD(const QString &cmd) const;
    void run(const QString &line);
    void hook(TFrameHall *fh);
    bool run_Rooms(const QString &cmd, const QString &arg);
    bool run_Game(const QString &cmd, const QString &arg);
    bool run_Chat(const QString &cmd, const QString &arg);
    bool run_Users(const QString &cmd, const QString &arg);
    bool run_Lists(const QString &cmd, const QString &arg);
    bool run_Play(const QString &cmd, const QString &arg);
    bool run_VRGm(const QString &cmd, const QString &arg);
    bool run_CChs(const QString &cmd, const QString &arg);
    bool run_CChsScl(const QString &cmd, const QString &arg);
    bool run_CCCntGm(const QString &cmd, const QString &arg);
    bool run_CChsBoc(const QString &cmd, const QString &arg);
    bool run_CntConsole(const QString &cmd, const QString &arg);
    bool run_CsmCntDlgs(const QString &cmd, const QString &arg);
    bool run_Boc(const QString &cmd, const QString &arg);
    bool run_Login(const QString &cmd, const QString &arg);
    bool run_IChs(const QString &cmd, const QString &arg);
    bool run_IChsCnt(const QString &cmd, const QString &arg);
    bool run_PD(const QString &cmd, const QString &arg);
    bool run_Fit(const QString &cmd, const QString &arg);
    bool run_PDCnt(const QString &cmd, const QString &arg);
    bool run_IChsRecd(const QString &cmd, const QString &arg);
    bool run_IChsBoc(const QString &cmd, const QString &arg);
    bool run_IChsScl(const QString &cmd, const QString &arg);
    bool run_QPLists(const QString &cmd, const QString &arg);
    bool run_GoLists(const QString &cmd, const QString &arg);
    bool run_Tools(const QString &cmd, const QString &arg);
    bool run_Clubs(const QString &cmd, const QString &arg);
    bool run_Mail(const QString &cmd, const QString &arg);
    bool run_Zone(const QString &cmd, const QString &arg);
    bool run_Lessons(const QString &cmd, const QString &arg);
    bool run_Lecture(const QString &cmd, const QString &arg);
    bool run_GoCnt(const QString &cmd, const QString &arg);
    // The club contest information views (CKZUiScript_CsmViews.cpp).
    bool run_CsmViews(const QString &cmd, const QString &arg);
    bool run_CsmSubDlgs(const QString &cmd, const QString &arg);
    bool run_Wallet(const QString &cmd, const QString &arg);
    // The server-change popup, the hall's contest games, the start reminder, the boss-key editor
    // (CKZUiScript_States.cpp).
    bool run_States(const QString &cmd, const QString &arg);
    // The hall's room creation dialog (CKZUiScript_Hall.cpp).
    bool run_Hall(const QString &cmd, const QString &arg);
    bool run_Pics(const QString &cmd, const QString &arg);
    bool run_UserLists(const QString &cmd, const QString &arg);
    void run_HallMenu(TFrameHall *hall, const QString &sub, const QString &rest);
    // Windows and panes as a whole: titles, the room password prompt, repeated lines
    // (CKZUiScript_Looks.cpp).
    bool run_Looks(const QString &cmd, const QString &arg);
    bool run_WalletBox(const QString &step, const QString &arg);
    // The hall user menu opened on the user's row of the all-users list and one of its items
    // chosen; false when the user has no row or the item is off.
    bool user_Menu(const QString &usid, int item);
    // Answers every later message box with the result (1 yes, 2 no) and prints it; after holdMs,
    // or, when it is below 0, once m_BoxRelease is set.
    void answer_Boxes(int result, int holdMs = 0);

    TQXMForm *m_Form;
    QPointer<TFrameHall> m_Hall;
    std::shared_ptr<bool> m_BoxRelease;
    QString m_Path;
    qint64 m_Pos = 0;
    bool m_LoadEnded = false;
    QTimer *m_Timer;
};
