/*
 * Checks TKZQXCntListMng, the store for contests, games, team matches and club states. Adding a
 * record copies it, or updates the stored copy with the same identifier, so pointers handed out
 * earlier remain usable and later changes to the caller's record have no effect until it is added
 * again. Platform and club contests are kept in separate lists with their own add, get and delete
 * methods. Records refer to each other by contest identifier, which is how lists are collected and
 * how deleting a contest reaches its games, matches and state.
 */
#include "CKZQXCntListMng.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

// Assigns the identifier without decoding it, so round, status and room are exactly what the
// caller passes, whatever the identifier says.
TKZQXGameInfo listGame(const QString &cnt, const QString &id, int32_t round = 1, int32_t status = 0, int32_t room = 0)
{
    TKZQXGameInfo g;
    g.qxgm_cntseqid = cnt;
    g.qxgm_seqid = id;
    g.qxgm_gmround = round;
    g.qxgm_status = status;
    g.qxgm_rmid = room;
    return g;
}

class ListManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These locals end with SetUp, so the tests depend on the store having copied them.
        const TKZQXContestInfo ps(PS), unt(UNT);
        store.add_OneContestInfo(&ps);
        store.add_OneContestInfo(&unt);
        TKZQXContestInfo club(CLUB);
        club.qxcnt_name = "Club cup";
        store.add_CsmContestInfo(&club);
    }
    CntEnv env;
    TKZQXCntListMng store;
};

TEST_F(ListManager, AddingKeepsCopiesAndUpdatesInPlace)
{
    TKZQXContestInfo again(PS);
    again.qxcnt_usercount = 40;
    TKZQXContestInfo *stored = store.add_OneContestInfo(&again);
    EXPECT_NE(stored, &again);
    EXPECT_EQ(stored, store.get_ContestInfo(PS));
    EXPECT_EQ(stored->qxcnt_usercount, 40);
    EXPECT_EQ(store.add_OneContestInfo(nullptr), nullptr);
    // Still the two platform contests from SetUp: the repeated add, the null and the club contest
    // have not added an entry.
    EXPECT_EQ(store.Cont_ListMap.size(), 2u);
    // Platform and club contests live apart.
    EXPECT_EQ(store.get_ContestInfo(CLUB), nullptr);
    EXPECT_NE(store.get_CsmContestInfo(CLUB), nullptr);
    EXPECT_EQ(store.get_CsmCtBsInfo_ByName("Club cup"), store.get_CsmContestInfo(CLUB));
    // Names are compared with case.
    EXPECT_EQ(store.get_CsmCtBsInfo_ByName("club cup"), nullptr);

    auto g = listGame(PS, "g1");
    TKZQXGameInfo *sg = store.add_OneGmInfo(&g);
    // Changes just the local record; the stored game follows after the second add, at the same
    // address.
    g.qxgm_status = 4;
    EXPECT_EQ(sg->qxgm_status, 0);
    EXPECT_EQ(store.add_OneGmInfo(&g), sg);
    EXPECT_EQ(sg->qxgm_status, 4);

    TKZQXCsmCntClrInfo st;
    st.qxcsmct_seqid = CLUB;
    st.qxcsmct_cttype = 15;
    TKZQXCsmCntClrInfo *sst = store.add_OneCsmCntClrInfo(&st);
    st.qxcsmct_nowround = 3;
    EXPECT_EQ(store.add_OneCsmCntClrInfo(&st), sst);
    EXPECT_EQ(sst->qxcsmct_nowround, 3);
    // The filter goes by the type number set by hand above, 15, so asking for 14 finds nothing.
    EXPECT_EQ(store.get_AllCsmClrInfo_BTp(15).size(), 1u);
    EXPECT_TRUE(store.get_AllCsmClrInfo_BTp(14).empty());
}

TEST_F(ListManager, TeamMatchesListStoredGamesWithoutOwningThem)
{
    TKZQXCntGroupPtInfo m;
    m.gpscrct_vtpid = "m1";
    m.gpscrct_seqid = UNT;
    m.gpscrct_stage = 2;
    TKZQXCntGroupPtInfo *sm = store.add_OneGrpPtpInfo(&m);
    auto g = listGame(UNT, "g1");
    // The match lists a game that the store holds as well, so both refer to one object.
    sm->gpscrct_cntlist.push_back(store.add_OneGmInfo(&g));
    // m has no games of its own, so updating from it empties the stored match's list. The game
    // must survive that, as the list does not own it.
    EXPECT_EQ(store.add_OneGrpPtpInfo(&m), sm);
    EXPECT_TRUE(sm->gpscrct_cntlist.empty());
    EXPECT_NE(store.get_GameInfo("g1"), nullptr);

    sm->gpscrct_cntlist.push_back(store.get_GameInfo("g1"));
    EXPECT_TRUE(store.del_OneGmInfo("g1"));
    EXPECT_TRUE(sm->gpscrct_cntlist.empty()); // no pointer to a freed game stays behind
    EXPECT_FALSE(store.del_OneGmInfo("g1"));

    std::vector<TKZQXCntGroupPtInfo *> s1, s2;
    // Matches are sorted by stage: this one has stage 2 and goes to the second list.
    store.get_GrpScrCntGpList(UNT, &s1, &s2);
    EXPECT_TRUE(s1.empty());
    EXPECT_EQ(s2.size(), 1u);
    // PS is not a team contest, so the call leaves the lists alone and s2 keeps its entry from
    // before.
    store.get_GrpScrCntGpList(PS, &s1, &s2);
    EXPECT_EQ(s2.size(), 1u);
}

