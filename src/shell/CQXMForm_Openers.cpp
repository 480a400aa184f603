// Shared openers: the study dialogs (one per game, the owner dialog carried over), the download
// progress of the list dialogs, the contest dialogs and the contest start reminder.
#include "CQXMForm.h"

#include "CKZFormStyle.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CQXMDlgMnger.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IParamTable.h"
#include "dlgfrms/CDlgCntRemind.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

// ---- download progress

TQXMForm::IProgressDlg *TQXMForm::get_ProgressDlg(int msghd) const
{
    switch (msghd) {
    case 183:   // Go recordings
    case 173:   // courseware
    case 20357: // Chinese-chess recordings
    case 30357: // international-chess recordings
        // A listed kind whose dialog is not registered also gives null, so callers need one test
        // for both cases.
        return m_ProgressDlgs.value(msghd, nullptr);
    default: return nullptr;
    }
}

// Called with the size of a message and the part of it held so far. Kinds without a list dialog
// are ignored, and a hidden dialog is left as it is.
void TQXMForm::show_MsgRecLength(int msgid, qint64 msglen, qint64 held)
{
    IProgressDlg *d = get_ProgressDlg(msgid);
    if (!d)
        return;
    const QWidget *w = d->dlg_Widget();
    if (w && w->isVisible())
        d->set_UpDateProgess(msglen, held);
}

// ---- study dialogs

QWidget *TQXMForm::reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner)
{
    // chstype indexes both StudyDlg and StudyDlgOwner, so it must be 0 to 4. A refused dialog is
    // neither registered, shown nor deleted here; it stays with the caller.
    if (chstype < 0 || chstype > 4 || !dlg)
        return nullptr;
    QPointer<QWidget> owner;
    if (StudyDlg[chstype]) {
        // The owner is copied out before the slot is overwritten further down, otherwise a
        // carried-over owner would be lost.
        owner = StudyDlgOwner[chstype];
        QWidget *old = StudyDlg[chstype].data();
        StudyDlg[chstype] = nullptr;
        old->hide();
        // Deletion waits for the event loop, because this call may come from inside the old
        // dialog. Until then the old dialog still exists, which is why it is hidden first.
        old->deleteLater();
        // The own record list of the game and the user card make room for the new one.
        if (chstype == 0 && USSGF_DLG)
            if (QWidget *l = USSGF_DLG->dlg_Widget())
                l->hide();
        if (QWidget *info = getDlg_ByDgTpid(DGTP_USERINFO))
            info->hide();
    }
    StudyDlg[chstype] = dlg;
    // With carryowner the new dialog takes over the owner of the one it replaces. Without it, or
    // when the slot was empty, there is no owner and closing brings nothing back.
    StudyDlgOwner[chstype] = carryowner ? owner : QPointer<QWidget>();
    // Closing the study dialog brings back the list it was opened from.
    QPointer<QWidget> back = StudyDlgOwner[chstype];
    // The lambda holds its own QPointer, so a later change of the slot does not affect it, and a
    // list destroyed in the meantime reads as null.
    connect(dlg, &QObject::destroyed, this, [back] {
        if (back)
            back->show();
    });
    // While full-screen contest windows are registered, a study dialog of game 1 is kept on top so
    // that they do not cover it.
    if (chstype == 1 && CtGmDlg_List && CtGmDlg_List->get_DlgCount() > 0)
        TKZFormStyle::set_StayOnTop(dlg, true);
    showDlg_InCenter(dlg);
    return dlg;
}

// ---- contest dialogs

int TQXMForm::get_CsmCrtDlgType(int32_t cntype)
{
    // The order of this table is the contest type minus 11: type 13 gives types[2], which is
    // DGTP_CSMCRT_GDB. Types outside 11 to 16 give 0, which callers take as no dialog.
    static const int types[6] = {DGTP_CSMCRT_FQ,  DGTP_CSMCRT_PDB, DGTP_CSMCRT_GDB,
                                 DGTP_CSMCRT_GPG, DGTP_CSMCRT_PRT, DGTP_CSMCRT_PLG};
    return cntype >= 11 && cntype <= 16 ? types[cntype - 11] : 0;
}

