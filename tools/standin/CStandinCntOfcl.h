#pragma once

#include <QString>

class TStandinServer;
class TStandinConn;
class TStandinTable;

// Official contests: every request of the score, knockout, team and double-score contests
// answered with its reply, or with its error reply while standin_CntOfclFail set a code.
void reg_StandinCntOfcl(TStandinTable &t);
// From now on the official contest requests of this server get their error replies with this
// code; 0 goes back to the replies.
void standin_CntOfclFail(TStandinServer &srv, int code);
// The player pairings of every personal knockout level the consoles made, in its records and in
// the answers to the pairing list request: count pairings in that status (none at first).
void standin_CntOfclPairings(int count, int status);
// The summary of running contests that a game login ends with (param cnt.summary=0: none):
// a score contest with a game, a knockout series with a level and two games.
void standin_CntOfclLoginSummary(TStandinServer &srv, TStandinConn &c);
// Sends a logged-in Go user of club 1 the team score contest notice (3575) of a round: in round 1
// the club's Go unit, with the user as its player, meets a unit of club 2; round 2 follows round 1
// lost, between clubs 2 and 3 alone. False when the user is not logged in.
bool standin_CntOfclGrpScr(TStandinServer &srv, const QString &uid, int round);
// Sends a logged-in user of a game kind the login summary of running contests, then every
// official contest notice and reply well-formed, then each of them malformed (cut short and of
// another kind). The number of messages sent; 0 when the user is not logged in.
int standin_CntOfclPushAll(TStandinServer &srv, const QString &uid, int kind);
// Sends a logged-in Go user a knockout series notice (3561 personal, 3566 team) of that series id
// with one level contest of that id, both with the text; or, with level only, the changed level
// contest (3588). False when the user is not logged in.
bool standin_CntOfclSeries(TStandinServer &srv, const QString &uid, int head, const QString &root, const QString &level,
                           const QString &text);
// Sends a logged-in Go user one official contest notice of that head with the body written as the
// notices' text form (strings quoted, T and F for the flags). False when the user is not logged in.
bool standin_CntOfclNotice(TStandinServer &srv, const QString &uid, int head, const QString &body);
