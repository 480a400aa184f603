// Two real game clients in the hall of the stand-in. The clients' hall is driven through its
// test-only command file (TENRO_UI_SCRIPT, see CKZUiScript.h): typed lines and button clicks go
// to the real widgets, and the lists and the pane are read back from the widgets as "ui:" lines.
#include "CE2EEnv.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>

namespace e2ehall {
// A nickname holding markup: it must arrive as text.
const QString MARKUP_NICK = QStringLiteral("Ann<b>X</b>");

QString langText(const char *key)
{
    return e2e_LangText(key);
}

class E2EHall : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10001").nick = MARKUP_NICK;
        start_Standin(&cfg);
    }

    // The last value printed for "ui: <key>=" after asking for a dump.
    QString dumped(int who, const QString &key)
    {
        TE2EProgram &p = *progs.at(size_t(who));
        const int mark = p.text().size();
        say(who, "dump");
        QString value;
        e2e_WaitUntil(
            [&] {
                const QString t = p.text().mid(mark);
                const QRegularExpression re("ui: " + key + "=([^\\n]*)");
                auto m = re.match(t);
                if (!m.hasMatch())
                    return false;
                value = m.captured(1);
                return true;
            },
            10000);
        return value;
    }
    // The user ids of the open play room's user list, "none" without a room.
    QString roomUsers(int who)
    {
        const int mark = progs[size_t(who)]->text().size();
        say(who, "room");
        QString users = QStringLiteral("none");
        e2e_WaitUntil(
            [&] {
                const QString t = progs[size_t(who)]->text().mid(mark);
                auto m = QRegularExpression("ui: room(?:=.* users=(\\S*) chat=| none)").match(t);
                if (!m.hasMatch())
                    return false;
                users = m.captured(1).isNull() ? QStringLiteral("none") : m.captured(1);
                return true;
            },
            10000);
        return users;
    }
    bool dumpHas(int who, const QString &key, const QString &part, int ms = 15000)
    {
        return e2e_WaitUntil([&] { return dumped(who, key).contains(part); }, ms);
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
};

