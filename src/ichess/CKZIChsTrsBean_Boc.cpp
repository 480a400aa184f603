/*
 * Turns requests about virtual games and broadcasts into numbered messages, and passes the
 * server's answers on to the room they name. A sender writes each argument as text and gives the
 * list to one common function. A receiver finds its room by number and type through the registry,
 * or has the broadcast window make a new tab, and then forwards the values. No state is kept here:
 * the registry and the windows are fetched from ichsWndTargets() on each call. An answer for a
 * room that is not open under the expected type is therefore dropped without a word, so a room has
 * to be opened before its moves, marks and results can reach it.
 */
#include "CKZIChsTrsBean.h"
#include "CIChessLog.h"
#include "IIChsRooms.h"

#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"

// Virtual games and broadcasts: the operator's and the commentator's requests, the rooms the
// server's answers open, and the relayed game handed to the room of its number.

using namespace IChsRm;

namespace ichstrsbean_boc {

// Every sender below goes out through here. The list is positional: the fields carry no names, so
// the order of the entries is the layout of the message and must not be changed on one side alone.
void bsend(int32_t trsid, const QStringList &p)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

// Plain decimal without grouping, whatever the locale: 1500 gives "1500" and -1 gives "-1".
QString bnum(int32_t v)
{
    return QString::number(v);
}

QString bflag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Finds a frame by number, then accepts it only if both its room type and its chess type match. A
// missing registry, an unknown number and a room of another kind all give null, so callers need
// just one test.
IRoomFrame *typed_Frame(int32_t rmid, int32_t rmtype)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return nullptr;
    // Filled by the lookup's second parameter; its value is not used here.
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(rmid, tb);
    // The null test has to come first, since the two type tests call into the frame.
    return rm && rm->get_RoomType() == rmtype && rm->get_ChessType() == IC_CHSTYPE ? rm : nullptr;
}

// The relayed game's description as the rooms keep it; the result only where the message has one.
KZIC_GAMEINFO crt_GameInfoRec(const QString &wtname, const QString &wtfaceid, const QString &wtlevel,
                              const QString &bkname, const QString &bkfaceid, const QString &bklevel,
                              const QString &gmname, int32_t lmttm, int32_t stplmtm, int32_t lmtsec, int32_t lmtsecct,
                              const QString &otherinfo, const QString &result)
{
    // Most parameters are neighbouring strings or integers of the same type, so two swapped
    // arguments would still compile. The order is white's name, face and level, the same for
    // black, then the game's name, its four limits, the other info and the result.
    KZIC_GAMEINFO gi;
    gi.wt_name = wtname;
    gi.wt_faceid = wtfaceid;
    gi.wt_level = wtlevel;
    gi.bk_name = bkname;
    gi.bk_faceid = bkfaceid;
    gi.bk_level = bklevel;
    gi.gm_name = gmname;
    gi.gm_lmttm = lmttm;
    gi.gm_stplmtm = stplmtm;
    gi.gm_lmtsec = lmtsec;
    gi.gm_lmtsecct = lmtsecct;
    gi.gm_otherinfo = otherinfo;
    gi.gm_result = result;
    return gi;
}

} // namespace ichstrsbean_boc

using namespace ichstrsbean_boc;

// ---- finders

IICVRGmRoom *TKZIChsTrsBean::get_ICVRGmRoom(int32_t rmid)
{
    // A dynamic_cast of null is null, so a failed lookup passes straight through. The cast also
    // gives null when the frame has the right type number but does not implement the interface.
    return dynamic_cast<IICVRGmRoom *>(typed_Frame(rmid, RMTP_VRGM));
}

// Serves both the game messages, through get_BocGameRoom, and the two openers of this room type,
// which use it to detect a room that is already there.
IICBocRoom *TKZIChsTrsBean::get_ICVRBocRm(int32_t rmid)
{
    return dynamic_cast<IICBocRoom *>(typed_Frame(rmid, RMTP_BOC));
}

