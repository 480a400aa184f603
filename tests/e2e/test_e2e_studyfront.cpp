// A study window left open while the player's next game begins, for every game kind: the new room
// comes in front of it and takes the keys and clicks, and so does the game when it starts; the
// study window stays open behind, no longer above everything. The player's client runs on an X server of the test's own (Xvfb, no
// window manager), where windows really stack.
#include "CE2EGames.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <ostream>

namespace e2estudyfront {

struct TKindCase
{
    int kind;
    const char *name;
    const char *resign; // the owner resigns
    int resignId;       // the frame his client sends for it
};

const TKindCase kCases[] = {
    {0, "Go", "press Btn_ToLoss", 706},
    {1, "ChineseChess", "ccpress Btn_ToLoss", 20106},
    {2, "Chess", "icpress Btn_ToLoss", 30106},
    {3, "Draughts", "pdpress Btn_ToLoss", 40040},
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EStudyFront : public TE2EGameTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    QProcess xvfb;
    QString display;

    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        // The server writes its display number once it takes clients.
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(20000));
        ASSERT_TRUE(e2e_WaitUntil([&] { return xvfb.canReadLine() || xvfb.state() != QProcess::Running; }, 30000));
        display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
        ASSERT_GT(display.size(), 1) << xvfb.readAllStandardError().toStdString();
        start_Standin();
    }
    void TearDown() override
    {
        TE2EGameTest::TearDown();
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            if (!xvfb.waitForFinished(10000))
                xvfb.kill();
            xvfb.waitForFinished(10000);
        }
    }
    QHash<QString, QString> onScreen() const
    {
        return {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}, {QStringLiteral("DISPLAY"), display}};
    }

    // The client's study windows as "shown=<n> ontop=<n> front=<window>", asked until pred holds;
    // the last answer is left in seen.
    bool studyIs(int who, const std::function<bool(const QString &)> &pred, QString &seen)
    {
        return e2e_WaitUntil(
            [&] {
                seen = answer(who, "studylook", "studylook");
                return pred(seen);
            },
            20000);
    }
};

TEST_P(E2EStudyFront, NextGamesRoomComesInFrontOfTheOpenStudyWindow)
{
    const TKindCase &kc = GetParam();
    const int a = runPexa("10001", kc.kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    const int b = runPexa("10002", kc.kind, onScreen());
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(kc.kind, a, b, g));

    // The game ends; the other player studies it and leaves the study window open, above
    // everything while he works in it.
    const int mark = int(frames.size());
    say(a, kc.resign);
    ASSERT_TRUE(frame(true, "10001", 0, kc.resignId, mark)) << out(a).toStdString();
    auto over = [](const TE2EState &s) { return !s.value("result").isEmpty() && s.value("result") != "-"; };
    ASSERT_TRUE(room_StateIs(kc.kind, b, over)) << out(b).toStdString();
    say(b, QStringLiteral("roombtn %1 Btn_RStudy press").arg(g.room));
    QString seen;
    ASSERT_TRUE(studyIs(
        b, [](const QString &l) { return l.contains("shown=1 ontop=1") && l.contains("over=study"); }, seen))
        << seen.toStdString() << "\n"
        << out(b).toStdString();

    // Both leave the finished room; a new game: his new room is in front, the study window open
    // behind it.
    for (int w : {a, b}) {
        say(w, QStringLiteral("roomexit %1").arg(g.room));
        EXPECT_TRUE(e2e_WaitUntil([&] { return answer(w, "layout", "layout").contains(" rooms=0 "); }, 20000))
            << out(w).toStdString();
    }
    int room2 = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kc.kind, a, b, room2));
    EXPECT_TRUE(studyIs(
        b,
        [](const QString &l) {
            return l.contains("shown=1 ontop=0") && l.contains("front=main") && l.contains("over=main");
        },
        seen))
        << seen.toStdString() << "\n"
        << out(b).toStdString();

    // He turns to the hall and to the study window while the terms are settled; the game begins
    // in front of both, on its own tab.
    say(b, "studylook front");
    ASSERT_TRUE(studyIs(
        b, [](const QString &l) { return l.contains("over=study"); }, seen))
        << seen.toStdString();
    say(b, "showpage 0");
    EXPECT_TRUE(e2e_WaitUntil([&] { return answer(b, "layout", "layout").contains(" page=0 "); }, 20000))
        << out(b).toStdString();
    TE2EGameStart g2;
    ASSERT_NO_FATAL_FAILURE(agree_Terms(kc.kind, a, b, g2));
    EXPECT_TRUE(studyIs(
        b, [](const QString &l) { return l.contains("shown=1") && l.contains("front=main over=main"); }, seen))
        << seen.toStdString() << "\n"
        << out(b).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return answer(b, "layout", "layout").contains(" page=2 "); }, 20000))
        << answer(b, "layout", "layout").toStdString();
    // A picture of his screen, for looking at by eye.
    const QString shot = e2e_Artifact(QStringLiteral("e2e_studyfront_%1.png").arg(QLatin1String(kc.name)));
    EXPECT_TRUE(shot_Taken(b, "rootshot", shot, "ui: rootshot 1 " + shot));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EStudyFront, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase> &i) { return std::string(i.param.name); });

} // namespace e2estudyfront
