// A chess contest game through the stand-in: two real chess clients paired by the contest
// server play in their full-screen windows, an onlooker watches on a tab eight moves behind;
// the ready count-down, the guess, the start, moves relayed to the room, a draw offer refused, a
// coming back, and the mate claimed and answered with the end of the game. All three agree on
// result and clocks; each player's saved record reads back and its PGN reads in pgn-extract.
#include "CE2EEnv.h"
#include "CTenroUserDirs.h"
#include "CKZICBoard.h"
#include "CKZICQiPu.h"
#include "CStandinIChsCntGame.h"
#include "CTenroContext.h"
#include "ILangDic.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace e2eichscnt {

// The clients' language texts, for the record read back here as the study window reads it.
class TClientTexts : public ILangDic
{
public:
    TClientTexts() : m_Old(tenroCtx().LANG_DIC) { tenroCtx().LANG_DIC = this; }
    ~TClientTexts() override { tenroCtx().LANG_DIC = m_Old; }
    QString get_String(const QString &key) const override { return e2e_LangText(key.toUtf8().constData()); }

private:
    ILangDic *m_Old;
};

using TRoom = TE2EState;
constexpr int kChessServer = 2;
constexpr int kRoom = 501;

// 1.a3 a6 2.b3 b6 3.c3 c6 4.h3 h6 5.a4 a5 6.f3 e5 7.g4 Qh4#
const char *const kGame[][2] = {{"a2", "a3"}, {"a7", "a6"}, {"b2", "b3"}, {"b7", "b6"}, {"c2", "c3"},
                                {"c7", "c6"}, {"h2", "h3"}, {"h7", "h6"}, {"a3", "a4"}, {"a6", "a5"},
                                {"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};

class E2EIChsCnt : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    TRoom room(int who) { return dump_State(who, QStringLiteral("cicroom"), QStringLiteral("cicroom")); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("cicroom"), QStringLiteral("cicroom"), pred, last, ms);
    }
    void play(int ply)
    {
        const int who = ply % 2 == 0 ? a : b;
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("moving") == "0" && r.value("turn") == "1"; }))
            << out(who).toStdString();
        say(who, QStringLiteral("cicclick %1").arg(QLatin1String(kGame[ply][0])));
        say(who, QStringLiteral("cicclick %1").arg(QLatin1String(kGame[ply][1])));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == ply + 1; }))
                << kGame[ply][0] << "-" << kGame[ply][1] << "\n"
                << out(w).toStdString();
    }
    QStringList savedRecords() { return e2e_SavedRecords({"*.icf", "*.ICF"}); }
    int a = -1, b = -1, c = -1;
    TRoom last;
};

