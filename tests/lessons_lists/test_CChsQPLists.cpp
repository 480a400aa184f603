// The Chinese-chess record list dialogs with a fake sender: searches, paging, row colours and bad
// pages.
#include "CQPListColors.h"
#include "CDlgCChsSvQPList.h"
#include "CDlgCChsUsQPList.h"
#include "CKZPagedListView.h"
#include "DlgTestEnv.h"
#include "ICCQPListHost.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPalette>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace test_cchsqplists {

class FHost : public ICCQPListHost
{
public:
    QStringList sent;
    QString own_UserId() const override { return QStringLiteral("me"); }
    QString own_Nick() const override { return QStringLiteral("MyNick"); }
    void dts_CChsAppUserQPList(const QString &u, const QString &n, int32_t p) override
    {
        sent << QStringLiteral("20060:%1,%2,%3").arg(u, n).arg(p);
    }
    void dts_CChsAppUserQPInfo(const QString &id) override { sent << "20061:" + id; }
    void dts_CChsSclAppQPLIST(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("20087:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_CChsSclAppQPINFO(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("%1:%2,%3").arg(r < 0 ? 20153 : 20088).arg(r).arg(id);
    }
    void dts_CCAppVRGmQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("20150:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_CCAppBocQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("20151:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_CCAppVRGmQPInfo(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("%1:%2,%3").arg(r < 0 ? 20154 : 20152).arg(r).arg(id);
    }
    void dts_CCAppBocQPInfo(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("20155:%1,%2").arg(r).arg(id);
    }
    void show_UserInfoAgain() override { sent << "userinfo"; }
    QStringList take()
    {
        QStringList s = sent;
        sent.clear();
        return s;
    }
};

KZCChsQPList_Info rec(const QString &id, const QString &result = QStringLiteral("ST"),
                      const QString &black = QStringLiteral("b"), const QString &red = QStringLiteral("r"))
{
    KZCChsQPList_Info e;
    e.cchsqp_id = id;
    e.cchsqp_dt = QStringLiteral("2026-01-01");
    e.cchsqp_rduserid = red;
    e.cchsqp_rdnick = red + QStringLiteral("N");
    e.cchsqp_bkuserid = black;
    e.cchsqp_bknick = black + QStringLiteral("N");
    e.cchsqp_gmtype = 2;
    e.cchsqp_result = result;
    return e;
}

QList<KZCChsQPList_Info> page(int first, int n)
{
    QList<KZCChsQPList_Info> l;
    for (int i = 0; i < n; ++i)
        l << rec(QString::number(first + i));
    return l;
}

KZCCVRGmQPList_Info relay(const QString &id)
{
    KZCCVRGmQPList_Info e;
    e.cchsqp_id = id;
    e.cchsqp_gmname = QStringLiteral("match");
    return e;
}

struct SvRig
{
    TDlgEnvGuard env;
    FHost host;
    TDlgCChsSvQPList dlg{&host};
    TKZPagedListView *lv(int i) { return dlg.Lists[i]; }
    void search(int kind, int key, const QString &text)
    {
        dlg.CmBox_QPType->setCurrentIndex(kind);
        emit dlg.CmBox_QPType->activated(kind);
        dlg.ComboBox_SchKey->setCurrentIndex(key);
        emit dlg.ComboBox_SchKey->activated(key);
        dlg.Edit_UserId->setText(text);
        dlg.do_Search();
    }
};

} // namespace test_cchsqplists

using namespace test_cchsqplists;

// Showing asks for the own first page once, also when shown again before it came; 28 rows keep
// paging open, a short page completes the list; a double click asks for the record by room sign.
TEST(CChsSvQPList, OwnListPagingAndRecordRequests)
{
    SvRig r;
    r.dlg.set_RoomID(5);
    r.dlg.show();
    EXPECT_EQ(r.host.take(), QStringList{"20087:1001,me,5,0"});
    EXPECT_TRUE(r.dlg.is_InReq());
    EXPECT_FALSE(r.lv(0)->isEnabled()) << "controls wait under the waiting panel";
    r.dlg.hide();
    r.dlg.show();
    EXPECT_TRUE(r.host.take().isEmpty()) << "the first page is on its way";
    r.dlg.add_SgfListInfo(QStringLiteral("me"), page(0, 28));
    EXPECT_TRUE(r.lv(0)->isEnabled());
    EXPECT_EQ(r.lv(0)->row_Count(), 28);
    r.dlg.add_SgfListInfo(QStringLiteral("me"), page(0, 28));
    EXPECT_EQ(r.lv(0)->row_Count(), 28) << "one row per record id";
    r.lv(0)->resize(600, 200);
    r.lv(0)->verticalScrollBar()->setValue(r.lv(0)->verticalScrollBar()->maximum());
    EXPECT_EQ(r.host.take(), QStringList{"20087:1001,me,5,1"});
    r.lv(0)->chk_NeedMore();
    EXPECT_TRUE(r.host.take().isEmpty()) << "never a second request while one is out";
    r.dlg.add_SgfListInfo(QStringLiteral("me"), page(28, 2));
    EXPECT_EQ(r.lv(0)->row_Count(), 30);
    EXPECT_TRUE(r.lv(0)->is_Enough());
    r.lv(0)->chk_NeedMore();
    EXPECT_TRUE(r.host.take().isEmpty());
    r.dlg.hide();
    r.dlg.show();
    EXPECT_TRUE(r.host.take().isEmpty()) << "a listed own page is not asked again";

    emit r.lv(0)->itemDoubleClicked(r.lv(0)->topLevelItem(3), 1);
    EXPECT_EQ(r.host.take(), QStringList{"20088:5,3"});
    r.dlg.set_OpeCtrlEnable(true);
    r.dlg.set_RoomID(-202);
    emit r.lv(0)->itemDoubleClicked(r.lv(0)->topLevelItem(4), 1);
    EXPECT_EQ(r.host.take(), QStringList{"20153:-202,4"});
}

// Searches: the empty text only with "all"; the own nickname shows the own tab; kinds refill
// the key box and pick their request.
TEST(CChsSvQPList, Searches)
{
    SvRig r;
    r.dlg.set_RoomID(-202);
    r.dlg.show();
    r.host.take();
    r.dlg.set_OpeCtrlEnable(true);
    struct Case
    {
        int kind, key;
        const char *text;
        const char *sent; // empty: nothing
        int boxes;        // message boxes shown
    };
    const Case cases[] = {
        {0, 1, "", "", 1},                   // nickname without text
        {0, 2, "", "", 1},                   // record id without text
        {0, 0, "", "20087:1003,,-202,0", 0}, // all
        {0, 1, "MyNick", "", 0},             // own nickname: own tab
        {0, 1, "Bob", "20087:1004,Bob,-202,0", 0},
        {0, 2, "77", "20087:1002,77,-202,0", 0},
        {1, 1, "Cup", "20150:1004,Cup,-202,0", 0},
        {2, 0, "", "20151:1003,,-202,0", 0},
        {1, 1, "", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.kind).arg(c.key).arg(c.text).toStdString());
        const int before = int(r.env.hub.asked.size());
        r.search(c.kind, c.key, QString::fromUtf8(c.text));
        const QStringList s = r.host.take();
        EXPECT_EQ(s.join('|'), QString::fromLatin1(c.sent));
        EXPECT_EQ(int(r.env.hub.asked.size()) - before, c.boxes);
        if (c.boxes) {
            EXPECT_TRUE(r.env.hub.asked.last().text.startsWith(r.env.T("MSG_INPUT_ERROR") + " : "));
        }
        r.dlg.set_OpeCtrlEnable(true);
    }
    // the own nickname switched to the own tab and emptied the text
    r.search(0, 1, QStringLiteral("MyNick"));
    EXPECT_EQ(r.dlg.PgCtrl_SgfList->currentIndex(), 0);
    EXPECT_TRUE(r.dlg.Edit_UserId->text().isEmpty());
    // the kind box of relayed games names the player differently
    r.dlg.CmBox_QPType->setCurrentIndex(1);
    emit r.dlg.CmBox_QPType->activated(1);
    EXPECT_EQ(r.dlg.ComboBox_SchKey->itemText(1), r.env.T("QP_GMUSNAME"));
    EXPECT_FALSE(r.dlg.Edit_UserId->isEnabled());
}

