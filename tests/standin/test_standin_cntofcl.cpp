// The stand-in's official contests: every request Pexa's classes write gets its reply, or its
// error reply on demand, and the client's own classes decode every answer.
#include "CStandinClient.h"
#include "CStandinCntOfcl.h"

#include "CFrameRecWnd.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <gtest/gtest.h>

namespace standin_cntofcl_test {

using R = TTENRONETTransActionRoot;

// Runs a contest server in the test and talks to it over real connections. SetUp logs account
// 10001 in on the hall, then on a game connection, passing values from one reply into the next
// request, so its order is fixed. request() lets the client's own sender write a frame and puts it
// on that game connection; the tests wait for the expected reply head and hand the message to the
// client's own receiver. The counter of dropped messages, read before and after, shows whether the
// receiver took it.
class TCntOfclFixture : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient hall, game;

    void SetUp() override
    {
        reg_QXCntTrs();
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(hall.open(srv.hallPort()));
        hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str("pw1")));
        auto r = hall.next(1, 81);
        ASSERT_TRUE(r);
        // String 3 of reply 81 has to be handed back in request 84; string 2 of reply 85 is in
        // turn the key that the game login below presents.
        hall.send(0, 84, ser_Seq(ser_Int(0), ser_Str("10001"), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall.next(1, 85);
        ASSERT_TRUE(k);
        // The game port is not known beforehand: a short-lived connection to the query port asks
        // for it with 41, and the body of reply 42 is the number to connect to.
        TStandinClient q;
        ASSERT_TRUE(q.open(srv.servers().at(0).queryPort));
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        ASSERT_TRUE(port);
        ASSERT_TRUE(game.open(quint16(port->get_Bd().to_Int())));
        game.send(0, 1, ser_Seq(ser_Str("10001"), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = game.next(1, 1);
        // A reply alone is not success: its first item must be 0. A fatal failure in SetUp keeps
        // the test body from running, so the tests can rely on a logged-in game connection.
        ASSERT_TRUE(l && l->get_BdSeq().get_Int(0) == 0);
    }
    // The frame Pexa's class writes for the request, sent to the stand-in.
    bool request(int trsid, const QStringList &p)
    {
        // Has to exist before do_SendTrs runs, since the frame that call writes is picked up from
        // m_Frames.
        TFrameRecWnd wnd;
        R::do_SendTrs(trsid, p);
        // Exactly one frame is expected; none, or several, makes request() fail before anything
        // reaches the server.
        if (wnd.m_Frames.size() != 1)
            return false;
        // The captured bytes go out unchanged, past game.send(), so the server reads what the
        // client's class wrote and not a body built by the test.
        game.skt.write(wnd.m_Frames.first());
        game.skt.flush();
        return true;
    }
};

struct TAsk
{
    int trsid;
    QStringList pmts;
    // Message heads of the normal reply and of the error reply. Both are the same number where one
    // message serves for both, as with 3600 for request 3684.
    int reply, error;
};

const std::vector<TAsk> &asks()
{
    static const std::vector<TAsk> a = {
        {2640, {"1", "2", "3"}, 3501, 4500},
        {3684, {"1"}, 3600, 3600},
        {3673, {"10001", "1", "5"}, 3552, 4551},
        {3674, {"10001", "1"}, 3554, 4553},
        {3650, {"0", "note"}, 3561, 4503},
        {3651, {"r", "s", "0", "0"}, 3506, 4505},
        {3652, {"r", "s", "2"}, 3508, 4507},
        {3653, {"r", "s", "3"}, 3510, 4509},
        {3654, {"r", "s", "a", "b", "c"}, 3512, 4511},
        {3655, {"r", "s"}, 3514, 4513},
        {3656, {"r", "s", "3", "n", "g1"}, 3516, 4515},
        {3657, {"1", "u"}, 3518, 4517},
        {3658, {"r"}, 3520, 4519},
        {3659, {"c"}, 3522, 4521},
        {3660, {"c"}, 3524, 4523},
        {3679, {"c"}, 3586, 3586},
        {3680, {"c"}, 3592, 3592},
        {3682, {"0", "u", "c"}, 3596, 3596},
        {3661, {"1", "note"}, 3566, 4525},
        {3662, {"r", "s", "1", "1"}, 3528, 4527},
        {3663, {"r", "s", "4"}, 3530, 4529},
        {3664, {"r", "s"}, 3532, 4531},
        {3665, {"c", "v"}, 3534, 3534},
        {3666, {"r", "s", "3", "n"}, 3536, 4535},
        {3667, {"7"}, 3538, 3538},
        {3668, {"7"}, 3540, 3540},
        {3670, {"r", "c", "7", "2"}, 3544, 4543},
        {3672, {"r", "c", "7", "2", "u1"}, 3548, 4547},
        {3676, {"7", "2", "u1"}, 3572, 4571},
        {3677, {"7", "2"}, 3574, 4573},
        {3681, {"c"}, 3594, 3594},
        {3685, {"0"}, 3604, 3604},
        {3686, {"10001", "1", "0"}, 3651, 3652},
        {3687, {"10001", "1"}, 3654, 3655},
    };
    return a;
}

} // namespace standin_cntofcl_test

using StandinCntOfcl = standin_cntofcl_test::TCntOfclFixture;
using standin_cntofcl_test::asks;
using standin_cntofcl_test::TAsk;

// Each reply (and then each error reply) decodes in the client's own classes without a drop.
TEST_F(StandinCntOfcl, EveryRequestIsAnsweredInTheClientsLayout)
{
    // The whole table runs once with code 0 and once with code 7, on the same server and
    // connection, so the second pass meets what the first one left behind.
    for (int code : {0, 7}) {
        standin_CntOfclFail(srv, code);
        for (const TAsk &a : asks()) {
            SCOPED_TRACE(QStringLiteral("%1 code %2").arg(a.trsid).arg(code).toStdString());
            ASSERT_TRUE(request(a.trsid, a.pmts));
            // Request 2640 waits for 3501 in the pass with code 0 and for 4500 in the pass with
            // code 7.
            const int head = code ? a.error : a.reply;
            auto m = game.next(1, head);
            ASSERT_TRUE(m);
            // The count runs on across messages, so only its change over this one receive tells
            // anything.
            const int dropped = qxcnt_DroppedCount();
            TTENRONETTransActionRoot::do_ReceiveTrs(*m);
            EXPECT_EQ(qxcnt_DroppedCount(), dropped);
            // Only error heads from 4500 up are checked for the code as their last item. Rows such
            // as 3684 (3600) or 3686 (3652) stay below that and are checked for decoding alone.
            if (code && head >= 4500) {
                EXPECT_EQ(m->get_BdSeq().get_Int(m->get_BdCount() - 1), 7);
            }
        }
    }
}

// A game login ends with the summary of running contests, in the client's layout: a score
// contest with its game and a knockout series whose level has no games yet.
TEST_F(StandinCntOfcl, LoginEndsWithTheContestSummary)
{
    // No request is sent here: the summary follows the login that SetUp made.
    auto m = game.next(1, 3581);
    ASSERT_TRUE(m);
    const int dropped = qxcnt_DroppedCount();
    TTENRONETTransActionRoot::do_ReceiveTrs(*m);
    EXPECT_EQ(qxcnt_DroppedCount(), dropped);
    const auto &bd = m->get_BdSeq();
    // Fatal on purpose, because the lines below index into the sequence.
    ASSERT_EQ(bd.count(), 9);
    EXPECT_EQ(bd.get_Seq(0).count(), 1);
    EXPECT_EQ(bd.get_Seq(2).count(), 1);
    EXPECT_EQ(bd.get_Seq(4).count(), 0);
}

// The money replies carry the account's balances, and the knockout series its level.
TEST_F(StandinCntOfcl, RepliesCarryBalancesAndLevels)
{
    ASSERT_TRUE(request(3673, {"10001", "1", "5"}));
    auto m = game.next(1, 3552);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Str(3), QStringLiteral("1000"));
    ASSERT_TRUE(request(3650, {"0", "note"}));
    m = game.next(1, 3561);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Seq(4).count(), 1);
    EXPECT_EQ(m->get_BdSeq().get_Str(1), QStringLiteral("note"));
    // A new series, never the login summary's one.
    EXPECT_NE(m->get_BdSeq().get_Str(0), QStringLiteral("1~1~0~1~2026~1~20260101"));
    ASSERT_TRUE(request(3650, {"0", "again"}));
    const auto second = game.next(1, 3561);
    // The second reply has its own variable, so that m still holds the first series' id for the
    // comparison.
    ASSERT_TRUE(second);
    EXPECT_NE(second->get_BdSeq().get_Str(0), m->get_BdSeq().get_Str(0));
}
