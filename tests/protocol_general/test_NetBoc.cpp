/*
 * Drives the web-broadcast room messages in both directions without a server. Requests go through
 * the transaction registry or the handler's senders and are compared as frame texts. Incoming
 * bodies go through the dispatcher, or straight into the handler for the hall's room changes, and
 * show up as lines in the log that the targets share.
 */
#include "CTradeFakes.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroRoomOBJ.h"

#include "CTenroContext.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

// The web-broadcast room messages through the dispatcher: their frames, the entry notice and
// bodies that do not fit.

namespace {

using R = TTENRONETTransActionRoot;

class NetBoc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
    }
    void TearDown() override { R::clear_AllTrs(); }
    void rec(std::unique_ptr<TTENRONETSERObject> body) { R::do_ReceiveTrs(*ser_Message(1, 1181, std::move(body))); }

    FakeLangDic dic;
    TFrameRecWnd wnd;
    TRecTargets tg;
    // Writes into the log of tg and must therefore be declared after it.
    TTradeTargets tt{&tg.m_Log};
};

} // namespace

TEST_F(NetBoc, SendersBuildTheirFrames)
{
    // An empty frame text means that nothing may be sent, which is the case when the number of
    // parameters is wrong. An empty string is still a parameter: {"77", ""} is sent, {"77"} is
    // not.
    const struct
    {
        int trsid;
        QStringList pmts;
        const char *frame;
    } cases[] = {
        {2060, {"0", "http://127.0.0.1:8080/a", "talk"}, R"(0/1180 [0,"http://127.0.0.1:8080/a","talk"])"},
        {2060, {"1", "http://x", ""}, R"(0/1180 [1,"http://x",""])"},
        {2060, {"1", "http://x"}, ""},
        {2061, {"77"}, "0/1183 77"},
        {2061, {}, ""},
        {2061, {"77", "1"}, ""},
        {2062, {"77", "new <b>text</b>"}, R"(0/1184 [77,"new <b>text</b>"])"},
        {2062, {"77", ""}, R"(0/1184 [77,""])"},
        {2062, {"77"}, ""},
        {2015, {"5", "77"}, "0/2010 [5,77]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
    // The handler's senders reach the same classes.
    wnd.m_Frames.clear();
    tg.bean.doSnd_CrtNetBocRm(2, "https://h/p", "m");
    tg.bean.doSnd_DelNetBocRm(9);
    tg.bean.doSnd_EdtRmDsc(9, "");
    EXPECT_EQ(wnd.frame_Texts(), (QStringList{R"(0/1180 [2,"https://h/p","m"])", "0/1183 9", R"(0/1184 [9,""])"}));
}

TEST_F(NetBoc, EntryNoticeOpensTheRoomAndBadBodiesReachNothing)
{
    rec(ser_Seq(ser_Int(8), ser_Int(0), ser_Str("http://x"), ser_Str("hi")));
    EXPECT_EQ(tg.m_Log, (QStringList{"open_NetBocRm 8 0 http://x hi ROOM_NBCPGO 0"}));
    tg.m_Log.clear();
    // In order: a field too few, a string where the number belongs, a bare number instead of a
    // sequence, and an empty sequence.
    std::unique_ptr<TTENRONETSERObject> bad[] = {
        ser_Seq(ser_Int(8), ser_Int(0), ser_Str("http://x")),
        ser_Seq(ser_Str("8"), ser_Int(0), ser_Str("http://x"), ser_Str("hi")),
        ser_Int(8),
        ser_Seq(),
    };
    for (auto &b : bad)
        EXPECT_NO_THROW(rec(std::move(b)));
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// The hall's room update and removal reach an open web-broadcast room: its new message, and its
// tab closed without an exit request. Other rooms are left alone.
TEST_F(NetBoc, HallRoomChangesReachTheOpenRoom)
{
    auto room = std::make_unique<TTradeRoom>(&tg.m_Log, 8, FRMTP_NETBOC);
    // The plain pointer is taken before ownership moves into the tab list; the room itself stays
    // where it is, so the pointer remains valid.
    tg.m_Active = room.get();
    tg.m_Tabs.push_back(std::move(room));
    tg.m_Tabs.push_back(std::make_unique<TTradeRoom>(&tg.m_Log, 9, FRMTP_LOTTERY));
    TTenroRoomInfo r;
    r.room_num = 8;
    r.room_type = RMTP_NTBOC;
    r.room_msg = QStringLiteral("new");
    tg.bean.dRec_Grl_RoomCrtOrUpd(&r);
    // The record is reused and still carries the message "new", so room 9 stays silent because of
    // its type and not for lack of text.
    r.room_num = 9;
    r.room_type = RMTP_LOTTERY;
    tg.bean.dRec_Grl_RoomCrtOrUpd(&r);
    EXPECT_TRUE(tg.m_Log.contains("room8.rm_msg new")) << tg.m_Log.join(';').toStdString();
    EXPECT_FALSE(tg.m_Log.join(';').contains("room9.rm_msg"));
    tg.m_Log.clear();
    tg.bean.dRec_Grl_RoomDestroy(9);
    tg.bean.dRec_Grl_RoomDestroy(8);
    // Room 9 was removed first and is an open tab too, yet just room 8 may be closed. The F is the
    // flag for the exit request.
    EXPECT_EQ(tg.m_Log.filter("CloseCurRoom"), QStringList{"CloseCurRoom 8 F"});
}
