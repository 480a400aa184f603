#include "CKZICQiPu.h"
#include "CKZICVRGmBocLkOnMng.h"
#include "CKZICVRGmBocMng.h"
#include "ICBocMoves.h"
#include "ICBocRoomRig.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace ichs_boc_lookon_mng_test {

using namespace icbocmoves;
using namespace icbocroomrig;

QString fen(const TKZICShowManagerInterface &m)
{
    return m.the_board->get_NowFenString(1).section(' ', 0, 0);
}

// A commentator's board and an onlooker's board on the same relayed game; what the commentator
// sends is handed to the onlooker as the server relays it.
struct TMirrorRig
{
    TBocEnv env;
    TICBoardRig rig{500, 500};
    TICBoardRig rig2{500, 500};
    TKZICVRGmBocMng cmt{&rig.panel, rig.res.get(), &rig.host};
    TKZICVRGmBocLkOnMng view{&rig2.panel, rig2.res.get(), &rig2.host};
    explicit TMirrorRig(int n)
    {
        cmt.Room_ID = 8;
        cmt.set_MngIniInfo(2, game(n));
        view.set_MngIniInfo(true, 14, n, game(n), {}, {});
        env.sent();
    }
    // Every request the commentator sent, relayed to the onlooker.
    void relay()
    {
        static const QRegularExpression re(QStringLiteral(R"(^0/(\d+) \[?8,?(.*?)\]?$)"));
        for (const QString &f : env.sent()) {
            const auto m = re.match(f);
            ASSERT_TRUE(m.hasMatch()) << f.toStdString();
            const int head = m.captured(1).toInt();
            QString rest = m.captured(2);
            rest.remove('[').remove(']').remove('"');
            const QStringList v = rest.split(',', Qt::SkipEmptyParts);
            auto I = [&](int i) { return v.value(i).toInt(); };
            switch (head) {
            case 31127: view.rmw_change_mode(I(0), I(1)); break;
            case 31129: view.rmw_sty_AddStone(I(0), I(1), I(2), I(3), I(4)); break;
            case 31131: view.rmw_sty_AddMark(I(1), I(2), v.value(0).at(0)); break;
            case 31133: view.rmw_sty_ClearMark(); break;
            case 31135: view.rmw_go_Pres(I(0)); break;
            case 31137: view.rmw_go_Pres5(I(0)); break;
            case 31139: view.rmw_go_Start(); break;
            case 31141: view.rmw_go_Next(I(0)); break;
            case 31143: view.rmw_go_Next5(I(0)); break;
            default: ADD_FAILURE() << f.toStdString();
            }
        }
    }
    void game_Move(const KZIC_MOVPOS &x)
    {
        cmt.net_RmGoStone(x.src_pos.x(), x.src_pos.y(), x.dst_pos.x(), x.dst_pos.y(), 0);
        view.net_RmGoStone(x.src_pos.x(), x.src_pos.y(), x.dst_pos.x(), x.dst_pos.y(), 0);
    }
    void game_Regret()
    {
        cmt.net_RmRegret();
        view.net_RmRegret();
    }
    void click(const char *square)
    {
        const QPoint s = sq(square);
        const int u = cmt.paint_ctrl->ST_UnitSz;
        cmt.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
};

// The onlooker's board equals the commentator's after every step of a commentary that walks
// back, studies with moves and marks while the game goes on and takes back, and comes back.
TEST(ICBocLookOnMng, MirrorsTheCommentatorAtEveryStep)
{
    TMirrorRig r(12);
    const std::vector<std::function<void(TMirrorRig &)>> steps = {
        [](TMirrorRig &x) { x.cmt.doqp_goPres(); },
        [](TMirrorRig &x) { x.cmt.doqp_goPres5(); },
        [](TMirrorRig &x) { x.cmt.doqp_goNext(true); },
        [](TMirrorRig &x) { x.game_Move(game(13).last()); },
        [](TMirrorRig &x) { x.cmt.set_ToStudy(true); },
        [](TMirrorRig &x) {
            x.click("a2");
            x.click("a4");
        },
        [](TMirrorRig &x) {
            x.click("a7");
            x.click("a5");
        },
        [](TMirrorRig &x) {
            x.cmt.set_MoadToAdd(true);
            x.click("d4");
            x.click("e5");
        },
        [](TMirrorRig &x) { x.game_Regret(); },
        [](TMirrorRig &x) { x.game_Regret(); },
        [](TMirrorRig &x) { x.cmt.doqp_goPres(); },
        [](TMirrorRig &x) { x.cmt.set_ToStudy(false); },
        [](TMirrorRig &x) { x.cmt.doqp_goStart(); },
        [](TMirrorRig &x) { x.cmt.doqp_goNext5(); },
        [](TMirrorRig &x) { x.cmt.doqp_goEnd(); },
        [](TMirrorRig &x) { x.game_Move(game(12).last()); },
    };
    int i = 0;
    for (const auto &s : steps) {
        s(r);
        r.relay();
        EXPECT_EQ(fen(r.view), fen(r.cmt)) << "step " << i;
        EXPECT_EQ(r.view.Mng_Mode, r.cmt.Mng_Mode) << "step " << i;
        EXPECT_EQ(r.view.Add_Marks.size(), r.cmt.Add_Marks.size()) << "step " << i;
        ++i;
    }
}

// The onlooker's own study walks the record alone while the commentator's actions are only
// written down; coming back shows the commentator's study with its moves and marks.
TEST(ICBocLookOnMng, OwnStudyAndReturn)
{
    TMirrorRig r(10);
    ASSERT_TRUE(r.view.to_LkOnGmQPMode());
    EXPECT_EQ(r.view.Index_QPStep, 0);
    EXPECT_FALSE(r.view.to_LkOnGmQPMode());
    EXPECT_EQ(r.view.cli_go_Next5(), 5);
    EXPECT_EQ(r.view.cli_go_Pres(), 4);
    const QString mine = fen(r.view);
    r.cmt.doqp_goPres();
    r.cmt.set_ToStudy(true);
    r.click("a2");
    r.click("a3");
    r.cmt.set_MoadToAdd(true);
    r.click("h4");
    r.relay();
    // Take-backs during the own study are counted against the record only.
    r.game_Regret();
    EXPECT_EQ(fen(r.view), mine);
    EXPECT_EQ(r.view.Mng_Mode, TKZICBocMngBase::MD_OWNSTUDY);
    ASSERT_TRUE(r.view.to_RefreshWithTeacher());
    EXPECT_EQ(fen(r.view), fen(r.cmt));
    EXPECT_EQ(r.view.Add_Marks.size(), 1);
    EXPECT_EQ(r.view.Mng_Mode, TKZICBocMngBase::MD_STUDY);
    EXPECT_FALSE(r.view.to_RefreshWithTeacher());
    EXPECT_EQ(r.view.cli_go_Next(), -1);
}

// Hostile commentator input: an index beyond the record stops at its end, a state outside
// 14-17 is dropped, a study move the board refuses is not kept, marks off the board or past 26
// are dropped; before the game nothing moves.
TEST(ICBocLookOnMng, BadCommentatorInputChangesNothingHalfway)
{
    TBocEnv env;
    TICBoardRig rig{400, 400};
    TKZICVRGmBocLkOnMng v{&rig.panel, rig.res.get(), &rig.host};
    v.set_MngIniInfo(false, 14, 0, game(3), {}, {});
    EXPECT_EQ(v.rmw_go_Next(1), -1);
    EXPECT_EQ(v.rmw_change_mode(15, 1), 0);
    EXPECT_FALSE(v.to_LkOnGmQPMode());
    EXPECT_EQ(v.Mng_Mode, -1);

    v.set_MngIniInfo(true, 15, 2, game(6), {}, {});
    EXPECT_EQ(v.Index_QPStep, 2);
    EXPECT_EQ(v.rmw_go_Next(40), 6);
    v.rmw_change_mode(99, 3);
    v.rmw_change_mode(-1, 3);
    EXPECT_EQ(v.Mng_Mode, 15);
    v.rmw_change_mode(16, 4);
    EXPECT_EQ(v.Index_QPStep, 4);
    const QString at4 = v.the_board->get_NowFenString(1);
    EXPECT_EQ(v.rmw_sty_AddStone(0, 6, 0, 2, 0), 0); // a pawn cannot jump four squares
    EXPECT_EQ(v.the_board->get_NowFenString(1), at4);
    EXPECT_TRUE(v.St_AddMoves.isEmpty());
    EXPECT_EQ(v.rmw_sty_AddMark(9, 9, 'A'), 0);
    for (int i = 0; i < 30; ++i)
        v.rmw_sty_AddMark(i % 8, 4, QChar('A' + i % 26));
    EXPECT_EQ(v.Add_Marks.size(), 26);
    // An entry whose lists do not replay keeps what replays.
    QList<KZIC_MOVPOS> bad = game(5);
    bad[2] = mv("a1a8");
    v.set_MngIniInfo(true, 16, 9, bad, line({"h2h4", "h4h9"}), {});
    EXPECT_EQ(v.rec_Count(), 2);
    EXPECT_EQ(v.Index_QPStep, 2);
    EXPECT_EQ(v.St_AddMoves.size(), 1);
}

} // namespace ichs_boc_lookon_mng_test
