// The contest room's game: set-up, ready countdown, guess, start, entry, moves, clocks,
// heartbeat, disconnections, draw offers, resignation, claims and the end of the game.
#include "CFmCCQXCntGmRm.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZTimeShow.h"
#include "CTenroDrawUtil.h"

#include "CCChsNetStates.h"
#include "CDlgCChsQPStudy.h"
#include "CKZCChsTrsBean.h"
#include "CKZCCQXCntGmMng.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "ICCBoardHost.h"
#include "ICChsCntGmRoomHost.h"
#include "ICChsPlayRoomHost.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace fmccqxcntgmrm_game {

const QString SEP = QStringLiteral("=========");
// One threshold for two things: at ten seconds or less player_ClockText drops to the seconds
// alone, and GmTmMng_OnlyShow passes true to show_ClockAlarm.
constexpr int32_t ALARM_SECS = 10;

// The players' clocks: hours, minutes and seconds; the seconds alone in the last ten.
QString player_ClockText(int32_t secs)
{
    return TKZTimeShow::get_TmText(secs, secs <= ALARM_SECS ? 1 : 3);
}

// The lost-link count-down: minutes and seconds.
QString clock_Text(int32_t secs)
{
    // Held at zero so that a countdown which has run below it still reads 00:00. 300 gives 05:00
    // and 75 gives 01:15.
    const int32_t s = secs < 0 ? 0 : secs;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The placeholder in these texts is %1% with a closing percent sign, so it is replaced as plain
// text; QString::arg would take %1 and leave the last percent sign standing.
QString with_Nick(const char *key, const QString &nick)
{
    return tenroText(key).replace(QStringLiteral("%1%"), nick, Qt::CaseInsensitive);
}

} // namespace fmccqxcntgmrm_game

using namespace fmccqxcntgmrm_game;

// ---- memo, panels, skins, buttons ----------------------------------------------------------

void TFmCCQXCntGmRm::add_GmInfo(const QString &text, bool sep)
{
    // Returning before the separator keeps a lone SEP line out of the memo. Callers rely on this:
    // get_GmResult_ShowStr returns an empty text for an unknown winner code, and it is passed
    // straight on to here.
    if (text.isEmpty())
        return;
    if (sep)
        Memo_GmInfo->appendPlainText(SEP);
    Memo_GmInfo->appendPlainText(text);
}

// The two user objects are filled by seat, not by colour: GmUserObj_Fst is user 1 and
// GmUserObj_Sct user 2, whoever moves first. The disconnection flags and counts and the winner
// codes 1 and 2 follow the same seats. The clocks GmTm_Fst and GmTm_Sct go by colour instead, red
// and black, and User1_IsFst translates between the two. Mixing them up gives one player the
// other's time or result.
void TFmCCQXCntGmRm::set_Users(const QString &us1id, const QString &us1nick, int32_t us1lev, int32_t us1score,
                               const QString &us2id, const QString &us2nick, int32_t us2lev, int32_t us2score)
{
    GmUserObj_Fst->user_id = us1id;
    GmUserObj_Fst->user_nickname = us1nick;
    GmUserObj_Fst->us_cchs_level = us1lev;
    GmUserObj_Fst->usScore_CC = us1score;
    GmUserObj_Sct->user_id = us2id;
    GmUserObj_Sct->user_nickname = us2nick;
    GmUserObj_Sct->us_cchs_level = us2lev;
    GmUserObj_Sct->usScore_CC = us2score;
    Mng_CntGm->Own_UserId = own_Id();
    Mng_CntGm->Own_IsCntMng = own_IsCntMng();
}

// Compares with user 1 only, so an id that is not user 1's makes user 2 the first mover. With
// users A and B and fstid B, User1_IsFst is false, gmusid_fst is B and gmusid_sct is A, while
// GmUserObj_Fst stays A. set_Users must have run before.
void TFmCCQXCntGmRm::gmLogc_SetGmRealUsFst(const QString &fstid)
{
    User1_IsFst = fstid == GmUserObj_Fst->user_id;
    gmusid_fst = User1_IsFst ? GmUserObj_Fst->user_id : GmUserObj_Sct->user_id;
    gmusid_sct = User1_IsFst ? GmUserObj_Sct->user_id : GmUserObj_Fst->user_id;
}

// Needs both ids in place. The text is kept in QXCntGm_SInfo because the start and the entry hand
// it to set_PexaUserInfo later; without a contest host the bare game id stands in for it.
void TFmCCQXCntGmRm::add_CntGmInfoShow()
{
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty())
        QXCntGm_SInfo = tenroText("QXGM_GMBEDEL");
    else
        QXCntGm_SInfo = CntHost ? CntHost->get_CntGmShowStr(QXCTGM_SeqId) : QXCTGM_SeqId;
    add_GmInfo(QXCntGm_SInfo);
}

QString TFmCCQXCntGmRm::get_LmTmText(int32_t secs)
{
    return TTenroUtils::get_LmtmCaption(secs);
}

// Reads GM_RuleInfo, so the caller fills time_base and time_step first. The same two texts go to
// the memo and to the labels.
void TFmCCQXCntGmRm::add_GmRuleInfoToShow()
{
    Memo_GmInfo->appendPlainText(SEP);
    const QString lm = get_LmTmText(GM_RuleInfo.time_base);
    const QString stp = tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" :") + QString::number(GM_RuleInfo.time_step);
    Memo_GmInfo->appendPlainText(QStringLiteral("  ") + lm + QStringLiteral(" ; ") + stp);
    Memo_GmInfo->appendPlainText(QStringLiteral("  ") + tenroText("GAME_NOTPMTREGRET"));
    if (Is_CntGmAtch)
        Memo_GmInfo->appendPlainText(tenroText("QXGMMSG_GMISADGM"));
    // On a plate: in the full-screen window the room lies on the skin picture.
    TTenroDrawUtil::set_TextOnPlate(Label_LmtmInfo, lm);
    TTenroDrawUtil::set_TextOnPlate(Label_StpTmInfo, stp);
}

// Puts the base time on both clock labels and lights red's. On entry to a running game it must
// therefore come before the GmTmMng_ReSetTmVal calls, or the base time would cover the times
// really left.
void TFmCCQXCntGmRm::set_GmUsRmShowInfo()
{
    const TTenroUserInfo *rd = red_User(), *bk = black_User();
    Label_RedName->setText(rd->user_nickname + QStringLiteral(" ( ")
                           + TTenroUserInfo::getUserCCHSLevelString(rd->us_cchs_level) + QStringLiteral(" )"));
    Label_BlackName->setText(bk->user_nickname + QStringLiteral(" ( ")
                             + TTenroUserInfo::getUserCCHSLevelString(bk->us_cchs_level) + QStringLiteral(" )"));
    SpTm_Rd_AllTm->setText(TKZTimeShow::get_TmText(GM_RuleInfo.time_base, 3));
    SpTm_Bk_AllTm->setText(TKZTimeShow::get_TmText(GM_RuleInfo.time_base, 3));
    SpTm_Rd_AllTm->setEnabled(true);
    SpTm_Bk_AllTm->setEnabled(false);
    for (auto [us, label] : {std::pair{rd, Image_RedFace}, std::pair{bk, Image_BKFace}}) {
        // The face number comes from the hall's user record, since the game's own user objects get
        // only id, nickname, level and score in set_Users. If the user or the picture is not
        // found, the label keeps what it shows.
        const TTenroUserInfo *hall = Host ? Host->get_UserInfo_InAll(us->user_id) : nullptr;
        const QImage img = hall && ResMix ? ResMix->get_UsFace(hall->user_faceid) : QImage();
        if (!img.isNull())
            label->setPixmap(QPixmap::fromImage(img));
    }
}

