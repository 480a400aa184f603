// The Chinese-chess desk's study window (one at a time, on the shared study register) and what
// it, the record viewer, the study board and the record lists ask of the main window.
#include "CQXMCChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "IDlgMainWnd.h"

#include "IRoomRegistry.h"

#include "CDlgCChsQPStudy.h"
#include "CFMCCQPPc.h"
#include "CKZCCQiPu.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUserOBJ.h"
#include "ICCStudyHost.h"

#include <QPointer>
#include <QWidget>
#include "CCChsTrs.h"
#include "CKZCChsTrsBean.h"
#include "ICChsListDlgs.h"
#include "ICChsSchoolRelay.h"
#include "ICChsStudyDlgHost.h"

namespace qxmcchsdesk_study {

// Reading and registering must use the same index, otherwise get_CChsStudyDlg would not find the
// window that toShowStudyDlg_CC put there.
constexpr int kStudyIndex = 1; // Chinese chess in the shared study register

} // namespace qxmcchsdesk_study

using namespace qxmcchsdesk_study;

// The study window's, the record viewer's, the study board's and the record lists' view of the
// main window.
class TCChsStudyLink : public QObject, public ICChsQPViewerHost, public ICCStudyHost, public ICChsListWnd
{
public:
    // One object plays all these parts, and it takes its references from the desk once. The desk's
    // session, tabs, boxes, settings and records must therefore exist before cchs_StudyLink is
    // first called.
    explicit TCChsStudyLink(TQXMCChsDesk &desk)
        : QObject(&desk), m_Desk(desk), m_Session(desk.session()), m_Tabs(desk.tabs()), m_Boxes(desk.boxes()),
          m_Settings(desk.settings()), m_Records(desk.records())
    {
    }

    TTenroResourceMIX *get_ResMix() override { return m_Settings.res(); }
    ICCBoardHost *get_CCBoardHost() override { return &m_Desk; }
    ICCStudyHost *get_CCStudyHost() override { return this; }
    ICCRecordHost *get_CCRecordHost() override { return &m_Desk; }
    void Show_KZFMsgDlg(const QString &text) override { m_Desk.Show_KZFMsgDlg(text); }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Boxes.dlg_MainWnd().dotrs_AppComInRoom(rmid); }
    // Gives 0 when there is no own user, so callers can't tell that case from a user whose
    // user_orgid is 0.
    int32_t get_OwnOrgId() const override
    {
        const TTenroUserInfo *me = m_Desk.get_OwnUser();
        return me ? me->user_orgid : 0;
    }
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Session.send_Diagram(rmid, dgm); }
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        // Without a general handler the diagram is dropped and the caller isn't told. The handler
        // gets the address of the caller's diagram, which this object does not keep alive after
        // the call.
        if (TKZGnrlTrsBean *g = gnrlTrsBean())
            g->dSnd_HGpSmcDgm(todest, &dgm);
    }
    void show_StudyNote(int32_t roomId, const QString &text) override
    {
        // The record viewer's room number decides the way. A note for the viewer ends here even
        // when its tab is closed; it never falls through to the study window.
        if (roomId == QPPC_CC_ROOMID) {
            if (TFMCCQPPc *pc = m_Desk.get_CCQPPcRm())
                pc->toShow_QPStdStpNote(text);
            return;
        }
        // For other room numbers the note goes to the one registered study window, whatever room
        // that window was opened for. A hidden window gets nothing.
        TDlgCChsQPStudy *dlg = m_Desk.get_CChsStudyDlg();
        if (dlg && dlg->isVisible())
            dlg->toShow_QPStdStpNote(text);
    }

    // ---- the record viewer
    void post_CloseRoom(int32_t roomnum) override { m_Tabs.post_Close(roomnum); }
    void update_FormCaption() override { m_Tabs.update_Caption(); }
    void opt_FullScreen() override { m_Tabs.toggle_FullScreen(); }
    bool is_FullScreen() const override { return m_Tabs.is_FullScreen(); }
    QString choose_CCRecordFile(QWidget *parent) override { return m_Desk.ask_OpenRecord(parent); }
    // The caller owns this list, unlike the one from get_SvQPListDlg, which is lent as a bare
    // pointer and must not be deleted.
    std::unique_ptr<ICChsSvQPListDlg> crt_SvQPListDlg() override { return m_Records.crt_CCSvQPListDlg(); }
    void show_Centered(QWidget *dlg) override { m_Boxes.show_Centered(dlg); }
    void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx) override
    {
        // The step is passed on here: 0 or more makes the desk jump to it, and a negative value
        // means no jump.
        m_Desk.toShowStudyDlg_CC(qptext, rmid, cansddgm, stidx);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Desk.toShowStudyDlg_CC(dgm, rmid, cansddgm);
    }

    // ---- the record lists
    ICChsUsQPListDlg *get_UsQPListDlg() override { return m_Records.cc_UsQPListDlg(); }
    // The school rooms' list (the record viewer has its own).
    ICChsSvQPListDlg *get_SvQPListDlg() override { return m_Records.cc_SvQPListDlg(); }
    ICChsRcdListDlg *get_RcdListDlg() override { return m_Records.cc_RcdListDlg(); }
    ICChsQPViewer *get_CCQPPcRm() override { return m_Desk.get_CCQPPcRm(); }
    // False covers both a missing handler and a handler that refused the record, so the caller
    // can't tell them apart.
    bool school_LoadQP(int32_t rmid, const QString &qptext) override
    {
        TKZCChsTrsBean *b = m_Desk.cchsTrsBean();
        return b && b->school_LoadQP(rmid, qptext);
    }
    bool is_AnyRoomOpen(int32_t rmid) override
    {
        // get_RoomFrame wants a variable for the index; only whether it found a frame matters
        // here.
        int idx = -1;
        return m_Tabs.registry().get_RoomFrame(rmid, idx) != nullptr;
    }
    bool replay_LoadRecData(const QByteArray &data) override { return m_Desk.replay_CChsRecData(data); }
    void open_UserQPStudy(const QString &qptext, ICChsUsQPListDlg *owner) override
    {
        m_Desk.open_UserQPStudy_CC(qptext, owner);
    }
    void showDlg_InCenter(QWidget *dlg) override { m_Boxes.show_Centered(dlg); }
    // A null widget counts as not shown, so the lists may ask before their dialog has been made.
    bool is_DlgShown(QWidget *dlg) override { return dlg && dlg->isVisible(); }
    void hide_Dlg(QWidget *dlg) override
    {
        if (dlg)
            dlg->hide();
    }

