#pragma once
#include "IGnrlTradeRelays.h"
#include "IKZGrpHallLookup.h"
#include "IKZMailDlgNet.h"

#include <QStringList>

class TQXMForm;
class TKZUsMailMng;
class TQXPropsTMnger;

// Connects the mail model and the props manager of the main window to the general handler:
// the mail replies reach UsMail_Mnger and the props replies Props_Dic unchanged; the mail
// model sends through the handler. It also answers the paid-room question for the window.
// Whether a user is online or blocked (mail from a blocked user is deleted at once) is asked of
// the hall tab.
class TKZShellTradeLinks : public IMailRelay,
                           public IPropsRelay,
                           public IMoneyRelay,
                           public IGnrlTradeMainWnd,
                           public IKZMailDlgNet,
                           public IKZGrpHallLookup
{
public:
    TKZShellTradeLinks(TQXMForm *form, TKZUsMailMng **mail, TQXPropsTMnger **props);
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

    // IPropsRelay
    void doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server) override;
    void dNet_Rec_SelfOwnSts(const TQXPropsCtList *list) override;
    void dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *gtptlst,
                              const TQXPropsCtList *ssndlst) override;
    void dNet_Rec_BuyStsWGold_Err(int mark, int code) override;
    void dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *gtptlst,
                             const TQXPropsCtList *ssndlst) override;
    void dNet_Rec_ChgStsWDmd_Err(int mark, int code) override;
    void dNet_Rec_RcyStsWCop(int mark, const QString &copper, const TQXPropsCtList *gtptlst) override;
    void dNet_Rec_RcyStsWCop_Err(int mark, int code) override;
    void dNet_Rec_StUs_Lck(int mark, const QList<int> *consumed, const TQXPropsCtList *got) override;
    void dNet_Rec_StsUse_Err(int mark, int stsid, int errid) override;
    void dNet_Rec_StUs_Inf(int mark, int stsid, const QString &text) override;

    // IMoneyRelay: the own balances after each money reply. Gold, silver and copper are stored
    // each as itself, and 0 is a balance like any other.
    void dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &hold) override;
    void dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &hold) override;
    void dts_QXMny_RspSendMny(const QString &, int, const QString &, const TKZMnyBalances &hold,
                              const QString &) override;
    void dts_QXMny_RspRecMny(const QString &, int, const QString &, const TKZMnyBalances &hold,
                             const QString &) override;
    void dts_QXMny_RspRmidToBet(int, int, int, const QString &, const TKZMnyBalances &hold, int errcode) override;
    void dts_QXMny_RecBetPftLos(int, int, int, const QString &, const QString &, const QString &,
                                const TKZMnyBalances &hold) override;
    static void set_OwnBalances(const TKZMnyBalances &hold);
    // New balances for the user: the contest zone stores them and refreshes its buttons.
    void qxmny_RefreshSelf(const TKZMnyBalances &hold) override;

    // IGnrlTradeMainWnd
    int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) override;
    void Show_KZFMsgDlg(const QString &text) override;
    void Show_VrMnyToBuy(int mnytp) override;
    // The recording lists of both chess games (CQXMForm_Lists2.cpp).
    IPaidListDlg *get_PaidListDlg(TKZPaidDlg which) override;
    void dNet_Rec_SysRwdIf(int stsid, int scount) override;
    void dRec_RewardRmNewOpen(int nowst, int allbox) override;
    // The betting dialog and the entertainment rooms' tabs (CQXMForm_WalletRooms.cpp).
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

    // IKZGrpHallLookup: asks whoever is the hall.
    bool get_UserInfo_InAll(const QString &usid) const override;
    bool get_UserInfo_InPS(const QString &usid) const override;

private:
    TQXMForm *m_Form;
    TKZUsMailMng **m_Mail;
    TQXPropsTMnger **m_Props;
};
