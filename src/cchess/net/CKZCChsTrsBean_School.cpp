// The school room's board: the teacher's requests (with the lesson-recording calls the handler
// makes for the room) and the relayed actions at the listeners.
#include "CKZCChsTrsBean.h"

#include "CCChsNetStates.h"
#include "CTenroContext.h"
#include "ICChsSclRooms.h"
#include "IRoomRegistry.h"

namespace cchstrsbean_school {

// Relays what happens on a school room's board, from the teacher's room to those of the listeners.
// Requests are sent under the teacher's room number, and five of them are also reported to the
// teacher's room itself; relayed actions go only to listener rooms. The two sides have different
// room types, 1 and 4, and are looked up separately, so a relayed action cannot reach a teacher's
// room. Entry creates a missing room on a tab and then fills it with the state. A message for a
// room that is not open has no effect.
constexpr int SCL_RMTYPE = 1;
constexpr int SCLLKON_RMTYPE = 4;

QString sc_Num(int32_t v)
{
    return QString::number(v);
}

// Only rooms on tabs are searched. Number, room type and chess type must all match, since the
// number alone does not tell a teacher's room from a listener's or from one of another game.
template <typename T> T *find_Room(IRoomRegistry *rooms, int32_t roomid, int rmtype)
{
    if (!rooms)
        return nullptr;
    for (IRoomFrame *f : rooms->get_TabRoomFrames()) {
        if (!f || f->get_RoomNum() != roomid || f->get_RoomType() != rmtype
            || f->get_ChessType() != TKZCChsTrsBean::CCHS_CHSTYPE)
            continue;
        // A frame that matches but does not offer the interface T does not end the search; the
        // loop goes on to the next one.
        if (auto *rm = dynamic_cast<T *>(f))
            return rm;
    }
    return nullptr;
}

// The number comes first and the two localized texts follow, so room 5 gives "5" and then both
// texts without a separator.
QString scl_Caption(int32_t roomid)
{
    return QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMCLASS");
}

} // namespace cchstrsbean_school

using namespace cchstrsbean_school;

ICChsSclRoom *TKZCChsTrsBean::get_CChsSclRoom(int32_t roomid)
{
    return find_Room<ICChsSclRoom>(Rooms, roomid, SCL_RMTYPE);
}

ICChsSclLkOnRoom *TKZCChsTrsBean::get_CChsSclLkOnRoom(int32_t roomid)
{
    return find_Room<ICChsSclLkOnRoom>(Rooms, roomid, SCLLKON_RMTYPE);
}

// ---- the teacher's requests

void TKZCChsTrsBean::dts_CChsSclAppCLBD(int32_t rmid)
{
    // A plain request: it is sent and the room is not called back. The requests that also call an
    // rmAct_ method do so for the lesson recording.
    send(20070, {sc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsSclAppCBADMD(int32_t rmid)
{
    // The request goes out whether or not the room is found; only the recording call depends on
    // the lookup.
    send(20071, {sc_Num(rmid)});
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid))
        rm->rmAct_SetMdCBDAdd();
}

// Position, colour and type reach the server and the recording with the same values in the same
// order, so both describe the same stone.
void TKZCChsTrsBean::dts_CChsSclAppCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    send(20072, {sc_Num(rmid), sc_Num(posx), sc_Num(posy), sc_Num(stcol), sc_Num(sttype)});
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid))
        rm->rmAct_AddOneStone(posx, posy, stcol, sttype);
}

void TKZCChsTrsBean::dts_CChsSclAppCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // the mark's text travels before its point
    send(20073, {sc_Num(rmid), admk, sc_Num(posx), sc_Num(posy)});
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid))
        rm->rmAct_AddMark(posx, posy, admk);
}

void TKZCChsTrsBean::dts_CChsSclAppCBPYMD(int32_t rmid)
{
    send(20074, {sc_Num(rmid)});
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid))
        rm->rmAct_SetMdCBDPlay();
}

