// The Chinese-chess contest game: the board's eight-ply delay for plain viewers, the handler's
// full-screen decision and announcement, and the room's game from the ready countdown to the end.
#include "CTenroDrawUtil.h"
#include "CCChsCntGmRig.h"
#include "CCChsSkinPictures.h"
#include "CClockLook.h"
#include "CWidgetContrast.h"

#include <QApplication>

#include "CDlgCChsQPStudy.h"
#include "CDlgCtGmFullScrCC.h"
#include "CKZCCQPStudyMng.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include "CTenroUiEnv.h"
#include <gtest/gtest.h>

namespace test_cchs_cntgm {

using namespace cccntrig;
using M = TKZCCQXCntGmMng;

// ---- the board ----------------------------------------------------------------------------

struct TBoard
{
    TRigEnv env;
    TBoardHost host;
    QWidget panel;
    std::unique_ptr<TTenroResourceMIX> res;
    QTemporaryDir dir;
    std::unique_ptr<M> m;
    // role -1 watcher, 1 red, 2 black; mng: the own record says contest manager.
    explicit TBoard(int32_t role = -1, bool mng = false)
    {
        panel.resize(500, 560);
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 1, false);
        m = std::make_unique<M>(&panel, res.get(), &host);
        m->Own_UserId = role == 2 ? "u2" : role == 1 ? "u1" : "w";
        m->Own_IsCntMng = mng;
        m->game_setSelfActor(role);
        m->game_Start(rule(600, 10), "u1");
    }
    // Plies from..to-1 of the quiet game, as received.
    void feed(int from, int to)
    {
        for (int i = from; i < to; ++i)
            m->game_GoStone(quiet_Plies()[i].first, quiet_Plies()[i].second);
    }
    int board_Moves() const { return m->get_HisStoneMVCount(); }
};

TEST(CChsCntGmMng, PlainViewerSeesPlyNWhenPlyNPlus8ArrivesOthersLive)
{
    struct Row
    {
        int32_t role;
        bool mng;
        int delay;
    };
    for (const Row r : {Row{-1, false, 8}, Row{-1, true, 0}})
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(QStringLiteral("mng %1 plies %2").arg(r.mng).arg(n).toStdString());
            TBoard b(r.role, r.mng);
            b.feed(0, n);
            EXPECT_EQ(b.m->get_NowStCount(), n);
            EXPECT_EQ(b.m->St_Index, std::max(0, n - r.delay));
            EXPECT_EQ(b.board_Moves(), b.m->St_Index);
            // The clocks of a plain viewer stand still below nine moves.
            EXPECT_EQ(b.m->can_ShowStone_ByLkOn(), r.mng || n > 8);
            bool ok = false;
            const CSCCMovPs last = b.m->get_LastStep(ok);
            EXPECT_EQ(ok, n - 1 - r.delay >= 0);
            if (ok) {
                EXPECT_EQ(last.src_pos, quiet_Plies()[n - 1 - r.delay].first);
            }
        }
}

TEST(CChsCntGmMng, BrowsingViewerIsNotMovedByArrivalsAndFollowsAgainAtTheEnd)
{
    TBoard b;
    b.feed(0, 12);
    ASSERT_EQ(b.m->St_Index, 4);
    b.m->go_Pres();
    EXPECT_EQ(b.m->St_Index, 3);
    EXPECT_EQ(b.m->UsLkOn_Md, M::LK_BROWSE);
    b.feed(12, 15);
    EXPECT_EQ(b.m->St_Index, 3);
    EXPECT_EQ(b.board_Moves(), 3);
    // Forward stops eight short of the game and follows again there.
    b.m->go_End();
    EXPECT_EQ(b.m->St_Index, 7);
    EXPECT_EQ(b.m->UsLkOn_Md, M::LK_FOLLOW);
    b.feed(15, 16);
    EXPECT_EQ(b.m->St_Index, 8);
    // Below nine moves a viewer cannot step back at all.
    TBoard few;
    few.feed(0, 8);
    few.m->go_Start();
    EXPECT_EQ(few.m->UsLkOn_Md, M::LK_FOLLOW);
    EXPECT_EQ(few.m->St_Index, 0);
}

TEST(CChsCntGmMng, NextFiveAddsEightForEverybody)
{
    // A manager sees live, but "next 5" still counts eight plies before following again.
    TBoard b(-1, true);
    b.feed(0, 20);
    b.m->go_Start();
    ASSERT_EQ(b.m->St_Index, 0);
    const int expect[][2] = {{5, M::LK_BROWSE}, {10, M::LK_BROWSE}, {15, M::LK_FOLLOW}};
    for (const auto &e : expect) {
        b.m->go_Next5();
        EXPECT_EQ(b.m->St_Index, e[0]);
        EXPECT_EQ(b.m->UsLkOn_Md, e[1]);
    }
    EXPECT_EQ(b.board_Moves(), 15);
    b.m->go_End();
    EXPECT_EQ(b.m->St_Index, 20);
}

TEST(CChsCntGmMng, StudyCopyStopsEightShortButForManagersAndIsWholeAfterTheGame)
{
    struct Row
    {
        int32_t role;
        bool mng;
        int plies;
        int expect; // moves in the copy, -1 none
    };
    for (const Row r : {Row{-1, false, 8, -1}, Row{-1, false, 12, 4}, Row{1, false, 12, 4}, Row{-1, true, 5, 5},
                        Row{-1, true, 12, 12}}) {
        SCOPED_TRACE(QStringLiteral("role %1 mng %2 plies %3").arg(r.role).arg(r.mng).arg(r.plies).toStdString());
        TBoard b(r.role, r.mng);
        // A player's board takes the opponent's moves as the server sends them; here every ply.
        b.feed(0, r.plies);
        auto qp = b.m->get_NowStdyManulChs();
        EXPECT_EQ(qp ? int(qp->stone_id.size()) : -1, r.expect);
    }
    TBoard b;
    b.feed(0, 12);
    b.m->game_Over();
    EXPECT_EQ(b.m->St_Index, 12);
    EXPECT_EQ(b.m->UsLkOn_Md, M::LK_BROWSE);
    EXPECT_EQ(b.m->UsTp_Self, -1);
    auto qp = b.m->get_NowStdyManulChs();
    ASSERT_TRUE(qp);
    EXPECT_EQ(qp->stone_id.size(), 12);
    bool ok = false;
    const KZCCMovPsList last8 = b.m->get_LastStep_All(ok);
    ASSERT_EQ(last8.size(), 8);
    EXPECT_EQ(last8.first().src_pos, quiet_Plies()[4].first);
    // After the game the navigation has no delay.
    b.m->go_Start();
    b.m->go_Next5();
    EXPECT_EQ(b.m->St_Index, 5);
}

TEST(CChsCntGmMng, EntryAndRefusedMoves)
{
    // A viewer entering a game of five moves sees the opening position.
    TBoard v;
    v.m->ini_QPAllInfo(rule(600, 10), "u1", false, QString(), quiet_Moves(5));
    EXPECT_EQ(v.m->St_Index, 0);
    EXPECT_FALSE(v.m->can_ShowStone_ByLkOn());
    EXPECT_FALSE(v.m->Is_GmFstTurn);
    // A player (second mover) entering sees everything, black at the bottom, on his turn.
    TBoard p(2);
    p.m->ini_QPAllInfo(rule(600, 10), "u1", false, QString(), quiet_Moves(5));
    EXPECT_EQ(p.m->St_Index, 5);
    EXPECT_FALSE(p.m->get_IsRedDown());
    EXPECT_TRUE(p.m->Game_Turn);
    EXPECT_EQ(p.m->UsTp_Self, 2);
    // A move the board refuses ends the entry's list there.
    KZCCMovPsList bad = quiet_Moves(6);
    bad.append(CSCCMovPs(QPoint(4, 9), QPoint(4, 5)));
    bad.append(quiet_Moves(8).mid(6));
    TBoard e(-1, true);
    e.m->ini_QPAllInfo(rule(600, 10), "u1", false, QString(), bad);
    EXPECT_EQ(e.m->get_NowStCount(), 6);
    EXPECT_EQ(e.board_Moves(), 6);
    // A received move with a point off the board is no move: nothing stored, the turn stays.
    const bool turn = e.m->Is_GmFstTurn;
    EXPECT_EQ(e.m->game_GoStone(QPoint(4, 9), QPoint(4, 10)), KZCC_MV_ILLEGAL);
    EXPECT_EQ(e.m->get_NowStCount(), 6);
    EXPECT_EQ(e.m->Is_GmFstTurn, turn);
    // An over game is shown whole, whoever enters.
    TBoard o;
    o.m->ini_QPAllInfo(rule(600, 10), "u1", true, "RL+", quiet_Moves(12));
    EXPECT_EQ(o.m->St_Index, 12);
    EXPECT_EQ(o.m->Mng_Mode, M::MD_OVER);
}

