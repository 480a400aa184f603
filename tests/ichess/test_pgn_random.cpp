/*
 * Plays forty seeded pseudo-random chess games on the board class, exports them as PGN and lets
 * the external pgn-extract program replay them. randomGame drives a TKZICBoard from the start
 * position and returns the move texts, the final placement and the PGN of one game. The test
 * writes the games into one file, runs the tool on it and pairs its output with the games by their
 * order. Move texts are compared through sameMove, while final placements must be equal. Without
 * the tool the test is skipped.
 */
#include "CKZICQiPu.h"
#include "IChsTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

using IChsPgnRandom = IChsTest;

// Xorshift generator with its whole state in s, so the same seed replays the same games and a
// failure can be reproduced. The state must not be zero, because shifts and exclusive-ors of zero
// give zero again.
struct Rng
{
    uint64_t s;
    // Returns a value from 0 to n - 1. n is the divisor and must not be zero.
    uint32_t next(uint32_t n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t((s >> 11) % n);
    }
};

struct Game
{
    QStringList tokens; // our move texts without comments and results
    QString placement;  // final position
    QString pgn;
};

// One random legal game played through the board the way a room does: promotion piece chosen
// after the move, its check told afterwards, mate, stalemate and draws by rule marked.
Game randomGame(Rng &rng, int index)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    int32_t side = KZIC_COL_WHITE;
    QString result;
    // Bounds a game that reaches no mate, stalemate or rule draw; such a game leaves result empty.
    for (int ply = 0; ply < 160; ++ply) {
        QList<std::pair<QPoint, QPoint>> moves;
        std::unique_ptr<QList<QPoint>> own(bd.get_OneColAllStone(side));
        for (const QPoint &sq : *own) {
            std::unique_ptr<QList<QPoint>> t(bd.CanMove_Stone(sq));
            if (t)
                for (const QPoint &d : *t)
                    moves.append({sq, d});
        }
        if (moves.isEmpty())
            break;
        const auto mv = moves.at(rng.next(uint32_t(moves.size())));
        KZIC_Stone dead;
        const int32_t r = bd.go_Stone(mv.first, mv.second, dead);
        EXPECT_GT(r, 0);
        if (r <= 0)
            break;
        const int32_t opp = CKZICLogicDef::get_OtherColor(side);
        if (r == KZIC_MV_PROMOTE) {
            static const int32_t pieces[] = {KZIC_ST_QUEEN, KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP};
            bd.do_PawnChange(mv.second, KZIC_Stone{pieces[rng.next(4)], mv.second, side});
            // Asked after the new piece is on the board, since a queen may give check where the
            // pawn did not.
            bd.do_PawnChange_Chk(bd.is_WillLose(opp) ? KZIC_MV_CHECK : KZIC_MV_NORMAL);
        }
        // The mate test comes before the rule marks, so a mating move that also reaches a draw
        // mark is recorded as mate.
        if (bd.is_BiHe(opp)) {
            const bool mate = bd.is_WillLose(opp);
            bd.do_PgnLastMove_Rst(side, !mate, false);
            result =
                mate ? (side == KZIC_COL_WHITE ? QStringLiteral("WM+") : QStringLiteral("WM-")) : QStringLiteral("ST");
            break;
        }
        // Marks above 1000, such as 1001, end the game; lower ones, such as 101, are notes and
        // play goes on.
        if (bd.SRule_Mk > 1000) {
            bd.do_PgnLastMove_Rst(side, false, true);
            result = QStringLiteral("SEQ");
            break;
        }
        side = opp;
    }
    Game g;
    static const QRegularExpression comment(QStringLiteral("\\{[^}]*\\}"));
    for (const KZIC_PGNMOV *m : bd.play_history.stone_movs_pgn)
        g.tokens << QString(m->pgn_dsc).remove(comment).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    // The first FEN field is the piece placement; the side to move and the counters are left out
    // of the comparison.
    g.placement = bd.get_NowFenString(1).section(QLatin1Char(' '), 0, 0);
    TKZICQiPu q;
    q.game_name = QString::number(index);
    q.game_result = result;
    q.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
    g.pgn = q.pgn_filecont;
    return g;
}

