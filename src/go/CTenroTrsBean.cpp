/*
 * Delivers incoming Go messages to the open room they are meant for. A handler looks its room up
 * by number in goTargets().rooms, checks the room type and that it is a Go room, casts the frame
 * to the interface of that kind and passes the arguments on. If any of these steps fails the
 * message is dropped without an answer, so the registry must be set before messages arrive. Play,
 * contest, virtual game and broadcast rooms have their own finders, while chat, diagrams and
 * disconnections choose by the type of the frame found. The main window is needed for chat lines,
 * user records, the caption and the active page.
 */
#include "CTenroTrsBean.h"
#include "CGoLog.h"

#include "CTenroFrameInterface.h"
#include "CTenroVaryListMng.h"
#include "IGoRooms.h"
#include "IRoomRegistry.h"

#include "CSharedLog.h"
#include "CTenroUserOBJ.h"

using namespace GoTrs;

namespace {

// Points to the registered bean without owning it; the constructor and destructor below keep it
// current.
TTenroTrsBean *the_Bean = nullptr;

// Playing and looking on are two frame types served by the same IGoPlayRoom interface, so most
// play messages accept either.
bool is_GoPlayType(int32_t tp)
{
    return tp == FRMTP_PLAY || tp == FRMTP_LOOKON;
}

} // namespace

TTenroGoTargets &goTargets()
{
    // Built at the first call and shared by all callers. The finders read it anew each time, so a
    // registry set later takes effect at once.
    static TTenroGoTargets targets;
    return targets;
}

TTenroTrsBean *goTrsBean()
{
    // Null before a bean is constructed and again after the registered one is destroyed, so
    // callers have to check.
    return the_Bean;
}

TTenroTrsBean::TTenroTrsBean()
{
    // The first bean stays registered; another one constructed while it lives does not replace it.
    if (!the_Bean)
        the_Bean = this;
}

TTenroTrsBean::~TTenroTrsBean()
{
    // Destroying a bean that was never registered must not unhook the one that is.
    if (the_Bean == this)
        the_Bean = nullptr;
}

// ---- finders

IRoomFrame *TTenroTrsBean::frame_OfType(int32_t roomid, int32_t rmtype, int32_t *tbindex)
{
    IRoomRegistry *reg = goTargets().rooms;
    if (!reg)
        return nullptr;
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(roomid, tb);
    // The number alone is not enough: a room of another type or another kind of chess under the
    // same number is treated as not found.
    if (!rm || rm->get_RoomType() != rmtype || rm->get_ChessType() != GO_CHSTYPE)
        return nullptr;
    // Written only on success, so a caller's starting value survives a failed search.
    // dts_GoQXGm_RecGmUsComBack relies on this with its -1.
    if (tbindex)
        *tbindex = tb;
    return rm;
}

IGoPlayRoom *TTenroTrsBean::get_GoGamePlayRoom(int32_t roomid)
{
    IRoomRegistry *reg = goTargets().rooms;
    if (!reg)
        return nullptr;
    // An exception from the registry or a frame is logged and ends as null, which callers already
    // handle as a room that is not open.
    try {
        // Own scan of the tabs: a frame of that number but another kind is passed over.
        for (IRoomFrame *rm : reg->get_TabRoomFrames()) {
            if (!rm || rm->get_RoomNum() != roomid)
                continue;
            if (!is_GoPlayType(rm->get_RoomType()) || rm->get_ChessType() != GO_CHSTYPE)
                continue;
            // A frame that does not offer the interface does not end the search either; the
            // remaining tabs are still tried.
            if (auto *play = dynamic_cast<IGoPlayRoom *>(rm))
                return play;
        }
    } catch (...) {
        qCWarning(lcGo) << "looking up the game room" << roomid << "failed:" << tenro_ErrWhat();
    }
    return nullptr;
}

IGoCntGmRoom *TTenroTrsBean::get_GoQXCntGmRm(int32_t roomid)
{
    // A dynamic_cast of null gives null, so a missing room and a frame without the interface look
    // the same to the caller. The finders below work in the same way.
    return dynamic_cast<IGoCntGmRoom *>(frame_OfType(roomid, FRMTP_QXCNTGM));
}

IGoBocRoom *TTenroTrsBean::get_GoVRBocRm(int32_t roomid)
{
    return dynamic_cast<IGoBocRoom *>(frame_OfType(roomid, FRMTP_BROADCAST));
}

