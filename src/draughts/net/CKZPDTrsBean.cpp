/*
 * Carries draughts traffic between the protocol side and the open rooms. Outgoing calls turn their
 * arguments into strings and pass them with a request number to TTENRONETTransActionRoot. Incoming
 * ones find the room by its number through pdWndTargets() and are dropped when no fitting room is
 * open. No room pointer is kept between calls, and the own user id, asked from the main window,
 * tells the player's own actions from those of others. The targets must be filled and the handler
 * constructed before a message can reach a room.
 */
#include "CKZPDTrsBean.h"
#include "CDraughtsLog.h"
#include "IPDRooms.h"

#include "CKZPDGmRuleIf.h"

#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZHanvoSmcDgm.h"

// The handler object, its finders, the senders, the receivers of a running game and the calls
// the main window routes here for draughts rooms.

using namespace PDRm;

namespace pdtrsbean {

// Not an owner: the constructor sets it and the destructor of the same object clears it.
TKZPDTrsBean *the_Bean = nullptr;

// Playing and watching share one kind of room, so most lookups accept both types.
bool is_PlayType(int32_t tp)
{
    return tp == RMTP_PLAY || tp == RMTP_LOOKON;
}

// Finds a room of any type, but only a draughts one; the same number held by another game gives
// null. Callers still have to check the room type before casting.
IRoomFrame *frame_Of(int32_t roomid)
{
    IRoomRegistry *reg = pdWndTargets().rooms;
    if (!reg)
        return nullptr;
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(roomid, tb);
    return rm && rm->get_ChessType() == PD_CHSTYPE ? rm : nullptr;
}

QString own_Id()
{
    IPDTrsMainWnd *w = pdWndTargets().main_wnd;
    return w ? w->get_OwnUserId() : QString();
}

// A message that carries the own user id is the server's echo of the own action.
bool is_Own(const QString &usid)
{
    // Without a main window the own id is empty. The test for that keeps a message with an empty
    // user id from passing as the own one; every message then counts as somebody else's.
    const QString me = own_Id();
    return !me.isEmpty() && usid == me;
}

// The text form that the 'B' layout letter reads back: "0" is false, anything else true.
QString bit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Plain decimal, as the 'I' layout letter parses it in base 10.
QString num(int32_t v)
{
    return QString::number(v);
}

// The order of the strings is the contract with the request's layout. For a declared draughts
// request, TKZPDMsgCodec::build refuses a list of the wrong length, but two swapped numbers would
// pass unnoticed.
void send(int32_t trsid, const QStringList &p)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

} // namespace pdtrsbean

using namespace pdtrsbean;

TKZPDWndTargets &pdWndTargets()
{
    // Created on the first call with null pointers and shared by all callers, who get a reference
    // they can fill or clear.
    static TKZPDWndTargets targets;
    return targets;
}

TKZPDTrsBean *pdTrsBean()
{
    return the_Bean;
}

TKZPDTrsBean::TKZPDTrsBean()
{
    // A second object leaves the first in charge and registers nothing; the destructor makes the
    // matching test.
    if (the_Bean)
        return;
    the_Bean = this;
    set_PDTrsRecv(this);
}

TKZPDTrsBean::~TKZPDTrsBean()
{
    if (the_Bean != this)
        return;
    the_Bean = nullptr;
    // The receiver is taken out only if it is still this object, so one set in the meantime stays
    // in place.
    if (pdTrsRecv() == this)
        set_PDTrsRecv(nullptr);
}

// ---- finders

IPDPlayRoom *TKZPDTrsBean::get_PDNmGmPlayRm(int32_t roomid)
{
    // Walks the tabs instead of using frame_Of. A frame that fails one of the tests is skipped and
    // the search goes on, so another tab with the same number but a different game does not hide
    // the play room.
    IRoomRegistry *reg = pdWndTargets().rooms;
    if (!reg)
        return nullptr;
    try {
        // The tabs only: a full-screen window never holds a play room.
        for (IRoomFrame *rm : reg->get_TabRoomFrames()) {
            if (!rm || rm->get_RoomNum() != roomid)
                continue;
            // Watched games pass too, which lets the receivers below update a watcher's board as
            // well as a player's.
            if (!is_PlayType(rm->get_RoomType()) || rm->get_ChessType() != PD_CHSTYPE)
                continue;
            if (auto *play = dynamic_cast<IPDPlayRoom *>(rm))
                return play;
        }
    } catch (...) {
        qCWarning(lcDraughts) << "looking up the draughts play room" << roomid << "failed";
    }
    return nullptr;
}

