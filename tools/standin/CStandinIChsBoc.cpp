// Chess virtual games and their broadcasts. An operator makes a virtual-game room and keys the
// game in; the user the operator authorises makes a broadcast room for it and comments on a
// board of his own; onlookers enter the broadcast room. Both kinds are ordinary rooms of the
// server (entering, chat and leaving go through the room family); entering one sends its whole
// state: the game to the operator, the commentator's return to the commentator, the look-on
// room to an onlooker. The relayed game goes to every broadcast room of the game, the
// commentator's steps to the room's onlookers.
#include "CStandinIChsBoc.h"
#include "CStandinServer.h"

#include <QDate>
#include <QPoint>
#include <array>
#include <map>
#include <memory>

namespace standinichess_detail {
// The chess family's reading of a request (CStandinIChess.cpp): its layout checked, noted.
void ichs_Request(TStandinReq &q);
} // namespace standinichess_detail

namespace standin_ichsboc {
constexpr int BC_NoSuchRoom = 9004;
constexpr int BC_NotAllowed = 9005;
constexpr int RMTP_Virtual = 7;
constexpr int RMTP_Broadcast = 5;
constexpr int IC_Kind = 2;

using TMove = std::array<int, 5>; // source x, y, target x, y, promotion code

struct TDgm
{
    int idx = 0;
    QString id, usid, rec, marks, note;
};

struct TVGame
{
    QString op, desc;
    QStringList texts = QStringList(7); // white name, face, level, black name, face, level, game name
    int lmtm = 0, stptm = 0, lmsec = 0, secct = 0;
    QString other, result, boc;
    int state = 1; // 1 not started, 2 playing, 3 over
    bool saved = false;
    int wt[2] = {0, 0}, bk[2] = {0, 0};
    QList<TMove> moves;
    QMap<int, QString> notes; // comments by move index
    QList<int> bocs;
};

struct TBoc
{
    int vroom = 0;
    QString mng;
    int mode = 14, idx = 0;
    QList<TMove> study;
    QList<std::pair<QString, QPoint>> marks;
    QList<TDgm> dgms;
};

using TKey = QPair<int, int>; // server index, room number
struct TState
{
    QMap<TKey, TVGame> games;
    QMap<TKey, TBoc> bocs;
    int nextDgm = 1;
};

TState &state(TStandinServer &srv)
{
    static std::map<const TStandinServer *, std::unique_ptr<TState>> s;
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TState>()).first;
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { s.erase(p); });
    }
    return *it->second;
}

bool logged_In(const TStandinReq &q)
{
    return !q.conn.uid.isEmpty() && q.conn.srvIdx >= 0;
}

TVGame *op_Game(TStandinReq &q, int room)
{
    if (!logged_In(q))
        return nullptr;
    auto it = state(q.srv).games.find({q.conn.srvIdx, room});
    return it != state(q.srv).games.end() && it->op == q.conn.uid ? &*it : nullptr;
}

TBoc *mng_Boc(TStandinReq &q, int room)
{
    if (!logged_In(q))
        return nullptr;
    auto it = state(q.srv).bocs.find({q.conn.srvIdx, room});
    return it != state(q.srv).bocs.end() && it->mng == q.conn.uid ? &*it : nullptr;
}

int new_RoomNum(TStandinServer &srv, int srvIdx)
{
    const auto &rooms = srv.srv_States[size_t(srvIdx)]->rooms;
    return rooms.isEmpty() ? 800 : std::max(800, rooms.lastKey() + 1);
}

void open_Room(TStandinReq &q, int num, int type, const QString &pwd, const QString &desc)
{
    q.srv.announce_Room(q.conn.srvIdx, TStandinRoom{IC_Kind, num, type, pwd, desc});
    q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms[num].users << q.conn.uid;
}

