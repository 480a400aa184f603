#include "CFramePlayGoRoom.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZWebMsgUtil.h"
#include "CSShapeLabel.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUtils.h"
#include "IGoBoardHost.h"
#include "IGoPlayRoomHost.h"
#include "IParamTable.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

namespace playgoroom_game {
constexpr int32_t TRS_PASS = 1101;
constexpr int32_t TRS_REGRET = 1102;
constexpr int32_t TRS_SURRENDER = 1201;
constexpr int32_t TRS_TIMEFLOW = 1202;
constexpr int32_t TRS_STANDOFF = 1203;
// A tick this early still counts its second: timers fire a little before or after their time.
constexpr int64_t TICK_SLACK_MS = 250;

QString num(int64_t v)
{
    return QString::number(v);
}

int64_t monotonicMs()
{
    return TTenroUtils::get_SteadyMs();
}

QString ownId()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}

bool closedSounds()
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    return st && st->INFO_CLOSESNDSD;
}

int32_t passLimit()
{
    const IParamTable *pt = tenroCtx().CNTRULE_DIC;
    return pt ? pt->get_RuleVals().pmt_gmgo_passct : 3;
}

void play(IGoBoardHost *host, const QByteArray &wave)
{
    if (host && !wave.isEmpty())
        host->play_GoSound(wave);
}

// The spoken call for s seconds left in a period of sec seconds, null for none.
const QByteArray *voiceCall(const TTenroResourceMIX &r, int32_t sec, int32_t s, bool lastperiod)
{
    if (!lastperiod) {
        if (sec == 10)
            return s == 5 ? &r.WAVEHANDLE_S5M : s == 2 ? &r.WAVEHANDLE_S8M : nullptr;
        if (sec == 30) {
            switch (s) {
            case 20: return &r.WAVEHANDLE_S10M;
            case 10: return &r.WAVEHANDLE_S20M;
            case 5: return &r.WAVEHANDLE_S25M;
            case 2: return &r.WAVEHANDLE_S28M;
            default: return nullptr;
            }
        }
        if (sec == 60) {
            switch (s) {
            case 30: return &r.WAVEHANDLE_S30M;
            case 20: return &r.WAVEHANDLE_S40M;
            case 10: return &r.WAVEHANDLE_S50M;
            case 5: return &r.WAVEHANDLE_S55M;
            case 2: return &r.WAVEHANDLE_S58M;
            default: return nullptr;
            }
        }
        return nullptr;
    }
    if (sec == 30 && s == 20)
        return &r.WAVEHANDLE_S10M;
    if (sec == 60 && s == 30)
        return &r.WAVEHANDLE_S30M;
    if (sec == 60 && s == 20)
        return &r.WAVEHANDLE_S40M;
    const QByteArray *last[] = {&r.WAVEHANDLE_S1, &r.WAVEHANDLE_S2, &r.WAVEHANDLE_S3, &r.WAVEHANDLE_S4,
                                &r.WAVEHANDLE_S5, &r.WAVEHANDLE_S6, &r.WAVEHANDLE_S7, &r.WAVEHANDLE_S8,
                                &r.WAVEHANDLE_S9, &r.WAVEHANDLE_QZY};
    return s >= 1 && s <= 10 ? last[s - 1] : nullptr;
}

const QByteArray *periodCall(const TTenroResourceMIX &r, int32_t left)
{
    switch (left) {
    case 4: return &r.WAVEHANDLE_CT4;
    case 3: return &r.WAVEHANDLE_CT3;
    case 2: return &r.WAVEHANDLE_CT2;
    case 1: return &r.WAVEHANDLE_CT1;
    default: return nullptr;
    }
}

// Stones of a colour captured so far in the game.
int32_t capturedOf(const TTenroBoard &b, int32_t stcol)
{
    int32_t n = 0;
    for (const auto &grp : b.get_History().dead_groups)
        for (const TTenroStone &st : grp)
            n += st.st_color == stcol ? 1 : 0;
    return n;
}
} // namespace playgoroom_game

using namespace playgoroom_game;

// ---------------------------------------------------------------- helpers

int64_t TFramePlayGoRoom::cal_NowMs() const
{
    return Cal_Now ? Cal_Now() : monotonicMs();
}

void TFramePlayGoRoom::connect_GameTimers()
{
    // Unique: the frame's own set-up may connect them as well.
    connect(Timer_Cal, &QTimer::timeout, this, &TFramePlayGoRoom::dotm_ClockTick, Qt::UniqueConnection);
    connect(Timer_HeatBeat, &QTimer::timeout, this, &TFramePlayGoRoom::Timer_HeatBeatTimer, Qt::UniqueConnection);
    connect(Timer_DisCt, &QTimer::timeout, this, &TFramePlayGoRoom::dotm_disconnect, Qt::UniqueConnection);
}

