// Background, borders, translucent fills and gradients of the four button faces.
#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// Grey of level g with opacity a; an a below 255 lets the picture under a border line show
// through.
QColor grey(int g, int a)
{
    return QColor(g, g, g, a);
}
const QColor HIGHLIGHT(255, 190, 38, 145);

void line(QPainter &g, const QColor &c, int x1, int y1, int x2, int y2)
{
    g.setPen(QPen(c, 1));
    g.drawLine(x1, y1, x2, y2);
}

// A one-pixel pen makes the outline cover w + 1 by h + 1 pixels, so callers pass the wanted size
// less one: W - 1 for a frame that ends on column W - 1.
void rectLine(QPainter &g, const QColor &c, int x, int y, int w, int h)
{
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(x, y, w, h));
}

void polyLine(QPainter &g, const QColor &c, const QPolygon &pts)
{
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(pts);
}

void polyFill(QPainter &g, const QBrush &b, const QPolygon &pts)
{
    g.setPen(Qt::NoPen);
    g.setBrush(b);
    g.drawPolygon(pts);
    g.setBrush(Qt::NoBrush);
}

// Paints a white ramp whose opacity runs from aTop to aBottom over span but fills just the fill
// rectangle, so fill can show a slice of a taller ramp. The alphas are clamped because QColor
// accepts only 0 to 255.
void vGradient(QPainter &g, const QRect &span, const QRect &fill, int aTop, int aBottom)
{
    // The end point is top + height, since QRect::bottom() lies one pixel higher.
    QLinearGradient lg(span.left(), span.top(), span.left(), span.top() + span.height());
    lg.setColorAt(0, QColor(255, 255, 255, qBound(0, aTop, 255)));
    lg.setColorAt(1, QColor(255, 255, 255, qBound(0, aBottom, 255)));
    g.fillRect(fill, lg);
}
} // namespace

void TKZImgGdiBitBtn::draw_Stretched(QPainter &g, const QImage &P)
{
    if (!P.isNull())
        g.drawImage(QRect(0, 0, width(), height()), P);
}

// The order of the tests picks the look: a held press that stays raised, then the translucent
// faces, then borders limited to hot and pressed. What is left takes the general path at the end.
// Each early case returns so that a face is not painted twice.
void TKZImgGdiBitBtn::draw_BtnBkImgWithBoard(QPainter &g, int f, const QImage &P)
{
    if (f == FACE_HOT || f == FACE_PRESS) {
        if (f == FACE_PRESS && is_HeldDown() && is_DownRaise && !transparent_prs) {
            if (!is_dwboard && !only_hotboard) {
                draw_Stretched(g, P);
            } else if (!is_bdRndRec) {
                draw_Stretched(g, P);
                draw_BtnBoardLine(g, f);
            } else if (!P.isNull()) {
                draw_BtnRndRectBoard(g, f, P);
            }
            return;
        }
        if (f == FACE_HOT ? transparent_hot : transparent_prs) {
            draw_Translucent(g, f);
            return;
        }
        // Gives opaque hot and pressed faces their border even with is_dwboard off; an opaque
        // normal face with the same flags falls to the end and shows just the picture.
        if (only_hotboard) {
            if (!is_bdRndRec) {
                draw_Stretched(g, P);
                draw_BtnBoardLine(g, f);
            } else if (!P.isNull()) {
                draw_BtnRndRectBoard(g, f, P);
            }
            return;
        }
    } else if (f == FACE_NORM && ss_nmst_transpt) {
        draw_Translucent(g, f);
        return;
    }
    // A null P still gets its rounded border here, because draw_BtnRndRectBoard skips only the
    // background step.
    if (is_dwboard && is_bdRndRec) {
        draw_BtnRndRectBoard(g, f, P);
    } else {
        draw_Stretched(g, P);
        if (is_dwboard)
            draw_BtnBoardLine(g, f);
    }
}

void TKZImgGdiBitBtn::draw_Translucent(QPainter &g, int f)
{
    if (!is_dwboard && !only_hotboard) {
        g.fillRect(QRect(0, 0, width(), height()), QColor(255, 255, 255, 128));
    } else if (is_bdRndRec) {
        // The rounded variant does its own fill, as a full rectangle would spill into the cut
        // corners.
        draw_BtnRndRectBoard_HotTransParent(g, f);
    } else {
        // The wash goes down before the border, or it would pale the lines.
        g.fillRect(QRect(0, 0, width(), height()), QColor(255, 255, 255, 128));
        draw_OnlyBoard_HotTransParent(g, f);
    }
}

