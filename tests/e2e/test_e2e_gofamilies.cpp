// The real Go client, logged in to the stand-in, gets messages of every Go family for rooms it
// has not open, well-formed and malformed, pushed by the stand-in: it drops them, stays
// connected, goes on with its heartbeats and never gives the link up (0/2104).
#include "CE2EEnv.h"

#include <QTcpSocket>

#include <functional>
#include <gtest/gtest.h>

namespace e2egofamilies {

using TObj = std::unique_ptr<TTENRONETSERObject>;

TObj stone(int col, int x, int y)
{
    return ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y));
}

TObj stones(int n)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < n; ++i)
        q->add(stone(1 + i % 2, i % 19, i / 19 % 19));
    return q;
}

TObj many(int n, const std::function<TObj()> &item)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < n; ++i)
        q->add(item());
    return q;
}

TObj game_Block(int room)
{
    return ser_Seq(
        ser_Int(room), ser_Seq(ser_Int(1800), ser_Int(30), ser_Int(3)),
        ser_Seq(ser_Int(1), ser_Int(2), ser_Int(19), ser_Int(2), ser_Int(3), ser_Bool(true), ser_Int(375), ser_Int(1)));
}

struct TPush
{
    int kind, id;
    std::function<TObj()> body;
};

const int R = 999; // a room the client has not open

