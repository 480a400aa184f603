// A draughts contest game through the stand-in with three real clients: two players in their
// full-screen windows and a plain onlooker in a tab. The count-down, the guess and the start;
// twelve moves played by clicks, the onlooker eight behind; a resignation, the same result for
// all, the whole game for the onlooker; a player's saved record opened in the record room and in
// the study window, which sends a diagram to the hall. A picture of the onlooker's room is kept.
#include "CE2EEnv.h"
#include "CTenroUserDirs.h"
#include "CKZPDBoard.h"
#include "CKZPDQiPu.h"
#include "CStandinPDCntGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2epdcnt {
using TRoom = TE2EState;
constexpr int kDraughts = 3;
constexpr int kRoom = 901;

// The first n moves of a game in which each side plays its first legal move, as from-to squares.
QList<QPair<int, int>> game_Squares(int n)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    QList<QPair<int, int>> out;
    for (int i = 0; i < n; ++i) {
        const QList<TKZPDBoard::TPDLegalMove> legal = b.get_NowLegalMoves();
        if (legal.isEmpty())
            break;
        const TKZPDBoard::TPDLegalMove &m = legal.first();
        if (m.eat_idx >= 0) {
            const TPDMvPsMk path(&b.now_eatmvlst.at(m.eat_idx));
            b.doMvStn_Dt(&path, m.dst, true);
        } else {
            b.doMvStn_NoEat(m.src, m.dst, true);
        }
        const QStringList sq =
            b.play_history.crt_LstMvQPPdnDsc()->pdn_dsc_all.split(QRegularExpression(QStringLiteral("[-x]")));
        out << qMakePair(sq.first().toInt(), sq.last().toInt());
    }
    return out;
}

class E2EPDCnt : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    TRoom room(int who) { return dump_State(who, QStringLiteral("pdcroom"), QStringLiteral("pdcroom"), "result"); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 30000)
    {
        return dump_StateIs(who, QStringLiteral("pdcroom"), QStringLiteral("pdcroom"), pred, last, ms, "result");
    }
    QStringList savedRecords() { return e2e_SavedRecords({"*.pdn", "*.PDN"}); }
    TRoom last;
};

TEST_F(E2EPDCnt, ContestGameHoldBackResignationAndRecords)
{
    const int a = runPexa("10001", kDraughts);
    const int b = runPexa("10002", kDraughts);
    const int c = runPexa("10003", kDraughts);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b, c})
        say(w, "boxes yes");
    ASSERT_TRUE(standin_PDCntGameStart(srv, kRoom, "10001", "10002", {"10003"}, 2, 600, 3));
    // The players sit in full-screen windows, the onlooker in a tab; nobody has begun.
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("fullscr") == "1"; })) << out(w).toStdString();
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("status") == "-1" && r.value("fullscr") == "0"; }))
        << out(c).toStdString();
    // The onlooker's tab came to the front and stays there once the hall is up.
    EXPECT_EQ(room(c).value("front"), "1") << out(c).toStdString();

    // The guess: the first player says "first", the second "second"; the first player gets white.
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(guess_First(a, "pdcguess 0"));
    ASSERT_NO_FATAL_FAILURE(guess_First(b, "pdcguess 1"));
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "3"; })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("self"), "1");
    EXPECT_EQ(room(b).value("self"), "2");
    // The players' windows name the game now under way.
    for (int w : {a, b}) {
        const QString title = room(w).value("title");
        EXPECT_TRUE(title.contains(QStringLiteral("棋友甲")) && title.contains(QStringLiteral("棋友乙"))
                    && !title.contains(QStringLiteral("已取消")))
            << title.toStdString();
    }
    // At the start the players' windows cover the screen, whatever its size.
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        for (int w : {a, b})
            EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("winw") == r.value("scrw"); }))
                << out(w).toStdString();
    }
    screen(a, "e2e_pd_cnt_fullscreen.png");

    // Twelve moves by clicks; the onlooker is eight behind.
    const QList<QPair<int, int>> sq = game_Squares(12);
    ASSERT_EQ(sq.size(), 12);
    for (int i = 0; i < sq.size(); ++i) {
        const int who = i % 2 == 0 ? a : b;
        say(who, QStringLiteral("pdcclick %1").arg(sq[i].first));
        say(who, QStringLiteral("pdcclick %1").arg(sq[i].second));
        for (int w : {a, b, c})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == i + 1; }))
                << i << "\n"
                << out(w).toStdString();
    }
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("shown") == "4" && r.value("grid") == "4"; }))
        << out(c).toStdString();
    EXPECT_EQ(room(a).value("grid"), "12") << "the players see every move";

    // The second player resigns; everybody agrees on the result and the onlooker sees all.
    say(b, "pdcpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 42008, mark)) << out(b).toStdString();
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4"; })) << out(w).toStdString();
    const QString result = room(a).value("result");
    EXPECT_NE(result, "-");
    EXPECT_EQ(room(b).value("result"), result);
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("shown") == "12" && r.value("grid") == "12"; }))
        << out(c).toStdString();
    EXPECT_EQ(last.value("result"), result);
    EXPECT_EQ(last.value("pos"), room(a).value("pos")) << "the onlooker's board shows the end of the game";
    EXPECT_EQ(room(b).value("pos"), room(a).value("pos"));
    TStandinPDCntView view;
    ASSERT_TRUE(standin_PDCntGame(kRoom, view));
    EXPECT_EQ(view.winner, 1);
    EXPECT_EQ(view.moves.size(), 12);

    // The onlooker's room at the end, for a person to look at.
    EXPECT_TRUE(shot_Taken(c, "pdcshot", e2e_Artifact("e2e_pdcnt_onlooker.png"), "ui: pdcshot saved"));

    // The players' records, opened by the onlooker in the record room and the study window.
    ASSERT_TRUE(e2e_WaitUntil([&] { return savedRecords().size() == 2; }, 10000))
        << savedRecords().join('\n').toStdString();
    const QString file = savedRecords().first();
    TKZPDQiPu rec;
    QString text, errkey;
    ASSERT_TRUE(TKZPDQiPu::read_PdnFile(file, text, errkey));
    ASSERT_EQ(rec.Load_QPPdn(text), 0);
    EXPECT_EQ(rec.stone_id.size(), 12);
    say(c, "pdqppc " + file);
    ASSERT_TRUE(e2e_WaitUntil([&] { return progs[size_t(c)]->has_Text("ui: pdqppc mode=6 moves=12"); }, 10000))
        << out(c).toStdString();
    const int dgm = frames.size();
    say(c, "pdstudyfile " + file);
    say(c, "pdstudyhall");
    ASSERT_TRUE(e2e_WaitUntil([&] { return progs[size_t(c)]->has_Text("ui: pdstudy mode=7 moves=12"); }, 10000))
        << out(c).toStdString();
    // Beside its board the study window shows the four tool pictures, for a person to look at too.
    const QString shot = e2e_Artifact("e2e_pdstudy_window.png");
    const qsizetype from = out(c).size();
    say(c, "pdstudy " + shot);
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(c).indexOf("sidepics=4", from) >= 0 && QFile::exists(shot); }, 10000))
        << out(c).mid(from).toStdString();
    ASSERT_TRUE(frame(true, "10003", 0, 2235, dgm, QStringLiteral("[-1, \"10003\", 3,"), 10000)) << [&] {
        QString s;
        for (int i = dgm; i < frames.size(); ++i)
            s += frames[i].who + QStringLiteral(" %1/%2 ").arg(frames[i].kind).arg(frames[i].id)
                 + frames[i].text.left(80) + "\n";
        return s.toStdString();
    }();
}

