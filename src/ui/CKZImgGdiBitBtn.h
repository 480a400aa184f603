#pragma once
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QWidget>

class QPainter;

// Inputs and result of the caption and icon layout of an image button.
struct TKZBtnLayoutIn
{
    int W = 0, H = 0;   // button size
    int tw = 0, th = 0; // caption size (tw already limited to 0..W)
    bool hasCaption = false;
    bool showIcon = false; // S_IsShowIcon
    bool iconHasGraphic = false;
    int iw = 0, ih = 0; // icon size
    TButtonLayout layout = blGlyphLeft;
    TAlignment iconAlign = taCenter, textAlign = taCenter;
    int TM = 3, IM = 3, S = 4; // text margin, icon margin, spacing
};
struct TKZBtnLayoutOut
{
    int cap_left = 0, cap_top = 0, icon_left = 0, icon_top = 0;
};
TKZBtnLayoutOut calc_BtnLabelPos(const TKZBtnLayoutIn &in);

// The outer (8 points) and inner (12 points) outlines with cut corners of a W x H box.
QPolygon crt_RndOutline(int W, int H);
QPolygon crt_RndInline(int W, int H);

// The standard push button: paints one of four faces (1 normal, 2 hot, 3 pressed, 4 disabled)
// from per-face background pictures, an optional icon and a caption; may act as a toggle.
// Looks are normally set by the skin operations of TTenroDrawUtil.
class TKZImgGdiBitBtn : public QWidget
{
    Q_OBJECT
public:
    explicit TKZImgGdiBitBtn(QWidget *parent = nullptr);
    ~TKZImgGdiBitBtn() override;

    enum { FACE_NORM = 1, FACE_HOT = 2, FACE_PRESS = 3, FACE_DISABLE = 4 };

    QString Caption() const { return ss_caption; }
    void set_Caption(const QString &c);
    bool S_Enabled() const { return ss_imgenable; }
    void set_S_Enabled(bool e);
    QFont S_Font() const { return btfont; }
    void set_S_Font(const QFont &f);
    QColor S_FontColor() const { return col_nm; }
    void set_S_FontColor(const QColor &c);
    QColor S_HotFontColor() const { return col_hot; }
    void set_S_HotFontColor(const QColor &c); // also sets the pressed colour
    QColor S_PrsFontColor() const { return col_prs; }
    void set_S_PrsFontColor(const QColor &c);
    QColor S_DisableFontColor() const { return col_dsb; }
    void set_S_DisableFontColor(const QColor &c);

    // Background pictures per face; a null picture is ignored.
    void set_S_BKNormPic(const QImage &p);
    void set_S_BKHotPic(const QImage &p);
    void set_S_BKPressPic(const QImage &p);
    void set_S_BKDisablePic(const QImage &p);
    QImage S_BKNormPic() const { return pic_nm; }
    QImage S_BKHotPic() const { return pic_hot; }
    QImage S_BKPressPic() const { return pic_prs; }
    QImage S_BKDisablePic() const { return pic_dsb; }
    // The icon; a null picture turns the icon off (the old one stays).
    void set_S_ShowPic(const QImage &p);
    void set_S_DisableShowPic(const QImage &p);
    QImage S_ShowPic() const { return pic_icon; }
    QImage S_DisableShowPic() const { return pic_icon_dsb; }

    TButtonLayout S_ShowPicLayout() const { return ss_layout; }
    void set_S_ShowPicLayout(TButtonLayout l) { ss_layout = l; }
    int S_Spacing() const { return ss_spacing; }
    void set_S_Spacing(int s) { ss_spacing = s; }
    bool S_bkTransparent() const { return ss_bktrspt; }
    void set_S_bkTransparent(bool t);
    bool S_IsShowIcon() const { return ss_ShowIcon; }
    void set_S_IsShowIcon(bool s) { ss_ShowIcon = s; }
    bool s_AlowDown() const { return ss_AlowDown; }
    void set_s_AlowDown(bool a);
    TAlignment S_TextAlignment() const { return ss_txtalign; }
    void set_S_TextAlignment(TAlignment a) { ss_txtalign = a; }
    int S_TextMargin() const { return ss_txtmargin; }
    void set_S_TextMargin(int m);
    TAlignment S_IconAlignment() const { return ss_icnalign; }
    void set_S_IconAlignment(TAlignment a) { ss_icnalign = a; }
    int S_IconMargin() const { return ss_icnmargin; }
    void set_S_IconMargin(int m);
    bool Down() const { return ss_Down; }
    void set_Down(bool d);
    // The second press of a left double click is no click of its own; a form that wants it as
    // a further click (the step buttons of a record) says so here.
    bool DblClickAsClick() const { return is_DblAsClick; }
    void set_DblClickAsClick(bool on) { is_DblAsClick = on; }

    bool S_IsDrawBoard() const { return is_dwboard; }
    bool S_IsBoardRndRect() const { return is_bdRndRec; }
    bool S_IsNmTransParent() const { return ss_nmst_transpt; }
    void set_S_IsNmTransParent(bool t) { ss_nmst_transpt = t; }
    bool S_IsHotTransParent() const { return transparent_hot; }
    bool S_IsOnlyBdInHot() const { return only_hotboard; }
    bool S_IsDrawBoard3D() const { return Is_InLine3D; }

