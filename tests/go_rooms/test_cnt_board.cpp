/*
 * Drives the contest board manager without a room window and checks together the move record, the
 * position shown, the turn and what leaves the board. The fixture builds a 19-road board for room
 * 7, with a recording frame that turns outgoing moves and marks into text and a window whose texts
 * show the network messages. Tests feed it received moves, own moves or a whole record, then
 * compare indexes and strings. The user's role has to be set before a start or a load, because the
 * colour, the turn and the visible part of the record follow from it.
 */
#include "../go/GoBoardRig.h"
#include "CFrameRecWnd.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroQXCntGmMng.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace cntboard_test {

using R = TTENRONETTransActionRoot;

// Keeps the callbacks as text in call order, so a test can compare the list exactly; the bool
// prints as 0 or 1, as in dead:15,15,0.
class TRecCntFrame : public IGoCntGmBoardFrame
{
public:
    QStringList calls;
    void dts_SndGoStone(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("move:%1,%2,%3").arg(x).arg(y).arg(c);
    }
    void dts_markDead(int32_t x, int32_t y, bool n) override
    {
        calls << QStringLiteral("dead:%1,%2,%3").arg(x).arg(y).arg(n);
    }
    void dts_markDBLive(int32_t x, int32_t y, bool n) override
    {
        calls << QStringLiteral("shared:%1,%2,%3").arg(x).arg(y).arg(n);
    }
};

// The contest board of room 7 with the own user 10001; black is 10001 unless told.
class CntBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
        me.user_id = QStringLiteral("10001");
        // The context outlives the test while this user object is a fixture member, so the old
        // pointer is kept and put back in TearDown.
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        m = std::make_unique<TTenroQXCntGmMng>(&rig.parent, rig.res.get(), 19, &host);
        m->Room_ID = 7;
        m->set_RoomFrame(&frame);
    }
    void TearDown() override
    {
        m.reset();
        tenroCtx().USER_INFO = prev;
        R::clear_AllTrs();
    }
    static TTENROGameRuleInfo rule()
    {
        TTENROGameRuleInfo r;
        r.time_base = 600;
        r.time_sec = 30;
        r.time_count = 3;
        return r;
    }
    // n moves that never capture: black down the left, white down the right.
    static QList<TTenroStone> moves(int n)
    {
        QList<TTenroStone> l;
        // i / 2 numbers the stones of one colour: i = 0, 2, 4 give (0,0), (1,0), (2,0), i = 1, 3
        // give (18,18), (17,18), and i = 38 wraps to (0,1). At the lengths used here, up to 27,
        // the two lines stay on opposite edges.
        for (int i = 0; i < n; ++i)
            l << (i % 2 == 0 ? TTenroStone(i / 2 % 19, i / 38, STONE_BLACK)
                             : TTenroStone(18 - i / 2 % 19, 18 - i / 38, STONE_WHITE));
        return l;
    }
    void startAs(int32_t actor, const QString &black = QStringLiteral("10001"))
    {
        // An actor of 1 just says that the user plays; game_Start makes it 2 when black is
        // somebody else, so the actor has to be set first.
        m->game_setSelfActor(actor);
        m->game_Start(rule(), black);
    }
    QStringList frames()
    {
        // The texts are copied before the clear, so a call returns what was sent since the
        // previous one, and a test can drop earlier traffic by ignoring the result.
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }

    TGoBoardRig rig{400, 300};
    TRecGoHost host;
    TFrameRecWnd wnd;
    TRecCntFrame frame;
    TTenroTrsBean bean;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    std::unique_ptr<TTenroQXCntGmMng> m;
};

} // namespace cntboard_test

using namespace cntboard_test;

TEST_F(CntBoard, StartGivesTheActorColourAndTurn)
{
    struct Case
    {
        int32_t actor;
        QString black;
        int32_t wantActor, wantCol;
        bool wantTurn;
    } cases[] = {
        {1, "10001", 1, STONE_BLACK, true},
        {1, "10002", 2, STONE_WHITE, false},
        {-1, "10001", -1, STONE_WHITE, false},
    };
    for (const Case &c : cases) {
        // The same board is started again for each row, so values of the previous game must be
        // overwritten.
        startAs(c.actor, c.black);
        EXPECT_EQ(m->Now_Mod, CNTMOD_PLAY);
        EXPECT_EQ(m->UsTp_Self, c.wantActor);
        EXPECT_EQ(m->Game_Rule.stone_col, c.wantCol);
        EXPECT_EQ(m->Game_Turn, c.wantTurn);
        EXPECT_EQ(m->Game_Rule.game_road, 19);
        EXPECT_EQ(m->Game_Rule.regt_count, 0) << "contest games allow no take-backs";
    }
}

