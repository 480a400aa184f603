// A Chinese-chess player double-clicks a play room without a game in the hall's room list: the
// room opens on a tab of its own, waiting, with him in its user list; a second player who comes
// in the same way sees both, and the first sees the second arrive. A fresh room shows the board
// with its corner buttons and no tool bar; the bar comes with the corner toggle or the game start.
#include "CE2EGames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2eccroomentry {

constexpr int kCChess = 1;

class E2ECChsRoomEntry : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    bool listed(int who, const QStringList &ids)
    {
        TE2EState last;
        return dump_StateIs(
            who, QStringLiteral("uslist 1"), QStringLiteral("uslist 1 "),
            [&](const TE2EState &s) {
                const QString rows = s.value("rows");
                return std::all_of(ids.begin(), ids.end(),
                                   [&](const QString &id) { return rows.contains(id + QLatin1Char(':')); });
            },
            last);
    }
};

TEST_F(E2ECChsRoomEntry, DoubleClickOnAWaitingPlayRoomOpensItsTab)
{
    const int p = runPexa("10003", kCChess);
    ASSERT_TRUE(hall_Knows(p, "1")) << out(p).toStdString();
    say(p, "hallrm dbl 1");
    ASSERT_TRUE(event("game 2001: 10003 entered room 1")) << events.join('\n').toStdString();
    // The room that waits for a game: the entrant only watches it.
    ASSERT_TRUE(room_StateIs(kCChess, p, [](const TE2EState &s) {
        return s.value("ccroom") == "1" && s.value("type") == "3";
    })) << out(p).toStdString();
    EXPECT_TRUE(listed(p, {"10003"})) << out(p).toStdString();

    const int q = runPexa("10001", kCChess);
    ASSERT_TRUE(hall_Knows(q, "1")) << out(q).toStdString();
    say(q, "hallrm dbl 1");
    ASSERT_TRUE(room_StateIs(kCChess, q, [](const TE2EState &s) {
        return s.value("ccroom") == "1" && s.value("type") == "3";
    })) << out(q).toStdString();
    EXPECT_TRUE(listed(q, {"10003", "10001"})) << out(q).toStdString();
    EXPECT_TRUE(listed(p, {"10003", "10001"})) << out(p).toStdString();
}

// The room's buttons as its client shows them: shown, hint and a key of the board panel's picture.
TEST_F(E2ECChsRoomEntry, FreshRoomShowsTheBoardAloneUntilTheBarIsAskedForOrTheGameStarts)
{
    const int a = runPexa("10001", kCChess);
    const int b = runPexa("10002", kCChess);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    say(a, "boxes yes");
    say(b, "boxes yes");
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kCChess, a, b, room));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", room, c));
    const QString rm = QString::number(room);
    const auto btn = [&](int who, const char *name, const char *act = "") {
        return dump_State(who, QStringLiteral("roombtn %1 %2 %3").arg(rm, QLatin1String(name), QLatin1String(act)),
                          QStringLiteral("roombtn"));
    };
    const auto hint = [](const char *key) { return e2e_LangText(key).replace(QLatin1Char(' '), QLatin1Char('_')); };

    // The watcher: the board's corners hold turn, coordinates, full screen and the bar's toggle;
    // study stands in the right column; the bar with the game's tools is away.
    for (const char *name : {"Btn_TrsBoard", "Btn_ShowCodP", "Btn_FullScreenP", "Btn_ShowTools", "Btn_RStudy"})
        EXPECT_EQ(btn(c, name).value("shown"), "1") << name << "\n" << out(c).toStdString();
    for (const char *name : {"Btn_Regret", "Btn_StandOff", "Btn_ToLoss", "Btn_BgDiscuss"})
        EXPECT_EQ(btn(c, name).value("shown"), "0") << name;
    const TE2EState hidden = btn(c, "Btn_ShowTools");
    EXPECT_EQ(hidden.value("hint"), hint("HINT_SHOWTOOLBAR"));
    say(c, "ccpress Btn_TrsBoard");
    say(c, "ccpress Btn_ShowCodP");
    ASSERT_TRUE(wait_Ran(c));
    EXPECT_FALSE(out(c).contains("not possible")) << out(c).toStdString();

    // The toggle brings the bar, its picture and hint following, and takes it away again.
    const TE2EState shown = btn(c, "Btn_ShowTools", "press");
    EXPECT_EQ(shown.value("hint"), hint("HINT_HIDETOOLBAR"));
    EXPECT_EQ(btn(c, "Btn_Regret").value("shown"), "1");
    const TE2EState again = btn(c, "Btn_ShowTools", "press");
    EXPECT_EQ(again.value("hint"), hint("HINT_SHOWTOOLBAR"));
    EXPECT_EQ(btn(c, "Btn_Regret").value("shown"), "0");
    EXPECT_NE(shown.value("board"), again.value("board")) << "the toggle's picture follows the bar";
    screen(c, "e2e_ccroomentry_watcher.png");

    // The players' fresh rooms have no bar while they agree the terms; the start brings it.
    for (int w : {a, b})
        EXPECT_EQ(btn(w, "Btn_Regret").value("shown"), "0") << w;
    TE2EGameStart game;
    ASSERT_NO_FATAL_FAILURE(agree_Terms(kCChess, a, b, game));
    for (int w : {a, b}) {
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            w, "roombtn " + rm + " Btn_ToLoss", "roombtn",
            [](const TE2EState &s) { return s.value("shown") == "1" && s.value("enabled") == "1"; }, st))
            << out(w).toStdString();
        EXPECT_EQ(btn(w, "Btn_ShowTools").value("hint"), hint("HINT_HIDETOOLBAR"));
    }
    say(a, "raise");
    screen(a, "e2e_ccroomentry_player.png");
}

} // namespace e2eccroomentry
