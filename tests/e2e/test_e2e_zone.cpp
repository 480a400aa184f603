// The real Pexa's contest zone against the stand-in: the login summary's contests in the zone's
// lists (for a user who plays none of them) and its games in the hall's list, a score-contest registration from the hall's button
// whose balances reach the user record (silver as silver), the cancellation once the button is
// free again, and the double-score registration and its cancellation.
#include "CE2EEnv.h"
#include "CStandinCntOfcl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2ezone {
class E2EZone : public TE2ETest
{
protected:
    void SetUp() override
    {
        start_Standin();
        TStandinConfig c = srv.config();
        c.params.insert("cntscore.10003", "5000");
        c.params.insert("silver.10003", "350");
        c.params.insert("gold.10003", "0");
        srv.set_Config(c);
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    bool zoneIs(int who, const std::function<bool(const TE2EState &)> &pred, TE2EState &last)
    {
        return dump_StateIs(who, "zone", "zone", pred, last, 20000, "scrbtn");
    }
};

TEST_F(E2EZone, ShowsTheLoginContestsRegistersAndCancels)
{
    const int a = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3581));
    say(a, "boxes yes");
    say(a, "zonetab");
    TE2EState z;
    // The summary's score contest has one game; its knockout level has none yet.
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("page") == "0" && s.value("games").toInt() >= 1; }, z))
        << out(a).toStdString();
    EXPECT_EQ(z.value("state"), "0");
    EXPECT_EQ(z.value("scrbtn"), e2e_LangText("USGP_CNT_JNSCRCT"));
    // The hall's contest game list: the one game once, in its room, with the Go picture, its whole
    // contest type and its status.
    TE2EState g;
    const QString waits = ':' + e2e_LangText("ROOM_GMWAIT") + ":0";
    const QStringList want{"5:0:" + e2e_LangText("QXCNT_TPPSSCR") + waits};
    const auto rows = [](const TE2EState &s) {
        QStringList r = s.value("rows").split(',', Qt::SkipEmptyParts);
        r.sort();
        return r;
    };
    EXPECT_TRUE(dump_StateIs(
        a, "hallcntgm", "hallcntgm", [&](const TE2EState &s) { return rows(s) == want; }, g, 20000, "rows"))
        << g.value("rows").toStdString() << " wanted " << want.join(',').toStdString();

    // Registration from the hall's button: 3551 with the Go kind; 3552's balances by name.
    int mark = frames.size();
    say(a, "scrbtn");
    ASSERT_TRUE(frame(true, "10003", 0, 3551, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3552, mark)) << [&] {
        QString t;
        for (int i = mark; i < frames.size(); ++i)
            t += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(frames[i].in)
                     .arg(frames[i].kind)
                     .arg(frames[i].id)
                     .arg(frames[i].text);
        return t.toStdString();
    }();
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("state") == "1"; }, z))
        << out(a).toStdString();
    EXPECT_EQ(z.value("silver"), "350");
    EXPECT_EQ(z.value("gold"), "0");
    EXPECT_EQ(z.value("scrbtn"), e2e_LangText("USGP_CNT_SCRCTCANCEL"));
    // Cancelling is possible once the 5-s guard has run out.
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("enabled") == "1"; }, z))
        << out(a).toStdString();

    if (!qEnvironmentVariableIsEmpty("TENRO_E2E_DISPLAY")) {
        EXPECT_TRUE(shot_Taken(a, "shot", e2e_Artifact("e2e_zone_tab.png")));
    }

    mark = frames.size();
    say(a, "scrbtn");
    ASSERT_TRUE(frame(true, "10003", 0, 3553, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3554, mark));
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("state") == "0" && s.value("enabled") == "1"; }, z))
        << out(a).toStdString();
    EXPECT_EQ(z.value("scrbtn"), e2e_LangText("USGP_CNT_JNSCRCT"));

    // The Go double-score contest from the hall's button: registered, then cancelled.
    mark = frames.size();
    say(a, "dbscrbtn 0");
    ASSERT_TRUE(frame(true, "10003", 0, 3650, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3651, mark));
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("dbstate") == "1"; }, z))
        << out(a).toStdString();
    mark = frames.size();
    say(a, "dbscrbtn 0");
    ASSERT_TRUE(frame(true, "10003", 0, 3653, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3654, mark));
    ASSERT_TRUE(zoneIs(
        a, [](const TE2EState &s) { return s.value("dbstate") == "0"; }, z))
        << out(a).toStdString();
}
// Knockout series and level contests announced after the login are written into the zone's pane
// as they come: a personal and a team series, a changed level with its series; a notice whose
// series root is of the other form is not taken.
TEST_F(E2EZone, KnockoutSeriesNoticesAreWrittenIntoThePane)
{
    const int a = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3581));
    say(a, "zonetab");
    struct Case
    {
        const char *name;
        int head;
        const char *root, *level, *text;
        bool shown;
    };
    const Case cases[] = {
        {"team root in a personal notice", 3561, "1~9~0~2~2026~9~20260101", "2~9~0~21~2026~9", "e2e-wrong-one", false},
        {"personal series", 3561, "1~7~0~1~2026~7~20260101", "2~7~0~21~2026~7", "e2e-personal", true},
        {"personal root in a team notice", 3566, "1~10~0~1~2026~10~20260101", "2~10~0~41~2026~10", "e2e-wrong-two",
         false},
        {"team series", 3566, "1~8~0~2~2026~8~20260101", "2~8~0~41~2026~8", "e2e-team", true},
        {"changed level", 3588, "", "2~7~0~21~2026~7", "e2e-second-stage", true},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(standin_CntOfclSeries(srv, "10003", c.head, c.root, c.level, c.text)) << c.name;
    TE2EState pane;
    ASSERT_TRUE(dump_StateIs(
        a, "zonepane", "zonepane",
        [&](const TE2EState &p) {
            for (const Case &c : cases)
                if (c.shown && !p.value("text").contains(QLatin1String(c.text)))
                    return false;
            return true;
        },
        pane, 20000, "text"))
        << out(a).toStdString();
    for (const Case &c : cases)
        EXPECT_EQ(pane.value("text").contains(QLatin1String(c.text)), c.shown) << c.name;
}
} // namespace e2ezone
