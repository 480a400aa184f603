// A chess lesson through the stand-in: a real teacher client makes a school room and acts on
// his board in every mode; two pupil clients, one from the start and one entering late from the
// room state, show the same board after every step.
#include "CE2EEnv.h"
#include "CE2EPulse.h"
#include "CFullDisk.h"
#include "CKZICQiPu.h"

#include <QDir>
#include <QElapsedTimer>
#include <array>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eichsschool {

class E2EIChsSchool : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    TE2EState room(int who) { return dump_State(who, QStringLiteral("icsclroom"), QStringLiteral("icsclroom")); }
    // The room's chat pane holds that text.
    bool paneHas(int who, const QString &text, int ms = 20000)
    {
        TE2EState st;
        return dump_StateIs(
            who, QStringLiteral("icsclchat"), QStringLiteral("icsclchat"),
            [&](const TE2EState &r) { return r.value("pane").contains(text); }, st, ms, QStringLiteral("pane"));
    }
    bool roomIs(int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("icsclroom"), QStringLiteral("icsclroom"), pred, last, ms);
    }
    static bool same(const TE2EState &x, const TE2EState &y)
    {
        for (const char *k : {"mode", "idx", "fen", "marks"})
            if (x.value(k) != y.value(k))
                return false;
        return true;
    }
    // One teacher command, then every pupil's board equals the teacher's.
    void step(const QString &cmd)
    {
        say(t, cmd);
        ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("moving") == "0"; })) << out(t).toStdString();
        const TE2EState want = last;
        for (int p : pupils)
            ASSERT_TRUE(roomIs(p, [&](const TE2EState &r) { return same(r, want); }))
                << cmd.toStdString() << "\nteacher: " << QStringList(want.values()).join(' ').toStdString()
                << "\npupil: " << QStringList(last.values()).join(' ').toStdString() << "\n"
                << out(p).toStdString();
    }
    int login(const char *uid)
    {
        const int who = runPexa(uid, 2);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    }
    void enter(int who, const char *uid)
    {
        ASSERT_TRUE(hall_Knows(who, QString::number(roomNum))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(roomNum));
        ASSERT_TRUE(frame(false, uid, 1, 30334)) << out(who).toStdString();
        ASSERT_TRUE(roomIs(who, [&](const TE2EState &r) { return r.value("type") == "4"; })) << out(who).toStdString();
        // the entry was awaited with the window locked; the room that came is usable
        EXPECT_TRUE(roomIs(who, [](const TE2EState &r) { return r.value("enabled") == "1"; }))
            << out(who).toStdString();
        pupils.push_back(who);
    }
    QString recordFile()
    {
        TKZICQiPu q;
        const QList<QPair<const char *, const char *>> g = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"},
                                                            {"b8", "c6"}, {"f1", "c4"}, {"g8", "f6"}};
        QList<KZIC_MOVPOS> mvs;
        for (const auto &m : g) {
            KZIC_MOVPOS p;
            p.src_pos = QPoint(m.first[0] - 'a', 8 - (m.first[1] - '0'));
            p.dst_pos = QPoint(m.second[0] - 'a', 8 - (m.second[1] - '0'));
            mvs << p;
        }
        q.set_StepList(&mvs);
        const QString path = QDir(folder.path).filePath("lesson.icf");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(q.get_SaveQiPuString().toUtf8());
        return path;
    }
    int t = -1, roomNum = 0;
    std::vector<int> pupils;
    TE2EState last;
};