IGoBocLkOnRoom *TTenroTrsBean::get_GoVRBocLkOnRm(int32_t roomid)
{
    return dynamic_cast<IGoBocLkOnRoom *>(frame_OfType(roomid, FRMTP_BROADCAST_LKON));
}

IGoVRGmRoom *TTenroTrsBean::get_GoVRGmRoom(int32_t roomid)
{
    return dynamic_cast<IGoVRGmRoom *>(frame_OfType(roomid, FRMTP_VIRTUALGM));
}

IGoQPPcRoom *TTenroTrsBean::get_GoQPPcRm()
{
    // This room and the one below have fixed numbers, so no room number is passed in.
    return dynamic_cast<IGoQPPcRoom *>(frame_OfType(RMID_QPREPLAY, FRMTP_RECORD));
}

IGoSgfMakerRoom *TTenroTrsBean::get_GoQPMakRm()
{
    return dynamic_cast<IGoSgfMakerRoom *>(frame_OfType(RMID_SGFMAKER, FRMTP_SGFMAKER));
}

// ---- queries

bool TTenroTrsBean::is_HaveGmRoomPlaying()
{
    // Without a registry the answer is that no game is on.
    IRoomRegistry *reg = goTargets().rooms;
    if (!reg)
        return false;
    try {
        for (IRoomFrame *rm : reg->get_TabRoomFrames()) {
            if (!rm || rm->get_ChessType() != GO_CHSTYPE)
                continue;
            // Only the user's own games count here, in a play room or a contest room. Look-on
            // rooms are passed over, unlike in is_RoomInGming.
            if (rm->get_RoomType() == FRMTP_PLAY) {
                auto *play = dynamic_cast<IGoPlayRoom *>(rm);
                if (play && play->is_InGaming())
                    return true;
            } else if (rm->get_RoomType() == FRMTP_QXCNTGM) {
                auto *cnt = dynamic_cast<IGoCntGmRoom *>(rm);
                if (cnt && cnt->is_SelfPlayGming())
                    return true;
            }
        }
    } catch (...) {
        // A failure while asking is logged and then answered with false, the same as no game.
        qCWarning(lcGo) << "asking the rooms whether a game is on failed:" << tenro_ErrWhat();
    }
    return false;
}

bool TTenroTrsBean::is_RoomInGming(IRoomFrame *rm)
{
    if (!rm || rm->get_ChessType() != GO_CHSTYPE || !is_GoPlayType(rm->get_RoomType()))
        return false;
    auto *play = dynamic_cast<IGoPlayRoom *>(rm);
    // Either flag is enough, since the frame may be one where the user plays or one where the user
    // looks on.
    return play && (play->is_LkOnInGming() || play->is_InGaming());
}

// ---- chat and diagrams

namespace {

// Msg is either the text itself or the number of a prepared message. The template keeps the
// routing in one place, and the overloads of the calls inside pick the right form.
template <class Msg> void route_Chat(int32_t roomid, const QString &userid, const Msg &msg)
{
    if (roomid < 0)
        return;
    IGoTrsMainWnd *wnd = mainWnd();
    // The finished line is made by the main window; without one it is an empty string. Only the
    // play and broadcast cases below use it.
    const QString line = wnd ? wnd->get_ShowChatMsg_New(userid, msg, GO_CHSTYPE) : QString();
    IRoomRegistry *reg = goTargets().rooms;
    if (!reg)
        return;
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(roomid, tb);
    if (!rm || rm->get_ChessType() != GO_CHSTYPE)
        return;
    switch (rm->get_RoomType()) {
    // Class and contest rooms receive the user id and the raw message and build their own display,
    // so they do not depend on the main window.
    case FRMTP_CLASS:
    case FRMTP_CLASS_LKON:
        if (auto *scl = dynamic_cast<IGoSchoolRoom *>(rm))
            scl->add_ChatMsgByUsid(userid, msg);
        break;
    case FRMTP_PLAY:
    case FRMTP_LOOKON:
    case FRMTP_BROADCAST:
    // add_ChatMsg belongs to the frame itself, so these four types need no cast.
    case FRMTP_BROADCAST_LKON: rm->add_ChatMsg(line); break;
    case FRMTP_QXCNTGM:
        if (auto *cnt = dynamic_cast<IGoCntGmRoom *>(rm))
            cnt->dts_RecChatMsg(userid, msg);
        break;
    default: break;
    }
}

} // namespace

void TTenroTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg)
{
    // Msg becomes QString here and int32_t in the overload below; apart from that both take the
    // same path.
    route_Chat(roomid, userid, msg);
}

void TTenroTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid)
{
    route_Chat(roomid, userid, msgid);
}

void TTenroTrsBean::dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    // The registry is tested here because it is used directly below, without a finder that would
    // do so.
    if (rmid < 0 || !goTargets().rooms)
        return;
    int tb = -1;
    IRoomFrame *rm = goTargets().rooms->get_RoomFrame(rmid, tb);
    if (!rm || rm->get_ChessType() != GO_CHSTYPE)
        return;
    switch (rm->get_RoomType()) {
    case FRMTP_CLASS:
    // The three interfaces share no base that is used here, so each group of types needs its own
    // cast, although the call has the same name.
    case FRMTP_CLASS_LKON:
        if (auto *scl = dynamic_cast<IGoSchoolRoom *>(rm))
            scl->rec_UsScmDgm(sminfo);
        break;
    case FRMTP_PLAY:
    case FRMTP_LOOKON:
        if (auto *play = dynamic_cast<IGoPlayRoom *>(rm))
            play->rec_UsScmDgm(sminfo);
        break;
    case FRMTP_QXCNTGM:
        if (auto *cnt = dynamic_cast<IGoCntGmRoom *>(rm))
            cnt->rec_UsScmDgm(sminfo);
        break;
    case FRMTP_BROADCAST:
    case FRMTP_BROADCAST_LKON:
    case 8:
        // A look-on frame must offer IGoBocRoom as well to be reached here. This is the path for a
        // diagram sent by a user; one sent by the broadcaster comes through dts_GORspBOCMngScmDgm.
        if (auto *boc = dynamic_cast<IGoBocRoom *>(rm))
            boc->rec_ScmDgmByUser(sminfo);
        break;
    default: break;
    }
}

// ---- Go play room

void TTenroTrsBean::dotrs_GoUsCmBackToGmOther(int32_t rmid, int32_t bkltm, int32_t bklsct, int32_t wtltm,
                                              int32_t wtlsct, const QString &rmowner, const QString &uslogin,
                                              const QString &turnuser)
{
    // Accepts a play room and a look-on room alike, because get_GoGamePlayRoom takes both types.
    IGoPlayRoom *rm = get_GoGamePlayRoom(rmid);
    if (!rm)
        return;
    rm->dotm_ReContinueGameOther(bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
    // The caption is refreshed after the room has taken over the new state, and only if a room was
    // found.
    if (IGoTrsMainWnd *wnd = mainWnd())
        wnd->update_FormCaption();
}

void TTenroTrsBean::dotrs_GoRecGmInvalidByDiscont(int32_t roomid)
{
    // A room closed in the meantime is normal here, and the notice is then simply dropped.
    if (IGoPlayRoom *rm = get_GoGamePlayRoom(roomid))
        rm->dotm_gmfail();
}

void TTenroTrsBean::dotrs_GoRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &usnick)
{
    if (IGoPlayRoom *rm = get_GoGamePlayRoom(roomid))
        rm->dotm_gmtmoverflow(usid, usnick);
}

void TTenroTrsBean::dotrs_GoGMRMNtMngResult(int32_t rmid, int32_t resid)
{
    IGoPlayRoom *rm = get_GoGamePlayRoom(rmid);
    if (!rm)
        return;
    // IGoPlayRoom does not give the room type, so the cast goes across to the frame side of the
    // same object. It was found as an IRoomFrame, so this side exists.
    auto *frm = dynamic_cast<IRoomFrame *>(rm);
    const int tp = frm ? frm->get_RoomType() : 0;
    // The same result is handled differently by role: an onlooker's room takes the outcome as a
    // loss notice, while a player's room passes it to its own judging.
    if (tp == FRMTP_LOOKON)
        rm->net_LkOnGMNTMngLoss(resid);
    else if (tp == FRMTP_PLAY)
        rm->game_to_NtMngJudge(resid);
}

void TTenroTrsBean::dotrs_GoSNDisConnect(int32_t roomid, const QString &usid, const QString &usnick)
{
    // The whole delivery is guarded, including the lookup, so the log line in the handler covers a
    // failure at any step.
    try {
        IRoomRegistry *reg = goTargets().rooms;
        if (!reg)
            return;
        int tb = -1;
        IRoomFrame *rm = reg->get_RoomFrame(roomid, tb);
        if (!rm || rm->get_ChessType() != GO_CHSTYPE)
            return;
        // Contest and play rooms share no interface for this notice, so each gets its own call;
        // other room types ignore it.
        if (rm->get_RoomType() == FRMTP_QXCNTGM) {
            if (auto *cnt = dynamic_cast<IGoCntGmRoom *>(rm))
                cnt->dts_SOneDisConnect(usid, usnick);
        } else if (is_GoPlayType(rm->get_RoomType())) {
            if (auto *play = dynamic_cast<IGoPlayRoom *>(rm))
                play->dotrs_SomeOneDisConnect(usid, usnick);
        }
    } catch (...) {
        // A room that fails on a disconnection notice must not stop the message loop.
        qCWarning(lcGo) << "room" << roomid << "failed on the disconnection of" << usid << ":" << tenro_ErrWhat();
    }
}

