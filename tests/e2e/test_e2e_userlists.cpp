// The user lists through real clients: in the Go play room a double click on a user row asks the
// server once for his information, header clicks turn the order each time, the level cell shows
// the colour of the user's score level and a user the hall no longer lists turns grey; in the
// Chinese-chess broadcast look-on room the same header keeps the commentator first and the own
// row second while the others turn, with the Chinese-chess colours; a contest manager's user menu
// there and in the lottery room has no moderator's items. The lottery and reward-box lists show the
// users' pictures, the reward list the winners' flags. The hall's friends and blocked lists show an
// online user's picture. In every kind's hall a contest manager's user menu holds the moderator's
// items. On the wire the user information (1601) is 0/120. Read and pressed through
// "uslist", "ushead", "usdbl", "usrwd" and "usfriend" (CKZUiScript_UserLists.cpp). With
// TENRO_E2E_DISPLAY and TENRO_E2E_SHOTS (a folder) set, the screen is pictured at each list.
#include "CE2EGames.h"
#include "CStandinLottery.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroUserOBJ.h"

#include <QColor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2euserlists {

// One row of "uslist": the user id, the colour of each shown column, its picture (a number, "0"
// for none).
struct TRow
{
    QString id;
    QStringList colours;
    QString picture;
    bool pic = false;
};

