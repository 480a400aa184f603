// The handler's record and recording lists: which request goes out for which room, and which
// window an answer reaches, with fakes for the list windows, the viewer and the rooms.
#include "CCChsRoomRig.h"
#include "CCChsTrs.h"
#include "ICChsListDlgs.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_lists {

// Every call of every fake window, in order, as text.
struct Calls
{
    QStringList log;
};

class FUsList : public ICChsUsQPListDlg
{
public:
    explicit FUsList(Calls &c) : c(c) { }
    Calls &c;
    QWidget w;
    void set_UserID(const QString &usid) override { c.log << "us.id:" + usid; }
    void set_UserNick(const QString &nick) override { c.log << "us.nick:" + nick; }
    void set_PageIndex(int32_t idx) override { c.log << "us.page:" + QString::number(idx); }
    void clr_allList() override { c.log << "us.clear"; }
    void add_SgfListInToLv(const QList<KZCChsQPList_Info> &rows) override
    {
        c.log << "us.add:" + QString::number(rows.size());
    }
    void set_ListEnable(bool on) override { c.log << QStringLiteral("us.enable:%1").arg(on); }
    QWidget *dlg_Widget() override { return &w; }
    bool later = false; // a later page was asked
    bool end_EmptyPage() override
    {
        c.log << "us.end";
        return later;
    }
};

class FSvList : public ICChsSvQPListDlg
{
public:
    bool is_Fetching(int32_t) const override { return true; }
    explicit FSvList(Calls &c) : c(c) { }
    Calls &c;
    QWidget w;
    void set_OpeCtrlEnable(bool on) override { c.log << QStringLiteral("sv.enable:%1").arg(on); }
    void set_RoomID(int32_t rmid) override { c.log << "sv.room:" + QString::number(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows) override
    {
        c.log << "sv.sgf:" + usid + ":" + QString::number(rows.size());
    }
    void add_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override
    {
        c.log << "sv.vr:" + QString::number(rows.size());
    }
    void add_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override
    {
        c.log << "sv.boc:" + QString::number(rows.size());
    }
    QWidget *dlg_Widget() override { return &w; }
};

class FViewer : public ICChsQPViewer
{
public:
    explicit FViewer(Calls &c) : c(c) { }
    Calls &c;
    void rec_QXGmQPListInfo(const QString &usid, const QList<KZCChsQPList_Info> &) override
    {
        c.log << "pc.qxlist:" + usid;
    }
    void rec_QXGmQPInfo(const QString &t) override { c.log << "pc.qx:" + t; }
    void rec_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &) override { c.log << "pc.vrlist"; }
    void rec_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &) override { c.log << "pc.boclist"; }
    void rec_VRGmQPInfo(const QString &t, const QList<TKZHanvoSmcDgm> &d) override
    {
        c.log << "pc.vr:" + t + ":" + QString::number(d.size());
    }
    void rec_BocQPInfo(const QString &t, const QList<TKZHanvoSmcDgm> &d) override
    {
        c.log << "pc.boc:" + t + ":" + QString::number(d.size());
    }
};

class FRcdList : public ICChsRcdListDlg
{
public:
    bool is_Fetching() const override { return true; }
    explicit FRcdList(Calls &c) : c(c) { }
    Calls &c;
    void add_UnListInfoToList(int32_t k, int32_t g, int32_t o, const QList<TKZCCVidInfo> &rows) override
    {
        c.log << QStringLiteral("rcd.add:%1,%2,%3,%4").arg(k).arg(g).arg(o).arg(rows.size());
    }
    void close_Dlg() override { c.log << "rcd.close"; }
};