void TTenroTrsBean::dotrs_GoRecGmConsultLKON(int32_t roomid, const QString &bkuserid, const QString &wtuserid,
                                             const TTENROGameRuleInfo &gmrule)
{
    IGoPlayRoom *rm = get_GoGamePlayRoom(roomid);
    IGoTrsMainWnd *wnd = mainWnd();
    // All the conditions are checked before the first setter runs, so a message that cannot be
    // completed leaves the room as it was.
    if (!rm || !wnd)
        return;
    const TTenroUserInfo *owner = rm->get_USER_ROOM();
    if (!owner)
        return;
    // The message names the players by colour, while the room thinks in owner and challenger. If
    // the owner is not black, the black player is taken as the rival.
    const bool ownisblack = owner->user_id == bkuserid;
    const TTenroUserInfo *rival = wnd->get_UserInfo_InAll(ownisblack ? wtuserid : bkuserid);
    if (!rival)
        return;
    // Copies: the hall may replace its records while the room works on them.
    const QString ownid = owner->user_id, ownnick = owner->user_nickname;
    const QString rivid = rival->user_id, rivnick = rival->user_nickname;
    const int32_t ownlv = owner->user_level, rivlv = rival->user_level;
    // The challenger, type, rule and list order are set before the display is filled. The flag for
    // a running game comes last, when the room is complete.
    rm->set_USER_CHALLENGER(rival);
    rm->set_RMType_GMLkOn();
    rm->set_LkGMRule(gmrule, true);
    rm->set_UserListGMOrder();
    // The ids go in as owner and rival in both branches, but the nicknames and levels go black
    // first. With a white owner the rival's name and level therefore come before the owner's, and
    // the last argument tells which case it is.
    if (ownisblack)
        rm->set_GmUsRmShowInfo(ownid, rivid, ownnick, rivnick, ownlv, rivlv, true);
    else
        rm->set_GmUsRmShowInfo(ownid, rivid, rivnick, ownnick, rivlv, ownlv, false);
    rm->set_LkOnInGming(true);
    wnd->update_FormCaption();
}

// ---- contest game room

void TTenroTrsBean::dts_GoQXGm_RecGoStone(int32_t rmid, const QString &usid, int32_t posx, int32_t posy, int32_t stcol,
                                          int32_t bstime, int32_t secct)
{
    // The time and count that arrive with the stone are passed on untouched; the room does its own
    // bookkeeping. The contest handlers below follow the same pattern and drop the message when no
    // contest room has this number.
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecGoStone(usid, posx, posy, stcol, bstime, secct);
}

void TTenroTrsBean::dts_GoQXGm_RecStdOff(int32_t rmid, const QString &usid)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecStdOff(usid);
}

void TTenroTrsBean::dts_GoQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree)
{
    // A refusal is delivered as well as an agreement, so the room can end its waiting either way.
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecRspStdOff(usid, isagree);
}

void TTenroTrsBean::dts_GoQXGm_RecCalcReq(int32_t rmid, const QString &usid)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecReqCalc(usid);
}

void TTenroTrsBean::dts_GoQXGm_RecCalcRsp(int32_t rmid, bool isagree, const QString &usid)
{
    // The arguments change places here: the message has the answer first, the room wants the user
    // id first. Swapping them carelessly is easy to overlook, so keep to the order of the room's
    // interface.
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecRspCalc(usid, isagree);
}

// The user id is left unnamed because the room continues the same way whoever asked for it.
void TTenroTrsBean::dts_GoQXGm_RecGmCtn(int32_t rmid, const QString &)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->gm_ContinuePlay();
}

// The last value of the message is not used; the room learns only the point, with true as the
// fixed third argument.
void TTenroTrsBean::dts_GoQXGm_RecCalcDdStn(int32_t rmid, int32_t posx, int32_t posy, int32_t)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_markDead(posx, posy, true);
}

