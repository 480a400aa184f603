#pragma once
#include "CSPanelSkinForm.h"
#include "CSrvUsCtInfo.h"
#include "INetMainWnd.h"
#include "IQPHallNet.h"
#include "IQPUsActStore.h"
#include "CKZFitLabel.h"
#include "CKZLgDlgIf.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QTextBrowser;
class TTenroImage;
class ITenroTcpLink;
class QTimer;
class TKZImgGdiBitBtn;
class TTenroNetRecvUtils;
class TTENROSettingInfoDic;
class TTENROLangDic;
class THallSetDic;
class TTENROQPLangDic;
class TTenroServerListDic;
class TQPResourceMIX;
class TKZQPGnrlTrsBean;
class IQPUsActStore;
class TDlgPtLoginNw;
class TDlgUsDUpIf;
class TKZQXUSRgsIf;
class TQPHall;

// The player's own data after login.
struct TQPUserSfInfo
{
    QString us_lgmk; // "brelk" or "alias"
    QString us_id;   // user id, or the number typed before a login by number
    QString us_nk;
    QString us_pwd; // as typed; kept in memory only
    QString us_fcid;
    QString us_sekey;
};

// Loads the main resources once (data only: files of the cache folder).
class TKZHallLdRedThread : public QThread
{
    Q_OBJECT
public:
    explicit TKZHallLdRedThread(TQPHall *hall) : m_hall(hall) { }

protected:
    void run() override;

private:
    TQPHall *m_hall;
};

// The launcher's main window and controller: the hall link, the login states, the session
// heartbeat and the start of the game client. Hidden until a login succeeds.
class TQPHall : public TSPanelSkinForm, public INetMainWnd, public IQPHallNet
{
    Q_OBJECT
public:
    // rootPath: the program folder (resource libraries, Pexa); settings and saved accounts are the
    // user's (TTenroUserDirs::config()).
    // usacts: the saved accounts (owned); null reads the store of the user's configuration folder.
    explicit TQPHall(const QString &rootPath, std::unique_ptr<IQPUsActStore> usacts = nullptr);
    ~TQPHall() override;

    // Controls. The hall's own (panels, buttons, menus, web pane) are built after the login dialog
    // has first been drawn, or sooner where they are needed (ensure_HallCtrls); null until then.
    void ensure_HallCtrls();
    bool has_HallCtrls() const { return Pnl_HallTop != nullptr; }
    QWidget *Pnl_HallTop = nullptr, *Pnl_HallGmList = nullptr, *Pnl_HallWebBs = nullptr;
    TKZFitLabel *Lbl_SelfNick = nullptr;
    QLabel *Img_UsFace = nullptr;
    TKZImgGdiBitBtn *SBtn_Gm_Go = nullptr, *SBtn_Gm_CC = nullptr, *SBtn_Gm_IC = nullptr, *SBtn_Gm_PD = nullptr;
    // The hall connection, made when first needed (the network module loads then).
    ITenroTcpLink &hall_Link();
    QTimer *Tm_HrtBeart = nullptr;
    QTimer *Tm_GmBtn_GO = nullptr, *Tm_GmBtn_CC = nullptr, *Tm_GmBtn_IC = nullptr, *Tm_GmBtn_PD = nullptr;

    bool Is_TerminaForm = false;
    bool Is_Terminated = false; // the application has been asked to end
    QString RootPath_Hall;
    bool Is_LdMRes = false;
    std::unique_ptr<THallSetDic> HallSet_Dic;
    std::unique_ptr<TTENROQPLangDic> LANG_DIC;
    std::unique_ptr<TTenroServerListDic> SERVLIST_DIC;
    std::unique_ptr<TTENROSettingInfoDic> SETTING_DIC;
    std::unique_ptr<TQPResourceMIX> RES_MIX;
    std::unique_ptr<TTENROLangDic> LangKeys_Dic; // the language list by key
    TSrvUsCtInfoList GmCtIf_Dic;
    TKZLgDlgIf lgdlgif_obj; // the login picture
    std::unique_ptr<IQPUsActStore> USActSet_Mng;
    std::unique_ptr<TKZQPGnrlTrsBean> TrsBean;
    TTenroNetRecvUtils *NetTrans_Util = nullptr;
    int32_t Sts_Now = 1;
    TQPUserSfInfo UserInfo_Self;
    QList<TKZImgGdiBitBtn *> btnlst_gm;
    QList<QTimer *> tmctrl_gm;
    QPointer<TDlgPtLoginNw> dlg_dlogin;
    QPointer<TDlgUsDUpIf> dlg_usupif;          // the profile dialog, made when first needed
    std::unique_ptr<TKZQXUSRgsIf> USRGSIF_DIC; // the registration lists, made by the loader
    bool Res_Failed = false;                   // creation stopped at a resource failure

