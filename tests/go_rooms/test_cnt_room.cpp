/*
 * Runs the contest room against a rig of fakes: first its static rule functions as tables, then
 * the whole room with its clocks, messages, questions, chat and menus. A rig is made for one user,
 * whose id decides the role: 10001 and 10002 play, the other ids watch or manage. enter and start
 * bring the room to a state, tick runs the clocks by seconds, and sent hands over the outgoing
 * messages and forgets them. The tests stand in for the server by calling the room's receiving
 * methods, or by feeding serialized notices through the dispatcher, and then read the room's
 * fields. A Status_CntGm of 3 means a running game and 4 a finished one.
 */
#include "CCntRoomRig.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "DlgTestEnv.h"
#include "CKZTimeShow.h"
#include "CTENROSEROBJ.h"
#include "IRoomRegistry.h"

#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace cntroom_test {

bool anyContains(const QStringList &l, const QString &what)
{
    for (const QString &s : l)
        if (s.contains(what))
            return true;
    return false;
}

} // namespace cntroom_test

using namespace cntroom_test;

// ---------------------------------------------------------------- pure rules

TEST(CntRoomRules, ButtonStatesByTable)
{
    using F = TFmGOQXCntGmRm;
    TCntGmBtnState none;
    // Player, own turn and play mode are all passed in, yet a status of -1 sets nothing beyond the
    // defaults.
    EXPECT_EQ(F::get_GmBtnsByStatus(-1, true, true, false, CNTMOD_PLAY, true, 0, 3), none);

    TCntGmBtnState watch;
    watch.shownum = watch.cod = watch.orbit = watch.study = watch.nav = watch.jump = true;
    EXPECT_EQ(F::get_GmBtnsByStatus(3, false, false, false, CNTMOD_PLAY, false, 0, 3), watch);
    EXPECT_EQ(F::get_GmBtnsByStatus(4, true, false, false, CNTMOD_OVER, false, 0, 3), watch) << "after the game";

    // Taken against the first row: 3 passes with a limit of 3 remove the pass but not appcalc; the
    // other side's turn removes both; counting mode brings the two dead-stone buttons; a
    // disconnection clears toloss, pass and appcalc but leaves orbit.
    struct Case
    {
        bool canorbit, indisc;
        int32_t mode;
        bool ownturn;
        int32_t passct;
        bool orbit, toloss, pass, appcalc, sure;
    } cases[] = {
        {true, false, CNTMOD_PLAY, true, 0, true, true, true, true, false},
        {false, false, CNTMOD_PLAY, true, 3, false, true, false, true, false},
        {true, false, CNTMOD_PLAY, false, 0, true, true, false, false, false},
        {true, false, CNTMOD_CALC, false, 0, true, true, false, false, true},
        {true, true, CNTMOD_PLAY, true, 0, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        const TCntGmBtnState s = F::get_GmBtnsByStatus(3, true, c.canorbit, c.indisc, c.mode, c.ownturn, c.passct, 3);
        EXPECT_EQ(s.orbit, c.orbit);
        EXPECT_EQ(s.toloss, c.toloss);
        EXPECT_EQ(s.pass, c.pass);
        EXPECT_EQ(s.appcalc, c.appcalc);
        EXPECT_EQ(s.suredead, c.sure);
        EXPECT_EQ(s.canceldead, c.sure);
        EXPECT_FALSE(s.nav) << "players do not browse their own running game";
        EXPECT_TRUE(s.exit && s.chat && s.face && s.shownum && s.cod);
    }

    // The first two tools need play mode and the own turn, the third needs counting, and the last
    // one stays through CNTMOD_CALCDONE too. A disconnection or a pause clears the four, even on
    // the own turn.
    struct Tool
    {
        bool indisc;
        int32_t mode;
        bool ownturn;
        TCntGmToolState want;
    } tools[] = {
        {false, CNTMOD_PLAY, true, {true, true, false, false}},
        {false, CNTMOD_PLAY, false, {}},
        {false, CNTMOD_CALC, false, {false, false, true, true}},
        {false, CNTMOD_CALCDONE, false, {false, false, false, true}},
        {false, CNTMOD_PAUSE, true, {}},
        {true, CNTMOD_CALC, true, {}},
    };
    for (const Tool &t : tools)
        EXPECT_EQ(F::get_GmToolBtnEnb(t.indisc, t.mode, t.ownturn), t.want) << t.mode;
}

TEST(CntRoomRules, ResultCodesAnimationsAndMargins)
{
    using F = TFmGOQXCntGmRm;
    const QString a = QStringLiteral("10001"), b = QStringLiteral("10002");
    EXPECT_EQ(F::get_WinnerCode(a, a, b), CNTWIN_USER1);
    EXPECT_EQ(F::get_WinnerCode(b, a, b), CNTWIN_USER2);
    // An empty id means a draw and -1 means no winner, while an id that belongs to neither player
    // is not valid; the three codes must stay apart.
    EXPECT_EQ(F::get_WinnerCode(QString(), a, b), CNTWIN_DRAW);
    EXPECT_EQ(F::get_WinnerCode(QStringLiteral("-1"), a, b), CNTWIN_NONE);
    EXPECT_EQ(F::get_WinnerCode(QStringLiteral("10009"), a, b), CNTWIN_NOTVALID);

    // The winner and a watcher (selfidx 0) get 1 when black has won and 2 when white has. The
    // loser gets 4 if he had black and 5 if he had white: with winner 1 and user1black false, user
    // 2 is the black loser, so {1, 2, false} gives 4.
    struct Flash
    {
        int32_t winner, selfidx;
        bool user1black;
        int32_t want;
    } flashes[] = {
        {3, 1, true, 7}, {1, 1, true, 1},  {1, 1, false, 2},  {1, 2, true, 5}, {1, 2, false, 4},
        {2, 2, true, 2}, {2, 1, true, 4},  {2, 1, false, 5},  {1, 0, true, 1}, {1, 0, false, 2},
        {2, 0, true, 2}, {4, 1, true, -1}, {-1, 0, true, -1},
    };
    for (const Flash &f : flashes)
        EXPECT_EQ(F::get_GameOverFlashId(f.winner, f.selfidx, f.user1black), f.want)
            << f.winner << "/" << f.selfidx << "/" << f.user1black;

    // German writes a decimal comma. The margin text must keep the point, because it also travels
    // as text in the result proposal. The default locale is shared by the process, hence the reset
    // below.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(F::margin_Text(0.25f), QStringLiteral("0.25"));
    EXPECT_EQ(F::margin_Text(3.75f), QStringLiteral("3.75"));
    EXPECT_EQ(F::margin_Text(12.0f), QStringLiteral("12"));
    QLocale::setDefault(QLocale::c());
    EXPECT_FLOAT_EQ(F::margin_Parse(QStringLiteral("2.5")), 2.5f);
    EXPECT_FLOAT_EQ(F::margin_Parse(QStringLiteral("abc")), 0.0f) << "a score that is no number counts as 0";
    // Number parsing in Qt accepts nan as a value, so it needs a guard of its own besides the
    // failed parse of abc; a NaN margin would be neither above nor below 0.
    EXPECT_FLOAT_EQ(F::margin_Parse(QStringLiteral("nan")), 0.0f);
}

// Main time, then byo-yomi periods running down through 0 to -1, with their voice prompts.
TEST(CntRoomRules, ClockSecondsAndPrompts)
{
    using F = TFmGOQXCntGmRm;
    // no main time: the first second already announces byo-yomi
    {
        TKZHanvoGmTmMng c, set;
        set.tm_scnd = 10;
        set.tm_scount = 1;
        c.ini_GmVal(&set);
        // due says that the byo-yomi announcement is still to come. clock_Second takes it by
        // reference and clears it once the announcement is given, so the caller has to keep it
        // from one second to the next.
        bool due = true;
        const TCntClockStep s = F::clock_Second(c, due, false);
        EXPECT_TRUE(s.announced);
        EXPECT_EQ(s.sounds.first(), QStringLiteral("BGSCT"));
        EXPECT_EQ(c.tm_remscnd, 9);
        EXPECT_FALSE(due);
    }
    // 2 s of main time, 3 periods of 30 s
    TKZHanvoGmTmMng c, set;
    set.tm_all = 2;
    set.tm_scnd = 30;
    set.tm_scount = 3;
    c.ini_GmVal(&set);
    bool due = true;
    QStringList heard;
    int seconds = 0;
    bool timeout = false;
    while (!timeout && seconds < 200) {
        const TCntClockStep s = F::clock_Second(c, due, false);
        ++seconds;
        for (const QString &n : s.sounds)
            heard << QStringLiteral("%1@%2").arg(n).arg(seconds);
        timeout = s.timeout;
    }
    ASSERT_TRUE(timeout);
    // main time 2 -> -1 takes 3 seconds; each period 30 -> -1 takes 31 and one more to change
    EXPECT_EQ(seconds, 3 + 3 * 32);
    // S10M, S20M and the like tell the seconds spent: second 4 takes the first period from 30 to
    // 29, so 10 are spent at second 13. CT2 and CT1 come at the changes, 35 and 67, which fill the
    // period again. In the last period a count-down replaces the later prompts: 10 left at 87
    // gives QZY, 9 left at 88 gives S9.
    const QStringList want = {
        "BGSCT@4", "S10M@13", "S20M@23", "S25M@28", "S28M@31", "CT2@35", "S10M@45", "S20M@55",
        "S25M@60", "S28M@63", "CT1@67",  "S10M@77", "QZY@87",  "S9@88",  "S8@89",   "S7@90",
        "S6@91",   "S5@92",   "S4@93",   "S3@94",   "S2@95",   "S1@96",
    };
    EXPECT_EQ(heard, want);
    EXPECT_EQ(c.tm_remscount, 0);

    // the table of prompts
    EXPECT_EQ(F::get_SctSounds(2, 10, 5, false), QStringList{"S5M"});
    // The arguments are periods left, period length, seconds left and the switch. The prompt names
    // the time spent, 60 - 30 = 30 here and 60 - 20 = 40 in the next row; a 45-second period gives
    // none even with 40 spent.
    EXPECT_EQ(F::get_SctSounds(3, 60, 30, false), QStringList{"S30M"});
    EXPECT_EQ(F::get_SctSounds(1, 60, 20, false), QStringList{"S40M"});
    EXPECT_EQ(F::get_SctSounds(2, 45, 5, false), QStringList{});
    EXPECT_EQ(F::get_SctSounds(1, 30, 5, true), QStringList{}) << "the count-down voice can be switched off";
}

// ---------------------------------------------------------------- room states

TEST(CntRoom, ReadyCountDownAndGuessFirst)
{
    TCntRoomRig rig;
    rig.enter(20);
    TFmGOQXCntGmRm &f = *rig.frame;
    EXPECT_EQ(f.Status_CntGm, 3) << "a player's ready count-down puts the room in game";
    EXPECT_FALSE(f.Pnl_GmReady->isHidden());
    EXPECT_TRUE(f.Timer_GmReady->isActive());
    EXPECT_EQ(f.Int_GmDwCnt, 20);
    EXPECT_TRUE(rig.cnt.calls.contains("unready"));
    EXPECT_FALSE(f.Btn_RExtRoom->S_Enabled());

    // The fake answers the guess with 0. Asking it ends the ready panel and its timer, and the
    // reply carries room 9 and two flags.
    rig.cnt.guess = 0;
    f.showDlg_GuessStone(true);
    EXPECT_TRUE(f.Pnl_GmReady->isHidden());
    EXPECT_FALSE(f.Timer_GmReady->isActive());
    const QStringList s = rig.sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains("5003")) << s[0].toStdString();
    EXPECT_EQ(s[0], QStringLiteral("0/5003 [9,T,T]"));

    // a spectator's room ignores the count-down unless the added-game flag was set
    TCntRoomRig watcher(QStringLiteral("10003"));
    watcher.enter(0);
    watcher.frame->dts_RecGmRdyDwCnt(15, false);
    EXPECT_EQ(watcher.frame->Status_CntGm, -1);
    EXPECT_TRUE(watcher.frame->Pnl_GmReady->isHidden());
    // The flag is set by hand. With it the count-down shows for a watcher too, but his status
    // stays -1, unlike the player's, which went to 3 above.
    watcher.frame->Is_CntGmAtch = true;
    watcher.frame->dts_RecGmRdyDwCnt(15, true);
    EXPECT_EQ(watcher.frame->Status_CntGm, -1);
    EXPECT_FALSE(watcher.frame->Pnl_GmReady->isHidden());
}

