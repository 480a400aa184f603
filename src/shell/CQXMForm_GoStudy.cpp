// Go in the main window: the study window (one at a time, on the shared study register), its
// openers for rooms, lists and chat diagrams, and what it asks of the main window.
#include "CQXMForm.h"
#include "CFramePlayGoRoom.h"
#include "CQXMGoDesk.h"

#include "CDialogGameLookOn.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroLookOnStudyMng.h"
#include "CTenroUserOBJ.h"
#include "IGoStudyDlgHost.h"

#include <QFileDialog>

namespace qxmform_gostudy {
constexpr int kGoStudyIndex = 0; // Go in the shared study register
} // namespace qxmform_gostudy

class TGoStudyLink : public QObject, public IGoStudyDlgHost
{
public:
    explicit TGoStudyLink(TQXMForm &form) : QObject(&form), m_Form(form) { }
    TTenroResourceMIX *get_ResMix() override { return m_Form.RES_MIX.get(); }
    IGoBoardHost *get_GoBoardHost() override { return m_Form.go_Desk(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    int32_t get_OwnOrgId() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_orgid : 0; }
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Form.dts_SdSmcDgm(rmid, dgm); }
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->dSnd_HGpSmcDgm(todest, &dgm);
    }
    QString choose_SaveSgfFile(QWidget *parent, const QString &name) override
    {
        const QString folder = m_Form.get_QiPuRtPath_Go();
        return QFileDialog::getSaveFileName(
            parent, QString(), folder + QLatin1Char('/') + name + QStringLiteral(".sgf"), QStringLiteral("(*.sgf)"));
    }

private:
    TQXMForm &m_Form;
};

namespace qxmform_gostudy {

// A new window replaces the old one; the old one is freed later (deleteLater in the register),
// so that a window still inside its own file dialog is not pulled from under it.
TDialogGameLookOn *new_GoStudyDlg(TQXMForm &form, int32_t rmid, bool cansddgm)
{
    auto *dlg = new TDialogGameLookOn(form.go_StudyLink());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_DlgRoomNum(rmid);
    dlg->set_CanSdDgm(cansddgm);
    return dlg;
}

} // namespace qxmform_gostudy

TGoStudyLink *TQXMForm::go_StudyLink()
{
    if (!m_GoStudyLink)
        m_GoStudyLink = new TGoStudyLink(*this);
    return m_GoStudyLink;
}

TDialogGameLookOn *TQXMForm::get_GoStudyDlg()
{
    return dynamic_cast<TDialogGameLookOn *>(StudyDlg[qxmform_gostudy::kGoStudyIndex].data());
}

void TQXMForm::toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum)
{
    toShowStudyDlg_Go(sgftext, rmid, qpnum, cansddgm, qpnum);
}

void TQXMForm::toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, int32_t qpnumid, bool cansddgm,
                                 int32_t jumpstidx)
{
    TDialogGameLookOn *dlg = qxmform_gostudy::new_GoStudyDlg(*this, rmid, cansddgm);
    // The play and contest rooms give their game number: the window follows that game.
    dlg->Now_QPNumID = qpnumid;
    // The record at the move asked for; without one, at the end.
    dlg->ini_StonesInfo(sgftext, jumpstidx < 0);
    if (jumpstidx >= 0)
        dlg->doGoJump_DxShow(jumpstidx);
    reg_StudyDlg(qxmform_gostudy::kGoStudyIndex, dlg, false);
}

void TQXMForm::toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm)
{
    TDialogGameLookOn *dlg = qxmform_gostudy::new_GoStudyDlg(*this, rmid, cansddgm);
    dlg->set_CanSaveSGF(true);
    dlg->ini_StonesInfo(dgm);
    dlg->toShow_AllNum();
    reg_StudyDlg(qxmform_gostudy::kGoStudyIndex, dlg, false);
}

void TQXMForm::toStudy_GoMarkDead(int32_t posx, int32_t posy)
{
    TDialogGameLookOn *dlg = get_GoStudyDlg();
    if (dlg && dlg->isVisible())
        dlg->go_MarkDead(posx, posy);
}

// The study window follows the game it was opened on, not a later game of the same room.
bool TQXMForm::study_FollowsRoom(int32_t rmid)
{
    TDialogGameLookOn *dlg = get_GoStudyDlg();
    if (!dlg || rmid <= 0 || dlg->room_num != rmid)
        return false;
    const auto *room = dynamic_cast<const TFramePlayGoRoom *>(get_RoomFrame(rmid));
    return !room || room->Is_NeedRfhStdyDlg();
}

void TQXMForm::toStudy_GoFollowStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (study_FollowsRoom(rmid))
        get_GoStudyDlg()->doRfsh_GoStep(posx, posy, stcol);
}

void TQXMForm::toStudy_GoStep(int32_t posx, int32_t posy, int32_t stcol)
{
    if (TDialogGameLookOn *dlg = get_GoStudyDlg())
        dlg->doRfsh_GoStep(posx, posy, stcol);
}

void TQXMForm::toStudy_GoFollowRegRet(int32_t rmid)
{
    if (study_FollowsRoom(rmid))
        get_GoStudyDlg()->doRfsh_RegRet();
}
