// The mail desk: the mail button's mailbox (register type 100) and writing to a chosen user.
#include "CQXMMailDesk.h"
#include "CKZMsgNoteCmd.h"
#include "IQXMCore.h"

#include "CDlgQXUserMail.h"
#include "CFrameHall.h"
#include "CKZUsMailMng.h"
#include "CQXMDlgMnger.h"
#include "CQXMForm.h" // the dialog types only
#include "CTenroUserOBJ.h"
#include "IKZMailDlgNet.h"

TQXMMailDesk::TQXMMailDesk(IQXMCore &core, IKZMailDlgNet &net, IKZGrpHallLookup &hall)
    : m_Core(core), m_Net(net), m_Mail(std::make_unique<TKZUsMailMng>(this, &net, &hall))
{
}

TQXMMailDesk::~TQXMMailDesk() = default;

IKZMailDlg *TQXMMailDesk::getDlg_QXUserMail()
{
    TQXMDlgMnger *reg = m_Core.wlt_DlgRegister();
    return reg ? qobject_cast<TDlgQXUserMail *>(reg->get_Dlg(DGTP_QXUSERMAIL)) : nullptr;
}

void TQXMMailDesk::setRgtBtn_MailEnb(bool enabled)
{
    m_Core.mail_BtnEnable(enabled);
}

void TQXMMailDesk::setRgtBtn_Ope_Mail(bool normal)
{
    m_Core.mail_BtnNormal(normal);
}

void TQXMMailDesk::setFsAtn_NewMail(bool start)
{
    m_Core.mail_Flash(start);
}

QWidget *TQXMMailDesk::opn_MailBox()
{
    setFsAtn_NewMail(false);
    return m_Core.wlt_OpenRegDlg(DGTP_QXUSERMAIL,
                                 [this]() -> QWidget * { return new TDlgQXUserMail(m_Mail.get(), &m_Net); });
}

void TQXMMailDesk::doRBtn_Mail()
{
    opn_MailBox();
}

void TQXMMailDesk::dotrs_ToWriteMail(const QString &usid)
{
    TFrameHall *hall = m_Core.get_Hall();
    const TTenroUserInfo *u = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    if (!u)
        return;
    if (hall->user_IsInPS(usid)) {
        m_Core.Show_KZFMsgDlg(CKZMsgNoteCmd::get_UsPsNoteStr(usid, u->user_nickname, QStringLiteral("ps_01")));
        return;
    }
    const QString nick = u->user_nickname;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(nick);
}

void TQXMMailDesk::dotrs_ToWriteMail_UsNick(const QString &usnknm)
{
    if (usnknm.isEmpty())
        return;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(usnknm);
}
