// The Go contest game room's game: entering before and during a game, the ready count-down,
// the guess for the first move, the start, moves and passes, draw offers, resignation and
// time-out, counting and the counted result, and the end.
#include "CFmGOQXCntGmRm.h"
#include "CGoLog.h"
#include "CSharedLog.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZTimeShow.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroTrsBean.h"
#include "CTenroUiEnv.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IGoCntGmRoomHost.h"
#include "IGoPlayRoomHost.h"
#include "IParamTable.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <utility>

namespace fmgoqxcntgm_game {
constexpr int32_t TRS_GUESSFST = 3710;

QString K(const char *k)
{
    return tenroText(k);
}
// Read at each call, so a rule table that arrives later takes effect; without one the limit is 3.
int32_t passMax()
{
    const IParamTable *pt = tenroCtx().CNTRULE_DIC;
    return pt ? pt->get_RuleVals().pmt_gmgo_passct : 3;
}
// Changes only how a margin is worded, not how it is counted.
bool chineseEdition()
{
    const QString lv = tenroText("APP_LV");
    return lv == QStringLiteral("1") || lv == QStringLiteral("2");
}
// Can be null. Callers test it before sending and carry on with their local changes even when
// nothing could be sent.
TTenroTrsBean *bean()
{
    return goTrsBean();
}
QString queryTitle()
{
    return K("APP_CAP") + QStringLiteral(" 【*** ") + K("QXGM_CAP") + QStringLiteral(" ***】");
}
} // namespace fmgoqxcntgm_game

// ---------------------------------------------------------------- helpers

QString TFmGOQXCntGmRm::margin_Text(float v)
{
    // QString::number writes "." in every locale.
    return QString::number(double(v), 'g', 6);
}

// The counterpart of margin_Text. " 3.75 " gives 3.75; unreadable text gives 0, and so do "nan"
// and "inf", which Qt parses successfully. dts_RecCalcResult words a 0 as a draw.
float TFmGOQXCntGmRm::margin_Parse(const QString &s)
{
    bool ok = false;
    const float v = s.trimmed().toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

// Answers by user 1 and user 2, not by colour. The empty winner is tested first: it means a draw
// and must not match a player whose id is empty. "-1" means no winner, and an id that belongs to
// neither player is not valid.
int32_t TFmGOQXCntGmRm::get_WinnerCode(const QString &winner, const QString &us1id, const QString &us2id)
{
    if (winner.isEmpty())
        return CNTWIN_DRAW;
    if (winner == QStringLiteral("-1"))
        return CNTWIN_NONE;
    if (winner == us1id)
        return CNTWIN_USER1;
    if (winner == us2id)
        return CNTWIN_USER2;
    return CNTWIN_NOTVALID;
}

// Picks the closing picture from the winner, the own seat and the colours. If user 1 is black and
// user 2 wins, user 1 gets 4, while user 2 and the spectators get 2. No valid winner gives -1,
// which dts_GameOver does not show.
int32_t TFmGOQXCntGmRm::get_GameOverFlashId(int32_t winner, int32_t selfidx, bool user1isfst)
{
    if (winner == CNTWIN_DRAW)
        return 7;
    if (winner != CNTWIN_USER1 && winner != CNTWIN_USER2)
        return -1;
    // True when user 1 won as black, and also when user 2 won while user 1 was white: the two
    // comparisons agree in both cases.
    const bool winnerIsBlack = (winner == CNTWIN_USER1) == user1isfst;
    // The seat number is compared directly with the winner code, so CNTWIN_USER1 and CNTWIN_USER2
    // have to stay equal to seats 1 and 2.
    if (selfidx == 1 || selfidx == 2) {
        if (selfidx == winner)
            return winnerIsBlack ? 1 : 2;
        // the own player lost: 4 as black, 5 as white
        return winnerIsBlack ? 5 : 4;
    }
    return winnerIsBlack ? 1 : 2;
}

QString TFmGOQXCntGmRm::result_Text(int32_t winner, const QString &winscr) const
{
    // The test for game_rule 2 is the one used for the count proposals, so the final text follows
    // the same rule as the margin the players agreed to.
    return TTenroSGFInfo::get_CntGmRstShowStr(winner, winscr, User1_IsFst, GM_RuleInfo->game_rule != 2);
}

void TFmGOQXCntGmRm::stop_AllTimers()
{
    for (QTimer *t : {Timer_GmReady, Timer_Cal, Timer_HeatBeat, Timer_DisCt})
        if (t)
            t->stop();
}

// Crossed on purpose: black's label shows the white stones taken, white's label the black ones.
void TFmGOQXCntGmRm::show_EatCounts()
{
    Label_BlackEat->setText(QString::number(Mng_CntGm->Logic_Board->dead_white));
    Label_WhiteEat->setText(QString::number(Mng_CntGm->Logic_Board->dead_black));
}

// Turns the id of the player with the first move into the room's colours. The two user records
// must be filled before. An id that is not user 1's makes user 2 black, whatever it is.
void TFmGOQXCntGmRm::gmLogc_SetGmRealUsFst(const QString &fusid)
{
    User1_IsFst = fusid == GmUserObj_Fst->user_id;
    gmusid_fst = User1_IsFst ? GmUserObj_Fst->user_id : GmUserObj_Sct->user_id;
    gmusid_sct = User1_IsFst ? GmUserObj_Sct->user_id : GmUserObj_Fst->user_id;
}

// The text is kept in QXCntGm_SInfo as well as shown, because set_PexaUserInfo takes it from there
// later. Both ids must be set before the call; a missing one gives the text for a deleted game.
void TFmGOQXCntGmRm::add_CntGmInfoShow()
{
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty()) {
        QXCntGm_SInfo = tenroText("QXGM_GMBEDEL");
    } else {
        QXCntGm_SInfo = CntHost->get_CntGmInfoText(QXCTGM_SeqId);
    }
    addGmInfo_ToMemo(QXCntGm_SInfo, true);
}

void TFmGOQXCntGmRm::add_GmRuleInfoToShow(const TTENROGameRuleInfo &r)
{
    using namespace fmgoqxcntgm_game;
    QStringList l;
    const bool chn = r.game_rule == 1;
    l << K(chn ? "CAP_RULE_CHN" : "CAP_RULE_JPN");
    // Whole minutes only: a main time of 630 seconds is listed as 10.
    l << K("GAME_TIMEBASE") + QStringLiteral(" : ") + QString::number(r.time_base / 60) + K("GAME_TIMEMINS")
             + QStringLiteral("; ") + QString::number(r.time_sec) + K("GAME_TIMESECS") + QStringLiteral(" ")
             + QString::number(r.time_count) + K("GAME_COUNTCAP");
    if (r.regt_count <= 0)
        l << K("GAME_NOTPMTREGRET");
    if (!r.orbit_judge)
        l << K("GAME_NOTPMTORBIT");
    // The compensation is listed only when neither yield count is set. The figures are fixed
    // texts, 3.75 for the Chinese rule and 6.5 for the other, not values read from the rule.
    if (r.yield_count <= 0 && r.white_yield <= 0) {
        QString komi;
        if (chn)
            komi = chineseEdition() ? TTenroSGFInfo::get_ChineseResultCaption(3.75f)
                                    : QStringLiteral("3.75") + K("MSG_GAMEOVERCHN");
        else
            komi = QStringLiteral("6.5") + K("MSG_GAMEOVERJPN");
        l << K("FMT_BKDB") + QStringLiteral(" ") + komi;
    }
    if (Is_CntGmAtch)
        l << K("QXGMMSG_GMISADGM");
    addGmInfo_ToMemo(l);
    Label_LmtmInfo->setText(TTenroUtils::get_LmtmCaption(r.time_base));
    Label_SctTmInfo->setText(K("GAME_LMSCSCTCAP")
                                 .replace(QStringLiteral("%S1%"), QString::number(r.time_sec))
                                 .replace(QStringLiteral("%S2%"), QString::number(r.time_count)));
}

