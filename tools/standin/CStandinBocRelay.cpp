// The relay of virtual games and broadcasts shared by the games (CStandinBocRelay.h): the
// operator's game, the broadcast rooms, the commentator's steps and the entry of both rooms.
// Every request is read whole before it is served, so a malformed one never gets half done.
#include "CStandinBocRelay.h"
#include "CStandinServer.h"

#include <QDate>
#include <map>

namespace standin_bocrelay {
constexpr int BC_NoSuchRoom = 9004;
constexpr int BC_NotAllowed = 9005;
// Hall room types: the relayed game's room is listed apart from the others.
constexpr int RMTP_Virtual = 9;
constexpr int RMTP_Broadcast = 5;
constexpr int Mode_None = -1, Mode_Game = 14, Mode_Study = 16;

using TKey = QPair<int, int>; // server index, room number
struct TState
{
    QMap<TKey, TStandinBocGame> games;
    QMap<TKey, TStandinBocRoom> bocs;
    QMap<int, QList<TStandinBocRecord>> saved; // by server index
    int nextDgm = 1;
};

// The families served, in the order they registered.
QList<const TStandinBocFamily *> &families()
{
    static QList<const TStandinBocFamily *> l;
    return l;
}

TState &state(TStandinServer &srv, const TStandinBocFamily &f)
{
    static std::map<std::pair<const TStandinServer *, const TStandinBocFamily *>, std::unique_ptr<TState>> s;
    const auto k = std::make_pair(&srv, &f);
    auto it = s.find(k);
    if (it == s.end()) {
        it = s.emplace(k, std::make_unique<TState>()).first;
        QObject::connect(&srv, &QObject::destroyed, [k] { s.erase(k); });
    }
    return *it->second;
}

// One request of a family being served.
struct TCall
{
    TStandinReq &q;
    const TStandinBocFamily &f;
    TState &s;

    QString tag() const { return QString::fromLatin1(f.tag); }
    bool logged_In() const { return !q.conn.uid.isEmpty() && q.conn.srvIdx >= 0; }
    TKey key(int room) const { return {q.conn.srvIdx, room}; }

    // The operator's own game, or null.
    TStandinBocGame *op_Game(int room)
    {
        if (!logged_In())
            return nullptr;
        auto it = s.games.find(key(room));
        return it != s.games.end() && it->op == q.conn.uid ? &*it : nullptr;
    }
    // The commentator's own broadcast room, or null.
    TStandinBocRoom *mng_Boc(int room)
    {
        if (!logged_In())
            return nullptr;
        auto it = s.bocs.find(key(room));
        return it != s.bocs.end() && it->mng == q.conn.uid ? &*it : nullptr;
    }

