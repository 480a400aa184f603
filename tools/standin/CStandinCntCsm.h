#pragma once
#include "CStandinServer.h"

// Contest-game and club-organised contest requests: each answered with its reply, or with its
// error reply once a test asks for it. Club contests are kept per server in memory.

// The next request of this head (from anyone) is answered with its error reply, code errcode.
void standin_CntCsmAskErr(TStandinServer &srv, int reqhead, int errcode);
// Requests of the family seen so far, "head:user" in arrival order.
QStringList standin_CntCsmSeen(TStandinServer &srv);
