/*
 * Drives one contest manager against recording fakes of two game lists and two club contest lists,
 * then checks the stored records, the list rows and the cached user lists. The fixture hands the
 * fakes to the manager by address, so what the manager does to its views can be read from their
 * maps and counters. A test puts a contest in first and then games, pairings or user lists that
 * name it by id, since that id is what ties them together. Deleting a contest is expected to take
 * its games and their rows along. Several tests end by checking that each opened list update was
 * closed again.
 */
#include "CKZQXCntGmMng.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {
// Records what the manager does to a game list.
class FakeGmView : public IQXCntGmListView
{
public:
    // Unlike depth, brackets is never lowered, so a test can compare it before and after a call
    // and see that no update was opened at all.
    void begin_Update() override { ++depth, ++brackets; }
    void end_Update() override { --depth; }
    // Keyed by game id: setting the same game twice replaces the pointer and adds no second row.
    // The map owns nothing, it only holds what the manager passed.
    void set_GmRow(TKZQXGameInfo *g) override { rows[g->qxgm_seqid] = g; }
    void del_GmRow(const QString &id) override { rows.erase(id); }
    std::map<QString, TKZQXGameInfo *> rows;
    int depth = 0, brackets = 0;
};

class FakeCsmView : public IQXCntCsmListView
{
public:
    void begin_Update() override { ++depth; }
    void end_Update() override { --depth; }
    void set_CntRow(TKZQXContestInfo *c) override { rows[c->qxcnt_seqid] = c; }
    void del_CntRow(const QString &id) override { rows.erase(id); }
    // Only the requests are counted; the map stays in key order whatever the manager asks.
    void sort_Rows() override { ++sorts; }
    std::map<QString, TKZQXContestInfo *> rows;
    int depth = 0, sorts = 0;
};

// The contest id decides which contest a game belongs to, and the round decides in which of the
// round lists it is returned.
TKZQXGameInfo zoneGame(const QString &cnt, const QString &id, int32_t round = 1)
{
    TKZQXGameInfo g;
    g.qxgm_cntseqid = cnt;
    g.qxgm_seqid = id;
    g.qxgm_gmround = round;
    return g;
}

// The fifth field, 2026, is where the year checked in the changed-level test comes from; the level
// id below has no such field.
const QString ROOT = QStringLiteral("1~x~0~1~2026~3~0501");
const QString LV22 = QStringLiteral("2~x~0~22~0601");

class ZoneManager : public ::testing::Test
{
protected:
    // The null between the two club lists makes the tests cover the skipping of an absent view.
    // The views are declared above mng, so they are built before it and destroyed after it.
    ZoneManager() : mng(&zone, &hall, {&csm1, nullptr, &csm2}) { }

    // The level must name ROOT as its parent, otherwise the manager would not store it with the
    // series. Both records are locals, so what later lookups return has to be the manager's own.
    void addKnockout(int32_t stage)
    {
        TKZQXContestInfo root(ROOT), lv(LV22);
        lv.qxcnt_prntseqid = ROOT;
        lv.qxcnt_nowstage = stage;
        lv.qxcnt_Isactive = true;
        lv.qxcnt_stg_Isactive = true;
        std::vector<const TKZQXContestInfo *> levels{&lv};
        mng.add_NewJSContest(&root, &levels);
    }
    // A depth above 0 means a begin_Update without its end_Update, one below 0 the reverse.
    void expectNoOpenBrackets() const
    {
        EXPECT_EQ(zone.depth, 0);
        EXPECT_EQ(hall.depth, 0);
        EXPECT_EQ(csm1.depth, 0);
    }

    // Declared first, so that the environment stands before the manager is built and is still
    // there while the manager is destroyed.
    CntEnv env;
    FakeGmView zone, hall;
    FakeCsmView csm1, csm2;
    TKZQXCntGmMng mng;
};

