#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class TKZHanvoSmcDgm;
class TTenroRoomPropUpd;
class TTenroUserPropUpd;

// User count of one game server as the server list message carries it.
struct TGoSrvUsCount
{
    QString Server_ID; // the server number as decimal text
    int32_t Server_NUsCount = 0;
};

// The receivers of room, user, chat and diagram messages, which every client gets through the Go
// handler. Lists and records passed in belong to the caller.
class IGoRoomRelay
{
public:
    virtual ~IGoRoomRelay() = default;

    // The hall frame's property updates.
    virtual void roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst) = 0;
    virtual void user_updprops(const QList<TTenroUserPropUpd> &usproplst) = 0;

    virtual void doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &srviflst) = 0;
    virtual void dotrs_UserEnterRoom(int32_t roomid, const QString &usid) = 0;
    virtual void dotrs_UserExitRoom(int32_t roomid, const QString &usid) = 0;
    virtual void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) = 0;
    virtual void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) = 0;
    virtual void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) = 0;
    // The own school room was made (answer to request 1501).
    virtual void dotrs_CrtSchoolRoom(int32_t roomid, bool issound) = 0;
};
