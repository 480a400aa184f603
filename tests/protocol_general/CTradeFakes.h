/*
 * Declares test doubles for the receivers of trade messages, which write down what reaches them
 * instead of showing it. A test builds a TTradeTargets on a QStringList, sets its public fields
 * and adds dialogs as the case needs, runs the code under test and then compares the list.
 * TTradeRoom does the same for a single room, and giving it the same list shows the order of calls
 * across rooms, dialogs and windows. The two text functions at the end can also be called by a
 * test to build the lines it expects.
 */
#pragma once

#include "CGnrlFakes.h"
#include "IGnrlTradeRelays.h"

// Records every mail, money, props, record-list and main-window call of the trade
// families as one line of the log it is given, and installs itself as those targets.
class TTradeTargets : public IMailRelay,
                      public IMoneyRelay,
                      public IPropsRelay,
                      public IRecordListRelay,
                      public IGnrlTradeMainWnd
{
public:
    // Takes effect at once: from here on the shared targets point to this object. The list is
    // neither owned nor copied and has to outlive it.
    explicit TTradeTargets(QStringList *log);
    // Brings the shared targets back to what they were before construction, so several objects
    // must be destroyed in reverse order of building, as happens with local variables.
    ~TTradeTargets() override;

    // Not owned. add_Dlg copies this pointer into the dialog, so pointing it at another list later
    // does not move the dialogs made before.
    QStringList *m_Log;
    // Stays as set for question after question, so a test that needs different answers must change
    // it between calls.
    int m_Answer = 1;         // what the yes/no question answers
    bool m_OpenFails = false; // opening a web-broadcast room throws
    // Compared with the user id in pd_UsQpEnd, where a match gives true.
    QString m_PdLaterPageOf;  // the draughts user list waits for a later page of this user
    // Texts of the yes/no questions in the order asked; their log lines hold only the time.
    QStringList m_Questions;

    // Paid-content list dialogs that exist, and whether they are visible.
    struct TPaidDlg : IPaidListDlg
    {
        // Filled in by add_Dlg. The recording methods write through it directly, so a dialog built
        // by hand needs it set first. It is a list, not the log() method of the outer class.
        QStringList *log = nullptr;
        // Starts each line of this dialog, so two dialogs need different names to be told apart in
        // one log.
        QString name;
        bool visible = true;
        // Reads the field at the time of the call, so a test can hide or show the dialog later
        // through the pointer from add_Dlg.
        bool is_Visible() const override { return visible; }
        // Recorded for a hidden dialog too, so a line with its name shows that the caller did not
        // skip it.
        void doRec_UsCms_Qry(int a, int b, int c, int d, const QString &k, const QString &o) override;
        void doRec_UsCms_QryErr(int a, int b, int c, int d, int e) override;
        void do_RecGpOwnIfLst(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &l) override;
    };
    // Owns the dialogs, one per key. A missing key makes get_PaidListDlg return null, which plays
    // the part of a dialog that does not exist.
    std::map<TKZPaidDlg, std::unique_ptr<TPaidDlg>> m_Dlgs;
    // The returned pointer stays good until the same key is added again or this object is
    // destroyed.
    TPaidDlg *add_Dlg(TKZPaidDlg which, const QString &name, bool visible);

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

    // IMoneyRelay
    void dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &h) override;
    void dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &h) override;
    void dts_QXMny_RspSendMny(const QString &dst, int tp, const QString &amount, const TKZMnyBalances &h,
                              const QString &fee) override;
    void dts_QXMny_RspRecMny(const QString &sd, int tp, const QString &amount, const TKZMnyBalances &h,
                             const QString &fee) override;
    void dts_QXMny_RspRmBetInfo(int rmid, int st, int tp, const QString &all, const QString &fst) override;
    void dts_QXMny_RspRmidBtClrInfo(int rmid, int st, int tp, const QString &all, const QString &fst,
                                    const QString &sf1, const QString &sf2) override;
    void dts_QXMny_RspRmidToBet(int rmid, int side, int tp, const QString &amount, const TKZMnyBalances &h,
                                int err) override;
    void dts_QXMny_RecBetPftLos(int rmid, int outcome, int tp, const QString &bet, const QString &won,
                                const QString &earn, const TKZMnyBalances &h) override;

    // IPropsRelay
    void doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server) override;
    void dNet_Rec_SelfOwnSts(const TQXPropsCtList *list) override;
    void dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *a, const TQXPropsCtList *b) override;
    void dNet_Rec_BuyStsWGold_Err(int mark, int code) override;
    void dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *a, const TQXPropsCtList *b) override;
    void dNet_Rec_ChgStsWDmd_Err(int mark, int code) override;
    void dNet_Rec_RcyStsWCop(int mark, const QString &cop, const TQXPropsCtList *a) override;
    void dNet_Rec_RcyStsWCop_Err(int mark, int code) override;
    void dNet_Rec_StUs_Lck(int mark, const QList<int> *used, const TQXPropsCtList *got) override;
    void dNet_Rec_StsUse_Err(int mark, int id, int err) override;
    void dNet_Rec_StUs_Inf(int mark, int id, const QString &text) override;

    // IRecordListRelay
    void dotrs_GetRspUserSGFListSingle(const QList<TenroSGF_Info> &l) override;
    void dotrs_GetRspUserSGFInfoSingle(const QString &s) override;
    void dts_GOSclRspQPLIST(const QString &usid, int rmid, const QList<TenroSGF_Info> &l) override;
    void dts_GOSclRspQPINFO(int rmid, const QString &s) override;
    void dotrs_RspSRVSGFUNLIST(int k, int g, int m, const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &l) override;
    void dotrs_RspSRVSGFUNINFO(const QString &s) override;
    void dotrs_RspSRVVIDLIST(int k, int g, int m, const std::vector<std::unique_ptr<TTenroVidInfo>> &l) override;
    void dotrs_RspSRVVIDINFO(const QByteArray &b) override;
    bool pd_UsQpEnd(const QString &usid) override;
    void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override;
    void pd_UsQpInfo(const QString &s) override;
    void pd_RmQpList(int k, const QString &v, int rmid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override;
    void pd_RmQpInfo(int rmid, const QString &s) override;

    // IGnrlTradeMainWnd
    int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) override;
    void Show_KZFMsgDlg(const QString &text) override;
    void Show_VrMnyToBuy(int tp) override;
    IPaidListDlg *get_PaidListDlg(TKZPaidDlg which) override;
    void sgrp_RecGpMailRst(int code, int count) override;
    void crtDlg_RmBetIf(int mark, const TKZQXRmBetClrInfo &c) override;
    void dNet_Rec_SysRwdIf(int id, int count) override;
    void open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int wtm, const QStringList &us,
                        const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &all,
                        const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &own) override;
    void open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &us,
                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwd) override;
    void dotrs_CloseCurRoom(int rmid, bool ntsd) override;
    void open_NetBocRm(int rmid, int chstype, const QString &url, const QString &msg, const QString &key,
                       int img) override;
    // Carries no values, so the log shows just that it was called and how often.
    void doUpdate_PageChged() override { log(QStringLiteral("PageChged")); }
    void dRec_RewardRmNewOpen(int nowst, int allbox) override;
    void qxmny_RefreshSelf(const TKZMnyBalances &h) override;
    // This and the next two return text to the caller and leave no line in the log, so a test has
    // to look for the text where it ends up.
    QString get_LotRmResultWebMsg(int rmid, const QString &text) override;
    QString get_RwdRmOpenWebMsg(int rmid, const QString &text) override;
    QString get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) override;

