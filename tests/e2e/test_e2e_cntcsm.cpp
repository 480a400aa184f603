// The real Go client, logged in to the stand-in, gets a good and a broken copy of every
// contest-game and club-organised contest message: each broken one is dropped and counted in
// its log, no box is shown, and the client stays connected with its heartbeats going on.
#include "CE2EEnv.h"
#include "CStandinCntCsm.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace e2ecntcsm {

class E2ECntCsm : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2ECntCsm, EveryMessageGoodAndBrokenLeavesTheClientConnected)
{
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    ASSERT_TRUE(p.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, "0", "10001", srv.issue_GameKey("10001", 0)}));
    ASSERT_TRUE(event(QStringLiteral("game 1001: 10001 logged in")) && frame(false, "10001", 1, 115))
        << p.text().toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 2102)) << "no heartbeat before the messages";

    const int mark = frames.size();
    const auto &notices = standin_CntCsmNotices();
    for (const TStandinCntCsmNotice &n : notices) {
        ASSERT_TRUE(game_Conn("10001"));
        ASSERT_TRUE(standin_CntCsmNotify(srv, "10001", n.head, n.good())) << n.head;
        ASSERT_TRUE(standin_CntCsmNotify(srv, "10001", n.head, n.broken())) << n.head;
        // a server's stream comes paced, not all at once
        e2e_WaitUntil([] { return false; }, 10);
    }
    // Read in order: once the last broken copy is counted, every message came through.
    auto dropped = [&](int head) { return p.text().count(QStringLiteral("contest message %1 dropped").arg(head)); };
    const int last = notices.back().head;
    ASSERT_TRUE(e2e_WaitUntil([&] { return dropped(last) >= 1; }, 30000)) << p.text().toStdString();
    for (const TStandinCntCsmNotice &n : notices)
        EXPECT_EQ(dropped(n.head), 1) << n.head;

    // Nothing shown but the refusal a good answer carries, the link kept, heartbeats going on and
    // answered.
    const QRegularExpression box(QStringLiteral("box: [^\\n]*") + e2e_LangText("ERR_CSCT_17003"));
    EXPECT_EQ(p.text().count("box:"), p.text().count(box)) << p.text().toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, mark) >= 3; }, 20000))
        << p.text().toStdString();
    EXPECT_GE(count(false, "10001", 0, 2103, mark), 2);
    EXPECT_EQ(count(true, "10001", 0, 2104), 0);
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    EXPECT_TRUE(game_Conn("10001"));
}

} // namespace e2ecntcsm
