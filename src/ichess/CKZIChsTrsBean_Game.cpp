/*
 * Carries a chess challenge from the first request to the started game, and on to the rematch. An
 * accepted challenge leads to a room, where the two sides trade terms until one accepts; the
 * owner's side then settles who has white and starts. Dialogs answer through callbacks, and those
 * that act on a room look it up again by number and serial. The flag behind set_GmRsting goes up
 * when the room is to be opened and comes down where the talks fail. For the two players stone_col
 * is the local view: 1 means the local user has white, 2 the other, 0 undecided.
 */
#include "CKZIChsTrsBean.h"
#include "CIChessLog.h"
#include "IIChsRooms.h"

#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CGmApplySteps.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QRandomGenerator>

// Challenge, game conditions and game start; the play rooms the handler opens (own room,
// look-on entry, coming back) and the rematch.

using namespace IChsRm;

namespace ichstrsbean_game {

const QString kRed = QStringLiteral("#b10006");
const QString kGreen = QStringLiteral("#165208");

IICTrsMainWnd *wnd()
{
    return ichsWndTargets().main_wnd;
}

// An empty id is not looked up and gives null, as does a missing main window.
const TTenroUserInfo *hall_User(const QString &usid)
{
    IICTrsMainWnd *w = wnd();
    return w && !usid.isEmpty() ? w->get_UserInfo_InAll(usid) : nullptr;
}

QString own_Id()
{
    IICTrsMainWnd *w = wnd();
    return w ? w->get_OwnUserId() : QString();
}

// The empty check matters: without a main window own_Id() is empty, and a user with an empty id
// would otherwise pass as the local one.
bool is_Own(const TTenroUserInfo *us)
{
    return us && !us->user_id.isEmpty() && us->user_id == own_Id();
}

void set_Rsting(bool on)
{
    if (IICTrsMainWnd *w = wnd())
        w->set_GmRsting(on);
}

// Nickname (chess level) as the consultation dialog shows a player.
QString user_Desc(const TTenroUserInfo *us)
{
    if (!us)
        return {};
    return us->user_nickname + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserICHSLevelString(us->us_ichs_level));
}

// A proposed rule's colour is the proposer's: turned to the local side.
int32_t turn_Col(int32_t col)
{
    // 1 and 2 trade places and anything else becomes 0, the undecided colour. A proposer who takes
    // white sends 1; the side that accepts stores 2, as the other player has white.
    return col == 1 ? 2 : col == 2 ? 1 : 0;
}

void send(int32_t trsid, const QStringList &p)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

QString bit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The chess calls of a game application.
struct TICApply
{
    using W = IICTrsMainWnd;
    // The gmapply templates take this type as a parameter and reach the chess calls through its
    // static members, so names and signatures here must fit what those templates use.
    static W *wnd() { return ichstrsbean_game::wnd(); }
    static bool in_PS(W *w, const QString &usid) { return w->user_IsInPS_IC(usid); }
    static void send_UsCmd(W *w, const QString &usid, const QString &cmd) { w->do_SendUsCmd_IC(usid, cmd); }
    static void add_Hall(W *w, const QString &html) { w->add_HallInfo_IC(html); }
    static bool invite_On(W *w) { return w->is_ICInvateOn(); }
    static bool can_CrtPlayRoom(W *w) { return w->can_CrtPlayRoom_IC(); }
    static void auto_Stop(W *w) { w->auto_AppGmStop_IC(); }
    static void ask_Invitation(W *w, const QString &usid, const QString &desc, std::function<void(int32_t)> done)
    {
        w->ask_GmInvitation_IC(usid, desc, std::move(done));
    }
    static void send_Apply(const QString &usid) { send(30001, {usid}); }
    static QString applied_Line(const TTenroUserInfo *us)
    {
        // The hall line is HTML: a nickname such as a<b has to be escaped or it would be read as
        // markup.
        return tenroText("GAME_APPICGM").replace(QStringLiteral("%1%"), us->user_nickname.toHtmlEscaped());
    }
    // Nickname (level, wins and losses) as the question shows the applicant.
    static QString apply_Desc(const TTenroUserInfo *us)
    {
        return us->user_nickname + QStringLiteral("（") + TTenroUserInfo::getUserICHSLevelString(us->us_ichs_level)
               + QStringLiteral(" ") + QString::number(us->us_ichs_wins) + tenroText("USER_WINCT") + QStringLiteral(" ")
               + QString::number(us->us_ichs_fails) + tenroText("USER_FAILCT") + QStringLiteral("）")
               + tenroText("MSG_GAMEAPPLY");
    }
};

} // namespace ichstrsbean_game

