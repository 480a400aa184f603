/*
 * Checks three input dialogs by firing their buttons, labels and keys directly and reading the
 * finish code through TFinishSpy: 1 for a confirmed answer, 2 for the name box's close picture.
 * Refused input must give no finish code at all, which leaves the dialog open for another try.
 * What was entered or chosen is read from the dialog after it has finished.
 */
#include "CKZImgGdiBitBtn.h"
#include "DlgTestEnv.h"
#include "dlgfrms/CDialogIptPwdToRm.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "dlgfrms/CDlgStrInput.h"
#include "CKZClickLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(InputDialogs, RoomPasswordNeedsAPasswordButNotForTheFee)
{
    TDlgEnvGuard env;
    TDialogIptPwdToRm d;
    EXPECT_EQ(d.height(), 108);
    EXPECT_TRUE(d.SBtn_BeCsmFee->isHidden());
    d.do_SetHasCsmFee(true);
    // The fee row makes the dialog 38 pixels taller, 108 to 146.
    EXPECT_EQ(d.height(), 146);
    TFinishSpy fin(&d);
    d.open();
    emit d.Btn_Ok->clicked();
    EXPECT_EQ(fin.size(), 0) << "an empty password leaves the dialog open";
    emit d.SBtn_BeCsmFee->clicked();
    EXPECT_EQ(fin.results, QVector<int>{1});
    TDialogIptPwdToRm e;
    TFinishSpy fe(&e);
    e.open();
    e.Edit_Pwd->setText(QStringLiteral("abc"));
    // letters are taken; what is typed is not shown
    EXPECT_EQ(e.Edit_Pwd->text(), QStringLiteral("abc"));
    EXPECT_NE(e.Edit_Pwd->displayText(), QStringLiteral("abc"));
    emit e.Btn_Ok->clicked();
    emit e.Btn_Cancel->clicked();
    // Only the first result counts: Cancel fired after OK must not replace the answer already
    // given.
    EXPECT_EQ(fe.results.first(), 1);
}

TEST(InputDialogs, RoomPasswordIsConfirmedWithEnterOnlyWhenTyped)
{
    TDlgEnvGuard env;
    TDialogIptPwdToRm d;
    TFinishSpy fin(&d);
    d.open();
    // A fresh key event for each press, sent to the edit field as if it had the focus.
    auto enter = [&] {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d.Edit_Pwd, &k);
    };
    enter();
    EXPECT_EQ(fin.size(), 0) << "an empty password leaves the dialog open";
    d.Edit_Pwd->setText(QStringLiteral("1234"));
    enter();
    EXPECT_EQ(fin.results, QVector<int>{1});
    EXPECT_EQ(d.Edit_Pwd->text(), QStringLiteral("1234"));
}

TEST(InputDialogs, NameIsTrimmedBlanksRefusedAndLengthLimited)
{
    TDlgEnvGuard env;
    TDlgStrInput d;
    TFinishSpy fin(&d);
    d.open();
    EXPECT_EQ(d.Edt_Str->maxLength(), 20);
    // Four blanks trim to nothing, so they are refused like an empty name.
    d.Edt_Str->setText(QStringLiteral("    "));
    emit d.Btn_OK->clicked();
    EXPECT_EQ(fin.size(), 0);
    d.Edt_Str->setText(QStringLiteral("  第一课 定式  "));
    emit d.Btn_OK->clicked();
    EXPECT_EQ(fin.results, QVector<int>{1});
    // Only the outer blanks go; the one between the words stays.
    EXPECT_EQ(d.str_ipt, QStringLiteral("第一课 定式"));
    TDlgStrInput c;
    TFinishSpy fc(&c);
    c.open();
    emit c.Img_Close->clicked();
    EXPECT_EQ(fc.results, QVector<int>{2});
}

TEST(InputDialogs, GameTypeChoiceCountsDownAndKeepsTheChoice)
{
    TDlgEnvGuard env;
    // The tick interval is static, shared by every instance, so it is put back at the end for
    // later tests.
    const int saved = TDlgGmTpSel::tick_IntervalMs;
    TDlgGmTpSel::tick_IntervalMs = 2;
    TDlgGmTpSel d;
    d.set_Info(QStringLiteral("小明"), 1850);
    EXPECT_EQ(d.Btn_OK->text(), env.T("CAP_OK") + "（15）");
    QStringList caps;
    // Qt runs slots in the order they were connected, so this one sees the caption after the
    // dialog's own tick has changed it.
    QObject::connect(d.Timer1, &QTimer::timeout, &d, [&] { caps << d.Btn_OK->text(); });
    TFinishSpy fin(&d);
    d.open();
    ASSERT_TRUE(fin.wait());
    EXPECT_EQ(fin.results, QVector<int>{1});
    EXPECT_EQ(d.gm_sel, 1);
    // Fifteen captions from 14 down to 0, then the tick that closes the box, make 16.
    ASSERT_EQ(caps.size(), 16);
    EXPECT_EQ(caps.first(), env.T("CAP_OK") + "（14）");
    EXPECT_EQ(caps[14], env.T("CAP_OK") + "（0）");
    TDlgGmTpSel e;
    emit e.Lbl_GmFd->clicked();
    EXPECT_TRUE(e.RdBtn_GmFd->isChecked());
    // The label selects its radio button and updates gm_sel even before the dialog is opened, and
    // opening must not reset it.
    EXPECT_EQ(e.gm_sel, 2);
    TFinishSpy fe(&e);
    e.open();
    e.Btn_OK->click();
    EXPECT_EQ(fe.results, QVector<int>{1});
    EXPECT_EQ(e.gm_sel, 2);
    TDlgGmTpSel::tick_IntervalMs = saved;
}
