#include "../go/GoBoardRig.h"
#include "CFrameRecWnd.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "IGoPlayBoardFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;

class TClockFrame : public IGoPlayBoardFrame
{
public:
    void get_BsTimeAndSctCt(int32_t &bstime, int32_t &sctct) override
    {
        bstime = 1185;
        sctct = 3;
    }
    void keep_ClockAtOwnMove() override { }
};

// A player's board of room 7 on a 400 x 300 panel, with the real Go senders writing to a
// recording main window.
class PlayMng : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
        me.user_id = QStringLiteral("10086");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    void TearDown() override
    {
        tenroCtx().USER_INFO = prev;
        R::clear_AllTrs();
    }

    // A game of the given size with the own colour; the board is made for it.
    std::unique_ptr<TTenroGamePlayManager> start(int32_t road, int32_t owncol, int32_t yield = 0)
    {
        auto m = std::make_unique<TTenroGamePlayManager>(&rig.parent, road, rig.res.get(), &host);
        m->Room_ID = 7;
        TTENROGameRuleInfo rule;
        rule.game_road = road;
        rule.stone_col = owncol;
        rule.yield_count = yield;
        rule.game_rule = 1;
        m->game_setRule(rule);
        m->game_Start();
        return m;
    }
    // The centre pixel of a point on the top layer.
    static QPoint px(const TTenroGamePlayManager &m, int32_t x, int32_t y)
    {
        const int32_t p = m.Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m.get_BoardImgWidth() - 2 * p) / m.Go_Road;
        return {p + x * c + c / 2, p + y * c + c / 2};
    }
    static void click(TTenroGamePlayManager &m, Qt::MouseButton b, int32_t x, int32_t y)
    {
        const QPoint q = px(m, x, y);
        m.ShowCtrl_MouseDown(b, q.x(), q.y());
        m.ShowCtrl_MNGMouseUp();
    }
    QStringList frames()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }

    TGoBoardRig rig{400, 300};
    TRecGoHost host;
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
};

// Black wall on line 3, white wall on line 5, line 4 between them open: neither's.
void twoWalls(TTenroGamePlayManager &m)
{
    for (int32_t y = 0; y < 9; ++y) {
        m.put_ShowStone(3, y, STONE_BLACK);
        m.put_ShowStone(5, y, STONE_WHITE);
    }
}

} // namespace

// ---------------------------------------------------------------- modes and turns

TEST_F(PlayMng, ModesFollowTheGameAndTurnsFlipTogether)
{
    auto m = std::make_unique<TTenroGamePlayManager>(&rig.parent, 19, rig.res.get(), &host);
    EXPECT_EQ(m->Now_Mod, PLAYMOD_NONE);
    EXPECT_EQ(m->temp_mod, PLAYMOD_NONE);
    EXPECT_EQ(m->MNG_Type, MNGTYPE_PLAY);
    EXPECT_EQ(m->Room_ID, -1);
    EXPECT_TRUE(m->Game_Turn);
    EXPECT_FALSE(m->IS_INDISCONT);

    m = start(9, STONE_BLACK);
    EXPECT_EQ(m->Now_Mod, PLAYMOD_PLAY);
    EXPECT_EQ(m->Logic_Board->get_BoardRoad(), 9);
    EXPECT_TRUE(m->Is_BlackTurn);
    EXPECT_TRUE(m->Game_Turn);

    // own move, the opponent's move, the opponent's pass, an own pass: both flags each time
    const std::function<void()> steps[] = {
        [&] { click(*m, Qt::LeftButton, 2, 2); },
        [&] { EXPECT_EQ(m->game_GoStone(6, 6, STONE_WHITE), 1); },
        [&] { click(*m, Qt::MiddleButton, 2, 3); },
        [&] { m->game_PassOne(true); },
        [&] { m->game_PassOne(false); },
    };
    bool black = true, mine = true;
    for (const auto &step : steps) {
        step();
        black = !black;
        mine = !mine;
        EXPECT_EQ(m->Is_BlackTurn, black);
        EXPECT_EQ(m->Game_Turn, mine);
        EXPECT_EQ(m->Game_Turn, m->Is_BlackTurn); // black's board: my turn is black's turn
    }
    EXPECT_EQ(m->get_NowStoneIndex(), 5);

    m->game_Pause();
    m->game_Pause(); // a second pause keeps the saved mode
    EXPECT_EQ(m->Now_Mod, PLAYMOD_PAUSE);
    m->game_PassOne(false); // no pass while paused
    EXPECT_EQ(m->get_NowStoneIndex(), 5);
    m->game_Continue();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_PLAY);
    m->set_ModeSingleCalc();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_CALC);
    EXPECT_FALSE(m->Is_MouseCrt);
    m->set_ModeSingleCalcCanCel();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_PLAY);
    m->IS_INDISCONT = true;
    m->game_Over();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_NONE);
    EXPECT_FALSE(m->IS_INDISCONT);
    m->set_LkOnModeSingleCalc();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_LKONCALC);
    m->set_LkOnModeSingleCalcCanCel();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_LKON);
    m->clear_Board();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_NONE);
    EXPECT_EQ(m->get_NowStoneIndex(), 0);
}

