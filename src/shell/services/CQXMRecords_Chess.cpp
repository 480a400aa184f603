// The records service's chess and draughts lists: the record lists of both chess games and
// draughts, the recording lists, the requests they send and the way back to the user
// information window.
#include "CQXMRecords.h"
#include "CQXMForm.h"

#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

#include "CDialogServVied.h"
#include "CDlgCChsSvQPList.h"
#include "CDlgCChsUsQPList.h"
#include "CDlgChsRcdLists.h"
#include "CDlgIChsSvQPList.h"
#include "CDlgIChsUsQPList.h"
#include "CDlgPDQPLists.h"
#include "CFmICHSRecdLkOn.h"
#include "CFrameHall.h"
#include "CKZCChsTrsBean.h"
#include "CKZGnrlTrsBean.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICCQPListHost.h"
#include "IICQPListHost.h"
#include "IPDQPListHost.h"
#include "IRcdListHost.h"

#include <QPointer>

#include <utility>

// Download progress of a recording list, for the main window's progress table.
namespace qxmrecords_chess {

// The form's progress table holds a plain pointer to this adapter, while the adapter holds the
// dialog weakly. A dialog can therefore be deleted at any moment without leaving a dangling entry
// in the table.
class TShellRcdProgress : public TQXMForm::IProgressDlg
{
public:
    QPointer<TDlgRcdListBase> dlg;
    void set_UpDateProgess(qint64 msgsize, qint64 recsize) override
    {
        // Progress that arrives after the dialog has been deleted is dropped here.
        if (dlg)
            dlg->set_UpDateProgess(msgsize, recsize);
    }
    // Null once the dialog is gone, so a caller has to test the result.
    QWidget *dlg_Widget() override { return dlg.data(); }
};

} // namespace qxmrecords_chess

