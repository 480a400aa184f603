/*
 * Checks the registers that hold open dialogs by number, by type or by room, and the base class of
 * the full-screen game windows. Dialogs are created with new and handed to a register, which frees
 * them on removal; a refused dialog stays with the caller. Removal may only schedule the delete,
 * so tests flush deferred deletes before looking at their QPointers, which turn null once the
 * object is gone. The full-screen tests use a small concrete subclass and look at geometry,
 * message boxes and the dialogs made by a creator.
 */
#include "CDlgCtGmFullScrInterface.h"
#include "CKZDlgListMng.h"
#include "CKZFormStyle.h"
#include "CKZGmFullScrDlgMng.h"
#include "CQXMDlgMnger.h"
#include "DlgTestEnv.h"
#include "CDialogSysInfoQuery.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWrdLabel.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
// deleteLater() only posts an event, and most of these tests run no event loop. This delivers such
// events at once, with nullptr standing for any receiver.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Q_OBJECT gives the class a metaobject with its own name instead of QDialog's, so code that
// cannot see this local type can still tell it apart at run time.
class TDlgUpdSvd : public QDialog
{
    Q_OBJECT
};

// The smallest concrete full-screen window: it records the titles it receives, has no game frame,
// and returns whatever side panel a test has set, null by default.
class TFullScr : public TDlgCtGmFullScrInterface
{
public:
    explicit TFullScr(int rm, const QString &gmid = QString())
    {
        set_RoomNum(rm);
        set_RoomCtGmId(gmid);
    }
    QStringList titles;
    void upd_AllDlgTitle(const QString &t) override { titles << t; }
    TTenroFrameInterface *get_GmRmFrame() override { return nullptr; }
    QWidget *get_NoticePanel() override { return side; }
    QWidget *side = nullptr;
};
} // namespace

TEST(Registers, RunningNumbersRestartOnlyWhenEmpty)
{
    TKZDlgListMng reg;
    QPointer<QDialog> a = new QDialog, b = new QDialog, c = new QDialog;
    EXPECT_EQ(reg.add_Dlg(a), 0);
    EXPECT_EQ(reg.add_Dlg(b), 1);
    EXPECT_EQ(reg.add_Dlg(c), 2);
    reg.del_Dlg(1);
    flushDeletes();
    EXPECT_TRUE(b.isNull());
    // Numbers 0 and 2 are still in use, so the next number is 3 and the freed 1 is not handed out
    // again.
    EXPECT_EQ(reg.add_Dlg(new QDialog), 3) << "a gap does not restart the numbering";
    reg.del_Dlg(0);
    reg.del_Dlg(2);
    reg.del_Dlg(3);
    reg.del_Dlg(42); // not listed: nothing
    flushDeletes();
    EXPECT_TRUE(a.isNull() && c.isNull());
    // Removing the last dialog one by one resets the counter, so this one gets 0. del_AllDlg()
    // below does not reset it, and the next dialog gets 1.
    EXPECT_EQ(reg.add_Dlg(new QDialog), 0);
    reg.del_AllDlg();
    EXPECT_EQ(reg.count(), 0);
    EXPECT_EQ(reg.add_Dlg(new QDialog), 1) << "freeing all keeps the numbering";
    TKZDlgListMng empty;
    empty.del_AllDlg();
    EXPECT_EQ(empty.add_Dlg(new QDialog), 0);
}

// There is one dialog for a type. add_Dlg returns 1 when it took the dialog and 0 when it refused;
// the last argument permits replacing the present one, but a null dialog is refused even then.
TEST(Registers, SingleInstanceTypeClashWithAndWithoutReplacement)
{
    TQXMDlgMnger mng;
    QPointer<QDialog> first = new QDialog, second = new QDialog, third = new QDialog;
    EXPECT_EQ(mng.add_Dlg(5, nullptr, true), 0);
    EXPECT_EQ(mng.add_Dlg(5, first, false), 1);
    EXPECT_EQ(mng.add_Dlg(5, second, false), 0);
    EXPECT_EQ(mng.get_Dlg(5), first.data());
    // The refused dialog was not taken over, so the test frees it itself.
    delete second.data();
    EXPECT_EQ(mng.add_Dlg(5, third, true), 1);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(mng.get_Dlg(5), third.data());
    mng.del_Dlg(5);
    EXPECT_EQ(mng.get_Dlg(5), nullptr);
    flushDeletes();
    EXPECT_TRUE(third.isNull());
}