TEST_F(ZoneManager, ScoreContestGamesGetRowsInBothLists)
{
    TKZQXContestInfo ps(PS);
    // Games a and b are in rounds 1 and 2 of PS; the stray one names another contest and must be
    // left out although it is in the same list.
    auto a = zoneGame(PS, "a"), b = zoneGame(PS, "b", 2), stray = zoneGame("other", "s");
    mng.add_NewContestGame(&ps, {&a, &b, &stray});
    EXPECT_EQ(zone.rows.size(), 2u);
    EXPECT_EQ(hall.rows.size(), 2u);
    EXPECT_EQ(mng.get_GameInfo("s"), nullptr);
    EXPECT_EQ(zone.rows["a"], mng.get_GameInfo("a"));
    expectNoOpenBrackets();

    // r1 goes in with one null entry and comes out with size 1: the call replaces the old content,
    // for appending game a would give 2.
    std::vector<TKZQXGameInfo *> r1{nullptr}, r2, r3;
    EXPECT_EQ(mng.get_CntInfoAndGmLst_PsScrCnt(PS, &r1, &r2, &r3), mng.get_ContestInfo(PS));
    EXPECT_EQ(r1.size(), 1u);
    EXPECT_EQ(r2.size(), 1u);
    // This level was not added in this test, so the lookup by contest fails as a whole.
    EXPECT_EQ(mng.get_CntInfoAndGmLst_PsScrCnt(LV22, &r1, &r2, &r3), nullptr);

    mng.upd_OneGmInfo("a", QXGMST_PLAY, -1, QString());
    EXPECT_EQ(mng.get_GameInfo("a")->qxgm_status, QXGMST_PLAY);
    EXPECT_TRUE(mng.del_OneContestInfo(PS));
    EXPECT_TRUE(zone.rows.empty());
    EXPECT_TRUE(hall.rows.empty());
    expectNoOpenBrackets();
}

TEST_F(ZoneManager, KnockoutGameChangeRemovesFinishedGamesInStagesThreeAndFour)
{
    addKnockout(3);
    auto g = zoneGame(LV22, "k");
    mng.add_OneGmInfo(&g);
    ASSERT_EQ(zone.rows.size(), 1u);
    // The status passed is still QXGMST_PLAY, but a winner and a result come with it. In stage 3
    // that is enough for the game and its row to go.
    mng.upd_OneGmInfo("k", QXGMST_PLAY, 1, "W+R");
    EXPECT_EQ(mng.get_GameInfo("k"), nullptr);
    EXPECT_TRUE(zone.rows.empty());

    // Handing in the same id again replaces the stored level, now in stage 2, where a game that is
    // over stays listed with its winner.
    TKZQXContestInfo lv(LV22);
    lv.qxcnt_nowstage = 2;
    mng.add_NewJSContest(&lv);
    mng.add_OneGmInfo(&g);
    mng.upd_OneGmInfo("k", QXGMST_OVER, 1, "W+R");
    EXPECT_EQ(mng.get_GameInfo("k")->qxgm_winner, 1);
    EXPECT_EQ(zone.rows.size(), 1u);
    expectNoOpenBrackets();
}

TEST_F(ZoneManager, ChangedLevelContestKeepsItsSeriesAndDropsCaches)
{
    addKnockout(2);
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = "p";
    TKZQXCntUntJSGrpInfo unit;
    // Three caches are filled for one level, to see which of them a changed level record drops.
    mng.add_CntUsListInfo(LV22, {&u});
    mng.add_CntJSPSRstListInfo(LV22, {&u});
    mng.add_CntJSGRPRstListInfo(LV22, {&unit});
    TKZQXContestInfo changed(LV22);
    changed.qxcnt_usercount = 9;
    mng.add_NewJSContest(&changed);
    const TKZQXContestInfo *stored = mng.get_ContestInfo(LV22);
    // The new record came without a parent. The stored one keeps ROOT, takes the new user count of
    // 9 and has the year of its series.
    EXPECT_EQ(stored->qxcnt_prntseqid, ROOT);
    EXPECT_EQ(stored->qxcnt_usercount, 9);
    EXPECT_EQ(stored->qxcnt_year, "2026");
    EXPECT_EQ(changed.qxcnt_prntseqid, QString()); // the caller's record is left alone
    EXPECT_EQ(mng.get_CntUsListInfo(LV22), nullptr);
    EXPECT_EQ(mng.get_CntJSGRPRstListInfo(LV22), nullptr);
    // The personal result list is the one cache of the three that outlives the change.
    EXPECT_NE(mng.get_CntJSPSRstListInfo(LV22), nullptr);
}

