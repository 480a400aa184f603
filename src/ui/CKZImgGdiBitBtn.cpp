/*
 * Composes each look of the button into one image and lets the paint event merely copy it. Setters
 * store the look; to_rePaint then places caption and icon, picks the face for the state and has
 * crt_DwDrctBmp build it into pic_face. Nothing is composed before the first paint event, which
 * also captures the background, nor while the button is hidden. Mouse and enable events change the
 * face through the same path, and a left release inside the button ends in Click.
 */
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr auto contrast = &TTenroDrawUtil::contrast;

// A greyed caption still has to be read: the disabled colour, moved towards black or white
// (whichever lies further from the face under the caption) until it stands out 4.5 : 1 against
// both the face's most frequent colour and its mean, with room for the softened edges of thin strokes.
QColor readableOn(const QImage &face, const QRect &r, const QColor &want, const QColor &behind)
{
    double sum[3] = {0, 0, 0};
    int n = 0;
    QHash<QRgb, int> count;
    const QRect in = r.intersected(face.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            // where the face is clear, what lies behind the button shows
            const QColor c = face.pixelColor(x, y);
            // Plain alpha blending: a half-clear black pixel over a white ground counts as mid
            // grey.
            const double a = c.alphaF();
            const QColor shown = QColor::fromRgbF(float(c.redF() * a + behind.redF() * (1 - a)),
                                                  float(c.greenF() * a + behind.greenF() * (1 - a)),
                                                  float(c.blueF() * a + behind.blueF() * (1 - a)));
            sum[0] += shown.redF();
            sum[1] += shown.greenF();
            sum[2] += shown.blueF();
            ++count[shown.rgb()];
            ++n;
        }
    // A caption rectangle wholly outside the face gives no samples. Returning here also keeps the
    // division and the first hash entry below valid.
    if (n == 0)
        return want;
    const QColor mean = QColor::fromRgbF(float(sum[0] / n), float(sum[1] / n), float(sum[2] / n));
    QRgb most = count.cbegin().key();
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    // The weaker of the two contrasts decides. The bar is 5.0 rather than 4.5, which is the room
    // left for softened edges.
    const auto reads = [&](const QColor &c) { return std::min(contrast(c, mean), contrast(c, QColor(most))) >= 5.0; };
    if (reads(want))
        return want;
    const QColor to = contrast(Qt::black, mean) >= contrast(Qt::white, mean) ? QColor(Qt::black) : QColor(Qt::white);
    // small steps: the first grey that reads is kept, so the caption stays as grey as it may
    QColor c = want;
    // Each step covers a fortieth of the way: from grey 128 towards black that is about 3 levels.
    // Step 40 is black or white itself, so the loop ends with the extreme even if that does not
    // reach the bar.
    for (int step = 1; step <= 40 && !reads(c); ++step) {
        const double f = step / 40.0;
        c = QColor::fromRgbF(float(want.redF() + (to.redF() - want.redF()) * f),
                             float(want.greenF() + (to.greenF() - want.greenF()) * f),
                             float(want.blueF() + (to.blueF() - want.blueF()) * f));
    }
    return c;
}

// A disabled face: no colour, its shading squeezed to keep of what it was around its mean grey,
// then mixed by share with what lies behind it (under, the same size). The face so recedes into
// its surroundings, light room or dark, and cannot pass for a live button.
QImage greyedOut(const QImage &pic, double keep, const QImage &under, double share)
{
    // This format is not premultiplied, so the channels read below are the true colours even where
    // the pixel is partly clear.
    QImage img = pic.convertToFormat(QImage::Format_ARGB32);
    const QImage bg = under.convertToFormat(QImage::Format_RGB32);
    const auto grey = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    double sum = 0, weight = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Weighted by alpha, so clear corners do not pull the mean towards black.
            sum += grey(line[x]) * qAlpha(line[x]);
            weight += qAlpha(line[x]);
        }
    }
    const double mean = weight > 0 ? sum / weight : 0;
    // Moves v towards b by share: v = 140 over b = 40 with share 0.65 gives 140 - 65 = 75.
    const auto mix = [share](double v, int b) { return qBound(0, int(std::lround(v + (b - v) * share)), 255); };
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // With a mean of 120 and keep 0.25, a grey of 200 comes down to 140 and one of 40
            // comes up to 100.
            const double v = mean + (grey(line[x]) - mean) * keep;
            // A pixel with nothing behind it in bg is mixed with its own colour instead.
            const QRgb b = bg.valid(x, y) ? bg.pixel(x, y) : line[x];
            line[x] = qRgba(mix(v, qRed(b)), mix(v, qGreen(b)), mix(v, qBlue(b)), qAlpha(line[x]));
        }
    }
    return img;
}

