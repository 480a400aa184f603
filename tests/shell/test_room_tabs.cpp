// Room tabs of the main window: frames from the factory, lookups and closing.
#include "CShellFormEnv.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace roomtabs {
using namespace shellenv;

TEST(RoomTabs, FactoryFrameOnANewTabIsFoundAndClosedBackToTheFixedTab)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    TTenroFrameInterface *frm = f.open_RoomTab(TRoomKind::PlayGo, 25, QStringLiteral("25"), 0);
    ASSERT_TRUE(frm);
    EXPECT_EQ(f.PageControl_Main->count(), 3);
    EXPECT_EQ(f.PageControl_Main->currentIndex(), 2);
    int idx = -1;
    EXPECT_EQ(f.get_RoomFrame(25, idx), frm);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(f.get_GamePlayRoom(25), frm);
    EXPECT_EQ(f.get_NowOpenRoomFrame(), frm);

    // A kind the program cannot make leaves no tab.
    env.factory.maker = [](TRoomKind, QWidget *) { return nullptr; };
    EXPECT_FALSE(f.open_RoomTab(TRoomKind::SchoolGo, 26, QStringLiteral("26"), 0));
    EXPECT_EQ(f.PageControl_Main->count(), 3);

    f.dotrs_CloseCurRoom(25, false);
    EXPECT_EQ(f.PageControl_Main->count(), 2);
    EXPECT_EQ(f.PageControl_Main->currentIndex(), f.USBE_PAGE_DFTIDX);
    EXPECT_FALSE(f.get_RoomFrame(25));
}
} // namespace roomtabs
