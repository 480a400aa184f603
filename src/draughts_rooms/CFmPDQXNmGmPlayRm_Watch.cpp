/*
 * Brings a room into a game that is already under way or finished, and keeps it in step when
 * players drop out, come back or refuse a rematch. Both openers work in the same order: reset the
 * room, seat the players, set the clocks, start the board with the received moves, then rebuild
 * record and grid from what the board played. Disconnections and returns meet in gm_UserDisNet,
 * which asks the hall who is absent and starts or ends the count-down that Timer_DisCtTimer runs.
 */
#include "CFmPDQXNmGmPlayRm.h"

#include "CKZPDGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZWebMsgUtil.h"
#include "CKZPDTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IPDPlayRoomHost.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

// Watching a room in any state, the own return to a running game, a player's disconnection and
// return with the 300-second count-down and refused rematches.

void TFmPDQXNmGmPlayRm::fill_GridFromHistory()
{
    // Without a record nothing is touched, so the turn fields keep what game_Start left in them.
    TKZPDQiPu *qp = qp_Record();
    if (!qp)
        return;
    // The moves the board really played make the record and the grid.
    qp->set_StnList(&PdCtrl_Mnger->the_board->play_history, false);
    TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    // Items of the list that did not play leave the turn to the moves that did.
    const int32_t n = int32_t(PdCtrl_Mnger->the_board->play_history.mvhis_lst.size());
    // The first mover is on turn after an even number of moves. After three moves qp_now_stidx is
    // 3 and Is_GmFstTurn is false, so seat 2 gets Game_Turn and seat 1 does not. A watcher has
    // neither seat, and his Game_Turn is left alone.
    PdCtrl_Mnger->qp_now_stidx = n;
    PdCtrl_Mnger->Is_GmFstTurn = n % 2 == 0;
    const int32_t seat = is_SelfIsFirst();
    if (seat == 1 || seat == 2) {
        PdCtrl_Mnger->Game_Turn = (seat == 1) == PdCtrl_Mnger->Is_GmFstTurn;
        if (PdCtrl_Mnger->Game_Turn) {
            PdCtrl_Mnger->doParse_NowBd();
            PdCtrl_Mnger->doDraw_NowBd();
        }
    }
}

// ---- the own return

void TFmPDQXNmGmPlayRm::ini_RmInfo_DsNtBack(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownusid,
                                            const QString &chgusid, bool ownerisfst, int32_t sfregct, int32_t sfstoffct,
                                            const TKZPDGmRuleIf &gmruif, const QStringList &strec,
                                            const QStringList &rmuslist)
{
    ++Gm_Serial;
    Questions->game_Ended();
    reset_ForGame();
    set_RoomNum(rmid);
    GM_RuleInfo.set_Rule(&gmruif, false);
    RmOwner_UsId = ownusid;
    RmChg_UsId = chgusid;
    add_userList(rmuslist);
    fill_Players(ownerisfst ? ownusid : chgusid, ownerisfst ? chgusid : ownusid);
    const int32_t seat = is_SelfIsFirst();
    // Has to be set before game_Start, which is handed this rule object.
    if (seat == 1 || seat == 2)
        GM_RuleInfo.stone_col = seat;
    // White's time goes in the first mover's place, where the watching opener passes fstuslftm.
    start_Clocks(wtlftm, bklftm);
    Reg_Count = sfregct;
    AppStdOff_Count = sfstoffct;
    // Must be set before gm_UserDisNet is called below, which returns at once in any other state.
    Status_CntGm = RMST_PLAYING;
    const bool player = seat == 1 || seat == 2;
    if (player && m_Host)
        m_Host->set_GmRsting(false);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, strec);
    set_QPProp(PDNRST_NONE);
    set_GmUsRmShowInfo();
    set_GmUsPnlOrder();
    set_UserListGMOrder();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    if (player)
        set_BtmToolsVisible(true);
    // Reads the board's play_history, so it can only follow game_Start.
    fill_GridFromHistory();
    ++Now_QPNumID;
    setSkin_IsLkOn(!player);
    // With a player absent the game comes back on hold: the count-down starts instead of cal_Start
    // and the heartbeat.
    if (Fst_Missing || Sct_Missing) {
        PdCtrl_Mnger->Is_InDiscont = true;
        gm_UserDisNet(true);
    } else {
        cal_Start();
        if (player)
            Timer_HeatBeat->start();
    }
    set_ButtonOpe();
}

// ---- watching

