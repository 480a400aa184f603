// The draughts contest room, record room and study window in the real window: a contest entry
// through the dispatcher opens the program's own room, bad bodies open nothing, the record room
// and the study window are held once, and every request they use has a send class.
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"
#include "CQXMPDDesk.h"

#include "CDlgPDQPStudy.h"
#include "CFMPDQPPc.h"
#include "CFmPDQXCntGmRm.h"
#include "CFrameHall.h"
#include "CKZPDBoard.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDQPStudyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDTrsBean.h"
#include "CPexaRoomFactory.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"

#include <gtest/gtest.h>

namespace pdcntwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

// The first n moves of a game in which each side plays its first legal move.
QStringList game_Moves(int n)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        const QList<TKZPDBoard::TPDLegalMove> legal = b.get_NowLegalMoves();
        if (legal.isEmpty())
            break;
        const TKZPDBoard::TPDLegalMove &m = legal.first();
        if (m.eat_idx >= 0) {
            const TPDMvPsMk path(&b.now_eatmvlst.at(m.eat_idx));
            b.doMvStn_Dt(&path, m.dst, true);
        } else {
            b.doMvStn_NoEat(m.src, m.dst, true);
        }
        out << b.play_history.crt_LstMvQPPdnDsc()->pdn_dsc_all;
    }
    return out;
}

std::unique_ptr<TTENRONETSERObject> strs(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &x : l)
        s->add(ser_Str(x));
    return s;
}

std::unique_ptr<TTENRONETSERMessage> entry(const QStringList &moves)
{
    return ser_Message(1, 42000,
                       ser_Seq(ser_Int(9), ser_Str("c1"), ser_Str("c1~1~1~2"), ser_Str("20002"), ser_Str("Bob"),
                               ser_Int(5), ser_Int(0), ser_Str("20003"), ser_Str("Eve"), ser_Int(6), ser_Int(0),
                               ser_Bool(true), ser_Bool(false), ser_Bool(false), ser_Int(500), ser_Int(400), ser_Int(0),
                               ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(3), ser_Int(0), ser_Str(""),
                               ser_Bool(false), ser_Int(600), ser_Int(3), ser_Int(0), ser_Int(0), strs(moves),
                               strs({"20002", "20003"})));
}

TEST(PDCntWiring, ContestEntryRecordRoomAndStudyWindow)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(3));
    TQXMForm *f = env.form.get();
    if (!f->USER_INFO)
        f->USER_INFO = std::make_unique<TTenroUserInfo>();
    f->USER_INFO->user_id = QStringLiteral("10001");
    f->crt_FrameHall();
    hall_AddUser(f->frame_hall, 1, QStringLiteral("20002"), QStringLiteral("Bob"));
    hall_AddUser(f->frame_hall, 1, QStringLiteral("20003"), QStringLiteral("Eve"));
    f->show();
    env.factory.maker = [f](TRoomKind kind, QWidget *parent) {
        return TPexaRoomFactory(f).crt_RoomFrame(kind, parent);
    };

    // Bad bodies open nothing.
    R::do_ReceiveTrs(*ser_Message(1, 42000, ser_Seq(ser_Int(9), ser_Str("c1"))));
    R::do_ReceiveTrs(*ser_Message(1, 42013, ser_Seq(ser_Int(9), ser_Str("20002"), ser_Str("x"))));
    EXPECT_TRUE(env.factory.made.isEmpty());

    // A plain onlooker enters after twelve moves: the program's own room, eight moves behind.
    const QStringList moves = game_Moves(13);
    ASSERT_EQ(moves.size(), 13);
    R::do_ReceiveTrs(*entry(moves.mid(0, 12)));
    EXPECT_EQ(env.factory.made, QList<TRoomKind>{TRoomKind::CntGmPD});
    auto *rm = dynamic_cast<TFmPDQXCntGmRm *>(f->m_Tabs.frame(9));
    ASSERT_TRUE(rm);
    EXPECT_EQ(pdTrsBean()->get_PDQXCntGmRm(9), static_cast<IPDCntGmRoom *>(rm));
    EXPECT_EQ(rm->PdCtrl_Mnger->qp_now_stidx, 4);
    R::do_ReceiveTrs(*ser_Message(1, 42002, ser_Seq(ser_Int(9), ser_Str("20002"), ser_Int(490), ser_Str(moves[12]))));
    EXPECT_EQ(rm->PdCtrl_Mnger->qp_now_stidx, 5);

    // The study window gets the record without the eight held back; a second opening replaces
    // the first and keeps its owner.
    rm->crt_StudyWindow();
    QPointer<TDlgPDQPStudy> s1 = f->pd_Desk()->get_StudyDlg();
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->PdCtrl_Mnger->qp_obj->stone_id.size(), 5);
    EXPECT_EQ(s1->Room_Num, 9);
    QWidget list;
    s1->ownerdlg = &list;
    TKZPDQiPu rec;
    rec.set_StnList(QStringList{"32-28", "19-23"});
    f->pd_Desk()->toShowStudyDlg_PD(rec, 9, 1, true, 1);
    QPointer<TDlgPDQPStudy> s2 = f->pd_Desk()->get_StudyDlg();
    ASSERT_TRUE(s2);
    EXPECT_NE(s1.data(), s2.data());
    EXPECT_EQ(s2->ownerdlg.data(), &list);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s1.isNull());
    // Muted in its room, the visible study window stops offering diagrams.
    ASSERT_TRUE(s2->isVisible());
    f->hall_Desk()->dotrs_UserRecForbidMsg(9, false);
    EXPECT_FALSE(s2->is_CanDgmMsg);

    // The record room is one tab; a server record reaches it.
    EXPECT_FALSE(f->pd_Desk()->load_QPPcRecord(QStringLiteral("[Event \"x\"]\n1. 32-28 19-23")));
    TTenroFrameInterface *q1 = f->m_Entry.open_PcPD();
    TTenroFrameInterface *q2 = f->m_Entry.open_PcPD();
    ASSERT_TRUE(q1);
    EXPECT_EQ(q1, q2);
    EXPECT_EQ(env.factory.made.count(TRoomKind::QPPcPD), 1);
    EXPECT_TRUE(f->pd_Desk()->load_QPPcRecord(QStringLiteral("[Event \"x\"]\n1. 32-28 19-23")));
    EXPECT_EQ(static_cast<TFMPDQPPc *>(q1)->PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);

    // Every request of the contest room, its window and the study window has a send class.
    for (int id : {40020, 40021, 40022, 40023, 40024, 40025, 40026, 40027})
        EXPECT_TRUE(R::get_SendTrsBean_PD(id)) << id;
    for (int id : {3700, 3710, 2630, 1953})
        EXPECT_TRUE(R::get_SendTrsBean(id)) << id;
}

} // namespace pdcntwiring
