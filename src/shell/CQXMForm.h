#pragma once
#include "CSPanelSkinForm.h"
#include "IDialogHub.h"
#include "INetMainWnd.h"
#include "ITenroResHost.h"
#include "CTenroSktOut.h"
#include "CTenroServerListDic.h"
#include "CKZNetKeepAlive.h"
#include "ISessionRelay.h"
#include "CTenroTrsBean.h"
#include "IQXCntZoneHost.h"
#include "IDlgMainWnd.h"
#include "IGnrlMainWnd.h"
#include "IGnrlRelays.h"
#include "IQXCntArea.h"
#include "IGoBoardHost.h"
#include "IGoBocRoomHost.h"
#include "IGoGameRelay.h"
#include "IGoSchoolRelay.h"
#include "IGoWatchRelay.h"
#include "IRoomFactory.h"
#include "IRoomFrameHost.h"
#include "IRoomRegistry.h"
#include "IHotKeyHost.h"
#include "IRoomFactory.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMRoomEntry.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMRoomUsersChat.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMToolBar.h"
#include "CQXMConnection.h"
#include "CQXMKeepAlive.h"
#include "CQXMHallDialogs.h"

#include <QAbstractSocket>
#include <QHostAddress>

#include <QHash>
#include <QImage>
#include <QUrl>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QMenu;
class QTabWidget;
class QTcpSocket;
class QUdpSocket;
class TTenroFrameInterface;
class TACMWaveOut;
class IVoiceEnv;
class TFrameHall;
class IHallHost;
class TFmQXArea;
class TKZQXContestDftRuleObj;
class TKZQXCsmCntDftTmSet;
class TKZQXCntGmMng;
class QThread;
class TKZGnrlTrsBean;
class TQXPropsTMnger;
class TKZShellTradeLinks;
class TQXMWalletDesk;
class TQXMCntCsm;
class TQXMCsmCntViews;
class TQXMCsmCntDlgs;
class TQXMIChsDesk;
class TQXMPDDesk;
class TKZQXCntZoneCore;
class TKZWordShield;
class TQXMDlgMnger;
class TKZDlgListMng;
class TKZGmFullScrDlgMng;
class TDialogWaitSvInfo;
class TDialogFlashCtrl;
class TDlgSdMVolCtrl;
class TDlgSelfMnyBox;
class TDlgRmBetIfAll;
class TKZHotKeySetting;
class TKZImgGdiBitBtn;
class TKZLangUrlDic;
class TTenroHotKeyGrab;
class TTenroImage;
class TTENROLangDic;
class TTENROSettingInfoDic;
class TTenroNetRecvUtils;
class TTenroResourceMIX;
class TTenroUserInfo;
class TUsActSetMng;
class TKZUserGroup;
class KZUsGrp_GrpInfo;
struct TKZQXGroupRcMnyObj;

// What a loader thread hands back to the main thread: data only.
struct TKZLdResResult
{
    enum Fail { None, FileBadExt, Codec, Exception, Stopped };
    Fail fail = None;
    QString err_str;     // the loader's text for FileBadExt
    QStringList grp_dsc; // phase B: lines of the club descriptor file
    QImage btm_bak;      // phase B: the tab background strip
};

// Dialog types of the register.
enum TQXMDlgType : int {
    DGTP_QXCNTOPE = 10,
    DGTP_QXCNTMNG = 11,
    DGTP_USERINFO = 31,
    DGTP_USSETTING = 32,
    DGTP_JUSGRPINFO = 40,
    DGTP_GRPSET = 41,
    DGTP_GRPMNY = 42,
    DGTP_GRPCNT = 43,
    DGTP_CSMCRT_FQ = 60,
    DGTP_CSMCRT_PDB = 61,
    DGTP_CSMCRT_GDB = 62,
    DGTP_CSMCRT_GPG = 63,
    DGTP_CSMCRT_PRT = 64,
    DGTP_CSMCTIF_FQ = 65,
    DGTP_CSMCTIF_PDB = 66,
    DGTP_CSMCTIF_GDB = 67,
    DGTP_CSMCTIF_GPG = 68,
    DGTP_CSMCTIF_PRT = 69,
    DGTP_CSMCRT_PLG = 71,
    DGTP_CSMCTIF_PLG = 72,
    DGTP_QXUSERMAIL = 100,
    DGTP_SRCHUSER = 101,
    DGTP_UPDSVD = 103,
    DGTP_RMBETIF = 110,
    DGTP_STS_CHGFACE = 200,
    DGTP_STS_CHGNK = 201,
    DGTP_STS_SYSRWDIF = 202,
};

