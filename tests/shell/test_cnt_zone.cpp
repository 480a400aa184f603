// The main window's contest zone side: official contest replies through Pexa's registration and
// the real handler land in the window's contest model and the own balances.
#include "CScriptedPeer.h"
#include "CShellFormEnv.h"

#include "CKZGnrlTrsBean.h"
#include "CQXCntTrs.h"
#include "CQXCntZoneKeep.h"
#include "CTENRONETTransActionRoot.h"
#include "IQXCntArea.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QHostAddress>
#include <gtest/gtest.h>

namespace cntzone {

using namespace shellenv;
using R = TTENRONETTransActionRoot;

void dispatch(int head, std::unique_ptr<TTENRONETSERObject> body)
{
    R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
}

// A knockout level contest record: [id, active, texts, users, stage, round, three flags,
// pairings, teams].
std::unique_ptr<TTENRONETSERObject> level(const QString &id)
{
    return ser_Seq(ser_Str(id), ser_Bool(true), ser_Str("a"), ser_Int(4), ser_Int(1), ser_Int(1), ser_Bool(true),
                   ser_Bool(true), ser_Bool(true), ser_Seq(), ser_Seq());
}

// A contest game of the login summary's knockout lists (item 0 unread).
std::unique_ptr<TTENRONETSERObject> game(const QString &cntid, const QString &id)
{
    return ser_Seq(ser_Int(0), ser_Str(cntid), ser_Str(id), ser_Int(5), ser_Str("u1"), ser_Str("n1"), ser_Int(0),
                   ser_Int(0), ser_Int(0), ser_Str("u2"), ser_Str("n2"), ser_Int(0), ser_Int(0), ser_Int(0),
                   ser_Bool(true), ser_Int(0), ser_Int(0), ser_Str(""), ser_Str(""));
}

TEST(CntZone, RepliesLandInTheWindowsModel)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_EQ(gnrlTargets().cnt_area, static_cast<IQXCntArea *>(f));
    ASSERT_TRUE(f->QXCntGm_Mng);
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;

    // Pexa's registration has the official contest rows, with request ids and heads apart.
    EXPECT_TRUE(R::get_RecTrsBean(1, 3581));
    EXPECT_TRUE(R::get_SendTrsBean(3650));
    int head3650 = 0;
    for (const TQXCntSendRow &r : qxcnt_SendRows())
        if (r.trsid == 3650)
            head3650 = r.head;
    EXPECT_EQ(head3650, 3503);

    // Over the main connection: a knockout series arrives, then games of its level, then the end
    // of one game; a malformed notice between them is dropped and the connection stays.
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    const QString root = QStringLiteral("1~1~0~1~2026~1~20260101");
    const QString lv = QStringLiteral("2~1~0~31~2026~1");
    peer.send_Msg(1, 3561, ser_Seq(ser_Str(root), ser_Str("all"), ser_Str("stg"), ser_Bool(false), ser_Seq(level(lv))));
    peer.send_Msg(1, 3562, ser_Seq(game(lv, "g1"), ser_Int(5), game(lv, "g2")));
    peer.send_Msg(1, 3563, ser_Seq(ser_Str(root), ser_Str(lv)));
    peer.send_Msg(1, 3563, ser_Seq(ser_Str(root), ser_Str(lv), ser_Bool(false), ser_Seq(ser_Str("g1"))));
    ASSERT_TRUE(tenro_WaitUntil([&] { return m.get_GameInfo("g2") && !m.get_GameInfo("g1"); }));
    ASSERT_TRUE(m.get_ContestInfo(root));
    ASSERT_TRUE(m.get_ContestInfo(lv));
    EXPECT_EQ(m.get_ContestInfo(lv)->qxcnt_prntseqid, root);
    // The window's own request goes out on the same connection.
    ASSERT_TRUE(f->GnrlTrs_Bean);
    f->GnrlTrs_Bean->dSnd_JSPSCnt_RdyGm(lv);
    auto ready = peer.expect_Msg(0, 3521);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->get_Bd().to_Str(), lv);
    // The series goes with its levels.
    peer.send_Msg(1, 3506, ser_Seq(ser_Str(root), ser_Str(""), ser_Bool(true), ser_Bool(true)));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !m.get_ContestInfo(root); }));
    EXPECT_FALSE(m.get_ContestInfo(lv));
    EXPECT_TRUE(peer.is_Connected());
    EXPECT_EQ(env.terminated, 0);

    // What the model has no place for is kept.
    dispatch(3600, ser_Bool(true));
    dispatch(3582, ser_Seq(ser_Int(1), ser_Int(1500)));
    dispatch(3602, ser_Seq(ser_Int(1001), ser_Int(5), ser_Int(9)));
    EXPECT_TRUE(f->QXCnt_Keep->scrcnt_active);
    EXPECT_EQ(f->QXCnt_Keep->self_scores[1], 1500);
    EXPECT_EQ(f->QXCnt_Keep->rgs_counts.get_size(), 1);
}

// The balances of a score-contest reply: silver is stored as silver, and 0 as 0.
TEST(CntZone, BalancesStoreSilverAsSilverAndZero)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    ASSERT_TRUE(me);
    me->omny_gold = 5;
    me->omny_silv = 6;
    me->omny_copp = 7;
    me->omny_dmd = 8;
    dispatch(3552, ser_Seq(ser_Int(1), ser_Int(2), ser_Str("100"), ser_Str("1200"), ser_Str("340"), ser_Str("0"),
                           ser_Bool(false), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(5)));
    EXPECT_EQ(me->omny_gold, 1200);
    EXPECT_EQ(me->omny_silv, 340);
    EXPECT_EQ(me->omny_copp, 0);
    EXPECT_EQ(me->omny_dmd, 8);
    dispatch(3657, ser_Seq(ser_Str("c"), ser_Str("g"), ser_Int(1), ser_Int(1), ser_Str("50"), ser_Str("0"),
                           ser_Str("9000000000"), ser_Str("3")));
    EXPECT_EQ(me->omny_gold, 0);
    EXPECT_EQ(me->omny_silv, 9000000000LL);
    EXPECT_EQ(me->omny_copp, 3);
}

} // namespace cntzone
