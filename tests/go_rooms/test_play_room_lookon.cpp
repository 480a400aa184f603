/*
 * Puts a go room into look-on mode and checks how it follows somebody else's game. TWatchRig
 * enters a 9-line game on construction, and the tests then call the room's net_LkOn handlers
 * directly, in the order the messages of a game would come. What happened is read back from the
 * manager's board, history and SGF_Info, from the clock fields and Timer_Cal, and from what the
 * host recorded (flashes, captions, closed tabs). LK_GMING and the look-on gaming flag tie the
 * steps together: they are set while a game runs, drop when it ends, and come back with a rematch.
 */
#include "CPlayRoomRig.h"
#include "CKZImgGdiBitBtn.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// 9 lines, Chinese rule, 10 minutes and byo-yomi 3 x 30 s.
TTENROGameRuleInfo rule9(int32_t gmrule = 1)
{
    TTENROGameRuleInfo r;
    r.game_road = 9;
    r.game_rule = gmrule;
    // Minutes, while the room's clock fields hold seconds: 10 here becomes Time_BK_Base 600.
    r.time_base = 10;
    r.time_sec = 30;
    r.time_count = 3;
    return r;
}

// The own user watches room 7: "rival" (10002, the owner) plays black against "other" (10004).
struct TWatchRig : TPlayRoomRig
{
    // Enters the room as if the game were running, with the given moves already played. With no
    // moves the board starts empty and black is to move.
    explicit TWatchRig(const QList<TTenroStone> &moves = {}, const TTENROGameRuleInfo &rule = rule9())
    {
        frameHost.hall["10004"] = user("10004", "other");
        TFramePlayGoRoom &f = *frame;
        f.set_RMType_GMLkOn();
        f.set_LKIniInfo(rule, moves, {"10002", "10004", "10003"});
        // what the panels do with the players of the message
        f.set_USER_CHALLENGER(frameHost.hall["10004"].get());
        // Black's id comes first and white's second, matching the two shown names below. Results
        // and passes arrive with an id only, so these fields must agree with the hall entries for
        // a colour to be found.
        f.gmusid_fst = QStringLiteral("10002");
        f.gmusid_sct = QStringLiteral("10004");
        f.bk_nickname_show = QStringLiteral("rival");
        f.wt_nickname_show = QStringLiteral("other");
        f.set_LkOnInGming(true);
    }
    TTenroGamePlayManager &m() { return *frame->manager(); }
    // Counts history entries, so passes count and a captured stone still counts as the move that
    // placed it.
    int moves() { return int(m().Logic_Board->get_History().stone_id.size()); }
};

// Black's wall on column 3, white's on column 5 and a black stone at (7, 7) inside white's side.
QList<TTenroStone> walls()
{
    // The colours alternate through the whole list of 19 stones, ending with white at (5, 8) and
    // then black at (7, 7), so it replays as a normal game. Column 4 stays empty between the
    // walls.
    QList<TTenroStone> l;
    for (int y = 0; y < 9; ++y) {
        l << TTenroStone(3, y, STONE_BLACK) << TTenroStone(5, y, STONE_WHITE);
    }
    l << TTenroStone(7, 7, STONE_BLACK);
    return l;
}
} // namespace

