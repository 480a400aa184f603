/*
 * Paints the Go board through a chain of pictures: img_bgbmp holds the empty board, img_boardbmp
 * adds the shadows, and the stones layer adds the stones. Erasing copies back along that chain, so
 * img_boardbmp must stay free of stones. Marks go to their own transparent layers and can be wiped
 * without touching a stone. Cell positions all derive from BOARD_PRESIZE, go_road and the layer
 * width, so a change to one of them needs set_LayerBounds(), then new font sizes and
 * Draw_BakImage(). That leaves an empty board, and draw_AllStones() puts the position back.
 */
#include "CTenroShowLayerCtrl.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QRadialGradient>
#include <algorithm>

namespace {
constexpr int32_t kMarginNormal = 6;
// is_drawcod() compares BOARD_PRESIZE with the literal 24, so this value and that test have to
// change together.
constexpr int32_t kMarginCoords = 24;
constexpr int32_t kMarginSmall = 3;
constexpr int32_t kRightFree = 20;    // kept free right of the board
constexpr int32_t kMaxFontSize = 200; // a bound for the measuring loops

// A stone drawn without a picture of the set.
void paintFallbackStone(QPainter &p, const QRectF &r, int32_t stcol)
{
    // The gradient centre sits at 35% of the width and height, which puts the highlight up and to
    // the left of the middle.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35, r.width() * 0.7);
    if (stcol == STONE_WHITE) {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(190, 190, 180));
    } else {
        g.setColorAt(0, QColor(90, 90, 90));
        g.setColorAt(1, QColor(10, 10, 10));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

QFont numFont(const QString &family, int32_t px, bool bold)
{
    QFont f(family);
    // Qt does not accept a pixel size of zero or less, hence the lower bound of 1.
    f.setPixelSize(std::max(1, px));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}
} // namespace

// ---- painter ----

TTenroShowLayerCtrl::TTenroShowLayerCtrl(QWidget *owner, TTenroResourceMIX *resmix, int32_t goroad, bool samallboard)
    : TTenroLayerBoardCtrl(owner, samallboard), go_road(goroad)
{
    // The margin has to be set before set_LayerBounds() reads it, and the pictures have to be
    // taken before Draw_BakImage() paints with them.
    BOARD_PRESIZE = samallboard ? kMarginSmall : kMarginNormal;
    df_numfontsize_one = df_numfontsize_two = df_numfontsize_three = df_addchrtfontsize = FONTSIZE_DEFAULT;
    take_ResImages(resmix);
    create_Layers();
    set_LayerBounds();
    Draw_BakImage();
}

// Without a resource object the pictures and the shadow and relief values stay as they were.
// Nothing is repainted here, so after reset_GoImg() the board keeps its old look until it is drawn
// again.
void TTenroShowLayerCtrl::take_ResImages(TTenroResourceMIX *resmix)
{
    if (!resmix)
        return;
    now_shadow = resmix->now_shadow;
    now_board3d = resmix->now_board3d;
    img_showbkstone = resmix->get_BKStoneImg();
    img_showwtstone = resmix->get_WTStoneImg();
    img_showbg = resmix->get_BoardImg();
}

void TTenroShowLayerCtrl::reset_GoImg(TTenroResourceMIX *resmix)
{
    take_ResImages(resmix);
}

void TTenroShowLayerCtrl::create_Layers()
{
    ctl_stones = add_Layer(LayerOpaque);
    ctl_marks = add_Layer();
    ctl_rctmarks = add_Layer();
    // The hover layer on top paints through the board manager and has no picture of its own.
    ctl_codlayer = add_Layer(LayerTracking);
}

// Fits the largest whole cell size into the parent and centres the resulting square. Example: a
// 600 x 500 parent, 19 lines and margin 6 give side = min(497, 580) = 497, c = 485 / 19 = 25 and w
// = 19 * 25 + 12 = 487, placed at left 47 and top 6.
void TTenroShowLayerCtrl::set_LayerBounds()
{
    const int32_t w0 = ctl_parent ? ctl_parent->width() : 0;
    const int32_t h0 = ctl_parent ? ctl_parent->height() : 0;
    const int32_t p = BOARD_PRESIZE;
    const int32_t side = Is_SmallBoard ? std::min(w0, h0) : std::min(h0 - 3, w0 - kRightFree);
    int32_t c = go_road > 0 ? (side - 2 * p) / go_road : 0;
    if (c < 0)
        c = 0;
    // When nothing fits, c is 0 and the square shrinks to its two margins. get_CellSize() then
    // returns 0 as well, and the stone and mark methods stop at their c <= 0 tests.
    const int32_t w = c * std::max(go_road, 0) + 2 * p;
    const int32_t left = Is_SmallBoard ? (w0 - w) / 2 : (w0 + 1 - kRightFree - w) / 2;
    const int32_t top = (h0 - w) / 2;
    // Leaving here keeps the off-screen pictures as they are. During construction that means null,
    // and Draw_BakImage() returns on a null picture before it reaches a layer.
    if (!ctl_stones || !ctl_marks || !ctl_rctmarks || !ctl_codlayer)
        return;
    const QRect geo(left, top, w, w);
    for (TTenroBoardLayer *l : {ctl_stones, ctl_marks, ctl_rctmarks})
        place_Layer(l, geo);
    // Only the geometry is set, since this layer has no picture to resize. Sharing the square of
    // the others lets the hover drawing use the same cell coordinates.
    ctl_codlayer->setGeometry(geo);
    // The three pictures take the size of the layers, because rectangles are later copied between
    // them at identical coordinates.
    img_bgbmp = new_Image(w, w);
    img_boardbmp = new_Image(w, w);
    img_show_redraw = new_Image(w, w);
}

int32_t TTenroShowLayerCtrl::get_CellSize() const
{
    if (go_road <= 0 || !ctl_stones)
        return 0;
    // Works back from the layer width to the c chosen in set_LayerBounds(): (487 - 12) / 19 = 25.
    // The result is only right while the layer was laid out with the current margin and line
    // count.
    return std::max(0, (ctl_stones->width() - 2 * BOARD_PRESIZE) / go_road);
}

void TTenroShowLayerCtrl::resize_board()
{
    set_LayerBounds();
    set_StoneNumFontSize();
    Draw_BakImage();
}

void TTenroShowLayerCtrl::game_resetRoad(int32_t gamroad)
{
    // From here until the layers are laid out again, get_CellSize() would divide the old width by
    // the new line count, so the resize follows at once.
    go_road = gamroad;
    resize_board();
}

// Switches the coordinates on or off by changing the margin. The wider margin costs cell size:
// with 497 pixels and 19 lines, c drops from 25 to (497 - 48) / 19 = 23, which is why layout, font
// sizes and board are all redone. The stones are gone afterwards.
void TTenroShowLayerCtrl::todraw_boardcod()
{
    BOARD_PRESIZE = BOARD_PRESIZE == kMarginNormal ? kMarginCoords : kMarginNormal;
    set_LayerBounds();
    set_StoneNumFontSize();
    Draw_BakImage();
}

void TTenroShowLayerCtrl::set_Visible(bool isvis)
{
    set_LayersVisible(isvis);
}

// ---- the empty board ----

void TTenroShowLayerCtrl::Draw_BakImage()
{
    if (img_bgbmp.isNull())
        return;
    const int32_t c = get_CellSize();
    {
        QPainter p(&img_bgbmp);
        if (img_showbg.isNull()) {
            p.fillRect(img_bgbmp.rect(), QColor(222, 178, 98));
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            paint_BoardPicture(p, img_bgbmp.rect(), img_showbg);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        if (c > 0) {
            draw_Grid(p, c);
            draw_StarPoint(p, c);
            if (!Is_SmallBoard && now_board3d >= 1)
                draw_Board3D(p, c);
        }
        if (!Is_SmallBoard)
            draw_Bevel(p);
        if (is_drawcod() && c > 0)
            draw_Coordinates(p, c);
    }
    clear_paintbox();
}

// Changes only img_bgbmp. The letters and numbers become visible when clear_paintbox() or
// draw_AllStones() next copies that picture.
void TTenroShowLayerCtrl::draw_boardcod()
{
    if (img_bgbmp.isNull() || !is_drawcod())
        return;
    QPainter p(&img_bgbmp);
    draw_Coordinates(p, get_CellSize());
}

// Resets both the shadow picture and the stones layer to the empty board and clears both mark
// layers. It dereferences the layers, so they must exist by now.
void TTenroShowLayerCtrl::clear_paintbox()
{
    img_boardbmp = img_bgbmp.copy();
    ctl_stones->img = img_bgbmp.copy();
    ini_MarkLayer();
    ini_MarkRecLayer();
    update_Layer(ctl_stones);
}

void TTenroShowLayerCtrl::draw_Grid(QPainter &p, int32_t c)
{
    // Lines run through the cell centres, so the outermost ones lie half a cell inside the margin.
    // With c = 25, margin 6 and 19 lines, a = 18 and l = 18 + 25 * 18 = 468.
    const int32_t a = BOARD_PRESIZE + c / 2;
    const int32_t l = a + c * (go_road - 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    for (int32_t i = 0; i < go_road; ++i) {
        const int32_t v = a + c * i;
        p.drawLine(v, a, v, l);
        p.drawLine(a, v, l, v);
    }
    // the border twice as thick, outward
    p.drawLine(a - 1, a - 1, l + 1, a - 1);
    p.drawLine(a - 1, a - 1, a - 1, l + 1);
    p.drawLine(a - 1, l + 1, l + 1, l + 1);
    p.drawLine(l + 1, a - 1, l + 1, l + 1);
}

// Star points are zero-based line numbers, and crossing the list with itself gives nine points on
// 13 and 19 lines and four on 9. Other sizes get none.
void TTenroShowLayerCtrl::draw_StarPoint(QPainter &p, int32_t c)
{
    QList<QPoint> stars;
    auto cross = [&](const QList<int> &lines) {
        for (int x : lines)
            for (int y : lines)
                stars.append(QPoint(x, y));
    };
    if (go_road == 19)
        cross({3, 9, 15});
    else if (go_road == 13)
        cross({3, 6, 9});
    else if (go_road == 9)
        cross({2, 6});
    const int32_t a = BOARD_PRESIZE + c / 2;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    for (const QPoint &s : stars) {
        const int32_t cx = a + c * s.x();
        const int32_t cy = a + c * s.y();
        // Four strokes around the crossing make a 5 x 5 dot without its corners. The middle row is
        // already there as the grid line, so the grid has to be drawn first.
        p.drawLine(cx - 2, cy - 1, cx + 2, cy - 1);
        p.drawLine(cx - 2, cy + 1, cx + 2, cy + 1);
        p.drawLine(cx - 1, cy - 2, cx + 1, cy - 2);
        p.drawLine(cx - 1, cy + 2, cx + 1, cy + 2);
    }
}

// Gives each inner line a light neighbour below and to the right and a dark one above and to the
// left, which makes it look cut into the wood. now_board3d serves as the opacity, capped at 255.
// The callers' test for at least 1 keeps it positive.
void TTenroShowLayerCtrl::draw_Board3D(QPainter &p, int32_t c)
{
    const int32_t alpha = std::min(now_board3d, 255);
    const int32_t a = BOARD_PRESIZE + c / 2;
    const int32_t l = a + c * (go_road - 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen light(QColor(255, 255, 255, alpha), 1);
    const QPen dark(QColor(0, 0, 0, alpha), 1);
    for (int32_t i = 1; i + 1 < go_road; ++i) {
        const int32_t v = a + c * i;
        p.setPen(light);
        p.drawLine(a, v + 1, l, v + 1);
        p.drawLine(v + 1, a, v + 1, l);
        p.setPen(dark);
        p.drawLine(a, v - 1, l, v - 1);
        p.drawLine(v - 1, a, v - 1, l);
    }
    p.setPen(light);
    p.drawLine(a + 1, a + 1, l, a + 1);
    p.drawLine(a + 1, a + 1, a + 1, l);
    p.setPen(dark);
    // The dark edge lies two pixels out because draw_Grid() already uses a - 1 for the thickened
    // border.
    p.drawLine(a - 2, a - 2, l + 2, a - 2);
    p.drawLine(a - 2, a - 2, a - 2, l + 2);
}

// Draws six nested one-pixel frames, light at the top and left and dark at the bottom and right,
// fading inward: white goes from alpha 120 to 45, black from 150 to 75. The start and end points
// are staggered so that no translucent corner pixel is blended twice.
void TTenroShowLayerCtrl::draw_Bevel(QPainter &p)
{
    const int32_t w = img_bgbmp.width();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int32_t k = 0; k <= 5; ++k) {
        const int32_t e = w - 1 - k;
        p.setPen(QPen(QColor(255, 255, 255, 120 - 15 * k), 1));
        p.drawLine(k, k, e, k);
        p.drawLine(k, k + 1, k, e);
        p.setPen(QPen(QColor(0, 0, 0, 150 - 15 * k), 1));
        p.drawLine(k + 1, e, e, e);
        p.drawLine(e, k + 1, e, e - 1);
    }
    // This opaque grey replaces the outermost light lines, so it has to come after the loop.
    p.setPen(QPen(QColor(185, 185, 185), 1));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, w - 1);
}

void TTenroShowLayerCtrl::draw_Coordinates(QPainter &p, int32_t c)
{
    const int32_t w = img_bgbmp.width();
    const int32_t pp = BOARD_PRESIZE;
    // The font grows until "19" is at least as wide as the cell or 16 pixels, whichever is less.
    // Large boards therefore keep labels that fit the 24 pixel margin.
    const int32_t want = std::min<int32_t>(c, 16);
    int32_t fs = 5;
    while (fs < kMaxFontSize
           && QFontMetricsF(numFont(FONT_NAME_NUM, fs, true)).horizontalAdvance(QStringLiteral("19")) < want)
        ++fs;
    const QFont f = numFont(FONT_NAME_NUM, fs, true);
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(Qt::black);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int32_t th = int32_t(fm.height());
    for (int32_t i = 0; i < go_road; ++i) {
        const int32_t along = c * i + pp + c / 2 + 2;
        const QString letter(QChar(char16_t(65 + i)));
        const int32_t lw = int32_t(fm.horizontalAdvance(letter));
        p.drawText(QRect(along - lw / 2, 6, lw + 2, th), Qt::AlignLeft | Qt::AlignTop, letter);
        p.drawText(QRect(along - lw / 2, w - 24, lw + 2, th), Qt::AlignLeft | Qt::AlignTop, letter);
        const QString num = QString::number(i + 1);
        const int32_t nw = int32_t(fm.horizontalAdvance(num));
        const int32_t ny = along - 2 - th / 2;
        // One-digit numbers move right by half their width, which roughly centres them in the
        // column of the two-digit ones.
        const int32_t nx = i + 1 > 9 ? 6 : 6 + nw / 2;
        p.drawText(QRect(nx, ny, nw + 2, th), Qt::AlignLeft | Qt::AlignTop, num);
        p.drawText(QRect(w - pp + 1, ny, nw + 2, th), Qt::AlignLeft | Qt::AlignTop, num);
    }
}

// ---- stones and shadows ----

void TTenroShowLayerCtrl::paint_ShadowEllipse(QImage &target, int32_t posx, int32_t posy, int32_t c)
{
    const int32_t s = now_shadow;
    const int32_t side = c - 6;
    if (side <= 0 || target.isNull())
        return;
    const QRectF r(BOARD_PRESIZE + posx * c + s, BOARD_PRESIZE + posy * c + s, side, side);
    // The start opacity falls by 9 per step of s: s = 3 gives 9 * 12 + 5 = 113 and s = 15 gives 5.
    // The second modulo brings negative results back into 0 to 255, as QColor requires, so s = 16
    // gives -4 and then 252.
    const int32_t a0 = ((9 * (15 - s) + 5) % 256 + 256) % 256;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, a0));
    g.setColorAt(1, QColor(0, 0, 0, 255));
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

// Paints the shadow into img_boardbmp first and copies that square to the visible layer, so a
// later repaint of the cell finds the shadow there. The copy contains no stone and overwrites one
// in that square, which is why Draw_Stone() calls this before it paints the stone.
void TTenroShowLayerCtrl::Draw_ShaDow(int32_t posx, int32_t posy)
{
    const int32_t c = get_CellSize();
    if (!has_Shadows() || !cell_Ok(posx, posy) || c <= 0)
        return;
    paint_ShadowEllipse(img_boardbmp, posx, posy, c);
    const int32_t s = now_shadow;
    copy_Rect(ctl_stones->img, img_boardbmp,
              QRect(BOARD_PRESIZE + posx * c + s, BOARD_PRESIZE + posy * c + s, c - 6 + 1, c - 6 + 1));
    update_Layer(ctl_stones);
}

// Takes the shadow out of img_boardbmp and then out of the visible layer. The position is not
// checked and the layer is not updated here; Draw_ClearStone() does both.
void TTenroShowLayerCtrl::clear_ShadowRect(int32_t posx, int32_t posy)
{
    const int32_t c = get_CellSize();
    if (!has_Shadows() || c <= 0)
        return;
    const int32_t s = now_shadow;
    const QRect r(BOARD_PRESIZE + posx * c + s, BOARD_PRESIZE + posy * c + s, c - 6 + 1, c - 6 + 1);
    copy_Rect(img_boardbmp, img_bgbmp, r);
    copy_Rect(ctl_stones->img, img_boardbmp, r);
}

void TTenroShowLayerCtrl::paint_StoneImg(QImage &target, int32_t posx, int32_t posy, int32_t stcol, int32_t c)
{
    if (target.isNull() || c <= 0)
        return;
    // The stone square covers offsets 1 to c of its cell. The copies that erase a stone use the
    // same square and have to move with it.
    const QRectF r(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c);
    const QImage &pic = stcol == STONE_WHITE ? img_showwtstone : img_showbkstone;
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (pic.isNull())
        paintFallbackStone(p, r, stcol);
    else
        p.drawImage(r, pic);
}

void TTenroShowLayerCtrl::Draw_Stone(int32_t posx, int32_t posy, int32_t stcol)
{
    Draw_ShaDow(posx, posy);
    Paint_Stone(posx, posy, stcol, false);
}

void TTenroShowLayerCtrl::Paint_Stone(int32_t posx, int32_t posy, int32_t stcol, bool isrepaint)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0)
        return;
    // A repaint first restores board and shadow under the stone. Otherwise the soft edge of the
    // new picture would blend with the stone already there.
    if (isrepaint)
        copy_Rect(ctl_stones->img, img_boardbmp,
                  QRect(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c));
    paint_StoneImg(ctl_stones->img, posx, posy, stcol, c);
    update_Layer(ctl_stones);
}