    void reply(int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        if (f.notify)
            f.notify(q.srv, q.conn.uid, 1, head, std::move(body));
        else
            q.srv.send(q.conn, 1, head, std::move(body));
    }
    void to_User(const QString &uid, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        if (f.notify) {
            f.notify(q.srv, uid, 1, head, std::move(body));
            return;
        }
        const auto &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
        const auto u = st.users.constFind(uid);
        if (u != st.users.cend() && u->conn)
            q.srv.send(*u->conn, 1, head, std::move(body));
    }
    // Everyone in the room but one.
    void to_Room(int room, const QString &except, int head, const TTENRONETSERObject &body)
    {
        const QByteArray enc = body.get_Encoded();
        for (const QString &uid : q.srv.room_Users(q.conn.srvIdx, room))
            if (uid != except)
                to_User(uid, head, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
    // Every broadcast room of the game: the body is built for each room number.
    template <class Build> void to_Bocs(const TStandinBocGame &g, int n, Build build)
    {
        for (int b : g.bocs)
            to_Room(b, QString(), f.base + n, *build(b));
    }

    int new_RoomNum() const
    {
        const auto &rooms = q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms;
        return rooms.isEmpty() ? f.firstRoom : std::max(f.firstRoom, rooms.lastKey() + 1);
    }
    void open_Room(int num, int type, const QString &pwd, const QString &desc)
    {
        // The maker is in before the room is listed, so the hall counts him.
        q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms[num].users << q.conn.uid;
        q.srv.announce_Room(
            q.conn.srvIdx,
            TStandinRoom{.kind = f.roomKind, .num = num, .type = type, .pwd = pwd, .desc = desc, .gmid = {}});
    }

    TStandinBocMove read_Move(const TTENRONETSERSequenceObject &m) const
    {
        TStandinBocMove r;
        for (int i = 0; i < f.moveItems; ++i)
            r << m.get_Int(i);
        return r;
    }
    void add_Info(TTENRONETSERSequenceObject &r, const TStandinBocGame &g) const
    {
        for (const QString &t : g.texts)
            r.add(ser_Str(t));
        qsizetype n = 0, t = 0;
        for (const char *k = f.info; *k; ++k)
            if (*k == 'I')
                r.add(ser_Int(g.nums.value(n++)));
            else
                r.add(ser_Str(g.strs.value(t++)));
    }

    // The relayed record the broadcast comments on (empty once the game is gone).
    qsizetype record_Len(const TStandinBocRoom &b) const
    {
        const auto g = s.games.constFind(key(b.vroom));
        return g == s.games.cend() ? 0 : g->moves.size();
    }
    // A step the kept state cannot hold: noted, answered with an error, not relayed.
    void refuse(int room, const QString &why)
    {
        q.srv.note(QStringLiteral("%1: refused commentator request 0/%2 of %3 in room %4: %5")
                       .arg(tag())
                       .arg(q.msg.get_Head_Operation())
                       .arg(q.conn.uid)
                       .arg(room)
                       .arg(why));
        q.srv.send_Error(q.conn, BC_NotAllowed);
    }
    bool index_Fits(const TStandinBocRoom &b, int room, int idx)
    {
        const qsizetype n = record_Len(b);
        if (idx >= 0 && idx <= n)
            return true;
        refuse(room, QStringLiteral("move %1 outside 0..%2").arg(idx).arg(n));
        return false;
    }
    // The commentator's step goes to his viewers under the answer head.
    void relay(int room, int answer)
    {
        q.srv.note(QStringLiteral("%1: commentator step 1/%2 in room %3").arg(tag()).arg(answer).arg(room));
        to_Room(room, q.conn.uid, answer, q.msg.get_Bd());
    }
};

std::unique_ptr<TTENRONETSERObject> ser_Move(const TStandinBocMove &m)
{
    auto s = ser_Seq();
    for (int v : m)
        s->add(ser_Int(v));
    return s;
}

std::unique_ptr<TTENRONETSERObject> ser_Moves(const QList<TStandinBocMove> &l)
{
    auto s = ser_Seq();
    for (const TStandinBocMove &m : l)
        s->add(ser_Move(m));
    return s;
}

std::unique_ptr<TTENRONETSERObject> ser_Clock(const int c[2])
{
    return ser_Seq(ser_Int(c[0]), ser_Int(c[1]));
}

std::unique_ptr<TTENRONETSERObject> ser_Dgms(const QList<TStandinBocDgm> &l)
{
    auto s = ser_Seq();
    for (const TStandinBocDgm &d : l)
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

// ---- the operator's virtual game

// [description, relay only] -> +1 [room, description, 0]; the operator is in the room.
void vg_Create(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const QString desc = bd.get_Str(0);
    bd.get_Bool(1);
    if (!c.logged_In())
        return;
    const int num = c.new_RoomNum();
    c.open_Room(num, RMTP_Virtual, QString(), desc);
    TStandinBocGame &g = c.s.games[c.key(num)];
    g.op = c.q.conn.uid;
    g.desc = desc;
    c.q.srv.note(QStringLiteral("%1: %2 made virtual game room %3").arg(c.tag(), c.q.conn.uid).arg(num));
    c.reply(c.f.base + 1, ser_Seq(ser_Int(num), ser_Str(desc), ser_Int(0)));
}

// [room, 7 texts, 5 values] -> +3 [room, true]; the broadcast rooms get +22.
void vg_Info(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    TStandinBocGame in;
    for (int i = 0; i < 7; ++i)
        in.texts[i] = bd.get_Str(1 + i);
    for (int i = 0; c.f.info[i]; ++i)
        if (c.f.info[i] == 'I')
            in.nums << bd.get_Int(8 + i);
        else
            in.strs << bd.get_Str(8 + i);
    const int room = bd.get_Int(0);
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    g->texts = in.texts;
    g->nums = in.nums;
    g->strs = in.strs;
    c.reply(c.f.base + 3, ser_Seq(ser_Int(room), ser_Bool(true)));
    // The hall lists the game's players as the room's: a broadcast user who plays may come in.
    c.q.srv.room_Players(c.q.conn.srvIdx, room, {g->texts[0], g->texts[2]}, {g->texts[3], g->texts[5]});
    c.to_Bocs(*g, 22, [&](int b) {
        auto s = ser_Seq(ser_Int(b));
        c.add_Info(*s, *g);
        return s;
    });
}

// room -> +5 [room, true]; the broadcast rooms get +23.
void vg_Start(TCall &c)
{
    const int room = c.q.msg.get_Bd().to_Int();
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    g->state = 2;
    if (c.f.startClears)
        g->moves.clear();
    if (c.f.startClocks)
        for (auto &clock : g->clocks)
            clock[0] = g->nums.value(0), clock[1] = g->nums.value(3);
    c.reply(c.f.base + 5, ser_Seq(ser_Int(room), ser_Bool(true)));
    c.to_Bocs(*g, 23, [](int b) { return ser_Int(b); });
}

// [room, move, first clock, second clock]; the broadcast rooms get +24.
void vg_Move(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TStandinBocMove m = c.read_Move(bd.get_Seq(1));
    const int first[2] = {bd.get_Seq(2).get_Int(0), bd.get_Seq(2).get_Int(1)};
    const int second[2] = {bd.get_Seq(3).get_Int(0), bd.get_Seq(3).get_Int(1)};
    TStandinBocGame *g = c.op_Game(room);
    if (!g || (c.f.movesInPlay && g->state != 2))
        return;
    g->moves << m;
    std::copy(first, first + 2, g->clocks[0]);
    std::copy(second, second + 2, g->clocks[1]);
    QStringList items;
    for (int v : m)
        items << QString::number(v);
    c.q.srv.note(QStringLiteral("%1: virtual game %2 move %3: %4")
                     .arg(c.tag())
                     .arg(room)
                     .arg(g->moves.size())
                     .arg(items.join(QLatin1Char(','))));
    c.to_Bocs(*g, 24, [&](int b) {
        return ser_Seq(ser_Int(b), ser_Move(m), ser_Clock(g->clocks[0]), ser_Clock(g->clocks[1]));
    });
}

// room: a pass (+7) or a take-back (+8); the broadcast rooms get +26 or +25.
template <bool Pass> void vg_Step(TCall &c)
{
    TStandinBocGame *g = c.op_Game(c.q.msg.get_Bd().to_Int());
    if (!g || (!Pass && g->moves.isEmpty() && !c.f.regretEmpty))
        return;
    if (Pass)
        g->moves << TStandinBocMove{g->moves.size() % 2 ? 2 : 1, -1, -1};
    else if (!g->moves.isEmpty())
        g->moves.removeLast();
    c.to_Bocs(*g, Pass ? 26 : 25, [](int b) { return ser_Int(b); });
}

// [room, move, text]: a comment kept with the game.
void vg_Comment(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0), idx = bd.get_Int(1);
    const QString text = bd.get_Str(2);
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    g->notes[idx] = text;
    c.q.srv.note(QStringLiteral("%1: comment at move %2 of virtual game %3").arg(c.tag()).arg(idx).arg(room));
}

// [room, result, other, mark] -> +11 [room, true]; the broadcast rooms get +52.
void vg_Over(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString result = bd.get_Str(1), other = bd.get_Str(2);
    const int mark = bd.get_Int(3);
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    g->state = 3;
    g->result = result;
    c.q.srv.note(QStringLiteral("%1: virtual game %2 over, mark %3").arg(c.tag()).arg(room).arg(mark));
    c.reply(c.f.base + 11, ser_Seq(ser_Int(room), ser_Bool(true)));
    c.to_Bocs(*g, 52, [&](int b) { return ser_Seq(ser_Int(b), ser_Str(result), ser_Str(other)); });
}

// room -> +13 [room, true]; the family keeps the game as its records need it.
void vg_Save(TCall &c)
{
    const int room = c.q.msg.get_Bd().to_Int();
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    g->saved = true;
    if (c.f.save)
        c.f.save(c.q, room, *g);
    c.reply(c.f.base + 13, ser_Seq(ser_Int(room), ser_Bool(true)));
}

void boc_End(TCall &c, int room);

// room: the operator leaves (+14), the game stays for his return; or the game and its
// broadcasts end (+15).
template <bool Delete> void vg_Leave(TCall &c)
{
    const int room = c.q.msg.get_Bd().to_Int();
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    if (!Delete) {
        c.q.srv.leave_Room(c.q.conn.srvIdx, room, c.q.conn.uid);
        return;
    }
    for (int b : QList<int>(g->bocs))
        boc_End(c, b);
    c.s.games.remove(c.key(room));
    c.q.srv.remove_Room(c.q.conn.srvIdx, room);
}

// [room, user] -> +18 [room, user, 0], or 1 for an unknown user.
void vg_Auth(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString usid = bd.get_Str(1);
    TStandinBocGame *g = c.op_Game(room);
    if (!g)
        return;
    const TStandinAccount *a = c.q.srv.cfg.find_ById(usid);
    if (!a && c.f.authByNick)
        for (const TStandinAccount &x : c.q.srv.cfg.accounts)
            if (x.nick == usid)
                a = &x;
    if (a)
        g->boc = a->id;
    c.reply(c.f.base + 18, ser_Seq(ser_Int(room), ser_Str(usid), ser_Int(a ? 0 : 1)));
}

// ---- broadcast rooms

// [virtual room, description, locked, password] from the authorised user -> +21.
void boc_Create(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int vroom = bd.get_Int(0);
    const QString desc = bd.get_Str(1);
    const bool locked = bd.get_Bool(2);
    const QString pwd = bd.get_Str(3);
    if (!c.logged_In())
        return;
    auto g = c.s.games.find(c.key(vroom));
    if (g == c.s.games.end()) {
        c.q.srv.send_Error(c.q.conn, BC_NoSuchRoom);
        return;
    }
    if (g->boc != c.q.conn.uid) {
        c.q.srv.send_Error(c.q.conn, BC_NotAllowed);
        return;
    }
    const int num = c.new_RoomNum();
    c.open_Room(num, RMTP_Broadcast, locked ? pwd : QString(), desc);
    TStandinBocRoom &b = c.s.bocs[c.key(num)];
    b.vroom = vroom;
    b.mng = c.q.conn.uid;
    if (c.f.bocAtEnd)
        b.idx = int(g->moves.size());
    g->bocs << num;
    c.q.srv.note(QStringLiteral("%1: %2 made broadcast room %3 for %4").arg(c.tag(), c.q.conn.uid).arg(num).arg(vroom));
    auto r = ser_Seq(ser_Int(vroom), ser_Int(num));
    c.add_Info(*r, *g);
    r->add(ser_Int(g->state));
    r->add(ser_Moves(g->moves));
    r->add(ser_Clock(g->clocks[0]));
    r->add(ser_Clock(g->clocks[1]));
    // A new room has no diagrams.
    r->add(c.f.noDgmsNull ? ser_Null() : ser_Seq());
    c.reply(c.f.base + 21, std::move(r));
}

// Viewers hear the end (+56); the room goes.
void boc_End(TCall &c, int room)
{
    const auto b = c.s.bocs.constFind(c.key(room));
    if (b == c.s.bocs.cend())
        return;
    c.to_Room(room, b->mng, c.f.base + 56, *ser_Int(room));
    auto g = c.s.games.find(c.key(b->vroom));
    if (g != c.s.games.end())
        g->bocs.removeAll(room);
    c.s.bocs.remove(c.key(room));
    c.q.srv.remove_Room(c.q.conn.srvIdx, room);
}

// [virtual room, room]: the commentator steps out (+54 to the viewers) and may return (+53), or
// the broadcast ends (+55).
template <bool End> void boc_Out(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    bd.get_Int(0);
    const int room = bd.get_Int(1);
    if (!c.mng_Boc(room))
        return;
    c.q.srv.note(QStringLiteral("%1: commentator %2 %3 broadcast %4")
                     .arg(c.tag(), c.q.conn.uid, End ? QStringLiteral("ended") : QStringLiteral("paused"))
                     .arg(room));
    if (End) {
        boc_End(c, room);
        return;
    }
    c.to_Room(room, c.q.conn.uid, c.f.base + 54, *ser_Int(room));
    c.q.srv.leave_Room(c.q.conn.srvIdx, room, c.q.conn.uid);
}

// [virtual room, room]: a viewer leaves.
void boc_ViewerOut(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    bd.get_Int(0);
    const int room = bd.get_Int(1);
    if (c.logged_In())
        c.q.srv.leave_Room(c.q.conn.srvIdx, room, c.q.conn.uid);
}

// [room, mode, move]: a study starts on the record's position; leaving it takes its moves and
// marks off.
void boc_Mode(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0), mode = bd.get_Int(1), idx = bd.get_Int(2);
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    if (c.f.checked) {
        if ((mode < Mode_Game || mode > Mode_Study) && !(c.f.noneMode && mode == Mode_None)) {
            c.refuse(room, QStringLiteral("mode %1").arg(mode));
            return;
        }
        if (!c.index_Fits(*b, room, idx))
            return;
    }
    b->study.clear();
    b->marks.clear();
    b->mode = mode;
    b->idx = idx;
    c.relay(room, c.f.base + 28);
}

// [room, move] in a study.
void boc_Stone(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TStandinBocMove m = c.read_Move(bd.get_Seq(1));
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    if (c.f.checked && b->mode != Mode_Study) {
        c.refuse(room, QStringLiteral("study move in mode %1").arg(b->mode));
        return;
    }
    if (c.f.checked && c.f.studyLegal) {
        const auto g = c.s.games.constFind(c.key(b->vroom));
        if (!c.f.studyLegal(g == c.s.games.cend() ? QList<TStandinBocMove>() : g->moves, *b, m)) {
            c.refuse(room, QStringLiteral("study move not legal at move %1").arg(b->idx));
            return;
        }
    }
    b->study << m;
    c.relay(room, c.f.base + 30);
}

// [room, [text, x, y]] in a study; room alone clears the marks.
void boc_Mark(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const auto &mk = bd.get_Seq(1);
    const QString text = mk.get_Str(0);
    const QPoint at(mk.get_Int(1), mk.get_Int(2));
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    if (c.f.checked && (b->mode != Mode_Study || (c.f.markFits && !c.f.markFits(text, at.x(), at.y())))) {
        c.refuse(room, QStringLiteral("mark at %1,%2 in mode %3").arg(at.x()).arg(at.y()).arg(b->mode));
        return;
    }
    b->marks << std::make_pair(text, at);
    c.relay(room, c.f.base + 32);
}

void boc_ClrMark(TCall &c)
{
    const int room = c.q.msg.get_Bd().to_Int();
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    b->marks.clear();
    c.relay(room, c.f.base + 34);
}

// room: back to the start (in a study, the study moves go and the move stays).
void boc_ToStart(TCall &c)
{
    const int room = c.q.msg.get_Bd().to_Int();
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    if (b->mode == Mode_Study)
        b->study.clear();
    else
        b->idx = 0;
    c.relay(room, c.f.base + 40);
}

// [room, move]: back or on by one or five, to the end, to a move. In a study, back by one or
// five takes study moves off and the move stays.
void boc_ToMove(TCall &c, int answer)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0), idx = bd.get_Int(1);
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b)
        return;
    if (b->mode == Mode_Study) {
        const int n = answer - c.f.base;
        const int back = n == 36 ? 1 : n == 38 ? 5 : 0;
        if (c.f.checked && (back == 0 || b->study.isEmpty() || (c.f.studyBackAtMove && idx != b->idx))) {
            c.refuse(room, QStringLiteral("move %1 in a study at move %2 with %3 moves")
                               .arg(idx)
                               .arg(b->idx)
                               .arg(b->study.size()));
            return;
        }
        b->study.resize(qMax<qsizetype>(0, b->study.size() - back));
        c.relay(room, answer);
        return;
    }
    if (c.f.checked && !c.index_Fits(*b, room, idx))
        return;
    b->idx = idx;
    c.relay(room, answer);
}

