#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QPoint;
class QWidget;
class TKZHanvoSmcDgm;
class TKZPDGmRuleIf;
class TKZPDQiPu;
class TTenroUserInfo;

// What the draughts play room asks of the main window beyond the services every room has. The
// main window implements it; tests give a fake. Operations that the other play rooms ask in the
// same words keep their names, so the main window answers them once.
class IPDPlayRoomHost
{
public:
    virtual ~IPDPlayRoomHost() = default;

    // ---- the room on its tab
    // Asks the main window to close the room's tab; the frame is freed later, never in this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual void update_FormCaption() = 0;
    // The own user takes part in arranging a game (the main window's USIs_GmRsting).
    virtual void set_GmRsting(bool isrsting) = 0;
    virtual bool is_InForbitChatRm(int32_t rmid) const = 0;
    virtual void opt_FullScreen() = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    // A player who lost his connection leaves the hall's list of all users.
    virtual void del_UserInAll_PD(const QString &usid) = 0;
    virtual QString get_OwnUserId() = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;
    // A yes/no box asked from the event loop; the answer comes back once (no when the main window
    // is hidden).
    virtual void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
    // The game-condition dialog on rule for that room: the owner's and the challenger's ids,
    // fstshow for the owner's own first proposal. The answer comes back once: 1 agree, 4 propose
    // again, 2 cancel (any other closing too), -1 closed because the other player or the room
    // went (nothing to send), with the conditions chosen in the dialog.
    virtual void ask_GmConsult_PD(int32_t roomid, const QString &ownerid, const QString &chgid,
                                  const TKZPDGmRuleIf &rule, bool fstshow,
                                  std::function<void(int32_t, const TKZPDGmRuleIf &)> done) = 0;

    // ---- game
    // Heartbeat of a running game (request 1953).
    virtual void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) = 0;
    // A game-over animation.
    virtual void showDlg_Flash(int32_t flashid) = 0;
    // Saves a finished game of the own user in the record folder; false when nothing was written.
    virtual bool save_PDRecord(TKZPDQiPu &rec) = 0;
    // The draughts study window on a copy of a record (at a move) or of a diagram.
    virtual void toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm,
                                   int32_t jumpstidx) = 0;
    virtual void toShowStudyDlg_PD(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansdgm) = 0;

    // ---- chat
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    // A user's bracketed level for that game kind and his icon element, for the panes' lines; both
    // empty for a user this client does not know.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    // Chat is allowed in rooms at all (a user muted platform-wide is not).
    virtual bool IS_CanChatAll() const = 0;
    // The word filter matches the text; the civility tip shown instead of sending it (HTML).
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The room link of a chat line: asks to enter that room.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    // The preset chat menu, its choice going to the room.
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    // The face picker under the button: the chosen face code, empty when none was chosen.
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    // The operation tips written once into a room's chat pane (HTML lines).
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;

    // ---- the user menu's requests (targets: a user of the room)
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    // The user is on the own list of that kind (2 blocked, 3 friends).
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    virtual QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) = 0;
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
    // moderator's judgement of the running game (1 white wins, 2 black wins, 3 draw).
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;
};