TEST_F(ZoneManager, SeriesRootStoresOnlyItsOwnLevels)
{
    // Three kinds of entry are offered: one naming ROOT, one without a parent and a null. Only the
    // first may be stored.
    TKZQXContestInfo root(ROOT), own(LV22), stray(QStringLiteral("2~x~0~23~0601"));
    own.qxcnt_prntseqid = ROOT;
    std::vector<const TKZQXContestInfo *> levels{&own, &stray, nullptr};
    mng.add_NewJSContest(&root, &levels);
    EXPECT_NE(mng.get_ContestInfo(LV22), nullptr);
    EXPECT_EQ(mng.get_ContestInfo(stray.qxcnt_seqid), nullptr);
}

TEST_F(ZoneManager, CachedListsAreCopies)
{
    std::vector<TKZQXCsmCntUserInfo> five(5), three(3);
    std::vector<const TKZQXCsmCntUserInfo *> p5, p3;
    for (auto &u : five)
        p5.push_back(&u);
    for (auto &u : three)
        p3.push_back(&u);
    mng.add_CntUsListInfo(PS, p5);
    // An empty list does not clear the cache: the five entries are still there afterwards.
    mng.add_CntUsListInfo(PS, {});
    ASSERT_EQ(mng.get_CntUsListInfo(PS)->size(), 5u);
    // Set before the second add, so the name must turn up in the copy made then.
    three[0].csmctuser_nick = "first";
    mng.add_CntUsListInfo(PS, p3);
    ASSERT_EQ(mng.get_CntUsListInfo(PS)->size(), 3u);
    EXPECT_EQ(mng.get_CntUsListInfo(PS)->front()->csmctuser_nick, "first");
    // Equal content at another address shows that the cache does not point into the caller's
    // vector.
    EXPECT_NE(mng.get_CntUsListInfo(PS)->front().get(), &three[0]);
    mng.del_OneCntUsList(PS);
    EXPECT_EQ(mng.get_CntUsListInfo(PS), nullptr);
}

TEST_F(ZoneManager, ClubContestsHaveARowInEveryClubList)
{
    TKZQXContestInfo club(CLUB);
    std::vector<const TKZQXContestInfo *> list{&club, nullptr};
    mng.add_NewCsmCtBaseInfo_List(&list);
    EXPECT_EQ(csm1.rows.size(), 1u);
    EXPECT_EQ(csm2.rows.size(), 1u);
    // One sort for the whole list. Traced on: still 1 after the changed user count, 2 after the
    // pinned contest, 3 after the contest whose id carries u1.
    EXPECT_EQ(csm1.sorts, 1);
    // Another organiser's contest keeps its place; a pinned one moves.
    club.qxcnt_usercount = 4;
    EXPECT_EQ(mng.add_NewCsmCtBaseInfo(&club, true)->qxcnt_usercount, 4);
    EXPECT_EQ(csm2.sorts, 1);
    club.qxcnt_tplevel = -1;
    mng.add_NewCsmCtBaseInfo(&club, true);
    EXPECT_EQ(csm2.sorts, 2);
    TKZQXContestInfo own(QStringLiteral("2~x~0~91~u1~0501~t"));
    mng.add_NewCsmCtBaseInfo(&own, true);
    EXPECT_EQ(csm1.sorts, 3);
    EXPECT_EQ(csm1.rows.size(), 2u);
    mng.del_OneCsmContBaseInfo(own.qxcnt_seqid);
    EXPECT_TRUE(mng.is_EqNameCsmCt(QString()));

    TKZQXCsmCntClrInfo st;
    st.qxcsmct_seqid = CLUB;
    auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
    // The pairing has the same id as the game added below; through it a game change finds the
    // pairing to update.
    vt->usvt_gmid = "c1";
    st.qxcsmct_nowvtlist.push_back(std::move(vt));
    mng.add_OneCsmCntClrInfo(&st);
    auto g = zoneGame(CLUB, "c1");
    mng.add_LstGmInfo({&g});
    // Status -1 leaves the pairing's status at 0, even with a winner and a result. Only
    // QXGMST_OVER makes it finished and brings the result B+3.
    mng.upd_OneGmInfo("c1", -1, 2, "x");
    EXPECT_EQ(mng.get_CsmCntClrInfo(CLUB)->get_OneVtbInfo_NowVtb("c1")->usvt_gmstus, 0);
    mng.upd_OneGmInfo("c1", QXGMST_OVER, 2, "B+3");
    const auto *pv = mng.get_CsmCntClrInfo(CLUB)->get_OneVtbInfo_NowVtb("c1");
    EXPECT_EQ(pv->usvt_gmstus, VTBST_FINISHED);
    EXPECT_EQ(pv->usvt_resscr, "B+3");

    EXPECT_FALSE(mng.del_OneContestInfo("nothing"));
    // The club contest takes its rows, its game's row and its pairing record with it, so a second
    // deletion finds nothing and returns false.
    EXPECT_TRUE(mng.del_OneCsmContBaseInfo(CLUB));
    EXPECT_TRUE(csm1.rows.empty());
    EXPECT_TRUE(zone.rows.empty());
    EXPECT_EQ(mng.get_CsmCntClrInfo(CLUB), nullptr);
    EXPECT_FALSE(mng.del_OneCsmContBaseInfo(CLUB));
    expectNoOpenBrackets();
}