// Well-formed messages of every Go family for room R (the openers, which open a room, only
// come malformed below).
std::vector<TPush> wellFormed()
{
    std::vector<TPush> v = {
        // play room game messages
        {0, 701, [] { return ser_Seq(ser_Int(R), ser_Str("10002"), ser_Int(100), ser_Int(3), stone(1, 3, 3)); }},
        {0, 704, [] { return ser_Seq(ser_Int(R), ser_Str("10002"), ser_Int(100), ser_Int(3)); }},
        {0, 706, [] { return ser_Int(R); }},
        {0, 708, [] { return ser_Int(R); }},
        {0, 712, [] { return ser_Int(R); }},
        {2, 902, [] { return ser_Seq(ser_Int(R), ser_Str("10002"), ser_Str("hi")); }},
        // look-on copies
        {2, 721, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Int(100), ser_Int(3), stone(1, 3, 4)); }},
        {2, 722, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 723, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Bool(true)); }},
        {2, 724, [] { return ser_Seq(ser_Int(R), ser_Int(100), ser_Int(3), ser_Str("u1")); }},
        {2, 726, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 728, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 729, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Bool(false)); }},
        {2, 732, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 821, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 822, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Bool(true)); }},
        {2, 823, [] { return ser_Seq(ser_Int(R), stone(1, 3, 4)); }},
        {2, 824, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 826, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Str("B+3")); }},
        {2, 827, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {2, 828, [] { return ser_Seq(ser_Int(R), stone(2, 3, 4)); }},
        // review
        {1, 1263, [] { return ser_Seq(ser_Int(R), ser_Int(40)); }},
        {1, 1269, [] { return ser_Seq(ser_Int(R), stone(1, 3, 16)); }},
        {1, 1271, [] { return ser_Seq(ser_Int(R), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(16))); }},
        {1, 1275, [] { return ser_Seq(ser_Int(R), ser_Str("u2")); }},
        // school
        {0, 1002, [] { return ser_Seq(ser_Int(R), stone(1, 3, 4)); }},
        {0, 1003, [] { return ser_Seq(ser_Int(R), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(4))); }},
        {0, 1010, [] { return ser_Seq(ser_Int(R), ser_Int(40)); }},
        {0, 1011, [] { return ser_Seq(ser_Int(R), ser_Int(13)); }},
        {0, 1012, [] { return ser_Seq(ser_Int(R), ser_Str("(;SZ[19];B[dd])")); }},
        // virtual game answers
        {1, 1103, [] { return ser_Seq(ser_Int(R), ser_Bool(true)); }},
        {1, 1105, [] { return ser_Seq(ser_Int(R), ser_Bool(true)); }},
        {1, 1111, [] { return ser_Seq(ser_Int(R), ser_Bool(true)); }},
        {1, 1113, [] { return ser_Seq(ser_Int(R), ser_Bool(false)); }},
        {1, 1118, [] { return ser_Seq(ser_Int(R), ser_Str("u2"), ser_Int(0)); }},
        // broadcast relay
        {1, 1122,
         [] {
             return ser_Seq(ser_Int(R), ser_Str("B"), ser_Str("f1"), ser_Str("5d"), ser_Str("W"), ser_Str("f2"),
                            ser_Str("6d"), ser_Str("G"), ser_Int(3600), ser_Int(30), ser_Int(3), ser_Str("6.5"),
                            ser_Str("o"));
         }},
        {1, 1124,
         [] {
             return ser_Seq(ser_Int(R), stone(1, 3, 4), ser_Seq(ser_Int(100), ser_Int(3)),
                            ser_Seq(ser_Int(90), ser_Int(2)));
         }},
        {1, 1152, [] { return ser_Seq(ser_Int(R), ser_Str("B+R"), ser_Str("x")); }},
        {1, 1159, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        // commentator board
        {1, 1128, [] { return ser_Seq(ser_Int(R), ser_Int(1), ser_Int(40)); }},
        {1, 1130, [] { return ser_Seq(ser_Int(R), stone(1, 3, 4)); }},
        {1, 1132, [] { return ser_Seq(ser_Int(R), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(4))); }},
        {1, 1150,
         [] {
             return ser_Seq(ser_Int(R), ser_Int(12), ser_Str("d1"), ser_Str("u1"), ser_Str("(;SZ[19])"), ser_Str("A"),
                            ser_Str("note"));
         }},
        // records
        {1, 1401, [] { return ser_Seq(ser_Int(R), ser_Seq()); }},
        {1, 1403, [] { return ser_Seq(ser_Int(R), ser_Seq()); }},
        {1, 1405, [] { return ser_Seq(ser_Int(R), ser_Str("(;SZ[19])"), ser_Seq()); }},
        {1, 1407, [] { return ser_Seq(ser_Int(R), ser_Str("(;SZ[19])")); }},
        {1, 1409, [] { return ser_Seq(ser_Int(R), ser_Str("(;SZ[19])"), ser_Seq()); }},
        {1, 1411, [] { return ser_Seq(ser_Int(R), ser_Str("(;SZ[19])"), ser_Seq()); }},
        // contest game notices
        {1, 5102, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Int(100), ser_Int(3), stone(1, 3, 4)); }},
        {1, 5104, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {1, 5106, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Bool(true)); }},
        {1, 5108, [] { return ser_Seq(ser_Int(R), stone(1, 3, 4)); }},
        {1, 5110, [] { return ser_Seq(ser_Int(R), stone(2, 3, 4)); }},
        {1, 5112, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {1, 5114, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Str("3.5")); }},
        {1, 5117, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {1, 5121, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Str("B+R")); }},
        {1, 5124, [] { return ser_Seq(ser_Int(R), ser_Str("u1")); }},
        {1, 5126, [] { return ser_Seq(ser_Int(R), ser_Str("u1"), ser_Bool(false)); }},
    };
    // the single-value messages of the review, school, relay and commentator families
    for (int id : {1251, 1279, 1253, 1255, 1257, 1259, 1261, 1265, 1267, 1273, 1277})
        v.push_back({1, id, [] { return ser_Int(R); }});
    for (int id : {1004, 1005, 1006, 1007, 1008, 1009, 1013, 1014, 1015})
        v.push_back({0, id, [] { return ser_Int(R); }});
    for (int id : {1123, 1125, 1126, 1154, 1156, 1134, 1140})
        v.push_back({1, id, [] { return ser_Int(R); }});
    for (int id : {1136, 1138, 1142, 1144, 1146, 1148})
        v.push_back({1, id, [] { return ser_Seq(ser_Int(R), ser_Int(9)); }});
    return v;
}

// Bodies of the wrong shape, given to every message above and to the openers.
const std::function<TObj()> kBadBodies[] = {
    [] { return ser_Null(); },
    [] { return ser_Seq(); },
    [] { return ser_Seq(ser_Str("x"), ser_Int(1)); },
    [] { return ser_Seq(ser_Int(R), ser_Null(), ser_Null()); },
    [] { return ser_Seq(ser_Int(R), stones(10000)); },
    [] { return ser_Seq(ser_Int(R), ser_Seq(ser_Str(""), ser_Int(3), ser_Int(4))); },
};

