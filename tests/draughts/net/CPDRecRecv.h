/*
 * Records what the message handlers deliver, by standing in as the registered draughts receiver
 * for as long as the object lives. Construction installs it through set_PDTrsRecv and keeps the
 * returned receiver, and destruction puts that one back. Between the two, a dispatched message
 * ends in one of the overrides, which append text to the public list that the test reads.
 * Receivers that overlap in time must be destroyed in reverse order of creation, or a wrong one
 * stays installed.
 */
#pragma once

#include "CKZNetTRANSOBJPD.h"
#include "IPDRooms.h"
#include "IPDTrsRecv.h"

#include "CKZPDGmRuleIf.h"

#include <QStringList>

// A receiver that writes down every call as "<receiver> <values>".
class TPDRecRecv : public IPDTrsRecv
{
public:
    // Registration happens while m_Prev is initialised. m_Calls is declared earlier and so already
    // exists when the object becomes reachable.
    TPDRecRecv() : m_Prev(set_PDTrsRecv(this)) { }
    // Runs before the members are destroyed, so the object is unregistered while its list is still
    // valid.
    ~TPDRecRecv() override { set_PDTrsRecv(m_Prev); }
    // A copy would not be registered, yet its destructor would still reset the global receiver.
    TPDRecRecv(const TPDRecRecv &) = delete;
    TPDRecRecv &operator=(const TPDRecRecv &) = delete;

    // Grows until the test clears it; PDMsgTest::feed does so before each message.
    QStringList m_Calls;

    // Static and public, so an expected text can be built from a record without a receiver.
    static QString cs(const TKZQXNGmConsule &c);
    static QString ru(const TKZPDGmRuleIf &r);

    void dRec_NGm_ApplyGm(const QString &userid) override;
    void dRec_NGm_ApplyGmRst(int32_t rst, const QString &usid, bool candblv) override;
    void dRec_NGm_GmTypeRst(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid) override;
    void dRec_NGm_Consult(const TKZQXNGmConsule &ngmcsobj) override;
    void dRec_NGm_ConsultRst(int32_t ctrst, int32_t rmid) override;
    void dRec_NGm_GmStart(int32_t rmid, const QString &fstusid, const QString &sctusid,
                          const TKZQXNGmConsule &ngmcsobj) override;
    void dRec_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) override;
    void dRec_NGm_RBackApplay(int32_t rmid, const QString &appusid) override;
    void dRec_NGm_RBackRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_NGm_EquApplay(int32_t rmid, const QString &appusid) override;
    void dRec_NGm_EquRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_NGm_GmOver(int32_t rmid, const QString &requsid, const QString &ovrst) override;
    void dRec_NGm_ReGmQry(int32_t rmid, const QString &fstusid, int32_t gmtype) override;
    void dRec_NGm_ReGmNo(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_NGm_BkToGmSelf(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                             const QString &rivalid, bool owniswt, int32_t regrmct, int32_t stdcut,
                             const TKZPDGmRuleIf &gmruif, const QStringList &strec, const QStringList &uslist) override;
    void dRec_NGm_BkToGmOther(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                              int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dRec_NGm_CrtNRm(int32_t rnum) override;
    void dRec_NGm_CToRm(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                        const QString &adusid, const QString &fstusnk, int32_t fstuslev, const QString &sctusnk,
                        int32_t sctuslev, bool ownisfst, int32_t fstuslftm, int32_t sctuslftm, int32_t stdyidx,
                        const QString &ovrst, const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                        const QStringList &gmstrec, const QStringList &studyrec) override;
    void dRec_QXPDGm_CmStRm(const TPDCntGmPlayInfo &info) override;
    void dRec_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) override;
    void dRec_QXPDGm_EquApplay(int32_t rmid, const QString &appusid) override;
    void dRec_QXPDGm_EquRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_QXPDGm_GmOver(int32_t rmid, int32_t winner, const QString &ovrst) override;
    void dRec_QXPDGm_GmUsCmBk(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                              int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;

private:
    // Not owned; it must outlive this object, since the destructor hands it back.
    IPDTrsRecv *m_Prev;
};
