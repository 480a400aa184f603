// The record lists of the real main window: list replies from a scripted server reach the
// dialogs the window made; bad replies are dropped or reported, never a crash.
#include "CShellFormEnv.h"

#include "CDlgCChsUsQPList.h"
#include "CDlgPDQPLists.h"
#include "CKZPagedListView.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"
#include "ICChsListDlgs.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace qplists_shell {
using namespace shellenv;

using TObj = std::unique_ptr<TTENRONETSERObject>;

TObj cc_Row(const QString &id)
{
    return ser_Seq(ser_Str(id), ser_Str("2026-01-01"), ser_Str("r1"), ser_Str("Red"), ser_Int(3), ser_Str("b1"),
                   ser_Str("Black"), ser_Int(4), ser_Int(2), ser_Str("RL+"));
}

TObj pd_Row(const QString &id)
{
    return ser_Seq(ser_Str(id), ser_Str("2026-01-01"), ser_Str("w1"), ser_Str("White"), ser_Str("5"), ser_Str("b1"),
                   ser_Str("Black"), ser_Str("6"), ser_Int(1), ser_Str("game"), ser_Str("WL+"));
}

// A list of rows: ids from first on, the broken ones replaced by a wrong item.
template <class Row> std::unique_ptr<TTENRONETSERSequenceObject> rows(Row row, const QStringList &ids)
{
    auto l = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QString &id : ids)
        l->add(id == "bad" ? ser_Int(7) : row(id));
    return l;
}

QStringList ids(int first, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString::number(first + i);
    return l;
}

class QPListsShell : public ::testing::Test
{
protected:
    TLoadedForm env;
    TScriptedPeer peer;
    TQXMForm *f = nullptr;

    void start(int gmtp)
    {
        ASSERT_TRUE(env.load(gmtp));
        f = env.form.get();
        f->crt_FrameHall();
        f->USER_INFO->user_id = QStringLiteral("10001");
        ASSERT_TRUE(peer.start());
        f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
        ASSERT_TRUE(peer.wait_Connected());
    }
    void push(int kind, int msgid, TObj body)
    {
        bool seen = false;
        QObject probe;
        QObject::connect(f->Client_Skt_Main, &QTcpSocket::readyRead, &probe, [&seen] { seen = true; });
        peer.send_Msg(kind, msgid, std::move(body));
        ASSERT_TRUE(tenro_WaitUntil([&seen] { return seen; }, 5000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    int boxes(const char *key) const
    {
        int n = 0;
        for (const TKZBoxAsk &a : env.asks)
            n += a.text == tenroText(QLatin1String(key)) ? 1 : 0;
        return n;
    }
};

} // namespace qplists_shell

using namespace qplists_shell;

// Chinese-chess user records through the dispatcher: one table of good and bad pages.
TEST_F(QPListsShell, ChineseChessUserListReplies)
{
    start(1);
    auto *dlg = dynamic_cast<TDlgCChsUsQPList *>(f->m_Records.cc_UsQPListDlg());
    ASSERT_NE(dlg, nullptr) << "the main window made its instance";
    struct Case
    {
        const char *name;
        std::function<TObj()> body;
        int rows, noListBoxes;
    };
    const std::vector<Case> cases = {
        {"two rows",
         [] {
             return TObj(rows(cc_Row, {"1", "2"}));
         },
         2, 0},
        {"empty page", [] { return TObj(rows(cc_Row, {})); }, 2, 1},
        {"not a list", [] { return ser_Int(5); }, 2, 0},
        // the reader drops a page with a row it cannot read
        {"a malformed row among good ones",
         [] {
             return TObj(rows(cc_Row, {"3", "bad", "4"}));
         },
         2, 0},
        {"a repeated id",
         [] {
             return TObj(rows(cc_Row, {"5", "5", "1"}));
         },
         3, 0},
        {"a page far over 28", [] { return TObj(rows(cc_Row, ids(100, 60))); }, 31, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = boxes("MSG_NOQPLISTINFO");
        push(1, 20281, c.body());
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->LstVw_UserSGF->row_Count(), c.rows);
        EXPECT_TRUE(dlg->LstVw_UserSGF->isEnabled());
        EXPECT_EQ(boxes("MSG_NOQPLISTINFO") - before, c.noListBoxes);
    }
}

// Draughts records through the general handler: the user list and the server list, other chess
// types and broken pages.
TEST_F(QPListsShell, DraughtsListReplies)
{
    start(3);
    auto us_page = [](const QString &usid, int kind, TObj list) {
        return TObj(ser_Seq(ser_Str(usid), ser_Int(kind), std::move(list)));
    };
    push(1, 412, us_page("u7", 3, TObj(rows(pd_Row, ids(0, 28)))));
    QWidget *shown = QApplication::activeModalWidget();
    Q_UNUSED(shown);
    TDlgUsQPListPD *us = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = dynamic_cast<TDlgUsQPListPD *>(w))
            us = d;
    ASSERT_NE(us, nullptr);
    EXPECT_TRUE(us->isVisible());
    EXPECT_EQ(us->LstVw_UserSGF->row_Count(), 28);
    push(1, 412, us_page("u7", 2, TObj(rows(pd_Row, ids(50, 3)))));
    EXPECT_EQ(us->LstVw_UserSGF->row_Count(), 28) << "another chess type is not for the draughts lists";
    push(1, 412, us_page("u7", 3, TObj(rows(pd_Row, {"bad", "28", "0"}))));
    EXPECT_EQ(us->LstVw_UserSGF->row_Count(), 29);
    EXPECT_TRUE(us->LstVw_UserSGF->is_Enough()) << "a short page ends the list";
    push(1, 412, ser_Seq(ser_Str("u7"), ser_Int(3)));
    EXPECT_EQ(us->LstVw_UserSGF->row_Count(), 29) << "a reply without its list";

    // the server list: a search page for a room, then a broken one
    TDlgSvQPListPD *sv = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = dynamic_cast<TDlgSvQPListPD *>(w))
            sv = d;
    ASSERT_NE(sv, nullptr);
    push(1, 416,
         ser_Seq(ser_Int(3), ser_Int(1004), ser_Str("Bob"), ser_Int(-402), TObj(rows(pd_Row, {"7", "7", "8"}))));
    EXPECT_TRUE(sv->isVisible());
    EXPECT_EQ(sv->Lists[1]->row_Count(), 2);
    EXPECT_EQ(sv->room_Id(), -402);
    // the own page asked for on showing: a reply the reader cannot take leaves the request out,
    // the next good one gives the controls back
    EXPECT_TRUE(sv->is_InReq());
    push(1, 416, ser_Seq(ser_Int(3), ser_Int(1001)));
    EXPECT_TRUE(sv->is_InReq());
    push(1, 416, ser_Seq(ser_Int(3), ser_Int(1001), ser_Str("10001"), ser_Int(-402), TObj(rows(pd_Row, {"9"}))));
    EXPECT_FALSE(sv->is_InReq());
    EXPECT_EQ(sv->Lists[0]->row_Count(), 1);
    EXPECT_EQ(sv->Lists[1]->row_Count(), 2);
}