TEST_F(E2EIChsSchool, PupilsBoardsEqualTheTeachersAfterEveryStep)
{
    t = login("10001");
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    for (int i = mark; i < frames.size() && roomNum == 0; ++i)
        if (!frames[i].in && frames[i].kind == 1 && frames[i].id == 30211)
            roomNum = frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    ASSERT_GT(roomNum, 0);
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1" && r.value("users") == "1"; }))
        << out(t).toStdString();

    const int early = login("10002");
    // the hall lists the classroom as a chess room with its teacher in it, then the pupil too
    const QString num = QString::number(roomNum);
    // (the teacher's hall heard of it when it was made, the pupil's at his login)
    for (int who : {t, early})
        EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(who, num) == "users=1 kind=2"; }, 15000))
            << hall_Row(who, num).toStdString();
    ASSERT_NO_FATAL_FAILURE(enter(early, "10002"));
    // the teacher reads himself named on the teacher's line as his pupil reads him
    const QString nick = srv.config().find_ById("10001")->nick;
    ASSERT_TRUE(roomIs(early, [&](const TE2EState &r) { return r.value("owner").contains(nick); }))
        << out(early).toStdString();
    const QString owner = last.value("owner");
    EXPECT_TRUE(roomIs(t, [&](const TE2EState &r) { return r.value("owner") == owner; })) << out(t).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(early, num) == "users=2 kind=2"; }, 15000))
        << hall_Row(early, num).toStdString();

    for (const char *c :
         {"icsclset on", "icsclpiece w k", "icsclmouse e1", "icsclpiece w r", "icsclclick a1", "icsclpiece b k",
          "icsclclick e8", "icsclmark", "icsclclick d4", "icsclset off", "icsclclick a1", "icsclclick a7"})
        ASSERT_NO_FATAL_FAILURE(step(c));
    // the first piece came from the mouse itself, which the board took
    EXPECT_TRUE(out(t).contains("ui: icsclmouse board=1")) << out(t).toStdString();

    // The second pupil comes while the lesson runs and gets it from the room state.
    const int late = login("10003");
    ASSERT_NO_FATAL_FAILURE(enter(late, "10003"));
    ASSERT_NO_FATAL_FAILURE(step("icsclroom"));

    for (const QString &c :
         {QStringLiteral("icsclstudy on"), QStringLiteral("icsclclick e8"), QStringLiteral("icsclclick d8"),
          QStringLiteral("icsclstudy off"), QStringLiteral("icsclnew"), QStringLiteral("icsclclick e2"),
          QStringLiteral("icsclclick e4"), QStringLiteral("icsclload ") + recordFile(),
          QStringLiteral("icsclnav start"), QStringLiteral("icsclnav next"), QStringLiteral("icsclnav next5"),
          QStringLiteral("icsclnav pres")})
        ASSERT_NO_FATAL_FAILURE(step(c));

    const QDir art(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path));
    art.mkpath(QStringLiteral("."));
    const QString shot = art.filePath("ichs-school.png");
    say(t, "icsclshow");
    ASSERT_TRUE(shot_Taken(t, "shot", shot, "ui: shot " + shot));
    EXPECT_TRUE(QFile::exists(shot));

    // The teacher's program dies: the pupils wait for him; he starts again and gets his room
    // back with the board as the pupils have it, and teaches on.
    const TE2EState before = room(early);
    const int gone = frames.size();
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(early).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 509, gone)) << out(late).toStdString();
    // every hall counts him out while he is awaited, his own too when he is back
    EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(early, num) == "users=2 kind=2"; }, 15000))
        << hall_Row(early, num).toStdString();
    t = login("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 30335, gone)) << out(t).toStdString();
    for (int who : {t, early})
        EXPECT_TRUE(e2e_WaitUntil([&] { return hall_Row(who, num) == "users=3 kind=2"; }, 15000))
            << who << " " << hall_Row(who, num).toStdString();
    ASSERT_TRUE(roomIs(t, [&](const TE2EState &r) { return r.value("type") == "1" && same(r, before); }))
        << out(t).toStdString();
    ASSERT_NO_FATAL_FAILURE(step("icsclnav next"));
    ASSERT_NO_FATAL_FAILURE(step("icsclclear"));
}

