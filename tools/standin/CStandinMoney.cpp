// Money: holdings, conversion between the kinds, money sent to another account, and the fee
// of a paid room, which the server asks for before letting the user in.
#include "CStandinTrade.h"

namespace standin_money {
constexpr int MNY_NotEnough = 18003;
constexpr int MNY_BadRequest = 18001;
constexpr int MNY_NoUser = 18004;

qint64 *kind_Of(TStandinPurse &p, int kind)
{
    switch (kind) {
    case 1: return &p.gold;
    case 2: return &p.silver;
    case 3: return &p.copper;
    case 4: return &p.dmd;
    default: return nullptr;
    }
}

qint64 amount_Of(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok && v > 0 ? v : -1;
}

std::unique_ptr<TTENRONETSERSequenceObject> holdings(const QString &uid, const TStandinPurse &p)
{
    return ser_Seq(ser_Str(uid), ser_Str(QString::number(p.gold)), ser_Str(QString::number(p.silver)),
                   ser_Str(QString::number(p.copper)));
}

// 0/3000 S user -> 1/3001 [S user, S gold, S silver, S copper] of the own account.
void mny_Holdings(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    q.srv.send(q.conn, 1, 3001, holdings(q.conn.uid, standin_Purse(q.srv, q.conn.uid)));
}

// 0/3002 [S user, I from, I to, S amount] -> 1/3003 holdings; one to one (param rate.<from><to>).
void mny_Convert(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int from = bd.get_Int(1), to = bd.get_Int(2);
    const qint64 amount = amount_Of(bd.get_Str(3));
    if (q.conn.uid.isEmpty())
        return;
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    qint64 *src = kind_Of(p, from), *dst = kind_Of(p, to);
    if (!src || !dst || src == dst || amount <= 0) {
        q.srv.send_Error(q.conn, MNY_BadRequest);
        return;
    }
    if (*src < amount) {
        q.srv.send_Error(q.conn, MNY_NotEnough);
        return;
    }
    const int rate = q.srv.cfg.param_Int(QStringLiteral("rate.%1%2").arg(from).arg(to), 1);
    *src -= amount;
    *dst += amount * rate;
    q.srv.send(q.conn, 1, 3003, holdings(q.conn.uid, p));
}

// 0/3004 [S sender, S addressee, B addressee is an id, I kind, S amount]
// -> 1/3006 to the sender, 1/3005 to the addressee when online.
void mny_Send(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString from = bd.get_Str(0);
    const QString to = bd.get_Str(1);
    const bool byid = bd.get_Bool(2);
    const int kind = bd.get_Int(3);
    const QString amountText = bd.get_Str(4);
    const qint64 amount = amount_Of(amountText);
    if (q.conn.uid.isEmpty())
        return;
    q.srv.note(QStringLiteral("money 2402: from=%1 to=%2 byid=%3 kind=%4 amount=%5 items=%6")
                   .arg(from, to, byid ? QStringLiteral("1") : QStringLiteral("0"))
                   .arg(kind)
                   .arg(amountText)
                   .arg(bd.count()));
    // Nobody sends in another user's name.
    if (from != q.conn.uid) {
        q.srv.send_Error(q.conn, MNY_BadRequest);
        return;
    }
    const TStandinAccount *a = byid ? q.srv.cfg.find_ById(to) : q.srv.cfg.find_ByNick(to);
    if (!a || a->id == q.conn.uid) {
        q.srv.send_Error(q.conn, MNY_NoUser);
        return;
    }
    TStandinPurse &mine = standin_Purse(q.srv, q.conn.uid);
    TStandinPurse &theirs = standin_Purse(q.srv, a->id);
    qint64 *src = kind_Of(mine, kind), *dst = kind_Of(theirs, kind);
    if (!src || amount <= 0) {
        q.srv.send_Error(q.conn, MNY_BadRequest);
        return;
    }
    if (*src < amount) {
        q.srv.send_Error(q.conn, MNY_NotEnough);
        return;
    }
    *src -= amount;
    *dst += amount;
    q.srv.note(QStringLiteral("money: %1 sent %2 of kind %3 to %4").arg(q.conn.uid, amountText).arg(kind).arg(a->id));
    auto bal = [](const TStandinPurse &p) {
        return std::array<QString, 3>{QString::number(p.gold), QString::number(p.silver), QString::number(p.copper)};
    };
    const auto m = bal(mine);
    q.srv.send(q.conn, 1, 3006,
               ser_Seq(ser_Str(a->id), ser_Int(kind), ser_Str(amountText), ser_Str(m[0]), ser_Str(m[1]), ser_Str(m[2]),
                       ser_Str(QStringLiteral("0"))));
    const auto t = bal(theirs);
    for (const auto &st : q.srv.srv_States) {
        const auto u = st->users.constFind(a->id);
        if (u != st->users.cend() && u->conn)
            q.srv.send(*u->conn, 1, 3005,
                       ser_Seq(ser_Str(q.conn.uid), ser_Int(kind), ser_Str(amountText), ser_Str(t[0]), ser_Str(t[1]),
                               ser_Str(t[2]), ser_Str(QStringLiteral("0"))));
    }
}

// The fee of a room on a server: the one its maker set, else param fee.<room>=<money kind>:<amount>;
// the payee is the maker, else param owner.<room> (none: the fee goes to nobody).
bool fee_Of(const TStandinServer &srv, int srvIdx, int room, int &kind, int &amount, QString *payee = nullptr)
{
    if (srvIdx >= 0 && size_t(srvIdx) < srv.srv_States.size()) {
        const TStandinRoom &cfg = srv.srv_States[size_t(srvIdx)]->rooms.value(room).cfg;
        if (cfg.feeAmount > 0) {
            kind = cfg.feeKind;
            amount = cfg.feeAmount;
            if (payee)
                *payee = cfg.feePayee;
            return true;
        }
    }
    const QStringList f = srv.cfg.params.value(QStringLiteral("fee.%1").arg(room)).split(QLatin1Char(':'));
    bool ok1 = false, ok2 = false;
    if (f.size() != 2)
        return false;
    kind = f[0].toInt(&ok1);
    amount = f[1].toInt(&ok2);
    if (payee)
        *payee = srv.cfg.params.value(QStringLiteral("owner.%1").arg(room));
    return ok1 && ok2 && amount > 0;
}

// An item's price agreed: the answer must be the one asked of this user; paid, the item follows.
void item_FeeAgreed(TStandinReq &q, TStandinTrade &t, int tp, int chstp, int kind, int amount, const QString &key)
{
    const TStandinTrade::TItemFee f = t.itemFees.value(key);
    const auto refuse = [&](int code) {
        q.srv.send(q.conn, 1, 3022,
                   ser_Seq(ser_Int(tp), ser_Int(chstp), ser_Int(kind), ser_Int(amount), ser_Int(code)));
    };
    if (f.uid != q.conn.uid || f.kind != kind || f.amount != amount) {
        refuse(MNY_BadRequest);
        return;
    }
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    qint64 *bal = kind_Of(p, kind);
    if (!bal || *bal < amount) {
        refuse(MNY_NotEnough);
        return;
    }
    *bal -= amount;
    t.itemFees.remove(key);
    q.srv.note(QStringLiteral("money: %1 paid %2 for item %3").arg(q.conn.uid).arg(amount).arg(key));
    q.srv.send(q.conn, 1, 3001, holdings(q.conn.uid, p));
    if (f.then)
        f.then(q);
}

// 0/3021 [I type, I game kind, I money kind, I amount, S key, S owner]: the fee agreed. Paid,
// the user enters the room; too little money gives 1/3022 with 18003.
void mny_FeeAgreed(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int tp = bd.get_Int(0), chstp = bd.get_Int(1), kind = bd.get_Int(2), amount = bd.get_Int(3);
    const QString key = bd.get_Str(4);
    if (q.conn.uid.isEmpty())
        return;
    TStandinTrade &t = standin_Trade(q.srv);
    if (t.itemFees.contains(key)) {
        item_FeeAgreed(q, t, tp, chstp, kind, amount, key);
        return;
    }
    int fkind = 0, famount = 0;
    QString payee;
    const int room = t.feeKeys.value(key, -1);
    if (room < 0 || !fee_Of(q.srv, q.conn.srvIdx, room, fkind, famount, &payee) || fkind != kind || famount != amount) {
        q.srv.send(q.conn, 1, 3022,
                   ser_Seq(ser_Int(tp), ser_Int(chstp), ser_Int(kind), ser_Int(amount), ser_Int(MNY_BadRequest)));
        return;
    }
    TStandinPurse &p = standin_Purse(q.srv, q.conn.uid);
    qint64 *bal = kind_Of(p, kind);
    if (!bal || *bal < amount) {
        q.srv.send(q.conn, 1, 3022,
                   ser_Seq(ser_Int(tp), ser_Int(chstp), ser_Int(kind), ser_Int(amount), ser_Int(MNY_NotEnough)));
        return;
    }
    *bal -= amount;
    t.feeKeys.remove(key);
    t.paidRooms[q.conn.uid].insert(room);
    q.srv.note(QStringLiteral("money: %1 paid the fee of room %2").arg(q.conn.uid).arg(room));
    q.srv.send(q.conn, 1, 3001, holdings(q.conn.uid, p));
    // What the payer paid is the room owner's: credited, and his new holdings told to him.
    if (!payee.isEmpty() && payee != q.conn.uid && q.srv.cfg.find_ById(payee)) {
        *kind_Of(standin_Purse(q.srv, payee), kind) += amount;
        q.srv.note(QStringLiteral("money: %1 got the fee of room %2").arg(payee).arg(room));
        standin_PushHoldings(q.srv, payee);
    }
    // The fee was the entry's last condition: the user is let in.
    standin_RoomAdmit(q, room);
}
} // namespace standin_money

