// The real Pexa against the stand-in's official contests: after login the stand-in sends the
// summary of running contests, then every official contest notice and reply well-formed and
// malformed. Pexa stays connected, its heartbeats go on, and its log names what it dropped.
#include "CE2EEnv.h"
#include "CStandinCntOfcl.h"

#include <gtest/gtest.h>

namespace e2ecntofcl {
class E2ECntOfcl : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
};

TEST_F(E2ECntOfcl, NoticesWellFormedAndMalformedKeepTheClientConnected)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    // The login ends with the summary of running contests, which the client takes whole.
    ASSERT_TRUE(frame(false, "10001", 1, 3581));
    const int mark = frames.size();
    const int sent = standin_CntOfclPushAll(srv, "10001", 0);
    ASSERT_GT(sent, 250);
    ASSERT_EQ(count(false, "10001", 1, 3581, mark), 2);

    // Heartbeats go on after everything was sent, and the client is still there.
    const int after = frames.size();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, after)) << out(a).toStdString();
    const int later = frames.size();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, later));
    EXPECT_EQ(progs[size_t(a)]->proc.state(), QProcess::Running);

    // The log names each body it dropped with its head: both malformed copies of a reply, never
    // the well-formed one; the summary cut short once.
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).count("contest message 3552 dropped") == 2; }, 10000))
        << out(a).toStdString();
    EXPECT_EQ(out(a).count("contest message 3581 dropped"), 1);
    EXPECT_EQ(out(a).count("contest message 3561 dropped"), 2);
    // Accepted-and-ignored heads drop nothing.
    EXPECT_EQ(out(a).count("contest message 3559 dropped"), 0);
}
} // namespace e2ecntofcl
