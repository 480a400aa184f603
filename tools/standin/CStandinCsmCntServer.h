#pragma once
#include "CTENROSEROBJ.h"

class TStandinServer;

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

// The club-contest server's own decisions that the stand-in's contest family takes from here.

// The round the server draws for a contest: side 1's registrants against side 2's in order
// (a one-sided contest pairs them in twos); each pairing waits (status 0) for its game
// "<id>~g<round>~<n>". A registrant left over has no second side (status 8).
std::unique_ptr<TTENRONETSERObject> standin_CsmCntDraw(const QString &id, int round, const QStringList &users,
                                                       const QHash<QString, int> &sides,
                                                       const QHash<QString, QString> &nicks);

// What the server tells the organiser while a round is played, sent to his game connection;
// false when he is not connected there.
// The games of the round in their rooms (3842), numbered from firstRoom; players, when given,
// are the two user ids of every game.
bool standin_CsmCntGames(TStandinServer &srv, const QString &uid, const QString &id, int chs, const QStringList &gmids,
                         int firstRoom, const QStringList &players = {});
// A game's result (3557): the winner side (1 or 2) and the score text.
bool standin_CsmCntResult(TStandinServer &srv, const QString &uid, const QString &id, const QString &gmid, int winner,
                          const QString &score);
// The next round's pairings (3856), drawn as standin_CsmCntDraw does.
bool standin_CsmCntNextRound(TStandinServer &srv, const QString &uid, const QString &id, int round,
                             const QStringList &users, const QHash<QString, int> &sides,
                             const QHash<QString, QString> &nicks);