// A disabled icon: grey and half through to the face under it.
QImage greyedIcon(const QImage &pic)
{
    QImage img = pic.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            // Only the alpha is cut, to 6/10 (255 becomes 153), so the face below shows through;
            // clear pixels stay clear.
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 6 / 10);
        }
    }
    return img;
}
} // namespace

// Works out the top-left corners of caption and icon from the numbers in the input alone. There
// are four cases: no caption, caption without icon, icon beside the caption, icon above or below
// it. Positions are relative to the button, and tw must already lie within 0..W, because some
// branches use W - tw without a lower bound.
TKZBtnLayoutOut calc_BtnLabelPos(const TKZBtnLayoutIn &in)
{
    TKZBtnLayoutOut o;
    const int W = in.W, H = in.H, tw = in.tw, th = in.th, iw = in.iw, ih = in.ih;
    const int TM = in.TM, IM = in.IM, S = in.S;
    if (!in.hasCaption) {
        if (in.iconHasGraphic && in.showIcon) {
            o.icon_left = qMax(0, (W - iw) / 2);
            o.icon_top = qMax(0, (H - ih) / 2);
            if (in.iconAlign == taLeftJustify)
                o.icon_left = IM;
            else if (in.iconAlign == taRightJustify)
                o.icon_left = qMax(0, W - iw - IM);
        }
        return o;
    }
    if (!in.showIcon) {
        o.cap_top = qMax(0, (H - th) / 2);
        o.cap_left = qMax(0, (W - tw) / 2);
        // The margin counts only while it lies left of the centred position. With W = 100, tw = 90
        // and TM = 8 the caption stays at 5, which keeps its end inside the button.
        if (in.textAlign == taLeftJustify && TM < o.cap_left)
            o.cap_left = TM;
        else if (in.textAlign == taRightJustify)
            o.cap_left = qMax(0, W - tw - TM);
        return o;
    }
    if (in.layout == blGlyphLeft || in.layout == blGlyphRight) {
        o.cap_top = qMax(0, (H - th) / 2);
        o.icon_top = qMax(0, (H - ih) / 2);
        // G is the width left over beside icon, spacing and caption; with both centred, half goes
        // to each side. W = 120, iw = 16, tw = 50, S = 4 gives G = 50: icon at 25, caption at 120
        // - 50 - 25 = 45, which is 25 + 16 + 4.
        const int G = W - iw - tw - S;
        if (in.layout == blGlyphLeft) {
            if (in.iconAlign == taLeftJustify) {
                o.icon_left = (IM >= 0 && IM < W) ? IM : 0;
                if (in.textAlign == taRightJustify) {
                    o.cap_left = qMax(0, W - tw - TM);
                } else {
                    // P is the first column open to the caption: past the icon and one text
                    // margin.
                    const int P = o.icon_left + iw + TM;
                    if (P >= W) {
                        o.cap_left = W - 1;
                    } else if (in.textAlign == taLeftJustify) {
                        o.cap_left = P;
                    } else {
                        // Centres the caption between the icon's right edge and the button's. With
                        // W = 120, icon at 3, iw = 16, TM = 3 and tw = 50, P is 22, R is 51 and h
                        // is 25, so the caption starts at 22 - 3 + 25 = 44. If that would bring it
                        // closer to the icon than the margin, P is kept.
                        const int R = W - P - tw + TM;
                        if (R <= 0) {
                            o.cap_left = P;
                        } else {
                            const int h = R / 2;
                            o.cap_left = TM < h ? P - TM + h : P;
                        }
                    }
                }
            } else if (G > 0) {
                o.icon_left = G / 2;
                o.cap_left = W - tw - G / 2;
            } else {
                // No room to spare: icon and caption go to opposite edges and may overlap in the
                // middle.
                o.icon_left = 0;
                o.cap_left = W - tw;
            }
        } else {
            if (in.iconAlign == taRightJustify) {
                o.icon_left = qMax(0, W - iw - IM);
                if (in.textAlign == taLeftJustify) {
                    o.cap_left = TM <= W ? TM : 0;
                } else {
                    // T is the rightmost start that keeps the caption a margin clear of the icon,
                    // and the centred case takes the middle between TM and T. With the icon at
                    // 101, TM = 3 and tw = 50, T is 48 and the centred start is 25.
                    const int T = qMax(0, o.icon_left - TM - tw);
                    o.cap_left = in.textAlign == taRightJustify ? T : (T + TM) / 2;
                }
            } else if (G > 0) {
                o.cap_left = G / 2;
                o.icon_left = W - G / 2 - iw;
            } else {
                o.cap_left = 0;
                o.icon_left = qMax(0, W - iw);
            }
        }
        return o;
    }
    // icon above or below the caption
    o.cap_left = in.textAlign == taLeftJustify    ? TM
                 : in.textAlign == taRightJustify ? qMax(0, W - tw - TM)
                                                  : (W - tw) / 2;
    o.icon_left = in.iconAlign == taLeftJustify    ? IM
                  : in.iconAlign == taRightJustify ? qMax(0, W - iw - IM)
                                                   : qMax(0, (W - iw) / 2);
    // V is the height left over, split like G above. H = 60, ih = 24, th = 16, S = 4 gives V = 16:
    // with the icon on top, the icon goes to 8 and the caption to 60 - 16 - 8 = 36.
    const int V = H - ih - th - S;
    if (in.layout == blGlyphTop) {
        if (V > 0) {
            o.icon_top = V / 2;
            o.cap_top = H - th - V / 2;
        } else {
            o.icon_top = 0;
            o.cap_top = H - th;
        }
    } else {
        if (V > 0) {
            o.cap_top = V / 2;
            o.icon_top = H - ih - V / 2;
        } else {
            o.cap_top = 0;
            o.icon_top = H - ih;
        }
    }
    // A caption or icon taller than the button makes H - th or H - ih negative; it then starts at
    // the top edge and loses its lower part.
    o.icon_top = qMax(0, o.icon_top);
    o.cap_top = qMax(0, o.cap_top);
    return o;
}

