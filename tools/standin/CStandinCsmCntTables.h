#pragma once
#include "CStandinServer.h"

#include <QList>
#include <QPair>
#include <QStringList>

class TKZQXCsmCntClrInfo;

// Club contest pairing tables: a test hands a full contest record to the stand-in, which sends
// it to a user (3804) and keeps it; arrangements for it (3830) are checked against its
// registrants and answered with the new pairings (3831), or refused (3832, code 17002) when an
// id is not a registrant. Arrangements for other contests get the club contest family's answer.

// Sends the record to the user's game connection and keeps it; false when he is not there.
bool standin_CsmCntTablesPut(TStandinServer &srv, const QString &uid, const TKZQXCsmCntClrInfo &rec);
// The packages of the arrangements received for the contest, in arrival order.
QList<QList<QStringList>> standin_CsmCntTablesArranged(TStandinServer &srv, const QString &cntid);
// The registration limits (kind, texts) per side of every contest created so far.
QList<QList<QPair<int, QStringList>>> standin_CsmCntTablesCreated(TStandinServer &srv);
