#include "CKZQPGnrlTrsBean.h"
#include "CLauncherLog.h"
#include "IQPHallNet.h"

#include "CSharedLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

namespace {
TKZQPGnrlTrsBean *g_trs = nullptr;

IQPHallNet *hall()
{
    return g_trs ? g_trs->get_Hall() : nullptr;
}

void send(int head, const QStringList &p, qsizetype need, const QList<int> &types)
{
    if (p.size() < need)
        return;
    if (IQPHallNet *h = hall())
        TTENRONETUtils::do_SendMsg(h->get_HallOut(), 0, head, p.mid(0, types.size()), types);
}

// Login: 0/80 [S mark, S account, S password]; 1/81 [I code, S id, S nickname, S key, S face, Seq counts].
class TSAct_HaLogin : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t code = bd.get_Int(0);
        const QString usid = bd.get_Str(1), usnk = bd.get_Str(2), skey = bd.get_Str(3), fcid = bd.get_Str(4);
        std::vector<TSrvUsCtInfo> lst;
        get_SrvUsCtLst(&bd.item(5), &lst);
        if (g_trs)
            g_trs->dRec_DLogin(code, usid, usnk, skey, fcid, lst);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send(80, p, 3, {NET_VT_STRING, NET_VT_STRING, NET_VT_STRING}); }
};

// Session key: 0/82 [S id, S key]; 1/83 [I code, S key, Seq counts].
class TSAct_UsSekey : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t code = bd.get_Int(0);
        const QString skey = bd.get_Str(1);
        std::vector<TSrvUsCtInfo> lst;
        get_SrvUsCtLst(&bd.item(2), &lst);
        if (g_trs)
            g_trs->dRec_SessKey(code, skey, lst);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send(82, p, 2, {NET_VT_STRING, NET_VT_STRING}); }
};

// Game key: 0/84 [I game, S id, S key]; 1/85 [I code, I game, S game key].
class TSAct_UsCtKey : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t code = bd.get_Int(0), gm = bd.get_Int(1);
        const QString key = bd.get_Str(2);
        if (g_trs)
            g_trs->dRec_CGmKey(code, gm, key);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send(84, p, 3, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING}); }
};

// Logout: 0/86 [S id, S key]; no reply.
class TSAct_HaLgOut : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { send(86, p, 2, {NET_VT_STRING, NET_VT_STRING}); }
};

// Registration: 0/301 [S account, S nickname, S password]; 1/302 I code.
class TSAct_UsCtDRgs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int32_t code = m.get_Bd().to_Int();
        if (g_trs)
            g_trs->dRec_SckUsDoRgs(code);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send(301, p, 3, {NET_VT_STRING, NET_VT_STRING, NET_VT_STRING}); }
};

// Profile: 0/51 with 11 values; 1/52 I code.
class TSAct_SPUSIF : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int32_t code = m.get_Bd().to_Int();
        if (g_trs)
            g_trs->dRec_SpUsRgsIf(code);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        send(51, p, 11,
             {NET_VT_STRING, NET_VT_INTEGER, NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER,
              NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_BOOLEAN, NET_VT_STRING});
    }
};

// Error replies (head -1): accepted and not read.
class TTENRONTAct_ErrorOpt : public TTENRONETTransActionBean
{ };
} // namespace

std::unique_ptr<TTENRONETTransActionBean> TKZQPTransActionRoot::get_RecTrsBean(int32_t msgtp, int32_t hdope)
{
    if (hdope == -1)
        return std::make_unique<TTENRONTAct_ErrorOpt>();
    if (msgtp != 1)
        return nullptr;
    switch (hdope) {
    case 81: return std::make_unique<TSAct_HaLogin>();
    case 83: return std::make_unique<TSAct_UsSekey>();
    case 85: return std::make_unique<TSAct_UsCtKey>();
    case 302: return std::make_unique<TSAct_UsCtDRgs>();
    case 52: return std::make_unique<TSAct_SPUSIF>();
    default: return nullptr;
    }
}

std::unique_ptr<TTENRONETTransActionBean> TKZQPTransActionRoot::get_SendTrsBean(int32_t trsID)
{
    switch (trsID) {
    case QPTRS_LOGIN: return std::make_unique<TSAct_HaLogin>();
    case QPTRS_SESSKEY: return std::make_unique<TSAct_UsSekey>();
    case QPTRS_GMKEY: return std::make_unique<TSAct_UsCtKey>();
    case QPTRS_LOGOUT: return std::make_unique<TSAct_HaLgOut>();
    case QPTRS_REGS: return std::make_unique<TSAct_UsCtDRgs>();
    case QPTRS_UPIF: return std::make_unique<TSAct_SPUSIF>();
    default: return nullptr;
    }
}

void TKZQPTransActionRoot::do_ReceiveTrs(const TTENRONETSERMessage &rcmsg)
{
    auto bean = get_RecTrsBean(rcmsg.get_MsgKind(), rcmsg.get_Head_Operation());
    if (!bean)
        return;
    try {
        bean->do_ReceiveTrs(rcmsg);
    } catch (...) {
        // A body that does not read drops the message.
        qCWarning(lcLauncher) << "hall message" << rcmsg.get_Head_Operation() << "of kind" << rcmsg.get_MsgKind()
                              << "failed:" << tenro_ErrWhat();
        // The reply a request waits for may be the one lost.
        if (IQPHallNet *h = g_trs ? g_trs->get_Hall() : nullptr)
            h->doNtRec_Unreadable();
    }
}

