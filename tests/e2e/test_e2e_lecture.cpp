// A Go lecture with real game clients: a teacher makes a lecture room, one listener follows from
// the start and another comes late; after every step all three boards are the same. The
// teacher's program is killed: the listeners wait for him (509), and when he starts again his room
// comes back with its board (1/1026). Driven through the test commands (CKZUiScript_Lecture.cpp).
#include "CE2EEnv.h"
#include "CE2EPulse.h"
#include "CStandinTrade.h"
#include "CTenroRecdUtils.h"
#include "CTenroSGFInfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <vector>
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

    ASSERT_TRUE(hall_Knows(a, room)) << out(a).toStdString();
    // the hall lists the classroom as a Go room with its teacher in it
    EXPECT_EQ(hall_Row(a, room), "users=1 kind=0");
    say(a, "enter " + room);
    ASSERT_TRUE(frame(false, "10002", 1, 1025)) << out(a).toStdString();
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("type") == "4"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("running"), "1");
    // the entry was awaited with the window locked; the room that came is usable
    EXPECT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("enabled") == "1"; })) << out(a).toStdString();
    // and the listener too
    EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(a, room) == "users=2 kind=0"; }, 15000))
        << hall_Row(a, room).toStdString();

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
    ASSERT_TRUE(hall_Knows(b, room)) << out(b).toStdString();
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

    // A listener raises his hand: the teacher sees it.
    say(a, QStringLiteral("roombtn %1 SBtn_SdSet_PHand press").arg(room));
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("hands") == "10002"; })) << out(t).toStdString();

    // The teacher's program dies: the listeners are told to wait for him.
    const int gone = int(frames.size());
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 509, gone)) << out(b).toStdString();
    // Every hall counts him out while he is awaited.
    EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(a, room) == "users=2 kind=0"; }, 15000))
        << hall_Row(a, room).toStdString();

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
    // The hand raised before he went is still up, on his list as on the listener's button.
    EXPECT_TRUE(lectureIs(t2, [](const TE2EState &s) { return s.value("hands") == "10002"; })) << out(t2).toStdString();
    EXPECT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("hand") == "1"; })) << out(a).toStdString();
    // His own hall and the others' count him in again.
    for (int who : {t2, a})
        EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(who, room) == "users=3 kind=0"; }, 15000))
            << who << " " << hall_Row(who, room).toStdString();
    say(t2, "lecture click 7 7");
    ASSERT_NO_FATAL_FAILURE(allLike(t2, {a, b}, "after the return"));
}

// A teacher with a voice lecture loads a 9 x 9 record and goes to its end; his program goes and he
// starts it again: his room comes back showing the position the listener sees, at its last move,
// and tells once that there is no recording device.
TEST_F(E2ELecture, ATeacherWhoComesBackSeesHisRecordAtItsMove)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int a = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(a).toStdString();
    for (int who : {t, a})
        say(who, "boxes yes");
    say(t, "lecture create 1");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    const bool nodevice = last.value("capture") == "0";
    ASSERT_TRUE(hall_Knows(a, room)) << out(a).toStdString();
    say(a, "enter " + room);
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("type") == "4"; })) << out(a).toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath("nine.sgf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("(;GM[1]FF[4]SZ[9]PB[b]PW[w]RE[B+R];B[ee];W[ce];B[gc];W[cg];B[gg])");
    }
    say(t, "lecture sgf " + path);
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("road") == "9" && s.value("mode") == "10"; }))
        << out(t).toStdString();
    const QString board = last.value("board");
    EXPECT_EQ(board.count('1') + board.count('2'), 5) << board.toStdString();
    EXPECT_EQ(last.value("picture").toStdString(), board.toStdString());
    // The coordinates on and off again: the stones stay drawn.
    for (int i = 0; i < 2; ++i) {
        say(t, "lecture press Btn_ShowCodP");
        EXPECT_TRUE(lectureIs(t, [&](const TE2EState &s) { return s.value("picture") == board; }))
            << "shown " << last.value("picture").toStdString() << "\nboard " << board.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a}, "record loaded"));

    const int gone = int(frames.size());
    say(t, "close");
    EXPECT_TRUE(progs[size_t(t)]->wait_Ended(30000)) << out(t).toStdString();
    const int t2 = runPexa("10001");
    ASSERT_TRUE(event(QStringLiteral("game 1001: 10001 logged in")) && frame(false, "10001", 1, 115, gone))
        << out(t2).toStdString();
    say(t2, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 1026, gone)) << out(t2).toStdString();
    ASSERT_TRUE(lectureIs(t2, [&](const TE2EState &s) { return s.value("type") == "1" && s.value("mode") == "10"; }))
        << out(t2).toStdString();
    EXPECT_EQ(last.value("road"), "9");
    EXPECT_EQ(last.value("board").toStdString(), board.toStdString());
    // and its picture shows them
    EXPECT_TRUE(lectureIs(t2, [&](const TE2EState &s) { return s.value("picture") == board; }))
        << "shown " << last.value("picture").toStdString() << "\nboard " << board.toStdString();
    EXPECT_EQ(last.value("nosdin"), nodevice ? "1" : "0");
    const QString shot = e2e_Artifact("go-lecture-teacher-back.png");
    EXPECT_TRUE(shot_Taken(t2, "lecture shot", shot, "ui: shot " + shot));
    ASSERT_NO_FATAL_FAILURE(allLike(t2, {a}, "after the return"));
    // He goes on from there: one step back reaches the listener too.
    say(t2, "lecture press Btn_goPres");
    ASSERT_NO_FATAL_FAILURE(allLike(t2, {a}, "a step back"));
    EXPECT_EQ(last.value("board").count('1') + last.value("board").count('2'), 4);
}

