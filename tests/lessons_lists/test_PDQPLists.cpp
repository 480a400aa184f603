// The draughts record lists and the routing of their replies, with a fake host.
#include "CDlgPDQPLists.h"
#include "CKZPagedListView.h"
#include "CSQXQPListInfo.h"
#include "DlgTestEnv.h"
#include "IPDQPListHost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace test_pdqplists {

class FPDHost : public IPDQPListHost
{
public:
    QStringList sent;
    QString own_UserId() const override { return QStringLiteral("me"); }
    QString own_Nick() const override { return QStringLiteral("MyNick"); }
    QString hall_Nick(const QString &u) const override
    {
        return u == QLatin1String("u1") ? QStringLiteral("One") : QString();
    }
    void dSnd_QPALL_UsQpList(const QString &u, int t, int p) override
    {
        sent << QStringLiteral("411:%1,%2,%3").arg(u).arg(t).arg(p);
    }
    void dSnd_QPALL_UsQpInfo(int t, const QString &id) override { sent << QStringLiteral("412:%1,%2").arg(t).arg(id); }
    void dSnd_QPALL_RmQpList(int t, int k, const QString &v, int r, int p) override
    {
        sent << QStringLiteral("413:%1,%2,%3,%4,%5").arg(t).arg(k).arg(v).arg(r).arg(p);
    }
    void dSnd_QPALL_RmQpInfo(int t, int r, const QString &id) override
    {
        sent << QStringLiteral("414:%1,%2,%3").arg(t).arg(r).arg(id);
    }
    void show_UserInfoAgain() override { sent << "userinfo"; }
    void showDlg_InCenter(QWidget *w) override
    {
        sent << "show";
        w->show();
    }
    void open_PDStudy(const QString &t, QWidget *) override { sent << "study:" + t; }
    bool load_SrvQPStr(int32_t r, const QString &t) override
    {
        sent << QStringLiteral("room:%1:%2").arg(r).arg(t);
        return true;
    }
    QStringList take()
    {
        QStringList s = sent;
        sent.clear();
        return s;
    }
};

using TPage = std::vector<std::unique_ptr<TSQXQPListInfo>>;

TPage pdpage(int first, int n, const QString &result = QStringLiteral("WL+"))
{
    TPage p;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_unique<TSQXQPListInfo>();
        e->sqpaif_id = QString::number(first + i);
        e->sqpaif_result = result;
        p.push_back(std::move(e));
    }
    return p;
}

struct PDRig
{
    TDlgEnvGuard env;
    FPDHost host;
    TDlgUsQPListPD us{&host};
    TDlgSvQPListPD sv{&host};
    TPDQPListRouter router{&host, &us, &sv};
};

} // namespace test_pdqplists

using namespace test_pdqplists;

// A user's list: a hidden dialog starts over and shows; a visible one appends; repeated rows do
// not count towards a full page; paging and fetching with chess type 3.
TEST(PDQPLists, UserList)
{
    PDRig r;
    r.router.pd_UsQpList("u1", pdpage(0, 28));
    EXPECT_EQ(r.host.take(), QStringList{"show"});
    EXPECT_TRUE(r.us.S_Title().endsWith(" : One"));
    TKZPagedListView *lv = r.us.LstVw_UserSGF;
    EXPECT_EQ(lv->row_Count(), 28);
    EXPECT_FALSE(lv->is_Enough());
    lv->resize(600, 200);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    EXPECT_EQ(r.host.take(), QStringList{"411:u1,3,1"});
    // a full page that repeats 20 listed rows adds 8: the list is complete
    r.router.pd_UsQpList("u1", pdpage(8, 28));
    EXPECT_EQ(lv->row_Count(), 36);
    EXPECT_TRUE(lv->is_Enough());
    emit lv->itemDoubleClicked(lv->topLevelItem(0), 1);
    EXPECT_EQ(r.host.take(), QStringList{"412:3,0"});
    r.router.pd_UsQpInfo("rec");
    EXPECT_EQ(r.host.take(), QStringList{"study:rec"});
    EXPECT_TRUE(lv->isEnabled());
    // hidden again: the next user's page replaces the rows
    r.us.hide();
    r.host.take();
    r.router.pd_UsQpList("u2", pdpage(100, 2));
    EXPECT_EQ(lv->row_Count(), 2);
    EXPECT_TRUE(r.us.S_Title().endsWith(" : One")) << "an unknown nickname leaves the title";
    // an empty page still shows the (empty) dialog
    r.us.hide();
    r.router.pd_UsQpList("u3", {});
    EXPECT_EQ(lv->row_Count(), 0);
    EXPECT_TRUE(r.us.isVisible());
}