void TTenroShowLayerCtrl::Draw_ClearStone(int32_t posx, int32_t posy, bool clrshadow)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0)
        return;
    // The shadow has to leave img_boardbmp before the next line copies the cell from it, or it
    // would be copied straight back onto the board.
    clear_ShadowRect(posx, posy);
    copy_Rect(ctl_stones->img, img_boardbmp, QRect(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c));
    update_Layer(ctl_stones);
    Draw_ClearMark(posx, posy);
}

void TTenroShowLayerCtrl::paint_Shadows(const TTenroBoard *logic_board)
{
    const int32_t c = get_CellSize();
    if (!logic_board || !has_Shadows() || c <= 0)
        return;
    for (int32_t x = 0; x < go_road; ++x)
        for (int32_t y = 0; y < go_road; ++y) {
            const int32_t col = logic_board->get_StoneColor(x, y);
            if (col == STONE_BLACK || col == STONE_WHITE)
                paint_ShadowEllipse(img_boardbmp, x, y, c);
        }
}

// Redraws the whole position from the logic board. The stones are gathered in img_show_redraw, so
// img_boardbmp keeps only board and shadows for later single erasures. A null board shows the
// empty board without move marks. The square and circle marks are left alone.
void TTenroShowLayerCtrl::draw_AllStones(const TTenroBoard *logic_board, int32_t marklast)
{
    if (img_bgbmp.isNull())
        return;
    img_boardbmp = img_bgbmp.copy();
    // All shadows go in before the first stone, so no shadow falls across a neighbouring stone.
    paint_Shadows(logic_board);
    img_show_redraw = img_boardbmp.copy();
    const int32_t c = get_CellSize();
    if (logic_board)
        for (int32_t x = 0; x < go_road; ++x)
            for (int32_t y = 0; y < go_road; ++y) {
                const int32_t col = logic_board->get_StoneColor(x, y);
                if (col == STONE_BLACK || col == STONE_WHITE)
                    paint_StoneImg(img_show_redraw, x, y, col, c);
            }
    ctl_stones->img = img_show_redraw.copy();
    update_Layer(ctl_stones);
    draw_AllNums(logic_board, marklast);
}

