/*
 * Runs one contest game in the room, from the opening message to the result. Server messages
 * arrive in the dts_Rec handlers, which update the players, the two clocks and the record in
 * Mng_CntGm; local moves, offers and claims go out through ichsTrsBean(). Status_CntGm steers
 * nearly everything: -1 before a game, 3 from the ready count-down through play, 4 once it is
 * over. Players are kept as user one and user two, clocks as white and black, and User1_IsFst
 * links the two numberings. Clocks run between cal_Start and cal_Stop, so a handler stops them
 * before it changes the turn or the times.
 */
#include "CFmICQXCntGmRm.h"

#include "CTenroDrawUtil.h"
#include "CDlgIChsQPStudy.h"
#include "CIChessLog.h"
#include "CKZGnrlTrsBean.h"
#include "CKZICQXCntGmMng.h"
#include "CKZICQiPu.h"
#include "CKZIChsTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IICBoardHost.h"
#include "IICCntGmRoomHost.h"
#include "IICPlayRoomHost.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

// The game side of the contest room: opening, ready count-down, guess, start, moves, clocks,
// claims, draw offers, disconnections and the end of the game.

namespace fmicqxcntgmrm_game {

// The result counts by user, not by colour: 1 means user one won, whichever side he had. Code that
// needs the colour compares with User1_IsFst. 3 is a draw and 4 a game declared not valid.
constexpr int32_t kWinnerUs1 = 1, kWinnerUs2 = 2, kWinnerDraw = 3, kWinnerVoid = 4;

// Gives the recording for a count of seconds left: each second from 10 down to 1, and 20, 30 and
// 40. Other values, 0 and negatives among them, give null, so the caller must test the pointer.
const QByteArray *cnt_VoiceCall(const TTenroResourceMIX &r, int32_t s)
{
    switch (s) {
    case 1: return &r.WAVEHANDLE_S1;
    case 2: return &r.WAVEHANDLE_S2;
    case 3: return &r.WAVEHANDLE_S3;
    case 4: return &r.WAVEHANDLE_S4;
    case 5: return &r.WAVEHANDLE_S5;
    case 6: return &r.WAVEHANDLE_S6;
    case 7: return &r.WAVEHANDLE_S7;
    case 8: return &r.WAVEHANDLE_S8;
    case 9: return &r.WAVEHANDLE_S9;
    case 10: return &r.WAVEHANDLE_S10M;
    case 20: return &r.WAVEHANDLE_S20M;
    case 30: return &r.WAVEHANDLE_S30M;
    case 40: return &r.WAVEHANDLE_S40M;
    default: return nullptr;
    }
}

// Three fields above ten seconds, the seconds alone at ten and below.
QString cnt_ClockText(int32_t secs)
{
    // A clock that has run out stands at -1 for one tick, which must still read as 0. Examples:
    // 3725 gives 01:02:05, 11 gives 00:00:11, 10 gives just 10.
    const int32_t s = std::max(0, secs);
    if (s <= 10)
        return QString::number(s);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace fmicqxcntgmrm_game

// ---- predicates

bool TFmICQXCntGmRm::is_SelfGmUser() const
{
    // The empty test matters before store_Users has filled in the players: an empty own id would
    // otherwise equal an empty player id and make the local user a player.
    const QString me = own_Id();
    return !me.isEmpty() && (me == GmUserObj_Fst.user_id || me == GmUserObj_Sct.user_id);
}

// Answers 1 for white, 2 for black and -1 for someone who plays neither side. The answer follows
// the colours, so it is meaningful once set_WhiteIs has run for the current game.
int32_t TFmICQXCntGmRm::is_SelfIsFirst() const
{
    const QString me = own_Id();
    if (me.isEmpty())
        return -1;
    if (me == white_User().user_id)
        return 1;
    if (me == black_User().user_id)
        return 2;
    return -1;
}

// Each flag belongs to a user, not to a colour: the Fst flag goes with GmUserObj_Fst even when
// that user plays black.
bool TFmICQXCntGmRm::is_SelfDisconNet() const
{
    const QString me = own_Id();
    return (me == GmUserObj_Fst.user_id && IsGmUsDsNet_Fst) || (me == GmUserObj_Sct.user_id && IsGmUsDsNet_Sct);
}

// ---- opening

void TFmICQXCntGmRm::store_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr,
                                 const QString &susid, const QString &susnick, int32_t suslev, int32_t susscr)
{
    // Fst and Sct here are user one and user two in the server's order. The clocks GmTm_Fst and
    // GmTm_Sct use the same suffixes for white and black, so the two pairs must not be matched by
    // name.
    GmUserObj_Fst.user_id = fusid;
    GmUserObj_Fst.user_nickname = fusnick;
    GmUserObj_Fst.us_ichs_level = fuslev;
    GmUserObj_Fst.usScore_IC = fusscr;
    GmUserObj_Sct.user_id = susid;
    GmUserObj_Sct.user_nickname = susnick;
    GmUserObj_Sct.us_ichs_level = suslev;
    GmUserObj_Sct.usScore_IC = susscr;
}

// Opens the room for a game that has not started. Who plays white is not known yet, so the two
// name labels take the users in the order given; set_GmUsRmShowInfo writes them again by colour
// after the start.
void TFmICQXCntGmRm::dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid,
                                       const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr,
                                       const QString &susid, const QString &susnick, int32_t suslev, int32_t susscr,
                                       int32_t gmdwct, bool isgmatch, bool, const QStringList &rmuslist)
{
    set_RoomNum(rmid);
    show_RstFlags(-1);
    QXCnt_SeqId = ctseqid;
    QXCTGM_SeqId = gmseqid;
    store_Users(fusid, fusnick, fuslev, fusscr, susid, susnick, suslev, susscr);
    Int_GmDwCnt = std::max(0, gmdwct);
    Is_CntGmAtch = isgmatch;
    add_userList(rmuslist);
    Status_CntGm = -1;
    add_CntGmInfoShow();
    Label_WTName->setText(fusnick);
    Label_BKName->setText(susnick);
    set_ToolBtns();
    // The count-down repeats the store of Int_GmDwCnt and Is_CntGmAtch, and it needs the players
    // and the stored flag from above to decide whether the local user gets to see it.
    if (gmdwct > 0)
        dts_RecGmRdyDwCnt(gmdwct, isgmatch);
}