// Light and shadow lines: raised puts the light on the left and top, sunken on the right and bottom.
void TKZImgGdiBitBtn::draw_Lines3D(QPainter &g, bool raised, bool rounded, int lightAlpha)
{
    const int W = width(), H = height();
    const QColor lt(255, 255, 255, lightAlpha), dk(0, 0, 0, 85);
    const QColor lt2(255, 255, 255, 85);
    // lightAlpha counts only when raised; the sunken light is fixed at 85. For example, raised
    // with 185 gives white 185 on the left and top and black 85 on the right and bottom.
    const QColor &a = raised ? lt : dk;  // left and top
    const QColor &b = raised ? dk : lt2; // right and bottom
    // Rounded lines stop short of the corners: at W = 100 the top line runs from x = 2 to 97,
    // while the square one starts at 1.
    if (rounded) {
        line(g, a, 1, H - 2, 1, 2);
        line(g, a, 2, 1, W - 3, 1);
        line(g, b, W - 2, H - 3, W - 2, 2);
        line(g, b, W - 3, H - 2, 2, H - 2);
    } else {
        line(g, a, 1, H - 2, 1, 1);
        line(g, a, 1, 1, W - 3, 1);
        line(g, b, W - 2, H - 2, W - 2, 1);
        line(g, b, W - 2, H - 2, 2, H - 2);
    }
}

void TKZImgGdiBitBtn::draw_BtnBoardLine(QPainter &g, int f)
{
    const int W = width(), H = height();
    // The outer frame takes the edge pixels and the inner one lies a pixel further in: at W = 100,
    // columns 0 and 99, then 1 and 98.
    rectLine(g, grey(f == FACE_HOT || f == FACE_PRESS ? 66 : 86, 255), 0, 0, W - 1, H - 1);
    if (f == FACE_DISABLE)
        return;
    if (Is_InLine3D) {
        draw_Lines3D(g, f != FACE_PRESS, false, 85);
        return;
    }
    rectLine(g, f == FACE_NORM ? grey(242, 185) : f == FACE_HOT ? HIGHLIGHT : grey(188, 145), 1, 1, W - 3, H - 3);
}

// Draws a half-transparent two-pixel diagonal in each corner, so the cut corners of the rounded
// outline blend into what is already painted there.
void TKZImgGdiBitBtn::draw_CornerDots(QPainter &g, int gr)
{
    const int W = width(), H = height();
    const QColor c = grey(gr, 128);
    line(g, c, 1, 1, 0, 0);
    line(g, c, W - 2, 1, W - 1, 0);
    line(g, c, W - 1, H - 1, W - 2, H - 2);
    line(g, c, 1, H - 2, 0, H - 1);
}

void TKZImgGdiBitBtn::draw_BtnRndRectBoard(QPainter &g, int f, const QImage &P)
{
    const int W = width(), H = height();
    if (!P.isNull()) {
        // With the gradient on, P is not drawn and only its being non-null matters. A disabled
        // face keeps the picture, since draw_GduChgBkImg paints nothing for it.
        if (is_GduChgDraw && f != FACE_DISABLE) {
            draw_GduChgBkImg(g, f);
        } else {
            // Clipping to the outer polygon leaves the pixels beyond the rounded corners
            // untouched. The restore must come before the borders, or the clip would also cut the
            // corner dots.
            QPainterPath clip;
            clip.addPolygon(QPolygonF(rndtpt_out));
            clip.closeSubpath();
            g.save();
            g.setClipPath(clip);
            g.drawImage(QRect(0, 0, W, H), P);
            g.restore();
        }
    }
    // A held press that stays raised is lit like the hot face in 3D; otherwise its inner line is
    // pale white instead of the highlight.
    const bool raisedHeld = f == FACE_PRESS && is_HeldDown() && is_DownRaise && !transparent_prs;
    if (f == FACE_NORM) {
        if (Is_InLine3D)
            draw_Lines3D(g, true, true, 85);
        else
            polyLine(g, grey(242, 185), rndtpt_in);
    }
    if (f == FACE_NORM || f == FACE_DISABLE) {
        polyLine(g, grey(86, 196), rndtpt_out);
        draw_CornerDots(g, 86);
        return;
    }
    if (f == FACE_HOT || raisedHeld) {
        if (Is_InLine3D)
            draw_Lines3D(g, true, true, 85);
        else
            polyLine(g, f == FACE_HOT ? HIGHLIGHT : QColor(255, 255, 255, 85), rndtpt_in);
    } else if (ss_bktrspt && is_HeldDown()) {
        // A held button under ss_bktrspt gets the grey inner line, and this test comes before
        // Is_InLine3D, so it wins over the sunken 3D lines.
        polyLine(g, grey(188, 145), rndtpt_in);
    } else if (Is_InLine3D) {
        draw_Lines3D(g, false, true, 85);
    } else {
        polyLine(g, HIGHLIGHT, rndtpt_in);
    }
    polyLine(g, grey(66, 196), rndtpt_out);
    draw_CornerDots(g, 66);
}

