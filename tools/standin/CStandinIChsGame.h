#pragma once
#include "CStandinTable.h"

#include <QString>

// International-chess games kept per room: the challenge and its answer, the room of an accepted
// challenge, the consultation, the colours, moves checked on the stand-in's own board and passed
// to the room with the echo to the mover, take-back and draw exchanges with the watchers' copies,
// and the claims and resignations turned into the end of the game (1/30116). Registered after
// the family's reading rows, whose heads it takes over.
void reg_StandinIChsGame(TStandinTable &t);

class TStandinServer;
struct TStandinReq;
// A player of a running chess game lost the line: the others hear 0/1200 and the game waits.
void standin_IChsPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid);
// That player logged in again: he gets the game back (1/30215), the other hears it (1/30216).
void standin_IChsPlayerBack(TStandinReq &q);
// A player left the room of his running game, by his own exit or sent out by the owner or a
// manager: he fled and lost (1/30116 "WE" to those still in the room). One whose line broke is
// waited for instead.
void standin_IChsPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid);
// 0/1203 room from the player who stayed: his wait for the absent one ran out and the absent one
// lost (0/1204 [room, loser, his nickname] to the room); false when the room has no chess game.
bool standin_IChsAbsentLost(TStandinReq &q);
// A manager's verdict ended the room's game (1 white won, 3 drawn, else black won): one who enters
// afterwards watches a finished game, and the owner in the room may lead its review (0/30240).
void standin_IChsJudged(TStandinServer &srv, int srvIdx, int room, int verdict);
// A play room the sender asked for ([description, locked, password]); he owns it and hears its
// number as 1/<reply>. Shared by the Go (0/903) and chess (0/30200) requests.
void standin_CrtPlayRoom(TStandinReq &q, int reply);
// A user entered a room: when it is a chess play room he gets its state (1/30203 while it waits
// for a game or its terms, 1/30202 while the game runs, 1/30204 when it is over, 1/30205 or
// 1/30206 while its owner reviews it) and true; false for the other rooms.
bool standin_IChsWatcherIn(TStandinReq &q, int room);
// Milliseconds until the running turn of a chess room reaches a whole second (0: now).
int standin_IChsTurnWait(TStandinReq &q, int room);
// The room went: its game goes with it.
void standin_IChsRoomGone(int srvIdx, int room);

// One side's clock of the chess game in a room: the time its client last reported with a move and
// the time left as measured here (whole seconds, the running turn included); false when the room
// holds no game with a time limit.
struct TStandinIChsClock
{
    int reported = -1;
    int measured = 0;
};
bool standin_IChsClock(int srvIdx, int room, int col, TStandinIChsClock &out);