// [room, move, author, record, marks, note] -> +50 with the diagram's new id, to the whole
// room; the author is the connection's user.
void boc_Dgm(TCall &c)
{
    const auto &bd = c.q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TStandinBocDgm d;
    d.idx = bd.get_Int(1);
    bd.get_Str(2);
    d.rec = bd.get_Str(3);
    d.marks = bd.get_Str(4);
    d.note = bd.get_Str(5);
    TStandinBocRoom *b = c.mng_Boc(room);
    if (!b || (c.f.dgmChecked && !c.index_Fits(*b, room, d.idx)))
        return;
    d.id = QString::fromLatin1(c.f.dgmId) + QString::number(c.s.nextDgm++);
    d.usid = c.q.conn.uid;
    b->dgms << d;
    if (auto g = c.s.games.find(c.key(b->vroom)); g != c.s.games.end())
        g->dgms << d;
    c.q.srv.note(QStringLiteral("%1: diagram %2 at move %3 in room %4").arg(c.tag(), d.id).arg(d.idx).arg(room));
    c.to_Room(room, QString(), c.f.base + 50,
              *ser_Seq(ser_Int(room), ser_Int(d.idx), ser_Str(d.id), ser_Str(d.usid), ser_Str(d.rec), ser_Str(d.marks),
                       ser_Str(d.note)));
}

