// Look-on and review messages: bodies to the main window's relays and the Go handler's openers,
// the review requests' frames, and malformed bodies dropped whole.
#include "CGoMsgFakes.h"
#include "CGoTrsSend.h"
#include "CGoTrsSend.h"
#include "IGoWatchRelay.h"

#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "CTenroContext.h"

#include <gtest/gtest.h>
#include <functional>

namespace golkon_test {

using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

// The main window's look-on and review relays; every call is one line.
class TWatchRec : public IGoWatchRelay
{
public:
    // Lines are kept in call order. feed empties this log before each message, so what it holds
    // belongs to one message only.
    QStringList m_Log;
    void net_LKONGoStone(int32_t r, int32_t t, int32_t s, int32_t x, int32_t y, int32_t c) override
    {
        rec("net_LKONGoStone", {r, t, s, x, y, c});
    }
    void net_LKONAppRegRet(int32_t r, const QString &u) override { rec("net_LKONAppRegRet", {r, u}); }
    void net_LKONRespRegRet(int32_t r, const QString &u, bool a) override { rec("net_LKONRespRegRet", {r, u, a}); }
    void net_LKONGoPass(int32_t r, const QString &u, int32_t t, int32_t s) override
    {
        rec("net_LKONGoPass", {r, u, t, s});
    }
    void net_LKONGMSurrend(int32_t r, const QString &u) override { rec("net_LKONGMSurrend", {r, u}); }
    void net_LKONAppStdOff(int32_t r, const QString &u) override { rec("net_LKONAppStdOff", {r, u}); }
    void net_LKONRespStdOff(int32_t r, const QString &u, bool a) override { rec("net_LKONRespStdOff", {r, u, a}); }
    void net_LKONGMTimeFlow(int32_t r, const QString &u) override { rec("net_LKONGMTimeFlow", {r, u}); }
    void net_LKONAPPCalc(int32_t r, const QString &u) override { rec("net_LKONAPPCalc", {r, u}); }
    void net_LKONRespCalc(int32_t r, const QString &u, bool a) override { rec("net_LKONRespCalc", {r, u, a}); }
    void net_LKONStoneMarkDead(int32_t r, int32_t x, int32_t y, int32_t c) override
    {
        rec("net_LKONStoneMarkDead", {r, x, y, c});
    }
    void net_LKONCalcOver(int32_t r, const QString &u) override { rec("net_LKONCalcOver", {r, u}); }
    void net_LKONCalcResult(int32_t r, const QString &w, const QString &s) override
    {
        rec("net_LKONCalcResult", {r, w, s});
    }
    void net_LKONCancelCalc(int32_t r, const QString &u) override { rec("net_LKONCancelCalc", {r, u}); }
    void net_LKONStoneMarkDBAlive(int32_t r, int32_t x, int32_t y, int32_t c) override
    {
        rec("net_LKONStoneMarkDBAlive", {r, x, y, c});
    }
    void fupan_RecToDiscuss(int32_t r, bool d) override { rec("fupan_RecToDiscuss", {r, d}); }
    void fupan_RecDSGoPres(int32_t r) override { rec("fupan_RecDSGoPres", {r}); }
    void fupan_RecDSGoPres5(int32_t r) override { rec("fupan_RecDSGoPres5", {r}); }
    void fupan_RecDSGoStart(int32_t r) override { rec("fupan_RecDSGoStart", {r}); }
    void fupan_RecDSGoNext(int32_t r) override { rec("fupan_RecDSGoNext", {r}); }
    void fupan_RecDSGoNext5(int32_t r) override { rec("fupan_RecDSGoNext5", {r}); }
    void fupan_RecDSGoJump(int32_t r, int32_t i) override { rec("fupan_RecDSGoJump", {r, i}); }
    void fupan_RecDSToStudyPlay(int32_t r) override { rec("fupan_RecDSToStudyPlay", {r}); }
    void fupan_RecDSToStudyOnly(int32_t r) override { rec("fupan_RecDSToStudyOnly", {r}); }
    void fupan_RecDSAddStone(int32_t r, int32_t x, int32_t y, int32_t c) override
    {
        rec("fupan_RecDSAddStone", {r, x, y, c});
    }
    void fupan_RecDSAddMark(int32_t r, int32_t x, int32_t y, QChar m) override
    {
        // The mark is logged as a string of one character, so a relay call with the mark B ends in
        // a plain B.
        rec("fupan_RecDSAddMark", {r, x, y, QString(m)});
    }
    void fupan_RecDSClrMarks(int32_t r) override { rec("fupan_RecDSClrMarks", {r}); }
    void fupan_RecToOwnDiscuss(int32_t r, const QString &u) override { rec("fupan_RecToOwnDiscuss", {r, u}); }
    void fupan_RecUsOwnerRecPower(int32_t r) override { rec("fupan_RecUsOwnerRecPower", {r}); }

private:
    // Each override passes its own name and its arguments in declaration order, so the log line
    // shows exactly what the relay was given. Flags come out as 1 or 0: net_LKONRespRegRet with 7,
    // u2 and true is logged as "net_LKONRespRegRet 7 u2 1".
    void rec(const char *op, const QVariantList &a) { m_Log << go_LogLine(op, a); }
};

// One message and everything it may cause. The list in calls is compared whole with what feed
// returns, so an empty list means no relay call, no room call and no error line either.
struct TRecCase
{
    int kind, head;
    // A maker rather than a ready body: the body is a unique_ptr that feed takes over, and a
    // unique_ptr could not be copied out of the braces that fill the vector of cases.
    TBody body;
    QStringList calls;
};

class GoLkOnMsgs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Handlers left by an earlier test go first, so that reg_GoTrs starts from an empty
        // registry.
        R::clear_AllTrs();
        reg_GoTrs();
        // The whole target set is copied before its relay pointer is replaced, because TearDown
        // writes the copy back.
        prev = goWatchTargets();
        goWatchTargets().watch_relay = &watch;
        tg.add_Room(1, 1); // tabs from index 2: the new tab is index 3
        // These names and numbers matter to ArrangementCopy, whose message carries ids only: u1
        // has to yield Owner and 12, u2 Rival and 9.
        tg.add_HallUser("u1", "Owner", 12);
        tg.add_HallUser("u2", "Rival", 9);
        // Room 7 is the room that the openers' bodies name through game_Block(7).
        tg.m_HallRooms = {7};
    }
    void TearDown() override
    {
        // The relay pointer leads into this fixture, so it has to be put back before the member
        // watch is destroyed; otherwise the shared targets would point at a dead object.
        goWatchTargets() = prev;
        R::clear_AllTrs();
    }
    // What the relays, the handler's rooms and the error display saw of one message.
    QStringList feed(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        // All three logs are emptied first, so a case can't pass or fail on lines left by the
        // message before it.
        watch.m_Log.clear();
        tg.m_Log.clear();
        wnd.m_Errors.clear();
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
        // The logs are joined in a fixed order: relay calls, then room calls, then errors. Order
        // within one log is real, but a relay line standing before a room line doesn't prove that
        // the relay was called first.
        return watch.m_Log + tg.m_Log + wnd.m_Errors;
    }
    void run_Cases(const std::vector<TRecCase> &cases)
    {
        for (const TRecCase &c : cases) {
            // The trace puts kind and head, such as 2/721, into a failure message; without it
            // every failing case would point at the same EXPECT line below.
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
            // The body is made here, once per run, and ownership passes through feed to the
            // message.
            EXPECT_EQ(feed(c.kind, c.head, c.body()), c.calls);
        }
    }
    // The sending counterpart of feed: runs one request by its number and string parameters and
    // returns the frames written. Only the frames are cleared, so errors from earlier calls stay
    // in the window's log.
    QStringList sent(int trsid, const QStringList &p)
    {
        wnd.m_Frames.clear();
        R::do_SendTrs(trsid, p);
        return wnd.frame_Texts();
    }
    TFrameRecWnd wnd;
    TGoRecTargets tg;
    TWatchRec watch;
    // Holds the targets as they were before SetUp, for TearDown to restore.
    TGoWatchTargets prev;
};

