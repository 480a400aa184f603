#pragma once
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSession.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// What the rooms of every game ask alike of their desk: the chat line under the bans and the word
// filter, the user menu and the moderators' requests. Each goes to the window's chat, moderation or session service unchanged. H is the
// game's room-host interface, which declares these calls; the desk implements the rest of it.
template <class H> class TQXMRoomCalls : public H
{
public:
    TQXMRoomCalls(TQXMChat &chat, TQXMModeration &mod, TQXMSession &session)
        : m_RcChat(chat), m_RcMod(mod), m_RcSession(session)
    {
    }

    // ---- chat
    bool IS_CanChatAll() const override { return m_RcChat.can_ChatAll(); }
    bool is_InWordShield(const QString &text) const override { return m_RcChat.in_WordShield(text); }
    QString get_SysTipsWordCivility() const override { return m_RcChat.civility_Tip(); }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return m_RcChat.room_OpeTips(); }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override { m_RcChat.send(rmid, text); }
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos) override { m_RcChat.popup_Preset(rmid, pos); }
    QString choose_ChatFace(QWidget *anchor) override { return m_RcChat.choose_Face(anchor); }

    // ---- the user menu
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override { m_RcMod.set_MenuUser(rmid, usid); }
    bool is_UserInList(int32_t usertype, const QString &usid) const override { return m_RcMod.in_List(usertype, usid); }
    bool dotrs_GMApply(int chstype, const QString &usid) override { return m_RcSession.apply_Game(chstype, usid); }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override { m_RcMod.add_ToList(usertype, usid); }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { m_RcMod.open_ShortMsg(usid); }
    void dts_AppSndVRMny(const QString &usid) override { m_RcMod.open_SendMoney(usid); }

    // ---- room owners and moderators
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override { m_RcMod.kick(rmid, usid); }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override { m_RcMod.forbid_Chat(rmid, usid); }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override { m_RcMod.permit_Chat(rmid, usid); }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override { m_RcMod.forbid_ChatAll(usid); }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override { m_RcMod.kick_ByMng(rmid, usid); }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override { m_RcMod.kick_FromPlatform(usid); }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override { m_RcMod.call_Manager(rmid, reason); }
    void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) override { m_RcMod.judge_Loss(rmid, resid); }

private:
    TQXMChat &m_RcChat;
    TQXMModeration &m_RcMod;
    TQXMSession &m_RcSession;
};