using namespace ichstrsbean_game;

// ---- tabs

IICPlayRoom *TKZIChsTrsBean::crt_PlayRoomTab(int32_t roomid, int32_t &tbindex)
{
    // Makes the tab without selecting it: callers fill the room first and then pass tbindex to
    // activate_Page. On a null result tbindex keeps the caller's value.
    IICTrsMainWnd *w = wnd();
    if (!w)
        return nullptr;
    const QString caption = QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
    // The cast gives null both for a tab that was not made and for one that is not a play room, so
    // one test covers the two.
    auto *rm = dynamic_cast<IICPlayRoom *>(w->crt_IChsPlayRoomTab(roomid, caption));
    if (!rm)
        return nullptr;
    tbindex = w->get_PageCount() - 1;
    return rm;
}

// A room entered from the hall that cannot be shown is left again: the server would count the
// user in a room he does not see.
IICPlayRoom *TKZIChsTrsBean::crt_LkOnRoomTab(int32_t roomid, int32_t &tbindex)
{
    IICPlayRoom *rm = crt_PlayRoomTab(roomid, tbindex);
    IICTrsMainWnd *w = wnd();
    if (!rm && w)
        w->dts_SndExtRmMsg(roomid);
    return rm;
}

void TKZIChsTrsBean::activate_Page(int32_t tbindex)
{
    if (IICTrsMainWnd *w = wnd()) {
        w->set_ActivePageIndex(tbindex);
        w->doUpdate_PageChged();
    }
}

// ---- challenging

void TKZIChsTrsBean::dotrs_IChsGMApply(const QString &userid)
{
    gmapply::send_Apply<TICApply>(userid);
}

void TKZIChsTrsBean::dotrs_IChsSdRspGMApply(int32_t resint, const QString &userid)
{
    send(30002, {QString::number(resint), userid});
}

void TKZIChsTrsBean::dSnd_GmTpSel_IC(int32_t gmtp, const QString &usid)
{
    send(30003, {QString::number(gmtp), usid});
}

void TKZIChsTrsBean::dotrs_IChsAppCrtGmRm(const QString &dsc, bool islock, const QString &rmpwd)
{
    send(30040, {dsc, bit(islock), rmpwd});
}

void TKZIChsTrsBean::dotrs_IChsRecGMApply(const QString &userid)
{
    // The code that rec_Apply hands to the callback goes back to the challenger. The callback
    // holds this and a copy of the id, so the handler has to outlive the question.
    gmapply::rec_Apply<TICApply>(userid, [this, userid](int32_t code) { dotrs_IChsSdRspGMApply(code, userid); });
}

// Handles the answer to a challenge. Zero means accepted; any other code is reported in red and
// auto_AppGmContinue_IC is called. After an acceptance the game type is sent, and the user is
// asked for it only when candbscr is true.
void TKZIChsTrsBean::dotrs_IChsRecGMResponse(int32_t resint, const QString &useid, bool candbscr)
{
    IICTrsMainWnd *w = wnd();
    const TTenroUserInfo *us = hall_User(useid);
    if (!w || !us)
        return;
    const char *key = gmapply::result_Key(resint);
    // A code that has no text key leaves only the nickname in the line. The line is put into HTML,
    // so the nickname is escaped.
    const QString line = us->user_nickname.toHtmlEscaped() + QStringLiteral(" ") + (key ? tenroText(key) : QString());
    if (resint != 0) {
        w->auto_AppGmContinue_IC();
        w->add_HallInfo_IC(TTenroUtils::get_HtmlSystemInfoString(line, kRed));
        return;
    }
    w->auto_AppGmStop_IC();
    w->do_CnlDBScrCnt_IC();
    w->add_HallInfo_IC(TTenroUtils::get_HtmlSystemInfoString(line, kGreen));
    if (!candbscr) {
        dSnd_GmTpSel_IC(2, useid);
        return;
    }
    // Any answer other than 1 becomes 2, the type also sent when there is no choice: a 0 from the
    // dialog goes out as 2.
    w->ask_GmTpSel_IC(us->user_nickname, us->usScore_IC,
                      [this, useid](int32_t gmtp) { dSnd_GmTpSel_IC(gmtp == 1 ? 1 : 2, useid); });
}

