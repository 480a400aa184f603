// The two-player game rooms shared by the chess and draughts families (CStandinPairGame.h).
#include "CStandinPairGame.h"

TStandinServer::TSrvState *standin_PairSrv(TStandinReq &q)
{
    // The index check must come before the lookup below: a negative srvIdx cast to size_t would
    // point far outside srv_States.
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return nullptr;
    return q.srv.srv_States[size_t(q.conn.srvIdx)].get();
}

void standin_PairSend(TStandinReq &q, const QString &uid, int kind, int head, const TTENRONETSERObject &body)
{
    TStandinServer::TSrvState *st = standin_PairSrv(q);
    if (!st)
        return;
    const auto u = st->users.constFind(uid);
    // A user can be listed while his conn is null; the message is then dropped. The send takes
    // over the object it is given, so each receiver gets a fresh copy by encoding and decoding,
    // and the caller can reuse one body for several users.
    if (u != st->users.cend() && u->conn)
        q.srv.send(*u->conn, kind, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
}

bool standin_PairRoom(TStandinReq &q, const TStandinPairRooms &r,
                      const std::function<void(int room, const QString &challenged)> &make)
{
    const auto &bd = q.msg.get_BdSeq();
    const int gmtp = bd.get_Int(0);
    const QString to = bd.get_Str(1);
    TStandinServer::TSrvState *st = standin_PairSrv(q);
    if (!st || to == q.conn.uid || !st->users.contains(to))
        return false;
    // The lowest free number from r.first on: with 400 and 401 taken the room becomes 402, and a
    // number freed later is used again.
    int num = r.first;
    while (st->rooms.contains(num))
        ++num;
    // A game room with no text of its own, made for the two of them: it goes when they have left.
    TStandinRoom room;
    room.kind = r.kind;
    room.num = num;
    room.type = 3;
    room.transient = true;
    // The challenger stands first and the challenged second, the order in which a returning
    // draughts player is put back.
    st->rooms[num].users = QStringList{q.conn.uid, to};
    q.srv.announce_Room(q.conn.srvIdx, room);
    // The game is stored before either player learns the room number.
    make(num, to);
    q.srv.note(QStringLiteral("%1: room %2 for %3 and %4").arg(QLatin1String(r.tag)).arg(num).arg(q.conn.uid, to));
    const auto body = ser_Seq(ser_Int(num), ser_Int(gmtp), ser_Str(q.conn.uid), ser_Str(to));
    standin_PairSend(q, q.conn.uid, 1, r.made, *body);
    standin_PairSend(q, to, 1, r.made, *body);
    // Both are in the room as if each had entered it: everyone in it, the entrant too, hears so.
    for (const QString &uid : {q.conn.uid, to})
        q.srv.send_ToRoom(q.conn.srvIdx, num, 1, 907, *ser_Seq(ser_Int(num), ser_Str(uid)));
    return true;
}

void standin_PairApplyAnswer(TStandinReq &q, int head)
{
    const auto &bd = q.msg.get_BdSeq();
    standin_PairSend(q, bd.get_Str(1), 1, head, *ser_Seq(ser_Int(bd.get_Int(0)), ser_Str(q.conn.uid), ser_Bool(false)));
}

void standin_PairConsultAnswer(TStandinReq &q, int head, const std::function<TStandinPairGame *(int room)> &game)
{
    const auto &bd = q.msg.get_BdSeq();
    // The room is item 1 here, since the answer comes first.
    const int room = bd.get_Int(1);
    const TStandinPairGame *g = game(room);
    if (g && !g->opponent_Of(q.conn.uid).isEmpty())
        standin_PairSend(q, g->opponent_Of(q.conn.uid), 1, head, *ser_Seq(ser_Int(bd.get_Int(0)), ser_Int(room)));
}

void standin_PairOver(TStandinReq &q, const char *tag, int head, int room, TStandinPairGame &g, const QString &code)
{
    // When both players report the same end, the first report counts and the second stops here.
    if (!g.running)
        return;
    g.running = false;
    g.result = code;
    q.srv.note(QStringLiteral("%1: room %2 ends %3").arg(QLatin1String(tag)).arg(room).arg(code));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, head, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Str(code)));
    q.srv.room_GameOver(q.conn.srvIdx, room, standin_WonByCode(code));
}

QString standin_PairResult(const char *code, bool claimerFirst, bool claimerWins)
{
    // The sign follows the first player: his own resignation gives true and false, so "WL-"; the
    // second player's gives false and false, so "WL+".
    return QLatin1String(code) + QLatin1Char(claimerFirst == claimerWins ? '+' : '-');
}
