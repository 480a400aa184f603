/*
 * Connects the contest code to the main window's club data and dialogs. A contest type is turned
 * into a dialog type and the dialog is looked up in the form's register; show_Info and show_CrtDlg
 * can also have a new one made by the form's shared dialog maker. Contest records come through
 * m_CsmCntLookup, which the zone supplies. ini_SubDlgs makes the sub-dialogs and hooks them into
 * globals used by the creation dialogs and the console; until it has run, calls that need them
 * return their "not shown" result. Team contest replies go straight on to the club desk.
 */
#include "CQXMClubContests.h"
#include "CQXMForm.h"

#include "CDbListStrPkg.h"
#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtCrtBase.h"
#include "CKZFormStyle.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXCntZoneKeep.h"
#include "CQXMClubDesk.h"
#include "CQXMCntDesk.h"
#include "CQXMCsmCntDlgs.h"
#include "CQXMDlgMnger.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "ICsmCntSubDlgs.h"
#include "IQXCntEnv.h"
#include "dlgfrms/CDlgCntRemind.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The zone's limit opener must not outlive the dialogs it points at.
void release_SubDlgs(ICsmCntSubDlgs *d)
{
    if (d && qxCntEnv().RGSLMT_DLGS == csmRgsLmtDlgs(d))
        qxCntEnv().RGSLMT_DLGS = nullptr;
    // The hooks are cleared only while this set is still the current one, so releasing an old set
    // does not unhook a newer one.
    if (csmCntSubDlgs() == d) {
        set_CsmCntSubDlgs(nullptr);
        TDlgCsmCtCrtBase::rgs_Picker = nullptr;
        TDlgCsmCntManage::vtb_DlgOpener = nullptr;
        TDlgCsmCntManage::rgs_MoveDlgOpener = nullptr;
    }
    delete d;
}

// Gives null both for a null widget and for a dialog that is not a console, so callers need only
// one check.
TQXMClubContests::ICsmCntConsole *as_Console(QWidget *w)
{
    return dynamic_cast<TQXMClubContests::ICsmCntConsole *>(w);
}

} // namespace

TQXMClubContests::TQXMClubContests(TQXMForm &form) : m_F(form)
{
}

// Once ini_SubDlgs has made a set, destroying m_SubDlgs runs release_SubDlgs, which takes back the
// global hooks before the set is deleted.
TQXMClubContests::~TQXMClubContests() = default;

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

// When the club is unknown, name keeps the value the caller gave it.
bool TQXMClubContests::find_Club(int32_t grpid, QString &name) const
{
    const KZUsGrp_GrpInfo *g = m_F.get_OneGroupClrInfo(grpid);
    if (!g)
        return false;
    name = g->qxgrp_name;
    return true;
}

void TQXMClubContests::show_Info(const TKZQXCsmCntClrInfo &rec, bool onlyOpen)
{
    if (!m_F.QXMDlg_Mnger)
        return;
    // Type 0 means the contest type is outside 11 to 16, so there is no view for it.
    const int dgtp = info_DlgType(rec.get_CsmCnt_Type());
    if (!dgtp)
        return;
    QWidget *dlg = m_F.m_Boxes.reg_Dlg(dgtp);
    if (!dlg) {
        if (onlyOpen || !m_F.m_CntDlgMaker)
            return;
        dlg = m_F.m_CntDlgMaker(dgtp);
        if (!dlg)
            return;
        m_F.QXMDlg_Mnger->add_Dlg(dgtp, dlg, true);
    }
    // The record is filled in before the visibility check, so a registered but hidden view is
    // updated too and a new one is never shown empty.
    if (ICsmCntConsole *c = as_Console(dlg))
        c->to_ShowCntClrInfo(rec);
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else if (!onlyOpen) {
        m_F.m_Boxes.show_Centered(dlg);
    }
}

void TQXMClubContests::game_Changed(const QString &gmid)
{
    if (m_F.QXCsmCntDlgs_Links)
        m_F.QXCsmCntDlgs_Links->ntf_GmChanged(gmid);
}

