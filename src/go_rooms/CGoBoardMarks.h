#pragma once
#include <cstdint>

class QLabel;
class TTenroShowManager;

// Board steps the Go play boards share (the play room's and the contest room's): the counting
// marks from the rule board's areas, a pass with the previous mark cleared and its sound, the
// board cursor, the side of a counting area and the point's name under the mouse.
class TGoBoardMarks
{
public:
    // Squares on dead stones' points, circles on shared and neutral empty points.
    static void show_CountMarks(TTenroShowManager &m);
    // The rule board passes for stcol; the previous move's mark goes unless every move shows
    // its number; the pass sound plays when sounds are on.
    static void pass_WithMarks(TTenroShowManager &m, int32_t stcol);
    // The cursor of the board's top layer: 0 default, 3 black stone, 4 white stone, 5 no move,
    // 6 the pointing hand.
    static void set_Cursor(TTenroShowManager &m, int32_t kind);
    // An area value on the side of a colour (an empty value counts for both).
    static bool on_OwnSide(int32_t area, int32_t col);
    // " A , 1  " for the upper left point, shown beside the mouse.
    static void show_PointHint(TTenroShowManager &m, QLabel *hint, int32_t posx, int32_t posy, int32_t X, int32_t Y);
};
