/*
 * Tests the path from an incoming message to the hall, room and club calls it should cause. Most
 * tests wrap a hand-built body in a message and push it through the dispatcher; others call the
 * receiving bean directly. The recording targets write each call into one shared text log, so a
 * test compares order, arguments and absence of calls in a single step. Bodies a message class
 * rejects show up in the frame window's error list instead. The message registry, the targets and
 * the own user's record are global state that the fixture sets up and takes down around each test.
 */
#include "CGnrlFakes.h"
#include "CTENRONETTransActionRoot.h"

#include "CTenroContext.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

template <class... Items> std::unique_ptr<TTENRONETSERObject> Q(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}

// A user record cut after the organisation id: 27 items, so the face id and the scores are absent
// and rely on the reader's tolerance for short user records.
std::unique_ptr<TTENRONETSERObject> user_Rec(const QString &id, const QString &nick, int orgid = 0)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    q->add(ser_Str(id));
    q->add(ser_Str(nick));
    // Indexes 5, 9, 13, 17 and 21 must be Booleans, or the reader would stop there and never reach
    // the organisation id at index 26. The other positions just hold their own index as a number.
    for (int i = 2; i < 26; ++i)
        q->add(i % 4 == 1 && i <= 21 ? ser_Bool(true) : ser_Int(i));
    q->add(ser_Int(orgid));
    return q;
}

// Items after the number are all 1, even where the layout has a text, so the record is only good
// for its number and leading fields. The items argument sets the length, to probe the minimum a
// notice accepts.
std::unique_ptr<TTENRONETSERObject> room_Rec(int num, int items = 19)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    q->add(ser_Int(num));
    for (int i = 1; i < items; ++i)
        q->add(ser_Int(1));
    return q;
}

// Gives each test a fresh registry, recording targets and an own user with known values, and
// offers rec() to send a message the way the network side would.
class Receivers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is static and outlives a test, so it is emptied before the core and general
        // message classes are registered again.
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
        me.user_id = QStringLiteral("10086");
        me.user_nickname = QStringLiteral("me");
        me.user_orgid = 44;
        me.omny_gold = 500;
        prevUser = tenroCtx().USER_INFO;
        // The context now points at a member of this fixture. TearDown must put the previous
        // pointer back, or the context would refer to a destroyed object after the test.
        tenroCtx().USER_INFO = &me;
    }
    void TearDown() override
    {
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }
    // Sends one message synchronously through the dispatcher. The message exists only for this
    // call, so whatever a receiver wants to keep, it must copy.
    void rec(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, msgid, std::move(body)));
    }

    TFrameRecWnd wnd;
    TRecTargets tg;
    TTenroUserInfo me;
    TTenroUserInfo *prevUser = nullptr;
};

// One message and the complete log it must produce. An empty log means that the message is
// accepted without reaching a receiver. The body is a factory because sending consumes it.
struct TRecCase
{
    int kind, msgid;
    TBody body;
    QStringList log;
};

} // namespace

