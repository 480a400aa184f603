// The play room's game: start, moves, clocks, heartbeat, negotiations, rule claims and the end.
#include "CFrameCCHSPlayRoom.h"

#include "CKZCCGMPlayMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CKZTimeShow.h"
#include "CKZWebMsgUtil.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "CTenroNetRecvUtils.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "ICCBoardHost.h"
#include "ICChsPlayRoomHost.h"

#include <algorithm>
#include <utility>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

namespace ccplayroomgame {

constexpr int32_t TRS_GOSTONE = 20020;
constexpr int32_t TRS_REGAPP = 20021;
constexpr int32_t TRS_REGRSP = 20022;
constexpr int32_t TRS_SURRENDER = 20023;
constexpr int32_t TRS_STDOFFAPP = 20024;
constexpr int32_t TRS_STDOFFRSP = 20025;
constexpr int32_t TRS_TIMEOUT = 20026;
constexpr int32_t TRS_KILLKING = 20027;
constexpr int32_t TRS_RULELOSS = 20030;

} // namespace ccplayroomgame

using namespace ccplayroomgame;

QString TFrameCCHSPlayRoom::show_Time(int32_t secs) const
{
    // The game-clock style: hours, minutes and seconds.
    return TKZTimeShow::get_TmText(secs, 3);
}

void TFrameCCHSPlayRoom::show_Clock(QLabel *clk, bool &alarm, int32_t secs)
{
    const int32_t s = secs < 0 ? 0 : secs;
    alarm = GM_RuleInfo.time_base > 0 && s <= 10;
    TTenroDrawUtil::show_ClockAlarm(clk, alarm);
    clk->setText(alarm ? TKZTimeShow::get_TmText(s, 1) : show_Time(s));
}

void TFrameCCHSPlayRoom::show_Clocks()
{
    show_Clock(SpTm_Rd_AllTm, Alarm_Rd, Time_RD_Base);
    show_Clock(SpTm_BK_AllTm, Alarm_Bk, Time_BK_Base);
    const bool bkrun = SFRM_TYPE == 2 ? ((Mng_GamePlay->self_color == 2) == self_Turn()) : Is_BlackTurn;
    SpTm_BK_AllTm->setEnabled(bkrun);
    SpTm_Rd_AllTm->setEnabled(!bkrun);
}

void TFrameCCHSPlayRoom::set_ClocksFromRule()
{
    Time_RD_Base = Time_BK_Base = GM_RuleInfo.time_base < 1 ? -1 : GM_RuleInfo.time_base;
    Time_RD_Step = Time_BK_Step = GM_RuleInfo.time_step;
}

void TFrameCCHSPlayRoom::show_GmInfoByRule()
{
    const TKZCChsGameRuleInfo &r = GM_RuleInfo;
    const QString lm = TTenroUtils::get_LmtmCaption(r.time_base);
    const QString st = tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" : ") + QString::number(r.time_step);
    Label_LmtmInfo->setText(lm);
    Label_StpTmInfo->setText(st);
    add_GameInfo(QStringLiteral("----------"));
    add_GameInfo(QStringLiteral("  ") + tenroText(r.game_type == 2 ? "GAME_TPFDSP" : "GAME_TPCONT"));
    add_GameInfo(QStringLiteral("  ") + lm + QStringLiteral(" ; ") + st);
    add_GameInfo(r.regt_count > 0 ? QStringLiteral("  ") + tenroText("GAME_PMTREGRET") + QStringLiteral(" :")
                                        + QString::number(r.regt_count) + tenroText("GAME_COUNTCAP")
                                  : QStringLiteral("  ") + tenroText("GAME_NOTPMTREGRET"));
}

void TFrameCCHSPlayRoom::hide_ResultPics()
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ})
        l->hide();
}

int64_t TFrameCCHSPlayRoom::cal_NowMs() const
{
    if (Cal_Now)
        return Cal_Now();
    return TTenroUtils::get_SteadyMs();
}

