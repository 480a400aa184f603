// What the Chinese-chess desk uses of the main window's shared part.
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CKZGmFullScrDlgMng.h"
#include "CQXMCChsDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMCntCsm.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>

TKZCChsTrsBean *TQXMForm::cchsTrsBean() const
{
    // Null while there is no Chinese-chess desk, so callers have to check the result.
    return m_CChsDesk ? m_CChsDesk->cchsTrsBean() : nullptr;
}

bool TQXMForm::is_MainShown() const
{
    // Both conditions are needed: the window's own flag and Qt's visibility can differ.
    return Is_SelfShowWnd && isVisible();
}

int TQXMForm::run_GameDlg(QDialog *dlg)
{
    // An installed m_GmDlgRunner takes over the whole run of a game dialog, and its return value
    // is passed back as the result. Without one the dialog runs centered on the window.
    return m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
}

int TQXMForm::run_ModalDlg(QDialog *dlg)
{
    // Unlike run_GameDlg, this does not go through m_GmDlgRunner.
    return show_ModalDlg(dlg);
}

int TQXMForm::ask_SureBox(const QString &text, int seconds)
{
    return Show_KZFMsgDlg_UsSure(text, seconds);
}

void TQXMForm::show_DlgCentered(QWidget *dlg)
{
    showDlg_InCenter(dlg);
}

QString TQXMForm::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                   const QString &proposed)
{
    // An empty path means the user cancelled and is returned as it is. defext is given without its
    // dot: "game1" with "abc" becomes "game1.abc", while "game1.txt" keeps its own extension. A
    // name such as "game.1" also counts as having an extension, because whatever follows the last
    // dot is the suffix.
    QString path = QFileDialog::getSaveFileName(this, QString(), folder + QLatin1Char('/') + proposed,
                                                TTenroUtils::get_QtFileFilter(filter));
    // A name typed without its extension would be a record the record dialogs never list.
    if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defext;
    return path;
}

QString TQXMForm::error_Text(int32_t errcd) const
{
    return get_ErrorResultString(errcd);
}

QString TQXMForm::app_TitlePrefix() const
{
    return get_AppTitlePreStr();
}

QString TQXMForm::word_CivilityTip() const
{
    return get_SysTipsWordCivility();
}

void TQXMForm::update_Caption()
{
    update_FormCaption();
}

bool TQXMForm::is_FullScr() const
{
    return is_FullScreen();
}

void TQXMForm::toggle_FullScr()
{
    opt_FullScreen();
}

void TQXMForm::show_FlashAnim(int32_t flashid)
{
    showDlg_Flash(flashid);
}

void TQXMForm::play_Wave(const QByteArray &wave)
{
    // The Go player serves this desk as well, since it is handed the wave data itself.
    play_GoSound(wave);
}

// ---- room tabs

TTenroFrameInterface *TQXMForm::open_GameTab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx,
                                             bool activate)
{
    // The result is null if no tab could be opened, and then the current page stays. Activation
    // relies on the new tab being the last one.
    TTenroFrameInterface *frm = open_RoomTab(kind, rmid, caption, imgidx);
    if (frm && activate)
        show_LastRoomPage();
    return frm;
}

void TQXMForm::show_RoomPage(int tbindex)
{
    // A negative index means there is no page to switch to, but the page update still runs.
    if (tbindex >= 0)
        set_ActivePageIndex(tbindex);
    doUpdate_PageChged();
}

void TQXMForm::show_LastRoomPage()
{
    // With 3 tabs this shows index 2. With none the index is -1, which show_RoomPage skips.
    show_RoomPage(PageControl_Main->count() - 1);
}

void TQXMForm::post_CloseRoomTab(int32_t rmid)
{
    post_CloseRoom(rmid);
}

void TQXMForm::post_CloseRoomNoExit(int32_t rmid)
{
    // The room id travels in both message parameters. This uses a message of its own,
    // WM_CLOSEROOM_NS, whereas post_CloseRoomTab goes through post_CloseRoom.
    send_WndMessage(WM_CLOSEROOM_NS, rmid, rmid);
}

bool TQXMForm::can_OpenRoom()
{
    return can_OpenNewRoom();
}