// Needs both ids set beforehand. The caption falls back in steps: a fixed text when an id is
// missing, the contest's own description when it has one, else the bare game id. The result is
// kept, since set_PexaUserInfo hands it to the record later.
void TFmICQXCntGmRm::add_CntGmInfoShow()
{
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty()) {
        QXCntGm_SInfo = tenroText("QXGM_GMBEDEL");
    } else {
        QXCntGm_SInfo = m_Cnt ? m_Cnt->get_CntGmInfo(QXCTGM_SeqId) : QString();
        if (QXCntGm_SInfo.isEmpty())
            QXCntGm_SInfo = QXCTGM_SeqId;
    }
    addGmInfo_ToMemo(QXCntGm_SInfo);
}

void TFmICQXCntGmRm::dts_RecGmRdyDwCnt(int dwct, bool isaddgm)
{
    // The test reads the flag stored before this message; isaddgm replaces it further down. An
    // onlooker thus sees the count-down when the game was already known as an added one.
    if (!is_SelfGmUser() && !Is_CntGmAtch)
        return;
    if (is_SelfGmUser()) {
        // A player is bound to the game from here on: the exit button goes off and the status is
        // already 3, although no move can be made before dts_RecQXCntGmStart.
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = 3;
        if (m_Cnt)
            m_Cnt->cancel_GmReady_IC();
    }
    Is_CntGmAtch = isaddgm;
    Lbl_RdyGm->setText(tenroText(isaddgm ? "QXGM_GMADDPYVSRDY" : "QXGM_GMPYVSRDY"));
    Int_GmDwCnt = std::max(0, dwct);
    STmShow_GmReady->setText(QString::number(Int_GmDwCnt));
    place_Ready();
    // With a count of zero the texts are set but the panel stays as it is and no timer runs.
    if (Int_GmDwCnt > 0) {
        Pnl_GmReady->show();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

void TFmICQXCntGmRm::Timer_GmReadyTimer()
{
    // Zero is still shown for a full tick; the panel goes on the tick after it. A count of 3 shows
    // 3, 2, 1, 0 and is then hidden.
    --Int_GmDwCnt;
    if (Int_GmDwCnt >= 0) {
        STmShow_GmReady->setText(QString::number(Int_GmDwCnt));
        return;
    }
    // Nothing is sent at zero: the server's guess or start follows.
    hide_Ready();
}

// Safe to call with no count-down running, which is why the guess, the start and the entry each
// call it first without a test.
void TFmICQXCntGmRm::hide_Ready()
{
    Timer_GmReady->stop();
    Pnl_GmReady->lower();
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
}

void TFmICQXCntGmRm::showDlg_GuessStone(bool isfst)
{
    hide_Ready();
    if (is_SelfGmUser()) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = 3;
    }
    if (!m_Cnt)
        return;
    // The answer comes back later through a callback, when the room may already be gone. The
    // guarded pointer turns null in that case and nothing is sent; the room number is copied so
    // that the answer names the room that asked.
    QPointer<TFmICQXCntGmRm> self(this);
    const int32_t rmid = get_RoomNum();
    m_Cnt->ask_CntGuess(rmid, isfst, [self, rmid, isfst](int32_t idx) {
        // Only the first picture says yes.
        if (self)
            if (TKZGnrlTrsBean *g = gnrlTrsBean())
                g->dSnd_QXGm_GmGusFst(rmid, idx == 0, isfst);
    });
}

// Puts the room back to the state before a game, so the buttons are set again after the status,
// and reports the contest and game ids to the contest side.
void TFmICQXCntGmRm::dts_RecUsRjtGm(const QString &)
{
    addGmInfo_ToMemo(tenroText("GAME_TPSEL_DSGRGM").replace(QStringLiteral("%1%"), GmUserObj_Sct.user_nickname));
    Status_CntGm = -1;
    set_ToolBtns();
    if (m_Cnt)
        m_Cnt->rec_SelfDBScrCntOver(QXCnt_SeqId, QXCTGM_SeqId);
}

// ---- start and entry

void TFmICQXCntGmRm::set_Clocks(int32_t stmall, int32_t stmstp, int32_t stmsnd, int32_t stmcut)
{
    // The remaining time starts at the full allowance; an entry into a running game overwrites it
    // afterwards with the times left.
    for (TKZHanvoGmTmMng *c : {&GmTm_Fst, &GmTm_Sct}) {
        c->tm_all = c->tm_remall = std::max(0, stmall);
        c->tm_stp = std::max(0, stmstp);
        c->tm_scnd = std::max(0, stmsnd);
        c->tm_scount = std::max(0, stmcut);
    }
}

// Fixes the colours for the game. User1_IsFst is set first because the two ids are then read back
// by colour; whatever asks for white, black or the own side has to come after this call.
void TFmICQXCntGmRm::set_WhiteIs(bool user1white)
{
    User1_IsFst = user1white;
    gmusid_fst = white_User().user_id;
    gmusid_sct = black_User().user_id;
}

// Starts from the default rules and takes the three times from white's clock, which set_Clocks
// filled with the same values as black's. It therefore has to follow set_Clocks.
void TFmICQXCntGmRm::rebuild_Rule()
{
    GM_RuleInfo = TKZIChsGameRuleInfo();
    TKZIChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = GmTm_Fst.tm_all;
    GM_RuleInfo.time_step = GmTm_Fst.tm_stp;
    GM_RuleInfo.time_sec = GmTm_Fst.tm_scnd;
}

void TFmICQXCntGmRm::add_GmRuleInfoToShow()
{
    // Reads GM_RuleInfo, so rebuild_Rule has to come first.
    const int32_t all = GM_RuleInfo.time_base;
    const QString lm = TTenroUtils::get_LmtmCaption(all);
    const QString st = tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" : ") + QString::number(GM_RuleInfo.time_step);
    addGmInfo_ToMemo(QStringLiteral("  ") + lm + QStringLiteral(" ; ") + st);
    addGmInfo_ToMemo(QStringLiteral("  ") + tenroText("GAME_NOTPMTREGRET"), false);
    if (Is_CntGmAtch)
        addGmInfo_ToMemo(tenroText("QXGMMSG_GMISADGM"), false);
    // On a plate: in the full-screen window the room lies on the skin picture.
    TTenroDrawUtil::set_TextOnPlate(Label_LmtmInfo, lm);
    TTenroDrawUtil::set_TextOnPlate(Label_StpTmInfo, st);
}

