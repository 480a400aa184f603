/*
 * Opens the contest sub-dialogs and turns their results into 1 or 2, a bool, or a changed record.
 * Callers reach the implementation through a held pointer, which this code does not own and which
 * stays null until it is set. A separate environment supplies the club list and the contact form's
 * lines, so it has to be stored before the dialogs that read it are opened. The dialogs built here
 * run through runModal, and the caller's data is written only after a result of 1.
 */
#include "CDlgCmRgsUsOpe.h"
#include "CDlgCmRtLmtInfo.h"
#include "CDlgCmRtLmtGrpAsg.h"
#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCmRtLmtUIdAsg.h"
#include "CDlgCsmCtMngUpdRgsLmt.h"
#include "CDlgCsmCtRgsAtcIf.h"
#include "CDlgCsmVtbMng.h"
#include "CKZQXCsmCntLvRows.h"
#include "CKZQXContestInfo.h"
#include "CTenroContext.h"
#include "ICsmCntSubDlgs.h"
#include "IMainWndLookup.h"

#include <QGuiApplication>
#include <QScreen>

namespace ccsmcntsubdlgs {

// Returning a reference to the pointer lets the getter and the setter share one place. The pointer
// is null until the first set, and nothing here deletes what it points to.
ICsmCntSubDlgs *&held()
{
    static ICsmCntSubDlgs *h = nullptr;
    return h;
}

TCsmCntSubDlgsEnv &env()
{
    static TCsmCntSubDlgsEnv e;
    return e;
}

// Ownerless, on top, centred on the screen, modal; its result.
int runModal(QDialog &d)
{
    d.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The size is read after the caller has filled the dialog. With no primary screen the move is
    // skipped and Qt places the window.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        d.move(s->availableGeometry().center() - QPoint(d.width() / 2, d.height() / 2));
    return d.exec();
}

class TCsmCntSubDlgs final : public ICsmCntSubDlgs, public IQXCsmRgsLmtDlgs
{
public:
    int show_VtbMng(QWidget *, const TKZQXContestInfo *ctbsobj, const TKZQXCsmCntClrInfo *cmclrobj, bool onlyView,
                    std::vector<std::unique_ptr<TDbListStrPkg>> *newvtb) override
    {
        // A missing record or a format outside PDB..PRT gives 2, the same answer as a cancel, so
        // the caller cannot tell them apart.
        if (!cmclrobj || cmclrobj->qxcsmct_cttype < CSMCT_PDB || cmclrobj->qxcsmct_cttype > CSMCT_PRT)
            return 2;
        // Without the summary the dialog still loads: the record carries all it shows.
        const TKZQXContestInfo none;
        TDlgCsmVtbMng d;
        d.ini_RgsUsListInfo(ctbsobj ? ctbsobj : &none, cmclrobj);
        // The view-only request takes effect for GDB alone; for the other formats the flag is
        // ignored.
        if (onlyView && cmclrobj->qxcsmct_cttype == CSMCT_GDB)
            d.setSkin_OnlyView();
        const int r = runModal(d);
        // The lists are moved out while the dialog still exists. After a cancel the caller's
        // vector keeps what it held.
        if (r == 1 && newvtb)
            *newvtb = std::move(d.newvtb);
        return r == 1 ? 1 : 2;
    }

    int show_RgsUsMove(QWidget *, const TKZQXCsmCntClrInfo *cmclrobj) override
    {
        if (!cmclrobj || cmclrobj->qxcsmct_cttype < CSMCT_FQ || cmclrobj->qxcsmct_cttype > CSMCT_GPG)
            return 2;
        // Both dialogs share a base class, so filling and running them is the same code; only GPG
        // needs its own one.
        std::unique_ptr<TDlgCmRgsUsOpeBase> d;
        if (cmclrobj->qxcsmct_cttype == CSMCT_GPG)
            d = std::make_unique<TDlgCmRgsUsOpeGpg>();
        else
            d = std::make_unique<TDlgCmRgsUsOpeDb>();
        d->ini_AllData(cmclrobj);
        return runModal(*d) == 1 ? 1 : 2;
    }

    bool show_RgsLmtScr(QWidget *, TKZQXCsmCntRgsRstnInfo &rgsobj) override
    {
        TDlgCmRtLmtScrAsg d;
        d.to_ShowAndSetData(rgsobj);
        if (runModal(d) != 1)
            return false;
        // The limit is taken over from the dialog's own record, so a cancel above leaves rgsobj
        // untouched.
        rgsobj.reSet_LmtIf(&d.rgslmtobj);
        return true;
    }

    bool show_RgsLmtGrp(QWidget *, TKZQXCsmCntRgsRstnInfo &rgsobj) override
    {
        TDlgCmRtLmtGrpAsg d;
        d.to_ShowAndSetData(rgsobj, env().clubs ? env().clubs() : QList<TDlgCmRtLmtGrpAsg::TClub>());
        if (runModal(d) != 1)
            return false;
        rgsobj.reSet_LmtIf(&d.rgslmtobj);
        return true;
    }

