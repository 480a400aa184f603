#pragma once

#include <cstdint>

// The room whose finished game's record is being saved while this lives: a player may have
// several rooms open with the same opponent, and the line naming the saved file belongs to this
// one. Scopes nest; current() is 0 outside any.
class TRecordRoomScope
{
public:
    explicit TRecordRoomScope(int32_t roomnum) : m_Prev(room()) { room() = roomnum; }
    ~TRecordRoomScope() { room() = m_Prev; }
    TRecordRoomScope(const TRecordRoomScope &) = delete;
    TRecordRoomScope &operator=(const TRecordRoomScope &) = delete;

    static int32_t current() { return room(); }

private:
    static int32_t &room()
    {
        static int32_t r = 0;
        return r;
    }
    int32_t m_Prev;
};