// The commentator's board messages use this lookup directly, which is why they never reach a room
// of type RMTP_BOC.
IICBocLkOnRoom *TKZIChsTrsBean::get_ICVRBocLkOnRm(int32_t rmid)
{
    return dynamic_cast<IICBocLkOnRoom *>(typed_Frame(rmid, RMTP_BOCLKON));
}

// Returns the interface both broadcast rooms share, so that the relayed game needs no separate
// handling for each. The onlookers' room is tried only when no commentator's room has the number;
// one message thus goes to one room at most.
IICBocGameRoom *TKZIChsTrsBean::get_BocGameRoom(int32_t rmid)
{
    if (IICBocRoom *rm = get_ICVRBocRm(rmid))
        return rm;
    return get_ICVRBocLkOnRm(rmid);
}

// Makes a tab in the broadcast window and returns its frame, or null when the window is absent or
// makes none. The frame comes back uninitialised as far as this function goes: the caller casts it
// to the interface it needs and fills it with the matching ini_ call.
IRoomFrame *TKZIChsTrsBean::crt_BocTab(int32_t rmtype, int32_t rmid, const char *capkey, int32_t imgidx)
{
    IICBocMainWnd *w = ichsWndTargets().boc_wnd;
    if (!w)
        return nullptr;
    // The text found for the key may hold the marker %1%, which becomes the room number: "Room
    // %1%" with room 42 gives "Room 42". A text without the marker is used as it is.
    const QString cap = tenroText(QString::fromLatin1(capkey)).replace(QStringLiteral("%1%"), bnum(rmid));
    IRoomFrame *frm = w->crt_ICBocRoomTab(rmtype, rmid, cap, imgidx);
    // The callers return quietly on null, so this log line is the only trace of a room that could
    // not be made.
    if (!frm)
        qCInfo(lcIChess) << "no frame was made for chess room" << rmid << "of type" << rmtype;
    return frm;
}

// ---- virtual game: senders

void TKZIChsTrsBean::dts_ICAppCrtVRGmRm(const QString &rmdsc, bool isonlygs)
{
    // No room number is sent, because the room does not exist yet; it arrives with the answer in
    // dts_ICRspCrtVRGmRm.
    bsend(30111, {rmdsc, bflag(isonlygs)});
}

// Sends the whole description each time, thirteen fields with the room number first, even if only
// one has changed. The isok answer comes back through dts_ICRspUPVRGmInfo.
void TKZIChsTrsBean::dts_ICAppUPVRGmInfo(int32_t rmid, const QString &wtname, const QString &wtfcid,
                                         const QString &wtlevel, const QString &bkname, const QString &bkfcid,
                                         const QString &bklevel, const QString &gmname, int32_t lmtm, int32_t lmstptm,
                                         int32_t lmsec, int32_t secct, const QString &gmotherinfo)
{
    bsend(30112, {bnum(rmid), wtname, wtfcid, wtlevel, bkname, bkfcid, bklevel, gmname, bnum(lmtm), bnum(lmstptm),
                  bnum(lmsec), bnum(secct), gmotherinfo});
}

void TKZIChsTrsBean::dts_ICAppVRGmStart(int32_t rmid)
{
    bsend(30113, {bnum(rmid)});
}

// Source square before destination square, then bgchg, then white's two clock values before
// black's two. All ten are integers, so the compiler will not notice a wrong order.
void TKZIChsTrsBean::dts_ICAppVRGmGoSt(int32_t rmid, int32_t srx, int32_t sry, int32_t dsx, int32_t dsy, int32_t bgchg,
                                       int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct)
{
    bsend(30114, {bnum(rmid), bnum(srx), bnum(sry), bnum(dsx), bnum(dsy), bnum(bgchg), bnum(wttm), bnum(wtsct),
                  bnum(bktm), bnum(bksct)});
}