    int now_skidx = 0;
    // Redraws the hall's background with a skin picture: tiled when narrower than 348 pixels,
    // else stretched; the buttons take the new background. Nothing for a null picture.
    void reDraw_BkImg(const QImage &img);
    void reDraw_HallBkImg();

    // Look (CQPHall_Look.cpp).
    static constexpr int SKIN_STRETCH_W = 348;
    static constexpr int MENU_URL_MIN = 6; // a menu address needs more than 5 characters
    bool IsLgt_Lft = true, IsLft_CpAllBk = false, Is_SkinOriBk = true, IsLgt_Main = true;
    int Alpha_L_1 = 186, Alpha_L_2 = 186, Alpha_M_1 = 38, Alpha_M_2 = 0;
    TTenroImage *Img_HallTpBak = nullptr, *Img_GmListBak = nullptr, *Img_WebRBdBak = nullptr;
    QLabel *Img_UsFace_Bak = nullptr;
    QList<TKZImgGdiBitBtn *> btnlst_top;
    TKZImgGdiBitBtn *SBtn_Top_2 = nullptr, *SBtn_Top_3 = nullptr, *SBtn_Top_4 = nullptr, *SBtn_Top_5 = nullptr,
                    *SBtn_Top_6 = nullptr;
    QMenu *PopMnu_Boc = nullptr, *PopMnu_QP = nullptr;
    QList<QAction *> mnulst_Boc, mnulst_QP; // game index 0-4
    QTextBrowser *WBsw_HallInfo = nullptr;
    int webReload_Count = 0;
    // The four program fonts from the settings: size, then the (negative pixel) height decides.
    static void ini_QPFonts(const QString &name, int size, int height, TTenroUiEnv &ui);
    void do_SetTopBtnsPos();
    // Pictures, fonts and captions of the buttons and the menus (once the loader has finished).
    void load_DefaultBtnPic();
    void doUpd_SelfInfo();
    void doGoNet_QP(int chstp);
    void doGoNet_Boc(int chstp);
    void reRefsh_WebPage_Boc();
    // The top box behind the face and nickname, the right border and the game-list veil.
    static void draw_TopBox(QImage &img);
    static void draw_RightBorder(QImage &img);
    static void draw_GmListVeil(QImage &img, int a1, int a2, bool light);
    // Opens addresses (tests put their own in place), answering whether a browser took it; only
    // http and https leave the program. Without a browser the address goes to the clipboard and
    // a box says so.
    static std::function<bool(const QString &)> url_Opener;
    void open_Url(const QString &url);
    // The settings dialog; how it ended (1 OK, 2 cancel). A script may answer in place of the
    // user (tests): it gets the shown dialog and returns its result.
    int doShow_SetDlg();
    static std::function<int(class TDlgHallSet *)> setDlg_Runner;
    TKZImgGdiBitBtn *SBtn_Top_1 = nullptr;

    void doShow_LoginDlg(bool istolgin);
    void doShow_Hall();
    // The profile dialog, asking for a nickname when isndnk.
    void doShow_UsUpifDlg(bool isndnk, const QString &usnk, const QString &nknote);
    bool upif_Asked = false, upif_IsNdNk = false;
    // The login dialog has closed (its close mark tells why).
    void optmsg_FreeNmDlg();

    // Hall link.
    void do_Socket_Connect();
    void do_Socket_ConnectErr();
    void net_SendMsg(const QByteArray &frame);
    TKZQPGnrlTrsBean *get_TrsBean() const { return TrsBean.get(); }

