// Three real game clients run a club through its windows against the stand-in: an outsider
// applies and is taken in; the creator makes a unit, moves two members into it, names one its
// leader and the other a deputy, and mails the club; both read the mail; a member gives to the
// fund, the creator pays out to members and to an outsider; the newcomer leaves.
#include "CE2EEnv.h"
#include "CStandinTable.h"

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
        c.params.insert(QStringLiteral("copper.10003"), QStringLiteral("50000000"));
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
};
} // namespace e2eclubwnds

using namespace e2eclubwnds;

TEST_F(E2EClubWnds, OutsiderJoinsCreatorBuildsAUnitAndPaysOut)
{
    const int a = runPexa("10001");
    const int b = runPexa("10003");
    const int c = runPexa("10005");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10003")) << out(b).toStdString();
    ASSERT_TRUE(loggedIn("10005")) << out(c).toStdString();
    TE2EState st;

    // C opens the club list (the first click asks for it) and applies to club 1.
    int mark = frames.size();
    say(c, "clubbtn");
    ASSERT_TRUE(frame(false, "10005", 1, 117, mark)) << out(c).toStdString();
    // The list's reply opens the dialog the application is made in.
    ASSERT_TRUE(dump_StateIs(
        c, "clubdlg", "clubdlg", [](const TE2EState &s) { return s.value("list") == "1"; }, st))
        << out(c).toStdString();
    say(c, "clubapply 1 请让我加入");
    ASSERT_TRUE(frame(true, "10005", 0, 2207, mark)) << out(c).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 2208, mark));

    // A answers it from the applications page of his club list.
    mark = frames.size();
    say(a, "clubbtn");
    ASSERT_TRUE(frame(false, "10001", 1, 117, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "clubdlg", "clubdlg",
        [](const TE2EState &s) { return s.value("list") == "1" && s.value("apps").contains("10005"); }, st))
        << out(a).toStdString();
    say(a, "clubaccept 10005");
    ASSERT_TRUE(frame(true, "10001", 0, 2214, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10005", 1, 2212, mark)) << out(a).toStdString();
    // C's club page appears.
    ASSERT_TRUE(page(
        c, [](const TE2EState &s) { return s.value("tree").contains("10005"); }, st))
        << out(c).toStdString();

    // A creates a unit and moves B and C into it; B is its leader, C a deputy.
    say(a, "clubopen 41");
    say(a, "clubunit 新队");
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return s.value("tree").contains("新队"); }, st))
        << out(a).toStdString();
    say(a, "clubmove 新队 10003");
    ASSERT_TRUE(page(
        b, [](const TE2EState &s) { return s.value("tree").contains("[10003]"); }, st))
        << out(b).toStdString();
    say(a, "clubmove 新队 10005");
    ASSERT_TRUE(page(
        c,
        [](const TE2EState &s) {
            return s.value("tree").contains("10005,10003]") || s.value("tree").contains("10003,10005]");
        },
        st))
        << out(c).toStdString();
    mark = frames.size();
    say(a, "clubleader 新队 10003");
    ASSERT_TRUE(frame(false, "10003", 1, 2226, mark)) << out(a).toStdString();
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return !s.value("setnote").isEmpty(); }, st))
        << out(a).toStdString();
    // B, now a unit leader, opens the settings on his unit's members page.
    say(b, "clubopen 41");
    ASSERT_TRUE(page(
        b, [](const TE2EState &s) { return s.value("set") == "1" && s.value("setpage") == "4"; }, st))
        << out(b).toStdString();
    mark = frames.size();
    say(a, "clubdeputy 10005");
    ASSERT_TRUE(frame(true, "10001", 0, 2218, mark, "10005")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10005", 1, 2220, mark)) << out(a).toStdString();

    // A mails every member from the settings dialog; the server reports the cost; B and C read it.
    mark = frames.size();
    say(a, "clubmail 通知 明天下午社团活动");
    ASSERT_TRUE(frame(true, "10001", 0, 1528, mark, "10005")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 1529, mark));
    for (int who : {b, c}) {
        say(who, "mailbtn");
        say(who, "mailpage 3");
        ASSERT_TRUE(dump_StateIs(
            who, "tools 3", "tools", [](const TE2EState &s) { return s.value("mails") != "0"; }, st, 20000, "read"))
            << out(who).toStdString();
        say(who, "mailread 3");
        ASSERT_TRUE(dump_StateIs(
            who, "tools 3", "tools", [](const TE2EState &s) { return s.value("read") == "明天下午社团活动"; }, st,
            20000, "read"))
            << out(who).toStdString();
    }

    // B gives to the fund; every member hears the new balance.
    const QString fundBefore = dump_State(a, "club", "club").value("fund");
    say(b, "clubopen 42");
    mark = frames.size();
    say(b, "clubgive 10,000,000");
    ASSERT_TRUE(frame(true, "10003", 0, 2240, mark)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 2241, mark)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 2238, mark)) << out(a).toStdString();

    // A, the fund manager, pays B from the fund, once his club holds the new balance.
    ASSERT_TRUE(dump_StateIs(
        a, "club", "club", [&](const TE2EState &s) { return s.value("fund") != fundBefore; }, st))
        << out(a).toStdString();
    say(a, "clubopen 42");
    mark = frames.size();
    say(a, "clubpay 10003 1,000");
    ASSERT_TRUE(frame(true, "10001", 0, 2253, mark)) << out(a).toStdString();
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return !s.value("paynote").isEmpty(); }, st))
        << out(a).toStdString();

    // C leaves the club after the question; the members' pages lose him.
    mark = frames.size();
    say(c, "boxes yes");
    say(c, "clubleave");
    ASSERT_TRUE(frame(true, "10005", 0, 2233, mark)) << out(c).toStdString();
    ASSERT_TRUE(page(
        a,
        [](const TE2EState &s) {
            return !s.value("tree").contains("10005") && s.value("tree").contains("新队【一级】[10003]");
        },
        st))
        << out(a).toStdString();

    // A pays the one who left, an outsider now, by nickname; both hear of it.
    mark = frames.size();
    say(a, "clubpayout 新来者 1,000,000");
    ASSERT_TRUE(frame(true, "10001", 0, 2260, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10005", 1, 2261, mark)) << out(c).toStdString();
    ASSERT_TRUE(page(
        a, [](const TE2EState &s) { return !s.value("mnynote").isEmpty(); }, st))
        << out(a).toStdString();

    // The club page and the settings dialog, pictured when a display is given.
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        say(a, "clubopen 41");
        const QString shot = e2e_Artifact("e2e_clubwnds.png");
        EXPECT_TRUE(shot_Taken(a, "clubshot", shot, "ui: clubshot 1"));
        EXPECT_GT(QFile(shot).size(), 1000) << shot.toStdString();
    }
    EXPECT_EQ(progs.at(size_t(b))->proc.state(), QProcess::Running);
}