private:
    TQXMCChsDesk &m_Desk;
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
};

namespace qxmcchsdesk_study {

// The school family's receiver: the record answers (which also serve the record viewer, negative
// room ids), the board actions, the listener's entry and the teacher's return, all to the handler.
class TCChsRecordAnswers : public QObject, public ICChsSchoolRelay
{
public:
    // Holds nothing but the desk, so one object can be plugged into the school target and taken
    // out again by wire_RecordAnswers without losing any state.
    explicit TCChsRecordAnswers(TQXMCChsDesk &desk) : QObject(&desk), m_Desk(desk) { }
    void dts_CChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZCChsQPList_Info> &l) override
    {
        // The handler is asked for anew at each message and never stored, here and in the methods
        // below. A message that comes while there is no handler is dropped, and one that appears
        // later is used from the next message on.
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspQPLIST(usid, rmid, l);
    }
    void dts_CChsSclRspQPINFO(int32_t rmid, const QString &qpinfo) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspQPINFO(rmid, qpinfo);
    }
    void dts_CChsSclRspCLBD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCLBD(a0);
    }
    void dts_CChsSclRspCBADMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCBADMD(a0);
    }
    void dts_CChsSclRspCBADST(int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCBADST(a0, a1, a2, a3, a4);
    }
    void dts_CChsSclRspCBADMK(int32_t a0, int32_t a1, int32_t a2, const QString &a3) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCBADMK(a0, a1, a2, a3);
    }
    void dts_CChsSclRspCBPYMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCBPYMD(a0);
    }
    void dts_CChsSclRspNBPYMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspNBPYMD(a0);
    }
    void dts_CChsSclRspLDQP(int32_t a0, const QString &a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspLDQP(a0, a1);
    }
    void dts_CChsSclRspGONEXT(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGONEXT(a0, a1);
    }
    void dts_CChsSclRspGONEXT5(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGONEXT5(a0, a1);
    }
    void dts_CChsSclRspGOEND(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGOEND(a0, a1);
    }
    void dts_CChsSclRspGOPRES(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGOPRES(a0, a1);
    }
    void dts_CChsSclRspGOPRES5(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGOPRES5(a0, a1);
    }
    void dts_CChsSclRspGOSTART(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGOSTART(a0, a1);
    }
    // The five numbers must keep their order through the relay: all have the same type, so the
    // compiler would not notice two of them swapped.
    void dts_CChsSclRspGOSTEP(int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspGOSTEP(a0, a1, a2, a3, a4);
    }
    void dts_CChsSclRspCLMK(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCLMK(a0);
    }
    void dts_CChsSclRspSTDBG(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspSTDBG(a0);
    }
    void dts_CChsSclRspSTDED(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspSTDED(a0);
    }
    void dts_CChsSclRspCMIN(const TCCSclRmState &st) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dts_CChsSclRspCMIN(st);
    }
    // The state is passed by reference straight through, so it only has to live until this call
    // returns, as far as this relay is concerned.
    void dotrs_CChsCrtSCLRm(const TCCSclRmState &st) override
    {
        if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
            b->dotrs_CChsCrtSCLRm(st);
    }

private:
    TQXMCChsDesk &m_Desk;
};

} // namespace qxmcchsdesk_study

