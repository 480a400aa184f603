// Chinese-chess contest rooms in the real window: the program's registration has a class for
// every request the room and its handler send, the window is the handler's contest target and
// the general handler's Chinese-chess waiter, and the server's contest messages (good and
// malformed) reach a real contest room made by the window's room factory.
#include "CShellFormEnv.h"

#include "CCChsTrs.h"
#include "CFmCCQXCntGmRm.h"
#include "CFrameHall.h"
#include "CKZCChsTrsBean.h"
#include "CKZCCQXCntGmMng.h"
#include "CKZGnrlTrsBean.h"
#include "CCChsDeskCntGm.h"
#include "CQXMCChsDesk.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace cchscntgmwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

std::set<int> literal_Ids(const QString &path)
{
    QFile f(path);
    const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    static const QRegularExpression re(QStringLiteral(R"((?<![\w.>])send\(\s*(\d+)\s*,)"));
    std::set<int> out;
    for (auto m = re.globalMatch(text); m.hasNext();)
        out.insert(m.next().captured(1).toInt());
    return out;
}

TEST(CChsCntGmWiring, EveryRequestHasASendClassAndTheWindowIsTheTarget)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    TQXMForm *f = env.form.get();
    const std::set<int> ids =
        literal_Ids(QStringLiteral(TENRO_SOURCE_DIR "/src/cchess/net/CKZCChsTrsBean_Contest.cpp"));
    EXPECT_EQ(ids.size(), 8u);
    for (int id = 20200; id <= 20207; ++id) {
        EXPECT_TRUE(ids.count(id)) << id;
        EXPECT_TRUE(R::get_CCHSSendTrsBean(id)) << "request " << id;
    }
    // The guess-first answer and the double-score answer are general requests.
    EXPECT_TRUE(R::get_SendTrsBean(3710));
    EXPECT_TRUE(R::get_SendTrsBean(3711));
    // A contest manager's judgement from the room's option menu.
    EXPECT_TRUE(R::get_SendTrsBean(3700));
    EXPECT_TRUE(R::get_CCHSRecTrsBean(1, 22000));
    EXPECT_TRUE(R::get_CCHSRecTrsBean(1, 22013));
    TQXMCChsDesk *cc = f->cchs_Desk();
    ASSERT_TRUE(cc);
    ASSERT_TRUE(cc->cchsTrsBean());
    ASSERT_TRUE(cc->cchs_CntGmLinks());
    EXPECT_EQ(cchsTargets().contest, static_cast<ICChsCntGmRelay *>(cc->cchsTrsBean()));
    EXPECT_EQ(gnrlTargets().cntgm_wait[1], static_cast<IQXCntGmRmWait *>(cc->cchs_CntGmLinks()));
    env.form.reset();
    EXPECT_EQ(cchsTargets().contest, nullptr);
    EXPECT_EQ(gnrlTargets().cntgm_wait[1], nullptr);
}

// The entry with the whole state: its first items (31 in all); badmoves puts a text in place of
// the move list.
std::unique_ptr<TTENRONETSERSequenceObject> entry_Body(int32_t rmid, int items, bool badmoves = false)
{
    std::vector<std::unique_ptr<TTENRONETSERObject>> v;
    v.push_back(ser_Int(rmid));
    for (const char *t : {"c1", "g1", "20002", "Bob"})
        v.push_back(ser_Str(QLatin1String(t)));
    v.push_back(ser_Int(5));
    v.push_back(ser_Int(1200));
    v.push_back(ser_Str("20003"));
    v.push_back(ser_Str("Eve"));
    v.push_back(ser_Int(6));
    v.push_back(ser_Int(1300));
    v.push_back(ser_Bool(true));
    v.push_back(ser_Bool(false));
    v.push_back(ser_Bool(false));
    for (int n : {500, 400, 0, 0, 0, 0, 1, 3, -1})
        v.push_back(ser_Int(n));
    v.push_back(ser_Str(""));
    v.push_back(ser_Bool(false));
    for (int n : {600, 10, 0, 0})
        v.push_back(ser_Int(n));
    if (badmoves)
        v.push_back(ser_Str("moves"));
    else
        v.push_back(ser_Seq(ser_Seq(ser_Int(0), ser_Int(9), ser_Int(0), ser_Int(8)),
                            ser_Seq(ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(1))));
    v.push_back(ser_Seq(ser_Str("20002"), ser_Str("20003")));
    auto b = ser_Seq();
    for (int i = 0; i < items && i < int(v.size()); ++i)
        b->add(std::move(v[i]));
    return b;
}

