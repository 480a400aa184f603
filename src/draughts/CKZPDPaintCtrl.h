#pragma once
#include "CKZPDBoard.h"
#include "CKZPDLogicDef.h"
#include "CTenroLayerBoardCtrl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <array>
#include <cstdint>

class QPainter;
class QTimer;
class TTenroResourceMIX;

// One capture route on show.
class TKZPDRdDwUnt
{
public:
    QImage dwrd_img;
    QPoint dwrd_srcpt{-1, -1};
    QList<QPoint> dwrd_rdpts;
    QList<QPoint> dwrd_dtlst;
    QList<QImage> dwrd_rdimgs; // per end square: the piece when it is the source, else null
    int32_t dwrd_arrow = -1;   // 1 up-left, 2 down-left, 3 down-right, 4 up-right on screen
    int32_t dwrd_pen_sz = 0;
    QColor dwrd_pen_col{0, 0, 0};
};

// The routes on show, each with its own pen.
class TKZPDRdDwCtrl
{
public:
    QList<TKZPDRdDwUnt> Rod_Lst;

    void clr_AllRoad() { Rod_Lst.clear(); }
    // Appends a route with the pen of its place in the list.
    void Add_OneRdObj(TKZPDRdDwUnt &rdobj);
};

// Draws a draughts board on a panel in stacked controls: the board with its pieces, the last-move
// marks, the highlights and capture routes, a mark layer, the square labels and the pointer layer
// on top, plus the sliding piece of a move animation. It owns no game state: its board manager
// says what to draw.
class TKZPDPaintCtrl : public TTenroLayerBoardCtrl
{
public:
    TKZPDPaintCtrl(QWidget *Owner, TTenroResourceMIX *resmix, bool smallbd);
    ~TKZPDPaintCtrl() override;

    void ini_DrawBoard();
    void set_BoardCtrlSize();
    void Draw_BoardImg();
    void Draw_BakImage();
    void Draw_BoardCod();
    int32_t get_DwBdCodMd() const { return F_DwBdCod_Mode; }
    void set_DwBdCodMd(int32_t Value);
    bool get_IsWTDown() const { return F_Is_WTDown; }
    void set_IsWTDown(bool Value) { F_Is_WTDown = Value; }
    bool get_IsSmallBoard() const { return Is_SmallBoard; }
    void set_BoardSmall(bool Value);
    void set_ResMix(TTenroResourceMIX *resmix) { res_mix = resmix; }

    void clrDraw_ImgLayer(TTenroBoardLayer *imgctrl);
    void to_RepaintAll(const TKZPDBoard *pdboard);
    void Draw_OneStone(const TPDStone *dststn, bool fsclrbd);
    void Draw_StoneList(const QList<TPDStone> &stnlst);
    void ClrDw_OneStone(const QPoint &stpt);
    void ClrDw_OneStone(const QList<QPoint> &stptlst);
    void Draw_LstMvPos(const QPoint &srcpt, const QPoint &dstpt);
    void Draw_SelStnMvPos(const QList<TPDStone *> &cmvstlst);
    void Draw_SelStnMvPos(const QImage &gpimg, const QPoint &dwpt, bool clrlayer);
    void Draw_SelStnMvPos(const TPDStone *selstn, bool clrlayer);
    void Draw_SelStnMvPos(const TPDStone *selstn, const QList<QPoint> &cmvlst);
    void Draw_Road_MvPos(const TPDStone *selstn, const TPDMvPsMk *mvobj);
    void Draw_Road_MvPos(const TPDStone *selstn, const QList<TPDMvPsMk> &mvobjlst);
    void Draw_Road_MvPos();
    void doStMv_At(const TPDMvPsMk *mvobj, int32_t scsttp, int32_t scstcol);
    void doStop_Move(bool dwstn);
    void clrData_AtMv();
    bool is_Animating() const;

    static void PaintStone_WImg(QPainter &g2, int32_t x, int32_t y, int32_t sunit, const QImage &stimg);
    static void PaintShadow_WImg(QPainter &g2, int32_t x, int32_t y, int32_t sunit, int32_t shdsz);

    // The picture of a piece, null for no piece or a missing set.
    QImage get_StoneImg(int32_t sttp, int32_t stcol) const;
    // The view cell of a board point; an empty rectangle off the board.
    QRect get_CellRect(const QPoint &bdpt) const;
    QPoint get_ViewPt(const QPoint &bdpt) const;

    TTenroResourceMIX *res_mix = nullptr;
    QImage img_bgsel;
    QImage img_bgdst;
    std::array<QPoint, 50> dwcod_pts_all{};
    std::array<QPoint, 5> dwcod_bd_top{}, dwcod_bd_left{}, dwcod_bd_bottom{}, dwcod_bd_right{};
    int32_t codstr_wid_mid = 6, codstr_wid = 12, codstr_hgt = 12, codstr_hgt_mid = 6;
    int32_t F_DwBdCod_Mode = PDCOD_NONE;
    bool F_Is_WTDown = true;
    QPointer<TTenroBoardLayer> ctl_board;
    QPointer<TTenroBoardLayer> ctl_stlayer;
    QPointer<TTenroBoardLayer> ctl_stmvlayer;
    QPointer<TTenroBoardLayer> ctl_chmks;
    QPointer<TTenroBoardLayer> ctl_bdcod;
    QPointer<TTenroBoardLayer> ctl_msdrt;
    QPointer<QTimer> ctl_tm;
    QPointer<TTenroBoardLayer> ctl_stMoveImg;
    TKZPDRdDwCtrl ctl_rodmnger;
    TKZPDSMngInterface *ctl_prt_mnger = nullptr;
    QFont cod_font;
    QColor cod_color{255, 255, 0};
    int32_t ST_UnitSz = 0;
    int32_t PSTImg_Pitch = 4;
    int32_t PSTImg_UnitSz = 0;
    int32_t PSTImg_ShdSz = 0;
    int32_t PSTImg_ShdMvz = 0;
    int32_t PSTImg_ShdAlpG = 0;
    int32_t PSTImg_ShdVal = 0; // the shadow setting the parameters were taken from; 0 no shadow
    int32_t BOARD_PREOUTSIZE = 24;
    bool is_SdPlay = true;
    int32_t statmv_idx = 0;
    QList<QPoint> statmv_ptlst;
    QList<QPoint> statmv_deatlst;
    QPoint statmv_dstpt{-1, -1};
    QImage statmv_srcimg;
    QImage statmv_dstimg;

private:
    QList<TTenroBoardLayer *> layers() const;
    QImage boardImage(int32_t idx) const;
    void drawStoneAt(QImage &target, const QRect &cell, const QImage &img, bool shadow) const;
    void drawShadowAt(QPainter &p, const QRect &cell) const;
    void drawTile(QImage &target, const QRect &cell, const QImage &tile) const;
    void drawLabel(QPainter &p, const QPoint &at, const QString &text) const;
    void setOverlaysVisible(bool vis);
    bool makeRoute(const TPDStone *selstn, const TPDMvPsMk *mvobj, TKZPDRdDwUnt &out) const;
    void drawRouteEnds(const TKZPDRdDwUnt &rd);
    void drawRouteLine(const TKZPDRdDwUnt &rd);
    void drawRouteArrow(const TKZPDRdDwUnt &rd);
    void on_TimerTick();
    bool anim_enabled() const;
};
