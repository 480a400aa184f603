// Game relays every game kind reaches: invitations by kind, the play rooms, the stone and mark
// window messages, disconnections and the review's start.
#include "CQXMForm.h"
#include "CKZCChsTrsBean.h"
#include "CQXMGoDesk.h"

#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"

#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CTENROGameRuleInfo.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CShellLog.h"
#include "CTenroBoard.h"

#include <QPointer>

namespace qxmform_game {
constexpr int GO_KIND = 0;
const QString kBlue = QStringLiteral("#0000ff");
const QString kDarkRed = QStringLiteral("#800000");

QString nick(const TTenroUserInfo *u)
{
    return u ? u->user_nickname.toHtmlEscaped() : QString();
}
} // namespace qxmform_game

using namespace qxmform_game;

// ---- invitations

QString TQXMForm::get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const
{
    if (!usinfo)
        return {};
    return QStringLiteral("<div width=\"100%\" align=\"left\">")
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECPRE"), kBlue, false)
           + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;") + nick(usinfo) + QStringLiteral("&nbsp;"),
                                                    kDarkRed, true)
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECAFT"), kBlue, false)
           + QStringLiteral("</div>");
}

bool TQXMForm::dotrs_GMApply(int chstype, const QString &usid)
{
    if (chstype == 1 && cchsTrsBean() && !usid.isEmpty()) {
        cchsTrsBean()->dotrs_CChsGMApply(usid);
        return true;
    }
    // Other game kinds invite through their own handlers.
    if (chstype == 2 && ichsTrsBean() && !usid.isEmpty())
        return ichsTrsBean()->dotrs_IChsGMApply(usid), true;
    if (chstype == 3 && pdTrsBean() && !usid.isEmpty())
        return pdTrsBean()->dSnd_NGm_ApplyGm(usid), true;
    return chstype == GO_KIND && m_GoDesk && m_GoDesk->dotrs_GMApply(usid);
}

// ---- the stone and mark window messages, a game the server calls off

void TQXMForm::game_goStone(int32_t posx, int32_t posy, int32_t stcol, int32_t rmid)
{
    try {
        if (TTenroFrameInterface *f = m_Tabs.frame(rmid))
            f->game_goStone(posx, posy, stcol);
    } catch (...) {
        qCWarning(lcShell) << "room" << rmid << "failed on a stone";
    }
}

void TQXMForm::game_goMark(int32_t posx, int32_t posy, int32_t rmid, QChar addmark)
{
    try {
        if (TTenroFrameInterface *f = m_Tabs.frame(rmid))
            f->game_goMark(posx, posy, addmark);
    } catch (...) {
        qCWarning(lcShell) << "room" << rmid << "failed on a mark";
    }
}

void TQXMForm::dotrs_GMNotValid(int rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->net_RecGmNotValid();
}

// ---- disconnections: by the room's game kind (only Go has a handler here so far)

void TQXMForm::dotrs_DisConnectSomeOne(int rmid, const QString &usid, const QString &usnick)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsSNDisConnect(rmid, usid, usnick);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoSNDisConnect(rmid, usid, usnick);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsSNDisConnect(rmid, usid, usnick);
    if (pd_Route(rmid))
        pdTrsBean()->dRec_PDGm_NDisConnect(rmid, usid, usnick);
}

void TQXMForm::dotrs_DisConnectUserGmLose(int rmid, const QString &loseusid, const QString &loseusnick)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoRecUsDisconTmFlow(rmid, loseusid, loseusnick);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
}

void TQXMForm::dotrs_GmFailByDisconnect(int rmid)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsRecGmInvalidByDiscont(rmid);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoRecGmInvalidByDiscont(rmid);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsRecGmInvalidByDiscont(rmid);
}

// ---- the review of a finished Go game may start (1249)

void TQXMForm::fupan_RecCanDiscuss(int rmnum)
{
    if (auto *rm = dynamic_cast<IGoReviewRoom *>(m_Tabs.play_Room(rmnum)))
        rm->fupan_RecCanDiscuss();
}
