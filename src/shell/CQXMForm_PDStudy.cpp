// The draughts share of the study openers: the record room and the study window the main window
// holds, and what both ask of it.
#include "CQXMForm.h"

#include "CDlgPDQPStudy.h"
#include "CDlgUsQPListBase.h"
#include "CFMPDQPPc.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZPDQiPu.h"
#include "CShellLog.h"
#include "CTenroUserOBJ.h"
#include "IPDRecordWnds.h"

namespace qxmform_pdstudy {
// The chess type of draughts and, at the same time, its slot in StudyDlg.
constexpr int kPDKind = 3;

// One object serves as host for both the record room and the study window. It only passes calls on
// to the form, which holds it in PD_StudyLink.
class TPDStudyLink : public IPDQPPcHost, public IPDStudyDlgHost
{
public:
    explicit TPDStudyLink(TQXMForm &form) : m_Form(form) { }

    // ---- IPDQPPcHost
    void post_CloseRoom(int32_t roomnum) override { m_Form.post_CloseRoom(roomnum); }
    bool is_FullScreen() const override { return m_Form.is_FullScreen(); }
    void opt_FullScreen() override { m_Form.opt_FullScreen(); }
    void show_SvQPListDlg() override { m_Form.show_PDSvQPListDlg(); }

    // ---- IPDStudyDlgHost
    int32_t get_OwnClubId() const override
    {
        // 0 stands for no club, which is also the answer before a user is known.
        const TTenroUserInfo *me = m_Form.USER_INFO.get();
        return me ? me->user_orgid : 0;
    }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Form.dts_SdSmcDgm(rmid, dgm); }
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
        // A record list is switched on again before it is shown. For any other window the cast
        // gives null, and it is simply shown.
        if (auto *list = qobject_cast<TDlgUsQPListBase *>(owner))
            list->set_ListOn(true);
        m_Form.showDlg_InCenter(owner);
    }

private:
    TQXMForm &m_Form;
};
} // namespace qxmform_pdstudy

namespace {
// Creates the link on first use and returns it as its full type, because the study window needs
// the other one of its two interfaces. The cast holds only as long as p is filled here alone; a
// different IPDQPPcHost stored in it would make it invalid.
qxmform_pdstudy::TPDStudyLink *pd_Link(TQXMForm *f, std::unique_ptr<IPDQPPcHost> &p)
{
    if (!p)
        p = std::make_unique<qxmform_pdstudy::TPDStudyLink>(*f);
    return static_cast<qxmform_pdstudy::TPDStudyLink *>(p.get());
}
} // namespace

IPDQPPcHost *TQXMForm::pdQPPc_Host()
{
    return pd_Link(this, PD_StudyLink);
}

TDlgPDQPStudy *TQXMForm::get_PDStudyDlg()
{
    // Null both for an empty slot and for a window of another type in it.
    return dynamic_cast<TDlgPDQPStudy *>(StudyDlg[qxmform_pdstudy::kPDKind].data());
}

TDlgPDQPStudy *TQXMForm::crt_PDStudyDlg(int32_t rmid, QWidget *owner)
{
    // A new window inherits the owner of the one it replaces, unless it comes with its own.
    TDlgPDQPStudy *old = get_PDStudyDlg();
    // Read while the old window is still registered, since reg_StudyDlg empties the slot. Opening
    // a second record from within a study window thus keeps the list that the first one came from.
    QPointer<QWidget> keep = owner ? owner : (old ? old->ownerdlg.data() : nullptr);
    auto *dlg = new TDlgPDQPStudy(pd_Link(this, PD_StudyLink), this, RES_MIX.get());
    // A window of its own that goes with the main window.
    dlg->setParent(this, dlg->windowFlags() | Qt::Window);
    dlg->set_RoomNum(rmid);
    dlg->ownerdlg = keep;
    return dlg;
}

// Shows a whole record at a given step. The step can be jumped to only once the record is loaded,
// and registering comes last because it shows the window, which is then already filled.
void TQXMForm::toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm, int32_t jumpstidx)
{
    TDlgPDQPStudy *dlg = crt_PDStudyDlg(rmid, nullptr);
    dlg->Now_QPNumID = qpnumid;
    dlg->load_QPPdnInfo(rec);
    dlg->goQP_Jump(jumpstidx);
    dlg->set_CanSdDgm(cansdgm);
    // No owner is carried over here, because crt_PDStudyDlg has already stored it in ownerdlg. The
    // slot's own owner stays empty, so the destroyed handler in reg_StudyDlg does not show the
    // list as well.
    reg_StudyDlg(qxmform_pdstudy::kPDKind, dlg, false);
}

// The overload for a single diagram, which has no step to jump to and no record number to set.
void TQXMForm::toShowStudyDlg_PD(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansdgm)
{
    TDlgPDQPStudy *dlg = crt_PDStudyDlg(rmid, nullptr);
    dlg->load_QPPdnInfo(dgm);
    dlg->set_CanSdDgm(cansdgm);
    reg_StudyDlg(qxmform_pdstudy::kPDKind, dlg, false);
}

void TQXMForm::show_PDUserRecordStudy(const QString &qptext, QWidget *owner)
{
    // The record does not come from a room, so -1 is given as room number. The owner passed in
    // takes precedence over that of the replaced window.
    TDlgPDQPStudy *dlg = crt_PDStudyDlg(-1, owner);
    dlg->load_QPPdnInfo(qptext);
    // Hidden, not closed: the list remains reachable through ownerdlg, and restore_OwnerDlg can
    // show it again.
    if (owner)
        owner->hide();
    reg_StudyDlg(qxmform_pdstudy::kPDKind, dlg, false);
}

bool TQXMForm::load_PDQPPcRecord(const QString &qptext)
{
    TTenroFrameInterface *f = get_RoomFrame(-402);
    // The chess type alone does not prove that the frame is a record room, so the cast must
    // succeed too.
    auto *rm = f && f->get_ChessType() == qxmform_pdstudy::kPDKind ? dynamic_cast<IPDQPPcRoom *>(f) : nullptr;
    // False tells the caller that no draughts record room is open under this number; none is
    // opened here and the text is not kept.
    if (!rm)
        return false;
    rm->load_SrvQPStr(qptext);
    return true;
}
