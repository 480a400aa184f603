// Look-on and review relays: copies of a game's events to its onlookers' rooms, and the steps
// of a review to the play room.
#include "CQXMForm.h"
#include "CSharedLog.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"

namespace qxmform_watch {

// The room open as onlooker under that number, or null.
IGoLkOnRoom *lkOnRoom(TQXMForm &form, int32_t rmid)
{
    TTenroFrameInterface *f = form.get_RoomFrame(rmid);
    if (!f || f->get_RoomType() != FRMTP_LOOKON)
        return nullptr;
    return dynamic_cast<IGoLkOnRoom *>(f);
}

// The Go play room under that number, as player or as onlooker, or null.
IGoReviewRoom *reviewRoom(TQXMForm &form, int32_t rmid)
{
    return dynamic_cast<IGoReviewRoom *>(form.get_GamePlayRoom(rmid));
}

} // namespace qxmform_watch

using qxmform_watch::lkOnRoom;
using qxmform_watch::reviewRoom;

// ---- look-on copies ---------------------------------------------------------------------------

void TQXMForm::net_LKONGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t posx, int32_t posy, int32_t stcol)
{
    IGoLkOnRoom *rm = lkOnRoom(*this, rmid);
    if (!rm)
        return;
    // A copy the onlooker's board cannot take must not end the client: the next one may fit.
    try {
        rm->net_LkOnGoStone(posx, posy, stcol);
        rm->game_LkOnsetTime(stcol, bstime, secct);
        toStudy_GoFollowStep(rmid, posx, posy, stcol);
    } catch (...) {
        qCWarning(lcShell) << "look-on move in room" << rmid << "failed:" << tenro_ErrWhat();
    }
}

void TQXMForm::net_LKONAppRegRet(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnAppRegRet(usid);
}

void TQXMForm::net_LKONRespRegRet(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid)) {
        rm->net_LkOnRespRegRet(usid, isagree);
        if (isagree)
            toStudy_GoFollowRegRet(rmid);
    }
}

void TQXMForm::net_LKONGoPass(int32_t rmid, const QString &usid, int32_t bstime, int32_t secct)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnGoPass(usid, bstime, secct);
}

void TQXMForm::net_LKONGMSurrend(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnGMSurrend(usid);
}

void TQXMForm::net_LKONAppStdOff(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnAppStdOff(usid);
}

void TQXMForm::net_LKONRespStdOff(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnRespStdOff(usid, isagree);
}

void TQXMForm::net_LKONGMTimeFlow(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnGMTimeFlow(usid);
}

void TQXMForm::net_LKONAPPCalc(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnAPPCalc(usid);
}

void TQXMForm::net_LKONRespCalc(int32_t rmid, const QString &usid, bool isagree)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnRespCalc(usid, isagree);
}

void TQXMForm::net_LKONStoneMarkDead(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnStoneMarkDead(posx, posy, stcol);
}

void TQXMForm::net_LKONCalcOver(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnCalcOver(usid);
}

void TQXMForm::net_LKONCalcResult(int32_t rmid, const QString &winner, const QString &score)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnCalcResult(winner, score);
}

void TQXMForm::net_LKONCancelCalc(int32_t rmid, const QString &usid)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnCancelCalc(usid);
}

void TQXMForm::net_LKONStoneMarkDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoLkOnRoom *rm = lkOnRoom(*this, rmid))
        rm->net_LkOnStoneMarkDBAlive(posx, posy, stcol);
}

// ---- review steps -----------------------------------------------------------------------------

void TQXMForm::fupan_RecCanDiscuss(int rmnum)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmnum))
        rm->fupan_RecCanDiscuss();
}

void TQXMForm::fupan_RecToDiscuss(int32_t rmid, bool isdis)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecToDiscuss(isdis);
}

void TQXMForm::fupan_RecDSGoPres(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoPres();
}

void TQXMForm::fupan_RecDSGoPres5(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoPres5();
}

void TQXMForm::fupan_RecDSGoStart(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoStart();
}

void TQXMForm::fupan_RecDSGoNext(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoNext();
}

void TQXMForm::fupan_RecDSGoNext5(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoNext5();
}

void TQXMForm::fupan_RecDSGoJump(int32_t rmid, int32_t stidx)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSGoJump(stidx);
}

void TQXMForm::fupan_RecDSToStudyPlay(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSToStudyPlay();
}

void TQXMForm::fupan_RecDSToStudyOnly(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSToStudyOnly();
}

void TQXMForm::fupan_RecDSAddStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSAddStone(posx, posy, stcol);
}

void TQXMForm::fupan_RecDSAddMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSAddMark(posx, posy, mark);
}

void TQXMForm::fupan_RecDSClrMarks(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecDSClrMarks();
}

void TQXMForm::fupan_RecToOwnDiscuss(int32_t rmid, const QString &usid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecToOwnDiscuss(usid);
}

void TQXMForm::fupan_RecUsOwnerRecPower(int32_t rmid)
{
    if (IGoReviewRoom *rm = reviewRoom(*this, rmid))
        rm->fupan_RecUsOwnerRecPower();
}