TEST_F(E2EIChsCnt, FullScreenPlayersOnlookerBehindMateAndRecords)
{
    a = runPexa("10001", kChessServer);
    b = runPexa("10002", kChessServer);
    c = runPexa("10003", kChessServer);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b, c})
        say(w, "boxes yes");

    // The pairing: each player gets his full-screen window and the ready count-down.
    ASSERT_TRUE(standin_IChsCntPair(srv, kChessServer, kRoom, "10001", "10002", 3));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) {
            return r.value("room") == QString::number(kRoom) && r.value("full") == "1" && r.value("status") == "3";
        })) << out(w).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("ready") == "0"; })) << out(a).toStdString();

    // The guess: each answers with the dialog's choice (3710).
    int mark = frames.size();
    ASSERT_TRUE(standin_IChsCntGuess(srv, kChessServer, kRoom));
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(true, uid, 0, 5003, mark, {}, 40000)) << uid;

    // The start: user 1 white, 5 minutes and 10 seconds a move.
    ASSERT_TRUE(standin_IChsCntStart(srv, kChessServer, kRoom, true, 300, 10));
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("self") == "1" && r.value("lkon") == "0"; }))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("self") == "2" && r.value("lkon") == "0"; }))
        << out(b).toStdString();

    // The window covers the screen and refuses to close while the game runs.
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        const TRoom g = dump_State(a, "cicgeom", "cicgeom");
        EXPECT_EQ(g.value("win"), g.value("screen")) << out(a).toStdString();
        EXPECT_EQ(g.value("close"), "0");
    }
    say(a, "boxes no");
    const qsizetype closed = out(a).size();
    say(a, "cicclose");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: cicclose asked", closed) >= 0; }, 20000))
        << out(a).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("full") == "1" && r.value("status") == "3"; }));
    say(a, "boxes yes");
    screen(a, "e2e_ic_cnt_fullscreen.png");

    // The onlooker enters before the first move: a tab, the look-on skin.
    ASSERT_TRUE(standin_IChsCntWatch(srv, kChessServer, kRoom, "10003"));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("full") == "0" && r.value("lkon") == "1"; }))
        << out(c).toStdString();

    for (int ply = 0; ply < 10; ++ply)
        ASSERT_NO_FATAL_FAILURE(play(ply));
    // Eight moves behind.
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("moves") == "10" && r.value("shown") == "2"; }))
        << out(c).toStdString();
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        EXPECT_TRUE(shot_Taken(a, "cicshot", e2e_Artifact("e2e_ichscnt_fullscreen.png"), "ui: cicshot saved"))
            << out(a).toStdString();
    }

    // A draw offer of black, refused by white: the game goes on.
    say(a, "boxes no");
    mark = frames.size();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("turn") == "0"; }));
    ASSERT_NO_FATAL_FAILURE(play(10));
    say(b, "cicpress Btn_ToStdOff");
    ASSERT_TRUE(frame(true, "10002", 0, 32003, mark)) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 32005, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 32006, mark));
    say(a, "boxes yes");

    // Black comes back (as the contest server tells the room): the times are the reported ones.
    ASSERT_TRUE(standin_IChsCntComeBack(srv, kChessServer, kRoom, "10002"));
    ASSERT_TRUE(frame(false, "10003", 1, 32013, mark));

    qint64 mating = -1;
    for (int ply = 11; ply < 14; ++ply) {
        mating = e2e_Now();
        ASSERT_NO_FATAL_FAILURE(play(ply));
    }
    // The mate: black claims it, the stand-in ends the game for user 2.
    ASSERT_TRUE(frame(true, "10002", 0, 32010, mark)) << out(b).toStdString();
    // The record's result is the text the players see.
    const QString resultText = e2e_LangText("MSG_GMOVWTF_M");
    ASSERT_FALSE(resultText.isEmpty());
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [&](const TRoom &r) {
            return r.value("status") == "4" && r.value("winner") == "2" && r.value("result") == resultText;
        })) << out(w).toStdString();
    // The onlooker sees the whole game now.
    EXPECT_EQ(room(c).value("shown"), "14");
    TStandinIChsCntState st;
    ASSERT_TRUE(standin_IChsCntState(kChessServer, kRoom, st));
    EXPECT_EQ(st.moves, 14);
    EXPECT_EQ(st.code, "WM-");
    // The times each side reported with its last move; white's clock ran on each screen after the
    // mating move until the move or the end reached it, within the time since its click.
    const int slack = 1 + e2e_SecondsSince(mating);
    for (int w : {a, b, c}) {
        const TRoom r = room(w);
        EXPECT_NEAR(r.value("wt").toInt(), st.leftWt, slack) << w;
        EXPECT_NEAR(r.value("bk").toInt(), st.leftBk, slack) << w;
        EXPECT_EQ(r.value("fen"), room(a).value("fen"));
    }
    EXPECT_GT(st.leftBk, 290);

    // After the game the window leaves full screen and closes: the room is left at the server.
    const TRoom g = dump_State(a, "cicgeom", "cicgeom");
    EXPECT_EQ(g.value("close"), "1") << out(a).toStdString();
    mark = frames.size();
    say(a, "cicclose");
    ASSERT_TRUE(frame(true, "10001", 0, 990, mark)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return room(a).value("room") != QString::number(kRoom); }, 10000))
        << out(a).toStdString();

    // Each player's record: 14 moves and the result; its PGN reads cleanly.
    ASSERT_TRUE(e2e_WaitUntil([&] { return savedRecords().size() >= 2; }, 10000))
        << savedRecords().join('\n').toStdString();
    TClientTexts texts;
    for (const QString &f : savedRecords()) {
        TKZICQiPu rec;
        ASSERT_EQ(rec.loadFromFile(f), 1) << f.toStdString();
        EXPECT_EQ(rec.stone_id.size(), 14) << f.toStdString();
        EXPECT_EQ(rec.game_result, resultText) << f.toStdString();
        // Where it was played: the program and the server, as the Go and Chinese-chess records say.
        EXPECT_EQ(rec.game_location, e2e_LangText("APP_TITLE") + QString::fromUtf8("【国际象棋一区】"))
            << f.toStdString();
        // The PGN as the study window writes it: the moves replayed on a board.
        TKZICBoard bd;
        bd.ini_StoneToBoard();
        for (const KZIC_MOVPOS &m : std::as_const(rec.stone_id)) {
            KZIC_Stone dead;
            ASSERT_GT(bd.go_Stone(m.src_pos, m.dst_pos, dead), 0) << f.toStdString();
        }
        bd.do_PgnLastMove_Rst(KZIC_COL_BLACK, false, false);
        rec.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
        const QString pgn = f + ".pgn";
        ASSERT_TRUE(rec.writePgnFile(pgn));
        QProcess px;
        px.start(QStringLiteral("/usr/games/pgn-extract"), {QStringLiteral("-s"), pgn});
        ASSERT_TRUE(px.waitForFinished(20000));
        const QString err = QString::fromUtf8(px.readAllStandardError());
        const QString text = QString::fromUtf8(px.readAllStandardOutput());
        EXPECT_EQ(px.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.trimmed().isEmpty()) << err.toStdString();
        EXPECT_TRUE(text.contains("Qh4#")) << text.toStdString();
        EXPECT_TRUE(text.contains("0-1")) << text.toStdString();
    }
}