void send_Others(TStandinServer &srv, int srvIdx, int room, const QString &except, int msgid,
                 const TTENRONETSERObject &body)
{
    const auto &st = *srv.srv_States[size_t(srvIdx)];
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : st.rooms.value(room).users) {
        const auto u = st.users.constFind(uid);
        if (uid != except && u != st.users.cend() && u->conn)
            srv.send(*u->conn, 1, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

template <class Build> void to_Bocs(TStandinReq &q, const TVGame &g, int msgid, Build build)
{
    for (int b : g.bocs)
        q.srv.send_ToRoom(q.conn.srvIdx, b, 1, msgid, *build(b));
}

void add_Info(TTENRONETSERSequenceObject &s, const TVGame &g)
{
    for (const QString &t : g.texts)
        s.add(ser_Str(t));
    s.add(ser_Int(g.lmtm));
    s.add(ser_Int(g.stptm));
    s.add(ser_Int(g.lmsec));
    s.add(ser_Int(g.secct));
    s.add(ser_Str(g.other));
}

std::unique_ptr<TTENRONETSERObject> ser_Move(const TMove &m)
{
    return ser_Seq(ser_Int(m[0]), ser_Int(m[1]), ser_Int(m[2]), ser_Int(m[3]), ser_Int(m[4]));
}

std::unique_ptr<TTENRONETSERObject> ser_Moves(const QList<TMove> &l)
{
    auto s = ser_Seq();
    for (const TMove &m : l)
        s->add(ser_Move(m));
    return s;
}

std::unique_ptr<TTENRONETSERObject> ser_Clock(const int c[2])
{
    return ser_Seq(ser_Int(c[0]), ser_Int(c[1]));
}

std::unique_ptr<TTENRONETSERObject> ser_Dgms(const QList<TDgm> &l)
{
    auto s = ser_Seq();
    for (const TDgm &d : l)
        s->add(ser_Seq(ser_Int(d.idx), ser_Str(d.id), ser_Str(d.rec), ser_Str(d.marks), ser_Str(d.note)));
    return s;
}

std::unique_ptr<TTENRONETSERObject> ser_Users(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &u : l)
        s->add(ser_Str(u));
    return s;
}

TMove read_Move(const TTENRONETSERSequenceObject &s)
{
    return {s.get_Int(0), s.get_Int(1), s.get_Int(2), s.get_Int(3), s.get_Int(4)};
}

// ---- the operator's virtual game

// [description, relay only] -> 31101 [room, description, 0]; the operator is in the room.
void vg_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    if (!logged_In(q))
        return;
    const int num = new_RoomNum(q.srv, q.conn.srvIdx);
    open_Room(q, num, RMTP_Virtual, QString(), desc);
    TVGame &g = state(q.srv).games[{q.conn.srvIdx, num}];
    g.op = q.conn.uid;
    g.desc = desc;
    q.srv.note(QStringLiteral("chess: %1 made virtual game room %2").arg(q.conn.uid).arg(num));
    q.srv.send(q.conn, 1, 31101, ser_Seq(ser_Int(num), ser_Str(desc), ser_Int(0)));
}

// [room, 12 values] -> 31103 [room, true]; the broadcast rooms get 31122.
void vg_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    TVGame *g = op_Game(q, bd.get_Int(0));
    if (!g)
        return;
    for (int i = 0; i < 7; ++i)
        g->texts[i] = bd.get_Str(1 + i);
    g->lmtm = bd.get_Int(8);
    g->stptm = bd.get_Int(9);
    g->lmsec = bd.get_Int(10);
    g->secct = bd.get_Int(11);
    g->other = bd.get_Str(12);
    const int room = bd.get_Int(0);
    q.srv.send(q.conn, 1, 31103, ser_Seq(ser_Int(room), ser_Bool(true)));
    to_Bocs(q, *g, 31122, [&](int b) {
        auto s = ser_Seq(ser_Int(b));
        add_Info(*s, *g);
        return s;
    });
}

// room -> 31105 [room, true]; the broadcast rooms get 31123.
void vg_Start(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TVGame *g = op_Game(q, room);
    if (!g)
        return;
    g->state = 2;
    g->moves.clear();
    g->wt[0] = g->bk[0] = g->lmtm;
    g->wt[1] = g->bk[1] = g->secct;
    q.srv.send(q.conn, 1, 31105, ser_Seq(ser_Int(room), ser_Bool(true)));
    to_Bocs(q, *g, 31123, [](int b) { return ser_Int(b); });
}