void TKZIChsTrsBean::dts_ICAppVRGmPst(int32_t rmid)
{
    bsend(30115, {bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &midinfo)
{
    bsend(30117, {bnum(rmid), bnum(stidx), midinfo});
}

// The mark goes last, after both texts, as in the parameter list. The answer is passed to the room
// by dts_ICRspVRGmOver.
void TKZIChsTrsBean::dts_ICAppVRGmOver(int32_t rmid, const QString &overinfo, const QString &otherinfo, int32_t rstmark)
{
    bsend(30118, {bnum(rmid), overinfo, otherinfo, bnum(rstmark)});
}

void TKZIChsTrsBean::dts_ICAppVRGmSvQP(int32_t rmid)
{
    bsend(30119, {bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICAppVRGmExtRmMtRm(int32_t rmid)
{
    bsend(30120, {bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICAppVRGmExtRmDelRm(int32_t rmid)
{
    bsend(30121, {bnum(rmid)});
}

// The answer repeats the user's id beside a result number, so the room can tell which request it
// belongs to; see dts_ICRspVRGmAuzhBocUsid.
void TKZIChsTrsBean::dts_ICAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid)
{
    bsend(30122, {bnum(rmid), usid});
}

// ---- virtual game: receivers

void TKZIChsTrsBean::dts_ICRspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd)
{
    // Any code but 0 means no room is opened. The broadcast window supplies the wording and the
    // main window shows it, so both must exist; if either is missing the message is skipped, but
    // the return still applies.
    if (errcd != 0) {
        IICBocMainWnd *b = ichsWndTargets().boc_wnd;
        IICTrsMainWnd *w = ichsWndTargets().main_wnd;
        if (b && w)
            w->Show_KZFMsgDlg(b->get_ErrorResultString_IC(errcd));
        return;
    }
    // Only the description is known for a new room, so the short form of ini_VRGmInfo is used. The
    // cast of a null frame is null, which covers a tab that could not be made.
    if (auto *rm = dynamic_cast<IICVRGmRoom *>(crt_BocTab(RMTP_VRGM, rmid, "ROOM_ICVGMRM", -1)))
        rm->ini_VRGmInfo(rmdsc);
}

void TKZIChsTrsBean::dts_ICRspVRGmCmAgn(int32_t rmid, const QString &wtname, const QString &wtfcid,
                                        const QString &wtlevel, const QString &bkname, const QString &bkfcid,
                                        const QString &bklevel, const QString &gmname, int32_t lmtm, int32_t lmstptm,
                                        int32_t lmsec, int32_t secct, const QString &gmotherinfo, int32_t gmstmod,
                                        bool qpsvd, const QString &gmresult, const QString &aubocusid, int32_t wttm,
                                        int32_t wtsct, int32_t bktm, int32_t bksct, const TICMoveList &strec)
{
    // A second entry into a room already open would stack two operators' rooms.
    if (get_ICVRGmRoom(rmid))
        return;
    // The long form of ini_VRGmInfo hands over the game as it stands: description, status, result,
    // clocks and the moves so far. The room needs this in one call because the earlier messages
    // are not repeated here.
    if (auto *rm = dynamic_cast<IICVRGmRoom *>(crt_BocTab(RMTP_VRGM, rmid, "ROOM_ICVGMRM", -1)))
        rm->ini_VRGmInfo(wtname, wtfcid, wtlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct,
                         gmotherinfo, gmstmod, qpsvd, gmresult, aubocusid, wttm, wtsct, bktm, bksct, strec);
}

// The room itself decides what isok means for its display; this and the next three receivers only
// find it and pass the answer on. A room closed in the meantime is no error.
void TKZIChsTrsBean::dts_ICRspUPVRGmInfo(int32_t rmid, bool isok)
{
    if (IICVRGmRoom *rm = get_ICVRGmRoom(rmid))
        rm->dotrs_NRvGmInfo(isok);
}

void TKZIChsTrsBean::dts_ICRspVRGmStart(int32_t rmid, bool isok)
{
    if (IICVRGmRoom *rm = get_ICVRGmRoom(rmid))
        rm->dts_NRvGmStart(isok);
}

void TKZIChsTrsBean::dts_ICRspVRGmOver(int32_t rmid, bool isok)
{
    if (IICVRGmRoom *rm = get_ICVRGmRoom(rmid))
        rm->dts_NRvGmOver(isok);
}

void TKZIChsTrsBean::dts_ICRspVRGmSvQP(int32_t rmid, bool isok)
{
    if (IICVRGmRoom *rm = get_ICVRGmRoom(rmid))
        rm->dts_NRvSvSaveQP(isok);
}

// Hands over a result number rather than a flag, so the room has to interpret retid itself.
void TKZIChsTrsBean::dts_ICRspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid)
{
    if (IICVRGmRoom *rm = get_ICVRGmRoom(rmid))
        rm->dts_NRvAuthBocUser(usid, retid);
}

// ---- broadcast: senders

void TKZIChsTrsBean::dts_ICAppCrtVRBocRoom(int32_t rmid, const QString &rmdesc, bool islock, const QString &pwd)
{
    // The password is sent whatever the lock flag says; an unlocked room still fills the fourth
    // field, so the layout stays the same.
    bsend(30130, {bnum(rmid), rmdesc, bflag(islock), pwd});
}

void TKZIChsTrsBean::dts_ICAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    bsend(30131, {bnum(rmid), bnum(nowsts), bnum(stidx)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                           int32_t bgchg)
{
    bsend(30132, {bnum(rmid), bnum(srcx), bnum(srcy), bnum(dstx), bnum(dsty), bnum(bgchg)});
}

// The mark travels before its position, unlike in the parameter list. Room 7, position 3, 4 and
// mark "A" go out as "7", "A", "3", "4".
void TKZIChsTrsBean::dts_ICAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    bsend(30133, {bnum(rmid), admk, bnum(posx), bnum(posy)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngClrMark(int32_t rmid)
{
    bsend(30134, {bnum(rmid)});
}

// This message and the three other stepping ones with an index share the same two fields; the
// message number alone tells them apart.
void TKZIChsTrsBean::dts_ICAppBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    bsend(30135, {bnum(rmid), bnum(stidx)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngBk5(int32_t rmid, int32_t stidx)
{
    bsend(30136, {bnum(rmid), bnum(stidx)});
}

// Carries no step index, unlike its neighbours.
void TKZIChsTrsBean::dts_ICAppBOCMngBkSt(int32_t rmid)
{
    bsend(30137, {bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    bsend(30138, {bnum(rmid), bnum(stidx)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngGN5(int32_t rmid, int32_t stidx)
{
    bsend(30139, {bnum(rmid), bnum(stidx)});
}

// A null diagram sends nothing. The fields are copied into the list during the call, so the caller
// keeps ownership of the diagram.
void TKZIChsTrsBean::dts_ICAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm *sminfo)
{
    if (!sminfo)
        return;
    bsend(30142, {bnum(rmid), bnum(sminfo->sdgm_stdidx), sminfo->sdgm_usid, sminfo->sdgm_qpinfo, sminfo->sdgm_admkinfo,
                  sminfo->sdgm_note});
}

// Two room numbers of the same type, vrrmid first; the next two senders keep that order too.
void TKZIChsTrsBean::dts_ICAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid)
{
    bsend(30143, {bnum(vrrmid), bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid)
{
    bsend(30144, {bnum(vrrmid), bnum(rmid)});
}

void TKZIChsTrsBean::dts_ICBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid)
{
    bsend(30145, {bnum(vrrmid), bnum(rmid)});
}

// ---- broadcast: receivers opening a room

void TKZIChsTrsBean::dts_ICCrtVRBocRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                                        const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                                        const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                                        int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo,
                                        int32_t gmnowstatus, const TICMoveList &strec, int32_t wtlftm, int32_t wtsct,
                                        int32_t bklftm, int32_t bksct, const TICDgmList &bcsdgmlist)
{
    // A repeated message leaves the open room untouched, with the moves and diagrams it already
    // has, instead of adding a second tab.
    if (get_ICVRBocRm(rmid))
        return;
    auto *rm = dynamic_cast<IICBocRoom *>(crt_BocTab(RMTP_BOC, rmid, "ROOM_ICBDRM", 2));
    if (!rm)
        return;
    // The tab is opened and later found under rmid; rlyrmid is only handed to the room. The result
    // is passed empty because this message brings none.
    rm->ini_FstSetInfo(rlyrmid, rmid,
                       crt_GameInfoRec(wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                       gmlmsec, gmsecct, gmotherinfo, QString()),
                       gmnowstatus, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist);
}

// Opens the same kind of room as dts_ICCrtVRBocRoom, but the message also brings a result and the
// users present, so the room can be rebuilt in the middle of a broadcast.
void TKZIChsTrsBean::dts_ICRspBocMngCnBoc(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                                          const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                                          const QString &bklevel, const QString &gmname, int32_t gmlmtm,
                                          int32_t gmstptm, int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo,
                                          const QString &gmrstinfo, int32_t gmnowstatus, const QStringList &uslist,
                                          const TICMoveList &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm,
                                          int32_t bksct, const TICDgmList &bcsdgmlist)
{
    if (get_ICVRBocRm(rmid))
        return;
    auto *rm = dynamic_cast<IICBocRoom *>(crt_BocTab(RMTP_BOC, rmid, "ROOM_ICBDRM", 2));
    if (!rm)
        return;
    rm->ini_FstSetInfo(rlyrmid, rmid,
                       crt_GameInfoRec(wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                       gmlmsec, gmsecct, gmotherinfo, gmrstinfo),
                       gmnowstatus, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist);
    // The commentator's ini_FstSetInfo takes no user list, so the users follow in a call of their
    // own, once the room has its first data. The onlookers' version takes them as an argument.
    rm->add_userList(uslist);
}

void TKZIChsTrsBean::dts_ICCrtVRBocLkOnRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick,
                                            const QString &wtfaceid, const QString &wtlevel, const QString &bknick,
                                            const QString &bkfaceid, const QString &bklevel, const QString &gmname,
                                            int32_t gmlmtm, int32_t gmstptm, int32_t gmlmsec, int32_t gmsecct,
                                            const QString &gmotherinfo, const QString &gmrstinfo, int32_t gmnowstatus,
                                            const QString &bcmngid, const QString &bcmngnick, int32_t bcmnglevel,
                                            int32_t bcmngmod, int32_t bcmngstidx, const TICMoveList &bcstlist,
                                            const TICMarkList &mkrecd, const QStringList &uslist,
                                            const TICMoveList &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm,
                                            int32_t bksct, const TICDgmList &bcsdgmlist)
{
    // The guard asks for the onlookers' type, as the tab made below has that type.
    if (get_ICVRBocLkOnRm(rmid))
        return;
    auto *rm = dynamic_cast<IICBocLkOnRoom *>(crt_BocTab(RMTP_BOCLKON, rmid, "ROOM_ICBDRM", 2));
    if (!rm)
        return;
    // Gathers the commentator's side of the broadcast in one record. There are two move lists of
    // the same type here: bcstlist belongs in this record, while strec is the relayed game and
    // goes to the room directly. Swapping them would compile.
    TICBocMngInfo mng;
    mng.bcmngid = bcmngid;
    mng.bcmngnick = bcmngnick;
    mng.bcmnglevel = bcmnglevel;
    mng.bcmngmod = bcmngmod;
    mng.bcmngstidx = bcmngstidx;
    mng.bcstlist = bcstlist;
    mng.mkrecd = mkrecd;
    rm->ini_FstSetInfo(rlyrmid, rmid,
                       crt_GameInfoRec(wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                       gmlmsec, gmsecct, gmotherinfo, gmrstinfo),
                       gmnowstatus, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist, uslist, mng);
}

// ---- broadcast: the relayed game, to the commentator's room first, else the onlookers'

void TKZIChsTrsBean::dts_ICRspBOCGmInfoChange(int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                                              const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                                              const QString &bklevel, const QString &gmname, int32_t gmlmtm,
                                              int32_t gmstptm, int32_t gmlmsec, int32_t gmsecct,
                                              const QString &gmotherinfo)
{
    // The message carries no result, so the record that reaches the room has an empty gm_result.
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->ntRc_GmInfoChg(crt_GameInfoRec(wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm,
                                           gmstptm, gmlmsec, gmsecct, gmotherinfo, QString()));
}

void TKZIChsTrsBean::dts_ICRspBOCGmStart(int32_t rmid)
{
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->ntRc_GmStart();
}

void TKZIChsTrsBean::dts_ICRspBOCGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                        int32_t bgchg, int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct)
{
    // Move and clocks arrive together and are passed on in one call, so the room can update the
    // board and both players' times in the same step.
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->ntRc_GmGoSt(srcx, srcy, dstx, dsty, bgchg, wtlftm, wtsct, bklftm, bksct);
}

void TKZIChsTrsBean::dts_ICRspBOCRegtOne(int32_t rmid)
{
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->ntRc_GmRegretOne();
}

void TKZIChsTrsBean::dts_ICRspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo)
{
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->ntRc_GmOver(gmrst, gmotherinfo);
}

// Although it stems from the commentator, a diagram takes the same route as the relayed game, so a
// commentator's room receives it as well, not just an onlookers' room.
void TKZIChsTrsBean::dts_ICRspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    if (IICBocGameRoom *rm = get_BocGameRoom(rmid))
        rm->rec_ScmDgmByBoc(sminfo);
}

// ---- broadcast: the commentator's board, to onlookers only

void TKZIChsTrsBean::dts_ICRspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    // From here on the lookup accepts only the onlookers' type. If the number belongs to a
    // commentator's room, the message is ignored there.
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKZIChsTrsBean::dts_ICRspBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                           int32_t bgchg)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_GoStone(srcx, srcy, dstx, dsty, bgchg);
}

void TKZIChsTrsBean::dts_ICRspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // A mark without a letter is no mark.
    if (admk.isEmpty())
        return;
    // Only the first character is used: "AB" sets the mark A. Reading at(0) is valid because the
    // empty text has been turned away above.
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_AddMark(posx, posy, admk.at(0));
}

void TKZIChsTrsBean::dts_ICRspBOCMngClrMark(int32_t rmid)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_ClrMark();
}

// The index from the message goes to the room along with the step, here and in the other stepping
// receivers; nothing is checked or counted in this place, so its range is a matter for the room.
void TKZIChsTrsBean::dts_ICRspBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres(stidx);
}

void TKZIChsTrsBean::dts_ICRspBOCMngBk5(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres5(stidx);
}

// Going to the start needs no index, in contrast to going to the end, where stidx is passed along.
void TKZIChsTrsBean::dts_ICRspBOCMngBkSt(int32_t rmid)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_Start();
}

void TKZIChsTrsBean::dts_ICRspBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next(stidx);
}

void TKZIChsTrsBean::dts_ICRspBOCMngGN5(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next5(stidx);
}

void TKZIChsTrsBean::dts_ICRspBOCMngGNLst(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_End(stidx);
}

void TKZIChsTrsBean::dts_ICRspBOCMngJump(int32_t rmid, int32_t stidx)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_ToNum(stidx);
}

// The room takes this as a pause of the broadcast, while dts_ICRspBOCMngDelExtRm below reports its
// end; the two must not be mixed up.
void TKZIChsTrsBean::dts_ICRspBOCMngMtExtRm(int32_t rmid)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocPause();
}

void TKZIChsTrsBean::dts_ICRspBOCMngDelExtRm(int32_t rmid)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocOver();
}

// Passes on just the user's id; the room is expected to be open already, and none is created here.
void TKZIChsTrsBean::dts_ICRspBOCMngCnBocLkOn(int32_t rmid, const QString &usid)
{
    if (IICBocLkOnRoom *rm = get_ICVRBocLkOnRm(rmid))
        rm->ntRc_BC_UsCminCtnMng(usid);
}
