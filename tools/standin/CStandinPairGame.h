#pragma once
#include "CStandinServer.h"

#include <QString>
#include <functional>

// Games between two players kept per room, the way the chess and draughts families keep theirs:
// a challenge passed to the one challenged and his answer passed back, a room for both once the
// challenger names the game type (he owns it), the consultation's answer passed to the other
// player, and the end told to the room.
struct TStandinPairGame
{
    QString owner, challenger;
    bool running = false;
    QString regAsker, drawAsker;
    QString result;

    // The sender's opponent, empty when the sender does not play here.
    QString opponent_Of(const QString &uid) const
    {
        return uid == owner ? challenger : uid == challenger ? owner : QString();
    }
};

// The sender's game server, or null before his login.
TStandinServer::TSrvState *standin_PairSrv(TStandinReq &q);
// A message to a user of the sender's server; nothing when he is not there.
void standin_PairSend(TStandinReq &q, const QString &uid, int kind, int head, const TTENRONETSERObject &body);

struct TStandinPairRooms
{
    const char *tag; // the notes' prefix
    int kind;        // the game kind of its rooms
    int first;       // its rooms are numbered from here
    int made;        // 1/made [room, game type, owner, challenged] tells both of the room
};
// [game type, challenged] from the challenger: a room for both, whose game make() keeps; false
// when there is nobody to play.
bool standin_PairRoom(TStandinReq &q, const TStandinPairRooms &r,
                      const std::function<void(int room, const QString &challenged)> &make);
// [answer, challenger] -> 1/head [answer, the one who answers, false] to the challenger.
void standin_PairApplyAnswer(TStandinReq &q, int head);
// [answer, room] from a player -> 1/head [answer, room] to the other player.
void standin_PairConsultAnswer(TStandinReq &q, int head, const std::function<TStandinPairGame *(int room)> &game);
// The game ends with code, told to the room as 1/head [room, the sender, code].
void standin_PairOver(TStandinReq &q, const char *tag, int head, int room, TStandinPairGame &g, const QString &code);
// A claim's result code: "+" when the first player (white) wins.
QString standin_PairResult(const char *code, bool claimerFirst, bool claimerWins);
