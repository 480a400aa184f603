// Rooms and chat at the level of the general messages: entering and leaving rooms, chat texts,
// preset chat messages and short messages between users. A user id in a request is never taken
// as given: everything is said in the name of the connection's logged-in user.
#include "CStandinGoCntGame.h"
#include "CStandinGoGame.h"
#include "CStandinCChs.h"
#include "CStandinCChsSchool.h"
#include "CStandinIChsGame.h"
#include "CStandinLecture.h"
#include "CStandinIChsSchool.h"
#include "CStandinLottery.h"
#include "CStandinPDGame.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <algorithm>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int RM_Full = 9002;
constexpr int RM_WrongPassword = 9003;
constexpr int RM_NoSuchRoom = 9004;
constexpr int SM_UserNotOnline = 2001;

using TSrv = TStandinServer::TSrvState;

// The logged-in user's server, or null before login.
TSrv *rooms_SrvOf(TStandinReq &q)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return nullptr;
    return q.srv.srv_States[size_t(q.conn.srvIdx)].get();
}

// A user under the chat ban of his login: his lines reach nobody.
bool chat_Muted(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    if (!st)
        return false;
    const auto u = st->users.constFind(q.conn.uid);
    if (u == st->users.cend() || u->mutedUntil <= QDateTime::currentMSecsSinceEpoch())
        return false;
    q.srv.note(QStringLiteral("game: chat of %1 dropped: banned").arg(q.conn.uid));
    return true;
}

QString clip(const QString &text, int maxlen)
{
    return text.size() > maxlen ? text.left(maxlen) : text;
}

void room_Admit(TStandinReq &q, int room);

// The state of a play room's game for a user who came in to watch it.
void game_StateIn(TStandinReq &q, int room)
{
    standin_CChsWatcherIn(q, room);
    if (!standin_IChsWatcherIn(q, room) && !standin_PDWatcherIn(q, room))
        standin_GoWatcherIn(q, room);
}

// 0/904 [room, password] -> 1/907 [room, user] to everyone in the room, the entrant too.
void room_Enter(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString pwd = bd.get_Str(1);
    if (!st)
        return;
    auto r = st->rooms.find(room);
    if (r == st->rooms.end()) {
        q.srv.send_Error(q.conn, RM_NoSuchRoom);
        return;
    }
    if (r->users.contains(q.conn.uid))
        return;
    // A player who left his running game comes back to it as its player, not to watch it.
    if (standin_GoPlayerBack(q, room)) {
        q.srv.resume_Act(q.conn.srvIdx, q.conn.uid);
        return;
    }
    // Platform and contest managers enter any room; their clients ask for no password.
    const TStandinAccount *acct = q.srv.cfg.find_ById(q.conn.uid);
    const bool mng = acct && (acct->role == 8 || acct->role == 9);
    if (!mng && !r->cfg.pwd.isEmpty() && r->cfg.pwd != pwd) {
        q.srv.note(
            QStringLiteral("game %1: %2 gave a wrong password for room %3").arg(st->info.id, q.conn.uid).arg(room));
        q.srv.send_Error(q.conn, RM_WrongPassword);
        return;
    }
    // A paid room asks its fee first; the entry goes on once the fee is paid.
    if (standin_FeeDue(q, room))
        return;
    room_Admit(q, room);
}

int turn_Wait(TStandinReq &q, int room)
{
    return std::max({standin_GoTurnWait(q, room), standin_CChsTurnWait(q, room), standin_IChsTurnWait(q, room),
                     standin_PDTurnWait(q, room)});
}

