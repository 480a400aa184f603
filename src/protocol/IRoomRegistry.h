#pragma once

#include <QList>
#include <QString>

class TTenroUserInfo;

// Room-frame types as open rooms report them (not the hall's room types).
constexpr int FRMTP_CLASS = 1;
constexpr int FRMTP_CLASS_LKON = 4;
constexpr int FRMTP_QXCNTGM = 20;
constexpr int FRMTP_LOTTERY = 100;
constexpr int FRMTP_REWARD = 101;
constexpr int FRMTP_NETBOC = 102;

// The slots of an open room frame that the general handler calls.
class IRoomFrame
{
public:
    virtual ~IRoomFrame() = default;

    virtual int get_RoomType() const = 0;
    virtual int get_ChessType() const = 0;
    virtual int get_RoomNum() const = 0;
    virtual void add_ChatMsg(const QString &msg) = 0;
    virtual void update_user(const TTenroUserInfo &usinfo) = 0;

    // Classroom slots; other rooms ignore them.
    virtual void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) { }
    virtual void dNet_SclRc_PmFtDgm(bool ispms) { }
    virtual void dNet_SclRc_PmFtHnd(bool ispms) { }
    virtual void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) { }
    virtual void dNet_SclRc_OwDisnt(int wtsnd) { }
    virtual void dNet_SclRc_OwDsOff() { }
};

// The main window's open rooms: full-screen contest windows and the room tabs.
class IRoomRegistry
{
public:
    virtual ~IRoomRegistry() = default;

    // A full-screen contest window's frame first, else the room tab of that number;
    // null when the room is not open. tbindex is the tab index, or -1.
    virtual IRoomFrame *get_RoomFrame(int roomid, int &tbindex) = 0;
    // The room of the active tab, or null when the hall or the zone is shown.
    virtual IRoomFrame *get_NowOpenRoomFrame() = 0;
    // The frames of the room tabs, from tab 2 to the last.
    virtual QList<IRoomFrame *> get_TabRoomFrames() = 0;
};