// Switching on twice is harmless, since the receiver is made once and then reused. Switching off
// only unplugs it; the object stays with the desk for the next time.
void TQXMCChsDesk::wire_RecordAnswers(bool on)
{
    TKZCChsTargets &t = cchsTargets();
    // The cast holds only as long as m_Answers is given nothing but a TCChsRecordAnswers, as is
    // done below.
    auto *answers = static_cast<TCChsRecordAnswers *>(m_Answers.data());
    if (on) {
        if (!answers) {
            answers = new TCChsRecordAnswers(*this);
            m_Answers = answers;
        }
        // A receiver that already sits in the target is left there. In that case ours is made but
        // gets no messages until a later call with on set finds the place free.
        if (!t.school)
            t.school = answers;
        return;
    }
    // Only our own entry is cleared. If another receiver took the place, switching off here must
    // not cut it off.
    if (answers && t.school == answers)
        t.school = nullptr;
}

TCChsStudyLink *TQXMCChsDesk::cchs_StudyLink()
{
    // The viewer host and the list window below are two views of this same object, so both callers
    // work on the same desk parts. It is made on first use and is a child of the desk.
    if (!m_StudyLink)
        m_StudyLink = new TCChsStudyLink(*this);
    return m_StudyLink;
}

ICChsQPViewerHost *TQXMCChsDesk::cchs_ViewerHost()
{
    return cchs_StudyLink();
}

ICChsListWnd *TQXMCChsDesk::cchs_ListWnd()
{
    return cchs_StudyLink();
}

// Null means either that no tab has this room number or that the frame there is of another class,
// so each caller has to test the result. The index filled in by the registry isn't needed.
TFMCCQPPc *TQXMCChsDesk::get_CCQPPcRm()
{
    int idx = -1;
    return dynamic_cast<TFMCCQPPc *>(m_Tabs.registry().get_RoomFrame(QPPC_CC_ROOMID, idx));
}

TDlgCChsQPStudy *TQXMCChsDesk::get_CChsStudyDlg()
{
    // Looks the window up again at each call instead of keeping a pointer, since a study window
    // may be closed and deleted at any time. The cast gives null for an empty place as well.
    return dynamic_cast<TDlgCChsQPStudy *>(m_Records.study_Dlg(kStudyIndex));
}

namespace qxmcchsdesk_study {

// A new window replaces the old one; the old one is freed later, so that a window still inside
// its own file dialog is not pulled from under it.
TDlgCChsQPStudy *new_StudyDlg(TQXMCChsDesk &desk, int32_t rmid, bool cansddgm)
{
    // The window comes back empty and unregistered. Each caller must load a position or record
    // with ini_QUInfo and then hand the window to reg_Study.
    auto *dlg = new TDlgCChsQPStudy(desk.cchs_StudyLink());
    // Qt deletes the window once its close is accepted, so a bare pointer to it must not be kept
    // past that moment.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // Room number and sending right are set here, ahead of ini_QUInfo in the callers, so they are
    // already in place while the window is being filled.
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(cansddgm);
    return dlg;
}

} // namespace qxmcchsdesk_study

void TQXMCChsDesk::toShowStudyDlg_CC(const TKZCCQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum, int32_t stidx)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    // The second argument is true only when no step was asked for. With stidx -1 the record is
    // loaded with true and no jump follows; with stidx 12 it is loaded with false and the window
    // then jumps to 12.
    dlg->ini_QUInfo(&rec, stidx < 0);
    // Step 0 is a real step and also causes a jump; only negative values mean none. The jump has
    // to come after ini_QUInfo, because it needs the loaded record.
    if (stidx >= 0)
        dlg->doGoJump_DxShow(stidx);
    // Only this overload sets the record number; windows opened from a diagram or from text keep
    // the value they were made with.
    dlg->Now_QPNumID = qpnum;
    // Registering comes last, so the old window is replaced only when the new one is filled.
    m_Records.reg_Study(kStudyIndex, dlg);
}

void TQXMCChsDesk::toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    // A diagram comes without a step argument, so there is no jump between loading and
    // registering.
    dlg->ini_QUInfo(&dgm);
    m_Records.reg_Study(kStudyIndex, dlg);
}

void TQXMCChsDesk::toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    // Same rule as for a parsed record: a negative step loads with true, while 0 or more loads
    // with false and then jumps.
    dlg->ini_QUInfo(qptext, stidx < 0);
    if (stidx >= 0)
        dlg->doGoJump_DxShow(stidx);
    m_Records.reg_Study(kStudyIndex, dlg);
}

void TQXMCChsDesk::open_UserQPStudy_CC(const QString &qptext, ICChsUsQPListDlg *owner)
{
    // Opened from the user's own list and not from a room, hence room -1, with sending diagrams
    // allowed.
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, -1, true);
    // Links the window to the list it came from. This is done before loading, so the owner is
    // known by the time the record goes in.
    dlg->set_OwnerDlg(owner);
    dlg->ini_QUInfo(qptext, true);
    // The list makes way for the study window. The owner may be null, or may have no widget, and
    // then nothing is hidden.
    if (owner && owner->dlg_Widget())
        owner->dlg_Widget()->hide();
    m_Records.reg_Study(kStudyIndex, dlg);
}
