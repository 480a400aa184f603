// The club contest sub-dialogs as the main window holds and opens them.
#include "CQXMForm.h"
#include "CQXMClubDesk.h"

#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtCrtBase.h"
#include "CDbListStrPkg.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGroupListMng.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "ICsmCntSubDlgs.h"
#include "IQXCntEnv.h"

namespace cqxmform_csmsubdlgs {

// The zone's limit opener must not outlive the dialogs it points at.
void release(ICsmCntSubDlgs *d)
{
    // The opener is cleared only if it still belongs to this set, so one installed later by
    // another set survives. The comparison needs d alive, which is why it comes before the delete.
    if (d && qxCntEnv().RGSLMT_DLGS == csmRgsLmtDlgs(d))
        qxCntEnv().RGSLMT_DLGS = nullptr;
    // The static openers go together with the current set. One of them left in place could still
    // be called after the window it captured is gone.
    if (csmCntSubDlgs() == d) {
        set_CsmCntSubDlgs(nullptr);
        TDlgCsmCtCrtBase::rgs_Picker = nullptr;
        TDlgCsmCntManage::vtb_DlgOpener = nullptr;
        TDlgCsmCntManage::rgs_MoveDlgOpener = nullptr;
    }
    // Deleting comes last, when the shared pointers tested above no longer lead to these dialogs.
    delete d;
}

} // namespace cqxmform_csmsubdlgs

void TQXMForm::ini_CsmCntSubDlgs()
{
    TCsmCntSubDlgsEnv env;
    // The list is built anew at each call, so it shows the clubs known at that moment. Null
    // entries are skipped, and without a club desk the list is empty.
    env.clubs = [this] {
        QList<QPair<int32_t, QString>> out;
        if (m_ClubDesk)
            for (const KZUsGrp_GrpInfo *g : m_ClubDesk->GrpInfo_LstMng->get_GroupList())
                if (g)
                    out.append({g->qxgrp_id, g->qxgrp_name});
        return out;
    };
    if (RES_MIX)
        env.contactLines = RES_MIX->CtRgsAtIf_List;
    // The environment is set again on each run, while the dialogs below are made only once.
    set_CsmCntSubDlgsEnv(env);
    // The pointer is handed over to one with release() as its deleter, so dropping CsmCnt_SubDlgs
    // also clears the shared pointers and openers.
    if (!CsmCnt_SubDlgs)
        CsmCnt_SubDlgs = decltype(CsmCnt_SubDlgs)(make_CsmCntSubDlgs().release(), &cqxmform_csmsubdlgs::release);
    qxCntEnv().RGSLMT_DLGS = csmRgsLmtDlgs(CsmCnt_SubDlgs.get());
    set_CsmCntSubDlgs(CsmCnt_SubDlgs.get());
    // The creation dialogs' limit pickers and the console's pairing tables and moves.
    TDlgCsmCtCrtBase::rgs_Picker = [](QWidget *owner, int32_t cttype, TKZQXCsmCntRgsRstnInfo &lmt) {
        // The set is looked up when the picker is used, not captured. After it has been released
        // the lookup can give null, and the answer is then false.
        ICsmCntSubDlgs *d = csmCntSubDlgs();
        return d && d->show_RgsLmtPicker(owner, lmt.csmctrgs_mark, cttype, lmt);
    };
    TDlgCsmCntManage::vtb_DlgOpener = [this](QWidget *owner, const QString &cntid, bool editable) {
        ICsmCntSubDlgs *d = csmCntSubDlgs();
        const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
        // -1 says that nothing was opened, because either the dialogs or the contest record is
        // missing.
        if (!d || !rec)
            return -1;
        const IQXCntZone *zone = qxCntEnv().ZONE;
        std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
        // The dialog takes the opposite flag, so editable true is passed as false. Without a zone
        // the base record goes in as null.
        const int r = d->show_VtbMng(owner, zone ? zone->get_CsmCntBaseInfo(cntid) : nullptr, rec, !editable, &newvtb);
        // GRPPCHG leaves its order to the console, which sends it here.
        if (r == 1 && !newvtb.empty()) {
            // These are borrowed pointers, one for each package; newvtb keeps ownership and
            // outlives the sending below.
            std::vector<const TDbListStrPkg *> out;
            for (const auto &p : newvtb)
                out.push_back(p.get());
            if (TKZGnrlTrsBean *bean = gnrlTrsBean())
                bean->dSnd_CmC_CsVtbLst(cntid, 1, out);
        }
        return r;
    };
    TDlgCsmCntManage::rgs_MoveDlgOpener = [this](QWidget *owner, const QString &cntid) {
        ICsmCntSubDlgs *d = csmCntSubDlgs();
        const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
        // The result is the dialog's own code, or -1 when it could not be opened.
        return d && rec ? d->show_RgsUsMove(owner, rec) : -1;
    };
}

int TQXMForm::doShowDlg_CtRgsAtIf(int32_t chstype, QWidget *prntdlg, TCsmCntRgsContact &contact)
{
    // With no dialogs or a hidden window the form is not opened; 2 is returned and contact stays
    // as it was.
    if (!CsmCnt_SubDlgs || isHidden())
        return 2;
    return CsmCnt_SubDlgs->show_RgsContactForm(prntdlg, chstype, contact);
}

int TQXMForm::doShowDlg_CsmMngUpdRgsLmt(const QString &cntid)
{
    const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
    // The editor needs the dialogs, a known record, a logged-in user who is a contest manager, and
    // the contest kind CSMCT_GDB. If one of these fails, 2 is returned without a message.
    if (!CsmCnt_SubDlgs || !rec || !USER_INFO || !USER_INFO->ustype_IsQXCntMng() || rec->qxcsmct_cttype != CSMCT_GDB)
        return 2;
    QString err;
    // The record itself has the last word. Its reason is shown if it gives one, and the result is
    // 2 with or without a message.
    if (!rec->mngvd_CanEdRgs(err)) {
        if (!err.isEmpty())
            Show_KZFMsgDlg(err);
        return 2;
    }
    return CsmCnt_SubDlgs->show_MngUpdRgsLmt(nullptr, rec);
}
