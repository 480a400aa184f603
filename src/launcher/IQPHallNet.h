#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class INetOut;
struct TSrvUsCtInfo;

// What the hall link's transaction handler needs of the hall window: the state, the link, the
// end of the program and the reply handlers.
class IQPHallNet
{
public:
    virtual ~IQPHallNet() = default;
    virtual void set_StsNow(int32_t sts) = 0;
    // Sends the pending request now, or connects first and sends when connected.
    virtual void Pre_net_SendMsg() = 0;
    // The hall connection for writing frames, or null.
    virtual INetOut *get_HallOut() = 0;
    virtual void to_TerminateApp(bool isfc) = 0;

    virtual void doNtRec_DLogin(int32_t retcode, const QString &usid, const QString &usnk, const QString &usskey,
                                const QString &usfcid, const std::vector<TSrvUsCtInfo> &svctlst) = 0;
    virtual void doNtRec_SessKey(int32_t retcode, const QString &sekey, const std::vector<TSrvUsCtInfo> &svctlst) = 0;
    virtual void doNtRec_CGmKey(int32_t retcode, int32_t opmark, const QString &cgmkey) = 0;
    virtual void doNtRec_DoRgs(int32_t retcode) = 0;
    virtual void doNtRec_SpUsUpIf(int32_t retcode) = 0;
    // A hall message whose body did not read.
    virtual void doNtRec_Unreadable() = 0;
};
