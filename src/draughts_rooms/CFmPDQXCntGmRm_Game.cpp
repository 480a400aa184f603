/*
 * Takes a contest game from entering the room through the ready count-down and the guess for the
 * first move to the moves, draw offers and buttons. Server messages arrive in the dts_ and doGm_
 * methods, which set Status_CntGm, the two accounts and the clocks, and start PdCtrl_Mnger.
 * GmUserObj_Fst and GmUserObj_Sct are the accounts in the server's order; User1_IsFst tells which
 * of them moves first and must be known before clocks, names and colours are given out.
 * setSkin_IsLkOn and set_ButtonOpe come after the state is set, as they derive from it what is
 * enabled.
 */
#include "CFmPDQXCntGmRm.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDLogicDef.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZPDTrsBean.h"
#include "CKZQXGameInfo.h"
#include "CKZGnrlTrsBean.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IPDBoardHost.h"
#include "IPDCntGmRoomHost.h"
#include "IPDPlayRoomHost.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

// The contest game's flow: entering before or during the game, the ready count-down, the guess
// for the first move, the start, moves with the eight-move hold-back of plain onlookers, clocks,
// draw offers, resignation, claims by the board rules, buttons, browsing and the study window.

namespace pdcntgmrm_game {
QString box_Title()
{
    return tenroText("APP_CAP") + QStringLiteral(" 【*** ") + tenroText("QXGM_CAP") + QStringLiteral(" ***】");
}
} // namespace pdcntgmrm_game

// Boxes run from the event loop, under the contest's title.
void TFmPDQXCntGmRm::show_Box(const QString &text, std::function<void(bool)> done)
{
    // Without m_CntHost no question appears and done is never called, so nothing may depend on
    // getting an answer.
    if (m_CntHost)
        m_CntHost->ask_CntQuery(get_RoomNum(), pdcntgmrm_game::box_Title(), text, std::move(done));
}

void TFmPDQXCntGmRm::ask(const QString &text, std::function<void(TFmPDQXCntGmRm *, bool)> then)
{
    ask_Text(TRoomQuestions::kSelf, text,
             [then](TFmPDGmRoomBase *rm, bool yes) { then(static_cast<TFmPDQXCntGmRm *>(rm), yes); });
}

// ---- entering

void TFmPDQXCntGmRm::fill_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr,
                                const QString &susid, const QString &susnick, int32_t suslev, int32_t susscr)
{
    // Both objects are replaced, so a pointer taken from get() earlier is dead after this call.
    // Id, nickname, level and score are filled; other data has to be looked up in the host's user
    // list.
    GmUserObj_Fst = std::make_unique<TTenroUserInfo>();
    GmUserObj_Fst->user_id = fusid;
    GmUserObj_Fst->user_nickname = fusnick;
    GmUserObj_Fst->us_pd_level = fuslev;
    GmUserObj_Fst->usScore_PD = fusscr;
    GmUserObj_Sct = std::make_unique<TTenroUserInfo>();
    GmUserObj_Sct->user_id = susid;
    GmUserObj_Sct->user_nickname = susnick;
    GmUserObj_Sct->us_pd_level = suslev;
    GmUserObj_Sct->usScore_PD = susscr;
}

void TFmPDQXCntGmRm::hide_Results()
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ})
        l->hide();
    SpTm_Wt_AllTm->show();
    SpTm_BK_AllTm->show();
}

void TFmPDQXCntGmRm::hide_Ready()
{
    Pnl_GmReady->hide();
    Timer_GmReady->stop();
    Int_GmDwCnt = 0;
}

void TFmPDQXCntGmRm::stop_AllTimers()
{
    // Stops the ticking and nothing else: the ready panel and SpTm_DisCnt stay visible until the
    // callers hide them.
    for (QTimer *t : {Timer_GmReady, Timer_HeatBeat, Timer_Cal, Timer_DisCt})
        t->stop();
}

