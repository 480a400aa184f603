// The Chinese-chess handler's relayed games and broadcasts: the operator's, the commentator's and
// the viewers' requests, and the relayed events routed to the rooms.
#include "CKZCChsTrsBean.h"

#include "CCChsNetStates.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "ICChsBocRooms.h"
#include "IRoomRegistry.h"

namespace cchstrsbean_boc {

// Requests turn their arguments into an ordered list of text fields and pass it to send() under a
// fixed message number. Answers and relayed events go the other way: the room is looked up by
// number, room type and chess type among the open tab frames, and the event becomes one call on
// that room's interface. An event whose room is not open is dropped silently. The receivers that
// open rooms go through Boc_Wnd instead, creating a tab and then filling it from the received
// state, so they must run before later events for that number can land.
constexpr int32_t RMTP_BOC = 5;
// The type values must stay distinct, because rooms of different types may be open under one
// number and boc_FindRoom tells them apart by this value before it tries the cast.
constexpr int32_t RMTP_BOCLKON = 6;
constexpr int32_t RMTP_VRGM = 7;

// Plain decimal text without padding or grouping; a negative value keeps its sign, so -1 becomes
// "-1".
QString boc_Num(int32_t v)
{
    return QString::number(v);
}

// Booleans travel as the one-character texts "1" and "0", not as words.
QString boc_Flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Looks up the text for the key and replaces each %1% in it with the room number: a text of "Room
// %1%" with rmid 12 gives "Room 12". A text without the placeholder comes back unchanged, so such
// captions would not show which room they belong to.
QString boc_Caption(const char *key, int32_t rmid)
{
    return tenroText(key).replace(QStringLiteral("%1%"), boc_Num(rmid));
}

// Converts the received game record into the structure the rooms take. The result is a separate
// argument because it is not taken from the record: callers pass an empty string when they have
// none to show, or the gmrstinfo of the room state.
KZCC_GAMEINFO game_Info(const TCCBocGmInfo &g, const QString &gmresult)
{
    KZCC_GAMEINFO gi;
    gi.rd_name = g.rdnick;
    gi.rd_faceid = g.rdfaceid;
    gi.rd_level = g.rdlevel;
    gi.bk_name = g.bknick;
    gi.bk_faceid = g.bkfaceid;
    gi.bk_level = g.bklevel;
    gi.gm_name = g.gmname;
    gi.gm_lmttm = g.gmlmtm;
    gi.gm_stplmtm = g.gmstptm;
    gi.gm_lmtsec = g.gmlmsec;
    gi.gm_lmtsecct = g.gmsecct;
    gi.gm_otherinfo = g.gmotherinfo;
    gi.gm_result = gmresult;
    return gi;
}

// Returns the first open frame that matches number, room type and chess type and also implements
// T, or null when there is none or no registry is set. The pointer is only borrowed from the
// registry, and callers here look it up afresh for each event instead of keeping it.
template <class T> T *boc_FindRoom(IRoomRegistry *rooms, int32_t rmid, int32_t rmtp)
{
    if (!rooms)
        return nullptr;
    for (IRoomFrame *f : rooms->get_TabRoomFrames()) {
        // A null entry in the list is skipped, and the number alone is not enough: a frame of
        // another chess type or room type with the same number must not receive this event.
        if (!f || f->get_RoomNum() != rmid || f->get_RoomType() != rmtp
            || f->get_ChessType() != TKZCChsTrsBean::CCHS_CHSTYPE)
            continue;
        // A frame that passes the checks but does not implement T is passed over and the search
        // goes on, so the caller never gets a pointer of the wrong kind.
        if (auto *rm = dynamic_cast<T *>(f))
            return rm;
    }
    return nullptr;
}

} // namespace cchstrsbean_boc

using namespace cchstrsbean_boc;

// ---- finders

ICChsVRGmRoom *TKZCChsTrsBean::get_CCVRGmRoom(int32_t rmid)
{
    return boc_FindRoom<ICChsVRGmRoom>(Rooms, rmid, RMTP_VRGM);
}

ICChsBocRoom *TKZCChsTrsBean::get_CCVRBocRm(int32_t rmid)
{
    return boc_FindRoom<ICChsBocRoom>(Rooms, rmid, RMTP_BOC);
}

ICChsBocLkOnRoom *TKZCChsTrsBean::get_CCVRBocLkOnRm(int32_t rmid)
{
    return boc_FindRoom<ICChsBocLkOnRoom>(Rooms, rmid, RMTP_BOCLKON);
}