void TQXMClubContests::remind_Start(int32_t rmid, const QString &cnttype)
{
    TTENROSettingInfoDic *set = m_F.SETTING_DIC.get();
    if (!m_F.Is_SelfShowWnd || !set || !set->INFO_SYS_CNTSTARTREMIND)
        return;
    // The player is looking at that room already.
    const bool looking = m_F.m_Tabs.active_Room() == rmid && m_F.isActiveWindow() && !m_F.isMinimized();
    if (looking)
        return;
    QString text = tenroText("QXCNT_MSG_CTSTART");
    text.replace(QStringLiteral("%2%"), cnttype);
    text.replace(QStringLiteral("%1%"), QString::number(rmid));
    // The box has no parent and is deleted below. exec runs an event loop in which it could be
    // destroyed, so the QPointer is tested before each later use; deleting a null pointer does
    // nothing.
    QPointer<TDlgCntRemind> dlg = new TDlgCntRemind;
    dlg->set_ShowInfo(text);
    int rc = 2;
    if (m_RemindRunner) {
        rc = m_RemindRunner(*dlg);
    } else {
        const QScreen *scr = QGuiApplication::primaryScreen();
        const QRect wa = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
        // Centres the box in the work area: with 1024 by 768 at 0,0 and a box of 400 by 200 it
        // goes to 312,284.
        dlg->move(wa.x() + (wa.width() - dlg->width()) / 2, wa.y() + (wa.height() - dlg->height()) / 2);
        TKZFormStyle::set_StayOnTop(dlg, true);
        rc = dlg->exec();
        if (dlg)
            TKZFormStyle::set_StayOnTop(dlg, false);
    }
    if (rc == 1 && dlg && m_F.SETTING_DIC) {
        // The check box means "do not remind", the setting means "remind", hence the negation. The
        // settings are written only when the value really changes.
        const bool want = !dlg->ChkBx_NotRmd->isChecked();
        if (want != m_F.SETTING_DIC->INFO_SYS_CNTSTARTREMIND) {
            m_F.SETTING_DIC->INFO_SYS_CNTSTARTREMIND = want;
            m_F.SETTING_DIC->saveSettingInfo();
        }
    }
    delete dlg.data();
    m_F.m_Entry.come_In(rmid);
    m_F.raise();
    m_F.activateWindow();
}

QWidget *TQXMClubContests::view(int32_t cnttype, bool tofront)
{
    QWidget *dlg = info_Dlg(cnttype);
    if (dlg && tofront)
        m_F.m_Boxes.to_Front(dlg);
    return dlg;
}

// Unlike view, this leaves a hidden dialog where it is, but still returns it; null means none is
// registered for the format.
QWidget *TQXMClubContests::visible_View(int32_t cnttype, bool tofront)
{
    QWidget *dlg = info_Dlg(cnttype);
    if (dlg && dlg->isVisible() && tofront)
        m_F.m_Boxes.to_Front(dlg);
    return dlg;
}

QWidget *TQXMClubContests::view_Of(const QString &cntid, bool tofront)
{
    const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
    if (!rec)
        return nullptr;
    QWidget *dlg = visible_View(rec->get_CsmCnt_Type(), tofront);
    // A console of the same format that shows another contest is not this one's.
    const ICsmCntConsole *c = as_Console(dlg);
    return c && c->get_CsmCntSeqId() == cntid ? dlg : nullptr;
}

int TQXMClubContests::contact_Form(int32_t chstype, QWidget *prntdlg, TCsmCntRgsContact &contact)
{
    if (!m_SubDlgs || m_F.isHidden())
        return 2;
    return m_SubDlgs->show_RgsContactForm(prntdlg, chstype, contact);
}

// Opens only for an official-contest manager and a contest of type CSMCT_GDB whose record still
// allows the edit. A refusal with a reason is shown to the user, one without a reason stays
// silent.
int TQXMClubContests::limit_Editor(const QString &cntid)
{
    const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
    const TTenroUserInfo *me = m_F.USER_INFO.get();
    if (!m_SubDlgs || !rec || !me || !me->ustype_IsQXCntMng() || rec->qxcsmct_cttype != CSMCT_GDB)
        return 2;
    QString err;
    if (!rec->mngvd_CanEdRgs(err)) {
        if (!err.isEmpty())
            m_F.m_Boxes.show_Msg(err);
        return 2;
    }
    return m_SubDlgs->show_MngUpdRgsLmt(nullptr, rec);
}

