// The Go record lists of the main window: the user list's pages and its way into the study
// window, and the server record list the Go handler finds.
#include "CQXMGoDesk.h"
#include "CShellFormEnv.h"

#include "CDialogGameLookOn.h"
#include "CDialogServSGF.h"
#include "CDialogUserSGF.h"
#include "CFrameRecWnd.h"
#include "CKZPagedListView.h"
#include "CTenroSgfRecords.h"
#include "CKZGnrlTrsBean.h"
#include "IGnrlTradeRelays.h"
#include "CDialogServVied.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROLangDic.h"
#include "CTENROSEROBJ.h"
#include "CFmSchLmtGrp.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace shellgolists {
using namespace shellenv;

QList<TenroSGF_Info> recs(int from, int n)
{
    QList<TenroSGF_Info> l;
    for (int i = from; i < from + n; ++i) {
        TenroSGF_Info e;
        e.sgf_id = QString::number(i);
        e.sgf_result = QStringLiteral("ST");
        l << e;
    }
    return l;
}

class GoLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }
    int sent()
    {
        const int n = int(rec->m_Frames.size());
        rec->m_Frames.clear();
        return n;
    }
    TQXMForm &f() { return *env.form; }

    TLoadedForm env;
    std::unique_ptr<TFrameRecWnd> rec;
};

} // namespace shellgolists

using namespace shellgolists;

// The window makes both lists; the server list is the Go handler's.
TEST_F(GoLists, MainWindowMakesBothLists)
{
    ASSERT_TRUE(f().USSGF_DLG);
    EXPECT_TRUE(dynamic_cast<TDialogUserSGF *>(f().USSGF_DLG->dlg_Widget()));
    EXPECT_TRUE(dynamic_cast<TDialogServSGF *>(f().m_Records.go_SvSgfDlg()));
}

// The record replay room's own list is a second one: every kind, its room, its caption, freed
// with the room; the window's own list keeps serving the other rooms.
TEST_F(GoLists, ReplayRoomGetsItsOwnListOfEveryKind)
{
    auto owner = std::make_unique<QWidget>();
    QPointer<TDialogServSGF> dlg = dynamic_cast<TDialogServSGF *>(f().m_Records.crt_GoSvSgfDlg(owner.get(), -102));
    ASSERT_TRUE(dlg);
    EXPECT_NE(static_cast<IGoSvSgfDlg *>(dlg.data()), f().m_Records.go_SvSgfDlg());
    EXPECT_EQ(dlg->room_Id(), -102);
    EXPECT_EQ(dlg->CmBox_QPType->count(), 3);
    EXPECT_TRUE(dlg->S_Title().startsWith(f().LANG_DIC->get_String("QP_QPAPPC") + "  "));
    dlg->search_Relay(TDlgSvQPListBase::LS_BOC, "Lee");
    EXPECT_EQ(sent(), 1);
    owner.reset();
    EXPECT_FALSE(dlg);
}

// The window's list opened for the courseware maker offers the users' and relayed records only,
// as for a school room: a broadcast chosen there would come back without freeing the list.
TEST_F(GoLists, MakerGetsTheWindowsListWithoutBroadcasts)
{
    auto *dlg = dynamic_cast<TDialogServSGF *>(f().m_Records.go_SvSgfDlg());
    ASSERT_TRUE(dlg);
    for (int rmid : {-101, 7, -101}) {
        f().m_Records.show_GoSvSgfDlg(rmid);
        EXPECT_EQ(dlg->room_Id(), rmid);
        EXPECT_EQ(dlg->CmBox_QPType->count(), 2) << rmid;
        EXPECT_FALSE(dlg->PgCtrl_SgfList->isTabVisible(TDlgSvQPListBase::LS_BOC)) << rmid;
    }
    dlg->hide();
}

// 28 rows, then page 1 comes back empty: the paging ends without a box and the list stays usable.
// A record studied hides the list until the study window closes.
TEST_F(GoLists, UserListPagesAndStudy)
{
    auto *dlg = dynamic_cast<TDialogUserSGF *>(f().USSGF_DLG->dlg_Widget());
    ASSERT_TRUE(dlg);
    IRecordListRelay *relay = gnrlTargets().record_relay;
    ASSERT_TRUE(relay);
    f().m_Records.req_UserRecords("20002", "bob", 0);
    EXPECT_EQ(sent(), 1);
    relay->dotrs_GetRspUserSGFListSingle(recs(0, 28));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->LstVw_UserSGF->row_Count(), 28);
    dlg->dotrs_ReqMoreSGF();
    EXPECT_EQ(sent(), 1);
    env.asks.clear();
    relay->dotrs_GetRspUserSGFListSingle({});
    EXPECT_TRUE(env.asks.isEmpty());
    EXPECT_TRUE(dlg->LstVw_UserSGF->isEnabled());
    EXPECT_TRUE(dlg->LstVw_UserSGF->is_Enough());

    // a first page that is empty is news
    dlg->hide();
    f().m_Records.req_UserRecords("20003", "eve", 0);
    dlg->clr_Rows();
    relay->dotrs_GetRspUserSGFListSingle({});
    EXPECT_EQ(env.asks.size(), 1);

    dlg->show();
    relay->dotrs_GetRspUserSGFInfoSingle("(;GM[1]SZ[19];B[pd];W[dp])");
    QPointer<TDialogGameLookOn> study = f().go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(study);
    EXPECT_FALSE(dlg->isVisible());
    // A room's game studied meanwhile replaces the window: the list waits for that one's close.
    f().go_Desk()->toShowStudyDlg_Go("(;GM[1]SZ[19];B[dd])", 5, false, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(study.isNull());
    EXPECT_FALSE(dlg->isVisible());
    study = f().go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(study);
    delete study.data();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->LstVw_UserSGF->isEnabled());
}

