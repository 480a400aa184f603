// The trade state beside each stand-in server.
#include "CStandinTrade.h"

#include <map>
#include <memory>

namespace standin_tradestate {
// Made on the first call. The server's address serves only as the key, and unique_ptr keeps each
// state at a fixed place while the map grows.
std::map<const TStandinServer *, std::unique_ptr<TStandinTrade>> &states()
{
    static std::map<const TStandinServer *, std::unique_ptr<TStandinTrade>> s;
    return s;
}
} // namespace standin_tradestate

// The reference holds until the server is destroyed, when the connected lambda erases the entry.
TStandinTrade &standin_Trade(TStandinServer &srv)
{
    auto &s = standin_tradestate::states();
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TStandinTrade>()).first;
        // A later server at the same address starts afresh.
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { standin_tradestate::states().erase(p); });
    }
    return *it->second;
}

// The parameters are read only when the purse is first made; later calls return the stored one
// with its trades in it. Don't hold the reference across a call that may make another purse, since
// inserting into a QHash may move its entries.
TStandinPurse &standin_Purse(TStandinServer &srv, const QString &uid)
{
    TStandinTrade &t = standin_Trade(srv);
    auto it = t.purses.find(uid);
    if (it == t.purses.end()) {
        TStandinPurse p;
        p.gold = srv.cfg.param_Int(QStringLiteral("gold.") + uid, 1000);
        p.silver = srv.cfg.param_Int(QStringLiteral("silver.") + uid, 0);
        p.copper = srv.cfg.param_Int(QStringLiteral("copper.") + uid, 0);
        p.dmd = srv.cfg.param_Int(QStringLiteral("dmd.") + uid, 0);
        // Own props: props.<id>=<props id>:<count>,...
        for (const QString &e :
             srv.cfg.params.value(QStringLiteral("props.") + uid).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int id = e.section(QLatin1Char(':'), 0, 0).toInt(), n = e.section(QLatin1Char(':'), 1, 1).toInt();
                id > 0 && n > 0)
                p.props[id] += n;
        // insert() returns the place of the stored copy, so the caller changes the account's purse
        // and not the local p.
        it = t.purses.insert(uid, p);
    }
    return *it;
}

// Without the parameter the list is empty.
QStringList standin_Blocked(const TStandinServer &srv, const QString &uid)
{
    return srv.cfg.params.value(QStringLiteral("blocked.") + uid).split(QLatin1Char(','), Qt::SkipEmptyParts);
}
