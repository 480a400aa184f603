// States that must not outlive what set them, through real Pexa clients and the stand-in.
//
// A Chinese-chess play room left in full screen: the main window shows its title bar and its
// tabs again, for a player who leaves his running game (answering the question) and for a
// watcher; a player who says no stays in his full-screen room.
//
// A player who leaves the room while the terms are still being settled is free again: the next
// invitation comes up as a question on his screen instead of being answered "busy".
#include "CE2EGames.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eleavestates {

constexpr int kCChess = 1;

class E2EStatesLeave : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    TE2EState wnd(int who) { return dump_State(who, QStringLiteral("layout"), QStringLiteral("layout")); }
    bool wndIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("layout"), QStringLiteral("layout"), pred, last);
    }
    static bool full(const TE2EState &s) { return s.value("titlebar") == "0" && s.value("tabs") == "0"; }
    static bool laidOut(const TE2EState &s) { return s.value("titlebar") == "1" && s.value("tabs") == "1"; }
    bool inRoom(int who)
    {
        return !dump_State(who, QStringLiteral("ccroom"), QStringLiteral("ccroom")).value("type").isEmpty();
    }
    TE2EState last;
};

TEST_F(E2EStatesLeave, ChineseChessRoomLeftInFullScreenBringsTheTabsBack)
{
    const int a = runPexa("10001", kCChess);
    const int b = runPexa("10002", kCChess);
    const int c = runPexa("10003", kCChess);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    TE2EGameStart game;
    ASSERT_NO_FATAL_FAILURE(start_Game(kCChess, a, b, game));
    ASSERT_NO_FATAL_FAILURE(watch(kCChess, c, game.room));

    for (int w : {a, c}) {
        ASSERT_TRUE(wndIs(w, laidOut)) << out(w).toStdString();
        say(w, "ccpress Btn_FullScreenP");
        ASSERT_TRUE(wndIs(w, full)) << out(w).toStdString();
    }
    screen(a, "e2e_leavestates_room_fullscreen.png");

    // The player says no to leaving his running game: room and full screen stay.
    say(a, "boxes no");
    const qsizetype asked = out(a).size();
    say(a, "ccpress Btn_RExtRoom");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf(" -> no", asked) >= 0; }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(inRoom(a));
    EXPECT_TRUE(full(wnd(a))) << out(a).toStdString();

    // He says yes; the watcher leaves without a question. Both see the hall laid out again.
    say(a, "boxes yes");
    say(a, "ccpress Btn_RExtRoom");
    say(c, "ccpress Btn_RExtRoom");
    for (int w : {a, c}) {
        ASSERT_TRUE(e2e_WaitUntil([&] { return !inRoom(w); }, 20000)) << out(w).toStdString();
        ASSERT_TRUE(wndIs(w, laidOut)) << out(w).toStdString();
        EXPECT_LT(last.value("page").toInt(), 2) << "a room's page is still shown";
    }
    screen(a, "e2e_leavestates_left_fullscreen.png");
}

TEST_F(E2EStatesLeave, LeavingWhileTheTermsAreSettledLetsTheNextInvitationBeAsked)
{
    const int a = runPexa("10001", kCChess);
    const int b = runPexa("10002", kCChess);
    const int c = runPexa("10003", kCChess);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kCChess, a, b, room));
    // The owner's terms come first; the invited player leaves while he waits for them.
    ASSERT_TRUE(shows(a, "ccterms")) << out(a).toStdString();
    say(b, "ccpress Btn_RExtRoom");
    ASSERT_TRUE(e2e_WaitUntil([&] { return !inRoom(b); }, 20000)) << out(b).toStdString();

    const int mark = int(frames.size());
    say(c, "ccinvite 10002", b);
    ASSERT_TRUE(shows(b, "answer")) << out(b).toStdString();
    EXPECT_EQ(count(true, "10002", 0, 20005, mark), 0) << "answered without asking";
    say(b, "answer refuse");
    ASSERT_TRUE(frame(true, "10002", 0, 20005, mark)) << out(b).toStdString();
}

} // namespace e2eleavestates
