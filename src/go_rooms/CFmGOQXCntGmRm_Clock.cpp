// The Go contest game room's clocks: one second at a time on the side to move, counted from
// the time that really passed, with the byo-yomi voice prompts; the reset at every move, the
// players' heartbeat, and the disconnect count-down until a player comes back.
#include "CFmGOQXCntGmRm.h"

#include "CKZTimeShow.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUtils.h"
#include "IGoBoardHost.h"
#include "IGoPlayRoomHost.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace fmgoqxcntgm_clock {
// Loaded into time_discont each time gm_UserDisNet finds a player away, so a second drop, or one
// of two players coming back, starts the wait again from the full five minutes.
constexpr int32_t DISCONNECT_SECS = 300;

// The result points into the resource object, so it must not outlive it. A null resource object or
// an unknown name gives null, which play_Sound takes as silence.
const QByteArray *wave(const TTenroResourceMIX *r, const QString &name)
{
    if (!r)
        return nullptr;
    // Built once and shared by later calls: it holds member pointers, not addresses, so it fits
    // whichever resource object is passed in.
    static const std::pair<const char *, QByteArray TTenroResourceMIX::*> waves[] = {
        {"BGSCT", &TTenroResourceMIX::WAVEHANDLE_BGSCT}, {"CT4", &TTenroResourceMIX::WAVEHANDLE_CT4},
        {"CT3", &TTenroResourceMIX::WAVEHANDLE_CT3},     {"CT2", &TTenroResourceMIX::WAVEHANDLE_CT2},
        {"CT1", &TTenroResourceMIX::WAVEHANDLE_CT1},     {"QZY", &TTenroResourceMIX::WAVEHANDLE_QZY},
        {"S9", &TTenroResourceMIX::WAVEHANDLE_S9},       {"S8", &TTenroResourceMIX::WAVEHANDLE_S8},
        {"S7", &TTenroResourceMIX::WAVEHANDLE_S7},       {"S6", &TTenroResourceMIX::WAVEHANDLE_S6},
        {"S5", &TTenroResourceMIX::WAVEHANDLE_S5},       {"S4", &TTenroResourceMIX::WAVEHANDLE_S4},
        {"S3", &TTenroResourceMIX::WAVEHANDLE_S3},       {"S2", &TTenroResourceMIX::WAVEHANDLE_S2},
        {"S1", &TTenroResourceMIX::WAVEHANDLE_S1},       {"S5M", &TTenroResourceMIX::WAVEHANDLE_S5M},
        {"S8M", &TTenroResourceMIX::WAVEHANDLE_S8M},     {"S10M", &TTenroResourceMIX::WAVEHANDLE_S10M},
        {"S20M", &TTenroResourceMIX::WAVEHANDLE_S20M},   {"S25M", &TTenroResourceMIX::WAVEHANDLE_S25M},
        {"S28M", &TTenroResourceMIX::WAVEHANDLE_S28M},   {"S30M", &TTenroResourceMIX::WAVEHANDLE_S30M},
        {"S40M", &TTenroResourceMIX::WAVEHANDLE_S40M},   {"S50M", &TTenroResourceMIX::WAVEHANDLE_S50M},
        {"S55M", &TTenroResourceMIX::WAVEHANDLE_S55M},   {"S58M", &TTenroResourceMIX::WAVEHANDLE_S58M},
    };
    for (const auto &[n, field] : waves)
        if (name == QLatin1String(n))
            return &(r->*field);
    return nullptr;
}
} // namespace fmgoqxcntgm_clock

// ---------------------------------------------------------------- the rules of a second

