/*
 * Paints the user-interface pictures of a game client with QPainter and files them in a resource
 * container under a library name, a type and a number. The helpers in the unnamed namespace turn
 * an index, a size or a few colours into a QImage or a list of animation frames. They use no
 * random source and keep no state between calls, so the same arguments give the same drawing.
 * gen_UiLibs, the one function visible outside, calls them library by library and encodes the
 * results as PNG, BMP, JPEG, GIF or icon data. It also writes the small strings and lists that go
 * with the pictures, and the numbers, cell orders and counts have to stay in step with the loops
 * that fill them.
 */
#include "CResGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace {

// Builds a colour from hue, saturation and value, with alpha from 0 to 255. Callers step the hue
// by index and let it run past 1, so fmod brings it back into the range fromHsvF accepts: 0.55 +
// 33 * 0.061 = 2.563 becomes 0.563. The hue must not be negative, because fmod keeps the sign, and
// saturation and value are passed on as they are.
QColor hsv(double h, double s, double v, int a = 255)
{
    QColor c = QColor::fromHsvF(std::fmod(h, 1.0), s, v);
    c.setAlpha(a);
    return c;
}

// Gives the plain font at a size in pixels rather than points, so the text does not depend on the
// screen's resolution. The size is cut to a whole number, so 16 * 0.66 = 10.56 gives 10. The floor
// of 1 keeps a tiny picture from asking for size 0, which setPixelSize refuses.
QFont sansFont(double px, bool bold = false)
{
    QFont f(font_Sans());
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(bold);
    return f;
}

// The Chinese counterpart of sansFont, with the same rounding down (8.5 becomes 8) and the same
// floor. It is bold unless told otherwise, which keeps the dense characters readable at icon
// sizes.
QFont cjk(double px, bool bold = true)
{
    QFont f(font_Cjk());
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(bold);
    return f;
}

// A round-cornered glossy plate with a symbol: the common look of our icons.
QImage badge(int size, const QString &glyph, QColor base, bool cjkGlyph = false, bool round = false,
             QColor ink = Qt::white)
{
    // The plate is painted in layers: body, gloss, glyph shadow, glyph. An empty glyph is allowed
    // and leaves a blank plate, which readyPicture, withdrawPicture and the stone tools use as a
    // ground for their own drawing.
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts the one-pixel border on pixel centres. With a size of 16 the
    // rectangle runs from 0.5 to 15.5, so the line fills whole pixels instead of smearing over
    // two.
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(170), 1));
    p.setBrush(g);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, size * 0.22, size * 0.22);
    // Gloss on the upper half.
    QLinearGradient gl(0, 0, 0, size * 0.55);
    // The white fades from alpha 120 to 10 over 55% of the height, while the gloss shape ends at
    // 51%, so its lower edge is almost invisible. It is painted before the glyph, so the symbol is
    // not washed out.
    gl.setColorAt(0, QColor(255, 255, 255, 120));
    gl.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(QRectF(size * 0.1, size * 0.06, size * 0.8, size * 0.45), size * 0.2, size * 0.2);
    // The two fonts get different shares of the plate. At size 16 a Chinese glyph is set at 9
    // pixels (9.92 cut) and another symbol at 10 (10.56 cut).
    p.setFont(cjkGlyph ? cjk(size * 0.62) : sansFont(size * 0.66, true));
    // A shadow under a light glyph, a light edge under a dark one.
    p.setPen(ink.lightness() > 127 ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 110));
    // The shadow is the same text moved by less than a pixel to the right and one down. It has to
    // come before the real glyph, which then covers all but its edge.
    p.drawText(r.translated(0.8, 1.0), Qt::AlignCenter, glyph);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, glyph);
    return img;
}

// Button background: rounded, with a gradient, for stretching by the controls.
QImage buttonBg(int w, int h, QColor top, QColor bottom, QColor border, double radius = 4)
{
    // The parameters are the two main colours, top and bottom, and the border. Passing a top
    // darker than the bottom turns the light around, which the pressed looks in gen_UiLibs rely
    // on.
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    // The two stops at 0.49 and 0.5 lie almost on top of each other, so the colour jumps there.
    // That gives the sharp line across the middle of a glossy button instead of one smooth run.
    g.setColorAt(0.49, top.darker(106));
    g.setColorAt(0.5, bottom.lighter(106));
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    // A translucent white line one pixel inside the border. It sits at 1.5 and is 3 smaller than
    // the picture, again on pixel centres, and its radius is 1 less so that the two curves stay
    // parallel.
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), radius - 1, radius - 1);
    return img;
}

