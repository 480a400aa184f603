#pragma once
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QDialog>
#include <QPointer>
#include <QPolygon>

#include <memory>

class QLabel;
class TFormShadow;

// Hit-test answers of the skinned form's own border (the window-system codes).
enum TSPFHitTest : int {
    HTTRANSPARENT = -1,
    HTNOWHERE = 0,
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTBOTTOMLEFT = 16,
    HTBOTTOM = 15,
    HTBOTTOMRIGHT = 17
};
// Which resize zone a screen point lies in (form rectangle on the screen, corner size R).
int calc_SPFHitTest(const QPoint &pt, const QRect &form, bool isMax, bool sizeable, int R = 11);

// A picture of the title bar that answers hover and click (minimise, maximise/restore, close).
class TSPFTitleImg : public TTenroImage
{
    Q_OBJECT
public:
    using TTenroImage::TTenroImage;
signals:
    void clicked();
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent *) override { emit entered(); }
    void leaveEvent(QEvent *) override { emit left(); }
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// Base of every skinned top-level window: frameless, its own 30-pixel title bar with icon, caption
// and window buttons, a skin picture under everything, an outline with cut corners that is also the
// window's shape, resizing by its edges, maximising to the work area by hand, and a drop shadow
// where a compositor runs. Descendants put their controls on Panel_SPF_ContBase, e.g.
//   TDlgX::TDlgX() { apply_MainSkin(); set_S_Title(tenroText("APP_TITLE")); resize(360, 220);
//                    Btn_OK = new TKZImgGdiBitBtn(Panel_SPF_ContBase); ... }
// and run it with exec() (modal results 1 accept, 2 cancel) or show().
class TSPanelSkinForm : public QDialog
{
    Q_OBJECT
public:
    static constexpr int SPF_CONT_INSET = 5; // content panel's left inset (and half the extra width)
    static constexpr int SPF_CONT_TOP = 31;  // content panel's top
    static constexpr int SPF_TITLE_H = 30;
    static constexpr int CAP_MIN_PX = 10;        // the smallest type a long title is set in
    static constexpr int TITLE_SHADE_ALPHA = 72; // black over the skin under the title bar, at least

    explicit TSPanelSkinForm(QWidget *parent = nullptr);
    ~TSPanelSkinForm() override;

    // Designer children.
    TTenroImage *Image_Bak = nullptr;
    QWidget *Panel_SPF_ContBase = nullptr;
    QWidget *Panel_SPF_TitlBase = nullptr;
    TTenroImage *Image_TitlBak = nullptr;
    TTenroImage *Img_Icon = nullptr;
    QLabel *Lab_Caption = nullptr;
    TSPFTitleImg *Img_Min = nullptr, *Img_Norm = nullptr, *Img_Close = nullptr;

    // The dialogs' caption: bold, white over the title bar's shade.
    void set_DlgCaptionFont(const QFont &base);

    QString S_Title() const { return s_title; }
    void set_S_Title(const QString &t);
    TSPnlSkFmImgDwStyle S_SBkImgDwStyle() const { return FS_SBkImgDwStyle; }
    void set_S_SBkImgDwStyle(TSPnlSkFmImgDwStyle s);
    bool S_BoardSizeable() const { return FS_SBoardSizeable; }
    void set_S_BoardSizeable(bool b) { FS_SBoardSizeable = b; }
    bool S_WinIconMinEnable() const { return FS_BTENB_MIN; }
    void set_S_WinIconMinEnable(bool e);
    bool S_WinIconMaxEnable() const { return FS_BTENB_MAX; }
    void set_S_WinIconMaxEnable(bool e);
    bool S_WinIconCloseEnable() const { return FS_BTENB_CLOSE; }
    void set_S_WinIconCloseEnable(bool e);
    const QImage &S_SkinBakGdiBmp() const { return pic_SkinBakImage; }
    // Takes the skin picture (shared; a null picture is ignored) and redraws.
    void set_S_SkinBakImg(const QImage &img);

