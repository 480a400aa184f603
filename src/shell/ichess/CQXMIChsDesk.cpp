// The chess desk's making, what the chess handler asks of the main window and the boards' sounds
// and promotion question.
#include "CQXMIChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CDialogPawnChange.h"
#include "CDlgCtGmFullScrIC.h"
#include "CDlgICGmConsult.h"
#include "CFrameICHSSclBase.h"
#include "CKZQXCntZoneCore.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUiEnv.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace qxmichsdesk {
// The contest side has its own constant with the same value for its waiting slot and guess boxes,
// so the two must change together.
constexpr int IC_KIND = 2;
} // namespace qxmichsdesk

TQXMIChsDesk::TQXMIChsDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes,
                           TQXMChat &chat, TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt,
                           TQXMSettings &settings, TQXMRecords &records)
    : TQXMGameDesk(session, tabs, boxes, qxmichsdesk::IC_KIND), TQXMRoomCalls<IICPlayRoomHost>(chat, mod, session),
      m_Entry(entry), m_Chat(chat), m_Mod(mod), m_Sound(sound), m_Cnt(cnt), m_Settings(settings), m_Records(records)
{
    // The handler is made only when none exists yet, so m_Trs can stay null. For that reason the
    // code asks ichsTrsBean() for the handler and does not use m_Trs.
    if (!ichsTrsBean())
        m_Trs = std::make_unique<TKZIChsTrsBean>();
    // These targets are taken over unconditionally, whoever held them before. The contest side is
    // made afterwards from members already initialised, and it enters cnt_wnd itself.
    TKZIChsWndTargets &t = ichsWndTargets();
    t.main_wnd = this;
    t.rooms = &tabs.registry();
    t.boc_wnd = this;
    m_CntLinks = std::make_unique<TQXMIChsCnt>(*this, m_Session, m_Tabs, m_Boxes, m_Cnt, m_Settings);
    ini_Records();
}

TQXMIChsDesk::~TQXMIChsDesk()
{
    // Only targets that still point to this desk are cleared, so a desk that has since taken them
    // over keeps them.
    TKZIChsWndTargets &t = ichsWndTargets();
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.rooms == &m_Tabs.registry())
        t.rooms = nullptr;
    if (t.boc_wnd == this)
        t.boc_wnd = nullptr;
    // Released here by hand, while the desk and the members it refers to are still alive. Its
    // destructor also takes it out of the contest targets.
    m_CntLinks.reset();
    // m_Study has not been released yet, so the pointer comparison still identifies this desk's
    // own entry.
    if (t.records == m_Study.get())
        t.records = nullptr;
}

bool TQXMIChsDesk::is_Route(int32_t rmid)
{
    return is_KindRoom(rmid) && ichsTrsBean();
}

bool TQXMIChsDesk::have_GmRoomPlaying()
{
    // With no handler the answer is false.
    return ichsTrsBean() && ichsTrsBean()->is_HaveGmRoomPlaying();
}

// ---- users and the hall

const TTenroUserInfo *TQXMIChsDesk::get_UserInfo_InAll(const QString &usid)
{
    return m_Session.any_User(usid);
}

QString TQXMIChsDesk::get_OwnUserId()
{
    return m_Session.own_UserId();
}

bool TQXMIChsDesk::user_IsInPS_IC(const QString &usid)
{
    return hall_UserInPS(usid);
}

void TQXMIChsDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Session.receive_UserCmd(usid, cmd);
}

void TQXMIChsDesk::do_SendUsCmd_IC(const QString &usid, const QString &cmd)
{
    m_Session.send_UserCmd(usid, cmd);
}

void TQXMIChsDesk::add_HallInfo_IC(const QString &html)
{
    hall_AddInfo(html);
}

QString TQXMIChsDesk::get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo)
{
    return apply_WebStr(usinfo);
}

void TQXMIChsDesk::auto_AppGmStop_IC()
{
    hall_AutoAppStop();
}

void TQXMIChsDesk::auto_AppGmContinue_IC()
{
    hall_AutoAppContinue();
}

