/*
 * Gives board tests a parent widget, in-memory pictures and sound names, plus a host that logs
 * requests instead of acting on them. A test builds the rig at a chosen size, lets the code under
 * test run against its resources and the host, then reads the logged calls. Drawn output is
 * checked separately, by pixel brightness or by counting coloured pixels within one board cell.
 */
#pragma once
#include "CBoardPictures.h"
#include "CTenroResourceMIX.h"
#include "CTenroShowManager.h"
#include "IGoBoardHost.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>

// Records what a board manager asks of the program around it.
class TRecGoHost : public IGoBoardHost
{
public:
    QList<QByteArray> sounds;
    QList<std::tuple<int32_t, int32_t, int32_t>> msgs;
    // Optional: while unset, do_DllJudge returns false and leaves owners untouched.
    std::function<bool(const std::vector<int32_t> &, std::vector<int32_t> &, int32_t)> judge;

    void play_GoSound(const QByteArray &wave) override { sounds.append(wave); }
    bool do_DllJudge(const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size) override
    {
        return judge ? judge(stones, owners, size) : false;
    }
    void send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam) override { msgs.append({msg, wparam, lparam}); }
};

inline const QColor kRigWood(200, 160, 80);

// A parent control with a resource object holding plain pictures and named sounds.
struct TGoBoardRig
{
    // Declared before res so that the directory exists when res receives its path and is removed
    // only after res is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    QWidget parent;

    TGoBoardRig(int w, int h, int shadow = 0, int board3d = 0)
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 0, false);
        QImage wood(64, 64, QImage::Format_RGB32);
        wood.fill(kRigWood);
        res->img_showbg = wood;
        res->img_showbkstone = rig_Disc(QColor(10, 10, 10));
        res->img_showwtstone = rig_Disc(QColor(250, 250, 250));
        res->now_shadow = shadow;
        res->now_board3d = board3d;
        res->WAVEHANDLE_GO = "go";
        res->WAVEHANDLE_PASS = "pass";
        res->WAVEHANDLE_EATONE = "eatone";
        res->WAVEHANDLE_EATMORE = "eatmore";
        parent.resize(w, h);
    }
};

// Brightness of a pixel, 0 black to 255 white.
inline int grey(QRgb c)
{
    // Integer division drops the remainder: kRigWood gives 440 / 3 = 146.
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

// Pixels of the mark layers inside one cell.
struct CellInk
{
    // The colour classes cannot overlap, so any is at least their sum; pixels of other colours
    // raise any alone.
    int red = 0, blue = 0, white = 0, black = 0, orange = 0, any = 0;
};

inline CellInk inkOf(const QImage &layer, int p, int c, int x, int y)
{
    CellInk k;
    // Cells tile without overlap: with p = 10, c = 20 and x = 2 this covers 51 to 70, and x = 3
    // starts at 71.
    for (int px = p + x * c + 1; px <= p + x * c + c; ++px)
        for (int py = p + y * c + 1; py <= p + y * c + c; ++py) {
            const QColor q =
                QColor::fromRgba(qUnpremultiply(layer.pixel(px, py))); // pixel() keeps premultiplied values
            // Less than half opaque, such as a faint smoothed edge, does not count as ink.
            if (q.alpha() < 128)
                continue;
            ++k.any;
            k.red += q.red() > 200 && q.green() < 60 && q.blue() < 60;
            k.blue += q.blue() > 200 && q.red() < 60 && q.green() < 60;
            k.white += q.red() > 200 && q.green() > 200 && q.blue() > 200;
            k.black += q.red() < 60 && q.green() < 60 && q.blue() < 60;
            k.orange += q.red() > 200 && q.green() > 100 && q.green() < 160 && q.blue() < 60;
        }
    return k;
}
