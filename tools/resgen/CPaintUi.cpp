#include "CResGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

QColor hsv(double h, double s, double v, int a = 255)
{
    QColor c = QColor::fromHsvF(std::fmod(h, 1.0), s, v);
    c.setAlpha(a);
    return c;
}

QFont sansFont(double px, bool bold = false)
{
    QFont f(font_Sans());
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(bold);
    return f;
}

QFont cjk(double px, bool bold = true)
{
    QFont f(font_Cjk());
    f.setPixelSize(qMax(1, int(px)));
    f.setBold(bold);
    return f;
}

// A round-cornered glossy plate with a symbol: the common look of our icons.
QImage badge(int size, const QString &glyph, QColor base, bool cjkGlyph = false, bool round = false)
{
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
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
    gl.setColorAt(0, QColor(255, 255, 255, 120));
    gl.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(QRectF(size * 0.1, size * 0.06, size * 0.8, size * 0.45), size * 0.2, size * 0.2);
    p.setFont(cjkGlyph ? cjk(size * 0.62) : sansFont(size * 0.66, true));
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.translated(0.8, 1.0), Qt::AlignCenter, glyph);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, glyph);
    return img;
}

// Button background: rounded, with a gradient, for stretching by the controls.
QImage buttonBg(int w, int h, QColor top, QColor bottom, QColor border, double radius = 4)
{
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(0.49, top.darker(106));
    g.setColorAt(0.5, bottom.lighter(106));
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), radius - 1, radius - 1);
    return img;
}

