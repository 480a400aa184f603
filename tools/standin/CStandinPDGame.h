#pragma once
#include "CStandinTable.h"

#include <QString>
#include <QStringList>

class TStandinServer;

// Draughts games kept per room: the application and its answer, the room of an accepted
// application, the consultation relayed between the players, the first player and the start,
// moves relayed to the room (1/40021, the mover's copy being the echo), take-back and draw
// exchanges with the watchers' copies, and the claims and resignations turned into the end of
// the game (1/40045). No rules are checked here: the clients replay what they get.
void reg_StandinPDGame(TStandinTable &t);

// A user entered a room: when it is a draughts play room he gets the room (1/40102: waiting,
// running or over; a room without a game waits) and true; false for the other rooms.
bool standin_PDWatcherIn(TStandinReq &q, int room);
// Milliseconds until the running turn of the room's game reaches its next whole second, where the
// players' clocks tick; 0 when no turn runs or it is at one.
int standin_PDTurnWait(TStandinReq &q, int room);
// The room went: its game goes with it.
void standin_PDRoomGone(int srvIdx, int room);
// A player of a running game lost the line: the others hear 0/1200 and the game waits, both
// clocks standing.
void standin_PDPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid);
// A player left the room of his running game, by his own exit or sent out by the owner or a
// manager: he ran away and lost (1/40045 "WE").
void standin_PDPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid);
// 0/1203 room from the player who stayed: the wait for the absent one ran out and he lost
// (1/40045 "WE"); false when the room has no draughts game.
bool standin_PDAbsentLost(TStandinReq &q);
// A manager's verdict ended the room's game (1 the first player won, 3 drawn, else the second):
// one who enters afterwards watches a finished game.
void standin_PDJudged(int srvIdx, int room, int verdict);
// That player logged in again: he gets the game back (1/40060), the others hear it (1/40061).
void standin_PDPlayerBack(TStandinReq &q);

// The game of a room as the stand-in keeps it, for tests; false when the room has none.
struct TStandinPDGameView
{
    QString owner, challenger, first, second, result;
    bool running = false;
    QStringList moves;
    // Seconds left of the first and the second player as measured here, the running turn included.
    int leftFst = 0, leftSct = 0;
};
bool standin_PDGame(int srvIdx, int room, TStandinPDGameView &out);
