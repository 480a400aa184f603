// What the chess handler and the chess play room ask of the main window, and the main window's
// dispatchers for chess rooms.
#include "CQXMForm.h"

#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CDialogSysInfoQuery.h"
#include "CDialogPawnChange.h"
#include "CDlgCtGmFullScrIC.h"
#include "CDlgICGmConsult.h"
#include "CFmQXArea.h"
#include "CQXMForm_IChsCnt.h"
#include "CFrameHall.h"
#include "CKZICQiPuSaver.h"
#include "CKZIChsTrsBean.h"
#include "CShellLog.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace qxmform_ichsroom {
// The game kind compared with a room's get_ChessType in ichs_Route and passed to the invitation
// dialog and the hall.
constexpr int IC_KIND = 2;

// Questions run from the event loop, not inside the message that asked them.
void ask_Later(TQXMForm *f, std::function<void()> fn)
{
    // With the form as context object, Qt discards a queued question if the form is destroyed
    // first; its callback is then not called.
    QMetaObject::invokeMethod(f, std::move(fn), Qt::QueuedConnection);
}
} // namespace qxmform_ichsroom

using namespace qxmform_ichsroom;

void TQXMForm::ini_IChsTrs()
{
    // A handler that already exists is kept, so a second call does not replace it.
    if (!ichsTrsBean())
        IChsTrs_Bean = std::make_unique<TKZIChsTrsBean>();
    TKZIChsWndTargets &t = ichsWndTargets();
    // The form takes three roles in the shared table, so requests for any of them end in this
    // class.
    t.main_wnd = this;
    t.rooms = this;
    t.boc_wnd = this;
    // The contest part enters itself in the target tables from its constructor, so creating it is
    // all the wiring it needs.
    if (!IChsCnt_Links)
        IChsCnt_Links = std::make_unique<TQXMFormIChsCnt>(this);
    ini_IChsRecords();
}

void TQXMForm::unwire_IChsTrs()
{
    TKZIChsWndTargets &t = ichsWndTargets();
    // Entries are cleared one by one and only if they still name this form, so another form's
    // registration survives.
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.rooms == this)
        t.rooms = nullptr;
    if (t.boc_wnd == this)
        t.boc_wnd = nullptr;
    // Destroying the contest part runs its destructor, which takes its own entries out of the
    // tables. The handler itself is not freed here.
    IChsCnt_Links.reset();
    unwire_IChsRecords();
}

// ---- the main window's dispatchers, for rooms of chess

bool TQXMForm::ichs_Route(int32_t rmid)
{
    TTenroFrameInterface *frm = get_RoomFrame(rmid);
    // A room is routed to the chess handler only if it exists, is of the chess kind and the
    // handler is there. An unknown room number gives false.
    return frm && frm->get_ChessType() == IC_KIND && ichsTrsBean();
}

bool TQXMForm::ichs_HaveGmRoomPlaying()
{
    return ichsTrsBean() && ichsTrsBean()->is_HaveGmRoomPlaying();
}

// ---- users and the hall

bool TQXMForm::user_IsInPS_IC(const QString &usid)
{
    return frame_hall && frame_hall->user_IsInPS(usid);
}

void TQXMForm::do_SendUsCmd_IC(const QString &usid, const QString &cmd)
{
    do_SendUsCmd(usid, cmd);
}

void TQXMForm::add_HallInfo_IC(const QString &html)
{
    if (frame_hall)
        frame_hall->add_HallInfo(html, true);
}

QString TQXMForm::get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo)
{
    // No user gives an empty string and not a line with a blank name.
    if (!usinfo)
        return {};
    return QStringLiteral("<div width=\"100%\" align=\"left\">")
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECPRE"), QStringLiteral("#0000ff"), false)
           + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;") + usinfo->user_nickname.toHtmlEscaped()
                                                        + QStringLiteral("&nbsp;"),
                                                    QStringLiteral("#800000"), true)
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECAFT"), QStringLiteral("#0000ff"), false)
           + QStringLiteral("</div>");
}

