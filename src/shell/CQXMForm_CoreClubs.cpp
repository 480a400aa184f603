// What the club and mail desks ask of the window (the tool bar's club and mail buttons, the wallet,
// the contest zone), and the window's club lookups, answered by the club desk.
#include "CQXMForm.h"
#include "CQXMClubDesk.h"
#include "CQXMWalletDesk.h"

#include "CKZImgGdiBitBtn.h"
#include "CQXCntZoneKeep.h"
#include "CQXMCntDesk.h"
#include "CFrameUsGrp.h"
#include "CKZUserGroup.h"

// ---- the mail desk

void TQXMForm::mail_BtnEnable(bool on)
{
    // The button at index 10 is used without a null test, so the tool bar has to be built before
    // the mail desk calls this.
    Btn_BaseTools[10]->set_S_Enabled(on);
}

void TQXMForm::mail_BtnNormal(bool normal)
{
    setRgtBtn_Ope_Mail(normal);
}

void TQXMForm::mail_Flash(bool on)
{
    setFsAtn_NewMail(on);
}

// ---- the club desk

void TQXMForm::club_BtnEnable(bool on)
{
    // The slot may still be empty while the tool bar is not built; the request is then dropped and
    // not remembered for later.
    if (Btn_BaseTools[6])
        Btn_BaseTools[6]->setEnabled(on);
}

void TQXMForm::club_Flash(bool on)
{
    setFsAtn_NewGpInfo(on);
}

void TQXMForm::club_ShowDgm(const TKZHanvoSmcDgm &dgm)
{
    // The diagram is shown with the fixed kind GRP_CHAT_ROOM, so the caller cannot choose another
    // origin for it.
    show_DgmStudy(dgm, TFrameUsGrp::GRP_CHAT_ROOM);
}

void TQXMForm::club_GiftAnswer(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, int opemark, int grpid,
                               const QString &cmsnct)
{
    // The answer to a gift is handed from the club side to the wallet desk, which handles the
    // money. With no wallet desk the answer is dropped.
    if (m_WalletDesk)
        m_WalletDesk->grp_SdMnyOk(sdmobj, nowfdct, opemark, grpid, cmsnct);
}

void TQXMForm::club_GiftError(int errcode)
{
    if (m_WalletDesk)
        m_WalletDesk->grp_SdMnyErr(errcode);
}

bool TQXMForm::club_CanRgsScrCnt()
{
    // False covers two cases: there is no contest desk yet, or its kept state has scrcnt_active
    // off. The flag is read afresh on each call.
    return m_CntDesk && m_CntDesk->keep().scrcnt_active;
}

void TQXMForm::qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                        const QStringList &uslist, int32_t rgscount)
{
    // The contest zone's answer is relayed unchanged. wire_Desks makes and drops the club desk, so
    // an answer that comes while there is none is lost, not queued.
    if (m_ClubDesk)
        m_ClubDesk->qxcnt_Rec_GrpScrCt_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
}

void TQXMForm::qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct)
{
    if (m_ClubDesk)
        m_ClubDesk->qxcnt_Rec_GrpScrCt_Cancel(bchid, mnytp, mnycpt, nowfdct);
}

void TQXMForm::qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                        const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    if (m_ClubDesk)
        m_ClubDesk->qxcnt_Rec_GrpScrCntSfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
}

// ---- the window's club lookups

KZUsGrp_GrpInfo *TQXMForm::get_OneGroupClrInfo(int32_t grpid) const
{
    // Null can mean that there is no club desk or that the desk gave null for the id. Callers have
    // to test it, as wlt_FindClub does.
    return m_ClubDesk ? m_ClubDesk->get_OneGroupClrInfo(grpid) : nullptr;
}

TKZUserGroup *TQXMForm::cnt_OwnClub()
{
    // The desk's smart pointer keeps ownership. The caller must not delete the object or keep the
    // pointer past the life of the desk.
    return m_ClubDesk ? m_ClubDesk->SelfGrp_Obj.get() : nullptr;
}

int32_t TQXMForm::get_GroupLogoImgidx(int32_t grpid) const
{
    // Without a desk the answer is -1 and not 0, because 0 would be a valid list index.
    return m_ClubDesk ? m_ClubDesk->get_GroupLogoImgidx(grpid) : -1;
}

QString TQXMForm::get_GroupName(int32_t grpid) const
{
    return m_ClubDesk ? m_ClubDesk->get_GroupName(grpid) : QString();
}

void TQXMForm::sgrp_UsIfStsChg(const TTenroUserInfo &usif)
{
    if (m_ClubDesk)
        m_ClubDesk->sgrp_UsIfStsChg(usif);
}

void TQXMForm::sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    if (m_ClubDesk)
        m_ClubDesk->sgrp_UsScmDgm(dgminfo);
}