QPolygon crt_RndOutline(int W, int H)
{
    // Coordinates name pixels, so the last column is W - 1 and the last row H - 1. Each corner is
    // cut by a diagonal two pixels long.
    return QPolygon({{2, 0}, {W - 3, 0}, {W - 1, 2}, {W - 1, H - 3}, {W - 3, H - 1}, {2, H - 1}, {0, H - 3}, {0, 2}});
}

QPolygon crt_RndInline(int W, int H)
{
    // Runs one pixel inside the outer outline and goes round each corner in a square step instead
    // of a diagonal.
    return QPolygon({{2, 1},
                     {W - 3, 1},
                     {W - 3, 2},
                     {W - 2, 2},
                     {W - 2, H - 3},
                     {W - 3, H - 3},
                     {W - 3, H - 2},
                     {2, H - 2},
                     {2, H - 3},
                     {1, H - 3},
                     {1, 2},
                     {2, 2}});
}

TKZImgGdiBitBtn::TKZImgGdiBitBtn(QWidget *parent) : QWidget(parent)
{
    btfont = font();
    col_nm = col_hot = col_prs = QColor(0, 0, 0);
    col_dsb = QColor(0x80, 0x80, 0x80);
    // enterEvent and leaveEvent choose the hot face themselves, so Qt's own hover repaints are not
    // needed.
    setAttribute(Qt::WA_Hover, false);
    resize(120, 28);
    // Qt holds back the resize event of a widget not yet shown, so the shapes for the starting
    // size are made here.
    ini_ShapePoints();
}

TKZImgGdiBitBtn::~TKZImgGdiBitBtn() = default;

void TKZImgGdiBitBtn::set_Caption(const QString &c)
{
    if (c == ss_caption)
        return;
    ss_caption = c;
    updateGeometry();
    to_rePaint();
}

void TKZImgGdiBitBtn::set_S_Enabled(bool e)
{
    // Switched on or off itself (the enabled change event has already followed the state), the
    // button comes back up.
    const bool was = ss_imgenable;
    setEnabled(e);
    // The look follows the effective state: a disabled parent keeps the button disabled.
    const bool now = isEnabled();
    if (now == was)
        return;
    ss_imgenable = now;
    ss_Down = false;
    to_rePaint();
}

void TKZImgGdiBitBtn::set_S_Font(const QFont &f)
{
    btfont = f;
    updateGeometry();
    to_rePaint();
}

