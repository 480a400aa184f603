#include "CFrameICHSPlayRoom.h"
#include "CKZTimeShow.h"
#include "CDlgIChsQPStudy.h"

#include "CKZICGMPlayMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "IICPlayRoomHost.h"

#include "CKZICBoard.h"
#include "CKZIChsTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IDialogHub.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "CKZWebMsgUtil.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "IICBoardHost.h"

#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

// The game flow of the chess play room: start, moves, clocks, take-back, draw offers,
// resignation, claims, disconnection, coming back and the end of the game.

using namespace IChsRm;

namespace ichsplayroom_game {
constexpr int32_t kDisconSecs = 300;
// A tick this early still counts its second: timers fire a little before or after their time.
constexpr int64_t kTickSlackMs = 250;

bool closed_Sounds()
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    return st && st->INFO_CLOSESNDSD;
}

// The spoken call for s seconds left, null for none.
const QByteArray *voice_Call(const TTenroResourceMIX &r, int32_t s)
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

// The game clock's three fields; the last ten seconds count down in one, and time up reads "0".
QString clock_Text(int32_t secs)
{
    return TKZTimeShow::get_TmText(secs, secs <= 10 ? 1 : 3);
}

bool is_WhiteWin(const QString &c)
{
    // An escape of black is a white win as much as the other white results.
    static const QStringList w{"WL+", "WM+", "WT+", "WR+", "WJ+", "WE+"};
    return w.contains(c);
}

bool is_Draw(const QString &c)
{
    static const QStringList d{"ST", "SJT", "SEQ", "WH+", "WH-"};
    return d.contains(c);
}
// Every move plays from the start position, promotions by their codes.
bool replays(const QList<KZIC_MOVPOS> &strec)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    int32_t col = KZIC_COL_WHITE;
    for (const KZIC_MOVPOS &m : strec) {
        if (!CKZICLogicDef::is_OnBoard(m.src_pos) || !CKZICLogicDef::is_OnBoard(m.dst_pos)
            || bd.the_borad[m.src_pos.x()][m.src_pos.y()].c_col != col)
            return false;
        KZIC_Stone dead;
        const int32_t r = bd.go_Stone(m.src_pos, m.dst_pos, dead);
        if (r < 0)
            return false;
        if (r == KZIC_MV_PROMOTE) {
            const int32_t type = m.pwn_chg == 11   ? KZIC_ST_ROOK
                                 : m.pwn_chg == 12 ? KZIC_ST_KNIGHT
                                 : m.pwn_chg == 13 ? KZIC_ST_BISHOP
                                                   : KZIC_ST_QUEEN;
            bd.do_PawnChange(m.dst_pos, KZIC_Stone{type, m.dst_pos, col});
        }
        col = col == KZIC_COL_WHITE ? KZIC_COL_BLACK : KZIC_COL_WHITE;
    }
    return true;
}
} // namespace ichsplayroom_game

using namespace ichsplayroom_game;

// ---- modes and rule

void TFrameICHSPlayRoom::set_ModeConsult()
{
    ++Gm_Serial;
    Questions->game_Ended();
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_CONSULT;
}

void TFrameICHSPlayRoom::set_ModeWait()
{
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_WAIT;
}

