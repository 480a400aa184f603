#include "CKZIChsTrsBean.h"
#include "IIChsRecordDlgs.h"

#include "CFrameRecWnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICSgfUnInfo.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "FakeLangDic.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace ichs_records_test {

// The three list dialogs as widgets that write down what they are told.
class TFakeUsList : public QWidget, public IICUsQPListDlg
{
public:
    QStringList calls;
    QWidget *dlg_Widget() override { return this; }
    void set_UserID(const QString &usid) override { calls << "user " + usid; }
    void set_UserNick(const QString &nick) override { calls << "nick " + nick; }
    void set_PageIndex(int32_t p) override { calls << "page " + QString::number(p); }
    void clr_allList() override { calls << "clear"; }
    void add_SgfListInToLv(const QList<KZIChsQPList_Info> &l) override { calls << "add " + QString::number(l.size()); }
    void set_ListEnable(bool on) override { calls << QStringLiteral("enable %1").arg(on); }
    bool later = false; // a later page was asked
    bool end_EmptyPage() override
    {
        calls << "end";
        return later;
    }
};

class TFakeSvList : public QWidget, public IICSvQPListDlg
{
public:
    QStringList calls;
    QWidget *dlg_Widget() override { return this; }
    void set_OpeCtrlEnable(bool on) override { calls << QStringLiteral("ctrls %1").arg(on); }
    void set_RoomID(int32_t rmid) override { calls << "room " + QString::number(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<KZIChsQPList_Info> &l) override
    {
        calls << QStringLiteral("games %1 %2").arg(usid).arg(l.size());
    }
    void add_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &l) override
    {
        calls << "vr " + QString::number(l.size());
    }
    void add_BocQPListInfo(const QList<KZICVRGmQPList_Info> &l) override
    {
        calls << "boc " + QString::number(l.size());
    }
};

class TFakeRcdList : public QWidget, public IICRcdListDlg
{
public:
    QStringList calls;
    QWidget *dlg_Widget() override { return this; }
    void add_UnListInfoToList(int32_t k, int32_t g, int32_t m, const QList<TKZICVidInfo> &l) override
    {
        calls << QStringLiteral("vids %1 %2 %3 %4").arg(k).arg(g).arg(m).arg(l.size());
    }
};

// The viewer, a teacher's room and the replay room write into one call list.
class TFakeWnds : public IICRecordWnds, public IICQPViewer, public IICSclTeacherRoom, public IICRecdRoom
{
public:
    QStringList calls;
    TFakeUsList *us = nullptr;
    TFakeSvList *sv = nullptr;
    TFakeRcdList *rcd = nullptr;
    bool viewer = false, replayOnTab = false;
    std::map<int32_t, int> rooms; // number -> 1 teacher's school room, 2 any other room

    IICUsQPListDlg *get_UsQPListDlg() override { return us; }
    IICSvQPListDlg *get_SvQPListDlg() override { return sv; }
    IICRcdListDlg *get_RcdListDlg() override { return rcd; }
    void close_RcdListDlg() override
    {
        calls << "close recordings";
        rcd = nullptr;
    }
    IICQPViewer *get_QPViewer() override { return viewer ? this : nullptr; }
    IICSclTeacherRoom *get_SclTeacherRoom(int32_t rmid) override
    {
        auto it = rooms.find(rmid);
        return it != rooms.end() && it->second == 1 ? this : nullptr;
    }
    bool has_Room(int32_t rmid) override { return rooms.count(rmid) > 0; }
    IICRecdRoom *get_RecdRoomOnTab() override { return replayOnTab ? this : nullptr; }
    void show_UserRecordStudy(const QString &qptext, IICUsQPListDlg *owner) override
    {
        calls << QStringLiteral("study %1 owner=%2").arg(qptext).arg(owner != nullptr);
    }
    void showDlg_InCenter(QWidget *dlg) override
    {
        calls << "centre";
        dlg->show();
    }
    void Show_KZFMsgDlg(const QString &text) override { calls << "msg " + text; }