// ---- entering

// The whole state of a virtual game or broadcast room to the one who entered it; false when
// the room is none of the family's.
bool enter(TCall &c, int room, const QStringList &users)
{
    if (const auto g = c.s.games.constFind(c.key(room)); g != c.s.games.cend()) {
        if (c.f.entryOpOnly && g->op != c.q.conn.uid)
            return true;
        auto r = ser_Seq(ser_Int(room));
        c.add_Info(*r, *g);
        r->add(ser_Int(g->state));
        r->add(ser_Bool(g->saved));
        r->add(ser_Str(g->result));
        r->add(ser_Str(g->boc));
        r->add(ser_Clock(g->clocks[0]));
        r->add(ser_Clock(g->clocks[1]));
        r->add(ser_Moves(g->moves));
        c.reply(c.f.base + 16, std::move(r));
        return true;
    }
    const auto b = c.s.bocs.constFind(c.key(room));
    if (b == c.s.bocs.cend())
        return false;
    const TStandinBocGame g = c.s.games.value(c.key(b->vroom));
    auto r = ser_Seq(ser_Int(b->vroom), ser_Int(room));
    c.add_Info(*r, g);
    r->add(ser_Int(g.state));
    if (c.q.conn.uid == b->mng) {
        r->add(ser_Users(users));
        r->add(ser_Moves(g.moves));
        r->add(ser_Dgms(b->dgms));
        r->add(ser_Clock(g.clocks[0]));
        r->add(ser_Clock(g.clocks[1]));
        r->add(ser_Str(g.result));
        c.reply(c.f.base + 57, std::move(r));
        c.to_Room(room, b->mng, c.f.base + 59, *ser_Seq(ser_Int(room), ser_Str(b->mng)));
        return true;
    }
    const TStandinAccount *a = c.q.srv.cfg.find_ById(b->mng);
    r->add(ser_Str(!c.f.mngWhenPresent || users.contains(b->mng) ? b->mng : QString()));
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
    r->add(ser_Clock(g.clocks[0]));
    r->add(ser_Clock(g.clocks[1]));
    r->add(ser_Str(g.result));
    c.q.srv.note(QStringLiteral("%1: viewer %2 entered broadcast %3").arg(c.tag(), c.q.conn.uid).arg(room));
    c.reply(c.f.base + 58, std::move(r));
    return true;
}