// Unlike dts_CChsSclAppCBPYMD, this one makes no recording call.
void TKZCChsTrsBean::dts_CChsSclAppNBPYMD(int32_t rmid)
{
    send(20075, {sc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsSclAppLDQP(int32_t rmid, const QString &qpstr)
{
    // The record travels whole, as one text field after the room number.
    send(20076, {sc_Num(rmid), qpstr});
}

// All six moves through the record send the step index, including the jumps to the start and the
// end.
void TKZCChsTrsBean::dts_CChsSclAppGONEXT(int32_t rmid, int32_t stpidx)
{
    send(20077, {sc_Num(rmid), sc_Num(stpidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppGONEXT5(int32_t rmid, int32_t stpidx)
{
    send(20078, {sc_Num(rmid), sc_Num(stpidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppGOEND(int32_t rmid, int32_t stpidx)
{
    send(20079, {sc_Num(rmid), sc_Num(stpidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppGOPRES(int32_t rmid, int32_t stpidx)
{
    send(20080, {sc_Num(rmid), sc_Num(stpidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppGOPRES5(int32_t rmid, int32_t stpidx)
{
    send(20081, {sc_Num(rmid), sc_Num(stpidx)});
}

void TKZCChsTrsBean::dts_CChsSclAppGOSTART(int32_t rmid, int32_t stpidx)
{
    send(20082, {sc_Num(rmid), sc_Num(stpidx)});
}

// A move is sent as source and then destination, and recorded in the same order. In room 2, from
// (0,3) to (0,4) is sent as 2, 0, 3, 0, 4.
void TKZCChsTrsBean::dts_CChsSclAppGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    send(20083, {sc_Num(rmid), sc_Num(srcx), sc_Num(srcy), sc_Num(dstx), sc_Num(dsty)});
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid))
        rm->rmAct_PlayStep(srcx, srcy, dstx, dsty);
}

void TKZCChsTrsBean::dts_CChsSclAppCLMK(int32_t rmid)
{
    send(20084, {sc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsSclAppSTDBG(int32_t rmid)
{
    send(20085, {sc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CChsSclAppSTDED(int32_t rmid)
{
    send(20086, {sc_Num(rmid)});
}

// ---- the relayed actions at the listeners

void TKZCChsTrsBean::dts_CChsSclRspCLBD(int32_t rmid)
{
    // The lookup accepts listener rooms only. In this receiver and those below, a notice for any
    // other room is silently dropped.
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_CLBD();
}

void TKZCChsTrsBean::dts_CChsSclRspCBADMD(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_CBADMD();
}

void TKZCChsTrsBean::dts_CChsSclRspCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_CBADST(posx, posy, stcol, sttype);
}

// The point precedes the text here, although the request carries the text first.
void TKZCChsTrsBean::dts_CChsSclRspCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_AdMark(posx, posy, admk);
}

void TKZCChsTrsBean::dts_CChsSclRspCBPYMD(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_CBPYMD();
}

void TKZCChsTrsBean::dts_CChsSclRspNBPYMD(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_NBPYMD();
}

void TKZCChsTrsBean::dts_CChsSclRspLDQP(int32_t rmid, const QString &qpstr)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_LDQP(qpstr);
}

// The index is handed to the room, unlike in the post-game review, where the receivers drop it.
// The five other moves below do the same.
void TKZCChsTrsBean::dts_CChsSclRspGONEXT(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GONEXT(stpidx);
}

void TKZCChsTrsBean::dts_CChsSclRspGONEXT5(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GONEXT5(stpidx);
}

void TKZCChsTrsBean::dts_CChsSclRspGOEND(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GOEND(stpidx);
}

void TKZCChsTrsBean::dts_CChsSclRspGOPRES(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GOPRES(stpidx);
}

void TKZCChsTrsBean::dts_CChsSclRspGOPRES5(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GOPRES5(stpidx);
}

void TKZCChsTrsBean::dts_CChsSclRspGOSTART(int32_t rmid, int32_t stpidx)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GOSTART(stpidx);
}

// The four coordinates keep the order of the teacher's request, source before destination.
void TKZCChsTrsBean::dts_CChsSclRspGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_GOSTEP(srcx, srcy, dstx, dsty);
}

void TKZCChsTrsBean::dts_CChsSclRspCLMK(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_CLMK();
}

void TKZCChsTrsBean::dts_CChsSclRspSTDBG(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_STDBG();
}

void TKZCChsTrsBean::dts_CChsSclRspSTDED(int32_t rmid)
{
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid))
        rm->NtRec_STDED();
}

// ---- the rooms themselves

void TKZCChsTrsBean::dotrs_CChsCrtSCLRm(const TCCSclRmState &st)
{
    // A teacher's room that is already open is reused and given the whole state again, so entering
    // twice refreshes it instead of opening a second tab.
    ICChsSclRoom *rm = get_CChsSclRoom(st.rmid);
    // The cast gives null when no tab was created or when it lacks the teacher's interface; the
    // test below then skips the filling.
    if (!rm && Wnd)
        rm = dynamic_cast<ICChsSclRoom *>(Wnd->crt_CChsSclRoomTab(st.rmid, SCL_RMTYPE, scl_Caption(st.rmid)));
    if (rm)
        rm->ini_AllRmInfo(st);
}

void TKZCChsTrsBean::dts_CChsSclRspCMIN(const TCCSclRmState &st)
{
    // a second entry for a room already open is not applied over it
    if (get_CChsSclLkOnRoom(st.rmid) || !Wnd)
        return;
    // The new tab receives its state only if it offers the listener's interface, and it is filled
    // right after its creation, before this method returns.
    if (auto *rm =
            dynamic_cast<ICChsSclLkOnRoom *>(Wnd->crt_CChsSclRoomTab(st.rmid, SCLLKON_RMTYPE, scl_Caption(st.rmid))))
        rm->NtRec_IniRmInfo(st);
}

// Puts a single record on the board of the room with this number, trying the teacher's room first
// and then the listener's. The result tells the caller whether a room took it.
bool TKZCChsTrsBean::school_LoadQP(int32_t rmid, const QString &qpinfo)
{
    if (ICChsSclRoom *rm = get_CChsSclRoom(rmid)) {
        rm->NtRc_SvSingQP(qpinfo);
        return true;
    }
    // The two interfaces are looked up separately, so the same call is written once for each.
    if (ICChsSclLkOnRoom *rm = get_CChsSclLkOnRoom(rmid)) {
        rm->NtRc_SvSingQP(qpinfo);
        return true;
    }
    // No school room with this number is open, and the record has not been used.
    return false;
}
