#pragma once
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

// Pictures that say where they come from: the first pixel's red is the index in its list and
// green the list (1 club tree, 2 club logos, 3 anything else).
class TGrpPicsRes : public IResources
{
public:
    static int listCode(const QString &list)
    {
        if (list == QLatin1String("QXGrpTvBmp_List"))
            return 1;
        return list == QLatin1String("ListBmp_UsGrpLogo") ? 2 : 3;
    }
    QImage get_ProgramPng(int) const override { return pic(0, 3); }
    QImage get_Picture(const QString &) const override { return pic(0, 3); }
    QImage get_ListPicture(const QString &list, int i) const override
    {
        return i >= 0 && i < 30 ? pic(i, listCode(list)) : QImage();
    }
    int get_ListCount(const QString &) const override { return 30; }
    static QImage pic(int idx, int list)
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(qRgb(idx, list, 7));
        return img;
    }
};

// Installs the pictures above for a test and puts the former ones back.
class TGrpPicsGuard
{
public:
    TGrpPicsGuard() : saved_(tenroUi().RES_MIX) { tenroUi().RES_MIX = &res_; }
    ~TGrpPicsGuard() { tenroUi().RES_MIX = saved_; }
    TGrpPicsGuard(const TGrpPicsGuard &) = delete;
    TGrpPicsGuard &operator=(const TGrpPicsGuard &) = delete;

private:
    TGrpPicsRes res_;
    IResources *saved_;
};

// What a row's picture is: "tree 7", "logo 2", or "none".
inline QString picOf(const QIcon &icon)
{
    if (icon.isNull())
        return QStringLiteral("none");
    const QRgb px = icon.pixmap(16, 16).toImage().pixel(0, 0);
    const char *list = qGreen(px) == 1 ? "tree" : qGreen(px) == 2 ? "logo" : "other";
    return QStringLiteral("%1 %2").arg(QLatin1String(list)).arg(qRed(px));
}