// A school room's dialog has two kinds; the viewer's three.
TEST(CChsSvQPList, BroadcastsOnlyForTheViewer)
{
    SvRig r;
    r.dlg.set_RoomID(3);
    EXPECT_EQ(r.dlg.CmBox_QPType->count(), 2);
    r.dlg.add_BocQPListInfo({relay(QStringLiteral("b1"))});
    EXPECT_EQ(r.lv(3)->row_Count(), 0);
    r.dlg.set_RoomID(-202);
    EXPECT_EQ(r.dlg.CmBox_QPType->count(), 3);
    r.dlg.add_BocQPListInfo({relay(QStringLiteral("b1")), relay(QStringLiteral("b1"))});
    EXPECT_EQ(r.lv(3)->row_Count(), 1) << "one row per id in the broadcast list too";
    EXPECT_TRUE(r.dlg.PgCtrl_SgfList->isTabVisible(3));
}

// Row colours: the listed user's outcome; void games neutral; escapes for the winner.
TEST(CChsSvQPList, RowColours)
{
    SvRig r;
    const QColor maroon(0x80, 0, 0), blue(0, 0, 0xFF);
    const QColor grey = qplistcolors::greyed_Text(); // its contrast is checked with the Go lists
    const QColor plain = QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
    struct Case
    {
        const char *id, *result, *black;
        QColor expect;
    };
    const Case cases[] = {
        {"1", "RL-", "me", maroon},                               // black won, I am black
        {"2", "RL-", "x", grey},                                  // black won, I am red
        {"3", "RL+", "x", maroon},                                // red won, I am red
        {"4", "ST", "x", blue},                                   // draw
        {"5", "NOUSE", "x", plain},                               // void: neutral
        {"6", "REVOKE", "me", plain}, {"7", "RE-", "me", maroon}, // escape: black won
        {"8", "RE-", "x", grey},      {"9", "RE+", "x", maroon},
        {"10", "??", "me", grey}, // unknown code: as a loss for black
    };
    QList<KZCChsQPList_Info> rows;
    for (const Case &c : cases)
        rows << rec(QString::fromLatin1(c.id), QString::fromLatin1(c.result), QString::fromLatin1(c.black),
                    QStringLiteral("me"));
    r.dlg.add_SgfListInfo(QStringLiteral("me"), rows);
    for (const Case &c : cases) {
        QTreeWidgetItem *it = r.lv(0)->row_Of(QString::fromLatin1(c.id));
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->foreground(2).color(), c.expect) << c.id;
    }
    // the other list takes the searched user's side: by id or by nickname
    r.search(0, 1, QStringLiteral("bob"));
    r.dlg.add_SgfListInfo(QStringLiteral("bob"),
                          {rec(QStringLiteral("20"), QStringLiteral("RL-"), QStringLiteral("b"))});
    EXPECT_EQ(r.lv(1)->row_Of(QStringLiteral("20"))->foreground(2).color(), grey) << "bobN is not black";
    r.dlg.set_OpeCtrlEnable(true);
    r.search(0, 1, QStringLiteral("bN"));
    r.dlg.add_SgfListInfo(QString(), {rec(QStringLiteral("21"), QStringLiteral("RL-"), QStringLiteral("b"))});
    EXPECT_EQ(r.lv(1)->row_Of(QStringLiteral("21"))->foreground(2).color(), maroon);
    // searched by record id: no player is the listed one, so black's win shows as a loss and red's
    // as a win; all records keep black's side
    struct Srch
    {
        int key;
        const char *text, *id, *result;
        QColor expect;
    };
    const Srch srch[] = {
        {2, "30", "30", "RL-", grey}, {2, "31", "31", "RL+", maroon}, {2, "32", "32", "ST", blue},
        {0, "", "33", "RL-", maroon}, {0, "", "34", "RL+", grey},
    };
    for (const Srch &c : srch) {
        r.dlg.set_OpeCtrlEnable(true);
        r.search(0, c.key, QString::fromLatin1(c.text));
        r.dlg.add_SgfListInfo(QString(),
                              {rec(QString::fromLatin1(c.id), QString::fromLatin1(c.result), QStringLiteral("b"))});
        QTreeWidgetItem *it = r.lv(1)->row_Of(QString::fromLatin1(c.id));
        ASSERT_NE(it, nullptr) << c.id;
        EXPECT_EQ(it->foreground(2).color(), c.expect) << c.id;
    }
}