// Gives both kinds of broadcast room through their shared base interface, so the game receivers
// need not know which one is open. Only one room is returned; with both open, the viewers' room
// gets nothing through this path. Null means neither is open.
ICChsBocGameView *TKZCChsTrsBean::boc_GameView(int32_t rmid)
{
    // The commentator's room comes first when both are open under one number.
    if (ICChsBocRoom *rm = get_CCVRBocRm(rmid))
        return rm;
    return get_CCVRBocLkOnRm(rmid);
}

// ---- virtual game: requests

void TKZCChsTrsBean::dts_CCAppCrtVRGmRm(const QString &rmdsc, bool isguest)
{
    send(20111, {rmdsc, boc_Flag(isguest)});
}

// The field order is the message layout: room number, the three rd fields, the three bk fields,
// then the game's name, limits and other info. gm_result is not sent here; a result goes out with
// dts_CCAppVRGmOver.
void TKZCChsTrsBean::dts_CCAppUPVRGmInfo(int32_t rmid, const KZCC_GAMEINFO &gi)
{
    send(20112, {boc_Num(rmid), gi.rd_name, gi.rd_faceid, gi.rd_level, gi.bk_name, gi.bk_faceid, gi.bk_level,
                 gi.gm_name, boc_Num(gi.gm_lmttm), boc_Num(gi.gm_stplmtm), boc_Num(gi.gm_lmtsec),
                 boc_Num(gi.gm_lmtsecct), gi.gm_otherinfo});
}

void TKZCChsTrsBean::dts_CCAppVRGmStart(int32_t rmid)
{
    send(20113, {boc_Num(rmid)});
}

// Nine numbers in parameter order: room, source point, destination point, then the time and count
// pair for rd and the one for bk. All are int32_t, so the compiler will not notice two of them
// swapped.
void TKZCChsTrsBean::dts_CCAppVRGmGoSt(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                       int32_t rdtm, int32_t rdsct, int32_t bktm, int32_t bksct)
{
    send(20114, {boc_Num(rmid), boc_Num(srcx), boc_Num(srcy), boc_Num(dstx), boc_Num(dsty), boc_Num(rdtm),
                 boc_Num(rdsct), boc_Num(bktm), boc_Num(bksct)});
}

