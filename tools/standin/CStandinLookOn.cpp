// A game's events as its room sees them: the first two users in a room play, the others watch.
// A player's event goes to the other player as it came (in the sender's name) and to the watchers
// as their copy (kind 2). Review steps go to everyone else in the room. Where a Go game is kept
// in the room (CStandinGoGame.cpp) it sees each event first and may refuse it.
#include "CStandinGoGame.h"
#include "CStandinServer.h"

namespace standinlookon_detail {

using TSrv = TStandinServer::TSrvState;

// The room of a request: the whole body or its first item.
int room_Of(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    return bd.get_Type() == SER_TAG_SEQUENCE ? m.get_BdSeq().get_Int(0) : bd.to_Int();
}

// The users of the sender's room, or empty when the sender is not logged in or not in it.
QStringList room_Users(TStandinReq &q, int room)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return {};
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    return us.contains(q.conn.uid) ? us : QStringList{};
}

void send_To(TStandinReq &q, const QStringList &to, int kind, int msgid, const TTENRONETSERObject &body)
{
    const TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : to) {
        const auto u = st.users.constFind(uid);
        if (u != st.users.cend() && u->conn)
            q.srv.send(*u->conn, kind, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

// How the players' body becomes the watchers' copy.
enum TShape {
    SH_Room,   // room -> [room, user]
    SH_Answer, // [room, agree] -> [room, user, agree]
    SH_Move,   // [room, mover, time, count, stone], the mover being the sender
    SH_Pass,   // [room, passer, time, count] -> [room, time, count, user]
    SH_Same,   // a mark or the result, as it came
};

template <int Kind, int Head, int CopyHead, TShape Shape> void game_Event(TStandinReq &q)
{
    const int room = room_Of(q.msg);
    const QStringList us = room_Users(q, room);
    const int me = int(us.indexOf(q.conn.uid));
    if (me < 0 || me > 1)
        return; // only the players speak for the game
    if (!standin_GoBefore(q, room, Kind, Head))
        return;
    const QString uid = q.conn.uid;
    std::unique_ptr<TTENRONETSERObject> same, copy;
    if constexpr (Shape == SH_Room) {
        same = ser_Int(room);
        copy = ser_Seq(ser_Int(room), ser_Str(uid));
    } else if constexpr (Shape == SH_Answer) {
        const bool agree = q.msg.get_BdSeq().get_Bool(1);
        same = ser_Seq(ser_Int(room), ser_Bool(agree));
        copy = ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(agree));
    } else if constexpr (Shape == SH_Move) {
        const auto &bd = q.msg.get_BdSeq();
        const auto &st = bd.get_Seq(4);
        auto body = [&] {
            return ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(bd.get_Int(2)), ser_Int(bd.get_Int(3)),
                           ser_Seq(ser_Int(st.get_Int(0)), ser_Int(st.get_Int(1)), ser_Int(st.get_Int(2))));
        };
        same = body();
        copy = body();
    } else if constexpr (Shape == SH_Pass) {
        const auto &bd = q.msg.get_BdSeq();
        const int tm = bd.get_Int(2), sct = bd.get_Int(3);
        same = ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(tm), ser_Int(sct));
        copy = ser_Seq(ser_Int(room), ser_Int(tm), ser_Int(sct), ser_Str(uid));
    } else {
        same = TTENRONETSERCodeUtils::decodeSEROBJ(q.msg.get_Bd().get_Encoded());
        copy = TTENRONETSERCodeUtils::decodeSEROBJ(q.msg.get_Bd().get_Encoded());
    }
    if (us.size() > 1)
        send_To(q, {us.at(1 - me)}, Kind, Head, *same);
    // A move or a pass comes back to its mover as well: the mover's client takes its clock from it
    // and knows that the move reached the server.
    if constexpr (Shape == SH_Move || Shape == SH_Pass)
        send_To(q, {uid}, Kind, Head, *same);
    // Where the game is kept, a counted result reaches the watchers once it is accepted.
    if (CopyHead != 0 && !(Head == 805 && standin_GoKept(q, room)))
        send_To(q, us.mid(2), 2, CopyHead, *copy);
    standin_GoAfter(q, room, Kind, Head);
}

// A review step 0/Head -> 1/(Head + 1) with the same body to everyone else in the room.
template <int Head> void review_Step(TStandinReq &q)
{
    const int room = room_Of(q.msg);
    QStringList us = room_Users(q, room);
    if (us.isEmpty())
        return;
    standin_GoReview(q, room, Head);
    us.removeAll(q.conn.uid);
    send_To(q, us, 1, Head + 1, q.msg.get_Bd());
}

template <int... Heads> void reg_Review(TStandinTable &t)
{
    (t.add(TStandinRole::Game, 0, Heads, &review_Step<Heads>), ...);
}

} // namespace standinlookon_detail

void reg_StandinLookOn(TStandinTable &t)
{
    using namespace standinlookon_detail;
    constexpr auto G = TStandinRole::Game;
    t.add(G, 0, 701, &game_Event<0, 701, 721, SH_Move>);
    t.add(G, 0, 702, &game_Event<0, 702, 722, SH_Room>);
    t.add(G, 1, 703, &game_Event<1, 703, 723, SH_Answer>);
    t.add(G, 0, 704, &game_Event<0, 704, 724, SH_Pass>);
    t.add(G, 0, 706, &game_Event<0, 706, 726, SH_Room>);
    t.add(G, 0, 708, &game_Event<0, 708, 728, SH_Room>);
    t.add(G, 1, 709, &game_Event<1, 709, 729, SH_Answer>);
    t.add(G, 0, 712, &game_Event<0, 712, 732, SH_Room>);
    t.add(G, 0, 801, &game_Event<0, 801, 821, SH_Room>);
    t.add(G, 0, 802, &game_Event<0, 802, 822, SH_Answer>);
    t.add(G, 0, 803, &game_Event<0, 803, 823, SH_Same>);
    t.add(G, 0, 804, &game_Event<0, 804, 824, SH_Room>);
    t.add(G, 0, 805, &game_Event<0, 805, 826, SH_Same>);
    // The accepted result has no watchers' copy: they hear the result itself.
    t.add(G, 0, 806, &game_Event<0, 806, 0, SH_Room>);
    t.add(G, 0, 807, &game_Event<0, 807, 827, SH_Room>);
    t.add(G, 0, 808, &game_Event<0, 808, 828, SH_Same>);
    reg_Review<1250, 1252, 1254, 1256, 1258, 1260, 1262, 1264, 1266, 1268, 1270, 1272, 1274, 1276, 1278>(t);
}
