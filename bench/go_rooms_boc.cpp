// A viewer entering a broadcast of 300 moves with 200 commentator diagrams while the commentator
// studies (board, diagram store, commentary page), and a viewer catching up with the commentator
// after browsing the record on his own.
#include "../tests/go_rooms/CBocRoomRig.h"
#include "CGoRoomsBench.h"

#include "CKZImgGdiBitBtn.h"

#include <benchmark/benchmark.h>

namespace {

QList<TKZHanvoSmcDgm> dgms200()
{
    QList<TKZHanvoSmcDgm> l;
    for (int k = 0; k < 200; ++k) {
        TKZHanvoSmcDgm d;
        d.sdgm_id = QStringLiteral("d%1").arg(k);
        d.sdgm_stdidx = (k * 3) % 300;
        d.sdgm_usid = QStringLiteral("10002");
        d.sdgm_note = QStringLiteral("note %1 of the commentator").arg(k);
        d.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[aa];W[bb])");
        l << d;
    }
    return l;
}

// Empty points of the position after the first 150 moves, for study stones.
QList<TTenroStone> studyAt150(const QList<TTenroStone> &moves)
{
    TTenroBoard b(19);
    for (int k = 0; k < 150; ++k) {
        QList<QPoint> r;
        b.set_Stone(moves[k].pos_x, moves[k].pos_y, moves[k].st_color, &r);
    }
    QList<TTenroStone> st;
    int col = 1;
    for (int p = 0; p < 361 && st.size() < 10; ++p)
        if (b.is_LegalMove(p / 19, p % 19, col)) {
            QList<QPoint> r;
            b.set_Stone(p / 19, p % 19, col, &r);
            st << TTenroStone(p / 19, p % 19, col);
            col = 3 - col;
        }
    return st;
}

void BM_BocViewerEnters300(benchmark::State &state)
{
    const QList<TTenroStone> moves = goBench_Game300();
    const QList<TKZHanvoSmcDgm> dgms = dgms200();
    const QList<TTenroStone> study = studyAt150(moves);
    for (auto _ : state) {
        TBocRoomRig rig;
        rig.enter(moves, BOCMOD_STUDY, 150, study, {bocMark(0, 0, 'A')}, dgms);
        benchmark::DoNotOptimize(rig.m().St_Index);
    }
    state.counters["moves"] = double(moves.size());
    state.counters["diagrams"] = double(dgms.size());
}
BENCHMARK(BM_BocViewerEnters300)->Unit(benchmark::kMillisecond);

void BM_BocViewerCatchesUp300(benchmark::State &state)
{
    const QList<TTenroStone> moves = goBench_Game300();
    const QList<TTenroStone> study = studyAt150(moves);
    TBocRoomRig rig;
    rig.enter(moves, BOCMOD_STUDY, 150, study, {bocMark(0, 0, 'A')}, dgms200());
    for (auto _ : state) {
        rig.frame->Mnu_QPStudyClick(); // own browsing from the start
        rig.frame->Btn_goEnd->Click();
        rig.frame->Mnu_SynVRGmClick(); // back to the commentator's study at move 150
        benchmark::DoNotOptimize(rig.m().St_Index);
    }
}
BENCHMARK(BM_BocViewerCatchesUp300)->Unit(benchmark::kMillisecond);
} // namespace
