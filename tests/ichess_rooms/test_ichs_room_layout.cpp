#include "ICPlayRoomRig.h"
#include "CKZQXRmBetClrInfo.h"
#include "CTenroUiEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <memory>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ichs_room_layout_test {
using ichs_play_room_test::TRoomRig;

// The player column stays 112 wide while the board has no room to spare, else grows by a third
// of the spare width with the panels at its right edge; each side's panel is on its edge of the
// board.
TEST(ICRoomLayout, PlayerColumn)
{
    struct Case
    {
        int w, h, colw, x;
    } cases[] = {{520, 500, 112, 2}, {584, 500, 112, 2}, {600, 500, 117, 7}, {900, 400, 112 + (788 - 382) / 3, 0}};
    for (const Case &c : cases) {
        TRoomRig r;
        r.room.Panel_LtTopBase->resize(c.w, c.h);
        r.room.place_PlayerPanels();
        const int x = c.x ? c.x : c.colw - 108 - 2;
        EXPECT_EQ(r.room.Panel_GMUsBase->width(), c.colw) << c.w;
        EXPECT_EQ(r.room.Panel_FstUser->x(), x) << c.w;
        EXPECT_EQ(r.room.Panel_SctUser->y(), 3) << "black on top";
        EXPECT_EQ(r.room.Panel_FstUser->y(), c.h - 160 - 2);
        EXPECT_EQ(r.room.Panel_GmTimeInfo->y(), (c.h - 66) / 2);
        EXPECT_EQ(r.room.Panel_LeftTopBase->geometry(), QRect(c.colw, 0, c.w - c.colw, c.h));
    }

    TRoomRig own;
    own.room.Panel_LtTopBase->resize(520, 500);
    own.start(2, 600); // the owner, the local user, plays black
    own.room.place_PlayerPanels();
    EXPECT_EQ(own.room.Panel_FstUser->y(), 3) << "white on top for the black player";
    // a name wider than the panel wraps, and the panel grows by its further lines
    EXPECT_EQ(own.room.Panel_SctUser->y(), 500 - own.room.Panel_SctUser->height() - 2);
    // The game's end keeps the board as it is, and the panels with it; a flip moves both.
    own.room.do_RecGmOverRst(QString(), QStringLiteral("WT+"));
    EXPECT_EQ(own.room.Panel_FstUser->y(), 3) << "the panels stay with the board after the game";
    own.room.Btn_TrsBoard->Click();
    EXPECT_EQ(own.room.Panel_SctUser->y(), 3) << "a flip takes the panels along";
    EXPECT_EQ(own.room.Panel_FstUser->y(), 500 - own.room.Panel_FstUser->height() - 2);
}

// The turn button shows the skin's turn picture (13) like the other corner buttons theirs; a
// skin without it leaves the sign.
TEST(ICRoomLayout, TurnButtonShowsTheTurnPicture)
{
    TRoomRig r;
    EXPECT_EQ(r.room.Btn_TrsBoard->Caption(), QString(QChar(0x21C5)));
    for (int i = 0; i < 14; ++i) {
        r.rig.res->NormToolsBtnList << rig_Solid(16, 16, QColor::fromHsv(i * 25, 220, 220));
        r.rig.res->NormToolsBtnAList << rig_Solid(16, 16, QColor::fromHsv(i * 25, 220, 110));
    }
    TFrameICHSPlayRoom room{&r.rig.panel, &r.host, &r.rig.host, r.rig.res.get()};
    EXPECT_EQ(room.Btn_TrsBoard->S_ShowPic(), r.rig.res->NormToolsBtnList.at(13));
    EXPECT_TRUE(room.Btn_TrsBoard->Caption().isEmpty());
    EXPECT_EQ(room.Btn_ShowCodP->S_ShowPic(), r.rig.res->NormToolsBtnList.at(2));
}

// Corner buttons follow the board panel; they flip the board, switch the coordinates, ask for
// full screen and hide the tools; a review shows the review tools instead of the game tools.
TEST(ICRoomLayout, BoardButtonsAndToolPanels)
{
    TRoomRig r;
    r.room.Panel_LeftTopBase->resize(400, 300);
    r.room.place_BoardButtons();
    EXPECT_EQ(r.room.Btn_FullScreenP->pos(), QPoint(380, 3));
    EXPECT_EQ(r.room.Btn_ShowTools->pos(), QPoint(380, 280));
    EXPECT_EQ(r.room.Btn_ShowCodP->pos(), QPoint(380, 254));
    EXPECT_EQ(r.room.Btn_TrsBoard->pos(), QPoint(380, 228));

    r.room.Btn_FullScreenP->Click();
    EXPECT_TRUE(r.host.calls.contains("fullscreen"));
    const bool wtdown = r.room.Mng_GamePlay->is_WhiteDown;
    r.room.Btn_TrsBoard->Click();
    EXPECT_NE(r.room.Mng_GamePlay->is_WhiteDown, wtdown);
    r.room.Btn_ShowCodP->Click();
    EXPECT_TRUE(r.room.Mng_GamePlay->is_DrawBoardCod);

    EXPECT_FALSE(r.room.Panel_LeftBtomTools->isHidden());
    EXPECT_TRUE(r.room.Panel_GmStudyTools->isHidden());
    r.room.Is_InDiscuss = true;
    r.room.set_ButtonOpe();
    EXPECT_TRUE(r.room.Panel_LeftBtomTools->isHidden());
    EXPECT_FALSE(r.room.Panel_GmStudyTools->isHidden());

    r.room.Btn_ShowTools->Click();
    EXPECT_TRUE(r.room.Panel_LeftBotmBase->isHidden());
    EXPECT_EQ(r.room.Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    r.room.Btn_ShowTools->Click();
    EXPECT_FALSE(r.room.Panel_LeftBotmBase->isHidden());
}

} // namespace ichs_room_layout_test

namespace ichs_room_layout_test {

// The play room carries the room-bet panel between the user list and the chat, hidden until the
// server reports bets on the room and hidden again when they are gone.
TEST(ICRoomLayout, BetPanelShowsWhileTheRoomHasBets)
{
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    TRoomRig r;
    ASSERT_TRUE(r.room.Panel_Bet);
    EXPECT_TRUE(r.room.Panel_Bet->isHidden());
    r.room.do_RmBet_RcBsIf(open);
    EXPECT_FALSE(r.room.Panel_Bet->isHidden());
    r.room.do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
    EXPECT_TRUE(r.room.Panel_Bet->isHidden());
}

} // namespace ichs_room_layout_test

namespace ichs_room_layout_test {
// Labels, the user list and the chat edit take the normal program font, not the main window's large one.
TEST(ICRoomLayout, PanesTakeTheNormalFont)
{
    const QFont keep = tenroUi().SFT_NORM;
    tenroUi().SFT_NORM.setPointSize(7);
    auto r = std::make_unique<TRoomRig>();
    tenroUi().SFT_NORM = keep;
    for (QWidget *w : std::initializer_list<QWidget *>{r->room.Label_WTName, r->room.Label_ChgUsNick,
                                                       r->room.ListView_User, r->room.Edit_Chat})
        EXPECT_EQ(w->font().pointSize(), 7) << w->objectName().toStdString();
}
} // namespace ichs_room_layout_test
