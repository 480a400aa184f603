// A game between two clients through the real handler and rooms: moves and their echoes,
// clocks, claims, take-backs, draw offers, the result and its records, watchers, disconnection
// and returns, and input the rooms must refuse.
#include "CCChsRoomRig.h"
#include "CKZCCQPStudyMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZWebBSUtil.h"
#include "CToolPictures.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QApplication>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_play {

// b plays red, a black, in room 7.
struct Game : TwoClients
{
    Game()
    {
        agree();
        a.take();
        b.take();
    }
    TClient &other(TClient &c) { return &c == &a ? b : a; }
    // The mover clicks from and to; his 20020 reaches the other client. The mover's requests
    // are returned.
    QStringList move(TClient &c, QPoint from, QPoint to)
    {
        c.room(RM)->manager()->click_Point(from);
        c.room(RM)->manager()->click_Point(to);
        const QStringList s = c.take();
        for (const QString &r : s)
            if (r.startsWith("20020:")) {
                const QStringList p = r.mid(6).split(',');
                other(c).bean->dotrs_CChsGMGoStoneByOther(c.me->user_id, RM, p[1].toInt(),
                                                          QPoint(p[2].toInt(), p[3].toInt()),
                                                          QPoint(p[4].toInt(), p[5].toInt()));
            }
        return s;
    }
    int plies(TClient &c) { return c.room(RM)->manager()->get_HisStoneMVCount(); }
};

const QPoint B1{1, 9}, C3{2, 7}, B10{1, 0}, C8{2, 2};

TEST(CChsPlay, OwnMoveSendsTimeWithIncrementAndTheOtherPlaysIt)
{
    Game g;
    // Black's click on his turn-less board does nothing.
    g.a.room(7)->manager()->click_Point(C8);
    g.a.room(7)->manager()->click_Point(QPoint(2, 2));
    EXPECT_EQ(g.plies(g.a), 0);
    EXPECT_EQ(g.move(g.b, B1, C3), QStringList{"20020:7,605,1,9,2,7"});
    EXPECT_EQ(g.plies(g.a), 1);
    EXPECT_TRUE(g.a.room(7)->manager()->Game_Turn);
    EXPECT_EQ(g.a.room(7)->Time_RD_Base, 605);
    // While the opponent is disconnected the board takes no click.
    g.a.room(7)->manager()->Is_InDiscont = true;
    g.a.room(7)->manager()->click_Point(C8);
    g.a.room(7)->manager()->click_Point(QPoint(2, 2));
    EXPECT_EQ(g.a.take(), QStringList{});
}

