// What the draughts handler asks of the main window, and the main window's dispatchers for
// draughts rooms.
#include "CQXMForm.h"

#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZPDTrsBean.h"
#include "CShellLog.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"

#include <QPointer>

namespace qxmform_pdroom {
// The chess type of draughts, used both to recognise frames and as an argument to the shared
// dialogs.
constexpr int PD_KIND = 3;

// Questions run from the event loop, not inside the message that asked them.
void pd_AskLater(TQXMForm *f, std::function<void()> fn)
{
    // Queued explicitly, since the default connection type would run the function at once in the
    // form's own thread. The form is also the context: once it is destroyed, waiting questions are
    // dropped.
    QMetaObject::invokeMethod(f, std::move(fn), Qt::QueuedConnection);
}
} // namespace qxmform_pdroom

using namespace qxmform_pdroom;

// Creates the draughts handler if there is none yet and points its window targets at this form.
// Calling it again keeps the existing handler and only sets the targets anew.
void TQXMForm::ini_PDTrs()
{
    if (!pdTrsBean())
        PDTrs_Bean = std::make_unique<TKZPDTrsBean>();
    TKZPDWndTargets &t = pdWndTargets();
    t.main_wnd = this;
    t.rooms = this;
}

void TQXMForm::unwire_PDTrs()
{
    // The targets are shared, so only those still naming this form are cleared. If another form
    // has wired itself in the meantime, its entries stay.
    TKZPDWndTargets &t = pdWndTargets();
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.rooms == this)
        t.rooms = nullptr;
}

// ---- the main window's dispatchers, for rooms of draughts

bool TQXMForm::pd_Route(int32_t rmid)
{
    // True only if the room is open, is a draughts room and the handler exists, so a dispatcher
    // that gets true may use pdTrsBean without another test.
    TTenroFrameInterface *frm = get_RoomFrame(rmid);
    return frm && frm->get_ChessType() == PD_KIND && pdTrsBean();
}

bool TQXMForm::pd_HaveGmRoomPlaying()
{
    return pdTrsBean() && pdTrsBean()->is_HaveGmRoomPlaying();
}

// ---- users and the hall

bool TQXMForm::is_PDInvateOn()
{
    // Invitations count as allowed as long as the settings are not loaded.
    return !SETTING_DIC || SETTING_DIC->INFO_USER_PDInvate;
}

bool TQXMForm::user_IsInPS_PD(const QString &usid)
{
    return frame_hall && frame_hall->user_IsInPS(usid);
}

void TQXMForm::do_SendUsCmd_PD(const QString &usid, const QString &cmd)
{
    do_SendUsCmd(usid, cmd);
}

void TQXMForm::add_HallInfo_PD(const QString &html)
{
    // Without a hall the text is dropped, not kept for later.
    if (frame_hall)
        frame_hall->add_HallInfo(html, true);
}

void TQXMForm::auto_AppGmStop_PD()
{
    if (frame_hall)
        frame_hall->auto_AppGmStop();
}

void TQXMForm::auto_AppGmContinue_PD()
{
    // Resumes only if automatic applying is switched on in the hall; auto_AppGmStop_PD has no such
    // condition.
    if (frame_hall && frame_hall->Is_AutoApping)
        frame_hall->auto_AppGmContinue();
}

void TQXMForm::dts_NmGmRdyOrCnl_PD()
{
    if (frame_hall)
        frame_hall->dts_NmGmRdyOrCnl(PD_KIND, false, true);
}

bool TQXMForm::can_CrtPlayRoom_PD()
{
    return can_CrtPlayRoom();
}

bool TQXMForm::can_OpenNewRoom_PD()
{
    return can_OpenNewRoom();
}

// ---- tabs and full-screen windows

IRoomFrame *TQXMForm::crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    // Only CntGm gives a contest room tab. Any other kind opens an ordinary play room.
    return open_RoomTab(kind == TPDRoomKind::CntGm ? TRoomKind::CntGmPD : TRoomKind::PlayPD, roomid, caption, imgidx);
}