TEST(CntRoom, StartGivesLayoutsClocksAndTitles)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    EXPECT_TRUE(f.get_FrameTitleInfo().endsWith("QXGM_GMBEDEL")) << "no game id yet";
    rig.enter();
    EXPECT_TRUE(f.get_FrameTitleInfo().contains("QXGM_GMNOTBEGIN"));
    // Black is user 2, so the user's own side is second. GmTm_Fst belongs to black whoever sits
    // there and GmTm_Sct to white; with this start the user's own clock is GmTm_Sct.
    rig.start(QStringLiteral("10002"));
    EXPECT_EQ(f.Status_CntGm, 3);
    EXPECT_FALSE(f.User1_IsFst);
    EXPECT_EQ(f.gmusid_fst, QStringLiteral("10002"));
    EXPECT_EQ(f.is_SelfIsFirst(), 2);
    EXPECT_FALSE(f.RmTp_IsLkON);
    EXPECT_EQ(rig.board_().UsTp_Self, 2);
    EXPECT_FALSE(rig.board_().Game_Turn);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    EXPECT_EQ(f.Timer_HeatBeat->interval(), 30000);
    EXPECT_EQ(f.Now_QPNumID, 1);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 600);
    EXPECT_FALSE(f.Wbw_GmChat->isHidden());
    EXPECT_TRUE(f.Wbw_LkOnChat->isHidden());
    const QString title = f.get_FrameTitleInfo();
    EXPECT_TRUE(title.startsWith("game C1~G1 me【CAP_WHITE】 VS  rival【CAP_BLACK】")) << title.toStdString();

    // heartbeat: the own (white) clock
    rig.board_().Is_BlackTurn = false;
    // With white put on turn by hand the ticks run on the own clock: 600 - 5 = 595. The heartbeat
    // text holds the room, the main time left and the periods left.
    rig.tick(5);
    f.Timer_HeatBeatTimer();
    EXPECT_TRUE(rig.host.calls.contains("heartbeat:9,595,3")) << rig.host.calls.join('|').toStdString();
    // in byo-yomi the spent main time goes out as the clock keeps it
    rig.tick(600);
    // 595 down to -1 takes 596 of the 600 ticks, and the last 4 fall in the first period, so the
    // periods sent are still 3. The main time goes out as -1 and not as 0.
    f.Timer_HeatBeatTimer();
    EXPECT_TRUE(rig.host.calls.contains("heartbeat:9,-1,3")) << rig.host.calls.join('|').toStdString();

    TCntRoomRig watcher(QStringLiteral("10003"));
    watcher.start();
    EXPECT_TRUE(watcher.frame->RmTp_IsLkON);
    EXPECT_EQ(watcher.board_().UsTp_Self, -1);
    EXPECT_FALSE(watcher.frame->Timer_Cal->isActive()) << "a spectator who sees nothing yet has no clock";
    EXPECT_FALSE(watcher.frame->Timer_HeatBeat->isActive());
    EXPECT_TRUE(watcher.frame->Btn_goStart->S_Enabled());
}

