/*
 * Draws and reads the counting and pass marks of a Go board without keeping any state of its own.
 * Each drawing step gets a TTenroShowManager, asks or changes its rule board Logic_Board first and
 * then draws through its Ctrl_Show. The area values that choose the counting marks are the same
 * ones on_OwnSide assigns to a colour.
 */
#include "CGoBoardMarks.h"

#include "CTenroResourceMIX.h"
#include "CTenroShowManager.h"

#include <QLabel>

namespace goboardmarks_detail {
bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace goboardmarks_detail

void TGoBoardMarks::show_CountMarks(TTenroShowManager &m)
{
    m.Ctrl_Show->ini_MarkRecLayer();
    const int32_t size = m.Logic_Board->get_BoardRoad();
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y) {
            // An empty owner value gives a circle only where no stone stands; a stone on such a
            // point stays unmarked.
            const int32_t v = m.Logic_Board->get_AreaOwner(x, y);
            if (v == STONE_BLACK || v == STONE_WHITE)
                m.Ctrl_Show->Draw_RectMark(x, y, v);
            else if (v == AREA_BLACKSHARED || v == AREA_WHITESHARED || v == AREA_BLACKSTSHARED
                     || v == AREA_WHITESTSHARED)
                m.Ctrl_Show->Draw_RoundMark(x, y);
            else if (v == STONE_EMPTY && !goboardmarks_detail::isColour(m.Logic_Board->get_StoneColor(x, y)))
                m.Ctrl_Show->Draw_RoundMark(x, y);
        }
}

void TGoBoardMarks::pass_WithMarks(TTenroShowManager &m, int32_t stcol)
{
    m.Logic_Board->pass_One(stcol);
    if (m.Mark_Last != MARKLAST_ALLNUM) {
        const auto &moves = m.Logic_Board->get_History().stone_id;
        // The pass just made is the last entry, so the move before it is at size - 2: with 11
        // entries, index 9. If that move was a pass too, it is off the board and has no mark to
        // clear.
        if (moves.size() >= 2) {
            const TTenroStone &prev = moves[moves.size() - 2];
            if (m.Logic_Board->is_OnBoard(prev.pos_x, prev.pos_y))
                m.Ctrl_Show->Draw_ClearMark(prev.pos_x, prev.pos_y);
        }
    }
    if (m.Is_SoundPlay)
        m.PlaySoundOfPass();
}

void TGoBoardMarks::set_Cursor(TTenroShowManager &m, int32_t kind)
{
    m.set_LayerCursor(kind);
}

bool TGoBoardMarks::on_OwnSide(int32_t area, int32_t col)
{
    if (area == STONE_EMPTY)
        return true;
    if (col == STONE_BLACK)
        return area == STONE_BLACK || area == AREA_BLACKSHARED || area == AREA_BLACKSTSHARED;
    // Any colour other than black is treated as white here.
    return area == STONE_WHITE || area == AREA_WHITESHARED || area == AREA_WHITESTSHARED;
}

void TGoBoardMarks::show_PointHint(TTenroShowManager &m, QLabel *hint, int32_t posx, int32_t posy, int32_t X, int32_t Y)
{
    if (!hint)
        return;
    // Both indices count from 0, and the letters run on without leaving out I: posx 8, posy 15
    // gives " I , 16  ".
    hint->setText(QStringLiteral(" %1 , %2  ").arg(QChar(char16_t(u'A' + posx))).arg(posy + 1));
    const int32_t top = m.Ctrl_Show->ctl_stones ? m.Ctrl_Show->ctl_stones->y() : 0;
    hint->move(X + m.get_BoardImgLeft() + 12, Y + top);
    hint->show();
    hint->raise();
}
