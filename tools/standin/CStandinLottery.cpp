// Lottery, reward boxes, room bets, web-broadcast rooms and the face and nickname props, as the
// stand-in serves them. Amounts are copper; balances change in the purses of the trade state.
#include "CStandinLottery.h"

#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <map>
#include <memory>

namespace standin_lottery {

constexpr int RMTP_LOTTERY = 21, RMTP_RWDBOX = 22, RMTP_NTBOC = 24;
constexpr int ERR_Closed = 15001, ERR_BadRequest = 15002, ERR_NoCopper = 18003, ERR_NoProps = 15004;
constexpr int ERR_NoBox = 16001, ERR_BoxDone = 16002;
constexpr int BET_Over = 12001, BET_NoCopper = 12003, BET_BadRequest = 12004, BET_OtherSide = 12005, BET_Times = 12007;
constexpr int STS_NotOwned = 3, STS_Bad = 4;

struct TLotRoom
{
    // The turn now running; a draw reports this number and then raises it by one.
    int turn = 1;
    bool canbuy = true;
    // Symbol drawn in the turn before; 0 stands for no winner, or no draw yet.
    int last = 0;
    // Seconds told to an entrant while buying is open; 60 also serves as the mark that no other
    // value has been set.
    int seconds = 60;
    QMap<int, qint64> all;                             // symbol 0-3 -> stones
    QHash<QString, QMap<int, QPair<qint64, int>>> own; // user -> symbol -> stones, props
};

struct TReward
{
    QString nick;
    int prize = 0;
};

struct TRwdRoom
{
    // The first three are the turn number, its boxes and the boxes still closed. next is the
    // position in the prize list, which a new turn does not set back.
    int turn = 0, all = 0, left = 0, next = 0;
    QList<TReward> list;
    // Boxes opened per user in this turn; emptied by standin_RewardTurn, which is what lets a user
    // open one again.
    QHash<QString, int> opened;
};

struct TBet
{
    QString nick;
    // Sum of the user's stakes in one area, not the last stake alone.
    qint64 amount = 0;
    // side 0 marks a fresh entry without a bet; bet_Place sets it to 1 or 2, and from then on the
    // user is bound to that side in the area.
    int times = 0, props = 0, side = 0;
};

struct TBetRoom
{
    // now is the area that takes bets, counted from 1. status 2 means open and 3 over; bet_Place
    // accepts a stake in state 2 only.
    int areas = 1, now = 1, status = 2;
    QString fst, sct;
    QMap<int, QMap<QString, TBet>> bets; // area -> user -> bet
};

// The hashes are keyed by room number alone, so rooms with the same number on two of the game
// servers share one state.
struct TEnt
{
    QHash<int, TLotRoom> lot;
    QHash<int, TRwdRoom> rwd;
    QHash<int, TBetRoom> bet;
    QHash<int, QString> urls; // web-broadcast room -> address
    // Counts the web-broadcast rooms made so far and is not lowered by a deletion, so a deleted
    // room's number is not handed out again.
    int nextBoc = 0;
};

// The states are held by pointer, so a reference from ent() stays good when another server's state
// is added.
std::map<const TStandinServer *, std::unique_ptr<TEnt>> &states()
{
    static std::map<const TStandinServer *, std::unique_ptr<TEnt>> s;
    return s;
}

TEnt &ent(TStandinServer &srv)
{
    auto &s = states();
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TEnt>()).first;
        // Drops the state with its server. Without this a later server at the same address would
        // inherit old rooms and bets. The pointer serves as a key here and is not followed, as the
        // object is already being destroyed.
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { states().erase(p); });
    }
    return *it->second;
}

