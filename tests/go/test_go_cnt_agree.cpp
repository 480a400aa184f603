// The second player's answer to a double-score game offer goes out through the program's own
// registration and reaches the server's socket.
#include "CGoMsgFakes.h"

#include "CFakeNetWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CScriptedPeer.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"

#include <gtest/gtest.h>

namespace test_go_cnt_agree {

using R = TTENRONETTransActionRoot;

class GoCntAgree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_QXCntTrs();
        ASSERT_TRUE(peer.start());
        ASSERT_TRUE(net.connect_Main(peer.port()));
        ASSERT_TRUE(peer.wait_Connected());
        tg.m_OwnId = "u2";
    }
    void TearDown() override { R::clear_AllTrs(); }
    void offer()
    {
        tg.bean.dRec_QXGm_GmRmNotSt(30, "c1", "g1", "u1", "Owner", 12, 1500, "u2", "Rival", 9, 1400, 60, false, true,
                                    {"u1", "u2"});
    }
    TScriptedPeer peer;
    TFakeNetWnd net;
    TGoRecTargets tg;
};

} // namespace test_go_cnt_agree

using namespace test_go_cnt_agree;

TEST_F(GoCntAgree, AnswersReachTheSocket)
{
    for (bool agree : {true, false}) {
        tg.m_Answer = agree;
        offer();
        auto m = peer.expect_Msg(0, 5006);
        ASSERT_TRUE(m) << agree;
        EXPECT_EQ(ser_Text(&m->get_Bd()), agree ? "[30,\"c1\",T]" : "[30,\"c1\",F]");
    }
    // The general handler's sender writes the same frame.
    TKZGnrlTrsBean gnrl;
    gnrl.dSnd_IsAgree_DbScrGm(31, "c2", true);
    auto m = peer.expect_Msg(0, 5006);
    ASSERT_TRUE(m);
    EXPECT_EQ(ser_Text(&m->get_Bd()), "[31,\"c2\",T]");
    EXPECT_TRUE(peer.expect_Silence());
}