class E2EUserLists : public TE2EGameTest
{
protected:
    TStandinConfig cfg;
    static constexpr int LOT_ROOM = 50, RWD_ROOM = 51;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        // 10002's scores colour his level.
        cfg.params.insert(QStringLiteral("cntscore.10002"), QStringLiteral("4000"));
    }
    // 10003 is an official contest manager.
    void contest_Manager() { e2e_Account(cfg, "10003").role = 9; }
    // The screen with that room's tab (or the hall's friends or blocked page) in front, when a
    // display and a folder for the pictures are given.
    void shot(int who, const QString &front, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TENRO_E2E_SHOTS");
        if (dir.isEmpty() || !qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        // a room's list back from a double click's pause
        bool on = true;
        if (front.toInt() > 0)
            e2e_WaitUntil(
                [&] {
                    rows(who, front.toInt(), &on);
                    return on;
                },
                10000);
        ask(who, QStringLiteral("usfront ") + front, QStringLiteral("ui: usfront ") + front);
        // one more round trip: the window has been drawn
        ask(who, QStringLiteral("uslist 0"), QStringLiteral("ui: uslist 0"));
        QProcess imp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TENRO_E2E_DISPLAY"));
        imp.setProcessEnvironment(env);
        imp.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), dir + "/" + name + ".png"});
        EXPECT_TRUE(imp.waitForFinished(60000)) << name.toStdString();
    }
    int start(const QString &uid, int kind)
    {
        const int who = runPexa(uid, kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The last answer to a command whose line starts with tag (waits for a new one).
    QString ask(int who, const QString &cmd, const QString &tag)
    {
        const qsizetype from = out(who).size();
        say(who, cmd);
        QString line;
        e2e_WaitUntil(
            [&] {
                const qsizetype at = out(who).indexOf(tag, from);
                if (at < 0 || out(who).indexOf(QLatin1Char('\n'), at) < 0)
                    return false;
                line = out(who).mid(at + tag.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
                return true;
            },
            10000);
        return line;
    }
    // The room's user list as the client shows it; empty when it has none.
    QList<TRow> rows(int who, int room, bool *enabled = nullptr)
    {
        const QString line =
            ask(who, QStringLiteral("uslist %1").arg(room), QStringLiteral("ui: uslist %1 ").arg(room));
        if (enabled)
            *enabled = line.contains(QLatin1String("enabled=1"));
        QList<TRow> out;
        const QString list = line.section(QLatin1String("rows="), 1);
        for (const QString &r : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList p = r.split(QLatin1Char(':'));
            if (p.size() == 3)
                out << TRow{p[0], p[1].split(QLatin1Char('/')), p[2], p[2] != QLatin1String("0")};
        }
        return out;
    }
    static QStringList ids(const QList<TRow> &rs)
    {
        QStringList l;
        for (const TRow &r : rs)
            l << r.id;
        return l;
    }
    bool rowsAre(int who, int room, const std::function<bool(const QList<TRow> &)> &pred, QList<TRow> &last)
    {
        return e2e_WaitUntil(
            [&] {
                last = rows(who, room);
                return pred(last);
            },
            30000);
    }
    // The header clicked on a column, then the rows in their new order.
    QStringList click(int who, int room, int col)
    {
        ask(who, QStringLiteral("ushead %1 %2").arg(room).arg(col), QStringLiteral("ui: ushead %1").arg(room));
        return ids(rows(who, room));
    }
    // The menu items the client offers on usid in the room (the room menus' own command).
    QString menu(int who, int room, const QString &usid)
    {
        return ask(who, QStringLiteral("roommenu %1 %2").arg(room).arg(usid),
                   QStringLiteral("ui: roommenu %1 items=").arg(usid));
    }
    static QString level_Colour(int kind)
    {
        return QColor::fromRgba(TTenroUserInfo::getUsScrLevelColor_ByChess(4000, kind)).name(QColor::HexArgb);
    }
    // The server tells the clients of a game kind that the user left the hall; rooms keep him.
    void hall_Drops(const QString &uid, int kind)
    {
        const int idx = srv.game_SrvOf(QStringLiteral("10001"), kind);
        ASSERT_GE(idx, 0);
        srv.send_ToSrv(idx, 2, 106, *ser_Str(uid));
    }
};

// The gone users' grey (TTenroDrawUtil::get_GoneUserColor).
const QString kGrey = QColor(108, 108, 108).name(QColor::HexArgb);

// The Go play room before the game: the owner's list holds himself, the challenger and a watcher.
TEST_F(E2EUserLists, GoPlayRoomDoubleClickAsksOnceHeaderTurnsTheOrderLevelsInColour)
{
    srv.game_Counts[QStringLiteral("10002")].wins[0] = 5;
    srv.game_Counts[QStringLiteral("10003")].wins[0] = 1;
    start_Standin(&cfg);
    const int a = start("10001", 0), b = start("10002", 0), c = start("10003", 0);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, a, b, room));
    ASSERT_NO_FATAL_FAILURE(watch(0, c, room));
    QList<TRow> last;
    ASSERT_TRUE(rowsAre(
        a, room, [](const QList<TRow> &r) { return r.size() == 3; }, last))
        << out(a).toStdString();

    // Header clicks on the wins column: the own row stays on top, the others turn each time (the
    // room starts the other way round, so the first click sorts from most wins down).
    const QStringList most = {"10001", "10002", "10003"}, least = {"10001", "10003", "10002"};
    EXPECT_EQ(click(a, room, 2), most);
    EXPECT_EQ(click(a, room, 2), least);
    EXPECT_EQ(click(a, room, 2), most);

    // The challenger's level in the colour of his score level; the list's own colour elsewhere.
    last = rows(a, room);
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last[1].colours, (QStringList{"-", level_Colour(0), "-", "-"}));
    EXPECT_TRUE(last[1].pic); // his list icon

    // One double click: one request for the user's information. The next one, once the list is
    // back, comes after it on the same line: nothing came in between.
    int from = frames.size();
    ASSERT_EQ(ask(a, QStringLiteral("usdbl %1 10002").arg(room), QStringLiteral("ui: usdbl %1 ").arg(room)),
              "10002 ok");
    ASSERT_TRUE(frame(true, "10001", 0, 120, from, "10002")) << out(a).toStdString();
    bool enabled = false;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            rows(a, room, &enabled);
            return enabled;
        },
        20000));
    ASSERT_EQ(ask(a, QStringLiteral("usdbl %1 10003").arg(room), QStringLiteral("ui: usdbl %1 ").arg(room)),
              "10003 ok");
    ASSERT_TRUE(frame(true, "10001", 0, 120, from, "10003")) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 120, from), 2);

    // The watcher is gone from the hall but still in the room: his cells beside the nickname grey.
    hall_Drops("10003", 0);
    ASSERT_TRUE(rowsAre(
        a, room,
        [](const QList<TRow> &r) { return r.size() == 3 && r[2].id == "10003" && r[2].colours.value(1) == kGrey; },
        last))
        << out(a).toStdString();
    EXPECT_EQ(last[2].colours, (QStringList{"-", kGrey, kGrey, kGrey}));
    EXPECT_EQ(last[1].colours.value(1), level_Colour(0));
    shot(a, QString::number(room), QStringLiteral("goplay_users"));
}