// Falls back to the user id when no account has it, so messages still carry a name.
QString nick_Of(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

// Roles 8 and 9 count as managers; a user without an account does not.
bool is_Manager(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a && (a->role == 8 || a->role == 9);
}

// The room of that number on the connection's server, or null.
TStandinServer::TRoomState *room_Of(TStandinReq &q, int room)
{
    // The index is checked before it is used below. A connection without a logged-in user gets
    // null too, which spares the callers that test of their own.
    if (q.conn.srvIdx < 0 || q.conn.uid.isEmpty())
        return nullptr;
    auto &rooms = q.srv.srv_States[size_t(q.conn.srvIdx)]->rooms;
    auto it = rooms.find(room);
    // The pointer leads into the server's own room table, so it must not be used after the room is
    // removed.
    return it == rooms.end() ? nullptr : &*it;
}

// Reads a stake sent as text. Anything that is not a whole number above zero gives -1: " 250 "
// gives 250, while "0", "-5" and "abc" give -1.
qint64 amount_Of(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : -1;
}

// Every connection of a user on the game servers.
QList<TStandinConn *> conns_Of(TStandinServer &srv, const QString &uid)
{
    QList<TStandinConn *> out;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.constFind(uid);
        // A user entry may stand without a connection; such entries are passed over, so the
        // callers can dereference each pointer.
        if (u != st->users.cend() && u->conn)
            out << u->conn.data();
    }
    return out;
}

// Sends to every user in a room of that number, on any server.
void to_Room(TStandinServer &srv, int room, int kind, int msgid, const TTENRONETSERObject &body)
{
    // The body is only borrowed, so one message can go out on several servers; the caller keeps it
    // alive until this returns.
    for (size_t i = 0; i < srv.srv_States.size(); ++i)
        if (srv.srv_States[i]->rooms.contains(room))
            srv.send_ToRoom(int(i), room, kind, msgid, body);
}

// ---- lottery

int lot_Price(const TStandinServer &srv)
{
    // Copper per stone, 100 unless the parameter says otherwise. It is read at each call, so a
    // draw pays by the price at the draw and not the one at the purchase.
    return srv.cfg.param_Int(QStringLiteral("pmt_lotprc"), 100);
}

// Gives a row for each symbol from 0, the pool, to 3, even when nothing was bought on it. Stones
// go out as text because they are 64-bit and the integers here are not.
std::unique_ptr<TTENRONETSERSequenceObject> lot_All(const TLotRoom &l)
{
    auto q = ser_Seq();
    for (int s = 0; s <= 3; ++s)
        q->add(ser_Seq(ser_Int(s), ser_Str(QString::number(l.all.value(s))), ser_Int(0)));
    return q;
}

// Unlike lot_All this has rows only for symbols the user has bought on; a user without stones gets
// an empty list.
std::unique_ptr<TTENRONETSERSequenceObject> lot_Own(const TLotRoom &l, const QString &uid)
{
    auto q = ser_Seq();
    const auto own = l.own.value(uid);
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        q->add(ser_Seq(ser_Int(it.key()), ser_Str(QString::number(it.value().first)), ser_Int(it.value().second)));
    return q;
}

