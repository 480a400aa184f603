// The stand-in's school rooms: the teacher makes the room, a listener enters, and each step of
// the teacher's board reaches the listener in the form the listener reads.
#include "CStandinClient.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace standinschool_test {
class StandinSchool : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient ha, ga, hb, gb;
    int room = 0;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(enter(ha, ga, "10001", "pw1"));
        ASSERT_TRUE(enter(hb, gb, "10002", "pw2"));
        // A teaches, B listens.
        ga.send(0, 1001, ser_Seq(ser_Str("class"), ser_Bool(true), ser_Str(""), ser_Int(0), ser_Int(1), ser_Int(0)));
        auto made = ga.next(1, 1024);
        ASSERT_TRUE(made);
        room = made->get_BdSeq().get_Int(0);
        EXPECT_TRUE(made->get_BdSeq().get_Bool(1));
        ASSERT_TRUE(gb.next(2, 108)); // the new room in B's hall
        gb.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(gb.next(1, 907));
        ASSERT_TRUE(ga.next(1, 907));
    }
    bool enter(TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        return standin_EnterGame(srv, hall, g, uid, pwd);
    }
    // Whether any school step (0/1002-0/1015) reached c before the answer to a heartbeat.
    bool heard_Step(TStandinClient &c)
    {
        c.send(0, 2102, ser_Null());
        const auto isBeat = [](const auto &m) { return m->get_MsgKind() == 0 && m->get_Head_Operation() == 2103; };
        if (!tenro_WaitUntil([&] { return std::any_of(c.got.begin(), c.got.end(), isBeat); }))
            return true;
        return std::any_of(c.got.begin(), c.got.end(), [](const auto &m) {
            return m->get_Head_Operation() >= 1002 && m->get_Head_Operation() <= 1015;
        });
    }
};

TEST_F(StandinSchool, TeacherStepsReachTheListenerOnly)
{
    const QString r = QString::number(room);
    struct TCase
    {
        int head;
        std::function<std::unique_ptr<TTENRONETSERObject>(int)> body;
        QString heard; // %1 the room
    };
    const TCase cases[] = {
        {1002, [](int rm) { return ser_Seq(ser_Int(rm), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(16))); },
         "[%1, [1, 3, 16]]"},
        {1003, [](int rm) { return ser_Seq(ser_Int(rm), ser_Seq(ser_Str("A"), ser_Int(0), ser_Int(18))); },
         "[%1, [\"A\", 0, 18]]"},
        {1004, [](int rm) { return ser_Int(rm); }, "%1"},
        {1008, [](int rm) { return ser_Int(rm); }, "%1"},
        {1010, [](int rm) { return ser_Seq(ser_Int(rm), ser_Int(42)); }, "[%1, 42]"},
        {1011, [](int rm) { return ser_Seq(ser_Int(rm), ser_Int(13)); }, "[%1, 13]"},
        // the record reaches the listener without its flag and step, the clear without a size
        {1012, [](int rm) { return ser_Seq(ser_Int(rm), ser_Bool(true), ser_Int(5), ser_Str("(;SZ[19])")); },
         "[%1, \"(;SZ[19])\"]"},
        {1013, [](int rm) { return ser_Int(rm); }, "%1"},
        {1015, [](int rm) { return ser_Seq(ser_Int(rm), ser_Int(19)); }, "%1"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.head);
        ga.send(0, c.head, c.body(room));
        auto m = gb.next(0, c.head);
        ASSERT_TRUE(m);
        EXPECT_EQ(standin_Text(&m->get_Bd()), c.heard.arg(r));
    }
    EXPECT_FALSE(heard_Step(ga));

    // A listener does not drive the teacher's board.
    gb.send(0, 1002, ser_Seq(ser_Int(room), ser_Seq(ser_Int(2), ser_Int(4), ser_Int(4))));
    gb.send(0, 1005, ser_Int(room));
    EXPECT_FALSE(heard_Step(ga));
    EXPECT_FALSE(heard_Step(gb));
}

TEST_F(StandinSchool, MalformedStepIsNotPassedOn)
{
    ga.send(0, 1002, ser_Seq(ser_Int(room), ser_Seq(ser_Int(1), ser_Int(3))));
    EXPECT_TRUE(ga.wait_Closed());
    EXPECT_FALSE(heard_Step(gb));
}
} // namespace standinschool_test
