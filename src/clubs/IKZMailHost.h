#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TKZUsMailInfo;

// The mailbox dialog's answers to the mail replies; the "code" forms carry an error code
// (0: the reply named nothing held; the dialog only leaves its busy state).
class IKZMailDlg
{
public:
    virtual ~IKZMailDlg() = default;
    virtual void dNtRec_MoreMailLst(int32_t box, const QList<TKZUsMailInfo *> &added) = 0;
    virtual void dNtRec_MailContInfo(TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_MailContInfo(int32_t code) = 0;
    virtual void dNtRec_WritMail(TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_WritMail(int32_t code) = 0;
    virtual void dNtRec_NewMail(TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_FavMail(int32_t srcbox, TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_FavMail(int32_t code) = 0;
    virtual void dNtRec_RptMail(int32_t box, TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_RptMail(int32_t code) = 0;
    // Runs while the records still exist.
    virtual void dNtRec_DelMailSel(int32_t box, const QStringList &ids) = 0;
    virtual void dNtRec_DelMailSel(int32_t code) = 0;
    virtual void dNtRec_DelMailAll(int32_t box) = 0;
    virtual void dNtRec_DelMailAllErr(int32_t code) = 0;
};

// What the mail model asks of the main window.
class IKZMailMainWnd
{
public:
    virtual ~IKZMailMainWnd() = default;
    // The registered mailbox dialog, or null.
    virtual IKZMailDlg *getDlg_QXUserMail() = 0;
    virtual void setRgtBtn_MailEnb(bool enabled) = 0;
    // true: the normal look; false: the highlighted look.
    virtual void setRgtBtn_Ope_Mail(bool normal) = 0;
    virtual void doRBtn_Mail() = 0;
    virtual void setFsAtn_NewMail(bool start) = 0;
    // The own user plays a running game (new mail then only flashes the button).
    virtual bool is_OwnGmPlaying() = 0;
};

// The general transaction handler's mail requests.
class IKZMailNet
{
public:
    virtual ~IKZMailNet() = default;
    virtual void dSnd_MailFstReq(const QString &usid) = 0;
    virtual void dSnd_MailBoxSelDel(int32_t box, const QStringList &ids) = 0;
};