QStringList TFmGOQXCntGmRm::get_SctSounds(int32_t rmscount, int32_t rulescnd, int32_t rmscnd, bool closesnd)
{
    // While two or more periods remain, the number in the name is the seconds already used: a
    // 30-second period with 20 left gives S10M. In the last period the final ten seconds are
    // counted down instead. Other period lengths get no prompt before the last period.
    QStringList s;
    if (rmscount >= 2) {
        if (rulescnd == 10) {
            if (rmscnd == 5)
                s << QStringLiteral("S5M");
            else if (rmscnd == 2)
                s << QStringLiteral("S8M");
        } else if (rulescnd == 30) {
            // Indexed directly by the seconds left; only 2 and 5 are filled, and the branch that
            // reads the table admits just these two, so no null reaches fromLatin1.
            const char *m[] = {nullptr, nullptr, "S28M", nullptr, nullptr, "S25M"};
            if (rmscnd == 20)
                s << QStringLiteral("S10M");
            else if (rmscnd == 10)
                s << QStringLiteral("S20M");
            else if (rmscnd == 5 || rmscnd == 2)
                s << QString::fromLatin1(m[rmscnd]);
        } else if (rulescnd == 60) {
            switch (rmscnd) {
            case 30: s << QStringLiteral("S30M"); break;
            case 20: s << QStringLiteral("S40M"); break;
            case 10: s << QStringLiteral("S50M"); break;
            case 5: s << QStringLiteral("S55M"); break;
            case 2: s << QStringLiteral("S58M"); break;
            default: break;
            }
        }
        return s;
    }
    // No period left, so nothing to announce.
    if (rmscount != 1)
        return s;
    // The last period keeps the early prompts. With 10 seconds left QZY takes the place of S20M or
    // S50M.
    if (rulescnd == 30 && rmscnd == 20)
        s << QStringLiteral("S10M");
    if (rulescnd == 60 && rmscnd == 30)
        s << QStringLiteral("S30M");
    if (rulescnd == 60 && rmscnd == 20)
        s << QStringLiteral("S40M");
    // closesnd silences just the final count-down; the prompts above and those of earlier periods
    // still play. Zero seconds left has no sound.
    if (!closesnd) {
        if (rmscnd == 10)
            s << QStringLiteral("QZY");
        else if (rmscnd >= 1 && rmscnd <= 9)
            s << QStringLiteral("S%1").arg(rmscnd);
    }
    return s;
}

// Works on the numbers alone: the clock and the once-only flag are changed through references, and
// sounds and time-out go back to GmTmMng_OptChg, which plays, shows and reports them.
TCntClockStep TFmGOQXCntGmRm::clock_Second(TKZHanvoGmTmMng &c, bool &sdsct, bool closesnd)
{
    TCntClockStep st;
    // Main time runs down through 0 to -1; a clock without main time starts in byo-yomi.
    if (c.tm_remall >= 0 && c.tm_all > 0) {
        --c.tm_remall;
        return st;
    }
    // Also turns the 0 of a clock without main time into -1, the mark by which GmTmMng_OptChg
    // knows that the period count must be shown.
    c.tm_remall = -1;
    // The flag is cleared here so that the start of byo-yomi is announced once. There is no
    // return: this same second already counts against the period.
    if (sdsct) {
        sdsct = false;
        st.announced = true;
        st.sounds << QStringLiteral("BGSCT");
    }
    // A period runs through 0 to -1, and the tick after that takes it away. With 3 periods of 30
    // seconds the count drops to 2, CT2 is queued and the seconds go back to 30. When none is left
    // the seconds stay at -1 and the time-out is reported.
    if (c.tm_remscnd < 0) {
        --c.tm_remscount;
        if (c.tm_remscount >= 1 && c.tm_remscount <= 4)
            st.sounds << QStringLiteral("CT%1").arg(c.tm_remscount);
        if (c.tm_remscount < 1) {
            st.timeout = true;
            return st;
        }
        c.tm_remscnd = c.tm_scnd;
        return st;
    }
    // Lowered before the prompts are chosen: get_SctSounds expects the seconds left after this
    // tick.
    --c.tm_remscnd;
    st.sounds << get_SctSounds(c.tm_remscount, c.tm_scnd, c.tm_remscnd, closesnd);
    return st;
}

// ---------------------------------------------------------------- the clock timer

void TFmGOQXCntGmRm::cal_Start()
{
    // From the message's arrival, as on the other screens: a busy screen starts no later.
    Cal_Count.start(tenro_MsgAgeMs());
    Timer_Cal->start();
}

void TFmGOQXCntGmRm::cal_Stop()
{
    Timer_Cal->stop();
}

// After a busy stretch several seconds can be due; each gets its own step, so no prompt or period
// is skipped. The timer is tested again on each round because a time-out stops it, and the
// remaining seconds must not be counted then. Run_Side 0 follows the board's turn, 1 is black and
// 2 is white.
void TFmGOQXCntGmRm::Timer_CalTimer()
{
    for (int64_t n = Cal_Count.take_Due(); n > 0 && Timer_Cal->isActive(); --n)
        GmTmMng_OptChg(Run_Side == 0 ? Mng_CntGm->Is_BlackTurn : Run_Side == 1);
}

void TFmGOQXCntGmRm::play_Sound(const QString &name)
{
    // Sound switched off, no board host, or an unknown or empty wave simply means no sound; the
    // clock goes on.
    if (!IS_SDPLAY || !BoardHost)
        return;
    if (const QByteArray *w = fmgoqxcntgm_clock::wave(ResMix, name))
        if (!w->isEmpty())
            BoardHost->play_GoSound(*w);
}

