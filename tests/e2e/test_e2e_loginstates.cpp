// A real Go client against the stand-in, on what one login leaves to the next: a player who
// shows the record replay room full screen and is sent back to the login (a notice his client
// cannot read, "log in again") finds the hall after his new login with its title bar, tab strip
// and tool bar; the club button, whose list came at the first login, asks the new login's server
// for it again and opens the list. With TENRO_E2E_DISPLAY set the hall is kept as a screen picture.
#include "CE2EEnv.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eloginstates {

class E2ELoginStates : public TE2ETest
{
protected:
    bool loggedIn(const QString &uid, int from = 0) { return frame(false, uid, 1, 115, from); }
    bool layoutIs(int who, const std::function<bool(const TE2EState &)> &pred, TE2EState &st)
    {
        return dump_StateIs(who, "layout", "layout", pred, st);
    }
    // The club button clicked: the request goes out from mark on and the club list dialog is up.
    void clubListAsked(int who, const QString &uid, int mark)
    {
        say(who, "clubbtn");
        ASSERT_TRUE(frame(true, uid, 0, 116, mark)) << out(who).toStdString();
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            who, "clubdlg", "clubdlg", [](const TE2EState &s) { return s.value("list") == "1"; }, st))
            << out(who).toStdString();
    }
};

TEST_F(E2ELoginStates, FullScreenAndTheClubListEndWithTheLogin)
{
    start_Standin();
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    say(a, "boxes no"); // "close" or "log in again": again
    ASSERT_NO_FATAL_FAILURE(clubListAsked(a, "10001", 0));

    say(a, "qppc open");
    say(a, "qppc press Btn_FullScreenP");
    TE2EState st;
    ASSERT_TRUE(layoutIs(
        a,
        [](const TE2EState &s) {
            return s.value("fullscr") == "1" && s.value("titlebar") == "0" && s.value("tabs") == "0";
        },
        st))
        << out(a).toStdString();
    screen(a, "e2e_loginstates_qppc_fullscreen.png");

    // The server's notice of a user's logout, its body a list where his id belongs.
    const int mark = int(frames.size());
    TStandinServer::TSrvState &east = *srv.srv_States[0];
    const auto me = east.users.constFind("10001");
    ASSERT_TRUE(me != east.users.cend() && me->conn);
    srv.send(*me->conn, 2, 106, ser_Seq(ser_Int(1)));
    ASSERT_TRUE(event("game 1001: 10001 logged out")) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "login dump", "login", [](const TE2EState &s) { return s.value("shown") == "1"; }, st))
        << out(a).toStdString();
    // The login is a window of its own again, with its title bar.
    EXPECT_TRUE(layoutIs(
        a, [](const TE2EState &s) { return s.value("titlebar") == "1" && s.value("fullscr") == "0"; }, st))
        << st.value("titlebar").toStdString();
    say(a, "login server 0");
    ASSERT_TRUE(loggedIn("10001", mark)) << out(a).toStdString();

    EXPECT_TRUE(layoutIs(
        a,
        [](const TE2EState &s) {
            return s.value("fullscr") == "0" && s.value("titlebar") == "1" && s.value("tabs") == "1"
                   && s.value("tools") == "1";
        },
        st))
        << "titlebar=" << st.value("titlebar").toStdString() << " tabs=" << st.value("tabs").toStdString()
        << " tools=" << st.value("tools").toStdString();
    screen(a, "e2e_loginstates_hall_after_relogin.png");
    ASSERT_NO_FATAL_FAILURE(clubListAsked(a, "10001", mark));
}

} // namespace e2eloginstates
