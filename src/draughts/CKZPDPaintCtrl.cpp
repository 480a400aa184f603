/*
 * Paints the draughts board on a stack of layers and slides a moving piece across it. Sizing fixes
 * the square size, label positions and an empty board picture; pieces are then painted into the
 * board layer and erased by restoring their empty square, while marks, selections and routes go on
 * layers above. Squares are passed as board squares and turned for the view when pixels are
 * computed. A move is drawn at once or by a timer, and a completed one is reported to the manager
 * through isStMv_DrawOver. A full redraw drops a running slide without that report.
 */
#include "CKZPDPaintCtrl.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int32_t kOutNormal = 24;
constexpr int32_t kOutSmall = 3;
constexpr int32_t kCodGap = 6;

// A piece drawn without a picture of the set, so that a missing set never hides the game.
QImage fallbackPiece(int32_t sttp, int32_t stcol)
{
    QImage img = TTenroLayerBoardCtrl::new_Image(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(24, 22, 44);
    if (stcol == PDCOL_WT) {
        g.setColorAt(0, QColor(255, 252, 240));
        g.setColorAt(1, QColor(200, 190, 165));
    } else {
        g.setColorAt(0, QColor(110, 60, 40));
        g.setColorAt(1, QColor(35, 15, 10));
    }
    p.setPen(QPen(QColor(0, 0, 0, 140), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    if (sttp == PDSTTP_KG) {
        p.setPen(QPen(QColor(230, 180, 30), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(16, 16, 32, 32));
    }
    return img;
}
} // namespace

// ---- routes ----

void TKZPDRdDwCtrl::Add_OneRdObj(TKZPDRdDwUnt &rdobj)
{
    const qsizetype n = Rod_Lst.size();
    const QColor green(0, 138, 69), red(171, 39, 12), purple(164, 57, 204), blue(26, 69, 221);
    if (n == 0) {
        rdobj.dwrd_pen_sz = 4;
        rdobj.dwrd_pen_col = green;
    } else if (n == 1) {
        rdobj.dwrd_pen_sz = 6;
        rdobj.dwrd_pen_col = red;
    } else {
        // k is the route's number counted from 1, and the order of the tests matters: the 3rd
        // route is blue, the 4th purple, the 5th green, the 6th blue because 3 is tried before 2,
        // and the 12th purple because 4 is tried before 3.
        const qsizetype k = n + 1;
        rdobj.dwrd_pen_sz = 8;
        rdobj.dwrd_pen_col = k % 4 == 0 ? purple : k % 3 == 0 ? blue : k % 2 == 0 ? red : green;
    }
    Rod_Lst.append(rdobj);
}

// ---- painter ----

TKZPDPaintCtrl::TKZPDPaintCtrl(QWidget *Owner, TTenroResourceMIX *resmix, bool smallbd)
    : TTenroLayerBoardCtrl(Owner, smallbd), res_mix(resmix)
{
    ctl_board = add_Layer(LayerOpaque | LayerKeepMouse);
    ctl_stMoveImg = add_Layer(LayerKeepMouse | LayerClickThrough | LayerTransient);
    ctl_stmvlayer = add_Layer(LayerKeepMouse | LayerClickThrough);
    ctl_stlayer = add_Layer(LayerKeepMouse | LayerClickThrough);
    ctl_chmks = add_Layer(LayerKeepMouse | LayerClickThrough);
    ctl_bdcod = add_Layer(LayerKeepMouse | LayerClickThrough);
    // The pointer layer on top paints and takes the mouse through the board manager.
    ctl_msdrt = add_Layer(LayerKeepMouse | LayerTracking);
    ctl_tm = new QTimer(Owner);
    // The timer is sender and context at once, so the lambda, which holds this painter, can't run
    // after the destructor has deleted the timer.
    QObject::connect(ctl_tm, &QTimer::timeout, ctl_tm, [this] { on_TimerTick(); });
    ini_DrawBoard();
}

TKZPDPaintCtrl::~TKZPDPaintCtrl()
{
    // The timer is the panel's child; it goes with the painter unless the panel went first.
    delete ctl_tm;
}

// Lists the layers that share the board's bounds. The sliding piece's layer is left out because it
// is one square large and gets its size separately in set_BoardCtrlSize. Layers that no longer
// exist are skipped.
QList<TTenroBoardLayer *> TKZPDPaintCtrl::layers() const
{
    QList<TTenroBoardLayer *> out;
    for (TTenroBoardLayer *l : {ctl_board.data(), ctl_stmvlayer.data(), ctl_stlayer.data(), ctl_chmks.data(),
                                ctl_bdcod.data(), ctl_msdrt.data()})
        if (l)
            out.append(l);
    return out;
}

void TKZPDPaintCtrl::setOverlaysVisible(bool vis)
{
    for (TTenroBoardLayer *l :
         {ctl_stmvlayer.data(), ctl_stlayer.data(), ctl_chmks.data(), ctl_bdcod.data(), ctl_msdrt.data()})
        if (l)
            l->setVisible(vis);
}

// Sizing has to come before drawing, as it allocates the pictures that Draw_BoardImg paints into.
// The result is an empty board: pieces come back only when they are drawn again, for example by
// to_RepaintAll.
void TKZPDPaintCtrl::ini_DrawBoard()
{
    setOverlaysVisible(false);
    set_BoardCtrlSize();
    Draw_BoardImg();
    if (ctl_board)
        ctl_board->show();
    setOverlaysVisible(true);
}

void TKZPDPaintCtrl::set_BoardCtrlSize()
{
    const int32_t W = ctl_parent ? ctl_parent->width() : 0;
    const int32_t H = ctl_parent ? ctl_parent->height() : 0;
    BOARD_PREOUTSIZE = Is_SmallBoard ? kOutSmall : kOutNormal;
    PSTImg_Pitch = Is_SmallBoard ? 1 : 4;
    const int32_t out = BOARD_PREOUTSIZE;
    // Three pixels are kept free above and below, and the rest is divided into ten whole squares.
    // A normal board in a 600 x 600 panel gives (594 - 48) / 10 = 54 per square, so side is 540 +
    // 48 = 588 and the board starts at (6, 6). A panel that is too small gives squares of 0, not a
    // negative size.
    ST_UnitSz = std::max(0, (std::min(H - 2 * 3, W) - 2 * out) / 10);
    const int32_t u = ST_UnitSz;
    PSTImg_UnitSz = std::max(0, u - 2 * PSTImg_Pitch);
    PSTImg_ShdSz = std::max(0, PSTImg_UnitSz - 6);
    const int32_t side = 10 * u + 2 * out;
    const QRect bounds((W - side) / 2, (H - side) / 2, side, side);
    for (TTenroBoardLayer *l : layers())
        place_Layer(l, bounds);
    if (ctl_stMoveImg) {
        ctl_stMoveImg->resize(std::max(u, 1), std::max(u, 1));
        ctl_stMoveImg->img = new_Image(u, u);
    }
    img_bgbmp = new_Image(side, side);
    img_bgsel = new_Image(u, u);
    img_bgdst = new_Image(u, u);
    cod_font = tenroUi().SFT_NORM;
    cod_color = QColor(255, 255, 0);
    // Label positions: every square seen with white at the bottom, and five per edge.
    for (int32_t n = 1; n <= 50; ++n) {
        // Each label starts at the top-left corner of its square, shifted 1 right and 3 up. The
        // positions stay the same when the board is turned; Draw_BoardCod changes the numbers
        // instead.
        const QPoint pt = CKZPDLogicDef::get_SquarePt(n);
        dwcod_pts_all[n - 1] = QPoint(out + pt.x() * u + 1, out + pt.y() * u - 3);
    }
    const int32_t h = u / 2;
    // Dark squares have an odd x + y, so on the top row and in the left column they stand at 1, 3,
    // 5, 7 and 9: k = 1 gives index 1, k = 5 gives index 9.
    for (int32_t k = 1; k <= 5; ++k) {
        dwcod_bd_top[k - 1] = QPoint((2 * k - 1) * u + out + h - codstr_wid_mid, out - codstr_hgt - kCodGap);
        dwcod_bd_left[k - 1] = QPoint(out - codstr_wid - kCodGap, (2 * k - 1) * u + out + h - codstr_hgt_mid);
    }
    // Along the bottom row and the right column the fixed coordinate is 9, so the dark squares
    // stand at 0, 2, 4, 6 and 8.
    for (int32_t k = 0; k < 5; ++k) {
        dwcod_bd_bottom[k] = QPoint(2 * k * u + out + h - codstr_wid_mid, side + kCodGap - out);
        dwcod_bd_right[k] = QPoint(side + kCodGap - out, 2 * k * u + out + h - codstr_hgt_mid);
    }
}

QImage TKZPDPaintCtrl::boardImage(int32_t idx) const
{
    if (!res_mix)
        return QImage();
    const QList<QList<QImage>> &sets = res_mix->IC_BoardList;
    // value() yields a null picture for an index outside the list, and Draw_BoardImg then fills
    // the squares with plain colours.
    return sets.value(shown_Entry(res_mix->PD_NowBDIdx, sets.size())).value(idx);
}

QImage TKZPDPaintCtrl::get_StoneImg(int32_t sttp, int32_t stcol) const
{
    if ((sttp != PDSTTP_BN && sttp != PDSTTP_KG) || (stcol != PDCOL_WT && stcol != PDCOL_BK))
        return QImage();
    // A set holds white piece, white king, black piece, black king in this order, so a black king
    // is 2 + 1 = 3. A picture missing from the set falls through to the drawn piece.
    const int32_t idx = (stcol == PDCOL_WT ? 0 : 2) + (sttp == PDSTTP_KG ? 1 : 0);
    if (res_mix) {
        const QImage st =
            res_mix->PD_StnList.value(shown_Entry(res_mix->PD_NowStIdx, res_mix->PD_StnList.size())).value(idx);
        if (!st.isNull())
            return st;
    }
    return fallbackPiece(sttp, stcol);
}

QPoint TKZPDPaintCtrl::get_ViewPt(const QPoint &bdpt) const
{
    return F_Is_WTDown ? bdpt : CKZPDLogicDef::get_RevertPt(bdpt.x(), bdpt.y());
}

QRect TKZPDPaintCtrl::get_CellRect(const QPoint &bdpt) const
{
    // A square off the board gives an empty rectangle, which drawStoneAt and drawTile skip, so
    // they need no board test of their own.
    if (!CKZPDLogicDef::is_PdBdPt(bdpt))
        return QRect();
    const QPoint v = get_ViewPt(bdpt);
    return QRect(BOARD_PREOUTSIZE + v.x() * ST_UnitSz, BOARD_PREOUTSIZE + v.y() * ST_UnitSz, ST_UnitSz, ST_UnitSz);
}

void TKZPDPaintCtrl::Draw_BoardImg()
{
    if (img_bgbmp.isNull())
        return;
    const int32_t side = img_bgbmp.width(), u = ST_UnitSz, out = BOARD_PREOUTSIZE;
    img_bgbmp.fill(QColor(120, 80, 40));
    img_bgsel.fill(Qt::transparent);
    img_bgdst.fill(Qt::transparent);
    QPainter p(&img_bgbmp);
    paint_BoardPicture(p, img_bgbmp.rect(), boardImage(0));
    const QImage light = boardImage(1), dark = boardImage(2);
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y) {
            const QRect cell(out + x * u, out + y * u, u, u);
            // The pattern needs no turning for black's view: a half turn makes x + y into 18 - (x
            // + y), which is odd exactly when x + y is.
            const bool isdark = (x + y) % 2 != 0;
            const QImage &sq = isdark ? dark : light;
            if (sq.isNull())
                p.fillRect(cell, isdark ? QColor(118, 74, 40) : QColor(238, 214, 170));
            else
                p.drawImage(cell, sq);
        }
    p.setPen(QPen(QColor(214, 150, 36, 128), 1));
    p.setBrush(Qt::NoBrush);
    // A 1-pixel outline covers one pixel more than the width given, hence the - 1. With squares of
    // 54 and i = 1 the width 541 covers 542 pixels, one on each side of the 540-pixel field.
    for (int32_t i = 1; i <= 2; ++i)
        p.drawRect(out - i, out - i, 10 * u + 2 * i - 1, 10 * u + 2 * i - 1);
    if (!Is_SmallBoard) {
        // A bevel of three nested lines, light at the top and left and dark at the bottom and
        // right, fading inwards with alpha 90, 75 and 60.
        for (int32_t c = 0; c <= 2; ++c) {
            const int32_t a = 90 - 15 * c, e = side - c - 1;
            p.setPen(QPen(QColor(255, 255, 255, a), 1));
            p.drawLine(c, c, e, c);
            p.drawLine(c, e, c, c);
            p.setPen(QPen(QColor(0, 0, 0, a), 1));
            p.drawLine(c, e, e, e);
            p.drawLine(e, c, e, e);
        }
        p.setPen(QPen(QColor(185, 185, 185), 1));
        p.drawLine(0, 0, side - 1, 0);
        p.drawLine(0, 0, 0, side - 1);
    }
    // Painting has to be finished before Draw_BakImage copies this picture to the board layer.
    p.end();
    // The two tiles: a dark square under the selection or the destination overlay.
    const QRect tile(0, 0, u, u);
    for (QImage *t : {&img_bgsel, &img_bgdst}) {
        if (t->isNull())
            continue;
        QPainter tp(t);
        if (dark.isNull())
            tp.fillRect(tile, QColor(118, 74, 40));
        else
            tp.drawImage(tile, dark);
        const QImage &over = !res_mix ? QImage() : t == &img_bgsel ? res_mix->PD_STN_SEL : res_mix->PD_STN_CMV;
        if (!over.isNull())
            tp.drawImage(tile, over);
        else
            tp.fillRect(tile.adjusted(2, 2, -2, -2),
                        t == &img_bgsel ? QColor(40, 120, 230, 90) : QColor(60, 200, 80, 90));
    }
    Draw_BakImage();
}

void TKZPDPaintCtrl::Draw_BakImage()
{
    // Stops a slide without drawing its end or telling the manager. In that case doStop_Move keeps
    // the slide's data, so it is cleared separately right after.
    doStop_Move(false);
    clrData_AtMv();
    clrDraw_ImgLayer(ctl_stmvlayer);
    clrDraw_ImgLayer(ctl_stlayer);
    clrDraw_ImgLayer(ctl_chmks);
    if (ctl_board) {
        ctl_board->img = img_bgbmp.copy();
        update_Layer(ctl_board);
    }
    Draw_BoardCod();
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    // The shadow values are worked out at each full redraw, so a changed setting shows from then
    // on. Setting 4 on a normal board gives a starting alpha of (14 - 4) * 9 - 16 = 74 and an
    // offset of 4 + 4 + 5 = 13; a higher setting moves the shadow further and makes its start
    // lighter. 0 means no shadow.
    PSTImg_ShdVal = set ? std::clamp<int32_t>(set->INFO_PD_SHADOW, 0, 9) : 0;
    PSTImg_ShdAlpG = std::clamp((9 + 5 - PSTImg_ShdVal) * 9 - 16, 0, 255);
    PSTImg_ShdMvz = PSTImg_ShdVal + PSTImg_Pitch + 5;
}

void TKZPDPaintCtrl::drawLabel(QPainter &p, const QPoint &at, const QString &text) const
{
    p.drawText(QRect(at.x(), at.y(), 40, codstr_hgt + 4), Qt::AlignLeft | Qt::AlignTop, text);
}

void TKZPDPaintCtrl::Draw_BoardCod()
{
    clrDraw_ImgLayer(ctl_bdcod);
    if (!ctl_bdcod || ctl_bdcod->img.isNull() || F_DwBdCod_Mode == PDCOD_NONE)
        return;
    QPainter p(&ctl_bdcod->img);
    p.setFont(cod_font);
    p.setPen(cod_color);
    // A small board has an edge of only 3 pixels, too narrow for labels, so it numbers the squares
    // themselves in every mode but PDCOD_NONE. With black at the bottom the place of square 1
    // shows 51 - 1 = 50.
    if (F_DwBdCod_Mode == PDCOD_ALL || Is_SmallBoard) {
        for (int32_t n = 1; n <= 50; ++n)
            drawLabel(p, dwcod_pts_all[n - 1], QString::number(F_Is_WTDown ? n : 51 - n));
    } else {
        // Centred on the 12-pixel box each edge position stands for.
        auto edge = [&](const std::array<QPoint, 5> &pts, const std::array<int, 5> &wt, const std::array<int, 5> &bk) {
            for (int k = 0; k < 5; ++k)
                p.drawText(QRect(pts[k].x() - 8, pts[k].y(), codstr_wid + 16, codstr_hgt + 4),
                           Qt::AlignHCenter | Qt::AlignTop, QString::number(F_Is_WTDown ? wt[k] : bk[k]));
        };
        // In each pair the second list is 51 minus the first, the same turning as for the numbers
        // inside the squares.
        edge(dwcod_bd_top, {1, 2, 3, 4, 5}, {50, 49, 48, 47, 46});
        edge(dwcod_bd_left, {6, 16, 26, 36, 46}, {45, 35, 25, 15, 5});
        edge(dwcod_bd_bottom, {46, 47, 48, 49, 50}, {5, 4, 3, 2, 1});
        edge(dwcod_bd_right, {5, 15, 25, 35, 45}, {46, 36, 26, 16, 6});
    }
    p.end();
    update_Layer(ctl_bdcod);
}

void TKZPDPaintCtrl::set_DwBdCodMd(int32_t Value)
{
    if (Value == F_DwBdCod_Mode)
        return;
    F_DwBdCod_Mode = Value;
    Draw_BoardCod();
}

void TKZPDPaintCtrl::set_BoardSmall(bool Value)
{
    if (Value == Is_SmallBoard)
        return;
    Is_SmallBoard = Value;
    ini_DrawBoard();
}

void TKZPDPaintCtrl::clrDraw_ImgLayer(TTenroBoardLayer *imgctrl)
{
    clear_Layer(imgctrl);
}

// ---- pieces ----

void TKZPDPaintCtrl::drawShadowAt(QPainter &p, const QRect &cell) const
{
    if (PSTImg_ShdVal <= 0 || Is_SmallBoard || PSTImg_ShdSz <= 0)
        return;
    const QRectF r(cell.x() + PSTImg_ShdMvz, cell.y() + PSTImg_ShdMvz, PSTImg_ShdSz, PSTImg_ShdSz);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, PSTImg_ShdAlpG));
    g.setColorAt(1, QColor(0, 0, 0, 215));
    // The painter's state is put back afterwards, since drawStoneAt goes on to draw the piece with
    // the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

void TKZPDPaintCtrl::drawStoneAt(QImage &target, const QRect &cell, const QImage &img, bool shadow) const
{
    if (target.isNull() || cell.isEmpty() || img.isNull())
        return;
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (shadow)
        drawShadowAt(p, cell);
    p.drawImage(QRect(cell.x() + PSTImg_Pitch, cell.y() + PSTImg_Pitch, PSTImg_UnitSz, PSTImg_UnitSz), img);
}

void TKZPDPaintCtrl::drawTile(QImage &target, const QRect &cell, const QImage &tile) const
{
    if (target.isNull() || cell.isEmpty() || tile.isNull())
        return;
    // The tile is drawn unscaled, so it must already have the size of a square; Draw_LstMvPos
    // scales its marks for this reason.
    QPainter p(&target);
    p.drawImage(cell.topLeft(), tile);
}

void TKZPDPaintCtrl::to_RepaintAll(const TKZPDBoard *pdboard)
{
    Draw_BakImage();
    if (!pdboard || !ctl_board)
        return;
    for (int32_t col : {PDCOL_WT, PDCOL_BK})
        for (int32_t tp : {PDSTTP_BN, PDSTTP_KG})
            for (int32_t x = 0; x < 10; ++x)
                for (int32_t y = 0; y < 10; ++y) {
                    // The board is stored column by column: square (3, 4) is entry 34.
                    const TPDStone &s = pdboard->the_board[x * 10 + y];
                    if (s.is_RealStone() && s.st_col == col && s.st_tp == tp)
                        drawStoneAt(ctl_board->img, get_CellRect(QPoint(x, y)), get_StoneImg(tp, col), true);
                }
    update_Layer(ctl_board);
}

void TKZPDPaintCtrl::Draw_OneStone(const TPDStone *dststn, bool fsclrbd)
{
    if (!dststn || !ctl_board)
        return;
    // With fsclrbd an entry that is no real piece just empties its square, as nothing is drawn
    // after the clearing.
    if (fsclrbd)
        ClrDw_OneStone(dststn->st_pt);
    if (dststn->is_RealStone())
        drawStoneAt(ctl_board->img, get_CellRect(dststn->st_pt), get_StoneImg(dststn->st_tp, dststn->st_col), true);
    update_Layer(ctl_board);
}

void TKZPDPaintCtrl::Draw_StoneList(const QList<TPDStone> &stnlst)
{
    if (!ctl_board)
        return;
    for (const TPDStone &s : stnlst)
        if (s.is_RealStone())
            drawStoneAt(ctl_board->img, get_CellRect(s.st_pt), get_StoneImg(s.st_tp, s.st_col), true);
    update_Layer(ctl_board);
}

void TKZPDPaintCtrl::ClrDw_OneStone(const QPoint &stpt)
{
    // The empty board holds the square as it was drawn; pieces stand only on dark squares.
    restore_Empty(ctl_board, get_CellRect(stpt));
    update_Layer(ctl_board);
}

void TKZPDPaintCtrl::ClrDw_OneStone(const QList<QPoint> &stptlst)
{
    for (const QPoint &pt : stptlst)
        ClrDw_OneStone(pt);
}

// ---- marks and highlights ----

void TKZPDPaintCtrl::Draw_LstMvPos(const QPoint &srcpt, const QPoint &dstpt)
{
    // The old mark goes first, so an invalid square, such as (-1, -1), simply removes it.
    clrDraw_ImgLayer(ctl_stmvlayer);
    if (!ctl_stmvlayer || !ctl_board || !CKZPDLogicDef::is_PdBdPt(srcpt) || !CKZPDLogicDef::is_PdBdPt(dstpt))
        return;
    QImage &img = ctl_stmvlayer->img;
    const QRect sc = get_CellRect(srcpt), dc = get_CellRect(dstpt);
    // The squares are copied as the board layer shows them now, pieces included, and the marks are
    // laid over the copy. The move must therefore be drawn on the board before this is called, or
    // the layer would show the old position.
    copy_Rect(img, ctl_board->img, sc);
    if (dstpt != srcpt)
        copy_Rect(img, ctl_board->img, dc);
    if (res_mix) {
        drawTile(img, sc, res_mix->PD_LSTMV_SRC.isNull() ? QImage() : res_mix->PD_LSTMV_SRC.scaled(sc.size()));
        drawTile(img, dc, res_mix->PD_LSTMV_DST.isNull() ? QImage() : res_mix->PD_LSTMV_DST.scaled(dc.size()));
    }
    update_Layer(ctl_stmvlayer);
}

void TKZPDPaintCtrl::Draw_SelStnMvPos(const QList<TPDStone *> &cmvstlst)
{
    // The layer is cleared once here and each piece is then added without clearing; otherwise only
    // the last one would remain.
    clrDraw_ImgLayer(ctl_stlayer);
    for (const TPDStone *s : cmvstlst)
        if (s && CKZPDLogicDef::is_PdBdPt(s->st_pt))
            Draw_SelStnMvPos(get_StoneImg(s->st_tp, s->st_col), s->st_pt, false);
}

void TKZPDPaintCtrl::Draw_SelStnMvPos(const QImage &gpimg, const QPoint &dwpt, bool clrlayer)
{
    if (clrlayer)
        clrDraw_ImgLayer(ctl_stlayer);
    if (!ctl_stlayer || !CKZPDLogicDef::is_PdBdPt(dwpt))
        return;
    const QRect cell = get_CellRect(dwpt);
    // The tile brings its own dark square and covers the piece on the board layer, so the piece
    // has to be drawn again on top of it.
    drawTile(ctl_stlayer->img, cell, img_bgsel);
    drawStoneAt(ctl_stlayer->img, cell, gpimg, true);
    update_Layer(ctl_stlayer);
}

void TKZPDPaintCtrl::Draw_SelStnMvPos(const TPDStone *selstn, bool clrlayer)
{
    if (!selstn || !CKZPDLogicDef::is_PdBdPt(selstn->st_pt))
        return;
    Draw_SelStnMvPos(get_StoneImg(selstn->st_tp, selstn->st_col), selstn->st_pt, clrlayer);
}

void TKZPDPaintCtrl::Draw_SelStnMvPos(const TPDStone *selstn, const QList<QPoint> &cmvlst)
{
    // Without destinations the layer stays cleared and the piece isn't marked either.
    clrDraw_ImgLayer(ctl_stlayer);
    if (cmvlst.isEmpty() || !selstn || !ctl_stlayer)
        return;
    Draw_SelStnMvPos(selstn, false);
    for (const QPoint &pt : cmvlst)
        drawTile(ctl_stlayer->img, get_CellRect(pt), img_bgdst);
    update_Layer(ctl_stlayer);
}

// ---- capture routes ----

bool TKZPDPaintCtrl::makeRoute(const TPDStone *selstn, const TPDMvPsMk *mvobj, TKZPDRdDwUnt &out) const
{
    if (!mvobj || mvobj->mvpslst.isEmpty() || !CKZPDLogicDef::is_PdBdPt(mvobj->srcpos))
        return false;
    const int32_t tp = selstn ? selstn->st_tp : mvobj->srcst_tp;
    const int32_t col = selstn ? selstn->st_col : mvobj->srcst_col;
    out.dwrd_img = get_StoneImg(tp, col);
    if (out.dwrd_img.isNull())
        return false;
    out.dwrd_srcpt = mvobj->srcpos;
    const int32_t u = ST_UnitSz;
    auto centre = [&](const QPoint &bd) { return get_CellRect(bd).topLeft() + QPoint(u / 2, u / 2); };
    const QPoint sv = get_ViewPt(mvobj->srcpos), fv = get_ViewPt(mvobj->mvpslst.first());
    const QRect sc = get_CellRect(mvobj->srcpos);
    // The line starts at the corner of the source square that faces the first stop, not at its
    // centre, which keeps it off the piece. In view squares, going from (2, 7) to (4, 5) adds one
    // square to x and nothing to y: the top-right corner.
    QPoint start = sc.topLeft();
    if (fv.x() > sv.x())
        start.rx() += u;
    if (fv.y() > sv.y())
        start.ry() += u;
    out.dwrd_rdpts = {start};
    QPoint prev(-1, -1);
    for (const QPoint &stop : mvobj->mvpslst) {
        if (!CKZPDLogicDef::is_PdBdPt(stop))
            return false;
        // A stop repeated directly after itself is dropped. It would add a leg of no length, and
        // the arrow takes its direction from the last two points.
        if (stop != prev)
            out.dwrd_rdpts.append(centre(stop));
        prev = stop;
    }
    if (out.dwrd_rdpts.size() < 2)
        return false;
    // The direction is read in screen pixels, where y grows downwards: 1 is up-left, 2 down-left,
    // 3 down-right and 4 up-right.
    const QPoint a = out.dwrd_rdpts[out.dwrd_rdpts.size() - 2], b = out.dwrd_rdpts.last();
    if (b.x() < a.x())
        out.dwrd_arrow = b.y() < a.y() ? 1 : 2;
    else
        out.dwrd_arrow = b.y() < a.y() ? 4 : 3;
    for (const QPoint &e : mvobj->get_EndChoices()) {
        if (!CKZPDLogicDef::is_PdBdPt(e))
            continue;
        out.dwrd_dtlst.append(get_CellRect(e).topLeft());
        // A capture may end on its own starting square. The piece's picture is kept for that end,
        // because the destination tile drawn there would otherwise cover the piece.
        out.dwrd_rdimgs.append(e == mvobj->srcpos ? out.dwrd_img : QImage());
    }
    return true;
}

void TKZPDPaintCtrl::Draw_Road_MvPos(const TPDStone *selstn, const TPDMvPsMk *mvobj)
{
    ctl_rodmnger.clr_AllRoad();
    TKZPDRdDwUnt rd;
    // A route that can't be made is left out. The list is then empty, and the drawing step below
    // just clears the layer.
    if (makeRoute(selstn, mvobj, rd))
        ctl_rodmnger.Add_OneRdObj(rd);
    Draw_Road_MvPos();
}

void TKZPDPaintCtrl::Draw_Road_MvPos(const TPDStone *selstn, const QList<TPDMvPsMk> &mvobjlst)
{
    ctl_rodmnger.clr_AllRoad();
    for (const TPDMvPsMk &m : mvobjlst) {
        TKZPDRdDwUnt rd;
        if (makeRoute(selstn, &m, rd))
            ctl_rodmnger.Add_OneRdObj(rd);
    }
    Draw_Road_MvPos();
}

void TKZPDPaintCtrl::drawRouteEnds(const TKZPDRdDwUnt &rd)
{
    if (!ctl_stlayer)
        return;
    const int32_t u = ST_UnitSz;
    for (qsizetype i = 0; i < rd.dwrd_dtlst.size(); ++i) {
        const QRect cell(rd.dwrd_dtlst[i], QSize(u, u));
        drawTile(ctl_stlayer->img, cell, img_bgdst);
        if (i < rd.dwrd_rdimgs.size() && !rd.dwrd_rdimgs[i].isNull())
            drawStoneAt(ctl_stlayer->img, cell, rd.dwrd_rdimgs[i], true);
    }
}

void TKZPDPaintCtrl::drawRouteLine(const TKZPDRdDwUnt &rd)
{
    if (!ctl_stlayer || ctl_stlayer->img.isNull() || rd.dwrd_rdpts.size() < 2)
        return;
    QPainter p(&ctl_stlayer->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rd.dwrd_pen_col, rd.dwrd_pen_sz, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon(rd.dwrd_rdpts));
}

void TKZPDPaintCtrl::drawRouteArrow(const TKZPDRdDwUnt &rd)
{
    if (!ctl_stlayer || ctl_stlayer->img.isNull() || rd.dwrd_rdpts.isEmpty() || rd.dwrd_arrow < 1 || rd.dwrd_arrow > 4)
        return;
    const QPoint e = rd.dwrd_rdpts.last();
    const int32_t l = ST_UnitSz / 3;
    // The right-angle corner points the way the route goes.
    const int32_t sx = (rd.dwrd_arrow == 1 || rd.dwrd_arrow == 2) ? -1 : 1;
    const int32_t sy = (rd.dwrd_arrow == 1 || rd.dwrd_arrow == 4) ? -1 : 1;
    // The tip lies 4 pixels beyond the last point. With squares of 54, l is 18: a down-right arrow
    // ending at (200, 200) has its tip at (204, 204) and its other corners at (204, 186) and (186,
    // 204).
    const QPoint c(e.x() + 4 * sx, e.y() + 4 * sy);
    const QPolygon tri({c, QPoint(c.x(), c.y() - l * sy), QPoint(c.x() - l * sx, c.y())});
    QPainter p(&ctl_stlayer->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 1));
    p.setBrush(rd.dwrd_pen_col);
    p.drawPolygon(tri);
}

