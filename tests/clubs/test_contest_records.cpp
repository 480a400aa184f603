/*
 * Checks the contest records as plain data: what they derive from a contest key and a result code,
 * and who owns the records filed inside them. A registration takes its game kind and type from its
 * key. Games are filed in a round, rounds in a standing and standings in a club, and each
 * container keeps copies, so changing or clearing one object must not show in another. The
 * histories follow the same rule by branch number. The result texts depend on the language
 * dictionary and club lookup in the shared context, which one test swaps while it runs.
 */
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXContestOBJ.h"
#include "ClubFakes.h"

using ClubCntRecords = ClubCtxFixture;

TEST_F(ClubCntRecords, ContestKeyGivesTypeAndGameKind)
{
    struct Case
    {
        const char *key;
        // Expected values; 99 means set_cttype must leave that field untouched.
        int32_t chess, type;
    } cases[] = {
        {"2~1~32~x", 1, CKZQXContestOBJ::get_CntTypeByLevel(32)},
        {"2~2~41~7~9", 2, CKZQXContestOBJ::get_CntTypeByLevel(41)},
        {"2~1~zz~x", 1, 99},  // level not a number: game kind only
        {"2~q~32~x", 99, 99}, // game kind not a number: nothing
        {"3~1~32~x", 99, 99},
        {"2~1~32", 99, 99},
        {"", 99, 99},
    };
    for (const auto &c : cases) {
        TKZQXCntGroupPtPInfo r;
        // 99 is planted first, so a field that was not written can be told from one that was set.
        // With "2~1~zz~x" the kind becomes 1 while the type stays 99.
        r.ctgrp_cntchess = 99;
        r.ctgrp_cnttype = 99;
        r.ctgrp_ctid_clrct = QString::fromLatin1(c.key);
        r.set_cttype();
        // The key is streamed so that a failure names its table row.
        EXPECT_EQ(r.ctgrp_cntchess, c.chess) << c.key;
        EXPECT_EQ(r.ctgrp_cnttype, c.type) << c.key;
    }
}

TEST_F(ClubCntRecords, RegistrationCopyAndUpdate)
{
    TKZQXCntGroupPtPInfo r;
    EXPECT_EQ(r.ctgrp_cntstus, -1);
    r.ctgrp_ctid_js = QStringLiteral("root");
    r.ctgrp_ctid_clrct = QStringLiteral("2~1~32~x");
    r.ctgrp_cntstus = 4;
    r.ctgrp_dout_stage = 3;
    r.ctgrp_cntowseq = 8;
    r.ctgrp_gpcntset = 2;
    r.ctgrp_uslst = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // Copying also works out the derived fields: r never set ctgrp_cntchess or ctgrp_gpsetshow,
    // yet the copy holds 1, from the second part of "2~1~32~x", and "B", from group 2.
    const TKZQXCntGroupPtPInfo c(r);
    EXPECT_EQ(c.ctgrp_gpsetshow, QStringLiteral("B"));
    EXPECT_EQ(c.ctgrp_cntchess, 1);
    EXPECT_EQ(c.ctgrp_dout_stage, 3);
    EXPECT_EQ(c.ctgrp_cntowseq, 8);
    EXPECT_EQ(c.ctgrp_ctid_js, QStringLiteral("root"));
    EXPECT_TRUE(c.Is_UsInPtpList(QStringLiteral("b")));
    EXPECT_FALSE(c.Is_UsInPtpList(QStringLiteral("z")));

    // Its user list stays empty, so the update below has to clear the target's two ids instead of
    // merging the lists.
    TKZQXCntGroupPtPInfo upd;
    upd.ctgrp_ctid_clrct = QStringLiteral("k");
    upd.ctgrp_gpcntset = 0;
    TKZQXCntGroupPtPInfo target(c);
    target.update_CntUsInfo(&upd);
    EXPECT_EQ(target.ctgrp_gpsetshow, QStringLiteral("B")); // a group of 0 keeps the letter
    EXPECT_EQ(target.ctgrp_gpcntset, 0);
    EXPECT_TRUE(target.ctgrp_uslst.isEmpty());
    // Null and the object itself are both accepted and change nothing; the key "k" from the real
    // update must survive.
    target.update_CntUsInfo(nullptr);
    target.update_CntUsInfo(&target);
    EXPECT_EQ(target.ctgrp_ctid_clrct, QStringLiteral("k"));
    const QStringList ids{QStringLiteral("x")};
    target.update_UsIDList(&ids);
    EXPECT_EQ(target.ctgrp_uslst, ids);
    // Unlike a null record above, a null id list does have an effect: it empties the list.
    target.update_UsIDList(nullptr);
    EXPECT_TRUE(target.ctgrp_uslst.isEmpty());
}