TEST_F(PlayMng, StartSetsWhoMovesFirst)
{
    struct Case
    {
        int32_t col, yield;
        bool black, mine;
        int stones;
    };
    for (const Case c : {Case{STONE_BLACK, 0, true, true, 0}, Case{STONE_WHITE, 0, true, false, 0},
                         Case{STONE_BLACK, 1, true, true, 0}, Case{STONE_WHITE, 4, false, true, 4},
                         Case{STONE_BLACK, 4, false, false, 4}}) {
        auto m = start(19, c.col, c.yield);
        EXPECT_EQ(m->Is_BlackTurn, c.black) << c.col << "/" << c.yield;
        EXPECT_EQ(m->Game_Turn, c.mine) << c.col << "/" << c.yield;
        EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), c.stones);
    }
}

// ---------------------------------------------------------------- own moves

TEST_F(PlayMng, OwnMoveSendsItsFrameWithTheClocks)
{
    TClockFrame frame;
    auto m = start(9, STONE_BLACK);
    click(*m, Qt::LeftButton, 2, 6);
    EXPECT_EQ(frames(), QStringList{R"(0/701 [7,"10086",0,0,[1,2,6]])"}); // no frame: zero clocks
    ASSERT_EQ(host.msgs.size(), 1);
    EXPECT_EQ(host.msgs[0], std::make_tuple(TENRO_WM_GOSTONE, 7, TTenroShowManager::pack_Point(2, 6, STONE_BLACK)));
    EXPECT_TRUE(m->Ctrl_Show->ctl_codlayer->isHidden() == false); // shown again by the mouse-up

    m->set_RoomFrame(&frame);
    m->game_GoStone(4, 4, STONE_WHITE);
    click(*m, Qt::LeftButton, 3, 3);
    EXPECT_EQ(frames(), QStringList{R"(0/701 [7,"10086",1185,3,[1,3,3]])"});

    // not my turn, a right click and the occupied point send nothing
    click(*m, Qt::LeftButton, 5, 5);
    m->game_GoStone(5, 5, STONE_WHITE);
    click(*m, Qt::RightButton, 6, 6);
    EXPECT_TRUE(frames().isEmpty());
    const bool turn = m->Game_Turn;
    click(*m, Qt::LeftButton, 4, 4);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(m->Game_Turn, turn);
    EXPECT_TRUE(m->Is_BlackTurn);
}

// The mouse of the top layer reaches the board: hover, press and release.
TEST_F(PlayMng, TopLayerMouseReachesTheBoard)
{
    auto m = start(9, STONE_BLACK);
    TTenroBoardLayer *top = m->Ctrl_Show->ctl_codlayer;
    ASSERT_NE(top, nullptr);
    const QPointF at = px(*m, 4, 5);
    auto send = [&](QEvent::Type t, Qt::MouseButton b) {
        QMouseEvent e(t, at, top->mapToGlobal(at), b, t == QEvent::MouseMove ? Qt::NoButton : b, Qt::NoModifier);
        QCoreApplication::sendEvent(top, &e);
    };
    send(QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(QPoint(m->mouse_X, m->mouse_Y), QPoint(4, 5));
    EXPECT_EQ(m->Cursor_Kind, 3);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(4, 5), STONE_BLACK);
    EXPECT_EQ(m->mouse_X, -1);
    EXPECT_FALSE(top->isHidden());
    EXPECT_EQ(frames(), QStringList{R"(0/701 [7,"10086",0,0,[1,4,5]])"});
    send(QEvent::MouseMove, Qt::NoButton); // the opponent's turn now
    EXPECT_EQ(m->Cursor_Kind, 5);
    EXPECT_EQ(m->mouse_X, -1);
}