// The client's one main window: it owns the dictionaries, registers, sockets and dialogs, loads
// the resources on the main thread and two loader threads, receives every message, shows the
// errors and hosts the message boxes. Topics live in separate files: creation and end
// (CQXMForm.cpp), loading (CQXMForm_Load.cpp), messages and errors (CQXMForm_Net.cpp), the
// connection, login and server transfer (TQXMConnection),
// keep-alive, UDP and the session timers (TQXMKeepAlive).
class TQXMForm : public TSPanelSkinForm,
                 public INetMainWnd,
                 public IDialogHub,
                 public ITenroResHost,
                 public ISessionRelay,
                 public IKeepAliveHost,
                 public IRoomRegistry,
                 public IHotKeyHost
{
    Q_OBJECT
    friend class TQXMSession;
    friend class TQXMRoomTabs;
    friend class TQXMRoomEntry;
    friend class TQXMBoxes;
    friend class TQXMChat;
    friend class TQXMModeration;
    friend class TQXMSound;
    friend class TQXMContests;
    friend class TQXMClubContests;
    friend class TQXMSettings;
    friend class TQXMRecords;
    friend class TQXMToolBar;
    friend class TQXMConnection;
    friend class TQXMKeepAlive;
    friend class TQXMHallDialogs;

public:
    // rootPath: the program folder with a trailing "/".
    explicit TQXMForm(const QString &rootPath, QWidget *parent = nullptr);
    ~TQXMForm() override;

    // ---- the window's services: what the desks are given of it, each desk only those it uses
    // (services/). They reach the window's state; the window owns them and outlives the desks.
    TQXMSession m_Session{*this};
    TQXMRoomTabs m_Tabs{*this};
    TQXMRoomEntry m_Entry{*this};
    TQXMBoxes m_Boxes{*this};
    TQXMChat m_Chat{*this};
    TQXMModeration m_Mod{*this};
    TQXMSound m_Sound{*this};
    TQXMContests m_Cnt{*this};
    TQXMClubContests m_ClubCnt{*this};
    TQXMSettings m_Settings{*this};
    TQXMRecords m_Records{*this};
    TQXMToolBar m_Tools{*this};
    TQXMConnection m_Connection{*this};
    TQXMKeepAlive m_KeepAlive{*this};
    TQXMHallDialogs m_HallDlgs{*this};
    // The user list, chat line and user menu of rooms without a room host of their own.
    TQXMRoomUsersChat m_UsersChat{m_Chat, m_Mod, m_Session, m_Entry};

    // ---- launch values and loading
    void do_Set_GmTp(bool issfpt, int gmtp, const QString &usid, const QString &uskey, const QString &uspwd);
    void do_LoadBsRes_FstBs();
    void do_LoadBsRes_OtThd();
    TKZLdResResult do_LoadBsRes_A();
    TKZLdResResult do_LoadBsRes_B();
    void doIni_BaseRes();
    void doIni_MainRes(const TKZLdResResult &b);
    // After a server transfer: the per-login part again when it was freed.
    void doIni_MainRes_Sct();
    // Before a server change or a new login: per-login dialogs freed.
    void doFree_MainRes();
    void build_IconList();
    bool get_IsLoadRes_A() const;
    bool get_IsLoadRes_B() const;
    // A loader thread is running.
    bool is_Loading() const;
    // Ends the client: sockets closed, the message loop told to end.
    void to_TerminateApp();
    // The end has been asked for (its queued quit may have ended a box's loop instead).
    bool is_Terminated() const { return m_Terminated; }
    void terminate_Form();

    // The program's start: the window is shown once it has its title and the rest of the first
    // phase follows from the event loop (do_Set_GmTp then returns before it).
    bool m_ShowFirst = false;
    int PT_GM_TYPE = 0;
    QString PT_GM_TITLE, PT_GM_USID, PT_GM_USKEY, PT_GM_PWD;
    bool PT_SF_DEFAULT = true;
    // The program folder with a trailing "/".
    QString RootPath_EXE() const { return m_RootPath; }
    bool Is_StLdRes_A = false, Is_StLdRes_B = false;
    std::atomic<bool> Is_TerminaForm{false};
    bool Is_FstLdMRes = true, Is_LoadMainRes = false;
    bool Is_ToReLogin = false, Is_ToTrsSrv = false, Is_ToLogOut = false;
    bool Is_SelfShowWnd = true;
    int sdvol_mic = 0, sdvol_wave = 0, sctlgn_mark = 3;
    int USBE_PAGE_DFTIDX = 0;

    std::unique_ptr<TTENROSettingInfoDic> SETTING_DIC;
    std::unique_ptr<TTenroResourceMIX> RES_MIX;
    std::unique_ptr<TTENROLangDic> LANG_DIC;
    std::unique_ptr<TKZWordShield> WORDSHIELD_DIC;
    std::unique_ptr<TTenroUserInfo> USER_INFO;
    // The saved accounts (QXQp.dat), made by loader thread A.
    std::unique_ptr<TUsActSetMng> USActSet_Mng;
    std::unique_ptr<TQXMDlgMnger> QXMDlg_Mnger;
    std::unique_ptr<TKZGmFullScrDlgMng> CtGmDlg_List;
    std::unique_ptr<TKZDlgListMng> MsgDlg_List;
    std::unique_ptr<TKZGnrlTrsBean> GnrlTrs_Bean; // the general transaction handler
    // Contest rooms and club-organised contests as the general handler reaches them (CQXMCntCsm.cpp).
    std::unique_ptr<TQXMCntCsm> QXCntCsm_Links;
    // The club contest information views (CQXMCsmCntViews.cpp).
    std::unique_ptr<TQXMCsmCntViews> QXCsmCntViews_Links;
    // The user's props; the handler reaches them through m_TradeLinks.
    TQXPropsTMnger *Props_Dic = nullptr;
    TTenroNetRecvUtils *NetTrans_Util = nullptr;
    TTenroNetRecvUtils *NetTrans_Sckt_Ext = nullptr;
    QStringList Grp_DscList; // the club descriptor lines, for the club list
    QImage Bmp_BtmBak;
    // Room, user, flag and club icons (18 x 18): 100 room-icon cells, then flags, then logos.
    QList<QImage> IMGLIST_ICONS;
    QImage Bmp_SndRm, Bmp_SndRmPSd, Bmp_NmMnger, Bmp_CtMnger;
    // The user may chat everywhere (false while barred from chatting).
    bool IS_CanChatAll() const { return m_CanChatAll; }
    QList<QWidget *> trsdlgshowhd_list;

    // ---- designer controls
    QWidget *Panel_FrameLogin = nullptr;
    QTabWidget *PageControl_Main = nullptr;
    QWidget *TabSheet_Hall = nullptr, *TabSheet_QXArea = nullptr;
    QWidget *Panel_RightTools = nullptr;
    QTcpSocket *Client_Skt_Main = nullptr, *Client_Skt_Query = nullptr, *Client_Skt_Extra = nullptr;

    // ---- messages, sending and errors (INetMainWnd)
    INetOut *Client_Socket() override { return &m_MainOut; }
    INetOut *Client_Skt_Qry() override { return &m_QryOut; }
    INetOut *Client_Skt_Ext() override { return &m_ExtOut; }
    void opt_netcommand(TTENRONETSERMessage &msg) override;
    void show_MsgRecLength(int msgid, qint64 msglen, qint64 held) override;
    void opt_Error(int msghead, int errorcode) override;
    void KZGlobExceptionHandler(std::exception_ptr err, int msghd) override;
    // The form installed as the message loop's handler.
    void KZGlobExceptionHandler(std::exception_ptr err);
    void Client_SocketRead(QTcpSocket *skt);
    void Client_Skt_ExtRead();
    // A closed or missing socket sends nothing.
    void net_SendMsg(QTcpSocket *socketctrl, const QByteArray &buf);
    void net_SendMsg(const QByteArray &buf);
    QString get_ErrorResultString(int errorcode) const;
    QString get_ErrRstStr_Loty(int errorcode, const QString &deftext = QString()) const;

    // ---- dialog hub (m_Boxes)
    int ask(TKZBoxAsk &a) override { return m_Boxes.ask(a); }
    // A closing dialog's window messages: dropped from its register (m_Boxes' drops).
    static constexpr int WM_DELMSGDLG = 2029;
    static constexpr int WM_DELQXMDLG = 2032;
    bool is_WaitDlgShown() const { return !SW_DLG.isNull(); }

    // ---- the web pages' addresses (the tool bar, the hall's pages)
    std::unique_ptr<TKZLangUrlDic> LGURL_DIC;
    // ---- title and the hall lock (CQXMForm_Title.cpp)
    QWidget *Pnl_CallManager = nullptr;
    TKZImgGdiBitBtn *SBtn_CallManager = nullptr;
    QString get_AppTitlePreStr() const;
    void Hall_Lock();
    void Hall_UnLock();
    bool is_ChineseApp() const;
    // ---- hot key (CQXMForm_HotKey.cpp; the key of the settings: m_Settings)
    std::unique_ptr<TKZHotKeySetting> KZHotKey_Obj;
    TTenroHotKeyGrab *HotKey_Grab = nullptr;
    void to_ShowHideAll();
    bool register_HotKey(int32_t id, uint32_t modifiers, uint32_t key) override;
    void unregister_HotKey(int32_t id) override;
    bool is_WaitDlgVisible() const override;
    void show_Warning(const QString &text) override;
    // The volume pop-up (m_Boxes makes it on first use).
    QPointer<TDlgSdMVolCtrl> Dlg_SdMVolCtrl;
    // ---- download progress of the list dialogs (CQXMForm_Net.cpp)
    // The visible list dialogs that show download progress, by message head.
    class IProgressDlg
    {
    public:
        virtual ~IProgressDlg() = default;
        virtual void set_UpDateProgess(qint64 msgsize, qint64 recsize) = 0;
        virtual QWidget *dlg_Widget() = 0;
    };
    QHash<int, IProgressDlg *> m_ProgressDlgs;
    // The dialog that gets a head's progress: 183, 173, 20357, 30357; null for others.
    IProgressDlg *get_ProgressDlg(int msghd) const;
    // The study dialog of each game kind and the list it was opened from (the records service
    // registers them).
    QPointer<QWidget> StudyDlg[5];
    // One cell per window, held by its close as well.
    std::shared_ptr<QPointer<QWidget>> StudyDlgOwner[5];
    // Creation and console dialogs by register type (the contest folders plug in here).
    std::function<QWidget *(int)> m_CntDlgMaker;
    // Club-contest wizards and the organiser console (CQXMCsmCntDlgs.cpp).
    std::unique_ptr<TQXMCsmCntDlgs> QXCsmCntDlgs_Links;
    void toShowDlg_CsmCntManage();
    void wire_CsmCntHall(class TFrameHall *fh);

    // ---- legacy saved login beside the program
    void auto_GetUsPwd(bool &isid, QString &usname, QString &uspwd) const;
    void auto_GetUsPwd(QString &usname, QString &uspwd, int32_t &idctmk) const;
    bool auto_SaveUsPwd(bool isid, const QString &usname, const QString &uspwd) const;
    bool auto_SaveUsPwd(const QString &usname, const QString &uspwd, int32_t idctmk) const;

    // ---- ITenroResHost
    void set_MFormSkinPic(const QImage &pic, TSPnlSkFmImgDwStyle style) override;
    void save_SkinIndex(int index) override;

    // ---- connection, login and server transfer
    // The servers of the game kind (filled in phase 1; tests point it at their peers).
    TTenroServerListDic SrvLst_Login;
    // The platform parameter table and the club-contest clock choices; read-only once built.
    std::unique_ptr<TKZQXContestDftRuleObj> CNTRULE_DIC;
    // ---- the contest zone's records until the zone frame takes them over (the contests service)
    std::unique_ptr<TKZQXCntGmMng> QXCntGm_Mng;
    // The contest zone tab (page 1), made after the hall; receives the contest replies first.
    TFmQXArea *frame_area = nullptr;
    std::unique_ptr<TKZQXCsmCntDftTmSet> DftTmMng_QXCsmCnt;
    QString Sv_UdpIp;
    int32_t Sv_UdpPort = 0;
    QString us_sys_hardid, us_sys_idmark, us_sys_usid, us_sys_uspwd;
    int32_t fbtmsg_dwct = 0;
    QString QXUSLoginJmp_Html;
    // ISessionRelay: the login's replies (TQXMConnection)
    void optLogin_RecNmPort(int nmport) override;
    void optLogin_RecExPortReCnt() override;
    void dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid) override;
    const TTenroServerInfo *get_NowSrvInfo() const { return SrvLst_Login.get_NowServer(); }
    void dts_DRec_TrsSvKey(int retcd, const QString &servid, const QString &vkey) override;
    // Leaves a room the user was put out of, without the room's own question (the lessons desk
    // leaves its lecture rooms so).
    void exit_RoomFrc(TTenroFrameInterface *frm);
    void dts_AbnormalDisConnect() override;
    void close_AllConnections() override;
    void dts_Rec_SpUsRgsIf(int mode) override;
    void dts_Rec_SpUsRgsIf_Err(int code) override;
    void dRec_Grl_SckUsDoRgs(int code) override;
    void dRec_Grl_LoginSussIfOver() override;

    // ---- the hall tab (CQXMForm_Hall.cpp): made at every login, freed before the next
    TFrameHall *frame_hall = nullptr;
    void crt_FrameHall();
    // A shared diagram in the study window of its game kind; a client shows only its own kind's.
    void show_DgmStudy(const TKZHanvoSmcDgm &dgm, int32_t rmid);
    void free_FrameHall();
    // Called with each new hall frame (the end-to-end script channel hooks in here).
    std::function<void(TFrameHall *)> m_UiScriptHook;

    // ---- keep-alive, UDP channel and session timers
    TKZNetKeepAlive *KeepAlive = nullptr;
    QTimer *Timer_SysUdp = nullptr, *Timer_CntRmCheck = nullptr, *Tm_FulTmRwd = nullptr;
    QTimer *Timer_RwdRm_DwCt = nullptr, *Tm_ChkPmtMsg = nullptr;
    QUdpSocket *UDPSv_Sys = nullptr;
    int32_t Self_FullTmCt = 0, EntRwdRm_DwCt = 0;
    void dts_RecServerHeartBeatInfo() override;
    // Where UDP goes to and is accepted from: the current server.
    QHostAddress get_UdpSrvAddr() const { return m_UdpSrvAddr; }

    // ---- the room register (CQXMForm_Rooms.cpp; the rooms are m_Tabs')
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override;
    IRoomFrame *get_NowOpenRoomFrame() override;
    QList<IRoomFrame *> get_TabRoomFrames() override;

    // ---- a club's logo and name (CQXMForm_Clubs.cpp), the server's name (CQXMForm_Desks.cpp)
    int32_t get_GroupLogoImgidx(int32_t grpid) const;
    QString get_GroupName(int32_t grpid) const;
    bool get_NowServerName(QString &name) const;
    // A game runs in the room, by its game kind's handler; false for rooms not open.
    bool rm_IsInGming(int32_t rmid);
    // At most this many room tabs besides the hall and the zone (managers may open more).
    static constexpr int MAX_ROOMTABS = 5;
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo);
    // The Go transaction handler: the one instance the Go messages and the room lookups reach.
    std::unique_ptr<TTenroTrsBean> GoTrs_Bean;
    // The tabs as the room-tab service reaches them
    void update_FormCaption();
    QString get_OwnUserId();
    void area_SelfDBScrCntOver(const QString &cntid, const QString &gmid);
    void close_RoomByMsg(int32_t rmid);
    // An entry of the icon list (the room frames' host is the wallet desk).
    QIcon get_ListIcon(int32_t index);

    // ---- window messages and the close sequence (CQXMForm_Close.cpp)
    // Messages from rooms, boards and dialogs, posted to the window and handled from its loop.
    static constexpr int WM_CLOSEROOM = 2024, WM_GOSTONE = 2025, WM_GOMARK = 2026, WM_FREELSTDLG = 2027,
                         WM_SGFDEADST = 2028, WM_CLOSEROOM_NS = 2030;
    bool FormCloseQuery();
    bool to_LogOutForClose();
    void customEvent(QEvent *e) override;

    // ---- game relays (CQXMForm_Game.cpp)
    bool USIs_GmApping = false, USIs_GmRsting = false, UsIs_GmPlying = false;
    // The invitation, game-type and rules dialogs run modally through this (default: centred on
    // the screen, small dialogs off the top layer); tests answer them here.
    std::function<int(QDialog *)> m_GmDlgRunner;
    // ISessionRelay: disconnections in rooms
    void dotrs_DisConnectSomeOne(int rmid, const QString &usid, const QString &usnick) override;
    void dotrs_DisConnectUserGmLose(int rmid, const QString &loseusid, const QString &loseusnick) override;
    void dotrs_GmFailByDisconnect(int rmid) override;
    void dotrs_GMNotValid(int rmid) override;

    // ISessionRelay: the review of a finished Go game may start (1249)
    void fupan_RecCanDiscuss(int rmnum) override;

    // ---- the room bans and the own club's pane, as the desks hold them (CQXMForm_Desks.cpp)
    // The room bans are the hall desk's.
    bool is_InForbitChatRm(int rmid) const;
    bool is_InForbitEnterRm(int rmid) const;
    // The own club's pane
    void sgrp_UsIfStsChg(const TTenroUserInfo &usif);
    void sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo);

    // The Go user-record dialog as the relays use it (the records service makes it).
    class IUserSGFDlg
    {
    public:
        virtual ~IUserSGFDlg() = default;
        virtual void set_UserID(const QString &usid) = 0;
        virtual void set_UserNick(const QString &usnick) = 0;
        virtual void reset_PageIndex() = 0;
        virtual void clear_Lists() = 0;
        virtual void add_SgfListInfo(const QList<TenroSGF_Info> &sgflist) = 0;
        virtual QWidget *dlg_Widget() = 0;
        // An empty reply for a later page ends the listing silently (true).
        virtual bool end_EmptyPage() = 0;
    };
    IUserSGFDlg *USSGF_DLG = nullptr;
    // The title bar's change-server button (the session service makes it): shown only with more
    // than one server.
    QWidget *SBtn_Mn_ChgServer = nullptr;

    // ---- replaceable in tests
    // Ends the message loop (default: a queued quit of the application).
    std::function<void()> m_Terminator;
    // Shows one box and answers it (default: the skinned box, modal).
    std::function<int(TKZBoxAsk &)> m_BoxRunner;
    // A plain box before the end (default: the launch layer's warning box).
    std::function<void(const QString &)> m_FatalBox;

