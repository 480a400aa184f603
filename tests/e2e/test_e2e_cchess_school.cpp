// A Chinese-chess school room between real clients: the teacher makes the room, a listener comes
// in; the teacher sets up a position with a mark, plays from it, loads a record and steps it,
// studies with marks; the listener's board agrees with the teacher's after each action, and a
// second listener who comes in late gets the same board from the room's snapshot.
#include "CE2EEnv.h"
#include "CE2EPulse.h"

#include "CKZCCBoard.h"
#include "CKZCCQiPu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace e2ecchessschool {

using TSc = TE2EState;

class E2ECChessSchool : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    bool sclIs(int who, const std::function<bool(const TSc &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccscl"), QStringLiteral("ccscl"), pred, last, ms);
    }
    // The teacher (10001) makes a school room and the listener 10002 enters it.
    void open_Lesson(int &l1, QString &room)
    {
        t = runPexa("10001", 1);
        l1 = runPexa("10002", 1);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
                << events.join('\n').toStdString();
        say(t, "boxes yes");
        say(l1, "boxes yes");
        say(t, "ccsclcrt");
        ASSERT_TRUE(frame(false, "10001", 1, 20211)) << out(t).toStdString();
        ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("type") == "1"; })) << out(t).toStdString();
        room = last.value("room");
        ASSERT_TRUE(hall_Knows(l1, room)) << out(l1).toStdString();
        say(l1, "enter " + room);
    }
    // A teacher's command; the request it sends must reach the stand-in.
    void act(const QString &cmd, int head)
    {
        // (request 200 goes out as 0/500)
        head = head == 200 ? 500 : head;
        const int before = count(true, "10001", 0, head);
        say(t, cmd);
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, head) > before; }, 15000))
            << cmd.toStdString() << "\n"
            << out(t).toStdString();
    }
    // Every listener shows the teacher's board, mode, step and marks.
    void agree(const char *where, const std::function<bool(const TSc &)> &pred)
    {
        ASSERT_TRUE(sclIs(t, pred)) << where << "\n" << out(t).toStdString();
        const TSc rt = last;
        for (int w : listeners) {
            // The board, the marks and the step come in messages of their own: each listener is
            // waited for until all of them agree.
            static const char *const keys[] = {"board", "mode", "idx", "std", "marks"};
            const bool same = sclIs(w, [&](const TSc &r) {
                return std::all_of(std::begin(keys), std::end(keys),
                                   [&](const char *k) { return r.value(k) == rt.value(k); });
            });
            for (const char *k : keys)
                EXPECT_EQ(last.value(k), rt.value(k)) << where << " " << k;
            ASSERT_TRUE(same) << where << "\n" << out(w).toStdString();
        }
    }
    TSc last;
    int t = -1;
    QList<int> listeners;
};