// 0/211 [I room, I symbol, I count, I props] -> 1/212 the same, or 1/213 [I room, I error].
void lot_Buy(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), symbol = bd.get_Int(1), count = bd.get_Int(2), props = bd.get_Int(3);
    TEnt &e = ent(q.srv);
    auto *r = room_Of(q, room);
    auto refuse = [&](int code) {
        q.srv.note(QStringLiteral("lottery: %1 refused in room %2 (%3)").arg(q.conn.uid).arg(room).arg(code));
        q.srv.send(q.conn, 1, 213, ser_Seq(ser_Int(room), ser_Int(code)));
    };
    // The user must be in the room, and the room must have lottery state, which the first entry
    // creates.
    if (!r || !e.lot.contains(room) || !r->users.contains(q.conn.uid))
        return refuse(ERR_BadRequest);
    TLotRoom &l = e.lot[room];
    if (!l.canbuy)
        return refuse(ERR_Closed);
    // Symbol 0 is the pool and cannot be bought. A count of 0 passes only together with a prop,
    // and a negative count must stop here, as it would turn the cost into a gain.
    if (symbol < 1 || symbol > 3 || count < 0 || (count == 0 && props == 0))
        return refuse(ERR_BadRequest);
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    // Widened before multiplying, so a large count cannot overflow the cost and slip past the
    // copper test.
    const qint64 cost = qint64(count) * lot_Price(q.srv);
    if (p.copper < cost)
        return refuse(ERR_NoCopper);
    if (props != 0 && p.props.value(props) <= 0)
        return refuse(ERR_NoProps);
    // All refusals lie above this line, so a refused purchase changes neither the purse nor the
    // totals.
    p.copper -= cost;
    // A prop used up is removed from the map rather than left with a count of zero.
    if (props != 0 && --p.props[props] <= 0)
        p.props.remove(props);
    // Stones add up over several purchases on one symbol, while the prop is replaced by the latest
    // one: 2 stones and then 3 more make 5.
    auto &mine = l.own[q.conn.uid][symbol];
    mine.first += count;
    if (props != 0)
        mine.second = props;
    // The room total must grow by the same count as the user's own stones, since the room sees
    // this one.
    l.all[symbol] += count;
    q.srv.note(QStringLiteral("lottery: %1 bought %2 on %3 props %4 in room %5")
                   .arg(q.conn.uid)
                   .arg(count)
                   .arg(symbol)
                   .arg(props)
                   .arg(room));
    q.srv.send(q.conn, 1, 212, ser_Seq(ser_Int(room), ser_Int(symbol), ser_Int(count), ser_Int(props)));
    standin_PushHoldings(q.srv, q.conn.uid);
    // Sent after the totals have changed, so the room, the buyer included, gets the new stones.
    to_Room(q.srv, room, 1, 214, *ser_Seq(ser_Int(room), ser_Bool(l.canbuy), lot_All(l)));
}

// ---- reward boxes

// 0/219 I room -> 1/220 [I room, I turn, I reward, S gold, S silver, S copper], then 1/222 to
// the room; 1/221 [I room, I error] when no box is left, the own box is taken or copper lacks.
void rwd_Open(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TEnt &e = ent(q.srv);
    auto *r = room_Of(q, room);
    auto refuse = [&](int code) {
        q.srv.note(QStringLiteral("reward: %1 refused in room %2 (%3)").arg(q.conn.uid).arg(room).arg(code));
        q.srv.send(q.conn, 1, 221, ser_Seq(ser_Int(room), ser_Int(code)));
    };
    // Reward state exists once someone has entered the room or a turn was started for it.
    if (!r || !e.rwd.contains(room) || !r->users.contains(q.conn.uid))
        return refuse(ERR_BadRequest);
    TRwdRoom &w = e.rwd[room];
    if (w.left <= 0)
        return refuse(ERR_NoBox);
    // One box per user and turn. It is counted by user id, so leaving and entering again gives no
    // second box.
    if (w.opened.value(q.conn.uid) >= 1)
        return refuse(ERR_BoxDone);
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    const int price = q.srv.cfg.param_Int(QStringLiteral("pmt_boxprc"), 1000);
    // The full price must be in the purse beforehand, even if the prize would cover it.
    if (p.copper < price)
        return refuse(ERR_NoCopper);
    // Prizes are a comma-separated list in copper. Splitting gives at least one entry even for an
    // empty text, so the remainder below has no zero divisor; an entry that is no number counts as
    // 0.
    const QStringList prizes =
        q.srv.cfg.params.value(QStringLiteral("reward.prizes"), QStringLiteral("2000")).split(QLatin1Char(','));
    // Prizes are dealt in list order and start over at the end: with "500,2000,0" four boxes give
    // 500, 2000, 0 and 500. The order is fixed, so results can be foretold.
    const int prize = prizes.value(w.next++ % int(prizes.size())).toInt();
    // Price and prize are booked in one step: with price 1000 and prize 2000 the purse gains 1000,
    // with prize 0 it loses 1000.
    p.copper += prize - price;
    w.left -= 1;
    w.opened[q.conn.uid] += 1;
    const QString nick = nick_Of(q.srv, q.conn.uid);
    // Kept for those who enter later; standin_EntRoomIn lists these rewards in its notice.
    w.list << TReward{nick, prize};
    q.srv.note(QStringLiteral("reward: %1 opened a box in room %2: %3").arg(q.conn.uid).arg(room).arg(prize));
    // The reply carries the balances after the booking, so it has to come after the purse change.
    q.srv.send(q.conn, 1, 220,
               ser_Seq(ser_Int(room), ser_Int(w.turn), ser_Int(prize), ser_Str(QString::number(p.gold)),
                       ser_Str(QString::number(p.silver)), ser_Str(QString::number(p.copper))));
    // The opener's country and club as his user record has them (the first flag, no club).
    to_Room(q.srv, room, 1, 222,
            *ser_Seq(ser_Int(room), ser_Int(w.turn), ser_Int(w.left), ser_Int(100), ser_Int(0), ser_Str(nick),
                     ser_Int(prize)));
}