TEST_F(ZoneManager, GroupScoreMatchesAndDoubleScoreGames)
{
    const QString unt = QStringLiteral("2~x~0~31~7~0501~t");
    TKZQXContestInfo c(unt);
    TKZQXCntGroupPtInfo m1;
    // Only the match id is set here. The manager fills in the contest id, and the stage from the
    // list the match came in: 1 for s1, 2 for s2.
    m1.gpscrct_vtpid = "m1";
    auto g = std::make_unique<TKZQXGameInfo>();
    g->qxgm_seqid = "mg";
    m1.add_OwnGame(std::move(g));
    TKZQXCntGroupPtInfo m2;
    m2.gpscrct_vtpid = "m2";
    std::vector<const TKZQXCntGroupPtInfo *> s1{&m1}, s2{&m2};
    mng.add_ListGrpGminfo(&c, &s1, &s2);
    const TKZQXCntGroupPtInfo *sm1 = mng.cntlistmng->get_GrpPtpInfo("m1");
    ASSERT_NE(sm1, nullptr);
    EXPECT_EQ(sm1->gpscrct_seqid, unt);
    EXPECT_EQ(sm1->gpscrct_stage, 1);
    EXPECT_EQ(mng.cntlistmng->get_GrpPtpInfo("m2")->gpscrct_stage, 2);
    ASSERT_EQ(sm1->gpscrct_cntlist.size(), 1u);
    // The match list and the lookup by id must give the same record, or a game change would reach
    // only one of them.
    EXPECT_EQ(sm1->gpscrct_cntlist[0], mng.get_GameInfo("mg"));
    EXPECT_EQ(mng.get_GameInfo("mg")->qxgm_cntseqid, unt);
    EXPECT_EQ(zone.rows.count("mg"), 1u);
    std::vector<TKZQXCntGroupPtInfo *> st1, st2;
    mng.get_CntInfoGmLst_GrpScr(mng.get_ContestInfo(unt), &st1, &st2);
    EXPECT_EQ(st1.size(), 1u);
    EXPECT_EQ(st2.size(), 1u);

    const QString db = QStringLiteral("2~x~0~103~1~d~t");
    TKZQXContestInfo dbc(db);
    auto dg = zoneGame(db, "dg"), other = zoneGame(PS, "og");
    // The game belongs to PS, so the pair is refused and not even the contest is stored.
    mng.add_NewDBScrCnt(&dbc, &other);
    EXPECT_EQ(mng.get_ContestInfo(db), nullptr);
    mng.add_NewDBScrCnt(&dbc, &dg);
    EXPECT_NE(mng.get_GameInfo("dg"), nullptr);
    // A double-score game is stored without a row at first.
    EXPECT_EQ(zone.rows.count("dg"), 0u);
    const int before = zone.brackets;
    EXPECT_TRUE(mng.del_OneContestInfo(db));
    EXPECT_EQ(zone.brackets, before); // double-score contests have no rows to remove
    EXPECT_EQ(mng.get_GameInfo("dg"), nullptr);

    // A game change gives a double-score game a row; deleting the contest takes the row too.
    mng.add_NewDBScrCnt(&dbc, &dg);
    mng.upd_OneGmInfo("dg", QXGMST_PLAY, -1, QString());
    ASSERT_EQ(zone.rows.count("dg"), 1u);
    EXPECT_TRUE(mng.del_OneContestInfo(db));
    EXPECT_EQ(zone.rows.count("dg"), 0u);
    EXPECT_EQ(hall.rows.count("dg"), 0u);
}