// ---- marks ----

void TTenroShowLayerCtrl::ini_MarkLayer()
{
    if (!ctl_marks->img.isNull())
        ctl_marks->img.fill(Qt::transparent);
    update_Layer(ctl_marks);
}

// Clears the square and circle marks only; move numbers, triangles and labels live on the other
// mark layer.
void TTenroShowLayerCtrl::ini_MarkRecLayer()
{
    if (!ctl_rctmarks->img.isNull())
        ctl_rctmarks->img.fill(Qt::transparent);
    update_Layer(ctl_rctmarks);
}

void TTenroShowLayerCtrl::Draw_ClearMark(int32_t posx, int32_t posy)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0)
        return;
    clear_Rect(ctl_marks->img, QRect(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c));
    update_Layer(ctl_marks);
}

void TTenroShowLayerCtrl::Draw_ClearRectMark(int32_t posx, int32_t posy)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0)
        return;
    clear_Rect(ctl_rctmarks->img, QRect(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c));
    update_Layer(ctl_rctmarks);
}

// Measures the largest usable fonts for the current cell. Each loop starts from the size the
// previous one stopped at, so the sizes never shrink from three digits to two digits to labels.
// With c = 25 the limits are 22, 18 and 22 pixels, and each loop keeps the first size that reaches
// its limit.
void TTenroShowLayerCtrl::set_StoneNumFontSize()
{
    const int32_t c = get_CellSize();
    auto size = [&](int32_t fs, const QString &t) {
        const QFontMetricsF fm(numFont(FONT_NAME_NUM, fs, false));
        return QSizeF(fm.horizontalAdvance(t), fm.height());
    };
    // Starting at 4 also means that no measured size equals FONTSIZE_DEFAULT, which is 1 and
    // stands for "not measured yet" in ensure_FontSizes(). Even a cell size of 0 leaves 4.
    int32_t fs = 4;
    while (fs < kMaxFontSize) {
        const QSizeF s = size(fs, QStringLiteral("106"));
        if (!(int32_t(s.width()) < c - 3 && int32_t(s.height()) < c - 3))
            break;
        ++fs;
    }
    df_numfontsize_three = fs;
    while (fs < kMaxFontSize) {
        const QSizeF s = size(fs, QStringLiteral("26"));
        if (!(qRound(s.width()) < c * 3 / 4 && qRound(s.height()) < c * 3 / 4))
            break;
        ++fs;
    }
    df_numfontsize_two = df_numfontsize_one = fs;
    while (fs < kMaxFontSize) {
        const QSizeF s = size(fs, QStringLiteral("2"));
        if (!(qRound(s.width()) < c * 9 / 10 && qRound(s.height()) < c * 9 / 10))
            break;
        ++fs;
    }
    df_addchrtfontsize = fs;
}