// The message order is colour, x, y, while the relays take x, y, colour. So stone(2, 3, 15) shows
// up in a log line as "3 15 2".
std::unique_ptr<TTENRONETSERSequenceObject> stone(int c, int x, int y)
{
    return ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y));
}

// [room, rule group]
std::unique_ptr<TTENRONETSERObject> game_Block(int room)
{
    // Only the room varies. The rule group is two nested lists, one of three items and one of
    // eight, which together with the room make twelve values.
    return ser_Seq(
        ser_Int(room), ser_Seq(ser_Int(1800), ser_Int(30), ser_Int(3)),
        ser_Seq(ser_Int(1), ser_Int(2), ser_Int(19), ser_Int(2), ser_Int(3), ser_Bool(true), ser_Int(375), ser_Int(1)));
}

// Makes n stones with alternating colours 1 and 2, x running from 0 to 18 and y growing by one
// every 19 stones. Stone i = 20 is colour 1 at x 1, y 1. From i = 361 on, y is 19 or more, so long
// lists also hold stones off a 19-line board.
std::unique_ptr<TTENRONETSERSequenceObject> stones(int n)
{
    auto l = ser_Seq();
    for (int i = 0; i < n; ++i)
        l->add(stone(1 + i % 2, i % 19, i / 19));
    return l;
}

