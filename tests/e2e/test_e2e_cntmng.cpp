// The managers' items of a contest room, in every game, through real clients: two players paired
// by the stand-in, a plain watcher, a platform manager and an official-contest manager watching.
// The contest manager judges the game from the room's menu button, a judgement item as the
// contest judgement on the wire (0/5010 [room, result]) and never the play room's verdict
// (0/2006), and the game ends for everybody; he has no moderator's submenu on anyone. The platform manager has it, the kicks off
// on a player, and sends the watcher out of the room with the moderator's request (0/2000); his menu
// has no invitation or money item at all.
#include "CE2EEnv.h"
#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"

#include <gtest/gtest.h>

namespace e2ecntmng {

using TRoom = TE2EState;

enum TGame { GO, CCHESS, ICHESS, DRAUGHTS };

struct TKindCase
{
    const char *name;
    TGame game;
    int server;       // the client's game kind
    int room;         // the contest room the stand-in pairs in
    const char *dump; // the room's state command (its tag is the same)
    const char *tail; // its key that runs to the line's end, or none
    // The judgement items in the menu's order, with the result each sends.
    const char *items[3];
    int results[3];
    // The item the manager chooses: the first ends the game, so each kind tries another one.
    int chosen;
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

const TKindCase kCases[] = {
    {"go", GO, 0, 703, "gcntroom", "result", {"MENU_JDGBKWIN", "MENU_JDGWTWIN", "MENU_JDGHE"}, {1, 2, 3}, 0},
    {"cchess", CCHESS, 1, 300, "cccnt", nullptr, {"MENU_JDGRDWIN", "MENU_JDGBKWIN", "MENU_JDGHE"}, {1, 2, 3}, 1},
    {"ichess", ICHESS, 2, 501, "cicroom", nullptr, {"MENU_JDGWTWIN", "MENU_JDGBKWIN", "MENU_JDGHE"}, {1, 2, 3}, 2},
    {"draughts", DRAUGHTS, 3, 901, "pdcroom", "result", {"MENU_JDGWTWIN", "MENU_JDGBKWIN", "MENU_JDGHE"}, {1, 2, 3}, 1},
};

// A caption as the test channel writes it.
QString word(const char *key)
{
    return e2e_LangText(key).replace(QLatin1Char(' '), QLatin1Char('_'));
}

class E2ECntManager : public TE2ETest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKindCase &k() const { return GetParam(); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred)
    {
        TRoom last;
        return dump_StateIs(who, k().dump, k().dump, pred, last, 30000, k().tail ? QString::fromLatin1(k().tail) : "");
    }
    // The user menu's items on usid as the client lists them, once they are the expected ones
    // (in any order: chess puts the submenu before the message, as its room gives it).
    bool userMenu(int who, const QString &usid, const QString &want, QString &seen, const QString &press = {})
    {
        const QString head = QStringLiteral("roommenu %1 items=").arg(usid);
        const auto sorted = [](const QString &l) {
            QStringList items = l.split(QLatin1Char(','));
            items.sort();
            return items;
        };
        return e2e_WaitUntil(
            [&] {
                const QString cmd = QStringLiteral("roommenu %1 %2 %3").arg(k().room).arg(usid, press).trimmed();
                seen = answer(who, cmd, head, 15000).mid(head.size()).trimmed();
                return sorted(seen) == sorted(want);
            },
            30000);
    }
    // The room's menu button pressed, the open menu listed and the item (when given) chosen.
    QString roomMenu(int who, const QString &item = {})
    {
        say(who, QStringLiteral("roombtn %1 Btn_RMenu press").arg(k().room));
        const QString line = answer(who, ("popupmenu " + item).trimmed(), QStringLiteral("popupmenu "), 15000);
        return line.section(QLatin1String("items="), 1);
    }

