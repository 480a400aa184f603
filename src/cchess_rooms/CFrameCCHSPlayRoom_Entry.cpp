// The play room's entries for watchers, disconnections and the players' returns.
#include "CFrameCCHSPlayRoom.h"

#include "CKZCCGMPlayMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IDialogHub.h"
#include "ICChsPlayRoomHost.h"

#include <QLabel>
#include <QTimer>

namespace ccplayroomentry {

// Countdown length in ticks. The display divides the count by 60, so 300 reads as 05 : 00, the
// text dotrs_SOneDisConnect writes out itself; the two must change together.
constexpr int32_t DISCONT_TICKS = 300;

// Zero and negative times both become -1, the mark on which Timer_CalTimer stops without charging
// a second: 0 gives -1, 45 stays 45.
int32_t clock_Value(int32_t v)
{
    return v <= 0 ? -1 : v;
}

} // namespace ccplayroomentry

using namespace ccplayroomentry;

// Puts a watcher into a game that is just starting. The owner must already be in USER_ROOM, since
// the other player is worked out from his id; without him the room is left.
void TFrameCCHSPlayRoom::ini_RmInfo_BegLkOn(const QString &rdusid, const QString &bkusid,
                                            const TKZCChsGameRuleInfo &rule)
{
    fp_End(false);
    if (!USER_ROOM) {
        exit_Room();
        return;
    }
    // Whichever id is not the owner's is the challenger: if the owner plays black, this is rdusid.
    const QString other = rdusid == USER_ROOM->user_id ? bkusid : rdusid;
    set_RMUserChlng(Host ? Host->get_UserInfo_InAll(other) : nullptr);
    // The challenger may be unknown to the host, so either pointer can be null; the name then
    // stays empty and the level is 0.
    const TTenroUserInfo *rd = rdusid == USER_ROOM->user_id ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *bk = rdusid == USER_ROOM->user_id ? USER_CHALLENGER.get() : USER_ROOM.get();
    set_Players(rdusid, bkusid, rd ? rd->user_nickname : QString(), bk ? bk->user_nickname : QString(),
                rd ? rd->us_cchs_level : 0, bk ? bk->us_cchs_level : 0);
    set_GmRule(rule);
    show_GmInfoByRule();
    // Type 3 is the watching state. It has to stand before show_Clocks, which for a watcher picks
    // the running clock by Is_BlackTurn and not by the own colour.
    SFRM_TYPE = 3;
    Is_InGaming = true;
    Is_BlackTurn = false;
    Mng_GamePlay->set_IsRedDown(true);
    Mng_GamePlay->Game_Turn = false;
    Mng_GamePlay->to_iniStones();
    hide_ResultPics();
    SpTm_Rd_AllTm->show();
    SpTm_BK_AllTm->show();
    set_ClocksFromRule();
    show_Clocks();
    cal_Start();
    set_ButtonOpe();
    gm_ovrst.clear();
    // A new number makes a question box still open from the earlier game drop its answer, as the
    // asking methods compare it after the box closes.
    ++Now_QPNumID;
    if (Host)
        Host->update_FormCaption();
}