// Keeps the order and turns an empty id into an empty text item instead of skipping it. No ids
// give an empty list, not a null.
std::unique_ptr<TTENRONETSERSequenceObject> users(const QStringList &ids)
{
    auto l = ser_Seq();
    for (const QString &u : ids)
        l->add(ser_Str(u));
    return l;
}

// 1/905 of 14 items; the items from `cut` on are left off.
std::unique_ptr<TTENRONETSERSequenceObject> in_Progress(int nstones, const QStringList &us, int cut = 14)
{
    // Tests replace items by index, so the order here must stay: 0 is the game block, 1 the
    // stones, 2 the users, 3 and 4 the two ids, 5 to 8 names and numbers, 9 the flag and 10 to 13
    // the four time values.
    auto b =
        ser_Seq(game_Block(7), stones(nstones), users(us), ser_Str("u1"), ser_Str("u2"), ser_Str("Owner"), ser_Int(12),
                ser_Str("Rival"), ser_Int(9), ser_Bool(true), ser_Int(600), ser_Int(500), ser_Int(3), ser_Int(2));
    // Meant only for shortening. A cut above 14 would lengthen the body with items that were never
    // made.
    b->the_value.resize(size_t(cut));
    return b;
}

// The 12 items of 1/1280, or with the review stones and marks the 14 of 1/1281.
std::unique_ptr<TTENRONETSERSequenceObject> in_Review(int stidx, int cut = 12)
{
    // The game block is item 0, the stones are item 7, the users item 8, and the move index is
    // last at 11. Item 10, u2, is the one the review openers hand to fupan_RecToOwnDiscuss. For
    // 1/1281 the caller adds the stone list first and the mark list second.
    auto b =
        ser_Seq(game_Block(7), ser_Str("Owner"), ser_Int(12), ser_Str("Rival"), ser_Int(9), ser_Str("u1"),
                ser_Str("B+R"), stones(3), users({"u1", "u2", "u3"}), ser_Str("u1"), ser_Str("u2"), ser_Int(stidx));
    b->the_value.resize(size_t(cut));
    return b;
}