int64_t TFramePlayGoRoom::cal_MsgMs() const
{
    return cal_NowMs() - tenro_MsgAgeMs();
}

int32_t TFramePlayGoRoom::cal_RunningSide() const
{
    const TTenroGamePlayManager &m = *Mng_GamePlay;
    if (SFRM_TYPE == FRMTP_LOOKON)
        return m.Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    const int32_t own = own_Colour();
    return m.Game_Turn ? own : (own == STONE_BLACK ? STONE_WHITE : STONE_BLACK);
}

void TFramePlayGoRoom::cal_Bank()
{
    if (!Timer_Cal->isActive() || (Cal_Side != STONE_BLACK && Cal_Side != STONE_WHITE))
        return;
    const int64_t part = cal_MsgMs() - Cal_Anchor - Cal_Done * 1000;
    // A tick within its slack charged a second not yet over: a clock that stops now gives it back,
    // so that it stands at the whole seconds that passed, as on every screen whatever its ticks.
    if (part < 0 && Cal_Done > 0 && Cal_Early.side == Cal_Side) {
        const bool black = Cal_Side == STONE_BLACK;
        (black ? Time_BK_Base : Time_WT_Base) = Cal_Early.base;
        (black ? Time_BK_Sec : Time_WT_Sec) = Cal_Early.sec;
        (black ? Time_BK_Ct : Time_WT_Ct) = Cal_Early.ct;
        --Cal_Done;
        if (black)
            show_BkTimeInfo();
        else
            show_WtTimeInfo();
    }
    Cal_Early.side = 0;
    // The rest, the part of the running second, is dropped where the clock stands (a question, a
    // count): a screen that comes in meanwhile learns whole seconds only and starts the turn again
    // with none, so every screen does.
    Cal_Carry[Cal_Side] = 0;
}

void TFramePlayGoRoom::cal_Start(bool restart)
{
    connect_GameTimers();
    if (!restart && Timer_Cal->isActive())
        return;
    cal_Bank();
    Timer_Cal->setTimerType(Qt::PreciseTimer);
    Cal_Side = cal_RunningSide();
    Cal_Anchor = cal_MsgMs() - Cal_Carry[Cal_Side];
    Cal_Carry[Cal_Side] = 0;
    Cal_Done = 0;
    Cal_Early.side = 0;
    Timer_Cal->start();
}

void TFramePlayGoRoom::cal_StartTurn(int64_t at)
{
    // Every screen starts a turn at the move and charges whole seconds only: the second begun when
    // the move is made is not counted. Nothing finer than a second reaches a screen that comes in
    // later, so this is the only count every screen can share.
    cal_Stop(false);
    std::fill(std::begin(Cal_Carry), std::end(Cal_Carry), 0);
    cal_Start();
    // Begun earlier (a message that came before the room was ready): the seconds since count.
    if (at >= 0 && at < Cal_Anchor)
        Cal_Anchor = at;
}

void TFramePlayGoRoom::cal_StartAfterOwnAnswer()
{
    if (!Questions->may_RunClocks())
        return;
    // The asker's screen and the watchers' run his clock again when the answer has come through
    // the server, a round trip after the click here: so does this one.
    cal_Start();
    Cal_Anchor += Link_Delay.ms();
}

void TFramePlayGoRoom::cal_Stop(bool charge)
{
    // A clock that stands on a message stands at every whole second that passed to it, however
    // late its tick: every screen stands at the same second on the same message.
    if (charge && Timer_Cal->isActive() && (Cal_Side == STONE_BLACK || Cal_Side == STONE_WHITE)) {
        const int32_t n = cal_DueSeconds(-tenro_MsgAgeMs());
        const int32_t serial = Game_Serial;
        for (int32_t i = 0; i < n && Timer_Cal->isActive() && serial == Game_Serial; ++i)
            clock_Step(Cal_Side, false);
    }
    cal_Bank();
    Timer_Cal->stop();
}

bool TFramePlayGoRoom::cal_StopAtServer()
{
    if (Mng_GamePlay->Now_Mod != PLAYMOD_PLAY || !Timer_Cal->isActive()
        || (Cal_Side != STONE_BLACK && Cal_Side != STONE_WHITE))
        return true;
    // The server's count of the turn began a round trip before this screen's: the move came down
    // the link, and the question goes up it. Its whole seconds are charged, no more.
    Cal_Anchor -= Link_Delay.ms();
    const int32_t n = cal_DueSeconds(0);
    const int32_t serial = Game_Serial;
    for (int32_t i = 0; i < n && Timer_Cal->isActive() && serial == Game_Serial; ++i)
        clock_Step(Cal_Side, false);
    return Mng_GamePlay->Now_Mod == PLAYMOD_PLAY && Timer_Cal->isActive();
}

