// A club creator who also runs the official contests starts the platform score contest, fills
// a unit of his club with five members, gives the fee to the club fund, registers it for the club-team score contest from the
// club contest dialog and withdraws it again, against the stand-in.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eclubcnt {
class E2EClubCnt : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10001").role = 9;
        // Three more club members; the last account stays outside every club.
        for (int i = 6; i <= 8; ++i) {
            TStandinAccount a;
            a.id = QStringLiteral("1000%1").arg(i);
            a.nick = QStringLiteral("队员%1").arg(i);
            a.pwd = QStringLiteral("tenro%1").arg(i);
            cfg.accounts.insert(cfg.accounts.size() - 1, a);
        }
        cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("20000000"));
        start_Standin(&cfg);
    }
    bool cnt(int who, const std::function<bool(const TE2EState &)> &pred, TE2EState &last)
    {
        return dump_StateIs(who, "clubcnt", "clubcnt", pred, last, 20000, "note");
    }
};
} // namespace e2eclubcnt

using namespace e2eclubcnt;

TEST_F(E2EClubCnt, CreatorRegistersAUnitForTheScoreContestAndCancels)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    TE2EState st;

    // The score contest runs.
    say(a, "cntbtn");
    int mark = frames.size();
    say(a, "cntmng start");
    ASSERT_TRUE(frame(false, "10001", 1, 3600, mark)) << out(a).toStdString();

    // Unit 1 gets five members.
    say(a, "clubopen 41");
    for (const char *id : {"10003", "10006", "10007", "10008"})
        say(a, QStringLiteral("clubmove 围棋一队 ") + QLatin1String(id));
    ASSERT_TRUE(dump_StateIs(
        a, "clubpage", "clubpage",
        [](const TE2EState &s) { return s.value("tree").contains("10008") && s.value("tree").contains("10002"); }, st,
        20000, "paynote"))
        << out(a).toStdString();

    // The fund gets enough for the level-1 fee.
    // The giver sees his purse before he gives: the fund dialog is up and the holdings came in.
    ASSERT_TRUE(frame(false, "10001", 1, 3001)) << out(a).toStdString();
    mark = frames.size();
    const qsizetype opened = out(a).size();
    say(a, "clubopen 42");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: clubopen 42 1", opened) >= 0; }, 20000))
        << out(a).toStdString();
    say(a, "clubgive 10000000");
    ASSERT_TRUE(frame(false, "10001", 1, 2241, mark)) << out(a).toStdString();

    mark = frames.size();
    say(a, "clubopen 43");
    ASSERT_TRUE(frame(true, "10001", 0, 3539, mark)) << out(a).toStdString(); // the history
    ASSERT_TRUE(cnt(
        a, [](const TE2EState &s) { return s.value("shown") == "1" && s.value("units") != "0"; }, st))
        << out(a).toStdString();

    mark = frames.size();
    say(a, "clubcntreg 1 10002,10003,10006,10007,10008");
    ASSERT_TRUE(frame(true, "10001", 0, 3571, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3572, mark));
    ASSERT_TRUE(cnt(
        a, [](const TE2EState &s) { return s.value("entries") == "5" && s.value("cancel") == "1"; }, st))
        << out(a).toStdString();

    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        EXPECT_TRUE(shot_Taken(a, "clubshot", e2e_Artifact("e2e_clubcnt.png"), "ui: clubshot 1"));
    }

    mark = frames.size();
    say(a, "clubcntcancel 1");
    ASSERT_TRUE(frame(true, "10001", 0, 3573, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3574, mark));
    ASSERT_TRUE(cnt(
        a, [](const TE2EState &s) { return s.value("entries") == "0" && s.value("cancel") == "0"; }, st))
        << out(a).toStdString();
}
