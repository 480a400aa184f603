// The real game client with two game servers: the server list, the registration panel the
// server asks for (a taken nickname refused, the next one accepted) and another user's
// information card. Pictures of the panel and the card go to the artifacts.
#include "CE2EEnv.h"
#include "CTenroUserOBJ.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ehalldialogs {
class E2EHallDialogs : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        TStandinGameSrv east, west;
        east.id = QStringLiteral("1001");
        east.name = QStringLiteral("Go East");
        west.id = QStringLiteral("1002");
        west.name = QStringLiteral("Go West");
        start_Standin({east, west}, &cfg);
    }

    // The first "ui: <what> ..." line printed after asking with the command; empty when none came.
    QString ask(int who, const QString &cmd, const QString &what)
    {
        TE2EProgram &p = *progs.at(size_t(who));
        const int mark = p.text().size();
        say(who, cmd);
        QString line;
        e2e_WaitUntil(
            [&] {
                auto m = QRegularExpression("ui: " + what + "([^\\n]*)").match(p.text().mid(mark));
                if (m.hasMatch())
                    line = m.captured(1);
                return m.hasMatch();
            },
            10000);
        return line;
    }
    bool askUntil(int who, const QString &cmd, const QString &what, const QString &part, int ms = 20000)
    {
        return e2e_WaitUntil([&] { return ask(who, cmd, what).contains(part); }, ms);
    }
};

TEST_F(E2EHallDialogs, ServerChoiceRegistrationAndAnotherUsersCard)
{
    const QString artifacts = QStringLiteral(TENRO_ARTIFACT_DIR);
    QDir().mkpath(artifacts);
    const QString takenNick = cfg.find_ById("10002")->nick;
    srv.set_GameLoginResult("10001", 3004, 0);
    const int a = runPexa("10001");
    say(a, "boxes yes"); // the refusal's box is answered and printed

    // Two servers: the list shows both; the second is chosen.
    ASSERT_TRUE(askUntil(a, "login dump", "login ", "servers=Go East,Go West shown=1"))
        << progs[0]->text().toStdString();
    say(a, "login server 1");
    ASSERT_TRUE(event("game 1002: login of 10001 answered with 3004")) << events.join('\n').toStdString();

    // The registration panel asks for everything with the nickname.
    ASSERT_TRUE(askUntil(a, "login dump", "login ", "rgs=1 nick=1 ok=1")) << progs[0]->text().toStdString();
    say(a, "shot " + artifacts + "/e2e_login_registration.png");

    // A taken nickname: refused, the panel shows it in its note and takes input again.
    say(a, "login rgs " + takenNick);
    ASSERT_TRUE(event("game: profile of 10001: nickname \"" + takenNick + "\" taken"))
        << events.join('\n').toStdString() << progs[0]->text().toStdString();
    const QString note = e2e_LangText("LGIN_MSG_BEUD").replace("%1%", takenNick);
    EXPECT_TRUE(askUntil(a, "login dump", "login ", "ok=1 note=" + note)) << progs[0]->text().toStdString();
    say(a, "shot " + artifacts + "/e2e_login_nick_taken.png");

    // The next nickname reaches the hall.
    say(a, "login rgs Newcomer");
    ASSERT_TRUE(event("game 1002: 10001 logged in")) << events.join('\n').toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115));

    // Another user's information: the card opens in the dialog.
    EXPECT_TRUE(askUntil(a, "login dump", "login ", "none")); // the login frame went with the hall's arrival
    screen(a, QStringLiteral("e2e_hall_arrived.png"));
    say(a, "info 10002");
    ASSERT_TRUE(event("game: user card of 10002 sent")) << events.join('\n').toStdString();
    ASSERT_TRUE(askUntil(a, "info dump", "info ", "nick=" + takenNick)) << progs[0]->text().toStdString();
    const QString info = ask(a, "info dump", "info ");
    EXPECT_TRUE(info.contains("id= ")) << info.toStdString(); // another user's id stays hidden
    // No game played since the server started: ten empty result boxes and no friendly game.
    EXPECT_TRUE(info.contains("strip=3,3,3,3,3,3,3,3,3,3,-1")) << info.toStdString();
    EXPECT_TRUE(info.contains(" friendly=0-0-0-0 ")) << info.toStdString();
    // The card is the other user's: his level (9), not the viewer's (12).
    EXPECT_TRUE(info.contains("level=" + TTenroUserInfo::getUserLevelString(9) + " ")) << info.toStdString();
    say(a, "info shot " + artifacts + "/e2e_user_information.png");
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[0]->has_Text("ui: shot " + artifacts + "/e2e_user_information.png"); },
                              10000));

    // The title bar's settings button opens the settings dialog.
    say(a, "settings shot " + artifacts + "/e2e_settings.png");
    EXPECT_TRUE(
        e2e_WaitUntil([&] { return progs[0]->has_Text("ui: shot " + artifacts + "/e2e_settings.png"); }, 10000));
}
} // namespace e2ehalldialogs
