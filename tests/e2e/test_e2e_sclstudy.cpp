// Chess school rooms: the pupil and the teacher each open the room's board in the study window with
// the button to send a diagram, and the diagram goes to the room; a room left in full screen gives
// the window back.
#include "CE2EEnv.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace e2esclstudy {

class E2ESclStudySend : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    bool roomIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("icsclroom"), QStringLiteral("icsclroom"), pred, last);
    }
    int login(const char *uid)
    {
        const int who = runPexa(uid, 2);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    }
    // The send button of the study window as the user sees it.
    bool sendShown(int who)
    {
        return dump_StateIs(
            who, QStringLiteral("pics DlgIChsQPStudy Btn_SdScmDgm"), QStringLiteral("pics DlgIChsQPStudy Btn_SdScmDgm"),
            [](const TE2EState &s) { return s.value("shown") == "1"; }, last);
    }
    bool clicked(int who, const QString &name)
    {
        return dump_State(who, QStringLiteral("wclick DlgIChsQPStudy %1").arg(name), "wclick").value("done") == "1";
    }
    // On a display of the test's (TENRO_E2E_DISPLAY), the whole screen to the artifacts.
    void snap(const QString &name)
    {
        const QString disp = qEnvironmentVariable("TENRO_E2E_DISPLAY");
        if (disp.isEmpty())
            return;
        QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
        const QString file = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_sclstudy_") + name + QStringLiteral(".png");
        QProcess p;
        p.start(QStringLiteral("import"),
                {QStringLiteral("-display"), disp, QStringLiteral("-window"), QStringLiteral("root"), file});
        EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << file.toStdString();
    }
    TE2EState last;
};

TEST_F(E2ESclStudySend, PupilAndTeacherSendTheStudiedBoardToTheRoom)
{
    const int t = login("10001");
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    const QString rm = last.value("room");
    ASSERT_GT(rm.toInt(), 0);
    const int p = login("10002");
    ASSERT_TRUE(hall_Knows(p, rm)) << out(p).toStdString();
    say(p, "enter " + rm);
    ASSERT_TRUE(frame(false, "10002", 1, 30334)) << out(p).toStdString();
    ASSERT_TRUE(roomIs(p, [](const TE2EState &r) { return r.value("type") == "4"; })) << out(p).toStdString();
    // a new game on the teacher's board, followed by the pupil's
    say(t, "icsclnew");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) {
        return r.value("moving") == "0" && r.value("fen").startsWith("rnbq");
    })) << out(t).toStdString();
    const QString fen = last.value("fen");
    ASSERT_TRUE(roomIs(p, [&](const TE2EState &r) { return r.value("fen") == fen; })) << out(p).toStdString();

    for (const auto &[who, uid] : {std::pair{p, "10002"}, std::pair{t, "10001"}}) {
        SCOPED_TRACE(uid);
        say(who, QStringLiteral("roombtn %1 Btn_RStudy press").arg(rm));
        ASSERT_TRUE(sendShown(who)) << out(who).toStdString();
        // in a study the button opens the send menu, whose room item sends the board
        ASSERT_TRUE(clicked(who, "Btn_Study")) << out(who).toStdString();
        ASSERT_TRUE(clicked(who, "Btn_SdScmDgm")) << out(who).toStdString();
        snap(QString::fromLatin1(uid));
        const int sent = frames.size();
        ASSERT_TRUE(clicked(who, "PMenu_ToRoom")) << out(who).toStdString();
        EXPECT_TRUE(frame(true, uid, 0, 930, sent, rm)) << out(who).toStdString();
        // the room's users get it: the teacher, and the pupil
        for (const char *to : {"10001", "10002"})
            EXPECT_TRUE(frame(false, to, 1, 931, sent, rm)) << to;
    }
}

// The pupil takes the room to full screen with the board's button and leaves it with his exit
// button: the window is back with its title bar.
TEST_F(E2ESclStudySend, LeavingAFullScreenRoomGivesTheWindowBack)
{
    const int t = login("10001");
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    const QString rm = last.value("room");
    const int p = login("10002");
    ASSERT_TRUE(hall_Knows(p, rm)) << out(p).toStdString();
    say(p, "enter " + rm);
    ASSERT_TRUE(roomIs(p, [](const TE2EState &r) { return r.value("type") == "4"; })) << out(p).toStdString();
    const auto screen = [&](const char *want) {
        return dump_StateIs(
            p, QStringLiteral("layout"), QStringLiteral("layout"),
            [&](const TE2EState &s) {
                return QStringLiteral("%1 %2").arg(s.value("fullscr"), s.value("titlebar")) == want;
            },
            last);
    };
    say(p, QStringLiteral("roombtn %1 Btn_FullScreenP press").arg(rm));
    ASSERT_TRUE(screen("1 0")) << out(p).toStdString();
    const int left = frames.size();
    say(p, QStringLiteral("roombtn %1 Btn_RExtRoom press").arg(rm));
    ASSERT_TRUE(frame(true, "10002", 0, 990, left, rm)) << out(p).toStdString();
    EXPECT_TRUE(screen("0 1")) << out(p).toStdString();
    snap(QStringLiteral("left_fullscreen"));
    // the room's tab is gone
    EXPECT_FALSE(dump_State(p, QStringLiteral("roombtn %1 Btn_RStudy").arg(rm), "roombtn").contains("shown"));
}

} // namespace e2esclstudy