void TFmCCQXCntGmRm::order_PlayerPanels()
{
    // The side shown at the bottom of the board has its panel at the bottom of the column.
    const bool reddown = Mng_CntGm->get_IsRedDown();
    QWidget *topp = reddown ? Panel_SctUser : Panel_FstUser;
    QWidget *btmp = reddown ? Panel_FstUser : Panel_SctUser;
    for (QWidget *w : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        Lay_Players->removeWidget(w);
    // With the three panels taken out, what remains in the layout are the stretches of the
    // previous call. takeAt hands over ownership, so they are deleted here; left in place, they
    // would pile up with each reordering.
    while (Lay_Players->count() > 0)
        delete Lay_Players->takeAt(0);
    Lay_Players->addWidget(topp);
    Lay_Players->addStretch(1);
    Lay_Players->addWidget(Panel_GmInfo);
    Lay_Players->addStretch(1);
    Lay_Players->addWidget(btmp);
}

// Undoes doSet_UsIf_GmRst, which hides the winner's clock to show the mark. Both clocks must come
// back before another game is shown in the same room.
void TFmCCQXCntGmRm::hide_ResultMarks()
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ})
        l->hide();
    SpTm_Rd_AllTm->show();
    SpTm_Bk_AllTm->show();
}

// Switches the panes and the bottom tools between player and watcher, and tells the manager which
// side this screen plays. The first mover is worked out from User1_IsFst, so gmLogc_SetGmRealUsFst
// has to run earlier. dts_GameOver also calls it with true for a player, which ends his role on
// the board.
void TFmCCQXCntGmRm::setSkin_IsLkOn(bool lkon)
{
    RmTp_IsLkON = lkon;
    Wbw_GmChat->setVisible(!lkon);
    Wbw_LkOnChat->setVisible(lkon);
    Pnl_Lft_BtmTlGm->setVisible(!lkon);
    Pnl_Lft_BtmTlLkOn->setVisible(lkon);
    if (lkon) {
        Mng_CntGm->game_setSelfActor(-1);
        return;
    }
    const QString me = own_Id();
    const QString fst = User1_IsFst ? GmUserObj_Fst->user_id : GmUserObj_Sct->user_id;
    const QString sct = User1_IsFst ? GmUserObj_Sct->user_id : GmUserObj_Fst->user_id;
    Mng_CntGm->game_setSelfActor(me == fst ? 1 : me == sct ? 2 : -1);
}

// Starts with the game buttons off and turns on what the status allows, so no button keeps a state
// from the previous phase. It also enables the exit button again, and a caller that wants it off
// must disable it afterwards.
void TFmCCQXCntGmRm::refresh_ToolButtons()
{
    Btn_RExtRoom->setEnabled(true);
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_ToLoss, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                               Btn_goEnd, Btn_RStudy, Btn_TrsBoard, Btn_ShowCodP})
        b->setEnabled(false);
    // The chat line stays as the permission left it: a line that may not chat would drop what
    // is typed without a word.
    Edit_Chat->setEnabled(is_CanChatMsg);
    Btn_ChatImgs->setEnabled(is_CanChatMsg);
    if (Status_CntGm == ST_NONE)
        return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    const bool player = is_SelfGmUser();
    // Stepping through the moves and the study window are for a finished game or for a watcher. A
    // player in a running game falls through to the resign and draw buttons.
    if (Status_CntGm == ST_OVER || (Status_CntGm == ST_PLAY && !player)) {
        for (TKZImgGdiBitBtn *b :
             {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_RStudy})
            b->setEnabled(true);
        return;
    }
    // While the lost-link countdown runs, both buttons stay off. The timer's state is the test, so
    // a caller changing it must do so before calling here.
    if (Status_CntGm == ST_PLAY && !Timer_DisCt->isActive()) {
        Btn_ToLoss->setEnabled(true);
        Btn_ToStdOff->setEnabled(Mng_CntGm->Mng_Mode == TKZCCQXCntGmMng::MD_PLAY && Mng_CntGm->Game_Turn);
    }
}

// The light version of refresh_ToolButtons, run after a change of turn, pause or disconnection.
// The draw button goes off first and returns only for the side to move, in play mode and with
// offers left. An early return leaves the resign button as it stood.
void TFmCCQXCntGmRm::set_GmToolBtnEnb()
{
    if (Status_CntGm != ST_PLAY || !is_SelfGmUser())
        return;
    Btn_ToStdOff->setEnabled(false);
    if (Timer_DisCt->isActive() || Mng_CntGm->Mng_Mode != TKZCCQXCntGmMng::MD_PLAY)
        return;
    Btn_ToLoss->setEnabled(true);
    Btn_ToStdOff->setEnabled(Mng_CntGm->Game_Turn && AppStdOff_Count < TTenroUtils::STDOFF_MAX);
}

// cal_Stop charges the seconds already due before the clock stands. The buttons come last, because
// set_GmToolBtnEnb reads the manager's mode after game_Pause.
void TFmCCQXCntGmRm::set_GmPause()
{
    Mng_CntGm->game_Pause();
    cal_Stop();
    set_GmToolBtnEnb();
}

// Counterpart of set_GmPause for players, used after a refused draw offer and when the missing
// player is back. cal_Start begins a new count, so the time spent in the pause is not charged to
// anybody.
void TFmCCQXCntGmRm::set_GmContinue()
{
    if (!is_SelfGmUser())
        return;
    Mng_CntGm->game_Continue();
    if (Status_CntGm == ST_PLAY) {
        cal_Start();
        set_GmToolBtnEnb();
    }
}

bool TFmCCQXCntGmRm::can_ShowClock() const
{
    return !RmTp_IsLkON || Mng_CntGm->can_ShowStone_ByLkOn();
}

// ---- set-up, ready countdown, guess ------------------------------------------------------

