// The Go record lists: Go columns, colours and requests on the shared list bases.
#include "CDialogServSGF.h"
#include "CDialogUserSGF.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPagedListView.h"
#include "CTenroSgfRecords.h"
#include "CTenroVaryListMng.h"
#include "CTextContrast.h"
#include "DlgTestEnv.h"
#include "IGoQPListHost.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace test_goqplists {

class FGoHost : public IGoQPListHost
{
public:
    QStringList sent;
    QString own_UserId() const override { return QStringLiteral("me"); }
    QString own_Nick() const override { return QStringLiteral("MyNick"); }
    void dotrs_ReqUserSGFListSingle(const QString &u, const QString &, int32_t p) override
    {
        sent << QStringLiteral("1701:%1,%2").arg(u).arg(p);
    }
    void dotrs_ReqUserSGFInfoSingle(const QString &id) override { sent << "1703:" + id; }
    void dts_GOSclAppQPLIST(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("1702:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_GOAppVRGmQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("2500:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_GOAppBocQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("2501:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_GOSclAppQPINFO(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("%1:%2").arg(r < 0 ? 2503 : 1704).arg(id);
    }
    void dts_GOAppVRGmQPInfo(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("%1:%2").arg(r < 0 ? 2504 : 2502).arg(id);
    }
    void dts_GOAppBocQPInfo(int32_t, const QString &id) override { sent << "2505:" + id; }
    void show_UserInfoAgain() override { sent << "userinfo"; }
};

TenroSGF_Info gorec(const QString &id, const QString &result, const QString &black, const QString &white = "w")
{
    TenroSGF_Info e;
    e.sgf_id = id;
    e.sgf_wtuserid = white;
    e.sgf_bkuserid = black;
    e.sgf_result = result;
    e.sgf_count = 120;
    return e;
}

TenroVRGmQPList_Info gorelay(const QString &id)
{
    TenroVRGmQPList_Info e;
    e.sgf_id = id;
    e.sgf_count = 7;
    return e;
}

QList<TenroSGF_Info> page(int from, int n, const QString &black)
{
    QList<TenroSGF_Info> l;
    for (int i = from; i < from + n; ++i)
        l << gorec(QString::number(i), "ST", black);
    return l;
}

} // namespace test_goqplists

using namespace test_goqplists;

// The own page once on the first show; records fetched by list and room sign; broadcasts only
// for a negative room.
TEST(GoServSGF, RequestsByListAndRoom)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogServSGF dlg(&host);
    dlg.set_ServQPAll(true); // as the replay room's own list
    dlg.set_RoomID(-101);
    dlg.show();
    dlg.add_SgfListInfo("me", {gorec("1", "ST", "me")});
    dlg.hide();
    dlg.show(); // listed: not asked again
    dlg.add_VRGmQPListInfo({gorelay("v1")});
    dlg.add_BocQPListInfo({gorelay("b1")});
    for (int i : {0, 2, 3}) {
        emit dlg.Lists[i]->itemDoubleClicked(dlg.Lists[i]->topLevelItem(0), 1);
        dlg.set_OpeCtrlEnable(true);
    }
    dlg.set_RoomID(4);
    for (int i : {0, 2, 3}) {
        emit dlg.Lists[i]->itemDoubleClicked(dlg.Lists[i]->topLevelItem(0), 1);
        EXPECT_TRUE(dlg.Lists[i]->isEnabled() != dlg.is_InReq()) << i;
        dlg.set_OpeCtrlEnable(true);
    }
    EXPECT_EQ(host.sent, (QStringList{"1702:1001,me,-101,0", "2503:1", "2504:v1", "2505:b1", "1704:1", "2502:v1"}));
    EXPECT_EQ(dlg.Lists[0]->headerItem()->text(8), env.T("CAP_SGFMODE"));
    EXPECT_EQ(dlg.Lists[2]->topLevelItem(0)->text(9), "7");
}

