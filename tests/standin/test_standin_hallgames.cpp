// What the hall of everyone on a game server hears of a game between two users, for each game
// kind: the room made for them (a game room without text), its players and status once the game
// starts, the players' status playing and waiting again, and the room's end when both have left.
// A user who logs in meanwhile gets the same in his initial lists.
#include "CStandinClient.h"

#include <functional>
#include <gtest/gtest.h>

namespace standinhallgames_test {

struct TKindCase
{
    const char *name;
    int kind;
    const char *srvId;
    int gameType; // the request that names the game type and so makes the room: 0/gameType
    int made;     // its answer to both: made.kind/made.head [room, ...]
    int madeKind;
    // Starts the game with Ann as the player listed first (Go black, red or white otherwise).
    std::function<void(TStandinClient &ann, TStandinClient &bob, int room)> start;
    int resign; // 0/resign room: Ann resigns
};

class StandinHallGames : public ::testing::TestWithParam<TKindCase>
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient hall[4], game[4];
    const QString ids[4] = {"10001", "10002", "10003", "10004"};

    void SetUp() override
    {
        QString err;
        ASSERT_TRUE(cfg.parse(QStringLiteral("account 10001 Ann pw1 level=12\naccount 10002 Bob pw2 level=7\n"
                                             "account 10003 Cid pw3\naccount 10004 Dan pw4\n"),
                              &err));
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{GetParam().srvId, "server", GetParam().kind}};
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(enter(i)) << i;
    }
    bool enter(int i)
    {
        const QString pwd = QStringLiteral("pw%1").arg(i + 1);
        if (!hall[i].open(srv.hallPort()))
            return false;
        hall[i].send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(ids[i]), ser_Str(pwd)));
        auto r = hall[i].next(1, 81);
        if (!r)
            return false;
        hall[i].send(0, 84, ser_Seq(ser_Int(GetParam().kind), ser_Str(ids[i]), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall[i].next(1, 85);
        TStandinClient q;
        if (!k || !q.open(srv.servers().at(0).queryPort))
            return false;
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        if (!port || !game[i].open(quint16(port->get_Bd().to_Int())))
            return false;
        game[i].send(0, 1, ser_Seq(ser_Str(ids[i]), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = game[i].next(1, 1);
        return l && l->get_BdSeq().get_Int(0) == 0;
    }
    static QString text(const std::unique_ptr<TTENRONETSERMessage> &m)
    {
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
};

TEST_P(StandinHallGames, TheHallSeesTheGameFromItsRoomToItsEnd)
{
    const TKindCase &c = GetParam();
    TStandinClient &watcher = game[2];
    ASSERT_TRUE(watcher.next(1, 115));

    // The room: a game room of the kind, both users in it, no text.
    game[0].send(0, c.gameType, ser_Seq(ser_Int(2), ser_Str("10002")));
    auto made = game[0].next(c.madeKind, c.made);
    ASSERT_TRUE(made);
    const int room = made->get_BdSeq().get_Int(0);
    EXPECT_EQ(text(watcher.next(2, 108)),
              QStringLiteral(R"([%1, 3, 2, %2, "", "", 0, "", "", 0, 0, "", false, 0, "", false, false, false, 0])")
                  .arg(room)
                  .arg(c.kind));

    // The game starts: the players and the playing status in the room list, both users playing.
    c.start(game[0], game[1], room);
    EXPECT_EQ(text(watcher.next(1, 119)),
              QStringLiteral(R"([[%1, [[4, "3"], [21, "Ann"], [22, "12"], [31, "Bob"], [32, "7"]]]])").arg(room));
    EXPECT_EQ(text(watcher.next(1, 118)), R"([["10001", [[18, "3"]]]])");
    EXPECT_EQ(text(watcher.next(1, 118)), R"([["10002", [[18, "3"]]]])");

    // Someone logging in now gets the same in his lists.
    ASSERT_TRUE(enter(3));
    auto users = game[3].next(2, 101);
    ASSERT_TRUE(users);
    const auto &us = users->get_BdSeq();
    QStringList acts;
    for (int i = 0; i < us.count(); ++i)
        acts << us.get_Seq(i).get_Str(0) + "=" + QString::number(us.get_Seq(i).get_Int(22));
    EXPECT_EQ(acts.join(' '), "10004=1 10001=3 10002=3 10003=1");
    auto rooms = game[3].next(2, 102);
    ASSERT_TRUE(rooms);
    EXPECT_TRUE(
        standin_Text(&rooms->get_Bd())
            .contains(QStringLiteral(R"([%1, 3, 2, %2, "Ann", "12", 0, "Bob", "7", 0, 3, "", )").arg(room).arg(c.kind)))
        << standin_Text(&rooms->get_Bd()).toStdString();

    // Ann resigns: the room is listed as over, Bob has won a game of the kind and Ann lost one
    // (the user properties of the kind's wins and losses), both wait again, and the room user
    // lists get their whole new records.
    game[0].send(0, c.resign, ser_Int(room));
    EXPECT_EQ(text(watcher.next(1, 119)), QStringLiteral(R"([[%1, [[4, "4"]]]])").arg(room));
    const int winProp[] = {5, 7, 9, 22}, failProp[] = {6, 8, 10, 23};
    EXPECT_EQ(text(watcher.next(1, 118)), QStringLiteral(R"([["10002", [[%1, "1"]]]])").arg(winProp[c.kind]));
    EXPECT_EQ(text(watcher.next(1, 118)), QStringLiteral(R"([["10001", [[%1, "1"]]]])").arg(failProp[c.kind]));
    EXPECT_EQ(text(watcher.next(1, 118)), R"([["10001", [[18, "1"]]]])");
    EXPECT_EQ(text(watcher.next(1, 118)), R"([["10002", [[18, "1"]]]])");
    for (const char *who : {"10001", "10002"}) {
        auto rec = watcher.next(2, 105);
        ASSERT_TRUE(rec) << who;
        const auto &r = rec->get_BdSeq();
        EXPECT_EQ(r.get_Str(0), QLatin1String(who));
        const int won = QLatin1String(who) == QLatin1String("10002") ? 1 : 0;
        // wins and losses of the kind, activity waiting
        EXPECT_EQ(r.get_Int(3 + 4 * c.kind), won) << who;
        EXPECT_EQ(r.get_Int(4 + 4 * c.kind), 1 - won) << who;
        EXPECT_EQ(r.get_Int(22), 1) << who;
    }

    // The room stays while one of them is in it and goes with the last.
    game[1].send(0, 990, ser_Seq(ser_Int(room), ser_Str("10002")));
    EXPECT_EQ(text(watcher.next(1, 119)), QStringLiteral(R"([[%1, [[1, "1"]]]])").arg(room));
    EXPECT_TRUE(watcher.none(0, 991));
    game[0].send(0, 990, ser_Seq(ser_Int(room), ser_Str("10001")));
    EXPECT_EQ(text(watcher.next(0, 991)), QString::number(room));
    EXPECT_TRUE(srv.room_Users(0, room).isEmpty());
}

// A player who leaves in the middle of the game is waiting again at once; configured rooms stay
// when everyone has left.
TEST_P(StandinHallGames, LeavingMidGameAndConfiguredRooms)
{
    const TKindCase &c = GetParam();
    TStandinClient &watcher = game[2];
    game[0].send(0, c.gameType, ser_Seq(ser_Int(2), ser_Str("10002")));
    auto made = game[0].next(c.madeKind, c.made);
    ASSERT_TRUE(made);
    const int room = made->get_BdSeq().get_Int(0);
    c.start(game[0], game[1], room);
    ASSERT_TRUE(watcher.next(1, 119));
    ASSERT_TRUE(watcher.next(1, 118));
    ASSERT_TRUE(watcher.next(1, 118));
    game[1].send(0, 990, ser_Seq(ser_Int(room), ser_Str("10002")));
    EXPECT_EQ(text(watcher.next(1, 118)), R"([["10002", [[18, "1"]]]])");

    TStandinRoom kept;
    kept.kind = c.kind;
    kept.num = 7;
    kept.type = 3;
    kept.desc = QStringLiteral("对弈室");
    srv.announce_Room(0, kept);
    game[1].send(0, 904, ser_Seq(ser_Int(7), ser_Str("")));
    ASSERT_TRUE(game[1].next(1, 907));
    game[1].send(0, 990, ser_Seq(ser_Int(7), ser_Str("10002")));
    ASSERT_TRUE(game[1].next(0, 990));
    EXPECT_TRUE(watcher.none(0, 991));
}

const TKindCase kCases[] = {
    {"go", 0, "1001", 6, 107, 2,
     [](TStandinClient &ann, TStandinClient &, int room) {
         ann.send(0, 605, ser_Seq(ser_Int(room), ser_Str("10001")));
     },
     706},
    {"cchess", 1, "2001", 20008, 20007, 1,
     [](TStandinClient &ann, TStandinClient &, int room) {
         ann.send(0, 20056, ser_Seq(ser_Int(room), ser_Str("10001")));
     },
     20106},
    {"ichess", 2, "3001", 30008, 30007, 1,
     [](TStandinClient &ann, TStandinClient &, int room) {
         ann.send(0, 30056, ser_Seq(ser_Int(room), ser_Str("10001")));
     },
     30106},
    {"draughts", 3, "4001", 40005, 40006, 1,
     [](TStandinClient &ann, TStandinClient &, int room) {
         ann.send(0, 40010,
                  ser_Seq(ser_Int(room), ser_Int(2), ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(19), ser_Int(0),
                          ser_Int(0), ser_Bool(true), ser_Bool(false), ser_Int(600), ser_Int(5), ser_Int(0),
                          ser_Int(0)));
         ann.send(0, 40015, ser_Seq(ser_Int(room), ser_Str("10001")));
     },
     40040},
};

INSTANTIATE_TEST_SUITE_P(Kinds, StandinHallGames, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace standinhallgames_test