// A move message by case, at red after his first move: the server's echo of the own move sets
// only the own clock; the opponent's move is played also while the own request waits (pause);
// one the board refuses (blocked, an own piece) leaves board and clocks and is told in the memo.
TEST(CChsPlay, ReceivedMoveByCase)
{
    struct Case
    {
        const char *what;
        const char *mover;
        QPoint from, to;
        bool paused;
        int plies, rd, bk;
        bool told;
    };
    const Case cases[] = {
        {"echo", "b", B1, C3, false, 1, 42, 600, false},
        {"playing", "a", B10, C8, false, 2, 605, 42, false},
        {"paused", "a", B10, C8, true, 2, 605, 42, false},
        {"blocked", "a", {0, 0}, {0, 5}, false, 1, 605, 600, true},
        {"own piece", "a", {0, 9}, {0, 8}, false, 1, 605, 600, true},
        {"empty point", "a", {4, 5}, {4, 4}, false, 1, 605, 600, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Game g;
        g.move(g.b, B1, C3);
        TFrameCCHSPlayRoom *rm = g.b.room(7);
        if (k.paused)
            rm->set_GmPause();
        g.b.bean->dotrs_CChsGMGoStoneByOther(k.mover, 7, 42, k.from, k.to);
        EXPECT_EQ(g.plies(g.b), k.plies);
        EXPECT_EQ(rm->Time_RD_Base, k.rd);
        EXPECT_EQ(rm->Time_BK_Base, k.bk);
        EXPECT_EQ(rm->manager()->Game_Turn, k.plies == 2);
        EXPECT_EQ(rm->manager()->Mng_Mode, k.paused ? TKZCCGMPlayMng::MD_PAUSE : TKZCCGMPlayMng::MD_PLAY);
        EXPECT_EQ(rm->Memo_ResultInfo->toPlainText().contains("MSG_CCBDOUTSTEP"), k.told);
    }
}

TEST(CChsPlay, ExhaustedTimeIsSentAsMinusOneWithoutIncrement)
{
    Game g;
    g.b.room(7)->Time_RD_Base = -1;
    EXPECT_EQ(g.move(g.b, B1, C3), QStringList{"20020:7,-1,1,9,2,7"});
}

TEST(CChsPlay, HorseShuttleDrawIsClaimedByTheMoverOnly)
{
    Game g;
    const QList<std::pair<QPoint, QPoint>> red{{B1, C3}, {C3, B1}}, black{{B10, C8}, {C8, B10}};
    QStringList last;
    for (int ply = 0; ply < 9; ++ply) {
        TClient &c = ply % 2 == 0 ? g.b : g.a;
        const auto &m = ply % 2 == 0 ? red[(ply / 2) % 2] : black[(ply / 2) % 2];
        last = g.move(c, m.first, m.second);
    }
    EXPECT_EQ(g.plies(g.a), 9);
    EXPECT_EQ(last, (QStringList{"20020:7,625,1,9,2,7", "20037:7"}));
    EXPECT_EQ(g.b.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_PAUSE);
    EXPECT_EQ(g.a.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_PAUSE);
    EXPECT_EQ(g.a.take(), QStringList{});

    // The server ends it; both players keep one record that reads back as the game played.
    g.a.bean->dotrs_CChsRecGmOver(7, "", "SEQ");
    g.b.bean->dotrs_CChsRecGmOver(7, "", "SEQ");
    EXPECT_EQ(g.a.saved, QList<int>{9});
    EXPECT_EQ(g.b.saved, QList<int>{9});
    TKZCCQiPu back;
    ASSERT_EQ(back.loadFromString(g.a.savedTexts[0]), 1);
    EXPECT_EQ(back.stone_id.size(), 9);
    EXPECT_EQ(back.stone_id[8].src_pos, B1);
    EXPECT_EQ(back.game_result, "SEQ");
    EXPECT_EQ(g.a.flashes, QStringList{"7"});
    // The result reaches the chat pane as the result notice, with its picture.
    for (TClient *c : {&g.a, &g.b})
        EXPECT_EQ(c->room(7)->WBsw_ChatInfo->toHtml().count(QStringLiteral("gmnt_3.gif")), 1);
    EXPECT_TRUE(g.a.room(7)->Img_RstF_EQ->isVisibleTo(g.a.room(7)));
    // The draw's badge stands in the middle of the players' column, between the two players; the
    // own (black) panel is at the column's foot, the opponent's at its head.
    {
        TFrameCCHSPlayRoom *rm = g.a.room(7);
        rm->window()->resize(1200, 800);
        rm->window()->show();
        rm->resize(1200, 760);
        QApplication::processEvents();
        const QWidget *col = rm->Img_RstF_EQ->parentWidget();
        auto y = [col](const QWidget *w) { return w->mapTo(col, w->rect().center()).y(); };
        EXPECT_LT(y(rm->Label_RedName), y(rm->Img_RstF_EQ));
        EXPECT_GT(y(rm->Label_BlackName), y(rm->Img_RstF_EQ));
        EXPECT_LE(qAbs(y(rm->Img_RstF_EQ) - col->height() / 2), col->height() / 8);
        EXPECT_GT(y(rm->SpTm_BK_AllTm), col->height() * 3 / 4);
        EXPECT_LT(y(rm->SpTm_Rd_AllTm), col->height() / 4);
        rm->window()->hide();
    }
    // The owner's room stays a play room; the challenger's becomes a look-on room.
    EXPECT_EQ(g.a.room(7)->get_RoomType(), 2);
    EXPECT_EQ(g.b.room(7)->get_RoomType(), 3);
    // A second game-over changes nothing.
    g.a.bean->dotrs_CChsRecGmOver(7, "", "RL+");
    EXPECT_EQ(g.a.saved.size(), 1);
}

TEST(CChsPlay, ResultPicturesAndAnimations)
{
    struct Case
    {
        const char *code;
        int red, black, watcher;
        bool redwin;
    };
    for (const Case &k : {Case{"RE+", 3, 4, 3, true}, Case{"RJ+", 3, 4, 3, true}, Case{"RT-", 6, 1, 1, false},
                          Case{"RL-", 6, 1, 1, false}, Case{"SEQ", 7, 7, 7, false}, Case{"NOUSE", 0, 0, 0, false}}) {
        EXPECT_EQ(TFrameCCHSPlayRoom::get_FlashId(k.code, 1), k.red) << k.code;
        EXPECT_EQ(TFrameCCHSPlayRoom::get_FlashId(k.code, 2), k.black) << k.code;
        EXPECT_EQ(TFrameCCHSPlayRoom::get_FlashId(k.code, -1), k.watcher) << k.code;
        EXPECT_EQ(TFrameCCHSPlayRoom::is_RedWin(k.code), k.redwin) << k.code;
    }
}

TEST(CChsPlay, CaptureAndCheckResultsClaim)
{
    // The own move's result decides the claim: 4/6 → 20027, 5 → 20030, 7 → 20037.
    for (auto [rst, claim] : {std::pair{4, "20027:7"}, {6, "20027:7"}, {5, "20030:7"}, {7, "20037:7"}}) {
        Game g;
        g.b.room(7)->doself_GoStone(B1, C3, rst);
        const QStringList s = g.b.take();
        ASSERT_EQ(s.size(), 2) << rst;
        EXPECT_EQ(s[1], claim);
        EXPECT_EQ(g.b.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_PAUSE);
    }
}

TEST(CChsPlay, TakeBackRemovesTwoMovesOnBothBoardsAndLeavesTheClocks)
{
    Game g;
    g.move(g.b, B1, C3);
    g.move(g.a, B10, C8);
    const int32_t rd = g.b.room(7)->Time_RD_Base, bk = g.b.room(7)->Time_BK_Base;
    g.b.room(7)->Btn_RegretClick();
    EXPECT_EQ(g.b.take(), QStringList{"20021:7"});
    g.a.bean->dotrs_CChsRecRegApp(7);
    EXPECT_EQ(g.a.take(), QStringList{"20022:7,1"});
    g.b.bean->dotrs_CChsRecRegRst(7, true);
    EXPECT_EQ(g.plies(g.a), 0);
    EXPECT_EQ(g.plies(g.b), 0);
    EXPECT_EQ(g.b.room(7)->Reg_Count, 2);
    EXPECT_EQ(g.b.room(7)->Time_RD_Base, rd);
    EXPECT_EQ(g.b.room(7)->Time_BK_Base, bk);
    EXPECT_TRUE(g.b.room(7)->manager()->Game_Turn);
    EXPECT_EQ(g.b.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_PLAY);
    // The game goes on from the position before the two moves.
    g.move(g.b, B1, C3);
    EXPECT_EQ(g.plies(g.a), 1);
}

TEST(CChsPlay, DrawOffersLimitAndResignation)
{
    Game g;
    for (int i = 0; i < 3; ++i) {
        g.b.room(7)->Btn_StandOffClick();
        EXPECT_EQ(g.b.take(), QStringList{"20024:7"});
        g.b.bean->dotrs_CChsRecStdOffRst(7, false);
    }
    // Each count reaches the chat pane as a notice of the room, behind its marker.
    const QString chat = g.b.room(7)->WBsw_ChatInfo->toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
    EXPECT_EQ(chat.count(QStringLiteral(" > MSG_GMRMSTDOFF")), 3) << chat.toStdString();
    EXPECT_TRUE(chat.contains(QStringLiteral(" > MSG_GMRMSTDOFFOVF"))) << chat.toStdString();
    g.b.room(7)->Btn_StandOffClick();
    EXPECT_EQ(g.b.take(), QStringList{});
    // The opponent answers an offer; a refused box answers 0.
    g.a.queryAnswers = {false};
    g.a.bean->dotrs_CChsRecStdOffApp(7);
    EXPECT_EQ(g.a.take(), QStringList{"20025:7,0"});
    g.b.room(7)->Btn_ToLossClick();
    EXPECT_EQ(g.b.take(), QStringList{"20023:7"});
}

// The asker's clock stands while he waits (his client pauses); the asked client's copy of it
// stands as long as the question is open, and runs again when play goes on.
TEST(CChsPlay, OpenQuestionStopsTheAskersClockHereToo)
{
    for (const bool regret : {true, false}) {
        Game g;
        g.move(g.b, B1, C3);
        g.move(g.a, B10, C8);
        TFrameCCHSPlayRoom &asked = *g.a.room(7);
        ASSERT_TRUE(asked.Timer_Cal->isActive());
        bool ranDuring = true;
        g.a.during = [&] { ranDuring = asked.Timer_Cal->isActive(); };
        g.a.queryAnswers = {false};
        if (regret)
            g.a.bean->dotrs_CChsRecRegApp(7);
        else
            g.a.bean->dotrs_CChsRecStdOffApp(7);
        EXPECT_FALSE(ranDuring) << regret;
        EXPECT_TRUE(asked.Timer_Cal->isActive()) << regret;
        g.a.during = nullptr;
    }
}

TEST(CChsPlay, OwnTimeOutClaimedOnceAndHeartbeatByIds)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.b.room(7);
    // The countdown voice follows the time left (the rule's byo-yomi value is 0 here).
    g.b.board.played.clear();
    for (int32_t left : {12, 11, 10})
        r->Time_RD_Base = left, r->Timer_CalTimer();
    EXPECT_EQ(g.b.board.played, (QList<QByteArray>{"s10", "s9"}));
    r->Time_RD_Base = 1;
    r->Timer_CalTimer();
    EXPECT_EQ(r->Time_RD_Base, 0);
    EXPECT_EQ(g.b.take(), QStringList{});
    r->Timer_CalTimer();
    EXPECT_EQ(g.b.take(), QStringList{"20026:7"});
    EXPECT_EQ(g.b.board.played.last(), "timeout");
    r->Timer_CalTimer();
    r->Timer_CalTimer();
    EXPECT_EQ(g.b.take(), QStringList{});
    // The opponent's exhausted clock is never claimed by this client.
    TFrameCCHSPlayRoom *o = g.a.room(7);
    o->Time_RD_Base = 0;
    o->Timer_CalTimer();
    o->Timer_CalTimer();
    EXPECT_EQ(g.a.take(), QStringList{});
    // Same nicknames: the side still comes from the ids.
    g.a.me->user_nickname = "same";
    g.b.hall["a"]->user_nickname = "same";
    o->Time_BK_Base = 77;
    o->Timer_HeatBeatTimer();
    EXPECT_EQ(g.a.heartbeats, QStringList{"7,77,1"});
}

