// The club contest dialog (type 43): its maker, its requests and the zone's side of its replies.
#include "CQXMForm.h"

#include "dlgfrms/CDlgGrpCtRgsNt.h"
#include "CDlgQXGrpJnCnt.h"
#include "CFmQXArea.h"
#include "CKZGpFundMnger.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IKZGrpWnds.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXCntZoneKeep.h"
#include "CQXMCntDesk.h"
#include "CTenroUserOBJ.h"
#include "IKZGrpCntHost.h"

#include <QPointer>

namespace qxmform_grpcnt {

class TKZShellGrpCntHost : public IKZGrpCntHost
{
public:
    explicit TKZShellGrpCntHost(TQXMForm *form) : m_Form(form) { }
    void dSnd_GrpCnt_AppScrCt(int32_t grpid, int32_t bchid, const QStringList &ids) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_AppScrCt(grpid, bchid, ids);
    }
    void dSnd_GrpCnt_CnlScrCt(int32_t grpid, int32_t bchid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_CnlScrCt(grpid, bchid);
    }
    void dSnd_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_AppJSPtp(rootid, cnid, grpid, bchid);
    }
    void dSnd_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                              const QStringList &ids) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_AppUsVtp(rootid, cnid, grpid, bchid, ids);
    }
    void dSnd_GrpCnt_HisInfo(int32_t grpid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_HisInfo(grpid);
    }
    void dSnd_GrpCnt_JSCtInfo(int32_t grpid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GrpCnt_JSCtInfo(grpid);
    }
    bool can_RgsScrCnt() const override { return m_Form->cnt_Desk() && m_Form->cnt_Desk()->keep().scrcnt_active; }
    QString err_Text(int32_t code) const override { return m_Form->get_ErrorResultString(code); }
    std::vector<const TKZQXContestInfo *> grp_JSContests() const override
    {
        std::vector<const TKZQXContestInfo *> out;
        if (!m_Form->QXCntGm_Mng)
            return out;
        for (const TKZQXContestInfo *root : m_Form->QXCntGm_Mng->get_AllJSInfo_ByTp(2))
            if (root)
                for (const TKZQXContestInfo *c :
                     m_Form->QXCntGm_Mng->get_AllJSSubInfo(QString(root->qxcnt_seqid), true))
                    if (c)
                        out.push_back(c);
        return out;
    }
    QString grp_Name(int32_t grpid) const override
    {
        const KZUsGrp_GrpInfo *g = m_Form->get_OneGroupClrInfo(grpid);
        return g ? g->qxgrp_name : QString();
    }

private:
    TQXMForm *m_Form;
};

} // namespace qxmform_grpcnt

void TQXMForm::ini_GrpCntDlg()
{
    if (!m_GrpCntHost)
        m_GrpCntHost = std::make_unique<qxmform_grpcnt::TKZShellGrpCntHost>(this);
    m_GrpDlgMakers[DGTP_GRPCNT] = [this]() -> QWidget * {
        if (!USER_INFO || !USER_INFO->ustype_IsInQXGroup())
            return nullptr;
        auto *dlg = new TDlgQXGrpJnCnt([this] { return SelfGrp_Obj.get(); }, m_GrpCntHost.get());
        gnrlTargets().grpcnt_dlg = dlg;
        connect(dlg, &QObject::destroyed, dlg, [dlg] {
            if (gnrlTargets().grpcnt_dlg == dlg)
                gnrlTargets().grpcnt_dlg = nullptr;
        });
        return dlg;
    };
}

TDlgQXGrpJnCnt *TQXMForm::getDlg_GrpCnt() const
{
    return dynamic_cast<TDlgQXGrpJnCnt *>(getDlg_ByDgTpid(DGTP_GRPCNT));
}

// A booked registration or cancellation goes into the club model (the unit's state, its five
// members, the fund after the fee) before the dialog rebuilds its page; the club page tells it.
void TQXMForm::qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                        const QStringList &uslist, int32_t rgscount)
{
    if (!SelfGrp_Obj)
        return;
    if (!nowfdct.isEmpty())
        sgrp_RecGpFndChg(nowfdct);
    KZUsGrp_GUnit *u = SelfGrp_Obj->getUnitRcd(bchid);
    if (!u)
        return;
    u->GrpScrCt_AppOk(&uslist);
    QStringList nicks;
    for (const QString &id : uslist) {
        const KZUsGrp_GUser *m = SelfGrp_Obj->getUserRcd(id);
        nicks << (m ? m->guser_name : id);
    }
    const TQxCtRgsStsInfoMngCtrl *counts = frame_area ? frame_area->core().rgsCounts() : nullptr;
    sgrp_AddWebShowMsg(TKZWebMsgUtil::getGrpScrCntAppOkHtml(
        u->gunit_name, u->get_ChsTypeString(), mnycpt, get_MnyKindCaption(mnytp), nicks, rgscount,
        counts ? counts->get_GrpScrCt_NeedCt(u->gunit_chstype, u->gunit_level) : 0));
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_AppScrPtp(bchid, uslist);
    if (SETTING_DIC && SETTING_DIC->INFO_USER_IsGrpCtRmd && USER_INFO && uslist.contains(USER_INFO->user_id))
        show_GrpCtRgsNote();
}

