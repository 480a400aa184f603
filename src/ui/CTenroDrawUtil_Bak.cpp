// Backgrounds, veils, tiling, chamfered frames and colours.
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {
QImage newImage(const QSize &sz)
{
    // Each side is raised to at least 1, so a control of 0 x 30 yields a 1 x 30 picture and not a
    // null image, on which no QPainter can open.
    QImage img(sz.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with uninitialised pixels. Without this fill, tiles with
    // see-through parts would blend over random colours.
    img.fill(Qt::transparent);
    return img;
}

void fillVGradient(QPainter &p, const QRect &r, const QColor &top, const QColor &bottom)
{
    // Both ends share one x, so the colour depends on the row alone. The line ends one row past
    // the rectangle: with 100 rows from 0 it runs from 0 to 100, and the last row stops just short
    // of the bottom colour.
    QLinearGradient lg(r.left(), r.top(), r.left(), r.top() + r.height());
    lg.setColorAt(0, top);
    lg.setColorAt(1, bottom);
    p.fillRect(r, lg);
}

void drawFrameLines(QPainter &p, const QPolygon &out, const QPolygon &in)
{
    // Callers arrive with their fill brush still set; drawPolygon would use it to fill the whole
    // frame again with each of the two lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, TTenroDrawUtil::FRAME_LINE_ALPHA), 1));
    p.drawPolygon(out);
    p.setPen(QPen(QColor(255, 255, 255, TTenroDrawUtil::FRAME_LINE_ALPHA), 1));
    p.drawPolygon(in);
}
} // namespace

// ---- veils and background copies ---------------------------------------------------------------

void TTenroDrawUtil::draw_InRowBands(QPainter &p, const QRect &area, const std::function<void()> &draw)
{
    // Two edges of 40 rows stay under the engine's threshold (96 spans).
    constexpr int BAND = 40;
    // A widget's paint covers only the region being painted (in the device's coordinates, where
    // a child widget lies away from the origin): the bands outside it are skipped.
    const QPaintEngine *e = p.paintEngine();
    // This transform includes the offset of a child widget inside its window, which puts the bands
    // into the same coordinates as the engine's system clip.
    const QTransform dev = p.deviceTransform();
    // With a scaled or rotated painter, or without an engine, the rectangle stays empty and the
    // test in the loop then skips nothing: more work, but no band is lost.
    const QRect painted = e && dev.type() <= QTransform::TxTranslate ? e->systemClip().boundingRect() : QRect();
    // bottom() is the last row itself, hence the + 1 below. An area of 100 rows from 0 gives bands
    // of 40, 40 and 20 rows starting at 0, 40 and 80; an empty area never calls draw.
    for (int y = area.top(); y <= area.bottom(); y += BAND) {
        const QRect band(area.left(), y, area.width(), qMin(BAND, area.bottom() + 1 - y));
        if (!painted.isEmpty() && !dev.mapRect(band).intersects(painted))
            continue;
        // The clip can only shrink under IntersectClip, so without the restore the second band
        // would meet the first band's clip and show nothing. It also undoes painter settings
        // changed by draw, which must paint the same thing on each run.
        p.save();
        p.setClipRect(band, Qt::IntersectClip);
        draw();
        p.restore();
    }
}

void TTenroDrawUtil::draw_Veil(QImage &img, unsigned int col, int alpha, int btmAlpha, bool gdu)
{
    // A negative alpha is how callers ask for a plain copy without a veil.
    if (alpha < 0 || img.isNull())
        return;
    alpha = qMin(alpha, 255);
    QPainter p(&img);
    const QRect r(0, 0, img.width(), img.height());
    // With alpha 98 and bottom alpha 255 the veil runs from thin white to nearly opaque colour. At
    // alpha 230 or more, or without gdu, the bottom alpha is ignored and the colour lies evenly at
    // alpha.
    if (gdu && alpha < SOLID_VEIL_ALPHA)
        fillVGradient(p, r, QColor(255, 255, 255, alpha), trs_DfColorToGDIColor(qBound(0, btmAlpha, 255), col));
    else
        p.fillRect(r, trs_DfColorToGDIColor(alpha, col));
}

void TTenroDrawUtil::copy_BakImg_WCol(const TTenroImage *src, TTenroImage *dst, unsigned int col, int alpha,
                                      int btmAlpha, bool gdu)
{
    if (!src || !dst)
        return;
    // The old picture is replaced and not painted over, so repeated calls from another control's
    // picture do not pile up veils.
    dst->Picture = src->part_Under(dst);
    draw_Veil(dst->Picture, col, alpha, btmAlpha, gdu);
    // Picture is assigned directly here, so the repaint has to be asked for separately.
    dst->update();
}

void TTenroDrawUtil::copy_BakImg_WCol(const TTenroImage *src, TTenroImage *dst, unsigned int col, int alpha, bool gdu)
{
    // A bottom alpha of 255 matters only for a gradient, where the last rows then almost hide the
    // picture behind the colour.
    copy_BakImg_WCol(src, dst, col, alpha, 255, gdu);
}

void TTenroDrawUtil::copy_BakImg(const TTenroImage *src, TTenroImage *dst, int alpha, int btmAlpha, bool gdu)
{
    copy_BakImg_WCol(src, dst, 0xFFFFFF, alpha, btmAlpha, gdu);
}

void TTenroDrawUtil::copy_BakImg(const TTenroImage *src, TTenroImage *dst, int alpha, bool gdu)
{
    // White is the colour at both ends here, so a gradient changes only in strength from top to
    // bottom.
    copy_BakImg_WCol(src, dst, 0xFFFFFF, alpha, 255, gdu);
}

void TTenroDrawUtil::copy_BakImg_WLgt(const TTenroImage *src, TTenroImage *dst)
{
    // LIGHT_VEIL_ALPHA (208) is below SOLID_VEIL_ALPHA (230), so it is the false for gdu that
    // keeps this veil even.
    copy_BakImg_WCol(src, dst, 0xFFFFFF, LIGHT_VEIL_ALPHA, 255, false);
}

QImage TTenroDrawUtil::copy_BakImg(const TTenroImage *src, const QWidget *dst, int alpha, bool gdu)
{
    // Callers get a null image when either pointer is null and must be ready to paint nothing.
    if (!src || !dst)
        return {};
    QImage img = src->part_Under(dst);
    draw_Veil(img, 0xFFFFFF, alpha, 255, gdu);
    return img;
}

void TTenroDrawUtil::copy_BakImgToBmp(const TTenroImage *src, QImage &dst, int w, int h, const QPoint &scrPt, int alpha,
                                      bool gdu)
{
    if (!src)
        return;
    // From here on the caller's image is replaced, whatever its former size; with a null source it
    // was left as it was.
    dst = newImage(QSize(w, h));
    {
        // The inner block ends this painter before draw_Veil opens its own, as an image takes only
        // one active painter at a time.
        QPainter p(&dst);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // scrPt is the screen point that lands on the new image's top left pixel. With the source
        // at (100, 50) on the screen and scrPt (130, 90), the picture is drawn at (-30, -40), so
        // pixel (30, 40) of it comes first.
        p.drawImage(src->mapToGlobal(QPoint(0, 0)) - scrPt, src->Picture);
    }
    // A gradient ends at 242 of 255 here, which lets about a twentieth of the picture show through
    // at the bottom.
    draw_Veil(dst, 0xFFFFFF, alpha, 242, gdu);
}

void TTenroDrawUtil::copy_Img(const TTenroImage *src, TTenroImage *dst)
{
    if (!src || !dst)
        return;
    // The deep copy gives the destination its own pixels, independent of later painting on the
    // source.
    dst->set_Picture(src->Picture.copy());
}

// ---- tiling ----------------------------------------------------------------------------------------

QVector<QPoint> TTenroDrawUtil::calc_TilePos(const QSize &tile, const QSize &area)
{
    QVector<QPoint> pos;
    // Besides giving an empty list for an empty area, this keeps a zero tile size out of the
    // divisions below.
    if (tile.width() <= 0 || tile.height() <= 0 || area.width() <= 0 || area.height() <= 0)
        return pos;
    // The division rounds up so that a remainder gets its own tile. A tile 64 wide on an area of
    // 200 gives (200 + 63) / 64 = 4 columns, at 0, 64, 128 and 192, the last showing 8 pixels; an
    // area of 192 gives exactly 3.
    const int cols = (area.width() + tile.width() - 1) / tile.width();
    const int rows = (area.height() + tile.height() - 1) / tile.height();
    pos.reserve(cols * rows);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            pos.append(QPoint(i * tile.width(), j * tile.height()));
    return pos;
}

void TTenroDrawUtil::draw_BakImg(QPainter &p, const QRect &r, const QImage &tile)
{
    if (tile.isNull())
        return;
    p.save();
    // The clip cuts the tiles that overhang the right and bottom edges; intersecting keeps a clip
    // the caller has already set.
    p.setClipRect(r, Qt::IntersectClip);
    for (const QPoint &pt : calc_TilePos(tile.size(), r.size()))
        p.drawImage(r.topLeft() + pt, tile);
    p.restore();
}

void TTenroDrawUtil::draw_BakImg(const QImage &tile, QImage &dst)
{
    if (tile.isNull() || dst.isNull())
        return;
    QPainter p(&dst);
    draw_BakImg(p, dst.rect(), tile);
}

void TTenroDrawUtil::draw_BakImg(TTenroImage *img, const QImage &tile)
{
    if (!img || tile.isNull())
        return;
    // The ground is transparent, so see-through parts of the tile stay see-through in the
    // control's picture.
    img->Picture = newImage(img->size());
    draw_BakImg(tile, img->Picture);
    img->update();
}

void TTenroDrawUtil::draw_BakImg(TTenroImage *img, const QImage &bmp, bool stretch)
{
    if (!img || bmp.isNull())
        return;
    // Nothing is scaled here: a picture covering the control both ways is taken whole at its own
    // size. For a control of 300 x 200, one of 400 x 150 is too low and gets tiled instead, in two
    // rows.
    if (stretch && bmp.width() >= img->width() && bmp.height() >= img->height()) {
        img->set_Picture(bmp.copy());
        return;
    }
    img->Picture = newImage(img->size());
    // White lies under the tiles, so see-through parts of them come out white, unlike in the
    // overload without stretch.
    img->Picture.fill(Qt::white);
    draw_BakImg(bmp, img->Picture);
    img->update();
}

void TTenroDrawUtil::draw_BakImg_Jpg(QImage &pic, const QImage &jpg, int w, int h)
{
    if (jpg.isNull())
        return;
    // One side being too short is enough for tiling to exactly w x h. Otherwise the result keeps
    // the source's size, so it can be larger than asked for.
    if (jpg.width() < w || jpg.height() < h) {
        pic = newImage(QSize(w, h));
        draw_BakImg(jpg, pic);
    } else {
        pic = jpg.copy();
    }
}

void TTenroDrawUtil::draw_BakImg_WMf(TTenroImage *img)
{
    if (!img)
        return;
    img->Picture = newImage(img->size());
    img->Picture.fill(Qt::white);
    const QImage &bak = tenroUi().Image_Bak;
    // Without a shared background picture the control simply stays white.
    if (!bak.isNull()) {
        QPainter p(&img->Picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is fitted to the whole control, whatever its own proportions.
        p.drawImage(img->Picture.rect(), bak);
    }
    img->update();
}

void TTenroDrawUtil::toDraw_GdixToImg(TTenroImage *img, const QImage &gdix)
{
    if (!img || gdix.isNull())
        return;
    // The ground stays transparent here, so the stretched picture's alpha is kept.
    img->Picture = newImage(img->size());
    QPainter p(&img->Picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(img->Picture.rect(), gdix);
    p.end();
    img->update();
}

// ---- frames ------------------------------------------------------------------------------------------

QPolygon TTenroDrawUtil::frame_Outline(const QRect &r)
{
    const int x0 = r.x(), y0 = r.y(), W = r.width(), H = r.height();
    // The corners are cut by two pixels and the far points lie on the last row and column. For 100
    // x 50 at the origin: (2, 0), (0, 2), (0, 47), (2, 49), (97, 49), (99, 47), (99, 2), (97, 0).
    return QPolygon({{x0 + 2, y0},
                     {x0, y0 + 2},
                     {x0, y0 + H - 3},
                     {x0 + 2, y0 + H - 1},
                     {x0 + W - 3, y0 + H - 1},
                     {x0 + W - 1, y0 + H - 3},
                     {x0 + W - 1, y0 + 2},
                     {x0 + W - 3, y0}});
}

QPolygon TTenroDrawUtil::frame_InnerEdge(const QRect &r)
{
    const int x0 = r.x(), y0 = r.y(), W = r.width(), H = r.height();
    // This is the outline moved in by one pixel on every side, so the light line lies directly
    // inside the dark one.
    return QPolygon({{x0 + 3, y0 + 1},
                     {x0 + 1, y0 + 3},
                     {x0 + 1, y0 + H - 4},
                     {x0 + 3, y0 + H - 2},
                     {x0 + W - 4, y0 + H - 2},
                     {x0 + W - 2, y0 + H - 4},
                     {x0 + W - 2, y0 + 3},
                     {x0 + W - 4, y0 + 1}});
}

void TTenroDrawUtil::draw_Frame(QImage &img, const QRect &r, int fillAlpha, bool darken)
{
    if (img.isNull() || r.width() < 4 || r.height() < 4)
        return;
    QPainter p(&img);
    const QPolygon out = frame_Outline(r);
    if (fillAlpha >= 0) {
        // Both 0 and 255 select the default of 98, so the strongest fill that can be asked for is
        // 254.
        if (fillAlpha == 0 || fillAlpha > 254)
            fillAlpha = FRAME_FILL_ALPHA;
        // Without a pen the fill has no border of its own; the two frame lines are blended over it
        // afterwards.
        p.setPen(Qt::NoPen);
        p.setBrush(darken ? QColor(0, 0, 0, fillAlpha) : QColor(255, 255, 255, fillAlpha));
        p.drawPolygon(out);
    }
    drawFrameLines(p, out, frame_InnerEdge(r));
}

void TTenroDrawUtil::draw_FrameGdu(QImage &img, const QRect &r, int topAlpha, int btmAlpha, bool darken)
{
    // One alpha out of range drops the gradient altogether for an even default fill. Unlike in
    // draw_Frame, 0 is a real value here and means fully transparent.
    if (topAlpha < 0 || topAlpha > 255 || btmAlpha < 0 || btmAlpha > 255) {
        draw_Frame(img, r, FRAME_FILL_ALPHA, darken);
        return;
    }
    if (img.isNull() || r.width() < 4 || r.height() < 4)
        return;
    QPainter p(&img);
    const QPolygon out = frame_Outline(r);
    const int c = darken ? 0 : 255;
    QLinearGradient lg(r.left(), r.top(), r.left(), r.top() + r.height());
    lg.setColorAt(0, QColor(c, c, c, topAlpha));
    lg.setColorAt(1, QColor(c, c, c, btmAlpha));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawPolygon(out);
    drawFrameLines(p, out, frame_InnerEdge(r));
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, int fillAlpha, bool darken)
{
    if (!img)
        return;
    // The frame follows the picture's rectangle, so the picture is matched to the control before
    // that rectangle is read.
    img->size_PictureToCtrl();
    draw_Frame(img->Picture, img->Picture.rect(), fillAlpha, darken);
    img->update();
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, bool darken)
{
    draw_Image_RecAndMore(img, FRAME_FILL_ALPHA, darken);
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, int topAlpha, int btmAlpha, bool darken)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    draw_FrameGdu(img->Picture, img->Picture.rect(), topAlpha, btmAlpha, darken);
    img->update();
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, const QRect &r, int fillAlpha, bool darken)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    draw_Frame(img->Picture, r, fillAlpha, darken);
    img->update();
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, const QRect &r, int topAlpha, int btmAlpha, bool darken)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    draw_FrameGdu(img->Picture, r, topAlpha, btmAlpha, darken);
    img->update();
}