void TTenroShowLayerCtrl::ensure_FontSizes()
{
    if (df_numfontsize_one == FONTSIZE_DEFAULT || df_numfontsize_two == FONTSIZE_DEFAULT
        || df_numfontsize_three == FONTSIZE_DEFAULT || df_addchrtfontsize == FONTSIZE_DEFAULT)
        set_StoneNumFontSize();
}

// Writes a move number into the marks layer without clearing the cell or updating the layer, so
// draw_AllNums() can paint many and update once. Numbers below 1 are skipped. With isinvalidcolor
// set the text contrasts with the stone, black on white and white otherwise; without it the text
// is red.
void TTenroShowLayerCtrl::paint_StoneNum(int32_t posx, int32_t posy, int32_t stcol, int32_t num, bool isinvalidcolor)
{
    const int32_t c = get_CellSize();
    if (num < 1 || !cell_Ok(posx, posy) || c <= 0 || ctl_marks->img.isNull())
        return;
    ensure_FontSizes();
    const int32_t fs = num < 10 ? df_numfontsize_one : num < 100 ? df_numfontsize_two : df_numfontsize_three;
    QColor col(255, 0, 0);
    if (isinvalidcolor)
        col = stcol == STONE_WHITE ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QString t = QString::number(num);
    const QFont f = numFont(FONT_NAME_NUM, fs, false);
    const QFontMetricsF fm(f);
    QRectF r(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c);
    const QSizeF ts(fm.horizontalAdvance(t), fm.height());
    QPointF at(r.center().x() - ts.width() / 2, r.center().y() - ts.height() / 2);
    // Small corrections to the centring: numbers below 100 go down one pixel, and single digits
    // also go one pixel to the right.
    if (num < 100)
        at.ry() += 1;
    if (num < 10)
        at.rx() += 1;
    QPainter p(&ctl_marks->img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(f);
    p.setPen(col);
    p.drawText(QRectF(at, ts), Qt::AlignCenter, t);
}

void TTenroShowLayerCtrl::Draw_StoneNum(int32_t posx, int32_t posy, int32_t stcol, int32_t num, bool isinvalidcolor)
{
    Draw_ClearMark(posx, posy);
    paint_StoneNum(posx, posy, stcol, num, isinvalidcolor);
    update_Layer(ctl_marks);
}

// The mark is a right triangle with its corner at the middle of the stone and its legs running
// right and down. With c = 25 the legs are 25 * 4 / 10 = 10 pixels. It is blue on white stones and
// red on others.
void TTenroShowLayerCtrl::paint_PolyMark(int32_t posx, int32_t posy, int32_t stcol)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0 || ctl_marks->img.isNull())
        return;
    const int32_t cx = BOARD_PRESIZE + posx * c + 1 + c / 2;
    const int32_t cy = BOARD_PRESIZE + posy * c + 1 + c / 2;
    const int32_t d = c * 4 / 10;
    const QPolygon tri({QPoint(cx, cy), QPoint(cx + d, cy), QPoint(cx, cy + d)});
    QPainter p(&ctl_marks->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(stcol == STONE_WHITE ? QColor(0, 0, 255, 225) : QColor(255, 0, 0, 225));
    p.drawPolygon(tri);
}

