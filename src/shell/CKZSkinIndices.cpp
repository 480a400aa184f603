/*
 * Puts look indices that lie outside their picture lists back to fixed defaults, changing the
 * settings in place and touching only those of the given game kind.
 */
#include "CKZSkinIndices.h"
#include "CTENROSettingInfoDic.h"

namespace kzskinindices_detail {
// Not from 0 to count - 1: the replacement.
void fix(int32_t &v, int32_t count, int32_t dft)
{
    // With a count of 10 the values 0 to 9 stay, while -1 and 10 become the default.
    if (v < 0 || v >= count)
        v = dft;
}
} // namespace kzskinindices_detail

void CKZSkinIndices::chk_SkinIndices(TTENROSettingInfoDic &s, int32_t gmtype, const TKZSkinCounts &c)
{
    using kzskinindices_detail::fix;
    const bool go = gmtype == 0 || gmtype == 4;
    if (go || gmtype == 1) {
        // A bad board index resets two settings at once.
        if (s.INFO_SKIN_BOARD < 0 || s.INFO_SKIN_BOARD >= c.boards) {
            s.INFO_SKIN_BOARD = 3;
            s.INFO_CCSKIN_BOARD = 11;
        }
    }
    if (go) {
        // A count of -1 means there is no list; without this test every index would fail the check
        // and be replaced.
        if (c.stoneBgs >= 0)
            fix(s.INFO_SKIN_STONE, c.stoneBgs, 1);
        fix(s.INFO_SKIN_SHADOW, 10, 3);
        fix(s.INFO_SKIN_BOARD3D, 10, 3);
    }
    if (gmtype == 1) {
        if (c.stoneBgs >= 0)
            fix(s.INFO_CCSKIN_BOARD, c.stoneBgs, 11);
        fix(s.INFO_CCSKIN_STONE, c.ccStones, 0);
        fix(s.INFO_CCSKIN_SHADOW, 5, 4);
        fix(s.INFO_CCSKIN_BOARD3D, 10, 7);
    }
    if (gmtype == 2) {
        fix(s.INFO_ICSKIN_BOARD, c.icBoards, 2);
        // One index serves two lists, so the 3D switch decides which count limits it.
        fix(s.INFO_ICSKIN_STONE, s.INFO_ICSKIN_STONE3D ? c.ic3DStones : c.ic2DStones, 0);
    }
    if (gmtype == 3) {
        fix(s.INFO_PD_BOARD, c.icBoards, 3);
        fix(s.INFO_PD_STONE, c.pdStones, 0);
        if (s.INFO_PD_SHADOW < 0)
            s.INFO_PD_SHADOW = 2;
    }
}