int32_t TFrameCCHSPlayRoom::cal_DueSeconds(int64_t atMs)
{
    const int64_t n = (atMs - Cal_Anchor) / 1000 - Cal_Done;
    if (n <= 0)
        return 0;
    Cal_Done += n;
    // A clock stopped for a day is over anyway; keep the loop short.
    return int32_t(std::min<int64_t>(n, 86400));
}

void TFrameCCHSPlayRoom::cal_Tick()
{
    // Every whole second that passed since the clock started is charged, however late the tick
    // (a busy screen would otherwise fall behind the others). A first second stretched by the own answer's round trip or shortened by the message's wait
    // here: the next ones are whole seconds.
    if (Timer_Cal->interval() != kCalMs)
        Timer_Cal->setInterval(kCalMs);
    const int32_t n = cal_DueSeconds(cal_NowMs() + kTickSlackMs);
    for (int32_t i = 0; i < n && Timer_Cal->isActive(); ++i)
        Timer_CalTimer();
}

void TFrameCCHSPlayRoom::stop_ClockOnServerWord()
{
    // The clock stands at the whole seconds that passed to the message's arrival, however late
    // its ticks: every screen stands at the same second on the same message. A tick within its
    // slack charged a second not yet over at the arrival: it is given back.
    if (Timer_Cal->isActive() && Is_InGaming) {
        const int64_t at = cal_NowMs() - tenro_MsgAgeMs();
        const int32_t n = cal_DueSeconds(at);
        for (int32_t i = 0; i < n && Timer_Cal->isActive(); ++i)
            Timer_CalTimer();
        if (Timer_Cal->isActive() && Cal_Done > 0 && at - Cal_Anchor < Cal_Done * 1000) {
            int32_t &base = running_Base();
            if (base >= 0) {
                ++base;
                --Cal_Done;
                show_Clocks();
            }
        }
    }
    Timer_Cal->stop();
}

void TFrameCCHSPlayRoom::cal_Start()
{
    // The turn runs from the message's arrival, as on the other screens: a room being built or a
    // queue of messages here takes time the others do not spend.
    const int64_t age = std::min<int64_t>(tenro_MsgAgeMs(), kCalMs - 1);
    Cal_Anchor = cal_NowMs() - age;
    Cal_Done = 0;
    Timer_Cal->start(int(kCalMs - age));
}

void TFrameCCHSPlayRoom::cal_StartAfterOwnAnswer()
{
    if (!Questions->may_RunClocks())
        return;
    // The asker's screen and the watchers' run his clock again when the answer has come through
    // the server, a round trip after the click here: so does this one. Its first second is due
    // that much later.
    Cal_Anchor = cal_NowMs() + Link_Delay.ms();
    Cal_Done = 0;
    Timer_Cal->start(int(kCalMs + Link_Delay.ms()));
}

void TFrameCCHSPlayRoom::stop_Timers()
{
    stop_ClockOnServerWord();
    Timer_HeatBeat->stop();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
}

void TFrameCCHSPlayRoom::doGm_HeartBeat(bool on)
{
    if (on)
        Timer_HeatBeat->start();
    else
        Timer_HeatBeat->stop();
}

// ---- start

void TFrameCCHSPlayRoom::set_GmStart()
{
    fp_End(false);
    Is_CanDiscuss = false;
    if (Host)
        Host->set_GmRsting(false);
    Mng_GamePlay->Is_InDiscont = false;
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    time_discont = 300;
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule();
    const int32_t col = GM_RuleInfo.stone_col == 2 ? 2 : 1;
    add_GameInfo(tenroText(col == 2 ? "GAME_READYOTHERGO" : "GAME_READYGO"));
    if (USER_ROOM && USER_CHALLENGER) {
        const bool selfowner = USER_ROOM->user_id == own_Id();
        self_IsRed = (col == 1) == selfowner;
        const TTenroUserInfo *rd = self_IsRed ? USER_ROOM.get() : USER_CHALLENGER.get();
        const TTenroUserInfo *bk = self_IsRed ? USER_CHALLENGER.get() : USER_ROOM.get();
        set_Players(rd->user_id, bk->user_id, rd->user_nickname, bk->user_nickname, rd->us_cchs_level,
                    bk->us_cchs_level);
    }
    Is_InGaming = true;
    SFRM_TYPE = 2;
    Reg_Count = GM_RuleInfo.regt_count;
    AppStdOff_Count = 0;
    Questions->game_Ended();
    Mng_GamePlay->game_Start(col);
    // The new game's board is the own side's again, and so is the players' column.
    place_PlayerPanels();
    own_Unconfirmed = 0;
    hide_ResultPics();
    SpTm_Rd_AllTm->show();
    SpTm_BK_AllTm->show();
    set_ClocksFromRule();
    show_Clocks();
    cal_Start();
    is_HeatBeat = true;
    Timer_HeatBeat->start();
    set_ButtonOpe();
    show_ToolBar();
    gm_ovrst.clear();
    ++Now_QPNumID;
    if (Host)
        Host->update_FormCaption();
}

