// School rooms: a teacher makes a room, listeners enter it through the room family, and every
// step of the teacher's board reaches the listeners. Only the room's teacher drives it; the
// steps are rebuilt from what was read, so a malformed one is never passed on.
#include "CStandinLecture.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <functional>

namespace standinschool_detail {
using TSrv = TStandinServer::TSrvState;
using TBodyMaker = std::function<std::unique_ptr<TTENRONETSERObject>()>;

QString owner_Key(int srvIdx, int room)
{
    return QStringLiteral("school.%1.%2").arg(srvIdx).arg(room);
}

bool is_Teacher(TStandinReq &q, int room)
{
    return !q.conn.uid.isEmpty() && q.conn.srvIdx >= 0
           && q.srv.cfg.params.value(owner_Key(q.conn.srvIdx, room)) == q.conn.uid;
}

// To everyone in the teacher's room but the teacher.
void to_Listeners(TStandinReq &q, int room, int head, const TBodyMaker &body)
{
    if (!is_Teacher(q, room))
        return;
    standin_LectureLog(q, room, head, body()->get_Encoded());
    const TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid != q.conn.uid && u != st.users.cend() && u->conn)
            q.srv.send(*u->conn, 0, head, body());
    }
}

// 0/1001 [description, voice, password, club, money kind, fee] -> 1/1024 [room, voice] to the
// teacher, who is the room's first user; everyone sees the new room (2/108). Its listeners pay the
// fee, to the teacher, before they enter.
void scl_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    const bool voice = bd.get_Bool(1);
    const QString pwd = bd.get_Str(2);
    bd.get_Int(3);
    const int feeKind = bd.get_Int(4), fee = bd.get_Int(5);
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    int room = q.srv.cfg.param_Int(QStringLiteral("school_first"), 5001);
    while (st.rooms.contains(room))
        ++room;
    TStandinRoom cfg;
    cfg.kind = st.info.kind;
    cfg.num = room;
    cfg.type = 1;
    cfg.pwd = pwd;
    cfg.desc = desc;
    standin_SetMakerFee(q.srv, cfg, feeKind, fee, q.conn.uid);
    q.srv.cfg.params.insert(owner_Key(q.conn.srvIdx, room), q.conn.uid);
    q.srv.cfg.params.insert(owner_Key(q.conn.srvIdx, room) + QStringLiteral(".voice"), voice ? "1" : "0");
    standin_LectureNew(q.srv, q.conn.srvIdx, room, q.conn.uid, voice);
    // the hall lists the room with its teacher in it
    st.rooms[room].users << q.conn.uid;
    q.srv.announce_Room(q.conn.srvIdx, cfg);
    q.srv.note(QStringLiteral("game %1: %2 teaches in room %3").arg(st.info.id, q.conn.uid).arg(room));
    q.srv.send(q.conn, 1, 1024, ser_Seq(ser_Int(room), ser_Bool(voice)));
}

// 0/1002 [room, [colour, x, y]] as sent.
void step_Stone(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const auto &s = bd.get_Seq(1);
    const int c = s.get_Int(0), x = s.get_Int(1), y = s.get_Int(2);
    to_Listeners(q, room, 1002, [&] { return ser_Seq(ser_Int(room), ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y))); });
}

// 0/1003 [room, [mark, x, y]] as sent.
void step_Mark(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const auto &s = bd.get_Seq(1);
    const QString mk = s.get_Str(0);
    const int x = s.get_Int(1), y = s.get_Int(2);
    to_Listeners(q, room, 1003, [&] { return ser_Seq(ser_Int(room), ser_Seq(ser_Str(mk), ser_Int(x), ser_Int(y))); });
}

// The room alone, as sent: marks cleared, steps back and forth, study begun and ended.
template <int Head> void step_Room(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    to_Listeners(q, room, Head, [&] { return ser_Int(room); });
}

// [room, number] as sent: jump to a step, board size.
template <int Head> void step_Pair(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), val = bd.get_Int(1);
    to_Listeners(q, room, Head, [&] { return ser_Seq(ser_Int(room), ser_Int(val)); });
}

// 0/1012 [room, add, step, sgf] -> [room, sgf].
void step_LoadSgf(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    bd.get_Bool(1);
    bd.get_Int(2);
    const QString sgf = bd.get_Str(3);
    to_Listeners(q, room, 1012, [&] { return ser_Seq(ser_Int(room), ser_Str(sgf)); });
}

// 0/1015 [room, board size] -> the room alone.
void step_ClrSgf(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    bd.get_Int(1);
    to_Listeners(q, room, 1015, [&] { return ser_Int(room); });
}
} // namespace standinschool_detail

void reg_StandinSchool(TStandinTable &t)
{
    using namespace standinschool_detail;
    const auto g = TStandinRole::Game;
    t.add(g, 0, 1001, &scl_Create);
    t.add(g, 0, 1002, &step_Stone);
    t.add(g, 0, 1003, &step_Mark);
    t.add(g, 0, 1004, &step_Room<1004>);
    t.add(g, 0, 1005, &step_Room<1005>);
    t.add(g, 0, 1006, &step_Room<1006>);
    t.add(g, 0, 1007, &step_Room<1007>);
    t.add(g, 0, 1008, &step_Room<1008>);
    t.add(g, 0, 1009, &step_Room<1009>);
    t.add(g, 0, 1010, &step_Pair<1010>);
    t.add(g, 0, 1011, &step_Pair<1011>);
    t.add(g, 0, 1012, &step_LoadSgf);
    t.add(g, 0, 1013, &step_Room<1013>);
    t.add(g, 0, 1014, &step_Room<1014>);
    t.add(g, 0, 1015, &step_ClrSgf);
}
