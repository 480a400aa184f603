// The Go desk: made for a Go client only, the Go targets with it, the Go rooms only with it, the
// territory judgement of its boards, and the Go handler's question and error boxes.
#include "CShellFormEnv.h"
#include "CPexaRoomFactory.h"
#include "CQXMGoDesk.h"
#include "CTenroTrsBean.h"
#include "IGoSchoolRelay.h"
#include "IGoWatchRelay.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace godesk {

using shellenv::TLoadedForm;

TEST(GoDesk, OnlyAGoClientHasItAndOnlyItMakesGoRooms)
{
    for (const int gmtp : {0, 1, 2, 3}) {
        SCOPED_TRACE(gmtp);
        TLoadedForm env;
        ASSERT_TRUE(env.load(gmtp));
        TQXMGoDesk *desk = env.form->go_Desk();
        EXPECT_EQ(desk != nullptr, gmtp == 0);
        EXPECT_EQ(goTargets().main_wnd, static_cast<IGoTrsMainWnd *>(desk));
        EXPECT_EQ(goTargets().game_relay, static_cast<IGoGameRelay *>(desk));
        EXPECT_EQ(goWatchTargets().watch_relay, static_cast<IGoWatchRelay *>(desk));
        EXPECT_EQ(goSchoolTargets().school_relay, static_cast<IGoSchoolRelay *>(desk));
        TPexaRoomFactory real(env.form.get());
        QWidget parent;
        TTenroFrameInterface *rm = real.crt_RoomFrame(TRoomKind::QPPcGo, &parent);
        EXPECT_EQ(rm != nullptr, gmtp == 0);
        delete rm;
    }
}

// A 5-line board split by a black line (x 1) and a white line (x 3): the left edge is black's, the
// right edge white's, whatever order the engine takes the points in.
TEST(GoDesk, TheBoardsJudgeTerritoryWithTheEngine)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(0));
    IGoBoardHost *host = env.form->go_Desk();
    ASSERT_TRUE(host);
    const int32_t size = 5;
    std::vector<int32_t> stones(size * size, 0), owners(size * size, 7);
    for (int32_t y = 0; y < size; ++y) {
        stones[size_t(1 * size + y)] = 1;
        stones[size_t(3 * size + y)] = 2;
    }
    ASSERT_TRUE(host->do_DllJudge(stones, owners, size));
    for (int32_t y = 0; y < size; ++y) {
        EXPECT_GT(owners[size_t(0 * size + y)], 0) << y;
        EXPECT_LT(owners[size_t(4 * size + y)], 0) << y;
    }
    // A position that does not fit its size is no judgement: nobody owns anything.
    owners.assign(size * size, 7);
    EXPECT_FALSE(host->do_DllJudge(std::vector<int32_t>(3, 0), owners, size));
    EXPECT_EQ(owners, std::vector<int32_t>(3, 0));
    owners.assign(4, 7);
    EXPECT_FALSE(host->do_DllJudge(std::vector<int32_t>(4, 0), owners, 0));
    EXPECT_EQ(owners, std::vector<int32_t>(4, 0));
}

// The double-score question of the Go handler is the window's box with its captions; a failed
// relayed-game room creation shows the result code's text.
TEST(GoDesk, TheGoHandlerAsksAndShowsErrorsInTheWindowsBoxes)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(0));
    env.form->show();
    IGoTrsMainWnd *wnd = env.form->go_Desk();
    ASSERT_TRUE(wnd);
    for (const int answer : {1, 2}) {
        env.asks.clear();
        env.answer = answer;
        EXPECT_EQ(wnd->ask_SysInfoQuery("title", "agree?", "yes", "no"), answer == 1);
        ASSERT_EQ(env.asks.size(), 1);
        EXPECT_EQ(env.asks[0].title, "title");
        EXPECT_EQ(env.asks[0].text, "agree?");
        EXPECT_EQ(env.asks[0].okCaption, "yes");
        EXPECT_EQ(env.asks[0].cancelCaption, "no");
    }
    env.asks.clear();
    wnd->show_ErrorResult(3);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, env.form->get_ErrorResultString(3));
    EXPECT_FALSE(env.asks[0].text.isEmpty());
}

} // namespace godesk
