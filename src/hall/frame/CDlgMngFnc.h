#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTimer;
class TKZImgGdiBitBtn;

// The moderator's dialog: a system notice, muting and kicking a user for a period, the server's
// results of these, and the switch for receiving calls from users.
class TDlgMngFnc : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgMngFnc();
    ~TDlgMngFnc() override;

    // Requests as (operation, arguments): "notice" (hall-only, to-room, room, text), "mute" and
    // "kick" (id, seconds, apply). Without a hook they go to the general handler.
    std::function<void(const QString &op, const QStringList &args)> send_Hook;
    // The main window's receive-calls switch.
    bool *rec_Switch = nullptr;
    // Nickname of a user of the hall's list (empty when not listed).
    std::function<QString(const QString &usid)> nick_Of;

    void ini_FbtMsg(const QString &usid);
    void ini_TickOff(const QString &usid);
    void dRec_OpRst(int rstmk, int opemk, int optm, const QString &usnick, const QString &usid);
    bool toSnd_SysNtMsg();
    bool dSnd_FbtMsg();
    bool dSnd_TickOff();
    void Btn_AddUrlLInkClick();
    // Seconds of a period text in a unit (0 minutes, 1 hours, 2 days); 0 when not a number.
    static int64_t period_Seconds(const QString &text, int unit);
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    int current_Page() const;

    QString last_Msg;
    QStackedWidget *PageControl1 = nullptr;
    QCheckBox *ChkBx_CmRm = nullptr;
    QLineEdit *LbEdt_RmNum = nullptr, *Edt_Link = nullptr;
    QRadioButton *RBtn_1 = nullptr, *RBtn_2 = nullptr;
    QPlainTextEdit *Memo_MsgCnt = nullptr;
    TKZImgGdiBitBtn *Btn_AddUrlLInk = nullptr, *Btn_1 = nullptr;
    // mute page [0] and kick page [1]
    QLineEdit *LbEdt_UsID[2] = {}, *LbEdt_UsNick[2] = {}, *LbEdt_OpTm[2] = {};
    QComboBox *CBx_Tm[2] = {};
    QRadioButton *RBtn_OK[2] = {}, *RBtn_NO[2] = {};
    TKZImgGdiBitBtn *Btn_Ok[2] = {};
    QLabel *Lbl_Rst[2] = {};
    QRadioButton *Rbtn_Set_RcMsgYes = nullptr, *Rbtn_Set_RcMsgNo = nullptr;
    QTimer *Tm_1 = nullptr;
    // A mute or kick whose result never comes gives its page back after this.
    static constexpr int kLostReplyMs = 30000;
    QTimer *Timer_Lost[2] = {};

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *build_NoticePage();
    QWidget *build_UserPage(int k);
    QWidget *build_SetPage();
    void ini_UserPage(int k, const QString &usid);
    bool snd_UserOp(int k);
    void refuse(const QString &msg);
    void send(const QString &op, const QStringList &args);
};