void TFrameICHSPlayRoom::set_RMType_GMPlay()
{
    SFRM_TYPE = RMTP_PLAY;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_RMType_GMLkOn()
{
    SFRM_TYPE = RMTP_LOOKON;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::doGm_HeartBeat(bool ison)
{
    if (ison)
        Timer_HeatBeat->start();
    else
        Timer_HeatBeat->stop();
}

void TFrameICHSPlayRoom::set_GmRule(const TKZIChsGameRuleInfo &rule)
{
    GM_RuleInfo = rule;
    Mng_GamePlay->GM_RuleInfo = rule;
}

void TFrameICHSPlayRoom::set_GmConsultFalse(bool byself)
{
    SFRM_TYPE = RMTP_LOOKON;
    USER_CHALLENGER.reset();
    ++Gm_Serial;
    Questions->game_Ended();
    if (!byself)
        add_GameInfo(tenroText("MSG_GAMEPLAYCANCEL"));
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::show_GmInfoByRule(const TKZIChsGameRuleInfo &ruinfo)
{
    const QString lmtm = TTenroUtils::get_LmtmCaption(ruinfo.time_base);
    const QString stp = tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" : ") + QString::number(ruinfo.time_step);
    Memo_ResultInfo->append(QStringLiteral("----------"));
    Memo_ResultInfo->append(QStringLiteral("  ") + tenroText(ruinfo.game_type == 2 ? "GAME_TPFDSP" : "GAME_TPCONT"));
    Memo_ResultInfo->append(QStringLiteral("  ") + lmtm + QStringLiteral(" ; ") + stp);
    Memo_ResultInfo->append(ruinfo.regt_count > 0
                                ? QStringLiteral("  ") + tenroText("GAME_PMTREGRET") + QStringLiteral(" : ")
                                      + QString::number(ruinfo.regt_count) + tenroText("GAME_COUNTCAP")
                                : QStringLiteral("  ") + tenroText("GAME_NOTPMTREGRET"));
    Label_LmtmInfo->setText(lmtm);
    Label_StpTmInfo->setText(stp);
}

// ---- players

void TFrameICHSPlayRoom::set_GmUsRmShowInfo(const QString &ownerid, const QString &rivalid, const QString &wtusnick,
                                            const QString &bkusnick, int32_t wtlevel, int32_t bklevel, bool ownisWhite)
{
    gm_usid_wt = ownisWhite ? ownerid : rivalid;
    gm_usid_bk = ownisWhite ? rivalid : ownerid;
    gmusid_fst = gm_usid_wt;
    gmusid_sct = gm_usid_bk;
    wt_nickname_show = wtusnick;
    bk_nickname_show = bkusnick;
    gm_uslv_wt = wtlevel;
    gm_uslv_bk = bklevel;
    auto shown = [](const QString &nick, int32_t lv) {
        return nick.isEmpty() ? QString()
                              : nick + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserICHSLevelString(lv));
    };
    Label_WTName->setText(shown(wtusnick, wtlevel));
    Label_BlackName->setText(shown(bkusnick, bklevel));
    place_PlayerPanels();
    for (const bool black : {false, true}) {
        const QString &id = black ? gm_usid_bk : gm_usid_wt;
        const bool own = m_Host && id == m_Host->get_OwnUserId();
        const TTenroUserInfo *us = own ? tenroCtx().USER_INFO : (m_Host ? m_Host->get_UserInfo_InAll(id) : nullptr);
        if (us)
            set_UsFace(us->user_faceid, black);
    }
    // The players come first in the user list, marked with their colours.
    set_UserListGMOrder();
}

void TFrameICHSPlayRoom::show_PlayersByColour()
{
    if ((GM_RuleInfo.stone_col != 1 && GM_RuleInfo.stone_col != 2) || !USER_ROOM || !USER_CHALLENGER)
        return;
    const bool self_owner = is_SelfRMOwner();
    const bool ownwhite = (GM_RuleInfo.stone_col == 1) == self_owner;
    const TTenroUserInfo *wt = ownwhite ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *bk = ownwhite ? USER_CHALLENGER.get() : USER_ROOM.get();
    set_GmUsRmShowInfo(USER_ROOM->user_id, USER_CHALLENGER->user_id, wt->user_nickname, bk->user_nickname,
                       wt->us_ichs_level, bk->us_ichs_level, ownwhite);
}

// ---- clocks

void TFrameICHSPlayRoom::start_Clocks(int32_t wtlftm, int32_t bklftm)
{
    // Fresh clocks: nothing carried over from an earlier game or count.
    Timer_Cal->stop();
    Cal_Carry[0] = Cal_Carry[1] = Cal_Carry[2] = 0;
    Time_NoLimit = GM_RuleInfo.time_base < 1;
    // With a time limit a player back with nothing left keeps 0 and runs out at the next tick.
    Time_WT_Base = Time_NoLimit ? -1 : std::max(wtlftm, 0);
    Time_BK_Base = Time_NoLimit ? -1 : std::max(bklftm, 0);
    Time_WT_Step = Time_BK_Step = GM_RuleInfo.time_step;
    Time_WT_Sec = Time_BK_Sec = GM_RuleInfo.time_sec;
    Img_RstF_WT->hide();
    Img_RstF_BK->hide();
    Img_RstF_EQ->hide();
    SpTm_Wt_AllTm->show();
    SpTm_BK_AllTm->show();
    show_Clocks();
}

void TFrameICHSPlayRoom::show_Clocks()
{
    SpTm_Wt_AllTm->setText(clock_Text(Time_WT_Base));
    SpTm_BK_AllTm->setText(clock_Text(Time_BK_Base));
    // A clock without a limit never comes to its last seconds.
    TTenroDrawUtil::show_ClockAlarm(SpTm_Wt_AllTm, !Time_NoLimit && Time_WT_Base <= 10);
    TTenroDrawUtil::show_ClockAlarm(SpTm_BK_AllTm, !Time_NoLimit && Time_BK_Base <= 10);
    // While a game runs the clock of the side to move is the active one; after the game both
    // stay as they were.
    if (Gm_InGaming) {
        const bool black = cal_RunningSide() == 2;
        SpTm_BK_AllTm->setEnabled(black);
        SpTm_Wt_AllTm->setEnabled(!black);
    }
}

int32_t TFrameICHSPlayRoom::reset_GmTimeBySelf()
{
    if (SFRM_TYPE != RMTP_PLAY)
        return -2;
    const int32_t col = is_SelfIsFirst();
    int32_t &t = col == 1 ? Time_WT_Base : Time_BK_Base;
    if (col != 1 && col != 2)
        return -2;
    if (!Time_NoLimit && t >= 0)
        t += col == 1 ? Time_WT_Step : Time_BK_Step;
    show_Clocks();
    return t;
}

void TFrameICHSPlayRoom::reset_GmTimeByOther(int32_t stcol, int32_t rmtime)
{
    if (Time_NoLimit || (stcol != 1 && stcol != 2))
        return;
    int32_t &base = stcol == 2 ? Time_BK_Base : Time_WT_Base;
    base = rmtime;
    show_Clocks();
}

void TFrameICHSPlayRoom::Timer_CalTimer()
{
    if (!Gm_InGaming) {
        cal_Stop();
        return;
    }
    // Every second that passed is charged; only the last one speaks.
    const int32_t n = cal_DueSeconds(kTickSlackMs);
    const int32_t serial = Gm_Serial;
    for (int32_t i = 0; i < n && Timer_Cal->isActive() && serial == Gm_Serial; ++i)
        clock_Step(Cal_Side, i == n - 1);
}

int64_t TFrameICHSPlayRoom::cal_NowMs() const
{
    if (Cal_Now)
        return Cal_Now();
    return TTenroUtils::get_SteadyMs();
}

int64_t TFrameICHSPlayRoom::cal_MsgMs() const
{
    return cal_NowMs() - tenro_MsgAgeMs();
}

int32_t TFrameICHSPlayRoom::cal_RunningSide() const
{
    if (SFRM_TYPE == RMTP_PLAY) {
        const bool selfblack = is_SelfIsFirst() == 2;
        return (Mng_GamePlay->Game_Turn ? selfblack : !selfblack) ? 2 : 1;
    }
    return Is_BlackTurn ? 2 : 1;
}

void TFrameICHSPlayRoom::cal_Bank()
{
    if (!Timer_Cal->isActive() || (Cal_Side != 1 && Cal_Side != 2))
        return;
    // Whole seconds passed since the last tick are charged now: moves can come faster than ticks.
    const int32_t side = Cal_Side;
    const int32_t n = Gm_InGaming ? cal_DueSeconds(-tenro_MsgAgeMs()) : 0;
    const int32_t serial = Gm_Serial;
    for (int32_t i = 0; i < n && Timer_Cal->isActive() && serial == Gm_Serial; ++i)
        clock_Step(side, false);
    const int64_t part = cal_MsgMs() - Cal_Anchor - Cal_Done * 1000;
    // A tick within its slack charged a second not yet over: a clock that stops now gives it back,
    // so that it stands at the whole seconds that passed, as on every screen whatever its ticks.
    int32_t &t = side == 2 ? Time_BK_Base : Time_WT_Base;
    if (part < 0 && Cal_Done > 0 && !Time_NoLimit && t >= 0) {
        ++t;
        --Cal_Done;
        show_Clocks();
    }
    // The rest, the part of the running second, is dropped where the clock stands (a question):
    // a screen that comes in meanwhile learns whole seconds only, and runs the turn on with none,
    // so every screen does.
    Cal_Carry[side] = 0;
}

void TFrameICHSPlayRoom::cal_Start()
{
    cal_Bank();
    Cal_Side = cal_RunningSide();
    Cal_Anchor = cal_MsgMs() - Cal_Carry[Cal_Side];
    Cal_Carry[Cal_Side] = 0;
    Cal_Done = 0;
    // A running timer keeps its phase: restarting it at every move could starve its ticks.
    if (!Timer_Cal->isActive())
        Timer_Cal->start();
    show_Clocks();
}

void TFrameICHSPlayRoom::cal_StartTurn()
{
    // Every screen starts a turn at the move and charges whole seconds only: the second begun when
    // the move is made is not counted. Nothing finer than a second reaches a screen that comes in
    // later, so this is the only count every screen can share.
    cal_Stop();
    Cal_Carry[0] = Cal_Carry[1] = Cal_Carry[2] = 0;
    cal_Start();
}

void TFrameICHSPlayRoom::cal_Stop()
{
    cal_Bank();
    Timer_Cal->stop();
}

bool TFrameICHSPlayRoom::cal_ChargeToServer()
{
    const bool play = Gm_InGaming && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY;
    if (!play || !Timer_Cal->isActive() || (Cal_Side != 1 && Cal_Side != 2))
        return true;
    // The server's count of the turn began a round trip before this screen's: the move came down
    // the link, and the question goes up it.
    Cal_Anchor -= Link_Delay.ms();
    cal_Bank();
    return Gm_InGaming && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY;
}

int32_t TFrameICHSPlayRoom::cal_DueSeconds(int64_t slackMs)
{
    const int64_t due = (cal_NowMs() - Cal_Anchor + slackMs) / 1000;
    const int64_t n = due - Cal_Done;
    if (n <= 0)
        return 0;
    Cal_Done = due;
    // A clock stopped for a day is over anyway; keep the loop short.
    return int32_t(std::min<int64_t>(n, 86400));
}

void TFrameICHSPlayRoom::clock_Step(int32_t col, bool announce)
{
    col == 2 ? opt_TimeBKChange(announce) : opt_TimeWTChange(announce);
}

void TFrameICHSPlayRoom::opt_TimeWTChange(bool announce)
{
    opt_TimeChange(1, announce);
}

void TFrameICHSPlayRoom::opt_TimeBKChange(bool announce)
{
    opt_TimeChange(2, announce);
}

void TFrameICHSPlayRoom::opt_TimeChange(int32_t col, bool announce)
{
    int32_t &t = col == 2 ? Time_BK_Base : Time_WT_Base;
    if (Time_NoLimit || t < 0) {
        cal_Stop();
        return;
    }
    --t;
    show_Clocks();
    if (t < 0) {
        // After his resignation the own clock runs to the server's word, but claims nothing.
        if (SFRM_TYPE == RMTP_PLAY && is_SelfIsFirst() == col && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY) {
            set_GmPause();
            send(30026, {QString::number(get_RoomNum())});
            if (IS_SDPLAY && m_Res)
                play_Wave(m_Res->WAVEHANDLE_CSPF);
        }
        return;
    }
    // The countdown speaks the time left on the clock that runs.
    if (announce && IS_SDPLAY && m_Res && !closed_Sounds())
        if (const QByteArray *w = voice_Call(*m_Res, t))
            play_Wave(*w);
}

void TFrameICHSPlayRoom::play_Wave(const QByteArray &wave)
{
    if (m_BdHost && !wave.isEmpty())
        m_BdHost->play_ICSound(wave);
}

void TFrameICHSPlayRoom::Timer_HeatBeatTimer()
{
    if (SFRM_TYPE != RMTP_PLAY || !is_HeatBeat || !m_Host)
        return;
    const int32_t col = is_SelfIsFirst();
    if (col == 1)
        m_Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), Time_WT_Base, 1);
    else if (col == 2)
        m_Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), Time_BK_Base, 1);
}

