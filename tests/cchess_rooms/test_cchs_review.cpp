// The post-game review between two clients through the real handler and rooms: a scripted
// server relays every review request to the whole room, the sender included, so that a loop or
// a double step would show.
#include "CCChsRoomRig.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_review {

QString position(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral("..");
        }
    return s;
}

QString marks(const TKZCCGMPlayMng &m)
{
    QStringList l;
    for (const KZCC_MARK &k : m.Add_Marks)
        l << QStringLiteral("%1@%2,%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
    return l.join(' ');
}

// b plays red, a (the owner) black; six plies, then a draw.
struct Review : TwoClients
{
    QList<TClient *> all{&a, &b};
    QStringList relayed; // every request the server relayed, in order

    Review()
    {
        agree();
        const QList<std::pair<QPoint, QPoint>> plies = {{{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}, {{7, 9}, {6, 7}},
                                                        {{7, 0}, {6, 2}}, {{0, 9}, {1, 9}}, {{0, 0}, {1, 0}}};
        for (int i = 0; i < plies.size(); ++i) {
            TClient &c = i % 2 == 0 ? b : a;
            TClient &o = i % 2 == 0 ? a : b;
            c.room(RM)->manager()->click_Point(plies[i].first);
            c.room(RM)->manager()->click_Point(plies[i].second);
            o.bean->dotrs_CChsGMGoStoneByOther(c.me->user_id, RM, 600, plies[i].first, plies[i].second);
        }
        for (TClient *c : all)
            c->bean->dotrs_CChsRecGmOver(RM, "", "SEQ");
        for (TClient *c : all)
            c->take();
    }
    TFrameCCHSPlayRoom &rm(TClient &c) { return *c.room(RM); }
    TKZCCGMPlayMng &mng(TClient &c) { return *c.room(RM)->manager(); }
    // The server: the review requests of every client go to every client of the room.
    void deliver()
    {
        for (int round = 0; round < 4; ++round) {
            QStringList out;
            for (TClient *c : all)
                for (const QString &r : c->take())
                    out << r;
            if (out.isEmpty())
                return;
            for (const QString &r : out) {
                relayed << r;
                const int id = r.section(':', 0, 0).toInt();
                const QStringList p = r.section(':', 1).split(',');
                for (TClient *c : all)
                    notice(*c, id, p);
            }
        }
        ADD_FAILURE() << "the clients keep sending: a loop";
    }
    static void notice(TClient &c, int id, const QStringList &p)
    {
        TKZCChsTrsBean &h = *c.bean;
        const int32_t rmid = p.value(0).toInt();
        const auto pt = [&p](int i) { return QPoint(p.value(i).toInt(), p.value(i + 1).toInt()); };
        switch (id) {
        case 20045: h.dts_CChsRecStartFP_FP(rmid); break;
        case 20046: h.dts_CChsRecBKOne_FP(rmid, 999); break;
        case 20047: h.dts_CChsRecBK5_FP(rmid, 999); break;
        case 20048: h.dts_CChsRecBKST_FP(rmid); break;
        case 20049: h.dts_CChsRecFDOne_FP(rmid, -7); break;
        case 20050: h.dts_CChsRecFD5_FP(rmid, -7); break;
        case 20051: h.dts_CChsRecFDED_FP(rmid, -7); break;
        case 20052: h.dts_CChsRecStdyBgn_FP(rmid); break;
        case 20053: h.dts_CChsRecStdyOvr_FP(rmid); break;
        case 20054: h.dts_CChsRecSelDsChgUs_FP(rmid, p.value(1)); break;
        case 20055: h.dts_CChsRecWDChgPower_FP(rmid); break;
        case 20056: h.dts_CChsRecMoveStone_FP(rmid, pt(1), pt(3)); break;
        case 20057: h.dts_CChsRecAddMark_FP(rmid, pt(2), p.value(1)); break;
        case 20058: h.dts_CChsRecClrMark_FP(rmid); break;
        case 20059: h.dts_CChsRecEndFP_FP(rmid); break;
        default: break;
        }
    }
    void expectSame(const char *where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(position(*mng(a).the_board), position(*mng(b).the_board));
        EXPECT_EQ(marks(mng(a)), marks(mng(b)));
        EXPECT_EQ(mng(a).Index_QPStep, mng(b).Index_QPStep);
        EXPECT_EQ(mng(a).Mng_Mode, mng(b).Mng_Mode);
    }
};

} // namespace test_cchs_review

using namespace test_cchs_review;

// The whole review: the owner starts, steps back five, studies with two moves and a mark,
// passes the right; the other ends the study and steps forward; the owner ends the review.
TEST(CChsReview, TwoClientsFollowEveryStepWithoutLoops)
{
    Review g;
    EXPECT_FALSE(g.rm(g.a).Btn_BgDiscuss->isEnabled());
    for (TClient *c : g.all)
        c->bean->dts_CChsRecSvCFP_FP(Review::RM);
    EXPECT_TRUE(g.rm(g.a).Btn_BgDiscuss->isEnabled());
    EXPECT_FALSE(g.rm(g.b).Btn_BgDiscuss->isEnabled());
    // Each player's panel stands beside his pieces: black's at the bottom for black's player.
    const auto redBelow = [](TFrameCCHSPlayRoom &r) {
        QLayout *l = r.Label_RedName->parentWidget()->layout();
        return l->indexOf(r.Label_RedName) > l->indexOf(r.Label_BlackName);
    };
    int blackPlayers = 0;
    for (TClient *c : g.all)
        blackPlayers += redBelow(g.rm(*c)) ? 0 : 1;
    EXPECT_EQ(blackPlayers, 1);
    // Turning the board by hand takes the panels along, and turning it back brings them back.
    for (TClient *c : g.all) {
        const bool before = redBelow(g.rm(*c));
        g.rm(*c).Btn_TrsBoard->Click();
        EXPECT_EQ(g.mng(*c).get_IsRedDown(), !before);
        EXPECT_EQ(redBelow(g.rm(*c)), !before);
        g.rm(*c).Btn_TrsBoard->Click();
        EXPECT_EQ(redBelow(g.rm(*c)), before);
    }
    g.rm(g.a).Btn_BgDiscuss->click();
    EXPECT_EQ(g.a.sent, QStringList{"20045:7"});
    g.deliver();
    // The review shows every board from red's side: the panels go with their pieces.
    for (TClient *c : g.all) {
        EXPECT_TRUE(g.mng(*c).get_IsRedDown());
        EXPECT_TRUE(redBelow(g.rm(*c)));
    }
    EXPECT_EQ(g.relayed, QStringList{"20045:7"});
    EXPECT_TRUE(g.rm(g.b).Is_Discuss);
    EXPECT_EQ(g.rm(g.b).Label_ChgUsNick->text(), QStringLiteral("nick_a"));
    EXPECT_EQ(g.mng(g.a).Index_QPStep, 6);
    g.expectSame("start");
    const QString final = position(*g.mng(g.a).the_board);
    EXPECT_FALSE(g.rm(g.b).Btn_goPres->isEnabled());
    // The owner may take the power back whoever holds it, himself included; nobody else may.
    EXPECT_TRUE(g.rm(g.a).Btn_RecPower->isEnabled());
    EXPECT_FALSE(g.rm(g.b).Btn_RecPower->isEnabled());

    g.rm(g.a).Btn_goPres5->click();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20047:7,1"));
    EXPECT_EQ(g.mng(g.b).Index_QPStep, 1);
    g.expectSame("back five");

    g.rm(g.a).Btn_Study->click();
    g.mng(g.a).click_Point(QPoint(0, 6));
    g.mng(g.a).click_Point(QPoint(0, 5));
    g.mng(g.a).click_Point(QPoint(2, 3));
    g.mng(g.a).click_Point(QPoint(2, 4));
    g.rm(g.a).ChkBox_AddMark->setChecked(true);
    g.mng(g.a).click_Point(QPoint(4, 4));
    g.deliver();
    EXPECT_EQ(g.relayed.mid(2), (QStringList{"20052:7", "20056:7,0,6,0,5", "20056:7,2,3,2,4", "20057:7,A,4,4"}));
    EXPECT_EQ(marks(g.mng(g.b)), QStringLiteral("A@4,4"));
    g.expectSame("study");

    // back in study: -1 as the step index
    g.rm(g.a).Btn_goPres->click();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20046:7,-1"));
    g.expectSame("study back");

    g.rm(g.a).USID_SHOW = QStringLiteral("b");
    g.rm(g.a).MenuUs_UsDisOwnerClick();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20054:7,b"));
    EXPECT_TRUE(g.mng(g.b).Is_ChgDiscuss);
    EXPECT_FALSE(g.mng(g.a).Is_ChgDiscuss);
    EXPECT_TRUE(g.rm(g.b).WBsw_ChatInfo->toHtml().contains(QStringLiteral("MSG_BESELEDFUPAN")));
    EXPECT_FALSE(g.rm(g.a).Btn_Study->isEnabled());
    EXPECT_TRUE(g.rm(g.a).Btn_RecPower->isEnabled());

    g.rm(g.b).Btn_Restore->click();
    g.rm(g.b).Btn_goNext->click();
    g.deliver();
    EXPECT_EQ(g.relayed.mid(g.relayed.size() - 2), (QStringList{"20053:7", "20049:7,2"}));
    EXPECT_EQ(g.mng(g.a).Index_QPStep, 2);
    g.expectSame("other holder");

    g.rm(g.a).Btn_RecPower->click();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20055:7"));
    EXPECT_TRUE(g.mng(g.a).Is_ChgDiscuss);
    EXPECT_FALSE(g.mng(g.b).Is_ChgDiscuss);
    EXPECT_TRUE(g.rm(g.a).Btn_RecPower->isEnabled());

    g.rm(g.a).Btn_DiscussOver->click();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20059:7"));
    EXPECT_FALSE(g.rm(g.a).Is_Discuss);
    EXPECT_FALSE(g.rm(g.b).Is_Discuss);
    EXPECT_EQ(g.relayed.size(), 12);
    // The review ended at step 2: both boards are back at the game's end, which the result names.
    for (TClient *c : g.all)
        EXPECT_EQ(position(*g.mng(*c).the_board), final);
}

// The owner who put the tool bar away during the game gets it back with the permission to review,
// its toggle telling so; the other player's bar stays as he left it until the review is his.
TEST(CChsReview, PermissionBringsBackTheOwnersToolBar)
{
    Review g;
    TFrameCCHSPlayRoom &own = g.rm(g.a), &other = g.rm(g.b);
    ASSERT_FALSE(own.Panel_LeftBotmBase->isHidden()) << "the game start showed it";
    own.Btn_ShowTools->Click();
    other.Btn_ShowTools->Click();
    ASSERT_TRUE(own.Panel_LeftBotmBase->isHidden());
    EXPECT_EQ(own.Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    g.a.bean->dts_CChsRecSvCFP_FP(Review::RM);
    g.b.bean->dts_CChsRecSvCFP_FP(Review::RM);
    EXPECT_FALSE(own.Panel_LeftBotmBase->isHidden());
    EXPECT_EQ(own.Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));
    EXPECT_TRUE(own.Btn_BgDiscuss->isEnabled());
    EXPECT_TRUE(other.Panel_LeftBotmBase->isHidden());
    // Handed the review, the other finds its buttons in front of him.
    own.Btn_BgDiscuss->click();
    g.deliver();
    own.USID_SHOW = QStringLiteral("b");
    own.MenuUs_UsDisOwnerClick();
    g.deliver();
    EXPECT_FALSE(other.Panel_LeftBotmBase->isHidden());
    EXPECT_TRUE(other.Btn_goPres->isEnabled());
}

// Steps at the ends send nothing, except forward five; a watcher's buttons stay off; the 27th
// mark is refused while received marks are not counted.
TEST(CChsReview, EdgesOfStepsAndMarks)
{
    Review g;
    g.rm(g.a).fp_RecCanDs();
    g.rm(g.a).Btn_BgDiscussClick();
    g.deliver();
    g.rm(g.a).Btn_ReviewStepClick(3);
    g.rm(g.a).Btn_ReviewStepClick(5);
    EXPECT_TRUE(g.a.take().isEmpty());
    g.rm(g.a).Btn_ReviewStepClick(4);
    EXPECT_EQ(g.a.take(), QStringList{"20050:7,6"});
    g.rm(g.a).Btn_ReviewStepClick(0);
    g.a.take();
    g.rm(g.a).Btn_ReviewStepClick(0);
    g.rm(g.a).Btn_ReviewStepClick(2);
    EXPECT_TRUE(g.a.take().isEmpty());
    // b is no holder: his clicks do nothing
    g.rm(g.b).Btn_ReviewStepClick(3);
    g.rm(g.b).Btn_StudyClick();
    EXPECT_TRUE(g.b.take().isEmpty());

    g.rm(g.a).Btn_StudyClick();
    g.rm(g.a).ChkBox_AddMark->setChecked(true);
    for (int i = 0; i < 27; ++i)
        g.mng(g.a).click_Point(QPoint(i % 9, 4));
    EXPECT_EQ(g.mng(g.a).Add_Marks.size(), 26);
    g.deliver();
    EXPECT_EQ(g.mng(g.b).Add_Marks.size(), 26);
    g.b.bean->dts_CChsRecAddMark_FP(7, QPoint(0, 0), QStringLiteral("Q"));
    EXPECT_EQ(g.mng(g.b).Add_Marks.size(), 27);
    g.rm(g.a).Btn_ClearMark->click();
    g.deliver();
    EXPECT_EQ(g.relayed.last(), QStringLiteral("20058:7"));
    EXPECT_TRUE(g.mng(g.b).Add_Marks.isEmpty());
}

// Notices reaching the owner that repeat his own start, hand-over, take-back or end send
// nothing; a notice for a room that is not open is dropped; an unknown user gets no right.
TEST(CChsReview, OwnerNoticesAreIdempotentAndNeverSend)
{
    Review g;
    g.rm(g.a).fp_RecCanDs();
    g.rm(g.a).Btn_BgDiscussClick();
    g.a.take();
    for (int i = 0; i < 2; ++i) {
        g.a.bean->dts_CChsRecStartFP_FP(7);
        g.a.bean->dts_CChsRecWDChgPower_FP(7);
        g.a.bean->dts_CChsRecSelDsChgUs_FP(7, "nobody");
    }
    EXPECT_TRUE(g.a.take().isEmpty());
    EXPECT_EQ(g.rm(g.a).DisChg_Usid, QStringLiteral("a"));
    g.a.bean->dts_CChsRecSelDsChgUs_FP(7, "b");
    EXPECT_TRUE(g.a.take().isEmpty());
    EXPECT_EQ(g.rm(g.a).DisChg_Usid, QStringLiteral("b"));
    g.a.bean->dts_CChsRecEndFP_FP(7);
    g.a.bean->dts_CChsRecEndFP_FP(7);
    EXPECT_TRUE(g.a.take().isEmpty());
    EXPECT_FALSE(g.rm(g.a).Is_Discuss);
    // a closed room
    g.a.bean->dts_CChsRecFDOne_FP(99, 1);
    g.a.bean->dts_CChsRecAddMark_FP(99, QPoint(1, 1), "A");
    EXPECT_TRUE(g.a.closed.isEmpty());
}

// A start notice for a room whose owner is unknown closes it after the call, never inside.
TEST(CChsReview, StartWithoutOwnerPostsTheClose)
{
    TRigEnv env;
    TClient w{"w"};
    ICChsPlayRoom *r = w.crt_CChsPlayRoomTab(5, "5");
    ASSERT_TRUE(r);
    w.bean->dts_CChsRecStartFP_FP(5);
    EXPECT_EQ(w.closed, QList<int32_t>{5});
    EXPECT_TRUE(w.room(5));
    EXPECT_FALSE(w.room(5)->Is_Discuss);
}

// Entering during a review rebuilds step, study moves and marks; a holder not in the hall gets
// no label; an owner not in the hall closes the room.
TEST(CChsReview, EntryDuringReview)
{
    TRigEnv env;
    TClient w{"w"};
    w.know("a");
    const KZCCMovPsList moves = {CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2}), CSCCMovPs({7, 9}, {6, 7})};
    w.bean->dotrs_CChsCrtLkOnGmRmFP_Sgl(8, rule(), moves, {"a", "w"}, "r", "k", 3, 4, "SEQ", "a", "a", 1);
    ASSERT_TRUE(w.room(8));
    EXPECT_TRUE(w.room(8)->Is_Discuss);
    EXPECT_EQ(w.room(8)->manager()->Index_QPStep, 1);
    EXPECT_EQ(w.room(8)->Label_ChgUsNick->text(), QStringLiteral("nick_a"));
    EXPECT_TRUE(w.take().isEmpty());

    const KZCC_MARK mk{QPoint(4, 4), QStringLiteral("A")};
    w.bean->dotrs_CChsCrtLkOnGmRmFP_Sty(9, rule(), moves, {"a"}, "r", "k", 3, 4, "SEQ", "a", "ghost", 2,
                                        {CSCCMovPs({0, 9}, {0, 8})}, {mk});
    ASSERT_TRUE(w.room(9));
    TKZCCGMPlayMng &m = *w.room(9)->manager();
    EXPECT_EQ(m.Mng_Mode, TKZCCGMPlayMng::MD_RVSTUDY);
    EXPECT_EQ(m.Index_QPStep, 2);
    EXPECT_EQ(m.Index_StdStep, 1);
    EXPECT_EQ(marks(m), QStringLiteral("A@4,4"));
    EXPECT_TRUE(w.room(9)->Label_ChgUsNick->text().isEmpty());

    w.bean->dotrs_CChsCrtLkOnGmRmFP_Sgl(10, rule(), moves, {}, "r", "k", 3, 4, "SEQ", "stranger", "a", 1);
    EXPECT_EQ(w.closed, QList<int32_t>{10});
}

