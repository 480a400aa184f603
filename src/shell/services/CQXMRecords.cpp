#include "CQXMRecords.h"
#include "CQXMForm.h"

#include "CFrameUsGrp.h"
#include "CKZFormStyle.h"
#include "CKZGmFullScrDlgMng.h"

QWidget *TQXMRecords::study_Dlg(int index) const
{
    return index >= 0 && index < 5 ? m_F.StudyDlg[index].data() : nullptr;
}

void TQXMRecords::reg_Study(int index, QWidget *dlg)
{
    reg_StudyDlg(index, dlg, false);
}

QWidget *TQXMRecords::reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner)
{
    if (chstype < 0 || chstype > 4 || !dlg)
        return nullptr;
    QPointer<QWidget> owner;
    if (m_F.StudyDlg[chstype]) {
        owner = m_F.StudyDlgOwner[chstype];
        QWidget *old = m_F.StudyDlg[chstype].data();
        m_F.StudyDlg[chstype] = nullptr;
        old->hide();
        old->deleteLater();
        // The own record list of the game and the user card make room for the new one.
        if (chstype == 0 && m_F.USSGF_DLG)
            if (QWidget *l = m_F.USSGF_DLG->dlg_Widget())
                l->hide();
        if (QWidget *info = m_F.getDlg_ByDgTpid(DGTP_USERINFO))
            info->hide();
    }
    m_F.StudyDlg[chstype] = dlg;
    m_F.StudyDlgOwner[chstype] = carryowner ? owner : QPointer<QWidget>();
    // Closing the study dialog brings back the list it was opened from.
    QPointer<QWidget> back = m_F.StudyDlgOwner[chstype];
    QObject::connect(dlg, &QObject::destroyed, &m_F, [back] {
        if (back)
            back->show();
    });
    if (chstype == 1 && m_F.CtGmDlg_List && m_F.CtGmDlg_List->get_DlgCount() > 0)
        TKZFormStyle::set_StayOnTop(dlg, true);
    m_F.showDlg_InCenter(dlg);
    return dlg;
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