// The teacher opens a damaged record file, then a file too short to be courseware, then files that
// hold no record: he is told each time, and his board with its stones stays, and so does his
// listener's and his courseware list.
TEST_F(E2ELecture, ADamagedFileLeavesTheBoardsAndTheCoursewareListAndIsTold)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int a = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(a).toStdString();
    for (int who : {t, a})
        say(who, "boxes yes");
    say(t, "lecture create 0");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(a, room)) << out(a).toStdString();
    say(a, "enter " + room);
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("type") == "4"; })) << out(a).toStdString();

    QTemporaryDir dir;
    const auto file = [&](const char *name, const QByteArray &bytes) {
        const QString p = dir.filePath(QLatin1String(name));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    };
    // The courseware list with two records, chosen as the teacher chooses a file.
    const QString rec = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[b]PW[w];B[pd];W[dp])");
    const QString two = rec + TTenroSGFInfo::get_SGFUNSpitString() + rec;
    const auto choose = [&](const char *item, const QString &path) {
        ASSERT_EQ(dump_State(t, QStringLiteral("wclick %1 %2").arg(room, QLatin1String(item)), "wclick").value("done"),
                  "1");
        TE2EState dlg;
        ASSERT_TRUE(dump_StateIs(
            t, "filedlg " + path, "filedlg", [](const TE2EState &s) { return s.contains("dir"); }, dlg))
            << out(t).toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(choose("Mnu_LocalSGFUN", file("two.sgn", QByteArray("\xEF\xBB\xBF") + two.toUtf8())));
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("sgfun") == "2"; })) << out(t).toStdString();

    for (const char *c : {"click 3 3", "click 15 15", "click 3 15"})
        say(t, QStringLiteral("lecture ") + QLatin1String(c));
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a}, "stones"));
    const QString board = last.value("board");
    const int mark = int(frames.size());
    const QString told = QStringLiteral("ui: box ") + e2e_LangText("ERR_SGFERROR");

    ASSERT_NO_FATAL_FAILURE(choose("Mnu_LocalSGF", file("bad.sgf", "(;GM[1]SZ[19];B[pd];W[")));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).count(told) == 1; }, 20000)) << out(t).toStdString();
    ASSERT_NO_FATAL_FAILURE(choose("Mnu_LocalSGFUN", file("nine.sgn", "(;SZ[19])")));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).count(told) == 2; }, 20000)) << out(t).toStdString();
    // Files that open but hold no record: a note, and 4 KB of noise.
    ASSERT_NO_FATAL_FAILURE(choose("Mnu_LocalSGFUN", file("note.sgn", "these are notes for the lesson, no record.")));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).count(told) == 3; }, 20000)) << out(t).toStdString();
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 251);
    ASSERT_NO_FATAL_FAILURE(choose("Mnu_LocalSGFUN", file("noise.sgn", noise)));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).count(told) == 4; }, 20000)) << out(t).toStdString();
    EXPECT_EQ(dump_State(t, "lecture state", "lecture", "marks").value("sgfun"), "2");

    // A stone after both (0/1002): once the server has it, it has everything the teacher sent
    // before, and no cleared board (0/1015) nor record (0/1012) came.
    say(t, "lecture click 9 9");
    ASSERT_TRUE(frame(true, "10001", 0, 1002, mark)) << out(t).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 1015, mark), 0);
    EXPECT_EQ(count(true, "10001", 0, 1012, mark), 0);
    ASSERT_NO_FATAL_FAILURE(allLike(t, {a}, "after the damaged files"));
    QString expected = board;
    expected[9 * 19 + 9] = QLatin1Char('2'); // white's turn after three stones
    EXPECT_EQ(last.value("board").toStdString(), expected.toStdString());
    EXPECT_EQ(last.value("mode"), "12"); // the free board
    EXPECT_EQ(dump_State(t, "lecture state", "lecture", "marks").value("sgfun"), "2");
}

