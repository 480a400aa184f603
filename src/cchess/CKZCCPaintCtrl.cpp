/*
 * Paints a Chinese-chess board, its pieces and its marks into layer images, with all sizes derived
 * from one cell size. set_BoardCtrlSize() fits that cell size to the host, and Draw_BakImage()
 * then builds the empty board in img_bgbmp and gives the board layer a copy. That copy wipes
 * pieces and marks, so whoever rebuilds the board has to paint them again: first all shadows, then
 * all pieces. Single moves work on the cells concerned, erasing from img_bgbmp and drawing anew.
 * Pictures come from the shared resource object, and plain drawing steps in where the board or a
 * piece has none.
 */
#include "CKZCCPaintCtrl.h"

#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int32_t kBorderNormal = 8;
// is_drawcod() in the header compares the margin with a literal 20, so the two values have to
// change together.
constexpr int32_t kBorderCoords = 20;
constexpr int32_t kBorderSmall = 2;
constexpr int32_t kRightFree = 20; // kept free right of a normal board
const QColor kGridPen(24, 0, 0);
const QColor kLastMark(0, 0, 255);
const QColor kSelMark(0x56, 0, 0);
const QColor kCoordText(0x57, 0, 0);

// Pieces drawn without a picture set: a disc with the piece's character.
void paintFallbackStone(QPainter &p, const QRect &r, const CSCCStone &cst)
{
    // Both strings follow the order of the piece types and are indexed by type minus one. Nothing
    // is checked here, so callers must pass only types from the tables.
    static const char16_t red[] = u"帥仕相傌俥炮兵";
    static const char16_t black[] = u"將士象馬車砲卒";
    const QColor ink = cst.c_col == KZCC_COL_RED ? QColor(200, 0, 0) : QColor(20, 20, 20);
    p.setPen(QPen(ink, std::max(1, r.width() / 20)));
    p.setBrush(QColor(245, 222, 170));
    p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
    QFont f;
    // The character takes 55 percent of the height, so a 60 pixel disc gets 33 pixels. The lower
    // bound of 1 is there because setPixelSize() needs a positive size.
    f.setPixelSize(std::max(1, r.height() * 55 / 100));
    f.setBold(true);
    p.setFont(f);
    const QChar c = QChar((cst.c_col == KZCC_COL_RED ? red : black)[cst.c_type - 1]);
    p.drawText(r, Qt::AlignCenter, QString(c));
}

const QString kNumerals[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                             QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                             QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
} // namespace

// ---- painter ----

