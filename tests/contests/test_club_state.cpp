#include "CDbListStrPkg.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

QStringList ids(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &l)
{
    QStringList out;
    for (const auto &v : l)
        out << v->usvt_gmid.section(QLatin1Char('~'), -1);
    return out;
}

TEST(ClubState, PlgCopyKeepsEveryPairingInTheHistoryAnUpdateSplitsByRound)
{
    CntEnv env;
    ClubBuilder b(CSMCT_PLG, 3);
    b.c->qxcsmct_nowround = 2;
    // A received record: every pairing in the history list.
    b.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a", "b", 1, 1));
    b.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a", "c", 2, 2));
    b.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("b", "c", 3, 2));

    const TKZQXCsmCntClrInfo copy(b.c.get());
    EXPECT_TRUE(copy.qxcsmct_nowvtlist.empty());
    EXPECT_EQ(ids(copy.qxcsmct_hisvtlist), (QStringList{"1", "2", "3"}));

    TKZQXCsmCntClrInfo upd;
    upd.update_CsmCtInfo(b.c.get());
    EXPECT_EQ(ids(upd.qxcsmct_nowvtlist), (QStringList{"2", "3"}));
    EXPECT_EQ(ids(upd.qxcsmct_hisvtlist), (QStringList{"1"}));

    // Another kind's copy puts the current round into the current list; over, all into the history.
    b.c->qxcsmct_cttype = CSMCT_PRT;
    EXPECT_EQ(ids(TKZQXCsmCntClrInfo(b.c.get()).qxcsmct_nowvtlist), (QStringList{"2", "3"}));
    b.c->qxcsmct_nowstage = 99;
    EXPECT_TRUE(TKZQXCsmCntClrInfo(b.c.get()).qxcsmct_nowvtlist.empty());
}

TEST(ClubState, InjectionsOfTheOrganiserAndOfOthers)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ);
    b.c->qxcsmct_owusfund = 2000000000;
    b.ijt("boss", 2000000000, "2");
    EXPECT_EQ(b.c->qxcsmct_owusfund, 4000000000LL);
    EXPECT_EQ(b.c->qxcsmct_owasgwin, "2");
    EXPECT_TRUE(b.c->qxcsmct_jnvtmap.empty());

    b.ijt("x", 3000000000LL, "1").ijt("x", 500, "2");
    const TKZQXCsmCntJnVntInfo *e = b.c->get_OneIjtInfo("x");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->csmctjvt_count, 3000000500LL);
    EXPECT_EQ(e->csmctjvt_asgnwin, "2");
    // An injection without a user id is dropped.
    b.ijt("", 100, "1");
    EXPECT_EQ(b.c->qxcsmct_jnvtmap.size(), 1u);
}

TEST(ClubState, ReceivedInjectionsAreKeptWholeBeforeTheZoneNamesTheOrganiser)
{
    CntEnv env;
    TKZQXContestInfo base(CLUB);
    base.qxcnt_csm_ownusid = "boss";
    env.zone.contests[CLUB] = &base;
    // The decoder's record carries no organiser id: the organiser's injection is listed as the
    // server sent it and the owner fund stays the server's.
    ClubBuilder b(CSMCT_FQ);
    b.c->qxcsmct_owuserid.clear();
    b.c->qxcsmct_owusfund = 100000;
    b.ijt("boss", 40000, "1").ijt("x", 10000, "2");
    ASSERT_EQ(b.c->qxcsmct_jnvtmap.size(), 2u);

    const TKZQXCsmCntClrInfo copy(b.c.get());
    EXPECT_EQ(copy.qxcsmct_owuserid, "boss");
    EXPECT_EQ(copy.qxcsmct_owusfund, 100000);
    ASSERT_EQ(copy.qxcsmct_jnvtmap.size(), 2u);
    EXPECT_EQ(copy.get_OneIjtInfo("boss")->csmctjvt_count, 40000);
    EXPECT_EQ(copy.get_OneIjtInfo("x")->csmctjvt_count, 10000);

    // An update does the same; the organiser's later injections go to his fund.
    TKZQXCsmCntClrInfo upd;
    upd.update_CsmCtInfo(b.c.get());
    EXPECT_EQ(upd.qxcsmct_owusfund, 100000);
    EXPECT_EQ(upd.qxcsmct_jnvtmap.size(), 2u);
    TKZQXCsmCntJnVntInfo more;
    more.csmctjvt_userid = "boss";
    more.csmctjvt_count = 5;
    more.csmctjvt_asgnwin = "2";
    EXPECT_EQ(upd.add_OneIjtInfo(&more), nullptr);
    EXPECT_EQ(upd.qxcsmct_owusfund, 100005);
}

TEST(ClubState, DeletionFreesWaitingPairingsAndKeepsSideOnes)
{
    CntEnv env;
    ClubBuilder b(CSMCT_PRT, 3);
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("a", "b", 1, 1, 0));
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("c", "d", 2, 1, 2));
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("e", "e", 3, 1, VTBST_SIDEONE));
    b.c->doStgOpe_PreDel("gone");
    EXPECT_EQ(b.c->qxcsmct_nowstage, 99);
    EXPECT_FALSE(b.c->qxcsmct_stgisactive);
    EXPECT_EQ(b.c->qxcsmct_stgnote, "gone");
    EXPECT_TRUE(b.c->qxcsmct_nowvtlist.empty());
    ASSERT_EQ(ids(b.c->qxcsmct_hisvtlist), (QStringList{"2", "3"}));
    EXPECT_EQ(b.c->qxcsmct_hisvtlist[0]->usvt_gmstus, VTBST_FINISHED);
    EXPECT_EQ(b.c->qxcsmct_hisvtlist[1]->usvt_gmstus, VTBST_SIDEONE);
}