int32_t TFramePlayGoRoom::cal_DueSeconds(int64_t slackMs)
{
    const int64_t due = (cal_NowMs() - Cal_Anchor + slackMs) / 1000;
    const int64_t n = due - Cal_Done;
    if (n <= 0)
        return 0;
    Cal_Done = due;
    // A clock stopped for a day is over anyway; keep the loop short.
    return int32_t(std::min<int64_t>(n, 86400));
}

void TFramePlayGoRoom::say_SysNotice(const QString &text)
{
    add_GameInfo(text);
    add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(text, true));
}

int32_t TFramePlayGoRoom::own_Colour() const
{
    return Mng_GamePlay->Game_Rule.stone_col == STONE_WHITE ? STONE_WHITE : STONE_BLACK;
}

// ---------------------------------------------------------------- arranging

void TFramePlayGoRoom::set_GameReady()
{
    set_ButtonOpe();
    Mng_GamePlay->Now_Mod = PLAYMOD_READY;
}

void TFramePlayGoRoom::set_GameArrange()
{
    Mng_GamePlay->Now_Mod = PLAYMOD_ARRANGE;
}

void TFramePlayGoRoom::set_Rule(const TTENROGameRuleInfo &ruleinfo)
{
    Mng_GamePlay->game_setRule(ruleinfo);
}

void TFramePlayGoRoom::doGm_HeartBeat(bool isdbt)
{
    connect_GameTimers();
    if (isdbt)
        Timer_HeatBeat->start();
    else
        Timer_HeatBeat->stop();
}

void TFramePlayGoRoom::set_GameCancel()
{
    // The room waits for a challenger again.
    USER_CHALLENGER.reset();
    if (Mng_GamePlay->Now_Mod == PLAYMOD_ARRANGE)
        Mng_GamePlay->Now_Mod = PLAYMOD_READY;
    add_GameInfo(tenroText("MSG_GAMEPLAYCANCEL"));
}

// ---------------------------------------------------------------- start

void TFramePlayGoRoom::set_GameStart()
{
    ++Game_Serial;
    Questions->game_Ended();
    Img_RstF_EQ->hide();
    Img_RstF_BK->hide();
    Img_RstF_WT->hide();
    set_ToDiscuss(false);
    Host->set_GmRsting(false);
    if (!USER_ROOM || !USER_CHALLENGER)
        return;

    TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    Reg_Count = rule.regt_count;
    AppStdOff_Count = 0;
    sf_pass_count = 0;

    Time_BK_Base = Time_WT_Base = rule.time_base * 60;
    std::fill(std::begin(Cal_Carry), std::end(Cal_Carry), 0);
    Time_BK_Sec = Time_WT_Sec = rule.time_sec;
    Time_BK_Ct = Time_WT_Ct = rule.time_count;
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));

    const bool selfowner = USER_ROOM->user_id == ownId();
    const int32_t col = own_Colour();
    const bool ownerblack = (col == STONE_BLACK && selfowner) || (col == STONE_WHITE && !selfowner);
    const TTenroUserInfo *bk = ownerblack ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *wt = ownerblack ? USER_CHALLENGER.get() : USER_ROOM.get();
    bk_nickname_show = bk->user_nickname;
    wt_nickname_show = wt->user_nickname;
    bk_level_show = bk->user_level;
    wt_level_show = wt->user_level;
    gmusid_fst = bk->user_id;
    gmusid_sct = wt->user_id;
    set_GmUsRmShowInfo(USER_ROOM->user_id, USER_CHALLENGER->user_id, bk_nickname_show, wt_nickname_show, bk_level_show,
                       wt_level_show, ownerblack);

    QString startline;
    if (col == STONE_BLACK)
        startline = tenroText("GAME_BLACK") + QStringLiteral(" , ")
                    + tenroText(rule.yield_count < 2 ? "GAME_READYGO" : "GAME_READYOTHERGO");
    else
        startline = tenroText("GAME_WHITE") + QStringLiteral(" , ")
                    + tenroText(rule.yield_count > 1 ? "GAME_READYGO" : "GAME_READYOTHERGO");
    add_GameInfo(get_GameRuleInfoStrs(&rule));
    add_GameInfo(tenroText("MSG_GAMEPLAYOK"));
    add_GameInfo(startline);

    CLOver_Self = CLOver_Other = false;
    // Go rules count the main time in minutes.
    Label_LmtmInfo->setText(TTenroUtils::get_LmtmCaption(rule.time_base * 60));
    Label_SctTmInfo->setText(tenroText("GAME_LMSCSCTCAP")
                                 .replace(QStringLiteral("%S1%"), num(rule.time_sec))
                                 .replace(QStringLiteral("%S2%"), num(rule.time_count)));

    Mng_GamePlay->game_Start();
    show_TimeInfo(true);
    std::fill(std::begin(Cal_Carry), std::end(Cal_Carry), 0);
    cal_Start();
    is_HeatBeat = true;
    doGm_HeartBeat(true);
    if (IS_SDPLAY && ResMix)
        play(BoardHost, ResMix->WAVEHANDLE_GMBEGIN);
    set_UserListGMOrder();
    set_IsCanDiscuss(false);
    if (Panel_Bottom->isHidden())
        set_ToolsPanelShow();
    set_ButtonOpe();
    Host->update_FormCaption();
    ++Now_QPNumID;
}