// The teacher takes a game from the server's records: the server hands it to the room, so his
// pupil loads it once and the teacher does not send it again; both rooms name the game in their
// title and hold its information on the record page, not in the chat; a new board empties both.
TEST_F(E2EIChsSchool, AServerRecordReachesThePupilsOnceWithItsTitleAndInformation)
{
    const QString dir = folder.path + "records/";
    QDir().mkpath(dir + "games");
    TKZICQiPu q;
    q.game_name = "2";
    // the teacher's own game: the list's first page holds it
    q.game_white = "10001";
    q.game_whitelevel = "5";
    q.game_black = "Blacky";
    q.game_blacklevel = "6";
    q.game_result = "WL+";
    q.game_datetime = "2026-11-01 10:00";
    QList<KZIC_MOVPOS> mvs;
    for (const auto &m : {std::array<int, 4>{4, 6, 4, 4}, {4, 1, 4, 3}, {6, 7, 5, 5}}) {
        KZIC_MOVPOS p;
        p.src_pos = QPoint(m[0], m[1]);
        p.dst_pos = QPoint(m[2], m[3]);
        mvs << p;
    }
    q.set_StepList(&mvs);
    ASSERT_TRUE(q.writeRecordFile(dir + "games/g00.icf"));
    TStandinConfig c = srv.config();
    c.params.insert("ichs_records", dir);
    srv.set_Config(c);

    t = login("10001");
    const int made = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, made)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    roomNum = last.value("room").toInt();
    const int p = login("10002");
    ASSERT_NO_FATAL_FAILURE(enter(p, "10002"));
    const auto title = [&](int who) { return dump_State(who, "icscltitle", "icscltitle", "text").value("text"); };
    const auto qpinfo = [&](int who) { return dump_State(who, "icsclqpinfo", "icsclqpinfo", "text").value("text"); };
    const QString plain = title(t);
    ASSERT_FALSE(plain.isEmpty()) << out(t).toStdString();

    const int mark = frames.size();
    say(t, QStringLiteral("roomitem %1 Mnu_ServerSGF trigger").arg(roomNum));
    TE2EState list;
    ASSERT_TRUE(dump_StateIs(
        t, "svqplist", "svqplist",
        [](const TE2EState &s) { return s.value("shown") == "1" && !s.value("rows").startsWith("0,"); }, list))
        << out(t).toStdString();
    say(t, "svqplist open 0 0");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) {
        return r.value("mode") == "6" && r.value("idx") == "3" && r.value("moving") == "0";
    })) << out(t).toStdString();
    const TE2EState want = last;
    ASSERT_TRUE(roomIs(p, [&](const TE2EState &r) { return same(r, want); })) << out(p).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30312, mark), 0) << "the teacher sent the record again";
    EXPECT_EQ(count(false, "10002", 1, 30313, mark), 1) << "the pupil loaded the record more than once";

    const QString game = e2e_LangText("FMT_SCLQPSTD") + " >> Blacky";
    for (int who : {t, p}) {
        const QString tt = title(who);
        EXPECT_TRUE(tt.startsWith(plain + "  " + game)) << tt.toStdString();
        EXPECT_TRUE(tt.contains(e2e_LangText("CAP_BLACK") + "】 VS  10001")) << tt.toStdString();
        const QString info = qpinfo(who);
        EXPECT_TRUE(info.startsWith("============= | ")) << info.toStdString();
        EXPECT_TRUE(info.contains(e2e_LangText("GAME_BLACK") + " : Blacky")) << info.toStdString();
        EXPECT_TRUE(info.contains(e2e_LangText("CAP_SGFRESULT") + " : ")) << info.toStdString();
        EXPECT_FALSE(paneHas(who, "Blacky", 0)) << "the record's information in the chat";
    }
    EXPECT_EQ(title(p), title(t));
    for (int who : {t, p}) {
        say(who, "raise");
        say(who, "icsclshow");
        say(who, "icsclqpinfo show");
        screen(who, QStringLiteral("e2e_ichsschool_record_%1.png").arg(who == t ? "teacher" : "pupil"));
    }

    ASSERT_NO_FATAL_FAILURE(step("icsclnew"));
    for (int who : {t, p}) {
        EXPECT_TRUE(e2e_WaitUntil([&] { return qpinfo(who).isEmpty(); }, 20000)) << qpinfo(who).toStdString();
        EXPECT_EQ(title(who), plain);
    }
}

// A file that is no chess record is told to the teacher in a box, as a missing one is, not as a
// room notice; his board stays idle and his pupils are sent nothing.
TEST_F(E2EIChsSchool, ARecordFileThatDoesNotReadIsToldInABox)
{
    t = login("10001");
    const int made = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, made)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    const QString path = QDir(folder.path).filePath("cchess.icf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><qipu type=\"1\"></qipu>");
    f.close();
    const int mark = frames.size();
    say(t, "icsclload " + path);
    const QString box = QStringLiteral("ui: box ") + e2e_LangText("ERR_SGFERROR");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(t).contains(box); }, 20000)) << out(t).toStdString();
    EXPECT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("mode") == "-1"; })) << out(t).toStdString();
    EXPECT_FALSE(paneHas(t, e2e_LangText("ERR_SGFERROR"), 0));
    EXPECT_EQ(count(true, "10001", 0, 30312, mark), 0);
}