IPDCntGmRoom *TKZPDTrsBean::get_PDQXCntGmRm(int32_t roomid)
{
    try {
        // The contest type is tested before the cast, so a play room with this number gives null.
        IRoomFrame *rm = frame_Of(roomid);
        if (rm && rm->get_RoomType() == RMTP_CNTGM)
            return dynamic_cast<IPDCntGmRoom *>(rm);
    } catch (...) {
        qCWarning(lcDraughts) << "looking up the draughts contest room" << roomid << "failed";
    }
    return nullptr;
}

IPDQPPcRoom *TKZPDTrsBean::get_PDQPPcRm()
{
    try {
        // The record room has one fixed number, so the caller passes none.
        IRoomFrame *rm = frame_Of(QPPC_RMID);
        if (rm && rm->get_RoomType() == RMTP_QPPC)
            return dynamic_cast<IPDQPPcRoom *>(rm);
    } catch (...) {
        qCWarning(lcDraughts) << "looking up the draughts record room failed";
    }
    return nullptr;
}

// For use after a question that was answered later: the room may have closed or begun another game
// by then. If the question was asked at serial 4 and the room is now at 5, the result is null; a
// closed room gives null as well, without the log line.
IPDPlayRoom *TKZPDTrsBean::room_Again(int32_t roomid, int32_t serial)
{
    IPDPlayRoom *rm = get_PDNmGmPlayRm(roomid);
    if (rm && rm->get_GmSerial() != serial) {
        qCInfo(lcDraughts) << "room" << roomid << "moved on while a question was open; the answer is dropped";
        return nullptr;
    }
    return rm;
}

bool TKZPDTrsBean::is_HaveGmRoomPlaying()
{
    const TKZPDWndTargets &t = pdWndTargets();
    // The list is a local copy, so the full-screen frames can be appended to the tabs and both go
    // through the same tests.
    QList<IRoomFrame *> frames;
    try {
        if (t.rooms)
            frames = t.rooms->get_TabRoomFrames();
        // A contest game in a full-screen window is a game being played as well.
        if (t.main_wnd)
            frames += t.main_wnd->get_FullScrRoomFrames();
        for (IRoomFrame *rm : frames) {
            if (!rm || rm->get_ChessType() != PD_CHSTYPE)
                continue;
            // RMTP_LOOKON is left out here, unlike in is_PlayType: a game that is only watched is
            // not one of the own user's.
            if (rm->get_RoomType() == RMTP_PLAY) {
                auto *play = dynamic_cast<IPDPlayRoom *>(rm);
                if (play && play->is_SelfPlayGming())
                    return true;
            } else if (rm->get_RoomType() == RMTP_CNTGM) {
                auto *cnt = dynamic_cast<IPDCntGmRoom *>(rm);
                if (cnt && cnt->is_SelfPlayGming())
                    return true;
            }
        }
    } catch (...) {
        qCWarning(lcDraughts) << "asking the draughts rooms whether a game is on failed";
    }
    // Also the answer after an exception, which is logged and then counts as no game running.
    return false;
}

// ---- senders of normal games

void TKZPDTrsBean::dSnd_NGm_ApplyGmRst(int32_t rst, const QString &usid)
{
    send(40002, {num(rst), usid});
}

void TKZPDTrsBean::dSnd_NGm_GmTypeRst(int32_t gmtype, const QString &usid)
{
    send(40003, {num(gmtype), usid});
}

void TKZPDTrsBean::dSnd_NGm_Consult(const TKZQXNGmConsule &c)
{
    // Fourteen values, from the room and game type through the rules to the four time settings. A
    // new field has to go in at the same place in the request's layout.
    send(40004, {num(c.rmid), num(c.gmtype), num(c.reg_count), num(c.stone_col), num(c.chs_go_rutype),
                 num(c.chs_go_bdsize), num(c.chs_go_komi), num(c.chpst_count), bit(c.is_sysjudge), bit(c.is_fullscreen),
                 num(c.tm_all), num(c.tm_step), num(c.tm_sec), num(c.tm_sct)});
}

