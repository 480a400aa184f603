// The contest zone tab: made with every hall, after it, on page 1; it receives the official
// contest replies first and passes what it does not handle to the window's own keeping.
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CDlgSelfMnyBox.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntGmMng.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CKZShellDlgCreator.h"
#include "CKZShellTradeLinks.h"
#include "CKZUserGroup.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"

#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shellzone_detail {

// What the zone asks of the main window, each to the window's own operation.
class TShellZoneHost : public IQXCntZoneHost
{
public:
    explicit TShellZoneHost(TQXMForm *f) : m_Form(f) { }

    void snd_ScrCntApp(int32_t k, int32_t lv) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_ScrCnt_AppPtp(k, lv);
    }
    void snd_ScrCntCancel(int32_t k) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_ScrCnt_Cancel(k);
    }
    void snd_DBScrCntApp(int32_t k) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_DBScrCnt_AppPtp(k);
    }
    void snd_DBScrCntCancel(int32_t k) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_DBScrCnt_Cancel(k);
    }
    void snd_JSApp(const QString &rootid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_JSPSCnt_AppPt(rootid);
    }
    void snd_JSRdy(const QString &cntid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_JSPSCnt_RdyGm(cntid);
    }
    void snd_JSCnlRdy(const QString &cntid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_JSPSCnt_CnclRdyGm(cntid);
    }
    QString own_Nick() const override { return me() ? me()->user_nickname : QString(); }
    QString own_Id() const override { return me() ? me()->user_id : QString(); }
    bool own_IsCntMng() const override { return me() && me()->ustype_IsQXCntMng(); }
    bool own_ScoresKnown() const override { return me() && me()->usScore_IsIni; }
    int32_t own_Score(int32_t k) const override
    {
        const TTenroUserInfo *u = me();
        if (!u)
            return 0;
        switch (k) {
        case 0: return u->usScore_GO;
        case 1: return u->usScore_CC;
        case 2: return u->usScore_IC;
        case 3: return u->usScore_PD;
        case 4: return u->usScore_WZQ;
        default: return 0;
        }
    }
    void set_OwnScoresKnown() override
    {
        if (TTenroUserInfo *u = me())
            u->usScore_IsIni = true;
    }
    void set_MemberScores(const QString &usid, int32_t go, int32_t cc, int32_t ic) override
    {
        KZUsGrp_GUser *g = m_Form->SelfGrp_Obj ? m_Form->SelfGrp_Obj->getUserRcd(usid) : nullptr;
        if (!g)
            return;
        g->guser_scoreIni = true;
        g->guser_scoreGO = go;
        g->guser_scoreCC = cc;
        g->guser_scoreIC = ic;
    }
    void set_OwnScore(int32_t k, int32_t s) override
    {
        TTenroUserInfo *u = me();
        if (!u)
            return;
        int32_t *f[] = {&u->usScore_GO, &u->usScore_CC, &u->usScore_IC, &u->usScore_PD, &u->usScore_WZQ};
        if (k >= 0 && k < 5)
            *f[k] = s;
    }
    void set_OwnBalances(const TKZMnyBalances &hold) override
    {
        TKZShellTradeLinks::set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
        if (TDlgSelfMnyBox *box = m_Form->getDlg_Sts_SelfBox(); box && box->isVisible())
            box->doRefsh_SelfMny();
    }
    void add_OwnDiamonds(int64_t d) override
    {
        if (TTenroUserInfo *u = me())
            u->omny_dmd += d;
    }
    int32_t client_ChsType() const override { return tenroCtx().PT_GM_TYPE; }
    bool can_OpenNewRoom() override { return m_Form->can_OpenNewRoom(); }
    QString error_Text(int32_t code) const override { return m_Form->get_ErrorResultString(code); }
    // Boxes are modal: they are shown after the reply at hand, so that the connection goes on.
    void show_Msg(const QString &t) override { show_Msg(t, 20); }
    void show_Msg(const QString &t, int32_t seconds) override
    {
        if (t.isEmpty())
            return;
        QPointer<TQXMForm> f = m_Form;
        QTimer::singleShot(0, m_Form, [f, t, seconds] {
            if (f)
                f->Show_KZFMsgDlg(t, seconds);
        });
    }
    void show_BuyMny(int32_t mnytp) override { m_Form->Show_VrMnyToBuy(mnytp); }
    void wallet_SendFailed(const QString &text) override
    {
        TDlgSelfMnyBox *box = m_Form->getDlg_Sts_SelfBox();
        if (!box || !box->isVisible())
            return;
        box->dts_Rec_SdMnyToUs_Err();
        if (!text.isEmpty())
            box->add_InfoToREdt(box->REdt_SdMny, text);
    }
    void ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                   std::function<void(int32_t)> done) override
    {
        later_Ask(text, okCaption, seconds, std::move(done));
    }
    void snd_CsmClrIf(const QString &cntid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_CmC_ApClrIf(0, cntid);
    }
    void show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec) override { m_Form->toShowDlg_CsmCntClrInfo2(&rec, false); }
    void set_CsmListsEnabled(bool on) override
    {
        if (m_Form->frame_area)
            m_Form->frame_area->LstVw_CsmCnt_All->setEnabled(on);
        if (m_Form->frame_hall && m_Form->frame_hall->LstVw_CsmCnt_All)
            m_Form->frame_hall->LstVw_CsmCnt_All->setEnabled(on);
    }
    void show_Wait(const QString &text) override { m_Form->do_SysWaitDlg_Show(text, true); }
    void close_Wait() override { m_Form->do_SysWaitDlg_Close(true); }
    int32_t ask_SysQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                         bool autoRefuse) override
    {
        (void)title;
        (void)autoRefuse;
        return m_Form->Show_KZFMsgDlg_UsSure(text, okCaption, tenroText("QXGMOV_CNPQXS_NO"), seconds);
    }
    void buy_Gold() override { m_Form->doPageUrl_BuyGold(); }
    void snd_PlgRdy(const QString &cntid) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_Cmc_PlgRdyOrNotGm(cntid, true);
    }
    void write_ZonePane(const QString &html) override
    {
        if (m_Form->frame_area)
            m_Form->frame_area->add_Notice(html);
    }
    void write_HallPane(const QString &html) override
    {
        if (m_Form->frame_hall && m_Form->frame_hall->SWeb_HallInfo)
            m_Form->frame_hall->SWeb_HallInfo->add_WebShowMsg(html);
    }
    void set_HallScrBtn(int32_t k, bool incnt, bool enabled, const QString &caption) override
    {
        if (m_Form->frame_hall)
            m_Form->frame_hall->reSet_PsCntBtn(k, incnt, caption, enabled);
    }
    QImage list_Icon(int32_t idx) const override
    {
        return idx >= 0 && idx < m_Form->IMGLIST_ICONS.size() ? m_Form->IMGLIST_ICONS.at(idx) : QImage();
    }
    void set_HallRgsCount(int32_t k, int32_t count) override
    {
        if (m_Form->frame_hall)
            m_Form->frame_hall->usnote_UpdUsCt(k, count, false);
    }
    void show_SysNotice(const QString &html) override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dRec_MngSysMsg(false, false, -1, html);
    }
    void btns_Changed() override
    {
        if (m_Form->frame_area)
            m_Form->frame_area->reFresh_ScrCntBtns();
    }
    void tell_RoomGameOver(int32_t k, int32_t rmid, int32_t winner) override
    {
        // The Go room hears it from its handler; the chess rooms close with their tab below.
        if (k == 0 && m_Form->GoTrs_Bean)
            m_Form->GoTrs_Bean->dts_GoQXGm_RecGameOver(rmid, QString::number(winner), QString());
    }
    void ask_PlayAgain(const QString &text, std::function<void(int32_t)> done) override
    {
        later_Ask(text, tenroText("CAP_STPUS_YES"), 0, std::move(done));
    }
    void close_Room(int32_t rmid) override { m_Form->dotrs_CloseCurRoom(rmid, true); }

