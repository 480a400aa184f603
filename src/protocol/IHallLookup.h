#pragma once

#include <QString>

class TTenroUserInfo;
class TTenroUserListManager;
class TTenroRoomInfo;
class TTenroRoomListManager;
class TKZHanvoSmcDgm;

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
};
