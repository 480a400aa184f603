// Seeking to 99% of a 30-minute chess lesson recording: every board action up to the end is
// applied in one burst with the board hidden, the sound is left off.
#include "../tests/ichess/ICBoardRig.h"
#include "CFmICHSRecdLkOn.h"

#include "CKZICQiPu.h"
#include "CTenroRecdUtils.h"
#include "CXQRecdBench.h"
#include "FakeLangDic.h"

#include <QWidget>

namespace {

using R = TTenroRecdUtils;

class TBenchHost : public TXQRecdBenchHost<IICRecdRoomHost>
{
public:
    void toShowStudyDlg_IC(const QString &, int32_t, bool, int32_t) override { }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &, int32_t, bool) override { }
};

// 30 minutes of PCM voice; a move every 3 s (knights out and back), a text every 30 s, a
// diagram every minute, a record loaded and stepped through in the second half.
QByteArray lesson30()
{
    QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {});
    const int knight[4][4] = {{6, 7, 5, 5}, {6, 0, 5, 2}, {5, 5, 6, 7}, {5, 2, 6, 0}};
    int k = 0;
    for (int t = 10; t < 9000; t += 30, ++k) {
        const int *m = knight[k % 4];
        acts += R::crtMB_IC_PYSTEP(t, m[0], m[1], m[2], m[3], 0);
        if (t % 300 == 10)
            acts += R::crtMB_IC_SHOWTXT(t, QStringLiteral("the knight goes out and back"));
        if (t % 600 == 10)
            acts += R::crtMsgBts_IC_SmcDgm(t, QStringLiteral("d%1").arg(t), "t1", "<qipu/>", "", "note", "T", "5");
    }
    QString rec;
    {
        TKZICQiPu q;
        QList<KZIC_MOVPOS> mvs;
        for (int i = 0; i < 60; ++i) {
            const int *m = knight[i % 4];
            KZIC_MOVPOS p;
            p.src_pos = QPoint(m[0], m[1]);
            p.dst_pos = QPoint(m[2], m[3]);
            mvs << p;
        }
        q.set_StepList(&mvs);
        rec = q.get_SaveQiPuString();
    }
    acts += R::crtMB_IC_LOADQP(9000, rec);
    for (int t = 9010; t < 18000; t += 150)
        acts += R::crtMB_IC_GONEXT(t, 0);
    const QByteArray pcm(30 * 60 * 16000, '\x01');
    return R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, pcm, 30 * 60, acts));
}

void BM_ReplaySeekTo99(benchmark::State &state)
{
    FakeLangDic dic;
    TSilentAudio audio;
    tenroCtx().AUDIO = &audio;
    TICBoardRig rig{600, 500};
    TBenchHost host;
    TFmICHSRecdLkOn room(&rig.panel, &host, &rig.host, rig.res.get());
    if (!room.load_Recording(lesson30())) {
        state.SkipWithError("the recording did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        room.seek_ToPercent(0);
        state.ResumeTiming();
        room.seek_ToPercent(99);
    }
    tenroCtx().AUDIO = nullptr;
}
BENCHMARK(BM_ReplaySeekTo99)->Unit(benchmark::kMillisecond);

} // namespace
