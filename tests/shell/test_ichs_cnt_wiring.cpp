// Chess contest rooms in the real window: the program's registration has a class for every
// request the room and its relay send; the not-started notice of game kind 2 opens a tab for an
// onlooker and a full-screen window for a player, which every later message finds; the closing
// check and the promotion question see the full-screen game.
#include "CShellFormEnv.h"

#include "CDlgCtGmFullScrIC.h"
#include "CFmICQXCntGmRm.h"
#include "CFrameRecWnd.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZICQXCntGmMng.h"
#include "CKZIChsTrsBean.h"
#include "CQXMIChsDesk.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"

#include <QCloseEvent>
#include <QDialog>
#include <gtest/gtest.h>

namespace ichscntwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

const QString kGame = QStringLiteral("G~1~2~31~2026~1");

std::unique_ptr<TTENRONETSERMessage> notStarted(int rmid, const QString &us1, const QString &us2)
{
    return ser_Message(1, 5005,
                       ser_Seq(ser_Int(rmid), ser_Str("c1"), ser_Str(kGame), ser_Str(us1), ser_Str("A"), ser_Int(10),
                               ser_Int(1500), ser_Str(us2), ser_Str("B"), ser_Int(11), ser_Int(1400), ser_Int(0),
                               ser_Bool(false), ser_Bool(false), ser_Seq(ser_Str(us1), ser_Str(us2))));
}

struct TCntForm
{
    TLoadedForm env;
    TQXMForm *f = nullptr;
    TFrameRecWnd net;

    bool load()
    {
        if (!env.load(2))
            return false;
        f = env.form.get();
        if (!f->USER_INFO)
            f->USER_INFO = std::make_unique<TTenroUserInfo>();
        f->USER_INFO->user_id = QStringLiteral("10001");
        tenroCtx().USER_INFO = f->USER_INFO.get();
        env.factory.maker = [this](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
            if (kind != TRoomKind::CntGmIC)
                return nullptr;
            return new TFmICQXCntGmRm(parent, f->ichs_Desk(), f->ichs_Desk()->cnt_Links(), f->ichs_Desk(),
                                      f->RES_MIX.get());
        };
        return true;
    }
};

TEST(IChsCntWiring, EveryRequestOfTheRoomHasASendClass)
{
    TCntForm t;
    ASSERT_TRUE(t.load());
    for (int id = 30200; id <= 30208; ++id)
        EXPECT_TRUE(R::get_ICHSSendTrsBean(id)) << id;
    // The guess, the double-score answer and the heartbeat are general requests.
    for (int id : {3710, 3711, 1953})
        EXPECT_TRUE(R::get_SendTrsBean(id)) << id;
    for (int head : {32000, 32002, 32004, 32006, 32012, 32013})
        EXPECT_TRUE(R::get_ICHSRecTrsBean(1, head)) << head;
    EXPECT_EQ(ichsWndTargets().cnt_wnd, static_cast<IICCntMainWnd *>(t.f->ichs_Desk()->cnt_Links()));
    t.env.form.reset();
    EXPECT_EQ(ichsWndTargets().cnt_wnd, nullptr);
}

TEST(IChsCntWiring, OnlookerTabAndPlayerFullScreen)
{
    TCntForm t;
    ASSERT_TRUE(t.load());
    t.f->show();

    // An onlooker's notice: a tab.
    R::do_ReceiveTrs(*notStarted(77, "20002", "20003"));
    EXPECT_EQ(t.env.factory.made, QList<TRoomKind>{TRoomKind::CntGmIC});
    int tb = -1;
    auto *tab = dynamic_cast<TFmICQXCntGmRm *>(t.f->get_RoomFrame(77, tb));
    ASSERT_TRUE(tab);
    EXPECT_GE(tb, 2);
    EXPECT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 0);

    // A player's notice for a game the zone does not hold: full screen, registered by number.
    R::do_ReceiveTrs(*notStarted(78, "20002", "10001"));
    EXPECT_EQ(t.env.factory.made.size(), 1);
    ASSERT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 1);
    auto *dlg = qobject_cast<TDlgCtGmFullScrIC *>(t.f->CtGmDlg_List->get_OneDlg(78));
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->get_RoomCtGmId(), kGame);
    TFmICQXCntGmRm *rm = dlg->get_CntRoom();
    EXPECT_EQ(t.f->get_RoomFrame(78, tb), static_cast<IRoomFrame *>(rm));
    // A second notice reuses the window.
    R::do_ReceiveTrs(*notStarted(78, "20002", "10001"));
    EXPECT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 1);

    // The start and a move reach the room in the window.
    R::do_ReceiveTrs(*ser_Message(1, 5004,
                                  ser_Seq(ser_Int(78), ser_Str(kGame), ser_Str("20002"), ser_Bool(false), ser_Int(300),
                                          ser_Int(10), ser_Int(30), ser_Int(3))));
    EXPECT_EQ(rm->Status_CntGm, 3);
    EXPECT_EQ(rm->is_SelfIsFirst(), 2);
    R::do_ReceiveTrs(*ser_Message(1, 32002,
                                  ser_Seq(ser_Int(78), ser_Str("20002"), ser_Int(295), ser_Int(4), ser_Int(6),
                                          ser_Int(4), ser_Int(4), ser_Int(0))));
    EXPECT_EQ(rm->Mng_CntGm->get_NowStCount(), 1);
    EXPECT_TRUE(t.f->ichs_HaveGmRoomPlaying());

    // The promotion question goes over the window.
    QList<QWidget *> owners;
    t.f->ichs_Desk()->m_PawnDlgRunner = [&owners](QDialog *d) { owners << d->parentWidget(); };
    int32_t type = 0;
    EXPECT_TRUE(t.f->ichs_Desk()->ask_FullScrPawnChange(78, 1, type));
    EXPECT_EQ(owners, QList<QWidget *>{dlg});
    EXPECT_FALSE(t.f->ichs_Desk()->ask_FullScrPawnChange(77, 1, type));

    // Closing the window while playing asks; a refusal keeps it open.
    t.env.answer = 2;
    dlg->close();
    EXPECT_TRUE(tenro_WaitUntil([&t] { return !t.env.asks.isEmpty(); }, 5000));
    EXPECT_TRUE(t.env.asks.last().text.contains(tenroText("MSG_QXCNTQTRMGMG")));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 1);
    EXPECT_TRUE(dlg->isVisible());

    // The game over: the window leaves full screen; leaving now closes it through the main window.
    R::do_ReceiveTrs(*ser_Message(1, 32012, ser_Seq(ser_Int(78), ser_Int(1), ser_Str("WM+"))));
    EXPECT_EQ(rm->Status_CntGm, 4);
    EXPECT_FALSE(t.f->ichs_HaveGmRoomPlaying());
    QPointer<TDlgCtGmFullScrIC> gone(dlg);
    dlg->close();
    EXPECT_TRUE(tenro_WaitUntil([&gone] { return gone.isNull(); }, 5000));
    EXPECT_EQ(t.f->CtGmDlg_List->get_DlgCount(), 0);
}

} // namespace ichscntwiring