void TFramePlayGoRoom::set_GameReAgain()
{
    TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    switch (REGM_STUS) {
    case 1:
    case 5:
        rule.yield_count = 0;
        rule.stone_col = rule.stone_col == STONE_WHITE ? STONE_BLACK : STONE_WHITE;
        break;
    case 3:
        rule.yield_count = 1;
        rule.stone_col = STONE_BLACK;
        break;
    case 4:
        rule.yield_count = 1;
        rule.stone_col = STONE_WHITE;
        break;
    default: break;
    }
    REGM_STUS = -1;
    set_GameStart();
}

// ---------------------------------------------------------------- moves and clocks from the server

void TFramePlayGoRoom::net_GoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (is_InGaming())
        Mng_GamePlay->game_GoStone(posx, posy, stcol);
}

void TFramePlayGoRoom::game_setTime(int32_t colour, int32_t bstime, int32_t secct)
{
    if (colour != STONE_BLACK && colour != STONE_WHITE)
        return;
    cal_Stop();
    Time_BK_Sec = Time_WT_Sec = Mng_GamePlay->Game_Rule.time_sec;
    if (colour == STONE_BLACK) {
        Time_BK_Base = bstime;
        Time_BK_Ct = secct;
    } else {
        Time_WT_Base = bstime;
        Time_WT_Ct = secct;
    }
    show_TimeInfo(true);
    // A late move echo must not start the clocks of a paused, counted or ended game.
    const bool running = SFRM_TYPE == FRMTP_LOOKON ? LK_GMING : Mng_GamePlay->Now_Mod == PLAYMOD_PLAY;
    if (running)
        cal_StartTurn();
}

void TFramePlayGoRoom::game_setTime(int32_t bstime, int32_t secct)
{
    game_setTime(own_Colour() == STONE_BLACK ? STONE_WHITE : STONE_BLACK, bstime, secct);
}

void TFramePlayGoRoom::game_LkOnsetTime(int32_t stcol, int32_t bstime, int32_t secct)
{
    game_setTime(stcol, bstime, secct);
}

// ---------------------------------------------------------------- passes

void TFramePlayGoRoom::game_to_GamePass(bool isfromnet)
{
    TTenroGamePlayManager &m = *Mng_GamePlay;
    if (m.Now_Mod != PLAYMOD_PLAY)
        return;
    // A pass out of turn would swap the turns of the two boards.
    if (m.Game_Turn == isfromnet)
        return;
    const int32_t limit = passLimit();
    if (!isfromnet && sf_pass_count >= limit) {
        Btn_PassOne->set_S_Enabled(false);
        say_SysNotice(tenroText("GAME_MSG_PSCTRMZO"));
        return;
    }
    if (!isfromnet)
        keep_ClockAtOwnMove();
    m.game_PassOne(isfromnet);
    game_goStone(19, 19, -1);
    if (isfromnet) {
        add_GameInfo(tenroText("MSG_GOPASSONE"));
        return;
    }
    ++sf_pass_count;
    int32_t bstime = 0, sctct = 0;
    get_BsTimeAndSctCt(bstime, sctct);
    send_Room(TRS_PASS, {num(bstime), num(sctct)});
    ++m.Own_Unconfirmed;
    const int32_t remaining = limit - sf_pass_count;
    say_SysNotice(remaining > 0 ? tenroText("GAME_MSG_PSCTRM").replace(QStringLiteral("%1%"), num(remaining))
                                : tenroText("GAME_MSG_PSCTRMZO"));
}

void TFramePlayGoRoom::net_OwnMoveConfirmed()
{
    int32_t &n = Mng_GamePlay->Own_Unconfirmed;
    n = std::max(0, n - 1);
    Link_Delay.echoed(tenro_MsgAgeMs());
    // The opponent's turn begins when the server has the move, as it does on his screen: time his
    // clock ran while the move was on its way (a stalled link) is given back.
    if (n > 0 || !std::exchange(Clock_AtMove.kept, false) || Mng_GamePlay->Now_Mod != PLAYMOD_PLAY)
        return;
    if (own_Colour() == STONE_BLACK) {
        Time_WT_Base = Clock_AtMove.wtBase;
        Time_WT_Ct = Clock_AtMove.wtCt;
    } else {
        Time_BK_Base = Clock_AtMove.bkBase;
        Time_BK_Ct = Clock_AtMove.bkCt;
    }
    // His turn is counted from here, as on his screen and the watchers' from the move's arrival.
    show_TimeInfo(true);
    if (Timer_Cal->isActive())
        cal_StartTurn();
}