// The teacher closes his program and answers both questions (quit, leave the lecture): his
// pupil reads at once that the lecture is over, as when he leaves by the exit button, with no
// wait for a teacher who lost his line.
TEST_F(E2EIChsSchool, TeacherWhoClosesHisProgramEndsTheLecture)
{
    t = login("10001");
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    for (int i = mark; i < frames.size() && roomNum == 0; ++i)
        if (!frames[i].in && frames[i].kind == 1 && frames[i].id == 30211)
            roomNum = frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    ASSERT_GT(roomNum, 0);
    const int p = login("10002");
    ASSERT_NO_FATAL_FAILURE(enter(p, "10002"));
    const int waits = count(false, "10002", 1, 509);
    say(t, "close");
    EXPECT_TRUE(progs[size_t(t)]->wait_Ended(30000)) << out(t).toStdString();
    for (const char *key : {"MSG_SUREQUIT", "MSG_CTVCD_NT3"})
        EXPECT_TRUE(out(t).contains("box: " + e2e_LangText(key))) << key << "\n" << out(t).toStdString();
    const QString over = e2e_LangText("MSG_USRMOWNEREXIT");
    ASSERT_TRUE(roomIs(p, [&](const TE2EState &r) { return r.value("owner") == over; })) << out(p).toStdString();
    EXPECT_EQ(count(false, "10002", 1, 509), waits) << "the pupil was told to wait for the teacher";
    const QDir art(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path));
    art.mkpath(QStringLiteral("."));
    const QString shot = art.filePath("ichs-school-teacher-closed.png");
    EXPECT_TRUE(shot_Taken(p, "shot", shot, "ui: shot " + shot));
}