// White's link stalls on his turn, his move goes into it and is lost on the way, then the link
// breaks: his box and his room say that the move did not reach the server, and his board shows the
// server's position with the turn his again.
TEST_F(E2EIChsCnt, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    a = runPexa("10001", kChessServer);
    b = runPexa("10002", kChessServer);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
    ASSERT_NO_FATAL_FAILURE(play(0));
    ASSERT_NO_FATAL_FAILURE(play(1));
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("moving") == "0" && r.value("turn") == "1"; }))
        << out(a).toStdString();
    const TRoom before = last;

    srv.stalled_Users.insert("10001");
    const int sent = count(true, "10001", 0, 32001);
    say(a, "cicclick b2");
    say(a, "cicclick b3");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(a).toStdString();
    srv.drop_User("10001");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(lost); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(a);
    EXPECT_EQ(after.value("moves"), "2") << out(a).toStdString();
    EXPECT_EQ(after.value("shown"), "2");
    EXPECT_EQ(after.value("fen"), before.value("fen"));
    EXPECT_EQ(after.value("turn"), "1");
    EXPECT_EQ(dump_State(a, "roomtext " + lost, "roomtext").value("found"), "1");
    EXPECT_EQ(count(true, "10001", 0, 32001), sent);
    say(a, "failbox");
    EXPECT_TRUE(progs[size_t(a)]->wait_Ended(30000)) << out(a).toStdString();
}

// The knights shuttle g1-f3, g8-f6, f3-g1, f6-g8: with black's tenth move white is warned that the
// position is about to come a third time. The rule note comes up while white's clock runs, over
// the side panel of his full-screen window, and his move on the board goes through while it is up.
TEST_F(E2EIChsCnt, RuleNoteLeavesTheBoardToThePlayerOnMove)
{
    a = runPexa("10001", kChessServer);
    b = runPexa("10002", kChessServer);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
    say(a, "boxes real");
    const char *const shuttle[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    auto play = [&](int ply) {
        const int who = ply % 2 == 0 ? a : b;
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("moving") == "0" && r.value("turn") == "1"; }))
            << out(who).toStdString();
        say(who, QStringLiteral("cicclick %1").arg(QLatin1String(shuttle[ply % 4][0])));
        say(who, QStringLiteral("cicclick %1").arg(QLatin1String(shuttle[ply % 4][1])));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == ply + 1; }))
                << "ply " << ply + 1 << "\n"
                << out(w).toStdString();
    };
    for (int ply = 0; ply < 10; ++ply)
        ASSERT_NO_FATAL_FAILURE(play(ply));
    const QString note = e2e_LangText("CGR_NOTE_E");
    TRoom up;
    ASSERT_TRUE(dump_StateIs(
        a, "notices", "notices", [&](const TRoom &s) { return s.value("texts").contains(note); }, up, 15000, "texts"))
        << out(a).toStdString();
    screen(a, "e2e_ichs_cnt_rulenote.png");
    ASSERT_NO_FATAL_FAILURE(play(10));
    EXPECT_FALSE(out(a).contains("ui: click not possible"));
    EXPECT_TRUE(dump_State(a, "notices", "notices", "texts").value("texts").contains(note));
}

// A diagram sent into the contest room opens from its chat link in the study window as the
// diagram it is, its note in the window's diagram box.
TEST_F(E2EIChsCnt, DiagramLinkOpensTheDiagramWithItsNote)
{
    a = runPexa("10001", kChessServer);
    b = runPexa("10002", kChessServer);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
    TKZICQiPu dgm;
    TStandinConn *conn = game_Conn("10002", kChessServer);
    ASSERT_TRUE(conn);
    srv.send(*conn, 1, 931,
             ser_Seq(ser_Int(kRoom), ser_Str("dg7"), ser_Str("10001"), ser_Str(dgm.get_SaveQiPuString()), ser_Str(""),
                     ser_Str("the plan")));
    QString seen;
    ASSERT_TRUE(line_Is(
        b, "ciclink", [](const QString &l) { return l.contains("dg7"); }, seen))
        << out(b).toStdString();
    TRoom study;
    EXPECT_TRUE(dump_StateIs(
        b, "recstudy", "recstudy", [](const TRoom &d) { return d.value("shown") == "1"; }, study, 20000, "note"))
        << out(b).toStdString();
    EXPECT_EQ(study.value("note"), "the plan") << out(b).toStdString();
}

} // namespace e2eichscnt