// Each copy reaches its relay with the values in the relay's order; coordinates off the board
// are handed on for the room to refuse, and the move copy's mover id plays no part.
TEST_F(GoLkOnMsgs, CopiesReachTheLookOnRelays)
{
    // Several copies change the order on the way. 721 sends room, id, 1200, 3 and the stone, and
    // the relay gets 7 1200 3 3 15 2 without the id. 724 sends the id last, yet the relay takes it
    // second. The closing case uses head 721 with kind 0 and a short body; its empty list shows
    // that not even an error comes of it.
    run_Cases({
        {2,
         721,
         [] { return ser_Seq(ser_Int(7), ser_Str("stranger"), ser_Int(1200), ser_Int(3), stone(2, 3, 15)); },
         {"net_LKONGoStone 7 1200 3 3 15 2"}},
        {2,
         721,
         [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(0), ser_Int(0), stone(1, -5, 40)); },
         {"net_LKONGoStone 7 0 0 -5 40 1"}},
        {2, 722, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {"net_LKONAppRegRet 7 u1"}},
        {2, 723, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Bool(true)); }, {"net_LKONRespRegRet 7 u2 1"}},
        {2,
         724,
         [] { return ser_Seq(ser_Int(7), ser_Int(1200), ser_Int(3), ser_Str("u1")); },
         {"net_LKONGoPass 7 u1 1200 3"}},
        {2, 726, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {"net_LKONGMSurrend 7 u1"}},
        {2, 728, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {"net_LKONAppStdOff 7 u1"}},
        {2, 729, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Bool(false)); }, {"net_LKONRespStdOff 7 u2 0"}},
        {2, 732, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, {"net_LKONGMTimeFlow 7 u2"}},
        {2, 821, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {"net_LKONAPPCalc 7 u1"}},
        {2, 822, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Bool(true)); }, {"net_LKONRespCalc 7 u2 1"}},
        {2, 823, [] { return ser_Seq(ser_Int(7), stone(2, 4, 5)); }, {"net_LKONStoneMarkDead 7 4 5 2"}},
        {2, 824, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {"net_LKONCalcOver 7 u1"}},
        {2,
         826,
         [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Str("B+3.5")); },
         {"net_LKONCalcResult 7 u1 B+3.5"}},
        {2, 827, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, {"net_LKONCancelCalc 7 u2"}},
        {2, 828, [] { return ser_Seq(ser_Int(7), stone(1, 0, 18)); }, {"net_LKONStoneMarkDBAlive 7 0 18 1"}},
        // the players' own kind is not a copy
        {0, 721, [] { return ser_Seq(ser_Int(7), ser_Str("u1")); }, {}},
    });
}

// A copy that lacks an item, has one of another kind or no body at all is dropped by the
// dispatcher's exception path; nothing reaches the relay.
TEST_F(GoLkOnMsgs, MalformedCopiesAreDropped)
{
    // Since the lists are compared whole, a lone exception line proves that the relay isn't called
    // with half the values: every item is read before the call. The 724 case has the right count
    // but a text at index 1, so the kind of each item matters as well as the number.
    run_Cases({
        {2, 721, [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1200), ser_Int(3)); }, {"exception 721"}},
        {2,
         721,
         [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(1200), ser_Int(3), ser_Seq(ser_Int(1), ser_Int(2))); },
         {"exception 721"}},
        {2, 724, [] { return ser_Seq(ser_Int(7), ser_Str("u1"), ser_Int(3), ser_Str("u1")); }, {"exception 724"}},
        {2, 723, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }, {"exception 723"}},
        {2, 726, [] { return ser_Int(7); }, {"exception 726"}},
        {2, 823, [] { return ser_Seq(ser_Int(7), ser_Null()); }, {"exception 823"}},
        {2, 826, [] { return nullptr; }, {"exception 826"}},
    });
}

