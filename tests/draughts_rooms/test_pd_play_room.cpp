#include "PDPlayRoomRig.h"

#include <QRegularExpression>

namespace pd_play_room_test {

namespace {
QString frames(TPDRoomRig &r)
{
    return r.sent().join('\n');
}
} // namespace

// The owner proposes the defaults of a new game; the challenger's answers; a counter-proposal
// the owner accepts decides the colours as it was shown (turned to the owner's side).
TEST(PDPlayRoom, ArrangementProposalAnswersAndCounterProposal)
{
    TPDRoomRig o;
    o.host.consults = {{1, {}}};
    o.r().ini_RmInfo(7, 2, kMe, kOther);
    EXPECT_TRUE(o.host.calls.contains(QStringLiteral("consult u77 u1 1 col=0")));
    EXPECT_EQ(frames(o), R"(0/40010 [7,2,0,0,1,19,0,0,T,F,900,3,0,0])");

    // The challenger proposes back that he plays white: the owner sees black for himself.
    TKZPDGmRuleIf counter;
    counter.ini_NGmInfo(2);
    counter.stone_col = 2;
    o.host.consults = {{1, {}}};
    o.r().dtsDlg_Consult(counter, false);
    EXPECT_EQ(frames(o), R"(0/40015 [7,"u1"])");
    EXPECT_EQ(o.r().GM_RuleInfo.stone_col, 2);

    // The challenger: agree, cancel; a cancel notice; an edited proposal goes out.
    TPDRoomRig c;
    c.r().ini_RmInfo(7, 2, kOther, kMe);
    EXPECT_TRUE(c.host.calls.filter("consult").isEmpty());
    c.host.consults = {{1, {}}, {2, {}}, {4, [](TKZPDGmRuleIf &r) { r.time_base = 300; }}};
    for (int i = 0; i < 3; ++i)
        c.r().dtsDlg_Consult(counter, false);
    EXPECT_EQ(c.sent(), (QStringList{"0/40012 [0,7]", "0/40012 [1,7]", "0/40010 [7,2,0,2,1,19,0,0,T,F,300,3,0,0]"}));
    c.r().doNt_Rec_CsultRst(1);
    EXPECT_TRUE(c.r().chat_Text().contains("<MSG_GAMEPLAYCANCEL>"));
    c.r().doNt_Rec_CsultRst(0); // the challenger decides nothing
    EXPECT_TRUE(c.sent().isEmpty());
}

// Random colour from the injected source; an answer given after a newer proposal, or after the
// room was left, is dropped.
TEST(PDPlayRoom, RandomColourAndStaleDialogs)
{
    for (const int rnd : {0, 1}) {
        TPDRoomRig o;
        o.r().set_RandomSource([rnd] { return rnd; });
        o.host.consults = {{1, {}}};
        o.r().ini_RmInfo(7, 2, kMe, kOther);
        o.sent();
        o.r().doNt_Rec_CsultRst(0);
        EXPECT_EQ(o.sent(), QStringList{rnd == 0 ? R"(0/40015 [7,"u77"])" : R"(0/40015 [7,"u1"])"});
    }
    TPDRoomRig c;
    c.r().ini_RmInfo(7, 2, kOther, kMe);
    c.host.holdConsult = true;
    TKZPDGmRuleIf rule;
    rule.ini_NGmInfo(2);
    c.r().dtsDlg_Consult(rule, false);
    c.r().dtsDlg_Consult(rule, false);
    ASSERT_EQ(c.host.pending.size(), 2u);
    c.host.pending[0](1, rule); // the older box
    EXPECT_TRUE(c.sent().isEmpty());
    c.host.pending[1](1, rule);
    EXPECT_EQ(c.sent(), QStringList{"0/40012 [0,7]"});
    c.r().dtsDlg_Consult(rule, false);
    auto late = c.host.pending.back();
    c.room.reset();
    late(1, rule);
    EXPECT_TRUE(c.sent().isEmpty());
}

// The start, an own move with its increment in the order room, own id, time, full move; the
// opponent's move sets his clock and passes the turn.
TEST(PDPlayRoom, StartOwnMoveAndOtherMove)
{
    TPDRoomRig r;
    r.start(true, 100, 10);
    EXPECT_EQ(r.r().get_RoomType(), 2);
    EXPECT_EQ(r.r().is_SelfIsFirst(), 1);
    EXPECT_TRUE(r.m().Game_Turn);
    EXPECT_TRUE(r.r().Timer_Cal->isActive());
    EXPECT_TRUE(r.r().Timer_HeatBeat->isActive());
    EXPECT_TRUE(r.r().chat_Text().contains("<GAME_READYGO>"));
    EXPECT_TRUE(r.host.calls.contains("rsting 0"));
    r.play(32, 28);
    EXPECT_EQ(r.sent(), QStringList{R"(0/40020 [7,"u77",110,"32-28"])"});
    EXPECT_EQ(r.r().SpTm_Wt_AllTm->text(), "00:01:50");
    EXPECT_FALSE(r.m().Game_Turn);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,");
    // Further clicks do nothing until the reply.
    r.play(31, 27);
    EXPECT_TRUE(r.sent().isEmpty());
    r.r().doGm_GoStn_Other("19-23", 95);
    EXPECT_TRUE(r.m().Game_Turn);
    EXPECT_EQ(r.r().GmTm_Sct.tm_remall, 95);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23");
    // A forced capture: one click on the only capturing piece plays it whole.
    r.m().doSel_Stone(sq(28));
    EXPECT_EQ(r.sent(), QStringList{R"(0/40020 [7,"u77",120,"28x19"])"});
    // Text that is no move changes nothing.
    r.r().doGm_GoStn_Other("hello", 1);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23|2,28x19,");
}

struct TClockCase
{
    const char *name;
    bool selffirst;    // the own user plays white, whose clock runs first
    int ticks;         // seconds passed
    const char *shown; // white's clock display afterwards
    bool timeout;      // the time-out went out (once)
};

class PDPlayRoomClock : public ::testing::TestWithParam<TClockCase>
{ };

// Two seconds: 1, 0, 0 (stored -1), then the time-out, by the owner of that clock only, once.
TEST_P(PDPlayRoomClock, TicksAndTimeOut)
{
    const TClockCase c = GetParam();
    TPDRoomRig r;
    r.start(c.selffirst, 2);
    for (int i = 0; i < c.ticks; ++i)
        r.pass();
    EXPECT_EQ(r.r().SpTm_Wt_AllTm->text(), c.shown);
    EXPECT_EQ(r.sent(), c.timeout ? QStringList{"0/40041 7"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, PDPlayRoomClock,
    ::testing::Values(TClockCase{"one", true, 1, "1", false}, TClockCase{"two", true, 2, "0", false},
                      TClockCase{"three", true, 3, "0", false}, TClockCase{"four", true, 4, "0", true},
                      TClockCase{"ten", true, 10, "0", true}, TClockCase{"opponent", false, 10, "0", false}));

// A clock stood by the server's word of the end stands at every whole second that passed to it,
// also when its tick is late: 2.6 s cost two.
TEST(PDPlayRoom, ClockStoodAtTheEndChargesTheSecondsItsLateTickMissed)
{
    TPDRoomRig r;
    r.start(false, 60); // the opponent (white) to move
    r.ms += 2600;
    r.r().doGm_Over(QString(), QStringLiteral("BL+"));
    EXPECT_EQ(r.r().GmTm_Fst.tm_remall, 58);
    EXPECT_EQ(r.r().GmTm_Sct.tm_remall, 60);
}

// A tick within its slack counts a second not yet over; the server's word of the end before that
// second is over gives it back: 2.9 s cost two, whatever the phase of the ticks.
TEST(PDPlayRoom, ClockStoodBeforeAnEarlyCountedSecondIsOverGivesItBack)
{
    TPDRoomRig r;
    r.start(false, 60); // the opponent (white) to move
    r.pass(1000);
    r.pass(1800);
    ASSERT_EQ(r.r().GmTm_Fst.tm_remall, 57);
    r.ms += 100;
    r.r().doGm_Over(QString(), QStringLiteral("BL+"));
    EXPECT_EQ(r.r().GmTm_Fst.tm_remall, 58);
}

// A move made in the clock's last shown second (its time -1) goes out with its increment, as any
// move; no time-out is claimed: the server decides. A watcher's clock only stops.
TEST(PDPlayRoom, MoveInTheLastShownSecondIsSentWithItsIncrement)
{
    TPDRoomRig r;
    r.start(true, 2, 10);
    for (int i = 0; i < 3; ++i)
        r.pass();
    ASSERT_EQ(r.r().GmTm_Fst.tm_remall, -1);
    r.play(32, 28);
    EXPECT_EQ(r.sent(), (QStringList{R"(0/40020 [7,"u77",9,"32-28"])"}));
    EXPECT_EQ(r.r().GmTm_Fst.tm_remall, 9);
    EXPECT_NE(r.m().Mng_Mode, PDMNG_GMPAUSE);

    TPDRoomRig w;
    w.watch(1);
    for (int i = 0; i < 5; ++i)
        w.pass();
    EXPECT_FALSE(w.r().Timer_Cal->isActive());
    EXPECT_TRUE(w.sent().isEmpty());
}

// Count-down voices at 40, 30, 20, 10 and 9 to 1, never at 50; none with the sounds closed.
TEST(PDPlayRoom, CountDownVoices)
{
    TPDRoomRig r;
    r.rig.res->WAVEHANDLE_S40M = "s40";
    r.rig.res->WAVEHANDLE_S9 = "s9";
    r.rig.res->WAVEHANDLE_S1 = "s1";
    r.start(true, 51);
    for (int i = 0; i < 50; ++i)
        r.pass();
    EXPECT_EQ(r.bdhost.sounds.count("s40"), 1);
    EXPECT_EQ(r.bdhost.sounds.count("s9"), 1);
    EXPECT_EQ(r.bdhost.sounds.count("s1"), 1);
    TPDRoomRig q;
    q.rig.set.INFO_CLOSESNDSD = true;
    q.rig.res->WAVEHANDLE_S40M = "s40";
    q.start(true, 41);
    q.pass();
    EXPECT_TRUE(q.bdhost.sounds.isEmpty());
}

// A take-back on the own turn removes two half-moves from board, grid and record at both ends;
// none with one move; none off turn.
TEST(PDPlayRoom, TakeBackTwoHalfMoves)
{
    TPDRoomRig r;
    r.start(true, 600, 0, 1);
    r.r().doGm_RegSt_Apply();
    EXPECT_TRUE(r.sent().isEmpty()); // no move yet
    r.play(32, 28);
    r.r().doGm_GoStn_Other("20-24", 600);
    r.play(37, 32);
    r.r().doGm_RegSt_Apply(); // not the own turn
    r.r().doGm_GoStn_Other("15-20", 600);
    r.sent();
    const QString before = r.pieces();
    r.r().doGm_RegSt_Apply();
    EXPECT_EQ(r.sent(), QStringList{"0/40025 7"});
    EXPECT_EQ(r.m().Mng_Mode, PDMNG_GMPAUSE);
    EXPECT_EQ(r.r().Reg_Count, 0);
    r.r().doGm_RegSt_RecRst(kOther, true);
    EXPECT_EQ(r.m().Mng_Mode, PDMNG_GMPLAY);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,20-24");
    EXPECT_EQ(r.r().qp_Record()->stone_id.size(), 2);
    EXPECT_EQ(r.m().the_board->play_history.mvhis_lst.size(), 2);
    EXPECT_NE(r.pieces(), before);
    EXPECT_TRUE(r.m().Game_Turn);
    EXPECT_FALSE(r.r().Btn_Regret->isEnabled()); // none left

    // The opponent's side: asked, agreed, the same two half-moves go.
    TPDRoomRig b;
    b.start(false);
    b.r().doGm_GoStn_Other("32-28", 600);
    b.play(20, 24);
    b.r().doGm_GoStn_Other("37-32", 600);
    b.play(15, 20);
    b.sent();
    b.host.answers = {true};
    b.r().doGm_RegSt_RecAp(kOther);
    EXPECT_EQ(b.sent(), QStringList{"0/40027 [7,T]"});
    EXPECT_EQ(b.r().grid_Text(), "1,32-28,20-24");
    EXPECT_EQ(b.r().qp_Record()->stone_id.size(), 2);
    EXPECT_EQ(b.m().the_board->play_history.mvhis_lst.size(), 2);
}

// Three draw offers a game: the notices count down, a refused offer resumes the offerer, the
// fourth is refused with a notice only; an offer received is answered through a box.
TEST(PDPlayRoom, ThreeDrawOffersAndAnswers)
{
    TPDRoomRig r;
    r.start(true);
    r.host.answers = {true, true, true};
    for (int i = 0; i < 3; ++i) {
        r.r().doGm_GmToEq_Apply();
        EXPECT_EQ(r.m().Mng_Mode, PDMNG_GMPAUSE);
        r.r().doGm_GmToEq_RecRst(kOther, false);
        EXPECT_EQ(r.m().Mng_Mode, PDMNG_GMPLAY);
    }
    EXPECT_EQ(r.sent(), (QStringList{"0/40030 7", "0/40030 7", "0/40030 7"}));
    EXPECT_TRUE(r.r().chat_Text().contains("<MSG_GMRMSTDOFF>"));
    EXPECT_FALSE(r.r().Btn_StandOff->isEnabled());
    r.r().doGm_GmToEq_Apply();
    EXPECT_TRUE(r.sent().isEmpty());
    EXPECT_EQ(r.r().chat_Text().count("<MSG_GMRMSTDOFFOVF>"), 2);

    TPDRoomRig b;
    b.start(false);
    b.host.answers = {false, true};
    b.r().doGm_GmToEq_RecAp(kOther);
    b.r().doGm_GmToEq_RecAp(kOther);
    EXPECT_EQ(b.sent(), (QStringList{"0/40032 [7,F]", "0/40032 [7,T]"}));
    EXPECT_EQ(b.m().Mng_Mode, PDMNG_GMPAUSE);

    // While the box is open the clocks stand here as on the offerer's side; a refusal lets them
    // run again.
    TPDRoomRig c;
    c.start(false);
    ASSERT_TRUE(c.r().Timer_Cal->isActive());
    c.r().doGm_GmToEq_RecAp(kOther);
    ASSERT_EQ(c.host.pendingAsks.size(), 1u);
    EXPECT_FALSE(c.r().Timer_Cal->isActive());
    c.host.pendingAsks.front()(false);
    EXPECT_TRUE(c.r().Timer_Cal->isActive());
    EXPECT_EQ(c.m().Mng_Mode, PDMNG_GMPLAY);
}

// Resignation after the box; a game over on the way makes the late answer do nothing.
TEST(PDPlayRoom, ResignationAndLateAnswers)
{
    TPDRoomRig r;
    r.start(true);
    r.host.answers = {true};
    r.r().dts_SfGmOver_Snd();
    EXPECT_EQ(r.sent(), QStringList{"0/40040 7"});
    EXPECT_FALSE(r.r().Btn_ToLoss->isEnabled());

    TPDRoomRig s;
    s.start(true);
    s.r().dts_SfGmOver_Snd(); // the box stays open
    s.r().doGm_GmToEq_RecAp(kOther);
    ASSERT_EQ(s.host.pendingAsks.size(), 2u);
    s.r().doGm_Over(QString(), QStringLiteral("WL+"));
    s.sent();
    // The boxes are answered only now: they belong to a game that is over.
    for (auto &done : s.host.pendingAsks)
        done(true);
    EXPECT_TRUE(s.sent().isEmpty());
}

// A capture that takes the last piece: the winner's room claims the win, the loser's reports the
// loss; both rooms judge the same board.
TEST(PDPlayRoom, ClaimsFromTheBoard)
{
    TPDRoomRig w;
    w.start(true);
    pdSetup(w.m(), "W:W33:B28", PDMNG_GMPLAY);
    w.m().doSel_Stone(sq(33));
    EXPECT_EQ(w.sent(), (QStringList{R"(0/40020 [7,"u77",600,"33x22"])", "0/40042 7"}));

    TPDRoomRig l;
    l.start(false);
    pdSetup(l.m(), "W:W33:B28", PDMNG_GMLOOK);
    l.m().Mng_Mode = PDMNG_GMPLAY;
    l.m().Is_GmFstTurn = true;
    l.r().doGm_GoStn_Other("33x22", 590);
    EXPECT_EQ(l.sent(), QStringList{"0/40043 7"});
}

// A server move the board refuses is still recorded and passes the turn, with a notice.
TEST(PDPlayRoom, RefusedServerMoveIsRecordedWithNotice)
{
    TPDRoomRig b;
    b.start(false);
    b.r().doGm_GoStn_Other("30-25", 590); // no white man on 30
    EXPECT_TRUE(b.m().Game_Turn);
    EXPECT_EQ(b.r().qp_Record()->stone_id.size(), 1);
    EXPECT_EQ(b.r().grid_Text(), "1,30-25,");
    EXPECT_TRUE(b.r().chat_Text().contains("<MSG_PDBDOUTSTEP>"));
}

struct TOverCase
{
    const char *code;
    int seat; // 1 first, 2 second, -1 watcher
    const char *flag;
    int flash;
};

class PDPlayRoomOver : public ::testing::TestWithParam<TOverCase>
{ };

// The end of a game: pictures, animation ids, the player's record with its result.
TEST_P(PDPlayRoomOver, PicturesFlashAndRecord)
{
    const TOverCase c = GetParam();
    TPDRoomRig r;
    if (c.seat < 0)
        r.watch();
    else
        r.start(c.seat == 1);
    r.r().doGm_Over(QString(), QString::fromLatin1(c.code));
    const QString shown = !r.r().Img_RstF_WT->isHidden()   ? "WT"
                          : !r.r().Img_RstF_BK->isHidden() ? "BK"
                          : !r.r().Img_RstF_EQ->isHidden() ? "EQ"
                                                           : "";
    EXPECT_EQ(shown, c.flag);
    EXPECT_TRUE(r.host.calls.contains(QStringLiteral("flash %1").arg(c.flash)))
        << r.host.calls.join('\n').toStdString();
    EXPECT_EQ(r.r().Status_CntGm, 4);
    EXPECT_EQ(r.r().get_RoomType(), 3);
    EXPECT_FALSE(r.r().Timer_Cal->isActive());
    EXPECT_TRUE(r.r().SBtn_goStart->isEnabled());
    EXPECT_EQ(r.host.saved, c.seat < 0 ? 0 : 1);
    if (c.seat > 0) {
        EXPECT_EQ(r.host.savedRst, TKZPDQiPu::get_GameOverItval(QString::fromLatin1(c.code)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PDPlayRoomOver,
                         ::testing::Values(TOverCase{"WL+", 1, "WT", 2}, TOverCase{"WL+", 2, "WT", 4},
                                           TOverCase{"WL+", -1, "WT", 2}, TOverCase{"WL-", 1, "BK", 5},
                                           TOverCase{"WL-", 2, "BK", 1}, TOverCase{"WL-", -1, "BK", 1},
                                           TOverCase{"ST", 1, "EQ", 7}, TOverCase{"SJT", -1, "EQ", 7},
                                           TOverCase{"NOUSE", 1, "EQ", -1}, TOverCase{"bogus", 2, "EQ", -1}));

// A saved record reads back with its moves and result.
TEST(PDPlayRoom, SavedRecordReadsBack)
{
    TPDRoomRig r;
    r.start(true);
    r.play(32, 28);
    r.r().doGm_GoStn_Other("19-23", 600);
    r.m().doSel_Stone(sq(28));
    r.r().doGm_Over(QString(), QStringLiteral("WL+"));
    ASSERT_EQ(r.host.saved, 1);
    TKZPDQiPu back;
    ASSERT_EQ(back.Load_QPPdn(r.host.savedPdn), 0) << r.host.savedPdn.toStdString();
    EXPECT_EQ(back.stone_id.size(), 3);
    EXPECT_EQ(back.game_white, "Me");
    EXPECT_EQ(back.game_black, "Nu1");
    EXPECT_EQ(back.game_rst_qp, 1);
}

} // namespace pd_play_room_test