void TFmPDQXNmGmPlayRm::ini_RmInfo_InGmOrNt(int32_t rmid, int32_t rmstus, const QString &ownusid,
                                            const QString &chgusid, const QString &, const QString &fstusnk,
                                            int32_t fstuslev, const QString &sctusnk, int32_t sctuslev, bool ownisfst,
                                            int32_t fstuslftm, int32_t sctuslftm, int32_t, const QString &ovrst,
                                            const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                                            const QStringList &gmstrec, const QStringList &)
{
    ++Gm_Serial;
    Questions->game_Ended();
    reset_ForGame();
    set_RoomNum(rmid);
    GM_RuleInfo.set_Rule(&gmruif, false);
    // Any other state becomes RMST_NONE: seats and users are still filled in, but no clock, board
    // or record is started.
    Status_CntGm = rmstus == RMST_PLAYING || rmstus == RMST_OVER ? rmstus : RMST_NONE;
    RmOwner_UsId = ownusid;
    RmChg_UsId = chgusid;
    // The seats by the owner's flag and the user ids: two players may share a nickname.
    const QString fst = ownisfst ? ownusid : chgusid;
    const QString sct = ownisfst ? chgusid : ownusid;
    // One known id is enough to fill the seats. With both empty, fill_Players is not called.
    if (!fst.isEmpty() || !sct.isEmpty()) {
        fill_Players(fst, sct);
        // Players the hall does not know keep the names and levels of the message.
        if (Fst_Missing) {
            GmUserObj_Fst->user_nickname = fstusnk;
            GmUserObj_Fst->us_pd_level = fstuslev;
        }
        if (Sct_Missing) {
            GmUserObj_Sct->user_nickname = sctusnk;
            GmUserObj_Sct->us_pd_level = sctuslev;
        }
    }
    add_userList(rmuslist);
    if (Status_CntGm != RMST_NONE) {
        start_Clocks(fstuslftm, sctuslftm);
        PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, gmstrec);
        set_QPProp(Status_CntGm == RMST_PLAYING ? PDNRST_NONE : TKZPDQiPu::get_GameOverItval(ovrst));
        set_GmUsRmShowInfo();
        set_GmUsPnlOrder();
        set_UserListGMOrder();
        GmTmMng_OnlyShow(true, false);
        GmTmMng_OnlyShow(false, false);
        fill_GridFromHistory();
        ++Now_QPNumID;
        if (Status_CntGm == RMST_PLAYING) {
            if (Fst_Missing || Sct_Missing)
                gm_UserDisNet(true);
            else
                cal_Start();
        } else {
            // A finished game is first started and filled like a running one, so that its moves
            // are on the board and in the grid, and only then closed with its result.
            PdCtrl_Mnger->game_Over();
            GmOverRst_Code = ovrst;
            GmOverRst_ShowStr = TKZPDQiPu::get_GameOverString(ovrst);
            doSet_UsIf_GmRst(ovrst);
            add_GmInfo_ToWeb(GmOverRst_ShowStr);
        }
    }
    setSkin_IsLkOn(true);
}

// ---- disconnection and return of a player

void TFmPDQXNmGmPlayRm::dts_SOneDisConnect(const QString &usid, const QString &)
{
    // The user has to be gone from the lists before gm_UserDisNet runs, because it asks
    // is_UserInHall again.
    del_user(usid);
    if (m_Host)
        m_Host->del_UserInAll_PD(usid);
    // These two flags last only while no game is running; during one, gm_UserDisNet works both out
    // afresh.
    if (usid == gmusid_fst)
        Fst_Missing = true;
    if (usid == gmusid_sct)
        Sct_Missing = true;
    gm_UserDisNet(true);
}

// Holds the game only when sfjdg is true and the hall also lacks a player. With sfjdg false the
// disconnection ends whatever the hall list says, and with true it ends too once both players are
// found.
void TFmPDQXNmGmPlayRm::gm_UserDisNet(bool sfjdg)
{
    if (Status_CntGm != RMST_PLAYING)
        return;
    Fst_Missing = !is_UserInHall(gmusid_fst);
    Sct_Missing = !is_UserInHall(gmusid_sct);
    const bool player = is_SelfGmUser();
    if (sfjdg && (Fst_Missing || Sct_Missing)) {
        QStringList missing;
        if (Fst_Missing)
            missing << nick_Of(gmusid_fst);
        if (Sct_Missing)
            missing << nick_Of(gmusid_sct);
        start_DisConnect(missing);
        return;
    }
    end_DisConnect(player);
}