// A pupil's raised hand goes down with the lecture he is put out of, or leaves: in the next one
// his hand button is up and his first press raises his hand.
// A teacher's lecture with an entry fee: the pupil is asked it before he is let in, pays, and the
// teacher receives it; both wallets show it.
TEST_F(E2ELecture, APupilPaysTheEntryFeeToTheTeacher)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int p = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(p).toStdString();
    const qint64 teacherGold = standin_Purse(srv, "10001").gold, pupilGold = standin_Purse(srv, "10002").gold;
    ASSERT_GE(pupilGold, 100);
    for (int who : {t, p})
        say(who, "boxes yes");
    say(t, "lecture create 0 1 100");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(p, room)) << out(p).toStdString();
    const int mark = int(frames.size());
    say(p, "enter " + room);
    ASSERT_TRUE(frame(false, "10002", 1, 3020, mark)) << out(p).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 3021, mark)) << out(p).toStdString();
    ASSERT_TRUE(lectureIs(p, [&](const TE2EState &s) { return s.value("type") == "4" && s.value("room") == room; }))
        << out(p).toStdString();
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        p, "mny", "mny", [&](const TE2EState &s) { return s.value("gold") == QString::number(pupilGold - 100); }, st))
        << "pupil's gold " << st.value("gold").toStdString();
    EXPECT_TRUE(dump_StateIs(
        t, "mny", "mny", [&](const TE2EState &s) { return s.value("gold") == QString::number(teacherGold + 100); }, st))
        << "teacher's gold " << st.value("gold").toStdString();
}

// A room made from the hall's dialog takes the teacher's mouse at once: the stone (0/1002 on the
// wire) goes out, the server relays it to the pupil, and it stands on both boards.
TEST_F(E2ELecture, AFreshRoomTakesTheTeachersMouse)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    const int p = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(p).toStdString();
    for (int who : {t, p})
        say(who, "boxes yes");
    say(t, "crtroom make type school");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(p, room)) << out(p).toStdString();
    say(p, "enter " + room);
    ASSERT_TRUE(lectureIs(p, [&](const TE2EState &s) { return s.value("type") == "4" && s.value("room") == room; }))
        << out(p).toStdString();
    const int mark = int(frames.size());
    say(t, "lecture mouse 3 3");
    ASSERT_TRUE(frame(true, "10001", 0, 1002, mark)) << out(t).toStdString();
    EXPECT_TRUE(frame(false, "10002", 0, 1002, mark)) << out(p).toStdString();
    const auto at33 = [](const TE2EState &s) { return s.value("board").mid(3 * 19 + 3, 1) == "1"; };
    EXPECT_TRUE(lectureIs(t, at33)) << last.value("board").toStdString();
    EXPECT_TRUE(lectureIs(p, at33)) << last.value("board").toStdString();
    // with the tool strip hidden too
    say(t, "lecture press Btn_ShowTools");
    say(t, "lecture mouse 15 15");
    EXPECT_TRUE(lectureIs(p, [](const TE2EState &s) { return s.value("board").mid(15 * 19 + 15, 1) == "2"; }))
        << last.value("board").toStdString();
    // Pictures of both rooms, their bottom bars with the resources' pictures, for looking at by eye.
    for (const auto &[who, name] : {std::pair{t, "teacher"}, std::pair{p, "pupil"}}) {
        const QString shot = e2e_Artifact(QStringLiteral("e2e_lecture_fresh_%1.png").arg(QLatin1String(name)));
        say(who, "lecture shot " + shot);
        EXPECT_TRUE(e2e_WaitUntil([&] { return out(who).contains("ui: shot " + shot); }, 10000));
    }
}