// Draws a portrait whose features come from the index by different remainders: skin by 4, hair
// colour by 5, fringe by 3, long hair by 2. For the indices 0 to 19 each pair of skin and hair
// colour comes up once, so the twenty faces that gen_UiLibs asks for all differ. The index must
// not be negative, as it selects array entries.
QImage avatar(int i, int size)
{
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The step of 0.137 moves neighbouring faces to clearly different backgrounds. Index 4 gives
    // 0.548 + 0.55 = 1.098, wrapped to 0.098.
    const double hue = std::fmod(i * 0.137 + 0.55, 1.0);
    QLinearGradient bg(0, 0, 0, size);
    bg.setColorAt(0, hsv(hue, 0.35, 0.98));
    bg.setColorAt(1, hsv(hue, 0.55, 0.80));
    p.fillRect(img.rect(), bg);
    // The size is held as a double and each coordinate below is a fraction of it, so the portrait
    // scales to other sizes without changes.
    const double s = size;
    // Shoulders.
    p.setPen(Qt::NoPen);
    // Half a turn round the colour circle makes the clothes contrast with the background. The sum
    // can pass 1, and hsv wraps it.
    p.setBrush(hsv(hue + 0.5, 0.6, 0.7));
    // The ellipse reaches from 0.72 to 1.32 of the height, so the picture's lower edge cuts it and
    // only the shoulders show.
    p.drawEllipse(QRectF(s * 0.12, s * 0.72, s * 0.76, s * 0.6));
    // Face.
    const QColor skins[4] = {QColor(255, 224, 189), QColor(241, 194, 150), QColor(224, 172, 120), QColor(198, 140, 96)};
    p.setBrush(skins[i % 4]);
    p.drawEllipse(QRectF(s * 0.28, s * 0.22, s * 0.44, s * 0.50));
    // Hair.
    const QColor hairs[5] = {QColor(40, 30, 24), QColor(96, 60, 30), QColor(20, 20, 20), QColor(170, 120, 60),
                             QColor(120, 40, 30)};
    p.setBrush(hairs[i % 5]);
    // One curve goes over the top of the head from the left temple to the right, and the second
    // comes back as the fringe. The remainder by 3 shifts a control point of the fringe to 0.42,
    // 0.50 or 0.58 of the width, which parts the hair to the left, in the middle or to the right.
    QPainterPath hair;
    hair.moveTo(s * 0.26, s * 0.45);
    hair.cubicTo(s * 0.22, s * 0.12, s * 0.78, s * 0.12, s * 0.74, s * 0.45);
    hair.cubicTo(s * 0.70, s * 0.30, s * 0.50 + (i % 3 - 1) * s * 0.08, s * 0.26, s * 0.26, s * 0.45);
    p.drawPath(hair);
    // Two strips beside the face, painted with the hair brush that is still set from the path
    // above.
    if (i % 2 == 1) { // long hair
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.35, s * 0.08, s * 0.32), s * 0.04, s * 0.04);
        p.drawRoundedRect(QRectF(s * 0.68, s * 0.35, s * 0.08, s * 0.32), s * 0.04, s * 0.04);
    }
    // Eyes and smile.
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(s * 0.41, s * 0.48), s * 0.028, s * 0.035);
    p.drawEllipse(QPointF(s * 0.59, s * 0.48), s * 0.028, s * 0.035);
    p.setPen(QPen(QColor(150, 60, 50), s * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 200
    // degrees and running 140 covers the lower part of the ellipse, which reads as a smile. The
    // same pair of numbers makes the smiles in chatFace.
    p.drawArc(QRectF(s * 0.42, s * 0.52, s * 0.16, s * 0.1), 200 * 16, 140 * 16);
    // Remainder 2 by 4 means an even index, so glasses and long hair never come together. The
    // bridge joins the rims exactly: 0.41 + 0.06 = 0.47 and 0.59 - 0.06 = 0.53.
    if (i % 4 == 2) { // glasses
        p.setPen(QPen(QColor(30, 30, 30), s * 0.018));
        p.drawEllipse(QPointF(s * 0.41, s * 0.48), s * 0.06, s * 0.05);
        p.drawEllipse(QPointF(s * 0.59, s * 0.48), s * 0.06, s * 0.05);
        p.drawLine(QPointF(s * 0.47, s * 0.48), QPointF(s * 0.53, s * 0.48));
    }
    return img;
}

// Paints one of two frames of a 24-pixel chat face. Group 0 is a yellow ball, and any other group
// an animal head whose fur colour steps with k. The second frame moves or stretches the mouth by
// up to a pixel, and on some faces it shuts the eyes, so the two frames played in turn look alive.
QImage chatFace(int group, int k, int frame)
{
    const int s = 24;
    QImage img = new_Image(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (group == 0) {
        QRadialGradient g(9, 8, 14);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(240, 170, 20));
        p.setPen(QPen(QColor(180, 110, 0), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    } else {
        const QColor fur = hsv(0.05 + k * 0.09, 0.5, 0.85);
        p.setPen(QPen(fur.darker(160), 1));
        p.setBrush(fur);
        // The ears go first, so that the head painted after them hides their lower parts.
        p.drawEllipse(QRectF(2, 1, 7, 7));
        p.drawEllipse(QRectF(15, 1, 7, 7));
        p.drawEllipse(QRectF(2.5, 3.5, 19, 19));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10));
    // Only each third face blinks, and only in the second frame. Blinking is tested before the
    // other eye styles, so in that frame it takes their place.
    const bool blink = frame == 1 && k % 3 == 0;
    // The mouth runs through six kinds, and in group 0 the row k / 6 picks the eyes. Face 14, for
    // example, has mouth 14 % 6 = 2 (surprised) and eyes 14 / 6 = 2 (dark glasses). Six mouths by
    // three kinds of eyes make the 18 faces of that group.
    const int mood = k % 6;
    // six mouths, and the faces of each further row their own eyes: a wink, then dark glasses
    const int eyes = group == 0 ? k / 6 % 3 : 0;
    if (blink) {
        p.setPen(QPen(QColor(60, 30, 10), 1.4));
        p.drawLine(QPointF(6.5, 10), QPointF(10, 10));
        p.drawLine(QPointF(14, 10), QPointF(17.5, 10));
    } else if (eyes == 1) {
        // The wink: a line for the left eye, then the pen is switched off so that the open right
        // eye is a plain filled spot without an outline.
        p.setPen(QPen(QColor(60, 30, 10), 1.4));
        p.drawLine(QPointF(6.5, 10), QPointF(10.5, 10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(15.5, 10), 1.6, 2.0);
    } else if (eyes == 2) {
        p.setBrush(QColor(30, 30, 40));
        p.drawRoundedRect(QRectF(5, 8, 6, 4.5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(13, 8, 6, 4.5), 1.5, 1.5);
        p.setPen(QPen(QColor(30, 30, 40), 1));
        p.drawLine(QPointF(11, 9.5), QPointF(13, 9.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 30, 10));
    } else {
        p.drawEllipse(QPointF(8.5, 10), 1.6, 2.0);
        p.drawEllipse(QPointF(15.5, 10), 1.6, 2.0);
    }
    // Pen and brush are set afresh here because each of the eye branches leaves its own behind.
    // The filled mouths below set a brush of their own.
    p.setPen(QPen(QColor(120, 40, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double wob = frame == 1 ? 1.0 : 0.0;
    switch (mood) {
    case 0: p.drawArc(QRectF(7, 11 + wob, 10, 7), 200 * 16, 140 * 16); break; // smile
    // From 20 degrees over 140 is the upper part of the ellipse, the smile's arc turned over.
    case 1: p.drawArc(QRectF(7, 15 + wob, 10, 6), 20 * 16, 140 * 16); break;  // sad
    case 2:
        p.setBrush(QColor(140, 30, 20));
        p.drawEllipse(QRectF(9, 14, 6, 5 + wob));
        break;                                                        // surprised
    case 3: p.drawLine(QPointF(8, 16), QPointF(16, 16 + wob)); break; // flat
    case 4:
        p.setBrush(QColor(200, 40, 40));
        // A chord from 180 degrees over 180 fills the lower half of the ellipse with a straight
        // upper edge, which gives an open, laughing mouth.
        p.drawChord(QRectF(7, 10, 10, 9 + wob), 180 * 16, 180 * 16);
        break; // laugh
    default:   // blush and smile
        p.drawArc(QRectF(8, 12, 8, 5 + wob), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 90, 120));
        p.drawEllipse(QPointF(5.5, 14), 2.2, 1.4);
        p.drawEllipse(QPointF(18.5, 14), 2.2, 1.4);
    }
    return img;
}

// Paints a skin background of any size: a slanted gradient, soft light spots and three waves. The
// spots come from a fixed hash and not from a random generator, so a skin looks the same each time
// it is made. The number k selects the hue from four, changes the scatter of the spots and shifts
// the waves.
QImage skinPicture(int k, int w, int h)
{
    static const double hues[4] = {0.58, 0.36, 0.08, 0.75};
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double hue = hues[k % 4];
    // The end point lies 30% across and at the foot, so the shading leans a little instead of
    // running straight down.
    QLinearGradient g(0, 0, w * 0.3, h);
    g.setColorAt(0, hsv(hue, 0.55, 0.95));
    g.setColorAt(0.6, hsv(hue + 0.03, 0.70, 0.70));
    g.setColorAt(1, hsv(hue + 0.06, 0.80, 0.45));
    p.fillRect(img.rect(), g);
    // Soft light circles and a wave, the classic desktop-client look.
    for (int i = 0; i < 26; ++i) {
        // Multiplying in unsigned arithmetic wraps round by rule and scatters neighbouring values
        // of i. The digits are then used in groups: for i = 1 and k = 0 the value is 2654435761,
        // so x is 0.761 of the width, y is 0.435 * 0.8 of the height and the radius is 14 + 2654 %
        // 70 = 78.
        const quint32 hsh = quint32(i * 2654435761u) ^ quint32(k * 40503u);
        const double x = (hsh % 1000) / 1000.0 * w, y = ((hsh / 1000) % 1000) / 1000.0 * h * 0.8;
        // The radius lies between 14 and 83 pixels and does not follow the picture's size, so on a
        // small picture the spots look larger.
        const double r = 14 + (hsh / 1000000) % 70;
        QRadialGradient rg(x, y, r);
        rg.setColorAt(0, QColor(255, 255, 255, 46));
        // The white runs out to alpha 0 at the rim, so a spot has no visible edge.
        rg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The waves begin at 0.55, 0.67 and 0.79 of the height and each is filled down to the bottom.
    // They lie over one another, and with the growing alpha (26, 34, 42) the picture gets lighter
    // step by step towards the foot.
    for (int band = 0; band < 3; ++band) {
        QPainterPath wave;
        const double y0 = h * (0.55 + band * 0.12);
        wave.moveTo(0, y0);
        // The curve is a chain of 16-pixel segments. When the width is not a multiple of 16 the
        // last sample falls short of the edge (416 for a width of 420), and the line to the lower
        // right corner closes the gap.
        for (int x = 0; x <= w; x += 16)
            wave.lineTo(x, y0 + std::sin(x / double(w) * 6.28 * (1 + band * 0.4) + k) * h * 0.05);
        wave.lineTo(w, h);
        wave.lineTo(0, h);
        wave.closeSubpath();
        // Only the brush is set: the pen is still off from the circles, and with a pen each wave
        // would get an outline.
        p.setBrush(QColor(255, 255, 255, 26 + band * 8));
        p.drawPath(wave);
    }
    return img;
}

// Makes up a small flag from the index: the remainder by 5 picks the layout, and the hues move
// with each step. Neighbours in the grid therefore differ in both pattern and colour.
QImage flagCell(int i)
{
    QImage img = new_Image(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 5.5, 21, 14);
    // Hue a moves by 0.071 per flag, b keeps 0.45 away from it for contrast, and c is a pale tone
    // on a step of its own. The sums pass 1 for larger indices, and hsv wraps them.
    const QColor a = hsv(i * 0.071, 0.75, 0.9), b = hsv(i * 0.071 + 0.45, 0.6, 0.95), c = hsv(i * 0.13 + 0.2, 0.3, 1.0);
    p.setPen(Qt::NoPen);
    switch (i % 5) {
    case 0:
        p.fillRect(QRectF(r.left(), r.top(), 7, 14), a);
        p.fillRect(QRectF(r.left() + 7, r.top(), 7, 14), c);
        p.fillRect(QRectF(r.left() + 14, r.top(), 7, 14), b);
        break;
    case 1:
        // Three stripes of 4.67 share the 14 pixels of height: they start at 0, 4.67 and 9.33.
        p.fillRect(QRectF(r.left(), r.top(), 21, 4.67), a);
        p.fillRect(QRectF(r.left(), r.top() + 4.67, 21, 4.67), c);
        p.fillRect(QRectF(r.left(), r.top() + 9.33, 21, 4.67), b);
        break;
    case 2:
        p.fillRect(r, a);
        p.setBrush(c);
        p.drawEllipse(r.center(), 4, 4);
        break;
    case 3:
        p.fillRect(r, b);
        // The upright bar sits left of the centre, from 6 to 9, and the level bar from 5.5 to 8.5
        // is centred in the height of 14, so the cross leans to one side as on a Nordic flag.
        p.fillRect(QRectF(r.left() + 6, r.top(), 3, 14), c);
        p.fillRect(QRectF(r.left(), r.top() + 5.5, 21, 3), c);
        break;
    default:
        p.fillRect(r, a);
        p.setBrush(c);
        // A triangle from the left edge reaching 10 pixels in, to half the height.
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.left() + 10, r.center().y()), r.bottomLeft()}));
    }
    // The frame comes last and is translucent. It lies over the edges of the fields and keeps a
    // pale flag visible on the white of the grid.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return img;
}

// Writes a short text in white on a rounded plate. The font size is given by the caller and is not
// fitted to the text, so a longer word needs a smaller size or a wider plate: on 48 by 24 one
// character is set at 16 and a word of two at 14.
QImage textPlate(int w, int h, const QString &text, QColor base, double px)
{
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(120));
    p.setPen(QPen(base.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.3, h * 0.3);
    p.setFont(cjk(px));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    return img;
}

// Makes eight frames of a ring of eight dots in which the bright one moves on by one place per
// frame. After the eighth frame the pattern is back at the first, so the loop has no jump.
QVector<QImage> spinnerFrames(int s, QColor c)
{
    QVector<QImage> frames;
    for (int f = 0; f < 8; ++f) {
        QImage img = new_Image(s, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int d = 0; d < 8; ++d) {
            const double a = (d / 8.0) * 2 * M_PI;
            QColor cc = c;
            // The brightest dot has a remainder of 7 and alpha 250, and those behind it fade by 30
            // down to 40. In frame 0 that is dot 7, in frame 1 dot 0. The 8 is added first because
            // the remainder of a negative number is negative in C++.
            cc.setAlpha(40 + ((d - f + 8) % 8) * 30);
            p.setBrush(cc);
            // The angle grows clockwise, as y points down. The dots circle at 0.36 of the size
            // with a radius of 0.09, so they end at 0.45 and stay inside the picture.
            p.drawEllipse(QPointF(s / 2.0 + std::cos(a) * s * 0.36, s / 2.0 + std::sin(a) * s * 0.36), s * 0.09,
                          s * 0.09);
        }
        frames.append(img);
    }
    return frames;
}

// Makes six frames of a ball that swells and shrinks along one full sine wave, so that the last
// frame leads back to the first.
QVector<QImage> pulseFrames(int s, QColor c)
{
    QVector<QImage> frames;
    for (int f = 0; f < 6; ++f) {
        QImage img = new_Image(s, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The radius moves around 0.22 of the size by up to 0.05. For 16 pixels the frames have
        // 3.52, 4.21, 4.21, 3.52, 2.83 and 2.83.
        const double r = s * (0.22 + 0.05 * std::sin(f / 6.0 * 2 * M_PI));
        // The gradient's centre is moved up and to the left by 0.3 of the radius, which puts the
        // highlight there and makes the disc look round.
        QRadialGradient g(s / 2.0 - r * 0.3, s / 2.0 - r * 0.3, r * 1.4);
        g.setColorAt(0, c.lighter(160));
        g.setColorAt(1, c.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(s / 2.0, s / 2.0), r, r);
        frames.append(img);
    }
    return frames;
}

// Makes eight frames of a result banner: a word in front of a turning star of rays. The word and
// the rays grow together over the first frames and then keep their size while the rays go on
// turning.
QVector<QImage> bannerFrames(const QString &text, QColor c)
{
    QVector<QImage> frames;
    for (int f = 0; f < 8; ++f) {
        QImage img = new_Image(240, 140);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale is 0.6, 0.7, 0.8 and 0.9 for the first four frames and stays at 1.0 from frame
        // 4 on.
        const double grow = 0.6 + 0.4 * std::min(1.0, f / 4.0);
        // The origin moves to the centre of the 240 by 140 picture before the scaling, so the
        // banner grows from the middle and the rest can be drawn around (0, 0).
        p.translate(120, 70);
        p.scale(grow, grow);
        // Rays behind the text.
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 12; ++r) {
            p.save();
            // Twelve rays stand 30 degrees apart and the whole star turns 4 degrees per frame.
            // Each ray has its own save and restore, as otherwise the rotations would add up.
            p.rotate(r * 30 + f * 4);
            p.setBrush(QColor(255, 226, 120));
            p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-10, -70), QPointF(10, -70)}));
            p.restore();
        }
        QPainterPath path;
        QFont fnt = cjk(64);
        // addText sets the text on its baseline at the origin, so the ink is not centred. The path
        // is moved back by the centre of its real bounding box, which centres any text whatever
        // its font metrics.
        path.addText(0, 0, fnt, text);
        const QRectF b = path.boundingRect();
        path.translate(-b.center().x(), -b.center().y());
        // The brown outline is stroked 6 wide and then covered by the fill on its inner half, so
        // about 3 pixels remain round the letters. In the reverse order the stroke would eat into
        // them. The outline also keeps the near-white words readable.
        p.setPen(QPen(QColor(60, 30, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // The gradient runs from -32 to 32, the span of the 64-pixel font around the origin.
        QLinearGradient g(0, -32, 0, 32);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(path);
        frames.append(img);
    }
    return frames;
}

// Paints a 32-pixel pointer: kind 0 a black stone, kind 1 a white one, and any other kind an arrow
// with a small piece beside it.
QImage cursorPic(int kind)
{
    QImage img = new_Image(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind < 2) {
        QImage st = paint_GoStone(kind == 0, 0, 28);
        // The stone is drawn slightly see-through, so that the board under the pointer still
        // shows. Its 28 pixels at offset 2 leave a margin of 2 on each side.
        p.setOpacity(0.85);
        p.drawImage(2, 2, st);
    } else {
        // A pointing arrow with a small piece.
        QPainterPath a;
        // The arrow's tip is at (2, 2), in the upper left corner, and the rest of the outline
        // hangs down to the right of it.
        a.moveTo(2, 2);
        a.lineTo(2, 22);
        a.lineTo(7, 17);
        a.lineTo(11, 26);
        a.lineTo(14, 25);
        a.lineTo(10, 16);
        a.lineTo(17, 16);
        a.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(a);
        p.drawImage(16, 16, paint_PdPiece(0, 1, 15));
    }
    return img;
}

QImage titleButton(int kind, bool hover)
{
    // 0 minimise, 1 maximise, 2 restore, 3 close
    const int w = 30, h = 24;
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Without hover only the white sign is drawn. The hover plate is translucent white, but red
    // and nearly opaque for the close button.
    if (hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(kind == 3 ? QColor(226, 60, 50, 230) : QColor(255, 255, 255, 70));
        p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
    }
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c(w / 2.0, h / 2.0);
    switch (kind) {
    case 0: p.drawLine(QPointF(c.x() - 6, c.y() + 4), QPointF(c.x() + 6, c.y() + 4)); break;
    case 1: p.drawRect(QRectF(c.x() - 6, c.y() - 5, 12, 10)); break;
    case 2:
        p.drawRect(QRectF(c.x() - 6, c.y() - 2, 9, 8));
        // Only the part of the rear window that the front one leaves visible is drawn, as an open
        // line. A second full rectangle would show through the front one, because neither is
        // filled.
        p.drawPolyline(
            QPolygonF({QPointF(c.x() - 3, c.y() - 2), QPointF(c.x() - 3, c.y() - 5), QPointF(c.x() + 6, c.y() - 5),
                       QPointF(c.x() + 6, c.y() + 3), QPointF(c.x() + 3, c.y() + 3)}));
        break;
    default:
        p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
        p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
    }
    return img;
}

// The title icon of a game kind (0 Go, 1 Chinese chess, 2 chess, 3 draughts, 4 gomoku): its board
// with a few of its pieces, on a rounded square.
QImage appIcon(int s, int kind = 0)
{
    // The icon is painted anew for the size asked for instead of being scaled from one master, so
    // lines and pieces can be fitted to small sizes.
    QImage img = new_Image(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    // The clip rounds the corners of the board only. It is taken off again before the pieces are
    // placed.
    p.setClipPath(clip);
    // The lines are a fortieth of the size but at least one pixel: 20 gives 1 instead of 0.5, and
    // 256 gives 6.4.
    const QPen line(QColor(60, 40, 20), qMax(1.0, s / 40.0));
    if (kind == 2 || kind == 3) {
        // Chequered boards, four squares a side.
        const QColor light = kind == 2 ? QColor(240, 217, 181) : QColor(236, 208, 160);
        const QColor dark = kind == 2 ? QColor(181, 136, 99) : QColor(120, 72, 40);
        // Each square is half a pixel larger than its share and the next one paints over the
        // surplus. This hides the seams that smoothing would leave when the size does not divide
        // by four.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                p.fillRect(QRectF(s * c / 4.0, s * r / 4.0, s / 4.0 + 0.5, s / 4.0 + 0.5), (r + c) % 2 ? dark : light);
    } else {
        p.drawImage(0, 0, paint_Wood(s, s, QColor(222, 176, 96), 5 + kind));
        p.setPen(line);
        // The value is the number of spaces, so the loop draws one line fewer each way: four for
        // gomoku and three for the other wooden boards.
        const int n = kind == 4 ? 5 : 4;
        for (int i = 1; i < n; ++i) {
            p.drawLine(QPointF(s * i / double(n), 0), QPointF(s * i / double(n), s));
            if (kind != 1 || i != 2)
                p.drawLine(QPointF(0, s * i / double(n)), QPointF(s, s * i / double(n)));
        }
        if (kind == 1) { // the river and the palace's cross
            // For Chinese chess the middle level line was left out in the loop. The upright lines
            // do cross the river, and this translucent wood colour pales them. The half pixel at
            // the top and the pixel off the height keep the river's two banks clear.
            p.fillRect(QRectF(0, s * 0.25 + 0.5, s, s * 0.5 - 1), QColor(222, 176, 96, 90));
            p.drawLine(QPointF(s * 0.25, 0), QPointF(s * 0.75, s * 0.25));
            p.drawLine(QPointF(s * 0.75, 0), QPointF(s * 0.25, s * 0.25));
        }
    }
    p.setClipping(false);
    // A piece centred on (cx, cy), as a fraction of the icon, drawn at a whole size.
    auto put = [&](double cx, double cy, double frac, const std::function<QImage(int)> &piece) {
        // The piece is painted at a whole number of pixels and drawn at that same size, so it is
        // not rescaled. The size is cut, 20 * 0.26 = 5.2 giving 5, and never falls below 3.
        const int st = qMax(3, int(s * frac));
        p.drawImage(QRectF(s * cx - st / 2.0, s * cy - st / 2.0, st, st), piece(st));
    };
    // Returns a painter with the stone's colour already bound, as put supplies only the size.
    auto go = [](bool black) { return [black](int n) { return paint_GoStone(black, 0, n); }; };
    switch (kind) {
    case 1:
        put(0.32, 0.68, 0.56, [](int n) { return paint_CcPiece(0, 0, n); });
        put(0.7, 0.3, 0.52, [](int n) { return paint_CcPiece(7, 0, n); });
        break;
    case 2:
        put(0.3, 0.66, 0.6, [](int n) { return paint_IcPiece(1, 0, n); });
        put(0.7, 0.32, 0.6, [](int n) { return paint_IcPiece(9, 0, n); });
        break;
    case 3:
        put(0.3, 0.7, 0.5, [](int n) { return paint_PdPiece(0, 0, n); });
        put(0.7, 0.3, 0.5, [](int n) { return paint_PdPiece(3, 0, n); });
        break;
    case 4: // a row of black stones between two white ones
        // The four centres climb from (0.2, 0.8) to (0.8, 0.2), and the white stones below take
        // the two corners of the other diagonal.
        for (int k = 1; k <= 4; ++k)
            put(k / 5.0, 1 - k / 5.0, 0.26, go(true));
        put(0.2, 0.2, 0.26, go(false));
        put(0.8, 0.8, 0.26, go(false));
        break;
    // Kind 0 and any number without a case of its own get the Go stones.
    default:
        put(0.25, 0.5, 0.42, go(true));
        put(0.5, 0.25, 0.42, go(false));
        put(0.75, 0.75, 0.42, go(true));
    }
    return img;
}

// Puts a normal picture list and its disabled forms.
void putPair(TResOut &out, const QString &lib, int first, int firstA, const QVector<QImage> &pics)
{
    // Picture i goes to first + i and its grey form to firstA + i. The two number ranges must not
    // meet: 34 icons from 12301 end at 12334, well below 12401. A firstA of 0 leaves out the
    // disabled forms.
    for (int i = 0; i < pics.size(); ++i) {
        out.putPng(lib, first + i, pics[i]);
        if (firstA > 0)
            out.putPng(lib, firstA + i, grey_Out(pics[i]));
    }
}

// Makes a row of badges whose colours walk round the hue circle in steps of 0.061 from hue0. The
// glyph list starts again when it is shorter than the count, and it must not be empty, since its
// size is the divisor. The position in the list decides the resource number later, so the order of
// the glyphs matters.
QVector<QImage> badges(int count, int size, const QStringList &glyphs, double hue0, bool cjkGlyph = false,
                       QColor ink = Qt::white)
{
    QVector<QImage> v;
    for (int i = 0; i < count; ++i)
        v.append(badge(size, glyphs[i % glyphs.size()], hsv(hue0 + i * 0.061, 0.62, 0.85), cjkGlyph, false, ink));
    return v;
}

// The club tree's pictures, in the order the tree reads them: 0 a closed unit, 1 an open unit,
// 2-4 the game kind of a unit (Go, Chinese chess, international chess), then the members:
// 5 + 4 x (offline, sex) + role (creator, deputy manager, unit leader, plain member).
QImage clubTreePicture(int idx)
{
    // The index is tested from the lowest pictures upwards, and each of the first kinds returns
    // early. What passes all the tests is a member, from 5 to 20.
    QImage img = new_Image(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (idx <= 1) {
        // A folder: its tab and back, and a front that lies open for an open unit.
        const QColor c(214, 160, 48);
        p.setPen(QPen(c.darker(160), 1));
        // The darker tab and back are common to both folders. Only the lighter front differs, so
        // it is painted after them.
        p.setBrush(c.darker(115));
        p.drawRoundedRect(QRectF(2.5, 5.5, 8, 4), 1, 1);
        p.drawRoundedRect(QRectF(2.5, 7.5, 19, 13), 1.5, 1.5);
        p.setBrush(c.lighter(125));
        if (idx == 0) {
            p.drawRoundedRect(QRectF(2.5, 9.5, 19, 11), 1.5, 1.5);
        } else {
            // Open: a dark inside with the members' white sheets standing out of it, and the
            // front folded down low, so that an open unit is told from a closed one at a glance.
            p.setBrush(c.darker(190));
            p.drawRoundedRect(QRectF(2.5, 7.5, 19, 13), 1.5, 1.5);
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(5.5, 3.5, 12, 12));
            p.drawRect(QRectF(8.5, 5.5, 12, 10));
            p.setPen(QPen(c.darker(160), 1));
            p.setBrush(c.lighter(135));
            QPolygonF front;
            front << QPointF(0.5, 14.5) << QPointF(19.5, 14.5) << QPointF(23.5, 22.5) << QPointF(4.5, 22.5);
            p.drawPolygon(front);
        }
        return img;
    }
    if (idx == 2) {
        // Go: a black and a white stone.
        QRadialGradient bk(QPointF(8, 8), 9);
        bk.setColorAt(0, QColor(110, 110, 110));
        bk.setColorAt(1, QColor(10, 10, 10));
        QRadialGradient wt(QPointF(13, 13), 10);
        // Never pure white: the strip's white turns transparent.
        wt.setColorAt(0, QColor(250, 250, 250));
        wt.setColorAt(1, QColor(190, 190, 190));
        // The white stone is painted first, so that the black one overlaps it from the upper left.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(wt);
        p.drawEllipse(QRectF(8.5, 8.5, 14, 14));
        p.setBrush(bk);
        p.drawEllipse(QRectF(1.5, 1.5, 14, 14));
        return img;
    }
    if (idx == 3 || idx == 4) {
        // Chinese chess: a red general on a wooden disc; chess: a knight on a light plate.
        const bool cc = idx == 3;
        p.setPen(QPen(cc ? QColor(120, 70, 20) : QColor(60, 60, 90), 1));
        p.setBrush(cc ? QColor(236, 200, 140) : QColor(222, 226, 240));
        if (cc)
            p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
        else
            p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 5, 5);
        p.setPen(cc ? QColor(190, 20, 20) : QColor(20, 20, 40));
        p.setFont(cc ? cjk(14) : sansFont(19, true));
        // The knight is given by its code, U+265E, while the general is a literal that has to be
        // decoded from UTF-8.
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, cc ? QString::fromUtf8("帅") : QString(QChar(0x265E)));
        return img;
    }
    // Members: a head and shoulders, blue or rose by sex, grey when offline, with the role's mark.
    const int m = idx - 5;
    // The number splits into 8 for offline, 4 for the sex and 0 to 3 for the role. Picture 18
    // gives m = 13: offline, the second sex (13 % 8 = 5) and role 1, the deputy manager.
    const bool offline = m >= 8, other = (m % 8) >= 4;
    const int role = m % 4;
    QColor c = other ? QColor(214, 84, 140) : QColor(48, 112, 206);
    // Grey replaces the colour altogether, so an offline member's sex does not show, although both
    // numbers exist.
    if (offline)
        c = QColor(150, 150, 150);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(6.5, 2.5, 9, 9));
    QPainterPath body;
    body.moveTo(1.5, 22.5);
    body.cubicTo(1.5, 13, 20.5, 13, 20.5, 22.5);
    body.closeSubpath();
    p.drawPath(body);
    // Role 3, the plain member, has no mark, which is why the two tables below hold three entries.
    if (role < 3) {
        static const char *marks[3] = {"创", "副", "队"};
        const QColor mc[3] = {QColor(230, 170, 0), QColor(232, 110, 20), QColor(30, 150, 60)};
        // The mark keeps its own hue when the member is offline and is only darkened, so the role
        // can still be told by colour.
        const QColor k = offline ? mc[role].darker(130) : mc[role];
        p.setPen(QPen(k.darker(150), 1));
        p.setBrush(k);
        p.drawEllipse(QRectF(12.5, 12.5, 11, 11));
        // Not quite white for the same reason as the stone above: pure white would become a hole
        // in the strip.
        p.setPen(QColor(255, 255, 246));
        p.setFont(cjk(8.5));
        p.drawText(QRectF(12.5, 12.5, 11, 11), Qt::AlignCenter, QString::fromUtf8(marks[role]));
    }
    return img;
}

