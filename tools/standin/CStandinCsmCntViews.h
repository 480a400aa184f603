#pragma once
#include "CStandinServer.h"

#include <memory>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// The server side of the club contest information views: contests a test seeds with their full
// record, answered from it (full record, registration, injection, revocation, destruction,
// normal end, league readiness) and told to every logged-in user. Requests for contests the
// family does not hold go on to the club-contest family.

// Keeps a contest; its summary reaches every logged-in user (as a new contest does).
void standin_CsmViewsSeed(TStandinServer &srv, const TKZQXCsmCntClrInfo &rec, const TKZQXContestInfo &base);
// Sends the held contests' summaries to a user who logged in after they were seeded.
bool standin_CsmViewsAnnounce(TStandinServer &srv, const QString &uid);
// A league contest's games start: stage 3, running; every user hears it.
bool standin_CsmViewsStartGames(TStandinServer &srv, const QString &cntid);
// A league player's counters after one of his games, as notice 3867 carries them.
struct TStandinPlgResult
{
    int win = 0, loss = 0, sdof = 0, dsnt = 0, score = 0, order = 0, nowStage = 0, hisStage = 0, state = 0;
};
// The held record takes a league player's new results and every user hears them; false for a
// contest or player the family does not hold.
bool standin_CsmViewsPlgResult(TStandinServer &srv, const QString &cntid, const QString &usid,
                               const TStandinPlgResult &res);
// A contest manager's review of a held contest (mark, the two clubs of its limit), as the server
// tells every user of it.
bool standin_CsmViewsReview(TStandinServer &srv, const QString &cntid, int mark, int club1, int club2);
// The held record, or null once destroyed.
const TKZQXCsmCntClrInfo *standin_CsmViewsRecord(TStandinServer &srv, const QString &cntid);
// Requests of the family, "head:user" in arrival order.
QStringList standin_CsmViewsSeen(TStandinServer &srv);
