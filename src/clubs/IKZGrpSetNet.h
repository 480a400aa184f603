#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The club settings dialog's requests (the general handler's club senders) and the mail
// model's text of a mail error code.
class IKZGrpSetNet
{
public:
    virtual ~IKZGrpSetNet() = default;
    virtual void dSnd_GnGrp_AsDpMng(const QStringList &ids) = 0;
    virtual void dSnd_GnGrp_RvkDpMng(const QStringList &ids) = 0;
    virtual void dSnd_GnGrp_TickOffUser(const QStringList &ids) = 0;
    virtual void dSnd_GnGrp_CrtNewBranch(const QString &name, int32_t chstype, int32_t level) = 0;
    virtual void dSnd_GnGrp_DelBranch(int32_t bchid) = 0;
    virtual void dSnd_GnGrp_RenBchName(int32_t bchid, const QString &name) = 0;
    virtual void dSnd_GnGrp_MvUserToBranch(int32_t src, int32_t dst, const QStringList &ids) = 0;
    virtual void dSnd_GnGrp_AsOrRvkBchMng(int32_t bchid, const QString &usid) = 0;
    virtual void dSnd_GrpMultMail(const QString &title, const QString &text, const QStringList &ids,
                                  const QStringList &nicks) = 0;
    virtual QString mail_ErrText(int32_t code) const = 0;
};