// ---- room bets

TBetRoom *bet_Room(TStandinServer &srv, int room)
{
    // Bet state is made on first use from the room's parameter and kept from then on; a later
    // change of the parameter does not reach a room already made. Do not store the returned
    // pointer, as it leads into a hash that grows with each new room.
    TEnt &e = ent(srv);
    if (!e.bet.contains(room)) {
        const QStringList f = srv.cfg.params.value(QStringLiteral("bet.%1").arg(room)).split(QLatin1Char(','));
        // An unset parameter splits into a single empty field and so ends here: the room takes no
        // bets.
        if (f.size() < 2)
            return nullptr;
        TBetRoom b;
        b.fst = f[0];
        b.sct = f[1];
        // Limits the areas to 1 to 5: a missing or unreadable third field gives 1, and 9 gives 5.
        b.areas = std::clamp(f.value(2, QStringLiteral("1")).toInt(), 1, 5);
        e.bet.insert(room, b);
    }
    return &e.bet[room];
}

// Lists the bets of one side in the order of user ids. Entries with side 0 are left out, as
// callers ask for sides 1 to 3. The level is 0 for a user without an account.
std::unique_ptr<TTENRONETSERSequenceObject> bet_Side(const TStandinServer &srv, const QMap<QString, TBet> &bets,
                                                     int side)
{
    auto q = ser_Seq();
    for (auto it = bets.cbegin(); it != bets.cend(); ++it)
        if (it->side == side) {
            const TStandinAccount *a = srv.cfg.find_ById(it.key());
            q->add(ser_Seq(ser_Str(it.key()), ser_Str(it->nick), ser_Int(a ? a->level : 0),
                           ser_Str(QString::number(it->amount)), ser_Int(it->times), ser_Int(0), ser_Int(it->props)));
        }
    return q;
}

// 0/3102 [I room, I mark] -> 1/3103 the room's settlement record.
void bet_Record(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), mark = bd.get_Int(1);
    TBetRoom *b = bet_Room(q.srv, room);
    if (!b || q.conn.uid.isEmpty())
        return;
    auto areas = ser_Seq();
    for (int a = 1; a <= b->areas; ++a) {
        // value() reads a copy and leaves the map alone, so asking for the record does not create
        // areas nobody has bet in.
        const auto bets = b->bets.value(a);
        // bet_Place takes sides 1 and 2 only, so the third list is empty; the record still has its
        // place.
        areas->add(ser_Seq(ser_Int(a), bet_Side(q.srv, bets, 1), bet_Side(q.srv, bets, 2), bet_Side(q.srv, bets, 3)));
    }
    q.srv.send(q.conn, 1, 3103,
               ser_Seq(ser_Int(mark), ser_Int(room), ser_Int(b->areas), ser_Int(b->now), ser_Int(b->status), ser_Int(3),
                       ser_Str(b->fst), ser_Str(QStringLiteral("10")), ser_Str(QStringLiteral("210")), ser_Str(b->sct),
                       ser_Str(QStringLiteral("11")), ser_Str(QStringLiteral("012")), std::move(areas)));
}

