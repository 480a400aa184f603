// Chinese-chess relayed games and their broadcasts. An operator makes a virtual-game room and
// keys in the game with both clocks; the user he authorises makes a broadcast room for it and
// comments on a board of his own; viewers enter the broadcast room. Both rooms are ordinary rooms
// of the server (entry and leaving go through the room family); entering one sends its whole
// state: the game to the operator coming back, the commentator's return, or the viewer's room.
// The relayed moves (21106) reach every broadcast room of the game as 21124, the commentator's
// steps reach his viewers. A saved game joins the relayed records the record viewer lists
// (0/21400) and opens with its diagrams (0/21408).
#include "CStandinCChs.h"
#include "CStandinServer.h"

#include "CKZCCQiPu.h"

#include <QDate>
#include <map>
#include <memory>

namespace standincchsboc_detail {

constexpr int CB_NoSuchRoom = 9004;
constexpr int CB_NotAllowed = 9005;
constexpr int CB_RmVirtual = 7;
constexpr int CB_RmBroadcast = 5;

using TMove = std::array<int, 4>; // from x, from y, to x, to y

struct TCbDgm
{
    int idx = 0;
    QString id, usid, rec, marks, note;
};

struct TCbGame
{
    QString op, desc;
    QStringList texts = QStringList(7); // red name, face, level, black name, face, level, game name
    int lmtm = 0, stptm = 0, lmsec = 0, secct = 0;
    QString other, result, boc;
    int state = 1; // 1 not started, 2 running, 3 over
    bool saved = false;
    int rd[2] = {0, 0}, bk[2] = {0, 0};
    QList<TMove> moves;
    QList<int> bocs;
    QList<TCbDgm> dgms;
};

struct TCbBoc
{
    int vroom = 0;
    QString mng;
    int mode = 14, idx = 0;
    QList<TMove> vary;
    QList<std::pair<QString, QPoint>> marks;
    QList<TCbDgm> dgms;
};

struct TCbRecord
{
    QString id, date, game, rd, rdlv, bk, bklv, result, text;
    QList<TCbDgm> dgms;
};

using TKey = QPair<int, int>;
struct TCbState
{
    QMap<TKey, TCbGame> games;
    QMap<TKey, TCbBoc> bocs;
    QMap<int, QList<TCbRecord>> saved;
    int nextDgm = 1;
};

TCbState &cb_State(TStandinServer &srv)
{
    static std::map<const TStandinServer *, std::unique_ptr<TCbState>> s;
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TCbState>()).first;
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { s.erase(p); });
    }
    return *it->second;
}

bool cb_LoggedIn(const TStandinReq &q)
{
    return !q.conn.uid.isEmpty() && q.conn.srvIdx >= 0;
}

TCbGame *cb_OpGame(TStandinReq &q, int room)
{
    if (!cb_LoggedIn(q))
        return nullptr;
    auto it = cb_State(q.srv).games.find({q.conn.srvIdx, room});
    return it != cb_State(q.srv).games.end() && it->op == q.conn.uid ? &*it : nullptr;
}

TCbBoc *cb_MngBoc(TStandinReq &q, int room)
{
    if (!cb_LoggedIn(q))
        return nullptr;
    auto it = cb_State(q.srv).bocs.find({q.conn.srvIdx, room});
    return it != cb_State(q.srv).bocs.end() && it->mng == q.conn.uid ? &*it : nullptr;
}

int cb_NewRoom(TStandinServer &srv, int srvIdx)
{
    const auto &rooms = srv.srv_States[size_t(srvIdx)]->rooms;
    return rooms.isEmpty() ? 800 : std::max(800, rooms.lastKey() + 1);
}

void cb_Open(TStandinReq &q, int num, int type, const QString &pwd, const QString &desc)
{
    q.srv.announce_Room(q.conn.srvIdx, TStandinRoom{1, num, type, pwd, desc});
    q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms[num].users << q.conn.uid;
}

void cb_Others(TStandinServer &srv, int srvIdx, int room, const QString &except, int kind, int msgid,
               const TTENRONETSERObject &body)
{
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : srv.room_Users(srvIdx, room))
        if (uid != except)
            standin_CChsNotify(srv, uid, kind, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
}

template <class Build> void cb_ToBocs(TStandinReq &q, const TCbGame &g, int msgid, Build build)
{
    for (int b : g.bocs)
        for (const QString &uid : q.srv.room_Users(q.conn.srvIdx, b))
            standin_CChsNotify(q.srv, uid, 1, msgid, build(b));
}