// ---- moves

void TFrameCCHSPlayRoom::doself_GoStone(const QPoint &src, const QPoint &dst, int32_t mvrst)
{
    Timer_Cal->stop();
    // Kept until the server has the move: one lost on the way gives the clocks back.
    if (own_Unconfirmed == 0) {
        Clock_AtMove[0] = Time_RD_Base;
        Clock_AtMove[1] = Time_BK_Base;
    }
    int32_t left = -2;
    const int32_t col = Mng_GamePlay->self_color;
    if (SFRM_TYPE == 2 && (col == 1 || col == 2)) {
        int32_t &base = col == 1 ? Time_RD_Base : Time_BK_Base;
        if (base >= 0)
            base += col == 1 ? Time_RD_Step : Time_BK_Step;
        left = base < 0 ? -1 : base;
    }
    show_Clocks();
    cal_Start();
    set_ButtonOpe();
    send_Room(TRS_GOSTONE, {QString::number(left), QString::number(src.x()), QString::number(src.y()),
                            QString::number(dst.x()), QString::number(dst.y())});
    if (SFRM_TYPE == 2) {
        Link_Delay.sent(own_Unconfirmed);
        ++own_Unconfirmed;
    }
    follow_Study(src, dst);
    // Only the mover claims: the other client pauses on the same result.
    if (mvrst == KZCC_MV_KILLKING || mvrst == KZCC_MV_NOREPLY) {
        set_GmPause();
        send_Room(TRS_KILLKING);
    } else if (mvrst == KZCC_MV_RULELOSE) {
        set_GmPause();
        send_Room(TRS_RULELOSS);
    } else if (mvrst == KZCC_MV_RULEDRAW) {
        set_GmPause();
        if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
            b->dotrs_CChsGm_AppRuleEqGm(Room_Num);
        else
            send_Room(20037);
    }
}

bool TFrameCCHSPlayRoom::take_BackUnconfirmed()
{
    const int32_t n = std::exchange(own_Unconfirmed, 0);
    Link_Delay.forget();
    const int32_t mode = Mng_GamePlay->Mng_Mode;
    if (SFRM_TYPE != 2 || n <= 0 || (mode != TKZCCGMPlayMng::MD_PLAY && mode != TKZCCGMPlayMng::MD_PAUSE))
        return false;
    for (int32_t k = 0; k < n && Mng_GamePlay->goBack_OneStep(); ++k)
        Mng_GamePlay->Game_Turn = true;
    // The clocks stand as they stood when the move went out: without its increment, and the
    // opponent's turn never began.
    Time_RD_Base = Clock_AtMove[0];
    Time_BK_Base = Clock_AtMove[1];
    show_Clocks();
    add_GameInfo(tenroText("MSG_MOVENOTSENT"));
    return true;
}

