#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"
#include "IMainWndLookup.h"

void TKZQXCsmCntClrInfo::update_CsmCtInfo(const TKZQXCsmCntClrInfo *s)
{
    if (!s || s == this)
        return;
    qxcsmct_seqid = s->qxcsmct_seqid;
    qxcsmct_owuserid = s->qxcsmct_owuserid;
    qxcsmct_owusernick = s->qxcsmct_owusernick;
    qxcsmct_name = s->qxcsmct_name;
    qxcsmct_cttype = s->qxcsmct_cttype;
    qxcsmct_chstype = s->qxcsmct_chstype;
    qxcsmct_stdoffopk = s->qxcsmct_stdoffopk;
    qxcsmct_nowstage = s->qxcsmct_nowstage;
    qxcsmct_nowround = s->qxcsmct_nowround;
    qxcsmct_stgisactive = s->qxcsmct_stgisactive;
    qxcsmct_nowvtlist.clear();
    qxcsmct_hisvtlist.clear();
    for (const auto &vt : s->qxcsmct_nowvtlist)
        qxcsmct_nowvtlist.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(vt.get()));
    for (const auto &vt : s->qxcsmct_hisvtlist)
        qxcsmct_hisvtlist.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(vt.get()));
}

void TKZQXCsmCntClrInfo::upd_OneVtbInfo(const QString &gmid, int32_t winner, const QString &winscr)
{
    if (TKZQXCntUsVsTableInfo *vt = get_OneVtbInfo_NowVtb(gmid))
        vt->upd_VtbStsWithGmRst(VTBST_FINISHED, winner, winscr);
}

TKZQXCntUsVsTableInfo *TKZQXCsmCntClrInfo::get_OneVtbInfo_NowVtb(const QString &gmseqid) const
{
    for (const auto &vt : qxcsmct_nowvtlist)
        if (vt->usvt_gmid == gmseqid)
            return vt.get();
    return nullptr;
}

TKZQXCsmCntUserInfo::TKZQXCsmCntUserInfo(const TKZQXCsmCntUserInfo *s)
{
    if (!s)
        return;
    *this = *s;
    if (csmctuser_pgnowst <= 0)
        csmctuser_pgnowst = 1;
}

QString TKZQXCsmCntUserInfo::get_UserBeInStr() const
{
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    return m && csmctuser_grpid >= QXGRP_MINID ? m->get_GroupName(csmctuser_grpid) : QString();
}

int32_t TKZQXCsmCntUserInfo::get_UserImgIdx() const
{
    return get_VtbUserIconIdx(csmctuser_grpid, csmctuser_ctyid);
}
