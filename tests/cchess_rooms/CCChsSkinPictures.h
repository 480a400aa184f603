#pragma once
// The skin's button backgrounds and icon lists in a room's resources, each picture of its own, and
// those resources the main window's for as long as the object lives: a test reads which skin, icon
// and font a button wears. Made before the room, so that the room takes them at creation.
#include "CKZImgGdiBitBtn.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"

#include <QColor>
#include <QImage>

struct TCCSkinPictures
{
    TTenroResourceMIX &res;
    TTenroUiEnv saved = tenroUi();

    explicit TCCSkinPictures(TTenroResourceMIX &r) : res(r)
    {
        int n = 0;
        for (QImage *p :
             {&res.BTNBKIMG_DSB, &res.BTNBKDARK_NM, &res.BTNBKDARK_HOT, &res.BTNBKDARK_PRS, &res.BTNBKLGTA_NM,
              &res.BTNBKLGTA_HOT, &res.BTNBKLGTA_PRS, &res.BTNBKLGTB_NM, &res.BTNBKLGTB_HOT, &res.BTNBKLGTB_PRS})
            *p = pic(++n, 60, 24);
        for (QList<QImage> *l :
             {&res.SMBTNList_A, &res.SMBTNList_B, &res.SBtnIcnList, &res.SBtnIcnAList, &res.NormToolsBtnList,
              &res.NormToolsBtnAList, &res.DirectBtnList, &res.DirectBtnAList}) {
            l->clear();
            for (int i = 0; i < 12; ++i)
                *l << pic(++n, 16, 16);
        }
        TTenroUiEnv &ui = tenroUi();
        ui.RES_MIX = &res;
        ui.ini_Fonts(QStringLiteral("Sans"), 9);
    }
    ~TCCSkinPictures() { tenroUi() = saved; }

    static QImage pic(int n, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor::fromRgb(QRgb(0xFF000000u | uint(n * 2654435761u & 0xFFFFFFu))));
        return img;
    }
    static bool boldIn(const QFont &f, const QFont &base) { return f.bold() && f.pointSize() == base.pointSize(); }
    static bool plainIn(const QFont &f, const QFont &base) { return !f.bold() && f.pointSize() == base.pointSize(); }
    // A button's icon as the skin gives it: shown, its normal and disabled pictures the list's entry i.
    static bool hasIcon(const TKZImgGdiBitBtn *b, const QList<QImage> &nm, const QList<QImage> &dsb, int i)
    {
        return b->S_IsShowIcon() && b->S_ShowPic() == nm.value(i) && b->S_DisableShowPic() == dsb.value(i);
    }
};
