#include "CFmPDQXNmGmPlayRm.h"

#include "CKZPDGmPlyMnger.h"
#include "CKZPDLogicDef.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZWebMsgUtil.h"
#include "CKZPDTrsBean.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IPDBoardHost.h"
#include "IPDPlayRoomHost.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "CKZImgGdiBitBtn.h"
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

// The game flow of the draughts play room: conditions, start, moves, clocks, take-back, draw
// offers, resignation, claims by the board rules and the end of the game.

namespace pdplayroom_game {
// A tick this early still counts its second: timers fire a little before or after their time.
constexpr int64_t kTickSlackMs = 250;
} // namespace pdplayroom_game

using namespace pdplayroom_game;

// ---- arranging a game

void TFmPDQXNmGmPlayRm::ini_RmInfo(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid)
{
    ++Gm_Serial;
    Questions->game_Ended();
    set_RoomNum(rmid);
    GM_RuleInfo.ini_NGmInfo(gmtype);
    RmOwner_UsId = rmownusid;
    RmChg_UsId = rmchgusid;
    add_userList(rmownusid, rmchgusid);
    if (is_SelfRmOwner())
        dtsDlg_Consult(GM_RuleInfo, true);
}

void TFmPDQXNmGmPlayRm::dtsDlg_Consult(const TKZPDGmRuleIf &gmruif, bool fstshow)
{
    if (!m_Host)
        return;
    // A newer proposal makes the answer to an older box meaningless.
    const int32_t serial = ++Gm_Serial;
    Questions->game_Ended();
    QPointer<TFmPDQXNmGmPlayRm> self(this);
    m_Host->ask_GmConsult_PD(get_RoomNum(), RmOwner_UsId, RmChg_UsId, gmruif, fstshow,
                             [self, serial, fstshow](int32_t r, const TKZPDGmRuleIf &rule) {
                                 if (!self || self->Gm_Serial != serial || self->Status_CntGm == RMST_PLAYING)
                                     return;
                                 TFmPDQXNmGmPlayRm *rm = self;
                                 // the other player went: nobody to answer
                                 if (r < 0)
                                     return;
                                 if (r == 2) {
                                     if (TKZPDTrsBean *b = rm->bean())
                                         b->dSnd_NGm_ConsultRst(1, rm->get_RoomNum());
                                     return;
                                 }
                                 if (r == 1 && !fstshow) {
                                     if (!rm->is_SelfRmOwner()) {
                                         if (TKZPDTrsBean *b = rm->bean())
                                             b->dSnd_NGm_ConsultRst(0, rm->get_RoomNum());
                                         return;
                                     }
                                     // The owner accepts the other's proposal as shown, colours from his side.
                                     rm->GM_RuleInfo.set_Rule(&rule, false);
                                     rm->do_ColourDecision();
                                     return;
                                 }
                                 rm->GM_RuleInfo.set_Rule(&rule, false);
                                 std::unique_ptr<TKZQXNGmConsule> c = rm->GM_RuleInfo.get_ConstNetObj();
                                 c->rmid = rm->get_RoomNum();
                                 if (TKZPDTrsBean *b = rm->bean())
                                     b->dSnd_NGm_Consult(*c);
                             });
}

void TFmPDQXNmGmPlayRm::do_ColourDecision()
{
    int32_t col = GM_RuleInfo.stone_col;
    if (col != 1 && col != 2) {
        // A fair draw, not the parity of the current second: with that the owner would pick his
        // colour by the moment he clicks start.
        const int32_t r = Rnd_Col ? Rnd_Col() : int32_t(QRandomGenerator::global()->bounded(2));
        col = r == 0 ? 1 : 2;
        GM_RuleInfo.stone_col = col;
    }
    if (TKZPDTrsBean *b = bean())
        b->dSnd_NGm_FstUser(get_RoomNum(), col == 1 ? RmOwner_UsId : RmChg_UsId);
}

void TFmPDQXNmGmPlayRm::doNt_Rec_CsultRst(int32_t ctrst)
{
    if (!is_SelfRmGmUs())
        return;
    if (ctrst == 1) {
        ++Gm_Serial;
        Questions->game_Ended();
        Questions->game_Ended();
        add_GmInfo_ToWeb(tenroText("MSG_GAMEPLAYCANCEL"));
    } else if (ctrst == 0 && is_SelfRmOwner()) {
        do_ColourDecision();
    }
}

// ---- start