// [room, move, white clock, black clock]; the broadcast rooms get 31124.
void vg_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TMove m = read_Move(bd.get_Seq(1));
    const int wt[2] = {bd.get_Seq(2).get_Int(0), bd.get_Seq(2).get_Int(1)};
    const int bk[2] = {bd.get_Seq(3).get_Int(0), bd.get_Seq(3).get_Int(1)};
    TVGame *g = op_Game(q, room);
    if (!g || g->state != 2)
        return;
    g->moves << m;
    std::copy(wt, wt + 2, g->wt);
    std::copy(bk, bk + 2, g->bk);
    q.srv.note(QStringLiteral("chess: virtual game %1 move %2: %3,%4-%5,%6/%7")
                   .arg(room)
                   .arg(g->moves.size())
                   .arg(m[0])
                   .arg(m[1])
                   .arg(m[2])
                   .arg(m[3])
                   .arg(m[4]));
    to_Bocs(q, *g, 31124, [&](int b) { return ser_Seq(ser_Int(b), ser_Move(m), ser_Clock(g->wt), ser_Clock(g->bk)); });
}

// room: one move taken back; the broadcast rooms get 31125.
void vg_Regret(TStandinReq &q)
{
    TVGame *g = op_Game(q, q.msg.get_Bd().to_Int());
    if (!g || g->moves.isEmpty())
        return;
    g->moves.removeLast();
    to_Bocs(q, *g, 31125, [](int b) { return ser_Int(b); });
}

// [room, move index, text]: a comment kept with the game.
void vg_Comment(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    TVGame *g = op_Game(q, bd.get_Int(0));
    if (!g)
        return;
    const int idx = bd.get_Int(1);
    g->notes[idx] = bd.get_Str(2);
    q.srv.note(QStringLiteral("chess: comment at move %1 of virtual game %2").arg(idx).arg(bd.get_Int(0)));
}

// [room, result, other, mark] -> 31111 [room, true]; the broadcast rooms get 31152.
void vg_Over(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString result = bd.get_Str(1), other = bd.get_Str(2);
    const int mark = bd.get_Int(3);
    TVGame *g = op_Game(q, room);
    if (!g)
        return;
    g->state = 3;
    g->result = result;
    q.srv.note(QStringLiteral("chess: virtual game %1 over, mark %2").arg(room).arg(mark));
    q.srv.send(q.conn, 1, 31111, ser_Seq(ser_Int(room), ser_Bool(true)));
    to_Bocs(q, *g, 31152, [&](int b) { return ser_Seq(ser_Int(b), ser_Str(result), ser_Str(other)); });
}

// room -> 31113 [room, true].
void vg_Save(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TVGame *g = op_Game(q, room);
    if (!g)
        return;
    g->saved = true;
    q.srv.note(QStringLiteral("chess: saved virtual game %1 with %2 moves").arg(room).arg(g->moves.size()));
    q.srv.send(q.conn, 1, 31113, ser_Seq(ser_Int(room), ser_Bool(true)));
}

// room: the operator leaves; the game stays for the operator's return.
void vg_Leave(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    if (op_Game(q, room))
        q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
}

void boc_End(TStandinReq &q, int room);

// room: the game and its broadcasts end.
void vg_Delete(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TVGame *g = op_Game(q, room);
    if (!g)
        return;
    for (int b : QList<int>(g->bocs))
        boc_End(q, b);
    state(q.srv).games.remove({q.conn.srvIdx, room});
    q.srv.remove_Room(q.conn.srvIdx, room);
}

// [room, user] -> 31118 [room, user, 0], or 1 for an unknown user.
void vg_Auth(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString usid = bd.get_Str(1);
    TVGame *g = op_Game(q, room);
    if (!g)
        return;
    const TStandinAccount *a = q.srv.cfg.find_ById(usid);
    if (!a)
        for (const TStandinAccount &x : q.srv.cfg.accounts)
            if (x.nick == usid)
                a = &x;
    if (a)
        g->boc = a->id;
    q.srv.send(q.conn, 1, 31118, ser_Seq(ser_Int(room), ser_Str(usid), ser_Int(a ? 0 : 1)));
}