void TFmGOQXCntGmRm::GmTmMng_OptChg(bool isfst)
{
    // References, so the step changes the room's own clock and flag. GmTm_Fst is black's clock
    // here, whichever user plays black.
    TKZHanvoGmTmMng &c = isfst ? GmTm_Fst : GmTm_Sct;
    bool &sdsct = isfst ? IS_SDSCT_Fst : IS_SDSCT_Sct;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    const TCntClockStep step = clock_Second(c, sdsct, st && st->INFO_CLOSESNDSD);
    for (const QString &s : step.sounds)
        play_Sound(s);
    QLabel *periods = isfst ? Label_BlackSecCout : Label_WhiteSecCout;
    // Leaves before the redraw, so the face keeps its last figure. Stopping the timer also ends
    // the loop in Timer_CalTimer.
    if (step.timeout) {
        periods->setText(QStringLiteral("0"));
        cal_Stop();
        // Only the client whose clock ran out reports it.
        if (Mng_CntGm->UsTp_Self == (isfst ? 1 : 2))
            dts_SfGmOver_TmFw();
        return;
    }
    GmTmMng_OnlyShow(isfst, true);
    if (c.tm_remall < 0)
        periods->setText(QString::number(c.tm_remscount));
}

// Draws without changing the clock. When the seconds stand at -1 neither branch applies and the
// face keeps the 0 of the tick before.
void TFmGOQXCntGmRm::GmTmMng_OnlyShow(bool isfst, bool isenb)
{
    const TKZHanvoGmTmMng &c = isfst ? GmTm_Fst : GmTm_Sct;
    TKZTimeShow *t = isfst ? SpTm_BK : SpTm_WT;
    if (c.tm_remall >= 0 && c.tm_all > 0) {
        t->set_S_TimeSize(3);
        t->set_S_Time(c.tm_remall);
    } else if (c.tm_remscnd >= 0) {
        t->set_S_TimeSize(1);
        t->set_S_Time(c.tm_remscnd);
    }
    t->set_S_Enabled(isenb);
    t->to_Repaint();
}

// Called for the side that has just moved: its clock takes the given values and the other side
// begins to run. The timer is stopped first because the checks below may leave both clocks
// standing.
void TFmGOQXCntGmRm::GmTmMng_ReSetTmVal(bool isfst, int32_t remtm, int32_t remscount)
{
    cal_Stop();
    TKZHanvoGmTmMng &c = isfst ? GmTm_Fst : GmTm_Sct;
    c.tm_remall = remtm;
    c.tm_remscount = remscount;
    // A move made within the period costs no period: with 2 periods and 7 of 30 seconds left, the
    // mover stands at 2 periods and 30 seconds again.
    c.tm_remscnd = c.tm_scnd;
    (isfst ? Label_BlackSecCout : Label_WhiteSecCout)->setText(QString::number(remscount));
    Run_Side = isfst ? 2 : 1;
    // A spectator who may not see the stones keeps the new values in memory, but nothing is drawn
    // or run.
    if (RmTp_IsLkON && !Mng_CntGm->can_ShowStone_ByLkOn())
        return;
    GmTmMng_OnlyShow(true, !isfst);
    GmTmMng_OnlyShow(false, isfst);
    // In a paused game, during counting or while a player is away the values are updated, but the
    // clocks stay stopped.
    if (Status_CntGm == 3 && Mng_CntGm->Now_Mod == CNTMOD_PLAY && !Timer_DisCt->isActive())
        cal_Start();
}

// ---------------------------------------------------------------- heartbeat

void TFmGOQXCntGmRm::Timer_HeatBeatTimer()
{
    // Only a player reports, and only his own clock; for a spectator the side is neither 1 nor 2.
    const int32_t side = is_SelfIsFirst();
    if (side != 1 && side != 2)
        return;
    const TKZHanvoGmTmMng &c = side == 1 ? GmTm_Fst : GmTm_Sct;
    Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), c.tm_remall, c.tm_remscount);
}

// ---------------------------------------------------------------- disconnections

void TFmGOQXCntGmRm::dts_SOneDisConnect(const QString &usid, const QString &)
{
    del_user(usid);
    // GmUserObj_Fst and the disconnect flags go by user 1 and user 2, not by colour; GmTm_Fst goes
    // by black. User1_IsFst translates between them.
    if (usid == GmUserObj_Fst->user_id) {
        IsGmUsDsNet_Fst = true;
        ++GmUsDsNtCount_Fst;
    } else if (usid == GmUserObj_Sct->user_id) {
        IsGmUsDsNet_Sct = true;
        ++GmUsDsNtCount_Sct;
    } else {
        return;
    }
    Questions->player_Gone(usid);
    gm_UserDisNet();
}

