// A chess lesson through the stand-in: a real teacher client makes a school room and acts on
// his board in every mode; two pupil clients, one from the start and one entering late from the
// room state, show the same board after every step.
#include "CE2EEnv.h"
#include "CKZICQiPu.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eichsschool {

class E2EIChsSchool : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    QString out(int who) { return progs.at(size_t(who))->text(); }
    TE2EState room(int who) { return dump_State(who, QStringLiteral("icsclroom"), QStringLiteral("icsclroom")); }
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
        say(who, QStringLiteral("enter %1").arg(roomNum));
        ASSERT_TRUE(frame(false, uid, 1, 30334)) << out(who).toStdString();
        ASSERT_TRUE(roomIs(who, [&](const TE2EState &r) { return r.value("type") == "4"; })) << out(who).toStdString();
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
    ASSERT_NO_FATAL_FAILURE(enter(early, "10002"));

    for (const char *c :
         {"icsclset on", "icsclpiece w k", "icsclclick e1", "icsclpiece w r", "icsclclick a1", "icsclpiece b k",
          "icsclclick e8", "icsclmark", "icsclclick d4", "icsclset off", "icsclclick a1", "icsclclick a7"})
        ASSERT_NO_FATAL_FAILURE(step(c));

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
    say(t, "shot " + shot);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(t).contains("ui: shot " + shot); }, 10000));
    EXPECT_TRUE(QFile::exists(shot));

    // The teacher's program dies: the pupils wait for him; he starts again and gets his room
    // back with the board as the pupils have it, and teaches on.
    const TE2EState before = room(early);
    const int gone = frames.size();
    progs[size_t(t)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 1, 509, gone)) << out(early).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 509, gone)) << out(late).toStdString();
    t = login("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 30335, gone)) << out(t).toStdString();
    ASSERT_TRUE(roomIs(t, [&](const TE2EState &r) { return r.value("type") == "1" && same(r, before); }))
        << out(t).toStdString();
    ASSERT_NO_FATAL_FAILURE(step("icsclnav next"));
    ASSERT_NO_FATAL_FAILURE(step("icsclclear"));
}

} // namespace e2eichsschool
