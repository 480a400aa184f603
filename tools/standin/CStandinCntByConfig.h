#pragma once

class TStandinServer;
struct TStandinReq;

// The contest games of the configuration's contest lines, so that one is played and judged by
// hand: once its two players and its watchers are all logged in to one game server of its game,
// the game is announced to them (1/5005) and the players are asked for the first move (1/5002);
// when both answered (0/5003) it starts, the first who guessed "first" moving first (else the
// first player), and the watchers watch it. Each line's game is opened once a run.
void standin_ContestsAtLogin(TStandinServer &srv, int srvIdx);
// 0/5003 of a configured Chinese-chess or chess contest game; false when the room holds none.
bool standin_ContestGuess(TStandinReq &q);