// A clock of 10 seconds or less shows its seconds alone in the alarm style; a move whose
// increment lifts it above 10 brings the game style back. A game without main time keeps it.
TEST(CChsPlay, ClockTakesTheAlarmStyleAtTenSeconds)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.b.room(7);
    const QFont normal = r->SpTm_Rd_AllTm->font();
    r->Time_RD_Base = 12;
    r->Timer_CalTimer();
    EXPECT_EQ(r->SpTm_Rd_AllTm->text(), "00:00:11");
    EXPECT_EQ(r->SpTm_Rd_AllTm->font(), normal);
    r->Timer_CalTimer();
    EXPECT_EQ(r->SpTm_Rd_AllTm->text(), "10");
    EXPECT_NE(r->SpTm_Rd_AllTm->font(), normal);
    EXPECT_EQ(r->SpTm_BK_AllTm->font(), normal);
    r->Time_RD_Base = 6;
    g.move(g.b, B1, C3);
    EXPECT_EQ(r->Time_RD_Base, 11);
    EXPECT_EQ(r->SpTm_Rd_AllTm->text(), "00:00:11");
    EXPECT_EQ(r->SpTm_Rd_AllTm->font(), normal);
    // The other player shows black's clock the same way; without main time no alarm.
    TFrameCCHSPlayRoom *o = g.a.room(7);
    o->Time_BK_Base = 3;
    o->Timer_CalTimer();
    EXPECT_EQ(o->SpTm_BK_AllTm->text(), "2");
    o->GM_RuleInfo.time_base = 0;
    o->Timer_CalTimer();
    EXPECT_EQ(o->SpTm_BK_AllTm->text(), "00:00:01");
}

// The chat pane takes the program's font by the setting, else its own.
TEST(CChsPlay, ChatPaneFontFollowsTheSetting)
{
    Game g;
    TPaneFontSetting fs;
    TFrameCCHSPlayRoom *r = g.b.room(7);
    EXPECT_EQ(fs.families(*r, {r->WBsw_ChatInfo}), (QStringList{"Tenro Pane Test", "own"}));
}

TEST(CChsPlay, DisconnectionCountdownAndReturns)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.a.room(7);
    g.a.bean->dotrs_CChsSNDisConnect(7, "b", "nick_b");
    EXPECT_TRUE(r->manager()->Is_InDiscont);
    for (int i = 0; i < 299; ++i)
        r->Timer_DisCtTimer();
    EXPECT_EQ(g.a.take(), QStringList{});
    r->Timer_DisCtTimer();
    EXPECT_EQ(g.a.take(), QStringList{"2150:7"});
    r->Timer_DisCtTimer();
    EXPECT_EQ(g.a.take(), QStringList{});
    // b comes back: the board takes input again and the countdown is reset.
    g.a.bean->dotrs_CChsUsCmBackToGmOther(7, "b", false, false, 500, 400);
    EXPECT_FALSE(r->manager()->Is_InDiscont);
    EXPECT_EQ(r->time_discont, 300);
    EXPECT_EQ(r->Time_RD_Base, 500);
    EXPECT_EQ(r->Time_BK_Base, 400);
    g.a.bean->dotrs_CChsRecUsDisconTmFlow(7, "b", "nick_b");
    EXPECT_EQ(r->gm_ovrst, "RT-");
}

// The opponent back at the board brings the program forward when the player is elsewhere: the
// window he laid down comes up again.
TEST(CChsPlay, OpponentBackBringsTheProgramForward)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.a.room(7);
    QWidget *w = r->window();
    w->showMinimized();
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(w->isMinimized());
    g.a.bean->dotrs_CChsSNDisConnect(7, "b", "nick_b");
    g.a.bean->dotrs_CChsUsCmBackToGmOther(7, "b", false, false, 500, 400);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
}

TEST(CChsPlay, OwnReturnRebuildsTurnFromParityOrStopsOnARefusedMove)
{
    TRigEnv env;
    for (auto [nmoves, ownisbk, turn] : {std::tuple{3, true, true}, {4, true, false}, {4, false, true}}) {
        TClient c("a");
        c.know("b");
        KZCCMovPsList mv;
        const QList<std::pair<QPoint, QPoint>> shuttle{{B1, C3}, {B10, C8}, {C3, B1}, {C8, B10}};
        for (int i = 0; i < nmoves; ++i)
            mv << CSCCMovPs(shuttle[i].first, shuttle[i].second);
        c.bean->dotrs_CChsUsCmBackToGmSelf(9, 300, 200, "a", "b", ownisbk, 2, 1, rule(), mv, {"a", "b"});
        ASSERT_TRUE(c.room(9));
        EXPECT_EQ(c.room(9)->manager()->Game_Turn, turn) << nmoves << ownisbk;
        EXPECT_EQ(c.room(9)->manager()->get_HisStoneMVCount(), nmoves);
        EXPECT_EQ(c.room(9)->Reg_Count, 2);
        EXPECT_EQ(c.room(9)->AppStdOff_Count, 1);
        EXPECT_EQ(c.room(9)->Time_RD_Base, 300);
    }
    TClient c("a");
    c.know("b");
    KZCCMovPsList mv{CSCCMovPs(B1, C3), CSCCMovPs(QPoint(4, 4), QPoint(4, 3)), CSCCMovPs(C3, B1)};
    c.bean->dotrs_CChsUsCmBackToGmSelf(9, 300, 200, "a", "b", false, 0, 0, rule(), mv, {});
    ASSERT_TRUE(c.room(9));
    EXPECT_EQ(c.room(9)->manager()->get_HisStoneMVCount(), 1);
    EXPECT_EQ(c.room(9)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_PAUSE);
    EXPECT_EQ(c.boxes, QStringList{"MSG_QPLOADERR"});
}