TKZCCPaintCtrl::TKZCCPaintCtrl(QWidget *host, TTenroResourceMIX *resmix, bool smallboard)
    : TTenroLayerBoardCtrl(host, smallboard), cc_resmix(resmix)
{
    // Margin and pitch come first, because set_BoardCtrlSize() works out the cell size from the
    // margin and drawing uses both.
    board_preSize = smallboard ? kBorderSmall : kBorderNormal;
    stone_pitch = smallboard ? 1 : 3;
    ctl_board = add_Layer(LayerOpaque | LayerKeepMouse);
    ctl_chrmarks = add_Layer(LayerKeepMouse);
    ctl_marks = add_Layer(LayerKeepMouse | LayerTracking);
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKZCCPaintCtrl::set_BoardCtrlSize()
{
    // Without a host both sizes are 0, which leads to a cell size of 0 and a board of margins
    // only.
    const int32_t h0 = ctl_parent ? ctl_parent->height() : 0;
    const int32_t w0 = ctl_parent ? ctl_parent->width() - (Is_SmallBoard ? 0 : kRightFree) : 0;
    const int32_t b = 2 * board_preSize;
    // Both directions are divided by 10, though the board is only 9 cells wide. A normal board on
    // a 620 x 600 host has w0 = 600 and b = 16, so the cell is 584 / 10 = 58 pixels, the board 538
    // x 596, and its corner lies at (31, 2). The lower bound of 0 catches hosts smaller than the
    // margins.
    ST_UnitSz = std::max(0, std::min(h0 - b, w0 - b) / 10);
    const int32_t w = ST_UnitSz * 9 + b, h = ST_UnitSz * 10 + b;
    const QRect geo((w0 - w) / 2, (h0 - h) / 2, w, h);
    for (TTenroBoardLayer *l : {ctl_board.data(), ctl_chrmarks.data(), ctl_marks.data()})
        place_Layer(l, geo);
    // The new image has no board on it until Draw_BakImage() paints it, so the callers here run
    // that next.
    img_bgbmp = new_Image(w, h);
}

void TKZCCPaintCtrl::to_ResizeBdSize()
{
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKZCCPaintCtrl::todraw_boardcod()
{
    if (Is_SmallBoard)
        return;
    // The wider margin makes room for the numerals and costs cell size: with 600 pixels each way,
    // cells go from 584 / 10 = 58 to 560 / 10 = 56. Every piece therefore moves and has to be
    // repainted by the caller.
    board_preSize = board_preSize == kBorderCoords ? kBorderNormal : kBorderCoords;
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKZCCPaintCtrl::set_Visible(bool vis)
{
    set_LayersVisible(vis);
}

// ---- the empty board ----

QImage TKZCCPaintCtrl::board_Picture() const
{
    if (!cc_resmix)
        return QImage();
    // value() gives a null image for an index outside the list, so an empty list ends in the flat
    // colour of Draw_BakImage().
    return cc_resmix->img_bg.value(shown_Entry(cc_resmix->CC_NowBdImgIdx, cc_resmix->img_bg.size()));
}

void TKZCCPaintCtrl::Draw_BakImage()
{
    if (!img_bgbmp.isNull()) {
        QPainter p(&img_bgbmp);
        const QImage pic = board_Picture();
        if (pic.isNull()) {
            p.fillRect(img_bgbmp.rect(), QColor(222, 178, 98));
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            paint_BoardPicture(p, img_bgbmp.rect(), pic);
        }
        // Smoothing was meant for the scaled picture only; the frame is drawn without it.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setPen(QColor(51, 51, 51));
        p.setBrush(Qt::NoBrush);
        p.drawRect(img_bgbmp.rect().adjusted(0, 0, -1, -1));
        // With a cell size of 0 there is no grid to draw, and only background and frame remain.
        if (ST_UnitSz > 0) {
            // The relief goes down first, so that the dark grid lines cover its middle and just
            // the light and shade beside them show.
            if (cc_resmix && cc_resmix->CC_Board3D >= 1)
                draw_Grid3D(p);
            draw_Grid(p);
            draw_PosMarks(p);
            if (!Is_SmallBoard)
                draw_Bevel(p);
            draw_River(p);
            if (is_drawcod())
                draw_Coordinates(p);
        }
    }
    // The layer gets a copy of its own: pieces are painted into that one, while img_bgbmp stays
    // empty to erase from.
    if (ctl_board)
        ctl_board->img = img_bgbmp.copy();
    // Margin or cell size may have changed, so marks at the old pixel positions would no longer
    // fit their cells.
    clrDraw_ChrNumMarks();
    clrDraw_MarkLayer();
    update_Layer(ctl_board);
}

namespace {
// Every line of the grid as pairs of intersections (file, row).
QList<QLine> gridLines()
{
    // Ten rows, two edge files, seven inner files in two halves and four diagonals make 30 lines.
    QList<QLine> l;
    for (int r = 0; r < 10; ++r)
        l << QLine(0, r, 8, r);
    l << QLine(0, 0, 0, 9) << QLine(8, 0, 8, 9);
    // The inner files stop at row 4 and go on at row 5, leaving the river open between them.
    for (int c = 1; c < 8; ++c)
        l << QLine(c, 0, c, 4) << QLine(c, 5, c, 9);
    // The diagonals of the two palaces, files 3 to 5, at the top and at the bottom.
    l << QLine(3, 0, 5, 2) << QLine(5, 0, 3, 2) << QLine(3, 7, 5, 9) << QLine(5, 7, 3, 9);
    return l;
}
} // namespace

// Reads cc_resmix without a check; Draw_BakImage() calls it only when the object is there and
// CC_Board3D is at least 1.
void TKZCCPaintCtrl::draw_Grid3D(QPainter &p)
{
    // Lines cross at cell centres, so the first crossing is half a cell inside the margin: 8 + 29
    // = 37 for a cell of 58.
    const int32_t u = ST_UnitSz, o = board_preSize + u / 2;
    // CC_Board3D serves as the opacity too, limited to the 255 that QColor accepts.
    const int alpha = std::min(255, cc_resmix->CC_Board3D);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const QLine &g : gridLines()) {
        // The added 0.5 puts a line on pixel centres, so that antialiasing does not smear it over
        // two pixels.
        const QPointF a(o + g.x1() * u + 0.5, o + g.y1() * u + 0.5), b(o + g.x2() * u + 0.5, o + g.y2() * u + 0.5);
        // Horizontal lines get their light below, the others to the right.
        const QPointF d = g.y1() == g.y2() ? QPointF(0, 1) : QPointF(1, 0);
        p.setPen(QColor(0, 0, 0, alpha));
        p.drawLine(a - d, b - d);
        p.setPen(QColor(255, 255, 255, alpha));
        p.drawLine(a + d, b + d);
    }
    p.restore();
}

void TKZCCPaintCtrl::draw_Grid(QPainter &p)
{
    const int32_t u = ST_UnitSz, o = board_preSize + u / 2;
    // Nine files and ten rows span 8 by 9 gaps. Drawn with a one pixel pen, the right edge falls
    // on left plus width, which is just the line of file 8.
    const QRect grid(o, o, 8 * u, 9 * u);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(kGridPen);
    // Nested one pixel frames form a solid band around the grid: offsets 9 to 6 give four pixels,
    // on a small board 6 to 4 give three.
    const int from = Is_SmallBoard ? 6 : 9, to = Is_SmallBoard ? 4 : 6;
    for (int k = from; k >= to; --k)
        p.drawRect(grid.adjusted(-k, -k, k, k));
    p.setPen(Qt::black);
    p.drawRect(grid.adjusted(-1, -1, 1, 1));
    p.setPen(kGridPen);
    for (const QLine &g : gridLines())
        p.drawLine(o + g.x1() * u, o + g.y1() * u, o + g.x2() * u, o + g.y2() * u);
    // river banks
    p.drawLine(o, o + 4 * u + 1, o + 8 * u, o + 4 * u + 1);
    // Each bank is thickened by one pixel on its river side. With a cell of 58 and o = 37, row 4
    // at 269 gets a second line at 270, and row 5 at 327 one at 326.
    p.drawLine(o, o + 5 * u - 1, o + 8 * u, o + 5 * u - 1);
    p.restore();
}

void TKZCCPaintCtrl::draw_PosMarks(QPainter &p)
{
    const int32_t u = ST_UnitSz, o = board_preSize + u / 2, arm = u / 6 + 1, gap = 3;
    struct Pt
    {
        int x, y;
    };
    // The two cannon points and the five soldier points of each side.
    static const Pt pts[] = {{1, 2}, {7, 2}, {1, 7}, {7, 7}, {2, 3}, {4, 3}, {6, 3},
                             {2, 6}, {4, 6}, {6, 6}, {0, 3}, {0, 6}, {8, 3}, {8, 6}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    for (const Pt &pt : pts) {
        const int cx = o + pt.x * u, cy = o + pt.y * u;
        for (int dx : {-1, 1}) {
            // On the edge files the half that would lie outside the grid is left out, so those
            // points get two corners instead of four.
            if ((pt.x == 0 && dx < 0) || (pt.x == 8 && dx > 0))
                continue;
            for (int dy : {-1, 1}) {
                const QPoint c(cx + dx * gap, cy + dy * gap);
                p.drawLine(c, c + QPoint(dx * arm, 0));
                p.drawLine(c, c + QPoint(0, dy * arm));
            }
        }
    }
    p.restore();
}

void TKZCCPaintCtrl::draw_Bevel(QPainter &p)
{
    const int w = img_bgbmp.width(), h = img_bgbmp.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Six nested frames, light at the top and left, dark at the bottom and right, fade inwards
    // from alpha 120 to 45 and from 150 to 75. They fit into the normal margin of 8 pixels.
    for (int k = 0; k < 6; ++k) {
        const double e = k + 0.5;
        p.setPen(QColor(255, 255, 255, 120 - 15 * k));
        p.drawLine(QPointF(e, e), QPointF(w - e, e));
        p.drawLine(QPointF(e, e), QPointF(e, h - e));
        p.setPen(QColor(0, 0, 0, 150 - 15 * k));
        p.drawLine(QPointF(e, h - e), QPointF(w - e, h - e));
        p.drawLine(QPointF(w - e, e), QPointF(w - e, h - e));
    }
    // Painted last, this grey covers the outermost light line.
    p.setPen(QColor(185, 185, 185));
    p.drawLine(QPointF(0.5, 0.5), QPointF(w - 0.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, h - 0.5));
    p.restore();
}

void TKZCCPaintCtrl::draw_River(QPainter &p)
{
    if (!cc_resmix)
        return;
    const QImage &chu = cc_resmix->CC_ChuHe, &han = cc_resmix->CC_HanJie;
    const int32_t u = ST_UnitSz;
    // The height is the smaller of the picture's own and the cell less 8, and the width is three
    // times that. A cell of 58 and a picture 40 high give 120 x 40. A missing left picture gives
    // 0, and then neither side is drawn.
    const int h = std::min(u - 8, chu.isNull() ? 0 : chu.height());
    if (h <= 0)
        return;
    const int top = board_preSize + 5 * u - h / 2; // the river band's middle is 5 units down
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRect(board_preSize + u, top, 3 * h, h), chu);
    // Right-aligned so that both words keep one cell of distance from the board's edges.
    if (!han.isNull())
        p.drawImage(QRect(board_preSize + 8 * u - 3 * h, top, 3 * h, h), han);
    p.restore();
}

void TKZCCPaintCtrl::draw_boardcod()
{
    if (img_bgbmp.isNull() || !is_drawcod() || ST_UnitSz <= 0)
        return;
    QPainter p(&img_bgbmp);
    draw_Coordinates(p);
}

void TKZCCPaintCtrl::draw_Coordinates(QPainter &p)
{
    if (Is_SmallBoard)
        return;
    QFont f = ST_UnitSz >= 60 ? tenroUi().SFT_XBIG : tenroUi().SFT_BIG;
    f.setBold(true);
    const QFontMetrics fm(f);
    const int u = ST_UnitSz, th = fm.height();
    // The width of one numeral serves for centring every column.
    const int off = (u - fm.horizontalAdvance(kNumerals[0])) / 2;
    const int bottom = img_bgbmp.height() - 2 - th;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(f);
    p.setPen(kCoordText);
    for (int i = 0; i < 9; ++i) {
        const int x = board_preSize + i * u + off;
        // Each side counts files from its own right, red in Chinese numerals. With red below,
        // column 0 has the ninth numeral at the bottom and 1 at the top; turned round, it has the
        // first numeral at the top and 9 at the bottom.
        const QString chinese = red_IsDown ? kNumerals[8 - i] : kNumerals[i];
        const QString arabic = QString::number(red_IsDown ? i + 1 : 9 - i);
        const QRect chRect(x, red_IsDown ? bottom : 5, u, th);
        const QRect arRect(x + 2, red_IsDown ? 5 : bottom, u, th);
        // drawn twice, as the old board did, for a heavier stroke
        for (int k = 0; k < 2; ++k) {
            p.drawText(chRect, Qt::AlignLeft | Qt::AlignTop, chinese);
            p.drawText(arRect, Qt::AlignLeft | Qt::AlignTop, arabic);
        }
    }
    p.restore();
}

// ---- pieces ----

int32_t TKZCCPaintCtrl::shadow_Offset() const
{
    // One value is both switch and distance: 0 turns shadows off, a larger one moves them further
    // down and right.
    return cc_resmix ? cc_resmix->CC_NowShaDow : 0;
}

bool TKZCCPaintCtrl::can_ShaDow(int32_t x, int32_t y) const
{
    return !Is_SmallBoard && shadow_Offset() > 0 && cell_Ok(x, y);
}

bool TKZCCPaintCtrl::can_ShaDow(int32_t x, int32_t y, const CSCCStone &cst) const
{
    return can_ShaDow(x, y) && cst.c_type > 0 && cst.c_col > 0;
}

QImage TKZCCPaintCtrl::stone_Picture(const CSCCStone &cst) const
{
    if (!cc_resmix || cst.c_type < KZCC_ST_KING || cst.c_type > KZCC_ST_BING || cst.c_col < KZCC_COL_RED
        || cst.c_col > KZCC_COL_BLACK)
        return QImage();
    const QList<QList<QImage>> &sets = cc_resmix->CC_StoneList;
    // A set holds seven pictures for the first colour, then seven for the second: colour 2 with
    // type 3 is entry 7 + 2 = 9. A set too short for the index gives a null image, and
    // paintFallbackStone() takes over.
    return sets.value(shown_Entry(cc_resmix->CC_NowStImgIdx, sets.size())).value((cst.c_col - 1) * 7 + cst.c_type - 1);
}

QRect TKZCCPaintCtrl::shadow_Rect(int32_t x, int32_t y) const
{
    const int s = shadow_Offset();
    // For a cell of 58, pitch 3 and an offset of 10, the shadow starts 14 pixels into the cell and
    // this rectangle is 46 pixels wide. It ends two pixels beyond the cell, in the neighbour's
    // area.
    const QPoint o = cell_Origin(x, y) + QPoint(stone_pitch + 1 + s, stone_pitch + 1 + s);
    const int side = ST_UnitSz - 2 * stone_pitch - 7;
    return QRect(o, QSize(side + 1, side + 1));
}

void TKZCCPaintCtrl::copy_FromEmpty(const QRect &r)
{
    if (!ctl_board || ctl_board->img.isNull())
        return;
    // Clipped to the image, since a shadow rectangle may run over the border.
    const QRect rr = r.intersected(img_bgbmp.rect());
    if (rr.isEmpty())
        return;
    restore_Empty(ctl_board, rr);
    ctl_board->update(rr);
}

void TKZCCPaintCtrl::paint_Shadow(int32_t x, int32_t y)
{
    const int s = shadow_Offset();
    // One pixel smaller than the area that Dw_ClnShaDow() restores, which leaves room for the soft
    // edge.
    const QRect r = shadow_Rect(x, y).adjusted(0, 0, -1, -1);
    if (r.width() <= 0 || !ctl_board || ctl_board->img.isNull())
        return;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // The upper left end gets lighter as the shadow moves away: offset 1 gives alpha 160, offset
    // 10 gives 79. The mask keeps the result within the 0 to 255 that QColor takes.
    g.setColorAt(0, QColor(0, 0, 0, (9 * (16 - s) + 25) & 0xFF));
    g.setColorAt(1, QColor(0, 0, 0, 255));
    QPainter p(&ctl_board->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(r));
    ctl_board->update(r.adjusted(-1, -1, 1, 1));
}

// Paints over whatever the cell shows and checks neither cell nor kind. Callers do that, and erase
// a former piece with Dw_ClnStone() first.
void TKZCCPaintCtrl::paint_Piece(int32_t x, int32_t y, const CSCCStone &cst)
{
    const int side = ST_UnitSz - 2 * stone_pitch;
    // With a pitch of 3, cells of 6 pixels or less leave no room for a piece.
    if (side <= 0 || !ctl_board || ctl_board->img.isNull())
        return;
    const QRect r(cell_Origin(x, y) + QPoint(stone_pitch + 1, stone_pitch + 1), QSize(side, side));
    const QImage pic = stone_Picture(cst);
    QPainter p(&ctl_board->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (pic.isNull())
        paintFallbackStone(p, r, cst);
    else
        p.drawImage(r, pic);
    ctl_board->update(r);
}

void TKZCCPaintCtrl::Draw_Stone(int32_t x, int32_t y, const CSCCStone &cst)
{
    // Kinds and colours outside the tables have no picture.
    if (!cell_Ok(x, y) || cst.c_type < KZCC_ST_KING || cst.c_type > KZCC_ST_BING || cst.c_col < KZCC_COL_RED
        || cst.c_col > KZCC_COL_BLACK)
        return;
    // The shadow comes first, or it would darken the piece itself.
    if (can_ShaDow(x, y, cst))
        paint_Shadow(x, y);
    paint_Piece(x, y, cst);
}

void TKZCCPaintCtrl::Dw_ClnShaDow(int32_t x, int32_t y)
{
    // The area follows from the offset in force now, so after a change of CC_NowShaDow the whole
    // board has to be redrawn rather than single cells erased.
    if (can_ShaDow(x, y))
        copy_FromEmpty(shadow_Rect(x, y));
}

void TKZCCPaintCtrl::Dw_ClnStone(int32_t x, int32_t y)
{
    if (!cell_Ok(x, y))
        return;
    Dw_ClnShaDow(x, y);
    // One pixel more than the piece at the top and left: for a cell of 58 it restores pixels 3 to
    // 55, while the piece covers 4 to 55.
    const int side = ST_UnitSz + 1 - 2 * stone_pitch;
    copy_FromEmpty(QRect(cell_Origin(x, y) + QPoint(stone_pitch, stone_pitch), QSize(side, side)));
}

void TKZCCPaintCtrl::to_RepaintAllShaDow(const TKZCCBoard *board, bool reddown)
{
    if (!board)
        return;
    // A pass of its own before the pieces, because a shadow can reach into the next cell and would
    // fall on a piece already painted there. Nothing is erased here, so the board should be
    // freshly drawn.
    for (int x = 0; x < KZCC_BD_COLS; ++x)
        for (int y = 0; y < KZCC_BD_ROWS; ++y) {
            const CSCCStone st = board->get_StoneAt(QPoint(x, y));
            const QPoint d = reddown ? QPoint(x, y) : trs_XYToRevPos(x, y);
            if (st.is_Occupied() && can_ShaDow(d.x(), d.y(), st))
                paint_Shadow(d.x(), d.y());
        }
}

void TKZCCPaintCtrl::to_RepaintAllStone(const TKZCCBoard *board, bool reddown)
{
    if (!board)
        return;
    for (int x = 0; x < KZCC_BD_COLS; ++x)
        for (int y = 0; y < KZCC_BD_ROWS; ++y) {
            const CSCCStone st = board->get_StoneAt(QPoint(x, y));
            if (!st.is_Occupied())
                continue;
            // The side that is down comes from the argument; the numerals at the edge follow
            // red_IsDown, so both should agree.
            const QPoint d = reddown ? QPoint(x, y) : trs_XYToRevPos(x, y);
            // the shadows were drawn already, under every piece
            if (st.c_type <= KZCC_ST_BING && st.c_col <= KZCC_COL_BLACK)
                paint_Piece(d.x(), d.y(), st);
        }
}

// ---- marks ----

void TKZCCPaintCtrl::Dw_ClnMark(int32_t x, int32_t y)
{
    if (!cell_Ok(x, y) || !ctl_marks)
        return;
    const QRect r(cell_Origin(x, y), QSize(ST_UnitSz, ST_UnitSz));
    clear_Rect(ctl_marks->img, r);
    ctl_marks->update(r);
}

void TKZCCPaintCtrl::clrDraw_MarkLayer()
{
    clear_Layer(ctl_marks);
}

void TKZCCPaintCtrl::clrDraw_ChrNumMarks()
{
    clear_Layer(ctl_chrmarks);
}

void TKZCCPaintCtrl::Draw_Mark(int32_t x, int32_t y, bool islaststp)
{
    if (!cell_Ok(x, y) || !ctl_marks || ctl_marks->img.isNull() || ST_UnitSz <= 0)
        return;
    // Clearing the cell first lets a selection mark and a last-move mark replace each other
    // instead of mixing.
    Dw_ClnMark(x, y);
    const int u = ST_UnitSz, arm = u / 5;
    const QRectF r(cell_Origin(x, y) + QPoint(stone_pitch, stone_pitch),
                   QSizeF(u - 2 * stone_pitch, u - 2 * stone_pitch));
    const int pw = get_MarkPenWidth(u);
    QPainter p(&ctl_marks->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(islaststp ? kLastMark : kSelMark, pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Moving in by half the pen keeps the whole stroke inside the cell, where Dw_ClnMark() can
    // remove it completely.
    const double in = pw / 2.0;
    const QRectF b = r.adjusted(in, in, -in, -in);
    for (const QPointF &c : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
        // The signs point from the corner to the middle, so one piece of code draws all four
        // brackets. A cell of 58 has arms of 11 pixels and a pen of 4.
        const double dx = c.x() < b.center().x() ? 1 : -1, dy = c.y() < b.center().y() ? 1 : -1;
        p.drawPolyline(QPolygonF{c + QPointF(dx * arm, 0), c, c + QPointF(0, dy * arm)});
        // Large cells also get a short diagonal stroke inside each corner.
        if (u >= 57)
            p.drawLine(c + QPointF(dx * pw, dy * pw), c + QPointF(dx * arm / 2.0, dy * arm / 2.0));
    }
    ctl_marks->update(r.toAlignedRect());
}

void TKZCCPaintCtrl::Draw_ChrMark(int32_t x, int32_t y, const QString &addchr)
{
    if (!cell_Ok(x, y) || !ctl_chrmarks || ctl_chrmarks->img.isNull() || ST_UnitSz <= 0)
        return;
    const int u = ST_UnitSz;
    const QPoint c = cell_Origin(x, y) + QPoint(stone_pitch, stone_pitch);
    // Removes an earlier character on the same cell, which would otherwise show through the new
    // one.
    clear_Rect(ctl_chrmarks->img, QRect(QPoint(c.x() + 3, c.y() + 3), QPoint(c.x() + u - 6, c.y() + u - 6)));
    const int size = get_ChrMarkFontSize(u);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(size);
    QPainter p(&ctl_chrmarks->img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(Qt::blue);
    // The font size stands in for the glyph's extent to bring it near the middle: a cell of 58 has
    // size 28, so the text starts at 29 - 14 = 15 across and 29 - 21 = 8 down.
    p.drawText(QRect(c.x() + u / 2 - size / 2, c.y() + u / 2 - 3 * size / 4, u, u), Qt::AlignLeft | Qt::AlignTop,
               addchr);
    // The text box is a full cell wide but starts inside the cell, so it reaches past it; updating
    // the whole layer covers that.
    ctl_chrmarks->update();
}