void TTenroDrawUtil::draw_Image_RecAndMore(TTenroImage *img, const QImage &bak, int fillAlpha, bool darken)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    if (!bak.isNull()) {
        QPainter p(&img->Picture);
        QPainterPath clip;
        // Clipping to the outline keeps the background out of the four cut corners, which would
        // otherwise be painted square.
        clip.addPolygon(QPolygonF(frame_Outline(img->Picture.rect())));
        clip.closeSubpath();
        p.setClipPath(clip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(img->Picture.rect(), bak);
    }
    // The painter above, with its clip, has ended with its block, so draw_Frame can open its own.
    // A negative fill alpha puts only the two lines over the background.
    draw_Frame(img->Picture, img->Picture.rect(), fillAlpha, darken);
    img->update();
}

void TTenroDrawUtil::draw_Btmap_RecAndMore(QImage &bmp, int fillAlpha, bool darken)
{
    const int W = bmp.width(), H = bmp.height();
    if (bmp.isNull() || W < 6 || H < 6)
        return;
    // These points are not those of frame_Outline: the rightmost is W - 2 and the lowest H - 3,
    // which leaves the last column and the last two rows unpainted.
    const QPolygon out(
        {{2, 0}, {0, 2}, {0, H - 4}, {2, H - 3}, {W - 4, H - 3}, {W - 2, H - 4}, {W - 2, 2}, {W - 4, 0}});
    const QPolygon in({{3, 1}, {1, 3}, {1, H - 5}, {3, H - 3}, {W - 5, H - 3}, {W - 3, H - 5}, {W - 3, 5}, {W - 5, 1}});
    QPainter p(&bmp);
    if (fillAlpha >= 0) {
        if (fillAlpha == 0 || fillAlpha > 254)
            fillAlpha = FRAME_FILL_ALPHA;
        p.setPen(Qt::NoPen);
        p.setBrush(darken ? QColor(0, 0, 0, fillAlpha) : QColor(255, 255, 255, fillAlpha));
        p.drawPolygon(out);
    }
    drawFrameLines(p, out, in);
}