// ---- the room of an accepted challenge and the consultation

void TKZIChsTrsBean::dotrs_CrtIChsGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                                           const QString &user_challenger)
{
    // Opens the room of an accepted challenge, on the owner's side and on the challenger's. Only
    // the owner then opens the first consultation; the challenger waits for the terms to arrive
    // through dotrs_IChsRecGmConsult.
    IICTrsMainWnd *w = wnd();
    if (!w)
        return;
    // Raised before the room exists. Both failing paths below send the exit message for the room
    // and lower the flag again.
    w->set_GmRsting(true);
    w->cancel_GmReady_IC();
    if (!w->can_OpenNewRoom_IC()) {
        w->dts_SndExtRmMsg(roomid);
        // No room will ever call the arrangement off: new challenges must be taken again.
        w->set_GmRsting(false);
        return;
    }
    int32_t tb = -1;
    IICPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm) {
        // crt_PlayRoomTab sends no exit message of its own, unlike crt_LkOnRoomTab, so it is sent
        // here.
        w->dts_SndExtRmMsg(roomid);
        w->set_GmRsting(false);
        return;
    }
    const bool ownisme = !user_room.isEmpty() && user_room == w->get_OwnUserId();
    const TTenroUserInfo *me = hall_User(w->get_OwnUserId());
    const TTenroUserInfo *owner = ownisme ? me : hall_User(user_room);
    // The pair passed on is owner first, then challenger. For the owner the challenger is looked
    // up in the hall; on the other side the local user is the challenger.
    const TTenroUserInfo *other = ownisme ? hall_User(user_challenger) : me;
    rm->add_Mainuser(owner, other);
    rm->set_ModeConsult();
    rm->set_RMType_GMPlay();
    rm->doGm_HeartBeat(true);
    // The tab is selected before the owner is asked, so the consultation opens with its room in
    // front.
    activate_Page(tb);
    if (ownisme)
        dotrs_IChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
}

// Sends a set of terms: 30010 carries the owner's first proposal and 30012 a counter-proposal,
// with the same field order. stone_col leaves as the sender sees it; the receiver turns it on
// accepting.
void TKZIChsTrsBean::send_Rule(int32_t trsid, int32_t roomid, const TKZIChsGameRuleInfo &rule)
{
    send(trsid, {QString::number(roomid), QString::number(rule.time_base), QString::number(rule.time_step),
                 QString::number(rule.time_sec), QString::number(rule.game_type), QString::number(rule.regt_count),
                 QString::number(rule.stone_col)});
}

// The result comes before the room number, and 0 means yes: accepting in room 12 sends 0, 12 and
// refusing sends 1, 12.
void TKZIChsTrsBean::answer_Consult(int32_t roomid, bool accept)
{
    send(30011, {accept ? QStringLiteral("0") : QStringLiteral("1"), QString::number(roomid)});
}

// Asks the owner for the first terms. The callback either stores and sends them or undoes the
// arrangement: heartbeat off, challenger removed, room back to waiting, flag lowered.
void TKZIChsTrsBean::dotrs_IChsFirstShowGmConsultDlg(int32_t roomid, int32_t gametype, const QString &userother)
{
    IICTrsMainWnd *w = wnd();
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    const TTenroUserInfo *other = hall_User(userother);
    if (!w || !rm || !other) {
        set_Rsting(false);
        return;
    }
    TICConsultAsk ask;
    ask.roomid = roomid;
    ask.isfirst = true;
    ask.gametype = gametype;
    ask.otheruser = userother;
    ask.desc1 = user_Desc(hall_User(w->get_OwnUserId()));
    ask.desc2 = user_Desc(other);
    // The dialog may outlast the room. The callback therefore holds the number and this serial
    // instead of the pointer, and gives up when room_Again returns null.
    const int32_t serial = rm->get_GmSerial();
    w->ask_GmConsult_IC(ask, [this, roomid, serial](int32_t res, const TKZIChsGameRuleInfo &rule) {
        IICPlayRoom *rm = room_Again(roomid, serial);
        if (!rm) {
            set_Rsting(false);
            return;
        }
        // Anything but a proposal withdraws: a closed dialog never proposes its empty terms.
        if (res != ICCST_ACCEPT) {
            rm->doGm_HeartBeat(false);
            rm->set_USER_CHALLENGER(nullptr);
            rm->set_ModeWait();
            // ICCST_GONE ends the talks here without a message; any other withdrawal is sent as a
            // refusal.
            if (res != ICCST_GONE)
                answer_Consult(roomid, false);
            rm->set_GmConsultFalse(true);
            set_Rsting(false);
            return;
        }
        rm->set_ModeConsult();
        // Kept in the room as well as sent: when the other side accepts, dotrs_GMPlayStart takes
        // the agreed terms from there.
        rm->set_GmRule(rule);
        send_Rule(30010, roomid, rule);
    });
}