TEST(PlayRoomLookOn, EnteringARunningGameSetsItUp)
{
    // The middle entry is white's pass. It counts as a move, hence three in the history, and the
    // last stone is black's, so white is to move.
    TWatchRig rig({TTenroStone(2, 2, 1), TTenroStone(-1, -1, 2), TTenroStone(6, 6, 1)});
    TFramePlayGoRoom &f = *rig.frame;
    EXPECT_EQ(f.get_RoomType(), FRMTP_LOOKON);
    EXPECT_TRUE(f.LK_GMING);
    // Numbers the games shown in this tab: 1 for the game found on entering, 2 after a rematch.
    EXPECT_EQ(f.Now_QPNumID, 1);
    EXPECT_EQ(rig.moves(), 3);
    EXPECT_EQ(rig.m().Logic_Board->get_StoneColor(6, 6), STONE_BLACK);
    EXPECT_FALSE(rig.m().Is_BlackTurn);
    EXPECT_TRUE(f.IS_SDPLAY); // sounds back on after the replay
    // Asserted rather than expected because the next line dereferences the pointer.
    ASSERT_NE(f.get_USER_ROOM(), nullptr);
    EXPECT_EQ(f.get_USER_ROOM()->user_id, QStringLiteral("10002"));
    EXPECT_EQ(f.ListView_RoomUser->topLevelItemCount(), 4); // the own row and the three listed
    // 10 minutes of the rule times 60.
    EXPECT_EQ(f.Time_BK_Base, 600);
    EXPECT_EQ(f.Time_WT_Ct, 3);
    EXPECT_EQ(f.Label_LmtmInfo->text(), QStringLiteral("GAME_LMTMCAP"));

    // The clocks of a running game: black's main time and periods, then white's.
    f.set_LKIniTimeInfo(410, 3, 388, 2);
    EXPECT_EQ(f.Time_BK_Base, 410);
    EXPECT_EQ(f.Time_BK_Ct, 3);
    EXPECT_EQ(f.Time_WT_Base, 388);
    EXPECT_EQ(f.Time_WT_Ct, 2);
    // The time message carries main time and period count only; the length of a period still comes
    // from the rule.
    EXPECT_EQ(f.Time_WT_Sec, 30);
    EXPECT_TRUE(f.Timer_Cal->isActive());
}

// A watcher who comes in late sees the stones taken in the moves so far.
TEST(PlayRoomLookOn, EnteringShowsTheCapturesSoFar)
{
    // White's corner stone at (0, 0) is taken by black's (1, 0) and (0, 1).
    TWatchRig rig({TTenroStone(1, 0, 1), TTenroStone(0, 0, 2), TTenroStone(0, 1, 1), TTenroStone(8, 8, 2)});
    EXPECT_EQ(rig.m().Logic_Board->get_StoneColor(0, 0), STONE_EMPTY);
    // The label counts the stones black has taken, not the black stones lost.
    EXPECT_EQ(rig.frame->Label_BlackEAT->text(), QStringLiteral("1"));
    EXPECT_EQ(rig.frame->Label_WhiteEat->text(), QStringLiteral("0"));
}

