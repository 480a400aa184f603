#pragma once
#include "CTenroBoard.h"
#include "CTenroLayerBoardCtrl.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>

class QPainter;
class TTenroResourceMIX;

// Draws a Go board, its stones and its marks on a control of a room frame, in four stacked layers
// of equal size: board and stones (opaque), move marks, square and circle marks, and the hover
// layer on top. Three off-screen pictures let a stone be erased by copying back what lay under it.
// It knows nothing of the rules: the board manager says what to draw.
class TTenroShowLayerCtrl : public TTenroLayerBoardCtrl
{
public:
    TTenroShowLayerCtrl(QWidget *owner, TTenroResourceMIX *resmix, int32_t goroad, bool samallboard);

    void reset_GoImg(TTenroResourceMIX *resmix);
    void resize_board();
    void game_resetRoad(int32_t gamroad);
    void todraw_boardcod();
    bool is_drawcod() const { return BOARD_PRESIZE == 24; }
    void draw_boardcod();
    void Draw_BakImage();
    void clear_paintbox();
    void set_Shadow(int32_t val) { now_shadow = val; }
    void set_Board3D(int32_t val) { now_board3d = val; }
    void set_Visible(bool isvis);
    void set_StoneNumFontSize();

    void Draw_Stone(int32_t posx, int32_t posy, int32_t stcol);
    void Paint_Stone(int32_t posx, int32_t posy, int32_t stcol, bool isrepaint);
    void Draw_ShaDow(int32_t posx, int32_t posy);
    void Draw_ClearStone(int32_t posx, int32_t posy, bool clrshadow);
    void Draw_StoneNum(int32_t posx, int32_t posy, int32_t stcol, int32_t num, bool isinvalidcolor);
    void Draw_PloyMark(int32_t posx, int32_t posy, int32_t stcol);
    void Draw_AddChrt(int32_t posx, int32_t posy, QChar addchar);
    void Draw_AddNum(int32_t posx, int32_t posy, int32_t addnum);
    void Draw_RectMark(int32_t posx, int32_t posy, int32_t stcol);
    void Draw_RoundMark(int32_t posx, int32_t posy);
    void Draw_ClearMark(int32_t posx, int32_t posy);
    void Draw_ClearRectMark(int32_t posx, int32_t posy);
    void ini_MarkLayer();
    void ini_MarkRecLayer();
    void draw_AllStones(const TTenroBoard *logic_board, int32_t marklast);
    void draw_AllNums(const TTenroBoard *logic_board, int32_t marklast);
    // Hover indicator, drawn with the top layer's painter from its paint event.
    void Draw_MousePostion(QPainter &p, int32_t posx, int32_t posy, bool isblack);
    void ChangeBoardBakground(const QImage &imgbg) { }

    // Cell side C of the current layout; 0 when the board does not fit or has no lines.
    int32_t get_CellSize() const;
    int32_t get_LayerWidth() const { return ctl_stones ? ctl_stones->width() : 0; }
    int32_t get_LayerLeft() const { return ctl_stones ? ctl_stones->x() : 0; }

    QImage img_showbg;
    QImage img_showbkstone;
    QImage img_showwtstone;
    QImage img_boardbmp;
    QImage img_show_redraw;
    int32_t df_numfontsize_one = 1;
    int32_t df_numfontsize_two = 1;
    int32_t df_numfontsize_three = 1;
    int32_t df_addchrtfontsize = 1;
    int32_t stnum_fontsize = 0;
    uint32_t addboardcht_color = 0xFFFF0000u;
    QString FONT_NAME_NUM = QStringLiteral("Tahoma");
    int32_t FONTSIZE_DEFAULT = 1;
    // Colour key of the mark layers where the platform had no alpha; ours are cleared to alpha 0.
    QColor mark_trsColor{127, 127, 127};
    int32_t BOARD_PRESIZE = 6;
    QPointer<TTenroBoardLayer> ctl_stones;
    QPointer<TTenroBoardLayer> ctl_codlayer;
    QPointer<TTenroBoardLayer> ctl_marks;
    QPointer<TTenroBoardLayer> ctl_rctmarks;
    int32_t go_road = 19;
    int32_t now_shadow = 0;
    int32_t now_board3d = 0;

private:
    void take_ResImages(TTenroResourceMIX *resmix);
    void create_Layers();
    void set_LayerBounds();
    void draw_Grid(QPainter &p, int32_t c);
    void draw_Board3D(QPainter &p, int32_t c);
    void draw_StarPoint(QPainter &p, int32_t c);
    void draw_Bevel(QPainter &p);
    void draw_Coordinates(QPainter &p, int32_t c);
    void paint_Shadows(const TTenroBoard *logic_board);
    void paint_ShadowEllipse(QImage &target, int32_t posx, int32_t posy, int32_t c);
    void clear_ShadowRect(int32_t posx, int32_t posy);
    void paint_StoneImg(QImage &target, int32_t posx, int32_t posy, int32_t stcol, int32_t c);
    void paint_StoneNum(int32_t posx, int32_t posy, int32_t stcol, int32_t num, bool isinvalidcolor);
    void paint_PolyMark(int32_t posx, int32_t posy, int32_t stcol);
    void paint_Label(int32_t posx, int32_t posy, const QString &text, bool bold);
    void ensure_FontSizes();
    bool has_Shadows() const { return now_shadow > 0 && !Is_SmallBoard; }
    bool cell_Ok(int32_t posx, int32_t posy) const
    {
        return posx >= 0 && posy >= 0 && posx < go_road && posy < go_road;
    }
};
