#include "PDPlayRoomRig.h"

namespace pd_play_room_test {

namespace {
TKZPDGmRuleIf rule600()
{
    TKZPDGmRuleIf r;
    r.time_base = 600;
    r.time_adsec = 5;
    r.regt_count = 3;
    r.game_type = 2;
    return r;
}

// A watcher enters room 7 in a state, with moves and a result.
void enter(TPDRoomRig &r, int32_t rmstus, const QStringList &moves, const QString &ovrst = {},
           const QString &fst = kOther, const QString &sct = QStringLiteral("u2"))
{
    r.r().ini_RmInfo_InGmOrNt(7, rmstus, fst, sct, QString(), "F", 3, "S", 4, true, 500, 400, 0, ovrst, rule600(),
                              {fst, sct, "u3"}, moves, {});
}
} // namespace

// 40102 rebuilds a waiting, a running and a finished room.
TEST(PDPlayRoomWatch, EnteringInEveryState)
{
    TPDRoomRig w;
    enter(w, -1, {});
    EXPECT_EQ(w.r().Status_CntGm, -1);
    EXPECT_FALSE(w.r().Timer_Cal->isActive());
    EXPECT_FALSE(w.r().SBtn_goStart->isEnabled());
    EXPECT_EQ(w.r().get_RoomType(), 3);

    TPDRoomRig r;
    enter(r, 3, {"32-28", "19-23", "28x19"});
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23|2,28x19,");
    EXPECT_EQ(r.m().the_board->play_history.mvhis_lst.size(), 3);
    EXPECT_FALSE(r.m().Is_GmFstTurn);
    EXPECT_EQ(r.r().GmTm_Fst.tm_remall, 500);
    EXPECT_EQ(r.r().GmTm_Sct.tm_remall, 400);
    EXPECT_TRUE(r.r().Timer_Cal->isActive());
    EXPECT_TRUE(r.r().SBtn_goStart->isEnabled());
    EXPECT_TRUE(r.r().StGrid_Stmv->isEnabled());
    EXPECT_EQ(r.r().LstVw_UsList->topLevelItemCount(), 4); // the own user and three others
    // Black's clock runs; the move comes with black's time.
    r.pass();
    EXPECT_EQ(r.r().GmTm_Sct.tm_remall, 399);
    r.r().doGm_GoStn_Other("17-22", 390);
    EXPECT_EQ(r.r().GmTm_Sct.tm_remall, 390);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23|2,28x19,17-22");
    EXPECT_TRUE(r.sent().isEmpty()); // a watcher never judges or sends

    TPDRoomRig f;
    enter(f, 4, {"32-28", "19-23"}, "WL-");
    EXPECT_EQ(f.r().Status_CntGm, 4);
    EXPECT_FALSE(f.r().Img_RstF_BK->isHidden());
    EXPECT_TRUE(f.r().chat_Text().contains(TKZPDQiPu::get_GameOverString("WL-")));
    EXPECT_EQ(f.r().grid_Text(), "1,32-28,19-23");
    EXPECT_TRUE(f.r().SBtn_goEnd->isEnabled());
    EXPECT_FALSE(f.r().Timer_Cal->isActive());
}

// Seats follow the owner's flag and the ids, even when the nicknames say otherwise.
TEST(PDPlayRoomWatch, SeatsByFlagAndIds)
{
    TPDRoomRig r;
    r.host.user("u2")->user_nickname = "F"; // the second player wears the first's nickname
    r.r().ini_RmInfo_InGmOrNt(7, 3, kOther, "u2", QString(), "F", 3, "S", 4, false, 500, 400, 0, QString(), rule600(),
                              {}, {}, {});
    EXPECT_EQ(r.r().gmusid_fst, "u2");
    EXPECT_EQ(r.r().gmusid_sct, kOther);
}

// 40060: the own player back in his game, the grid from the board's history, his counts kept.
TEST(PDPlayRoomWatch, ReturnToOwnGame)
{
    TPDRoomRig r;
    r.r().ini_RmInfo_DsNtBack(7, 300, 200, kMe, kOther, false, 2, 1, rule600(), {"32-28", "19-23", "bogus"},
                              {kMe, kOther});
    EXPECT_EQ(r.r().is_SelfIsFirst(), 2);
    EXPECT_EQ(r.r().get_RoomType(), 2);
    EXPECT_EQ(r.r().Reg_Count, 2);
    EXPECT_EQ(r.r().AppStdOff_Count, 1);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23");
    EXPECT_EQ(r.r().qp_Record()->stone_id.size(), 2);
    EXPECT_FALSE(r.m().Game_Turn); // white to move
    EXPECT_EQ(r.r().GmTm_Fst.tm_remall, 300);
    EXPECT_TRUE(r.r().Timer_HeatBeat->isActive());
    r.r().doGm_GoStn_Other("28x19", 290);
    EXPECT_TRUE(r.m().Game_Turn);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23|2,28x19,");
}

// A missing player starts the 300-second count-down, restarted when another goes missing; at 0
// a player sends 2150 once, a watcher nothing; both back resumes the game.
TEST(PDPlayRoomWatch, DisconnectionCountDown)
{
    TPDRoomRig r;
    r.start(true);
    r.host.calls.clear();
    r.r().dts_SOneDisConnect(kOther, "Nu1");
    EXPECT_TRUE(r.host.gone.contains(kOther));
    EXPECT_TRUE(r.r().Timer_DisCt->isActive());
    EXPECT_FALSE(r.r().Timer_Cal->isActive());
    EXPECT_TRUE(r.m().Is_InDiscont);
    EXPECT_FALSE(r.r().can_CallManager());
    // Minutes and seconds, like the clocks.
    EXPECT_EQ(r.r().SpTm_DisCnt->text(), QStringLiteral("05:00"));
    for (int i = 0; i < 100; ++i)
        r.r().Timer_DisCtTimer();
    EXPECT_EQ(r.r().time_discont, 200);
    EXPECT_EQ(r.r().SpTm_DisCnt->text(), QStringLiteral("03:20"));
    r.r().gm_UserDisNet(true); // another goes missing: from 300 again
    EXPECT_EQ(r.r().time_discont, 300);
    EXPECT_EQ(r.r().SpTm_DisCnt->text(), QStringLiteral("05:00"));
    for (int i = 0; i < 299; ++i)
        r.r().Timer_DisCtTimer();
    EXPECT_EQ(r.r().SpTm_DisCnt->text(), QStringLiteral("00:01"));
    for (int i = 0; i < 305; ++i)
        if (r.r().Timer_DisCt->isActive())
            r.r().Timer_DisCtTimer();
    EXPECT_EQ(r.sent(), QStringList{"0/1203 7"});
    EXPECT_FALSE(r.r().Timer_DisCt->isActive());

    // He comes back in time: the clocks take the message's times and the game goes on.
    TPDRoomRig b;
    b.start(true);
    b.r().dts_SOneDisConnect(kOther, "Nu1");
    b.host.gone.clear();
    b.r().dts_GmUsComBack(kOther, false, false, 550, 560, 0, 0, 1);
    EXPECT_FALSE(b.r().Timer_DisCt->isActive());
    EXPECT_TRUE(b.r().Timer_Cal->isActive());
    EXPECT_EQ(b.r().GmTm_Fst.tm_remall, 550);
    EXPECT_EQ(b.r().GmTm_Sct.tm_remall, 560);
    EXPECT_TRUE(b.r().chat_Text().contains("<MSG_DISCTCOMBACK>"));

    TPDRoomRig w;
    w.watch();
    w.r().dts_SOneDisConnect(kOther, "Nu1");
    for (int i = 0; i < 305; ++i)
        if (w.r().Timer_DisCt->isActive())
            w.r().Timer_DisCtTimer();
    EXPECT_TRUE(w.sent().isEmpty());

    // A player missing from the start: the count-down at once.
    TPDRoomRig m;
    m.start(true, 600, 0, 3, QStringLiteral("x9"));
    EXPECT_TRUE(m.r().Timer_DisCt->isActive());
    EXPECT_FALSE(m.r().Timer_Cal->isActive());
}

// Rematch refusals: one player's notice; both refusing give one notice of two lines.
TEST(PDPlayRoomWatch, RematchRefusals)
{
    TPDRoomRig r;
    r.r().RmOwner_UsId = kMe;
    r.r().RmChg_UsId = kOther;
    r.start(true);
    r.r().doNt_Rec_ReGmNo(QStringLiteral("u5")); // not a player
    EXPECT_FALSE(r.r().chat_Text().contains("<GAME_TPSEL_DSGRGM>"));
    r.r().doNt_Rec_ReGmNo(kOther);
    EXPECT_EQ(r.r().chat_Text().count("<GAME_TPSEL_DSGRGM>"), 1);
    const int blocks = r.r().Wbw_LkOnChat->document()->blockCount();
    r.r().doNt_Rec_ReGmNo(false, false);
    EXPECT_EQ(r.r().chat_Text().count("<GAME_TPSEL_DSGRGM>"), 3);
    EXPECT_EQ(r.r().Wbw_LkOnChat->document()->blockCount(), blocks + 2);
}

struct TGridCase
{
    int row, col;
    int wantRow, wantCol;
    int wantIdx;
};

class PDPlayRoomGrid : public ::testing::TestWithParam<TGridCase>
{ };

// Browsing by the grid: a move-number cell selects the row's white move, an empty black cell
// the white move beside it; the board jumps to the selected move.
TEST_P(PDPlayRoomGrid, CellPressJumps)
{
    const TGridCase c = GetParam();
    TPDRoomRig r;
    enter(r, 4, {"32-28", "19-23", "28x19"}, "WL+");
    r.r().StGrid_StmvCellPress(c.row, c.col);
    EXPECT_EQ(r.r().StGrid_Stmv->currentRow(), c.wantRow);
    EXPECT_EQ(r.r().StGrid_Stmv->currentColumn(), c.wantCol);
    EXPECT_EQ(r.m().qp_now_stidx, c.wantIdx);
}

INSTANTIATE_TEST_SUITE_P(Table, PDPlayRoomGrid,
                         ::testing::Values(TGridCase{0, 0, 0, 1, 1}, TGridCase{0, 2, 0, 2, 2}, TGridCase{1, 0, 1, 1, 3},
                                           TGridCase{1, 2, 1, 1, 3}, TGridCase{0, 1, 0, 1, 1}));

// A black-first grid begins with "...": pressing it goes to the start position.
TEST(PDPlayRoomWatch, DotsCellGoesToTheStart)
{
    TPDRoomRig r;
    enter(r, 4, {"32-28", "19-23"}, "WL+");
    TKZPDQiPuGrid::doSGrid_DelAllPdn(r.r().StGrid_Stmv);
    r.r().qp_Record()->isfst_wt = false;
    TKZPDQiPuGrid::doSGrid_IniAll(r.r().StGrid_Stmv, r.r().qp_Record());
    ASSERT_EQ(r.r().grid_Text().left(6), "1,...,");
    r.r().StGrid_StmvCellPress(0, 1);
    EXPECT_EQ(r.r().StGrid_Stmv->currentColumn(), 0);
    EXPECT_EQ(r.m().qp_now_stidx, 0);
}

// Browsing back keeps the watcher's place when moves arrive; the end follows the game again.
TEST(PDPlayRoomWatch, BrowsingKeepsPlace)
{
    TPDRoomRig r;
    enter(r, 3, {"32-28", "19-23"});
    EXPECT_TRUE(r.r().goQP_Start());
    EXPECT_EQ(r.m().UsLkOn_Md, PDLKON_BROWSE);
    r.r().doGm_GoStn_Other("28x19", 500);
    EXPECT_EQ(r.m().qp_now_stidx, 0);
    EXPECT_EQ(r.r().StGrid_Stmv->currentRow(), 0);
    EXPECT_TRUE(r.r().goQP_End());
    EXPECT_EQ(r.m().UsLkOn_Md, PDLKON_FOLLOW);
    EXPECT_EQ(r.m().qp_now_stidx, 3);
    r.r().doGm_GoStn_Other("17-22", 400);
    EXPECT_EQ(r.m().qp_now_stidx, 4);
    // Before any game nothing moves.
    TPDRoomRig e;
    EXPECT_FALSE(e.r().goQP_Start());
}

} // namespace pd_play_room_test