TEST_F(E2ECChessSchool, ListenersFollowTheTeachersBoard)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("mode") == "-1"; })) << out(t).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;
    ASSERT_NO_FATAL_FAILURE(agree("entry", [](const TSc &r) { return r.value("mode") == "-1"; }));
    // the entry was awaited with the window locked; the room that came is usable
    EXPECT_TRUE(sclIs(l1, [](const TSc &r) { return r.value("enabled") == "1"; })) << out(l1).toStdString();

    // the lesson is recorded from here
    say(t, "ccsclrec start e2e lesson");
    // set-up: two kings, a chariot and a mark, then play
    ASSERT_NO_FATAL_FAILURE(act("ccscladd on", 20302));
    say(t, "ccsclpiece 1 1");
    // the first piece from the mouse itself
    ASSERT_NO_FATAL_FAILURE(act("ccsclmouse 4 9", 20304));
    EXPECT_TRUE(out(t).contains("ui: ccsclmouse board=1")) << out(t).toStdString();
    say(t, "ccsclpiece 2 1");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 3 0", 20304));
    say(t, "ccsclpiece 1 5");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 0 5", 20304));
    say(t, "ccsclpress Btn_AddCht");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 2 2", 20306));
    ASSERT_NO_FATAL_FAILURE(agree("set-up", [](const TSc &r) { return r.value("marks") == "A@2,2"; }));
    ASSERT_NO_FATAL_FAILURE(act("ccscladd off", 20308));
    say(t, "ccsclclick 0 5");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 0 2", 20326));
    ASSERT_NO_FATAL_FAILURE(agree("set-up play", [](const TSc &r) { return r.value("mode") == "2"; }));

    // a record loaded and stepped
    QRandomGenerator rng(5);
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    KZCCMovPsList moves;
    int col = KZCC_COL_RED;
    for (int i = 0; i < 14; ++i) {
        QList<QPoint> pts;
        bd.get_OneColAllStone(col, &pts);
        QList<CSCCMovPs> cand;
        for (const QPoint &p : pts)
            for (const QPoint &d : bd.get_StoneCanGoPts(p))
                cand << CSCCMovPs(p, d);
        const CSCCMovPs mv = cand.at(int(rng.bounded(quint32(cand.size()))));
        bd.go_Stone(mv.src_pos, mv.dst_pos);
        moves << mv;
        col = col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    }
    TKZCCQiPu qp;
    qp.game_red = QStringLiteral("Red");
    qp.game_black = QStringLiteral("Black");
    qp.game_result = QStringLiteral("RL+");
    qp.set_StepList(&moves);
    const QString path = folder.path + QStringLiteral("lesson.ccf");
    ASSERT_TRUE(qp.writeRecordFile(path));
    ASSERT_NO_FATAL_FAILURE(act("ccsclload " + path, 20312));
    // a loaded record stands at its end, at the teacher and his listeners
    const QString last_Step = QString::number(moves.size());
    ASSERT_NO_FATAL_FAILURE(
        agree("record loaded", [&](const TSc &r) { return r.value("mode") == "6" && r.value("idx") == last_Step; }));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_goStart", 20324));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_goNext5", 20316));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_goNext", 20314));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_goPres", 20320));
    ASSERT_NO_FATAL_FAILURE(
        agree("record", [](const TSc &r) { return r.value("mode") == "6" && r.value("idx") == "5"; }));
    screen(l1, QStringLiteral("e2e_cchess_school_listener_record.png"));

    // a study from there with a move and two marks
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_Study", 20330));
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("mode") == "7"; }));
    const QString board = last.value("board");
    // the first piece of the side to move with somewhere to go: the stand-in does not care whose
    bool moved = false;
    for (int y = 0; y < 10 && !moved; ++y)
        for (int x = 0; x < 9 && !moved; ++x) {
            if (board.at(y * 9 + x) == QLatin1Char('.'))
                continue;
            for (const QPoint &d : {QPoint(x, y - 1), QPoint(x, y + 1), QPoint(x - 1, y), QPoint(x + 1, y)}) {
                if (d.x() < 0 || d.x() > 8 || d.y() < 0 || d.y() > 9)
                    continue;
                const int before = count(true, "10001", 0, 20326);
                say(t, QStringLiteral("ccsclclick %1 %2").arg(x).arg(y));
                say(t, QStringLiteral("ccsclclick %1 %2").arg(d.x()).arg(d.y()));
                if (e2e_WaitUntil([&] { return count(true, "10001", 0, 20326) > before; }, 1500)) {
                    moved = true;
                    break;
                }
            }
        }
    ASSERT_TRUE(moved) << out(t).toStdString();
    say(t, "ccscladd on");
    say(t, "ccsclpress Btn_AddCht");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 4 4", 20306));
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 5 5", 20306));
    ASSERT_NO_FATAL_FAILURE(agree("study", [](const TSc &r) {
        return r.value("mode") == "7" && r.value("std") == "1" && r.value("marks") == "A@4,4;B@5,5";
    }));

    // a listener who comes in now gets the room as it stands
    const int l2 = runPexa("10003", 1);
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")) && frame(false, "10003", 1, 115))
        << events.join('\n').toStdString();
    ASSERT_TRUE(hall_Knows(l2, room)) << out(l2).toStdString();
    say(l2, "enter " + room);
    ASSERT_TRUE(frame(false, "10003", 1, 20334)) << out(l2).toStdString();
    listeners << l2;
    ASSERT_NO_FATAL_FAILURE(agree("late listener", [](const TSc &r) { return r.value("std") == "1"; }));
    // the listeners answered nothing
    for (const char *uid : {"10002", "10003"})
        for (int head = 20300; head <= 20332; head += 2)
            EXPECT_EQ(count(true, uid, 0, head), 0) << uid << " " << head;

    // the teacher gives the first listener the microphone and takes it back; both rooms know
    ASSERT_NO_FATAL_FAILURE(act("ccsclmic 10002", 200));
    for (int w : {t, l1})
        EXPECT_TRUE(sclIs(w, [](const TSc &r) { return r.value("mic") == "10002"; })) << out(w).toStdString();
    // he reads that the microphone is his, then that no recording device opens on this machine
    {
        const QString yours = e2e_LangText("SCM_PUNT9"), noMic = e2e_LangText("MSG_NOSDINDEVICE");
        TE2EState pane;
        EXPECT_TRUE(dump_StateIs(
            l1, "ccsclpane", "ccpane", [&](const TE2EState &s) { return s.value("chat").contains(noMic); }, pane))
            << pane.value("chat").toStdString();
        const QString chat = pane.value("chat");
        EXPECT_GE(chat.indexOf(yours), 0) << chat.toStdString();
        EXPECT_LT(chat.indexOf(yours), chat.indexOf(noMic)) << chat.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(act("ccsclmic 10001", 200));
    for (int w : {t, l1})
        EXPECT_TRUE(sclIs(w, [](const TSc &r) { return r.value("mic") == "10001"; })) << out(w).toStdString();

    // the study ends back on the record's position at both
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_Restore", 20332));
    ASSERT_NO_FATAL_FAILURE(agree("study ends", [](const TSc &r) { return r.value("mode") == "6"; }));

    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_cchess_school_listener.png");
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    QFile::remove(shot);
    say(l1, "ccsclshot " + shot);
    // written once the client says so
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(l1).contains(QStringLiteral("ui: ccsclshot")); }, 10000))
        << out(l1).toStdString();
    EXPECT_TRUE(QFile::exists(shot));

    // the recording plays back in the replay room to the teacher's board
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("mode") == "6"; }));
    const QString teacherBoard = last.value("board");
    // the notice of the saved file offers its folder; the teacher closes it
    say(t, "boxes no");
    say(t, "ccsclrec stop");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(QStringLiteral("ui: ccsclrec saved=")); }, 15000))
        << out(t).toStdString();
    const QString saved =
        out(t).section(QStringLiteral("ui: ccsclrec saved="), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    EXPECT_TRUE(saved.endsWith(QStringLiteral("/self/e2e lesson.cgd"))) << saved.toStdString();
    const QString savedBox = QStringLiteral("ui: box ")
                             + e2e_LangText("QP_VDSVMSG2").replace(QStringLiteral("%1%"), saved)
                             + QStringLiteral(" -> no");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(savedBox); }, 10000)) << out(t).toStdString();
    // the teacher is asked before he leaves: "no" keeps him in his room
    say(t, "ccsclpress Btn_RExtRoom");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).count(QStringLiteral("-> no")) >= 2; }, 10000))
        << out(t).toStdString();
    EXPECT_TRUE(sclIs(t, [](const TSc &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    // a lesson room has voice: the replay room opens once the teacher has left it
    say(t, "boxes yes");
    say(t, "ccsclpress Btn_RExtRoom");
    // his listeners see the lesson end
    for (int w : listeners)
        EXPECT_TRUE(sclIs(w, [](const TSc &r) {
            return r.value("type") == "4" && !r.value("users").contains(QStringLiteral("10001"))
                   && r.value("sound") == "0" && r.value("mic").isEmpty();
        })) << out(w).toStdString();
    TSc replay;
    EXPECT_TRUE(dump_StateIs(
        t, "ccreplay " + saved, "ccreplay", [](const TSc &r) { return r.value("mode") == "6"; }, replay))
        << out(t).right(3000).toStdString();
    EXPECT_EQ(replay.value("board"), teacherBoard);
}

// The teacher opens the server's record list from his room: it comes up at once with his own
// games, asked for by his id; a double click loads one onto his board and his listener's.
TEST_F(E2ECChessSchool, TheServerRecordListShowsTheTeachersOwnGamesAndLoadsOne)
{
    const QString dir = folder.path + QStringLiteral("ccrecs/");
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("games")));
    const auto write = [&](const QString &name, const QString &red, const QString &black) {
        TKZCCQiPu qp;
        qp.game_red = red;
        qp.game_black = black;
        qp.game_result = QStringLiteral("RL+");
        KZCCMovPsList mvs;
        for (const auto &m : {std::array<int, 4>{7, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}})
            mvs << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
        qp.set_StepList(&mvs);
        return qp.writeRecordFile(dir + QStringLiteral("games/") + name + QStringLiteral(".ccf"));
    };
    ASSERT_TRUE(write(QStringLiteral("g00"), QStringLiteral("10001"), QStringLiteral("Blacky")));
    // a game of others is no game of his
    ASSERT_TRUE(write(QStringLiteral("g01"), QStringLiteral("Reddy"), QStringLiteral("Blacky")));
    TStandinConfig c = srv.config();
    c.params.insert(QStringLiteral("cchs_records"), dir);
    srv.set_Config(c);

    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;

    const int mark = frames.size();
    say(t, "roomitem " + room + " Mnu_ServerSGF trigger");
    TSc list;
    ASSERT_TRUE(dump_StateIs(
        t, "svqplist", "svqplist",
        [](const TSc &s) { return s.value("shown") == "1" && s.value("rows").startsWith("1,"); }, list))
        << out(t).toStdString();
    screen(t, QStringLiteral("e2e_cchess_school_svlist.png"));
    // page 0 of the own records: key 1001 with his own id, for this room
    EXPECT_EQ(count(true, "10001", 0, 20336, mark), 1);
    EXPECT_EQ(
        count(true, "10001", 0, 20336, mark, QStringLiteral("[1001, \"10001\", ") + room + QStringLiteral(", 0]")), 1)
        << out(t).toStdString();

    say(t, "svqplist open 0 0");
    ASSERT_TRUE(frame(true, "10001", 0, 20338, mark)) << out(t).toStdString();
    ASSERT_NO_FATAL_FAILURE(agree("server record", [](const TSc &r) { return r.value("mode") == "6"; }));
}

