#pragma once
#include <initializer_list>
#include "CTenroUiEnv.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTableWidget;
class QStackedWidget;
class QWidget;
class TTenroImage;
class TKZImgGdiBitBtn;
class TKZTimeShow;

// Drawing operations shared by every window: background copies and veils, tiling, chamfered
// frames, colours, the button skins, control arrangement and clock styles. Stateless; colours
// are VCL colour values (0x00BBGGRR) unless given as QColor.
class TTenroDrawUtil
{
public:
    TTenroDrawUtil() = delete;

    static constexpr int FRAME_LINE_ALPHA = 128; // dark outline and light inner edge of a frame
    static constexpr int FRAME_FILL_ALPHA = 98;  // default fill of a frame
    static constexpr int LIGHT_VEIL_ALPHA = 208; // the standard light veil
    static constexpr int SOLID_VEIL_ALPHA = 230; // from here on a veil is solid even when a gradient is asked

    // --- backgrounds and veils ---------------------------------------------------------------
    // Runs a drawing once per band of rows of the area, clipped to the band. Qt's raster engine
    // hands a fill of more than about a hundred spans (a window's outline, a stretched picture) to
    // its thread pool in pieces of a few microseconds; on two busy cores the hand-overs cost many
    // times the drawing. No band reaches that size, and the pixels are the same.
    static void draw_InRowBands(QPainter &p, const QRect &area, const std::function<void()> &draw);
    // Lays a veil over an image: alpha < 0 none; gradient (below SOLID_VEIL_ALPHA) from white at
    // the veil alpha at the top to the colour at the bottom alpha; otherwise solid colour.
    static void draw_Veil(QImage &img, unsigned int col, int alpha, int btmAlpha, bool gdu);
    // Copies the part of the source picture under the destination control into it, then the veil.
    static void copy_BakImg_WCol(const TTenroImage *src, TTenroImage *dst, unsigned int col, int alpha, int btmAlpha,
                                 bool gdu);
    static void copy_BakImg_WCol(const TTenroImage *src, TTenroImage *dst, unsigned int col, int alpha, bool gdu);
    static void copy_BakImg(const TTenroImage *src, TTenroImage *dst, int alpha, int btmAlpha, bool gdu);
    static void copy_BakImg(const TTenroImage *src, TTenroImage *dst, int alpha, bool gdu);
    static void copy_BakImg_WLgt(const TTenroImage *src, TTenroImage *dst);
    // The part under any widget (a tab control) as a picture with a white veil; the caller paints it.
    static QImage copy_BakImg(const TTenroImage *src, const QWidget *dst, int alpha, bool gdu);
    static void copy_BakImgToBmp(const TTenroImage *src, QImage &dst, int w, int h, const QPoint &scrPt, int alpha,
                                 bool gdu);
    static void copy_Img(const TTenroImage *src, TTenroImage *dst);

    // --- tiling ------------------------------------------------------------------------------
    // Tile positions over an area, column by column; the last column and row are cut by the edge.
    static QVector<QPoint> calc_TilePos(const QSize &tile, const QSize &area);
    static void draw_BakImg(TTenroImage *img, const QImage &tile);
    static void draw_BakImg(TTenroImage *img, const QImage &bmp, bool stretch);
    static void draw_BakImg(const QImage &tile, QImage &dst);
    static void draw_BakImg(QPainter &p, const QRect &r, const QImage &tile);
    static void draw_BakImg_Jpg(QImage &pic, const QImage &jpg, int w, int h);
    static void draw_BakImg_WMf(TTenroImage *img);
    static void toDraw_GdixToImg(TTenroImage *img, const QImage &gdix);

    // --- frames ------------------------------------------------------------------------------
    static QPolygon frame_Outline(const QRect &r);
    static QPolygon frame_InnerEdge(const QRect &r);
    // The chamfered frame over a rectangle: fill alpha < 0 no fill, 0 or > 254 the default.
    static void draw_Frame(QImage &img, const QRect &r, int fillAlpha, bool darken);
    static void draw_FrameGdu(QImage &img, const QRect &r, int topAlpha, int btmAlpha, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, int fillAlpha, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, int topAlpha, int btmAlpha, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, const QRect &r, int fillAlpha, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, const QRect &r, int topAlpha, int btmAlpha, bool darken);
    static void draw_Image_RecAndMore(TTenroImage *img, const QImage &bak, int fillAlpha, bool darken);
    static void draw_Btmap_RecAndMore(QImage &bmp, int fillAlpha, bool darken);
    static void draw_ImgRectBoard(TTenroImage *img, unsigned int col);
    static void draw_Imgage_RDAlpha(QImage &img, const QRect &area, int alpha1, int alpha2, bool gdu, bool white);
    static void draw_Imgage_RDAlpha(TTenroImage *img, const QRect &area, int alpha1, int alpha2, bool gdu, bool white);