// ---- broadcast rooms

// [virtual room, description, locked, password] from the authorised user -> 31121.
void boc_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int vroom = bd.get_Int(0);
    const QString desc = bd.get_Str(1);
    const bool locked = bd.get_Bool(2);
    const QString pwd = bd.get_Str(3);
    if (!logged_In(q))
        return;
    TState &s = state(q.srv);
    auto g = s.games.find({q.conn.srvIdx, vroom});
    if (g == s.games.end()) {
        q.srv.send_Error(q.conn, BC_NoSuchRoom);
        return;
    }
    if (g->boc != q.conn.uid) {
        q.srv.send_Error(q.conn, BC_NotAllowed);
        return;
    }
    const int num = new_RoomNum(q.srv, q.conn.srvIdx);
    open_Room(q, num, RMTP_Broadcast, locked ? pwd : QString(), desc);
    TBoc &b = s.bocs[{q.conn.srvIdx, num}];
    b.vroom = vroom;
    b.mng = q.conn.uid;
    b.idx = int(g->moves.size());
    g->bocs << num;
    q.srv.note(QStringLiteral("chess: %1 made broadcast room %2 for %3").arg(q.conn.uid).arg(num).arg(vroom));
    auto r = ser_Seq(ser_Int(vroom), ser_Int(num));
    add_Info(*r, *g);
    r->add(ser_Int(g->state));
    r->add(ser_Moves(g->moves));
    r->add(ser_Clock(g->wt));
    r->add(ser_Clock(g->bk));
    r->add(ser_Seq()); // a new room has no diagrams
    q.srv.send(q.conn, 1, 31121, std::move(r));
}

// Onlookers hear the end (31156); the room goes.
void boc_End(TStandinReq &q, int room)
{
    TState &s = state(q.srv);
    const auto b = s.bocs.constFind({q.conn.srvIdx, room});
    if (b == s.bocs.cend())
        return;
    send_Others(q.srv, q.conn.srvIdx, room, b->mng, 31156, *ser_Int(room));
    auto g = s.games.find({q.conn.srvIdx, b->vroom});
    if (g != s.games.end())
        g->bocs.removeAll(room);
    s.bocs.remove({q.conn.srvIdx, room});
    q.srv.remove_Room(q.conn.srvIdx, room);
}

// [virtual room, room]: the commentator steps out (31154 to the onlookers) and may return;
// with End the broadcast ends.
template <bool End> void boc_Out(TStandinReq &q)
{
    const int room = q.msg.get_BdSeq().get_Int(1);
    if (!mng_Boc(q, room))
        return;
    if (End) {
        boc_End(q, room);
        return;
    }
    send_Others(q.srv, q.conn.srvIdx, room, q.conn.uid, 31154, *ser_Int(room));
    q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
}

// [virtual room, room]: an onlooker leaves.
void boc_ViewerOut(TStandinReq &q)
{
    const int room = q.msg.get_BdSeq().get_Int(1);
    if (logged_In(q))
        q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
}

// A commentator's step the kept state cannot hold: logged, answered with an error, not relayed.
void refuse(TStandinReq &q, int room, const QString &why)
{
    q.srv.note(QStringLiteral("chess: refused commentator request 0/%1 of %2 in room %3: %4")
                   .arg(q.msg.get_Head_Operation())
                   .arg(q.conn.uid)
                   .arg(room)
                   .arg(why));
    q.srv.send_Error(q.conn, BC_NotAllowed);
}

int record_Len(TStandinReq &q, const TBoc &b)
{
    const auto g = state(q.srv).games.constFind({q.conn.srvIdx, b.vroom});
    return g == state(q.srv).games.cend() ? 0 : int(g->moves.size());
}

void relay(TStandinReq &q, int room, int answer)
{
    send_Others(q.srv, q.conn.srvIdx, room, q.conn.uid, answer, q.msg.get_Bd());
}

