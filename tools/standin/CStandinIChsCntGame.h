#pragma once
#include "CStandinTable.h"

#include <QString>
#include <QStringList>

class TStandinServer;

// A chess contest game between two accounts, played as the contest server plays it: the test
// (or a script) pairs the players and starts the game; the players' moves are checked on the
// stand-in's own board and relayed to the room (1/32002), draw offers and answers passed on,
// claims and resignations answered with the end of the game (1/32012); onlookers get the game's
// state on entry (1/32000) and everybody a player's coming back (1/32013).
void reg_StandinIChsCntGame(TStandinTable &t);

// The pairing notice (1/5005) to both players, with the ready count-down; a room of that number
// is made on the game server. False when a player is not logged in there.
bool standin_IChsCntPair(TStandinServer &srv, int srvIdx, int room, const QString &us1, const QString &us2, int dwct);
// The guess (1/5002) to both players.
bool standin_IChsCntGuess(TStandinServer &srv, int srvIdx, int room);
// The start (1/5004): white is user 1 when us1White; main time and seconds per move.
bool standin_IChsCntStart(TStandinServer &srv, int srvIdx, int room, bool us1White, int stmall, int stmstp);
// An onlooker enters: he joins the room and gets its state (1/32000).
bool standin_IChsCntWatch(TStandinServer &srv, int srvIdx, int room, const QString &uid);
// A player's coming back (1/32013) with the times last reported, to the room.
bool standin_IChsCntComeBack(TStandinServer &srv, int srvIdx, int room, const QString &uid);

// A contest manager's judgement 0/5010 of the room's game (1 white wins, 2 black wins, 3 drawn)
// ends it (1/32012, "WJ+", "WJ-", "SJT"); false when the room holds none.
bool standin_IChsCntJudged(TStandinServer &srv, int srvIdx, int room, int verdict);

// The game as the stand-in holds it.
struct TStandinIChsCntState
{
    bool running = false;
    int moves = 0;
    int winner = -1;
    QString code;
    int leftWt = 0, leftBk = 0; // as last reported by the movers
    QStringList users;
};
bool standin_IChsCntState(int srvIdx, int room, TStandinIChsCntState &out);
