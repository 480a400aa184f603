// The real chess client, logged in to the stand-in, gets every message of the chess family with
// a broken body, then moves for a room it has not open: it stays connected and keeps its
// heartbeats, shows the short-body text for the five checked heads only, opens nothing and
// lets no exception escape a message.
#include "CE2EEnv.h"
#include "CStandinIChess.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace e2eichess {

const int R = 999; // a room the client has not open

class E2EIChess : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2EIChess, BrokenBodiesAndMovesForRoomsNotOpenAreDropped)
{
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    // Boxes are answered "yes" (close) by the client's test script, each printed as "ui: box".
    const QString script = p.runtime.path() + "/ui-script.txt";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("boxes yes\n");
    }
    p.env_extra.insert("TENRO_UI_SCRIPT", script);
    ASSERT_TRUE(p.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, "2", "10001", srv.issue_GameKey("10001", 2)}));
    ASSERT_TRUE(e2e_WaitUntil([&] { return game_Conn("10001", 2) != nullptr; }, 20000)) << p.text().toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << p.text().toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 2102)) << "no heartbeat before the messages";
    // The boxes are scripted before the first one can come (a real box would wait for its timer).
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("ui: run boxes"); }, 20000)) << p.text().toStdString();

    const int mark = frames.size();
    TStandinConn *c = game_Conn("10001", 2);
    ASSERT_TRUE(c);
    EXPECT_EQ(standin_IChsSendBroken(srv, *c), 123);
    // Moves and steps for a room that is not open.
    srv.send(*c, 0, 30101,
             ser_Seq(ser_Int(R), ser_Str("10002"), ser_Int(280), ser_Int(4), ser_Int(1), ser_Int(4), ser_Int(3),
                     ser_Int(0)));
    srv.send(*c, 1, 32002,
             ser_Seq(ser_Int(R), ser_Str("10002"), ser_Int(280), ser_Int(6), ser_Int(0), ser_Int(5), ser_Int(2),
                     ser_Int(0)));
    srv.send(*c, 1, 31124,
             ser_Seq(ser_Int(R), ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(4), ser_Int(0)),
                     ser_Seq(ser_Int(100), ser_Int(3)), ser_Seq(ser_Int(90), ser_Int(2))));
    srv.send(*c, 1, 30264, ser_Seq(ser_Int(R), ser_Seq(ser_Int(1), ser_Int(1), ser_Int(2), ser_Int(0), ser_Int(12))));
    // Messages are read in order: once a last broken move is reported, all came through.
    const QString moveDropped = QStringLiteral("TKZAct_IChsGmGoStone 0/30101 dropped");
    srv.send(*c, 0, 30101, ser_Str("last"));
    EXPECT_TRUE(e2e_WaitUntil([&] { return p.text().count(moveDropped) >= 2; }, 30000)) << p.text().toStdString();

    // Still there: connected, logged in, its heartbeats going on and answered.
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, mark) >= 3; }, 20000))
        << p.text().toStdString();
    EXPECT_GE(count(false, "10001", 0, 2103, mark), 2);
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    EXPECT_TRUE(game_Conn("10001", 2));
    EXPECT_FALSE(events.join('\n').contains("10001 logged out")) << events.join('\n').toStdString();
    EXPECT_EQ(count(true, "10001", 0, 2104), 0);

    // The short-body text for the five checked heads, and no other box.
    const QString out = p.text();
    static const QRegularExpression boxRe(QStringLiteral("ui: box [^\\n]*"));
    QStringList boxes;
    for (auto m = boxRe.globalMatch(out); m.hasNext();)
        boxes << m.next().captured(0);
    ASSERT_EQ(boxes.size(), 5) << boxes.join('\n').toStdString();
    const int heads[] = {30052, 30054, 30058, 30264, 30266};
    for (size_t i = 0; i < std::size(heads); ++i)
        EXPECT_TRUE(boxes.at(int(i)).contains(QStringLiteral("%1 , 1001").arg(heads[i])))
            << boxes.at(int(i)).toStdString();
    // Every other broken body was dropped with a diagnostic, none by an escaped exception.
    EXPECT_GE(out.count(QStringLiteral(" dropped: ")), 123 - 13);
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("message 3\\d{4} of kind \\d failed"))))
        << out.toStdString();
    // Nothing opened: the client asked the server for nothing after the messages.
    for (int i = mark; i < frames.size(); ++i) {
        const TE2EFrame &f = frames.at(i);
        if (f.in && f.who.endsWith(" 10001")) {
            EXPECT_TRUE(f.id == 2102 || f.id == 2103) << f.kind << "/" << f.id << " " << f.text.toStdString();
        }
    }
}

} // namespace e2eichess