TEST_F(PlayMng, RightClickShowsTheCoordinateHint)
{
    auto m = start(19, STONE_BLACK);
    const QPoint q = px(*m, 3, 15);
    m->ShowCtrl_MouseDown(Qt::RightButton, q.x(), q.y());
    EXPECT_FALSE(m->Label_Hint->isHidden());
    EXPECT_EQ(m->Label_Hint->text(), QStringLiteral(" D , 16  "));
    m->ShowCtrl_MNGMouseUp();
    EXPECT_TRUE(m->Label_Hint->isHidden());
}

TEST_F(PlayMng, OpponentMovesWithBadInputChangeNothing)
{
    auto m = start(9, STONE_WHITE);
    for (const auto &[x, y, c] : {std::tuple{9, 0, 1}, std::tuple{-1, 2, 1}, std::tuple{2, 2, 0}, std::tuple{2, 2, 3}})
        EXPECT_EQ(m->game_GoStone(x, y, c), -1);
    EXPECT_TRUE(m->Is_BlackTurn);
    EXPECT_FALSE(m->Game_Turn);
    EXPECT_TRUE(host.msgs.isEmpty());
}

// ---------------------------------------------------------------- take-backs

TEST_F(PlayMng, TakeBackRestoresCapturesAndKeepsGameTurn)
{
    auto m = start(9, STONE_BLACK);
    // black surrounds a white stone at (1,1); the capture is taken back with the move before it
    m->game_GoStone(1, 0, STONE_BLACK);
    m->game_GoStone(1, 1, STONE_WHITE);
    m->game_GoStone(0, 1, STONE_BLACK);
    m->game_GoStone(8, 8, STONE_WHITE);
    m->game_GoStone(2, 1, STONE_BLACK);
    m->game_GoStone(8, 7, STONE_WHITE);
    m->game_GoStone(1, 2, STONE_BLACK);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(1, 1), STONE_EMPTY);
    const bool turn = m->Game_Turn, black = m->Is_BlackTurn;
    ASSERT_TRUE(m->can_DoRegret());
    m->game_RegretOne();
    EXPECT_EQ(m->Logic_Board->get_StoneColor(1, 1), STONE_WHITE);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(1, 2), STONE_EMPTY);
    EXPECT_EQ(m->Is_BlackTurn, !black);
    EXPECT_EQ(m->Game_Turn, turn);
    m->game_DoRegret();
    EXPECT_EQ(m->get_NowStoneIndex(), 4);
    EXPECT_EQ(m->Is_BlackTurn, !black); // three flips
    m->game_Pause();
    EXPECT_EQ(m->game_RegretOne(), -1);
}

// ---------------------------------------------------------------- counting

TEST_F(PlayMng, CountingClicksByButton)
{
    auto m = start(9, STONE_BLACK);
    twoWalls(*m);
    m->set_ModeSingleCalc();
    host.msgs.clear();

    click(*m, Qt::MiddleButton, 4, 4); // nothing
    click(*m, Qt::LeftButton, 5, 4);   // the opponent's group: refused
    click(*m, Qt::LeftButton, 4, 4);   // an empty point is no group
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(host.msgs.isEmpty());

    click(*m, Qt::RightButton, 4, 4); // already neither's: no shared mark
    click(*m, Qt::RightButton, 6, 4); // white's territory
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(m->Logic_Board->alive_double, 9);
    click(*m, Qt::RightButton, 1, 4); // own territory made shared
    EXPECT_EQ(frames(), QStringList{"0/808 [7,[1,1,4]]"});
    EXPECT_EQ(m->Logic_Board->alive_double, 10);
    click(*m, Qt::LeftButton, 3, 0); // own group dead
    EXPECT_EQ(frames(), QStringList{"0/803 [7,[1,3,0]]"});
    EXPECT_TRUE(m->Logic_Board->is_CalcDead(3, 8));
    ASSERT_EQ(host.msgs.size(), 2);
    EXPECT_EQ(std::get<2>(host.msgs[1]), TTenroShowManager::pack_Point(3, 0, STONE_BLACK));
}