// In the record room the set-up box, clicked, starts placing pieces and writes its note once into
// the information box; the note's line stands out: bold, larger than the record's lines, dark red.
TEST_F(E2EPDCnt, RecordRoomSetUpNoteStandsOut)
{
    const int a = runPexa("10001", kDraughts);
    ASSERT_TRUE(frame(false, "10001", 1, 115));
    say(a, "boxes yes");
    QString pdn = QStringLiteral("[Event \"e2e\"]\n");
    const QList<QPair<int, int>> sq = game_Squares(2);
    ASSERT_EQ(sq.size(), 2);
    pdn += QStringLiteral("1. %1-%2 %3-%4 *\n").arg(sq[0].first).arg(sq[0].second).arg(sq[1].first).arg(sq[1].second);
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("setup.pdn"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pdn.toUtf8());
    f.close();
    say(a, "pdqppc " + file);
    ASSERT_TRUE(e2e_WaitUntil([&] { return progs[size_t(a)]->has_Text("ui: pdqppc mode=6 moves=2"); }, 10000))
        << out(a).toStdString();
    const TRoom note = dump_State(a, QStringLiteral("pdqppcadd"), QStringLiteral("pdqppcadd"));
    EXPECT_EQ(note.value("ticked"), "1") << out(a).toStdString();
    EXPECT_EQ(note.value("note"), "1");
    EXPECT_EQ(note.value("bold"), "1");
    EXPECT_EQ(note.value("color"), "#800000");
    EXPECT_EQ(note.value("larger"), "1");
}

// White's link stalls on his turn, his move goes into it and is lost on the way, then the link
// breaks: his box and his room say that the move did not reach the server, and his board shows the
// server's position with the turn his again.
TEST_F(E2EPDCnt, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    const int a = runPexa("10001", kDraughts);
    const int b = runPexa("10002", kDraughts);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(pd_CntBegun(kRoom, a, b));
    const QList<QPair<int, int>> sq = game_Squares(3);
    ASSERT_EQ(sq.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const int who = i == 0 ? a : b;
        say(who, QStringLiteral("pdcclick %1").arg(sq[i].first));
        say(who, QStringLiteral("pdcclick %1").arg(sq[i].second));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == i + 1; }))
                << out(w).toStdString();
    }
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("moves") == "2"; })) << out(a).toStdString();
    const TRoom before = last;

    srv.stalled_Users.insert("10001");
    const int sent = count(true, "10001", 0, 42001);
    say(a, QStringLiteral("pdcclick %1").arg(sq[2].first));
    say(a, QStringLiteral("pdcclick %1").arg(sq[2].second));
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(a).toStdString();
    srv.drop_User("10001");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(lost); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(a);
    EXPECT_EQ(after.value("moves"), "2") << out(a).toStdString();
    EXPECT_EQ(after.value("grid"), before.value("grid"));
    EXPECT_EQ(after.value("pos"), before.value("pos"));
    EXPECT_EQ(dump_State(a, "roomtext " + lost, "roomtext").value("found"), "1");
    EXPECT_EQ(count(true, "10001", 0, 42001), sent);
    say(a, "failbox");
    EXPECT_TRUE(progs[size_t(a)]->wait_Ended(30000)) << out(a).toStdString();
}

} // namespace e2epdcnt