void TQXMIChsDesk::cancel_GmReady_IC()
{
    hall_ReadyCancel();
}

void TQXMIChsDesk::do_CnlDBScrCnt_IC()
{
    // Without a contest zone there is nothing to cancel and the call has no effect.
    if (TKZQXCntZoneCore *z = m_Cnt.zone())
        z->do_CnlDBScrCnt(qxmichsdesk::IC_KIND);
}

bool TQXMIChsDesk::is_ICInvateOn()
{
    const TTENROSettingInfoDic *s = m_Settings.settings();
    // Missing settings count as invitations switched on.
    return !s || s->INFO_USER_ICHSInvate;
}

bool TQXMIChsDesk::can_CrtPlayRoom_IC()
{
    return m_Tabs.can_CrtPlayRoom();
}

void TQXMIChsDesk::Show_KZFMsgDlg(const QString &showstr)
{
    // The rooms' and the chess handler's notices: the game goes on behind them.
    m_Boxes.show_Notice(showstr, 20);
}

// ---- the main window's game flags

bool TQXMIChsDesk::is_GmApping()
{
    return m_Session.is_Apping();
}

void TQXMIChsDesk::set_GmApping(bool on)
{
    m_Session.set_Apping(on);
}

bool TQXMIChsDesk::is_GmRsting()
{
    return m_Session.is_Resting();
}

void TQXMIChsDesk::set_GmRsting(bool on)
{
    m_Session.set_Resting(on);
}

bool TQXMIChsDesk::is_GmPlying()
{
    return m_Session.is_Playing();
}

// ---- tabs

bool TQXMIChsDesk::can_OpenNewRoom_IC()
{
    return m_Tabs.can_Open();
}

void TQXMIChsDesk::dts_SndExtRmMsg(int32_t rmid)
{
    m_Tabs.send_Exit(rmid);
}

IRoomFrame *TQXMIChsDesk::crt_IChsPlayRoomTab(int32_t roomid, const QString &caption)
{
    return m_Tabs.open_Tab(TRoomKind::PlayIC, roomid, caption, 2);
}

int32_t TQXMIChsDesk::get_PageCount()
{
    return m_Tabs.page_Count();
}

void TQXMIChsDesk::set_ActivePageIndex(int32_t tbindex)
{
    m_Tabs.set_Active(tbindex);
}

void TQXMIChsDesk::doUpdate_PageChged()
{
    m_Tabs.page_Changed();
}

// ---- chat lines

QString TQXMIChsDesk::get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype)
{
    return m_Chat.line(userid, msg, chstype);
}

QString TQXMIChsDesk::get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype)
{
    return m_Chat.line(userid, msgid, chstype);
}

QString TQXMIChsDesk::get_ShowChatMsg(const QString &userid, const QString &msg)
{
    return m_Chat.plain(userid, msg);
}

QString TQXMIChsDesk::get_ShowChatMsg(const QString &userid, int32_t msgid)
{
    return m_Chat.plain(userid, msgid);
}

// ---- questions

void TQXMIChsDesk::ask_GmInvitation_IC(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    ask_Invitation(usid, desc, std::move(done));
}

void TQXMIChsDesk::ask_GmTpSel_IC(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    ask_GameType(nick, score, std::move(done));
}

