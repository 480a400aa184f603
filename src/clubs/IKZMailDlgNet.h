#pragma once
#include "IKZMailHost.h"

#include <QIcon>

// The general transaction handler's mail requests that the mailbox dialog sends.
class IKZMailDlgNet : public IKZMailNet
{
public:
    virtual void dSnd_MailReqMore(int32_t box, int32_t pgidx) = 0;
    virtual void dSnd_MailClrCont(int32_t box, const QString &id, bool readed) = 0;
    virtual void dSnd_MailSend(bool bynick, const QString &rcus, const QString &title, const QString &content) = 0;
    virtual void dSnd_MailToFav(int32_t box, const QString &id) = 0;
    virtual void dSnd_MailToRpt(int32_t box, const QString &id) = 0;
    virtual void dSnd_MailBoxAllDel(int32_t box) = 0;
    // No reply comes to this one.
    virtual void dSnd_UMailBeRd(int32_t box, const QString &id) = 0;
    // A small picture of the main window's icon list (the mail rows' read and unread marks).
    virtual QIcon list_Icon(int32_t idx) const = 0;
};
