/*
 * Turns session receiver calls into lines in m_Log, a name first and then the values with spaces
 * between them. An instance takes over SESSION_RELAY in the context while it lives and puts the
 * earlier pointer back at the end, so nested instances must be destroyed in reverse order of
 * creation.
 */
#pragma once

#include "ISessionRelay.h"

#include "CTenroContext.h"

#include <QString>
#include <QStringList>
#include <functional>

// Records every session receiver call as one line of text; installs itself in the context.
class TRecSessionRelay : public ISessionRelay
{
public:
    // m_Prev is read before the body overwrites the pointer; the other way round it would hold
    // this object.
    TRecSessionRelay() : m_Prev(tenroCtx().SESSION_RELAY) { tenroCtx().SESSION_RELAY = this; }
    ~TRecSessionRelay() override { tenroCtx().SESSION_RELAY = m_Prev; }

    QStringList m_Log;
    std::function<void(int)> m_OnNmPort;

    void dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid) override
    {
        m_Log << QStringLiteral("Login_SRtn %1 %2 %3 %4").arg(lgrst).arg(rstpmt).arg(extport).arg(usid);
    }
    void optLogin_RecNmPort(int nmport) override
    {
        m_Log << QStringLiteral("RecNmPort %1").arg(nmport);
        // An empty std::function throws when called, hence the test. The line is logged first, so
        // whatever the hook causes follows it in m_Log.
        if (m_OnNmPort)
            m_OnNmPort(nmport);
    }
    void optLogin_RecExPortReCnt() override { m_Log << QStringLiteral("RecExPortReCnt"); }
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override
    {
        // Both strings go through one arg call, so a %2 inside usid is not replaced by cmd.
        m_Log << QStringLiteral("ReceiveUsCmd %1 %2").arg(usid, cmd);
    }
    void dts_Rec_SpUsRgsIf(int mode) override { m_Log << QStringLiteral("SpUsRgsIf %1").arg(mode); }
    void dts_Rec_SpUsRgsIf_Err(int code) override { m_Log << QStringLiteral("SpUsRgsIf_Err %1").arg(code); }
    void dts_DRec_TrsSvKey(int code, const QString &svid, const QString &svkey) override
    {
        m_Log << QStringLiteral("TrsSvKey %1 %2 %3").arg(code).arg(svid, svkey);
    }
    void dRec_Grl_SckUsDoRgs(int code) override { m_Log << QStringLiteral("SckUsDoRgs %1").arg(code); }
    void dRec_Grl_LoginSussIfOver() override { m_Log << QStringLiteral("LoginSussIfOver"); }
    void dts_RecServerHeartBeatInfo() override { m_Log << QStringLiteral("RecServerHeartBeatInfo"); }
    void dts_AbnormalDisConnect() override { m_Log << QStringLiteral("AbnormalDisConnect"); }
    // The unnamed third value is left out of the line.
    void dotrs_DisConnectSomeOne(int rmid, const QString &usid, const QString &) override
    {
        m_Log << QStringLiteral("DisConnectSomeOne %1 %2").arg(rmid).arg(usid);
    }
    void dotrs_DisConnectUserGmLose(int rmid, const QString &usid, const QString &) override
    {
        m_Log << QStringLiteral("DisConnectUserGmLose %1 %2").arg(rmid).arg(usid);
    }
    void dotrs_GmFailByDisconnect(int rmid) override { m_Log << QStringLiteral("GmFailByDisconnect %1").arg(rmid); }
    void dotrs_GMNotValid(int rmid) override { m_Log << QStringLiteral("GMNotValid %1").arg(rmid); }
    void fupan_RecCanDiscuss(int rmnum) override { m_Log << QStringLiteral("RecCanDiscuss %1").arg(rmnum); }

private:
    // Borrowed from the context; not deleted here.
    ISessionRelay *m_Prev;
};