void TFrameCCHSPlayRoom::doother_GoStone(const QString &usid, const QPoint &src, const QPoint &dst, int32_t lefttime)
{
    if (!Is_InGaming)
        return;
    if (SFRM_TYPE == 3) {
        const int32_t col = Mng_GamePlay->get_StoneCol(src);
        if (col < 0)
            return;
        if (Mng_GamePlay->rec_GoStone(src, dst) == KZCC_MV_ILLEGAL) {
            add_GameInfo(tenroText("MSG_CCBDOUTSTEP"));
            return;
        }
        Mng_GamePlay->Game_Turn = false;
        follow_Study(src, dst);
        Timer_Cal->stop();
        if (col == 1) {
            Time_RD_Base = lefttime;
            Is_BlackTurn = true;
        } else {
            Time_BK_Base = lefttime;
            Is_BlackTurn = false;
        }
        show_Clocks();
        cal_Start();
        return;
    }
    const int32_t own = Mng_GamePlay->self_color;
    if (usid == own_Id()) {
        // The server's echo of the own move: the server's reckoning of the own time stands.
        own_Unconfirmed = std::max(0, own_Unconfirmed - 1);
        Link_Delay.echoed(tenro_MsgAgeMs());
        if (own != 1 && own != 2)
            return;
        const bool running = Timer_Cal->isActive();
        Timer_Cal->stop();
        (own == 1 ? Time_RD_Base : Time_BK_Base) = lefttime;
        // The opponent's turn begins when the server has the move, as it does on his screen: time
        // his clock ran while the move was on its way (a stalled link) is given back.
        if (own_Unconfirmed == 0 && Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY)
            (own == 1 ? Time_BK_Base : Time_RD_Base) = Clock_AtMove[own == 1 ? 1 : 0];
        show_Clocks();
        if (running)
            cal_Start();
        return;
    }
    const int32_t col = Mng_GamePlay->get_StoneCol(src);
    if (col < 0)
        return;
    // A move arriving while the own request waits (pause) is still the opponent's move; one of
    // the own pieces, on the own turn or after the end cannot be, and the board refuses it.
    const int32_t mode = Mng_GamePlay->Mng_Mode;
    int32_t rst = KZCC_MV_ILLEGAL;
    if (col != own && !self_Turn() && (mode == TKZCCGMPlayMng::MD_PLAY || mode == TKZCCGMPlayMng::MD_PAUSE))
        rst = Mng_GamePlay->rec_GoStone(src, dst);
    if (rst == KZCC_MV_ILLEGAL) {
        // The boards differ: the player is told rather than left waiting without a word.
        add_GameInfo(tenroText("MSG_CCBDOUTSTEP"));
        return;
    }
    follow_Study(src, dst);
    Timer_Cal->stop();
    if (col == 1)
        Time_RD_Base = lefttime;
    else if (col == 2)
        Time_BK_Base = lefttime;
    show_Clocks();
    cal_Start();
    set_ButtonOpe();
    if (rst >= KZCC_MV_KILLKING && rst <= KZCC_MV_RULEDRAW)
        set_GmPause();
    if (rst != KZCC_MV_RULELOSE && rst != KZCC_MV_RULEDRAW)
        toShow_GmRuleInfo();
}

// ---- clocks and heartbeat

bool TFrameCCHSPlayRoom::black_Runs() const
{
    if (SFRM_TYPE == 2) {
        const int32_t col = Mng_GamePlay->self_color;
        return (col == 2 && self_Turn()) || (col == 1 && !self_Turn());
    }
    return Is_BlackTurn;
}

int32_t &TFrameCCHSPlayRoom::running_Base()
{
    return black_Runs() ? Time_BK_Base : Time_RD_Base;
}

void TFrameCCHSPlayRoom::Timer_CalTimer()
{
    if (!Is_InGaming) {
        Timer_Cal->stop();
        return;
    }
    const bool black = black_Runs();
    int32_t &base = black ? Time_BK_Base : Time_RD_Base;
    if (base < 0) {
        Timer_Cal->stop();
        return;
    }
    --base;
    const int32_t side = black ? 2 : 1;
    // After his resignation the own clock runs to the server's word, but claims nothing.
    if (SFRM_TYPE == 2 && side == is_SelfIsFirst() && base < 0 && Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY) {
        // Only the own clock is claimed, once: the pause stops the clock.
        set_GmPause();
        send_Room(TRS_TIMEOUT);
        show_Clocks();
        if (IS_SDPLAY && ResMix)
            play_Wave(ResMix->WAVEHANDLE_CSPF);
        return;
    }
    show_Clocks();
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    if (IS_SDPLAY && !(set && set->INFO_CLOSESNDSD))
        play_Wave(get_CountWave(base));
}

