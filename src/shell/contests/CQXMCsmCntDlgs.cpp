/*
 * Routes the answers about club contests to the creation wizards and the organiser console, and
 * lends those dialogs the functions they need from the main window. The constructor fills static
 * callbacks of the dialog classes and puts make() in front of the dialog maker already registered;
 * the destructor undoes both. Sending a creation starts a guarded wait, which a new own contest, a
 * refusal or the time-out ends through end_CrtWait(). The other receivers call the base class
 * first and then tell the console, if there is one, which can read the contest back through the
 * getters here.
 */
#include "CQXMCsmCntDlgs.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"

#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtCrtBase.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CDbListStrPkg.h"
#include "CKZQXCsmCntLvRows.h"
#include "ICsmCntSubDlgs.h"

#include <QMenu>

namespace qxmform_csmcntdlgs {

// Thirty seconds, in milliseconds: how long a sent creation may stay unanswered before
// crt_WaitLost() hands the wizard back to the user.
constexpr int kCrtGuardMs = 30000;

// Menu texts in the order of the contest kinds, read as kCrtKeys[k - CSMCT_FQ]: CSMCT_FQ takes
// entry 0, CSMCT_FQ + 2 takes entry 2, the GRPDSDT key. The kinds from CSMCT_FQ to CSMCT_PLG have
// to stay consecutive and match the six entries, or wire_Hall() would show a wrong text or read
// past the end.
const char *const kCrtKeys[6] = {LANG_KEY("QXCSMCT_TP_PSFANQI_N"), LANG_KEY("QXCSMCT_TP_PSDBSDT_N"),
                                 LANG_KEY("QXCSMCT_TP_GRPDSDT_N"), LANG_KEY("QXCSMCT_TP_GRPPCHG_N"),
                                 LANG_KEY("QXCSMCT_TP_PSITRDT_N"), LANG_KEY("QXCSMCT_TP_PSPLG_N")};

// The club contest sub-dialogs the main window holds (null before the zone is made).
ICsmCntSubDlgs *subDlgs()
{
    return csmCntSubDlgs();
}

} // namespace qxmform_csmcntdlgs

namespace csmdlgs = qxmform_csmcntdlgs;

TQXMCsmCntDlgs::TQXMCsmCntDlgs(TQXMSession *session, TQXMBoxes *boxes, TQXMContests *cnt, TQXMClubContests *clubCnt)
    : m_Session(session), m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt)
{
    // The maker found here serves twice: make() falls back on it for dialog types it does not
    // know, and the destructor puts it back. Makers set one after another form a chain that has to
    // be taken down in reverse order, since restoring an older one drops those set later.
    m_PriorMaker = clubCnt ? clubCnt->dlg_Maker() : nullptr;
    if (clubCnt)
        clubCnt->dlg_Maker() = [this](int dgtp) { return make(dgtp); };
    // The callbacks are static and capture this object, so they can serve one TQXMCsmCntDlgs at a
    // time. Without contest records a name counts as free.
    TDlgCsmCtCrtBase::name_Taken = [this](const QString &n) { return mng() && mng()->is_EqNameCsmCt(n); };
    TDlgCsmCtCrtBase::on_Sent = [this](int32_t kind) {
        // The kind doubles as the mark of a pending creation: 0 means that nothing is awaited, and
        // crt_WaitLost() then does nothing.
        m_CrtWaitKind = kind;
        m_Boxes->show_Wait(tenroText("CAP_WAITMSG_DATAUPD"), true);
        m_Boxes->guard_Wait(this, csmdlgs::kCrtGuardMs, [this] { crt_WaitLost(); });
    };
    TDlgCsmCntManage::vtb_DlgOpener = [this](QWidget *owner, const QString &cntid, bool editable) {
        ICsmCntSubDlgs *sub = csmdlgs::subDlgs();
        const TKZQXContestInfo *sum = get_CntBase(cntid);
        const TKZQXCsmCntClrInfo *rec = get_CntRecord(cntid);
        // The result is -1 when the sub-dialogs, the base data or the record is missing, otherwise
        // it is the dialog's own result.
        if (!sub || !sum || !rec)
            return -1;
        // Copied before the dialog opens. The record may have been replaced or dropped by the time
        // show_VtbMng() returns, so the code after it uses this copy and looks the record up again
        // by id instead of touching rec.
        const int32_t kind = rec->qxcsmct_cttype;
        std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
        const int rc = sub->show_VtbMng(owner, sum, rec, !editable, &newvtb);
        // The GRPPCHG order is sent here, the other tables send their own.
        if (rc == 1 && kind == CSMCT_GPG && get_CntRecord(cntid)) {
            // Bare pointers for the send call only: newvtb keeps the ownership and frees the rows
            // when this function returns.
            std::vector<const TDbListStrPkg *> rows;
            for (const auto &r : newvtb)
                rows.push_back(r.get());
            if (TKZGnrlTrsBean *bean = gnrlTrsBean())
                bean->dSnd_CmC_CsVtbLst(cntid, 1, rows);
        }
        return rc;
    };
    TDlgCsmCntManage::rgs_MoveDlgOpener = [this](QWidget *owner, const QString &cntid) {
        ICsmCntSubDlgs *sub = csmdlgs::subDlgs();
        const TKZQXCsmCntClrInfo *rec = get_CntRecord(cntid);
        return sub && rec ? sub->show_RgsUsMove(owner, rec) : -1;
    };
}

