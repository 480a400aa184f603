// The shared room user menu through real clients, in each room kind: who opens it on whom, the
// items he gets and the requests they send; a manager watching opens it too and kicks a user from
// the room with the moderator's request, and that user's client leaves it. The stand-in sees each
// request with its id and user: on the wire the user information (1601) is 0/120,
// the room mute and unmute (1652, 1653) 0/163 and 0/165, the owner's kick (1651) 0/161 and the
// moderator's kick from the room (2200) 0/2000. Driven through "roommenu" (CKZUiScript_Rooms.cpp),
// which opens the menu by a right click on the user's row of the room's list.
#include "CE2EGames.h"
#include "CStandinCChs.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2eroommenus {

class E2ERoomMenus : public TE2EGameTest
{
protected:
    TStandinConfig cfg;
    static constexpr int LOT_ROOM = 50;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10003").role = 8;
        TStandinRoom lot;
        lot.kind = 0;
        lot.num = LOT_ROOM;
        lot.type = 21;
        lot.desc = QStringLiteral("彩票");
        cfg.rooms << lot;
        start_Standin(&cfg);
    }
    int start(const QString &uid, int kind)
    {
        const int who = runPexa(uid, kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The items the menu offers on usid, as the client printed them (waits for the line).
    QString items(int who, int room, const QString &usid, const QString &press = {})
    {
        const QString head = QStringLiteral("roommenu %1 items=").arg(usid);
        return answer(who, QStringLiteral("roommenu %1 %2 %3").arg(room).arg(usid, press).trimmed(), head, 15000)
            .mid(head.size())
            .trimmed();
    }
    // The manager 10003 enters the room from the hall and has his menu on 10002 there.
    void manager_Enters(int gameKind, int room, int &m)
    {
        m = start("10003", gameKind);
        ASSERT_NO_FATAL_FAILURE(watch(gameKind, m, room));
        ASSERT_TRUE(
            e2e_WaitUntil([&] { return items(m, room, "10002").endsWith("MENU_MNGOPCP/MENU_TICKOFFPTFM"); }, 30000))
            << out(m).toStdString();
    }
    // One room kind's cases: who opens the menu on whom, the items he gets, the ones he presses
    // with the request each sends on the wire; then the manager's kick from the room.
    struct TPress
    {
        const char *key;
        int id;
        int back = 0; // what the target's client then gets from the server
    };
    struct TCase
    {
        int who;
        QString uid, target, items;
        QList<TPress> presses;
    };
    // t: the client of the user (10002 unless kicked says otherwise) whom the manager puts out.
    // putOut: the stand-in also puts him out (its contest rooms keep their users apart and do not).
    void check_Menus(int room, const QList<TCase> &cases, int m, int t, const QString &kicked = "10002",
                     bool putOut = true)
    {
        for (const TCase &c : cases) {
            ASSERT_TRUE(e2e_WaitUntil([&] { return items(c.who, room, c.target) == c.items; }, 30000))
                << c.uid.toStdString() << " on " << c.target.toStdString() << ": "
                << items(c.who, room, c.target).toStdString() << "\n"
                << out(c.who).toStdString();
            for (const TPress &p : c.presses) {
                const int mark = frames.size();
                items(c.who, room, c.target, QLatin1String(p.key));
                EXPECT_TRUE(frame(true, c.uid, 0, p.id, mark, c.target)) << p.key << "\n" << out(c.who).toStdString();
                if (p.back) {
                    EXPECT_TRUE(frame(false, c.target, 1, p.back, mark)) << p.key;
                }
            }
        }
        const QString mng = items(m, room, kicked);
        EXPECT_TRUE(
            mng.endsWith("MENU_MNGOPCP/MENU_FBTMSGALL,MENU_MNGOPCP/MENU_TICKOFFRM,MENU_MNGOPCP/MENU_TICKOFFPTFM"))
            << mng.toStdString();
        // The invitation and the money are not there for him at all, not even greyed, in the menu
        // his right click on the user's row opens.
        const qsizetype from = out(m).size();
        const QString head = QStringLiteral("roommenu %1 grey=").arg(kicked);
        const QString greyLine = answer(m, QStringLiteral("roommenu %1 %2").arg(room).arg(kicked), head, 15000);
        ASSERT_TRUE(greyLine.startsWith(head)) << out(m).toStdString();
        const QStringList grey = greyLine.mid(head.size()).trimmed().split(QLatin1Char(','));
        for (const QString k : {"MENU_PLAYAPPLY", "MENU_TRSMNY"})
            EXPECT_FALSE(grey.contains(k) || mng.split(QLatin1Char(',')).contains(k)) << k.toStdString();
        const QString via = QStringLiteral("ui: roommenu %1 via=").arg(kicked);
        ASSERT_TRUE(e2e_WaitUntil([&] { return out(m).indexOf(via, from) >= 0; }, 15000)) << out(m).toStdString();
        EXPECT_GE(out(m).indexOf(via + "list", from), 0) << out(m).mid(from).toStdString();
        const int mark = frames.size();
        items(m, room, kicked, "MENU_MNGOPCP/MENU_TICKOFFRM");
        EXPECT_TRUE(frame(true, "10003", 0, 2000, mark, kicked)) << out(m).toStdString();
        EXPECT_EQ(count(true, "10003", 0, 161, mark), 0);
        if (!putOut)
            return;
        // The user's client leaves the room.
        ASSERT_TRUE(frame(false, kicked, 1, 2001, mark));
        const QString gone = QStringLiteral("ui: roomhas %1 x none").arg(room);
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                say(t, QStringLiteral("roomhas %1 x").arg(room));
                return e2e_WaitUntil([&] { return out(t).contains(gone); }, 1000);
            },
            20000))
            << out(t).toStdString();
    }
};