void TFmICQXCntGmRm::set_GmUsRmShowInfo()
{
    const TTenroUserInfo &w = white_User(), &b = black_User();
    Label_WTName->setText(w.user_nickname + QStringLiteral(" ( ")
                          + TTenroUserInfo::getUserICHSLevelString(w.us_ichs_level) + QStringLiteral(" )"));
    Label_BKName->setText(b.user_nickname + QStringLiteral(" ( ")
                          + TTenroUserInfo::getUserICHSLevelString(b.us_ichs_level) + QStringLiteral(" )"));
    // The faces of the hall's records (the own one for the own user).
    for (const bool white : {true, false}) {
        const QString &id = (white ? w : b).user_id;
        const bool own = m_Host && id == m_Host->get_OwnUserId();
        // The own record comes from the context, the others from the hall's list. A user who is
        // not found there keeps the face already on the panel.
        const TTenroUserInfo *us = own ? tenroCtx().USER_INFO : (m_Host ? m_Host->get_UserInfo_InAll(id) : nullptr);
        if (us)
            set_UsFace(us->user_faceid, white);
    }
    // White is shown as the side to move, which fits a fresh start. An entry in mid-game corrects
    // this right afterwards from the replayed record.
    show_Clocks(true);
    place_PlayerPanels();
}

// An empty id or a picture that cannot be had leaves the label untouched, so a failed lookup does
// not blank the face.
void TFmICQXCntGmRm::set_UsFace(const QString &fcid, bool isfst)
{
    const QImage img = m_Res && !fcid.isEmpty() ? m_Res->get_UsFace(fcid) : QImage();
    if (!img.isNull())
        (isfst ? Image_WTFace : Image_BKFace)->setPixmap(QPixmap::fromImage(img));
}