// An ordinary spectator sees the record ten moves late; stepping back leaves the live game
// until the user steps forward to the visible end again.
TEST_F(CntBoard, SpectatorStaysTenMovesBehind)
{
    m->game_setSelfActor(-1);
    m->ini_QPAllInfo(rule(), QStringLiteral("10002"), false, QString(), moves(8));
    EXPECT_EQ(m->St_Index, 0);
    EXPECT_FALSE(m->can_ShowStone_ByLkOn());
    m->go_Start();
    m->go_Pres();
    m->go_Pres5();
    EXPECT_EQ(m->St_Index, 0);
    EXPECT_EQ(m->Logic_Board->get_History().stone_id.size(), 0u);
    m->go_End();
    EXPECT_EQ(m->St_Index, 0) << "nothing of the last ten moves is shown";

    m->ini_QPAllInfo(rule(), QStringLiteral("10002"), false, QString(), moves(25));
    EXPECT_EQ(m->St_Index, 15);
    EXPECT_EQ(m->Logic_Board->get_History().stone_id.size(), 15u);
    EXPECT_TRUE(m->can_ShowStone_ByLkOn());

    m->go_Pres();
    EXPECT_EQ(m->St_Index, 14);
    EXPECT_EQ(m->UsLkOn_Md, LKONMD_BROWSE);
    const QList<TTenroStone> more = moves(27).mid(25);
    for (const TTenroStone &s : more)
        EXPECT_EQ(m->game_GoStone(s.pos_x, s.pos_y, s.st_color), 1);
    EXPECT_EQ(m->get_NowStCount(), 27);
    EXPECT_EQ(m->St_Index, 14) << "a browsing spectator only records new moves";

    // Five steps from 14 would give 19, but the visible end is 27 - 10 = 17; reaching it switches
    // back to following.
    m->go_Next5();
    EXPECT_EQ(m->St_Index, 17);
    EXPECT_EQ(m->UsLkOn_Md, LKONMD_FOLLOW);
    // Black also played move 27: the colour comes from the argument, not from alternation. With 28
    // moves recorded the visible end goes to 18.
    m->game_GoStone(9, 9, STONE_BLACK);
    EXPECT_EQ(m->St_Index, 18) << "following again: the next move moves the board";

    m->go_ToNum(25);
    EXPECT_EQ(m->St_Index, 18) << "a number within ten of the end stops at the visible end";
    m->go_ToNum(3);
    EXPECT_EQ(m->St_Index, 3);
    EXPECT_EQ(m->UsLkOn_Md, LKONMD_BROWSE);

    bool ok = false;
    // The board stands at move 3, yet the last step is the 18th move, index 17: it follows the
    // visible end and not the position shown. The study copy is cut at the same place.
    EXPECT_EQ(m->get_LastStep(ok), m->Manul_Chs.stone_id.at(17));
    EXPECT_TRUE(ok);
    auto copy = m->get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 18);

    // the end of the game shows everything
    m->game_Over();
    EXPECT_EQ(m->St_Index, 28);
    EXPECT_EQ(m->get_NowStdyManulChs()->stone_id.size(), 28);
}

TEST_F(CntBoard, PlayersAndManagersSeeEveryMove)
{
    m->game_setSelfActor(1);
    m->ini_QPAllInfo(rule(), QStringLiteral("10001"), false, QString(), moves(9));
    EXPECT_EQ(m->St_Index, 9);
    EXPECT_EQ(m->UsTp_Self, 1);
    EXPECT_FALSE(m->Is_BlackTurn);
    EXPECT_FALSE(m->Game_Turn);

    m->game_setSelfActor(-1);
    // Set before the load, which decides on the spot how much of the record is shown.
    m->set_IsManager(true);
    m->ini_QPAllInfo(rule(), QStringLiteral("10002"), false, QString(), moves(9));
    EXPECT_EQ(m->St_Index, 9);
    EXPECT_TRUE(m->can_ShowStone_ByLkOn());

    // a finished game is shown whole to anybody; off-board moves are passes
    m->set_IsManager(false);
    QList<TTenroStone> l = moves(4);
    // 40 lies outside the 19 roads. The entry is kept as a pass with pos_x -1 and not dropped, so
    // the count is 4 + 1 = 5.
    l << TTenroStone(40, 2, STONE_BLACK);
    m->ini_QPAllInfo(rule(), QStringLiteral("10002"), true, QStringLiteral("B+R"), l);
    EXPECT_EQ(m->Now_Mod, CNTMOD_OVER);
    EXPECT_EQ(m->St_Index, 5);
    EXPECT_EQ(m->Manul_Chs.stone_id.last().pos_x, -1);
    EXPECT_EQ(m->Manul_Chs.game_result, QStringLiteral("B+R"));
}