// The opponent's shared-point marks are checked with the opponent's colour, as the opponent
// checked them, so both boards come to the same count.
TEST_F(PlayMng, OpponentMarksApplyWithTheSendersColour)
{
    auto black = start(9, STONE_BLACK);
    auto white = start(9, STONE_WHITE);
    for (auto *m : {black.get(), white.get()}) {
        twoWalls(*m);
        m->set_ModeSingleCalc();
    }
    // black marks one of its own stones shared: on white's board it must count the same
    ASSERT_EQ(black->game_markDBLive(3, 4), 1);
    EXPECT_EQ(white->game_NetmarkDBLive(3, 4, STONE_BLACK), 1);
    ASSERT_EQ(white->game_markDead(5, 0), 1);
    EXPECT_EQ(black->game_NetmarkDead(5, 0, STONE_WHITE), 1);
    EXPECT_EQ(black->game_calcResult(), white->game_calcResult());
    EXPECT_EQ(black->Logic_Board->alive_double, white->Logic_Board->alive_double);
    // bad input refused
    EXPECT_EQ(white->game_NetmarkDBLive(9, 4, STONE_BLACK), -1);
    EXPECT_EQ(white->game_NetmarkDBLive(4, 4, 3), -1);
    EXPECT_EQ(white->game_NetmarkDead(4, 4, STONE_BLACK), -1); // empty point
    EXPECT_EQ(white->game_NetmarkDead(3, 4, 0), -1);
}

TEST_F(PlayMng, DisconnectedOpponentBlocksGameInputButNotTrialPlay)
{
    auto m = start(9, STONE_BLACK);
    m->IS_INDISCONT = true;
    click(*m, Qt::LeftButton, 2, 2);
    EXPECT_EQ(m->get_NowStoneIndex(), 0);
    EXPECT_TRUE(m->Game_Turn);
    twoWalls(*m);
    m->set_ModeSingleCalc();
    click(*m, Qt::LeftButton, 3, 0);
    click(*m, Qt::RightButton, 4, 4);
    EXPECT_FALSE(m->Logic_Board->is_CalcDead(3, 0));
    EXPECT_TRUE(frames().isEmpty());

    m->SGF_Info.game_road = 9;
    m->SGF_Info.stone_id = {TTenroStone(2, 2, STONE_BLACK), TTenroStone(6, 6, STONE_WHITE)};
    ASSERT_EQ(m->set_ToDiscuss(), 1);
    m->go_Next(false);
    m->set_IsDiscussOwner(true);
    m->set_ToStudyPlay();
    EXPECT_EQ(frames(), QStringList{"0/1264 7"});
    click(*m, Qt::LeftButton, 4, 4);
    EXPECT_EQ(frames(), QStringList{"0/1268 [7,[2,4,4]]"}); // white follows the shown black move
    EXPECT_EQ(m->Play_Index, 1);

    m->set_IsDiscussOwner(false); // another user's click does nothing
    click(*m, Qt::LeftButton, 5, 5);
    EXPECT_TRUE(frames().isEmpty());
}

// ---------------------------------------------------------------- the counted result

TEST(PlayMngResult, SinglePrecisionTable)
{
    struct Case
    {
        const char *name;
        int32_t yield, white_yield;
        float C, J, B, W;
    };
    // Black: 100 stones + 84 territory = 184; white: 97 + 80 = 177; 3 black and 5 white stones
    // captured during the game: JB = 84 - 3 = 81, JW = 80 - 5 = 75, J = 6 before compensation.
    const Case cases[] = {
        {"even game", 0, 0, 184.0f - 180.5f - 3.75f, 6.0f - 6.5f, 184.0f, 177.0f},
        {"four stones", 4, 0, 184.0f - 180.5f - 2.0f, 6.0f, 182.0f, 179.0f},
        {"one stone", 1, 0, 3.5f, 6.0f, 184.0f, 177.0f},
        {"compensation 7", 0, 7, 3.5f + 3.5f, 6.0f + 7.0f, 184.0f, 177.0f},
        {"handicap and compensation", 3, 1, 3.5f + 0.5f, 7.0f, 184.0f, 177.0f},
    };
    TGoBoardRig rig(400, 300);
    for (const int32_t gamerule : {1, 2}) // the count does not depend on the rule
        for (const Case &c : cases) {
            TTenroGamePlayManager m(&rig.parent, 19, rig.res.get());
            TTenroBoard &b = *m.Logic_Board;
            b.black_count = 100;
            b.area_black = 84;
            b.white_count = 97;
            b.area_white = 80;
            b.dead_black = 3;
            b.dead_white = 5;
            TTENROGameRuleInfo rule;
            rule.game_rule = gamerule;
            rule.yield_count = c.yield;
            rule.white_yield = c.white_yield;
            m.game_setRule(rule);
            const QList<float> r = m.game_calcResult();
            ASSERT_EQ(r.size(), 6);
            EXPECT_EQ(r[0], c.C) << c.name;
            EXPECT_EQ(r[1], c.J) << c.name;
            EXPECT_EQ(r[2], c.B) << c.name;
            EXPECT_EQ(r[3], c.W) << c.name;
            EXPECT_EQ(r[4], 81.0f) << c.name;
            EXPECT_EQ(r[5], 75.0f) << c.name;
        }
    // The even game's margin is a quarter stone to white.
    TTenroGamePlayManager m(&rig.parent, 19, rig.res.get());
    m.Logic_Board->black_count = 184;
    EXPECT_EQ(m.game_calcResult()[0], -0.25f);
}

