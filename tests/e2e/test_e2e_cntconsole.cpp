// The real Pexa of an official contest manager opens the console from the contest button and
// switches the platform score contest, and sees a knockout level's new pairings after refreshing
// them; a player's Pexa opens the participants' view and sees the
// contests of the login summary on the pages of their types.
#include "CE2EEnv.h"
#include "CStandinCntOfcl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2ecntconsole {
class E2ECntConsole : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10001").role = 9;
        start_Standin(&cfg);
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 3581);
    }
};

TEST_F(E2ECntConsole, ManagerSwitchesTheScoreContestFromTheConsole)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "cntbtn");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("shown") == "1"; }, st))
        << out(a).toStdString();
    // The login summary's knockout series is in the console; the score contest is on until
    // switched off.
    EXPECT_EQ(st.value("series"), "1");
    EXPECT_EQ(st.value("levels"), "1");
    EXPECT_EQ(st.value("start"), "0");
    EXPECT_EQ(st.value("stop"), "1");
    int mark = frames.size();
    say(a, "cntmng stop");
    ASSERT_TRUE(frame(true, "10001", 0, 3599, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3600, mark));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("start") == "1" && s.value("stop") == "0"; }, st,
        20000, "stage"))
        << out(a).toStdString();
    mark = frames.size();
    say(a, "cntmng start");
    ASSERT_TRUE(frame(true, "10001", 0, 3599, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3600, mark));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("stop") == "1" && s.value("start") == "0"; }, st,
        20000, "stage"))
        << out(a).toStdString();
    EXPECT_TRUE(shot_Taken(a, "cntshot", e2e_Artifact("e2e_cnt_console.png")));
    const int mark2 = frames.size();
    say(a, "cntmng stop");
    ASSERT_TRUE(frame(true, "10001", 0, 3599, mark2));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("start") == "1" && s.value("stop") == "0"; }, st,
        20000, "stage"))
        << out(a).toStdString();
}

// Each series row shows its game kind's icon; the series the manager clicks and its first level
// carry the mark picture, the other rows none, and nothing else is drawn in the mark column.
TEST_F(E2ECntConsole, TheChosenSeriesAndLevelCarryTheMark)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "zonetab");
    screen(a, "e2e_zone_tabs_screen.png");
    say(a, "cntbtn");
    const int mark = frames.size();
    say(a, "cntmng create");
    ASSERT_TRUE(frame(true, "10001", 0, 3503, mark)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("series") == "2"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("kinds"), "0,0");
    EXPECT_EQ(st.value("marks"), "1,0");
    EXPECT_EQ(st.value("lvmarks"), "1");
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng pick1", "cntmng", [](const TE2EState &s) { return s.value("marks") == "0,1"; }, st, 20000, "stage"))
        << st.value("marks").toStdString() << "\n"
        << out(a).toStdString();
    EXPECT_EQ(st.value("lvmarks"), "1");
    EXPECT_EQ(st.value("kinds"), "0,0");
    // No frame is drawn in the clicked row's empty mark column.
    EXPECT_EQ(st.value("plain"), "1");
    EXPECT_TRUE(shot_Taken(a, "cntshot", e2e_Artifact("e2e_cnt_console_marks.png")));
    screen(a, "e2e_cnt_console_marks_screen.png");
}

// On the participants page the manager clicks a level: a level with no list to ask for (the
// summary's, ended before it opened) says there is none; one whose registration is open offers
// its participants.
TEST_F(E2ECntConsole, ClickingALevelOnTheParticipantsPageOffersItsList)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "cntbtn");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "stage"))
        << out(a).toStdString();
    say(a, "cntmng page5");
    const QString none = e2e_LangText("QXCNT_PSOPE_PSJSUSLSTNULL").remove(QLatin1Char(' '));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng lvpick0", "cntmng", [&](const TE2EState &s) { return s.value("pjsnote") == none; }, st, 20000,
        "stage"))
        << st.value("pjsnote").toStdString() << "\n"
        << out(a).toStdString();
    EXPECT_EQ(st.value("pjsbtns"), "0,0");

    int mark = frames.size();
    say(a, "cntmng create");
    ASSERT_TRUE(frame(true, "10001", 0, 3503, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("series") == "2"; }, st, 20000, "stage"))
        << out(a).toStdString();
    mark = frames.size();
    say(a, "cntmng stgope");
    ASSERT_TRUE(frame(false, "10001", 1, 3508, mark)) << out(a).toStdString();
    const QString open = e2e_LangText("QXCNT_JSSTAGE_2_1");
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng", [&](const TE2EState &s) { return s.value("stage") == open; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng lvpick0", "cntmng", [](const TE2EState &s) { return s.value("pjsbtns") == "1,0"; }, st, 20000,
        "stage"))
        << st.value("pjsbtns").toStdString() << "\n"
        << out(a).toStdString();
    EXPECT_EQ(st.value("lvmarks"), "1");
    screen(a, "e2e_cnt_console_participants_screen.png");
}

