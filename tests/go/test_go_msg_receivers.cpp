/*
 * Sends Go messages through the dispatcher and checks which receiver is called, with which values,
 * or which error is shown instead. The fixture registers the handlers, and its feed wraps a body
 * into a message; calls and errors then gather as text in two separate logs that the tables are
 * compared with. Those logs grow from message to message, so the table loops clear them before
 * each feed. The registry and the target sets are shared by all tests, so a test that replaces
 * targets puts the old ones back.
 */
#include "CGoMsgFakes.h"

#include "CKZGnrlTrsBean.h"
#include "IHallLookup.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

class GoReceivers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is static and may still hold handlers from another test, so it is emptied
        // before the Go handlers are registered.
        R::clear_AllTrs();
        reg_GoTrs();
    }
    void TearDown() override { R::clear_AllTrs(); }
    // Delivers one message and takes over its body. It neither clears the logs nor returns them;
    // callers do both around it.
    void feed(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
    }
    TFrameRecWnd wnd;
    TGoRecTargets tg;
};

// One message and the single call it should cause. The body is a maker function because each
// message consumes its body.
struct TRecCase
{
    int kind, head;
    TBody body;
    const char *call; // "" when no handler may be called
};

// Room, three values and eight values, nested as in the message. The receiver gets them flat with
// the flag as 1, so room 7 is logged as "7 1800 30 3 1 2 19 2 3 1 375 1".
std::unique_ptr<TTENRONETSERObject> rule_Group(int room)
{
    return ser_Seq(
        ser_Int(room), ser_Seq(ser_Int(1800), ser_Int(30), ser_Int(3)),
        ser_Seq(ser_Int(1), ser_Int(2), ser_Int(19), ser_Int(2), ser_Int(3), ser_Bool(true), ser_Int(375), ser_Int(1)));
}

} // namespace

