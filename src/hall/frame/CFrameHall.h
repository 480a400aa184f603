#pragma once
#include <QColor>
#include <QIcon>
#include "IHallLookup.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QHash>
#include <QStringList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QMenu;
class QAction;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;
class TKZImgGdiBitBtn;
class TTenroImage;
class TKZTxtHoriScrollCtrl;
class TKZWebBSUtil;
class TKZWordShield;
class TDialogFaceImgs;

// What the hall asks of the main window.
class IHallHost
{
public:
    virtual ~IHallHost() = default;
    // One more room tab may be opened (the host tells the user when not).
    virtual bool can_OpenNewRoom() = 0;
    // The room is open in a tab.
    virtual bool is_RoomOpen(int rmid) const = 0;
    // Closes an open room tab; with sendexit false no exit request goes out.
    virtual void dotrs_CloseCurRoom(int rmid, bool sendexit) = 0;
    // Asks for a Go school room (1501); the window may refuse it with a message.
    virtual void dotrs_AppCrtSCLRM(const QString &dsc, bool issd, const QString &rmpwd, int rmgrpid, int rmmnytp,
                                   int rmmnyct) = 0;
    // Asks to enter a room: 0/904 [room, password].
    virtual void dotrs_AppComInRoom(int rmid) = 0;
    // A chat line: 2/902 [room, own id, text]; room -1 is the hall, -2 the club.
    virtual void dotrs_SendChatTxtMsg(int rmid, const QString &text) = 0;
    // Information about a user (1601), by id or by nickname.
    virtual void dotrs_ReqUserInfo(const QString &usid, int opemark, bool byid) = 0;
    virtual void dotrs_ReqAddUserToSAct(int usertype, const QString &usid) = 0;
    virtual void dotrs_ReqDelUserToSAct(int usertype, const QString &usid) = 0;
    // A game application to a user for a game kind; false when it was refused here and nothing
    // went out (the kind has no application message, or the user may not be asked).
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    // The mail editor, written to a user.
    virtual void dotrs_ShowReqSdMsgDlg(const QString &usid) = 0;
    // A message box that closes itself after showtm seconds (0: stays).
    virtual void show_Msg(const QString &text, int showtm) = 0;
    // The user-information dialog for contest managers (in place of the search by nickname).
    virtual void show_SearchUserDlg() = 0;
    // The own wallet and props box.
    virtual void toShowDlg_SelfMny() = 0;
    // The main window's shop button, which opens the same box.
    virtual void set_ShopBtnEnabled(bool enabled) = 0;
    // The main window's preset-text menu at a point, for a chat room (-1 hall, -2 club).
    virtual void popup_PreChatMsg(int rmid, const QPoint &pos) = 0;
    // A contest game's text for the room list: the zone's text of the game with that id, or the
    // id's own text when the zone does not hold the game.
    virtual QString cnt_GmRoomText(const QString &gmid) const = 0;
    // The money transfer dialog for a user.
    virtual void open_SendMny(const QString &usid) = 0;
    // The moderator's receive-calls switch of the main window, or null.
    virtual bool *mng_RecSwitch() = 0;
    // The own club's name while the main window holds its record; empty without one.
    virtual QString own_ClubName() const = 0;
    // A yes/no question that answers itself after showtm seconds; 1 is yes.
    virtual int ask_Sure(const QString &text, int showtm) = 0;
    // Leaving the own club (the club request of the general handler).
    virtual void dSnd_GnGrp_UserLeave() = 0;
    // A user came into or left the list of all users (the own club counts its members online).
    virtual void sgrp_GpUsInCome(const QString &usid) = 0;
    virtual void sgrp_GpUsOutLeave(const QString &usid) = 0;
    // The chat word filter, or null.
    virtual const TKZWordShield *word_Shield() const = 0;
    // A new club frame for the club user page (null: the page stays empty).
    virtual QWidget *crt_GrpFrame(QWidget *parent) = 0;
    // An address the broadcast page asked to open; only http and https reach here.
    virtual void open_Url(const QString &url) = 0;
    // The contest zone's notes on the own league contests, written when the hall pane is loaded.
    virtual QStringList self_PlgNotes() const = 0;
    // A picture of the main window's icon list (rooms, levels, clubs); empty when there is none.
    virtual QIcon list_Icon(int index) const = 0;
    // A shared diagram in the study dialog of its game kind (sending diagrams allowed).
    virtual void show_StudyDgm(const TKZHanvoSmcDgm &dgm) = 0;
    // A league note's link: the club contest's settlement information.
    virtual void show_CsmClrInfo(const QString &cntid) = 0;
    // Level text ("【…】", empty when none) and icon tag of a listed user for a game kind.
    virtual void get_UsLevAndIcon(const QString &usid, int chstype, QString &levstr, QString &icimg) = 0;
};

