#pragma once
#include <QString>
#include <cstdint>

// What the Chinese-chess record lists need of the program: the own user and the requests of the
// Chinese-chess handler.
class ICCQPListHost
{
public:
    virtual ~ICCQPListHost() = default;
    virtual QString own_UserId() const = 0;
    virtual QString own_Nick() const = 0;
    virtual void dts_CChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx) = 0;
    virtual void dts_CChsAppUserQPInfo(const QString &qpid) = 0;
    virtual void dts_CChsSclAppQPLIST(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_CChsSclAppQPINFO(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_CCAppVRGmQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_CCAppBocQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_CCAppVRGmQPInfo(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_CCAppBocQPInfo(int32_t rmid, const QString &qpid) = 0;
    // The user information window the user list was opened from comes back.
    virtual void show_UserInfoAgain() = 0;
};
