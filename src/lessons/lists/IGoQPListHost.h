#pragma once
#include <QString>
#include <cstdint>

// What the Go record lists need of the program: the own user and the Go requests.
class IGoQPListHost
{
public:
    virtual ~IGoQPListHost() = default;
    virtual QString own_UserId() const = 0;
    virtual QString own_Nick() const = 0;
    // One user's records (1701) and one of them (1703).
    virtual void dotrs_ReqUserSGFListSingle(const QString &usid, const QString &nick, int32_t pageidx) = 0;
    virtual void dotrs_ReqUserSGFInfoSingle(const QString &sgfid) = 0;
    virtual void dts_GOSclAppQPLIST(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_GOAppVRGmQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_GOAppBocQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx) = 0;
    virtual void dts_GOSclAppQPINFO(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_GOAppVRGmQPInfo(int32_t rmid, const QString &qpid) = 0;
    virtual void dts_GOAppBocQPInfo(int32_t rmid, const QString &qpid) = 0;
    // The user information window the user list was opened from comes back.
    virtual void show_UserInfoAgain() = 0;
};