void TFrameICHSPlayRoom::set_GmPause()
{
    Mng_GamePlay->set_GmPause();
    cal_Stop();
}

void TFrameICHSPlayRoom::set_GmContinue()
{
    Mng_GamePlay->set_GmContinue();
    if (Gm_InGaming)
        cal_Start();
}

// ---- start

void TFrameICHSPlayRoom::set_GmStart()
{
    ++Gm_Serial;
    Questions->game_Ended();
    Is_InDiscuss = false;
    if (m_Host)
        m_Host->set_GmRsting(false);
    Mng_GamePlay->Is_InDiscont = false;
    ShpLabel_DisCont->hide();
    Timer_DisCt->stop();
    Is_CanDiscuss = false;
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule(GM_RuleInfo);
    Memo_ResultInfo->append(tenroText(GM_RuleInfo.stone_col == 2 ? "GAME_READYOTHERGO" : "GAME_READYGO"));
    show_PlayersByColour();
    SFRM_TYPE = RMTP_PLAY;
    Gm_InGaming = true;
    gm_ovrst.clear();
    Reg_Count = GM_RuleInfo.regt_count;
    AppStdOff_Count = 0;
    Mng_GamePlay->game_Start(GM_RuleInfo.stone_col == 2 ? 2 : 1);
    own_Unconfirmed = 0;
    start_Clocks(GM_RuleInfo.time_base, GM_RuleInfo.time_base);
    cal_Start();
    Timer_HeatBeat->start();
    set_ButtonOpe();
    show_ToolBar();
    Mng_GamePlay->Manul_Chs->game_result.clear();
    ++Now_QPNumID;
    if (m_Host)
        m_Host->update_FormCaption();
}