// [room, state, move].
void boc_Mode(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), mode = bd.get_Int(1), idx = bd.get_Int(2);
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    if (mode < 14 || mode > 16 || idx < 0 || idx > record_Len(q, *b)) {
        refuse(q, room, QStringLiteral("state %1 at move %2").arg(mode).arg(idx));
        return;
    }
    b->study.clear();
    b->marks.clear();
    b->mode = mode;
    b->idx = idx;
    relay(q, room, 31128);
}

// [room, move] in a study.
void boc_Stone(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TMove m = read_Move(bd.get_Seq(1));
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    if (b->mode != 16) {
        refuse(q, room, QStringLiteral("study move in state %1").arg(b->mode));
        return;
    }
    b->study << m;
    relay(q, room, 31130);
}

// [room, [letter, x, y]] in a study; room alone clears the marks.
void boc_Mark(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const auto &mk = bd.get_Seq(1);
    const QString text = mk.get_Str(0);
    const QPoint at(mk.get_Int(1), mk.get_Int(2));
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    if (b->mode != 16 || text.isEmpty()) {
        refuse(q, room, QStringLiteral("mark in state %1").arg(b->mode));
        return;
    }
    b->marks << std::make_pair(text, at);
    relay(q, room, 31132);
}

void boc_ClrMark(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    b->marks.clear();
    relay(q, room, 31134);
}

// room: back to the start (in a study, the study moves go and the move stays).
void boc_ToStart(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    if (b->mode == 16)
        b->study.clear();
    else
        b->idx = 0;
    relay(q, room, 31140);
}

// [room, move]: back or on by one or five; in a study back steps take study moves off.
template <int Answer> void boc_ToMove(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), idx = bd.get_Int(1);
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    if (b->mode == 16) {
        const int back = Answer == 31136 ? 1 : Answer == 31138 ? 5 : 0;
        if (back == 0 || b->study.isEmpty()) {
            refuse(q, room, QStringLiteral("move %1 in a study").arg(idx));
            return;
        }
        b->study.resize(qMax<qsizetype>(0, b->study.size() - back));
        relay(q, room, Answer);
        return;
    }
    if (idx < 0 || idx > record_Len(q, *b)) {
        refuse(q, room, QStringLiteral("move %1 outside the record").arg(idx));
        return;
    }
    b->idx = idx;
    relay(q, room, Answer);
}

// [room, move, author, record, marks, note] -> 31150 with the diagram's new id, to the room.
void boc_Dgm(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TDgm d;
    d.idx = bd.get_Int(1);
    d.rec = bd.get_Str(3);
    d.marks = bd.get_Str(4);
    d.note = bd.get_Str(5);
    TBoc *b = mng_Boc(q, room);
    if (!b)
        return;
    d.id = QStringLiteral("ID%1").arg(state(q.srv).nextDgm++);
    d.usid = q.conn.uid;
    b->dgms << d;
    q.srv.note(QStringLiteral("chess: diagram %1 at move %2 in room %3").arg(d.id).arg(d.idx).arg(room));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 31150,
                      *ser_Seq(ser_Int(room), ser_Int(d.idx), ser_Str(d.id), ser_Str(d.usid), ser_Str(d.rec),
                               ser_Str(d.marks), ser_Str(d.note)));
}

// ---- entering

TStandinHandler ic_EnterBefore = nullptr;