void TKZPDPaintCtrl::Draw_Road_MvPos()
{
    const QList<TKZPDRdDwUnt> &rl = ctl_rodmnger.Rod_Lst;
    if (rl.isEmpty()) {
        clrDraw_ImgLayer(ctl_stlayer);
        return;
    }
    // The routes are taken to belong to one piece, so only the first one's piece is marked. Its
    // call also clears the layer, so it has to come before the ends, lines and arrows.
    Draw_SelStnMvPos(rl.first().dwrd_img, rl.first().dwrd_srcpt, true);
    for (const TKZPDRdDwUnt &rd : rl)
        drawRouteEnds(rd);
    // Lines go from the last route to the first: the first has the thinnest pen, 4 against 6 and
    // 8, and would vanish under the wider ones where routes share a leg. The arrows follow in a
    // pass of their own, so no line crosses them.
    for (qsizetype i = rl.size() - 1; i >= 0; --i)
        drawRouteLine(rl[i]);
    for (const TKZPDRdDwUnt &rd : rl)
        drawRouteArrow(rd);
    update_Layer(ctl_stlayer);
}

// ---- showing a move ----

bool TKZPDPaintCtrl::anim_enabled() const
{
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    return !Is_SmallBoard && set && set->INFO_PD_STMVAVI;
}