// The record and recording lists of both chess games and draughts; freed with the window.
class TShellQPLists : public QObject,
                      public ICCQPListHost,
                      public IICQPListHost,
                      public IPDQPListHost,
                      public IRcdListHost
{
public:
    // As a child of the form this object would be deleted by Qt at the latest in the form's base
    // destructor. The destructor below still uses m_ProgressDlgs, a member of the form, so
    // free_QPLists has to run earlier, while the form is whole.
    explicit TShellQPLists(TQXMForm &form) : QObject(&form), m_Form(form) { }
    ~TShellQPLists() override
    {
        // The dialogs were given this object as their host, so they go first, while its members
        // and interfaces still exist. A list that was not made, or was already deleted elsewhere,
        // is a null QPointer, and deleting null does nothing.
        delete USCCHS_QPDLG.data();
        delete SVQPDLG_CCHS.data();
        delete USICHS_QPDLG.data();
        delete SVQPDLG_ICHS.data();
        delete USQPDLG_PD.data();
        delete SVQPDLG_PD.data();
        delete dlg_cc_vdlist.data();
        delete dlg_ic_vdlist.data();
        // An entry is removed only if it still points to this object's own adapter: for 20357 the
        // value must be &m_CCProgress, for 30357 &m_ICProgress. A missing key yields null, which
        // matches neither, and an entry somebody else has put under the same key stays.
        for (int h : {20357, 30357})
            if (m_Form.m_ProgressDlgs.value(h) == (h == 20357 ? &m_CCProgress : &m_ICProgress))
                m_Form.m_ProgressDlgs.remove(h);
    }

    // The recording lists, made on first use.
    QPointer<TDlgCChsRcdList> dlg_cc_vdlist;
    QPointer<TDlgIChsRcdList> dlg_ic_vdlist;
    // Held by value, so the addresses put into the progress table stay valid for as long as this
    // object lives; the destructor takes them out again.
    qxmrecords_chess::TShellRcdProgress m_CCProgress, m_ICProgress;

    // Reuses the living dialog. If it has been deleted meanwhile, the QPointer is null, and a new
    // dialog is made and the same adapter is pointed at it; inserting under 20357 again just
    // replaces the entry.
    TDlgCChsRcdList *cc_RcdDlg()
    {
        if (!dlg_cc_vdlist) {
            dlg_cc_vdlist = new TDlgCChsRcdList(this);
            m_CCProgress.dlg = dlg_cc_vdlist.data();
            m_Form.m_ProgressDlgs.insert(20357, &m_CCProgress);
        }
        return dlg_cc_vdlist;
    }
    // Unlike cc_RcdDlg, this makes a new dialog on each call. The QPointer and the progress
    // adapter then follow the newest one only, so call it to open a list, not to look one up;
    // paid_ListDlg reads dlg_ic_vdlist directly for that reason.
    TDlgIChsRcdList *ic_RcdDlg()
    {
        // the chess handler frees it when the recording has come
        dlg_ic_vdlist = new TDlgIChsRcdList(this);
        m_ICProgress.dlg = dlg_ic_vdlist.data();
        m_Form.m_ProgressDlgs.insert(30357, &m_ICProgress);
        return dlg_ic_vdlist;
    }

    // IRcdListHost
    void snd_VidList(int32_t chstype, int32_t key, const QString &txt, int32_t grpid, int32_t mark,
                     int32_t page) override
    {
        // Only 1 goes to the Chinese-chess bean; every other value goes to the chess bean. When
        // the bean in question does not exist the request is dropped without a message, and the
        // list gets no sign of it.
        if (chstype == 1) {
            if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
                b->dts_CCReqVIDLIST(key, txt, grpid, mark, page);
        } else if (TKZIChsTrsBean *b = ichsTrsBean()) {
            b->dts_ICReqVIDLIST(key, txt, grpid, mark, page);
        }
    }
    void snd_VidInfo(int32_t chstype, const QString &vidid, const QString &pwd) override
    {
        if (chstype == 1) {
            if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
                b->dts_CCReqVIDINFO(vidid, pwd);
        } else if (TKZIChsTrsBean *b = ichsTrsBean()) {
            b->dts_ICReqVIDINFO(vidid, pwd);
        }
    }
    void snd_GrpOwnList(int32_t rdktp, int32_t chstype) override
    {
        // Both games share the general bean here, so chstype has to travel along to tell them
        // apart.
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->doSnd_GpOw_RdUnLst(rdktp, chstype);
    }
    void doSnd_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                         const QString &owusid) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->doSnd_UsCms_Qry(csmtp, csmchstp, csmmytp, csmcount, mnkey, owusid);
    }

    // These six are null until first use and become null again when a dialog is deleted from
    // outside. Go through the methods that make them, or test for null.
    QPointer<TDlgCChsUsQPList> USCCHS_QPDLG;
    QPointer<TDlgCChsSvQPList> SVQPDLG_CCHS;
    QPointer<TDlgIChsUsQPList> USICHS_QPDLG;
    QPointer<TDlgIChsSvQPList> SVQPDLG_ICHS;
    QPointer<TDlgUsQPListPD> USQPDLG_PD;
    QPointer<TDlgSvQPListPD> SVQPDLG_PD;

    // Makes whichever draughts list is missing and returns a small router over both. It is built
    // anew for each call, so it carries the present dialogs even if one was deleted and remade
    // since the last reply. Some callers want only the side effect, that both lists exist
    // afterwards.
    TPDQPListRouter pd_Router()
    {
        if (!USQPDLG_PD)
            USQPDLG_PD = new TDlgUsQPListPD(this);
        if (!SVQPDLG_PD)
            SVQPDLG_PD = new TDlgSvQPListPD(this);
        return TPDQPListRouter(this, USQPDLG_PD, SVQPDLG_PD);
    }

    TDlgCChsUsQPList *cc_UsQPDlg()
    {
        if (!USCCHS_QPDLG)
            USCCHS_QPDLG = new TDlgCChsUsQPList(this);
        return USCCHS_QPDLG;
    }
    TDlgCChsSvQPList *cc_SvQPDlg()
    {
        if (!SVQPDLG_CCHS)
            SVQPDLG_CCHS = new TDlgCChsSvQPList(this);
        return SVQPDLG_CCHS;
    }

    // The chess ones are found by the chess handler through their registration; the record
    // viewer makes its own, freed with it.
    void ini_IChs()
    {
        TQXMIChsDesk *desk = m_Form.ichs_Desk();
        // Without a chess desk nothing is made or registered; a later call can still do it.
        if (!desk)
            return;
        // Making and registering go together, so calling this again does not register a living
        // dialog twice, while one remade after deletion is registered anew.
        if (!USICHS_QPDLG) {
            USICHS_QPDLG = new TDlgIChsUsQPList(this);
            desk->reg_RecordDlg(USICHS_QPDLG);
        }
        if (!SVQPDLG_ICHS) {
            SVQPDLG_ICHS = new TDlgIChsSvQPList(this);
            desk->reg_RecordDlg(SVQPDLG_ICHS);
        }
        // Both makers capture this object, so the desk may call them only as long as it lives.
        desk->set_RcdListMaker([this]() -> QWidget * { return ic_RcdDlg(); });
        desk->set_SvListMaker([this](QWidget *owner, int32_t rmid) -> QWidget * {
            // Deliberately not stored in SVQPDLG_ICHS: that pointer stays with the shared list,
            // and neither qp_MadeLists nor the destructor knows about this one.
            auto *dlg = new TDlgIChsSvQPList(this);
            dlg->set_RoomID(rmid);
            // Named after the viewer, so that it is not taken for the school rooms' list.
            dlg->set_S_Title(tenroText(QStringLiteral("QP_QPAPPC")) + QStringLiteral("  ") + dlg->S_Title());
            // The list dies with its viewer. If it was deleted before that, the weak pointer is
            // null and nothing is deleted twice. With a null owner no connection is made, and
            // freeing the list is left to the caller.
            QPointer<TDlgIChsSvQPList> held(dlg);
            if (owner)
                QObject::connect(owner, &QObject::destroyed, dlg, [held] { delete held.data(); });
            return dlg;
        });
    }

    // ICCQPListHost and IICQPListHost
    QString own_UserId() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_id : QString(); }
    // Like the user id above, this is empty while the form has no USER_INFO.
    QString own_Nick() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_nickname : QString(); }
    // From here to dts_CCAppBocQPInfo the list's request is passed on with its arguments unchanged
    // to the Chinese-chess bean. The bean is fetched afresh each time, and without one the request
    // is silently dropped.
    void dts_CChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsAppUserQPList(usid, nick, pageidx);
    }
    void dts_CChsAppUserQPInfo(const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsAppUserQPInfo(qpid);
    }
    void dts_CChsSclAppQPLIST(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclAppQPLIST(key, txt, rmid, page);
    }
    void dts_CChsSclAppQPINFO(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclAppQPINFO(rmid, qpid);
    }
    void dts_CCAppVRGmQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppVRGmQPList(key, txt, rmid, page);
    }
    void dts_CCAppBocQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppBocQPList(key, txt, rmid, page);
    }
    void dts_CCAppVRGmQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppVRGmQPInfo(rmid, qpid);
    }
    void dts_CCAppBocQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppBocQPInfo(rmid, qpid);
    }
    // The chess requests mirror the Chinese-chess ones above, but their bean comes from the free
    // function ichsTrsBean() instead of the form.
    void dts_IChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsAppUserQPList(usid, nick, pageidx);
    }
    void dts_IChsAppUserQPInfo(const QString &qpid) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsAppUserQPInfo(qpid);
    }
    void dts_IChsSclAppQPLIST(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsSclAppQPLIST(key, txt, rmid, page);
    }
    void dts_IChsSclAppQPINFO(int32_t rmid, const QString &qpid) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsSclAppQPINFO(rmid, qpid);
    }
    void dts_ICAppVRGmQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppVRGmQPList(key, txt, rmid, page);
    }
    void dts_ICAppBocQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppBocQPList(key, txt, rmid, page);
    }
    void dts_ICAppVRGmQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppVRGmQPInfo(rmid, qpid);
    }
    void dts_ICAppBocQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppBocQPInfo(rmid, qpid);
    }
    // IPDQPListHost
    QString hall_Nick(const QString &usid) const override
    {
        // Two things can be missing, the hall frame and the user in it; both end in an empty
        // nickname.
        const TTenroUserInfo *u = m_Form.frame_hall ? m_Form.frame_hall->get_UserInfo_InAll(usid) : nullptr;
        return u ? u->user_nickname : QString();
    }
    // The draughts lists have no bean of their own here: their requests go through the general
    // one, with the game kind as an argument.
    void dSnd_QPALL_UsQpList(const QString &usid, int chstype, int pgidx) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_QPALL_UsQpList(usid, chstype, pgidx);
    }
    void dSnd_QPALL_UsQpInfo(int chstype, const QString &qpseqid) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_QPALL_UsQpInfo(chstype, qpseqid);
    }
    void dSnd_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid, int pgidx) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_QPALL_RmQpList(chstype, schkey, schval, rmid, pgidx);
    }
    void dSnd_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpseqid) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_QPALL_RmQpInfo(chstype, rmid, qpseqid);
    }
    void showDlg_InCenter(QWidget *dlg) override { m_Form.m_Boxes.show_Centered(dlg); }
    void open_PDStudy(const QString &qptext, QWidget *owner) override
    {
        if (TQXMPDDesk *d = m_Form.pd_Desk())
            d->show_UserRecordStudy(qptext, owner);
    }
    // The first argument is ignored. The result is true only when there is a draughts desk and it
    // accepts the record text.
    bool load_SrvQPStr(int32_t, const QString &qptext) override
    {
        TQXMPDDesk *d = m_Form.pd_Desk();
        return d && d->load_QPPcRecord(qptext);
    }

    void show_UserInfoAgain() override { m_Form.m_Mod.show_UserInfoDlg(); }