TEST_F(E2EHall, TwoClientsListEachOtherChatEnterRoomsPairAndLeave)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << progs[0]->text().toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << progs[1]->text().toStdString();
    const QString nickB = cfg.find_ById("10002")->nick;

    // Each lists the other (A after B's arrival, B from its list), the own row first.
    EXPECT_TRUE(dumpHas(a, "users", nickB)) << progs[a]->text().toStdString();
    EXPECT_TRUE(dumpHas(b, "users", MARKUP_NICK)) << progs[b]->text().toStdString();
    EXPECT_EQ(dumped(b, "users").section(',', 0, 0), nickB);

    // A's hall line reaches B with A's nickname and the line as text, not as markup.
    say(a, "chat hi <i>there</i>");
    ASSERT_TRUE(frame(true, "10001", 2, 902, 0, "there"));
    EXPECT_TRUE(dumpHas(b, "hallinfo", MARKUP_NICK)) << progs[b]->text().toStdString();
    const QString line = dumped(b, "hallinfo");
    EXPECT_TRUE(line.contains("<i>there</i>")) << line.toStdString();

    // A room the server announces appears in both halls, at its place (a play room goes last).
    TStandinRoom room;
    room.kind = 0;
    room.num = 77;
    room.type = 3;
    room.desc = "new room";
    srv.announce_Room(srv.game_SrvOf("10001", 0), room);
    EXPECT_TRUE(dumpHas(a, "rooms", "77"));
    EXPECT_TRUE(dumpHas(b, "rooms", "77"));
    EXPECT_EQ(dumped(a, "rooms").section(',', -1), "77");
    EXPECT_EQ(dumped(a, "rooms"), dumped(b, "rooms"));

    // B types "/77": the entry request goes out, no chat.
    int mark = frames.size();
    say(b, "chat /77");
    EXPECT_TRUE(frame(true, "10002", 0, 904, mark, "77"));
    EXPECT_TRUE(event("game 1001: 10002 entered room 77"));

    // A enters the same room: each room's user list shows the other; A leaves and B's list loses
    // him.
    say(a, "chat /77");
    EXPECT_TRUE(event("game 1001: 10001 entered room 77"));
    EXPECT_TRUE(e2e_WaitUntil([&] { return roomUsers(a).contains("10002"); }, 15000)) << progs[a]->text().toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return roomUsers(b).contains("10001"); }, 15000)) << progs[b]->text().toStdString();
    say(a, "press Btn_RExtRoom");
    EXPECT_TRUE(e2e_WaitUntil([&] { return roomUsers(a) == "none"; }, 15000)) << progs[a]->text().toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return !roomUsers(b).contains("10001"); }, 15000))
        << progs[b]->text().toStdString();

    // Readiness: 0/20 [0, 1] and the count comes back to everyone.
    mark = frames.size();
    say(a, "ready");
    EXPECT_TRUE(frame(true, "10001", 0, 20, mark, "[0, 1]"));
    EXPECT_TRUE(frame(false, "10002", 1, 21, mark, "[0, 1]"));

    // A's automatic pairing offers B, B refuses at its invitation dialog, and the run ends with
    // the failure line.
    mark = frames.size();
    say(a, "autoapply");
    EXPECT_TRUE(frame(true, "10001", 0, 3, mark, "10002"));
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "dump");
            return e2e_WaitUntil([&] { return progs[b]->has_Text("ui: invitation from=10001"); }, 1000);
        },
        15000))
        << progs[b]->text().toStdString();
    say(b, "answer refuse");
    EXPECT_TRUE(frame(true, "10002", 1, 4, mark, "[1, \"10001\"]"));
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[a]->has_Text("ui: note autoapp failed"); }, 15000))
        << progs[a]->text().toStdString();
    const QString fail = langText("MSG_GMAUTOAPPFAIL");
    ASSERT_FALSE(fail.isEmpty());
    // The failure line, then B's refusal.
    EXPECT_TRUE(dumpHas(a, "hallprev", fail)) << progs[a]->text().toStdString();
    EXPECT_TRUE(dumped(a, "hallinfo").contains(langText("MSG_GAMEAPPLYREFUSE")));

    // A picture of the filled hall when asked for.
    if (const QString shot = qEnvironmentVariable("TENRO_E2E_SHOT"); !shot.isEmpty()) {
        say(a, "shot " + shot);
        e2e_WaitUntil([&] { return progs[a]->has_Text("ui: shot"); }, 10000);
    }

    // B logs out and leaves A's list.
    const pid_t bpid = pid_t(progs[b]->proc.processId());
    ::kill(bpid, SIGTERM);
    EXPECT_TRUE(event("game 1001: 10002 logged out"));
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[a]->has_Text("ui: note user 10002 out"); }, 15000));
    EXPECT_FALSE(dumped(a, "users").contains(nickB));
    EXPECT_FALSE(progs[a]->has_Text("box:")) << progs[a]->text().toStdString();
}
// An account that logs in under a chat ban (10004, 600 s) is told so when it tries to chat, and its
// hall line goes nowhere; the other player's pane never shows it.
TEST_F(E2EHall, ChatBannedUserIsToldAndHisLineReachesNobody)
{
    const TStandinAccount *banned = cfg.find_ById("10004");
    ASSERT_TRUE(banned && banned->gmLoginCode == 3006) << "the configuration's banned account";
    const int a = runPexa("10004");
    ASSERT_TRUE(loggedIn("10004")) << progs[0]->text().toStdString();
    const int b = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << progs[1]->text().toStdString();
    say(a, "boxes yes");
    say(b, "chat line before");
    ASSERT_TRUE(dumpHas(b, "hallinfo", "line before"));
    say(a, "chat banned line");
    const QString told = langText("MSG_FBTMSG_SHOW").section(QLatin1Char('%'), 0, 0);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[a]->has_Text("ui: box " + told); }, 15000))
        << progs[a]->text().toStdString();
    // The box came instead of the line: nothing went out, and the other's pane ends as before.
    EXPECT_EQ(count(true, "10004", 2, 902), 0);
    EXPECT_FALSE(dumped(b, "hallinfo").contains("banned line"));
    // The line stays in A's entry; sent again it is refused again and told again.
    EXPECT_EQ(dumped(a, "hallentry"), QStringLiteral("banned line"));
    const qsizetype boxes = progs[a]->text().count("ui: box " + told);
    say(a, "chat banned line");
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[a]->text().count("ui: box " + told) > boxes; }, 15000))
        << progs[a]->text().toStdString();
    EXPECT_EQ(dumped(a, "hallentry"), QStringLiteral("banned line"));
    EXPECT_EQ(count(true, "10004", 2, 902), 0);
}

// A diagram A shares from his study window reaches B's hall pane under A's nickname, and B's
// click on it opens it in his Go study window as the hall's.
TEST_F(E2EHall, ADiagramSharedToTheHallIsListedAndOpensForTheOtherClient)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << progs[0]->text().toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << progs[1]->text().toStdString();
    EXPECT_TRUE(dumpHas(b, "users", MARKUP_NICK)) << progs[b]->text().toStdString();

    say(a, "study record (;GM[1]FF[4]SZ[19];B[dd];W[pp];B[dp])");
    say(a, "study tohall corner fight");
    ASSERT_TRUE(frame(true, "10001", 0, 2235, 0, "corner fight")) << progs[a]->text().toStdString();
    ASSERT_TRUE(event("game: 10001 shares diagram sd1 to -1"));
    EXPECT_TRUE(dumpHas(b, "hallinfo", "corner fight")) << progs[b]->text().toStdString();
    EXPECT_TRUE(dumped(b, "hallinfo").contains(MARKUP_NICK)) << dumped(b, "hallinfo").toStdString();

    const int mark = progs[size_t(b)]->text().size();
    say(b, "halllink set_scdg sd1");
    say(b, "study note");
    EXPECT_TRUE(e2e_WaitUntil(
        [&] { return progs[size_t(b)]->text().mid(mark).contains("ui: study room=-1 note=corner_fight"); }, 15000))
        << progs[b]->text().mid(mark).toStdString();
}

} // namespace e2ehall
