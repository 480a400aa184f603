#pragma once
#include "IRoomFactory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class QDialog;
class QPoint;
class QWidget;
class IDlgMainWnd;
class IRoomFrame;
class IRoomFrameHost;
class IRoomRegistry;
class ICChsRcdListDlg;
class ICChsSvQPListDlg;
class ICChsUsQPListDlg;
class TACMWaveOut;
class TDlgCtGmFullScrInterface;
class TFrameHall;
class TKZHanvoSmcDgm;
class TKZQXCntGmMng;
class TTenroFrameInterface;
class TTenroResourceMIX;
class TTenroUserInfo;

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk

    // ---- Go desk

    // ---- Chinese-chess desk
    // The window's shared hosts and its resources; the window as the dialogs' parent.
    virtual IRoomFrameHost &room_FrameHost() = 0;
    virtual IDlgMainWnd &dlg_MainWnd() = 0;
    virtual IRoomRegistry &room_Registry() = 0;
    virtual TTenroResourceMIX *res_Mix() = 0;
    virtual QWidget *main_Widget() = 0;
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

    // ---- wallet and shop desk

    // ---- contest desk
    // The zone's records (they outlive the zone tab; the game desks read them too) and the zone
    // tab, null while there is none.
    virtual class TKZQXCntGmMng *cnt_Model() = 0;
    virtual class TFmQXArea *cnt_Zone() = 0;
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
    // The club side of team score contests (the club model and its pages).
    virtual void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                          const QStringList &uslist, int32_t rgscount) = 0;
    virtual void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                           const QString &nowfdct) = 0;
    virtual void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                          const QString &winmny, const QString &nowfd, int32_t rwddmd) = 0;
};