// The entry of the families before, then the state of a chess virtual-game or broadcast room.
void ic_Enter(TStandinReq &q)
{
    if (ic_EnterBefore)
        ic_EnterBefore(q);
    const int room = q.msg.get_BdSeq().get_Int(0);
    if (!logged_In(q))
        return;
    const QStringList users = q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms.value(room).users;
    if (!users.contains(q.conn.uid))
        return;
    TState &s = state(q.srv);
    if (const auto g = s.games.constFind({q.conn.srvIdx, room}); g != s.games.cend()) {
        if (g->op != q.conn.uid)
            return;
        auto r = ser_Seq(ser_Int(room));
        add_Info(*r, *g);
        r->add(ser_Int(g->state));
        r->add(ser_Bool(g->saved));
        r->add(ser_Str(g->result));
        r->add(ser_Str(g->boc));
        r->add(ser_Clock(g->wt));
        r->add(ser_Clock(g->bk));
        r->add(ser_Moves(g->moves));
        q.srv.send(q.conn, 1, 31116, std::move(r));
        return;
    }
    const auto b = s.bocs.constFind({q.conn.srvIdx, room});
    if (b == s.bocs.cend())
        return;
    const TVGame g = s.games.value({q.conn.srvIdx, b->vroom});
    auto r = ser_Seq(ser_Int(b->vroom), ser_Int(room));
    add_Info(*r, g);
    r->add(ser_Int(g.state));
    if (q.conn.uid == b->mng) {
        r->add(ser_Users(users));
        r->add(ser_Moves(g.moves));
        r->add(ser_Dgms(b->dgms));
        r->add(ser_Clock(g.wt));
        r->add(ser_Clock(g.bk));
        r->add(ser_Str(g.result));
        q.srv.send(q.conn, 1, 31157, std::move(r));
        send_Others(q.srv, q.conn.srvIdx, room, b->mng, 31159, *ser_Seq(ser_Int(room), ser_Str(b->mng)));
        return;
    }
    const TStandinAccount *a = q.srv.cfg.find_ById(b->mng);
    r->add(ser_Str(b->mng));
    r->add(ser_Str(a ? a->nick : b->mng));
    r->add(ser_Int(a ? a->level : 0));
    r->add(ser_Int(b->mode));
    r->add(ser_Int(b->idx));
    r->add(ser_Moves(b->study));
    auto marks = ser_Seq();
    for (const auto &[text, at] : b->marks)
        marks->add(ser_Seq(ser_Str(text), ser_Int(at.x()), ser_Int(at.y())));
    r->add(std::move(marks));
    r->add(ser_Users(users));
    r->add(ser_Moves(g.moves));
    r->add(ser_Dgms(b->dgms));
    r->add(ser_Clock(g.wt));
    r->add(ser_Clock(g.bk));
    r->add(ser_Str(g.result));
    q.srv.send(q.conn, 1, 31158, std::move(r));
}

template <TStandinHandler H> void read_Then(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    H(q);
}

} // namespace standin_ichsboc

void reg_StandinIChsBoc(TStandinTable &t)
{
    using namespace standin_ichsboc;
    constexpr auto G = TStandinRole::Game;
    if (const TStandinHandler h = t.find(G, 0, 904); h && h != &ic_Enter)
        ic_EnterBefore = h;
    t.add(G, 0, 904, &ic_Enter);
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {31100, &read_Then<vg_Create>},         {31102, &read_Then<vg_Info>},
        {31104, &read_Then<vg_Start>},          {31106, &read_Then<vg_Move>},
        {31108, &read_Then<vg_Regret>},         {31109, &read_Then<vg_Comment>},
        {31110, &read_Then<vg_Over>},           {31112, &read_Then<vg_Save>},
        {31114, &read_Then<vg_Leave>},          {31115, &read_Then<vg_Delete>},
        {31117, &read_Then<vg_Auth>},           {31120, &read_Then<boc_Create>},
        {31127, &read_Then<boc_Mode>},          {31129, &read_Then<boc_Stone>},
        {31131, &read_Then<boc_Mark>},          {31133, &read_Then<boc_ClrMark>},
        {31135, &read_Then<boc_ToMove<31136>>}, {31137, &read_Then<boc_ToMove<31138>>},
        {31139, &read_Then<boc_ToStart>},       {31141, &read_Then<boc_ToMove<31142>>},
        {31143, &read_Then<boc_ToMove<31144>>}, {31145, &read_Then<boc_ToMove<31146>>},
        {31147, &read_Then<boc_ToMove<31148>>}, {31149, &read_Then<boc_Dgm>},
        {31153, &read_Then<boc_Out<false>>},    {31155, &read_Then<boc_Out<true>>},
        {31160, &read_Then<boc_ViewerOut>},
    };
    for (const auto &r : rows)
        t.add(G, 0, r.id, r.h);
}