// Dead stones and shared points from a real count; the figures the other client gets too.
TEST_F(PlayMng, ResultFromMarkedBoard)
{
    auto m = start(9, STONE_BLACK);
    twoWalls(*m);
    m->put_ShowStone(1, 1, STONE_WHITE); // a white stone in black's area
    m->set_ModeSingleCalc();
    ASSERT_EQ(m->game_NetmarkDead(1, 1, STONE_WHITE), 1);
    ASSERT_EQ(m->game_markDBLive(0, 4), 1);
    const QList<float> r = m->game_calcResult();
    // black: 9 stones, 25 points, 1 dead white; white: 9 stones, 27 points; 10 shared points
    EXPECT_EQ(r[2], 9.0f + 25.0f + 1.0f + 5.0f);
    EXPECT_EQ(r[3], 9.0f + 27.0f + 5.0f);
    EXPECT_EQ(r[0], 40.0f - 40.5f - 3.75f);
}

// ---------------------------------------------------------------- look-on board

TEST_F(PlayMng, LookOnBoardReplaysMovesWithPassesOffTheBoard)
{
    TTenroGamePlayManager m(&rig.parent, 19, rig.res.get(), &host);
    m.set_MNGType(MNGTYPE_LKON);
    // on 9 lines a move at 12 is off the board: a pass, and the next move is still played
    m.ini_StonesInfo(9, 0,
                     {TTenroStone(2, 2, STONE_BLACK), TTenroStone(12, 3, STONE_WHITE), TTenroStone(4, 4, STONE_BLACK),
                      TTenroStone(3, 3, 7)});
    EXPECT_EQ(m.get_NowStoneIndex(), 3);
    EXPECT_EQ(m.Logic_Board->get_StoneColor(4, 4), STONE_BLACK);
    EXPECT_FALSE(m.Is_BlackTurn);
    m.ini_StonesInfo(19, 4);
    EXPECT_EQ(m.Logic_Board->get_NowBoardStones().size(), 4);
    EXPECT_FALSE(m.Is_BlackTurn);

    m.game_LkOnNetGoStone(3, 3, STONE_WHITE);
    EXPECT_TRUE(m.Is_BlackTurn);
    m.game_LkOnPassOne(STONE_BLACK);
    EXPECT_FALSE(m.Is_BlackTurn);
    EXPECT_EQ(m.game_LkOnRegret(), 1); // the pass
    EXPECT_TRUE(m.Is_BlackTurn);
    EXPECT_EQ(m.game_LkOnNetGoStone(19, 3, STONE_BLACK), -1);
    EXPECT_TRUE(host.msgs.isEmpty()); // the look-on board sends no stone messages

    // right click on the look-on board: the hint, also in other modes
    m.set_LkOnModeSingleCalc();
    const QPoint q = px(m, 0, 0);
    m.ShowCtrl_MouseDown(Qt::RightButton, q.x(), q.y());
    EXPECT_EQ(m.Label_Hint->text(), QStringLiteral(" A , 1  "));

    // the players' marks, shown without stone messages or requests
    m.ini_StonesInfo(9, 0);
    twoWalls(m);
    m.set_LkOnModeSingleCalc();
    EXPECT_EQ(m.game_LkOnNetmarkDead(5, 2, STONE_WHITE), 1);
    EXPECT_TRUE(m.Logic_Board->is_CalcDead(5, 8));
    EXPECT_EQ(m.game_LkOnNetmarkDBLive(1, 1, STONE_BLACK), 1);
    EXPECT_EQ(m.game_LkOnNetmarkDBLive(4, 4, 0), -1);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(host.msgs.isEmpty());
}

