// The contest-game relay of the chess handler: where a contest room opens (tab or full-screen
// window), the double-score question, and the in-game notices found by room number.
#include "CICTrsFakes.h"

#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace ichs_cnt_relay_test {

// A contest room that writes down what reaches it.
class TFakeCntRoom : public IRoomFrame, public IICCntGmRoom
{
public:
    explicit TFakeCntRoom(int num) : m_Num(num) { }
    int m_Num;
    QStringList calls;
    // Handed back by dts_RecIniGmPlayRm as the verdict on an entry. The window fake sets it once,
    // when it makes a tab, so a room goes on refusing entries for as long as it exists.
    bool entryOk = true;
    int get_RoomType() const override { return IChsRm::RMTP_CNTGM; }
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void dts_RecIniGmNotRm(int32_t rmid, const QString &, const QString &, const QString &, const QString &, int32_t,
                           int32_t, const QString &, const QString &, int32_t, int32_t, int32_t dwct, bool, bool need,
                           const QStringList &) override
    {
        // Just three of the arguments are kept, and bools print as 1 or 0: room 7 with dwct 10 and
        // need false gives "notst 7 10 0".
        calls << QStringLiteral("notst %1 %2 %3").arg(rmid).arg(dwct).arg(need);
    }
    bool dts_RecIniGmPlayRm(const TICCntGmPlayInfo &i) override
    {
        // The move list is reduced to its size, so an entry without moves ends in "moves=0".
        calls << QStringLiteral("entry %1 %2 moves=%3").arg(i.rmid).arg(i.gmstus).arg(i.strec.size());
        return entryOk;
    }
    void dts_RecGoStone(const QString &u, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t pw,
                        int32_t t) override
    {
        calls << QStringLiteral("move %1 %2.%3-%4.%5/%6 %7").arg(u).arg(sx).arg(sy).arg(dx).arg(dy).arg(pw).arg(t);
    }
    void dts_RecStdOff(const QString &u) override { calls << "offer " + u; }
    void dts_RecRspStdOff(const QString &u, bool a) override { calls << QStringLiteral("answer %1 %2").arg(u).arg(a); }
    void dts_GameOver(int32_t w, const QString &s) override { calls << QStringLiteral("over %1 ").arg(w) + s; }
    void dts_GmUsComBack(const QString &u, bool, bool, int32_t a, int32_t b, int32_t, int32_t, int32_t) override
    {
        calls << QStringLiteral("back %1 %2 %3").arg(u).arg(a).arg(b);
    }
    void dts_SOneDisConnect(const QString &u, const QString &) override { calls << "gone " + u; }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { calls << "dgm"; }
    void dts_RecChatMsg(const QString &u, const QString &line) override { calls << "chat " + u + " " + line; }
    void do_SelfSurnd() override { }
    // The flag is not written down, so the tests can check that the buttons are set and when, but
    // not to which value.
    void set_BdSmBtnPos(bool) override { calls << "buttons"; }
    bool is_SelfPlayGming() const override { return false; }
};

