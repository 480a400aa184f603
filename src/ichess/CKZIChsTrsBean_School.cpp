/*
 * Turns the teacher's actions into numbered requests and the server's answers into calls on the
 * matching room. Requests for an existing room pass through one helper that puts the room number
 * first; the answers use that number to find the room again. Rooms are looked up in the registry
 * for each call and no pointer is kept, so a relay for a closed room simply does nothing. Opening
 * a room takes three steps in fixed order: get the frame, fill it with the state received, then
 * show the page. Two of the three openers reuse a tab that is already there.
 */
#include "CKZIChsTrsBean.h"
#include "CIChessLog.h"
#include "IIChsSclRooms.h"

#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "IRoomRegistry.h"

// The school room: the teacher's board actions (sent, and the five a recording keeps handed
// back to the teacher's room), their relay to the pupils' rooms and the opening of both tabs.

using namespace IChsRm;

namespace ichstrsbean_school {

// A room must match in number, room type and chess type, so a teacher's and a pupil's tab both
// numbered 12 are told apart. The first match wins; the result is null when nothing matches or no
// registry is set.
IRoomFrame *scl_Frame(int32_t rmid, int32_t rmtype)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return nullptr;
    for (IRoomFrame *rm : reg->get_TabRoomFrames())
        if (rm && rm->get_RoomNum() == rmid && rm->get_RoomType() == rmtype && rm->get_ChessType() == IC_CHSTYPE)
            return rm;
    return nullptr;
}

// The list is taken by value, so prepending the room number changes a private copy.
// scl_Send(30072, 7, {"3", "4", "1", "2"}) sends 7, 3, 4, 1, 2.
void scl_Send(int32_t trsid, int32_t rmid, QStringList more = {})
{
    more.prepend(QString::number(rmid));
    TTENRONETTransActionRoot::do_SendTrs(trsid, more);
}

QString scl_Num(int32_t v)
{
    return QString::number(v);
}

// Flags travel as the text 1 or 0, like the other fields, since a request is a list of strings.
QString scl_Bit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace ichstrsbean_school

using namespace ichstrsbean_school;

// Null covers both no such room and a frame of another class, because dynamic_cast passes a null
// through. Callers need just one test.
IICSclRoom *TKZIChsTrsBean::get_IChsSclRoom(int32_t rmid)
{
    return dynamic_cast<IICSclRoom *>(scl_Frame(rmid, RMTP_SCL_TEACHER));
}

IICSclLkOnRoom *TKZIChsTrsBean::get_IChsSclLkOnRoom(int32_t rmid)
{
    return dynamic_cast<IICSclLkOnRoom *>(scl_Frame(rmid, RMTP_SCL_PUPIL));
}

// Returns a bare frame, or null without a main window. The callers cast it to the room class they
// need and treat a failed cast like a missing frame.
IRoomFrame *TKZIChsTrsBean::crt_SclRoomTab(int32_t roomid, bool teacher)
{
    IICTrsMainWnd *w = ichsWndTargets().main_wnd;
    if (!w)
        return nullptr;
    // The parts are joined without separators, number first, so any spacing has to come from the
    // texts themselves.
    const QString caption = QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMCLASS");
    return w->crt_IChsSclRoomTab(roomid, caption, teacher);
}

// ---- teacher's requests

void TKZIChsTrsBean::dotrs_IChsAppCrtSCLRM(const QString &dsc, bool issd, const QString &rmpwd, int32_t rmgrpid,
                                           int32_t rmmnytp, int32_t rmmnyct)
{
    // The room has no number yet, so this bypasses scl_Send(), which would put one in front.
    TTENRONETTransActionRoot::do_SendTrs(
        30041, {dsc, scl_Bit(issd), rmpwd, scl_Num(rmgrpid), scl_Num(rmmnytp), scl_Num(rmmnyct)});
}

void TKZIChsTrsBean::dts_IChsSclAppCLBD(int32_t rmid)
{
    scl_Send(30070, rmid);
}

void TKZIChsTrsBean::dts_IChsSclAppCBADMD(int32_t rmid)
{
    // The request goes out first and does not depend on the lookup: with no teacher's room open
    // here, the local step is skipped but the server is still told.
    scl_Send(30071, rmid);
    if (IICSclRoom *rm = get_IChsSclRoom(rmid))
        rm->rmAct_SetMdCBDAdd();
}