TEST_F(E2ELecture, APupilsHandGoesDownWhenHeIsPutOutOrLeaves)
{
    const int t1 = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t1).toStdString();
    const int t2 = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(t2).toStdString();
    const int p = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(p).toStdString();
    QString rooms[2];
    for (int i : {0, 1}) {
        const int t = i == 0 ? t1 : t2;
        say(t, "boxes yes");
        say(t, "lecture create 0");
        ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
        rooms[i] = last.value("room");
    }
    say(p, "boxes yes");
    const auto enter = [&](const QString &room) {
        ASSERT_TRUE(hall_Knows(p, room)) << out(p).toStdString();
        say(p, "enter " + room);
        ASSERT_TRUE(lectureIs(p, [&](const TE2EState &s) { return s.value("type") == "4" && s.value("room") == room; }))
            << out(p).toStdString();
        EXPECT_EQ(last.value("hand"), "0") << room.toStdString();
    };
    // The press the player makes, and what reached the server.
    const auto press = [&](const QString &room, const char *up) {
        const int mark = int(frames.size());
        say(p, QStringLiteral("roombtn %1 SBtn_SdSet_PHand press").arg(room));
        ASSERT_TRUE(frame(true, "10002", 0, 507, mark, QStringLiteral("[%1, %2]").arg(room, QLatin1String(up))))
            << room.toStdString() << " " << up << "\n"
            << out(p).toStdString();
        ASSERT_TRUE(lectureIs(p, [&](const TE2EState &s) {
            return s.value("hand") == (qstrcmp(up, "true") ? "0" : "1");
        })) << out(p).toStdString();
    };

    // The room is no longer on the pupil's tabs.
    const auto gone = [&] {
        return e2e_WaitUntil([&] { return !answer(p, "lecture state", "lecture none", 2000).isEmpty(); }, 20000);
    };

    ASSERT_NO_FATAL_FAILURE(enter(rooms[0]));
    ASSERT_NO_FATAL_FAILURE(press(rooms[0], "true"));
    // Put out by the teacher with the hand up.
    int mark = int(frames.size());
    say(t1, QStringLiteral("roommenu %1 10002 MENU_TICKOFFRM").arg(rooms[0]));
    ASSERT_TRUE(frame(false, "10002", 1, 162, mark)) << out(t1).toStdString();
    ASSERT_TRUE(gone()) << out(p).toStdString();

    ASSERT_NO_FATAL_FAILURE(enter(rooms[1]));
    ASSERT_NO_FATAL_FAILURE(press(rooms[1], "true"));
    // Leaves with the hand up, and comes back.
    mark = int(frames.size());
    say(p, "roomexit " + rooms[1]);
    ASSERT_TRUE(gone()) << out(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(enter(rooms[1]));
    ASSERT_NO_FATAL_FAILURE(press(rooms[1], "true"));
    ASSERT_NO_FATAL_FAILURE(press(rooms[1], "false"));
}

// The teacher records past 8 minutes on the recording's test clock; the file, opened in the lesson
// playback room and jumped to its end, shows his last board.
TEST_F(E2ELecture, ARecordedLectureReplaysToTheTeachersLastBoard)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    say(t, "boxes yes");
    say(t, "lecture create 1");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("type") == "1"; })) << out(t).toStdString();
    // One step at a time, as a user clicks: each click's window message is handled before the next.
    for (const char *c :
         {"clock 0", "click 3 3", "rec e2e-lecture", "clock 60000", "click 15 15", "press Btn_Study", "clock 120000",
          "click 9 9", "press Btn_Restore", "size 13", "click 6 6", "click 2 10", "clock 500000"}) {
        say(t, QStringLiteral("lecture ") + QLatin1String(c));
        ASSERT_FALSE(dump_State(t, "lecture state", "lecture", "marks").isEmpty()) << c;
    }
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("road") == "13"; })) << out(t).toStdString();
    const QString board = last.value("board");
    say(t, "lecture stoprec");
    ASSERT_TRUE(e2e_WaitUntil([&] { return progs[size_t(t)]->has_Text("ui: lecture rec path="); }, 10000));
    const QString text = out(t);
    const QString path = text.section("ui: lecture rec path=", -1).section(' ', 0, 0);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/self/e2e-lecture.sgd")) << path.toStdString();
    TTenroRecdUnit unit;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(path, unit, nullptr, TTenroRecdUtils::RECD_GO));
    EXPECT_EQ(unit.tmval, 500); // marks div 10

    // Another client on this machine plays it (the teacher's own lecture room holds the voice).
    const int p = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(p).toStdString();
    say(p, "lesson open");
    say(p, "lesson file " + path);
    say(p, "lesson seek 100");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        p, "lesson state", "lesson", [&](const TE2EState &s) { return s.value("board") == board; }, st, 20000, "pane"))
        << "recorded " << board.toStdString() << "\nreplayed " << st.value("board").toStdString() << "\n"
        << out(p).right(3000).toStdString();
    QFile::remove(path);
}