QImage avatar(int i, int size)
{
    QImage img = new_Image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double hue = std::fmod(i * 0.137 + 0.55, 1.0);
    QLinearGradient bg(0, 0, 0, size);
    bg.setColorAt(0, hsv(hue, 0.35, 0.98));
    bg.setColorAt(1, hsv(hue, 0.55, 0.80));
    p.fillRect(img.rect(), bg);
    const double s = size;
    // Shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(hsv(hue + 0.5, 0.6, 0.7));
    p.drawEllipse(QRectF(s * 0.12, s * 0.72, s * 0.76, s * 0.6));
    // Face.
    const QColor skins[4] = {QColor(255, 224, 189), QColor(241, 194, 150), QColor(224, 172, 120), QColor(198, 140, 96)};
    p.setBrush(skins[i % 4]);
    p.drawEllipse(QRectF(s * 0.28, s * 0.22, s * 0.44, s * 0.50));
    // Hair.
    const QColor hairs[5] = {QColor(40, 30, 24), QColor(96, 60, 30), QColor(20, 20, 20), QColor(170, 120, 60), QColor(120, 40, 30)};
    p.setBrush(hairs[i % 5]);
    QPainterPath hair;
    hair.moveTo(s * 0.26, s * 0.45);
    hair.cubicTo(s * 0.22, s * 0.12, s * 0.78, s * 0.12, s * 0.74, s * 0.45);
    hair.cubicTo(s * 0.70, s * 0.30, s * 0.50 + (i % 3 - 1) * s * 0.08, s * 0.26, s * 0.26, s * 0.45);
    p.drawPath(hair);
    if (i % 2 == 1) {   // long hair
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.35, s * 0.08, s * 0.32), s * 0.04, s * 0.04);
        p.drawRoundedRect(QRectF(s * 0.68, s * 0.35, s * 0.08, s * 0.32), s * 0.04, s * 0.04);
    }
    // Eyes and smile.
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(s * 0.41, s * 0.48), s * 0.028, s * 0.035);
    p.drawEllipse(QPointF(s * 0.59, s * 0.48), s * 0.028, s * 0.035);
    p.setPen(QPen(QColor(150, 60, 50), s * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(s * 0.42, s * 0.52, s * 0.16, s * 0.1), 200 * 16, 140 * 16);
    if (i % 4 == 2) {   // glasses
        p.setPen(QPen(QColor(30, 30, 30), s * 0.018));
        p.drawEllipse(QPointF(s * 0.41, s * 0.48), s * 0.06, s * 0.05);
        p.drawEllipse(QPointF(s * 0.59, s * 0.48), s * 0.06, s * 0.05);
        p.drawLine(QPointF(s * 0.47, s * 0.48), QPointF(s * 0.53, s * 0.48));
    }
    return img;
}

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
        p.drawEllipse(QRectF(2, 1, 7, 7));
        p.drawEllipse(QRectF(15, 1, 7, 7));
        p.drawEllipse(QRectF(2.5, 3.5, 19, 19));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10));
    const bool blink = frame == 1 && k % 3 == 0;
    const int mood = k % 6;
    if (blink) {
        p.setPen(QPen(QColor(60, 30, 10), 1.4));
        p.drawLine(QPointF(6.5, 10), QPointF(10, 10));
        p.drawLine(QPointF(14, 10), QPointF(17.5, 10));
    } else {
        p.drawEllipse(QPointF(8.5, 10), 1.6, 2.0);
        p.drawEllipse(QPointF(15.5, 10), 1.6, 2.0);
    }
    p.setPen(QPen(QColor(120, 40, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double wob = frame == 1 ? 1.0 : 0.0;
    switch (mood) {
    case 0: p.drawArc(QRectF(7, 11 + wob, 10, 7), 200 * 16, 140 * 16); break;       // smile
    case 1: p.drawArc(QRectF(7, 15 + wob, 10, 6), 20 * 16, 140 * 16); break;        // sad
    case 2: p.setBrush(QColor(140, 30, 20)); p.drawEllipse(QRectF(9, 14, 6, 5 + wob)); break;  // surprised
    case 3: p.drawLine(QPointF(8, 16), QPointF(16, 16 + wob)); break;               // flat
    case 4: p.setBrush(QColor(200, 40, 40)); p.drawChord(QRectF(7, 10, 10, 9 + wob), 180 * 16, 180 * 16); break;  // laugh
    default:   // blush and smile
        p.drawArc(QRectF(8, 12, 8, 5 + wob), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 90, 120));
        p.drawEllipse(QPointF(5.5, 14), 2.2, 1.4);
        p.drawEllipse(QPointF(18.5, 14), 2.2, 1.4);
    }
    return img;
}

QImage skinPicture(int k, int w, int h)
{
    static const double hues[4] = {0.58, 0.36, 0.08, 0.75};
    QImage img = new_Image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double hue = hues[k % 4];
    QLinearGradient g(0, 0, w * 0.3, h);
    g.setColorAt(0, hsv(hue, 0.55, 0.95));
    g.setColorAt(0.6, hsv(hue + 0.03, 0.70, 0.70));
    g.setColorAt(1, hsv(hue + 0.06, 0.80, 0.45));
    p.fillRect(img.rect(), g);
    // Soft light circles and a wave, the classic desktop-client look.
    for (int i = 0; i < 26; ++i) {
        const quint32 hsh = quint32(i * 2654435761u) ^ quint32(k * 40503u);
        const double x = (hsh % 1000) / 1000.0 * w, y = ((hsh / 1000) % 1000) / 1000.0 * h * 0.8;
        const double r = 14 + (hsh / 1000000) % 70;
        QRadialGradient rg(x, y, r);
        rg.setColorAt(0, QColor(255, 255, 255, 46));
        rg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    for (int band = 0; band < 3; ++band) {
        QPainterPath wave;
        const double y0 = h * (0.55 + band * 0.12);
        wave.moveTo(0, y0);
        for (int x = 0; x <= w; x += 16)
            wave.lineTo(x, y0 + std::sin(x / double(w) * 6.28 * (1 + band * 0.4) + k) * h * 0.05);
        wave.lineTo(w, h);
        wave.lineTo(0, h);
        wave.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 26 + band * 8));
        p.drawPath(wave);
    }
    return img;
}