TEST(CntRoom, MovesResetTheMoversClockAndSwitchTheRunningOne)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    rig.tick(7);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 593);
    // the own move (as the board makes it) goes out with the own clock
    TTenroQXCntGmMng &m = rig.board_();
    // The order matters: the stone is put on the board, the turn goes over, and then
    // game_GoStone_Self sends the move with black's remaining 593.
    ASSERT_EQ(m.game_StepOne(3, 3, STONE_BLACK), 1);
    m.Is_BlackTurn = false;
    m.Game_Turn = false;
    m.game_GoStone_Self(3, 3, STONE_BLACK);
    const QStringList s = rig.sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains("5101")) << s[0].toStdString();
    EXPECT_TRUE(s[0].contains("593")) << s[0].toStdString();
    rig.tick(4);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 593) << "white's clock runs now";
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 596);

    // the echo of the own move resets the own clock from the server's values
    f.dts_RecGoStone(QStringLiteral("10001"), 3, 3, STONE_BLACK, 590, 3);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 590);
    EXPECT_EQ(m.get_NowStCount(), 1) << "the echo is not played again";
    // the other's move: played, its clock reset, black's clock runs again
    f.dts_RecGoStone(QStringLiteral("10002"), 15, 15, STONE_WHITE, 580, 2);
    EXPECT_EQ(m.get_NowStCount(), 2);
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 580);
    EXPECT_EQ(f.GmTm_Sct.tm_remscount, 2);
    EXPECT_TRUE(m.Game_Turn);
    rig.tick(2);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 588);

    // a pass of the other side is played and announced
    m.Game_Turn = false;
    m.Is_BlackTurn = false;
    // A pass comes in the same message as a move, with both coordinates -1.
    f.dts_RecGoStone(QStringLiteral("10002"), -1, -1, STONE_WHITE, 579, 2);
    EXPECT_EQ(m.get_NowStCount(), 3);
    EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("MSG_GOPASSONE"));
    // a move the own board refuses is kept as a pass and noted; the turn still follows
    m.Game_Turn = false;
    m.Is_BlackTurn = false;
    // Black has stood on (3,3) since the first move. The record still grows to 4, so its length
    // stays in step with the moves received.
    f.dts_RecGoStone(QStringLiteral("10002"), 3, 3, STONE_WHITE, 578, 2);
    EXPECT_EQ(m.get_NowStCount(), 4);
    EXPECT_TRUE(m.Game_Turn);
    EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("MSG_GOSTONEREFUSED"));
    // off-board points are refused before anything changes
    f.dts_RecGoStone(QStringLiteral("10002"), 19, 2, STONE_WHITE, 1, 1);
    // 7 is no stone colour, and the 19 in the call before is one past the last road. Both calls
    // carry a time of 1, so 578 at the end shows that the check comes before the clock is touched.
    f.dts_RecGoStone(QStringLiteral("10002"), 2, 2, 7, 1, 1);
    EXPECT_EQ(m.get_NowStCount(), 4);
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 578);
}

// A move lost on a dead line takes its clocks with it: the own clock as it stood before the move
// (period seconds too) and running again, the opponent's as if his turn never began. In main time
// and in the periods.
TEST(CntRoom, LostOwnMoveGivesBothClocksBack)
{
    struct TCase
    {
        int main, ticks;
    };
    // With 600 s and 7 ticks the move falls in main time. With 5 s, 6 ticks take the main time to
    // -1 and the other 6 take the period from 30 to 24, so the period's seconds have to come back
    // as well.
    for (const TCase c : {TCase{600, 7}, TCase{5, 12}}) {
        SCOPED_TRACE(c.main);
        TCntRoomRig rig;
        TFmGOQXCntGmRm &f = *rig.frame;
        rig.start(QStringLiteral("10001"), c.main, 30, 3);
        rig.tick(c.ticks);
        const TKZHanvoGmTmMng bk = f.GmTm_Fst, wt = f.GmTm_Sct;
        TTenroQXCntGmMng &m = rig.board_();
        ASSERT_EQ(m.game_StepOne(3, 3, STONE_BLACK), 1);
        m.Is_BlackTurn = false;
        m.Game_Turn = false;
        m.game_GoStone_Self(3, 3, STONE_BLACK);
        rig.tick(4);
        ASSERT_NE(f.GmTm_Sct.tm_remall + f.GmTm_Sct.tm_remscnd, wt.tm_remall + wt.tm_remscnd) << "white's ran";

        // The server's echo has not come, so the move is still unconfirmed and can be taken back
        // as one unit: stone, turn and both clocks.
        ASSERT_TRUE(f.take_BackUnconfirmed());
        EXPECT_EQ(m.get_NowStCount(), 0);
        EXPECT_TRUE(m.Is_BlackTurn);
        EXPECT_TRUE(m.Game_Turn);
        for (const auto &[now, was] : {std::pair{&f.GmTm_Fst, &bk}, {&f.GmTm_Sct, &wt}}) {
            EXPECT_EQ(now->tm_remall, was->tm_remall);
            EXPECT_EQ(now->tm_remscnd, was->tm_remscnd);
            EXPECT_EQ(now->tm_remscount, was->tm_remscount);
        }
        EXPECT_TRUE(f.SpTm_BK->S_Enabled());
        EXPECT_FALSE(f.SpTm_WT->S_Enabled());
        rig.tick(2);
        // The sum serves both cases, since the ticks lower either the main time or the period's
        // seconds while the other stays: the 2 come off 593 in the first case and off 24 in the
        // second.
        EXPECT_EQ(f.GmTm_Fst.tm_remall + f.GmTm_Fst.tm_remscnd, bk.tm_remall + bk.tm_remscnd - 2) << "black's runs";
        EXPECT_EQ(f.GmTm_Sct.tm_remall, wt.tm_remall);
        EXPECT_EQ(f.GmTm_Sct.tm_remscnd, wt.tm_remscnd);
        EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("MSG_MOVENOTSENT"));
    }
}

