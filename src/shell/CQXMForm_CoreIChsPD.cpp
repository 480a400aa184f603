// What the chess and draughts desks are given of the main window, and the window's dispatchers
// for their rooms.
#include "CQXMForm.h"

#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CFmQXArea.h"
#include "CKZGmFullScrDlgMng.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QPointer>

int TQXMForm::run_GmDlg(QDialog *dlg)
{
    // The runner, when set, decides how the dialog is run and what code comes back; otherwise the
    // window shows it modally in its centre.
    return m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
}

bool TQXMForm::is_WndShown() const
{
    // Both the window's own flag and Qt's visible state must be true, so either one alone can make
    // the answer false.
    return Is_SelfShowWnd && isVisible();
}

const TKZPmtRuleVals &TQXMForm::rule_Vals() const
{
    // The static default lives until the program ends, so a reference to it stays valid for the
    // caller when there is no rule table.
    static const TKZPmtRuleVals dft;
    return CNTRULE_DIC ? CNTRULE_DIC->get_RuleVals() : dft;
}

TKZQXCntZoneCore *TQXMForm::cnt_Zone()
{
    return frame_area ? &frame_area->core() : nullptr;
}

// ---- the dispatchers

bool TQXMForm::ichs_Route(int32_t rmid)
{
    // wire_Desks makes this desk only for PT_GM_TYPE 2. For other game kinds the answer is false,
    // so a caller can go on to the next desk.
    return m_IChsDesk && m_IChsDesk->is_Route(rmid);
}

bool TQXMForm::ichs_HaveGmRoomPlaying()
{
    return m_IChsDesk && m_IChsDesk->have_GmRoomPlaying();
}

bool TQXMForm::pd_Route(int32_t rmid)
{
    // The same test for the desk made under PT_GM_TYPE 3. The two desks do not exist together once
    // wire_Desks has run for a kind.
    return m_PDDesk && m_PDDesk->is_Route(rmid);
}

bool TQXMForm::pd_HaveGmRoomPlaying()
{
    return m_PDDesk && m_PDDesk->have_GmRoomPlaying();
}

void TQXMForm::ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done)
{
    // Asked from the event loop, not inside the message that brought the question.
    QMetaObject::invokeMethod(
        this,
        [this, title, text, done] {
            // The modal run spins an event loop in which the dialog may be destroyed, for example
            // together with its parent window. QPointer then turns null, where a plain pointer
            // would dangle.
            QPointer<TDialogSysInfoQuery> dlg = new TDialogSysInfoQuery(this);
            dlg->setWindowTitle(title);
            dlg->set_ShowInfo(text);
            const int r = run_GmDlg(dlg);
            if (dlg)
                dlg->deleteLater();
            // deleteLater leaves the object alive until control is back in the event loop, so dlg
            // is still set here after a normal run. The callback gets true for a result other than
            // mrCancel, and false for mrCancel or a dialog that vanished.
            done(dlg && r != TDialogSysInfoQuery::mrCancel);
        },
        Qt::QueuedConnection);
}

QList<IRoomFrame *> TQXMForm::get_FullScrRoomFrames()
{
    QList<IRoomFrame *> l;
    if (!CtGmDlg_List)
        return l;
    // A dialog without a room frame is skipped, so the list holds no null entries. Three dialogs
    // of which one has no frame give two entries.
    for (TDlgCtGmFullScrInterface *dlg : CtGmDlg_List->get_AllDlgs())
        if (TTenroFrameInterface *frm = dlg->get_GmRmFrame())
            l << frm;
    return l;
}