// Shared by a first proposal, with first true, and by later changes to the terms. It makes sure
// both players are known, asks the local user, and ends in an acceptance, a counter-proposal or a
// refusal. Counter-proposals can go back and forth this way until one side accepts or refuses.
void TKZIChsTrsBean::consult_Called(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo, bool first)
{
    IICTrsMainWnd *w = wnd();
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (!w || !rm) {
        set_Rsting(false);
        return;
    }
    // Without an owner there is nobody to consult with, so the heartbeat and the flag are cleared
    // as after a refusal.
    if (!rm->get_USER_ROOM()) {
        rm->doGm_HeartBeat(false);
        set_Rsting(false);
        return;
    }
    const bool ownisme = is_Own(rm->get_USER_ROOM());
    // On the challenger's side the slot may still be empty, and the local user then takes it. The
    // owner is kept out, as he would become his own opponent.
    if (!rm->get_USER_CHALLENGER() && !ownisme)
        rm->set_USER_CHALLENGER(hall_User(w->get_OwnUserId()));
    const TTenroUserInfo *other = ownisme ? rm->get_USER_CHALLENGER() : rm->get_USER_ROOM();
    if (!other)
        return;
    const QString otherid = other->user_id;
    // Only a first proposal is turned down without asking; once terms are being traded this check
    // is skipped.
    if (first && w->user_IsInPS_IC(otherid)) {
        answer_Consult(roomid, false);
        w->do_SendUsCmd_IC(otherid, QStringLiteral("ps_04"));
        return;
    }
    TICConsultAsk ask;
    ask.roomid = roomid;
    ask.rule = ruleinfo;
    ask.gametype = ruleinfo.game_type;
    ask.otheruser = otherid;
    ask.desc1 = user_Desc(rm->get_USER_ROOM());
    ask.desc2 = user_Desc(rm->get_USER_CHALLENGER());
    const int32_t serial = rm->get_GmSerial();
    w->ask_GmConsult_IC(ask,
                        [this, roomid, serial, ruleinfo, first, ownisme](int32_t res, const TKZIChsGameRuleInfo &rule) {
                            IICPlayRoom *rm = room_Again(roomid, serial);
                            if (!rm) {
                                set_Rsting(false);
                                return;
                            }
                            if (res == ICCST_ACCEPT) {
                                // An acceptance takes the terms that came in, not those the dialog
                                // returns. Their colour is the proposer's view and is turned
                                // before it is stored: 1 from the proposer becomes 2 here, and 0
                                // stays 0.
                                TKZIChsGameRuleInfo mine = ruleinfo;
                                mine.stone_col = turn_Col(ruleinfo.stone_col);
                                rm->set_GmRule(mine);
                                if (first) {
                                    // The answer goes out first, then the start is tried;
                                    // dotrs_GMPlayStart returns at once unless the local user is
                                    // the owner.
                                    answer_Consult(roomid, true);
                                    dotrs_GMPlayStart(roomid);
                                } else if (ownisme) {
                                    // An owner who accepts a change sends no 30011:
                                    // dotrs_GMPlayStart sends 30013 with the white player's id
                                    // instead.
                                    dotrs_GMPlayStart(roomid);
                                } else {
                                    // The challenger does not start the game himself. The owner
                                    // does, when this yes reaches dotrs_IChsRecGmConsultResult on
                                    // his side.
                                    answer_Consult(roomid, true);
                                }
                            } else if (res == ICCST_COUNTER) {
                                // These are the user's own terms, already in the local view, so
                                // the colour is not turned.
                                rm->set_GmRule(rule);
                                send_Rule(30012, roomid, rule);
                            } else {
                                rm->doGm_HeartBeat(false);
                                set_Rsting(false);
                                rm->set_GmConsultFalse(true);
                                if (res != ICCST_GONE)
                                    answer_Consult(roomid, false);
                            }
                        });
}

