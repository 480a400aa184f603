// The draughts share of the study openers: the record room and the study window the main window
// holds, and what both ask of it.
#include "CQXMPDDesk.h"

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
constexpr int kPDKind = 3;

class TPDStudyLink : public IPDQPPcHost, public IPDStudyDlgHost
{
public:
    explicit TPDStudyLink(IQXMCore &core) : m_Core(core) { }

    // ---- IPDQPPcHost
    void post_CloseRoom(int32_t roomnum) override { m_Core.post_CloseRoom(roomnum); }
    bool is_FullScreen() const override { return m_Core.is_FullScreen(); }
    void opt_FullScreen() override { m_Core.opt_FullScreen(); }
    void show_SvQPListDlg() override { m_Core.show_PDSvQPListDlg(); }

    // ---- IPDStudyDlgHost
    int32_t get_OwnClubId() const override
    {
        const TTenroUserInfo *me = m_Core.own_User();
        return me ? me->user_orgid : 0;
    }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Core.dts_SdSmcDgm(rmid, dgm); }
    void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dSnd_HGpSmcDgm(todest, &dgm);
    }
    void restore_OwnerDlg(QWidget *owner) override
    {
        if (!owner)
            return;
        if (auto *list = qobject_cast<TDlgUsQPListBase *>(owner))
            list->set_ListOn(true);
        m_Core.showDlg_InCenter(owner);
    }

private:
    IQXMCore &m_Core;
};

TPDStudyLink *pd_Link(IQXMCore &core, std::unique_ptr<IPDQPPcHost> &p)
{
    if (!p)
        p = std::make_unique<TPDStudyLink>(core);
    return static_cast<TPDStudyLink *>(p.get());
}
} // namespace qxmpddesk_study

IPDQPPcHost *TQXMPDDesk::qpPc_Host()
{
    return qxmpddesk_study::pd_Link(m_Core, m_StudyLink);
}

TDlgPDQPStudy *TQXMPDDesk::get_StudyDlg()
{
    return dynamic_cast<TDlgPDQPStudy *>(m_Core.study_Dlg(qxmpddesk_study::kPDKind));
}

TDlgPDQPStudy *TQXMPDDesk::crt_StudyDlg(int32_t rmid, QWidget *owner)
{
    // A new window inherits the owner of the one it replaces, unless it comes with its own.
    TDlgPDQPStudy *old = get_StudyDlg();
    QPointer<QWidget> keep = owner ? owner : (old ? old->ownerdlg.data() : nullptr);
    auto *dlg = new TDlgPDQPStudy(qxmpddesk_study::pd_Link(m_Core, m_StudyLink), this, m_Core.res_Mix());
    // A window of its own that goes with the main window.
    dlg->setParent(m_Core.core_Window(), dlg->windowFlags() | Qt::Window);
    dlg->set_RoomNum(rmid);
    dlg->ownerdlg = keep;
    return dlg;
}

void TQXMPDDesk::toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm, int32_t jumpstidx)
{
    TDlgPDQPStudy *dlg = crt_StudyDlg(rmid, nullptr);
    dlg->Now_QPNumID = qpnumid;
    dlg->load_QPPdnInfo(rec);
    dlg->goQP_Jump(jumpstidx);
    dlg->set_CanSdDgm(cansdgm);
    m_Core.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg, false);
}

void TQXMPDDesk::toShowStudyDlg_PD(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansdgm)
{
    TDlgPDQPStudy *dlg = crt_StudyDlg(rmid, nullptr);
    dlg->load_QPPdnInfo(dgm);
    dlg->set_CanSdDgm(cansdgm);
    m_Core.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg, false);
}

void TQXMPDDesk::show_UserRecordStudy(const QString &qptext, QWidget *owner)
{
    TDlgPDQPStudy *dlg = crt_StudyDlg(-1, owner);
    dlg->load_QPPdnInfo(qptext);
    if (owner)
        owner->hide();
    m_Core.reg_StudyDlg(qxmpddesk_study::kPDKind, dlg, false);
}

bool TQXMPDDesk::load_QPPcRecord(const QString &qptext)
{
    TTenroFrameInterface *f = m_Core.get_RoomFrame(-402);
    auto *rm = f && f->get_ChessType() == qxmpddesk_study::kPDKind ? dynamic_cast<IPDQPPcRoom *>(f) : nullptr;
    if (!rm)
        return false;
    rm->load_SrvQPStr(qptext);
    return true;
}
