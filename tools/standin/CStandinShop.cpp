// The props shop: the price table, buying with gold, exchanging for diamonds and recycling
// for copper; each account's own props. The table is the parameter
// props=<id>:<gold>:<dmd>:<copper>[:<added with gold>[:<added with diamonds>]],... where what the
// system adds to each one bought is <id>=<count>;... (money ids 1-4 among them), or, without
// the parameter, a small built-in one. A trade's new holdings follow its answer.
#include "CStandinTrade.h"

namespace standin_shop {
// Error codes sent with the request's mark in the 1/3204, 1/3207 and 1/3210 answers. STS_MaxCount
// bounds the count of a single request entry.
constexpr int STS_NotEnough = 19001;
constexpr int STS_NotSold = 19002;
constexpr int STS_NotOwned = 19003;
constexpr int STS_MaxCount = 999;

struct TPrice
{
    // Prices for one piece; a gold or dmd price of 0 means the prop can't be bought that way.
    int id = 0, gold = 0, dmd = 0, copper = 0;
    QMap<int, int> addGold, addDmd; // added by the system to each one bought
};

// Reads "id=count;..." into a map. Text that is no number becomes 0 and its entry is dropped; a
// repeated id adds up, so "1001=2;1=50;1001=3" gives 1001 five times and 1 fifty times.
QMap<int, int> added_List(const QString &text)
{
    QMap<int, int> m;
    for (const QString &e : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const int id = e.section(QLatin1Char('='), 0, 0).toInt(), n = e.section(QLatin1Char('='), 1, 1).toInt();
            id > 0 && n > 0)
            m[id] += n;
    return m;
}

QList<TPrice> price_Table(const TStandinServer &srv)
{
    // Parsed anew on each call, so each request works on its own copy of the table.
    QList<TPrice> out;
    const QString text = srv.cfg.params.value(QStringLiteral("props"),
                                              QStringLiteral("1001:10:0:3,1002:20:2:6,2001:50:5:10,3001:100:10:0"));
    for (const QString &e : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList f = e.split(QLatin1Char(':'));
        // An entry needs its four numbers; fields five and six may be missing, and f.value() then
        // yields an empty string and so an empty map. Entries of any other length are skipped.
        if (f.size() >= 4 && f.size() <= 6)
            out << TPrice{f[0].toInt(), f[1].toInt(),           f[2].toInt(),
                          f[3].toInt(), added_List(f.value(4)), added_List(f.value(5))};
    }
    return out;
}

// The pointer leads into the caller's list, which must stay alive and unchanged while it is used.
// With a repeated id the first entry wins; nullptr means the table has none.
const TPrice *price_Of(const QList<TPrice> &t, int id)
{
    for (const TPrice &p : t)
        if (p.id == id)
            return &p;
    return nullptr;
}

std::unique_ptr<TTENRONETSERSequenceObject> pairs(const QMap<int, int> &m)
{
    auto q = ser_Seq();
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        q->add(ser_Seq(ser_Int(it.key()), ser_Int(it.value())));
    return q;
}

// The [id, count] entries of a request; counts outside 1..999 make the request bad.
bool read_Items(const TTENRONETSERSequenceObject &seq, QMap<int, int> &items)
{
    // Repeated ids are summed, so the 999 limit holds for each entry and not for the total. On
    // false the map may hold the entries read so far, which is why callers test the result before
    // using it.
    for (int i = 0; i < seq.count(); ++i) {
        const auto &e = seq.get_Seq(i);
        const int id = e.get_Int(0), count = e.get_Int(1);
        if (count < 1 || count > STS_MaxCount)
            return false;
        items[id] += count;
    }
    return !items.isEmpty();
}

// 0/3200 I mark -> 1/3201 [I mark, own pairs, price entries].
void sts_List(TStandinReq &q)
{
    // Read before the login check, so a malformed body throws even on a connection that has no
    // user yet.
    const int mark = q.msg.get_Bd().to_Int();
    if (q.conn.uid.isEmpty())
        return;
    auto entries = ser_Seq();
    for (const TPrice &p : price_Table(q.srv))
        entries->add(ser_Seq(ser_Int(p.id), ser_Int(p.gold), ser_Int(p.dmd), ser_Int(p.copper), pairs(p.addGold),
                             pairs(p.addDmd)));
    q.srv.send(q.conn, 1, 3201,
               ser_Seq(ser_Int(mark), pairs(standin_Purse(q.srv, q.conn.uid).props), std::move(entries)));
}

// Buying with gold (0/3202 -> 1/3203 or 1/3204) or diamonds (0/3205 -> 1/3206 or 1/3207):
// [I mark, Q of [I id, I count]].
template <bool WithGold> void sts_Buy(TStandinReq &q)
{
    // Works in two passes: the first prices every item and may refuse, the second changes the
    // purse. A refusal at any point therefore leaves the holdings untouched.
    const auto &bd = q.msg.get_BdSeq();
    const int mark = bd.get_Int(0);
    QMap<int, int> items;
    const bool ok = read_Items(bd.get_Seq(1), items);
    if (q.conn.uid.isEmpty())
        return;
    const int okId = WithGold ? 3203 : 3206, errId = WithGold ? 3204 : 3207;
    // Kept to the end of the function because the price pointers below lead into it.
    const QList<TPrice> table = price_Table(q.srv);
    qint64 cost = 0;
    // A bad request skips this loop through ok and is refused right after it.
    for (auto it = items.cbegin(); ok && it != items.cend(); ++it) {
        const TPrice *p = price_Of(table, it.key());
        const int price = p ? (WithGold ? p->gold : p->dmd) : 0;
        // Covers both an id outside the table and one without a price in this currency. In the
        // built-in table 1001 costs 10 gold but 0 diamonds, so buying it with diamonds is answered
        // with 19002.
        if (price <= 0) {
            q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotSold)));
            return;
        }
        // Widened before multiplying, so a high price times the count does not overflow an int.
        cost += qint64(price) * it.value();
    }
    if (!ok) {
        q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotSold)));
        return;
    }
    TStandinPurse &purse = standin_Purse(q.srv, q.conn.uid);
    // An alias of the purse's own balance: subtracting from it is the payment. Two of 1001 and one
    // of 2001 cost 2 * 10 + 50 = 70 gold, leaving 930 of the default 1000.
    qint64 &bal = WithGold ? purse.gold : purse.dmd;
    if (bal < cost) {
        q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotEnough)));
        return;
    }
    bal -= cost;
    QMap<int, int> added;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        purse.props[it.key()] += it.value();
        // Never null here: the first pass refused the request if any id was missing from the
        // table.
        const TPrice *p = price_Of(table, it.key());
        const QMap<int, int> &per = WithGold ? p->addGold : p->addDmd;
        for (auto a = per.cbegin(); a != per.cend(); ++a)
            added[a.key()] += a.value() * it.value();
    }
    // Credited only after the price was checked and taken, so what the system adds can't help to
    // pay for the same purchase. With 1=5 in the gold column, three pieces bring 15 gold.
    for (auto a = added.cbegin(); a != added.cend(); ++a) {
        qint64 *money = a.key() == 1 ? &purse.gold : a.key() == 3 ? &purse.copper : a.key() == 4 ? &purse.dmd : nullptr;
        if (money)
            *money += a.value();
        else if (a.key() >= 1000)
            purse.props[a.key()] += a.value();
    }
    q.srv.note(QStringLiteral("shop: %1 bought %2 props for %3").arg(q.conn.uid).arg(items.size()).arg(cost));
    q.srv.send(q.conn, 1, okId, ser_Seq(ser_Int(mark), ser_Str(QString::number(cost)), pairs(items), pairs(added)));
    standin_PushHoldings(q.srv, q.conn.uid);
}