void TFmGOQXCntGmRm::set_GmUsRmShowInfo()
{
    const TTenroUserInfo &bk = User1_IsFst ? *GmUserObj_Fst : *GmUserObj_Sct;
    const TTenroUserInfo &wt = User1_IsFst ? *GmUserObj_Sct : *GmUserObj_Fst;
    // Writes the figures of a fresh game: full period count, no captures, full main time, black's
    // clock lit. When a game is joined midway, dts_RecIniGmPlayRm must put the real figures in
    // after this call.
    Label_BlackSecCout->setText(QString::number(GM_RuleInfo->time_count));
    Label_WhiteSecCout->setText(QString::number(GM_RuleInfo->time_count));
    Label_BlackEat->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    Label_BlackName->setText(bk.user_nickname + QStringLiteral(" ( ")
                             + TTenroUserInfo::getUserLevelString(bk.user_level) + QStringLiteral(" )"));
    Label_WhiteName->setText(wt.user_nickname + QStringLiteral(" ( ")
                             + TTenroUserInfo::getUserLevelString(wt.user_level) + QStringLiteral(" )"));
    SpTm_BK->set_S_Time(GM_RuleInfo->time_base);
    SpTm_BK->set_S_Enabled(true);
    SpTm_WT->set_S_Time(GM_RuleInfo->time_base);
    SpTm_WT->set_S_Enabled(false);
    set_GmUsPnlPos();
    IRoomFrameHost *h = get_FrameHost();
    // The picture number is taken from the hall's user entry, as the room's own records are filled
    // without it. If the user is not in the hall, or there is no image, the earlier picture stays.
    for (const auto &[us, face] : {std::pair{&bk, Image_BKFace}, {&wt, Image_WTFace}}) {
        const TTenroUserInfo *hall = h ? h->get_UserInfo_InAll(us->user_id) : nullptr;
        if (hall && ResMix) {
            const QImage img = ResMix->get_UsFace(hall->user_faceid);
            if (!img.isNull())
                face->setPixmap(QPixmap::fromImage(img));
        }
    }
}

// ---------------------------------------------------------------- entering

void TFmGOQXCntGmRm::dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                       const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                       const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                       bool iaaddgm, bool, const QStringList &uslist)
{
    // The ids and user records come first, because the game text, the buttons and the ready
    // count-down below depend on them.
    set_RoomNum(rmid);
    QXCnt_SeqId = cntid;
    QXCTGM_SeqId = gmid;
    GmUserObj_Fst->user_id = us1id;
    GmUserObj_Fst->user_nickname = us1nick;
    GmUserObj_Fst->user_level = us1lev;
    GmUserObj_Fst->usScore_GO = us1score;
    GmUserObj_Sct->user_id = us2id;
    GmUserObj_Sct->user_nickname = us2nick;
    GmUserObj_Sct->user_level = us2lev;
    GmUserObj_Sct->usScore_GO = us2score;
    Int_GmDwCnt = dwsdct;
    Is_CntGmAtch = iaaddgm;
    add_userList(uslist);
    // No game is on yet. This must stand before the count-down call at the end, which raises a
    // player's status to 3.
    Status_CntGm = -1;
    add_CntGmInfoShow();
    // The colours are not known yet, so user 1 is put on black's side for now; set_GmUsRmShowInfo
    // places the names properly once the game starts.
    Label_BlackName->setText(us1nick);
    Label_WhiteName->setText(us2nick);
    set_GmBtnsByStatus();
    if (dwsdct > 0)
        dts_RecGmRdyDwCnt(dwsdct, iaaddgm);
}