QByteArray TFrameCCHSPlayRoom::get_CountWave(int32_t left) const
{
    // By the time really left on the running clock, not by the rule's byo-yomi value.
    if (!ResMix)
        return {};
    const QByteArray *ones[] = {&ResMix->WAVEHANDLE_S1, &ResMix->WAVEHANDLE_S2, &ResMix->WAVEHANDLE_S3,
                                &ResMix->WAVEHANDLE_S4, &ResMix->WAVEHANDLE_S5, &ResMix->WAVEHANDLE_S6,
                                &ResMix->WAVEHANDLE_S7, &ResMix->WAVEHANDLE_S8, &ResMix->WAVEHANDLE_S9};
    if (left >= 1 && left <= 9)
        return *ones[left - 1];
    switch (left) {
    case 10: return ResMix->WAVEHANDLE_S10M;
    case 20: return ResMix->WAVEHANDLE_S20M;
    case 30: return ResMix->WAVEHANDLE_S30M;
    case 40: return ResMix->WAVEHANDLE_S40M;
    default: return {};
    }
}

void TFrameCCHSPlayRoom::play_Wave(const QByteArray &wave)
{
    if (BoardHost && !wave.isEmpty())
        BoardHost->play_CCSound(wave);
}

void TFrameCCHSPlayRoom::Timer_HeatBeatTimer()
{
    if (SFRM_TYPE == 3 || !is_HeatBeat || !Host)
        return;
    // The own side from the players' ids: nicknames may be alike.
    const int32_t side = is_SelfIsFirst();
    if (side < 0)
        return;
    Host->dts_SdHrtBeatWithGmPlay(Room_Num, side == 1 ? Time_RD_Base : Time_BK_Base, 1);
}

void TFrameCCHSPlayRoom::set_GmPause()
{
    Mng_GamePlay->set_GmPause();
    Timer_Cal->stop();
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::set_GmContinue()
{
    Mng_GamePlay->set_GmContinue();
    if (Is_InGaming)
        cal_Start();
    set_ButtonOpe();
}

bool TFrameCCHSPlayRoom::charge_ToServer()
{
    // The own question stops the clocks where the server stops them: the seconds its count will
    // have reached when the question is there are charged here too.
    if (!Is_InGaming || Mng_GamePlay->Mng_Mode != TKZCCGMPlayMng::MD_PLAY || !Timer_Cal->isActive())
        return true;
    // Every whole second that passed is charged first.
    const int32_t due = cal_DueSeconds(cal_NowMs());
    for (int32_t i = 0; i < due && Timer_Cal->isActive(); ++i)
        Timer_CalTimer();
    if (!Timer_Cal->isActive())
        return Is_InGaming && Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY;
    // Before the first second after the own answer has begun (its start waits a round trip), the
    // server's clock has run only since the answer reached it.
    const int64_t into = cal_NowMs() - Cal_Anchor - Cal_Done * 1000;
    const int32_t n =
        into >= 0 ? Link_Delay.seconds_AtServer(into) : int32_t(std::max<int64_t>(0, into + Link_Delay.ms()) / 1000);
    for (int32_t i = 0; i < n && Timer_Cal->isActive(); ++i)
        Timer_CalTimer();
    // A clock that ran out meanwhile has claimed the time-out instead.
    return Is_InGaming && Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY;
}

// ---- take-backs

void TFrameCCHSPlayRoom::take_BackTwo()
{
    if (Mng_GamePlay->get_HisStoneMVCount() > 1) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
        follow_StudyRegRet();
    }
}

void TFrameCCHSPlayRoom::Btn_RegretClick()
{
    if (!is_InPlyGming() || Mng_GamePlay->Mng_Mode != TKZCCGMPlayMng::MD_PLAY || !self_Turn() || Reg_Count <= 0
        || Mng_GamePlay->get_HisStoneMVCount() <= 1)
        return;
    if (!charge_ToServer())
        return;
    set_GmPause();
    send_Room(TRS_REGAPP);
}

