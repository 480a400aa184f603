// Move counts of our board against Fairy-Stockfish (UCI, variant xiangqi): perft 1-3 split by
// root move for a set of varied positions, and the legal moves of every position of random
// games. Skipped when the program is not installed.
#include "CCTestUtil.h"

#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace cctest;

namespace {

QString fairyPath()
{
    const QString name = QStringLiteral("fairy-stockfish");
    QString p = QStandardPaths::findExecutable(name);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games")});
    return p;
}

using Divide = QMap<QString, quint64>;

// Drives one engine process over its standard input and output. Replies carry no tag saying which
// command they belong to, so an answer must be read to its last line before the next question is
// sent; a perft left half read would leak its move lines into the following one.
class Fairy
{
public:
    // Asks the engine to quit and kills it if it has not ended after 3 seconds, so a hung engine
    // cannot outlive its test.
    ~Fairy()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.write("quit\n");
        if (!proc.waitForFinished(3000)) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    bool start(const QString &exe)
    {
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        proc.start(exe, {});
        // An outside program on a loaded machine starts and answers when it can: it is waited for
        // while it runs, with no deadline of our own (the test run's own limit stands behind it).
        if (!proc.waitForStarted(-1))
            return false;
        send("uci");
        if (!waitFor(QStringLiteral("uciok")))
            return false;
        // The variant is set before any position is sent, or the FENs would be read as ordinary
        // chess. The readyok answer confirms that the engine has processed the option.
        send("setoption name UCI_Variant value xiangqi");
        send("isready");
        return waitFor(QStringLiteral("readyok"));
    }

    // Per root move counts and their total; nullopt when the engine ends or fails.
    std::optional<std::pair<Divide, quint64>> perft(const QString &fen, int depth)
    {
        send("position fen " + fen.toUtf8());
        send("go perft " + QByteArray::number(depth));
        Divide div;
        for (;;) {
            const auto line = readLine();
            if (!line)
                return std::nullopt;
            // The total ends the reply. The prefix is 15 characters long, so "Nodes searched: 44"
            // leaves " 44", which trims to 44.
            if (line->startsWith(QLatin1String("Nodes searched:")))
                return std::make_pair(div, line->mid(15).trimmed().toULongLong());
            // Ranks run from 1 to 10, so a move name has four to six characters: "a10a9: 1" gives
            // the key "a10a9" and the count 1. Lines of another shape are passed over.
            static const QRegularExpression moveLine(QStringLiteral("^([a-i](?:10|[1-9])[a-i](?:10|[1-9])): (\\d+)$"));
            const auto m = moveLine.match(*line);
            if (m.hasMatch())
                div.insert(m.captured(1), m.captured(2).toULongLong());
        }
    }

private:
    void send(const QByteArray &cmd) { proc.write(cmd + '\n'); }

    std::optional<QString> readLine()
    {
        for (;;) {
            const qsizetype nl = buf.indexOf('\n');
            if (nl >= 0) {
                QString line = QString::fromUtf8(buf.left(nl)).trimmed();
                buf.remove(0, nl + 1);
                return line;
            }
            // Reached only when buf holds no full line, so lines already received are still handed
            // out after the engine has ended. One read may bring part of a line or several, which
            // is why buf is kept between calls.
            if (proc.state() != QProcess::Running || !proc.waitForReadyRead(-1))
                return std::nullopt;
            buf += proc.readAllStandardOutput();
        }
    }

    bool waitFor(const QString &token)
    {
        for (;;) {
            const auto line = readLine();
            if (!line)
                return false;
            if (*line == token)
                return true;
        }
    }