using namespace e2epulse;

class E2ELectureVoice : public E2ELecture
{
protected:
    TPulse pt, pa, pb;
};

TEST_F(E2ELectureVoice, AToneAtTheTeacherIsHeardByBothListenersAndAListenersByTheTeacher)
{
    if (!pt.start() || !pa.start() || !pb.start())
        GTEST_SKIP() << "no PulseAudio";
    // Every client on its own sound server.
    const auto run = [&](const QString &uid, TPulse &p) {
        progs.push_back(std::make_unique<TE2EProgram>());
        TE2EProgram &prog = *progs.back();
        const QString script = prog.runtime.path() + "/ui-script.txt";
        QFile(script).open(QIODevice::WriteOnly);
        prog.env_extra.insert("TENRO_UI_SCRIPT", script);
        prog.env_extra.insert("PULSE_SERVER", p.server);
        scripts.push_back(script);
        EXPECT_TRUE(prog.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, "0", uid, srv.issue_GameKey(uid, 0)}));
        return int(progs.size()) - 1;
    };
    const int t = run("10001", pt), a = run("10002", pa), b = run("10003", pb);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(loggedIn(uid)) << uid;
    for (int who : {t, a, b})
        say(who, "boxes yes");
    say(t, "lecture create 1");
    ASSERT_TRUE(lectureIs(t, [](const TE2EState &s) { return s.value("capture") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    for (int who : {a, b}) {
        ASSERT_TRUE(hall_Knows(who, room)) << out(who).toStdString();
        say(who, "enter " + room);
        ASSERT_TRUE(lectureIs(who, [](const TE2EState &s) { return s.value("sound") == "1"; }))
            << out(who).toStdString();
    }
    // B takes the voice by TCP, A by UDP.
    say(b, "lecture recv tcp");
    ASSERT_TRUE(frame(true, "10003", 0, 61)) << out(b).toStdString();

    const auto listen = [](TPulse &speaker, std::initializer_list<TPulse *> hearers, double hz, QList<QByteArray> &got,
                           QList<qint64> &latency) { e2epulse::listen(speaker, hearers, hz, got, latency); };
    QList<QByteArray> heard;
    QList<qint64> lat;
    listen(pt, {&pa, &pb}, 400, heard, lat);
    ASSERT_EQ(heard.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const TToneFound f = find_Tone(heard[i], 400);
        EXPECT_GT(f.rms, 1000) << "listener " << i << " heard " << heard[i].size() << " bytes";
        EXPECT_GT(f.share, 0.5) << "listener " << i;
        std::printf("lecture voice: listener %d rms %.0f tone share %.2f capture-to-playback %lld ms\n", i, f.rms,
                    f.share, (long long)lat[i]);
    }
    // A by datagrams, B over its connection.
    EXPECT_EQ(count(false, "10002", 1, 62), 0);
    EXPECT_GT(count(false, "10003", 1, 62), 0);

    // The teacher gives A the microphone: A's tone is heard at the teacher.
    say(t, "lecture mic 10002");
    ASSERT_TRUE(lectureIs(a, [](const TE2EState &s) { return s.value("capture") == "1"; })) << out(a).toStdString();
    heard.clear();
    lat.clear();
    listen(pa, {&pt}, 600, heard, lat);
    ASSERT_EQ(heard.size(), 1);
    const TToneFound f = find_Tone(heard[0], 600);
    EXPECT_GT(f.rms, 1000);
    EXPECT_GT(f.share, 0.5);
    std::printf("lecture voice: teacher rms %.0f tone share %.2f capture-to-playback %lld ms\n", f.rms, f.share,
                (long long)lat[0]);
}

} // namespace e2electure
