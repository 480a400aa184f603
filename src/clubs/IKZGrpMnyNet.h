/*
 * Abstract sending side of the club fund actions, so a caller needs only this interface and not
 * the handler behind it. The four requests return nothing, so a caller learns no outcome from the
 * call itself.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The club fund dialog's requests (the general handler's club money senders).
class IKZGrpMnyNet
{
public:
    virtual ~IKZGrpMnyNet() = default;
    virtual void dReq_GnGrp_SdMnyToGroup(int32_t mnytp, const QString &count, const QString &note, int32_t grpid,
                                         int32_t opemark) = 0;
    virtual void dReq_GnGrp_DspMnyToUser(const QString &count, const QString &note, const QStringList &ids) = 0;
    virtual void dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString &target, int32_t amount, const QString &note) = 0;
    virtual void dReq_GnGrp_VdMnyOpeUser(const QString &usid) = 0;
};