void TQXMIChsDesk::ask_GmConsult_IC(const TICConsultAsk &ask,
                                    std::function<void(int32_t, const TKZIChsGameRuleInfo &)> done)
{
    // The question is put later, so ask and done are copied into the lambda; references to the
    // caller's arguments would be dead by then.
    ask_Later([this, ask, done] {
        // Held by QPointer because the dialog can be destroyed while the question is running; the
        // code after the run tests it before touching it.
        QPointer<TDlgICGmConsult> dlg = new TDlgICGmConsult(m_Boxes.window());
        // The first round hands the dialog only a game type to start from, while later rounds load
        // the full conditions under discussion.
        dlg->set_FirstShow(ask.isfirst);
        if (ask.isfirst)
            dlg->GmType_FstShow = ask.gametype;
        else
            dlg->set_RuleInfo(&ask.rule);
        // The users are looked up now; the dialog only reads their levels while it is open.
        dlg->user_other = m_Session.any_User(ask.otheruser);
        dlg->user_self = m_Session.own_User();
        dlg->set_UserNick(ask.desc1, ask.desc2);
        // A user the session does not know is shown by id in place of the nickname.
        const TTenroUserInfo *other = m_Session.any_User(ask.otheruser);
        const TQXMGameAsks::Outcome o =
            m_Boxes.asks().run(dlg, {{TDlgICGmConsult::mrAgree, TDlgICGmConsult::mrEdit}, TDlgICGmConsult::mrRefuse},
                               ask.roomid, ask.otheruser, other ? other->user_nickname : ask.otheruser);
        // Only an answer carries the dialog's conditions.
        TKZIChsGameRuleInfo rule = ask.rule;
        // rule starts as the conditions that were asked. A refusal, or a dialog destroyed
        // meanwhile, therefore passes them back unchanged, and done is called in either case.
        if (dlg) {
            if (o.result != TDlgICGmConsult::mrRefuse)
                rule = dlg->Rule_Info;
            dlg->deleteLater();
        }
        done(TQXMGameAsks::code_Of(o), rule);
    });
}

void TQXMIChsDesk::ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done)
{
    m_Boxes.ask_Query(title, text, std::move(done));
}

// ---- the chess boards: sounds and the promotion piece

void TQXMIChsDesk::play_ICSound(const QByteArray &wave)
{
    m_Sound.play_Wave(wave);
}

bool TQXMIChsDesk::ask_FullScrPawnChange(int32_t roomId, int32_t col, int32_t &type)
{
    // The question goes over the contest game's full-screen window, when it has one.
    TDlgCtGmFullScrIC *dlg = m_CntLinks ? m_CntLinks->get_ICFullScrDlg(roomId) : nullptr;
    // On false, type is left untouched and no question has been asked, so the caller must not read
    // it as a choice.
    if (!dlg)
        return false;
    type = ask_DlgPawnChange(dlg, col);
    return true;
}

int32_t TQXMIChsDesk::ask_DlgPawnChange(QWidget *owner, int32_t col)
{
    // With no owner given, the main window becomes the parent. The QPointer lets the code after
    // the modal run notice that the parent took the dialog down with it.
    QPointer<TDialogPawnChange> dlg = new TDialogPawnChange(owner ? owner : m_Boxes.window(), m_Settings.res());
    dlg->set_StoneCol(col);
    const QScreen *scr = QGuiApplication::primaryScreen();
    // Centred by its size hint, since the dialog has not been shown yet. The fixed 1024 by 768
    // area stands in when there is no primary screen.
    dlg->move(calc_CenterInWorkArea(dlg->sizeHint(), scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768)));
    // Must be set before the dialog runs: exec() blocks here, and end_PawnChange, called from
    // within its event loop, finds the dialog only through this pointer.
    m_PawnDlg = dlg;
    // A copy runs: the runner may replace itself.
    if (const std::function<void(QDialog *)> runner = m_PawnDlgRunner)
        runner(dlg);
    else
        dlg->exec();
    // Cleared only if it still names this dialog, so one registered during the run is not
    // forgotten.
    if (m_PawnDlg == dlg)
        m_PawnDlg = nullptr;
    // The choice is read however the window closed; a window gone gives the queen.
    const int32_t type = dlg ? dlg->change_type : 2;
    // Deletion waits for the event loop, so events still being handled for the dialog do not meet
    // a freed object. The choice has already been copied into type.
    if (dlg)
        dlg->deleteLater();
    return type;
}

void TQXMIChsDesk::end_PawnChange()
{
    // Ends the modal run from outside. The result code 0 is not looked at: ask_DlgPawnChange
    // returns whatever change_type holds at that moment, so its caller still receives a piece.
    if (m_PawnDlg)
        m_PawnDlg->done(0);
}