// A nickname is shown as text in the hand-over line, never as markup.
TEST(CChsReview, HostileNicknameIsShownAsText)
{
    Review g;
    g.b.me->user_nickname = QStringLiteral("<b>evil</b>");
    g.rm(g.a).fp_RecCanDs();
    g.rm(g.a).Btn_BgDiscussClick();
    g.deliver();
    g.rm(g.a).USID_SHOW = QStringLiteral("b");
    g.rm(g.a).MenuUs_UsDisOwnerClick();
    g.deliver();
    EXPECT_TRUE(g.rm(g.b).WBsw_ChatInfo->toPlainText().contains(QStringLiteral("<b>evil</b>")));
    EXPECT_EQ(g.rm(g.b).Label_ChgUsNick->text(), QStringLiteral("<b>evil</b>"));
    EXPECT_EQ(g.rm(g.b).Label_ChgUsNick->textFormat(), Qt::PlainText);
}

// In the study the holder's second click on the chosen piece keeps it; a click on another piece of
// his colour chooses that one; a try move takes the letter marks off both boards, and the next
// mark starts at A again.
TEST(CChsReview, StudyClicksChooseAgainAndATryMoveTakesTheMarksOff)
{
    Review g;
    g.rm(g.a).fp_RecCanDs();
    g.rm(g.a).Btn_BgDiscussClick();
    g.deliver();
    g.rm(g.a).Btn_goPres5->click();
    g.rm(g.a).Btn_Study->click();
    g.deliver();
    TKZCCGMPlayMng &m = g.mng(g.a);
    ASSERT_EQ(m.self_color, KZCC_COL_BLACK);
    m.click_Point(QPoint(0, 6));
    m.click_Point(QPoint(0, 6));
    EXPECT_EQ(m.sel_pos, QPoint(0, 6));
    m.click_Point(QPoint(2, 3)); // a black soldier: chosen instead
    EXPECT_EQ(m.sel_pos, QPoint(2, 3));
    EXPECT_EQ(m.Index_StdStep, 0);
    g.rm(g.a).ChkBox_AddMark->setChecked(true);
    m.click_Point(QPoint(4, 4));
    g.rm(g.a).ChkBox_AddMark->setChecked(false);
    g.deliver();
    EXPECT_EQ(marks(g.mng(g.b)), QStringLiteral("A@4,4"));
    m.click_Point(QPoint(2, 3));
    m.click_Point(QPoint(2, 4));
    EXPECT_EQ(m.Index_StdStep, 1);
    EXPECT_TRUE(m.Add_Marks.isEmpty());
    g.deliver();
    EXPECT_TRUE(g.mng(g.b).Add_Marks.isEmpty());
    g.expectSame("try move");
    g.rm(g.a).ChkBox_AddMark->setChecked(true);
    m.click_Point(QPoint(5, 5));
    g.deliver();
    EXPECT_EQ(marks(g.mng(g.b)), QStringLiteral("A@5,5"));
}