    bool show_RgsLmtUId(QWidget *, int32_t cnttype, TKZQXCsmCntRgsRstnInfo &rgsobj) override
    {
        TDlgCmRtLmtUIdAsg d;
        d.to_ShowAndSetData(cnttype, rgsobj);
        if (runModal(d) != 1)
            return false;
        rgsobj.reSet_LmtIf(&d.rgslmtobj);
        return true;
    }

    int show_MngUpdRgsLmt(QWidget *, const TKZQXCsmCntClrInfo *cmclrobj) override
    {
        if (!cmclrobj)
            return 2;
        const TKZQXCsmCntClrInfo &c = *cmclrobj;
        TDlgCsmCtMngUpdRgsLmt d;
        const auto &r = c.qxcsmct_rrgslist;
        const QString set1 = c.qxcsmct_gpnmlist.value(0), set2 = c.qxcsmct_gpnmlist.value(1);
        // The editor is prefilled with two clubs only when both sides exist and each is limited to
        // exactly one group; entry 0 of the description then holds the club id as text. Otherwise
        // the shorter ini_Data leaves the clubs out. The null tests must come before the calls on
        // r[0] and r[1].
        if (r.size() >= 2 && r[0] && r[1] && r[0]->Is_LmtOnlyOneGrp() && r[1]->Is_LmtOnlyOneGrp()) {
            const int32_t g1 = r[0]->csmctrgs_dsc[0].toInt(), g2 = r[1]->csmctrgs_dsc[0].toInt();
            d.ini_Data(c.qxcsmct_mngvdst, c.qxcsmct_seqid, c.qxcsmct_name, set1, set2, d.groupName(g1), d.groupName(g2),
                       g1, g2);
        } else {
            d.ini_Data(c.qxcsmct_mngvdst, c.qxcsmct_seqid, c.qxcsmct_name, set1, set2);
        }
        return runModal(d) == 1 ? 1 : 2;
    }

    int show_RgsContactForm(QWidget *parent, int32_t chstype, TCsmCntRgsContact &contact) override
    {
        // The form is built on the first call and kept for later ones. The environment's contact
        // lines are read only at that moment, so a later change of them does not reach an existing
        // form.
        if (!m_Contact)
            m_Contact = std::make_unique<TDlgCsmCtRgsAtcIf>(TQXCtRgsAtIfDic::fromLines(env().contactLines));
        TDlgCsmCtRgsAtcIf &d = *m_Contact;
        d.do_SetChsTp(chstype);
        d.set_Parent(parent);
        if (runModal(d) != 1)
            return 2;
        contact.name = d.us_name;
        contact.phone = d.us_phone;
        contact.cardId = d.us_ctid;
        contact.level = d.us_sclev;
        contact.area = d.us_area;
        contact.address = d.us_address;
        return 1;
    }

    // The zone's opener of the limit dialogs: the picker edits a copy, kept only on OK.
    void show_RgsLmtAsg(int32_t kind, const TKZQXCsmCntClrInfo *csmobj, TKZQXCsmCntRgsRstnInfo *rgsobj) override
    {
        if (!rgsobj)
            return;
        // Without a contest object the picker gets contest type 0.
        TKZQXCsmCntRgsRstnInfo copy(*rgsobj);
        if (show_RgsLmtPicker(nullptr, kind, csmobj ? csmobj->qxcsmct_cttype : 0, copy))
            rgsobj->reSet_LmtIf(&copy);
    }

    // Viewing: the picker shows the limit with its controls off; only its close button works.
    void show_RgsLmtInfo(int32_t kind, const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmtobj) override
    {
        show_CmRtLmtInfo(kind, csmobj, lmtobj);
    }

private:
    std::unique_ptr<TDlgCsmCtRgsAtcIf> m_Contact;
};

} // namespace ccsmcntsubdlgs

void set_CsmCntSubDlgsEnv(const TCsmCntSubDlgsEnv &e)
{
    ccsmcntsubdlgs::env() = e;
}

std::unique_ptr<ICsmCntSubDlgs> make_CsmCntSubDlgs()
{
    return std::make_unique<ccsmcntsubdlgs::TCsmCntSubDlgs>();
}

ICsmCntSubDlgs *csmCntSubDlgs()
{
    return ccsmcntsubdlgs::held();
}

void set_CsmCntSubDlgs(ICsmCntSubDlgs *dlgs)
{
    ccsmcntsubdlgs::held() = dlgs;
}

// A cast across to the second base class of the object; it gives null for a null pointer or an
// implementation that lacks that interface.
IQXCsmRgsLmtDlgs *csmRgsLmtDlgs(ICsmCntSubDlgs *dlgs)
{
    return dynamic_cast<IQXCsmRgsLmtDlgs *>(dlgs);
}