// Splits a text into single characters so that they can be picked by index. It goes by QChar, a
// UTF-16 unit, so a sign above U+FFFF would fall into two useless halves. The strings passed here
// hold only signs below that limit.
QStringList chars(const char *utf8)
{
    QStringList l;
    for (QChar ch : QString::fromUtf8(utf8))
        l.append(QString(ch));
    return l;
}

// ---- The room-icon strip: 100 cells of 18 x 18, 5 rows of 20, row by row. The main window masks
// each cell with the colour of its bottom-left pixel, so every cell lies on one key colour that no
// picture uses.

const QRgb RoomIconKey = qRgb(255, 0, 255);

// An upright gradient from a lighter to a darker tone of one colour. The y values are in the
// painter's coordinates and should be the top and bottom of the shape to be filled, because
// outside them the end colours simply continue.
QLinearGradient vGrad(double y0, double y1, QColor c)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, c.lighter(145));
    g.setColorAt(1, c.darker(112));
    return g;
}

// A pen with round ends and joins, which keep short strokes from showing spikes at 18 pixels.
QPen thinPen(QColor c, double w = 0.9)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Builds a five-pointed star from ten corners 36 degrees apart, starting at the top. Even corners
// lie on the outer radius and odd ones on the inner, given as a share: r = 8 with 0.42 puts the
// notches at 3.36.
QPainterPath starPath(QPointF c, double r, double inner = 0.45)
{
    QPainterPath s;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * inner : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (k == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// A shield that fills the rectangle: a point in the middle of the top edge, shoulders 16% down and
// two mirrored curves that meet at the foot.
QPainterPath shieldPath(const QRectF &r)
{
    QPainterPath s;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    s.moveTo(x + w / 2, y);
    s.lineTo(x + w, y + h * 0.16);
    s.cubicTo(x + w, y + h * 0.6, x + w * 0.78, y + h * 0.85, x + w / 2, y + h);
    s.cubicTo(x + w * 0.22, y + h * 0.85, x, y + h * 0.6, x, y + h * 0.16);
    s.closeSubpath();
    return s;
}

// A state mark in the lower right corner: 0 tick, 1 bar, 2 cross, 3 plus, 4 play.
void cornerMark(QPainter &p, QColor c, int kind)
{
    // The mark covers the square from 9.5 to 17.5, so it has to be drawn after the main picture.
    // It leaves its own pen and brush behind in the painter.
    p.setPen(thinPen(c.darker(160), 0.8));
    p.setBrush(vGrad(9.5, 17.5, c));
    p.drawEllipse(QRectF(9.5, 9.5, 8, 8));
    p.setPen(thinPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 0: p.drawPolyline(QPolygonF({QPointF(11.6, 13.6), QPointF(13.1, 15.1), QPointF(15.6, 11.9)})); break;
    case 1: p.drawLine(QPointF(11.5, 13.5), QPointF(15.5, 13.5)); break;
    case 2:
        p.drawLine(QPointF(12, 12), QPointF(15, 15));
        p.drawLine(QPointF(15, 12), QPointF(12, 15));
        break;
    case 3:
        p.drawLine(QPointF(13.5, 11.3), QPointF(13.5, 15.7));
        p.drawLine(QPointF(11.3, 13.5), QPointF(15.7, 13.5));
        break;
    default:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(12.4, 11.4), QPointF(16, 13.5), QPointF(12.4, 15.6)}));
    }
}

// Draws head and shoulders scaled by the rectangle's width alone. The shirt ends at 1.08 of the
// width below the top, a little under a square rectangle, so near the cell's lower edge it is cut
// off. The head comes second and overlaps the shirt.
void person(QPainter &p, const QRectF &r, QColor shirt)
{
    const double s = r.width();
    p.setPen(thinPen(shirt.darker(160), 0.8));
    p.setBrush(vGrad(r.y() + s * 0.55, r.bottom(), shirt));
    p.drawRoundedRect(QRectF(r.x() + s * 0.1, r.y() + s * 0.56, s * 0.8, s * 0.52), s * 0.32, s * 0.32);
    p.setPen(thinPen(QColor(190, 130, 80), 0.7));
    p.setBrush(QColor(252, 214, 170));
    p.drawEllipse(QPointF(r.x() + s / 2, r.y() + s * 0.3), s * 0.22, s * 0.24);
}

// Draws the television that the broadcast icons share. The screen spans about 3.2 to 14.8 across
// and 5.6 to 12.9 down, and the callers paint their sign into that space afterwards. The aerial
// goes first, so that the case covers its foot.
void tvSet(QPainter &p, QColor screen)
{
    p.setPen(thinPen(QColor(80, 80, 90), 1));
    p.drawLine(QPointF(9, 4), QPointF(6, 1));
    p.drawLine(QPointF(9, 4), QPointF(12, 1));
    p.setPen(thinPen(QColor(40, 46, 62), 0.9));
    p.setBrush(vGrad(4, 14.5, QColor(96, 106, 128)));
    p.drawRoundedRect(QRectF(1.5, 4, 15, 10.5), 2, 2);
    p.setBrush(vGrad(5.5, 13, screen));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(3.2, 5.6, 11.6, 7.3), 1, 1);
    p.setPen(thinPen(QColor(60, 60, 70), 1.4));
    p.drawLine(QPointF(9, 14.5), QPointF(9, 16.3));
    p.drawLine(QPointF(6, 16.5), QPointF(12, 16.5));
}

// A loudspeaker that keeps to the left, ending at x = 9.2. The right side is left for the sound
// waves or the cross that tell rooms with and without voice apart.
void speaker(QPainter &p, QColor c)
{
    p.setPen(thinPen(c.darker(170), 0.8));
    p.setBrush(vGrad(3.5, 14.5, c));
    p.drawPolygon(QPolygonF({QPointF(2, 6.8), QPointF(5.2, 6.8), QPointF(9.2, 3.2), QPointF(9.2, 14.8),
                             QPointF(5.2, 11.2), QPointF(2, 11.2)}));
}

// A gold coin, or a grey one when the betting is over. It lies towards the upper left and leaves
// room for the cornerMark that the callers add.
void coin(QPainter &p, bool live)
{
    const QColor c = live ? QColor(240, 186, 40) : QColor(168, 168, 172);
    QRadialGradient g(5.5, 4.5, 11);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(115));
    p.setPen(thinPen(c.darker(170), 0.9));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 13.5, 13.5));
    p.setPen(thinPen(c.darker(135), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 9.5, 9.5));
    p.setFont(sansFont(8.5, true));
    p.setPen(c.darker(190));
    p.drawText(QRectF(1, 1, 13.5, 13.5), Qt::AlignCenter, QString::fromUtf8("¥"));
}

// A closed envelope: the sheet with its gradient, and over it one open line for the flap.
void envelope(QPainter &p, QColor paper, QColor edge)
{
    p.setPen(thinPen(edge, 0.9));
    p.setBrush(vGrad(4, 15, paper));
    p.drawRect(QRectF(1.5, 4.5, 15, 10));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1.8, 4.8), QPointF(9, 10.4), QPointF(16.2, 4.8)}));
}

