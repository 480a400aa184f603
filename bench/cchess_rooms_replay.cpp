// A jump to 100% of a 30-minute Chinese-chess lesson recording: the board is rebuilt from the
// first action and every action up to the end applied in one burst; the sound is left off.
#include "../tests/cchess_rooms/CCChsRoomRig.h"
#include "CFmCCHSRecdLkOn.h"
#include "CKZCCSclLkOnMng.h"

#include "CKZCCQiPu.h"
#include "CTenroRecdUtils.h"
#include "CXQRecdBench.h"

#include <QWidget>

namespace {

using R = TTenroRecdUtils;

class TBenchHost : public TXQRecdBenchHost<ICCRecdRoomHost>
{
public:
    void toShowStudyDlg_CC(const QString &, int32_t, bool, int32_t) override { }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &, int32_t, bool) override { }
};

// 30 minutes of voice frames; a move every 3 s (horses out and back), a text every 30 s, a study
// with a move every minute, a record loaded and stepped through in the second half.
QByteArray lesson30()
{
    QByteArray acts = R::crtMB_CC_INI(-1, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_CC_SETNBDPLAY(5);
    const int horse[4][4] = {{1, 9, 2, 7}, {1, 0, 2, 2}, {2, 7, 1, 9}, {2, 2, 1, 0}};
    int k = 0;
    for (int t = 10; t < 9000; t += 30, ++k) {
        const int *m = horse[k % 4];
        acts += R::crtMB_CC_PYSTEP(t, m[0], m[1], m[2], m[3]);
        if (t % 300 == 10)
            acts += R::crtMB_CC_SHOWTXT(t, QStringLiteral("the horse goes out and back"));
        if (k % 4 == 3 && t % 600 < 30) {
            acts += R::crtMB_CC_BGSTUDY(t + 1) + R::crtMB_CC_PYSTEP(t + 2, 7, 9, 6, 7)
                    + R::crtMB_CC_ADDMARK(t + 3, 4, 4, QStringLiteral("A")) + R::crtMB_CC_OVSTUDY(t + 4);
        }
    }
    KZCCMovPsList mvs;
    for (int i = 0; i < 60; ++i) {
        const int *m = horse[i % 4];
        mvs << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
    }
    TKZCCQiPu q;
    q.set_StepList(&mvs);
    acts += R::crtMB_CC_LOADQP(9000, q.get_SaveQiPuString());
    int step = 0;
    for (int t = 9010; t < 18000; t += 150)
        acts += R::crtMB_CC_GONEXT(t, ++step);
    const QByteArray frames(30 * 60 * 1900, '\x01');
    return R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_CCHESS, R::SDTYPE_ILBC, frames, 30 * 60, acts));
}

void BM_ReplayJumpTo100(benchmark::State &state)
{
    ccroomrig::TRigEnv env;
    ccroomrig::TClient c{"l", 5};
    TSilentAudio audio;
    tenroCtx().AUDIO = &audio;
    TBenchHost host;
    QWidget page;
    TFmCCHSRecdLkOn room(&page, &host, &c.board, c.res.get());
    if (!room.load_Recording(lesson30())) {
        state.SkipWithError("the recording did not load");
        return;
    }
    room.seek_ToPercent(100);
    if (room.manager()->Mng_Mode != SCLMD_QP || room.manager()->Index_QPStep != 60) {
        state.SkipWithError("the jump did not reach the end");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        room.seek_ToPercent(0);
        state.ResumeTiming();
        room.seek_ToPercent(100);
    }
    tenroCtx().AUDIO = nullptr;
}
BENCHMARK(BM_ReplayJumpTo100)->Unit(benchmark::kMillisecond);

} // namespace
