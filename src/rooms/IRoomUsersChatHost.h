/*
 * Gives the code behind a room's user list, chat line and user menu one plain interface, so that
 * it need not know which game's host it talks to. TRoomUsersChatCalls wraps a pointer to a host of
 * type H and forwards the calls to H's members of the same names, so the hosts need no common base
 * class, only matching members. Two calls differ: is_Bound is answered from the pointer itself,
 * and the game application line comes from a function given at construction. Without a host,
 * commands do nothing and queries return fixed defaults.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Names are enough here because these types are only passed by pointer or reference; code that
// builds a QPoint or reads a user record needs the full headers.
class QPoint;
class QWidget;
class TTenroUserInfo;

// What a room's user list, chat line and user menu ask of the main window, whatever the game.
// The games' room hosts name these calls alike; TRoomUsersChatCalls passes them on to one.
class IRoomUsersChatHost
{
public:
    virtual ~IRoomUsersChatHost() = default;
    // A main window stands behind the calls (tests may build a room without one).
    virtual bool is_Bound() const = 0;
    virtual bool IS_CanChatAll() const = 0;
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The main window's room-operation tips (HTML lines).
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    // Like the other void calls, this gives no sign of whether anything was done; a caller that
    // must know whether a host exists asks is_Bound.
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    // False also comes back when no host is bound, so the result alone does not tell a failed
    // application from a missing host.
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    // The chat line of a game application to that user.
    virtual QString get_GMApplyWebStr(const TTenroUserInfo *usinfo) = 0;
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
};

// The calls passed on to a game's room host H (null: nothing happens, chat is allowed).
template <class H> class TRoomUsersChatCalls : public IRoomUsersChatHost
{
public:
    using ApplyStr = std::function<QString(H *, const TTenroUserInfo *)>;
    // The function may be empty only together with a null host: get_GMApplyWebStr calls it without
    // a test, and an empty std::function throws when called.
    TRoomUsersChatCalls(H *host, ApplyStr applystr) : m_H(host), m_ApplyStr(std::move(applystr)) { }

    bool is_Bound() const override { return m_H; }
    // Without a host this gives true, whereas the other forwarded yes/no queries give false. The
    // host's member need not be const, since a const method here fixes only the pointer, not the
    // object behind it.
    bool IS_CanChatAll() const override { return !m_H || m_H->IS_CanChatAll(); }
    bool is_InWordShield(const QString &text) const override { return m_H && m_H->is_InWordShield(text); }
    QString get_SysTipsWordCivility() const override { return m_H ? m_H->get_SysTipsWordCivility() : QString(); }
    QStringList get_SysOpeTipInfo_RmOpe() const override
    {
        return m_H ? m_H->get_SysOpeTipInfo_RmOpe() : QStringList();
    }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override
    {
        // The text goes on unchanged, and neither IS_CanChatAll nor is_InWordShield is consulted
        // here, so a caller that wants those checks makes them first.
        if (m_H)
            m_H->dotrs_SendChatTxtMsg(rmid, text);
    }
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos) override
    {
        if (m_H)
            m_H->popup_PreChatMsg(rmid, pos);
    }
    QString choose_ChatFace(QWidget *anchor) override { return m_H ? m_H->choose_ChatFace(anchor) : QString(); }
    void dotrs_AppComInRoom(int32_t rmid) override
    {
        if (m_H)
            m_H->dotrs_AppComInRoom(rmid);
    }
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override
    {
        if (m_H)
            m_H->set_UsOpeMenuRec(rmid, usid);
    }
    bool is_UserInList(int32_t usertype, const QString &usid) const override
    {
        return m_H && m_H->is_UserInList(usertype, usid);
    }
    bool dotrs_GMApply(int chstype, const QString &usid) override { return m_H && m_H->dotrs_GMApply(chstype, usid); }
    QString get_GMApplyWebStr(const TTenroUserInfo *usinfo) override
    {
        // The host is handed to the function as its first argument, and usinfo follows untested,
        // so the function itself must cope with a null record if callers may pass one.
        return m_H ? m_ApplyStr(m_H, usinfo) : QString();
    }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_ReqAddUserToSAct(usertype, usid);
    }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_ShowReqSdMsgDlg(usid);
    }
    void dts_AppSndVRMny(const QString &usid) override
    {
        if (m_H)
            m_H->dts_AppSndVRMny(usid);
    }
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqTickOffRm(rmid, usid);
    }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqForbidMsg(rmid, usid);
    }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqPermitMsg(rmid, usid);
    }
    // Only the user id is passed on, with no room number, unlike dotrs_UserReqForbidMsg.
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqForbidMsgPtFormByMng(usid);
    }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqTickOffRmByMng(rmid, usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override
    {
        if (m_H)
            m_H->dotrs_UserReqTickOffPtFormByMng(usid);
    }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override
    {
        if (m_H)
            m_H->dotrs_USCallNTMNG(rmid, reason);
    }

private:
    // Not owned: nothing here deletes the host, so it must outlive this object. The null tests
    // only cover a host that was null at construction, not one destroyed later.
    H *m_H;
    ApplyStr m_ApplyStr;
};