void TFmCCQXCntGmRm::dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                       const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                       const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                       bool isaddgm, bool, const QStringList &uslist)
{
    set_RoomNum(rmid);
    hide_ResultMarks();
    QXCnt_SeqId = cntid;
    QXCTGM_SeqId = gmid;
    set_Users(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    Int_GmDwCnt = dwsdct;
    Is_CntGmAtch = isaddgm;
    add_userList(uslist);
    if (const TTenroUserInfo *me = own_User())
        add_user(*me, true);
    sort_Users();
    Status_CntGm = ST_NONE;
    add_CntGmInfoShow();
    // The colours are not settled yet, so user 1 stands under red and user 2 under black for now.
    // set_GmUsRmShowInfo writes the real sides, with levels, at the start.
    Label_BlackName->setText(us2nick);
    Label_RedName->setText(us1nick);
    refresh_ToolButtons();
    // Must follow refresh_ToolButtons: the countdown disables the exit button for a player, and
    // the refresh would enable it again.
    if (dwsdct > 0)
        dts_RecGmRdyDwCnt(dwsdct, isaddgm);
}

void TFmCCQXCntGmRm::dts_RecGmRdyDwCnt(int dwct, bool isaddgm)
{
    // A watcher sees the countdown of an added game only.
    const bool player = is_SelfGmUser();
    if (!player && !Is_CntGmAtch)
        return;
    // A player's status is already ST_PLAY during the countdown, before any move is possible. That
    // is why dts_SndStdOff also checks whether Pnl_GmReady is visible.
    if (player) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = ST_PLAY;
        if (CntHost)
            CntHost->cancel_HallReadyCC();
    }
    Is_CntGmAtch = isaddgm;
    Lbl_RdyGm->setText(tenroText(isaddgm ? "QXGM_GMADDPYVSRDY" : "QXGM_GMPYVSRDY"));
    Pnl_GmReady->move((Pnl_GmBoardBase->width() - Pnl_GmReady->width()) / 2,
                      (Pnl_GmBoardBase->height() - Pnl_GmReady->height()) / 2);
    STmShow_GmReady->setText(QString::number(dwct));
    Int_GmDwCnt = dwct;
    set_BdSmBtnPos(false);
    // A count of zero sets the texts but shows no panel and starts no timer.
    if (dwct > 0) {
        Pnl_GmReady->show();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

void TFmCCQXCntGmRm::Timer_GmReadyTimer()
{
    // Zero is still shown for one tick. From 3 the panel reads 3, 2, 1, 0, and the fourth tick
    // brings the count to -1, stops the timer and hides the panel.
    --Int_GmDwCnt;
    if (Int_GmDwCnt >= 0) {
        STmShow_GmReady->setText(QString::number(Int_GmDwCnt));
        return;
    }
    Timer_GmReady->stop();
    Pnl_GmReady->lower();
    Pnl_GmReady->hide();
}

void TFmCCQXCntGmRm::showDlg_GuessStone(bool isptqst)
{
    Pnl_GmReady->hide();
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;
    if (is_SelfGmUser()) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = ST_PLAY;
    }
    // The question runs after the message handler has returned, and its box may outlive the room.
    // The guarded pointer is therefore tested when the step begins and again after the answer,
    // before any member is touched.
    QPointer<TFmCCQXCntGmRm> self(this);
    run_Later([self, isptqst] {
        if (!self || !self->CntHost)
            return;
        const int32_t r = self->CntHost->ask_CntGuessFst(self->Room_Num, isptqst);
        if (!self)
            return;
        // Only the first choice (to move first) is a true answer.
        self->CntHost->dSnd_QXGm_GmGusFst(self->Room_Num, r == 0, isptqst);
    });
}

// ---- start and entry ----------------------------------------------------------------------

void TFmCCQXCntGmRm::dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall,
                                         int stmstp, int stmsnd, int stmcut)
{
    const bool player = is_SelfGmUser();
    if (player && CntHost && CntHost->has_CntFullScrDlg(Room_Num))
        CntHost->set_CntFullScrDlg(Room_Num, true);
    // The number marks this game. Delayed questions remember it and compare it after the user's
    // answer, and the study window is matched by it, so an answer or a move for the previous game
    // does not reach this one.
    ++Now_QPNumID;
    Questions->game_Ended();
    QXCTGM_SeqId = gmid;
    Is_CntGmAtch = isaddgm;
    Pnl_GmReady->hide();
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;
    hide_ResultMarks();
    // One set of limits fills both clocks, so the two sides start with the same total, step and
    // extra-time values.
    TKZHanvoGmTmMng ctl;
    ctl.tm_all = stmall;
    ctl.tm_stp = stmstp;
    ctl.tm_scnd = stmsnd;
    ctl.tm_scount = stmcut;
    GmTm_Fst.ini_GmVal(&ctl);
    GmTm_Sct.ini_GmVal(&ctl);
    Is_InRdSct_Fst = Is_InRdSct_Sct = false;
    gmLogc_SetGmRealUsFst(fstuser);
    Status_CntGm = ST_PLAY;
    GmOverRst_ShowStr.clear();
    if (player && Host)
        Host->set_GmRsting(false);
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    AppStdOff_Count = 0;
    // Moves still waiting for an echo belong to the previous game. Left counted, they would let
    // take_BackUnconfirmed remove moves from the new one.
    Own_Unconfirmed = 0;
    Clock_AtMove.clear();
    GM_RuleInfo = TKZCChsGameRuleInfo();
    TKZCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = stmall;
    GM_RuleInfo.time_step = stmstp;
    GM_RuleInfo.time_sec = stmsnd;
    setSkin_IsLkOn(!player);
    if (player) {
        Timer_HeatBeat->start();
        cal_Start();
    } else {
        Timer_HeatBeat->stop();
        // A plain stop, not cal_Stop: that one would charge the seconds of a clock still running
        // to the values filled in just above. After it, only a contest manager's watching screen
        // starts counting here.
        Timer_Cal->stop();
        if (own_IsCntMng())
            cal_Start();
    }
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    sort_Users();
    if (Host)
        Host->update_FormCaption();
    Mng_CntGm->game_Start(GM_RuleInfo, fstuser);
    const TTenroUserInfo *rd = red_User(), *bk = black_User();
    Mng_CntGm->set_PexaUserInfo(QXCntGm_SInfo, rd->user_nickname,
                                TTenroUserInfo::getUserCCHSLevelString(rd->us_cchs_level), bk->user_nickname,
                                TTenroUserInfo::getUserCCHSLevelString(bk->us_cchs_level), QString());
    // A player who is not in the room at the start counts as disconnected.
    IsGmUsDsNet_Fst = IsGmUsDsNet_Sct = false;
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Fst->user_id)) {
        IsGmUsDsNet_Fst = true;
        GmUsDsNtCount_Fst = 1;
    }
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Sct->user_id)) {
        IsGmUsDsNet_Sct = true;
        GmUsDsNtCount_Sct = 1;
    }
    // Stops the clock that may have been started above and opens the lost-link countdown. It acts
    // only in ST_PLAY, so the status has to be set by now.
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
        gm_UserDisNet();
    // Comes after gm_UserDisNet because the draw and resign buttons depend on whether Timer_DisCt
    // is running.
    refresh_ToolButtons();
    GmTmMng_OnlyShow(true, true);
    GmTmMng_OnlyShow(false, false);
    if (player) {
        order_PlayerPanels();
        add_GmInfo(tenroText(fstuser != own_Id() ? "GAME_READYOTHERGO" : "GAME_READYGO"));
    }
    if (CntHost)
        add_GmInfo(CntHost->get_GmStdOffNote(QXCTGM_SeqId, isaddgm));
}