TEST_F(ZoneManager, RemovingGames)
{
    TKZQXContestInfo ps(PS);
    auto a = zoneGame(PS, "a"), b = zoneGame(PS, "b"), lost = zoneGame("gone", "l");
    mng.add_NewContestGame(&ps, {&a, &b});
    // A game whose contest is unknown is still stored and gets a row.
    mng.add_OneGmInfo(&lost);
    // Without its contest the game cannot be removed singly; record and row both stay.
    EXPECT_FALSE(mng.del_OneGmInfo("l"));
    EXPECT_NE(mng.get_GameInfo("l"), nullptr);
    EXPECT_EQ(zone.rows.count("l"), 1u);
    EXPECT_FALSE(mng.del_OneGmInfo("none"));
    EXPECT_TRUE(mng.del_OneGmInfo("a"));
    EXPECT_EQ(zone.rows.count("a"), 0u);
    // True does not mean that something was removed: with an unknown contest the game stays.
    EXPECT_TRUE(mng.del_LstGmInfo("gone", {"l"}));
    EXPECT_NE(mng.get_GameInfo("l"), nullptr);
    // An id that is not found is passed over, and b is still removed.
    EXPECT_TRUE(mng.del_LstGmInfo(PS, {"b", "missing"}));
    EXPECT_EQ(mng.get_GameInfo("b"), nullptr);
    EXPECT_EQ(hall.rows.count("b"), 0u);
    EXPECT_FALSE(mng.add_OneGmInfo(nullptr));
    expectNoOpenBrackets();
}

TEST_F(ZoneManager, KnockoutLevelTheUserMayApplyFor)
{
    addKnockout(2);
    env.user.usScore_GO = 1500; // band 2: level 22
    EXPECT_EQ(mng.get_SelfCanAppJsInfo_GO(), mng.get_ContestInfo(LV22));
    EXPECT_EQ(mng.get_SelfCanAppJsInfo_CC(), nullptr);
    TKZQXContestInfo preset;
    // ic starts at a marker, to tell an untouched output from one that was set to null.
    TKZQXContestInfo *go = nullptr, *cc = nullptr, *ic = &preset;
    mng.get_SelfCanAppJsInfo(go, cc, ic);
    EXPECT_EQ(go, mng.get_ContestInfo(LV22));
    EXPECT_EQ(cc, nullptr);
    EXPECT_EQ(ic, &preset); // left as the caller set it

    // 500 lies outside the band of level 22, the only level there is, so nothing is offered.
    env.user.usScore_GO = 500;
    EXPECT_EQ(mng.get_SelfCanAppJsInfo_GO(), nullptr);
    env.user.usScore_GO = 1500;
    // The score is 1500 again, but while usScore_IsIni is false it does not count.
    env.user.usScore_IsIni = false;
    EXPECT_EQ(mng.get_SelfCanAppJsInfo_GO(), nullptr);
    env.user.usScore_IsIni = true;
    // The lookup returns the stored record itself, so this closes the series inside the manager.
    mng.get_ContestInfo(ROOT)->qxcnt_allover = true;
    EXPECT_EQ(mng.get_SelfCanAppJsInfo_GO(), nullptr);
}
} // namespace
