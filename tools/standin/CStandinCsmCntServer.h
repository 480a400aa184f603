#pragma once
#include "CTENROSEROBJ.h"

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
