// The game server's hall: hall chat, readiness counts, rooms made and removed, and game
// applications between users. The user and room lists themselves go out with the initial data
// of the login family; log-ins and log-outs (2/105, 2/106) with the login and the session's end.
#include "CStandinCChs.h"
#include "CStandinCChsSchool.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinPDGame.h"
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
    // A game room with no text of its own, made for the two of them: it goes when they have left.
    TStandinRoom room;
    room.kind = st->info.kind;
    room.num = num;
    room.type = 3;
    room.transient = true;
    st->rooms[num].users = QStringList{q.conn.uid, to};
    q.srv.announce_Room(q.conn.srvIdx, room);
    q.srv.note(QStringLiteral("game %1: room %2 for %3 and %4").arg(st->info.id).arg(num).arg(q.conn.uid, to));
    const auto body = ser_Seq(ser_Int(num), ser_Int(gmtp), ser_Str(q.conn.uid), ser_Str(to));
    q.srv.send(q.conn, 2, 107, TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded()));
    q.srv.send(*u->conn, 2, 107, TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded()));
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
    // A later room of the same number starts without the games kept here.
    standin_CChsRoomGone(*this, srvIdx, room);
    standin_IChsRoomGone(srvIdx, room);
    standin_PDRoomGone(srvIdx, room);
    send_ToSrv(srvIdx, 0, 991, *ser_Int(room));
    note(QStringLiteral("game %1: room %2 removed").arg(srv_States[size_t(srvIdx)]->info.id).arg(room));
}

void TStandinServer::set_UserAct(int srvIdx, const QString &uid, int act)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return;
    TSrvState &st = *srv_States[size_t(srvIdx)];
    const auto u = st.users.find(uid);
    if (u == st.users.end() || u->act == act)
        return;
    u->act = act;
    // User property 18 is the activity.
    send_ToSrv(srvIdx, 1, 118,
               *ser_Seq(ser_Seq(ser_Str(uid), ser_Seq(ser_Seq(ser_Int(18), ser_Str(QString::number(act)))))));
}

void TStandinServer::room_GameOn(int srvIdx, int room, const QString &first, const QString &second)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return;
    const auto r = srv_States[size_t(srvIdx)]->rooms.find(room);
    if (r == srv_States[size_t(srvIdx)]->rooms.end())
        return;
    r->first = first;
    r->second = second;
    r->status = 3;
    // Room properties: 4 the status, 21 and 22 the first player's nickname and level, 31 and 32
    // the second player's.
    auto prop = [](int n, const QString &v) { return ser_Seq(ser_Int(n), ser_Str(v)); };
    send_ToSrv(srvIdx, 1, 119,
               *ser_Seq(ser_Seq(ser_Int(room), ser_Seq(prop(4, QStringLiteral("3")), prop(21, player_Nick(first)),
                                                       prop(22, player_Level(first)), prop(31, player_Nick(second)),
                                                       prop(32, player_Level(second))))));
    set_UserAct(srvIdx, first, 3);
    set_UserAct(srvIdx, second, 3);
    note(QStringLiteral("game %1: room %2 plays, %3 against %4")
             .arg(srv_States[size_t(srvIdx)]->info.id)
             .arg(room)
             .arg(first, second));
}

void TStandinServer::room_Players(int srvIdx, int room, const QStringList &first, const QStringList &second)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size() || first.size() < 2 || second.size() < 2)
        return;
    const auto r = srv_States[size_t(srvIdx)]->rooms.find(room);
    if (r == srv_States[size_t(srvIdx)]->rooms.end())
        return;
    r->first = first[0];
    r->firstLv = first[1];
    r->second = second[0];
    r->secondLv = second[1];
    auto prop = [](int n, const QString &v) { return ser_Seq(ser_Int(n), ser_Str(v)); };
    send_ToSrv(srvIdx, 1, 119,
               *ser_Seq(ser_Seq(ser_Int(room), ser_Seq(prop(21, first[0]), prop(22, first[1]), prop(31, second[0]),
                                                       prop(32, second[1])))));
}

void TStandinServer::room_GameOver(int srvIdx, int room, int won)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return;
    const auto r = srv_States[size_t(srvIdx)]->rooms.find(room);
    if (r == srv_States[size_t(srvIdx)]->rooms.end() || r->status != 3)
        return;
    r->status = 4;
    send_ToSrv(srvIdx, 1, 119,
               *ser_Seq(ser_Seq(ser_Int(room), ser_Seq(ser_Seq(ser_Int(4), ser_Str(QStringLiteral("4")))))));
    const int kind = r->cfg.kind;
    if (won >= 0 && kind >= 0 && kind < 5 && !r->first.isEmpty() && !r->second.isEmpty()) {
        // User properties of the games won and lost, by game kind; draws have none.
        static const int winProp[5] = {5, 7, 9, 22, 24};
        static const int failProp[5] = {6, 8, 10, 23, 25};
        const auto tell = [&](const QString &uid, int prop, int n) {
            send_ToSrv(srvIdx, 1, 118,
                       *ser_Seq(ser_Seq(ser_Str(uid), ser_Seq(ser_Seq(ser_Int(prop), ser_Str(QString::number(n)))))));
        };
        const auto result = [&](const QString &uid, QChar code) {
            QString &last = game_Counts[uid].last[kind];
            last = (code + last).left(10);
        };
        if (won == 0) {
            ++game_Counts[r->first].draws[kind];
            ++game_Counts[r->second].draws[kind];
            result(r->first, u'0');
            result(r->second, u'0');
        } else {
            const QString winner = won == 1 ? r->first : r->second;
            const QString loser = won == 1 ? r->second : r->first;
            tell(winner, winProp[kind], ++game_Counts[winner].wins[kind]);
            tell(loser, failProp[kind], ++game_Counts[loser].fails[kind]);
            result(winner, u'2');
            result(loser, u'1');
        }
    }
    set_UserAct(srvIdx, r->first, 1);
    set_UserAct(srvIdx, r->second, 1);
    // The room user lists follow whole records only: everyone hears each player's new one, the
    // player too, whose own row in the room would stay as it was.
    if (won >= 0)
        for (const QString &p : {r->first, r->second})
            if (!p.isEmpty())
                send_ToSrv(srvIdx, 2, 105, *rec_User(p, srvIdx));
}

int standin_WonByCode(const QString &code)
{
    return code.endsWith(QLatin1Char('+')) ? 1 : code.endsWith(QLatin1Char('-')) ? 2 : 0;
}

void TStandinServer::resume_Act(int srvIdx, const QString &uid)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return;
    for (const TRoomState &r : std::as_const(srv_States[size_t(srvIdx)]->rooms))
        if (r.status == 3 && (r.first == uid || r.second == uid) && r.users.contains(uid))
            set_UserAct(srvIdx, uid, 3);
}

void reg_StandinHallLists(TStandinTable &t)
{
    using namespace standinhall_detail;
    t.add(TStandinRole::Game, 0, 20, &hall_Ready);
    t.add(TStandinRole::Game, 0, 3, &hall_Apply);
    t.add(TStandinRole::Game, 1, 4, &hall_ApplyAnswer);
    t.add(TStandinRole::Game, 0, 6, &hall_GameType);
}