// The main window's contest side: full-screen rooms and tabs of contest rooms, the zone's view.
class TFakeCntWnd : public IICCntMainWnd, public IRoomRegistry
{
public:
    TICCntGmLook look;
    // Copied into rooms made as tabs only; a full-screen room keeps entryOk true. A test of a
    // refused entry must therefore use a game that opens on a tab.
    bool refuseEntry = false;
    // The maps own the rooms, keyed and ordered by room number. Raw pointers handed out stay valid
    // until the entry is replaced or the window fake is destroyed.
    std::map<int, std::unique_ptr<TFakeCntRoom>> full, tabs;
    QStringList calls;
    TICCntGmLook look_CntGame(const QString &) override { return look; }
    // The count comes first because operator[] on a number not in the map would insert an empty
    // entry, and later lookups would then take the room for open.
    IRoomFrame *get_ICFullScrRoom(int32_t rmid) override { return full.count(rmid) ? full[rmid].get() : nullptr; }
    IRoomFrame *crt_ICFullScrRoom(int32_t rmid, const QString &gmid) override
    {
        calls << QStringLiteral("newwindow %1 ").arg(rmid) + gmid;
        // Making a room under a number already in use destroys the earlier one together with its
        // call list, so a test that counts calls over two notices also proves the room was reused.
        return (full[rmid] = std::make_unique<TFakeCntRoom>(rmid)).get();
    }
    void show_ICFullScrDlg(int32_t rmid) override { calls << QStringLiteral("show %1").arg(rmid); }
    IRoomFrame *crt_ICCntRoomTab(int32_t rmid, const QString &caption) override
    {
        calls << QStringLiteral("newtab %1 ").arg(rmid) + caption;
        tabs[rmid] = std::make_unique<TFakeCntRoom>(rmid);
        tabs[rmid]->entryOk = !refuseEntry;
        return tabs[rmid].get();
    }
    void rec_SelfDBScrCntOver(const QString &c, const QString &g) override { calls << "dbover " + c + " " + g; }
    // Nothing is removed here: the request is written down and the room stays in its map, so later
    // lookups still find it open.
    void post_CloseRoom_IC(int32_t rmid, bool ex) override { calls << QStringLiteral("close %1 %2").arg(rmid).arg(ex); }
    QList<IRoomFrame *> get_ICFullScrRooms() override
    {
        QList<IRoomFrame *> l;
        for (auto &[n, r] : full)
            l << r.get();
        return l;
    }
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        // The index stays -1 both for a full-screen room and for a number that is not open; the
        // returned pointer tells the two apart.
        tbindex = -1;
        if (full.count(roomid))
            return full[roomid].get();
        // Tab indexes start at 2 and follow the order of the room numbers, not the order of
        // opening: with tabs 6 and 8 open, 6 is at 2 and 8 at 3.
        int i = 2;
        for (auto &[n, r] : tabs) {
            if (n == roomid) {
                tbindex = i;
                return r.get();
            }
            ++i;
        }
        return nullptr;
    }
    // Not owned. TRelayRig sets it, and it must be set before any question is asked, since
    // ask_CntQuery uses it unchecked.
    TFakeICMain *main = nullptr;
    void ask_CntQuery(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        // The room number is noted here and the question itself goes on to the main window fake,
        // so a test can check both that it was asked and which room it was asked for.
        calls << QStringLiteral("query %1").arg(rmid);
        main->ask_Query_IC(title, text, std::move(done));
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &[n, r] : tabs)
            l << r.get();
        return l;
    }
    TFakeCntRoom *room(int rmid)
    {
        // A full-screen room wins over a tab of the same number, as in get_RoomFrame; null when
        // neither is open.
        return full.count(rmid) ? full[rmid].get() : tabs.count(rmid) ? tabs[rmid].get() : nullptr;
    }
};

// Sets up the handler with its fakes through process-wide state: the current user, the registered
// transactions and the window targets. A newer rig takes all of these over, so when a test holds
// several, each must be finished with before the next is made. They are destroyed in reverse
// order, which hands the user pointer back step by step.
struct TRelayRig
{
    FakeLangDic dic;
    TFrameRecWnd net;
    TFakeICMain main;
    TFakeCntWnd cnt;
    TKZIChsTrsBean bean;
    TKZGnrlTrsBean gnrl;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TRelayRig()
    {
        me.user_id = QStringLiteral("10001");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        // Clearing has to come before the two registrations, so that each rig starts with these
        // two families alone.
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        reg_QXCntCsmTrs();
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &cnt;
        ichsWndTargets().cnt_wnd = &cnt;
        cnt.main = &main;
    }
    ~TRelayRig()
    {
        // The current user points into this rig, so the former pointer must be back in place
        // before the member goes away.
        tenroCtx().USER_INFO = prev;
        // The targets hold addresses of this rig's fakes and would dangle after it.
        ichsWndTargets() = {};
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // Contest c1 and game g1 are fixed; the callers vary the room, the two user ids and need. The
    // local user is 10001, so passing that id as us1 or us2 makes him a player, and any other pair
    // makes him an onlooker.
    void notSt(int rmid, const QString &us1, const QString &us2, bool need = false)
    {
        bean.dRec_QXGm_GmRmNotSt(rmid, "c1", "g1", us1, "A", 10, 1500, us2, "B", 11, 1400, 10, false, need, {us1, us2});
    }
    // The same contest, game and players as in notSt, with no moves. What matters to the tests is
    // gmstus: for a player under the rig's default look, 3 opens a full-screen window and 4 a tab.
    void entry(int rmid, const QString &us1, const QString &us2, int gmstus)
    {
        bean.dts_GoQXGm_CmStRm(rmid, "c1", "g1", us1, "A", 10, 1500, us2, "B", 11, 1400, true, false, false, 200, 210,
                               0, 0, 0, 0, 1, gmstus, -1, "", false, 300, 10, 30, 3, {}, {us1, us2});
    }
};

// Tab or full screen: the club contest's own flag, else the contest type's, full screen when
// the zone lacks the game; onlookers always on a tab.
struct TWhere
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters and digits.
    const char *name;
    const char *us1, *us2;
    // In the order in which the test fills TICCntGmLook: game found, club contest, the club's own
    // flag, the contest type's flag.
    bool found, csm, csmFull, typeFull;
    bool full;
};