void TKZImgGdiBitBtn::set_S_FontColor(const QColor &c)
{
    if (c == col_nm)
        return;
    col_nm = c;
    to_rePaint();
}

// Overwrites the pressed colour as well, so a different pressed colour has to be set after this
// call. An unchanged hot colour returns early and leaves the pressed one alone. There is no
// repaint: the colour shows when a face is next composed.
void TKZImgGdiBitBtn::set_S_HotFontColor(const QColor &c)
{
    if (c == col_hot)
        return;
    col_hot = c;
    col_prs = c;
}

void TKZImgGdiBitBtn::set_S_PrsFontColor(const QColor &c)
{
    col_prs = c;
}
void TKZImgGdiBitBtn::set_S_DisableFontColor(const QColor &c)
{
    col_dsb = c;
}

// Like the other picture setters, this only stores the picture. It appears when the face is next
// composed, so several can be set before one to_rePaint.
void TKZImgGdiBitBtn::set_S_BKNormPic(const QImage &p)
{
    if (!p.isNull())
        pic_nm = p;
}
void TKZImgGdiBitBtn::set_S_BKHotPic(const QImage &p)
{
    if (!p.isNull())
        pic_hot = p;
}
void TKZImgGdiBitBtn::set_S_BKPressPic(const QImage &p)
{
    if (!p.isNull())
        pic_prs = p;
}
void TKZImgGdiBitBtn::set_S_BKDisablePic(const QImage &p)
{
    if (!p.isNull())
        pic_dsb = p;
}
void TKZImgGdiBitBtn::setBmpPic_Norm(const QImage &bmpval)
{
    set_S_BKNormPic(bmpval);
}

void TKZImgGdiBitBtn::set_S_ShowPic(const QImage &p)
{
    if (p.isNull()) {
        ss_ShowIcon = false;
        return;
    }
    pic_icon = p;
    ss_ShowIcon = true;
    updateGeometry();
}

void TKZImgGdiBitBtn::set_S_DisableShowPic(const QImage &p)
{
    if (!p.isNull())
        pic_icon_dsb = p;
}

void TKZImgGdiBitBtn::set_S_bkTransparent(bool t)
{
    if (t == ss_bktrspt)
        return;
    ss_bktrspt = t;
    to_rePaint();
}

void TKZImgGdiBitBtn::set_s_AlowDown(bool a)
{
    if (a == ss_AlowDown)
        return;
    // ss_Down is left as it is; is_HeldDown needs both flags, so a button that no longer toggles
    // is not shown as held.
    ss_AlowDown = a;
    if (!a)
        to_rePaint();
}

void TKZImgGdiBitBtn::set_S_TextMargin(int m)
{
    ss_txtmargin = qBound(0, m, width());
}
void TKZImgGdiBitBtn::set_S_IconMargin(int m)
{
    ss_icnmargin = qBound(0, m, width());
}

// Sets the toggle from code without emitting clicked(). A disabled button ignores the request, and
// one that may not stay down is always reset to up.
void TKZImgGdiBitBtn::set_Down(bool d)
{
    if (!ss_AlowDown) {
        ss_Down = false;
        return;
    }
    if (ss_imgenable && d != ss_Down) {
        ss_Down = d;
        to_rePaint();
    }
}

// The control is held by a guarded pointer: passing null, or the control's destruction, brings
// back the transparent background.
void TKZImgGdiBitBtn::set_S_BKTimageCtrl(TTenroImage *img)
{
    bk_imgctrl = img;
    reSet_BakImg();
}

void TKZImgGdiBitBtn::set_DrawBoard(bool dwbd)
{
    is_dwboard = dwbd;
}
void TKZImgGdiBitBtn::set_DrawRndRectBoard(bool rdbd)
{
    is_bdRndRec = rdbd;
}
void TKZImgGdiBitBtn::set_Is3DInBoard(bool b)
{
    Is_InLine3D = b;
}
void TKZImgGdiBitBtn::set_OnlyBdInHot(bool b)
{
    only_hotboard = b;
}
void TKZImgGdiBitBtn::set_HotTransParent(bool b)
{
    transparent_hot = transparent_prs = b;
}
void TKZImgGdiBitBtn::set_HotTransParent_Only(bool b)
{
    transparent_hot = b;
}
void TKZImgGdiBitBtn::set_IsDownRaisedBd(bool b)
{
    is_DownRaise = b;
}
void TKZImgGdiBitBtn::set_GduStartAlpha(int gdalval)
{
    // Stored 8 lower than given: 176 yields the field's initial 168.
    Alpha_GduStart = gdalval - 8;
}