// An outsider browses the club list: the chosen club shows its creator and founding date beside
// its name, and a search result shows the club's logo, name, id and creator and is written back
// into the search field.
TEST_F(E2EClubWnds, OutsiderSeesTheChosenClubsCreatorDateAndSearchResult)
{
    const int c = runPexa("10005");
    ASSERT_TRUE(loggedIn("10005")) << out(c).toStdString();
    TE2EState st;
    const int mark = frames.size();
    say(c, "clubbtn");
    ASSERT_TRUE(frame(false, "10005", 1, 117, mark)) << out(c).toStdString();
    ASSERT_TRUE(dump_StateIs(
        c, "clubdlg", "clubdlg", [](const TE2EState &s) { return s.value("list") == "1"; }, st))
        << out(c).toStdString();
    const QString crt = e2e_LangText("USGP_GP_CRTUSNICICAP").remove(' ') + ":";
    const QString date = e2e_LangText("USGP_GP_CRTDATECAP").remove(' ') + ":";

    say(c, "clubinfopage 2");
    say(c, "clubinfosel 1");
    ASSERT_TRUE(dump_StateIs(
        c, "clubinfo", "clubinfo",
        [](const TE2EState &s) { return s.value("page") == "2" && s.value("caps").contains("天元棋社"); }, st, 20000,
        "srch"))
        << out(c).toStdString();
    EXPECT_TRUE(st.value("caps").contains("天元棋社|" + crt + "|棋友甲|" + date + "|2026-01-01"))
        << st.value("caps").toStdString();
    screen(c, "e2e_club_list_chosen.png");

    // A search by part of the name: the first result is chosen and shown whole.
    say(c, "clubinfopage 3");
    say(c, "clubinfosearch name 天元");
    ASSERT_TRUE(dump_StateIs(
        c, "clubinfo", "clubinfo",
        [](const TE2EState &s) { return s.value("page") == "3" && s.value("srch") == "天元棋社"; }, st, 20000, "srch"))
        << out(c).toStdString();
    const QString id = e2e_LangText("USGP_GP_IDCAP").remove(' ') + QChar(0xFF1A);
    const QString by = e2e_LangText("USGP_GP_CRTUSNICICAP").remove(' ') + QChar(0xFF1A);
    EXPECT_TRUE(st.value("caps").contains("天元棋社|" + id + "|1|" + by + "|棋友甲")) << st.value("caps").toStdString();
    EXPECT_EQ(st.value("logos"), "1");
    screen(c, "e2e_club_search_result.png");
}

// The hall's page buttons: the club-contest page is there for a player in no club too, the club
// chat page only for a member. When his club's information comes again (as when he is taken back
// into his club) the hall shows its first page and the club chat starts empty.
TEST_F(E2EClubWnds, HallPagesFollowTheClubAndItsChatStartsAgainWithItsInformation)
{
    const int a = runPexa("10001");
    const int c = runPexa("10005");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10005")) << out(c).toStdString();
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        c, "halltabs", "halltabs", [](const TE2EState &s) { return s.value("pages") == "0,1,3"; }, st))
        << st.value("pages").toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "halltabs", "halltabs", [](const TE2EState &s) { return s.value("pages") == "0,1,2,3"; }, st))
        << st.value("pages").toStdString();

    say(a, "hallgrp chat an earlier line");
    ASSERT_TRUE(dump_StateIs(
        a, "hallgrp dump", "hallgrp", [](const TE2EState &s) { return s.value("pane").contains("an earlier line"); },
        st, 20000, "pane"))
        << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "halltabs page 2", "halltabs", [](const TE2EState &s) { return s.value("page") == "2"; }, st))
        << out(a).toStdString();
    ASSERT_TRUE(standin_ClubInfoAgain(srv, "10001"));
    EXPECT_TRUE(dump_StateIs(
        a, "hallgrp dump", "hallgrp",
        [](const TE2EState &s) { return s.contains("pane") && s.value("pane").isEmpty(); }, st, 20000, "pane"))
        << st.value("pane").toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "halltabs", "halltabs",
        [](const TE2EState &s) { return s.value("page") == "0" && s.value("pages") == "0,1,2,3"; }, st))
        << st.value("page").toStdString();
    screen(c, "e2e_hall_pages_outsider.png");
}