// Starts the game for players and onlookers alike. The order counts: clocks and colours first,
// then the rules built from the clocks, then the record, which needs the rules and the own side.
// The disconnection flags come last because they may stop clocks that were just started.
void TFmICQXCntGmRm::dts_RecQXCntGmStart(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall,
                                         int stmstp, int stmsnd, int stmcut)
{
    // White must be one of the two players: anything else leaves the room as it was.
    if (fusid.isEmpty() || (fusid != GmUserObj_Fst.user_id && fusid != GmUserObj_Sct.user_id)) {
        qCWarning(lcIChess) << "contest room" << get_RoomNum() << ": the start names no player as white";
        return;
    }
    const bool player = is_SelfGmUser();
    if (player && m_Cnt && m_Cnt->has_CntFullScr(get_RoomNum()))
        m_Cnt->restore_CntFullScr(get_RoomNum(), true);
    ++Now_QPNumID;
    ++Gm_Serial;
    Questions->game_Ended();
    QXCTGM_SeqId = gmseqid;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    show_RstFlags(-1);
    set_Clocks(stmall, stmstp, stmsnd, stmcut);
    set_WhiteIs(fusid == GmUserObj_Fst.user_id);
    Status_CntGm = 3;
    if (player && m_Host)
        m_Host->set_GmRsting(false);
    Timer_DisCt->stop();
    SpTm_DisCt->hide();
    AppStdOff_Count = 0;
    // Moves still waiting for their echo and the clock values kept for them belong to the previous
    // game. Left standing, they would let take_BackUnconfirmed take back moves in the new one.
    Own_Unconfirmed = 0;
    Clock_AtMove.clear();
    rebuild_Rule();
    // The board is set for looking on when the local user is not one of the two players.
    setSkin_IsLkOn(!player);
    Mng_CntGm->Is_CntMng = m_Cnt && m_Cnt->is_SelfCntMng();
    Mng_CntGm->game_Start(GM_RuleInfo, is_SelfIsFirst() == 1);
    Mng_CntGm->set_PexaUserInfo(
        QXCntGm_SInfo, white_User().user_nickname, TTenroUserInfo::getUserICHSLevelString(white_User().us_ichs_level),
        black_User().user_nickname, TTenroUserInfo::getUserICHSLevelString(black_User().us_ichs_level), QString());
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    if (m_Host)
        m_Host->update_FormCaption();
    // Cleared before the check of the user list below, so that only absences at this start count.
    // A player missing from the list begins with one disconnection.
    IsGmUsDsNet_Fst = IsGmUsDsNet_Sct = false;
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
    // A player who is not in the room has lost the connection.
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Fst.user_id)) {
        IsGmUsDsNet_Fst = true;
        GmUsDsNtCount_Fst = 1;
    }
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Sct.user_id)) {
        IsGmUsDsNet_Sct = true;
        GmUsDsNtCount_Sct = 1;
    }
    if (player) {
        // The heartbeat belongs to players alone. Among the others, the contest manager gets
        // running clocks here.
        Timer_HeatBeat->start();
        cal_Start();
    } else {
        Timer_HeatBeat->stop();
        cal_Stop();
        if (Mng_CntGm->Is_CntMng)
            cal_Start();
    }
    // Comes after the clocks were started: with a player absent it stops them and the heartbeat
    // again and opens the waiting count-down instead.
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
        gm_UserDisNet();
    set_ToolBtns();
    if (player)
        addGmInfo_ToMemo(tenroText(is_SelfIsFirst() == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
    addGmInfo_ToMemo(stdOff_Note());
}

// Rebuilds the room from a full snapshot of a running or finished game. The moves are tested on
// their own before anything is changed, so false means that no state was touched. After that the
// order is as at a start: players, clocks, colours, rules, record, and then the times left.
bool TFmICQXCntGmRm::dts_RecIniGmPlayRm(const TICCntGmPlayInfo &info)
{
    // An entry whose moves do not replay is not taken: the room stays as it was.
    if (!TKZICQXCntGmMng::is_ReplayOk(info.strec)) {
        addGmInfo_ToMemo(tenroText("MSG_ICBDOUTSTEP"));
        return false;
    }
    ++Gm_Serial;
    Questions->game_Ended();
    Is_CntGmAtch = info.isaddgm;
    hide_Ready();
    // Stopped directly and not through cal_Stop, which would first charge the elapsed seconds to
    // clocks that are about to be replaced.
    for (QTimer *t : {Timer_HeatBeat, Timer_DisCt, Timer_Cal})
        t->stop();
    SpTm_DisCt->hide();
    set_RoomNum(info.rmid);
    show_RstFlags(-1);
    QXCnt_SeqId = info.cntid;
    QXCTGM_SeqId = info.gmid;
    store_Users(info.us1id, info.us1nick, info.us1lev, info.us1score, info.us2id, info.us2nick, info.us2lev,
                info.us2score);
    // The offers already made are restored for a player, so that coming back does not grant new
    // ones. Someone who is not playing gets the maximum, which leaves no offer. The clamp keeps a
    // count from the message within 0 and the limit.
    const QString me = own_Id();
    const int32_t made = me == info.us1id   ? info.us1apstct
                         : me == info.us2id ? info.us2apstct
                                            : TTenroUtils::STDOFF_MAX;
    AppStdOff_Count = std::clamp(made, 0, TTenroUtils::STDOFF_MAX);
    add_userList(info.uslist);
    add_CntGmInfoShow();
    set_Clocks(info.stmall, info.stmstp, info.stmsnd, info.stmcut);
    set_WhiteIs(info.us1isfst);
    rebuild_Rule();
    // Status 3 is the running game; every other value is taken as finished and becomes 4 here,
    // with the winner and the result text filled in.
    const bool over = info.gmstus != 3;
    Gm_Winner = over ? info.gmwiner : -1;
    Status_CntGm = over ? 4 : 3;
    GmOverRst_ShowStr = over ? get_GmResult_ShowStr(info.gmwiner, info.winscr) : QString();
    const bool player = is_SelfGmUser();
    setSkin_IsLkOn(!player || over);
    Mng_CntGm->Is_CntMng = m_Cnt && m_Cnt->is_SelfCntMng();
    Mng_CntGm->ini_QPAllInfo(GM_RuleInfo, is_SelfIsFirst() == 1, over, GmOverRst_ShowStr, info.strec);
    Mng_CntGm->set_PexaUserInfo(QXCntGm_SInfo, white_User().user_nickname,
                                TTenroUserInfo::getUserICHSLevelString(white_User().us_ichs_level),
                                black_User().user_nickname,
                                TTenroUserInfo::getUserICHSLevelString(black_User().us_ichs_level), GmOverRst_ShowStr);
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    // The times arrive by user and are stored by colour. If user one is black with 300 seconds and
    // user two white with 200, GmTm_Fst gets 200 and GmTm_Sct 300. This must follow set_Clocks,
    // which put the full allowance there.
    GmTm_Fst.tm_remall = std::max(0, info.us1isfst ? info.us1lftm : info.us2lftm);
    GmTm_Sct.tm_remall = std::max(0, info.us1isfst ? info.us2lftm : info.us1lftm);
    // The side to move comes from the replayed moves, so the record has to be loaded first.
    show_Clocks(Mng_CntGm->Is_GmFstTurn);
    if (over) {
        addGmInfo_ToMemo(GmOverRst_ShowStr);
    } else {
        IsGmUsDsNet_Fst = info.us1isdsnet;
        IsGmUsDsNet_Sct = info.us2isdsnet;
        GmUsDsNtCount_Fst = std::max(0, info.us1dsct);
        GmUsDsNtCount_Sct = std::max(0, info.us2dsct);
        // The local user has just received this message, so he is connected whatever the snapshot
        // says of him. Without this his own old absence would hold the game in the waiting state.
        if (me == info.us1id)
            IsGmUsDsNet_Fst = false;
        if (me == info.us2id)
            IsGmUsDsNet_Sct = false;
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
            gm_UserDisNet();
        else
            Mng_CntGm->Is_InDiscont = false;
    }
    set_ToolBtns();
    place_Ready();
    if (over) {
        SpTm_Wt_AllTm->setEnabled(false);
        SpTm_BK_AllTm->setEnabled(false);
        // Clocks run only with both players present. An onlooker gets them when he may see the
        // current position; otherwise a running clock would tell him more than the board does.
        show_RstFlags(info.gmwiner);
    } else if (!(IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)) {
        if (player) {
            cal_Start();
            Timer_HeatBeat->start();
        } else if (Mng_CntGm->can_ShowStone_ByLkOn()) {
            cal_Start();
        }
    }
    if (!over)
        addGmInfo_ToMemo(stdOff_Note());
    return true;
}

QString TFmICQXCntGmRm::stdOff_Note() const
{
    return m_Cnt ? m_Cnt->get_CntGmStdOffNote(QXCTGM_SeqId, Is_CntGmAtch) : QString();
}

// ---- moves

void TFmICQXCntGmRm::dts_SndGoStone(QPoint srcpt, QPoint dstpt, int32_t rst, int32_t pwchg)
{
    cal_Stop();
    // The mover is the side that is not to move now.
    const bool moverWhite = !Mng_CntGm->Is_GmFstTurn;
    TKZHanvoGmTmMng &clk = clock_Of(moverWhite);
    // Kept before the increment is added and before the counter goes up, so that
    // take_BackUnconfirmed can return to exactly these times.
    Clock_AtMove.keep(Own_Unconfirmed, GmTm_Fst, GmTm_Sct);
    // A clock at -1 is raised to 0 first, otherwise the mover would lose a second of his
    // increment.
    clk.tm_remall = std::max(0, clk.tm_remall) + clk.tm_stp;
    GmTmMng_ReSetTmVal(moverWhite, clk.tm_remall);
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICQXCntGm_AppStepGo(get_RoomNum(), clk.tm_remall, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), pwchg);
    ++Own_Unconfirmed;
    write_ResultNote(rst);
    // These results end the game as far as this side can tell, but the server decides: a claim
    // goes out and the opponent's clock is not started. Status_CntGm stays 3 until dts_GameOver
    // arrives.
    if (rst == KZIC_MV_KILLKING || rst == KZIC_MV_MATE || rst == KZIC_MV_STALEMATE || rst == KZIC_MV_VIOLATION
        || Mng_CntGm->is_SysRuleJd_Detm()) {
        claim_ByResult(rst);
        return;
    }
    set_ToolBtns();
    if (!(RmTp_IsLkON && !Mng_CntGm->can_ShowStone_ByLkOn()))
        cal_Start();
}

// Writes a line for a result that ends or may end the game. An ordinary move has no key and leaves
// the memo alone.
void TFmICQXCntGmRm::write_ResultNote(int32_t rst)
{
    const char *key = rst == KZIC_MV_KILLKING    ? "MSG_CHSKILLKING"
                      : rst == KZIC_MV_MATE      ? "MSG_CHSKINGBEDD"
                      : rst == KZIC_MV_STALEMATE ? "MSG_CHSBIHE"
                      : rst == KZIC_MV_VIOLATION ? "MSG_CHSOVRULE"
                      : rst == KZIC_MV_RULEDRAW  ? "MSG_CGMRULESEQ"
                                                 : nullptr;
    if (key)
        addGmInfo_ToMemo(tenroText(key));
}

