// The broadcast look-on room's territory judgement with its popup: closing the popup turns the
// board's view off; the button turns both off.
#include "CBocRoomRig.h"
#include "CDialogOrbitJudgeShow.h"
#include "CTenroBocBoardMng.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace bocorbit {

TEST(BocOrbit, ThePopupAndTheViewGoOffTogether)
{
    TBocRoomRig r;
    r.enter({TTenroStone(3, 3, 1), TTenroStone(15, 15, 2)});
    r.board.parent.show(); // the room's tab is in front: its popup shows inside it
    r.frame->show();
    r.frame->toshow_OrbitJudge();
    ASSERT_TRUE(r.frame->dlg_orbit);
    EXPECT_TRUE(r.frame->dlg_orbit->isVisible());
    EXPECT_TRUE(r.frame->bigBoard()->IsOrbit_Judge);
    r.frame->dlg_orbit->Btn_Close->click();
    EXPECT_FALSE(r.frame->bigBoard()->IsOrbit_Judge);
    r.frame->toshow_OrbitJudge();
    r.frame->toshow_OrbitJudge();
    EXPECT_FALSE(r.frame->dlg_orbit->isVisible());
    EXPECT_FALSE(r.frame->bigBoard()->IsOrbit_Judge);
}

} // namespace bocorbit