TEST(ClubState, PairingOperations)
{
    CntEnv env;
    ClubBuilder b(CSMCT_GDB, 3);
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("a", "b", 1));
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("a", "c", 2));
    const QString g1 = b.c->qxcsmct_nowvtlist[0]->usvt_gmid;
    struct Case
    {
        int op, status;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 0}, {6, 4}, {7, 4}, {0, 4}};
    for (const Case &k : cases) {
        b.c->upd_LstVtInfo(k.op, {g1, "missing"});
        EXPECT_EQ(b.c->qxcsmct_nowvtlist[0]->usvt_gmstus, k.status) << k.op;
    }
    // Removing a registrant of a GRPDSDT contest removes at most one of his pairings.
    b.c->del_SomeRgsUsInfo({"a"});
    EXPECT_EQ(ids(b.c->qxcsmct_nowvtlist), (QStringList{"2"}));

    b.us("p", "1").us("q", "2");
    b.c->dorgsus_move(1, 3, {"p", "nobody"});
    EXPECT_EQ(b.c->get_OneRgsUsInfo("p")->csmctuser_appwhich, "3");
}

TEST(ClubState, PlayerOrderLists)
{
    CntEnv env;
    ClubBuilder g(CSMCT_GDB, 3);
    g.us("a", "1").us("b", "2").us("c", "1").us("d", "2").us("e", "1");
    g.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("b", "a", 2)); // side "1" player second
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> now;
    now.push_back(ClubBuilder::vt("c", "d", 1));
    now.push_back(ClubBuilder::vt("a", "c", 3)); // both on side "1": skipped
    now.push_back(ClubBuilder::vt("e", "x", 4)); // x not registered: skipped
    now.push_back(ClubBuilder::vt("e", "b", 1)); // the same order number again: the first stays
    g.c->upd_NowVtbList(&now);
    ASSERT_EQ(g.c->qxcsmct_usgmvtlist.size(), 2u);
    EXPECT_EQ(g.c->qxcsmct_usgmvtlist[0]->str_list, (QStringList{"c", "a"}));
    EXPECT_EQ(g.c->qxcsmct_usgmvtlist[1]->str_list, (QStringList{"d", "b"}));

    ClubBuilder p(CSMCT_PRT, 3);
    p.us("a", "1").us("b", "1").us("c", "1");
    now.clear();
    now.push_back(ClubBuilder::vt("c", "c", 2));
    now.push_back(ClubBuilder::vt("a", "b", 1));
    now.push_back(ClubBuilder::vt("", "", 3));
    p.c->upd_NowVtbList(&now);
    EXPECT_EQ(p.c->qxcsmct_usgmvtlist[0]->str_list, (QStringList{"a", "c"}));
    EXPECT_EQ(p.c->qxcsmct_usgmvtlist[1]->str_list, (QStringList{"b", ""}));

    // Outside the playing stage the stored lists stay.
    p.c->qxcsmct_nowstage = 2;
    now.clear();
    p.c->upd_NowVtbList(&now);
    EXPECT_EQ(p.c->qxcsmct_usgmvtlist[0]->str_list, (QStringList{"a", "c"}));
}

TEST(ClubState, ValidationCreatesMissingClubRestrictions)
{
    CntEnv env;
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_cttype = CSMCT_GDB;
    c.mngvd_DoUpdRgsLmt(1, 401, 402);
    ASSERT_EQ(c.qxcsmct_rrgslist.size(), 2u);
    EXPECT_EQ(c.qxcsmct_rrgslist[1]->csmctrgs_mark, 2);
    EXPECT_EQ(c.qxcsmct_rrgslist[1]->csmctrgs_dsc, QStringList{"402"});
    int32_t g1 = 0, g2 = 0;
    EXPECT_TRUE(c.mngvd_GetRgsLmt(g1, g2));
    EXPECT_EQ(g1 * 1000 + g2, 401402);
    c.qxcsmct_rrgslist[0]->csmctrgs_dsc = QStringList{"club"};
    EXPECT_FALSE(c.mngvd_GetRgsLmt(g1, g2));
}

TEST(ClubState, PlgOwnStatusFollowsRegistrationAndStage)
{
    CntEnv env;
    ClubBuilder b(CSMCT_PLG, 3, true);
    TKZQXCsmCntUserInfo me;
    me.csmctuser_id = "u1";
    b.c->add_OneRgsUsInfo(&me, true);
    EXPECT_EQ(b.c->qxcsmct_plgstatus_self, 1);
    EXPECT_EQ(b.c->add_OneRgsUsInfo(&me, true), nullptr);
    b.c->del_OneRgsUsInfo("u1");
    EXPECT_EQ(b.c->qxcsmct_plgstatus_self, 0);
    b.c->doRfsh_CntStgOpe(2, 3, 1, true, "");
    EXPECT_EQ(b.c->qxcsmct_gdbrgsstus, 2);
    EXPECT_EQ(b.c->qxcsmct_plgstatus_self, 0);
}

} // namespace
