// The real game client against the stand-in's clubs: the own club at login lands in the club
// model, the club button asks for the club information, and every club and fund message from
// the server, well-formed or malformed, leaves the client connected with its heartbeats going.
#include "CE2EEnv.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2eclubs {
class E2EClubs : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    // The next "ui: club ..." line of a client.
    QString club(int who)
    {
        const int mark = out(who).size();
        say(who, "club");
        QString line;
        e2e_WaitUntil(
            [&] {
                auto m = QRegularExpression("ui: club ([^\\n]*)").match(out(who).mid(mark));
                line = m.hasMatch() ? m.captured(1) : QString();
                return m.hasMatch();
            },
            10000);
        return line;
    }
    bool clubHas(int who, const QString &part)
    {
        return e2e_WaitUntil([&] { return club(who).contains(part); }, 15000);
    }
    // Sends a server message to a logged-in user's game connection.
    void push(const QString &uid, int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        const int s = srv.game_SrvOf(uid, 0);
        ASSERT_GE(s, 0);
        TStandinConn *c = srv.srv_States.at(size_t(s))->users.value(uid).conn;
        ASSERT_TRUE(c);
        srv.send(*c, kind, msgid, std::move(body));
    }
};
} // namespace e2eclubs

using namespace e2eclubs;

TEST_F(E2EClubs, OwnClubAtLoginAndEveryClubMessageWellFormedOrNot)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 2, 114));
    ASSERT_TRUE(clubHas(a, "id=1 ")) << out(a).toStdString();
    const QString first = club(a);
    EXPECT_TRUE(first.contains("fund=100000")) << first.toStdString();
    EXPECT_TRUE(first.contains("members=10001,10002,10003")) << first.toStdString();
    EXPECT_TRUE(first.contains("apps=1 page=1")) << first.toStdString();

    // The club button's first click asks for the club information; the server answers.
    int mark = frames.size();
    say(a, "clubbtn");
    ASSERT_TRUE(frame(true, "10001", 0, 116, mark, "10001")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 117, mark));

    // Every club and fund message the client reads, malformed three ways.
    const std::pair<int, int> ids[] = {
        {2, 112},  {2, 113},  {2, 114},  {1, 117},  {1, 2203}, {1, 2206}, {1, 2208}, {1, 2210}, {1, 2212}, {1, 2213},
        {1, 2217}, {1, 2220}, {1, 2223}, {1, 2226}, {1, 2229}, {1, 2232}, {1, 2234}, {1, 2202}, {1, 2205}, {1, 2216},
        {1, 2219}, {1, 2222}, {1, 2225}, {1, 2228}, {1, 2231}, {1, 2237}, {1, 2238}, {1, 2241}, {1, 2244}, {1, 2246},
        {1, 2248}, {1, 2250}, {1, 2252}, {1, 2254}, {1, 2256}, {1, 2261}, {1, 2242}, {1, 2257}, {1, 2258}, {1, 2262}};
    for (const auto &[kind, id] : ids) {
        push("10001", kind, id, ser_Null());
        push("10001", kind, id, ser_Seq(ser_Bool(true), ser_Bool(false)));
        push("10001", kind, id, ser_Seq(ser_Str("x"), ser_Null(), ser_Int(3)));
    }
    // and well-formed ones: a new member, a unit renamed, the fund changed
    push("10001", 1, 2213,
         ser_Seq(ser_Str("10009"), ser_Str("new"), ser_Int(0), ser_Int(4), ser_Int(1), ser_Int(0), ser_Int(0),
                 ser_Int(0), ser_Bool(true)));
    push("10001", 1, 2229, ser_Seq(ser_Int(1), ser_Str("renamed")));
    push("10001", 1, 2238, ser_Str("777"));
    ASSERT_TRUE(clubHas(a, "fund=777")) << out(a).toStdString();
    EXPECT_TRUE(club(a).contains("members=10001,10002,10003,10009"));

    // Still connected, heartbeats going on.
    mark = frames.size();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, mark)) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, frames.size()));
    EXPECT_EQ(progs.at(size_t(a))->proc.state(), QProcess::Running);
}