Q_SIGNALS:
    // Loading ended: all phases done (true) or the client ends (false).
    void sig_LoadFinished(bool ok);
    // The server list is ready: log in at once (one server) or offer the list.
    void sig_LoginStart(int servercount);
    // Error display outcomes that belong to the connection, the hall and the zone.
    void sig_AbnormalDisConnect();
    void sig_TransUsidToLoginAbNormal();
    void sig_HallAutoAppGmStop();
    void sig_SrchUserEnable();
    void sig_ZoneMoneyError(int errorcode);
    // A preset chat message was chosen from the menu (its command number).
    void sig_PreChatMsg(int cmdid);
    // Login layouts and what the hall, zone and login frame take over from the connection.
    void sig_ShowHall();
    void sig_ShowLoginFrame();
    void sig_LoginSvLstEnable(bool enabled);
    void sig_LoginFrameRgsIf(int mode);
    void sig_LoginFrameRgsErr(int code);
    void sig_LoginFrameUsDoRgs(int code);
    void sig_LoginInfoOver();
    void sig_CntRmCheck();
    void sig_ReceiveUsCmd(const QString &usid, const QString &cmd);
    // A voice datagram from the server for the school rooms.
    void sig_UdpSoundData(const QByteArray &data);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void wire_Targets();
    void unwire_Targets();
    // Makes the desk of the game kind and the peripheries' desks, or frees them (CQXMForm_Desks.cpp).
    void wire_Desks(bool on);
    void build_Controls();
    void make_Framers();
    void start_LdThread(bool isA);
    void on_LdThreadDone(bool isA, const TKZLdResResult &r);
    void on_LdFail(const TKZLdResResult &r);
    void set_LoadFlag(bool isA);
    void do_LoadBsRes_AMain();
    // Phase 1 in steps: texts and title, pictures, the window shown, the rest of the phase.
    bool ld_Texts();
    bool ld_Pics();
    void show_Main();
    void ld_Start();
    // A step that failed: its box (the text leads the damaged-files message), the end.
    void ld_Failed(const QString &text);
    void ld_Dropped();
    // A step of phase 1 run from the event loop; it counts as loading until it has run.
    void post_LdSlice(std::function<void()> slice);
    void free_LdThreads();
    void lock_Hall(bool lock);

    const QString m_RootPath;
    bool m_CanChatAll = true;
    TTenroSktOut m_MainOut, m_QryOut, m_ExtOut;
    mutable std::mutex csectn_Res;
    bool Is_LoadRes_A = false, Is_LoadRes_B = false;
    QPointer<QThread> thdres_a, thdres_b;
    bool m_CloseAfterLoad = false;
    bool m_AskCloseAfterLoad = false; // the user closed while a phase ran
    int m_LdRunning = 0;
    int m_SvCount = 0;
    int m_WorkAreaW = 800;
    bool m_Terminated = false;
    bool m_InCloseQuery = false; // the user's close asks its questions
    QPointer<TDialogWaitSvInfo> SW_DLG;
    std::unique_ptr<TKZShellTradeLinks> m_TradeLinks;
    std::unique_ptr<TQXPropsTMnger> m_PropsOwn;
    std::unique_ptr<IHallHost> m_HallHost;
    QHostAddress m_UdpSrvAddr;
    bool m_ConnErrEnded = false;
    // The port query and the login wait this long (the parameter table's pmt_lgnwait) for
    // their replies; then the login has failed.
    QTimer *Timer_LgnWait = nullptr;