void cb_AddInfo(TTENRONETSERSequenceObject &s, const TCbGame &g)
{
    for (const QString &t : g.texts)
        s.add(ser_Str(t));
    s.add(ser_Int(g.lmtm));
    s.add(ser_Int(g.stptm));
    s.add(ser_Int(g.lmsec));
    s.add(ser_Int(g.secct));
    s.add(ser_Str(g.other));
}

std::unique_ptr<TTENRONETSERObject> cb_Move(const TMove &m)
{
    return ser_Seq(ser_Int(m[0]), ser_Int(m[1]), ser_Int(m[2]), ser_Int(m[3]));
}

std::unique_ptr<TTENRONETSERObject> cb_Moves(const QList<TMove> &l)
{
    auto s = ser_Seq();
    for (const TMove &m : l)
        s->add(cb_Move(m));
    return s;
}

std::unique_ptr<TTENRONETSERObject> cb_Clock(const int c[2])
{
    return ser_Seq(ser_Int(c[0]), ser_Int(c[1]));
}

std::unique_ptr<TTENRONETSERObject> cb_Dgms(const QList<TCbDgm> &l)
{
    auto s = ser_Seq();
    for (const TCbDgm &d : l)
        s->add(ser_Seq(ser_Int(d.idx), ser_Str(d.id), ser_Str(d.rec), ser_Str(d.marks), ser_Str(d.note)));
    return s;
}

std::unique_ptr<TTENRONETSERObject> cb_Users(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &u : l)
        s->add(ser_Str(u));
    return s;
}

TMove cb_ReadMove(const TTENRONETSERSequenceObject &s)
{
    return {s.get_Int(0), s.get_Int(1), s.get_Int(2), s.get_Int(3)};
}

// ---- the operator's game

void vg_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    if (!cb_LoggedIn(q))
        return;
    const int num = cb_NewRoom(q.srv, q.conn.srvIdx);
    cb_Open(q, num, CB_RmVirtual, QString(), desc);
    TCbGame &g = cb_State(q.srv).games[{q.conn.srvIdx, num}];
    g.op = q.conn.uid;
    g.desc = desc;
    q.srv.note(QStringLiteral("cchess: %1 made virtual game room %2").arg(q.conn.uid).arg(num));
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21101, ser_Seq(ser_Int(num), ser_Str(desc), ser_Int(0)));
}

void vg_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    for (int i = 0; i < 7; ++i)
        g->texts[i] = bd.get_Str(1 + i);
    g->lmtm = bd.get_Int(8);
    g->stptm = bd.get_Int(9);
    g->lmsec = bd.get_Int(10);
    g->secct = bd.get_Int(11);
    g->other = bd.get_Str(12);
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21103, ser_Seq(ser_Int(room), ser_Bool(true)));
    cb_ToBocs(q, *g, 21122, [&](int b) {
        auto s = ser_Seq(ser_Int(b));
        cb_AddInfo(*s, *g);
        return s;
    });
}

void vg_Start(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    g->state = 2;
    g->moves.clear();
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21105, ser_Seq(ser_Int(room), ser_Bool(true)));
    cb_ToBocs(q, *g, 21123, [](int b) { return ser_Int(b); });
}

void vg_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TMove m = cb_ReadMove(bd.get_Seq(1));
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    g->moves << m;
    g->rd[0] = bd.get_Seq(2).get_Int(0);
    g->rd[1] = bd.get_Seq(2).get_Int(1);
    g->bk[0] = bd.get_Seq(3).get_Int(0);
    g->bk[1] = bd.get_Seq(3).get_Int(1);
    q.srv.note(QStringLiteral("cchess: move %1 of virtual game %2").arg(g->moves.size()).arg(room));
    cb_ToBocs(q, *g, 21124, [&](int b) { return ser_Seq(ser_Int(b), cb_Move(m), cb_Clock(g->rd), cb_Clock(g->bk)); });
}

void vg_Regret(TStandinReq &q)
{
    TCbGame *g = cb_OpGame(q, q.msg.get_Bd().to_Int());
    if (!g || g->moves.isEmpty())
        return;
    g->moves.removeLast();
    cb_ToBocs(q, *g, 21125, [](int b) { return ser_Int(b); });
}

void vg_Over(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    g->state = 3;
    g->result = bd.get_Str(1);
    const QString other = bd.get_Str(2);
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21111, ser_Seq(ser_Int(room), ser_Bool(true)));
    cb_ToBocs(q, *g, 21152, [&](int b) { return ser_Seq(ser_Int(b), ser_Str(g->result), ser_Str(other)); });
}

