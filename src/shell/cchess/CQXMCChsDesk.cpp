// The Chinese-chess desk: the handler, the services it and the play room ask for, the board's
// sounds and cursors, and the room frames of Chinese chess.
#include "CQXMCChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CCChsDeskBoc.h"
#include "CCChsDeskCntGm.h"

#include "CCChsTrs.h"
#include "CDlgCCGmConsult.h"
#include "CDlgCtGmFullScrCC.h"
#include "CFMCCQPPc.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFmCCQXCntGmRm.h"
#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSPlayRoom.h"
#include "CFrameCCHSSCLRm.h"
#include "CFrameCCHSSclLkOnRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CFrameHall.h"
#include "CKZCCQiPu.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"
#include "IRoomFrameHost.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"

#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace qxmcchsdesk {

// Handed to the shared services that serve more than one game: the double-score contest calls, the
// hall's ready-or-cancel call and the invitation box all get this value from the desk.
constexpr int32_t CCHS_KIND = 1;

} // namespace qxmcchsdesk

using namespace qxmcchsdesk;

// Stores references only, so every service passed in must outlive the desk. The handler is made
// here but receives nothing through the shared targets until wire_Targets(true) is called as a
// separate step.
TQXMCChsDesk::TQXMCChsDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes,
                           TQXMChat &chat, TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt,
                           TQXMSettings &settings, TQXMRecords &records)
    : m_Session(session), m_Tabs(tabs), m_Entry(entry), m_Boxes(boxes), m_Chat(chat), m_Mod(mod), m_Sound(sound),
      m_Cnt(cnt), m_Settings(settings), m_Records(records)
{
    // The handler gets the desk as its main window while the desk is still being built. The base
    // classes exist by now, but m_CntGm and the first-use pointers are still null.
    m_Bean = std::make_unique<TKZCChsTrsBean>(this, &tabs.registry());
    // Posted on the desk: a step still waiting when the desk goes is dropped with it.
    m_Bean->run_Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
}

TQXMCChsDesk::~TQXMCChsDesk()
{
    // The shared targets hold raw pointers to the handler, and m_Bean is destroyed only after this
    // body ends. Clearing them first keeps a late message from reaching a deleted handler.
    wire_Targets(false);
    // The contest links leave the general handler's targets before the handler goes.
    m_CntGm.reset();
}

// Turning on overwrites all seven targets without looking at what they held, then gives the
// handler its list, contest and broadcast partners. Turning off clears a target only while it
// still points at this desk's handler. Calling it with false twice, or without ever having turned
// it on, therefore leaves the targets as they were.
void TQXMCChsDesk::wire_Targets(bool on)
{
    TKZCChsTargets &t = cchsTargets();
    TKZCChsTrsBean *b = m_Bean.get();
    if (on) {
        t.game = b;
        t.rooms = b;
        t.review = b;
        t.lists = b;
        t.contest = b;
        t.vrgame = b;
        t.boc = b;
        b->set_ListWnd(cchs_ListWnd());
        // Called for its effect, the returned host is dropped. m_CntGm starts out null and the
        // next line passes on whatever it holds by then, so these two lines must keep their order.
        cchs_CntGmHost();
        b->set_CntGmWnd(m_CntGm.get());
        b->set_BocWnd(cchs_BocLinks());
        wire_RecordAnswers(true);
        return;
    }
    // Each target is compared on its own, since another owner may have taken over some of them
    // meanwhile. If t.game already points to a different handler it stays, while t.rooms is still
    // cleared when it is ours.
    if (t.game == b)
        t.game = nullptr;
    if (t.rooms == b)
        t.rooms = nullptr;
    if (t.review == b)
        t.review = nullptr;
    if (t.lists == b)
        t.lists = nullptr;
    if (t.contest == b)
        t.contest = nullptr;
    if (t.vrgame == b)
        t.vrgame = nullptr;
    if (t.boc == b)
        t.boc = nullptr;
    wire_RecordAnswers(false);
}

