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
const QByteArray *voice_Call(const TTenroResourceMIX &r, int32_t s)
{
    switch (s) {
    case 1: return &r.WAVEHANDLE_S1;
    case 2: return &r.WAVEHANDLE_S2;
    case 3: return &r.WAVEHANDLE_S3;
    case 4: return &r.WAVEHANDLE_S4;
    case 5: return &r.WAVEHANDLE_S5;
    case 6: return &r.WAVEHANDLE_S6;
    case 7: return &r.WAVEHANDLE_S7;
    case 8: return &r.WAVEHANDLE_S8;
    case 9: return &r.WAVEHANDLE_S9;
    case 10: return &r.WAVEHANDLE_S10M;
    case 20: return &r.WAVEHANDLE_S20M;
    case 30: return &r.WAVEHANDLE_S30M;
    case 40: return &r.WAVEHANDLE_S40M;
    default: return nullptr;
    }
}

QString clock_Text(int32_t secs, bool onefield)
{
    const int32_t s = secs < 0 ? 0 : secs;
    if (onefield)
        return QString::number(s);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString box_Title()
{
    return tenroText("APP_CAP") + QStringLiteral(" 【*** ") + tenroText("QXGM_CAP") + QStringLiteral(" ***】");
}
} // namespace pdcntgmrm_game

TKZPDTrsBean *TFmPDQXCntGmRm::bean() const
{
    return pdTrsBean();
}

// Boxes run from the event loop; the answer only acts when the room is still open and in the
// same game.
void TFmPDQXCntGmRm::ask(const QString &text, std::function<void(TFmPDQXCntGmRm *, bool)> then)
{
    if (!m_CntHost)
        return;
    QPointer<TFmPDQXCntGmRm> self(this);
    const int32_t serial = Gm_Serial;
    m_CntHost->ask_CntQuery(get_RoomNum(), pdcntgmrm_game::box_Title(), text, [self, serial, then](bool yes) {
        if (self && self->Gm_Serial == serial)
            then(self, yes);
    });
}

// ---- entering

void TFmPDQXCntGmRm::fill_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr,
                                const QString &susid, const QString &susnick, int32_t suslev, int32_t susscr)
{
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
    for (QTimer *t : {Timer_GmReady, Timer_HeatBeat, Timer_Cal, Timer_DisCt})
        t->stop();
}

void TFmPDQXCntGmRm::add_CntGmInfoShow()
{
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
    Status_CntGm = RMST_NONE;
    add_CntGmInfoShow();
    Label_WTName->setText(fusnick);
    Label_BKName->setText(susnick);
    setSkin_IsLkOn(true);
    if (gmdwct > 0)
        dts_RecGmRdyDwCnt(gmdwct, isgmatch);
}

void TFmPDQXCntGmRm::dts_RecIniGmPlayRm(const TPDCntGmPlayInfo &info)
{
    ++Gm_Serial;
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
    AppStdOff_Count = me == info.us1id ? info.us1apstct : me == info.us2id ? info.us2apstct : kMaxStdOff;
    add_CntGmInfoShow();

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
    TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    if (delayed) {
        for (const QString &s : aside) {
            TPDPdnDsc d;
            if (TKZPdPdnParser::doGet_PdnStUnit(s.trimmed(), d))
                qp->stone_id.append(d);
        }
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
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
            gm_UserDisNet(true);
        } else {
            PdCtrl_Mnger->Is_InDiscont = false;
            Timer_Cal->start();
            Timer_HeatBeat->start();
        }
    } else if (info.gmstus == RMST_OVER) {
        PdCtrl_Mnger->game_Over();
        GmOverRst_ShowStr = get_GmResult_ShowStr(info.gmwiner, info.winscr);
        doSet_UsIf_GmRst(info.winscr);
        add_GmInfo_ToWeb(GmOverRst_ShowStr);
        TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    }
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
        Status_CntGm = RMST_PLAYING;
        if (m_CntHost)
            m_CntHost->dts_NmGmRdyOrCnl_PD();
    }
    Is_CntGmAtch = isaddgm;
    Lbl_RdyGm->setText(tenroText(isaddgm ? "QXGM_GMADDPYVSRDY" : "QXGM_GMPYVSRDY"));
    Pnl_GmReady->move((Pnl_BdBase->width() - Pnl_GmReady->width()) / 2,
                      (Pnl_BdBase->height() - Pnl_GmReady->height()) / 2);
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
        const TTenroUserInfo *hall = u && m_Host ? m_Host->get_UserInfo_InAll(u->user_id) : nullptr;
        if (hall && m_Res) {
            const QImage face = m_Res->get_UsFace(hall->user_faceid);
            if (!face.isNull())
                img->setPixmap(QPixmap::fromImage(face));
        }
    }
    const int32_t tb = GM_RuleInfo.time_base;
    Label_LmtmInfo->setText(TTenroUtils::get_LmtmCaption(tb));
    Label_SctTmInfo->setText(
        tenroText("GAME_ONESTEPADSEC") + QStringLiteral(":")
        + tenroText("GAME_TMSNDCAP").replace(QStringLiteral("%1%"), QString::number(GM_RuleInfo.time_adsec)));
    if (Is_CntGmAtch)
        add_GmInfo_ToWeb(tenroText("QXGMMSG_GMISADGM"));
}

