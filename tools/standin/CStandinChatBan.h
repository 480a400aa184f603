#pragma once
#include "CStandinServer.h"

#include <QString>

// The platform-wide chat ban of a user ends before its time, as a manager lifts it: his lines go
// to the others again and each of his game connections hears 1/2005 [user, 0, F, F]. False when
// he is logged in on no game server.
bool standin_EndChatBan(TStandinServer &srv, const QString &uid);