// Makes a new frame on each call and keeps no pointer to it; its lifetime lies with the parent and
// the caller. Several rooms get the desk twice because this one object implements separate host
// interfaces. A kind not listed gives null, so the caller has to test the result.
TTenroFrameInterface *TQXMCChsDesk::crt_RoomFrame(TRoomKind kind, QWidget *parent)
{
    TTenroResourceMIX *res = m_Settings.res();
    switch (kind) {
    case TRoomKind::PlayCC: return new TFrameCCHSPlayRoom(parent, this, this, res);
    case TRoomKind::QPPcCC: return new TFMCCQPPc(parent, cchs_ViewerHost());
    case TRoomKind::VRGmCC: return new TFrameCCHSVRGMRm(parent, this, cchs_BocLinks(), this, res);
    case TRoomKind::BocCC: return new TFmCCVRBocRm(parent, this, cchs_BocLinks(), this, res);
    case TRoomKind::BocLkOnCC: return new TFmCCVRBocLKOnRm(parent, this, cchs_BocLinks(), this, res);
    case TRoomKind::SchoolCC: {
        // Voice and SclHost are fields filled after construction, so the frame's constructor
        // cannot use them. They are set before the frame is returned, which means no caller sees
        // the room without them.
        auto *rm = new TFrameCCHSSCLRm(parent, this, this, res);
        rm->Rec_Folder = TTenroRecdUtils::get_RecdFolder(m_Boxes.dlg_MainWnd().RootPath_EXE());
        rm->Voice = cchs_SclVoice();
        rm->SclHost = get_CChsSclHost();
        return rm;
    }
    // The listener's room gets the same voice hooks and school host as the teacher's, but no
    // recording folder.
    case TRoomKind::SchoolLkOnCC: {
        auto *rm = new TFrameCCHSSclLkOnRm(parent, this, this, res);
        rm->Voice = cchs_SclVoice();
        rm->SclHost = get_CChsSclHost();
        return rm;
    }
    case TRoomKind::RecdLkOnCC: return new TFmCCHSRecdLkOn(parent, get_CChsRecdRoomHost(), this, res);
    case TRoomKind::CntGmCC: return new TFmCCQXCntGmRm(parent, this, cchs_CntGmHost(), this, res);
    default: return nullptr;
    }
}

// ---- hall and users

const TTenroUserInfo *TQXMCChsDesk::get_OwnUser() const
{
    return tenroCtx().USER_INFO;
}

// Searches through the room tabs' host, whereas get_GMApplyWebStr_CC below asks the hall directly.
// The result may be null for an unknown user, which the callers in this desk allow for.
const TTenroUserInfo *TQXMCChsDesk::get_UserInfo_InAll(const QString &usid)
{
    return m_Tabs.frame_Host().get_UserInfo_InAll(usid);
}

// Without a hall the answer is false, the same as for a user who is not there.
bool TQXMCChsDesk::user_IsInPS(const QString &usid) const
{
    TFrameHall *h = m_Session.hall();
    return h && h->user_IsInPS(usid);
}

void TQXMCChsDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Session.receive_UserCmd(usid, cmd);
}

void TQXMCChsDesk::do_SendUsCmd(const QString &usid, const QString &cmd)
{
    m_Session.send_UserCmd(usid, cmd);
}

bool TQXMCChsDesk::is_GmApping() const
{
    return m_Session.is_Apping();
}

void TQXMCChsDesk::set_GmApping(bool on)
{
    m_Session.set_Apping(on);
}

bool TQXMCChsDesk::is_GmRsting() const
{
    return m_Session.is_Resting();
}

void TQXMCChsDesk::set_GmRsting(bool on)
{
    m_Session.set_Resting(on);
}

bool TQXMCChsDesk::is_GmPlying() const
{
    return m_Session.is_Playing();
}

bool TQXMCChsDesk::is_CChsInvate() const
{
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    // Missing settings count as invitations being allowed. is_RuleNoteInDlg takes the opposite
    // default and answers false without settings.
    return !set || set->INFO_USER_CCHSInvate;
}

// The note is dropped when there is no hall. The colour also decides about escaping: with a
// colour, "a<b" goes in as "a&lt;b"; with an empty one the text is inserted as HTML, so the caller
// must have escaped any user names in it.
void TQXMCChsDesk::add_HallNote(const QString &text, const QString &colour)
{
    TFrameHall *h = m_Session.hall();
    if (!h)
        return;
    // Without a colour the text is a finished HTML line; else it is plain text with outside names.
    h->add_HallInfo(colour.isEmpty() ? text : TTenroUtils::get_HtmlSystemInfoString(text.toHtmlEscaped(), colour),
                    true);
}

// Without a hall, apply_Line is still called, with a null user.
QString TQXMCChsDesk::get_GMApplyWebStr_CC(const QString &usid)
{
    TFrameHall *h = m_Session.hall();
    return m_Session.apply_Line(h ? h->get_UserInfo_InAll(usid) : nullptr);
}

void TQXMCChsDesk::auto_AppGmStop()
{
    if (TFrameHall *h = m_Session.hall())
        h->auto_AppGmStop();
}