// The counterpart of get_CsmCrtDlgType for the information dialogs. Both tables must keep the same
// order, since one contest type indexes either of them.
int TQXMForm::get_CsmIfDlgType(int32_t cntype)
{
    static const int types[6] = {DGTP_CSMCTIF_FQ,  DGTP_CSMCTIF_PDB, DGTP_CSMCTIF_GDB,
                                 DGTP_CSMCTIF_GPG, DGTP_CSMCTIF_PRT, DGTP_CSMCTIF_PLG};
    return cntype >= 11 && cntype <= 16 ? types[cntype - 11] : 0;
}

void TQXMForm::toShowDlg_QxCntOpe()
{
    // The maker is handed over as a callback, so this method builds nothing itself. Without a
    // maker the call does nothing.
    if (m_CntDlgMaker)
        opn_RegDlg(DGTP_QXCNTOPE, [this] { return m_CntDlgMaker(DGTP_QXCNTOPE); });
}

// Opens the creation dialog of a contest type after checking how many contests the user already
// runs. The limit is tested before the type, so a user at the limit gets the message even for a
// type that has no dialog.
void TQXMForm::toShowDlg_CsmCntCrt(int32_t cntype)
{
    const int dgtp = get_CsmCrtDlgType(cntype);
    // Official-contest managers create without a limit.
    if (!USER_INFO || !USER_INFO->ustype_IsQXCntMng()) {
        // Default rule values, used as long as the rule dictionary is not loaded.
        static const TKZPmtRuleVals dft;
        const int32_t limit = CNTRULE_DIC ? CNTRULE_DIC->Vals.pmt_csmct_maxct : dft.pmt_csmct_maxct;
        // Without the counting callback the user counts as running none, so any limit above zero
        // lets him through.
        const int running = m_OwnRunningCsmCnt ? m_OwnRunningCsmCnt() : 0;
        // The limit is the highest number that may run at once: with a limit of 3, two running
        // contests allow another and three do not.
        if (running >= limit) {
            Show_KZFMsgDlg(tenroText("QXCSMCT_MSG_MAXCSMCUT").replace(QStringLiteral("%1%"), QString::number(limit)));
            return;
        }
    }
    if (dgtp && m_CntDlgMaker)
        opn_RegDlg(dgtp, [this, dgtp] { return m_CntDlgMaker(dgtp); });
}

// Closes a dialog that is already registered and never creates one. An unknown type finds none and
// is ignored.
void TQXMForm::toCloseDlg_CsmCntCrt(int32_t cntype)
{
    if (QWidget *d = getDlg_CsmCntCrt(cntype))
        d->close();
}

QWidget *TQXMForm::getDlg_CsmCntCrt(int32_t cntype) const
{
    const int t = get_CsmCrtDlgType(cntype);
    return t ? getDlg_ByDgTpid(t) : nullptr;
}

QWidget *TQXMForm::getDlg_CsmCtIf_ByType(int32_t cnttp) const
{
    const int t = get_CsmIfDlgType(cnttp);
    return t ? getDlg_ByDgTpid(t) : nullptr;
}

// Fills the information dialog of the contest's type and, depending on nddlgvsb, shows it. With
// nddlgvsb true only an existing dialog is refreshed; with false a missing one is created and a
// hidden one shown. There is one dialog per type, so a second contest of the same type replaces
// the first one's content.
void TQXMForm::toShowDlg_CsmCntClrInfo2(const TKZQXCsmCntClrInfo *cntinfo, bool nddlgvsb)
{
    if (!cntinfo || !QXMDlg_Mnger)
        return;
    const int dgtp = get_CsmIfDlgType(cntinfo->get_CsmCnt_Type());
    if (!dgtp)
        return;
    QWidget *dlg = getDlg_ByDgTpid(dgtp);
    if (!dlg) {
        if (nddlgvsb || !m_CntDlgMaker)
            return;
        dlg = m_CntDlgMaker(dgtp);
        if (!dlg)
            return;
        // Registered before it is filled and shown, so that a lookup by type made during those
        // steps already finds it.
        QXMDlg_Mnger->add_Dlg(dgtp, dlg, true);
    }
    if (ICsmCntConsole *c = as_Console(dlg))
        c->to_ShowCntClrInfo(*cntinfo);
    // A visible dialog comes to the front whatever nddlgvsb says. A hidden one has its new content
    // by now but is shown only when nddlgvsb is false.
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else if (!nddlgvsb) {
        showDlg_InCenter(dlg);
    }
}