// The Chinese-chess broadcast look-on room of a viewer: the commentator first, the own row second
// after every header click, the others turning; Chinese-chess colours; a gone user all grey. The
// contest manager has no moderator's items there, nor in the lottery room.
TEST_F(E2EUserLists, ChineseChessBroadcastKeepsCommentatorAndOwnRowOnTop)
{
    srv.game_Counts[QStringLiteral("10001")].wins[1] = 4;
    srv.game_Counts[QStringLiteral("10002")].wins[1] = 9;
    srv.game_Counts[QStringLiteral("10003")].wins[1] = 7;
    contest_Manager();
    start_Standin(&cfg);
    const int op = start("10001", 1), cm = start("10002", 1), v = start("10004", 1), m = start("10003", 1);
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, cm, vroom, room));
    for (int who : {v, m, op}) {
        ASSERT_TRUE(hall_Knows(who, QString::number(room))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(room));
    }
    QList<TRow> last;
    ASSERT_TRUE(rowsAre(
        v, room, [](const QList<TRow> &r) { return r.size() == 4; }, last))
        << out(v).toStdString();

    // Three clicks on the wins column: fewest first, most first, fewest first; the commentator and
    // the own row stay on top. A click on the nickname column sorts nothing.
    const QStringList fewest = {"10002", "10004", "10001", "10003"}, most = {"10002", "10004", "10003", "10001"};
    EXPECT_EQ(click(v, room, 2), fewest);
    EXPECT_EQ(click(v, room, 2), most);
    EXPECT_EQ(click(v, room, 2), fewest);
    EXPECT_EQ(click(v, room, 0), fewest);

    // The commentator's level in the colour of his Chinese-chess score level.
    last = rows(v, room);
    ASSERT_EQ(last.size(), 4);
    EXPECT_EQ(last[0].colours, (QStringList{"-", level_Colour(1), "-", "-"}));

    // The contest manager's menu on a viewer: information, friends, message; no moderator's items.
    const QString items = menu(m, room, "10004");
    EXPECT_EQ(items, "MENU_USINFO,MENU_ADDFD,MENU_ADDPRS,MENU_KZDMSG") << out(m).toStdString();

    // A user the hall no longer lists: his whole row grey.
    hall_Drops("10001", 1);
    ASSERT_TRUE(rowsAre(
        v, room, [](const QList<TRow> &r) { return r.size() == 4 && r[2].colours.value(0) == kGrey; }, last))
        << out(v).toStdString();
    EXPECT_EQ(last[2].id, "10001");
    EXPECT_EQ(last[2].colours, (QStringList{kGrey, kGrey, kGrey, kGrey}));

    shot(v, QString::number(room), QStringLiteral("ccboc_users"));
}

// The lottery and reward-box rooms: every user row with its picture, the contest manager without
// moderator's items; a box opened puts the winner on the reward list with his flag.
TEST_F(E2EUserLists, LotteryAndRewardListsShowPictures)
{
    contest_Manager();
    cfg.rooms << TStandinRoom{.num = LOT_ROOM, .type = 21, .pwd = {}, .desc = QStringLiteral("彩票"), .gmid = {}}
              << TStandinRoom{.num = RWD_ROOM, .type = 22, .pwd = {}, .desc = QStringLiteral("宝箱"), .gmid = {}};
    cfg.params.insert("copper.10002", "1000000");
    cfg.params.insert("reward.prizes", "1500");
    // The clients' entry countdown of the reward room, in seconds.
    folder.params.insert("pmt_etipt", "1");
    start_Standin(&cfg);
    const int b = start("10002", 0), m = start("10003", 0);
    for (int who : {b, m})
        say(who, QStringLiteral("enter %1").arg(LOT_ROOM));
    QList<TRow> last;
    ASSERT_TRUE(rowsAre(
        m, LOT_ROOM, [](const QList<TRow> &r) { return r.size() == 2; }, last))
        << out(m).toStdString();
    for (const TRow &r : last)
        EXPECT_TRUE(r.pic) << r.id.toStdString();
    EXPECT_EQ(menu(m, LOT_ROOM, "10002"), "MENU_USINFO,MENU_ADDFD,MENU_ADDPRS,MENU_KZDMSG") << out(m).toStdString();
    shot(m, QString::number(LOT_ROOM), QStringLiteral("lottery_users"));

    for (int who : {b, m})
        say(who, QStringLiteral("enter %1").arg(RWD_ROOM));
    // (as the manager sees them: the own row of a club member whose club has no logo has none)
    ASSERT_TRUE(rowsAre(
        m, RWD_ROOM, [](const QList<TRow> &r) { return r.size() == 2; }, last))
        << out(m).toStdString();
    for (const TRow &r : last)
        EXPECT_TRUE(r.pic) << r.id.toStdString();
    ASSERT_TRUE(standin_RewardTurn(srv, RWD_ROOM, 2));
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        b, "rwd dump", "rwd", [](const TE2EState &s) { return s.value("open") == "1"; }, st))
        << out(b).toStdString();
    say(b, "rwd open");
    ASSERT_TRUE(event("reward: 10002 opened a box in room 51: 1500")) << out(b).toStdString();
    // The winner's row names him with a picture: his club's logo (the stand-in's accounts are in
    // club 1), a flag only for a user without a club.
    const QString nick = cfg.find_ById("10002")->nick;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const QString rows =
                ask(m, QStringLiteral("usrwd %1").arg(RWD_ROOM), QStringLiteral("ui: usrwd %1 ").arg(RWD_ROOM));
            return rows.startsWith("rows=" + nick + ":") && rows.size() > int(("rows=" + nick + ":").size());
        },
        20000))
        << out(m).toStdString();
    shot(m, QString::number(RWD_ROOM), QStringLiteral("reward_users"));
}

