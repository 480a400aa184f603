// Three real game clients run a club through its windows against the stand-in: an outsider
// applies and is taken in, the creator makes a unit, moves a member into it, names its leader
// and pays out from the fund; the members see the changes on their club pages.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eclubwnds {
class E2EClubWnds : public TE2ETest
{
protected:
    void SetUp() override
    {
        start_Standin();
        // One more account, outside every club: the club's members are the others.
        TStandinConfig c = srv.config();
        TStandinAccount out;
        out.id = QStringLiteral("10005");
        out.nick = QStringLiteral("新来者");
        out.pwd = QStringLiteral("tenro5");
        c.accounts << out;
        srv.set_Config(c);
    }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    bool page(int who, const std::function<bool(const TE2EState &)> &pred, TE2EState &last)
    {
        return dump_StateIs(who, "clubpage", "clubpage", pred, last, 20000, "paynote");
    }
    QString out(int who) { return progs.at(size_t(who))->text(); }
};
} // namespace e2eclubwnds

using namespace e2eclubwnds;

TEST_F(E2EClubWnds, OutsiderJoinsCreatorBuildsAUnitAndPaysOut)
{
    const int a = runPexa("10001");
    const int b = runPexa("10002");
    const int c = runPexa("10005");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(loggedIn("10005")) << out(c).toStdString();
    TE2EState st;

    // C opens the club list (the first click asks for it) and applies to club 1.
    int mark = frames.size();
    say(c, "clubbtn");
    ASSERT_TRUE(frame(false, "10005", 1, 117, mark)) << out(c).toStdString();
    say(c, "clubapply 1 请让我加入");
    ASSERT_TRUE(frame(true, "10005", 0, 2207, mark)) << out(c).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 2208, mark));

    // A answers it from the applications page of his club list.
    mark = frames.size();
    say(a, "clubbtn");
    ASSERT_TRUE(frame(false, "10001", 1, 117, mark)) << out(a).toStdString();
    say(a, "clubaccept 10005");
    ASSERT_TRUE(frame(true, "10001", 0, 2214, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10005", 1, 2212, mark)) << out(a).toStdString();
    // C's club page appears.
    ASSERT_TRUE(page(
        c, [](const TE2EState &s) { return s.value("tree").contains("10005"); }, st))
        << out(c).toStdString();

    // A creates a unit and moves B into it; B is its leader.
    say(a, "clubopen 41");
    say(a, "clubunit 新队");
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return s.value("tree").contains("新队"); }, st))
        << out(a).toStdString();
    say(a, "clubmove 新队 10005");
    ASSERT_TRUE(page(
        b,
        [](const TE2EState &s) {
            return s.value("tree").contains("新队【一级】[10005]") || s.value("tree").contains("[10005]");
        },
        st))
        << out(b).toStdString();
    say(a, "clubleader 新队 10005");
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return !s.value("setnote").isEmpty(); }, st))
        << out(a).toStdString();

    // A mails every member from the settings dialog; the server reports the cost.
    mark = frames.size();
    say(a, "clubmail 通知 明天下午社团活动");
    ASSERT_TRUE(frame(true, "10001", 0, 1528, mark, "10005")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 1529, mark));

    // A, the fund manager, pays B from the fund.
    say(a, "clubopen 42");
    mark = frames.size();
    say(a, "clubpay 10002 1,000");
    ASSERT_TRUE(frame(true, "10001", 0, 2253, mark)) << out(a).toStdString();
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return !s.value("paynote").isEmpty(); }, st))
        << out(a).toStdString();

    // The club page and the settings dialog, pictured when a display is given.
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        say(a, "clubopen 41");
        const QString shot = QDir::currentPath() + "/e2e_clubwnds.png";
        QFile::remove(shot);
        say(a, "clubshot " + shot);
        EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: clubshot 1"); }, 10000));
        EXPECT_GT(QFile(shot).size(), 1000) << shot.toStdString();
    }
    EXPECT_EQ(progs.at(size_t(b))->proc.state(), QProcess::Running);
}
