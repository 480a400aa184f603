// Chinese chess in the main window: the study window (one at a time, on the shared study
// register) and what it and the study board ask of the main window.
#include "CQXMForm.h"

#include "CDlgCChsQPStudy.h"
#include "CFMCCQPPc.h"
#include "CKZCCQiPu.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUserOBJ.h"
#include "ICCStudyHost.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include "CCChsTrs.h"
#include "CKZCChsTrsBean.h"
#include "ICChsListDlgs.h"
#include "ICChsSchoolRelay.h"
#include "ICChsStudyDlgHost.h"

namespace qxmform_cchsstudy {

constexpr int kStudyIndex = 1; // Chinese chess in the shared study register

} // namespace qxmform_cchsstudy

using namespace qxmform_cchsstudy;

// The study window's, the record viewer's, the study board's and the record lists' view of the
// main window.
class TCChsStudyLink : public QObject, public ICChsQPViewerHost, public ICCStudyHost, public ICChsListWnd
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
        if (roomId == QPPC_CC_ROOMID) {
            if (TFMCCQPPc *pc = m_Form.get_CCQPPcRm())
                pc->toShow_QPStdStpNote(text);
            return;
        }
        TDlgCChsQPStudy *dlg = m_Form.get_CChsStudyDlg();
        if (dlg && dlg->isVisible())
            dlg->toShow_QPStdStpNote(text);
    }

    // ---- the record viewer
    void post_CloseRoom(int32_t roomnum) override { m_Form.post_CloseRoom(roomnum); }
    void update_FormCaption() override { m_Form.update_FormCaption(); }
    QString choose_CCRecordFile(QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), m_Form.get_QiPuRtPath_CChs(), QStringLiteral("*.ccf"));
    }
    ICChsSvQPListDlg *get_SvQPListDlg() override { return m_Form.get_CChsSvQPListDlg(); }
    void show_Centered(QWidget *dlg) override { m_Form.showDlg_InCenter(dlg); }
    void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx) override
    {
        m_Form.toShowStudyDlg_CC(qptext, rmid, cansddgm, stidx);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Form.toShowStudyDlg_CC(dgm, rmid, cansddgm);
    }

    // ---- the record lists
    ICChsUsQPListDlg *get_UsQPListDlg() override { return m_Form.get_CChsUsQPListDlg(); }
    ICChsRcdListDlg *get_RcdListDlg() override { return m_Form.get_CChsRcdListDlg(); }
    ICChsQPViewer *get_CCQPPcRm() override { return m_Form.get_CCQPPcRm(); }
    bool school_LoadQP(int32_t rmid, const QString &qptext) override
    {
        TKZCChsTrsBean *b = m_Form.cchsTrsBean();
        return b && b->school_LoadQP(rmid, qptext);
    }
    bool is_AnyRoomOpen(int32_t rmid) override
    {
        int idx = -1;
        return m_Form.get_RoomFrame(rmid, idx) != nullptr;
    }
    bool replay_LoadRecData(const QByteArray &data) override { return m_Form.replay_CChsRecData(data); }
    void open_UserQPStudy(const QString &qptext, ICChsUsQPListDlg *owner) override
    {
        m_Form.open_UserQPStudy_CC(qptext, owner);
    }
    void showDlg_InCenter(QWidget *dlg) override { m_Form.showDlg_InCenter(dlg); }
    bool is_DlgShown(QWidget *dlg) override { return dlg && dlg->isVisible(); }
    void hide_Dlg(QWidget *dlg) override
    {
        if (dlg)
            dlg->hide();
    }

private:
    TQXMForm &m_Form;
};

