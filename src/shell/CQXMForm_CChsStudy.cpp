// Chinese chess in the main window: the study window (one at a time, on the shared study
// register) and what it and the study board ask of the main window.
#include "CQXMForm.h"

#include "CDlgCChsQPStudy.h"
#include "CKZCCQiPu.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUserOBJ.h"
#include "ICCStudyHost.h"
#include "ICChsStudyDlgHost.h"

namespace qxmform_cchsstudy {

constexpr int kStudyIndex = 1; // Chinese chess in the shared study register

} // namespace qxmform_cchsstudy

using namespace qxmform_cchsstudy;

// The study window's and the study board's view of the main window.
class TCChsStudyLink : public QObject, public ICChsStudyDlgHost, public ICCStudyHost
{
public:
    explicit TCChsStudyLink(TQXMForm &form) : QObject(&form), m_Form(form) { }

    TTenroResourceMIX *get_ResMix() override { return m_Form.RES_MIX.get(); }
    ICCBoardHost *get_CCBoardHost() override { return &m_Form; }
    ICCStudyHost *get_CCStudyHost() override { return this; }
    ICCRecordHost *get_CCRecordHost() override { return &m_Form; }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    int32_t get_OwnOrgId() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_orgid : 0; }
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Form.dts_SdSmcDgm(rmid, dgm); }
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_HGpSmcDgm(todest, &dgm);
    }
    void show_StudyNote(int32_t roomId, const QString &text) override
    {
        (void)roomId;
        TDlgCChsQPStudy *dlg = m_Form.get_CChsStudyDlg();
        if (dlg && dlg->isVisible())
            dlg->toShow_QPStdStpNote(text);
    }

private:
    TQXMForm &m_Form;
};

TCChsStudyLink *TQXMForm::cchs_StudyLink()
{
    if (!m_CChsStudyLink)
        m_CChsStudyLink = new TCChsStudyLink(*this);
    return m_CChsStudyLink;
}

TDlgCChsQPStudy *TQXMForm::get_CChsStudyDlg()
{
    return dynamic_cast<TDlgCChsQPStudy *>(StudyDlg[kStudyIndex].data());
}

namespace qxmform_cchsstudy {

// A new window replaces the old one; the old one is freed later, so that a window still inside
// its own file dialog is not pulled from under it.
TDlgCChsQPStudy *new_StudyDlg(TQXMForm &form, int32_t rmid, bool cansddgm)
{
    auto *dlg = new TDlgCChsQPStudy(form.cchs_StudyLink());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(cansddgm);
    return dlg;
}

} // namespace qxmform_cchsstudy

void TQXMForm::toShowStudyDlg_CC(const TKZCCQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    dlg->ini_QUInfo(&rec, true);
    dlg->Now_QPNumID = qpnum;
    reg_StudyDlg(kStudyIndex, dlg, false);
}

void TQXMForm::toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    dlg->ini_QUInfo(&dgm);
    reg_StudyDlg(kStudyIndex, dlg, false);
}

void TQXMForm::toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    dlg->ini_QUInfo(qptext, true);
    reg_StudyDlg(kStudyIndex, dlg, false);
}