void TFmPDQXNmGmPlayRm::reset_ForGame()
{
    for (QLabel *l : {Img_RstF_WT, Img_RstF_BK, Img_RstF_EQ})
        l->hide();
    SpTm_Wt_AllTm->show();
    SpTm_BK_AllTm->show();
    GmOverRst_ShowStr.clear();
    GmOverRst_Code.clear();
    Timer_DisCt->stop();
    Timer_HeatBeat->stop();
    cal_Stop();
    SpTm_DisCnt->hide();
}

void TFmPDQXNmGmPlayRm::fill_Players(const QString &fstusid, const QString &sctusid)
{
    gmusid_fst = fstusid;
    gmusid_sct = sctusid;
    auto copy = [this](const QString &id, bool &missing) {
        auto u = std::make_unique<TTenroUserInfo>();
        u->user_id = id;
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        const TTenroUserInfo *h = me && me->user_id == id ? me : (m_Host ? m_Host->get_UserInfo_InAll(id) : nullptr);
        if (h)
            u->update_User(h);
        missing = !is_UserInHall(id);
        return u;
    };
    GmUserObj_Fst = copy(fstusid, Fst_Missing);
    GmUserObj_Sct = copy(sctusid, Sct_Missing);
}

void TFmPDQXNmGmPlayRm::start_Clocks(int32_t fstlftm, int32_t sctlftm)
{
    for (TKZHanvoGmTmMng *t : {&GmTm_Fst, &GmTm_Sct}) {
        t->tm_all = GM_RuleInfo.time_base;
        t->tm_stp = GM_RuleInfo.time_adsec;
    }
    GmTm_Fst.tm_remall = fstlftm;
    GmTm_Sct.tm_remall = sctlftm;
    // A clock that has already run under ten seconds shows the seconds alone, as it did on the
    // screens that saw it run there (a watcher who comes later, a player who comes back).
    for (int i : {0, 1}) {
        const int32_t left = (i == 0 ? GmTm_Fst : GmTm_Sct).tm_remall;
        if (left <= 9 && left < GM_RuleInfo.time_base && (left >= 0 || Look.overtimeOneField))
            Clock_OneField[i] = true;
    }
}

void TFmPDQXNmGmPlayRm::set_QPProp(int32_t rstcode)
{
    TKZPDQiPu *qp = qp_Record();
    if (!qp)
        return;
    qp->set_QPProp_WithGm(GM_RuleInfo.get_GmTpShowStr(), TTenroUtils::get_NowDatetimeString(),
                          GmUserObj_Fst ? GmUserObj_Fst->user_nickname : QString(),
                          QString::number(GmUserObj_Fst ? GmUserObj_Fst->us_pd_level : 0),
                          GmUserObj_Sct ? GmUserObj_Sct->user_nickname : QString(),
                          QString::number(GmUserObj_Sct ? GmUserObj_Sct->us_pd_level : 0), GmTm_Fst.tm_all,
                          GmTm_Fst.tm_stp, rstcode);
}