void TKZIChsTrsBean::dts_IChsSclAppCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    // Position, colour and type keep the same order in the request and in the local call; both
    // must change together.
    scl_Send(30072, rmid, {scl_Num(posx), scl_Num(posy), scl_Num(stcol), scl_Num(sttype)});
    if (IICSclRoom *rm = get_IChsSclRoom(rmid))
        rm->rmAct_AddOneStone(posx, posy, stcol, sttype);
}

void TKZIChsTrsBean::dts_IChsSclAppCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // The mark text goes ahead of the position in the request but comes last in the local call.
    // Mark A at 3, 4 in room 7 is sent as 7, A, 3, 4.
    scl_Send(30073, rmid, {admk, scl_Num(posx), scl_Num(posy)});
    if (IICSclRoom *rm = get_IChsSclRoom(rmid))
        rm->rmAct_AddMark(posx, posy, admk);
}

void TKZIChsTrsBean::dts_IChsSclAppCBPYMD(int32_t rmid)
{
    scl_Send(30074, rmid);
    if (IICSclRoom *rm = get_IChsSclRoom(rmid))
        rm->rmAct_SetMdCBDPlay();
}

void TKZIChsTrsBean::dts_IChsSclAppNBPYMD(int32_t rmid)
{
    scl_Send(30075, rmid);
}

void TKZIChsTrsBean::dts_IChsSclAppLDQP(int32_t rmid, const QString &qpstr)
{
    scl_Send(30076, rmid, {qpstr});
}