TQXMCsmCntDlgs::~TQXMCsmCntDlgs()
{
    unhook();
    // These static callbacks outlive the object. Left set, the next wizard or console to use one
    // would run a lambda whose captured this pointer is dead.
    TDlgCsmCtCrtBase::name_Taken = nullptr;
    TDlgCsmCtCrtBase::on_Sent = nullptr;
    TDlgCsmCtCrtBase::rgs_Picker = nullptr;
    TDlgCsmCntManage::vtb_DlgOpener = nullptr;
    TDlgCsmCntManage::rgs_MoveDlgOpener = nullptr;
    // The guard's callback captures this object as well, so a running guard must not outlast it.
    if (m_Boxes)
        m_Boxes->stop_WaitGuard(this);
    // Both members are QPointers: if the dialog or the menu is already gone, for example the menu
    // along with its parent window, data() is null and the delete does nothing.
    delete m_Menu.data();
    delete m_Console.data();
    if (m_Cnt)
        m_ClubCnt->dlg_Maker() = m_PriorMaker;
}

TKZQXCntGmMng *TQXMCsmCntDlgs::mng() const
{
    return m_Cnt ? m_Cnt->game_Records() : nullptr;
}

QWidget *TQXMCsmCntDlgs::make(int dgtp)
{
    // Looks for the contest kind whose wizard has the type dgtp. A type that matches none goes to
    // the earlier maker, and the result is null if there was none.
    for (int32_t k = CSMCT_FQ; k <= CSMCT_PLG; ++k)
        if (TDlgCsmCtCrtBase::get_DlgType(k) == dgtp) {
            // The limit buttons work once the pickers are there.
            if (csmdlgs::subDlgs())
                TDlgCsmCtCrtBase::rgs_Picker = [](QWidget *owner, int32_t cttype, TKZQXCsmCntRgsRstnInfo &lmt) {
                    // Asked for again at the time of the click, so the picker answers false if the
                    // sub-dialogs have gone since the wizard was made.
                    ICsmCntSubDlgs *sub = csmdlgs::subDlgs();
                    return sub && sub->show_RgsLmtPicker(owner, lmt.csmctrgs_mark, cttype, lmt);
                };
            else
                TDlgCsmCtCrtBase::rgs_Picker = nullptr;
            return crt_CsmCtCrtDlg(k, m_Session->game_Type());
        }
    return m_PriorMaker ? m_PriorMaker(dgtp) : nullptr;
}

TDlgCsmCntManage *TQXMCsmCntDlgs::console() const
{
    return m_Console.data();
}

QMenu *TQXMCsmCntDlgs::crt_Menu() const
{
    return m_Menu.data();
}