// The openers hand every item to the Go handler, which opens the look-on room; too short a
// body opens nothing. Lists arrive whole, empty ones as empty lists.
TEST_F(GoLkOnMsgs, LookOnOpeners)
{
    // The two labels come from tenroText instead of being spelled out, so the expected line
    // follows whatever text those keys give.
    const QString tab = QStringLiteral("crt_RoomTab 0 7 7") + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM")
                        + QStringLiteral(" 0");
    // This list pins the full order: the tab, the room type, the contents, and only then the page
    // switch. 300 is the number of stones. The time values are regrouped: body items 600, 500, 3,
    // 2 arrive as 600 3 500 2. Of the three listed users, u1 and u2, the ids in items 3 and 4, are
    // also added to the room one by one.
    EXPECT_EQ(feed(1, 905, in_Progress(300, {"u1", "u2", "u3"})),
              (QStringList{tab, "room7.set_RMType_GMLkOn", "room7.set_LKIniInfo 300 u1,u2,u3", "room7.add_user u1 0",
                           "room7.add_user u2 0", "room7.set_GmUsRmShowInfo u1 u2 Owner Rival 12 9 1",
                           "room7.set_LkOnInGming 1", "room7.set_LKIniTimeInfo 600 3 500 2",
                           "room7.set_UserListGMOrder", "set_ActivePageIndex 3", "doUpdate_PageChged"}));
    // Only the first three lines are compared. The blank after the 0 is the empty user list, so it
    // must stay in the expected text.
    EXPECT_EQ(feed(1, 905, in_Progress(0, {})).mid(0, 3),
              (QStringList{tab, "room7.set_RMType_GMLkOn", "room7.set_LKIniInfo 0 "}));
    // Thirteen of fourteen items give no line at all, and neither does a plain number. A short
    // opener is ignored silently, whereas an opener of full length with a bad item ends in an
    // exception line.
    EXPECT_EQ(feed(1, 905, in_Progress(2, {"u1"}, 13)), QStringList{});
    EXPECT_EQ(feed(1, 905, ser_Int(7)), QStringList{});

    // Builds the ten items of 1/908 and leaves off those from cut on. Unlike 1/905 it carries a
    // result text, B+R, and no time values.
    auto over = [](int cut) {
        auto b = ser_Seq(game_Block(7), ser_Str("Owner"), ser_Int(12), ser_Str("Rival"), ser_Int(9), ser_Str("u1"),
                         ser_Str("B+R"), stones(5), users({"u1", "u2"}), ser_Str("u1"));
        b->the_value.resize(size_t(cut));
        return b;
    };
    // Kept in a variable because it is checked twice: the first three lines exactly, and one later
    // line by presence only. That line regroups items 1 to 6 as both names, both numbers, the id
    // and the result.
    const QStringList opened = feed(1, 908, over(10));
    EXPECT_EQ(opened.mid(0, 3), (QStringList{tab, "room7.set_RMType_GMLkOn", "room7.set_LKIniInfo 5 u1,u2"}));
    EXPECT_TRUE(opened.contains("room7.show_CminLkOnGmOver Owner Rival 12 9 u1 B+R"));
    EXPECT_EQ(feed(1, 908, over(9)), QStringList{});

    // 1/906 has no stones or game block, so the ids go to the room through add_userList instead of
    // set_LKIniInfo. With two of its three items it opens nothing.
    EXPECT_EQ(feed(1, 906, ser_Seq(ser_Int(7), users({"u1", "u2"}), ser_Str("u1"))).mid(0, 3),
              (QStringList{tab, "room7.set_RMType_GMLkOn", "room7.add_userList u1,u2"}));
    EXPECT_EQ(feed(1, 906, ser_Seq(ser_Int(7), users({"u1"}))), QStringList{});
}

// The arrangement copy reaches the open look-on room; a short one is reported as 1001.
TEST_F(GoLkOnMsgs, ArrangementCopy)
{
    // The room has to exist before the message, since the copy changes an open room and the
    // expected list has no tab line. The owner is a bare pointer into the hall's user; tg keeps
    // ownership.
    TGoRecRoom *rm = tg.add_Room(7, FRMTP_LOOKON);
    rm->m_Owner = tg.m_Hall["u1"].get();
    EXPECT_EQ(feed(2, 607, ser_Seq(ser_Str("u2"), ser_Str("u1"), game_Block(7))),
              (QStringList{"room7.set_USER_CHALLENGER u2", "room7.set_RMType_GMLkOn", "room7.set_LkGMRule 1",
                           "room7.set_UserListGMOrder", "room7.set_GmUsRmShowInfo u1 u2 Rival Owner 9 12 0",
                           "room7.set_LkOnInGming 1", "update_FormCaption"}));
    // The error line holds the head and then the code. Two items instead of three, or a body that
    // isn't a list, are answered with the code and not with an exception, and no room call is
    // logged.
    EXPECT_EQ(feed(2, 607, ser_Seq(ser_Str("u2"), ser_Str("u1"))), QStringList{"error 607 1001"});
    EXPECT_EQ(feed(2, 607, ser_Str("u2")), QStringList{"error 607 1001"});
}