// A list is accepted or dropped as a whole. One bad entry after a good (2, 2) gives 0 moves, not
// 1. An entry is a pass only when both coordinates are off the board; one alone makes it bad. The
// room still enters the running game with an empty board.
TEST(PlayRoomLookOn, MoveListsWithBadEntriesAreNotReplayed)
{
    struct Case
    {
        const char *name;
        QList<TTenroStone> moves;
        int replayed;
    } cases[] = {
        {"passes as (-1,-1) and as the board size",
         {TTenroStone(2, 2, 1), TTenroStone(-1, -1, 2), TTenroStone(9, 9, 1)},
         3},
        {"colour 3", {TTenroStone(2, 2, 1), TTenroStone(3, 3, 3)}, 0},
        {"colour 0", {TTenroStone(2, 2, 0)}, 0},
        {"off the board on one side", {TTenroStone(2, 2, 1), TTenroStone(12, 3, 2)}, 0},
        {"negative on one side", {TTenroStone(-1, 4, 1)}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TWatchRig rig(c.moves);
        EXPECT_EQ(rig.moves(), c.replayed);
        EXPECT_TRUE(rig.frame->LK_GMING);
    }
}

TEST(PlayRoomLookOn, WatcherFollowsMovesPassesAndTakeBack)
{
    TWatchRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // black captures the white stone at (0, 0)
    f.net_LkOnGoStone(1, 0, STONE_BLACK);
    f.net_LkOnGoStone(0, 0, STONE_WHITE);
    // Both period clocks are moved off 30 so that the reset by the next accepted stone shows.
    f.Time_BK_Sec = 4;
    f.Time_WT_Sec = 7;
    f.net_LkOnGoStone(0, 1, STONE_BLACK);
    EXPECT_EQ(rig.m().Logic_Board->get_StoneColor(0, 0), STONE_EMPTY);
    EXPECT_EQ(f.Label_BlackEAT->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Label_WhiteEat->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_EQ(f.Time_WT_Sec, 30);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_EQ(rig.moves(), 3);

    // Refused moves change nothing, clocks included.
    f.Time_BK_Sec = 4;
    // In order: x past the last column 8, negative y, colour 3, colour 0, and a point already held
    // by black. The std::tuple on the first entry fixes the type for the braces that follow.
    for (auto [x, y, c] : {std::tuple{9, 0, 1}, {0, -1, 2}, {4, 4, 3}, {4, 4, 0}, {1, 0, 2}}) {
        f.net_LkOnGoStone(x, y, c);
        EXPECT_EQ(rig.moves(), 3);
        EXPECT_EQ(f.Time_BK_Sec, 4);
    }

    // Passes: the passer's colour from his nickname, his clock from the message.
    f.net_LkOnGoPass("10004", 321, 2);
    EXPECT_EQ(f.Time_WT_Base, 321);
    EXPECT_EQ(f.Time_WT_Ct, 2);
    // Three stones and one pass.
    EXPECT_EQ(rig.moves(), 4);
    EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.back().st_color, STONE_WHITE);
    f.net_LkOnGoPass("10002", 500, 3);
    EXPECT_EQ(f.Time_BK_Base, 500);
    EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.back().st_color, STONE_BLACK);
    // a passer the hall does not know: no pass on the board, the clocks still restart
    f.Time_BK_Sec = 4;
    f.net_LkOnGoPass("99999", 1, 1);
    // Still the three stones and two passes from before. The main time of 1 in the message is
    // dropped too, because no colour can be found for it.
    EXPECT_EQ(rig.moves(), 5);
    EXPECT_EQ(f.Time_BK_Base, 500);
    EXPECT_EQ(f.Time_BK_Sec, 30);

    // An agreed take-back takes two moves off; a refused one none.
    f.net_LkOnGoStone(4, 4, STONE_WHITE);
    f.net_LkOnGoStone(5, 5, STONE_BLACK);
    // An open question stands the watched clocks as it stands the players'; its answer lets
    // them run.
    ASSERT_TRUE(f.Timer_Cal->isActive());
    f.net_LkOnAppRegRet("10004");
    EXPECT_FALSE(f.Timer_Cal->isActive());
    // The answer comes from the other player, the one who was asked.
    f.net_LkOnRespRegRet("10002", false);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    f.net_LkOnAppStdOff("10004");
    EXPECT_FALSE(f.Timer_Cal->isActive());
    f.net_LkOnRespStdOff("10002", false);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    f.net_LkOnAPPCalc("10004");
    EXPECT_FALSE(f.Timer_Cal->isActive());
    f.net_LkOnRespCalc("10002", false);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    // Five entries plus the two stones just played: three refused questions took nothing off.
    EXPECT_EQ(rig.moves(), 7);
    f.net_LkOnRespRegRet("10002", true);
    // 7 - 2 = 5, which removes exactly white's (4, 4) and black's (5, 5).
    EXPECT_EQ(rig.moves(), 5);
    EXPECT_EQ(rig.m().Logic_Board->get_StoneColor(4, 4), STONE_EMPTY);
    EXPECT_EQ(rig.m().Logic_Board->get_StoneColor(5, 5), STONE_EMPTY);
    EXPECT_TRUE(rig.sent().isEmpty()); // a watcher sends nothing
}

