#pragma once
#include <QPixmap>
#include <QString>
#include <cstdint>

class TKZUserGroup;
class TKZHanvoSmcDgm;

// What the club frame asks of the main window and the hall. The main window implements it;
// tests fake it.
class IKZGrpFrameHost
{
public:
    virtual ~IKZGrpFrameHost() = default;
    // The own club, or null before the first club information.
    virtual TKZUserGroup *grp_Model() const = 0;
    virtual QString own_UserId() const = 0;
    // The own club role: 0 none, 4 member, 5 unit leader, 6 deputy, 7 creator.
    virtual int32_t own_GrpRole() const = 0;
    // The game kind of this client (0 Go, 1 Chinese chess, 2 international chess, 3 draughts).
    virtual int32_t client_ChsType() const = 0;
    // The hall's lists: online, blocked, friends; whether the user takes game applications now.
    virtual bool hall_InAll(const QString &usid) const = 0;
    virtual bool hall_InPS(const QString &usid) const = 0;
    virtual bool hall_InFD(const QString &usid) const = 0;
    virtual bool hall_CanInvite(const QString &usid) const = 0;
    virtual QString hall_Nick(const QString &usid) const = 0;
    // The club logo of a club id; a null pixmap when the club or its logo is unknown.
    virtual QPixmap grp_Logo(int32_t grpid) const = 0;

    virtual void req_UserInfo(const QString &usid, int32_t opemark) = 0;
    // List kind 3 friends, 2 blocked.
    virtual void add_UserToList(int32_t kind, const QString &usid) = 0;
    virtual void write_Mail(const QString &usnick) = 0;
    virtual void send_Money(const QString &usid) = 0;
    virtual void gm_Apply(int32_t chstype, const QString &usid) = 0;
    // A chat line to the club (room -2); true when the text is clean and went out.
    virtual void send_GrpChat(const QString &text) = 0;
    virtual bool chat_IsShielded(const QString &text) const = 0;
    virtual QString civility_Tip() const = 0;
    // A yes/no question answered by 1 (yes) or anything else, closing after showtm seconds.
    virtual int ask_Sure(const QString &text, int showtm) = 0;
    virtual void send_GrpLeave() = 0;
    // Opens (or brings to the front) the club dialog of a register type 41, 42 or 43.
    virtual void open_GrpDlg(int32_t dgtp) = 0;
    // The hall's club chat pane.
    virtual void add_HallGrpMsg(const QString &html) = 0;
    virtual void show_StudyDgm(const TKZHanvoSmcDgm &dgm) = 0;
};