void TFmPDQXCntGmRm::add_CntGmInfoShow()
{
    // Three sources in falling order: a fixed text when either id is missing, the host's record of
    // the game, and a text worked out from the game id alone when the host knows no such game.
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty()) {
        QXCntGm_SInfo = tenroText("QXGM_GMBEDEL");
    } else if (TKZQXGameInfo *gm =
                   const_cast<TKZQXGameInfo *>(m_CntHost ? m_CntHost->get_CntGameInfo(QXCTGM_SeqId) : nullptr)) {
        QXCntGm_SInfo = gm->get_GmCntInfo();
    } else {
        QXCntGm_SInfo = TKZQXGameInfo::get_GmShowStr(QXCTGM_SeqId);
    }
    add_GmInfo_ToWeb(QXCntGm_SInfo);
}

void TFmPDQXCntGmRm::add_Std_OffNote()
{
    const TKZQXGameInfo *gm = m_CntHost ? m_CntHost->get_CntGameInfo(QXCTGM_SeqId) : nullptr;
    if (!gm)
        return;
    const QString note = const_cast<TKZQXGameInfo *>(gm)->get_GmStdOff_OpeShowStr(Is_CntGmAtch);
    if (!note.isEmpty())
        add_GmInfo_ToWeb(note);
}

void TFmPDQXCntGmRm::dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid,
                                       const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr,
                                       const QString &susid, const QString &susnick, int32_t suslev, int32_t susscr,
                                       int32_t gmdwct, bool isgmatch, bool, const QStringList &rmuslist)
{
    set_RoomNum(rmid);
    hide_Results();
    QXCnt_SeqId = ctseqid;
    QXCTGM_SeqId = gmseqid;
    fill_Users(fusid, fusnick, fuslev, fusscr, susid, susnick, suslev, susscr);
    Int_GmDwCnt = gmdwct;
    Is_CntGmAtch = isgmatch;
    add_userList(rmuslist);
    // Set before the count-down below: dts_RecGmRdyDwCnt puts a player's status to RMST_PLAYING,
    // which a later RMST_NONE would wipe out.
    Status_CntGm = RMST_NONE;
    add_CntGmInfoShow();
    // Who moves first is not read from this message, so the accounts' own order serves for the
    // labels; set_GmUsRmShowInfo sets them by User1_IsFst once the game starts.
    Label_WTName->setText(fusnick);
    Label_BKName->setText(susnick);
    setSkin_IsLkOn(true);
    if (gmdwct > 0)
        dts_RecGmRdyDwCnt(gmdwct, isgmatch);
}

