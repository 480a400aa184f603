// A player's own return to a game of 300 moves: a fresh play room rebuilt from the server's
// move list (board, clocks, pass count), as Pexa does on 0/1201. Also reports the resident
// memory of the process after the room holds the whole game (counter rss_kb). The program also
// holds the broadcast rooms' benchmarks (go_rooms_boc.cpp).
#include "../tests/go_rooms/CPlayRoomRig.h"
#include "CGoRoomsBench.h"
#include "CTenroGamePlayManager.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    return v.size() > 1 ? v[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void BM_ResumeOwnGame300(benchmark::State &state)
{
    // The play room's test rig: room 7 of the own user 10001 against 10002, fakes around it.
    TPlayRoomRig rig;
    TTENRONETTransActionRoot::clear_AllTrs(); // nothing to send: the rebuild alone is measured
    TTENROGameRuleInfo rule;
    rule.game_road = 19;
    rule.game_rule = 1;
    rule.stone_col = 1;
    rule.time_base = 20;
    rule.time_sec = 30;
    rule.time_count = 3;
    const QList<TTenroStone> moves = goBench_Game300();
    const QStringList users{QStringLiteral("10001"), QStringLiteral("10002")};
    long rss = 0;
    for (auto _ : state) {
        auto frame =
            std::make_unique<TFramePlayGoRoom>(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
        frame->set_RoomNum(7);
        frame->dotm_ReContinueGameSelf(600, 3, 590, 3, QStringLiteral("10001"), true, QStringLiteral("10002"), 1, rule,
                                       moves, users);
        benchmark::DoNotOptimize(frame->manager()->Logic_Board.get());
        rss = rssKb();
    }
    state.counters["rss_kb"] = double(rss);
    state.counters["moves"] = double(moves.size());
}
BENCHMARK(BM_ResumeOwnGame300)->Unit(benchmark::kMillisecond);
} // namespace
