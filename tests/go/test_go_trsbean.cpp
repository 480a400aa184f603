/*
 * Feeds game messages to the receivers of a TTenroTrsBean and checks which room, tab and dialog
 * calls come out. A TGoRecTargets stands in for the program around the bean: its rooms, hall, tabs
 * and dialog write each expected call as text into m_Log, so comparing the log checks the values
 * and the order together. The log grows through a test, hence the clear before a new step. The
 * fixtures build on each other: plain targets first, then a hall with users and one open tab, then
 * a recorder for what is sent back.
 */
#include "CGoMsgFakes.h"

#include "CKZHanvoSmcDgm.h"
#include "CTENROGameRuleInfo.h"
#include "CTenroFrameInterface.h"
#include "CTenroSGFInfo.h"
#include "CTenroContext.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// GoogleTest builds a new fixture object for each test, so the rooms, users and log held in tg do
// not carry over from one test to the next.
class GoTrsBean : public ::testing::Test
{
protected:
    TGoRecTargets tg;
    // Must stay below tg: members are initialised in declaration order, and this reference binds
    // to a part of tg.
    TTenroTrsBean &b = tg.bean;
};

} // namespace

// Compares addresses, so the accessor must yield the very bean held by the targets and not another
// one of the same type.
TEST_F(GoTrsBean, IsTheOneInstance)
{
    EXPECT_EQ(goTrsBean(), &tg.bean);
}

// The play-room finder scans the tabs and passes over a room of that number of another
// kind; the finders through the registry stop at the first frame of that number.
TEST_F(GoTrsBean, FindersByNumberTypeAndKind)
{
    // Added before the play room of the same number, so that the play-room finder has to pass over
    // it and the registry finders meet it first.
    tg.add_Room(7, FRMTP_BROADCAST);
    TGoRecRoom *play = tg.add_Room(7, FRMTP_PLAY);
    tg.add_Room(8, FRMTP_LOOKON, 1); // a Chinese-chess room
    EXPECT_EQ(b.get_GoGamePlayRoom(7), static_cast<IGoPlayRoom *>(play));
    // Room 8 fails on its type as well as its game, and number 9 has no room at this point; both
    // must give null.
    EXPECT_EQ(b.get_GoGamePlayRoom(8), nullptr);
    EXPECT_EQ(b.get_GoGamePlayRoom(9), nullptr);
    // The broadcast room is the first frame numbered 7. It suits this finder, while the look-on
    // finder on the next line wants another type and gives null.
    EXPECT_NE(b.get_GoVRBocRm(7), nullptr);
    EXPECT_EQ(b.get_GoVRBocLkOnRm(7), nullptr);

    tg.add_Room(9, FRMTP_QXCNTGM);
    // Added after the contest room yet found before it, so the order of adding does not decide
    // between a tab and a full-screen window.
    tg.add_FullScr(9, FRMTP_PLAY);
    EXPECT_EQ(b.get_GoQXCntGmRm(9), nullptr); // the full-screen window found first is not a contest room

    // Neither finder takes a number. The replay room opened below is numbered -102 and the SGF
    // maker -101, and before that the answer is null.
    EXPECT_EQ(b.get_GoQPPcRm(), nullptr);
    tg.add_Room(-102, FRMTP_RECORD);
    tg.add_Room(-101, FRMTP_SGFMAKER);
    EXPECT_NE(b.get_GoQPPcRm(), nullptr);
    EXPECT_NE(b.get_GoQPMakRm(), nullptr);
}

// Two queries of different reach. is_HaveGmRoomPlaying goes by the open rooms and heeds m_InGaming
// of a play room or m_SelfPlay of a contest room; is_RoomInGming judges the one room it is given,
// takes null as not playing, and accepts m_InGaming or m_LkOnInGm.
TEST_F(GoTrsBean, PlayingQueries)
{
    EXPECT_FALSE(b.is_HaveGmRoomPlaying());
    TGoRecRoom *lk = tg.add_Room(3, FRMTP_LOOKON);
    lk->m_InGaming = true; // a look-on room does not hold the close sequence
    TGoRecRoom *cnt = tg.add_Room(4, FRMTP_QXCNTGM);
    EXPECT_FALSE(b.is_HaveGmRoomPlaying());
    cnt->m_SelfPlay = true;
    EXPECT_TRUE(b.is_HaveGmRoomPlaying());
    // Cleared before the play room is tried, so that the next true can come from that room alone.
    cnt->m_SelfPlay = false;
    TGoRecRoom *play = tg.add_Room(5, FRMTP_PLAY);
    play->m_InGaming = true;
    EXPECT_TRUE(b.is_HaveGmRoomPlaying());
    play->m_InGaming = false;
    EXPECT_FALSE(b.is_HaveGmRoomPlaying());

    EXPECT_FALSE(b.is_RoomInGming(nullptr));
    EXPECT_TRUE(b.is_RoomInGming(lk));
    // With m_InGaming off, the true below rests on m_LkOnInGm alone; either flag is enough.
    lk->m_InGaming = false;
    lk->m_LkOnInGm = true;
    EXPECT_TRUE(b.is_RoomInGming(lk));
    EXPECT_FALSE(b.is_RoomInGming(cnt));
}