void TFmCCQXCntGmRm::dts_RecIniGmPlayRm(const TCCCntGmRmState &st)
{
    Is_CntGmAtch = st.isaddgm;
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
    // Stopped directly, without charging: the clock values are about to be replaced by those in
    // the server's state.
    for (QTimer *t : {Timer_Cal, Timer_DisCt, Timer_HeatBeat, Timer_GmReady})
        t->stop();
    SpTm_DisCnt->hide();
    set_RoomNum(st.rmid);
    hide_ResultMarks();
    QXCnt_SeqId = st.cntid;
    QXCTGM_SeqId = st.gmid;
    set_Users(st.us1id, st.us1nick, st.us1lev, st.us1score, st.us2id, st.us2nick, st.us2lev, st.us2score);
    const QString me = own_Id();
    // The own number of draw offers comes from the server, so leaving and entering again does not
    // give new ones. A watcher gets the maximum, which counts as none left.
    AppStdOff_Count = me == st.us1id ? st.us1apstct : me == st.us2id ? st.us2apstct : TTenroUtils::STDOFF_MAX;
    add_userList(st.uslist);
    if (const TTenroUserInfo *own = own_User())
        add_user(*own, true);
    sort_Users();
    add_CntGmInfoShow();
    TKZHanvoGmTmMng ctl;
    ctl.tm_all = st.stmall;
    ctl.tm_stp = st.stmstp;
    ctl.tm_scnd = st.stmsnd;
    ctl.tm_scount = st.stmcut;
    GmTm_Fst.ini_GmVal(&ctl);
    GmTm_Sct.ini_GmVal(&ctl);
    gmLogc_SetGmRealUsFst(st.us1isfst ? st.us1id : st.us2id);
    GM_RuleInfo = TKZCChsGameRuleInfo();
    TKZCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = st.stmall;
    GM_RuleInfo.time_step = st.stmstp;
    GM_RuleInfo.time_sec = st.stmsnd;
    // Any status other than ST_PLAY is taken as a finished game, and the result text is then built
    // from the winner and the code in the state.
    const bool over = st.gmstus != ST_PLAY;
    if (!over) {
        Status_CntGm = ST_PLAY;
        GmOverRst_ShowStr.clear();
    } else {
        Status_CntGm = ST_OVER;
        GmOverRst_ShowStr = get_GmResult_ShowStr(st.gmwiner, st.winscr);
    }
    const bool player = is_SelfGmUser();
    // A player who enters his finished game gets the watcher's panes and no side on the board, as
    // after dts_GameOver.
    setSkin_IsLkOn(!player || over);
    const QString fstid = User1_IsFst ? st.us1id : st.us2id;
    Mng_CntGm->ini_QPAllInfo(GM_RuleInfo, fstid, over, GmOverRst_ShowStr, st.strec);
    const TTenroUserInfo *rd = red_User(), *bk = black_User();
    Mng_CntGm->set_PexaUserInfo(QXCntGm_SInfo, rd->user_nickname,
                                TTenroUserInfo::getUserCCHSLevelString(rd->us_cchs_level), bk->user_nickname,
                                TTenroUserInfo::getUserCCHSLevelString(bk->us_cchs_level), GmOverRst_ShowStr);
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    sort_Users();
    // From seats to colours. If user 2 moves first, with us1lftm 90 and us2lftm 120, red's clock
    // gets 120 and black's 90.
    const int32_t fstleft = st.us1isfst ? st.us1lftm : st.us2lftm;
    const int32_t sctleft = st.us1isfst ? st.us2lftm : st.us1lftm;
    GmTm_Fst.tm_remall = fstleft;
    GmTm_Sct.tm_remall = sctleft;
    GmTmMng_ReSetTmVal(true, fstleft);
    GmTmMng_ReSetTmVal(false, sctleft);
    // GmTmMng_ReSetTmVal lights the side opposite to the one it sets, so after the two calls above
    // red is lit whoever is to move. These two lines light the side whose turn it is.
    SpTm_Rd_AllTm->setEnabled(Mng_CntGm->Is_GmFstTurn);
    SpTm_Bk_AllTm->setEnabled(!Mng_CntGm->Is_GmFstTurn);
    Is_InRdSct_Fst = fstleft <= 0;
    Is_InRdSct_Sct = sctleft <= 0;
    if (over) {
        add_GmInfo(GmOverRst_ShowStr);
    } else {
        IsGmUsDsNet_Fst = st.us1isdsnet;
        IsGmUsDsNet_Sct = st.us2isdsnet;
        GmUsDsNtCount_Fst = st.us1dsct;
        GmUsDsNtCount_Sct = st.us2dsct;
        // The state may still list this user as lost, but receiving it means he is connected.
        // Without clearing the own flag, his return would open a countdown against himself.
        if (me == st.us1id)
            IsGmUsDsNet_Fst = false;
        if (me == st.us2id)
            IsGmUsDsNet_Sct = false;
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
            gm_UserDisNet();
        else
            Mng_CntGm->Is_InDiscont = false;
    }
    refresh_ToolButtons();
    set_BdSmBtnPos(false);
    if (over) {
        SpTm_Rd_AllTm->setEnabled(false);
        SpTm_Bk_AllTm->setEnabled(false);
        doSet_UsIf_GmRst(st.gmwiner);
        return;
    }
    // The clock and the heartbeat run only while neither player is missing. Otherwise
    // gm_UserDisNet has just stopped them, and starting them here would charge time during the
    // lost-link countdown.
    const bool nodisc = !IsGmUsDsNet_Fst && !IsGmUsDsNet_Sct;
    if (player) {
        if (nodisc) {
            cal_Start();
            Timer_HeatBeat->start();
        }
        order_PlayerPanels();
    } else if (Mng_CntGm->can_ShowStone_ByLkOn() && nodisc) {
        cal_Start();
    }
    if (CntHost)
        add_GmInfo(CntHost->get_GmStdOffNote(QXCTGM_SeqId, Is_CntGmAtch));
}

// ---- moves ------------------------------------------------------------------------------

void TFmCCQXCntGmRm::dts_SndGoStone(const QPoint &src, const QPoint &dst, int32_t mvrst)
{
    // The seconds due at the click (a tick late on a busy screen) are the mover's.
    cal_Stop();
    // The mover's clock: the manager has already passed the turn on.
    const bool redmoved = !Mng_CntGm->Is_GmFstTurn;
    TKZHanvoGmTmMng &clk = redmoved ? GmTm_Fst : GmTm_Sct;
    // A move in the clock's last shown second goes out with its step time too: the server, which
    // keeps the time, decides whether it came in time.
    Clock_AtMove.keep(Own_Unconfirmed, GmTm_Fst, GmTm_Sct);
    // The increment is added before sending. With 45 seconds left and a step of 10, the message
    // carries 55, and 55 stands on the mover's clock until the echo brings the server's figure. A
    // clock at -1, still shown as zero, gives 9.
    const int32_t t = clk.tm_remall + clk.tm_stp;
    GmTmMng_ReSetTmVal(redmoved, t);
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXCntGm_AppStepGo(Room_Num, t, src.x(), src.y(), dst.x(), dst.y());
    // Raised after Clock_AtMove.keep has seen the old count, and lowered by the echo in
    // dts_RecGoStone. What remains is the number of moves take_BackUnconfirmed has to undo.
    ++Own_Unconfirmed;
    addIfTMemo_GmGoStoneRst(mvrst);
    // A deciding move pauses the game and sends a claim, and returns before the opponent's clock
    // starts. The game is not marked as over here; that happens in dts_GameOver.
    switch (mvrst) {
    case KZCC_MV_KILLKING:
    case KZCC_MV_NOREPLY: dts_KillKing(); return;
    case KZCC_MV_RULELOSE: dts_LossByVnRule(); return;
    case KZCC_MV_RULEDRAW: dts_GmEqByVnRule(); return;
    default: break;
    }
    set_GmToolBtnEnb();
    if (can_ShowClock())
        cal_Start();
}

