// The room betting dialog, the lottery, reward-box and web-broadcast rooms, and the face and
// nickname props dialogs, as the main window makes, finds and serves them.
#include "CQXMForm.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CDlgMsgInput.h"
#include "CDlgRmBetIfAll.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgStsChgNick.h"
#include "CDlgStsChgSysFace.h"
#include "CDlgUsFaceSel.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmNetBoc.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXRmBetClrInfo.h"
#include "CKZShellTradeLinks.h"
#include "CQXBetToolsDef.h"
#include "CQXMDlgMnger.h"
#include "CQXPropsTMnger.h"
#include "CShellLog.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUtils.h"
#include "IInfoPropsDlgHost.h"
#include "IParamTable.h"
#include "IWalletRoomHost.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace qxmform_walletrooms {

QString txt(const char *key)
{
    return tenroText(key);
}

// The main window as the betting dialog, the entertainment rooms and the props dialogs see it.
class THost : public QObject, public IWalletRoomHost, public IInfoPropsDlgHost
{
public:
    explicit THost(TQXMForm *f) : QObject(f), m_f(f) { set_WalletRoomHost(this); }
    ~THost() override
    {
        if (walletRoomHost() == this)
            set_WalletRoomHost(nullptr);
    }

    TKZGnrlTrsBean *bean() const { return m_f->GnrlTrs_Bean.get(); }

    // ---- IWalletRoomHost
    void send_ToBet(int32_t rmid, int32_t side, const QString &amount, int32_t propsId) override
    {
        if (TKZGnrlTrsBean *b = bean())
            b->dSnd_NwBet_ToBet(rmid, side, amount, propsId);
    }
    void send_BuyLottery(int32_t rmid, int32_t symbol, int32_t count, int32_t propsId) override
    {
        if (TKZGnrlTrsBean *b = bean())
            b->dSnd_BuyLottery(rmid, symbol, count, propsId);
    }
    void send_OpenBox(int32_t rmid) override
    {
        if (TKZGnrlTrsBean *b = bean())
            b->dSnd_OpenBox(rmid);
    }
    void send_EdtRmDsc(int32_t rmid, const QString &msg) override
    {
        if (TKZGnrlTrsBean *b = bean())
            b->doSnd_EdtRmDsc(rmid, msg);
    }
    void send_DelNetBocRm(int32_t rmid) override
    {
        if (TKZGnrlTrsBean *b = bean())
            b->doSnd_DelNetBocRm(rmid);
    }
    void send_Chat(int32_t rmid, const QString &text) override { m_f->dotrs_SendChatTxtMsg(rmid, text); }
    void show_Msg(const QString &text) override { m_f->Show_KZFMsgDlg(text, 20); }
    bool ask_BuyMoney(const QString &text) override
    {
        return m_f->Show_KZFMsgDlg_UsSure(text, txt("QXCNT_USCNTMNY_BUYVIRMNY"), txt("CAP_CANCEL"), 20) == 1;
    }
    void open_BuyGoldPage() override { m_f->doPageUrl_BuyGold(); }
    void open_WebPage(const QString &url) override
    {
        if (!TFmNetBoc::is_SafeWebUrl(url))
            return;
        qCInfo(lcShell) << "opening the broadcast page" << url;
        QDesktopServices::openUrl(QUrl(url));
    }
    bool edit_RoomMsg(QString &msg) override
    {
        QPointer<TDlgMsgInput> d = new TDlgMsgInput;
        d->set_OriMsg(msg);
        const int r = m_f->showModelDlg_InCenter(d, true);
        if (!d)
            return false;
        const bool ok = r == 1;
        if (ok)
            msg = d->rm_nmsg;
        d->deleteLater();
        return ok;
    }
    bool room_InHall(int32_t rmid) const override
    {
        return m_f->frame_hall && m_f->frame_hall->get_RoomInfo_InAll(rmid);
    }
    const TTenroUserInfo *user_InHall(const QString &usid) const override
    {
        return m_f->frame_hall ? m_f->frame_hall->get_UserInfo_InAll(usid) : nullptr;
    }
    bool is_InWordShield(const QString &text) const override { return m_f->is_InWordShield(text); }
    QString get_SysTipsWordCivility() const override { return m_f->get_SysTipsWordCivility(); }
    bool wallet_BtnEnabled() const override
    {
        // The wallet opens from the tool bar's shop button in this client.
        return m_f->Btn_BaseTools[5] && m_f->Btn_BaseTools[5]->S_Enabled();
    }
    void open_WalletBuyPage() override
    {
        m_f->showDlg_UsSelfBox();
        if (m_f->USMnyBox_Self)
            m_f->USMnyBox_Self->doShowPage_BuySt();
        if (m_f->RmBetIf_Dlg)
            m_f->RmBetIf_Dlg->close();
    }
    void exit_Room(int32_t rmid) override
    {
        if (m_f->is_FullScreen())
            m_f->opt_FullScreen();
        m_f->post_CloseRoom(rmid);
    }
    bool is_ActiveRoom(int32_t rmid) const override { return m_f->get_NowPageRmNum() == rmid; }
    void update_Caption() override { m_f->update_FormCaption(); }
    int32_t get_RwdDwCt() const override { return m_f->EntRwdRm_DwCt; }
    bool is_RwdDwCtRunning() const override { return m_f->Timer_RwdRm_DwCt && m_f->Timer_RwdRm_DwCt->isActive(); }
    QString get_ErrStr_Loty(int32_t code) const override { return m_f->get_ErrRstStr_Loty(code); }
    TQXPropsTMnger *props() const override { return m_f->Props_Dic; }
    void betDlg_Closed(int32_t dlgType) override { m_f->post_DelQXMDlg(dlgType); }