void TFmGOQXCntGmRm::dts_RecGmRdyDwCnt(int dwct, bool isaddgm)
{
    // The count-down concerns the two players. A spectator sees it only if Is_CntGmAtch was
    // already set before this call; the new value is stored further down.
    const bool player = is_SelfGmUser();
    if (!player && !Is_CntGmAtch)
        return;
    // From the count-down on a player is treated as in a game: status 3 and no leaving by the
    // button, although the board has not started.
    if (player) {
        Btn_RExtRoom->set_S_Enabled(false);
        Status_CntGm = 3;
        CntHost->cancel_NmGmReady();
    }
    Is_CntGmAtch = isaddgm;
    Label_GmRdy->setText(tenroText(isaddgm ? "QXGM_GMADDPYVSRDY" : "QXGM_GMPYVSRDY"));
    Pnl_GmReady->move((Pnl_GmBoardBase->width() - Pnl_GmReady->width()) / 2,
                      (Pnl_GmBoardBase->height() - Pnl_GmReady->height()) / 2);
    SpTm_GmRdy->set_S_Time(dwct);
    Int_GmDwCnt = dwct;
    set_BtmToolPos();
    set_BdSmBtnPos(false);
    // A count of zero or less still updates the texts and the status, but neither shows the panel
    // nor starts the timer.
    if (Int_GmDwCnt > 0) {
        Pnl_GmReady->show();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

// A count of 3 shows 2, 1 and 0, and the tick after that hides the panel. Nothing is started here:
// the game begins with dts_RecQXCntGmStart.
void TFmGOQXCntGmRm::ready_Tick()
{
    --Int_GmDwCnt;
    if (Int_GmDwCnt >= 0) {
        SpTm_GmRdy->set_S_Time(Int_GmDwCnt);
        return;
    }
    Timer_GmReady->stop();
    Pnl_GmReady->lower();
    Pnl_GmReady->hide();
}

void TFmGOQXCntGmRm::showDlg_GuessStone(bool isfst)
{
    // The guess ends the ready count-down, even if seconds were left on it.
    Pnl_GmReady->hide();
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;
    if (is_SelfGmUser()) {
        Btn_RExtRoom->set_S_Enabled(false);
        Status_CntGm = 3;
    }
    // Read before the question is asked, because the room may be gone when the answer comes; no
    // member is touched after that.
    const int32_t rmid = get_RoomNum();
    const int idx = CntHost->ask_GuessFirst(isfst);
    // The answer belongs to the room's number: it goes out even when the room closed meanwhile.
    TTENRONETTransActionRoot::do_SendTrs(fmgoqxcntgm_game::TRS_GUESSFST,
                                         {QString::number(rmid), TTENRONETUtils::crt_SERBooleanStrPmt(idx == 0),
                                          TTENRONETUtils::crt_SERBooleanStrPmt(isfst)});
}

void TFmGOQXCntGmRm::dts_RecUsRjtGm(const QString &ctseqid)
{
    addGmInfo_ToMemo(tenroText("GAME_TPSEL_DSGRGM").replace(QStringLiteral("%1%"), GmUserObj_Sct->user_nickname), true);
    // Back to the state before a game, so the buttons no longer treat the player as playing.
    Status_CntGm = -1;
    set_GmBtnsByStatus();
    // A message without a contest id falls back to the contest this room belongs to.
    CntHost->rec_SelfDBScrCntOver(ctseqid.isEmpty() ? QXCnt_SeqId : ctseqid, QXCTGM_SeqId);
}

void TFmGOQXCntGmRm::dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall,
                                         int stmstp, int stmsnd, int stmcut)
{
    using namespace fmgoqxcntgm_game;
    // A new serial makes same_Game fail for questions and delayed steps that belong to the game
    // before, so a late answer cannot act on this one.
    ++Game_Serial;
    Questions->game_Ended();
    const bool canjudge = CntHost->get_CntGoCanJudge(gmid);
    for (QLabel *l : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ})
        l->hide();
    SpTm_BK->show();
    SpTm_WT->show();
    ++Now_QPNumID;
    // Passes, unconfirmed moves and the kept clocks belong to one game. Left over, they would
    // shorten the pass allowance or let take_BackUnconfirmed undo moves of the new game.
    sf_pass_count = 0;
    Own_Unconfirmed = 0;
    Clock_AtMove.clear();
    QXCTGM_SeqId = gmid;
    Is_CntGmAtch = isaddgm;
    Pnl_GmReady->hide();
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;

    // One set of time settings serves as the pattern for both clocks, so the two sides begin
    // equal.
    TKZHanvoGmTmMng set;
    set.tm_all = stmall;
    set.tm_stp = stmstp;
    set.tm_scnd = stmsnd;
    set.tm_scount = stmcut;
    GmTm_Fst.ini_GmVal(&set);
    GmTm_Sct.ini_GmVal(&set);

    // The colours must be fixed before the names, clocks and titles below are filled, since these
    // all read User1_IsFst.
    gmLogc_SetGmRealUsFst(fstuser);
    // Until the first move the running side is taken from the board's turn; after it
    // GmTmMng_ReSetTmVal sets 1 or 2.
    Run_Side = 0;
    Status_CntGm = 3;
    const bool player = is_SelfGmUser();
    if (player)
        Host->set_GmRsting(false);
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    AppStdOff_Count = 0;
    CLOver_Self = CLOver_Other = false;

    // Starts from the default rule and overwrites just the times and the judge flag, so the
    // remaining rules are the defaults.
    GM_RuleInfo = std::make_unique<TTENROGameRuleInfo>();
    TTENROGameRuleInfo::set_Default_GMRule(GM_RuleInfo.get());
    GM_RuleInfo->time_base = stmall;
    GM_RuleInfo->time_sec = stmsnd;
    GM_RuleInfo->time_count = stmcut;
    GM_RuleInfo->orbit_judge = canjudge;

    // The own client keeps a player's clock and heartbeat. For a spectator both are stopped, which
    // also ends what an earlier game may have left running.
    if (player) {
        setSkin_IsLkOn(false);
        Timer_HeatBeat->start();
        cal_Start();
    } else {
        setSkin_IsLkOn(true);
        Timer_HeatBeat->stop();
        cal_Stop();
    }
    add_GmRuleInfoToShow(*GM_RuleInfo);
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    // The main window's title and a full-screen window's both name the game's state.
    Host->update_FormCaption();

    Mng_CntGm->game_Start(*GM_RuleInfo, fstuser);
    Mng_CntGm->set_PexaUserInfo(
        QXCntGm_SInfo, black_Nick(),
        TTenroUserInfo::getUserLevelString((User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct)->user_level), white_Nick(),
        TTenroUserInfo::getUserLevelString((User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst)->user_level), QString());
    // A manager sees both clocks run; a spectator who sees nothing yet has none running.
    if (!player && is_SelfManager())
        cal_Start();

    IsGmUsDsNet_Fst = IsGmUsDsNet_Sct = false;
    GmUsDsNtCount_Fst = GmUsDsNtCount_Sct = 0;
    // A player missing from the room's list counts as disconnected from the first second, with one
    // disconnection on his record.
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Fst->user_id)) {
        IsGmUsDsNet_Fst = true;
        GmUsDsNtCount_Fst = 1;
    }
    if (!doUs_LstVw_GetUsItem(LstVw_UsList, GmUserObj_Sct->user_id)) {
        IsGmUsDsNet_Sct = true;
        GmUsDsNtCount_Sct = 1;
    }
    // Has to follow the clock starts above, because it stops them again, and needs status 3,
    // without which it returns at once.
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
        gm_UserDisNet();

    set_GmBtnsByStatus();
    if (player)
        addGmInfo_ToMemo(K(is_SelfIsFirst() == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"), true);
    addGmInfo_ToMemo(CntHost->get_CntGmStdOffNote(gmid, isaddgm), true);
}

void TFmGOQXCntGmRm::dts_RecIniGmPlayRm(const TGoCntGmPlayInfo &info)
{
    // A move list with a point off the board (other than a pass) or without a colour is not a
    // game this room can show: the notice is refused and the room stays as it was.
    const int32_t road = Mng_CntGm->Logic_Board->get_BoardRoad();
    for (const TTenroStone &s : info.stids) {
        const bool pass = s.pos_x == -1 && s.pos_y == -1;
        const bool onboard = s.pos_x >= 0 && s.pos_y >= 0 && s.pos_x < road && s.pos_y < road;
        if ((s.st_color != STONE_BLACK && s.st_color != STONE_WHITE) || (!pass && !onboard))
            return;
    }
    // From here on the room is rebuilt from the message. The serial and the timers come first, so
    // that nothing of an earlier game runs on into it.
    ++Game_Serial;
    Questions->game_Ended();
    Is_CntGmAtch = info.isaddgm;
    Pnl_GmReady->hide();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    Int_GmDwCnt = 0;
    sf_pass_count = 0;
    Own_Unconfirmed = 0;
    Clock_AtMove.clear();
    set_RoomNum(info.rmid);
    QXCnt_SeqId = info.cntid;
    QXCTGM_SeqId = info.gmid;
    GmUserObj_Fst->user_id = info.us1id;
    GmUserObj_Fst->user_nickname = info.us1nick;
    GmUserObj_Fst->user_level = info.us1lev;
    GmUserObj_Fst->usScore_GO = info.us1score;
    GmUserObj_Sct->user_id = info.us2id;
    GmUserObj_Sct->user_nickname = info.us2nick;
    GmUserObj_Sct->user_level = info.us2lev;
    GmUserObj_Sct->usScore_GO = info.us2score;
    const QString me = own_Id();
    // Draw offers already made are carried over, so leaving and coming back does not renew them.
    // The 3 for a spectator has no effect, because dts_SndStdOff turns him away before it reads
    // the count.
    AppStdOff_Count = me == info.us1id ? info.us1apstct : me == info.us2id ? info.us2apstct : 3;
    add_userList(info.uslist);
    add_CntGmInfoShow();

    TKZHanvoGmTmMng set;
    set.tm_all = info.stmall;
    set.tm_stp = info.stmstp;
    set.tm_scnd = info.stmsnd;
    set.tm_scount = info.stmcut;
    GmTm_Fst.ini_GmVal(&set);
    GmTm_Sct.ini_GmVal(&set);
    gmLogc_SetGmRealUsFst(info.us1isfst ? info.us1id : info.us2id);
    Run_Side = 0;
    // User order becomes colour order: if user 2 is black, the black clock takes us2lftm and
    // us2sdct.
    GmTm_Fst.tm_remall = User1_IsFst ? info.us1lftm : info.us2lftm;
    GmTm_Fst.tm_remscount = User1_IsFst ? info.us1sdct : info.us2sdct;
    GmTm_Sct.tm_remall = User1_IsFst ? info.us2lftm : info.us1lftm;
    GmTm_Sct.tm_remscount = User1_IsFst ? info.us2sdct : info.us1sdct;
    // The seconds within a period are not in the message, so both sides resume with a full one.
    GmTm_Fst.tm_remscnd = GmTm_Fst.tm_scnd;
    GmTm_Sct.tm_remscnd = GmTm_Sct.tm_scnd;

    GM_RuleInfo = std::make_unique<TTENROGameRuleInfo>();
    TTENROGameRuleInfo::set_Default_GMRule(GM_RuleInfo.get());
    GM_RuleInfo->time_base = info.stmall;
    GM_RuleInfo->time_sec = info.stmsnd;
    GM_RuleInfo->time_count = info.stmcut;
    GM_RuleInfo->orbit_judge = CntHost->get_CntGoCanJudge(info.gmid);

    // Status 3 is a game in play. Any other value is shown as finished, with the result worded
    // from the winner and the score in the message.
    const bool running = info.gmstus == 3;
    if (running) {
        Status_CntGm = 3;
        GmOverRst_ShowStr.clear();
    } else {
        Status_CntGm = 4;
        GmOverRst_ShowStr = result_Text(get_WinnerCode(info.gmwiner, info.us1id, info.us2id), info.winscr);
    }
    CLOver_Self = CLOver_Other = false;
    const bool player = is_SelfGmUser();
    // Only a player of a running game gets the playing layout; a player who opens his finished
    // game sees it as a spectator does.
    setSkin_IsLkOn(!(player && running));
    // Loads the moves into the board. The rule and black's id must be ready before, and the
    // capture counts further down are read from the board afterwards.
    Mng_CntGm->ini_QPAllInfo(*GM_RuleInfo, gmusid_fst, !running, GmOverRst_ShowStr, info.stids);
    const TTenroUserInfo &bk = User1_IsFst ? *GmUserObj_Fst : *GmUserObj_Sct;
    const TTenroUserInfo &wt = User1_IsFst ? *GmUserObj_Sct : *GmUserObj_Fst;
    Mng_CntGm->set_PexaUserInfo(QXCntGm_SInfo, bk.user_nickname, TTenroUserInfo::getUserLevelString(bk.user_level),
                                wt.user_nickname, TTenroUserInfo::getUserLevelString(wt.user_level), GmOverRst_ShowStr);
    add_GmRuleInfoToShow(*GM_RuleInfo);
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    // Replaces the full period counts and zero captures that set_GmUsRmShowInfo has just written.
    Label_BlackSecCout->setText(QString::number(GmTm_Fst.tm_remscount));
    Label_WhiteSecCout->setText(QString::number(GmTm_Sct.tm_remscount));
    show_EatCounts();
    GmTmMng_OnlyShow(true, running);
    GmTmMng_OnlyShow(false, running);

    // A finished game needs no clocks, heartbeat or disconnect handling. The result picture comes
    // last, because it hides the winner's clock, which was drawn above.
    if (!running) {
        addGmInfo_ToMemo(GmOverRst_ShowStr, true);
        SpTm_BK->set_S_Enabled(false);
        SpTm_WT->set_S_Enabled(false);
        set_GmBtnsByStatus();
        doSet_UsIf_GmRst(get_WinnerCode(info.gmwiner, info.us1id, info.us2id));
        return;
    }
    IsGmUsDsNet_Fst = info.us1isdsnet;
    IsGmUsDsNet_Sct = info.us2isdsnet;
    GmUsDsNtCount_Fst = info.us1dsct;
    GmUsDsNtCount_Sct = info.us2dsct;
    // Whoever receives this message is connected. If the message still lists him as away, his own
    // flag would freeze the game he has just come back to.
    if (me == info.us1id)
        IsGmUsDsNet_Fst = false;
    if (me == info.us2id)
        IsGmUsDsNet_Sct = false;
    const bool disc = IsGmUsDsNet_Fst || IsGmUsDsNet_Sct;
    // Starts the disconnect count-down. The branches below then leave the clocks and the heartbeat
    // stopped until gm_UserDisNet finds both players present.
    if (disc)
        gm_UserDisNet();
    if (player) {
        // Own passes are counted again from the moves, so the allowance survives a re-entry. After
        // the check at the top, a negative coordinate can only be a pass. The colour is compared
        // directly with the 1 or 2 of is_SelfIsFirst.
        const int32_t owncol = is_SelfIsFirst();
        for (const TTenroStone &s : info.stids)
            if (s.st_color == owncol && (s.pos_x < 0 || s.pos_y < 0))
                ++sf_pass_count;
        if (!disc) {
            cal_Start();
            Timer_HeatBeat->start();
        }
    } else {
        // A spectator takes the running side from the message; if he may not see the stones yet,
        // his clocks stay still.
        if (Mng_CntGm->can_ShowStone_ByLkOn() && !disc) {
            Run_Side = info.actvus == QStringLiteral("1") ? 1 : 2;
            cal_Start();
        }
        addGmInfo_ToMemo(CntHost->get_CntGmStdOffNote(info.gmid, info.isaddgm), true);
    }
    set_GmBtnsByStatus();
}

// ---------------------------------------------------------------- moves

void TFmGOQXCntGmRm::dts_SndGoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    // The own stone is not placed here or when its echo arrives: dts_RecGoStone puts only other
    // users' stones on the board. This method handles the clocks and the sending.
    cal_Stop();
    // Must come before the reset below, which refills the period: take_BackUnconfirmed needs the
    // clocks as they stood at the move.
    Clock_AtMove.keep(Own_Unconfirmed, GmTm_Fst, GmTm_Sct);
    const bool black = stcol == STONE_BLACK;
    TKZHanvoGmTmMng &c = black ? GmTm_Fst : GmTm_Sct;
    // The reset gets the mover's own values back, so it only refills the period and switches
    // sides. Black with 2 periods and 7 seconds left sends 2 periods and starts the next turn with
    // a full one.
    const int32_t remall = c.tm_remall, remsct = c.tm_remscount;
    GmTmMng_ReSetTmVal(black, remall, remsct);
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        // Spent main time goes out as -1, as the clock keeps it: the echo then leaves the clock in
        // its period instead of giving it an empty main-time second.
        b->dts_GoQXGm_AppGoStone(get_RoomNum(), remall, remsct, stcol, posx, posy);
    // Counts moves sent but not yet echoed; the echo lowers it again in dts_RecGoStone.
    ++Own_Unconfirmed;
    set_GmBtnsByStatus();
    set_GmToolBtnEnb();
    show_EatCounts();
}

