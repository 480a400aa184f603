#pragma once
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

class IResources;
class QWidget;

// How the skin background picture covers a window.
enum TSPnlSkFmImgDwStyle : unsigned char {
    spfdws_stretch = 0,  // stretched over the whole window
    spfdws_title = 1,    // tiled at natural size
    spfdws_hortitle = 2, // tiled horizontally, each tile as high as the window
    spfdws_vertitle = 3, // tiled vertically, each tile as wide as the window
};

// Placement of an icon relative to a caption.
enum TButtonLayout : unsigned char { blGlyphLeft = 0, blGlyphRight = 1, blGlyphTop = 2, blGlyphBottom = 3 };
// Horizontal alignment of texts and icons.
enum TAlignment : unsigned char { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The nine title-bar pictures: shared by every skinned window (the main window owns them).
struct TSkinTitlePics
{
    QImage icimg;        // title icon
    QImage pmin, pminps; // minimise: normal, hover
    QImage pnm, pnmps;   // maximise face: normal, hover
    QImage pmax, pmaxps; // restore face: normal, hover
    QImage pcls, pclsps; // close: normal, hover
};

// The main window's services that every skinned window takes over: fonts, skin, title pictures,
// the resource loader and centring. main() fills it once; tests fill it with fakes.
struct TTenroUiEnv
{
    IResources *RES_MIX = nullptr;

    QFont SFT_SMALL, SFT_NORM, SFT_BIG, SFT_XBIG;

    QImage S_SkinBakGdiBmp;                               // skin background picture
    TSPnlSkFmImgDwStyle S_SBkImgDwStyle = spfdws_stretch; // and how it is drawn
    TSkinTitlePics TitlePics;
    QImage Image_Bak; // the main window's background picture
    // The main window's small icons, 18 x 18: room and user pictures, then the country flags
    // from 100 and the club logos from 400.
    QList<QImage> IMGLIST_ICONS;
    // An icon of that list; null for an index it does not hold.
    QIcon list_Icon(int index) const;

    QCursor CURSOR_KZ;  // third board cursor (draughts move list)
    int PT_GM_TYPE = 0; // own game kind: 0 Go, 1 Chinese chess, 2 chess, 3 draughts, 4 gomoku
    QWidget *MainForm = nullptr;

    // The four program fonts from the user's font setting (family, point size s):
    // SFT_SMALL s - 1, SFT_NORM s, SFT_BIG s + 1, SFT_XBIG s + 2.
    void ini_Fonts(const QString &family, int pointSize);
};

TTenroUiEnv &tenroUi();

// Makes full hinting the application font's (and so every widget font's) preference, as on the
// desktop the fixed layouts were drawn for. The desktop's usual light hinting also costs the
// first text of each face a pass of the auto-hinter over the whole font (milliseconds for the
// Chinese face) on the way to the first window.
void tenro_UseFullHinting();

// Work area (screen without panels) of the screen nearest a global point.
QRect tenro_WorkArea(const QPoint &nearPt);

// Top-left that centres a size in a work area ((work-area size - size) div 2 from its corner).
QPoint calc_CenterInWorkArea(const QSize &sz, const QRect &workArea);

// Centres a window on the work area: with one screen the primary one, with several the screen
// nearest the main window's top-left corner + (2, 2). Nothing for null.
void set_DlgInScreenCenter(QWidget *dlg);

// VCL colour value 0x00BBGGRR (lowest byte red) to a colour with the given alpha.
QColor trs_VclColor(unsigned int vcl, int alpha = 255);
