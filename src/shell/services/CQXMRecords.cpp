#include "CQXMRecords.h"
#include "CQXMForm.h"

#include "CDialogGameLookOn.h"
#include "CDlgCChsQPStudy.h"
#include "CDlgIChsQPStudy.h"
#include "CDlgPDQPStudy.h"
#include "CFrameUsGrp.h"
#include "CQXMCChsDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

QWidget *TQXMRecords::study_Dlg(int index) const
{
    return index >= 0 && index < 5 ? m_F.StudyDlg[index].data() : nullptr;
}

void TQXMRecords::reg_Study(int index, QWidget *dlg)
{
    m_F.reg_StudyDlg(index, dlg, false);
}

QWidget *TQXMRecords::reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner)
{
    return m_F.reg_StudyDlg(chstype, dlg, carryowner);
}

void TQXMRecords::show_Diagram(const TKZHanvoSmcDgm &dgm)
{
    m_F.show_DgmStudy(dgm, TFrameUsGrp::GRP_CHAT_ROOM);
}

void TQXMRecords::set_StudyCanSend(int32_t rmid, bool cansd)
{
    // Go, Chinese chess, chess, draughts in that order: with a room, only the first visible window of that
    // room; without one (0), every visible window.
    auto fits = [rmid](QWidget *dlg, int32_t dlgroom) {
        return dlg && dlg->isVisible() && (rmid == 0 || dlgroom == rmid);
    };
    if (TDialogGameLookOn *go = m_F.m_GoDesk ? m_F.m_GoDesk->get_GoStudyDlg() : nullptr;
        fits(go, go ? go->room_num : -1)) {
        go->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    if (TDlgCChsQPStudy *cc = m_F.cchs_Desk() ? m_F.cchs_Desk()->get_CChsStudyDlg() : nullptr;
        fits(cc, cc ? cc->Room_Num : -1)) {
        cc->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgIChsQPStudy *ic = m_F.m_IChsDesk ? m_F.m_IChsDesk->get_IChsStudyDlg() : nullptr;
    if (fits(ic, ic ? ic->Room_Num : -1)) {
        ic->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgPDQPStudy *pd = m_F.m_PDDesk ? m_F.m_PDDesk->get_StudyDlg() : nullptr;
    if (fits(pd, pd ? pd->Room_Num : -1))
        pd->set_CanSdDgm(cansd);
}

void TQXMRecords::show_CCRcdList()
{
    m_F.show_QPRcdList(1);
}

ICChsRcdListDlg *TQXMRecords::cc_RcdListDlg()
{
    return m_F.get_CChsRcdListDlg();
}

ICChsSvQPListDlg *TQXMRecords::cc_SvQPListDlg()
{
    return m_F.get_CChsSvQPListDlg();
}

ICChsUsQPListDlg *TQXMRecords::cc_UsQPListDlg()
{
    return m_F.get_CChsUsQPListDlg();
}

void TQXMRecords::show_PDSvQPList()
{
    m_F.show_PDSvQPListDlg();
}

IGoSvSgfDlg *TQXMRecords::go_SvSgfDlg()
{
    return m_F.get_SvSgfDlg();
}

QWidget *TQXMRecords::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
{
    return m_F.crt_GoSvSgfDlg(owner, rmid);
}

void TQXMRecords::show_GoMaterial(bool courseware)
{
    m_F.show_GoMaterialDlg(courseware);
}
