#pragma once
#include <QString>
#include <cstdint>

class QWidget;

// What the draughts record lists need of the program: the own user, a hall user's nickname, the
// general handler's record requests, and the draughts windows a record goes to.
class IPDQPListHost
{
public:
    virtual ~IPDQPListHost() = default;
    virtual QString own_UserId() const = 0;
    virtual QString own_Nick() const = 0;
    // The nickname of a user the hall knows, else empty.
    virtual QString hall_Nick(const QString &usid) const = 0;
    virtual void dSnd_QPALL_UsQpList(const QString &usid, int chstype, int pgidx) = 0;
    virtual void dSnd_QPALL_UsQpInfo(int chstype, const QString &qpseqid) = 0;
    virtual void dSnd_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid, int pgidx) = 0;
    virtual void dSnd_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpseqid) = 0;
    virtual void show_UserInfoAgain() = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
    // A user's record in a new study window owned by the list.
    virtual void open_PDStudy(const QString &qptext, QWidget *owner) = 0;
    // The record room loads a server record; false when it is not open.
    virtual bool load_SrvQPStr(int32_t rmid, const QString &qptext) = 0;
};
