#include "IChsTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const char *kStockfish = "/usr/games/stockfish";

// Drives the engine over UCI; an empty answer means it failed. The bounds are generous: the engine
// reads its network file at start, which on a busy disk takes many seconds.
class Stockfish
{
public:
    bool start()
    {
        proc.start(QString::fromLatin1(kStockfish), {});
        if (!proc.waitForStarted(60000))
            return false;
        send("uci");
        return !readUntil(QStringLiteral("uciok"), 120000).isEmpty();
    }
    ~Stockfish()
    {
        if (proc.state() != QProcess::NotRunning) {
            send("quit");
            if (!proc.waitForFinished(2000))
                proc.kill();
            proc.waitForFinished(2000);
        }
    }
    int64_t perft(const QString &fen, int depth)
    {
        send(QStringLiteral("position fen %1").arg(fen));
        send(QStringLiteral("go perft %1").arg(depth));
        const QString out = readUntil(QStringLiteral("Nodes searched"), 120000);
        static const QRegularExpression re(QStringLiteral("Nodes searched: (\\d+)"));
        const auto m = re.match(out);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }

private:
    void send(const QString &line) { proc.write((line + QLatin1Char('\n')).toUtf8()); }
    QString readUntil(const QString &marker, int ms)
    {
        QElapsedTimer t;
        t.start();
        QString seen;
        while (t.elapsed() < ms) {
            if (!proc.canReadLine() && !proc.waitForReadyRead(int(qMax<qint64>(1, ms - t.elapsed())))) {
                if (proc.state() == QProcess::NotRunning)
                    break;
                continue;
            }
            while (proc.canReadLine()) {
                const QString line = QString::fromUtf8(proc.readLine());
                seen += line;
                if (line.contains(marker))
                    return seen;
            }
        }
        return QString();
    }
    QProcess proc;
};

struct PerftCase
{
    const char *name;
    const char *fen;
    int depth;
};

// Well-known move-count positions: castling rights and castling through check, en passant
// with pins along the row, promotions with and without capture, discovered checks.
const PerftCase kCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4},
    {"rook endgame ep", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4},
    {"promotions and castling", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4},
    {"promotions mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3},
    {"pawn on d7", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3},
    {"middle game", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3},
    {"ep pinned diagonally", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 3},
    {"ep discovers check", "8/8/8/2k5/2pP4/8/B7/4K3 b - d3 0 3", 3},
    {"ep along the row", "8/8/3k4/3p4/K1pP3r/8/8/8 b - d3 0 1", 3},
    {"castling through check", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4},
    {"castling rook attacked", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 3},
    {"promote out of check", "2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 3},
    {"underpromotion", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 4},
    {"stalemate and mate", "K1k5/8/P7/8/8/8/8/8 w - - 0 1", 4},
};

TEST(IChsPerft, MoveCountsAgreeWithStockfish)
{
    if (!QFile::exists(QString::fromLatin1(kStockfish)))
        GTEST_SKIP() << "stockfish is not installed at " << kStockfish << "; the move-count oracle is skipped";
    Stockfish sf;
    ASSERT_TRUE(sf.start()) << "stockfish did not answer the UCI handshake";
    for (const PerftCase &c : kCases) {
        TKZICBoard bd;
        bd.Is_BeTrsPgnQP = true;
        int32_t side = 0;
        QString err;
        ASSERT_TRUE(bd.ini_BoardByFen(QString::fromLatin1(c.fen), side, &err)) << c.name << ": " << err.toStdString();
        for (int d = 1; d <= c.depth; ++d) {
            uint64_t refused = 0;
            const uint64_t ours = icPerft(bd, side, d, refused);
            const int64_t theirs = sf.perft(QString::fromLatin1(c.fen), d);
            ASSERT_GE(theirs, 0) << c.name << ": no answer from stockfish at depth " << d;
            EXPECT_EQ(int64_t(ours), theirs) << c.name << " depth " << d;
            if (qEnvironmentVariableIsSet("ICHS_PERFT_SHOW"))
                printf("%s d%d %llu\n", c.name, d, (unsigned long long)ours);
            EXPECT_EQ(refused, 0u) << c.name << ": listed targets that go_Stone refused";
            // the board is back where it started
            EXPECT_EQ(bd.get_NowFenString(side).section(' ', 0, 3), QString::fromLatin1(c.fen).section(' ', 0, 3))
                << c.name;
        }
    }
}

// Building move texts tries the other pieces in test mode while a move is made; the counts
// must not change for it.
TEST(IChsPerft, MoveTextsLeaveTheCountsAlone)
{
    TKZICBoard bd;
    int32_t side = 0;
    ASSERT_TRUE(bd.ini_BoardByFen(QString::fromLatin1(kCases[1].fen), side));
    bd.Is_BeTrsPgnQP = false;
    uint64_t refused = 0;
    EXPECT_EQ(icPerft(bd, side, 3, refused), 97862u);
    EXPECT_EQ(refused, 0u);
}

} // namespace

namespace {

// The standard move-count suite to the fourth ply, with its published counts. The rook slots
// part from the usual rules only where a promoted rook stands on a corner whose rook died there
// (the board tests hold that case); no position here comes to that within four plies.
TEST(IChsPerft, StandardSuiteAgreesWithThePublishedCounts)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/tests/ichess/data/perftsuite.epd"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int positions = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        const QString fen = fields.at(0).trimmed();
        TKZICBoard bd;
        bd.Is_BeTrsPgnQP = true;
        int32_t side = 0;
        ASSERT_TRUE(bd.ini_BoardByFen(fen, side)) << fen.toStdString();
        ++positions;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QStringList dv = fields.at(i).trimmed().split(QLatin1Char(' '));
            ASSERT_EQ(dv.size(), 2) << line.toStdString();
            const int depth = dv.at(0).mid(1).toInt();
            uint64_t refused = 0;
            EXPECT_EQ(icPerft(bd, side, depth, refused), dv.at(1).toULongLong())
                << fen.toStdString() << " depth " << depth;
            EXPECT_EQ(refused, 0u) << fen.toStdString() << ": listed targets that go_Stone refused";
        }
    }
    EXPECT_EQ(positions, 123);
}

} // namespace
