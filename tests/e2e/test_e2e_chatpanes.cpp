// Room chat panes through real clients and the stand-in: in a Chinese-chess broadcast, a viewer's
// double click on his chat line sends it and the commentator's pane shows it; a viewer under the
// platform's chat ban (10004, banned at login) sees a disabled line and the forbid line while the
// other viewer may chat; the commentary pane's menu has no clearing, the chat pane's has; the
// contest zone's pane has none either. In a Chinese-chess contest room the banned watcher's line
// is disabled too, and the room-operation tips head the pane. In a Go contest room Enter sends the
// player's line. Driven through "rchat"
// (CKZUiScript_Chat.cpp).
#include "CE2EEnv.h"
#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2echatpanes {

class E2EChatPanes : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    int start(const QString &uid, int kind)
    {
        const int who = runPexa(uid, kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The chat line and its pane in the client's active room, once pred holds.
    bool chatIs(int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("rchat dump"), QStringLiteral("rchat"), pred, last, ms,
                            QStringLiteral("pane"));
    }
    // What a right click on the named pane shows (waits for the client's answer).
    QStringList menu(int who, const QString &pane)
    {
        const QString head = QStringLiteral("rchatmenu pane=%1 items=").arg(pane);
        return answer(who, QStringLiteral("rchat menu ") + pane, head, 15000)
            .mid(head.size())
            .trimmed()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    // A pane's text as the state line carries it.
    static QString word(const char *key)
    {
        QString s = e2e_LangText(key);
        return s.replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    // With TENRO_E2E_DISPLAY and TENRO_E2E_SHOT (a folder) set, the screen as a picture, the
    // client's window in front.
    void screen(int who, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TENRO_E2E_SHOT");
        if (dir.isEmpty() || !qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        const qsizetype from = out(who).size();
        say(who, QStringLiteral("rchat front"));
        ASSERT_TRUE(e2e_WaitUntil([&] { return out(who).indexOf("ui: rchat front", from) >= 0; }, 10000));
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        QFile::remove(path);
        EXPECT_EQ(QProcess::execute("import",
                                    {"-display", qEnvironmentVariable("TENRO_E2E_DISPLAY"), "-window", "root", path}),
                  0);
    }
    TE2EState last;
};

TEST_F(E2EChatPanes, ChineseChessBroadcastDoubleClickSendsTheBannedViewerMayNotChatCommentaryKeepsItsPage)
{
    const int op = start("10001", 1), c = start("10002", 1), v = start("10003", 1), b = start("10004", 1);

    // The contest zone's pane: the font entries only.
    say(v, "zonetab");
    const QStringList zone = menu(v, "WBSw_QXCntTopInfo");
    EXPECT_TRUE(zone.contains(e2e_LangText("MENU_INCFTSIZE"))) << zone.join(',').toStdString();
    EXPECT_FALSE(zone.contains(e2e_LangText("MENU_CLRWBINFO"))) << zone.join(',').toStdString();
    EXPECT_NE(zone.value(zone.size() - 1), "-");

    // The operator's relayed game, the commentator's broadcast room, two viewers.
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, c, vroom, room));
    for (int who : {v, b}) {
        ASSERT_TRUE(hall_Knows(who, QString::number(room))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(room));
    }
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10004 entered room %1").arg(room))) << events.join('\n').toStdString();

    // The viewer may chat and is told so once; the banned one sees a disabled line and the
    // forbid line.
    const QString permit = word("MSG_PERMITMSG_SHOW"), forbid = word("MSG_FORBIDMSG_SHOW");
    ASSERT_TRUE(chatIs(v, [&](const TE2EState &s) { return s.value("room") == QString::number(room); }))
        << out(v).toStdString();
    EXPECT_EQ(last.value("line"), "1");
    EXPECT_EQ(last.value("pane").count(permit), 1) << last.value("pane").toStdString();
    EXPECT_FALSE(last.value("pane").contains(forbid));
    ASSERT_TRUE(chatIs(b, [&](const TE2EState &s) { return s.value("room") == QString::number(room); }))
        << out(b).toStdString();
    EXPECT_EQ(last.value("line"), "0");
    EXPECT_TRUE(last.value("pane").contains(forbid)) << last.value("pane").toStdString();
    EXPECT_FALSE(last.value("pane").contains(permit));
    screen(b, QStringLiteral("ccboc_banned_viewer"));

    // A double click on the viewer's line sends it: the commentator reads it, the line is empty.
    say(v, "rchat dbl hello_commentator");
    ASSERT_TRUE(frame(true, "10003", 2, 902, 0, "hello_commentator")) << out(v).toStdString();
    EXPECT_TRUE(chatIs(v, [](const TE2EState &s) { return s.value("text").isEmpty() && s.value("line") == "1"; }))
        << out(v).toStdString();
    EXPECT_TRUE(chatIs(c, [](const TE2EState &s) { return s.value("pane").contains("hello_commentator"); }))
        << out(c).toStdString();
    // The banned viewer's double click sends nothing.
    say(b, "rchat dbl let_me");
    ASSERT_TRUE(chatIs(b, [](const TE2EState &s) { return s.value("text") == "let_me"; })) << out(b).toStdString();
    EXPECT_EQ(count(true, "10004", 2, 902), 0);
    screen(v, QStringLiteral("ccboc_viewer"));
    screen(c, QStringLiteral("ccboc_commentator"));

    // The commentary pane keeps its page: no clearing there; the chat pane has it.
    for (int who : {c, v}) {
        const QStringList vary = menu(who, "WB_GMVaryMsg"), chat = menu(who, "WB_ChatInfo");
        EXPECT_TRUE(vary.contains(e2e_LangText("MENU_DFTFTSIZE"))) << vary.join(',').toStdString();
        EXPECT_FALSE(vary.contains(e2e_LangText("MENU_CLRWBINFO"))) << vary.join(',').toStdString();
        EXPECT_NE(vary.value(vary.size() - 1), "-");
        EXPECT_TRUE(chat.contains(e2e_LangText("MENU_CLRWBINFO"))) << chat.join(',').toStdString();
    }
}

TEST_F(E2EChatPanes, ChineseChessContestRoomTheBannedWatcherMayNotChat)
{
    const int a = start("10001", 1), b = start("10002", 1), w = start("10003", 1), x = start("10004", 1);
    for (int who : {a, b, w, x})
        ASSERT_TRUE(cchs_CntHallReady(who)) << out(who).toStdString();
    int srvIdx = server_Index("2001");
    constexpr int RM = 300;
    ASSERT_TRUE(standin_CChsCntAnnounce(srv, srvIdx, RM, "10001", "10002", {"10003", "10004"}, 3));
    const QString permit = word("MSG_PERMITMSG_SHOW"), forbid = word("MSG_FORBIDMSG_SHOW");
    ASSERT_TRUE(chatIs(w, [&](const TE2EState &s) { return s.value("room") == QString::number(RM); }))
        << out(w).toStdString();
    EXPECT_EQ(last.value("line"), "1");
    EXPECT_TRUE(last.value("pane").contains(permit)) << last.value("pane").toStdString();
    // The room-operation tips came first, with the setting on as it is by default.
    for (const char *tip : {"MSG_SHTORMAXFSN", "MSG_SHTORSHOWCOD", "MSG_SHTORSHOWTPANEL"})
        EXPECT_EQ(last.value("pane").count(word(tip)), 1) << tip << " " << last.value("pane").toStdString();
    ASSERT_TRUE(chatIs(x, [&](const TE2EState &s) { return s.value("room") == QString::number(RM); }))
        << out(x).toStdString();
    EXPECT_EQ(last.value("line"), "0");
    EXPECT_TRUE(last.value("pane").contains(forbid)) << last.value("pane").toStdString();
    EXPECT_FALSE(last.value("pane").contains(permit));
    screen(x, QStringLiteral("cccnt_banned_watcher"));
    // The watcher who may chat sends with a double click; the banned one's line stays with him.
    say(w, "rchat dbl good_game");
    ASSERT_TRUE(frame(true, "10003", 2, 902, 0, "good_game")) << out(w).toStdString();
    say(x, "rchat enter let_me");
    ASSERT_TRUE(chatIs(x, [](const TE2EState &s) { return s.value("text") == "let_me"; })) << out(x).toStdString();
    EXPECT_EQ(count(true, "10004", 2, 902), 0);
}

TEST_F(E2EChatPanes, GoContestRoomEnterSendsThePlayersLine)
{
    const int a = start("10001", 0), b = start("10002", 0);
    TStandinGoCntSetup set;
    set.room = 700;
    set.us1 = "10001";
    set.us2 = "10002";
    set.readySecs = 1;
    ASSERT_TRUE(standin_GoCntOpen(srv, set));
    for (int who : {a, b})
        ASSERT_TRUE(chatIs(who, [](const TE2EState &s) { return s.value("room") == "700" && s.value("line") == "1"; }))
            << out(who).toStdString();
    say(a, "rchat enter have_a_good_game");
    ASSERT_TRUE(frame(true, "10001", 2, 902, 0, "have_a_good_game")) << out(a).toStdString();
    EXPECT_TRUE(chatIs(a, [](const TE2EState &s) { return s.value("text").isEmpty() && s.value("line") == "1"; }))
        << out(a).toStdString();
    screen(a, QStringLiteral("gocnt_player"));
}

} // namespace e2echatpanes