// Puts a watcher into a game already under way: the moves so far are replayed and the clocks take
// the times left. One player may be absent at that moment, which starts the disconnection
// countdown instead of the clock.
void TFrameCCHSPlayRoom::ini_RmInfo_SAT(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves,
                                        const QString &ownerid, const QString &rivalid, const QString &rdnick,
                                        const QString &bknick, int32_t rdlev, int32_t bklev, bool owisred,
                                        int32_t owtime, int32_t rvtime)
{
    fp_End(false);
    set_GmRule(rule);
    set_RMUserOwner(Host ? Host->get_UserInfo_InAll(ownerid) : nullptr);
    set_RMUserChlng(Host ? Host->get_UserInfo_InAll(rivalid) : nullptr);
    // One missing player is allowed here; only when both are unknown is there nothing to watch.
    if (!USER_ROOM && !USER_CHALLENGER) {
        exit_Room();
        return;
    }
    set_Players(owisred ? ownerid : rivalid, owisred ? rivalid : ownerid, rdnick, bknick, rdlev, bklev);
    show_GmInfoByRule();
    Mng_GamePlay->set_IsRedDown(true);
    if (!Mng_GamePlay->ini_QPAllInfo(rule, moves))
        add_GameInfo(tenroText("MSG_QPLOADERR"));
    SFRM_TYPE = 3;
    Is_InGaming = true;
    // Red moves first, so an odd number of moves means black is to play: after 3 moves it is
    // black's turn. The moves must be loaded before this count.
    Is_BlackTurn = Mng_GamePlay->get_HisStoneMVCount() % 2 == 1;
    hide_ResultPics();
    // The times arrive by owner and rival but are kept by colour. With a black owner, owtime 120
    // and rvtime 90 give red 90 and black 120.
    Time_RD_Base = clock_Value(owisred ? owtime : rvtime);
    Time_BK_Base = clock_Value(owisred ? rvtime : owtime);
    Time_RD_Step = Time_BK_Step = rule.time_step;
    show_Clocks();
    set_ButtonOpe();
    if (USER_ROOM && USER_CHALLENGER)
        cal_Start();
    else if (USER_ROOM)
        dotrs_SOneDisConnect(rivalid, owisred ? bknick : rdnick);
    else
        dotrs_SOneDisConnect(ownerid, owisred ? rdnick : bknick);
    // The title names the players, as it does for the players themselves.
    if (Host)
        Host->update_FormCaption();
}

