/*
 * Turns the flat name=value list of the server dictionary into the hall address and a list of game
 * servers with routes, and later updates user counts in that list. Reading goes from the hall
 * values to numbered servers to numbered routes, and an unusable hall value or server count stops
 * it. Servers are looked up by the text of their id.
 */
#include "CKZQPServerListDic.h"
#include "CTENROQPLangDic.h"

namespace
{
QString dots(QString s)
{
    return s.replace(QLatin1Char('-'), QLatin1Char('.'));
}

bool intOf(const QString &text, int32_t &v)
{
    bool ok = false;
    // toInt() yields 0 on failure, so v is overwritten even when the result is false.
    v = text.trimmed().toInt(&ok);
    return ok;
}
}

void TKZQPServerListDic::ini_ServerList(const QStringList *ServDic_List)
{
    if (!ServDic_List)
        return;
    const QStringList &l = *ServDic_List;
    const QString adr = qp_ListValue(l, QStringLiteral("SVHALL_ADR"));
    if (adr.isEmpty())
        return;
    Srv_Hall_IP = dots(adr);
    int32_t port = 0;
    if (!intOf(qp_ListValue(l, QStringLiteral("SVHALL_PRT")), port))
        return;
    // A port outside the TCP range would only be truncated by the socket.
    if (port <= 0 || port > 65535)
        return;
    Srv_Hall_PORT = port;
    int32_t count = 0;
    if (!intOf(qp_ListValue(l, QStringLiteral("SERVERCOUNT")), count) || count < 1)
        return;
    SrvIpNt_CltUrl = dots(qp_ListValue(l, QStringLiteral("SERVERIPURL")));
    // Names count from 1: the port of route 3 of server 2 is read from SEVPORT2_3.
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        TKZQPServerInfo sv;
        sv.Server_ID = qp_ListValue(l, QStringLiteral("SERVERID") + n);
        sv.Server_Name = qp_ListValue(l, QStringLiteral("SEVNAME") + n);
        int32_t rtct = 0;
        if (!intOf(qp_ListValue(l, QStringLiteral("SEVRTCT") + n), rtct))
            rtct = 0;
        for (int j = 1; j <= rtct; ++j) {
            const QString nj = n + QLatin1Char('_') + QString::number(j);
            TKZQPSvRoute rt;
            rt.name = qp_ListValue(l, QStringLiteral("SEVRTNAME") + nj);
            rt.address = dots(qp_ListValue(l, QStringLiteral("SEVADDRESS") + nj));
            // A malformed port becomes 0 and the route is still added.
            intOf(qp_ListValue(l, QStringLiteral("SEVPORT") + nj), rt.port);
            intOf(qp_ListValue(l, QStringLiteral("SEVUDPPORT") + nj), rt.udpport);
            sv.routes << rt;
        }
        if (!sv.routes.isEmpty())
            Server_List << sv;
    }
}

TKZQPServerInfo *TKZQPServerListDic::get_OneServerInfo(const QString &svid)
{
    // Iterates by reference because the caller gets a pointer into Server_List, which holds only
    // until the list changes.
    for (TKZQPServerInfo &sv : Server_List)
        if (sv.Server_ID == svid)
            return &sv;
    return nullptr;
}

void TKZQPServerListDic::doUpd_SvUsCount(int32_t svid, int32_t usct)
{
    if (TKZQPServerInfo *sv = get_OneServerInfo(QString::number(svid)))
        sv->user_count = usct;
}
