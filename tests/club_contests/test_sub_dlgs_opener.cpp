#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCsmVtbMng.h"
#include "CKZQXCsmCntLvRows.h"
#include "ICsmCntSubDlgs.h"
#include "SubDlgTestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

// The production openers run their dialogs modally: a timer acts on the dialog once it shows.
namespace test_sub_dlgs_opener {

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
        d.Cbx_MaxLev->setCurrentIndex(1); // inverted: OK refuses
        d.SBtnOKClick();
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
