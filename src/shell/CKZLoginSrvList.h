#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One way to reach a game server; the client always uses the first.
struct TKZSrvRoute
{
    QString name;
    QString ip;        // host name or address for every socket and for UDP
    int32_t qport = 0; // where the normal port is asked for
    int32_t udpport = 0;
};

struct TKZSrvEntry
{
    QString id;
    QString name;
    QList<TKZSrvRoute> routes;
};

// The servers of the client's game kind that a login may use, and the current one. Filled from
// the loader's server dictionary; tests fill it directly to point the client at a peer.
class TKZLoginSrvList
{
public:
    QList<TKZSrvEntry> Server_List;
    int Server_Index = -1;   // -1 before a server is chosen
    int SrvRount_Index = 0;

    // Reads name=value lines; only ids of the game kind's range (1000 x kind + 1000 .. +999)
    // and entries with at least one route are kept, in dictionary order.
    static TKZLoginSrvList from_ServDic(const QStringList &servDic, int gmtp);

    int count() const { return int(Server_List.size()); }
    // Index of the first server with that id, -1 when none.
    int find_Id(const QString &svid) const;
    // The server a login with that id goes to: the listed one, else the first (-1 when empty).
    int get_LoginIndex(const QString &svid) const;
    // The server a "server full" answer moves to: the suggested one when listed, else the one
    // after the current, wrapping to the first.
    int get_NextIndex(const QString &svid) const;
    // The current server and its first route, null when none is current or it has no route.
    const TKZSrvEntry *get_NowSrvInfo() const;
    const TKZSrvRoute *get_NowRoute() const;
};