// Bad pages: empty, missing ids, repeats and far too long; never a crash, controls back.
TEST(CChsSvQPList, BadPages)
{
    SvRig r;
    r.dlg.set_RoomID(-202);
    r.dlg.show();
    r.host.take();
    struct Case
    {
        const char *name;
        std::function<void(TDlgCChsSvQPList &)> feed;
        int list, rows, boxes;
        bool enough;
    };
    QList<KZCChsQPList_Info> holes = page(100, 3);
    holes[1].cchsqp_id.clear();
    QList<KZCChsQPList_Info> repeats{rec("200"), rec("200"), rec("201")};
    const std::vector<Case> cases = {
        {"empty own page: no box", [](auto &d) { d.add_SgfListInfo("me", {}); }, 0, 0, 0, true},
        {"empty other page", [](auto &d) { d.add_SgfListInfo("bob", {}); }, 1, 0, 1, true},
        {"empty relayed page", [](auto &d) { d.add_VRGmQPListInfo({}); }, 2, 0, 1, true},
        {"row without id", [&](auto &d) { d.add_SgfListInfo("bob", holes); }, 1, 2, 0, true},
        {"repeated id", [&](auto &d) { d.add_SgfListInfo("bob", repeats); }, 1, 4, 0, true},
        {"page far over 28",
         [](auto &d) {
             d.add_VRGmQPListInfo([] {
                 QList<KZCCVRGmQPList_Info> l;
                 for (int i = 0; i < 500; ++i)
                     l << relay(QString::number(i));
                 return l;
             }());
         },
         2, 28, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        r.dlg.set_OpeCtrlEnable(false);
        const int before = int(r.env.hub.asked.size());
        c.feed(r.dlg);
        EXPECT_FALSE(r.dlg.is_InReq());
        EXPECT_TRUE(r.lv(c.list)->isEnabled());
        EXPECT_EQ(r.lv(c.list)->row_Count(), c.rows);
        EXPECT_EQ(int(r.env.hub.asked.size()) - before, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(r.env.hub.asked.last().text, r.env.T("MSG_NOQPLISTINFO"));
        }
        EXPECT_EQ(r.lv(c.list)->is_Enough(), c.enough);
        r.lv(c.list)->set_Enough(false);
    }
}

// The user list: page requests with the user, paging, a record request, and the information
// window back when it closes (not when the study window hides it).
TEST(CChsUsQPList, PagingRecordAndClose)
{
    TDlgEnvGuard env;
    FHost host;
    TDlgCChsUsQPList dlg(&host);
    dlg.set_UserID(QStringLiteral("u7"));
    dlg.set_UserNick(QStringLiteral("Seven"));
    dlg.set_PageIndex(0);
    EXPECT_TRUE(dlg.S_Title().endsWith(QStringLiteral(" : Seven")));
    dlg.add_SgfListInToLv(page(0, 28));
    dlg.show();
    TKZPagedListView *lv = dlg.LstVw_UserSGF;
    lv->resize(600, 200);
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    EXPECT_EQ(host.take(), QStringList{"20060:u7,Seven,1"});
    EXPECT_TRUE(lv->isEnabled()); // scrolled on while the page comes
    dlg.dotrs_ReqMoreSGF();
    EXPECT_TRUE(host.take().isEmpty());
    dlg.add_SgfListInToLv(page(28, 2));
    EXPECT_EQ(lv->row_Count(), 30);
    EXPECT_TRUE(lv->is_Enough());
    emit lv->itemDoubleClicked(lv->topLevelItem(29), 1);
    EXPECT_EQ(host.take(), QStringList{"20061:29"});
    dlg.hide(); // the study window takes its place
    EXPECT_TRUE(host.take().isEmpty());
    dlg.set_ListEnable(true);
    dlg.show();
    dlg.close();
    EXPECT_EQ(host.take(), QStringList{"userinfo"});
    // a colour from the listed user's side
    dlg.clr_allList();
    dlg.add_SgfListInToLv({rec("x1", "RL+", "b", "u7")});
    EXPECT_EQ(lv->row_Of("x1")->foreground(2).color(), QColor(0x80, 0, 0));
}
