// Mouse gestures in a Go game between two real clients and the stand-in: a double click on the
// territory button shows the judgement on the board and leaves it there, as one click does; the
// next double click takes it off again. Driven through "dblpress" (CKZUiScript_Play.cpp).
#include "CE2EGames.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2egogestures {

class E2EGoGestures : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    static int moves(const TE2EState &s) { return int(s.value("moves").split(';', Qt::SkipEmptyParts).size()); }
    // The player clicks the point on his turn; done once both boards show the move.
    void play(int who, const QString &uid, int x, int y, int other, int count)
    {
        ASSERT_TRUE(room_StateIs(0, who, [](const TE2EState &s) { return s.value("turn") == "1"; }))
            << out(who).toStdString();
        const int sent = this->count(true, uid, 0, 701);
        say(who, QStringLiteral("click %1 %2").arg(x).arg(y));
        ASSERT_TRUE(e2e_WaitUntil([&] { return this->count(true, uid, 0, 701) > sent; }, 15000))
            << out(who).toStdString();
        for (int w : {who, other})
            ASSERT_TRUE(room_StateIs(0, w, [count](const TE2EState &s) { return moves(s) == count; }))
                << out(w).toStdString();
    }
};

TEST_F(E2EGoGestures, DoubleClickOnTheTerritoryButtonLeavesTheJudgementShown)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    TE2EGameStart g;
    // A owns the room and plays black; the terms allow the territory judgement.
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g,
                                       {{0,
                                         "terms game_road=9 game_rule=idx:0 time_base=first time_sec=10 "
                                         "time_count=3 stone_col=idx:0 orbit=on",
                                         0, 601},
                                        {1, "terms agree", 1, 602}}));
    ASSERT_NO_FATAL_FAILURE(play(a, "10001", 2, 2, b, 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "10002", 6, 6, a, 2));

    const TE2EState before = room_State(0, a);
    ASSERT_EQ(before.value("orbit"), "0") << out(a).toStdString();
    say(a, "dblpress Btn_ROrbit");
    TE2EState shown;
    ASSERT_TRUE(room_StateIs(0, a, [&](const TE2EState &s) {
        shown = s;
        return s.value("memo") != before.value("memo");
    })) << out(a).toStdString();
    // The judgement is on the board and its lead line in the memo.
    EXPECT_EQ(shown.value("orbit"), "1") << out(a).toStdString();
    EXPECT_TRUE(shown.value("memo").contains(e2e_LangText("MSG_GAMEOVERJPN"))) << shown.value("memo").toStdString();
    // A picture of the board with the judgement on it.
    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_gogestures_judgement.png");
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    QFile::remove(shot);
    say(a, "shot " + shot);
    EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(shot); }, 10000));

    // The next double click takes it off; the memo keeps its lines. The other player's board
    // never showed it.
    say(a, "dblpress Btn_ROrbit");
    EXPECT_TRUE(room_StateIs(0, a, [](const TE2EState &s) { return s.value("orbit") == "0"; })) << out(a).toStdString();
    EXPECT_EQ(room_State(0, a).value("memo"), shown.value("memo"));
    EXPECT_EQ(room_State(0, b).value("orbit"), "0");
}

} // namespace e2egogestures