// A received move the board refuses is the game's all the same: recorded, the turn passes and
// the navigation counts it, taking back on the board only what the board took.
TEST(CChsCntGmMng, RefusedReceivedMoveIsRecordedAndCounted)
{
    struct Row
    {
        int32_t role;
        bool mng;
        int shown; // record moves shown after 17 arrivals
    };
    for (const Row r : {Row{1, false, 17}, Row{-1, true, 17}, Row{-1, false, 9}}) {
        SCOPED_TRACE(QStringLiteral("role %1 mng %2").arg(r.role).arg(r.mng).toStdString());
        TBoard b(r.role, r.mng);
        b.feed(0, 6);
        const bool turn = b.m->Is_GmFstTurn;
        // the red king cannot jump four rows
        b.m->game_GoStone(QPoint(4, 9), QPoint(4, 5));
        EXPECT_EQ(b.m->get_NowStCount(), 7);
        EXPECT_NE(b.m->Is_GmFstTurn, turn);
        EXPECT_EQ(b.m->Manul_Chs.stone_id.last().src_pos, QPoint(4, 9));
        b.feed(6, 16);
        EXPECT_EQ(b.m->get_NowStCount(), 17);
        EXPECT_EQ(b.m->St_Index, r.shown);
        EXPECT_EQ(b.board_Moves(), r.shown - 1);
        // after the game: the whole record both ways, and back over the refused move
        b.m->game_Over();
        EXPECT_EQ(b.m->St_Index, 17);
        EXPECT_EQ(b.board_Moves(), 16);
        b.m->go_Start();
        EXPECT_EQ(b.board_Moves(), 0);
        b.m->go_End();
        EXPECT_EQ(b.m->St_Index, 17);
        EXPECT_EQ(b.board_Moves(), 16);
        const std::pair<int, int> back[] = {{12, 11}, {7, 6}};
        for (const auto &[st, moves] : back) {
            b.m->go_Pres5();
            EXPECT_EQ(b.m->St_Index, st);
            EXPECT_EQ(b.board_Moves(), moves);
        }
        for (const auto &[st, moves] : {std::pair{6, 6}, std::pair{5, 5}}) {
            EXPECT_EQ(b.m->go_Pres(), 1);
            EXPECT_EQ(b.m->St_Index, st);
            EXPECT_EQ(b.board_Moves(), moves);
        }
        b.m->go_Next5();
        EXPECT_EQ(b.m->St_Index, 10);
        EXPECT_EQ(b.board_Moves(), 9);
    }
}

TEST(CChsCntGmMng, OwnClicksSelectReselectAndNeverSendAnIllegalMove)
{
    TBoard b(1);
    QList<int32_t> moved;
    b.m->on_SelfMove = [&](const QPoint &, const QPoint &, int32_t r) { moved << r; };
    b.m->click_Point({0, 9});
    EXPECT_EQ(b.m->sel_pos, QPoint(0, 9));
    b.m->click_Point({1, 9});
    EXPECT_EQ(b.m->sel_pos, QPoint(1, 9));
    b.m->click_Point({1, 5}); // a horse cannot go there
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(b.m->get_NowStCount(), 0);
    EXPECT_EQ(b.m->get_HisStoneMVCount(), 0);
    b.m->click_Point({1, 9});
    b.m->click_Point({2, 7});
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(b.m->get_NowStCount(), 1);
    EXPECT_FALSE(b.m->Game_Turn);
    // Off turn nothing is taken.
    b.m->click_Point({0, 9});
    EXPECT_EQ(b.m->sel_pos, QPoint(-1, -1));
}

// ---- the handler --------------------------------------------------------------------------

TEST(CChsCntGmHandler, FullScreenDecision)
{
    struct Row
    {
        const char *own;
        bool inzone, hascnt, iscsm, cntfull, gmfull;
        bool full;
    };
    const Row rows[] = {
        {"w", true, true, false, true, true, false}, // a watcher always gets a tab
        {"w", false, false, false, false, false, false},
        {"u1", false, false, false, false, false, true}, // unknown to the zone
        {"u2", true, true, true, false, true, false},    // a club contest's flag decides
        {"u1", true, true, true, true, false, true},
        {"u1", true, true, false, true, false, false}, // else the game's flag
        {"u2", true, false, false, false, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.own);
        TCntGame g(QLatin1String(r.own));
        TCCCntGmLook lk;
        lk.hasgame = r.inzone;
        lk.hascnt = r.hascnt;
        lk.iscsm = r.iscsm;
        lk.cntfull = r.cntfull;
        lk.gmfull = r.gmfull;
        g.c.zone["g1"] = lk;
        g.announce();
        ASSERT_TRUE(g.room());
        EXPECT_EQ(g.c.wnd.first(), r.full ? "fullscr:30" : "tab:30");
        EXPECT_EQ(g.c.wnd.contains("showfull:30"), r.full);
        EXPECT_EQ(g.room()->get_RoomNum(), 30);
        // The registry finds the room (its window first).
        int tb = -1;
        EXPECT_EQ(g.c.bean->get_CCQXCntGmRm(30, tb), static_cast<ICChsCntGmRoom *>(g.room()));
        EXPECT_EQ(tb >= 0, !r.full);
    }
}

TEST(CChsCntGmHandler, EntryDecidesOnlyForARunningGameAndWhenNoRoomIsOpen)
{
    for (int32_t status : {3, 4}) {
        TCntGame g("u1");
        g.c.bean->dts_GoQXGm_CmStRm(g.entry(status, 10));
        EXPECT_EQ(g.c.wnd.first(), status == 3 ? "fullscr:30" : "tab:30");
    }
    TCntGame g("u1");
    g.c.zone["g1"].hasgame = true; // a tab by the game's flag
    g.announce();
    g.c.wnd.clear();
    g.c.bean->dts_GoQXGm_CmStRm(g.entry(3, 4));
    EXPECT_EQ(g.c.wnd, QStringList{"page:-1"});
    EXPECT_EQ(g.c.cntRooms.size(), 1);
    EXPECT_EQ(g.room()->manager()->get_NowStCount(), 4);
}

TEST(CChsCntGmHandler, DoubleScoreQuestionOnlyForTheSecondPlayerAndRefusalClosesLater)
{
    {
        TCntGame g("u1");
        g.announce(true);
        EXPECT_FALSE(g.c.wnd.filter("dbscr").size());
        EXPECT_TRUE(g.c.take().filter("3711").isEmpty());
    }
    {
        TCntGame g("u2");
        g.announce(true);
        EXPECT_EQ(g.c.take().filter("3711"), QStringList{"3711:30,c1,1"});
        EXPECT_TRUE(g.c.closed.isEmpty());
    }
    {
        TCntGame g("u2");
        g.c.dbScrAnswer = false;
        g.announce(true);
        EXPECT_EQ(g.c.take().filter("3711"), QStringList{"3711:30,c1,0"});
        EXPECT_TRUE(g.c.wnd.contains("dbscrover:c1,g1"));
        EXPECT_EQ(g.c.closed, QList<int32_t>{30});
    }
    {
        // The room went while the question was open: the answer still goes, nothing is closed.
        TCntGame g("u2");
        g.c.dbScrAnswer = false;
        g.c.during = [&g] { delete g.room(); };
        g.announce(true);
        EXPECT_EQ(g.c.take().filter("3711"), QStringList{"3711:30,c1,0"});
        EXPECT_TRUE(g.c.closed.isEmpty());
    }
}