namespace pd_play_room_test {

struct TBadEntry
{
    const char *name;
    int32_t rmstus;
    QStringList moves;
    QString fst, sct;
    int32_t fsttm, scttm;
};

class PDPlayRoomBadEntry : public ::testing::TestWithParam<TBadEntry>
{ };

// Entries with values no server should send: the room opens in a state it can show, never
// crashes, and plays only the moves that play.
TEST_P(PDPlayRoomBadEntry, OpensSafely)
{
    const TBadEntry c = GetParam();
    TPDRoomRig r;
    r.r().ini_RmInfo_InGmOrNt(7, c.rmstus, c.fst, c.sct, QString(), "<b>F</b>", -5, QString(), 99, true, c.fsttm,
                              c.scttm, -1, "??", rule600(), {"", "x", c.fst}, c.moves, {"junk"});
    EXPECT_TRUE(r.r().Status_CntGm == -1 || r.r().Status_CntGm == 3 || r.r().Status_CntGm == 4);
    EXPECT_EQ(r.r().qp_Record()->stone_id.size(), r.m().the_board->play_history.mvhis_lst.size());
    EXPECT_FALSE(r.r().Wbw_LkOnChat->toHtml().contains("<b>F</b>"));
    for (int i = 0; i < 3; ++i)
        r.pass();
    r.r().doGm_GoStn_Other("not a move at all", 1);
    r.r().doGm_Over(QString(), QStringLiteral("\x01"));
    EXPECT_TRUE(r.sent().isEmpty());
    TPDRoomRig b;
    b.r().ini_RmInfo_DsNtBack(7, c.fsttm, c.scttm, kMe, c.sct, true, -3, 99, rule600(), c.moves, {});
    EXPECT_EQ(b.r().qp_Record()->stone_id.size(), b.m().the_board->play_history.mvhis_lst.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PDPlayRoomBadEntry,
    ::testing::Values(TBadEntry{"unknown_status", 7, {"32-28"}, kOther, "u2", 10, 10},
                      TBadEntry{"no_players", 3, {}, QString(), QString(), 0, 0},
                      TBadEntry{"garbage_moves", 3, {"99-100", "32-28", "32-28", "", "x"}, kOther, "u2", 5, 5},
                      TBadEntry{"negative_clocks", 3, {"32-28"}, kOther, "u2", -100, -1},
                      TBadEntry{"missing_players", 4, {"32-28", "19-23"}, "x1", "x2", 1, 1}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pd_play_room_test

namespace pd_play_room_test {

// A take-back agreed between the players: a watcher following the game loses the same two
// half-moves and keeps following.
TEST(PDPlayRoomWatch, WatcherFollowsATakeBack)
{
    TPDRoomRig r;
    enter(r, 3, {"32-28", "19-23", "28x19"});
    r.r().doGm_GoStn_Other("14x23", 500);
    r.r().doGm_RegSt_RecAp(QStringLiteral("u1"));
    EXPECT_TRUE(r.r().chat_Text().contains("<MSG_APPREGRET>"));
    r.r().doGm_RegSt_RecRst(QStringLiteral("u2"), true);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23");
    EXPECT_EQ(r.r().qp_Record()->stone_id.size(), 2);
    EXPECT_EQ(r.m().the_board->play_history.mvhis_lst.size(), 2);
    EXPECT_EQ(r.m().UsLkOn_Md, PDLKON_FOLLOW);
    EXPECT_EQ(r.m().qp_now_stidx, 2);
    r.r().doGm_GoStn_Other("28x19", 480);
    EXPECT_EQ(r.r().grid_Text(), "1,32-28,19-23|2,28x19,");
    EXPECT_TRUE(r.sent().isEmpty());
}

// The in-game heartbeat carries the own clock; a watcher has none.
TEST(PDPlayRoomWatch, HeartbeatOfPlayersOnly)
{
    TPDRoomRig r;
    r.start(false, 300);
    r.r().GmTm_Sct.tm_remall = 123;
    r.r().Timer_HeatBeatTimer();
    EXPECT_TRUE(r.host.calls.contains("heartbeat 7 123 1"));
    TPDRoomRig w;
    w.watch();
    w.r().Timer_HeatBeatTimer();
    EXPECT_TRUE(w.host.calls.filter("heartbeat").isEmpty());
    EXPECT_FALSE(w.r().Timer_HeatBeat->isActive());
}

} // namespace pd_play_room_test
