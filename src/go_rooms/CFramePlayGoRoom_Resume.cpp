/*
 * Takes a room through a lost connection: the break, the countdown, the resumed game, or an end by
 * time or without a valid result. A break stops the game clock and the heartbeat and starts
 * Timer_DisCt, whose ticks use up time_discont. A return ends that countdown and sets seats,
 * colours and clocks from the message, by one path for those who stayed and another for the user
 * who comes back. SFRM_TYPE splits most handlers: a look-on room shows what happened, while a
 * player room also changes its own game and sends to the server.
 */
#include "CFramePlayGoRoom.h"

#include "CSShapeLabel.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroUtils.h"
#include "IGoPlayRoomHost.h"
#include "IRoomFrameHost.h"

#include <QTimer>
#include <algorithm>
#include <iterator>

namespace playgoroom_resume {
constexpr int32_t TRS_DISCONOVERTIME = 2150;
// Counted in ticks of Timer_DisCt. The first tick shows 300 and leaves 299; the 300th shows 1,
// leaves 0 and ends the countdown.
constexpr int32_t DISCONNECT_SECS = 300;

// Gives null without a frame host, for an empty id, or when the host finds no such user, so
// callers test the result before using it.
const TTenroUserInfo *hallUser(const QString &usid)
{
    IRoomFrameHost *fh = TTenroFrameInterface::get_FrameHost();
    return fh && !usid.isEmpty() ? fh->get_UserInfo_InAll(usid) : nullptr;
}

// Passes of a colour in a move list: moves off a board of that size.
int32_t passesOf(const QList<TTenroStone> &strec, int32_t stcol, int32_t road)
{
    int32_t n = 0;
    // On a board of 19, positions 0 to 18 are moves; -1 or 19 on either axis makes the entry a
    // pass.
    for (const TTenroStone &st : strec)
        if (st.st_color == stcol && (st.pos_x < 0 || st.pos_y < 0 || st.pos_x >= road || st.pos_y >= road))
            ++n;
    return n;
}
} // namespace playgoroom_resume

using namespace playgoroom_resume;

// Puts the room on hold. A look-on room goes through the same countdown but reports in the game
// info instead of a notice, and leaves IS_INDISCONT alone.
void TFramePlayGoRoom::dotrs_SomeOneDisConnect(const QString &usid, const QString &usnick)
{
    const bool lookon = SFRM_TYPE == FRMTP_LOOKON;
    // A player room without a running game has nothing to wait for.
    if (!lookon && !is_InGaming())
        return;
    if (!lookon)
        Mng_GamePlay->IS_INDISCONT = true;
    Questions->player_Gone(usid);
    is_LkOnInGming_ = true;
    cal_Stop();
    Timer_HeatBeat->stop();
    // Set anew at each break, so a second one during a running countdown gets the full 300 ticks
    // again.
    time_discont = DISCONNECT_SECS;
    ShpLabel_DisCont->show();
    connect_GameTimers();
    Timer_DisCt->start();
    del_user(usid);
    const QString text = usnick + QStringLiteral(" ") + tenroText("MSG_DISCONNECTSONE");
    if (lookon)
        add_GameInfo(text);
    else
        show_Notice(text);
}

// Shows the value before lowering it, so the caption runs from 300 down to 1 and 0 is not
// displayed. The tick that reaches 0 hands over to dotm_stopdisconnect, which tells the server.
void TFramePlayGoRoom::dotm_disconnect()
{
    // A tick queued before the countdown ended must not count (and send) again.
    if (!Timer_DisCt->isActive())
        return;
    ShpLabel_DisCont->set_Caption(TTenroUtils::get_TimeMidSecStringShow(time_discont));
    --time_discont;
    if (time_discont < 1)
        dotm_stopdisconnect();
}

void TFramePlayGoRoom::dotm_stopdisconnect()
{
    // Read before stop(), after which isActive() is false. It makes the overtime message go out
    // once per countdown: a call with the timer already stopped only hides the label.
    const bool running = Timer_DisCt->isActive();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    if (running && SFRM_TYPE != FRMTP_LOOKON)
        send_Room(TRS_DISCONOVERTIME);
}

