/*
 * Paints the boards, stones, pieces and square marks of the games and stores them in the resource
 * libraries under fixed numbers. gen_GameLibs is the entry: it loops over sets and piece indexes,
 * calls the paint_ functions and passes the pictures to TResOut as JPEG, PNG or BMP. The painters
 * work in fractions of the requested size, so one function serves several sizes. Wood comes from
 * seeded noise without any random state, so equal arguments give equal pictures.
 */
#include "CResGen.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Smooth value noise for wood grain.
double hash2(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and a point gives
    // the same value in each run. The low 16 bits become a number from 0 to 1.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double noise(double x, double y, int seed)
{
    // floor, not a cast: a cast would round -0.3 to 0 and make the fraction negative, leaving a
    // seam at the axes.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // Eases the fraction so the slope is zero at the lattice points, which hides the grid: 0.25
    // becomes 0.156, while 0, 0.5 and 1 stay.
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    const double a = hash2(xi, yi, seed), b = hash2(xi + 1, yi, seed);
    const double c = hash2(xi, yi + 1, seed), d = hash2(xi + 1, yi + 1, seed);
    const double u = s(fx), v = s(fy);
    return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

// Adds four layers of noise, each at half the strength and about twice the frequency of the one
// before. The weights sum to 0.9375, so the result lies between 0 and 0.9375, not 1; callers
// subtract 0.5 to centre it roughly.
double fbm(double x, double y, int seed)
{
    double sum = 0, amp = 0.5;
    for (int o = 0; o < 4; ++o) {
        sum += amp * noise(x, y, seed + o * 31);
        // Slightly more than 2, so the lattices of the layers do not fall on one another and show
        // as a pattern.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum;
}

QFont cjkFont(int px, bool bold = true)
{
    QFont f(font_Cjk());
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Leaves its font and pen set on the painter.
void centeredText(QPainter &p, const QRectF &r, const QString &t, const QFont &f, const QColor &c)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A glyph as a path centred in a square.
QPainterPath glyphPath(const QString &text, const QFont &font, const QRectF &box)
{
    // Scales by the outline's bounding box, not by the font's metrics, so glyphs of different
    // fonts fill the box alike. The text must have an outline: a blank one has a box of zero size
    // to divide by.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const double scale = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    // The steps act on a point in reverse order: the glyph's centre moves to the origin, is scaled
    // there, then goes to the centre of the box.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

} // namespace

QImage paint_Wood(int w, int h, QColor base, int seed, double grain)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Greys have no hue and report -1, which fromHsvF does not take as a colour hue; they get a
    // brown one instead.
    const double bh = base.hueF() < 0 ? 0.08 : base.hueF();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Grain along y: thin dark late-wood lines with uneven spacing, a slow meander,
            // fine fibres and soft blotches.
            const double u = x + fbm(x * 0.004, y * 0.0025, seed) * 60.0;
            // The y factors are far smaller than the x factors, which stretches the pattern into
            // lines along y. Without the meander a line returns about every 84 pixels (2 pi /
            // 0.075) at grain 1, and every 140 at grain 0.6: a smaller grain means wider spacing.
            const double phase = u * 0.075 * grain + 9.0 * fbm(x * 0.006, y * 0.0009, seed + 5);
            const double ring = 0.5 + 0.5 * std::sin(phase);
            const double fine = 0.5 + 0.5 * std::sin(phase * 2.6 + 1.7 + 4.0 * fbm(x * 0.02, y * 0.001, seed + 9));
            // The high powers keep only the crests of the waves: a ring value of 0.5 drops to
            // 0.008, so dark lines stay thin between broad light bands.
            const double dark = std::pow(ring, 7.0) + 0.45 * std::pow(fine, 12.0);
            const double fibre = noise(x * 1.3, y * 0.03, seed + 7) - 0.5;
            const double blot = fbm(x * 0.008, y * 0.006, seed + 3) - 0.5;
            // dark reaches at most 1.45, which takes about 22 percent off the brightness; fibres
            // and blotches shift it by a few percent more.
            const double v = base.valueF() * (1.0 - 0.15 * dark - 0.06 * fibre + 0.10 * blot);
            const double sat = base.saturationF() * (1.0 + 0.18 * dark - 0.1 * blot);
            // The sums can leave 0..1 for a bright or strongly coloured base, and fromHsvF accepts
            // only that range.
            line[x] = QColor::fromHsvF(bh, qBound(0.0, sat, 1.0), qBound(0.0, v, 1.0)).rgb();
        }
    }
    return img;
}

// Set 0 is glossy, set 1 matte slate for black and striped shell for white, set 2 flat. Other set
// numbers fall through to the matte black or the plain white stone.
QImage paint_GoStone(bool black, int set, int size)
{
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps the edge clear of the picture border: at size 96 the margin is 3.84 and the disc 88.32
    // wide.
    const double m = size * 0.04;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    const QPointF c = r.center();
    const double rad = r.width() / 2;
    if (set == 2) {
        // Flat stones with a crisp rim.
        p.setPen(QPen(black ? QColor(10, 10, 10) : QColor(60, 60, 60), size * 0.03));
        p.setBrush(black ? QColor(28, 28, 30) : QColor(246, 246, 240));
        p.drawEllipse(r.adjusted(size * 0.02, size * 0.02, -size * 0.02, -size * 0.02));
        return img;
    }
    if (black) {
        // Both the centre and the focal point lie up and to the left of the middle, so the light
        // seems to fall from there; the white stone uses the same direction.
        QRadialGradient g(c.x() - rad * 0.35, c.y() - rad * 0.4, rad * 1.35, c.x() - rad * 0.3, c.y() - rad * 0.35);
        if (set == 0) {
            g.setColorAt(0.0, QColor(120, 120, 125));
            g.setColorAt(0.18, QColor(58, 58, 62));
            g.setColorAt(0.7, QColor(16, 16, 18));
            g.setColorAt(1.0, QColor(0, 0, 0));
        } else { // matte slate
            g.setColorAt(0.0, QColor(78, 80, 84));
            g.setColorAt(0.5, QColor(40, 41, 44));
            g.setColorAt(1.0, QColor(14, 14, 16));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
        // Only the glossy stone gets this soft highlight; on slate it would undo the matte look.
        if (set == 0) {
            QRadialGradient hl(c.x() - rad * 0.38, c.y() - rad * 0.45, rad * 0.32);
            hl.setColorAt(0, QColor(255, 255, 255, 150));
            hl.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(hl);
            p.drawEllipse(QPointF(c.x() - rad * 0.38, c.y() - rad * 0.45), rad * 0.32, rad * 0.24);
        }
    } else {
        QRadialGradient g(c.x() - rad * 0.3, c.y() - rad * 0.35, rad * 1.45, c.x() - rad * 0.3, c.y() - rad * 0.35);
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.55, QColor(238, 236, 228));
        g.setColorAt(0.9, QColor(196, 194, 186));
        g.setColorAt(1.0, QColor(160, 158, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
        if (set == 1) {
            // Shell stripes, faint and curved.
            p.save();
            QPainterPath clip;
            clip.addEllipse(r);
            p.setClipPath(clip);
            p.setPen(QPen(QColor(170, 165, 150, 46), size * 0.012));
            // 17 curves from 0.88 of the radius above the centre to 0.88 below. They run over the
            // full width, so the clip has to cut them to the disc.
            for (int k = -8; k <= 8; ++k) {
                const double y = c.y() + k * rad * 0.11;
                QPainterPath s;
                s.moveTo(r.left(), y + rad * 0.06);
                s.quadTo(c.x(), y - rad * 0.08, r.right(), y + rad * 0.06);
                p.drawPath(s);
            }
            // Ends the clip before the rim is drawn, which would otherwise lose its smooth edge to
            // it.
            p.restore();
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 118, 110, 120), size * 0.012));
        // Moved in by half the pen width, so the rim's outer edge falls on the stone's edge.
        p.drawEllipse(r.adjusted(size * 0.006, size * 0.006, -size * 0.006, -size * 0.006));
    }
    return img;
}

// index 0 to 6 are the red pieces and 7 to 13 the black ones, in the same order of ranks, and must
// stay within 0..13 because it reads the tables directly. Set 0 writes traditional characters on
// warm wood, any other set simplified ones on a pale disc.
QImage paint_CcPiece(int index, int set, int size)
{
    static const char *trad[14] = {"帥", "仕", "相", "傌", "俥", "炮", "兵", "將", "士", "象", "馬", "車", "砲", "卒"};
    static const char *simp[14] = {"帅", "仕", "相", "马", "车", "炮", "兵", "将", "士", "象", "马", "车", "炮", "卒"};
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool red = index < 7;
    const double m = size * 0.03;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    const QPointF c = r.center();
    const double rad = r.width() / 2;
    // Side of the disc, then its face.
    p.setPen(Qt::NoPen);
    p.setBrush(set == 0 ? QColor(150, 98, 44) : QColor(176, 160, 128));
    // The darker disc sits a little lower and the face above is shortened at the bottom, which
    // leaves a narrow band that reads as thickness.
    p.drawEllipse(r.translated(0, size * 0.015));
    QRadialGradient face(c.x() - rad * 0.3, c.y() - rad * 0.35, rad * 1.5);
    if (set == 0) {
        face.setColorAt(0, QColor(252, 226, 170));
        face.setColorAt(0.7, QColor(232, 190, 118));
        face.setColorAt(1, QColor(196, 146, 78));
    } else {
        face.setColorAt(0, QColor(255, 252, 240));
        face.setColorAt(0.75, QColor(240, 232, 210));
        face.setColorAt(1, QColor(210, 198, 170));
    }
    p.setBrush(face);
    p.drawEllipse(r.adjusted(0, 0, 0, -size * 0.015));
    const QColor ink = red ? QColor(196, 24, 20) : QColor(24, 24, 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, size * 0.025));
    p.drawEllipse(c, rad * 0.80, rad * 0.80);
    const QString t = QString::fromUtf8(set == 0 ? trad[index] : simp[index]);
    // The pixel size does not set the final size, as glyphPath scales the outline to its box.
    QFont f = cjkFont(int(size * 0.5));
    // The corners of the box are 0.52 * 1.414 = 0.735 of the radius from the centre, inside the
    // ring at 0.80, so no stroke of a character touches it.
    const QPainterPath g = glyphPath(t, f, QRectF(c.x() - rad * 0.52, c.y() - rad * 0.52, rad * 1.04, rad * 1.04));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(g);
    return img;
}

