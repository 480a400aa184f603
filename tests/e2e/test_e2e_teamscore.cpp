// A club member's real Pexa hears the team score contest from the stand-in: round 1 pairs his
// club's Go unit with another club's and the contest zone's pane shows the pairing; round 2 goes
// on without his unit and the hall's club pane tells him it is out.
#include "CE2EEnv.h"
#include "CStandinCntOfcl.h"

#include <gtest/gtest.h>

namespace e2eteamscore {
class E2ETeamScore : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    bool paneHas(int who, const std::function<bool(const QString &)> &pred, TE2EState &last)
    {
        return dump_StateIs(
            who, "zonepane", "zonepane", [&](const TE2EState &s) { return pred(s.value("text")); }, last, 20000,
            "text");
    }
    QString clubPane(int who) { return dump_State(who, "hallgrp dump", "hallgrp", "pane").value("pane"); }
};
} // namespace e2eteamscore

using namespace e2eteamscore;

TEST_F(E2ETeamScore, TheOwnUnitsPairingShowsAndItsLossReachesTheClubPane)
{
    // 10002 leads club 1's Go unit.
    const int a = runPexa("10002");
    ASSERT_TRUE(event("game 1001: 10002 logged in") && frame(false, "10002", 1, 3581)) << out(a).toStdString();
    say(a, "zonetab");

    int mark = frames.size();
    ASSERT_TRUE(standin_CntOfclGrpScr(srv, "10002", 1));
    ASSERT_TRUE(frame(false, "10002", 1, 3575, mark));
    TE2EState z;
    ASSERT_TRUE(paneHas(
        a, [](const QString &t) { return t.contains(QStringLiteral("围棋一队")); }, z))
        << out(a).toStdString();
    const QString round1 = z.value("text");
    // The contest's heading, its first round, both clubs with their units and the players.
    EXPECT_TRUE(round1.contains(QStringLiteral("2026-12-14"))) << round1.toStdString();
    EXPECT_TRUE(round1.contains(QStringLiteral("期团体积分赛"))) << round1.toStdString();
    EXPECT_TRUE(round1.contains(e2e_LangText("QXGM_CNTSTAGE_1"))) << round1.toStdString();
    EXPECT_FALSE(round1.contains(e2e_LangText("QXGM_CNTSTAGE_2"))) << round1.toStdString();
    EXPECT_FALSE(round1.contains(QStringLiteral("&nbsp"))) << round1.toStdString();
    for (const char *part : {"天元棋社", "星阵社", "星阵围棋队", "星阵棋手"})
        EXPECT_TRUE(round1.contains(QString::fromUtf8(part))) << part << " in " << round1.toStdString();
    const QString lost = e2e_LangText("QXGM_GRPSRCTLOST").section(QStringLiteral("%2%"), 1).trimmed();
    ASSERT_FALSE(lost.isEmpty());
    EXPECT_FALSE(clubPane(a).contains(lost));

    // Round 2 goes on between the other two clubs: the unit is out.
    mark = frames.size();
    ASSERT_TRUE(standin_CntOfclGrpScr(srv, "10002", 2));
    ASSERT_TRUE(frame(false, "10002", 1, 3575, mark));
    ASSERT_TRUE(paneHas(
        a, [](const QString &t) { return t.contains(QStringLiteral("弈林一队")); }, z))
        << out(a).toStdString();
    EXPECT_TRUE(z.value("text").contains(e2e_LangText("QXGM_CNTSTAGE_2"))) << z.value("text").toStdString();
    QString club;
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            club = clubPane(a);
            return club.contains(lost);
        },
        20000))
        << club.toStdString() << "\n"
        << out(a).toStdString();
    EXPECT_TRUE(club.contains(QStringLiteral("围棋一队"))) << club.toStdString();
    EXPECT_TRUE(club.contains(QStringLiteral("第 8 期团体积分赛"))) << club.toStdString();
    EXPECT_FALSE(club.contains(QStringLiteral("弈林一队"))) << club.toStdString();
}