    QProcess proc;
    QByteArray buf;
};

// Our split of the perft count by root move, in the engine's move names.
Divide ourDivide(TKZCCBoard &bd, int32_t col, int depth)
{
    Divide div;
    QList<QPoint> pts;
    bd.get_OneColAllStone(col, &pts);
    for (const QPoint &p : pts)
        for (const QPoint &t : bd.get_StoneCanGoPts(p)) {
            quint64 n = 1;
            if (depth > 1) {
                if (bd.go_Stone(p, t) < 0) {
                    // The move was offered by get_StoneCanGoPts but refused by go_Stone. The
                    // largest 64-bit value is stored as its count, so that it shows up as a
                    // mismatch instead of disappearing. The take-back is skipped, as it belongs to
                    // a move that was made.
                    n = ~quint64(0);
                } else {
                    n = perft(bd, other(col), depth - 1);
                    // Must follow every move made above: the next move has to start from the same
                    // board, and the caller checks that the history is empty.
                    bd.go_OneBackSt();
                }
            }
            div.insert(moveName(p, t), n);
        }
    return div;
}

// Two passes are needed: the first, over the engine's moves, finds those we lack or count
// differently, and the second, over ours, finds those the engine lacks. Equal maps give an empty
// string.
std::string describe(const Divide &ours, const Divide &theirs)
{
    QStringList out;
    for (auto it = theirs.begin(); it != theirs.end(); ++it)
        if (!ours.contains(it.key()))
            out << "missing " + it.key();
        else if (ours.value(it.key()) != it.value())
            out << QStringLiteral("%1 ours %2 theirs %3").arg(it.key()).arg(ours.value(it.key())).arg(it.value());
    for (auto it = ours.begin(); it != ours.end(); ++it)
        if (!theirs.contains(it.key()))
            out << "extra " + it.key();
    return out.join(QStringLiteral(", ")).toStdString();
}

class FairyOracle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString exe = fairyPath();
        if (exe.isEmpty())
            GTEST_SKIP() << "fairy-stockfish not found (Debian package fairy-stockfish): oracle comparison skipped";
        ASSERT_TRUE(engine.start(exe)) << "fairy-stockfish did not answer the UCI start-up";
    }
    Fairy engine;
};

struct Position
{
    const char *fen;
    const char *what;
};

// Upper case is red, and w or b names the side to move. The mate and stalemate entries have an
// empty split and a total of 0. In the stalemate the black king on d10 cannot go to d9, covered by
// the chariot on i9, nor to e10, where it would face the red king on e1.
const Position kPositions[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1", "opening position"},
    {"r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1CN3NC1/9/R1BAKAB1R w - - 0 1", "horses out"},
    {"r1bakab1r/9/1cn4c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1NC1/9/RN1AKAB1R b - - 0 1", "middle game, cannons"},
    {"3k5/8r/9/4c4/9/2P6/9/9/4A4/4K4 w - - 0 1", "cannon check over the advisor"},
    {"5k3/9/2n1r4/9/9/9/6p2/4N2C1/9/R3K4 w - - 0 1", "horse pinned by a chariot"},
    {"4k4/4a4/3n5/2P6/c8/4R4/9/9/9/4K4 w - - 0 1", "chariot between the kings"},
    {"4k4/4a4/3n5/2P6/c8/4R4/9/9/9/4K4 b - - 0 1", "advisor between the kings"},
    {"2bk5/9/6C2/9/9/8R/9/3n5/r8/4KA3 w - - 0 1", "horse check, leg open"},
    {"3ak4/4a4/4b4/2P1P1P2/9/9/9/4B4/4A4/3AK4 b - - 0 1", "soldiers across the river"},
    {"3k5/9/3a5/9/9/9/9/9/3K5/3C5 b - - 0 1", "advisor as the cannon's second screen"},
    {"3k5/4R4/3R5/9/9/9/9/9/9/4K4 b - - 0 1", "mate"},
    {"3k5/8R/9/9/9/9/9/9/9/4K4 b - - 0 1", "stalemate"},
    {"r2akab2/4n4/2c1b1c2/p3p1R1p/2p6/6P2/P1P1P3P/2N1C1N2/4A4/1RBAK1B2 b - - 0 1", "open files"},
    {"2bak4/4a4/4b1c2/p3C3p/2n3p2/2P6/P3c3P/4B4/3NA4/2BK1A3 w - - 0 1", "cannons on both sides"},
};

} // namespace