const QString kAll = "MENU_USINFO,MENU_ADDFD,MENU_ADDPRS,MENU_KZDMSG,MENU_TRSMNY";

// The play room: the owner has his room items (no kick of the challenger), the challenger none, a
// manager target only the message.
TEST_F(E2ERoomMenus, ChineseChessPlayRoom)
{
    const int a = start("10001", 1), b = start("10002", 1);
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(1, a, b, g));
    const int room = g.room;
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(1, room, m));
    check_Menus(room,
                {{a,
                  "10001",
                  "10002",
                  kAll + ",MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_USINFO", 120}, {"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}},
                 {a, "10001", "10003", "MENU_KZDMSG", {}},
                 {b, "10002", "10001", kAll, {}}},
                m, b);
}

// The Go play room: the owner has his room items (no kick of the challenger), the challenger none,
// a manager target only the message.
TEST_F(E2ERoomMenus, GoPlayRoom)
{
    const int a = start("10001", 0), b = start("10002", 0);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, a, b, room));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(0, room, m));
    // Before the terms are agreed the hall still has both waiting: each may invite the other.
    const QString apply = "MENU_PLAYAPPLY,";
    check_Menus(room,
                {{a,
                  "10001",
                  "10002",
                  apply + kAll + ",MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_USINFO", 120}, {"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}},
                 {a, "10001", "10003", "MENU_KZDMSG", {}},
                 {b, "10002", "10001", apply + kAll, {}}},
                m, b);
}

// The draughts play room: the owner has no room items on his challenger; a manager target only
// the message.
TEST_F(E2ERoomMenus, DraughtsPlayRoom)
{
    const int a = start("10001", 3), b = start("10002", 3);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(3, a, b, room));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(3, room, m));
    // Before the terms are agreed the hall still has both waiting: each may invite the other.
    const QString apply = "MENU_PLAYAPPLY,";
    check_Menus(room,
                {{a, "10001", "10002", apply + kAll, {{"MENU_USINFO", 120}}},
                 {a, "10001", "10003", "MENU_KZDMSG", {}},
                 {b, "10002", "10001", apply + kAll, {}}},
                m, b);
}

// The chess play room: the owner has his room items (no kick of the challenger); a manager
// target only the message.
TEST_F(E2ERoomMenus, ChessPlayRoom)
{
    const int a = start("10001", 2), b = start("10002", 2);
    // The terms agreed, the game starts and may be watched.
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(2, a, b, g));
    const int room = g.room;
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(2, room, m));
    check_Menus(room,
                {{a,
                  "10001",
                  "10002",
                  kAll + ",MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_USINFO", 120}, {"MENU_FORBIDMSG", 163, 164}}},
                 {a, "10001", "10003", "MENU_KZDMSG", {}},
                 {b, "10002", "10001", kAll, {}}},
                m, b);
}