TEST(Registers, HideAllThenShowAllKeepsOwnHiddenDialogsHidden)
{
    TKZDlgListMng reg;
    TQXMDlgMnger mng;
    auto *shown = new QDialog, *ownHidden = new QDialog, *single = new QDialog;
    shown->show();
    single->show();
    reg.add_Dlg(shown);
    reg.add_Dlg(ownHidden);
    mng.add_Dlg(31, single, false);
    // Hiding has to remember which dialogs were visible, because showing again restores just
    // those. The entries stay registered meanwhile, as the count of 2 shows.
    reg.to_HideAllDlg();
    mng.to_HideAllDlg();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(single->isVisible());
    EXPECT_EQ(reg.count(), 2);
    reg.to_ShowAllDlg();
    mng.to_ShowAllDlg();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(single->isVisible());
    EXPECT_FALSE(ownHidden->isVisible());
}

TEST(Registers, StayOnTopSkipsTheUploadDialog)
{
    TQXMDlgMnger mng;
    auto *up = new TDlgUpdSvd;
    auto *other = new QDialog, *hidden = new QDialog;
    up->show();
    other->show();
    mng.add_Dlg(1, up, false);
    mng.add_Dlg(2, other, false);
    mng.add_Dlg(3, hidden, false);
    mng.set_SmDlgsOnTop(true);
    EXPECT_TRUE(TKZFormStyle::is_StayOnTop(other));
    // Changing window flags hides a visible window in Qt, so the register has to show it again
    // afterwards.
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(TKZFormStyle::is_StayOnTop(up));
    EXPECT_FALSE(TKZFormStyle::is_StayOnTop(hidden)) << "only visible dialogs";
    mng.set_SmDlgsOnTop(false);
    EXPECT_FALSE(TKZFormStyle::is_StayOnTop(other));
    EXPECT_FALSE(TKZFormStyle::is_StayOnTop(up));
}

TEST(Registers, DialogReportingItsCloseDuringFreeAllIsFreedOnce)
{
    // the same case runs under AddressSanitizer in test_ui_dialogs_asan
    int destroyed = 0;
    // Declared after the counter and so destroyed before it; a dialog freed with the register can
    // still increment the counter.
    TKZDlgListMng reg;
    for (int i = 0; i < 3; ++i) {
        auto *d = new QDialog;
        const int id = reg.add_Dlg(d);
        // The handler calls back into the register while del_AllDlg() may still be walking through
        // its dialogs. The id is captured by value, since it differs in each round of the loop.
        QObject::connect(d, &QDialog::finished, d, [&reg, id] { reg.del_Dlg(id); });
        QObject::connect(d, &QObject::destroyed, [&destroyed] { ++destroyed; });
        // open() returns at once, whereas exec() would block the loop.
        d->open();
    }
    reg.del_AllDlg();
    flushDeletes();
    EXPECT_EQ(destroyed, 3);
}

TEST(Registers, FullScreenWindowsByRoomAndGameId)
{
    TDlgEnvGuard env;
    TKZGmFullScrDlgMng mng;
    QPointer<TFullScr> a = new TFullScr(101), b = new TFullScr(202, QStringLiteral("G7"));
    auto *dup = new TFullScr(101);
    EXPECT_EQ(mng.add_Dlg(nullptr), -1);
    EXPECT_EQ(mng.add_Dlg(a), 101);
    EXPECT_EQ(mng.add_Dlg(b), 202);
    // Room 101 is already taken, so the duplicate is refused with -1 and remains the test's to
    // delete.
    EXPECT_EQ(mng.add_Dlg(dup), -1);
    EXPECT_EQ(mng.get_OneDlg(101), a.data());
    delete dup;
    EXPECT_EQ(mng.get_DlgCount(), 2);
    EXPECT_EQ(mng.get_OneDlg_WithGmID(QString()), a.data()) << "a fresh window has an empty id";
    EXPECT_EQ(mng.get_OneDlg_WithGmID(QStringLiteral("G7")), b.data());
    // Game ids are compared with regard to case.
    EXPECT_EQ(mng.get_OneDlg_WithGmID(QStringLiteral("g7")), nullptr);
    mng.upd_AllDlgTitle(QStringLiteral("天弈"));
    EXPECT_EQ(b->titles, QStringList{QStringLiteral("天弈")});
    mng.del_Dlg(101);
    flushDeletes();
    EXPECT_TRUE(a.isNull());
    auto *c = new TFullScr(303);
    mng.add_Dlg(c);
    delete c; // freed behind the register's back
    // Only the window of room 202 is left: the register notices the outside delete, and room 303
    // can be registered again.
    EXPECT_EQ(mng.get_DlgCount(), 1);
    EXPECT_EQ(mng.add_Dlg(new TFullScr(303)), 303);
    mng.del_AllDlg();
    // No flush comes before this check: del_AllDlg() must have freed the windows by the time it
    // returns.
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(mng.get_DlgCount(), 0);
}