QImage flagCell(int i)
{
    QImage img = new_Image(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 5.5, 21, 14);
    const QColor a = hsv(i * 0.071, 0.75, 0.9), b = hsv(i * 0.071 + 0.45, 0.6, 0.95), c = hsv(i * 0.13 + 0.2, 0.3, 1.0);
    p.setPen(Qt::NoPen);
    switch (i % 5) {
    case 0:
        p.fillRect(QRectF(r.left(), r.top(), 7, 14), a);
        p.fillRect(QRectF(r.left() + 7, r.top(), 7, 14), c);
        p.fillRect(QRectF(r.left() + 14, r.top(), 7, 14), b);
        break;
    case 1:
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
        p.fillRect(QRectF(r.left() + 6, r.top(), 3, 14), c);
        p.fillRect(QRectF(r.left(), r.top() + 5.5, 21, 3), c);
        break;
    default:
        p.fillRect(r, a);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.left() + 10, r.center().y()), r.bottomLeft()}));
    }
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return img;
}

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
            cc.setAlpha(40 + ((d - f + 8) % 8) * 30);
            p.setBrush(cc);
            p.drawEllipse(QPointF(s / 2.0 + std::cos(a) * s * 0.36, s / 2.0 + std::sin(a) * s * 0.36), s * 0.09, s * 0.09);
        }
        frames.append(img);
    }
    return frames;
}

