// Standard looks of the image button: pictures per face, borders, caption colours and icons.
#include "CTenroDrawUtil.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "IResources.h"

#include <QIcon>
#include <QPushButton>

namespace {
// The resource pointer is read afresh on each call, and without one the result is a null QImage,
// so a missing resource set leaves a skin without pictures instead of failing.
QImage pic(const char *name)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_Picture(QString::fromLatin1(name)) : QImage();
}

// Picture i of a named list, with the same null result as pic() when there are no resources. In
// the small-button lists entries 0, 1 and 2 are the normal, hot and pressed faces.
QImage lst(const char *list, int i)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QString::fromLatin1(list), i) : QImage();
}

QColor vcl(unsigned int c)
{
    return trs_VclColor(c);
}

// caption colours named by the skins
constexpr unsigned int C_BLACK = 0, C_WHITE = 16777215, C_DKRED = 128, C_RED125 = 125, C_DKRED166 = 166;
// The numbers hold red in the low byte, then green, then blue. C_DKGREEN, 413958, is 0x065106: red
// 6, green 81, blue 6. An ordinary RRGGBB value put here would swap red and blue.
constexpr unsigned int C_DKGREEN = 413958, C_NEARBLACK = 526344, C_PALEYELLOW = 11534078, C_AMBER = 11332607;
constexpr unsigned int C_CREAM = 11993087, C_LGREY = 15724527, C_BROWN = 1192808;

// All four faces are written, null images included, so whatever an earlier skin set is replaced. A
// skin that wants a different hot or pressed face must set it after this call.
void pics(TKZImgGdiBitBtn *b, const QImage &nm, const QImage &hot, const QImage &prs, const QImage &dsb)
{
    b->set_S_BKNormPic(nm);
    b->set_S_BKHotPic(hot);
    b->set_S_BKPressPic(prs);
    b->set_S_BKDisablePic(dsb);
}

// Leaves the pressed colour alone, so a button that had another skin before keeps that skin's
// pressed colour. Use the three-colour form when the pressed caption matters.
void colours(TKZImgGdiBitBtn *b, unsigned int nm, unsigned int hot)
{
    b->set_S_FontColor(vcl(nm));
    b->set_S_HotFontColor(vcl(hot));
}

void colours(TKZImgGdiBitBtn *b, unsigned int nm, unsigned int hot, unsigned int prs)
{
    colours(b, nm, hot);
    b->set_S_PrsFontColor(vcl(prs));
}

void base(TKZImgGdiBitBtn *b, const QFont &f, bool transparent)
{
    b->set_S_Font(f);
    b->set_S_bkTransparent(transparent);
}

// The icon and its disabled twin count as a pair: with one of them missing the button gets no icon
// at all, so it cannot lose its picture on being disabled.
bool bothIcons(const QImage &a, const QImage &b)
{
    return !a.isNull() && !b.isNull();
}

// Expects both images to have passed bothIcons(). It sets the side the icon stands on but no
// margins, spacing or alignment; those stay with the calling skin.
void icons(TKZImgGdiBitBtn *b, const QImage &icon, const QImage &dsb, TButtonLayout layout)
{
    b->set_S_ShowPic(icon);
    b->set_S_DisableShowPic(dsb);
    b->set_S_ShowPicLayout(layout);
    b->set_S_IsShowIcon(true);
}

// no border but a rounded one when hot, translucent when hot
void hotOnlyBorder(TKZImgGdiBitBtn *b)
{
    b->set_DrawBoard(false);
    b->set_OnlyBdInHot(true);
    b->set_DrawRndRectBoard(true);
    b->set_HotTransParent(true);
}

// A null control means "leave the background as it is", so this helper cannot be used to take a
// background control away again.
void bakCtrl(TKZImgGdiBitBtn *b, TTenroImage *bak)
{
    if (bak)
        b->set_S_BKTimageCtrl(bak);
}
} // namespace

// ---- base skins -------------------------------------------------------------------------------------

