// The hall's dialogs as the main window makes and registers them.
#include "CDialogUserInfo.h"
#include "CQXMHallDesk.h"
#include "CDlgSetting.h"
#include "CDlgToSrchUser.h"
#include "CFrameLogin.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"
#include "CQXMForm.h"
#include "CShellFormEnv.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace test_hall_dialogs {
using shellenv::TLoadedForm;

TEST(HallDialogs, UserInfoSettingsAndSearchAreRegisteredOnce)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    ASSERT_EQ(f.m_Mod.user_InfoDlg(), nullptr);
    IUserInfoDlg *info = f.hall_Desk()->crtDlg_UserInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(f.m_Mod.user_InfoDlg(), info);
    EXPECT_NE(dynamic_cast<TDialogUserInfo *>(info), nullptr);

    f.m_HallDlgs.show_Settings();
    QWidget *set = f.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING);
    ASSERT_NE(qobject_cast<TDlgSetting *>(set), nullptr);
    f.m_HallDlgs.show_Settings();
    EXPECT_EQ(f.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING), set);

    f.m_HallDlgs.show_SearchUser();
    auto *srch = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_NE(srch, nullptr);
    f.m_HallDlgs.show_SearchUser();
    EXPECT_EQ(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER), srch);
}

TEST(HallDialogs, SearchNeedsTextAndComesBackOnlyWithTheServersRefusal)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    f.m_HallDlgs.show_SearchUser();
    QPointer<TDlgToSrchUser> d = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_TRUE(d);
    QStringList reqs;
    d->req_UserInfo = [&](const QString &t, bool byid) {
        reqs << t + (byid ? QStringLiteral(" id") : QStringLiteral(" nick"));
    };
    EXPECT_TRUE(d->RdBtn_UsId->isHidden()); // not an official-contest manager
    d->Edit_SData->setText(QStringLiteral("   "));
    d->Btn_ToSrChClick();
    ASSERT_FALSE(env.asks.isEmpty());
    EXPECT_EQ(env.asks.last().text, tenroText("CAP_SUSRNOTE"));
    d->RdBtn_UsId->setChecked(true); // hidden: still by nickname
    d->Edit_SData->setText(QStringLiteral(" Tom "));
    d->Btn_ToSrChClick();
    d->Btn_ToSrChClick();
    EXPECT_EQ(reqs, QStringList{QStringLiteral("Tom nick")});
    EXPECT_FALSE(d->Btn_ToSrCh->S_Enabled());
    Q_EMIT f.sig_SrchUserEnable();
    EXPECT_TRUE(d->Btn_ToSrCh->S_Enabled());

    // Closing drops it; the next opening is a fresh dialog.
    d->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER), nullptr);
    f.m_HallDlgs.show_SearchUser();
    auto *again = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Edit_SData->text().isEmpty());
    EXPECT_TRUE(again->Btn_ToSrCh->S_Enabled());
}

TEST(HallDialogs, LoginFrameMadeAnewWithTheLoginAreaAndFreedWithTheHall)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    f.m_Connection.Show_LoginFrame();
    QPointer<TFrameLogin> first = f.m_HallDlgs.frame_login.data();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), f.Panel_FrameLogin);
    ASSERT_TRUE(f.m_HallDlgs.USRGSIF_DIC);
    Q_EMIT f.sig_LoginFrameRgsIf(1);
    EXPECT_FALSE(first->Pnl_AddUsIf->isHidden());
    f.m_Connection.Show_LoginFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(f.m_HallDlgs.frame_login);
    Q_EMIT f.sig_ShowHall();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.m_HallDlgs.frame_login);
}
} // namespace test_hall_dialogs
