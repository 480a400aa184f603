/*
 * Tests the Go record and contest messages in both directions, without a server. Outgoing requests
 * run through the registered transaction classes, and the frames they write are read back as text
 * from a recording window. Incoming bodies are built item by item, dispatched as received
 * messages, and checked by the calls that fake rooms, a dialog and a hall log or capture. The
 * transaction registry and the current user are global, so the fixture sets them up before a test
 * and puts them back afterwards. Failed reads surface as error strings in the window, which the
 * tests compare too.
 */
#include "CGoMsgFakes.h"

#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "IHallLookup.h"

#include <gtest/gtest.h>
#include <functional>

namespace go_msg_records {

using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

// Flattens an entry to one string so that a single comparison covers ten fields, and two fields
// swapped by the reader show up in the failure text. Black's name and level come before White's,
// as in "r1|2026-01-02|Cup|Black1|5d|White1|6d|B+R|211|0", where the final 0 is sgf_dgmcount.
QString entry_Text(const TenroVRGmQPList_Info &e)
{
    return QStringList{e.sgf_id,
                       e.sgf_dt,
                       e.sgf_gmname,
                       e.sgf_bkname,
                       e.sgf_bklevel,
                       e.sgf_wtname,
                       e.sgf_wtlevel,
                       e.sgf_result,
                       QString::number(e.sgf_count),
                       QString::number(e.sgf_dgmcount)}
        .join('|');
}

// Joins seven fields in a fixed order. Fields that a message does not carry stay visible as gaps
// or zeros: a diagram inside a record has no user and no type, so it reads
// "12|d1||(;SZ[19];B[pd])|A|note|0", with nothing between the second and third bar.
QString dgm_Text(const TKZHanvoSmcDgm &d)
{
    return QStringList{
        QString::number(d.sdgm_stdidx), d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note,
        QString::number(d.sdgm_chstype)}
        .join('|');
}

// A room that keeps what the handler hands it, beyond the fake's log line.
class TCapRoom : public TGoRecRoom
{
public:
    using TGoRecRoom::TGoRecRoom;
    // Both lists grow with each call and are not cleared here, so a test that feeds several
    // messages sees their contents one after the other.
    QStringList entries, dgms;
    TGoCntGmPlayInfo info;
    void rec_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        // Captures first and then calls the base class, whose log line the tests also compare.
        // Without the base call the expected "room..." lines would be missing from the shared log.
        for (const auto &e : l)
            entries << entry_Text(e);
        TGoRecRoom::rec_VRGmQPListInfo(l);
    }
    void rec_VRGmQPInfo(const QString &q, const QList<TKZHanvoSmcDgm> &d) override
    {
        for (const auto &g : d)
            dgms << dgm_Text(g);
        TGoRecRoom::rec_VRGmQPInfo(q, d);
    }
    void dts_RecIniGmPlayRm(const TGoCntGmPlayInfo &i) override
    {
        // Overwrites the previous state instead of adding to it, so info shows the latest message.
        // The contest room test relies on this when it sends empty lists after full ones.
        info = i;
        TGoRecRoom::dts_RecIniGmPlayRm(i);
    }
};

// The record dialog keeping the entries it is given.
class TCapDlg : public TGoRecDlg
{
public:
    using TGoRecDlg::TGoRecDlg;
    QStringList entries;
    // This is the one list call whose entries are captured. A list arriving through
    // add_BocQPListInfo is checked by its log line alone.
    void add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        for (const auto &e : l)
            entries << entry_Text(e);
        TGoRecDlg::add_VRGmQPListInfo(l);
    }
};

// The hall, for diagrams sent to it.
class TDgmHall : public IHallLookup
{
public:
    void user_updprops(const QList<TTenroUserPropUpd> &) override { }
    void roomall_updprops(const QList<TTenroRoomPropUpd> &) override { }
    void dRec_GmApplyAnswer(bool) override { }
    QStringList dgms;
    // The one hall call that records something. The other overrides are empty or return false or
    // nullptr, and exist so that the interface can be instantiated.
    void rec_UsScmDgm(const TKZHanvoSmcDgm &d) override { dgms << dgm_Text(d); }
    void usnote_UpdUsCt(int, int, bool) override { }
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
    void doSetBtnEnb_SrchUser(bool) override { }
};