void TKZIChsTrsBean::dotrs_IChsRecGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo)
{
    consult_Called(roomid, ruleinfo, true);
}

void TKZIChsTrsBean::dotrs_IChsRecEditGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo)
{
    consult_Called(roomid, ruleinfo, false);
}

// Takes the other side's yes or no to the terms sent last. A yes starts the game only at the
// owner's, because dotrs_GMPlayStart checks for him.
void TKZIChsTrsBean::dotrs_IChsRecGmConsultResult(int32_t roomid, bool rst)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (!rm)
        return;
    if (rst) {
        dotrs_GMPlayStart(roomid);
        return;
    }
    rm->doGm_HeartBeat(false);
    set_Rsting(false);
    // False here, where the other side's answer ended the talks; the dialog callbacks pass true
    // when they end on this side.
    rm->set_GmConsultFalse(false);
}

// Runs on the owner's side only, so that one client settles the colours. It draws them if they
// were left open, sends the white player's id and begins the local game. It also needs a
// challenger and a room that can start.
void TKZIChsTrsBean::dotrs_GMPlayStart(int32_t roomid)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (!rm || !rm->can_GmStart() || !is_Own(rm->get_USER_ROOM()) || !rm->get_USER_CHALLENGER())
        return;
    TKZIChsGameRuleInfo rule = rm->get_GmRule() ? *rm->get_GmRule() : TKZIChsGameRuleInfo();
    if (rule.stone_col == 0) {
        // bounded(2) gives 0 or 1: 1 becomes colour 2 and 0 becomes colour 1, an even draw. The
        // result is stored so that the room and the message below agree.
        rule.stone_col = QRandomGenerator::global()->bounded(2) == 1 ? 2 : 1;
        rm->set_GmRule(rule);
    }
    // The local user is the owner here, so 2 makes the challenger white and 1 the owner himself.
    const QString white = rule.stone_col == 2 ? rm->get_USER_CHALLENGER()->user_id : own_Id();
    send(30013, {QString::number(roomid), white});
    dotrs_IChsGMBegin(roomid, white);
}

// The start for a player who is told who has white, where dotrs_GMPlayStart is the start for the
// one who settles it.
void TKZIChsTrsBean::dotrs_IChsRecStCol(int32_t roomid, const QString &firstuser)
{
    dotrs_IChsGMBegin(roomid, firstuser);
}

// The common last step of both starts. stone_col is set anew from the white player's id, whatever
// was stored during the talks: the same id gives 1 on white's client and 2 on the other.
void TKZIChsTrsBean::dotrs_IChsGMBegin(int32_t roomid, const QString &firstuser)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (!rm || !rm->can_GmStart())
        return;
    TKZIChsGameRuleInfo rule = rm->get_GmRule() ? *rm->get_GmRule() : TKZIChsGameRuleInfo();
    // By user id: two users may share a nickname.
    rule.stone_col = firstuser == own_Id() ? 1 : 2;
    rm->set_GmRule(rule);
    // Rule and room type are in place before set_GmStart, so the game begins with them.
    rm->set_RMType_GMPlay();
    rm->set_GmStart();
    if (IICTrsMainWnd *w = wnd())
        w->cancel_GmReady_IC();
}

// ---- own play room and its opponent

void TKZIChsTrsBean::dotrs_IChsCrtGmRm(int32_t roomid)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->set_RMUserOwner(hall_User(own_Id()));
    rm->set_ModeWait();
    activate_Page(tb);
}

