// A club member's role as the real client shows it in his club's windows, against the stand-in:
// - after a finished game between two members of club 1 (its creator and the leader of its Go
//   unit), each still has his role: the creator's club menu offers the settings and no leaving,
//   his fund dialog the fund manager's page; the unit leader's menu offers the settings and
//   leaving, and its settings, fund and contest items open their dialogs;
// - the wallet's gift to a club finds the player's own club at once after login, without the
//   club list having been opened.
#include "CE2EGames.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eclubrole {

class E2EClubRole : public TE2EGameTest
{
protected:
    bool loggedIn(const QString &uid) { return frame(false, uid, 1, 115); }
    // The next answer line "ui: <tag> ..." to a command, from its tag on; empty when none came.
    QString ask(int who, const QString &cmd, const QString &tag)
    {
        const qsizetype from = out(who).size();
        say(who, cmd);
        QString line;
        e2e_WaitUntil(
            [&] {
                const QString o = out(who);
                const qsizetype at = o.indexOf("ui: " + tag + ' ', from);
                if (at < 0)
                    return false;
                const qsizetype end = o.indexOf('\n', at);
                if (end < 0)
                    return false;
                line = o.mid(at + 4 + tag.size() + 1, end - at - 4 - tag.size() - 1);
                return true;
            },
            10000);
        return line;
    }
    // The club menu's items as its button shows them; with an item, that item chosen.
    QStringList menu(int who, const QString &item = {})
    {
        const QString line = ask(who, item.isEmpty() ? QStringLiteral("clubmenu") : "clubmenu " + item, "clubmenu");
        return line.section('=', 1).split(',', Qt::SkipEmptyParts);
    }
    TE2EState dialogs(int who) { return dump_State(who, "clubdlgs", "clubdlgs", "pages"); }
    bool dialogsAre(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "clubdlgs", "clubdlgs", pred, last, 20000, "pages");
    }
    // With a display given (TENRO_E2E_DISPLAY), a picture of the whole screen into the build's
    // artifacts, the client's main window brought on top first when asked.
    void picture(int who, const QString &name, bool raise)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        const QString file = e2e_Artifact(name + QStringLiteral(".png"));
        if (raise)
            say(who, "raise");
        EXPECT_TRUE(shot_Taken(who, "clubshot", file, "ui: clubshot")) << file.toStdString();
    }
    TE2EState last;
};

} // namespace e2eclubrole

using namespace e2eclubrole;

TEST_F(E2EClubRole, MembersKeepTheirRolesAfterAGame)
{
    start_Standin();
    const int a = runPexa("10001"), b = runPexa("10002");
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(loggedIn(uid));
    say(a, "boxes yes");
    say(b, "boxes yes");
    // Both have their club page: the creator and the leader of the Go unit.
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 2, 114));
    const QString settings = e2e_LangText("USGP_ST_CAP"), fund = e2e_LangText("USGP_ST_MNY"),
                  contests = e2e_LangText("CAP_PTQXCNT"), leave = e2e_LangText("USGP_SELFLEAVE"),
                  fundManager = e2e_LangText("USGP_MNY_MNGOPE");
    ASSERT_TRUE(e2e_WaitUntil([&] { return menu(a).contains(settings); }, 20000)) << out(a).toStdString();

    // A game between them: A invites B, one move, B resigns.
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    const int room = g.room;
    int mark = frames.size();
    say(a, "click 2 2");
    ASSERT_TRUE(frame(true, "10001", 0, 701, mark)) << out(a).toStdString();
    // B resigns on his turn, the move on his board.
    ASSERT_TRUE(room_StateIs(0, b, [](const TE2EState &r) { return r.value("moves").startsWith("2,2,"); }))
        << out(b).toStdString();
    mark = frames.size();
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 706, mark)) << out(b).toStdString();
    // The game counts in both players' records; each room shows its own player's new record,
    // which comes only with his whole record from the server.
    auto roomUser = [&](int who, const char *uid) {
        return ask(who, QStringLiteral("roomuser %1 %2").arg(room).arg(QLatin1String(uid)), "roomuser");
    };
    EXPECT_TRUE(e2e_WaitUntil([&] { return roomUser(a, "10001").contains("wins=1 losses=0"); }, 20000))
        << roomUser(a, "10001").toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return roomUser(b, "10002").contains("wins=0 losses=1"); }, 20000))
        << roomUser(b, "10002").toStdString();

    // The creator: settings, fund and contests, no leaving; his fund dialog has the fund
    // manager's page.
    say(a, "raise");
    menu(a, "keep");
    picture(a, "clubrole_creator_menu", false);
    QStringList items = menu(a);
    EXPECT_TRUE(items.contains(settings)) << items.join(',').toStdString();
    EXPECT_TRUE(items.contains(fund)) << items.join(',').toStdString();
    EXPECT_FALSE(items.contains(leave)) << items.join(',').toStdString();
    menu(a, "mny");
    EXPECT_TRUE(dialogsAre(a, [&](const TE2EState &s) {
        return s.value("mny") == "1" && s.value("pages").split(',').contains(fundManager);
    })) << last.value("pages").toStdString();
    picture(a, "clubrole_creator_fund", false);
    menu(a, "set");
    EXPECT_TRUE(dialogsAre(a, [](const TE2EState &s) { return s.value("set") == "1"; })) << out(a).toStdString();

    // The unit leader: settings and leaving; settings, fund and contests open.
    say(b, "raise");
    menu(b, "keep");
    picture(b, "clubrole_leader_menu", false);
    items = menu(b);
    EXPECT_TRUE(items.contains(settings)) << items.join(',').toStdString();
    EXPECT_TRUE(items.contains(leave)) << items.join(',').toStdString();
    for (const char *item : {"set", "mny", "cnt"})
        menu(b, item);
    EXPECT_TRUE(dialogsAre(b, [&](const TE2EState &s) {
        return s.value("set") == "1" && s.value("mny") == "1" && s.value("cnt") == "1"
               && !s.value("pages").split(',').contains(fundManager);
    })) << last.value("pages").toStdString();
    EXPECT_TRUE(frame(true, "10002", 0, 2243, mark)) << "the fund dialog asks for its histories";
    picture(b, "clubrole_leader_dialogs", false);
}

TEST_F(E2EClubRole, WalletFindsTheOwnClubBeforeTheClubListIsOpened)
{
    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("50000000"));
    start_Standin(&cfg);
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001"));
    ASSERT_TRUE(frame(false, "10001", 2, 114));
    say(a, "raise");
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    ASSERT_TRUE(dump_StateIs(
        a, "wlt dump", "wlt", [](const TE2EState &s) { return s.value("shown") == "1"; }, last, 20000, "club"))
        << out(a).toStdString();
    say(a, "wlt page 1");
    const QString club = ask(a, QStringLiteral("wlt clubcheck 1 10,000,000"), "wltclub");
    EXPECT_EQ(club.section(' ', 0, 0).toStdString(), "name=天元棋社") << club.toStdString();
    EXPECT_FALSE(club.contains(e2e_LangText("USGP_ERR_GPIDNOTEXT").replace("%1%", "1"))) << club.toStdString();
    EXPECT_TRUE(club.contains(e2e_LangText("USGP_SDMNY_CHKOK"))) << club.toStdString();
    picture(a, "clubrole_wallet_check", false);
    // The club list was never asked for; the check sends nothing.
    EXPECT_EQ(count(true, "10001", 0, 116), 0);
    EXPECT_EQ(count(true, "10001", 0, 2240), 0);
}