void TFmGOQXCntGmRm::dts_RecGoStone(const QString &usid, int32_t posx, int32_t posy, int32_t stcol, int32_t lftime,
                                    int32_t lfsdcut)
{
    if (stcol != STONE_BLACK && stcol != STONE_WHITE)
        return;
    const bool own = usid == own_Id();
    const bool pass = posx == -1 && posy == -1;
    // Points off the board other than the pass are refused before anything changes.
    if (!pass && !Mng_CntGm->Logic_Board->is_OnBoard(posx, posy))
        return;
    cal_Stop();
    // Held at zero: an echo can still arrive after a take-back or a new game has already cleared
    // the count.
    if (own)
        Own_Unconfirmed = std::max(0, Own_Unconfirmed - 1);
    // The own move is on the board already, so placing it again would count it twice. A stone the
    // board refuses is reported to the user, and the clocks below still follow the message.
    if (!own) {
        if (pass) {
            Mng_CntGm->game_PassOne(stcol);
        } else if (Mng_CntGm->game_GoStone(posx, posy, stcol) == 0) {
            last_Refused = QStringLiteral("%1,%2").arg(posx).arg(posy);
            addGmInfo_ToMemo(tenroText("MSG_GOSTONEREFUSED").replace(QStringLiteral("%1%"), last_Refused), true);
        }
    }
    // Runs after the move is placed, as the step handed to the study window is read back from the
    // board.
    if (Is_NeedRfhStdyDlg()) {
        bool ok = false;
        const TTenroStone s = Mng_CntGm->get_LastStep(ok);
        if (ok)
            CntHost->refresh_StudyDlgStep(s.pos_x, s.pos_y, s.st_color);
    }
    // A watching room sets the turn from the colour in the message, so it is right even when the
    // stone was refused: after black, white is to move.
    if (RmTp_IsLkON && !own)
        Mng_CntGm->Is_BlackTurn = stcol != STONE_BLACK;
    // The values in the message replace the local ones for own moves too, and the other side's
    // clock is started afresh.
    GmTmMng_ReSetTmVal(stcol == STONE_BLACK, lftime, lfsdcut);
    // For an own move the buttons and captures were refreshed on sending, and the pass was
    // announced by the button.
    if (own)
        return;
    if (pass) {
        const QString t = tenroText("MSG_GOPASSONE");
        addGmInfo_ToMemo(t, true);
        if (WBSUtil_GmUser)
            WBSUtil_GmUser->add_WebShowMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(t, true));
    }
    set_GmBtnsByStatus();
    set_GmToolBtnEnb();
    show_EatCounts();
}