// The hall's friends and blocked lists: an online user's row shows his picture, an offline one
// none (and grey) until he logs in.
TEST_F(E2EUserLists, HallFriendsAndBlockedListsShowOnlineUsersPictures)
{
    cfg.params.insert(QStringLiteral("friends.10001"), QStringLiteral("10002,10003"));
    cfg.params.insert(QStringLiteral("blocked.10001"), QStringLiteral("10004"));
    start_Standin(&cfg);
    const int b = start("10002", 0);
    const int a = start("10001", 0);
    ASSERT_TRUE(hall_HasUser(a, "10002")) << out(a).toStdString();
    const auto friendRow = [&](const char *uid) {
        return ask(a, QStringLiteral("usfriend %1").arg(uid), QStringLiteral("ui: usfriend %1 ").arg(uid));
    };
    ASSERT_TRUE(e2e_WaitUntil([&] { return friendRow("10002") == "list=fd pic=1 grey=0"; }, 20000))
        << friendRow("10002").toStdString();
    EXPECT_EQ(friendRow("10003"), "list=fd pic=0 grey=1");
    EXPECT_EQ(friendRow("10004"), "list=ps pic=0 grey=1");
    shot(a, QStringLiteral("fd"), QStringLiteral("hall_friends_offline"));
    const int c = start("10003", 0);
    ASSERT_TRUE(e2e_WaitUntil([&] { return friendRow("10003") == "list=fd pic=1 grey=0"; }, 20000))
        << out(a).toStdString();
    shot(a, QStringLiteral("fd"), QStringLiteral("hall_friends"));
    shot(a, QStringLiteral("ps"), QStringLiteral("hall_blocked"));
    (void)b;
    (void)c;
}

// In every game kind's hall a contest manager's menu on another user holds the moderator's
// submenu, whose kick item opens the moderator dialog for that user; a player's menu on the
// manager has none.
TEST_F(E2EUserLists, HallMenuGivesContestManagerTheModeratorItemsInEveryKind)
{
    contest_Manager();
    start_Standin(&cfg);
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        const int mark = frames.size();
        const int m = runPexa("10003", kind);
        const int b = runPexa("10002", kind);
        for (const char *uid : {"10003", "10002"})
            ASSERT_TRUE(frame(false, uid, 1, 115, mark)) << uid;
        ASSERT_TRUE(hall_HasUser(m, "10002") && hall_HasUser(b, "10003")) << out(m).toStdString();
        say(m, "hallmenu kick 10002");
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                return ask(m, QStringLiteral("hallmenu dump"), QStringLiteral("ui: hallmenu mailto="))
                    .contains("mngpage=2 kickid=10002");
            },
            20000))
            << out(m).toStdString();
        say(b, "hallmenu kick 10003");
        EXPECT_TRUE(e2e_WaitUntil([&] { return progs[size_t(b)]->has_Text("ui: hallmenu off"); }, 10000))
            << out(b).toStdString();
    }
}

} // namespace e2euserlists