TEST_F(ListManager, DeletingAContestTakesItsDependants)
{
    auto a = listGame(PS, "a"), b = listGame(CLUB, "b"), c = listGame("other", "c");
    // The null pointer is skipped, which is why the count below is 3.
    store.add_ListGminfo({&a, &b, &c, nullptr});
    TKZQXCntGroupPtInfo m;
    m.gpscrct_vtpid = "m";
    m.gpscrct_seqid = PS;
    store.add_OneGrpPtpInfo(&m);
    TKZQXCsmCntClrInfo st;
    st.qxcsmct_seqid = CLUB;
    store.add_OneCsmCntClrInfo(&st);

    // Each delete method knows its own kind of contest. Called with the other kind it returns
    // false and must not touch the games.
    EXPECT_FALSE(store.del_OneContestInfo(CLUB));
    EXPECT_FALSE(store.del_OneCsmContBaseInfo(PS));
    EXPECT_EQ(store.Game_ListMap.size(), 3u);
    EXPECT_TRUE(store.del_OneContestInfo(PS));
    EXPECT_EQ(store.get_GameInfo("a"), nullptr);
    EXPECT_EQ(store.get_GrpPtpInfo("m"), nullptr);
    EXPECT_TRUE(store.del_OneCsmContBaseInfo(CLUB));
    EXPECT_EQ(store.get_GameInfo("b"), nullptr);
    EXPECT_EQ(store.get_CsmCntClrInfo(CLUB), nullptr);
    EXPECT_NE(store.get_GameInfo("c"), nullptr);
    // Removing a state that does not exist counts as success, unlike deleting an unknown game,
    // which returns false.
    EXPECT_TRUE(store.del_OneCsmContClrInfo("none"));
}

TEST_F(ListManager, GameListsAndRounds)
{
    auto a = listGame(PS, "a", 1), b = listGame(PS, "b", 2), c = listGame(PS, "c", 0), d = listGame(PS, "d", 4),
         e = listGame("x", "e");
    store.add_ListGminfo({&a, &b, &c, &d, &e});
    EXPECT_EQ(store.get_CntGameList(PS).size(), 4u);
    // Game "e" was added, but contest "x" is not in the store, so there is no list for it.
    EXPECT_TRUE(store.get_CntGameList("x").empty());
    std::vector<TKZQXGameInfo *> r1, r2, r3;
    store.get_ScrCntGameList(PS, &r1, &r2, &r3);
    EXPECT_EQ(r1.size(), 1u);
    EXPECT_EQ(r2.size(), 1u);
    // The third list takes whatever is neither round 1 nor round 2, here rounds 0 and 4.
    EXPECT_EQ(r3.size(), 2u);
    // Neither the team contest nor the null second list may cause games to be added twice; r1 must
    // still hold one.
    store.get_ScrCntGameList(UNT, &r1, &r2, &r3);
    store.get_ScrCntGameList(PS, &r1, nullptr, &r3);
    EXPECT_EQ(r1.size(), 1u);

    TKZQXContestInfo js(QStringLiteral("2~x~0~22~0601"));
    js.qxcnt_info = "knockout text";
    auto f = listGame(js.qxcnt_seqid, "f");
    store.add_ListGminfo(&js, {&f});
    // When the contest is passed along, a knockout's text is copied into its games. For the
    // personal score contest below, the text stays empty.
    EXPECT_EQ(store.get_GameInfo("f")->qxgm_showinfo, "knockout text");
    auto gps = listGame(PS, "g");
    const TKZQXContestInfo *ps = store.get_ContestInfo(PS);
    store.add_ListGminfo(ps, {&gps});
    EXPECT_EQ(store.get_GameInfo("g")->qxgm_showinfo, QString());
}

