/*
 * Forwards each club-contest answer to the receiver that held the shared slot before this object.
 * The constructor stores that receiver and takes its place, every override sends its arguments
 * unchanged through the private pass template, and unhook gives the slot back. The newest link
 * sees an answer first, and an answer it overrides goes no further unless it calls the version in
 * this class. Links therefore have to be taken down in the reverse order of their making.
 */
#pragma once

#include "IQXCsmCntViews.h"

#include <utility>

// One link of the chain in front of the club-contest receivers: it takes the receivers' place
// while it lives and hands every answer on to the one it replaced. A link overrides the answers
// it adds to and calls the relay's own to hand them on.
class TQXCsmCntRelay : public IQXCsmCntViews
{
public:
    // The slot is taken during base construction, so a derived link already stands in it before
    // its own members are set up.
    TQXCsmCntRelay();
    // By the time this runs the derived part is gone. A link that called unhook first can no
    // longer be reached through the slot by then, and the second call here does nothing.
    ~TQXCsmCntRelay() override;
    // A copy would claim to be hooked while the slot still points at the original. Declaring these
    // two also keeps the compiler from supplying move operations.
    TQXCsmCntRelay(const TQXCsmCntRelay &) = delete;
    TQXCsmCntRelay &operator=(const TQXCsmCntRelay &) = delete;

    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) override
    {
        // The member pointer names the interface's method, yet the call through it is virtual, so
        // the earlier receiver's own override runs. If receiver R held the slot and links A and B
        // were made in that order, an answer goes to B, then A, then R.
        pass<&IQXCsmCntViews::rec_NewCsmCtBaseInfo>(cmcobj, addwebmsg);
    }
    void rec_NewCsmCtCrt_Err(int cnttype, int errcd) override
    {
        pass<&IQXCsmCntViews::rec_NewCsmCtCrt_Err>(cnttype, errcd);
    }
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override
    {
        pass<&IQXCsmCntViews::rec_OneCsmCntClrInfo>(reqidx, cmclrobj);
    }
    // An answer and its error twin are independent: a link that overrides one still lets the other
    // pass straight through.
    void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) override
    {
        pass<&IQXCsmCntViews::rec_OneCsmCntClrInfo_Err>(reqidx, errcd);
    }
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_AppJnCtOk>(cntid, usid, usnick, rgsset);
    }
    void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_AppJnCtErr>(cntid, errcode);
    }
    // ivtcount arrives as text and is handed on as text; the relay does not parse or check it.
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_AddIvtOk>(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
    }
    void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_AddIvtErr>(cntid, clintmk, errcode);
    }
    void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_UpdIvtOk>(cntid, assigwin, minvtct);
    }
    // Unlike dNtRec_CmC_AddIvtErr, this one brings no contest id, so a link cannot tell from the
    // arguments which contest is meant.
    void dNtRec_CmC_UpdIvtErr(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_UpdIvtErr>(errcode); }
    void dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                            const QString &gpgsetord) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_FSOpeOk>(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
    }
    void dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_FSOpeErr>(cntid, opemark, errcode);
    }
    void dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_StgIfUpd>(cntid, newstgif);
    }
    void dNtRec_CmC_StgIfUpd_Err(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_StgIfUpd_Err>(errcode); }
    void dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_GmTmUpdOk>(cntid, alltm, stptm, sndtm, sdct);
    }
    void dNtRec_CmC_GmTmUpdErr(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_GmTmUpdErr>(errcode); }
    void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                int overmark) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_GdbNmOverOk>(cntid, winner, winscr, overmark);
    }
    void dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_GdbNmOverErr>(cntid, errcode);
    }
    void dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_RgsUsUpd>(cntid, opemk, mvuslst);
    }
    void dNtRec_CmC_RgsUsUpdErr(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_RgsUsUpdErr>(errcode); }
    // oriset and newset are both int, so swapping them in the forwarding call would still compile.
    void dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_RgsUsMove>(cntid, oriset, newset, mvuslst);
    }
    void dNtRec_CmC_RgsUsMoveErr(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_RgsUsMoveErr>(errcode); }
    void dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                               const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                               const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override
    {
        // The vectors hold unique_ptr and cannot be copied, so every link sees the caller's own
        // lists and must copy the contents of a row it wants to keep. The const covers the vector
        // and its pointers but not the rows: a change one link makes to a row is visible to the
        // next.
        pass<&IQXCsmCntViews::dNtRec_CmC_CsVtbLstOk>(cntid, opmark, newvtblst, usgmvtlst);
    }
    void dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_CsVtbLstErr>(cntid, errcode);
    }
    void dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_CsToNextRnd>(cntid, newvtblst);
    }
    void dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                           const QStringList &gmidlst) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_VtbOpe>(cntid, opmark, issysauto, vtbnote, gmidlst);
    }
    void dNtRec_CmC_VtbOpeErr(int errcode) override { pass<&IQXCsmCntViews::dNtRec_CmC_VtbOpeErr>(errcode); }
    void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override
    {
        pass<&IQXCsmCntViews::dNtRec_Cmc_MngPreDelOk>(cntid, predelnote);
    }
    void dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_Cmc_MngPreDelErr>(cntid, errcode);
    }
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override
    {
        pass<&IQXCsmCntViews::dNtRec_Cmc_MngDestroyOk>(cntid);
    }
    void dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_Cmc_MngDestroyErr>(cntid, errcode);
    }
    // There is no error twin for this answer; the outcome travels in retcode, so a link overriding
    // it has to look at that value.
    void dNtRec_Mng_RmDel(const QString &cntid, int retcode) override
    {
        pass<&IQXCsmCntViews::dNtRec_Mng_RmDel>(cntid, retcode);
    }
    void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                            const QStringList &usnklst) override
    {
        pass<&IQXCsmCntViews::dNtRec_CmC_MngURgs>(cntid, rgsset, unidlst, usnklst);
    }
    // The dNtRed_ spelling is the interface's. Both override and the member pointer need the exact
    // name, so it can only be changed together with the interface.
    void dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                               const QStringList &unklstfa) override
    {
        pass<&IQXCsmCntViews::dNtRed_Cmc_MngURgsOpe>(cntid, rgsset, errcode, unklstok, unklstfa);
    }
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override
    {
        pass<&IQXCsmCntViews::dNtRed_Cmc_MngVdCnt>(cntid, opemark, gpidlst);
    }
    void dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dNtRed_Cmc_MngVdCntErr>(cntid, errcode);
    }
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_MngSpcGtmLst>(cntid, gtmlst);
    }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_MngSpcGtmLst_Err>(cntid, errcode);
    }
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_MngSpcPlgDws>(cntid, dwcts);
    }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_MngSpcPlgDws_Err>(cntid, errcode);
    }
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_PlgRdyOrNotGm>(cntid, isdordy, retcode);
    }
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override
    {
        pass<&IQXCsmCntViews::dRec_Cmc_PlgActvGm>(cntid, isdordy, retcode);
    }
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override
    {
        // Nine int arguments follow usid, and the compiler cannot notice two of them changing
        // places; they have to stay in the order of the signature.
        pass<&IQXCsmCntViews::dRec_Cmc_PlgUsStChg>(cntid, usid, ctwin, ctlos, ctstf, ctlev, usscr, usseq, nowstg,
                                                   hisstg, ussts);
    }

protected:
    // Leaves the chain (again harmless); a link calls it first when it is taken down.
    void unhook();

private:
    // F is a template argument, so the method is fixed at compile time and one body serves all the
    // answers. The overrides pass their named parameters, which arrive as lvalues and go on by
    // reference without a copy up to the final call. A new answer in the interface needs an
    // override of this shape to travel down the chain.
    template <auto F, class... A> void pass(A &&...a)
    {
        // Null means the slot was empty when this link was made; the answer then ends here
        // silently.
        if (m_Prior)
            (m_Prior->*F)(std::forward<A>(a)...);
    }

    // Borrowed, so the earlier receiver has to outlive this link. It is set once in the
    // constructor and unhook leaves it alone, which means that a relay method called after unhook
    // still forwards.
    IQXCsmCntViews *m_Prior = nullptr;
    // Makes unhook run once: the first call turns it false and restores the slot, and the
    // destructor's later call returns at once.
    bool m_Hooked = false;
};
