#pragma once

#include "CDbListStrPkg.h"
#include "CKZQXRmBetClrInfo.h"
#include "CKZSelfLotteryStatsInfo.h"
#include "CKZUsMailInfo.h"
#include "CQXPropsCtInfo.h"
#include "CSQXQPListInfo.h"
#include "CTenroSgfRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Targets of the mail, money, bet, props, lottery and record-list messages. Lists and
// records passed in are owned by the caller and die after the call: a target copies what
// it keeps. The money, props and trade targets have one implementer each, which takes every
// call; the others give empty defaults, so that a target implements only what it shows.

using TKZMailList = QList<TKZUsMailInfo *>;

// The user's mail model.
class IMailRelay
{
public:
    virtual ~IMailRelay() = default;
    virtual void dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *sys, const TKZMailList *grp,
                                   const TKZMailList *fav, const TKZMailList *snd)
    {
    }
    virtual void dNtRec_MoreMailLst(int box, const TKZMailList *list) = 0;
    virtual void dNtRec_MailContInfo(int code, int box, const QString &id, const QString &content) = 0;
    virtual void dNtRec_MailWrite(int code, const QString &id, bool bynick, const QString &rcusid,
                                  const QString &rcusnk, const QString &title, const QString &content)
    {
    }
    virtual void dNtRec_NewMail(const TKZUsMailInfo *mail) = 0;
    virtual void dNtRec_MailToFav(int code, int box, const QString &id) = 0;
    virtual void dNtRec_MailToRpt(int code, int box, const QString &id) = 0;
    virtual void dNtRec_MailBoxSelDel(int code, int box, const QStringList *ids) = 0;
    virtual void dNtRec_MailBoxAllDel(int code, int box) = 0;
};

// The three balances a money reply ends in, as the server's decimal texts. Named, so that
// no receiver can take one kind for another.
struct TKZMnyBalances
{
    QString gold, silver, copper;
    bool operator==(const TKZMnyBalances &) const = default;
};

// The money relay: the wallet desk.
class IMoneyRelay
{
public:
    virtual ~IMoneyRelay() = default;
    virtual void dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &hold) = 0;
    virtual void dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &hold) = 0;
    virtual void dts_QXMny_RspSendMny(const QString &dstuser, int mnytp, const QString &amount,
                                      const TKZMnyBalances &hold, const QString &fee) = 0;
    virtual void dts_QXMny_RspRecMny(const QString &sduser, int mnytp, const QString &amount,
                                     const TKZMnyBalances &hold, const QString &fee) = 0;
    virtual void dts_QXMny_RspRmBetInfo(int rmid, int betstus, int mnytp, const QString &allbet,
                                        const QString &fstbet) = 0;
    virtual void dts_QXMny_RspRmidBtClrInfo(int rmid, int betstus, int mnytp, const QString &allbet,
                                            const QString &fstbet, const QString &selffst, const QString &selfsct) = 0;
    virtual void dts_QXMny_RspRmidToBet(int rmid, int side, int mnytp, const QString &amount,
                                        const TKZMnyBalances &hold, int errcode) = 0;
    virtual void dts_QXMny_RecBetPftLos(int rmid, int outcome, int mnytp, const QString &betamt, const QString &wonamt,
                                        const QString &earnings, const TKZMnyBalances &hold) = 0;
};

// The props replies: the wallet desk hands them to the props manager.
class IPropsRelay
{
public:
    virtual ~IPropsRelay() = default;
    virtual void doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server) = 0;
    virtual void dNet_Rec_SelfOwnSts(const TQXPropsCtList *list) = 0;
    virtual void dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *gtptlst,
                                      const TQXPropsCtList *ssndlst) = 0;
    virtual void dNet_Rec_BuyStsWGold_Err(int mark, int code) = 0;
    virtual void dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *gtptlst,
                                     const TQXPropsCtList *ssndlst) = 0;
    virtual void dNet_Rec_ChgStsWDmd_Err(int mark, int code) = 0;
    virtual void dNet_Rec_RcyStsWCop(int mark, const QString &copper, const TQXPropsCtList *gtptlst) = 0;
    virtual void dNet_Rec_RcyStsWCop_Err(int mark, int code) = 0;
    virtual void dNet_Rec_StUs_Lck(int mark, const QList<int> *consumed, const TQXPropsCtList *got) = 0;
    virtual void dNet_Rec_StsUse_Err(int mark, int stsid, int errid) = 0;
    virtual void dNet_Rec_StUs_Inf(int mark, int stsid, const QString &text) = 0;
};

// A list dialog of paid recordings or coursewares.
class IPaidListDlg
{
public:
    virtual ~IPaidListDlg() = default;
    virtual bool is_Visible() const = 0;
    virtual void doRec_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                                 const QString &owusid)
    {
    }
    virtual void doRec_UsCms_QryErr(int csmtp, int csmchstp, int csmmytp, int csmcount, int errcode) = 0;
    virtual void do_RecGpOwnIfLst(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &rdunlst) = 0;
};

// Which paid-content list dialog.
enum class TKZPaidDlg { Courseware, VideoGo, VideoCChess, VideoIChess };