// A move the board refuses (here: on an occupied point) used to go into the record while the
// board and the turn stayed behind, locking the player out.
TEST_F(CntBoard, RefusedReceivedMoveKeepsRecordBoardAndTurnInStep)
{
    startAs(2, QStringLiteral("10002")); // own white
    ASSERT_EQ(m->game_GoStone(3, 3, STONE_BLACK), 1);
    EXPECT_TRUE(m->Game_Turn);
    m->game_GoStone_Self(15, 15, STONE_WHITE);
    m->game_StepOne(15, 15, STONE_WHITE);
    m->Is_BlackTurn = true;
    m->Game_Turn = false;
    // The point is taken, so the result is 0, but record, board history and index all grow from 2
    // to 3 and the turn goes to white. The off-board call further down returns -1 and adds
    // nothing.
    EXPECT_EQ(m->game_GoStone(3, 3, STONE_BLACK), 0);
    EXPECT_EQ(m->get_NowStCount(), 3);
    EXPECT_EQ(m->Logic_Board->get_History().stone_id.size(), 3u);
    EXPECT_EQ(m->St_Index, 3);
    EXPECT_TRUE(m->Game_Turn) << "white may move again";
    EXPECT_EQ(m->game_GoStone(-1, -1, STONE_BLACK), -1) << "off-board points are dropped";
    EXPECT_EQ(m->get_NowStCount(), 3);
}

TEST_F(CntBoard, PassesAreRecordedOnceAndTurnFollows)
{
    startAs(1);
    m->game_PassOne();
    EXPECT_EQ(m->get_NowStCount(), 1);
    EXPECT_EQ(m->St_Index, 1);
    EXPECT_EQ(m->Manul_Chs.stone_id.at(0), TTenroStone(-1, -1, STONE_BLACK, 1));
    EXPECT_EQ(frame.calls, QStringList{"move:-1,-1,1"});
    EXPECT_FALSE(m->Game_Turn);

    m->game_PassOne(STONE_WHITE);
    EXPECT_EQ(m->get_NowStCount(), 2);
    EXPECT_EQ(m->St_Index, 2);
    EXPECT_TRUE(m->Game_Turn);
    EXPECT_TRUE(m->Is_BlackTurn);
    EXPECT_EQ(m->Logic_Board->get_History().stone_id.size(), 2u);

    // a spectator's own pass does nothing
    startAs(-1);
    m->game_PassOne();
    EXPECT_EQ(m->get_NowStCount(), 0);
}

TEST_F(CntBoard, ResultValuesByTable)
{
    startAs(1);
    // A shared point counts half for either side, as in 184 + 0.5 and 176 + 0.5, and area adds to
    // stones, as in 100 + 84. The rows fit a margin of (black - white) / 2 - 3.75: 184 and 177
    // give 3.5 - 3.75 = -0.25.
    struct Case
    {
        int black, white, area_b, area_w, shared;
        float c, B, W;
    } cases[] = {
        {184, 177, 0, 0, 0, -0.25f, 184.0f, 177.0f},
        {184, 176, 0, 0, 1, 0.25f, 184.5f, 176.5f},
        {100, 100, 84, 77, 0, -0.25f, 184.0f, 177.0f},
    };
    for (const Case &c : cases) {
        TTenroBoard &b = *m->Logic_Board;
        b.black_count = c.black;
        b.white_count = c.white;
        b.area_black = c.area_b;
        b.area_white = c.area_w;
        b.alive_double = c.shared;
        b.dead_clblack = b.dead_clwhite = b.dead_black = b.dead_white = 0;
        const QList<float> r = m->game_calcResult();
        ASSERT_EQ(r.size(), 6);
        EXPECT_FLOAT_EQ(r[0], c.c);
        EXPECT_FLOAT_EQ(r[2], c.B);
        EXPECT_FLOAT_EQ(r[3], c.W);
        // This value uses area alone: the third row gives 84 - 77 - 6.5 = 0.5, the other two -6.5.
        EXPECT_FLOAT_EQ(r[1], float(c.area_b - c.area_w) - 6.5f);
    }
}