// May be called again: the environment and hooks are set anew, while an existing set of
// sub-dialogs is kept.
void TQXMClubContests::ini_SubDlgs()
{
    TCsmCntSubDlgsEnv env;
    // Runs when the list is asked for, so it gives the clubs the desk holds at that moment, or an
    // empty list without a desk.
    env.clubs = [this] {
        QList<QPair<int32_t, QString>> out;
        if (m_F.m_ClubDesk)
            for (const KZUsGrp_GrpInfo *g : m_F.m_ClubDesk->GrpInfo_LstMng->get_GroupList())
                if (g)
                    out.append({g->qxgrp_id, g->qxgrp_name});
        return out;
    };
    if (m_F.RES_MIX)
        env.contactLines = m_F.RES_MIX->CtRgsAtIf_List;
    set_CsmCntSubDlgsEnv(env);
    // The pointer is moved into one with release_SubDlgs as its deleter; with the plain deleter
    // the global hooks would be left pointing at freed dialogs.
    if (!m_SubDlgs)
        m_SubDlgs = decltype(m_SubDlgs)(make_CsmCntSubDlgs().release(), &release_SubDlgs);
    qxCntEnv().RGSLMT_DLGS = csmRgsLmtDlgs(m_SubDlgs.get());
    set_CsmCntSubDlgs(m_SubDlgs.get());
    // The creation dialogs' limit pickers and the console's pairing tables and moves.
    TDlgCsmCtCrtBase::rgs_Picker = [](QWidget *owner, int32_t cttype, TKZQXCsmCntRgsRstnInfo &lmt) {
        // The current set is fetched at each call instead of being captured, so the picker answers
        // false when there is none.
        ICsmCntSubDlgs *d = csmCntSubDlgs();
        return d && d->show_RgsLmtPicker(owner, lmt.csmctrgs_mark, cttype, lmt);
    };
    TDlgCsmCntManage::vtb_DlgOpener = [this](QWidget *owner, const QString &cntid, bool editable) {
        ICsmCntSubDlgs *d = csmCntSubDlgs();
        const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
        // -1 tells the console that nothing could be opened, as opposed to a result from the
        // dialog itself.
        if (!d || !rec)
            return -1;
        const IQXCntZone *zone = qxCntEnv().ZONE;
        std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
        const int r = d->show_VtbMng(owner, zone ? zone->get_CsmCntBaseInfo(cntid) : nullptr, rec, !editable, &newvtb);
        // GRPPCHG leaves its order to the console, which sends it here.
        if (r == 1 && !newvtb.empty()) {
            // out only borrows the packages. newvtb owns them and frees them when the lambda
            // returns, so they must stay alive until the send call is done.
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
        return d && rec ? d->show_RgsUsMove(owner, rec) : -1;
    };
}

ICsmCntSubDlgs *TQXMClubContests::sub_Dlgs() const
{
    return m_SubDlgs.get();
}

int TQXMClubContests::crt_DlgType(int32_t cnttype)
{
    // Indexed by type minus 11, so the order must follow the type numbers: 13 gives index 2, the
    // GDB dialog, while 10 and 17 give 0, which callers take as no dialog. info_DlgType keeps the
    // same order.
    static const int types[6] = {DGTP_CSMCRT_FQ,  DGTP_CSMCRT_PDB, DGTP_CSMCRT_GDB,
                                 DGTP_CSMCRT_GPG, DGTP_CSMCRT_PRT, DGTP_CSMCRT_PLG};
    return cnttype >= 11 && cnttype <= 16 ? types[cnttype - 11] : 0;
}

int TQXMClubContests::info_DlgType(int32_t cnttype)
{
    static const int types[6] = {DGTP_CSMCTIF_FQ,  DGTP_CSMCTIF_PDB, DGTP_CSMCTIF_GDB,
                                 DGTP_CSMCTIF_GPG, DGTP_CSMCTIF_PRT, DGTP_CSMCTIF_PLG};
    return cnttype >= 11 && cnttype <= 16 ? types[cnttype - 11] : 0;
}

// Only looks in the register and never makes a dialog; null means the type is unknown or its view
// was not made yet.
QWidget *TQXMClubContests::info_Dlg(int32_t cnttype) const
{
    const int t = info_DlgType(cnttype);
    return t ? m_F.m_Boxes.reg_Dlg(t) : nullptr;
}

QWidget *TQXMClubContests::crt_Dlg(int32_t cnttype)
{
    const int t = crt_DlgType(cnttype);
    return t ? m_F.m_Boxes.reg_Dlg(t) : nullptr;
}

void TQXMClubContests::show_CrtDlg(int32_t cnttype)
{
    const int dgtp = crt_DlgType(cnttype);
    // Official-contest managers create without a limit.
    if (!m_F.USER_INFO || !m_F.USER_INFO->ustype_IsQXCntMng()) {
        // The built-in defaults stand in while the rule table is not loaded.
        static const TKZPmtRuleVals dft;
        const int32_t limit = m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->Vals.pmt_csmct_maxct : dft.pmt_csmct_maxct;
        const int running = m_OwnRunningCsmCnt ? m_OwnRunningCsmCnt() : 0;
        // The limit counts contests already running: with a limit of 3, a user running 2 may open
        // the wizard and one running 3 gets the message. Without m_OwnRunningCsmCnt the count is
        // 0.
        if (running >= limit) {
            m_F.m_Boxes.show_Msg(
                tenroText("QXCSMCT_MSG_MAXCSMCUT").replace(QStringLiteral("%1%"), QString::number(limit)));
            return;
        }
    }
    if (dgtp && m_F.m_CntDlgMaker)
        m_F.m_Boxes.open_RegDlg(dgtp, [this, dgtp] { return m_F.m_CntDlgMaker(dgtp); });
}

void TQXMClubContests::close_CrtDlg(int32_t cnttype)
{
    if (QWidget *d = crt_Dlg(cnttype))
        d->close();
}

// Hands out the maker itself, not a copy, so an assignment changes what both show_Info and
// show_CrtDlg create. Whoever chains in front must keep the previous maker and call it for types
// it does not handle.
std::function<QWidget *(int)> &TQXMClubContests::dlg_Maker()
{
    return m_F.m_CntDlgMaker;
}

bool TQXMClubContests::can_RgsTeamCnt()
{
    return m_F.m_Cnt.can_RgsScrCnt();
}

void TQXMClubContests::team_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                  const QStringList &uslist, int32_t rgscount)
{
    // Without a club desk the reply is dropped and not kept for later; the same holds for the two
    // replies below.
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