void TTenroShowLayerCtrl::Draw_PloyMark(int32_t posx, int32_t posy, int32_t stcol)
{
    Draw_ClearMark(posx, posy);
    paint_PolyMark(posx, posy, stcol);
    update_Layer(ctl_marks);
}

// Every label uses the one size measured for a single digit, whatever its length. The drawing
// callers clear the cell first, because this only adds to what is there.
void TTenroShowLayerCtrl::paint_Label(int32_t posx, int32_t posy, const QString &text, bool bold)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0 || ctl_marks->img.isNull() || text.isEmpty())
        return;
    ensure_FontSizes();
    const QFont f = numFont(FONT_NAME_NUM, df_addchrtfontsize, bold);
    const QFontMetricsF fm(f);
    const QRectF r(BOARD_PRESIZE + posx * c + 1, BOARD_PRESIZE + posy * c + 1, c, c);
    const QSizeF ts(fm.horizontalAdvance(text), fm.height());
    const QPointF at(r.center().x() - ts.width() / 2, r.center().y() - ts.height() / 2 + 1);
    QPainter p(&ctl_marks->img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    // fromRgba() keeps the alpha byte of the value, so a translucent label colour works as well.
    p.setPen(QColor::fromRgba(addboardcht_color));
    p.drawText(QRectF(at, ts), Qt::AlignCenter, text);
}