public:
    const TTenroUserInfo *get_OwnUser() const { return USER_INFO.get(); }
    // ---- rooms, sounds, users and boxes as the services reach them
    void send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam);
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override;
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid);
    QString get_OwnUserId() const;
    // The frames of every open full-screen contest window.
    QList<IRoomFrame *> get_FullScrRoomFrames();

    // ---- the desks (CQXMForm_Desks.cpp): the one of the game kind and the peripheries', each
    // given the services it uses; what the rest of the window asks of them.
    class TQXMGoDesk *go_Desk() const { return m_GoDesk.get(); }
    std::unique_ptr<class TQXMGoDesk> m_GoDesk;
    class TQXMCChsDesk *cchs_Desk() const { return m_CChsDesk.get(); }
    std::unique_ptr<class TQXMCChsDesk> m_CChsDesk;
    // The Chinese-chess desk's handler; null without the desk.
    class TKZCChsTrsBean *cchsTrsBean() const;
    TQXMIChsDesk *ichs_Desk() const { return m_IChsDesk.get(); }
    TQXMPDDesk *pd_Desk() const { return m_PDDesk.get(); }
    std::unique_ptr<TQXMIChsDesk> m_IChsDesk;
    std::unique_ptr<TQXMPDDesk> m_PDDesk;
    // The room of that number is a chess (draughts) room and that handler is there.
    bool ichs_Route(int32_t rmid);
    bool ichs_HaveGmRoomPlaying();
    bool pd_Route(int32_t rmid);
    bool pd_HaveGmRoomPlaying();
    TQXMWalletDesk *wallet_Desk() const { return m_WalletDesk.get(); }
    TDlgSelfMnyBox *getDlg_Sts_SelfBox() const;
    void showDlg_UsSelfBox();
    void Show_VrMnyToBuy(int32_t mnytp);
    void Show_VrMnyToBuy();
    std::unique_ptr<TQXMWalletDesk> m_WalletDesk;
    class TQXMLessonDesk *lesson_Desk() const { return m_LessonDesk.get(); }
    std::unique_ptr<class TQXMLessonDesk> m_LessonDesk;
    class TQXMCntDesk *cnt_Desk() const { return m_CntDesk.get(); }
    std::unique_ptr<class TQXMCntDesk> m_CntDesk;
    class TQXMMailDesk *mail_Desk() const { return m_MailDesk.get(); }
    std::unique_ptr<class TQXMMailDesk> m_MailDesk;
    // Made after the mail desk, which it writes mail through, and the wallet desk.
    class TQXMClubDesk *club_Desk() const { return m_ClubDesk.get(); }
    // A club of the list of all clubs, or null (the window's club lookups ask the desk).
    KZUsGrp_GrpInfo *get_OneGroupClrInfo(int32_t grpid) const;
    std::unique_ptr<class TQXMClubDesk> m_ClubDesk;
    class TQXMHallDesk *hall_Desk() const { return m_HallDesk.get(); }
    std::unique_ptr<class TQXMHallDesk> m_HallDesk;
};
