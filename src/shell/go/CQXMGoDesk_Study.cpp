// The Go study window: one at a time on the window's study register, opened from rooms, lists and
// chat diagrams; it follows the game of the room it was opened from, and what it asks.
#include "CQXMGoDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CDialogGameLookOn.h"
#include "CFramePlayGoRoom.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QFileDialog>

namespace qxmgodesk_study {

constexpr int kGoStudyIndex = 0; // Go in the shared study register

// A new window replaces the old one; the old one is freed later (deleteLater in the register),
// so that a window still inside its own file dialog is not pulled from under it.
TDialogGameLookOn *new_GoStudyDlg(IGoStudyDlgHost *host, int32_t rmid, bool cansddgm)
{
    auto *dlg = new TDialogGameLookOn(host);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_DlgRoomNum(rmid);
    dlg->set_CanSdDgm(cansddgm);
    return dlg;
}

} // namespace qxmgodesk_study

using qxmgodesk_study::kGoStudyIndex;

TDialogGameLookOn *TQXMGoDesk::get_GoStudyDlg() const
{
    return dynamic_cast<TDialogGameLookOn *>(m_Records.study_Dlg(kGoStudyIndex));
}

void TQXMGoDesk::set_GoStudyDlgToRoom(int32_t rmid, bool can)
{
    if (TDialogGameLookOn *dlg = get_GoStudyDlg(); dlg && dlg->room_num == rmid)
        dlg->Is_CanDgmToRm = can;
}

void TQXMGoDesk::toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum)
{
    toShowStudyDlg_Go(sgftext, rmid, qpnum, cansddgm, qpnum);
}

void TQXMGoDesk::toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, int32_t qpnumid, bool cansddgm,
                                   int32_t jumpstidx)
{
    TDialogGameLookOn *dlg = qxmgodesk_study::new_GoStudyDlg(this, rmid, cansddgm);
    // The play and contest rooms give their game number: the window follows that game.
    dlg->Now_QPNumID = qpnumid;
    // The record at the move asked for; without one, at the end.
    dlg->ini_StonesInfo(sgftext, jumpstidx < 0);
    if (jumpstidx >= 0)
        dlg->doGoJump_DxShow(jumpstidx);
    m_Records.reg_StudyDlg(kGoStudyIndex, dlg, true);
}

void TQXMGoDesk::toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm)
{
    TDialogGameLookOn *dlg = qxmgodesk_study::new_GoStudyDlg(this, rmid, cansddgm);
    dlg->set_CanSaveSGF(true);
    dlg->ini_StonesInfo(dgm);
    dlg->toShow_AllNum();
    m_Records.reg_StudyDlg(kGoStudyIndex, dlg, true);
}

bool TQXMGoDesk::Is_NeedRfhStdyDlg(int32_t rmid, int32_t qpnum) const
{
    // The study window follows the game it was opened on while it is shown.
    const TDialogGameLookOn *dlg = get_GoStudyDlg();
    return dlg && dlg->room_num == rmid && dlg->Now_QPNumID == qpnum && dlg->isVisible();
}

void TQXMGoDesk::toStudy_GoMarkDead(int32_t posx, int32_t posy)
{
    TDialogGameLookOn *dlg = get_GoStudyDlg();
    if (dlg && dlg->isVisible())
        dlg->go_MarkDead(posx, posy);
}

// The study window follows the game it was opened on, not a later game of the same room.
bool TQXMGoDesk::study_FollowsRoom(int32_t rmid)
{
    TDialogGameLookOn *dlg = get_GoStudyDlg();
    if (!dlg || rmid <= 0 || dlg->room_num != rmid)
        return false;
    const auto *room = dynamic_cast<const TFramePlayGoRoom *>(m_Tabs.frame(rmid));
    return !room || room->Is_NeedRfhStdyDlg();
}

void TQXMGoDesk::toStudy_GoFollowStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (study_FollowsRoom(rmid))
        get_GoStudyDlg()->doRfsh_GoStep(posx, posy, stcol);
}

void TQXMGoDesk::toStudy_GoStep(int32_t posx, int32_t posy, int32_t stcol)
{
    if (TDialogGameLookOn *dlg = get_GoStudyDlg())
        dlg->doRfsh_GoStep(posx, posy, stcol);
}

void TQXMGoDesk::toStudy_GoFollowRegRet(int32_t rmid)
{
    if (study_FollowsRoom(rmid))
        get_GoStudyDlg()->doRfsh_RegRet();
}

// ---- what the study window asks

TTenroResourceMIX *TQXMGoDesk::get_ResMix()
{
    return m_Settings.res();
}

void TQXMGoDesk::Show_KZFMsgDlg(const QString &text)
{
    m_Boxes.show_Msg(text);
}

int32_t TQXMGoDesk::get_OwnOrgId() const
{
    const TTenroUserInfo *me = m_Session.own_User();
    return me ? me->user_orgid : 0;
}

void TQXMGoDesk::dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm)
{
    m_Session.send_Diagram(rmid, dgm);
}

void TQXMGoDesk::dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_HGpSmcDgm(todest, &dgm);
}

QString TQXMGoDesk::choose_SaveSgfFile(QWidget *parent, const QString &name)
{
    QFileDialog dlg(parent, QString(), m_Settings.go_Folder(), tenroText("CAP_SGFCAP") + QStringLiteral("(*.sgf)"));
    dlg.setObjectName(QStringLiteral("Dlg_SaveSgf"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without the extension still gets it, and only once.
    dlg.setDefaultSuffix(QStringLiteral("sgf"));
    dlg.selectFile(name + QStringLiteral(".sgf"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}
