/*
 * Drives the limit pickers, the manager's limit editor and the contact form through their widgets
 * and click handlers. Each test builds a TSubDlgEnv first, fills a dialog, changes fields and
 * calls the OK handler. The pickers leave their result in rgslmtobj, the manager's editor sends it
 * as a network frame that e.net captures, and the contact form keeps it in its us_ fields.
 * TFinishSpy is created just before the OK that should succeed, so its results hold exactly one
 * code, 1.
 */
#include "CDlgCmRtLmtGrpAsg.h"
#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCmRtLmtUIdAsg.h"
#include "CDlgCsmCtMngUpdRgsLmt.h"
#include "CDlgCsmCtRgsAtcIf.h"
#include "CKZImgGdiBitBtn.h"
#include "SubDlgTestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The limit pickers, the manager's editor and the contact form offscreen.
namespace test_lmt_contact_dialogs {

TEST(LmtDialogs, LevelPickerNeverOksAnInvertedRange)
{
    TSubDlgEnv e(nullptr);
    TDlgCmRtLmtScrAsg d;
    TKZQXCsmCntRgsRstnInfo rec;
    rec.csmctrgs_mark = 1;
    rec.csmctrgs_dsc = QStringList{"3", "9"};
    d.to_ShowAndSetData(rec);
    // Levels are stored as text counted from 1, while the boxes count from 0, so "3" selects
    // position 2 and "9" position 8.
    EXPECT_EQ(d.Cbx_MinLev->currentIndex(), 2);
    EXPECT_EQ(d.Cbx_MaxLev->currentIndex(), 8);
    // Position 1 is level 2, which is below the minimum of 3, so OK goes dark and the note
    // explains why.
    d.Cbx_MaxLev->setCurrentIndex(1);
    EXPECT_FALSE(d.SBtnOK->isEnabled());
    EXPECT_EQ(d.SLbl_Note->text(), "<QXCSMCT_RLM_SCNOTE>");
    // Position 13 is level 14, which makes the range valid again and lets OK through.
    d.Cbx_MaxLev->setCurrentIndex(13);
    TFinishSpy spy(&d);
    d.SBtnOKClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(d.rgslmtobj.csmctrgs_dsc, (QStringList{"3", "14"}));
    EXPECT_EQ(rec.csmctrgs_dsc, (QStringList{"3", "9"})); // the caller's record untouched
}

TEST(LmtDialogs, ClubPickerAnyOrChosen)
{
    TSubDlgEnv e(nullptr);
    const QList<TDlgCmRtLmtGrpAsg::TClub> clubs{{9, "Nine"}, {3, "<b>Three</b>"}, {5, "Five"}};
    TDlgCmRtLmtGrpAsg d;
    TKZQXCsmCntRgsRstnInfo rec;
    rec.csmctrgs_mark = 2;
    d.to_ShowAndSetData(rec, clubs);
    EXPECT_TRUE(d.RdBtn_All->isChecked());
    EXPECT_TRUE(d.SBtnOK->isEnabled());
    // The clubs went in as 9, 3, 5 but the rows come out ordered by number: 3, 5, 9.
    EXPECT_EQ(d.LstVw_GpAll->topLevelItem(0)->text(1), "3");
    d.RdBtn_Sel->click();
    EXPECT_FALSE(d.SBtnOK->isEnabled());
    // The higher row goes first, because taking a row shifts those below it up; row 0 is still
    // club 3 afterwards.
    d.moveRight(2); // club 9
    d.moveRight(0); // club 3
    EXPECT_TRUE(d.SBtnOK->isEnabled());
    // Again from the end down: the chosen list is 9, 3, so row 1 returns club 3 and row 0 then
    // returns club 9. Returned clubs join the end of the left list instead of being sorted back
    // in.
    d.moveLeft(1);
    d.moveLeft(0);
    EXPECT_FALSE(d.SBtnOK->isEnabled());
    d.moveRight(1); // the list is now 5, 3, 9: club 3
    TFinishSpy spy(&d);
    d.SBtnOKClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(d.rgslmtobj.csmctrgs_dsc, QStringList{"3"});
    // A record naming an unknown club: not shown, not kept.
    TDlgCmRtLmtGrpAsg d2;
    rec.csmctrgs_dsc = QStringList{"77", "9"};
    d2.to_ShowAndSetData(rec, clubs);
    // A record that names clubs opens in chosen mode, whereas the empty one above opened on any
    // club.
    EXPECT_TRUE(d2.RdBtn_Sel->isChecked());
    d2.SBtnOKClick();
    EXPECT_EQ(d2.rgslmtobj.csmctrgs_dsc, QStringList{"9"});
}

TEST(LmtDialogs, UserPickerTrimsRefusesAndCounts)
{
    TSubDlgEnv e(nullptr);
    // OK needs at least three different users here. The doubled "ann" counts once, "Bob" makes
    // two, the repeated "Bob" is refused, and "bob" makes three because letter case matters.
    e.cnt.params.v.csmus_pdb_min = 3;
    TDlgCmRtLmtUIdAsg d;
    TKZQXCsmCntRgsRstnInfo rec;
    rec.csmctrgs_mark = 3;
    rec.csmctrgs_dsc = QStringList{"ann", "ann"};
    d.to_ShowAndSetData(CSMCT_PDB, rec);
    EXPECT_EQ(d.LstVw_UsLst->count(), 1);
    EXPECT_FALSE(d.SBtnOK->isEnabled());
    // The spaces are trimmed before the comparison, which is why the plain "Bob" that follows is a
    // duplicate.
    d.LbEdt_UsNick->setText("  Bob  ");
    d.SBtnAddClick();
    d.LbEdt_UsNick->setText("Bob");
    d.SBtnAddClick();
    EXPECT_EQ(d.SLbl_Note->text(), "<QXCSMCT_RLM_USIPDUB>");
    EXPECT_FALSE(d.SBtnOK->isEnabled());
    d.LbEdt_UsNick->setText("bob");
    d.SBtnAddClick();
    EXPECT_TRUE(d.SBtnOK->isEnabled());
    TFinishSpy spy(&d);
    d.SBtnOKClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(d.rgslmtobj.csmctrgs_dsc, (QStringList{"ann", "Bob", "bob"}));
}

TEST(LmtDialogs, ManagerEditorChecksAndSends)
{
    TSubDlgEnv e(nullptr);
    TDlgCsmCtMngUpdRgsLmt d;
    // An empty name means that the club does not exist, so 500 is refused below while 9 is
    // accepted.
    d.groupName = [](int32_t id) { return id < 100 ? QStringLiteral("club%1").arg(id) : QString(); };
    d.ini_Data(1, "c9", "Cup", "East", "West", "club7", "club8", 7, 8);
    d.show();
    EXPECT_FALSE(d.RBtn_UpdRgVd->isEnabled());
    // Three refusals in a row, each with its own message: 7 and 8 unchanged, then 7 for both
    // teams, then the unknown 500. None of them may send a frame.
    d.SBtn_OkClick();
    d.LbEdt_GpID2->setText("7");
    d.SBtn_OkClick();
    d.LbEdt_GpID2->setText("500");
    d.SBtn_OkClick();
    EXPECT_EQ(e.boxes(), (QStringList{"<MSG_OP_EQNOCHG>", "<QXCSMCT_MNG_VDGPEQ>", "<QXCSMCT_MNG_GPIDERR>"}));
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    d.LbEdt_GpID2->setText("9");
    TFinishSpy spy(&d);
    d.SBtn_OkClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    // The frame carries the contest id, the state given to ini_Data and the two club numbers.
    EXPECT_EQ(e.net.frame_Texts(), QStringList{"0/3825 [\"c9\",1,[7,9]]"});
    // Review state 0, changing only the limit: the same club for both teams goes out.
    TDlgCsmCtMngUpdRgsLmt d0;
    d0.groupName = d.groupName;
    d0.ini_Data(0, "c9", "Cup", "East", "West");
    d0.show();
    d0.LbEdt_GpID1->setText("4");
    d0.LbEdt_GpID2->setText("4");
    d0.SBtn_OkClick();
    // Frames pile up in the shared environment, so the first dialog's frame is still there and
    // only the last one belongs to d0.
    EXPECT_EQ(e.net.frame_Texts().last(), "0/3825 [\"c9\",0,[4,4]]");
}

TEST(ContactForm, OrderRefusalAndParent)
{
    TSubDlgEnv e(nullptr);
    const TQXCtRgsAtIfDic dic = TQXCtRgsAtIfDic::fromLines(
        {"CTRGAT_NAME=Name", "CTRGAT_PHONE=Phone", "CTRGAT_SPSTR=--", "CTS_GO_COUNT=3", "CTS_GO_1=1d", "CTS_GO_2=--",
         "CTS_GO_3=3d", "CTS_CC_COUNT=1", "CTS_CC_1=master", "CTS_IC_COUNT=2", "CTS_IC_1=fm", "CTS_IC_2=-- x --"});
    auto *parent = new QWidget;
    parent->show();
    TDlgCsmCtRgsAtcIf d(dic);
    d.set_Parent(parent);
    EXPECT_TRUE(parent->isHidden());
    d.Edt_Name->setText("  Li  ");
    // A phone made of spaces counts as empty and stops the form, yet the trimmed name has already
    // been stored by then.
    d.Edt_Phone->setText("   ");
    d.SBtn_OkClick();
    EXPECT_EQ(d.Lbl_Nt1->text(), " * <MSG_DATAEP_ERRIPT> *");
    EXPECT_EQ(d.us_name, "Li");
    d.Edt_Phone->setText("123");
    d.Edt_CtId->setText("X1");
    d.Edt_Address->setText("<i>Road</i>\t1");
    d.CBx_ScLev->setCurrentIndex(1);
    // Qt emits activated only when a user chooses an entry, not on setCurrentIndex, so the test
    // has to emit it itself.
    emit d.CBx_ScLev->activated(1); // a separator entry moves on
    EXPECT_EQ(d.CBx_ScLev->currentText(), "3d");
    TFinishSpy spy(&d);
    d.SBtn_OkClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(d.us_sclev, "3d");
    // Finishing the form shows the parent that set_Parent hid.
    EXPECT_FALSE(parent->isHidden());
    // Another kind refills; the parent freed meanwhile is not touched again.
    d.do_SetChsTp(1);
    EXPECT_EQ(d.CBx_ScLev->currentText(), "master");
    d.do_SetChsTp(2);
    d.CBx_ScLev->setCurrentIndex(1);
    emit d.CBx_ScLev->activated(1); // a separator at the end gives the entry before it
    EXPECT_EQ(d.CBx_ScLev->currentText(), "fm");
    // Kind 3 has no level list, so the box is switched off.
    d.do_SetChsTp(3);
    EXPECT_FALSE(d.CBx_ScLev->isEnabled());
    d.set_Parent(parent);
    delete parent;
    d.done(2);
    EXPECT_EQ(d.prnt_dlg, nullptr);
}

} // namespace test_lmt_contact_dialogs