void TFmPDQXNmGmPlayRm::doGm_Start(const QString &fstusid, const QString &sctusid, const TKZQXNGmConsule &ngmcsobj)
{
    ++Gm_Serial;
    Questions->game_Ended();
    reset_ForGame();
    fill_Players(fstusid, sctusid);
    GM_RuleInfo.set_Rule(&ngmcsobj);
    const int32_t seat = is_SelfIsFirst();
    if (seat == 1 || seat == 2)
        GM_RuleInfo.stone_col = seat;
    start_Clocks(GM_RuleInfo.time_base, GM_RuleInfo.time_base);
    Reg_Count = GM_RuleInfo.regt_count;
    AppStdOff_Count = 0;
    Own_Unconfirmed = 0;
    Status_CntGm = RMST_PLAYING;
    const bool player = seat == 1 || seat == 2;
    if (player && m_Host)
        m_Host->set_GmRsting(false);
    PdCtrl_Mnger->game_Start(GM_RuleInfo, fstusid, sctusid);
    set_QPProp(PDNRST_NONE);
    set_GmUsRmShowInfo();
    TKZPDQiPuGrid::doSGrid_DelAllPdn(StGrid_Stmv);
    setSkin_IsLkOn(!player);
    set_GmUsPnlOrder();
    set_UserListGMOrder();
    GmTmMng_ReSetTmVal(false, GmTm_Sct.tm_remall);
    if (player)
        set_BtmToolsVisible(true);
    if (Fst_Missing || Sct_Missing) {
        PdCtrl_Mnger->Is_InDiscont = true;
        gm_UserDisNet(true);
    } else {
        cal_Start();
        if (player) {
            Timer_HeatBeat->start();
            add_GmInfo_ToWeb(tenroText(seat == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
        }
    }
    ++Now_QPNumID;
    if (m_Host)
        m_Host->update_FormCaption();
    set_ButtonOpe();
}

void TFmPDQXNmGmPlayRm::set_GmUsRmShowInfo()
{
    auto shown = [](const TTenroUserInfo *u) {
        return u ? u->user_nickname + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserPDLevelString(u->us_pd_level))
                 : QString();
    };
    Label_WTName->setText(shown(GmUserObj_Fst.get()));
    Label_BKName->setText(shown(GmUserObj_Sct.get()));
    GmTmMng_OnlyShow(true, true);
    GmTmMng_OnlyShow(false, false);
    auto face = [this](QLabel *img, const TTenroUserInfo *u, bool missing) {
        if (!m_Res || !u || missing)
            return;
        const QImage f = m_Res->get_UsFace(u->user_faceid);
        if (!f.isNull())
            img->setPixmap(QPixmap::fromImage(f));
    };
    face(Image_WTFace, GmUserObj_Fst.get(), Fst_Missing);
    face(Image_BKFace, GmUserObj_Sct.get(), Sct_Missing);
    show_TimeRule();
    if (GM_RuleInfo.regt_count > 0)
        add_GmInfo_ToWeb(
            tenroText("GAME_PMTREGRET") + QStringLiteral(" :")
            + tenroText("GAME_TMSCTCAP").replace(QStringLiteral("%1%"), QString::number(GM_RuleInfo.regt_count)));
}

// ---- moves

void TFmPDQXNmGmPlayRm::doGm_GoStn_Other(const QString &pdnstr, int32_t lftm)
{
    if (Status_CntGm != RMST_PLAYING)
        return;
    const bool wasrunning = Timer_Cal->isActive();
    cal_Stop();
    QString out;
    const int32_t r = PdCtrl_Mnger->doGoStep_Other(pdnstr, out);
    if (r == PDGMSTP_NOMOVE) {
        // Not a move: nothing changes.
        if (wasrunning)
            cal_Start();
        return;
    }
    if (!out.isEmpty())
        TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, out, PdCtrl_Mnger->UsLkOn_Md != PDLKON_BROWSE);
    if (r == PDGMSTP_REFUSED)
        add_GmInfo_ToWeb(tenroText("MSG_PDBDOUTSTEP"));
    const bool moverfst = !PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_ReSetTmVal(moverfst, lftm);
    if (!is_SelfPlayGming()) {
        if (is_SelfGmUser())
            set_ButtonOpe();
        cal_Start();
        return;
    }
    do_Verdict();
}

// ---- clocks

int64_t TFmPDQXNmGmPlayRm::cal_NowMs() const
{
    if (Cal_Now)
        return Cal_Now();
    return TTenroUtils::get_SteadyMs();
}

int64_t TFmPDQXNmGmPlayRm::cal_MsgMs() const
{
    return cal_NowMs() - tenro_MsgAgeMs();
}

void TFmPDQXNmGmPlayRm::cal_Start()
{
    Cal_Anchor = cal_MsgMs();
    Cal_Done = 0;
    Timer_Cal->start();
}

void TFmPDQXNmGmPlayRm::cal_Stop()
{
    // Every whole second that passed is charged before the clock stands, however late its tick:
    // every screen stands at the seconds that passed to the same message.
    if (Timer_Cal->isActive()) {
        cal_CatchUp(-tenro_MsgAgeMs());
        // A tick within its slack charged a second not yet over: it is given back.
        const bool fst = PdCtrl_Mnger->Is_GmFstTurn;
        TKZHanvoGmTmMng &t = fst ? GmTm_Fst : GmTm_Sct;
        if (Timer_Cal->isActive() && Cal_Done > 0 && cal_MsgMs() - Cal_Anchor < Cal_Done * 1000 && t.tm_remall >= 0) {
            ++t.tm_remall;
            --Cal_Done;
            GmTmMng_OnlyShow(fst, true);
        }
    }
    Timer_Cal->stop();
}

void TFmPDQXNmGmPlayRm::clock_StartAfterOwnAnswer()
{
    // The asker's screen and the watchers' run his clock again when the answer has come through
    // the server, a round trip after the click here: so does this one.
    cal_Start();
    Cal_Anchor += Link_Delay.ms();
}

bool TFmPDQXNmGmPlayRm::clock_ChargeToServer()
{
    if (!Timer_Cal->isActive() || PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY)
        return true;
    // The server's count of the turn began a round trip before this screen's: the move came down
    // the link, and the question goes up it. Its whole seconds are charged, no more.
    Cal_Anchor -= Link_Delay.ms();
    cal_CatchUp(0);
    return PdCtrl_Mnger->Mng_Mode == PDMNG_GMPLAY && Timer_Cal->isActive();
}