void TFmPDQXCntGmRm::doGm_Start(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall, int stmstp, int,
                                int)
{
    ++Gm_Serial;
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
    Status_CntGm = RMST_PLAYING;
    if (player && m_Host)
        m_Host->set_GmRsting(false);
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

    IsGmUsDsNet_Fst = GmUserObj_Fst && !is_UserInHall(GmUserObj_Fst->user_id);
    IsGmUsDsNet_Sct = GmUserObj_Sct && !is_UserInHall(GmUserObj_Sct->user_id);
    if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct) {
        PdCtrl_Mnger->Is_InDiscont = true;
        gm_UserDisNet(true);
    } else {
        Timer_Cal->start();
        if (player) {
            Timer_HeatBeat->start();
            WBSUtil_Chat->add_WebShowMsg(
                TKZWebMsgUtil::get_RmNtWebMsg(tenroText(seat == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO")));
        }
    }
    ++Now_QPNumID;
    add_Std_OffNote();
    if (m_CntHost && m_Host && m_CntHost->is_ActiveRoom(get_RoomNum()))
        m_Host->update_FormCaption();
}

// ---- moves

void TFmPDQXCntGmRm::doGm_GoStn_Self()
{
    Timer_Cal->stop();
    const bool moverfst = !PdCtrl_Mnger->Is_GmFstTurn;
    TKZHanvoGmTmMng &t = moverfst ? GmTm_Fst : GmTm_Sct;
    // A clock already run out earns no increment: the time-out follows the move at once.
    const bool overtime = t.tm_remall < 0;
    const int32_t newtm = overtime ? t.tm_remall : t.tm_remall + GM_RuleInfo.time_adsec;
    GmTmMng_ReSetTmVal(moverfst, newtm);
    const QString smp = PdCtrl_Mnger->get_LastMvPdnStr(true);
    if (!smp.isEmpty())
        TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, smp, true);
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_GmMvStn(get_RoomNum(), own_Id(), overtime ? 0 : newtm, PdCtrl_Mnger->get_LastMvPdnStr(false));
    if (overtime) {
        dts_SfGmOver_TmFw();
        return;
    }
    do_Verdict();
}

// The board's verdict after a move; a game that goes on gets its buttons and clock back.
void TFmPDQXCntGmRm::do_Verdict()
{
    QString text;
    const int32_t v = CKZPDLogicDef::get_PdnRstByBdRst(PdCtrl_Mnger->get_NowBoardResult(text));
    if (!text.isEmpty())
        WBSUtil_Chat->add_WebShowMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(text));
    const int32_t seat = is_SelfIsFirst();
    if (v == PDNRST_EQ) {
        do_SfGmOver_SfSysStdOff();
    } else if (v == PDNRST_WTWIN || v == PDNRST_BKWIN) {
        const bool won = (v == PDNRST_WTWIN) == (seat == 1);
        won ? do_SfGmOver_SfSysWin() : do_SfGmOver_SfSysLoss();
    } else {
        set_ButtonOpe();
        Timer_Cal->start();
    }
}

void TFmPDQXCntGmRm::set_MoverClock(int32_t lftm)
{
    const bool moverfst = !PdCtrl_Mnger->Is_GmFstTurn;
    GmTmMng_ReSetTmVal(moverfst, lftm);
}

