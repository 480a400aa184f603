// The stand-in's lectures: a late listener gets the room's state and the steps since, the
// microphone passes and the holder's voice reaches the others, hands are told to the room, and a
// teacher whose line drops is awaited and then the lecture ends.
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace standinlecture_test {
class StandinLecture : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient ha, ga, hb, gb, hc, gc;
    int room = 0;

    void SetUp() override
    {
        cfg.params.insert(QStringLiteral("school_wait"), QStringLiteral("1"));
        QString perr;
        TStandinConfig more;
        ASSERT_TRUE(more.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\naccount 10004 Dee pw4\n"
                                              "account 10005 Eve pw5\n"),
                               &perr))
            << perr.toStdString();
        cfg.accounts = more.accounts;
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
        ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
        ga.send(0, 1001, ser_Seq(ser_Str("class"), ser_Bool(true), ser_Str(""), ser_Int(0), ser_Int(1), ser_Int(0)));
        auto made = ga.next(1, 1024);
        ASSERT_TRUE(made);
        room = made->get_BdSeq().get_Int(0);
        // both take voice by TCP, so that it reaches these clients without datagrams
        ga.send(0, 61, ser_Seq(ser_Int(room), ser_Bool(false)));
        gb.send(0, 61, ser_Seq(ser_Int(room), ser_Bool(false)));
        gb.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(gb.next(1, 1025));
        ASSERT_TRUE(ga.next(1, 1016));
    }
};

TEST_F(StandinLecture, ALateListenerGetsTheStateAndTheStepsSince)
{
    ga.send(0, 1011, ser_Seq(ser_Int(room), ser_Int(13)));
    ga.send(0, 1002, ser_Seq(ser_Int(room), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(3))));
    ga.send(0, 1013, ser_Int(room));
    ga.send(0, 1002, ser_Seq(ser_Int(room), ser_Seq(ser_Int(2), ser_Int(4), ser_Int(4))));
    ASSERT_TRUE(gb.next(0, 1013));
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto st = gc.next(1, 1025);
    ASSERT_TRUE(st);
    const auto &b = st->get_BdSeq();
    EXPECT_EQ(b.get_Int(0), room);
    EXPECT_TRUE(b.get_Bool(1));
    EXPECT_EQ(b.get_Str(2), QStringLiteral("10001"));
    EXPECT_EQ(b.get_Int(4), 13);
    EXPECT_EQ(b.get_Str(5), QStringLiteral("10001"));
    // Then the steps since the board was made, in order.
    auto s1 = gc.next(0, 1002);
    ASSERT_TRUE(s1);
    EXPECT_EQ(standin_Text(&s1->get_Bd()), QStringLiteral("[%1, [1, 3, 3]]").arg(room));
    ASSERT_TRUE(gc.next(0, 1013));
    auto s2 = gc.next(0, 1002);
    ASSERT_TRUE(s2);
    EXPECT_EQ(standin_Text(&s2->get_Bd()), QStringLiteral("[%1, [2, 4, 4]]").arg(room));
}

TEST_F(StandinLecture, MicrophoneHandsVoiceAndTheTeachersDrop)
{
    gb.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    auto hand = ga.next(1, 508);
    ASSERT_TRUE(hand);
    EXPECT_EQ(standin_Text(&hand->get_Bd()), QStringLiteral("[%1, \"10002\", true]").arg(room));
    // Only the holder's voice goes on.
    gb.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'b'))));
    ga.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'a'))));
    auto v = gb.next(1, 62);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get_BdSeq().get_Bytes(1), QByteArray(760, 'a'));
    ga.send(0, 500, ser_Seq(ser_Int(room), ser_Str("10002")));
    auto mic = gb.next(1, 502);
    ASSERT_TRUE(mic);
    EXPECT_EQ(standin_Text(&mic->get_Bd()), QStringLiteral("[%1, \"10002\", 1]").arg(room));
    gb.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(380, 'b'))));
    auto back = ga.next(1, 62);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_BdSeq().get_Bytes(1), QByteArray(380, 'b'));
    gb.send(0, 501, ser_Int(room));
    auto ret = ga.next(1, 502);
    ASSERT_TRUE(ret);
    EXPECT_EQ(standin_Text(&ret->get_Bd()), QStringLiteral("[%1, \"10001\", 4]").arg(room));

    // The teacher's line drops: the listener waits for him, then the lecture ends.
    srv.drop_User("10001");
    auto wait = gb.next(1, 509);
    ASSERT_TRUE(wait);
    EXPECT_EQ(standin_Text(&wait->get_Bd()), QStringLiteral("[%1, 1]").arg(room));
    ASSERT_TRUE(gb.next(1, 510));
}