// A pupil given the microphone sees himself as its holder and gives it back with his button: the
// server hears the request, and every room of the lesson (the teacher's, his own, the other
// pupil's) shows the teacher holding it again, the pupil's picture gone from his row.
TEST_F(E2EIChsSchool, APupilGivesTheMicrophoneBack)
{
    t = login("10001");
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    roomNum = last.value("room").toInt();
    ASSERT_GT(roomNum, 0);
    // No microphone can be opened on this machine: the teacher, who holds it, is told.
    const QString noMic = e2e_LangText("MSG_NOSDINDEVICE");
    EXPECT_TRUE(paneHas(t, noMic)) << out(t).toStdString();
    const int a = login("10002"), b = login("10003");
    ASSERT_NO_FATAL_FAILURE(enter(a, "10002"));
    ASSERT_NO_FATAL_FAILURE(enter(b, "10003"));
    // the teacher heads both pupils' lists with his picture
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) { return r.value("rows") == "10001:28,10002:-,10003:-"; }))
        << out(a).toStdString();
    EXPECT_FALSE(last.value("owner").isEmpty());

    // the teacher may give it only to a raised hand; his take-back button waits for a speaker
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("users") == "3" && r.value("rtmic") == "0"; }))
        << out(t).toStdString();
    say(t, "icsclmic 10002");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclmic offered=0"); }, 10000))
        << out(t).toStdString();
    say(a, "icsclhand up");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("rows").contains("10002:26"); }))
        << out(t).toStdString();
    const int given = frames.size();
    say(t, "icsclmic 10002");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclmic offered=1"); }, 10000))
        << out(t).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 500, given)) << out(t).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 500, mark), 1) << "not given while no hand was up";
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) {
        return r.value("mic") == "10002" && r.value("rtmic") == "1" && r.value("rows") == "10001:28,10002:27,10003:-";
    })) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TE2EState &r) {
        return r.value("mic") == "10002" && r.value("rtmic") == "0" && r.value("rows") == "10001:28,10003:-,10002:27";
    })) << out(b).toStdString();
    // the pupil who got it is told that his microphone does not open, after he read that it is
    // his; the other pupil is not
    EXPECT_TRUE(paneHas(a, noMic)) << out(a).toStdString();
    {
        const QString pane = dump_State(a, "icsclchat", "icsclchat", "pane").value("pane");
        const QString yours = e2e_LangText("SCM_PUNT9");
        ASSERT_FALSE(yours.isEmpty());
        EXPECT_GE(pane.indexOf(yours), 0) << pane.toStdString();
        EXPECT_LT(pane.indexOf(yours), pane.lastIndexOf(noMic)) << pane.toStdString();
        // both are the room's notices, each line led by the notice picture
        const QString notes = dump_State(a, "icsclnotes", "icsclnotes", "lines").value("lines");
        EXPECT_TRUE(notes.contains(yours)) << notes.toStdString();
        EXPECT_TRUE(notes.contains(noMic)) << notes.toStdString();
        const QString tnotes = dump_State(t, "icsclnotes", "icsclnotes", "lines").value("lines");
        EXPECT_TRUE(tnotes.contains(noMic)) << tnotes.toStdString();
    }
    say(a, "raise");
    say(a, "icsclshow");
    screen(a, "e2e_ichsschool_no_microphone.png");
    EXPECT_FALSE(paneHas(b, noMic, 0)) << out(b).toStdString();
    // the teacher may take the microphone back now
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) {
        return r.value("rows").contains("10002:27") && r.value("rtmic") == "1";
    })) << out(t).toStdString();

    const QDir art(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path));
    art.mkpath(QStringLiteral("."));
    const QString shot = art.filePath("ichs-pupil-mic.png");
    say(a, "icsclshow");
    ASSERT_TRUE(shot_Taken(a, "shot", shot, "ui: shot " + shot));
    const QString tshot = art.filePath("ichs-teacher-mic.png");
    say(t, "icsclshow");
    say(t, "shot " + tshot);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: shot " + tshot); }, 10000));

    const int back = frames.size();
    say(a, "icsclrtmic");
    ASSERT_TRUE(frame(true, "10002", 0, 501, back)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) {
        return r.value("mic") == "10001" && r.value("rtmic") == "0" && r.value("rows") == "10001:28,10002:-,10003:-";
    })) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TE2EState &r) {
        return r.value("mic") == "10001" && r.value("rows") == "10001:28,10003:-,10002:-";
    })) << out(b).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) {
        return r.value("mic") == "10001" && r.value("rows").contains("10002:-") && r.value("rtmic") == "0";
    })) << out(t).toStdString();
    // given back once: the button is off and nothing more goes out
    say(a, "icsclrtmic");
    say(a, "icsclroom");
    EXPECT_EQ(count(true, "10002", 0, 501, back), 1);

    // Hands forbidden from the teacher's settings menu: the raised hand goes down, the pupils
    // read why; the check moves to the forbidding item, and picking it again sends nothing.
    say(a, "icsclhand up");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("rows").contains("10002:26"); }))
        << out(t).toStdString();
    const int perm = frames.size();
    say(t, "icsclperm fhnd");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclperm checks=1001"); }, 10000))
        << out(t).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 505, perm)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("rows").contains("10002:-"); }))
        << out(t).toStdString();
    for (int p : {a, b})
        EXPECT_TRUE(paneHas(p, e2e_LangText("SCM_PUNT6"))) << out(p).toStdString();
    say(t, "icsclperm fhnd");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).count("ui: icsclperm checks=1001") == 2; }, 10000))
        << out(t).toStdString();
    say(t, "icsclperm fdgm");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclperm checks=0101"); }, 10000))
        << out(t).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 503, perm)) << out(t).toStdString();
    EXPECT_TRUE(paneHas(a, e2e_LangText("SCM_PUNT4"))) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 505, perm), 1);
}

// The teacher records a lesson past 8 minutes on the recording's test clock; the file, opened in
// the lesson replay room and moved to its end, shows the teacher's last board.
TEST_F(E2EIChsSchool, ARecordedLessonReplaysToTheTeachersLastBoard)
{
    t = login("10001");
    say(t, "icsclcreate");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    for (const QString &c : {QStringLiteral("icsclclock 0"),
                             QStringLiteral("icsclclick e2"),
                             QStringLiteral("icsclclick e4"),
                             QStringLiteral("icsclrec e2e-ichs-lesson"),
                             QStringLiteral("icsclclock 60000"),
                             QStringLiteral("icsclclick e7"),
                             QStringLiteral("icsclclick e5"),
                             QStringLiteral("icsclmark"),
                             QStringLiteral("icsclclick d4"),
                             QStringLiteral("icsclclock 120000"),
                             QStringLiteral("icsclstudy on"),
                             QStringLiteral("icsclclick g1"),
                             QStringLiteral("icsclclick f3"),
                             QStringLiteral("icsclstudy off"),
                             QStringLiteral("icsclclick g1"),
                             QStringLiteral("icsclclick f3"),
                             QStringLiteral("icsclload ") + recordFile(),
                             QStringLiteral("icsclnav start"),
                             QStringLiteral("icsclnav next5"),
                             QStringLiteral("icsclclock 500000")}) {
        say(t, c);
        ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("moving") == "0"; })) << c.toStdString();
    }
    const TE2EState end = last;
    // Five moves into the loaded record: not a board any fresh room shows.
    ASSERT_EQ(end.value("fen").toStdString(), "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R");
    say(t, "icsclstoprec");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclrec path="); }, 10000)) << out(t).toStdString();
    const QString path = out(t).section("ui: icsclrec path=", -1).section(' ', 0, 0);
    EXPECT_TRUE(out(t).contains("written=1")) << out(t).toStdString();
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/self/e2e-ichs-lesson.igd")) << path.toStdString();

    const int p = login("10002");
    say(p, "recreplay open " + path);
    say(p, "recreplay seek 100");
    ASSERT_TRUE(dump_StateIs(
        p, QStringLiteral("recreplay"), QStringLiteral("recreplay"),
        [&](const TE2EState &r) { return r.value("fen") == end.value("fen"); }, last, 20000))
        << "recorded " << end.value("fen").toStdString() << "\nreplayed " << last.value("fen").toStdString() << "\n"
        << out(p).right(3000).toStdString();
    screen(p, "e2e_ichsschool_replay.png");
    QFile::remove(path);
}

