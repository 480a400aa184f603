#pragma once
#include "CStandinServer.h"

#include <memory>
#include <vector>

// Contest-game and club-organised contest requests: each answered with its reply, or with its
// error reply once a test asks for it. Club contests are kept per server in memory.

// The country of every registrant of a club contest, in the records and pairings the stand-in
// sends: the clients show its flag beside the nicknames.
inline constexpr int STANDIN_CSM_COUNTRY = 156;

// The next request of this head (from anyone) is answered with its error reply, code errcode.
void standin_CntCsmAskErr(TStandinServer &srv, int reqhead, int errcode);
// A registrant of the contest (a bot) on a side; the organiser hears it as a registration.
bool standin_CntCsmAddRgs(TStandinServer &srv, const QString &id, const QString &uid, const QString &nick, int side);
// Requests of the family seen so far, "head:user" in arrival order.
QStringList standin_CntCsmSeen(TStandinServer &srv);

// The notices and replies of the family as the client receives them (kind 1): a well-formed
// body and a malformed one (cut short or of another kind) per head.
struct TStandinCntCsmNotice
{
    int head;
    std::unique_ptr<TTENRONETSERObject> (*good)();
    std::unique_ptr<TTENRONETSERObject> (*broken)();
};
const std::vector<TStandinCntCsmNotice> &standin_CntCsmNotices();
// Sends a message of the family (kind 1) to the user's game connection; false when the user is
// not logged in there.
bool standin_CntCsmNotify(TStandinServer &srv, const QString &uid, int head, std::unique_ptr<TTENRONETSERObject> body);
