#pragma once
#include "CSrvUsCtInfo.h"

#include <QStringList>
#include <memory>
#include <vector>

class IQPHallNet;
class TTENRONETSERMessage;
class TTENRONETTransActionBean;

// Link states of the hall window.
enum : int32_t {
    QPSTS_LOGIN = 1,  // not logged in, or a login is under way
    QPSTS_REGS = 2,   // registration sent
    QPSTS_UPIF = 3,   // profile update sent
    QPSTS_LOGGED = 4, // logged in
    QPSTS_LOGOUT = 5, // logging out
};

// Request ids of the hall link.
enum : int32_t {
    QPTRS_LOGIN = 101,
    QPTRS_SESSKEY = 102,
    QPTRS_GMKEY = 103,
    QPTRS_LOGOUT = 104,
    QPTRS_REGS = 105,
    QPTRS_UPIF = 106,
};

// The launcher's dispatcher: it knows the hall server's messages only.
class TKZQPTransActionRoot
{
public:
    TKZQPTransActionRoot() = delete;
    // Routes one received message; unknown kinds and heads are dropped, and so is a message
    // whose body does not read.
    static void do_ReceiveTrs(const TTENRONETSERMessage &rcmsg);
    // Sends one request; unknown ids are ignored.
    static void do_SendTrs(int32_t trsID, const QStringList &parmeters);
    static std::unique_ptr<TTENRONETTransActionBean> get_RecTrsBean(int32_t msgtp, int32_t hdope);
    static std::unique_ptr<TTENRONETTransActionBean> get_SendTrsBean(int32_t trsID);
};

// The launcher's transaction handler: at most one request is pending until the link sends it.
class TKZQPGnrlTrsBean
{
public:
    explicit TKZQPGnrlTrsBean(IQPHallNet *hall);
    ~TKZQPGnrlTrsBean();

    // The handler the message classes report to (set while one exists).
    static TKZQPGnrlTrsBean *get_Global();

    void ini_NetData();
    // Sends the pending request; a logout ends the program once it is written.
    void do_SendTrsMsg();

    void dSnd_DLogin(const QString &lgidx, const QString &usact, const QString &uwpsd);
    void dSnd_SessKey(const QString &usid, const QString &sekey);
    void dSnd_CGmKey(int32_t opmark, const QString &usid, const QString &sekey);
    void dSnd_DLogOut(const QString &usid, const QString &sekey);
    void dSnd_SckUsDoRgs(const QString &usid, const QString &usnick, const QString &uwpsd);
    void dSnd_SpUsRgsIf(const QString &usnick, int32_t ussex, const QString &usfaceid, int32_t usarea, int32_t uslvgo,
                        int32_t uslvcc, int32_t uslvic, int32_t uslvpd, int32_t uslvwzq);

    void dRec_DLogin(int32_t retcode, const QString &usid, const QString &usnk, const QString &usskey,
                     const QString &usfcid, const std::vector<TSrvUsCtInfo> &svctlst);
    void dRec_SessKey(int32_t retcode, const QString &sekey, const std::vector<TSrvUsCtInfo> &svctlst);
    void dRec_CGmKey(int32_t retcode, int32_t opmark, const QString &cgmkey);
    void dRec_SckUsDoRgs(int32_t retcode);
    void dRec_SpUsRgsIf(int32_t retcode);

    IQPHallNet *get_Hall() const { return m_hall; }
    int32_t trs_id = -1;
    QStringList trs_data;

private:
    void set_Pending(int32_t trsid, const QStringList &data, int32_t sts);
    IQPHallNet *m_hall;
};
