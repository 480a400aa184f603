/*
 * Checks the text reports that TKZQXCntGmMng builds for a contest. The tests load stack-built
 * records into mng by pointer, then ask for a report by contest identifier and compare it with
 * literal lines, so spacing, separators and order all count. Personal score, team score and
 * knockout contests have separate layouts, and the last test covers inputs whose report is empty.
 * The fixture's env supplies the texts, so its templates must be inserted before a report is
 * built.
 */
#include "CKZQXCntGmMng.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

// Sets the fields directly rather than through set_gmSeqId, so a plain word such as "g2" can serve
// as identifier and nothing is decoded from it. Winner -1 marks a game without a result.
TKZQXGameInfo detailGame(const QString &cnt, const QString &id, int32_t round, const QString &a, const QString &b)
{
    TKZQXGameInfo g;
    g.qxgm_cntseqid = cnt;
    g.qxgm_seqid = id;
    g.qxgm_gmround = round;
    g.qxgm_fstusnick = a;
    g.qxgm_sctusnick = b;
    g.qxgm_winner = -1;
    return g;
}

class DetailTexts : public ::testing::Test
{
protected:
    DetailTexts() : mng(nullptr, nullptr, {})
    {
        env.dic.texts.insert("CNTWSG_PSCTST", "%1%|%2%|%3%|%4%");
        env.dic.texts.insert("CNTWSG_GRPCTST", "group %1%");
    }
    // Declared before mng so that it is constructed first and destroyed last.
    CntEnv env;
    TKZQXCntGmMng mng;
};

TEST_F(DetailTexts, PersonalScoreReport)
{
    TKZQXContestInfo ps(PS);
    // A round 2 game with no round 1 game adds nothing below the heading.
    auto onlyTwo = detailGame(PS, "g2", 2, "a", "b");
    mng.add_NewContestGame(&ps, {&onlyTwo});
    const QString head = "0501| 7 | 【 " + k("CAP_CPGO") + " 】| 【 " + k("QXCNT_PSLEV_5") + " 】";
    EXPECT_EQ(mng.get_CntInfoStrLst(PS), QStringList{head});

    // With g2 gone, round 2 is empty; g1 is reported under stage 1 and the round 3 game g3 does
    // not appear.
    auto r1 = detailGame(PS, "g1", 1, "ann", "bob"), r3 = detailGame(PS, "g3", 3, "c", "d");
    r1.qxgm_winner = 3;
    mng.del_OneGmInfo("g2");
    mng.add_LstGmInfo({&r1, &r3});
    const QStringList lines = mng.get_CntInfoStrLst(PS);
    const QStringList want{head,
                           "----------------",
                           "   " + k("QXGM_CNTSTAGE_1"),
                           "----------------",
                           "",
                           " 【 ann 】    VS    【 bob 】    " + k("VRGM_RESTSTDOFF")};
    EXPECT_EQ(lines, want);
    EXPECT_EQ(TKZQXCntGmMng::get_CntGmShowInfo_ToMemo(nullptr), QString());
}

TEST_F(DetailTexts, GroupScoreReport)
{
    env.dic.texts.insert("QXGM_WINNAME_CNT", "%1% wins");
    TKZQXContestInfo c(UNT);
    // Keeps the matches alive, since s1 holds plain pointers to them.
    std::vector<std::unique_ptr<TKZQXCntGroupPtInfo>> owned;
    std::vector<const TKZQXCntGroupPtInfo *> s1, s2;
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_unique<TKZQXCntGroupPtInfo>();
        m->gpscrct_vtpid = QStringLiteral("m%1").arg(i);
        m->gpscrct_gpnm_1 = "A";
        m->gpscrct_gpnm_2 = "B";
        m->gpscrct_winner = 1;
        auto g = std::make_unique<TKZQXGameInfo>(detailGame(QString(), QStringLiteral("g%1").arg(i), 1, "x", "y"));
        m->add_OwnGame(std::move(g));
        s1.push_back(m.get());
        owned.push_back(std::move(m));
    }
    mng.add_ListGrpGminfo(&c, &s1, &s2);
    // The null entry is there to be replaced: a final size of exactly 3 shows that the list is
    // cleared before it is filled.
    std::vector<TKZQXCntGroupPtInfo *> l1{nullptr}, l2;
    const QStringList lines = mng.get_CntInfoStrLst_GRPSCR(UNT, &l1, &l2);
    EXPECT_EQ(l1.size(), 3u);
    EXPECT_TRUE(l2.empty());
    // Three matches give two separators, because they stand between matches and not after the last
    // one.
    EXPECT_EQ(lines.count("---------"), 2);
    EXPECT_NE(lines.last(), "---------");
    EXPECT_EQ(lines.value(0), "group 0501");
    EXPECT_EQ(lines.value(1), "================");
    // Winner 1 puts the first team name "A" into the template. The game line below it has winner
    // -1 and so ends in blanks.
    EXPECT_EQ(lines.value(5), " << A >>    VS    << B >>    A wins");
    EXPECT_EQ(lines.value(6), " 【 x 】    VS    【 y 】    ");
    EXPECT_TRUE(mng.get_CntInfoStrLst_GRPSCR(PS, &l1, &l2).isEmpty());
    EXPECT_TRUE(mng.get_CntInfoStrLst_GRPSCR(UNT, nullptr, &l2).isEmpty());
}