QImage paint_IcPiece(int index, int style, int size)
{
    // Solid glyphs give the body, outline glyphs the drawing.
    static const char16_t solid[6] = {0x265A, 0x265B, 0x265D, 0x265E, 0x265C, 0x265F};
    // Both tables run king, queen, bishop, knight, rook, pawn; the two must keep the same order,
    // since k picks the body from one and the lines from the other.
    static const char16_t outline[6] = {0x2654, 0x2655, 0x2657, 0x2658, 0x2656, 0x2659};
    // 0 to 5 are the light pieces, 6 to 11 the dark ones: index 8 gives k = 2, the dark bishop.
    const bool white = index < 6;
    const int k = index % 6;
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(font_Sans());
    f.setPixelSize(size);
    const QRectF box(size * 0.08, size * 0.06, size * 0.84, size * 0.86);
    // Body and lines are fitted to the same box, so they lie on one another even where the font
    // draws the two glyphs at different sizes.
    const QPainterPath body = glyphPath(QString(QChar(solid[k])), f, box);
    const QPainterPath line = glyphPath(QString(QChar(outline[k])), f, box);
    // The solid glyph's outer silhouette is filled; the outline glyph draws the details.
    QColor fillTop, fillBottom, ink;
    if (style == 1) {
        // Dark pieces well below the dark square's tone: brown on brown would not read.
        fillTop = white ? QColor(255, 246, 222) : QColor(96, 52, 24);
        fillBottom = white ? QColor(232, 212, 170) : QColor(48, 24, 10);
        ink = white ? QColor(80, 50, 20) : QColor(40, 20, 8);
    } else if (style == 2) {
        // Relief: strong light from the upper left.
        fillTop = white ? QColor(255, 255, 252) : QColor(140, 140, 150);
        fillBottom = white ? QColor(202, 196, 180) : QColor(0, 0, 0);
        ink = white ? QColor(40, 34, 24) : QColor(0, 0, 0);
    } else {
        fillTop = white ? QColor(255, 255, 255) : QColor(72, 72, 78);
        fillBottom = white ? QColor(214, 214, 206) : QColor(8, 8, 10);
        ink = white ? QColor(20, 20, 20) : QColor(0, 0, 0);
    }
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, fillTop);
    g.setColorAt(1, fillBottom);
    if (style == 2) {
        // Painted before the body, which covers all of the shadow but the part showing at the
        // lower right.
        QPainterPath sh = body.translated(size * 0.03, size * 0.04);
        p.fillPath(sh, QColor(0, 0, 0, 70));
        // Turns the gradient from vertical to diagonal, to agree with the light from the upper
        // left.
        g.setStart(box.left(), box.top());
        g.setFinalStop(box.right(), box.bottom());
    }
    p.setPen(QPen(ink, size * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    // Draws the fill with a thick outline straddling the edge. The second fill below, without a
    // pen, covers the inner half again: at size 80 a pen of 4 pixels leaves a contour of 2 outside
    // the body.
    p.drawPath(body.simplified());
    p.setPen(Qt::NoPen);
    if (white) {
        p.setBrush(g);
        p.drawPath(body);
        p.setBrush(ink);
        p.drawPath(line);
    } else {
        p.setBrush(g);
        p.drawPath(body);
        // Inner lines of the black pieces drawn light so the shape stays readable.
        p.setBrush(QColor(210, 210, 210, style == 1 ? 110 : 150));
        // Subtracting the body leaves the parts of the outline glyph that fall into its gaps;
        // drawn whole, the light lines would also cover the dark surface.
        p.drawPath(line - body);
    }
    if (k == 2 && !white) {
        // The dark bishop's mitre slit, bold enough to tell it from the pawn on the smallest
        // board (the light one shows its drawn lines well enough).
        const QRectF bb = body.boundingRect();
        p.save();
        // The slit is a thick flat-ended stroke that may reach over the edge; the clip holds it
        // inside the bishop.
        p.setClipPath(body.simplified());
        p.setPen(QPen(QColor(235, 235, 235), size * 0.12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(bb.left() + bb.width() * 0.28, bb.top() + bb.height() * 0.42),
                   QPointF(bb.left() + bb.width() * 0.72, bb.top() + bb.height() * 0.14));
        p.restore();
    }
    if (style == 2) {
        // A rim of light along the upper-left edges.
        p.setClipPath(body.simplified());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, white ? 150 : 90), size * 0.025));
        // The outline is shifted down and to the right and clipped to the body. Its upper-left
        // edge then falls inside and shows as light, while its lower-right edge falls outside and
        // vanishes.
        p.drawPath(body.translated(size * 0.02, size * 0.02));
    }
    return img;
}

