#pragma once
#include "CKZICBoard.h"
#include "CKZICLogicDef.h"
#include "CTenroLayerBoardCtrl.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>

class QPainter;
class QTimer;
class TTenroResourceMIX;
class IICBoardHost;

// Draws an international-chess board on a panel as four stacked images (board with pieces,
// text marks, last-move and hover marks, the sliding piece) and animates moves. It keeps no game
// state: the board manager passes the position in each call. Board squares are mirrored to screen
// squares here when black is at the bottom; the mark calls take screen squares.
class TKZICPaintCtrl : public TTenroLayerBoardCtrl
{
public:
    TKZICPaintCtrl(QWidget *owner, bool isSmallBoard, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr);
    ~TKZICPaintCtrl() override;

    // ---- layout
    void set_BoardCtrlSize();
    void ini_DrawBoard(bool iswtDown);
    void Draw_BakImage(bool iswtDown);

    // ---- pieces (board squares)
    void Draw_Stone(int32_t x, int32_t y, bool iswtDown, const TKZICBoard *board);
    void clrDraw_Stone(int32_t x, int32_t y, bool iswtDown, const TKZICBoard *board);
    void Draw_RepaintAll(const TKZICBoard *board, bool iswtDown);

    // ---- animation
    void Draw_StoneMove(const KZIC_MOVPOS &mv, const KZIC_Stone &mover, const KZIC_Stone &dead,
                        const QList<QPoint> &marks, bool iswtDown, const TKZICBoard *board, int32_t sound);
    void to_StopMoveStone();
    bool is_Moving() const;

    // ---- marks
    void Draw_MoveMarks(const QList<QPoint> &marks, const TKZICBoard *board, bool iswtDown);
    void clrDraw_MoveMarks(const QList<QPoint> &marks, const TKZICBoard *board, bool iswtDown);
    void Draw_MouseMark(int32_t x, int32_t y, int32_t type);
    void clrDraw_StsMarkLayer();
    void Draw_ChrMark(int32_t x, int32_t y, const QString &text);
    void clrDraw_ChrNumMarks();
    // Point size of the text marks for the current square size.
    int32_t get_ChrMarkFontSize() const;

    // ---- captured pieces
    void Draw_NMDeadInBoard(const QList<KZIC_Stone> &list, bool iswtDown);
    void Draw_NMDeadInBoard(const KZIC_Stone &st, int32_t index, bool iswtDown);
    void Draw_NMDeadInBoard(const QList<KZIC_Stone> &bklist, const QList<KZIC_Stone> &wtlist, bool iswtDown);
    void Draw_ClrNMDeadInBoard(int32_t col, int32_t index, bool iswtDown);
    // Where icon number index of a piece of colour col goes; empty for a bad colour or index.
    QRect get_DeadIconRect(int32_t col, int32_t index, bool iswtDown) const;

    // ---- coordinates and switches
    void Draw_BoardCod();
    void clnDraw_BoardCod();
    void set_IsDrawBoardCod(bool val) { is_DrawBoardCod = val; }
    bool get_IsDrawBoardCod() const { return is_DrawBoardCod; }
    void set_IsWhiteDown(bool val) { white_IsDown = val; }
    bool Is_WhiteDown() const { return white_IsDown; }
    void set_StoneSoundAffect(bool val) { is_SdPlay = val; }
    void set_Visible(bool val);
    void clrDraw_BoardLayer();
    void clrDraw_MoveStoneImg();

    // ---- geometry for the manager and for tests
    // Screen square of a board square; off-board squares stay as they are.
    static QPoint to_Screen(QPoint p, bool iswtDown);
    // Rectangle of screen square (sx, sy) on the board image.
    QRect get_SquareRect(int32_t sx, int32_t sy) const;
    int32_t get_SquareTop() const { return is_3D ? ST_UnitSz : sq_Margin(); }
    int32_t get_SquareLeft() const { return sq_Margin(); }
    bool get_Is3D() const { return is_3D; }

    int32_t mvstep_x = 0;
    int32_t mvstep_y = 0;
    int32_t mvstep_ct = 0;
    KZIC_MOVPOS mv_movs;
    int32_t mv_sound = -1;
    std::unique_ptr<TKZICBoard> mv_srcbd;
    bool mv_iswtdown = true;
    KZIC_Stone mv_deadstoen;
    QPointer<TTenroBoardLayer> ctl_board;
    QPointer<TTenroBoardLayer> ctl_chrmarks;
    QPointer<TTenroBoardLayer> ctl_StMKLayer;
    std::unique_ptr<QTimer> ctl_tm;
    QPointer<TTenroBoardLayer> ctl_stMoveImg;
    int32_t ST_UnitSz = 0;
    bool is_DrawBoardCod = false;
    bool white_IsDown = true;
    bool is_SdPlay = true;
    bool sdmvav_temp = false;
    TTenroResourceMIX *cc_resmix = nullptr;
    IICBoardHost *Board_Host = nullptr;

    // One animation tick.
    void ctl_tmTimer();

private:
    int32_t sq_Margin() const { return Is_SmallBoard ? 5 : 40; }
    bool sq_Ok(int32_t sx, int32_t sy) const { return ST_UnitSz > 0 && CKZICLogicDef::is_OnBoard(sx, sy); }
    const QImage *piece_Image(const KZIC_Stone &st) const;
    QImage board_SetImage(int32_t i) const;
    // Piece of screen square (sx, sy) of a board; empty when off the board.
    static KZIC_Stone screen_Stone(const TKZICBoard *board, int32_t sx, int32_t sy, bool iswtDown);
    // Rectangle the piece image takes in 3-D (rises into the square behind).
    QRect piece_Rect3D(int32_t sx, int32_t sy, const QImage &img) const;
    void paint_Piece(QPainter &p, int32_t sx, int32_t sy, const KZIC_Stone &st) const;
    // Puts a square back from the background and redraws the pieces around it; with drawOwn the
    // square's own piece too.
    void redraw_Square(int32_t sx, int32_t sy, const TKZICBoard *board, bool iswtDown, bool drawOwn);
    void restore_Rect(const QRect &r);
    void play_Sound(int32_t sound);
    bool setting_SelStMv() const;
    bool setting_DrawDead() const;
    bool is_3D = false;
    bool sdmv_saved = false;
};