// Pauses before sending, so that no clock runs while the server judges the claim. The last branch
// serves a draw that the rule check found, since the caller lets nothing else through to it.
void TFmICQXCntGmRm::claim_ByResult(int32_t rst)
{
    set_GmPause();
    if (rst == KZIC_MV_KILLKING || rst == KZIC_MV_MATE)
        send_Claim(30206);
    else if (rst == KZIC_MV_STALEMATE)
        send_Claim(30207);
    else if (rst == KZIC_MV_VIOLATION)
        send_Claim(30205);
    else
        send_Claim(30208);
}

// Maps a claim number to its message: 30203 time run out, 30204 resignation, 30205 rule violation,
// 30206 win, 30207 stalemate, 30208 draw by rule. An unlisted number sends nothing. The callers
// pause the game themselves beforehand.
void TFmICQXCntGmRm::send_Claim(int32_t trsid)
{
    TKZIChsTrsBean *b = ichsTrsBean();
    if (!b)
        return;
    const int32_t rm = get_RoomNum();
    switch (trsid) {
    case 30203: b->dts_ICQXGm_AppTmFlow(rm); break;
    case 30204: b->dts_ICQXGm_AppSurnd(rm); break;
    case 30205: b->dts_ICQXGm_AppOvRule(rm); break;
    case 30206: b->dts_ICQXGm_AppWinOther(rm); break;
    case 30207: b->dts_ICQXGm_AppStalemate(rm); break;
    case 30208: b->dts_ICQXGm_AppRuleEqGm(rm); break;
    default: break;
    }
}

// Handles two kinds of message: the echo of an own move, which is already on the board, and a move
// by someone else, which has yet to be played. Playing the echo as well would put the move on the
// record twice.
void TFmICQXCntGmRm::dts_RecGoStone(const QString &usid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                    int32_t pwchg, int32_t lftime)
{
    if (Status_CntGm != 3)
        return;
    const int32_t left = std::max(0, lftime);
    if (usid == own_Id() && is_SelfGmUser()) {
        // The own move coming back sets the own clock only.
        Own_Unconfirmed = std::max(0, Own_Unconfirmed - 1);
        if (!Mng_CntGm->is_SysRuleJd_Detm()) {
            // Stopping charges the opponent's clock, which has been running since the move; then
            // the own clock takes the server's value and the opponent's runs on.
            cal_Stop();
            GmTmMng_ReSetTmVal(is_SelfIsFirst() == 1, left);
            cal_Start();
        }
        return;
    }
    cal_Stop();
    bool refused = false;
    // Played with the clocks stopped. On a refusal the return below leaves them stopped, since the
    // record no longer tells whose turn it is.
    const int32_t r = Mng_CntGm->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty), pwchg, &refused);
    if (refused) {
        out_OfStep();
        return;
    }
    write_ResultNote(r);
    // The study window on this game gets the last move the local user may see.
    if (TDlgIChsQPStudy *d = Is_NeedRfhStdyDlg()) {
        bool ok = false;
        const KZIC_MOVPOS last = Mng_CntGm->get_LastStep(ok);
        if (ok)
            d->doRfsh_GoStep(last.src_pos, last.dst_pos, last.pwn_chg);
    }
    // The mover is the side that is not to move now.
    GmTmMng_ReSetTmVal(!Mng_CntGm->Is_GmFstTurn, left);
    set_ToolBtns();
    if (RmTp_IsLkON) {
        // The clock of an onlooker who may not see the position yet stays still; his stored times
        // are up to date all the same, because GmTmMng_ReSetTmVal writes them before it decides
        // about showing them.
        if (Mng_CntGm->can_ShowStone_ByLkOn())
            cal_Start();
        return;
    }
    if (!is_SelfGmUser()) {
        cal_Start();
        return;
    }
    // With a final rule verdict the player's clock is not started. Short of that, a warning about
    // the rules may be shown and play goes on.
    if (!Mng_CntGm->is_SysRuleJd_Detm()) {
        toShow_GmRuleInfo(Mng_CntGm->is_SysRuleJd_Note() ? Mng_CntGm->get_SysRuleJd_Str() : QString());
        cal_Start();
    }
}

// Undoes own moves that were sent but not echoed. Returns true when it had such moves to deal with
// in a game that is being played or paused.
bool TFmICQXCntGmRm::take_BackUnconfirmed()
{
    // The counter is emptied before the tests, so a second call finds nothing to do even when this
    // one returns early.
    const int32_t n = std::exchange(Own_Unconfirmed, 0);
    const int32_t mode = Mng_CntGm->Mng_Mode;
    if (n <= 0 || !is_SelfGmUser() || Status_CntGm != 3
        || (mode != TKZICQXCntGmMng::MD_PLAY && mode != TKZICQXCntGmMng::MD_PAUSE))
        return false;
    // Ends early when the record has no further own move to give back.
    for (int32_t k = 0; k < n && Mng_CntGm->take_BackOwnMove(); ++k) { }
    // The clocks stand as they stood when the move went out: without its increment, and the
    // opponent's turn never began.
    if (Clock_AtMove.restore(GmTm_Fst, GmTm_Sct)) {
        // Stopped directly: cal_Stop would charge the seconds of the opponent's turn against the
        // values just restored. If the move went out with 95 seconds left and a step of 5, the
        // clock returns from 100 to 95.
        Timer_Cal->stop();
        show_Clocks(Mng_CntGm->Is_GmFstTurn);
        // A paused game or an absent player keeps the clock stopped; whatever resumes the game
        // starts it later.
        if (mode == TKZICQXCntGmMng::MD_PLAY && !IsGmUsDsNet_Fst && !IsGmUsDsNet_Sct)
            cal_Start();
    }
    addGmInfo_ToMemo(tenroText("MSG_MOVENOTSENT"));
    return true;
}

void TFmICQXCntGmRm::out_OfStep()
{
    // The boards differ: the clocks stay stopped until the next entry rebuilds the room.
    qCWarning(lcIChess) << "contest room" << get_RoomNum() << "is out of step with the server";
    addGmInfo_ToMemo(tenroText("MSG_ICBDOUTSTEP"));
}

// Shows a rule warning as a dialog or as a line in the chat, depending on the user's setting.
// Without settings or without the contest side it falls back to the line.
void TFmICQXCntGmRm::toShow_GmRuleInfo(const QString &ntstr)
{
    if (ntstr.isEmpty())
        return;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (st && st->INFO_SYS_CGRuNtDlg_IC && m_Cnt) {
        m_Cnt->show_CntRuleNote(get_RoomNum(), ntstr);
        return;
    }
    WBSUtil_GmUser->add_WebShowMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(ntstr));
}