// Each message reaches its main-window receiver with the values in the receiver's order.
TEST_F(GoReceivers, MessagesReachTheirReceivers)
{
    // For 1/601 the first number picks the call: 0 is OK, 1 is cancel, 2 shows the request dialog
    // with the nested rule group, and 3 calls nothing. The same heads under another kind, 0/601
    // and 1/602, call nothing either. Several heads share dotrs_RecRMReGMQuery and differ in its
    // last value: 611 and 613 give 1, 621 and 623 give 2, while 631 takes it from the body, where
    // 2 gives 4 and 1 gives 3.
    const TRecCase cases[] = {
        {0, 4, [] { return ser_Str("u2"); }, "dotrs_RecGMApply u2"},
        {1, 3, [] { return ser_Seq(ser_Int(1), ser_Str("u2"), ser_Bool(true)); }, "dotrs_RecGMResponse 1 u2 1"},
        {1, 10, [] { return ser_Str("u2"); }, "dts_RecUsCNotRspGmAppByRmOvFw u2"},
        {1, 11, [] { return ser_Seq(ser_Str("u2"), ser_Int(1)); }, "dts_RecRmOvFwByGmApp u2 1"},
        {1, 40, [] { return ser_Seq(ser_Int(7), ser_Int(1), ser_Int(50), ser_Int(2)); }, "dRec_NmGmRwdInfo 7 1 50 2"},
        {0, 602, [] { return rule_Group(7); }, "dotrs_ShowGmReqDlg 7 1800 30 3 1 2 19 2 3 1 375 1"},
        {1, 601, [] { return ser_Seq(ser_Int(0), ser_Int(7)); }, "dotrs_GMPlayOK 7"},
        {1, 601, [] { return ser_Seq(ser_Int(1), ser_Int(7)); }, "dotrs_GMPlayCancel 7"},
        {1, 601, [] { return ser_Seq(ser_Int(2), rule_Group(8)); },
         "dotrs_ShowGmReqDlg 8 1800 30 3 1 2 19 2 3 1 375 1"},
        {1, 601, [] { return ser_Seq(ser_Int(3), ser_Int(7)); }, ""},
        {1, 602, [] { return rule_Group(7); }, ""},
        {0, 601, [] { return rule_Group(7); }, ""},
        {0, 606, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, "dotrs_GMBegin 7 u1 1"},
        {0, 708, [] { return ser_Int(7); }, "dotrs_GMStdOffRequest 7"},
        {1, 709, [] { return ser_Seq(ser_Int(7), ser_Bool(false)); }, "dotrs_GMStdOffResponse 7 0"},
        {0, 706, [] { return ser_Int(7); }, "dotrs_GMSurrend 7"},
        {0, 712, [] { return ser_Int(7); }, "dotrs_GMTimeFlow 7"},
        {2, 107, [] { return ser_Seq(ser_Int(7), ser_Int(1), ser_Str("u1"), ser_Str("u2")); },
         "dotrs_CrtGameRoom 7 1 u1 u2"},
        {2, 107, [] { return ser_Seq(ser_Int(7), ser_Int(1), ser_Str("u1")); }, ""},
        {0, 701,
         [] {
             // The receiver's order differs from the message's: the id comes before the room, and
             // the stone is turned from colour, x, y into x, y, colour. So 7, u1, 1200, 3, [2, 3,
             // 15] becomes u1 7 3 15 2 1200 3.
             return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1200), ser_Int(3),
                            ser_Seq(ser_Int(2), ser_Int(3), ser_Int(15)));
         },
         "dotrs_PlayGoStone u1 7 3 15 2 1200 3"},
        {0, 704, [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1200), ser_Int(3)); },
         "dotrs_PlayPassOne u1 7 1200 3"},
        {0, 702, [] { return ser_Int(7); }, "dotrs_GMRegRequest 7"},
        {1, 703, [] { return ser_Seq(ser_Int(7), ser_Bool(true)); }, "dotrs_GMRegResponse 7 1"},
        // counting and rematch
        {0, 801, [] { return ser_Int(7); }, "dotrs_GMAPPCalcReq 7"},
        {0, 802, [] { return ser_Seq(ser_Int(7), ser_Bool(true)); }, "dotrs_GMAPPCalcRsp 7 1"},
        {0, 807, [] { return ser_Int(7); }, "dotrs_GMContinue 7"},
        {0, 803, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(2), ser_Int(3), ser_Int(15))); },
         "dotrs_GMCalcDeadStone 7 3 15 2"},
        {0, 808, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(1), ser_Int(0), ser_Int(18))); },
         "dotrs_GMCalcDBAlive 7 0 18 1"},
        {0, 804, [] { return ser_Int(7); }, "dotrs_GMCalOVERReq 7"},
        {0, 805, [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Str("B+3.5")); },
         "dotrs_GMCalResultReq 7 u1 B+3.5"},
        {0, 806, [] { return ser_Int(7); }, "dotrs_GMCalAgreeRst 7"},
        {0, 617, [] { return ser_Int(7); }, "dotrs_RspReGM 7"},
        {0, 618, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, "dotrs_RspReGM 7 u2"},
        {0, 611, [] { return ser_Int(7); }, "dotrs_RecRMReGMQuery 7 1"},
        {0, 613, [] { return ser_Int(7); }, "dotrs_RecRMReGMQuery 7 1"},
        {0, 621, [] { return ser_Int(7); }, "dotrs_RecRMReGMQuery 7 2"},
        {0, 623, [] { return ser_Int(7); }, "dotrs_RecRMReGMQuery 7 2"},
        {0, 631, [] { return ser_Seq(ser_Int(7), ser_Int(2)); }, "dotrs_RecRMReGMQuery 7 4"},
        {0, 631, [] { return ser_Seq(ser_Int(7), ser_Int(1)); }, "dotrs_RecRMReGMQuery 7 3"},
        {0, 633, [] { return ser_Seq(ser_Int(7), ser_Int(0)); }, "dotrs_RecRMReGMQuery 7 3"},
        {1, 615, [] { return ser_Seq(ser_Int(7), ser_Bool(false)); }, "dotrs_RecCHRspReGM 7 0"},
    };
    for (const TRecCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        // Both logs must start empty, because the check below compares the whole call log and not
        // just its last line.
        tg.m_Log.clear();
        wnd.m_Errors.clear();
        feed(c.kind, c.head, c.body());
        // An empty call text has to become an empty list; a list with one empty string wouldn't
        // match a log without calls.
        const QStringList want = *c.call ? QStringList{QString::fromUtf8(c.call)} : QStringList{};
        EXPECT_EQ(tg.m_Log, want);
        // Cases that call nothing must also be quiet: an ignored message, such as 1/601 with 3,
        // isn't an error.
        EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
    }
}

