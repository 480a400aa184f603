/*
 * Carries the requests of the club frame and the club dialogs to the club desk. Four small
 * adapters each implement the interface that one screen calls, so the screens depend on these
 * interfaces and not on the desk itself. The adapters share no state of their own: each holds only
 * a reference to the same kind of desk, which must outlive it. Each interface header stands above
 * the class that derives from it, because a base class must be fully declared first.
 */
#pragma once
#include "IKZGrpFrameHost.h"

// A declaration is enough here, since the classes below only hold references to the desk.
class TQXMClubDesk;

// The club frame's requests to the main window and the hall.
class TKZShellGrpFrameLinks : public IKZGrpFrameHost
{
public:
    explicit TKZShellGrpFrameLinks(TQXMClubDesk &d) : m_Desk(d) { }
    // The method is const but the model it returns is not, so a caller can change the club through
    // this pointer. It should be tested for null before use.
    TKZUserGroup *grp_Model() const override;
    QString own_UserId() const override;
    int32_t own_GrpRole() const override;
    int32_t client_ChsType() const override;
    bool hall_InAll(const QString &usid) const override;
    bool hall_InPS(const QString &usid) const override;
    bool hall_InFD(const QString &usid) const override;
    bool hall_CanInvite(const QString &usid) const override;
    QString hall_Nick(const QString &usid) const override;
    QPixmap grp_Logo(int32_t grpid) const override;
    void req_UserInfo(const QString &usid, int32_t opemark) override;
    void add_UserToList(int32_t kind, const QString &usid) override;
    void write_Mail(const QString &usnick) override;
    void send_Money(const QString &usid) override;
    void gm_Apply(int32_t chstype, const QString &usid) override;
    void send_GrpChat(const QString &text) override;
    bool chat_IsShielded(const QString &text) const override;
    QString civility_Tip() const override;
    // The result is a number and not a bool, so compare it with the wanted value instead of
    // testing for non-zero.
    int ask_Sure(const QString &text, int showtm) override;
    void send_GrpLeave() override;
    void open_GrpDlg(int32_t dgtp) override;
    void add_HallGrpMsg(const QString &html) override;
    void show_StudyDgm(const TKZHanvoSmcDgm &dgm) override;

private:
    TQXMClubDesk &m_Desk;
};

#include "IKZGrpSetNet.h"

// The club settings dialog's requests through the general handler.
class TKZShellGrpSetNet : public IKZGrpSetNet
{
public:
    // The reference can't be pointed at another desk later, and it rules out assigning one adapter
    // to another.
    explicit TKZShellGrpSetNet(TQXMClubDesk &d) : m_Desk(d) { }
    void dSnd_GnGrp_AsDpMng(const QStringList &ids) override;
    void dSnd_GnGrp_RvkDpMng(const QStringList &ids) override;
    void dSnd_GnGrp_TickOffUser(const QStringList &ids) override;
    void dSnd_GnGrp_CrtNewBranch(const QString &name, int32_t chstype, int32_t level) override;
    void dSnd_GnGrp_DelBranch(int32_t bchid) override;
    void dSnd_GnGrp_RenBchName(int32_t bchid, const QString &name) override;
    void dSnd_GnGrp_MvUserToBranch(int32_t src, int32_t dst, const QStringList &ids) override;
    void dSnd_GnGrp_AsOrRvkBchMng(int32_t bchid, const QString &usid) override;
    void dSnd_GrpMultMail(const QString &title, const QString &text, const QStringList &ids,
                          const QStringList &nicks) override;
    QString mail_ErrText(int32_t code) const override;

private:
    TQXMClubDesk &m_Desk;
};

#include "IKZGrpMnyNet.h"

// The club fund dialog's requests through the general handler.
class TKZShellGrpMnyNet : public IKZGrpMnyNet
{
public:
    explicit TKZShellGrpMnyNet(TQXMClubDesk &d) : m_Desk(d) { }
    // The amount travels as text here and in dReq_GnGrp_DspMnyToUser, but as an int32_t in
    // dSnd_GnGrp_DspMnyOthUs, which can't hold more than 2147483647.
    void dReq_GnGrp_SdMnyToGroup(int32_t mnytp, const QString &count, const QString &note, int32_t grpid,
                                 int32_t opemark) override;
    void dReq_GnGrp_DspMnyToUser(const QString &count, const QString &note, const QStringList &ids) override;
    // The flag says how the target text is to be read, so the two must always be chosen together.
    void dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString &target, int32_t amount, const QString &note) override;
    void dReq_GnGrp_VdMnyOpeUser(const QString &usid) override;

private:
    TQXMClubDesk &m_Desk;
};

#include "CDlgQXUsGrpInfoOpe2.h"

// The club list's requests through the general handler.
class TKZShellGrpInfoNet : public IKZGrpInfoNet
{
public:
    explicit TKZShellGrpInfoNet(TQXMClubDesk &d) : m_Desk(d) { }
    void dSnd_GnGrp_ToAppTkPIn(int32_t gpid, const QString &usid, const QString &usnick, const QString &note) override;
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool agree) override;

private:
    TQXMClubDesk &m_Desk;
};