// 0/3104 [I room, I side, S amount, I props] -> 1/3101 to everyone on the server, or 1/3105
// [I room, I error]. Checked: the room takes bets, the state is open, one side per user, the
// stake within the copper, the number of bets per area.
void bet_Place(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), side = bd.get_Int(1), props = bd.get_Int(3);
    const QString amountText = bd.get_Str(2);
    TBetRoom *b = bet_Room(q.srv, room);
    auto refuse = [&](int code) {
        q.srv.note(QStringLiteral("bet: %1 refused in room %2 (%3)").arg(q.conn.uid).arg(room).arg(code));
        q.srv.send(q.conn, 1, 3105, ser_Seq(ser_Int(room), ser_Int(code)));
    };
    // Without a login there is no purse to charge, so the request is dropped without an error
    // reply.
    if (q.conn.uid.isEmpty())
        return;
    if (!b || (side != 1 && side != 2))
        return refuse(BET_BadRequest);
    if (b->status != 2)
        return refuse(BET_Over);
    // A stake of exactly "0" is allowed when a prop comes with it; otherwise amount_Of turns it
    // into -1, which is refused next.
    const qint64 amount = amountText == QLatin1String("0") && props != 0 ? 0 : amount_Of(amountText);
    if (amount < 0)
        return refuse(BET_BadRequest);
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    if (p.copper < amount)
        return refuse(BET_NoCopper);
    // Creates the user's entry in the current area if there is none; its side of 0 lets the first
    // bet choose freely.
    TBet &mine = b->bets[b->now][q.conn.uid];
    if (mine.side != 0 && mine.side != side)
        return refuse(BET_OtherSide);
    // Three bets per user and area by default; the test comes before the count is raised, so the
    // third passes and the fourth is refused.
    if (mine.times >= q.srv.cfg.param_Int(QStringLiteral("bet_area_maxct"), 3))
        return refuse(BET_Times);
    p.copper -= amount;
    mine.nick = nick_Of(q.srv, q.conn.uid);
    mine.side = side;
    // Stakes on the same side add up: 200 and then 300 stand as 500, and that sum is what settling
    // doubles.
    mine.amount += amount;
    mine.times += 1;
    // The first prop stays with the entry; later ones do not replace it.
    if (mine.props == 0)
        mine.props = props;
    q.srv.note(QStringLiteral("bet: %1 room %2 side %3 amount %4 props %5")
                   .arg(q.conn.uid)
                   .arg(room)
                   .arg(side)
                   .arg(amountText)
                   .arg(props));
    standin_PushHoldings(q.srv, q.conn.uid);
    // Carries this one stake and not the user's sum, so a receiver has to add it to what it holds.
    const auto body = ser_Seq(ser_Int(room), ser_Int(b->now), ser_Int(b->status), ser_Str(q.conn.uid),
                              ser_Str(mine.nick), ser_Int(side), ser_Str(QString::number(amount)), ser_Int(props));
    for (size_t i = 0; i < q.srv.srv_States.size(); ++i)
        q.srv.send_ToSrv(int(i), 1, 3101, *body);
}

// ---- web-broadcast rooms

// 0/1180 [I game kind, S address, S message]: a manager's new room, announced on his server.
void boc_Create(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0);
    const QString url = bd.get_Str(1), msg = bd.get_Str(2);
    // Anyone but a logged-in manager is ignored without a reply. The server index is needed for
    // the announcement below.
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0 || !is_Manager(q.srv, q.conn.uid))
        return;
    TEnt &e = ent(q.srv);
    TStandinRoom r;
    r.kind = std::clamp(kind, 0, 4);
    // Numbers run upward from the parameter: 900, 901 and so on by default.
    r.num = q.srv.cfg.param_Int(QStringLiteral("netboc_first"), 900) + e.nextBoc++;
    // The type decides which entry notice the room gives and whether boc_Describe and boc_Delete
    // will touch it.
    r.type = RMTP_NTBOC;
    r.desc = msg;
    // The address is kept beside the room record and reaches a user only on entry, in 1/1181.
    e.urls.insert(r.num, url);
    q.srv.note(QStringLiteral("netboc: room %1 made by %2 at %3").arg(r.num).arg(q.conn.uid, url));
    q.srv.announce_Room(q.conn.srvIdx, r);
}