// One tick of the count-down. From 2 it shows 1 and goes on; the next tick reaches 0, stops the
// timer and writes the zero itself, since show_DisCnt is called only for values above 0.
void TFmPDQXNmGmPlayRm::Timer_DisCtTimer()
{
    --time_discont;
    if (time_discont > 0) {
        show_DisCnt();
        return;
    }
    // Once: the timer stops and the server decides the game.
    Timer_DisCt->stop();
    SpTm_DisCnt->setText(QStringLiteral("0"));
    // A watcher's count-down just stops; only a player's client sends the request.
    if (is_SelfGmUser())
        if (TKZPDTrsBean *b = bean())
            b->dSnd_NGm_AppUsDisconTmFlow(get_RoomNum());
}

// Any returning user known to the host is put back in the room list, but only a player's return
// goes on to the clocks and the count-down. An unknown player skips the list and still gets both.
void TFmPDQXNmGmPlayRm::dts_GmUsComBack(const QString &usid, bool fstisdcnet, bool sctisdcnet, int32_t fstlftm,
                                        int32_t sctlftm, int32_t, int32_t, int32_t)
{
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    if (us) {
        add_user(*us, false);
        // By user id only: a nickname may be another user's.
        if (usid == gmusid_fst && GmUserObj_Fst)
            GmUserObj_Fst->update_User(us);
        if (usid == gmusid_sct && GmUserObj_Sct)
            GmUserObj_Sct->update_User(us);
    }
    if (usid.isEmpty() || (usid != gmusid_fst && usid != gmusid_sct))
        return;
    add_GmInfo_ToWeb(QStringLiteral("【 ") + nick_Of(usid) + QStringLiteral(" 】") + tenroText("MSG_DISCTCOMBACK"));
    // Both times as the server has them; only the clock of the side to move is lit, whichever
    // player came back.
    GmTm_Fst.tm_remall = fstlftm;
    GmTm_Sct.tm_remall = sctlftm;
    const bool fstturn = PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_OnlyShow(true, fstturn);
    GmTmMng_OnlyShow(false, !fstturn);
    // One player may be back while the other is still out. If the first mover returns and
    // sctisdcnet is true, the hall check finds the second mover absent and start_DisConnect gets
    // his nickname alone; with both flags false the hold ends.
    gm_UserDisNet(fstisdcnet || sctisdcnet);
    LstVw_UsList->sortItems(0, Qt::AscendingOrder);
}

// ---- rematch refused

void TFmPDQXNmGmPlayRm::doNt_Rec_ReGmNo(const QString &usid)
{
    // The empty id is refused first, as it would match a seat that has no user id.
    if (usid.isEmpty() || (usid != gmusid_fst && usid != gmusid_sct))
        return;
    add_GmInfo_ToWeb(turn_Key("GAME_TPSEL_DSGRGM", nick_Of(usid)));
}

// Tells of one or both refusals in a single chat message. A refusing user who holds neither seat
// has no nickname here and is left out.
void TFmPDQXNmGmPlayRm::doNt_Rec_ReGmNo(bool ownagree, bool chgagree)
{
    QStringList lines;
    auto nick = [this](const QString &id) {
        if (GmUserObj_Fst && GmUserObj_Fst->user_id == id)
            return GmUserObj_Fst->user_nickname;
        if (GmUserObj_Sct && GmUserObj_Sct->user_id == id)
            return GmUserObj_Sct->user_nickname;
        return QString();
    };
    if (!ownagree && !nick(RmOwner_UsId).isEmpty())
        lines << turn_Key("GAME_TPSEL_DSGRGM", nick(RmOwner_UsId));
    if (!chgagree && !nick(RmChg_UsId).isEmpty())
        lines << turn_Key("GAME_TPSEL_DSGRGM", nick(RmChg_UsId));
    if (lines.isEmpty())
        return;
    // Two lines of one notice: each is escaped on its own, the break stays markup.
    QStringList esc;
    for (const QString &l : lines)
        esc << l.toHtmlEscaped();
    // The message is built around a placeholder character and the finished lines are put in
    // afterwards, so the break between them never passes through get_RmNtWebMsg.
    QString html = TKZWebMsgUtil::get_RmNtWebMsg(QStringLiteral("\x01"));
    html.replace(QLatin1Char('\x01'), esc.join(QStringLiteral("<br>")));
    add_ChatMsg(html);
}