bool TFramePlayGoRoom::take_BackUnconfirmed()
{
    TTenroGamePlayManager &m = *Mng_GamePlay;
    const int32_t n = std::exchange(m.Own_Unconfirmed, 0);
    Link_Delay.forget();
    if (SFRM_TYPE == FRMTP_LOOKON || n <= 0 || m.Now_Mod != PLAYMOD_PLAY)
        return false;
    for (int32_t k = 0; k < n; ++k) {
        const auto &hist = m.Logic_Board->get_History().stone_id;
        const bool pass = !hist.empty() && !m.Logic_Board->is_OnBoard(hist.back().pos_x, hist.back().pos_y);
        if (m.game_RegretOne() != 1)
            break;
        m.Game_Turn = !m.Game_Turn;
        if (pass && sf_pass_count > 0)
            --sf_pass_count;
    }
    // The clocks stand as they stood when the move went out: the own one runs, the opponent's
    // never started.
    if (std::exchange(Clock_AtMove.kept, false)) {
        const TClockAtMove &c = Clock_AtMove;
        Time_BK_Base = c.bkBase;
        Time_BK_Sec = c.bkSec;
        Time_BK_Ct = c.bkCt;
        Time_WT_Base = c.wtBase;
        Time_WT_Sec = c.wtSec;
        Time_WT_Ct = c.wtCt;
    }
    show_TimeInfo(true);
    add_GameInfo(tenroText("MSG_MOVENOTSENT"));
    return true;
}

// ---------------------------------------------------------------- take-backs

void TFramePlayGoRoom::game_to_AppRegret()
{
    const TTenroGamePlayManager &m = *Mng_GamePlay;
    if (m.Now_Mod != PLAYMOD_PLAY || !m.Game_Turn || Reg_Count <= 0 || !m.can_DoRegret())
        return;
    if (!cal_StopAtServer())
        return;
    set_GamePause();
    send_Room(TRS_REGRET);
}

void TFramePlayGoRoom::game_ShowRegret()
{
    if (!is_InGaming())
        return;
    // The asker's clock stands while he waits for the answer; so does it here, from the question.
    cal_Stop();
    later_InGame([this] {
        const QPointer<TFramePlayGoRoom> self(this);
        const int32_t serial = Game_Serial;
        const QString text = tenroText("MSG_GOREGRET");
        const TRoomQuestions::TAnswer a =
            Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(text, text); });
        if (!self || Game_Serial != serial || a == TRoomQuestions::kDropped)
            return;
        const bool ok = a == TRoomQuestions::kYes;
        if (ok)
            game_DoRegret();
        send_Room(TRS_REGRET, {QString::fromLatin1(ok ? "1" : "0")});
        add_GameInfo(get_AnswerLine(get_OwnNick(), false, ok));
        if (Mng_GamePlay->Now_Mod == PLAYMOD_PLAY)
            cal_StartAfterOwnAnswer();
    });
}

void TFramePlayGoRoom::later_InGame(std::function<void()> step)
{
    const QPointer<TFramePlayGoRoom> self(this);
    const int32_t game = Game_Serial, calc = Calc_Serial;
    auto guarded = [self, game, calc, step = std::move(step)] {
        if (self && self->Game_Serial == game && self->Calc_Serial == calc)
            step();
    };
    if (run_Later)
        run_Later(std::move(guarded));
    else
        guarded();
}

void TFramePlayGoRoom::game_setRegret(bool isagree)
{
    if (Mng_GamePlay->Now_Mod != PLAYMOD_PAUSE)
        return;
    set_GameContinue();
    Mng_GamePlay->Now_Mod = PLAYMOD_PLAY;
    QString text;
    if (isagree) {
        text = tenroText("MSG_GOREGRETYES");
        --Reg_Count;
        game_DoRegret();
    } else
        text = tenroText("MSG_GOREGRETNO");
    add_GameInfo(text);
}

void TFramePlayGoRoom::game_DoRegret()
{
    Mng_GamePlay->game_DoRegret();
    set_ButtonOpe();
    if (Reg_Count <= 0)
        Btn_Regret->set_S_Enabled(false);
}

// ---------------------------------------------------------------- draw offers