TEST(CntRoom, PassLimitHolds)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.params.v.pmt_gmgo_passct = 1;
    rig.start();
    f.Btn_PassOneClick();
    EXPECT_EQ(f.sf_pass_count, 1);
    EXPECT_EQ(rig.board_().get_NowStCount(), 1);
    EXPECT_TRUE(anyContains(rig.sent(), "5101"));
    // White's pass gives the turn back, so it is the limit of 1 and not the turn that stops the
    // second click.
    rig.board_().game_PassOne(STONE_WHITE);
    f.Btn_PassOneClick();
    EXPECT_EQ(f.sf_pass_count, 1);
    EXPECT_EQ(rig.board_().get_NowStCount(), 2) << "no pass beyond the limit";
    EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("GAME_MSG_PSCTRMZO"));
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The time-out goes out from the client whose clock ran out, and from no other.
TEST(CntRoom, TimeOutReportedOnlyByTheOwnClient)
{
    // The same game is run in both players' clients. With no main time and one 10-second period,
    // 11 ticks take it from 10 to -1 and the 12th is the time-out. The clock stops and shows 0 in
    // both, but 5119 leaves black's client alone.
    for (const char *own : {"10001", "10002"}) {
        TCntRoomRig rig(QString::fromLatin1(own));
        rig.start(QStringLiteral("10001"), 0, 10, 1);
        rig.tick(12);
        const QStringList s = rig.sent();
        EXPECT_FALSE(rig.frame->Timer_Cal->isActive()) << own;
        EXPECT_EQ(rig.frame->Label_BlackSecCout->text(), QStringLiteral("0")) << own;
        EXPECT_EQ(anyContains(s, "5119"), QString::fromLatin1(own) == "10001") << own << s.join('|').toStdString();
    }
}

TEST(CntRoom, OwnDrawOffersAreLimited)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    // The rival refuses each offer before the next goes out, so an unanswered offer is not what
    // stops the fourth. That one stays unsent and leaves the counter at 3.
    for (int i = 0; i < 4; ++i) {
        f.dts_SndStdOff();
        f.dts_RecRspStdOff(QStringLiteral("10002"), false);
    }
    int sentOffers = 0;
    for (const QString &s : rig.sent())
        sentOffers += s.contains("5123");
    EXPECT_EQ(sentOffers, 3);
    EXPECT_EQ(f.AppStdOff_Count, 3);
    EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("MSG_GMRMSTDOFFOVF"));
}

// ---------------------------------------------------------------- counting and the end

// The count begins while the clocks may still run for all the player knows: its notice stands over
// the room's side panel and leaves the board and the buttons to him; it is not the main window's
// box in the middle of the screen.
TEST(CntRoom, CountNoticeStandsOverTheSidePanel)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.board.parent.show(); // the room on the screen
    rig.start();
    f.gm_DoCalc();
    EXPECT_EQ(rig.boxes.notices, QStringList{"MSG_APPLYCALC"});
    EXPECT_TRUE(rig.boxes.noticesModeless);
    // noticesOver.value(0) gives a null pointer for an empty list, so without this check the
    // comparison below would also pass with no panel and no notice at all.
    ASSERT_NE(f.notice_Panel(), nullptr);
    EXPECT_EQ(rig.boxes.noticesOver.value(0), f.notice_Panel());
    EXPECT_TRUE(rig.frameHost.boxes.isEmpty());
    EXPECT_TRUE(rig.boxes.asked.isEmpty());
}

TEST(CntRoom, BlackAloneProposesAfterBothFinishedMarking)
{
    // Either side may finish marking first; the proposal has to come after the second of the two
    // in both orders.
    for (bool ownFirst : {true, false}) {
        TCntRoomRig rig;
        TFmGOQXCntGmRm &f = *rig.frame;
        rig.start();
        f.gm_DoCalc();
        EXPECT_EQ(rig.board_().Now_Mod, CNTMOD_CALC);
        rig.sent();
        rig.boxes.asked.clear();
        if (ownFirst) {
            f.Btn_SureDeadClick();
            EXPECT_TRUE(rig.boxes.asked.isEmpty()) << "the other side still marks";
            f.dts_RecCalcOver(QStringLiteral("10002"));
        } else {
            f.dts_RecCalcOver(QStringLiteral("10002"));
            EXPECT_TRUE(rig.boxes.asked.isEmpty());
            f.Btn_SureDeadClick();
        }
        // an empty board: white wins by the compensation
        ASSERT_EQ(rig.boxes.asked.size(), 1);
        // With nothing on the board the margin is (0 - 0) / 2 - 3.75, so white, 10002, wins by
        // 3.75. The proposal 5113 carries the room, the winner's id and the margin as text.
        EXPECT_TRUE(rig.boxes.asked[0].text.contains("MSG_BLACKLOSS ( rival )"))
            << rig.boxes.asked[0].text.toStdString();
        const QStringList s = rig.sent();
        EXPECT_TRUE(anyContains(s, "5111"));
        EXPECT_TRUE(anyContains(s, "5113")) << s.join('|').toStdString();
        EXPECT_TRUE(anyContains(s, "[9,\"10002\",\"3.75\"]")) << s.join('|').toStdString();
    }
    // white never proposes
    TCntRoomRig white(QStringLiteral("10002"));
    // Both sides finish marking here too, so what keeps 5113 back is the colour of the user.
    white.start();
    white.frame->gm_DoCalc();
    white.frame->Btn_SureDeadClick();
    white.frame->dts_RecCalcOver(QStringLiteral("10001"));
    EXPECT_FALSE(anyContains(white.sent(), "5113"));
}