// The record lists' receivers: main window, Go handler and the draughts record dialogs.
class IRecordListRelay
{
public:
    virtual ~IRecordListRelay() = default;
    virtual void dotrs_GetRspUserSGFListSingle(const QList<TenroSGF_Info> &sgflist) = 0;
    virtual void dotrs_GetRspUserSGFInfoSingle(const QString &sgfinfo) = 0;
    virtual void dts_GOSclRspQPLIST(const QString &usid, int rmid, const QList<TenroSGF_Info> &sgflist) = 0;
    virtual void dts_GOSclRspQPINFO(int rmid, const QString &qpinfo) = 0;
    virtual void dotrs_RspSRVSGFUNLIST(int srchkey, int sgrpid, int sopemark,
                                       const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &sgfunlist)
    {
    }
    virtual void dotrs_RspSRVSGFUNINFO(const QString &sgfuninfo) = 0;
    virtual void dotrs_RspSRVVIDLIST(int srchkey, int sgrpid, int sopemark,
                                     const std::vector<std::unique_ptr<TTenroVidInfo>> &vidlist)
    {
    }
    // The bytes as they arrived; they need not be text.
    virtual void dotrs_RspSRVVIDINFO(const QByteArray &vidinfo) = 0;
    // Draughts record dialogs (game kind 3 only reaches them).
    // An empty page of usid's records: true when it was a later page of the list shown, which it
    // then ends quietly; false when it is news for the user.
    virtual bool pd_UsQpEnd(const QString &usid) = 0;
    virtual void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist) = 0;
    virtual void pd_UsQpInfo(const QString &qpinfo) = 0;
    virtual void pd_RmQpList(int schkey, const QString &schval, int rmid,
                             const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
    {
    }
    virtual void pd_RmQpInfo(int rmid, const QString &qpinfo) = 0;
};

// What the money, paid-content, bet and entertainment receivers need of the main window.
class IGnrlTradeMainWnd
{
public:
    virtual ~IGnrlTradeMainWnd() = default;
    // A yes/no question that answers by itself after the given seconds; 1 is yes.
    virtual int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The suggestion to buy money of a kind.
    virtual void Show_VrMnyToBuy(int mnytp) = 0;
    // A paid-content list dialog, or null when it does not exist.
    virtual IPaidListDlg *get_PaidListDlg(TKZPaidDlg which) = 0;
    virtual void sgrp_RecGpMailRst(int retcode, int csmcount) = 0;
    virtual void crtDlg_RmBetIf(int usopmark, const TKZQXRmBetClrInfo &btclrif) = 0;
    virtual void dNet_Rec_SysRwdIf(int stsid, int scount) = 0;
    // Entertainment rooms: opening their tabs, closing a room without an exit request, the
    // reward-room countdown and the zone's balances after opening a box.
    virtual void open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm,
                                const QStringList &rmuslist,
                                const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &allbuyst,
                                const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &selfbulist) = 0;
    virtual void open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                               const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist) = 0;
    virtual void dotrs_CloseCurRoom(int rmid, bool ntsd) = 0;
    // Web-broadcast room: its tab (caption key and tab image chosen by the game kind), and the
    // window title after the active room's description changed.
    virtual void open_NetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg,
                               const QString &captionKey, int imgidx) = 0;
    virtual void doUpdate_PageChged() = 0;
    virtual void dRec_RewardRmNewOpen(int nowst, int allbox) = 0;
    virtual void qxmny_RefreshSelf(const TKZMnyBalances &hold) = 0;
    // HTML of the entertainment notices.
    virtual QString get_LotRmResultWebMsg(int rmid, const QString &text) = 0;
    virtual QString get_RwdRmOpenWebMsg(int rmid, const QString &text) = 0;
    virtual QString get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) = 0;
};

// Bet slots of a room frame (a room frame that takes bets implements it as well).
class IBetRoomSlots
{
public:
    virtual ~IBetRoomSlots() = default;
    virtual void do_RmBet_RcBsIf(const TKZQXRmBetBsInfo *btbsif) { }
    virtual void do_RmBet_BsIfChg(int nowareaid, int btstus, const QString &betusid, const QString &betusnk, int betdrt,
                                  const QString &betcount, int bettoolid)
    {
    }
    virtual void do_RmBet_RecToBetErr(int errcode) { }
};

using TKZLotList = std::vector<std::unique_ptr<TKZSelfLotteryInfo>>;

// Slots of the lottery and reward-box room frames.
class IEntRoomSlots
{
public:
    virtual ~IEntRoomSlots() = default;
    virtual void dRec_BuyLottery_OK(int stntype, int stncount, int usstsid) { }
    virtual void dRec_BuyLottery_Err(int rmid, int errcode) { }
    virtual void dRec_LotRmChged(bool cancbuy, const TKZLotList *allbuyst) { }
    virtual void dRec_LotRmChged(const QString &allrwd, bool cancbuy) { }
    virtual void dRec_LotSelfRwd(int nowst, int stntype, int wincop) { }
    virtual void dRec_LotStgOver(int nowst, int stntype, int dwnxtm, const TKZLotList *allbuyst) { }
    virtual void dRec_LotStgOver(int nowst, int stntype, int dwnxtm, const QString &allrwd) { }
    virtual void dRec_OpenBox(int nowst, int rwdcount, const QString &sfgd, const QString &sgsv, const QString &sgcp) {
    }
    virtual void dRec_OpenBox_Error(int errcode) { }
    virtual void dRec_RewardRmChged(int nowst, int rmdbox, int uscouty, int usgrp, const QString &usnick,
                                    int usrwdcount)
    {
    }
    virtual void dRec_RewardRmNewOpen(int nowst, int allbox) { }
    // Web-broadcast room: its shown description.
    virtual void set_NetBocRmMsg(const QString &rmmsg) { }
};
