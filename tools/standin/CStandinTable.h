#pragma once
#include <QHash>

class TStandinServer;
class TStandinConn;
class TTENRONETSERMessage;
class TTENRONETSERObject;

// Which listener a connection came in on.
enum class TStandinRole { Hall, Query, Game, Extra };

// One received request: the server, the connection it came on and the message. Handlers read
// the body with the codec's checked reads; an item that is missing or of another kind throws,
// and the server then closes that connection.
struct TStandinReq
{
    TStandinServer &srv;
    TStandinConn &conn;
    const TTENRONETSERMessage &msg;
};

using TStandinHandler = void (*)(TStandinReq &req);

// The handlers by (listener, message kind, message id). Each family of messages lives in a file
// of its own and registers its rows through one function listed in reg_StandinFamilies.
class TStandinTable
{
public:
    void add(TStandinRole role, int kind, int msgid, TStandinHandler h);
    TStandinHandler find(TStandinRole role, int kind, int msgid) const;
    int count() const { return int(m_rows.size()); }

private:
    static quint64 key(TStandinRole role, int kind, int msgid)
    {
        return (quint64(quint8(role)) << 48) ^ (quint64(quint16(kind)) << 32) ^ quint32(msgid);
    }
    QHash<quint64, TStandinHandler> m_rows;
};

// The families: the launcher's hall server, the game server's connection and login, rooms and chat.
void reg_StandinHall(TStandinTable &t);
void reg_StandinGameLogin(TStandinTable &t);
void reg_StandinRooms(TStandinTable &t);
// The managers' bans, kicks, notices and verdicts.
void reg_StandinModeration(TStandinTable &t);
void reg_StandinHallLists(TStandinTable &t);
// Friends and blocked users.
void reg_StandinRelays(TStandinTable &t);
// A game's events to the other player and its watchers; review steps to the room.
void reg_StandinLookOn(TStandinTable &t);
// Go games kept per room: arrangement, start, rematch and a player's return.
void reg_StandinGoGame(TStandinTable &t);
// School rooms: the teacher's board relayed to the listeners.
void reg_StandinSchool(TStandinTable &t);
void reg_StandinLecture(TStandinTable &t);
// Lesson recordings handed out by id (files named by the parameters lesson.<id>).
void reg_StandinLessons(TStandinTable &t);
// Go server records: contest, relayed and broadcast games with diagrams.
void reg_StandinGoRecords(TStandinTable &t);
// Virtual games and their broadcasts (after the rooms: it extends their entry).
void reg_StandinBroadcast(TStandinTable &t);
// Hall chat (room -1) of the room chat request, relayed by the hall family.
void standin_HallChat(TStandinReq &q, const QString &text);
// The user card of the user-information request.
void reg_StandinUserCard(TStandinTable &t);
// Contest games and club-organised contests (CStandinCntCsm.h).
void reg_StandinCntCsm(TStandinTable &t);
// Club contests seeded for their information views, after the club-contest family (CStandinCsmCntViews.h).
void reg_StandinCsmCntViews(TStandinTable &t);
// Club contest pairing tables kept for tests (CStandinCsmCntTables.h); after the family above.
void reg_StandinCsmCntTables(TStandinTable &t);
// Clubs, their funds and histories; the own club at login.
void reg_StandinClubs(TStandinTable &t);
void standin_ClubsAtLogin(TStandinReq &q, const QString &uid);
// A user's club and his role in it (member 4 to creator 7) as the clubs stand; 0 and 0 outside.
void standin_ClubRole(TStandinServer &srv, const QString &uid, int &club, int &role);
// A club chat message (room -2) to the members of the sender's club online on his server; false
// when the sender has no club.
bool standin_ClubChat(TStandinReq &q, int kind, int msgid, const TTENRONETSERObject &body);
// The own club's information (2/114) sent again to each game connection of a club member, as
// when he is taken back into his club; false when he is in no club or not logged in.
bool standin_ClubInfoAgain(TStandinServer &srv, const QString &uid);
// Every family above.
void reg_StandinFamilies(TStandinTable &t);