    // ---- IInfoPropsDlgHost
    void send_StsUsInf(int32_t propsId, const QString &text) override { m_f->send_StsUsInf(1, propsId, text); }
    QImage get_UsFace(const QString &faceId) const override
    {
        return m_f->RES_MIX && TDlgUsFaceSel::is_FaceIdOk(faceId) ? m_f->RES_MIX->get_UsFace(faceId) : QImage();
    }
    QString pick_Face() override
    {
        if (!m_f->RES_MIX)
            return {};
        QPointer<TDlgUsFaceSel> pick = new TDlgUsFaceSel(m_f->RES_MIX->file_path + QStringLiteral("other/usfaces/"));
        pick->move(m_f->geometry().center() - pick->rect().center());
        pick->setWindowFlag(Qt::WindowStaysOnTopHint);
        const int rc = pick->ShowModal();
        if (!pick)
            return {};
        const QString id = rc == TKPopupWndBase::mrOk ? pick->sel_img : QString();
        pick->deleteLater();
        return id;
    }
    void show_Msg(const QString &text, int32_t seconds) override { m_f->Show_KZFMsgDlg(text, seconds); }
    void infoDlg_Closed(int32_t dlgType, bool sent) override
    {
        m_f->showDlg_UsSelfBox();
        if (sent && m_f->USMnyBox_Self)
            m_f->USMnyBox_Self->doShow_SysWaitIf(true);
        m_f->post_DelQXMDlg(dlgType);
    }

private:
    TQXMForm *m_f;
};

THost *host(QObject *o)
{
    return static_cast<THost *>(o);
}

} // namespace qxmform_walletrooms

void TQXMForm::ini_WalletRooms()
{
    m_WalletRooms = new qxmform_walletrooms::THost(this);
    // The main window's own betting dialog lives as long as the window; it is made once the
    // language and the skin are loaded, which its captions and backgrounds need.
    connect(this, &TQXMForm::sig_LoadFinished, this, [this](bool ok) {
        if (!ok || RmBetIf_Dlg)
            return;
        RmBetIf_Dlg = new TDlgRmBetIfAll;
        RmBetIf_Dlg->is_GloblDlg = true;
        RmBetIf_Dlg->setParent(this, RmBetIf_Dlg->windowFlags());
        RmBetIf_Dlg->hide();
    });
}

// ---- the betting dialog ----------------------------------------------------------------------

