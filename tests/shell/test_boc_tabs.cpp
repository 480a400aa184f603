// The main window's tabs of broadcast rooms.
#include "CShellFormEnv.h"
#include "CQXMGoDesk.h"

#include <gtest/gtest.h>

using shellenv::TFakeRoomFrame;
using shellenv::TLoadedForm;

TEST(BocTabs, CommentatorsReturnReusesTheOpenTab)
{
    TLoadedForm env;
    env.factory.maker = [](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
        return new TFakeRoomFrame(parent, kind == TRoomKind::BocGo ? FRMTP_BROADCAST : FRMTP_BROADCAST_LKON);
    };
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    const int tabs = f.PageControl_Main->count();
    IRoomFrame *first = f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 31, QStringLiteral("31"), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 31, QStringLiteral("31"), 0), first);
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 1);
    // another broadcast room gets its own tab
    EXPECT_NE(f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 32, QStringLiteral("32"), 0), first);
    EXPECT_EQ(env.factory.made.size(), 2);
}