void TFmPDQXNmGmPlayRm::Timer_CalTimer()
{
    cal_CatchUp(kTickSlackMs);
}

void TFmPDQXNmGmPlayRm::cal_CatchUp(int64_t slackMs)
{
    // Every whole second that passed since the clock started counts, however late the tick.
    const int64_t due = (cal_NowMs() - Cal_Anchor + slackMs) / 1000;
    const int64_t n = std::min<int64_t>(due - Cal_Done, 86400);
    Cal_Done = std::max(Cal_Done, due);
    const int32_t serial = Gm_Serial;
    for (int64_t i = 0; i < n && Timer_Cal->isActive() && serial == Gm_Serial; ++i)
        clock_Tick();
}

// ---- take-back

void TFmPDQXNmGmPlayRm::doGm_RegSt_Apply()
{
    Btn_Regret->setEnabled(false);
    if (PdCtrl_Mnger->the_board->play_history.mvhis_lst.size() <= 1 || !is_SelfGmUser())
        return;
    if (PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY || Timer_DisCt->isActive() || Reg_Count <= 0 || !PdCtrl_Mnger->Game_Turn)
        return;
    if (!clock_ChargeToServer())
        return;
    doGm_Pause();
    --Reg_Count;
    if (TKZPDTrsBean *b = bean())
        b->dSnd_NGm_RBackApplay(get_RoomNum());
}

void TFmPDQXNmGmPlayRm::doGm_RegSt_RecAp(const QString &usid)
{
    // The asker's clock stands on his screen from his request to the answer: here too, and at the
    // watchers', so that every screen goes on from the same time.
    if (is_SelfPlayGming()) {
        doGm_Pause();
        ask(QStringLiteral("MSG_GOREGRET"), [](TFmPDQXNmGmPlayRm *rm, bool yes) {
            if (yes)
                rm->doGm_doReg_St();
            if (TKZPDTrsBean *b = rm->bean())
                b->dSnd_NGm_RBackRst(rm->get_RoomNum(), yes);
            rm->add_GmInfo_ToWeb(
                get_AnswerLine(QStringLiteral("【 ") + get_OwnNick() + QStringLiteral(" 】"), false, yes));
            rm->continue_AfterOwnAnswer();
        });
        return;
    }
    add_GmInfo_ToWeb(QStringLiteral("【 ") + nick_Of(usid) + QStringLiteral(" 】") + QStringLiteral("  ")
                     + tenroText("MSG_APPREGRET"));
    if (Status_CntGm == RMST_PLAYING)
        stand_WatchedClocks();
}

void TFmPDQXNmGmPlayRm::stand_WatchedClocks()
{
    clock_Stop();
    // As on the players' screens: the clock of the side to move stands lit. A watcher who came in
    // during the question has not seen a tick light it yet.
    const bool fst = PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_OnlyShow(true, fst);
    GmTmMng_OnlyShow(false, !fst);
}

void TFmPDQXNmGmPlayRm::doGm_RegSt_RecRst(const QString &usid, bool isagree)
{
    add_GmInfo_ToWeb(get_AnswerLine(QStringLiteral("【 ") + nick_Of(usid) + QStringLiteral(" 】"), false, isagree));
    if (isagree)
        doGm_doReg_St();
    if (is_SelfPlayGming()) {
        doGm_Continue();
        PdCtrl_Mnger->doParse_NowBd();
        PdCtrl_Mnger->doDraw_NowBd();
        set_ButtonOpe();
    } else if (Status_CntGm == RMST_PLAYING && !PdCtrl_Mnger->Is_InDiscont) {
        clock_Start();
    }
}

void TFmPDQXNmGmPlayRm::doGm_doReg_St()
{
    TKZPDQiPu *qp = qp_Record();
    for (int i = 0; i < 2; ++i) {
        PdCtrl_Mnger->goBack_OneStepBase();
        TKZPDQiPuGrid::doSGrid_DelLstPdn(StGrid_Stmv);
        if (qp)
            qp->del_LastMvDsc();
    }
    if (!is_SelfPlayGming() && qp) {
        const int32_t n = int32_t(qp->stone_id.size());
        if (PdCtrl_Mnger->qp_now_stidx >= n) {
            PdCtrl_Mnger->qp_now_stidx = n;
            PdCtrl_Mnger->UsLkOn_Md = PDLKON_FOLLOW;
        }
    }
}

// ---- draw offers

void TFmPDQXNmGmPlayRm::doGm_GmToEq_Apply()
{
    apply_StdOff(Btn_StandOff, false, {});
}

