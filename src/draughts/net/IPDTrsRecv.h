#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TKZPDGmRuleIf;
class TKZQXNGmConsule;
struct TPDCntGmPlayInfo;

// Every receiver the draughts message classes call, values in the handler's order. The
// draughts transaction handler implements it; a test puts a recording one in its place.
// Bodies are fully decoded and checked before any call.
class IPDTrsRecv
{
public:
    virtual ~IPDTrsRecv() = default;

    // ---- normal games
    virtual void dRec_NGm_ApplyGm(const QString &userid) = 0;
    virtual void dRec_NGm_ApplyGmRst(int32_t rst, const QString &usid, bool candblv) = 0;
    virtual void dRec_NGm_GmTypeRst(int32_t rmid, int32_t gmtype, const QString &rmownusid,
                                    const QString &rmchgusid) = 0;
    virtual void dRec_NGm_Consult(const TKZQXNGmConsule &ngmcsobj) = 0;
    virtual void dRec_NGm_ConsultRst(int32_t ctrst, int32_t rmid) = 0;
    virtual void dRec_NGm_GmStart(int32_t rmid, const QString &fstusid, const QString &sctusid,
                                  const TKZQXNGmConsule &ngmcsobj) = 0;
    virtual void dRec_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) = 0;
    virtual void dRec_NGm_RBackApplay(int32_t rmid, const QString &appusid) = 0;
    virtual void dRec_NGm_RBackRst(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void dRec_NGm_EquApplay(int32_t rmid, const QString &appusid) = 0;
    virtual void dRec_NGm_EquRst(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void dRec_NGm_GmOver(int32_t rmid, const QString &requsid, const QString &ovrst) = 0;
    virtual void dRec_NGm_ReGmQry(int32_t rmid, const QString &fstusid, int32_t gmtype) = 0;
    virtual void dRec_NGm_ReGmNo(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void dRec_NGm_BkToGmSelf(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                     const QString &rivalid, bool owniswt, int32_t regrmct, int32_t stdcut,
                                     const TKZPDGmRuleIf &gmruif, const QStringList &strec,
                                     const QStringList &uslist) = 0;
    virtual void dRec_NGm_BkToGmOther(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                      int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                      int32_t actvus) = 0;
    virtual void dRec_NGm_CrtNRm(int32_t rnum) = 0;
    virtual void dRec_NGm_CToRm(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                                const QString &adusid, const QString &fstusnk, int32_t fstuslev, const QString &sctusnk,
                                int32_t sctuslev, bool ownisfst, int32_t fstuslftm, int32_t sctuslftm, int32_t stdyidx,
                                const QString &ovrst, const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                                const QStringList &gmstrec, const QStringList &studyrec) = 0;

    // ---- contest games
    virtual void dRec_QXPDGm_CmStRm(const TPDCntGmPlayInfo &info) = 0;
    virtual void dRec_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) = 0;
    virtual void dRec_QXPDGm_EquApplay(int32_t rmid, const QString &appusid) = 0;
    virtual void dRec_QXPDGm_EquRst(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void dRec_QXPDGm_GmOver(int32_t rmid, int32_t winner, const QString &ovrst) = 0;
    virtual void dRec_QXPDGm_GmUsCmBk(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                      int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                      int32_t actvus) = 0;
};

// The receiver the draughts messages reach: the handler once the main window made it, or a
// test's own. Null drops the decoded message, as for a room that is not open.
IPDTrsRecv *pdTrsRecv();
// Puts a receiver in place and returns the one before, so that a test can restore it.
IPDTrsRecv *set_PDTrsRecv(IPDTrsRecv *recv);