    // --- paths and colours -------------------------------------------------------------------
    static bool doSetPath_RoundRect2(int x, int y, int w, int h, QPainterPath *outer, QPainterPath *inner, int r);
    static int calc_RoundRadius(int w, int r);
    static QColor trs_DfColorToGDIColor(int alpha, unsigned int col);
    static QColor trs_DfColorToGDIColor(unsigned int col);
    static unsigned int trs_DfColorToDepper(unsigned int col);
    // Relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1 .. 21).
    static double luminance(const QColor &c);
    static double contrast(const QColor &a, const QColor &b);
    // The grey of a user row whose user is gone (no longer in the hall's list, or offline): a
    // shade darker than the plain grey, so that even the thin strokes of a short name read at
    // 4.5 : 1 on white rows.
    static QColor get_GoneUserColor() { return QColor(108, 108, 108); }
    // A dark caption that may lie on the skin picture (a full-screen window's room): drawn on a
    // light plate, it reads on any part of any skin. An empty caption shows no plate.
    static void set_TextOnPlate(QLabel *l, const QString &text);
    // The recording clock of the school rooms: large bold white figures on a rounded dark plate,
    // hidden until a recording runs.
    static QLabel *crt_RecClockLabel(QWidget *parent);
    // The clock at a recording's time mark (tenths of a second) shows minutes and seconds.
    static void set_RecClockMark(QLabel *l, int32_t tmMark);