void TFmCCQXCntGmRm::dts_RecGoStone(const QString &usid, int32_t fx, int32_t fy, int32_t tx, int32_t ty,
                                    int32_t lefttime)
{
    if (Status_CntGm != ST_PLAY)
        return;
    // Read before cal_Stop, which makes the timer inactive. It decides whether the clock resumes
    // when the received points turn out to be no move.
    const bool wasrunning = Timer_Cal->isActive();
    cal_Stop();
    if (usid == own_Id() && is_SelfGmUser()) {
        // The server's echo of the own move: only the own clock is corrected.
        Own_Unconfirmed = std::max(0, Own_Unconfirmed - 1);
        GmTmMng_ReSetTmVal(!Mng_CntGm->Is_GmFstTurn, lefttime);
        if (Mng_CntGm->Mng_Mode == TKZCCQXCntGmMng::MD_PLAY)
            cal_Start();
        return;
    }
    // The step count is the test for whether the board took the move: if it is unchanged, the
    // turn, clocks, memo and buttons must stay as they are.
    const int32_t before = Mng_CntGm->get_NowStCount();
    const bool player = Mng_CntGm->UsTp_Self != -1;
    const int32_t rst = Mng_CntGm->game_GoStone(QPoint(fx, fy), QPoint(tx, ty));
    if (Mng_CntGm->get_NowStCount() == before) {
        // Points off the board are no move: the game goes on as it was, its count too.
        if (wasrunning)
            Timer_Cal->start();
        return;
    }
    if (player && rst == KZCC_MV_ILLEGAL)
        add_GmInfo(tenroText("MSG_CCBDOUTSTEPREC"));
    if (!RmTp_IsLkON && player && rst != KZCC_MV_ILLEGAL && rst != KZCC_MV_RULELOSE && rst != KZCC_MV_RULEDRAW)
        toShow_GmRuleInfo();
    // Passes the move on to a study window opened from this same game, so that it keeps up with
    // the board.
    if (Is_NeedRfhStdyDlg()) {
        bool ok = false;
        const CSCCMovPs mv = Mng_CntGm->get_LastStep(ok);
        if (ok)
            Host->get_CChsStudyDlg()->doRfsh_GoStep(mv.src_pos, mv.dst_pos);
    }
    addIfTMemo_GmGoStoneRst(rst);
    // game_GoStone has already passed the turn on, so the side not to move is the mover, and the
    // server's remaining time is his.
    GmTmMng_ReSetTmVal(!Mng_CntGm->Is_GmFstTurn, lefttime);
    set_GmToolBtnEnb();
    if (can_ShowClock() && !IsGmUsDsNet_Fst && !IsGmUsDsNet_Sct)
        cal_Start();
}

bool TFmCCQXCntGmRm::take_BackUnconfirmed()
{
    // The count is cleared even when nothing can be taken back, so that a second call does not
    // undo the same moves again.
    const int32_t n = std::exchange(Own_Unconfirmed, 0);
    const int32_t mode = Mng_CntGm->Mng_Mode;
    // Pause is accepted beside play, because an own move that captures the king or ends the game
    // by rule has already paused it through set_GmPause.
    if (n <= 0 || !is_SelfGmUser() || Status_CntGm != ST_PLAY
        || (mode != TKZCCQXCntGmMng::MD_PLAY && mode != TKZCCQXCntGmMng::MD_PAUSE))
        return false;
    // Undoes up to n own moves and ends early as soon as the manager has none to give back.
    for (int32_t k = 0; k < n && Mng_CntGm->take_BackOwnMove(); ++k) { }
    // The clocks stand as they stood when the move went out: without its increment, and the
    // opponent's turn never began.
    if (Clock_AtMove.restore(GmTm_Fst, GmTm_Sct)) {
        // Stopped without charging: the restored values already are the clocks to show, and
        // cal_Stop would take the seconds since the move from them.
        Timer_Cal->stop();
        const bool red = Mng_CntGm->Is_GmFstTurn;
        GmTmMng_OnlyShow(red, true);
        GmTmMng_OnlyShow(!red, false);
        // Uses the mode read before the moves were undone. A paused game or a missing player
        // leaves the restored clocks standing.
        if (mode == TKZCCQXCntGmMng::MD_PLAY && !IsGmUsDsNet_Fst && !IsGmUsDsNet_Sct)
            cal_Start();
    }
    add_GmInfo(tenroText("MSG_MOVENOTSENT"));
    return true;
}

// Room and game number must both match. A study window left open from an earlier game in this room
// has the older number and gets no moves of the present one.
bool TFmCCQXCntGmRm::Is_NeedRfhStdyDlg() const
{
    TDlgCChsQPStudy *dlg = Host ? Host->get_CChsStudyDlg() : nullptr;
    return dlg && dlg->Room_Num == Room_Num && dlg->Now_QPNumID == Now_QPNumID;
}

void TFmCCQXCntGmRm::crt_StudyWindow()
{
    std::unique_ptr<TKZCCQiPu> qp = Mng_CntGm->get_NowStdyManulChs();
    // At the move the room's board shows.
    if (qp && Host)
        Host->toShowStudyDlg_CC(*qp, Room_Num, is_CanDgmMsg, Now_QPNumID, Mng_CntGm->St_Index);
}

// ---- clocks and heartbeat -----------------------------------------------------------------

void TFmCCQXCntGmRm::GmTmMng_OnlyShow(bool red, bool enabled)
{
    // Shows the stored value without changing it. A clock can stand at -1 before its claim, so the
    // display is held at zero; enabled only marks the side as the running one.
    QLabel *disp = red ? SpTm_Rd_AllTm : SpTm_Bk_AllTm;
    const int32_t v = std::max(0, (red ? GmTm_Fst : GmTm_Sct).tm_remall);
    TTenroDrawUtil::show_ClockAlarm(disp, v <= ALARM_SECS);
    disp->setText(player_ClockText(v));
    disp->setEnabled(enabled);
}

// The red argument names the side whose time is set, normally the one that has just moved, so the
// other side is lit. Setting red to 55 shows 55 on red's clock and lights black's. The value is
// stored even where the clocks are not shown, which keeps a later display correct.
void TFmCCQXCntGmRm::GmTmMng_ReSetTmVal(bool red, int32_t secs)
{
    (red ? GmTm_Fst : GmTm_Sct).tm_remall = secs;
    if (!can_ShowClock())
        return;
    GmTmMng_OnlyShow(true, !red);
    GmTmMng_OnlyShow(false, red);
}

// Cal_Red is fixed here and not read again at each tick. When an own move arrives, the manager has
// already passed the turn on, yet the seconds that cal_Stop charges still go to the mover. The
// turn must therefore be right before this call.
void TFmCCQXCntGmRm::cal_Start()
{
    // From the message's arrival, as on the other screens: a busy screen starts no later.
    Cal_Count.start(tenro_MsgAgeMs());
    Cal_Red = Mng_CntGm->Is_GmFstTurn;
    Timer_Cal->start();
}

// Charges only an active clock, so repeated stops take nothing twice. If 3.4 seconds have passed
// and two ticks have charged 2, one more second is charged here and the fraction is dropped.
void TFmCCQXCntGmRm::cal_Stop()
{
    // Every screen stands at the whole seconds that passed to the same message, however late
    // its ticks.
    if (Timer_Cal->isActive())
        cal_Charge(tenro_MsgAgeMs());
    Timer_Cal->stop();
}

void TFmCCQXCntGmRm::Timer_CalTimer()
{
    cal_Charge(0);
}

// Timer_Cal is tested in each round because cal_Second may stop it when the time runs out; seconds
// still due after that are not charged.
void TFmCCQXCntGmRm::cal_Charge(int64_t ageMs)
{
    // Every whole second since the clock started, however late the tick.
    for (int64_t n = Cal_Count.take_Due(ageMs); n > 0 && Timer_Cal->isActive(); --n)
        cal_Second();
}

void TFmCCQXCntGmRm::cal_Second()
{
    if (is_time_debug)
        return;
    const bool red = Cal_Red;
    TKZHanvoGmTmMng &clk = red ? GmTm_Fst : GmTm_Sct;
    // Time is out one step after zero. From 1 the value goes to 0, then to -1, which is still
    // shown as zero, and the next second due finds it negative and ends the count.
    if (clk.tm_remall < 0) {
        // Stopped before the claim: dts_SfGmOver_TmFw pauses the game, and its cal_Stop then finds
        // the timer inactive and charges nothing from inside this charge.
        Timer_Cal->stop();
        // Only the own clock is claimed, in a game not over yet; the other client claims its own.
        if (Mng_CntGm->UsTp_Self == (red ? 1 : 2) && Status_CntGm == ST_PLAY) {
            dts_SfGmOver_TmFw();
            GmTmMng_OnlyShow(red, false);
        }
        return;
    }
    --clk.tm_remall;
    if (IS_SDPLAY) {
        // The room's own sound switch and the general setting both have to allow the voice.
        // Without a settings object it is played.
        const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
        if (!(set && set->INFO_CLOSESNDSD))
            play_Wave(get_CountWave(clk.tm_remall));
    }
    GmTmMng_OnlyShow(red, true);
}