void TKZImgGdiBitBtn::draw_BtnRndRectBoard_HotTransParent(QPainter &g, int f)
{
    // The gradient replaces the flat wash; both are translucent white, so what was painted earlier
    // stays visible.
    if (is_GduChgDraw)
        draw_GduChgBkImg(g, f);
    else
        polyFill(g, QColor(255, 255, 255, f == FACE_NORM || f == FACE_DISABLE ? 88 : 128), rndtpt_out);
    const bool raisedHeld = f == FACE_PRESS && is_HeldDown() && is_DownRaise && !transparent_prs;
    if (Is_InLine3D) {
        if (f == FACE_HOT || raisedHeld) {
            // The light lines use 185 here instead of the usual 85, as they must stand out from a
            // white wash.
            draw_Lines3D(g, true, true, 185);
            polyLine(g, grey(86, 255), rndtpt_out);
        } else if (f == FACE_PRESS) {
            draw_Lines3D(g, false, true, 85);
            polyLine(g, grey(66, 255), rndtpt_out);
        }
    } else {
        polyLine(g, grey(66, 255), rndtpt_out);
        polyLine(g, f == FACE_NORM ? QColor(255, 255, 255, 145) : HIGHLIGHT, rndtpt_in);
    }
    draw_CornerDots(g, 86);
}

// Draws lines only; draw_Translucent lays the wash down first. In the 3D style the inner line is
// replaced by light and shadow, hence the early return.
void TKZImgGdiBitBtn::draw_OnlyBoard_HotTransParent(QPainter &g, int f)
{
    const int W = width(), H = height();
    rectLine(g, grey(66, 255), 0, 0, W - 1, H - 1);
    if (Is_InLine3D) {
        if (f == FACE_HOT)
            draw_Lines3D(g, true, false, 85);
        else if (f == FACE_PRESS)
            draw_Lines3D(g, false, false, 85);
        return;
    }
    rectLine(g, ss_bktrspt && is_HeldDown() ? grey(188, 145) : HIGHLIGHT, 1, 1, W - 3, H - 3);
}

// Lays white ramps of varying opacity over what is there and needs bk_imgctrl to be set. A
// disabled face matches neither branch and stays as it is.
void TKZImgGdiBitBtn::draw_GduChgBkImg(QPainter &g, int f)
{
    if (!bk_imgctrl)
        return;
    const int W = width(), H = height();
    if (f == FACE_NORM || f == FACE_HOT) {
        const int st = f == FACE_NORM ? ss_gdualpha_nm_st : ss_gdualpha_hot_st;
        const int ed = f == FACE_NORM ? ss_gdualpha_nm_end : ss_gdualpha_hot_end;
        int top = 88, bottom = 168;
        // Both alphas must be non-negative to replace the defaults 88 and 168; one negative value
        // drops the pair. With st = 40 and ed = 200, Is_GduDcd runs 40 down to 200 at the bottom,
        // and without it 200 at the top to 40.
        if (st >= 0 && ed >= 0) {
            top = Is_GduDcd ? st : ed;
            bottom = Is_GduDcd ? ed : st;
        }
        const QRect r(1, 1, W - 2, H - 2);
        vGradient(g, r, r, top, bottom);
    } else if (f == FACE_PRESS) {
        if (Is_PrsGduDraw) {
            // The ramp is measured over grct_gdchg_3 but painted in grct_gdchg_4 alone.
            vGradient(g, grct_gdchg_3, grct_gdchg_4, 226, Alpha_GduStart);
        } else {
            // The ramp ends at 238, the same opacity as the flat fill of grct_gdchg_2, so no step
            // shows where the two adjoin.
            vGradient(g, grct_gdchg_1, grct_gdchg_1, Alpha_GduStart, 238);
            g.fillRect(grct_gdchg_2, QColor(255, 255, 255, 238));
        }
    }
}
