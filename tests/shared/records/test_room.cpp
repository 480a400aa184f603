/*
 * Checks what a room record derives from its type, status and other fields, and how the room list
 * stores and updates such records. Table tests set a few fields and compare captions, colours and
 * icons. The update tests then apply numbered text properties or a whole record: the status
 * caption is a stored text, so they check when it is rebuilt and when it is left alone. The list
 * tests add copies, find rooms by game id, apply a batch of updates and remove the rooms again.
 */
#include "CTenroRoomOBJ.h"
#include "RecordFakes.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomRecord, NewRecordAndTypeCaptions)
{
    FakeLangDic dic;
    TTenroRoomInfo r;
    EXPECT_EQ(r.room_num, -1);
    EXPECT_EQ(r.room_type, -1);
    EXPECT_TRUE(r.get_RMShowString_Type().isEmpty());

    struct Case
    {
        int32_t type;
        const char *caption;
        bool top;
    };
    // The flag cannot be read off the caption: types 2, 5 and 7 all show <ROOM_BOC>, but 7 expects
    // false. Types 10 and 12 have no caption.
    const Case cases[] = {
        {1, "<ROOM_CLASS>", true},     {2, "<ROOM_BOC>", true},
        {3, "<ROOM_GAME>", false},     {4, "<ROOM_FD>", false},
        {5, "<ROOM_BOC>", true},       {6, "<ROOM_BCBOC>", false},
        {7, "<ROOM_BOC>", false},      {8, "<ROOM_BCBOC>", false},
        {9, "<ROOM_VRGMRM>", false},   {10, "", false},
        {11, "<ROOM_QXGM>", false},    {21, "<LTRD_RMTP_LT>", false},
        {22, "<LTRD_RMTP_RW>", false}, {23, "<ROOM_GSBOC>", true},
        {24, "<ROOM_NTBOC>", true},    {12, "", false},
    };
    for (const Case &c : cases) {
        // One record is reused and only its type changes, so the caption has to be worked out at
        // the call.
        r.room_type = c.type;
        EXPECT_EQ(r.get_RMShowString_Type(), c.caption) << c.type;
        EXPECT_EQ(r.isRoomType_NeedFd(), c.top) << c.type;
    }
    // The static lookup gives nothing for 23 and 24, although a record of these types has a
    // caption in the table above.
    EXPECT_TRUE(TTenroRoomInfo::get_RMTypeShowString(24).isEmpty());
    EXPECT_TRUE(TTenroRoomInfo::get_RMTypeShowString(23).isEmpty());
}

TEST(RoomRecord, StatusCaptionsAndColours)
{
    FakeLangDic dic;
    struct Case
    {
        int32_t type;
        int32_t status;
        const char *caption;
        TKZColor colour;
    };
    // The same status means different things by type: 2 is closed for type 1, playing for type 2
    // and requested for type 4. An unlisted status such as 7 falls back to waiting for type 3.
    // Types 9 and -1 get a caption but the default colour.
    const Case cases[] = {
        {21, 2, "<ROOM_CLSOVER>", CLR_GREY},   {22, 1, "<LTRD_NWPING>", CLR_RED}, {1, 2, "<ROOM_CLSOVER>", CLR_GREY},
        {1, 1, "<ROOM_CLSPY>", CLR_BLUE},      {2, 2, "<ROOM_BOCPY>", CLR_RED},   {24, 3, "<ROOM_BOCOVER>", CLR_GREY},
        {10, 0, "<ROOM_BOCREADY>", CLR_BLUE},  {3, 1, "<ROOM_GMWAIT>", CLR_BLUE}, {4, 2, "<ROOM_GMREQ>", CLR_BLUE},
        {11, 3, "<ROOM_GMPLAY>", CLR_RED},     {3, 4, "<ROOM_GMOVER>", CLR_GREY}, {3, 5, "<ROOM_GMREPY>", CLR_RED},
        {3, 6, "<ROOM_GMREPY>", CLR_RED},      {3, 7, "<ROOM_GMWAIT>", CLR_BLUE}, {9, 3, "<ROOM_BOCPY>", CLR_DEFAULT},
        {-1, 3, "<ROOM_GMWAIT>", CLR_DEFAULT},
    };
    for (const Case &c : cases) {
        TTenroRoomInfo r;
        r.room_type = c.type;
        r.room_status = c.status;
        EXPECT_EQ(r.get_RMShowString_Status(), c.caption) << c.type << "/" << c.status;
        EXPECT_EQ(r.get_RmShowColor_Status(), c.colour) << c.type << "/" << c.status;
    }
}