class ICCntWhere : public ::testing::TestWithParam<TWhere>
{ };

TEST_P(ICCntWhere, NotStartedNoticeOpensTheRoom)
{
    const TWhere &w = GetParam();
    TRelayRig r;
    r.cnt.look = TICCntGmLook{w.found, w.csm, w.csmFull, w.typeFull};
    r.notSt(7, w.us1, w.us2);
    TFakeCntRoom *rm = r.cnt.room(7);
    ASSERT_TRUE(rm);
    EXPECT_EQ(r.cnt.full.count(7), w.full ? 1u : 0u);
    // The whole list is compared, so the order counts too: the notice first, then the buttons, the
    // same for a window and a tab.
    EXPECT_EQ(rm->calls, (QStringList{"notst 7 10 0", "buttons"}));
    if (w.full)
        EXPECT_EQ(r.cnt.calls, (QStringList{"newwindow 7 g1", "show 7"}));
    else
        EXPECT_EQ(r.cnt.calls, (QStringList{"newtab 7 <QXGM_RMTIT_ALLSMP>"}));
}

// Rows where the two flags disagree show which one decides. ClubOwnFlagOff has the club flag off
// and the type flag on, and gets a tab; ContestTypeOff has them the other way round but is no club
// contest, so the club flag is ignored and it gets a tab as well.
INSTANTIATE_TEST_SUITE_P(Table, ICCntWhere,
                         ::testing::Values(TWhere{"NotInZone", "u1", "10001", false, false, false, false, true},
                                           TWhere{"ClubOwnFlagOn", "10001", "u2", true, true, true, false, true},
                                           TWhere{"ClubOwnFlagOff", "10001", "u2", true, true, false, true, false},
                                           TWhere{"ContestTypeOn", "u1", "10001", true, false, false, true, true},
                                           TWhere{"ContestTypeOff", "u1", "10001", true, false, true, false, false},
                                           TWhere{"OnlookerNotInZone", "u1", "u2", false, false, false, true, false},
                                           TWhere{"OnlookerFullScreenType", "u1", "u2", true, false, false, true,
                                                  false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A second notice reuses the window's room; a finished game is entered on a tab; an open room
// takes the entry as it is; an entry that does not hold closes the room made for it.
TEST(ICCntRelay, ReuseEntryAndRefusedEntry)
{
    TRelayRig r;
    r.notSt(7, "u1", "10001");
    r.notSt(7, "u1", "10001");
    EXPECT_EQ(r.cnt.calls.filter("newwindow").size(), 1);
    EXPECT_EQ(r.cnt.room(7)->calls.filter("notst").size(), 2);

    r.entry(8, "u1", "10001", 4);
    EXPECT_TRUE(r.cnt.tabs.count(8));
    r.entry(9, "u1", "10001", 3);
    EXPECT_TRUE(r.cnt.full.count(9));
    EXPECT_TRUE(r.cnt.calls.contains("show 9"));
    r.entry(7, "u1", "10001", 3);
    EXPECT_EQ(r.cnt.room(7)->calls.last(), "buttons");
    EXPECT_TRUE(r.cnt.room(7)->calls.contains("entry 7 3 moves=0"));

    // A room made for an entry that does not hold is closed again; an open one is left open.
    TRelayRig g;
    g.cnt.look.gmFound = true;
    // Must be set before the entry, because a room takes its verdict when it is made.
    g.cnt.refuseEntry = true;
    g.entry(6, "u1", "u2", 3);
    EXPECT_TRUE(g.cnt.calls.contains("close 6 1"));
    g.cnt.calls.clear();
    // Tab 6 is still in the map and still refuses, but this time it was not made for the entry, so
    // no close may be asked.
    g.entry(6, "u1", "u2", 3);
    EXPECT_TRUE(g.cnt.calls.filter("close").isEmpty()); // an open room is left open
}

// The double-score question: only user 2 of a game that needs it; a refusal answers 3711 with
// false, ends the double-score contest locally and closes the room through a posted close.
TEST(ICCntRelay, DoubleScoreQuestion)
{
    TRelayRig r;
    // In this question 2 is the refusal and 1 the consent. The answer has to be queued before the
    // notice, since the question is settled within that call.
    r.main.answers = {2};
    r.notSt(7, "u1", "10001", true);
    EXPECT_EQ(r.main.calls.filter("ask query").size(), 1);
    EXPECT_EQ(r.net.frame_Texts(), QStringList{R"(0/5006 [7,"c1",F])"});
    EXPECT_TRUE(r.cnt.calls.contains("dbover c1 g1"));
    EXPECT_TRUE(r.cnt.calls.contains("close 7 1"));
    EXPECT_TRUE(r.cnt.calls.contains("query 7"));
    // The window was shown before the room was set up, so the question stands over it.
    EXPECT_EQ(r.cnt.calls.indexOf("show 7"), 1);

    // The local user is now user 1 of the game, so even with need set he is not asked.
    TRelayRig u1;
    u1.notSt(7, "10001", "u2", true);
    EXPECT_TRUE(u1.main.calls.filter("ask query").isEmpty());

    TRelayRig yes;
    yes.main.answers = {1};
    yes.notSt(7, "u1", "10001", true);
    EXPECT_EQ(yes.net.frame_Texts(), QStringList{R"(0/5006 [7,"c1",T])"});
    EXPECT_TRUE(yes.cnt.calls.filter("close").isEmpty());
}

// In-game notices reach the room of their number; a room not open drops them; the come-back
// brings a tab to the front.
TEST(ICCntRelay, InGameNoticesByNumber)
{
    TRelayRig r;
    r.cnt.look.gmFound = true;
    r.notSt(7, "u1", "u2");
    TFakeCntRoom *rm = r.cnt.room(7);
    // Drops the calls from opening the room, so that the list compared below holds the notices
    // alone.
    rm->calls.clear();
    r.bean.dts_ICQXCntGm_RecStepGo(7, "u1", 290, {4, 6}, {4, 4}, 0);
    // No room 8 is open; the exact list below would show an extra move if this one went astray.
    r.bean.dts_ICQXCntGm_RecStepGo(8, "u1", 290, {4, 6}, {4, 4}, 0);
    r.bean.dts_ICQXGm_RecStdOff(7, "u1");
    r.bean.dts_ICQXGm_RecRspStdOff(7, "u2", false);
    r.bean.dts_ICQXGm_RecGameOver(7, 1, "WM+");
    r.main.calls.clear();
    r.bean.dts_ICQXGm_RecGmUsComBack(7, "u2", false, false, 100, 110, 0, 1, 1);
    r.bean.dotrs_IChsSNDisConnect(7, "u2", "B");
    r.bean.dotrs_ShowChatMsg(7, "u1", "hi");
    EXPECT_EQ(rm->calls, (QStringList{"move u1 4.6-4.4/0 290", "offer u1", "answer u2 0", "over 1 WM+",
                                      "back u2 100 110", "gone u2", "chat u1 <u1:hi:2>"}));
    // Room 7 is the only tab and so has index 2. The main window's calls were cleared just before
    // the come-back, which keeps earlier activations out of this check.
    EXPECT_TRUE(r.main.calls.contains("activate 2"));
    // Requests: room number first, answers as "1"/"0".
    r.net.m_Frames.clear();
    // The caller does not pass a user id; the handler puts the current user's, "10001", after the
    // room number.
    r.bean.dts_ICQXCntGm_AppStepGo(7, 310, 4, 6, 4, 4, -1);
    r.bean.dts_ICQXGm_AppRspStdOff(7, true);
    r.bean.dts_ICQXGm_AppRuleEqGm(7);
    EXPECT_EQ(r.net.frame_Texts(),
              (QStringList{R"(0/32001 [7,"10001",310,4,6,4,4,-1])", "0/32005 [7,T]", "0/32030 7"}));
}

} // namespace ichs_cnt_relay_test