TEST_F(ClubCntRecords, ResultTexts)
{
    TKZBchUsGmInfo g;
    g.bchus_nick = QStringLiteral("Own");
    g.chgus_nick = QStringLiteral("Opp");
    TKZBchCntGmInfo r;
    r.bch_name = QStringLiteral("Reds");
    // Club 501 is listed in the fixture's lookup as "Rivals"; a round stores only the opposing
    // club's id, while a game stores both nicknames itself.
    r.chg_grpid = 501;
    struct Case
    {
        int32_t code;
        QString game, round;
    } cases[] = {
        {-1, "", ""},
        {1, "<QXGM_WINNAME_CNT>", "<QXGM_WINNAME_CNT>"},
        {3, "<VRGM_RESTSTDOFF>", "<VRGM_RESTSTDOFF>"},
        {4, "<VRGM_RESTNOUSE>", "<VRGM_RESTNOUSE>"},
        {0, "", ""},
        {9, "", ""},
    };
    for (const auto &c : cases) {
        // One code drives both records. Codes -1, 0 and 9 name no result and must give an empty
        // text.
        g.gmwinner = c.code;
        r.gmwinner = c.code;
        EXPECT_EQ(g.get_RstString(), c.game) << c.code;
        EXPECT_EQ(r.get_RstString(), c.round) << c.code;
    }
    // The dictionary text names the winner through "%1%".
    struct Dic : ILangDic
    {
        QString get_String(const QString &key) const override
        {
            return key == QLatin1String("QXGM_WINNAME_CNT") ? QStringLiteral("[%1% wins]") : QString();
        }
    } dic2;
    // From here the text holds a placeholder, which shows who is named: code 1 is the own side,
    // code 2 the opponent.
    tenroCtx().LANG_DIC = &dic2;
    g.gmwinner = 2;
    r.gmwinner = 2;
    EXPECT_EQ(g.get_RstString(), QStringLiteral("[Opp wins]"));
    EXPECT_EQ(r.get_RstString(), QStringLiteral("[Rivals wins]"));
    r.gmwinner = 1;
    EXPECT_EQ(r.get_RstString(), QStringLiteral("[Reds wins]"));
    r.chg_grpid = 999; // not listed
    r.gmwinner = 2;
    // An unknown club leaves the name empty but keeps the sentence around it.
    EXPECT_EQ(r.get_RstString(), QStringLiteral("[ wins]"));
    // With no lookup at all the result must be the same as for an unlisted club, without a crash.
    tenroCtx().MAIN_LOOKUP = nullptr;
    EXPECT_EQ(r.get_RstString(), QStringLiteral("[ wins]"));
}