    // Game start.
    // The game to open once after the next successful login (-1 none): a desktop link's choice.
    int32_t open_GmAfterLogin = -1;
    void do_ChkGm(int32_t chstp);
    void do_OpenGm(int32_t chstp, const QString &gmkey);
    void dSet_GmBtnEnb(int32_t gmtp, bool isenb);
    void Tm_GmBtn_GOTimer(QTimer *tm);
    bool is_RuningClient();

    // Loading.
    bool get_IsAllResOk() const;
    // Runs fn once the loader has finished: at once when it has, else when it ends.
    void when_AllResOk(std::function<void()> fn);
    void load_Res_Other();
    void to_TerminateApp(bool isfc) override;
    // The desktop session ends: log out without asking (the logout ends the launcher), or end.
    void do_SessionEnd();
    // Brings the launcher's foremost window (a box, the login dialog or the hall) forward.
    void do_RaiseWindow();

    // Boxes.
    void Show_KZFMsgDlg(const QString &showstr);
    int Show_KZFMsgDlg_Qry(const QString &showstr);
    void set_DlgInSfFmCenter(QWidget *dlg);
    // Text of a key of the language list.
    QString get_LangText(const QString &key) const;

    // IQPHallNet
    void set_StsNow(int32_t sts) override;
    void Pre_net_SendMsg() override;
    INetOut *get_HallOut() override;
    void doNtRec_DLogin(int32_t retcode, const QString &usid, const QString &usnk, const QString &usskey,
                        const QString &usfcid, const std::vector<TSrvUsCtInfo> &svctlst) override;
    void doNtRec_SessKey(int32_t retcode, const QString &sekey, const std::vector<TSrvUsCtInfo> &svctlst) override;
    void doNtRec_CGmKey(int32_t retcode, int32_t opmark, const QString &cgmkey) override;
    void doNtRec_DoRgs(int32_t retcode) override;
    void doNtRec_Unreadable() override;

    // How long the login, registration and profile requests wait for their reply: the parameter
    // pmt_lgnwait of the language library's parameter list, else this.
    static constexpr int DFT_LGNWAIT_MS = 30000;
    int lgn_WaitMs = DFT_LGNWAIT_MS;
    QTimer *Tm_LgnWait = nullptr;
    void doNtRec_SpUsUpIf(int32_t retcode) override;

    // INetMainWnd
    INetOut *Client_Socket() override { return get_HallOut(); }
    INetOut *Client_Skt_Qry() override { return nullptr; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &msg) override;
    void show_MsgRecLength(int, qint64, qint64) override { }
    void opt_Error(int, int) override { }
    void KZGlobExceptionHandler(std::exception_ptr, int) override { }

Q_SIGNALS:
    // The application should end (main() quits its loop).
    void sig_TerminateApp();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void draw_SkinBakImg_Ext() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override { close(); }
    void setVisible(bool visible) override;

private:
    void build_Controls();
    void build_Look();
    void do_LayoutHall();
    void take_AutoLogin(bool atlgin);
    void on_LoaderFinished();
    void Client_SocketConnect();
    void Client_SocketRead();
    void Client_SocketDisconnect();
    void Tm_HrtBeartTimer();

    std::unique_ptr<ITenroTcpLink> m_link;
    TKZHallLdRedThread *thdobj_ldres = nullptr;
    mutable QMutex thd_sect;
    bool is_AllResLoaded = false;
    bool ldr_Failed = false, ldr_Exception = false;
    QList<std::function<void()>> m_afterLoad;
    bool m_connecting = false;
    // A connection note is posted and not shown yet.
    bool m_ConnNotePending = false;
    // The state of the request whose reply is awaited (0 none): late and repeated replies of the
    // login, registration and profile requests are dropped.
    int32_t m_await = 0;
    bool take_Await(int32_t sts);
    // Game kinds whose key was asked for and not answered yet: a key nobody asked for starts no
    // client, so a server (or anyone on the link) cannot start clients by the dozen.
    QSet<int32_t> m_keyAsked;
    // The awaited reply did not come, did not read, or the link closed first.
    void on_ReplyLost(const char *why);
    bool m_ldrStarted = false, m_ldrDone = false;
    bool m_dlgShown = false; // the login dialog has been shown once
    // The login dialog is first on screen: the loader starts and the controls are built.
    void on_LoginDlgOnScreen();
    void start_Loader();
};