// Not the plain mirror of auto_AppGmStop: stopping is passed on whenever there is a hall,
// continuing only while the hall's Is_AutoApping flag is set. A user who never started automatic
// applying is thus not put into it after a game.
void TQXMCChsDesk::auto_AppGmContinue()
{
    TFrameHall *h = m_Session.hall();
    if (h && h->Is_AutoApping)
        h->auto_AppGmContinue();
}

bool TQXMCChsDesk::can_CrtPlayRoom()
{
    return m_Tabs.can_CrtPlayRoom();
}

bool TQXMCChsDesk::doCan_AppDbScrGm()
{
    return m_Cnt.can_AppDbScr(CCHS_KIND);
}

void TQXMCChsDesk::do_CnlDBScrCnt_CC()
{
    m_Cnt.cancel_DbScr(CCHS_KIND);
}

void TQXMCChsDesk::dts_NmGmRdyOrCnl_CC()
{
    if (TFrameHall *h = m_Session.hall())
        h->dts_NmGmRdyOrCnl(CCHS_KIND, false, true);
}

// ---- dialogs

void TQXMCChsDesk::Show_KZFMsgDlg(const QString &text)
{
    m_Tabs.frame_Host().Show_KZFMsgDlg(text);
}

// Returns 1 for accepted, 2 for refused, 0 for not answered and -1 when the ask itself went away
// while the box was open. A lapsed box also gives 0, but is noted in the hall first.
int32_t TQXMCChsDesk::ask_Invitation(const QString &usid, const QString &line)
{
    // A hidden window cannot ask: not answered.
    if (!m_Boxes.is_Shown())
        return 0;
    // Guarded because the box is a child of the main window and events go on running while it is
    // open, so it can be deleted before run() returns. A plain pointer would then dangle at the
    // check below.
    QPointer<TDialogInvate> dlg = new TDialogInvate(m_Boxes.window());
    dlg->set_InvateType(CCHS_KIND);
    dlg->set_UserInfo(usid, line);
    const TTenroUserInfo *us = m_Session.any_User(usid);
    // An unknown user is shown by id in place of the nickname.
    const TQXMGameAsks::Outcome o =
        m_Boxes.asks().run(dlg, TQXMGameAsks::kInvitation, 0, usid, us ? us->user_nickname : usid);
    const int r = o.result;
    if (!dlg)
        return 0;
    dlg->deleteLater();
    if (o.gone)
        return -1;
    // Only a lapse leaves a note in the hall. The return below then maps it to 0, as it is neither
    // mrAccept nor mrRefuse.
    if (r == TDialogInvate::mrLapsed)
        if (TFrameHall *h = m_Session.hall())
            h->note_InvitationLapsed(usid);
    return r == TDialogInvate::mrAccept ? 1 : (r == TDialogInvate::mrRefuse ? 2 : 0);
}

// The choice is read from gm_sel however the box was closed, so closing it without choosing yields
// the value the field held. If the box was destroyed while running, the answer is 1.
int32_t TQXMCChsDesk::ask_GmTpSel(const QString &nick, int32_t score)
{
    QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
    dlg->set_Info(nick, score);
    m_Boxes.run_GmDlg(dlg);
    if (!dlg)
        return 1;
    const int32_t sel = dlg->gm_sel;
    dlg->deleteLater();
    return sel;
}

// rule is read and written. On a first consultation it is not read, and it is filled when the user
// agrees or edits. On later rounds it is shown to the user and changed only by an edit; a plain
// agreement leaves the caller's copy as it was. Besides the dialog's own codes the result can be
// TQXMGameAsks::kGone.
int32_t TQXMCChsDesk::ask_GmConsult(int32_t roomid, bool first, int32_t gmtype, const TTenroUserInfo *other,
                                    const QString &reqtext, const QString &acptext, TKZCChsGameRuleInfo &rule)
{
    if (!m_Boxes.is_Shown())
        return TDlgCCGmConsult::RES_CANCEL;
    QPointer<TDlgCCGmConsult> dlg = new TDlgCCGmConsult(m_Boxes.window());
    dlg->set_FirstShow(first);
    dlg->GmType_FstShow = gmtype;
    dlg->user_other = other;
    dlg->user_self = get_OwnUser();
    // On a first showing the caller's rule may hold nothing useful yet, so the box keeps its own
    // starting values.
    if (!first)
        dlg->set_RuleInfo(&rule);
    dlg->set_UserNick(reqtext, acptext);
    dlg->prepare();
    const int r = TQXMGameAsks::code_Of(
        m_Boxes.asks().run(dlg, {{TDlgCCGmConsult::RES_AGREE, TDlgCCGmConsult::RES_EDIT}, TDlgCCGmConsult::RES_CANCEL},
                           roomid, other ? other->user_id : QString(), other ? other->user_nickname : QString()));
    // With the box destroyed its Rule_Info can no longer be read, so even an agreement turns into
    // a cancel and rule stays untouched. Only kGone is passed on, to let the caller tell a
    // vanished ask from a user's refusal.
    if (!dlg)
        return r == TQXMGameAsks::kGone ? r : int(TDlgCCGmConsult::RES_CANCEL);
    if (r == TDlgCCGmConsult::RES_EDIT || (first && r == TDlgCCGmConsult::RES_AGREE))
        rule = dlg->Rule_Info;
    dlg->deleteLater();
    return r;
}