void TTenroShowLayerCtrl::Draw_AddChrt(int32_t posx, int32_t posy, QChar addchar)
{
    Draw_ClearMark(posx, posy);
    paint_Label(posx, posy, QString(addchar), true);
    update_Layer(ctl_marks);
}

void TTenroShowLayerCtrl::Draw_AddNum(int32_t posx, int32_t posy, int32_t addnum)
{
    Draw_ClearMark(posx, posy);
    paint_Label(posx, posy, QString::number(addnum), false);
    update_Layer(ctl_marks);
}

void TTenroShowLayerCtrl::Draw_RectMark(int32_t posx, int32_t posy, int32_t stcol)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0 || ctl_rctmarks->img.isNull())
        return;
    QPainter p(&ctl_rctmarks->img);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(stcol == STONE_WHITE ? QColor(255, 255, 255) : QColor(0, 0, 0));
    // With c = 25 the mark starts 8 pixels into the cell and is 9 pixels wide. The one-pixel
    // outline adds a pixel to the rectangle, hence side - 1 below.
    const int32_t side = c / 3 + 1;
    // outline and fill within side x side pixels
    p.drawRect(BOARD_PRESIZE + posx * c + c / 3, BOARD_PRESIZE + posy * c + c / 3, side - 1, side - 1);
    update_Layer(ctl_rctmarks);
}