private:
    TQXMForm &m_Form;
};

// Makes the holder on first use, but no dialog yet. After free_QPLists a further call would start
// a new, empty holder, so code that only wants to look tests m_QPLists itself.
TShellQPLists *TQXMRecords::qp_Lists()
{
    if (!m_QPLists)
        m_QPLists = new TShellQPLists(m_F);
    return m_QPLists;
}

// Only looks and never makes anything. It returns the user's record list, not the server list, for
// 1, 2 and 3; Go (0) and unknown kinds give null, as does a list not made yet.
QWidget *TQXMRecords::own_RecordList(int chstype) const
{
    if (!m_QPLists)
        return nullptr;
    switch (chstype) {
    case 1: return m_QPLists->USCCHS_QPDLG.data();
    case 2: return m_QPLists->USICHS_QPDLG.data();
    case 3: return m_QPLists->USQPDLG_PD.data();
    default: return nullptr;
    }
}

QList<QWidget *> TQXMRecords::qp_MadeLists() const
{
    QList<QWidget *> l;
    if (!m_QPLists)
        return l;
    const TShellQPLists &q = *m_QPLists;
    // Lists made for a record viewer are missing here, since none of these pointers holds them.
    for (QWidget *w : std::initializer_list<QWidget *>{q.USCCHS_QPDLG, q.SVQPDLG_CCHS, q.USICHS_QPDLG, q.SVQPDLG_ICHS,
                                                       q.USQPDLG_PD, q.SVQPDLG_PD, q.dlg_cc_vdlist, q.dlg_ic_vdlist})
        if (w)
            l << w;
    return l;
}