void TFmPDQXCntGmRm::doGm_GoStn_Other(const QString &pdnstr, int32_t lftm)
{
    if (Status_CntGm != RMST_PLAYING)
        return;
    const bool wasrunning = Timer_Cal->isActive();
    QString out;
    const int32_t r = PdCtrl_Mnger->doGoStep_Other(pdnstr, out);
    if (r == PDGMSTP_NOMOVE) {
        // Not a move: nothing changes.
        return;
    }
    Timer_Cal->stop();
    (void)wasrunning;
    if (is_SelfGmUser()) {
        if (!out.isEmpty())
            TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, out, PdCtrl_Mnger->UsLkOn_Md != PDLKON_BROWSE);
    } else {
        const TKZPDQiPu *qp = qp_Record();
        const qsizetype len = qp->stone_id.size();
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
        Timer_Cal->start();
        return;
    }
    QString text;
    const int32_t v = CKZPDLogicDef::get_PdnRstByBdRst(PdCtrl_Mnger->get_NowBoardResult(text));
    if (!text.isEmpty())
        WBSUtil_Chat->add_WebShowMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(text));
    const int32_t seat = is_SelfIsFirst();
    if (v == PDNRST_EQ) {
        do_SfGmOver_SfSysStdOff();
    } else if (v == PDNRST_WTWIN || v == PDNRST_BKWIN) {
        const bool won = (v == PDNRST_WTWIN) == (seat == 1);
        won ? do_SfGmOver_SfSysWin() : do_SfGmOver_SfSysLoss();
    } else {
        set_MoverClock(lftm);
        set_ButtonOpe();
        Timer_Cal->start();
    }
}

void TFmPDQXCntGmRm::do_SfGmOver_SfSysWin()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_SfWin(get_RoomNum());
}

void TFmPDQXCntGmRm::do_SfGmOver_SfSysLoss()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_RuleOVF(get_RoomNum());
}

void TFmPDQXCntGmRm::do_SfGmOver_SfSysStdOff()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_SysRuEql(get_RoomNum());
}

void TFmPDQXCntGmRm::doGm_Pause()
{
    if (PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY)
        return;
    Timer_Cal->stop();
    PdCtrl_Mnger->game_Pause();
    set_ButtonOpe();
}

void TFmPDQXCntGmRm::doGm_Continue()
{
    if (PdCtrl_Mnger->Mng_Mode != PDMNG_GMPAUSE)
        return;
    PdCtrl_Mnger->game_Continue();
    Timer_Cal->start();
    set_ButtonOpe();
}

// ---- clocks

void TFmPDQXCntGmRm::Timer_CalTimer()
{
    const bool fst = PdCtrl_Mnger->Is_GmFstTurn;
    TKZHanvoGmTmMng &t = fst ? GmTm_Fst : GmTm_Sct;
    if (t.tm_remall >= 0) {
        --t.tm_remall;
        if (t.tm_remall < 60)
            GmTmMng_SctSound(t.tm_remall);
        GmTmMng_OnlyShow(fst, true);
        return;
    }
    // Run out: the clock stops; only the owner of that clock reports it.
    Timer_Cal->stop();
    if (is_SelfIsFirst() == (fst ? 1 : 2) && is_SelfPlayGming())
        dts_SfGmOver_TmFw();
}

void TFmPDQXCntGmRm::dts_SfGmOver_TmFw()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_TmOVF(get_RoomNum());
    if (IS_SDPLAY && m_Res)
        play_Wave(m_Res->WAVEHANDLE_CSPF);
}

void TFmPDQXCntGmRm::play_Wave(const QByteArray &wave)
{
    if (m_BdHost && !wave.isEmpty())
        m_BdHost->play_PDSound(wave);
}

void TFmPDQXCntGmRm::GmTmMng_OnlyShow(bool isfst, bool isenb)
{
    const TKZHanvoGmTmMng &t = isfst ? GmTm_Fst : GmTm_Sct;
    QLabel *l = isfst ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
    bool &onefield = Clock_OneField[isfst ? 0 : 1];
    // Under ten seconds the running clock shows the seconds alone, for the rest of the room's life.
    if (isenb && t.tm_remall < 10)
        onefield = true;
    l->setText(pdcntgmrm_game::clock_Text(t.tm_remall, onefield));
    l->setEnabled(isenb);
}

void TFmPDQXCntGmRm::GmTmMng_ReSetTmVal(bool isfst, int32_t rmtm)
{
    (isfst ? GmTm_Fst : GmTm_Sct).tm_remall = rmtm;
    GmTmMng_OnlyShow(true, !isfst);
    GmTmMng_OnlyShow(false, isfst);
}

void TFmPDQXCntGmRm::GmTmMng_SctSound(int32_t scnd)
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if ((st && st->INFO_CLOSESNDSD) || !IS_SDPLAY || !m_Res)
        return;
    if (const QByteArray *w = pdcntgmrm_game::voice_Call(*m_Res, scnd))
        play_Wave(*w);
}

