/*
 * Carries a contest game through its interruptions to its end and lets the user out of the room.
 * Messages about a lost player and a returning one both update the two IsGmUsDsNet flags and then
 * meet in gm_UserDisNet, which picks between a count-down and going on. doGm_Over freezes the
 * clocks, reveals moves held back, turns a player into an onlooker and reports the result. The
 * title is built from Status_CntGm and the contest ids, and to_CloseRoom asks a playing user
 * before exit_Room hands the closing to the main window.
 */
#include "CFmPDQXCntGmRm.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "IPDCntGmRoomHost.h"
#include "IPDPlayRoomHost.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

// A player's disconnection and return, the end of the game, the window title and closing.

void TFmPDQXCntGmRm::dts_SOneDisConnect(const QString &usid, const QString &)
{
    del_user(usid);
    if (m_Host)
        m_Host->del_UserInAll_PD(usid);
    if (GmUserObj_Fst && usid == GmUserObj_Fst->user_id)
        IsGmUsDsNet_Fst = true;
    else if (GmUserObj_Sct && usid == GmUserObj_Sct->user_id)
        IsGmUsDsNet_Sct = true;
    gm_UserDisNet(true);
}

void TFmPDQXCntGmRm::gm_UserDisNet(bool sfjdg)
{
    if (Status_CntGm != RMST_PLAYING)
        return;
    const QString u1 = GmUserObj_Fst ? GmUserObj_Fst->user_id : QString();
    const QString u2 = GmUserObj_Sct ? GmUserObj_Sct->user_id : QString();
    const bool miss1 = !is_UserInHall(u1), miss2 = !is_UserInHall(u2);
    // Two sources must agree before a count-down starts: a flag set by a message and a player
    // absent from the hall at this moment. A flag alone, with both players present, leads to
    // end_DisConnect, and so does sfjdg = false.
    if (sfjdg && (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) && (miss1 || miss2)) {
        QStringList missing;
        for (const auto &[miss, id] : {std::pair{miss1, u1}, std::pair{miss2, u2}})
            if (miss)
                missing << nick_Of(id);
        start_DisConnect(missing);
        return;
    }
    end_DisConnect(is_SelfGmUser());
}

void TFmPDQXCntGmRm::Timer_DisCtTimer()
{
    --time_discont;
    // Zero is still shown: from time_discont = 2 the ticks show 1 and 0, and the third one, at -1,
    // stops the timer.
    if (time_discont < 0) {
        // The count-down ends without a word: the server decides the game.
        Timer_DisCt->stop();
        return;
    }
    show_DisCnt();
}

