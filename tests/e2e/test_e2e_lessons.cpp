// A Go lesson recording written by the client's own writer is handed out by the stand-in; a real
// game client fetches it into its lesson playback room and plays it: at a quarter, at half way and
// at the end the board is the one the recorded actions give up to that tick, a backward seek and a
// jump to the end agree, the texts are shown once, the judgement popup opens inside the room's
// page and the study window counts the final position. Driven through the client's test commands (CKZUiScript_Lessons.cpp).
#include "CE2EEnv.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2elessons {

using R = TTenroRecdUtils;

struct TAct
{
    int tick;
    int x, y, col; // a stone; col 0: no stone
};

// Stones of the lesson with their ticks; the one at tick 55 is a trial stone taken back at 60.
const TAct kStones[] = {{10, 3, 15, 1},  {40, 15, 3, 2}, {55, 10, 10, 1},
                        {80, 16, 16, 1}, {120, 2, 2, 2}, {190, 17, 17, 1}};

QByteArray lesson()
{
    QByteArray a = R::crtMsgBts_IniA(19, {{1, 3, 3}, {2, 15, 15}}, {{QLatin1Char('A'), 9, 9}});
    a += R::crtMsgBts_GoStone(10, 3, 15, 1);
    a += R::crtMsgBts_GoMark(20, 4, 4, QLatin1Char('B'));
    a += R::crtMsgBts_ShowTxt(30, QStringLiteral("lesson one"));
    a += R::crtMsgBts_GoStone(40, 15, 3, 2);
    a += R::crtMsgBts_GoBeginStudy(50);
    a += R::crtMsgBts_GoStone(55, 10, 10, 1);
    a += R::crtMsgBts_GoEndStudy(60);
    a += R::crtMsgBts_GO_SmcDgm(70, QStringLiteral("d1"), QStringLiteral("10009"), QStringLiteral("(;SZ[19];B[dd])"),
                                QString(), QStringLiteral("a note"), QStringLiteral("rival"), QStringLiteral("5d"));
    a += R::crtMsgBts_GoStone(80, 16, 16, 1);
    a += R::crtMsgBts_GoStone(120, 2, 2, 2);
    a += R::crtMsgBts_ShowTxt(150, QStringLiteral("lesson two"));
    a += R::crtMsgBts_GoStone(190, 17, 17, 1);
    // Twenty seconds of (silent) PCM voice.
    return R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_GO, R::SDTYPE_PCM, QByteArray(16000 * 20, '\0'), 20, a));
}

// The listener's board after every action up to a tick: the set-up, the stones, the trial's
// stone only while the trial is open (50-59).
QString model(int tick)
{
    QByteArray b(19 * 19, '0');
    b[3 * 19 + 3] = '1';
    b[15 * 19 + 15] = '2';
    for (const TAct &s : kStones) {
        const bool trial = s.tick == 55;
        if (s.tick <= tick && (!trial || tick < 60))
            b[s.x * 19 + s.y] = char('0' + s.col);
    }
    return QString::fromLatin1(b);
}

class E2ELessons : public TE2ETest
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        const QString path = folder.path + "lesson-7.sgd";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lesson());
        f.close();
        cfg.params.insert(QStringLiteral("lesson.7"), path);
        start_Standin(&cfg);
    }
    TE2EState last;
    bool lessonIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "lesson state", "lesson", pred, last, 20000, "pane");
    }
};

TEST_F(E2ELessons, ARecordingFromTheServerPlaysSeeksAndIsStudied)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "lesson open");
    say(a, "lesson fetch 7");
    ASSERT_TRUE(frame(true, "10001", 0, 182)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 183)) << out(a).toStdString();
    ASSERT_TRUE(lessonIs(a, [](const TE2EState &s) { return s.value("playing") == "1"; })) << out(a).toStdString();
    // The sound bar: replay, pause and volume as pictures (their texts are the hints).
    EXPECT_EQ(last.value("soundbar"), "3");

    // A quarter (tick 50: the trial just opened), half way (tick 100), back to a quarter.
    for (const auto &[pos, tick] : {std::pair{25, 50}, std::pair{50, 100}, std::pair{25, 50}}) {
        say(a, QStringLiteral("lesson seek %1").arg(pos));
        say(a, "lesson pause");
        ASSERT_TRUE(lessonIs(a, [&](const TE2EState &s) { return s.value("tick") == QString::number(tick); }))
            << pos << " " << out(a).toStdString();
        EXPECT_EQ(last.value("board"), model(tick)) << pos;
        EXPECT_EQ(last.value("mode"), tick == 50 ? "13" : "12") << pos;
        EXPECT_EQ(last.value("pane").count("lesson_one"), 1) << last.value("pane").toStdString();
        // The bar shows the played part (and its thumb) as drawn, not only as a number.
        EXPECT_NEAR(last.value("bar").toInt(), pos + 5, 8) << pos;
    }
    EXPECT_EQ(last.value("pane").count("lesson_two"), 0);

    // The end: every action, playback stopped at the full length.
    say(a, "lesson seek 100");
    ASSERT_TRUE(lessonIs(a, [](const TE2EState &s) { return s.value("tick") == "200"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("board"), model(200));
    EXPECT_EQ(last.value("playing"), "0");
    EXPECT_EQ(last.value("pos"), "100");
    EXPECT_GE(last.value("bar").toInt(), 95);
    EXPECT_EQ(last.value("pane").count("lesson_two"), 1);

    // The judgement popup over the final position, pictured.
    say(a, "lesson orbit");
    ASSERT_TRUE(lessonIs(a, [](const TE2EState &s) { return s.value("popup") == "1"; })) << out(a).toStdString();
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_lesson_playback.png");
    QFile::remove(shot);
    say(a, "lesson shot " + shot);
    EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(shot); }, 10000));
    // It is part of the room's page: another tab in front hides it, the room's brings it back.
    say(a, "zonetab");
    EXPECT_TRUE(lessonIs(a, [](const TE2EState &s) { return s.value("popup") == "0"; })) << out(a).toStdString();
    say(a, "lesson shot " + shot);
    EXPECT_TRUE(lessonIs(a, [](const TE2EState &s) { return s.value("popup") == "1"; })) << out(a).toStdString();

    // The study window on the room's board counts the final position.
    say(a, "lesson study");
    say(a, "study count");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "study state", "study", [](const TE2EState &s) { return s.value("mode") == "3"; }, st, 20000, "memo"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("st"), "7"); // the free board's seven stones as moves, at the last
    EXPECT_FALSE(st.value("memo").isEmpty());
}

} // namespace e2elessons