// Shared ground for the online tests: a window that records frames and errors, the fake targets
// with their common log, and a logged-in user. It also holds the builders for message bodies.
class TRecordFixture : public ::testing::Test
{
protected:
    using R = TTENRONETTransActionRoot;
    using TBody = go_msg_records::TBody;
    using TCapRoom = go_msg_records::TCapRoom;
    using TCapDlg = go_msg_records::TCapDlg;
    using TDgmHall = go_msg_records::TDgmHall;
    void SetUp() override
    {
        // Empties the registry before registering, so that classes left by an earlier test cannot
        // answer. Both sets are needed, because the tests use Go requests as well as general ones
        // such as the diagram to the hall.
        R::clear_AllTrs();
        reg_GnrlTrs();
        reg_GoTrs();
        // This id turns up in frames whose caller did not pass it: request 3720 gets "10086"
        // inserted after the room number.
        me.user_id = QStringLiteral("10086");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it has to be put back before
        // the fixture is destroyed, or it would dangle.
        tenroCtx().USER_INFO = prev;
        R::clear_AllTrs();
    }
    QStringList sent(int trsid, const QStringList &p)
    {
        // Drops earlier frames first, so the result holds just what this request wrote. An empty
        // list means that nothing was sent.
        wnd.m_Frames.clear();
        R::do_SendTrs(trsid, p);
        return wnd.frame_Texts();
    }
    // Plays the part of the network: wraps the body in a message of the given kind and head and
    // dispatches it at once. The body is moved in and used up, so a second feed needs a newly
    // built one.
    void feed(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
    }
    TCapRoom *add_Cap(int num, int type)
    {
        tg.m_Tabs.push_back(std::make_unique<TCapRoom>(&tg.m_Log, num, type, 0));
        // The cast is valid because the element just added is a TCapRoom. The tab list keeps
        // ownership; the returned pointer stays good when more tabs are added, since the room
        // itself is held by a unique_ptr and does not move.
        return static_cast<TCapRoom *>(tg.m_Tabs.back().get());
    }
    TFrameRecWnd wnd;
    TGoRecTargets tg;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;

    struct TRecSendCase
    {
        int trsid;
        QStringList pmts;
        const char *frame; // "" when nothing may be sent
    };

    // Builds the nine items of a list entry in message order. There is no item for the diagram
    // count, which is why the expected texts end in 0.
    static std::unique_ptr<TTENRONETSERObject> entry(const char *id, const char *bk, const char *wt)
    {
        return ser_Seq(ser_Str(id), ser_Str("2026-01-02"), ser_Str("Cup"), ser_Str(bk), ser_Str("5d"), ser_Str(wt),
                       ser_Str("6d"), ser_Str("B+R"), ser_Int(211));
    }

    // A diagram as it sits inside a record message: index, id, moves, marks and note. It has five
    // items, without the user id and type that a diagram sent to the hall carries.
    static std::unique_ptr<TTENRONETSERObject> dgm(int idx, const char *id)
    {
        return ser_Seq(ser_Int(idx), ser_Str(id), ser_Str("(;SZ[19];B[pd])"), ser_Str("A"), ser_Str("note"));
    }

    // The message order is colour, x, y, whereas the receivers take x, y, colour. point(2, 3, 15)
    // therefore has to arrive as 3 15 2.
    static std::unique_ptr<TTENRONETSERObject> point(int c, int x, int y)
    {
        return ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y));
    }

    // The 33 items of a contest room in progress, with the stones and users given.
    static std::unique_ptr<TTENRONETSERSequenceObject> cnt_Room(std::unique_ptr<TTENRONETSERObject> stones,
                                                                std::unique_ptr<TTENRONETSERObject> users)
    {
        // Neighbouring values for the two players differ on purpose where a swap must show, such
        // as levels 5 and 6, scores 100 and 90, or times 600 and 500. Stones and users come last,
        // as items 32 and 33, so that tests can replace them with empty, Null or very long lists.
        return ser_Seq(ser_Int(20), ser_Str("c1"), ser_Str("g1"), ser_Str("u1"), ser_Str("Ann"), ser_Int(5),
                       ser_Int(100), ser_Str("u2"), ser_Str("Bob"), ser_Int(6), ser_Int(90), ser_Bool(true),
                       ser_Bool(false), ser_Bool(true), ser_Int(600), ser_Int(500), ser_Int(3), ser_Int(2), ser_Int(0),
                       ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(2), ser_Int(2), ser_Int(0), ser_Str(""),
                       ser_Bool(false), ser_Int(1800), ser_Int(30), ser_Int(3), ser_Int(5), std::move(stones),
                       std::move(users));
    }
};

} // namespace go_msg_records