// The return as seen by those who stayed, players and look-on alike. It needs the returner in the
// hall's user list and at least one seat filled; otherwise the room stays on hold.
void TFramePlayGoRoom::dotm_ReContinueGameOther(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                                const QString &rmowner, const QString &uslogin, const QString &turnuser)
{
    Q_UNUSED(rmowner);
    Q_UNUSED(turnuser);
    // Taken before the seats and the display are rebuilt, so that this work is not lost from the
    // turn that cal_StartTurn begins below.
    const int64_t arrived = cal_MsgMs();
    const bool lookon = SFRM_TYPE == FRMTP_LOOKON;
    if (!lookon && !is_InGaming())
        return;
    if (!Host->is_HallRoom(get_RoomNum()))
        return;
    const TTenroUserInfo *user = hallUser(uslogin);
    if (!user || (!USER_ROOM && !USER_CHALLENGER))
        return;

    add_user(user, true);
    // A returner who still holds a seat keeps it. Otherwise he gets the challenger's seat when the
    // owner's is filled, and the owner's seat when it is empty.
    const bool known =
        (USER_ROOM && USER_ROOM->user_id == uslogin) || (USER_CHALLENGER && USER_CHALLENGER->user_id == uslogin);
    if (!known) {
        if (USER_ROOM)
            USER_CHALLENGER = std::make_unique<TTenroUserInfo>(user);
        else
            USER_ROOM = std::make_unique<TTenroUserInfo>(user);
    }

    // Colours from the shown nicknames; the challenger's decides.
    bool ownerblack = USER_ROOM && USER_ROOM->user_nickname == bk_nickname_show;
    // With owner A and challenger B: B shown as Black gives the owner White, B shown as White
    // gives the owner Black. If B matches neither name, the challenger counts as Black.
    if (USER_CHALLENGER) {
        if (USER_CHALLENGER->user_nickname == bk_nickname_show)
            ownerblack = false;
        else if (USER_CHALLENGER->user_nickname == wt_nickname_show)
            ownerblack = true;
        else
            ownerblack = false;
    }
    // Both point into the seats and one may be null when a seat is empty; that colour then keeps
    // the name, level and id it had.
    const TTenroUserInfo *bk = ownerblack ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *wt = ownerblack ? USER_CHALLENGER.get() : USER_ROOM.get();
    if (bk) {
        bk_nickname_show = bk->user_nickname;
        bk_level_show = bk->user_level;
        gmusid_fst = bk->user_id;
    }
    if (wt) {
        wt_nickname_show = wt->user_nickname;
        wt_level_show = wt->user_level;
        gmusid_sct = wt->user_id;
    }
    set_GmUsRmShowInfo(USER_ROOM ? USER_ROOM->user_id : QString(),
                       USER_CHALLENGER ? USER_CHALLENGER->user_id : QString(), bk_nickname_show, wt_nickname_show,
                       bk_level_show, wt_level_show, ownerblack);

    TTenroGamePlayManager &m = *Mng_GamePlay;
    Time_BK_Base = bkltm;
    Time_BK_Ct = bklsct;
    Time_WT_Base = wtltm;
    Time_WT_Ct = wtlsct;
    Time_BK_Sec = Time_WT_Sec = m.Game_Rule.time_sec;
    show_TimeInfo(true);
    set_ClockTurnColor(STONE_BLACK, m.Is_BlackTurn);
    set_ClockTurnColor(STONE_WHITE, !m.Is_BlackTurn);

    // The cancel must see the old mode, so it comes before Now_Mod is set to play. The buttons are
    // refreshed last, when the mode and the disconnect flag are final.
    if (!lookon) {
        // Counting starts again from play: a finished declaration (mode 5) is void as well.
        if (m.Now_Mod == PLAYMOD_CALC || m.Now_Mod == PLAYMOD_CALCDONE)
            game_DoCancelCalc();
        CLOver_Self = CLOver_Other = false;
        m.IS_INDISCONT = false;
        set_GameContinue();
        m.Now_Mod = PLAYMOD_PLAY;
        set_ButtonOpe();
    } else if (m.Now_Mod == PLAYMOD_LKONCALC)
        game_LkOnDoCancelCalc();

    Questions->player_Back(uslogin);
    // Stopped directly, not through dotm_stopdisconnect: with the timer still running that would
    // send the overtime message from a player room although the user is back.
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    // The clocks are the server's from here, as on the returner's screen: nothing counted before
    // the break is carried into the turn.
    cal_StartTurn(arrived);
    if (!lookon) {
        is_HeatBeat = true;
        doGm_HeartBeat(true);
    }
    time_discont = DISCONNECT_SECS;
    bring_AppToFront();
    set_UserListGMOrder();
    const QString text = user->user_nickname + QStringLiteral(" ") + tenroText("MSG_DISCTCOMBACK");
    if (lookon)
        add_GameInfo(text);
    else
        show_Notice(text);
}