// Reads the two flags, so callers set them first. One player away is enough to freeze the game;
// both present lets it run on.
void TFmGOQXCntGmRm::gm_UserDisNet()
{
    if (Status_CntGm != 3)
        return;
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
        Mng_CntGm->IS_INDISCONT = true;
        cal_Stop();
        Timer_HeatBeat->stop();
        time_discont = fmgoqxcntgm_clock::DISCONNECT_SECS;
        if (IsGmUsDsNet_Fst)
            addGmInfo_ToMemo(QStringLiteral("【 ") + GmUserObj_Fst->user_nickname + QStringLiteral(" 】")
                                 + tenroText("MSG_DISCONNECTSONE"),
                             true);
        if (IsGmUsDsNet_Sct)
            addGmInfo_ToMemo(QStringLiteral("【 ") + GmUserObj_Sct->user_nickname + QStringLiteral(" 】")
                                 + tenroText("MSG_DISCONNECTSONE"),
                             true);
        SpTm_DisCnt->set_S_Time(time_discont);
        SpTm_DisCnt->show();
        Timer_DisCt->start();
        set_GmBtnsByStatus();
        set_GmToolBtnEnb();
        return;
    }
    // Other methods test this timer to learn whether a player is away, so it stops before the
    // clocks and buttons are brought back.
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    Mng_CntGm->IS_INDISCONT = false;
    Questions->players_Back();
    // For a player gm_ContinuePlay also cancels a count that was under way. A spectator sends no
    // heartbeat and gets running clocks only if he may see the stones.
    if (is_SelfGmUser()) {
        Timer_HeatBeat->start();
        gm_ContinuePlay();
        cal_Start();
    } else if (Mng_CntGm->can_ShowStone_ByLkOn()) {
        cal_Start();
    }
    set_GmBtnsByStatus();
    set_GmToolBtnEnb();
}

void TFmGOQXCntGmRm::Timer_DisCtTimer()
{
    --time_discont;
    if (time_discont < 0) {
        // The server decides what a player who stays away loses; the count-down ends nothing.
        Timer_DisCt->stop();
        SpTm_DisCnt->set_S_Time(0);
        return;
    }
    SpTm_DisCnt->set_S_Time(time_discont);
}

void TFmGOQXCntGmRm::dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                     int32_t us2lftm, int32_t us1lfsdct, int32_t us2lfsdct, int32_t us1dsct,
                                     int32_t us2dsct, int32_t actvus)
{
    // Any returning user goes back into the list, spectators included; the rest concerns the two
    // players.
    if (IRoomFrameHost *h = get_FrameHost())
        if (const TTenroUserInfo *u = h->get_UserInfo_InAll(usid))
            add_user(*u, true);
    const bool is1 = usid == GmUserObj_Fst->user_id, is2 = usid == GmUserObj_Sct->user_id;
    if (usid.isEmpty() || (!is1 && !is2))
        return;
    IsGmUsDsNet_Fst = us1isdcnet;
    IsGmUsDsNet_Sct = us2isdcnet;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    addGmInfo_ToMemo(QStringLiteral("【 ") + (is1 ? GmUserObj_Fst : GmUserObj_Sct)->user_nickname
                         + QStringLiteral(" 】") + tenroText("MSG_DISCTCOMBACK"),
                     true);
    // The message orders its values by user, the clocks by colour. If user 2 is black, us1lftm 120
    // becomes the white clock's main time.
    GmTm_Fst.tm_remall = User1_IsFst ? us1lftm : us2lftm;
    GmTm_Fst.tm_remscount = User1_IsFst ? us1lfsdct : us2lfsdct;
    GmTm_Sct.tm_remall = User1_IsFst ? us2lftm : us1lftm;
    GmTm_Sct.tm_remscount = User1_IsFst ? us2lfsdct : us1lfsdct;
    // The message has no seconds within the period, so both sides begin a full one.
    GmTm_Fst.tm_remscnd = GmTm_Fst.tm_scnd;
    GmTm_Sct.tm_remscnd = GmTm_Sct.tm_scnd;
    Label_BlackSecCout->setText(QString::number(GmTm_Fst.tm_remscount));
    Label_WhiteSecCout->setText(QString::number(GmTm_Sct.tm_remscount));
    // Comes after the clocks are set, because it may start them. If the other player is still away
    // it leaves them stopped, and the block below is skipped.
    gm_UserDisNet();
    if (Mng_CntGm->can_ShowStone_ByLkOn() && Timer_Cal->isActive()) {
        cal_Stop();
        // The server knows whose clock runs; the board may be behind it.
        Run_Side = actvus == 1 ? 1 : 2;
        GmTmMng_OnlyShow(true, actvus == 1);
        GmTmMng_OnlyShow(false, actvus != 1);
        cal_Start();
    }
}