namespace qxmform_cchsstudy {

// The school family's receiver: the record answers (which also serve the record viewer, negative
// room ids), the board actions, the listener's entry and the teacher's return, all to the handler.
class TCChsRecordAnswers : public QObject, public ICChsSchoolRelay
{
public:
    explicit TCChsRecordAnswers(TQXMForm &form) : QObject(&form), m_Form(form) { }
    void dts_CChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZCChsQPList_Info> &l) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspQPLIST(usid, rmid, l);
    }
    void dts_CChsSclRspQPINFO(int32_t rmid, const QString &qpinfo) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspQPINFO(rmid, qpinfo);
    }
    void dts_CChsSclRspCLBD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCLBD(a0);
    }
    void dts_CChsSclRspCBADMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCBADMD(a0);
    }
    void dts_CChsSclRspCBADST(int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCBADST(a0, a1, a2, a3, a4);
    }
    void dts_CChsSclRspCBADMK(int32_t a0, int32_t a1, int32_t a2, const QString &a3) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCBADMK(a0, a1, a2, a3);
    }
    void dts_CChsSclRspCBPYMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCBPYMD(a0);
    }
    void dts_CChsSclRspNBPYMD(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspNBPYMD(a0);
    }
    void dts_CChsSclRspLDQP(int32_t a0, const QString &a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspLDQP(a0, a1);
    }
    void dts_CChsSclRspGONEXT(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGONEXT(a0, a1);
    }
    void dts_CChsSclRspGONEXT5(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGONEXT5(a0, a1);
    }
    void dts_CChsSclRspGOEND(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGOEND(a0, a1);
    }
    void dts_CChsSclRspGOPRES(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGOPRES(a0, a1);
    }
    void dts_CChsSclRspGOPRES5(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGOPRES5(a0, a1);
    }
    void dts_CChsSclRspGOSTART(int32_t a0, int32_t a1) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGOSTART(a0, a1);
    }
    void dts_CChsSclRspGOSTEP(int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspGOSTEP(a0, a1, a2, a3, a4);
    }
    void dts_CChsSclRspCLMK(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCLMK(a0);
    }
    void dts_CChsSclRspSTDBG(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspSTDBG(a0);
    }
    void dts_CChsSclRspSTDED(int32_t a0) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspSTDED(a0);
    }
    void dts_CChsSclRspCMIN(const TCCSclRmState &st) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclRspCMIN(st);
    }
    void dotrs_CChsCrtSCLRm(const TCCSclRmState &st) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dotrs_CChsCrtSCLRm(st);
    }

private:
    TQXMForm &m_Form;
};

} // namespace qxmform_cchsstudy

void TQXMForm::wire_CChsRecordAnswers(bool on)
{
    static QPointer<TCChsRecordAnswers> answers;
    TKZCChsTargets &t = cchsTargets();
    if (on) {
        if (!answers)
            answers = new TCChsRecordAnswers(*this);
        if (!t.school)
            t.school = answers.data();
        return;
    }
    if (answers && t.school == answers.data())
        t.school = nullptr;
}

TCChsStudyLink *TQXMForm::cchs_StudyLink()
{
    if (!m_CChsStudyLink)
        m_CChsStudyLink = new TCChsStudyLink(*this);
    return m_CChsStudyLink;
}

ICChsQPViewerHost *TQXMForm::cchs_ViewerHost()
{
    return cchs_StudyLink();
}

ICChsListWnd *TQXMForm::cchs_ListWnd()
{
    return cchs_StudyLink();
}

TFMCCQPPc *TQXMForm::get_CCQPPcRm()
{
    int idx = -1;
    return dynamic_cast<TFMCCQPPc *>(get_RoomFrame(QPPC_CC_ROOMID, idx));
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

void TQXMForm::toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, rmid, cansddgm);
    dlg->ini_QUInfo(qptext, stidx < 0);
    if (stidx >= 0)
        dlg->doGoJump_DxShow(stidx);
    reg_StudyDlg(kStudyIndex, dlg, false);
}

void TQXMForm::open_UserQPStudy_CC(const QString &qptext, ICChsUsQPListDlg *owner)
{
    TDlgCChsQPStudy *dlg = new_StudyDlg(*this, -1, true);
    dlg->set_OwnerDlg(owner);
    dlg->ini_QUInfo(qptext, true);
    if (owner && owner->dlg_Widget())
        owner->dlg_Widget()->hide();
    reg_StudyDlg(kStudyIndex, dlg, false);
}