void TKZCChsTrsBean::dts_CCAppVRGmPst(int32_t rmid)
{
    send(20115, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &text)
{
    send(20117, {boc_Num(rmid), boc_Num(stidx), text});
}

void TKZCChsTrsBean::dts_CCAppVRGmOver(int32_t rmid, const QString &gmrst, const QString &otherinfo, int32_t rstmark)
{
    send(20118, {boc_Num(rmid), gmrst, otherinfo, boc_Num(rstmark)});
}

void TKZCChsTrsBean::dts_CCAppVRGmSvQP(int32_t rmid)
{
    send(20119, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppVRGmExtRmMtRm(int32_t rmid)
{
    send(20120, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppVRGmExtRmDelRm(int32_t rmid)
{
    send(20121, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid)
{
    send(20122, {boc_Num(rmid), usid});
}

// ---- virtual game: receivers

void TKZCChsTrsBean::dts_CCRspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd)
{
    if (!Boc_Wnd)
        return;
    // Any nonzero code means no room was made: the window shows the error and no tab is opened, so
    // rmid is not used.
    if (errcd != 0) {
        Boc_Wnd->show_ErrorResult(errcd);
        return;
    }
    if (ICChsVRGmRoom *rm = Boc_Wnd->crt_CCVRGmRoomTab(rmid, boc_Caption("ROOM_CCVGMRM", rmid)))
        rm->ini_VRGmInfo(rmdsc);
}

void TKZCChsTrsBean::dts_CCRspUPVRGmInfo(int32_t rmid, bool isok)
{
    // The room gets the outcome whether it is a success or a failure; nothing is decided here. The
    // other virtual game answers below work the same way.
    if (ICChsVRGmRoom *rm = get_CCVRGmRoom(rmid))
        rm->dotrs_NRvGmInfo(isok);
}

void TKZCChsTrsBean::dts_CCRspVRGmStart(int32_t rmid, bool isok)
{
    if (ICChsVRGmRoom *rm = get_CCVRGmRoom(rmid))
        rm->dts_NRvGmStart(isok);
}

void TKZCChsTrsBean::dts_CCRspVRGmOver(int32_t rmid, bool isok)
{
    if (ICChsVRGmRoom *rm = get_CCVRGmRoom(rmid))
        rm->dts_NRvGmOver(isok);
}

void TKZCChsTrsBean::dts_CCRspVRGmSvQP(int32_t rmid, bool isok)
{
    if (ICChsVRGmRoom *rm = get_CCVRGmRoom(rmid))
        rm->dts_NRvSvSaveQP(isok);
}

void TKZCChsTrsBean::dts_CCRspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid)
{
    if (ICChsVRGmRoom *rm = get_CCVRGmRoom(rmid))
        rm->dts_NRvAuthBocUser(usid, retid);
}

void TKZCChsTrsBean::dts_CCRspVRGmCmAgn(const TCCVRGmState &st)
{
    if (!Boc_Wnd)
        return;
    // Coming back into a room still open takes its tab again.
    ICChsVRGmRoom *rm = get_CCVRGmRoom(st.rmid);
    // A new tab is made only when the search found none. In both cases the received state is then
    // loaded, so a room that stayed open is brought up to that state as well.
    if (!rm)
        rm = Boc_Wnd->crt_CCVRGmRoomTab(st.rmid, boc_Caption("ROOM_CCVGMRM", st.rmid));
    if (rm)
        rm->ini_VRGmInfo(st);
}

// ---- broadcast: requests

void TKZCChsTrsBean::dts_CCAppCrtVRBocRoom(int32_t vrrmid, const QString &rmdsc, bool islock, const QString &pwd)
{
    // The password field is sent whatever islock says, which keeps the message at four fields.
    send(20130, {boc_Num(vrrmid), rmdsc, boc_Flag(islock), pwd});
}

void TKZCChsTrsBean::dts_CCAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    send(20131, {boc_Num(rmid), boc_Num(nowsts), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    send(20132, {boc_Num(rmid), boc_Num(srcx), boc_Num(srcy), boc_Num(dstx), boc_Num(dsty)});
}

// The parameters and the fields differ in order: room 7, point 3,4 and mark "A" go out as 7, A, 3,
// 4.
void TKZCChsTrsBean::dts_CCAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // The wire carries the text before the point.
    send(20133, {boc_Num(rmid), admk, boc_Num(posx), boc_Num(posy)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngClrMark(int32_t rmid)
{
    send(20134, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    send(20135, {boc_Num(rmid), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngBk5(int32_t rmid, int32_t stidx)
{
    send(20136, {boc_Num(rmid), boc_Num(stidx)});
}

// Takes no step index, unlike the other moves through the game, since the start is the same place
// wherever the board stands now.
void TKZCChsTrsBean::dts_CCAppBOCMngBkSt(int32_t rmid)
{
    send(20137, {boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    send(20138, {boc_Num(rmid), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngGN5(int32_t rmid, int32_t stidx)
{
    send(20139, {boc_Num(rmid), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngGNLst(int32_t rmid, int32_t stidx)
{
    send(20140, {boc_Num(rmid), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngJump(int32_t rmid, int32_t stidx)
{
    send(20141, {boc_Num(rmid), boc_Num(stidx)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm *dgm)
{
    // A null diagram sends nothing at all, and the caller is not told.
    if (!dgm)
        return;
    send(20142, {boc_Num(rmid), boc_Num(dgm->sdgm_stdidx), dgm->sdgm_usid, dgm->sdgm_qpinfo, dgm->sdgm_admkinfo,
                 dgm->sdgm_note});
}

void TKZCChsTrsBean::dts_CCAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid)
{
    send(20143, {boc_Num(vrrmid), boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid)
{
    send(20144, {boc_Num(vrrmid), boc_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid)
{
    send(20145, {boc_Num(vrrmid), boc_Num(rmid)});
}

// The two room numbers go out in the opposite order to dts_CCBocNmUserAppExtRm: here rmid leads
// and vrrmid follows. Both are plain integers, so a mix-up would compile.
void TKZCChsTrsBean::dts_CCTsBocNmUserAppExtRm(int32_t rmid, int32_t vrrmid)
{
    send(20146, {boc_Num(rmid), boc_Num(vrrmid)});
}

// ---- broadcast: the relayed game, to the commentator's room or else the viewers'

void TKZCChsTrsBean::dts_CCRspBOCGmInfoChange(int32_t rmid, const TCCBocGmInfo &gm)
{
    // The result is passed empty because TCCBocGmInfo supplies none here; it reaches the room
    // separately through dts_CCRspBocGmOver.
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->ntRc_GmInfoChg(game_Info(gm, QString()));
}

void TKZCChsTrsBean::dts_CCRspBOCGmStart(int32_t rmid)
{
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->ntRc_GmStart();
}

void TKZCChsTrsBean::dts_CCRspBOCGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                        int32_t rdlftm, int32_t rdsct, int32_t bklftm, int32_t bksct)
{
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->ntRc_GmGoSt(srcx, srcy, dstx, dsty, rdlftm, rdsct, bklftm, bksct);
}

void TKZCChsTrsBean::dts_CCRspBOCRegtOne(int32_t rmid)
{
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->ntRc_GmRegretOne();
}

void TKZCChsTrsBean::dts_CCRspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo)
{
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->ntRc_GmOver(gmrst, gmotherinfo);
}

void TKZCChsTrsBean::dts_CCRspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    // Goes through boc_GameView like the game events, so a commentator's open room receives the
    // diagram too, unlike the board events below.
    if (ICChsBocGameView *rm = boc_GameView(rmid))
        rm->rec_ScmDgmByBoc(sminfo);
}

// ---- broadcast: the commentator's board, to the viewers

void TKZCChsTrsBean::dts_CCRspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    // Only the viewers' room is searched, here and in the receivers that follow. A commentator's
    // room under the same number is left alone.
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_GoStone(srcx, srcy, dstx, dsty);
}

void TKZCChsTrsBean::dts_CCRspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // The room takes a single character, so only the first of the text is used: "AB" gives A.
    // Empty text gives a null QChar, since at(0) must not be called on an empty string.
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_AddMark(posx, posy, admk.isEmpty() ? QChar() : admk.at(0));
}

void TKZCChsTrsBean::dts_CCRspBOCMngClrMark(int32_t rmid)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_ClrMark();
}

void TKZCChsTrsBean::dts_CCRspBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngBk5(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres5(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngBkSt(int32_t rmid)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_Start();
}

void TKZCChsTrsBean::dts_CCRspBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngGN5(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next5(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngGNLst(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_End(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngJump(int32_t rmid, int32_t stidx)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_ToNum(stidx);
}

void TKZCChsTrsBean::dts_CCRspBOCMngMtExtRm(int32_t rmid)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocPause();
}

void TKZCChsTrsBean::dts_CCRspBOCMngDelExtRm(int32_t rmid)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocOver();
}

void TKZCChsTrsBean::dts_CCRspBOCMngCnBocLkOn(int32_t rmid, const QString &usid)
{
    if (ICChsBocLkOnRoom *rm = get_CCVRBocLkOnRm(rmid))
        rm->ntRc_BC_UsCminCtnMng(usid);
}

// ---- broadcast: rooms opened

void TKZCChsTrsBean::dts_CCCrtVRBocRoom(const TCCBocRmState &st)
{
    if (!Boc_Wnd)
        return;
    // A newly created broadcast starts with an empty result; dts_CCRspBocMngCnBoc, which can find
    // a room already open, passes the one from the state.
    if (ICChsBocRoom *rm = Boc_Wnd->crt_CCBocRoomTab(st.rmid, boc_Caption("ROOM_CCBDRM", st.rmid)))
        rm->ini_FstSetInfo(st, game_Info(st.gm, QString()));
}

void TKZCChsTrsBean::dts_CCRspBocMngCnBoc(const TCCBocRmState &st)
{
    if (!Boc_Wnd)
        return;
    ICChsBocRoom *rm = get_CCVRBocRm(st.rmid);
    // An open commentator's room is reused, so coming back does not add a second tab with the same
    // number.
    if (!rm)
        rm = Boc_Wnd->crt_CCBocRoomTab(st.rmid, boc_Caption("ROOM_CCBDRM", st.rmid));
    if (!rm)
        return;
    // The room is set up from the state first and the user list is added after, on the reused tab
    // as well as on a new one.
    rm->ini_FstSetInfo(st, game_Info(st.gm, st.gmrstinfo));
    rm->add_userList(st.uslist);
}

void TKZCChsTrsBean::dts_CCCrtVRBocLkOnRoom(const TCCBocRmState &st)
{
    if (!Boc_Wnd)
        return;
    // Uses the same caption text as the commentator's room, so the two tabs for one number read
    // alike and only the room type tells them apart. No user list is handed over here.
    if (ICChsBocLkOnRoom *rm = Boc_Wnd->crt_CCBocLkOnRoomTab(st.rmid, boc_Caption("ROOM_CCBDRM", st.rmid)))
        rm->ini_FstSetInfo(st, game_Info(st.gm, st.gmrstinfo));
}