// 0/1184 [I room, S message]: the room's new message, announced as a room update, or with the
// parameter netboc_props as a room property update 1/119 [[room, [[6, message]]]].
void boc_Describe(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString msg = bd.get_Str(1);
    auto *r = room_Of(q, room);
    // The type test keeps a manager from changing other kinds of rooms through this request.
    if (!r || r->cfg.type != RMTP_NTBOC || !is_Manager(q.srv, q.conn.uid))
        return;
    q.srv.note(QStringLiteral("netboc: room %1 message \"%2\"").arg(room).arg(msg));
    if (q.srv.cfg.param_Int(QStringLiteral("netboc_props"), 0) != 0) {
        // The property update does not pass through announce_Room, so the room's record has to be
        // changed here for later entrants to get the new message.
        r->cfg.desc = msg;
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119,
                         *ser_Seq(ser_Seq(ser_Int(room), ser_Seq(ser_Seq(ser_Int(6), ser_Str(msg))))));
        return;
    }
    // Works on a copy, which leaves the change of the stored room to announce_Room.
    TStandinRoom c = r->cfg;
    c.desc = msg;
    q.srv.announce_Room(q.conn.srvIdx, c);
}

// 0/1183 I room: the room goes; everyone on the server hears 0/991.
void boc_Delete(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    auto *r = room_Of(q, room);
    if (!r || r->cfg.type != RMTP_NTBOC || !is_Manager(q.srv, q.conn.uid))
        return;
    // Removes the address with the room, so it does not pile up in the state.
    ent(q.srv).urls.remove(room);
    q.srv.note(QStringLiteral("netboc: room %1 deleted").arg(room));
    q.srv.remove_Room(q.conn.srvIdx, room);
}

// ---- face and nickname props

// 0/3215 [I mark, I props, S text] -> 1/3216 the same, or 1/3214 [I mark, I props, I error];
// a new nickname is told to everyone as a user update (2/105).
void sts_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int mark = bd.get_Int(0), props = bd.get_Int(1);
    const QString text = bd.get_Str(2).trimmed();
    if (q.conn.uid.isEmpty())
        return;
    auto refuse = [&](int code) {
        q.srv.note(QStringLiteral("props: %1 refused %2 (%3)").arg(q.conn.uid).arg(props).arg(code));
        q.srv.send(q.conn, 1, 3214, ser_Seq(ser_Int(mark), ser_Int(props), ser_Int(code)));
    };
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    // 3001 changes the face and 3002 the nickname; other props have no use here.
    if (props != 3001 && props != 3002)
        return refuse(STS_Bad);
    if (p.props.value(props) <= 0)
        return refuse(STS_NotOwned);
    TStandinAccount *a = nullptr;
    // find_ById gives a read-only account, so the list is searched for one that can be changed.
    for (TStandinAccount &acc : q.srv.cfg.accounts)
        if (acc.id == q.conn.uid)
            a = &acc;
    // The text was trimmed above, so one of blanks only counts as empty; the limit is 20
    // characters.
    if (!a || text.isEmpty() || text.size() > 20)
        return refuse(STS_Bad);
    if (props == 3002) {
        const TStandinAccount *other = q.srv.cfg.find_ByNick(text);
        // A nickname held by another account is refused, since mails can be addressed by nickname.
        // The user's own present name passes.
        if (other && other->id != a->id)
            return refuse(STS_Bad);
        a->nick = text;
    } else {
        a->face = text;
    }
    // The prop is spent only after every check has passed, so a refused change costs nothing.
    if (--p.props[props] <= 0)
        p.props.remove(props);
    q.srv.note(QStringLiteral("props: %1 %2 -> %3").arg(q.conn.uid, props == 3002 ? "nick" : "face", text));
    q.srv.send(q.conn, 1, 3216, ser_Seq(ser_Int(mark), ser_Int(props), ser_Str(text)));
    // Runs for a new face as well. The user record is built after the change, so it holds the new
    // values.
    for (size_t i = 0; i < q.srv.srv_States.size(); ++i)
        if (q.srv.srv_States[i]->users.contains(q.conn.uid))
            q.srv.send_ToSrv(int(i), 2, 105, *q.srv.rec_User(q.conn.uid), q.conn.uid);
}

} // namespace standin_lottery

