// The draughts share of the study openers: the record room and the study window the main window
// holds, and what both ask of it.
#include "CQXMPDDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CDlgPDQPStudy.h"
#include "CDlgUsQPListBase.h"
#include "CFMPDQPPc.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZPDQiPu.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IPDRecordWnds.h"

namespace qxmpddesk_study {
// Opens draughts records for study, in a study window or in the record room that is already open.
// Each way to a study window takes the same path: crt_StudyDlg() makes it, the record or diagram
// is loaded, and the window is registered last with m_Records, where get_StudyDlg() finds it
// again. One link object, made on first need, answers both the record room and the study windows.
// An owner hidden when a record is opened from a list comes back through the link's
// restore_OwnerDlg().
constexpr int kPDKind = 3;

class TPDStudyLink : public IPDQPPcHost, public IPDStudyDlgHost
{
public:
    TPDStudyLink(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMRecords &records)
        : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Records(records)
    {
    }

    // ---- IPDQPPcHost
    void post_CloseRoom(int32_t roomnum) override { m_Tabs.post_Close(roomnum); }
    bool is_FullScreen() const override { return m_Tabs.is_FullScreen(); }
    void opt_FullScreen() override { m_Tabs.toggle_FullScreen(); }
    void show_SvQPListDlg() override { m_Records.show_PDSvQPList(); }

    // ---- IPDStudyDlgHost
    int32_t get_OwnClubId() const override
    {
        const TTenroUserInfo *me = m_Session.own_User();
        // Club 0 stands for no own user as well.
        return me ? me->user_orgid : 0;
    }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Session.send_Diagram(rmid, dgm); }
    void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        // Without the general handler the diagram is not sent, and the caller is not told.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dSnd_HGpSmcDgm(todest, &dgm);
    }
    void restore_OwnerDlg(QWidget *owner) override
    {
        if (!owner)
            return;
        // A record list is switched on again before it is shown; any other owner is simply shown.
        if (auto *list = qobject_cast<TDlgUsQPListBase *>(owner))
            list->set_ListOn(true);
        m_Boxes.show_Centered(owner);
    }

private:
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMRecords &m_Records;
};

// The slot is typed as the record room's host, but the link is also needed as the study window's
// host. The static_cast is valid only because this function alone fills the slot, so nothing else
// may be stored in it.
TPDStudyLink *pd_Link(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMRecords &records,
                      std::unique_ptr<IPDQPPcHost> &p)
{
    if (!p)
        p = std::make_unique<TPDStudyLink>(session, tabs, boxes, records);
    return static_cast<TPDStudyLink *>(p.get());
}
} // namespace qxmpddesk_study

IPDQPPcHost *TQXMPDDesk::qpPc_Host()
{
    return qxmpddesk_study::pd_Link(m_Session, m_Tabs, m_Boxes, m_Records, m_StudyLink);
}

TDlgPDQPStudy *TQXMPDDesk::get_StudyDlg()
{
    // Gives nullptr both when no window is registered and when the registered one is of another
    // class.
    return dynamic_cast<TDlgPDQPStudy *>(m_Records.study_Dlg(qxmpddesk_study::kPDKind));
}

TDlgPDQPStudy *TQXMPDDesk::crt_StudyDlg(int32_t rmid, QWidget *owner)
{
    auto *dlg = new TDlgPDQPStudy(qxmpddesk_study::pd_Link(m_Session, m_Tabs, m_Boxes, m_Records, m_StudyLink), this,
                                  m_Settings.res());
    // A window of its own that goes with the main window.
    dlg->setParent(m_Boxes.window(), dlg->windowFlags() | Qt::Window);
    dlg->set_RoomNum(rmid);
    // With none of its own, the window takes over the list of the one it replaces.
    dlg->ownerdlg = owner;
    return dlg;
}

void TQXMPDDesk::toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm, int32_t jumpstidx)
{
    TDlgPDQPStudy *dlg = crt_StudyDlg(rmid, nullptr);
    dlg->Now_QPNumID = qpnumid;
    // The record has to be loaded before goQP_Jump(), which moves within it. Registering comes
    // last, so that a window is registered only when it is ready.
    dlg->load_QPPdnInfo(rec);
    dlg->goQP_Jump(jumpstidx);
    dlg->set_CanSdDgm(cansdgm);
    m_Records.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg);
}

void TQXMPDDesk::toShowStudyDlg_PD(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansdgm)
{
    TDlgPDQPStudy *dlg = crt_StudyDlg(rmid, nullptr);
    dlg->load_QPPdnInfo(dgm);
    dlg->set_CanSdDgm(cansdgm);
    m_Records.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg);
}

void TQXMPDDesk::show_UserRecordStudy(const QString &qptext, QWidget *owner)
{
    // The record comes from a user's list and not from a room, so -1 goes in as the room number.
    TDlgPDQPStudy *dlg = crt_StudyDlg(-1, owner);
    dlg->load_QPPdnInfo(qptext);
    if (owner)
        owner->hide();
    m_Records.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg);
}

bool TQXMPDDesk::load_QPPcRecord(const QString &qptext)
{
    TTenroFrameInterface *f = m_Tabs.frame(-402);
    // The tab found may be empty or belong to another game. Both the chess type and the cast must
    // fit, otherwise nothing is loaded and the caller gets false.
    auto *rm = f && f->get_ChessType() == qxmpddesk_study::kPDKind ? dynamic_cast<IPDQPPcRoom *>(f) : nullptr;
    if (!rm)
        return false;
    rm->load_SrvQPStr(qptext);
    return true;
}
