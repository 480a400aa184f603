#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One route of a game server.
struct TKZQPSvRoute
{
    QString name, address;
    int32_t port = 0, udpport = 0;
};

// One game server of the server dictionary, with the user count of the last login reply.
struct TKZQPServerInfo
{
    QString Server_ID, Server_Name;
    QList<TKZQPSvRoute> routes;
    int32_t user_count = 0;
};

// The launcher's server dictionary: the hall server's address and the game servers.
class TKZQPServerListDic
{
public:
    // Reads the name=value lines; a null list changes nothing. Reading stops at the first
    // missing or malformed hall value, keeping what was read before.
    void ini_ServerList(const QStringList *ServDic_List);
    // The server with that id, or null.
    TKZQPServerInfo *get_OneServerInfo(const QString &svid);
    // Sets the user count of a listed server; unknown ids are ignored.
    void doUpd_SvUsCount(int32_t svid, int32_t usct);

    QString Srv_Hall_IP;
    int32_t Srv_Hall_PORT = 0;
    QString SrvIpNt_CltUrl;
    int32_t Server_Index = -1;
    QList<TKZQPServerInfo> Server_List;
};
