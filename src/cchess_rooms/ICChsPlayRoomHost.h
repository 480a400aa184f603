#pragma once
#include "IRoomUsersChatHost.h"
#include "CTenroUserOBJ.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QPoint;
class QWidget;
class TKZCCQiPu;
class TKZHanvoSmcDgm;
class TDlgCChsQPStudy;
class TKZCChsTrsBean;
class TTenroUserInfo;

// What the Chinese-chess play room asks of the main window. The main window implements it;
// tests give a fake.
class ICChsPlayRoomHost
{
public:
    virtual ~ICChsPlayRoomHost() = default;

    // ---- the room on its tab
    // Asks the main window to close the room's tab; the frame is freed later, never in this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual void update_FormCaption() = 0;
    // The own user takes part in a game being arranged (USIs_GmRsting).
    virtual void set_GmRsting(bool on) = 0;
    virtual const TTenroUserInfo *get_OwnUser() const = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // A question box; true for OK (false when the main window is hidden).
    virtual bool ask_Query(const QString &title, const QString &text) = 0;
    virtual bool is_InForbitChatRm(int32_t rmid) const = 0;
    // The main window's chat-for-all flag (off while the user is muted everywhere).
    virtual bool IS_CanChatAll() const = 0;
    // The main window's full-screen switch and its state.
    virtual void opt_FullScreen() = 0;
    virtual bool is_FullScreen() const = 0;

    // ---- game
    // A request through the dispatcher (room number first).
    virtual void send_Trs(int32_t trsid, const QStringList &params) = 0;
    virtual void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t lefttime, int32_t scdct) = 0;
    virtual void showDlg_Flash(int32_t flashid) = 0;
    // Saves a finished game in the record folder; false when nothing was written.
    virtual bool save_CCRecord(const TKZCCQiPu &rec) = 0;
    // Rule warnings: in the do-not-remind box (true) or in the chat pane (false).
    virtual bool is_RuleNoteInDlg() const = 0;
    // Shows the warning in the box; the box's check turns the setting off.
    virtual void show_RuleNoteDlg(const QString &text) = 0;
    // The Chinese-chess handler, for the own moves and the claims it carries.
    virtual TKZCChsTrsBean *cchsTrsBean() = 0;
    // The study window on a room's game (one at a time), and the one open now or null.
    // stidx: the move the window opens at; -1 for the record's end.
    virtual void toShowStudyDlg_CC(const TKZCCQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum, int32_t stidx) = 0;
    virtual void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    virtual TDlgCChsQPStudy *get_CChsStudyDlg() = 0;

    // ---- chat
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    // A user's bracketed level for that game kind and his icon element, for the panes' lines; both
    // empty for a user this client does not know.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    // The preset messages' menu at pos; the chosen one goes to the room.
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    // The face picker under anchor (modal); empty when none was chosen.
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    // Moderators: calling one (reason 1 or 2) and a moderator's judgement (1, 2 or 3).
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;

    // The word filter and its civility tip.
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The room-operation tips a room shows on entry when the setting asks for them.
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    // A room link in the chat: asks to enter that room.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;

    // ---- the user menu
    // The menu's room and user, kept by the main window.
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    // On the local user's blocked (2) or friend (3) list.
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    // A game application of that game kind; false when nothing went out.
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    // The chat line of a game application to that user.
    virtual QString get_GMApplyWebStr_CC(const QString &usid) = 0;
    virtual void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString &usid) = 0;
    virtual void dts_AppSndVRMny(const QString &usid) = 0;
    // The owner's kick (1651), mute (1652) and unmute (1653).
    virtual void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) = 0;
    // A moderator's platform mute, kick from the room (2200) and platform kick.
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString &usid) = 0;
};

// What the Chinese-chess rooms' user menus and chat panes ask of their host; a game application's
// chat line names the user.
inline std::unique_ptr<IRoomUsersChatHost> cchs_UsersChatCalls(ICChsPlayRoomHost *host)
{
    return std::make_unique<TRoomUsersChatCalls<ICChsPlayRoomHost>>(
        host, [](ICChsPlayRoomHost *h, const TTenroUserInfo *u) {
            return u ? h->get_GMApplyWebStr_CC(u->user_id) : QString();
        });
}