// An empty reply to a later page of the user shown ends his list quietly and for good; any other
// empty reply is news (the caller tells it): another user's, or a first page asked again.
TEST(PDQPLists, EmptyLaterPageEndsTheList)
{
    PDRig r;
    r.router.pd_UsQpList("u1", pdpage(0, 28));
    r.host.take();
    TKZPagedListView *lv = r.us.LstVw_UserSGF;
    EXPECT_FALSE(r.router.pd_UsQpEnd("u1")) << "no later page asked yet";
    lv->resize(600, 200);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    ASSERT_EQ(r.host.take(), QStringList{"411:u1,3,1"});
    EXPECT_FALSE(r.router.pd_UsQpEnd("u2"));
    EXPECT_TRUE(r.router.pd_UsQpEnd("u1"));
    EXPECT_TRUE(lv->is_Enough());
    EXPECT_FALSE(r.us.is_InReq());
    EXPECT_TRUE(lv->isEnabled());
    EXPECT_EQ(lv->row_Count(), 28);
    // the end of the list asks nothing more, now or later
    lv->verticalScrollBar()->setValue(0);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    r.us.dotrs_ReqMoreSGF();
    EXPECT_TRUE(r.host.take().isEmpty());
    EXPECT_FALSE(r.router.pd_UsQpEnd("u1"));
}

// The server dialog: own page on show, search by nickname, replies by key and room, the record
// to the record room only for a negative room.
TEST(PDQPLists, ServerList)
{
    PDRig r;
    r.sv.set_Room(-402);
    r.sv.show();
    EXPECT_EQ(r.host.take(), QStringList{"413:3,1001,me,-402,0"});
    EXPECT_FALSE(r.sv.CmBox_QPType->isEnabled());
    r.router.pd_RmQpList(1001, "me", -402, pdpage(0, 3, "WL-"));
    EXPECT_EQ(r.sv.Lists[0]->row_Count(), 3);
    EXPECT_EQ(r.sv.Lists[0]->row_Of("0")->foreground(1).color(),
              QColor::fromRgb(TSQXQPListInfo::get_QPACPGmRst_Color("WL-") & 0xFFFFFF))
        << "the entry's own colour";
    r.sv.ComboBox_SchKey->setCurrentIndex(1);
    emit r.sv.ComboBox_SchKey->activated(1);
    r.sv.Edit_UserId->setText("Bob");
    r.sv.do_Search();
    EXPECT_EQ(r.host.take(), QStringList{"413:3,1004,Bob,-402,0"});
    r.router.pd_RmQpList(1004, "Bob", -402, pdpage(50, 2));
    EXPECT_EQ(r.sv.Lists[1]->row_Count(), 2);
    EXPECT_FALSE(r.sv.is_InReq());
    emit r.sv.Lists[1]->itemDoubleClicked(r.sv.Lists[1]->topLevelItem(1), 1);
    EXPECT_EQ(r.host.take(), QStringList{"414:3,-402,51"});
    r.router.pd_RmQpInfo(-402, "rec");
    EXPECT_EQ(r.host.take(), QStringList{"room:-402:rec"});
    EXPECT_FALSE(r.sv.isVisible());
    r.router.pd_RmQpInfo(7, "rec");
    EXPECT_TRUE(r.host.take().isEmpty()) << "a school room's record goes nowhere";
    EXPECT_FALSE(r.sv.is_InReq());
}

// The server dialog keeps its lists while hidden: shown again after a record was fetched it asks
// for nothing while the own list has rows, and that list still pages on; nor while its first page
// is on its way.
TEST(PDQPLists, ServerListKeptWhileHidden)
{
    PDRig r;
    r.sv.set_Room(-402);
    r.sv.show();
    EXPECT_EQ(r.host.take(), QStringList{"413:3,1001,me,-402,0"});
    r.router.pd_RmQpList(1001, "me", -402, pdpage(0, 28));
    TKZPagedListView *own = r.sv.Lists[0];
    ASSERT_EQ(own->row_Count(), 28);
    emit own->itemDoubleClicked(own->topLevelItem(0), 1);
    EXPECT_EQ(r.host.take(), QStringList{"414:3,-402,0"});
    r.router.pd_RmQpInfo(-402, "rec");
    EXPECT_EQ(r.host.take(), QStringList{"room:-402:rec"});
    ASSERT_FALSE(r.sv.isVisible());
    r.sv.show();
    EXPECT_TRUE(r.host.take().isEmpty()) << "the own list is kept";
    EXPECT_EQ(own->row_Count(), 28);
    EXPECT_FALSE(own->is_Enough());
    own->resize(600, 200);
    own->verticalScrollBar()->setValue(own->verticalScrollBar()->maximum());
    EXPECT_EQ(r.host.take(), QStringList{"413:3,1001,me,-402,1"});

    // Hidden and shown again before the first page came: that page is asked once, and it lists
    // its rows with the list open to further pages.
    PDRig early;
    early.sv.set_Room(-402);
    early.sv.show();
    EXPECT_EQ(early.host.take(), QStringList{"413:3,1001,me,-402,0"});
    early.sv.hide();
    early.sv.show();
    EXPECT_TRUE(early.host.take().isEmpty()) << "the first page is on its way";
    early.router.pd_RmQpList(1001, "me", -402, pdpage(0, 28));
    TKZPagedListView *list = early.sv.Lists[0];
    EXPECT_EQ(list->row_Count(), 28);
    EXPECT_FALSE(list->is_Enough());
    list->resize(600, 200);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_EQ(early.host.take(), QStringList{"413:3,1001,me,-402,1"});
}