TEST(CChsCntGmWiring, ContestMessagesReachARealRoomAndMalformedOnesNothing)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    TQXMForm *f = env.form.get();
    if (!f->USER_INFO)
        f->USER_INFO = std::make_unique<TTenroUserInfo>();
    f->USER_INFO->user_id = QStringLiteral("10001");
    f->crt_FrameHall();
    hall_AddUser(f->frame_hall, 1, QStringLiteral("20002"), QStringLiteral("Bob"));
    hall_AddUser(f->frame_hall, 1, QStringLiteral("20003"), QStringLiteral("Eve"));
    f->show();
    QList<TFmCCQXCntGmRm *> made;
    env.factory.maker = [&made, f](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
        if (kind != TRoomKind::CntGmCC)
            return nullptr;
        TQXMCChsDesk *cc = f->cchs_Desk();
        auto *r = new TFmCCQXCntGmRm(parent, cc, cc->cchs_CntGmHost(), cc, f->RES_MIX.get());
        made << r;
        return r;
    };
    // Malformed entries: one item short, or a move list that is not one.
    R::do_ReceiveTrs(*ser_Message(1, 22000, entry_Body(31, 30)));
    R::do_ReceiveTrs(*ser_Message(1, 22000, entry_Body(32, 31, true)));
    EXPECT_TRUE(made.isEmpty());
    // A watcher's entry: a tab with the room, two moves stored, none shown yet.
    R::do_ReceiveTrs(*ser_Message(1, 22000, entry_Body(30, 31)));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(env.factory.made, QList<TRoomKind>{TRoomKind::CntGmCC});
    TFmCCQXCntGmRm *rm = made.first();
    EXPECT_EQ(f->m_Tabs.frame(30), rm);
    EXPECT_EQ(f->m_Tabs.frame_At(f->PageControl_Main->currentIndex()), rm);
    // The announcement of another game to this watcher: a tab of its own, made the active page.
    f->m_Tabs.set_Active(0);
    R::do_ReceiveTrs(
        *ser_Message(1, 5005,
                     ser_Seq(ser_Int(40), ser_Str("CC~1~1~40"), ser_Str("CC~1~1~40~1"), ser_Str("20002"),
                             ser_Str("Bob"), ser_Int(5), ser_Int(1), ser_Str("20003"), ser_Str("Eve"), ser_Int(5),
                             ser_Int(1), ser_Int(3), ser_Bool(false), ser_Bool(false), ser_Seq(ser_Str("20002")))));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(f->m_Tabs.frame_At(f->PageControl_Main->currentIndex()), made.last());
    EXPECT_EQ(rm->manager()->get_NowStCount(), 2);
    EXPECT_EQ(rm->manager()->St_Index, 0);
    // A come-back body too short, then a good one for a stranger and one for a player.
    R::do_ReceiveTrs(*ser_Message(1, 22013, ser_Seq(ser_Int(30), ser_Str("20002"), ser_Bool(true))));
    R::do_ReceiveTrs(*ser_Message(1, 22013,
                                  ser_Seq(ser_Int(30), ser_Str("55555"), ser_Bool(true), ser_Bool(true), ser_Int(1),
                                          ser_Int(2), ser_Int(3), ser_Int(4), ser_Int(1))));
    EXPECT_FALSE(rm->IsGmUsDsNet_Fst);
    R::do_ReceiveTrs(*ser_Message(1, 22013,
                                  ser_Seq(ser_Int(30), ser_Str("20002"), ser_Bool(false), ser_Bool(true), ser_Int(450),
                                          ser_Int(350), ser_Int(1), ser_Int(1), ser_Int(1))));
    EXPECT_TRUE(rm->IsGmUsDsNet_Sct);
    EXPECT_EQ(rm->GmTm_Fst.tm_remall, 450);
    // The window counts the running game for nobody: the own user only watches.
    EXPECT_FALSE(f->cchsTrsBean()->is_HaveGmRoomPlaying());
    // The end through the dispatcher.
    R::do_ReceiveTrs(*ser_Message(1, 22012, ser_Seq(ser_Int(30), ser_Int(1), ser_Str("RL+"))));
    EXPECT_EQ(rm->Status_CntGm, TFmCCQXCntGmRm::ST_OVER);
    EXPECT_EQ(rm->manager()->St_Index, 2);
}

} // namespace cchscntgmwiring