TStandinHandler enter_Before = nullptr;

// 0/904: the room family's entry, then the relay's.
void boc_Enter(TStandinReq &q)
{
    if (enter_Before)
        enter_Before(q);
    const int room = q.msg.get_BdSeq().get_Int(0);
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    const QStringList users = q.srv.room_Users(q.conn.srvIdx, room);
    if (!users.contains(q.conn.uid))
        return;
    for (const TStandinBocFamily *f : families()) {
        TCall c{q, *f, state(q.srv, *f)};
        if (enter(c, room, users))
            return;
    }
}

// The requests by their offset from the family's base.
bool serve(TCall &c, int n)
{
    switch (n) {
    case 0: vg_Create(c); return true;
    case 2: vg_Info(c); return true;
    case 4: vg_Start(c); return true;
    case 6: vg_Move(c); return true;
    case 7:
        if (!c.f.passes)
            return false;
        vg_Step<true>(c);
        return true;
    case 8: vg_Step<false>(c); return true;
    case 9:
        if (!c.f.comments)
            return false;
        vg_Comment(c);
        return true;
    case 10: vg_Over(c); return true;
    case 12: vg_Save(c); return true;
    case 14: vg_Leave<false>(c); return true;
    case 15: vg_Leave<true>(c); return true;
    case 17: vg_Auth(c); return true;
    case 20: boc_Create(c); return true;
    case 27: boc_Mode(c); return true;
    case 29: boc_Stone(c); return true;
    case 31: boc_Mark(c); return true;
    case 33: boc_ClrMark(c); return true;
    case 35:
    case 37:
    case 41:
    case 43:
    case 45:
    case 47: boc_ToMove(c, c.f.base + n + 1); return true;
    case 39: boc_ToStart(c); return true;
    case 49: boc_Dgm(c); return true;
    case 53: boc_Out<false>(c); return true;
    case 55: boc_Out<true>(c); return true;
    case 60: boc_ViewerOut(c); return true;
    default: return false;
    }
}

