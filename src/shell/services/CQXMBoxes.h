#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IDialogHub;
class IDlgMainWnd;
class IGoSvSgfDlg;
class QDialog;
class QObject;
class QTimer;
class QWidget;
class TKZDlgListMng;
class TQXMDlgMnger;
class TACMWaveOut;
class TDialogFlashCtrl;
class TQXMForm;
struct TKZBoxAsk;

// Boxes and dialogs over the main window: questions and messages, dialogs run modally or placed in
// the middle, the wait box, animations, the dialog registers and the texts of result codes.
class TQXMBoxes
{
public:
    explicit TQXMBoxes(TQXMForm &form) : m_F(form) { }

    // The window dialogs belong to, and whether it is shown to the user (a hidden one asks nothing).
    QWidget *window();
    bool is_Shown() const;
    // A question or message box (1 OK).
    int ask(TKZBoxAsk &a);
    // The link is lost: every question open goes unanswered (2), nothing sent.
    void close_Questions();
    void show_Msg(const QString &text);
    // A box that closes itself after the seconds given.
    void show_Msg(const QString &text, int seconds);
    // The same box as a notice that holds nothing and takes no click or key from the windows behind
    // it: the call returns at once.
    void show_Notice(const QString &text, int seconds);
    // Yes/no boxes that answer no by themselves after that many seconds; 1 for yes.
    int ask_Sure(const QString &text, int seconds);
    int ask_Sure(const QString &text, const QString &okcap, const QString &clscap, int seconds);
    int ask_Sure(const QString &text, const QString &okcap, int seconds);
    // A yes/no box from the event loop; true for yes (no when the window is hidden).
    void ask_Query(const QString &title, const QString &text, std::function<void(bool)> done);
    // The invitation, game-type and rules dialogs, run modally (tests answer them); the result.
    int run_GmDlg(QDialog *dlg);
    int run_GmDlg(QDialog *dlg, bool tosetdgs);
    int run_Modal(QDialog *dlg);
    int run_Centered(QDialog *dlg, bool tosetdgs = true);
    void show_Centered(QWidget *dlg);
    void show_Centered(IGoSvSgfDlg *dlg);
    bool show_Restored(QWidget *dlg);
    // An open dialog brought to the front, in the middle of the screen.
    void to_Front(QWidget *dlg);
    // A dialog placed in the middle of the window.
    void place_Centered(QWidget *dlg);
    // The save dialog: the chosen file, or an empty text when the user cancelled.
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed);
    void show_Flash(int32_t flashid);
    // The volume pop-up under a button: the microphone's or the voice's, or that of a room's own
    // player (a replay room's).
    void show_Volume(QWidget *btn, bool ismic);
    void show_Volume(QWidget *btn, TACMWaveOut *out);
    // The wait box, locking the window when asked (without a text: "data updating"), and its end.
    void show_Wait(const QString &text, bool lock);
    void show_Wait(bool lock);
    void close_Wait(bool unlock = true);
    // A reply awaited behind the wait box, one at a time: unless its owner stops the guard first,
    // lost runs after ms (a newer guard takes the place of an older one).
    void guard_Wait(const void *owner, int ms, std::function<void()> lost);
    void stop_WaitGuard(const void *owner);
    // Runs after the message at hand, while the window lives; a window message likewise.
    void later(std::function<void()> fn);
    void post_Message(int32_t msg, int32_t wparam, int32_t lparam);
    // The single-instance dialog register: a dialog by type (made by maker when missing), and
    // the drop a closing dialog asks for (posted); the short-message dialogs likewise.
    TQXMDlgMnger *dlg_Register();
    QWidget *reg_Dlg(int dgtp) const;
    // Open-or-front of a registered dialog type; maker creates it when none is registered, fill
    // (when given) fills it before it shows, for a dialog whose showing reads what it holds.
    QWidget *open_RegDlg(int dgtp, const std::function<QWidget *()> &maker,
                         const std::function<void(QWidget *)> &fill = {});
    void drop_RegDlg(int dgtp);
    void drop_MsgDlg(int32_t dlgid);
    TKZDlgListMng *msg_Dlgs();
    // The dialogs the window holds in its fields (own money box, transfer, study, user records).
    QList<QWidget *> field_Dlgs() const;
    // Those and the other dialogs the window keeps beside the register: the record and recording
    // lists, the global bet dialog and the organiser console. A new skin and the stay-on-top
    // after a question reach them all.
    QList<QWidget *> held_Dlgs() const;
    IDialogHub &hub();
    IDlgMainWnd &dlg_MainWnd();
    // The text of a result code, of a lottery's.
    QString error_Text(int32_t code) const;
    QString lottery_Text(int32_t code) const;
    // Around a question: the register's and the held dialogs leave the stay-on-top layer (false)
    // and come back to it (true).
    void set_SmDlgsOnTop(bool isontop);

private:
    void show_OkBox(const QString &text, int seconds, bool notice);
    void show_VolumeAt(int clientx, int clienty, bool ismic, TACMWaveOut *out);
    // The volume pop-up and the animation window, made on first use.
    void crt_HubDlgs();

    TQXMForm &m_F;
    TDialogFlashCtrl *m_FlashDlg = nullptr;
    QTimer *m_WaitGuard = nullptr;
    // The questions open go with it (the boxes' closer when they have none of their own).
    std::unique_ptr<QObject> m_Questions;
    const void *m_GuardOwner = nullptr;
    std::function<void()> m_GuardLost;
};