// ---- moves

TDlgIChsQPStudy *TFrameICHSPlayRoom::get_FollowStudyDlg() const
{
    // The open study window follows the game it was opened on while it shows: this room's, and
    // of its games the one it was opened on (the game counts of two rooms may be equal).
    TDlgIChsQPStudy *d = m_Host ? m_Host->get_IChsStudyDlg() : nullptr;
    return d && d->isVisible() && d->Room_Num == get_RoomNum() && d->Now_QPNumID == Now_QPNumID ? d : nullptr;
}

void TFrameICHSPlayRoom::doself_GoStone(QPoint srcpst, QPoint dstpst, int32_t pwchg, int32_t rst)
{
    if (rst == KZIC_MV_ILLEGAL)
        return;
    if (TDlgIChsQPStudy *d = get_FollowStudyDlg())
        d->doRfsh_GoStep(srcpst, dstpst, pwchg);
    cal_Stop();
    // Kept until the server has the move: one lost on the way gives the clocks back.
    if (own_Unconfirmed == 0) {
        Clock_AtMove[0] = Time_WT_Base;
        Clock_AtMove[1] = Time_BK_Base;
    }
    const int32_t mytime = reset_GmTimeBySelf();
    cal_StartTurn();
    set_ButtonOpe();
    const QString rm = QString::number(get_RoomNum());
    send(30020, {rm, QString::number(mytime), QString::number(srcpst.x()), QString::number(srcpst.y()),
                 QString::number(dstpst.x()), QString::number(dstpst.y()), QString::number(pwchg)});
    if (SFRM_TYPE == RMTP_PLAY) {
        Link_Delay.sent(own_Unconfirmed);
        ++own_Unconfirmed;
    }
    if (rst == KZIC_MV_KILLKING || rst == KZIC_MV_MATE) {
        set_GmPause();
        send(30027, {rm});
    } else if (rst == KZIC_MV_STALEMATE) {
        set_GmPause();
        send(30028, {rm});
    } else {
        if (rst == KZIC_MV_VIOLATION) {
            set_GmPause();
            send(30030, {rm});
        }
        if (Mng_GamePlay->is_SysRuleJd_Detm()) {
            set_GmPause();
            if (TKZIChsTrsBean *b = ichsTrsBean())
                b->dotrs_IChsGm_AppRuleEqGm(get_RoomNum());
        }
    }
}