// A record the teacher fetches from the server's list that does not read is told to him in a box,
// as a bad file is, not as a line of his room's pane; his board stays idle.
TEST_F(E2ECChessSchool, AServerRecordThatDoesNotReadIsToldInABox)
{
    const QString dir = folder.path + QStringLiteral("ccrecs/");
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("games")));
    const QString file = dir + QStringLiteral("games/g00.ccf");
    TKZCCQiPu qp;
    qp.game_red = QStringLiteral("10001");
    qp.game_black = QStringLiteral("Blacky");
    ASSERT_TRUE(qp.writeRecordFile(file));
    TStandinConfig c = srv.config();
    c.params.insert(QStringLiteral("cchs_records"), dir);
    srv.set_Config(c);

    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    const int mark = frames.size();
    say(t, "roomitem " + room + " Mnu_ServerSGF trigger");
    TSc list;
    ASSERT_TRUE(dump_StateIs(
        t, "svqplist", "svqplist",
        [](const TSc &s) { return s.value("shown") == "1" && s.value("rows").startsWith("1,"); }, list))
        << out(t).toStdString();
    // The record spoils on the server after the list was sent.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\"?><qipu");
    f.close();
    say(t, "svqplist open 0 0");
    ASSERT_TRUE(frame(false, "10001", 1, 20339, mark)) << out(t).toStdString();
    const QString told = e2e_LangText("ERR_SGFERROR");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).contains(QStringLiteral("ui: box ") + told); }, 20000))
        << out(t).toStdString();
    EXPECT_TRUE(answer(t, "roomhas " + room + ' ' + told, "roomhas ").endsWith(QStringLiteral(" no")))
        << out(t).toStdString();
    EXPECT_TRUE(sclIs(t, [](const TSc &r) { return r.value("mode") != "6"; })) << out(t).toStdString();
}