TEST(CChsPlay, WatcherFollowsAndNeverSends)
{
    Game g;
    TClient w("w");
    w.know(*g.a.me);
    w.know(*g.b.me);
    g.move(g.b, B1, C3);
    g.move(g.a, B10, C8);
    KZCCMovPsList mv{CSCCMovPs(B1, C3), CSCCMovPs(B10, C8)};
    w.bean->dotrs_CChsCrtLkOnGmRmSAT(7, rule(600, 5, 0), mv, {"a", "b"}, "a", "b", "nick_b", "nick_a", 5, 5, false, 550,
                                     560);
    TFrameCCHSPlayRoom *r = w.room(7);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_RoomType(), 3);
    EXPECT_EQ(r->manager()->get_HisStoneMVCount(), 2);
    EXPECT_FALSE(r->Is_BlackTurn);
    EXPECT_EQ(r->Time_RD_Base, 560);
    // Moves and copies reach the watcher's board and memo.
    w.bean->dotrs_CChsGMGoStoneByOther("b", 7, 540, C3, B1);
    EXPECT_EQ(r->manager()->get_HisStoneMVCount(), 3);
    EXPECT_TRUE(r->Is_BlackTurn);
    // An open question stands the watched clocks as it stands the players'; its answer lets them run.
    EXPECT_TRUE(r->Timer_Cal->isActive());
    w.bean->dotrs_CChsRecRegApp(7, "b");
    EXPECT_FALSE(r->Timer_Cal->isActive());
    w.bean->dotrs_CChsRecRegRst(7, "a", false);
    EXPECT_TRUE(r->Timer_Cal->isActive());
    w.bean->dotrs_CChsRecStdOffApp(7, "b");
    EXPECT_FALSE(r->Timer_Cal->isActive());
    w.bean->dotrs_CChsRecStdOffRst(7, "a", false);
    EXPECT_TRUE(r->Timer_Cal->isActive());
    EXPECT_TRUE(r->Memo_ResultInfo->toPlainText().contains("nick_b  MSG_APPREGRET"));
    EXPECT_TRUE(r->Memo_ResultInfo->toPlainText().contains("nick_a  MSG_REFUSESTDOFF"));
    for (int i = 0; i < 300; ++i)
        r->Timer_DisCtTimer();
    r->Timer_HeatBeatTimer();
    r->Time_BK_Base = 0;
    r->Timer_CalTimer();
    r->Timer_CalTimer();
    w.bean->dotrs_CChsRecGmOver(7, "", "RL+");
    EXPECT_EQ(w.take(), QStringList{});
    EXPECT_TRUE(w.heartbeats.isEmpty());
    EXPECT_TRUE(w.saved.isEmpty());
}

// A diagram sent during a game waits for its end; then each is shown once, in order of arrival,
// under the sender's name as the hall knows him, and its line opens it in the study window.
TEST(CChsPlay, DiagramsHeldDuringAGameShowAfterItOnce)
{
    Game g;
    TKZCCQiPu rec;
    const KZCCMovPsList moves = {CSCCMovPs({1, 9}, {2, 7})};
    rec.set_StepList(&moves);
    TKZHanvoSmcDgm d1, d2, d3;
    d1.sdgm_id = "g1";
    d1.sdgm_usid = "b";
    d1.sdgm_usnick = "forged";
    d1.sdgm_note = "first <b>";
    d1.sdgm_qpinfo = rec.get_SaveQiPuString();
    d2.sdgm_id = "g2";
    d2.sdgm_usid = "a";
    d2.sdgm_note = "second";
    d3.sdgm_id = "g3";
    d3.sdgm_usid = "nobody";
    d3.sdgm_usnick = "ghost";
    d3.sdgm_note = "third";
    g.a.bean->dts_RecSmcDgm(7, d1);
    g.a.bean->dts_RecSmcDgm(7, d2);
    g.a.bean->dts_RecSmcDgm(7, d1);
    g.a.bean->dts_RecSmcDgm(7, d3);
    TFrameCCHSPlayRoom *r = g.a.room(7);
    EXPECT_FALSE(r->WBsw_ChatInfo->toPlainText().contains("first"));
    g.a.bean->dotrs_CChsRecGmOver(7, "", "RL+");
    const QString chat = r->WBsw_ChatInfo->toPlainText();
    EXPECT_LT(chat.indexOf("first <b>"), chat.indexOf("second"));
    EXPECT_LT(chat.indexOf("second"), chat.indexOf("third"));
    EXPECT_EQ(chat.count("first"), 1);
    const auto line = [&](const char *note) {
        for (const QString &l : chat.split(QLatin1Char('\n')))
            if (l.contains(QLatin1String(note)))
                return l;
        return QString();
    };
    EXPECT_TRUE(line("first").contains("nick_b")) << line("first").toStdString();
    EXPECT_TRUE(line("second").contains("nick_a")) << line("second").toStdString();
    EXPECT_FALSE(chat.contains("forged"));
    EXPECT_FALSE(chat.contains("ghost"));
    g.a.bean->dts_RecSmcDgm(-1, d1);
    g.a.bean->dotrs_ShowChatMsg(-1, "b", "hello");
    EXPECT_EQ(r->WBsw_ChatInfo->toPlainText().count("first"), 1);
    g.a.bean->dotrs_ShowChatMsg(7, "b", "hello");
    EXPECT_TRUE(r->WBsw_ChatInfo->toPlainText().contains("b:hello"));
    // once more after the game: still once
    g.a.bean->dts_RecSmcDgm(7, d1);
    EXPECT_EQ(r->WBsw_ChatInfo->toPlainText().count("first"), 1);

    // a click on the first line opens its diagram
    EXPECT_FALSE(g.a.study);
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("href=\"(tenro://set_scdg/g1)\"")).match(r->WBsw_ChatInfo->toHtml());
    ASSERT_TRUE(link.hasMatch()) << r->WBsw_ChatInfo->toHtml().toStdString();
    emit r->WBsw_ChatInfo->anchorClicked(QUrl(link.captured(1)));
    ASSERT_TRUE(g.a.study);
    EXPECT_EQ(g.a.study->manager()->record_Moves(), 1);
    EXPECT_EQ(g.a.study->Room_Num, 7);
}

