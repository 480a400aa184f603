#pragma once
#include "CKZCCBoard.h"
#include "CTenroLayerBoardCtrl.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <cstdint>

class QPainter;
class TTenroResourceMIX;

// Draws a Chinese-chess board on a control of a room in three stacked layers of equal size:
// board with shadows and pieces, character marks, and move marks (which takes the mouse). It
// works in display cells (x 0-8 from the left, y 0-9 from the top); the manager flips board
// points. Pieces are erased by copying back the empty board kept in img_bgbmp.
class TKZCCPaintCtrl : public TTenroLayerBoardCtrl
{
public:
    TKZCCPaintCtrl(QWidget *host, TTenroResourceMIX *resmix, bool smallboard);

    void set_BoardCtrlSize();
    void Draw_BakImage();
    void to_ResizeBdSize();
    void todraw_boardcod();
    bool is_drawcod() const { return !Is_SmallBoard && board_preSize == 20; }
    void draw_boardcod();

    void Draw_Stone(int32_t x, int32_t y, const CSCCStone &cst);
    void Dw_ClnStone(int32_t x, int32_t y);
    void Dw_ClnShaDow(int32_t x, int32_t y);
    bool can_ShaDow(int32_t x, int32_t y, const CSCCStone &cst) const;
    bool can_ShaDow(int32_t x, int32_t y) const;
    void to_RepaintAllShaDow(const TKZCCBoard *board, bool reddown);
    void to_RepaintAllStone(const TKZCCBoard *board, bool reddown);

    void Draw_Mark(int32_t x, int32_t y, bool islaststp);
    void Dw_ClnMark(int32_t x, int32_t y);
    void clrDraw_MarkLayer();
    void clrDraw_ChrNumMarks();
    void Draw_ChrMark(int32_t x, int32_t y, const QString &addchr);

    void set_Visible(bool vis);
    void set_IsRedDown(bool reddown) { red_IsDown = reddown; }
    bool Is_RedDown() const { return red_IsDown; }

    // Top-left of a display cell in the layers' pixels.
    QPoint cell_Origin(int32_t x, int32_t y) const
    {
        return QPoint(board_preSize + x * ST_UnitSz, board_preSize + y * ST_UnitSz);
    }
    // Font size of character marks and pen width of move marks for a cell size.
    static int32_t get_ChrMarkFontSize(int32_t unit) { return unit <= 49 ? 20 : (unit <= 74 ? 28 : 32); }
    static int32_t get_MarkPenWidth(int32_t unit) { return unit <= 55 ? 3 : (unit <= 75 ? 4 : 5); }

    // Where the platform keyed transparency by this colour, ours are cleared to alpha 0.
    QColor mark_trsColor{225, 165, 74};
    TTenroResourceMIX *cc_resmix = nullptr;
    bool red_IsDown = true;
    QPointer<TTenroBoardLayer> ctl_board;
    QPointer<TTenroBoardLayer> ctl_chrmarks;
    QPointer<TTenroBoardLayer> ctl_marks;
    int32_t board_preSize = 8;
    int32_t stone_pitch = 3;
    int32_t ST_UnitSz = 0;

private:
    static bool cell_Ok(int32_t x, int32_t y) { return kzcc_OnBoard(x, y); }
    int32_t shadow_Offset() const;
    QImage board_Picture() const;
    QImage stone_Picture(const CSCCStone &cst) const;
    QRect shadow_Rect(int32_t x, int32_t y) const;
    void copy_FromEmpty(const QRect &r);
    void paint_Shadow(int32_t x, int32_t y);
    void paint_Piece(int32_t x, int32_t y, const CSCCStone &cst);
    void draw_Grid(QPainter &p);
    void draw_Grid3D(QPainter &p);
    void draw_PosMarks(QPainter &p);
    void draw_Bevel(QPainter &p);
    void draw_River(QPainter &p);
    void draw_Coordinates(QPainter &p);
};
