// Mail relays: the mail button and the mailbox (register type 100), writing to a chosen user.
#include "CQXMForm.h"
#include "CKZMsgNoteCmd.h"
#include "CKZShellTradeLinks.h"

#include "CDlgQXUserMail.h"
#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUsMailMng.h"
#include "CQXMDlgMnger.h"
#include "CTenroUserOBJ.h"

// The cast gives null for a missing dialog or one of another class, so callers must check the
// result.
IKZMailDlg *TQXMForm::getDlg_QXUserMail()
{
    return qobject_cast<TDlgQXUserMail *>(getDlg_ByDgTpid(DGTP_QXUSERMAIL));
}

void TQXMForm::setRgtBtn_MailEnb(bool enabled)
{
    Btn_BaseTools[10]->set_S_Enabled(enabled);
}

// The new-mail attention is cleared first, even when no box can be made. Without UsMail_Mnger the
// factory returns null, so callers test what they get.
QWidget *TQXMForm::opn_MailBox()
{
    setFsAtn_NewMail(false);
    return opn_RegDlg(DGTP_QXUSERMAIL, [this]() -> QWidget * {
        if (!UsMail_Mnger)
            return nullptr;
        return new TDlgQXUserMail(UsMail_Mnger, m_TradeLinks.get());
    });
}

void TQXMForm::doRBtn_Mail()
{
    opn_MailBox();
}

void TQXMForm::dotrs_ToWriteMail(const QString &usid)
{
    // Without a hall or a listed user the request ends silently.
    const TTenroUserInfo *u = frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
    if (!u)
        return;
    if (frame_hall->user_IsInPS(usid)) {
        Show_KZFMsgDlg(CKZMsgNoteCmd::get_UsPsNoteStr(usid, u->user_nickname, QStringLiteral("ps_01")));
        return;
    }
    // The nickname is copied before the mailbox opens, so nothing after that reads through u.
    const QString nick = u->user_nickname;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(nick);
}

// Takes the nickname as given: no hall lookup and no user_IsInPS check, unlike dotrs_ToWriteMail.
void TQXMForm::dotrs_ToWriteMail_UsNick(const QString &usnknm)
{
    if (usnknm.isEmpty())
        return;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(usnknm);
}