// The room's own permission counts only while the main window lets the user chat at all; a
// change is told in the chat pane.
TEST(CChsPlay, ChatFollowsTheChatForAllFlagAndTellsAChange)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.b.room(7);
    ASSERT_TRUE(r);
    const auto chat = [r] { return r->WBsw_ChatInfo->toPlainText(); };
    g.b.canChatAll = false;
    r->set_CanChat(true);
    for (QWidget *w : {static_cast<QWidget *>(r->Edit_Chat), static_cast<QWidget *>(r->Btn_ChatImgs),
                       static_cast<QWidget *>(r->Btn_PreChatMsg)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(chat().count("MSG_FORBIDMSG_SHOW"), 1);
    g.b.canChatAll = true;
    r->set_CanChat(true);
    r->set_CanChat(true);
    EXPECT_TRUE(r->Edit_Chat->isEnabled() && r->Btn_ChatImgs->isEnabled() && r->Btn_PreChatMsg->isEnabled());
    EXPECT_EQ(chat().count("MSG_PERMITMSG_SHOW"), 1) << chat().toStdString();
    r->set_CanChat(false);
    EXPECT_FALSE(r->Edit_Chat->isEnabled());
    EXPECT_EQ(chat().count("MSG_FORBIDMSG_SHOW"), 2);
}

TEST(CChsPlay, RuleWarningsFromTheSixthPlyToChatOrBox)
{
    // The shuttle's repetition warnings reach the player who receives the move: in the chat pane,
    // or in the do-not-remind box when the setting says so; never before the sixth ply.
    for (bool dlg : {false, true}) {
        Game g;
        g.a.ruleDlg = g.b.ruleDlg = dlg;
        const QList<std::pair<QPoint, QPoint>> red{{B1, C3}, {C3, B1}}, black{{B10, C8}, {C8, B10}};
        int firstAt = -1;
        for (int ply = 0; ply < 8; ++ply) {
            TClient &c = ply % 2 == 0 ? g.b : g.a;
            const auto &m = ply % 2 == 0 ? red[(ply / 2) % 2] : black[(ply / 2) % 2];
            g.move(c, m.first, m.second);
            const int shown = int(g.a.ruleDlgs.size() + g.b.ruleDlgs.size())
                              + g.a.room(7)->WBsw_ChatInfo->toPlainText().size()
                              + g.b.room(7)->WBsw_ChatInfo->toPlainText().size();
            if (shown > 0 && firstAt < 0)
                firstAt = ply + 1;
        }
        ASSERT_GE(firstAt, 6) << dlg;
        if (dlg)
            EXPECT_TRUE(g.a.room(7)->WBsw_ChatInfo->toPlainText().isEmpty());
        else {
            EXPECT_TRUE(g.a.ruleDlgs.isEmpty() && g.b.ruleDlgs.isEmpty());
            // the rule-notice line the other rooms write: its picture before the warning
            const QString html = g.a.room(7)->WBsw_ChatInfo->toHtml() + g.b.room(7)->WBsw_ChatInfo->toHtml();
            EXPECT_TRUE(html.contains(QStringLiteral("gmnt_1.gif"))) << html.toStdString();
        }
    }
}

TEST(CChsPlay, WatcherEntriesWaitingStartAndOver)
{
    TRigEnv env;
    TClient w("w");
    w.know("o", 5);
    w.know("r", 6);
    // A waiting room: the owner from the list; then a game starts there.
    w.bean->dotrs_CChsCrtLkOnGmRmRDY(5, {"o", "w"}, "o");
    TFrameCCHSPlayRoom *r = w.room(5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_RmOwner()->user_id, "o");
    w.bean->dotrs_CChsRecGmConsultLKON(5, "r", "o", rule(300, 0, 0));
    EXPECT_TRUE(r->get_IsInGaming());
    EXPECT_EQ(r->get_RoomType(), 3);
    EXPECT_EQ(r->gm_usid_rd, "r");
    EXPECT_EQ(r->Time_RD_Base, 300);
    EXPECT_EQ(r->get_QPNumID(), 1);
    // A room whose game has ended: board, result and no running clock.
    w.bean->dotrs_CChsCrtLkOnGmRmOVR(6, rule(), {CSCCMovPs(B1, C3)}, {"o"}, "rn", "bn", 3, 4, "RT-", "o");
    ASSERT_TRUE(w.room(6));
    EXPECT_EQ(w.room(6)->manager()->get_HisStoneMVCount(), 1);
    EXPECT_EQ(w.room(6)->gm_ovrst, "RT-");
    EXPECT_TRUE(w.room(6)->Img_RstF_BK->isVisibleTo(w.room(6)));
    EXPECT_FALSE(w.room(6)->get_IsInGaming());
    // The memo tells the finished game: players, type, times, take-backs and result; not the
    // moment of entry as its date.
    const auto lev = [](int32_t l) { return TTenroUtils::get_ParenStr(TTenroUserInfo::getUserCCHSLevelString(l)); };
    EXPECT_EQ(
        w.room(6)->Memo_ResultInfo->toPlainText(),
        QStringList({"----------", "GAME_RED : rn" + lev(3), "GAME_BLACK : bn" + lev(4), "GAME_TPFDSP", "GAME_LMTMCAP",
                     "GAME_ONESTEPADSEC : 3", "GAME_PMTREGRET : 3 GAME_COUNTCAP", "CAP_SGFRESULT : MSG_GMOVRDF_T"})
            .join('\n'));
    w.bean->dotrs_CChsCrtLkOnGmRmOVR(10, rule(45, 0, 1, 1, 0), {}, {"o"}, "rn", "bn", 3, 4, "SEQ", "o");
    ASSERT_TRUE(w.room(10));
    EXPECT_EQ(w.room(10)->Memo_ResultInfo->toPlainText().split('\n').mid(3).join('\n'),
              QStringList({"GAME_TPCONT", "GAME_LMTMCAPS", "GAME_ONESTEPADSEC : 0", "GAME_NOTPMTREGRET",
                           "CAP_SGFRESULT : MSG_CGMRULESEQ"})
                  .join('\n'));
    // A watched waiting room without a known owner opens without one.
    w.bean->dotrs_CChsCrtLkOnGmRmRDY(8, {}, "ghost");
    ASSERT_TRUE(w.room(8));
    EXPECT_EQ(w.room(8)->get_RmOwner(), nullptr);
    EXPECT_EQ(w.take(), QStringList{});
}

// The users of a room entered are listed in the room's order, not the server's: a platform
// manager above the others; the first known id is the owner; unknown ids and the own are skipped.
TEST(CChsPlay, EnteredRoomListsItsUsersInTheRoomsOrder)
{
    TRigEnv env;
    TClient w("w");
    env.frames.lookup = [&w](const QString &id) { return w.get_UserInfo_InAll(id); };
    for (const char *id : {"o", "x", "m"})
        w.know(QString::fromLatin1(id));
    w.hall["m"]->ustp_ptf = USTPPTF_MNG;
    w.bean->dotrs_CChsCrtLkOnGmRmRDY(5, {"o", "ghost", "x", "w", "m"}, "o");
    TFrameCCHSPlayRoom *r = w.room(5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_RmOwner()->user_id, "o");
    QStringList ids;
    for (int i = 0; i < r->ListView_RoomUser->topLevelItemCount(); ++i)
        ids << TTenroFrameInterface::doUs_LstVw_getUsid(r->ListView_RoomUser->topLevelItem(i));
    ASSERT_EQ(ids.size(), 4) << ids.join(',').toStdString();
    EXPECT_EQ(ids.first(), "m") << ids.join(',').toStdString();
    EXPECT_TRUE(ids.contains("o") && ids.contains("x") && ids.contains("w")) << ids.join(',').toStdString();
}

// A room entered from the hall, in any of its states, that no tab can show is left again.
TEST(CChsPlay, EnteredRoomThatCannotBeShownIsLeft)
{
    TRigEnv env;
    TClient w("w");
    w.tabFails = true;
    const KZCCMovPsList mv{CSCCMovPs(B1, C3)};
    w.bean->dotrs_CChsCrtLkOnGmRmRDY(5, {"o", "w"}, "o");
    w.bean->dotrs_CChsCrtLkOnGmRmSAT(6, rule(), mv, {"a", "b"}, "a", "b", "na", "nb", 1, 1, true, 60, 60);
    w.bean->dotrs_CChsCrtLkOnGmRmOVR(7, rule(), mv, {"o"}, "rn", "bn", 3, 4, "RT-", "o");
    w.bean->dotrs_CChsCrtLkOnGmRmFP_Sgl(8, rule(), mv, {"a"}, "rn", "bn", 3, 4, "SEQ", "a", "a", 1);
    w.bean->dotrs_CChsCrtLkOnGmRmFP_Sty(9, rule(), mv, {"a"}, "rn", "bn", 3, 4, "SEQ", "a", "a", 1, {}, {});
    EXPECT_EQ(w.take(), (QStringList{"exit:5", "exit:6", "exit:7", "exit:8", "exit:9"}));
}

// The enabled and visible items of a prepared user menu, in the menu's order.
QStringList shownItems(TFrameCCHSPlayRoom *r)
{
    QStringList out;
    const auto walk = [&out](QMenu *m, const QString &pre, auto &self) -> void {
        for (QAction *a : m->actions()) {
            if (!a->isVisible())
                continue;
            if (a->menu())
                self(a->menu(), a->text() + "/", self);
            else if (a->isEnabled())
                out << pre + a->text();
        }
    };
    walk(r->UsMenu->menu(), QString(), walk);
    return out;
}

TEST(CChsPlay, UserMenuItemsByWhoAsksAndWhom)
{
    Game g;
    g.a.know("w");
    g.b.know("w");
    g.a.blocked << "x";
    g.a.know("x");
    g.a.know("pm");
    g.a.hall["pm"]->ustp_ptf = USTPPTF_QXCNTMNG;
    TClient m("m");
    m.me->ustp_ptf = USTPPTF_MNG;
    m.know("w");
    m.bean->dotrs_CChsCrtLkOnGmRmRDY(7, {"a"}, "a");
    ASSERT_TRUE(m.room(7));
    const QStringList room{"MENU_TICKOFFRM", "MENU_FORBIDMSG", "MENU_PERMITMSG"};
    struct Case
    {
        TFrameCCHSPlayRoom *room;
        QString whom;
        QStringList items;
    } cases[] = {
        // The owner: his room items too, but no kick of the challenger.
        {g.a.room(7), "w",
         QStringList{"MENU_USINFO", "MENU_ADDFD", "MENU_ADDPRS", "MENU_KZDMSG", "MENU_TRSMNY"} + room},
        {g.a.room(7), "b",
         QStringList{"MENU_USINFO", "MENU_ADDFD", "MENU_ADDPRS", "MENU_KZDMSG", "MENU_TRSMNY", "MENU_FORBIDMSG",
                     "MENU_PERMITMSG"}},
        // A blocked user: no message, friend or block.
        {g.a.room(7), "x", QStringList{"MENU_USINFO", "MENU_TRSMNY"} + room},
        // A paid-contest moderator gets only a message.
        {g.a.room(7), "pm", {"MENU_KZDMSG"}},
        {g.a.room(7), "nobody", {}},
        {g.a.room(7), "a", {"MENU_USINFO"}},
        // Not the owner: no room items.
        {g.b.room(7), "w", {"MENU_USINFO", "MENU_ADDFD", "MENU_ADDPRS", "MENU_KZDMSG", "MENU_TRSMNY"}},
        // A moderator: his submenu.
        {m.room(7),
         "w",
         {"MENU_USINFO", "MENU_ADDFD", "MENU_ADDPRS", "MENU_KZDMSG", "MENU_MNGOPCP/MENU_FBTMSGALL",
          "MENU_MNGOPCP/MENU_TICKOFFRM", "MENU_MNGOPCP/MENU_TICKOFFPTFM"}},
    };
    for (const Case &c : cases) {
        c.room->set_UserMenu(c.whom);
        EXPECT_EQ(shownItems(c.room), c.items) << c.whom.toStdString();
    }
}

TEST(CChsPlay, UserMenuItemsSendTheirRequests)
{
    Game g;
    g.a.know("w");
    TFrameCCHSPlayRoom *r = g.a.room(7);
    const auto press = [r](TRoomUserMenu::Item it) {
        r->set_UserMenu("w");
        r->UsMenu->action(it)->trigger();
    };
    for (TRoomUserMenu::Item it :
         {TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg,
          TRoomUserMenu::TrsMoney, TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg})
        press(it);
    EXPECT_EQ(g.a.take(),
              (QStringList{"list:3,w", "list:2,w", "msg:w", "money:w", "kick:7,w", "mute:7,w", "unmute:7,w"}));
    EXPECT_EQ(g.env.frames.infos, QStringList{"w:1"});
    // The challenger cannot be put out, even by a stale menu.
    r->set_UserMenu("b");
    r->UsMenu->action(TRoomUserMenu::TickOff)->setEnabled(true);
    r->UsMenu->do_Item(TRoomUserMenu::TickOff);
    EXPECT_EQ(g.a.take(), QStringList{});
    // An ordinary user never reaches the moderator's items.
    r->set_UserMenu("w");
    r->UsMenu->do_Item(TRoomUserMenu::MngTickOffRm);
    EXPECT_EQ(g.a.take(), QStringList{});

    TClient m("m");
    m.me->ustp_ptf = USTPPTF_MNG;
    m.know("w");
    m.bean->dotrs_CChsCrtLkOnGmRmRDY(7, {"a"}, "a");
    ASSERT_TRUE(m.room(7));
    m.take();
    for (TRoomUserMenu::Item it :
         {TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm}) {
        m.room(7)->set_UserMenu("w");
        m.room(7)->UsMenu->action(it)->trigger();
    }
    EXPECT_EQ(m.take(), (QStringList{"ptmute:w", "mngkick:7,w", "ptkick:w"}));
}

TEST(CChsPlay, ChatLinksOpenTheUserMenuAndTheRoom)
{
    Game g;
    g.a.know("w");
    TFrameCCHSPlayRoom *r = g.a.room(7);
    r->add_ChatMsg(R"(<a onclick=set_pm("w")>nick_w</a>: go to <a onclick=set_cmrm("12")>room 12</a>)");
    TKZWebBSUtil *web = r->ChatPane->web();
    web->do_LinkClicked(QUrl("tenro://set_pm/w"));
    EXPECT_TRUE(r->UsMenu->menu()->isVisible());
    EXPECT_EQ(r->UsMenu->user(), "w");
    EXPECT_TRUE(r->UsMenu->action(TRoomUserMenu::TickOff)->isEnabled());
    r->UsMenu->menu()->close();
    web->do_LinkClicked(QUrl("tenro://set_cmrm/12"));
    // Clearing the pane from its font menu keeps room links working.
    web->MnWBFontOpe_ClrCnt->trigger();
    web->do_LinkClicked(QUrl("tenro://set_cmrm/13"));
    EXPECT_EQ(g.a.take(), (QStringList{"enter:12", "enter:13"}));
    EXPECT_TRUE(r->WBsw_ChatInfo->toPlainText().isEmpty());
}

TEST(CChsPlay, FilteredWordNeverLeaves)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.a.room(7);
    g.a.chats.clear();
    r->send_ChatMsg("a badword here");
    EXPECT_EQ(g.a.chats, QStringList{});
    EXPECT_TRUE(r->WBsw_ChatInfo->toPlainText().contains("civility"));
    r->send_ChatMsg("  hello  ");
    r->send_ChatMsg("   ");
    EXPECT_EQ(g.a.chats, QStringList{"hello"});
}

