// The post-game review of the play rooms: the senders the room calls for the local user's
// actions, and the receivers that hand the server's notices to the room of that number.
#include "CKZCChsTrsBean.h"

#include "ICChsPlayRoom.h"
#include "ICChsReviewRoom.h"

namespace cchstrsbean_review {

// Carries the steps of a post-game review between the room and the server. Each sender turns one
// user action into a message whose first field is the room number, and changes nothing in the
// local room. Each receiver finds the room and calls the one fp_ method that fits, or does nothing
// when the room is not there. The last two methods let a user enter while a review is running:
// they open the room, add its users and then load the review state.
QString rv_Num(int32_t v)
{
    return QString::number(v);
}

} // namespace cchstrsbean_review

using namespace cchstrsbean_review;

ICChsReviewRoom *TKZCChsTrsBean::get_CChsReviewRoom(int32_t roomid)
{
    // The room is found as a play room and then cast across to its review interface. The result is
    // null both when no room has this number and when the room has no review interface, so the
    // receivers need a single test.
    return dynamic_cast<ICChsReviewRoom *>(get_CChsGamePlayRoom(roomid));
}

// ---- senders

void TKZCChsTrsBean::dts_CChsAppStartFP_FP(int32_t rmid)
{
    send(20045, {rv_Num(rmid)});
}

// The step index is sent exactly as the room gave it; no range is checked here.
void TKZCChsTrsBean::dts_CChsAppBKOne_FP(int32_t rmid, int32_t stdx)
{
    send(20046, {rv_Num(rmid), rv_Num(stdx)});
}

void TKZCChsTrsBean::dts_CChsAppBK5_FP(int32_t rmid, int32_t stdx)
{
    send(20047, {rv_Num(rmid), rv_Num(stdx)});
}

// Going back to the start needs no step index, while the other five moves through the game carry
// one.
void TKZCChsTrsBean::dts_CChsAppBKST_FP(int32_t rmid)
{
    send(20048, {rv_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsAppFDOne_FP(int32_t rmid, int32_t stdx)
{
    send(20049, {rv_Num(rmid), rv_Num(stdx)});
}

void TKZCChsTrsBean::dts_CChsAppFD5_FP(int32_t rmid, int32_t stdx)
{
    send(20050, {rv_Num(rmid), rv_Num(stdx)});
}

void TKZCChsTrsBean::dts_CChsAppFDED_FP(int32_t rmid, int32_t stdx)
{
    send(20051, {rv_Num(rmid), rv_Num(stdx)});
}

void TKZCChsTrsBean::dts_CChsAppStdyBgn_FP(int32_t rmid)
{
    send(20052, {rv_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsAppStdyOvr_FP(int32_t rmid)
{
    send(20053, {rv_Num(rmid)});
}

// The user id is text already and goes out unchanged after the room number.
void TKZCChsTrsBean::dts_CChsAppSelDsChgUs_FP(int32_t rmid, const QString &usid)
{
    send(20054, {rv_Num(rmid), usid});
}

// Only the room number is sent, so the message itself does not name the user it concerns.
void TKZCChsTrsBean::dts_CChsAppWDChgPower_FP(int32_t rmid)
{
    send(20055, {rv_Num(rmid)});
}

// Both points are flattened into x and y, source first. In room 3 a move from (4,9) to (4,8) is
// sent as 3, 4, 9, 4, 8.
void TKZCChsTrsBean::dts_CChsAppMoveStone_FP(int32_t rmid, const QPoint &srcpt, const QPoint &dstpt)
{
    send(20056, {rv_Num(rmid), rv_Num(srcpt.x()), rv_Num(srcpt.y()), rv_Num(dstpt.x()), rv_Num(dstpt.y())});
}

// In room 3, the mark "A" at (2,5) is sent as 3, A, 2, 5.
void TKZCChsTrsBean::dts_CChsAppAddMark_FP(int32_t rmid, const QPoint &pt, const QString &mark)
{
    // the wire carries the text before the point
    send(20057, {rv_Num(rmid), mark, rv_Num(pt.x()), rv_Num(pt.y())});
}

void TKZCChsTrsBean::dts_CChsAppClrMark_FP(int32_t rmid)
{
    send(20058, {rv_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsAppEndFP_FP(int32_t rmid)
{
    send(20059, {rv_Num(rmid)});
}

// ---- receivers; the step index is the sender's and is not used

void TKZCChsTrsBean::dts_CChsRecSvCFP_FP(int32_t rmid)
{
    // This is the one notice here that has no matching sender above.
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_RecCanDs();
}

void TKZCChsTrsBean::dts_CChsRecStartFP_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_Begin();
}

// The room is told only to go one step back from where it stands. It therefore ends on the
// sender's step only if both stood on the same step before; the same holds for the other relative
// moves.
void TKZCChsTrsBean::dts_CChsRecBKOne_FP(int32_t rmid, int32_t)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goPres();
}

void TKZCChsTrsBean::dts_CChsRecBK5_FP(int32_t rmid, int32_t)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goPres5();
}

// Unlike the relative moves, start and end do not depend on the step the room is at, so they also
// bring a room that had drifted back in line.
void TKZCChsTrsBean::dts_CChsRecBKST_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goStart();
}

void TKZCChsTrsBean::dts_CChsRecFDOne_FP(int32_t rmid, int32_t)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goNext();
}

void TKZCChsTrsBean::dts_CChsRecFD5_FP(int32_t rmid, int32_t)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goNext5();
}

void TKZCChsTrsBean::dts_CChsRecFDED_FP(int32_t rmid, int32_t)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_goEnd();
}

void TKZCChsTrsBean::dts_CChsRecStdyBgn_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_BgStudy();
}

void TKZCChsTrsBean::dts_CChsRecStdyOvr_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_EdStudy();
}