// Openers of look-on, school, virtual-game, broadcast and contest rooms, each one item short
// (or its room list broken): they open nothing.
std::vector<TPush> shortOpeners()
{
    auto items = [](int n) {
        return [n] {
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            q->add(game_Block(R));
            for (int i = 1; i < n; ++i)
                q->add(ser_Str("x"));
            return TObj(std::move(q));
        };
    };
    std::vector<TPush> v = {{1, 905, items(13)},  {1, 908, items(9)},   {1, 906, items(2)},   {1, 1280, items(11)},
                            {1, 1281, items(11)}, {1, 1116, items(19)}, {1, 1121, items(18)}, {1, 1157, items(20)},
                            {1, 1158, items(27)}, {1, 5100, items(32)}, {1, 1024, items(1)}};
    for (int id : {1020, 1021, 1022, 1023, 1025, 1026})
        v.push_back({1, id, items(3)});
    return v;
}

class E2EGoFamilies : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2EGoFamilies, MessagesForRoomsNotOpenAndMalformedOnesAreDropped)
{
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    ASSERT_TRUE(p.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, "0", "10001", srv.issue_GameKey("10001", 0)}));
    ASSERT_TRUE(event(QStringLiteral("game 1001: 10001 logged in")) && frame(false, "10001", 1, 115))
        << p.text().toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 2102)) << "no heartbeat before the messages";

    int pushed = 0;
    auto push = [&](const TPush &m, TObj body) {
        TStandinConn *c = game_Conn("10001");
        ASSERT_TRUE(c) << "the client's connection is gone after " << pushed << " messages";
        // the stand-in bounds what waits for a client: go on as the client reads
        e2e_WaitUntil([&] { return !game_Conn("10001") || c->skt->bytesToWrite() < 512 * 1024; }, 20000);
        ASSERT_TRUE(game_Conn("10001")) << "the client's connection is gone after " << pushed << " messages";
        srv.send(*c, m.kind, m.id, std::move(body));
        ++pushed;
    };
    const int mark = frames.size();
    for (const TPush &m : wellFormed()) {
        push(m, m.body());
        for (const auto &bad : kBadBodies)
            push(m, bad());
        // let the client read as it goes, as a server's stream would come
        e2e_WaitUntil([] { return false; }, 20);
    }
    for (const TPush &m : shortOpeners()) {
        push(m, m.body());
        for (const auto &bad : kBadBodies)
            push(m, bad());
    }
    ASSERT_GT(pushed, 400);
    // Messages are read in order: once a last malformed move is reported, all came through.
    const QString moveFailed = QStringLiteral("message 701 of kind 0 failed");
    const int before = p.text().count(moveFailed);
    push({0, 701, {}}, ser_Str("last"));
    EXPECT_TRUE(e2e_WaitUntil([&] { return p.text().count(moveFailed) > before; }, 30000)) << p.text().toStdString();

    // Still there: connected, logged in, its heartbeats going on and answered.
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, mark) >= 3; }, 20000))
        << p.text().toStdString();
    EXPECT_GE(count(false, "10001", 0, 2103, mark), 2);
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    EXPECT_TRUE(game_Conn("10001"));
    EXPECT_FALSE(events.join('\n').contains("10001 logged out")) << events.join('\n').toStdString();
    // The room states of the school, every one malformed, were each refused.
    for (int id : {1020, 1021, 1022, 1023, 1025, 1026})
        EXPECT_EQ(p.text().count(QStringLiteral("message %1 of kind 1 failed").arg(id)), 1 + int(std::size(kBadBodies)))
            << id;
    // Dropped quietly: no message box for any of them.
    EXPECT_FALSE(p.has_Text("box:")) << p.text().toStdString();
    // It never gave the link up.
    EXPECT_EQ(count(true, "10001", 0, 2104), 0);
    // Nothing opened a room: the client asked the server for nothing about room 999.
    for (int i = mark; i < frames.size(); ++i) {
        const TE2EFrame &f = frames.at(i);
        if (f.in && f.who.endsWith(" 10001")) {
            EXPECT_TRUE(f.id == 2102 || f.id == 2103) << f.kind << "/" << f.id << " " << f.text.toStdString();
        }
    }
}

} // namespace e2egofamilies