// As with the dead stones, the last value is ignored and the third argument is always true.
void TTenroTrsBean::dts_GoQXGm_RecCalcDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_markDBLive(posx, posy, true);
}

void TTenroTrsBean::dts_GoQXGm_RecCalOver(int32_t rmid, const QString &usid)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecCalcOver(usid);
}

void TTenroTrsBean::dts_GoQXGm_RecResult(int32_t rmid, const QString &winner, const QString &score)
{
    // Winner and score travel as text and are not interpreted on the way.
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecCalcResult(winner, score);
}

void TTenroTrsBean::dts_GoQXGm_RecGameOver(int32_t rmid, const QString &winner, const QString &winscr)
{
    if (IGoCntGmRoom *rm = get_GoQXCntGmRm(rmid))
        rm->dts_RecGameOver(winner, winscr);
}

void TTenroTrsBean::dts_GoQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                              int32_t us1lftm, int32_t us2lftm, int32_t us1lfsdct, int32_t us2lfsdct,
                                              int32_t us1dsct, int32_t us2dsct, int32_t actvus)
{
    // Starts at -1 so that a search without a result is also turned away by the tab test below.
    int32_t tb = -1;
    // The general finder is used instead of get_GoQXCntGmRm because the tab index is needed as
    // well.
    auto *rm = dynamic_cast<IGoCntGmRoom *>(frame_OfType(rmid, FRMTP_QXCNTGM, &tb));
    // Only a room on a tab: a full-screen contest window is not this message's concern.
    if (!rm || tb < 2)
        return;
    // The values come in pairs for the first and second player and must stay in this order; most
    // are plain integers, so the compiler would not notice a swap.
    rm->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1lfsdct, us2lfsdct, us1dsct, us2dsct, actvus);
    if (IGoTrsMainWnd *wnd = mainWnd()) {
        // The room is brought up to date first and its tab is activated afterwards, followed by
        // the update for the changed page.
        wnd->set_ActivePageIndex(tb);
        wnd->doUpdate_PageChged();
    }
}

// ---- virtual game room

void TTenroTrsBean::dts_GORspUPVRGmInfo(int32_t rmid, bool isok)
{
    // The answer is forwarded whether it is positive or not, here and in the three handlers below,
    // so the room has to deal with isok being false.
    if (IGoVRGmRoom *rm = get_GoVRGmRoom(rmid))
        rm->dts_NRvGmInfo(isok);
}

void TTenroTrsBean::dts_GORspVRGmStart(int32_t rmid, bool isok)
{
    if (IGoVRGmRoom *rm = get_GoVRGmRoom(rmid))
        rm->dts_NRvGmStart(isok);
}

void TTenroTrsBean::dts_GORspVRGmOver(int32_t rmid, bool isok)
{
    if (IGoVRGmRoom *rm = get_GoVRGmRoom(rmid))
        rm->dts_NRvGmOver(isok);
}

void TTenroTrsBean::dts_GORspVRGmSvQP(int32_t rmid, bool isok)
{
    if (IGoVRGmRoom *rm = get_GoVRGmRoom(rmid))
        rm->dts_NRvSvSaveQP(isok);
}

void TTenroTrsBean::dts_GORspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid)
{
    // The result code is handed on as it came, together with the user it belongs to; the room
    // interprets it.
    if (IGoVRGmRoom *rm = get_GoVRGmRoom(rmid))
        rm->dts_NRvAuthBocUser(usid, retid);
}

// ---- broadcast rooms

IGoBocRoom *TTenroTrsBean::boc_Room(int32_t rmid)
{
    // The broadcaster's own room has precedence. Only if none has this number is the look-on room
    // tried, so the game messages below serve both through one interface.
    if (IGoBocRoom *rm = get_GoVRBocRm(rmid))
        return rm;
    return dynamic_cast<IGoBocRoom *>(frame_OfType(rmid, FRMTP_BROADCAST_LKON));
}