// Takes all four values or none: one outside 0..255 leaves the old set in place. The initial -1,
// meaning not set, can thus not be restored through here.
void TKZImgGdiBitBtn::set_GduNmHotAlpha(int nmst, int nmed, int hotst, int hoted)
{
    for (int v : {nmst, nmed, hotst, hoted})
        if (v < 0 || v > 255)
            return;
    ss_gdualpha_nm_st = nmst;
    ss_gdualpha_nm_end = nmed;
    ss_gdualpha_hot_st = hotst;
    ss_gdualpha_hot_end = hoted;
}

int TKZImgGdiBitBtn::gdu_Alpha(int i) const
{
    const int v[4] = {ss_gdualpha_nm_st, ss_gdualpha_nm_end, ss_gdualpha_hot_st, ss_gdualpha_hot_end};
    return i >= 0 && i < 4 ? v[i] : -1;
}

// Everything here depends on the size, so it must run again after each resize. The first two bands
// split the inside at half height without a gap: H = 28 gives rows 1 to 13, then from row 14 on.
void TKZImgGdiBitBtn::ini_ShapePoints()
{
    const int W = width(), H = height();
    rndtpt_out = crt_RndOutline(W, H);
    rndtpt_in = crt_RndInline(W, H);
    grct_gdchg_1 = QRect(1, 1, W - 2, H / 2 - 1);
    grct_gdchg_2 = QRect(1, H / 2, W - 2, H - H / 2 + 1);
    grct_gdchg_3 = grct_gdchg_4 = QRect(1, 1, W - 2, H);
}

QFont TKZImgGdiBitBtn::fit_Font() const
{
    QFont f = btfont;
    const int room = width() - 2;
    if (ss_caption.isEmpty() || room <= 0)
        return f;
    const qreal pt = f.pointSizeF(), px = f.pixelSize();
    // Each step is taken from the original size, not from the last one: 12 pt goes 11.33, 10.67
    // and so on down to 8 at step 6. A caption still too wide then is used at that size.
    for (int step = 1; step <= 6 && QFontMetrics(f).horizontalAdvance(ss_caption) > room; ++step) {
        // A font sized in pixels reports a point size of -1 and the other way round, so the
        // positive one tells which to scale.
        if (pt > 0)
            f.setPointSizeF(pt * (1.0 - step / 18.0));
        else if (px > 0)
            f.setPixelSize(qMax(1, int(px * (1.0 - step / 18.0))));
        else
            break;
    }
    return f;
}

// Shared by both size hints, which differ only in the font passed. For a caption 50 wide beside a
// 16 pixel icon with the default margins and spacing, the width is 50 + 6 + 4 + 16 + 3 = 79. With
// neither caption nor icon the plain widget hint applies.
QSize TKZImgGdiBitBtn::need_Size(const QFont &f) const
{
    const bool icon = ss_ShowIcon && !pic_icon.isNull();
    if (ss_caption.isEmpty())
        return icon ? pic_icon.size() + QSize(2 * ss_icnmargin, 2 * ss_icnmargin) : QWidget::sizeHint();
    const QFontMetrics fm(f);
    const int tw = fm.horizontalAdvance(ss_caption) + 2 * ss_txtmargin, th = fm.height() + 4;
    if (!icon)
        return QSize(tw, th);
    const QSize is = pic_icon.size();
    if (ss_layout == blGlyphLeft || ss_layout == blGlyphRight)
        return QSize(tw + ss_spacing + is.width() + ss_icnmargin, qMax(th, is.height() + 2 * ss_icnmargin));
    return QSize(qMax(tw, is.width() + 2 * ss_icnmargin), th + ss_spacing + is.height() + ss_icnmargin);
}

QSize TKZImgGdiBitBtn::sizeHint() const
{
    return need_Size(btfont);
}

QSize TKZImgGdiBitBtn::minimumSizeHint() const
{
    // the smallest font fit_Font draws: two thirds of the button's
    QFont f = btfont;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 2.0 / 3.0);
    else if (f.pixelSize() > 0)
        f.setPixelSize(qMax(1, f.pixelSize() * 2 / 3));
    return need_Size(f);
}