// The Chinese-chess school room: the teacher has his room items on a listener.
TEST_F(E2ERoomMenus, ChineseChessSchoolRoom)
{
    const int t = start("10001", 1), l = start("10002", 1), m = start("10003", 1);
    say(t, "ccsclcrt");
    ASSERT_TRUE(frame(false, "10001", 1, 20211)) << out(t).toStdString();
    TE2EState sc;
    ASSERT_TRUE(dump_StateIs(
        t, "ccscl", "ccscl", [](const TE2EState &r) { return r.value("type") == "1"; }, sc))
        << out(t).toStdString();
    const int room = sc.value("room").toInt();
    for (int who : {l, m}) {
        ASSERT_TRUE(hall_Knows(who, QString::number(room))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(room));
    }
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 entered room %1").arg(room))) << events.join('\n').toStdString();
    check_Menus(room,
                {{t,
                  "10001",
                  "10002",
                  kAll + ",MENU_TICKOFFRM,MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}}},
                m, l);
}

// The Go lecture room: the teacher's menu has the room items too (and the microphone, off here).
TEST_F(E2ERoomMenus, GoLectureRoom)
{
    const int t = start("10001", 0), l = start("10002", 0), m = start("10003", 0);
    QString lecture;
    ASSERT_NO_FATAL_FAILURE(lecture_Open(t, lecture));
    for (int who : {l, m})
        ASSERT_NO_FATAL_FAILURE(lecture_Enter(who, lecture));
    const int room = lecture.toInt();
    check_Menus(room,
                {{t,
                  "10001",
                  "10002",
                  kAll + ",MENU_TICKOFFRM,MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_USINFO", 120}, {"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}}},
                m, l);
}

// The chess school room: the teacher has his room items on a pupil.
TEST_F(E2ERoomMenus, ChessSchoolRoom)
{
    const int t = start("10001", 2), l = start("10002", 2), m = start("10003", 2);
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    int room = 0;
    for (int i = mark; i < frames.size() && room == 0; ++i)
        if (!frames[i].in && frames[i].kind == 1 && frames[i].id == 30211)
            room = frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    ASSERT_GT(room, 0);
    for (int who : {l, m}) {
        ASSERT_TRUE(hall_Knows(who, QString::number(room))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(room));
        ASSERT_TRUE(frame(false, who == l ? "10002" : "10003", 1, 30334)) << out(who).toStdString();
    }
    check_Menus(room,
                {{t,
                  "10001",
                  "10002",
                  kAll + ",MENU_TICKOFFRM,MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}}},
                m, l);
}

// The Chinese-chess broadcast rooms: the commentator has kick, mute and unmute on a viewer; a
// manager watching kicks the viewer from the room.
TEST_F(E2ERoomMenus, ChineseChessBroadcastRooms)
{
    const int op = start("10001", 1), c = start("10002", 1), v = start("10004", 1), m = start("10003", 1);
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, c, vroom, room));
    for (int who : {v, m}) {
        ASSERT_TRUE(hall_Knows(who, QString::number(room))) << out(who).toStdString();
        say(who, QStringLiteral("enter %1").arg(room));
    }
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 entered room %1").arg(room))) << events.join('\n').toStdString();
    check_Menus(room,
                {{c,
                  "10002",
                  "10004",
                  "MENU_PLAYAPPLY," + kAll + ",MENU_TICKOFFRM,MENU_FORBIDMSG,MENU_PERMITMSG",
                  {{"MENU_FORBIDMSG", 163, 164}, {"MENU_PERMITMSG", 165, 166}}},
                 {v, "10004", "10002", "MENU_PLAYAPPLY," + kAll, {}}},
                m, v, "10004");
}

// The Chinese-chess contest room: a manager watching cannot put a player out, a watcher he can,
// by the moderator's request; a manager target gets information and a message only.
TEST_F(E2ERoomMenus, ChineseChessContestRoom)
{
    const int a = start("10001", 1), b = start("10002", 1), m = start("10003", 1), w = start("10004", 1);
    constexpr int RM = 300;
    ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(RM, a, b, {m, w}, "10001"));
    check_Menus(RM,
                {{m, "10003", "10002", "MENU_USINFO,MENU_KZDMSG,MENU_MNGOPCP/MENU_FBTMSGALL", {}},
                 {w, "10004", "10003", "MENU_USINFO,MENU_KZDMSG", {}}},
                m, w, "10004", false);
}

// The lottery room: nobody has room items; information and the manager's kick.
TEST_F(E2ERoomMenus, LotteryRoom)
{
    const int a = start("10001", 0), b = start("10002", 0), m = start("10003", 0);
    for (int who : {a, b, m})
        say(who, QStringLiteral("enter %1").arg(LOT_ROOM));
    ASSERT_TRUE(event("game 1001: 10003 entered room 50")) << events.join('\n').toStdString();
    check_Menus(LOT_ROOM, {{a, "10001", "10002", "MENU_PLAYAPPLY," + kAll, {{"MENU_USINFO", 120}}}}, m, b);
}

// A manager sends the challenger out of a Go play room while the challenger leaves the notice of
// it open: behind the notice his hall already counts the room's users without him, as the other
// halls do.
TEST_F(E2ERoomMenus, KickedUsersHallCountsTheRoomBehindHisNotice)
{
    const int a = start("10001", 0), b = start("10002", 0);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, a, b, room));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(0, room, m));
    const QString rm = QString::number(room);
    const auto counts = [&](int w, const char *users) {
        return e2e_WaitUntil([&] { return hall_Row(w, rm).startsWith(QLatin1String(users)); }, 10000);
    };
    for (int w : {a, b, m})
        ASSERT_TRUE(counts(w, "users=3 ")) << w << ": " << hall_Row(w, rm).toStdString();
    say(b, "boxes real");
    const int mark = frames.size();
    items(m, room, "10002", "MENU_MNGOPCP/MENU_TICKOFFRM");
    ASSERT_TRUE(frame(false, "10002", 1, 2001, mark)) << out(m).toStdString();
    const QString told = e2e_LangText("MSG_MNGTICKOFFRM_SHOW");
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        b, "notices", "notices", [&](const TE2EState &st) { return st.value("texts").contains(told); }, up, 15000,
        "texts"))
        << out(b).toStdString();
    for (int w : {a, m, b})
        EXPECT_TRUE(counts(w, "users=2 ")) << w << ": " << hall_Row(w, rm).toStdString();
    // the notice still up, nobody having closed it
    EXPECT_TRUE(dump_State(b, "notices", "notices", "texts").value("texts").contains(told)) << out(b).toStdString();
}