TEST(CChsCntGmHandler, ComeBackLeavesTheTabsAloneForAFullScreenRoomAndStrangersOnlyJoinTheList)
{
    TCntGame f("u1"); // full screen: unknown to the zone
    f.announce();
    f.start();
    f.c.wnd.clear();
    f.c.bean->dts_CCQXGm_RecGmUsComBack(30, "u2", false, false, 500, 400, 0, 1, 1);
    EXPECT_TRUE(f.c.wnd.filter("page").isEmpty());
    TCntGame t("w");
    t.announce();
    t.start();
    t.c.wnd.clear();
    t.c.know("x");
    t.c.bean->dts_CCQXGm_RecGmUsComBack(30, "x", true, true, 1, 2, 3, 4, 1);
    EXPECT_EQ(t.c.wnd, QStringList{"page:100"});
    EXPECT_TRUE(t.room()->listed_UserIds().contains("x"));
    EXPECT_FALSE(t.room()->IsGmUsDsNet_Fst);
    EXPECT_FALSE(t.room()->Timer_DisCt->isActive());
    // Notices for a room that is not open do nothing.
    t.c.bean->dts_CCQXGm_RecGameOver(31, 1, "RL+");
    t.c.bean->dts_CCQXGm_RecGmUsComBack(31, "u1", true, false, 1, 2, 3, 4, 1);
}

// ---- the room -----------------------------------------------------------------------------

TEST(CChsCntGmRoom, ReadyCountdownGuessAndStartForTheSecondMover)
{
    TCntGame g("u2");
    g.c.zone["g1"].hasgame = true;
    g.announce(false, 5);
    TFmCCQXCntGmRm *rm = g.room();
    EXPECT_TRUE(rm->Timer_GmReady->isActive());
    EXPECT_EQ(rm->Status_CntGm, TFmCCQXCntGmRm::ST_PLAY);
    EXPECT_TRUE(g.c.wnd.contains("hallready"));
    EXPECT_FALSE(rm->Btn_RExtRoom->isEnabled());
    for (int i = 0; i < 6; ++i)
        rm->Timer_GmReadyTimer();
    EXPECT_FALSE(rm->Timer_GmReady->isActive());
    // The guess: only the first choice is a true answer.
    for (int idx : {0, 1}) {
        g.c.guessAnswer = idx;
        rm->showDlg_GuessStone(true);
        EXPECT_EQ(g.c.take().filter("3710"), QStringList{QStringLiteral("3710:30,%1,1").arg(idx == 0 ? 1 : 0)});
    }
    g.start("u1");
    EXPECT_FALSE(rm->manager()->get_IsRedDown());
    EXPECT_EQ(rm->manager()->UsTp_Self, 2);
    QLayout *col = rm->Panel_SctUser->parentWidget()->layout();
    EXPECT_GT(col->indexOf(rm->Panel_SctUser), col->indexOf(rm->Panel_FstUser));
    EXPECT_TRUE(rm->Memo_GmInfo->toPlainText().contains("GAME_READYOTHERGO"));
    EXPECT_TRUE(rm->Timer_Cal->isActive());
    EXPECT_TRUE(rm->Timer_HeatBeat->isActive());
    EXPECT_TRUE(rm->manager()->Is_GmFstTurn);
    // Black's nickname first in the title during play.
    EXPECT_TRUE(rm->get_FrameTitleInfo().startsWith("show g1 nick_u2"));
}

// The room's buttons wear the platform's skins with their fonts and pictures: resign light B large
// and bold, leave light B, draw offer, menu and study light A in the big font, the prepared lines
// dark; the step buttons small A with the step pictures above, the board buttons small B with the
// tool pictures, the faces button its picture; the rule labels and the chat line in the big font;
// the clocks extra large and bold. Before, all of them were plain buttons in the window's font.
TEST(CChsCntGmRoom, ButtonsWearTheirSkinsFontsAndPictures)
{
    TCntGame g("u2");
    TCCSkinPictures skin(*g.c.res);
    const TTenroResourceMIX &res = *g.c.res;
    const TTenroUiEnv &ui = tenroUi();
    g.announce(false, 5);
    TFmCCQXCntGmRm *rm = g.room();
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(rm->Btn_ToLoss->S_BKNormPic(), res.BTNBKLGTB_NM);
    EXPECT_TRUE(skin.boldIn(rm->Btn_ToLoss->S_Font(), ui.SFT_XBIG));
    EXPECT_EQ(rm->Btn_RExtRoom->S_BKNormPic(), res.BTNBKLGTB_NM);
    EXPECT_TRUE(skin.plainIn(rm->Btn_RExtRoom->S_Font(), ui.SFT_BIG));
    for (TKZImgGdiBitBtn *b : {rm->Btn_ToStdOff, rm->Btn_RMenu, rm->Btn_RStudy}) {
        EXPECT_EQ(b->S_BKNormPic(), res.BTNBKLGTA_NM) << b->objectName().toStdString();
        EXPECT_TRUE(skin.plainIn(b->S_Font(), ui.SFT_BIG)) << b->objectName().toStdString();
    }
    EXPECT_EQ(rm->Btn_PreChatMsg->S_BKNormPic(), res.BTNBKDARK_NM);
    EXPECT_TRUE(skin.plainIn(rm->Btn_PreChatMsg->S_Font(), ui.SFT_NORM));
    EXPECT_EQ(rm->Btn_RStudy->Caption(), tenroText("CAP_STUDYGO"));

    int i = 0;
    for (TKZImgGdiBitBtn *b :
         {rm->Btn_goStart, rm->Btn_goPres5, rm->Btn_goPres, rm->Btn_goNext, rm->Btn_goNext5, rm->Btn_goEnd}) {
        EXPECT_EQ(b->S_BKNormPic(), res.SMBTNList_A.value(0)) << i;
        EXPECT_TRUE(skin.hasIcon(b, res.DirectBtnList, res.DirectBtnAList, i)) << i;
        EXPECT_EQ(b->S_ShowPicLayout(), blGlyphTop) << i;
        ++i;
    }
    i = 1;
    for (TKZImgGdiBitBtn *b : {rm->Btn_ShowTools, rm->Btn_ShowCodP, rm->Btn_FullScreenP}) {
        EXPECT_EQ(b->S_BKNormPic(), res.SMBTNList_B.value(0)) << i;
        EXPECT_TRUE(skin.hasIcon(b, res.NormToolsBtnList, res.NormToolsBtnAList, i)) << i;
        EXPECT_TRUE(b->S_IsOnlyBdInHot()) << i;
        ++i;
    }
    EXPECT_EQ(rm->Btn_TrsBoard->S_BKNormPic(), res.SMBTNList_B.value(0));
    EXPECT_TRUE(rm->Btn_TrsBoard->S_IsOnlyBdInHot());
    EXPECT_TRUE(skin.hasIcon(rm->Btn_ChatImgs, res.SBtnIcnList, res.SBtnIcnAList, 2));
    EXPECT_TRUE(rm->Btn_ChatImgs->S_bkTransparent());
    // the clocks in the game clocks' class, the disconnection countdown three points larger
    for (QLabel *clk : {rm->SpTm_Rd_AllTm, rm->SpTm_Bk_AllTm})
        EXPECT_TRUE(skin.boldIn(clk->font(), ui.SFT_XBIG)) << clk->objectName().toStdString();
    EXPECT_EQ(rm->SpTm_DisCnt->font().pointSizeF(), ui.SFT_XBIG.pointSizeF() + 3);

    // The tool-bar button swaps both its pictures and its hint with the bar.
    rm->window()->show();
    rm->Btn_ShowTools->Click();
    EXPECT_TRUE(rm->Pnl_Lft_BtmBase->isHidden());
    EXPECT_EQ(rm->Btn_ShowTools->S_ShowPic(), res.NormToolsBtnList.value(0));
    EXPECT_EQ(rm->Btn_ShowTools->S_DisableShowPic(), res.NormToolsBtnList.value(0));
    EXPECT_EQ(rm->Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    rm->Btn_ShowTools->Click();
    EXPECT_FALSE(rm->Pnl_Lft_BtmBase->isHidden());
    EXPECT_EQ(rm->Btn_ShowTools->S_ShowPic(), res.NormToolsBtnList.value(1));

    for (QWidget *w : std::initializer_list<QWidget *>{rm->Label_LmtmInfo, rm->Label_StpTmInfo, rm->Edit_Chat})
        EXPECT_EQ(w->font().pointSize(), ui.SFT_BIG.pointSize()) << w->objectName().toStdString();
    EXPECT_EQ(rm->Memo_GmInfo->font().pointSize(), ui.SFT_NORM.pointSize());
    // the ready count-down's caption over the board
    EXPECT_EQ(rm->Lbl_RdyGm->font().pointSize(), ui.SFT_XBIG.pointSize());
    EXPECT_TRUE(rm->Lbl_RdyGm->font().bold());
}

// The bottom bar lies on background picture 11 and the ready count-down's panel on picture 6, as
// they show around their controls; before, the bar had the bare frame and the panel a beige ground
// of its own.
TEST(CChsCntGmRoom, BottomBarAndReadyPanelLieOnTheirBackgroundPictures)
{
    TCntGame g("u2");
    QList<QImage> &bak = g.c.res->bak_bmpList;
    bak.clear();
    for (int i = 0; i < 12; ++i)
        bak << TCCSkinPictures::pic(100 + i, 8, 8);
    g.announce(false, 5);
    TFmCCQXCntGmRm *rm = g.room();
    ASSERT_NE(rm, nullptr);
    rm->window()->show();
    ASSERT_TRUE(rm->Pnl_GmReady->isVisible());
    ASSERT_TRUE(rm->Pnl_Lft_BtmBase->isVisible());
    const QImage bar = rm->Pnl_Lft_BtmBase->grab().toImage(), ready = rm->Pnl_GmReady->grab().toImage();
    EXPECT_EQ(bar.pixelColor(1, 1), bak[11].pixelColor(0, 0));
    EXPECT_EQ(bar.pixelColor(1, bar.height() - 2), bak[11].pixelColor(0, 0));
    EXPECT_EQ(ready.pixelColor(1, 1), bak[6].pixelColor(0, 0));
    EXPECT_EQ(ready.pixelColor(ready.width() - 2, ready.height() - 2), bak[6].pixelColor(0, 0));
}

// The ready count-down in its style, white figures on dark red as the Go room's; the
// disconnection count-down stays out of sight until a player is away.
TEST(CChsCntGmRoom, ReadyCountDownInItsStyleDisconnectionCountDownHidden)
{
    TCntGame g("u1");
    g.announce(false, 5);
    TFmCCQXCntGmRm *rm = g.room();
    rm->window()->show();
    ASSERT_TRUE(rm->STmShow_GmReady->isVisible());
    EXPECT_FALSE(rm->SpTm_DisCnt->isVisible());
    const QImage img = rm->STmShow_GmReady->grab().toImage();
    int red = 0, white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 140 && c.green() < 70 && c.blue() < 70;
            white += c.red() > 230 && c.green() > 230 && c.blue() > 230;
        }
    EXPECT_GT(red, img.width() * img.height() / 2) << "a dark red plate";
    EXPECT_GT(white, 4) << "white figures";
}