// Marks: an own mark goes out (3723 / 3724) and to the room; a received shared-point mark on
// the other side's area is applied as it comes, so both boards stay equal.
TEST_F(CntBoard, CountingMarksOwnAndReceived)
{
    startAs(2, QStringLiteral("10002")); // own white
    m->game_GoStone(3, 3, STONE_BLACK);
    m->game_StepOne(15, 15, STONE_WHITE);
    m->set_ModeSingleCalc();
    frames();

    // The last argument tells a received mark (true) from an own click (false); the result is 1
    // when applied and -1 when refused.
    EXPECT_EQ(m->game_markDead(3, 3, false), -1) << "own clicks mark own stones only";
    EXPECT_EQ(m->game_markDead(4, 4, false), -1) << "an empty point";
    EXPECT_EQ(m->game_markDead(15, 15, false), 1);
    EXPECT_EQ(m->game_markDead(3, 3, true), 1) << "the other side's mark is applied";
    EXPECT_TRUE(m->Logic_Board->is_CalcDead(3, 3));
    const QStringList f = frames();
    ASSERT_EQ(f.size(), 1);
    EXPECT_TRUE(f[0].contains("5107")) << f[0].toStdString();
    EXPECT_EQ(frame.calls.last(), QStringLiteral("dead:15,15,0"));

    m->game_markDead(3, 3, true);
    m->game_markDead(15, 15, true);
    frame.calls.clear();
    EXPECT_EQ(m->game_markDBLive(3, 3, false), -1) << "a stone of the other colour";
    EXPECT_EQ(m->game_markDBLive(3, 3, true), 1) << "received: applied without the own-colour check";
    EXPECT_EQ(m->game_markDBLive(-1, 3, true), -1);
    EXPECT_TRUE(frame.calls.isEmpty());
    EXPECT_TRUE(frames().isEmpty()) << "received marks are not sent again";
}

// Clicks: the own move on the own turn goes out through the room; a spectator's or a
// disconnected player's click, an occupied point and the other's turn do nothing; outside
// counting the right button only shows the point's name.
TEST_F(CntBoard, ClicksOnTheBoard)
{
    // Aims at the middle of the point's cell. With a margin of 20 and a width of 420, for
    // instance, a cell is 380 / 19 = 20 wide and x = 3 lands at 20 + 60 + 10 = 90. The resize
    // comes first so that the measures read after it are current.
    auto click = [&](Qt::MouseButton b, int32_t x, int32_t y) {
        m->set_Resize();
        const int32_t p = m->Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m->get_BoardImgWidth() - 2 * p) / m->Go_Road;
        m->ShowCtrl_MouseDown(b, p + x * c + c / 2, p + y * c + c / 2);
    };
    QLabel hint(&rig.parent);
    m->Label_Hint = &hint;
    startAs(1);
    click(Qt::LeftButton, 3, 3);
    EXPECT_EQ(frame.calls, QStringList{"move:3,3,1"});
    EXPECT_EQ(m->get_NowStCount(), 1);
    EXPECT_FALSE(m->Game_Turn);
    click(Qt::LeftButton, 4, 4);
    EXPECT_EQ(frame.calls.size(), 1) << "not the own turn";
    // White's answer returns the turn, so the next click can fail through the occupied point
    // alone.
    m->game_GoStone(15, 15, STONE_WHITE);
    click(Qt::LeftButton, 3, 3);
    EXPECT_EQ(frame.calls.size(), 1) << "an occupied point";
    m->IS_INDISCONT = true;
    // The point is free and the turn is the user's own, so the flag is what stops this click.
    click(Qt::LeftButton, 4, 4);
    EXPECT_EQ(frame.calls.size(), 1) << "a player is disconnected";
    m->IS_INDISCONT = false;
    click(Qt::RightButton, 0, 0);
    EXPECT_EQ(hint.text(), QStringLiteral(" A , 1  "));
    EXPECT_EQ(frame.calls.size(), 1);

    startAs(-1);
    click(Qt::LeftButton, 5, 5);
    EXPECT_EQ(frame.calls.size(), 1) << "spectators do not play";
}