TEST(CChsPlay, GameApplicationOnlyToAnIdleUser)
{
    Game g;
    g.a.know("w");
    TTenroUserInfo *w = g.a.hall["w"].get();
    w->us_cchs_isinvated = true;
    TFrameCCHSPlayRoom *r = g.a.room(7);
    // A user in a game, or one away, cannot be asked for another one.
    for (int32_t act : {USACT_GMING, USACT_NOT, USACT_REPLAY}) {
        w->user_act = act;
        r->set_UserMenu("w");
        EXPECT_FALSE(r->MenuUs_PlayApply->isEnabled()) << act;
    }
    for (int32_t act : {USACT_WAIT, USACT_LKON}) {
        w->user_act = act;
        r->set_UserMenu("w");
        EXPECT_TRUE(r->MenuUs_PlayApply->isEnabled()) << act;
    }
    w->us_cchs_isinvated = false;
    r->set_UserMenu("w");
    EXPECT_FALSE(r->MenuUs_PlayApply->isEnabled());
}

TEST(CChsPlay, RoomMenuCallsOrJudges)
{
    Game g;
    TFrameCCHSPlayRoom *r = g.a.room(7);
    ASSERT_EQ(r->set_RoomOptMenu(), r->R_UsOptMenu);
    EXPECT_FALSE(r->Menu_MngJdgGmRes->menuAction()->isVisible());
    r->Menu_RmImpolite->trigger();
    EXPECT_EQ(g.a.take(), QStringList{"call:7,2"});
    // The menu calls whatever the game's state: while the disconnection countdown runs too.
    g.a.bean->dotrs_CChsSNDisConnect(7, "b", "nick_b");
    r->Menu_GmRogue->trigger();
    EXPECT_EQ(g.a.take(), QStringList{"call:7,1"});
    // A moderator watching judges the running game.
    TClient m("m");
    m.me->ustp_ptf = USTPPTF_MNG;
    m.know("a");
    m.know("b");
    m.bean->dotrs_CChsCrtLkOnGmRmSAT(7, rule(), {}, {"a", "b"}, "a", "b", "nick_b", "nick_a", 1, 1, false, 60, 60);
    ASSERT_TRUE(m.room(7));
    ASSERT_TRUE(m.room(7)->set_RoomOptMenu());
    EXPECT_TRUE(m.room(7)->Menu_MngJdgGmRes->menuAction()->isVisible());
    EXPECT_FALSE(m.room(7)->Menu_CallMng->menuAction()->isVisible());
    m.room(7)->Menu_MngJdgHe->trigger();
    EXPECT_EQ(m.take(), QStringList{"judge:7,3"});
}