QByteArray TFmCCQXCntGmRm::get_CountWave(int32_t secs) const
{
    if (!ResMix)
        return {};
    const QByteArray *ones[] = {&ResMix->WAVEHANDLE_S1, &ResMix->WAVEHANDLE_S2, &ResMix->WAVEHANDLE_S3,
                                &ResMix->WAVEHANDLE_S4, &ResMix->WAVEHANDLE_S5, &ResMix->WAVEHANDLE_S6,
                                &ResMix->WAVEHANDLE_S7, &ResMix->WAVEHANDLE_S8, &ResMix->WAVEHANDLE_S9};
    // 5 picks ones[4], the voice for five. Above nine only 10, 20, 30 and 40 have one; 15, 0 or -1
    // give an empty array, which play_Wave ignores.
    if (secs >= 1 && secs <= 9)
        return *ones[secs - 1];
    switch (secs) {
    case 10: return ResMix->WAVEHANDLE_S10M;
    case 20: return ResMix->WAVEHANDLE_S20M;
    case 30: return ResMix->WAVEHANDLE_S30M;
    case 40: return ResMix->WAVEHANDLE_S40M;
    default: return {};
    }
}

void TFmCCQXCntGmRm::play_Wave(const QByteArray &wave)
{
    if (BoardHost && !wave.isEmpty())
        BoardHost->play_CCSound(wave);
}

void TFmCCQXCntGmRm::Timer_HeatBeatTimer()
{
    // Only a player sends the heartbeat, with the time left on the clock of his own colour; a
    // watcher's side is -1 and ends here.
    const int32_t side = is_SelfIsFirst();
    if (side != 1 && side != 2)
        return;
    if (Host)
        Host->dts_SdHrtBeatWithGmPlay(Room_Num, side == 1 ? GmTm_Fst.tm_remall : GmTm_Sct.tm_remall, 1);
}

// Reports the own time as run out and pauses the board, but leaves the status at ST_PLAY.
// dts_GameOver sets the result, and it would ignore the end of a game already marked as over.
void TFmCCQXCntGmRm::dts_SfGmOver_TmFw()
{
    set_GmPause();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXGm_AppTmFlow(Room_Num);
    if (IS_SDPLAY && ResMix)
        play_Wave(ResMix->WAVEHANDLE_CSPF);
}

// ---- disconnections -----------------------------------------------------------------------

void TFmCCQXCntGmRm::dts_SOneDisConnect(const QString &usid, const QString &)
{
    del_user(usid);
    // The flags go by seat, so the id is compared with user 1 and user 2 whatever their colours.
    if (usid == GmUserObj_Fst->user_id) {
        IsGmUsDsNet_Fst = true;
        ++GmUsDsNtCount_Fst;
    } else if (usid == GmUserObj_Sct->user_id) {
        IsGmUsDsNet_Sct = true;
        ++GmUsDsNtCount_Sct;
    } else {
        // Somebody else left: only his row goes.
        return;
    }
    // Comes before gm_UserDisNet, so questions touching the lost player are dealt with before the
    // clocks and buttons change.
    Questions->player_Gone(usid);
    gm_UserDisNet();
}

// Brings the room in line with the two disconnection flags, in either direction: one flag set
// halts the game and opens the countdown, both clear resumes it. Callers update the flags first.
// If one player returns while the other is still missing, the countdown begins again at 300
// seconds, shown as 05:00.
void TFmCCQXCntGmRm::gm_UserDisNet()
{
    if (Status_CntGm != ST_PLAY)
        return;
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
        Mng_CntGm->Is_InDiscont = true;
        cal_Stop();
        Timer_HeatBeat->stop();
        time_discont = DISCONT_SECS;
        if (IsGmUsDsNet_Fst)
            add_GmInfo(QString::fromUtf8("【 ") + GmUserObj_Fst->user_nickname + QString::fromUtf8(" 】")
                       + tenroText("MSG_DISCONNECTSONE"));
        if (IsGmUsDsNet_Sct)
            add_GmInfo(QString::fromUtf8("【 ") + GmUserObj_Sct->user_nickname + QString::fromUtf8(" 】")
                       + tenroText("MSG_DISCONNECTSONE"));
        SpTm_DisCnt->setText(clock_Text(time_discont));
        SpTm_DisCnt->show();
        Timer_DisCt->start();
        // After the timer's start, since set_GmToolBtnEnb recognises the countdown by Timer_DisCt
        // being active.
        set_GmToolBtnEnb();
        return;
    }
    // Stopped before set_GmContinue below, whose button update would otherwise still see a
    // countdown and leave the draw button off.
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    Mng_CntGm->Is_InDiscont = false;
    Questions->players_Back();
    if (is_SelfGmUser()) {
        cal_Start();
        Timer_HeatBeat->start();
        set_GmContinue();
    } else if (Mng_CntGm->can_ShowStone_ByLkOn()) {
        cal_Start();
    }
}

void TFmCCQXCntGmRm::Timer_DisCtTimer()
{
    // The server decides the game when the countdown ends; nothing is sent from here.
    --time_discont;
    if (time_discont >= 0) {
        SpTm_DisCnt->setText(clock_Text(time_discont));
        return;
    }
    Timer_DisCt->stop();
    SpTm_DisCnt->setText(clock_Text(0));
}

void TFmCCQXCntGmRm::dts_GmUsComBack(const QString &usid, bool us1dsnet, bool us2dsnet, int32_t us1lftm,
                                     int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t)
{
    if (const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr) {
        add_user(*us, false);
        sort_Users();
    }
    // A returning watcher only gets his row back; flags and clocks are left alone.
    if (usid != GmUserObj_Fst->user_id && usid != GmUserObj_Sct->user_id)
        return;
    IsGmUsDsNet_Fst = us1dsnet;
    IsGmUsDsNet_Sct = us2dsnet;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    // This screen is receiving messages, so its own player is not treated as lost, whatever the
    // flags in the message say.
    const QString me = own_Id();
    if (me == GmUserObj_Fst->user_id)
        IsGmUsDsNet_Fst = false;
    if (me == GmUserObj_Sct->user_id)
        IsGmUsDsNet_Sct = false;
    add_GmInfo(QString::fromUtf8("【 ") + nick_Of(usid) + QString::fromUtf8(" 】") + tenroText("MSG_DISCTCOMBACK"));
    // The times arrive by seat and are stored by colour. If user 2 is red, us2lftm goes to red's
    // clock.
    GmTmMng_ReSetTmVal(true, User1_IsFst ? us1lftm : us2lftm);
    GmTmMng_ReSetTmVal(false, User1_IsFst ? us2lftm : us1lftm);
    // A clock with no main time left gets its extra seconds back in full from tm_scnd.
    for (TKZHanvoGmTmMng *clk : {&GmTm_Fst, &GmTm_Sct})
        if (clk->tm_remall <= 0)
            clk->tm_remscnd = clk->tm_scnd;
    // Last, because it reads the flags set above and restarts the clocks from the times just
    // stored.
    gm_UserDisNet();
}

