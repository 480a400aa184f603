#include "CGoMsgFakes.h"

#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

class GoRoomMsgs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
    }
    void TearDown() override { R::clear_AllTrs(); }
    TFrameRecWnd wnd;
    TGoRecTargets tg;
};

// [id, [[key, value], ...]] property item.
std::unique_ptr<TTENRONETSERObject> prop_Item(std::unique_ptr<TTENRONETSERObject> id)
{
    return ser_Seq(std::move(id), ser_Seq(ser_Seq(ser_Int(1), ser_Str("a")), ser_Seq(ser_Int(2), ser_Str("b"))));
}

} // namespace

TEST_F(GoRoomMsgs, SendersBuildTheirFrames)
{
    struct TCase
    {
        int trsid;
        QStringList pmts;
        const char *frame;
    };
    const TCase cases[] = {
        {120, {"1001"}, "0/70 1001"},
        {120, {}, ""},
        {1410, {"7", ""}, R"(0/904 [7,""])"},
        {1410, {"7"}, ""},
        {1400, {"7", "u1"}, R"(0/990 [7,"u1"])"},
        {1402, {"7", "u1", "hello"}, R"(2/902 [7,"u1","hello"])"},
        {1402, {"7", "u1"}, ""},
        {1401, {"7", "u1", "20103"}, R"(2/901 [7,"u1",20103])"},
        {1403, {"7", "u1", "(;SZ[19])", "A", "note"}, R"x(0/930 [7,"u1","(;SZ[19])","A","note"])x"},
        {1403, {"7", "u1", "(;SZ[19])", "A"}, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
    EXPECT_THROW(R::do_SendTrs(120, {"srv1"}), ENetConvertError);
}

TEST_F(GoRoomMsgs, ReceiversAndShortBodies)
{
    struct TCase
    {
        int kind, head;
        TBody body;
        const char *call;
    };
    const TCase cases[] = {
        {1, 119, [] { return ser_Seq(prop_Item(ser_Int(7)), ser_Str("junk"), prop_Item(ser_Int(8))); },
         "roomall_updprops 7:2,8:2"},
        {1, 118, [] { return ser_Seq(prop_Item(ser_Str("u1")), prop_Item(ser_Int(3))); }, "user_updprops u1:2"},
        {1, 71, [] { return ser_Seq(ser_Seq(ser_Int(1001), ser_Int(35)), ser_Seq(ser_Int(1002), ser_Int(0))); },
         "doNt_Rec_SrvLstUsCt 1001:35,1002:0"},
        {1, 907, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, "dotrs_UserEnterRoom 7 u2"},
        {1, 907, [] { return ser_Seq(ser_Int(7)); }, ""},
        {1, 907, [] { return nullptr; }, ""},
        {0, 990, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, "dotrs_UserExitRoom 7 u2"},
        {2, 902, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Str("hi")); }, "dotrs_ShowChatMsg 7 u2 hi"},
        {2, 902, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, ""},
        {2, 901, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Int(20103)); }, "dotrs_ShowChatMsg# 7 u2 20103"},
        {2, 901, [] { return ser_Str("x"); }, ""},
        {1, 931,
         [] { return ser_Seq(ser_Int(7), ser_Str("d9"), ser_Str("u2"), ser_Str("(;)"), ser_Str("A"), ser_Str("n")); },
         "dts_RecSmcDgm 7 d9 u2 (;) A n 0"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        tg.m_Log.clear();
        wnd.m_Errors.clear();
        R::do_ReceiveTrs(*ser_Message(c.kind, c.head, c.body()));
        const QStringList want = *c.call ? QStringList{QString::fromUtf8(c.call)} : QStringList{};
        EXPECT_EQ(tg.m_Log, want);
        EXPECT_TRUE(wnd.m_Errors.isEmpty());
    }
    // A diagram missing its note and a server entry missing its count are dropped whole.
    tg.m_Log.clear();
    wnd.m_Errors.clear();
    R::do_ReceiveTrs(
        *ser_Message(1, 931, ser_Seq(ser_Int(7), ser_Str("d9"), ser_Str("u2"), ser_Str("(;)"), ser_Str("A"))));
    R::do_ReceiveTrs(*ser_Message(1, 71, ser_Seq(ser_Seq(ser_Int(1001), ser_Int(35)), ser_Seq(ser_Int(1002)))));
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_EQ(wnd.m_Errors, (QStringList{"exception 931", "exception 71"}));
}