// A white win listed for white is dark red, for black grey; a draw blue for both; an undecided
// game grey for both. The grey still reads 4.5 : 1 on the list's rows.
TEST(GoServSGF, RowColoursFromEitherSide)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogServSGF dlg(&host);
    const QColor maroon(0x80, 0, 0), blue(0, 0, 0xFF);
    const QColor grey; // a readable grey, checked below
    struct Case
    {
        const char *id, *result, *black, *white;
        QColor expect;
    };
    const Case cases[] = {
        {"1", "BC-3.5", "b", "me", maroon}, {"2", "BC-3.5", "me", "w", grey}, {"3", "ST", "me", "w", blue},
        {"4", "ST", "b", "me", blue},       {"5", "SJT", "me", "w", grey},    {"6", "SJT", "b", "me", grey},
        {"7", "BM+", "me", "w", maroon},    {"8", "BT+", "b", "me", grey},
    };
    QList<TenroSGF_Info> rows;
    for (const Case &c : cases)
        rows << gorec(c.id, c.result, c.black, c.white);
    dlg.add_SgfListInfo("me", rows);
    const auto expect = [](const QTreeWidget *list, const QTreeWidgetItem *row, const Case &c) {
        const QColor got = row->foreground(1).color();
        if (c.expect.isValid()) {
            EXPECT_EQ(got, c.expect) << c.id;
            return;
        }
        EXPECT_TRUE(got.red() == got.green() && got.green() == got.blue()) << c.id << " not grey";
        EXPECT_NE(got, list->palette().color(QPalette::Text)) << c.id << " not greyed";
        for (QPalette::ColorRole back : {QPalette::Base, QPalette::AlternateBase})
            EXPECT_GE(tenro_Contrast(got.rgb(), list->palette().color(back).rgb()), 4.5) << c.id;
    };
    for (const Case &c : cases)
        expect(dlg.Lists[0], dlg.Lists[0]->row_Of(c.id), c);
    // the same from the user list, listed for "me"
    TDialogUserSGF ul(&host);
    ul.set_UserId("me");
    ul.add_SgfListInfo(rows);
    for (const Case &c : cases)
        expect(ul.LstVw_UserSGF, ul.LstVw_UserSGF->row_Of(c.id), c);
}

// 28 rows, a scroll asks for page 1; a short page ends the listing; an empty later page ends it
// silently, an empty first page is left to the caller to report.
TEST(GoUserSGF, PagingAndEmptyPages)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogUserSGF dlg(&host);
    dlg.set_UserId("u2");
    dlg.set_Page(0);
    EXPECT_FALSE(dlg.end_EmptyPage());
    dlg.set_Page(0);
    dlg.add_SgfListInfo(page(0, 28, "u2"));
    dlg.show();
    dlg.LstVw_UserSGF->resize(600, 200);
    auto scroll_End = [&] {
        QScrollBar *sb = dlg.LstVw_UserSGF->verticalScrollBar();
        sb->setValue(sb->maximum());
        dlg.LstVw_UserSGF->chk_NeedMore();
    };
    scroll_End();
    scroll_End(); // pending: nothing more
    EXPECT_EQ(host.sent, (QStringList{"1701:u2,1"}));
    EXPECT_TRUE(dlg.LstVw_UserSGF->isEnabled()); // scrolled on while the page comes
    // page 1 comes back empty: the listing ends, no box, the list usable
    EXPECT_TRUE(dlg.end_EmptyPage());
    EXPECT_TRUE(dlg.LstVw_UserSGF->isEnabled());
    EXPECT_TRUE(dlg.LstVw_UserSGF->is_Enough());
    scroll_End();
    EXPECT_EQ(host.sent.size(), 1);
    EXPECT_TRUE(env.hub.asked.isEmpty());
    // a new listing asked while the old rows are still there: its empty page is news
    dlg.set_Page(0);
    EXPECT_FALSE(dlg.end_EmptyPage());
    // a new user: 28, then 2 ends it; a page far over 28 adds only 28 rows
    dlg.clr_Rows();
    dlg.set_Page(0);
    dlg.add_SgfListInfo(page(0, 60, "u2"));
    EXPECT_EQ(dlg.LstVw_UserSGF->row_Count(), 28);
    dlg.dotrs_ReqMoreSGF();
    dlg.add_SgfListInfo(page(28, 2, "u2") + page(28, 2, "u2"));
    EXPECT_EQ(dlg.LstVw_UserSGF->row_Count(), 30);
    EXPECT_TRUE(dlg.LstVw_UserSGF->is_Enough());
    emit dlg.LstVw_UserSGF->itemDoubleClicked(dlg.LstVw_UserSGF->topLevelItem(29), 1);
    EXPECT_EQ(host.sent.mid(1), (QStringList{"1701:u2,1", "1703:29"}));
    EXPECT_FALSE(dlg.LstVw_UserSGF->isEnabled());
}