void vg_Save(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    g->saved = true;
    QList<TCbRecord> &saved = cb_State(q.srv).saved[q.conn.srvIdx];
    TCbRecord r;
    r.id = QStringLiteral("V%1").arg(saved.size() + 1);
    r.date = QDate::currentDate().toString(Qt::ISODate);
    r.game = g->texts[6].isEmpty() ? g->desc : g->texts[6];
    r.rd = g->texts[0];
    r.rdlv = g->texts[2];
    r.bk = g->texts[3];
    r.bklv = g->texts[5];
    r.result = g->result;
    TKZCCQiPu qp;
    qp.initial_sgf();
    qp.game_red = r.rd;
    qp.game_redlevel = r.rdlv;
    qp.game_black = r.bk;
    qp.game_blacklevel = r.bklv;
    qp.game_result = r.result;
    KZCCMovPsList mv;
    for (const TMove &m : g->moves)
        mv << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
    qp.set_StepList(&mv);
    r.text = qp.get_SaveQiPuString();
    r.dgms = g->dgms;
    q.srv.note(QStringLiteral("cchess: saved relayed record %1 of room %2 with %3 moves and %4 diagrams")
                   .arg(r.id)
                   .arg(room)
                   .arg(g->moves.size())
                   .arg(r.dgms.size()));
    saved << r;
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21113, ser_Seq(ser_Int(room), ser_Bool(true)));
}

void boc_End(TStandinReq &q, int room);

void vg_Leave(TStandinReq &q, bool del)
{
    const int room = q.msg.get_Bd().to_Int();
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    if (!del) {
        q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
        return;
    }
    for (int b : QList<int>(g->bocs))
        boc_End(q, b);
    cb_State(q.srv).games.remove({q.conn.srvIdx, room});
    q.srv.remove_Room(q.conn.srvIdx, room);
}

void vg_Auth(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString usid = bd.get_Str(1);
    TCbGame *g = cb_OpGame(q, room);
    if (!g)
        return;
    const bool known = q.srv.cfg.find_ById(usid) != nullptr;
    if (known)
        g->boc = usid;
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21118, ser_Seq(ser_Int(room), ser_Str(usid), ser_Int(known ? 0 : 1)));
}

// ---- broadcast rooms

void boc_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int vroom = bd.get_Int(0);
    const QString desc = bd.get_Str(1);
    const bool locked = bd.get_Bool(2);
    const QString pwd = bd.get_Str(3);
    if (!cb_LoggedIn(q))
        return;
    TCbState &s = cb_State(q.srv);
    auto g = s.games.find({q.conn.srvIdx, vroom});
    if (g == s.games.end()) {
        q.srv.send_Error(q.conn, CB_NoSuchRoom);
        return;
    }
    if (g->boc != q.conn.uid) {
        q.srv.send_Error(q.conn, CB_NotAllowed);
        return;
    }
    const int num = cb_NewRoom(q.srv, q.conn.srvIdx);
    cb_Open(q, num, CB_RmBroadcast, locked ? pwd : QString(), desc);
    TCbBoc &b = s.bocs[{q.conn.srvIdx, num}];
    b.vroom = vroom;
    b.mng = q.conn.uid;
    g->bocs << num;
    q.srv.note(QStringLiteral("cchess: %1 made broadcast room %2 for %3").arg(q.conn.uid).arg(num).arg(vroom));
    auto r = ser_Seq(ser_Int(vroom), ser_Int(num));
    cb_AddInfo(*r, *g);
    r->add(ser_Int(g->state));
    r->add(cb_Moves(g->moves));
    r->add(cb_Clock(g->rd));
    r->add(cb_Clock(g->bk));
    r->add(cb_Dgms({}));
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21121, std::move(r));
}

void boc_End(TStandinReq &q, int room)
{
    TCbState &s = cb_State(q.srv);
    const auto b = s.bocs.constFind({q.conn.srvIdx, room});
    if (b == s.bocs.cend())
        return;
    cb_Others(q.srv, q.conn.srvIdx, room, b->mng, 1, 21156, *ser_Int(room));
    auto g = s.games.find({q.conn.srvIdx, b->vroom});
    if (g != s.games.end())
        g->bocs.removeAll(room);
    s.bocs.remove({q.conn.srvIdx, room});
    q.srv.remove_Room(q.conn.srvIdx, room);
}

