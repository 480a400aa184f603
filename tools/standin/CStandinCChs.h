#pragma once
#include "CStandinTable.h"

#include "CTENROSEROBJ.h"

#include <QList>
#include <QString>
#include <memory>

class TStandinServer;
class TStandinConn;

// The Chinese-chess family as the stand-in speaks it. Every request head is parsed with the value
// kinds of its table (a body of another shape closes the connection, as in every family); a
// request with a route is passed on as its notice to the route's recipients.
//
// Shapes: I Integer, S String, B Boolean, X a String of raw bytes, [a,b] a Sequence of exactly
// those items, *e a list of entries e.
struct TStandinCChsHead
{
    int kind, head;
    const char *shape;
};

// Every request head the clients send, and every notice head the clients read.
const QList<TStandinCChsHead> &standin_CChsRequests();
const QList<TStandinCChsHead> &standin_CChsNotices();
// The shape of a notice head, or null.
const char *standin_CChsNoticeShape(int kind, int head);

// Whether a value has the shape.
bool standin_CChsFits(const QString &shape, const TTENRONETSERObject &v);
// A well-formed value of the shape, numbered as read (Integers 1, 2, …, Strings "s1", …,
// Booleans true, false, …), every list with `entries` entries.
std::unique_ptr<TTENRONETSERObject> standin_CChsSample(const QString &shape, int entries = 1);
// The same value with its last plain item of another kind: a copy no client may take.
std::unique_ptr<TTENRONETSERObject> standin_CChsBroken(const QString &shape);

// Sends a notice of the family to a user logged in to a Chinese-chess server; false when the head
// is not a notice of the family or the user is not there.
bool standin_CChsNotify(TStandinServer &srv, const QString &uid, int kind, int head,
                        std::unique_ptr<TTENRONETSERObject> body);

// Who gets a routed request: the user named by the body (a String body, or item 1), the other
// player of the room (item 0 or the whole body), or everyone else in that room.
enum class TStandinCChsTo { Named, Opponent, Room };
// What the notice carries: the request's body as it came, or the sender's user id.
enum class TStandinCChsBody { Same, SenderId };
struct TStandinCChsRoute
{
    int reqKind, reqHead, kind, head;
    TStandinCChsTo to;
    TStandinCChsBody body;
};
// The routes; the Chinese-chess handler's work adds its own rows here.
const QList<TStandinCChsRoute> &standin_CChsRoutes();

void reg_StandinCChs(TStandinTable &t);

// The games kept per room (CStandinCChsGame.cpp): pairing, consultation, colours, moves checked
// on the stand-in's own board and relayed with look-on copies, negotiations and the end. True when
// the request was taken there; otherwise the routes apply.
bool standin_CChsGame(TStandinReq &q);
// Contest games (CStandinCChsCntGame.cpp): a pairing announced to its players and watchers with
// the guess asked (1/5005, 1/5002), its start (1/5004, fst red), moves checked and relayed to
// everybody, draw offers, claims, resignation and time-outs to the end (1/22012). True when the
// request was one of a contest game's.
bool standin_CChsCntAnnounce(TStandinServer &srv, int srvIdx, int room, const QString &us1, const QString &us2,
                             const QStringList &watchers, int countdown);
bool standin_CChsCntBegin(TStandinServer &srv, int srvIdx, int room, const QString &fst, int mainsecs, int stepsecs);
bool standin_CChsCntGame(TStandinReq &q);
// A contest manager's judgement 0/5010 of the room's game (1 red wins, 2 black wins, 3 drawn) ends
// it (1/22012, "RJ+", "RJ-", "SJT"); false when the room holds none.
bool standin_CChsCntJudged(TStandinServer &srv, int srvIdx, int room, int verdict);
// A user came into a room with a Chinese-chess game going on: the game as it stands (1/20202).
void standin_CChsWatcherIn(TStandinReq &q, int room);
// Milliseconds until the running turn of the room's game reaches its next whole second; 0 when no
// turn runs or it is at one.
int standin_CChsTurnWait(TStandinReq &q, int room);
// A player's line was lost in a running game (0/1200 to the room) or he logged in again (his
// game back with 1/20215, the room told with 1/20216).
void standin_CChsPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid);
void standin_CChsPlayerBack(TStandinReq &q);
// A player left the room of his running game, by his own exit or sent out by the owner or a
// manager: he fled and lost (1/20116 "RE" to those still in the room). One whose line broke is
// waited for instead.
void standin_CChsPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid);
// Seconds left of red (side 0) or black (1) in the game of a room as measured here, the running
// turn included; false when the room holds no game.
bool standin_CChsClock(TStandinServer &srv, int srvIdx, int room, int side, int &left);
// Takes seconds off red's (side 0) or black's (1) clock here, as if this server's clock had run on
// while the player's machine slept; false when the room holds no game.
bool standin_CChsTakeSeconds(TStandinServer &srv, int srvIdx, int room, int side, int secs);
// Asks both players of a finished game for a rematch: colours exchanged (0/20220, 0/20222) or, with
// red named, that user red (0/20230, 0/20232). False when the room has no finished game.
bool standin_CChsAskRematch(TStandinServer &srv, int srvIdx, int room, const QString &red = {});
// 0/1203 in a Chinese-chess game: the absent player lost (0/1204). False when no such game.
bool standin_CChsAbsentLost(TStandinReq &q);
// A manager's verdict ended the room's game (1 red won, 3 drawn, else black won): one who enters
// afterwards watches a finished game, and its owner may lead the review (0/20240).
void standin_CChsJudged(TStandinServer &srv, int srvIdx, int room, int verdict);
// The room went: its game and agreed rule go with it.
void standin_CChsRoomGone(TStandinServer &srv, int srvIdx, int room);

// The post-game review (CStandinCChsReview.cpp): the owner of a finished game hears that a review
// may start (0/20240); review requests go to everyone in the room, the sender included. True when
// the request was a review request.
void standin_CChsReviewMayStart(TStandinServer &srv, int srvIdx, int room, const QString &owner);
bool standin_CChsReview(TStandinReq &q);
// The review as the room's clients follow a request of its holder (0/20241 ... 0/20269), kept
// for those who enter meanwhile.
void standin_CChsFollowReview(TStandinServer &srv, int srvIdx, int room, int head, const TTENRONETSERObject &bd);

// Relayed games and broadcasts (CStandinCChsBoc.cpp): the operator's room, the commentator's
// and the viewers' rooms, the relayed records. True when the request was one of theirs.
bool standin_CChsBoc(TStandinReq &q);
void reg_StandinCChsBoc(TStandinTable &t);