// The record is paused before the clock stops and the buttons follow last, as they depend on the
// state. set_GmContinue is the counterpart.
void TFmICQXCntGmRm::set_GmPause()
{
    Mng_CntGm->game_Pause();
    cal_Stop();
    set_ToolBtns();
}

void TFmICQXCntGmRm::set_GmContinue()
{
    // Onlookers are turned away, since the pause around offers and claims concerns the players'
    // own boards.
    if (!is_SelfGmUser())
        return;
    Mng_CntGm->game_Continue();
    if (Status_CntGm == 3) {
        cal_Start();
        set_ToolBtns();
    }
}

// ---- draw offers and resignation

void TFmICQXCntGmRm::dts_SndStdOff()
{
    Btn_ToStdOff->setEnabled(false);
    if (!is_SelfPlayGming() || Timer_DisCt->isActive())
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        addGmInfo_ToMemo(tenroText("MSG_GMRMSTDOFFOVF"));
        return;
    }
    const QString note = stdOff_Note();
    const QString text = (note.isEmpty() ? QString() : QStringLiteral(" 【 ") + note + QStringLiteral(" 】 "))
                         + tenroText("MSG_ASAPPSTDOFF");
    ask(TRoomQuestions::kSelf, text, text, [](TFmICQXCntGmRm *rm, bool yes) {
        // Tested again because the game may have ended or stopped while the question stood open.
        // The button was switched off on the click, so this path has to set the buttons again.
        if (!yes || !rm->is_SelfPlayGming()) {
            rm->set_GmToolBtnEnb();
            return;
        }
        rm->set_GmPause();
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICQXGm_AppStdOff(rm->get_RoomNum());
        ++rm->AppStdOff_Count;
        rm->addGmInfo_ToMemo(TTenroUtils::get_StdOffNote(rm->AppStdOff_Count));
    });
}

// An onlooker just reads of the offer; the opponent is asked. The answer goes to the server either
// way, but the local game is paused on a yes alone, so after a no the clocks run on undisturbed.
void TFmICQXCntGmRm::dts_RecStdOff(const QString &usid)
{
    if (Status_CntGm != 3)
        return;
    if (!is_SelfGmUser()) {
        addGmInfo_ToMemo(tenroText("MSG_APPSTDOFFUS").replace(QStringLiteral("%1%"), nick_OfPlayer(usid)));
        return;
    }
    const QString note = stdOff_Note();
    const QString text = (note.isEmpty() ? QString() : QStringLiteral(" 【 ") + note + QStringLiteral(" 】 "))
                         + tenroText("MSG_APPSTDOFF");
    ask(TRoomQuestions::kOpponent, text, text, [](TFmICQXCntGmRm *rm, bool yes) {
        if (yes)
            rm->set_GmPause();
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICQXGm_AppRspStdOff(rm->get_RoomNum(), yes);
        rm->addGmInfo_ToMemo(get_CntStdOffAnswerLine(get_OwnNick(), yes));
    });
}

void TFmICQXCntGmRm::dts_RecRspStdOff(const QString &usid, bool isagree)
{
    if (Status_CntGm != 3)
        return;
    const bool player = is_SelfGmUser();
    addGmInfo_ToMemo(get_CntStdOffRspLine(player, nick_OfPlayer(usid), isagree));
    // A refusal lifts the pause that the player made when he sent the offer. After an agreement
    // the game stays paused until the server reports its end.
    if (player && !isagree)
        set_GmContinue();
}

void TFmICQXCntGmRm::Btn_ToLossClick()
{
    if (!is_SelfPlayGming())
        return;
    ask(TRoomQuestions::kSelf, box_Title(), tenroText("MSG_QXCNTACQSURRD"), [](TFmICQXCntGmRm *rm, bool yes) {
        // The game may have ended while the question was open, so the state is tested again at the
        // answer.
        if (yes && rm->is_SelfPlayGming())
            rm->do_SelfSurnd();
    });
}

// The button goes off before the claim is sent, so a second click cannot send it twice. The game
// itself ends with dts_GameOver.
void TFmICQXCntGmRm::do_SelfSurnd()
{
    if (!is_SelfPlayGming())
        return;
    Btn_ToLoss->setEnabled(false);
    set_GmPause();
    send_Claim(30204);
}

// ---- disconnection

void TFmICQXCntGmRm::gm_UserDisNet()
{
    if (Status_CntGm != 3)
        return;
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
        Mng_CntGm->Is_InDiscont = true;
        cal_Stop();
        Timer_HeatBeat->stop();
        // Set anew on each call with someone away. If both players are gone and one returns, the
        // wait for the other begins again at its full length.
        time_discont = DISCONT_SECS;
        if (IsGmUsDsNet_Fst)
            addGmInfo_ToMemo(QStringLiteral("【 ") + GmUserObj_Fst.user_nickname + QStringLiteral(" 】")
                             + tenroText("MSG_DISCONNECTSONE"));
        if (IsGmUsDsNet_Sct)
            addGmInfo_ToMemo(QStringLiteral("【 ") + GmUserObj_Sct.user_nickname + QStringLiteral(" 】")
                             + tenroText("MSG_DISCONNECTSONE"));
        SpTm_DisCt->setText(fmicqxcntgmrm_game::cnt_ClockText(time_discont));
        SpTm_DisCt->setEnabled(true);
        SpTm_DisCt->show();
        Timer_DisCt->start();
        set_ToolBtns();
        return;
    }
    Timer_DisCt->stop();
    SpTm_DisCt->hide();
    Mng_CntGm->Is_InDiscont = false;
    Questions->players_Back();
    if (is_SelfGmUser()) {
        Timer_HeatBeat->start();
        set_GmContinue();
        cal_Start();
    } else if (Mng_CntGm->can_ShowStone_ByLkOn()) {
        cal_Start();
    }
    set_ToolBtns();
}

void TFmICQXCntGmRm::Timer_DisCtTimer()
{
    --time_discont;
    if (time_discont < 0) {
        // Nothing is sent at zero: the server ends the game.
        Timer_DisCt->stop();
        return;
    }
    SpTm_DisCt->setText(fmicqxcntgmrm_game::cnt_ClockText(time_discont));
}

void TFmICQXCntGmRm::dts_SOneDisConnect(const QString &usid, const QString &)
{
    // Done for onlookers as well; the tests after it sort out whether a player of a running game
    // has left.
    del_user(usid);
    if (Status_CntGm != 3 || usid.isEmpty())
        return;
    if (usid == GmUserObj_Fst.user_id) {
        IsGmUsDsNet_Fst = true;
        ++GmUsDsNtCount_Fst;
    } else if (usid == GmUserObj_Sct.user_id) {
        IsGmUsDsNet_Sct = true;
        ++GmUsDsNtCount_Sct;
    } else {
        return;
    }
    Questions->player_Gone(usid);
    gm_UserDisNet();
}