void boc_Out(TStandinReq &q, bool end)
{
    const int room = q.msg.get_BdSeq().get_Int(1);
    if (!cb_MngBoc(q, room))
        return;
    q.srv.note(
        QStringLiteral("cchess: commentator %1 %2 broadcast %3").arg(q.conn.uid, end ? "ended" : "paused").arg(room));
    if (end) {
        boc_End(q, room);
        return;
    }
    cb_Others(q.srv, q.conn.srvIdx, room, q.conn.uid, 1, 21154, *ser_Int(room));
    q.srv.leave_Room(q.conn.srvIdx, room, q.conn.uid);
}

// The commentator's steps: kept where an entering viewer needs them, passed on to his viewers.
void boc_Step(TStandinReq &q, int answer)
{
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    TCbBoc *b = cb_MngBoc(q, room);
    if (!b)
        return;
    switch (answer) {
    case 21128:
        b->mode = bd.to_Seq().get_Int(1);
        b->idx = bd.to_Seq().get_Int(2);
        b->vary.clear();
        b->marks.clear();
        break;
    case 21130: b->vary << cb_ReadMove(bd.to_Seq().get_Seq(1)); break;
    case 21132: {
        const auto &mk = bd.to_Seq().get_Seq(1);
        b->marks << std::make_pair(mk.get_Str(0), QPoint(mk.get_Int(1), mk.get_Int(2)));
        break;
    }
    case 21134: b->marks.clear(); break;
    case 21140:
        if (b->mode == 16)
            b->vary.clear();
        else
            b->idx = 0;
        break;
    default:
        if (b->mode == 16) {
            const int back = answer == 21136 ? 1 : answer == 21138 ? 5 : 0;
            b->vary.resize(qMax<qsizetype>(0, b->vary.size() - back));
        } else {
            b->idx = bd.to_Seq().get_Int(1);
        }
        break;
    }
    q.srv.note(QStringLiteral("cchess: commentator step 1/%1 in room %2").arg(answer).arg(room));
    cb_Others(q.srv, q.conn.srvIdx, room, q.conn.uid, 1, answer, bd);
}

void boc_Dgm(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCbDgm d;
    d.idx = bd.get_Int(1);
    d.rec = bd.get_Str(3);
    d.marks = bd.get_Str(4);
    d.note = bd.get_Str(5);
    TCbBoc *b = cb_MngBoc(q, room);
    if (!b)
        return;
    d.id = QStringLiteral("C%1").arg(cb_State(q.srv).nextDgm++);
    d.usid = q.conn.uid;
    b->dgms << d;
    if (auto g = cb_State(q.srv).games.find({q.conn.srvIdx, b->vroom}); g != cb_State(q.srv).games.end())
        g->dgms << d;
    q.srv.note(QStringLiteral("cchess: diagram %1 on move %2 in room %3").arg(d.id).arg(d.idx).arg(room));
    const auto body = ser_Seq(ser_Int(room), ser_Int(d.idx), ser_Str(d.id), ser_Str(d.usid), ser_Str(d.rec),
                              ser_Str(d.marks), ser_Str(d.note));
    cb_Others(q.srv, q.conn.srvIdx, room, QString(), 1, 21150, *body);
}

// ---- the relayed records

void rec_List(TStandinReq &q)
{
    // [search key, search text, room, page]
    const int room = q.msg.get_BdSeq().get_Int(2);
    auto rows = ser_Seq();
    for (const TCbRecord &r : cb_State(q.srv).saved.value(q.conn.srvIdx))
        rows->add(ser_Seq(ser_Str(r.id), ser_Str(r.date), ser_Str(r.game), ser_Str(r.bk), ser_Str(r.bklv),
                          ser_Str(r.rd), ser_Str(r.rdlv), ser_Str(r.result)));
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21401, ser_Seq(ser_Int(room), std::move(rows)));
}

bool rec_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString id = bd.get_Str(1);
    for (const TCbRecord &r : cb_State(q.srv).saved.value(q.conn.srvIdx))
        if (r.id == id) {
            q.srv.note(QStringLiteral("cchess: relayed record %1 served").arg(id));
            standin_CChsNotify(q.srv, q.conn.uid, 1, 21409, ser_Seq(ser_Int(room), ser_Str(r.text), cb_Dgms(r.dgms)));
            return true;
        }
    return false;
}

// ---- entering

TStandinHandler cb_EnterBefore = nullptr;