// Acts on isok 3 alone, and only in the local user's own room with a challenger in it; then the
// challenger is dropped and the owner is told who refused.
void TKZIChsTrsBean::dotrs_IChsSetGmRmRival(int32_t roomid, int32_t isok)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (!rm || isok != 3 || !is_Own(rm->get_USER_ROOM()) || !rm->get_USER_CHALLENGER())
        return;
    // Copied first, because after the next line the room no longer has this challenger to ask.
    const QString nick = rm->get_USER_CHALLENGER()->user_nickname;
    rm->set_USER_CHALLENGER(nullptr);
    if (IICTrsMainWnd *w = wnd())
        w->Show_KZFMsgDlg(nick + QStringLiteral("  ") + tenroText("MSG_CHGERREFUSE"));
}

// ---- look-on entry

void TKZIChsTrsBean::dotrs_IChsRecGmConsultLKON(int32_t roomid, const QString &wtuserid, const QString &bkuserid,
                                                const TKZIChsGameRuleInfo &ruleinfo)
{
    // Only a room that is already open is updated; no tab is made for it.
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->ini_RmInfo_BegLkOn(wtuserid, bkuserid, ruleinfo);
}

// Enters a room that goes into waiting mode. The owner is set only when the hall finds him, so the
// room can be shown without one.
void TKZIChsTrsBean::dotrs_IChsCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &usownerid)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_LkOnRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->add_userList(uslist);
    if (const TTenroUserInfo *owner = hall_User(usownerid))
        rm->set_RMUserOwner(owner);
    rm->set_ModeWait();
    activate_Page(tb);
}

// Enters a game whose remaining times come along with its moves. As in the other look-on entries,
// the user list goes in first, the game state next, and the tab is selected last, so the page
// comes to the front already filled.
void TKZIChsTrsBean::dotrs_IChsCrtLkOnGmRmSAT(int32_t roomid, const TKZIChsGameRuleInfo &gmrule,
                                              const TICMoveList &strec, const QStringList &uslist,
                                              const QString &rmowner, const QString &rmrival, const QString &wtnick,
                                              const QString &bknick, int32_t wtlev, int32_t bklev, bool owisWhite,
                                              int32_t owlftm, int32_t rvlftm)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_LkOnRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->add_userList(uslist);
    rm->ini_RmInfo_SAT(gmrule, strec, uslist, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm,
                       rvlftm);
    activate_Page(tb);
}

void TKZIChsTrsBean::dotrs_IChsCrtLkOnGmRmOVR(int32_t roomid, const TKZIChsGameRuleInfo &gmrule,
                                              const TICMoveList &strec, const QStringList &uslist,
                                              const QString &wtnick, const QString &bknick, int32_t wtlevel,
                                              int32_t bklevel, const QString &ovrst, const QString &usownerid)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_LkOnRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->add_userList(uslist);
    rm->ini_RmInfo_OVR(gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid);
    activate_Page(tb);
}

void TKZIChsTrsBean::dotrs_IChsCrtLkOnGmRmFP_Sgl(int32_t roomid, const TKZIChsGameRuleInfo &gmrule,
                                                 const TICMoveList &strec, const QStringList &uslist,
                                                 const QString &wtnick, const QString &bknick, int32_t wtlevel,
                                                 int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                                 const QString &dschgusid, int32_t stdx)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_LkOnRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->add_userList(uslist);
    rm->ini_RmInfo_FPSingle(gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx);
    activate_Page(tb);
}

// Takes the same steps as dotrs_IChsCrtLkOnGmRmFP_Sgl but also hands the room a second move list
// and the marks. A change to the shared steps belongs in both.
void TKZIChsTrsBean::dotrs_IChsCrtLkOnGmRmFP_Sty(int32_t roomid, const TKZIChsGameRuleInfo &gmrule,
                                                 const TICMoveList &strec, const QStringList &uslist,
                                                 const QString &wtnick, const QString &bknick, int32_t wtlevel,
                                                 int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                                 const QString &dschgusid, int32_t stdx, const TICMoveList &stdyrec,
                                                 const TICMarkList &mkrec)
{
    int32_t tb = -1;
    IICPlayRoom *rm = crt_LkOnRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->add_userList(uslist);
    rm->ini_RmInfo_FUStudy(gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx,
                           stdyrec, mkrec);
    activate_Page(tb);
}

void TKZIChsTrsBean::dotrs_IChsUsCmBackToGmSelf(int32_t roomid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                                const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stdcut,
                                                const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                                const QStringList &uslist)
{
    // Always a new tab, even when one with that number is still open.
    int32_t tb = -1;
    // crt_PlayRoomTab rather than crt_LkOnRoomTab: a player coming back to his own game is not
    // signed out of the room when the tab cannot be made.
    IICPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->dotm_ReCCmBackToGmSelf(wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stdcut, gmrule, strec, uslist);
    activate_Page(tb);
}