    // --- button skins --------------------------------------------------------------------------
    static void set_GdiBtnSkin_LightA(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent);
    static void set_GdiBtnSkin_LightA(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f,
                                      bool transparent);
    static void set_GdiBtnSkin_LightB(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent);
    static void set_GdiBtnSkin_LightB(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f,
                                      bool transparent);
    static void set_GdiBtnSkin_Dark(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent);
    static void set_GdiBtnSkin_SmBtnA(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent);
    static void set_GdiBtnSkin_SmBtnA(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f,
                                      bool transparent);
    static void set_GdiBtnSkin_SmBtnB(TKZImgGdiBitBtn *btn, const QFont &f, bool transparent);
    static void set_GdiBtnSkin_SmBtnB(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, const QFont &f,
                                      bool transparent);
    static void set_GdiBtnSkin_LfMIcon(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, bool left);
    static void set_GdiBtnSkin_BKTransPnt(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                          const QImage &dsbIcon, TTenroImage *bak, bool lightA);
    static void set_GdiBtnSkin_DwToolsBtn(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon,
                                          const QFont &f);
    static void set_GdiBtnSkin_DwToolsBtn_B(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon,
                                            const QFont &f);
    static void set_GdiBtnSkin_DwToolsBtn(TKZImgGdiBitBtn *btn, const QFont &f, bool withIcon);
    static void set_GdiBtnSkin_DwToolsBtn_B(TKZImgGdiBitBtn *btn, const QFont &f, bool withIcon);
    static void set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down);
    static void set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QImage &prsPic, const QFont &f, TTenroImage *bak,
                                     bool down);
    static void set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                     TTenroImage *bak, bool down);
    static void set_GdiBtnSkin_TabNm(TKZImgGdiBitBtn *btn, const QFont &f, bool down);
    static void set_GdiBtnSkin_TabNm2(TKZImgGdiBitBtn *btn, const QImage &prsPic, const QFont &f, TTenroImage *bak,
                                      bool down);
    static void set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down);
    static void set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon,
                                         const QImage &dsbIcon, TTenroImage *bak, bool down);
    static void set_GdiBtnSkin_TabNm_Dk(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak, bool down);
    static void set_GdiBtnSkin_TabNm_Dk(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                        TTenroImage *bak, bool down);
    static void set_RgtTools_Btn(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                 TTenroImage *bak);
    static void set_TopTools_Btn(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                 TTenroImage *bak);
    static void set_TrsBtn_WithBoard(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak);
    static void set_TrsBtn_WithBoard(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                     TTenroImage *bak);
    static void set_TrsBtn_WithBoard2(TKZImgGdiBitBtn *btn, const QFont &f, TTenroImage *bak);
    static void set_TrsBtn_WithBoard2(TKZImgGdiBitBtn *btn, const QFont &f, const QImage &icon, const QImage &dsbIcon,
                                      TTenroImage *bak);
    static void set_SmallIcon_Btn(TKZImgGdiBitBtn *btn, const QImage &icon, const QImage &dsbIcon, TTenroImage *bak);
    static void set_SmallBtn_ChatImg(TKZImgGdiBitBtn *btn);
    static void set_SmallIcon_BdRgTool(const QList<TKZImgGdiBitBtn *> &btns);
    static void set_SmallIcon_SGoBtns(const QList<TKZImgGdiBitBtn *> &btns, TTenroImage *bak);
    static void set_BetPanelGdiBtn(TKZImgGdiBitBtn *btnAss, TKZImgGdiBitBtn *btnInfo, TKZImgGdiBitBtn *btnBet,
                                   TTenroImage *bak = nullptr);

    // --- controls, lists, clocks ----------------------------------------------------------------
    static void Add_RichEdtStr(QTextEdit *edt, const QString &text, unsigned int col);
    static void clrAllCpemp_InListView(QTreeWidget *lv);
    static void clrAllCpImg_InListView(QTreeWidget *lv);
    static void clrAllItem_InListView(QTreeWidget *lv);
    static void setLstAllItem_IsCheck(QTreeWidget *lv, bool check);
    static void set_CtrlHor_InCntr(const QWidget *src, QWidget *dst);
    static void set_CtrlTop_InCntr(const QWidget *src, QWidget *dst, int offset);
    static void set_CtrlSzPos_Eq(const QWidget *src, QWidget *dst);
    // A push button's row may share out its width but never cut the caption: the button keeps
    // at least what its caption (and icon) needs in its present font, not the style's wider hint.
    static int caption_Width(const QPushButton *btn);
    static void keep_Caption(QPushButton *btn);
    // The width a label's panel needs to show the label's text on one line: the text in its font,
    // the label's frame and margins, and the side margins of the panel's layout.
    static int line_Need(const QLabel *l);
    // A label in a panel of the given width shows its whole text: on one line when that fits, else
    // wrapped. The label changes only when its wrapping does, as a change asks for a new layout.
    static void wrap_UnlessFits(QLabel *l, int panelWidth);
    // The width of panels that show their labels whole: the designed width, widened for the
    // longest of the measured texts up to most; the names go on more lines when even that is too
    // narrow.
    static int fit_Panels(std::initializer_list<const QLabel *> measured, std::initializer_list<QLabel *> names,
                          int designed, int most);
    // A plain push button drawn with entry i of a picture list of the resources (its disabled look
    // from the second list); an entry missing leaves the button as it is.
    static void set_BtnPicture(QPushButton *btn, const char *list, const char *disabledList, int i);
    // The small buttons at a board's edge, any of them null: tool pictures 1 (tool bar), 2
    // (coordinates) and 3 (full screen).
    static void set_BoardEdgeBtns(QPushButton *tools, QPushButton *cod, QPushButton *full);
    // The chat line's face button as a plain push button: the faces picture of the resources
    // (small-button picture 2), its caption only as the hint; the caption stays without the picture.
    static void set_BtnChatImg(QPushButton *btn);
    static void set_GameTimeShow(TKZTimeShow *clk, const QFont *f, bool flag);
    // The waiting side's clock is drawn greyed (disabled), yet dark enough to be read on a light
    // panel.
    static void keep_WaitingClockReadable(QWidget *clk);
    // The last seconds of a timed game: the clock takes the count-down font (the extra-large one,
    // or the clock's own when that is larger, three points larger, bold) and the running side's figures turn dark red; a waiting clock
    // stays readable grey. Off, the clock gets its game font and colours back. A clock that is
    // already in the asked style is left alone.
    static void show_ClockAlarm(QWidget *clk, bool alarm);
    static bool is_ClockAlarm(const QWidget *clk);
    // The count-down style's dark red; it reads at 8.5 : 1 on the running clock's white plate.
    static QColor get_ClockAlarmColor() { return QColor(159, 0, 0); }
    // A room's disconnection count-down: white bold figures on a dark red plate, three points
    // larger than the game clocks' extra-large font (the ready count-down four).
    static void set_CountDownLabel(QLabel *l, int larger = 3);
    // A game's result picture shown on a label, with the verdict's words as its tip (and as its
    // text when the picture is missing).
    static void show_ResultPicture(QLabel *l, const QImage *img, const QString &text);
    static void set_DisCNetTimeShow(TKZTimeShow *clk, const QFont *f);
    static void set_GmRdyTimeShow(TKZTimeShow *clk);
    static QString get_TimeStringShow(int seconds);
    // SFT_XBIG 3 points larger, bold; its colour (dark red 166) through col.
    static QFont get_SuperBigNumFont(QColor *col = nullptr);
    // Column widths of the draughts move list in a panel of the given width.
    static QVector<int> calc_PDStrGridCols(int panelWidth);
    static void ini_PDStrGrid_Ctrl(QTableWidget *grid, QWidget *panel);
    static void set_ChessType_ImgShow(TTenroImage *img, int gameKind);
    static void SfTbNbk_DwBtnDown(QStackedWidget *nbk, const TTenroImage *lineBak, TTenroImage *lineImg,
                                  const QList<TKZImgGdiBitBtn *> &btns, TKZImgGdiBitBtn *pressed, int downTop,
                                  int normTop, int downHeight, int normHeight);
};