bool standin_EntRoomIn(TStandinReq &q, int room)
{
    using namespace standin_lottery;
    auto *r = room_Of(q, room);
    if (!r)
        return false;
    TEnt &e = ent(q.srv);
    // Builds a fresh list at each call, because the message takes the list over.
    auto users = [&] {
        auto u = ser_Seq();
        for (const QString &id : r->users)
            u->add(ser_Str(id));
        return u;
    };
    switch (r->cfg.type) {
    case RMTP_LOTTERY: {
        // The index operator creates the state on the first entry; until then buying, drawing and
        // closing find no lottery.
        TLotRoom &l = e.lot[room];
        // A room still at the initial 60 takes its seconds from the parameter; any other value,
        // such as one set by a draw, stays.
        if (l.seconds == 60)
            l.seconds = q.srv.cfg.param_Int(QStringLiteral("lottery.seconds"), 60);
        // With buying closed the entrant gets -1 in place of the seconds.
        q.srv.send(q.conn, 1, 210,
                   ser_Seq(ser_Int(room), ser_Int(l.turn), ser_Bool(l.canbuy), ser_Int(l.last),
                           ser_Int(l.canbuy ? l.seconds : -1), users(), lot_All(l), lot_Own(l, q.conn.uid)));
        return true;
    }
    case RMTP_RWDBOX: {
        // A room entered before its first turn has turn 0 and no boxes, so opening is refused
        // until standin_RewardTurn.
        TRwdRoom &w = e.rwd[room];
        auto rw = ser_Seq();
        for (const TReward &x : w.list)
            rw->add(ser_Seq(ser_Int(0), ser_Int(0), ser_Str(x.nick), ser_Int(x.prize)));
        q.srv.send(q.conn, 1, 218,
                   ser_Seq(ser_Int(room), ser_Int(w.turn), ser_Int(w.all), ser_Int(w.left), users(), std::move(rw)));
        return true;
    }
    case RMTP_NTBOC:
        q.srv.send(q.conn, 1, 1181,
                   ser_Seq(ser_Int(room), ser_Int(r->cfg.kind), ser_Str(e.urls.value(room)), ser_Str(r->cfg.desc)));
        return true;
    default: return false;
    }
}

bool standin_LotteryDraw(TStandinServer &srv, int room, int symbol, int seconds)
{
    using namespace standin_lottery;
    TEnt &e = ent(srv);
    if (!e.lot.contains(room))
        return false;
    TLotRoom &l = e.lot[room];
    // Kept because the messages below name the turn that ends, while l.turn already moves on.
    const int turn = l.turn;
    const int price = lot_Price(srv);
    if (symbol >= 1 && symbol <= 3) {
        for (auto it = l.own.begin(); it != l.own.end(); ++it) {
            const qint64 n = it->value(symbol).first;
            if (n <= 0)
                continue;
            // Each stone on the drawn symbol pays twice the price: 5 stones at 100 give 1000
            // copper. The stake left the purse at the purchase, so the net gain is 500.
            const qint64 won = n * price * 2;
            standin_Purse(srv, it.key()).copper += won;
            srv.note(QStringLiteral("lottery: %1 won %2 in room %3").arg(it.key()).arg(won).arg(room));
            // A winner hears of it on each of his connections; one who is offline still has the
            // copper booked.
            for (TStandinConn *c : conns_Of(srv, it.key()))
                srv.send(*c, 1, 215, ser_Seq(ser_Int(room), ser_Int(turn), ser_Int(symbol), ser_Int(int(won))));
            standin_PushHoldings(srv, it.key());
        }
        l.own.clear();
        l.all.clear();
    } else {
        // No winner: the stones go to the pool of the next turn.
        const qint64 carried = l.all.value(1) + l.all.value(2) + l.all.value(3);
        l.all.clear();
        l.all[0] = carried;
        // A symbol outside 1 to 3 is reported and stored as 0.
        symbol = 0;
    }
    l.last = symbol;
    l.turn = turn + 1;
    // A negative value ends the lottery, and lot_Buy then refuses; 0 or more opens the next turn,
    // also after standin_LotteryClose.
    l.canbuy = seconds >= 0;
    l.seconds = seconds;
    srv.note(QStringLiteral("lottery: room %1 turn %2 drew %3").arg(room).arg(turn).arg(symbol));
    to_Room(srv, room, 1, 216, *ser_Seq(ser_Int(room), ser_Int(turn), ser_Int(symbol), ser_Int(seconds), lot_All(l)));
    return true;
}