// The record viewer's server-record list is a window of its own, named after the viewer: while it
// is up, the teacher's school room still opens its list, which asks for his records for that room;
// both stay up.
TEST_F(E2ECChessSchool, TheRecordViewersServerListLeavesTheSchoolRoomItsOwn)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    const int mark = frames.size();
    const auto asked = [&](const QString &rm) {
        return e2e_WaitUntil(
            [&] {
                return count(true, "10001", 0, 20336, mark, QStringLiteral("[1001, \"10001\", ") + rm + ", 0]") == 1;
            },
            15000);
    };
    say(t, "ccviewersv list");
    ASSERT_TRUE(asked(QStringLiteral("-202"))) << out(t).toStdString();
    screen(t, QStringLiteral("e2e_cchess_viewer_svlist.png"));
    say(t, "roomitem " + room + " Mnu_ServerSGF trigger");
    EXPECT_TRUE(asked(room)) << out(t).toStdString();
    const QString list = e2e_LangText("CAP_SRVSGF");
    const QString viewers = e2e_LangText("QP_QPAPPC") + QStringLiteral("    \u25C6  ") + e2e_LangText("CAP_CPCCHS");
    QString seen;
    EXPECT_TRUE(line_Is(
        t, "windows", [&](const QString &l) { return l.count(list) == 2 && l.count(viewers) == 1; }, seen))
        << seen.toStdString();
}

