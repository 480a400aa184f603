#pragma once
#include "IGnrlTradeRelays.h"
#include "IKZGrpHallLookup.h"
#include "IKZMailDlgNet.h"

#include <QStringList>

class TQXMForm;
class TQXMWalletDesk;
class TKZUsMailMng;

// Connects the mail desk's model to the general handler: the mail replies reach it unchanged;
// the mail model sends through the handler. It is the handler's main
// window for the money, paid-content, bet and entertainment receivers: what is the wallet's goes
// to the wallet desk. It also answers the paid-room question for the window.
// Whether a user is online or blocked (mail from a blocked user is deleted at once) is asked of
// the hall tab.
class TKZShellTradeLinks : public IMailRelay, public IGnrlTradeMainWnd, public IKZMailDlgNet, public IKZGrpHallLookup
{
public:
    explicit TKZShellTradeLinks(TQXMForm *form);
    ~TKZShellTradeLinks() override;
    TKZShellTradeLinks(const TKZShellTradeLinks &) = delete;
    TKZShellTradeLinks &operator=(const TKZShellTradeLinks &) = delete;

    // IMailRelay
    void dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *sys, const TKZMailList *grp,
                           const TKZMailList *fav, const TKZMailList *snd) override;
    void dNtRec_MoreMailLst(int box, const TKZMailList *list) override;
    void dNtRec_MailContInfo(int code, int box, const QString &id, const QString &content) override;
    void dNtRec_MailWrite(int code, const QString &id, bool bynick, const QString &rcusid, const QString &rcusnk,
                          const QString &title, const QString &content) override;
    void dNtRec_NewMail(const TKZUsMailInfo *mail) override;
    void dNtRec_MailToFav(int code, int box, const QString &id) override;
    void dNtRec_MailToRpt(int code, int box, const QString &id) override;
    void dNtRec_MailBoxSelDel(int code, int box, const QStringList *ids) override;
    void dNtRec_MailBoxAllDel(int code, int box) override;

    // The own balances of a money reply. Gold, silver and copper are stored each as itself, and 0
    // is a balance like any other; a text that is no 64-bit amount leaves its balance alone.
    static void set_OwnBalances(const TKZMnyBalances &hold);
    // New balances for the user: the contest zone stores them and refreshes its buttons.
    void qxmny_RefreshSelf(const TKZMnyBalances &hold) override;

    // IGnrlTradeMainWnd
    int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) override;
    void Show_KZFMsgDlg(const QString &text) override;
    void Show_VrMnyToBuy(int mnytp) override;
    // The recording lists of every game kind (the records service's).
    IPaidListDlg *get_PaidListDlg(TKZPaidDlg which) override;
    void dNet_Rec_SysRwdIf(int stsid, int scount) override;
    void dRec_RewardRmNewOpen(int nowst, int allbox) override;
    // The betting dialog and the entertainment rooms' tabs.
    void crtDlg_RmBetIf(int usopmark, const TKZQXRmBetClrInfo &btclrif) override;
    void open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm, const QStringList &rmuslist,
                        const TKZLotList &allbuyst, const TKZLotList &selfbulist) override;
    void open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist) override;
    void open_NetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg, const QString &captionKey,
                       int imgidx) override;
    // A room closed by the server (no exit request), and the title after a room's new message.
    void dotrs_CloseCurRoom(int rmid, bool ntsd) override;
    void doUpdate_PageChged() override;
    void sgrp_RecGpMailRst(int retcode, int csmcount) override;
    QString get_LotRmResultWebMsg(int rmid, const QString &text) override;
    QString get_RwdRmOpenWebMsg(int rmid, const QString &text) override;
    QString get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) override;

    // IKZMailDlgNet
    void dSnd_MailFstReq(const QString &usid) override;
    void dSnd_MailBoxSelDel(int32_t box, const QStringList &ids) override;
    void dSnd_MailReqMore(int32_t box, int32_t pgidx) override;
    void dSnd_MailClrCont(int32_t box, const QString &id, bool readed) override;
    void dSnd_MailSend(bool bynick, const QString &rcus, const QString &title, const QString &content) override;
    void dSnd_MailToFav(int32_t box, const QString &id) override;
    void dSnd_MailToRpt(int32_t box, const QString &id) override;
    void dSnd_MailBoxAllDel(int32_t box) override;
    void dSnd_UMailBeRd(int32_t box, const QString &id) override;
    QIcon list_Icon(int32_t idx) const override;

    // IKZGrpHallLookup: asks whoever is the hall.
    bool get_UserInfo_InAll(const QString &usid) const override;
    bool get_UserInfo_InPS(const QString &usid) const override;

private:
    // The window's wallet desk, or null (no window, or not made yet).
    TQXMWalletDesk *desk() const;
    // The mail desk's model, or null.
    TKZUsMailMng *mail_Model() const;

    TQXMForm *m_Form;
};
