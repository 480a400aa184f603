// Rooms in the real window: leaving all rooms closes the full-screen contest windows with the
// tabs, and a draughts contest room an onlooker enters while the hall is still loading stays in
// front when the hall comes up.
#include "CShellFormEnv.h"
#include "CQXMPDDesk.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CFmPDQXCntGmRm.h"
#include "CKZGmFullScrDlgMng.h"
#include "CPexaRoomFactory.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"

#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace leaveandfront {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

struct TRoomsForm
{
    TLoadedForm env;
    TQXMForm *f = nullptr;

    bool load()
    {
        if (!env.load(3))
            return false;
        f = env.form.get();
        if (!f->USER_INFO)
            f->USER_INFO = std::make_unique<TTenroUserInfo>();
        f->USER_INFO->user_id = QStringLiteral("10001");
        env.factory.maker = [this](TRoomKind kind, QWidget *parent) {
            return TPexaRoomFactory(f).crt_RoomFrame(kind, parent);
        };
        f->show();
        return true;
    }
};

TEST(LeaveAllRooms, ClosesTheFullScreenContestWindowsWithTheTabs)
{
    TRoomsForm t;
    ASSERT_TRUE(t.load());
    ASSERT_TRUE(t.f->m_Entry.open_PcPD());
    ASSERT_TRUE(t.f->pd_Desk()->crt_PDFullScrRoom(31, QStringLiteral("c1~1~1~2")));
    ASSERT_TRUE(t.f->pd_Desk()->crt_PDFullScrRoom(32, QStringLiteral("c1~1~1~3")));
    QPointer<TDlgCtGmFullScrInterface> a = t.f->CtGmDlg_List->get_OneDlg(31), b = t.f->CtGmDlg_List->get_OneDlg(32);
    a->show();
    ASSERT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 2);
    ASSERT_GT(t.f->PageControl_Main->count(), 2);

    ASSERT_TRUE(t.f->m_Connection.to_LeaveAllRooms(true));
    EXPECT_EQ(t.f->PageControl_Main->count(), 2);
    EXPECT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 0);
    EXPECT_FALSE(t.f->m_Tabs.fullScr_Dlg(31));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull() && b.isNull());
}

std::unique_ptr<TTENRONETSERObject> pdStrs(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &x : l)
        s->add(ser_Str(x));
    return s;
}

TEST(ContestRoomInFront, ADraughtsOnlookersRoomStaysInFrontWhenTheHallComesUp)
{
    TRoomsForm t;
    ASSERT_TRUE(t.load());
    t.f->crt_FrameHall();
    t.f->m_Tabs.set_Active(0);
    // An onlooker's entry into a running contest game, no move played yet, before the hall has
    // been shown (it came before the end of the initial data).
    R::do_ReceiveTrs(*ser_Message(
        1, 42000,
        ser_Seq(ser_Int(9), ser_Str("c1"), ser_Str("c1~1~1~2"), ser_Str("20002"), ser_Str("Bob"), ser_Int(5),
                ser_Int(0), ser_Str("20003"), ser_Str("Eve"), ser_Int(6), ser_Int(0), ser_Bool(true), ser_Bool(false),
                ser_Bool(false), ser_Int(500), ser_Int(400), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0),
                ser_Int(3), ser_Int(0), ser_Str(""), ser_Bool(false), ser_Int(600), ser_Int(3), ser_Int(0), ser_Int(0),
                pdStrs({}), pdStrs({"20002", "20003"}))));
    int tb = -1;
    ASSERT_TRUE(dynamic_cast<TFmPDQXCntGmRm *>(t.f->get_RoomFrame(9, tb)));
    EXPECT_GE(tb, 2);
    EXPECT_EQ(t.f->PageControl_Main->currentIndex(), tb);
    t.f->m_Connection.Show_Hall();
    EXPECT_EQ(t.f->PageControl_Main->currentIndex(), tb);
    EXPECT_EQ(t.f->m_Tabs.active_Room(), 9);

    // With a fixed tab in front the hall comes up on the last fixed tab chosen.
    t.f->m_Tabs.set_Active(1);
    t.f->m_Tabs.set_Active(0);
    t.f->m_Connection.Show_Hall();
    EXPECT_EQ(t.f->PageControl_Main->currentIndex(), 0);
}

} // namespace leaveandfront