TEST_F(FairyOracle, PerftOfVariedPositions)
{
    for (const Position &pos : kPositions) {
        const QString fen = QString::fromLatin1(pos.fen);
        TKZCCBoard bd;
        int32_t col = KZCC_COL_RED;
        ASSERT_TRUE(loadFen(bd, fen, &col)) << pos.what;
        // Writing the board back proves that it was loaded correctly before any counts are
        // compared. Only the piece placement and the side to move are checked, not the counters.
        ASSERT_EQ(toFen(bd, col).section(' ', 0, 1), fen.section(' ', 0, 1)) << pos.what;
        for (int depth = 1; depth <= 3; ++depth) {
            const auto theirs = engine.perft(fen, depth);
            ASSERT_TRUE(theirs) << "no answer from fairy-stockfish for " << pos.fen;
            const Divide ours = ourDivide(bd, col, depth);
            quint64 total = 0;
            for (quint64 v : ours)
                total += v;
            // The engine's total comes from its own closing line, not from adding up its move
            // lines, so this check does not depend on how those were parsed. The next one compares
            // move by move.
            EXPECT_EQ(total, theirs->second) << pos.what << " depth " << depth << ": " << describe(ours, theirs->first);
            EXPECT_EQ(ours, theirs->first) << pos.what << " depth " << depth << ": " << describe(ours, theirs->first);
            EXPECT_TRUE(bd.play_history.stone_movs.isEmpty());
        }
    }
}

// Random games, captures preferred so that they reach thin endgames: at every ply the legal
// moves agree, and a move that leaves no reply is one after which the engine has none either.
TEST_F(FairyOracle, LegalMovesAlongRandomGames)
{
    QRandomGenerator rng(771);
    int compared = 0;
    for (int game = 0; game < 10; ++game) {
        TKZCCBoard bd;
        bd.ini_StoneToBoard();
        int32_t col = KZCC_COL_RED;
        for (int ply = 0; ply < 120; ++ply) {
            const QString fen = toFen(bd, col);
            const auto theirs = engine.perft(fen, 1);
            ASSERT_TRUE(theirs) << "no answer from fairy-stockfish for " << fen.toStdString();
            const Divide ours = ourDivide(bd, col, 1);
            // Fatal, because the next move is drawn from our list, and a wrong list could lead the
            // game into an illegal position.
            ASSERT_EQ(ours, theirs->first) << fen.toStdString() << ": " << describe(ours, theirs->first);
            ++compared;
            if (ours.isEmpty())
                break;
            // Half of the time a capture when there is one.
            QStringList moves = ours.keys(), captures;
            for (const QString &m : moves)
                if (bd.get_StoneAt(movePoints(m).second).is_Occupied())
                    captures << m;
            // The coin is drawn only when a capture exists, as && stops early. With the fixed seed
            // and the sorted keys this makes each run play the same games; an extra draw would
            // change them.
            if (!captures.isEmpty() && rng.bounded(2) == 0)
                moves = captures;
            const auto [s, d] = movePoints(moves.at(int(rng.bounded(quint32(moves.size())))));
            const int32_t r = bd.go_Stone(s, d);
            ASSERT_GT(r, 0);
            ASSERT_NE(r, KZCC_MV_KILLKING);
            col = other(col);
            if (r == KZCC_MV_NOREPLY) {
                const auto after = engine.perft(toFen(bd, col), 1);
                ASSERT_TRUE(after);
                EXPECT_EQ(after->second, 0u) << toFen(bd, col).toStdString();
                break;
            }
        }
    }
    // Ten games of at most 120 plies allow 1200 comparisons. Asking for more than 300, over 30 a
    // game on average, keeps games that end early from leaving the test almost empty.
    EXPECT_GT(compared, 300);
}