void TQXMRecords::free_QPLists()
{
    // The member is cleared before the destructor runs, so own_RecordList and qp_MadeLists, if
    // called while the dialogs are going down, find no holder instead of a half-destroyed one. A
    // second call deletes null and does nothing.
    delete std::exchange(m_QPLists, nullptr);
}

ICChsUsQPListDlg *TQXMRecords::cc_UsQPListDlg()
{
    return qp_Lists()->cc_UsQPDlg();
}

ICChsSvQPListDlg *TQXMRecords::cc_SvQPListDlg()
{
    return qp_Lists()->cc_SvQPDlg();
}

// The caller owns this dialog, and the holder keeps no pointer to it. It has the holder as its
// host, however, so it should be released before free_QPLists deletes that.
std::unique_ptr<ICChsSvQPListDlg> TQXMRecords::crt_CCSvQPListDlg()
{
    auto dlg = std::make_unique<TDlgCChsSvQPList>(qp_Lists());
    // Named after the viewer, so that it is not taken for the school rooms' list.
    dlg->set_S_Title(tenroText(QStringLiteral("QP_QPAPPC")) + QStringLiteral("  ") + dlg->S_Title());
    return dlg;
}

void TQXMRecords::ini_QPLists()
{
    // Makes the record lists ahead of use; the recording lists still wait for their first showing.
    // The chess pair is skipped when there is no chess desk.
    TShellQPLists *l = qp_Lists();
    l->cc_UsQPDlg();
    l->cc_SvQPDlg();
    l->ini_IChs();
    // The returned router is not needed; the call is there to make both draughts lists.
    l->pd_Router();
}