bool TKZPDPaintCtrl::is_Animating() const
{
    return ctl_tm && ctl_tm->isActive();
}

void TKZPDPaintCtrl::clrData_AtMv()
{
    statmv_idx = 0;
    statmv_ptlst.clear();
    statmv_deatlst.clear();
    statmv_dstpt = QPoint(-1, -1);
    statmv_srcimg = QImage();
    statmv_dstimg = QImage();
}

// Shows a move on the board layer, at once or as a slide. It expects the layer to show the
// position before the move, since it erases the source and the captured pieces itself. An invalid
// move draws nothing and isn't reported.
void TKZPDPaintCtrl::doStMv_At(const TPDMvPsMk *mvobj, int32_t scsttp, int32_t scstcol)
{
    const QImage mover = get_StoneImg(scsttp, scstcol);
    const bool valid =
        mvobj && CKZPDLogicDef::is_PdBdPt(mvobj->dstpos) && CKZPDLogicDef::is_PdBdPt(mvobj->srcpos) && !mover.isNull();
    // A promoted piece slides with its old picture and becomes a king only on its destination
    // square.
    const QImage dstimg = valid && mvobj->is_pwg ? get_StoneImg(PDSTTP_KG, scstcol) : mover;
    if (!anim_enabled()) {
        if (ctl_tm)
            ctl_tm->stop();
        if (ctl_stMoveImg)
            ctl_stMoveImg->hide();
        clrDraw_ImgLayer(ctl_stlayer);
        setOverlaysVisible(true);
        clrData_AtMv();
        if (!valid)
            return;
        if (mvobj->srcpos != mvobj->dstpos)
            ClrDw_OneStone(mvobj->srcpos);
        ClrDw_OneStone(mvobj->dstpos);
        if (ctl_board)
            drawStoneAt(ctl_board->img, get_CellRect(mvobj->dstpos), dstimg, true);
        ClrDw_OneStone(mvobj->eatpslst);
        setOverlaysVisible(true);
        if (ctl_prt_mnger)
            ctl_prt_mnger->isStMv_DrawOver();
        return;
    }
    // A slide still running is completed first, so its captures and its destination are on the
    // board before the next move begins. This reports the earlier move to the manager from within
    // this call.
    if (is_Animating())
        doStop_Move(true);
    clrData_AtMv();
    if (!valid || !ctl_board || !ctl_stMoveImg)
        return;
    // The timer has no access to mvobj, so what doStop_Move needs to finish the drawing is kept in
    // members until then.
    statmv_srcimg = mover;
    statmv_dstimg = dstimg;
    statmv_dstpt = mvobj->dstpos;
    statmv_deatlst = mvobj->eatpslst;
    QList<QPoint> pass = mvobj->mvpslst;
    if (!pass.isEmpty() && pass.last() != mvobj->dstpos) {
        // A king stopping further along slides over the nearer landing squares.
        for (qsizetype i = 1; i < mvobj->kgmv_nm.size() && mvobj->kgmv_nm[i] != mvobj->dstpos; ++i)
            pass.append(mvobj->kgmv_nm[i]);
        pass.append(mvobj->dstpos);
    }
    // A move without listed stops is a single straight run to its destination.
    if (pass.isEmpty())
        pass.append(mvobj->dstpos);
    const int32_t u = ST_UnitSz;
    const QPoint origin = ctl_board->pos();
    QPoint from = mvobj->srcpos;
    for (const QPoint &to : pass) {
        const QPoint a = get_ViewPt(from), b = get_ViewPt(to);
        const int32_t dx = b.x() - a.x(), dy = b.y() - a.y();
        from = to;
        // Only diagonal legs can be slid along, and a leg of no length adds no points. The next
        // leg starts from the right square all the same, because from has already moved on.
        if (dx == 0 || std::abs(dx) != std::abs(dy))
            continue;
        const int32_t sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
        // Points are in the coordinates of the panel, as the sliding piece is a layer beside the
        // board and not inside it; hence the board's own position is added.
        QPoint at = origin + QPoint(BOARD_PREOUTSIZE + a.x() * u, BOARD_PREOUTSIZE + a.y() * u);
        if (statmv_ptlst.isEmpty())
            statmv_ptlst.append(at);
        for (int32_t s = 0; s < 2 * std::abs(dx); ++s) {
            // Each square is crossed in two steps, the second taking the odd pixel: a square of 55
            // gives 27 and then 28. Using u / 2 twice would lose a pixel per square, and the piece
            // would drift from the grid.
            const int32_t step = s % 2 == 0 ? u / 2 : u / 2 + u % 2;
            at += QPoint(sx * step, sy * step);
            statmv_ptlst.append(at);
        }
    }
    if (statmv_ptlst.isEmpty()) {
        // Nothing to slide along: show the move at once.
        statmv_srcimg = QImage();
        ClrDw_OneStone(mvobj->srcpos);
        drawStoneAt(ctl_board->img, get_CellRect(mvobj->dstpos), dstimg, true);
        ClrDw_OneStone(mvobj->eatpslst);
        clrData_AtMv();
        if (ctl_prt_mnger)
            ctl_prt_mnger->isStMv_DrawOver();
        return;
    }
    const qsizetype n = statmv_ptlst.size();
    // Longer slides tick faster. One square makes 3 points at 40 ms, three squares make 7 at 30
    // ms, and five squares make 11 at 20 ms.
    ctl_tm->setInterval(n <= 2 ? 50 : n <= 6 ? 40 : n <= 10 ? 30 : 20);
    ctl_stMoveImg->img = new_Image(u, u);
    drawStoneAt(ctl_stMoveImg->img, QRect(0, 0, u, u), statmv_srcimg, false);
    // The last point is the destination itself, where doStop_Move draws the piece on the board.
    // With 3 points 2 remain: the first is the starting place, the first tick moves to the second,
    // and the next tick ends the slide.
    if (n > 1)
        statmv_ptlst.removeLast();
    // With the pointer layer hidden the board takes no clicks through it during the slide;
    // doStop_Move shows it again.
    if (ctl_msdrt)
        ctl_msdrt->hide();
    if (ctl_stlayer)
        ctl_stlayer->hide();
    if (ctl_stmvlayer)
        ctl_stmvlayer->hide();
    clrDraw_ImgLayer(ctl_stlayer);
    statmv_idx = 0;
    ctl_stMoveImg->setGeometry(QRect(statmv_ptlst.first(), QSize(u, u)));
    // Only the source square is emptied now. Captured pieces stay visible until the slide ends.
    ClrDw_OneStone(mvobj->srcpos);
    ctl_stMoveImg->show();
    ctl_stMoveImg->raise();
    // The labels and the pointer layer stay above the sliding piece.
    if (ctl_bdcod)
        ctl_bdcod->raise();
    if (ctl_msdrt)
        ctl_msdrt->raise();
    ctl_tm->start();
}

