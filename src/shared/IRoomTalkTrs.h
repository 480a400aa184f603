#pragma once

#include <QString>
#include <cstdint>

class TKZHanvoSmcDgm;

// A game kind's handler of what is said in its rooms: chat lines, preset messages and diagrams.
// The hall desk hands each room's line to the handler of the room's game kind.
class IRoomTalkTrs
{
public:
    virtual ~IRoomTalkTrs() = default;
    virtual void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) = 0;
    virtual void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) = 0;
    virtual void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) = 0;
};