TEST(PlayRoomLookOn, CountingMarksOnTheWatchersBoard)
{
    TWatchRig rig(walls());
    TFramePlayGoRoom &f = *rig.frame;
    f.net_LkOnAPPCalc("10002");
    f.net_LkOnRespCalc("10004", true);
    // Marks are tried in counting mode, so the mode is set by hand only if the agreed count has
    // not already switched to it.
    if (rig.m().Now_Mod != PLAYMOD_LKONCALC)
        rig.m().set_LkOnModeSingleCalc();
    // bad marks first: nothing changes and nothing breaks
    f.net_LkOnStoneMarkDead(9, 7, STONE_WHITE);
    // A valid point with a bad colour. It is the same stone that is marked properly below, so the
    // check in between proves this call left no mark.
    f.net_LkOnStoneMarkDead(7, 7, 0);
    f.net_LkOnStoneMarkDBAlive(-1, 4, STONE_BLACK);
    f.net_LkOnStoneMarkDBAlive(4, 4, 5);
    EXPECT_FALSE(rig.m().Logic_Board->is_CalcDead(7, 7));
    // The stone at (7, 7) is black although the colour passed is white: the argument is not the
    // colour of the stone being marked.
    f.net_LkOnStoneMarkDead(7, 7, STONE_WHITE);
    EXPECT_TRUE(rig.m().Logic_Board->is_CalcDead(7, 7));
    f.net_LkOnCalcOver("10002");
    f.net_LkOnCalcOver("10004");
    f.net_LkOnCalcResult("10002", "3.5");
    // The sign is seen from black's side, so a win by white would read BC-3.5.
    EXPECT_EQ(rig.m().SGF_Info.game_result, QStringLiteral("BC+3.5"));
    EXPECT_EQ(rig.host.flashes, QList<int32_t>{1});
    EXPECT_FALSE(f.LK_GMING);
    EXPECT_FALSE(f.is_LkOnInGming());
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_EQ(rig.m().Now_Mod, PLAYMOD_NONE);
    // a second result for the same game is not shown again
    f.net_LkOnGMSurrend("10004");
    // This resignation by white would otherwise add a second 1 to the list and turn the code into
    // BM+.
    EXPECT_EQ(rig.host.flashes, QList<int32_t>{1});
    EXPECT_EQ(rig.m().SGF_Info.game_result, QStringLiteral("BC+3.5"));
}

