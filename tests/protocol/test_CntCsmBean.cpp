/*
 * Checks the general handler in both directions against fakes for the socket, the main window and
 * the rooms. Requests made through bean are compared as frame text collected by net. Notices are
 * given to bean directly or fed in as messages through do_ReceiveTrs, and their effects are read
 * from one log that the window and its rooms share. The fixture registers the transactions before
 * a test and clears them afterwards, while the fake window puts itself into gnrlTargets for its
 * lifetime. Tests with several steps clear the log or the frames in between, because earlier
 * entries would otherwise spoil the comparison.
 */
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "IQXCsmCntViews.h"
#include "IRoomRegistry.h"

#include "CTenroContext.h"

#include "CDbListStrPkg.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntRwdMng.h"

#include <functional>
#include <gtest/gtest.h>

// The general handler's contest-game and club-organised contest senders and receivers.
namespace test_cntcsm_bean {

using R = TTENRONETTransActionRoot;

// A contest-game room that writes its calls.
class TCntRoom : public IRoomFrame, public IQXCntGmRoom
{
public:
    // The log belongs to the window and must outlive the room. Sharing it puts room and window
    // lines in one sequence, which lets a test check that focus comes before delivery.
    TCntRoom(QStringList *log, int num, int type, int chs) : m_Log(log), m_Num(num), m_Type(type), m_Chs(chs) { }
    int get_RoomType() const override
    {
        if (m_TypeThrows)
            throw std::runtime_error("no type");
        return m_Type;
    }
    int get_ChessType() const override
    {
        if (m_ChsThrows)
            throw std::runtime_error("no kind");
        return m_Chs;
    }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) override
    {
        *m_Log << QStringLiteral("room.RdyDwCnt %1 %2").arg(dwct).arg(isaddgm);
    }
    void showDlg_GuessStone(bool isptqst) override { *m_Log << QStringLiteral("room.GuessStone %1").arg(isptqst); }
    void dts_RecUsRjtGm(const QString &ctseqid) override { *m_Log << QStringLiteral("room.UsRjtGm ") + ctseqid; }
    // Takes the same values as doGm_Start but writes another name, so the log tells by which of
    // the two calls the room was started. The flag prints as 1 or 0.
    void dts_RecQXCntGmStart(const QString &gmid, const QString &fst, bool add, int a, int b, int c, int d) override
    {
        *m_Log << QStringLiteral("room.QXCntGmStart %1 %2 %3 %4 %5 %6 %7")
                      .arg(gmid, fst)
                      .arg(add)
                      .arg(a)
                      .arg(b)
                      .arg(c)
                      .arg(d);
    }
    void doGm_Start(const QString &gmid, const QString &fst, bool add, int a, int b, int c, int d) override
    {
        *m_Log << QStringLiteral("room.doGm_Start %1 %2 %3 %4 %5 %6 %7")
                      .arg(gmid, fst)
                      .arg(add)
                      .arg(a)
                      .arg(b)
                      .arg(c)
                      .arg(d);
    }
    bool is_SelfGmUser() const override { return m_Self; }

    bool m_Self = true;
    bool m_ChsThrows = false;
    bool m_TypeThrows = false;

private:
    QStringList *m_Log;
    int m_Num, m_Type, m_Chs;
};

// The main window, its rooms, the club-contest views and the games' room-waiting handlers.
class TCntWnd : public IRoomRegistry, public IQXCntGmHost, public IQXCsmCntViews, public IQXCntGmRmWait
{
public:
    TCntWnd()
    {
        // t refers to the shared table itself, so the copy in m_Prev has to be taken before a slot
        // is changed, or the destructor would restore pointers to a dead window.
        TKZGnrlTargets &t = gnrlTargets();
        m_Prev = t;
        t.rooms = this;
        t.cntgm_host = this;
        t.csm_views = this;
        // Only slots 0 and 2 of the waiting handlers are filled. The room-waiting test relies on
        // this when it expects no line for kinds 1 and 4.
        t.cntgm_wait[0] = this;
        t.cntgm_wait[2] = this;
    }
    ~TCntWnd() override { gnrlTargets() = m_Prev; }

    QStringList m_Log;
    std::vector<std::unique_ptr<TCntRoom>> m_Rooms; // tab index = position + 2
    int m_Active = 0;
    bool m_Min = false;
    int m_FullScr = 0;
    TKZQXContestInfo m_Cnt;
    bool m_KnowsCnt = true;