void TFrameCCHSPlayRoom::do_RecRegApp()
{
    // The clock stands from the question's arrival, not from the box's showing: a tick due in
    // between would be charged here only.
    if (is_InPlyGming())
        stop_ClockOnServerWord();
    if (run_Later)
        run_Later([this] { ask_RegApp(); });
    else
        ask_RegApp();
}

void TFrameCCHSPlayRoom::ask_RegApp()
{
    if (!is_InPlyGming())
        return;
    const int32_t qp = Now_QPNumID;
    QPointer<TFrameCCHSPlayRoom> self(this);
    // The asker's clock stands while he waits for the answer; so does it here.
    Timer_Cal->stop();
    const TRoomQuestions::TAnswer a = Questions->ask(TRoomQuestions::kOpponent, [this] {
        return Host && Host->ask_Query(tenroText("MSG_GOREGRET"), tenroText("MSG_GOREGRET"));
    });
    // The room may have closed or started another game while the box was open, or the asker gone.
    if (!self || Now_QPNumID != qp || !Is_InGaming || a == TRoomQuestions::kDropped)
        return;
    const bool ok = a == TRoomQuestions::kYes;
    if (ok)
        take_BackTwo();
    send_Room(TRS_REGRSP, {ok ? QStringLiteral("1") : QStringLiteral("0")});
    add_GameInfo(get_AnswerLine(get_OwnNick(), false, ok));
    if (Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY)
        cal_StartAfterOwnAnswer();
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::do_RecRegRsp(bool agree)
{
    Mng_GamePlay->set_GmContinue();
    Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_PLAY;
    if (Is_InGaming)
        cal_Start();
    if (agree) {
        add_GameInfo(tenroText("MSG_GOREGRETYES"));
        take_BackTwo();
        --Reg_Count;
    } else {
        add_GameInfo(tenroText("MSG_GOREGRETNO"));
    }
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::do_RecRegApp(const QString &usid)
{
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    add_GameInfo((us ? us->user_nickname : usid) + QStringLiteral("  ") + tenroText("MSG_APPREGRET"));
    // Both players' clocks stand until the answer: so do the watched ones.
    if (Is_InGaming)
        stop_ClockOnServerWord();
}

void TFrameCCHSPlayRoom::do_RecRegRsp(bool agree, const QString &usid)
{
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    add_GameInfo(get_AnswerLine(us ? us->user_nickname : usid, false, agree));
    if (Is_InGaming)
        cal_Start();
    if (agree && Mng_GamePlay->get_HisStoneMVCount() > 1) {
        take_BackTwo();
        Is_BlackTurn = Mng_GamePlay->get_HisStoneMVCount() % 2 == 1;
        show_Clocks();
    }
}

// ---- draw offers

void TFrameCCHSPlayRoom::Btn_StandOffClick()
{
    if (!is_InPlyGming() || Mng_GamePlay->Mng_Mode != TKZCCGMPlayMng::MD_PLAY)
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        Btn_StandOff->setEnabled(false);
        add_GameInfo(tenroText("MSG_GMRMSTDOFFOVF"));
        add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(tenroText("MSG_GMRMSTDOFFOVF"), true));
        return;
    }
    const int32_t qp = Now_QPNumID;
    QPointer<TFrameCCHSPlayRoom> self(this);
    const bool ok = Host && Host->ask_Query(tenroText("MSG_ASAPPSTDOFF"), tenroText("MSG_ASAPPSTDOFF"));
    if (!self || Now_QPNumID != qp || !is_InPlyGming() || !ok || !charge_ToServer())
        return;
    set_GmPause();
    send_Room(TRS_STDOFFAPP);
    ++AppStdOff_Count;
    set_ButtonOpe();
    add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(TTenroUtils::get_StdOffNote(AppStdOff_Count), true));
}

void TFrameCCHSPlayRoom::do_RecStdOffApp()
{
    if (is_InPlyGming())
        stop_ClockOnServerWord();
    if (run_Later)
        run_Later([this] { ask_StdOffApp(); });
    else
        ask_StdOffApp();
}