// A loaded record names its players in the window title of teacher and listener; a new board
// takes them out of both titles again.
TEST_F(E2ECChessSchool, ANewBoardTakesTheRecordsPlayersOutOfTheTitles)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;
    TKZCCQiPu qp;
    qp.game_red = QStringLiteral("Reddy");
    qp.game_black = QStringLiteral("Blacky");
    qp.game_result = QStringLiteral("RL+");
    KZCCMovPsList mvs;
    for (const auto &m : {std::array<int, 4>{7, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}})
        mvs << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
    qp.set_StepList(&mvs);
    const QString path = folder.path + QStringLiteral("named.ccf");
    ASSERT_TRUE(qp.writeRecordFile(path));
    ASSERT_NO_FATAL_FAILURE(act("ccsclload " + path, 20312));
    ASSERT_NO_FATAL_FAILURE(agree("record", [](const TSc &r) { return r.value("mode") == "6"; }));
    const auto titled = [&](int who, bool named) {
        TSc title;
        return dump_StateIs(
            who, "wintitle", "wintitle",
            [&](const TSc &r) {
                const QString tl = r.value("title");
                return tl.contains(e2e_LangText("FMT_SCLQPSTD")) == named && tl.contains("Blacky") == named;
            },
            title, 10000, "title");
    };
    for (int w : {t, l1})
        ASSERT_TRUE(titled(w, true)) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_NewBoard", 20310));
    ASSERT_NO_FATAL_FAILURE(agree("new board", [](const TSc &r) { return r.value("mode") == "4"; }));
    for (int w : {t, l1})
        EXPECT_TRUE(titled(w, false)) << out(w).toStdString();
}

// The teacher's chat line and a diagram sent into the room go into his lesson recording with the
// board's actions; a listener's chat does not. The replay room shows them in its pane.
TEST_F(E2ECChessSchool, RecordedLessonKeepsTheTeachersTextsAndDiagrams)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;

    say(t, "ccsclrec start e2e talk");
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_NewBoard", 20310));
    ASSERT_NO_FATAL_FAILURE(agree("new board", [](const TSc &r) { return r.value("mode") == "4"; }));
    say(t, "ccsclchat the <b>horse</b> first");
    ASSERT_TRUE(frame(false, "10002", 2, 902, 0, "horse")) << out(t).toStdString();
    say(l1, "ccsclchat a listener asks");
    ASSERT_TRUE(frame(false, "10001", 2, 902, 0, "listener")) << out(l1).toStdString();
    say(t, "ccscldgm the plan");
    ASSERT_TRUE(frame(false, "10001", 1, 931)) << out(t).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 931)) << out(l1).toStdString();
    say(t, "ccsclclick 1 9");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 2 7", 20326));
    ASSERT_NO_FATAL_FAILURE(agree("move", [](const TSc &r) { return r.value("mode") == "4"; }));
    const QString teacherBoard = last.value("board");

    say(t, "ccsclrec stop");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(QStringLiteral("ui: ccsclrec saved=")); }, 15000))
        << out(t).toStdString();
    const QString saved =
        out(t).section(QStringLiteral("ui: ccsclrec saved="), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    say(t, "ccsclpress Btn_RExtRoom");
    TSc replay;
    ASSERT_TRUE(dump_StateIs(
        t, "ccreplay " + saved, "ccreplay", [](const TSc &r) { return r.value("mode") == "4"; }, replay))
        << out(t).right(3000).toStdString();
    EXPECT_EQ(replay.value("board"), teacherBoard);
    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_cchess_replay_pane.png");
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    TSc pane = dump_State(t, "ccreplaypane " + shot, "ccreplaypane", "pane");
    EXPECT_EQ(pane.value("dgms"), "1") << out(t).right(3000).toStdString();
    EXPECT_TRUE(pane.value("pane").contains(QStringLiteral("the <b>horse</b> first")))
        << pane.value("pane").toStdString();
    EXPECT_TRUE(pane.value("pane").contains(QStringLiteral("the plan"))) << pane.value("pane").toStdString();
    EXPECT_FALSE(pane.value("pane").contains(QStringLiteral("listener asks"))) << pane.value("pane").toStdString();
}

