#pragma once
#include "CStandinTable.h"

#include <QString>
#include <QStringList>

// Draughts contest games kept per room: the announcement to the players and watchers (1/5005),
// the ready count-down (1/5001) and, when it ends, the guess question (1/5002) to both players;
// their answers (0/5003) decide the first mover (the one who guessed first, else user 1) and
// start the game (1/5004); moves relayed (0/42001 -> 1/42002 to the room, the mover's copy being
// the echo), draw offers and answers, and resignation, time-out and the board-rule claims turned
// into the end of the game (1/42012). No rules are checked here.
void reg_StandinPDCntGame(TStandinTable &t);
// A contest manager's judgement 0/5010 of the room's game (1 white, the first mover, wins; 2 black
// wins; 3 drawn) ends it (1/42012, "WJ+", "WJ-", "SJT"); false when the room holds none.
bool standin_PDCntJudged(TStandinReq &q, int room, int verdict);
// The guess answer 0/5003 of a draughts contest game; false when the room holds none.
bool standin_PDCntGuess(TStandinReq &q);

// Opens a contest room for two logged-in draughts users with some watchers; false when a player
// is not logged in for draughts. base and step are the main time and the increment.
bool standin_PDCntGameStart(TStandinServer &srv, int room, const QString &us1, const QString &us2,
                            const QStringList &watchers, int dwct, int base, int step);

// A contest game as the stand-in keeps it, for tests; false when the room has none.
struct TStandinPDCntView
{
    QString first, result;
    int winner = -1;
    bool running = false;
    QStringList moves;
};
bool standin_PDCntGame(int room, TStandinPDCntView &out);
