#pragma once
#include "CTenroDrawUtil.h"

class QLabel;
class TQPResourceMIX;

// The launcher's drawing helpers: the shared ones plus the skins, link labels and number fonts
// whose pictures come from the launcher's resource loader and whose fonts are the hall's.
class TQPDrawUtil : public TTenroDrawUtil
{
public:
    static constexpr unsigned int LINK_COL = 12155404; // 0xB97A0C
    static constexpr unsigned int LINK_HOT_COL = 0xFF0000;
    static constexpr unsigned int BIGNUM_COL = 166;

    // The loader whose button pictures the skins use (the hall window sets it).
    static void set_ResMix(const TQPResourceMIX *res);
    static const TQPResourceMIX *get_ResMix();

    static void set_GdiBtnSkin_Login(TKZImgGdiBitBtn *btn, const QFont &btnfont);
    static void set_GdiBtnSkin_Text(TKZImgGdiBitBtn *btn, const QFont &btnfont);
    static void set_GdiBtnSkin_LightA(TKZImgGdiBitBtn *btn, const QFont &btnfont, bool isTransparent);
    static void set_GdiBtnSkin_LightB(TKZImgGdiBitBtn *btn, const QFont &btnfont, bool isTransparent);
    // The see-through tab skin of the client, pressed on the launcher's light picture B and without
    // the gradient decoding.
    static void set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &btnfont, TTenroImage *bkimgctrl,
                                         bool isdown);
    // A link label: hand cursor, link colour; bold and blue while hovered. No font: SFT_NORM.
    static void draw_LkLabel(QLabel *slbl, const QFont *sfnt = nullptr);
    // The big number fonts (copies of SFT_XBIG): +3 bold and +8; their colour is BIGNUM_COL.
    static QFont get_SuperBigNumFont();
    static QFont get_SuperBigNumFontX();
    static QColor trs_DfColorToGDIColor(unsigned int col) { return trs_VclColor(col, 255); }
};