TEST_F(DetailTexts, KnockoutReports)
{
    const QString root = QStringLiteral("1~x~0~2~2026~3~0501");
    TKZQXContestInfo r(root);
    r.qxcnt_allinfo = "line one\nline two";
    r.qxcnt_stginfo = "stage note";
    TKZQXContestInfo lv(QStringLiteral("2~x~0~41~0601"));
    lv.qxcnt_prntseqid = root;
    lv.qxcnt_Isactive = true;
    lv.qxcnt_nowstage = 2;
    lv.qxcnt_usercount = 6;
    lv.qxcnt_allinfo = "level info";
    TKZQXCntGrpVsTableInfo vt;
    vt.gpvt_seqid = "t1";
    vt.gpvt_winner = -1;
    lv.upd_GRPVtInfo(&vt);
    std::vector<const TKZQXContestInfo *> levels{&lv};
    mng.add_NewJSContest(&r, &levels);

    QStringList lines = mng.get_CntInfoStrLst(lv.qxcnt_seqid);
    // Stops the test before the indexed reads below could run past the end of the list.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], "level info");
    EXPECT_EQ(lines[1], k("QXCNT_PSOPE_JSGRPCNTCAP") + " : 6");
    EXPECT_EQ(lines[2], k("QXCNT_JSUNTSTG_2_2"));
    EXPECT_EQ(lines[4], k("QXCNT_PSOPE_LSTVSTBCAP"));
    EXPECT_TRUE(lines[6].startsWith("  ***  【 "));
    // The root's two-line description is split at its newline here, and the stage note closes the
    // report.
    EXPECT_EQ(lines.mid(lines.size() - 5),
              (QStringList{"=========", "line one", "line two", "---------", "stage note"}));

    // The personal report keeps the root's description as one line.
    TKZQXContestInfo ps(QStringLiteral("2~x~0~21~0601"));
    ps.qxcnt_prntseqid = root;
    ps.qxcnt_Isactive = true;
    mng.add_NewJSContest(&ps);
    lines = mng.get_CntInfoStrLst(ps.qxcnt_seqid);
    EXPECT_TRUE(lines.contains("line one\nline two"));
    EXPECT_FALSE(lines.contains(k("QXCNT_PSOPE_LSTVSTBCAP")));

    // Same identifier as lv but not marked active, so it replaces the running level. The report
    // becomes the end banner plus the description, without the table that was added.
    TKZQXContestInfo ended(lv.qxcnt_seqid);
    ended.qxcnt_allinfo = "gone";
    ended.upd_GRPVtInfo(&vt);
    mng.add_NewJSContest(&ended);
    EXPECT_EQ(mng.get_CntInfoStrLst(lv.qxcnt_seqid),
              (QStringList{"", "*********", k("QXCNT_OPE_CNTENDSTR"), "*********", "", "gone"}));
}

TEST_F(DetailTexts, OtherContestsHaveNoReport)
{
    TKZQXContestInfo db(QStringLiteral("2~x~0~103~1~d~t"));
    auto g = detailGame(db.qxcnt_seqid, "d", 1, "a", "b");
    mng.add_NewDBScrCnt(&db, &g);
    EXPECT_TRUE(mng.get_CntInfoStrLst(db.qxcnt_seqid).isEmpty());
    TKZQXContestInfo club(QStringLiteral("2~x~0~91~u~d~t"));
    mng.add_NewCsmCtBaseInfo(&club, false);
    EXPECT_TRUE(mng.get_CntInfoStrLst(club.qxcnt_seqid).isEmpty());
    EXPECT_TRUE(mng.get_CntInfoStrLst("unknown").isEmpty());
    EXPECT_TRUE(mng.get_CntInfoStrLst_PSSCR(nullptr).isEmpty());
}
} // namespace