// pgn-extract writes its own notation of the moves it understood; ours must be the same, but
// for a disambiguation it finds needless (the other piece being pinned).
bool sameMove(const QString &ours, const QString &theirs)
{
    if (ours == theirs)
        return true;
    // Group 2 is the disambiguation: "Nbd2" splits into "N", "b" and "d2" and so matches their
    // "Nd2". A longer text on their side is not accepted.
    static const QRegularExpression extra(QStringLiteral("^([KQRBN])([a-h]?[1-8]?)(x?[a-h][1-8].*)$"));
    const auto m = extra.match(ours);
    return m.hasMatch() && !m.captured(2).isEmpty() && m.captured(1) + m.captured(3) == theirs;
}

TEST_F(IChsPgnRandom, RandomGamesAgreeWithPgnExtract)
{
    const QString tool = QStringLiteral("/usr/games/pgn-extract");
    if (!QFile::exists(tool))
        GTEST_SKIP() << "pgn-extract is not installed at /usr/games/pgn-extract; the notation check is skipped";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Rng rng{0x2545F4914F6CDD1Dull};
    QList<Game> games;
    QString all;
    for (int i = 0; i < 40; ++i) {
        games << randomGame(rng, i);
        all += games.last().pgn + QStringLiteral("\r\n\r\n");
    }
    const QString in = dir.filePath("in.pgn"), out = dir.filePath("out.pgn");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(all.toUtf8());
    f.close();
    QProcess p;
    // -F adds the final position as a brace comment, which fenRe picks out below.
    p.start(tool,
            {QStringLiteral("-s"), QStringLiteral("-F"), QStringLiteral("-w1000"), QStringLiteral("-o") + out, in});
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(p.waitForFinished(20000)) << "pgn-extract did not finish";
    const QString diag = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    EXPECT_TRUE(diag.trimmed().isEmpty()) << "pgn-extract complained:\n" << diag.toStdString();

    QFile o(out);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(o.readAll());
    // The split text itself is removed and the empty piece before the first game is skipped,
    // leaving one part for each game.
    const QStringList parts = text.split(QStringLiteral("[Event "), Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), games.size());
    static const QRegularExpression fenRe(QStringLiteral("\\{ \"([^\"]+)\" \\}"));
    static const QRegularExpression comment(QStringLiteral("\\{[^}]*\\}"));
    static const QRegularExpression number(QStringLiteral("^\\d+\\.+$"));
    for (int i = 0; i < games.size(); ++i) {
        const QString &part = parts.at(i);
        const qsizetype bodyAt = part.indexOf(QStringLiteral("\n\n"));
        ASSERT_GE(bodyAt, 0);
        QString body = part.mid(bodyAt);
        // The position sits in a comment, so it must be read before the comments are removed from
        // body.
        const auto fm = fenRe.match(body);
        ASSERT_TRUE(fm.hasMatch()) << "game " << i;
        EXPECT_EQ(fm.captured(1).section(QLatin1Char(' '), 0, 0), games.at(i).placement) << "game " << i;
        body.remove(comment);
        QStringList theirs;
        for (const QString &t : body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (!number.match(t).hasMatch() && t != QLatin1String("*") && t != QLatin1String("1-0")
                && t != QLatin1String("0-1") && t != QLatin1String("1/2-1/2"))
                theirs << t;
        ASSERT_EQ(theirs.size(), games.at(i).tokens.size()) << "game " << i;
        for (int k = 0; k < theirs.size(); ++k)
            EXPECT_TRUE(sameMove(games.at(i).tokens.at(k), theirs.at(k)))
                << "game " << i << " ply " << k + 1 << ": ours " << games.at(i).tokens.at(k).toStdString()
                << ", theirs " << theirs.at(k).toStdString();
    }
}

} // namespace