// Brings the dialog forward even if it was hidden, unlike getCsmDlg_ClrIfVisible, which raises
// only a visible one.
QWidget *TQXMForm::getCsmDlg_ClrIf(int32_t cnttype, bool tofront)
{
    QWidget *dlg = getDlg_CsmCtIf_ByType(cnttype);
    if (dlg && tofront)
        setSDlg_ToFront(dlg);
    return dlg;
}

QWidget *TQXMForm::getCsmDlg_ClrIfVisible(int32_t cnttype, bool tofront)
{
    QWidget *dlg = getDlg_CsmCtIf_ByType(cnttype);
    if (dlg && dlg->isVisible() && tofront)
        setSDlg_ToFront(dlg);
    // Visibility decides only about raising: a hidden dialog is still returned, so callers that
    // need a visible one must test for it.
    return dlg;
}

QWidget *TQXMForm::getCsmDlg_ClrIfVisible(const QString &cntid, bool tofront)
{
    // The type is needed to find the dialog and comes from the contest's record, so an id without
    // a record ends in null.
    const TKZQXCsmCntClrInfo *rec = m_CsmCntLookup ? m_CsmCntLookup(cntid) : nullptr;
    if (!rec)
        return nullptr;
    QWidget *dlg = getCsmDlg_ClrIfVisible(rec->get_CsmCnt_Type(), tofront);
    // A console of the same format that shows another contest is not this one's.
    const ICsmCntConsole *c = as_Console(dlg);
    return c && c->get_CsmCntSeqId() == cntid ? dlg : nullptr;
}

int32_t TQXMForm::get_SelfCntScrLevel(int32_t chstype) const
{
    // -1 stands for no level, both while the user's scores are not loaded and for a game other
    // than 0, 1 and 2.
    if (!USER_INFO || !USER_INFO->usScore_IsIni)
        return -1;
    switch (chstype) {
    case 0: return get_ScrLevIdx(USER_INFO->usScore_GO, 0);
    case 1: return get_ScrLevIdx(USER_INFO->usScore_CC, 1);
    case 2: return get_ScrLevIdx(USER_INFO->usScore_IC, 2);
    default: return -1;
    }
}

// ---- start reminder

void TQXMForm::toRemind_CntStart(int32_t rmid, const QString &cnttype)
{
    // No reminder while the main window is hidden, when the settings are not loaded or when the
    // user has switched it off.
    if (!Is_SelfShowWnd || !SETTING_DIC || !SETTING_DIC->INFO_SYS_CNTSTARTREMIND)
        return;
    // The player is looking at that room already.
    const bool looking = m_Tabs.active_Room() == rmid && isActiveWindow() && !isMinimized();
    if (looking)
        return;
    QString text = tenroText("QXCNT_MSG_CTSTART");
    text.replace(QStringLiteral("%2%"), cnttype);
    text.replace(QStringLiteral("%1%"), QString::number(rmid));
    // The dialog runs its own event loop, in which it can be destroyed. The QPointer then reads
    // null, and the later steps test it.
    QPointer<TDlgCntRemind> dlg = new TDlgCntRemind;
    dlg->set_ShowInfo(text);
    int rc = 2;
    // A runner, when set, takes the place of the modal run, including the placing and the
    // stay-on-top handling.
    if (m_RemindRunner) {
        rc = m_RemindRunner(*dlg);
    } else {
        const QScreen *scr = QGuiApplication::primaryScreen();
        const QRect wa = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
        // Centred in the work area: on one 1920 wide starting at 0, a dialog 400 wide goes to x =
        // 760. Without a screen 1024 by 768 is assumed.
        dlg->move(wa.x() + (wa.width() - dlg->width()) / 2, wa.y() + (wa.height() - dlg->height()) / 2);
        TKZFormStyle::set_StayOnTop(dlg, true);
        rc = dlg->exec();
        if (dlg)
            TKZFormStyle::set_StayOnTop(dlg, false);
    }
    // The check box counts only with answer 1. It says "do not remind", so its state is inverted
    // into the setting, and the settings are saved only if the value really changes.
    if (rc == 1 && dlg && SETTING_DIC) {
        const bool want = !dlg->ChkBx_NotRmd->isChecked();
        if (want != SETTING_DIC->INFO_SYS_CNTSTARTREMIND) {
            SETTING_DIC->INFO_SYS_CNTSTARTREMIND = want;
            SETTING_DIC->saveSettingInfo();
        }
    }
    // If the dialog is already gone the pointer is null, and deleting null does nothing.
    delete dlg.data();
    m_Entry.come_In(rmid);
    raise();
    activateWindow();
}
