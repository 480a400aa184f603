/*
 * Gives every contest callback a default body that hands the call, arguments unchanged, to the
 * receiver in m_Next. Derived receivers override the callbacks they want and can call the base
 * version to let a reply travel further; an override that does not call it ends the reply there.
 * Calls are direct and synchronous, so the next receiver has finished before the relay returns,
 * and an exception it throws passes straight back to the caller. The link in m_Next is the only
 * state, so handlers may arrive in any order as far as the relay is concerned.
 */
#pragma once

#include "IQXCntArea.h"

// Passes every contest reply on to the next receiver (none: dropped); the zone overrides what it
// handles itself and leaves the rest to the contest desk's keeping.
class TKZQXCntAreaRelay : public IQXCntArea
{
public:
    // Replaces the link without deleting the old receiver, and the relay never deletes the new one
    // either, so the receiver must outlive the link or be unset with nullptr first. Links must not
    // form a ring: if A points to B and B back to A, a reply neither of them handles recurses
    // without end.
    void set_NextArea(IQXCntArea *next) { m_Next = next; }
    // Returns null while no receiver is linked, so a caller has to test the result before using
    // it.
    IQXCntArea *next_Area() const { return m_Next; }

    // Five int32_t counts follow the bool in a row. The compiler cannot tell them apart, so a
    // swapped pair here would build and deliver wrong figures; keep the order identical to the
    // interface.
    void rec_AppScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                          bool issyssdmny, int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                          int32_t sysnowsdct, int32_t rgsuscount) override
    {
        if (m_Next)
            m_Next->rec_AppScrCnt_Ok(chstype, mnytype, cntmny, hold, issyssdmny, sysusidallct, sysusidrmct, sysallsdct,
                                     sysnowsdct, rgsuscount);
    }
    // The error code is passed on as received; the relay does not translate it or treat any value
    // as special.
    void rec_AppScrCntError(int32_t chstype, int32_t errcode) override
    {
        if (m_Next)
            m_Next->rec_AppScrCntError(chstype, errcode);
    }
    // The balances travel by const reference through the whole chain. A receiver that needs them
    // after the call has to take its own copy.
    void rec_CancelScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                             const TKZMnyBalances &hold) override
    {
        if (m_Next)
            m_Next->rec_CancelScrCnt_Ok(chstype, mnytype, cntmny, hold);
    }
    void rec_CancelScrCntError(int32_t chstype, int32_t errcode) override
    {
        if (m_Next)
            m_Next->rec_CancelScrCntError(chstype, errcode);
    }
    void dRec_QXScrCntAtvNow(bool isactive) override
    {
        if (m_Next)
            m_Next->dRec_QXScrCntAtvNow(isactive);
    }
    // All three game lists have the same type, so only their position tells them apart. Empty
    // lists are forwarded too, which lets the receiver see that a group has no games.
    void qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PsScrCntInfo(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
    }
    // The two bools stand next to int32_t values, and C++ converts silently between these types. A
    // shifted argument would therefore compile, turning for example a stage of 3 into true.
    void rec_ScrCntStgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd, int32_t uscntseq,
                           int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold,
                           int32_t rwddmd) override
    {
        if (m_Next)
            m_Next->rec_ScrCntStgOver(cntseqid, cntstg, islststg, isupd, uscntseq, usowmnytp, cntmny, hold, rwddmd);
    }
    void rec_ScrCntDel(const QString &cntid) override
    {
        if (m_Next)
            m_Next->rec_ScrCntDel(cntid);
    }
    void qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_SelfCtScrChg(chstype, nowscr);
    }
    // This callback has two overloads. A derived class that overrides just one of them hides the
    // other for calls made through the derived type, unless it adds a using declaration; calls
    // through IQXCntArea still reach both.
    void rec_AppDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                            bool issyssdmny, int32_t sysallsdct, int32_t sysnowsdct) override
    {
        if (m_Next)
            m_Next->rec_AppDBScrCnt_Ok(chstype, mnytype, cntmny, hold, issyssdmny, sysallsdct, sysnowsdct);
    }
    // The short form goes to the short form of the next receiver. No balances are made up to fit
    // the longer overload, so a receiver can tell which of the two replies came in.
    void rec_AppDBScrCnt_Ok(int32_t chstype) override
    {
        if (m_Next)
            m_Next->rec_AppDBScrCnt_Ok(chstype);
    }
    void rec_AppDBScrCntError(int32_t chstype, int32_t errcode) override
    {
        if (m_Next)
            m_Next->rec_AppDBScrCntError(chstype, errcode);
    }
    void rec_CancelDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                               const TKZMnyBalances &hold) override
    {
        if (m_Next)
            m_Next->rec_CancelDBScrCnt_Ok(chstype, mnytype, cntmny, hold);
    }
    // Overloaded like the application reply, with the same hiding rule for derived classes. The
    // argument count alone selects which version of the next receiver runs.
    void rec_CancelDBScrCnt_Ok(int32_t chstype) override
    {
        if (m_Next)
            m_Next->rec_CancelDBScrCnt_Ok(chstype);
    }
    void rec_CancelDBScrCntError(int32_t chstype, int32_t errcode) override
    {
        if (m_Next)
            m_Next->rec_CancelDBScrCntError(chstype, errcode);
    }
    void rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) override
    {
        if (m_Next)
            m_Next->rec_NewScrCnt(dbcntif, dbgminfo);
    }
    // The result selfiswin is an int32_t and not a bool, so values beyond 0 and 1 survive the
    // relay. Narrowing it here would lose them.
    void rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin, int32_t usowmnytp,
                              const QString &cntmny, const TKZMnyBalances &hold) override
    {
        if (m_Next)
            m_Next->rec_SelfDBScrCntOver(cntseqid, gmid, selfiswin, usowmnytp, cntmny, hold);
    }
    void rec_DBScrCntOver(const QString &cntid) override
    {
        if (m_Next)
            m_Next->rec_DBScrCntOver(cntid);
    }
    void qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                 const TList<TKZQXCntGroupPtInfo> &gmlst_1, const TList<TKZQXCntGroupPtInfo> &gmlst_2,
                                 bool isupdweb) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpScrCntInfo(cntid, nowrd, ctisactive, gmlst_1, gmlst_2, isupdweb);
    }
    // The amounts winmny and nowfd stay text all the way. Nothing is parsed or rounded at this
    // point, so the receiver gets exactly the digits that were delivered.
    void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                  const QString &winmny, const QString &nowfd, int32_t rwddmd) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpScrCntSfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
    }
    void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                  const QStringList &uslist, int32_t rgscount) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpScrCt_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
    }
    void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpScrCt_Cancel(bchid, mnytp, mnycpt, nowfdct);
    }
    void qxcnt_Rec_GrpJSAppOK(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpJSAppOK(rootid, cnid, grpid, bchid);
    }
    void qxcnt_Rec_GrpAppUsVtpOk(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                 const QStringList &usidlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpAppUsVtpOk(rootid, cnid, grpid, bchid, usidlst);
    }
    void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) override
    {
        if (m_Next)
            m_Next->dRec_IniScoreUs(usid, goscr, ccscr, icscr);
    }
    void dRec_IniScoreUs_Error(int32_t errcode) override
    {
        if (m_Next)
            m_Next->dRec_IniScoreUs_Error(errcode);
    }
    // The list form and the single-record form below are separate callbacks. A list holding one
    // record is still forwarded as a list, so a receiver has to handle both.
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) override
    {
        if (m_Next)
            m_Next->rec_RgsStcInfo(rgslst);
    }
    // A single record is not wrapped into a list, because isrfnote would then have no place to
    // travel.
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool isrfnote) override
    {
        if (m_Next)
            m_Next->rec_RgsStcInfo(rgsif, isrfnote);
    }
    // Nine lists go on in one call, so the receiver gets them together and not in pieces. The
    // lists psjsgmlst, grpjsgmlst and csmgmlst share one element type; exchanging any two of them
    // would compile, whereas mixing up lists of different record types would not.
    void qxcnt_Rec_IniAllCntAndSelfInfo(const TList<TKZQXCntData_PSScrCnt> &psscrctlst,
                                        const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
                                        const TList<TKZQXCntData_PSJSCnt> &psjsctlst,
                                        const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
                                        const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
                                        const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst,
                                        const TList<TKZQXContestInfo> &csmctlst,
                                        const TList<TKZQXGameInfo> &csmgmlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_IniAllCntAndSelfInfo(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst,
                                                   grpjsgmlst, selfpsjsctptlst, csmctlst, csmgmlst);
    }
    // The level list goes on together with its series record. The two flags at the end are both
    // bools, so their order is the only thing that keeps them apart.
    void qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist, bool isupdweb,
                                bool isupdbtns) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSCntInfo_PS(cntinfo, ctslist, isupdweb, isupdbtns);
    }
    void qxcnt_Rec_JSCntInfo_Group(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                   bool isupdweb) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSCntInfo_Group(cntinfo, ctslist, isupdweb);
    }
    // Nothing is erased here, since the relay stores no contests. Both ids and both flags go on,
    // and the receiver decides from them what to remove.
    void qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    }
    void qxcnt_Rec_GRPJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GRPJSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    }
    // This handler and the two below share one signature. Each must call its namesake on the next
    // receiver; a wrong name would compile and send personal replies to the team handler.
    void qxcnt_Rec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSPSCnt_StgMng(rootseqid, subseqid, opeid);
    }
    void qxcnt_Rec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSGRPCnt_StgMng(rootseqid, subseqid, opeid);
    }
    void qxcnt_Rec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSPSCnt_GMActive(rootseqid, subseqid, opeid);
    }
    void rec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                           const QString &stginfo, const QString &subinfo) override
    {
        if (m_Next)
            m_Next->rec_JSCnt_UpdInfo(ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo);
    }
    // The personal and team versions both call their list usvtlst, but the element types differ,
    // so forwarding one to the other would be rejected by the compiler.
    void qxcnt_Rec_USVtIfLst(const QString &rootseqid, const QString &subseqid,
                             const TList<TKZQXCntUsVsTableInfo> &usvtlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_USVtIfLst(rootseqid, subseqid, usvtlst);
    }
    void qxcnt_Rec_GRPVtIfLst(const QString &rootseqid, const QString &subseqid,
                              const TList<TKZQXCntGrpVsTableInfo> &usvtlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GRPVtIfLst(rootseqid, subseqid, usvtlst);
    }
    // Unlike the two list callbacks above, this one and its team twin have identical parameter
    // types, so a mix-up between them would go unnoticed when compiling.
    void qxcnt_Rec_USVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                             const QStringList &vtidlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_USVtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
    }
    void qxcnt_Rec_GRPVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                              const QStringList &vtidlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GRPVtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
    }
    void qxcnt_Rec_SelfPtJsIf_Upd(const QString &usid, const QString &usnick,
                                  const TKZQXCntUserJSClrPtInfo &cif) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_SelfPtJsIf_Upd(usid, usnick, cif);
    }
    void qxcnt_Rec_PSJSAppOK(const QString &rootid, const QString &ctseqid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSAppOK(rootid, ctseqid);
    }
    void qxcnt_Rec_PSJSAppError(const QString &rootid, int32_t errcode) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSAppError(rootid, errcode);
    }
    void qxcnt_Rec_PSJSReadyOk(const QString &ctseqid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSReadyOk(ctseqid);
    }
    void qxcnt_Rec_PSJSReadyError(const QString &ctseqid, int32_t errcode) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSReadyError(ctseqid, errcode);
    }
    void qxcnt_Rec_PSJSCanCelRdyGm(const QString &ctseqid) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSCanCelRdyGm(ctseqid);
    }
    void qxcnt_Rec_PSJSCanCelRdyGmError(const QString &ctseqid, int32_t errcode) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_PSJSCanCelRdyGmError(ctseqid, errcode);
    }
    void qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSGame_PS(gmlst);
    }
    // The id list is forwarded even when it is empty, because isdelprang can still carry meaning
    // for the receiver.
    void qxcnt_Rec_JSGameDelLst_PS(const QString &cntseqid, bool isdelprang, const QStringList &gmidlst) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSGameDelLst_PS(cntseqid, isdelprang, gmidlst);
    }
    void qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr, int32_t jsscr) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSPtpSelfChange(rootid, cntid, gmscr, jsscr);
    }
    // Both user records have the same type, so us1obj and us2obj are told apart by position alone
    // and must keep their order.
    void qxcnt_Rec_JSPSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                       const TKZQXCsmCntUserInfo &us2obj) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_JSPSLastGmOverChpIf(cntid, us1obj, us2obj);
    }
    void qxcnt_Rec_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus, int32_t vtwinner,
                              const QString &winscr) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GRPVtRstIf(cntid, gpvtseqid, vtstus, vtwinner, winscr);
    }
    void qxcnt_Rec_GrpJsCnt_VtbIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid,
                                     int32_t winner, const QString &winscr) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_GrpJsCnt_VtbIfChg(rootid, cntseqid, vtbseqid, winner, winscr);
    }
    void dRec_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                             const QString &winscr) override
    {
        if (m_Next)
            m_Next->dRec_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr);
    }
    // The signature equals that of rec_JSPS_RstListInfo, so the name is all that separates a user
    // list from a result list. The team result list has its own record type.
    void rec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override
    {
        if (m_Next)
            m_Next->rec_CntUsListInfo(cntid, uslst);
    }
    void rec_JSPS_RstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override
    {
        if (m_Next)
            m_Next->rec_JSPS_RstListInfo(cntid, uslst);
    }
    void rec_JSGRP_RstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst) override
    {
        if (m_Next)
            m_Next->rec_JSGRP_RstListInfo(cntid, uslst);
    }
    // Carries one level record without the list that qxcnt_Rec_JSCntInfo_PS brings, so a receiver
    // must not expect the sibling levels here.
    void qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool isupdbtns) override
    {
        if (m_Next)
            m_Next->qxcnt_Rec_UpJSCntInfo_PS(subcntinfo, isupdweb, isupdbtns);
    }

protected:
    // Null from construction on, so a relay can take replies before set_NextArea is called; they
    // simply end here. Derived classes can reach the link directly and must make the same null
    // test.
    IQXCntArea *m_Next = nullptr;
};
