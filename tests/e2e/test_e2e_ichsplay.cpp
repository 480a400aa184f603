// Two real chess clients play through the stand-in, driven through their test command files
// (CKZUiScript_IChs.cpp): the invitation, the game conditions, the colours, moves checked on the
// stand-in's board and shown on both boards, a resignation, and each player's saved record read
// back to the same moves and result.
#include "CE2EEnv.h"
#include "CTenroUserDirs.h"
#include "CKZICBoard.h"
#include "CKZICQiPu.h"
#include "CStandinIChsGame.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace e2eichsplay {

using TRoom = TE2EState;
// The stand-in's server that the chess client (game kind 2) talks to.
constexpr int kChessServer = 2;

class E2EIChsPlay : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    QString out(int who) { return progs.at(size_t(who))->text(); }
    // The chess room as the client prints it for "icroom"; empty when nothing came in time.
    TRoom room(int who) { return dump_State(who, QStringLiteral("icroom"), QStringLiteral("icroom")); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("icroom"), QStringLiteral("icroom"), pred, last, ms);
    }
    // A move clicked on the mover's board and seen on both boards; the clock the mover reported
    // with it is the time measured at the stand-in.
    void play(int who, const char *from, const char *to, int plies)
    {
        // A click while the last move still slides across the board is ignored, as a player's is.
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("moving") == "0"; })) << out(who).toStdString();
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(from)));
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(to)));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == plies; }))
                << from << "-" << to << "\n"
                << out(w).toStdString();
        const int col = plies % 2 == 1 ? KZIC_COL_WHITE : KZIC_COL_BLACK;
        TStandinIChsClock c;
        ASSERT_TRUE(standin_IChsClock(kChessServer, roomNum, col, c));
        // Measured after the move: the mover's clock stands still until his next turn.
        EXPECT_LE(qAbs(c.reported - c.measured), 1)
            << from << "-" << to << " reported " << c.reported << " measured " << c.measured;
    }
    // Invitation, conditions and colours: A (the owner) white, B black; both boards in play.
    void arrange()
    {
        // The invitation, accepted; the room opens at both ends.
        const int mark = frames.size();
        say(a, "icinvite 10002", b);
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                say(b, "answer accept");
                return frame(false, "10001", 1, 30007, mark, {}, 500);
            },
            20000))
            << out(b).toStdString();
        ASSERT_TRUE(frame(false, "10002", 1, 30007, mark));
        for (int i = mark; i < frames.size() && roomNum == 0; ++i)
            if (!frames[i].in && frames[i].kind == 1 && frames[i].id == 30007)
                roomNum = frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();

        // The owner proposes to play white; the other agrees; the owner fixes the colours.
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                say(a, "icterms agree white regret");
                return frame(true, "10001", 0, 30051, mark, {}, 500);
            },
            20000))
            << out(a).toStdString();
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                say(b, "icterms agree");
                return frame(true, "10002", 1, 30053, mark, {}, 500);
            },
            20000))
            << out(b).toStdString();
        ASSERT_TRUE(frame(true, "10001", 0, 30056, mark)) << out(a).toStdString();
        ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2" && r.value("self") == "1"; }))
            << out(a).toStdString() << "\n----\n"
            << out(b).toStdString();
        ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && r.value("self") == "2"; }))
            << out(b).toStdString();
        // Each player's user list shows both of them, himself too.
        for (int w : {a, b})
            EXPECT_TRUE(roomIs(w, [](const TRoom &r) {
                const QStringList u = r.value("users").split(QLatin1Char(','));
                return u.contains("10001") && u.contains("10002");
            })) << out(w).toStdString();
    }
    QStringList savedRecords()
    {
        QStringList files;
        QDirIterator it(TTenroUserDirs::data(), {"*.icf", "*.ICF"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    // Two chess clients logged in, their message boxes answered yes.
    void startPlayers()
    {
        a = runPexa("10001", 2);
        b = runPexa("10002", 2);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(a, "boxes yes");
        say(b, "boxes yes");
    }
    int a = -1, b = -1, roomNum = 0;
    TRoom last;
};

TEST_F(E2EIChsPlay, InvitationConditionsMovesResignationAndRecords)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());

    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    const TRoom ra = room(a), rb = room(b);
    EXPECT_EQ(ra.value("fen"), rb.value("fen"));
    EXPECT_EQ(ra.value("fen"), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");

    // Black resigns: white wins at both ends; the owner's room stays a play room.
    say(b, "icpress Btn_ToLoss");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "icquery yes");
            return frame(true, "10002", 0, 30106, mark, {}, 500);
        },
        20000))
        << out(b).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(b).toStdString();
    // Both read that Black resigned, not that his time ran out.
    for (int w : {a, b}) {
        const QString info = dump_State(w, "icinfo", "icinfo", "text").value("text");
        EXPECT_TRUE(info.contains(e2e_LangText("MSG_GMOVWTW_L"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("黑方认输"))) << info.toStdString();
        EXPECT_FALSE(info.contains(QStringLiteral("超时"))) << info.toStdString();
    }
    EXPECT_EQ(room(a).value("type"), "2");
    EXPECT_EQ(room(b).value("type"), "3");

    // Each player keeps his own record, though both save into one folder at the same time; both
    // read back to the same moves and result.
    ASSERT_TRUE(e2e_WaitUntil([&] { return savedRecords().size() >= 2; }, 10000))
        << savedRecords().join('\n').toStdString();
    EXPECT_EQ(savedRecords().size(), 2) << savedRecords().join('\n').toStdString();
    for (const QString &f : savedRecords()) {
        TKZICQiPu rec;
        ASSERT_EQ(rec.loadFromFile(f), 1) << f.toStdString();
        EXPECT_EQ(rec.stone_id.size(), 3) << f.toStdString();
        EXPECT_EQ(rec.game_result, "WL+") << f.toStdString();
    }
}