// Each reply or notice reaches its receiver with the values of its body.
TEST_F(Receivers, EveryNoticeReachesItsTarget)
{
    // Room 7 has to be open and a classroom: the 502 to 510 notices address it, and the user
    // change 105 also reaches it.
    tg.add_Room(7, FRMTP_CLASS);
    // The explicit length is needed because the data contains a zero byte; without it the array
    // would end after the first byte.
    const QByteArray voice("\xff\x00\xfe\x80", 4);
    // Several rows differ only in a mark the receiver gets: 162 and 2001 both report room 7, with
    // 1 and 0, and 103 and 104 fill the user list with marks 3 and 2. Empty lists differ too: 102
    // without rooms makes no call, while 104 without users still passes an empty list on. A single
    // room (108) needs seven items; with six it is dropped without an error.
    const TRecCase cases[] = {
        {1, 913, [] { return ser_Int(301); }, {"CrtGameRoom 301"}},
        {1, 920, [] { return Q(ser_Int(301), ser_Int(3)); }, {"SetGmRmChallanger 301 3"}},
        {2, 109, [] { return ser_Null(); }, {"UDPOK"}},
        {1, 123, [] { return ser_Null(); }, {}},
        {1, 141, [] { return user_Rec("u2", "n2"); }, {"RspAddUserToSAct 3 u2 n2"}},
        {1, 147, [] { return Q(ser_Str("u3")); }, {"RspAddUserToSAct 2 u3 "}},
        {1, 143, [] { return ser_Str("u2"); }, {"RspDelUserToSAct 3 u2"}},
        {1, 149, [] { return ser_Str("u3"); }, {"RspDelUserToSAct 2 u3"}},
        {0, 2103, [] { return ser_Null(); }, {"RecServerHeartBeatInfo"}},
        // The in-game heartbeat's answer shows the link is alive; it never ends the session.
        {0, 2101, [] { return ser_Int(1); }, {"AbnormalDisConnect"}},
        {0, 1200, [] { return Q(ser_Int(7), ser_Str("u2"), ser_Str("n2")); }, {"DisConnectSomeOne 7 u2 n2"}},
        {0,
         1202,
         [] {
             // The body has the names before the clocks, while the receiver gets the clocks first,
             // so the log shows 600/3 and 500/2 ahead of "own".
             return Q(ser_Int(7), ser_Str("own"), ser_Str("u2"), Q(ser_Int(600), ser_Int(3)),
                      Q(ser_Int(500), ser_Int(2)), ser_Str("u2"));
         },
         {"BackToGmOther 7 600/3 500/2 own u2 u2"}},
        {0, 1204, [] { return Q(ser_Int(7), ser_Str("u2"), ser_Str("n2")); }, {"DisConnectUserGmLose 7 u2 n2"}},
        {0, 1205, [] { return ser_Int(7); }, {"GmFailByDisconnect 7"}},
        {1, 830, [] { return ser_Int(7); }, {"GMNotValid 7"}},
        {0, 1249, [] { return ser_Int(7); }, {"RecCanDiscuss 7"}},
        {1, 152, [] { return Q(ser_Str("u2"), ser_Str("")); }, {"RecSendShortMsg u2 "}},
        {1, 162, [] { return ser_Int(7); }, {"RecTickOffRm 7 1"}},
        {1, 2001, [] { return ser_Int(7); }, {"RecTickOffRm 7 0"}},
        {1, 164, [] { return ser_Int(7); }, {"RecForbidMsg 7 1"}},
        {1, 166, [] { return ser_Int(7); }, {"RecPermitMsg 7"}},
        {1, 2003, [] { return Q(ser_Bool(false), ser_Int(600), ser_Bool(true)); }, {"RecIsTickOffPtFm 600 1"}},
        {1,
         2005,
         [] { return Q(ser_Null(), ser_Int(60), ser_Bool(true), ser_Bool(false)); },
         {"RecIsFbtMsgAll 60 1 0"}},
        {1, 2007, [] { return Q(ser_Int(7), ser_Int(2)); }, {"GMRMNtMngResult 7 2"}},
        {1, 2009, [] { return Q(ser_Int(7), ser_Str("u2"), ser_Int(3), ser_Str("why")); }, {"NtMngBeCalled 7 u2 3"}},
        {1,
         2014,
         [] { return Q(ser_Int(1), ser_Int(2), ser_Str("u2"), ser_Str("n2"), ser_Int(60)); },
         {"hall.dShowMngDlg_Rst 1 2 u2 n2 60"}},
        {1, 2012, [] { return Q(ser_Bool(true), ser_Bool(false), ser_Int(0), ser_Str("hi")); }, {"hall <mng>hi"}},
        {1, 62, [voice] { return Q(ser_Int(7), ser_Bytes(voice)); }, {"SoundData 7 ff00fe80"}},
        {1, 502, [] { return Q(ser_Int(7), ser_Str("u2"), ser_Int(1)); }, {"room7.WhoMicPw u2 1"}},
        {1, 504, [] { return Q(ser_Int(7), ser_Bool(true)); }, {"room7.PmFtDgm 1"}},
        {1, 506, [] { return Q(ser_Int(7), ser_Bool(false)); }, {"room7.PmFtHnd 0"}},
        {1, 508, [] { return Q(ser_Int(7), ser_Str("u2"), ser_Bool(true)); }, {"room7.UsACHnd u2 1"}},
        {1, 509, [] { return Q(ser_Int(7), ser_Int(300)); }, {"room7.OwDisnt 300"}},
        {1, 510, [] { return ser_Int(7); }, {"room7.OwDsOff"}},
        {0, 991, [] { return ser_Int(5); }, {"hall.roomAll_Delete 5"}},
        {2, 108, [] { return room_Rec(5, 7); }, {"hall.roomAll_Add 5 1"}},
        {2, 108, [] { return room_Rec(5, 6); }, {}},
        {2, 102, [] { return Q(room_Rec(5), room_Rec(6)); }, {"hall.roomAll_Add [5,6]"}},
        {2, 102, [] { return Q(); }, {}},
        {2, 103, [] { return Q(user_Rec("u2", "a"), user_Rec("u3", "b")); }, {"hall.user_Add 3 [u2,u3]"}},
        {2, 104, [] { return Q(); }, {"hall.user_Add 2 []"}},
        {2,
         105,
         [] { return user_Rec("u2", "a"); },
         {"hall.user_Add 1 u2 1", "room7.update_user u2", "sgrp_UsIfStsChg u2"}},
        {2, 106, [] { return ser_Str("u2"); }, {"hall.user_Delete 1 u2"}},
    };
    for (const TRecCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.msgid).toStdString());
        // The targets are shared by all rows, so the log must be emptied to judge each message
        // alone.
        tg.m_Log.clear();
        rec(c.kind, c.msgid, c.body());
        EXPECT_EQ(tg.m_Log, c.log);
    }
    // Checked once for the whole table: rows with an empty log must have been dropped quietly, not
    // rejected with an exception.
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join('\n').toStdString();
}

