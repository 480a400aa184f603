// Test commands of the mail desk:
//   tools [box]      prints "ui: tools mailenb=<0|1> mailnormal=<0|1> mailflash=<0|1> mailbox=<0|1>
//                    shown=<0|1> mails=<count of the box> read=<content of the shown mail>"; the box
//                    is the received one unless given (3: club mail)
//   mailbtn          clicks the mail button of the tool bar
//   mailpage <box>   the mailbox's button of that box
//   mail <nick> <title>|<text>  writes a mail through the mailbox's write page and sends it
//   mailread [box]   opens the first mail of the box (the received one unless given)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMMailDesk.h"

#include "CDlgQXUserMail.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUsMailInfo.h"
#include "CKZUsMailMng.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>

bool TKZUiScript::run_Mail(const QString &cmd, const QString &arg)
{
    TQXMForm &f = *m_Form;
    auto *box = qobject_cast<TDlgQXUserMail *>(f.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL));
    const int32_t mbox = arg.isEmpty() ? MAILBOX_REC : arg.toInt();
    if (cmd == QLatin1String("tools")) {
        const QTreeWidget *rec = box ? box->get_BoxList(mbox) : nullptr;
        QString shown;
        if (box && box->nmail_lstvwctrl)
            if (TKZUsMailInfo *m = box->get_RowMail(mbox, 0))
                shown = m->mail_cont;
        qInfo("ui: tools mailenb=%d mailnormal=%d mailflash=%d mailbox=%d shown=%d mails=%d read=%s",
              f.m_Tools.btn(10)->isEnabledTo(f.m_Tools.btn(10)->parentWidget()) ? 1 : 0,
              TQXMToolBar::is_RgtBtnNormal(f.m_Tools.btn(10)) ? 1 : 0, f.m_Tools.mail_Flashing() ? 1 : 0,
              box && box->isVisible() ? 1 : 0, f.Is_SelfShowWnd && f.isVisible() ? 1 : 0,
              rec ? rec->topLevelItemCount() : 0, qUtf8Printable(shown.simplified()));
        return true;
    }
    if (cmd == QLatin1String("mailbtn")) {
        f.m_Tools.Btn_BaseToolsClick(10);
        return true;
    }
    if (cmd == QLatin1String("mail")) {
        const QString nick = arg.section(QLatin1Char(' '), 0, 0);
        const QString rest = arg.section(QLatin1Char(' '), 1);
        if (TQXMMailDesk *d = f.mail_Desk())
            d->dotrs_ToWriteMail_UsNick(nick);
        box = qobject_cast<TDlgQXUserMail *>(f.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL));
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
    return false;
}
