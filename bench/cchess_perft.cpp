// Legal moves generated per second by the Chinese-chess rules board: perft to depth 3, every
// inner move played through go_Stone (legality, check, chase and no-reply tests, rule
// judgement) and taken back; the leaves are counted as generated moves. Side by side, when
// it is installed, Fairy-Stockfish's perft of the same positions and depth (its own leaf
// count, timed from the command to its answer); each of ours gives its ratio to it.
#include "CKZCCBoard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr const char *kOpeningFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr const char *kMiddleRows = "r1bakab1r/9/1cn4c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1NC1/9/RN1AKAB1R";

// Fairy-Stockfish over UCI, started once.
class Fairy
{
public:
    static Fairy &get()
    {
        static Fairy f;
        return f;
    }
    bool ready() const { return ok; }

    // Seconds and leaves of one perft; false when the engine does not answer.
    bool perft(const QByteArray &fen, int depth, double *secs, uint64_t *leaves)
    {
        if (!ok)
            return false;
        send("position fen " + fen);
        send("isready");
        if (!waitFor("readyok"))
            return false;
        QElapsedTimer t;
        t.start();
        send("go perft " + QByteArray::number(depth));
        for (;;) {
            QByteArray line;
            if (!readLine(&line))
                return false;
            if (line.startsWith("Nodes searched:")) {
                *secs = double(t.nsecsElapsed()) * 1e-9;
                *leaves = line.mid(15).trimmed().toULongLong();
                return true;
            }
        }
    }

    // Leaves per second, the median of three runs; 0 without the engine.
    double rate(const QByteArray &fen, int depth)
    {
        double r[3] = {0, 0, 0};
        for (double &x : r) {
            double secs = 0;
            uint64_t leaves = 0;
            if (!perft(fen, depth, &secs, &leaves) || secs <= 0)
                return 0;
            x = double(leaves) / secs;
        }
        std::sort(r, r + 3);
        return r[1];
    }

private:
    Fairy()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "bench_cchess";
            static char *argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        QString exe = QStandardPaths::findExecutable(QStringLiteral("fairy-stockfish"));
        if (exe.isEmpty())
            exe = QStandardPaths::findExecutable(QStringLiteral("fairy-stockfish"), {QStringLiteral("/usr/games")});
        if (exe.isEmpty())
            return;
        proc.start(exe, {});
        if (!proc.waitForStarted(5000))
            return;
        send("uci");
        if (!waitFor("uciok"))
            return;
        send("setoption name UCI_Variant value xiangqi");
        send("setoption name Threads value 1");
        send("isready");
        ok = waitFor("readyok");
        double secs = 0;
        uint64_t leaves = 0;
        ok = ok && perft(kOpeningFen, 3, &secs, &leaves); // warms the engine up
    }
    ~Fairy()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.write("quit\n");
        if (!proc.waitForFinished(3000))
            proc.kill();
        proc.waitForFinished(3000);
    }
    void send(const QByteArray &cmd) { proc.write(cmd + '\n'); }
    bool readLine(QByteArray *line)
    {
        QDeadlineTimer deadline(30000);
        for (;;) {
            const qsizetype nl = buf.indexOf('\n');
            if (nl >= 0) {
                *line = buf.left(nl).trimmed();
                buf.remove(0, nl + 1);
                return true;
            }
            if (deadline.hasExpired() || proc.state() != QProcess::Running
                || !proc.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
            buf += proc.readAllStandardOutput();
        }
    }
    bool waitFor(const QByteArray &token)
    {
        QByteArray line;
        while (readLine(&line))
            if (line == token)
                return true;
        return false;
    }

    std::unique_ptr<QCoreApplication> app;
    QProcess proc;
    QByteArray buf;
    bool ok = false;
};

int32_t kindOf(char c)
{
    switch (c | 0x20) {
    case 'k': return KZCC_ST_KING;
    case 'a': return KZCC_ST_SHI;
    case 'b': return KZCC_ST_XIANG;
    case 'n': return KZCC_ST_MA;
    case 'r': return KZCC_ST_CHE;
    case 'c': return KZCC_ST_PAO;
    case 'p': return KZCC_ST_BING;
    default: return 0;
    }
}