void cb_Enter(TStandinReq &q)
{
    if (cb_EnterBefore)
        cb_EnterBefore(q);
    const int room = q.msg.get_BdSeq().get_Int(0);
    if (!cb_LoggedIn(q))
        return;
    const QStringList users = q.srv.room_Users(q.conn.srvIdx, room);
    if (!users.contains(q.conn.uid))
        return;
    TCbState &s = cb_State(q.srv);
    if (const auto g = s.games.constFind({q.conn.srvIdx, room}); g != s.games.cend()) {
        if (g->op != q.conn.uid)
            return;
        auto r = ser_Seq(ser_Int(room));
        cb_AddInfo(*r, *g);
        r->add(ser_Int(g->state));
        r->add(ser_Bool(g->saved));
        r->add(ser_Str(g->result));
        r->add(ser_Str(g->boc));
        r->add(cb_Clock(g->rd));
        r->add(cb_Clock(g->bk));
        r->add(cb_Moves(g->moves));
        standin_CChsNotify(q.srv, q.conn.uid, 1, 21116, std::move(r));
        return;
    }
    const auto b = s.bocs.constFind({q.conn.srvIdx, room});
    if (b == s.bocs.cend())
        return;
    const TCbGame g = s.games.value({q.conn.srvIdx, b->vroom});
    auto r = ser_Seq(ser_Int(b->vroom), ser_Int(room));
    cb_AddInfo(*r, g);
    r->add(ser_Int(g.state));
    if (q.conn.uid == b->mng) {
        r->add(cb_Users(users));
        r->add(cb_Moves(g.moves));
        r->add(cb_Dgms(b->dgms));
        r->add(cb_Clock(g.rd));
        r->add(cb_Clock(g.bk));
        r->add(ser_Str(g.result));
        standin_CChsNotify(q.srv, q.conn.uid, 1, 21157, std::move(r));
        cb_Others(q.srv, q.conn.srvIdx, room, b->mng, 1, 21159, *ser_Seq(ser_Int(room), ser_Str(b->mng)));
        return;
    }
    const TStandinAccount *a = q.srv.cfg.find_ById(b->mng);
    const bool present = users.contains(b->mng);
    r->add(ser_Str(present ? b->mng : QString()));
    r->add(ser_Str(a ? a->nick : b->mng));
    r->add(ser_Int(a ? a->level : 0));
    r->add(ser_Int(b->mode));
    r->add(ser_Int(b->idx));
    r->add(cb_Moves(b->vary));
    auto marks = ser_Seq();
    for (const auto &[text, at] : b->marks)
        marks->add(ser_Seq(ser_Str(text), ser_Int(at.x()), ser_Int(at.y())));
    r->add(std::move(marks));
    r->add(cb_Users(users));
    r->add(cb_Moves(g.moves));
    r->add(cb_Dgms(b->dgms));
    r->add(cb_Clock(g.rd));
    r->add(cb_Clock(g.bk));
    r->add(ser_Str(g.result));
    q.srv.note(QStringLiteral("cchess: viewer %1 entered broadcast %2").arg(q.conn.uid).arg(room));
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21158, std::move(r));
}

} // namespace standincchsboc_detail

bool standin_CChsBoc(TStandinReq &q)
{
    using namespace standincchsboc_detail;
    if (q.msg.get_MsgKind() != 0)
        return false;
    switch (q.msg.get_Head_Operation()) {
    case 21100: vg_Create(q); return true;
    case 21102: vg_Info(q); return true;
    case 21104: vg_Start(q); return true;
    case 21106: vg_Move(q); return true;
    case 21108: vg_Regret(q); return true;
    case 21109: return true;
    case 21110: vg_Over(q); return true;
    case 21112: vg_Save(q); return true;
    case 21114: vg_Leave(q, false); return true;
    case 21115: vg_Leave(q, true); return true;
    case 21117: vg_Auth(q); return true;
    case 21120: boc_Create(q); return true;
    case 21127:
    case 21129:
    case 21131:
    case 21133:
    case 21135:
    case 21137:
    case 21139:
    case 21141:
    case 21143:
    case 21145:
    case 21147: boc_Step(q, q.msg.get_Head_Operation() + 1); return true;
    case 21149: boc_Dgm(q); return true;
    case 21153: boc_Out(q, false); return true;
    case 21155: boc_Out(q, true); return true;
    case 21160:
        if (cb_LoggedIn(q))
            q.srv.leave_Room(q.conn.srvIdx, q.msg.get_BdSeq().get_Int(1), q.conn.uid);
        return true;
    case 21400: rec_List(q); return true;
    case 21408: return rec_Info(q);
    default: return false;
    }
}

void reg_StandinCChsBoc(TStandinTable &t)
{
    using namespace standincchsboc_detail;
    // After the room family and the Go broadcasts: their entry runs first.
    if (const TStandinHandler h = t.find(TStandinRole::Game, 0, 904); h && h != &cb_Enter)
        cb_EnterBefore = h;
    t.add(TStandinRole::Game, 0, 904, &cb_Enter);
}