    TCntRoom *add_Room(int num, int type, int chs)
    {
        // Rooms are held by pointer, so the address returned to a test stays valid when the vector
        // grows. The window keeps ownership.
        m_Rooms.push_back(std::make_unique<TCntRoom>(&m_Log, num, type, chs));
        return m_Rooms.back().get();
    }

    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (size_t i = 0; i < m_Rooms.size(); ++i)
            if (m_Rooms[i]->get_RoomNum() == roomid) {
                tbindex = int(i) + 2;
                return m_Rooms[i].get();
            }
        // A miss sets the index as well, so the caller is not left with an old value beside the
        // null room.
        tbindex = -1;
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override { return {}; }

    int get_ActivePageIndex() const override { return m_Active; }
    void set_ActivePageIndex(int tbindex) override
    {
        // The page has to be remembered, because the handler is expected to make no switch when
        // the room is already in front.
        m_Active = tbindex;
        m_Log << QStringLiteral("page %1").arg(tbindex);
    }
    void doUpdate_PageChged() override { m_Log << QStringLiteral("PageChged"); }
    bool is_Minimized() const override { return m_Min; }
    void restore_Window() override
    {
        m_Min = false;
        m_Log << QStringLiteral("restore");
    }
    int get_CtGmDlgCount() const override { return m_FullScr; }
    // The game id is ignored; m_KnowsCnt alone decides between the one contest and null.
    const TKZQXContestInfo *get_ContestInfo_WithGmId(const QString &) override { return m_KnowsCnt ? &m_Cnt : nullptr; }
    void toRemind_CntStart(int rmid, const QString &cnttype) override
    {
        m_Log << QStringLiteral("remind %1 ").arg(rmid) + cnttype;
    }
    void do_SysWaitDlg_Close(bool unlockwid) override { m_Log << QStringLiteral("waitclose %1").arg(unlockwid); }
    void show_MsgBox(const QString &text) override { m_Log << QStringLiteral("box ") + text; }

    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &, const QString &, int,
                             int, const QString &, const QString &, int, int, int, bool, bool,
                             const QStringList &uslist) override
    {
        m_Log << QStringLiteral("wait %1 %2 %3 ").arg(rmid).arg(cntid, gmid) + uslist.join(',');
    }

    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &c, bool addwebmsg) override
    {
        m_Log << QStringLiteral("NewCsmCtBaseInfo %1 %2").arg(c.qxcnt_seqid).arg(addwebmsg);
    }
    void rec_NewCsmCtCrt_Err(int a, int b) override { m_Log << QStringLiteral("NewCsmCtCrt_Err %1 %2").arg(a).arg(b); }
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &c) override
    {
        m_Log << QStringLiteral("OneCsmCntClrInfo %1 ").arg(reqidx) + c.qxcsmct_seqid;
    }
    void dNtRec_CmC_AppJnCtOk(const QString &c, const QString &u, const QString &n, int s) override
    {
        m_Log << QStringLiteral("AppJnCtOk %1 %2 %3 %4").arg(c, u, n).arg(s);
    }
    void dNtRec_CmC_FSOpeOk(const QString &c, int a, int b, int d, bool e, const QString &f) override
    {
        m_Log << QStringLiteral("FSOpeOk %1 %2 %3 %4 %5 ").arg(c).arg(a).arg(b).arg(d).arg(e) + f;
    }
    void dNtRec_Mng_RmDel(const QString &c, int r) override
    {
        m_Log << QStringLiteral("Mng_RmDel %1 %2").arg(c).arg(r);
    }
    void dNtRed_Cmc_MngURgsOpe(const QString &c, int a, int b, const QStringList &ok, const QStringList &fa) override
    {
        // With nobody in fa the line ends in a space, as in "MngURgsOpe c 1 0 n1 ", and the
        // expected text needs that space too.
        m_Log << QStringLiteral("MngURgsOpe %1 %2 %3 %4 %5").arg(c).arg(a).arg(b).arg(ok.join(','), fa.join(','));
    }
    void dNtRed_Cmc_MngVdCnt(const QString &c, int a, const std::vector<int> &g) override
    {
        m_Log << QStringLiteral("MngVdCnt %1 %2 %3").arg(c).arg(a).arg(g.size());
    }
    void dRec_Cmc_PlgUsStChg(const QString &c, const QString &u, int a, int, int, int, int, int, int, int,
                             int k) override
    {
        // Of the nine integers the first and the last are logged. For a body that carries 1 to 9
        // this shows 1 and 9, so a value lost or added in between would move the last one.
        m_Log << QStringLiteral("PlgUsStChg %1 %2 %3 %4").arg(c, u).arg(a).arg(k);
    }