TEST(CChsCntGmRoom, WatcherSeesTheCountdownOfAnAddedGameOnly)
{
    for (bool added : {false, true}) {
        TCntGame g("w");
        g.announce(false, 5, added);
        EXPECT_EQ(g.room()->Timer_GmReady->isActive(), added);
        EXPECT_EQ(g.room()->Status_CntGm, TFmCCQXCntGmRm::ST_NONE);
    }
}

TEST(CChsCntGmRoom, OwnMoveSendsTimePlusStepAndTheEchoOnlyCorrectsTheClock)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    rm->manager()->click_Point({0, 9});
    rm->manager()->click_Point({0, 8});
    EXPECT_EQ(g.c.take(), QStringList{"20200:30,610,0,9,0,8"});
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 610);
    g.rec_Ply(0, "u1", 605);
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 605);
    EXPECT_EQ(rm->manager()->get_NowStCount(), 1);
    EXPECT_EQ(rm->manager()->get_HisStoneMVCount(), 1);
    // The opponent's move: played, his clock set, the own turn.
    g.rec_Ply(1, "u2", 590);
    EXPECT_EQ(rm->manager()->get_NowStCount(), 2);
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 590);
    EXPECT_TRUE(rm->manager()->Game_Turn);
    EXPECT_TRUE(rm->Btn_ToStdOff->isEnabled());
    // A move the board refuses is recorded, its time kept, and the player told.
    rm->manager()->click_Point({0, 8});
    rm->manager()->click_Point({0, 7});
    g.c.take();
    g.c.bean->dts_CCQXCntGm_RecStepGo(30, "u2", 580, QPoint(4, 0), QPoint(4, 5));
    EXPECT_EQ(rm->manager()->get_NowStCount(), 4);
    EXPECT_EQ(rm->manager()->get_HisStoneMVCount(), 3);
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 580);
    EXPECT_TRUE(rm->manager()->Game_Turn);
    EXPECT_TRUE(rm->Memo_GmInfo->toPlainText().endsWith("MSG_CCBDOUTSTEPREC"));
}

// A move lost on a dead line takes its clocks with it: the own clock without the move's step time
// and running again, the opponent's as if his turn never began.
TEST(CChsCntGmRoom, LostOwnMoveGivesBothClocksBack)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.tick(5);
    rm->manager()->click_Point({0, 9});
    rm->manager()->click_Point({0, 8});
    ASSERT_EQ(rm->GmTm_Fst.tm_remall, 605);
    g.tick(3);
    ASSERT_EQ(rm->GmTm_Sct.tm_remall, 597);

    ASSERT_TRUE(rm->take_BackUnconfirmed());
    EXPECT_EQ(rm->manager()->get_NowStCount(), 0);
    EXPECT_TRUE(rm->manager()->Game_Turn);
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 595);
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 600);
    EXPECT_EQ(rm->SpTm_Rd_AllTm->text(), "00:09:55");
    EXPECT_EQ(rm->SpTm_Bk_AllTm->text(), "00:10:00");
    EXPECT_TRUE(rm->SpTm_Rd_AllTm->isEnabled());
    EXPECT_FALSE(rm->SpTm_Bk_AllTm->isEnabled());
    EXPECT_TRUE(rm->Timer_Cal->isActive());
    g.tick();
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 594) << "red's runs";
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 600);
    EXPECT_TRUE(rm->Memo_GmInfo->toPlainText().endsWith("MSG_MOVENOTSENT"));
}

// A move in the last shown second (the clock spent, its time -1) goes out with the step time
// added, as any move; no time-out is claimed: the server decides.
TEST(CChsCntGmRoom, OwnMoveInTheLastShownSecondIsSentWithItsStepTime)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    rm->GmTm_Fst.tm_remall = -1;
    rm->manager()->click_Point({0, 9});
    rm->manager()->click_Point({0, 8});
    EXPECT_EQ(g.c.take(), QStringList{"20200:30,9,0,9,0,8"});
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 9);
    EXPECT_EQ(rm->manager()->Mng_Mode, M::MD_PLAY);
    EXPECT_EQ(rm->manager()->get_NowStCount(), 1);
}

