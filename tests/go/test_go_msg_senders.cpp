#include "CGoMsgFakes.h"

#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"

#include <gtest/gtest.h>

namespace {

using R = TTENRONETTransActionRoot;

class GoSenders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
        me.user_id = QStringLiteral("10086");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    void TearDown() override
    {
        tenroCtx().USER_INFO = prev;
        R::clear_AllTrs();
    }
    QStringList sent(int trsid, const QStringList &p)
    {
        wnd.m_Frames.clear();
        R::do_SendTrs(trsid, p);
        return wnd.frame_Texts();
    }
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
};

struct TSendCase
{
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be sent
};

const QStringList kRule12{"7", "1800", "30", "3", "1", "2", "19", "0", "3", "1", "375", "1"};

} // namespace

// Request id and parameters give exactly one frame; too few parameters, or another count
// where the class needs an exact one, send nothing.
TEST_F(GoSenders, GameMessagesBuildTheirFrames)
{
    const TSendCase cases[] = {
        {1003, {"u2"}, R"(0/3 "u2")"},
        {1004, {"u2"}, R"(0/3 "u2")"},
        {1003, {"1", "u2"}, R"(1/4 [1,"u2"])"},
        {1004, {"0", "u2", "x"}, R"(1/4 [0,"u2"])"},
        {1003, {}, ""},
        {1008, {"-1", "u2"}, R"(0/6 [-1,"u2"])"},
        {1008, {"-1"}, ""},
        {1008, {"-1", "u2", "x"}, ""},
        {1020, {"0", "2"}, "0/20 [0,2]"},
        {1020, {"0"}, ""},
        {1006, kRule12, "0/601 [7,[1800,30,3],[1,2,19,0,3,T,375,1]]"},
        {1006, {"0", "7"}, "1/602 [0,7]"},
        {1006, {"1", "7"}, "1/602 [1,7]"},
        {1006, {"2", "7"}, ""},
        {1006, kRule12 + QStringList{"2"}, "1/602 [2,[7,[1800,30,3],[1,2,19,0,3,T,375,1]]]"},
        {1006, kRule12.mid(0, 11), ""},
        {1006, kRule12 + QStringList{"2", "x"}, ""},
        {1007, {"7", "u1"}, R"(0/605 [7,"u1"])"},
        {1007, {"7"}, ""},
        {1203, {"7"}, "0/708 7"},
        {1203, {"7", "1"}, "1/709 [7,T]"},
        {1203, {"7", "0", "1"}, ""},
        {1201, {"7"}, "0/706 7"},
        {1201, {}, ""},
        {1202, {"7"}, "0/712 7"},
        {1100, {"7", "1", "3", "15", "1200", "3"}, R"(0/701 [7,"10086",1200,3,[1,3,15]])"},
        {1100, {"7", "1", "3", "15", "1200"}, ""},
        {1101, {"7", "1200", "3"}, R"(0/704 [7,"10086",1200,3])"},
        {1101, {"7", "1200"}, ""},
        {1102, {"7"}, "0/702 7"},
        {1102, {"7", "0"}, "1/703 [7,F]"},
        {1102, {"7", "0", "1"}, ""},
    };
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sent(c.trsid, c.pmts), want);
    }
}

TEST_F(GoSenders, CountingAndRematchBuildTheirFrames)
{
    const TSendCase cases[] = {
        {1301, {"7"}, "0/801 7"},
        {1301, {"7", "1", "x"}, "0/802 [7,T]"},
        {1301, {}, ""},
        {1302, {"7"}, "0/807 7"},
        {1303, {"7", "2", "3", "15"}, "0/803 [7,[2,3,15]]"},
        {1303, {"7", "2", "3"}, ""},
        {1310, {"7", "1", "0", "18"}, "0/808 [7,[1,0,18]]"},
        {1304, {"7"}, "0/804 7"},
        {1305, {"7", "u1", "B+3.5"}, R"(0/805 [7,"u1","B+3.5"])"},
        {1305, {"7", "u1"}, ""},
        {1306, {"7"}, "0/806 7"},
        {1901, {"7"}, "0/616 7"},
        {1941, {"7"}, "0/616 7"},
        {1902, {"7", "1"}, "1/612 [7,T]"},
        {1903, {"7", "0"}, "1/614 [7,F]"},
        {1912, {"7", "1"}, "1/622 [7,T]"},
        {1913, {"7", "1"}, "1/624 [7,T]"},
        {1922, {"7", "1"}, "1/632 [7,T]"},
        {1923, {"7", ""}, "1/634 [7,T]"},
        {1923, {"7"}, ""},
    };
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sent(c.trsid, c.pmts), want);
    }
}

// The referee-counting flag: "0" is false, any other text (the empty one too) true.
TEST_F(GoSenders, RefereeFlagOnlyZeroIsFalse)
{
    QStringList p = kRule12;
    p[9] = "0";
    EXPECT_EQ(sent(1006, p), QStringList{"0/601 [7,[1800,30,3],[1,2,19,0,3,F,375,1]]"});
    p[9] = "";
    EXPECT_EQ(sent(1006, p), QStringList{"0/601 [7,[1800,30,3],[1,2,19,0,3,T,375,1]]"});
}

// Without a logged-in user the move still carries an empty mover.
TEST_F(GoSenders, MoveWithoutLoginCarriesEmptyMover)
{
    tenroCtx().USER_INFO = nullptr;
    EXPECT_EQ(sent(1100, {"7", "2", "0", "0", "60", "1"}), QStringList{R"(0/701 [7,"",60,1,[2,0,0]])"});
}

// A non-numeric Integer parameter raises to the sender and nothing is written.
TEST_F(GoSenders, NonNumericIntegerSendsNothing)
{
    EXPECT_THROW(R::do_SendTrs(1100, {"7", "1", "x", "15", "1200", "3"}), ENetConvertError);
    EXPECT_THROW(R::do_SendTrs(1006, {"zero", "7"}), ENetConvertError);
    EXPECT_THROW(R::do_SendTrs(1303, {"7", "2", "3", "1e2"}), ENetConvertError);
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
}