// Chat goes by room type; negative rooms (the replay room among them) are never told.
TEST_F(GoTrsBean, ChatAndDiagramsByRoomType)
{
    // Each room's number equals its type, so a name such as room20 in the log also tells which
    // type was reached.
    for (int tp : {1, 2, 3, 4, 5, 6, 7, 20})
        tg.add_Room(tp, tp);
    tg.add_Room(-102, FRMTP_RECORD);
    // Rooms 7 and -102 are sent the line too but have no entry in the expected list. Types 1 and 4
    // take the user id and text as they are, 2, 3, 5 and 6 a composed line, and 20 has its own
    // method.
    for (int tp : {1, 2, 3, 4, 5, 6, 7, 20, -102})
        b.dotrs_ShowChatMsg(tp, "u1", "hi");
    // The overload with a number instead of a text: the contest room receives 20103 through its
    // own method, while the play room gets it as an ordinary chat line, logged as #20103.
    b.dotrs_ShowChatMsg(20, "u1", 20103);
    b.dotrs_ShowChatMsg(2, "u1", 20103);
    EXPECT_EQ(tg.m_Log,
              (QStringList{"room1.add_ChatMsgByUsid u1 hi", "room2.add_ChatMsg <u1:hi:0>",
                           "room3.add_ChatMsg <u1:hi:0>", "room4.add_ChatMsgByUsid u1 hi",
                           "room5.add_ChatMsg <u1:hi:0>", "room6.add_ChatMsg <u1:hi:0>", "room20.dts_RecChatMsg u1 hi",
                           "room20.dts_RecChatMsg# u1 20103", "room2.add_ChatMsg <u1:#20103:0>"}));
    tg.m_Log.clear();
    TKZHanvoSmcDgm dgm;
    // The same split by type with other groups: 5 and 6 receive the diagram through
    // rec_ScmDgmByUser, 1 to 4 and 20 through rec_UsScmDgm, and 7 and -102 get nothing.
    for (int tp : {1, 2, 3, 4, 5, 6, 7, 20, -102})
        b.dts_RecSmcDgm(tp, dgm);
    EXPECT_EQ(tg.m_Log,
              (QStringList{"room1.rec_UsScmDgm", "room2.rec_UsScmDgm", "room3.rec_UsScmDgm", "room4.rec_UsScmDgm",
                           "room5.rec_ScmDgmByUser", "room6.rec_ScmDgmByUser", "room20.rec_UsScmDgm"}));
}

namespace {

// One table row: a receiver call and the log it must leave, several entries being joined by a bar.
// The logged values are those the room gets, which can differ from those passed:
// dts_GoQXGm_RecCalcDdStn with 3, 4, 2 must arrive as dts_markDead 3 4 1, and the mark text BC
// arrives as B.
struct TCallCase
{
    // The bean is a parameter and not captured, so the same rows can run on the fixture's bean and
    // on a second one.
    std::function<void(TTenroTrsBean &)> call;
    const char *log; // the room call it must make
};

// Room 2 a play room, 3 a look-on room, 20 a contest room, 7 a virtual game room,
// 5 a broadcast room, 6 a broadcast look-on room.

const TCallCase kCalls[] = {
    {[](TTenroTrsBean &b) { b.dotrs_GoUsCmBackToGmOther(2, 600, 3, 500, 2, "o", "l", "t"); },
     "room2.dotm_ReContinueGameOther 600 3 500 2 o l t|update_FormCaption"},
    {[](TTenroTrsBean &b) { b.dotrs_GoRecGmInvalidByDiscont(2); }, "room2.dotm_gmfail"},
    {[](TTenroTrsBean &b) { b.dotrs_GoRecUsDisconTmFlow(2, "u", "n"); }, "room2.dotm_gmtmoverflow u n"},
    {[](TTenroTrsBean &b) { b.dotrs_GoGMRMNtMngResult(3, 4); }, "room3.net_LkOnGMNTMngLoss 4"},
    {[](TTenroTrsBean &b) { b.dotrs_GoGMRMNtMngResult(2, 4); }, "room2.game_to_NtMngJudge 4"},
    {[](TTenroTrsBean &b) { b.dotrs_GoSNDisConnect(2, "u", "n"); }, "room2.dotrs_SomeOneDisConnect u n"},
    {[](TTenroTrsBean &b) { b.dotrs_GoSNDisConnect(20, "u", "n"); }, "room20.dts_SOneDisConnect u n"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecGoStone(20, "u", 3, 15, 1, 600, 2); },
     "room20.dts_RecGoStone u 3 15 1 600 2"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecStdOff(20, "u"); }, "room20.dts_RecStdOff u"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecRspStdOff(20, "u", true); }, "room20.dts_RecRspStdOff u 1"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecCalcReq(20, "u"); }, "room20.dts_RecReqCalc u"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecCalcRsp(20, false, "u"); }, "room20.dts_RecRspCalc u 0"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecGmCtn(20, "u"); }, "room20.gm_ContinuePlay"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecCalcDdStn(20, 3, 4, 2); }, "room20.dts_markDead 3 4 1"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecCalcDBAlive(20, 3, 4, 2); }, "room20.dts_markDBLive 3 4 1"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecCalOver(20, "u"); }, "room20.dts_RecCalcOver u"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecResult(20, "w", "s"); }, "room20.dts_RecCalcResult w s"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecGameOver(20, "w", "s"); }, "room20.dts_RecGameOver w s"},
    {[](TTenroTrsBean &b) { b.dts_GoQXGm_RecGmUsComBack(20, "u", true, false, 1, 2, 3, 4, 5, 6, 7); },
     "room20.dts_GmUsComBack u 1 0 1 2 3 4 5 6 7|set_ActivePageIndex 6|doUpdate_PageChged"},
    {[](TTenroTrsBean &b) { b.dts_GORspUPVRGmInfo(7, true); }, "room7.dts_NRvGmInfo 1"},
    {[](TTenroTrsBean &b) { b.dts_GORspVRGmStart(7, false); }, "room7.dts_NRvGmStart 0"},
    {[](TTenroTrsBean &b) { b.dts_GORspVRGmOver(7, true); }, "room7.dts_NRvGmOver 1"},
    {[](TTenroTrsBean &b) { b.dts_GORspVRGmSvQP(7, true); }, "room7.dts_NRvSvSaveQP 1"},
    {[](TTenroTrsBean &b) { b.dts_GORspVRGmAuzhBocUsid(7, "u", 3); }, "room7.dts_NRvAuthBocUser u 3"},
    {[](TTenroTrsBean &b) {
         // Twelve values follow the room number here, but the room gets three more at the end: an
         // empty text, which shows as the double space after note, then 19 and 0.
         b.dts_GORspBOCGmInfoChange(5, "bk", "f1", "5d", "wt", "f2", "6d", "final", 3600, 30, 3, "6.5", "note");
     },
     "room5.ntRc_GmInfoChg bk f1 5d wt f2 6d final 3600 30 3 6.5 note  19 0"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCGmStart(5); }, "room5.ntRc_GmStart"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCGmStart(6); }, "room6.ntRc_GmStart"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCGoStep(6, 3, 4, 1, 100, 3, 90, 2); }, "room6.ntRc_GmGoSt 3 4 1 100 3 90 2"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCRegtOne(5); }, "room5.ntRc_GmRegretOne"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCPassOne(5); }, "room5.ntRc_GmPassOne"},
    {[](TTenroTrsBean &b) { b.dts_GORspBocGmOver(5, "B+R", "x"); }, "room5.ntRc_GmOver B+R x"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngScmDgm(6, TKZHanvoSmcDgm()); }, "room6.rec_ScmDgmByBoc"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngChgSts(6, 15, 40); }, "room6.ntRc_BC_ChgMngMode 15 40"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngGoStep(6, 3, 4, 2); }, "room6.ntRc_BC_GoStone 3 4 2"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngAddMark(6, 3, 4, "BC"); }, "room6.ntRc_BC_AddMark 3 4 B"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngClrMark(6); }, "room6.ntRc_BC_ClrMark"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngBkOne(6, 9); }, "room6.ntRc_BC_Pres 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngBk5(6, 9); }, "room6.ntRc_BC_Pres5 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngBkSt(6); }, "room6.ntRc_BC_Start"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngGNOne(6, 9); }, "room6.ntRc_BC_Next 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngGN5(6, 9); }, "room6.ntRc_BC_Next5 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngGNLst(6, 9); }, "room6.ntRc_BC_End 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngJump(6, 9); }, "room6.ntRc_BC_ToNum 9"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngMtExtRm(6); }, "room6.ntRc_BC_extRmBocPause"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngDelExtRm(6); }, "room6.ntRc_BC_extRmBocOver"},
    {[](TTenroTrsBean &b) { b.dts_GORspBOCMngCnBocLkOn(6, "u"); }, "room6.ntRc_BC_UsCminCtnMng u"},
};

} // namespace