// Modal for the user, but not run in a loop of its own: the messages behind it go on being
// handled while it counts down.
void TQXMForm::show_GrpCtRgsNote()
{
    auto *dlg = new TDlgGrpCtRgsNt;
    connect(dlg, &QDialog::finished, this, [this, dlg](int rc) {
        const bool note = dlg->act_note, accept = dlg->act_gpct;
        dlg->deleteLater();
        if (rc != 1 || (note && accept) || !SETTING_DIC)
            return;
        const bool changed = SETTING_DIC->INFO_USER_IsAcGrpCt != accept;
        SETTING_DIC->INFO_USER_IsGrpCtRmd = note;
        SETTING_DIC->INFO_USER_IsAcGrpCt = accept;
        SETTING_DIC->saveSettingInfo();
        if (changed)
            dotrs_ReqUpdateUserSetInfo();
    });
    if (m_GrpCtNoteRunner) {
        m_GrpCtNoteRunner(*dlg);
        return;
    }
    dlg->setWindowModality(Qt::ApplicationModal);
    set_DlgInSFmCenter(dlg);
    dlg->show();
}

void TQXMForm::qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct)
{
    if (!SelfGrp_Obj)
        return;
    if (!nowfdct.isEmpty())
        sgrp_RecGpFndChg(nowfdct);
    KZUsGrp_GUnit *u = SelfGrp_Obj->getUnitRcd(bchid);
    if (!u)
        return;
    u->GrpScrCt_Cancel();
    sgrp_AddWebShowMsg(TKZWebMsgUtil::getGrpScrCntCancelHtml(u->gunit_name, u->get_ChsTypeString(), mnycpt,
                                                             get_MnyKindCaption(mnytp)));
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_CancelScrPtp(bchid);
}

// A unit of the own club won money or diamonds in a team score contest: the fund, the unit's
// registration, the earnings history and, for the first two places, the club page.
void TQXMForm::qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                        const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    if (!SelfGrp_Obj)
        return;
    if (!nowfd.isEmpty())
        sgrp_RecGpFndChg(nowfd);
    KZUsGrp_GUnit *u = SelfGrp_Obj->getUnitRcd(bchid);
    if (!u)
        return;
    const QStringList members = u->gunit_cnt_scr.ctgrp_uslst;
    if (u->gunit_cnt_scr.ctgrp_cntstus == 4) {
        u->gunit_cnt_scr.ctgrp_ctid_clrct.clear();
        u->gunit_cnt_scr.ctgrp_cntstus = -1;
    }
    bool ok = false;
    qint64 won = winmny.toLongLong(&ok);
    if (!ok)
        won = 0;
    const TKZQXContestInfo *cnt = QXCntGm_Mng ? QXCntGm_Mng->get_ContestInfo(cntid) : nullptr;
    if (won > 0 || rwddmd > 0) {
        TKZQXGroupWinCntObj w;
        w.wct_bchid = bchid;
        w.wct_bchname = u->gunit_name;
        if (cnt)
            w.wct_cttp = QString::number(cnt->qxcnt_level);
        w.wct_mytp = mnytp;
        w.wct_count = winmny;
        w.wct_position = winseq;
        w.wct_date = TTenroUtils::get_SysNowDate();
        for (const QString &id : members)
            if (const KZUsGrp_GUser *m = SelfGrp_Obj->getUserRcd(id))
                w.wct_uslst << m->guser_name;
        if (SelfGrp_Obj->GpFnd_Mnger)
            SelfGrp_Obj->GpFnd_Mnger->addOne_WnCntRcd(&w);
        if (IKZGrpMnyDlg *m = grp_MnyDlg())
            m->addNew_WnCnt(w);
    }
    if (winseq == 1 || winseq == 2)
        sgrp_AddWebShowMsg(TKZWebMsgUtil::getGrpScrCntWinHtml(
            cnt, u->gunit_name, tenroText(winseq == 1 ? "QXGM_WINNAME_1" : "QXGM_WINNAME_2"), winmny,
            get_MnyKindCaption(mnytp), rwddmd));
}