// A body that lacks an item reaches no receiver; the dispatcher reports it.
TEST_F(Receivers, ShortBodiesReachNoReceiver)
{
    // Four bodies are too short; the 913 body has the wrong kind, as the text "301" is not
    // converted to a number. Each must leave exactly one error, in sending order.
    rec(1, 920, Q(ser_Int(301)));
    rec(0, 1200, Q(ser_Int(7), ser_Str("u2")));
    rec(1, 2005, Q(ser_Null(), ser_Int(60), ser_Bool(true)));
    rec(1, 913, ser_Str("301"));
    rec(1, 121, Q(ser_Str("u2")));
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_EQ(wnd.m_Errors,
              (QStringList{"exception 920", "exception 1200", "exception 2005", "exception 913", "exception 121"}));
}

// Classroom and room notices for a room that is not open do nothing.
TEST_F(Receivers, RoomNotOpenDoesNothing)
{
    // Only room 8 is open while the notices name room 7, so finding some open classroom is not
    // enough: the number has to match.
    tg.add_Room(8, FRMTP_CLASS);
    rec(1, 502, Q(ser_Int(7), ser_Str("u2"), ser_Int(1)));
    rec(1, 510, ser_Int(7));
    rec(1, 509, Q(ser_Int(7), ser_Int(300)));
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_EQ(tg.bean.get_LotteryRm(7), nullptr);
    EXPECT_TRUE(wnd.m_Errors.isEmpty());

    // Without any targets every notice is dropped quietly.
    TKZGnrlTargets saved = gnrlTargets();
    // The global targets are swapped for empty ones and restored before the checks. Room 8 is open
    // in the fake, so the silence that follows comes from the missing targets and not from an
    // unknown room.
    gnrlTargets() = TKZGnrlTargets{};
    rec(1, 502, Q(ser_Int(8), ser_Str("u2"), ser_Int(1)));
    rec(1, 162, ser_Int(8));
    rec(2, 101, Q(user_Rec("10086", "x")));
    gnrlTargets() = saved;
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// The all-users list updates the own record only from the own user's entry.
TEST_F(Receivers, UserListNeverReplacesTheOwnIdentity)
{
    // The own entry stands second here and is ignored for the own record: nickname and
    // organisation stay "me" and 44. Only a list that begins with the own user updates it, as the
    // next message shows. The hall receives both users either way.
    rec(2, 101, Q(user_Rec("u2", "other", 9), user_Rec("10086", "renamed", 55)));
    EXPECT_EQ(me.user_id, QStringLiteral("10086"));
    EXPECT_EQ(me.user_nickname, QStringLiteral("me"));
    EXPECT_EQ(me.user_orgid, 44);
    EXPECT_EQ(tg.m_Log, QStringList{"hall.user_Add 1 [10086,u2]"});

    rec(2, 101, Q(user_Rec("10086", "renamed", 55), user_Rec("u2", "other", 9)));
    EXPECT_EQ(me.user_nickname, QStringLiteral("renamed"));
    EXPECT_EQ(me.user_orgid, 55);
    EXPECT_EQ(me.omny_gold, 500); // balances are not in the record

    // A first element that is not a record changes nothing.
    rec(2, 101, Q(ser_Str("10086"), user_Rec("u2", "other", 9)));
    // The text in first place equals the own id, but it is no user record, so it must not count as
    // the own entry.
    EXPECT_EQ(me.user_nickname, QStringLiteral("renamed"));
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// The settings reply carries seven switches; the other six keep their values.
TEST_F(Receivers, SettingsReplyKeepsWhatItDoesNotCarry)
{
    // All thirteen switches start as true, so that a switch wrongly reset to its default would be
    // noticed.
    USER_SETTING all;
    for (bool USER_SETTING::*f :
         {&USER_SETTING::IS_RCGMINVAT, &USER_SETTING::IS_RCCCHSGMINVAT, &USER_SETTING::IS_RCICHSGMINVAT,
          &USER_SETTING::IS_RCGMINVAT_PD, &USER_SETTING::IS_RCGMINVAT_WZQ, &USER_SETTING::IS_RCRMINVAT,
          &USER_SETTING::IS_RCRMINVAT_CCHS, &USER_SETTING::IS_RCRMINVAT_ICHS, &USER_SETTING::IS_RCRMINVAT_PD,
          &USER_SETTING::IS_RCRMINVAT_WZQ, &USER_SETTING::IS_NMAILADLG, &USER_SETTING::IS_RCBETMSG,
          &USER_SETTING::IS_ACGRPCT})
        all.*f = true;
    tg.m_Settings = all;
    rec(1, 203,
        Q(ser_Bool(false), ser_Bool(true), ser_Bool(false), ser_Bool(true), ser_Bool(false), ser_Bool(false),
          ser_Bool(false)));
    USER_SETTING want = all;
    // The five false items turn these switches off. The other eight stay true: two because the
    // reply says so, six because it does not carry them.
    want.IS_RCGMINVAT = want.IS_RCICHSGMINVAT = want.IS_RCGMINVAT_WZQ = want.IS_NMAILADLG = want.IS_ACGRPCT = false;
    EXPECT_EQ(tg.m_Settings, want);
    EXPECT_EQ(tg.m_Log, QStringList{"RspUserSetInfo"});

    // A reply with six switches changes nothing.
    tg.m_Log.clear();
    // All six values are true while five current switches are false, so even a partly applied
    // reply would change the settings.
    rec(1, 203, Q(ser_Bool(true), ser_Bool(true), ser_Bool(true), ser_Bool(true), ser_Bool(true), ser_Bool(true)));
    EXPECT_EQ(tg.m_Settings, want);
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// Sends a complete user card and checks both the copied values and the order of the dialog calls,
// then repeats the call with the dialog already on screen.
TEST_F(Receivers, UserCardFillsTheDialog)
{
    auto body = std::make_unique<TTENRONETSERSequenceObject>();
    body->add(ser_Str("u2"));
    body->add(ser_Str(QString::fromUtf8("乙")));
    body->add(ser_Int(86));
    body->add(ser_Int(12));
    body->add(ser_Bool(true));
    for (int k = 0; k < 5; ++k)
        body->add(ser_Int(1000 + k));
    body->add(ser_Str("f1"));
    body->add(ser_Str("2026-12-01"));
    body->add(ser_Str("9000000000"));
    // Five blocks of fourteen items each. The values encode block and position, so a read shifted
    // by one item gives a visibly different value: block 3 ends its texts with g3s6, and block 4
    // ends its numbers with 404.
    for (int k = 0; k < 5; ++k) {
        body->add(ser_Int(10 * k + 1));
        body->add(ser_Int(10 * k + 2));
        for (int s = 0; s < 7; ++s)
            body->add(ser_Str(QStringLiteral("g%1s%2").arg(k).arg(s)));
        for (int c = 0; c < 5; ++c)
            body->add(ser_Int(100 * k + c));
    }
    body->add(ser_Int(77));
    body->add(ser_Str("pos"));
    // Each position has four numbers; the checks below rely on the room number being the first and
    // the room type the third.
    body->add(Q(Q(ser_Int(7), ser_Int(1), ser_Int(3), ser_Int(2)), Q(ser_Int(8), ser_Int(0), ser_Int(1), ser_Int(1))));
    body->add(ser_Int(2));
    // Guards the hand-built body: 13 leading items, 5 times 14 for the blocks and 4 closing ones
    // make 87. It has to run before the move, which leaves body empty.
    ASSERT_EQ(body->count(), 87);
    rec(1, 121, std::move(body));

    // With no dialog registered, one is created and filled before it is shown, so it never appears
    // without data.
    EXPECT_EQ(tg.m_Log, (QStringList{"del_Dlg 101", "hall.SrchUser 1", "crtDlg_UserInfo", "set_UsAllInfo u2",
                                     "showDlg_InCenter", "to_ShowUsPosDrt", "JUsGrpInfo_EnbSrchUser"}));
    const TKZUserClrInfo &c = tg.m_Card;
    EXPECT_EQ(c.usnick, QString::fromUtf8("乙"));
    EXPECT_EQ(c.qxscr[4], 1004);
    EXPECT_EQ(c.virmoney, QStringLiteral("9000000000"));
    EXPECT_EQ(c.gm[0].level, 1);
    EXPECT_EQ(c.gm[2].maxct, 22);
    EXPECT_EQ(c.gm[3].csmctscr, QStringLiteral("g3s6"));
    EXPECT_EQ(c.gm[4].qxctchp_csm, 404);
    EXPECT_EQ(c.qxgv_points, 77);
    ASSERT_EQ(c.posinfo.size(), 2);
    EXPECT_EQ(c.posinfo[0].uspos_roomtype, 3);
    EXPECT_EQ(c.posinfo[1].uspos_roomid, 8);

    // A registered, visible dialog comes to the front; mark 0 does not switch pages.
    TKZUserClrInfo again;
    tg.m_UserDlgVisible = true;
    tg.m_Log.clear();
    // A default card has an empty id, hence the bare "set_UsAllInfo " in the log. No dialog is
    // created this time, and the whole card is replaced, so the two earlier positions are gone.
    tg.bean.dRec_Grl_UserClrInfo(again);
    EXPECT_EQ(tg.m_Log, (QStringList{"del_Dlg 101", "hall.SrchUser 1", "set_UsAllInfo ", "bring_ToFront",
                                     "JUsGrpInfo_EnbSrchUser"}));
    EXPECT_TRUE(tg.m_Card.posinfo.isEmpty());
}

// The own return to a game: clocks, rules (item 0 of the rules is anything), moves and users.
TEST_F(Receivers, ReturnToGameCarriesTheWholeState)
{
    // Builds the whole body around a given list of moves, so both messages differ in that list
    // only.
    auto body = [](std::unique_ptr<TTENRONETSERObject> stones) {
        return Q(
            ser_Int(7), Q(ser_Int(600), ser_Int(3)), Q(ser_Int(500), ser_Int(2)), ser_Str("u2"), ser_Bool(true),
            ser_Str("u3"), ser_Int(4),
            Q(ser_Str("anything"), Q(ser_Int(1800), ser_Int(30), ser_Int(3)),
              Q(ser_Int(2), ser_Int(1), ser_Int(19), ser_Int(0), ser_Int(3), ser_Bool(true), ser_Int(15), ser_Int(1))),
            std::move(stones), Q(ser_Str("u2"), ser_Str("u3")));
    };
    rec(0, 1201, body(Q(Q(ser_Int(1), ser_Int(3), ser_Int(15)), Q(ser_Int(2), ser_Int(15), ser_Int(15)))));
    // A game without moves yet is valid: the call goes out with an empty list, unlike the two-item
    // body further down, which causes no call.
    rec(0, 1201, body(Q()));
    EXPECT_EQ(
        tg.m_Log,
        (QStringList{"BackToGmSelf 7 600/3 500/2 u2 1 u3 4 rule 1800 30 3 2 1 19 0 3 1 15 1 [1:3,15 2:15,15] [u2,u3]",
                     "BackToGmSelf 7 600/3 500/2 u2 1 u3 4 rule 1800 30 3 2 1 19 0 3 1 15 1 [] [u2,u3]"}));
    tg.m_Log.clear();
    rec(0, 1201, Q(ser_Int(7), Q(ser_Int(600), ser_Int(3))));
    EXPECT_TRUE(tg.m_Log.isEmpty());
}

// One call removes one entry per list, the first match: {5, 9, 5} becomes {9, 5}, not {9}.
TEST_F(Receivers, RoomDestroyedLeavesTheBanListsOnce)
{
    tg.m_FbdEnter = {5, 9, 5};
    tg.m_FbdChat = {9, 5};
    tg.bean.dRec_Grl_RoomDestroy(5);
    EXPECT_EQ(tg.m_FbdEnter, (QList<int>{9, 5}));
    EXPECT_EQ(tg.m_FbdChat, QList<int>{9});
}

// A failing room frame does not stop the others or the club update.
TEST_F(Receivers, UserChangeWalksEveryRoomTab)
{
    tg.add_Room(7, 2);
    // This frame throws when updated. It sits between two working ones, so the log proves that the
    // loop goes on after the failure and that the club update still follows.
    tg.add_Room(8, 2)->m_Throw = true;
    tg.add_Room(9, 2);
    auto u = std::make_unique<TTenroUserInfo>();
    u->user_id = QStringLiteral("u2");
    tg.bean.dRec_Grl_UserLgInOrUpd(u.get());
    // A null user must add nothing; the log below holds the calls of the first user only.
    tg.bean.dRec_Grl_UserLgInOrUpd(nullptr);
    EXPECT_EQ(tg.m_Log, (QStringList{"hall.user_Add 1 u2 1", "room7.update_user u2", "room9.update_user u2",
                                     "sgrp_UsIfStsChg u2"}));
}

// The first flag decides the reach. When it is true, the text goes to the hall alone with the
// <mng> mark, even though the second flag is set too. When only the second is true, hall, active
// room and club get it with the room number. With neither, nothing is sent.
TEST_F(Receivers, ModeratorNotices)
{
    TRecRoom *active = tg.add_Room(7, 2);
    tg.m_Active = active;
    tg.bean.dRec_MngSysMsg(false, false, 0, QString());
    EXPECT_TRUE(tg.m_Log.isEmpty());
    tg.bean.dRec_MngSysMsg(false, true, 12, "go");
    tg.bean.dRec_MngSysMsg(true, true, 0, "hall");
    EXPECT_EQ(tg.m_Log,
              (QStringList{"hall <room 12>go", "room7.add_ChatMsg <room 12>go", "club <room 12>go", "hall <mng>hall"}));
}

// The active room is a classroom, so the ExScl variant skips it, while the plain variant writes to
// it as well. The flag adds the club, which is why only "n" appears there.
TEST_F(Receivers, WebNoticesLeaveClassroomsOut)
{
    tg.m_Active = tg.add_Room(7, FRMTP_CLASS_LKON);
    tg.bean.doSendWebMsgToAllRm_ExScl("n", true);
    tg.bean.doSendWebMsgToAllRm_ExScl("m", false);
    tg.bean.doSendWebMsgToAllRm("o", false);
    EXPECT_EQ(tg.m_Log, (QStringList{"hall n", "club n", "hall m", "hall o", "room7.add_ChatMsg o"}));
}

// The first argument selects the audience: -1 goes to the hall, 44 to the club because it is the
// own user's organisation, and 45 to nobody. A null diagram and one from a blocked sender are
// dropped, although -1 would otherwise deliver them.
TEST_F(Receivers, SharedDiagrams)
{
    tg.m_Blocked = QStringList{"bad"};
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("u2");
    tg.bean.dRec_HGpSmcDgm(-1, &d);
    tg.bean.dRec_HGpSmcDgm(44, &d);
    tg.bean.dRec_HGpSmcDgm(45, &d);
    tg.bean.dRec_HGpSmcDgm(-1, nullptr);
    d.sdgm_usid = QStringLiteral("bad");
    tg.bean.dRec_HGpSmcDgm(-1, &d);
    EXPECT_EQ(tg.m_Log, (QStringList{"hall.rec_UsScmDgm d1", "sgrp_UsScmDgm d1"}));
}

// Without a number the finder returns the last open room of its kind, here room 5 and not room 3.
// With a number, the kind must match too: room 4 exists but is no lottery room, so the result is
// null.
TEST_F(Receivers, RoomFinders)
{
    TRecRoom *l1 = tg.add_Room(3, FRMTP_LOTTERY);
    tg.add_Room(4, FRMTP_REWARD);
    TRecRoom *l2 = tg.add_Room(5, FRMTP_LOTTERY);
    tg.add_Room(6, FRMTP_NETBOC);
    EXPECT_EQ(tg.bean.get_LotteryRm(), l2);
    EXPECT_EQ(tg.bean.get_LotteryRm(3), l1);
    EXPECT_EQ(tg.bean.get_LotteryRm(4), nullptr);
    EXPECT_NE(tg.bean.get_RewardRm(4), nullptr);
    EXPECT_NE(tg.bean.get_NetBocRm(6), nullptr);
    EXPECT_EQ(tg.bean.get_NetBocRm(5), nullptr);
}

TEST_F(Receivers, QuickGameCountsAndLoginSteps)
{
    // With two arguments the first is the index and the second the count; with five, all are
    // counts, reported for the indexes 0 to 4 in turn.
    tg.bean.dRec_GmRdy_UsCount(1, 30);
    tg.bean.dRec_GmRdy_UsCount(5, 6, 7, 8, 9);
    tg.bean.dRec_Grl_SckUsDoRgs(3008);
    tg.bean.dRec_Grl_LoginSussIfOver();
    EXPECT_EQ(tg.m_Log,
              (QStringList{"hall.usnote_UpdUsCt 1 30 1", "hall.usnote_UpdUsCt 0 5 1", "hall.usnote_UpdUsCt 1 6 1",
                           "hall.usnote_UpdUsCt 2 7 1", "hall.usnote_UpdUsCt 3 8 1", "hall.usnote_UpdUsCt 4 9 1",
                           "UsDoRgs 3008", "dts_RecLoginSussOver"}));
}

// Bodies of every wrong shape reach no receiver and crash nothing; what a message class
// could not read is reported through the dispatcher.
TEST_F(Receivers, MalformedBodiesAreRejectedCleanly)
{
    tg.add_Room(7, FRMTP_CLASS);
    const QPair<int, int> rows[] = {{1, 913},  {1, 920},  {1, 121},  {1, 141},  {1, 147},  {1, 143},  {1, 149},
                                    {1, 203},  {0, 1200}, {0, 1201}, {0, 1202}, {0, 1204}, {0, 1205}, {1, 830},
                                    {0, 1249}, {1, 152},  {1, 162},  {1, 164},  {1, 166},  {1, 2001}, {1, 2003},
                                    {1, 2005}, {1, 2007}, {1, 2009}, {1, 2012}, {1, 2014}, {1, 62},   {1, 502},
                                    {1, 504},  {1, 506},  {1, 508},  {1, 509},  {1, 510},  {0, 991},  {2, 102},
                                    {2, 101},  {2, 103},  {2, 104},  {2, 105},  {2, 106},  {2, 108}};
    // The shapes are no body, a null value, a lone text, an empty Sequence and two long Sequences
    // with unsuitable elements.
    const std::function<std::unique_ptr<TTENRONETSERObject>()> bodies[] = {
        [] { return nullptr; },
        [] { return ser_Null(); },
        [] { return ser_Str("x"); },
        [] { return Q(); },
        [] {
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            // Ninety items exceed even the 87 of the user card, so a check of the length alone
            // would let these bodies through and the kinds have to be checked as well.
            for (int i = 0; i < 90; ++i)
                q->add(ser_Null());
            return std::unique_ptr<TTENRONETSERObject>(std::move(q));
        },
        [] {
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            for (int i = 0; i < 90; ++i)
                q->add(Q(ser_Str("s"), ser_Bool(true)));
            return std::unique_ptr<TTENRONETSERObject>(std::move(q));
        },
    };
    for (const auto &[kind, id] : rows)
        for (const auto &b : bodies) {
            SCOPED_TRACE(id);
            tg.m_Log.clear();
            R::do_ReceiveTrs(*ser_Message(kind, id, b()));
            // Only the list notices accept such bodies (they hand on what they could read),
            // and the removals, whose body is a single text.
            for (const QString &line : tg.m_Log)
                EXPECT_TRUE(line.startsWith("hall.user_") || line.startsWith("hall.roomAll_")
                            || line.startsWith("RspAddUserToSAct") || line.startsWith("RspDelUserToSAct")
                            || line.startsWith("room7.update_user") || line.startsWith("sgrp_UsIfStsChg"))
                    << line.toStdString();
        }
    // None of the bodies contains the own id, so no partial record may have overwritten the own
    // user.
    EXPECT_EQ(me.user_id, QStringLiteral("10086"));
}
