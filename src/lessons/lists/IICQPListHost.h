#pragma once
#include <QString>
#include <cstdint>

// What the chess record lists need of the program: the own user and the requests of the chess
// handler.
class IICQPListHost
{
public:
    virtual ~IICQPListHost() = default;
    virtual QString own_UserId() const = 0;
    virtual QString own_Nick() const = 0;
    virtual void dts_IChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx) = 0;
    virtual void dts_IChsAppUserQPInfo(const QString &qpid) = 0;
    virtual void dts_IChsSclAppQPLIST(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_IChsSclAppQPINFO(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_ICAppVRGmQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_ICAppBocQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_ICAppVRGmQPInfo(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_ICAppBocQPInfo(int32_t rmid, const QString &qpid) = 0;
    // The user information window the user list was opened from comes back.
    virtual void show_UserInfoAgain() = 0;
};
