#pragma once
#include <QList>
#include <QString>
#include <cstdint>

#include "IRoomFactory.h"

class IGoSvSgfDlg;
class IRoomFrame;
class QByteArray;
struct TKZBoxAsk;
class QDialog;
class QWidget;
class TFrameHall;
class TKZGnrlTrsBean;
class TKZQXCntZoneCore;
class TTENROSettingInfoDic;
class TTenroFrameInterface;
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
    // The Go study window opened from that room follows its game: a move, an agreed take-back.
    virtual void toStudy_GoFollowStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void toStudy_GoFollowRegRet(int32_t rmid) = 0;
    // The Go study window takes a move of the contest game it follows.
    virtual void toStudy_GoStep(int32_t posx, int32_t posy, int32_t stcol) = 0;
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

    // ---- Chinese-chess desk

    // ---- chess and draughts desks

    // ---- wallet and shop desk

    // ---- contest desk
};
