// Writes the stand-in's teaching material into a folder, with the client's own recording writer:
// a Go courseware and a Go lesson recording (go/), a chess lesson recording (ichess/video/) and a
// Chinese-chess one (cchess/video/), each free and silent. The default configuration names them.
#include "CTenroRecdUtils.h"
#include "CTenroSaveFile.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
using R = TTenroRecdUtils;

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TTenroSaveFile::write_Whole(path, bytes);
}

// A recording of the given seconds of silence and the actions.
QByteArray recording(int kind, int seconds, const QByteArray &acts)
{
    return R::crt_CompsMsgData(R::crt_RawUnit(kind, R::SDTYPE_PCM, QByteArray(seconds * 16000, '\0'), seconds, acts));
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    // Go: a corner opening told stone by stone, with two texts.
    QByteArray go = R::crtMsgBts_IniA(19, {}, {});
    go += R::crtMsgBts_ShowTxt(2, QStringLiteral("星位与小目"));
    go += R::crtMsgBts_GoStone(4, 3, 3, 1);
    go += R::crtMsgBts_GoStone(7, 15, 16, 2);
    go += R::crtMsgBts_GoStone(10, 16, 3, 1);
    go += R::crtMsgBts_GoStone(13, 2, 15, 2);
    go += R::crtMsgBts_ShowTxt(16, QStringLiteral("挂角"));
    go += R::crtMsgBts_GoStone(18, 2, 5, 1);
    // Chess: two opening moves of each side.
    const QByteArray ichs = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(3, 4, 6, 4, 4, 0)
                            + R::crtMB_IC_PYSTEP(6, 4, 1, 4, 3, 0) + R::crtMB_IC_SHOWTXT(8, QStringLiteral("中心"))
                            + R::crtMB_IC_PYSTEP(10, 6, 7, 5, 5, 0) + R::crtMB_IC_PYSTEP(13, 1, 0, 2, 2, 0);
    // Chinese chess: the central cannon and the horse's answer.
    const QByteArray cchs = R::crtMB_CC_INI(-1, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_CC_SETNBDPLAY(2)
                            + R::crtMB_CC_PYSTEP(4, 7, 7, 4, 7) + R::crtMB_CC_PYSTEP(8, 1, 0, 2, 2);
    const bool ok =
        put(dir + "go/video/1.sgd", recording(R::RECD_GO, 20, go))
        && put(dir + "go/courseware/1.sgn", QByteArrayLiteral("(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd])"))
        && put(dir + "ichess/video/1.igd", recording(R::RECD_ICHESS, 15, ichs))
        && put(dir + "cchess/video/1.igd", recording(R::RECD_CCHESS, 10, cchs));
    if (!ok)
        std::fprintf(stderr, "cannot write the material into %s\n", qPrintable(dir));
    return ok ? 0 : 1;
}
