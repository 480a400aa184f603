#include "CQXMRecords.h"
#include "CQXMForm.h"

#include "CFrameUsGrp.h"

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
    m_F.set_StudyDlgsCanSdDgm(rmid, cansd);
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
