#pragma once
#include <QtGlobal>

// Where a timed replay reads its time: the sound sink's played time while voice plays, else the
// time elapsed since playback started. Tests drive it by hand.
class IClock
{
public:
    virtual ~IClock() = default;
    // Milliseconds since the replay's position 0 (after a seek: since the seek's position).
    virtual qint64 get_ElapsedMs() const = 0;
};