void TKZImgGdiBitBtn::set_LabelPos()
{
    TKZBtnLayoutIn in;
    in.W = width();
    in.H = height();
    // Must be the font crt_DwDrctBmp draws with, or the caption would be placed by the wrong
    // width.
    const QFontMetrics fm(fit_Font());
    in.hasCaption = !ss_caption.isEmpty();
    in.tw = qBound(0, fm.horizontalAdvance(ss_caption), in.W);
    in.th = fm.height();
    in.showIcon = ss_ShowIcon;
    in.iconHasGraphic = !pic_icon.isNull();
    in.iw = pic_icon.width();
    in.ih = pic_icon.height();
    in.layout = ss_layout;
    in.iconAlign = ss_icnalign;
    in.textAlign = ss_txtalign;
    in.TM = ss_txtmargin;
    in.IM = ss_icnmargin;
    in.S = ss_spacing;
    lay = calc_BtnLabelPos(in);
}

// Disabled outranks held down, and held down outranks hot, so a chosen toggle does not change
// under the pointer.
int TKZImgGdiBitBtn::state_Face(bool hot) const
{
    if (!ss_imgenable)
        return FACE_DISABLE;
    if (is_HeldDown())
        return FACE_PRESS;
    return hot ? FACE_HOT : FACE_NORM;
}

void TKZImgGdiBitBtn::to_drawBaseImg()
{
    to_drawBaseImg(state_Face(mouse_in));
}

void TKZImgGdiBitBtn::to_drawBaseImg(int face)
{
    now_img = face;
    const QImage img = crt_DwDrctBmp(face);
    // When no face could be made, the last good picture stays on screen. Inside paintEvent the new
    // one is copied straight afterwards, and an update() there would ask for one paint after
    // another.
    if (!img.isNull()) {
        pic_face = img;
        if (!in_paint)
            update();
    }
}

void TKZImgGdiBitBtn::set_Face(int f, bool always)
{
    if (!always && f == now_img)
        return;
    // Before the first paint there is no background to draw on. Only the number is noted; the
    // first paint then chooses the face from the state.
    if (is_fstpnt) {
        now_img = f;
        return;
    }
    to_drawBaseImg(f);
}

void TKZImgGdiBitBtn::to_rePaint()
{
    if (is_fstpnt || !isVisible())
        return;
    // The width may have shrunk since the margins were set. The cut is lasting: a margin of 10 on
    // a button 6 wide becomes 6 and stays 6 when the button grows. Margins come before the layout
    // and the layout before the drawing, as each uses the one before.
    ss_txtmargin = qBound(0, ss_txtmargin, width());
    ss_icnmargin = qBound(0, ss_icnmargin, width());
    set_LabelPos();
    to_drawBaseImg();
}

void TKZImgGdiBitBtn::reSet_BakImg()
{
    // At least one pixel each way, since an image of size zero is null and crt_DwDrctBmp would
    // refuse it.
    const QSize sz = size().expandedTo(QSize(1, 1));
    if (bk_imgctrl) {
        img_trsptbk = bk_imgctrl->part_Under(this);
    } else {
        // Qt composes the parent under a transparent face: nothing to copy.
        img_trsptbk = QImage(sz, QImage::Format_ARGB32_Premultiplied);
        img_trsptbk.fill(Qt::transparent);
    }
    to_rePaint();
}

void TKZImgGdiBitBtn::reDraw_BkChanged()
{
    // With an image control, composing a face fetches the background anew anyway, so a repaint is
    // enough.
    if (bk_imgctrl)
        to_rePaint();
    else
        reSet_BakImg();
}