// Each receiver calls its room's operation with the values in order.
TEST_F(GoTrsBean, ReceiversReachTheirRooms)
{
    // The order matters for the contest come-back row. The first room's tab has page index 2, so
    // room 20, added fifth, is page 6, the index that row expects.
    for (int tp : {2, 3, 7, 5, 20, 6})
        tg.add_Room(tp, tp);
    for (size_t i = 0; i < std::size(kCalls); ++i) {
        // Adds the expected log to a failure message, which shows the failing row although the
        // whole table runs in one loop.
        SCOPED_TRACE(kCalls[i].log);
        // The rooms stay open from row to row; clearing the log keeps the calls of earlier rows
        // out of this comparison.
        tg.m_Log.clear();
        kCalls[i].call(b);
        // Joining the complete log makes an extra call fail the row just as a lacking or misplaced
        // one does.
        EXPECT_EQ(tg.m_Log.join('|'), QString::fromUtf8(kCalls[i].log));
    }
}

// With the rooms open under other kinds (another game, another room type) nothing is called;
// with no room open at all neither.
TEST_F(GoTrsBean, RoomNotOpenDoesNothing)
{
    // Number and type both fit what the rows ask for, which leaves the game as the one reason for
    // a receiver to turn the room down.
    for (int tp : {2, 3, 7, 5, 20, 6})
        tg.add_Room(tp, tp, 1); // Chinese-chess rooms of the same numbers and types
    for (const TCallCase &c : kCalls)
        c.call(b);
    EXPECT_TRUE(tg.m_Log.isEmpty()) << tg.m_Log.join(';').toStdString();

    TGoRecTargets none;
    // Goes further than an empty set of rooms: the pointer itself is null, and each receiver in
    // the table has to cope with that.
    goTargets().rooms = nullptr;
    for (const TCallCase &c : kCalls)
        c.call(none.bean);
    EXPECT_TRUE(none.m_Log.isEmpty());
}