TEST(CntRoom, ReceivedResultIsAcceptedOrCountingContinues)
{
    TCntRoomRig rig(QStringLiteral("10002"));
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    f.gm_DoCalc();
    rig.sent();
    // x1 is no number, so it counts as 0, and a margin of 0 is asked as a stand-off although a
    // winner is named. An answer of 1 sends 5115, and 0 sends 5116.
    struct Case
    {
        QString winner, score;
        int answer;
        const char *text, *head;
    } cases[] = {
        {"10002", "0.25", 1, "MSG_BLACKLOSS ( rival )", "5115"},
        {"10001", "x1", 1, "MSG_GAMESTANDOFF  MSG_ACQSURE", "5115"},
        {"", "0", 0, "MSG_GAMESTANDOFF  MSG_ACQSURE", "5116"},
    };
    for (const Case &c : cases) {
        // An answer can end the counting, so each row starts it again; the messages of that start
        // are dropped before the result comes in.
        f.gm_DoCalc();
        rig.sent();
        rig.boxes.asked.clear();
        rig.boxes.answers = {c.answer};
        f.dts_RecCalcResult(c.winner, c.score);
        ASSERT_EQ(rig.boxes.asked.size(), 1);
        EXPECT_TRUE(rig.boxes.asked[0].text.startsWith(c.text)) << rig.boxes.asked[0].text.toStdString();
        EXPECT_TRUE(anyContains(rig.sent(), c.head));
    }
    EXPECT_EQ(rig.board_().Now_Mod, CNTMOD_PLAY) << "a refused result goes back to playing";
}

TEST(CntRoom, GameOverTellsTheZoneFirstAndSurvivesAFailedSave)
{
    // Mode 0 lets the save succeed and the other two make it fail. The zone is told exactly once
    // in each mode, and the status, timers and result picture are the same; a failed save just
    // adds a note to the memo.
    for (int mode : {0, 1, 2}) {
        TCntRoomRig rig;
        TFmGOQXCntGmRm &f = *rig.frame;
        QStringList order;
        rig.host.order = &order;
        rig.host.saveMode = mode;
        rig.start();
        rig.board_().game_GoStone_Self(3, 3, STONE_BLACK);
        f.dts_RecGameOver(QStringLiteral("10001"), QStringLiteral("R"));
        EXPECT_EQ(f.Status_CntGm, 4);
        EXPECT_FALSE(f.Timer_Cal->isActive());
        EXPECT_FALSE(f.Timer_HeatBeat->isActive());
        EXPECT_TRUE(f.RmTp_IsLkON);
        ASSERT_EQ(rig.cnt.calls.filter("zone:").size(), 1) << mode;
        EXPECT_EQ(rig.cnt.calls.filter("zone:")[0], QStringLiteral("zone:C1,C1~G1,1,0"));
        EXPECT_EQ(rig.host.records.size(), mode == 0 ? 1 : 0);
        EXPECT_EQ(f.Memo_GmInfo->toPlainText().contains("MSG_SAVESGFFAIL"), mode != 0);
        EXPECT_TRUE(f.get_FrameTitleInfo().endsWith(f.GmOverRst_ShowStr));
        EXPECT_FALSE(f.Img_RstF_BK->isHidden());
    }
    // a spectator saves nothing and tells no zone; an unknown winner is "not valid"
    TCntRoomRig watcher(QStringLiteral("10003"));
    watcher.start();
    // An id of neither player leads to the same result picture as a draw.
    watcher.frame->dts_RecGameOver(QStringLiteral("10077"), QString());
    EXPECT_TRUE(watcher.cnt.calls.filter("zone:").isEmpty());
    EXPECT_TRUE(watcher.host.records.isEmpty());
    EXPECT_FALSE(watcher.frame->Img_RstF_EQ->isHidden());
}

// ---------------------------------------------------------------- entering a running game

TEST(CntRoom, EnteringARunningGameKeepsPassAndOfferCounts)
{
    TGoCntGmPlayInfo info;
    info.rmid = 9;
    info.cntid = QStringLiteral("C1");
    info.gmid = QStringLiteral("C1~G1");
    info.us1id = QStringLiteral("10001");
    info.us1nick = QStringLiteral("me");
    info.us2id = QStringLiteral("10002");
    info.us2nick = QStringLiteral("rival");
    // User 1, the own side, has white, so black's clock takes user 2's 200 seconds and the own one
    // takes 300.
    info.us1isfst = false;
    info.us1lftm = 300;
    info.us2lftm = 200;
    info.us1sdct = 3;
    info.us2sdct = 2;
    info.us1apstct = 2;
    info.us2apstct = 1;
    info.gmstus = 3;
    info.actvus = QStringLiteral("1");
    info.stmall = 600;
    info.stmsnd = 30;
    info.stmcut = 3;
    // White passed twice, which is where the own pass count of 2 comes from; after four moves
    // black is to play. Draw offers leave no trace in the moves, so their count is taken from
    // us1apstct.
    info.stids = {TTenroStone(3, 3, STONE_BLACK), TTenroStone(-1, -1, STONE_WHITE), TTenroStone(4, 4, STONE_BLACK),
                  TTenroStone(-1, -1, STONE_WHITE)};
    info.uslist = {QStringLiteral("10002")};

    TCntRoomRig rig;
    rig.frame->dts_RecIniGmPlayRm(info);
    TFmGOQXCntGmRm &f = *rig.frame;
    EXPECT_EQ(f.Status_CntGm, 3);
    EXPECT_EQ(f.is_SelfIsFirst(), 2);
    EXPECT_EQ(f.sf_pass_count, 2) << "the own passes from the moves";
    EXPECT_EQ(f.AppStdOff_Count, 2) << "the draw offers from the server";
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 200) << "black is user 2";
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 300);
    EXPECT_FALSE(f.RmTp_IsLkON);
    EXPECT_FALSE(rig.board_().Game_Turn) << "black is to move";
    EXPECT_TRUE(f.Timer_Cal->isActive());

    TCntRoomRig watcher(QStringLiteral("10003"));
    watcher.frame->dts_RecIniGmPlayRm(info);
    EXPECT_EQ(watcher.frame->AppStdOff_Count, 3);
    EXPECT_EQ(watcher.board_().St_Index, 0) << "four moves: nothing shown yet";
    EXPECT_FALSE(watcher.frame->Timer_Cal->isActive());

    // a list with a point off the board or a stone without colour is refused whole
    for (const TTenroStone &bad :
         {TTenroStone(19, 3, STONE_BLACK), TTenroStone(-1, 4, STONE_BLACK), TTenroStone(3, 4, 0)}) {
        // A pass has both coordinates -1, so (-1, 4) is no pass but a point off the board. The
        // copy also carries status 4: a status still at 3 and a count still at 4 show that nothing
        // of the message was taken, not even its good fields.
        TGoCntGmPlayInfo b = info;
        b.stids << bad;
        b.gmstus = 4;
        watcher.frame->dts_RecIniGmPlayRm(b);
        EXPECT_EQ(watcher.frame->Status_CntGm, 3);
        EXPECT_EQ(watcher.board_().get_NowStCount(), 4);
    }

    // With the good list the same status 4 is taken, and the ten-move delay ends with the game.
    info.gmstus = 4;
    info.gmwiner = QStringLiteral("10002");
    info.winscr = QStringLiteral("R");
    watcher.frame->dts_RecIniGmPlayRm(info);
    EXPECT_EQ(watcher.frame->Status_CntGm, 4);
    EXPECT_EQ(watcher.board_().St_Index, 4) << "a finished game is shown whole";
    EXPECT_FALSE(watcher.frame->GmOverRst_ShowStr.isEmpty());
}