void TKZQPTransActionRoot::do_SendTrs(int32_t trsID, const QStringList &parmeters)
{
    if (auto bean = get_SendTrsBean(trsID))
        bean->do_SendTrs(parmeters);
    else
        qCWarning(lcLauncher) << "hall request" << trsID << "has no send class; nothing was sent";
}

TKZQPGnrlTrsBean::TKZQPGnrlTrsBean(IQPHallNet *hall) : m_hall(hall)
{
    g_trs = this;
}

TKZQPGnrlTrsBean::~TKZQPGnrlTrsBean()
{
    if (g_trs == this)
        g_trs = nullptr;
}

TKZQPGnrlTrsBean *TKZQPGnrlTrsBean::get_Global()
{
    return g_trs;
}

void TKZQPGnrlTrsBean::ini_NetData()
{
    trs_id = -1;
    trs_data.clear();
}

void TKZQPGnrlTrsBean::do_SendTrsMsg()
{
    if (trs_id <= 0 || trs_data.isEmpty())
        return;
    const int32_t sent = trs_id;
    const QStringList data = trs_data;
    ini_NetData();
    TKZQPTransActionRoot::do_SendTrs(sent, data);
    if (sent == QPTRS_LOGOUT && m_hall)
        m_hall->to_TerminateApp(true);
}

void TKZQPGnrlTrsBean::set_Pending(int32_t trsid, const QStringList &data, int32_t sts)
{
    ini_NetData();
    trs_id = trsid;
    trs_data = data;
    if (m_hall) {
        m_hall->set_StsNow(sts);
        m_hall->Pre_net_SendMsg();
    }
}

void TKZQPGnrlTrsBean::dSnd_DLogin(const QString &lgidx, const QString &usact, const QString &uwpsd)
{
    set_Pending(QPTRS_LOGIN, {lgidx, usact, uwpsd}, QPSTS_LOGIN);
}

void TKZQPGnrlTrsBean::dSnd_SessKey(const QString &usid, const QString &sekey)
{
    set_Pending(QPTRS_SESSKEY, {usid, sekey}, QPSTS_LOGGED);
}

void TKZQPGnrlTrsBean::dSnd_CGmKey(int32_t opmark, const QString &usid, const QString &sekey)
{
    set_Pending(QPTRS_GMKEY, {QString::number(opmark), usid, sekey}, QPSTS_LOGGED);
}

void TKZQPGnrlTrsBean::dSnd_DLogOut(const QString &usid, const QString &sekey)
{
    set_Pending(QPTRS_LOGOUT, {usid, sekey}, QPSTS_LOGOUT);
}

void TKZQPGnrlTrsBean::dSnd_SckUsDoRgs(const QString &usid, const QString &usnick, const QString &uwpsd)
{
    set_Pending(QPTRS_REGS, {usid, usnick, uwpsd}, QPSTS_REGS);
}

void TKZQPGnrlTrsBean::dSnd_SpUsRgsIf(const QString &usnick, int32_t ussex, const QString &usfaceid, int32_t usarea,
                                      int32_t uslvgo, int32_t uslvcc, int32_t uslvic, int32_t uslvpd, int32_t uslvwzq)
{
    set_Pending(QPTRS_UPIF,
                {usnick, QString::number(ussex), usfaceid, QString::number(usarea), QString::number(uslvgo),
                 QString::number(uslvcc), QString::number(uslvic), QString::number(uslvpd), QString::number(uslvwzq),
                 TTENRONETUtils::crt_SERBooleanStrPmt(true), QString()},
                QPSTS_UPIF);
}

void TKZQPGnrlTrsBean::dRec_DLogin(int32_t retcode, const QString &usid, const QString &usnk, const QString &usskey,
                                   const QString &usfcid, const std::vector<TSrvUsCtInfo> &svctlst)
{
    if (m_hall)
        m_hall->doNtRec_DLogin(retcode, usid, usnk, usskey, usfcid, svctlst);
}

void TKZQPGnrlTrsBean::dRec_SessKey(int32_t retcode, const QString &sekey, const std::vector<TSrvUsCtInfo> &svctlst)
{
    if (m_hall)
        m_hall->doNtRec_SessKey(retcode, sekey, svctlst);
}

void TKZQPGnrlTrsBean::dRec_CGmKey(int32_t retcode, int32_t opmark, const QString &cgmkey)
{
    if (m_hall)
        m_hall->doNtRec_CGmKey(retcode, opmark, cgmkey);
}

void TKZQPGnrlTrsBean::dRec_SckUsDoRgs(int32_t retcode)
{
    if (m_hall)
        m_hall->doNtRec_DoRgs(retcode);
}

void TKZQPGnrlTrsBean::dRec_SpUsRgsIf(int32_t retcode)
{
    if (m_hall)
        m_hall->doNtRec_SpUsUpIf(retcode);
}
