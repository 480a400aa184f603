// The club contest dialog (type 43): its maker, its requests and the zone's side of its replies.
#include "CQXMForm.h"

#include "CDlgQXGrpJnCnt.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXCntZoneKeep.h"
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
    bool can_RgsScrCnt() const override { return m_Form->QXCnt_Keep && m_Form->QXCnt_Keep->scrcnt_active; }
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
// members, the fund after the fee) before the dialog rebuilds its page.
void TQXMForm::qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t, const QString &, const QString &nowfdct,
                                        const QStringList &uslist, int32_t)
{
    if (SelfGrp_Obj) {
        if (KZUsGrp_GUnit *u = SelfGrp_Obj->getUnitRcd(bchid))
            u->GrpScrCt_AppOk(&uslist);
        if (!nowfdct.isEmpty())
            SelfGrp_Obj->group_mnycount = nowfdct;
    }
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_AppScrPtp(bchid, uslist);
}

void TQXMForm::qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t, const QString &, const QString &nowfdct)
{
    if (SelfGrp_Obj) {
        if (KZUsGrp_GUnit *u = SelfGrp_Obj->getUnitRcd(bchid))
            u->GrpScrCt_Cancel();
        if (!nowfdct.isEmpty())
            SelfGrp_Obj->group_mnycount = nowfdct;
    }
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_CancelScrPtp(bchid);
}
