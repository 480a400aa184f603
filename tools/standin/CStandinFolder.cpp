// What the stand-in reads from and writes to a program folder: the server list the programs read
// (so that it listens where they connect) and the launcher's own login files.
#include "CStandinServer.h"
#include "CTenroUserDirs.h"

#include "CKZUsActMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroResLib.h"
#include "CTenroServerListDic.h"

namespace {
// The normal and extra ports lie just above the query port of a route.
constexpr int NORMAL_PortStep = 2;
// The highest offset, so a range check on this port covers the normal port too. Query port 5000
// gives 5002 and 5003.
constexpr int EXTRA_PortStep = 3;
} // namespace

bool standin_ReadServerList(const QString &folder, int &hallPort, QList<TStandinGameSrv> &servers, QString *err)
{
    const QString path = folder + QStringLiteral("TENROL.rcc");
    TTenroResLib::TOpenResult why = TTenroResLib::rlOk;
    const auto lib = TTenroResLib::open(path, &why);
    const QByteArray data = lib ? lib->get_Data(QStringLiteral("RCDATA"), 200) : QByteArray();
    // A library that cannot be opened and one without the resource both end here, before hallPort
    // or servers is changed.
    if (data.isEmpty()) {
        if (err)
            *err = QStringLiteral("no server list in ") + path;
        return false;
    }
    TTenroServerListDic dic;
    dic.ini_ServerList(QString::fromUtf8(data).split(QLatin1Char('\n')));
    // An unusable hall port is reported as -1 and does not make the call fail.
    hallPort = dic.Srv_Hall_PORT > 0 && dic.Srv_Hall_PORT <= 65535 ? dic.Srv_Hall_PORT : -1;
    servers.clear();
    for (const auto &s : dic.Server_List) {
        bool ok = false;
        const int id = s->Server_ID.toInt(&ok);
        // The thousands of the id give the game kind: 2003 gives 1. Ids below 1000 give -1 and ids
        // from 6000 on give 5 or more; both are skipped.
        const int kind = id / 1000 - 1;
        if (!ok || kind < 0 || kind > 4 || s->Server_Rount.empty())
            continue;
        const SrvRount_Info &r = s->Server_Rount.front();
        // Only the first route counts. The ports are checked before the casts below, since quint16
        // would silently wrap a larger value. An entry that fails is left out and the rest still
        // load, so the result can be true with an empty list.
        if (r.SRount_PORT_QY <= 0 || r.SRount_PORT_QY + EXTRA_PortStep > 65535 || r.SRount_UdpPt <= 0
            || r.SRount_UdpPt > 65535)
            continue;
        TStandinGameSrv g;
        g.id = s->Server_ID;
        g.name = s->Server_Name;
        g.kind = kind;
        g.queryPort = quint16(r.SRount_PORT_QY);
        g.normalPort = quint16(r.SRount_PORT_QY + NORMAL_PortStep);
        g.extraPort = quint16(r.SRount_PORT_QY + EXTRA_PortStep);
        g.udpPort = quint16(r.SRount_UdpPt);
        servers << g;
    }
    return true;
}

bool standin_PrepareLogin(const TStandinAccount &acc, QString *err)
{
    TUsActSetMng acts(TTenroUserDirs::config(), TUsActSetMng::UsAct_Launcher);
    const int32_t w = acts.set_LstLoginAct(USACT_KIND_NUMBER, acc.id, true, acc.pwd);
    TTENROSettingInfoDic set(TTenroUserDirs::config(), true);
    set.INFO_HALL_AUTOLOGIN = true;
    // The settings are saved only if the account was written, so a failure here can leave the
    // account stored without the automatic login.
    if (w != USACT_OK || !set.saveSettingInfo()) {
        if (err)
            *err = QStringLiteral("cannot write the login files in ") + TTenroUserDirs::config();
        return false;
    }
    return true;
}