TEST_F(E2ECntConsole, PlayerSeesTheSummarysContestsInTheView)
{
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    say(b, "cntbtn");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        b, "cntview", "cntview", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "stage"))
        << out(b).toStdString();
    // The summary's score contest and its knockout series' level are both personal: the team
    // page is empty, and every row names its contest.
    EXPECT_EQ(st.value("ps"), "2");
    EXPECT_EQ(st.value("grp"), "0");
    EXPECT_EQ(st.value("pjs"), "1");
    const QString ko = e2e_LangText("QXCNT_JSPSCLRINFO")
                           .replace(QStringLiteral("%1%"), QStringLiteral("2026"))
                           .replace(QStringLiteral("%2%"), QStringLiteral("1"))
                           .replace(QStringLiteral("%3%"), e2e_LangText("CAP_CPGO"));
    const QStringList rows = dump_State(b, "cntrows ps", "cntrows", "rows").value("rows").split('|');
    ASSERT_EQ(rows.size(), 2) << rows.join('|').toStdString();
    for (const QString &r : rows)
        EXPECT_FALSE(r.section('/', 1, 1).isEmpty()) << r.toStdString();
    const QString koRow = e2e_LangText("QXCNT_JSLEV_1") + '/' + ko + '/';
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString &r) { return r.startsWith(koRow); }))
        << rows.join('|').toStdString();
}
// The manager opens a new series' registration: every client moves its level one stage on, to
// registration open, the console offers closing it next, and each contest zone still lists the
// series once.
TEST_F(E2ECntConsole, ANewStageReachesEveryClientOnceAndOneStageOn)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();

    // The manager creates a personal Go series: a second series beside the summary's, with its
    // one level (not a second level of the summary's series).
    say(a, "cntbtn");
    int mark = frames.size();
    say(a, "cntmng create");
    ASSERT_TRUE(frame(true, "10001", 0, 3503, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 3561, mark));
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("series") == "2"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("levels"), "1") << "the summary's series keeps its one level";
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng", [](const TE2EState &s) { return s.value("levels") == "1"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("stage"), e2e_LangText("QXCNT_JSSTAGE_1_NM"));
    const auto opOn = [](const char *op, const char *stage) {
        return e2e_LangText(op).replace(QStringLiteral("%1%"), e2e_LangText(stage));
    };
    EXPECT_EQ(st.value("ops"), opOn("QXCNT_OPE_STAGESTART", "QXCNT_JSSTAGE_2"));

    // The player opens his view before the stage moves on, once his client has taken in the new
    // series (a view already open is not filled again by a new series).
    ASSERT_TRUE(dump_StateIs(
        b, "zonepane", "zonepane", [](const TE2EState &s) { return s.value("text").contains(QStringLiteral("第2期")); },
        st, 20000, "text"))
        << out(b).toStdString();
    say(b, "cntbtn");
    EXPECT_TRUE(dump_StateIs(
        b, "cntview", "cntview", [](const TE2EState &s) { return s.value("pjs") == "2"; }, st, 20000, "stage"))
        << out(b).toStdString();

    // He starts its registration; the other client is told the same operation.
    mark = frames.size();
    say(a, "cntmng stgope");
    ASSERT_TRUE(frame(true, "10001", 0, 3507, mark)) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10002", 1, 3508, mark));
    ASSERT_TRUE(frame(false, "10001", 1, 3508, mark));
    const QString open = e2e_LangText("QXCNT_JSSTAGE_2_1");
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng", [&](const TE2EState &s) { return s.value("stage") == open; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("ops"), opOn("QXCNT_OPE_STAGEOVER", "QXCNT_JSSTAGE_2"));
    say(a, "cntmng stgpage");
    EXPECT_TRUE(shot_Taken(a, "cntshot", e2e_Artifact("e2e_cnt_console_regopen.png")));
    screen(a, "e2e_cnt_console_regopen_screen.png");

    // The player's open view shows the level with its registration open once his client has taken
    // the operation in: what the view shows is waited for.
    auto newRows = [](const TE2EState &s) { return s.value("rows").split('|').filter(QStringLiteral("第2期")); };
    EXPECT_TRUE(dump_StateIs(
        b, "cntrows ps", "cntrows",
        [&](const TE2EState &s) {
            const QStringList added = newRows(s);
            return !added.isEmpty() && added.last().section('/', 2) == open;
        },
        st, 20000, "rows"))
        << st.value("rows").toStdString();
    const QStringList added = newRows(st);
    ASSERT_EQ(added.size(), 1) << st.value("rows").toStdString();
    EXPECT_EQ(added[0].section('/', 2), open);

    // Both zones list the new series once (both clients have taken in what came before the stage
    // operation: the new series).
    for (const int who : {a, b}) {
        const TE2EState pane = dump_State(who, "zonepane", "zonepane", "text");
        EXPECT_EQ(pane.value("text").count(QStringLiteral("第2期")), 1) << pane.value("text").toStdString();
    }
}
TEST_F(E2ECntConsole, RefreshedPairingsShowTheServersNewList)
{
    // The server's levels have one waiting pairing at first.
    standin_CntOfclPairings(1, 0);
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "cntbtn");
    int mark = frames.size();
    say(a, "cntmng create");
    ASSERT_TRUE(frame(true, "10001", 0, 3503, mark)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng", [](const TE2EState &s) { return s.value("vtb") == "1"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("vtbnick"), "alpha1");
    EXPECT_EQ(st.value("vtbst"), e2e_LangText("QXCNT_VTBST_1"));

    // On the server the level gets a second pairing and both start; the console shows it once
    // the manager refreshes the list.
    standin_CntOfclPairings(2, 3);
    mark = frames.size();
    say(a, "cntmng vtbrefh");
    ASSERT_TRUE(frame(true, "10001", 0, 3513, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3514, mark));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("vtb") == "2"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("vtbnick"), "alpha2");
    EXPECT_EQ(st.value("vtbst"), e2e_LangText("QXCNT_VTBST_4"));
    // Both pairings chosen for an operation: the operation list shows every column.
    say(a, "cntmng page3");
    say(a, "cntmng vtbdown");
    EXPECT_TRUE(shot_Taken(a, "cntshot", e2e_Artifact("e2e_cnt_console_pairings.png")));
    screen(a, "e2e_cnt_console_pairings_screen.png");
    standin_CntOfclPairings(0, 0);
}
// A game of a knockout level ends: the level's pairing of that game shows its result without a
// new request, when the manager selects the series again.
TEST_F(E2ECntConsole, AnEndedGameShowsItsResultInTheLevelsPairings)
{
    standin_CntOfclPairings(1, 4);
    struct TReset
    {
        ~TReset() { standin_CntOfclPairings(0, 0); }
    } reset;
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "zonetab");
    screen(a, "e2e_zone_tabs_screen.png");
    say(a, "cntbtn");
    const int mark = frames.size();
    say(a, "cntmng create");
    ASSERT_TRUE(frame(true, "10001", 0, 3503, mark)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng", [](const TE2EState &s) { return s.value("vtb") == "1"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("vtbst"), e2e_LangText("QXCNT_VTBST_5"));

    // The first series made on the stand-in is number 2; its Go level's first game is under way,
    // then ends with a win of its first player.
    const QString lvl = QStringLiteral("2~2~0~21~2026~2"), gm = lvl + QStringLiteral("~1");
    ASSERT_TRUE(standin_CntOfclNotice(
        srv, "10001", 3562,
        QStringLiteral(R"([[0,"%1","%2",0,"a1","alpha1",101,0,0,"b1","beta1",201,0,0,T,4,0,"",""]])").arg(lvl, gm)));
    ASSERT_TRUE(standin_CntOfclNotice(srv, "10001", 3557, QStringLiteral(R"(["%1","%2",5,1,"B+R"])").arg(lvl, gm)));
    const QString won = e2e_LangText("QXGM_WINNAME_CNT").replace(QStringLiteral("%1%"), QStringLiteral("alpha1"));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng series", "cntmng",
        [&](const TE2EState &s) { return s.value("vtbres") == QString(won).remove(QLatin1Char(' ')); }, st, 20000,
        "stage"))
        << st.value("vtbres").toStdString() << "\n"
        << out(a).toStdString();
}
} // namespace e2ecntconsole