private:
    TKZGnrlTargets m_Prev;
};

class CntCsmBean : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registrations are kept in static state, so leftovers of other tests are cleared before
        // the club-contest set is added.
        R::clear_AllTrs();
        qxcnt_ClearRows();
        reg_QXCntCsmTrs();
    }
    void TearDown() override
    {
        R::clear_AllTrs();
        qxcnt_ClearRows();
    }
    // Members are destroyed from the bottom up: the bean goes first, and the window gives the
    // targets back before net disappears.
    TFrameRecWnd net;
    TCntWnd wnd;
    TKZGnrlTrsBean bean;
};

struct TSndCase
{
    const char *name;
    std::function<void(TKZGnrlTrsBean &)> call;
    const char *frame; // "" when nothing may be written
};

} // namespace test_cntcsm_bean

using namespace test_cntcsm_bean;

// Each sender's parameters in the order of its request, through the real classes.
TEST_F(CntCsmBean, SendersPutTheirParametersInOrder)
{
    // AddIvt passes 9000000000 as text, a number beyond the 2147483647 that a signed 32-bit
    // integer can hold.
    const TSndCase cases[] = {
        {"GmGusFst", [](auto &b) { b.dSnd_QXGm_GmGusFst(7, true, false); }, "0/5003 [7,T,F]"},
        {"ApClrIf", [](auto &b) { b.dSnd_CmC_ApClrIf(0, "cs1"); }, "0/3803 [0,\"cs1\"]"},
        {"Ope", [](auto &b) { b.dSnd_CmC_Ope("c", -1); }, "0/3810 [\"c\",-1]"},
        {"RgsUsUpd",
         [](auto &b) {
             // The two users form one nested list. Without users the expected frame is empty, so
             // nothing may be sent, whereas RgsUsMove without users still goes out with [].
             b.dSnd_CmC_RgsUsUpd("c", {"u1", "u2"});
         },
         "0/3813 [\"c\",[\"u1\",\"u2\"]]"},
        {"RgsUsUpd none", [](auto &b) { b.dSnd_CmC_RgsUsUpd("c", {}); }, ""},
        {"AppRgs answers",
         [](auto &b) {
             // The device text does not show up in the frame: with answers only their list goes
             // out, and with the device alone the list is empty.
             b.dSnd_CmC_AppRgs("c", 2, QStringLiteral("dev"), QStringList{"a", "b"});
         },
         "0/3816 [\"c\",2,[\"a\",\"b\"]]"},
        {"AppRgs list", [](auto &b) { b.dSnd_CmC_AppRgs("c", 2, QStringList{"a"}); }, "0/3816 [\"c\",2,[\"a\"]]"},
        {"AppRgs empty list", [](auto &b) { b.dSnd_CmC_AppRgs("c", 2, QStringList{}); }, "0/3816 [\"c\",2,[]]"},
        {"AppRgs device", [](auto &b) { b.dSnd_CmC_AppRgs("c", 1, QStringLiteral("dev")); }, "0/3816 [\"c\",1,[]]"},
        {"AppRgs", [](auto &b) { b.dSnd_CmC_AppRgs("c", 0); }, "0/3816 [\"c\",0,[]]"},
        {"AddIvt", [](auto &b) { b.dSnd_CmC_AddIvt("c", 5, "9000000000", "u2"); },
         "0/3819 [\"c\",5,\"9000000000\",\"u2\"]"},
        {"UpdIvt", [](auto &b) { b.dSnd_CmC_UpdIvt("c", "u2", 100); }, "0/3822 [\"c\",\"u2\",100]"},
        {"StgIfUpd", [](auto &b) { b.dSnd_CmC_StgIfUpd("c", ""); }, "0/3836 [\"c\",\"\"]"},
        {"GmTmUpd", [](auto &b) { b.dSnd_CmC_GmTmUpd("c", 1800, 30, 60, 3); }, "0/3839 [\"c\",1800,30,60,3]"},
        {"GdbNmOver", [](auto &b) { b.dSnd_CmC_GdbNmOver("c"); }, "0/3844 \"c\""},
        {"MngPreDel", [](auto &b) { b.dSnd_Cmc_MngPreDel("c", "why"); }, "0/3850 [\"c\",\"why\"]"},
        {"MngDestroy", [](auto &b) { b.dSnd_Cmc_MngDestroy("c"); }, "0/3853 \"c\""},
        {"RgsUsMove", [](auto &b) { b.dSnd_CmC_RgsUsMove("c", 1, 2, {"u1"}); }, "0/3860 [\"c\",1,2,[\"u1\"]]"},
        {"RgsUsMove none", [](auto &b) { b.dSnd_CmC_RgsUsMove("c", 1, 2, {}); }, "0/3860 [\"c\",1,2,[]]"},
        {"PlgRdy", [](auto &b) { b.dSnd_Cmc_PlgRdyOrNotGm("c", true); }, "0/3863 [\"c\",T]"},
        {"PlgActv", [](auto &b) { b.dSnd_Cmc_PlgActvGm("c", false); }, "0/3865 [\"c\",F]"},
        {"SpcGtmLst", [](auto &b) { b.dSnd_Cmc_MngSpcGtmLst("c", "1,2"); }, "0/3610 [\"c\",\"1,2\"]"},
        {"SpcPlgDws", [](auto &b) { b.dSnd_Cmc_MngSpcPlgDws("c", 4); }, "0/3613 [\"c\",4]"},
        // Own bodies.
        {"MngRmDel",
         [](auto &b) {
             b.dSnd_Cmc_MngRmDel("c", {101, 102});
         },
         "0/2020 [\"c\",[101,102]]"},
        {"MngRmDel none", [](auto &b) { b.dSnd_Cmc_MngRmDel("c", {}); }, "0/2020 [\"c\",[]]"},
        {"MngURgsOpe",
         [](auto &b) {
             b.dSnd_Cmc_MngURgsOpe("c", 1, {"甲", "乙"});
         },
         "0/3857 [\"c\",1,[\"甲\",\"乙\"]]"},
        {"MngURgsOpe none", [](auto &b) { b.dSnd_Cmc_MngURgsOpe("c", 1, {}); }, ""},
        {"MngVdCnt", [](auto &b) { b.dSnd_Cmc_MngVdCnt("c", 2, {11}); }, "0/3825 [\"c\",2,[11]]"},
        {"VtbOpe",
         [](auto &b) {
             // The flag is the last argument of the call but the third item of the body, ahead of
             // the note, so call order and request order differ here.
             b.dSnd_CmC_VtbOpe("c", 3, "note", {"g1", "g2"}, true);
         },
         "0/3833 [\"c\",3,T,\"note\",[\"g1\",\"g2\"]]"},
    };
    for (const TSndCase &c : cases) {
        SCOPED_TRACE(c.name);
        net.m_Frames.clear();
        c.call(bean);
        // An empty frame text stands for no frame at all, not for a frame with an empty body, so
        // it becomes an empty list. fromUtf8 is needed for the row with Chinese names.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(net.frame_Texts(), want);
    }
}

