/*
 * Turns the loader's name=value lines into servers with their routes, and works out which list
 * position a login or a move to another server should use. None of these functions writes
 * Server_Index: a position takes effect for get_NowSrvInfo and get_NowRoute only once the caller
 * has stored it there. Those two return pointers into Server_List, so a pointer must not be kept
 * across a change of the list.
 */
#include "CKZLoginSrvList.h"

namespace
{
QString value(const QStringList &list, const QString &name)
{
    // The "=" belongs to the prefix, so that SERVERID1 does not match the line of SERVERID10. The
    // first matching line wins.
    const QString pre = name + QLatin1Char('=');
    for (const QString &line : list)
        if (line.startsWith(pre, Qt::CaseInsensitive))
            return line.mid(pre.size()).trimmed();
    return {};
}

int32_t intValue(const QStringList &list, const QString &name)
{
    bool ok = false;
    const int32_t v = value(list, name).toInt(&ok);
    return ok ? v : 0;
}
}

TKZLoginSrvList TKZLoginSrvList::from_ServDic(const QStringList &servDic, int gmtp)
{
    TKZLoginSrvList l;
    bool ok = false;
    const int count = value(servDic, QStringLiteral("SERVERCOUNT")).toInt(&ok);
    if (!ok || count < 1)
        return l;
    // Kind 2, for example, takes the ids 3000 to 3999.
    const int minid = gmtp * 1000 + 1000, maxid = minid + 999;
    // A count far beyond any real list must not make the loop run for ever.
    const int upto = qMin(count, 10000);
    for (int i = 1; i <= upto; ++i) {
        const QString idtxt = value(servDic, QStringLiteral("SERVERID%1").arg(i));
        const int id = idtxt.toInt(&ok);
        if (!ok || id < minid || id > maxid)
            continue;
        TKZSrvEntry e;
        e.id = idtxt;
        e.name = value(servDic, QStringLiteral("SEVNAME%1").arg(i));
        // A missing or unreadable route count reads as 0, which leaves the entry without routes
        // and so out of the list.
        const int rtct = qMin(intValue(servDic, QStringLiteral("SEVRTCT%1").arg(i)), 100);
        for (int j = 1; j <= rtct; ++j) {
            const QString sfx = QStringLiteral("%1_%2").arg(i).arg(j);
            TKZSrvRoute r;
            r.name = value(servDic, QStringLiteral("SEVRTNAME") + sfx);
            r.ip = value(servDic, QStringLiteral("SEVADDRESS") + sfx).replace(QLatin1Char('-'), QLatin1Char('.'));
            r.qport = intValue(servDic, QStringLiteral("SEVPORT") + sfx);
            r.udpport = intValue(servDic, QStringLiteral("SEVUDPPORT") + sfx);
            e.routes.append(r);
        }
        if (!e.routes.isEmpty())
            l.Server_List.append(e);
    }
    return l;
}

int TKZLoginSrvList::find_Id(const QString &svid) const
{
    for (int i = 0; i < count(); ++i)
        if (Server_List.at(i).id == svid)
            return i;
    return -1;
}

int TKZLoginSrvList::get_LoginIndex(const QString &svid) const
{
    if (Server_List.isEmpty())
        return -1;
    // An unknown id gives -1 from find_Id, which is raised to 0, the first server.
    return qMax(find_Id(svid), 0);
}

int TKZLoginSrvList::get_NextIndex(const QString &svid) const
{
    if (Server_List.isEmpty())
        return -1;
    const int i = find_Id(svid);
    if (i >= 0)
        return i;
    // With three servers, index 1 leads to 2 and index 2 back to 0; -1 also gives 0.
    return Server_Index >= 0 && Server_Index + 1 < count() ? Server_Index + 1 : 0;
}

const TKZSrvEntry *TKZLoginSrvList::get_NowSrvInfo() const
{
    return Server_Index >= 0 && Server_Index < count() ? &Server_List.at(Server_Index) : nullptr;
}

const TKZSrvRoute *TKZLoginSrvList::get_NowRoute() const
{
    const TKZSrvEntry *e = get_NowSrvInfo();
    return e && !e->routes.isEmpty() ? &e->routes.first() : nullptr;
}