// Draws a piece of board with the given number of lines each way, evenly spread: three lines lie
// at 0.25, 0.5 and 0.75.
void woodTile(QPainter &p, const QRectF &r, int lines)
{
    QPainterPath clip;
    clip.addRoundedRect(r, 2.5, 2.5);
    p.save();
    p.setClipPath(clip);
    // One pixel more than the whole width and height is asked for, because the tile may start at a
    // fraction: 15 from 1.5 needs 16 pixels of wood.
    p.drawImage(r.topLeft(), paint_Wood(int(r.width()) + 1, int(r.height()) + 1, QColor(222, 176, 96), 11));
    p.setPen(QPen(QColor(90, 60, 30), 0.7));
    for (int k = 1; k <= lines; ++k) {
        const double f = k / double(lines + 1);
        p.drawLine(QPointF(r.x() + r.width() * f, r.y()), QPointF(r.x() + r.width() * f, r.bottom()));
        p.drawLine(QPointF(r.x(), r.y() + r.height() * f), QPointF(r.right(), r.y() + r.height() * f));
    }
    // Restoring takes the clip off before the frame is drawn. Under the clip the outer half of
    // that line would be cut away.
    p.restore();
    p.setPen(thinPen(QColor(150, 100, 50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2.5, 2.5);
}

// Body and tail are joined into one path first. Drawn separately, the outline would run across the
// place where the tail leaves the bubble.
void bubble(QPainter &p, QColor c)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(1.5, 2, 15, 10.5), 4, 4);
    QPainterPath tail;
    tail.moveTo(4.5, 11);
    tail.lineTo(3.5, 16);
    tail.lineTo(9, 11.5);
    tail.closeSubpath();
    p.setPen(thinPen(c.darker(160), 0.9));
    p.setBrush(vGrad(2, 16, c));
    p.drawPath(b.united(tail));
}

