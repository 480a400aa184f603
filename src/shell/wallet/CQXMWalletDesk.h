#pragma once
#include "IGnrlTradeRelays.h"
#include "IInfoPropsDlgHost.h"
#include "IPropsHost.h"
#include "IRoomFrameHost.h"
#include "IWalletBoxHost.h"
#include "IWalletRoomHost.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMToolBar.h"
class TDlgRmBetIfAll;
class TDlgSelfMnyBox;
struct TKZQXGroupRcMnyObj;
class TKZUserRewardInfo;

// The wallet and shop desk: the wallet box and the props it trades, the money and props
// replies, the room betting dialog, the lottery, reward-box and web-broadcast rooms and the face
// and nickname props dialogs, and the host every room frame asks (mostly its bets). Made for every
// game kind; it reaches the main window only through the services it is given.
class TQXMWalletDesk : public QObject,
                       public IWalletBoxHost,
                       public IPropsHost,
                       public IPropsRelay,
                       public IMoneyRelay,
                       public IWalletRoomHost,
                       public IInfoPropsDlgHost,
                       public IRoomFrameHost
{
public:
    // Takes the props and money replies of the general handler and the rooms' host while it lives.
    TQXMWalletDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat, TQXMContests &cnt,
                   TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMToolBar &tools, IRoomUsersChatHost &uschat,
                   QObject *parent = nullptr);
    ~TQXMWalletDesk() override;
    TQXMWalletDesk(const TQXMWalletDesk &) = delete;
    TQXMWalletDesk &operator=(const TQXMWalletDesk &) = delete;

    // ---- the wallet box (one for the run; closing only hides it)
    TDlgSelfMnyBox *wallet_Box() const;
    TDlgSelfMnyBox *crt_WalletBox();
    void show_WalletBox();
    // The box goes while the window is whole: it calls back into it as it hides.
    void free_WalletBox();
    // Money to a user (2402) and the own holdings asked of the server (2400).
    static void dts_QXMny_AppSendMny(const QString &fmusid, const QString &tousid, int32_t whatmy,
                                     const QString &howmuch, bool isusid);
    static void dts_QXMny_ReqSelfHold();
    // The club's answers to the wallet's gift (mark 2); shown while the box is visible.
    void grp_SdMnyOk(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, int opemark, int grpid,
                     const QString &cmsnct);
    void grp_SdMnyErr(int errint);

    // ---- money, bets and rewards
    // The texts of the bet replies; empty: nothing is shown.
    static QString get_BetToBetText(int32_t rmid, int32_t whatmny, const QString &howmuch, int32_t errcode);
    static QString get_BetPftLosText(int32_t rmid, int32_t iswin, int32_t whatmny, const QString &howbet,
                                     const QString &howern, const QString &gmearn);
    void Show_VrMnyToBuy(int32_t mnytp);
    // The same offer naming no money kind.
    void Show_VrMnyToBuy();
    // A system reward: into the own stock, shown in the reward notice (type 202).
    void dNet_Rec_SysRwdIf(int32_t stsid, int32_t scount);
    // A reward box opened somewhere: the countdown starts again (nothing for no boxes).
    void dRec_RewardRmNewOpen(int32_t nowst, int32_t allbox);
    // The entertainment notices' lines.
    QString get_LotRmResultWebMsg(int rmid, const QString &text) const;
    QString get_RwdRmOpenWebMsg(int rmid, const QString &text) const;
    QString get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) const;

    // ---- the betting dialog and the entertainment rooms (CQXMWalletDesk_Rooms.cpp)
    // The resources loaded: the props catalogue and the window's own betting dialog, which need
    // them.
    void on_Loaded();
    TDlgRmBetIfAll *bet_Dlg() const;
    void crtDlg_RmBetIf(int32_t usopmark, const TKZQXRmBetClrInfo &btclrif);
    void showDlg_RmBetIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif) override;
    void close_RmBetDlgs(int32_t roomnum) override;
    void open_LotteryRm(int32_t rmid, int32_t nowst, bool cancbuy, int32_t lststn, int32_t opstdwtm,
                        const QStringList &rmuslist, const TKZLotList &allbuyst, const TKZLotList &selfbulist);
    void open_RewardRm(int32_t rmid, int32_t nowst, int32_t allbox, int32_t rmdbox, const QStringList &rmuslist,
                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist);
    void open_NetBocRm(int32_t rmid, int32_t chstype, const QString &neturl, const QString &rmmsg,
                       const QString &captionKey, int32_t imgidx);

    // ---- IWalletBoxHost
    bool hall_FindUser(const QString &userId, bool &isMng) const override;
    bool club_Find(int32_t grpId, QString &name) const override;
    void hall_SetWalletBtnEnabled(bool enabled) override;
    void open_BuyGoldPage() override;
    void open_ShopPage() override;
    void send_MnyToUser(const QString &ownId, const QString &receiver, bool receiverIsId, const QString &amount,
                        int32_t mnyKind) override;
    void send_MnyToGroup(int32_t mnyKind, const QString &amount, int32_t mark, int32_t grpId,
                         const QString &note) override;
    void send_BuyStsWGold(int32_t mark, const TQXPropsCtList &pairs) override;
    void send_RcyStsWCop(int32_t mark, const TQXPropsCtList &pairs) override;
    void send_ChgStsWDmd(int32_t mark, const TQXPropsCtList &pairs) override;

    // ---- IPropsHost
    bool wallet_Exists() const override;
    bool wallet_IsVisible() const override;
    void wallet_UpdStsPnl_All() override;
    void wallet_UpdStsPnl_Self_All(bool clearRcyCart) override;
    void wallet_UpdStsPnl_Self(int32_t kind) override;
    void wallet_ClearCart(int32_t panelType) override;
    void wallet_ShowWait() override;
    void wallet_HideWait() override;
    void wallet_ShowMsg(const QString &text, int32_t seconds) override;
    void wallet_ShowMsgImg(const QString &faceId, const QString &text, int32_t seconds) override;
    void main_ShowMsg(const QString &text, int32_t seconds) override;
    void notice_ShowImgAndStr(const QString &faceId, const QString &text, int32_t seconds) override;
    bool has_UsFace(const QString &faceId) const override;
    void hall_UpdSelfRow() override;
    void accounts_UpdNick(const QString &oldNick, const QString &newNick) override;
    void lottery_ReshSelfSts() override;
    void betDlg_ReshSelfSts() override;
    void open_InfoPropsDlg(int32_t propsId) override;
    int32_t get_LevUpLimit(int32_t chstype) const override;
    void send_StsLck(int32_t mark, int32_t propsId) override;
    void send_StsUsInf(int32_t mark, int32_t propsId, const QString &text) override;

    // ---- IPropsRelay: the props replies to the manager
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

    // ---- IMoneyRelay: the own balances after each money reply. Gold, silver and copper are
    // stored each as itself, and 0 is a balance like any other; the visible wallet shows them.
    void dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &hold) override;
    void dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &hold) override;
    void dts_QXMny_RspSendMny(const QString &dstuser, int mnytp, const QString &amount, const TKZMnyBalances &hold,
                              const QString &fee) override;
    void dts_QXMny_RspRecMny(const QString &sduser, int mnytp, const QString &amount, const TKZMnyBalances &hold,
                             const QString &fee) override;
    void dts_QXMny_RspRmBetInfo(int rmid, int betstus, int mnytp, const QString &allbet,
                                const QString &fstbet) override;
    void dts_QXMny_RspRmidBtClrInfo(int rmid, int betstus, int mnytp, const QString &allbet, const QString &fstbet,
                                    const QString &selffst, const QString &selfsct) override;
    void dts_QXMny_RspRmidToBet(int rmid, int side, int mnytp, const QString &amount, const TKZMnyBalances &hold,
                                int errcode) override;
    void dts_QXMny_RecBetPftLos(int rmid, int outcome, int mnytp, const QString &betamt, const QString &wonamt,
                                const QString &earnings, const TKZMnyBalances &hold) override;

    // ---- IWalletRoomHost (CQXMWalletDesk_Rooms.cpp)
    void send_ToBet(int32_t rmid, int32_t side, const QString &amount, int32_t propsId) override;
    void send_BuyLottery(int32_t rmid, int32_t symbol, int32_t count, int32_t propsId) override;
    void send_OpenBox(int32_t rmid) override;
    void send_EdtRmDsc(int32_t rmid, const QString &msg) override;
    void send_DelNetBocRm(int32_t rmid) override;
    void send_Chat(int32_t rmid, const QString &text) override;
    void show_Msg(const QString &text) override;
    bool ask_BuyMoney(const QString &text) override;
    void open_WebPage(const QString &url) override;
    bool edit_RoomMsg(QString &msg) override;
    bool room_InHall(int32_t rmid) const override;
    const TTenroUserInfo *user_InHall(const QString &usid) const override;
    bool is_InWordShield(const QString &text) const override;
    IRoomUsersChatHost *room_UsersChat() override { return &m_UsersChat; }
    QString get_SysTipsWordCivility() const override;
    bool wallet_BtnEnabled() const override;
    void open_WalletBuyPage() override;
    void exit_Room(int32_t rmid) override;
    bool is_ActiveRoom(int32_t rmid) const override;
    void update_Caption() override;
    int32_t get_RwdDwCt() const override;
    bool is_RwdDwCtRunning() const override;
    QString get_ErrStr_Loty(int32_t code) const override;
    TQXPropsTMnger *props() const override;
    void betDlg_Closed(int32_t dlgType) override;

    // ---- IInfoPropsDlgHost (CQXMWalletDesk_Rooms.cpp)
    void send_StsUsInf(int32_t propsId, const QString &text) override;
    QImage get_UsFace(const QString &faceId) const override;
    QString pick_Face() override;
    void show_Msg(const QString &text, int32_t seconds) override;
    void infoDlg_Closed(int32_t dlgType, bool sent) override;

    // ---- IRoomFrameHost (CQXMWalletDesk_Rooms.cpp): the room frames' bets and the few shared
    // answers they need of the window
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t roomnum) override;
    void Show_KZFMsgDlg(const QString &text) override;
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override;
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    QIcon get_ListIcon(int32_t index) override;
    void dNet_StsUs_Bet(int32_t bettoolid) override;
    QString get_PropsName(int32_t propsid) override;
    void dSnd_NwBet_BsClrIf(int32_t roomnum, int32_t opemark) override;
    int32_t get_bet_area_maxct() override;
    IRmBetOvew *crt_RmBetOvew(QWidget *parent) override;

private:
    void ask_Buy(const QString &text);
    // New balances: stored, and shown by the wallet when it is visible.
    void set_Balances(const TKZMnyBalances &hold);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    TQXMToolBar &m_Tools;
    IRoomUsersChatHost &m_UsersChat;
    bool m_Catalogued = false;
    bool m_ListBeforeCatalogue = false; // a props list came while the catalogue was empty
    QPointer<TDlgSelfMnyBox> USMnyBox_Self;
    QPointer<TDlgRmBetIfAll> RmBetIf_Dlg;
};