// The user id is passed on as received; whether it is the local user is not decided here.
void TKZCChsTrsBean::dts_CChsRecSelDsChgUs_FP(int32_t rmid, const QString &usid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_SelChgUser(usid);
}

void TKZCChsTrsBean::dts_CChsRecWDChgPower_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_OwnRecDsPower();
}

void TKZCChsTrsBean::dts_CChsRecMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_RecMoveStone(srcpt, dstpt);
}

// The point comes before the text here, the reverse of the order in which the sender puts them on
// the wire.
void TKZCChsTrsBean::dts_CChsRecAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_RecAddMark(srcpt, admk);
}

void TKZCChsTrsBean::dts_CChsRecClrMark_FP(int32_t rmid)
{
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_RecClrMark();
}

void TKZCChsTrsBean::dts_CChsRecEndFP_FP(int32_t rmid)
{
    // The flag is always true on this path, where the end arrives as a notice from the server.
    if (ICChsReviewRoom *rm = get_CChsReviewRoom(rmid))
        rm->fp_End(true);
}

// ---- entering a room whose review runs

void TKZCChsTrsBean::dotrs_CChsCrtLkOnGmRmFP_Sgl(int32_t roomid, const TKZCChsGameRuleInfo &gmrule,
                                                 const KZCCMovPsList &strec, const QStringList &uslist,
                                                 const QString &rdnick, const QString &bknick, int32_t rdlevel,
                                                 int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                                 const QString &dschgusid, int32_t stdx)
{
    // Any play room with this number blocks the entry, whether it has a review interface or not.
    // An open room keeps its users and its state, and the incoming data is dropped.
    if (get_CChsGamePlayRoom(roomid))
        return;
    ICChsPlayRoom *rm = open_LkOnRoom(roomid);
    // A cast from null gives null, so the test on rv also covers a room that could not be opened.
    // Past that test rm and rv are two views of the same object.
    auto *rv = dynamic_cast<ICChsReviewRoom *>(rm);
    if (!rv)
        return;
    // The user list goes in before the review state, through the play-room side of the object.
    rm->add_userList(uslist);
    rv->ini_RmInfo_FPSingle(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx);
}

void TKZCChsTrsBean::dotrs_CChsCrtLkOnGmRmFP_Sty(int32_t roomid, const TKZCChsGameRuleInfo &gmrule,
                                                 const KZCCMovPsList &strec, const QStringList &uslist,
                                                 const QString &rdnick, const QString &bknick, int32_t rdlevel,
                                                 int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                                 const QString &dschgusid, int32_t stdx, const KZCCMovPsList &stdyrec,
                                                 const QList<KZCC_MARK> &mkrec)
{
    // Follows the same path as the entry above, with the same refusal when the room is open. It
    // differs only at the end, where the study's moves and its marks are loaded too.
    if (get_CChsGamePlayRoom(roomid))
        return;
    ICChsPlayRoom *rm = open_LkOnRoom(roomid);
    auto *rv = dynamic_cast<ICChsReviewRoom *>(rm);
    if (!rv)
        return;
    rm->add_userList(uslist);
    rv->ini_RmInfo_FUStudy(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx, stdyrec,
                           mkrec);
}
