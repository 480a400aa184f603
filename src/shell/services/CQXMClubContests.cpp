#include "CQXMClubContests.h"
#include "CQXMForm.h"

#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXCntZoneKeep.h"
#include "CQXMClubDesk.h"
#include "CQXMCntDesk.h"
#include "CQXMCsmCntDlgs.h"

TKZUserGroup *TQXMClubContests::own_Club()
{
    return m_F.m_ClubDesk ? m_F.m_ClubDesk->SelfGrp_Obj.get() : nullptr;
}

KZUsGrp_GrpInfo *TQXMClubContests::club(int32_t grpid) const
{
    return m_F.get_OneGroupClrInfo(grpid);
}

int32_t TQXMClubContests::club_Logo(int32_t grpid) const
{
    return m_F.get_GroupLogoImgidx(grpid);
}

bool TQXMClubContests::find_Club(int32_t grpid, QString &name) const
{
    const KZUsGrp_GrpInfo *g = m_F.get_OneGroupClrInfo(grpid);
    if (!g)
        return false;
    name = g->qxgrp_name;
    return true;
}

void TQXMClubContests::show_Info(const TKZQXCsmCntClrInfo &rec)
{
    m_F.toShowDlg_CsmCntClrInfo2(&rec, false);
}

void TQXMClubContests::game_Changed(const QString &gmid)
{
    if (m_F.QXCsmCntDlgs_Links)
        m_F.QXCsmCntDlgs_Links->ntf_GmChanged(gmid);
}

void TQXMClubContests::remind_Start(int32_t rmid, const QString &cnttype)
{
    m_F.toRemind_CntStart(rmid, cnttype);
}

QWidget *TQXMClubContests::view(int32_t cnttype, bool tofront)
{
    return m_F.getCsmDlg_ClrIf(cnttype, tofront);
}

int TQXMClubContests::contact_Form(int32_t chstype, QWidget *prntdlg, TCsmCntRgsContact &contact)
{
    return m_F.doShowDlg_CtRgsAtIf(chstype, prntdlg, contact);
}

int TQXMClubContests::limit_Editor(const QString &cntid)
{
    return m_F.doShowDlg_CsmMngUpdRgsLmt(cntid);
}

QWidget *TQXMClubContests::crt_Dlg(int32_t cnttype)
{
    return m_F.getDlg_CsmCntCrt(cnttype);
}

void TQXMClubContests::show_CrtDlg(int32_t cnttype)
{
    m_F.toShowDlg_CsmCntCrt(cnttype);
}

void TQXMClubContests::close_CrtDlg(int32_t cnttype)
{
    m_F.toCloseDlg_CsmCntCrt(cnttype);
}

std::function<QWidget *(int)> &TQXMClubContests::dlg_Maker()
{
    return m_F.m_CntDlgMaker;
}

bool TQXMClubContests::can_RgsTeamCnt()
{
    return m_F.m_CntDesk && m_F.m_CntDesk->keep().scrcnt_active;
}

void TQXMClubContests::team_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                  const QStringList &uslist, int32_t rgscount)
{
    if (m_F.m_ClubDesk)
        m_F.m_ClubDesk->qxcnt_Rec_GrpScrCt_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
}

void TQXMClubContests::team_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct)
{
    if (m_F.m_ClubDesk)
        m_F.m_ClubDesk->qxcnt_Rec_GrpScrCt_Cancel(bchid, mnytp, mnycpt, nowfdct);
}

void TQXMClubContests::team_SelfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                    const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    if (m_F.m_ClubDesk)
        m_F.m_ClubDesk->qxcnt_Rec_GrpScrCntSfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
}
