// The mail desk: the mail button's mailbox (register type 100) and writing to a chosen user.
#include "CQXMMailDesk.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMToolBar.h"
#include "CKZMsgNoteCmd.h"

#include "CDlgQXUserMail.h"
#include "CFrameHall.h"
#include "CKZUsMailMng.h"
#include "CQXMDlgMnger.h"
#include "CQXMForm.h" // the dialog types only
#include "CTenroUserOBJ.h"
#include "IKZMailDlgNet.h"

// Joins the mail model, the mailbox dialog and the tool bar's mail button. The model gets this
// object as its main window, and the interface methods pass its calls on to the tool bar, the
// session and the dialog register. Both ways of writing to a user open the mailbox first and then
// show its write page. m_Mail is declared last, so the references are bound before the model
// receives this object.
TQXMMailDesk::TQXMMailDesk(TQXMSession &session, TQXMBoxes &boxes, TQXMToolBar &tools, IKZMailDlgNet &net,
                           IKZGrpHallLookup &hall)
    : m_Session(session), m_Boxes(boxes), m_Tools(tools), m_Net(net),
      m_Mail(std::make_unique<TKZUsMailMng>(this, &net, &hall))
{
}

// Defined here because the header only forward-declares TKZUsMailMng, and unique_ptr needs the
// full type to delete it.
TQXMMailDesk::~TQXMMailDesk() = default;

IKZMailDlg *TQXMMailDesk::getDlg_QXUserMail()
{
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    // Null when the mailbox is not open or the registered dialog has another type; nothing is made
    // here.
    return reg ? qobject_cast<TDlgQXUserMail *>(reg->get_Dlg(DGTP_QXUSERMAIL)) : nullptr;
}

void TQXMMailDesk::setRgtBtn_MailEnb(bool enabled)
{
    m_Tools.mail_Enable(enabled);
}

void TQXMMailDesk::setRgtBtn_Ope_Mail(bool normal)
{
    m_Tools.mail_Normal(normal);
}

void TQXMMailDesk::setFsAtn_NewMail(bool start)
{
    m_Tools.mail_Flash(start);
}

bool TQXMMailDesk::is_OwnGmPlaying()
{
    return m_Session.is_Playing();
}

QWidget *TQXMMailDesk::opn_MailBox()
{
    setFsAtn_NewMail(false);
    return m_Boxes.open_RegDlg(DGTP_QXUSERMAIL,
                               [this]() -> QWidget * { return new TDlgQXUserMail(m_Mail.get(), &m_Net); });
}

void TQXMMailDesk::doRBtn_Mail()
{
    opn_MailBox();
}

void TQXMMailDesk::dotrs_ToWriteMail(const QString &usid)
{
    TFrameHall *hall = m_Session.hall();
    const TTenroUserInfo *u = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    // A user the hall does not know is dropped silently, without opening the mailbox.
    if (!u)
        return;
    if (hall->user_IsInPS(usid)) {
        m_Boxes.show_Msg(CKZMsgNoteCmd::get_UsPsNoteStr(usid, u->user_nickname, QStringLiteral("ps_01")));
        return;
    }
    // Copied before the mailbox opens, so the later use does not depend on the hall's record still
    // being there.
    const QString nick = u->user_nickname;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(nick);
}

// Skips the hall lookup, so a user who is not in the hall can be written to and no blocked note is
// shown.
void TQXMMailDesk::dotrs_ToWriteMail_UsNick(const QString &usnknm)
{
    if (usnknm.isEmpty())
        return;
    if (auto *box = qobject_cast<TDlgQXUserMail *>(opn_MailBox()))
        box->doShow_WriteToUser(usnknm);
}