void TQXMForm::crtDlg_RmBetIf(int32_t usopmark, const TKZQXRmBetClrInfo &btclrif)
{
    if (TTenroFrameInterface *fm = get_RoomFrame(btclrif.rbtcrf_rmid))
        fm->do_RmBet_RecClrIf(usopmark, btclrif);
    showDlg_RmBetIf(usopmark, btclrif);
}

void TQXMForm::showDlg_RmBetIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif)
{
    TDlgRmBetIfAll *d = nullptr;
    if (TDlgCtGmFullScrInterface *full = get_GmFullScrDlg(btclrif.rbtcrf_rmid)) {
        d = qobject_cast<TDlgRmBetIfAll *>(QXMDlg_Mnger ? QXMDlg_Mnger->get_Dlg(DGTP_RMBETIF) : nullptr);
        if (!d) {
            d = qobject_cast<TDlgRmBetIfAll *>(full->crt_BetClrIfDlg());
            if (!d || !QXMDlg_Mnger || !QXMDlg_Mnger->add_Dlg(DGTP_RMBETIF, d, true)) {
                delete d;
                return;
            }
        }
    } else {
        d = RmBetIf_Dlg;
    }
    if (!d)
        return;
    d->iniData_BetIf_Copy(btclrif);
    if (d->isVisible())
        d->raise();
    else
        showDlg_InCenter(d);
    if (opemark == 1)
        d->do_ShowPg_BetBs();
    else
        d->do_ShowPg_BetClrIf();
}

void TQXMForm::close_RmBetDlgs(int32_t roomnum)
{
    if (RmBetIf_Dlg && RmBetIf_Dlg->bet_rmid == roomnum)
        RmBetIf_Dlg->close();
    if (auto *d = qobject_cast<TDlgRmBetIfAll *>(QXMDlg_Mnger ? QXMDlg_Mnger->get_Dlg(DGTP_RMBETIF) : nullptr))
        if (d->bet_rmid == roomnum)
            d->close();
}

void TQXMForm::dNet_StsUs_Bet(int32_t bettoolid)
{
    if (Props_Dic)
        Props_Dic->dNet_StsUs_Bet(bettoolid);
}

QString TQXMForm::get_PropsName(int32_t propsid)
{
    return CQXBetToolsDef::get_PropsName(propsid);
}

void TQXMForm::dSnd_NwBet_BsClrIf(int32_t roomnum, int32_t opemark)
{
    if (GnrlTrs_Bean)
        GnrlTrs_Bean->dSnd_NwBet_BsClrIf(roomnum, opemark);
}

int32_t TQXMForm::get_bet_area_maxct()
{
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    return p ? p->get_RuleVals().bet_area_maxct : TKZPmtRuleVals().bet_area_maxct;
}

// ---- the entertainment rooms -----------------------------------------------------------------