void TQXMCsmCntDlgs::show_Console()
{
    // The QPointer turns null when the dialog is deleted, so the next call builds a new console.
    // It gets this object as its host for contest and user data.
    if (!m_Console)
        m_Console = new TDlgCsmCntManage(this);
    if (m_Console->isVisible()) {
        // Qt counts a minimised window as visible, so it has to be restored first; raising alone
        // would not bring it back on screen.
        if (m_Console->isMinimized())
            m_Console->showNormal();
        m_Console->raise();
        m_Console->activateWindow();
        return;
    }
    m_Boxes->show_Centered(m_Console);
}

void TQXMCsmCntDlgs::wire_Hall(TFrameHall *fh)
{
    if (!fh || !fh->SBtn_CrtCnt)
        return;
    // The menu is built once and shared; a later call with another hall frame only connects that
    // frame's button to it.
    if (!m_Menu) {
        m_Menu = new QMenu(m_Boxes->window());
        QMenu *sub = m_Menu->addMenu(tenroText("QXCNT_PSOPE_APPCRTCT"));
        for (int32_t k = CSMCT_FQ; k <= CSMCT_PLG; ++k) {
            QAction *a = sub->addAction(tenroText(csmdlgs::kCrtKeys[k - CSMCT_FQ]));
            // The object name carries the kind number, "Mn_CrtCt_16" for kind 16, and the click
            // handler below finds the entry to hide by that name.
            a->setObjectName(QStringLiteral("Mn_CrtCt_%1").arg(k));
            QObject::connect(a, &QAction::triggered, m_Menu, [this, k] { m_ClubCnt->show_CrtDlg(k); });
        }
        m_Menu->addSeparator();
        QAction *c = m_Menu->addAction(tenroText("QXCSMCT_MNGCAP"));
        c->setObjectName(QStringLiteral("Mn_CsmCt_Mng"));
        QObject::connect(c, &QAction::triggered, m_Menu, [this] { show_Console(); });
    }
    QPointer<TKZImgGdiBitBtn> b = fh->SBtn_CrtCnt;
    QObject::connect(b, &TKZImgGdiBitBtn::clicked, m_Boxes->window(), [this, b] {
        if (!b || !m_Menu)
            return;
        // The league format is for contest managers only.
        const bool mngr = m_Session->own_User() && m_Session->own_User()->ustype_IsQXCntMng();
        // Decided at each click, so the entry follows whoever is the own user at that moment;
        // without a user it stays hidden.
        for (QAction *a : m_Menu->findChildren<QAction *>(QStringLiteral("Mn_CrtCt_16")))
            a->setVisible(mngr);
        m_Menu->popup(b->mapToGlobal(QPoint(0, b->height() - 3)));
    });
}

void TQXMCsmCntDlgs::end_CrtWait()
{
    // Stopping the guard and clearing the kind belong together: a time-out that still comes
    // through finds 0 in crt_WaitLost() and returns at once.
    m_Boxes->stop_WaitGuard(this);
    m_CrtWaitKind = 0;
    m_Boxes->close_Wait(true);
}

void TQXMCsmCntDlgs::ntf_GmChanged(const QString &gmid)
{
    // An unknown game, a game of a contest that is not selected, or a console waiting for an
    // answer leaves the display as it is.
    const TKZQXGameInfo *g = mng() ? mng()->get_GameInfo(gmid) : nullptr;
    if (m_Console && g && g->qxgm_cntseqid == m_Console->sel_id && !m_Console->is_Waiting())
        m_Console->doRefresh_SelCnt();
}

void TQXMCsmCntDlgs::crt_WaitLost()
{
    // Copied first because end_CrtWait() sets the member to 0, while crt_Dlg() still needs the
    // kind to find the wizard.
    const int32_t kind = m_CrtWaitKind;
    if (!kind)
        return;
    end_CrtWait();
    if (auto *d = qobject_cast<TDlgCsmCtCrtBase *>(m_ClubCnt->crt_Dlg(kind)))
        d->rec_CrtRefused(tenroText("USGP_MNY_OPEFAIL"));
}