private:
    static TTenroUserInfo *me() { return tenroCtx().USER_INFO; }
    // Asks after the reply at hand; the answer reaches the zone only while it still exists.
    void later_Ask(const QString &text, const QString &okCaption, int32_t seconds, std::function<void(int32_t)> done)
    {
        QPointer<TQXMForm> f = m_Form;
        QPointer<TFmQXArea> zone = m_Form->frame_area;
        QTimer::singleShot(0, m_Form, [f, zone, text, okCaption, seconds, done = std::move(done)] {
            if (!f || !zone)
                return;
            const int r = f->Show_KZFMsgDlg_UsSure(text, okCaption, tenroText("QXGMOV_CNPQXS_NO"), seconds);
            if (f && zone && f->frame_area == zone)
                done(r);
        });
    }
    TQXMForm *m_Form;
};

} // namespace shellzone_detail

void TQXMForm::crt_FrameArea()
{
    free_FrameArea();
    wire_CntZone(true);
    m_ZoneHost = std::make_unique<shellzone_detail::TShellZoneHost>(this);
    if (!TabSheet_QXArea->layout()) {
        auto *lay = new QVBoxLayout(TabSheet_QXArea);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    frame_area = new TFmQXArea(TabSheet_QXArea, m_ZoneHost.get());
    TabSheet_QXArea->layout()->addWidget(frame_area);
    if (frame_hall)
        frame_area->set_HallLists(frame_hall->LstVw_GmInfoList_All, frame_hall->LstVw_CsmCnt_All,
                                  frame_hall->LstVw_RgsIf_All);
    // A login's contests start afresh, shown in the zone's lists and the hall's.
    QXCntGm_Mng =
        std::make_unique<TKZQXCntGmMng>(frame_area->gmView(), frame_area->hallGmView(), frame_area->csmViews());
    frame_area->core().set_Manager(QXCntGm_Mng.get());
    PageControl_Main->setTabText(1, tenroText("CAP_QXCNTAREA"));
    TKZQXCntZoneCore &core = frame_area->core();
    core.set_NextArea(this);
    if (CNTRULE_DIC) {
        const auto &v = CNTRULE_DIC->Vals;
        core.set_MinScores({v.psscr_min_go, v.psscr_min_cc, v.psscr_min_ic, v.psscr_min_pd, v.psscr_min_wzq});
    }
    gnrlTargets().cnt_area = &core;
    qxCntEnv().ZONE = &core;
    ini_CsmCntSubDlgs();
    // The openers ask the zone.
    m_OwnRunningCsmCnt = [this] { return QXCntGm_Mng ? int(QXCntGm_Mng->get_AllSelfOwnCsmCnt_Cnt(true)) : 0; };
    m_CsmCntLookup = [this](const QString &id) -> const TKZQXCsmCntClrInfo * {
        return frame_area ? frame_area->core().get_CsmCntClrInfo(id) : nullptr;
    };
    connect(this, &TQXMForm::sig_ZoneMoneyError, frame_area,
            [this](int code) { frame_area->core().qxmny_RspOpeError(code); });
    // The contest games' guess-first dialog, opened by the full-screen contest windows.
    static TKZShellDlgCreator dlgCreator;
    if (!tenroCtx().DLG_CREATOR)
        tenroCtx().DLG_CREATOR = &dlgCreator;
    m_CanAppDbScrGo = [this] { return frame_area && frame_area->core().doCan_AppDbScrGm(0); };
    if (frame_hall) {
        connect(frame_hall, &TFrameHall::sig_ScrCntClick, frame_area,
                [this](int k) { frame_area->core().do_RgsOrCnlPsCnt(k); });
        connect(frame_hall, &TFrameHall::sig_DBScrCntClick, frame_area,
                [this](int k) { frame_area->core().do_RgsOrCnlDBScrCnt(k); });
    }
}

void TQXMForm::do_CnlDBScrCnt_CC()
{
    if (frame_area)
        frame_area->core().do_CnlDBScrCnt(1);
}

void TQXMForm::free_FrameArea()
{
    if (!frame_area)
        return;
    if (gnrlTargets().cnt_area == &frame_area->core())
        gnrlTargets().cnt_area = static_cast<IQXCntArea *>(this);
    if (qxCntEnv().ZONE == &frame_area->core())
        qxCntEnv().ZONE = nullptr;
    m_OwnRunningCsmCnt = nullptr;
    m_CsmCntLookup = nullptr;
    m_CanAppDbScrGo = nullptr;
    // The records outlive the tab's lists.
    QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    delete frame_area;
    frame_area = nullptr;
    m_ZoneHost.reset();
}

void TKZShellTradeLinks::qxmny_RefreshSelf(const TKZMnyBalances &hold)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().qxmny_RefreshSelf(hold);
    else
        set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
}