void TFmPDQXCntGmRm::dts_RecIniGmPlayRm(const TPDCntGmPlayInfo &info)
{
    ++Gm_Serial;
    Questions->game_Ended();
    Is_CntGmAtch = info.isaddgm;
    hide_Ready();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    hide_Results();
    set_RoomNum(info.rmid);
    QXCnt_SeqId = info.cntid;
    QXCTGM_SeqId = info.gmid;
    Status_CntGm = info.gmstus;
    fill_Users(info.us1id, info.us1nick, info.us1lev, info.us1score, info.us2id, info.us2nick, info.us2lev,
               info.us2score);
    const QString me = own_Id();
    // A returning player gets his own number of offers back. An onlooker gets STDOFF_MAX, which
    // fails the test in set_ButtonOpe that opens the draw button.
    AppStdOff_Count = me == info.us1id ? info.us1apstct : me == info.us2id ? info.us2apstct : TTenroUtils::STDOFF_MAX;
    add_CntGmInfoShow();

    // The defaults go in first, as the contest's times and the own seat are written over them. An
    // onlooker has no seat 1 or 2 and keeps the default stone_col.
    TKZPDGmRuleIf::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = info.stmall;
    GM_RuleInfo.time_adsec = info.stmstp;
    for (TKZHanvoGmTmMng *t : {&GmTm_Fst, &GmTm_Sct}) {
        t->tm_all = info.stmall;
        t->tm_stp = info.stmstp;
    }
    User1_IsFst = info.us1isfst;
    GmTm_Fst.tm_remall = User1_IsFst ? info.us1lftm : info.us2lftm;
    GmTm_Sct.tm_remall = User1_IsFst ? info.us2lftm : info.us1lftm;
    gmusid_fst = fst_Id();
    gmusid_sct = sct_Id();
    const int32_t seat = is_SelfIsFirst();
    if (seat == 1 || seat == 2)
        GM_RuleInfo.stone_col = seat;

    // A plain onlooker of a running game sees it eight moves behind. The moves held back are
    // copied aside (never cut from the message's list) and appended to the record after the
    // board took the moves it may show: the record is whole, the board and the grid lag.
    PdCtrl_Mnger->game_setSelfActor(-1);
    const bool delayed = info.gmstus == RMST_PLAYING && !is_SelfGmUser() && !PdCtrl_Mnger->can_LkOnWithGmUsAct();
    const qsizetype n = info.strec.size();
    // With 20 moves and a hold-back of eight, 12 are shown and the last eight go into aside; with
    // five moves the max gives 0 instead of -3 and all five are held back.
    const qsizetype shown = delayed ? std::max<qsizetype>(0, n - PDCNT_LKON_HOLDBACK) : n;
    const QStringList aside = info.strec.mid(shown);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, info.strec.mid(0, shown));
    set_GmUsRmShowInfo();
    set_GmUsPnlOrder();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    add_userList(info.uslist);
    set_QPProp(info.gmstus == RMST_PLAYING ? PDNRST_NONE : TKZPDQiPu::get_GameOverItval(info.winscr));

    TKZPDQiPu *qp = qp_Record();
    qp->set_StnList(&PdCtrl_Mnger->the_board->play_history, false);
    // The grid is filled while the record holds just the moves the board took; after the loop
    // below it would give away the rest.
    TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    if (delayed) {
        for (const QString &s : aside) {
            TPDPdnDsc d;
            if (TKZPdPdnParser::doGet_PdnStUnit(s.trimmed(), d))
                qp->stone_id.append(d);
        }
        // With five moves played the board shows none and would have the first player to move,
        // while the game waits for the second, 5 % 2 being 1. From eight moves on both agree,
        // since eight is even.
        PdCtrl_Mnger->go_Start_GmLkOn();
        PdCtrl_Mnger->go_End_GmLkOn();
        // The clock to run is the real game's side to move, not the shown position's.
        PdCtrl_Mnger->Is_GmFstTurn = n % 2 == 0;
    }

    if (info.gmstus == RMST_PLAYING) {
        GmOverRst_ShowStr.clear();
        IsGmUsDsNet_Fst = info.us1isdsnet;
        IsGmUsDsNet_Sct = info.us2isdsnet;
        if (me == info.us1id)
            IsGmUsDsNet_Fst = false;
        if (me == info.us2id)
            IsGmUsDsNet_Sct = false;
        // The clock is not started here while a player is marked as out: gm_UserDisNet checks the
        // mark against the hall and either counts down or goes on.
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
            gm_UserDisNet(true);
        } else {
            PdCtrl_Mnger->Is_InDiscont = false;
            clock_Start();
            Timer_HeatBeat->start();
        }
    } else if (info.gmstus == RMST_OVER) {
        PdCtrl_Mnger->game_Over();
        GmOverRst_ShowStr = get_GmResult_ShowStr(info.gmwiner, info.winscr);
        doSet_UsIf_GmRst(info.winscr);
        add_GmInfo_ToWeb(GmOverRst_ShowStr);
        TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    }
    // Chosen last, when the status and the manager are settled. A player who enters after the end
    // gets the onlooker's skin like anybody else.
    if (info.gmstus == RMST_PLAYING && is_SelfGmUser()) {
        setSkin_IsLkOn(false);
        add_Std_OffNote();
    } else {
        setSkin_IsLkOn(true);
    }
}