// Short or mistyped bodies call nothing: the classes that check a count answer 1001 (shown
// with the head), the others fail their read and the dispatcher's exception path drops them.
TEST_F(GoReceivers, MalformedBodiesFailCleanly)
{
    struct TBad
    {
        int kind, head;
        TBody body;
        const char *error;
    };
    // The second 601 case has a correct outer list and fails on the rule group inside it, so that
    // check goes deeper than the first level. 1/22 carries four counts where five are needed. In
    // 0/701 a room sent as the text "7" fails, because texts aren't converted to numbers.
    const TBad cases[] = {
        {1, 601, [] { return ser_Seq(ser_Int(0)); }, "error 601 1001"},
        {1, 601, [] { return ser_Seq(ser_Int(2), ser_Seq(ser_Int(8), ser_Seq(ser_Int(1)))); }, "error 601 1001"},
        {1, 601, [] { return ser_Str("x"); }, "error 601 1001"},
        {0, 602, [] { return ser_Seq(ser_Int(7), ser_Seq()); }, "error 602 1001"},
        {0, 802, [] { return ser_Seq(ser_Int(7)); }, "error 802 1001"},
        {0, 805, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, "error 805 1001"},
        {0, 805, [] { return ser_Int(7); }, "error 805 1001"},
        {0, 701,
         [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1200), ser_Int(3), ser_Seq(ser_Int(2), ser_Int(3))); },
         "exception 701"},
        {0, 701, [] { return ser_Seq(ser_Str("7"), ser_Str("u1"), ser_Int(1200), ser_Int(3), ser_Seq()); },
         "exception 701"},
        {0, 704, [] { return ser_Seq(ser_Int(7)); }, "exception 704"},
        {0, 706, [] { return ser_Null(); }, "exception 706"},
        {0, 706, [] { return nullptr; }, "exception 706"},
        {0, 803, [] { return ser_Seq(ser_Int(7), ser_Int(2)); }, "exception 803"},
        {0, 631, [] { return ser_Int(7); }, "exception 631"},
        {1, 22, [] { return ser_Seq(ser_Int(1), ser_Int(2), ser_Int(3), ser_Int(4)); }, "exception 22"},
    };
    for (const TBad &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        tg.m_Log.clear();
        wnd.m_Errors.clear();
        feed(c.kind, c.head, c.body());
        // No call may be logged, so a handler has to finish reading before it calls its receiver.
        EXPECT_TRUE(tg.m_Log.isEmpty()) << tg.m_Log.join(';').toStdString();
        // Exactly one line is expected: a body is reported by code or by exception, not by both.
        EXPECT_EQ(wnd.m_Errors, QStringList{QString::fromUtf8(c.error)});
    }
}

// Without the main window's targets a message is read and dropped quietly.
TEST(GoReceiversNoTargets, NothingToCallIsNoError)
{
    // This test doesn't use the fixture, so it registers the handlers itself and clears them again
    // at its end.
    R::clear_AllTrs();
    reg_GoTrs();
    TFrameRecWnd wnd;
    TTenroGoTargets prev = goTargets();
    // Empties every Go target at once. The copy in prev is written back after the two messages,
    // since later tests share these targets.
    goTargets() = {};
    // Both bodies are well formed, so any error line would come from the missing targets and not
    // from the reading.
    R::do_ReceiveTrs(*ser_Message(
        0, 701,
        ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1), ser_Int(1), ser_Seq(ser_Int(1), ser_Int(0), ser_Int(0)))));
    R::do_ReceiveTrs(*ser_Message(1, 601, ser_Seq(ser_Int(0), ser_Int(7))));
    goTargets() = prev;
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
    R::clear_AllTrs();
}

namespace {

// The hall's user-count note, the only hall operation the ready counts reach.
class TReadyHall : public IHallLookup
{
public:
    void user_updprops(const QList<TTenroUserPropUpd> &) override { }
    void roomall_updprops(const QList<TTenroRoomPropUpd> &) override { }
    void dRec_GmApplyAnswer(bool) override { }
    // Not cleared between messages, so one list can show the notes of several messages in order.
    QStringList m_Log;
    void usnote_UpdUsCt(int chstype, int uscut, bool isgmrdy) override
    {
        // Written as game kind, count and flag, so kind 2 with 17 users and the flag set gives
        // "2:17:1".
        m_Log << QStringLiteral("%1:%2:%3").arg(chstype).arg(uscut).arg(isgmrdy);
    }
    void user_Add(int, const TTenroUserInfo &, bool) override { }
    void user_Add(int, const TTenroUserListManager &) override { }
    void user_Delete(int, const QString &) override { }
    bool user_IsInPS(const QString &) const override { return false; }
    void roomAll_Add(const TTenroRoomInfo &, bool) override { }
    void roomAll_Add(const TTenroRoomListManager &) override { }
    void roomAll_Delete(int) override { }
    const TTenroRoomInfo *get_RoomInfo_InAll(int) const override { return nullptr; }
    void dShowMngDlg_Rst(int, int, const QString &, const QString &, int) override { }
    void add_HallInfo(const QString &, bool) override { }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { }
    void doSetBtnEnb_SrchUser(bool) override { }
};

} // namespace

