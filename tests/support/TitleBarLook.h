#pragma once
// The skinned title bar as a user sees it: the default set's title pictures, loaded the way the
// client's main window loads them, and checks on the rendered pixels of a dialog's title band.
#include "CSPanelSkinForm.h"
#include "CShippedFiles.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace titlebarlook {

// A program folder with the built default set, its first window skin and the title pictures,
// read the way the client's main window reads them.
struct TDefaultTitlePics
{
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> mix;
    TSkinTitlePics pics;

    bool load()
    {
        if (!dir.isValid())
            return false;
        tenro_CopyShipped(dir.path());
        mix = std::make_unique<TTenroResourceMIX>(dir.path() + QLatin1Char('/'), 0, false);
        mix->load_BsRes(0);
        if (!mix->res_OK || mix->skin_Img.isNull())
            return false;
        const std::pair<QImage *, int> want[] = {
            {&pics.pmin, TTitleResId::MIN_NM},     {&pics.pminps, TTitleResId::MIN_PS},
            {&pics.pnm, TTitleResId::MAX_NM},      {&pics.pnmps, TTitleResId::MAX_PS},
            {&pics.pmax, TTitleResId::RST_NM},     {&pics.pmaxps, TTitleResId::RST_PS},
            {&pics.pcls, TTitleResId::CLOSE_NM},   {&pics.pclsps, TTitleResId::CLOSE_PS},
            {&pics.icimg, TTitleResId::TITLE_ICON}};
        for (const auto &[img, id] : want)
            *img = mix->get_ProgramPng(id);
        return !pics.pcls.isNull() && !pics.icimg.isNull();
    }
    // Into the UI services, where every skinned window takes them from.
    void apply() const
    {
        TTenroUiEnv &ui = tenroUi();
        ui.TitlePics = pics;
        ui.S_SkinBakGdiBmp = mix->skin_Img;
        ui.S_SBkImgDwStyle = mix->skin_DrawStyle;
    }
};

inline double luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels of `area` in the rendered form that stand out from the title band at 3 : 1 or more;
// the band's colour is taken at the middle of the band just left of the first title button.
inline int visiblePixels(const TSPanelSkinForm &f, const QImage &shot, const QRect &area)
{
    const QRect band = f.Panel_SPF_TitlBase->geometry();
    int first = f.Img_Close->x();
    for (const QWidget *b : {static_cast<const QWidget *>(f.Img_Min), static_cast<const QWidget *>(f.Img_Norm)})
        if (!b->isHidden())
            first = std::min(first, b->x());
    const QRgb ground = shot.pixel(band.x() + first - 6, band.y() + band.height() / 2);
    int n = 0;
    const QRect r = area.translated(band.topLeft()).intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += contrast(shot.pixel(x, y), ground) >= 3.0;
    return n;
}

} // namespace titlebarlook
