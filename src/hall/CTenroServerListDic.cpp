/*
 * Turns the name=value lines of a server list into servers with their routes, and answers lookups
 * on them. The lines first go into a lookup table, from which numbered keys are then read in a
 * loop; entries that do not fit are passed over. In hall mode a valid hall address and port are
 * required before any server is read. Afterwards servers are found by id or by list position, a
 * next server is chosen when some have been tried, and user counts are updated in place.
 */
#include "CTenroServerListDic.h"

#include "CTenroStrUtils.h"

#include <QHash>
#include <algorithm>

namespace {
// Name=value lines by name without regard to case; the first line of a name counts. Lines
// without "=" or with an empty name are not entries.
class TDicLookup
{
public:
    explicit TDicLookup(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Catches both a missing "=" (-1) and an empty name (0).
            if (eq <= 0)
                continue;
            const QString key = CTenroStrUtils::trim_Ctl(line.left(eq)).toUpper();
            // The value runs from the first "=" to the end, so "A=b=c" gives A the value "b=c".
            if (!key.isEmpty() && !map.contains(key))
                map.insert(key, line.mid(eq + 1));
        }
    }
    // Line ends (CR of a Windows file) and blanks around a value are never part of it.
    QString text(const QString &key) const { return CTenroStrUtils::trim_Ctl(map.value(key.toUpper())); }
    // Leaves val untouched when the entry is missing or not a whole decimal number.
    bool integer(const QString &key, int32_t &val) const
    {
        bool ok = false;
        const int v = text(key).toInt(&ok, 10);
        if (ok)
            val = v;
        return ok;
    }
    // Does not tell a missing or malformed entry from a real 0; use integer() where that matters.
    int32_t integerOr0(const QString &key) const
    {
        int32_t v = 0;
        return integer(key, v) ? v : 0;
    }
    // A count of servers or routes can never exceed the entries that could describe them;
    // a wild count must not make the loop run for billions of steps.
    int32_t bound(int32_t count) const { return std::min<int32_t>(count, int32_t(map.size())); }

private:
    // Keys are stored trimmed and in upper case, values as they stand in the line; text() trims
    // them on the way out.
    QHash<QString, QString> map;
};

// Legacy lists write addresses with dashes ("10-0-0-1"); a value that has dots already is a
// name or address of its own, whose hyphens stay.
QString dashesToDots(QString s)
{
    // One dot anywhere is enough to keep the hyphens: "my-host.example" stays as it is.
    if (s.contains(QLatin1Char('.')))
        return s;
    return s.replace(QLatin1Char('-'), QLatin1Char('.'));
}

// Number 2 of "SEVNAME" gives "SEVNAME2".
QString itemKey(const char *word, int32_t i)
{
    return QLatin1String(word) + QString::number(i);
}

// The underscore keeps the numbers apart: server 1 route 11 is "1_11" and server 11 route 1 is
// "11_1", where both would otherwise end in "111".
QString routeKey(const char *word, int32_t i, int32_t j)
{
    return QLatin1String(word) + QString::number(i) + QLatin1Char('_') + QString::number(j);
}
} // namespace

TTenroServerListDic::TTenroServerListDic() = default;

// Empties the caller's list, so whatever else is needed from it must be read before.
TTenroServerListDic::TTenroServerListDic(QStringList &servDic, int32_t gmtype) : pt_gmtype(gmtype)
{
    ini_ServerList(servDic);
    // Read once per run: the loader's copy is not kept.
    servDic.clear();
}

// Gives each game type its own block of a thousand ids: type 2 covers 3000 to 3999, both ends
// included.
void TTenroServerListDic::do_GetServIdWithGmtp(int32_t &minval, int32_t &maxval) const
{
    minval = pt_gmtype * 1000 + 1000;
    maxval = minval + 999;
}