// Undoes own moves that were never confirmed and returns true if it did so. It works only for a
// player in a game being played or paused; during counting nothing is taken back.
bool TFmGOQXCntGmRm::take_BackUnconfirmed()
{
    // Cleared at once, even if the checks below then refuse, so the same moves cannot be taken
    // back twice.
    const int32_t n = std::exchange(Own_Unconfirmed, 0);
    const int32_t mode = Mng_CntGm->Now_Mod;
    if (n <= 0 || !is_SelfGmUser() || Status_CntGm != 3 || (mode != CNTMOD_PLAY && mode != CNTMOD_PAUSE))
        return false;
    for (int32_t k = 0; k < n; ++k) {
        // Looked up afresh in each round, and before the step is removed: afterwards the last
        // entry is a different move and a pass could no longer be recognised.
        const auto &hist = Mng_CntGm->Manul_Chs.stone_id;
        const bool pass = !hist.isEmpty() && hist.last().pos_x == -1 && hist.last().pos_y == -1;
        if (!Mng_CntGm->take_BackOwnStep())
            break;
        // Btn_PassOneClick counted this pass when it was made, so it is given back.
        if (pass && sf_pass_count > 0)
            --sf_pass_count;
    }
    // The clocks stand as they stood when the move went out: the own one runs, the opponent's
    // never started.
    if (Clock_AtMove.restore(GmTm_Fst, GmTm_Sct)) {
        const bool fst = is_SelfIsFirst() == 1;
        Label_BlackSecCout->setText(QString::number(GmTm_Fst.tm_remscount));
        Label_WhiteSecCout->setText(QString::number(GmTm_Sct.tm_remscount));
        // The own side is to move again, by colour. In a paused game the clocks are drawn but not
        // started.
        Run_Side = fst ? 1 : 2;
        GmTmMng_OnlyShow(true, fst);
        GmTmMng_OnlyShow(false, !fst);
        if (mode == CNTMOD_PLAY && !Timer_DisCt->isActive())
            cal_Start();
    }
    show_EatCounts();
    addGmInfo_ToMemo(tenroText("MSG_MOVENOTSENT"), true);
    return true;
}

void TFmGOQXCntGmRm::Btn_PassOneClick()
{
    using namespace fmgoqxcntgm_game;
    // Switched off first, so a second click cannot pass twice.
    Btn_PassOne->set_S_Enabled(false);
    QString t;
    // With a limit of 3 the first pass reports 2 left and the third reports 0. A fourth click
    // changes nothing on the board and just shows the text for none left.
    if (sf_pass_count < passMax()) {
        Mng_CntGm->game_PassOne();
        ++sf_pass_count;
        t = K("GAME_MSG_PSCTRM").replace(QStringLiteral("%1%"), QString::number(passMax() - sf_pass_count));
    } else {
        t = K("GAME_MSG_PSCTRMZO");
    }
    addGmInfo_ToMemo(t, true);
    if (WBSUtil_GmUser)
        WBSUtil_GmUser->add_WebShowMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(t, true));
}

// ---------------------------------------------------------------- draw offers

void TFmGOQXCntGmRm::dts_SndStdOff()
{
    using namespace fmgoqxcntgm_game;
    // Draws are offered only by a player, in a running game, with both sides connected.
    if (!is_SelfGmUser() || Status_CntGm != 3 || Timer_DisCt->isActive())
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        addGmInfo_ToMemo(K("MSG_GMRMSTDOFFOVF"), true);
        return;
    }
    // The room may be closed or a new game begun while the question is open. So self is tested
    // before any member is read, then the serial, then the status; the order of these tests
    // matters.
    QPointer<TFmGOQXCntGmRm> self(this);
    const int32_t serial = Game_Serial;
    if (!ask_Query(queryTitle(), K("MSG_ASAPPSTDOFF")) || !self || !same_Game(serial) || Status_CntGm != 3)
        return;
    // The game stands until the answer. A refusal continues it in dts_RecRspStdOff; after an
    // agreement it stays paused until the end arrives.
    set_GmPause();
    if (TTenroTrsBean *b = bean())
        b->dts_GoQXGm_AppStdOff(get_RoomNum());
    // Refused offers count as well, so the limit is on offers made.
    ++AppStdOff_Count;
    addGmInfo_ToMemo(TTenroUtils::get_StdOffNote(AppStdOff_Count), true);
}

void TFmGOQXCntGmRm::dts_RecStdOff(const QString &usid)
{
    using namespace fmgoqxcntgm_game;
    // For a spectator the offer is just a line in the memo; only the other player is asked.
    if (!is_SelfGmUser()) {
        addGmInfo_ToMemo(K("MSG_APPSTDOFFUS").replace(QStringLiteral("%1%"), nick_Of(usid)), true);
        return;
    }
    // Asked once the message is handled: the messages behind it are not held while it is open.
    ask_Opponent(queryTitle(), K("MSG_APPSTDOFF"), [this](int32_t rmid, bool ok) {
        // Agreeing pauses the board until the result comes. After a refusal ask_Opponent has
        // already let the clocks run again.
        if (ok)
            set_GmPause();
        if (TTenroTrsBean *b = bean())
            b->dts_GoQXGm_AppRspStdOff(rmid, ok);
        addGmInfo_ToMemo(get_CntStdOffAnswerLine(get_OwnNick(), ok), true);
    });
}

void TFmGOQXCntGmRm::dts_RecRspStdOff(const QString &usid, bool isagree)
{
    const bool player = is_SelfGmUser();
    addGmInfo_ToMemo(get_CntStdOffRspLine(player, nick_Of(usid), isagree), true);
    // Only a refusal resumes play, and only for a player: the pause came from his own offer.
    if (player && !isagree)
        set_GmContinue();
}