// Shows a game that has already ended. Nothing runs afterwards: Is_InGaming is false, so later
// moves and results are ignored.
void TFrameCCHSPlayRoom::ini_RmInfo_OVR(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves,
                                        const QString &rdnick, const QString &bknick, int32_t rdlev, int32_t bklev,
                                        const QString &ovrst, const QString &ownerid)
{
    set_RMUserOwner(Host ? Host->get_UserInfo_InAll(ownerid) : nullptr);
    set_GmRule(rule);
    Mng_GamePlay->set_IsRedDown(true);
    if (!Mng_GamePlay->ini_QPAllInfo(rule, moves))
        add_GameInfo(tenroText("MSG_QPLOADERR"));
    // Only nicknames come with the finished game, so the players' ids are looked for among the
    // owner and the users listed in the room.
    QStringList ids{ownerid};
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        ids << doUs_LstVw_getUsid(ListView_RoomUser->topLevelItem(i));
    QString rdid, bkid;
    find_PlayersByNick(ids, rdnick, bknick, rdid, bkid);
    set_Players(rdid, bkid, rdnick, bknick, rdlev, bklev);
    // Must come before add_GmInfoBlock, which builds its lines from a record that takes the result
    // from this field.
    gm_ovrst = ovrst;
    add_GmInfoBlock();
    SFRM_TYPE = 3;
    Is_InGaming = false;
    Timer_Cal->stop();
    // What a finished room tells holds no clocks: no plates rather than a time no player's clock
    // showed at the end, or empty ones (as in the chess room); a new game shows them again.
    for (QLabel *clk : {SpTm_Rd_AllTm, SpTm_BK_AllTm}) {
        clk->clear();
        clk->setEnabled(false);
        clk->hide();
    }
    show_Result(ovrst);
    set_ButtonOpe();
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSPlayRoom::add_GmInfoBlock()
{
    TKZCCQiPu rec;
    fill_GameRecord(rec);
    // The last line is held back so that the take-back rule stands just before it: five lines come
    // out as the first three, the rule, then the fifth.
    const QStringList lines = rec.get_QPInfoShowStrList();
    add_GameInfo(QStringLiteral("----------"));
    // The date is the moment of entry, not the game's: left out.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (i != 3)
            add_GameInfo(lines[i]);
    add_GameInfo(GM_RuleInfo.regt_count > 0
                     ? tenroText("GAME_PMTREGRET") + QStringLiteral(" : ") + QString::number(GM_RuleInfo.regt_count)
                           + QLatin1Char(' ') + tenroText("GAME_COUNTCAP")
                     : tenroText("GAME_NOTPMTREGRET"));
    if (!lines.isEmpty())
        add_GameInfo(lines.last());
}

// ---- disconnection

void TFrameCCHSPlayRoom::dotrs_SOneDisConnect(const QString &usid, const QString &usnick)
{
    // Only a player's board is marked; dotm_ReCCmBackToGmOther takes the mark off when the
    // opponent returns.
    if (SFRM_TYPE == 2)
        Mng_GamePlay->Is_InDiscont = true;
    Questions->player_Gone(usid);
    Timer_Cal->stop();
    Timer_HeatBeat->stop();
    // Each disconnection starts the full countdown again, whatever was left of an earlier one.
    time_discont = DISCONT_TICKS;
    ShpLabel_DisCont->setText(QStringLiteral("05 : 00"));
    ShpLabel_DisCont->show();
    Timer_DisCt->start();
    del_user(usid);
    const QString line = usnick + QLatin1Char(' ') + tenroText("MSG_DISCONNECTSONE");
    if (SFRM_TYPE == 3)
        add_GameInfo(line);
    else if (Host)
        tenro_ShowNotice(line, Panel_Right);
}

void TFrameCCHSPlayRoom::Timer_DisCtTimer()
{
    // A tick queued before the countdown stopped claims nothing twice.
    if (!Timer_DisCt->isActive())
        return;
    const int32_t t = time_discont < 0 ? 0 : time_discont;
    ShpLabel_DisCont->setText(
        QStringLiteral("%1 : %2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0')));
    // The time is shown before it is counted down, so the first tick still reads 05 : 00. The
    // 300th shows 00 : 01, brings the count to 0 and ends the countdown.
    --time_discont;
    if (time_discont >= 1)
        return;
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    // Players only claim the end of the countdown, once.
    if (SFRM_TYPE == 2 && is_SelfIsFirst() > 0 && Host) {
        if (TKZCChsTrsBean *b = Host->cchsTrsBean())
            b->dotrs_CChsAppUsDisconTmFlow(Room_Num);
        else
            Host->send_Trs(2150, {room()});
    }
}

// ---- returns

void TFrameCCHSPlayRoom::dotm_ReCCmBackToGmOther(const QString &usid, bool isowner, bool ownisred, int32_t rdtime,
                                                 int32_t bktime)
{
    // If the host does not know the returning user, nothing changes and the countdown runs on.
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    if (!us)
        return;
    if (isowner)
        set_RMUserOwner(us);
    else
        set_RMUserChlng(us);
    // Both players are dereferenced below, so the room is left if either is missing.
    if (!USER_ROOM || !USER_CHALLENGER) {
        exit_Room();
        return;
    }
    add_user(*us, false);
    const TTenroUserInfo *rd = ownisred ? USER_ROOM.get() : USER_CHALLENGER.get();
    const TTenroUserInfo *bk = ownisred ? USER_CHALLENGER.get() : USER_ROOM.get();
    set_Players(rd->user_id, bk->user_id, rd->user_nickname, bk->user_nickname, rd->us_cchs_level, bk->us_cchs_level);
    hide_ResultPics();
    SpTm_Rd_AllTm->show();
    SpTm_BK_AllTm->show();
    Time_RD_Base = clock_Value(rdtime);
    Time_BK_Base = clock_Value(bktime);
    Time_RD_Step = Time_BK_Step = GM_RuleInfo.time_step;
    if (SFRM_TYPE == 2) {
        Mng_GamePlay->Is_InDiscont = false;
        is_HeatBeat = true;
        Timer_HeatBeat->start();
        // Play resumes even if the board was paused by a request when the opponent left: the mode
        // is set back to play explicitly.
        Mng_GamePlay->set_GmContinue();
        Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_PLAY;
        set_ButtonOpe();
    }
    show_Clocks();
    Questions->player_Back(usid);
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    time_discont = DISCONT_TICKS;
    // The bases must be set first. cal_Start takes a new starting point, so the seconds of the
    // absence are not charged on top of the times received.
    if (Is_InGaming)
        cal_Start();
    bring_AppToFront();
    const QString line = us->user_nickname + QLatin1Char(' ') + tenroText("MSG_DISCTCOMBACK");
    if (SFRM_TYPE == 3)
        add_GameInfo(line);
    else if (Host)
        // The own clock runs again: the board stays the player's.
        tenro_ShowNotice(line, Panel_Right);
}

// Rebuilds the whole room for a player who comes back to his own running game: users, rule,
// colours, board, clocks and heartbeat. Take-backs left and draw offers used are carried over, so
// returning does not renew them.
void TFrameCCHSPlayRoom::dotm_ReCCmBackToGmSelf(int32_t rdtime, int32_t bktime, const QString &ownerid,
                                                const QString &rivalid, bool ownisbk, int32_t regleft,
                                                int32_t stdoffused, const TKZCChsGameRuleInfo &rule,
                                                const KZCCMovPsList &moves, const QStringList &uslist)
{
    const QString me = own_Id();
    const TTenroUserInfo *myself = Host ? Host->get_OwnUser() : nullptr;
    // The own user is taken from the host's own record, the others from its user list. Without a
    // host both lookups give null, and the check below leaves the room before Host is used.
    auto find = [&](const QString &id) -> const TTenroUserInfo * {
        if (id == me)
            return myself;
        return Host ? Host->get_UserInfo_InAll(id) : nullptr;
    };
    set_RMUserOwner(find(ownerid));
    set_RMUserChlng(find(rivalid));
    if (!USER_ROOM || !USER_CHALLENGER) {
        exit_Room();
        return;
    }
    for (const QString &id : uslist)
        if (id != me)
            if (const TTenroUserInfo *u = Host->get_UserInfo_InAll(id))
                add_user(*u, false);
    const bool selfowner = ownerid == me;
    // The own colour, 1 for red and 2 for black. A challenger facing a red owner gets 2, as does
    // an owner who has black himself.
    const int32_t col = (selfowner && ownisbk) || (!selfowner && !ownisbk) ? 2 : 1;
    // The rule is copied because its colour must be the own one on this side, whatever the
    // received rule holds.
    TKZCChsGameRuleInfo own = rule;
    own.stone_col = col;
    set_GmRule(own);
    show_GmInfoByRule();
    // This tells whether the owner has red, not whether the own side has. set_GmStart works it out
    // to the same meaning: a challenger with black has col 2 and this flag true.
    self_IsRed = !ownisbk;
    const TTenroUserInfo *rd = ownisbk ? USER_CHALLENGER.get() : USER_ROOM.get();
    const TTenroUserInfo *bk = ownisbk ? USER_ROOM.get() : USER_CHALLENGER.get();
    set_Players(rd->user_id, bk->user_id, rd->user_nickname, bk->user_nickname, rd->us_cchs_level, bk->us_cchs_level);
    AppStdOff_Count = stdoffused;
    Is_InGaming = true;
    // Set before the clocks are shown and started, as from here the running clock follows the own
    // colour and turn.
    SFRM_TYPE = 2;
    Reg_Count = regleft;
    if (!Mng_GamePlay->ini_QPAllInfoByCtnGm(own, moves, col)) {
        // The board refused a move: the game cannot go on from a position it does not hold.
        add_GameInfo(tenroText("MSG_QPLOADERR"));
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("MSG_QPLOADERR"));
        Mng_GamePlay->set_GmPause();
    }
    // The board now has the own side at the bottom: the players' panels follow it.
    place_PlayerPanels();
    hide_ResultPics();
    SpTm_Rd_AllTm->show();
    SpTm_BK_AllTm->show();
    Time_RD_Base = clock_Value(rdtime);
    Time_BK_Base = clock_Value(bktime);
    Time_RD_Step = Time_BK_Step = rule.time_step;
    show_Clocks();
    cal_Start();
    // Timer_HeatBeatTimer sends nothing unless this flag is set, so starting the timer alone is
    // not enough.
    is_HeatBeat = true;
    Timer_HeatBeat->start();
    ++Now_QPNumID;
    set_ButtonOpe();
    show_ToolBar();
}
