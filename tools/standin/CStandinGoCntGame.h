#pragma once
#include <QString>
#include <QStringList>

class TStandinServer;
class TStandinTable;

// An official contest Go game between two accounts, kept per room of a game server: the room
// opened to both players (5005), the ready count-down (5001) and the guess for the first move
// (5002) to each, the start naming black (5004) once both guesses came (5003), moves checked on
// the stand-in's own board and relayed (5101 -> 5102) to both players and the watchers, counting
// (5103-5117), the end (5121) after an accepted result (5115), a resignation (5118), a time-out
// (5119) or an accepted draw (5123-5126), the whole state (5100) to anybody entering, and 5122
// to the others when a player comes back.
struct TStandinGoCntSetup
{
    int room = 0;
    QString cntid = QStringLiteral("1~1~0~1~2026~1");
    QString gmid = QStringLiteral("3~1~0~1~2026~1");
    QString us1, us2;
    int mainSecs = 600, stepSecs = 0, periodSecs = 30, periods = 3;
    int readySecs = 3;
    // Who guesses right plays black; "" takes user 1.
    QString black;
    // A double-score game that user 2 must agree to (his answer comes as 5006).
    bool needAgree = false;
};

void reg_StandinGoCntGame(TStandinTable &t);
// Opens the game on the first Go server: 5005 to both players, then 5001 and 5002 to each.
// False when a player is not logged in there.
bool standin_GoCntOpen(TStandinServer &srv, const TStandinGoCntSetup &setup);
// A user enters the room: added to its watchers and sent 5100. False without such a game.
bool standin_GoCntEnter(TStandinServer &srv, int room, const QString &uid);
// A player is back (after a lost line): 5100 to him, 5122 to the others.
bool standin_GoCntBack(TStandinServer &srv, int room, const QString &uid);
// The game's moves as "x,y,c;..." and its result ("" while it runs), for tests.
QString standin_GoCntMoves(const TStandinServer &srv, int room);
QString standin_GoCntResult(const TStandinServer &srv, int room);