namespace standin_money {
// Sends the fee question of a paid room on one connection; false for a room without a fee.
bool ask_Fee(TStandinServer &srv, TStandinConn &conn, int room)
{
    int kind = 0, amount = 0;
    QString payee;
    if (conn.uid.isEmpty() || conn.srvIdx < 0 || !fee_Of(srv, conn.srvIdx, room, kind, amount, &payee))
        return false;
    // The fee goes to the room's owner: he is not asked it for his own room.
    if (payee == conn.uid)
        return false;
    TStandinTrade &t = standin_Trade(srv);
    const QString key = QStringLiteral("fee%1").arg(t.nextKey++);
    t.feeKeys.insert(key, room);
    const TStandinServer::TSrvState &st = *srv.srv_States[size_t(conn.srvIdx)];
    srv.note(QStringLiteral("money: room %1 asks %2 for its fee").arg(room).arg(conn.uid));
    srv.send(conn, 1, 3020,
             ser_Seq(ser_Int(1), ser_Int(st.info.kind), ser_Int(kind), ser_Int(amount), ser_Str(key), ser_Str(payee)));
    return true;
}
} // namespace standin_money

void standin_AskItemFee(TStandinReq &q, int tp, int chstp, int kind, int amount, const QString &owner,
                        std::function<void(TStandinReq &)> then)
{
    TStandinTrade &t = standin_Trade(q.srv);
    const QString key = QStringLiteral("item%1").arg(t.nextKey++);
    t.itemFees.insert(key, {q.conn.uid, kind, amount, std::move(then)});
    q.srv.note(QStringLiteral("money: %1 asked %2 for item %3").arg(q.conn.uid).arg(amount).arg(key));
    q.srv.send(q.conn, 1, 3020,
               ser_Seq(ser_Int(tp), ser_Int(chstp), ser_Int(kind), ser_Int(amount), ser_Str(key), ser_Str(owner)));
}