TEST(FullScreenBase, PlacementAndStyle)
{
    TDlgEnvGuard env;
    TFullScr w(5);
    EXPECT_EQ(w.get_RoomNum(), 5);
    EXPECT_EQ(w.geometry(), TDlgCtGmFullScrInterface::main_ScreenRect(false));
    EXPECT_TRUE(TKZFormStyle::is_StayOnTop(&w));
    w.reStore_DlgNorm();
    EXPECT_TRUE(w.S_WinIconCloseEnable());
    EXPECT_EQ(w.geometry(), TDlgCtGmFullScrInterface::main_ScreenRect(true));
    w.reStore_DlgFullScreen();
    EXPECT_FALSE(w.S_WinIconCloseEnable());
    const QRect g = w.geometry();
    // Restoring to full screen twice must not move or resize the window.
    w.reStore_DlgFullScreen();
    EXPECT_EQ(w.geometry(), g);
    // boxes over it go through the hub
    env.hub.answers = {1};
    bool chk = true;
    EXPECT_EQ(w.showModelDlg_InCenter(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("N"), 9, chk), 1);
    // chk is passed by reference; it went in as true, so false proves that the call wrote the
    // result back.
    EXPECT_FALSE(chk);
    ASSERT_EQ(env.hub.asked.size(), 1);
    EXPECT_EQ(env.hub.asked[0].kind, TKZBoxAsk::kNotRemind);
    EXPECT_EQ(env.hub.asked[0].showTime, 9);
    EXPECT_TRUE(env.hub.asked[0].onlyOk);
}

#include "test_Registers.moc"

// The window's notice comes while the own clock may run: the call returns at once, nothing is
// modal, and the box stands over the room's side panel with its text and its 20 seconds.
TEST(FullScreenBase, NoticeTakesNothingFromTheBoard)
{
    TDlgEnvGuard env(false); // the real boxes
    TFullScr w(6);
    w.side = new QWidget(&w);
    w.side->setGeometry(w.width() - 262, 0, 262, w.height());
    w.show();
    w.Show_KZFMsgDlg(QStringLiteral("押注成功"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPointer<TDialogSysInfoQuery> box;
    // Show_KZFMsgDlg() hands back no box, so the visible one is searched for among the top-level
    // windows.
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TDialogSysInfoQuery *>(x); d && d->isVisible())
            box = d;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Label_Info->Caption().contains(QStringLiteral("押注成功")));
    EXPECT_EQ(box->Show_Time, 20);
    // The panel's position is relative to its parent, while the box is placed in screen
    // coordinates, so the panel is mapped before comparing.
    const QRect panel(w.side->mapToGlobal(QPoint(0, 0)), w.side->size());
    EXPECT_GE(box->frameGeometry().left(), panel.left());
    EXPECT_LE(box->frameGeometry().right(), panel.right());
    box->Btn_OK->Click();
    QEventLoop loop;
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Ends the wait after 5 seconds if the box is never destroyed; the last check then fails
    // instead of the test hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (box)
        loop.exec();
    EXPECT_TRUE(box.isNull());
}

TEST(FullScreenBase, GuessFirstAndBetDialogs)
{
    TDlgEnvGuard env;
    TFullScr w(8);
    EXPECT_EQ(w.show_GuessFstDlg(1, true), -1) << "no maker: nothing";
    EXPECT_EQ(w.crt_BetClrIfDlg(), nullptr);
    TDlgFakeCreator creator;
    TQXMDlgMnger reg;
    env.mainWnd.reg = &reg;
    tenroCtx().DLG_CREATOR = &creator;
    EXPECT_EQ(w.show_GuessFstDlg(1, true), 2);
    EXPECT_TRUE(creator.last.isNull()) << "freed after it closed";
    QPointer<QDialog> old = new QDialog;
    reg.add_Dlg(115, old, false);
    // The new dialog belongs to the caller. The one registered under 115 is removed first, and the
    // new one is not entered in its place.
    std::unique_ptr<QDialog> bet(w.crt_BetClrIfDlg());
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(reg.get_Dlg(115), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(TKZFormStyle::is_StayOnTop(bet.get()));
    // The calls made before a creator was set have left no trace here.
    EXPECT_EQ(creator.made, (QStringList{"guess:1:1", "bet"}));
}
