#pragma once
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// One message box or question: what the program asks, and how the box behaves.
struct TKZBoxAsk
{
    enum Kind { kMain = 1, kOwnerless = 2, kNotRemind = 3 };
    Kind kind = kOwnerless;
    QString title; // empty: the text of APP_TITLE
    QString text;
    bool onlyOk = false;              // close button only (its caption CAP_OK when okCaption is empty)
    QString okCaption, cancelCaption; // empty: the box's defaults
    int showTime = 24;                // count-down seconds; negative: none
    QString notRemindCaption;         // kNotRemind only
    bool stayOnTop = true;
    // Nobody waits for the answer: the box is shown and the call returns at once, so that the
    // caller's events (the network's, the clocks') go on while it is up. It goes by its button or
    // its count-down and is freed then.
    bool noWait = false;
    // With noWait: the box takes neither the mouse nor the keyboard from the windows behind it (a
    // room whose clock runs), and stands in the middle of this widget when one is given.
    bool modeless = false;
    QWidget *over = nullptr;
    // With noWait and kNotRemind: gets the do-not-remind mark's state when the box goes.
    std::function<void(bool)> notRemindDone;
    // A box of a window of its own (the full-screen contest window), not of the main window: it is
    // shown while the main window is hidden, and the hot key leaves it where it is.
    bool ownWindow = false;
    // The box goes, unanswered (2), when this object goes: a question that lost its cause.
    QPointer<QObject> closer;

    // filled by the box
    bool notRemind = false;
};

// Message boxes and questions. The program's own hub shows the skinned boxes modally; tests put
// a script in its place that records the questions and answers them.
class IDialogHub
{
public:
    virtual ~IDialogHub() = default;
    // The modal result: 1 OK, 2 cancel, close or time-out (0 when nobody waits). The program's hub
    // writes each box's text to the log ("box: ...").
    virtual int ask(TKZBoxAsk &a) = 0;
};

// The object a question stands for, handed from whoever asks it to the box that shows it, through
// hosts that do not know of it: armed before the host is called, it is taken by the next box
// asked (tenro_AskBox), or by a host that asks later from the event loop and arms it again then.
struct TKZBoxCloser
{
    QPointer<QObject> obj;
    bool armed = false;
    // Armed, and its object gone before the box came: nothing is to be asked.
    bool gone() const { return armed && !obj; }
};
void tenro_ArmBoxCloser(const TKZBoxCloser &c);
TKZBoxCloser tenro_TakeBoxCloser();

// A modal dialog run to its answer. Hidden with all the client's windows (the show/hide hot key,
// which marks it with HIDDEN_WITH_ALL) is no answer: it waits hidden, its count-down running, and
// asks again when the windows come back; a lapse or its closer still end it.
inline constexpr char HIDDEN_WITH_ALL[] = "tenroHiddenWithAll";
int tenro_ExecToAnswer(QDialog *dlg);

// Asks through the context's hub, or shows a box when there is none. An armed closer is taken
// (its question already gone: 2, no box).
int tenro_AskBox(TKZBoxAsk &a);
// The main window's self-closing message box (20 seconds) as a notice over a room whose clock may
// run: it stands over `over` and takes no click or key from the room; the call returns at once.
void tenro_ShowNotice(const QString &text, QWidget *over, TKZBoxAsk::Kind kind = TKZBoxAsk::kMain);
// A rule note with its do-not-remind mark the same way (OK only, closing itself after seconds);
// done gets the mark's state when the box goes.
void tenro_ShowNotRemindNotice(const QString &title, const QString &text, const QString &mark, int seconds,
                               QWidget *over, std::function<void(bool)> done);
