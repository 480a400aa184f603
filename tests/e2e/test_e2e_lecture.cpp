// A Go lecture with real game clients: a teacher makes a lecture room, one listener follows from
// the start and another comes late; after every step all three boards are the same. The
// teacher's program is killed: the listeners wait for him (509), and when he starts again his room
// comes back with its board (1/1026). Driven through the test commands (CKZUiScript_Lecture.cpp).
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2electure {

class E2ELecture : public TE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.make());
        start_Standin();
    }
    QString out(int who) { return progs.at(size_t(who))->text(); }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    TE2EState last;
    bool lectureIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "lecture state", "lecture", pred, last, 20000, "marks");
    }
    // Every client shows the board and mode the teacher shows.
    void allLike(int teacher, std::initializer_list<int> listeners, const char *step)
    {
        ASSERT_TRUE(lectureIs(teacher, [](const TE2EState &s) { return s.value("type") == "1"; }))
            << step << out(teacher).toStdString();
        const TE2EState t = last;
        for (int l : listeners) {
            EXPECT_TRUE(lectureIs(l,
                                  [&](const TE2EState &s) {
                                      return s.value("board") == t.value("board") && s.value("mode") == t.value("mode")
                                             && s.value("road") == t.value("road");
                                  }))
                << step << " listener " << l << "\n teacher " << t.value("board").toStdString() << "\n listener "
                << last.value("board").toStdString();
        }
    }
};

TEST_F(E2ELecture, ListenersEarlyAndLateFollowTheTeacherWhoComesBack)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int a = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(a).toStdString();
    for (int who : {t, a})
        say(who, "boxes yes");

    say(t, "lecture create 0");
    ASSERT_TRUE(frame(false, "10001", 1, 1024)) << out(t).toStdString();
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_FALSE(room.isEmpty());

    say(a, "enter " + room);
    ASSERT_TRUE(frame(false, "10002", 1, 1025)) << out(a).toStdString();
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("type") == "4"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("running"), "1");

    // Free stones and a letter, then a trial on top.
    for (const char *c : {"click 3 3", "click 15 15", "click 3 15", "tool 24", "click 9 9", "tool 20"})
        say(t, QStringLiteral("lecture ") + QLatin1String(c));
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a}, "free board"));
    say(t, "lecture press Btn_Study");
    say(t, "lecture click 10 10");
    say(t, "lecture click 11 10");
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a}, "trial"));

    // A late listener gets the board as it stands.
    const int b = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(b).toStdString();
    say(b, "boxes yes");
    say(b, "enter " + room);
    ASSERT_TRUE(frame(false, "10003", 1, 1025)) << out(b).toStdString();
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a, b}, "late listener"));

    // The trial ends, a stone is taken back, the board changes size: everyone follows.
    say(t, "lecture press Btn_Restore");
    say(t, "lecture press Btn_goPres");
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a, b}, "restored"));
    say(t, "lecture size 13");
    say(t, "lecture click 6 6");
    say(t, "lecture click 2 2");
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a, b}, "13 x 13"));
    const TE2EState before = last;

    // A picture of the teacher's room.
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_lecture_teacher.png");
    QFile::remove(shot);
    say(t, "lecture shot " + shot);
    // Written whole before the program is killed below.
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[size_t(t)]->has_Text(QStringLiteral("ui: shot")); }, 10000));

    // The teacher's program dies: the listeners are told to wait for him.
    const int gone = int(frames.size());
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 509, gone)) << out(b).toStdString();

    // He starts again: his room comes back with the board it had, and the listeners see him.
    const int t2 = runPexa("10001");
    ASSERT_TRUE(event(QStringLiteral("game 1001: 10001 logged in")) && frame(false, "10001", 1, 115, gone))
        << out(t2).toStdString();
    say(t2, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 1026, gone)) << out(t2).toStdString();
    ASSERT_TRUE(lectureIs(
        t2, [&](const TE2EState &s) { return s.value("type") == "1" && s.value("board") == before.value("board"); }))
        << out(t2).toStdString() << "\nwas " << before.value("board").toStdString() << "\nnow "
        << last.value("board").toStdString();
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("users").contains("10001"); }))
        << out(a).toStdString();
    say(t2, "lecture click 7 7");
    ASSERT_NO_FATAL_FAILURE(allLike(t2, {a, b}, "after the return"));
}

} // namespace e2electure
