// Double clicks on the Go play room's buttons as the mouse gives them: a toggle acts once, the
// review's back and forward buttons step again, start and end act once.
#include "CPlayRoomRig.h"

#include "CKZImgGdiBitBtn.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace playroomdbl_test {

// Press, release, double click, release in the middle of the button.
void dblClick(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
        const bool held = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A running 9x9 game of the owner ("me", black) against "rival" with the territory judgement
// allowed, two moves on the board.
void runningGame(TPlayRoomRig &rig)
{
    TFramePlayGoRoom &f = *rig.frame;
    f.USER_ROOM = TPlayRoomRig::user("10001", "me");
    f.USER_CHALLENGER = TPlayRoomRig::user("10002", "rival");
    TTENROGameRuleInfo rule;
    rule.game_road = 9;
    rule.stone_col = STONE_BLACK;
    rule.game_rule = 1;
    rule.time_base = 60;
    rule.time_sec = 10;
    rule.time_count = 3;
    rule.orbit_judge = true;
    f.manager()->game_setRule(rule);
    f.manager()->game_Start();
    f.manager()->game_GoStone(2, 2, STONE_BLACK);
    f.manager()->game_GoStone(6, 6, STONE_WHITE);
    f.set_ButtonOpe();
    rig.sent();
}

// A finished game of four moves on room 7 whose review the owner holds.
void ownerReview(TPlayRoomRig &rig)
{
    TFramePlayGoRoom &f = *rig.frame;
    f.USER_ROOM = TPlayRoomRig::user("10001", "me");
    f.USER_CHALLENGER = TPlayRoomRig::user("10002", "rival");
    TTENROGameRuleInfo rule;
    rule.game_road = 9;
    rule.game_rule = 1;
    rule.stone_col = STONE_BLACK;
    TTenroGamePlayManager &m = *f.manager();
    m.game_setRule(rule);
    m.game_Start();
    m.game_Over();
    m.SGF_Info.game_road = 9;
    m.SGF_Info.stone_id = {TTenroStone(2, 2, STONE_BLACK), TTenroStone(6, 6, STONE_WHITE),
                           TTenroStone(2, 6, STONE_BLACK), TTenroStone(6, 2, STONE_WHITE)};
    f.connect_ReviewControls();
    f.fupan_RecCanDiscuss();
    f.Btn_BgDiscuss->Click();
    ASSERT_TRUE(f.Is_Discuss);
    rig.sent();
}

} // namespace playroomdbl_test

namespace pdblc = playroomdbl_test;

TEST(PlayRoomDblClick, TerritoryButtonShowsTheJudgementAndADoubleClickDoesNotTakeItBack)
{
    TPlayRoomRig rig;
    pdblc::runningGame(rig);
    TFramePlayGoRoom &f = *rig.frame;
    ASSERT_TRUE(f.Btn_ROrbit->S_Enabled());
    pdblc::dblClick(f.Btn_ROrbit);
    EXPECT_TRUE(f.manager()->IsOrbit_Judge);
    pdblc::dblClick(f.Btn_ROrbit);
    EXPECT_FALSE(f.manager()->IsOrbit_Judge);
}

TEST(PlayRoomDblClick, ReviewBackAndForwardStepTwiceStartAndEndOnce)
{
    struct Case
    {
        const char *name;
        TKZImgGdiBitBtn *TFramePlayGoRoom::*btn;
        bool fromEnd;
        int32_t index;
        int requests;
    };
    const Case cases[] = {
        {"forward", &TFramePlayGoRoom::Btn_goNext, false, 2, 2},
        {"back", &TFramePlayGoRoom::Btn_goPres, true, 2, 2},
        {"forward five", &TFramePlayGoRoom::Btn_goNext5, false, 4, -1},
        {"back five", &TFramePlayGoRoom::Btn_goPres5, true, 0, -1},
        {"end", &TFramePlayGoRoom::Btn_goEnd, false, 4, 1},
        {"start", &TFramePlayGoRoom::Btn_goStart, true, 0, 1},
    };
    for (const Case &c : cases) {
        TPlayRoomRig rig;
        pdblc::ownerReview(rig);
        TFramePlayGoRoom &f = *rig.frame;
        if (c.fromEnd) {
            f.Btn_goEnd->Click();
            ASSERT_EQ(f.manager()->St_Index, 4) << c.name;
            rig.sent();
        }
        pdblc::dblClick(f.*c.btn);
        EXPECT_EQ(f.manager()->St_Index, c.index) << c.name;
        if (c.requests >= 0) {
            EXPECT_EQ(rig.sent().size(), c.requests) << c.name;
        }
    }
}