// Null covers several cases: no register, no window for the room, a window without a frame, or a
// room of another game.
IRoomFrame *TQXMForm::get_PDFullScrRoom(int32_t rmid)
{
    TDlgCtGmFullScrInterface *dlg = CtGmDlg_List ? CtGmDlg_List->get_OneDlg(rmid) : nullptr;
    TTenroFrameInterface *frm = dlg ? dlg->get_GmRmFrame() : nullptr;
    return frm && frm->get_ChessType() == PD_KIND ? frm : nullptr;
}

void TQXMForm::show_PDFullScrDlg(int32_t rmid)
{
    TDlgCtGmFullScrInterface *dlg = CtGmDlg_List ? CtGmDlg_List->get_OneDlg(rmid) : nullptr;
    if (!dlg)
        return;
    // The title is set before the window appears, so it does not show up with an old one.
    dlg->upd_AllDlgTitle(PT_GM_TITLE);
    dlg->show();
}

// Returns the rooms of all games, not just draughts, so callers must check the chess type
// themselves. Windows without a frame are left out, and without a register the list is empty.
QList<IRoomFrame *> TQXMForm::get_FullScrRoomFrames()
{
    QList<IRoomFrame *> l;
    if (!CtGmDlg_List)
        return l;
    for (TDlgCtGmFullScrInterface *dlg : CtGmDlg_List->get_AllDlgs())
        if (TTenroFrameInterface *frm = dlg->get_GmRmFrame())
            l << frm;
    return l;
}

const TKZQXGameInfo *TQXMForm::get_CntGameInfo_PD(const QString &gmid)
{
    // An empty id never reaches the manager. Callers must expect null for it, as they must while
    // there is no manager.
    return QXCntGm_Mng && !gmid.isEmpty() ? QXCntGm_Mng->get_GameInfo(gmid) : nullptr;
}

const TKZQXContestInfo *TQXMForm::get_CntContestInfo_PD(const QString &cntid)
{
    return QXCntGm_Mng && !cntid.isEmpty() ? QXCntGm_Mng->get_ContestInfo(cntid) : nullptr;
}

// ---- questions

void TQXMForm::ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    // A hidden main window does not ask. Here done runs at once, before this method returns, while
    // in the normal case it runs later from the event loop; callers must cope with both.
    if (!Is_SelfShowWnd || !isVisible()) {
        done(2);
        return;
    }
    pd_AskLater(this, [this, usid, desc, done] {
        QPointer<TDialogInvate> dlg = new TDialogInvate(this);
        dlg->set_InvateType(PD_KIND);
        dlg->set_UserInfo(usid, desc);
        const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg)
            dlg->deleteLater();
        // Accept gives 0 and refuse gives 1. Everything else gives 2, including a dialog that was
        // destroyed while open, the same answer as for a hidden window.
        done(!dlg ? 2 : r == TDialogInvate::mrAccept ? 0 : r == TDialogInvate::mrRefuse ? 1 : 2);
    });
}

void TQXMForm::ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    pd_AskLater(this, [this, nick, score, done] {
        // The answer if the dialog is destroyed before it can be read.
        int32_t choice = 2;
        QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
        dlg->set_Info(nick, score);
        // The run's result is not used; the choice is taken from the dialog's gm_sel field
        // afterwards.
        m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg) {
            choice = dlg->gm_sel;
            dlg->deleteLater();
        }
        done(choice);
    });
}

void TQXMForm::ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done)
{
    pd_AskLater(this, [this, title, text, done] {
        QPointer<TDialogSysInfoQuery> dlg = new TDialogSysInfoQuery(this);
        dlg->setWindowTitle(title);
        dlg->set_ShowInfo(text);
        const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
        if (dlg)
            dlg->deleteLater();
        // Any result except mrCancel is a yes, whereas ask_CntQuery of the contest host accepts
        // only mrOk. A destroyed dialog is a no.
        done(dlg && r != TDialogSysInfoQuery::mrCancel);
    });
}
