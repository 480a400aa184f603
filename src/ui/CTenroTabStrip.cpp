/*
 * Renders the background and the line of a tab strip into off-screen images and hands each to a
 * TTenroImage. The background repeats the piece of skin behind the image; the line takes its gaps
 * from the buttons' Down state. Both are snapshots, so a resize or another pressed tab needs a new
 * call.
 */
#include "CTenroTabStrip.h"
#include "CKZImgGdiBitBtn.h"
#include "CSPanelSkinForm.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QPainter>

#include <algorithm>

void TTenroTabStrip::draw_SkinUnder(TTenroImage *img, int alpha, int btmAlpha)
{
    if (!img)
        return;
    const TTenroUiEnv &ui = tenroUi();
    const QWidget *win = ui.MainForm && ui.MainForm->isAncestorOf(img) ? ui.MainForm : img->window();
    QImage pic(img->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::white);
    if (!ui.S_SkinBakGdiBmp.isNull()) {
        QPainter p(&pic);
        // For an image at (10, 40) in the window the origin moves to (-10, -40), so a skin drawn
        // at full window size lines up with its surroundings.
        p.translate(-img->mapTo(win, QPoint(0, 0)));
        TSPanelSkinForm::draw_SkinPicture(p, ui.S_SkinBakGdiBmp, win->width(), win->height(), ui.S_SBkImgDwStyle);
    }
    TTenroDrawUtil::draw_Veil(pic, 0xFFFFFF, alpha, btmAlpha, true);
    img->set_Picture(pic);
}

void TTenroTabStrip::draw_TabLine(TTenroImage *line, const QColor &col, const QColor &openCol,
                                  const QList<TKZImgGdiBitBtn *> &btns)
{
    if (!line)
        return;
    const int W = line->width();
    QImage pic(std::max(1, W), std::max(1, line->height()), QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setPen(col);
    p.drawLine(0, 0, W - 2, 0);
    p.setPen(openCol);
    for (const TKZImgGdiBitBtn *b : btns)
        if (b && !b->isHidden() && b->Down()) {
            // The buttons may lie in another row than the line: their place in the line's terms.
            const int x = line->mapFromGlobal(b->mapToGlobal(QPoint(0, 0))).x();
            p.drawLine(x, 0, x + b->width(), 0);
        }
    // The painter must release the image before the widget takes it.
    p.end();
    line->set_Picture(pic);
}
