/*
 * Clears a user's mute time on each game server where he has a live connection and tells that
 * connection; entries without one keep their mute.
 */
#include "CStandinChatBan.h"

bool standin_EndChatBan(TStandinServer &srv, const QString &uid)
{
    bool told = false;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.find(uid);
        if (u == st->users.end() || !u->conn)
            continue;
        u->mutedUntil = 0;
        srv.send(*u->conn, 1, 2005, ser_Seq(ser_Str(uid), ser_Int(0), ser_Bool(false), ser_Bool(false)));
        told = true;
    }
    if (told)
        srv.note(QStringLiteral("ban: %1 may chat again").arg(uid));
    return told;
}