void TKZPDTrsBean::dSnd_NGm_ConsultRst(int32_t ctrst, int32_t rmid)
{
    send(40005, {num(ctrst), num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_FstUser(int32_t rmid, const QString &fstusid)
{
    send(40006, {num(rmid), fstusid});
}

void TKZPDTrsBean::dSnd_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr)
{
    // The move travels as text, together with the mover's id and the time value the caller
    // supplies; nothing is checked here.
    send(40007, {num(rmid), usid, num(rmtm), mvpdnstr});
}

void TKZPDTrsBean::dSnd_NGm_RBackApplay(int32_t rmid)
{
    send(40008, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_RBackRst(int32_t rmid, bool isagree)
{
    send(40009, {num(rmid), bit(isagree)});
}

void TKZPDTrsBean::dSnd_NGm_EquApplay(int32_t rmid)
{
    send(40010, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_EquRst(int32_t rmid, bool isagree)
{
    send(40011, {num(rmid), bit(isagree)});
}

void TKZPDTrsBean::dSnd_NGm_Surnd(int32_t rmid)
{
    send(40012, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_TmOVF(int32_t rmid)
{
    send(40013, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_SfWin(int32_t rmid)
{
    send(40014, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_RuleOVF(int32_t rmid)
{
    // Like its neighbours, it only reports to the server. The room's game is ended by the
    // game-over message, through doGm_Over.
    send(40015, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_SysRuEql(int32_t rmid)
{
    send(40016, {num(rmid)});
}

void TKZPDTrsBean::dSnd_NGm_ReGmQry(int32_t rmid, bool isagree)
{
    send(40017, {num(rmid), bit(isagree)});
}

void TKZPDTrsBean::dSnd_NGm_CrtNRm(const QString &rmdsc, bool islock, const QString &passwd)
{
    send(40018, {rmdsc, bit(islock), passwd});
}

void TKZPDTrsBean::dSnd_NGm_AppUsDisconTmFlow(int32_t roomid)
{
    // A general request: the protocol core's message class writes it.
    send(2150, {num(roomid)});
}

// ---- senders of contest games

void TKZPDTrsBean::dSnd_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr)
{
    // Contest games have request numbers of their own, so the room must choose this sender and not
    // the one for normal games, although the parameters are the same.
    send(40020, {num(rmid), usid, num(rmtm), mvpdnstr});
}

void TKZPDTrsBean::dSnd_QXPDGm_EquApplay(int32_t rmid)
{
    send(40021, {num(rmid)});
}

void TKZPDTrsBean::dSnd_QXPDGm_EquRst(int32_t rmid, bool isagree)
{
    send(40022, {num(rmid), bit(isagree)});
}

void TKZPDTrsBean::dSnd_QXPDGm_TmOVF(int32_t rmid)
{
    send(40023, {num(rmid)});
}

void TKZPDTrsBean::dSnd_QXPDGm_Surnd(int32_t rmid)
{
    send(40024, {num(rmid)});
}

void TKZPDTrsBean::dSnd_QXPDGm_RuleOVF(int32_t rmid)
{
    send(40025, {num(rmid)});
}

void TKZPDTrsBean::dSnd_QXPDGm_SfWin(int32_t rmid)
{
    send(40026, {num(rmid)});
}

void TKZPDTrsBean::dSnd_QXPDGm_SysRuEql(int32_t rmid)
{
    send(40027, {num(rmid)});
}

// ---- receivers of a running normal game

void TKZPDTrsBean::dRec_NGm_Consult(const TKZQXNGmConsule &ngmcsobj)
{
    IPDPlayRoom *rm = get_PDNmGmPlayRm(ngmcsobj.rmid);
    if (!rm)
        return;
    // The proposer's colour, seen from here.
    TKZPDGmRuleIf rule(&ngmcsobj);
    // Has to come before the dialog opens, or this player would be shown the proposer's colour as
    // his own.
    rule.doRevert_Color();
    rm->dtsDlg_Consult(rule, false);
}

void TKZPDTrsBean::dRec_NGm_ConsultRst(int32_t ctrst, int32_t rmid)
{
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doNt_Rec_CsultRst(ctrst);
}

void TKZPDTrsBean::dRec_NGm_GmStart(int32_t rmid, const QString &fstusid, const QString &sctusid,
                                    const TKZQXNGmConsule &ngmcsobj)
{
    // The room must already be open; a start message does not create one.
    IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid);
    if (!rm)
        return;
    rm->doGm_Start(fstusid, sctusid, ngmcsobj);
    // Only a player's start clears the hall's ready state. When neither id is the own one, the
    // user is watching and his ready state stays.
    if (is_Own(fstusid) || is_Own(sctusid))
        if (IPDTrsMainWnd *w = pdWndTargets().main_wnd)
            w->dts_NmGmRdyOrCnl_PD();
}

void TKZPDTrsBean::dRec_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr)
{
    IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid);
    if (!rm)
        return;
    // The own move is on the board since the click: its echo only says that it reached the server.
    if (is_Own(usid))
        rm->doGm_GoStn_OwnEcho();
    else
        rm->doGm_GoStn_Other(mvpdnstr, rmtm);
}

void TKZPDTrsBean::dRec_NGm_RBackApplay(int32_t rmid, const QString &appusid)
{
    // The server's copy of the own request is dropped, so the player is not asked to answer
    // himself.
    if (is_Own(appusid))
        return;
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doGm_RegSt_RecAp(appusid);
}

void TKZPDTrsBean::dRec_NGm_RBackRst(int32_t rmid, const QString &usid, bool isagree)
{
    // The own answer is dropped here, whereas dRec_NGm_EquRst passes it on.
    if (is_Own(usid))
        return;
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doGm_RegSt_RecRst(usid, isagree);
}

void TKZPDTrsBean::dRec_NGm_EquApplay(int32_t rmid, const QString &appusid)
{
    if (is_Own(appusid))
        return;
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doGm_GmToEq_RecAp(appusid);
}

void TKZPDTrsBean::dRec_NGm_EquRst(int32_t rmid, const QString &usid, bool isagree)
{
    // The own answer too: the room ends its own wait with it.
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doGm_GmToEq_RecRst(usid, isagree);
}

void TKZPDTrsBean::dRec_NGm_GmOver(int32_t rmid, const QString &requsid, const QString &ovrst)
{
    // Both the requesting user and the result code go to the room unchanged; reading the code is
    // the room's task.
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doGm_Over(requsid, ovrst);
}

void TKZPDTrsBean::dRec_NGm_ReGmNo(int32_t rmid, const QString &usid, bool isagree)
{
    // Only a refusal is of interest to the room in this form; an agreement ends here without any
    // effect.
    if (isagree)
        return;
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doNt_Rec_ReGmNo(usid);
}

// Unlike the other form, this one passes every combination of the two answers to the room,
// agreement included.
void TKZPDTrsBean::dRec_NGm_ReGmNo(int32_t rmid, bool ownagree, bool chgagree)
{
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->doNt_Rec_ReGmNo(ownagree, chgagree);
}

void TKZPDTrsBean::dRec_NGm_BkToGmOther(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                        int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                        int32_t actvus)
{
    // Values come in pairs, first player 1 and then player 2. The order has to stay as it is,
    // since swapped numbers of the same type would still compile.
    if (IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid))
        rm->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
}

// ---- receivers of a running contest game

void TKZPDTrsBean::dRec_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr)
{
    // Same split between echo and opponent's move as in a normal game, but only contest rooms are
    // searched.
    IPDCntGmRoom *rm = get_PDQXCntGmRm(rmid);
    if (!rm)
        return;
    // The own move is on the board since the click: its echo only says that it reached the server.
    if (is_Own(usid))
        rm->doGm_GoStn_OwnEcho();
    else
        rm->doGm_GoStn_Other(mvpdnstr, rmtm);
}

void TKZPDTrsBean::dRec_QXPDGm_EquApplay(int32_t rmid, const QString &appusid)
{
    if (is_Own(appusid))
        return;
    if (IPDCntGmRoom *rm = get_PDQXCntGmRm(rmid))
        rm->doGm_GmToEq_RecAp(appusid);
}

void TKZPDTrsBean::dRec_QXPDGm_EquRst(int32_t rmid, const QString &usid, bool isagree)
{
    if (IPDCntGmRoom *rm = get_PDQXCntGmRm(rmid))
        rm->doGm_GmToEq_RecRst(usid, isagree);
}

void TKZPDTrsBean::dRec_QXPDGm_GmOver(int32_t rmid, int32_t winner, const QString &ovrst)
{
    // A contest result names the winner by number, where a normal game passes the id of the
    // requesting user.
    if (IPDCntGmRoom *rm = get_PDQXCntGmRm(rmid))
        rm->doGm_Over(winner, ovrst);
}

void TKZPDTrsBean::dRec_QXPDGm_GmUsCmBk(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                        int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                        int32_t actvus)
{
    if (IPDCntGmRoom *rm = get_PDQXCntGmRm(rmid))
        rm->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
}

// ---- calls from the main window

namespace pdtrsbean {

// One body for both chat forms: Msg is a text or the number of a message, and its type picks the
// matching overload in the room and in the main window.
template <class Msg> void route_Chat(int32_t roomid, const QString &userid, const Msg &msg)
{
    if (roomid < 0)
        return;
    IRoomFrame *rm = frame_Of(roomid);
    if (!rm)
        return;
    if (rm->get_RoomType() == RMTP_CNTGM) {
        if (auto *cnt = dynamic_cast<IPDCntGmRoom *>(rm))
            cnt->dts_RecChatMsg(userid, msg);
        // Returns even when the cast fails, so a contest room never gets the line meant for play
        // rooms.
        return;
    }
    if (!is_PlayType(rm->get_RoomType()))
        return;
    IPDTrsMainWnd *wnd = pdWndTargets().main_wnd;
    // A play room takes a finished line, so the main window formats it first; a contest room gets
    // the user id and the raw message instead.
    if (wnd)
        rm->add_ChatMsg(wnd->get_ShowChatMsg_New(userid, msg, PD_CHSTYPE));
}

} // namespace pdtrsbean

void TKZPDTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg)
{
    route_Chat(roomid, userid, msg);
}

void TKZPDTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid)
{
    route_Chat(roomid, userid, msgid);
}

// Handles contest, playing and watching rooms alike; a room of another type ignores the notice. An
// exception is logged and stops here, so it does not reach the main window.
void TKZPDTrsBean::dRec_PDGm_NDisConnect(int32_t rmid, const QString &usid, const QString &usnick)
{
    try {
        IRoomFrame *rm = frame_Of(rmid);
        if (!rm)
            return;
        if (rm->get_RoomType() == RMTP_CNTGM) {
            if (auto *cnt = dynamic_cast<IPDCntGmRoom *>(rm))
                cnt->dts_SOneDisConnect(usid, usnick);
        } else if (is_PlayType(rm->get_RoomType())) {
            if (auto *play = dynamic_cast<IPDPlayRoom *>(rm))
                play->dts_SOneDisConnect(usid, usnick);
        }
    } catch (...) {
        qCWarning(lcDraughts) << "a disconnection notice for room" << rmid << "failed";
    }
}

void TKZPDTrsBean::dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    // A negative number stands for no room and is dropped before the lookup.
    if (rmid < 0)
        return;
    IRoomFrame *rm = frame_Of(rmid);
    if (!rm)
        return;
    if (rm->get_RoomType() == RMTP_CNTGM) {
        if (auto *cnt = dynamic_cast<IPDCntGmRoom *>(rm))
            cnt->rec_UsScmDgm(sminfo);
    } else if (is_PlayType(rm->get_RoomType())) {
        if (auto *play = dynamic_cast<IPDPlayRoom *>(rm))
            play->rec_UsScmDgm(sminfo);
    }
}

void TKZPDTrsBean::dts_PDGMRMNtMngResult(int32_t rmid, int32_t resid)
{
    // A judgement applies to normal games only, as this finder does not return contest rooms.
    IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid);
    if (!rm)
        return;
    // The fallback takes every other value: 3 gives "SJT", 1 gives "WJ+", and 2, 0 or a negative
    // number all give "WJ-".
    const QString code = resid == 3   ? QStringLiteral("SJT")
                         : resid == 1 ? QStringLiteral("WJ+")
                                      : QStringLiteral("WJ-");
    // Ends the game by the same call as a game-over message from the server, but with an empty
    // user id, since no player asked for it.
    rm->doGm_Over(QString(), code);
}