// Quick-game ready counts go to the general handler, each count to its own game kind.
TEST_F(GoReceivers, ReadyCountsReachTheHallNote)
{
    TReadyHall hall;
    TKZGnrlTargets prev = gnrlTargets();
    // The hall is a local object, so the old targets must be back before the function ends;
    // otherwise the shared pointer would outlive it.
    gnrlTargets().frame_hall = &hall;
    // Not used by name below, but it has to live through both feeds, as the ready counts go to the
    // general handler.
    TKZGnrlTrsBean gnrl;
    // The two messages name the game kind differently. 1/21 carries it as its first item, so 2 and
    // 17 give one note for kind 2. 1/22 carries only counts and the position is the kind: 10 goes
    // to kind 0 and 14 to kind 4, which makes five notes.
    feed(1, 21, ser_Seq(ser_Int(2), ser_Int(17)));
    feed(1, 22, ser_Seq(ser_Int(10), ser_Int(11), ser_Int(12), ser_Int(13), ser_Int(14)));
    gnrlTargets() = prev;
    EXPECT_EQ(hall.m_Log, (QStringList{"2:17:1", "0:10:1", "1:11:1", "2:12:1", "3:13:1", "4:14:1"}));
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// Every Go message, given bodies of odd shapes, is read, ignored or dropped through the
// error display or the exception handler; nothing escapes the dispatcher.
TEST_F(GoReceivers, OddBodiesNeverCrash)
{
    // 46 messages with six bodies each make 276 deliveries. A newly added Go message has to be
    // entered here by hand to be covered.
    const std::pair<int, int> ids[] = {{0, 4},   {1, 3},   {1, 10},  {1, 11},  {1, 21},  {1, 22},  {1, 40},  {0, 601},
                                       {1, 601}, {0, 602}, {1, 602}, {0, 606}, {0, 708}, {1, 709}, {0, 706}, {0, 712},
                                       {2, 107}, {0, 701}, {0, 704}, {0, 702}, {1, 703}, {0, 801}, {0, 802}, {0, 807},
                                       {0, 803}, {0, 808}, {0, 804}, {0, 805}, {0, 806}, {0, 617}, {0, 618}, {0, 611},
                                       {0, 613}, {0, 621}, {0, 623}, {0, 631}, {0, 633}, {1, 615}, {1, 119}, {1, 118},
                                       {1, 71},  {1, 907}, {0, 990}, {2, 902}, {2, 901}, {1, 931}};
    // The shapes run from no body and a null through a plain text and an empty list to six items.
    // The last one has a usable beginning: 2, "u", true fits 1/3, so the reading gets past the
    // first items before anything odd turns up.
    const TBody bodies[] = {
        [] { return nullptr; },
        [] { return ser_Null(); },
        [] { return ser_Str("7"); },
        [] { return ser_Seq(); },
        [] { return ser_Seq(ser_Seq(), ser_Seq(), ser_Seq(), ser_Seq(), ser_Seq(), ser_Seq()); },
        [] { return ser_Seq(ser_Int(2), ser_Str("u"), ser_Bool(true), ser_Int(1), ser_Null(), ser_Int(1)); },
    };
    for (const auto &[kind, head] : ids)
        for (const TBody &body : bodies) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(kind).arg(head).toStdString());
            // Only the call log is emptied, and neither log is checked. Some of these bodies are
            // valid for some messages, for example the text "7" for 0/4, so calls are allowed
            // here.
            tg.m_Log.clear();
            // The only demand is that the dispatcher lets no exception through to its caller,
            // whatever the handler made of the body.
            EXPECT_NO_THROW(feed(kind, head, body()));
        }
}