void TFramePlayGoRoom::Btn_StandOffClick()
{
    if (Mng_GamePlay->Now_Mod != PLAYMOD_PLAY)
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        Btn_StandOff->set_S_Enabled(false);
        say_SysNotice(tenroText("MSG_GMRMSTDOFFOVF"));
        return;
    }
    const QPointer<TFramePlayGoRoom> self(this);
    const int32_t serial = Game_Serial;
    const QString text = tenroText("MSG_ASAPPSTDOFF");
    const bool ok = ask_Query(text, text);
    if (!self || Game_Serial != serial)
        return;
    if (ok && Mng_GamePlay->Now_Mod == PLAYMOD_PLAY)
        game_to_AppStandOff();
    add_ChatMsg(TKZWebMsgUtil::get_NmMngSysWebMsg(TTenroUtils::get_StdOffNote(AppStdOff_Count), true));
}

void TFramePlayGoRoom::game_to_AppStandOff()
{
    if (!cal_StopAtServer())
        return;
    set_GamePause();
    ++AppStdOff_Count;
    send_Room(TRS_STANDOFF);
}

void TFramePlayGoRoom::game_ShowStandOff()
{
    if (!is_InGaming())
        return;
    cal_Stop();
    later_InGame([this] {
        const QPointer<TFramePlayGoRoom> self(this);
        const int32_t serial = Game_Serial;
        const QString text = tenroText("MSG_APPSTDOFF");
        const TRoomQuestions::TAnswer a =
            Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(text, text); });
        if (!self || Game_Serial != serial || a == TRoomQuestions::kDropped)
            return;
        const bool ok = a == TRoomQuestions::kYes;
        send_Room(TRS_STANDOFF, {QString::fromLatin1(ok ? "1" : "0")});
        add_GameInfo(get_AnswerLine(get_OwnNick(), true, ok));
        if (ok)
            game_DoStandOff();
        else if (Mng_GamePlay->Now_Mod == PLAYMOD_PLAY)
            cal_StartAfterOwnAnswer();
    });
}

void TFramePlayGoRoom::game_setStandOff(bool isagree)
{
    if (Mng_GamePlay->Now_Mod != PLAYMOD_PAUSE)
        return;
    set_GameContinue();
    Mng_GamePlay->Now_Mod = PLAYMOD_PLAY;
    Btn_StandOff->set_S_Enabled(false);
    add_GameInfo(tenroText(isagree ? "MSG_STDOFFOK" : "MSG_STDOFFNO"));
    if (isagree)
        game_DoStandOff();
}

void TFramePlayGoRoom::game_DoStandOff()
{
    set_GameOver(GMRST_DRAW);
}

// ---------------------------------------------------------------- resignation, time, referee

void TFramePlayGoRoom::Btn_ToLossClick()
{
    if (!is_InGaming())
        return;
    const QPointer<TFramePlayGoRoom> self(this);
    const int32_t serial = Game_Serial;
    const QString text = tenroText("MSG_ACQSURRD");
    const bool ok = ask_Query(text, text);
    if (!self || Game_Serial != serial || !ok)
        return;
    game_to_Surrender(false);
}

void TFramePlayGoRoom::game_to_Surrender(bool isfromnet)
{
    if (!is_InGaming())
        return;
    int32_t rid = 1;
    if (!isfromnet) {
        // Nothing comes back to the resigner: the clock stands where the server's will when it has
        // the resignation, as for a question (unless the own time ran out meanwhile).
        if (!cal_StopAtServer())
            return;
        send_Room(TRS_SURRENDER);
        rid = 2;
    }
    Btn_ToLoss->setEnabled(false);
    set_GameOver(GMRST_RESIGN, rid);
}

void TFramePlayGoRoom::game_to_TimeFlow(bool isfromnet)
{
    if (SFRM_TYPE == FRMTP_LOOKON || !is_InGaming())
        return;
    int32_t rid = 1;
    if (!isfromnet) {
        send_Room(TRS_TIMEFLOW);
        if (IS_SDPLAY && ResMix)
            play(BoardHost, ResMix->WAVEHANDLE_CSPF);
        rid = 2;
    }
    const int32_t own = own_Colour();
    show_ClockRunOut(isfromnet ? (own == STONE_BLACK ? STONE_WHITE : STONE_BLACK) : own);
    set_GameOver(GMRST_TIME, rid);
}

std::pair<int32_t, int32_t> TFramePlayGoRoom::get_JudgeResult(int32_t resid, int32_t owncol)
{
    if (resid == 3)
        return {GMRST_REFEREEDRAW, -1};
    // Any other id is white's win, as the watchers see it too.
    const int32_t winner = resid == 1 ? STONE_BLACK : STONE_WHITE;
    return {GMRST_REFEREE, winner == owncol ? 1 : 2};
}

void TFramePlayGoRoom::game_to_NtMngJudge(int32_t resid)
{
    const auto [kind, rid] = get_JudgeResult(resid, own_Colour());
    if (!is_InGaming())
        return;
    set_GameOver(kind, rid);
}