// A busy screen ticks late, or once for several seconds: every whole second that passed is
// charged. The own move charges the seconds due at the click to the mover, and a message that
// stops the clock those due at its arrival.
TEST(CChsCntGmRoom, LateTicksChargeEverySecondThatPassed)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    g.c.ms += 3400;
    rm->Timer_CalTimer();
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 597);
    EXPECT_EQ(rm->SpTm_Rd_AllTm->text(), "00:09:57");
    g.c.ms += 2000;
    rm->manager()->click_Point({0, 9});
    rm->manager()->click_Point({0, 8});
    EXPECT_EQ(g.c.take(), QStringList{"20200:30,605,0,9,0,8"});
    g.c.ms += 2500;
    g.c.bean->dotrs_CChsSNDisConnect(30, "u2", "nick_u2");
    EXPECT_FALSE(rm->Timer_Cal->isActive());
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 598);
    EXPECT_EQ(rm->SpTm_Bk_AllTm->text(), "00:09:58");
}

TEST(CChsCntGmRoom, TimeOutClaimLeavesOnTheTickAfterZeroAndOnlyForTheOwnClock)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1", 1);
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    g.tick();
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 0);
    g.tick();
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, -1);
    EXPECT_EQ(rm->SpTm_Rd_AllTm->text(), "0");
    EXPECT_TRUE(g.c.take().isEmpty());
    g.tick();
    EXPECT_EQ(g.c.take(), QStringList{"20203:30"});
    EXPECT_FALSE(rm->Timer_Cal->isActive());
    TCntGame o("u2");
    o.announce();
    o.start("u1", 0);
    o.c.take();
    o.tick();
    o.tick();
    EXPECT_TRUE(o.c.take().isEmpty());
}

TEST(CChsCntGmRoom, DrawOffersAtMostThreeNeverOffTurnOrDuringACountdown)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    for (int i = 0; i < 4; ++i) {
        rm->dts_SndStdOff();
        rm->dts_RecRspStdOff("u2", false);
    }
    EXPECT_EQ(g.c.take(), QStringList({"20201:30", "20201:30", "20201:30"}));
    EXPECT_EQ(rm->Memo_GmInfo->toPlainText().count("MSG_GMRMSTDOFFOVF"), 2);
    // Cancelling the question sends nothing and counts nothing.
    TCntGame h("u1");
    h.announce();
    h.start("u1");
    h.c.take();
    h.c.cntAnswers = {false};
    h.room()->dts_SndStdOff();
    EXPECT_TRUE(h.c.take().isEmpty());
    EXPECT_EQ(h.room()->AppStdOff_Count, 0);
    // Off turn.
    h.room()->manager()->click_Point({0, 9});
    h.room()->manager()->click_Point({0, 8});
    h.c.take();
    h.room()->dts_SndStdOff();
    EXPECT_TRUE(h.c.take().isEmpty());
    // During the disconnection countdown.
    h.rec_Ply(1, "u2");
    h.room()->dts_SOneDisConnect("u2", "nick_u2");
    h.room()->dts_SndStdOff();
    EXPECT_TRUE(h.c.take().isEmpty());
    // An offer received: the player answers, a watcher reads it.
    TCntGame a("u2");
    a.announce();
    a.start("u1");
    a.c.take();
    a.c.bean->dts_CCQXGm_RecStdOff(30, "u1");
    EXPECT_EQ(a.c.take(), QStringList{"20202:30,1"});
    EXPECT_EQ(a.room()->manager()->Mng_Mode, M::MD_PAUSE);
    TCntGame w("w");
    w.announce();
    w.start("u1");
    w.c.bean->dts_CCQXGm_RecStdOff(30, "u1");
    EXPECT_TRUE(w.room()->Memo_GmInfo->toPlainText().contains("MSG_APPSTDOFFUS"));
    EXPECT_TRUE(w.c.take().isEmpty());
}

TEST(CChsCntGmRoom, BoardVerdictsOfTheOwnMoveAreClaimedByTheMover)
{
    const std::pair<int32_t, const char *> rows[] = {{KZCC_MV_KILLKING, "20206:30"},
                                                     {KZCC_MV_NOREPLY, "20206:30"},
                                                     {KZCC_MV_RULELOSE, "20205:30"},
                                                     {KZCC_MV_RULEDRAW, "20207:30"}};
    for (const auto &[rst, claim] : rows) {
        TCntGame g("u1");
        g.announce();
        g.start("u1");
        g.c.take();
        g.room()->manager()->Is_GmFstTurn = false;
        g.room()->dts_SndGoStone({0, 9}, {0, 8}, rst);
        EXPECT_EQ(g.c.take(), QStringList({"20200:30,610,0,9,0,8", claim}));
        EXPECT_EQ(g.room()->manager()->Mng_Mode, M::MD_PAUSE);
    }
}

TEST(CChsCntGmRoom, EndMarksAnimationsRecordAndWindowSize)
{
    struct Row
    {
        const char *own, *fst;
        int32_t winner, flash;
        QLabel *TFmCCQXCntGmRm::*mark;
    };
    const Row rows[] = {
        {"u2", "u1", 1, 4, &TFmCCQXCntGmRm::Img_RstF_WT},  {"u1", "u1", 1, 3, &TFmCCQXCntGmRm::Img_RstF_WT},
        {"w", "u1", 1, 3, &TFmCCQXCntGmRm::Img_RstF_WT},   {"w", "u1", 2, 1, &TFmCCQXCntGmRm::Img_RstF_BK},
        {"u1", "u2", 1, 1, &TFmCCQXCntGmRm::Img_RstF_BK},  {"u1", "u2", 2, 4, &TFmCCQXCntGmRm::Img_RstF_WT},
        {"u2", "u2", 1, 6, &TFmCCQXCntGmRm::Img_RstF_BK},  {"w", "u1", 3, 7, &TFmCCQXCntGmRm::Img_RstF_EQ},
        {"u1", "u1", 4, -1, &TFmCCQXCntGmRm::Img_RstF_EQ},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(r.own, r.fst).arg(r.winner).toStdString());
        TCntGame g(QLatin1String(r.own));
        g.announce();
        g.start(QLatin1String(r.fst));
        g.rec_Ply(0, r.fst == QLatin1String("u1") ? "u1" : "u2");
        TFmCCQXCntGmRm *rm = g.room();
        EXPECT_EQ(rm->is_OwnGmPlying(), QLatin1String(r.own) != QLatin1String("w"));
        EXPECT_EQ(rm->get_GameOverFlashId(r.winner, "RL+"), r.flash);
        g.c.bean->dts_CCQXGm_RecGameOver(30, r.winner, "RL+");
        EXPECT_EQ(rm->Status_CntGm, TFmCCQXCntGmRm::ST_OVER);
        EXPECT_FALSE(rm->is_OwnGmPlying());
        EXPECT_FALSE((rm->*r.mark)->isHidden());
        EXPECT_EQ(g.c.flashes, QStringList{QString::number(r.flash)});
        const bool player = QLatin1String(r.own) != QLatin1String("w");
        EXPECT_EQ(g.c.saved.size(), player ? 1 : 0);
        EXPECT_EQ(g.c.wnd.filter("over:").size(), player ? 1 : 0);
        EXPECT_TRUE(rm->RmTp_IsLkON);
        // A repeated end changes nothing.
        g.c.bean->dts_CCQXGm_RecGameOver(30, r.winner, "RL+");
        EXPECT_EQ(g.c.saved.size(), player ? 1 : 0);
    }
    // The full-screen window: full at each start, normal at the end.
    TCntGame f("u1");
    f.announce();
    f.start();
    f.c.bean->dts_CCQXGm_RecGameOver(30, 3, "");
    f.start();
    EXPECT_EQ(f.c.wnd.filter("size:"), QStringList({"size:30,full", "size:30,norm", "size:30,full"}));
}