void TFrameCCHSPlayRoom::ask_StdOffApp()
{
    if (!is_InPlyGming())
        return;
    const int32_t qp = Now_QPNumID;
    QPointer<TFrameCCHSPlayRoom> self(this);
    Timer_Cal->stop();
    const TRoomQuestions::TAnswer a = Questions->ask(TRoomQuestions::kOpponent, [this] {
        return Host && Host->ask_Query(tenroText("MSG_APPSTDOFF"), tenroText("MSG_APPSTDOFF"));
    });
    if (!self || Now_QPNumID != qp || !Is_InGaming || a == TRoomQuestions::kDropped)
        return;
    const bool ok = a == TRoomQuestions::kYes;
    if (ok)
        set_GmPause();
    send_Room(TRS_STDOFFRSP, {ok ? QStringLiteral("1") : QStringLiteral("0")});
    if (!ok && Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_PLAY)
        cal_StartAfterOwnAnswer();
    add_GameInfo(get_AnswerLine(get_OwnNick(), true, ok));
}

void TFrameCCHSPlayRoom::do_RecStdOffRsp(bool agree)
{
    if (agree) {
        add_GameInfo(tenroText("MSG_STDOFFOK"));
        return;
    }
    add_GameInfo(tenroText("MSG_STDOFFNO"));
    Mng_GamePlay->set_GmContinue();
    Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_PLAY;
    if (Is_InGaming)
        cal_Start();
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::do_RecStdOffApp(const QString &usid)
{
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    add_GameInfo((us ? us->user_nickname : usid) + QStringLiteral("  ") + tenroText("CAP_STANDOFF"));
    if (Is_InGaming)
        stop_ClockOnServerWord();
}

void TFrameCCHSPlayRoom::do_RecStdOffRsp(bool agree, const QString &usid)
{
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    add_GameInfo(get_AnswerLine(us ? us->user_nickname : usid, true, agree));
    // An agreed draw ends the game with the server's result; a refused one lets the clock run on.
    if (!agree && Is_InGaming)
        cal_Start();
}

// ---- resignation

void TFrameCCHSPlayRoom::Btn_ToLossClick()
{
    if (SFRM_TYPE != 2 || !Is_InGaming)
        return;
    const int32_t qp = Now_QPNumID;
    QPointer<TFrameCCHSPlayRoom> self(this);
    const bool ok = Host && Host->ask_Query(tenroText("MSG_ACQSURRD"), tenroText("MSG_ACQSURRD"));
    if (!self || Now_QPNumID != qp || !is_InPlyGming() || !ok)
        return;
    doself_Surrender();
}

void TFrameCCHSPlayRoom::doself_Surrender()
{
    if (!is_InPlyGming())
        return;
    // The board takes no more moves, but the clock runs on to the server's word of the end, on
    // which every screen stops it.
    Mng_GamePlay->set_GmPause();
    set_ButtonOpe();
    send_Room(TRS_SURRENDER);
    Btn_ToLoss->setEnabled(false);
}

// ---- rule warnings and verdicts

QString TFrameCCHSPlayRoom::get_RuleRstString() const
{
    const auto &h = Mng_GamePlay->the_board->play_history.stone_movs;
    if (h.size() < 6)
        return QString();
    return h.last().mv_rule_rst;
}

void TFrameCCHSPlayRoom::toShow_GmRuleInfo()
{
    const auto &h = Mng_GamePlay->the_board->play_history.stone_movs;
    if (h.size() < 6 || h.last().mv_rule_pmt.isEmpty() || !Host)
        return;
    const QString note = h.last().mv_rule_pmt;
    if (Host->is_RuleNoteInDlg())
        Host->show_RuleNoteDlg(note);
    else
        add_ChatMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(note));
}

// ---- the end

bool TFrameCCHSPlayRoom::is_RedWin(const QString &code)
{
    // Every "+" code is a red win on screen.
    return code.trimmed().endsWith(QLatin1Char('+'));
}

int32_t TFrameCCHSPlayRoom::get_FlashId(const QString &code, int32_t owncol)
{
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("NOUSE"))
        return 0;
    if (c == QLatin1String("ST") || c == QLatin1String("SJT") || c == QLatin1String("SEQ"))
        return 7;
    if (is_RedWin(c))
        return owncol == 2 ? 4 : 3;
    return owncol == 1 ? 6 : 1;
}