void room_Admit(TStandinReq &q, int room)
{
    TSrv *st = rooms_SrvOf(q);
    if (!st)
        return;
    auto r = st->rooms.find(room);
    if (r == st->rooms.end() || r->users.contains(q.conn.uid))
        return;
    if (r->users.size() >= q.srv.cfg.param_Int(QStringLiteral("room_max"), 100)) {
        q.srv.send_Error(q.conn, RM_Full);
        return;
    }
    r->users << q.conn.uid;
    q.srv.note(QStringLiteral("game %1: %2 entered room %3").arg(st->info.id, q.conn.uid).arg(room));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 907, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)));
    q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(r->users.size()))));
    if (standin_EntRoomIn(q, room) || standin_CChsSchoolIn(q, room) || standin_LectureIn(q, room))
        return;
    // A Go contest game's room: the entrant watches the game.
    if (standin_GoCntEnter(q.srv, room, q.conn.uid))
        return;
    if (standin_IChsSclIn(q, room))
        return;
    // A room-state tells whole seconds only: it goes out when the running turn reaches a whole
    // second, where the players' clocks tick, so that the entrant's clock ticks with theirs.
    const int wait = turn_Wait(q, room);
    if (wait <= 0) {
        game_StateIn(q, room);
        return;
    }
    QTimer::singleShot(wait, &q.srv, [&srv = q.srv, conn = QPointer<TStandinConn>(&q.conn), room] {
        if (!conn || conn->srvIdx < 0 || !srv.room_Users(conn->srvIdx, room).contains(conn->uid))
            return;
        const TTENRONETSERMessage none;
        TStandinReq later{srv, *conn, none};
        game_StateIn(later, room);
    });
}

// 0/990 [room, user] -> 0/990 [room, user] to everyone who was in the room.
void room_Exit(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    const int room = q.msg.get_BdSeq().get_Int(0);
    if (st)
        q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
}

// Room messages reach the room only from a user in it.
bool in_Room(TStandinReq &q, int room)
{
    TSrv *st = rooms_SrvOf(q);
    return st && st->rooms.value(room).users.contains(q.conn.uid);
}

// 2/902 [room, user, text] to everyone in the room; room -2 is the sender's club.
void room_Chat(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString text = clip(bd.get_Str(2), q.srv.cfg.param_Int(QStringLiteral("chat_max"), 1000));
    if (chat_Muted(q))
        return;
    if (room == -1) {
        standin_HallChat(q, text);
        return;
    }
    const auto body = ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Str(text));
    if (room == -2) {
        standin_ClubChat(q, 2, 902, *body);
        return;
    }
    if (!in_Room(q, room))
        return;
    q.srv.send_ToRoom(q.conn.srvIdx, room, 2, 902, *body);
}

// 2/901 [room, user, number] to everyone in the room; room -1 is the hall, -2 the sender's club.
void room_PreChat(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), number = bd.get_Int(2);
    const auto body = ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(number));
    if (chat_Muted(q))
        return;
    if (room == -1) {
        if (rooms_SrvOf(q))
            q.srv.send_ToSrv(q.conn.srvIdx, 2, 901, *body);
        return;
    }
    if (room == -2) {
        standin_ClubChat(q, 2, 901, *body);
        return;
    }
    if (!in_Room(q, room))
        return;
    q.srv.send_ToRoom(q.conn.srvIdx, room, 2, 901, *body);
}

// 0/930 [room, user, record, marks, note] -> 1/931 [room, id, sender, record, marks, note] to everyone
// in the room; the sender is the connection's user, whatever the message says.
void room_Dgm(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    if (!in_Room(q, room))
        return;
    const int maxlen = q.srv.cfg.param_Int(QStringLiteral("dgm_max"), 64000);
    static int dgmSeq = 0;
    const QString id = QStringLiteral("sd%1").arg(++dgmSeq);
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 931,
                      *ser_Seq(ser_Int(room), ser_Str(id), ser_Str(q.conn.uid), ser_Str(clip(bd.get_Str(2), maxlen)),
                               ser_Str(clip(bd.get_Str(3), maxlen)), ser_Str(clip(bd.get_Str(4), 1000))));
}

// 0/151 [addressee, text] -> 1/152 [sender, text] to the addressee on the same server.
void user_ShortMsg(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString to = bd.get_Str(0);
    const QString text = clip(bd.get_Str(1), q.srv.cfg.param_Int(QStringLiteral("chat_max"), 1000));
    if (!st)
        return;
    const auto u = st->users.constFind(to);
    if (u == st->users.cend() || !u->conn) {
        q.srv.send_Error(q.conn, SM_UserNotOnline);
        return;
    }
    q.srv.note(QStringLiteral("game %1: short message from %2 to %3").arg(st->info.id, q.conn.uid, to));
    q.srv.send(*u->conn, 1, 152, ser_Seq(ser_Str(q.conn.uid), ser_Str(text)));
}

