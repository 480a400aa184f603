// The stand-in's chess school rooms over the lecture protocol: the microphone passes and the
// holder's voice reaches the others, hands are told to the room, a late pupil's room state carries
// the holder and the hands, and a teacher whose line drops is awaited once, as a chess lesson.
#include "CStandinClient.h"

#include <QUdpSocket>
#include <gtest/gtest.h>

namespace standinichsschool_test {
class StandinIChsSchool : public ::testing::Test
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
        ASSERT_TRUE(
            more.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\naccount 10004 Dee pw4\n"), &perr))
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
        ga.send(0, 30210, ser_Seq(ser_Str("class"), ser_Bool(true), ser_Str(""), ser_Int(0), ser_Int(1), ser_Int(0)));
        auto made = ga.next(1, 30211);
        ASSERT_TRUE(made);
        room = made->get_BdSeq().get_Int(0);
        gb.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(gb.next(1, 30334));
    }
};

TEST_F(StandinIChsSchool, MicrophoneHandsVoiceAndALatePupilsState)
{
    // The teacher holds the microphone first; a pupil's voice goes nowhere, and a pupil who takes
    // voice by datagrams but never said where gets none.
    gb.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'b'))));
    ga.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'a'))));
    EXPECT_TRUE(gb.none(1, 62));
    EXPECT_TRUE(ga.none(1, 62));
    // registered: the voice comes as a datagram
    QUdpSocket u;
    ASSERT_TRUE(u.bind(QHostAddress::LocalHost, 0));
    u.writeDatagram(QByteArray("10002"), QHostAddress::LocalHost, srv.servers().at(0).udpPort);
    ASSERT_TRUE(gb.next(2, 109));
    ga.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'a'))));
    ASSERT_TRUE(tenro_WaitUntil([&] { return u.hasPendingDatagrams(); }));
    QByteArray dg(int(u.pendingDatagramSize()), '\0');
    u.readDatagram(dg.data(), dg.size());
    EXPECT_EQ(dg, QByteArray(760, 'a'));
    EXPECT_TRUE(gb.none(1, 62));
    // by TCP as chosen (the hand below shows the choice was taken first)
    gb.send(0, 61, ser_Seq(ser_Int(room), ser_Bool(false)));

    gb.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    auto hand = ga.next(1, 508);
    ASSERT_TRUE(hand);
    EXPECT_EQ(standin_Text(&hand->get_Bd()), QStringLiteral("[%1, \"10002\", true]").arg(room));
    // A late pupil sees the raised hand and the teacher at the microphone.
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto st = gc.next(1, 30334);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->get_BdSeq().get_Str(5), QStringLiteral("10001"));
    EXPECT_EQ(standin_Text(&st->get_BdSeq().get_Seq(13)), QStringLiteral("[\"10002\"]"));
    EXPECT_TRUE(gc.none(1, 1025)); // no Go board state
    ga.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(760, 'a'))));
    auto v = gb.next(1, 62);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get_BdSeq().get_Bytes(1), QByteArray(760, 'a'));

    ga.send(0, 61, ser_Seq(ser_Int(room), ser_Bool(false)));
    ga.send(0, 500, ser_Seq(ser_Int(room), ser_Str("10002")));
    auto mic = gc.next(1, 502);
    ASSERT_TRUE(mic);
    EXPECT_EQ(standin_Text(&mic->get_Bd()), QStringLiteral("[%1, \"10002\", 1]").arg(room));
    gb.send(0, 60, ser_Seq(ser_Int(room), ser_Bytes(QByteArray(380, 'b'))));
    auto heard = ga.next(1, 62);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->get_BdSeq().get_Bytes(1), QByteArray(380, 'b'));

    // Hands off: the list empties; a late pupil's state says so, with the pupil at the microphone.
    ga.send(0, 505, ser_Seq(ser_Int(room), ser_Bool(false)));
    ASSERT_TRUE(gc.next(1, 506));
    gb.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(ga.none(1, 508));
    gc.send(0, 990, ser_Seq(ser_Int(room)));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto again = gc.next(1, 30334);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get_BdSeq().get_Str(5), QStringLiteral("10002"));
    EXPECT_FALSE(again->get_BdSeq().get_Bool(8));
    EXPECT_EQ(standin_Text(&again->get_BdSeq().get_Seq(13)), QStringLiteral("[]"));
}

TEST_F(StandinIChsSchool, TheTeachersDropIsOneChessWaitAndTakesTheMicrophoneBack)
{
    ga.send(0, 500, ser_Seq(ser_Int(room), ser_Str("10002")));
    ASSERT_TRUE(gb.next(1, 502));
    srv.drop_User("10001");
    auto wait = gb.next(1, 509);
    ASSERT_TRUE(wait);
    EXPECT_EQ(standin_Text(&wait->get_Bd()), QStringLiteral("[%1, 1]").arg(room));
    EXPECT_TRUE(gb.none(1, 509));
    // The microphone is the teacher's again while the pupils wait.
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto st = gc.next(1, 30334);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->get_BdSeq().get_Str(5), QStringLiteral("10001"));
    ASSERT_TRUE(gb.next(1, 510));
    // The lesson is over: its microphone is gone too.
    gb.send(0, 507, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(gb.none(1, 508));
}

TEST_F(StandinIChsSchool, ATeacherWhoLeavesEndsTheLesson)
{
    ga.send(0, 990, ser_Seq(ser_Int(room), ser_Str("10001")));
    ASSERT_TRUE(gb.next(0, 990));
    auto removed = gb.next(0, 991);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->get_Bd().to_Int(), room);
    // No lesson answers for the room any more: its actions and its microphone go nowhere.
    ga.send(0, 30300, ser_Int(room));
    ga.send(0, 505, ser_Seq(ser_Int(room), ser_Bool(false)));
    EXPECT_TRUE(gb.none(1, 30301));
    EXPECT_TRUE(gb.none(1, 506));
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10004", "pw4"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto refused = gc.next(1, -1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get_BdSeq().get_Int(0), 9004);
}

} // namespace standinichsschool_test