// One cell, on a transparent ground. The cells the client names: 0 locked or paying room, 1 school
// room, 2 broadcast room, 3 and 4 betting open and closed, 5 platform manager, 6 and 7 school room
// with and without voice, 9-11, 29 and 30 game kinds, 12-15 record tree (folder, open folder,
// recording, courseware), 16 contest manager, 18 lottery room, 19 reward-box room, 20 check mark,
// 21 professional, 22 and 23 unread and read mail, 24 web broadcast, 25 guest broadcast, 26 raised
// hand, 27 microphone, 28 teacher, 31-38 the first and second players of each game kind.
QImage roomIcon(int i)
{
    // Coordinates in the cases are written directly for a cell of 18 by 18. A case starts from
    // whatever pen and brush the shared helpers left, so each one sets what it needs.
    QImage img = new_Image(18, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (i) {
    case 0: { // padlock
        p.setPen(thinPen(QColor(100, 104, 116), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        shackle.moveTo(5.6, 9);
        shackle.lineTo(5.6, 5.5);
        // The arc starts at the left, 180 degrees, and runs 180 degrees clockwise over the top to
        // the right leg. A positive sweep would take it round below.
        shackle.arcTo(QRectF(5.6, 2, 6.8, 7), 180, -180);
        shackle.lineTo(12.4, 9);
        p.drawPath(shackle);
        p.setPen(thinPen(QColor(160, 104, 10), 0.9));
        p.setBrush(vGrad(8.5, 16.5, QColor(246, 190, 50)));
        // The body starts at 8.5 and is painted after the shackle, whose legs end at 9, so it
        // covers their ends.
        p.drawRoundedRect(QRectF(3, 8.5, 12, 8), 1.8, 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 62, 10));
        p.drawEllipse(QPointF(9, 11.6), 1.3, 1.3);
        p.drawRect(QRectF(8.5, 12, 1, 2.6));
        break;
    }
    case 1: // blackboard on an easel
        p.setPen(thinPen(QColor(110, 70, 30), 1.3));
        p.drawLine(QPointF(5, 12), QPointF(3.5, 16.8));
        p.drawLine(QPointF(13, 12), QPointF(14.5, 16.8));
        p.setPen(thinPen(QColor(90, 55, 25), 0.8));
        p.setBrush(QColor(150, 98, 48));
        p.drawRoundedRect(QRectF(1.5, 2.5, 15, 10.5), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(vGrad(4, 11.5, QColor(40, 112, 72)));
        p.drawRect(QRectF(3, 4, 12, 7.5));
        p.setPen(thinPen(QColor(250, 250, 240), 0.9));
        p.drawLine(QPointF(4.6, 6.2), QPointF(9.5, 6.2));
        p.drawLine(QPointF(4.6, 8.8), QPointF(12.6, 8.8));
        break;
    case 2:  // broadcast: a set showing a programme
    case 25: // guest broadcast: a star on the screen
        // The two broadcast cells share the set, the red lamp and this branch, and differ in the
        // screen colour and the sign on it.
        tvSet(p, i == 2 ? QColor(70, 150, 236) : QColor(150, 90, 200));
        if (i == 2) {
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF({QPointF(8, 7), QPointF(12, 9.25), QPointF(8, 11.5)}));
        } else {
            p.setPen(thinPen(QColor(180, 120, 0), 0.6));
            p.setBrush(QColor(255, 214, 60));
            p.drawPath(starPath(QPointF(10, 9.3), 3.6));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 40, 40));
        p.drawEllipse(QPointF(5, 7.2), 1.1, 1.1);
        break;
    case 3: // betting open
        coin(p, true);
        cornerMark(p, QColor(60, 170, 70), 0);
        break;
    case 4: // betting closed or settled
        coin(p, false);
        cornerMark(p, QColor(210, 60, 50), 1);
        break;
    case 5:    // platform manager: a red shield with a star
    case 16: { // official-contest manager: a blue shield with a cup
        const QColor base = i == 5 ? QColor(206, 44, 40) : QColor(40, 100, 200);
        p.setPen(thinPen(QColor(230, 170, 40), 1.2));
        p.setBrush(vGrad(1, 17, base));
        p.drawPath(shieldPath(QRectF(2.2, 1, 13.6, 16)));
        if (i == 5) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(starPath(QPointF(9, 8.6), 4.4));
        } else {
            p.setPen(thinPen(QColor(255, 214, 80), 0.9));
            p.setBrush(Qt::NoBrush);
            // The handles are half circles open towards the cup: 90 degrees over 180 is the left
            // half, -90 over 180 the right. The cup is filled after them and hides their inner
            // ends.
            p.drawArc(QRectF(4.6, 4.6, 3, 3.4), 90 * 16, 180 * 16);
            p.drawArc(QRectF(10.4, 4.6, 3, 3.4), -90 * 16, 180 * 16);
            QPainterPath cup;
            cup.moveTo(6.2, 4.2);
            cup.lineTo(11.8, 4.2);
            cup.cubicTo(11.8, 8.6, 10.4, 9.8, 9, 9.8);
            cup.cubicTo(7.6, 9.8, 6.2, 8.6, 6.2, 4.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 210, 70));
            p.drawPath(cup);
            p.drawRect(QRectF(8.4, 9.6, 1.2, 2));
            p.drawRoundedRect(QRectF(6.4, 11.4, 5.2, 1.7), 0.6, 0.6);
        }
        break;
    }
    case 6: // school room with voice
        speaker(p, QColor(70, 110, 196));
        p.setPen(thinPen(QColor(40, 160, 70), 1.4));
        p.setBrush(Qt::NoBrush);
        // Both arcs run from -55 to 55 degrees, so they open to the right, away from the
        // loudspeaker.
        p.drawArc(QRectF(7.6, 5.8, 4.6, 6.4), -55 * 16, 110 * 16);
        p.drawArc(QRectF(7, 3, 9, 12), -55 * 16, 110 * 16);
        break;
    case 7: // school room without voice
        speaker(p, QColor(150, 152, 160));
        p.setPen(thinPen(QColor(214, 40, 40), 1.8));
        p.drawLine(QPointF(11.4, 6.6), QPointF(15.8, 11.4));
        p.drawLine(QPointF(15.8, 6.6), QPointF(11.4, 11.4));
        break;
    case 8: // a game room: a board with two stones
        woodTile(p, QRectF(1.5, 1.5, 15, 15), 3);
        p.drawImage(QRectF(3.2, 3.2, 7, 7), paint_GoStone(true, 0, 7));
        p.drawImage(QRectF(7.7, 7.7, 7, 7), paint_GoStone(false, 0, 7));
        break;
    case 9: // Go
        // The white stone lies behind and the black one in front. The same arrangement is used for
        // Chinese chess and draughts below.
        p.drawImage(QRectF(5, 1, 12, 12), paint_GoStone(false, 0, 12));
        p.drawImage(QRectF(1, 5, 12, 12), paint_GoStone(true, 0, 12));
        break;
    case 10: // Chinese chess
        p.drawImage(QRectF(5, 1, 12, 12), paint_CcPiece(7, 0, 12));
        p.drawImage(QRectF(1, 5, 12, 12), paint_CcPiece(0, 0, 12));
        break;
    case 11: p.drawImage(QRectF(0.5, 0.5, 17, 17), paint_IcPiece(9, 0, 17)); break;
    case 12:   // folder
    case 13: { // open folder
        const QColor c(246, 196, 70);
        p.setPen(thinPen(QColor(176, 120, 20), 0.8));
        p.setBrush(c.darker(110));
        p.drawRoundedRect(QRectF(1.5, 3, 6.5, 3.5), 1, 1);
        p.drawRoundedRect(QRectF(1.5, 4.6, 15, 11), 1.2, 1.2);
        if (i == 12) {
            p.setBrush(vGrad(5.5, 15.6, c));
            p.drawRoundedRect(QRectF(1.5, 6, 15, 9.6), 1.2, 1.2);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 5.6, 11, 5));
            p.setPen(thinPen(QColor(176, 120, 20), 0.8));
            p.setBrush(vGrad(8, 15.6, c.lighter(108)));
            p.drawPolygon(QPolygonF({QPointF(4, 8), QPointF(17.2, 8), QPointF(15, 15.6), QPointF(1.5, 15.6)}));
        }
        break;
    }
    case 14: { // a recording: a strip of film
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(46, 48, 58));
        p.drawRoundedRect(QRectF(2, 2, 14, 14), 1.5, 1.5);
        p.setBrush(QColor(236, 236, 236));
        // Four holes on each side of the film, 3.2 apart: at 3.4, 6.6, 9.8 and 13.0.
        for (int k = 0; k < 4; ++k) {
            p.drawRect(QRectF(3, 3.4 + k * 3.2, 1.3, 1.6));
            p.drawRect(QRectF(13.7, 3.4 + k * 3.2, 1.3, 1.6));
        }
        p.setBrush(vGrad(4, 14, QColor(80, 160, 236)));
        p.drawRect(QRectF(5.5, 3.5, 7, 11));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(7.6, 6.6), QPointF(11, 9), QPointF(7.6, 11.4)}));
        break;
    }
    case 15: // courseware: a book
        p.setPen(thinPen(QColor(150, 150, 150), 0.7));
        p.setBrush(QColor(252, 252, 248));
        p.drawRect(QRectF(4.5, 3, 11, 13.5));
        p.setPen(thinPen(QColor(120, 40, 30), 0.8));
        p.setBrush(vGrad(1.5, 15, QColor(196, 64, 52)));
        p.drawRoundedRect(QRectF(2.5, 1.5, 11.5, 13.5), 1, 1);
        p.setPen(thinPen(QColor(130, 40, 30), 1));
        p.drawLine(QPointF(4.6, 1.8), QPointF(4.6, 14.7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 210));
        p.drawRect(QRectF(6.5, 4, 5.5, 3));
        break;
    case 17: // a full room: a crowd
        // Three people from back to front, the last the largest, so that each covers part of those
        // behind.
        person(p, QRectF(7, 0.5, 10, 10), QColor(150, 150, 160));
        person(p, QRectF(0.8, 1.5, 9, 9), QColor(120, 170, 120));
        person(p, QRectF(3.5, 5, 12, 12), QColor(60, 110, 190));
        break;
    case 18: { // lottery room: a ticket
        // The ticket is drawn around its own centre and tilted 18 degrees anticlockwise. The
        // transformation stays on, which does no harm, because nothing else is drawn in this cell.
        p.translate(9, 9);
        p.rotate(-18);
        QPainterPath t;
        t.addRoundedRect(QRectF(-8, -5, 16, 10), 1.5, 1.5);
        QPainterPath notch;
        notch.addEllipse(QPointF(-8, 0), 1.6, 1.6);
        notch.addEllipse(QPointF(8, 0), 1.6, 1.6);
        p.setPen(thinPen(QColor(176, 80, 10), 0.8));
        p.setBrush(vGrad(-5, 5, QColor(252, 140, 40)));
        // The two half-round notches are subtracted from the shape itself, so the outline follows
        // them and the ground shows through.
        p.drawPath(t.subtracted(notch));
        p.setPen(QPen(QColor(255, 240, 210), 0.8, Qt::DotLine));
        p.drawLine(QPointF(3.5, -4.2), QPointF(3.5, 4.2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220));
        p.drawPath(starPath(QPointF(-2, 0), 3.4));
        break;
    }
    case 19: // reward box: a chest
        p.setPen(thinPen(QColor(100, 56, 20), 0.8));
        p.setBrush(vGrad(2.5, 8.5, QColor(186, 110, 44)));
        p.drawRoundedRect(QRectF(1.5, 2.5, 15, 7), 3.5, 3.5);
        p.setBrush(vGrad(8, 16.5, QColor(160, 92, 36)));
        // The box covers the lower, still rounded part of the lid from 8 down, which leaves the
        // lid round only at the top.
        p.drawRect(QRectF(1.5, 8, 15, 8.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 196, 60));
        p.drawRect(QRectF(4, 2.7, 1.6, 13.6));
        p.drawRect(QRectF(12.4, 2.7, 1.6, 13.6));
        p.drawRect(QRectF(1.8, 7.6, 14.4, 1));
        p.setPen(thinPen(QColor(150, 100, 10), 0.6));
        p.drawRoundedRect(QRectF(7.6, 6.8, 2.8, 3.6), 0.6, 0.6);
        break;
    case 20: // check mark
        // The same line is drawn twice, wide and dark and then narrow and light, which gives an
        // outlined tick without building a shape.
        p.setPen(thinPen(QColor(36, 140, 56), 3.2));
        p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 13.5), QPointF(15, 4.5)}));
        p.setPen(thinPen(QColor(120, 220, 120), 1.2));
        p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 13.5), QPointF(15, 4.5)}));
        break;
    case 21: { // professional: a medal on a ribbon
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 50, 50));
        p.drawPolygon(QPolygonF({QPointF(3.5, 0.8), QPointF(7.5, 0.8), QPointF(10, 7), QPointF(7, 8)}));
        p.setBrush(QColor(50, 100, 200));
        p.drawPolygon(QPolygonF({QPointF(10.5, 0.8), QPointF(14.5, 0.8), QPointF(11, 8), QPointF(8, 7)}));
        QRadialGradient g(7.5, 9.5, 7);
        g.setColorAt(0, QColor(255, 236, 140));
        g.setColorAt(1, QColor(220, 150, 20));
        p.setPen(thinPen(QColor(160, 100, 10), 0.8));
        p.setBrush(g);
        // The disc is painted after the two ribbons and hides where they cross.
        p.drawEllipse(QPointF(9, 11.6), 5.3, 5.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 230));
        p.drawPath(starPath(QPointF(9, 11.8), 3.3));
        break;
    }
    case 22: // unread mail: a closed envelope with a red dot
        envelope(p, QColor(255, 236, 170), QColor(170, 120, 30));
        p.setPen(thinPen(Qt::white, 0.8));
        p.setBrush(QColor(230, 40, 40));
        p.drawEllipse(QPointF(14.5, 4.5), 2.6, 2.6);
        break;
    case 23: { // read mail: an open envelope with the letter out
        p.setPen(thinPen(QColor(130, 130, 136), 0.8));
        p.setBrush(QColor(214, 214, 220));
        p.drawPolygon(QPolygonF({QPointF(1.5, 8.5), QPointF(9, 3), QPointF(16.5, 8.5)}));
        p.setBrush(Qt::white);
        // The letter goes between the back flap and the front of the envelope. The front, painted
        // last, covers its lower half, so the sheet seems to stick out.
        p.drawRect(QRectF(4, 2, 10, 8));
        p.setPen(thinPen(QColor(160, 170, 190), 0.7));
        p.drawLine(QPointF(5.5, 4.2), QPointF(12.5, 4.2));
        p.drawLine(QPointF(5.5, 6.2), QPointF(11, 6.2));
        p.setPen(thinPen(QColor(130, 130, 136), 0.8));
        p.setBrush(vGrad(8, 16, QColor(226, 226, 232)));
        p.drawPolygon(
            QPolygonF({QPointF(1.5, 8.5), QPointF(9, 13), QPointF(16.5, 8.5), QPointF(16.5, 16), QPointF(1.5, 16)}));
        break;
    }
    case 24: { // web broadcast: a globe that plays
        QRadialGradient g(5, 4.5, 13);
        g.setColorAt(0, QColor(150, 210, 255));
        g.setColorAt(1, QColor(30, 100, 200));
        p.setPen(thinPen(QColor(20, 70, 150), 0.8));
        p.setBrush(g);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(thinPen(QColor(255, 255, 255, 200), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.2, 6, 13.6));
        p.drawLine(QPointF(8, 1.2), QPointF(8, 14.8));
        p.drawLine(QPointF(1.2, 8), QPointF(14.8, 8));
        // The two parallels bend towards the equator: the lower part of an ellipse that sticks out
        // at the top, and the upper part of one that sticks out at the bottom.
        p.drawArc(QRectF(2, -2, 12, 8), 200 * 16, 140 * 16);
        p.drawArc(QRectF(2, 10, 12, 8), 20 * 16, 140 * 16);
        cornerMark(p, QColor(226, 50, 40), 4);
        break;
    }
    case 26: { // raised hand
        QPainterPath h;
        h.addRoundedRect(QRectF(4.3, 8, 9.6, 8.8), 3.2, 3.2);
        h.addRoundedRect(QRectF(4.4, 3.6, 2.3, 8), 1.15, 1.15);
        h.addRoundedRect(QRectF(6.9, 1.8, 2.3, 9), 1.15, 1.15);
        h.addRoundedRect(QRectF(9.4, 2.4, 2.3, 8.5), 1.15, 1.15);
        h.addRoundedRect(QRectF(11.8, 4.2, 2.1, 7.5), 1.05, 1.05);
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(-1.1, -4, 2.3, 7), 1.15, 1.15);
        QTransform t;
        // The thumb is built upright at the origin. A mapped point is first turned by -40 degrees
        // and then moved, so the order of these two calls puts the thumb at the left edge of the
        // palm.
        t.translate(4.2, 11.4);
        t.rotate(-40);
        // Palm, fingers and thumb overlap. Uniting and simplifying them leaves one outer line
        // instead of seven crossing outlines.
        h = h.united(t.map(thumb)).simplified();
        p.setPen(thinPen(QColor(190, 120, 70), 0.8));
        p.setBrush(vGrad(1.8, 16.8, QColor(246, 196, 146)));
        p.drawPath(h);
        break;
    }
    case 27: // microphone
        p.setPen(thinPen(QColor(80, 84, 100), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4.5, 10, 9.5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(9, 14), QPointF(9, 16.2));
        p.drawLine(QPointF(6, 16.4), QPointF(12, 16.4));
        p.setPen(thinPen(QColor(70, 74, 90), 0.8));
        p.setBrush(vGrad(1.5, 11, QColor(150, 156, 176)));
        p.drawRoundedRect(QRectF(6, 1.5, 6, 10), 3, 3);
        p.setPen(thinPen(QColor(90, 96, 116), 0.6));
        p.drawLine(QPointF(7, 4.5), QPointF(11, 4.5));
        p.drawLine(QPointF(7, 6.5), QPointF(11, 6.5));
        break;
    case 28: // teacher: a person in a mortar-board
        person(p, QRectF(1, 3.5, 16, 16), QColor(50, 90, 160));
        p.setPen(thinPen(QColor(20, 20, 24), 0.5));
        p.setBrush(QColor(36, 36, 44));
        // The cap is drawn over the person, whose head it partly hides. The tassel hangs from its
        // right corner.
        p.drawPolygon(QPolygonF({QPointF(9, 0.8), QPointF(16.5, 3.6), QPointF(9, 6.4), QPointF(1.5, 3.6)}));
        p.setPen(thinPen(QColor(240, 190, 40), 0.9));
        p.drawLine(QPointF(14.5, 3.6), QPointF(14.5, 7.4));
        break;
    case 29: // draughts
        p.drawImage(QRectF(5, 1, 12, 12), paint_PdPiece(0, 0, 12));
        p.drawImage(QRectF(1, 5, 12, 12), paint_PdPiece(2, 0, 12));
        break;
    case 30: // gomoku: a row of stones
        woodTile(p, QRectF(1, 1, 16, 16), 3);
        // Three black stones step up to the right, from (2.2, 10.2) to (10.2, 2.2). The white one
        // goes to the lower right corner, off their diagonal.
        for (int k = 0; k < 3; ++k)
            p.drawImage(QRectF(2.2 + k * 4, 10.2 - k * 4, 5.6, 5.6), paint_GoStone(true, 0, 6));
        p.drawImage(QRectF(10.2, 10.2, 5.6, 5.6), paint_GoStone(false, 0, 6));
        break;
    // From here to 38 come pairs, the first player's piece on the odd cell and the second player's
    // on the even one. The first side has piece 0 in the three games with pieces, and the second
    // side's numbers begin at 7, 6 and 2.
    case 31:
    case 32: p.drawImage(QRectF(1, 1, 16, 16), paint_GoStone(i == 31, 0, 16)); break;
    case 33:
    case 34: p.drawImage(QRectF(0.5, 0.5, 17, 17), paint_CcPiece(i == 33 ? 0 : 7, 0, 17)); break;
    case 35:
    case 36: p.drawImage(QRectF(0.5, 0.5, 17, 17), paint_IcPiece(i == 35 ? 0 : 6, 0, 17)); break;
    case 37:
    case 38: p.drawImage(QRectF(0.5, 0.5, 17, 17), paint_PdPiece(i == 37 ? 0 : 2, 0, 17)); break;
    case 39: { // room waiting: an hourglass
        p.setPen(thinPen(QColor(120, 80, 40), 1.4));
        p.drawLine(QPointF(4, 1.8), QPointF(14, 1.8));
        p.drawLine(QPointF(4, 16.2), QPointF(14, 16.2));
        p.setPen(thinPen(QColor(110, 140, 170), 0.8));
        p.setBrush(QColor(220, 236, 250));
        const QPolygonF glass(
            {QPointF(5, 2.5), QPointF(13, 2.5), QPointF(9.6, 9), QPointF(13, 15.5), QPointF(5, 15.5), QPointF(8.4, 9)});
        p.drawPolygon(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 180, 60));
        // The sand is two triangles, a rest in the upper half narrowing to the neck and a heap at
        // the bottom.
        p.drawPolygon(QPolygonF({QPointF(6.6, 5), QPointF(11.4, 5), QPointF(9, 8.6)}));
        p.drawPolygon(QPolygonF({QPointF(9, 12), QPointF(12.4, 15.2), QPointF(5.6, 15.2)}));
        break;
    }
    case 40: // asked to play: a question
        bubble(p, QColor(70, 130, 220));
        p.setFont(sansFont(9, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 2, 15, 10.5), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 41: // playing
        p.setPen(thinPen(QColor(30, 120, 40), 0.8));
        p.setBrush(vGrad(1, 17, QColor(60, 176, 70)));
        p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(7, 5), QPointF(13, 9), QPointF(7, 13)}));
        break;
    case 42: // game over: a chequered flag
        p.setPen(thinPen(QColor(90, 70, 50), 1.3));
        p.drawLine(QPointF(3.5, 1.5), QPointF(3.5, 16.8));
        p.setPen(Qt::NoPen);
        // Twelve fields of 3 by 2.8 fill 12 by 8.4, exactly the frame drawn afterwards.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                p.setBrush((r + c) % 2 ? QColor(30, 30, 30) : QColor(250, 250, 250));
                p.drawRect(QRectF(4.2 + c * 3, 2 + r * 2.8, 3, 2.8));
            }
        p.setPen(thinPen(QColor(60, 60, 60), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.2, 2, 12, 8.4));
        break;
    case 43: { // replay: a turning arrow
        p.setPen(thinPen(QColor(40, 110, 200), 2.2));
        p.setBrush(Qt::NoBrush);
        // From 100 degrees over 290 the circle stays open at the upper right. The arrowhead sits
        // on the starting end and points into that gap, clockwise.
        p.drawArc(QRectF(3, 3, 12, 12), 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawPolygon(QPolygonF({QPointF(5.2, 0.6), QPointF(10.4, 3.2), QPointF(5.6, 6.6)}));
        break;
    }
    case 44: person(p, QRectF(1, 1, 16, 16), QColor(60, 170, 80)); break; // waiting
    case 45: {                                                            // looking on: an eye
        QPainterPath eye;
        eye.moveTo(1, 9);
        eye.quadTo(9, 1, 17, 9);
        eye.quadTo(9, 17, 1, 9);
        p.setPen(thinPen(QColor(60, 70, 90), 0.9));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(vGrad(5, 13, QColor(60, 130, 210)));
        p.drawEllipse(QPointF(9, 9), 3.6, 3.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 30));
        p.drawEllipse(QPointF(9, 9), 1.6, 1.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 0.7, 0.7);
        break;
    }
    case 46: // playing (a user): a person with a stone
        person(p, QRectF(0, 0.5, 15, 15), QColor(236, 140, 40));
        p.drawImage(QRectF(10, 10, 7.5, 7.5), paint_GoStone(true, 0, 8));
        break;
    case 47: { // not present: a moon
        QPainterPath moon;
        moon.addEllipse(QRectF(1.5, 2, 13, 13));
        QPainterPath bite;
        bite.addEllipse(QRectF(6, 0, 12, 12));
        p.setPen(thinPen(QColor(190, 150, 20), 0.8));
        p.setBrush(vGrad(2, 15, QColor(250, 210, 60)));
        // The crescent is one circle minus another that is moved to the upper right, so the
        // outline follows the inner curve as well.
        p.drawPath(moon.subtracted(bite));
        p.setFont(sansFont(6, true));
        p.setPen(QColor(80, 100, 160));
        p.drawText(QRectF(10, 8, 8, 9), Qt::AlignCenter, QStringLiteral("z"));
        break;
    }
    case 48: // reviewing: a magnifier over a sheet
        p.setPen(thinPen(QColor(150, 150, 150), 0.7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 1.5, 10.5, 13.5));
        p.setPen(thinPen(QColor(170, 180, 200), 0.8));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(3.5, 4 + k * 2.4), QPointF(11, 4 + k * 2.4));
        p.setPen(thinPen(QColor(120, 80, 40), 2.2));
        // The handle is drawn before the lens, and the lens fill lets the sheet shine through a
        // little.
        p.drawLine(QPointF(12.6, 12.6), QPointF(16.4, 16.4));
        p.setPen(thinPen(QColor(60, 70, 90), 1.2));
        p.setBrush(QColor(190, 226, 255, 200));
        p.drawEllipse(QPointF(10, 10), 3.6, 3.6);
        break;
    case 49:   // male
    case 50: { // female
        const QColor c = i == 49 ? QColor(40, 110, 210) : QColor(226, 70, 130);
        p.setPen(thinPen(c, 2));
        p.setBrush(Qt::NoBrush);
        if (i == 49) {
            p.drawEllipse(QPointF(7, 11), 4.3, 4.3);
            p.drawLine(QPointF(10.2, 7.8), QPointF(15.5, 2.5));
            p.drawLine(QPointF(11, 2.5), QPointF(15.5, 2.5));
            p.drawLine(QPointF(15.5, 2.5), QPointF(15.5, 7));
        } else {
            p.drawEllipse(QPointF(9, 6.3), 4.3, 4.3);
            p.drawLine(QPointF(9, 10.6), QPointF(9, 16.8));
            p.drawLine(QPointF(6, 13.8), QPointF(12, 13.8));
        }
        break;
    }
    case 51: // friend
        person(p, QRectF(0, 0.5, 15, 15), QColor(60, 170, 80));
        cornerMark(p, QColor(60, 170, 70), 3);
        break;
    case 52: // shut out
        person(p, QRectF(0, 0.5, 15, 15), QColor(130, 130, 140));
        cornerMark(p, QColor(210, 50, 40), 2);
        break;
    case 53: // chat
    case 54: // chat forbidden
        // The forbidden form is the same bubble in grey with the bar mark added at the end.
        bubble(p, i == 53 ? QColor(110, 190, 250) : QColor(176, 176, 184));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QPointF(5.5 + k * 3.5, 7.2), 1.1, 1.1);
        if (i == 54)
            cornerMark(p, QColor(210, 50, 40), 1);
        break;
    case 55: // gift
        p.setPen(thinPen(QColor(140, 20, 30), 0.8));
        p.setBrush(vGrad(7, 16.5, QColor(214, 46, 56)));
        p.drawRect(QRectF(2.5, 8, 13, 8.5));
        p.setBrush(vGrad(5, 8, QColor(230, 60, 70)));
        p.drawRect(QRectF(1.5, 5.5, 15, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 206, 60));
        p.drawRect(QRectF(8, 5.5, 2, 11));
        p.setPen(thinPen(QColor(250, 206, 60), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4.5, 1.8, 4.5, 3.6));
        p.drawEllipse(QRectF(9, 1.8, 4.5, 3.6));
        break;
    case 56: { // flower
        p.setPen(thinPen(QColor(50, 140, 50), 1.2));
        p.drawLine(QPointF(9, 10), QPointF(9, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 80, 120));
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, the first at the top, 3.4 from the centre. The yellow
            // middle is painted afterwards and covers where they meet.
            const double a = -M_PI / 2 + k * 2 * M_PI / 5;
            p.drawEllipse(QPointF(9 + 3.4 * std::cos(a), 7 + 3.4 * std::sin(a)), 2.6, 2.6);
        }
        p.setBrush(QColor(255, 214, 60));
        p.drawEllipse(QPointF(9, 7), 1.8, 1.8);
        break;
    }
    case 57: { // bell
        QPainterPath b;
        b.moveTo(3, 13.5);
        b.cubicTo(5, 12, 4.5, 3, 9, 3);
        b.cubicTo(13.5, 3, 13, 12, 15, 13.5);
        b.closeSubpath();
        p.setPen(thinPen(QColor(170, 110, 10), 0.8));
        p.setBrush(vGrad(3, 14, QColor(246, 190, 50)));
        p.drawPath(b);
        p.drawEllipse(QPointF(9, 15), 1.5, 1.5);
        p.drawEllipse(QPointF(9, 2.2), 1, 1);
        break;
    }
    case 58: // favourite
        p.setPen(thinPen(QColor(190, 120, 0), 0.9));
        p.setBrush(vGrad(1, 17, QColor(255, 200, 40)));
        p.drawPath(starPath(QPointF(9, 9.6), 8, 0.42));
        break;
    case 59: { // liked
        QPainterPath h;
        h.moveTo(9, 16);
        h.cubicTo(1, 10.5, 1, 3.5, 5.2, 3);
        h.cubicTo(7.4, 2.8, 8.5, 4.5, 9, 5.6);
        h.cubicTo(9.5, 4.5, 10.6, 2.8, 12.8, 3);
        h.cubicTo(17, 3.5, 17, 10.5, 9, 16);
        p.setPen(thinPen(QColor(150, 20, 30), 0.8));
        p.setBrush(vGrad(3, 16, QColor(226, 50, 60)));
        p.drawPath(h);
        break;
    }
    default: { // the rest: glossy plates with a symbol each, for lists that want a marker
        // Cells 60 to 99 arrive here, and the string holds 40 signs, so each of them gets its own.
        // The list is static and is built on the first call only. The remainder keeps the index in
        // range if the string gets shorter.
        static const QStringList marks = chars("⚙⌂☰✎✂⌫↺↻▲▼◀▶◆●■♠♣♥♦☺⚑⚐♪♫✉☎✈✿⚡☀☁☂♛♜♞♝⊕⊖⊗⊘");
        const int k = i - 60;
        // Returns the finished badge directly and leaves the empty cell made at the start unused.
        return badge(18, marks[k % marks.size()], hsv(0.55 + k * 0.061, 0.6, 0.86));
    }
    }
    return img;
}