// index 0 is the light man, 1 the light king, 2 the dark man and 3 the dark king. Set 0 is cream
// and brown, any other set white and red.
QImage paint_PdPiece(int index, int set, int size)
{
    const bool white = index < 2;
    const bool king = index % 2 == 1;
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.05;
    // Less high than wide, to leave room for the side below. At size 80 the face is 72 by 68.8 and
    // the side, shifted by 4, ends at 76.8.
    const QRectF r(m, m, size - 2 * m, size - 2 * m - size * 0.04);
    const QPointF c = r.center();
    const double rad = r.width() / 2;
    QColor top, side, ridge;
    if (set == 0) {
        top = white ? QColor(246, 236, 214) : QColor(46, 34, 30);
        side = white ? QColor(190, 170, 140) : QColor(18, 12, 10);
        ridge = white ? QColor(210, 192, 160) : QColor(80, 62, 54);
    } else {
        top = white ? QColor(250, 250, 250) : QColor(178, 30, 30);
        side = white ? QColor(170, 170, 170) : QColor(110, 12, 12);
        ridge = white ? QColor(205, 205, 205) : QColor(210, 70, 60);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawEllipse(r.translated(0, size * 0.05));
    QRadialGradient g(c.x() - rad * 0.35, c.y() - rad * 0.4, rad * 1.5);
    g.setColorAt(0, top.lighter(112));
    g.setColorAt(1, top.darker(112));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    // The rings are true circles measured from the width; the larger one, 28 pixels at size 80,
    // still fits into the face's half height of 34.4.
    for (double f : {0.78, 0.56}) {
        p.setPen(QPen(ridge, size * 0.03));
        p.drawEllipse(c, rad * f, rad * f);
    }
    if (king) {
        // A small crown.
        const double w = rad * 0.9, h = rad * 0.55;
        QPainterPath crown;
        // Starts at the lower left corner and goes round clockwise: outer tips at 0.75 of the
        // height, valleys at 0.35 and the middle tip at full height.
        const double x0 = c.x() - w / 2, y0 = c.y() + h / 2;
        crown.moveTo(x0, y0);
        crown.lineTo(x0, y0 - h * 0.75);
        crown.lineTo(x0 + w * 0.25, y0 - h * 0.35);
        crown.lineTo(x0 + w * 0.5, y0 - h);
        crown.lineTo(x0 + w * 0.75, y0 - h * 0.35);
        crown.lineTo(x0 + w, y0 - h * 0.75);
        crown.lineTo(x0 + w, y0);
        crown.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 10), size * 0.015));
        p.setBrush(QColor(236, 190, 50));
        p.drawPath(crown);
    }
    return img;
}