// ---------------------------------------------------------------- end, pause

void TFramePlayGoRoom::set_GameOver(int32_t resultdsc, int32_t resultid, const QString &rsthowmuch)
{
    ++Game_Serial;
    Questions->game_Ended();
    Mng_GamePlay->game_Over();
    cal_Stop();
    show_ClocksStopped();
    Timer_HeatBeat->stop();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    set_ButtonOpe();

    const QString text = get_GameOverString(resultdsc, resultid, QString(), rsthowmuch);
    doSet_UsIf_GmRst(get_GMOverItval(resultdsc, resultid));
    // The record keeps the result's code, as every record does; readers show its text.
    set_SaveSGFFile(get_GameOverCode(resultdsc, resultid, rsthowmuch), true);
    add_GameInfo(tenroText("MSG_GAMEOVER"));
    add_GameInfo(text);
    const int32_t flash = get_GameOverFlashId(resultdsc, resultid);
    if (flash > 0)
        Host->showDlg_Flash(flash);
    refresh_UsScmDgm();
    Host->update_FormCaption();
}

void TFramePlayGoRoom::set_GamePause()
{
    Mng_GamePlay->game_Pause();
    set_ButtonOpe();
    cal_Stop();
}

void TFramePlayGoRoom::set_GameContinue()
{
    Mng_GamePlay->game_Continue();
    set_ButtonOpe();
    cal_Start();
}

void TFramePlayGoRoom::game_goStone(int32_t px, int32_t py, int32_t stcol)
{
    Q_UNUSED(px);
    Q_UNUSED(py);
    Q_UNUSED(stcol);
    set_ButtonOpe();
    const int32_t mode = Mng_GamePlay->Now_Mod;
    if (mode == PLAYMOD_CALC) {
        show_CountInfo();
        return;
    }
    if (mode != PLAYMOD_PLAY)
        return;
    cal_Stop();
    // A move or a pass gives both players a fresh byo-yomi period; the main time goes on.
    Time_BK_Sec = Time_WT_Sec = Mng_GamePlay->Game_Rule.time_sec;
    show_TimeInfo(true);
    const TTenroBoard &b = *Mng_GamePlay->Logic_Board;
    Label_BlackEAT->setText(num(capturedOf(b, STONE_WHITE)));
    Label_WhiteEat->setText(num(capturedOf(b, STONE_BLACK)));
    cal_StartTurn();
}

// ---------------------------------------------------------------- the clock

void TFramePlayGoRoom::dotm_ClockTick()
{
    const TTenroGamePlayManager &m = *Mng_GamePlay;
    if (SFRM_TYPE == FRMTP_LOOKON) {
        if (!LK_GMING) {
            cal_Stop(false);
            return;
        }
    } else if (m.Now_Mod != PLAYMOD_PLAY) {
        // Paused, counted or over: only play time is charged, and the clock comes back with play.
        cal_Stop(false);
        return;
    }
    // Every second that passed is counted; only the last one speaks.
    const int32_t n = cal_DueSeconds(TICK_SLACK_MS);
    const bool early = cal_NowMs() - Cal_Anchor < Cal_Done * 1000;
    const int32_t serial = Game_Serial;
    if (n > 0)
        Cal_Early.side = 0;
    for (int32_t i = 0; i < n && Timer_Cal->isActive() && serial == Game_Serial; ++i) {
        const bool last = i == n - 1;
        if (last && early && (Cal_Side == STONE_BLACK || Cal_Side == STONE_WHITE)) {
            const bool black = Cal_Side == STONE_BLACK;
            Cal_Early = {Cal_Side, black ? Time_BK_Base : Time_WT_Base, black ? Time_BK_Sec : Time_WT_Sec,
                         black ? Time_BK_Ct : Time_WT_Ct};
        }
        if (SFRM_TYPE == FRMTP_LOOKON) {
            if (m.Is_BlackTurn)
                dotm_BkClockTick(last);
            else
                dotm_WtClockTick(last);
        } else if (m.Game_Turn) {
            if (own_Colour() == STONE_BLACK)
                dotm_BkClockTick(last);
            else
                dotm_WtClockTick(last);
        } else if (own_Colour() == STONE_BLACK)
            dotm_WtClockTick(false);
        else
            dotm_BkClockTick(false);
    }
}

void TFramePlayGoRoom::dotm_BkClockTick(bool announce)
{
    clock_Step(STONE_BLACK, announce);
}

void TFramePlayGoRoom::dotm_WtClockTick(bool announce)
{
    clock_Step(STONE_WHITE, announce);
}

