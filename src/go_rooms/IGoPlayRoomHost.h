#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class QPoint;
class QWidget;
class TKZHanvoSmcDgm;
class TTenroSGFInfo;
class TTenroUserInfo;

// What the Go play room asks of the program beyond the services every room has (IRoomFrameHost)
// and those of the board (IGoBoardHost). The Go desk implements it; tests give a fake. Grouped by
// what the room does with it.
class IGoPlayRoomHost
{
public:
    virtual ~IGoPlayRoomHost() = default;

    // ---- the room on its tab
    // Asks the main window to close the room's tab; the frame is freed later, never in this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    // The own user takes part in a game (the main window's USIs_GmRsting).
    virtual void set_GmRsting(bool isrsting) = 0;
    // A sender's level text and icon picture tag for a diagram line of the chat pane (empty when
    // the hall does not know the user).
    virtual void get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg) = 0;

    // ---- game flow
    // Heartbeat of a running game (request 1953).
    virtual void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) = 0;
    // A game-over animation; ids above 0 only.
    virtual void showDlg_Flash(int32_t flashid) = 0;
    // The main window's look-on study dialog is open on this room and game.
    virtual bool Is_NeedRfhStdyDlg(int32_t rmid, int32_t qpnum) const = 0;
    // The hall's room list still holds the room (a returning player is taken back only then).
    virtual bool is_HallRoom(int32_t roomid) = 0;

    // ---- counting and the game record
    // Saves a finished game's record in the record folder; false when nothing was written.
    virtual bool save_GoRecord(const TTenroSGFInfo &rec) = 0;

    // ---- users, chat and menus
    virtual bool IS_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(int32_t rmid) const = 0;
    // The word filter finds a word that may not be said.
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    // The three room operation tips of the chat pane (HTML).
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    // The preset chat menu, its choice going to the room.
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    // The face picker under the button: the chosen face code, empty when none was chosen.
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    // The room link of a chat line: asks to enter that room.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    // The target of the main window's shared user menu.
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    // On the own blocked (2) or friend (3) list.
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    // A game application (1003); false when nothing went out.
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    virtual QString get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString &usid) = 0;
    virtual void dts_AppSndVRMny(const QString &usid) = 0;
    // The owner's kick (1651), mute (1652) and unmute (1653).
    virtual void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) = 0;
    // Moderators: platform-wide mute and kick (dialogs), removal from the room (2200).
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString &usid) = 0;
    // Calling a moderator (2204) and a moderator's judgement of the game (2203).
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;

    // ---- review and diagrams
    // The Go study dialog on a record text or on a diagram.
    virtual void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum) = 0;
    // The Go study dialog on a room's game: it follows game number qpnumid and opens at move
    // jumpstidx, at the end when that is negative.
    virtual void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, int32_t qpnumid, bool cansddgm,
                                   int32_t jumpstidx) = 0;
    virtual void toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    // The open Go study dialog, when it belongs to room rmid: whether it may send its diagram to
    // that room (the hall and the club stay open to it).
    virtual void set_GoStudyDlgToRoom(int32_t rmid, bool can) = 0;
};
