// The shared room user menu through real clients: in a Chinese-chess play room the owner opens
// the menu on the challenger (information, mute, unmute) and on a manager watching; the manager
// opens it on the challenger and kicks him from the room with the moderator's request. The
// stand-in sees each request with its id and user: on the wire the user information (1601) is 0/120,
// the room mute and unmute (1652, 1653) 0/163 and 0/165, the owner's kick (1651) 0/161 and the
// moderator's kick from the room (2200) 0/2000. Driven through "roommenu" (CKZUiScript_Rooms.cpp).
#include "CE2EEnv.h"

#include <gtest/gtest.h>

namespace e2eroommenus {

class E2ERoomMenus : public TE2ETest
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        for (TStandinAccount &a : cfg.accounts)
            if (a.id == "10003")
                a.role = 8;
        start_Standin(&cfg);
    }
    QString out(int who) { return progs.at(size_t(who))->text(); }
    int start(const QString &uid)
    {
        const int who = runPexa(uid, 1);
        EXPECT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The items the menu offers on usid, as the client printed them (waits for the line).
    QString items(int who, int room, const QString &usid, const QString &press = {})
    {
        const QString tag = QStringLiteral("ui: roommenu %1 items=").arg(usid);
        const qsizetype from = out(who).size();
        say(who, QStringLiteral("roommenu %1 %2 %3").arg(room).arg(usid, press).trimmed());
        QString line;
        e2e_WaitUntil(
            [&] {
                const qsizetype at = out(who).indexOf(tag, from);
                if (at < 0)
                    return false;
                line = out(who).mid(at + tag.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
                return true;
            },
            15000);
        return line;
    }
    // Repeats a command until the frame shows up (a dialog may not be open yet).
    bool until(int who, const QString &cmd, bool in, const QString &uid, int kind, int id, int ms = 20000)
    {
        const int before = count(in, uid, kind, id);
        return e2e_WaitUntil(
            [&] {
                say(who, cmd);
                return e2e_WaitUntil([&] { return count(in, uid, kind, id) > before; }, 500);
            },
            ms);
    }
};

TEST_F(E2ERoomMenus, PlayRoomUserMenuSendsEachRequestAndTheManagerKicksFromTheRoom)
{
    const int a = start("10001"), b = start("10002");
    say(a, "ccinvite 10002", b);
    ASSERT_TRUE(until(b, "answer accept", false, "10002", 1, 20007, 30000)) << out(b).toStdString();
    int room = 0;
    for (const auto &f : frames)
        if (!f.in && f.kind == 1 && f.id == 20007 && f.who.endsWith(" 10001"))
            room = f.text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    ASSERT_GT(room, 0);
    ASSERT_TRUE(until(a, "ccterms agree", true, "10001", 0, 20051)) << out(a).toStdString();
    ASSERT_TRUE(until(b, "ccterms edit stone_col=idx:0", true, "10002", 1, 20054)) << out(b).toStdString();
    ASSERT_TRUE(until(a, "ccterms agree", true, "10001", 0, 20056)) << out(a).toStdString();
    // A manager comes to watch the game.
    const int m = start("10003");
    ASSERT_TRUE(hall_Knows(m, QString::number(room))) << out(m).toStdString();
    say(m, QStringLiteral("enter %1").arg(room));
    ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(m).toStdString();

    // The owner on the challenger: all but the kick; on the manager only a message.
    const QString all = "MENU_USINFO,MENU_ADDFD,MENU_ADDPRS,MENU_KZDMSG,MENU_TRSMNY";
    ASSERT_TRUE(e2e_WaitUntil([&] { return items(a, room, "10002").startsWith(all); }, 30000)) << out(a).toStdString();
    EXPECT_EQ(items(a, room, "10002"), all + ",MENU_FORBIDMSG,MENU_PERMITMSG");
    ASSERT_TRUE(e2e_WaitUntil([&] { return items(a, room, "10003") == "MENU_KZDMSG"; }, 20000)) << out(a).toStdString();
    struct Press
    {
        const char *key;
        int id;
    } const presses[] = {{"MENU_USINFO", 120}, {"MENU_FORBIDMSG", 163}, {"MENU_PERMITMSG", 165}};
    for (const Press &p : presses) {
        const int mark = frames.size();
        items(a, room, "10002", QLatin1String(p.key));
        EXPECT_TRUE(frame(true, "10001", 0, p.id, mark, "10002")) << p.key << "\n" << out(a).toStdString();
    }
    // The challenger has no room items; the manager has his submenu and kicks by the moderator's
    // request, never by the owner's.
    EXPECT_EQ(items(b, room, "10001"), all);
    const QString mng = items(m, room, "10002");
    EXPECT_EQ(mng, "MENU_USINFO,MENU_ADDFD,MENU_ADDPRS,MENU_KZDMSG,MENU_MNGOPCP/MENU_FBTMSGALL,"
                   "MENU_MNGOPCP/MENU_TICKOFFRM,MENU_MNGOPCP/MENU_TICKOFFPTFM");
    const int mark = frames.size();
    items(m, room, "10002", "MENU_MNGOPCP/MENU_TICKOFFRM");
    EXPECT_TRUE(frame(true, "10003", 0, 2000, mark, "10002")) << out(m).toStdString();
    EXPECT_EQ(count(true, "10003", 0, 161, mark), 0);
}

} // namespace e2eroommenus