TEST(CChsPlay, ModeratorJudgement)
{
    for (auto [resid, code] : {std::pair{1, "RJ+"}, {3, "SJT"}, {2, "RJ-"}, {9, "RJ-"}}) {
        Game g;
        g.a.bean->dts_CChsGMRMNtMngResult(7, resid);
        EXPECT_EQ(g.a.room(7)->gm_ovrst, code) << resid;
    }
}

TEST(CChsPlay, BadInputDropsWithoutHalfBuiltRooms)
{
    Game g;
    TClient &c = g.a;
    // Closed rooms and unknown users.
    c.bean->dotrs_CChsGMGoStoneByOther("b", 99, 1, B1, C3);
    c.bean->dotrs_CChsRecRegApp(99);
    c.bean->dotrs_CChsRecGmOver(99, "", "RL+");
    c.bean->dotrs_CChsRecGmConsult(99, rule());
    c.bean->dotrs_CChsRecGMResponse(0, "nobody", false);
    c.bean->dotrs_CChsUsCmBackToGmOther(7, "nobody", true, true, 1, 1);
    // A come-back without its players, or without the own user, opens nothing.
    c.bean->dotrs_CChsUsCmBackToGmSelf(11, 1, 1, "", "b", false, 0, 0, rule(), {}, {});
    c.bean->dotrs_CChsUsCmBackToGmSelf(12, 1, 1, "x", "y", false, 0, 0, rule(), {}, {});
    // A watched game whose players the hall does not know closes its room (posted).
    c.bean->dotrs_CChsCrtLkOnGmRmSAT(13, rule(), {}, {}, "p", "q", "<i>p</i>", "q", 1, 1, true, 1, 1);
    EXPECT_EQ(c.closed, QList<int32_t>{13});
    EXPECT_FALSE(c.room(11) || c.room(12));
    EXPECT_TRUE(c.room(7)->is_InPlyGming());
    EXPECT_TRUE(c.room(7)->is_OwnGmPlying());
    EXPECT_EQ(c.take(), QStringList{});
    // A hostile nickname is shown as text.
    c.hall["b"]->user_nickname = "<img src=x>";
    c.bean->dotrs_CChsRecRegApp(7, "b");
    EXPECT_TRUE(c.room(7)->Memo_ResultInfo->toPlainText().contains("<img src=x>"));
}

