// Two real game clients and the main window's tools: a mail written by A flashes B's mail button,
// B opens the mailbox and reads it; A sends B money from the user menu (the stand-in checks the
// body); B changes a setting and the server gets the seven switches; the hot key hides A with its
// open mailbox and shows it again. With TENRO_E2E_DISPLAY the clients run on that X display and a
// picture of the main window with its tool bar and mailbox goes to the artifacts.
#include "CE2EEnv.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2etools {
class E2ETools : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert(QStringLiteral("silver.10001"), QStringLiteral("5000"));
        start_Standin(&cfg);
    }

    // The "ui: tools ..." line printed after the command.
    QString tools(int who)
    {
        const int mark = out(who).size();
        say(who, "tools");
        QString line;
        e2e_WaitUntil(
            [&] {
                auto m = QRegularExpression("ui: tools ([^\\n]*)").match(out(who).mid(mark));
                if (m.hasMatch())
                    line = m.captured(1);
                return m.hasMatch();
            },
            10000);
        return line;
    }
    bool toolsHave(int who, const QString &part, int ms = 20000)
    {
        return e2e_WaitUntil([&] { return tools(who).contains(part); }, ms);
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
};

TEST_F(E2ETools, MailMoneySettingAndHotKey)
{
    const QString artifacts = QStringLiteral(TENRO_ARTIFACT_DIR);
    QDir().mkpath(artifacts);
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    const QString nickB = srv.config().find_ById("10002")->nick;

    // The mail buttons wait for the first mail list.
    ASSERT_TRUE(toolsHave(a, "mailenb=1")) << out(a).toStdString();
    ASSERT_TRUE(toolsHave(b, "mailenb=1")) << out(b).toStdString();

    // B: no game invitations, new mail flashes: the server gets seven switches.
    say(b, "setting noinvite mailflash");
    ASSERT_TRUE(event("settings 1811: 10002 sent 7 items")) << events.join('\n').toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 201));
    // Go invitations off, new mail without the mailbox: switches 1 and 6 are false.
    QStringList sw;
    for (const TE2EFrame &fr : frames)
        if (fr.in && fr.id == 201 && fr.who.contains("10002"))
            sw = QString(fr.text).remove('[').remove(']').split(", ");
    ASSERT_EQ(sw.size(), 7) << sw.join(',').toStdString();
    EXPECT_EQ(sw[0], "false");
    EXPECT_EQ(sw[5], "false");

    // A writes B a mail; B's button flashes, B opens the box and reads it.
    say(a, "mail " + nickB + " Hello|Greetings from A");
    ASSERT_TRUE(toolsHave(b, "mailflash=1")) << out(b).toStdString();
    screen(b, "e2e_tools_mailflash.png");
    EXPECT_TRUE(tools(b).contains("mailbox=0"));
    say(b, "mailbtn");
    ASSERT_TRUE(toolsHave(b, "mailbox=1")) << out(b).toStdString();
    EXPECT_TRUE(tools(b).contains("mailflash=0"));
    ASSERT_TRUE(toolsHave(b, "mails=1")) << out(b).toStdString();
    say(b, "mailread");
    ASSERT_TRUE(toolsHave(b, "read=Greetings from A")) << out(b).toStdString();

    // A sends B silver from the user menu (once its holdings came); the stand-in saw the body.
    ASSERT_TRUE(frame(false, "10001", 1, 3001, 0, "5000")) << out(a).toStdString();
    say(a, "sendmoney 10002 2 300");
    ASSERT_TRUE(event("money 2402: from=10001 to=10002 byid=1 kind=2 amount=300 items=5"))
        << events.join('\n').toStdString() << out(a).toStdString();
    ASSERT_TRUE(event("money: 10001 sent 300 of kind 2 to 10002")) << events.join('\n').toStdString();

    // A's mailbox open, the hot key hides A with it and brings both back.
    say(a, "mailbtn");
    ASSERT_TRUE(toolsHave(a, "mailbox=1 shown=1")) << out(a).toStdString();
    say(a, "shot " + artifacts + "/e2e_tools_mainwindow.png");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: shot"); }, 10000));
    // On a real display the whole screen: the main window with the mailbox over it.
    const QString display = qEnvironmentVariable("TENRO_E2E_DISPLAY");
    if (!display.isEmpty()) {
        const QString path = artifacts + "/e2e_tools_screen.png";
        EXPECT_EQ(QProcess::execute("import", {"-display", display, "-window", "root", path}), 0);
    }
    // The wallet over it, on the page of props to buy: the default set's items by name and picture.
    say(a, "walletbtn");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: walletbtn 1"); }, 10000)) << out(a).toStdString();
    // A picture of the main window first: the wallet has been painted once it is answered.
    say(a, "shot " + artifacts + "/e2e_tools_mainwindow_wallet.png");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("mainwindow_wallet.png"); }, 10000));
    if (!display.isEmpty()) {
        EXPECT_EQ(
            QProcess::execute("import", {"-display", display, "-window", "root", artifacts + "/e2e_tools_wallet.png"}),
            0);
    }
    say(a, "sethotkey");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: hotkey set=1"); }, 10000)) << out(a).toStdString();
    say(a, "hotkey");
    ASSERT_TRUE(toolsHave(a, "mailbox=0 shown=0")) << out(a).toStdString();
    say(a, "hotkey");
    ASSERT_TRUE(toolsHave(a, "mailbox=1 shown=1")) << out(a).toStdString();
}
} // namespace e2etools