// 0/3208 [I mark, Q of [I id, I count]] -> 1/3209 [I mark, S copper added, pairs] or 1/3210.
void sts_Recycle(TStandinReq &q)
{
    // Like buying, all items are checked before anything is taken, so a request with one prop too
    // many recycles nothing. Props go out of the purse and their copper value comes in.
    const auto &bd = q.msg.get_BdSeq();
    const int mark = bd.get_Int(0);
    QMap<int, int> items;
    const bool ok = read_Items(bd.get_Seq(1), items);
    if (q.conn.uid.isEmpty())
        return;
    TStandinPurse &purse = standin_Purse(q.srv, q.conn.uid);
    const QList<TPrice> table = price_Table(q.srv);
    qint64 back = 0;
    for (auto it = items.cbegin(); ok && it != items.cend(); ++it) {
        // value() gives 0 for a prop not held and, unlike operator[], leaves no empty entry
        // behind.
        if (purse.props.value(it.key()) < it.value()) {
            q.srv.send(q.conn, 1, 3210, ser_Seq(ser_Int(mark), ser_Int(STS_NotOwned)));
            return;
        }
        // A prop that is held but not in the table can be recycled too; it brings 0 copper.
        const TPrice *p = price_Of(table, it.key());
        back += qint64(p ? p->copper : 0) * it.value();
    }
    if (!ok) {
        q.srv.send(q.conn, 1, 3210, ser_Seq(ser_Int(mark), ser_Int(STS_NotOwned)));
        return;
    }
    // A prop used up is removed, so no zero counts appear in the list sent by sts_List. The loop
    // walks the request's items, so removing from props does not disturb its iterator.
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if ((purse.props[it.key()] -= it.value()) <= 0)
            purse.props.remove(it.key());
    purse.copper += back;
    q.srv.note(QStringLiteral("shop: %1 recycled %2 props for %3").arg(q.conn.uid).arg(items.size()).arg(back));
    q.srv.send(q.conn, 1, 3209, ser_Seq(ser_Int(mark), ser_Str(QString::number(back)), pairs(items)));
    standin_PushHoldings(q.srv, q.conn.uid);
}
} // namespace standin_shop

void reg_StandinShop(TStandinTable &t)
{
    using namespace standin_shop;
    // Buying has two request ids but one body: the template argument picks currency, prices and
    // answer ids.
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{3200, &sts_List}, {3202, &sts_Buy<true>}, {3205, &sts_Buy<false>}, {3208, &sts_Recycle}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