// A bad item anywhere in an opener drops the whole message before any room is made.
TEST_F(GoLkOnMsgs, MalformedOpenersOpenNothing)
{
    // Each body here is valid apart from one item, so the exception can only come from that item.
    // A lone exception line also shows that no tab was made, since a tab would have left its own
    // line.
    auto nullStones = in_Progress(2, {"u1"});
    nullStones->the_value[1] = ser_Null();
    EXPECT_EQ(feed(1, 905, std::move(nullStones)), QStringList{"exception 905"});
    auto badStone = in_Progress(2, {"u1"});
    // The faulty stone comes after two good ones, so the failure falls late in the list. The cast
    // is needed because items are held by their base type; it holds because in_Progress puts a
    // list at index 1.
    static_cast<TTENRONETSERSequenceObject &>(*badStone->the_value[1]).add(ser_Seq(ser_Int(1), ser_Str("x")));
    EXPECT_EQ(feed(1, 905, std::move(badStone)), QStringList{"exception 905"});
    auto badTime = in_Progress(2, {"u1"});
    // Index 13 is the very last item, so even a failure there comes before the room is made. The
    // text "2" isn't turned into a number.
    badTime->the_value[13] = ser_Str("2");
    EXPECT_EQ(feed(1, 905, std::move(badTime)), QStringList{"exception 905"});
    auto badUsers = in_Review(3, 12);
    badUsers->the_value[8] = ser_Int(3);
    EXPECT_EQ(feed(1, 1280, std::move(badUsers)), QStringList{"exception 1280"});
    auto nullMarks = in_Review(3, 12);
    // Both added items are needed to reach the count of 14; with fewer the opener would be ignored
    // silently and the null mark list never read.
    nullMarks->add(stones(1));
    nullMarks->add(ser_Null());
    EXPECT_EQ(feed(1, 1281, std::move(nullMarks)), QStringList{"exception 1281"});
}

// Stones keep their colour and coordinates as sent, off-board ones too; long lists arrive whole;
// marks without text are left out.
TEST_F(GoLkOnMsgs, ListReaders)
{
    auto l = ser_Seq(stone(1, 3, 15), stone(2, -1, -1), stone(2, 19, 25));
    const QList<TTenroStone> st = gotrs_ReadStoneList(*l);
    ASSERT_EQ(st.size(), 3);
    EXPECT_EQ(QList<int>({st[0].st_color, st[0].pos_x, st[0].pos_y}), QList<int>({1, 3, 15}));
    EXPECT_EQ(QList<int>({st[1].st_color, st[1].pos_x, st[1].pos_y}), QList<int>({2, -1, -1}));
    EXPECT_EQ(QList<int>({st[2].st_color, st[2].pos_x, st[2].pos_y}), QList<int>({2, 19, 25}));
    // The last stone, i = 9999, has y 526, far off the board, and still counts: the reader neither
    // shortens the list nor filters by position.
    EXPECT_EQ(gotrs_ReadStoneList(*stones(10000)).size(), 10000);

    // Only the first character of a mark's text is kept, so "AB" becomes A. The middle item has no
    // text and is skipped, which is why m[1] below is the third item sent. Coordinates such as 30
    // and -2 pass unchanged.
    auto mk = ser_Seq(ser_Seq(ser_Str("AB"), ser_Int(3), ser_Int(4)), ser_Seq(ser_Str(""), ser_Int(5), ser_Int(6)),
                      ser_Seq(ser_Str(QString::fromUtf8("甲")), ser_Int(30), ser_Int(-2)));
    const QList<Stone_Mark> m = gotrs_ReadMarkList(*mk);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].adchr, QChar('A'));
    EXPECT_EQ(QList<int>({m[0].x, m[0].y}), QList<int>({3, 4}));
    EXPECT_EQ(m[1].adchr, QString::fromUtf8("甲").at(0));
    EXPECT_EQ(QList<int>({m[1].x, m[1].y}), QList<int>({30, -2}));
    // An empty id stays in the list, unlike a mark without text, so user positions don't shift.
    EXPECT_EQ(gotrs_ReadUserList(*users({"u1", "", "u3"})), (QStringList{"u1", "", "u3"}));
}