// Handles a return to the room. Anyone known to the hall is put on the user list, but only a
// player in a running game goes further and has the flags, counts and times replaced by those of
// the message.
void TFmICQXCntGmRm::dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                     int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus)
{
    if (const TTenroUserInfo *us = m_Host && !usid.isEmpty() ? m_Host->get_UserInfo_InAll(usid) : nullptr)
        add_user(*us, true);
    if (usid.isEmpty() || (usid != GmUserObj_Fst.user_id && usid != GmUserObj_Sct.user_id) || Status_CntGm != 3)
        return;
    IsGmUsDsNet_Fst = us1isdcnet;
    IsGmUsDsNet_Sct = us2isdcnet;
    GmUsDsNtCount_Fst = std::max(0, us1dsct);
    GmUsDsNtCount_Sct = std::max(0, us2dsct);
    const QString me = own_Id();
    // As at the entry: whoever receives this message is connected, so an own flag set in it is
    // dropped.
    if (me == GmUserObj_Fst.user_id)
        IsGmUsDsNet_Fst = false;
    if (me == GmUserObj_Sct.user_id)
        IsGmUsDsNet_Sct = false;
    addGmInfo_ToMemo(QStringLiteral("【 ") + nick_OfPlayer(usid) + QStringLiteral(" 】")
                     + tenroText("MSG_DISCTCOMBACK"));
    // The player to move is the record's; a server that names the other one is out of step.
    if (actvus == 1 || actvus == 2) {
        // actvus names a user and must be turned into a colour. With user one black, actvus 2
        // gives false == false, so the server has white to move.
        const bool serverWhite = (actvus == 1) == User1_IsFst;
        if (serverWhite != Mng_CntGm->Is_GmFstTurn)
            out_OfStep();
    }
    // Must come before the new times are stored. Stopping later would take the seconds that passed
    // under the old values from the new ones.
    cal_Stop();
    GmTmMng_ReSetTmVal(true, std::max(0, User1_IsFst ? us1lftm : us2lftm));
    GmTmMng_ReSetTmVal(false, std::max(0, User1_IsFst ? us2lftm : us1lftm));
    gm_UserDisNet();
}

// ---- game over

QString TFmICQXCntGmRm::get_GmResult_ShowStr(int32_t winner, const QString &winscr)
{
    switch (winner) {
    case 3: return tenroText("MSG_GAMESTANDOFF");
    case 4: return tenroText("MSG_GAMINGNOTVLD");
    case 1:
    case 2: return TKZICQiPu::get_GameOverString(winscr);
    default: return QString();
    }
}

// Clears the four result pictures, brings back both clocks and then marks the given result. The
// winner's picture takes the place of his clock. Passing -1 just clears, as the opening and the
// start do.
void TFmICQXCntGmRm::show_RstFlags(int32_t winner)
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ, Img_RstF_VD})
        l->hide();
    SpTm_Wt_AllTm->show();
    SpTm_BK_AllTm->show();
    if (winner == 1 || winner == 2) {
        // Turns the user into a colour: winner 2 with user one black gives false == false, so
        // white has won.
        const bool whiteWon = (winner == 1) == User1_IsFst;
        (whiteWon ? Img_RstF_WT : Img_RstF_BK)->show();
        (whiteWon ? SpTm_Wt_AllTm : SpTm_BK_AllTm)->hide();
    } else if (winner == 3 || winner == 4) {
        (winner == 3 ? Img_RstF_EQ : Img_RstF_VD)->show();
        SpTm_DisCt->hide();
    }
}

QString TFmICQXCntGmRm::shown_Flag() const
{
    // isHidden asks about the label itself. isVisible would also be false whenever the room's
    // window is not showing, and the result would then look unset.
    if (!Img_RstF_WT->isHidden())
        return QStringLiteral("WT");
    if (!Img_RstF_BK->isHidden())
        return QStringLiteral("BK");
    if (!Img_RstF_EQ->isHidden())
        return QStringLiteral("EQ");
    if (!Img_RstF_VD->isHidden())
        return QStringLiteral("VD");
    return QString();
}