// ---- rematch

void TKZIChsTrsBean::dotrs_IChsRmOwnerRspReGm(int32_t rmid, bool isok)
{
    // The answer follows the room number as 1 for yes and 0 for no, the other way round from
    // answer_Consult. The _CT requests carry the same fields under 30034 to 30036.
    send(30031, {QString::number(rmid), bit(isok)});
}

void TKZIChsTrsBean::dotrs_IChsRmRivalRspReGm(int32_t rmid, bool isok)
{
    send(30032, {QString::number(rmid), bit(isok)});
}

void TKZIChsTrsBean::dotrs_IChsReqReGmStart(int32_t rmid)
{
    send(30033, {QString::number(rmid)});
}

void TKZIChsTrsBean::dotrs_IChsRmOwnerRspReGm_CT(int32_t rmid, bool isok)
{
    send(30034, {QString::number(rmid), bit(isok)});
}

void TKZIChsTrsBean::dotrs_IChsRmRivalRspReGm_CT(int32_t rmid, bool isok)
{
    send(30035, {QString::number(rmid), bit(isok)});
}

void TKZIChsTrsBean::dotrs_IChsReqReGmStart_CT(int32_t rmid)
{
    send(30036, {QString::number(rmid)});
}

// Asks a player whether to play again, works out his next colour and sends the answer under the
// owner's or the challenger's transaction. The room must have both players and a rule. While the
// question is open rmid sits in m_RematchAsking, which rematch_Outcome reads to hold back an early
// start.
void TKZIChsTrsBean::rematch_Ask(int32_t rmid, bool ct, int32_t gmtp, const QString &whiteusid)
{
    IICTrsMainWnd *w = wnd();
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    if (!w || !rm || !rm->get_USER_ROOM() || !rm->get_USER_CHALLENGER() || !rm->get_GmRule())
        return;
    const TKZIChsGameRuleInfo rule = *rm->get_GmRule();
    // The colours swap: 2 becomes 1, anything else becomes 2. The other client does the same with
    // its mirrored value, so the two stay opposite.
    int32_t newcol = rule.stone_col == 2 ? 1 : 2;
    const char *key = gmtp != rule.game_type ? "MSG_REGM_COLGMTPCG" : "MSG_REGM_BWTRS";
    if (ct) {
        // The _CT form names the white player, which replaces the swap: white's client gets 1, the
        // other 2.
        const bool selfwhite = whiteusid == own_Id();
        newcol = selfwhite ? 1 : 2;
        key = selfwhite ? "MSG_REGM_SELFYD" : "MSG_REGM_OTHERYD";
    }
    const QString title = TTenroUtils::get_ReGmQryTitle(rmid, tenroText("USPOS_GMRMNMICHS"));
    const int32_t serial = rm->get_GmSerial();
    m_RematchAsking.insert(rmid);
    w->ask_Query_IC(title, tenroText(key), [this, rmid, serial, ct, gmtp, newcol](bool yes) {
        // Both marks are taken out before any return, so a room that is gone leaves nothing behind
        // to affect a later question. The second remove also tells whether a yes was being held.
        m_RematchAsking.remove(rmid);
        const bool held = m_RematchHeld.remove(rmid);
        IICPlayRoom *rm = room_Again(rmid, serial);
        if (!rm || !rm->get_GmRule())
            return;
        const bool isowner = is_Own(rm->get_USER_ROOM());
        if (!yes) {
            // This also stops a held start: rematch_Outcome returns at its first check when there
            // is no challenger.
            rm->set_USER_CHALLENGER(nullptr);
        } else {
            // Read from the room again, since the rule may have changed while the question was
            // open.
            TKZIChsGameRuleInfo rule = *rm->get_GmRule();
            rule.stone_col = newcol;
            if (!ct)
                rule.game_type = gmtp;
            rm->set_GmRule(rule);
        }
        if (ct)
            isowner ? dotrs_IChsRmOwnerRspReGm_CT(rmid, yes) : dotrs_IChsRmRivalRspReGm_CT(rmid, yes);
        else
            isowner ? dotrs_IChsRmOwnerRspReGm(rmid, yes) : dotrs_IChsRmRivalRspReGm(rmid, yes);
        // The held yes is replayed after the owner's own answer has been sent. rmid has left
        // m_RematchAsking by now, so this time it goes through to the start.
        if (held)
            rematch_Outcome(rmid, ct, true);
    });
}

