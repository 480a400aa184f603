// Test commands of the main window's tools (the mail commands are the mail desk's,
// clubs/CKZUiScript_Mail.cpp):
//   walletbtn        presses the tool bar's shop button (the wallet on its page of props to buy)
//   sendmoney <usid> <kind> <amount>  the user menu's money item for that user, filled and sent
//   setting [invite|noinvite] [mailopen|mailflash]  the settings dialog: game invitations and
//                    whether new mail opens the mailbox, then OK
//   setting show [keyleave]  opens the settings dialog and leaves it open (with keyleave its hot-key
//                    label is clicked and the key field left again); prints "ui: setting hotkey=<the
//                    hot-key label's text>"
//   sethotkey        Ctrl+Alt+H as the hot key, through the settings dialog
//   hotkey           the registered hot key as the X11 grab reports it
//   volbtn <room>    clicks the volume button of a room (its popup stays up for volpopup)
//   volpopup <vol>   the open volume popup's bar set to the volume (0-100), then closed; prints
//                    "ui: volpopup shown=<0|1> vol=<volume stored by the window>"
//   callmng [click]  the call-manager button, clicked when asked and usable; prints
//                    "ui: callmng on=<0|1>" after it
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgSelfMnyBox.h"
#include "CDlgSendVirMoney.h"
#include "CDlgSetting.h"
#include "CKZHotKeySetting.h"
#include "CKZImgGdiBitBtn.h"
#include "CDlgSdMVolCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

bool TKZUiScript::run_Tools(const QString &cmd, const QString &arg)
{
    TQXMForm &f = *m_Form;
    if (cmd == QLatin1String("volbtn")) {
        TTenroFrameInterface *rm = f.m_Tabs.frame(int32_t(arg.toInt()));
        auto *b = rm ? rm->findChild<QPushButton *>(QStringLiteral("SBtn_SdVolum")) : nullptr;
        // Posted: the popup runs its own loop until volpopup closes it.
        if (b)
            QTimer::singleShot(0, b, &QPushButton::click);
        qInfo("ui: volbtn %d", b ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("volpopup")) {
        TDlgSdMVolCtrl *d = f.Dlg_SdMVolCtrl;
        const bool shown = d && d->isVisible();
        if (shown) {
            d->TrackBar1->setValue(100 - qBound(0, arg.toInt(), 100));
            d->close();
        }
        qInfo("ui: volpopup shown=%d vol=%d", shown ? 1 : 0, f.sdvol_wave);
        return true;
    }
    if (cmd == QLatin1String("callmng")) {
        TKZImgGdiBitBtn *b = f.SBtn_CallManager;
        if (b && arg == QLatin1String("click") && b->S_Enabled())
            b->Click();
        qInfo("ui: callmng on=%d", b && b->S_Enabled() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("walletbtn")) {
        f.m_Tools.Btn_BaseToolsClick(5);
        qInfo("ui: walletbtn %d", f.getDlg_Sts_SelfBox() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("sendmoney")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a.size() != 3)
            return true;
        f.m_Mod.set_MenuUser(-1, a[0]);
        f.m_HallDlgs.show_SendMoney(a[0]);
        if (TDlgSendVirMoney *d = f.m_HallDlgs.Dlg_SdMoney) {
            // Kinds 2 silver and 3 copper are the choices 0 and 1.
            d->CBox_TrsWtMny->setCurrentIndex(a[1].toInt() == 3 ? 1 : 0);
            d->Edit_BtCnt->setText(a[2]);
            const bool sent = d->SBtn_OKClick();
            qInfo("ui: sendmoney sent=%d note=%s", sent ? 1 : 0, qUtf8Printable(d->last_Msg));
        }
        return true;
    }
    if (cmd == QLatin1String("setting") && arg.startsWith(QLatin1String("show"))) {
        f.m_HallDlgs.show_Settings();
        auto *d = qobject_cast<TDlgSetting *>(f.m_Boxes.reg_Dlg(DGTP_USSETTING));
        if (d && arg.contains(QLatin1String("keyleave"))) {
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(d->Lbl_HtKeyNote, &up);
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(d->Edt_HtKey, &out);
        }
        qInfo("ui: setting hotkey=%s", d ? qUtf8Printable(d->Lbl_HtKeyNote->text()) : "");
        return true;
    }
    if (cmd == QLatin1String("setting")) {
        f.m_HallDlgs.show_Settings();
        if (auto *d = qobject_cast<TDlgSetting *>(f.m_Boxes.reg_Dlg(DGTP_USSETTING))) {
            for (const QString &w : arg.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (w == QLatin1String("invite") || w == QLatin1String("noinvite"))
                    (w == QLatin1String("invite") ? d->RBtn_GmVt_Yes : d->RBtn_GmVt_No)->setChecked(true);
                else if (w == QLatin1String("mailflash") || w == QLatin1String("mailopen"))
                    (w == QLatin1String("mailopen") ? d->RBtn_DrtMailYES : d->RBtn_DrtMailNO)->setChecked(true);
            }
            d->SBtn_OKClick();
        }
        return true;
    }
    if (cmd == QLatin1String("sethotkey")) {
        // Ctrl+Alt+H typed into the settings dialog's hot-key field, then OK.
        f.m_HallDlgs.show_Settings();
        if (auto *d = qobject_cast<TDlgSetting *>(f.m_Boxes.reg_Dlg(DGTP_USSETTING))) {
            d->hotKey_Down(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
            d->SBtn_OKClick();
        }
        qInfo("ui: hotkey set=%d", f.KZHotKey_Obj && f.KZHotKey_Obj->hky_issetted ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("hotkey")) {
        if (f.KZHotKey_Obj)
            f.m_Settings.dotrs_HotKey(f.KZHotKey_Obj->hky_setass, f.KZHotKey_Obj->hky_setchr);
        return true;
    }
    return false;
}