void TFmPDQXCntGmRm::dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                     int32_t us2lftm, int32_t, int32_t, int32_t)
{
    if (const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr) {
        add_user(*us, false);
        for (auto &u : {GmUserObj_Fst.get(), GmUserObj_Sct.get()})
            if (u && u->user_id == usid)
                u->update_User(us);
    }
    const QString u1 = GmUserObj_Fst ? GmUserObj_Fst->user_id : QString();
    const QString u2 = GmUserObj_Sct ? GmUserObj_Sct->user_id : QString();
    // Anybody's return refreshes the list above, but the game is touched just for a player. The
    // test for an empty id is needed because u1 or u2 is empty when its user object is missing and
    // would match.
    if (usid.isEmpty() || (usid != u1 && usid != u2))
        return;
    // The one who came back is connected whatever the message says of him; the other seat takes
    // the server's word. The own seat is cleared as well, since this client is receiving the
    // message.
    IsGmUsDsNet_Fst = usid == u1 ? false : us1isdcnet;
    IsGmUsDsNet_Sct = usid == u2 ? false : us2isdcnet;
    const QString me = own_Id();
    if (me == u1)
        IsGmUsDsNet_Fst = false;
    if (me == u2)
        IsGmUsDsNet_Sct = false;
    add_GmInfo_ToWeb(bracket_Nick(usid) + tenroText("MSG_DISCTCOMBACK"));
    // Both times as the server has them; only the clock of the side to move is lit, whichever
    // player came back.
    GmTm_Fst.tm_remall = User1_IsFst ? us1lftm : us2lftm;
    // Times arrive by account, the clocks run by order of moving. With User1_IsFst false, us1lftm
    // = 300 and us2lftm = 240, GmTm_Fst gets 240 and GmTm_Sct 300.
    GmTm_Sct.tm_remall = User1_IsFst ? us2lftm : us1lftm;
    const bool fstturn = PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_OnlyShow(true, fstturn);
    GmTmMng_OnlyShow(false, !fstturn);
    gm_UserDisNet(IsGmUsDsNet_Fst || IsGmUsDsNet_Sct);
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---- the end of the game

QString TFmPDQXCntGmRm::get_GmResult_ShowStr(int32_t winner, const QString &winscr)
{
    switch (winner) {
    case 1:
    case 2: return TKZPDQiPu::get_GameOverString(winscr);
    case 3: return tenroText("MSG_GAMESTANDOFF");
    case 4: return tenroText("MSG_GAMINGNOTVLD");
    default: return {};
    }
}

void TFmPDQXCntGmRm::doGm_Over(int32_t winner, const QString &winscr)
{
    ++Gm_Serial;
    Questions->game_Ended();
    const int32_t seat = is_SelfIsFirst();
    const bool player = is_SelfGmUser();
    Status_CntGm = RMST_OVER;
    const bool live = PdCtrl_Mnger->can_LkOnWithGmUsAct();
    PdCtrl_Mnger->game_Over();
    if (!live) {
        // The moves held back are shown now, the grid on the board's position.
        TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp_Record());
        do_QPShow_FNowIdx();
    }
    if (m_CntHost)
        m_CntHost->set_CntFullScreen(get_RoomNum(), false);
    // The clocks stand at the end's arrival, as on every screen.
    clock_Stop();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    hide_Ready();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    GmOverRst_ShowStr = get_GmResult_ShowStr(winner, winscr);
    doSet_UsIf_GmRst(winscr);
    add_GmInfo_ToWeb(GmOverRst_ShowStr);
    // Needs Status_CntGm = RMST_OVER from above: set_ButtonOpe, called inside, then gives browsing
    // and study to the former player too.
    setSkin_IsLkOn(true);
    set_ButtonOpe();
    if (player)
        do_Save_GmQp(winscr);
    if (m_CntHost && m_Host && (m_CntHost->is_ActiveRoom(get_RoomNum()) || m_CntHost->is_InFullScrDlg(get_RoomNum())))
        m_Host->update_FormCaption();
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (st && st->INFO_USER_IsOverFlash && m_Host) {
        // The animation of the own part, worked out before the skin turned him into an onlooker.
        const int32_t code = TKZPDQiPu::get_GameOverItval(winscr);
        // White's win gives 4 to the player in seat 2 and 2 otherwise, so an onlooker gets the
        // same number as the winner; black's win gives 5 to seat 1 and 1 otherwise.
        const int32_t id = code == PDNRST_EQ      ? 7
                           : code == PDNRST_WTWIN ? (seat == 2 ? 4 : 2)
                           : code == PDNRST_BKWIN ? (seat == 1 ? 5 : 1)
                                                  : -1;
        m_Host->showDlg_Flash(id);
    }
    if (player && m_CntHost) {
        const QString me = own_Id();
        // winner counts accounts, not the order of moving: 1 is GmUserObj_Fst and 2 is
        // GmUserObj_Sct, whoever moved first. A draw leaves won false and is told apart by the
        // last argument.
        const bool won = (winner == 1 && GmUserObj_Fst && me == GmUserObj_Fst->user_id)
                         || (winner == 2 && GmUserObj_Sct && me == GmUserObj_Sct->user_id);
        const QString msg = m_CntHost->doMsg_CntGmOver(QXCnt_SeqId, QXCTGM_SeqId, won, winner == 3);
        if (winner != 3 && !msg.isEmpty())
            add_GmInfo_ToWeb(msg);
    }
}

// ---- title and closing

QString TFmPDQXCntGmRm::get_FrameTitleInfo()
{
    const QString n1 = GmUserObj_Fst ? GmUserObj_Fst->user_nickname : QString();
    const QString n2 = GmUserObj_Sct ? GmUserObj_Sct->user_nickname : QString();
    const QString rmtit = tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty())
        return rmtit + QStringLiteral(" ") + n1 + QStringLiteral(" VS ") + n2 + QStringLiteral("  ")
               + tenroText("QXGM_GMBEDEL");
    if (Status_CntGm == RMST_NONE)
        return QXCntGm_SInfo + QStringLiteral(" ") + n1 + QStringLiteral(" VS ") + n2 + QStringLiteral("  ")
               + tenroText("QXGM_GMNOTBEGIN");
    if (Status_CntGm == RMST_PLAYING || Status_CntGm == RMST_OVER) {
        // vs_Title is given the second mover before the first: with User1_IsFst false, f is n2 and
        // s is n1, so n1 goes in ahead of n2.
        const QString f = User1_IsFst ? n1 : n2, s = User1_IsFst ? n2 : n1;
        return vs_Title(QXCntGm_SInfo + QStringLiteral(" "), s, f);
    }
    return rmtit;
}

void TFmPDQXCntGmRm::to_CloseRoom()
{
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    ask(tenroText("MSG_QXCNTQTRMGMG"), [](TFmPDQXCntGmRm *rm, bool yes) {
        if (yes)
            rm->exit_Room();
    });
}

void TFmPDQXCntGmRm::exit_Room()
{
    if (!m_Host)
        return;
    if (is_SelfPlayGming())
        m_Host->set_GmRsting(false);
    if (window() && window()->isFullScreen() && !(m_CntHost && m_CntHost->is_InFullScrDlg(get_RoomNum())))
        m_Host->opt_FullScreen();
    // The main window closes the tab or the full-screen window after this call returned.
    m_Host->post_CloseRoom(get_RoomNum());
}
