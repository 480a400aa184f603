// A jump to the end of a 30-minute Go lesson of 5,000 actions: the listener's board rebuilt from
// the initial state (a 300-move record) through every action, as the playback room does when the
// progress bar's thumb is released at its end.
#include "../tests/go/GoBoardRig.h"
#include "CGoRoomsBench.h"
#include "CTenroRecdPlayer.h"
#include "CTenroStudyRMLookOnMng.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using R = TTenroRecdUtils;

TTenroRecdUnit lesson5000()
{
    const QList<TTenroStone> game = goBench_Game300();
    QString sgf = QStringLiteral("(;GM[1]FF[4]SZ[19]");
    for (const TTenroStone &s : game)
        sgf += QStringLiteral(";%1[%2%3]")
                   .arg(s.st_color == 1 ? 'B' : 'W')
                   .arg(QChar('a' + s.pos_x))
                   .arg(QChar('a' + s.pos_y));
    sgf += QLatin1Char(')');
    TTenroRecdUnit u;
    u.chetype = R::RECD_GO;
    u.sdtype = R::SDTYPE_GSM;
    u.tmval = 1800;
    u.sound = QByteArray(qsizetype(R::GSM_BytesPerSec) * 1800, '\0');
    u.frames << R::crtMsgBts_IniB(sgf, 0);
    // 18,000 ticks; an action every 3.6 ticks on average, in a lecture's usual mix.
    for (int k = 0; k < 4999; ++k) {
        const qint32 t = qint32(qint64(k) * 18000 / 4999);
        switch (k % 25) {
        case 5: u.frames << R::crtMsgBts_GoBeginStudy(t); break;
        case 6:
        case 7:
        case 8: u.frames << R::crtMsgBts_GoStone(t, (k * 7) % 19, (k * 11) % 19, 1 + k % 2); break;
        case 9: u.frames << R::crtMsgBts_GoMark(t, (k * 3) % 19, (k * 5) % 19, QLatin1Char('A')); break;
        case 10: u.frames << R::crtMsgBts_GoEndStudy(t); break;
        case 15: u.frames << R::crtMsgBts_ShowTxt(t, QStringLiteral("note %1").arg(k)); break;
        case 20: u.frames << R::crtMsgBts_GoJump(t, (k / 25) % 300); break;
        case 22: u.frames << R::crtMsgBts_GoBack(t); break;
        default: u.frames << R::crtMsgBts_GoNext(t); break;
        }
    }
    return u;
}

void BM_JumpToEndOfLesson5000(benchmark::State &state)
{
    TGoBoardRig board(700, 700);
    TTenroStudyRMLookOnMng mng(&board.parent, board.res.get(), 19);
    mng.Is_SoundPlay = false;
    int texts = 0;
    mng.on_Text = [&](const QString &) { ++texts; };
    TTenroRecdPlayer player(mng.recd_Board());
    const TTenroRecdUnit u = lesson5000();
    for (auto _ : state) {
        player.load(u);
        const auto s = player.seek_Position(100);
        benchmark::DoNotOptimize(s.second);
    }
    state.counters["actions"] = double(player.get_ActionCount());
    state.counters["moves_shown"] = double(mng.St_Index);
}
BENCHMARK(BM_JumpToEndOfLesson5000)->Unit(benchmark::kMillisecond);
} // namespace
