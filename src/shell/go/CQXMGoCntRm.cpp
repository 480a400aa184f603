// What the Go contest game rooms ask of the Go desk.
#include "CQXMGoCntRm.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMGoDesk.h"

#include "CFrameHall.h"
#include "CKZQXCntZoneCore.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

// Answers a contest room's questions by passing them on to the contest zone, the hall, the chat
// service, the guess-first dialog and the desk's study window. The zone and the hall can be
// absent, so they are fetched for each call and tested: without a zone, queries fall back to a
// default and notifications are dropped. Game records come back as const pointers, so the text
// builders work on a local copy.
QString TQXMGoCntRm::get_CntGmInfoText(const QString &gmid)
{
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        if (const TKZQXGameInfo *gi = zone->get_GameInfo(gmid)) {
            TKZQXGameInfo copy(*gi);
            return copy.get_GmCntInfo();
        }
    return TKZQXGameInfo::get_GmShowStr(gmid);
}

// Empty when there is no zone or the zone does not know the game; unlike the info text, there is
// no fallback built from the id.
QString TQXMGoCntRm::get_CntGmStdOffNote(const QString &gmid, bool isaddgm)
{
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        if (const TKZQXGameInfo *gi = zone->get_GameInfo(gmid)) {
            TKZQXGameInfo copy(*gi);
            return copy.get_GmStdOff_OpeShowStr(isaddgm);
        }
    return {};
}

// The contest is found through the game's id. An unknown contest or a missing zone gives true, so
// judging is blocked by an explicit record alone.
bool TQXMGoCntRm::get_CntGoCanJudge(const QString &gmid)
{
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        if (const TKZQXContestInfo *ci = zone->get_ContestInfo_WithGmId(gmid))
            return ci->qxcnt_gocanjudge;
    return true;
}

void TQXMGoCntRm::doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        zone->doMsg_CntGmOver(0, cntid, gmid, iswin, isdraw);
}

void TQXMGoCntRm::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    m_Cnt.self_DbScrOver(cntid, gmid);
}

// Makes the same hall call as the desk's dotrs_GMBegin and dotrs_CrtGameRoom, with Go as kind 0.
void TQXMGoCntRm::cancel_NmGmReady()
{
    if (TFrameHall *hall = m_Session.hall())
        hall->dts_NmGmRdyOrCnl(0, false, true);
}

int TQXMGoCntRm::ask_GuessFirst(bool isfst)
{
    return TDlgQXCntGuessFst::ask_Guess(0, isfst);
}

void TQXMGoCntRm::refresh_StudyDlgStep(int32_t posx, int32_t posy, int32_t stcol)
{
    // The room asked Is_NeedRfhStdyDlg first: the window is its game's.
    m_Desk.toStudy_GoStep(posx, posy, stcol);
}

QString TQXMGoCntRm::get_ShowChatMsg(const QString &usid, const QString &msg)
{
    return m_Chat.line(usid, msg, 0);
}

// The counterpart for a message known by number; both overloads pass a fixed 0 where the desk's
// get_ShowChatMsg_New passes its caller's type.
QString TQXMGoCntRm::get_ShowChatMsg(const QString &usid, int32_t msgid)
{
    return m_Chat.line(usid, msgid, 0);
}
