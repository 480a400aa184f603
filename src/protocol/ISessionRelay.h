#pragma once

class QString;

// Receivers of the login, port-exchange and session replies (main window and general handler).
class ISessionRelay
{
public:
    virtual ~ISessionRelay() = default;

    virtual void dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid) = 0;
    virtual void optLogin_RecNmPort(int nmport) = 0;
    virtual void optLogin_RecExPortReCnt() = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void dts_Rec_SpUsRgsIf(int mode) = 0;
    virtual void dts_Rec_SpUsRgsIf_Err(int code) = 0;
    virtual void dts_DRec_TrsSvKey(int code, const QString &svid, const QString &svkey) = 0;
    virtual void dRec_Grl_SckUsDoRgs(int code) = 0;
    virtual void dRec_Grl_LoginSussIfOver() = 0;
};