// The hall tab of the game client. It keeps the room and user lists in step with the server,
// shows the hall chat and notices, starts the hall's commands and runs readiness and automatic
// pairing. Rows hold ids; the records belong to the list managers.
class TFrameHall : public QWidget, public IHallLookup
{
    Q_OBJECT
public:
    // host: the main window's operations (null: the defaults). shield: the chat word filter.
    TFrameHall(QWidget *parent, IHallHost *host, const TKZWordShield *shield = nullptr);
    ~TFrameHall() override;
    // The web font setting again, on the information pane and the club chat pane.
    void reset_WebFont();

    // ---- IHallLookup
    void user_Add(int usertype, const TTenroUserInfo &newuser, bool isupnum) override;
    void user_Add(int usertype, const TTenroUserListManager &userlist) override;
    void user_Delete(int usertype, const QString &userid) override;
    bool user_IsInPS(const QString &userid) const override;
    void roomAll_Add(const TTenroRoomInfo &roominfo, bool needst) override;
    void roomAll_Add(const TTenroRoomListManager &roomlist) override;
    void roomAll_Delete(int roomnum) override;
    const TTenroRoomInfo *get_RoomInfo_InAll(int rmid) const override;
    void usnote_UpdUsCt(int chstype, int uscut, bool isgmrdy) override;
    void dShowMngDlg_Rst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm) override;
    // The moderator dialog on its mute or kick page for a user (made on first use).
    void dShowMngDlg_FbtMsg(const QString &usid);
    void dShowMngDlg_TickOff(const QString &usid);
    // The moderator dialog made on first use, shown centred or brought to the front.
    void doShow_MngFncDlg();
    std::unique_ptr<class TDlgMngFnc> dlg_mngfnc;
    void add_HallInfo(const QString &infostr, bool wantreturn) override;
    // A diagram shared to the hall: kept in List_ShowDgm and written into the hall pane.
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgm);
    // The study dialog of a kept diagram; unknown ids and empty records open nothing.
    void show_ScmDgmStudyDlg(const QString &dgmid);
    TKZmcDgmListMng List_ShowDgm;
    void doSetBtnEnb_SrchUser(bool isenb) override;
    void user_updprops(const QList<TTenroUserPropUpd> &usproplst) override;
    // The own user's row shows his record again (after a props changed his nickname, face or score).
    void user_upd_Self();
    // Every row of the room and user lists takes its pictures again: rows made before the main
    // window's icon list was loaded have none.
    void reDraw_ListPictures();
    void roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst) override;
    void dRec_GmApplyAnswer(bool accepted) override;

    // ---- frame (CFrameHall.cpp)
    void clear_AllList();
    void reSet_TabBtnDown(int btidx);  // hall information page 1 to 4
    void reSet_TabBtnDown_Rm(int idx); // room page 0 all, 1 contest games, 2 relayed games
    void reSet_TabBtnDown_Us(int idx); // user page 0 all, 1 friends, 2 blocked, 3 club
    // The top tabs lie on the window's picture: drawn again when the skin changes.
    void reDraw_SkinImg();
    void reDraw_TopSvTrsBakImg();
    void reReDraw_TabLine();         // the line under the information page buttons
    void reDraw_RgsGmBtnsImg();      // the strip under the information page buttons
    void reReDraw_TabLine_UsRmTop(); // the line under the top tabs
    // Club attention flash: runs only while the club page is not shown and the hall is the
    // active main tab; ends after 10 ticks.
    void toStart_GpInfoNote();
    void toStop_GpInfoNote(bool isnmbtn);
    void setFlaBtn(bool isnmbtn);
    bool is_GrpBtnHighlighted() const;
    static inline const QColor GRP_FLASH_CAPTION{0xC0, 0x00, 0x00};
    int room_Page() const { return m_RoomPage; }
    int info_Page() const { return m_InfoPage; }
    int user_PageIdx() const { return m_UserPage; }
    void set_HallTabActive(bool active) { m_HallActive = active; }
    void set_GpPageVisible(bool vis);
    // The own club's information arrived: the club chat page follows isvis, the hall information
    // page shows and the club chat starts empty (lines of an earlier club go).
    void doGrpSet_IsVisible(bool isvis);
    int atten_grp_idx = 1;
    QTimer *Timer_GrpAtten = nullptr;
    // Called by the main window once the server reports the login complete.
    void dotrs_LoginInfoOver();

    // ---- rooms (CFrameHall_Rooms.cpp)
    struct TRoomKeyCtx
    {
        int col = 1;
        bool asc = false;
        QString ownnick;
    };
    // Strict weak ordering: (priority class, sub-class, column value in the direction, room number).
    static bool room_Less(const TTenroRoomInfo &a, const TTenroRoomInfo &b, const TRoomKeyCtx &ctx);
    static int room_PriClass(const TTenroRoomInfo &r, const QString &ownnick);
    void ListView_RmInfo_AllColumnClick(int col);
    void sort_RoomList();
    void doCntRm_CheckIn();
    // A contest game's room changed in the zone: the listed record takes it and its row is redrawn.
    void update_RoomView(const TTenroRoomInfo &roominfo);
    // The rows of every contest-game room written again (their texts come from the zone).
    void reLoadRmInfo_AllCntRm();
    void update_AllCntRoomMsg() { reLoadRmInfo_AllCntRm(); }
    QList<int> get_SelfNotInCntPlyingRmList() const;
    void ListView_RmInfo_AllDblClick(QTreeWidget *view);
    // Room numbers in the order of the rows.
    QList<int> room_RowOrder(bool vr = false) const;
    bool Sort_FQ = false;
    int Comp_Sort = 1;
    int UsComp_Sort = 2;
    int AppComIn_RmID = -1;

    // ---- users (CFrameHall_Users.cpp)
    struct TUserKeyCtx
    {
        int col = 2;
        bool asc = false;
        int chstype = 0;
        int ownorg = 0;
    };
    static bool user_Less(const TTenroUserInfo &a, const TTenroUserInfo &b, const TUserKeyCtx &ctx);
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) const override;
    const TTenroUserInfo *get_UserInfo_InFD(const QString &usid) const;
    void ListView_UsInfo_AllColumnClick(int col);
    void ListView_Us_PsListColumnClick(int list); // 1 friends, 2 blocked
    void doUsListSort_IniLog();
    QStringList user_RowOrder(int usertype) const; // user ids in row order
    bool user_RowIsGrey(int usertype, const QString &usid) const;
    QString user_CountTitle() const;
    // The user menu for the target USID_SHOW: which items are enabled (the moderator item: shown).
    enum TUsMenuItem {
        MI_PlayApply,
        MI_Usinfo,
        MI_ShUsPos,
        MI_AddFd,
        MI_SetPris,
        MI_SdMsg,
        MI_TrsMoney,
        MI_Mng,
        MI_Count
    };
    struct TUsMenuState
    {
        bool enb[MI_Count] = {};
        QString fdcap, pscap;
    };
    // page: 0 all, 1 friends, 2 blocked (the active user page).
    TUsMenuState set_UserMenuState(int page);
    QString USID_SHOW;
    bool Is_InPage = false, Is_InWeb = false;

    // ---- chat (CFrameHall_Chat.cpp)
    void do_HallChatSend(const QString &text);
    void Edit_ChatReturn();
    // A chosen face's code after the text of the hall (or the club) chat line.
    void add_FaceCode(const QString &code, bool grp = false);
    // Club chat: the club page's line goes out as chat of room -2 unless a word is filtered; a
    // received line is shown in the club pane and calls attention to the club page.
    void Edit_Chat_GrpReturn();
    void qxgrp_Web_SendChatInfo(const QString &text);
    void qxgrp_Web_RecChatMsg(const QString &html);
    bool hallinfo_autoscroll = true;
    QString hallInfo_PlainText() const;

    // ---- commands (CFrameHall_Commands.cpp)
    // The creation dialog's result fields that choose the request.
    struct TCrtRoomResult
    {
        int c_rmtp = 0;
        bool c_islock = false, c_issound = false, c_isbcogs = false;
        QString c_pwd, c_rmnturl, c_rmmsg, c_grpid;
        int c_alrmnum = 0, c_mnytp = 0, c_mnyct = 0;
    };
    // The request of a creation: the handler operation that makes it, its parameters in order,
    // and its request id (0: the room type makes nothing).
    struct TCrtRoomReq
    {
        QString handler;
        QStringList pmts;
        int trsid = 0;
    };
    static TCrtRoomReq route_CrtRoom(int chstype, const TCrtRoomResult &r);
    // Runs the room creation dialog (not part of the hall); result 1 means created.
    std::function<int(int chstype, TCrtRoomResult &)> run_CrtRoomDlg;
    void open_DlgCrtRoom(int chstype);
    static bool can_CreateRooms(int chstype);
    void SBtn_ToSrUserClick();
    void toSet_TopToolBtns(bool ismng);
    // Managers get the moderator dialog, everybody else the own wallet.
    void SBtn_SelfMnyClick();
    // The wallet button and the main window's shop button, enabled or not together.
    void doSetBtnEnb_SfBox(bool value);
    void SBtn_ExtUsGrpClick();
    // The score-contest button (the client's game kind) and the double-score buttons (Go,
    // Chinese chess, chess): a manager's click only disables the contest buttons.
    void SBtn_AppPSCtClick();
    void SBtn_DbScrClick(int chstype);
    void reSet_PsCntBtn(int chstp, bool isincnt, const QString &capstr, bool enbd);

    // ---- readiness and pairing (CFrameHall_Pairing.cpp)
    static bool is_CanInvated_Kind(const TTenroUserInfo *us, int chstype, const QString &ownid);
    // Candidates (user ids) for a kind by the pairing setting (0 all, 1 same level, 2 +-1).
    QStringList get_AllAppGmUs(int chstype, int setting) const;
    void auto_AppGmStart(int chstype);
    void auto_AppGmContinue();
    void auto_AppGmStop();
    // An invitation the own user let run out: the hall says so, naming the inviter.
    void note_InvitationLapsed(const QString &usid);
    void Btn_AutoReqClick();
    void dts_NmGmRdyOrCnl(int chstype);
    void dts_NmGmRdyOrCnl(int chstype, bool doready, bool dosdmsg);
    void reDraw_RdyGmBtn(int chstype, bool enabled);
    void Timer_RdGmTimer();
    bool canRdyGm(int chstype) const;
    QStringList AutoApp_UsList;
    bool Is_AutoApping = false;
    int AutoApp_Index = 0, AutoApp_Chess = 0;
    bool CanRdyGm[5] = {true, true, true, true, true};
    int AutoAppSetting = 0; // INFO_SYS_AUTOAPPGM
    QTimer *Timer_RdGm = nullptr;

    // ---- web panes (CFrameHall_Web.cpp)
    void ini_WebBrowserCtrl();
    void clr_HallInfoWB();
    void ini_WebPage_Boc();
    void reRefsh_WebPage_Boc();
    int BocLoadCount = 0;
    // The remote broadcast page: shown as our own page with a link to the address.
    QString BocAddr;
    static bool is_WebAddrOpenable(const QString &url);
    void wbEvt_BocToJump(const QString &url);
    bool eventFilter(QObject *o, QEvent *e) override;
    QList<TKZImgGdiBitBtn *> top_Tabs() const;

    // ---- controls
    TKZImgGdiBitBtn *SBtn_HallRm_All = nullptr, *SBtn_HallRm_Cnt = nullptr, *SBtn_HallRm_VR = nullptr;
    TKZImgGdiBitBtn *SBtn_HallUs_All = nullptr, *SBtn_HallUs_Fd = nullptr, *SBtn_HallUs_Ps = nullptr,
                    *SBtn_HallUs_Grp = nullptr;
    TKZImgGdiBitBtn *Btn_AutoReq = nullptr, *Btn_CreateRoom = nullptr;
    TKZImgGdiBitBtn *SBtn_TBSht[4] = {};
    QWidget *Panel_TopBase = nullptr, *Pnl_HIfToolBase = nullptr;
    TTenroImage *Image_TopBase = nullptr, *Img_TopAll_Line = nullptr, *Img_TbBtnLine = nullptr,
                *ImgBk_HallBtmBtns = nullptr;
    TKZImgGdiBitBtn *SBtn_ToSrUser = nullptr, *SBtn_GmRdy_All = nullptr, *SBtn_AppPSCt = nullptr,
                    *SBtn_SelfMny = nullptr, *SBtn_CrtCnt = nullptr, *SBtn_MngTools = nullptr, *SBtn_ExtUsGrp = nullptr;
    TKZImgGdiBitBtn *SBtn_DbScr[3] = {};
    QStackedWidget *PgCtrl_Room = nullptr, *PgCtrl_User = nullptr, *PgCtrl_HallIf = nullptr;
    QTreeWidget *ListView_RmInfo_All = nullptr, *LstVw_GmInfoList_All = nullptr, *ListView_VRRm_ALL = nullptr;
    QTreeWidget *ListView_UsInfo_All = nullptr, *ListView_Us_FdList = nullptr, *ListView_Us_PsList = nullptr;
    QTreeWidget *LstVw_RgsIf_All = nullptr, *LstVw_CsmCnt_All = nullptr;
    QTextBrowser *WBsw_HallInfo = nullptr, *WBSw_GrpChatInfo = nullptr, *WBS_HallBoc = nullptr;
    QLineEdit *Edit_Chat = nullptr, *Edit_Chat_Grp = nullptr, *Edt_SrchUser = nullptr;
    TKZImgGdiBitBtn *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    TKZImgGdiBitBtn *Btn_ChatImgs_Grp = nullptr, *Btn_PreChatMsg_Grp = nullptr;
    QWidget *Pnl_ScrTxt = nullptr, *Pnl_GrpPage = nullptr;
    QMenu *PopMenu_Room = nullptr, *PopMenu_User = nullptr, *PopMenu_WBOpe = nullptr;
    QAction *MnUs[MI_Count] = {}; // MI_Mng: the moderator submenu
    QAction *MnUsMng_FbtMsg = nullptr, *MnUsMng_TickOff = nullptr;
    QAction *MnWBOpe_AutoScroll = nullptr, *MnWBOpe_AutoScrollNot = nullptr;
    std::unique_ptr<TKZWebBSUtil> SWeb_HallInfo, SWebBws_GrpInfo;
    TKZTxtHoriScrollCtrl *UsCt_ScrollCtrl = nullptr;
    QTimer *Tm_Scroll_All = nullptr;

    TTenroUserListManager ListMng_User_All, ListMng_User_PS, ListMng_User_FD;
    TTenroRoomListManager ListMng_Room_All, ListMng_Room_VR;

    IHallHost *host() const { return m_Host; }
    int gmType() const;
    const TTenroUserInfo *ownUser() const;