// The teacher's data folder is full when he stops a lesson: he is told which file was not
// written and given the file dialog; a file on the same disk is told too, a cancelled dialog
// keeps the lesson, no new recording replaces it, and the stop button writes it to the file he
// then gives elsewhere.
TEST_F(E2EIChsSchool, ALessonTheFullDiskCannotTakeStaysUntilItIsWrittenElsewhere)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    t = runPexa("10001", 2, {{"XDG_DATA_HOME", disk.path("data")}});
    ASSERT_TRUE(frame(false, "10001", 1, 115));
    say(t, "boxes yes");
    say(t, "icsclcreate");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    for (const QString &c :
         {QStringLiteral("icsclclock 0"), QStringLiteral("icsclrec e2e-kept"), QStringLiteral("icsclclick e2"),
          QStringLiteral("icsclclick e4"), QStringLiteral("icsclclock 600000")}) {
        say(t, c);
        ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("moving") == "0"; })) << c.toStdString();
    }
    ASSERT_TRUE(out(t).contains("ui: icsclrec on=1")) << out(t).toStdString();
    ASSERT_TRUE(disk.fill());

    const QString notSaved =
        QStringLiteral("ui: box ") + e2e_LangText("ERR_RECSAVE").section(QStringLiteral("%1%"), 0, 0);
    auto toldAbout = [&](const QString &file) {
        return e2e_WaitUntil(
            [&] {
                for (const QString &l : out(t).split(QLatin1Char('\n')))
                    if (l.contains(notSaved) && l.contains(file))
                        return true;
                return false;
            },
            20000);
    };
    // The file dialog opens after the box: asked until it answers.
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
    say(t, "icsclstoprec");
    ASSERT_TRUE(toldAbout(QStringLiteral("/self/e2e-kept.igd"))) << out(t).toStdString();
    // A file on the same full disk: told with its name, the lesson kept.
    const QString same = disk.path(QStringLiteral("data/other.igd"));
    ASSERT_TRUE(answerDialog(same)) << out(t).toStdString();
    ASSERT_TRUE(toldAbout(same)) << out(t).toStdString();
    EXPECT_FALSE(QFile::exists(same));
    // A new recording waits for it; the stop button offers the dialog again, cancelled here.
    say(t, "icsclrec e2e-next");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: icsclrec on=0"); }, 10000)) << out(t).toStdString();
    say(t, "icsclstoprec");
    ASSERT_TRUE(answerDialog(QString())) << out(t).toStdString();

    const QString elsewhere = QDir(folder.path).filePath(QStringLiteral("elsewhere.igd"));
    say(t, "boxes no");
    say(t, "icsclstoprec");
    ASSERT_TRUE(answerDialog(elsewhere)) << out(t).toStdString();
    const QString savedBox =
        QStringLiteral("ui: box ")
        + e2e_LangText("QP_VDSVMSG2").replace(QStringLiteral("%1%"), QDir::toNativeSeparators(elsewhere));
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains(savedBox); }, 10000)) << out(t).toStdString();
    EXPECT_GT(QFileInfo(elsewhere).size(), 0);
}

