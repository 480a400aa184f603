#pragma once
#include "IRoomFactory.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class ICChsRcdListDlg;
class ICChsSvQPListDlg;
class ICChsUsQPListDlg;
class IDialogHub;
class IDlgMainWnd;
class IGoSvSgfDlg;
class IRoomFrame;
class IRoomFrameHost;
class IRoomTalkTrs;
class IRoomRegistry;
class IVoiceEnv;
class QDialog;
class QPoint;
class QWidget;
class TACMWaveOut;
struct TDlgSrvItem;
class TDlgCtGmFullScrInterface;
class TFrameHall;
struct TGoSrvUsCount;
struct TKZBoxAsk;
class TKZDlgListMng;
class TKZGmFullScrDlgMng;
class TKZGnrlTrsBean;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
struct TKZPmtRuleVals;
class TKZQXCntGmMng;
class TKZQXCntZoneCore;
class TQXMDlgMnger;
class TQXPropsTMnger;
class TTENROSettingInfoDic;
class TTenroFrameInterface;
class TTenroResourceMIX;
class TTenroUserInfo;

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk
    // The client's game kind (0 Go, 1 Chinese chess, 2 chess, 3 draughts).
    virtual int32_t game_Type() const = 0;
    // The folder of saved Go records, ending in "/".
    virtual QString get_QiPuRtPath_Go() const = 0;

    // ---- Go desk
    // The parameter table lets the broadcast rooms' study windows follow the game.
    virtual bool is_BocFollowStudy() const = 0;
    // Stone and piece sounds: a WAVE held in memory, played without waiting.
    virtual void play_GoSound(const QByteArray &wave) = 0;
    // The school rooms' voice of every game: coded voice out over the main connection (0/60), and
    // whether a tab holds a school, school look-on or lesson-record room.
    virtual void doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata) = 0;
    // The voice of a room by UDP (true) or by TCP (request 111).
    virtual void doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp) = 0;
    virtual bool Is_HaveVoiceRm() = 0;
    // The hall's record of a user; null when the hall has none.
    virtual const TTenroUserInfo *get_HallUserInfo(const QString &usid) const = 0;
    // The open room of that number (a full-screen contest window's first), or null.
    virtual TTenroFrameInterface *get_RoomFrame(int32_t roomid) = 0;
    // The Go play room of that number, as player or onlooker, or null.
    virtual TTenroFrameInterface *get_GamePlayRoom(int32_t roomid) = 0;
    // The frames of the room tabs.
    virtual QList<TTenroFrameInterface *> get_AllRoomFrame() = 0;
    // A window message to the main window, handled after the sender has returned.
    virtual void send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam) = 0;
    // The own school room and a listener's school look-on room on new tabs (the base frame's
    // part only); the look-on room's frame, or null when none could be made.
    virtual void dotrs_CrtSchoolRoom(int32_t roomid, bool issound) = 0;
    virtual TTenroFrameInterface *dotrs_CrtStudyLookOnRM(int32_t roomid) = 0;
    // A manager revokes a broadcast room.
    virtual void dts_NtMngRevkBCRM(int32_t vrrmid, int32_t bcrmid) = 0;
    // The contest zone's records (null before the zone exists) and the active tab's room (-1 the
    // hall, -2 the zone).
    virtual TKZQXCntZoneCore *get_ZoneCore() = 0;
    virtual int32_t get_NowPageRmNum() = 0;
    // The hall (null between logins), the settings and the general handler.
    virtual TFrameHall *get_Hall() = 0;
    virtual const TTENROSettingInfoDic *get_SettingDic() const = 0;
    virtual TKZGnrlTrsBean *get_GnrlTrs() = 0;
    // The own user, the hall's or the own record of a user, and a message box.
    virtual const TTenroUserInfo *get_OwnUser() const = 0;
    virtual QString get_OwnUserId() const = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;
    // The same box as a notice that holds nothing: the call returns at once, and the messages
    // behind the one being handled and the game clocks go on while the box is up.
    virtual void show_Notice(const QString &showstr, int showtm) = 0;
    // The window dialogs belong to, and whether it is shown to the user.
    virtual QWidget *main_Widget() = 0;
    virtual bool is_SelfShown() const = 0;
    // The invitation, game-type and rules dialogs, run modally (tests answer them); the result.
    virtual int run_GmDlg(QDialog *dlg, bool tosetdgs) = 0;
    // The own user's game state every game kind shares: inviting, arranging, playing.
    virtual bool is_GmApping() const = 0;
    virtual void set_GmApping(bool on) = 0;
    virtual bool is_GmRsting() const = 0;
    virtual void set_GmRsting(bool isrsting) = 0;
    virtual bool is_GmPlying() const = 0;
    // The zone's double-score contest of a game kind: a waiting registration cancelled, and
    // whether a double-score game may be offered now.
    virtual void do_CnlDBScrCnt(int32_t chstype) = 0;
    virtual bool can_AppDbScrGo() = 0;
    // Rooms: whether one more may open for an accepted invitation or a new game, a new tab of a
    // kind (null when none could be made), and leaving a room the client could not open.
    virtual bool can_OpenNewRoom_BeAcceptIvt() = 0;
    virtual bool can_CrtPlayRoom() = 0;
    virtual TTenroFrameInterface *open_RoomTab(TRoomKind kind, int32_t roomid, const QString &caption,
                                               int32_t imgidx) = 0;
    virtual void dts_SndExtRmMsg(int32_t rmid) = 0;
    // User commands: one sent to a user (1010), one received about a user.
    virtual void do_SendUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    // The hall pane's invitation line for a user; empty for none.
    virtual QString get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const = 0;
    // The tabs: an open room and its tab index (-1 none), the active one set (title, sounds and
    // tab drawing follow), how many there are, a room closed as by its close message.
    virtual IRoomFrame *get_RoomFrame(int roomid, int &tbindex) = 0;
    virtual void set_ActivePageIndex(int32_t tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;
    virtual int32_t get_PageCount() = 0;
    virtual void close_RoomByMsg(int32_t rmid) = 0;
    virtual void update_FormCaption() = 0;
    // The hall lists the room.
    virtual bool is_HallRoom(int32_t roomid) = 0;
    // A chat line formatted for a room of a game kind, from a text or a preset.
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) = 0;
    // A question or message box (1 OK), and the text of a result code.
    virtual int ask(TKZBoxAsk &a) = 0;
    virtual QString get_ErrorResultString(int errorcode) const = 0;
    // The zone: the own double-score game was refused.
    virtual void area_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // The Go server record dialog (null before it exists) and showing it centred.
    virtual IGoSvSgfDlg *get_SvSgfDlg() = 0;
    virtual void showDlg_InCenter(IGoSvSgfDlg *dlg) = 0;
    // The record replay room's own server record dialog, freed with owner.
    virtual QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid) = 0;

    // ---- Chinese-chess desk
    // The window's shared hosts and its resources; the window as the dialogs' parent.
    virtual IRoomFrameHost &room_FrameHost() = 0;
    virtual IDlgMainWnd &dlg_MainWnd() = 0;
    virtual IRoomRegistry &room_Registry() = 0;
    virtual TTenroResourceMIX *res_Mix() = 0;
    // The hall frame; null between logins.
    virtual TFrameHall *hall_Frame() = 0;
    // The window shows to the user (a hidden one asks nothing).
    virtual bool is_MainShown() const = 0;
    // A game dialog run modally and centred (tests answer it); its result.
    virtual int run_GameDlg(QDialog *dlg) = 0;
    virtual int run_ModalDlg(QDialog *dlg) = 0;
    // A yes/no box that answers no by itself after that many seconds; 1 for yes.
    virtual int ask_SureBox(const QString &text, int seconds) = 0;
    virtual void show_DlgCentered(QWidget *dlg) = 0;
    // The save dialog: the chosen file, or an empty text when the user cancelled.
    virtual QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed) = 0;
    virtual QString error_Text(int32_t errcd) const = 0;
    virtual QString app_TitlePrefix() const = 0;
    virtual QString word_CivilityTip() const = 0;
    virtual void update_Caption() = 0;
    virtual bool is_FullScr() const = 0;
    virtual void toggle_FullScr() = 0;
    virtual void show_FlashAnim(int32_t flashid) = 0;
    virtual void play_Wave(const QByteArray &wave) = 0;
    // Room tabs: a new last tab with a frame of that kind, made the active page when asked (null
    // when none could be made); a page made active (none for a negative index; the last tab) and
    // the change told; a room's tab closed later, with or without the exit request.
    virtual TTenroFrameInterface *open_GameTab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx,
                                               bool activate) = 0;
    virtual void show_RoomPage(int tbindex) = 0;
    virtual void show_LastRoomPage() = 0;
    virtual void post_CloseRoomTab(int32_t rmid) = 0;
    virtual void post_CloseRoomNoExit(int32_t rmid) = 0;
    virtual bool can_OpenRoom() = 0;
    virtual void send_ExitRoom(int32_t rmid) = 0;
    // The lesson replay room (-200), opened when it is not.
    virtual TTenroFrameInterface *open_RecdReplayRoom() = 0;
    // The wait box closed and the window unlocked (a class room's entry came).
    virtual void close_WaitBox() = 0;
    // Contest games in full-screen windows: their rooms, a new window registered (false when
    // there is no register or it refused).
    virtual QList<IRoomFrame *> fullScr_RoomFrames() = 0;
    virtual bool add_FullScrDlg(TDlgCtGmFullScrInterface *dlg) = 0;
    // The own game state shared by the game kinds.
    virtual bool is_OwnGmApping() const = 0;
    virtual void set_OwnGmApping(bool on) = 0;
    virtual bool is_OwnGmRsting() const = 0;
    virtual void set_OwnGmRsting(bool on) = 0;
    virtual bool is_OwnGmPlying() const = 0;
    virtual void send_UserCmd(const QString &usid, const QString &cmd) = 0;
    virtual void receive_UserCmd(const QString &usid, const QString &cmd) = 0;
    virtual QString gm_ApplyLine(const TTenroUserInfo *usinfo) const = 0;
    virtual bool apply_Game(int chstype, const QString &usid) = 0;
    virtual void send_GameHeartBeat(int32_t rmid, int32_t lefttime, int32_t scdct) = 0;
    // The contest zone and its records.
    virtual bool can_AppDbScrGm(int32_t chstype) = 0;
    virtual void cancel_DbScrCnt(int32_t chstype) = 0;
    virtual TKZQXCntGmMng *cnt_Model() = 0;
    virtual void zone_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                                bool isdraw) = 0;
    virtual void zone_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // Chat lines, the preset messages and faces, and the room bans.
    virtual void send_ChatText(int32_t rmid, const QString &text) = 0;
    virtual void popup_PreChat(int32_t rmid, const QPoint &pos) = 0;
    virtual QString choose_Face(QWidget *anchor) = 0;
    virtual bool is_ChatForbidden(int32_t rmid) const = 0;
    virtual QString chat_Line(const QString &usid, const QString &msg, int32_t chstype) = 0;
    virtual QString chat_Line(const QString &usid, int32_t msgid, int32_t chstype) = 0;
    virtual QString chat_LinePlain(const QString &text) = 0;
    virtual QString chat_LinePlain(const QString &usid, const QString &msg) = 0;
    virtual QString chat_LinePlain(const QString &usid, int32_t msgid) = 0;
    // The user menu's and the moderators' requests.
    virtual void call_Manager(int32_t rmid, int32_t reason) = 0;
    virtual void mng_JudgeLoss(int32_t rmid, int32_t resid) = 0;
    virtual void kick_FromRoom(int32_t rmid, const QString &usid) = 0;
    virtual void forbid_RoomChat(int32_t rmid, const QString &usid) = 0;
    virtual void permit_RoomChat(int32_t rmid, const QString &usid) = 0;
    virtual void mng_ForbidChatAll(const QString &usid) = 0;
    virtual void mng_KickFromPlatform(const QString &usid) = 0;
    virtual void open_ShortMsg(const QString &usid) = 0;
    virtual void open_SendMoney(const QString &usid) = 0;
    // The voice of the school rooms: the window's player (made when asked), its volume and
    // pop-ups, the own id to the server's UDP port and the voice messages.
    virtual TACMWaveOut *voice_Player(bool make) = 0;
    virtual int voice_Volume() const = 0;
    virtual void show_VolumeCtrl(QWidget *btn, bool mic) = 0;
    virtual void show_VolumeCtrl(QWidget *btn, TACMWaveOut *out) = 0;
    virtual void send_UdpHello() = 0;
    virtual void send_SclVoice(int32_t rmid, const QByteArray &coded) = 0;
    virtual void send_SclRecvMode(int32_t rmid, bool udp) = 0;
    // Records: the folder, the shared study register, diagrams and the record lists of both
    // chess games.
    virtual QString cc_RecordFolder() const = 0;
    virtual QWidget *study_Dlg(int index) const = 0;
    virtual void reg_Study(int index, QWidget *dlg) = 0;
    virtual void send_SmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) = 0;
    virtual bool is_FollowStudy() const = 0;
    virtual void show_CCRcdList() = 0;
    virtual ICChsRcdListDlg *cc_RcdListDlg() = 0;
    virtual ICChsSvQPListDlg *cc_SvQPListDlg() = 0;
    virtual ICChsUsQPListDlg *cc_UsQPListDlg() = 0;

    // ---- chess and draughts desks
    // the window, its shown state and the boxes' runner (tests answer the game dialogs)
    virtual QWidget *core_Window() = 0;
    virtual bool is_WndShown() const = 0;
    virtual int run_GmDlg(QDialog *dlg) = 0;
    virtual int showModelDlg_InCenter(QDialog *dlg, bool tosetdgs) = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
    virtual int show_ModalDlg(QDialog *dlg) = 0;
    virtual int Show_KZFMsgDlg_UsSure(const QString &showstr, int showtm) = 0;
    virtual void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
    virtual void do_SysWaitDlg_Close(bool unlockwid) = 0;
    virtual QString get_AppTitlePreStr() const = 0;
    virtual QString RootPath_EXE() const = 0;
    virtual TTENROSettingInfoDic *setting_Dic() = 0;
    virtual const TKZPmtRuleVals &rule_Vals() const = 0;
    virtual const TTenroUserInfo *own_User() const = 0;
    virtual TKZQXCntZoneCore *cnt_Zone() = 0;
    virtual TKZQXCntGmMng *cntGm_Mng() = 0;
    virtual QString get_QiPuRtPath_IChs() const = 0;
    virtual QString get_QiPuRtPath_PD() const = 0;
    virtual int sdvol_Wave() const = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual TKZGmFullScrDlgMng *fullScr_Dlgs() = 0;
    virtual QList<IRoomFrame *> get_FullScrRoomFrames() = 0;
    virtual TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t roomnum) = 0;
    virtual QWidget *reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner) = 0;
    virtual void show_PDSvQPListDlg() = 0;
    virtual QString get_OwnUserId() = 0;
    virtual QString get_ShowChatMsg(const QString &msg) = 0;
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    virtual bool IS_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(int rmid) const = 0;
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    virtual void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) = 0;
    virtual void dts_SdHrtBeatWithGmPlay(int rmid, int rmdtm, int scdct) = 0;
    virtual void showDlg_Flash(int32_t flashid) = 0;
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    virtual void dotrs_ReqUserInfo(const QString &usid, int32_t kind) = 0;
    virtual void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString &usid) = 0;
    virtual void dts_AppSndVRMny(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;
    // broadcasts, voice and the school rooms
    virtual void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) = 0;
    virtual void doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out) = 0;

    // ---- wallet and shop desk
    // The window that owns the wallet's dialogs and centres the face picker.
    virtual QWidget *wlt_Window() = 0;
    virtual TQXPropsTMnger *wlt_Props() const = 0;
    // The loaded resources (faces among them); null before loading.
    virtual TTenroResourceMIX *wlt_Res() const = 0;
    virtual IDialogHub &wlt_Boxes() = 0;
    // The self-closing message box and the yes/no question (1: yes).
    virtual void wlt_ShowMsg(const QString &text, int seconds) = 0;
    virtual int wlt_AskSure(const QString &text, const QString &okcap, const QString &clscap, int seconds) = 0;
    virtual void wlt_ShowInCenter(QWidget *dlg) = 0;
    virtual bool wlt_ShowRestored(QWidget *dlg) = 0;
    virtual int wlt_ShowModal(QDialog *dlg) = 0;
    // The single-instance dialog register: a dialog by type (made by maker when missing), and
    // the drop a closing dialog asks for (posted).
    virtual TQXMDlgMnger *wlt_DlgRegister() = 0;
    virtual QWidget *wlt_OpenRegDlg(int dgtp, const std::function<QWidget *()> &maker) = 0;
    virtual void wlt_DropRegDlg(int dgtp) = 0;
    // The tool bar's shop button, which opens the wallet in this client.
    virtual TKZImgGdiBitBtn *wlt_WalletBtn() = 0;
    virtual void open_BuyGoldPage() = 0;
    virtual void open_ShopPage() = 0;
    virtual void wlt_UpdSavedNick(const QString &oldNick, const QString &newNick) = 0;
    virtual TFrameHall *wlt_Hall() = 0;
    virtual bool wlt_FindClub(int32_t grpId, QString &name) const = 0;
    // Room tabs: a room's frame and its tab, a new tab, the active room.
    virtual TTenroFrameInterface *wlt_RoomFrame(int32_t rmid, int &tbindex) = 0;
    virtual TTenroFrameInterface *wlt_OpenRoomTab(TRoomKind kind, int32_t rmid, const QString &caption,
                                                  int32_t imgidx) = 0;
    virtual void wlt_ActivateTab(int tbindex) = 0;
    virtual int32_t wlt_ActiveRoom() = 0;
    virtual void wlt_UpdateCaption() = 0;
    virtual void wlt_PageChanged() = 0;
    virtual TDlgCtGmFullScrInterface *wlt_FullScrDlg(int32_t rmid) = 0;
    virtual void wlt_SendChat(int32_t rmid, const QString &text) = 0;
    // Leaves full screen, then closes the room with an exit request (posted).
    virtual void wlt_ExitRoom(int32_t rmid) = 0;
    virtual QString wlt_LotteryErr(int32_t code) const = 0;
    virtual QString wlt_WordCivility() const = 0;
    virtual bool wlt_InWordShield(const QString &text) const = 0;
    // The reward room's entry countdown: started anew, and the seconds left.
    virtual void wlt_StartRwdCountdown() = 0;
    virtual int32_t wlt_RwdCountdown(bool &running) const = 0;

    // ---- lessons desk
    // The voice buffers and volume every voice device reads.
    virtual const IVoiceEnv *voice_Env() const = 0;
    // The Go recording (false) or courseware (true) list, shown.
    virtual void show_GoMaterialDlg(bool courseware) = 0;
    // The game server's host of the main connection (empty without one) and the upload service's
    // port and path.
    virtual QString srv_HostName() const = 0;
    virtual QString upload_UrlPath() const = 0;

    // ---- contest desk
    // The contest zone tab; null before it is made.
    virtual class TFmQXArea *cnt_ZoneTab() = 0;
    // The hall, whose room list shows the contest games' rooms; null while there is none.
    virtual class TFrameHall *cnt_Hall() = 0;
    virtual class TKZGnrlTrsBean *cnt_Gnrl() = 0;
    // The own club, null before the club data came.
    virtual class TKZUserGroup *cnt_OwnClub() = 0;
    virtual class KZUsGrp_GrpInfo *cnt_Club(int32_t grpid) const = 0;
    virtual int32_t cnt_ClubLogo(int32_t grpid) const = 0;
    virtual QImage cnt_Icon(int32_t idx) const = 0;
    virtual QString cnt_ErrText(int32_t code) const = 0;
    virtual void cnt_ShowMsg(const QString &text) = 0;
    // A box that closes itself after the seconds given.
    virtual void cnt_ShowMsg(const QString &text, int32_t seconds) = 0;
    // A yes/no box with that yes caption and a count-down; 1 is yes.
    virtual int32_t cnt_AskSure(const QString &text, const QString &okCaption, int32_t seconds) = 0;
    // Runs after the message at hand, while the window lives.
    virtual void cnt_Later(std::function<void()> fn) = 0;
    // The hall's wait box, locking the window, and its end.
    virtual void cnt_Wait(bool on, const QString &text) = 0;
    virtual bool cnt_CanOpenNewRoom() = 0;
    virtual void cnt_CloseRoom(int32_t rmid) = 0;
    // A Go contest room's game ended with that winner.
    virtual void cnt_GoRoomGameOver(int32_t rmid, int32_t winner) = 0;
    // Buying money of a kind, buying gold, the open wallet box (null when none).
    virtual void cnt_BuyMny(int32_t mnytp) = 0;
    virtual void cnt_BuyGold() = 0;
    virtual class TDlgSelfMnyBox *cnt_MnyBox() = 0;
    // A club contest's full record in the information view of its format.
    virtual void cnt_ShowCsmClrInfo(const class TKZQXCsmCntClrInfo &rec) = 0;
    virtual void cnt_ShowModal(class QDialog *dlg) = 0;
    // The maker of the dialog register's contest types; a desk chains its own in front.
    virtual std::function<QWidget *(int)> &cnt_DlgMaker() = 0;
    // A contest game changed: the open club-contest console shows it.
    virtual void cnt_CsmGmChanged(const QString &gmid) = 0;
    // The contest desk's receivers of the zone's notices.
    virtual class IQXCntArea *cnt_Area() = 0;
    // The club contests: the index of the tab shown, the start reminder of a contest room, the
    // information view of a format (brought to the front), the registration's contact form and
    // the manager's limit editor (2: not shown), and the creation wizard of a format.
    virtual int cnt_ActivePage() = 0;
    virtual void cnt_RemindStart(int32_t rmid, const QString &cnttype) = 0;
    virtual QWidget *cnt_CsmView(int32_t cnttype, bool tofront) = 0;
    virtual int cnt_ContactForm(int32_t chstype, QWidget *prntdlg, struct TCsmCntRgsContact &contact) = 0;
    virtual int cnt_LimitEditor(const QString &cntid) = 0;
    virtual QWidget *cnt_CrtDlg(int32_t cnttype) = 0;
    virtual void cnt_ShowCrtDlg(int32_t cnttype) = 0;
    virtual void cnt_CloseCrtDlg(int32_t cnttype) = 0;
    // The club side of team score contests (the club model and its pages).
    virtual void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                          const QStringList &uslist, int32_t rgscount) = 0;
    virtual void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                           const QString &nowfdct) = 0;
    virtual void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                          const QString &winmny, const QString &nowfd, int32_t rwddmd) = 0;

    // ---- club and mail desks
    // The tool bar's mail button: enabled, drawn normal (or highlighted), and its flash started or
    // stopped.
    virtual void mail_BtnEnable(bool on) = 0;
    virtual void mail_BtnNormal(bool normal) = 0;
    virtual void mail_Flash(bool on) = 0;
    // The tool bar's club button: enabled, and its flash started or stopped.
    virtual void club_BtnEnable(bool on) = 0;
    virtual void club_Flash(bool on) = 0;
    // The own user's record, which the club replies change (club and role); null before loading.
    virtual TTenroUserInfo *club_OwnUser() = 0;
    // The own switches to the server, after the club contest note changed one.
    virtual void club_SendUserSet() = 0;
    // A line in the hall's club pane; false when there is no pane to take it.
    virtual bool club_PaneMsg(const QString &html) = 0;
    // A diagram shared in the club, in the study window of its game kind.
    virtual void club_ShowDgm(const TKZHanvoSmcDgm &dgm) = 0;
    // The wallet's gift to a club answered (mark 2) or refused.
    virtual void club_GiftAnswer(const struct TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, int opemark,
                                 int grpid, const QString &cmsnct) = 0;
    virtual void club_GiftError(int errcode) = 0;
    // Team score contests take registrations now.
    virtual bool club_CanRgsScrCnt() = 0;
    // A dialog placed in the middle of the window.
    virtual void club_PlaceDlg(QWidget *dlg) = 0;

    // ---- hall desk
    // The session's replies that reach the hall desk's targets: the UDP channel confirmed, the
    // initial data over, the registration answer, the ban from the platform and its chat.
    virtual void dotrs_UDPOK() = 0;
    virtual void dts_RecLoginSussOver() = 0;
    virtual void loginFrame_UsDoRgs(int retcode) = 0;
    virtual void dts_RecIsTickOffPtFm(int pmttm, bool istick) = 0;
    virtual void dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope) = 0;
    virtual void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) = 0;
    // The seconds left of the chat ban over the platform.
    virtual int32_t get_FbtMsgDwct() const = 0;
    // A manager's verdict on a room's game, to the handler of the room's game kind.
    virtual void net_GMRMNtMngResult(int rmid, int resid) = 0;
    // The study windows may send diagrams (of one room, or every one for 0); a room the user was
    // put out of is left without its question.
    virtual void set_StudyDlgsCanSdDgm(int32_t rmid, bool cansd) = 0;
    virtual void exit_RoomFrc(TTenroFrameInterface *frm) = 0;
    // The received short messages' dialog list and a new user information dialog (null without a
    // maker).
    virtual TKZDlgListMng *msg_DlgList() = 0;
    virtual QWidget *make_UserInfoDlg() = 0;
    // The own club's pane in the hall: a member changed, a diagram, a notice (false when the pane
    // is not there), its user and diagram links.
    virtual void sgrp_UsIfStsChg(const TTenroUserInfo &usif) = 0;
    virtual void sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    virtual bool sgrp_AddWebShowMsg(const QString &webmsg) = 0;
    virtual void web_UserClick(const QString &usid) = 0;
    virtual void web_DgmClick(const QString &dgmid) = 0;
    // Face markers of a chat text as pictures.
    virtual QString parse_RecChatMsg(const QString &text) const = 0;
    // A closing dialog's removal from its register, posted.
    virtual void post_DelMsgDlg(int32_t dlgid) = 0;
    virtual void post_DelQXMDlg(int32_t dgtp) = 0;
    // The servers of the game kind, the login page and the move to another server.
    virtual QVector<TDlgSrvItem> get_ServerList(int32_t &nowIndex) const = 0;
    virtual void set_NowServerUserCount(int32_t count) = 0;
    virtual bool get_NowServerName(QString &name) const = 0;
    virtual int32_t pmt_srv_maxct() const = 0;
    virtual QString lgurl_LoginPage() const = 0;
    virtual int32_t lgsz_w() const = 0;
    virtual void dts_DSnd_TrsSvKey(int32_t svid) = 0;
    // The servers' user counts as the server lists them.
    virtual void upd_ServerUsCounts(const QList<TGoSrvUsCount> &counts) = 0;
    // The handler of an open room's game kind for what is said in it; null when the room is not
    // open or this client has no handler of its kind.
    virtual IRoomTalkTrs *room_TalkTrs(int32_t rmid) = 0;
    // A user's chat text as a line of the club pane.
    virtual QString club_ChatLine(const QString &usid, const QString &msg) = 0;
};