// Ends the game once: a winner outside 1 to 4 or a second message for a finished game is dropped.
// The own side and the onlooker's rights are read before the record is closed and the status
// changes, because the later steps need the answers as they were during play.
void TFmICQXCntGmRm::dts_GameOver(int32_t winner, const QString &winscr)
{
    using namespace fmicqxcntgmrm_game;
    if (winner < kWinnerUs1 || winner > kWinnerVoid) {
        qCWarning(lcIChess) << "contest room" << get_RoomNum() << ": a game over with winner" << winner << "is dropped";
        return;
    }
    if (Status_CntGm == 4)
        return;
    const bool player = is_SelfGmUser();
    const int32_t owncol = is_SelfIsFirst();
    if (m_Cnt && m_Cnt->has_CntFullScr(get_RoomNum()))
        m_Cnt->restore_CntFullScr(get_RoomNum(), false);
    // The study window of a plain onlooker gets the moves he had not seen.
    const bool privileged = Mng_CntGm->can_LkOnWithGmUsAct();
    Mng_CntGm->game_Over();
    if (TDlgIChsQPStudy *d = Is_NeedRfhStdyDlg(); d && !privileged) {
        bool ok = false;
        for (const KZIC_MOVPOS &m : Mng_CntGm->get_LastStep_All(ok))
            d->doRfsh_GoStep(m.src_pos, m.dst_pos, m.pwn_chg);
    }
    ++Gm_Serial;
    Questions->game_Ended();
    Status_CntGm = 4;
    Gm_Winner = winner;
    for (QTimer *t : {Timer_GmReady, Timer_HeatBeat, Timer_DisCt})
        t->stop();
    cal_Stop();
    SpTm_DisCt->hide();
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
    SpTm_Wt_AllTm->setEnabled(false);
    SpTm_BK_AllTm->setEnabled(false);
    GmOverRst_ShowStr = get_GmResult_ShowStr(winner, winscr);
    // The record keeps the text the players saw; its PGN export reads the result back from it.
    Mng_CntGm->Manul_Chs->game_result = GmOverRst_ShowStr;
    show_RstFlags(winner);
    // The rule verdict is added to this copy for the chat alone. The record keeps the plain text,
    // which its export has to recognise.
    QString shown = GmOverRst_ShowStr;
    if (Mng_CntGm->is_SysRuleJd_Detm())
        shown += QStringLiteral(" ( ") + Mng_CntGm->get_SysRuleJd_RstStr() + QStringLiteral(" )");
    add_ChatMsg(TKZWebMsgUtil::get_GmRstNtWebMsg(shown));
    setSkin_IsLkOn(true);
    set_ToolBtns();
    if (player && m_Host) {
        // Lives to the end of this block, so it is in place for the whole of the save.
        const TRecordRoomScope scope(get_RoomNum());
        m_Host->save_IChsRecord(*Mng_CntGm->Manul_Chs);
    }
    if (m_Host)
        m_Host->update_FormCaption();
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    // Missing settings count as switched on.
    if (m_Host && (!st || st->INFO_USER_IsOverFlash)) {
        int32_t flash = -1;
        if (winner == kWinnerDraw) {
            flash = 7;
        } else if (winner == kWinnerUs1 || winner == kWinnerUs2) {
            const bool whiteWon = (winner == kWinnerUs1) == User1_IsFst;
            // A player who lost gets a picture of his own, 4 as black and 5 as white. The winner
            // and the onlookers get the one for the winning colour, 2 for white and 1 for black. A
            // draw shows 7, and an invalid game leaves -1 and shows nothing.
            const bool selfLost = player && owncol != -1 && (owncol == 1) != whiteWon;
            if (selfLost)
                flash = owncol == 2 ? 4 : 5;
            else
                flash = whiteWon ? 2 : 1;
        }
        if (flash > 0)
            m_Host->showDlg_Flash(flash);
    }
    if (player && m_Cnt) {
        // Compared by user id, since the winner is numbered by user; no colour is needed. The
        // contest side is told of a draw too, but its note is then left out of the memo.
        const bool won = (winner == kWinnerUs1 && own_Id() == GmUserObj_Fst.user_id)
                         || (winner == kWinnerUs2 && own_Id() == GmUserObj_Sct.user_id);
        const QString note =
            m_Cnt->doMsg_CntGmOver(IChsRm::IC_CHSTYPE, QXCnt_SeqId, QXCTGM_SeqId, won, winner == kWinnerDraw);
        if (winner != kWinnerDraw)
            addGmInfo_ToMemo(note);
    }
}

// ---- clocks

void TFmICQXCntGmRm::GmTmMng_OnlyShow(bool iswhite, bool enabled)
{
    QLabel *l = iswhite ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
    const int32_t secs = clock_Of(iswhite).tm_remall;
    // The alarm begins at the same 10 seconds at which cnt_ClockText changes to seconds alone.
    TTenroDrawUtil::show_ClockAlarm(l, secs <= 10);
    l->setText(fmicqxcntgmrm_game::cnt_ClockText(secs));
    l->setEnabled(enabled);
}

// Lights one side and dims the other, so the enabled clock marks whose turn it is.
void TFmICQXCntGmRm::show_Clocks(bool whiteEnabled)
{
    GmTmMng_OnlyShow(true, whiteEnabled);
    GmTmMng_OnlyShow(false, !whiteEnabled);
}

// Stores the time of the side that has just moved and lights the other side's clock. The value is
// stored even for an onlooker who may not see the position yet; just the display is held back, so
// as not to give away the move.
void TFmICQXCntGmRm::GmTmMng_ReSetTmVal(bool iswhite, int32_t rmtm)
{
    clock_Of(iswhite).tm_remall = rmtm;
    if (RmTp_IsLkON && !Mng_CntGm->can_ShowStone_ByLkOn())
        return;
    show_Clocks(!iswhite);
}

void TFmICQXCntGmRm::cal_Start()
{
    // From the message's arrival, as on the other screens: a busy screen starts no later.
    Cal_Count.start(tenro_MsgAgeMs());
    // The side is fixed here and not asked for at each tick. When a move flips the turn in the
    // record, the cal_Stop after it still charges the seconds to the one who used them.
    Cal_White = Mng_CntGm->Is_GmFstTurn;
    Timer_Cal->start();
}

void TFmICQXCntGmRm::cal_Stop()
{
    // The seconds that passed before the stop still count.
    if (Timer_Cal->isActive())
        Timer_CalTimer();
    Timer_Cal->stop();
}

void TFmICQXCntGmRm::Timer_CalTimer()
{
    // A late timer may owe several seconds, and each gets a tick of its own: 3 due means three
    // ticks, with the voice and the time-out tested at each. A tick that stops the timer ends the
    // loop and the rest is dropped.
    for (int64_t n = Cal_Count.take_Due(); n > 0 && Timer_Cal->isActive(); --n)
        clock_Tick();
}

void TFmICQXCntGmRm::clock_Tick()
{
    const bool white = Cal_White;
    TKZHanvoGmTmMng &clk = clock_Of(white);
    // With 1 second left, the first tick brings 0, the second -1, and the third arrives here.
    // Showing 0 thus lasts a little before the claim is made.
    if (clk.tm_remall < 0) {
        Timer_Cal->stop();
        // Only the clock's owner claims the time-out, on the tick after it reached -1.
        if (is_SelfPlayGming() && is_SelfIsFirst() == (white ? 1 : 2)) {
            Mng_CntGm->game_Pause();
            set_ToolBtns();
            send_Claim(30203);
            if (IS_SDPLAY && m_Res && m_BdHost && !m_Res->WAVEHANDLE_CSPF.isEmpty())
                m_BdHost->play_ICSound(m_Res->WAVEHANDLE_CSPF);
        }
        GmTmMng_OnlyShow(white, false);
        return;
    }
    --clk.tm_remall;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    // Tested after the second is taken off, so the voice says the number that the clock is about
    // to show.
    if (IS_SDPLAY && m_Res && m_BdHost && !(st && st->INFO_CLOSESNDSD))
        if (const QByteArray *w = fmicqxcntgmrm_game::cnt_VoiceCall(*m_Res, clk.tm_remall); w && !w->isEmpty())
            m_BdHost->play_ICSound(*w);
    GmTmMng_OnlyShow(white, true);
}

// Reports the player's own time left while he is playing. gm_UserDisNet stops this timer during a
// disconnection and starts it again when both are back.
void TFmICQXCntGmRm::Timer_HeatBeatTimer()
{
    if (!is_SelfPlayGming() || !m_Host)
        return;
    const int32_t col = is_SelfIsFirst();
    m_Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), clock_Of(col == 1).tm_remall, 1);
}