// The lesson's voice between real clients, each on its own sound server: a tone played into the
// teacher's microphone is heard at both pupils (one by datagrams, one over its connection), and
// a pupil given the microphone is heard at the teacher. Judged by energy and the tone's share.
class E2EIChsSchoolVoice : public E2EIChsSchool
{
protected:
    e2epulse::TPulse pt, pa, pb;
    int run(const QString &uid, e2epulse::TPulse &p)
    {
        const int who = runPexa(uid, 2, {{"PULSE_SERVER", p.server}});
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid.toStdString();
        say(who, "boxes yes");
        return who;
    }
    void listen(e2epulse::TPulse &speaker, std::initializer_list<e2epulse::TPulse *> hearers, double hz,
                QList<QByteArray> &got, QList<qint64> &latency)
    {
        e2epulse::listen(speaker, hearers, hz, got, latency);
    }
};

TEST_F(E2EIChsSchoolVoice, AToneAtTheTeacherIsHeardByThePupilsAndAPupilsByTheTeacher)
{
    if (!pt.start() || !pa.start() || !pb.start())
        GTEST_SKIP() << "no PulseAudio";
    t = run("10001", pt);
    const int a = run("10002", pa), b = run("10003", pb);
    // Every client's address from the login is known before the lesson: voice by datagrams reaches
    // only those who tell it again in the lesson.
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, uid, 2, 109)) << uid;
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("type") == "1"; })) << out(t).toStdString();
    roomNum = last.value("room").toInt();
    ASSERT_GT(roomNum, 0);
    ASSERT_NO_FATAL_FAILURE(enter(a, "10002"));
    ASSERT_NO_FATAL_FAILURE(enter(b, "10003"));
    for (int p : {a, b})
        ASSERT_TRUE(roomIs(p, [](const TE2EState &r) { return r.value("sound") == "1"; })) << out(p).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("capture") == "1" && r.value("users") == "3"; }))
        << out(t).toStdString();
    // B takes the voice over its connection, A by datagrams.
    say(b, "icsclrecv tcp");
    ASSERT_TRUE(frame(true, "10003", 0, 61)) << out(b).toStdString();

    QList<QByteArray> heard;
    QList<qint64> lat;
    listen(pt, {&pa, &pb}, 400, heard, lat);
    ASSERT_NO_FATAL_FAILURE(e2epulse::expect_Heard("chess lesson voice", {"pupil 0", "pupil 1"}, heard, lat, 400));
    EXPECT_EQ(count(false, "10002", 1, 62), 0);
    EXPECT_GT(count(false, "10003", 1, 62), 0);

    // The teacher hands A the microphone: A's tone is heard at the teacher, by datagrams, which
    // reach him only because he told the server where he is.
    say(a, "icsclhand up");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("rows").contains("10002:26"); }))
        << out(t).toStdString();
    say(t, "icsclmic 10002");
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) { return r.value("mic") == "10002" && r.value("capture") == "1"; }))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) { return r.value("play") == "1" && r.value("rtmic") == "1"; }))
        << out(t).toStdString();
    heard.clear();
    lat.clear();
    listen(pa, {&pt}, 600, heard, lat);
    ASSERT_NO_FATAL_FAILURE(e2epulse::expect_Heard("chess lesson voice", {"teacher"}, heard, lat, 600));
    EXPECT_EQ(count(false, "10001", 1, 62), 0);

    // The teacher takes it back: nothing plays at his side any more. B goes back to datagrams and
    // hears the teacher by UDP.
    say(t, "icsclmic 10001");
    ASSERT_TRUE(roomIs(t, [](const TE2EState &r) {
        return r.value("mic") == "10001" && r.value("play") == "0" && r.value("rtmic") == "0";
    })) << out(t).toStdString();
    const int byTcp = count(false, "10003", 1, 62);
    const int back = frames.size();
    say(b, "icsclrecv udp");
    ASSERT_TRUE(frame(true, "10003", 0, 61, back)) << out(b).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TE2EState &r) { return r.value("play") == "1"; })) << out(b).toStdString();
    heard.clear();
    lat.clear();
    listen(pt, {&pb}, 500, heard, lat);
    ASSERT_NO_FATAL_FAILURE(e2epulse::expect_Heard("chess lesson voice", {"pupil B"}, heard, lat, 500));
    EXPECT_EQ(count(false, "10003", 1, 62), byTcp);
}

} // namespace e2eichsschool
