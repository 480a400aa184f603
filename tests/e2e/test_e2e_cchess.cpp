// The real Chinese-chess client, logged in to the stand-in, gets one well-formed and one
// malformed copy of every notice of the family: each malformed one is dropped on its own, nothing
// is shown for any, and the client stays responsive: its heartbeats are answered and a room the
// hall hears of later is listed.
#include "CE2EEnv.h"
#include "CStandinCChs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace e2ecchess {

class E2ECChess : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2ECChess, EveryNoticeGoodAndMalformedLeavesTheClientResponsive)
{
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    const QString script = p.runtime.path() + "/ui-script.txt";
    QFile(script).open(QIODevice::WriteOnly);
    p.env_extra.insert("TENRO_UI_SCRIPT", script);
    ASSERT_TRUE(p.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, "1", "10001", srv.issue_GameKey("10001", 1)}));
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10001 logged in")) && frame(false, "10001", 1, 115))
        << p.text().toStdString() << events.join('\n').toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 2102)) << "no heartbeat before the notices";

    const int mark = frames.size();
    int pushed = 0;
    auto push = [&](int kind, int head, std::unique_ptr<TTENRONETSERObject> body) {
        TStandinConn *c = game_Conn("10001", 1);
        ASSERT_TRUE(c) << "the client's connection is gone after " << pushed << " notices";
        e2e_WaitUntil([&] { return !game_Conn("10001", 1) || c->skt->bytesToWrite() < 512 * 1024; }, 20000);
        ASSERT_TRUE(standin_CChsNotify(srv, "10001", kind, head, std::move(body))) << kind << "/" << head;
        ++pushed;
    };
    const auto &notices = standin_CChsNotices();
    for (const TStandinCChsHead &n : notices) {
        const QString shape = QString::fromLatin1(n.shape);
        push(n.kind, n.head, standin_CChsSample(shape));
        push(n.kind, n.head, standin_CChsBroken(shape));
        // a server's stream comes paced, not all at once
        e2e_WaitUntil([] { return false; }, 10);
    }
    ASSERT_EQ(pushed, 2 * int(notices.size()));

    // Read in order: once a last malformed move is reported, every notice came through.
    auto failed = [&](int kind, int head) {
        return p.text().count(QStringLiteral("message %1 of kind %2 failed").arg(head).arg(kind));
    };
    const int before = failed(0, 20101);
    push(0, 20101, ser_Str("last"));
    ASSERT_TRUE(e2e_WaitUntil([&] { return failed(0, 20101) > before; }, 30000)) << p.text().toStdString();
    // Each malformed copy was dropped on its own, each good one taken.
    for (const TStandinCChsHead &n : notices)
        EXPECT_EQ(failed(n.kind, n.head), n.kind == 0 && n.head == 20101 ? 2 : 1) << n.kind << "/" << n.head;
    // Nothing shown for any of them but the box of the good error answer (an unlisted code) and the
    // box of a server record that does not read (the sample's record is no record), and the link
    // never given up.
    const QString errBox = QStringLiteral("box: 发生错误，错误码：2");
    const QString recBox = QStringLiteral("box: 棋谱文件错误，无法读取");
    EXPECT_EQ(p.text().count("box:"), p.text().count(errBox) + p.text().count(recBox)) << p.text().toStdString();
    EXPECT_LE(p.text().count(recBox), 1) << p.text().toStdString();
    EXPECT_EQ(count(true, "10001", 0, 2104), 0);

    // Still responsive: heartbeats going on and answered, a room the hall hears of later listed.
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, mark) >= 3; }, 20000))
        << p.text().toStdString();
    EXPECT_GE(count(false, "10001", 0, 2103, mark), 2);
    const int idx = srv.game_SrvOf("10001", 1);
    ASSERT_GE(idx, 0);
    srv.announce_Room(
        idx,
        TStandinRoom{.kind = 1, .num = 77, .type = 3, .pwd = {}, .desc = QStringLiteral("later room"), .gmid = {}});
    const bool listed = e2e_WaitUntil(
        [&] {
            const int at = p.text().size();
            QFile f(script);
            if (f.open(QIODevice::Append))
                f.write("dump\n");
            f.close();
            return e2e_WaitUntil(
                [&] {
                    const auto m = QRegularExpression("ui: rooms=([^\\n]*)").match(p.text().mid(at));
                    return m.hasMatch() && m.captured(1).split(',').contains("77");
                },
                2000);
        },
        20000);
    EXPECT_TRUE(listed) << p.text().toStdString();
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    EXPECT_TRUE(game_Conn("10001", 1));
}

} // namespace e2ecchess
