/*
 * Answers a Go contest room's requests by passing them to whichever part of the main window holds
 * the data: the contest zone, the hall, the study window or the chat formatter. The room gets the
 * host from TQXMForm::get_GoCntGmRoomHost, which keeps one per window as a named child. The host
 * stores nothing but the window pointer and looks up the zone and hall at each call, so either may
 * be absent; notifications are then dropped and queries return a default.
 */
#include "CQXMForm_GoCntRm.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CDialogGameLookOn.h"
#include "CKZQXCntZoneCore.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CQXMForm.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

TQXMFormGoCntRm::TQXMFormGoCntRm(TQXMForm *form) : QObject(form), m_Form(form)
{
    // get_GoCntGmRoomHost finds the host by this name; if the two strings differ, each call would
    // make another host.
    setObjectName(QStringLiteral("TQXMFormGoCntRm"));
}

IGoCntGmRoomHost *TQXMForm::get_GoCntGmRoomHost()
{
    auto *h = findChild<TQXMFormGoCntRm *>(QStringLiteral("TQXMFormGoCntRm"), Qt::FindDirectChildrenOnly);
    return h ? h : new TQXMFormGoCntRm(this);
}

// Uses the zone's record of the game when there is one, and otherwise a text made from the game id
// alone.
QString TQXMFormGoCntRm::get_CntGmInfoText(const QString &gmid)
{
    if (m_Form->frame_area)
        if (const TKZQXGameInfo *gi = m_Form->frame_area->core().get_GameInfo(gmid)) {
            // Works on a copy, so the zone's own record stays as it is.
            TKZQXGameInfo copy(*gi);
            return copy.get_GmCntInfo();
        }
    return TKZQXGameInfo::get_GmShowStr(gmid);
}

QString TQXMFormGoCntRm::get_CntGmStdOffNote(const QString &gmid, bool isaddgm)
{
    if (m_Form->frame_area)
        if (const TKZQXGameInfo *gi = m_Form->frame_area->core().get_GameInfo(gmid)) {
            TKZQXGameInfo copy(*gi);
            return copy.get_GmStdOff_OpeShowStr(isaddgm);
        }
    return {};
}

bool TQXMFormGoCntRm::get_CntGoCanJudge(const QString &gmid)
{
    if (m_Form->frame_area)
        if (const TKZQXContestInfo *ci = m_Form->frame_area->core().get_ContestInfo_WithGmId(gmid))
            return ci->qxcnt_gocanjudge;
    // With no zone, or no contest known for the game, judging is allowed.
    return true;
}

void TQXMFormGoCntRm::doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().doMsg_CntGmOver(0, cntid, gmid, iswin, isdraw);
}

void TQXMFormGoCntRm::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

void TQXMFormGoCntRm::cancel_NmGmReady()
{
    if (m_Form->frame_hall)
        m_Form->frame_hall->dts_NmGmRdyOrCnl(0, false, true);
}

int TQXMFormGoCntRm::ask_GuessFirst(bool isfst)
{
    return TDlgQXCntGuessFst::ask_Guess(0, isfst);
}

bool TQXMFormGoCntRm::is_NowPageRoom(int32_t rmid)
{
    return m_Form->get_NowPageRmNum() == rmid;
}

void TQXMFormGoCntRm::refresh_StudyDlgStep(int32_t posx, int32_t posy, int32_t stcol)
{
    // The room asked Is_NeedRfhStdyDlg first: the window is its game's.
    if (TDialogGameLookOn *dlg = m_Form->get_GoStudyDlg())
        dlg->doRfsh_GoStep(posx, posy, stcol);
}

QString TQXMFormGoCntRm::get_ShowChatMsg(const QString &usid, const QString &msg)
{
    return m_Form->get_ShowChatMsg_New(usid, msg, 0);
}

QString TQXMFormGoCntRm::get_ShowChatMsg(const QString &usid, int32_t msgid)
{
    return m_Form->get_ShowChatMsg_New(usid, msgid, 0);
}