void TKZIChsTrsBean::dts_IChsSclAppGONEXT(int32_t rmid, int32_t stpidx)
{
    // This sender and the five after it, up to 30082, share one form: room number, then step
    // index. They differ in the request number alone and do not call the teacher's room.
    scl_Send(30077, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGONEXT5(int32_t rmid, int32_t stpidx)
{
    scl_Send(30078, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGOEND(int32_t rmid, int32_t stpidx)
{
    scl_Send(30079, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGOPRES(int32_t rmid, int32_t stpidx)
{
    scl_Send(30080, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGOPRES5(int32_t rmid, int32_t stpidx)
{
    scl_Send(30081, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGOSTART(int32_t rmid, int32_t stpidx)
{
    scl_Send(30082, rmid, {scl_Num(stpidx)});
}

void TKZIChsTrsBean::dts_IChsSclAppGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                          int32_t bgchg)
{
    // Source, destination and bgchg go out in parameter order. From 1, 0 to 2, 2 with bgchg 0 in
    // room 7 is sent as 7, 1, 0, 2, 2, 0.
    scl_Send(30083, rmid, {scl_Num(srcx), scl_Num(srcy), scl_Num(dstx), scl_Num(dsty), scl_Num(bgchg)});
    if (IICSclRoom *rm = get_IChsSclRoom(rmid))
        rm->rmAct_PlayStep(srcx, srcy, dstx, dsty, bgchg);
}

void TKZIChsTrsBean::dts_IChsSclAppCLMK(int32_t rmid)
{
    scl_Send(30084, rmid);
}

void TKZIChsTrsBean::dts_IChsSclAppSTDBG(int32_t rmid)
{
    scl_Send(30085, rmid);
}

void TKZIChsTrsBean::dts_IChsSclAppSTDED(int32_t rmid)
{
    scl_Send(30086, rmid);
}

// ---- relays to the pupils' rooms

void TKZIChsTrsBean::dts_IChsSclRspCLBD(int32_t rmid)
{
    // The lookup asks for the pupil's room type, so a relay never acts on a teacher's tab with the
    // same number. All relays below follow this pattern.
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_CLBD();
}

void TKZIChsTrsBean::dts_IChsSclRspCBADMD(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_CBADMD();
}

void TKZIChsTrsBean::dts_IChsSclRspCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_CBADST(posx, posy, stcol, sttype);
}

void TKZIChsTrsBean::dts_IChsSclRspCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // The mark arrives after the position here, although dts_IChsSclAppCBADMK() sends it before.
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_AdMark(posx, posy, admk);
}

void TKZIChsTrsBean::dts_IChsSclRspCBPYMD(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_CBPYMD();
}

void TKZIChsTrsBean::dts_IChsSclRspNBPYMD(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_NBPYMD();
}

void TKZIChsTrsBean::dts_IChsSclRspLDQP(int32_t rmid, const QString &qpstr)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_LDQP(qpstr);
}

void TKZIChsTrsBean::dts_IChsSclRspGONEXT(int32_t rmid, int32_t stpidx)
{
    // The step index is handed on unchecked, here and in the other step relays; any range check is
    // up to the room.
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GONEXT(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGONEXT5(int32_t rmid, int32_t stpidx)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GONEXT5(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGOEND(int32_t rmid, int32_t stpidx)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GOEND(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGOPRES(int32_t rmid, int32_t stpidx)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GOPRES(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGOPRES5(int32_t rmid, int32_t stpidx)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GOPRES5(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGOSTART(int32_t rmid, int32_t stpidx)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GOSTART(stpidx);
}

void TKZIChsTrsBean::dts_IChsSclRspGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                          int32_t bgchg)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_GOSTEP(srcx, srcy, dstx, dsty, bgchg);
}

void TKZIChsTrsBean::dts_IChsSclRspCLMK(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_CLMK();
}

void TKZIChsTrsBean::dts_IChsSclRspSTDBG(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_STDBG();
}

void TKZIChsTrsBean::dts_IChsSclRspSTDED(int32_t rmid)
{
    if (IICSclLkOnRoom *rm = get_IChsSclLkOnRoom(rmid))
        rm->NtRec_STDED();
}

// ---- opening the rooms

void TKZIChsTrsBean::dotrs_IChsCrtSCLRm(int32_t roomid, bool issound)
{
    // Creates a tab without looking for an open one, unlike the longer overload below, which gets
    // a full room state.
    IRoomFrame *frm = crt_SclRoomTab(roomid, true);
    auto *rm = dynamic_cast<IICSclRoom *>(frm);
    // True both when no frame was made and when the frame is not a teacher's room. Either way it
    // is logged and no page is shown.
    if (!rm) {
        qCWarning(lcIChess) << "no teacher's school room could be opened for" << roomid;
        return;
    }
    rm->ini_NewRoom(roomid, issound);
    show_LastPage();
}

void TKZIChsTrsBean::dotrs_IChsCrtSCLRm(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode,
                                        const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                                        const QStringList &ushndlst, const TICPieceList &addstlist,
                                        const TICMarkList &admklist, const TICMoveList &stplaymvlist,
                                        const TICMoveList &ststdymvlist, const TICMarkList &stdymklist)
{
    // The teacher's own room open already (a come-back while the tab stayed) is rebuilt in place.
    auto *rm = get_IChsSclRoom(roomid);
    // A tab is created just when the lookup found none, so coming back does not add a second one
    // for the same room.
    if (!rm)
        rm = dynamic_cast<IICSclRoom *>(crt_SclRoomTab(roomid, true));
    if (!rm) {
        qCWarning(lcIChess) << "no teacher's school room could be opened for" << roomid;
        return;
    }
    // New and reused rooms take the same call with the whole state, number included, so nothing
    // here depends on what a reused room held before.
    rm->ini_AllRmInfo(roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                      stplaymvlist, ststdymvlist, stdymklist);
    show_LastPage();
}

void TKZIChsTrsBean::dts_IChsSclRspCMIN(int32_t rmid, bool issound, const QString &owner_id, const QString &owner_nick,
                                        int32_t owner_level, const QString &micuserid, int32_t disnettm, bool candgm,
                                        bool canhnd, int32_t rmmode, const QString &qpinfo, int32_t nowstpidx,
                                        const QStringList &uslist, const QStringList &ushndlst,
                                        const TICPieceList &addstlist, const TICMarkList &admklist,
                                        const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                                        const TICMarkList &stdymklist)
{
    // The pupil's side of the same find-or-create: a room already open gets the new state in
    // place, otherwise a tab is made with teacher set to false.
    auto *rm = get_IChsSclLkOnRoom(rmid);
    if (!rm)
        rm = dynamic_cast<IICSclLkOnRoom *>(crt_SclRoomTab(rmid, false));
    if (!rm) {
        qCWarning(lcIChess) << "no pupil's school room could be opened for" << rmid;
        return;
    }
    // Besides the state the teacher's room gets, this passes on the owner, micuserid and disnettm.
    // The long run of arguments is positional, with neighbours of equal type, so a swapped pair
    // would still compile.
    rm->NtRec_IniRmInfo(rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode,
                        qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist,
                        stdymklist);
    show_LastPage();
}