void TTenroDrawUtil::set_GdiBtnSkin_LightA(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent)
{
    // The icon overloads call this form before their own null test, so the test here has to stay.
    if (!btn)
        return;
    // The faces are light A's own except the disabled one, BTNBKIMG_DSB, which is also the
    // disabled face of light B, dark and both small-button skins.
    pics(btn, pic(TResName::BTNBKLGTA_NM), pic(TResName::BTNBKLGTA_HOT), pic(TResName::BTNBKLGTA_PRS),
         pic(TResName::BTNBKIMG_DSB));
    // Three colours are given, so the pressed caption is set back to black even if the button wore
    // a tab skin with a red one.
    colours(btn, C_BLACK, C_DKRED, C_BLACK);
    base(btn, f, transparent);
    // Repainting comes last, once faces, colours, font and transparency are all in place. Skins
    // built on this one change more afterwards and so repaint again themselves.
    btn->to_rePaint();
}

// Follows the same steps as light A with another set of pictures. Border and down state are left
// alone in both, which lets the tool skins set those before or after calling them.
void TTenroDrawUtil::set_GdiBtnSkin_LightB(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent)
{
    if (!btn)
        return;
    pics(btn, pic(TResName::BTNBKLGTB_NM), pic(TResName::BTNBKLGTB_HOT), pic(TResName::BTNBKLGTB_PRS),
         pic(TResName::BTNBKIMG_DSB));
    colours(btn, C_BLACK, C_DKRED, C_BLACK);
    base(btn, f, transparent);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_Dark(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent)
{
    if (!btn)
        return;
    pics(btn, pic(TResName::BTNBKDARK_NM), pic(TResName::BTNBKDARK_HOT), pic(TResName::BTNBKDARK_PRS),
         pic(TResName::BTNBKIMG_DSB));
    // No pressed colour is set here; dwToolsPlain(), which builds on this skin, adds its own.
    colours(btn, C_WHITE, C_PALEYELLOW);
    // This is a plain field assigned without a setter call, so it has to be changed before
    // to_rePaint() below.
    btn->Is_InLine3D = false;
    base(btn, f, transparent);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent)
{
    if (!btn)
        return;
    // Unlike the light and dark skins, the three live faces come from one picture list by index: 0
    // normal, 1 hot, 2 pressed.
    pics(btn, lst(TResName::SMBTNList_A, 0), lst(TResName::SMBTNList_A, 1), lst(TResName::SMBTNList_A, 2),
         pic(TResName::BTNBKIMG_DSB));
    colours(btn, C_BLACK, C_RED125);
    base(btn, f, transparent);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent)
{
    if (!btn)
        return;
    pics(btn, lst(TResName::SMBTNList_B, 0), lst(TResName::SMBTNList_B, 1), lst(TResName::SMBTNList_B, 2),
         pic(TResName::BTNBKIMG_DSB));
    // The hot caption turns dark green here, where the A form turns red; apart from the picture
    // list this is the one difference between the two.
    colours(btn, C_BLACK, C_DKGREEN);
    base(btn, f, transparent);
    btn->to_rePaint();
}

// icon forms: the base skin, then the icon left of the caption when both icons are given
#define TENRO_ICON_FORM(NAME)                                                                                          \
    void TTenroDrawUtil::NAME(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f,         \
                              bool transparent)                                                                        \
    {                                                                                                                  \
        NAME(btn, f, transparent);                                                                                     \
        if (!btn || !bothIcons(icon, dsbIcon))                                                                         \
            return;                                                                                                    \
        icons(btn, icon, dsbIcon, blGlyphLeft);                                                                        \
        btn->to_rePaint();                                                                                             \
    }
// Inside the generated function the call with three arguments picks the plain skin, so it does not
// call itself. A null button passes through that call harmlessly and is then caught before the
// icons are set. Without a full icon pair the result is simply the plain skin.
TENRO_ICON_FORM(set_GdiBtnSkin_LightA)
TENRO_ICON_FORM(set_GdiBtnSkin_LightB)
TENRO_ICON_FORM(set_GdiBtnSkin_SmBtnA)
TENRO_ICON_FORM(set_GdiBtnSkin_SmBtnB)
#undef TENRO_ICON_FORM

void TTenroDrawUtil::set_GdiBtnSkin_LfMIcon(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, bool left)
{
    // This is an addition to a skin, not a skin: faces, colours and font stay as they are. Without
    // both icons nothing changes, not even the margins.
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    btn->set_S_Spacing(2);
    btn->set_S_IconMargin(4);
    btn->set_S_TextMargin(2);
    // Layout and alignment must name the same side. With left true the icon gets blGlyphLeft and
    // taLeftJustify, otherwise blGlyphRight and taRightJustify.
    icons(btn, icon, dsbIcon, left ? blGlyphLeft : blGlyphRight);
    btn->set_S_IconAlignment(left ? taLeftJustify : taRightJustify);
    btn->to_rePaint();
}

// ---- tool and tab skins -------------------------------------------------------------------------

void TTenroDrawUtil::set_GdiBtnSkin_BKTransPnt(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                               const QImage &dsbIcon, TTenroImage *bak, bool lightA)
{
    if (!btn)
        return;
    // The light skins do not touch the border settings, so these survive the skin call that
    // follows.
    hotOnlyBorder(btn);
    if (lightA)
        set_GdiBtnSkin_LightA(btn, f, true);
    else
        set_GdiBtnSkin_LightB(btn, f, true);
    // Icon above, caption below, both centred. Without a full pair the alignments are left as they
    // were.
    if (bothIcons(icon, dsbIcon)) {
        icons(btn, icon, dsbIcon, blGlyphTop);
        btn->set_S_IconAlignment(taCenter);
        btn->set_S_TextAlignment(taCenter);
    }
    bakCtrl(btn, bak);
    // The light skin has already repainted, but before the icons and the background control were
    // set, so a second repaint is needed.
    btn->to_rePaint();
}

// Common body of the two tool-button looks, which differ in the light skin and in the hot and
// pressed pictures. The button must not be null; the public functions test that first.
static void dwTools(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f, bool lightA)
{
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_DrawRndRectBoard(true);
    btn->set_IsDownRaisedBd(true);
    btn->set_s_AlowDown(true);
    // Skinning also releases the button, so a caller that wants it held down must set that
    // afterwards.
    btn->set_Down(false);
    if (lightA) {
        // The light skin has to come first, because it writes all four faces. The two lines after
        // it then replace hot and pressed; in the other order they would be lost.
        TTenroDrawUtil::set_GdiBtnSkin_LightA(btn, f, true);
        btn->set_S_BKHotPic(pic(TResName::BTNTABRP_HOT_2));
        // Held down, the button shows the light skin's normal picture, so the pressed state is
        // told by the raised border and not by a darker face.
        btn->set_S_BKPressPic(pic(TResName::BTNBKLGTA_NM));
    } else {
        TTenroDrawUtil::set_GdiBtnSkin_LightB(btn, f, true);
        btn->set_S_BKHotPic(pic(TResName::BTNTABRP_HOT_3));
        btn->set_S_BKPressPic(pic(TResName::BTNBKLGTB_NM));
    }
    btn->set_S_HotFontColor(vcl(C_DKRED));
    btn->set_S_Spacing(12);
    btn->set_S_TextAlignment(taLeftJustify);
    btn->set_S_TextMargin(6);
    // The caption is already left-aligned with its margin of 6, so a button without icons still
    // gets a complete look.
    if (bothIcons(icon, dsbIcon)) {
        icons(btn, icon, dsbIcon, blGlyphLeft);
        btn->set_S_IconAlignment(taLeftJustify);
        btn->set_S_IconMargin(10);
    }
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon,
                                               const QFont &f)
{
    // A null button is stopped here because dwTools() uses the pointer at once.
    if (btn)
        dwTools(btn, icon, dsbIcon, f, true);
}

void TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn_B(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon,
                                                 const QFont &f)
{
    if (btn)
        dwTools(btn, icon, dsbIcon, f, false);
}

// Text-only tool button, built by overriding parts of the dark skin. The button must not be null;
// both callers check it.
static void dwToolsPlain(TKZImgGdiBitBtn *btn, const QFont &f)
{
    // Dark goes first since it sets the faces, the normal and hot colours and the font. The hot
    // face, pressed face and captions below are replacements on top of it.
    TTenroDrawUtil::set_GdiBtnSkin_Dark(btn, f, true);
    btn->set_S_BKHotPic(lst(TResName::bak_bmpList, 1));
    btn->set_S_BKPressPic(pic(TResName::BTNBKDARK_NM));
    btn->set_S_FontColor(vcl(C_BLACK));
    btn->set_S_HotFontColor(vcl(C_BLACK));
    // held down the button shows the dark face, where only the dark skin's white caption reads
    btn->set_S_PrsFontColor(vcl(C_WHITE));
    btn->set_s_AlowDown(true);
    btn->set_Down(false);
    btn->set_S_Spacing(12);
    // No icon is set here, so this is merely the side on which one would stand if the button has
    // or later gets it.
    btn->set_S_ShowPicLayout(blGlyphLeft);
    btn->set_S_TextAlignment(taLeftJustify);
    btn->set_S_TextMargin(6);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(TKZImgGdiBitBtn *btn, const QFont &f, bool withIcon)
{
    if (!btn)
        return;
    // The choice rests on withIcon alone. If entry 15 is missing from either list, dwTools() still
    // gives the light tool look, just without an icon; it does not fall back to the plain one.
    if (withIcon)
        set_GdiBtnSkin_DwToolsBtn(btn, lst(TResName::SBtnIcnList, 15), lst(TResName::SBtnIcnAList, 15), f);
    else
        dwToolsPlain(btn, f);
}

void TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn_B(TKZImgGdiBitBtn *btn, const QFont &f, bool withIcon)
{
    if (!btn)
        return;
    // A and B differ only with an icon; without one both end in the same dwToolsPlain() look.
    if (withIcon)
        set_GdiBtnSkin_DwToolsBtn_B(btn, lst(TResName::SBtnIcnList, 15), lst(TResName::SBtnIcnAList, 15), f);
    else
        dwToolsPlain(btn, f);
}

// tab looks share: toggling, held-down drawn raised, no 3D lines, rounded border
static void tabCommon(TKZImgGdiBitBtn *btn, const QFont &f, bool down)
{
    btn->set_S_Font(f);
    btn->set_s_AlowDown(true);
    btn->set_IsDownRaisedBd(true);
    btn->set_Is3DInBoard(false);
    btn->set_DrawRndRectBoard(true);
    btn->set_Down(down);
}

// The icon form and the form without a picture both end up here. Just the pressed face is set; for
// the normal and hot states the button is switched to transparent drawing, so normal and hot
// pictures from an earlier skin stay stored.
void TTenroDrawUtil::set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QImage &prsPic, const QFont &f, TTenroImage *bak,
                                          bool down)
{
    if (!btn)
        return;
    bakCtrl(btn, bak);
    btn->set_S_BKPressPic(prsPic);
    tabCommon(btn, f, down);
    btn->set_HotTransParent_Only(true);
    btn->set_S_IsNmTransParent(true);
    // tabDcd() and set_TrsBtn_WithBoard2() turn this on, so a button that changes from one of
    // those looks to this one needs it cleared.
    btn->is_GduChgDraw = false;
    colours(btn, C_BLACK, C_BLACK, C_DKRED);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down)
{
    // No null test is needed here, as the form being called makes it before touching the button.
    set_GdiBtnSkin_TabNm(btn, pic(TResName::BTNTABRP_PRS), f, bak, down);
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                          const QImage &dsbIcon, TTenroImage *bak, bool down)
{
    set_GdiBtnSkin_TabNm(btn, f, bak, down);
    // By now the plain tab look is complete and repainted, so a missing icon just leaves a text
    // tab.
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    icons(btn, icon, dsbIcon, blGlyphLeft);
    btn->set_S_TextAlignment(taCenter);
    btn->set_S_Spacing(8);
    btn->set_S_IconMargin(6);
    btn->set_S_TextMargin(6);
    btn->to_rePaint();
}

// The tab look for a button with no background control: it paints real pictures for normal and hot
// instead of being transparent. It does not go through tabCommon(), and the rounded border setting
// stays as it was.
void TTenroDrawUtil::set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, bool down)
{
    if (!btn)
        return;
    // Normal and hot share one picture, so hovering changes nothing. The empty image clears any
    // disabled face left by an earlier skin.
    pics(btn, pic(TResName::BTNTABRP_NM), pic(TResName::BTNTABRP_NM), pic(TResName::BTNTABRP_PRS), QImage());
    btn->set_S_Font(f);
    btn->set_s_AlowDown(true);
    btn->set_IsDownRaisedBd(true);
    btn->set_Is3DInBoard(false);
    btn->set_Down(down);
    colours(btn, C_BLACK, C_BLACK, C_DKRED);
    btn->to_rePaint();
}