using GoRecordMsgs = go_msg_records::TRecordFixture;

// Request id and parameters give exactly one frame; another count, a non-number where a number
// goes, or a broadcast record for a room that is not the replay room sends nothing.
TEST_F(GoRecordMsgs, RequestsBuildTheirFrames)
{
    // The expected text reads kind/head and then the body, with T and F for booleans. Parameters
    // arrive as strings and are converted by position, and some are grouped: the last three of
    // 3720 become the nested [1,3,4]. The diagram rows use the raw string delimiter x because
    // their text contains a bracket followed by a quote, which would end a plain raw string early.
    const TRecSendCase cases[] = {
        {2500, {"1", "key", "7", "2"}, R"(0/1400 [1,"key",7,2])"},
        {2500, {"1", "key", "7"}, ""},
        {2500, {"1", "key", "7", "2", "x"}, ""},
        {2500, {"x", "key", "7", "2"}, ""},
        {2501, {"0", "", "-102", "0"}, R"(0/1402 [0,"",-102,0])"},
        {2501, {}, ""},
        {2502, {"12", "3456"}, R"(0/1404 [12,"3456"])"},
        {2502, {"12"}, ""},
        {2503, {"-102", "q9"}, R"(0/1406 [-102,"q9"])"},
        {2503, {"-102", "q9", "x"}, ""},
        {2504, {"-102", "q9"}, R"(0/1408 [-102,"q9"])"},
        {2505, {"-102", "q9"}, R"(0/1410 [-102,"q9"])"},
        {2505, {"0", "q9"}, ""},
        {2505, {"12", "q9"}, ""},
        {2505, {"x", "q9"}, ""},
        {2505, {"-102"}, ""},
        // contest games
        {3720, {"7", "600", "3", "1", "3", "4"}, R"(0/5101 [7,"10086",600,3,[1,3,4]])"},
        {3720, {"7", "600", "3", "1", "3"}, ""},
        {3721, {"7"}, "0/5103 7"},
        {3721, {}, ""},
        {3722, {"7", "1"}, "0/5105 [7,T]"},
        {3722, {"7"}, ""},
        {3723, {"7", "2", "3", "4"}, "0/5107 [7,[2,3,4]]"},
        {3723, {"7", "2", "3"}, ""},
        {3724, {"7", "1", "0", "18"}, "0/5109 [7,[1,0,18]]"},
        {3725, {"7"}, "0/5111 7"},
        {3726, {"7", "u1", "B+3.5"}, R"(0/5113 [7,"u1","B+3.5"])"},
        {3726, {"7", "u1"}, ""},
        {3727, {"7", "u1", "B+3.5"}, R"(0/5115 [7,"u1","B+3.5"])"},
        {3728, {"7"}, "0/5116 7"},
        {3729, {"7"}, "0/5118 7"},
        {3730, {"7"}, "0/5119 7"},
        {3731, {"7"}, "0/5123 7"},
        {3732, {"7", "0"}, "0/5125 [7,F]"},
        {3732, {"7", "0", "1"}, ""},
        // a diagram to the hall or a club
        {2630, {"-1", "10086", "0", "(;SZ[19])", "A", "n"}, R"x(0/2235 [-1,"10086",0,"(;SZ[19])","A","n"])x"},
        {2630, {"-1", "10086", "0", "(;SZ[19])", "A"}, ""},
    };
    for (const TRecSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        // An empty frame text turns into an empty list, not a list with one empty string.
        // Comparing whole lists also catches a request that writes two frames.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sent(c.trsid, c.pmts), want);
    }
}