// ---------------------------------------------------------------- disconnections and leaving

TEST(CntRoom, DisconnectCountDownEndsNothingAndComeBackTakesTheServersSide)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    f.dts_SOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    EXPECT_TRUE(f.Timer_DisCt->isActive());
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    EXPECT_TRUE(rig.board_().IS_INDISCONT);
    EXPECT_FALSE(f.Btn_ToLoss->S_Enabled());
    for (int i = 0; i < 301; ++i)
        f.Timer_DisCtTimer();
    EXPECT_FALSE(f.Timer_DisCt->isActive());
    EXPECT_EQ(f.Status_CntGm, 3) << "the server decides";
    EXPECT_TRUE(rig.sent().isEmpty());

    // The values in this call replace the local ones: 500 for black, 400 for white, and white's
    // clock to run, although the board says that black is to play. The three ticks thus fall on
    // white: 400 - 3 = 397.
    f.dts_GmUsComBack(QStringLiteral("10002"), false, false, 500, 400, 3, 2, 0, 1, 2);
    EXPECT_FALSE(rig.board_().IS_INDISCONT);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 400);
    EXPECT_TRUE(rig.board_().Is_BlackTurn);
    rig.tick(3);
    EXPECT_EQ(f.GmTm_Sct.tm_remall, 397) << "white's clock runs as the server says";
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 500);
}

TEST(CntRoom, LeavingDuringTheOwnGameAsksFirst)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    rig.host.fullScreen = true;
    // The box is answered 0 first, which must leave the room open, then 1, which closes room 9.
    rig.boxes.answers = {0};
    f.Btn_RExtRoomClick();
    EXPECT_TRUE(rig.host.closed.isEmpty());
    rig.boxes.answers = {1};
    f.Btn_RExtRoomClick();
    EXPECT_EQ(rig.host.closed, QList<int32_t>{9});
    EXPECT_FALSE(rig.host.fullScreen) << "full screen is left first";

    // the game ended while the question was open: the answer still leaves (nothing to lose)
    TCntRoomRig watcher(QStringLiteral("10003"));
    watcher.start();
    watcher.frame->Btn_RExtRoomClick();
    EXPECT_TRUE(watcher.boxes.asked.isEmpty());
    EXPECT_EQ(watcher.host.closed, QList<int32_t>{9});
}

TEST(CntRoom, ModalQuestionsCheckTheGameIsTheSame)
{
    TCntRoomRig rig(QStringLiteral("10002"));
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    // the game ends while the counting question is open: no answer goes out
    rig.boxes.during = [&] { f.dts_RecGameOver(QStringLiteral("10001"), QStringLiteral("R")); };
    // The callback set above runs while the question is open, as a message could during the box's
    // event loop. The answer then comes back to a finished game, so the room has to look at its
    // state again before it sends 5105.
    f.dts_RecReqCalc(QStringLiteral("10001"));
    EXPECT_FALSE(anyContains(rig.sent(), "5105"));
}

// The player's questions raised by a message (the draw, the count request, the count result and
// the own proposal raised by the other's finished marking) are asked once that message is
// handled: a message behind it is not held while the box is open. One that finds the game over
// is not asked at all.
TEST(CntRoom, QuestionsWaitUntilTheirMessageIsHandled)
{
    using TStep = std::function<void(TFmGOQXCntGmRm &)>;
    const TStep none = [](TFmGOQXCntGmRm &) {};
    const TStep counting = [](TFmGOQXCntGmRm &f) { f.gm_DoCalc(); };
    // before brings the room to the state the question needs, raise delivers the message, and
    // answer is the head expected once the box is agreed to.
    struct Case
    {
        const char *name;
        QString own;
        TStep before, raise;
        const char *answer;
    } cases[] = {
        {"draw", "10001", none, [](TFmGOQXCntGmRm &f) { f.dts_RecStdOff(QStringLiteral("10002")); }, "5125"},
        {"count request", "10001", none, [](TFmGOQXCntGmRm &f) { f.dts_RecReqCalc(QStringLiteral("10002")); }, "5105"},
        {"result", "10002", counting,
         [](TFmGOQXCntGmRm &f) { f.dts_RecCalcResult(QStringLiteral("10002"), QStringLiteral("3.75")); }, "5115"},
        {"own proposal", "10001",
         [](TFmGOQXCntGmRm &f) {
             f.gm_DoCalc();
             f.Btn_SureDeadClick();
         },
         [](TFmGOQXCntGmRm &f) { f.dts_RecCalcOver(QStringLiteral("10002")); }, "5113"},
    };
    for (const Case &c : cases) {
        for (const bool ended : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ended ? " after the end" : ""));
            TCntRoomRig rig(c.own);
            TFmGOQXCntGmRm &f = *rig.frame;
            rig.start();
            c.before(f);
            rig.sent();
            std::vector<std::function<void()>> later;
            // Follow-up steps are queued here instead of run, which opens the gap between the
            // handled message and its question.
            f.run_Later = [&later](std::function<void()> step) { later.push_back(std::move(step)); };
            rig.boxes.asked.clear();
            c.raise(f);
            EXPECT_TRUE(rig.boxes.asked.isEmpty());
            EXPECT_FALSE(anyContains(rig.sent(), c.answer));
            if (ended)
                f.dts_RecGameOver(QStringLiteral("10001"), QStringLiteral("R"));
            ASSERT_EQ(later.size(), 1u);
            rig.boxes.answers = {1};
            const qsizetype before = rig.boxes.asked.size();
            // The step stays queued after the end of the game and is run all the same, so it has
            // to notice by itself that the game is over.
            later.front()();
            EXPECT_EQ(rig.boxes.asked.size() - before, ended ? 0 : 1);
            EXPECT_EQ(anyContains(rig.sent(), c.answer), !ended);
        }
    }
}

// ---------------------------------------------------------------- chat and menus

TEST(CntRoom, ChatPanesAndWordFilter)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    f.dts_RecChatMsg(QStringLiteral("10003"), QStringLiteral("<b>hi</b>"));
    f.dts_RecChatMsg(QStringLiteral("10002"), QStringLiteral("gl"));
    // Sender 10003 is no player, so his line goes to the look-on pane. The tags appear in the
    // plain text, so they were shown as typed and not read as markup.
    EXPECT_TRUE(f.Wbw_LkOnChat->toPlainText().contains("10003:<b>hi</b>"));
    EXPECT_FALSE(f.Wbw_GmChat->toPlainText().contains("10003:"));
    EXPECT_TRUE(f.Wbw_GmChat->toPlainText().contains("10002:gl"));

    f.send_ChatMsg(QStringLiteral("a badword here"));
    EXPECT_TRUE(rig.host.chats.isEmpty());
    EXPECT_TRUE(f.Wbw_GmChat->toHtml().contains("civility"));
    f.Edit_Chat->setText(QString(120, QChar('x')));
    EXPECT_EQ(f.Edit_Chat->text().size(), 100);
    f.Edit_ChatKeyPress();
    ASSERT_EQ(rig.host.chats.size(), 1);
    EXPECT_EQ(rig.host.chats[0], QStringLiteral("9:") + QString(100, QChar('x')));
}

