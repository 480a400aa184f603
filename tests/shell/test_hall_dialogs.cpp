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
#include "CTenroImage.h"
#include "CTenroUserOBJ.h"
#include "TitleBarLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace test_hall_dialogs {
using shellenv::TLoadedForm;

// The openers for settings and search run twice and the pointers are compared, so a second call
// has to come back to the dialog already registered under its type, not make another. The user
// info dialog takes another way: the hall desk makes it and the form's m_Mod hands it out.
TEST(HallDialogs, UserInfoSettingsAndSearchAreRegisteredOnce)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    // Null beforehand, so the equality below shows that crtDlg_UserInfo itself did the
    // registering.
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

// Follows one search dialog through blank input, a request, the signal that frees its button
// again, closing and reopening. The order matters, as each step starts from the state the one
// before it left.
TEST(HallDialogs, SearchNeedsTextAndComesBackOnlyWithTheServersRefusal)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    f.m_HallDlgs.show_SearchUser();
    QPointer<TDlgToSrchUser> d = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_TRUE(d);
    QStringList reqs;
    // Captures the request in place of sending it. The suffix records the search mode, so one list
    // comparison checks the text, the mode and the number of requests.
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
    // The first click has already disabled the button, so this one must add nothing. The list
    // below holds exactly one entry, which also shows that the blank text sent no request and that
    // " Tom " was trimmed.
    d->Btn_ToSrChClick();
    EXPECT_EQ(reqs, QStringList{QStringLiteral("Tom nick")});
    EXPECT_FALSE(d->Btn_ToSrCh->S_Enabled());
    Q_EMIT f.sig_SrchUserEnable();
    EXPECT_TRUE(d->Btn_ToSrCh->S_Enabled());

    // Closing drops it; the next opening is a fresh dialog.
    d->close();
    QCoreApplication::sendPostedEvents();
    // Outside a running event loop a plain sendPostedEvents holds deferred deletions back, so they
    // are requested by type. Without this the closed dialog could still be registered at the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER), nullptr);
    f.m_HallDlgs.show_SearchUser();
    auto *again = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Edit_SData->text().isEmpty());
    EXPECT_TRUE(again->Btn_ToSrCh->S_Enabled());
}

// The search dialog lays the skin under a strong white veil above and a light one in the button
// strip below; its dark red note reads on the upper part.
TEST(HallDialogs, SearchDialogVeilsItsSkinAboveAndInTheButtonStrip)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    f.m_HallDlgs.show_SearchUser();
    auto *d = qobject_cast<TDlgToSrchUser *>(f.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    ASSERT_TRUE(d && d->isVisible());
    QWidget *c = d->Panel_SPF_ContBase;
    EXPECT_EQ(d->size(), QSize(403, 236));
    ASSERT_TRUE(d->Img_BkBs && d->Img_BkBtm);
    EXPECT_EQ(d->Img_BkBs->geometry(), QRect(2, 2, c->width() - 4, 138));
    // The strip ends at height - 60 + 58 = height - 2, which keeps the same 2 pixel border as the
    // other sides.
    EXPECT_EQ(d->Img_BkBtm->geometry(), QRect(2, c->height() - 60, c->width() - 4, 58));
    EXPECT_TRUE(d->Img_BkBs->geometry().contains(d->Btn_ToSrCh->geometry()));
    EXPECT_TRUE(d->Img_BkBtm->geometry().contains(d->Btn_Close->geometry()));
    // Each picture is the skin under it washed with white at its alpha.
    const struct
    {
        TTenroImage *img;
        int alpha;
    } veils[] = {{d->Img_BkBs, 218}, {d->Img_BkBtm, 98}};
    for (const auto &v : veils) {
        const QImage &pic = v.img->Picture;
        ASSERT_EQ(pic.size(), v.img->size());
        const QImage under = d->Image_Bak->part_Under(v.img);
        for (const QPoint pt : {QPoint(5, 5), QPoint(pic.width() / 2, pic.height() / 2)}) {
            const QRgb s = under.pixel(pt), got = pic.pixel(pt);
            // Plain alpha blending towards white, per channel. A skin value of 100 becomes (100 *
            // 37 + 255 * 218) / 255 = 232 under the upper veil and 159 under the strip's 98. The
            // tolerance of 2 absorbs rounding differences in the painting.
            auto veiled = [&](int ch) { return (ch * (255 - v.alpha) + 255 * v.alpha) / 255; };
            EXPECT_NEAR(qRed(got), veiled(qRed(s)), 2) << v.alpha;
            EXPECT_NEAR(qGreen(got), veiled(qGreen(s)), 2) << v.alpha;
            EXPECT_NEAR(qBlue(got), veiled(qBlue(s)), 2) << v.alpha;
        }
    }
    // The picture starts at (2, 2) in the panel, so that offset is taken off to turn the label's
    // centre into a picture coordinate.
    const QRgb ground = d->Img_BkBs->Picture.pixel(d->Lbl_Note->geometry().center() - QPoint(2, 2));
    EXPECT_EQ(d->Lbl_Note->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_GE(titlebarlook::contrast(qRgb(128, 0, 0), ground), 4.5);
}

// The QPointer turns null only when the frame is really destroyed, so it tells a deleted frame
// from one that was merely replaced or hidden.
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
    // isHidden reads the panel's own flag, so the result doesn't depend on whether the window
    // around it is on screen.
    EXPECT_FALSE(first->Pnl_AddUsIf->isHidden());
    f.m_Connection.Show_LoginFrame();
    // Delivers the old frame's pending deletion; the checks after it need the first frame gone and
    // a new one in its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(f.m_HallDlgs.frame_login);
    Q_EMIT f.sig_ShowHall();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.m_HallDlgs.frame_login);
}
} // namespace test_hall_dialogs