// False means either that the user did not say yes or that the window was hidden and nothing was
// asked; callers cannot tell the two apart.
bool TQXMCChsDesk::ask_Query(const QString &title, const QString &text)
{
    if (!m_Boxes.is_Shown())
        return false;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = title;
    a.text = text;
    return tenro_AskBox(a) == 1;
}

bool TQXMCChsDesk::is_RuleNoteInDlg() const
{
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    return set && set->INFO_SYS_CGRuNtDlg_CC;
}

void TQXMCChsDesk::show_RuleNoteDlg(const QString &text)
{
    // It comes with the opponent's move: over the room's side panel, the board stays the
    // player's while his clock runs.
    const TTenroFrameInterface *fm = m_Tabs.frame_At(m_Tabs.active_Page());
    // The mark is reported through a static function that reads the settings from the context, so
    // the notice holds no pointer to the desk and may outlive it. With no active frame the panel
    // passed is null.
    tenro_ShowNotRemindNotice(tenroText("CGR_NOTE_CAP"), text, tenroText("MSG_CGMRULESEQ_SNT"), 30,
                              fm ? fm->notice_Panel() : nullptr, &TQXMCChsDesk::take_RuleNoteMark);
}

// The setting says "show the box" and the mark says "show no more", so they are opposites and
// equal values mean a change. Setting true with nomore true becomes false and is saved; setting
// true with nomore false already agrees, and nothing is written to disk.
void TQXMCChsDesk::take_RuleNoteMark(bool nomore)
{
    TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    if (set && set->INFO_SYS_CGRuNtDlg_CC == nomore) {
        set->INFO_SYS_CGRuNtDlg_CC = !nomore;
        set->saveSettingInfo();
    }
}

// ---- rooms and requests

bool TQXMCChsDesk::can_OpenNewRoom()
{
    return m_Tabs.can_Open();
}

void TQXMCChsDesk::dts_SndExtRmMsg(int32_t rmid)
{
    m_Tabs.send_Exit(rmid);
}

ICChsPlayRoom *TQXMCChsDesk::crt_CChsPlayRoomTab(int32_t rmid, const QString &caption)
{
    // The cast gives null both when no tab was opened and when the frame is not a play room, so
    // the caller needs just one check.
    return dynamic_cast<ICChsPlayRoom *>(m_Tabs.open_Tab(TRoomKind::PlayCC, rmid, caption, 1, true));
}

QString TQXMCChsDesk::get_ShowChatMsg_New(const QString &usid, const QString &msg, int32_t chstype)
{
    return m_Chat.line(usid, msg, chstype);
}

QString TQXMCChsDesk::get_ShowChatMsg_New(const QString &usid, int32_t msgid, int32_t chstype)
{
    return m_Chat.line(usid, msgid, chstype);
}

void TQXMCChsDesk::update_FormCaption()
{
    m_Tabs.update_Caption();
}

void TQXMCChsDesk::post_CloseRoom(int32_t roomnum)
{
    m_Tabs.post_Close(roomnum);
}

bool TQXMCChsDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Chat.is_Forbidden(rmid);
}

bool TQXMCChsDesk::IS_CanChatAll() const
{
    return m_Boxes.dlg_MainWnd().IS_CanChatAll();
}

void TQXMCChsDesk::opt_FullScreen()
{
    m_Tabs.toggle_FullScreen();
}

bool TQXMCChsDesk::is_FullScreen() const
{
    return m_Tabs.is_FullScreen();
}

void TQXMCChsDesk::send_Trs(int32_t trsid, const QStringList &params)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, params);
}

void TQXMCChsDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t lefttime, int32_t scdct)
{
    m_Session.send_HeartBeat(rmid, lefttime, scdct);
}

void TQXMCChsDesk::showDlg_Flash(int32_t flashid)
{
    m_Boxes.show_Flash(flashid);
}