constexpr int Last_Offset = 60;

// A registered request: its family by its head.
void boc_Request(TStandinReq &q)
{
    const int head = q.msg.get_Head_Operation();
    for (const TStandinBocFamily *f : families())
        if (head >= f->base && head <= f->base + Last_Offset) {
            standin_BocRequest(q, *f);
            return;
        }
}

} // namespace standin_bocrelay

void standin_BocRegister(TStandinTable &t, const TStandinBocFamily &f, bool requests)
{
    using namespace standin_bocrelay;
    constexpr auto G = TStandinRole::Game;
    if (!families().contains(&f))
        families() << &f;
    // After the room family: its entry runs first.
    if (const TStandinHandler h = t.find(G, 0, 904); h && h != &boc_Enter)
        enter_Before = h;
    t.add(G, 0, 904, &boc_Enter);
    if (!requests)
        return;
    // The offsets serve() answers.
    for (int n :
         {0, 2, 4, 6, 7, 8, 9, 10, 12, 14, 15, 17, 20, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 53, 55, 60})
        if ((n != 7 || f.passes) && (n != 9 || f.comments))
            t.add(G, 0, f.base + n, &boc_Request);
}

bool standin_BocRequest(TStandinReq &q, const TStandinBocFamily &f)
{
    using namespace standin_bocrelay;
    if (q.msg.get_MsgKind() != 0)
        return false;
    const int n = q.msg.get_Head_Operation() - f.base;
    if (n < 0 || n > Last_Offset)
        return false;
    if (f.read)
        f.read(q);
    TCall c{q, f, state(q.srv, f)};
    return serve(c, n);
}

QList<TStandinBocRecord> &standin_BocSaved(TStandinServer &srv, const TStandinBocFamily &f, int srvIdx)
{
    return standin_bocrelay::state(srv, f).saved[srvIdx];
}

TStandinBocRecord standin_BocRecordOf(const TStandinBocGame &g, const QString &id)
{
    TStandinBocRecord r;
    r.id = id;
    r.date = QDate::currentDate().toString(Qt::ISODate);
    r.game = g.texts[6].isEmpty() ? g.desc : g.texts[6];
    r.first = g.texts[0];
    r.firstLv = g.texts[2];
    r.second = g.texts[3];
    r.secondLv = g.texts[5];
    r.result = g.result;
    r.moves = int(g.moves.size());
    for (const TStandinBocDgm &d : g.dgms)
        r.dgms << TStandinBocRecord::TDgm{d.idx, d.id, d.rec, d.marks, d.note};
    return r;
}