TEST(RoomRecord, Icons)
{
    RecordEnv env;
    // Group 412 gets logo 40 here; 413 stays unregistered for the last check.
    env.lookup.logos.insert(412, 40);
    struct Case
    {
        int32_t type;
        bool lock;
        bool fee;
        int32_t grp;
        int32_t icon;
    };
    // Lock, fee or a group of at least 400 gives icon 0 before the type is looked at. Group 399 is
    // below that limit, so type 1 keeps its own icon 1. Types 3 and 9 have no icon and give -1.
    const Case cases[] = {
        {3, true, false, 0, 0},    {3, false, true, 0, 0},    {1, false, false, 400, 0}, {2, true, false, 405, 0},
        {1, false, false, 399, 1}, {24, false, false, 0, 24}, {23, false, false, 0, 25}, {2, false, false, 0, 2},
        {10, false, false, 0, 2},  {3, false, false, 0, -1},  {9, false, false, 0, -1},
    };
    for (const Case &c : cases) {
        TTenroRoomInfo r;
        r.room_type = c.type;
        r.is_lock = c.lock;
        r.is_csmmny = c.fee;
        r.rm_lmtgrp = c.grp;
        EXPECT_EQ(r.get_RmShowIcon(), c.icon) << c.type;
    }

    // This record is carried through the rest of the test, so each check depends on the fields set
    // before it.
    TTenroRoomInfo r;
    r.room_type = 1;
    r.room_status = 2;
    EXPECT_EQ(r.get_RmShowIcon_Status(), -1);
    r.room_status = 1;
    EXPECT_EQ(r.get_RmShowIcon_Status(), 7);
    r.is_sound = true;
    EXPECT_EQ(r.get_RmShowIcon_Status(), 6);
    // is_sound is still true here, yet the icon of a type 3 room follows is_bet: 2 gives 3, 4
    // gives 4 and 1 gives none.
    r.room_type = 3;
    r.is_bet = 2;
    EXPECT_EQ(r.get_RmShowIcon_Status(), 3);
    r.is_bet = 4;
    EXPECT_EQ(r.get_RmShowIcon_Status(), 4);
    r.is_bet = 1;
    EXPECT_EQ(r.get_RmShowIcon_Status(), -1);

    r.chess_type = CHSTP_PD;
    EXPECT_EQ(r.get_RmShowIcon_ChessType(), 29);
    // The room type outranks the chess type: with the same chess type the icon changes from 29 to
    // 18.
    r.room_type = 21;
    EXPECT_EQ(r.get_RmShowIcon_ChessType(), 18);

    r.chess_type = CHSTP_CCHS;
    r.rm_fuser_level = "19";
    r.rm_fuser_orgid = 412;
    r.rm_suser_level = "18";
    r.rm_suser_orgid = 150;
    // Level 19 is the first professional one in Chinese chess and gives 21 even though group 412
    // has a logo. Level 18 is not, so group 150 serves as its own icon number. Below, "P3" is no
    // integer and the logo 40 comes through.
    EXPECT_EQ(r.get_UsLvOrgIcon(true), 21);
    EXPECT_EQ(r.get_UsLvOrgIcon(false), 150);
    r.rm_fuser_level = "P3";
    EXPECT_EQ(r.get_UsLvOrgIcon(true), 40);
    EXPECT_EQ(TTenroRoomInfo::get_UsOrgIcon(99), -1);
    EXPECT_EQ(TTenroRoomInfo::get_UsOrgIcon(413), -1);
}