Q_SIGNALS:
    // A line of the hall's own log for the scripting channel of the end-to-end tests.
    void sig_Note(const QString &text);
    // A contest registration button was clicked by a user who may play contests.
    void sig_ScrCntClick(int chstype);
    void sig_DBScrCntClick(int chstype);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // The fixed panel sizes: the user column's width and the heights of the hall pages and of the
    // user pages, whatever the hall was built into.
    void doSkin_ReTypeSetting();
    QSplitter *Splitter1 = nullptr, *Splitter2 = nullptr, *Splitter3 = nullptr;
    QWidget *Panel_RTBase = nullptr;
    // The room text column takes the width the other columns leave, never less than its caption.
    void reSize_RmInfoColumn();
    void build_Controls();
    bool is_CntLocked();
    void add_PlgNotes();
    void ini_HallCtrls();
    // Fonts and button skins of the frame's own controls.
    void ini_HallSkins();
    QTreeWidget *make_List(QWidget *parent, const QStringList &caps, const QList<int> &widths);
    TKZImgGdiBitBtn *make_Btn(QWidget *parent, const QString &capkey, int w, int h);
    QString txt(const char *key) const;
    void flash_Tick();

    // rows
    // A new row whose columns first..last show their text centred unless told otherwise.
    static QTreeWidgetItem *new_Row(int firstCentred, int lastCentred);
    QTreeWidgetItem *room_Row(QTreeWidget *v, int rmid) const;
    void add_RoomListItem(QTreeWidget *v, TTenroRoomInfo *r, bool attop);
    // Also settles what the record shows: a contest game being deleted gets status 4, a
    // lottery or reward stage number its text.
    void set_RoomListItemText(QTreeWidgetItem *it, TTenroRoomInfo *r);
    void del_RoomListItem(QTreeWidget *v, int rmid);
    void room_AddOne(const TTenroRoomInfo &roominfo, bool needst);
    QTreeWidgetItem *user_Row(QTreeWidget *v, const QString &usid) const;
    void add_UserListItem(QTreeWidget *v, const TTenroUserInfo *u, bool attop);
    void set_UserListItemText(QTreeWidget *v, QTreeWidgetItem *it, const TTenroUserInfo *u);
    void del_UserListItem(QTreeWidget *v, const QString &usid);
    void updLstVw_UserCount();
    void sort_UserAll();
    void sort_FdPs(QTreeWidget *v);
    bool is_OwnUser(const TTenroUserInfo &u) const;
    void user_AddOne(int usertype, const TTenroUserInfo &u, bool isupnum);
    int user_Page() const;
    void open_UserMenu(const QString &usid, bool inweb, const QPoint &pos);
    void doMenu(TUsMenuItem mi);
    bool apply_To(int chstype, const QString &usid);

    // Row indexes: room number or user id to the row of a list (rows hold ids, not records).
    QHash<int, QTreeWidgetItem *> LstItem_RmAll_Map, LstItem_RmVRGm_Map;
    QHash<QString, QTreeWidgetItem *> LstItem_UserAll_Map, LstItem_UserFD_Map, LstItem_UserPS_Map;
    QHash<int, QTreeWidgetItem *> &rmMap(QTreeWidget *v);
    const QHash<int, QTreeWidgetItem *> &rmMap(QTreeWidget *v) const;
    QHash<QString, QTreeWidgetItem *> &usMap(QTreeWidget *v);
    const QHash<QString, QTreeWidgetItem *> &usMap(QTreeWidget *v) const;
    // A whole user list is put together off its view and shown in one go: new rows of that
    // view go here meanwhile.
    QTreeWidget *m_StagedView = nullptr;
    QList<QTreeWidgetItem *> m_StagedRows;

    IHallHost *m_Host;
    std::unique_ptr<TDialogFaceImgs> m_Faces; // the face picker, made on first use
    const TKZWordShield *m_Shield;
    bool m_HallActive = true;
    bool m_GpVisible = false;
    // The club frame on user page 3, made anew each time the club page is switched on.
    QPointer<QWidget> m_GrpFrame;
    int m_RoomPage = 0, m_UserPage = 0, m_InfoPage = 1;
};