// Bad list replies through the dispatcher: dropped or shortened, the lists usable afterwards.
TEST_F(GoLists, BadListRepliesAreDropped)
{
    using R = TTENRONETTransActionRoot;
    auto receive = [](int id, std::unique_ptr<TTENRONETSERObject> body) {
        R::do_ReceiveTrs(*ser_Message(1, id, std::move(body)));
    };
    auto sgf = [](const QString &id) {
        return ser_Seq(ser_Str(id), ser_Str("d"), ser_Str("w"), ser_Str("wn"), ser_Int(5), ser_Str("b"), ser_Str("bn"),
                       ser_Int(5), ser_Int(0), ser_Int(1), ser_Str("ST"), ser_Int(9), ser_Int(0));
    };
    auto vid = [](const QString &id, int club) {
        return ser_Seq(ser_Str(id), ser_Str("u"), ser_Str("n"), ser_Str("t"), ser_Str("d"), ser_Str("l"), ser_Int(61),
                       ser_Bool(false), ser_Bool(false), ser_Int(club));
    };
    auto many = [&](int n, bool dup) {
        auto l = ser_Seq();
        for (int i = 0; i < n; ++i)
            l->add(vid(QString::number(dup ? 1 : i), 0));
        return ser_Seq(ser_Int(1003), ser_Int(0), ser_Int(1), std::move(l));
    };
    f().m_Records.req_UserRecords("u2", "bob", 0);
    struct Case
    {
        const char *what;
        int id;
        std::function<std::unique_ptr<TTENRONETSERObject>()> body;
    };
    const Case cases[] = {
        {"user list not a list", 126, [] { return ser_Str("x"); }},
        {"user entry short", 126, [] { return ser_Seq(ser_Seq(ser_Str("1"))); }},
        {"user list empty", 126, [] { return ser_Seq(); }},
        {"room list for a closed room", 131, [&] { return ser_Seq(ser_Str("u"), ser_Int(77), ser_Seq(sgf("1"))); }},
        {"room list missing", 131, [] { return ser_Seq(ser_Str("u")); }},
        {"recordings over 28", 181, [&] { return many(60, false); }},
        {"recordings repeated", 181, [&] { return many(5, true); }},
        {"recordings missing", 181, [] { return ser_Seq(ser_Int(1003)); }},
        {"recording entry short", 181,
         [] { return ser_Seq(ser_Int(1003), ser_Int(0), ser_Int(1), ser_Seq(ser_Seq(ser_Str("1")))); }},
        {"courseware not a list", 171, [] { return ser_Seq(ser_Int(1003), ser_Int(0), ser_Int(1), ser_Str("x")); }},
        {"clubs unknown", 191,
         [] { return ser_Seq(ser_Int(2), ser_Int(0), ser_Seq(ser_Seq(ser_Int(99999), ser_Int(3)))); }},
        {"clubs malformed", 191, [] { return ser_Seq(ser_Int(2)); }},
        {"recording for no room", 183, [] { return ser_Bytes(QByteArray("junk")); }},
        {"record for a closed room", 1031, [] { return ser_Seq(ser_Int(77), ser_Str("(;GM[1])")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        receive(c.id, c.body());
    }
    TDialogServVied *vd = f().m_Records.go_VidDlg(false);
    ASSERT_TRUE(vd) << "a page opens the list";
    EXPECT_EQ(vd->LstView_ScrResult->row_Count(), 28);
    EXPECT_TRUE(vd->ctrl_On());
    EXPECT_EQ(vd->fm_lmtgp->LstVw_Grps->topLevelItemCount(), 0);
    auto *ul = dynamic_cast<TDialogUserSGF *>(f().USSGF_DLG->dlg_Widget());
    ASSERT_TRUE(ul);
    EXPECT_TRUE(ul->LstVw_UserSGF->isEnabled());
}