// A manager sends a player out of a Go play room; when the player tries to come back, his client
// refuses by itself, and its words must not say that the room owner did it.
TEST_F(E2ERoomMenus, RefusedReturnAfterAManagersKickDoesNotBlameTheOwner)
{
    const int a = start("10001", 0), b = start("10002", 0);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, a, b, room));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(0, room, m));
    const QString prefix = e2e_LangText("USER_HALLRMCD") + QStringLiteral(":%1>").arg(room);
    const QString told = "box: " + prefix + e2e_LangText("MSG_MNGTICKOFFRM_SHOW");
    items(m, room, "10002", "MENU_MNGOPCP/MENU_TICKOFFRM");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains(told); }, 20000)) << out(b).toStdString();
    const int mark = frames.size();
    const qsizetype from = out(b).size();
    say(b, QStringLiteral("enter %1").arg(room));
    QString refusal;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const qsizetype at = out(b).indexOf("box: " + prefix, from);
            refusal = at < 0 ? QString() : out(b).mid(at).section(QLatin1Char('\n'), 0, 0);
            return at >= 0;
        },
        20000))
        << out(b).toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("房主"))) << refusal.toStdString();
    EXPECT_EQ(count(true, "10002", 0, 904, mark), 0) << "the client asked to come in";
}

// A manager sends a player out of the Go play room while his game runs: the game does not run on
// without him; his opponent is told, as of a lost line, and his clock stops.
TEST_F(E2ERoomMenus, PlayerSentOutOfHisRunningGoGameStopsItForTheOpponent)
{
    const int a = start("10001", 0), b = start("10002", 0);
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(manager_Enters(0, g.room, m));
    const int mark = frames.size();
    items(m, g.room, "10002", "MENU_MNGOPCP/MENU_TICKOFFRM");
    ASSERT_TRUE(frame(false, "10002", 1, 2001, mark)) << out(m).toStdString();
    EXPECT_TRUE(frame(false, "10001", 0, 1200, mark)) << out(a).toStdString();
    const QString told = srv.config().find_ById("10002")->nick + " " + e2e_LangText("MSG_DISCONNECTSONE");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("box: " + told); }, 20000)) << out(a).toStdString();
}

} // namespace e2eroommenus
