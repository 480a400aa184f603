#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// One route to a game server.
struct SrvRount_Info
{
    QString SRount_Name;
    QString SRount_IP;          // host with dots
    int32_t SRount_PORT = 0;    // not in the dictionary
    int32_t SRount_UdpPt = 0;   // keep-alive and voice datagrams
    int32_t SRount_PORT_QY = 0; // query port: asked first for the normal port
    int32_t SRount_PORT_NM = 0; // told by the server at login
    int32_t SRount_PORT_EX = 0; // told by the server at login
};

// One game server; also the carrier of a received user count (id and count only).
class TTenroServerInfo
{
public:
    QString Server_ID; // as written in the dictionary
    QString Server_Name;
    std::vector<SrvRount_Info> Server_Rount; // dictionary order
    int32_t Server_NUsCount = 0;

    TTenroServerInfo() = default;
    TTenroServerInfo(const QString &id, int32_t uscount) : Server_ID(id), Server_NUsCount(uscount) { }
};

// The game servers, read once from the server dictionary (name=value lines).
//
// Game client: the constructor with a game kind keeps only the servers whose id lies in that
// kind's range and empties the dictionary it was given (it is read once per run). A login picks
// its server with get_LoginIndex and get_NextIndex and goes by get_NowRoute.
// Launcher: the default constructor reads nothing; ini_ServerList then also reads the hall
// server's address and keeps the servers of every kind.
class TTenroServerListDic
{
public:
    using TServerList = std::vector<std::unique_ptr<TTenroServerInfo>>;

    TServerList Server_List;    // dictionary order
    int32_t Server_Index = -1;  // server in use, -1 none chosen yet
    int32_t SrvRount_Index = 0; // route in use within that server
    QString SrvIpNt_CltUrl;     // "SERVERIPURL" with dots restored
    // Launcher only: the hall server.
    QString Srv_Hall_IP;
    int32_t Srv_Hall_PORT = 0;

    TTenroServerListDic();                                     // launcher
    TTenroServerListDic(QStringList &servDic, int32_t gmtype); // game client
    TTenroServerListDic(const TTenroServerListDic &) = delete;
    TTenroServerListDic &operator=(const TTenroServerListDic &) = delete;
    TTenroServerListDic(TTenroServerListDic &&) = default;
    TTenroServerListDic &operator=(TTenroServerListDic &&) = default;

    // Fills the list from a dictionary: in the client's mode the servers of its game kind, in
    // the launcher's mode the hall address first (nothing is read without one, nor without a
    // port from 1 to 65535), then all servers.
    void ini_ServerList(const QStringList &servDic);

    bool is_ForHall() const { return pt_gmtype < 0; }
    int32_t get_GmType() const { return pt_gmtype; }
    // Id range of the client's game kind: kind * 1000 + 1000 .. + 999.
    void do_GetServIdWithGmtp(int32_t &minval, int32_t &maxval) const;

    // First server whose id text equals the id (the integer written in decimal); null when none.
    TTenroServerInfo *get_OneServerInfo(int32_t servid) const;
    TTenroServerInfo *get_OneServerInfo(const QString &servid) const;
    // Index in Server_List of that server, -1 when none.
    int32_t get_ServerIndex(const QString &servid) const;
    // Server at an index, null when out of range.
    TTenroServerInfo *get_ServerAt(int32_t idx) const;
    int32_t get_ServerCount() const { return int32_t(Server_List.size()); }

    // The server a login with that id goes to: the listed one, else the first (-1 when empty).
    int32_t get_LoginIndex(const QString &servid) const;
    // The server a "server full" answer moves to, none of those tried (indices): the suggested one
    // when listed, else the first after the current, wrapping to the first; -1 when every listed
    // server has been tried.
    int32_t get_NextIndex(const QString &servid, const std::vector<int32_t> &tried) const;
    // The server in use and its route in use; null when none is chosen or the index is out of range.
    TTenroServerInfo *get_NowServer() const { return get_ServerAt(Server_Index); }
    const SrvRount_Info *get_NowRoute() const;

    void doUpd_SvUsCount(int32_t servid, int32_t uscount);
    void doUpd_SvUsCount(const QString &servid, int32_t uscount);
    // Applies each entry (id and count) in order; null does nothing; the caller keeps the list.
    void doUpd_SvUsCount(const TServerList *suslst);
    void doUpd_SvUsCount(const std::vector<TTenroServerInfo> &suslst);

private:
    int32_t pt_gmtype = -1; // -1: the launcher's variant
};