bool standin_LotteryClose(TStandinServer &srv, int room)
{
    using namespace standin_lottery;
    TEnt &e = ent(srv);
    if (!e.lot.contains(room))
        return false;
    // Only the flag changes. Stones and turn stay as they are for the draw that follows.
    e.lot[room].canbuy = false;
    srv.note(QStringLiteral("lottery: room %1 closed buying").arg(room));
    to_Room(srv, room, 1, 214, *ser_Seq(ser_Int(room), ser_Bool(false), ser_Null()));
    return true;
}

bool standin_RewardTurn(TStandinServer &srv, int room, int boxes)
{
    using namespace standin_lottery;
    TEnt &e = ent(srv);
    // A room counts as known through its state or through a server's room of this type, so a turn
    // can start before anyone has entered.
    bool known = e.rwd.contains(room);
    for (const auto &st : srv.srv_States)
        if (const auto it = st->rooms.constFind(room); it != st->rooms.cend() && it->cfg.type == RMTP_RWDBOX)
            known = true;
    if (!known)
        return false;
    TRwdRoom &w = e.rwd[room];
    w.turn += 1;
    w.all = w.left = boxes;
    w.list.clear();
    // Clears the per-user count together with the list, so everyone may open one box in the new
    // turn.
    w.opened.clear();
    srv.note(QStringLiteral("reward: room %1 turn %2 with %3 boxes").arg(room).arg(w.turn).arg(boxes));
    for (size_t i = 0; i < srv.srv_States.size(); ++i)
        srv.send_ToSrv(int(i), 1, 225, *ser_Seq(ser_Int(room), ser_Int(w.turn), ser_Int(boxes)));
    return true;
}

bool standin_BetSettle(TStandinServer &srv, int room, int winner)
{
    using namespace standin_lottery;
    TBetRoom *b = bet_Room(srv, room);
    if (!b)
        return false;
    // Only the current area is paid. The stake was taken when the bet was placed, so 300 staked
    // brings 600 back, a net gain of 300; a bet made with a prop alone pays 0.
    for (auto it = b->bets[b->now].begin(); it != b->bets[b->now].end(); ++it)
        if (it->side == winner) {
            standin_Purse(srv, it.key()).copper += it->amount * 2;
            standin_PushHoldings(srv, it.key());
        }
    // From here on bet_Place answers BET_Over, while bet_Record still serves the bets with the new
    // state.
    b->status = 3;
    srv.note(QStringLiteral("bet: room %1 settled, side %2 won").arg(room).arg(winner));
    return true;
}

void reg_StandinLottery(TStandinTable &t)
{
    using namespace standin_lottery;
    const TStandinRole G = TStandinRole::Game;
    // Ties the request ids to their handlers, all for the game role and message kind 0. Draws,
    // turns and settlements have no id here and are started by direct calls.
    t.add(G, 0, 211, &lot_Buy);
    t.add(G, 0, 219, &rwd_Open);
    t.add(G, 0, 3102, &bet_Record);
    t.add(G, 0, 3104, &bet_Place);
    t.add(G, 0, 1180, &boc_Create);
    t.add(G, 0, 1184, &boc_Describe);
    t.add(G, 0, 1183, &boc_Delete);
    t.add(G, 0, 3215, &sts_Info);
}