void TFramePlayGoRoom::clock_Step(int32_t stcol, bool announce)
{
    const bool black = stcol == STONE_BLACK;
    int32_t &base = black ? Time_BK_Base : Time_WT_Base;
    int32_t &sec = black ? Time_BK_Sec : Time_WT_Sec;
    int32_t &ct = black ? Time_BK_Ct : Time_WT_Ct;
    auto redraw = [&] {
        if (black)
            show_BkTimeInfo();
        else
            show_WtTimeInfo();
    };
    // Main time n lasts n + 1 ticks: the tick that finds 0 is still main time.
    if (base >= 0) {
        --base;
        redraw();
        return;
    }
    const bool sound = announce && IS_SDPLAY && ResMix;
    if (IS_SDSCT) {
        if (sound)
            play(BoardHost, ResMix->WAVEHANDLE_BGSCT);
        IS_SDSCT = false;
    }
    const int32_t period = Mng_GamePlay->Game_Rule.time_sec;
    if (--sec >= 0) {
        redraw();
        if (sound && !closedSounds())
            if (const QByteArray *w = voiceCall(*ResMix, period, sec, ct <= 1))
                play(BoardHost, *w);
        return;
    }
    --ct;
    if (sound)
        if (const QByteArray *w = periodCall(*ResMix, ct))
            play(BoardHost, *w);
    if (ct >= 1) {
        sec = period;
        redraw();
        return;
    }
    if (ct >= 0)
        redraw();
    // The last period is over here: what stops the clock now gives nothing back.
    Cal_Early.side = 0;
    // Only the client whose own clock ran out on its own turn reports the loss. A watcher's
    // clock stops at the end of either side's last period and waits for the server's word.
    if (SFRM_TYPE == FRMTP_LOOKON) {
        cal_Stop();
    } else if (Mng_GamePlay->Game_Turn && stcol == own_Colour()) {
        game_to_TimeFlow(false);
        cal_Stop();
    }
}

// ---------------------------------------------------------------- heartbeat and queries

void TFramePlayGoRoom::Timer_HeatBeatTimer()
{
    if (!is_HeatBeat)
        return;
    const int32_t first = is_SelfIsFirst();
    if (first == 1)
        Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), Time_BK_Base, Time_BK_Ct);
    else if (first == 2)
        Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), Time_WT_Base, Time_WT_Ct);
}

bool TFramePlayGoRoom::is_InGaming() const
{
    const int32_t mode = Mng_GamePlay->Now_Mod;
    return mode == PLAYMOD_PLAY || mode == PLAYMOD_CALC || mode == PLAYMOD_PAUSE || mode == PLAYMOD_CALCDONE;
}

bool TFramePlayGoRoom::is_SelfGmUser() const
{
    const QString me = ownId();
    if (me.isEmpty())
        return false;
    return (USER_ROOM && USER_ROOM->user_id == me) || (USER_CHALLENGER && USER_CHALLENGER->user_id == me);
}

int32_t TFramePlayGoRoom::is_SelfIsFirst() const
{
    if (!is_SelfGmUser())
        return -1;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me->user_nickname == bk_nickname_show ? 1 : 2;
}

void TFramePlayGoRoom::get_BsTimeAndSctCt(int32_t &bstime, int32_t &sctct)
{
    if (own_Colour() == STONE_WHITE) {
        bstime = Time_WT_Base;
        sctct = Time_WT_Ct;
    } else {
        bstime = Time_BK_Base;
        sctct = Time_BK_Ct;
    }
}

void TFramePlayGoRoom::keep_ClockAtOwnMove()
{
    // Of several moves in flight the first counts: the clocks go back to before it.
    Link_Delay.sent(Mng_GamePlay->Own_Unconfirmed);
    if (Mng_GamePlay->Own_Unconfirmed > 0 && Clock_AtMove.kept)
        return;
    Clock_AtMove = {true, Time_BK_Base, Time_BK_Sec, Time_BK_Ct, Time_WT_Base, Time_WT_Sec, Time_WT_Ct};
}

int32_t TFramePlayGoRoom::get_GameStones() const
{
    if (!is_InGaming())
        return 0;
    return int32_t(Mng_GamePlay->Logic_Board->get_History().stone_id.size());
}

bool TFramePlayGoRoom::Is_NeedRfhStdyDlg() const
{
    return Host->Is_NeedRfhStdyDlg(get_RoomNum(), Now_QPNumID);
}

QString TFramePlayGoRoom::get_GameTimeString(int32_t mins, int32_t secs, int32_t counts) const
{
    return num(mins) + tenroText("GAME_TIMEMINS") + QStringLiteral(" ") + num(secs) + tenroText("GAME_TIMESECS")
           + QStringLiteral(" ") + num(counts) + tenroText("GAME_COUNTCAP");
}

void TFramePlayGoRoom::set_CalTimerEnabled(bool enb)
{
    if (enb)
        cal_Start();
    else
        cal_Stop();
}