void TKZPDPaintCtrl::on_TimerTick()
{
    ++statmv_idx;
    if (statmv_idx < statmv_ptlst.size() && ctl_stMoveImg) {
        ctl_stMoveImg->move(statmv_ptlst[statmv_idx]);
        return;
    }
    doStop_Move(true);
}

// Ends a slide. With dwstn the final position is drawn and the manager told; without it the slide
// is merely dropped and its data left for the caller to clear.
void TKZPDPaintCtrl::doStop_Move(bool dwstn)
{
    const bool running = is_Animating();
    if (running)
        ctl_tm->stop();
    // The running state was read before the timer was stopped. A call with no slide in progress
    // therefore draws and reports nothing, and a move can't be reported twice.
    const bool finish = running && dwstn;
    if (finish) {
        if (ctl_stMoveImg)
            ctl_stMoveImg->hide();
        ClrDw_OneStone(statmv_deatlst);
        if (ctl_board && CKZPDLogicDef::is_PdBdPt(statmv_dstpt)) {
            ClrDw_OneStone(statmv_dstpt);
            drawStoneAt(ctl_board->img, get_CellRect(statmv_dstpt), statmv_dstimg, true);
            update_Layer(ctl_board);
        }
    }
    if (ctl_stMoveImg)
        ctl_stMoveImg->hide();
    // These layers are shown again even if no slide was running, which undoes the hiding in
    // doStMv_At on each way out.
    if (ctl_msdrt) {
        ctl_msdrt->show();
        ctl_msdrt->update();
    }
    if (ctl_stlayer)
        ctl_stlayer->show();
    if (ctl_stmvlayer)
        ctl_stmvlayer->show();
    if (finish) {
        // The data is cleared before the manager is told, so that a new move started from that
        // call isn't wiped afterwards.
        clrData_AtMv();
        if (ctl_prt_mnger)
            ctl_prt_mnger->isStMv_DrawOver();
    }
}