// A tab that paints a face in all states, in contrast to the transparent tabs. The caller's
// picture marks the pressed state.
void TTenroDrawUtil::set_GdiBtnSkin_TabNm2(TKZImgGdiBitBtn *btn, const QImage &prsPic, const QFont &f, TTenroImage *bak,
                                           bool down)
{
    if (!btn)
        return;
    bakCtrl(btn, bak);
    btn->set_S_BKPressPic(prsPic);
    // Normal and hot use the picture that other tabs show when pressed, and the disabled face uses
    // their normal one. The selected tab therefore stands out through prsPic and its red caption.
    btn->set_S_BKNormPic(pic(TResName::BTNTABRP_PRS));
    btn->set_S_BKHotPic(pic(TResName::BTNTABRP_PRS));
    btn->set_S_BKDisablePic(pic(TResName::BTNTABRP_NM));
    tabCommon(btn, f, down);
    colours(btn, C_BLACK, C_BLACK, C_DKRED166);
    btn->to_rePaint();
}

// Shared first part of the _Dcd and _Dk looks. It sets neither colours nor repaints, so the caller
// must do both, and it must not be given a null button.
static void tabDcd(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down)
{
    bakCtrl(btn, bak);
    btn->set_S_BKPressPic(pic(TResName::BTNTABRP_PRS));
    tabCommon(btn, f, down);
    btn->set_HotTransParent_Only(true);
    btn->set_S_IsNmTransParent(true);
    // Both flags go on together here. set_TrsBtn_WithBoard2() uses the first with the second off,
    // which is why that function sets each of them explicitly.
    btn->is_GduChgDraw = true;
    btn->Is_GduDcd = true;
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down)
{
    if (!btn)
        return;
    tabDcd(btn, f, bak, down);
    colours(btn, C_BLACK, C_BLACK, C_DKRED);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                              const QImage &dsbIcon, TTenroImage *bak, bool down)
{
    set_GdiBtnSkin_TabNm_Dcd(btn, f, bak, down);
    // The call above accepts a null button, so the pointer is tested again before the icons are
    // set on it.
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    icons(btn, icon, dsbIcon, blGlyphLeft);
    btn->set_S_TextAlignment(taCenter);
    btn->set_S_Spacing(8);
    btn->set_S_IconMargin(6);
    btn->set_S_TextMargin(6);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dk(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down)
{
    if (!btn)
        return;
    tabDcd(btn, f, bak, down);
    // tabDcd() leaves this flag alone. It and the slightly lighter normal caption, 0x080808
    // instead of black, are what separate this look from _Dcd.
    btn->Is_PrsGduDraw = false;
    colours(btn, C_NEARBLACK, C_BLACK, C_DKRED);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dk(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                             const QImage &dsbIcon, TTenroImage *bak, bool down)
{
    set_GdiBtnSkin_TabNm_Dk(btn, f, bak, down);
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    icons(btn, icon, dsbIcon, blGlyphLeft);
    // Icon and caption are both pushed to the left here, so captions in a column of tabs line up;
    // the other tab forms with icons centre the text.
    btn->set_S_IconAlignment(taLeftJustify);
    btn->set_S_TextAlignment(taLeftJustify);
    btn->set_S_IconMargin(8);
    btn->set_S_TextMargin(6);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_RgtTools_Btn(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                      TTenroImage *bak)
{
    if (!btn)
        return;
    hotOnlyBorder(btn);
    set_GdiBtnSkin_LightB(btn, f, true);
    if (bothIcons(icon, dsbIcon)) {
        icons(btn, icon, dsbIcon, blGlyphTop);
        btn->set_S_TextAlignment(taCenter);
        btn->set_S_Spacing(3);
    }
    // Must follow the light B skin, which sets black and dark red captions. The two-colour form
    // leaves that skin's black for the pressed caption.
    colours(btn, C_WHITE, C_AMBER);
    bakCtrl(btn, bak);
    btn->to_rePaint();
}

// Among the faces it sets only the pressed one. The button can be held down but is released by
// this call, so a selected tool has to be pressed again after restyling.
void TTenroDrawUtil::set_TopTools_Btn(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                      TTenroImage *bak)
{
    if (!btn)
        return;
    btn->set_S_Font(f);
    btn->set_DrawRndRectBoard(true);
    btn->set_HotTransParent_Only(true);
    btn->set_IsDownRaisedBd(true);
    btn->set_s_AlowDown(true);
    btn->set_Down(false);
    btn->set_S_BKPressPic(pic(TResName::BTNBKLGTA_NM));
    // The pressed caption is black because that state has the light A picture behind it, while the
    // light captions belong to the states without a face of their own.
    colours(btn, C_AMBER, C_WHITE, C_BLACK);
    if (bothIcons(icon, dsbIcon)) {
        icons(btn, icon, dsbIcon, blGlyphLeft);
        btn->set_S_TextAlignment(taCenter);
        btn->set_S_Spacing(8);
        btn->set_S_IconMargin(6);
        btn->set_S_TextMargin(6);
    }
    bakCtrl(btn, bak);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_TrsBtn_WithBoard(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak)
{
    if (!btn)
        return;
    btn->set_S_Font(f);
    btn->set_HotTransParent_Only(true);
    btn->set_DrawBoard(true);
    // The disabled face is the only picture this look sets; hovering is marked by transparency and
    // the amber caption.
    btn->set_S_BKDisablePic(pic(TResName::BTNBKIMG_DSB));
    colours(btn, C_WHITE, C_AMBER);
    bakCtrl(btn, bak);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_TrsBtn_WithBoard(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                          const QImage &dsbIcon, TTenroImage *bak)
{
    // Icons go in before the plain form, which does not touch them and ends with the repaint, so
    // one repaint covers both. A null button is skipped here and again in that form.
    if (btn && bothIcons(icon, dsbIcon)) {
        icons(btn, icon, dsbIcon, blGlyphLeft);
        btn->set_S_TextAlignment(taCenter);
        btn->set_S_Spacing(3);
    }
    set_TrsBtn_WithBoard(btn, f, bak);
}

void TTenroDrawUtil::set_TrsBtn_WithBoard2(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak)
{
    if (!btn)
        return;
    btn->set_S_Font(f);
    bakCtrl(btn, bak);
    btn->set_S_BKDisablePic(pic(TResName::BTNTABRP_NM));
    btn->set_DrawRndRectBoard(true);
    btn->set_Is3DInBoard(false);
    btn->set_HotTransParent_Only(true);
    btn->set_S_IsNmTransParent(true);
    btn->is_GduChgDraw = true;
    // Switched off explicitly, as a button that wore a _Dcd or _Dk tab look would still have it
    // on.
    btn->Is_GduDcd = false;
    btn->set_GduStartAlpha(158);
    btn->set_GduNmHotAlpha(8, 88, 98, 198);
    colours(btn, C_LGREY, C_BROWN, C_DKRED);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_TrsBtn_WithBoard2(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                           const QImage &dsbIcon, TTenroImage *bak)
{
    // Here the plain form runs and repaints first, so the icon part needs a repaint of its own at
    // the end.
    set_TrsBtn_WithBoard2(btn, f, bak);
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    icons(btn, icon, dsbIcon, blGlyphLeft);
    btn->set_S_TextAlignment(taCenter);
    btn->set_S_Spacing(3);
    btn->to_rePaint();
}

// An icon is the whole point of this look: without a complete pair the function returns before
// changing border, background or anything else. Font, captions and faces are not set.
void TTenroDrawUtil::set_SmallIcon_Btn(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon,
                                       TTenroImage *bak)
{
    if (!btn || !bothIcons(icon, dsbIcon))
        return;
    hotOnlyBorder(btn);
    icons(btn, icon, dsbIcon, blGlyphTop);
    btn->set_S_IconAlignment(taCenter);
    bakCtrl(btn, bak);
    btn->to_rePaint();
}

// For ordinary push buttons. The icon size is the picture's size, limited to the button's maximum
// size less 2 pixels each way: a 32 by 32 picture on a button limited to 30 by 30 is shown at 28
// by 28.
void TTenroDrawUtil::set_BtnPicture(QPushButton *btn, const char *list, const char *disabledList, int i)
{
    // Only the normal picture is required. Without a disabled one Qt greys the normal picture
    // itself, so this is looser than bothIcons().
    const QImage normal = lst(list, i);
    if (!btn || normal.isNull())
        return;
    QIcon icon(QPixmap::fromImage(normal));
    if (const QImage off = lst(disabledList, i); !off.isNull())
        icon.addPixmap(QPixmap::fromImage(off), QIcon::Disabled);
    btn->setIcon(icon);
    // A button of fixed size keeps a pixel of its face around the picture.
    btn->setIconSize(normal.size().boundedTo(btn->maximumSize() - QSize(2, 2)));
}

void TTenroDrawUtil::set_BoardEdgeBtns(QPushButton *tools, QPushButton *cod, QPushButton *full)
{
    // The counter moves on for a null button too, so tools, cod and full keep pictures 1, 2 and 3
    // whichever of them exist.
    int i = 1;
    for (QPushButton *b : {tools, cod, full})
        set_BtnPicture(b, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, i++);
}

void TTenroDrawUtil::set_BtnChatImg(QPushButton *btn)
{
    set_BtnPicture(btn, TResName::SBtnIcnList, TResName::SBtnIcnAList, 2);
    // If the picture could not be loaded the caption stays, since the button would otherwise be
    // blank.
    if (!btn || btn->icon().isNull())
        return;
    // The caption is moved to the tooltip before it is cleared; the other order would give an
    // empty hint.
    btn->setToolTip(btn->text());
    btn->setText(QString());
}

void TTenroDrawUtil::set_SmallBtn_ChatImg(TKZImgGdiBitBtn *btn)
{
    if (!btn)
        return;
    set_GdiBtnSkin_SmBtnA(btn, lst(TResName::SBtnIcnList, 2), lst(TResName::SBtnIcnAList, 2), tenroUi().SFT_NORM,
                          false);
    // Overrides the false handed to the skin just above, so the button ends up transparent.
    btn->set_S_bkTransparent(true);
    hotOnlyBorder(btn);
    btn->to_rePaint();
}

void TTenroDrawUtil::set_SmallIcon_BdRgTool(const QList<TKZImgGdiBitBtn *> &btns)
{
    // The first three buttons are required as places in the list, though each may be null; a
    // fourth is optional and further ones are ignored.
    if (btns.size() < 3)
        return;
    static const char *const hints[] = {"HINT_HIDETOOLBAR", "HINT_BOARDCOD", "CAP_FULLSCREEN"};
    for (int i = 0; i < 3; ++i) {
        // List entries start one higher than the button index: button 0 takes picture 1, as in
        // set_BoardEdgeBtns().
        set_SmallIcon_Btn(btns[i], lst(TResName::NormToolsBtnList, i + 1), lst(TResName::NormToolsBtnAList, i + 1),
                          nullptr);
        // set_SmallIcon_Btn() accepts a null button, but the tooltip call does not, hence the
        // separate test.
        if (btns[i])
            btns[i]->setToolTip(tenroText(QString::fromLatin1(hints[i])));
    }
    if (btns.size() > 3 && btns[3]) {
        set_SmallIcon_Btn(btns[3], lst(TResName::NormToolsBtnList, 13), lst(TResName::NormToolsBtnAList, 13), nullptr);
        btns[3]->setToolTip(tenroText(QStringLiteral("HINT_TRSBOARD")));
    }
}

void TTenroDrawUtil::set_SmallIcon_SGoBtns(const QList<TKZImgGdiBitBtn *> &btns, TTenroImage *bak)
{
    QList<int> idx;
    // A set of four omits pictures 1 and 4 of the full six, so its third button, i = 2, shows
    // picture 3. Any other number of buttons is left unstyled.
    if (btns.size() == 6)
        idx = {0, 1, 2, 3, 4, 5};
    else if (btns.size() == 4)
        idx = {0, 2, 3, 5};
    else
        return;
    for (int i = 0; i < btns.size(); ++i)
        set_SmallIcon_Btn(btns[i], lst(TResName::KZToolsBtnList, idx[i]), lst(TResName::KZToolsBtnList_A, idx[i]), bak);
}

void TTenroDrawUtil::set_BetPanelGdiBtn(TKZImgGdiBitBtn *btnAss, TKZImgGdiBitBtn *btnInfo, TKZImgGdiBitBtn *btnBet,
                                        TTenroImage *bak)
{
    // Button, caption and icon share one index, so a null button is skipped without shifting the
    // others.
    TKZImgGdiBitBtn *const btns[3] = {btnAss, btnInfo, btnBet};
    static const char *const caps[3] = {"CAP_BETASSHINT", "CAP_BETINFOHINT", "CAP_ROOMBET"};
    // A copy is made bold, so the shared normal font is not changed for other controls.
    QFont f = tenroUi().SFT_NORM;
    f.setBold(true);
    for (int i = 0; i < 3; ++i) {
        TKZImgGdiBitBtn *b = btns[i];
        if (!b)
            continue;
        b->set_DrawBoard(false);
        b->set_Caption(tenroText(QString::fromLatin1(caps[i])));
        // Light A comes first because it writes every face and colour. What follows replaces the
        // normal and disabled faces and the normal and hot captions, leaving its hot and pressed
        // faces and its black pressed caption.
        set_GdiBtnSkin_LightA(b, f, false);
        colours(b, C_CREAM, C_DKRED);
        b->set_S_BKNormPic(lst(TResName::bak_bmpList, 1));
        b->set_S_BKDisablePic(lst(TResName::bak_bmpList, 1));
        // Icons 3, 4 and 5 belong to btnAss, btnInfo and btnBet in that order.
        const QImage ic = lst(TResName::SBtnIcnList, 3 + i), icd = lst(TResName::SBtnIcnAList, 3 + i);
        if (bothIcons(ic, icd))
            icons(b, ic, icd, blGlyphTop);
        bakCtrl(b, bak);
        b->to_rePaint();
    }
}