TEST_F(ListManager, RoomsInPlayAndOwnGames)
{
    auto a = listGame(CLUB, "a", 1, QXGMST_PLAY, 12), b = listGame(CLUB, "b", 1, QXGMST_PLAY, 7),
         c = listGame(CLUB, "c", 1, QXGMST_WAIT, 3), d = listGame(CLUB, "d", 1, QXGMST_OVER, 9);
    store.add_ListGminfo({&a, &b, &c, &d});
    // Starts with old content to show that the output is overwritten, also when no room is found.
    QString rooms = "stale";
    EXPECT_TRUE(store.Is_CntExistInGmingRm(CLUB, rooms));
    // The rooms follow the games a and b rather than their numbers, joined by a full-width comma.
    // Including waiting games adds room 3; room 9 is left out of both because its game is over.
    EXPECT_EQ(rooms, "12，7");
    EXPECT_TRUE(store.Is_CntExistInRdyOrGmingRm(CLUB, rooms));
    EXPECT_EQ(rooms, "12，7，3");
    EXPECT_FALSE(store.Is_CntExistInGmingRm(PS, rooms));
    EXPECT_EQ(rooms, QString());
    EXPECT_FALSE(store.Is_CntExistInGmingRm("unknown"));

    EXPECT_FALSE(store.get_SelfInCtGaming(CLUB));
    auto mine = listGame(CLUB, "m");
    // "u1" is the user's own identifier in the test environment. The game counts while its winner
    // is -1 and stops counting once it has one.
    mine.qxgm_sctusid = "u1";
    mine.qxgm_winner = -1;
    store.add_OneGmInfo(&mine);
    EXPECT_TRUE(store.get_SelfInCtGaming(CLUB));
    mine.qxgm_winner = 1;
    store.add_OneGmInfo(&mine);
    EXPECT_FALSE(store.get_SelfInCtGaming(CLUB));
}

TEST_F(ListManager, OwnAndPsplgClubContests)
{
    TKZQXContestInfo byNick(QStringLiteral("2~x~0~121~zz~d~t"));
    byNick.qxcnt_csm_ownusid = "someone";
    // Ownership is recognised by nickname here, although the owner identifier differs; byId below
    // is recognised by the "u1" inside its contest identifier.
    byNick.qxcnt_csm_ownusnick = "me";
    byNick.qxcnt_nowstage = 3;
    byNick.qxcnt_canrgsmore = true;
    store.add_CsmContestInfo(&byNick);
    TKZQXContestInfo byId(QStringLiteral("2~x~0~121~u1~d~t2"));
    byId.qxcnt_nowstage = 99;
    store.add_CsmContestInfo(&byId);
    EXPECT_EQ(store.get_AllCsmCntBSCInfo_SelfOwn().size(), 2u);
    EXPECT_EQ(store.get_AllSelfOwnCsmCnt_Cnt(false), 2);
    // Both contests are owned, but with true just one is counted. They differ in stage, 3 against
    // 99.
    EXPECT_EQ(store.get_AllSelfOwnCsmCnt_Cnt(true), 1);

    const auto rgs = store.get_AllSelfActvCnt_Plg_Rgs();
    ASSERT_EQ(rgs.size(), 1u);
    EXPECT_EQ(rgs[0]->qxcnt_seqid, byNick.qxcnt_seqid);
    EXPECT_TRUE(store.get_AllSelfActvCnt_Plg().empty());
    // Once the user has joined and the stage is active, the contest moves from the registration
    // list to the active list. The store has a copy, so it must be added again.
    byNick.qxcnt_selfinct = true;
    byNick.qxcnt_stg_Isactive = true;
    store.add_CsmContestInfo(&byNick);
    EXPECT_EQ(store.get_AllSelfActvCnt_Plg().size(), 1u);
    EXPECT_TRUE(store.get_AllSelfActvCnt_Plg_Rgs().empty());
}

TEST_F(ListManager, KnockoutSeries)
{
    TKZQXContestInfo root(QStringLiteral("1~x~0~1~2026~3~0501"));
    store.add_OneContestInfo(&root);
    TKZQXContestInfo lv1(QStringLiteral("2~x~0~21~0601")), lv2(QStringLiteral("2~x~0~22~0601"));
    // The levels are tied to the root by this field alone; their identifiers do not mention it.
    lv1.qxcnt_prntseqid = lv2.qxcnt_prntseqid = root.qxcnt_seqid;
    lv1.qxcnt_Isactive = true;
    store.add_OneContestInfo(&lv1);
    store.add_OneContestInfo(&lv2);
    EXPECT_EQ(store.get_AllJSInfo().size(), 1u);
    EXPECT_EQ(store.get_AllJSInfo_ByTp(CNTTP_PSJS).size(), 2u);
    EXPECT_EQ(store.get_AllJSSubInfo(root.qxcnt_seqid, true).size(), 2u);
    // With false, the level that is not active is left out, so lv1 remains.
    EXPECT_EQ(store.get_AllJSSubInfo(root.qxcnt_seqid, false).size(), 1u);
    // Two contests from SetUp, the root and two levels make five; the club contest is not counted.
    EXPECT_EQ(store.get_AllCntInfo().size(), 5u);
}
} // namespace