// The return as seen by the user who was away. The whole room is rebuilt from the message: record
// and user list first, then seats, rule, colours and turn, and the clocks last.
void TFramePlayGoRoom::dotm_ReContinueGameSelf(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                               const QString &turnuser, bool isowner, const QString &tgtuser,
                                               int32_t stfcut, const TTENROGameRuleInfo &gmrule,
                                               const QList<TTenroStone> &strec, const QStringList &uslist)
{
    // The turn runs from the message's arrival, as on the other screens: building the room here
    // takes time the others do not spend.
    const int64_t arrived = cal_MsgMs();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const TTenroUserInfo *rival = hallUser(tgtuser);
    if (!me || !rival || rival->user_id == me->user_id)
        return;
    // The code below treats every colour that is not black as white, so anything else has to be
    // turned away here.
    if (gmrule.stone_col != STONE_BLACK && gmrule.stone_col != STONE_WHITE)
        return;
    // A rematch question put off or still open from before compares this number and drops itself
    // when it has changed.
    ++Game_Serial;

    add_user(rival, true);
    AppStdOff_Count = std::max(0, stfcut);
    sf_pass_count = 0;

    // The look-on set-up rebuilds the user list and forgets the owner: the seats come after it.
    set_LKIniInfo(gmrule, strec, uslist);
    const TTenroUserInfo *ownerus = isowner ? me : rival;
    const TTenroUserInfo *challus = isowner ? rival : me;
    USER_ROOM = std::make_unique<TTenroUserInfo>(ownerus);
    USER_CHALLENGER = std::make_unique<TTenroUserInfo>(challus);
    const QString ownerid = ownerus->user_id, challid = challus->user_id;
    TTenroGamePlayManager &m = *Mng_GamePlay;
    // The look-on set-up keeps no colour of its own; the own one is the rule's.
    m.game_setRule(gmrule);

    const int32_t col = gmrule.stone_col;
    const bool ownturn = turnuser == me->user_id;
    const TTenroUserInfo *bk = col == STONE_BLACK ? me : rival;
    const TTenroUserInfo *wt = col == STONE_BLACK ? rival : me;
    // An owner playing White gives false; a challenger playing White gives true, since the owner
    // then has Black.
    const bool ownerblack = col == STONE_BLACK ? isowner : !isowner;
    bk_nickname_show = bk->user_nickname;
    bk_level_show = bk->user_level;
    wt_nickname_show = wt->user_nickname;
    wt_level_show = wt->user_level;
    gmusid_fst = bk->user_id;
    gmusid_sct = wt->user_id;
    // Game_Turn is from the own side, Is_BlackTurn from the board. Playing White with the own turn
    // gives true and false.
    m.Game_Turn = ownturn;
    m.Is_BlackTurn = col == STONE_BLACK ? ownturn : !ownturn;
    set_GmUsRmShowInfo(ownerid, challid, bk_nickname_show, wt_nickname_show, bk_level_show, wt_level_show, ownerblack);
    set_RMType_GMPlay();

    // A road outside 2 to 25 in the rule is replaced by that of the logic board, so that passes
    // are measured against a usable size.
    const int32_t road =
        gmrule.game_road >= 2 && gmrule.game_road <= 25 ? gmrule.game_road : m.Logic_Board->get_BoardRoad();
    // The own passes are recovered from the record, as the counter was set to zero above.
    sf_pass_count = passesOf(strec, col, road);

    CLOver_Self = CLOver_Other = false;
    m.IS_INDISCONT = false;
    m.Now_Mod = PLAYMOD_PLAY;
    set_ButtonOpe();
    Time_BK_Base = bkltm;
    Time_BK_Ct = bklsct;
    Time_WT_Base = wtltm;
    Time_WT_Ct = wtlsct;
    Time_BK_Sec = Time_WT_Sec = gmrule.time_sec;
    show_TimeInfo(true);
    set_ClockTurnColor(STONE_BLACK, m.Is_BlackTurn);
    set_ClockTurnColor(STONE_WHITE, !m.Is_BlackTurn);
    cal_StartTurn(arrived);
    is_HeatBeat = true;
    doGm_HeartBeat(true);
    set_UserListGMOrder();
    if (Panel_Bottom->isHidden())
        set_ToolsPanelShow();
}

// Ends the game by time. A player room tells own loss from the rival's by user id; a look-on room
// goes by the shown nickname.
void TFramePlayGoRoom::dotm_gmtmoverflow(const QString &usid, const QString &usnick)
{
    if (SFRM_TYPE != FRMTP_LOOKON) {
        if (!is_InGaming())
            return;
        // The own user cannot be told while away; should the notice come, it is an own loss.
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        if (me && usid == me->user_id)
            set_GameOver(GMRST_TIME, 2);
        else
            game_to_TimeFlow(true);
        return;
    }
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    // An empty Black name counts as Black's loss too. Black's loss is passed on as 2, the other
    // case as 1.
    if (usnick == bk_nickname_show || bk_nickname_show.isEmpty()) {
        add_GameInfo(tenroText("MSG_BLACKTIMERLOSS"));
        net_LkOnGmOver(2);
    } else {
        add_GameInfo(tenroText("MSG_BLACKTIMERWIN"));
        net_LkOnGmOver(1);
    }
}

// Acts in look-on rooms alone: the countdown ends and the game closes with the text for a double
// loss.
void TFramePlayGoRoom::dotm_gmfail()
{
    if (SFRM_TYPE != FRMTP_LOOKON)
        return;
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    add_GameInfo(tenroText("MSG_DISCTDOUBLOSE"));
    net_LkOnGmOver(-1);
}

// The result 4 is set only when a game was ended here: a player room without a running game leaves
// first.
void TFramePlayGoRoom::net_RecGmNotValid()
{
    if (SFRM_TYPE == FRMTP_LOOKON)
        net_LkGmOverNotValid();
    else if (is_InGaming())
        set_GameOver(GMRST_NOTVALID);
    else
        return;
    doSet_UsIf_GmRst(4);
}