// The lesson's file cannot be written (a folder stands in its place): the teacher is told, the
// lesson is kept while he cancels the file dialog, and the stop button offers the dialog again;
// the file he then gives holds the whole lesson.
TEST_F(E2ECChessSchool, ARecordingThatCannotBeWrittenIsKeptAndSavedElsewhere)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;

    say(t, "ccsclrec start e2e kept");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(QStringLiteral("ui: ccsclrec started=")); }, 15000))
        << out(t).toStdString();
    const QString first =
        out(t).section(QStringLiteral("ui: ccsclrec started="), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_NewBoard", 20310));
    say(t, "ccsclclick 1 9");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 2 7", 20326));
    ASSERT_NO_FATAL_FAILURE(agree("move", [](const TSc &r) { return r.value("mode") == "4"; }));
    const QString teacherBoard = last.value("board");
    ASSERT_TRUE(QDir().mkpath(first));

    // the saved notice offers the folder: "no" keeps the desktop's file browser shut
    say(t, "boxes no");
    say(t, "ccsclrec stop");
    const QString failed =
        QStringLiteral("ui: box ") + e2e_LangText("ERR_RECSAVE").section(QStringLiteral("%1%"), 0, 0);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(failed); }, 15000)) << out(t).toStdString();
    say(t, "raise");
    screen(t, "e2e_cchess_school_recording_unwritten.png");
    // the file dialog proposes the name given at the start; the teacher cancels it
    // (the dialog opens after the box: asked until it answers, not for a guessed time)
    auto answerDialog = [&](const QString &path) {
        const qsizetype shown = out(t).count(QStringLiteral("ui: filedlg dir="));
        return e2e_WaitUntil(
            [&] {
                const qsizetype tries = out(t).count(QStringLiteral("ui: filedlg "));
                say(t, "filedlg " + path);
                e2e_WaitUntil([&] { return out(t).count(QStringLiteral("ui: filedlg ")) > tries; }, 5000);
                return out(t).count(QStringLiteral("ui: filedlg dir=")) > shown;
            },
            20000);
    };
    ASSERT_TRUE(answerDialog(QString())) << out(t).toStdString();
    EXPECT_TRUE(out(t).contains(QStringLiteral("name=e2e_kept.cgd"))
                || out(t).contains(QStringLiteral("name=e2e kept.cgd")))
        << out(t).toStdString();
    EXPECT_FALSE(out(t).contains(QStringLiteral("ui: ccsclrec saved="))) << out(t).toStdString();

    // the stop button offers the dialog again; the lesson goes to the file he gives
    const QString other = QDir(folder.path).filePath(QStringLiteral("elsewhere.cgd"));
    say(t, "ccsclpress Btn_StopRec");
    ASSERT_TRUE(answerDialog(other)) << out(t).toStdString();
    const QString savedBox =
        QStringLiteral("ui: box ")
        + e2e_LangText("QP_VDSVMSG2").replace(QStringLiteral("%1%"), QDir::toNativeSeparators(other))
        + QStringLiteral(" -> no");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(savedBox); }, 10000)) << out(t).toStdString();
    ASSERT_TRUE(QFileInfo(other).isFile());
    // written once: the stop button is off again
    say(t, "ccsclpress Btn_StopRec");
    ASSERT_TRUE(
        e2e_WaitUntil([&] { return out(t).contains(QStringLiteral("ccsclpress Btn_StopRec not possible")); }, 10000))
        << out(t).toStdString();

    say(t, "boxes yes");
    say(t, "ccsclpress Btn_RExtRoom");
    TSc replay;
    ASSERT_TRUE(dump_StateIs(
        t, "ccreplay " + other, "ccreplay", [](const TSc &r) { return r.value("mode") == "4"; }, replay))
        << out(t).right(3000).toStdString();
    EXPECT_EQ(replay.value("board"), teacherBoard);
}

