#pragma once
#include "IQXMCore.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// What the rooms of every game ask alike of their desk: the chat line under the bans and the word
// filter, the user menu and the moderators' requests. Each goes to the core unchanged. H is the
// game's room-host interface, which declares these calls; the desk implements the rest of it.
template <class H> class TQXMRoomCalls : public H
{
public:
    explicit TQXMRoomCalls(IQXMCore &core) : m_RoomCore(core) { }

    // ---- chat
    bool IS_CanChatAll() const override { return m_RoomCore.IS_CanChatAll(); }
    bool is_InWordShield(const QString &text) const override { return m_RoomCore.is_InWordShield(text); }
    QString get_SysTipsWordCivility() const override { return m_RoomCore.get_SysTipsWordCivility(); }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return m_RoomCore.get_SysOpeTipInfo_RmOpe(); }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override
    {
        m_RoomCore.dotrs_SendChatTxtMsg(rmid, text);
    }
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos) override { m_RoomCore.popup_PreChatMsg(rmid, pos); }
    QString choose_ChatFace(QWidget *anchor) override { return m_RoomCore.choose_ChatFace(anchor); }

    // ---- the user menu
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override { m_RoomCore.set_UsOpeMenuRec(rmid, usid); }
    bool is_UserInList(int32_t usertype, const QString &usid) const override
    {
        return m_RoomCore.is_UserInList(usertype, usid);
    }
    bool dotrs_GMApply(int chstype, const QString &usid) override { return m_RoomCore.dotrs_GMApply(chstype, usid); }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override
    {
        m_RoomCore.dotrs_ReqAddUserToSAct(usertype, usid);
    }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { m_RoomCore.dotrs_ShowReqSdMsgDlg(usid); }
    void dts_AppSndVRMny(const QString &usid) override { m_RoomCore.dts_AppSndVRMny(usid); }

    // ---- room owners and moderators
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqTickOffRm(rmid, usid);
    }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqForbidMsg(rmid, usid);
    }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqPermitMsg(rmid, usid);
    }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqForbidMsgPtFormByMng(usid);
    }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqTickOffRmByMng(rmid, usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override
    {
        m_RoomCore.dotrs_UserReqTickOffPtFormByMng(usid);
    }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override { m_RoomCore.dotrs_USCallNTMNG(rmid, reason); }
    void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) override { m_RoomCore.dotrs_NTMngJdgGMLoss(rmid, resid); }

private:
    IQXMCore &m_RoomCore;
};
