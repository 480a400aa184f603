/*
 * Serves the contest rooms and the club-organised contests on behalf of the main window. On
 * construction it takes the free slots in the global targets, through which the rooms' requests
 * and the contest replies reach it. Room requests are passed to the window, while replies change
 * the records in the contest model that model() picks. Handlers that change an existing record
 * look it up by contest id and do nothing if it is not held.
 */
#include "CQXMForm_CntCsm.h"

#include "CFmQXArea.h"
#include "CQXMForm.h"
#include "CShellLog.h"

#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CKZPDTrsBean.h"
#include "CTenroTrsBean.h"
#include "IDialogHub.h"

#include <QTabWidget>

TQXMFormCntCsm::TQXMFormCntCsm(TQXMForm *form) : m_Form(form)
{
    // Each slot is taken only if it is empty, so an object registered earlier keeps its role.
    TKZGnrlTargets &t = gnrlTargets();
    if (!t.csm_views)
        t.csm_views = this;
    if (!t.cntgm_host)
        t.cntgm_host = this;
    if (!t.cntgm_wait[CHSTP_GO])
        t.cntgm_wait[CHSTP_GO] = this;
    // The waiting-room call has the same signature for both game types, so CHSTP_PD needs an
    // object of its own: this object forwards to goTrsBean(), m_PDWait to pdTrsBean().
    if (!t.cntgm_wait[CHSTP_PD])
        t.cntgm_wait[CHSTP_PD] = &m_PDWait;
}

TQXMFormCntCsm::~TQXMFormCntCsm()
{
    // Slots held by another object are left untouched, which matches the constructor's rule of
    // taking only free ones.
    TKZGnrlTargets &t = gnrlTargets();
    if (t.csm_views == this)
        t.csm_views = nullptr;
    if (t.cntgm_host == this)
        t.cntgm_host = nullptr;
    if (t.cntgm_wait[CHSTP_GO] == this)
        t.cntgm_wait[CHSTP_GO] = nullptr;
    if (t.cntgm_wait[CHSTP_PD] == &m_PDWait)
        t.cntgm_wait[CHSTP_PD] = nullptr;
}

TKZQXCntGmMng &TQXMFormCntCsm::model()
{
    // The window's model wins as soon as it exists, and this is checked on every call. Callers
    // should therefore ask again instead of keeping the reference, since a later call may return a
    // different model.
    if (m_Form && m_Form->QXCntGm_Mng)
        return *m_Form->QXCntGm_Mng;
    if (!m_OwnModel)
        m_OwnModel = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    return *m_OwnModel;
}

// ---- contest rooms ----------------------------------------------------------------------

int TQXMFormCntCsm::get_ActivePageIndex() const
{
    // Gives -1 when there are no room tabs. The room calls from here to do_SysWaitDlg_Close use
    // m_Form directly, except the contest lookup, so they require a window.
    return m_Form->PageControl_Main ? m_Form->PageControl_Main->currentIndex() : -1;
}

void TQXMFormCntCsm::set_ActivePageIndex(int tbindex)
{
    m_Form->set_ActivePageIndex(tbindex);
}

void TQXMFormCntCsm::doUpdate_PageChged()
{
    m_Form->doUpdate_PageChged();
}

bool TQXMFormCntCsm::is_Minimized() const
{
    return m_Form->isMinimized();
}

void TQXMFormCntCsm::restore_Window()
{
    m_Form->showNormal();
}

int TQXMFormCntCsm::get_CtGmDlgCount() const
{
    return m_Form->CtGmDlg_List ? m_Form->CtGmDlg_List->get_DlgCount() : 0;
}

const TKZQXContestInfo *TQXMFormCntCsm::get_ContestInfo_WithGmId(const QString &gmid)
{
    // Goes from the game to its contest in two lookups, and the result is null if either record is
    // missing. The model keeps ownership of the returned contest.
    const TKZQXGameInfo *gm = model().get_GameInfo(gmid);
    return gm ? model().get_ContestInfo(gm->qxgm_cntseqid) : nullptr;
}

void TQXMFormCntCsm::toRemind_CntStart(int rmid, const QString &cnttype)
{
    m_Form->toRemind_CntStart(rmid, cnttype);
}

void TQXMFormCntCsm::do_SysWaitDlg_Close(bool unlockwid)
{
    m_Form->do_SysWaitDlg_Close(unlockwid);
}

void TQXMFormCntCsm::show_MsgBox(const QString &text)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    // With OK as the single button there is nothing to choose, so the result of the box is not
    // used.
    a.onlyOk = true;
    tenro_AskBox(a);
}