    // Both players and the three watchers in the room, the game started.
    void startGame()
    {
        a = runPexa("10001", k().server);
        b = runPexa("10002", k().server);
        w = runPexa("10003", k().server);
        m = runPexa("10010", k().server);
        j = runPexa("10011", k().server);
        for (const char *uid : {"10001", "10002", "10003", "10010", "10011"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        for (int who : {a, b, w, m, j})
            say(who, "boxes yes");
        const QStringList watchers = {"10003", "10010", "10011"};
        switch (k().game) {
        case GO: {
            TStandinGoCntSetup set;
            set.room = k().room;
            set.us1 = "10001";
            set.us2 = "10002";
            set.readySecs = 1;
            ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b));
            for (const QString &uid : watchers)
                ASSERT_TRUE(standin_GoCntEnter(srv, set.room, uid)) << uid.toStdString();
            break;
        }
        case CCHESS: ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(k().room, a, b, {w, m, j}, "10001")); break;
        case ICHESS:
            ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
            for (const QString &uid : watchers)
                ASSERT_TRUE(standin_IChsCntWatch(srv, 2, k().room, uid)) << uid.toStdString();
            break;
        case DRAUGHTS: ASSERT_NO_FATAL_FAILURE(pd_CntBegun(k().room, a, b, 600, {w, m, j})); break;
        }
        for (int who : {a, b, w, m, j})
            ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("status") == "3"; })) << out(who).toStdString();
    }
    int a = -1, b = -1, w = -1, m = -1, j = -1;
};

TEST_P(E2ECntManager, JudgementAndModeratorItemsOnTheWire)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const QString rm = QString::number(k().room);

    // The contest manager: information and a message, on a watcher and on a player alike.
    QString seen;
    for (const char *usid : {"10003", "10002"})
        EXPECT_TRUE(userMenu(j, usid, "MENU_USINFO,MENU_KZDMSG", seen)) << usid << ": " << seen.toStdString();

    // The platform manager: the moderator's submenu, its kicks off on a player.
    const QString sub = "MENU_MNGOPCP/";
    EXPECT_TRUE(userMenu(m, "10002", "MENU_USINFO,MENU_KZDMSG," + sub + "MENU_FBTMSGALL", seen)) << seen.toStdString();
    const QString all =
        "MENU_USINFO,MENU_KZDMSG," + sub + "MENU_FBTMSGALL," + sub + "MENU_TICKOFFRM," + sub + "MENU_TICKOFFPTFM";
    ASSERT_TRUE(userMenu(m, "10003", all, seen)) << seen.toStdString();
    // His menu, opened by a right click on the row, has no invitation or money item, not even greyed.
    for (const char *usid : {"10002", "10003"}) {
        const qsizetype from = out(m).size();
        const QString head = QStringLiteral("roommenu %1 grey=").arg(usid);
        const QString grey = answer(m, QStringLiteral("roommenu %1 %2").arg(k().room).arg(usid), head, 15000);
        ASSERT_TRUE(grey.startsWith(head)) << out(m).toStdString();
        for (const char *key : {"MENU_PLAYAPPLY", "MENU_TRSMNY"})
            EXPECT_FALSE(grey.mid(head.size()).split(QLatin1Char(',')).contains(QLatin1String(key))) << usid << key;
        const QString via = QStringLiteral("ui: roommenu %1 via=").arg(usid);
        ASSERT_TRUE(e2e_WaitUntil([&] { return out(m).indexOf(via, from) >= 0; }, 15000)) << out(m).toStdString();
        EXPECT_GE(out(m).indexOf(via + "list", from), 0) << usid << "\n" << out(m).mid(from).toStdString();
    }
    int mark = frames.size();
    userMenu(m, "10003", all, seen, sub + "MENU_TICKOFFRM");
    EXPECT_TRUE(frame(true, "10010", 0, 2000, mark, "10003")) << out(m).toStdString();

    // The contest manager's room menu holds the judgement alone while the game runs; the item
    // chosen goes out as the contest judgement of this room and ends the game.
    const QString title = word("MENU_MNGOPCP") + "/";
    QStringList items;
    for (const char *key : k().items)
        items << title + word(key);
    const int i = k().chosen;
    mark = frames.size();
    EXPECT_EQ(roomMenu(j, items[i]), items.join(QLatin1Char(','))) << out(j).toStdString();
    EXPECT_TRUE(frame(true, "10011", 0, 5010, mark, QStringLiteral("[%1, %2]").arg(rm).arg(k().results[i])))
        << items[i].toStdString() << "\n"
        << out(j).toStdString();
    // The game is over for everybody: no judgement left, and a manager calls no manager.
    for (int who : {a, b, m, j})
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("status") == "4"; })) << out(who).toStdString();
    EXPECT_EQ(roomMenu(j), "") << out(j).toStdString();
    EXPECT_EQ(count(true, "10011", 0, 2006), 0) << "a play room's verdict went out";
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ECntManager, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase> &i) { return std::string(i.param.name); });

} // namespace e2ecntmng