// Whoever loses the move right keeps nothing of his input on the board: the point under his mouse
// is no longer marked, his chosen piece is let go.
TEST(CChsReview, LosingTheRightDropsTheMouseMark)
{
    Review g;
    g.rm(g.a).fp_RecCanDs();
    g.rm(g.a).Btn_BgDiscussClick();
    g.deliver();
    g.rm(g.a).Btn_Study->click();
    g.rm(g.a).USID_SHOW = QStringLiteral("b");
    g.rm(g.a).MenuUs_UsDisOwnerClick();
    g.deliver();
    TKZCCGMPlayMng &m = g.mng(g.b);
    ASSERT_TRUE(m.Is_ChgDiscuss);
    m.paint_ctrl->ctl_marks->resize(600, 660);
    m.to_ResizeBdSize();
    const int32_t u = m.paint_ctrl->ST_UnitSz, edge = m.paint_ctrl->board_preSize;
    ASSERT_GT(u, 0);
    m.click_Point(QPoint(0, 6));
    m.to_Paint_MouseMove(edge + 4 * u + u / 2, edge + 5 * u + u / 2);
    ASSERT_EQ(m.mouse_X, 4);
    ASSERT_EQ(m.sel_pos, QPoint(0, 6));
    g.rm(g.a).Btn_RecPower->click();
    g.deliver();
    EXPECT_FALSE(m.Is_ChgDiscuss);
    EXPECT_EQ(m.mouse_X, -1);
    EXPECT_EQ(m.sel_pos, QPoint(-1, -1));
}
