#pragma once
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast of text as it was rendered: the ratio of relative luminances (1 : 1 to 21 : 1) of
// the text and what lies behind it.

inline double tenro_Luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

inline double tenro_Contrast(QRgb a, QRgb b)
{
    const double la = tenro_Luminance(a), lb = tenro_Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In rect of a picture of text: the background is the most frequent colour, the text the pixel
// that stands out most from it (a glyph's core is drawn in the full text colour). 1 when the
// rect holds a single colour: no text to read.
inline double tenro_TextContrast(const QImage &picture, const QRect &rect)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = rect.intersected(img.rect());
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[img.pixel(x, y) | 0xff000000u];
    if (count.isEmpty())
        return 1;
    QRgb bg = count.cbegin().key();
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(bg))
            bg = it.key();
    double best = 1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        best = std::max(best, tenro_Contrast(bg, it.key()));
    return best;
}