// ---------------------------------------------------------------- discussion

namespace {
void fiveMoves(TTenroGamePlayManager &m)
{
    m.SGF_Info.game_road = 9;
    m.SGF_Info.stone_id = {TTenroStone(2, 2, STONE_BLACK), TTenroStone(6, 6, STONE_WHITE),
                           TTenroStone(9, 9, STONE_BLACK), // off 9 lines: a pass
                           TTenroStone(6, 2, STONE_WHITE), TTenroStone(2, 6, STONE_BLACK)};
}
} // namespace

TEST_F(PlayMng, BrowsingTheRecord)
{
    auto m = start(9, STONE_BLACK);
    EXPECT_EQ(m->set_ToDiscuss(), 0); // no record yet
    fiveMoves(*m);
    ASSERT_EQ(m->set_ToDiscuss(), 1);
    EXPECT_EQ(m->Now_Mod, PLAYMOD_DISCUSS);
    EXPECT_EQ(m->go_ToNum(0), 0);
    EXPECT_TRUE(frames().isEmpty());

    EXPECT_EQ(m->go_ToNum(99), 1);
    EXPECT_EQ(m->St_Index, 5);
    EXPECT_EQ(m->get_NowStoneIndex(), 5);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(2, 6), STONE_BLACK);
    EXPECT_EQ(frames(), QStringList{"0/1262 [7,5]"});
    EXPECT_EQ(host.sounds, QList<QByteArray>{"go"}); // one sound for the jump

    EXPECT_EQ(m->go_Next(true), 0); // at the end
    EXPECT_EQ(m->go_Pres(true), 1);
    EXPECT_EQ(m->go_Pres5(), 1);
    EXPECT_EQ(m->St_Index, 0);
    EXPECT_EQ(m->go_Next(true), 1);
    EXPECT_EQ(m->go_Next5(), 1);
    EXPECT_EQ(m->go_Start(true), 1);
    EXPECT_EQ(m->go_Start(true), 0);
    EXPECT_EQ(m->go_End(), 1);
    EXPECT_EQ(frames(), (QStringList{"0/1252 7", "0/1254 7", "0/1258 7", "0/1260 7", "0/1256 7", "0/1262 [7,5]"}));
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), 4);

    // Ended two moves back and inside a trial: the board is the game's end again, and says nothing.
    const QList<TTenroStone> atEnd = m->Logic_Board->get_NowBoardStones();
    m->go_Pres(true);
    m->go_Pres(true);
    m->set_ToStudyPlay();
    frames();
    m->set_DiscussOver();
    EXPECT_EQ(m->Now_Mod, PLAYMOD_NONE);
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones(), atEnd);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(m->go_Next(true), 0);
    EXPECT_TRUE(frames().isEmpty());
}

// The follower's board reaches the owner's position from the owner's steps.
TEST_F(PlayMng, FollowerBoardStaysEqual)
{
    auto own = start(9, STONE_BLACK);
    auto fol = start(9, STONE_WHITE);
    for (auto *m : {own.get(), fol.get()}) {
        fiveMoves(*m);
        m->set_ToDiscuss();
    }
    own->set_IsDiscussOwner(true);
    auto same = [&] { EXPECT_EQ(own->Logic_Board->get_NowBoardStones(), fol->Logic_Board->get_NowBoardStones()); };
    own->go_Next5();
    fol->go_RecNext5();
    own->go_Pres(true);
    fol->go_RecPres();
    same();
    own->set_ToStudyPlay();
    fol->go_RecSetStudyPlay();
    EXPECT_TRUE(own->Is_BlackTurn); // the last shown move is white's
    own->add_Stone(4, 4, false, STONE_BLACK);
    fol->go_RecAddStone(4, 4, STONE_BLACK);
    same();
    own->go_Pres(true);
    fol->go_RecPres();
    same();
    own->set_ToStudyOnly();
    fol->go_RecSetStudyOnly();
    own->go_ToNum(2);
    fol->go_RecJump(2);
    same();
    EXPECT_EQ(fol->Now_Mod, PLAYMOD_DISCUSS);
    EXPECT_EQ(frames(), (QStringList{"0/1260 7", "0/1252 7", "0/1264 7", "0/1268 [7,[1,4,4]]", "0/1252 7", "0/1266 7",
                                     "0/1262 [7,2]"}));
}