// Runs a step after the current message, provided the room still exists and the same game is on;
// otherwise the step is dropped silently.
void TFmGOQXCntGmRm::later_InGame(std::function<void()> step)
{
    QPointer<TFmGOQXCntGmRm> self(this);
    const int32_t serial = Game_Serial;
    auto guarded = [self, serial, step = std::move(step)] {
        if (self && self->same_Game(serial))
            step();
    };
    // Without a scheduler the step runs at once, inside this call, so a caller must have finished
    // its own work before calling.
    if (run_Later)
        run_Later(std::move(guarded));
    else
        guarded();
}

void TFmGOQXCntGmRm::run_ClockAfterOwnAnswer()
{
    // Only a game in play runs on, and no clock runs while a player is away.
    if (Status_CntGm == 3 && Mng_CntGm->Now_Mod != CNTMOD_PAUSE && !Timer_DisCt->isActive()
        && Questions->may_RunClocks())
        cal_Start();
}

// Board and timer are halted together: with the timer left running, a player could lose on time
// while waiting for an answer.
void TFmGOQXCntGmRm::set_GmPause()
{
    Mng_CntGm->game_Pause();
    cal_Stop();
    set_GmToolBtnEnb();
}

void TFmGOQXCntGmRm::set_GmContinue()
{
    Mng_CntGm->game_Continue();
    // The board is released in any state, but the clocks run only in a game that is still on.
    if (Status_CntGm == 3) {
        cal_Start();
        set_GmToolBtnEnb();
    }
}

// ---------------------------------------------------------------- resignation and time-out

void TFmGOQXCntGmRm::dts_SfGmOver_Snd()
{
    // The same guard as for a draw offer: the room or the game may have changed while the question
    // was open, so both are tested before resigning.
    QPointer<TFmGOQXCntGmRm> self(this);
    const int32_t serial = Game_Serial;
    if (!ask_Query(fmgoqxcntgm_game::queryTitle(), tenroText("MSG_QXCNTACQSURRD")) || !self || !same_Game(serial)
        || !is_SelfPlayGming())
        return;
    do_SelfSurnd();
}

// Resigns without asking. The game is only paused and the message sent; status and result change
// when the end of the game arrives.
void TFmGOQXCntGmRm::do_SelfSurnd()
{
    Btn_ToLoss->set_S_Enabled(false);
    set_GmPause();
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        b->dts_GoQXGm_AppSurnd(get_RoomNum());
}

// Reached from the clock step when the own time has run out, so nothing is asked. The pause keeps
// the board still until the result comes.
void TFmGOQXCntGmRm::dts_SfGmOver_TmFw()
{
    set_GmPause();
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        b->dts_GoQXGm_AppTmFlow(get_RoomNum());
}

// ---------------------------------------------------------------- counting

void TFmGOQXCntGmRm::Btn_AppCalcClick()
{
    // Play stands until the other side answers: dts_RecRspCalc then starts the count or continues
    // the game.
    set_GmPause();
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        b->dts_GoQXGm_AppCalcReq(get_RoomNum());
}

void TFmGOQXCntGmRm::dts_RecReqCalc(const QString &usid)
{
    using namespace fmgoqxcntgm_game;
    if (is_SelfGmUser()) {
        ask_Opponent(K("MSG_GMAPPCALC"), K("MSG_GMAPPCALC"), [this](int32_t rmid, bool ok) {
            // The board goes into counting before the agreement is sent. On a refusal nothing
            // needs undoing, as ask_Opponent has restarted the clocks.
            if (ok)
                gm_DoCalc();
            if (TTenroTrsBean *b = bean())
                b->dts_GoQXGm_AppCalcRsp(rmid, ok);
        });
    } else if (is_SelfManager()) {
        addGmInfo_ToMemo(
            QStringLiteral("【") + nick_Of(usid) + QStringLiteral("】") + QStringLiteral(" ") + K("CAP_APPCALC"), true);
    }
}

void TFmGOQXCntGmRm::dts_RecRspCalc(const QString &usid, bool isagree)
{
    using namespace fmgoqxcntgm_game;
    // Only the asking player has a pause to lift after a refusal. A manager follows the count on
    // his own board, but a refusal is just a line for him.
    if (is_SelfGmUser()) {
        addGmInfo_ToMemo(K(isagree ? "MSG_GMAPPCALCOK" : "MSG_GMAPPCALCNO"), true);
        if (isagree)
            gm_DoCalc();
        else
            set_GmContinue();
    } else if (is_SelfManager()) {
        addGmInfo_ToMemo(QStringLiteral("【") + nick_Of(usid) + QStringLiteral("】") + QStringLiteral(" ")
                             + K(isagree ? "MSG_AGREECALC" : "MSG_REFUSECALCNO"),
                         true);
        if (isagree)
            gm_DoCalc();
    }
}

// The finished flags of an earlier count are cleared first, as they would bring up a result before
// both sides have marked. The board must be in counting mode before its figures are printed. A
// manager gets no message window.
void TFmGOQXCntGmRm::gm_DoCalc()
{
    CLOver_Self = CLOver_Other = false;
    cal_Stop();
    if (!is_SelfManager())
        Show_KZFMsgDlg_Ifc(tenroText("MSG_APPLYCALC"));
    Mng_CntGm->set_ModeSingleCalc();
    set_GmToolBtnEnb();
    add_CalcResultInfo();
}

void TFmGOQXCntGmRm::dts_markDead(int32_t posx, int32_t posy, bool isnet)
{
    if (!is_SelfGmUser() && !is_SelfManager())
        return;
    // A mark from the network is applied here, and the figures are printed only if the board
    // reports 1. With isnet false no mark is applied here; just the figures are renewed.
    if (isnet && Mng_CntGm->game_markDead(posx, posy, true) != 1)
        return;
    add_CalcResultInfo();
}

void TFmGOQXCntGmRm::dts_markDBLive(int32_t posx, int32_t posy, bool isnet)
{
    if (!is_SelfGmUser() && !is_SelfManager())
        return;
    // Treated as in dts_markDead: a network mark is applied first and one that the board does not
    // take prints nothing.
    if (isnet && Mng_CntGm->game_markDBLive(posx, posy, true) != 1)
        return;
    add_CalcResultInfo();
}

void TFmGOQXCntGmRm::Btn_SureDeadClick()
{
    dts_SndCalcOver();
}

// Declares the own marking finished. Both this method and dts_RecCalcOver end in
// dts_SndCalcResult, which waits for both flags, so the side that finishes last sets off the
// proposal, whichever it is.
void TFmGOQXCntGmRm::dts_SndCalcOver()
{
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        b->dts_GoQXGm_AppCalOver(get_RoomNum());
    CLOver_Self = true;
    addGmInfo_ToMemo(tenroText("MSG_GMCALCOVER"), true);
    Mng_CntGm->Now_Mod = CNTMOD_CALCDONE;
    set_GmToolBtnEnb();
    dts_SndCalcResult();
}

void TFmGOQXCntGmRm::dts_RecCalcOver(const QString &usid)
{
    CLOver_Other = true;
    addGmInfo_ToMemo(nick_Of(usid) + QStringLiteral("  ") + tenroText("MSG_GMCALCOVER"), true);
    dts_SndCalcResult();
}

