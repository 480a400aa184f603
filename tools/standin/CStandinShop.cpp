// The props shop: the price table, buying with gold, exchanging for diamonds and recycling
// for copper; each account's own props. The table is the parameter props=<id>:<gold>:<dmd>:<copper>,...
// or, without it, a small built-in one.
#include "CStandinTrade.h"

namespace standin_shop {
constexpr int STS_NotEnough = 19001;
constexpr int STS_NotSold = 19002;
constexpr int STS_NotOwned = 19003;
constexpr int STS_MaxCount = 999;

struct TPrice
{
    int id = 0, gold = 0, dmd = 0, copper = 0;
};

QList<TPrice> price_Table(const TStandinServer &srv)
{
    QList<TPrice> out;
    const QString text = srv.cfg.params.value(QStringLiteral("props"),
                                              QStringLiteral("1001:10:0:3,1002:20:2:6,2001:50:5:10,3001:100:10:0"));
    for (const QString &e : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList f = e.split(QLatin1Char(':'));
        if (f.size() == 4)
            out << TPrice{f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()};
    }
    return out;
}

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
    const int mark = q.msg.get_Bd().to_Int();
    if (q.conn.uid.isEmpty())
        return;
    auto entries = ser_Seq();
    for (const TPrice &p : price_Table(q.srv))
        entries->add(ser_Seq(ser_Int(p.id), ser_Int(p.gold), ser_Int(p.dmd), ser_Int(p.copper), ser_Seq(), ser_Seq()));
    q.srv.send(q.conn, 1, 3201,
               ser_Seq(ser_Int(mark), pairs(standin_Purse(q.srv, q.conn.uid).props), std::move(entries)));
}

// Buying with gold (0/3202 -> 1/3203 or 1/3204) or diamonds (0/3205 -> 1/3206 or 1/3207):
// [I mark, Q of [I id, I count]].
template <bool WithGold> void sts_Buy(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int mark = bd.get_Int(0);
    QMap<int, int> items;
    const bool ok = read_Items(bd.get_Seq(1), items);
    if (q.conn.uid.isEmpty())
        return;
    const int okId = WithGold ? 3203 : 3206, errId = WithGold ? 3204 : 3207;
    const QList<TPrice> table = price_Table(q.srv);
    qint64 cost = 0;
    for (auto it = items.cbegin(); ok && it != items.cend(); ++it) {
        const TPrice *p = price_Of(table, it.key());
        const int price = p ? (WithGold ? p->gold : p->dmd) : 0;
        if (price <= 0) {
            q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotSold)));
            return;
        }
        cost += qint64(price) * it.value();
    }
    if (!ok) {
        q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotSold)));
        return;
    }
    TStandinPurse &purse = standin_Purse(q.srv, q.conn.uid);
    qint64 &bal = WithGold ? purse.gold : purse.dmd;
    if (bal < cost) {
        q.srv.send(q.conn, 1, errId, ser_Seq(ser_Int(mark), ser_Int(STS_NotEnough)));
        return;
    }
    bal -= cost;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        purse.props[it.key()] += it.value();
    q.srv.note(QStringLiteral("shop: %1 bought %2 props for %3").arg(q.conn.uid).arg(items.size()).arg(cost));
    q.srv.send(q.conn, 1, okId, ser_Seq(ser_Int(mark), ser_Str(QString::number(cost)), pairs(items), ser_Seq()));
}

// 0/3208 [I mark, Q of [I id, I count]] -> 1/3209 [I mark, S copper added, pairs] or 1/3210.
void sts_Recycle(TStandinReq &q)
{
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
        if (purse.props.value(it.key()) < it.value()) {
            q.srv.send(q.conn, 1, 3210, ser_Seq(ser_Int(mark), ser_Int(STS_NotOwned)));
            return;
        }
        const TPrice *p = price_Of(table, it.key());
        back += qint64(p ? p->copper : 0) * it.value();
    }
    if (!ok) {
        q.srv.send(q.conn, 1, 3210, ser_Seq(ser_Int(mark), ser_Int(STS_NotOwned)));
        return;
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if ((purse.props[it.key()] -= it.value()) <= 0)
            purse.props.remove(it.key());
    purse.copper += back;
    q.srv.send(q.conn, 1, 3209, ser_Seq(ser_Int(mark), ser_Str(QString::number(back)), pairs(items)));
}
} // namespace standin_shop

void reg_StandinShop(TStandinTable &t)
{
    using namespace standin_shop;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{3200, &sts_List}, {3202, &sts_Buy<true>}, {3205, &sts_Buy<false>}, {3208, &sts_Recycle}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