TEST(CChsCntGmRoom, WatcherBoardLagsEightPliesClocksWaitAndTheStudyGetsTheLastEight)
{
    TCntGame g("w");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    for (int i = 0; i < 8; ++i)
        g.rec_Ply(i, i % 2 ? "u2" : "u1");
    EXPECT_EQ(rm->manager()->St_Index, 0);
    EXPECT_FALSE(rm->Timer_Cal->isActive());
    for (int i = 8; i < 12; ++i)
        g.rec_Ply(i, i % 2 ? "u2" : "u1");
    EXPECT_EQ(rm->manager()->St_Index, 4);
    EXPECT_TRUE(rm->Timer_Cal->isActive());
    rm->crt_StudyWindow();
    ASSERT_TRUE(g.c.study);
    EXPECT_EQ(g.c.study->manager()->record_Moves(), 4);
    g.c.bean->dts_CCQXGm_RecGameOver(30, 1, "RL+");
    EXPECT_EQ(rm->manager()->St_Index, 12);
    EXPECT_EQ(g.c.study->manager()->record_Moves(), 12);
}

TEST(CChsCntGmRoom, DisconnectionsCountdownAndLeaving)
{
    TCntGame g("w");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    g.c.bean->dotrs_CChsSNDisConnect(30, "u1", "nick_u1");
    EXPECT_TRUE(rm->IsGmUsDsNet_Fst);
    EXPECT_EQ(rm->GmUsDsNtCount_Fst, 1);
    EXPECT_TRUE(rm->manager()->Is_InDiscont);
    for (int i = 0; i < 5; ++i)
        rm->Timer_DisCtTimer();
    EXPECT_EQ(rm->time_discont, 295);
    g.c.bean->dotrs_CChsSNDisConnect(30, "u2", "nick_u2");
    EXPECT_EQ(rm->time_discont, 300);
    EXPECT_EQ(rm->Memo_GmInfo->toPlainText().count("MSG_DISCONNECTSONE"), 3);
    // One returns: the countdown starts again for the other.
    rm->Timer_DisCtTimer();
    g.c.bean->dts_CCQXGm_RecGmUsComBack(30, "u1", false, true, 400, 300, 1, 1, 1);
    EXPECT_EQ(rm->time_discont, 300);
    EXPECT_TRUE(rm->Timer_DisCt->isActive());
    // The countdown runs out silently.
    for (int i = 0; i < 302; ++i)
        rm->Timer_DisCtTimer();
    EXPECT_FALSE(rm->Timer_DisCt->isActive());
    EXPECT_TRUE(g.c.take().isEmpty());
    // A watcher leaves at once.
    rm->to_CloseRoom();
    EXPECT_EQ(g.c.closed, QList<int32_t>{30});

    TCntGame p("u1");
    p.announce();
    p.start("u1");
    p.c.cntAnswers = {false, true};
    p.room()->to_CloseRoom();
    EXPECT_TRUE(p.c.closed.isEmpty());
    EXPECT_EQ(p.c.cntQueries, QStringList{"MSG_QXCNTQTRMGMG"});
    p.room()->to_CloseRoom();
    EXPECT_EQ(p.c.closed, QList<int32_t>{30});
    // Flagged disconnected himself, a player cannot leave.
    TCntGame d("u1");
    d.announce();
    d.start("u1");
    d.room()->dts_SOneDisConnect("u1", "nick_u1");
    d.room()->to_CloseRoom();
    EXPECT_TRUE(d.c.closed.isEmpty());
    EXPECT_TRUE(d.c.cntQueries.isEmpty());
}

TEST(CChsCntGmRoom, PanesUserListAndRefusal)
{
    TCntGame g("u1");
    for (const auto &[id, nick] : {std::pair{"a", "Anna"}, std::pair{"b", "Bob"}, std::pair{"c", "Carl"}}) {
        g.c.know(QLatin1String(id));
        g.c.hall[QLatin1String(id)]->user_nickname = QLatin1String(nick);
    }
    g.c.me->user_nickname = "Ben";
    g.c.bean->dRec_QXGm_GmRmNotSt(30, "c1", "g1", "u1", "nick_u1", 5, 1, "u2", "nick_u2", 5, 1, 0, false, false,
                                  {"a", "b", "c"});
    TFmCCQXCntGmRm *rm = g.room();
    EXPECT_EQ(rm->listed_UserIds(), QStringList({"c", "b", "u1", "a"}));
    // Before the game a player's line stays in the room pane.
    rm->dts_RecChatMsg("u2", "before");
    EXPECT_FALSE(rm->Wbw_GmChat->toPlainText().contains("before"));
    g.start("u1");
    rm->dts_RecChatMsg("u2", "player line");
    rm->dts_RecChatMsg("a", "watcher line");
    EXPECT_TRUE(rm->Wbw_GmChat->toPlainText().contains("player line"));
    EXPECT_FALSE(rm->Wbw_GmChat->toPlainText().contains("watcher line"));
    EXPECT_TRUE(rm->Wbw_LkOnChat->toPlainText().contains("watcher line"));
    // Nicknames and notes of diagrams are text.
    g.c.hall["a"]->user_nickname = "<i>Anna</i>";
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    d.sdgm_usid = "a";
    d.sdgm_note = "<b>look</b>";
    g.c.bean->dts_RecSmcDgm(30, d);
    // The line of the other rooms: the sender as a link to his menu, the note, the diagram's link.
    const QString pane = rm->Wbw_LkOnChat->toPlainText();
    EXPECT_TRUE(pane.contains("<i>Anna</i>") && pane.contains("<b>look</b>")) << pane.toStdString();
    const QString html = rm->Wbw_LkOnChat->toHtml();
    EXPECT_TRUE(html.contains("tenro://set_pm/a")) << html.toStdString();
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("href=\"(tenro://set_scdg/d1)\"")).match(html);
    ASSERT_TRUE(link.hasMatch()) << html.toStdString();
    EXPECT_FALSE(g.c.study);
    emit rm->Wbw_LkOnChat->anchorClicked(QUrl(link.captured(1)));
    EXPECT_TRUE(g.c.study);
    // The refusal of a double-score pairing.
    rm->dts_RecUsRjtGm("c1");
    EXPECT_EQ(rm->Status_CntGm, TFmCCQXCntGmRm::ST_NONE);
    EXPECT_TRUE(g.c.wnd.contains("dbscrover:c1,g1"));
    // Both panes take the program's font by the setting, else their own.
    TPaneFontSetting fs;
    EXPECT_EQ(fs.families(*rm, {rm->Wbw_GmChat, rm->Wbw_LkOnChat}),
              (QStringList{"Tenro Pane Test", "Tenro Pane Test", "own", "own"}));
}

TEST(CChsCntGmRoom, EnteringARunningGame)
{
    TCntGame g("u2");
    g.c.zone["g1"].hasgame = true;
    g.c.bean->dts_GoQXGm_CmStRm(g.entry(3, 5));
    TFmCCQXCntGmRm *rm = g.room();
    EXPECT_EQ(rm->AppStdOff_Count, 2);
    EXPECT_EQ(rm->manager()->St_Index, 5);
    EXPECT_TRUE(rm->manager()->Game_Turn);
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 400);
    EXPECT_EQ(rm->GmTm_Sct.tm_remall, 300);
    EXPECT_TRUE(rm->Timer_Cal->isActive());
    EXPECT_FALSE(rm->RmTp_IsLkON);
    TCntGame w("w");
    w.c.bean->dts_GoQXGm_CmStRm(w.entry(3, 5));
    EXPECT_EQ(w.room()->AppStdOff_Count, 3);
    EXPECT_EQ(w.room()->manager()->St_Index, 0);
    EXPECT_FALSE(w.room()->Timer_Cal->isActive());
    TCntGame o("w");
    o.c.bean->dts_GoQXGm_CmStRm(o.entry(4, 5));
    EXPECT_EQ(o.room()->Status_CntGm, TFmCCQXCntGmRm::ST_OVER);
    EXPECT_EQ(o.room()->manager()->St_Index, 5);
}