TEST_F(ClubCntRecords, RoundsAndGamesAreFiledByKeyAsCopies)
{
    TKZBchUsGmInfo g1;
    g1.cntgm_id = QStringLiteral("g1");
    g1.gmscr = QStringLiteral("1:0");
    TKZBchUsGmInfo g2;
    g2.cntgm_id = QStringLiteral("g2");
    TKZBchCntGmInfo round;
    round.cnt_rnd = 1;
    round.addOneUsGmInfo(&g1);
    round.addOneUsGmInfo(&g2);
    round.addOneUsGmInfo(nullptr);
    // Changing g1 after it was filed and adding it again proves two things: the key "g1" replaces
    // its entry, so the count stays 2, and the new score is taken over.
    g1.gmscr = QStringLiteral("0:1");
    round.addOneUsGmInfo(&g1);
    ASSERT_EQ(round.get_AllUsGmInfo().size(), 2);
    EXPECT_EQ(round.usscr_map.at(QStringLiteral("g1"))->gmscr, QStringLiteral("0:1"));
    // Refilling from the round's own list keeps the games.
    const QList<TKZBchUsGmInfo *> own = round.get_AllUsGmInfo();
    // The list points at the very games the round owns, so a refill that cleared them before
    // copying would read freed objects.
    round.addUsGmLst(&own);
    EXPECT_EQ(round.get_AllUsGmInfo().size(), 2);

    TKZGrpBchCntClrInfo standing;
    standing.qxcnt_id = QStringLiteral("c1");
    standing.addOneBchRndInfo(&round);
    // Same round number 1 as the one already filed, but with one game instead of two.
    TKZBchCntGmInfo again;
    again.cnt_rnd = 1;
    again.chg_bchnm = QStringLiteral("Blues");
    again.addOneUsGmInfo(&g2);
    standing.addOneBchRndInfo(&again);
    ASSERT_EQ(standing.get_AllBchRndInfo().size(), 1);
    const TKZBchCntGmInfo *filed = standing.bchrdgm_map.at(1).get();
    EXPECT_EQ(filed->chg_bchnm, QStringLiteral("Blues"));
    EXPECT_EQ(filed->get_AllUsGmInfo().size(), 1); // all its games replaced
    const QList<TKZBchCntGmInfo *> rounds = standing.get_AllBchRndInfo();
    // Same hazard one level up: the list's pointers belong to the standing being refilled.
    standing.addBchRndInfoLst(&rounds);
    EXPECT_EQ(standing.get_AllBchRndInfo().size(), 1);

    TKZGrpJSCntClrInfo club;
    club.addOneBchCntInfo(&standing);
    club.addOneBchCntInfo(nullptr);
    ASSERT_TRUE(club.get_OneBchCntInfo(QStringLiteral("c1")));
    // A different address shows that the club filed its own copy.
    EXPECT_NE(club.get_OneBchCntInfo(QStringLiteral("c1")), &standing);
    EXPECT_FALSE(club.get_OneBchCntInfo(QStringLiteral("c2")));
    // Taken before the clear, this copy must keep the whole chain, down to the one game in round
    // 1.
    const TKZGrpJSCntClrInfo copy(club);
    club.clr_AllBchCntInfo();
    EXPECT_TRUE(club.get_AllBchCntInfo().isEmpty());
    ASSERT_EQ(copy.get_AllBchCntInfo().size(), 1);
    EXPECT_EQ(copy.get_AllBchCntInfo().first()->bchrdgm_map.at(1)->get_AllUsGmInfo().size(), 1);
}

TEST_F(ClubCntRecords, ContestHistories)
{
    TKZBnchCntScrHisInfo h;
    h.branchId = 3;
    h.branchName = QStringLiteral("U3");
    h.OthCntCout_Stdoff = 9;
    TKZGrpCntHisInfo his;
    his.Group_ID = 500;
    his.ChmpCount_OthCnt_IC = 4;
    his.addOneBchCntHisInfo(&h);
    // Branch 3 is added again with one more count set. The entry is replaced, not doubled, and
    // still has the 9 because h carries both values.
    h.JSCntCout_Win = 2;
    his.addOneBchCntHisInfo(&h);
    ASSERT_EQ(his.get_AllBchCntHisInfo().size(), 1);
    EXPECT_EQ(his.get_OneBchCntHisInfo(3)->JSCntCout_Win, 2);
    EXPECT_EQ(his.get_OneBchCntHisInfo(3)->OthCntCout_Stdoff, 9);
    EXPECT_EQ(his.get_OneBchCntHisInfo(4), nullptr);
    TKZGrpCntHisInfo other;
    other.upd_GrpHisInfo(&his);
    EXPECT_EQ(other.Group_ID, 500);
    EXPECT_EQ(other.ChmpCount_OthCnt_IC, 4);
    // The update copies the branch entries, so the two histories never share one.
    EXPECT_NE(other.get_OneBchCntHisInfo(3), his.get_OneBchCntHisInfo(3));
    // Updating from itself must not clear the list it is about to read.
    other.upd_GrpHisInfo(&other);
    EXPECT_EQ(other.get_AllBchCntHisInfo().size(), 1);
    other.clr_AllBchCntHisInfo();
    EXPECT_TRUE(other.get_AllBchCntHisInfo().isEmpty());
}