void TTenroShowLayerCtrl::Draw_RoundMark(int32_t posx, int32_t posy)
{
    const int32_t c = get_CellSize();
    if (!cell_Ok(posx, posy) || c <= 0 || ctl_rctmarks->img.isNull())
        return;
    QPainter p(&ctl_rctmarks->img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 128, 0), 1));
    p.setBrush(QColor(255, 128, 0));
    // Integer division gives an offset of 6 and a diameter of 12 for c = 25. An earlier mark in
    // the cell is not removed first.
    p.drawEllipse(QRectF(BOARD_PRESIZE + posx * c + c / 4, BOARD_PRESIZE + posy * c + c / 4, c / 2, c / 2));
    update_Layer(ctl_rctmarks);
}

// Rebuilds the move marks by marklast: 1 numbers all stones with the last move in red, 0 puts a
// triangle on the last move, 2 writes only its number in the contrasting colour. Other values just
// leave the layer cleared.
void TTenroShowLayerCtrl::draw_AllNums(const TTenroBoard *logic_board, int32_t marklast)
{
    ini_MarkLayer();
    if (!logic_board)
        return;
    const auto &moves = logic_board->get_History().stone_id;
    const int32_t n = int32_t(moves.size());
    const TTenroStone *last = n > 0 ? &moves.back() : nullptr;
    // The last move is marked only while a stone of its colour still stands at its position. The
    // on-board test comes first so that the colour is not looked up for a position outside the
    // board.
    const bool lastOnBoard = last && logic_board->is_OnBoard(last->pos_x, last->pos_y)
                             && logic_board->get_StoneColor(last->pos_x, last->pos_y) == last->st_color;
    if (marklast == 1) {
        for (int32_t x = 0; x < go_road; ++x)
            for (int32_t y = 0; y < go_road; ++y) {
                const int32_t col = logic_board->get_StoneColor(x, y);
                if (col == STONE_BLACK || col == STONE_WHITE)
                    paint_StoneNum(x, y, col, logic_board->get_StoneNum(x, y), true);
            }
        if (lastOnBoard) {
            // The loop above has already written a number on this stone, so it is wiped before the
            // red one is drawn in its place.
            Draw_ClearMark(last->pos_x, last->pos_y);
            paint_StoneNum(last->pos_x, last->pos_y, last->st_color, n, false);
        }
    } else if (marklast == 0) {
        if (lastOnBoard)
            paint_PolyMark(last->pos_x, last->pos_y, last->st_color);
    } else if (marklast == 2) {
        if (lastOnBoard)
            paint_StoneNum(last->pos_x, last->pos_y, last->st_color, n, true);
    }
    update_Layer(ctl_marks);
}

