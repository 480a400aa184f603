// The game server's hall: hall chat, readiness counts, rooms made and removed, and game
// applications between users. The user and room lists themselves go out with the initial data
// of the login family; log-ins and log-outs (2/105, 2/106) with the login and the session's end.
#include "CStandinCChsSchool.h"
#include "CStandinGoGame.h"
#include "CStandinServer.h"

namespace standinhall_detail {
using TSrv = TStandinServer::TSrvState;

TSrv *srv_Of(TStandinReq &q)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return nullptr;
    return q.srv.srv_States[size_t(q.conn.srvIdx)].get();
}

// 0/20 [kind, 1 ready | 2 cancelled] -> 1/21 [kind, ready count] to everyone on the server.
void hall_Ready(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0), mode = bd.get_Int(1);
    TSrv *st = srv_Of(q);
    if (!st || kind < 0 || kind > 4 || (mode != 1 && mode != 2))
        return;
    QStringList &r = st->ready[kind];
    r.removeAll(q.conn.uid);
    if (mode == 1)
        r << q.conn.uid;
    q.srv.note(QStringLiteral("game %1: %2 %3 for kind %4")
                   .arg(st->info.id, q.conn.uid, mode == 1 ? QStringLiteral("ready") : QStringLiteral("not ready"))
                   .arg(kind));
    q.srv.send_ToSrv(q.conn.srvIdx, 1, 21, *ser_Seq(ser_Int(kind), ser_Int(int(r.size()))));
}

// 0/3 S user: a game application. The addressee hears 0/4 S applicant, unless the stand-in
// answers for him (apply_Answer), which gives the applicant 1/3 [answer, addressee, false].
void hall_Apply(TStandinReq &q)
{
    const QString to = q.msg.get_Bd().to_Str();
    TSrv *st = srv_Of(q);
    if (!st)
        return;
    const auto u = st->users.constFind(to);
    if (u == st->users.cend() || !u->conn) {
        q.srv.send(q.conn, 1, 3, ser_Seq(ser_Int(1), ser_Str(to), ser_Bool(false)));
        return;
    }
    q.srv.note(QStringLiteral("game %1: %2 applies to %3").arg(st->info.id, q.conn.uid, to));
    if (q.srv.apply_Answer.contains(to)) {
        const int answer = q.srv.apply_Answer.value(to);
        q.srv.note(QStringLiteral("game %1: %2 answers %3 with %4").arg(st->info.id, to, q.conn.uid).arg(answer));
        q.srv.send(q.conn, 1, 3, ser_Seq(ser_Int(answer), ser_Str(to), ser_Bool(false)));
        return;
    }
    q.srv.send(*u->conn, 0, 4, ser_Str(q.conn.uid));
}

// 1/4 [answer, applicant]: the addressee's answer, passed on as 1/3 [answer, addressee, false].
void hall_ApplyAnswer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int answer = bd.get_Int(0);
    const QString to = bd.get_Str(1);
    TSrv *st = srv_Of(q);
    if (!st)
        return;
    const auto u = st->users.constFind(to);
    if (u != st->users.cend() && u->conn)
        q.srv.send(*u->conn, 1, 3, ser_Seq(ser_Int(answer), ser_Str(q.conn.uid), ser_Bool(false)));
}
// 0/6 [game type, user]: the applicant whose application was accepted names the game type; the
// server opens a game room with him as owner and the other as challenger: 2/107 [room, game
// type, owner, challenger] to both.
void hall_GameType(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int gmtp = bd.get_Int(0);
    const QString to = bd.get_Str(1);
    TSrv *st = srv_Of(q);
    if (!st || to == q.conn.uid)
        return;
    const auto u = st->users.constFind(to);
    if (u == st->users.cend() || !u->conn)
        return;
    int num = 100;
    while (st->rooms.contains(num))
        ++num;
    TStandinRoom room;
    room.num = num;
    room.type = 2;
    room.desc = QStringLiteral("game");
    q.srv.announce_Room(q.conn.srvIdx, room);
    st->rooms[num].users = QStringList{q.conn.uid, to};
    q.srv.note(QStringLiteral("game %1: room %2 for %3 and %4").arg(st->info.id).arg(num).arg(q.conn.uid, to));
    const auto body = ser_Seq(ser_Int(num), ser_Int(gmtp), ser_Str(q.conn.uid), ser_Str(to));
    q.srv.send(q.conn, 2, 107, TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded()));
    q.srv.send(*u->conn, 2, 107, TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded()));
    q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *q.srv.rec_RoomUsers(num, 2));
}
} // namespace standinhall_detail

void standin_HallChat(TStandinReq &q, const QString &text)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    q.srv.note(QStringLiteral("game: %1 says in the hall: %2").arg(q.conn.uid, text));
    q.srv.send_ToSrv(q.conn.srvIdx, 2, 902, *ser_Seq(ser_Int(-1), ser_Str(q.conn.uid), ser_Str(text)));
}

void TStandinServer::announce_Room(int srvIdx, const TStandinRoom &room)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return;
    TRoomState &r = srv_States[size_t(srvIdx)]->rooms[room.num];
    r.cfg = room;
    send_ToSrv(srvIdx, 2, 108, *rec_Room(r));
    note(QStringLiteral("game %1: room %2 made").arg(srv_States[size_t(srvIdx)]->info.id).arg(room.num));
}

void TStandinServer::remove_Room(int srvIdx, int room)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size() || !srv_States[size_t(srvIdx)]->rooms.remove(room))
        return;
    srv_States[size_t(srvIdx)]->go_Games.erase(room);
    standin_CChsSchoolGone(*this, srvIdx, room);
    send_ToSrv(srvIdx, 0, 991, *ser_Int(room));
    note(QStringLiteral("game %1: room %2 removed").arg(srv_States[size_t(srvIdx)]->info.id).arg(room));
}

void reg_StandinHallLists(TStandinTable &t)
{
    using namespace standinhall_detail;
    t.add(TStandinRole::Game, 0, 20, &hall_Ready);
    t.add(TStandinRole::Game, 0, 3, &hall_Apply);
    t.add(TStandinRole::Game, 1, 4, &hall_ApplyAnswer);
    t.add(TStandinRole::Game, 0, 6, &hall_GameType);
}
