// Two real game clients relaying through the stand-in: an invitation refused at the other
// client's dialog, short messages both ways, a friend added and the window closed with its
// question and logout. Driven through the clients' test command file (see CKZUiScript.h).
#include "CE2EGames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2erelays {
class E2ERelays : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
};

TEST_F(E2ERelays, InviteRefusedShortMessagesFriendAndClose)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    const QString nickB = srv.config().find_ById("10002")->nick;
    ASSERT_TRUE(dump_Has(a, "users=", nickB)) << out(a).toStdString();

    // A invites B from the hall's user menu; B sees the invitation dialog and refuses it.
    int mark = frames.size();
    say(a, "invite 10002", b);
    ASSERT_TRUE(frame(true, "10001", 0, 3, mark, "10002")) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(b, "invitation from=", "10001")) << out(b).toStdString();
    say(b, "answer refuse");
    EXPECT_TRUE(frame(true, "10002", 1, 4, mark, "[1, \"10001\"]")) << out(b).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 3, mark, "[1, \"10002\""));
    const QString refused = e2e_LangText("MSG_GAMEAPPLYREFUSE");
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_TRUE(dump_Has(a, "hallinfo=", refused)) << out(a).toStdString();
    EXPECT_FALSE(dump_Value(b, "invitation from=").contains("10001")); // the dialog is gone

    // Short messages: A writes, B's dialog shows it with A's id; B replies from that dialog.
    mark = frames.size();
    say(a, "shortmsg 10002 hello <b>B</b>");
    ASSERT_TRUE(frame(false, "10002", 1, 152, mark, "hello")) << out(a).toStdString();
    EXPECT_TRUE(dump_Has(b, "shortmsg ", "from=10001 text=hello <b>B</b>")) << out(b).toStdString();
    const QString shot = e2e_Artifact("e2e_relays_shortmsg.png");
    EXPECT_TRUE(shot_Taken(b, "shotmsg", shot, "ui: shotmsg"));
    EXPECT_TRUE(QFile::exists(shot));
    say(b, "reply hi A");
    ASSERT_TRUE(frame(true, "10002", 0, 151, mark, "hi A")) << out(b).toStdString();
    EXPECT_TRUE(dump_Has(a, "shortmsg ", "from=10002 text=hi A")) << out(a).toStdString();
    EXPECT_FALSE(dump_Value(b, "shortmsg ").contains("from=10001")); // sending closed B's dialog

    // A adds B as a friend from the user menu; the server's answer fills A's friends list.
    mark = frames.size();
    say(a, "friend 10002");
    ASSERT_TRUE(frame(true, "10001", 0, 140, mark, "10002")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 141, mark, "10002"));
    EXPECT_TRUE(dump_Has(a, "friends=", "10002")) << out(a).toStdString();

    // A closes its window: the quit question, answered yes; the logout before the link closes.
    EXPECT_FALSE(out(a).contains("ui: box")) << out(a).toStdString(); // no box so far
    mark = frames.size();
    say(a, "close");
    const QString sure = e2e_LangText("MSG_SUREQUIT");
    ASSERT_FALSE(sure.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: box " + sure); }, 15000)) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 2, mark)) << out(a).toStdString();
    EXPECT_TRUE(event("game 1001: 10001 logged out"));
    EXPECT_TRUE(progs[a]->wait_Ended(15000)) << out(a).toStdString();
    EXPECT_EQ(progs[a]->proc.exitStatus(), QProcess::NormalExit);
    // B stays, and hears that A left.
    EXPECT_TRUE(frame(false, "10002", 2, 106, mark, "10001"));
    EXPECT_EQ(progs[b]->proc.state(), QProcess::Running);
}