// The board's four edge buttons wear the small skin B with the tool pictures above, framed only
// under the mouse: turn 13, coordinates 2, full screen 3 and the bar's toggle 1 or 0 as the bar
// shows, its hint following.
TEST(CChsPlay, EdgeButtonsOnTheSmallSkinB)
{
    TToolPictures pics;
    Game g;
    TFrameCCHSPlayRoom *rm = g.a.room(Game::RM);
    const std::pair<TKZImgGdiBitBtn *, const char *> hints[] = {{rm->Btn_TrsBoard, "HINT_TRSBOARD"},
                                                                {rm->Btn_ShowCodP, "HINT_BOARDCOD"},
                                                                {rm->Btn_FullScreenP, "CAP_FULLSCREEN"}};
    for (const auto &[b, hint] : hints) {
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << hint;
        EXPECT_EQ(b->toolTip(), tenroText(hint));
        EXPECT_TRUE(b->Caption().isEmpty()) << hint;
    }
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_TrsBoard), 13);
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowCodP), 2);
    EXPECT_EQ(TToolPictures::toolOf(rm->Btn_FullScreenP), 3);
    EXPECT_EQ(TToolPictures::edgeLook(rm->Btn_ShowTools), "B top hot clear");
    for (int i = 0; i < 2; ++i) {
        const bool shown = !rm->Panel_LeftBotmBase->isHidden();
        EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowTools), shown ? 1 : 0);
        EXPECT_EQ(rm->Btn_ShowTools->toolTip(), tenroText(shown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
        rm->Btn_ShowTools->Click();
        EXPECT_EQ(rm->Panel_LeftBotmBase->isHidden(), shown);
    }
}

// In the narrowest main window (800 wide) the board's four edge buttons stay inside the room and
// clear of the right column, with the tool bar shown and hidden.
TEST(CChsPlay, EdgeButtonsClearOfTheRightColumnWhenNarrow)
{
    Game g;
    TFrameCCHSPlayRoom *rm = g.a.room(Game::RM);
    rm->window()->resize(800, 600);
    rm->window()->show();
    // 800 wide leaves the room about 730 beside the main window's tool column
    for (int w : {720, 1024}) {
        for (bool bar : {true, false}) {
            if (rm->Panel_LeftBotmBase->isHidden() == bar)
                rm->Btn_ShowTools->Click();
            rm->resize(w, 560);
            QApplication::processEvents();
            const QRect right(rm->Panel_Right->mapTo(rm, QPoint()), rm->Panel_Right->size());
            for (TKZImgGdiBitBtn *b : {rm->Btn_FullScreenP, rm->Btn_ShowTools, rm->Btn_ShowCodP, rm->Btn_TrsBoard}) {
                const QRect r(b->mapTo(rm, QPoint()), b->size());
                const std::string name = b->objectName().toStdString() + " at " + std::to_string(w);
                EXPECT_TRUE(b->isVisible()) << name;
                EXPECT_TRUE(rm->rect().contains(r)) << name;
                EXPECT_FALSE(r.intersects(right)) << name;
            }
        }
    }
    rm->window()->hide();
}

// Leaving the room in full screen brings the hall back with its tabs, for a player (asked while
// his game runs) and a watcher; a refused question keeps room and full screen, and a room left
// outside full screen does not switch it on.
TEST(CChsPlay, LeavingEndsTheFullScreen)
{
    struct Case
    {
        const char *name;
        bool full, answer, watcher, player;
        bool leftFull, closed;
    };
    const Case cases[] = {
        {"player, agreed", true, true, false, true, false, true},
        {"player, refused", true, false, false, true, true, false},
        {"player, not in full screen", false, true, false, true, false, true},
        {"watcher", true, true, true, false, false, true},
    };
    for (const Case &c : cases) {
        Game g;
        TClient w("w");
        w.know("a", 5);
        w.know("b", 5);
        w.bean->dotrs_CChsCrtLkOnGmRmRDY(Game::RM, {"a", "w"}, "a");
        w.bean->dotrs_CChsRecGmConsultLKON(Game::RM, "b", "a", rule(300, 0, 0));
        TClient &who = c.watcher ? w : g.a;
        TFrameCCHSPlayRoom *r = who.room(Game::RM);
        ASSERT_TRUE(r) << c.name;
        ASSERT_EQ(r->is_InPlyGming(), c.player) << c.name;
        if (c.full)
            r->Btn_FullScreenP->Click();
        who.looks.clear();
        who.queryAnswers = {c.answer};
        r->Btn_RExtRoom->click();
        EXPECT_EQ(who.fullScreen, c.leftFull) << c.name;
        EXPECT_EQ(who.looks.count("fullscreen"), c.full && !c.leftFull ? 1 : 0) << c.name;
        const QList<int32_t> closed = c.closed ? QList<int32_t>{Game::RM} : QList<int32_t>();
        EXPECT_EQ(who.closed, closed) << c.name;
    }
}

// The players do not study their own game while it runs: the study button is off for both and a
// click that reaches it opens nothing; once the game is over it is on again.
TEST(CChsPlay, PlayersStudyTheirGameOnlyOnceItIsOver)
{
    Game g;
    g.move(g.b, B1, C3);
    for (TClient *c : {&g.a, &g.b}) {
        EXPECT_FALSE(c->room(7)->Btn_RStudy->isEnabled());
        c->room(7)->Btn_RStudyClick();
        EXPECT_FALSE(c->study);
    }
    for (TClient *c : {&g.a, &g.b})
        c->bean->dotrs_CChsRecGmOver(7, "", "RL+");
    for (TClient *c : {&g.a, &g.b}) {
        EXPECT_TRUE(c->room(7)->Btn_RStudy->isEnabled());
        c->room(7)->Btn_RStudyClick();
        ASSERT_TRUE(c->study);
        EXPECT_EQ(c->study->manager()->record_Moves(), 1);
    }
}

// A tick that comes late (a busy screen) charges every whole second that passed since the turn
// began, and the clock stands at the seconds that passed to the end's word: every screen stands
// at the same second however its ticks came.
TEST(CChsPlay, LateTicksChargeEverySecondThatPassed)
{
    Game g;
    TFrameCCHSPlayRoom *o = g.a.room(7);
    int64_t now = 5000;
    o->Cal_Now = [&] { return now; };
    g.move(g.b, B1, C3);
    const int32_t red = o->Time_RD_Base, black = o->Time_BK_Base;
    now += 2600;
    o->cal_Tick();
    now += 500;
    o->do_RecGmOverRst(QString(), QStringLiteral("SJT"));
    EXPECT_EQ(o->Time_RD_Base, red);
    EXPECT_EQ(o->Time_BK_Base, black - 3);
    EXPECT_FALSE(o->Timer_Cal->isActive());
}

} // namespace test_cchs_play