TEST(CntRoom, MenusByRole)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    // The menu is set up for the id held in USID_SHOW, so that is assigned before set_UsPopMenu.
    // For the own id the add and message entries are hidden.
    f.USID_SHOW = QStringLiteral("10001");
    f.set_UsPopMenu();
    EXPECT_TRUE(f.MenuUs_Usinfo->isVisible());
    EXPECT_FALSE(f.MenuUs_UsAddFd->isVisible());
    EXPECT_FALSE(f.MenuUs_SdMsg->isVisible());
    f.USID_SHOW = QStringLiteral("10003");
    f.set_UsPopMenu();
    EXPECT_TRUE(f.MenuUs_UsAddFd->isVisible());
    EXPECT_TRUE(f.MenuUs_TrsMoney->isVisible());
    EXPECT_TRUE(f.set_RMenuItems());
    EXPECT_TRUE(f.Menu_CallMngAct->isVisible());
    EXPECT_FALSE(f.Menu_MngJdgAct->isVisible());

    TCntRoomRig mng(QStringLiteral("10009"), true);
    mng.enter();
    EXPECT_FALSE(mng.frame->set_RMenuItems()) << "a manager's menu in a room without a game is empty";
    mng.start();
    EXPECT_TRUE(mng.frame->set_RMenuItems());
    EXPECT_TRUE(mng.frame->Menu_MngJdgAct->isVisible());
    mng.frame->USID_SHOW = QStringLiteral("10002");
    mng.frame->set_UsPopMenu();
    // The moderator's items are a platform manager's alone.
    EXPECT_FALSE(mng.frame->MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_TRUE(mng.frame->MenuUs_SdMsg->isVisible());
    mng.me.ustp_ptf = USTPPTF_MNG;
    mng.frame->set_UsPopMenu();
    // A submenu is a widget whose own isVisible tells whether it is popped up now; whether its
    // entry shows in the parent menu is the state of menuAction.
    EXPECT_TRUE(mng.frame->MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_FALSE(mng.frame->MenuUsMNG_FBTRmEnter->isEnabled());
    EXPECT_FALSE(mng.frame->MenuUsMNG_FBTPTCom->isEnabled());
    mng.frame->do_RoomMenuItem(mng.frame->Menu_MngJdgHe);
    EXPECT_TRUE(anyContains(mng.sent(), "5010"));
    EXPECT_TRUE(mng.board_().can_LkOnWithGmUsAct()) << "managers see every move";
}

// ---------------------------------------------------------------- through the dispatcher

namespace cntroom_test {
// The main window's open rooms: the one contest room on tab 2.
class TOneRoomRegistry : public IRoomRegistry
{
public:
    IRoomFrame *frame = nullptr;
    // A number other than the held room's gives tab -1 and a null pointer; room 77 in the notices
    // below takes this way.
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        tbindex = frame && frame->get_RoomNum() == roomid ? 2 : -1;
        return tbindex == 2 ? frame : nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return frame; }
    QList<IRoomFrame *> get_TabRoomFrames() override { return {frame}; }
};
} // namespace cntroom_test

// Notices reach the room by its number; malformed bodies, points off the board and notices for a
// room that is not open change nothing.
TEST(CntRoom, NoticesThroughTheDispatcher)
{
    using R = TTENRONETTransActionRoot;
    TCntRoomRig rig(QStringLiteral("10002"));
    rig.start();
    TOneRoomRegistry reg;
    reg.frame = rig.frame.get();
    // The targets are shared state and reg lives on this stack, so the old ones are put back at
    // the end.
    TTenroGoTargets saved = goTargets();
    goTargets().rooms = &reg;
    auto feed = [](int head, std::unique_ptr<TTENRONETSERObject> body) {
        R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
    };
    // On the wire the colour comes first, unlike dts_RecGoStone, which takes it after the
    // coordinates.
    auto point = [](int c, int x, int y) { return ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y)); };
    // The bodies fail in different ways: a point or a list cut short, 19 or -5 as a coordinate, a
    // colour of 0, or room 77, which is not open. Those of 5102 carry a time of 500, so a handler
    // that set the clock before checking would be seen against the 600 below.
    struct Bad
    {
        int head;
        // A factory rather than a ready body: feed takes ownership of what it gets, and a
        // unique_ptr could not be copied out of the table.
        std::function<std::unique_ptr<TTENRONETSERObject>()> body;
    } bad[] = {
        {5102, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(500), ser_Int(3), ser_Seq(ser_Int(1))); }},
        {5102, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(500)); }},
        {5102, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(500), ser_Int(3), point(1, 19, 3)); }},
        {5102, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(500), ser_Int(3), point(1, -5, 3)); }},
        {5102, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(500), ser_Int(3), point(0, 3, 3)); }},
        {5102, [&] { return ser_Seq(ser_Int(77), ser_Str("10001"), ser_Int(500), ser_Int(3), point(1, 3, 3)); }},
        {5108, [&] { return ser_Seq(ser_Int(9), ser_Int(2)); }},
        {5114, [&] { return ser_Seq(ser_Int(9), ser_Str("10001")); }},
        {5121, [&] { return ser_Seq(ser_Int(9)); }},
        {5121, [&] { return ser_Seq(ser_Int(77), ser_Str("10001"), ser_Str("R")); }},
        {5122, [&] { return ser_Seq(ser_Int(9), ser_Str("10001"), ser_Bool(false)); }},
        {5100, [&] { return ser_Seq(ser_Int(9), ser_Str("C1")); }},
    };
    for (const Bad &c : bad) {
        SCOPED_TRACE(c.head);
        EXPECT_NO_THROW(feed(c.head, c.body()));
        EXPECT_EQ(rig.board_().get_NowStCount(), 0);
        EXPECT_EQ(rig.frame->Status_CntGm, 3);
        EXPECT_EQ(rig.frame->GmTm_Fst.tm_remall, 600);
    }
    feed(5102, ser_Seq(ser_Int(9), ser_Str("10001"), ser_Int(590), ser_Int(3), point(1, 3, 3)));
    EXPECT_EQ(rig.board_().get_NowStCount(), 1);
    EXPECT_EQ(rig.frame->GmTm_Fst.tm_remall, 590);
    EXPECT_TRUE(rig.board_().Game_Turn);
    feed(5121, ser_Seq(ser_Int(9), ser_Str("10002"), ser_Str("R")));
    EXPECT_EQ(rig.frame->Status_CntGm, 4);
    goTargets() = saved;
}