// ---- draw offers, resignation, claims -----------------------------------------------------

QString TFmCCQXCntGmRm::get_StdOffOpeStr() const
{
    // The brackets are added only around a real note, so the question does not begin with an empty
    // pair.
    const QString note = CntHost ? CntHost->get_GmStdOffNote(QXCTGM_SeqId, Is_CntGmAtch) : QString();
    return note.isEmpty() ? QString() : QString::fromUtf8(" 【 ") + note + QString::fromUtf8(" 】 ");
}

void TFmCCQXCntGmRm::dts_SndStdOff()
{
    // Turned off at once so that a second click cannot open another question. Where the offer is
    // not made after the question, set_GmToolBtnEnb decides whether the button returns.
    Btn_ToStdOff->setEnabled(false);
    // Never off turn, nor during a countdown or outside a running game.
    if (!is_SelfGmUser() || Status_CntGm != ST_PLAY || Timer_DisCt->isActive() || Pnl_GmReady->isVisible()
        || Mng_CntGm->Mng_Mode != TKZCCQXCntGmMng::MD_PLAY || !Mng_CntGm->Game_Turn)
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        add_GmInfo(tenroText("MSG_GMRMSTDOFFOVF"));
        return;
    }
    QPointer<TFmCCQXCntGmRm> self(this);
    const int32_t qp = Now_QPNumID;
    const QString q = get_StdOffOpeStr() + tenroText("MSG_ASAPPSTDOFF");
    run_Later([self, qp, q] {
        if (!self || !self->CntHost)
            return;
        const bool ok = self->CntHost->ask_CntQuery(self->Room_Num, q, q);
        if (!self)
            return;
        // The box was modal: the game may have moved on meanwhile.
        if (!ok || self->Now_QPNumID != qp || self->Status_CntGm != ST_PLAY || self->Timer_DisCt->isActive()
            || !self->Mng_CntGm->Game_Turn || self->Mng_CntGm->Mng_Mode != TKZCCQXCntGmMng::MD_PLAY
            || self->AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
            self->set_GmToolBtnEnb();
            return;
        }
        // The game stands while the opponent decides. A refusal resumes it through
        // dts_RecRspStdOff, and an acceptance leaves it paused until dts_GameOver. The offer is
        // counted only here, so one cancelled in the box costs nothing.
        self->set_GmPause();
        if (TKZCChsTrsBean *b = self->Host ? self->Host->cchsTrsBean() : nullptr)
            b->dts_CCQXGm_AppStdOff(self->Room_Num);
        ++self->AppStdOff_Count;
        self->add_GmInfo(TTenroUtils::get_StdOffNote(self->AppStdOff_Count));
    });
}

void TFmCCQXCntGmRm::dts_RecStdOff(const QString &usid)
{
    if (Status_CntGm != ST_PLAY)
        return;
    // A watcher is told who offers the draw but is not asked. For players, the next test drops the
    // notice of their own offer.
    if (!is_SelfGmUser()) {
        add_GmInfo(with_Nick("MSG_APPSTDOFFUS", nick_Of(usid)));
        return;
    }
    if (usid == own_Id())
        return;
    QPointer<TFmCCQXCntGmRm> self(this);
    const int32_t qp = Now_QPNumID;
    const QString q = get_StdOffOpeStr() + tenroText("MSG_APPSTDOFF");
    run_Later([self, qp, q] {
        if (!self || !self->CntHost)
            return;
        // The question goes through Questions, so that a game end or a lost player can drop it
        // while the box is open. A dropped question sends no answer, unlike a plain no, which is
        // sent as a refusal.
        const TRoomQuestions::TAnswer a = self->Questions->ask(
            TRoomQuestions::kOpponent, [&] { return self->CntHost->ask_CntQuery(self->Room_Num, q, q); });
        if (!self || self->Now_QPNumID != qp || self->Status_CntGm != ST_PLAY || a == TRoomQuestions::kDropped)
            return;
        // Only a yes pauses the game. After a no, play and clocks go on without a restart, because
        // nothing was stopped here.
        const bool ok = a == TRoomQuestions::kYes;
        if (ok)
            self->set_GmPause();
        if (TKZCChsTrsBean *b = self->Host ? self->Host->cchsTrsBean() : nullptr)
            b->dts_CCQXGm_AppRspStdOff(self->Room_Num, ok);
        self->add_GmInfo(get_CntStdOffAnswerLine(get_OwnNick(), ok));
    });
}

void TFmCCQXCntGmRm::dts_RecRspStdOff(const QString &usid, bool isagree)
{
    if (Status_CntGm != ST_PLAY)
        return;
    const bool player = is_SelfGmUser();
    add_GmInfo(get_CntStdOffRspLine(player, nick_Of(usid), isagree));
    // On agreement the player's board stays paused and waits for the end notice; on refusal the
    // clock that the offer stopped runs again.
    if (player && !isagree)
        set_GmContinue();
}

void TFmCCQXCntGmRm::dts_SfGmOver_Snd()
{
    if (!is_SelfPlayGming())
        return;
    QPointer<TFmCCQXCntGmRm> self(this);
    const int32_t qp = Now_QPNumID;
    run_Later([self, qp] {
        if (!self || !self->CntHost)
            return;
        const QString cap =
            tenroText("APP_CAP") + QString::fromUtf8(" 【*** ") + tenroText("QXGM_CAP") + QString::fromUtf8(" ***】");
        const bool ok = self->CntHost->ask_CntQuery(self->Room_Num, cap, tenroText("MSG_QXCNTACQSURRD"));
        // The box may have stayed open into another game, hence the game number. do_SelfSurnd then
        // checks again that the own game is still running.
        if (self && ok && self->Now_QPNumID == qp)
            self->do_SelfSurnd();
    });
}

// Resigns without asking; the question belongs to dts_SfGmOver_Snd. The result is not set here but
// arrives through dts_GameOver.
void TFmCCQXCntGmRm::do_SelfSurnd()
{
    if (!is_SelfPlayGming())
        return;
    Btn_ToLoss->setEnabled(false);
    set_GmPause();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXGm_AppSurnd(Room_Num);
}

// Claims the win for the own move, both when it took the king and when it left the opponent
// without a reply; dts_SndGoStone sends both cases here.
void TFmCCQXCntGmRm::dts_KillKing()
{
    set_GmPause();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXGm_AppWinOther(Room_Num);
}

// Reports that the own move ended the game against the mover by rule. The pause keeps the
// opponent's clock from starting before the end notice.
void TFmCCQXCntGmRm::dts_LossByVnRule()
{
    set_GmPause();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXGm_AppOvRule(Room_Num);
}

void TFmCCQXCntGmRm::dts_GmEqByVnRule()
{
    set_GmPause();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCQXGm_AppRuleEqGm(Room_Num);
}

void TFmCCQXCntGmRm::addIfTMemo_GmGoStoneRst(int32_t mvrst)
{
    switch (mvrst) {
    case KZCC_MV_KILLKING: add_GmInfo(tenroText("MSG_CHSKILLKING")); break;
    case KZCC_MV_NOREPLY: add_GmInfo(tenroText("MSG_CHSKINGBEDD")); break;
    case KZCC_MV_RULELOSE: add_GmInfo(tenroText("MSG_CHSOVRULE")); break;
    case KZCC_MV_RULEDRAW: add_GmInfo(tenroText("MSG_CGMRULESEQ")); break;
    default: break;
    }
}