// Ready: a bold white check on a green plate, drawn as strokes so that it reads at 16 pixels.
QImage readyPicture(int size)
{
    QImage img = badge(size, QString(), QColor(30, 120, 45));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The tick is laid out on a grid of 16 and u stretches it to the real size, strokes included.
    const double u = size / 16.0;
    QPainterPath tick;
    tick.moveTo(3.6 * u, 8.4 * u);
    tick.lineTo(6.6 * u, 11.6 * u);
    tick.lineTo(12.6 * u, 4.2 * u);
    p.setBrush(Qt::NoBrush);
    // The dark stroke is a little wider and is moved down to the right, so it looks out from under
    // the white one as a shadow.
    p.setPen(QPen(QColor(0, 60, 10, 120), 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick.translated(0.5 * u, 0.7 * u));
    p.setPen(QPen(Qt::white, 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return img;
}

// Withdraw: a white arrow leaving an open box to the left, on a red plate.
QImage withdrawPicture(int size)
{
    QImage img = badge(size, QString(), QColor(185, 45, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;
    // On pixel centres, so that the strokes stay sharp.
    QPainterPath box;
    // Three sides only: the box stays open on the left, where the arrow comes out of it.
    box.moveTo(9.5 * u, 3.5 * u);
    box.lineTo(12.5 * u, 3.5 * u);
    box.lineTo(12.5 * u, 11.5 * u);
    box.lineTo(9.5 * u, 11.5 * u);
    QPainterPath arrow;
    arrow.moveTo(10.5 * u, 7.5 * u);
    arrow.lineTo(2.5 * u, 7.5 * u);
    // A new start point begins the arrowhead as a second line in the same path, so shaft and head
    // are stroked together.
    arrow.moveTo(5.5 * u, 4.5 * u);
    arrow.lineTo(2.5 * u, 7.5 * u);
    arrow.lineTo(5.5 * u, 10.5 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 10, 0, 120), 1.9 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Both shadows come before both white shapes. Otherwise the arrow's shadow would darken the
    // box.
    p.drawPath(box.translated(0.5 * u, 0.7 * u));
    p.drawPath(arrow.translated(0.5 * u, 0.7 * u));
    p.setPen(QPen(Qt::white, 1.7 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(box);
    p.drawPath(arrow);
    return img;
}

// The strip of all cells, on the key colour; half-covered edge pixels blend into white, the colour
// of the lists behind them.
QImage roomIconStrip()
{
    // A format without alpha: transparency is expressed by the key colour alone, with which the
    // whole strip is filled before any cell is copied.
    QImage strip(20 * 18, 5 * 18, QImage::Format_RGB32);
    strip.fill(RoomIconKey);
    for (int i = 0; i < 100; ++i) {
        // The mixing below multiplies by alpha itself, so it needs plain colour values and not
        // ones already multiplied by alpha.
        const QImage cell = roomIcon(i).convertToFormat(QImage::Format_ARGB32);
        // Cells run along the rows: cell 37 starts at x = 18 * 17 = 306 and y = 18.
        const int x0 = 18 * (i % 20), y0 = 18 * (i / 20);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const QRgb c = cell.pixel(x, y);
                const int a = qAlpha(c);
                // Pixels under about 38% cover are left in the key colour, which cuts the shape's
                // edge. The pixel at (0, 17) is the bottom-left one from which the mask colour is
                // read, so a picture may not paint it.
                if (a < 96 || (x == 0 && y == 17)) // the mask colour's own pixel stays free
                    continue;
                // Blends a channel with white by its alpha: full cover keeps the value, and black
                // at alpha 128 becomes 127.
                auto mix = [a](int v) { return (v * a + 255 * (255 - a)) / 255; };
                QRgb px = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
                // A drawn pixel that happened to equal the key would turn into a hole, so it is
                // moved to the nearest shade that differs.
                if (px == RoomIconKey)
                    px = qRgb(254, 0, 254);
                strip.setPixel(x0 + x, y0 + y, px);
            }
    }
    return strip;
}

} // namespace

// Fills the container library by library. The numbers, type names and the order of the cells are
// what a reader looks the pictures up by, so changing a glyph string or a loop start moves them.
// The blocks in braces keep helper images and painters local, and a painter on a sheet is ended
// before the sheet is encoded.
void gen_UiLibs(TResOut &out)
{
    // The position in the string is the icon's number in the list. There are 37 signs, enough for
    // the 34 icons below without a repeat.
    const QStringList symbols = chars("✓✗★♪✉✎⌂⚙☰↺↻▲▼◀▶●■◆♠♣♥♦☺⚑⚐+−×÷?!i#@$%&");

    // ---- TENROC: icons, small pictures, animations
    {
        // The two special pictures replace their badges before putPair runs, so their grey forms,
        // 12420 and 12421, are made from the new drawings.
        QVector<QImage> icons = badges(34, 16, symbols, 0.55);
        // 19, 20: a player's ready and withdraw (the league's ready button).
        icons[19] = readyPicture(16);
        icons[20] = withdrawPicture(16);
        putPair(out, "TENROC", 12301, 12401, icons);
    }
    out.put("TENROC", "GIF", 7001, make_Gif(spinnerFrames(32, QColor(40, 110, 200)), 10));
    const QColor runColours[3] = {QColor(60, 180, 60), QColor(230, 160, 30), QColor(210, 50, 50)};
    // Three colours under 7002 to 7004. Each animation is encoded once and the same bytes are
    // stored under two types.
    for (int i = 0; i < 3; ++i) {
        const QByteArray gif = make_Gif(pulseFrames(16, runColours[i]), 12);
        out.put("TENROC", "GIF", 7002 + i, gif);
        out.put("TENROC", "RCDATA", 7002 + i, gif); // the launcher reads them as raw data
    }
    // Four sizes are painted separately for one icon file, as appIcon adapts its line width and
    // pieces to the size.
    out.put("TENROC", "RCDATA", 12510, make_Ico({appIcon(16), appIcon(32), appIcon(48), appIcon(256)}));
    {
        QImage pos = new_Image(16 * 10, 16, Qt::white);
        QPainter pp(&pos);
        // Ten characters for the ten cells, with the place in the string as the cell number. The
        // loop indexes the list directly, so the two counts have to agree.
        const QStringList pg = chars("黑白观主裁管师客友★");
        for (int i = 0; i < 10; ++i)
            pp.drawImage(16 * i, 0, badge(16, pg[i], hsv(0.6 + i * 0.07, 0.55, 0.8), true, true));
        pp.end();
        out.put("TENROC", "BITMAP", 4000, TResOut::bmp(roomIconStrip()));
        out.put("TENROC", "BITMAP", 4002, TResOut::bmp(pos));
    }
    out.putPng("TENROC", 2100, badge(24, QString::fromUtf8("¥"), QColor(230, 130, 30)));
    out.putPng("TENROC", 2101, badge(24, QString::fromUtf8("箱"), QColor(60, 140, 210), true));
    out.putPng("TENROC", 2102, badge(24, QString::fromUtf8("♻"), QColor(80, 170, 80)));
    out.putPng("TENROC", 1001, textPlate(24, 20, QString::fromUtf8("胜"), QColor(210, 50, 40), 14));
    out.putPng("TENROC", 1002, textPlate(24, 20, QString::fromUtf8("负"), QColor(70, 110, 200), 14));
    out.putPng("TENROC", 1003, textPlate(24, 20, QString::fromUtf8("和"), QColor(120, 120, 120), 14));
    {
        QImage inv[5];
        // Pieces of 40 pixels are centred on round plates of 48, hence the offset of 4. The first
        // four follow the order Go, Chinese chess, chess, draughts, and the fifth is a white
        // stone.
        inv[0] = paint_GoStone(true, 0, 40);
        inv[1] = paint_CcPiece(0, 0, 40);
        inv[2] = paint_IcPiece(0, 0, 40);
        inv[3] = paint_PdPiece(2, 1, 40);
        inv[4] = paint_GoStone(false, 0, 40);
        for (int i = 0; i < 5; ++i) {
            QImage img = badge(48, QString(), hsv(0.55 + i * 0.1, 0.35, 0.95), false, true);
            QPainter p(&img);
            p.drawImage(4, 4, inv[i]);
            p.end();
            out.putPng("TENROC", 12600 + i, img);
        }
    }
    out.putPng("TENROC", 7601, textPlate(48, 24, QString::fromUtf8("胜"), QColor(210, 40, 30), 16));
    out.putPng("TENROC", 7602, textPlate(48, 24, QString::fromUtf8("和"), QColor(60, 140, 60), 16));
    out.putPng("TENROC", 7603, textPlate(48, 24, QString::fromUtf8("无效"), QColor(128, 128, 128), 14));
    out.putPng("TENROC", 12701,
               buttonBg(120, 60, QColor(250, 246, 230), QColor(226, 210, 170), QColor(170, 140, 90), 8));
    out.putPng("TENROC", 12702, badge(64, QString::fromUtf8("奖"), QColor(220, 60, 40), true));
    out.putPng("TENROC", 12703, badge(32, QString::fromUtf8("✓"), QColor(60, 170, 70)));
    out.putPng("TENROC", 12704, badge(32, QString::fromUtf8("✗"), QColor(200, 60, 50)));
    {
        // One sheet holds two plates of 56 side by side, "agree" on the left and "refuse" on the
        // right, so a reader can cut it in the middle.
        QImage okno = new_Image(112, 28, Qt::white);
        QPainter p(&okno);
        p.drawImage(0, 0, textPlate(56, 28, QString::fromUtf8("同意"), QColor(60, 160, 70), 14));
        p.drawImage(56, 0, textPlate(56, 28, QString::fromUtf8("拒绝"), QColor(200, 70, 50), 14));
        p.end();
        out.put("TENROC", "BITMAP", 1111, TResOut::bmp(okno));
    }
    {
        const char *vs[4] = {"红方", "黑方", "和局", "VS"};
        for (int i = 0; i < 4; ++i)
            out.putPng("TENROC", 2010 + i,
                       textPlate(60, 24, QString::fromUtf8(vs[i]), hsv(0.0 + i * 0.17, 0.65, 0.8), 13));
    }
    // The sound bar: start again, pause, continue, volume, microphone, settings, hand, take back.
    putPair(out, "TENROC", 11001, 11101, badges(8, 24, chars("↺‖▶♪◎⚙✋←"), 0.3));
    putPair(out, "TENROC", 12001, 12101, badges(9, 20, chars("⇤«◀▶»⇥↷⟲⟳"), 0.58));
    {
        // The board tools: 1 tool bar, 2 board coordinates, 3 full screen, 4 add black, 5 add
        // white, 6 letter marks, 7 digit marks, 8 black and white in turn; the stone tools show
        // their stones. The glyphs are dark: white ones fade into these light badges.
        QVector<QImage> tools = badges(14, 20, chars("⚙☰#A#↺A1★⚑▣◎✂⇅"), 0.1, false, QColor(28, 28, 28));
        // Paints one or two stones onto a tool's plate in place. A single stone is 14 wide at
        // offset 3. Of two, each is 11 wide, at 1 and at 8, so that the second overlaps the first
        // and ends at 19 of the 20 pixels.
        auto stones = [&](int i, std::initializer_list<bool> blacks) {
            QPainter p(&tools[i]);
            const int n = int(blacks.size()), d = n == 1 ? 14 : 11;
            int k = 0;
            for (bool black : blacks) {
                const int x = n == 1 ? 3 : 1 + k * 7, y = n == 1 ? 3 : 1 + k * 7;
                p.drawImage(x, y, paint_GoStone(black, 0, d));
                ++k;
            }
        };
        // Blank plates with the same hue formula as badges uses, 0.1 + index * 0.061, so that they
        // keep the colour of their place in the row.
        tools[4] = badge(20, QString(), hsv(0.1 + 4 * 0.061, 0.62, 0.85));
        tools[5] = badge(20, QString(), hsv(0.1 + 5 * 0.061, 0.62, 0.85));
        tools[8] = badge(20, QString(), hsv(0.1 + 8 * 0.061, 0.62, 0.85));
        stones(4, {true});
        stones(5, {false});
        stones(8, {true, false});
        // 13 turns the board over: an arrow up beside an arrow down, drawn rather than set in a
        // font, as not every font holds the sign.
        tools[13] = badge(20, QString(), hsv(0.1 + 13 * 0.061, 0.62, 0.85));
        {
            QPainter p(&tools[13]);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(28, 28, 28), 1.8, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(QColor(28, 28, 28));
            for (int k = 0; k < 2; ++k) {
                // k 0: up on the left; k 1: the same turned by half round the centre.
                const auto at = [k](double x, double y) { return k ? QPointF(20 - x, 20 - y) : QPointF(x, y); };
                p.drawLine(at(7, 8), at(7, 16));
                // The head is filled without an outline to keep its corners exact. The pen is set
                // again afterwards for the shaft of the second arrow.
                p.setPen(Qt::NoPen);
                p.drawPolygon(QPolygonF({at(3.5, 8.5), at(10.5, 8.5), at(7, 3.5)}));
                p.setPen(QPen(QColor(28, 28, 28), 1.8, Qt::SolidLine, Qt::FlatCap));
            }
        }
        // This must come after the plates have been redrawn, as both the normal and the grey
        // pictures are stored here.
        putPair(out, "TENROC", 12050, 12150, tools);
    }
    putPair(out, "TENROC", 8001, 8301, badges(6, 24, chars("⚖✎☰⚑⊙✉"), 0.75));
    putPair(out, "TENROC", 12801, 12851, badges(6, 20, chars("✉✎⚑★⌫↺"), 0.05));
    {
        // The menu pictures have no disabled forms, so they are stored singly instead of through
        // putPair.
        QVector<QImage> menu = badges(13, 18, symbols, 0.62);
        for (int i = 0; i < 13; ++i)
            out.putPng("TENROC", 14301 + i, menu[i]);
    }
    // Black and white alternate, and the second argument changes after each pair: 0, 0, 1, 1, 2,
    // 2, then 0 again.
    for (int i = 0; i < 10; ++i)
        out.putPng("TENROC", 14001 + i, paint_GoStone(i % 2 == 0, i / 2 % 3, 18));
    // The two sides alternate piece by piece: 0, 7, 1, 8 and so on up to 11. The chess loop below
    // does the same with an offset of 6 and so reaches all the numbers from 0 to 11.
    for (int i = 0; i < 10; ++i)
        out.putPng("TENROC", 14101 + i, paint_CcPiece(i % 2 == 0 ? i / 2 : 7 + i / 2, 0, 18));
    for (int i = 0; i < 12; ++i)
        out.putPng("TENROC", 14201 + i, paint_IcPiece(i % 2 == 0 ? i / 2 : 6 + i / 2, 0, 18));
    {
        // The first four entries use the plain form and the last two repeat pieces 0 and 2 with
        // the second argument set to 1.
        const int pd[6] = {0, 2, 1, 3, 0, 2};
        for (int i = 0; i < 6; ++i)
            out.putPng("TENROC", 14401 + i, paint_PdPiece(pd[i], i < 4 ? 0 : 1, 18));
    }
    out.putPng("TENROC", 14601, paint_GoStone(true, 2, 18));
    out.putPng("TENROC", 14602, paint_GoStone(false, 2, 18));
    // Four games with three pictures each, showing one, two or three pieces. The numbers leave a
    // gap between the games: 14501 to 14503, then 14511 and so on.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 3; ++i) {
            QImage img = buttonBg(64, 64, QColor(252, 248, 236), QColor(230, 220, 196), QColor(170, 150, 110), 10);
            QPainter p(&img);
            for (int n = 0; n <= i; ++n) {
                QImage pc = g == 0   ? paint_GoStone(n % 2 == 1, 0, 24)
                            : g == 1 ? paint_CcPiece(n % 2 ? 7 : 0, 0, 24)
                            : g == 2 ? paint_IcPiece(n % 2 ? 11 : 5, 0, 24)
                                     : paint_PdPiece(n % 2 ? 2 : 0, 0, 24);
                // The pieces advance by 12, half their width, so they overlap. Odd ones are 6
                // lower and belong to the other side.
                p.drawImage(8 + n * 12, 20 + (n % 2) * 6, pc);
            }
            p.end();
            out.putPng("TENROC", 14501 + 10 * g + i, img);
        }
    out.putPng("TENROC", 9999, new_Image(16, 16));

    // ---- TENROBN: buttons, tabs, background tiles
    // Light tiles in the blue of the default skin (the dialogs that lay one under their controls
    // sit among the skinned windows), told apart by shade and hatching.
    for (int i = 0; i < 12; ++i) {
        // Four hues alternate while the brightness falls by 0.01 per tile. With the three line
        // spacings below, each of the twelve tiles has its own pair of hue and hatching.
        const double hue = 0.58 + (i % 4) * 0.015;
        QImage tile = new_Image(64, 64, hsv(hue, 0.10 + 0.02 * (i % 4), 0.97 - 0.01 * i));
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(hsv(hue, 0.2, 0.88, 120), 1));
        // The diagonals start 64 to the left of the tile, because lines starting at 0 would leave
        // the lower left half empty. Their spacing is 8, 10 or 12.
        for (int d = -64; d < 64; d += 8 + i % 3 * 2)
            p.drawLine(QPointF(d, 0), QPointF(d + 64, 64));
        p.end();
        out.putPng("TENROBN", 3001 + i, tile);
    }
    out.putPng("TENROBN", 11001, buttonBg(80, 28, QColor(236, 236, 236), QColor(214, 214, 214), QColor(170, 170, 170)));
    out.putPng("TENROBN", 11002, buttonBg(80, 28, QColor(70, 98, 140), QColor(40, 62, 100), QColor(20, 34, 60)));
    out.putPng("TENROBN", 11003, buttonBg(80, 28, QColor(96, 130, 180), QColor(56, 86, 134), QColor(24, 40, 70)));
    // Here the top is darker than the bottom, the reverse of the two before it, so the light seems
    // to come from below and the button looks pushed in. 11008 and 11012 are made the same way.
    out.putPng("TENROBN", 11004, buttonBg(80, 28, QColor(36, 56, 90), QColor(50, 76, 116), QColor(16, 26, 46)));
    out.putPng("TENROBN", 11006, buttonBg(80, 28, QColor(255, 255, 255), QColor(226, 234, 244), QColor(140, 160, 190)));
    out.putPng("TENROBN", 11007, buttonBg(80, 28, QColor(255, 250, 226), QColor(252, 224, 140), QColor(200, 150, 50)));
    out.putPng("TENROBN", 11008, buttonBg(80, 28, QColor(240, 210, 120), QColor(255, 236, 180), QColor(180, 130, 40)));
    out.putPng("TENROBN", 11010, buttonBg(80, 28, QColor(250, 252, 255), QColor(206, 226, 246), QColor(110, 150, 200)));
    out.putPng("TENROBN", 11011, buttonBg(80, 28, QColor(230, 244, 255), QColor(160, 206, 246), QColor(70, 130, 200)));
    out.putPng("TENROBN", 11012, buttonBg(80, 28, QColor(150, 196, 240), QColor(210, 232, 252), QColor(60, 110, 180)));
    {
        // A rounded pane of translucent white. Normal panes fade downwards, 110 at the top to 36
        // at the bottom, and pressed ones the other way, 75 to 150.
        auto glow = [](int s, int alpha, bool pressed) {
            QImage img = new_Image(s, s);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, 0, s);
            g.setColorAt(0, QColor(255, 255, 255, pressed ? alpha / 2 : alpha));
            g.setColorAt(1, QColor(255, 255, 255, pressed ? alpha : alpha / 3));
            p.setPen(QPen(QColor(255, 255, 255, 150), 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), 6, 6);
            return img;
        };
        out.putPng("TENROBN", 5001, glow(72, 110, false));
        out.putPng("TENROBN", 5002, glow(72, 150, true));
        out.putPng("TENROBN", 5010, glow(110, 110, false));
        out.putPng("TENROBN", 5011, glow(110, 150, true));
    }
    // Two sets of three small buttons that differ only in hue, blue at 0.58 and orange at 0.08.
    // They take 11013 to 11015 and 11016 to 11018. The third of each is darker at the top, as a
    // pressed button.
    for (int set = 0; set < 2; ++set) {
        const double h = set == 0 ? 0.58 : 0.08;
        out.putPng("TENROBN", 11013 + 3 * set,
                   buttonBg(20, 20, hsv(h, 0.15, 1.0), hsv(h, 0.35, 0.9), hsv(h, 0.6, 0.6), 3));
        out.putPng("TENROBN", 11014 + 3 * set,
                   buttonBg(20, 20, hsv(h, 0.25, 1.0), hsv(h, 0.5, 0.95), hsv(h, 0.7, 0.6), 3));
        out.putPng("TENROBN", 11015 + 3 * set,
                   buttonBg(20, 20, hsv(h, 0.5, 0.85), hsv(h, 0.3, 0.95), hsv(h, 0.8, 0.5), 3));
    }
    {
        QImage tab = buttonBg(96, 28, QColor(255, 255, 255), QColor(232, 240, 250), QColor(120, 150, 190), 5);
        out.putPng("TENROBN", 14401, tab);
        // The same tab is stored a second time as a bitmap, under the next number.
        out.put("TENROBN", "BITMAP", 14402, TResOut::bmp(tab));
    }

    // ---- TENROS: skins and backgrounds
    out.putString("TENROS", 2000, "4");
    for (int k = 0; k < 4; ++k) {
        const QByteArray jpg = TResOut::jpeg(skinPicture(k, 1024, 768), 85);
        out.put("TENROS", "JPEG", 2001 + k, jpg);
        out.put("TENROS", "RCDATA", 2001 + k, jpg); // the launcher reads them as raw data
    }
    {
        QImage inv = skinPicture(0, 420, 260);
        out.put("TENROS", "JPEG", 1011, TResOut::jpeg(inv));
        const QString vs = QStringLiteral("VS");
        // Each game takes two numbers: wood at 1012, 1014 and 1016, and the strip with "VS" at
        // 1013, 1015 and 1017. The strips use skins 1 to 3, as skin 0 already serves 1011.
        for (int g = 0; g < 3; ++g) {
            QImage base = paint_Wood(800, 520,
                                     g == 0   ? QColor(200, 160, 96)
                                     : g == 1 ? QColor(190, 120, 70)
                                              : QColor(120, 90, 70),
                                     70 + g);
            out.put("TENROS", "JPEG", 1012 + 2 * g, TResOut::jpeg(base));
            QImage v = skinPicture(g + 1, 800, 160);
            QPainter p(&v);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(sansFont(90, true));
            p.setPen(QColor(255, 255, 255, 230));
            p.drawText(v.rect(), Qt::AlignCenter, vs);
            p.end();
            out.put("TENROS", "JPEG", 1013 + 2 * g, TResOut::jpeg(v));
        }
    }

    // ---- TENROP: user faces
    const int faces = 20;
    // The count is derived from the same constant as the loop, so they cannot drift apart. Each
    // face then has a name string at 101 + i and a picture at 1001 + i. For the first face these
    // are U10001 at 101 and the portrait at 1001.
    out.putString("TENROP", 100, QString::number(faces));
    for (int i = 0; i < faces; ++i) {
        out.putString("TENROP", 101 + i, QStringLiteral("U%1").arg(10001 + i));
        out.putPng("TENROP", 1001 + i, avatar(i, 64));
    }

    // ---- KZMGP: area icons, 15 rows of 20
    {
        // The sheet of 480 by 360 holds exactly 20 by 15 cells of 24 pixels, the 300 of the loop.
        // Its ground is white because a bitmap is made from it.
        QImage grid = new_Image(480, 360, Qt::white);
        QPainter p(&grid);
        for (int i = 0; i < 300; ++i)
            p.drawImage(24 * (i % 20), 24 * (i / 20), flagCell(i));
        p.end();
        out.put("KZMGP", "BITMAP", 100, TResOut::bmp(grid));
    }

    // ---- TENROF: chat faces, two groups
    const int groupCounts[2] = {18, 8};
    const char *groupNames[2] = {"表情", "动物"};
    // The number of groups, to be kept equal to the two tables above and the loop below.
    out.putString("TENROF", 100, "2");
    // Counts are at 201 and 202, names at 301 and 302, and the faces start at 1100 and 1200. A
    // group may therefore hold at most 100 faces before it runs into the next.
    for (int g = 0; g < 2; ++g) {
        out.putString("TENROF", 201 + g, QString::number(groupCounts[g]));
        out.putString("TENROF", 301 + g, QString::fromUtf8(groupNames[g]));
        for (int k = 0; k < groupCounts[g]; ++k)
            out.put("TENROF", "RCDATA", 1100 + 100 * g + k, make_Gif({chatFace(g, k, 0), chatFace(g, k, 1)}, 40));
    }

    // ---- TENROK: result animations in place of the flash files
    {
        // Words and colours are matched by position, and the position also gives the number, 1001
        // to 1007.
        const char *texts[7] = {"黑胜", "白胜", "红胜", "黑负", "白负", "红负", "和棋"};
        const QColor cols[7] = {QColor(40, 40, 40),    QColor(240, 240, 240), QColor(220, 30, 30), QColor(90, 90, 90),
                                QColor(200, 200, 200), QColor(160, 60, 60),   QColor(60, 160, 80)};
        for (int i = 0; i < 7; ++i)
            out.put("TENROK", "RCDATA", 1001 + i,
                    make_Gif(bannerFrames(QString::fromUtf8(texts[i]), cols[i]), 8, false));
    }

    // ---- KZGPC: club icons
    {
        // Twenty-one cells: the five unit pictures and 16 members that clubTreePicture knows, in
        // its own order. The ground is white, which is why its pictures avoid pure white where it
        // should stay visible.
        QImage row = new_Image(24 * 21, 24, Qt::white);
        QPainter p(&row);
        for (int i = 0; i < 21; ++i)
            p.drawImage(24 * i, 0, clubTreePicture(i));
        p.end();
        out.put("KZGPC", "BITMAP", 18000, TResOut::bmp(row));
        // The group operations: 0 takes back, 1 places (the pairing tables' move buttons).
        putPair(out, "KZGPC", 18001, 18101, badges(20, 24, chars("◀▶✉⚑☰★⚙↺♛$⚖✓✗⌂♪♥☺⚐▲▼"), 0.33));
    }

    // ---- KZBTM: betting
    {
        // A round betting chip: a coloured disc, a dashed white ring at 12% from the edge and the
        // text in the middle, all in proportion to the size.
        auto chip = [](int s, QColor c, const QString &t) {
            QImage img = new_Image(s, s);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(c.darker(160), 1));
            p.setBrush(c);
            p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
            p.setPen(QPen(Qt::white, s * 0.08, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
            p.setPen(Qt::white);
            p.setFont(sansFont(s * 0.32, true));
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, t);
            return img;
        };
        // The stake buttons' plates (2-8: 10 thousand ... 100 million copper, half, all): a coin and
        // the amount, dark brown on gold; the disabled form dark grey on light grey.
        auto stakePlate = [](const QString &t, bool on) {
            const int w = 70, h = 26;
            QImage img = new_Image(w, h);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, 0, h);
            g.setColorAt(0, on ? QColor(255, 232, 150) : QColor(226, 226, 226));
            g.setColorAt(1, on ? QColor(232, 182, 64) : QColor(200, 200, 200));
            p.setPen(QPen(on ? QColor(140, 92, 16) : QColor(120, 120, 120), 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
            // The coin is 14 wide and is centred in the height of 26, so it starts at y = 6. The
            // text takes the space to its right, from 20 to 67 of the 70 pixels.
            const QRectF coin(5, (h - 14) / 2.0, 14, 14);
            p.setBrush(on ? QColor(250, 204, 60) : QColor(214, 214, 214));
            p.setPen(QPen(on ? QColor(150, 96, 10) : QColor(110, 110, 110), 1.2));
            p.drawEllipse(coin);
            p.drawRect(QRectF(coin.center().x() - 2.5, coin.center().y() - 2.5, 5, 5)); // the square hole
            // Only the text with five characters, 1000万, gets the smaller size.
            p.setFont(cjk(t.size() > 4 ? 12 : 13));
            p.setPen(on ? QColor(70, 35, 0) : QColor(72, 72, 72));
            p.drawText(QRectF(coin.right() + 1, 0, w - coin.right() - 4, h), Qt::AlignCenter, t);
            return img;
        };
        const char *vals[9] = {"1", "5", "1万", "10万", "100万", "1000万", "1亿", "1/2", "ALL"};
        // Number i is at 1000 + i and its disabled form at 1500 + i. The first two are chips
        // greyed by grey_Out, while the plates have a disabled form drawn in its own colours.
        for (int i = 0; i < 9; ++i) {
            if (i < 2) { // not used by the stake panel
                QImage c = chip(36, hsv(i * 0.11, 0.7, 0.85), QString::fromUtf8(vals[i]));
                out.putPng("KZBTM", 1000 + i, c);
                out.putPng("KZBTM", 1500 + i, grey_Out(c));
                continue;
            }
            out.putPng("KZBTM", 1000 + i, stakePlate(QString::fromUtf8(vals[i]), true));
            out.putPng("KZBTM", 1500 + i, stakePlate(QString::fromUtf8(vals[i]), false));
        }
        for (int i = 0; i < 8; ++i)
            out.putPng("KZBTM", 2000 + i, chip(24, hsv(0.1 + i * 0.12, 0.65, 0.9), QString::number(i + 1)));
        const char *notes[3] = {"押黑", "押白", "押和"};
        for (int i = 0; i < 3; ++i)
            out.putPng("KZBTM", 3000 + i,
                       textPlate(56, 24, QString::fromUtf8(notes[i]), hsv(0.55 + i * 0.09, 0.6, 0.8), 13));
        // 3003, 3004: the two sides' share bars, stretched to the bar; dark enough for the light
        // percentages written over them.
        auto shareBar = [](QColor top, QColor mid, QColor bottom) {
            const int w = 120, h = 20;
            QImage img = new_Image(w, h);
            QPainter p(&img);
            QLinearGradient g(0, 0, 0, h);
            g.setColorAt(0, top);
            g.setColorAt(0.45, mid);
            g.setColorAt(1, bottom);
            p.fillRect(img.rect(), g);
            return img;
        };
        out.putPng("KZBTM", 3003, shareBar(QColor(182, 52, 46), QColor(150, 28, 24), QColor(110, 16, 14)));
        out.putPng("KZBTM", 3004, shareBar(QColor(52, 92, 184), QColor(28, 62, 150), QColor(16, 40, 110)));
    }

    // ---- KZPTS: props. Ids follow the client's kinds: 1-4 money, 1000s bet, 2000s lock (partners
    // four apart), 3000s info (face, nickname, then score clearing and level raising per game kind).
    {
        // One row per prop. All the texts are UTF-8 and none may be null, since they are read
        // without a test.
        struct PropDef
        {
            int id;
            // The name and the hint go into the text lists. The glyph is the large sign on the
            // badge and the tag the small one in its corner, where an empty string means no tag.
            const char *name, *hint, *glyph, *tag;
            // Props that belong together share a hue, such as each lock and its key: 2001 and 2005
            // both have 0.13.
            double hue;
        };
        static const PropDef defs[] = {
            {1, "金币", "平台通用货币，可购买道具和押注", "金", "", 0.13},
            {2, "银币", "平台银币", "银", "", 0.60},
            {3, "铜币", "回收道具时系统返还的货币", "铜", "", 0.06},
            {4, "钻石", "可兑换道具和金币", "钻", "", 0.52},
            {1001, "押注卡", "在对局室押注时使用，每次押注消耗一张", "押", "", 0.95},
            {1002, "彩票卡", "购买彩票时使用，每注消耗一张", "彩", "", 0.88},
            {2001, "金锁", "与金钥匙配对使用，%10%可开出其他道具", "锁", "金", 0.13},
            {2002, "银锁", "与银钥匙配对使用，%10%可开出其他道具", "锁", "银", 0.60},
            {2003, "铜锁", "与铜钥匙配对使用，%10%可开出其他道具", "锁", "铜", 0.06},
            {2004, "宝箱", "与宝箱钥匙配对使用，%10%可开出其他道具", "箱", "", 0.30},
            {2005, "金钥匙", "与金锁配对使用，%10%可开出其他道具", "钥", "金", 0.13},
            {2006, "银钥匙", "与银锁配对使用，%10%可开出其他道具", "钥", "银", 0.60},
            {2007, "铜钥匙", "与铜锁配对使用，%10%可开出其他道具", "钥", "铜", 0.06},
            {2008, "宝箱钥匙", "与宝箱配对使用，%10%可开出其他道具", "钥", "箱", 0.30},
            {3001, "换脸卡", "更换一次您的头像", "脸", "", 0.78},
            {3002, "改名卡", "修改一次您的昵称", "名", "", 0.70},
            {3003, "围棋清零卡", "将您围棋的负积分清零", "清", "围", 0.45},
            {3004, "象棋清零卡", "将您中国象棋的负积分清零", "清", "象", 0.45},
            {3005, "国际象棋清零卡", "将您国际象棋的负积分清零", "清", "国", 0.45},
            {3006, "国际跳棋清零卡", "将您国际跳棋的负积分清零", "清", "跳", 0.45},
            {3007, "五子棋清零卡", "将您五子棋的负积分清零", "清", "五", 0.45},
            {3010, "围棋升级卡", "将您的围棋级别提升一级", "升", "围", 0.0},
            {3011, "象棋升级卡", "将您的中国象棋级别提升一级", "升", "象", 0.0},
            {3012, "国际象棋升级卡", "将您的国际象棋级别提升一级", "升", "国", 0.0},
            {3013, "国际跳棋升级卡", "将您的国际跳棋级别提升一级", "升", "跳", 0.0},
            {3014, "五子棋升级卡", "将您的五子棋级别提升一级", "升", "五", 0.0},
        };
        // Three texts are gathered in the order of the table, one line per prop: the bare numbers,
        // number=name and number=hint.
        QString ids, nm, ht;
        for (const PropDef &d : defs) {
            const QString id = QString::number(d.id);
            ids += id + QLatin1Char('\n');
            nm += id + QLatin1Char('=') + QString::fromUtf8(d.name) + QLatin1Char('\n');
            // The lines are put together with + and not with QString::arg, which would take the
            // %10 in the hints for a place marker. The texts must not contain line breaks, because
            // a break ends an entry.
            ht += id + QLatin1Char('=') + QString::fromUtf8(d.hint) + QLatin1Char('\n');
            // Money is round like a coin; the tag in the corner tells apart pairs and game kinds.
            QImage pic = badge(48, QString::fromUtf8(d.glyph), hsv(d.hue, 0.65, 0.88), true, d.id < 1000);
            // Tests the first byte, so an empty tag skips the corner disc.
            if (*d.tag) {
                QPainter p(&pic);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(QColor(255, 255, 255), 1));
                // The disc has the opposite hue of the badge, so it stands out. It spans 28.5 to
                // 46.5 and stays inside the 48 pixels.
                p.setBrush(hsv(d.hue + 0.5, 0.7, 0.6));
                p.drawEllipse(QRectF(28.5, 28.5, 18, 18));
                p.setFont(cjk(12));
                p.drawText(QRectF(28.5, 28.5, 18, 18), Qt::AlignCenter, QString::fromUtf8(d.tag));
            }
            out.putPng("KZPTS", d.id, pic);
        }
        out.put("KZPTS", "RCDATA", 30010, ids.toUtf8());
        out.put("KZPTS", "RCDATA", 30011, nm.toUtf8());
        out.put("KZPTS", "RCDATA", 30012, ht.toUtf8());
        // Question marks in grey, in two sizes, under numbers that no prop in the table uses.
        out.putPng("KZPTS", 30000, badge(48, QStringLiteral("?"), QColor(150, 150, 150)));
        out.putPng("KZPTS", 30001, badge(24, QStringLiteral("?"), QColor(150, 150, 150)));
    }

    // ---- KZQPPT: the launcher's hall pictures
    {
        out.putPng("KZQPPT", 1001,
                   buttonBg(120, 36, QColor(255, 190, 80), QColor(236, 120, 20), QColor(170, 80, 10), 6));
        out.putPng("KZQPPT", 1002,
                   buttonBg(120, 36, QColor(255, 214, 120), QColor(250, 150, 40), QColor(180, 90, 10), 6));
        // Top and bottom are turned round against the two buttons before it, which makes it look
        // pressed. The grey one after it has no colour at all.
        out.putPng("KZQPPT", 1003,
                   buttonBg(120, 36, QColor(220, 110, 10), QColor(250, 170, 60), QColor(150, 70, 10), 6));
        out.putPng("KZQPPT", 1004,
                   buttonBg(120, 36, QColor(230, 230, 230), QColor(200, 200, 200), QColor(150, 150, 150), 6));
        out.putPng("KZQPPT", 1101, buttonBg(40, 28, Qt::white, QColor(246, 248, 252), QColor(150, 170, 200), 3));
        out.putPng("KZQPPT", 1102, badge(16, QString::fromUtf8("✓"), QColor(60, 160, 70), false, true));
        // The same round badge as the ticked one before it, at the same size but blank and grey,
        // so the two can replace each other.
        out.putPng("KZQPPT", 1103, badge(16, QString(), QColor(200, 200, 200), false, true));
        out.putPng("KZQPPT", 1104, badge(16, QString::fromUtf8("▼"), QColor(110, 140, 180)));
        out.put("KZQPPT", "RCDATA", 1105, TResOut::jpeg(skinPicture(0, 400, 60)));
        out.putPng("KZQPPT", 1106, badge(20, QStringLiteral("i"), QColor(60, 130, 210), false, true));
        out.putPng("KZQPPT", 1107, badge(20, QStringLiteral("i"), QColor(240, 150, 30), false, true));
        // Six signs for the numbers 1201 to 1206. The loop counts from 1 to match the numbers,
        // hence the k - 1 for the list.
        const QStringList top = chars("⌂☰☏▶✎⚙"); // home, forum, phone hall, live, records, settings
        for (int k = 1; k <= 6; ++k)
            out.putPng("KZQPPT", 1200 + k, badge(32, top[k - 1], hsv(0.55 + k * 0.05, 0.6, 0.85)));
        // The games in the order Go, Chinese chess, chess, draughts, and a white stone for the
        // fifth. Each is 56 wide and is centred in a picture of 64 with a margin of 4, stored from
        // 2001 on.
        QImage games[5] = {paint_GoStone(true, 0, 56), paint_CcPiece(0, 0, 56), paint_IcPiece(1, 2, 56),
                           paint_PdPiece(3, 1, 56), paint_GoStone(false, 0, 56)};
        for (int k = 1; k <= 5; ++k) {
            QImage img = new_Image(64, 64);
            QPainter p(&img);
            p.drawImage(4, 4, games[k - 1]);
            p.end();
            out.putPng("KZQPPT", 2000 + k, img);
        }
    }

    // ---- TENROEXE: the programs' own pictures and cursors
    for (int kind = 0; kind < 4; ++kind) {
        // Each kind takes a block of ten: the normal picture at 6000 + 10 * kind and the hover
        // form right after it. The close button, kind 3, is at 6030 and 6031.
        out.putPng("TENROEXE", 6000 + 10 * kind, titleButton(kind, false));
        out.putPng("TENROEXE", 6001 + 10 * kind, titleButton(kind, true));
    }
    // Title icons: 7001 Go, 7001 + kind for the other game kinds.
    for (int kind = 0; kind < 5; ++kind)
        out.putPng("TENROEXE", 7001 + kind, appIcon(20, kind));
    out.putPng("TENROEXE", 6060,
               buttonBg(100, 30, QColor(236, 242, 250), QColor(214, 226, 242), QColor(140, 160, 190), 5));
    out.putPng("TENROEXE", 6061,
               buttonBg(100, 30, QColor(255, 250, 230), QColor(250, 226, 150), QColor(200, 150, 60), 5));
    // Darker at the top than at the bottom, the reverse of its neighbours, so it reads as the
    // pressed look.
    out.putPng("TENROEXE", 6062,
               buttonBg(100, 30, QColor(240, 200, 110), QColor(255, 236, 180), QColor(180, 130, 40), 5));
    out.putPng("TENROEXE", 6063,
               buttonBg(100, 30, QColor(230, 246, 255), QColor(170, 214, 246), QColor(80, 140, 200), 5));
    out.putPng("TENROEXE", 6064,
               buttonBg(100, 30, QColor(236, 255, 236), QColor(170, 230, 170), QColor(70, 160, 80), 5));
    // The three pointers, black stone, white stone and arrow, go to 5001 to 5003. They are filed
    // under the cursor type, but their data is a plain PNG.
    for (int k = 0; k < 3; ++k)
        out.put("TENROEXE", "CURSOR", 5001 + k, TResOut::png(cursorPic(k)));
}
