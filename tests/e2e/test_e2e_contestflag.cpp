// States that must start afresh or follow the server, through the real Pexa against the stand-in.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2econtestflag {
class E2EContestFlag : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        // The club's creator also runs the official contests.
        e2e_Account(cfg, "10001").role = 9;
        start_Standin(&cfg);
    }
    // On a display, a picture of what the player sees, for looking at by eye.
    void shot(int who, const char *cmd, const char *name, const char *done)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        EXPECT_TRUE(shot_Taken(who, QLatin1String(cmd), e2e_Artifact(QLatin1String(name)), QLatin1String(done)));
    }
};
} // namespace e2econtestflag

using namespace e2econtestflag;

// Nobody has switched the platform score contest yet: it takes registrations from the login, so
// the club's team registration page is open and the console offers to stop it; the console's
// stop closes it and offers the start again.
TEST_F(E2EContestFlag, ScoreContestTakesRegistrationsUntilItIsStopped)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    TE2EState st;

    int mark = frames.size();
    say(a, "clubopen 43");
    ASSERT_TRUE(frame(true, "10001", 0, 3539, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "clubcnt", "clubcnt", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "note"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("closed"), "0");
    shot(a, "clubshot", "e2e_contestflag_clubcnt.png", "ui: clubshot 1");

    say(a, "cntbtn");
    ASSERT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "stage"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("start"), "0");
    EXPECT_EQ(st.value("stop"), "1");
    shot(a, "cntshot", "e2e_contestflag_console.png", "ui: cntshot ");

    mark = frames.size();
    say(a, "cntmng stop");
    ASSERT_TRUE(frame(true, "10001", 0, 3599, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3600, mark));
    EXPECT_TRUE(dump_StateIs(
        a, "cntmng", "cntmng", [](const TE2EState &s) { return s.value("start") == "1" && s.value("stop") == "0"; }, st,
        20000, "stage"))
        << out(a).toStdString();
}

namespace e2econtestflag {
class E2ELectureStudy : public TE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.make());
        start_Standin();
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    TE2EState last;
    bool studyIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "study room", "studyroom", pred, last);
    }
};
} // namespace e2econtestflag

// A lecture's study copy: the listener's diagrams may go to the classroom only while the teacher
// permits them; the teacher's always may; both may save the record.
TEST_F(E2ELectureStudy, StudyCopyFollowsTheClassroomsDiagramPermission)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int a = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(a).toStdString();
    for (int who : {t, a})
        say(who, "boxes yes");
    QString room;
    ASSERT_NO_FATAL_FAILURE(lecture_Open(t, room));
    ASSERT_NO_FATAL_FAILURE(lecture_Enter(a, room));
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "lecture state", "lecture",
        [](const TE2EState &s) { return s.value("type") == "4" && s.value("running") == "1"; }, st, 20000, "marks"))
        << out(a).toStdString();

    int mark = frames.size();
    say(t, "lecture dgm 0");
    ASSERT_TRUE(frame(false, "10002", 1, 504, mark)) << out(t).toStdString();
    // The study copy is made once the listener's room has taken the teacher's word.
    ASSERT_TRUE(dump_StateIs(
        a, "lecture state", "lecture", [](const TE2EState &s) { return s.value("dgm") == "0"; }, st, 20000, "marks"))
        << out(a).toStdString();
    say(a, "lecture study");
    ASSERT_TRUE(studyIs(a, [&](const TE2EState &s) { return s.value("room") == room; })) << out(a).toStdString();
    EXPECT_EQ(last.value("toroom"), "0");
    EXPECT_EQ(last.value("save"), "1");
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        const QString file = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_contestflag_study.png");
        QFile::remove(file);
        say(a, "study shot " + file);
        EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(file); }, 10000));
    }

    mark = frames.size();
    say(t, "lecture dgm 1");
    ASSERT_TRUE(frame(false, "10002", 1, 504, mark)) << out(t).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "lecture state", "lecture", [](const TE2EState &s) { return s.value("dgm") == "1"; }, st, 20000, "marks"))
        << out(a).toStdString();
    say(a, "lecture study");
    EXPECT_TRUE(studyIs(a, [&](const TE2EState &s) { return s.value("room") == room && s.value("toroom") == "1"; }))
        << out(a).toStdString();

    say(t, "lecture dgm 0");
    say(t, "lecture study");
    ASSERT_TRUE(studyIs(t, [&](const TE2EState &s) { return s.value("room") == room; })) << out(t).toStdString();
    EXPECT_EQ(last.value("toroom"), "1");
    EXPECT_EQ(last.value("save"), "1");
}