// Adds to Server_List without clearing it. A return before the loop adds no servers, though values
// read up to then, such as the hall address, stay set.
void TTenroServerListDic::ini_ServerList(const QStringList &servDic)
{
    const TDicLookup dic(servDic);
    if (is_ForHall()) {
        const QString hall = dic.text(QStringLiteral("SVHALL_ADR"));
        if (hall.isEmpty())
            return;
        Srv_Hall_IP = dashesToDots(hall);
        int32_t port = 0;
        // A port outside the TCP range would only be truncated by the socket.
        if (!dic.integer(QStringLiteral("SVHALL_PRT"), port) || port <= 0 || port > 65535)
            return;
        Srv_Hall_PORT = port;
    }
    int32_t count = 0;
    if (!dic.integer(QStringLiteral("SERVERCOUNT"), count) || count < 1)
        return;
    SrvIpNt_CltUrl = dashesToDots(dic.text(QStringLiteral("SERVERIPURL")));
    int32_t minid = 0, maxid = 0;
    do_GetServIdWithGmtp(minid, maxid);

    // With 40 entries in the table a stated count of 2000000000 becomes 40.
    count = dic.bound(count);
    // Keys are numbered from 1 and gaps do not end the loop. Skipped servers leave no hole in
    // Server_List, so a list position need not match the number in the key.
    for (int32_t i = 1; i <= count; ++i) {
        const QString id = dic.text(itemKey("SERVERID", i));
        if (!is_ForHall()) {
            bool ok = false;
            const int v = id.toInt(&ok, 10);
            // Outside the hall, servers of other game types are passed over, as are ids that are
            // not numbers.
            if (!ok || v < minid || v > maxid)
                continue;
        }
        // A server without routes could not be reached, so it is left out; those added here have
        // at least one route.
        const int32_t rtct = dic.bound(dic.integerOr0(itemKey("SEVRTCT", i)));
        if (rtct < 1)
            continue;
        auto srv = std::make_unique<TTenroServerInfo>();
        srv->Server_ID = id;
        srv->Server_Name = dic.text(itemKey("SEVNAME", i));
        srv->Server_Rount.reserve(size_t(rtct));
        for (int32_t j = 1; j <= rtct; ++j) {
            SrvRount_Info rt;
            rt.SRount_Name = dic.text(routeKey("SEVRTNAME", i, j));
            rt.SRount_IP = dashesToDots(dic.text(routeKey("SEVADDRESS", i, j)));
            rt.SRount_PORT_QY = dic.integerOr0(routeKey("SEVPORT", i, j));
            rt.SRount_UdpPt = dic.integerOr0(routeKey("SEVUDPPORT", i, j));
            // Added even when its entries are missing, with empty texts and ports of 0, so that
            // route j stays at position j - 1.
            srv->Server_Rount.push_back(rt);
        }
        Server_List.push_back(std::move(srv));
    }
}

// Compares ids as exact text; the first of equal ids counts and -1 means unknown.
int32_t TTenroServerListDic::get_ServerIndex(const QString &servid) const
{
    for (size_t k = 0; k < Server_List.size(); ++k)
        if (Server_List[k]->Server_ID == servid)
            return int32_t(k);
    return -1;
}

// Accepts any index, so the -1 of a failed search can be passed straight in and comes back as
// null.
TTenroServerInfo *TTenroServerListDic::get_ServerAt(int32_t idx) const
{
    return idx >= 0 && size_t(idx) < Server_List.size() ? Server_List[size_t(idx)].get() : nullptr;
}

int32_t TTenroServerListDic::get_LoginIndex(const QString &servid) const
{
    if (Server_List.empty())
        return -1;
    // An unknown id falls back to the first server; -1 is left to mean an empty list.
    return std::max(get_ServerIndex(servid), 0);
}

// tried holds list positions, not ids. The wanted server comes first if it is untried, then the
// others in a circle; -1 means that all have been tried.
int32_t TTenroServerListDic::get_NextIndex(const QString &servid, const std::vector<int32_t> &tried) const
{
    const auto untried = [&](int32_t i) { return std::find(tried.begin(), tried.end(), i) == tried.end(); };
    const int32_t i = get_ServerIndex(servid);
    if (i >= 0 && untried(i))
        return i;
    const int32_t n = get_ServerCount();
    for (int32_t k = 1; k <= n; ++k) {
        // With four servers and Server_Index 2 the order is 3, 0, 1, 2, so the current one comes
        // last. Without a valid current server it is 0, 1, 2, 3.
        const int32_t j = Server_Index >= 0 && Server_Index < n ? (Server_Index + k) % n : k - 1;
        if (untried(j))
            return j;
    }
    return -1;
}

const SrvRount_Info *TTenroServerListDic::get_NowRoute() const
{
    const TTenroServerInfo *srv = get_NowServer();
    if (!srv || SrvRount_Index < 0 || size_t(SrvRount_Index) >= srv->Server_Rount.size())
        return nullptr;
    // Points into the server's route vector, so it must not be kept across a change of those
    // routes.
    return &srv->Server_Rount[size_t(SrvRount_Index)];
}

TTenroServerInfo *TTenroServerListDic::get_OneServerInfo(const QString &servid) const
{
    return get_ServerAt(get_ServerIndex(servid));
}

TTenroServerInfo *TTenroServerListDic::get_OneServerInfo(int32_t servid) const
{
    // The number is compared as plain decimal text, so 1001 does not find an id written "01001".
    return get_OneServerInfo(QString::number(servid));
}

// An unknown id is ignored: count updates change servers of the list but do not add any.
void TTenroServerListDic::doUpd_SvUsCount(const QString &servid, int32_t uscount)
{
    if (TTenroServerInfo *srv = get_OneServerInfo(servid))
        srv->Server_NUsCount = uscount;
}

void TTenroServerListDic::doUpd_SvUsCount(int32_t servid, int32_t uscount)
{
    doUpd_SvUsCount(QString::number(servid), uscount);
}

void TTenroServerListDic::doUpd_SvUsCount(const TServerList *suslst)
{
    if (!suslst)
        return;
    // The entries are pointers and may be null; those are skipped.
    for (const auto &e : *suslst)
        if (e)
            doUpd_SvUsCount(e->Server_ID, e->Server_NUsCount);
}

void TTenroServerListDic::doUpd_SvUsCount(const std::vector<TTenroServerInfo> &suslst)
{
    for (const TTenroServerInfo &e : suslst)
        doUpd_SvUsCount(e.Server_ID, e.Server_NUsCount);
}