void TFmGOQXCntGmRm::dts_SndCalcResult()
{
    using namespace fmgoqxcntgm_game;
    // Black alone proposes, once both sides finished marking.
    if (!CLOver_Self || !CLOver_Other || Mng_CntGm->UsTp_Self != 1)
        return;
    // The first two values are black's margins under the two rules, positive when black leads. A
    // shorter list means there is no result to propose.
    const QList<float> r = Mng_CntGm->game_calcResult();
    if (r.size() < 2)
        return;
    const bool chn = GM_RuleInfo->game_rule != 2;
    // The sign picks the winner and is then dropped: -2.5 names white with a score of "2.5". A
    // zero leaves the winner empty, which get_WinnerCode reads as a draw.
    float v = chn ? r[0] : r[1];
    QString winner, text;
    const QString blackId = gmusid_fst, whiteId = gmusid_sct;
    if (v > 0) {
        text = K("MSG_BLACKWIN") + QStringLiteral(" ( ") + black_Nick() + QStringLiteral(" ) ");
        winner = blackId;
    } else if (v < 0) {
        text = K("MSG_BLACKLOSS") + QStringLiteral(" ( ") + white_Nick() + QStringLiteral(" ) ");
        winner = whiteId;
        v = -v;
    } else {
        text = K("MSG_GAMESTANDOFF") + QStringLiteral("  ") + K("MSG_ACQSURE");
    }
    const QString score = margin_Text(v);
    if (v != 0) {
        QString margin;
        if (chineseEdition())
            margin =
                chn ? TTenroSGFInfo::get_ChineseResultCaption(v) : score + QStringLiteral(" ") + K("MSG_GAMEOVERJPN");
        else
            margin = score + QStringLiteral("  ") + K(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
        text += QStringLiteral(" : ") + margin;
    }
    // Asked once the message that raised it is handled; a count cancelled meanwhile drops it.
    later_InGame([this, chn, text, winner, score] {
        // gm_ContinuePlay clears both flags when a count is cancelled, so a proposal still waiting
        // its turn is dropped here.
        if (!CLOver_Self || !CLOver_Other)
            return;
        ask_CalcResult(K(chn ? "GAME_RULECHN" : "GAME_RULEJP"), text, [this, winner, score](int32_t rmid) {
            if (TTenroTrsBean *b = bean())
                b->dts_GoQXGm_AppResult(rmid, winner, score);
        });
    });
}

void TFmGOQXCntGmRm::ask_Opponent(const QString &title, const QString &text,
                                  const std::function<void(int32_t, bool)> &answer)
{
    // The asker's clock stands on his screen from his question to the answer: here too; a refusal
    // runs it again.
    cal_Stop();
    later_InGame([this, title, text, answer] {
        // The question may outlast the room or the game. In that case, or when it was dropped, no
        // answer is sent at all, which is different from a refusal.
        QPointer<TFmGOQXCntGmRm> self(this);
        const int32_t serial = Game_Serial;
        const int32_t rmid = get_RoomNum();
        const TRoomQuestions::TAnswer a =
            Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(title, text); });
        if (!self || !same_Game(serial) || a == TRoomQuestions::kDropped)
            return;
        // On a refusal the clocks start before the callback runs, so a callback has to deal only
        // with agreement and the reply.
        if (a != TRoomQuestions::kYes)
            run_ClockAfterOwnAnswer();
        answer(rmid, a == TRoomQuestions::kYes);
    });
}

// Shared by black's own proposal and the result received from the other side: the callback holds
// what is sent on agreement. A refusal ends the count for both, just as the cancel button does.
void TFmGOQXCntGmRm::ask_CalcResult(const QString &title, const QString &text,
                                    const std::function<void(int32_t)> &agree)
{
    using namespace fmgoqxcntgm_game;
    QPointer<TFmGOQXCntGmRm> self(this);
    const int32_t serial = Game_Serial;
    const int32_t rmid = get_RoomNum();
    // The other player's count result, or the own proposal his finished marking raised: either
    // goes unanswered when his link drops or the game ends.
    const TRoomQuestions::TAnswer a = Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(title, text); });
    // Play mode means the count was cancelled while the question was open, so the answer no longer
    // applies.
    if (!self || !same_Game(serial) || a == TRoomQuestions::kDropped || Mng_CntGm->Now_Mod == CNTMOD_PLAY)
        return;
    if (a == TRoomQuestions::kYes) {
        agree(rmid);
        return;
    }
    // The other side is told first, then the own board leaves counting and the clocks start.
    if (TTenroTrsBean *b = bean())
        b->dts_GoQXGm_AppGmCtn(rmid);
    gm_ContinuePlay();
}