// The commentator's board is only the look-on room's; a mark without a character is dropped.
TEST_F(GoTrsBean, CommentatorBoardAndEmptyMark)
{
    tg.add_Room(5, FRMTP_BROADCAST);
    // The table sends this same message to a room of type 6 and expects ntRc_BC_GoStone; a type 5
    // room must ignore it.
    b.dts_GORspBOCMngGoStep(5, 1, 1, 1);
    tg.add_Room(6, FRMTP_BROADCAST_LKON);
    // A room is handed just the first character of the mark text, and an empty text has none to
    // hand over.
    b.dts_GORspBOCMngAddMark(6, 1, 1, "");
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// A contest come-back seen through a full-screen window neither calls it nor switches tabs.
TEST_F(GoTrsBean, ComeBackIgnoresFullScreenWindow)
{
    // Number and type match the contest room's tab below, so a suitable tab does exist. The window
    // is still met first, and the message is dropped instead of going on to the tab; with a tab
    // alone it logs three entries, as the table shows.
    tg.add_FullScr(20, FRMTP_QXCNTGM);
    tg.add_Room(20, FRMTP_QXCNTGM);
    b.dts_GoQXGm_RecGmUsComBack(20, "u", true, false, 1, 2, 3, 4, 5, 6, 7);
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// A room failing on a disconnection notice does not stop the message.
TEST_F(GoTrsBean, DisconnectSwallowsRoomErrors)
{
    TGoRecRoom *rm = tg.add_Room(2, FRMTP_PLAY);
    // Makes the fake room throw when it is called, so the check below holds only if the receiver
    // catches the exception itself.
    rm->m_Throw = true;
    EXPECT_NO_THROW(b.dotrs_GoSNDisConnect(2, "u", "n"));
}

// An arranged game seen from a look-on room: the rival and the colours follow the owner.
TEST_F(GoTrsBean, ConsultLookOnSetsPlayersAndColours)
{
    TGoRecRoom *rm = tg.add_Room(3, FRMTP_LOOKON);
    TTENROGameRuleInfo rule;
    b.dotrs_GoRecGmConsultLKON(3, "u1", "u2", rule); // no owner yet
    EXPECT_TRUE(tg.m_Log.isEmpty());

    rm->m_Owner = tg.add_HallUser("u1", "Owner", 12);
    b.dotrs_GoRecGmConsultLKON(3, "u1", "u2", rule); // the rival is not in the hall
    EXPECT_TRUE(tg.m_Log.isEmpty());

    // With owner and rival both known the message takes effect; each of the two earlier calls
    // lacked one of them and had to leave the room untouched.
    tg.add_HallUser("u2", "Rival", 9);
    b.dotrs_GoRecGmConsultLKON(3, "u1", "u2", rule);
    EXPECT_EQ(tg.m_Log, (QStringList{"room3.set_USER_CHALLENGER u2", "room3.set_RMType_GMLkOn", "room3.set_LkGMRule 1",
                                     "room3.set_UserListGMOrder", "room3.set_GmUsRmShowInfo u1 u2 Owner Rival 12 9 1",
                                     "room3.set_LkOnInGming 1", "update_FormCaption"}));
    tg.m_Log.clear();
    // Swapping the ids leaves the owner first in the id pair, u1 u2, but names and numbers follow
    // the message order: Rival Owner 9 12 instead of Owner Rival 12 9. The closing flag turns from
    // 1 to 0 because the owner is no longer named first.
    b.dotrs_GoRecGmConsultLKON(3, "u2", "u1", rule);
    EXPECT_EQ(tg.m_Log.at(4), "room3.set_GmUsRmShowInfo u1 u2 Rival Owner 9 12 0");
}

namespace {

// Base for tests in which a receiver opens a tab: the hall knows u1, u2 and u3 and lists room 7
// alone, and one tab is open beforehand.
class GoTrsBeanTabs : public GoTrsBean
{
protected:
    void SetUp() override
    {
        tg.add_Room(50, FRMTP_BROADCAST); // the new tab is index 3
        owner = tg.add_HallUser("u1", "Owner", 12);
        rival = tg.add_HallUser("u2", "Rival", 9);
        tg.add_HallUser("u3", "Guest", 1);
        // Rooms 8 and up are absent from this list, which lets tests tell receivers that check the
        // hall from those that open a tab regardless.
        tg.m_HallRooms = {7};
        caption = QStringLiteral("7") + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
    }
    // The log entry expected when a tab for room 7 opens. Number and caption are fixed to 7, so
    // tests with other rooms build their own text.
    QString tab() const { return QStringLiteral("crt_RoomTab 0 7 %1 0").arg(caption); }
    TTenroUserInfo *owner = nullptr, *rival = nullptr;
    QString caption;
    TTENROGameRuleInfo rule;
    // Expected logs show a move list by its length, so these two stones appear there as 2.
    QList<TTenroStone> moves{TTenroStone(3, 3, 1), TTenroStone(15, 15, 2)};
};

} // namespace

// Look-on of a room getting ready: opened only for a room the hall lists.
TEST_F(GoTrsBeanTabs, ReadyLookOn)
{
    // Room 8 is not listed by the hall, so not even a tab may be made.
    b.dotrs_GoCrtLkOnGmRmRDY(8, {"u1"}, "u1");
    EXPECT_TRUE(tg.m_Log.isEmpty());
    // The room is filled while its tab is still in the background; page switch and update come
    // last, so the tab is complete once it shows.
    b.dotrs_GoCrtLkOnGmRmRDY(7, {"u1", "u3"}, "u1");
    EXPECT_EQ(tg.m_Log,
              (QStringList{tab(), "room7.set_RMType_GMLkOn", "room7.add_userList u1,u3", "room7.set_USER_ROOM u1",
                           "room7.set_LkOnInGming 0", "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    // An ASSERT, since the next line reads index 1 and must not run on a shorter list. Index 0 is
    // room 50 from the fixture.
    ASSERT_EQ(tg.m_Tabs.size(), 2u);
    EXPECT_EQ(tg.m_Tabs[1]->get_RoomType(), FRMTP_LOOKON);
}

// A game in progress opens without the hall check; a player the hall lacks is reported
// disconnected once the tab shows (the owner when neither is known).
TEST_F(GoTrsBeanTabs, GameInProgressLookOnReportsMissingPlayer)
{
    // The closing arguments 600, 500, 3, 2 must reach set_LKIniTimeInfo regrouped as 600 3 500 2;
    // passing them on in the given order would mix up the two sides.
    b.dotrs_GoCrtLkOnGmRmSAT(9, rule, moves, {"u1", "u2"}, "u1", "u2", "Owner", "Rival", 12, 9, true, 600, 500, 3, 2);
    EXPECT_EQ(tg.m_Log, (QStringList{"crt_RoomTab 0 9 9" + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM") + " 0",
                                     "room9.set_RMType_GMLkOn", "room9.set_LKIniInfo 2 u1,u2", "room9.add_user u1 0",
                                     "room9.add_user u2 0", "room9.set_GmUsRmShowInfo u1 u2 Owner Rival 12 9 1",
                                     "room9.set_LkOnInGming 1", "room9.set_LKIniTimeInfo 600 3 500 2",
                                     "room9.set_UserListGMOrder", "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    tg.m_Log.clear();
    // u1 is in the hall and gone is not, so gone is reported. The entry ends in a space because
    // the second value is empty, although the name X came with the message.
    b.dotrs_GoCrtLkOnGmRmSAT(10, rule, moves, {}, "u1", "gone", "Owner", "X", 12, 9, true, 600, 500, 3, 2);
    EXPECT_EQ(tg.m_Log.last(), "room10.dotrs_SomeOneDisConnect gone ");
    tg.m_Log.clear();
    b.dotrs_GoCrtLkOnGmRmSAT(11, rule, moves, {}, "gone1", "gone2", "A", "B", 1, 1, true, 1, 1, 1, 1);
    EXPECT_EQ(tg.m_Log.last(), "room11.dotrs_SomeOneDisConnect gone1 ");
}

// A finished game: the rival is the first other listed user the hall knows under a player's
// nickname; with only the local user listed the rival stays empty.
TEST_F(GoTrsBeanTabs, FinishedGameLookOnFindsRival)
{
    // Traced through the list: u1 is the local user, u3 is known but its nickname Guest belongs to
    // neither player, nobody is unknown to the hall, and u2 is known as Rival, so u2 is taken.
    // Owner is the second name, hence the flag 0 in set_GmUsRmShowInfo.
    b.dotrs_GoCrtLkOnGmRmOVR(7, rule, "Rival", "Owner", 9, 12, "u2", "R", moves, {"u1", "u3", "nobody", "u2"}, "u1");
    // The expected text comes from the helper itself, so the test does not depend on its wording.
    const QString res = TTenroSGFInfo::get_GMResultSaveString("u2", "R");
    EXPECT_EQ(tg.m_Log,
              (QStringList{tab(), "room7.set_RMType_GMLkOn", "room7.set_LKIniInfo 2 u1,u3,nobody,u2",
                           "room7.set_USER_ROOM u1", "room7.set_GmUsRmShowInfo u1 u2 Rival Owner 9 12 0",
                           "room7.show_CminLkOnGmOver Rival Owner 9 12 u2 R", "room7.set_SaveSGFFile " + res + " 0",
                           "room7.set_LkOnInGming 0", "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    tg.m_Log.clear();
    b.dotrs_GoCrtLkOnGmRmOVR(7, rule, "Owner", "Rival", 12, 9, "u1", "R", moves, {"u1"}, "u1");
    // The two spaces after u1 are the empty rival id. The flag is 1 this time, as Owner is the
    // first name.
    EXPECT_TRUE(tg.m_Log.contains("room7.set_GmUsRmShowInfo u1  Owner Rival 12 9 1"));
}

// Both receivers open a look-on room on a finished game and put it straight into discussion,
// replaying the given moves to a position. The Ply variant also enters study play and hands over
// the extra stones and marks; both sequences agree up to the step that sets the position.
TEST_F(GoTrsBeanTabs, ReviewLookOnStudyModes)
{
    // The last argument selects the position: -1 leads to fupan_RecDSGoStart, whereas 5 in the
    // second call leads to fupan_RecDSGoJump 5.
    b.dotrs_GoCrtLkOnGmRmRStdSng(7, rule, "Owner", "Rival", 12, 9, "u1", "R", moves, {"u1"}, "u1", "u2", -1);
    const QString res = TTenroSGFInfo::get_GMResultSaveString("u1", "R");
    EXPECT_EQ(tg.m_Log,
              (QStringList{tab(), "room7.set_RMType_GMLkOn", "room7.set_USER_ROOM u1", "room7.set_LKIniInfo 2 u1",
                           "room7.show_CminLkOnGmOver Owner Rival 12 9 u1 R", "room7.set_SaveSGFFile " + res + " 0",
                           "room7.set_ToDiscuss 1", "room7.fupan_RecToOwnDiscuss u2", "room7.fupan_RecDSGoStart",
                           "room7.set_GmUsRmShowInfo u1  Owner Rival 12 9 1", "room7.set_LkOnInGming 0",
                           "room7.set_CalTimerEnabled 0", "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    tg.m_Log.clear();
    QList<Stone_Mark> marks(2);
    b.dotrs_GoCrtLkOnGmRmRStdPly(7, rule, "Owner", "Rival", 12, 9, "u1", "R", moves, {"u1"}, "u1", "u2", 5,
                                 {TTenroStone(1, 1, 1)}, marks);
    // Index 8 is where the first sequence had fupan_RecDSGoStart, after the tab entry and seven
    // setup calls. The last two values are list lengths: one stone, two marks.
    EXPECT_EQ(tg.m_Log.mid(8, 4), (QStringList{"room7.fupan_RecDSGoJump 5", "room7.fupan_RecDSToStudyPlay",
                                               "room7.fupan_StoneList 1", "room7.fupan_MarkList 2"}));
    tg.m_Log.clear();
    // Room 8 is not in the hall list, and like the look-on of a room getting ready this receiver
    // then does nothing.
    b.dotrs_GoCrtLkOnGmRmRStdPly(8, rule, "Owner", "Rival", 12, 9, "u1", "R", moves, {"u1"}, "u1", "u2", 5, {}, {});
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// The local player's return to an interrupted game opens a play room instead of a look-on room.
// The hall need not list the room, as number 9 shows, but it must know the opponent, and that has
// to be settled before a tab is made.
TEST_F(GoTrsBeanTabs, OwnComeBackOpensPlayerRoom)
{
    b.dotrs_GoUsCmBackToGmSelf(9, 600, 3, 500, 2, "u1", true, "u2", 1, rule, moves, {"u1", "u2"});
    // Skips the crt_RoomTab entry. The true in the call is logged as 1 and the move list as its
    // length, 2.
    EXPECT_EQ(tg.m_Log.mid(1),
              (QStringList{"room9.set_RMType_GMPlay", "room9.dotm_ReContinueGameSelf 600 3 500 2 u1 1 u2 1 2 u1,u2",
                           "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    EXPECT_EQ(tg.m_Tabs.back()->get_RoomType(), FRMTP_PLAY);
    // An opponent the hall does not know: no tab at all.
    tg.m_Log.clear();
    const auto tabs = tg.m_Tabs.size();
    // u9 is in the message's user list but not in the hall; being listed in the message is not
    // enough.
    b.dotrs_GoUsCmBackToGmSelf(10, 600, 3, 500, 2, "u1", true, "u9", 1, rule, moves, {"u1", "u9"});
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_EQ(tg.m_Tabs.size(), tabs);
}

namespace {

using R = TTENRONETTransActionRoot;

// Adds the sending side: a recorder registered as the outgoing transaction, so a test can read the
// answer a receiver sends as well as the calls it makes.
class GoTrsBeanContest : public GoTrsBeanTabs
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so it has to be called explicitly; without it
        // the users, the hall list and the open tab would be absent.
        GoTrsBeanTabs::SetUp();
        // The registry is reached through static calls and does not belong to the fixture. It is
        // emptied before use and again in TearDown, so that registrations do not pass between
        // tests.
        R::clear_AllTrs();
        // Registered by type under 3711, the number under which the double-score answer goes out.
        R::reg_SendTrs<TRecAgree>(3711);
        s_Sent.clear();
    }
    void TearDown() override { R::clear_AllTrs(); }
    // Sends the same notice for room 30 each time, with u1 as first and u2 as second player; only
    // the wish for an agreement varies.
    void not_Started(bool isneedag)
    {
        b.dRec_QXGm_GmRmNotSt(30, "c1", "g1", "u1", "Owner", 12, 1500, "u2", "Rival", 9, 1400, 60, false, isneedag,
                              {"u1", "u2"});
    }
    // Records the double-score answer the handler sends.
    class TRecAgree : public TTENRONETTransActionBean
    {
    public:
        void do_SendTrs(const QStringList &p) override { s_Sent << p.join('|'); }
    };
    // Static because the registry is given the recorder's type and not an object, so a test has no
    // instance to ask. It therefore outlives a test and is cleared in SetUp.
    static inline QStringList s_Sent;
    QString cap30 = tenroText("QXGM_RMTIT_ALLSMP").replace("%1%", "30");
};

} // namespace

// A contest room before its game: the second player alone is asked about a double score.
TEST_F(GoTrsBeanContest, NotStartedAsksOnlyTheSecondPlayer)
{
    // The local user is the first player here, so no question may appear even though the notice
    // asks for an agreement.
    tg.m_OwnId = "u1";
    not_Started(true);
    EXPECT_EQ(tg.m_Log, (QStringList{"crt_RoomTab 1 30 " + cap30 + " 0",
                                     "room30.dts_RecIniGmNotRm 30 c1 g1 u1 Owner 12 1500 u2 Rival 9 1400 60 0 1 u1,u2",
                                     "set_ActivePageIndex 3", "room30.set_BdSmBtnPos 1", "doUpdate_PageChged"}));
    EXPECT_TRUE(s_Sent.isEmpty());

    tg.m_Log.clear();
    tg.m_OwnId = "u2";
    // Now the local user is the second player, but no agreement is wanted. Five entries is the
    // length of the opening sequence above, so a question would show as a sixth.
    not_Started(false);
    EXPECT_EQ(tg.m_Log.size(), 5);
    EXPECT_TRUE(s_Sent.isEmpty());

    tg.m_Log.clear();
    tg.m_Answer = true;
    not_Started(true);
    // The question put to the second player names the first one: Owner and 1500 are u1's values
    // from the notice.
    const QString q = tenroText("GAME_TPSEL_ISAGREE").replace("%1%", "Owner").replace("%2%", "1500");
    // Skipping five entries also checks the order: the question comes after the room's page is
    // shown and updated.
    EXPECT_EQ(tg.m_Log.mid(5), (QStringList{"ask_SysInfoQuery " + tenroText("GAME_TPSEL_DBSCR") + "|" + q + "|"
                                            + tenroText("CAP_STPUS_YES") + "|" + tenroText("CAP_STPUS_NO")}));
    EXPECT_EQ(s_Sent, QStringList{"30|c1|1"});

    tg.m_Log.clear();
    s_Sent.clear();
    tg.m_Answer = false;
    not_Started(true);
    // A refusal is sent as well, with 0 in place of 1. Then the contest area is told and the room
    // closed, which the log shows from entry 6 on, after the five opening entries and the
    // question.
    EXPECT_EQ(s_Sent, QStringList{"30|c1|0"});
    EXPECT_EQ(tg.m_Log.mid(6), (QStringList{"area_SelfDBScrCntOver c1 g1", "close_RoomByMsg 30"}));
}

// A start for a room already open on a tab reuses it; a second start never opens a second tab.
TEST_F(GoTrsBeanContest, StartReusesTheOpenRoom)
{
    // Members left unset show up as blanks or zeros in the expected log entry.
    TGoCntGmPlayInfo info;
    info.rmid = 30;
    info.cntid = "c1";
    info.us1id = "u1";
    info.us2id = "u2";
    info.gmstus = 3;
    info.stids = moves;
    b.dts_GoQXGm_CmStRm(info);
    EXPECT_EQ(tg.m_Log.at(0), "crt_RoomTab 1 30 " + cap30 + " 0");
    tg.m_Log.clear();
    // The same start again: without a crt_RoomTab entry the log begins with the room's own call,
    // and page 3 is selected again.
    b.dts_GoQXGm_CmStRm(info);
    EXPECT_EQ(tg.m_Log, (QStringList{"room30.dts_RecIniGmPlayRm 30 c1  u1 u2 0  3 0 2 ", "set_ActivePageIndex 3",
                                     "room30.set_BdSmBtnPos 1", "doUpdate_PageChged"}));
    // Room 50 from the fixture and room 30, opened once.
    EXPECT_EQ(tg.m_Tabs.size(), 2u);
}

// Covers both ways into a virtual game room: the answer to a creation request, which carries a
// result code, and the come-back, which carries the full state of the game.
TEST_F(GoTrsBeanContest, VirtualGameRooms)
{
    // A result code other than 0, here 13, goes to show_ErrorResult and no tab is made; 0 below
    // opens the room.
    b.dts_GORspCrtVRGmRm(40, "desc", 13);
    EXPECT_EQ(tg.m_Log, QStringList{"show_ErrorResult 13"});
    tg.m_Log.clear();
    const QString cap = tenroText("ROOM_GOVGMRM").replace("%1%", "40");
    b.dts_GORspCrtVRGmRm(40, "desc", 0);
    EXPECT_EQ(tg.m_Log, (QStringList{"crt_RoomTab 2 40 " + cap + " -1", "room40.ini_VRGmInfo desc",
                                     "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    tg.m_Log.clear();
    TGoVRGmIniInfo vi;
    vi.bkname = "B";
    vi.wtname = "W";
    vi.gmname = "G";
    vi.lmtm = 3600;
    vi.bkyet = "6.5";
    vi.gmstmod = 2;
    vi.qpsvd = true;
    vi.aubocusid = "u9";
    vi.wtsct = 3;
    vi.strec = moves;
    b.dts_GORspVRGmCmAgn(41, vi);
    // The members arrive in the order they are set above, with qpsvd as 1 and the two stones of
    // strec as 2 at the end.
    EXPECT_EQ(tg.m_Log.at(1), "room41.ini_VRGmInfo B W G 3600 6.5 2 1 u9 3 2");
}

namespace {

// The result text is filled in on purpose: whether B+R turns up in a log shows which receivers
// pass it on. The unset texts stay empty.
TGoBocGmTexts boc_Texts()
{
    TGoBocGmTexts gm;
    gm.bknick = "BK";
    gm.wtnick = "WT";
    gm.gmrstinfo = "B+R";
    return gm;
}

} // namespace

// Broadcast rooms open with the game info the handler builds; only the commentator's
// come-back and the viewer's room carry the result text.
TEST_F(GoTrsBeanTabs, BroadcastRoomsOpen)
{
    const QString cap = tenroText("ROOM_GOBDRM").replace("%1%", "60");
    QList<TKZHanvoSmcDgm> dgms(1);
    b.dts_GOCrtVRBocRoom(40, 60, boc_Texts(), 2, moves, 100, 3, 90, 2, dgms);
    // The two spaces after BK are the result text left blank, although the message held B+R. The
    // closing 1 is the number of diagrams.
    EXPECT_EQ(tg.m_Log,
              (QStringList{"crt_RoomTab 3 60 " + cap + " 0", "room60.ini_FstSetInfo 40 60 BK  19 2 2 100 3 90 2 1",
                           "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    tg.m_Log.clear();
    b.dts_GORspBocMngCnBoc(40, 60, boc_Texts(), 2, {"u1", "u2"}, moves, 100, 3, 90, 2, dgms);
    EXPECT_EQ(tg.m_Log.mid(1, 2),
              (QStringList{"room60.ini_FstSetInfo 40 60 BK B+R 19 2 2 100 3 90 2 1", "room60.add_userList u1,u2"}));
    EXPECT_EQ(tg.m_Tabs.size(), 3u); // a second tab even for the same number
    tg.m_Log.clear();
    // The commentator's own state goes to the viewer's room as well: m1, 16, 12 and the two stones
    // come out behind the user list as m1 16 12 2.
    TGoBocMngInfo mng;
    mng.bcmngid = "m1";
    mng.bcmngmod = 16;
    mng.bcmngstidx = 12;
    mng.bcstlist = moves;
    b.dts_GOCrtVRBocLkOnRoom(40, 61, boc_Texts(), 2, mng, {"u1"}, moves, 100, 3, 90, 2, {});
    EXPECT_EQ(tg.m_Log.at(1), "room61.ini_FstSetInfo 40 61 BK B+R 2 2 100 3 90 2 0 u1 m1 16 12 2 0");
}

namespace {

// A short SGF record that can be read: a Go game on a 19 by 19 board with two moves. Expected logs
// show it by its length.
const char *kSgf = "(;GM[1]SZ[19];B[pd];W[dp])";

} // namespace

// Record lists: -102 goes to the replay room alone; others enable the dialog and fill it
// only while the room is open, showing it when hidden.
TEST_F(GoTrsBeanTabs, RecordListsReachReplayRoomOrDialog)
{
    // The dialog writes to the same log as the rooms, so the order between dialog and room calls
    // can be checked too.
    tg.m_Dlg = std::make_unique<TGoRecDlg>(&tg.m_Log);
    tg.add_Room(-102, FRMTP_RECORD);
    // Two entries here and three in the other list, which shows in the log that each receiver
    // passed on its own list.
    QList<TenroSGF_Info> sgfs(2);
    QList<TenroVRGmQPList_Info> vrs(3);
    b.dts_GOSclRspQPLIST("u1", -102, sgfs);
    b.dts_GORspVRGmQPList(-102, vrs);
    b.dts_GORspBocQPList(-102, vrs);
    EXPECT_EQ(tg.m_Log, (QStringList{"room-102.rec_QXGmQPListInfo u1 2", "room-102.rec_VRGmQPListInfo 3",
                                     "room-102.rec_BocQPListInfo 3"}));
    tg.m_Log.clear();
    b.dts_GOSclRspQPLIST("u1", 77, sgfs); // room closed meanwhile
    EXPECT_EQ(tg.m_Log, QStringList{"dlg.set_OpeCtrlEnable 1"});
    tg.m_Log.clear();
    // Room 50 is open, so the dialog is enabled, tied to the room, filled and, being hidden, shown
    // last.
    b.dts_GORspVRGmQPList(50, vrs);
    EXPECT_EQ(tg.m_Log, (QStringList{"dlg.set_OpeCtrlEnable 1", "dlg.set_RoomID 50", "dlg.add_VRGmQPListInfo 3",
                                     "showDlg_InCenter"}));
    tg.m_Log.clear();
    tg.m_Dlg->m_Visible = true;
    b.dts_GORspBocQPList(50, vrs);
    // With the dialog already visible, filling it is the final step and no showDlg_InCenter
    // follows.
    EXPECT_EQ(tg.m_Log.last(), "dlg.add_BocQPListInfo 3");
}

// Single records: the replay room and the SGF maker by their numbers; a school room only
// for a record that reads, the dialog having been enabled and hidden first.
TEST_F(GoTrsBeanTabs, SingleRecordsByRoomNumber)
{
    // Present from the start so that its calls, or their absence, can be seen in each step; the
    // last step removes it.
    tg.m_Dlg = std::make_unique<TGoRecDlg>(&tg.m_Log);
    tg.add_Room(-102, FRMTP_RECORD);
    tg.add_Room(-101, FRMTP_SGFMAKER);
    tg.add_Room(8, FRMTP_CLASS);
    const QString sgf = QString::fromLatin1(kSgf);
    const QString sz = QString::number(sgf.size());
    b.dts_GOSclRspQPINFO(-102, sgf);
    EXPECT_EQ(tg.m_Log, QStringList{"room-102.rec_QXGmQPInfo " + sz});
    tg.m_Log.clear();
    b.dts_GOSclRspQPINFO(-101, sgf);
    EXPECT_EQ(tg.m_Log,
              (QStringList{"dlg.set_OpeCtrlEnable 1", "dlg.hide_Dlg", "room-101.load_SingleServerSGF " + sz}));
    tg.m_Log.clear();
    b.dts_GOSclRspQPINFO(8, sgf);
    EXPECT_EQ(tg.m_Log.last(), "room8.dotrs_LoadServerSGFString " + sz);
    tg.m_Log.clear();
    // Enabling and hiding the dialog come before the record is read, so they are logged even for a
    // text that does not load.
    b.dts_GOSclRspQPINFO(8, "not a record");
    EXPECT_EQ(tg.m_Log, (QStringList{"dlg.set_OpeCtrlEnable 1", "dlg.hide_Dlg"}));
    tg.m_Log.clear();
    b.dts_GOSclRspQPINFO(50, sgf); // a broadcast room is no school room
    // Just the two dialog entries; the record itself reaches no room.
    EXPECT_EQ(tg.m_Log.size(), 2);

    tg.m_Log.clear();
    // For 0 and for negative numbers other than the special ones the receiver stops before it
    // touches the dialog.
    b.dts_GORspVRGmQPInfo(0, sgf, {});
    b.dts_GORspVRGmQPInfo(-5, sgf, {});
    EXPECT_TRUE(tg.m_Log.isEmpty());
    b.dts_GORspVRGmQPInfo(-102, sgf, QList<TKZHanvoSmcDgm>(2));
    b.dts_GORspVRGmQPInfo(8, sgf, {});
    EXPECT_EQ(tg.m_Log, (QStringList{"room-102.rec_VRGmQPInfo " + sz + " 2", "dlg.set_OpeCtrlEnable 1", "dlg.hide_Dlg",
                                     "room8.dotrs_LoadServerSGFString " + sz}));
    tg.m_Log.clear();
    b.dts_GORspBocQPInfo(-101, sgf, {}); // the dialog is left alone here
    b.dts_GORspBocQPInfo(-102, sgf, {});
    // Another negative number without a meaning here, so it adds no entry to the two above.
    b.dts_GORspBocQPInfo(-7, sgf, {});
    EXPECT_EQ(tg.m_Log, (QStringList{"room-101.load_SingleServerSGF " + sz, "room-102.rec_BocQPInfo " + sz + " 0"}));
    tg.m_Log.clear();
    // The receivers reach for the dialog before a school room loads its record, so they have to
    // manage without one. The load itself still takes place.
    tg.m_Dlg.reset(); // no dialog made yet
    b.dts_GORspBocQPInfo(8, sgf, {});
    EXPECT_EQ(tg.m_Log, QStringList{"room8.dotrs_LoadServerSGFString " + sz});
}
