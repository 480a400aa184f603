#pragma once
#include "CStandinBocRelay.h"

#include <QList>

class TStandinServer;

// The saved broadcast records of a Go server, oldest first: relayed games saved by their
// operator, with their moves as SGF and the diagrams their broadcast rooms published.
QList<TStandinBocRecord> standin_BocRecords(const TStandinServer &srv, int srvIdx);