void TQXMForm::auto_AppGmStop_IC()
{
    if (frame_hall)
        frame_hall->auto_AppGmStop();
}

void TQXMForm::auto_AppGmContinue_IC()
{
    // Applying is resumed only if Is_AutoApping is set, so a user who had no automatic application
    // running does not get one started here.
    if (frame_hall && frame_hall->Is_AutoApping)
        frame_hall->auto_AppGmContinue();
}

void TQXMForm::cancel_GmReady_IC()
{
    if (frame_hall)
        frame_hall->dts_NmGmRdyOrCnl(IC_KIND, false, true);
}

void TQXMForm::do_CnlDBScrCnt_IC()
{
    if (frame_area)
        frame_area->core().do_CnlDBScrCnt(2);
}

bool TQXMForm::is_ICInvateOn()
{
    // Before the settings are loaded invitations count as allowed.
    return !SETTING_DIC || SETTING_DIC->INFO_USER_ICHSInvate;
}

bool TQXMForm::can_CrtPlayRoom_IC()
{
    return can_CrtPlayRoom();
}

// ---- flags and tabs

bool TQXMForm::is_GmApping()
{
    return USIs_GmApping;
}

bool TQXMForm::is_GmRsting()
{
    return USIs_GmRsting;
}

bool TQXMForm::is_GmPlying()
{
    return UsIs_GmPlying;
}

bool TQXMForm::can_OpenNewRoom_IC()
{
    return can_OpenNewRoom();
}

IRoomFrame *TQXMForm::crt_IChsPlayRoomTab(int32_t roomid, const QString &caption)
{
    return open_RoomTab(TRoomKind::PlayIC, roomid, caption, 2);
}

// ---- questions

void TQXMForm::ask_GmInvitation_IC(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    // With the client hidden no dialog is opened and the answer is 2. The callback then runs
    // inside this call, while on the other path it runs later, so callers must cope with both
    // orders.
    if (!Is_SelfShowWnd || !isVisible()) {
        done(2);
        return;
    }
    ask_Later(this, [this, usid, desc, done] {
        // The modal run has its own event loop, in which the dialog can be destroyed. The QPointer
        // turns null then, and the code after the run tests it.
        QPointer<TDialogInvate> dlg = new TDialogInvate(this);
        dlg->set_InvateType(IC_KIND);
        dlg->set_UserInfo(usid, desc);
        // A runner, when set, takes the place of the modal run and must return the same result
        // codes.
        const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg)
            dlg->deleteLater();
        // Accept becomes 0 and refuse 1; another way of closing, or a dialog that has gone,
        // becomes 2, the same answer as for a hidden client.
        done(!dlg ? 2 : r == TDialogInvate::mrAccept ? 0 : r == TDialogInvate::mrRefuse ? 1 : 2);
    });
}

void TQXMForm::ask_GmTpSel_IC(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    ask_Later(this, [this, nick, score, done] {
        // The value 2 stands if the dialog disappears during its run. Otherwise gm_sel is taken,
        // whatever result the dialog closed with.
        int32_t choice = 2;
        QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
        dlg->set_Info(nick, score);
        m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg) {
            choice = dlg->gm_sel;
            dlg->deleteLater();
        }
        done(choice);
    });
}

void TQXMForm::ask_GmConsult_IC(const TICConsultAsk &ask,
                                std::function<void(int32_t, const TKZIChsGameRuleInfo &)> done)
{
    ask_Later(this, [this, ask, done] {
        QPointer<TDlgICGmConsult> dlg = new TDlgICGmConsult(this);
        dlg->set_FirstShow(ask.isfirst);
        // A first consultation only sets the game type to start from; a later one loads the rules
        // already proposed.
        if (ask.isfirst)
            dlg->GmType_FstShow = ask.gametype;
        else
            dlg->set_RuleInfo(&ask.rule);
        // The users are looked up now; the dialog only reads their levels while it is open.
        dlg->user_other = get_UserInfo_InAll(ask.otheruser);
        // The dialog gets a plain pointer to the user's own data and does not own it, so USER_INFO
        // must not be replaced while the dialog is open.
        dlg->user_self = USER_INFO.get();
        dlg->set_UserNick(ask.desc1, ask.desc2);
        const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        TKZIChsGameRuleInfo rule;
        if (dlg) {
            // The rules are copied out while the dialog still exists, since the callback runs
            // after its deletion has been requested.
            rule = dlg->Rule_Info;
            dlg->deleteLater();
        }
        // A dialog that has gone counts as a refusal, and the callback then receives rules as
        // constructed.
        done(dlg ? r : int32_t(TDlgICGmConsult::mrRefuse), rule);
    });
}

