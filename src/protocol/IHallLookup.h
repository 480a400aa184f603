#pragma once

#include <QList>
#include <QString>

class TTenroUserInfo;
class TTenroUserListManager;
class TTenroRoomInfo;
class TTenroRoomListManager;
class TKZHanvoSmcDgm;
class TTenroUserPropUpd;
class TTenroRoomPropUpd;

// What the general handler asks of the hall frame. Records are copied by the hall.
class IHallLookup
{
public:
    virtual ~IHallLookup() = default;

    // User lists: 1 all users, 2 blocked, 3 friends.
    virtual void user_Add(int usertype, const TTenroUserInfo &newuser, bool isupnum) = 0;
    virtual void user_Add(int usertype, const TTenroUserListManager &userlist) = 0;
    virtual void user_Delete(int usertype, const QString &userid) = 0;
    virtual bool user_IsInPS(const QString &userid) const = 0;

    virtual void roomAll_Add(const TTenroRoomInfo &roominfo, bool needst) = 0;
    virtual void roomAll_Add(const TTenroRoomListManager &roomlist) = 0;
    virtual void roomAll_Delete(int roomnum) = 0;
    // A room of the room list or the virtual room list, or null.
    virtual const TTenroRoomInfo *get_RoomInfo_InAll(int rmid) const = 0;

    virtual void usnote_UpdUsCt(int chstype, int uscut, bool isgmrdy) = 0;
    virtual void dShowMngDlg_Rst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm) = 0;
    virtual void add_HallInfo(const QString &infostr, bool wantreturn) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    virtual void doSetBtnEnb_SrchUser(bool isenb) = 0;
    // Property updates of users (1/118) and rooms (1/119).
    virtual void user_updprops(const QList<TTenroUserPropUpd> &) = 0;
    virtual void roomall_updprops(const QList<TTenroRoomPropUpd> &) = 0;
    // The answer to the own game application (true: accepted) moves automatic pairing on.
    virtual void dRec_GmApplyAnswer(bool accepted) = 0;
    // A user of the all-users list (the own user included), or null.
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) const
    {
        (void)usid;
        return nullptr;
    }
};