// Each result gives one line for the rule and one for the outcome. The rule line changes with
// handicap stones or with points given to white, and a score of 0 is a draw whoever is named as
// winner.
TEST(PlayRoomLookOn, CountedResultLinesAndCodes)
{
    struct Case
    {
        const char *winner, *score;
        // white_yield is shown halved under rule 1 and as it stands under rule 2: 7 becomes 3.5,
        // while 6 stays 6.
        int32_t gmrule, yield, wtyield;
        const char *ruleLine, *resultLine;
        // 1 black wins, 2 white wins, 3 draw. This is not the flash number in every case: a
        // counted draw flashes 7.
        int32_t kind;
        const char *code;
    } cases[] = {
        {"10002", "3.5", 1, 0, 0, "GAME_RULECHN", "MSG_BLACKWIN ( rival )  3.5 MSG_GAMEOVERCHN", 1, "BC+3.5"},
        {"10004", "6.5", 2, 0, 0, "GAME_RULEJP", "MSG_BLACKLOSS ( other )  6.5 MSG_GAMEOVERJPN", 2, "BC-6.5"},
        {"10004", "2", 1, 3, 0, "FMT_NODBT", "MSG_BLACKLOSS ( other )  2 MSG_GAMEOVERCHN", 2, "BC-2"},
        {"10002", "2", 2, 3, 0, "FMT_NODBTJPN", "MSG_BLACKWIN ( rival )  2 MSG_GAMEOVERJPN", 1, "BC+2"},
        {"10002", "1.25", 1, 0, 7, "FMT_WTDB 3.5MSG_GAMEOVERCHN", "MSG_BLACKWIN ( rival )  1.25 MSG_GAMEOVERCHN", 1,
         "BC+1.25"},
        {"10004", "0.5", 2, 0, 6, "FMT_WTDB 6MSG_GAMEOVERJPN", "MSG_BLACKLOSS ( other )  0.5 MSG_GAMEOVERJPN", 2,
         "BC-0.5"},
        {"10002", "0", 1, 0, 0, "GAME_RULECHN", "MSG_GAMESTANDOFF", 3, "ST"},
        // a winner the hall does not know counts as black
        {"99999", "4", 1, 0, 0, "GAME_RULECHN", "MSG_BLACKWIN (  )  4 MSG_GAMEOVERCHN", 1, "BC+4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner << " " << c.score << " rule " << c.gmrule);
        TTENROGameRuleInfo r = rule9(c.gmrule);
        r.yield_count = c.yield;
        r.white_yield = c.wtyield;
        TWatchRig rig({}, r);
        // Starts at a value no case expects, so a call that leaves it unset fails.
        int32_t kind = -1;
        QString code;
        const QStringList lines = rig.frame->get_LkOnCalcResultText(c.winner, c.score, kind, code);
        // Both entries are indexed next. A failure here leaves the whole test, so later cases do
        // not run.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), std::string(c.ruleLine));
        EXPECT_EQ(lines[1].toStdString(), std::string(c.resultLine));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(code.toStdString(), std::string(c.code));
    }
}

TEST(PlayRoomLookOn, GameEndsAndTheirRecordCodes)
{
    // op: 0 resignation, 1 time-out, 2 referee, 3 agreed draw, 4 counted draw, 5 not valid
    struct Case
    {
        int op;
        // For a resignation or time-out this is the loser: black's id gives a minus code and flash
        // 2. An unknown id gives no code and no flash, yet the game still ends.
        QString who;
        // Read for the referee's decision only: 1 black wins, 3 draw, and 2 as well as the
        // unlisted 9 count as a win for white.
        int32_t resid;
        const char *code;
        // An agreed draw and a game that is not valid flash nothing, while a counted or refereed
        // draw flashes 7.
        QList<int32_t> flashes;
    } cases[] = {
        {0, "10002", 0, "BM-", {2}}, {0, "10004", 0, "BM+", {1}}, {0, "99999", 0, "", {}},
        {1, "10002", 0, "BT-", {2}}, {1, "10004", 0, "BT+", {1}}, {1, "99999", 0, "", {}},
        {2, "", 1, "BJ+", {1}},      {2, "", 2, "BJ-", {2}},      {2, "", 3, "SJT", {7}},
        {2, "", 9, "BJ-", {2}},      {3, "10004", 0, "ST", {}},   {4, "10002", 0, "ST", {7}},
        {5, "", 0, "NOUSE", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.who.toStdString() << " " << c.resid);
        TWatchRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        // Taken after the rig has entered the room, so captions set on entering are not mistaken
        // for the one due at the game's end.
        const int captions = rig.host.captions;
        switch (c.op) {
        case 0: f.net_LkOnGMSurrend(c.who); break;
        case 1: f.net_LkOnGMTimeFlow(c.who); break;
        case 2: f.net_LkOnGMNTMngLoss(c.resid); break;
        case 3:
            f.net_LkOnAppStdOff("10002");
            // A refused draw must leave the game running; only the accepted answer after it ends
            // the game.
            f.net_LkOnRespStdOff(c.who, false);
            EXPECT_TRUE(f.LK_GMING);
            f.net_LkOnRespStdOff(c.who, true);
            break;
        case 4: f.net_LkOnCalcResult(c.who, "0"); break;
        case 5: f.net_LkGmOverNotValid(); break;
        }
        EXPECT_EQ(rig.m().SGF_Info.game_result.toStdString(), std::string(c.code));
        EXPECT_EQ(rig.host.flashes, c.flashes);
        EXPECT_FALSE(f.LK_GMING);
        EXPECT_FALSE(f.is_LkOnInGming());
        EXPECT_FALSE(f.Timer_Cal->isActive());
        EXPECT_GT(rig.host.captions, captions);
    }
}

// Here the winner comes as a letter, in either case, and a negative score stands for a way of
// ending instead of a margin. For -1 to -3 the letter picks the line. An unlisted code or text
// that is no number gives an empty line; "abc" must not pass for 0, which would announce a draw.
TEST(PlayRoomLookOn, ResultLineOfAGameAlreadyOver)
{
    struct Case
    {
        const char *winner, *score;
        int32_t gmrule;
        const char *line;
    } cases[] = {
        {"B", "3.5", 1, "MSG_BLACKWIN 3.5MSG_GAMEOVERCHN"},
        {"w", "6.5", 2, "MSG_BLACKLOSS 6.5MSG_GAMEOVERJPN"},
        {"b", "0", 1, "MSG_GAMESTANDOFF"},
        {"B", "-1", 1, "MSG_BLACKMIDWIN"},
        {"W", "-1", 1, "MSG_BLACKMIDLOSS"},
        {"B", "-2", 1, "MSG_BLACKTIMERWIN"},
        {"W", "-2", 1, "MSG_BLACKTIMERLOSS"},
        {"B", "-3", 1, "MSG_NTMNGBLACKMIDWIN"},
        {"W", "-3", 1, "MSG_NTMNGBLACKMIDLOSS"},
        {"B", "-4", 1, "MSG_DISCTDOUBLOSE"},
        {"W", "-5", 1, "MSG_GAMINGNOTVLD"},
        {"B", "-6", 1, "MSG_NTMNGSTANDOFF"},
        {"B", "-9", 1, ""},
        {"B", "abc", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner << " " << c.score);
        TWatchRig rig({}, rule9(c.gmrule));
        EXPECT_EQ(rig.frame->get_LkOnOverLine(c.winner, c.score).toStdString(), std::string(c.line));
    }
}

TEST(PlayRoomLookOn, EnteringAFinishedGame)
{
    TWatchRig rig({TTenroStone(2, 2, 1), TTenroStone(6, 6, 2)});
    TFramePlayGoRoom &f = *rig.frame;
    // The rig has entered a running game, so the flag is taken back before the finished game is
    // shown.
    f.set_LkOnInGming(false);
    f.show_CminLkOnGmOver("rival", "other", 20, 18, "B", "-1");
    EXPECT_EQ(rig.moves(), 2);
    EXPECT_EQ(rig.m().Now_Mod, PLAYMOD_NONE);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_FALSE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(rig.host.flashes.isEmpty());
    // a late copy of the game's end changes nothing
    f.net_LkOnGMSurrend("10002");
    f.net_LkOnCalcResult("10004", "2.5");
    EXPECT_TRUE(rig.host.flashes.isEmpty());
    // Handled as live messages, the two calls would have left BM- or BC-2.5 here and flashed 2.
    EXPECT_TRUE(rig.m().SGF_Info.game_result.isEmpty());
}

TEST(PlayRoomLookOn, RematchSeenByWatchers)
{
    // both players there: a new game in the same tab with the colours of the message
    {
        TWatchRig rig({TTenroStone(2, 2, 1), TTenroStone(6, 6, 2)});
        TFramePlayGoRoom &f = *rig.frame;
        // The first game has to end before the rematch, as the new one reuses the same tab and
        // board.
        f.net_LkOnGMSurrend("10004");
        ASSERT_FALSE(f.LK_GMING);
        f.dotrs_RecReGm_LKON("10004");
        EXPECT_TRUE(f.LK_GMING);
        EXPECT_TRUE(f.is_LkOnInGming());
        // The tab now shows its second game, with an empty history but the rule kept from the
        // first, since the rematch call passes only a user id.
        EXPECT_EQ(f.Now_QPNumID, 2);
        EXPECT_EQ(rig.moves(), 0);
        EXPECT_EQ(rig.m().Game_Rule.game_road, 9);
        EXPECT_TRUE(rig.host.closed.isEmpty());
        // the new game's moves are followed
        f.net_LkOnGoStone(4, 4, STONE_BLACK);
        EXPECT_EQ(rig.moves(), 1);
    }
    // a player gone: the tab closes through the main window, nothing else changes
    {
        TWatchRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.net_LkOnGMSurrend("10004");
        // Here the player leaves the room's own list; the next block removes one from the hall
        // instead. Either absence closes the tab of room 7.
        f.del_user("10004");
        f.dotrs_RecReGm_LKON("10002");
        EXPECT_EQ(rig.host.closed, QList<int32_t>{7});
        EXPECT_FALSE(f.LK_GMING);
        EXPECT_EQ(f.Now_QPNumID, 1);
    }
    {
        TWatchRig rig;
        rig.frameHost.hall.erase("10002");
        rig.frame->dotrs_RecReGm_LKON("10002");
        EXPECT_EQ(rig.host.closed, QList<int32_t>{7});
    }
}

TEST(PlayRoomLookOn, HandicapGameStartsWithWhite)
{
    TTENROGameRuleInfo r = rule9();
    r.yield_count = 3;
    TWatchRig rig({}, r);
    // Starts another game on top of the one the rig entered, which is why the number becomes 2.
    // The three handicap stones are already on the board, so white moves first.
    rig.frame->set_LkGMRule(r, true);
    EXPECT_FALSE(rig.m().Is_BlackTurn);
    EXPECT_EQ(rig.m().Logic_Board->get_NowBoardStones().size(), 3);
    EXPECT_EQ(rig.frame->Now_QPNumID, 2);
    // a rule without a usable board sets nothing up beyond the game mark
    TTENROGameRuleInfo bad = rule9();
    bad.game_road = 0;
    rig.frame->set_LkGMRule(bad, true);
    // The board size and game number of the setup before are kept when the new rule has no lines.
    EXPECT_EQ(rig.m().Game_Rule.game_road, 9);
    EXPECT_EQ(rig.frame->Now_QPNumID, 2);
}

// A watcher's clock starts with each game it is shown, in a process that has long been running,
// and stands while the players count.
TEST(PlayRoomLookOn, WatchersClockStartsWithEachGameAndStandsForTheCount)
{
    TWatchRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // Milliseconds, far from zero on purpose: a clock measured from 0 would see 50000 seconds pass
    // at the first tick and use up the 600 of main time at once.
    int64_t now = 50000000;
    f.set_ClockSource([&] { return now; });
    // Moves the fake time on by one second before each tick, so n ticks stand for n seconds of
    // play.
    const auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            now += 1000;
            f.dotm_ClockTick();
        }
    };
    f.net_LkOnGMSurrend("10004");
    // Five minutes between the games, which must not be charged to the new one.
    now += 300000;
    f.dotrs_RecReGm_LKON("10004");
    ASSERT_TRUE(f.LK_GMING);
    tick(3);
    // 600 - 3 for black, who is to move; white's time stands.
    EXPECT_EQ(f.Time_BK_Base, 597);
    EXPECT_EQ(f.Time_WT_Base, 600);
    f.net_LkOnRespCalc("10004", true);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    // Two minutes of counting. Charged to black they would leave 476 after the next tick instead
    // of 596.
    now += 120000;
    f.net_LkOnCancelCalc("10002");
    EXPECT_TRUE(f.Timer_Cal->isActive());
    tick(1);
    EXPECT_EQ(f.Time_BK_Base, 596);
    f.net_LkOnGoStone(4, 4, STONE_BLACK);
    tick(2);
    // The stone passed the turn, so the two seconds go to white, 600 - 2 = 598, and black stays at
    // 596.
    EXPECT_EQ(f.Time_BK_Base, 596);
    EXPECT_EQ(f.Time_WT_Base, 598);
}