// ---- pictures for other windows ----

void TKZPDPaintCtrl::PaintStone_WImg(QPainter &g2, int32_t x, int32_t y, int32_t sunit, const QImage &stimg)
{
    // A margin of 4 pixels on each side is left around the piece, so a square of 8 or less has no
    // room for it; a square of 40 shows it at 32.
    if (stimg.isNull() || sunit <= 8)
        return;
    g2.save();
    g2.setRenderHint(QPainter::SmoothPixmapTransform);
    g2.drawImage(QRect(x + 4, y + 4, sunit - 8, sunit - 8), stimg);
    g2.restore();
}

void TKZPDPaintCtrl::PaintShadow_WImg(QPainter &g2, int32_t x, int32_t y, int32_t sunit, int32_t shdsz)
{
    if (shdsz < 1 || shdsz > 4 || sunit - 14 <= 0)
        return;
    // The shadow ends at offset + size = shdsz + sunit - 5, so the largest shdsz of 4 still ends
    // one pixel inside the square: for a square of 54, 13 + 40 = 53.
    const int32_t off = shdsz + 4 + 5, sz = sunit - 2 * 4 - 6;
    const QRectF r(x + off, y + off, sz, sz);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, std::clamp((9 + 5 - shdsz) * 9 - 16, 0, 255)));
    g.setColorAt(1, QColor(0, 0, 0, 215));
    g2.save();
    g2.setRenderHint(QPainter::Antialiasing);
    g2.setPen(Qt::NoPen);
    g2.setBrush(g);
    g2.drawEllipse(r);
    g2.restore();
}