    void rec_QXGmQPListInfo(const QString &usid, const QList<KZIChsQPList_Info> &l) override
    {
        calls << QStringLiteral("viewer games %1 %2").arg(usid).arg(l.size());
    }
    void rec_QXGmQPInfo(const QString &q) override { calls << "viewer record " + q; }
    void rec_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &l) override
    {
        calls << "viewer vr " + QString::number(l.size());
    }
    void rec_BocQPListInfo(const QList<KZICVRGmQPList_Info> &l) override
    {
        calls << "viewer boc " + QString::number(l.size());
    }
    void rec_VRGmQPInfo(const QString &q, const QList<TKZHanvoSmcDgm> &d) override
    {
        calls << QStringLiteral("viewer vr record %1 %2").arg(q).arg(d.size());
    }
    void rec_BocQPInfo(const QString &q, const QList<TKZHanvoSmcDgm> &d) override
    {
        calls << QStringLiteral("viewer boc record %1 %2").arg(q).arg(d.size());
    }
    void NtRc_SvSingQP(const QString &q) override { calls << "teacher loads " + q; }
    void Load_RecData(const QByteArray &data) override { calls << "replay " + QString::fromLatin1(data.toHex()); }
};

// The chess family registered alone, the handler made, the fake windows as its record targets
// and a recording connection.
class ICRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        ichsWndTargets().records = &wnds;
        wnds.us = &us;
        wnds.sv = &sv;
        wnds.rcd = &rcd;
    }
    void TearDown() override
    {
        ichsWndTargets() = {};
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    void feed(int head, const QString &body)
    {
        auto b = ser_Parse(body);
        ASSERT_TRUE(b) << body.toStdString();
        auto msg = ser_Message(1, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    FakeLangDic dic;
    TFrameRecWnd wnd;
    TFakeUsList us;
    TFakeSvList sv;
    TFakeRcdList rcd;
    TFakeWnds wnds;
    TKZIChsTrsBean bean;
};

const char *const kGame = R"(["q1","2026-01-02","u1","Wn",2400,"u2","Bn",2300,10,"1-0"])";
const char *const kEvent = R"(["e1","2026-01-02","Cup","Bk","2300","Wt","2400","0-1"])";
const char *const kDgm = R"([12,"d1","rec","mk","n"])";

// Record requests carry the asking room; the sign of its number picks the request id, and a
// broadcast record is only ever asked for by the viewer.
TEST_F(ICRecords, SendersPickTheRequestByTheRoomSign)
{
    struct TCase
    {
        std::function<void(TKZIChsTrsBean &)> call;
        QStringList frames;
    };
    const TCase cases[] = {
        {[](auto &b) { b.dts_IChsAppUserQPInfo("q9"); }, {R"(0/30282 "q9")"}},
        {[](auto &b) { b.dts_IChsSclAppQPLIST(1, "Wn", 7, 2); }, {R"(0/30336 [1,"Wn",7,2])"}},
        {[](auto &b) { b.dts_IChsSclAppQPINFO(-302, "q1"); }, {R"(0/31406 [-302,"q1"])"}},
        {[](auto &b) { b.dts_IChsSclAppQPINFO(7, "q1"); }, {R"(0/30338 [7,"q1"])"}},
        {[](auto &b) { b.dts_ICAppVRGmQPList(0, "", -302, 0); }, {R"(0/31400 [0,"",-302,0])"}},
        {[](auto &b) { b.dts_ICAppVRGmQPInfo(-302, "e1"); }, {R"(0/31408 [-302,"e1"])"}},
        {[](auto &b) { b.dts_ICAppVRGmQPInfo(7, "e1"); }, {R"(0/31404 [7,"e1"])"}},
        {[](auto &b) { b.dts_ICAppBocQPList(0, "", 7, 1); }, {R"(0/31402 [0,"",7,1])"}},
        {[](auto &b) { b.dts_ICAppBocQPInfo(-302, "e2"); }, {R"(0/31410 [-302,"e2"])"}},
        {[](auto &b) { b.dts_ICAppBocQPInfo(7, "e2"); }, {}},
        {[](auto &b) { b.dts_ICReqVIDLIST(2, "x", 400, 1, 3); }, {R"(0/30354 [2,"x",3,400,1])"}},
        {[](auto &b) { b.dts_ICReqVIDINFO("v1", "pw"); }, {R"(0/30356 ["v1","pw"])"}},
    };
    for (const TCase &c : cases) {
        c.call(bean);
        EXPECT_EQ(sent(), c.frames) << c.frames.join(' ').toStdString();
    }
    // Asking for the first page resets the list's page; later pages keep it.
    bean.dts_IChsAppUserQPList("u1", "Wn", 0);
    bean.dts_IChsAppUserQPList("u1", "Wn", 3);
    EXPECT_EQ(sent(), (QStringList{R"(0/30280 ["u1",0])", R"(0/30280 ["u1",3])"}));
    EXPECT_EQ(us.calls, (QStringList{"user u1", "nick Wn", "page 0", "user u1", "nick Wn"}));
}

// A hidden user-record list is cleared before a page and shown; a visible one grows.
TEST_F(ICRecords, UserRecordPages)
{
    feed(30281, QStringLiteral("[%1]").arg(kGame));
    EXPECT_EQ(us.calls, (QStringList{"clear", "add 1"}));
    EXPECT_TRUE(us.isVisible());
    us.calls.clear();
    feed(30281, QStringLiteral("[%1,%1]").arg(kGame));
    EXPECT_EQ(us.calls, QStringList{"add 2"});
    // An empty first page tells the user there is nothing and leaves the list alone; an empty
    // later page only ends the paging.
    us.calls.clear();
    feed(30281, "[]");
    EXPECT_EQ(us.calls, QStringList{"end"});
    EXPECT_EQ(wnds.calls.last(), "msg <MSG_NOQPLISTINFO>");
    const qsizetype told = wnds.calls.size();
    us.later = true;
    feed(30281, "[]");
    EXPECT_EQ(wnds.calls.size(), told);
}

// One user record opens a new study window owned by the list, which hides.
TEST_F(ICRecords, UserRecordOpensTheStudyWindow)
{
    us.show();
    feed(30283, R"("<qipu/>")");
    EXPECT_EQ(us.calls, QStringList{"enable 1"});
    EXPECT_EQ(wnds.calls, QStringList{"study <qipu/> owner=1"});
    EXPECT_FALSE(us.isVisible());
}

// Answers carrying a negative room go to the viewer, the others to the teacher's school room;
// a room that is not open drops them (with the list's controls enabled where it asks).
TEST_F(ICRecords, AnswersRouteBySignOfTheRoom)
{
    struct TCase
    {
        int head;
        QString body;
        bool viewer;
        QStringList wndCalls, listCalls;
    };
    const QString game = QString::fromLatin1(kGame), ev = QString::fromLatin1(kEvent), dg = QString::fromLatin1(kDgm);
    const TCase cases[] = {
        {30337, QStringLiteral(R"(["u1",-302,[%1]])").arg(game), true, {"viewer games u1 1"}, {}},
        {30337, QStringLiteral(R"(["u1",-302,[%1]])").arg(game), false, {}, {}},
        {30337, QStringLiteral(R"(["u1",7,[%1]])").arg(game), false, {"centre"}, {"ctrls 1", "room 7", "games u1 1"}},
        {30337, QStringLiteral(R"(["u1",9,[%1]])").arg(game), false, {}, {"ctrls 1"}},
        {31407, R"([-302,"<q/>"])", true, {"viewer record <q/>"}, {}},
        {30339, R"([7,"<q/>"])", false, {"teacher loads <q/>"}, {"ctrls 1"}},
        {31031, R"([7,"<q1/>"])", false, {"teacher loads <q1/>"}, {"ctrls 1"}},
        {30339, R"([9,"<q/>"])", false, {}, {"ctrls 1"}},
        {31401, QStringLiteral("[-302,[%1]]").arg(ev), true, {"viewer vr 1"}, {}},
        // Any room of the number will do for a virtual-game list, a play room too.
        {31401, QStringLiteral("[8,[%1]]").arg(ev), false, {"centre"}, {"ctrls 1", "room 8", "vr 1"}},
        {31403, QStringLiteral("[7,[%1,%1]]").arg(ev), false, {"centre"}, {"ctrls 1", "room 7", "boc 2"}},
        {31403, QStringLiteral("[9,[%1]]").arg(ev), false, {}, {"ctrls 1"}},
        {31409, QStringLiteral(R"([-302,"<q/>",[%1]])").arg(dg), true, {"viewer vr record <q/> 1"}, {}},
        {31409, QStringLiteral(R"([0,"<q/>",[%1]])").arg(dg), true, {"viewer vr record <q/> 1"}, {}},
        {31409, QStringLiteral(R"([7,"<q/>",[%1]])").arg(dg), false, {"teacher loads <q/>"}, {"ctrls 1"}},
        {31411, R"([-302,"<q/>",[]])", true, {"viewer boc record <q/> 0"}, {}},
        {31411, R"([8,"<q/>",[]])", false, {}, {}},
    };
    wnds.rooms = {{7, 1}, {8, 2}};
    for (const TCase &c : cases) {
        wnds.calls.clear();
        sv.calls.clear();
        sv.hide();
        wnds.viewer = c.viewer;
        feed(c.head, c.body);
        EXPECT_EQ(wnds.calls, c.wndCalls) << c.head << " " << c.body.toStdString();
        EXPECT_EQ(sv.calls, c.listCalls) << c.head << " " << c.body.toStdString();
    }
}

// A recording closes the recording list and reaches the replay room only when it is on a tab.
TEST_F(ICRecords, RecordingGoesToTheReplayRoomOnATab)
{
    feed(30355, R"([1,400,2,[["v1","u1","Lesson","3","2026-01-02","zh",0,F,T,401]]])");
    EXPECT_EQ(rcd.calls, QStringList{"vids 1 400 2 1"});
    feed(30357, R"("AB")");
    EXPECT_EQ(wnds.calls, QStringList{"close recordings"});
    wnds.calls.clear();
    wnds.replayOnTab = true;
    feed(30357, R"("AB")");
    EXPECT_EQ(wnds.calls, QStringList{"replay 4142"});
}

// Hostile answers through the dispatcher: wrong shapes and types are dropped before routing,
// and no target at all is a no-op.
TEST_F(ICRecords, HostileAnswersAreDropped)
{
    wnds.viewer = true;
    wnds.rooms = {{7, 1}};
    const std::pair<int, const char *> bad[] = {
        {30281, R"("x")"},          {30281, R"([["q1"]])"},      {30337, R"([7,"u1",[]])"},
        {30339, R"(["7","<q/>"])"}, {31407, "[-302]"},           {31409, R"([-302,"<q/>",[[1]]])"},
        {31411, R"([-302,5,[]])"},  {30355, R"([1,2,3,[[1]]])"}, {31401, R"([7,[["e1"]]])"},
    };
    for (const auto &b : bad) {
        feed(b.first, QString::fromLatin1(b.second));
        EXPECT_TRUE(wnds.calls.isEmpty()) << b.first << " " << b.second;
        EXPECT_TRUE(us.calls.isEmpty() && sv.calls.isEmpty() && rcd.calls.isEmpty()) << b.first;
    }
    ichsWndTargets().records = nullptr;
    feed(31407, R"([-302,"<q/>"])");
    feed(30283, R"("<qipu/>")");
    EXPECT_TRUE(wnds.calls.isEmpty());
}

} // namespace ichs_records_test
