// The relayed-game consoles of Go, Chinese chess and chess, one table: the operator's other
// information takes at most 300 characters, and a move keyed in during byo-yomi hands the
// highlight to the other side while the mover's clock keeps the seconds of his running period
// (it is not shown back at the period's full length). Driven through the clients' test command
// files (CKZUiScript_VRGm.cpp and the games' scripts).
#include "CE2EEnv.h"

#include <gtest/gtest.h>

namespace e2evrgmconsoles {

struct TKind
{
    const char *name;
    int kind;         // the client's game kind
    const char *tag;  // the console's script commands
    const char *dump; // the console's state command
    int infoReq;      // the game information request
    const char *fill; // the players and levels
    QStringList move; // the first mover's move, keyed in
    int moveReq;      // the move request
    bool blackFirst;  // the first mover is black (Go); else red or white, the console's white side
};

const TKind kKinds[] = {
    {"Go",
     0,
     "vrgm",
     "vrgm state",
     1102,
     "Edit_BKName=Sato Edit_BKLevel=9p Edit_WTName=Kim Edit_WTLevel=9p",
     {"vrgm click 3 3"},
     1106,
     true},
    {"ChineseChess",
     1,
     "ccvr",
     "ccvr dump",
     21102,
     "Edit_GMName=Final Edit_RDName=Red Edit_RDLevel=9 Edit_BkName=Black Edit_BKLevel=8 Edit_LmtStpTM=0",
     {"ccvr click 7 7", "ccvr click 4 7"},
     21106,
     false},
    {"Chess",
     2,
     "vric",
     "vric state",
     31102,
     "Edit_WTName=White Edit_WTLevel=2500 Edit_BkName=Black Edit_BKLevel=2400 Edit_LmtStpTM=0",
     {"vric move e2e4"},
     31106,
     false},
};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

class E2EVRGmConsoles : public TE2ETest, public ::testing::WithParamInterface<TKind>
{
protected:
    // 10003 is a platform manager: he may key relayed games in.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_StandinWithManager()); }
    bool roomIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        const TKind &k = GetParam();
        return dump_StateIs(who, k.dump, k.tag, pred, last);
    }
    bool clocksAre(int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000)
    {
        const QString cmd = QLatin1String(GetParam().tag) + QStringLiteral(" clocks");
        return dump_StateIs(who, cmd, cmd, pred, last, ms);
    }
    TE2EState last;
};

TEST_P(E2EVRGmConsoles, OtherInformationTakes300AndAMoveKeepsTheRunningPeriodShown)
{
    const TKind &k = GetParam();
    const QString tag = QLatin1String(k.tag);
    const int op = runPexa("10003", k.kind);
    ASSERT_TRUE(frame(false, "10003", 1, 115)) << out(op).toStdString();
    say(op, "boxes yes");
    say(op, tag + " create Final");
    ASSERT_TRUE(roomIs(op, [](const TE2EState &s) { return s.contains("room"); })) << out(op).toStdString();

    // No main time: the clocks start in byo-yomi, three periods of 30 s.
    say(op, tag + " fill " + k.fill + " Edit_LmtTime=0 Edit_LmtSec=30 Edit_SecCt=3");
    // Typed or pasted, the other information stops at 300 characters: the information goes out
    // with those.
    say(op, tag + " memo " + QString(400, QLatin1Char('x')));
    ASSERT_TRUE(clocksAre(op, [](const TE2EState &s) { return s.contains("memo"); })) << out(op).toStdString();
    EXPECT_EQ(last.value("memo"), "300");
    const int sent = int(frames.size());
    say(op, tag + " press Btn_SureGmInfo");
    ASSERT_TRUE(frame(true, "10003", 0, k.infoReq, sent, QStringLiteral("xxxxxxxxxx"))) << out(op).toStdString();
    ASSERT_TRUE(roomIs(op, [](const TE2EState &s) { return s.value("info") == "1"; })) << out(op).toStdString();
    say(op, tag + " press Btn_GmStart");
    ASSERT_TRUE(roomIs(op, [](const TE2EState &s) { return s.value("mode") == "2"; })) << out(op).toStdString();

    // The first mover's period runs down below its full length; he moves.
    const QString mv = k.blackFirst ? "bk" : "wt", other = k.blackFirst ? "wt" : "bk";
    const auto periodSecs = [&](const TE2EState &s, const QString &side) {
        const QString main = s.value(side).section(QLatin1Char('/'), 0, 0);
        bool ok = false;
        const int v = main.toInt(&ok);
        return ok && !main.contains(QLatin1Char(':')) ? v : -1;
    };
    ASSERT_TRUE(clocksAre(op, [&](const TE2EState &s) {
        const int v = periodSecs(s, mv);
        return v >= 1 && v <= 28;
    })) << last.value(mv).toStdString();
    const QString idle = last.value(other + "bg");
    ASSERT_NE(last.value(mv + "bg"), idle);
    const int moves = count(true, "10003", 0, k.moveReq);
    for (const QString &line : k.move)
        say(op, line);
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, k.moveReq) > moves; }, 15000))
        << out(op).toStdString();

    // The highlight has gone over; the mover's clock still reads the seconds he had left.
    ASSERT_TRUE(clocksAre(op, [&](const TE2EState &s) { return s.value(mv + "bg") == idle; }))
        << last.value(mv + "bg").toStdString() << " " << idle.toStdString();
    const int kept = periodSecs(last, mv);
    EXPECT_GE(kept, 1) << last.value(mv).toStdString();
    EXPECT_LE(kept, 28) << last.value(mv).toStdString();
    EXPECT_EQ(last.value(mv).section(QLatin1Char('/'), 1), "3");
    EXPECT_NE(last.value(other + "bg"), idle);
    screen(op, QStringLiteral("e2e_vrgm_console_%1.png").arg(QLatin1String(k.name)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EVRGmConsoles, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKind> &i) { return std::string(i.param.name); });

} // namespace e2evrgmconsoles