// The teacher's program dies in the middle of a study: the listener waits for him with a
// count-down; he starts again, gets his room back from the server (1/20335), rebuilds the board
// without sending anything, and the listener's board still agrees with his.
TEST_F(E2ECChessSchool, TheTeacherReturnsToHisRoomAfterHisProgramDied)
{
    int l1 = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open_Lesson(l1, room));
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    listeners << l1;
    // a hand goes up while hands are allowed
    say(l1, "ccsclhand up");
    ASSERT_TRUE(frame(true, "10002", 0, 507)) << out(l1).toStdString();
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("hands") == "10002"; })) << out(t).toStdString();

    // play from the opening, a study with a move and a mark
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_NewBoard", 20310));
    say(t, "ccsclclick 1 9");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 2 7", 20326));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_Study", 20330));
    say(t, "ccsclclick 1 0");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 2 2", 20326));
    say(t, "ccscladd on");
    say(t, "ccsclpress Btn_AddCht");
    ASSERT_NO_FATAL_FAILURE(act("ccsclclick 4 4", 20306));
    ASSERT_NO_FATAL_FAILURE(agree("before", [](const TSc &r) {
        return r.value("mode") == "5" && r.value("std") == "1" && r.value("marks") == "A@4,4";
    }));
    const TSc before = last;

    const int gone = int(frames.size());
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(l1).toStdString();
    ASSERT_TRUE(sclIs(l1, [](const TSc &r) { return r.value("away") == "1" && !r.value("users").contains("10001"); }))
        << out(l1).toStdString();

    t = runPexa("10001", 1);
    ASSERT_TRUE(frame(false, "10001", 1, 20335, gone)) << out(t).toStdString();
    say(t, "boxes yes");
    ASSERT_TRUE(sclIs(t, [&](const TSc &r) {
        return r.value("type") == "1" && r.value("board") == before.value("board") && r.value("mode") == "5"
               && r.value("std") == "1" && r.value("marks") == "A@4,4" && r.value("mic") == "10001";
    })) << out(t).toStdString();
    // the rebuild sent nothing
    for (int head = 20300; head <= 20332; head += 2)
        EXPECT_EQ(count(true, "10001", 0, head, gone), 0) << head;
    // the listener sees him back: no count-down, the teacher on top and speaking
    ASSERT_TRUE(sclIs(l1, [](const TSc &r) {
        return r.value("away") == "0" && r.value("users").startsWith("10001") && r.value("mic") == "10001";
    })) << out(l1).toStdString();
    ASSERT_NO_FATAL_FAILURE(agree("back", [](const TSc &r) { return r.value("mode") == "5"; }));

    // he teaches on: the study ends at both, and forbidding hands reaches the listener
    ASSERT_NO_FATAL_FAILURE(act("ccsclpress Btn_Restore", 20332));
    ASSERT_NO_FATAL_FAILURE(agree("teaching on", [](const TSc &r) { return r.value("mode") == "4"; }));
    ASSERT_NO_FATAL_FAILURE(act("ccsclpmt hnd off", 505));
    ASSERT_TRUE(sclIs(l1, [](const TSc &r) { return r.value("pmhnd") == "0"; })) << out(l1).toStdString();
}

// What teacher and listener read about the teacher: the hall lists the classroom as a Chinese-chess
// room with both of them in it; both see the teacher named on the teacher's line; when his program
// dies the listener counts down under that line, clear of it and of the teacher's pane, and when
// the server stops waiting the lesson is over.
class E2ECChessSchoolAway : public E2ECChessSchool
{
protected:
    void SetUp() override
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert(QStringLiteral("school_wait"), QStringLiteral("15"));
        start_Standin(&cfg);
    }
    bool paneIs(int who, const std::function<bool(const TSc &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccsclpane"), QStringLiteral("ccpane"), pred, last, ms,
                            QStringLiteral("line"));
    }
    // A picture of the school room, written once the client says so.
    void shot(int who, const char *name)
    {
        EXPECT_TRUE(shot_Taken(who, "ccsclshot", e2e_Artifact(QLatin1String(name)), "ui: ccsclshot"));
    }
};

TEST_F(E2ECChessSchoolAway, TheTeacherIsNamedForBothAndHisAbsenceCountsDownClearOfHisLine)
{
    t = runPexa("10001", 1);
    const int l1 = runPexa("10002", 1);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    say(t, "boxes yes");
    say(l1, "boxes yes");
    say(t, "ccsclcrt");
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(l1, room)) << out(l1).toStdString();
    // the classroom's row: the Chinese-chess picture and its teacher in it, then the listener too
    EXPECT_EQ(hall_Row(l1, room), "users=1 kind=1");
    say(l1, "enter " + room);
    ASSERT_TRUE(frame(false, "10002", 1, 20334)) << out(l1).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(l1, room) == "users=2 kind=1"; }, 15000))
        << hall_Row(l1, room).toStdString();
    EXPECT_EQ(hall_Row(t, room), "users=2 kind=1");

    const QString nick = srv.config().find_ById("10001")->nick;
    const QString named = e2e_LangText("CAP_SCLUSER") + " :  " + nick + " ( ";
    ASSERT_TRUE(paneIs(l1, [&](const TSc &r) { return r.value("line").startsWith(named); })) << out(l1).toStdString();
    const QString line = last.value("line");
    const QString note = QString(e2e_LangText("SCM_TEACHER") + ": " + nick).replace(' ', '_');
    EXPECT_TRUE(last.value("pane").contains(note)) << last.value("pane").toStdString();
    // the teacher reads the same line and note as his listener
    ASSERT_TRUE(paneIs(t, [&](const TSc &r) { return r.value("line") == line; })) << out(t).toStdString();
    EXPECT_TRUE(last.value("pane").contains(note)) << last.value("pane").toStdString();
    shot(t, "e2e_cchess_school_teacher_line.png");

    const int gone = int(frames.size());
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(l1).toStdString();
    const QString away = e2e_LangText("SCM_PUNT11").replace("%1%", nick);
    ASSERT_TRUE(paneIs(l1, [&](const TSc &r) { return r.value("line") == away && r.value("clock") != "-"; }))
        << out(l1).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^00:\\d\\d$")).match(last.value("clock")).hasMatch())
        << last.value("clock").toStdString();
    EXPECT_EQ(last.value("clear"), "1");
    shot(l1, "e2e_cchess_school_listener_waits.png");

    // the wait ends: the lesson is over, the clock gone; diagrams are allowed again
    const QString ended = e2e_LangText("MSG_USRMOWNEREXIT"), dgm = e2e_LangText("SCM_PUNT5");
    ASSERT_TRUE(paneIs(
        l1, [&](const TSc &r) { return r.value("line") == ended && r.value("clock") == "-"; }, 40000))
        << out(l1).toStdString();
    const QString chat = last.value("chat");
    EXPECT_TRUE(chat.contains(ended) && chat.indexOf(ended) < chat.indexOf(dgm)) << chat.toStdString();
}