void TFmGOQXCntGmRm::dts_RecCalcResult(const QString &winner, const QString &score)
{
    using namespace fmgoqxcntgm_game;
    // The number is used for the wording alone. Winner and score go back in the agreement exactly
    // as they came, so rounding cannot alter them.
    const float v = margin_Parse(score);
    const bool chn = GM_RuleInfo->game_rule != 2;
    QString text;
    const bool w1 = !winner.isEmpty() && winner == GmUserObj_Fst->user_id;
    const bool w2 = !winner.isEmpty() && winner == GmUserObj_Sct->user_id;
    // A zero or unreadable score, or a winner who is neither player, is worded as a draw.
    if (v == 0 || (!w1 && !w2)) {
        text = K("MSG_GAMESTANDOFF") + QStringLiteral("  ") + K("MSG_ACQSURE");
    } else {
        // True when user 1 won as black or user 2 won while user 1 was white. With user 2 the
        // winner and user 1 white, both sides are false and black has won.
        const bool blackWins = w1 == User1_IsFst;
        text = K(blackWins ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" ( ")
               + (w1 ? GmUserObj_Fst : GmUserObj_Sct)->user_nickname + QStringLiteral(" ) ");
        QString margin;
        if (chineseEdition())
            margin = chn ? TTenroSGFInfo::get_ChineseResultCaption(std::fabs(v))
                         : score + QStringLiteral(" ") + K("MSG_GAMEOVERJPN");
        else
            margin = score + QStringLiteral("  ") + K(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
        text += QStringLiteral(" : ") + margin;
    }
    // Spectators and managers are not asked to confirm a result.
    if (!is_SelfGmUser())
        return;
    later_InGame([this, chn, text, winner, score] {
        // The count may have been cancelled between the message and this delayed step; then there
        // is nothing left to agree to.
        if (Mng_CntGm->Now_Mod == CNTMOD_PLAY)
            return;
        ask_CalcResult(K(chn ? "GAME_RULECHN" : "GAME_RULEJP"), text, [this, winner, score](int32_t rmid) {
            if (TTenroTrsBean *b = bean())
                b->dts_GoQXGm_AppAgreeRst(rmid, winner, score);
        });
    });
}

// Tells the other side that the count is off before leaving it here, without a question.
void TFmGOQXCntGmRm::Btn_CancelDeadClick()
{
    if (TTenroTrsBean *b = fmgoqxcntgm_game::bean())
        b->dts_GoQXGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

// Takes the board out of counting and back to play. Used by the cancel button, a refused result
// and a reconnection; a plain spectator, or a game not in play, is left alone.
void TFmGOQXCntGmRm::gm_ContinuePlay()
{
    if (!is_SelfGmUser() && !is_SelfManager())
        return;
    if (Status_CntGm != 3)
        return;
    Mng_CntGm->set_ModeSingleCalcCanCel();
    set_GmToolBtnEnb();
    // Otherwise a later count would find a side already finished and propose a result too early.
    CLOver_Self = CLOver_Other = false;
    cal_Start();
}

// Printed again after each mark, so the memo shows how the count develops. The first figures come
// straight from the board, the result from game_calcResult.
void TFmGOQXCntGmRm::add_CalcResultInfo()
{
    using namespace fmgoqxcntgm_game;
    const TTenroBoard &b = *Mng_CntGm->Logic_Board;
    auto line = [](const char *k, int32_t v) { return K(k) + QStringLiteral(" : ") + QString::number(v); };
    QStringList l;
    l << line("MSG_BKSTINBD", b.black_count) << line("MSG_BKSCOREPRE", b.area_black)
      << line("MSG_BKDEADINBD", b.dead_clblack) << line("MSG_BKDEADAGO", b.dead_black) << QStringLiteral(" ");
    l << line("MSG_WTSTINBD", b.white_count) << line("MSG_WTSCOREPRE", b.area_white)
      << line("MSG_WTDEADINBD", b.dead_clwhite) << line("MSG_WTDEADAGO", b.dead_white) << QStringLiteral(" ");
    l << line("MSG_DBALIVE", b.alive_double) << QStringLiteral(" ") << K("GAME_RULECHN");
    // The closing lines use the Chinese count whatever rule the game has: values 2 and 3 are the
    // two sides' totals, value 0 is black's margin. With fewer than four values only the board
    // figures are printed.
    const QList<float> r = Mng_CntGm->game_calcResult();
    if (r.size() >= 4) {
        if (chineseEdition()) {
            l << K("CAP_BLACK") + QStringLiteral(" : ") + TTenroSGFInfo::get_ChineseResultCaption(r[2]);
            l << K("CAP_WHITE") + QStringLiteral(" : ") + TTenroSGFInfo::get_ChineseResultCaption(r[3]);
        } else {
            l << K("CAP_BLACK") + QStringLiteral(" : ") + margin_Text(r[2]) + K("MSG_GAMEOVERCHN");
            l << K("CAP_WHITE") + QStringLiteral(" : ") + margin_Text(r[3]) + K("MSG_GAMEOVERCHN");
        }
        // The sign selects the wording, and the margin is then printed without it: -3 reads as a
        // loss for black by 3.
        float v = r[0];
        QString out = v > 0   ? K("MSG_BLACKWIN") + QStringLiteral(" ")
                      : v < 0 ? K("MSG_BLACKLOSS") + QStringLiteral(" ")
                              : K("MSG_GAMESTANDOFF");
        v = std::fabs(v);
        if (v != 0)
            out += chineseEdition() ? TTenroSGFInfo::get_ChineseResultCaption(v)
                                    : margin_Text(v) + QStringLiteral(" ") + K("MSG_GAMEOVERCHN");
        l << out;
    }
    l << QString();
    addGmInfo_ToMemo(l);
}

// ---------------------------------------------------------------- the end

void TFmGOQXCntGmRm::dts_RecGameOver(const QString &winner, const QString &winscr)
{
    // Turns the winner's id into a code by user order; from there on dts_GameOver works with the
    // code and User1_IsFst.
    dts_GameOver(get_WinnerCode(winner, GmUserObj_Fst->user_id, GmUserObj_Sct->user_id), winscr);
}

void TFmGOQXCntGmRm::dts_GameOver(int32_t winner, const QString &winscr)
{
    // Must be read before the status becomes 4 below, or nobody would count as having played.
    const bool wasPlayer = is_SelfGmUser() && Status_CntGm == 3;
    const bool spectator = !is_SelfGmUser() && !is_SelfManager();
    // Open questions and delayed steps of this game become void from here, so a late answer cannot
    // restart the clocks or send a result.
    ++Game_Serial;
    Questions->game_Ended();
    Mng_CntGm->game_Over();
    // A spectator's study window is handed its steps after game_Over, one at a time and in the
    // order the board returns them.
    if (Is_NeedRfhStdyDlg() && spectator) {
        bool ok = false;
        for (const TTenroStone &s : Mng_CntGm->get_LastStep_All(ok))
            CntHost->refresh_StudyDlgStep(s.pos_x, s.pos_y, s.st_color);
    }
    Status_CntGm = 4;
    // Stops the heartbeat and the disconnect count-down along with the clocks; a finished game
    // needs none of them.
    stop_AllTimers();
    SpTm_DisCnt->hide();
    Pnl_GmReady->hide();
    Int_GmDwCnt = 0;
    SpTm_BK->set_S_Enabled(false);
    SpTm_WT->set_S_Enabled(false);

    // The text is made first because the record, the memo and the saved game all take it from
    // here.
    GmOverRst_ShowStr = result_Text(winner, winscr);
    doSet_UsIf_GmRst(winner);
    // Has to be set before the record is saved below, or the file would lack the result.
    Mng_CntGm->Manul_Chs.game_result = GmOverRst_ShowStr;
    addGmInfo_ToMemo(GmOverRst_ShowStr, true);
    setSkin_IsLkOn(true);
    set_GmBtnsByStatus();

    const QString me = own_Id();
    // 1 or 2 by user order, not by colour. An empty own id gives 0, so it cannot match a player
    // record without an id.
    const int32_t selfidx = me.isEmpty() ? 0 : me == GmUserObj_Fst->user_id ? 1 : me == GmUserObj_Sct->user_id ? 2 : 0;
    if (wasPlayer || selfidx != 0) {
        // The zone hears of the end first: a record that cannot be written must not keep it
        // from the contest.
        CntHost->doMsg_CntGmOver(QXCnt_SeqId, QXCTGM_SeqId, winner == selfidx, winner == CNTWIN_DRAW);
        bool saved = false;
        // Whatever saving throws is caught and logged, so the title and the closing picture below
        // still follow. An exception and a plain false lead to the same line in the memo.
        try {
            const TRecordRoomScope scope(get_RoomNum());
            saved = Host->save_GoRecord(Mng_CntGm->Manul_Chs);
        } catch (...) {
            qCWarning(lcGo) << "the record of contest game" << QXCTGM_SeqId << "was not saved:" << tenro_ErrWhat();
            saved = false;
        }
        if (!saved)
            addGmInfo_ToMemo(tenroText("MSG_SAVESGFFAIL"), true);
    } else {
        show_EatCounts();
    }
    // The main window's title and a full-screen window's both name the game's state.
    Host->update_FormCaption();
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    // Shown only if the user has it switched on; an id of -1, for a game without a valid winner,
    // shows nothing.
    if (st && st->INFO_USER_IsOverFlash) {
        const int32_t id = get_GameOverFlashId(winner, selfidx, User1_IsFst);
        if (id > 0)
            Host->showDlg_Flash(id);
    }
}

void TFmGOQXCntGmRm::doSet_UsIf_GmRst(int32_t winner)
{
    // All three pictures are cleared first, so a second result cannot leave two of them visible.
    for (QLabel *l : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ})
        l->hide();
    // The winner's picture appears and his clock is hidden; the loser's clock stays.
    // dts_RecQXCntGmStart shows both clocks again. With user 2 the winner and user 1 white,
    // black's picture is shown.
    if (winner == CNTWIN_USER1 || winner == CNTWIN_USER2) {
        const bool black = (winner == CNTWIN_USER1) == User1_IsFst;
        (black ? Img_RstF_BK : Img_RstF_WT)->show();
        (black ? SpTm_BK : SpTm_WT)->hide();
    } else if (winner == CNTWIN_DRAW || winner == CNTWIN_NOTVALID) {
        if (ResMix)
            Img_RstF_EQ->setPixmap(
                QPixmap::fromImage(winner == CNTWIN_DRAW ? ResMix->SGmRstPng_S : ResMix->SGmRstPng_N));
        Img_RstF_EQ->show();
        SpTm_DisCnt->hide();
    }
}