// The record senders say whether a request left, so that the dialog waiting for the answer can
// be enabled again when none will come.
TEST_F(GoRecordMsgs, RecordSendersReportWhetherTheySent)
{
    TTenroTrsBean &b = tg.bean;
    struct TCase
    {
        std::function<bool()> call;
        const char *frame; // "" when nothing may be sent
    };
    // The room number can select the request: dts_GOAppVRGmQPInfo sends head 1404 for room 12 but
    // 1408 for room -102. dts_GOAppBocQPInfo accepts -102 and refuses 0 and 12.
    const TCase cases[] = {
        {[&] { return b.dts_GOAppVRGmQPList(1, "key", 7, 0); }, R"(0/1400 [1,"key",7,0])"},
        {[&] { return b.dts_GOAppBocQPList(1, "", -102, 3); }, R"(0/1402 [1,"",-102,3])"},
        {[&] { return b.dts_GOAppVRGmQPInfo(12, "3456"); }, R"(0/1404 [12,"3456"])"},
        {[&] { return b.dts_GOAppVRGmQPInfo(-102, "3456"); }, R"(0/1408 [-102,"3456"])"},
        {[&] { return b.dts_GOSclAppQPINFO(-102, "q9"); }, R"(0/1406 [-102,"q9"])"},
        {[&] { return b.dts_GOAppBocQPInfo(-102, "q9"); }, R"(0/1410 [-102,"q9"])"},
        {[&] { return b.dts_GOAppBocQPInfo(0, "q9"); }, ""},
        {[&] { return b.dts_GOAppBocQPInfo(12, "q9"); }, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        wnd.m_Frames.clear();
        const bool ok = cases[i].call();
        const QStringList want = *cases[i].frame ? QStringList{QString::fromUtf8(cases[i].frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
        // Ties the return value to the frames actually written, so a sender that reports success
        // without sending fails here.
        EXPECT_EQ(ok, !want.isEmpty());
    }
    // The general record requests of school rooms count alike.
    wnd.m_Frames.clear();
    // The two calls share one cleared window, so two frames are expected in total. Their texts are
    // not compared here.
    EXPECT_TRUE(b.dts_GOSclAppQPINFO(12, "q9"));
    EXPECT_TRUE(b.dts_GOSclAppQPLIST(1, "key", 12, 0));
    EXPECT_EQ(wnd.m_Frames.size(), 2);

    // Without the classes nothing leaves and every sender says so.
    R::clear_AllTrs();
    wnd.m_Frames.clear();
    EXPECT_FALSE(b.dts_GOAppVRGmQPList(1, "key", 7, 0));
    EXPECT_FALSE(b.dts_GOAppBocQPList(1, "key", 7, 0));
    EXPECT_FALSE(b.dts_GOAppVRGmQPInfo(12, "3456"));
    EXPECT_FALSE(b.dts_GOSclAppQPINFO(-102, "q9"));
    EXPECT_FALSE(b.dts_GOSclAppQPINFO(12, "q9"));
    EXPECT_FALSE(b.dts_GOAppBocQPInfo(-102, "q9"));
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
}

// Without a connection the classes write nothing and the senders report false.
TEST(GoRecordMsgsOffline, NoConnectionNothingSent)
{
    // A plain TEST has no fixture, so no recording window is created and the registry must be
    // cleared by hand, before and after. The Go classes are registered to show that registration
    // alone is not enough to send.
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_GoTrs();
    TGoRecTargets tg;
    EXPECT_FALSE(tg.bean.dts_GOAppVRGmQPList(1, "key", 7, 0));
    EXPECT_FALSE(tg.bean.dts_GOAppBocQPInfo(-102, "q9"));
    TTENRONETTransActionRoot::clear_AllTrs();
}

// List entries are read black before white and have no diagram count; a list for the record
// dialog reaches it for an open room, an empty list arrives as an empty list.
TEST_F(GoRecordMsgs, RecordListsReachDialogAndReplayRoom)
{
    auto dlg = std::make_unique<TCapDlg>(&tg.m_Log);
    // Keeps a plain pointer before ownership moves to tg.m_Dlg. It stays valid as long as that
    // dialog is not replaced.
    TCapDlg *d = dlg.get();
    tg.m_Dlg = std::move(dlg);
    tg.add_Room(7, 1);
    TCapRoom *replay = add_Cap(GoTrs::RMID_QPREPLAY, FRMTP_RECORD);

    feed(1, 1401, ser_Seq(ser_Int(7), ser_Seq(entry("r1", "Black1", "White1"), entry("r2", "Black2", "White2"))));
    EXPECT_EQ(d->entries, (QStringList{"r1|2026-01-02|Cup|Black1|5d|White1|6d|B+R|211|0",
                                       "r2|2026-01-02|Cup|Black2|5d|White2|6d|B+R|211|0"}));
    // The order matters here: the dialog is enabled and given its room before the entries are
    // added, and it is shown last. The 2 is the number of entries.
    EXPECT_EQ(tg.m_Log, (QStringList{"dlg.set_OpeCtrlEnable 1", "dlg.set_RoomID 7", "dlg.add_VRGmQPListInfo 2",
                                     "showDlg_InCenter"}));

    tg.m_Log.clear();
    // An empty sequence is a valid answer and must still produce the call, with a count of 0, so
    // that the dialog learns that there are no records.
    feed(1, 1403, ser_Seq(ser_Int(7), ser_Seq()));
    EXPECT_EQ(tg.m_Log.filter("add_BocQPListInfo"), QStringList{"dlg.add_BocQPListInfo 0"});

    tg.m_Log.clear();
    // The same head now names room -102, and the entry is expected in the replay room although the
    // dialog is still set.
    feed(1, 1401, ser_Seq(ser_Int(-102), ser_Seq(entry("r3", "B", "W"))));
    EXPECT_EQ(replay->entries, QStringList{"r3|2026-01-02|Cup|B|5d|W|6d|B+R|211|0"});
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// Records with diagrams keep the diagrams in message order; the contest record has none.
TEST_F(GoRecordMsgs, RecordsWithDiagramsReachTheirRooms)
{
    TCapRoom *replay = add_Cap(GoTrs::RMID_QPREPLAY, FRMTP_RECORD);
    tg.add_Room(GoTrs::RMID_SGFMAKER, FRMTP_SGFMAKER);
    const QString sgf = QStringLiteral("(;SZ[19];B[pd];W[dp])");

    // The indexes 12 and 40 and the ids d1 and d2 make the order visible, so a handler that
    // reversed or dropped a diagram would fail the next check.
    feed(1, 1409, ser_Seq(ser_Int(-102), ser_Str(sgf), ser_Seq(dgm(12, "d1"), dgm(40, "d2"))));
    EXPECT_EQ(replay->dgms, (QStringList{"12|d1||(;SZ[19];B[pd])|A|note|0", "40|d2||(;SZ[19];B[pd])|A|note|0"}));
    // Logged numbers are the length of the record text, 21 characters here, and then the diagram
    // count where the call takes one. Head 1405 goes to a different method depending on the room:
    // -102 gets rec_VRGmQPInfo, while -101 gets load_SingleServerSGF without the diagrams.
    const struct
    {
        int head;
        TBody body;
        const char *call;
    } cases[] = {
        {1405, [&] { return ser_Seq(ser_Int(-102), ser_Str(sgf), ser_Seq()); }, "room-102.rec_VRGmQPInfo 21 0"},
        {1405, [&] { return ser_Seq(ser_Int(-101), ser_Str(sgf), ser_Seq(dgm(1, "d"))); },
         "room-101.load_SingleServerSGF 21"},
        {1411, [&] { return ser_Seq(ser_Int(-102), ser_Str(sgf), ser_Seq(dgm(1, "d"))); },
         "room-102.rec_BocQPInfo 21 1"},
        {1407, [&] { return ser_Seq(ser_Int(-102), ser_Str(sgf)); }, "room-102.rec_QXGmQPInfo 21"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.head);
        tg.m_Log.clear();
        feed(1, c.head, c.body());
        EXPECT_EQ(tg.m_Log.filter("room"), QStringList{QString::fromUtf8(c.call)});
    }
    // A failed read does not throw out of feed but leaves an entry here, so this check tells a
    // clean read from a swallowed exception.
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// Each contest notice reaches the contest room with its values in the receiver's order.
TEST_F(GoRecordMsgs, ContestNoticesReachTheRoom)
{
    tg.add_Room(20, FRMTP_QXCNTGM);
    // Bodies are functions because a body is used up by feed and each row is fed twice. In 5102
    // the nested point is unpacked ahead of the two numbers: 1200, 3 and (2, 3, 15) arrive as 3 15
    // 2 1200 3. In 5108 the colour 2 is not passed on; the closing 1 is a separate argument. Head
    // 5117 drops the user id as well.
    const struct
    {
        int head;
        TBody body;
        const char *call;
    } cases[] = {
        {5102, [] { return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Int(1200), ser_Int(3), point(2, 3, 15)); },
         "room20.dts_RecGoStone u1 3 15 2 1200 3"},
        {5104, [] { return ser_Seq(ser_Int(20), ser_Str("u1")); }, "room20.dts_RecReqCalc u1"},
        {5106, [] { return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Bool(true)); }, "room20.dts_RecRspCalc u1 1"},
        {5108, [] { return ser_Seq(ser_Int(20), point(2, 3, 4)); }, "room20.dts_markDead 3 4 1"},
        {5110, [] { return ser_Seq(ser_Int(20), point(1, 0, 18)); }, "room20.dts_markDBLive 0 18 1"},
        {5112, [] { return ser_Seq(ser_Int(20), ser_Str("u1")); }, "room20.dts_RecCalcOver u1"},
        {5114, [] { return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Str("B+3.5")); },
         "room20.dts_RecCalcResult u1 B+3.5"},
        {5117, [] { return ser_Seq(ser_Int(20), ser_Str("u1")); }, "room20.gm_ContinuePlay"},
        {5121, [] { return ser_Seq(ser_Int(20), ser_Str("u2"), ser_Str("W+R")); }, "room20.dts_RecGameOver u2 W+R"},
        {5122,
         [] {
             return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Bool(false), ser_Bool(true), ser_Int(600), ser_Int(500),
                            ser_Int(3), ser_Int(2), ser_Int(1), ser_Int(0), ser_Int(2));
         },
         "room20.dts_GmUsComBack u1 0 1 600 500 3 2 1 0 2"},
        {5124, [] { return ser_Seq(ser_Int(20), ser_Str("u2")); }, "room20.dts_RecStdOff u2"},
        {5126, [] { return ser_Seq(ser_Int(20), ser_Str("u2"), ser_Bool(false)); }, "room20.dts_RecRspStdOff u2 0"},
        // notices of a room that is not open are dropped by the handler
        {5102, [] { return ser_Seq(ser_Int(21), ser_Str("u1"), ser_Int(1200), ser_Int(3), point(2, 3, 15)); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.head);
        // Kind 1 only: the same head of another kind is not this notice.
        for (int kind : {0, 1}) {
            tg.m_Log.clear();
            feed(kind, c.head, c.body());
            // A call is expected for kind 1 with a non-empty text. For kind 0, and for room 21,
            // which was not added, the filtered log must be empty.
            const QStringList want = kind == 1 && *c.call ? QStringList{QString::fromUtf8(c.call)} : QStringList{};
            EXPECT_EQ(tg.m_Log.filter("room"), want) << "kind " << kind;
        }
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// The state of a contest room in progress: every item in place, stones in item order as
// (x, y, colour), empty lists as empty lists, and long stone lists whole.
TEST_F(GoRecordMsgs, ContestRoomStateArrivesWhole)
{
    TCapRoom *rm = add_Cap(20, FRMTP_QXCNTGM);
    feed(1, 5100, cnt_Room(ser_Seq(point(1, 3, 3), point(2, 15, 15), point(1, 3, 15)), ser_Seq(ser_Str("u1"))));
    // A reference, not a copy: it follows rm->info, so the checks on it have to come before the
    // next message is fed.
    const TGoCntGmPlayInfo &i = rm->info;
    EXPECT_EQ(i.rmid, 20);
    // The message carries the active user and the winner as integers, yet they are compared as the
    // strings "2" and "0", because the receiver stores them as text.
    EXPECT_EQ(QStringList({i.cntid, i.gmid, i.us1id, i.us1nick, i.us2id, i.us2nick, i.actvus, i.gmwiner, i.winscr}),
              QStringList({"c1", "g1", "u1", "Ann", "u2", "Bob", "2", "0", ""}));
    EXPECT_EQ(
        QList<int>({i.us1lev, i.us1score, i.us2lev, i.us2score, i.us1lftm, i.us2lftm, i.us1sdct, i.us2sdct, i.us1dsct,
                    i.us2dsct, i.us1apstct, i.us2apstct, i.gmstus, i.stmall, i.stmstp, i.stmsnd, i.stmcut}),
        QList<int>({5, 100, 6, 90, 600, 500, 3, 2, 0, 1, 0, 1, 2, 1800, 30, 3, 5}));
    EXPECT_EQ(QList<bool>({i.us1isfst, i.us1isdsnet, i.us2isdsnet, i.isaddgm}),
              QList<bool>({true, false, true, false}));
    // The third stone proves the order of the coordinates: it is sent as (1, 3, 15) and expected
    // as (3, 15, 1). The other two have equal x and y and would not reveal a swap.
    EXPECT_EQ(i.stids, (QList<TTenroStone>{TTenroStone(3, 3, 1), TTenroStone(15, 15, 2), TTenroStone(3, 15, 1)}));
    EXPECT_EQ(i.uslist, QStringList{"u1"});

    // Sent to the same room, so the empty lists must replace the three stones and the user from
    // before.
    feed(1, 5100, cnt_Room(ser_Seq(), ser_Seq()));
    EXPECT_TRUE(rm->info.stids.isEmpty());
    EXPECT_TRUE(rm->info.uslist.isEmpty());

    auto many = ser_Seq();
    // Colours alternate and the points walk the 19 by 19 board, starting over after 361 stones: n
    // = 20 gives colour 1 at (1, 1), and n = 361 gives colour 2 at (0, 0). Positions therefore
    // repeat, and the size check demands that repeats are kept.
    for (int n = 0; n < 10000; ++n)
        many->add(point(1 + n % 2, n % 19, n / 19 % 19));
    feed(1, 5100, cnt_Room(std::move(many), ser_Seq()));
    EXPECT_EQ(rm->info.stids.size(), 10000);
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// A diagram for the hall reaches it with the items in their fields.
TEST_F(GoRecordMsgs, ClubDiagramReachesTheHall)
{
    TDgmHall hall;
    // Copies the global targets so they can be restored below. hall is a local object, and the
    // global pointer to it must not outlive this test.
    TKZGnrlTargets prevT = gnrlTargets();
    gnrlTargets().frame_hall = &hall;
    TKZGnrlTrsBean gnrl;
    feed(1, 2236,
         ser_Seq(ser_Int(-1), ser_Str("d7"), ser_Str("u1"), ser_Int(0), ser_Str("(;SZ[19])"), ser_Str("A"),
                 ser_Str("n")));
    // The same message without its last item. It must leave one error and add no second diagram,
    // so the list below still has a single element.
    feed(1, 2236, ser_Seq(ser_Int(-1), ser_Str("d7"), ser_Str("u1"), ser_Int(0), ser_Str("(;SZ[19])")));
    EXPECT_EQ(hall.dgms, QStringList{"0|d7|u1|(;SZ[19])|A|n|0"});
    EXPECT_EQ(wnd.m_Errors, QStringList{"exception 2236"});

    // The general handler's sender reaches the class with the own id and the game kind.
    TKZHanvoSmcDgm mine;
    // The sender id is not set in the diagram; the frame takes "10086" from the current user. The
    // type 1 becomes the third item, ahead of the moves, marks and note.
    mine.sdgm_chstype = 1;
    mine.sdgm_qpinfo = "q";
    mine.sdgm_admkinfo = "m";
    mine.sdgm_note = "n";
    wnd.m_Frames.clear();
    gnrl.dSnd_HGpSmcDgm(12, &mine);
    gnrlTargets() = prevT;
    EXPECT_EQ(wnd.frame_Texts(), QStringList{R"(0/2235 [12,"10086",1,"q","m","n"])"});
}

// Short bodies, wrong kinds and Null for a list call nothing: the read fails, the dispatcher
// drops the message through the exception handler, and nothing built reaches a room.
TEST_F(GoRecordMsgs, MalformedBodiesAreDropped)
{
    // The targets are open so that a bad message has somewhere to go. Without them an empty log
    // would prove nothing, since messages for unopened rooms are dropped anyway.
    add_Cap(GoTrs::RMID_QPREPLAY, FRMTP_RECORD);
    tg.add_Room(20, FRMTP_QXCNTGM);
    tg.m_Dlg = std::make_unique<TGoRecDlg>(&tg.m_Log);
    // Several rows put a good element before a broken one, such as a full entry followed by one
    // with just an id. They show that a list is delivered whole or not at all. Others have the
    // right length but a wrong type, like the integer 0 where 5126 expects a boolean, or a point
    // sent flat instead of nested in 5108.
    const struct
    {
        int kind, head;
        TBody body;
    } cases[] = {
        {1, 1401, [] { return ser_Seq(ser_Int(-102)); }},
        {1, 1401, [] { return ser_Seq(ser_Int(-102), ser_Null()); }},
        {1, 1401, [] { return ser_Seq(ser_Int(-102), ser_Seq(entry("r1", "B", "W"), ser_Seq(ser_Str("r2")))); }},
        {1, 1403, [] { return ser_Seq(ser_Str("-102"), ser_Seq()); }},
        {1, 1405, [] { return ser_Seq(ser_Int(-102), ser_Str("(;)")); }},
        {1, 1409, [] { return ser_Seq(ser_Int(-102), ser_Str("(;)"), ser_Null()); }},
        {1, 1409, [] { return ser_Seq(ser_Int(-102), ser_Str("(;)"), ser_Seq(dgm(1, "d"), ser_Seq(ser_Int(2)))); }},
        {1, 1411, [] { return ser_Seq(ser_Int(-102), ser_Int(5), ser_Seq()); }},
        {1, 1407, [] { return ser_Seq(ser_Int(-102)); }},
        {1, 1407, [] { return ser_Null(); }},
        {1, 5100, [] { return ser_Seq(ser_Int(20), ser_Str("c1")); }},
        {1, 5100, [] { return cnt_Room(ser_Null(), ser_Seq()); }},
        {1, 5100, [] { return cnt_Room(ser_Seq(point(1, 3, 3), ser_Seq(ser_Int(1), ser_Int(2))), ser_Seq()); }},
        {1, 5102, [] { return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Int(1200), ser_Int(3), ser_Seq(ser_Int(2))); }},
        {1, 5104, [] { return ser_Int(20); }},
        {1, 5106, [] { return ser_Seq(ser_Int(20), ser_Str("u1")); }},
        {1, 5108, [] { return ser_Seq(ser_Int(20), ser_Int(2), ser_Int(3), ser_Int(4)); }},
        {1, 5114, [] { return ser_Seq(ser_Int(20), ser_Str("u1")); }},
        {1, 5121, [] { return nullptr; }},
        {1, 5122, [] { return ser_Seq(ser_Int(20), ser_Str("u1"), ser_Bool(false)); }},
        {1, 5126, [] { return ser_Seq(ser_Int(20), ser_Str("u2"), ser_Int(0)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        tg.m_Log.clear();
        // Cleared for each row, so the comparison below demands exactly one error, and one that
        // names this row's head.
        wnd.m_Errors.clear();
        EXPECT_NO_THROW(feed(c.kind, c.head, c.body()));
        // Looks at the unfiltered log, so a call to the dialog counts as a failure just like a
        // call to a room.
        EXPECT_TRUE(tg.m_Log.isEmpty()) << tg.m_Log.join(';').toStdString();
        EXPECT_EQ(wnd.m_Errors, QStringList{QStringLiteral("exception %1").arg(c.head)});
    }
}