// ---- what the console reads

std::vector<const TKZQXContestInfo *> TQXMCsmCntDlgs::own_Contests() const
{
    // The contests are not copied: the vector holds the pointers the records hand out, and it is
    // empty when there are no records.
    std::vector<const TKZQXContestInfo *> v;
    if (TKZQXCntGmMng *m = mng())
        for (const TKZQXContestInfo *c : m->get_AllCsmCntBSCInfo_SelfOwn())
            v.push_back(c);
    return v;
}

const TKZQXContestInfo *TQXMCsmCntDlgs::get_CntBase(const QString &id) const
{
    return mng() ? mng()->get_CsmCntBaseInfo(id) : nullptr;
}

TKZQXCsmCntClrInfo *TQXMCsmCntDlgs::get_CntRecord(const QString &id) const
{
    return mng() ? mng()->get_CsmCntClrInfo(id) : nullptr;
}

QString TQXMCsmCntDlgs::self_Id() const
{
    return m_Session->own_User() ? m_Session->own_User()->user_id : QString();
}

bool TQXMCsmCntDlgs::is_SelfOwn(const TKZQXContestInfo &sum) const
{
    const TTenroUserInfo *u = m_Session->own_User();
    if (!u)
        return false;
    // The owner's id decides whenever there is one; the nickname counts only for a contest without
    // an id. With owner id "17" and user id "18" the result is false even if the nicknames are
    // equal.
    if (!sum.qxcnt_csm_ownusid.isEmpty())
        return sum.qxcnt_csm_ownusid == u->user_id;
    return !sum.qxcnt_csm_ownusnick.isEmpty() && sum.qxcnt_csm_ownusnick == u->user_nickname;
}

bool TQXMCsmCntDlgs::is_UserOnline(const QString &usid) const
{
    return m_Session->hall() && m_Session->hall()->get_UserInfo_InAll(usid) != nullptr;
}

int32_t TQXMCsmCntDlgs::user_Act(const QString &usid) const
{
    const TTenroUserInfo *u = m_Session->hall() ? m_Session->hall()->get_UserInfo_InAll(usid) : nullptr;
    // -1 stands for a user the hall does not find, and also for a missing hall.
    return u ? u->user_act : -1;
}

// ---- creation

void TQXMCsmCntDlgs::rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg)
{
    TQXCsmCntRelay::rec_NewCsmCtBaseInfo(cmcobj, addwebmsg);
    if (!is_SelfOwn(cmcobj))
        return;
    // Read before end_CrtWait() clears the kind. An own contest can also turn up with no creation
    // pending: it still closes the wizard of its kind and enters the console, but only an awaited
    // one brings the success message.
    const bool waited = m_CrtWaitKind != 0;
    if (waited)
        end_CrtWait();
    m_ClubCnt->close_CrtDlg(cmcobj.qxcnt_type);
    // The console is given the record looked up by id, not cmcobj, which is the caller's
    // reference. If the records do not have the contest, nothing is added.
    if (m_Console)
        if (const TKZQXContestInfo *kept = get_CntBase(cmcobj.qxcnt_seqid))
            m_Console->AddOneSelfCmcBaseIf(*kept);
    if (waited)
        m_Boxes->show_Msg(tenroText("QXCSMCT_MSG_CRTOK"));
}

void TQXMCsmCntDlgs::rec_NewCsmCtCrt_Err(int cnttype, int errcd)
{
    TQXCsmCntRelay::rec_NewCsmCtCrt_Err(cnttype, errcd);
    end_CrtWait();
    // An error code without a text of its own falls back on the general failure message, so the
    // user is not shown an empty one.
    QString text = TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(errcd);
    if (text.isEmpty())
        text = tenroText("USGP_MNY_OPEFAIL");
    // The wizard waits hidden: it comes back with everything typed.
    if (auto *d = qobject_cast<TDlgCsmCtCrtBase *>(m_ClubCnt->crt_Dlg(cnttype)))
        d->rec_CrtRefused(text);
    else
        m_Boxes->show_Msg(text);
}