// A reply that never comes: both lists give their controls back after the wait.
TEST(GoQPLists, LostRepliesGiveTheControlsBack)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogServSGF sv(&host);
    sv.Timer_Lost->setInterval(1);
    sv.show();
    EXPECT_TRUE(sv.is_InReq());
    EXPECT_TRUE(tenro_WaitUntil([&] { return !sv.is_InReq() && sv.Lists[0]->isEnabled(); }));
    TDialogUserSGF ul(&host);
    ul.Timer_Lost->setInterval(1);
    ul.set_UserId("u2");
    ul.add_SgfListInfo(page(0, 28, "u2"));
    ul.dotrs_ReqMoreSGF();
    EXPECT_TRUE(ul.is_InReq());
    EXPECT_TRUE(tenro_WaitUntil([&] { return !ul.is_InReq() && ul.LstVw_UserSGF->isEnabled(); }));
}

// Choosing "all" after a name was typed empties the greyed box: the search sends what it shows.
TEST(GoServSGF, AllKeyShowsTheEmptyTextItSends)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogServSGF dlg(&host);
    dlg.show();
    dlg.add_SgfListInfo("me", {gorec("1", "ST", "me")});
    dlg.set_OpeCtrlEnable(true);
    host.sent.clear();
    dlg.ComboBox_SchKey->setCurrentIndex(1);
    emit dlg.ComboBox_SchKey->activated(1);
    ASSERT_TRUE(dlg.Edit_UserId->isEnabled());
    dlg.Edit_UserId->insert("Somebody");
    dlg.ComboBox_SchKey->setCurrentIndex(0);
    emit dlg.ComboBox_SchKey->activated(0);
    EXPECT_FALSE(dlg.Edit_UserId->isEnabled());
    dlg.SBtn_SrhUserId->Click();
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0], QStringLiteral("1702:1003,,%1,0").arg(dlg.room_Id()));
    EXPECT_EQ(dlg.Edit_UserId->text(), QString()) << "the box shows the text that went";
}

// A full page of each list shows every column, the move count last, without sideways scrolling.
TEST(GoServSGF, FullPagesShowEveryColumnWithoutSidewaysScrolling)
{
    TDlgEnvGuard env;
    FGoHost host;
    TDialogServSGF dlg(&host);
    dlg.set_ServQPAll(true);
    dlg.show();
    dlg.add_SgfListInfo("me", page(1, 28, "me"));
    QList<TenroVRGmQPList_Info> relays;
    for (int i = 1; i <= 28; ++i)
        relays << gorelay(QStringLiteral("v%1").arg(i));
    dlg.add_VRGmQPListInfo(relays);
    dlg.add_BocQPListInfo(relays);
    for (int i : {0, 2, 3}) {
        QTreeWidget *l = dlg.Lists[i];
        QTabWidget *tabs = dlg.PgCtrl_SgfList;
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->widget(t) == l || tabs->widget(t)->isAncestorOf(l))
                tabs->setCurrentIndex(t);
        ASSERT_TRUE(l->isVisible()) << i;
        QCoreApplication::processEvents(); // the page lays its list out
        const int last = l->columnCount() - 1;
        EXPECT_LE(l->header()->sectionViewportPosition(last) + l->header()->sectionSize(last), l->viewport()->width())
            << i;
    }
}