void TFmPDQXCntGmRm::dts_RecGmRdyDwCnt(int dwct, bool isaddgm)
{
    const bool player = is_SelfGmUser();
    if (!player && !Is_CntGmAtch)
        return;
    if (player) {
        Btn_RExtRoom->setEnabled(false);
        // The status is RMST_PLAYING from here on, before there is a game on the board. That is
        // why set_ButtonOpe also has to look at Mng_Mode before it opens resignation and draw
        // offers.
        Status_CntGm = RMST_PLAYING;
        if (m_CntHost)
            m_CntHost->dts_NmGmRdyOrCnl_PD();
    }
    Is_CntGmAtch = isaddgm;
    Lbl_RdyGm->setText(tenroText(isaddgm ? "QXGM_GMADDPYVSRDY" : "QXGM_GMPYVSRDY"));
    place_ReadyPanel();
    STmShow_GmReady->setText(QString::number(dwct));
    Int_GmDwCnt = dwct;
    if (dwct > 0) {
        Pnl_GmReady->show();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

void TFmPDQXCntGmRm::Timer_GmReadyTimer()
{
    --Int_GmDwCnt;
    // A count-down of 3 shows 3, then 2, 1 and 0 on the ticks; the fourth tick makes it -1 and
    // takes the panel away.
    if (Int_GmDwCnt >= 0) {
        STmShow_GmReady->setText(QString::number(Int_GmDwCnt));
        return;
    }
    // The count-down ends silently: the server starts the game.
    Timer_GmReady->stop();
    Pnl_GmReady->lower();
    Pnl_GmReady->hide();
}

void TFmPDQXCntGmRm::showDlg_GuessStone(bool isptqst)
{
    hide_Ready();
    if (is_SelfGmUser()) {
        Btn_RExtRoom->setEnabled(false);
        Status_CntGm = RMST_PLAYING;
    }
    if (!m_CntHost)
        return;
    // The answer may come after the room is gone. QPointer turns null when its object is
    // destroyed, so a late choice is dropped.
    QPointer<TFmPDQXCntGmRm> self(this);
    m_CntHost->ask_GuessFst(get_RoomNum(), isptqst, [self, isptqst](int32_t idx) {
        if (!self)
            return;
        // Only the first choice means "I move first".
        if (TKZGnrlTrsBean *g = gnrlTrsBean())
            g->dSnd_QXGm_GmGusFst(self->get_RoomNum(), idx == 0, isptqst);
    });
}

// ---- the start

void TFmPDQXCntGmRm::set_QPProp(int32_t rstcode)
{
    TKZPDQiPu *qp = qp_Record();
    const TTenroUserInfo *f = User1_IsFst ? GmUserObj_Fst.get() : GmUserObj_Sct.get();
    const TTenroUserInfo *s = User1_IsFst ? GmUserObj_Sct.get() : GmUserObj_Fst.get();
    // Names and levels go in by order of moving; with an account or the record missing the
    // properties stay as they were. Either clock would do for the times, as both get the same
    // tm_all and tm_stp.
    if (!qp || !f || !s)
        return;
    qp->set_QPProp_WithGm(GM_RuleInfo.get_GmTpShowStr(), TTenroUtils::get_NowDatetimeString(), f->user_nickname,
                          QString::number(f->us_pd_level), s->user_nickname, QString::number(s->us_pd_level),
                          GmTm_Fst.tm_all, GmTm_Fst.tm_stp, rstcode);
}

void TFmPDQXCntGmRm::set_GmUsRmShowInfo()
{
    const TTenroUserInfo *f = User1_IsFst ? GmUserObj_Fst.get() : GmUserObj_Sct.get();
    const TTenroUserInfo *s = User1_IsFst ? GmUserObj_Sct.get() : GmUserObj_Fst.get();
    auto lev = [](const TTenroUserInfo *u) {
        return u ? QStringLiteral(" ( ") + TTenroUserInfo::getUserPDLevelString(u->us_pd_level) + QStringLiteral(" )")
                 : QString();
    };
    Label_WTName->setText((f ? f->user_nickname : QString()) + lev(f));
    Label_BKName->setText((s ? s->user_nickname : QString()) + lev(s));
    for (auto [u, img] : {std::pair{f, Image_WTFace}, std::pair{s, Image_BKFace}}) {
        // The face number comes from the hall's record, as fill_Users brings none. Somebody no
        // longer in the hall, or a face without an image, leaves the picture that was there.
        const TTenroUserInfo *hall = u && m_Host ? m_Host->get_UserInfo_InAll(u->user_id) : nullptr;
        if (hall && m_Res) {
            const QImage face = m_Res->get_UsFace(hall->user_faceid);
            if (!face.isNull())
                img->setPixmap(QPixmap::fromImage(face));
        }
    }
    show_TimeRule();
    if (Is_CntGmAtch)
        add_GmInfo_ToWeb(tenroText("QXGMMSG_GMISADGM"));
}

void TFmPDQXCntGmRm::doGm_Start(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall, int stmstp, int,
                                int)
{
    ++Gm_Serial;
    Questions->game_Ended();
    const bool player = is_SelfGmUser();
    if (player && m_CntHost)
        m_CntHost->set_CntFullScreen(get_RoomNum(), true);
    ++Now_QPNumID;
    QXCTGM_SeqId = gmseqid;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    hide_Results();
    GmOverRst_ShowStr.clear();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    for (auto &u : {GmUserObj_Fst.get(), GmUserObj_Sct.get()})
        if (const TTenroUserInfo *h = u && m_Host ? m_Host->get_UserInfo_InAll(u->user_id) : nullptr)
            u->update_User(h);
    // If fusid is the id of GmUserObj_Sct, User1_IsFst becomes false and the second account has
    // the first move, the first clock and Label_WTName.
    User1_IsFst = GmUserObj_Fst && fusid == GmUserObj_Fst->user_id;
    gmusid_fst = fst_Id();
    gmusid_sct = sct_Id();
    TKZPDGmRuleIf::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = stmall;
    GM_RuleInfo.time_adsec = stmstp;
    const int32_t seat = is_SelfIsFirst();
    if (seat == 1 || seat == 2)
        GM_RuleInfo.stone_col = seat;
    for (TKZHanvoGmTmMng *t : {&GmTm_Fst, &GmTm_Sct}) {
        t->tm_all = stmall;
        t->tm_stp = stmstp;
        t->tm_remall = stmall;
    }
    AppStdOff_Count = 0;
    Own_Unconfirmed = 0;
    Status_CntGm = RMST_PLAYING;
    if (player && m_Host)
        m_Host->set_GmRsting(false);
    // The manager starts before the skin is set, because setSkin_IsLkOn hands it the own seat and
    // ends in set_ButtonOpe, which reads Mng_Mode.
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct);
    set_QPProp(PDNRST_NONE);
    set_GmUsRmShowInfo();
    TKZPDQiPuGrid::doSGrid_DelAllPdn(StGrid_Stmv);
    setSkin_IsLkOn(!player);
    set_GmUsPnlOrder();
    GmTmMng_OnlyShow(true, true);
    GmTmMng_OnlyShow(false, false);
    doUs_LstVw_ReDrawAll(LstVw_UsList);
    if (player)
        set_BtmToolsVisible(true);
    Btn_RExtRoom->setEnabled(true);

    // A player may have dropped before the first move. The count-down then takes the place of the
    // running clock, and the start is not announced in the chat.
    IsGmUsDsNet_Fst = GmUserObj_Fst && !is_UserInHall(GmUserObj_Fst->user_id);
    IsGmUsDsNet_Sct = GmUserObj_Sct && !is_UserInHall(GmUserObj_Sct->user_id);
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
        PdCtrl_Mnger->Is_InDiscont = true;
        gm_UserDisNet(true);
    } else {
        clock_Start();
        if (player) {
            Timer_HeatBeat->start();
            WBSUtil_Chat->add_WebShowMsg(
                TKZWebMsgUtil::get_RmNtWebMsg(tenroText(seat == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO")));
        }
    }
    ++Now_QPNumID;
    add_Std_OffNote();
    // The main window's title and a full-screen window's both name the game's state.
    if (m_CntHost && m_Host && (m_CntHost->is_ActiveRoom(get_RoomNum()) || m_CntHost->is_InFullScrDlg(get_RoomNum())))
        m_Host->update_FormCaption();
}

// ---- moves

void TFmPDQXCntGmRm::set_MoverClock(int32_t lftm)
{
    // Called after the move is on the board, when Is_GmFstTurn names the next to move. After a
    // move by the first player it is false, so moverfst is true and lftm goes to the first clock.
    const bool moverfst = !PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_ReSetTmVal(moverfst, lftm);
}

void TFmPDQXCntGmRm::doGm_GoStn_Other(const QString &pdnstr, int32_t lftm)
{
    if (Status_CntGm != RMST_PLAYING)
        return;
    // The mover's clock stands at the move's arrival, the seconds till then his.
    const bool wasrunning = Timer_Cal->isActive();
    clock_Stop();
    QString out;
    const int32_t r = PdCtrl_Mnger->doGoStep_Other(pdnstr, out);
    if (r == PDGMSTP_NOMOVE) {
        // Not a move: nothing changes, the clock runs on with its count.
        if (wasrunning)
            Timer_Cal->start();
        return;
    }
    if (is_SelfGmUser()) {
        if (!out.isEmpty())
            TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, out, PdCtrl_Mnger->UsLkOn_Md != PDLKON_BROWSE);
    } else {
        const TKZPDQiPu *qp = qp_Record();
        const qsizetype len = qp->stone_id.size();
        // A plain onlooker's grid takes the move that has just left the hold-back: with 20 moves
        // in the record idx is 11, the twelfth move, and with eight it is -1 and nothing is added.
        // Whoever may watch live gets the newest move.
        const qsizetype idx = PdCtrl_Mnger->can_LkOnWithGmUsAct() ? len - 1 : len - 1 - PDCNT_LKON_HOLDBACK;
        if (idx >= 0)
            TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, qp->stone_id.at(idx).pdn_dsc_simp,
                                                 PdCtrl_Mnger->UsLkOn_Md == PDLKON_FOLLOW);
    }
    if (r == PDGMSTP_REFUSED)
        add_GmInfo_ToWeb(tenroText("MSG_PDBDOUTSTEP"));
    if (!is_SelfPlayGming()) {
        set_MoverClock(lftm);
        if (is_SelfGmUser())
            set_ButtonOpe();
        clock_Start();
        return;
    }
    do_Verdict([this, lftm] { set_MoverClock(lftm); });
}

// ---- draw offers and resignation

QString TFmPDQXCntGmRm::std_OffNote() const
{
    const TKZQXGameInfo *gm = m_CntHost ? m_CntHost->get_CntGameInfo(QXCTGM_SeqId) : nullptr;
    const QString s = gm ? const_cast<TKZQXGameInfo *>(gm)->get_GmStdOff_OpeShowStr(Is_CntGmAtch) : QString();
    return s.isEmpty() ? QString() : QStringLiteral(" 【 ") + s + QStringLiteral(" 】 ");
}

void TFmPDQXCntGmRm::doGm_GmToEq_Apply()
{
    apply_StdOff(Btn_ToStdOff, true, [this] { return std_OffNote(); });
}

void TFmPDQXCntGmRm::doGm_GmToEq_RecAp(const QString &usid)
{
    // The question goes to a player in the game; whoever watches gets a line in the room's text.
    // For that line an id other than the first account's counts as the second's.
    if (is_SelfPlayGming()) {
        answer_StdOff(std_OffNote());
        return;
    }
    const QString who = GmUserObj_Fst && usid != GmUserObj_Fst->user_id
                            ? (GmUserObj_Sct ? GmUserObj_Sct->user_id : QString())
                            : (GmUserObj_Fst ? GmUserObj_Fst->user_id : QString());
    add_GmInfo_ToWeb(tenroText("MSG_APPSTDOFFUS").replace(QStringLiteral("%1%"), bracket_Nick(who)));
}

void TFmPDQXCntGmRm::doGm_GmToEq_RecRst(const QString &usid, bool isagree)
{
    // Everybody in the room reads it from the server, the answerer too.
    add_GmInfo_ToWeb(get_CntStdOffAnswerLine(bracket_Nick(usid), isagree));
    // Agreement ends nothing here: it is just reported. A refusal sends the game on.
    if (!isagree)
        doGm_Continue();
}

// ---- buttons and skins

void TFmPDQXCntGmRm::set_ButtonOpe()
{
    Btn_RExtRoom->setEnabled(true);
    // Everything in this list is closed first and then opened by state, so a button not named in a
    // branch below stays closed. With RMST_NONE the method ends with all of them closed.
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_ToLoss, SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy,
                               Btn_TrsBoard, Btn_ShowCodP})
        b->setEnabled(false);
    Edit_Chat->setEnabled(is_CanChatMsg);
    Btn_ChatImgs->setEnabled(is_CanChatMsg);
    if (Status_CntGm == RMST_NONE)
        return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    const bool player = is_SelfGmUser();
    // Browsing and study belong to those who watch and to everybody after the end; a player in a
    // running game does not get them here.
    if (Status_CntGm == RMST_OVER || (Status_CntGm == RMST_PLAYING && !player)) {
        for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy})
            b->setEnabled(true);
        return;
    }
    if (PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY)
        return;
    Btn_ToLoss->setEnabled(true);
    // Three conditions together: the own turn, no disconnection count-down running, and offers
    // left, which means AppStdOff_Count still below STDOFF_MAX.
    Btn_ToStdOff->setEnabled(PdCtrl_Mnger->Game_Turn && !Timer_DisCt->isActive()
                             && AppStdOff_Count < TTenroUtils::STDOFF_MAX);
}

