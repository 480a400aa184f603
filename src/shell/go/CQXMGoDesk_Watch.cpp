// Look-on and review relays: copies of a game's events to its onlookers' rooms, and the steps
// of a review to the play room.
#include "CQXMGoDesk.h"
#include "CQXMRoomTabs.h"
#include "CSharedLog.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"

namespace qxmgodesk_watch {

// The room open as onlooker under that number, or null.
IGoLkOnRoom *lkOnRoom(TQXMRoomTabs &tabs, int32_t rmid)
{
    TTenroFrameInterface *f = tabs.frame(rmid);
    // The null test must come first, since the type is read through the frame. A room of another
    // type counts as no look-on room here, even if it implements the same interface.
    if (!f || f->get_RoomType() != FRMTP_LOOKON)
        return nullptr;
    // The cast also gives null when the frame does not implement IGoLkOnRoom, so one null test in
    // the caller covers a missing room, a wrong type and a wrong class.
    return dynamic_cast<IGoLkOnRoom *>(f);
}

// The Go play room under that number, as player or as onlooker, or null.
IGoReviewRoom *reviewRoom(TQXMRoomTabs &tabs, int32_t rmid)
{
    // Unlike lkOnRoom there is no room type test: what play_Room finds only has to implement
    // IGoReviewRoom. A null from play_Room stays null through the cast.
    return dynamic_cast<IGoReviewRoom *>(tabs.play_Room(rmid));
}

} // namespace qxmgodesk_watch

using qxmgodesk_watch::lkOnRoom;
using qxmgodesk_watch::reviewRoom;

// ---- look-on copies ---------------------------------------------------------------------------

void TQXMGoDesk::net_LKONGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t posx, int32_t posy, int32_t stcol)
{
    // A copy for a room that is not open as a look-on room is dropped without a log line, and the
    // study window gets nothing either.
    IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid);
    if (!rm)
        return;
    // A copy the onlooker's board cannot take must not end the client: the next one may fit.
    try {
        // The board comes first: if it throws, the clock and the study window are both skipped, so
        // the study window does not get a stone that the board refused.
        rm->net_LkOnGoStone(posx, posy, stcol);
        // The time is set for the colour that has just moved: a copy with stcol STONE_BLACK
        // carries Black's bstime and secct.
        rm->game_LkOnsetTime(stcol, bstime, secct);
        toStudy_GoFollowStep(rmid, posx, posy, stcol);
    } catch (...) {
        // The exception ends here. Whatever was done before the throw stays done; nothing is
        // rolled back.
        qCWarning(lcShell) << "look-on move in room" << rmid << "failed:" << tenro_ErrWhat();
    }
}

void TQXMGoDesk::net_LKONAppRegRet(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnAppRegRet(usid);
}

void TQXMGoDesk::net_LKONRespRegRet(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid)) {
        // The room hears of both answers, but the study window follows only an agreed take-back.
        // With isagree false the position stands, so there is nothing to take off there.
        rm->net_LkOnRespRegRet(usid, isagree);
        if (isagree)
            toStudy_GoFollowRegRet(rmid);
    }
}

void TQXMGoDesk::net_LKONGoPass(int32_t rmid, const QString &usid, int32_t bstime, int32_t secct)
{
    IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid);
    if (!rm)
        return;
    // The study window takes the pass as the board did, so that a later take-back there takes
    // off what the players took back.
    const int32_t col = rm->net_LkOnGoPass(usid, bstime, secct);
    // The room works out from usid which colour passed. Any other value means no pass is handed
    // on. A pass goes through the same call as a stone, with -1, -1 in place of a board point:
    // STONE_WHITE gives (rmid, -1, -1, STONE_WHITE).
    if (col == STONE_BLACK || col == STONE_WHITE)
        toStudy_GoFollowStep(rmid, -1, -1, col);
}

// From here to the end of the look-on copies the event goes to the onlooker's room alone; this
// code hands none of them to the study window.
void TQXMGoDesk::net_LKONGMSurrend(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnGMSurrend(usid);
}

void TQXMGoDesk::net_LKONAppStdOff(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnAppStdOff(usid);
}

// The room is called for a refusal as well as for an agreement; isagree is passed on for it to
// tell them apart.
void TQXMGoDesk::net_LKONRespStdOff(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnRespStdOff(usid, isagree);
}

void TQXMGoDesk::net_LKONGMTimeFlow(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnGMTimeFlow(usid);
}

void TQXMGoDesk::net_LKONAPPCalc(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnAPPCalc(usid);
}

void TQXMGoDesk::net_LKONRespCalc(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnRespCalc(usid, isagree);
}

// The point and colour are passed on unchecked, so the room has to cope with a point its board
// does not hold.
void TQXMGoDesk::net_LKONStoneMarkDead(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnStoneMarkDead(posx, posy, stcol);
}

void TQXMGoDesk::net_LKONCalcOver(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnCalcOver(usid);
}

// Winner and score are handed on as the text received; nothing is parsed or compared with the
// room's own count.
void TQXMGoDesk::net_LKONCalcResult(int32_t rmid, const QString &winner, const QString &score)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnCalcResult(winner, score);
}

void TQXMGoDesk::net_LKONCancelCalc(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnCancelCalc(usid);
}

void TQXMGoDesk::net_LKONStoneMarkDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoLkOnRoom *rm = lkOnRoom(m_Tabs, rmid))
        rm->net_LkOnStoneMarkDBAlive(posx, posy, stcol);
}

// ---- review steps -----------------------------------------------------------------------------

void TQXMGoDesk::fupan_RecToDiscuss(int32_t rmid, bool isdis)
{
    // The review steps look the room up anew on each call, so a step that arrives after the room
    // has closed does nothing.
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecToDiscuss(isdis);
}

void TQXMGoDesk::fupan_RecDSGoPres(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoPres();
}

void TQXMGoDesk::fupan_RecDSGoPres5(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoPres5();
}

void TQXMGoDesk::fupan_RecDSGoStart(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoStart();
}

void TQXMGoDesk::fupan_RecDSGoNext(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoNext();
}

void TQXMGoDesk::fupan_RecDSGoNext5(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoNext5();
}

void TQXMGoDesk::fupan_RecDSGoJump(int32_t rmid, int32_t stidx)
{
    // stidx is not checked against the length of the game here; the room receives it as it came.
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSGoJump(stidx);
}

void TQXMGoDesk::fupan_RecDSToStudyPlay(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSToStudyPlay();
}

void TQXMGoDesk::fupan_RecDSToStudyOnly(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSToStudyOnly();
}

void TQXMGoDesk::fupan_RecDSAddStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    // This stone goes to the review room only, without the call to the study window that
    // net_LKONGoStone makes.
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSAddStone(posx, posy, stcol);
}

void TQXMGoDesk::fupan_RecDSAddMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSAddMark(posx, posy, mark);
}

void TQXMGoDesk::fupan_RecDSClrMarks(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecDSClrMarks();
}

void TQXMGoDesk::fupan_RecToOwnDiscuss(int32_t rmid, const QString &usid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecToOwnDiscuss(usid);
}

void TQXMGoDesk::fupan_RecUsOwnerRecPower(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(m_Tabs, rmid))
        rm->fupan_RecUsOwnerRecPower();
}