void TFrameICHSPlayRoom::doother_GoStone(const QString &usid, QPoint srcpst, QPoint dstpst, int32_t lftime,
                                         int32_t pwchg)
{
    if (!CKZICLogicDef::is_OnBoard(srcpst) || !CKZICLogicDef::is_OnBoard(dstpst))
        return;
    if (SFRM_TYPE != RMTP_PLAY) {
        const int32_t col = Mng_GamePlay->get_StoneCol(srcpst);
        if (col <= 0)
            return;
        if (Mng_GamePlay->rec_GoStone(srcpst, dstpst, pwchg) == KZIC_MV_ILLEGAL) {
            add_GameInfo(tenroText("MSG_ICBDOUTSTEP"));
            return;
        }
        if (TDlgIChsQPStudy *d = get_FollowStudyDlg())
            d->doRfsh_GoStep(srcpst, dstpst, pwchg);
        cal_Stop();
        reset_GmTimeByOther(col, lftime);
        Is_BlackTurn = col == 1;
        if (Gm_InGaming)
            cal_StartTurn();
        return;
    }
    const bool echo = m_Host && usid == m_Host->get_OwnUserId();
    int32_t col, r = KZIC_MV_ILLEGAL;
    if (echo) {
        // The server's echo of the own move: only the clock follows it.
        own_Unconfirmed = std::max(0, own_Unconfirmed - 1);
        Link_Delay.echoed(tenro_MsgAgeMs());
        col = is_SelfIsFirst() == 1 ? 1 : 2;
    } else {
        col = Mng_GamePlay->get_StoneCol(srcpst);
        if (col <= 0)
            return;
        r = Mng_GamePlay->rec_GoStone(srcpst, dstpst, pwchg);
        if (r == KZIC_MV_ILLEGAL) {
            // The boards differ: hand over no turn, tell the player.
            Mng_GamePlay->Game_Turn = false;
            add_GameInfo(tenroText("MSG_ICBDOUTSTEP"));
            return;
        }
        if (TDlgIChsQPStudy *d = get_FollowStudyDlg())
            d->doRfsh_GoStep(srcpst, dstpst, pwchg);
    }
    cal_Stop();
    reset_GmTimeByOther(col, lftime);
    // The opponent's turn begins when the server has the move, as it does on his screen: time his
    // clock ran while the move was on its way (a stalled link) is given back.
    if (echo && own_Unconfirmed == 0 && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY && !Time_NoLimit)
        reset_GmTimeByOther(col == 1 ? 2 : 1, Clock_AtMove[col == 1 ? 1 : 0]);
    cal_StartTurn();
    set_ButtonOpe();
    if (r == KZIC_MV_KILLKING || r == KZIC_MV_MATE || r == KZIC_MV_STALEMATE || r == KZIC_MV_VIOLATION
        || r == KZIC_MV_RULEDRAW || (!echo && Mng_GamePlay->is_SysRuleJd_Detm()))
        set_GmPause();
    if (!echo && Mng_GamePlay->is_SysRuleJd_Note())
        toShow_GmRuleInfo(Mng_GamePlay->get_SysRuleJd_Str());
}

void TFrameICHSPlayRoom::toShow_GmRuleInfo(const QString &ntstr)
{
    if (ntstr.isEmpty())
        return;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (st && st->INFO_SYS_CGRuNtDlg_IC && m_Host) {
        m_Host->show_RuleNoteDlg(get_RoomNum(), ntstr);
        return;
    }
    add_ChatMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(ntstr));
}

bool TFrameICHSPlayRoom::take_BackUnconfirmed()
{
    const int32_t n = std::exchange(own_Unconfirmed, 0);
    Link_Delay.forget();
    const int32_t mode = Mng_GamePlay->Mng_Mode;
    if (SFRM_TYPE != RMTP_PLAY || n <= 0 || (mode != TKZICGMPlayMng::MD_PLAY && mode != TKZICGMPlayMng::MD_PAUSE))
        return false;
    for (int32_t k = 0; k < n && Mng_GamePlay->goBack_OneStep(); ++k)
        Mng_GamePlay->Game_Turn = true;
    // The clocks stand as they stood when the move went out: without its increment, and the
    // opponent's turn never began.
    Time_WT_Base = Clock_AtMove[0];
    Time_BK_Base = Clock_AtMove[1];
    show_Clocks();
    add_GameInfo(tenroText("MSG_MOVENOTSENT"));
    return true;
}

// ---- take-back and draw

void TFrameICHSPlayRoom::do_GmRegret()
{
    if (Mng_GamePlay->the_board->play_history.stone_movs.size() <= 1)
        return;
    Mng_GamePlay->goBack_OneStep();
    Mng_GamePlay->goBack_OneStep();
    if (TDlgIChsQPStudy *d = get_FollowStudyDlg())
        d->doRfsh_RegRet();
}

void TFrameICHSPlayRoom::Btn_RegretClick()
{
    if (!cal_ChargeToServer())
        return;
    set_GmPause();
    set_ButtonOpe();
    send(30021, {QString::number(get_RoomNum())});
}

