// The user card of a club member through the real client: the card names his club and shows the
// club's logo from the club logo list (read through "info dump", CKZUiScript_Login.cpp). With
// TENRO_E2E_DISPLAY and TENRO_E2E_SHOTS (a folder) set, the screen is pictured with the card up.
#include "CE2EEnv.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ecardclub {
class E2ECardClub : public TE2ETest
{
protected:
    TStandinConfig cfg;

    // The first "ui: info ..." line printed after asking; empty when none came.
    QString info(int who)
    {
        const qsizetype from = out(who).size();
        say(who, QStringLiteral("info dump"));
        QString line;
        e2e_WaitUntil(
            [&] {
                const auto m = QRegularExpression(QStringLiteral("ui: info ([^\\n]*)\\n")).match(out(who).mid(from));
                if (m.hasMatch())
                    line = m.captured(1);
                return m.hasMatch();
            },
            10000);
        return line;
    }
    void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("TENRO_E2E_SHOTS");
        if (dir.isEmpty() || !qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        QProcess imp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TENRO_E2E_DISPLAY"));
        imp.setProcessEnvironment(env);
        imp.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), dir + "/" + name + ".png"});
        EXPECT_TRUE(imp.waitForFinished(60000)) << name.toStdString();
    }
};

// 10002 is a member of the stand-in's first club, whose logo is the first picture.
TEST_F(E2ECardClub, MembersCardShowsHisClubsLogo)
{
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    start_Standin(&cfg);
    const int b = runPexa(QStringLiteral("10002"));
    ASSERT_TRUE(frame(false, QStringLiteral("10002"), 1, 115)) << out(b).toStdString();
    const int a = runPexa(QStringLiteral("10001"));
    ASSERT_TRUE(frame(false, QStringLiteral("10001"), 1, 115)) << out(a).toStdString();
    say(a, QStringLiteral("boxes yes"));
    ASSERT_TRUE(hall_HasUser(a, QStringLiteral("10002"))) << out(a).toStdString();
    say(a, QStringLiteral("info 10002"));
    const QString nick = cfg.find_ById(QStringLiteral("10002"))->nick;
    QString card;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            card = info(a);
            return card.startsWith("nick=" + nick + " ");
        },
        20000))
        << card.toStdString() << out(a).toStdString();
    EXPECT_TRUE(card.contains(QStringLiteral(" club=天元棋社 logo=1 "))) << card.toStdString();
    shot(QStringLiteral("user_card_club"));
}
} // namespace e2ecardclub