class FListWnd : public ICChsListWnd
{
public:
    Calls c;
    FUsList us{c};
    FSvList sv{c};
    FViewer pc{c};
    FRcdList rcd{c};
    bool hasViewer = true, hasRcd = true;
    QList<int32_t> openRooms{3};
    ICChsUsQPListDlg *get_UsQPListDlg() override { return &us; }
    ICChsSvQPListDlg *get_SvQPListDlg() override { return &sv; }
    ICChsRcdListDlg *get_RcdListDlg() override { return hasRcd ? &rcd : nullptr; }
    ICChsQPViewer *get_CCQPPcRm() override { return hasViewer ? &pc : nullptr; }
    bool school_LoadQP(int32_t rmid, const QString &t) override
    {
        c.log << "school:" + QString::number(rmid) + ":" + t;
        return openRooms.contains(rmid);
    }
    bool is_AnyRoomOpen(int32_t rmid) override { return openRooms.contains(rmid); }
    bool replay_LoadRecData(const QByteArray &data) override
    {
        c.log << "replay:" + QString::number(data.size());
        return true;
    }
    void open_UserQPStudy(const QString &t, ICChsUsQPListDlg *owner) override
    {
        c.log << QStringLiteral("study:%1:%2").arg(t).arg(owner == &us);
    }
    void showDlg_InCenter(QWidget *) override { c.log << "show"; }
    bool is_DlgShown(QWidget *dlg) override { return dlg && dlg->isVisible(); }
    void hide_Dlg(QWidget *dlg) override
    {
        if (dlg)
            dlg->hide();
    }
};

struct ListRig
{
    TRigEnv env;
    TClient cl{"me"};
    FListWnd wnd;
    ListRig() { cl.bean->set_ListWnd(&wnd); }
    TKZCChsTrsBean &h() { return *cl.bean; }
    QStringList log()
    {
        QStringList l = wnd.c.log;
        wnd.c.log.clear();
        return l;
    }
};

} // namespace test_cchs_lists

using namespace test_cchs_lists;

// Requests by room: the viewer's ids for a negative room, the school room's otherwise, none for
// a school room's broadcast record; the recording list puts the page before the club.
TEST(CChsLists, RequestIdsByRoom)
{
    ListRig r;
    struct Case
    {
        std::function<void(TKZCChsTrsBean &)> call;
        const char *sent;
    };
    const std::vector<Case> cases = {
        {[](auto &h) { h.dts_CChsSclAppQPINFO(-202, "q1"); }, "20153:-202,q1"},
        {[](auto &h) { h.dts_CChsSclAppQPINFO(3, "q1"); }, "20088:3,q1"},
        {[](auto &h) { h.dts_CCAppVRGmQPInfo(-202, "q2"); }, "20154:-202,q2"},
        {[](auto &h) { h.dts_CCAppVRGmQPInfo(3, "q2"); }, "20152:3,q2"},
        {[](auto &h) { h.dts_CCAppBocQPInfo(-202, "q3"); }, "20155:-202,q3"},
        {[](auto &h) { h.dts_CCAppBocQPInfo(3, "q3"); }, ""},
        {[](auto &h) { h.dts_CChsSclAppQPLIST(1, "x", 3, 2); }, "20087:1,x,3,2"},
        {[](auto &h) { h.dts_CCAppVRGmQPList(1, "x", -202, 2); }, "20150:1,x,-202,2"},
        {[](auto &h) { h.dts_CCAppBocQPList(1, "x", -202, 2); }, "20151:1,x,-202,2"},
        {[](auto &h) { h.dts_CCReqVIDLIST(1, "x", 401, 3, 7); }, "20102:1,x,7,401,3"},
        {[](auto &h) { h.dts_CCReqVIDINFO("v9", "pw"); }, "20103:v9,pw"},
        {[](auto &h) { h.dts_CChsAppUserQPInfo("n5"); }, "20061:n5"},
        {[](auto &h) { h.dts_CCReqSGFUNLIST(1, "x", 2, 3, 4); }, ""},
    };
    for (const Case &k : cases) {
        k.call(r.h());
        const QStringList s = r.cl.take();
        EXPECT_EQ(s.join('|'), QString::fromLatin1(k.sent));
    }
}