void TFmPDQXCntGmRm::setSkin_IsLkOn(bool islkon)
{
    RmTp_IsLkON = islkon;
    StGrid_Stmv->setEnabled(Status_CntGm != RMST_NONE && islkon);
    Wbw_LkOnChat->setVisible(islkon);
    Wbw_GmChat->setVisible(!islkon);
    Pnl_Lft_BtmTlGm->setVisible(!islkon);
    Pnl_Lft_BtmTlLkOn->setVisible(islkon);
    PdCtrl_Mnger->game_setSelfActor(islkon ? -1 : is_SelfIsFirst());
    set_ButtonOpe();
}

// ---- the study window

void TFmPDQXCntGmRm::crt_StudyWindow()
{
    TKZPDQiPu *qp = qp_Record();
    if (Status_CntGm == RMST_NONE || !qp || qp->stone_id.isEmpty() || !m_Host)
        return;
    if (Status_CntGm == RMST_PLAYING && !PdCtrl_Mnger->can_LkOnWithGmUsAct()) {
        // A plain onlooker studies the game without the moves held back from him.
        if (qp->stone_id.size() <= PDCNT_LKON_HOLDBACK)
            return;
        // The cut is made on a copy, so the room's record keeps all its moves. With eight moves or
        // fewer nothing would be left and no window opens; otherwise the position asked for is
        // limited to the length of the copy.
        TKZPDQiPu copy;
        copy.ini_alldata(qp);
        copy.set_StnList(&qp->stone_id, true);
        m_Host->toShowStudyDlg_PD(copy, get_RoomNum(), Now_QPNumID, is_CanDgmMsg,
                                  std::min<int32_t>(PdCtrl_Mnger->qp_now_stidx, int32_t(copy.stone_id.size())));
        return;
    }
    m_Host->toShowStudyDlg_PD(*qp, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, PdCtrl_Mnger->qp_now_stidx);
}
