// Two real draughts clients through the stand-in: an application from the hall's user menu,
// accepted at the other client's invitation dialog, the game type named by the applicant and the
// room made for both by the server. The question shows the applicant's draughts level, wins and
// losses. Driven through the clients' test command files.
#include "CE2EEnv.h"
#include "CStandinPDGame.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2epdapply {

class E2EPDApply : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2EPDApply, ApplicationAcceptedMakesARoomForBoth)
{
    const int a = runPexa("10001", 3);
    const int b = runPexa("10002", 3);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    const QString nickB = srv.config().find_ById("10002")->nick;
    ASSERT_TRUE(dump_Has(a, "users=", nickB)) << out(a).toStdString();

    // A refused application first: B's dialog shows A's id, B refuses, A reads the refusal.
    int mark = frames.size();
    say(a, "invite 10002", b);
    ASSERT_TRUE(frame(true, "10001", 0, 40001, mark, "10002")) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(b, "invitation from=", "10001")) << out(b).toStdString();
    // The draughts question writes the counts before their words: "（12级0 胜0 负）".
    const QString nickA = srv.config().find_ById("10001")->nick;
    const QString asked = dump_Value(b, "invitation text=");
    const QString tail =
        "0 " + e2e_LangText("USER_WINCT") + "0 " + e2e_LangText("USER_FAILCT") + "）" + e2e_LangText("MSG_GAMEAPPLY");
    // the level caption, then the counts
    const QRegularExpression form("^" + QRegularExpression::escape(nickA + "（") + "\\d+\\D+"
                                  + QRegularExpression::escape(tail) + "$");
    EXPECT_TRUE(form.match(asked).hasMatch()) << asked.toStdString();
    say(b, "answer refuse");
    EXPECT_TRUE(frame(true, "10002", 0, 40003, mark, "[1, \"10001\"]")) << out(b).toStdString();
    const QString refused = e2e_LangText("MSG_GAMEAPPLYREFUSE");
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_TRUE(dump_Has(a, "hallinfo=", refused)) << out(a).toStdString();

    // Then accepted: A names a friendly game and the server makes the room for both.
    mark = frames.size();
    say(a, "invite 10002");
    ASSERT_TRUE(frame(true, "10001", 0, 40001, mark, "10002")) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(b, "invitation from=", "10001")) << out(b).toStdString();
    say(b, "answer accept");
    ASSERT_TRUE(frame(true, "10002", 0, 40003, mark, "[0, \"10001\"]")) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 40005, mark, "[2, \"10002\"]")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 40006, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 40006, mark));
    int room = 0;
    for (int i = mark; i < frames.size() && room == 0; ++i)
        if (!frames[i].in && frames[i].kind == 1 && frames[i].id == 40006)
            room = frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    ASSERT_GT(room, 0);
    TStandinPDGameView v;
    ASSERT_TRUE(standin_PDGame(srv.game_SrvOf("10001", 3), room, v));
    EXPECT_EQ(v.owner, "10001");
    EXPECT_EQ(v.challenger, "10002");
    const QString ok = e2e_LangText("MSG_GAMEAPPLYOK");
    ASSERT_FALSE(ok.isEmpty());
    EXPECT_TRUE(dump_Has(a, "hallinfo=", ok)) << out(a).toStdString();
    // Both stay connected.
    for (int w : {a, b})
        EXPECT_EQ(progs[size_t(w)]->proc.state(), QProcess::Running) << out(w).toStdString();
}

} // namespace e2epdapply
