#pragma once

// The main window's pictures and fonts for a test's life: every named picture a colour of its own
// and entry i of a list an (i + 1)-pixel-wide picture, so a button's background tells which skin it
// wears and its icon which entry it shows; the font classes each a size of their own. Lists hold
// count entries of the given height; with greyA the lists whose name ends in "A" are grey.
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QColor>
#include <QHash>
#include <QImage>

namespace skin_test {

class TSkinPics : public IResources
{
public:
    explicit TSkinPics(int count = 12, int height = 2, bool greyA = false)
        : saved(tenroUi()), Count(count), Height(height), GreyA(greyA)
    {
        tenroUi().RES_MIX = this;
        tenroUi().ini_Fonts(QStringLiteral("Sans"), 9);
    }
    ~TSkinPics() override { tenroUi() = saved; }
    TSkinPics(const TSkinPics &) = delete;
    TSkinPics &operator=(const TSkinPics &) = delete;

    QImage get_ProgramPng(int) const override { return {}; }
    QImage get_Picture(const QString &name) const override
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(QColor::fromRgb(QRgb(qHash(name)) | 0xFF000000u));
        return img;
    }
    QImage get_ListPicture(const QString &list, int i) const override
    {
        if (i < 0 || i >= Count)
            return {};
        QImage img(i + 1, Height, QImage::Format_RGB32);
        img.fill(GreyA && list.endsWith(QLatin1Char('A')) ? QColor(Qt::gray)
                                                          : QColor::fromRgb(QRgb(qHash(list)) | 0xFF000000u));
        return img;
    }
    int get_ListCount(const QString &) const override { return Count; }

    // The skin a button wears, by its normal background: "LightA", "LightB", "Dark", "SmBtnA",
    // "SmBtnB" or "" for none of them.
    QString skinOf(const TKZImgGdiBitBtn *b) const
    {
        using namespace TResName;
        const QImage nm = b->S_BKNormPic();
        if (nm.isNull())
            return {};
        const std::pair<QImage, const char *> skins[] = {
            {get_Picture(BTNBKLGTA_NM), "LightA"},       {get_Picture(BTNBKLGTB_NM), "LightB"},
            {get_Picture(BTNBKDARK_NM), "Dark"},         {get_ListPicture(SMBTNList_A, 0), "SmBtnA"},
            {get_ListPicture(SMBTNList_B, 0), "SmBtnB"},
        };
        for (const auto &[pic, name] : skins)
            if (nm == pic)
                return QLatin1String(name);
        return QStringLiteral("?");
    }

private:
    TTenroUiEnv saved;
    int Count, Height;
    bool GreyA;
};

// What a skinned button shows: skin, font size and weight.
struct TSkinSeen
{
    QString skin;
    int pt = 0;
    bool bold = false;
    bool operator==(const TSkinSeen &) const = default;
};

inline TSkinSeen seen(const TSkinPics &pics, const TKZImgGdiBitBtn *b)
{
    return {pics.skinOf(b), b->S_Font().pointSize(), b->S_Font().bold()};
}

inline std::ostream &operator<<(std::ostream &o, const TSkinSeen &s)
{
    return o << s.skin.toStdString() << " " << s.pt << (s.bold ? " bold" : "");
}

} // namespace skin_test