// 0/2008 [room, caller, reason, note]: a user calls a manager; every manager on the server
// (platform or contest) hears 1/2009 [room, caller, reason, ""].
void user_CallManager(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), reason = bd.get_Int(2);
    if (!st)
        return;
    q.srv.note(QStringLiteral("game %1: %2 calls a manager to room %3 for %4")
                   .arg(st->info.id, q.conn.uid)
                   .arg(room)
                   .arg(reason));
    for (auto u = st->users.cbegin(); u != st->users.cend(); ++u) {
        const TStandinAccount *a = q.srv.cfg.find_ById(u.key());
        if (u->conn && a && (a->role == 8 || a->role == 9))
            q.srv.send(*u->conn, 1, 2009, ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(reason), ser_Str({})));
    }
}

// The owner's kick, mute and unmute, 0/161, 0/163, 0/165 [room, user] from the room's first user,
// and a manager's kick from the room, 0/2000 [room, user]: the user, when in the room, gets 1/162,
// 1/164, 1/166 or 1/2001 [room]; a kicked user is out of the room.
void room_UserAct(TStandinReq &q)
{
    TSrv *st = rooms_SrvOf(q);
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString who = bd.get_Str(1);
    const int op = q.msg.get_Head_Operation();
    if (!st || !in_Room(q, room))
        return;
    const QStringList users = st->rooms.value(room).users;
    if (!users.contains(who) || who == q.conn.uid)
        return;
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    if (op == 2000 ? !a || a->role != 8 : users.value(0) != q.conn.uid)
        return;
    const auto u = st->users.constFind(who);
    if (u == st->users.cend() || !u->conn)
        return;
    q.srv.note(
        QStringLiteral("game %1: %2 did %3 on %4 in room %5").arg(st->info.id, q.conn.uid).arg(op).arg(who).arg(room));
    q.srv.send(*u->conn, 1, op + 1, ser_Int(room));
    if (op == 161 || op == 2000)
        q.srv.leave_Room(q.conn.srvIdx, room, who);
}

// 0/903 [description, locked, password]: a Go play room, 1/913 to the sender.
void room_Create(TStandinReq &q)
{
    standin_CrtPlayRoom(q, 913);
}

} // namespace

void standin_RoomAdmit(TStandinReq &q, int room)
{
    room_Admit(q, room);
}

int TStandinServer::turn_ToWholeSecond(int srvIdx, int room)
{
    // Asked as by a user of that server; the games look at nothing else of him.
    TStandinConn probe(-1, TStandinRole::Game, srvIdx, nullptr, nullptr);
    probe.uid = QStringLiteral("turn");
    const TTENRONETSERMessage none;
    TStandinReq q{*this, probe, none};
    return turn_Wait(q, room);
}

void standin_CrtPlayRoom(TStandinReq &q, int reply)
{
    TSrv *st = rooms_SrvOf(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    const bool locked = bd.get_Bool(1);
    const QString pwd = bd.get_Str(2);
    if (!st)
        return;
    int num = q.srv.cfg.param_Int(QStringLiteral("play_first"), 400);
    while (st->rooms.contains(num))
        ++num;
    TStandinRoom room;
    room.kind = st->info.kind;
    room.num = num;
    room.type = 3;
    room.desc = clip(desc, 60);
    room.pwd = locked ? pwd : QString();
    room.transient = true;
    st->rooms[num].users = QStringList{q.conn.uid};
    q.srv.announce_Room(q.conn.srvIdx, room);
    q.srv.note(
        QStringLiteral("game %1: %2 made play room %3 \"%4\"").arg(st->info.id, q.conn.uid).arg(num).arg(room.desc));
    q.srv.send(q.conn, 1, reply, ser_Int(num));
}

void reg_StandinRooms(TStandinTable &t)
{
    t.add(TStandinRole::Game, 0, 904, &room_Enter);
    t.add(TStandinRole::Game, 0, 990, &room_Exit);
    t.add(TStandinRole::Game, 0, 903, &room_Create);
    t.add(TStandinRole::Game, 2, 902, &room_Chat);
    t.add(TStandinRole::Game, 2, 901, &room_PreChat);
    t.add(TStandinRole::Game, 0, 930, &room_Dgm);
    t.add(TStandinRole::Game, 0, 151, &user_ShortMsg);
    t.add(TStandinRole::Game, 0, 2008, &user_CallManager);
    for (int op : {161, 163, 165, 2000})
        t.add(TStandinRole::Game, 0, op, &room_UserAct);
}