void TQXMForm::open_LotteryRm(int32_t rmid, int32_t nowst, bool cancbuy, int32_t lststn, int32_t opstdwtm,
                              const QStringList &rmuslist, const TKZLotList &allbuyst, const TKZLotList &selfbulist)
{
    int idx = -1;
    auto *fm = dynamic_cast<TFmEntLottery2 *>(get_RoomFrame(rmid, idx));
    if (fm)
        set_ActivePageIndex(idx);
    else
        fm = dynamic_cast<TFmEntLottery2 *>(open_RoomTab(
            TRoomKind::Lottery, rmid, TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_LT"), 1, QString::number(rmid)), 8));
    if (!fm)
        return;
    fm->ini_LotteryRmInfo(rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist);
    update_FormCaption();
}

void TQXMForm::open_RewardRm(int32_t rmid, int32_t nowst, int32_t allbox, int32_t rmdbox, const QStringList &rmuslist,
                             const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist)
{
    int idx = -1;
    auto *fm = dynamic_cast<TFmEntRndReward *>(get_RoomFrame(rmid, idx));
    if (fm)
        set_ActivePageIndex(idx);
    else
        fm = dynamic_cast<TFmEntRndReward *>(open_RoomTab(
            TRoomKind::Reward, rmid, TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_RW"), 1, QString::number(rmid)), 8));
    if (!fm)
        return;
    fm->ini_RwdRmInfo(rmid, nowst, allbox, rmdbox, rmuslist, rwduslist);
    update_FormCaption();
}

void TQXMForm::open_NetBocRm(int32_t rmid, int32_t chstype, const QString &neturl, const QString &rmmsg,
                             const QString &captionKey, int32_t imgidx)
{
    // Only a room the hall lists; a second entry shows the open tab.
    if (!frame_hall || !frame_hall->get_RoomInfo_InAll(rmid))
        return;
    int idx = -1;
    auto *fm = dynamic_cast<TFmNetBoc *>(get_RoomFrame(rmid, idx));
    if (fm) {
        set_ActivePageIndex(idx);
        return;
    }
    fm = dynamic_cast<TFmNetBoc *>(open_RoomTab(
        TRoomKind::NetBoc, rmid, TTenroUtils::fill_Pmt(tenroText(captionKey), 1, QString::number(rmid)), imgidx));
    if (!fm)
        return;
    fm->ini_NtBocRmInfo(rmid, chstype, neturl, rmmsg);
    doUpdate_PageChged();
    fm->ini_WebPage_Boc();
}

// ---- IPropsHost: the rest ----------------------------------------------------------------------

void TQXMForm::open_InfoPropsDlg(int32_t propsId)
{
    if (propsId != PRPID_CHGFACE && propsId != PRPID_CHGNICK)
        return;
    const int tp = propsId == PRPID_CHGFACE ? DGTP_STS_CHGFACE : DGTP_STS_CHGNK;
    QWidget *d = QXMDlg_Mnger ? QXMDlg_Mnger->get_Dlg(tp) : nullptr;
    if (!d) {
        auto *h = qxmform_walletrooms::host(m_WalletRooms);
        if (propsId == PRPID_CHGFACE)
            d = new TDlgStsChgSysFace(h);
        else
            d = new TDlgStsChgNick(h);
        if (!QXMDlg_Mnger || !QXMDlg_Mnger->add_Dlg(tp, d, true)) {
            delete d;
            return;
        }
    }
    if (USMnyBox_Self)
        USMnyBox_Self->hide();
    showDlg_InRestore(d);
}

void TQXMForm::send_StsUsInf(int32_t mark, int32_t propsId, const QString &text)
{
    if (GnrlTrs_Bean)
        GnrlTrs_Bean->dSnd_Sts_UsInf(mark, propsId, text);
}

void TQXMForm::lottery_ReshSelfSts()
{
    if (auto *fm = dynamic_cast<TFmEntLottery2 *>(GnrlTrs_Bean ? GnrlTrs_Bean->get_LotteryRm() : nullptr))
        fm->do_ReshSelf_Sts();
}

void TQXMForm::betDlg_ReshSelfSts()
{
    if (RmBetIf_Dlg && RmBetIf_Dlg->isVisible())
        RmBetIf_Dlg->do_ReshSelf_Sts();
}

// ---- the handler's entry points ----------------------------------------------------------------

void TKZShellTradeLinks::crtDlg_RmBetIf(int usopmark, const TKZQXRmBetClrInfo &btclrif)
{
    if (m_Form)
        m_Form->crtDlg_RmBetIf(usopmark, btclrif);
}

void TKZShellTradeLinks::open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm,
                                        const QStringList &rmuslist, const TKZLotList &allbuyst,
                                        const TKZLotList &selfbulist)
{
    if (m_Form)
        m_Form->open_LotteryRm(rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist);
}

void TKZShellTradeLinks::open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist)
{
    if (m_Form)
        m_Form->open_RewardRm(rmid, nowst, allbox, rmdbox, rmuslist, rwduslist);
}

void TKZShellTradeLinks::open_NetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg,
                                       const QString &captionKey, int imgidx)
{
    if (m_Form)
        m_Form->open_NetBocRm(rmid, chstype, neturl, rmmsg, captionKey, imgidx);
}

void TKZShellTradeLinks::dotrs_CloseCurRoom(int rmid, bool ntsd)
{
    if (m_Form)
        m_Form->dotrs_CloseCurRoom(rmid, ntsd);
}

void TKZShellTradeLinks::doUpdate_PageChged()
{
    if (m_Form)
        m_Form->doUpdate_PageChged();
}