bool standin_FeeDue(TStandinReq &q, int room)
{
    if (standin_Trade(q.srv).paidRooms.value(q.conn.uid).contains(room))
        return false;
    return standin_money::ask_Fee(q.srv, q.conn, room);
}

void standin_SetMakerFee(TStandinServer &srv, TStandinRoom &room, int kind, int amount, const QString &maker)
{
    if (amount <= 0 || kind < 1 || kind > 4)
        return;
    room.feeKind = kind;
    room.feeAmount = amount;
    room.feePayee = maker;
    // A new room under an old number: a fee paid for the old one does not open it.
    for (QSet<int> &paid : standin_Trade(srv).paidRooms)
        paid.remove(room.num);
}

bool standin_AskFee(TStandinServer &srv, const QString &uid, int room)
{
    bool asked = false;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.constFind(uid);
        if (u != st->users.cend() && u->conn)
            asked = standin_money::ask_Fee(srv, *u->conn, room) || asked;
    }
    return asked;
}

void standin_PushHoldings(TStandinServer &srv, const QString &uid)
{
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.constFind(uid);
        if (u != st->users.cend() && u->conn)
            srv.send(*u->conn, 1, 3001, standin_money::holdings(uid, standin_Purse(srv, uid)));
    }
}

void standin_SysRewardAtLogin(TStandinServer &srv, TStandinConn &conn)
{
    const QString uid = conn.uid;
    const QString v = srv.cfg.params.value(QStringLiteral("sysreward.") + uid);
    const int props = v.section(QLatin1Char(':'), 0, 0).toInt(), count = v.section(QLatin1Char(':'), 1, 1).toInt();
    TStandinTrade &t = standin_Trade(srv);
    if (uid.isEmpty() || props <= 0 || count <= 0 || t.sysRewarded.contains(uid))
        return;
    t.sysRewarded.insert(uid);
    standin_Purse(srv, uid).props[props] += count;
    srv.send(conn, 1, 3211, ser_Seq(ser_Int(props), ser_Int(count)));
    srv.note(QStringLiteral("props: system reward %1 x %2 to %3").arg(props).arg(count).arg(uid));
}

void reg_StandinMoney(TStandinTable &t)
{
    using namespace standin_money;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{3000, &mny_Holdings}, {3002, &mny_Convert}, {3004, &mny_Send}, {3021, &mny_FeeAgreed}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