// A user's records: page 0 resets the paging; an empty page says so; a hidden list is emptied
// and shown; a record opens the study window owned by the list.
TEST(CChsLists, UserRecords)
{
    ListRig r;
    r.h().dts_CChsAppUserQPList("u1", "Nick", 0);
    EXPECT_EQ(r.cl.take(), QStringList{"20060:u1,0"});
    EXPECT_EQ(r.log(), (QStringList{"us.id:u1", "us.nick:Nick", "us.page:0"}));
    r.h().dts_CChsAppUserQPList("u1", "Nick", 2);
    EXPECT_EQ(r.log(), (QStringList{"us.id:u1", "us.nick:Nick"}));
    r.h().dts_CChsRspUserQPList({});
    EXPECT_EQ(r.cl.boxes, QStringList{"MSG_NOQPLISTINFO"});
    EXPECT_EQ(r.log(), QStringList{"us.end"});
    // An empty later page only ends the paging.
    r.wnd.us.later = true;
    r.h().dts_CChsRspUserQPList({});
    EXPECT_EQ(r.cl.boxes, QStringList{"MSG_NOQPLISTINFO"});
    r.log();
    r.wnd.us.later = false;
    r.h().dts_CChsRspUserQPList({KZCChsQPList_Info{}, KZCChsQPList_Info{}});
    EXPECT_EQ(r.log(), (QStringList{"us.clear", "us.add:2", "show"}));
    r.wnd.us.w.show();
    r.h().dts_CChsRspUserQPList({KZCChsQPList_Info{}});
    EXPECT_EQ(r.log(), QStringList{"us.add:1"});
    r.h().dts_CChsRspUserQPInfo("<rec/>");
    EXPECT_EQ(r.log(), (QStringList{"us.enable:1", "study:<rec/>:1"}));
}

// Answers by room id: the viewer for a negative id (or 0 for single relayed records), the
// school-room way otherwise; a closed school room only gets the dialog's controls back.
TEST(CChsLists, AnswersByRoom)
{
    ListRig r;
    const QList<TKZHanvoSmcDgm> dgms(2);
    r.h().dts_CChsSclRspQPLIST("u", -202, {});
    r.h().dts_CChsSclRspQPINFO(-202, "t1");
    r.h().dts_CCRspVRGmQPList(-202, {});
    r.h().dts_CCRspBocQPList(-202, {});
    r.h().dts_CCRspVRGmQPInfo(0, "t2", dgms);
    r.h().dts_CCRspBocQPInfo(-202, "t3", dgms);
    EXPECT_EQ(r.log(),
              (QStringList{"pc.qxlist:u", "pc.qx:t1", "pc.vrlist", "pc.boclist", "pc.vr:t2:2", "pc.boc:t3:2"}));

    r.h().dts_CChsSclRspQPLIST("u", 3, {KZCChsQPList_Info{}});
    EXPECT_EQ(r.log(), (QStringList{"sv.enable:1", "sv.room:3", "sv.sgf:u:1", "show"}));
    r.h().dts_CChsSclRspQPLIST("u", 0, {});
    EXPECT_EQ(r.log(), (QStringList{"sv.enable:1"}));
    r.h().dts_CCRspVRGmQPList(3, {KZCCVRGmQPList_Info{}});
    EXPECT_EQ(r.log(), (QStringList{"sv.enable:1", "sv.room:3", "sv.vr:1", "show"}));
    r.h().dts_CChsSclRspQPINFO(3, "t4");
    EXPECT_EQ(r.log(), (QStringList{"sv.enable:1", "school:3:t4"}));
    r.h().dts_CCRspBocQPInfo(4, "t5", dgms);
    EXPECT_TRUE(r.log().isEmpty());

    // no viewer: dropped
    r.wnd.hasViewer = false;
    r.h().dts_CChsSclRspQPINFO(-202, "t6");
    EXPECT_TRUE(r.log().isEmpty());
}

// Recordings: the list goes to its dialog; a recording closes it and goes to the replay room as
// the bytes it came as. One that no list asked for is dropped.
TEST(CChsLists, Recordings)
{
    ListRig r;
    r.h().dts_CCRspVIDLIST(1, 401, 2, QList<TKZCCVidInfo>());
    r.h().dts_CCRspVIDINFO(QByteArray("\xff\xfe\x00", 3));
    EXPECT_EQ(r.log(), (QStringList{"rcd.add:1,401,2,0", "rcd.close", "replay:3"}));
    r.wnd.hasRcd = false;
    r.h().dts_CCRspVIDLIST(1, 401, 2, QList<TKZCCVidInfo>());
    r.h().dts_CCRspVIDINFO(QByteArray("ab"));
    EXPECT_TRUE(r.log().isEmpty());
}

// Every request the review, the lists and the viewer send has a message class in the program's
// registration.
TEST(CChsLists, EveryRequestHasASendClass)
{
    reg_CChsTrs();
    const std::vector<int> &ids = cchs_SendIds();
    std::vector<int> used;
    for (int id = 20045; id <= 20061; ++id)
        used.push_back(id);
    for (int id : {20087, 20088, 20102, 20103, 20150, 20151, 20152, 20153, 20154, 20155})
        used.push_back(id);
    for (int id : used)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}
