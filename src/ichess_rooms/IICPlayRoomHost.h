#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QPoint;
class QWidget;
class TKZHanvoSmcDgm;
class TKZICQiPu;
class TKZmcDgmListMng;
class TDlgIChsQPStudy;
class TTenroUserInfo;

// What the chess play room asks of the main window beyond the services every room has. The main
// window implements it; tests give a fake.
class IICPlayRoomHost
{
public:
    virtual ~IICPlayRoomHost() = default;

    // Asks the main window to close the room's tab; the frame is freed later, never in this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual void update_FormCaption() = 0;
    // Full screen of the main window on or off.
    virtual void opt_FullScreen() = 0;
    // The own user takes part in arranging a game (the main window's USIs_GmRsting).
    virtual void set_GmRsting(bool isrsting) = 0;
    // Heartbeat of a running game (request 1953).
    virtual void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) = 0;
    // A game-over animation; ids above 0 only.
    virtual void showDlg_Flash(int32_t flashid) = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual QString get_OwnUserId() = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;
    // A yes/no box asked from the event loop; the answer comes back once.
    virtual void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
    // A chat line of the room (request of the room chat).
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    // Chat is allowed in rooms at all (a user muted platform-wide is not).
    virtual bool IS_CanChatAll() const = 0;
    // The own user is muted in that room (the rooms whose mute reached this client).
    virtual bool is_InForbitChatRm(int32_t rmid) const = 0;
    // A rule note of the room's game in a box that closes by itself, with "do not remind" (which
    // turns the boxes off), shown from the event loop.
    virtual void show_RuleNoteDlg(int32_t rmid, const QString &text) = 0;
    // The word filter matches the text; the civility tip shown instead of sending it (HTML).
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The room-operation tips (HTML lines) a new room shows when the setting asks for them.
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    // A user's level text and icon for a chat line of that game kind; empty when unknown.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    // The room link of a chat line: asks to enter that room.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    // The preset chat menu, its choice going to the room.
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    // The face picker under the button: the chosen face code, empty when none was chosen.
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    // Saves a finished game's record in the record folder; false when nothing was written.
    virtual bool save_IChsRecord(const TKZICQiPu &rec) = 0;

    // Opens the chess study window on a copy of the room's game (the window does not keep rec).
    virtual void toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum) = 0;
    // Opens the study window on a diagram in its diagram form: its position and its note.
    virtual void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    // The same, opened at move jumpidx of the record (the move the room's board shows).
    virtual void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum,
                                     int32_t jumpidx) = 0;
    // The study window the main window holds, null when none; a room keeps it in step with its
    // game while it shows that game.
    virtual TDlgIChsQPStudy *get_IChsStudyDlg() = 0;

    // ---- the user menu's requests (targets: a user of the room)
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    // The user is on the own list of that kind (2 blocked, 3 friends).
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    virtual QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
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
    // The room-options menu: a moderator called (reason 1 foul play, 2 impolite) and a
    // moderator's judgement of the running game (1 black loses, 2 black wins, 3 draw).
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;
};

// A diagram of a room's list opens in the study window; an unknown id opens nothing. Not as a
// game record: the window would take it for the room's game and follow the live moves.
void show_ICRoomDgm(IICPlayRoomHost *host, const TKZmcDgmListMng &list, const QString &dgmid, int32_t rmid,
                    bool cansddgm);