// A take-back granted, a draw offer refused, and mate: the mover claims it, the stand-in ends the
// game as a white win by mate at both ends.
TEST_F(E2EIChsPlay, TakeBackRefusedDrawAndMate)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "a2", "a3", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    // A asks to take back; B grants it: two plies off both boards.
    say(a, "icpress Btn_Regret");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "icquery yes");
            return frame(true, "10002", 0, 30103, mark, {}, 500);
        },
        20000))
        << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "2"; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(a, "f1", "c4", 3));
    // B offers a draw; A refuses it and the game goes on.
    say(b, "icpress Btn_StandOff");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "icquery yes");
            return frame(true, "10002", 0, 30108, mark, {}, 500);
        },
        20000))
        << out(b).toStdString();
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(a, "icquery no");
            return frame(true, "10001", 0, 30109, mark, {}, 500);
        },
        20000))
        << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "d1", "h5", 5));
    ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", 6));
    ASSERT_NO_FATAL_FAILURE(play(a, "h5", "f7", 7));
    EXPECT_TRUE(frame(true, "10001", 0, 30114, mark)) << out(a).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WM+"; })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("fen"), room(b).value("fen"));
}

// The knight shuttle three times: the draw by rule is found on both boards after the twelfth
// ply; its mover claims it and the stand-in ends the game as a draw by rule.
TEST_F(E2EIChsPlay, KnightShuttleIsADrawByRule)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    int ply = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(a, "f3", "g1", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(b, "f6", "g8", ++ply));
    }
    EXPECT_TRUE(frame(true, "10002", 0, 30130, mark)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30130, mark), 0);
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "SEQ"; })) << out(w).toStdString();
}