// Builds the picture in layers: background, face, icon, caption. It reads the positions in lay, so
// set_LabelPos must have run for the present size and caption.
QImage TKZImgGdiBitBtn::crt_DwDrctBmp(int stidx)
{
    if (stidx < FACE_NORM || stidx > FACE_DISABLE || !isVisible())
        return {};
    const QImage P = stidx == FACE_NORM    ? pic_nm
                     : stidx == FACE_HOT   ? pic_hot
                     : stidx == FACE_PRESS ? pic_prs
                                           : pic_dsb;
    if (bk_imgctrl)
        img_trsptbk = bk_imgctrl->part_Under(this);
    if (img_trsptbk.isNull() || img_trsptbk.width() == 0 || img_trsptbk.height() == 0)
        return {};
    QImage out = img_trsptbk.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The background may have been captured at another size. It is then laid at the top left of a
    // canvas of the right size, and the rest stays clear.
    if (out.size() != size()) {
        QImage n(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        n.fill(Qt::transparent);
        QPainter cp(&n);
        cp.drawImage(0, 0, out);
        cp.end();
        out = n;
    }
    QPainter g(&out);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stidx == FACE_DISABLE && !ss_bktrspt) {
        // drawn apart, then greyed, flattened and faded into what lies behind
        QImage face(out.size(), QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        QPainter fg(&face);
        fg.setRenderHint(QPainter::SmoothPixmapTransform);
        draw_BtnBkImgWithBoard(fg, stidx, P);
        // The painter has to be finished before the image it drew on is read.
        fg.end();
        QImage under(out.size(), QImage::Format_ARGB32_Premultiplied);
        // An opaque ground first, so that greyedOut mixes with a real colour even where the
        // captured background is clear.
        under.fill(palette().color(backgroundRole()));
        QPainter(&under).drawImage(0, 0, out);
        g.drawImage(0, 0, greyedOut(face, 0.25, under, 0.65));
    } else if (!(ss_bktrspt && (stidx == FACE_NORM || stidx == FACE_DISABLE))) {
        // A see-through button has no face of its own while normal or disabled, only when hot or
        // pressed.
        draw_BtnBkImgWithBoard(g, stidx, P);
    }
    // A pressed button moves icon and caption one pixel down and right; a toggle held down with
    // is_DownRaise set keeps them in place.
    const int off = (stidx == FACE_PRESS && !(is_HeldDown() && is_DownRaise)) ? 1 : 0;
    if (ss_ShowIcon) {
        if (stidx == FACE_DISABLE) {
            // There is no fallback to the normal icon. The position was worked out from the size
            // of pic_icon, so a disabled icon of another size shares its top-left corner, not its
            // centre.
            if (!pic_icon_dsb.isNull())
                g.drawImage(lay.icon_left, lay.icon_top, greyedIcon(pic_icon_dsb));
        } else if (!pic_icon.isNull()) {
            g.drawImage(lay.icon_left + off, lay.icon_top + off, pic_icon);
        }
    }
    if (!ss_caption.isEmpty()) {
        g.setRenderHint(QPainter::TextAntialiasing);
        const QFont font = fit_Font();
        const QFontMetrics fm(font);
        const QRect cap(lay.cap_left + off, lay.cap_top + off, qMax(1, fm.horizontalAdvance(ss_caption) + 2),
                        fm.height());
        // A see-through face shows the window's own ground, whatever the button's palette says.
        QImage seen;
        // Without an image control the captured background is clear, so the colour test needs the
        // ground that really lies behind. The layers drawn so far go on top of it.
        if (stidx == FACE_DISABLE && ss_bktrspt && !bk_imgctrl) {
            seen = ground_Under();
            QPainter(&seen).drawImage(0, 0, out);
        }
        const QColor c = stidx == FACE_DISABLE
                             ? readableOn(seen.isNull() ? out : seen, cap, col_dsb, palette().color(backgroundRole()))
                         : stidx == FACE_NORM ? col_nm
                         : stidx == FACE_HOT  ? col_hot
                                              : col_prs;
        g.setFont(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
        if (stidx == FACE_DISABLE) {
            // Greyed and engraved: a relief of the far extreme one pixel down and right, the mark
            // of a switched-off caption, which still reads by its own ink.
            g.setPen(qGray(c.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black));
            g.drawText(cap.translated(1, 1), flags, ss_caption);
        }
        g.setPen(c);
        // Slanted and emboldened glyphs reach past their advance: the rectangle places the
        // caption, it does not cut it.
        g.drawText(cap, flags, ss_caption);
    }
    return out;
}

// Turns the toggle and its face before the signal, so a receiver reads the new Down(). A toggle
// released by the mouse shows hot, as the pointer is still over it. The signal comes last, and
// nothing of the button is used after it.
void TKZImgGdiBitBtn::Click()
{
    if (ss_imgenable && ss_AlowDown) {
        ss_Down = !ss_Down;
        set_Face(ss_Down ? FACE_PRESS : FACE_HOT, false);
    }
    emit clicked();
}

// Gives the window's look under the button by drawing the window into an image. While that runs,
// in_groundGrab makes the button's own paintEvent return at once, so the button is missing from
// the picture and cannot start a second grab. If the window cannot be drawn, the plain palette
// colour is returned.
QImage TKZImgGdiBitBtn::ground_Under()
{
    QImage g(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    g.fill(palette().color(backgroundRole()));
    QWidget *top = window();
    if (in_groundGrab || top == this)
        return g;
    if (in_paint) {
        // the window cannot be drawn from inside the button's own painting: the face is made
        // again right after it
        QMetaObject::invokeMethod(
            this, [this] { to_rePaint(); }, Qt::QueuedConnection);
        return g;
    }
    in_groundGrab = true;
    // Only the button's rectangle, in window coordinates, is drawn, and its corner lands at the
    // image's origin.
    top->render(&g, QPoint(), QRegion(QRect(mapTo(top, QPoint()), size())),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    in_groundGrab = false;
    return g;
}

void TKZImgGdiBitBtn::paintEvent(QPaintEvent *)
{
    if (in_groundGrab)
        return;
    is_pt_start = true;
    if (is_fstpnt || is_resized) {
        // Cleared before the call, because to_rePaint does nothing while the first paint is still
        // pending.
        is_fstpnt = false;
        is_resized = false;
        in_paint = true;
        reSet_BakImg();
        in_paint = false;
    }
    if (pic_face.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, pic_face);
}

void TKZImgGdiBitBtn::enterEvent(QEnterEvent *)
{
    // Kept up even while disabled, so a button enabled under a resting pointer comes up hot.
    mouse_in = true;
    if (ss_imgenable)
        set_Face(is_HeldDown() ? FACE_PRESS : FACE_HOT, false);
}

void TKZImgGdiBitBtn::leaveEvent(QEvent *)
{
    mouse_in = false;
    if (ss_imgenable)
        set_Face(is_HeldDown() ? FACE_PRESS : FACE_NORM, false);
}

void TKZImgGdiBitBtn::mousePressEvent(QMouseEvent *e)
{
    // Drawn even if the pressed face is already shown. ss_Down does not change until the release.
    if (e->button() == Qt::LeftButton && ss_imgenable)
        set_Face(FACE_PRESS, true);
}

// A click counts only if the button is let go inside, so dragging off cancels it. The face is
// settled before Click, which may change it again for a toggle.
void TKZImgGdiBitBtn::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Read and cleared before the enabled test, so a mark left by a double click cannot swallow a
    // later click. Qt sends press, release, double click, release: that makes one click, or two
    // with is_DblAsClick.
    const bool dbl = std::exchange(in_dblclk, false);
    if (!ss_imgenable)
        return;
    const bool inside = rect().contains(e->position().toPoint());
    set_Face(is_HeldDown() ? FACE_PRESS : (inside ? FACE_HOT : FACE_NORM), false);
    if (inside && (!dbl || is_DblAsClick))
        Click();
}

void TKZImgGdiBitBtn::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        if (ss_imgenable) {
            // A middle double click goes to OnDBClick when something listens there, else it counts
            // as an ordinary click.
            if (isSignalConnected(QMetaMethod::fromSignal(&TKZImgGdiBitBtn::OnDBClick)))
                emit OnDBClick();
            else
                Click();
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    // The first click of a double click has been given already; the second one only counts for
    // a button that takes double clicks as clicks, so that a toggle or an offer acts once.
    in_dblclk = true;
    if (is_DblAsClick)
        mousePressEvent(e);
}

void TKZImgGdiBitBtn::resizeEvent(QResizeEvent *)
{
    ini_ShapePoints();
    // The face is rebuilt by the next paintEvent, so several resizes in a row cost one
    // composition.
    is_resized = true;
    update();
}

void TKZImgGdiBitBtn::changeEvent(QEvent *e)
{
    // A parent switched on or off: follow it without pinning the state on the button itself,
    // or the button would stay disabled after its parent is enabled again. A held-down button
    // (the chosen tab) is held down again when its parent is back.
    if (e->type() == QEvent::EnabledChange && isEnabled() != ss_imgenable) {
        ss_imgenable = isEnabled();
        to_rePaint();
    }
    QWidget::changeEvent(e);
}

void TKZImgGdiBitBtn::showEvent(QShowEvent *)
{
    // Faces are not composed while hidden, so changes made in the meantime are drawn now. Before
    // the first paint, paintEvent does this itself.
    if (!is_fstpnt)
        to_rePaint();
}