// Review requests write their frames; too few parameters send nothing.
TEST_F(GoLkOnMsgs, ReviewRequestsBuildTheirFrames)
{
    struct TSendCase
    {
        int trsid;
        QStringList pmts;
        const char *frame; // "" when nothing may be sent
    };
    // A frame's text is kind/head and then the body. One parameter gives a bare value, several
    // give a list, and a stone or mark is nested inside it. Parameters arrive as strings, but
    // numbers are written without quotes and texts with them. Heads don't run in step with the
    // request numbers: 2302 uses 1278, while its neighbours use 1250 and 1252.
    const TSendCase cases[] = {
        {2301, {"15"}, "0/1250 15"},
        {2302, {"15"}, "0/1278 15"},
        {2303, {"15"}, "0/1252 15"},
        {2304, {"15"}, "0/1254 15"},
        {2305, {"15"}, "0/1256 15"},
        {2306, {"15"}, "0/1258 15"},
        {2307, {"15"}, "0/1260 15"},
        {2308, {"15", "40"}, "0/1262 [15,40]"},
        {2308, {"15"}, ""},
        {2309, {"15"}, "0/1264 15"},
        {2310, {"15"}, "0/1266 15"},
        {2311, {"15", "1", "3", "16"}, "0/1268 [15,[1,3,16]]"},
        {2311, {"15", "1", "3"}, ""},
        {2312, {"15", "A", "3", "16"}, R"(0/1270 [15,["A",3,16]])"},
        {2312, {"15", "A", "3"}, ""},
        {2313, {"15"}, "0/1272 15"},
        {2314, {"15", "u2"}, R"(0/1274 [15,"u2"])"},
        {2314, {"15"}, ""},
        {2315, {"15"}, "0/1276 15"},
        {2315, {}, ""},
        {2301, {}, ""},
    };
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        // An empty frame text must become an empty list; a list holding one empty string would
        // never equal "nothing sent".
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sent(c.trsid, c.pmts), want);
    }
    // A parameter that isn't a number is treated differently from a missing one: the exception
    // reaches the caller instead of the request being dropped silently.
    EXPECT_THROW(R::do_SendTrs(2311, {"15", "1", "x", "16"}), ENetConvertError);
    EXPECT_THROW(R::do_SendTrs(2303, {"room"}), ENetConvertError);
    // The last table case cleared the frames and sent nothing, so any frame found here would come
    // from the two throwing calls. The count below checks that they leave no request waiting
    // either.
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
    EXPECT_EQ(R::get_UnsentCount(), 0);
}

// Review notices reach the review relays; a mark without text is dropped.
TEST_F(GoLkOnMsgs, ReviewNoticesReachTheRelays)
{
    // 1251 and 1279 share one relay function and differ only in the flag, 1 or 0. The 1271 case
    // with an empty text expects neither a call nor an error, while a number in place of the text
    // is malformed and gives an exception line.
    run_Cases({
        {1, 1251, [] { return ser_Int(15); }, {"fupan_RecToDiscuss 15 1"}},
        {1, 1279, [] { return ser_Int(15); }, {"fupan_RecToDiscuss 15 0"}},
        {1, 1253, [] { return ser_Int(15); }, {"fupan_RecDSGoPres 15"}},
        {1, 1255, [] { return ser_Int(15); }, {"fupan_RecDSGoPres5 15"}},
        {1, 1257, [] { return ser_Int(15); }, {"fupan_RecDSGoStart 15"}},
        {1, 1259, [] { return ser_Int(15); }, {"fupan_RecDSGoNext 15"}},
        {1, 1261, [] { return ser_Int(15); }, {"fupan_RecDSGoNext5 15"}},
        {1, 1263, [] { return ser_Seq(ser_Int(15), ser_Int(40)); }, {"fupan_RecDSGoJump 15 40"}},
        {1, 1265, [] { return ser_Int(15); }, {"fupan_RecDSToStudyPlay 15"}},
        {1, 1267, [] { return ser_Int(15); }, {"fupan_RecDSToStudyOnly 15"}},
        {1, 1269, [] { return ser_Seq(ser_Int(15), stone(1, 3, 16)); }, {"fupan_RecDSAddStone 15 3 16 1"}},
        {1, 1269, [] { return ser_Seq(ser_Int(15), stone(2, 19, -1)); }, {"fupan_RecDSAddStone 15 19 -1 2"}},
        {1,
         1271,
         [] { return ser_Seq(ser_Int(15), ser_Seq(ser_Str("BC"), ser_Int(3), ser_Int(16))); },
         {"fupan_RecDSAddMark 15 3 16 B"}},
        {1, 1271, [] { return ser_Seq(ser_Int(15), ser_Seq(ser_Str(""), ser_Int(3), ser_Int(16))); }, {}},
        {1, 1273, [] { return ser_Int(15); }, {"fupan_RecDSClrMarks 15"}},
        {1, 1275, [] { return ser_Seq(ser_Int(15), ser_Str("u 2")); }, {"fupan_RecToOwnDiscuss 15 u 2"}},
        {1, 1277, [] { return ser_Int(15); }, {"fupan_RecUsOwnerRecPower 15"}},
        // malformed: dropped whole
        {1, 1263, [] { return ser_Seq(ser_Int(15)); }, {"exception 1263"}},
        {1, 1269, [] { return ser_Seq(ser_Int(15), ser_Seq(ser_Int(1), ser_Int(3))); }, {"exception 1269"}},
        {1, 1271, [] { return ser_Seq(ser_Int(15), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(4))); }, {"exception 1271"}},
        {1, 1253, [] { return ser_Str("15"); }, {"exception 1253"}},
        {1, 1275, [] { return ser_Int(15); }, {"exception 1275"}},
    });
}