// A fixed game: en passant, a promotion to a knight chosen in the promotion dialog (its picture
// kept), castling by each side; both boards agree move by move and the saved record exports to
// PGN with every move of the game.
TEST_F(E2EIChsPlay, EnPassantPromotionToAKnightAndCastling)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "a7", "a6", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "e4", "e5", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "d7", "d5", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "e5", "d6", 5)); // en passant
    ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", 6));
    ASSERT_NO_FATAL_FAILURE(play(a, "d6", "c7", 7));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e6", 8));
    // c7xb8: the promotion dialog opens; a knight is chosen.
    const QString shot = QDir(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path)).filePath("ichs-promotion.png");
    say(a, "icpromote n " + shot);
    say(a, "icclick c7");
    say(a, "icclick b8");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: icpromote chose 4"); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("ui: icpromote shot saved"));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "9"; })) << out(w).toStdString();
    EXPECT_TRUE(room(b).value("fen").startsWith("rNbqkb1r/")) << last.value("fen").toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "f8", "e7", 10));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 11));
    ASSERT_NO_FATAL_FAILURE(play(b, "e8", "g8", 12)); // black castles
    ASSERT_NO_FATAL_FAILURE(play(a, "f1", "e2", 13));
    ASSERT_NO_FATAL_FAILURE(play(b, "a8", "b8", 14));
    ASSERT_NO_FATAL_FAILURE(play(a, "e1", "g1", 15)); // white castles
    const TRoom ra = room(a);
    EXPECT_EQ(ra.value("fen"), "1rbq1rk1/1p2bppp/p3pn2/8/8/5N2/PPPPBPPP/RNBQ1RK1");
    EXPECT_EQ(ra.value("fen"), room(b).value("fen"));
    EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();

    // Black resigns; the record exports to PGN with the special moves written out.
    say(b, "icpress Btn_ToLoss");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "icquery yes");
            return roomIs(
                a, [](const TRoom &r) { return r.value("result") == "WL+"; }, 500);
        },
        20000))
        << out(b).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return !savedRecords().isEmpty(); }, 10000));
    TKZICQiPu rec;
    ASSERT_EQ(rec.loadFromFile(savedRecords().first()), 1);
    EXPECT_EQ(rec.stone_id.size(), 15);
    // The record's moves replayed on a rules board give the PGN move texts.
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    for (const KZIC_MOVPOS &m : rec.stone_id) {
        KZIC_Stone dead;
        const int32_t r = bd.go_Stone(m.src_pos, m.dst_pos, dead);
        ASSERT_GE(r, 0);
        if (r == KZIC_MV_PROMOTE) {
            const int32_t type = m.pwn_chg == 11   ? KZIC_ST_ROOK
                                 : m.pwn_chg == 12 ? KZIC_ST_KNIGHT
                                 : m.pwn_chg == 13 ? KZIC_ST_BISHOP
                                                   : KZIC_ST_QUEEN;
            bd.do_PawnChange(m.dst_pos, KZIC_Stone{type, m.dst_pos, KZIC_COL_WHITE});
        }
    }
    rec.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
    const QString pgn = folder.path + "game.pgn";
    ASSERT_TRUE(rec.writePgnFile(pgn));
    QFile f(pgn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char *m : {"exd6", "cxb8=N", "O-O", "Rxb8", "1-0"})
        EXPECT_TRUE(text.contains(QLatin1String(m))) << m << "\n" << text.toStdString();
}

// Black's program dies in the middle of the game: white sees the countdown's cause, black comes
// back on a fresh tab with the board and clocks of the game, and both finish it.
TEST_F(E2EIChsPlay, KilledPlayerComesBackAndFinishes)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "c7", "c5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));

    // A third client comes to watch in the middle of the game: board and turn of the game.
    const int c = runPexa("10003", 2);
    ASSERT_TRUE(frame(false, "10003", 1, 115)) << out(c).toStdString();
    say(c, "enter " + QString::number(roomNum));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == "3"; }))
        << out(c).toStdString();
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));

    const int gone = frames.size();
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", 2);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10002", 1, 30215, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 30216, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == "2" && r.value("moves") == "3" && r.value("self") == "2"
               && r.value("turn") == "1";
    })) << out(b).toStdString();
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));

    ASSERT_NO_FATAL_FAILURE(play(b, "d7", "d6", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "d2", "d4", 5));
    say(b, "icpress Btn_ToLoss");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(b, "icquery yes");
            return roomIs(
                a, [](const TRoom &r) { return r.value("result") == "WL+"; }, 500);
        },
        20000))
        << out(b).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(b).toStdString();
    EXPECT_EQ(room(a).value("fen"), room(b).value("fen"));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(c).toStdString();
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));
}

} // namespace e2eichsplay