// The desk passes itself as the record host, through which the saver can reach get_QiPuRtPath_CChs
// for the folder and ask_SaveFileName for the file name.
bool TQXMCChsDesk::save_CCRecord(const TKZCCQiPu &rec)
{
    return TKZCCQiPuSaver::saveToFile(rec, this);
}

// ---- chat and the user menu

void TQXMCChsDesk::doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    m_Chat.level_AndIcon(usid, chstype, levstr, icimg);
}

void TQXMCChsDesk::dotrs_SendChatTxtMsg(int32_t rmid, const QString &text)
{
    m_Chat.send(rmid, text);
}

void TQXMCChsDesk::popup_PreChatMsg(int32_t rmid, const QPoint &pos)
{
    m_Chat.popup_Preset(rmid, pos);
}

QString TQXMCChsDesk::choose_ChatFace(QWidget *anchor)
{
    return m_Chat.choose_Face(anchor);
}

void TQXMCChsDesk::dotrs_USCallNTMNG(int32_t rmid, int32_t reason)
{
    m_Mod.call_Manager(rmid, reason);
}

void TQXMCChsDesk::dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid)
{
    m_Mod.judge_Loss(rmid, resid);
}

bool TQXMCChsDesk::dotrs_GMApply(int chstype, const QString &usid)
{
    return m_Session.apply_Game(chstype, usid);
}

void TQXMCChsDesk::dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid)
{
    m_Mod.kick(rmid, usid);
}

bool TQXMCChsDesk::is_InWordShield(const QString &text) const
{
    return m_Chat.in_WordShield(text);
}

QString TQXMCChsDesk::get_SysTipsWordCivility() const
{
    return m_Chat.civility_Tip();
}

QStringList TQXMCChsDesk::get_SysOpeTipInfo_RmOpe() const
{
    return m_Chat.room_OpeTips();
}

void TQXMCChsDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

void TQXMCChsDesk::set_UsOpeMenuRec(int32_t rmid, const QString &usid)
{
    m_Mod.set_MenuUser(rmid, usid);
}

bool TQXMCChsDesk::is_UserInList(int32_t usertype, const QString &usid) const
{
    return m_Mod.in_List(usertype, usid);
}

void TQXMCChsDesk::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    m_Mod.add_ToList(usertype, usid);
}

void TQXMCChsDesk::dotrs_ShowReqSdMsgDlg(const QString &usid)
{
    m_Mod.open_ShortMsg(usid);
}

void TQXMCChsDesk::dts_AppSndVRMny(const QString &usid)
{
    m_Mod.open_SendMoney(usid);
}

void TQXMCChsDesk::dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid)
{
    m_Mod.forbid_Chat(rmid, usid);
}

void TQXMCChsDesk::dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid)
{
    m_Mod.permit_Chat(rmid, usid);
}

void TQXMCChsDesk::dotrs_UserReqForbidMsgPtFormByMng(const QString &usid)
{
    m_Mod.forbid_ChatAll(usid);
}

void TQXMCChsDesk::dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid)
{
    m_Mod.kick_ByMng(rmid, usid);
}

void TQXMCChsDesk::dotrs_UserReqTickOffPtFormByMng(const QString &usid)
{
    m_Mod.kick_FromPlatform(usid);
}

// ---- records

QString TQXMCChsDesk::get_QiPuRtPath_CChs() const
{
    // The same folder that ask_OpenRecord starts in; keep the two alike, or saved records will not
    // be where the open dialog looks.
    return m_Settings.cchs_Folder();
}

QString TQXMCChsDesk::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                       const QString &proposed)
{
    return m_Boxes.ask_SaveFileName(filter, folder, defext, proposed);
}

QString TQXMCChsDesk::ask_OpenRecord(QWidget *parent) const
{
    // The record folder is the user's own: the program folder is read-only once installed.
    const QString filter = TTenroUtils::get_QtFileFilter(tenroText("MSG_SGFFILE") + QStringLiteral("(*.ccf)|*.ccf"));
    // Blocks in the dialog's own event loop, so rooms may close or change before it returns;
    // callers should check their state again afterwards. The filter was converted above from the
    // "label|pattern" form, which Qt does not understand.
    return QFileDialog::getOpenFileName(parent, QString(), m_Settings.cchs_Folder(), filter);
}

// ---- the board

void TQXMCChsDesk::play_CCSound(const QByteArray &wave)
{
    m_Sound.play_Wave(wave);
}

QCursor TQXMCChsDesk::get_ProgCursor(int32_t num) const
{
    // Only number 3 has a shape of its own; every other number, including negative ones, gives the
    // arrow.
    return num == 3 ? QCursor(Qt::PointingHandCursor) : QCursor(Qt::ArrowCursor);
}
