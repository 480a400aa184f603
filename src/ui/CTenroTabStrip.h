#pragma once
#include <QColor>
#include <QList>

class TTenroImage;
class TKZImgGdiBitBtn;

// The parts of a strip of tab buttons drawn over the window's picture: the strip's background
// and the line under the tabs that opens under the pressed ones.
class TTenroTabStrip
{
public:
    TTenroTabStrip() = delete;

    // The part of the window's skin picture under the image, under a white veil fading from the
    // top alpha to the bottom alpha (white alone while there is no skin picture).
    static void draw_SkinUnder(TTenroImage *img, int alpha, int btmAlpha);
    // The line image: a line in col across its width but the last pixel, broken in openCol under
    // every pressed button of the list.
    static void draw_TabLine(TTenroImage *line, const QColor &col, const QColor &openCol,
                             const QList<TKZImgGdiBitBtn *> &btns);
};