void TFmPDQXCntGmRm::Timer_HeatBeatTimer()
{
    const int32_t seat = is_SelfIsFirst();
    if ((seat == 1 || seat == 2) && m_Host)
        m_Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), (seat == 1 ? GmTm_Fst : GmTm_Sct).tm_remall, 1);
}

// ---- draw offers and resignation

void TFmPDQXCntGmRm::doGm_GmToEq_Apply()
{
    Btn_ToStdOff->setEnabled(false);
    if (!is_SelfGmUser() || PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY || Timer_DisCt->isActive()
        || !PdCtrl_Mnger->Game_Turn)
        return;
    if (AppStdOff_Count >= kMaxStdOff) {
        add_GmInfo_ToWeb(tenroText("MSG_GMRMSTDOFFOVF"));
        return;
    }
    QString note;
    if (const TKZQXGameInfo *gm = m_CntHost ? m_CntHost->get_CntGameInfo(QXCTGM_SeqId) : nullptr) {
        const QString s = const_cast<TKZQXGameInfo *>(gm)->get_GmStdOff_OpeShowStr(Is_CntGmAtch);
        if (!s.isEmpty())
            note = QStringLiteral(" 【 ") + s + QStringLiteral(" 】 ");
    }
    ask(note + tenroText("MSG_ASAPPSTDOFF"), [](TFmPDQXCntGmRm *rm, bool yes) {
        // The game may have moved on while the box was open.
        if (!yes || rm->AppStdOff_Count >= kMaxStdOff || rm->PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY
            || rm->Timer_DisCt->isActive()) {
            rm->set_ButtonOpe();
            return;
        }
        rm->doGm_Pause();
        ++rm->AppStdOff_Count;
        if (TKZPDTrsBean *b = rm->bean())
            b->dSnd_QXPDGm_EquApplay(rm->get_RoomNum());
        rm->add_GmInfo_ToWeb(
            rm->AppStdOff_Count < kMaxStdOff
                ? tenroText("MSG_GMRMSTDOFF")
                      .replace(QStringLiteral("%1%"), QString::number(kMaxStdOff))
                      .replace(QStringLiteral("%2%"), QString::number(kMaxStdOff - rm->AppStdOff_Count))
                : tenroText("MSG_GMRMSTDOFFOVF"));
        rm->set_ButtonOpe();
    });
}

void TFmPDQXCntGmRm::doGm_GmToEq_RecAp(const QString &usid)
{
    if (is_SelfPlayGming()) {
        QString note;
        if (const TKZQXGameInfo *gm = m_CntHost ? m_CntHost->get_CntGameInfo(QXCTGM_SeqId) : nullptr) {
            const QString s = const_cast<TKZQXGameInfo *>(gm)->get_GmStdOff_OpeShowStr(Is_CntGmAtch);
            if (!s.isEmpty())
                note = QStringLiteral(" 【 ") + s + QStringLiteral(" 】 ");
        }
        ask(note + tenroText("MSG_APPSTDOFF"), [](TFmPDQXCntGmRm *rm, bool yes) {
            if (yes)
                rm->doGm_Pause();
            if (TKZPDTrsBean *b = rm->bean())
                b->dSnd_QXPDGm_EquRst(rm->get_RoomNum(), yes);
        });
        return;
    }
    const QString who = GmUserObj_Fst && usid != GmUserObj_Fst->user_id
                            ? (GmUserObj_Sct ? GmUserObj_Sct->user_id : QString())
                            : (GmUserObj_Fst ? GmUserObj_Fst->user_id : QString());
    add_GmInfo_ToWeb(tenroText("MSG_APPSTDOFFUS").replace(QStringLiteral("%1%"), bracket_Nick(who)));
}