// The lesson's voice between real clients, each on its own sound server: a tone played into the
// teacher's microphone is heard at both listeners (one by datagrams, one over its connection),
// and a listener given the microphone is heard at the teacher.
class E2ECChessSchoolVoice : public E2ECChessSchool
{
protected:
    e2epulse::TPulse pt, pa, pb;
};

TEST_F(E2ECChessSchoolVoice, TheTeachersToneIsHeardByTheListenersAndAListenersByTheTeacher)
{
    if (!pt.start() || !pa.start() || !pb.start())
        GTEST_SKIP() << "no PulseAudio: the voice is not checked";
    // each client plays and records on its own sound server
    const auto run = [&](const char *uid, e2epulse::TPulse &p) {
        const int who = runPexa(uid, 1, {{"PULSE_SERVER", p.server}});
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    };
    t = run("10001", pt);
    const int a = run("10002", pa), b = run("10003", pb);
    say(t, "ccsclcrt");
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    const QString room = last.value("room");
    for (int w : {a, b}) {
        ASSERT_TRUE(hall_Knows(w, room)) << out(w).toStdString();
        say(w, "enter " + room);
    }
    for (int w : {a, b})
        ASSERT_TRUE(sclIs(w, [](const TSc &r) { return r.value("sound") == "1"; })) << out(w).toStdString();
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("capture") == "1" && r.value("users").count(',') == 2; }))
        << out(t).toStdString();
    // B takes the voice over its connection, A by datagrams
    say(b, "ccsclrecv tcp");
    ASSERT_TRUE(frame(true, "10003", 0, 61)) << out(b).toStdString();

    QList<QByteArray> heard;
    QList<qint64> lat;
    e2epulse::listen(pt, {&pa, &pb}, 400, heard, lat);
    ASSERT_NO_FATAL_FAILURE(
        e2epulse::expect_Heard("cchess lesson voice", {"listener 0", "listener 1"}, heard, lat, 400));
    EXPECT_EQ(count(false, "10002", 1, 62), 0);
    EXPECT_GT(count(false, "10003", 1, 62), 0);

    // the teacher gives A the microphone: A's tone is heard at the teacher
    say(a, "ccsclhand up");
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("hands") == "10002"; })) << out(t).toStdString();
    say(t, "ccsclmic 10002");
    ASSERT_TRUE(sclIs(a, [](const TSc &r) { return r.value("mic") == "10002" && r.value("capture") == "1"; }))
        << out(a).toStdString();
    heard.clear();
    lat.clear();
    e2epulse::listen(pa, {&pt}, 600, heard, lat);
    ASSERT_NO_FATAL_FAILURE(e2epulse::expect_Heard("cchess lesson voice", {"teacher"}, heard, lat, 600));

    // the teacher takes it back: the listener's voice player closes at his side, and how voice
    // comes is no choice until a listener speaks again
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("play") == "1"; })) << out(t).toStdString();
    say(t, "ccsclmic 10001");
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("mic") == "10001" && r.value("play") == "0"; }))
        << out(t).toStdString();
    const int back = frames.size();
    say(t, "ccsclrecv tcp");
    ASSERT_TRUE(sclIs(t, [](const TSc &r) { return r.value("recv") == "udp"; })) << out(t).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 61, back), 0);
}

} // namespace e2ecchessschool
