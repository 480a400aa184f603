// Test commands of the main window's tools:
//   tools [box]      prints "ui: tools mailenb=<0|1> mailnormal=<0|1> mailflash=<0|1> mailbox=<0|1>
//                    shown=<0|1> mails=<count of the box> read=<content of the shown mail>"; the box
//                    is the received one unless given (3: club mail)
//   mailbtn          clicks the mail button of the tool bar
//   mailpage <box>   the mailbox's button of that box
//   walletbtn        opens the wallet on its page of props to buy, as the hall's wallet button does
//   mail <nick> <title>|<text>  writes a mail through the mailbox's write page and sends it
//   mailread [box]   opens the first mail of the box (the received one unless given)
//   sendmoney <usid> <kind> <amount>  the user menu's money item for that user, filled and sent
//   setting [invite|noinvite] [mailopen|mailflash]  the settings dialog: game invitations and
//                    whether new mail opens the mailbox, then OK
//   sethotkey        Ctrl+Alt+H as the hot key, through the settings dialog
//   hotkey           the registered hot key as the X11 grab reports it
//   volbtn <room>    clicks the volume button of a room (its popup stays up for volpopup)
//   volpopup <vol>   the open volume popup's bar set to the volume (0-100), then closed; prints
//                    "ui: volpopup shown=<0|1> vol=<volume stored by the window>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgQXUserMail.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgSendVirMoney.h"
#include "CDlgSetting.h"
#include "CKZHotKeySetting.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUsMailMng.h"
#include "CKZUsMailInfo.h"
#include "CDlgSdMVolCtrl.h"

#include <QComboBox>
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
    auto *box = qobject_cast<TDlgQXUserMail *>(f.getDlg_ByDgTpid(DGTP_QXUSERMAIL));
    const int32_t mbox = arg.isEmpty() ? MAILBOX_REC : arg.toInt();
    if (cmd == QLatin1String("tools")) {
        const QTreeWidget *rec = box ? box->get_BoxList(mbox) : nullptr;
        QString shown;
        if (box && box->nmail_lstvwctrl)
            if (TKZUsMailInfo *m = box->get_RowMail(mbox, 0))
                shown = m->mail_cont;
        qInfo("ui: tools mailenb=%d mailnormal=%d mailflash=%d mailbox=%d shown=%d mails=%d read=%s",
              f.Btn_BaseTools[10]->isEnabledTo(f.Btn_BaseTools[10]->parentWidget()) ? 1 : 0,
              TQXMForm::is_RgtBtnNormal(f.Btn_BaseTools[10]) ? 1 : 0, f.istn_mail || f.atten_mail_idx >= 0 ? 1 : 0,
              box && box->isVisible() ? 1 : 0, f.Is_SelfShowWnd && f.isVisible() ? 1 : 0,
              rec ? rec->topLevelItemCount() : 0, qUtf8Printable(shown.simplified()));
        return true;
    }
    if (cmd == QLatin1String("volbtn")) {
        TTenroFrameInterface *rm = f.get_RoomFrame(int32_t(arg.toInt()));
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
    if (cmd == QLatin1String("mailbtn")) {
        f.Btn_BaseToolsClick(10);
        return true;
    }
    if (cmd == QLatin1String("walletbtn")) {
        f.showDlg_UsSelfBox();
        if (TDlgSelfMnyBox *w = f.getDlg_Sts_SelfBox())
            w->doShowPage_BuySt();
        qInfo("ui: walletbtn %d", f.getDlg_Sts_SelfBox() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("mail")) {
        const QString nick = arg.section(QLatin1Char(' '), 0, 0);
        const QString rest = arg.section(QLatin1Char(' '), 1);
        f.dotrs_ToWriteMail_UsNick(nick);
        box = qobject_cast<TDlgQXUserMail *>(f.getDlg_ByDgTpid(DGTP_QXUSERMAIL));
        if (!box)
            return true;
        box->Edt_Sd_Title->setText(rest.section(QLatin1Char('|'), 0, 0));
        box->RhEdt_WrtMail->setPlainText(rest.section(QLatin1Char('|'), 1));
        box->SBtn_Sd_SendClick();
        return true;
    }
    if (cmd == QLatin1String("mailpage")) {
        if (box && TKZUsMailMng::is_MailBox(mbox))
            box->LftBtnClick(mbox);
        return true;
    }
    if (cmd == QLatin1String("mailread")) {
        if (!box)
            return true;
        QTreeWidget *lv = box->get_BoxList(mbox);
        if (lv && lv->topLevelItemCount() > 0) {
            lv->setCurrentItem(lv->topLevelItem(0));
            lv->topLevelItem(0)->setSelected(true);
            box->LstVwDblClick(mbox);
        }
        return true;
    }
    if (cmd == QLatin1String("sendmoney")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a.size() != 3)
            return true;
        f.set_UsOpeMenuRec(-1, a[0]);
        f.MenuUs_TrsMoneyClick();
        if (TDlgSendVirMoney *d = f.Dlg_SdMoney) {
            // Kinds 2 silver and 3 copper are the choices 0 and 1.
            d->CBox_TrsWtMny->setCurrentIndex(a[1].toInt() == 3 ? 1 : 0);
            d->Edit_BtCnt->setText(a[2]);
            const bool sent = d->SBtn_OKClick();
            qInfo("ui: sendmoney sent=%d note=%s", sent ? 1 : 0, qUtf8Printable(d->last_Msg));
        }
        return true;
    }
    if (cmd == QLatin1String("setting")) {
        f.doShow_SysSetDlg2();
        if (auto *d = qobject_cast<TDlgSetting *>(f.getDlg_ByDgTpid(DGTP_USSETTING))) {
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
        f.doShow_SysSetDlg2();
        if (auto *d = qobject_cast<TDlgSetting *>(f.getDlg_ByDgTpid(DGTP_USSETTING))) {
            d->hotKey_Down(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
            d->SBtn_OKClick();
        }
        qInfo("ui: hotkey set=%d", f.KZHotKey_Obj && f.KZHotKey_Obj->hky_issetted ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("hotkey")) {
        if (f.KZHotKey_Obj)
            f.dotrs_HotKey(f.KZHotKey_Obj->hky_setass, f.KZHotKey_Obj->hky_setchr);
        return true;
    }
    return false;
}