TEST(RoomRecord, PropertiesAndUpdates)
{
    FakeLangDic dic;
    // A real text for this key lets the test see level "17" turn into a caption; "P3" is no
    // integer and is kept.
    dic.texts.insert("USER_CCHSLV_D1", QStringLiteral("大师"));
    TTenroRoomInfo r;
    r.room_num = 12;
    r.room_type = 3;
    r.chess_type = CHSTP_CCHS;
    TTenroRoomPropUpd upd;
    upd.rmid = 12;
    upd.set_prop(4, "3");
    upd.set_prop(1, "x"); // no integer: 0
    upd.set_prop(6, "hello");
    upd.set_prop(22, "17");
    upd.set_prop(32, "P3");
    upd.set_prop(99, "ignored");
    // Set after the properties were collected: they are held back until updIf_WithProp, and the 5
    // makes the later 0 visible as their effect.
    r.room_users = 5;
    r.updIf_WithProp(&upd);
    EXPECT_EQ(r.room_status_showstr, "<ROOM_GMPLAY>");
    EXPECT_EQ(r.room_users, 0);
    EXPECT_EQ(r.room_msg, "hello");
    EXPECT_EQ(r.rm_fuser_levelshow, QStringLiteral("大师"));
    EXPECT_EQ(r.rm_suser_levelshow, "P3");

    // A new type leaves the caption of the old one until the status changes.
    r.updIf_WithProp(5, "1");
    EXPECT_EQ(r.room_status_showstr, "<ROOM_GMPLAY>");
    // The status was 3 before as well. Applying it again is enough to rebuild the caption, now for
    // type 1.
    r.updIf_WithProp(4, "3");
    EXPECT_EQ(r.room_status_showstr, "<ROOM_CLSPY>");

    TTenroRoomInfo other;
    other.room_num = 13;
    other.room_users = 40;
    // The numbers differ, 13 against 12, so nothing is taken over.
    r.update_RoomInfo(&other);
    EXPECT_EQ(r.room_users, 0);
    other.room_num = 12;
    other.room_type = 2;
    other.room_status = 3;
    // The stored caption of the source must not be copied. Both the update and the copy
    // constructor build it anew from type 2 and status 3.
    other.room_status_showstr = "stale";
    r.update_RoomInfo(&other);
    EXPECT_EQ(r.room_users, 40);
    EXPECT_EQ(r.room_status_showstr, "<ROOM_BOCOVER>");

    const TTenroRoomInfo copy(&other);
    EXPECT_EQ(copy.room_status_showstr, "<ROOM_BOCOVER>");
    EXPECT_EQ(copy.room_users, 40);
}

TEST(RoomList, ManagerOperations)
{
    TTenroRoomListManager mng;
    TTenroRoomInfo a;
    a.room_num = 1;
    a.room_qxcnt_gmid = "g1";
    TTenroRoomInfo b;
    b.room_num = 2;
    b.room_qxcnt_gmid = "g2";
    // The 99 shows that the search clears the caller's list even when it finds nothing.
    QList<int32_t> nums{99};
    EXPECT_FALSE(mng.get_RoomNumLst_ByGmid({{"g1", ""}}, nums));
    EXPECT_TRUE(nums.isEmpty());

    ASSERT_NE(mng.add_room(&a), nullptr);
    ASSERT_NE(mng.add_room(&b), nullptr);
    EXPECT_EQ(mng.add_room(&a), nullptr);
    EXPECT_EQ(mng.get_size(), 2);
    // One match among the ids is enough for true; the id without a room is skipped.
    EXPECT_TRUE(mng.get_RoomNumLst_ByGmid({{"g2", ""}, {"g9", ""}}, nums));
    EXPECT_EQ(nums, QList<int32_t>{2});
    int32_t num = 0;
    EXPECT_TRUE(mng.get_RoomNum_ByGmid("g1", num));
    EXPECT_EQ(num, 1);
    EXPECT_FALSE(mng.get_RoomNum_ByGmid("none", num));

    TTenroRoomPropUpd u1;
    u1.rmid = 2;
    u1.set_prop(1, "7");
    TTenroRoomPropUpd u9;
    u9.rmid = 9;
    // The update for the missing room 9 comes first, which shows that it does not stop the batch.
    // The result lists the rooms that were changed.
    const QList<TTenroRoomInfo *> changed = mng.upd_RmProp({u9, u1});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first()->room_users, 7);
    EXPECT_TRUE(mng.upd_RmProp({u9}).isEmpty());

    // The answer is the number of rooms removed, so repeating the call gives 0.
    EXPECT_EQ(mng.delete_room(1), 1);
    EXPECT_EQ(mng.delete_room(1), 0);
    EXPECT_EQ(mng.get_roomlist().size(), 1);
    mng.delete_allroom();
    EXPECT_EQ(mng.get_size(), 0);
}

} // namespace