private:
    // Appends one entry to whatever list m_Log points to at that moment.
    void log(const QString &s) { *m_Log << s; }
    // Copy of the shared targets taken before this object is installed; the destructor reads five
    // pointers from it.
    TKZGnrlTargets m_Prev;
};

// A room that also takes bets and is a lottery or reward room.
class TTradeRoom : public TRecRoom, public IEntRoomSlots, public IBetRoomSlots
{
public:
    // The log and the number go to the base class and are also kept here for say(). The body is
    // empty, so unlike TTradeTargets no shared target is set here.
    TTradeRoom(QStringList *log, int num, int type) : TRecRoom(log, num, type), m_L(log), m_N(num) { }
    void dRec_BuyLottery_OK(int a, int b, int c) override;
    void dRec_BuyLottery_Err(int rmid, int e) override;
    void dRec_LotRmChged(bool cancbuy, const TKZLotList *all) override;
    void dRec_LotSelfRwd(int a, int b, int c) override;
    void dRec_LotStgOver(int a, int b, int c, const TKZLotList *all) override;
    void dRec_OpenBox(int a, int b, const QString &g, const QString &s, const QString &c) override;
    void dRec_OpenBox_Error(int e) override;
    void dRec_RewardRmChged(int a, int b, int c, int d, const QString &n, int e) override;
    void dRec_RewardRmNewOpen(int a, int b) override;
    // Logged as "rm_msg" and not under the method's name, so look for a line such as
    // "room5.rm_msg" in the log.
    void set_NetBocRmMsg(const QString &m) override { say(QStringLiteral("rm_msg %1").arg(m)); }
    void do_RmBet_RcBsIf(const TKZQXRmBetBsInfo *b) override;
    void do_RmBet_BsIfChg(int a, int st, const QString &u, const QString &n, int d, const QString &c, int t) override;
    void do_RmBet_RecToBetErr(int e) override;

private:
    // Puts the room number and a dot in front. s goes in last, so place markers inside it stay as
    // they are: room 5 with "OpenBox_Error 2" gives "room5.OpenBox_Error 2".
    void say(const QString &s) { *m_L << QStringLiteral("room%1.%2").arg(m_N).arg(s); }
    // Not owned; the list must outlive the room.
    QStringList *m_L;
    int m_N;
};

// "[id:count,...]" of a pairs list, "nil" for none.
QString pairs_Text(const TQXPropsCtList *l);
// "[symbol:count:props,...]" of lottery elements.
QString lots_Text(const TKZLotList &l);