TEST(CChsCntGmRoom, UserMenuOfAPlainUser)
{
    TCntGame g("w");
    g.c.know("x");
    g.c.know("y");
    g.c.blocked << "y";
    g.announce();
    TFmCCQXCntGmRm *rm = g.room();
    rm->update_UserMenu("x");
    for (QAction *a :
         {rm->MenuUs_Usinfo, rm->MenuUs_UsAddFd, rm->MenuUs_UsSetPris, rm->MenuUs_SdMsg, rm->MenuUs_TrsMoney})
        EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(rm->MenuUsMNG_FT->menuAction()->isVisible());
    rm->MenuUs_UsAddFd->trigger();
    rm->MenuUs_UsSetPris->trigger();
    rm->MenuUs_SdMsg->trigger();
    rm->MenuUs_TrsMoney->trigger();
    EXPECT_EQ(g.c.sent.filter(QRegularExpression(",x$|:x$")),
              QStringList({"list:3,x", "list:2,x", "msg:x", "money:x"}));
    // A blocked user: the information item only, the game application off.
    rm->update_UserMenu("y");
    EXPECT_TRUE(rm->MenuUs_Usinfo->isVisible());
    EXPECT_FALSE(rm->MenuUs_UsAddFd->isVisible());
    EXPECT_FALSE(rm->MenuUs_PlayApply->isEnabled());
    // The own row: information only.
    rm->update_UserMenu("w");
    EXPECT_TRUE(rm->MenuUs_Usinfo->isVisible());
    EXPECT_FALSE(rm->MenuUs_SdMsg->isVisible());
}

TEST(CChsCntGmRoom, PanesLinksAndTheWordFilter)
{
    TCntGame g("w");
    g.c.know("x");
    g.announce();
    TFmCCQXCntGmRm *rm = g.room();
    g.c.take();
    // A user link in either pane opens the user menu; a room link asks for that room.
    for (TRoomChatPane *p : {rm->Pane_LkOn, rm->Pane_Gm}) {
        rm->USID_SHOW.clear();
        p->web()->do_LinkClicked(QUrl("tenro://set_pm/x"));
        EXPECT_EQ(rm->USID_SHOW, "x");
        EXPECT_TRUE(rm->MenuUs_SdMsg->isVisible());
        rm->PopMenu_User->close();
        p->web()->do_LinkClicked(QUrl("tenro://set_cmrm/44"));
    }
    EXPECT_EQ(g.c.take(), QStringList({"enter:44", "enter:44"}));
    // A filtered word stays here; the tip shows in the room pane of a watcher.
    g.c.chats.clear();
    rm->send_ChatMsg("badword");
    EXPECT_EQ(g.c.chats, QStringList{});
    EXPECT_TRUE(rm->Wbw_LkOnChat->toPlainText().contains("civility"));
    rm->send_ChatMsg("fine");
    EXPECT_EQ(g.c.chats, QStringList{"fine"});
}

TEST(CChsCntGmRoom, MenusOfAContestManager)
{
    TCntGame g("m");
    g.c.me->ustp_ptf = USTPPTF_QXCNTMNG;
    g.c.know("x");
    g.announce();
    TFmCCQXCntGmRm *rm = g.room();
    // Outside a game the option menu shows nothing to a manager.
    EXPECT_EQ(rm->update_OptionMenu(), nullptr);
    g.start("u1");
    ASSERT_TRUE(rm->update_OptionMenu());
    EXPECT_TRUE(rm->Menu_MngJdgGmRes->menuAction()->isVisible());
    EXPECT_FALSE(rm->Menu_CallMng->menuAction()->isVisible());
    g.c.take();
    rm->Menu_MngJdgGmRes->actions().at(0)->trigger();
    EXPECT_EQ(g.c.take(), QStringList{"3700:30,1"});
    // The moderator's items are a platform manager's alone.
    rm->update_UserMenu("x");
    EXPECT_FALSE(rm->MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_TRUE(rm->MenuUs_SdMsg->isVisible());
    g.c.me->ustp_ptf = USTPPTF_MNG;
    // Players cannot be kicked; anybody else can.
    rm->update_UserMenu("u2");
    EXPECT_TRUE(rm->MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_FALSE(rm->MenuUsMNG_FBTRmEnter->isEnabled());
    rm->MenuUsMNG_FBTRmEnter->trigger();
    EXPECT_TRUE(g.c.take().isEmpty());
    rm->MenuUsMNG_FBTPTCom->trigger();
    EXPECT_TRUE(g.c.take().isEmpty());
    // Anybody else: kicked from the room by the moderator's request, muted or put off the platform.
    for (QAction *a : {rm->MenuUsMNG_FBTRmEnter, rm->MenuUsMNG_FBTPTCom, rm->MenuUsMNG_FBTAllChat}) {
        rm->update_UserMenu("x");
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
    }
    EXPECT_EQ(g.c.take(), QStringList({"mngkick:30,x", "ptkick:x", "ptmute:x"}));
    // A manager's chat reaches the players' pane during the game.
    g.c.hall["x"]->ustp_ptf = USTPPTF_MNG;
    rm->dts_RecChatMsg("x", "from a manager");
    EXPECT_TRUE(rm->Wbw_GmChat->toPlainText().contains("from a manager"));
    // After the game the judgement is gone again.
    g.c.bean->dts_CCQXGm_RecGameOver(30, 3, "");
    EXPECT_EQ(rm->update_OptionMenu(), nullptr);
    // A manager watches live.
    EXPECT_TRUE(rm->manager()->can_LkOnWithGmUsAct());
}

// In the full-screen window as in the tab: a double click on a board button (press, release, double
// click, release) is one click; on back and forward it is two steps.
TEST(CChsCntGmRoom, FullScreenWindowTakesADoubleClickOnABoardButtonOnceAndOnAStepButtonTwice)
{
    TCntGame g("u1");
    TDlgCtGmFullScrCC dlg(&g.c, &g.c, &g.c.board, g.c.res.get());
    TFmCCQXCntGmRm *rm = dlg.room();
    ASSERT_TRUE(rm);
    auto clicks = [](TKZImgGdiBitBtn *b) {
        int n = 0;
        const QMetaObject::Connection c = QObject::connect(b, &TKZImgGdiBitBtn::clicked, b, [&n] { ++n; });
        b->resize(24, 24);
        const QPointF at(12, 12);
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                     QEvent::MouseButtonRelease}) {
            const bool held = t != QEvent::MouseButtonRelease;
            QMouseEvent e(t, at, b->mapToGlobal(at), Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(b, &e);
        }
        QObject::disconnect(c);
        return n;
    };
    // Without a game the room keeps its tools grey; the gesture is what is looked at here.
    for (TKZImgGdiBitBtn *b : {rm->Btn_ShowCodP, rm->Btn_goPres})
        for (QWidget *w = b; w; w = w->parentWidget())
            w->setEnabled(true);
    // Nor would the room's step leave the button enabled; the clicks are what is counted.
    QObject::disconnect(rm->Btn_goPres, &TKZImgGdiBitBtn::clicked, nullptr, nullptr);
    EXPECT_EQ(clicks(rm->Btn_ShowCodP), 1);
    EXPECT_EQ(clicks(rm->Btn_goPres), 2);
}

// In the full-screen window the room lies on the skin picture: the time rules read on its dark blue.
TEST(CChsCntGmRoom, FullScreenTimeRulesReadOnTheSkin)
{
    TCntGame g("u1");
    TDlgCtGmFullScrCC dlg(&g.c, &g.c, &g.c.board, g.c.res.get());
    dlg.set_RoomNum(30);
    TFmCCQXCntGmRm *rm = dlg.room();
    ASSERT_TRUE(rm);
    rm->run_Later = [](std::function<void()> step) { step(); };
    tenro_DarkGround(dlg.Panel_SPF_ContBase);
    rm->dts_RecIniGmNotRm(30, "c1", "g1", "u1", "nick_u1", 5, 1, "u2", "nick_u2", 5, 1, 0, false, false, {});
    rm->dts_RecQXCntGmStart("g1", "u1", false, 600, 10, 0, 0);
    dlg.resize(1024, 768);
    dlg.show();
    QCoreApplication::processEvents();
    for (QLabel *l : {rm->Label_LmtmInfo, rm->Label_StpTmInfo}) {
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_GE(tenro_WidgetTextContrast(&dlg, l), 4.5) << l->text().toStdString();
    }
}

TEST(CChsCntGmRoom, FullScreenWindowRefusesItsCloseAndHandsItToTheRoom)
{
    TCntGame g("u1");
    TDlgCtGmFullScrCC dlg(&g.c, &g.c, &g.c.board, g.c.res.get());
    dlg.set_RoomNum(30);
    TFmCCQXCntGmRm *rm = dlg.room();
    ASSERT_TRUE(rm);
    rm->run_Later = [](std::function<void()> step) { step(); };
    EXPECT_EQ(rm->get_RoomNum(), 30);
    EXPECT_EQ(dlg.get_GmRmFrame(), rm);
    EXPECT_FALSE(dlg.S_WinIconCloseEnable());
    rm->dts_RecIniGmNotRm(30, "c1", "g1", "u1", "nick_u1", 5, 1, "u2", "nick_u2", 5, 1, 0, false, false, {});
    dlg.upd_AllDlgTitle("Pexa");
    EXPECT_TRUE(dlg.windowTitle().startsWith("Pexa  show g1 nick_u1 VS nick_u2"));
    rm->dts_RecQXCntGmStart("g1", "u1", false, 600, 10, 0, 0);
    dlg.show();
    // During play the close asks the room's question; refused, nothing closes.
    g.c.cntAnswers = {false};
    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(g.c.cntQueries, QStringList{"MSG_QXCNTQTRMGMG"});
    EXPECT_TRUE(g.c.closed.isEmpty());
    // After the game the close goes to the main window's posted close, without a question.
    rm->dts_GameOver(1, "RL+");
    EXPECT_FALSE(dlg.close());
    EXPECT_EQ(g.c.closed, QList<int32_t>{30});
    EXPECT_EQ(g.c.cntQueries.size(), 1);
}

TEST(CChsCntGmRoom, HeartbeatAndCountdownVoice)
{
    TCntGame g("u2");
    g.announce();
    g.start("u1", 12);
    TFmCCQXCntGmRm *rm = g.room();
    rm->Timer_HeatBeatTimer();
    EXPECT_EQ(g.c.heartbeats, QStringList{"30,12,1"});
    // Red's clock runs: the voice speaks at 10 and 9 (the rig has only these two waves).
    g.tick(3);
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 9);
    EXPECT_EQ(g.c.board.played, QList<QByteArray>({"s10", "s9"}));
    EXPECT_EQ(rm->get_CountWave(20), g.c.res->WAVEHANDLE_S20M);
    EXPECT_TRUE(rm->get_CountWave(11).isEmpty());
    // A watcher sends no heartbeat.
    TCntGame w("w");
    w.announce();
    w.start("u1");
    w.room()->Timer_HeatBeatTimer();
    EXPECT_TRUE(w.c.heartbeats.isEmpty());
}

