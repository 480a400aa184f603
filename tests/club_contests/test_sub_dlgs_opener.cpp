/*
 * Checks the functions that open the zone's sub dialogs: which dialog appears for a kind of limit
 * or contest, and what comes back to the caller when it closes. A test queues an action with
 * whenShown and then makes the blocking call, so the action runs inside that call and the
 * expectations run after it. Limits come back through the TKZQXCsmCntRgsRstnInfo passed in, a
 * pairing order through a vector of packages.
 */
#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCmRtLmtUIdAsg.h"
#include "CDlgCsmCtCrtBase.h"
#include "CDlgCsmVtbMng.h"
#include "CKZQXCsmCntLvRows.h"
#include "ICsmCntSubDlgs.h"
#include "SubDlgTestEnv.h"

#include "CDlgCmRtLmtInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

// The production openers run their dialogs modally: a timer acts on the dialog once it shows.
namespace test_sub_dlgs_opener {

// Call this just before the opener: the zero timer can fire only once an event loop runs, which
// here is the one the modal dialog starts. act is captured by value because whenShown has returned
// by then. If the active modal widget is not a D, act is skipped without a failure, so an
// expectation after the call has to show that it ran.
template <class D> void whenShown(const std::function<void(D &)> &act)
{
    QTimer::singleShot(0, [act] {
        if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget()))
            act(*d);
    });
}

TEST(SubDlgsOpener, ZoneLimitOpenerKeepsOnlyOk)
{
    TSubDlgEnv e(nullptr);
    auto dlgs = make_CsmCntSubDlgs();
    IQXCsmRgsLmtDlgs *lmt = csmRgsLmtDlgs(dlgs.get());
    ASSERT_TRUE(lmt);
    ClubBuilder b(CSMCT_PDB);
    TKZQXCsmCntRgsRstnInfo rgs;
    rgs.csmctrgs_mark = 1;
    rgs.csmctrgs_dsc = QStringList{"3", "9"};
    whenShown<TDlgCmRtLmtScrAsg>([](TDlgCmRtLmtScrAsg &d) {
        // Index 10 further down yields "11", so a level is its index plus one: index 1 stands for
        // 2, below the stored minimum of 3.
        d.Cbx_MaxLev->setCurrentIndex(1); // inverted: OK refuses
        d.SBtnOKClick();
        // The refused OK leaves the dialog open, so it is closed by hand; otherwise the opener
        // would not return.
        d.done(2);
    });
    lmt->show_RgsLmtAsg(1, b.c.get(), &rgs);
    EXPECT_EQ(rgs.csmctrgs_dsc, (QStringList{"3", "9"}));
    whenShown<TDlgCmRtLmtScrAsg>([](TDlgCmRtLmtScrAsg &d) {
        d.Cbx_MaxLev->setCurrentIndex(10);
        d.SBtnOKClick();
    });
    // Through the contest model's own opener, as the creation dialogs call it.
    qxCntEnv().RGSLMT_DLGS = lmt;
    TKZQXCsmCntLvRows::doShowAndSet_RgsLmtData(b.c.get(), &rgs);
    EXPECT_EQ(rgs.csmctrgs_dsc, (QStringList{"3", "11"}));
}

TEST(SubDlgsOpener, LimitViewIsReadOnly)
{
    TSubDlgEnv e(nullptr);
    auto dlgs = make_CsmCntSubDlgs();
    ClubBuilder b(CSMCT_PDB);
    TKZQXCsmCntRgsRstnInfo rgs;
    rgs.csmctrgs_mark = 3;
    rgs.csmctrgs_dsc = QStringList{"ann"};
    // The zone's view is the information window of the kind, not an editable picker.
    bool shown = false;
    whenShown<TDlgCmRtLmtUIdInfo>([&shown](TDlgCmRtLmtUIdInfo &d) {
        shown = d.LstVw_UsLst->topLevelItemCount() >= 1;
        d.done(2);
    });
    csmRgsLmtDlgs(dlgs.get())->show_RgsLmtInfo(3, b.c.get(), &rgs);
    EXPECT_TRUE(shown);
}

// The creation dialog's limit details, through the picker hook the main window sets.
TEST(SubDlgsOpener, CreationDialogPicksLimits)
{
    TSubDlgEnv e(nullptr);
    e.cnt.params.v.csmus_pdb_min = 1;
    auto dlgs = make_CsmCntSubDlgs();
    // rgs_Picker is static and the hook holds dlgs by reference, so the old value has to be back
    // before dlgs goes out of scope.
    auto saved = TDlgCsmCtCrtBase::rgs_Picker;
    TDlgCsmCtCrtBase::rgs_Picker = [&dlgs](QWidget *owner, int32_t cttype, TKZQXCsmCntRgsRstnInfo &lmt) {
        return dlgs->show_RgsLmtPicker(owner, lmt.csmctrgs_mark, cttype, lmt);
    };
    TDlgCsmCtCrtPdb crt(0);
    crt.Cbx_FQ_UsLmt[0]->setCurrentIndex(1);
    crt.cvd_UsLmt(0);
    whenShown<TDlgCmRtLmtScrAsg>([](TDlgCmRtLmtScrAsg &d) {
        d.Cbx_MinLev->setCurrentIndex(2);
        d.Cbx_MaxLev->setCurrentIndex(8);
        d.SBtnOKClick();
    });
    crt.ShowDlg_CsmCtRgsAsg(0);
    EXPECT_EQ(crt.rgslmt[0].csmctrgs_dsc, (QStringList{"3", "9"}));
    crt.Cbx_FQ_UsLmt[1]->setCurrentIndex(3);
    crt.cvd_UsLmt(1);
    whenShown<TDlgCmRtLmtUIdAsg>([](TDlgCmRtLmtUIdAsg &d) {
        // The blanks around the name must not reach the stored limit.
        d.LbEdt_UsNick->setText(" 棋友乙 ");
        d.SBtnAddClick();
        d.SBtnOKClick();
    });
    crt.ShowDlg_CsmCtRgsAsg(1);
    EXPECT_EQ(crt.rgslmt[1].csmctrgs_mark, 3);
    EXPECT_EQ(crt.rgslmt[1].csmctrgs_dsc, QStringList{"棋友乙"});
    TDlgCsmCtCrtBase::rgs_Picker = saved;
}

TEST(SubDlgsOpener, PairingTableForTheConsole)
{
    ClubBuilder b(CSMCT_GPG, 3, true);
    b.many(1, "1").many(1, "2");
    TSubDlgEnv e(std::move(b.c));
    auto dlgs = make_CsmCntSubDlgs();
    whenShown<TDlgCsmVtbMng>([](TDlgCsmVtbMng &d) {
        d.doOriMvNew(0, 0);
        d.doOriMvNew(1, 0);
        d.doSnd_CstmVtb();
    });
    std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
    EXPECT_EQ(dlgs->show_VtbMng(nullptr, nullptr, e.rec.get(), false, &newvtb), 1);
    ASSERT_EQ(newvtb.size(), 2u);
    EXPECT_EQ(newvtb[0]->str_list, QStringList{"1-0"});
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    // Not a pairing format, or no record: nothing opens.
    ClubBuilder fq(CSMCT_FQ);
    EXPECT_EQ(dlgs->show_VtbMng(nullptr, nullptr, fq.c.get(), false, &newvtb), 2);
    EXPECT_EQ(dlgs->show_VtbMng(nullptr, nullptr, nullptr, false, &newvtb), 2);
}

} // namespace test_sub_dlgs_opener