// Applies the other side's answer. On a yes only the owner acts, sending the start request and
// starting his game; the challenger starts later through dotrs_IChsRecReGmStart. On a no the memo
// gets a line and the challenger is dropped on either side.
void TKZIChsTrsBean::rematch_Outcome(int32_t rmid, bool ct, bool isok)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    if (!rm || !rm->get_USER_ROOM() || !rm->get_USER_CHALLENGER() || !rm->get_GmRule())
        return;
    if (isok) {
        // The challenger said yes before the owner did: the start waits for the owner's own yes
        // (a refusal drops the challenger, and the start with it).
        if (is_Own(rm->get_USER_ROOM()) && m_RematchAsking.contains(rmid)) {
            m_RematchHeld.insert(rmid);
            return;
        }
        if (is_Own(rm->get_USER_ROOM())) {
            ct ? dotrs_IChsReqReGmStart_CT(rmid) : dotrs_IChsReqReGmStart(rmid);
            rm->set_GmStart();
        }
        return;
    }
    // Picked before the challenger is dropped below, because the line needs the nickname.
    const TTenroUserInfo *other = is_Own(rm->get_USER_ROOM()) ? rm->get_USER_CHALLENGER() : rm->get_USER_ROOM();
    // The memo takes plain text and escapes it itself.
    rm->add_GameInfo(other->user_nickname + QStringLiteral(" ") + tenroText("MSG_REGM_DENY"));
    rm->set_USER_CHALLENGER(nullptr);
}

void TKZIChsTrsBean::dotrs_IChsRecQyReGm(int32_t rmid, int32_t gmtp)
{
    rematch_Ask(rmid, false, gmtp, QString());
}

void TKZIChsTrsBean::dotrs_IChsRecQyReGm_CT(int32_t rmid, const QString &whiteusid)
{
    // The 0 is a filler: with ct true the game type in the rule is left alone and the text is
    // chosen by colour.
    rematch_Ask(rmid, true, 0, whiteusid);
}

void TKZIChsTrsBean::dotrs_IChsRecRspReGm(int32_t rmid, bool isok)
{
    rematch_Outcome(rmid, false, isok);
}

void TKZIChsTrsBean::dotrs_IChsRecRspReGm_CT(int32_t rmid, bool isok)
{
    rematch_Outcome(rmid, true, isok);
}

void TKZIChsTrsBean::dotrs_IChsRecReGmStart(int32_t rmid)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    // The rule is not touched here: colour and type were stored when this user said yes in
    // rematch_Ask.
    if (rm && rm->get_USER_ROOM() && rm->get_USER_CHALLENGER() && rm->get_GmRule())
        rm->set_GmStart();
}

void TKZIChsTrsBean::dotrs_IChsRecReGmStart_CT(int32_t rmid)
{
    dotrs_IChsRecReGmStart(rmid);
}

// The onlookers' side of a rematch: a copy of the room's rule gets the new game type, and the room
// begins again with the given white and black players. An owner and a rule are required, a
// challenger is not.
void TKZIChsTrsBean::dotrs_IChsRecReGmStartLKOn(int32_t rmid, int32_t gmtp, const QString &wtusid,
                                                const QString &bkusid)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    if (!rm || !rm->get_USER_ROOM() || !rm->get_GmRule())
        return;
    TKZIChsGameRuleInfo rule = *rm->get_GmRule();
    rule.game_type = gmtp;
    rm->ini_RmInfo_BegLkOn(wtusid, bkusid, rule);
}

void TKZIChsTrsBean::dotrs_IChsRecReGmStartLKOn_CT(int32_t rmid, const QString &whiteusid, const QString &bkusid)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    if (!rm || !rm->get_USER_ROOM() || !rm->get_GmRule())
        return;
    // Unlike the form above, the rule goes in unchanged, so the game type stays that of the last
    // game.
    rm->ini_RmInfo_BegLkOn(whiteusid, bkusid, *rm->get_GmRule());
}