// Fills the libraries one game at a time. Numbers are built as a base plus a step per piece plus
// the set, so the steps must stay larger than the number of sets.
void gen_GameLibs(TResOut &out)
{
    // Boards: wood pictures the painters draw their lines on.
    const QColor woods[4] = {QColor(222, 176, 96), QColor(236, 200, 140), QColor(176, 120, 66), QColor(214, 190, 120)};
    // Equal to the number of boards the loop writes; the count strings of the other libraries
    // match their loops in the same way, so a new set needs both changed.
    out.putString("TENROA", 100, "4");
    // Each board has its own seed, so the grain differs and not just the colour. The last has
    // wider spacing, with grain 0.6.
    for (int k = 0; k < 4; ++k)
        out.put("TENROA", "RCDATA", 3000 + k,
                TResOut::jpeg(paint_Wood(640, 640, woods[k], 11 + k, k == 3 ? 0.6 : 1.0), 88));

    out.putString("TENROB", 200, "3");
    // Black stones are numbered from 1000 and white from 2000, so set 2 is 1002 and 2002.
    for (int k = 0; k < 3; ++k) {
        out.put("TENROB", "RCDATA", 1000 + k, TResOut::png(paint_GoStone(true, k, 96)));
        out.put("TENROB", "RCDATA", 2000 + k, TResOut::png(paint_GoStone(false, k, 96)));
    }

    // Chinese chess: river inscriptions and two piece sets.
    for (int i = 0; i < 2; ++i) {
        QImage img = new_Image(180, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        centeredText(p, img.rect(), QString::fromUtf8(i == 0 ? "楚 河" : "漢 界"), cjkFont(44, false),
                     QColor(92, 52, 20, 220));
        // Painting ends before the picture is handed on to be encoded.
        p.end();
        out.putPng("KZCCS", 900 + i, img);
    }
    out.putString("KZCCS", 600, "2");
    // The set is the last digit and the piece the hundreds: the last black piece (13) of set 1
    // gets 1001 + 1300 + 1 = 2302.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 14; ++i)
            out.putPng("KZCCS", 1001 + 100 * i + k, paint_CcPiece(i, k, 80));

    // International chess: marks, boards (background, light, dark square), piece sets.
    auto mark = [](QColor c, int kind) {
        // Draws one 80-pixel mark on a transparent ground. The colour counts for kinds 1 and 2
        // only; the shadow of kind 0 is black whatever is passed.
        QImage img = new_Image(80, 80);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == 0) { // shadow under a 3D piece
            QRadialGradient g(40, 40, 36);
            g.setColorAt(0, QColor(0, 0, 0, 110));
            g.setColorAt(1, QColor(0, 0, 0, 0));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            // The ellipse lies below the gradient's centre, so the shadow is strongest at its top
            // middle, under the piece, and fades downwards.
            p.drawEllipse(QRectF(4, 52, 72, 24));
        } else if (kind == 1) { // filled square tint
            p.fillRect(img.rect(), c);
        } else { // framed square
            p.setPen(QPen(c, 5));
            p.drawRect(QRectF(2.5, 2.5, 75, 75));
        }
        return img;
    };
    out.putPng("KZICS", 3000, mark(Qt::black, 0));
    // The last move's square is framed: a tint over the piece would hide its colour.
    out.putPng("KZICS", 3100, mark(QColor(250, 200, 30, 235), 2));
    out.putPng("KZICS", 3200, mark(QColor(250, 210, 40, 70), 1));
    out.putPng("KZICS", 3300, mark(QColor(40, 120, 230, 200), 2));
    out.putPng("KZICS", 3400, mark(QColor(60, 200, 80, 200), 2));
    out.putPng("KZICS", 3500, mark(QColor(60, 200, 80, 90), 1));
    // Two boards, two flat piece styles and one relief style follow, in agreement with these
    // strings.
    out.putString("KZICS", 600, "2");
    out.putString("KZICS", 700, "2");
    out.putString("KZICS", 800, "1");
    {
        const QColor frame[2] = {QColor(110, 62, 30), QColor(64, 82, 58)};
        const QColor light[2] = {QColor(240, 217, 181), QColor(238, 238, 210)};
        const QColor dark[2] = {QColor(181, 136, 99), QColor(118, 150, 86)};
        for (int k = 0; k < 2; ++k) {
            QImage bg = paint_Wood(640, 640, frame[k], 40 + k);
            // Board 0 has wooden squares with finer settings for their small size; board 1 has
            // plain colours. Both lie on a wooden background.
            QImage ls = k == 0 ? paint_Wood(80, 80, light[k], 50, 0.5) : new_Image(80, 80, light[k]);
            QImage ds = k == 0 ? paint_Wood(80, 80, dark[k], 60, 0.5) : new_Image(80, 80, dark[k]);
            // Background, light and dark square of a board share the last digit: board 1 has 1002,
            // 1102 and 1202.
            out.put("KZICS", "BITMAP", 1001 + k, TResOut::bmp(bg));
            out.put("KZICS", "BITMAP", 1101 + k, TResOut::bmp(ls));
            out.put("KZICS", "BITMAP", 1201 + k, TResOut::bmp(ds));
        }
    }
    // Same scheme as above: the dark pawn (11) in style 1 becomes 10001 + 1100 + 1 = 11102.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 12; ++i)
            out.putPng("KZICS", 10001 + 100 * i + k, paint_IcPiece(i, k, 80));
    // The relief pieces keep the step of 100 but have a single style, so nothing is added for a
    // set.
    for (int i = 0; i < 12; ++i)
        out.putPng("KZICS", 20001 + 100 * i, paint_IcPiece(i, 2, 80));
    // Half-size pictures in style 0, numbered without gaps from 30001 to 30012.
    for (int i = 0; i < 12; ++i)
        out.putPng("KZICS", 30001 + i, paint_IcPiece(i, 0, 40));

    // Draughts: five marks and two piece sets.
    out.putPng("KZPD", 1001, mark(QColor(250, 210, 40, 90), 1));
    out.putPng("KZPD", 1002, mark(QColor(250, 200, 30, 235), 2)); // framed, as in chess
    out.putPng("KZPD", 1003, mark(QColor(40, 120, 230, 220), 2));
    out.putPng("KZPD", 1004, mark(QColor(60, 200, 80, 220), 2));
    {
        QImage pt = new_Image(80, 80);
        QPainter p(&pt);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 80, 200));
        // A dot 24 pixels across in the middle of the square; the rest stays transparent.
        p.drawEllipse(QPointF(40, 40), 12, 12);
        p.end();
        out.putPng("KZPD", 1005, pt);
    }
    out.putString("KZPD", 100, "2");
    // Here the set makes the tens and the piece the units: the dark king (3) of set 1 gets 10014.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i)
            out.putPng("KZPD", 10001 + 10 * k + i, paint_PdPiece(i, k, 80));
}