// This and the four reply handlers below go through pd_Router, which makes missing lists first, so
// a reply always has a dialog to go to.
bool TQXMRecords::pd_UsQpEnd(const QString &usid)
{
    return qp_Lists()->pd_Router().pd_UsQpEnd(usid);
}

void TQXMRecords::pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
{
    qp_Lists()->pd_Router().pd_UsQpList(usid, qplist);
}

void TQXMRecords::pd_UsQpInfo(const QString &qpinfo)
{
    qp_Lists()->pd_Router().pd_UsQpInfo(qpinfo);
}

void TQXMRecords::pd_RmQpList(int schkey, const QString &schval, int rmid,
                              const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
{
    qp_Lists()->pd_Router().pd_RmQpList(schkey, schval, rmid, qplist);
}

void TQXMRecords::pd_RmQpInfo(int rmid, const QString &qpinfo)
{
    qp_Lists()->pd_Router().pd_RmQpInfo(rmid, qpinfo);
}

void TQXMRecords::show_PDSvQPList()
{
    TShellQPLists *l = qp_Lists();
    // Called only to make sure that SVQPDLG_PD exists before it is read.
    l->pd_Router();
    TDlgSvQPListPD *dlg = l->SVQPDLG_PD.data();
    if (!dlg)
        return;
    // Set before the visibility test, so that a list already on screen is switched to all records
    // too.
    dlg->set_ServQPAll(true);
    if (!dlg->isVisible()) {
        m_F.m_Boxes.show_Centered(dlg);
        return;
    }
    // A minimised window still counts as visible in Qt, so it is restored and raised here. It is
    // not centred again and keeps the place the user gave it.
    dlg->showNormal();
    dlg->raise();
}

IPaidListDlg *TQXMRecords::paid_ListDlg(int32_t chstype)
{
    // A lookup: it may make the holder, but no dialog. The Go lists are asked for with make =
    // false, and the two chess pointers are read directly, so the answer is null until the list
    // has been shown. Kinds other than 0 to 3 give null as well.
    TShellQPLists *l = qp_Lists();
    // Go: 0 the recordings, 3 the courseware.
    if (chstype == 0 || chstype == 3)
        return chstype == 0 ? static_cast<IPaidListDlg *>(go_VidDlg(false)) : go_CoursewareDlg(false);
    if (chstype == 1)
        return l->dlg_cc_vdlist.data();
    return chstype == 2 ? l->dlg_ic_vdlist.data() : nullptr;
}

// Null until show_RcdList has made the dialog, unlike cc_UsQPListDlg and cc_SvQPListDlg, which
// make theirs on request.
ICChsRcdListDlg *TQXMRecords::cc_RcdListDlg()
{
    return qp_Lists()->dlg_cc_vdlist.data();
}

void TQXMRecords::show_RcdList(int32_t chstype)
{
    if (chstype == 0 || chstype == 3) {
        show_GoMaterial(chstype == 3);
        return;
    }
    // Chess goes through its desk and the recording room's host, not straight to ic_RcdDlg, which
    // would make another dialog on every call. Without a desk nothing is shown.
    if (chstype == 2) {
        if (TQXMIChsDesk *d = m_F.ichs_Desk())
            d->recdRoom_Host()->show_RcdListDlg();
        return;
    }
    // Everything that is not 0, 2 or 3 ends up here, so an unknown kind opens the Chinese-chess
    // list, whereas paid_ListDlg answers null for it.
    TDlgCChsRcdList *dlg = qp_Lists()->cc_RcdDlg();
    // A list already on screen is left where it is, and is not raised either.
    if (!dlg->isVisible())
        m_F.m_Boxes.show_Centered(dlg);
}
