/*
 * Feeds the zone core the announcements that arrive around login and checks what they do to the
 * user's own state. Round lists built by games() go through qxcnt_Rec_PsScrCntInfo: a list naming
 * the user, u1, as a player creates his entry and moves his state, while one without him only
 * rewrites the pane. The login summary works on contests the manager already holds, so its test
 * fills mng first.
 */
#include "ZoneFakes.h"

#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"

#include <gtest/gtest.h>

namespace {

using Announcement = ZoneCoreTest;

const QString SCR = QStringLiteral("2~x~0~5~7~0501~t");

IQXCntArea::TList<TKZQXGameInfo> games(const QStringList &seconds, int32_t winner = 0)
{
    IQXCntArea::TList<TKZQXGameInfo> l;
    for (const QString &who : seconds) {
        auto g = std::make_unique<TKZQXGameInfo>();
        g->qxgm_cntseqid = SCR;
        g->qxgm_seqid = "g" + who;
        // Player x always has the first seat, so the user is found through the second. The game id
        // follows from that second player: u1 gives gu1 in each round.
        g->qxgm_fstusid = "x";
        g->qxgm_sctusid = who;
        g->qxgm_winner = winner;
        l.push_back(std::move(g));
    }
    return l;
}

// Rounds of a score contest the user plays: own state and round marker.
TEST_F(Announcement, TheUsersRoundsDriveHisState)
{
    const auto r1 = games({"u1", "u2"}), none = games({});
    core.qxcnt_Rec_PsScrCntInfo(SCR, 1, r1, none, none);
    ASSERT_TRUE(self.get_ScrCntInfo(SCR));
    EXPECT_EQ(self.get_ScrCntInfo(SCR)->ctuspt_dout_stage, -1);
    EXPECT_EQ(self.scrcnt_sts_go, 2);
    EXPECT_EQ(host.zonePane, 1);

    const auto r2 = games({"u1"});
    core.qxcnt_Rec_PsScrCntInfo(SCR, 2, r1, r2, none);
    EXPECT_EQ(self.get_ScrCntInfo(SCR)->ctuspt_dout_stage, -2);

    // Winner 0 left the rounds open, hence stages -1 and -2. With winner 1 in round 3 the stage
    // turns positive and the state drops from 2 to 0.
    const auto r3won = games({"u1"}, 1);
    core.qxcnt_Rec_PsScrCntInfo(SCR, 3, r1, r2, r3won);
    EXPECT_EQ(self.get_ScrCntInfo(SCR)->ctuspt_dout_stage, 3);
    EXPECT_EQ(self.scrcnt_sts_go, 0);
}

TEST_F(Announcement, AContestWithoutTheUserLeavesHisStateAlone)
{
    // Starting from 1 makes both a reset to 0 and a step to 2 visible.
    self.scrcnt_sts_go = 1;
    const auto r1 = games({"u7"}), none = games({});
    core.qxcnt_Rec_PsScrCntInfo(SCR, 1, r1, none, none);
    EXPECT_EQ(self.get_ScrCntInfo(SCR), nullptr);
    EXPECT_EQ(self.scrcnt_sts_go, 1);
    EXPECT_EQ(host.zonePane, 1);
}

TEST_F(Announcement, TheLoginSummaryWritesOneBatchOfSeriesAndOneOfClubContests)
{
    // The keeping adds the records; here the manager is filled as it would.
    TKZQXContestInfo root(QStringLiteral("1~x~1~1~2026~3~0501")), lv(QStringLiteral("2~x~1~22~0601"));
    lv.qxcnt_prntseqid = root.qxcnt_seqid;
    std::vector<const TKZQXContestInfo *> levels{&lv};
    mng.add_NewJSContest(&root, &levels);
    for (int i = 0; i < 3; ++i) {
        TKZQXContestInfo c(QStringLiteral("2~x~0~91~u9~0501~%1").arg(i));
        c.qxcnt_name = QStringLiteral("Cup %1").arg(i);
        mng.add_NewCsmCtBaseInfo(&c, true);
    }
    IQXCntArea::TList<TKZQXCntUserJSClrPtInfo> own;
    auto e = std::make_unique<TKZQXCntUserJSClrPtInfo>();
    e->jsseq_id = root.qxcnt_seqid;
    e->cntseq_id = lv.qxcnt_seqid;
    own.push_back(std::move(e));
    core.qxcnt_Rec_IniAllCntAndSelfInfo({}, {}, {}, {}, {}, {}, own, {}, {});
    // The three club contests share one write and the series takes the other: 1 + 1, not 1 + 3.
    EXPECT_EQ(host.zonePane, 2);
    EXPECT_TRUE(self.get_JsCntInfo(lv.qxcnt_seqid));
}

} // namespace