TEST_F(PlayMng, LabelsStopAfterNineAndZ)
{
    auto m = start(9, STONE_BLACK);
    fiveMoves(*m);
    m->set_ToDiscuss();
    m->set_IsDiscussOwner(true);
    m->set_MarkMode(MARKMODE_NUMBER); // outside trial play: back to stones
    EXPECT_EQ(m->Mark_Mode, MARKMODE_ALTERNATE);
    m->set_ToStudyPlay();
    frames();

    m->set_MarkMode(MARKMODE_NUMBER);
    for (int32_t k = 0; k < 9; ++k)
        click(*m, Qt::LeftButton, k, 8);
    click(*m, Qt::LeftButton, 0, 7);
    EXPECT_EQ(m->St_Marks.size(), 9);
    EXPECT_EQ(m->St_Marks.last().adchr, QLatin1Char('9'));
    const QStringList f = frames();
    ASSERT_EQ(f.size(), 9);
    EXPECT_EQ(f.first(), R"(0/1270 [7,["1",0,8]])");

    EXPECT_EQ(m->clear_Marks(true), 1);
    EXPECT_EQ(frames(), QStringList{"0/1272 7"});
    EXPECT_EQ(m->clear_Marks(true), 0);

    m->set_MarkMode(MARKMODE_LETTER);
    int placed = 0;
    for (int32_t k = 0; k < 27; ++k)
        placed += m->add_CNMark(k % 9, k / 9, false) == 1;
    EXPECT_EQ(placed, 26);
    EXPECT_EQ(m->St_Marks.last().adchr, QLatin1Char('Z'));
    EXPECT_EQ(m->add_CNMark(9, 0, false), -1);
}

// A handicap record: the stones come with entering the discussion, go at the start and come
// back as a step of their own; trial play on them alone starts with white.
TEST_F(PlayMng, HandicapRecordStepsItsSetupStones)
{
    auto m = start(9, STONE_BLACK);
    m->SGF_Info.game_road = 9;
    m->SGF_Info.yield_stones = {QPoint(2, 2), QPoint(6, 6)};
    m->SGF_Info.add_marks = {Stone_Mark{4, 4, QLatin1Char('A'), -1}};
    m->SGF_Info.stone_id = {TTenroStone(6, 2, STONE_WHITE), TTenroStone(2, 6, STONE_BLACK)};
    ASSERT_EQ(m->set_ToDiscuss(), 1);
    EXPECT_EQ(m->Yd_index, 1);
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), 2);

    EXPECT_EQ(m->go_Pres(true), 1); // at move 0: the set-up stones go
    EXPECT_EQ(m->Yd_index, 0);
    EXPECT_TRUE(m->Logic_Board->get_NowBoardStones().isEmpty());
    EXPECT_EQ(m->go_Pres(true), 0);
    EXPECT_EQ(m->go_Next(true), 1); // only the set-up stones and their labels
    EXPECT_EQ(m->St_Index, 0);
    EXPECT_EQ(m->St_Marks.size(), 1);
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), 2);
    EXPECT_EQ(frames(), (QStringList{"0/1252 7", "0/1258 7"}));

    m->set_IsDiscussOwner(true);
    m->set_ToStudyPlay();
    EXPECT_FALSE(m->Is_BlackTurn);
    EXPECT_TRUE(m->St_Marks.isEmpty());
    m->go_RecAddMark(9, 0, QLatin1Char('B')); // off the board: dropped
    m->go_RecAddMark(0, 0, QChar());          // no character: dropped
    m->go_RecAddMark(0, 0, QLatin1Char('B'));
    EXPECT_EQ(m->St_Marks.size(), 1);
    m->set_ToStudyOnly();
    EXPECT_EQ(m->St_Marks.size(), 1); // the record's label again
    EXPECT_EQ(m->St_Marks.first().adchr, QLatin1Char('A'));
}