void TFrameICHSPlayRoom::do_RecRegApp()
{
    hold_ClockForQuestion();
    ask(TRoomQuestions::kOpponent, QStringLiteral("MSG_GOREGRET"), [](TFrameICHSPlayRoom *rm, bool yes) {
        if (yes)
            rm->do_GmRegret();
        rm->send(30022, {QString::number(rm->get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
        rm->release_ClockAfterOwnAnswer();
        rm->add_GameInfo(get_AnswerLine(get_OwnNick(), false, yes));
    });
}

// The asker's clock stands on his screen while his question is open: it stands here too, and at
// the watchers', so that every screen ends a game agreed under the question on the same times.
void TFrameICHSPlayRoom::hold_ClockForQuestion()
{
    if (Gm_InGaming)
        cal_Stop();
}

void TFrameICHSPlayRoom::release_ClockAfterQuestion()
{
    const bool playing = SFRM_TYPE != RMTP_PLAY || Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY;
    if (Gm_InGaming && playing && Questions->may_RunClocks())
        cal_Start();
}

void TFrameICHSPlayRoom::release_ClockAfterOwnAnswer()
{
    // The asker's screen and the watchers' run his clock again when the answer has come through
    // the server, a round trip after the click here: so does this one.
    const bool running = Timer_Cal->isActive();
    release_ClockAfterQuestion();
    if (!running && Timer_Cal->isActive())
        Cal_Anchor += Link_Delay.ms();
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree)
{
    set_GmContinue();
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_PLAY;
    if (isagree) {
        add_GameInfo(tenroText("MSG_GOREGRETYES"));
        do_GmRegret();
        --Reg_Count;
    } else {
        add_GameInfo(tenroText("MSG_GOREGRETNO"));
    }
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecRegApp(const QString &usid)
{
    add_GameInfo(nick_Of(usid) + QStringLiteral("  ") + tenroText("MSG_APPREGRET"));
    hold_ClockForQuestion();
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree, const QString &usid)
{
    add_GameInfo(get_AnswerLine(nick_Of(usid), false, isagree));
    if (isagree)
        do_GmRegret();
    release_ClockAfterQuestion();
}

void TFrameICHSPlayRoom::Btn_StandOffClick()
{
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        add_GameInfo(tenroText("MSG_GMRMSTDOFFOVF"));
        add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(tenroText("MSG_GMRMSTDOFFOVF"), true));
        set_ButtonOpe();
        return;
    }
    ask(TRoomQuestions::kSelf, QStringLiteral("MSG_ASAPPSTDOFF"), [](TFrameICHSPlayRoom *rm, bool yes) {
        if (!yes || rm->AppStdOff_Count >= TTenroUtils::STDOFF_MAX || !rm->cal_ChargeToServer())
            return;
        rm->set_GmPause();
        rm->send(30024, {QString::number(rm->get_RoomNum())});
        ++rm->AppStdOff_Count;
        rm->set_ButtonOpe();
        rm->add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(TTenroUtils::get_StdOffNote(rm->AppStdOff_Count), true));
    });
}

void TFrameICHSPlayRoom::do_RecStdOffApp()
{
    hold_ClockForQuestion();
    ask(TRoomQuestions::kOpponent, QStringLiteral("MSG_APPSTDOFF"), [](TFrameICHSPlayRoom *rm, bool yes) {
        if (yes)
            rm->set_GmPause();
        rm->send(30025, {QString::number(rm->get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
        if (!yes)
            rm->release_ClockAfterOwnAnswer();
        rm->add_GameInfo(get_AnswerLine(get_OwnNick(), true, yes));
    });
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree)
{
    if (isagree) {
        add_GameInfo(tenroText("MSG_STDOFFOK"));
        return;
    }
    add_GameInfo(tenroText("MSG_STDOFFNO"));
    set_GmContinue();
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_PLAY;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecStdOffApp(const QString &usid)
{
    add_GameInfo(nick_Of(usid) + QStringLiteral("  ") + tenroText("CAP_STANDOFF"));
    hold_ClockForQuestion();
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree, const QString &usid)
{
    add_GameInfo(get_AnswerLine(nick_Of(usid), true, isagree));
    // An agreed draw ends the game with the server's result; a refused one lets the clock run on.
    if (!isagree)
        release_ClockAfterQuestion();
}

// ---- resignation and leaving

void TFrameICHSPlayRoom::Btn_ToLossClick()
{
    if (SFRM_TYPE != RMTP_PLAY)
        return;
    ask(TRoomQuestions::kSelf, QStringLiteral("MSG_ACQSURRD"), [](TFrameICHSPlayRoom *rm, bool yes) {
        if (yes)
            rm->doself_Surrender();
    });
}

void TFrameICHSPlayRoom::doself_Surrender()
{
    // The board takes no more moves, but the clock runs on to the server's word of the end, on
    // which every screen stops it.
    Mng_GamePlay->set_GmPause();
    send(30023, {QString::number(get_RoomNum())});
    Btn_ToLoss->setEnabled(false);
}

void TFrameICHSPlayRoom::Btn_RExtRoomClick()
{
    if (!is_InPlyGming()) {
        exit_Room();
        return;
    }
    if (!m_Host)
        return;
    QPointer<TFrameICHSPlayRoom> self(this);
    const QString text = tenroText("MSG_QTRMINGMING") + QStringLiteral("  ") + tenroText("MSG_ACQSURE");
    m_Host->ask_Query_IC(text, text, [self](bool yes) {
        if (self && yes)
            self->exit_Room();
    });
}

// ---- disconnection and coming back

void TFrameICHSPlayRoom::dotrs_SOneDisConnect(const QString &usid, const QString &usnick)
{
    if (SFRM_TYPE == RMTP_PLAY)
        Mng_GamePlay->Is_InDiscont = true;
    Questions->player_Gone(usid);
    cal_Stop();
    Timer_HeatBeat->stop();
    time_discont = kDisconSecs;
    ShpLabel_DisCont->setText(TTenroUtils::get_TimeMidSecStringShow(time_discont));
    ShpLabel_DisCont->show();
    Timer_DisCt->start();
    del_user(usid);
    const QString text = usnick + QStringLiteral(" ") + tenroText("MSG_DISCONNECTSONE");
    if (SFRM_TYPE == RMTP_PLAY && m_Host)
        tenro_ShowNotice(text, Panel_RightBase);
    else
        add_GameInfo(text);
}

void TFrameICHSPlayRoom::Timer_DisCtTimer()
{
    ShpLabel_DisCont->setText(TTenroUtils::get_TimeMidSecStringShow(time_discont));
    --time_discont;
    if (time_discont >= 1)
        return;
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    if (SFRM_TYPE == RMTP_PLAY)
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dotrs_IChsAppUsDisconTmFlow(get_RoomNum());
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmOther(const QString &usid, bool usisown, bool owniswhite, int32_t wtlftm,
                                                 int32_t bklftm)
{
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    if (!us)
        return;
    if (usisown)
        set_RMUserOwner(us);
    else
        set_USER_CHALLENGER(us);
    if (!USER_ROOM || !USER_CHALLENGER) {
        exit_Room();
        return;
    }
    add_user(*us, false);
    const TTenroUserInfo *wt = owniswhite ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *bk = owniswhite ? USER_CHALLENGER.get() : USER_ROOM.get();
    set_GmUsRmShowInfo(USER_ROOM->user_id, USER_CHALLENGER->user_id, wt->user_nickname, bk->user_nickname,
                       wt->us_ichs_level, bk->us_ichs_level, owniswhite);
    start_Clocks(wtlftm, bklftm);
    if (SFRM_TYPE == RMTP_PLAY) {
        Mng_GamePlay->Is_InDiscont = false;
        Timer_HeatBeat->start();
        set_GmContinue();
        Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_PLAY;
        set_ButtonOpe();
    }
    Questions->player_Back(usid);
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    if (Gm_InGaming && !Timer_Cal->isActive())
        cal_Start();
    time_discont = kDisconSecs;
    bring_AppToFront();
    const QString text = us->user_nickname + QStringLiteral(" ") + tenroText("MSG_DISCTCOMBACK");
    if (SFRM_TYPE == RMTP_PLAY && m_Host)
        // The own clock runs again: the board stays the player's.
        tenro_ShowNotice(text, Panel_RightBase);
    else
        add_GameInfo(text);
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmSelf(int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                                const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stdcut,
                                                const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                                const QStringList &uslist)
{
    const TTenroUserInfo *owner = m_Host ? m_Host->get_UserInfo_InAll(ownerid) : nullptr;
    const TTenroUserInfo *rival = m_Host ? m_Host->get_UserInfo_InAll(rivalid) : nullptr;
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    // Moves that do not replay from the start cannot be the game: nothing is taken over.
    if (!replays(strec)) {
        add_GameInfo(tenroText("MSG_ICBDOUTSTEP"));
        return;
    }
    add_userList(uslist);
    set_RMUserOwner(owner);
    set_USER_CHALLENGER(rival);
    TKZIChsGameRuleInfo rule = gmrule;
    const bool selfowner = is_SelfRMOwner();
    rule.stone_col = selfowner ? (ownisbk ? 2 : 1) : (ownisbk ? 1 : 2);
    set_GmRule(rule);
    show_GmInfoByRule(rule);
    show_PlayersByColour();
    ++Gm_Serial;
    Questions->game_Ended();
    AppStdOff_Count = stdcut;
    Gm_InGaming = true;
    SFRM_TYPE = RMTP_PLAY;
    Reg_Count = regrmct;
    Mng_GamePlay->ini_QPAllInfoByCtnGm(rule,
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                       tenroText("APP_TITLE"), wt_nickname_show, QString::number(gm_uslv_wt),
                                       bk_nickname_show, QString::number(gm_uslv_bk), QString(), strec, rule.stone_col);
    start_Clocks(wtlftm, bklftm);
    cal_Start();
    Timer_HeatBeat->start();
    set_ButtonOpe();
    show_ToolBar();
}

// ---- the end of a game

int32_t TFrameICHSPlayRoom::get_FlashId(const QString &ovrst, int32_t owncol)
{
    const QString c = ovrst.toUpper();
    if (c == QLatin1String("NOUSE"))
        return -1;
    if (is_Draw(c))
        return 7;
    if (is_WhiteWin(c))
        return owncol == 2 ? 4 : 2;
    return owncol == 1 ? 5 : 1;
}

void TFrameICHSPlayRoom::show_RstFlags(const QString &ovrst)
{
    Img_RstF_WT->hide();
    Img_RstF_BK->hide();
    Img_RstF_EQ->hide();
    // The resource's win, draw and void pictures; the verdict's words stay as the tip, and as the
    // text where a picture is missing.
    const auto put = [&ovrst](QLabel *l, const QImage *img) {
        TTenroDrawUtil::show_ResultPicture(l, img, TKZICQiPu::get_GameOverString(ovrst));
    };
    const bool voided = ovrst == QLatin1String("NOUSE");
    if (voided || is_Draw(ovrst)) {
        put(Img_RstF_EQ, m_Res ? (voided ? &m_Res->SGmRstPng_N : &m_Res->SGmRstPng_S) : nullptr);
        ShpLabel_DisCont->hide();
    } else if (is_WhiteWin(ovrst)) {
        put(Img_RstF_WT, m_Res ? &m_Res->SGmRstPng_W : nullptr);
        SpTm_Wt_AllTm->hide();
    } else {
        put(Img_RstF_BK, m_Res ? &m_Res->SGmRstPng_W : nullptr);
        SpTm_BK_AllTm->hide();
    }
}

QString TFrameICHSPlayRoom::shown_Flag() const
{
    if (!Img_RstF_WT->isHidden())
        return QStringLiteral("WT");
    if (!Img_RstF_BK->isHidden())
        return QStringLiteral("BK");
    if (!Img_RstF_EQ->isHidden())
        return QStringLiteral("EQ");
    return {};
}

void TFrameICHSPlayRoom::fill_Record(const QString &ovrst)
{
    TKZICQiPu &rec = *Mng_GamePlay->Manul_Chs;
    rec.initial_sgf();
    rec.set_QiPuAttrInfo(&GM_RuleInfo, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                         QString(), ovrst, QString::number(gm_uslv_bk), bk_nickname_show, QString::number(gm_uslv_wt),
                         wt_nickname_show, tenroText("APP_TITLE"));
    rec.set_StepList(&Mng_GamePlay->the_board->play_history.stone_movs);
}

void TFrameICHSPlayRoom::do_RecGmOverRst(const QString &, const QString &ovrst)
{
    gm_ovrst = ovrst;
    // The clock stops on this message with every second that passed to it, however late its tick.
    if (Gm_InGaming)
        cal_Stop();
    Gm_InGaming = false;
    Is_CanDiscuss = false;
    ++Gm_Serial;
    Questions->game_Ended();
    const int32_t flash = get_FlashId(ovrst, SFRM_TYPE == RMTP_PLAY ? GM_RuleInfo.stone_col : -1);
    QString text = TKZICQiPu::get_GameOverString(ovrst);
    cal_Stop();
    Timer_HeatBeat->stop();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    // Neither clock runs any more: neither is shown running.
    SpTm_Wt_AllTm->setEnabled(false);
    SpTm_BK_AllTm->setEnabled(false);
    Mng_GamePlay->game_Over();
    show_RstFlags(ovrst);
    const QString judged = Mng_GamePlay->get_SysRuleJd_RstStr();
    if (!judged.isEmpty())
        text += QStringLiteral(" ( ") + judged + QStringLiteral(" )");
    add_ChatMsg(TKZWebMsgUtil::get_GmRstNtWebMsg(text));
    add_GameInfo(text);
    if (flash > 0 && m_Host)
        m_Host->showDlg_Flash(flash);
    fill_Record(ovrst);
    if (SFRM_TYPE == RMTP_PLAY && is_SelfGmUser() && m_Host) {
        const TRecordRoomScope scope(get_RoomNum());
        m_Host->save_IChsRecord(*Mng_GamePlay->Manul_Chs);
    }
    if (!is_SelfRMOwner())
        SFRM_TYPE = RMTP_LOOKON;
    set_ButtonOpe();
    refresh_UsScmDgm();
    if (m_Host)
        m_Host->update_FormCaption();
}

void TFrameICHSPlayRoom::dotm_gmfail()
{
    do_RecGmOverRst(QString(), QStringLiteral("NOUSE"));
}

void TFrameICHSPlayRoom::dotm_gmtmoverflow(const QString &usid, const QString &)
{
    do_RecGmOverRst(QString(), usid == gm_usid_wt ? QStringLiteral("WT-") : QStringLiteral("WT+"));
}

QString TFrameICHSPlayRoom::get_LastGmQPInfo() const
{
    return Mng_GamePlay->Manul_Chs->get_SaveQiPuString();
}

// ---- buttons

void TFrameICHSPlayRoom::set_ButtonOpe()
{
    place_ToolPanels();
    place_PlayerPanels();
    for (TKZImgGdiBitBtn *b :
         {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss, Btn_FPStart, Btn_FPPres5, Btn_FPPres, Btn_FPNext,
          Btn_FPNext5, Btn_FPEnd, Btn_Study, Btn_Restore, Btn_RecPower, Btn_ClearMark, Btn_RStudy})
        b->setEnabled(false);
    // Marks are added only in free study, by the holder of the review power.
    const bool marking = Is_InDiscuss && is_SelfChgDiscuss() && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_STUDY;
    if (!marking)
        ChkBox_AddMark->setChecked(false);
    ChkBox_AddMark->setEnabled(marking);
    Btn_BgDiscuss->hide();
    Btn_DiscussOver->hide();
    Btn_RecPower->hide();
    if (is_SelfRMOwner()) {
        Btn_BgDiscuss->show();
        Btn_DiscussOver->show();
        Btn_RecPower->show();
        Btn_BgDiscuss->setEnabled(!Is_InDiscuss && Is_CanDiscuss && Mng_GamePlay->Mng_Mode != TKZICGMPlayMng::MD_PLAY);
    }
    // The tool bar takes the width of the buttons it now shows.
    place_ToolPanels();
    Btn_DiscussOver->setEnabled(Is_InDiscuss && is_SelfRMOwner());
    Btn_RStudy->setEnabled(can_StudyRoomGame(Is_InDiscuss, is_InPlyGming() && is_SelfGmUser()));
    if (Is_InDiscuss) {
        Btn_RecPower->setEnabled(is_SelfRMOwner());
        // Only the holder of the review power steps through the record.
        if (!is_SelfChgDiscuss())
            return;
        const bool study = Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_STUDY;
        for (TKZImgGdiBitBtn *b : {Btn_FPStart, Btn_FPPres5, Btn_FPPres})
            b->setEnabled(true);
        for (TKZImgGdiBitBtn *b : {Btn_FPNext, Btn_FPNext5, Btn_FPEnd, Btn_Study})
            b->setEnabled(!study);
        Btn_Restore->setEnabled(study);
        Btn_ClearMark->setEnabled(study);
        return;
    }
    if (SFRM_TYPE == RMTP_PLAY && Mng_GamePlay->Mng_Mode == TKZICGMPlayMng::MD_PLAY) {
        Btn_ToLoss->setEnabled(true);
        if (Mng_GamePlay->Game_Turn) {
            Btn_Regret->setEnabled(Reg_Count > 0 && Mng_GamePlay->the_board->play_history.stone_movs.size() > 1);
            Btn_StandOff->setEnabled(AppStdOff_Count < TTenroUtils::STDOFF_MAX);
        }
    }
}