TEST(CChsCntGmRoom, RuleNoticesFromTheSixthPlyToThePlayersPaneOrTheBox)
{
    for (bool dlg : {false, true}) {
        SCOPED_TRACE(dlg);
        TCntGame g("u1");
        g.c.ruleDlg = dlg;
        g.announce();
        g.start("u1");
        TFmCCQXCntGmRm *rm = g.room();
        const int pane0 = rm->Wbw_GmChat->toPlainText().size();
        const QPoint red[2][2] = {{{1, 9}, {2, 7}}, {{2, 7}, {1, 9}}},
                     black[2][2] = {{{1, 0}, {2, 2}}, {{2, 2}, {1, 0}}};
        int firstAt = -1;
        for (int ply = 0; ply < 8; ++ply) {
            const QPoint *m = ply % 2 == 0 ? red[(ply / 2) % 2] : black[(ply / 2) % 2];
            if (ply % 2 == 0) {
                rm->manager()->click_Point(m[0]);
                rm->manager()->click_Point(m[1]);
            } else {
                g.c.bean->dts_CCQXCntGm_RecStepGo(30, "u2", 500, m[0], m[1]);
            }
            const int shown = int(g.c.ruleDlgs.size()) + rm->Wbw_GmChat->toPlainText().size() - pane0;
            if (shown > 0 && firstAt < 0)
                firstAt = ply + 1;
        }
        ASSERT_EQ(rm->manager()->get_NowStCount(), 8);
        // The shuttle's repetition is noticed on a received move from the sixth ply on.
        EXPECT_GE(firstAt, 6);
        if (dlg) {
            EXPECT_EQ(rm->Wbw_GmChat->toPlainText().size(), pane0);
            EXPECT_FALSE(g.c.ruleDlgs.isEmpty());
        } else {
            EXPECT_TRUE(g.c.ruleDlgs.isEmpty());
        }
    }
}

// The side to move's clock is lit, the other greyed and still read, after each move, at the
// alarm (red while it runs, grey while it waits) and in the full-screen window's content as on a
// tab.
TEST(CChsCntGmRoom, RunningClockLitWaitingGreyedReadable)
{
    TCntGame g("u1");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    rm->window()->resize(1000, 760);
    rm->window()->show();
    QApplication::processEvents();
    EXPECT_EQ(clock_LookFault(rm, rm->SpTm_Rd_AllTm, rm->SpTm_Bk_AllTm), "") << "red to move";
    const auto text = [](const QLabel *l, QPalette::ColorGroup g) {
        return l->palette().color(g, QPalette::WindowText);
    };
    const QColor waitGrey = text(rm->SpTm_Bk_AllTm, QPalette::Disabled), alarm = TTenroDrawUtil::get_ClockAlarmColor();
    rm->manager()->click_Point({0, 9});
    rm->manager()->click_Point({0, 8});
    EXPECT_EQ(clock_LookFault(rm, rm->SpTm_Bk_AllTm, rm->SpTm_Rd_AllTm), "") << "black to move";
    g.rec_Ply(0, "u1", 605);
    g.rec_Ply(1, "u2", 8);
    EXPECT_EQ(clock_LookFault(rm, rm->SpTm_Rd_AllTm, rm->SpTm_Bk_AllTm), "") << "red to move, black's low";
    EXPECT_EQ(text(rm->SpTm_Bk_AllTm, QPalette::Disabled), waitGrey) << "black waits at the alarm";
    rm->GmTm_Fst.tm_remall = 9;
    g.tick();
    EXPECT_EQ(rm->SpTm_Rd_AllTm->text(), "8");
    EXPECT_EQ(clock_LookFault(rm, rm->SpTm_Rd_AllTm, rm->SpTm_Bk_AllTm), "") << "both at the alarm";
    EXPECT_EQ(text(rm->SpTm_Rd_AllTm, QPalette::Active), alarm);
    EXPECT_EQ(text(rm->SpTm_Bk_AllTm, QPalette::Disabled), waitGrey);
}

// The study window opens at the move the room's board shows, not at the record's end.
TEST(CChsCntGmRoom, StudyOpensAtTheMoveBeingViewed)
{
    TCntGame g("w");
    g.announce();
    g.start("u1");
    TFmCCQXCntGmRm *rm = g.room();
    for (int i = 0; i < 12; ++i)
        g.rec_Ply(i, i % 2 ? "u2" : "u1");
    g.c.bean->dts_CCQXGm_RecGameOver(30, 1, "RL+");
    ASSERT_EQ(rm->manager()->St_Index, 12);
    rm->Btn_goPres5->Click();
    ASSERT_EQ(rm->manager()->St_Index, 7);
    rm->Btn_RStudy->Click();
    ASSERT_TRUE(g.c.study);
    EXPECT_EQ(g.c.study->manager()->record_Moves(), 12);
    EXPECT_EQ(g.c.study->manager()->Index_QPStep, 7);
}

} // namespace test_cchs_cntgm