void TQXMFormCntCsm::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                         const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                         bool isneedag, const QStringList &uslist)
{
    // The arguments go on unchanged; with no Go bean registered the message is dropped.
    if (TTenroTrsBean *go = goTrsBean())
        go->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                dwsdct, iaaddgm, isneedag, uslist);
}

void TQXMFormCntCsm::TPDWait::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid,
                                                  const QString &us1id, const QString &us1nick, int us1lev,
                                                  int us1score, const QString &us2id, const QString &us2nick,
                                                  int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                                                  const QStringList &uslist)
{
    if (TKZPDTrsBean *pd = pdTrsBean())
        pd->dRec_QXPDGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                  dwsdct, iaaddgm, isneedag, uslist);
}

// ---- club-organised contests: the kept records -----------------------------------------

void TQXMFormCntCsm::rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool)
{
    // Later replies find a contest by its id, so a record without one could not be reached again.
    if (cmcobj.qxcnt_seqid.isEmpty())
        return;
    model().add_NewCsmCtBaseInfo(&cmcobj, true);
}

void TQXMFormCntCsm::rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj)
{
    if (cmclrobj.qxcsmct_seqid.isEmpty())
        return;
    // The zone is given the stored record, not the argument, so it works with what the model
    // holds. reqidx goes along so that the zone can match the answer to its request; if nothing
    // was stored, the zone is not called.
    const TKZQXCsmCntClrInfo *stored = model().add_OneCsmCntClrInfo(&cmclrobj);
    if (stored && m_Form && m_Form->frame_area)
        m_Form->frame_area->core().on_CsmClrInfoStored(reqidx, *stored);
}

void TQXMFormCntCsm::rec_OneCsmCntClrInfo_Err(int reqidx, int)
{
    // A failed request leaves the model as it is. The zone still has to hear of it under the same
    // reqidx, and the error code is not passed on.
    if (m_Form && m_Form->frame_area)
        m_Form->frame_area->core().on_CsmClrInfoErr(reqidx);
}

void TQXMFormCntCsm::dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                        const QString &gpgsetord)
{
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->doRfsh_CntStgOpe(opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
}

void TQXMFormCntCsm::dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct)
{
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid)) {
        c->qxcsmct_owasgwin = assigwin;
        c->qxcsmct_injetmin = minvtct;
    }
}

void TQXMFormCntCsm::dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    // The stage text is held twice, in the detailed record and in the base record, and both must
    // change together. The lookups are independent, so one missing record does not stop the update
    // of the other.
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->qxcsmct_stgnote = newstgif;
    if (TKZQXContestInfo *b = model().get_CsmCntBaseInfo(cntid))
        b->qxcnt_stginfo = newstgif;
}

void TQXMFormCntCsm::dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid);
    if (!c)
        return;
    // A contest record may have no time rule yet, so one is created before its fields are written.
    // All four values are then replaced at once, zeros included.
    if (!c->qxcsmct_tmrule)
        c->qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
    c->qxcsmct_tmrule->tm_all = alltm;
    c->qxcsmct_tmrule->tm_stp = stptm;
    c->qxcsmct_tmrule->tm_scnd = sndtm;
    c->qxcsmct_tmrule->tm_scount = sdct;
}

void TQXMFormCntCsm::dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr, int)
{
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->upd_CsmCtResult(winner, winscr);
}

void TQXMFormCntCsm::dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->dorgsus_move(oriset, newset, mvuslst);
}

void TQXMFormCntCsm::dNtRec_CmC_CsVtbLstOk(const QString &cntid, int,
                                           const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                           const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
{
    TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid);
    if (!c)
        return;
    // One reply carries two parts, the current pairings and the per-user data, and both go into
    // the same record. The lists stay the caller's and are passed by address.
    c->upd_NowVtbList(&newvtblst);
    c->upd_UsOrdVtInfo(&usgmvtlst);
}

void TQXMFormCntCsm::dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                            const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
{
    // Moving to the next round has its own update call, separate from the one that refreshes the
    // current pairings in dNtRec_CmC_CsVtbLstOk.
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->upd_NowVtbList_NextRnd(&newvtblst);
}

void TQXMFormCntCsm::dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    // Only hands the note to the record; taking the contest out of the model is left to
    // dNtRec_Cmc_MngDestroyOk.
    if (TKZQXCsmCntClrInfo *c = model().get_CsmCntClrInfo(cntid))
        c->doStgOpe_PreDel(predelnote);
}

void TQXMFormCntCsm::dNtRec_Cmc_MngDestroyOk(const QString &cntid)
{
    // The base record and the detailed record sit in separate stores. Both must go, or a lookup in
    // the other store would still find the destroyed contest.
    model().del_OneCsmContBaseInfo(cntid);
    model().cntlistmng->del_OneCsmContClrInfo(cntid);
}
