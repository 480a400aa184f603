/*
 * Looks the hall up through the session on each call, because there may be none; without one a
 * query answers false and an action does nothing. Questions go through ask_Later, so their dialogs
 * run after the asking code has returned, and the answer comes back as a number through the done
 * callback. A hidden window is the exception: the invitation is then answered inside the call
 * itself.
 */
#include "CQXMGameDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"

#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CFrameHall.h"
#include "CTenroFrameInterface.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QPointer>

bool TQXMGameDesk::is_KindRoom(int32_t rmid)
{
    TTenroFrameInterface *frm = m_Tabs.frame(rmid);
    return frm && frm->get_ChessType() == m_Kind;
}

bool TQXMGameDesk::hall_UserInPS(const QString &usid)
{
    TFrameHall *h = m_Session.hall();
    return h && h->user_IsInPS(usid);
}

void TQXMGameDesk::hall_AddInfo(const QString &html)
{
    if (TFrameHall *h = m_Session.hall())
        h->add_HallInfo(html, true);
}

void TQXMGameDesk::hall_AutoAppStop()
{
    if (TFrameHall *h = m_Session.hall())
        h->auto_AppGmStop();
}

void TQXMGameDesk::hall_AutoAppContinue()
{
    if (TFrameHall *h = m_Session.hall(); h && h->Is_AutoApping)
        h->auto_AppGmContinue();
}

void TQXMGameDesk::hall_ReadyCancel()
{
    if (TFrameHall *h = m_Session.hall())
        h->dts_NmGmRdyOrCnl(m_Kind, false, true);
}

void TQXMGameDesk::ask_Later(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void TQXMGameDesk::ask_Invitation(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    // done runs before ask_Invitation returns here, so the caller must have its own state ready
    // before asking.
    if (!m_Boxes.is_Shown()) {
        done(2);
        return;
    }
    ask_Later([this, usid, desc, done] {
        // The dialog can be deleted while it is open, for instance with its parent window; the
        // QPointer is then null and deleteLater is skipped.
        QPointer<TDialogInvate> dlg = new TDialogInvate(m_Boxes.window());
        dlg->set_InvateType(m_Kind);
        dlg->set_UserInfo(usid, desc);
        const TTenroUserInfo *us = m_Session.any_User(usid);
        const TQXMGameAsks::Outcome o =
            m_Boxes.asks().run(dlg, TQXMGameAsks::kInvitation, 0, usid, us ? us->user_nickname : usid);
        const int r = o.result;
        if (dlg)
            dlg->deleteLater();
        if (o.gone) {
            done(-1);
            return;
        }
        // A lapsed invitation is noted in the hall and still reported as 2 below, like any result
        // other than accept or refuse.
        if (r == TDialogInvate::mrLapsed)
            if (TFrameHall *h = m_Session.hall())
                h->note_InvitationLapsed(usid);
        done(r == TDialogInvate::mrAccept ? 0 : r == TDialogInvate::mrRefuse ? 1 : 2);
    });
}

void TQXMGameDesk::ask_GameType(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    ask_Later([this, nick, score, done] {
        // 2, the friendly game, stands when the dialog is gone before gm_sel can be read.
        int32_t choice = 2;
        QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
        dlg->set_Info(nick, score);
        m_Boxes.run_GmDlg(dlg);
        if (dlg) {
            choice = dlg->gm_sel;
            dlg->deleteLater();
        }
        done(choice);
    });
}

QString TQXMGameDesk::apply_WebStr(const TTenroUserInfo *usinfo) const
{
    if (!usinfo)
        return {};
    // The nickname is escaped because it is user text placed in HTML; markup typed into a name
    // shows as plain characters.
    return QStringLiteral("<div width=\"100%\" align=\"left\">")
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECPRE"), QStringLiteral("#0000ff"), false)
           + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;") + usinfo->user_nickname.toHtmlEscaped()
                                                        + QStringLiteral("&nbsp;"),
                                                    QStringLiteral("#800000"), true)
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECAFT"), QStringLiteral("#0000ff"), false)
           + QStringLiteral("</div>");
}
