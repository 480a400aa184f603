// The main window's club-contest side: replies decoded by the real classes land in the
// contest model it keeps, and each later reply changes the kept contest.
#include "CQXMCntCsm.h"

#include "CKZGnrlTrsBean.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace test_cntcsm_links {

using R = TTENRONETTransActionRoot;

class CntCsmLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = gnrlTargets();
        gnrlTargets() = TKZGnrlTargets();
        // Added to whatever the process registered (a second row of a pair is ignored); the
        // tables are never cleared here, since the window's tests register once per process.
        reg_QXCntCsmTrs();
        links = std::make_unique<TQXMCntCsm>(nullptr, nullptr, nullptr, nullptr, nullptr);
        bean = std::make_unique<TKZGnrlTrsBean>();
    }
    void TearDown() override
    {
        bean.reset();
        links.reset();
        gnrlTargets() = saved;
    }
    static void feed(int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
    }
    TKZQXCsmCntClrInfo *kept(const QString &id) { return links->model().get_CsmCntClrInfo(id); }
    FakeLangDic dic;
    TKZGnrlTargets saved;
    std::unique_ptr<TQXMCntCsm> links;
    std::unique_ptr<TKZGnrlTrsBean> bean;
};

// A pairing of the club-contest layout with only its game id filled.
std::unique_ptr<TTENRONETSERObject> vtb(const char *gmid)
{
    return ser_Seq(ser_Str(gmid), ser_Int(1), ser_Str("u1"), ser_Str("A"), ser_Int(0), ser_Int(0), ser_Str("u2"),
                   ser_Str("B"), ser_Int(0), ser_Int(0), ser_Bool(true), ser_Int(0), ser_Int(0), ser_Str(""),
                   ser_Str(""));
}

} // namespace test_cntcsm_links

using namespace test_cntcsm_links;

// The links hold the targets nobody else holds and give them back.
TEST_F(CntCsmLinks, TakesItsTargets)
{
    EXPECT_EQ(gnrlTargets().csm_views, links.get());
    EXPECT_EQ(gnrlTargets().cntgm_host, links.get());
    EXPECT_EQ(gnrlTargets().cntgm_wait[0], links.get());
    EXPECT_EQ(gnrlTargets().cntgm_wait[1], nullptr);
    EXPECT_NE(gnrlTargets().cntgm_wait[3], nullptr);
    links.reset();
    EXPECT_EQ(gnrlTargets().csm_views, nullptr);
    EXPECT_EQ(gnrlTargets().cntgm_wait[0], nullptr);
    EXPECT_EQ(gnrlTargets().cntgm_wait[3], nullptr);
}

// A new contest and its state are kept; stage, texts, clock, registrants, pairings, revocation
// and destruction change the kept contest.
TEST_F(CntCsmLinks, RepliesLandInTheModel)
{
    const QString id = QStringLiteral("2~x~0~91~u9~0501~t");
    feed(3801, ser_Seq(ser_Str(id), ser_Str("own"), ser_Str("Cup")));
    ASSERT_TRUE(links->model().get_CsmCntBaseInfo(id));
    EXPECT_EQ(links->model().get_CsmCntBaseInfo(id)->qxcnt_name, "Cup");

    feed(3804, ser_Seq(ser_Int(0), ser_Seq(ser_Str(id), ser_Str("own"), ser_Int(0), ser_Int(0), ser_Str("Cup"))));
    ASSERT_TRUE(kept(id));
    EXPECT_EQ(kept(id)->qxcsmct_name, "Cup");

    feed(3811, ser_Seq(ser_Str(id), ser_Int(1), ser_Int(3), ser_Int(2), ser_Bool(true), ser_Str("")));
    EXPECT_EQ(kept(id)->qxcsmct_nowstage, 3);
    EXPECT_EQ(kept(id)->qxcsmct_nowround, 2);
    EXPECT_TRUE(kept(id)->qxcsmct_stgisactive);

    feed(3837, ser_Seq(ser_Str(id), ser_Str("round two")));
    EXPECT_EQ(kept(id)->qxcsmct_stgnote, "round two");
    EXPECT_EQ(links->model().get_CsmCntBaseInfo(id)->qxcnt_stginfo, "round two");

    feed(3840, ser_Seq(ser_Str(id), ser_Int(1800), ser_Int(30), ser_Int(60), ser_Int(3)));
    ASSERT_TRUE(kept(id)->qxcsmct_tmrule);
    EXPECT_EQ(kept(id)->qxcsmct_tmrule->tm_all, 1800);
    EXPECT_EQ(kept(id)->qxcsmct_tmrule->tm_scount, 3);

    feed(3823, ser_Seq(ser_Str(id), ser_Str("u2"), ser_Int(50)));
    EXPECT_EQ(kept(id)->qxcsmct_owasgwin, "u2");
    EXPECT_EQ(kept(id)->qxcsmct_injetmin, 50);

    feed(3856, ser_Seq(ser_Str(id), ser_Seq(vtb("g1"), vtb("g2"))));
    EXPECT_EQ(kept(id)->qxcsmct_nowvtlist.size(), 2u);

    feed(3845, ser_Seq(ser_Str(id), ser_Str("u1"), ser_Str("W+R"), ser_Int(1)));
    EXPECT_EQ(kept(id)->qxcsmct_winner, "u1");

    feed(3851, ser_Seq(ser_Str(id), ser_Str("why")));
    feed(3854, ser_Str(id));
    EXPECT_FALSE(kept(id));
    EXPECT_FALSE(links->model().get_CsmCntBaseInfo(id));
}

// Replies for a contest nobody keeps, and a summary without an id, change nothing.
TEST_F(CntCsmLinks, UnknownContestsAreLeftAlone)
{
    feed(3801, ser_Seq());
    feed(3811, ser_Seq(ser_Str("nope"), ser_Int(1), ser_Int(3), ser_Int(2), ser_Bool(true), ser_Str("")));
    feed(3854, ser_Str("nope"));
    EXPECT_TRUE(links->model().get_AllCsmCntBSCInfo().empty());
}