// The review openers put the onlooker at the review's move, with the review layer of study
// with play; short bodies open nothing.
TEST_F(GoLkOnMsgs, ReviewOpeners)
{
    // A move index of -1 means the start of the game, so fupan_RecDSGoStart is expected and no
    // jump is tested. The checks look for single lines, which leaves the order and the other room
    // calls open.
    QStringList got = feed(1, 1280, in_Review(-1));
    EXPECT_TRUE(got.contains("room7.set_LKIniInfo 3 u1,u2,u3")) << got.join(';').toStdString();
    EXPECT_TRUE(got.contains("room7.fupan_RecToOwnDiscuss u2"));
    EXPECT_TRUE(got.contains("room7.fupan_RecDSGoStart"));
    EXPECT_FALSE(got.contains("room7.fupan_RecDSToStudyPlay"));

    // Drops every tab made so far, including the one from SetUp, so the next opener starts without
    // a room 7 from the previous one.
    tg.m_Tabs.clear();
    got = feed(1, 1280, in_Review(20));
    EXPECT_TRUE(got.contains("room7.fupan_RecDSGoJump 20"));
    EXPECT_FALSE(got.contains("room7.fupan_RecDSGoStart"));

    tg.m_Tabs.clear();
    // Two empty lists bring the body to the 14 items of 1/1281. Empty isn't missing: both list
    // calls still come, each with a count of 0, and the study with play is started.
    auto play = in_Review(20);
    play->add(ser_Seq());
    play->add(ser_Seq());
    got = feed(1, 1281, std::move(play));
    EXPECT_TRUE(got.contains("room7.fupan_RecDSToStudyPlay"));
    EXPECT_TRUE(got.contains("room7.fupan_StoneList 0"));
    EXPECT_TRUE(got.contains("room7.fupan_MarkList 0"));

    tg.m_Tabs.clear();
    auto full = in_Review(4);
    full->add(stones(4));
    // Two marks are sent but one has no text, so the room gets a single mark while all four stones
    // arrive.
    full->add(ser_Seq(ser_Seq(ser_Str("A"), ser_Int(1), ser_Int(1)), ser_Seq(ser_Str(""), ser_Int(2), ser_Int(2))));
    got = feed(1, 1281, std::move(full));
    EXPECT_TRUE(got.contains("room7.fupan_StoneList 4"));
    EXPECT_TRUE(got.contains("room7.fupan_MarkList 1"));

    EXPECT_EQ(feed(1, 1280, in_Review(3, 11)), QStringList{});
    // Thirteen items would be enough for 1/1280, but 1/1281 needs both lists, so nothing opens. A
    // null body is ignored in the same way, without an exception line.
    auto thirteen = in_Review(3);
    thirteen->add(stones(1));
    EXPECT_EQ(feed(1, 1281, std::move(thirteen)), QStringList{});
    EXPECT_EQ(feed(1, 1281, ser_Null()), QStringList{});
}

// Before the main window sets itself as the relay, copies and review notices are read and dropped.
TEST_F(GoLkOnMsgs, NoRelayDropsQuietly)
{
    // TearDown puts the earlier relay back. The three bodies below are well formed, so an
    // exception line would mean that the missing relay was used.
    goWatchTargets().watch_relay = nullptr;
    EXPECT_EQ(feed(2, 724, ser_Seq(ser_Int(7), ser_Int(1200), ser_Int(3), ser_Str("u1"))), QStringList{});
    EXPECT_EQ(feed(1, 1269, ser_Seq(ser_Int(15), stone(1, 3, 16))), QStringList{});
    EXPECT_EQ(feed(1, 1251, ser_Int(15)), QStringList{});
}

} // namespace golkon_test
