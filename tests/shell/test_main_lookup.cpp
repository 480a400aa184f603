// The main window answers the shared records' look-ups; a club contest registrant's presence
// comes from the hall's list of all users.
#include "CFrameHall.h"
#include "CQXMHallDesk.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CShellFormEnv.h"
#include "CTenroContext.h"
#include "IMainWndLookup.h"

#include <gtest/gtest.h>

namespace mainlookuptest {
using namespace shellenv;

TEST(MainLookup, HallPresenceOfAClubContestRegistrant)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->hall_Desk());
    ASSERT_EQ(tenroCtx().MAIN_LOOKUP, static_cast<IMainWndLookup *>(f->hall_Desk()));

    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("20002");
    u.csmctuser_status = 3;
    u.get_UsStus_Str();
    EXPECT_EQ(u.csmctuser_status, 4); // no hall yet: not present

    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_hall);
    hall_AddUser(f->frame_hall, 1, "20002", "Bob");
    EXPECT_TRUE(f->hall_Desk()->is_UserInHall(QStringLiteral("20002")));
    EXPECT_FALSE(f->hall_Desk()->is_UserInHall(QStringLiteral("30003")));
    EXPECT_EQ(u.get_UsStus_Str(), tenroText("QXCNT_GRPST_NULL"));
    EXPECT_EQ(u.csmctuser_status, 1);
    u.csmctuser_status = 8;
    u.get_UsStus_Str();
    EXPECT_EQ(u.csmctuser_status, 8);

    env.form.reset();
    EXPECT_EQ(tenroCtx().MAIN_LOOKUP, nullptr);
}

} // namespace mainlookuptest