void TTenroShowLayerCtrl::Draw_MousePostion(QPainter &p, int32_t posx, int32_t posy, bool isblack)
{
    const int32_t c = get_CellSize();
    if (posx < 0 || posy < 0 || !cell_Ok(posx, posy) || c <= 0)
        return;
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    // Without settings the translucent stone is shown. Kinds other than 2 and 3 draw nothing.
    const int32_t kind = set ? set->INFO_SKIN_MOUSEDTIMG : 3;
    const int32_t x0 = BOARD_PRESIZE + posx * c;
    const int32_t y0 = BOARD_PRESIZE + posy * c;
    if (kind == 3) {
        // The painter belongs to the caller's paint event, so the opacity and the hints are put
        // back afterwards.
        p.save();
        p.setOpacity(0.65);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(x0, y0, c + 1, c + 1);
        const QImage &pic = isblack ? img_showbkstone : img_showwtstone;
        if (pic.isNull())
            paintFallbackStone(p, r, isblack ? STONE_BLACK : STONE_WHITE);
        else
            p.drawImage(r, pic);
        p.restore();
    } else if (kind == 2) {
        // The square takes about two fifths of the cell: c = 25 gives side 10 at offset 7, and c =
        // 23 gives 2 * 4 + 1 = 9 at offset 7.
        const int32_t side = 2 * (c / 5) + (c % 5 != 0 ? 1 : 0);
        const int32_t off = (c - 2 * (c / 5)) / 2;
        p.fillRect(QRect(x0 + off, y0 + off, side, side), isblack ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160));
    }
}