// A new start in the same room (an added game) begins the next game with every per-game value new.
TEST(CntRoom, AddedGameStartsAfresh)
{
    TCntRoomRig rig;
    TFmGOQXCntGmRm &f = *rig.frame;
    rig.start();
    f.Btn_PassOneClick();
    f.dts_SndStdOff();
    rig.board_().game_PassOne(STONE_WHITE);
    f.dts_RecGameOver(QString(), QStringLiteral("0"));
    EXPECT_EQ(f.Status_CntGm, 4);
    EXPECT_FALSE(f.Img_RstF_EQ->isHidden()) << "a draw";
    // The colours change as well: black is now 10002, so the own side goes from 1 to 2.
    f.dts_RecQXCntGmStart(QStringLiteral("C1~G2"), QStringLiteral("10002"), true, 300, 0, 20, 2);
    EXPECT_EQ(f.Status_CntGm, 3);
    EXPECT_EQ(f.Now_QPNumID, 2);
    EXPECT_EQ(f.sf_pass_count, 0);
    EXPECT_EQ(f.AppStdOff_Count, 0);
    EXPECT_TRUE(f.Is_CntGmAtch);
    EXPECT_EQ(f.QXCTGM_SeqId, QStringLiteral("C1~G2"));
    EXPECT_EQ(rig.board_().get_NowStCount(), 0);
    EXPECT_EQ(rig.board_().UsTp_Self, 2);
    EXPECT_EQ(f.GmTm_Fst.tm_remall, 300);
    EXPECT_TRUE(f.Img_RstF_EQ->isHidden());
    EXPECT_TRUE(f.Memo_GmInfo->toPlainText().contains("QXGMMSG_GMISADGM"));
}

// The study window gets what the user may see; diagrams go to the look-on pane and open by id;
// the territory judgement writes its three lines and a second press takes it away.
TEST(CntRoom, StudyDiagramsAndJudgement)
{
    TCntRoomRig watcher(QStringLiteral("10003"));
    TFmGOQXCntGmRm &f = *watcher.frame;
    watcher.start();
    // Black fills (0,0), (1,0) and on, white (0,18), (1,18) and on, so nothing is captured. With
    // 25 moves the watcher's visible end is 15.
    for (int i = 0; i < 25; ++i)
        f.dts_RecGoStone(i % 2 ? QStringLiteral("10002") : QStringLiteral("10001"), i / 2, i % 2 ? 18 : 0,
                         i % 2 ? STONE_WHITE : STONE_BLACK, 500, 3);
    EXPECT_EQ(watcher.board_().St_Index, 15);
    // Opened at the move the board shows, following the room's game.
    watcher.board_().go_Pres();
    // Stepping back to 14 keeps two values apart: the study opens at 14, as @14 says, but holds
    // the 15 moves the watcher may see.
    f.crt_StudyWindow();
    ASSERT_EQ(watcher.host.studies.size(), 1);
    EXPECT_TRUE(watcher.host.studies[0].startsWith("sgf:9,1,1@14:")) << watcher.host.studies[0].toStdString();
    EXPECT_EQ(watcher.host.studies[0].count(";B[") + watcher.host.studies[0].count(";W["), 15);
    watcher.board_().go_Next();

    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d7");
    d.sdgm_usid = QStringLiteral("10002");
    d.sdgm_note = QStringLiteral("look");
    f.rec_UsScmDgm(d);
    // The same diagram again: its id is known, so the list keeps one entry. The nick was not set
    // above and is filled in from the sender's id.
    f.rec_UsScmDgm(d);
    EXPECT_EQ(f.List_ShowDgm.size(), 1u);
    EXPECT_EQ(f.List_ShowDgm[0]->sdgm_usnick, QStringLiteral("rival"));
    f.open_ScmDgm(QStringLiteral("d7"));
    f.open_ScmDgm(QStringLiteral("nope"));
    ASSERT_EQ(watcher.host.studies.size(), 2);
    EXPECT_EQ(watcher.host.studies[1], QStringLiteral("dgm:9,1:d7"));

    f.to_ShowOrbitJudge();
    const QString memo = f.Memo_GmInfo->toPlainText();
    EXPECT_TRUE(memo.contains("CAP_SGFCOUNT : 15")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("HINT_BLACKORBIT :"));
    EXPECT_TRUE(watcher.board_().IsOrbit_Judge);
    f.to_ShowOrbitJudge();
    EXPECT_FALSE(watcher.board_().IsOrbit_Judge);
}

// The chat panes' links are the room's own: a room link enters once (through the room's host),
// a user link opens the room's menu; the main window is not told a second time.
TEST(CntRoom, PaneLinksAreHandledOnceByTheRoom)
{
    TCntRoomRig rig;
    TDlgFakeMainWnd main;
    // Puts the shared main window pointer back when the scope ends, whichever way the test leaves
    // it; main is declared first so that it outlives the rollback.
    const QScopedValueRollback<IDlgMainWnd *> ctx(tenroCtx().DLG_MAINWND, &main);
    for (TKZWebBSUtil *w : {rig.frame->WBSUtil_Chat, rig.frame->WBSUtil_GmUser}) {
        rig.host.calls.clear();
        w->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
        EXPECT_EQ(rig.host.calls.filter("enter"), QStringList{"enter:12"});
        w->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/10002")));
        EXPECT_EQ(rig.frame->USID_SHOW, QStringLiteral("10002"));
        rig.frame->PopMenu_User->close();
    }
    EXPECT_TRUE(main.calls.isEmpty()) << main.calls.join('|').toStdString();
}

// The other player's draw offer or count request stands the clock here from its arrival, as it
// stands on his screen; the own refusal runs it again, an agreed one leaves it standing.
TEST(CntRoom, OpponentsQuestionStandsTheClockUntilTheAnswer)
{
    for (const bool draw : {true, false}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(draw ? "draw" : "count") + (yes ? " agreed" : " refused"));
            TCntRoomRig rig(QStringLiteral("10001"));
            TFmGOQXCntGmRm &f = *rig.frame;
            rig.start();
            ASSERT_TRUE(f.Timer_Cal->isActive());
            // Starts true, so a box that never opened would fail the check just as a running clock
            // would.
            bool ran = true;
            const qsizetype before = rig.boxes.asked.size();
            rig.boxes.answers = {yes ? 1 : 2};
            // Read inside the open box, the moment at which the clock must stand in all four
            // cases, whatever the answer will be.
            rig.boxes.during = [&] { ran = f.Timer_Cal->isActive(); };
            if (draw)
                f.dts_RecStdOff(QStringLiteral("10002"));
            else
                f.dts_RecReqCalc(QStringLiteral("10002"));
            ASSERT_EQ(rig.boxes.asked.size() - before, 1);
            EXPECT_FALSE(ran);
            EXPECT_EQ(f.Timer_Cal->isActive(), !yes);
        }
    }
}