    // The title pictures: shared ones (as every dialog takes the main window's), or the program's own.
    void load_DftIconFromRes(const TSkinTitlePics &pics);
    void load_DftIconFromRes();
    void delRes_DftIcon();
    // Replaces the skin picture (null: none, the old drawing stays).
    void set_MFormSkinPic(const QImage &pic);
    // Takes the main window's skin, draw style and title pictures (what every dialog does).
    void apply_MainSkin();
    // apply_MainSkin for a window not shown yet: its background is drawn when it is first shown
    // (or resized), not now. A window on screen is drawn at once.
    void apply_MainSkinWhenShown();

    void to_maxWindow();
    void to_normWindow();
    void to_TrsMaxNormWindow();
    void to_ReAlign(bool drawBak = true);
    void to_ReSizeWindowDo() { to_ReAlign(); }
    void to_ReDraw_TitleBak();
    void set_ToolIconPos();
    // These place the caption. Its width and left edge follow the title buttons and icon at once;
    // its height and top need its font, whose first use costs milliseconds, so a hidden form
    // finishes them when it is shown.
    void reset_TitleCapPos();
    void reset_CapTitlePos();

    bool is_Max() const { return is_max; }
    bool Is_TitleIconRes = false;
    bool Resize_NeedHide = false;
    TFormShadow *shadow() const { return shadow_windlg; }

    // Outlines of a W x H form: the drawn outer one, the drawn inner one, and the window shape.
    static QPolygon outline_Out(int W, int H);
    static QPolygon outline_In(int W, int H);
    static QPolygon outline_Region(int W, int H);
    // The skin picture drawn over a W x H surface in a style.
    static void draw_SkinPicture(QPainter &p, const QImage &pic, int W, int H, TSPnlSkFmImgDwStyle st);
    // The alpha of the black over that picture under the title bar.
    static int title_ShadeAlpha(const QImage &skin, int W, int H, TSPnlSkFmImgDwStyle st);
    // The background (skin and outline) is painted where it shows instead of kept as a picture of
    // the window's size; for a large window that nothing copies the background from.
    void set_BakOnDemand(bool on) { bak_OnDemand = on; }
    // Starts drawing the background at the form's present size on a thread of its own, for a
    // form not shown yet whose size is set: its first show takes the picture instead of drawing.
    void prepare_SkinBak();

protected:
    // Called after every redraw of the background (Image_Bak): descendants paint further layers.
    virtual void draw_SkinBakImg_Ext() { }

    void showEvent(QShowEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    void Img_MinClick();
    void Img_NormClick();
    void Img_CloseClick();

    // Windows that hold rooms have no default button: Return in a room's chat line must not also
    // press whichever room button the dialog took as its default.
    bool m_NoDefaultBtn = false;

private:
    struct TBakAhead;
    void draw_SkinBakImg();
    void paint_SkinBak(QPainter &p) const;
    static void paint_SkinBak(QPainter &p, const QImage &skin, QSize size, TSPnlSkFmImgDwStyle st, bool isMax);
    static QImage draw_BakPicture(const QImage &skin, QSize size, TSPnlSkFmImgDwStyle st, bool isMax);
    void show_TitlePic(TSPFTitleImg *img, const QImage &pic);
    void set_ShadowActive(bool a);
    void limit_CaptionWidth();
    void fit_CaptionText();
    void size_Caption();
    void center_Caption();
    void update_BorderCursor(const QPoint &global);

    QString s_title;
    QString cap_Elided; // the caption as last shown for s_title
    QFont cap_Font;     // the caption's own type; a long title is set smaller
    bool cap_Fitting = false;
    TSPnlSkFmImgDwStyle FS_SBkImgDwStyle = spfdws_stretch;
    bool FS_SBoardSizeable = true, FS_BTENB_MIN = true, FS_BTENB_MAX = true, FS_BTENB_CLOSE = true;
    bool fst_show = true, s_isactive = false, is_max = false, bak_OnDemand = false;
    bool cap_SizeDue = false, cap_CenterDue = false;
    int RndRec_SZ = 11;
    QRect tpos; // rectangle before maximising
    TSkinTitlePics pics;
    QImage pic_SkinBakImage;
    std::unique_ptr<TBakAhead> bak_Ahead;
    TFormShadow *shadow_windlg = nullptr;
    // dragging and resizing by hand where the window system offers no move loop
    enum { DragNone, DragMove, DragResize } drag = DragNone;
    int drag_ht = HTNOWHERE;
    QPoint drag_start;
    QRect drag_geom;
};