// ---- records

void TQXMCsmCntDlgs::rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj)
{
    TQXCsmCntRelay::rec_OneCsmCntClrInfo(reqidx, cmclrobj);
    // Only the id is handed on, so the base call above has to come first for the console to find
    // the new record.
    if (m_Console)
        m_Console->rec_OneCsmCntClrInfo(cmclrobj.qxcsmct_seqid);
}

void TQXMCsmCntDlgs::rec_OneCsmCntClrInfo_Err(int reqidx, int errcd)
{
    TQXCsmCntRelay::rec_OneCsmCntClrInfo_Err(reqidx, errcd);
    // Only request index 1 concerns the console. In the loop, keys() returns a copy of the ids, so
    // the loop stays valid even if rec_ClrIfRefused() changes the map.
    if (reqidx != 1 || !m_Console)
        return;
    // Contests that are gone meanwhile no longer hold the console.
    for (const QString &id : m_Console->SfOwnCmc_All.keys())
        if (!get_CntBase(id))
            m_Console->rec_ClrIfRefused(id);
}

void TQXMCsmCntDlgs::dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset)
{
    TQXCsmCntRelay::dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset);
    if (m_Console)
        m_Console->do_FreshRgsUsLst(cntid);
}

// ---- funds

void TQXMCsmCntDlgs::dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid,
                                         const QString &ivtusnick, const QString &ivtcount, const QString &assigwin)
{
    TQXCsmCntRelay::dNtRec_CmC_AddIvtOk(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
    // Mark 1 belongs to the console. The information views send theirs with mark 0, and those
    // answers must not end up here.
    if (m_Console && clintmk == 1)
        m_Console->dRec_CmC_AddIvt(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_AddIvtErr(cntid, clintmk, errcode);
    if (m_Console && clintmk == 1)
        m_Console->dRec_CmC_AddIvtErr(cntid, errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct)
{
    TQXCsmCntRelay::dNtRec_CmC_UpdIvtOk(cntid, assigwin, minvtct);
    if (m_Console)
        m_Console->dRec_CmC_UpdIvt(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_UpdIvtErr(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_UpdIvtErr(errcode);
    // This answer names no contest, so the console gets the bare code and has to relate it to its
    // own last request. The other error receivers that take only errcode work the same way.
    if (m_Console)
        m_Console->dRec_CmC_UpdIvtErr(errcode);
}

// ---- stages

void TQXMCsmCntDlgs::dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                        const QString &gpgsetord)
{
    TQXCsmCntRelay::dNtRec_CmC_FSOpeOk(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
    // The new stage and turn are not handed on; the console gets the id and has to take them from
    // the record.
    if (m_Console)
        m_Console->dNtRec_CmC_Ope(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_FSOpeErr(cntid, opemark, errcode);
    if (m_Console)
        m_Console->dNtRec_CmC_OpeErr(cntid, errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    TQXCsmCntRelay::dNtRec_CmC_StgIfUpd(cntid, newstgif);
    if (m_Console)
        m_Console->dRec_CmC_StgIfUpd(cntid, newstgif);
}

void TQXMCsmCntDlgs::dNtRec_CmC_StgIfUpd_Err(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_StgIfUpd_Err(errcode);
    if (m_Console)
        m_Console->dRec_CmC_StgIfUpd_Err(errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    TQXCsmCntRelay::dNtRec_CmC_GmTmUpdOk(cntid, alltm, stptm, sndtm, sdct);
    if (m_Console)
        m_Console->dRec_CmC_GmTmUpd(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_GmTmUpdErr(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_GmTmUpdErr(errcode);
    if (m_Console)
        m_Console->dRec_CmC_GmTmUpd_Err(errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                            int overmark)
{
    TQXCsmCntRelay::dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr, overmark);
    if (m_Console)
        m_Console->dRec_GdpNmOverOk(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_GdbNmOverErr(cntid, errcode);
    if (m_Console)
        m_Console->dRec_GdpNmOverErr(cntid, errcode);
}

// ---- registrants

void TQXMCsmCntDlgs::dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst)
{
    TQXCsmCntRelay::dNtRec_CmC_RgsUsUpd(cntid, opemk, mvuslst);
    if (m_Console)
        m_Console->dRec_CmC_RgsUsUpd(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_RgsUsUpdErr(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_RgsUsUpdErr(errcode);
    if (m_Console)
        m_Console->dRec_CmC_RgsUsUpdErr(errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    TQXCsmCntRelay::dNtRec_CmC_RgsUsMove(cntid, oriset, newset, mvuslst);
    // A move between sets ends in the same console handler as any other change of registrants, so
    // the two set numbers are dropped here. Its refusal shares dRec_CmC_RgsUsUpdErr() in the same
    // way.
    if (m_Console)
        m_Console->dRec_CmC_RgsUsUpd(cntid);
}

void TQXMCsmCntDlgs::dNtRec_CmC_RgsUsMoveErr(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_RgsUsMoveErr(errcode);
    if (m_Console)
        m_Console->dRec_CmC_RgsUsUpdErr(errcode);
}

// ---- pairings and games

void TQXMCsmCntDlgs::dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                           const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                           const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
{
    TQXCsmCntRelay::dNtRec_CmC_CsVtbLstOk(cntid, opmark, newvtblst, usgmvtlst);
    if (m_Console)
        m_Console->dRec_CmC_CsVtbLstOk(cntid, opmark);
}

void TQXMCsmCntDlgs::dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_CsVtbLstErr(cntid, errcode);
    if (m_Console)
        m_Console->dRec_CmC_CsVtbLstErr(cntid, errcode);
}

void TQXMCsmCntDlgs::dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                            const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
{
    TQXCsmCntRelay::dNtRec_CmC_CsToNextRnd(cntid, newvtblst);
    if (m_Console) {
        // The list entry is renewed for whichever contest moved on. The details are rebuilt only
        // if that contest is selected and the console is not waiting, the same rule as in
        // ntf_GmChanged().
        m_Console->addLstVw_CntInfo(cntid);
        if (cntid == m_Console->sel_id && !m_Console->is_Waiting())
            m_Console->doRefresh_SelCnt();
    }
}

void TQXMCsmCntDlgs::dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                                       const QStringList &gmidlst)
{
    TQXCsmCntRelay::dNtRec_CmC_VtbOpe(cntid, opmark, issysauto, vtbnote, gmidlst);
    if (m_Console)
        m_Console->dRec_CmC_VtbOpe(cntid, opmark, issysauto);
}

void TQXMCsmCntDlgs::dNtRec_CmC_VtbOpeErr(int errcode)
{
    TQXCsmCntRelay::dNtRec_CmC_VtbOpeErr(errcode);
    if (m_Console)
        m_Console->dRec_CmC_VtbOpeErr(errcode);
}

// ---- removal

void TQXMCsmCntDlgs::dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    TQXCsmCntRelay::dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
    if (m_Console)
        m_Console->addLstVw_CntInfo(cntid);
}

void TQXMCsmCntDlgs::dNtRec_Cmc_MngDestroyOk(const QString &cntid)
{
    TQXCsmCntRelay::dNtRec_Cmc_MngDestroyOk(cntid);
    // The base class has already passed the removal on, so the console gets the id alone and
    // cannot count on finding the record.
    if (m_Console)
        m_Console->dRec_OneCntDel(cntid);
}

// ---- the rest passes through

void TQXMCsmCntDlgs::dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                        const QStringList &usnklst)
{
    TQXCsmCntRelay::dNtRec_CmC_MngURgs(cntid, rgsset, unidlst, usnklst);
    if (m_Console)
        m_Console->do_FreshRgsUsLst(cntid);
}

// A manager's review changed the registrants' limit: the open console lists them again.
void TQXMCsmCntDlgs::dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst)
{
    TQXCsmCntRelay::dNtRed_Cmc_MngVdCnt(cntid, opemark, gpidlst);
    if (m_Console)
        m_Console->do_FreshRgsUsLst(cntid);
}
