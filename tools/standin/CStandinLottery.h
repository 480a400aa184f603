#pragma once
#include "CStandinTable.h"

#include <QString>

class TStandinServer;

// The entertainment rooms of the stand-in: lottery rooms (hall room type 21), reward-box rooms
// (22) and web-broadcast rooms (24); room bets on any room named by a parameter
// bet.<room>=<first nickname>,<second nickname>[,<areas>]; the face and nickname props. The
// draws and turns are the test's (or the operator's) to call.

// Entering a room of these kinds: its entry notice to the entrant. False for other rooms.
bool standin_EntRoomIn(TStandinReq &q, int room);
// Ends the lottery turn of a room with the winning symbol (0: none, carried to the pool); the
// next turn's seconds, or -1 to end the lottery. False when no lottery room has that number.
bool standin_LotteryDraw(TStandinServer &srv, int room, int symbol, int seconds);
// Closes buying in a lottery room's turn; the room is told with a Null in place of its list, as
// a server may. False when no lottery room has that number.
bool standin_LotteryClose(TStandinServer &srv, int room);
// A new turn of a reward-box room with that many boxes, told to every user of its servers.
bool standin_RewardTurn(TStandinServer &srv, int room, int boxes);
// Settles the bets of a room's current area: the winning side (1 or 2) gets twice its stake;
// the record's state becomes 3 (over).
bool standin_BetSettle(TStandinServer &srv, int room, int winner);

void reg_StandinLottery(TStandinTable &t);
