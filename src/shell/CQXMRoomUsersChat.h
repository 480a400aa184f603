/*
 * Forwards each room request, arguments and result unchanged, to one of four services: chat,
 * moderation, session or room entry. It keeps no state of its own, so one object can serve several
 * rooms, told apart by the rmid passed along. Most of these forwardings also stand in
 * TQXMRoomCalls, so a changed service signature has to be followed in both places.
 */
#pragma once
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMRoomEntry.h"
#include "CQXMSession.h"
#include "IRoomUsersChatHost.h"

// A room's user list, chat line and user menu as the window's services answer them, for rooms
// whose desk has no room-host interface of its own (the entertainment rooms).
class TQXMRoomUsersChat : public IRoomUsersChatHost
{
public:
    TQXMRoomUsersChat(TQXMChat &chat, TQXMModeration &mod, TQXMSession &session, TQXMRoomEntry &entry)
        : m_Chat(chat), m_Mod(mod), m_Session(session), m_Entry(entry)
    {
    }

    // The constructor takes all four services by reference, so there is no unbound state to
    // report.
    bool is_Bound() const override { return true; }
    bool IS_CanChatAll() const override { return m_Chat.can_ChatAll(); }
    bool is_InWordShield(const QString &text) const override { return m_Chat.in_WordShield(text); }
    QString get_SysTipsWordCivility() const override { return m_Chat.civility_Tip(); }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return m_Chat.room_OpeTips(); }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override { m_Chat.send(rmid, text); }
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos) override { m_Chat.popup_Preset(rmid, pos); }
    QString choose_ChatFace(QWidget *anchor) override { return m_Chat.choose_Face(anchor); }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Entry.come_In(rmid); }
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override { m_Mod.set_MenuUser(rmid, usid); }
    bool is_UserInList(int32_t usertype, const QString &usid) const override { return m_Mod.in_List(usertype, usid); }
    // Applying for a game is the session's work, not the moderation's, although it stands among
    // the user menu's calls; its bool goes back to the room as it came.
    bool dotrs_GMApply(int chstype, const QString &usid) override { return m_Session.apply_Game(chstype, usid); }
    QString get_GMApplyWebStr(const TTenroUserInfo *usinfo) override { return m_Session.apply_Line(usinfo); }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override { m_Mod.add_ToList(usertype, usid); }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { m_Mod.open_ShortMsg(usid); }
    void dts_AppSndVRMny(const QString &usid) override { m_Mod.open_SendMoney(usid); }
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override { m_Mod.kick(rmid, usid); }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override { m_Mod.forbid_Chat(rmid, usid); }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override { m_Mod.permit_Chat(rmid, usid); }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override { m_Mod.forbid_ChatAll(usid); }
    // Takes the same arguments as dotrs_UserReqTickOffRm but goes to kick_ByMng; the compiler
    // would not notice if the two were swapped.
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override { m_Mod.kick_ByMng(rmid, usid); }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override { m_Mod.kick_FromPlatform(usid); }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override { m_Mod.call_Manager(rmid, reason); }

private:
    // The services are referred to, not owned: they must outlive this object, and the reference
    // members also rule out assigning one object to another.
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMSession &m_Session;
    TQXMRoomEntry &m_Entry;
};