void TTenroDrawUtil::draw_ImgRectBoard(TTenroImage *img, unsigned int col)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    QPainter p(&img->Picture);
    p.setPen(QPen(trs_DfColorToGDIColor(col), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws on the far edge as well, so the size is one less; at full size the
    // right and bottom lines would fall outside the picture.
    p.drawRect(QRectF(0, 0, img->Picture.width() - 1, img->Picture.height() - 1));
    p.end();
    img->update();
}

void TTenroDrawUtil::draw_Imgage_RDAlpha(QImage &img, const QRect &area, int alpha1, int alpha2, bool gdu, bool white)
{
    if (img.isNull() || area.isEmpty())
        return;
    const int c = white ? 255 : 0;
    QPainter p(&img);
    // Equal alphas need no gradient. In the even fill alpha2 plays no part.
    if (gdu && alpha1 != alpha2)
        fillVGradient(p, area, QColor(c, c, c, qBound(0, alpha1, 255)), QColor(c, c, c, qBound(0, alpha2, 255)));
    else
        p.fillRect(area, QColor(c, c, c, qBound(0, alpha1, 255)));
}

void TTenroDrawUtil::draw_Imgage_RDAlpha(TTenroImage *img, const QRect &area, int alpha1, int alpha2, bool gdu,
                                         bool white)
{
    if (!img)
        return;
    img->size_PictureToCtrl();
    draw_Imgage_RDAlpha(img->Picture, area, alpha1, alpha2, gdu, white);
    img->update();
}

// ---- paths and colours ----------------------------------------------------------------------------------

int TTenroDrawUtil::calc_RoundRadius(int w, int r)
{
    // For a width of 20 a radius of 15 becomes 9, while 10 still fits and stays. The floor of 2
    // below wins for very narrow shapes.
    if (r > w / 2)
        r = w / 2 - 1;
    return qMax(2, r);
}

bool TTenroDrawUtil::doSetPath_RoundRect2(int x, int y, int w, int h, QPainterPath *outer, QPainterPath *inner, int r)
{
    // On false neither path has been touched, so the caller's old contents remain.
    if (!outer || w < 4 || h < 4)
        return false;
    r = calc_RoundRadius(w, r);
    // arcTo takes the box of the whole circle, hence the diameter.
    const int d = 2 * r;
    QPainterPath o;
    o.arcMoveTo(x, y, d, d, 180);
    // Qt counts angles counter-clockwise from three o'clock, so the sweeps of -90 run clockwise
    // round the shape. Each arcTo first draws a straight line to where its arc starts, and these
    // lines form the sides.
    o.arcTo(x, y, d, d, 180, -90);
    o.arcTo(x + w - d, y, d, d, 90, -90);
    o.arcTo(x + w - d, y + h - d, d, d, 0, -90);
    o.arcTo(x, y + h - d, d, d, 270, -90);
    o.closeSubpath();
    *outer = o;
    if (inner) {
        QPainterPath i;
        i.arcMoveTo(x + 1, y + 1, d - 2, d - 2, 180);
        i.arcTo(x + 1, y + 1, d - 2, d - 2, 180, -90);
        i.arcTo(x + w - d + 1, y + 1, d - 2, d - 2, 90, -90);
        i.arcTo(x + w - d + 1, y + h - d + 1, d - 2, d - 2, 0, -90);
        i.arcTo(x + 1, y + h - d - 1, d, d, 270, -90);
        i.closeSubpath();
        *inner = i;
    }
    return true;
}

QColor TTenroDrawUtil::trs_DfColorToGDIColor(int alpha, unsigned int col)
{
    return trs_VclColor(col, alpha);
}

QColor TTenroDrawUtil::trs_DfColorToGDIColor(unsigned int col)
{
    return trs_VclColor(col, 255);
}

double TTenroDrawUtil::luminance(const QColor &c)
{
    // The weights below apply to linear light, so the sRGB curve is undone first: a channel of 128
    // (0.502) becomes about 0.216. Near black the curve is a straight line.
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double TTenroDrawUtil::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero and sets the upper limit: 1.05 / 0.05 = 21 for white on
    // black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

unsigned int TTenroDrawUtil::trs_DfColorToDepper(unsigned int col)
{
    // Dark channels stay as they are, since subtracting 6 from a small unsigned value would wrap
    // round to a huge one.
    auto dn = [](unsigned int c) { return c <= 12 ? c : c - 6; };
    // Red sits in the low byte. 0x00C8640A has red 10, green 100 and blue 200; red stays, the
    // others become 94 and 194, giving 0x00C25E0A. The top byte is dropped.
    const unsigned int r = dn(col & 0xFF), g = dn((col >> 8) & 0xFF), b = dn((col >> 16) & 0xFF);
    return r | (g << 8) | (b << 16);
}