// The pairing table leaves a null row out without a gap.
TEST_F(CntCsmBean, PairingTableSkipsNullRows)
{
    TDbListStrPkg r1, r2;
    r1.str_list = QStringList{"1", "u1", "u2"};
    r2.str_list = QStringList{"2", "u3", "u4"};
    // Three pointers go in and two rows come out. Each row is wrapped in a sequence of its own
    // around its strings, which explains the extra pair of brackets in the expected text.
    EXPECT_TRUE(bean.dSnd_CmC_CsVtbLst("c", 1, {&r1, nullptr, &r2}));
    EXPECT_EQ(net.frame_Texts(), QStringList{"0/3830 [\"c\",1,[[[\"1\",\"u1\",\"u2\"]],[[\"2\",\"u3\",\"u4\"]]]]"});
}

// The creation body has 21 items; no restrictions and no rewards leave empty Sequences, and the
// reward entries go in the table's own order, so the same table gives the same bytes.
TEST_F(CntCsmBean, CreationBodyIsFixedAndStable)
{
    TKZHanvoGmTmMng tm;
    tm.tm_all = 1800;
    tm.tm_stp = 30;
    tm.tm_scnd = 60;
    tm.tm_scount = 3;
    // Only the restrictions and the rewards vary between calls, so a difference between two frames
    // comes from those two.
    auto send = [&](const std::vector<const TKZQXCsmCntRgsRstnInfo *> &rstn, const TKZQXCsmCntRwdMng *rwd) {
        net.m_Frames.clear();
        EXPECT_TRUE(bean.dSnd_CmC_AppCrt("杯", 15, 0, 1, 3, 10, 500, "u1", true, 20, false, true, false, 32, "note",
                                         "stage", &tm, {"A", "B"}, rstn, rwd));
        return net.m_Frames.value(0);
    };
    const QByteArray bare = send({}, nullptr);
    // A null reward table is written as [T,T,[]], not left out. The call passes three flags after
    // 20 while the body has four; the last F is filled in by the sender.
    EXPECT_EQ(frame_Text(bare), "0/3800 [\"杯\",15,0,1,3,10,500,\"u1\",T,20,F,T,F,F,32,\"note\",\"stage\","
                                "[1800,30,60,3],[\"A\",\"B\"],[],[T,T,[]]]");
    TTENRONETSERMessage msg(bare);
    // ASSERT ends the test here, because the body can be read only after the message has been
    // parsed.
    ASSERT_EQ(msg.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    // Seventeen single values plus four sequences, for the times, the A and B list, the
    // restrictions and the rewards, make 21.
    EXPECT_EQ(msg.MSG_Body->to_Seq().count(), 21);

    TKZQXCsmCntRgsRstnInfo r;
    r.csmctrgs_mark = 2;
    r.csmctrgs_dsc = QStringList{"11", "12"};
    TKZQXCsmCntRwdMng a, b;
    a.Is_RwdToGrpAll = false;
    b.Is_RwdToGrpAll = false;
    // The entry that starts with 0 is added last and expected last, after 1 and 2, so entries are
    // not sorted by that number.
    const TKZQXCsmCntRwdInfo e1(1, 100, 0), e2(2, 50, 5), e0(0, 10, 0);
    a.add_OneRwdInfo(&e1);
    a.add_OneRwdInfo(&e2);
    a.add_OneRwdInfo(&e0);
    b.Set_AllRwdInfo(&a);
    // The null beside r must vanish, otherwise this frame would differ from the one sent with r
    // alone.
    const QByteArray fa = send({&r, nullptr}, &a);
    const QByteArray fb = send({&r}, &b);
    EXPECT_EQ(fa, fb);
    // The first flag is now F, following Is_RwdToGrpAll, where the null table gave T. The last
    // bracket closes the body itself.
    EXPECT_TRUE(frame_Text(fa).endsWith("[[2,[\"11\",\"12\"]]],[F,T,[[1,100,0],[2,50,5],[0,10,0]]]]"))
        << frame_Text(fa).toStdString();

    // The short form sends the registration form flag as false.
    net.m_Frames.clear();
    EXPECT_TRUE(bean.dSnd_CmC_AppCrt("杯", 15, 0, 1, 3, 10, 500, "u1", true, 20, false, true, false, 32, "note",
                                     "stage", &tm, {"A", "B"}, {}, nullptr));
    EXPECT_EQ(net.m_Frames.value(0), bare);
}

// Without a connection a built request reports that it was not sent.
TEST_F(CntCsmBean, OwnBodiesReportWhatTheySent)
{
    EXPECT_TRUE(bean.dSnd_Cmc_MngVdCnt("c", 1, {}));
    {
        // The pointer is put back by hand, so the check in between is an EXPECT; a failing ASSERT
        // would return early and leave the context without a connection.
        INetMainWnd *prev = std::exchange(tenroCtx().NET_MAINWND, nullptr);
        EXPECT_FALSE(bean.dSnd_Cmc_MngVdCnt("c", 1, {}));
        tenroCtx().NET_MAINWND = prev;
    }
    // False even with the connection back: without names no request goes out.
    EXPECT_FALSE(bean.dSnd_Cmc_MngURgsOpe("c", 1, {}));
}

// The room-waiting notice goes to the handler of the game kind in the game id.
TEST_F(CntCsmBean, RoomWaitingGoesByTheGameKind)
{
    // The third field between the ~ marks is the game kind. Kinds 0 and 2 have this window as
    // their handler, and an id without fields reaches it too. Both slots hold the same object, so
    // the log cannot tell which one was used.
    for (const auto &[gmid, want] : std::vector<std::pair<QString, QString>>{{"s~1~0~5~9", "wait 7 c g"},
                                                                             {"s~1~2~5~9", "wait 7 c g"},
                                                                             {"s~1~1~5~9", ""},
                                                                             {"s~1~4~5~9", ""},
                                                                             {"bad", "wait 7 c g"}}) {
        wnd.m_Log.clear();
        bean.dRec_QXGm_GmRmNotSt(7, "c", gmid, "u1", "A", 1, 2, "u2", "B", 3, 4, 5, false, true, {"u1", "u2"});
        // The second column only says whether a line is expected; its text is not compared, since
        // the full line is built here from the id.
        const QStringList expect =
            want.isEmpty() ? QStringList{} : QStringList{QStringLiteral("wait 7 c ") + gmid + " u1,u2"};
        EXPECT_EQ(wnd.m_Log, expect) << gmid.toStdString();
    }
}

// Ready, guess and refusal bring the room forward and restore the window; the refusal spares a
// draughts room; a room of another type is left alone.
TEST_F(CntCsmBean, ContestRoomNoticesFocusTheRoom)
{
    // The rooms take tab indexes 2, 3 and 4. Room 9 has a different type and is the one to be left
    // alone.
    wnd.add_Room(7, FRMTP_QXCNTGM, 0);
    wnd.add_Room(8, FRMTP_QXCNTGM, 3);
    wnd.add_Room(9, 2, 0);
    wnd.m_Min = true;
    bean.dRec_QXGm_GmReady(7, 30, true);
    EXPECT_EQ(wnd.m_Log, (QStringList{"page 2", "PageChged", "restore", "room.RdyDwCnt 30 1"}));

    wnd.m_Log.clear();
    bean.dRec_QXGm_GmGusFst(7, false);
    EXPECT_EQ(wnd.m_Log, QStringList{"room.GuessStone 0"});

    wnd.m_Log.clear();
    wnd.m_Min = true;
    bean.dRec_UsRjtGm(8, "c1");
    // Room 8 has kind 3: it is brought forward, but its UsRjtGm line must be absent.
    EXPECT_EQ(wnd.m_Log, (QStringList{"page 3", "PageChged", "restore"}));

    wnd.m_Log.clear();
    bean.dRec_UsRjtGm(7, "c1");
    EXPECT_EQ(wnd.m_Log, (QStringList{"page 2", "PageChged", "room.UsRjtGm c1"}));

    wnd.m_Log.clear();
    // Room 9 has the wrong type and room 99 does not exist. Neither may leave a line, so one check
    // covers the four calls.
    bean.dRec_QXGm_GmReady(9, 30, true);
    bean.dRec_QXGm_GmGusFst(9, true);
    bean.dRec_QXGm_GmStart(9, "g", "u1", false, 1, 2, 3, 4);
    bean.dRec_QXGm_GmReady(99, 30, true);
    EXPECT_TRUE(wnd.m_Log.isEmpty()) << wnd.m_Log.join(';').toStdString();

    // A room that cannot tell its kind still comes forward.
    wnd.m_Rooms[0]->m_ChsThrows = true;
    wnd.m_Active = 0;
    bean.dRec_QXGm_GmReady(7, 10, false);
    // Focus comes before delivery, so the exception costs only the room's own line.
    EXPECT_EQ(wnd.m_Log, (QStringList{"page 2", "PageChged"}));
    wnd.m_Log.clear();
    wnd.m_Rooms[1]->m_TypeThrows = true;
    bean.dRec_QXGm_GmReady(8, 10, false);
    EXPECT_EQ(wnd.m_Log, (QStringList{"page 3", "PageChged"}));
}

// The start goes to the room by game kind, then reminds only a player without a full-screen
// contest window whose contest the zone knows.
TEST_F(CntCsmBean, StartRemindsOnlyWithoutFullScreenWindow)
{
    TCntRoom *go = wnd.add_Room(7, FRMTP_QXCNTGM, 0);
    wnd.add_Room(8, FRMTP_QXCNTGM, 3);
    wnd.m_Cnt.qxcnt_type = 1;
    const QString type = wnd.m_Cnt.get_CntTypeStr();
    bean.dRec_QXGm_GmStart(7, "g", "u1", true, 1800, 30, 60, 3);
    EXPECT_EQ(wnd.m_Log, (QStringList{"room.QXCntGmStart g u1 1 1800 30 60 3", QStringLiteral("remind 7 ") + type}));

    wnd.m_Log.clear();
    bean.dRec_QXGm_GmStart(8, "g", "u1", false, 1, 2, 3, 4);
    EXPECT_EQ(wnd.m_Log, (QStringList{"room.doGm_Start g u1 0 1 2 3 4", QStringLiteral("remind 8 ") + type}));

    // Each round breaks one condition and resets the other two: a full-screen window in 0, a game
    // that is not the player's own in 1, an unknown contest in 2. The start line is still
    // expected; only the reminder is missing.
    for (int step = 0; step < 3; ++step) {
        wnd.m_Log.clear();
        wnd.m_FullScr = step == 0 ? 1 : 0;
        go->m_Self = step != 1;
        wnd.m_KnowsCnt = step != 2;
        bean.dRec_QXGm_GmStart(7, "g", "u1", true, 1800, 30, 60, 3);
        EXPECT_EQ(wnd.m_Log, QStringList{"room.QXCntGmStart g u1 1 1800 30 60 3"}) << step;
    }
}

// A state error under the wait window closes it and shows the error's text; others are quiet.
TEST_F(CntCsmBean, StateErrorUnderTheWaitWindow)
{
    // Index 0 is the request under the wait window. The same error with index 3 must leave no
    // line.
    bean.dRec_CmC_ApClrIf_Err(0, 17001);
    EXPECT_EQ(wnd.m_Log,
              (QStringList{"waitclose 1", QStringLiteral("box ") + TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(17001)}));
    wnd.m_Log.clear();
    bean.dRec_CmC_ApClrIf_Err(3, 17001);
    EXPECT_TRUE(wnd.m_Log.isEmpty());
}

// Club-contest replies pass to the zone with their values in order, from the wire on.
TEST_F(CntCsmBean, ClubContestRepliesReachTheZone)
{
    // Sending the body through do_ReceiveTrs makes the registered receiver decode it, so the
    // message number, the field order and the handler are checked together.
    auto feed = [](int head, std::unique_ptr<TTENRONETSERObject> body) {
        R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
    };
    feed(3801, ser_Seq(ser_Str("cs1")));
    // The contest is a nested sequence behind the request index, unlike in 3801, where its fields
    // are the body itself.
    feed(3804, ser_Seq(ser_Int(4), ser_Seq(ser_Str("cs2"))));
    feed(3817, ser_Seq(ser_Str("c"), ser_Str("u1"), ser_Str("甲"), ser_Int(2)));
    feed(3811, ser_Seq(ser_Str("c"), ser_Int(1), ser_Int(3), ser_Int(2), ser_Bool(true), ser_Str("ab")));
    feed(2021, ser_Seq(ser_Str("c"), ser_Int(0)));
    feed(3858, ser_Seq(ser_Str("c"), ser_Int(1), ser_Int(0), ser_Seq(ser_Str("n1")), ser_Seq()));
    feed(3826, ser_Seq(ser_Str("c"), ser_Int(1), ser_Seq(ser_Int(5), ser_Int(6))));
    feed(3867, ser_Seq(ser_Str("c"), ser_Str("u1"), ser_Int(1), ser_Int(2), ser_Int(3), ser_Int(4), ser_Int(5),
                       ser_Int(6), ser_Int(7), ser_Int(8), ser_Int(9)));
    // Eight messages give eight lines in the order fed. Comparing the whole log also catches a
    // reply that is delivered twice.
    EXPECT_EQ(wnd.m_Log, (QStringList{"NewCsmCtBaseInfo cs1 1", "OneCsmCntClrInfo 4 cs2", "AppJnCtOk c u1 甲 2",
                                      "FSOpeOk c 1 3 2 1 ab", "Mng_RmDel c 0", "MngURgsOpe c 1 0 n1 ", "MngVdCnt c 1 2",
                                      "PlgUsStChg c u1 1 9"}));
}

// The double-score answer reaches the socket through the program's registration.
TEST_F(CntCsmBean, DoubleScoreAnswerIsSent)
{
    // SetUp has registered the club-contest set; it is dropped so that this test sees just what
    // reg_QXCntTrs adds.
    R::clear_AllTrs();
    qxcnt_ClearRows();
    reg_QXCntTrs();
    if (!R::get_SendTrsBean(3711))
        GTEST_SKIP() << "the double-score answer's class is not registered in this tree";
    bean.dSnd_IsAgree_DbScrGm(30, "c1", false);
    EXPECT_EQ(net.frame_Texts(), QStringList{"0/5006 [30,\"c1\",F]"});
}