void TTenroTrsBean::dts_GORspBOCGmInfoChange(int32_t rmid, const QString &bknick, const QString &bkfaceid,
                                             const QString &bklevel, const QString &wtnick, const QString &wtfaceid,
                                             const QString &wtlevel, const QString &gmname, int32_t gmlmtm,
                                             int32_t gmlmsec, int32_t gmsecct, const QString &bkyet,
                                             const QString &gmotherinfo)
{
    IGoBocRoom *rm = boc_Room(rmid);
    if (!rm)
        return;
    // The message arrives as single values and the room takes one record, so the fields are
    // gathered here before the call.
    TENRO_GAMEINFO gi;
    gi.bk_name = bknick;
    gi.bk_faceid = bkfaceid;
    gi.bk_level = bklevel;
    gi.wt_name = wtnick;
    gi.wt_faceid = wtfaceid;
    gi.wt_level = wtlevel;
    gi.gm_name = gmname;
    gi.gm_lmttm = gmlmtm;
    gi.gm_lmtsec = gmlmsec;
    gi.gm_lmtsecct = gmsecct;
    gi.gm_bkyet = bkyet;
    gi.gm_otherinfo = gmotherinfo;
    // The message carries neither a board size nor a handicap, so they are fixed at 19 lines and
    // none.
    gi.gm_road = 19;
    gi.gm_hdcap = 0;
    rm->ntRc_GmInfoChg(gi);
}

void TTenroTrsBean::dts_GORspBOCGmStart(int32_t rmid)
{
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->ntRc_GmStart();
}

void TTenroTrsBean::dts_GORspBOCGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t bklftm,
                                       int32_t bksct, int32_t wtlftm, int32_t wtsct)
{
    // The remaining time and count of both sides come with every stone, black's pair before
    // white's.
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->ntRc_GmGoSt(posx, posy, stcol, bklftm, bksct, wtlftm, wtsct);
}

void TTenroTrsBean::dts_GORspBOCRegtOne(int32_t rmid)
{
    // No move is named in the message, so the room has to work from its own current position; it
    // must have received the earlier steps in order.
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->ntRc_GmRegretOne();
}

void TTenroTrsBean::dts_GORspBOCPassOne(int32_t rmid)
{
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->ntRc_GmPassOne();
}

void TTenroTrsBean::dts_GORspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo)
{
    // Both texts are passed on unread, the result first and the additional information second.
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->ntRc_GmOver(gmrst, gmotherinfo);
}

void TTenroTrsBean::dts_GORspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    // Goes to the call for the broadcaster's diagrams, in contrast to dts_RecSmcDgm, which uses
    // the one for users.
    if (IGoBocRoom *rm = boc_Room(rmid))
        rm->rec_ScmDgmByBoc(sminfo);
}

// ---- broadcast look-on room: the commentator's board

void TTenroTrsBean::dts_GORspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    // From here on only the look-on room is addressed. A broadcaster's room with this number is
    // not found by this finder and stays untouched.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TTenroTrsBean::dts_GORspBOCMngGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    // Unlike dts_GORspBOCGoStep this carries no times: the stone belongs to the commentator's
    // board, not to the clocked game.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_GoStone(posx, posy, stcol);
}

void TTenroTrsBean::dts_GORspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    // A mark without a character cannot be drawn.
    if (admk.isEmpty())
        return;
    // Only the first character is used, so a text of 12 marks the point with 1. The test above
    // makes at(0) valid.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_AddMark(posx, posy, admk.at(0));
}

void TTenroTrsBean::dts_GORspBOCMngClrMark(int32_t rmid)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_ClrMark();
}

void TTenroTrsBean::dts_GORspBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    // The step index from the message goes along with the command, here and in the moves by five,
    // so the room is told a position and not just a direction.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngBk5(int32_t rmid, int32_t stidx)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_Pres5(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngBkSt(int32_t rmid)
{
    // Going to the start needs no index, so the message has none, while going to the end does
    // carry one.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_Start();
}

void TTenroTrsBean::dts_GORspBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngGN5(int32_t rmid, int32_t stidx)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_Next5(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngGNLst(int32_t rmid, int32_t stidx)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_End(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngJump(int32_t rmid, int32_t stidx)
{
    // The target is passed without a range check, so the room has to compare it with the moves it
    // holds.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_ToNum(stidx);
}

void TTenroTrsBean::dts_GORspBOCMngMtExtRm(int32_t rmid)
{
    // This message and the next differ only in the room call they lead to: this one pauses the
    // broadcast, the other ends it.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocPause();
}

void TTenroTrsBean::dts_GORspBOCMngDelExtRm(int32_t rmid)
{
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_extRmBocOver();
}

void TTenroTrsBean::dts_GORspBOCMngCnBocLkOn(int32_t rmid, const QString &usid)
{
    // The user id is passed through unresolved; no user record is looked up here as it is for a
    // watched game.
    if (IGoBocLkOnRoom *rm = get_GoVRBocLkOnRm(rmid))
        rm->ntRc_BC_UsCminCtnMng(usid);
}
