// The chess twins: the same lists with chess columns, colours and requests.
#include "CQPListColors.h"
#include "CDlgIChsSvQPList.h"
#include "CDlgIChsUsQPList.h"
#include "CKZPagedListView.h"
#include "DlgTestEnv.h"
#include "IICQPListHost.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace test_ichsqplists {

// Each request is appended to sent as a number, a colon and the arguments kept. Nothing clears the
// list, so a test compares everything sent since its start, in order, and an extra or repeated
// request fails it. The host never answers; tests feed replies in by hand.
class FICHost : public IICQPListHost
{
public:
    QStringList sent;
    QString own_UserId() const override { return QStringLiteral("me"); }
    QString own_Nick() const override { return QStringLiteral("MyNick"); }
    void dts_IChsAppUserQPList(const QString &u, const QString &, int32_t p) override
    {
        sent << QStringLiteral("30060:%1,%2").arg(u).arg(p);
    }
    void dts_IChsAppUserQPInfo(const QString &id) override { sent << "30061:" + id; }
    void dts_IChsSclAppQPLIST(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("30087:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_IChsSclAppQPINFO(int32_t r, const QString &id) override
    {
        // Only the sign of the room decides the number: -302 gives 30153 and 4 gives 30088. The
        // room itself is not recorded.
        sent << QStringLiteral("%1:%2").arg(r < 0 ? 30153 : 30088).arg(id);
    }
    void dts_ICAppVRGmQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("30150:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_ICAppBocQPList(int32_t k, const QString &t, int32_t r, int32_t p) override
    {
        sent << QStringLiteral("30151:%1,%2,%3,%4").arg(k).arg(t).arg(r).arg(p);
    }
    void dts_ICAppVRGmQPInfo(int32_t r, const QString &id) override
    {
        sent << QStringLiteral("%1:%2").arg(r < 0 ? 30154 : 30152).arg(id);
    }
    void dts_ICAppBocQPInfo(int32_t, const QString &id) override { sent << "30155:" + id; }
    void show_UserInfoAgain() override { sent << "userinfo"; }
};

// White is fixed as "w", so the black argument alone decides which side the listed user is on.
KZIChsQPList_Info icrec(const QString &id, const QString &result, const QString &black)
{
    KZIChsQPList_Info e;
    e.ichsqp_id = id;
    e.ichsqp_wtuserid = QStringLiteral("w");
    e.ichsqp_bkuserid = black;
    e.ichsqp_result = result;
    return e;
}

KZICVRGmQPList_Info icrelay(const QString &id)
{
    KZICVRGmQPList_Info e;
    e.ichsqp_id = id;
    return e;
}

} // namespace test_ichsqplists

using namespace test_ichsqplists;

// Every list and record request of the chess dialog, by list and room sign.
TEST(IChsSvQPList, RequestsByListAndRoom)
{
    TDlgEnvGuard env;
    FICHost host;
    TDlgIChsSvQPList dlg(&host);
    dlg.set_RoomID(-302);
    dlg.show();
    dlg.add_SgfListInfo("me", {icrec("1", "ST", "me")});
    // No reply comes from the fake host, so the controls are given back by hand before each
    // further request.
    dlg.set_OpeCtrlEnable(true);
    dlg.add_VRGmQPListInfo({icrelay("v1")});
    dlg.add_BocQPListInfo({icrelay("b1")});
    // List 1 is skipped because it was given no rows, so topLevelItem(0) would be null there.
    for (int i : {0, 2, 3}) {
        emit dlg.Lists[i]->itemDoubleClicked(dlg.Lists[i]->topLevelItem(0), 1);
        dlg.set_OpeCtrlEnable(true);
    }
    // A room that is not negative changes the record requests for the same rows: 30153 becomes
    // 30088 for list 0, and 30154 becomes 30152 for list 2.
    dlg.set_RoomID(4);
    emit dlg.Lists[0]->itemDoubleClicked(dlg.Lists[0]->topLevelItem(0), 1);
    dlg.set_OpeCtrlEnable(true);
    emit dlg.Lists[2]->itemDoubleClicked(dlg.Lists[2]->topLevelItem(0), 1);
    dlg.set_OpeCtrlEnable(true);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    dlg.CmBox_QPType->setCurrentIndex(1);
    emit dlg.CmBox_QPType->activated(1);
    dlg.do_Search();
    EXPECT_EQ(host.sent, (QStringList{"30087:1001,me,-302,0", "30153:1", "30154:v1", "30155:b1", "30088:1", "30152:v1",
                                      "30150:1003,,4,0"}));
}

// Chess results from the listed user's side: escapes for the winner, void games neutral.
TEST(IChsSvQPList, RowColours)
{
    TDlgEnvGuard env;
    FICHost host;
    TDlgIChsSvQPList dlg(&host);
    const QColor maroon(0x80, 0, 0), blue(0, 0, 0xFF);
    const QColor grey = qplistcolors::greyed_Text(); // its contrast is checked with the Go lists
    // Taken from the palette rather than written as a fixed colour, so the check holds under any
    // desktop theme.
    const QColor plain = QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
    struct Case
    {
        const char *id, *result, *black;
        QColor expect;
    };
    // The sign is read from White's side. "WE-" is a win for "me" as Black in row 1, hence maroon,
    // but a loss in row 2, hence grey. Where Black is "w", "me" matches neither player and the row
    // is coloured as for White.
    const Case cases[] = {
        {"1", "WE-", "me", maroon}, {"2", "WE-", "w", grey},      {"3", "WE+", "w", maroon}, {"4", "WH+", "me", blue},
        {"5", "NOUSE", "w", plain}, {"6", "REVOKE", "me", plain}, {"7", "WL-", "w", grey},   {"8", "WJ+", "me", grey},
    };
    QList<KZIChsQPList_Info> rows;
    for (const Case &c : cases)
        rows << icrec(c.id, c.result, c.black);
    dlg.add_SgfListInfo("me", rows);
    // Rows are looked up by id, so the check does not depend on their order in the list.
    for (const Case &c : cases)
        EXPECT_EQ(dlg.Lists[0]->row_Of(c.id)->foreground(1).color(), c.expect) << c.id;
}

TEST(IChsUsQPList, PageAndRecordRequests)
{
    TDlgEnvGuard env;
    FICHost host;
    TDlgIChsUsQPList dlg(&host);
    dlg.set_UserID("u2");
    QList<KZIChsQPList_Info> rows;
    // 28 rows make a full page, which leaves the list open to a next one.
    for (int i = 0; i < 28; ++i)
        rows << icrec(QString::number(i), "ST", "u2");
    dlg.add_SgfListInToLv(rows);
    dlg.show();
    // The small height makes 28 rows overflow, so that moving the bar to its maximum is a real
    // scroll.
    dlg.LstVw_UserSGF->resize(600, 200);
    dlg.LstVw_UserSGF->verticalScrollBar()->setValue(dlg.LstVw_UserSGF->verticalScrollBar()->maximum());
    // The next page is asked while the list scrolled stays in use.
    ASSERT_EQ(host.sent, QStringList{"30060:u2,1"});
    EXPECT_TRUE(dlg.LstVw_UserSGF->isEnabled());
    dlg.add_SgfListInToLv({icrec("28", "ST", "u2")});
    // The first page took indexes 0 to 27, so finding the new row at 28 shows that the second page
    // was appended and did not replace the first.
    emit dlg.LstVw_UserSGF->itemDoubleClicked(dlg.LstVw_UserSGF->topLevelItem(28), 1);
    EXPECT_EQ(host.sent, (QStringList{"30060:u2,1", "30061:28"}));
    EXPECT_EQ(dlg.LstVw_UserSGF->headerItem()->text(3), env.T("GAME_WHITE"));
}