// The board part of a FEN (capitals red, first row black's back row).
void loadRows(TKZCCBoard &bd, const char *rows)
{
    KZCCStoneList lst;
    int x = 0, y = 0, red = 101, black = 201;
    for (const char *p = rows; *p && *p != ' '; ++p) {
        if (*p == '/') {
            ++y;
            x = 0;
        } else if (*p >= '1' && *p <= '9') {
            x += *p - '0';
        } else {
            const bool isRed = *p >= 'A' && *p <= 'Z';
            lst.append(
                CSCCStone(kindOf(*p), isRed ? KZCC_COL_RED : KZCC_COL_BLACK, isRed ? red++ : black++, QPoint(x++, y)));
        }
    }
    bd.ini_BoardByAddStones(&lst);
}

uint64_t perft(TKZCCBoard &bd, int32_t col, int depth)
{
    QList<QPoint> pts;
    bd.get_OneColAllStone(col, &pts);
    const int32_t opp = col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    uint64_t n = 0;
    for (const QPoint &p : pts) {
        const QList<QPoint> targets = bd.get_StoneCanGoPts(p);
        if (depth <= 1) {
            n += uint64_t(targets.size());
            continue;
        }
        for (const QPoint &t : targets) {
            bd.go_Stone(p, t);
            n += perft(bd, opp, depth - 1);
            bd.go_OneBackSt();
        }
    }
    return n;
}

void runPerft(benchmark::State &state, const char *rows, int32_t col, const QByteArray &fen)
{
    TKZCCBoard bd;
    if (rows)
        loadRows(bd, rows);
    else
        bd.ini_StoneToBoard();
    uint64_t leaves = 0;
    QElapsedTimer t;
    t.start();
    for (auto _ : state) {
        const uint64_t n = perft(bd, col, int(state.range(0)));
        benchmark::DoNotOptimize(n);
        leaves += n;
    }
    const double ours = double(leaves) / (double(t.nsecsElapsed()) * 1e-9);
    state.SetItemsProcessed(int64_t(leaves));
    state.counters["leaves"] = double(leaves) / double(state.iterations());
    // ours over the engine's leaves per second on the same position and depth
    if (Fairy::get().ready()) {
        const double theirs = Fairy::get().rate(fen, int(state.range(0)));
        if (theirs > 0)
            state.counters["x_fairy"] = ours / theirs;
    }
}

// The engine's perft of the same position, timed by hand.
void runFairy(benchmark::State &state, const QByteArray &fen)
{
    Fairy &f = Fairy::get();
    if (!f.ready()) {
        state.SkipWithError("fairy-stockfish is not installed");
        return;
    }
    uint64_t total = 0;
    for (auto _ : state) {
        double secs = 0;
        uint64_t leaves = 0;
        if (!f.perft(fen, int(state.range(0)), &secs, &leaves)) {
            state.SkipWithError("fairy-stockfish did not answer");
            return;
        }
        state.SetIterationTime(secs);
        total += leaves;
    }
    state.SetItemsProcessed(int64_t(total));
    state.counters["leaves"] = double(total) / double(state.iterations());
}

void BM_PerftOpening(benchmark::State &state)
{
    runPerft(state, nullptr, KZCC_COL_RED, kOpeningFen);
}

void BM_PerftMiddleGame(benchmark::State &state)
{
    runPerft(state, kMiddleRows, KZCC_COL_BLACK, QByteArray(kMiddleRows) + " b");
}

void BM_FairyPerftOpening(benchmark::State &state)
{
    runFairy(state, kOpeningFen);
}

void BM_FairyPerftMiddleGame(benchmark::State &state)
{
    runFairy(state, QByteArray(kMiddleRows) + " b");
}

// Generation alone: all legal targets of one side, no move played.
void BM_GenerateOpening(benchmark::State &state)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    QList<QPoint> pts;
    bd.get_OneColAllStone(KZCC_COL_RED, &pts);
    int64_t moves = 0;
    for (auto _ : state) {
        for (const QPoint &p : pts)
            moves += bd.get_StoneCanGoPts(p).size();
    }
    state.SetItemsProcessed(moves);
}

} // namespace

BENCHMARK(BM_PerftOpening)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairyPerftOpening)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftMiddleGame)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairyPerftMiddleGame)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateOpening);