void TQXMForm::send_ExitRoom(int32_t rmid)
{
    dts_SndExtRmMsg(rmid);
}

TTenroFrameInterface *TQXMForm::open_RecdReplayRoom()
{
    return dotrs_CrtCChsRecoreViewRoom();
}

void TQXMForm::close_WaitBox()
{
    do_SysWaitDlg_Close(true);
}

QList<IRoomFrame *> TQXMForm::fullScr_RoomFrames()
{
    return get_FullScrRoomFrames();
}

bool TQXMForm::add_FullScrDlg(TDlgCtGmFullScrInterface *dlg)
{
    // add_Dlg reports success with zero or a positive value, so 0 must not be treated as failure.
    // Without a list the answer is false.
    return CtGmDlg_List && CtGmDlg_List->add_Dlg(dlg) >= 0;
}

// ---- users, games and the zone

void TQXMForm::send_UserCmd(const QString &usid, const QString &cmd)
{
    do_SendUsCmd(usid, cmd);
}

void TQXMForm::receive_UserCmd(const QString &usid, const QString &cmd)
{
    // Takes the path for incoming commands, with usid as the sender, while send_UserCmd takes the
    // outgoing one.
    do_ReceiveUsCmd(usid, cmd);
}

QString TQXMForm::gm_ApplyLine(const TTenroUserInfo *usinfo) const
{
    return get_GMApplyWebStr_Go(usinfo);
}

bool TQXMForm::apply_Game(int chstype, const QString &usid)
{
    return dotrs_GMApply(chstype, usid);
}

void TQXMForm::send_GameHeartBeat(int32_t rmid, int32_t lefttime, int32_t scdct)
{
    dts_SdHrtBeatWithGmPlay(rmid, lefttime, scdct);
}

bool TQXMForm::can_AppDbScrGm(int32_t chstype)
{
    // Without the zone frame there is nothing that could judge the request, so the answer is no.
    return frame_area && frame_area->core().doCan_AppDbScrGm(chstype);
}

void TQXMForm::cancel_DbScrCnt(int32_t chstype)
{
    if (frame_area)
        frame_area->core().do_CnlDBScrCnt(chstype);
}

TKZQXCntGmMng *TQXMForm::cnt_Model()
{
    // The club contest link comes first, because its model() falls back on a private model and so
    // yields one in any case. Without the link the result is the window's own model, which may be
    // null. The caller does not own the pointer.
    return QXCntCsm_Links ? &QXCntCsm_Links->model() : QXCntGm_Mng.get();
}

void TQXMForm::zone_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    // The zone is told only if its frame exists; otherwise the result is dropped here, as it is in
    // zone_SelfDBScrCntOver.
    if (frame_area)
        frame_area->core().doMsg_CntGmOver(chstype, cntid, gmid, iswin, isdraw);
}

void TQXMForm::zone_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (frame_area)
        frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

// ---- chat and the user menu

void TQXMForm::send_ChatText(int32_t rmid, const QString &text)
{
    dotrs_SendChatTxtMsg(rmid, text);
}

void TQXMForm::popup_PreChat(int32_t rmid, const QPoint &pos)
{
    popup_PreChatMsg(rmid, pos);
}

QString TQXMForm::choose_Face(QWidget *anchor)
{
    return choose_ChatFace(anchor);
}

bool TQXMForm::is_ChatForbidden(int32_t rmid) const
{
    return is_InForbitChatRm(rmid);
}

QString TQXMForm::chat_Line(const QString &usid, const QString &msg, int32_t chstype)
{
    // The two chat_Line overloads differ in the second argument, a text or a message number. An
    // integer passed there therefore selects the numbered message and is not shown as text.
    return get_ShowChatMsg_New(usid, msg, chstype);
}

QString TQXMForm::chat_Line(const QString &usid, int32_t msgid, int32_t chstype)
{
    return get_ShowChatMsg_New(usid, msgid, chstype);
}

QString TQXMForm::chat_LinePlain(const QString &text)
{
    // The plain variants take no chstype and use get_ShowChatMsg instead of get_ShowChatMsg_New.
    return get_ShowChatMsg(text);
}

QString TQXMForm::chat_LinePlain(const QString &usid, const QString &msg)
{
    return get_ShowChatMsg(usid, msg);
}