void TQXMForm::ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done)
{
    ask_Later(this, [this, title, text, done] {
        QPointer<TDialogSysInfoQuery> dlg = new TDialogSysInfoQuery(this);
        dlg->setWindowTitle(title);
        dlg->set_ShowInfo(text);
        const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg)
            dlg->deleteLater();
        // Any result other than mrCancel is a yes, as long as the dialog still exists; one that
        // has gone is a no.
        done(dlg && r != TDialogSysInfoQuery::mrCancel);
    });
}

// ---- the chess boards: sounds and the promotion piece

void TQXMForm::play_ICSound(const QByteArray &wave)
{
    play_GoSound(wave);
}

bool TQXMForm::ask_FullScrPawnChange(int32_t roomId, int32_t col, int32_t &type)
{
    // The question goes over the contest game's full-screen window, when it has one.
    TDlgCtGmFullScrIC *dlg = IChsCnt_Links ? IChsCnt_Links->get_ICFullScrDlg(roomId) : nullptr;
    // False means that no question was asked and type is unchanged, so the caller has to ask in
    // another way.
    if (!dlg)
        return false;
    type = ask_DlgPawnChange(dlg, col);
    return true;
}

int32_t TQXMForm::ask_DlgPawnChange(QWidget *owner, int32_t col)
{
    QPointer<TDialogPawnChange> dlg = new TDialogPawnChange(owner ? owner : this, RES_MIX.get());
    dlg->set_StoneCol(col);
    const QScreen *scr = QGuiApplication::primaryScreen();
    // The dialog has not been shown yet, so its size hint is used for centring. Without a screen
    // an area of 1024 by 768 is assumed.
    dlg->move(calc_CenterInWorkArea(dlg->sizeHint(), scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768)));
    // A copy runs: the runner may replace itself.
    if (const std::function<void(QDialog *)> runner = m_PawnDlgRunner)
        runner(dlg);
    else
        dlg->exec();
    // The choice is read however the window closed; a window gone gives the queen.
    const int32_t type = dlg ? dlg->change_type : 2;
    if (dlg)
        dlg->deleteLater();
    return type;
}

// ---- the play room's record

namespace qxmform_ichsroom {
// The record folder of the main window as the chess record saver asks for it; no question is
// asked after a game.
class TICRecordFolder : public IICRecordHost
{
public:
    // Only a reference to the form is kept, so an object of this class must not outlive it.
    // save_IChsRecord makes one on the stack for a single save.
    explicit TICRecordFolder(TQXMForm &form) : m_Form(form) { }
    QString get_QiPuRtPath_IChs() const override { return m_Form.get_QiPuRtPath_IChs(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    // Nobody is asked: the question gets 0 at once and the request for a file name below gets an
    // empty one, so the saver cannot stop play with a dialog.
    int32_t Show_KZFMsgDlg_UsSure(const QString &, int32_t) override { return 0; }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

private:
    TQXMForm &m_Form;
};
} // namespace qxmform_ichsroom

bool TQXMForm::save_IChsRecord(const TKZICQiPu &rec)
{
    TICRecordFolder folder(*this);
    const bool ok = TKZICQiPuSaver::saveToFile(rec, &folder);
    // A failed save is logged and reported through the result; no message is shown from here.
    if (!ok)
        qCWarning(lcShell) << "the chess game record could not be saved";
    return ok;
}