QVector<QImage> pulseFrames(int s, QColor c)
{
    QVector<QImage> frames;
    for (int f = 0; f < 6; ++f) {
        QImage img = new_Image(s, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = s * (0.22 + 0.05 * std::sin(f / 6.0 * 2 * M_PI));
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

QVector<QImage> bannerFrames(const QString &text, QColor c)
{
    QVector<QImage> frames;
    for (int f = 0; f < 8; ++f) {
        QImage img = new_Image(240, 140);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double grow = 0.6 + 0.4 * std::min(1.0, f / 4.0);
        p.translate(120, 70);
        p.scale(grow, grow);
        // Rays behind the text.
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 12; ++r) {
            p.save();
            p.rotate(r * 30 + f * 4);
            p.setBrush(QColor(255, 226, 120));
            p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-10, -70), QPointF(10, -70)}));
            p.restore();
        }
        QPainterPath path;
        QFont fnt = cjk(64);
        path.addText(0, 0, fnt, text);
        const QRectF b = path.boundingRect();
        path.translate(-b.center().x(), -b.center().y());
        p.setPen(QPen(QColor(60, 30, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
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

QImage cursorPic(int kind)
{
    QImage img = new_Image(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind < 2) {
        QImage st = paint_GoStone(kind == 0, 0, 28);
        p.setOpacity(0.85);
        p.drawImage(2, 2, st);
    } else {
        // A pointing arrow with a small piece.
        QPainterPath a;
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
        p.drawPolyline(QPolygonF({QPointF(c.x() - 3, c.y() - 2), QPointF(c.x() - 3, c.y() - 5), QPointF(c.x() + 6, c.y() - 5), QPointF(c.x() + 6, c.y() + 3), QPointF(c.x() + 3, c.y() + 3)}));
        break;
    default:
        p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
        p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
    }
    return img;
}

QImage appIcon(int s)
{
    QImage img = new_Image(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QImage wood = paint_Wood(s, s, QColor(222, 176, 96), 5);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    p.setClipPath(clip);
    p.drawImage(0, 0, wood);
    p.setPen(QPen(QColor(60, 40, 20), qMax(1.0, s / 40.0)));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(s * i / 4.0, 0), QPointF(s * i / 4.0, s));
        p.drawLine(QPointF(0, s * i / 4.0), QPointF(s, s * i / 4.0));
    }
    p.setClipping(false);
    const int st = int(s * 0.42);
    p.drawImage(QRectF(s * 0.25 - st / 2.0, s * 0.5 - st / 2.0, st, st), paint_GoStone(true, 0, st));
    p.drawImage(QRectF(s * 0.5 - st / 2.0, s * 0.25 - st / 2.0, st, st), paint_GoStone(false, 0, st));
    p.drawImage(QRectF(s * 0.75 - st / 2.0, s * 0.75 - st / 2.0, st, st), paint_GoStone(true, 0, st));
    return img;
}

// Puts a normal picture list and its disabled forms.
void putPair(TResOut &out, const QString &lib, int first, int firstA, const QVector<QImage> &pics)
{
    for (int i = 0; i < pics.size(); ++i) {
        out.putPng(lib, first + i, pics[i]);
        if (firstA > 0)
            out.putPng(lib, firstA + i, grey_Out(pics[i]));
    }
}

QVector<QImage> badges(int count, int size, const QStringList &glyphs, double hue0, bool cjkGlyph = false)
{
    QVector<QImage> v;
    for (int i = 0; i < count; ++i)
        v.append(badge(size, glyphs[i % glyphs.size()], hsv(hue0 + i * 0.061, 0.62, 0.85), cjkGlyph));
    return v;
}

QStringList chars(const char *utf8)
{
    QStringList l;
    for (QChar ch : QString::fromUtf8(utf8))
        l.append(QString(ch));
    return l;
}

} // namespace

void gen_UiLibs(TResOut &out)
{
    const QStringList symbols = chars("✓✗★♪✉✎⌂⚙☰↺↻▲▼◀▶●■◆♠♣♥♦☺⚑⚐+−×÷?!i#@$%&");

    // ---- TENROC: icons, small pictures, animations
    putPair(out, "TENROC", 12301, 12401, badges(34, 16, symbols, 0.55));
    out.put("TENROC", "GIF", 7001, make_Gif(spinnerFrames(32, QColor(40, 110, 200)), 10));
    const QColor runColours[3] = {QColor(60, 180, 60), QColor(230, 160, 30), QColor(210, 50, 50)};
    for (int i = 0; i < 3; ++i) {
        const QByteArray gif = make_Gif(pulseFrames(16, runColours[i]), 12);
        out.put("TENROC", "GIF", 7002 + i, gif);
        out.put("TENROC", "RCDATA", 7002 + i, gif);   // the launcher reads them as raw data
    }
    out.put("TENROC", "RCDATA", 12510, make_Ico({appIcon(16), appIcon(32), appIcon(48), appIcon(256)}));
    {
        QImage rooms = new_Image(16 * 10, 16, Qt::white);
        QImage pos = new_Image(16 * 10, 16, Qt::white);
        QPainter pr(&rooms), pp(&pos);
        const QStringList rg = chars("弈观赛教直讲娱奖锁满");
        const QStringList pg = chars("黑白观主裁管师客友★");
        for (int i = 0; i < 10; ++i) {
            pr.drawImage(16 * i, 0, badge(16, rg[i], hsv(0.08 + i * 0.09, 0.6, 0.85), true));
            pp.drawImage(16 * i, 0, badge(16, pg[i], hsv(0.6 + i * 0.07, 0.55, 0.8), true, true));
        }
        pr.end();
        pp.end();
        out.put("TENROC", "BITMAP", 4000, TResOut::bmp(rooms));
        out.put("TENROC", "BITMAP", 4002, TResOut::bmp(pos));
    }
    out.putPng("TENROC", 2100, badge(24, QString::fromUtf8("¥"), QColor(230, 130, 30)));
    out.putPng("TENROC", 2101, badge(24, QString::fromUtf8("箱"), QColor(60, 140, 210), true));
    out.putPng("TENROC", 2102, badge(24, QString::fromUtf8("♻"), QColor(80, 170, 80)));
    out.putPng("TENROC", 1001, textPlate(36, 20, QString::fromUtf8("胜"), QColor(210, 50, 40), 14));
    out.putPng("TENROC", 1002, textPlate(36, 20, QString::fromUtf8("负"), QColor(70, 110, 200), 14));
    out.putPng("TENROC", 1003, textPlate(36, 20, QString::fromUtf8("和"), QColor(120, 120, 120), 14));
    {
        QImage inv[5];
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
    out.putPng("TENROC", 12701, buttonBg(120, 60, QColor(250, 246, 230), QColor(226, 210, 170), QColor(170, 140, 90), 8));
    out.putPng("TENROC", 12702, badge(64, QString::fromUtf8("奖"), QColor(220, 60, 40), true));
    out.putPng("TENROC", 12703, badge(32, QString::fromUtf8("✓"), QColor(60, 170, 70)));
    out.putPng("TENROC", 12704, badge(32, QString::fromUtf8("✗"), QColor(200, 60, 50)));
    {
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
            out.putPng("TENROC", 2010 + i, textPlate(60, 24, QString::fromUtf8(vs[i]), hsv(0.0 + i * 0.17, 0.65, 0.8), 13));
    }
    putPair(out, "TENROC", 11001, 11101, badges(8, 24, chars("♫♪■▶‖✋✎☰"), 0.3));
    putPair(out, "TENROC", 12001, 12101, badges(9, 20, chars("⇤«◀▶»⇥↷⟲⟳"), 0.58));
    putPair(out, "TENROC", 12050, 12150, badges(14, 20, chars("⚙☰✎A#↺✓✗★⚑▣◎✂⌫"), 0.1));
    putPair(out, "TENROC", 8001, 8301, badges(6, 24, chars("⚖✎☰⚑⊙✉"), 0.75));
    putPair(out, "TENROC", 12801, 12851, badges(6, 20, chars("✉✎⚑★⌫↺"), 0.05));
    {
        QVector<QImage> menu = badges(13, 18, symbols, 0.62);
        for (int i = 0; i < 13; ++i)
            out.putPng("TENROC", 14301 + i, menu[i]);
    }
    for (int i = 0; i < 10; ++i)
        out.putPng("TENROC", 14001 + i, paint_GoStone(i % 2 == 0, i / 2 % 3, 18));
    for (int i = 0; i < 10; ++i)
        out.putPng("TENROC", 14101 + i, paint_CcPiece(i % 2 == 0 ? i / 2 : 7 + i / 2, 0, 18));
    for (int i = 0; i < 12; ++i)
        out.putPng("TENROC", 14201 + i, paint_IcPiece(i % 2 == 0 ? i / 2 : 6 + i / 2, 0, 18));
    {
        const int pd[6] = {0, 2, 1, 3, 0, 2};
        for (int i = 0; i < 6; ++i)
            out.putPng("TENROC", 14401 + i, paint_PdPiece(pd[i], i < 4 ? 0 : 1, 18));
    }
    out.putPng("TENROC", 14601, paint_GoStone(true, 2, 18));
    out.putPng("TENROC", 14602, paint_GoStone(false, 2, 18));
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 3; ++i) {
            QImage img = buttonBg(64, 64, QColor(252, 248, 236), QColor(230, 220, 196), QColor(170, 150, 110), 10);
            QPainter p(&img);
            for (int n = 0; n <= i; ++n) {
                QImage pc = g == 0 ? paint_GoStone(n % 2 == 1, 0, 24) : g == 1 ? paint_CcPiece(n % 2 ? 7 : 0, 0, 24)
                          : g == 2 ? paint_IcPiece(n % 2 ? 11 : 5, 0, 24) : paint_PdPiece(n % 2 ? 2 : 0, 0, 24);
                p.drawImage(8 + n * 12, 20 + (n % 2) * 6, pc);
            }
            p.end();
            out.putPng("TENROC", 14501 + 10 * g + i, img);
        }
    out.putPng("TENROC", 9999, new_Image(16, 16));

    // ---- TENROBN: buttons, tabs, background tiles
    for (int i = 0; i < 12; ++i) {
        QImage tile = new_Image(64, 64, hsv(0.58 + i * 0.03, 0.10 + 0.02 * (i % 4), 0.97 - 0.01 * i));
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(hsv(0.58 + i * 0.03, 0.2, 0.88, 120), 1));
        for (int d = -64; d < 64; d += 8 + i % 3 * 2)
            p.drawLine(QPointF(d, 0), QPointF(d + 64, 64));
        p.end();
        out.putPng("TENROBN", 3001 + i, tile);
    }
    out.putPng("TENROBN", 11001, buttonBg(80, 28, QColor(236, 236, 236), QColor(214, 214, 214), QColor(170, 170, 170)));
    out.putPng("TENROBN", 11002, buttonBg(80, 28, QColor(70, 98, 140), QColor(40, 62, 100), QColor(20, 34, 60)));
    out.putPng("TENROBN", 11003, buttonBg(80, 28, QColor(96, 130, 180), QColor(56, 86, 134), QColor(24, 40, 70)));
    out.putPng("TENROBN", 11004, buttonBg(80, 28, QColor(36, 56, 90), QColor(50, 76, 116), QColor(16, 26, 46)));
    out.putPng("TENROBN", 11006, buttonBg(80, 28, QColor(255, 255, 255), QColor(226, 234, 244), QColor(140, 160, 190)));
    out.putPng("TENROBN", 11007, buttonBg(80, 28, QColor(255, 250, 226), QColor(252, 224, 140), QColor(200, 150, 50)));
    out.putPng("TENROBN", 11008, buttonBg(80, 28, QColor(240, 210, 120), QColor(255, 236, 180), QColor(180, 130, 40)));
    out.putPng("TENROBN", 11010, buttonBg(80, 28, QColor(250, 252, 255), QColor(206, 226, 246), QColor(110, 150, 200)));
    out.putPng("TENROBN", 11011, buttonBg(80, 28, QColor(230, 244, 255), QColor(160, 206, 246), QColor(70, 130, 200)));
    out.putPng("TENROBN", 11012, buttonBg(80, 28, QColor(150, 196, 240), QColor(210, 232, 252), QColor(60, 110, 180)));
    {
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
    for (int set = 0; set < 2; ++set) {
        const double h = set == 0 ? 0.58 : 0.08;
        out.putPng("TENROBN", 11013 + 3 * set, buttonBg(20, 20, hsv(h, 0.15, 1.0), hsv(h, 0.35, 0.9), hsv(h, 0.6, 0.6), 3));
        out.putPng("TENROBN", 11014 + 3 * set, buttonBg(20, 20, hsv(h, 0.25, 1.0), hsv(h, 0.5, 0.95), hsv(h, 0.7, 0.6), 3));
        out.putPng("TENROBN", 11015 + 3 * set, buttonBg(20, 20, hsv(h, 0.5, 0.85), hsv(h, 0.3, 0.95), hsv(h, 0.8, 0.5), 3));
    }
    {
        QImage tab = buttonBg(96, 28, QColor(255, 255, 255), QColor(232, 240, 250), QColor(120, 150, 190), 5);
        out.putPng("TENROBN", 14401, tab);
        out.put("TENROBN", "BITMAP", 14402, TResOut::bmp(tab));
    }

    // ---- TENROS: skins and backgrounds
    out.putString("TENROS", 2000, "4");
    for (int k = 0; k < 4; ++k) {
        const QByteArray jpg = TResOut::jpeg(skinPicture(k, 1024, 768), 85);
        out.put("TENROS", "JPEG", 2001 + k, jpg);
        out.put("TENROS", "RCDATA", 2001 + k, jpg);   // the launcher reads them as raw data
    }
    {
        QImage inv = skinPicture(0, 420, 260);
        out.put("TENROS", "JPEG", 1011, TResOut::jpeg(inv));
        const QString vs = QStringLiteral("VS");
        for (int g = 0; g < 3; ++g) {
            QImage base = paint_Wood(800, 520, g == 0 ? QColor(200, 160, 96) : g == 1 ? QColor(190, 120, 70) : QColor(120, 90, 70), 70 + g);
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
    out.putString("TENROP", 100, QString::number(faces));
    for (int i = 0; i < faces; ++i) {
        out.putString("TENROP", 101 + i, QStringLiteral("U%1").arg(10001 + i));
        out.putPng("TENROP", 1001 + i, avatar(i, 64));
    }

    // ---- KZMGP: area icons, 15 rows of 20
    {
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
    out.putString("TENROF", 100, "2");
    for (int g = 0; g < 2; ++g) {
        out.putString("TENROF", 201 + g, QString::number(groupCounts[g]));
        out.putString("TENROF", 301 + g, QString::fromUtf8(groupNames[g]));
        for (int k = 0; k < groupCounts[g]; ++k)
            out.put("TENROF", "RCDATA", 1100 + 100 * g + k, make_Gif({chatFace(g, k, 0), chatFace(g, k, 1)}, 40));
    }

    // ---- TENROK: result animations in place of the flash files
    {
        const char *texts[7] = {"黑胜", "白胜", "红胜", "黑负", "白负", "红负", "和棋"};
        const QColor cols[7] = {QColor(40, 40, 40), QColor(240, 240, 240), QColor(220, 30, 30), QColor(90, 90, 90),
                                QColor(200, 200, 200), QColor(160, 60, 60), QColor(60, 160, 80)};
        for (int i = 0; i < 7; ++i)
            out.put("TENROK", "RCDATA", 1001 + i, make_Gif(bannerFrames(QString::fromUtf8(texts[i]), cols[i]), 8, false));
    }

    // ---- KZGPC: club icons
    {
        QImage row = new_Image(24 * 21, 24, Qt::white);
        QPainter p(&row);
        const QStringList g = chars("会长副员管财队友新老荣");
        for (int i = 0; i < 21; ++i)
            p.drawImage(24 * i, 0, badge(24, g[i % g.size()], hsv(0.02 + i * 0.047, 0.6, 0.85), true, i >= 11));
        p.end();
        out.put("KZGPC", "BITMAP", 18000, TResOut::bmp(row));
        putPair(out, "KZGPC", 18001, 18101, badges(20, 24, chars("✚✎✉⚑☰★⚙↺♛$⚖✓✗⌂♪♥☺⚐▲▼"), 0.33));
    }

    // ---- KZBTM: betting
    {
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
        const char *vals[9] = {"1", "5", "10", "50", "100", "500", "1K", "5K", "10K"};
        for (int i = 0; i < 9; ++i) {
            QImage c = chip(36, hsv(i * 0.11, 0.7, 0.85), QString::fromLatin1(vals[i]));
            out.putPng("KZBTM", 1000 + i, c);
            out.putPng("KZBTM", 1500 + i, grey_Out(c));
        }
        for (int i = 0; i < 8; ++i)
            out.putPng("KZBTM", 2000 + i, chip(24, hsv(0.1 + i * 0.12, 0.65, 0.9), QString::number(i + 1)));
        const char *notes[5] = {"押黑", "押白", "押和", "一赔", "二赔"};
        for (int i = 0; i < 5; ++i)
            out.putPng("KZBTM", 3000 + i, textPlate(56, 24, QString::fromUtf8(notes[i]), hsv(0.55 + i * 0.09, 0.6, 0.8), 13));
    }

    // ---- KZPTS: props
    {
        const char *names[8] = {"鲜花", "鸡蛋", "奖杯", "礼盒", "喇叭", "改名卡", "经验卡", "幸运星"};
        const char *hints[8] = {"送给喜欢的棋手", "表达不满", "冠军的荣誉", "打开有惊喜", "向全服喊话", "修改一次昵称", "双倍经验一小时", "带来好运"};
        const QStringList glyphs = chars("❀●♛✉♪✎✚★");
        QString ids, nm, ht;
        for (int i = 0; i < 8; ++i) {
            const int id = 40001 + i;
            ids += QString::number(id) + QLatin1Char('\n');
            nm += QStringLiteral("%1=%2\n").arg(id).arg(QString::fromUtf8(names[i]));
            ht += QStringLiteral("%1=%2\n").arg(id).arg(QString::fromUtf8(hints[i]));
            out.putPng("KZPTS", id, badge(48, glyphs[i], hsv(i * 0.12, 0.6, 0.9)));
        }
        out.put("KZPTS", "RCDATA", 30010, ids.toUtf8());
        out.put("KZPTS", "RCDATA", 30011, nm.toUtf8());
        out.put("KZPTS", "RCDATA", 30012, ht.toUtf8());
        out.putPng("KZPTS", 30000, badge(48, QStringLiteral("?"), QColor(150, 150, 150)));
        out.putPng("KZPTS", 30001, badge(24, QStringLiteral("?"), QColor(150, 150, 150)));
    }

    // ---- KZQPPT: the launcher's hall pictures
    {
        out.putPng("KZQPPT", 1001, buttonBg(120, 36, QColor(255, 190, 80), QColor(236, 120, 20), QColor(170, 80, 10), 6));
        out.putPng("KZQPPT", 1002, buttonBg(120, 36, QColor(255, 214, 120), QColor(250, 150, 40), QColor(180, 90, 10), 6));
        out.putPng("KZQPPT", 1003, buttonBg(120, 36, QColor(220, 110, 10), QColor(250, 170, 60), QColor(150, 70, 10), 6));
        out.putPng("KZQPPT", 1004, buttonBg(120, 36, QColor(230, 230, 230), QColor(200, 200, 200), QColor(150, 150, 150), 6));
        out.putPng("KZQPPT", 1101, buttonBg(40, 28, Qt::white, QColor(246, 248, 252), QColor(150, 170, 200), 3));
        out.putPng("KZQPPT", 1102, badge(16, QString::fromUtf8("✓"), QColor(60, 160, 70), false, true));
        out.putPng("KZQPPT", 1103, badge(16, QString(), QColor(200, 200, 200), false, true));
        out.putPng("KZQPPT", 1104, badge(16, QString::fromUtf8("▼"), QColor(110, 140, 180)));
        out.put("KZQPPT", "RCDATA", 1105, TResOut::jpeg(skinPicture(0, 400, 60)));
        out.putPng("KZQPPT", 1106, badge(20, QStringLiteral("i"), QColor(60, 130, 210), false, true));
        out.putPng("KZQPPT", 1107, badge(20, QStringLiteral("i"), QColor(240, 150, 30), false, true));
        const QStringList top = chars("⌂☰⚙✉★?");
        for (int k = 1; k <= 6; ++k)
            out.putPng("KZQPPT", 1200 + k, badge(32, top[k - 1], hsv(0.55 + k * 0.05, 0.6, 0.85)));
        QImage games[5] = {paint_GoStone(true, 0, 56), paint_CcPiece(0, 0, 56), paint_IcPiece(1, 2, 56), paint_PdPiece(3, 1, 56), paint_GoStone(false, 0, 56)};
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
        out.putPng("TENROEXE", 6000 + 10 * kind, titleButton(kind, false));
        out.putPng("TENROEXE", 6001 + 10 * kind, titleButton(kind, true));
    }
    out.putPng("TENROEXE", 7001, appIcon(20));
    out.putPng("TENROEXE", 6060, buttonBg(100, 30, QColor(236, 242, 250), QColor(214, 226, 242), QColor(140, 160, 190), 5));
    out.putPng("TENROEXE", 6061, buttonBg(100, 30, QColor(255, 250, 230), QColor(250, 226, 150), QColor(200, 150, 60), 5));
    out.putPng("TENROEXE", 6062, buttonBg(100, 30, QColor(240, 200, 110), QColor(255, 236, 180), QColor(180, 130, 40), 5));
    out.putPng("TENROEXE", 6063, buttonBg(100, 30, QColor(230, 246, 255), QColor(170, 214, 246), QColor(80, 140, 200), 5));
    out.putPng("TENROEXE", 6064, buttonBg(100, 30, QColor(236, 255, 236), QColor(170, 230, 170), QColor(70, 160, 80), 5));
    for (int k = 0; k < 3; ++k)
        out.put("TENROEXE", "CURSOR", 5001 + k, TResOut::png(cursorPic(k)));
}