    TTenroImage *S_BKTimageCtrl() const { return bk_imgctrl; }
    void set_S_BKTimageCtrl(TTenroImage *img);

    // Look switches set by the skin operations.
    void set_DrawBoard(bool dwbd);
    void set_DrawRndRectBoard(bool rdbd);
    void set_Is3DInBoard(bool b);
    void set_OnlyBdInHot(bool b);
    void set_HotTransParent(bool b);      // hot and pressed
    void set_HotTransParent_Only(bool b); // hot only
    void set_IsDownRaisedBd(bool b);
    void set_GduStartAlpha(int gdalval);
    void set_GduNmHotAlpha(int nmst, int nmed, int hotst, int hoted);
    void setBmpPic_Norm(const QImage &bmpval);

    // Public fields of the skin operations.
    bool Is_InLine3D = true;
    bool is_DownRaise = false;
    bool is_GduChgDraw = false;
    bool Is_GduDcd = false;
    bool Is_PrsGduDraw = true;
    int Alpha_GduStart = 168;

    // Chooses and draws the face that fits the state; or draws a given face.
    void to_drawBaseImg();
    void to_drawBaseImg(int face);
    void to_rePaint();
    void reSet_BakImg();
    void reDraw_BkChanged();
    // A new picture of a face over the captured background; null for a face outside 1..4,
    // an invisible button or one without a background yet.
    QImage crt_DwDrctBmp(int stidx);
    void set_LabelPos();
    // The caption's font: the button's, made smaller (by up to a third) where the caption would
    // not fit the button's width; a caption is shrunk rather than cut.
    QFont fit_Font() const;
    // Room for the caption (in the button's font, or in the smallest one fit_Font draws) and the
    // icon, so that a layout does not squeeze the caption away.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int now_Face() const { return now_img; }
    const QImage &Picture() const { return pic_face; }
    TKZBtnLayoutOut LabelPos() const { return lay; }
    int gdu_Alpha(int i) const; // 0..3: normal start, normal end, hot start, hot end

    // Click as the mouse gives it: toggles a toggle button, then emits clicked().
    void Click();

signals:
    void clicked();
    void OnDBClick();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    QSize need_Size(const QFont &f) const;
    void set_Face(int f, bool always);
    int state_Face(bool hot) const;
    bool is_HeldDown() const { return ss_AlowDown && ss_Down; }
    void ini_ShapePoints();
    // face drawing
    void draw_BtnBkImgWithBoard(QPainter &g, int f, const QImage &P);
    void draw_Stretched(QPainter &g, const QImage &P);
    void draw_Translucent(QPainter &g, int f);
    void draw_BtnBoardLine(QPainter &g, int f);
    void draw_BtnRndRectBoard(QPainter &g, int f, const QImage &P);
    void draw_BtnRndRectBoard_HotTransParent(QPainter &g, int f);
    void draw_OnlyBoard_HotTransParent(QPainter &g, int f);
    void draw_CornerDots(QPainter &g, int grey);
    void draw_GduChgBkImg(QPainter &g, int f);
    void draw_Lines3D(QPainter &g, bool raised, bool rounded, int lightAlpha);
    QImage ground_Under();

    QString ss_caption;
    QFont btfont;
    QColor col_nm, col_hot, col_prs, col_dsb;
    QImage pic_nm, pic_hot, pic_prs, pic_dsb, pic_icon, pic_icon_dsb;
    QImage img_trsptbk; // captured background
    QImage pic_face;    // last drawn face
    TButtonLayout ss_layout = blGlyphLeft;
    TAlignment ss_txtalign = taCenter, ss_icnalign = taCenter;
    int ss_spacing = 4, ss_txtmargin = 3, ss_icnmargin = 3;
    bool ss_bktrspt = false, ss_ShowIcon = false, ss_imgenable = true, ss_AlowDown = false, ss_Down = false;
    bool is_dwboard = true, is_bdRndRec = true, ss_nmst_transpt = false;
    bool transparent_hot = false, transparent_prs = false, only_hotboard = false;
    int ss_gdualpha_nm_st = -1, ss_gdualpha_nm_end = -1, ss_gdualpha_hot_st = -1, ss_gdualpha_hot_end = -1;
    int now_img = FACE_NORM;
    bool is_fstpnt = true, is_resized = false, is_pt_start = false, mouse_in = false, in_paint = false;
    bool is_DblAsClick = false, in_dblclk = false; // in_dblclk: the release that ends a double click
    bool in_groundGrab = false;                    // the window is drawn under the button, without it
    QPointer<TTenroImage> bk_imgctrl;
    TKZBtnLayoutOut lay;
    QPolygon rndtpt_out, rndtpt_in;
    QRect grct_gdchg_1, grct_gdchg_2, grct_gdchg_3, grct_gdchg_4;
};