void TFrameCCHSPlayRoom::show_Result(const QString &code)
{
    hide_ResultPics();
    const QString c = code.trimmed().toUpper();
    // The winner's side shows the win picture, a draw or a void game its own one in the middle;
    // the verdict's words stay as the tip (and as the text when the picture is missing).
    const auto put = [&code](QLabel *l, const QImage *img) {
        TTenroDrawUtil::show_ResultPicture(l, img, TKZCCQiPu::get_GameOverString(code));
    };
    const bool voided = c == QLatin1String("NOUSE");
    if (voided || c == QLatin1String("ST") || c == QLatin1String("SJT") || c == QLatin1String("SEQ")) {
        put(Img_RstF_EQ, ResMix ? (voided ? &ResMix->SGmRstPng_N : &ResMix->SGmRstPng_S) : nullptr);
        ShpLabel_DisCont->hide();
    } else if (is_RedWin(c)) {
        put(Img_RstF_WT, ResMix ? &ResMix->SGmRstPng_W : nullptr);
        SpTm_Rd_AllTm->hide();
    } else {
        put(Img_RstF_BK, ResMix ? &ResMix->SGmRstPng_W : nullptr);
        SpTm_BK_AllTm->hide();
    }
}

void TFrameCCHSPlayRoom::fill_GameRecord(TKZCCQiPu &rec) const
{
    rec.initial_sgf();
    rec.set_QiPuAttrInfo(&GM_RuleInfo, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                         tenroText("APP_TITLE"), rd_nickname_show, QString::number(gm_uslv_rd), bk_nickname_show,
                         QString::number(gm_uslv_bk), gm_ovrst, nullptr);
    const KZCCMovPsList moves = Mng_GamePlay->the_board->play_history.stone_movs;
    rec.set_StepList(&moves);
}

void TFrameCCHSPlayRoom::do_RecGmOverRst(const QString &usid, const QString &rescode)
{
    (void)usid;
    if (!Is_InGaming)
        return;
    // The clock stops on this message with every second that passed to it.
    stop_ClockOnServerWord();
    Is_InGaming = false;
    Questions->game_Ended();
    gm_ovrst = rescode;
    const int32_t owncol = SFRM_TYPE == 2 ? is_SelfIsFirst() : -1;
    const int32_t flash = get_FlashId(rescode, owncol);
    stop_Timers();
    // Neither clock runs any more: neither is shown running.
    SpTm_Rd_AllTm->setEnabled(false);
    SpTm_BK_AllTm->setEnabled(false);
    Mng_GamePlay->game_Over();
    show_Result(rescode);
    QString line = TKZCCQiPu::get_GameOverString(rescode);
    const QString verdict = get_RuleRstString();
    if (!verdict.isEmpty())
        line += QStringLiteral(" ( ") + verdict + QStringLiteral(" )");
    add_GameInfo(line);
    add_ChatMsg(TKZWebMsgUtil::get_GmRstNtWebMsg(line));
    if (Host && flash > 0)
        Host->showDlg_Flash(flash);
    set_ButtonOpe();
    fill_GameRecord(Mng_GamePlay->Manul_Chs);
    // The players keep every finished game; watchers do not.
    if (SFRM_TYPE == 2 && Host) {
        const TRecordRoomScope scope(get_RoomNum());
        Host->save_CCRecord(Mng_GamePlay->Manul_Chs);
    }
    if (!USER_ROOM || USER_ROOM->user_id != own_Id())
        SFRM_TYPE = 3;
    set_ButtonOpe();
    show_HeldDgms();
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSPlayRoom::dotm_gmfail()
{
    do_RecGmOverRst(QString(), QStringLiteral("NOUSE"));
}

void TFrameCCHSPlayRoom::dotm_gmtmoverflow(const QString &usid, const QString &usnick)
{
    (void)usnick;
    const QString code = usid == gm_usid_rd ? QStringLiteral("RT-") : QStringLiteral("RT+");
    const QString who = USER_ROOM ? USER_ROOM->user_id : (USER_CHALLENGER ? USER_CHALLENGER->user_id : QString());
    do_RecGmOverRst(who, code);
}