// A raised hand stays up while the teacher is awaited: the teacher who comes back gets it with the
// room, as the pupil's own screen still shows it.
TEST_F(StandinLecture, AReturningTeacherSeesTheRaisedHands)
{
    gb.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    ASSERT_TRUE(ga.next(1, 508));
    srv.cfg.params.insert(QStringLiteral("school_wait"), QStringLiteral("120"));
    // The teacher's program is killed: its links just end.
    ha.skt.abort();
    ga.skt.abort();
    ASSERT_TRUE(gb.next(1, 509));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !srv.hall_Sessions.value("10001").conn; }));
    TStandinClient h2, g2;
    ASSERT_TRUE(standin_EnterGame(srv, h2, g2, "10001", "pw1"));
    auto back = g2.next(1, 1026);
    ASSERT_TRUE(back);
    EXPECT_EQ(standin_Text(&back->get_BdSeq().item(9)), R"(["10002"])");
}

TEST_F(StandinLecture, AHoldersDropGivesTheMicrophoneBackToTheTeacher)
{
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    ASSERT_TRUE(gc.next(1, 1025));
    gc.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    ASSERT_TRUE(gb.next(1, 508));
    ga.send(0, 500, ser_Seq(ser_Int(room), ser_Str("10004")));
    ASSERT_TRUE(gb.next(1, 502));
    ASSERT_TRUE(ga.next(1, 502));

    // The room hears the holder give it back before it sees him go, so no client notes it twice.
    srv.drop_User("10004");
    ASSERT_TRUE(tenro_WaitUntil([&] { return gb.got.size() >= 2; }));
    ASSERT_EQ(gb.got.front()->get_Head_Operation(), 502);
    EXPECT_EQ(standin_Text(&gb.got.front()->get_Bd()), QStringLiteral("[%1, \"10001\", 4]").arg(room));
    ASSERT_TRUE(gb.next(0, 990));
    auto told = ga.next(1, 502);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->get_BdSeq().get_Str(1), QStringLiteral("10001"));

    // The teacher's voice goes on, and a late comer sees him holding it and no stale hand.
    ga.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'a'))));
    auto v = gb.next(1, 62);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get_BdSeq().get_Bytes(1), QByteArray(760, 'a'));
    TStandinClient hd, gd;
    ASSERT_TRUE(standin_EnterGame(srv, hd, gd, "10005", "pw5"));
    gd.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto st = gd.next(1, 1025);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->get_BdSeq().get_Str(5), QStringLiteral("10001"));
    EXPECT_EQ(standin_Text(&st->get_BdSeq().get_Seq(13)), QStringLiteral("[]"));
}

TEST_F(StandinLecture, ATeacherWhoLeavesEndsTheLectureAndItsRoom)
{
    // A listener who leaves holding the microphone gives it back first.
    ga.send(0, 500, ser_Seq(ser_Int(room), ser_Str("10002")));
    ASSERT_TRUE(gb.next(1, 502));
    ASSERT_TRUE(ga.next(1, 502));
    gb.send(0, 990, ser_Seq(ser_Int(room), ser_Str("10002")));
    auto back = ga.next(1, 502);
    ASSERT_TRUE(back);
    EXPECT_EQ(standin_Text(&back->get_Bd()), QStringLiteral("[%1, \"10001\", 4]").arg(room));
    gb.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    ASSERT_TRUE(gb.next(1, 1025));

    // The teacher leaves: the listener sees him go and the room leaves every hall's list; nobody
    // waits for him, and nobody can enter a lecture without its teacher.
    ga.send(0, 990, ser_Seq(ser_Int(room), ser_Str("10001")));
    auto gone = gb.next(0, 990);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->get_BdSeq().get_Str(1), QStringLiteral("10001"));
    auto removed = gb.next(0, 991);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->get_Bd().to_Int(), room);
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto refused = gc.next(1, -1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get_BdSeq().get_Int(0), 9004);
    EXPECT_TRUE(gb.none(1, 509, 1500));
    // His board steps go nowhere now.
    ga.send(0, 1002, ser_Seq(ser_Int(room), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(3))));
    EXPECT_TRUE(gb.none(0, 1002));

    // The next lecture gets a room of its own, with the microphone at its teacher.
    ga.send(0, 1001, ser_Seq(ser_Str("again"), ser_Bool(true), ser_Str(""), ser_Int(0), ser_Int(1), ser_Int(0)));
    auto made = ga.next(1, 1024);
    ASSERT_TRUE(made);
    gc.send(0, 904, ser_Seq(ser_Int(made->get_BdSeq().get_Int(0)), ser_Str("")));
    auto st = gc.next(1, 1025);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->get_BdSeq().get_Str(5), QStringLiteral("10001"));
}

} // namespace standinlecture_test