QString TFmCCQXCntGmRm::get_RuleRstString() const
{
    // Below six moves no rule text is given. The size test also keeps last() away from an empty
    // history.
    const auto &h = Mng_CntGm->the_board->play_history.stone_movs;
    return h.size() < 6 ? QString() : h.last().mv_rule_rst;
}

void TFmCCQXCntGmRm::toShow_GmRuleInfo()
{
    const auto &h = Mng_CntGm->the_board->play_history.stone_movs;
    if (h.size() < 6 || h.last().mv_rule_pmt.isEmpty())
        return;
    // Copied out of the history, because the dialog opens in a later step, when the last move may
    // be another one.
    const QString note = h.last().mv_rule_pmt;
    if (!Host || !Host->is_RuleNoteInDlg()) {
        add_Pane(Wbw_GmChat, TKZWebMsgUtil::get_GmRuNtWebMsg(note));
        return;
    }
    QPointer<TFmCCQXCntGmRm> self(this);
    run_Later([self, note] {
        if (self && self->CntHost)
            self->CntHost->show_CntRuleNote(self->Room_Num, note);
    });
}

// ---- the end ------------------------------------------------------------------------------

QString TFmCCQXCntGmRm::get_GmResult_ShowStr(int32_t winner, const QString &rstcode) const
{
    // Codes 1 and 2 are wins of user 1 and user 2 by seat, and rstcode explains them; 3 is a draw
    // and 4 a game that does not count. Any other code gives an empty text, which add_GmInfo
    // skips.
    switch (winner) {
    case 1:
    case 2: return TKZCCQiPu::get_GameOverString(rstcode);
    case 3: return tenroText("MSG_GAMESTANDOFF");
    case 4: return tenroText("MSG_GAMINGNOTVLD");
    default: return QString();
    }
}

// The number depends on the winning colour and on whether this user lost. A red win gives 4 to the
// loser and 3 to the winner and watchers; a black win gives 6 and 1. So if user 1 wins with black,
// user 2 gets 6. A draw is 7, and -1 stands for no known result.
int32_t TFmCCQXCntGmRm::get_GameOverFlashId(int32_t winner, const QString &) const
{
    const QString me = own_Id();
    switch (winner) {
    case 3: return 7;
    case 1:
        if (me == GmUserObj_Sct->user_id)
            return User1_IsFst ? 4 : 6;
        return User1_IsFst ? 3 : 1;
    case 2:
        if (me == GmUserObj_Fst->user_id)
            return User1_IsFst ? 6 : 4;
        return User1_IsFst ? 1 : 3;
    default: return -1;
    }
}

void TFmCCQXCntGmRm::doSet_UsIf_GmRst(int32_t winner)
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ})
        l->hide();
    const auto pic = [this](const QImage &img, QLabel *l) {
        if (!img.isNull())
            l->setPixmap(QPixmap::fromImage(img));
        l->show();
    };
    switch (winner) {
    case 3:
    case 4:
        pic(ResMix ? (winner == 3 ? ResMix->SGmRstPng_S : ResMix->SGmRstPng_N) : QImage(), Img_RstF_EQ);
        SpTm_DisCnt->hide();
        break;
    case 1:
    case 2: {
        // Turns the winning seat into a colour: winner 2 with User1_IsFst false compares false
        // with false and gives true, so red won. The mark then takes the place of that side's
        // clock.
        const bool redwon = (winner == 1) == User1_IsFst;
        pic(ResMix ? ResMix->SGmRstPng_W : QImage(), redwon ? Img_RstF_WT : Img_RstF_BK);
        (redwon ? SpTm_Rd_AllTm : SpTm_Bk_AllTm)->hide();
        break;
    }
    default: break;
    }
}

// Written to both panes because the end of the game switches a player from the players' pane to
// the room pane, and the result should be readable in either.
void TFmCCQXCntGmRm::toShow_GmRstInfo_ToWeb(const QString &text)
{
    const QString rule = get_RuleRstString();
    const QString line = rule.isEmpty() ? text : text + QStringLiteral(" ( ") + rule + QStringLiteral(" )");
    const QString html = TKZWebMsgUtil::get_GmRstNtWebMsg(line);
    add_Pane(Wbw_GmChat, html);
    add_Pane(Wbw_LkOnChat, html);
}

void TFmCCQXCntGmRm::dts_GameOver(int32_t winner, const QString &rstcode)
{
    // One end per game: a repeated notice would count and save the game twice.
    if (Status_CntGm != ST_PLAY)
        return;
    const bool player = is_SelfGmUser();
    if (CntHost && CntHost->has_CntFullScrDlg(Room_Num))
        CntHost->set_CntFullScrDlg(Room_Num, false);
    const int32_t flash = get_GameOverFlashId(winner, rstcode);
    // Before the study window is fed below: the moves it receives are those get_LastStep_All
    // returns once the manager has closed the game. Players and contest managers are left out of
    // that step.
    Mng_CntGm->game_Over();
    if (Is_NeedRfhStdyDlg() && !player && !own_IsCntMng()) {
        bool ok = false;
        for (const CSCCMovPs &m : Mng_CntGm->get_LastStep_All(ok))
            Host->get_CChsStudyDlg()->doRfsh_GoStep(m.src_pos, m.dst_pos);
    }
    Status_CntGm = ST_OVER;
    Questions->game_Ended();
    // The clocks stand at the end's arrival, as on every screen.
    cal_Stop();
    // Only after cal_Stop, which needs Timer_Cal active to charge the last whole seconds.
    for (QTimer *t : {Timer_GmReady, Timer_HeatBeat, Timer_Cal, Timer_DisCt})
        t->stop();
    SpTm_DisCnt->hide();
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
    SpTm_Rd_AllTm->setEnabled(false);
    SpTm_Bk_AllTm->setEnabled(false);
    GmOverRst_ShowStr = get_GmResult_ShowStr(winner, rstcode);
    // Stored in the game record before save_CCRecord below, so that the saved game carries its
    // result.
    Mng_CntGm->Manul_Chs.game_result = GmOverRst_ShowStr;
    doSet_UsIf_GmRst(winner);
    toShow_GmRstInfo_ToWeb(GmOverRst_ShowStr);
    add_GmInfo(GmOverRst_ShowStr);
    setSkin_IsLkOn(true);
    refresh_ToolButtons();
    if (player && Host) {
        const TRecordRoomScope scope(get_RoomNum());
        Host->save_CCRecord(Mng_CntGm->Manul_Chs);
    }
    if (Host) {
        Host->update_FormCaption();
        Host->showDlg_Flash(flash);
    }
    if (player && CntHost) {
        const QString me = own_Id();
        // Compared by seat, as the winner code is. The host hears of each end, a draw too, but
        // after a draw its answer is not added to the memo.
        const bool iswin =
            (winner == 1 && me == GmUserObj_Fst->user_id) || (winner == 2 && me == GmUserObj_Sct->user_id);
        const bool isdraw = winner == 3;
        const QString next = CntHost->doMsg_CntGmOver(QXCnt_SeqId, QXCTGM_SeqId, iswin, isdraw);
        if (!isdraw)
            add_GmInfo(next);
    }
}

void TFmCCQXCntGmRm::dts_RecUsRjtGm(const QString &)
{
    add_GmInfo(with_Nick("GAME_TPSEL_DSGRGM", GmUserObj_Sct->user_nickname));
    // Back to no game, so the refresh turns the board and game buttons off and enables the exit
    // button that the ready countdown may have disabled.
    Status_CntGm = ST_NONE;
    refresh_ToolButtons();
    if (CntHost)
        CntHost->rec_SelfDBScrCntOver(QXCnt_SeqId, QXCTGM_SeqId);
}