void TFmPDQXCntGmRm::doGm_GmToEq_RecRst(const QString &usid, bool isagree)
{
    add_GmInfo_ToWeb(tenroText(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO")
                         .replace(QStringLiteral("%1%"), bracket_Nick(usid)));
    if (!isagree)
        doGm_Continue();
}

void TFmPDQXCntGmRm::dts_SfGmOver_Snd()
{
    if (!is_SelfPlayGming())
        return;
    ask(tenroText("MSG_QXCNTACQSURRD"), [](TFmPDQXCntGmRm *rm, bool yes) {
        if (yes && rm->is_SelfPlayGming())
            rm->do_SfGmOver_SelfSurnd();
    });
}

void TFmPDQXCntGmRm::do_SfGmOver_SelfSurnd()
{
    doGm_Pause();
    Btn_ToLoss->setEnabled(false);
    if (TKZPDTrsBean *b = bean())
        b->dSnd_QXPDGm_Surnd(get_RoomNum());
}

// ---- buttons and skins

void TFmPDQXCntGmRm::set_ButtonOpe()
{
    Btn_RExtRoom->setEnabled(true);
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
    if (Status_CntGm == RMST_OVER || (Status_CntGm == RMST_PLAYING && !player)) {
        for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_RStudy})
            b->setEnabled(true);
        return;
    }
    if (PdCtrl_Mnger->Mng_Mode != PDMNG_GMPLAY)
        return;
    Btn_ToLoss->setEnabled(true);
    Btn_ToStdOff->setEnabled(PdCtrl_Mnger->Game_Turn && !Timer_DisCt->isActive() && AppStdOff_Count < kMaxStdOff);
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

// ---- browsing

void TFmPDQXCntGmRm::select_GridCell(int32_t col, int32_t row)
{
    if (col < 0 || row < 0 || row >= StGrid_Stmv->rowCount() || col >= StGrid_Stmv->columnCount())
        return;
    StGrid_Stmv->setCurrentCell(row, col);
}

void TFmPDQXCntGmRm::select_MoveCell(int32_t stidx)
{
    int32_t col = -1, row = -1;
    TKZPDQiPuGrid::get_GridColRow(stidx, qp_Record(), col, row);
    select_GridCell(col, row);
}

void TFmPDQXCntGmRm::do_QPShow_FNowIdx()
{
    select_MoveCell(PdCtrl_Mnger->qp_now_stidx);
}

bool TFmPDQXCntGmRm::goQP_Start()
{
    if (!PdCtrl_Mnger->goGmQP_Start())
        return false;
    select_GridCell(0, 0);
    return true;
}

bool TFmPDQXCntGmRm::goQP_Pres()
{
    if (!PdCtrl_Mnger->goGmQP_Pres())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDQXCntGmRm::goQP_Next()
{
    if (!PdCtrl_Mnger->goGmQP_Next())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDQXCntGmRm::goQP_End()
{
    if (!PdCtrl_Mnger->goGmQP_End())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDQXCntGmRm::goQP_Jump(int32_t jmpto)
{
    if (!PdCtrl_Mnger->goGmQP_Jump(jmpto))
        return false;
    do_QPShow_FNowIdx();
    return true;
}

void TFmPDQXCntGmRm::StGrid_StmvCellPress(int32_t row, int32_t col)
{
    auto cell = [this](int32_t c, int32_t r) {
        const QTableWidgetItem *it = StGrid_Stmv->item(r, c);
        return it ? it->text() : QString();
    };
    if (StGrid_Stmv->rowCount() < 1 || cell(0, 0) != QLatin1String("1") || row < 0 || col < 0
        || row >= StGrid_Stmv->rowCount() || col > 2)
        return;
    int32_t c = col, r = row;
    const QString hit = cell(col, row);
    if (hit == QLatin1String("...")) {
        c = 0;
        r = 0;
    } else if (hit.isEmpty() && col == 2) {
        c = 1;
    } else if (!hit.isEmpty() && col == 0) {
        c = 1;
        if (cell(1, row) == QLatin1String("...")) {
            c = 0;
            r = 0;
        }
    }
    select_GridCell(c, r);
    const int32_t idx = TKZPDQiPuGrid::get_GridSelIdx(c, r, qp_Record());
    if (idx >= 0)
        goQP_Jump(idx);
}

void TFmPDQXCntGmRm::crt_StudyWindow()
{
    TKZPDQiPu *qp = qp_Record();
    if (Status_CntGm == RMST_NONE || !qp || qp->stone_id.isEmpty() || !m_Host)
        return;
    if (Status_CntGm == RMST_PLAYING && !PdCtrl_Mnger->can_LkOnWithGmUsAct()) {
        // A plain onlooker studies the game without the moves held back from him.
        if (qp->stone_id.size() <= PDCNT_LKON_HOLDBACK)
            return;
        TKZPDQiPu copy;
        copy.ini_alldata(qp);
        copy.set_StnList(&qp->stone_id, true);
        m_Host->toShowStudyDlg_PD(copy, get_RoomNum(), Now_QPNumID, is_CanDgmMsg,
                                  std::min<int32_t>(PdCtrl_Mnger->qp_now_stidx, int32_t(copy.stone_id.size())));
        return;
    }
    m_Host->toShowStudyDlg_PD(*qp, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, PdCtrl_Mnger->qp_now_stidx);
}
