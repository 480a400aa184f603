#pragma once
#include <QString>

// What a game board manager asks of the room that owns it: the own move handed on (sent, clocks
// turned), and whether a player is in the hall's list of all users. The play and contest rooms
// implement it; tests record the calls.
class IPDGmMngRoom
{
public:
    virtual ~IPDGmMngRoom() = default;

    // The own move has been played on the board, appended to the record and the turn passed.
    virtual void doGm_GoStn_Self() = 0;
    // The user tried a plain move while a capture is due: tell him why nothing moved.
    virtual void show_MustCapture() = 0;
    // False when the user is missing from the hall's list of all users (disconnected).
    virtual bool is_UserInHall(const QString &usid) const = 0;
    // The own user may manage contest rooms (sees contest games without the hold-back); the
    // logged-in user's own right counts as well.
    virtual bool can_OwnMngQXCntRm() const = 0;
};
