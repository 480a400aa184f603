// Nodes per second of a move-count walk on the chess rules board: legal targets of every
// piece, moves made with go_Stone (draw rules included, move texts off) and taken back.
// "Bulk" counts the last ply from the target lists; "Made" makes and takes back every leaf.
// "VsStockfish" runs the bulk count and Stockfish's perft on the same position and depth in
// one run and reports both rates and their ratio (skipped when Stockfish is not installed).
#include "CKZICBoard.h"

#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>

namespace {

// A UCI engine asked for move counts; the time is taken from the request to the answer.
class UciPerft
{
public:
    bool start()
    {
        QString exe = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
        if (exe.isEmpty())
            exe = QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
        if (exe.isEmpty())
            return false;
        proc.start(exe, {});
        if (!proc.waitForStarted(5000))
            return false;
        send("uci");
        return readUntil("uciok");
    }
    ~UciPerft()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        send("quit");
        if (!proc.waitForFinished(2000))
            proc.kill();
        proc.waitForFinished(2000);
    }
    // Seconds for one perft; nodes receives the engine's count (0 on failure).
    double perft(const char *fen, int depth, uint64_t &nodes)
    {
        nodes = 0;
        send(QByteArray("position fen ") + fen);
        send("isready");
        if (!readUntil("readyok"))
            return 0;
        const auto t0 = std::chrono::steady_clock::now();
        send("go perft " + QByteArray::number(depth));
        QByteArray line;
        if (!readUntil("Nodes searched", &line))
            return 0;
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        nodes = line.mid(line.indexOf(':') + 1).trimmed().toULongLong();
        return secs;
    }

private:
    void send(const QByteArray &l) { proc.write(l + '\n'); }
    bool readUntil(const char *marker, QByteArray *found = nullptr)
    {
        for (;;) {
            while (proc.canReadLine()) {
                const QByteArray l = proc.readLine();
                if (l.startsWith(marker)) {
                    if (found)
                        *found = l;
                    return true;
                }
            }
            if (!proc.waitForReadyRead(20000))
                return false;
        }
    }
    QProcess proc;
};

uint64_t perft(TKZICBoard &bd, int32_t side, int depth, bool bulk)
{
    if (depth == 0)
        return 1;
    uint64_t total = 0;
    QList<QPoint> *own = bd.get_OneColAllStone(side);
    const int32_t other = CKZICLogicDef::get_OtherColor(side);
    for (const QPoint &sq : *own) {
        QList<QPoint> *targets = bd.CanMove_Stone(sq);
        if (!targets)
            continue;
        const bool pawn = bd.the_borad[sq.x()][sq.y()].c_type == KZIC_ST_PAWN;
        for (const QPoint &t : *targets) {
            const bool promo = pawn && (t.y() == 0 || t.y() == 7);
            if (bulk && depth == 1) {
                total += promo ? 4 : 1;
                continue;
            }
            KZIC_Stone dead;
            const int32_t r = bd.go_Stone(sq, t, dead);
            if (r < 0)
                continue;
            if (r == KZIC_MV_PROMOTE) {
                for (int32_t type : {KZIC_ST_QUEEN, KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP}) {
                    bd.do_PawnChange(t, KZIC_Stone{type, t, side});
                    total += perft(bd, other, depth - 1, bulk);
                }
            } else {
                total += perft(bd, other, depth - 1, bulk);
            }
            QPoint a, b;
            KZIC_Stone rs, rd, mv, dd;
            KZIC_MOVPOS prev;
            bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
        }
        delete targets;
    }
    delete own;
    return total;
}

void run(benchmark::State &state, const char *fen, int depth, bool bulk)
{
    TKZICBoard bd;
    bd.Is_BeTrsPgnQP = true;
    int32_t side = 0;
    if (!bd.ini_BoardByFen(QString::fromLatin1(fen), side)) {
        state.SkipWithError("bad FEN");
        return;
    }
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += perft(bd, side, depth, bulk);
    }
    state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

void runVs(benchmark::State &state, const char *fen, int depth)
{
    UciPerft ref;
    if (!ref.start()) {
        state.SkipWithError("stockfish is not installed");
        return;
    }
    TKZICBoard bd;
    bd.Is_BeTrsPgnQP = true;
    int32_t side = 0;
    if (!bd.ini_BoardByFen(QString::fromLatin1(fen), side)) {
        state.SkipWithError("bad FEN");
        return;
    }
    // Each side's best run: both counts are short, and whatever else the machine does lands on
    // one side or the other at random; the fastest run of each is what each can do.
    double oursRate = 0, theirsRate = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const uint64_t n = perft(bd, side, depth, true);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        uint64_t m = 0;
        const double theirSecs = ref.perft(fen, depth, m);
        if (m != n || theirSecs <= 0) {
            state.SkipWithError("the counts differ");
            return;
        }
        oursRate = std::max(oursRate, secs > 0 ? double(n) / secs : 0);
        theirsRate = std::max(theirsRate, double(m) / theirSecs);
        state.SetIterationTime(secs);
    }
    state.counters["nodes/s"] = oursRate;
    state.counters["stockfish/s"] = theirsRate;
    state.counters["ratio"] = theirsRate > 0 ? oursRate / theirsRate : 0;
}

const char *kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char *kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

void BM_PerftStartBulk(benchmark::State &s)
{
    run(s, kStart, 4, true);
}
void BM_PerftKiwipeteBulk(benchmark::State &s)
{
    run(s, kKiwipete, 3, true);
}
void BM_PerftStartMade(benchmark::State &s)
{
    run(s, kStart, 3, false);
}
void BM_PerftKiwipeteMade(benchmark::State &s)
{
    run(s, kKiwipete, 3, false);
}

void BM_PerftStartVsStockfish(benchmark::State &s)
{
    runVs(s, kStart, 5);
}
void BM_PerftKiwipeteVsStockfish(benchmark::State &s)
{
    runVs(s, kKiwipete, 4);
}

} // namespace

BENCHMARK(BM_PerftStartBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipeteBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftStartMade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipeteMade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftStartVsStockfish)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipeteVsStockfish)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);