void TFmPDQXNmGmPlayRm::doGm_GmToEq_RecAp(const QString &usid)
{
    if (is_SelfPlayGming()) {
        answer_StdOff(QString());
        return;
    }
    add_GmInfo_ToWeb(turn_Key("MSG_APPSTDOFFUS", nick_Of(usid)));
    // The players' clocks stand until the answer: so do the watched ones.
    if (Status_CntGm == RMST_PLAYING)
        stand_WatchedClocks();
}

void TFmPDQXNmGmPlayRm::doGm_GmToEq_RecRst(const QString &usid, bool isagree)
{
    add_GmInfo_ToWeb(turn_Key(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO", nick_Of(usid)));
    if (is_SelfPlayGming() && !isagree)
        doGm_Continue();
    else if (!is_SelfPlayGming() && !isagree && Status_CntGm == RMST_PLAYING)
        clock_Start();
}

// ---- resignation and leaving

void TFmPDQXNmGmPlayRm::to_CloseRoom()
{
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    if (!m_Host)
        return;
    QPointer<TFmPDQXNmGmPlayRm> self(this);
    const QString text = tenroText("MSG_QTRMINGMING") + QStringLiteral("  ") + tenroText("MSG_ACQSURE");
    m_Host->ask_Query_IC(text, text, [self](bool yes) {
        if (self && yes)
            self->exit_Room();
    });
}

// ---- the end of a game

void TFmPDQXNmGmPlayRm::doGm_Over(const QString &, const QString &ovrst)
{
    ++Gm_Serial;
    Questions->game_Ended();
    Status_CntGm = RMST_OVER;
    const bool player = is_SelfGmUser();
    PdCtrl_Mnger->game_Over();
    Timer_HeatBeat->stop();
    cal_Stop();
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    GmOverRst_Code = ovrst;
    GmOverRst_ShowStr = TKZPDQiPu::get_GameOverString(ovrst);
    doSet_UsIf_GmRst(ovrst);
    add_GmInfo_ToWeb(GmOverRst_ShowStr);
    setSkin_IsLkOn(true);
    set_ButtonOpe();
    if (player)
        do_Save_GmQp(ovrst);
    if (m_Host)
        m_Host->update_FormCaption();
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (st && st->INFO_USER_IsOverFlash && m_Host)
        m_Host->showDlg_Flash(get_GameOverFlashId(ovrst));
    refresh_UsScmDgm();
}

// ---- buttons and skin

void TFmPDQXNmGmPlayRm::set_ButtonOpe()
{
    for (TKZImgGdiBitBtn *b : {Btn_BgDiscuss, Btn_RStudy, Btn_Regret, Btn_StandOff, Btn_ToLoss, SBtn_goStart,
                               SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_TrsBoard, Btn_ShowCodP})
        b->setEnabled(false);
    if (Status_CntGm == RMST_NONE)
        return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    const bool player = is_SelfPlayGming();
    if (Status_CntGm == RMST_OVER || (Status_CntGm == RMST_PLAYING && !player)) {
        for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy})
            b->setEnabled(true);
        return;
    }
    if (Status_CntGm != RMST_PLAYING || Timer_DisCt->isActive())
        return;
    Btn_ToLoss->setEnabled(true);
    if (PdCtrl_Mnger->Mng_Mode == PDMNG_GMPLAY && PdCtrl_Mnger->Game_Turn) {
        Btn_Regret->setEnabled(PdCtrl_Mnger->the_board->play_history.mvhis_lst.size() > 1 && Reg_Count > 0);
        Btn_StandOff->setEnabled(AppStdOff_Count < TTenroUtils::STDOFF_MAX);
    }
}

void TFmPDQXNmGmPlayRm::setSkin_IsLkOn(bool islkon)
{
    RmTp_IsLkON = islkon;
    StGrid_Stmv->setEnabled(Status_CntGm != RMST_NONE && islkon);
    Pnl_Lft_BtmTlGm->setVisible(!islkon);
    Pnl_Lft_BtmTlLkOn->setVisible(islkon);
    PdCtrl_Mnger->game_setSelfActor(islkon ? -1 : (own_Id() == gmusid_fst ? 1 : 2));
    set_ButtonOpe();
}

void TFmPDQXNmGmPlayRm::crt_StudyWindow()
{
    TKZPDQiPu *qp = qp_Record();
    if (Status_CntGm == RMST_NONE || !qp || !m_Host)
        return;
    m_Host->toShowStudyDlg_PD(*qp, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, PdCtrl_Mnger->qp_now_stidx);
}
