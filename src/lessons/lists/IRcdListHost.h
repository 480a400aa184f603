#pragma once
#include <QString>
#include <cstdint>

// What the recording lists need of the program, by game kind (1 Chinese chess, 2 chess): the
// game handler's recording requests and the general handler's club and paid requests.
class IRcdListHost
{
public:
    virtual ~IRcdListHost() = default;
    virtual void snd_VidList(int32_t chstype, int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                             int32_t pageidx) = 0;
    virtual void snd_VidInfo(int32_t chstype, const QString &vidid, const QString &pwd) = 0;
    virtual void snd_GrpOwnList(int32_t rdktp, int32_t chstype) = 0;
    virtual void doSnd_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                                 const QString &owusid) = 0;
};