QString TQXMForm::chat_LinePlain(const QString &usid, int32_t msgid)
{
    return get_ShowChatMsg(usid, msgid);
}

void TQXMForm::call_Manager(int32_t rmid, int32_t reason)
{
    dotrs_USCallNTMNG(rmid, reason);
}

void TQXMForm::mng_JudgeLoss(int32_t rmid, int32_t resid)
{
    dotrs_NTMngJdgGMLoss(rmid, resid);
}

void TQXMForm::kick_FromRoom(int32_t rmid, const QString &usid)
{
    dotrs_UserReqTickOffRm(rmid, usid);
}

void TQXMForm::forbid_RoomChat(int32_t rmid, const QString &usid)
{
    dotrs_UserReqForbidMsg(rmid, usid);
}

void TQXMForm::permit_RoomChat(int32_t rmid, const QString &usid)
{
    dotrs_UserReqPermitMsg(rmid, usid);
}

void TQXMForm::mng_ForbidChatAll(const QString &usid)
{
    // Takes no room id, unlike forbid_RoomChat, so the request is not tied to one room.
    // mng_KickFromPlatform differs from kick_FromRoom in the same way.
    dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TQXMForm::mng_KickFromPlatform(const QString &usid)
{
    dotrs_UserReqTickOffPtFormByMng(usid);
}

void TQXMForm::open_ShortMsg(const QString &usid)
{
    dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMForm::open_SendMoney(const QString &usid)
{
    dts_AppSndVRMny(usid);
}

// ---- the school rooms' voice

TACMWaveOut *TQXMForm::voice_Player(bool make)
{
    // With make false the caller gets the current player, which may be null, and voice_Out() is
    // not called. Code that only wants to act on a player already there should pass false.
    return make ? voice_Out() : ACWave_Out;
}

void TQXMForm::show_VolumeCtrl(QWidget *btn, bool mic)
{
    // This overload picks the control by the mic flag; the other one works on the given output,
    // such as the player from voice_Player.
    doSDlg_SdVolCtrl(btn, mic);
}

void TQXMForm::show_VolumeCtrl(QWidget *btn, TACMWaveOut *out)
{
    doSDlg_SdVolCtrl(btn, out);
}

void TQXMForm::send_UdpHello()
{
    // The packet consists of the user's id in UTF-8, so it is sent only when there is a user with
    // a non-empty id. A port of 0 or below means no UDP server is known, and nothing is sent.
    const TTenroUserInfo *me = USER_INFO.get();
    if (me && !me->user_id.isEmpty() && Sv_UdpPort > 0)
        to_SendUdpMsg(Sv_UdpIp, Sv_UdpPort, me->user_id.toUtf8());
}

void TQXMForm::send_SclVoice(int32_t rmid, const QByteArray &coded)
{
    doNt_Snd_SclRmSdSound(rmid, coded);
}

void TQXMForm::send_SclRecvMode(int32_t rmid, bool udp)
{
    doNt_Snd_CgRecSoundTp(rmid, udp);
}

// ---- records and the study window

QWidget *TQXMForm::study_Dlg(int index) const
{
    // There are five slots, 0 to 4, and any other index gives null instead of reading past the
    // array. The 5 must stay in step with the size of StudyDlg. A slot without a dialog gives null
    // too.
    return index >= 0 && index < 5 ? StudyDlg[index].data() : nullptr;
}

void TQXMForm::reg_Study(int index, QWidget *dlg)
{
    reg_StudyDlg(index, dlg, false);
}

void TQXMForm::send_SmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm)
{
    dts_SdSmcDgm(rmid, dgm);
}

bool TQXMForm::is_FollowStudy() const
{
    return is_BocFollowStudy();
}

void TQXMForm::show_CCRcdList()
{
    show_QPRcdList(1);
}

ICChsRcdListDlg *TQXMForm::cc_RcdListDlg()
{
    return get_CChsRcdListDlg();
}

ICChsSvQPListDlg *TQXMForm::cc_SvQPListDlg()
{
    return get_CChsSvQPListDlg();
}

ICChsUsQPListDlg *TQXMForm::cc_UsQPListDlg()
{
    return get_CChsUsQPListDlg();
}