// An invitation left unanswered lapses after 15 seconds: both halls say so, the invited one
// naming the inviter.
TEST_F(E2ERelays, UnansweredInvitationLapsesWithALineAtBothEnds)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(dump_Has(a, "users=", srv.config().find_ById("10002")->nick)) << out(a).toStdString();
    const int mark = frames.size();
    say(a, "invite 10002", b);
    ASSERT_TRUE(dump_Has(b, "invitation from=", "10001")) << out(b).toStdString();
    // the invited client's own answer when its dialog runs out
    ASSERT_TRUE(frame(true, "10002", 1, 4, mark, "[2, \"10001\"]", 30000)) << out(b).toStdString();
    const QString lapsed = e2e_LangText("MSG_GAMEAPPLYLAPSED").replace("%1%", srv.config().find_ById("10001")->nick);
    ASSERT_FALSE(lapsed.isEmpty());
    EXPECT_TRUE(dump_Has(b, "hallinfo=", lapsed)) << out(b).toStdString();
    EXPECT_FALSE(dump_Value(b, "invitation from=").contains("10001"));
    EXPECT_TRUE(dump_Has(a, "hallinfo=", e2e_LangText("MSG_GAMEAPPLYOVERTIME"))) << out(a).toStdString();
}
// The inviter cancels at the terms dialog: the invited player, waiting in the new room, is told.
TEST_F(E2ERelays, TermsCancelledByTheInviterAreToldToTheInvited)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(dump_Has(a, "users=", srv.config().find_ById("10002")->nick)) << out(a).toStdString();
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, a, b, room));
    // once the terms dialog is up, the inviter cancels it
    ASSERT_TRUE(shows(a, "terms")) << out(a).toStdString();
    say(a, "terms cancel");
    const QString cancelled = e2e_LangText("MSG_GAMEPLAYCANCEL");
    ASSERT_FALSE(cancelled.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const int m = out(b).size();
            say(b, "room");
            e2e_WaitUntil([&] { return out(b).mid(m).contains("ui: room"); }, 3000);
            return out(b).mid(m).contains(cancelled);
        },
        20000))
        << out(b).toStdString();
}

// A player of the running score contest's game (the stand-in pairs 10001 with 10002) sees the
// button's cancel caption switched off: a cancel there does nothing. Another user may register.
TEST_F(E2ERelays, ScoreButtonIsOffForAPlayerOfTheRunningContest)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int c = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(c).toStdString();
    const QString cancel = e2e_LangText("USGP_CNT_SCRCTCANCEL"), join = e2e_LangText("USGP_CNT_JNSCRCT");
    ASSERT_FALSE(cancel.isEmpty());
    ASSERT_TRUE(dump_Has(a, "scorebtn=", cancel)) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(c, "hallinfo=", QString())) << out(c).toStdString();
    // the hall is up and its setup done: what the buttons show now is what stays
    ASSERT_TRUE(dump_Has(a, "users=", srv.config().find_ById("10003")->nick)) << out(a).toStdString();
    EXPECT_EQ(dump_Value(a, "scorebtn="), cancel + " enabled=0") << out(a).toStdString();
    EXPECT_EQ(dump_Value(c, "scorebtn="), join + " enabled=1") << out(c).toStdString();
}
// A manager runs contests and plays in none: his score button is off from the login on, also
// after the zone has set the buttons from his scores and money.
TEST_F(E2ERelays, ScoreButtonIsOffForAManagerFromTheStart)
{
    const int m = runPexa("10010");
    ASSERT_TRUE(loggedIn("10010")) << out(m).toStdString();
    const QString join = e2e_LangText("USGP_CNT_JNSCRCT");
    ASSERT_TRUE(dump_Has(m, "scorebtn=", join)) << out(m).toStdString();
    ASSERT_TRUE(dump_Has(m, "users=", srv.config().find_ById("10010")->nick)) << out(m).toStdString();
    EXPECT_EQ(dump_Value(m, "scorebtn="), join + " enabled=0") << out(m).toStdString();
    screen(m, "e2e_hall_manager_scorebtn.png");
}
} // namespace e2erelays
