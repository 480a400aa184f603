#pragma once
#include "IKZMailHost.h"

#include <QString>
#include <memory>

class IKZGrpHallLookup;
class IKZMailDlgNet;
class TQXMSession;
class TQXMBoxes;
class TQXMToolBar;
class QWidget;
class TKZUsMailMng;

// The mail desk: the own user's mail boxes (the mail model) and the mailbox (register type 100),
// with writing to a chosen user. Made for every game kind; the tool bar's mail button stays the
// window's, which the desk asks through the tool bar service.
class TQXMMailDesk : public IKZMailMainWnd
{
public:
    // net: the general handler's mail requests; hall: whether a user is online or blocked.
    TQXMMailDesk(TQXMSession &session, TQXMBoxes &boxes, TQXMToolBar &tools, IKZMailDlgNet &net,
                 IKZGrpHallLookup &hall);
    ~TQXMMailDesk() override;
    TQXMMailDesk(const TQXMMailDesk &) = delete;
    TQXMMailDesk &operator=(const TQXMMailDesk &) = delete;

    TKZUsMailMng *mail_Model() const { return m_Mail.get(); }
    // The mailbox to the front (made when missing); its flash on the tool bar stops.
    QWidget *opn_MailBox();
    // The write page to a user of the hall (a blocked one gets the note instead), or to a nickname.
    void dotrs_ToWriteMail(const QString &usid);
    void dotrs_ToWriteMail_UsNick(const QString &usnknm);

    // ---- IKZMailMainWnd
    IKZMailDlg *getDlg_QXUserMail() override;
    void setRgtBtn_MailEnb(bool enabled) override;
    void setRgtBtn_Ope_Mail(bool normal) override;
    void doRBtn_Mail() override;
    void setFsAtn_NewMail(bool start) override;
    bool is_OwnGmPlaying() override;

private:
    TQXMSession &m_Session;
    TQXMBoxes &m_Boxes;
    TQXMToolBar &m_Tools;
    IKZMailDlgNet &m_Net;
    std::unique_ptr<TKZUsMailMng> m_Mail;
};
