// The zone's club-organised contests: fetching a contest's full record from a list.
#include "CKZQXCntZoneCore.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"

// Shows a club contest's full record from a list, using the held copy or a server fetch, and
// enters the room of a listed game. While a fetch runs, CmcLstVw_AppClrIf_SeqID names the record,
// the lists are disabled and a timer runs. The matching record or a refusal goes through
// end_CsmFetch, which undoes all of that.
void TKZQXCntZoneCore::toCmin_SelGmRm(const QString &gmid)
{
    if (const TKZQXGameInfo *gm = gmid.isEmpty() ? nullptr : get_GameInfo(gmid))
        m_Host->dotrs_AppComInRoom(gm->qxgm_rmid);
}

void TKZQXCntZoneCore::doLstVw_ReqCsmClrInfo(const QString &cntid)
{
    if (cntid.isEmpty())
        return;
    if (const TKZQXCsmCntClrInfo *held = m_Mng ? m_Mng->get_CsmCntClrInfo(cntid) : nullptr) {
        CmcLstVw_AppClrIf_SeqID.clear();
        m_Host->set_CsmListsEnabled(true);
        m_Host->show_CsmClrInfo(*held);
        return;
    }
    m_Host->set_CsmListsEnabled(false);
    CmcLstVw_AppClrIf_SeqID = cntid;
    m_Host->snd_CsmClrIf(cntid);
    m_Host->show_Wait(tenroText("CAP_WAITMSG_DATAREQ"));
    m_Timers->start(CSM_FETCH_TIMER, CSM_FETCH_TIMEOUT_MS);
}

void TKZQXCntZoneCore::end_CsmFetch()
{
    m_Timers->stop(CSM_FETCH_TIMER);
    CmcLstVw_AppClrIf_SeqID.clear();
    m_Host->set_CsmListsEnabled(true);
    m_Host->close_Wait();
}

void TKZQXCntZoneCore::on_CsmClrInfoStored(int reqidx, const TKZQXCsmCntClrInfo &stored)
{
    // A record stored with no fetch pending, or for another contest, must not end the current
    // wait.
    if (CmcLstVw_AppClrIf_SeqID.isEmpty() || stored.qxcsmct_seqid != CmcLstVw_AppClrIf_SeqID)
        return;
    end_CsmFetch();
    if (reqidx == 0)
        m_Host->show_CsmClrInfo(stored);
}

void TKZQXCntZoneCore::on_CsmClrInfoErr(int reqidx)
{
    // A refused fetch must not leave the hall locked.
    if (reqidx == 0 && !CmcLstVw_AppClrIf_SeqID.isEmpty())
        end_CsmFetch();
}
