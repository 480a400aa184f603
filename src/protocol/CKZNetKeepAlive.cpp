/*
 * Runs the link check on two timers that call back into this object. Show_Hall refreshes both
 * intervals, sends the first heartbeat and starts the repeating timer; a heartbeat arms the
 * single-shot watchdog, and dts_RecServerHeartBeatInfo disarms it. Both timers need a running
 * event loop in their thread, since QTimer delivers its timeouts there.
 */
#include "CKZNetKeepAlive.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"

#include "CTenroContext.h"
#include "IParamTable.h"

#include <algorithm>

TKZNetKeepAlive::TKZNetKeepAlive(IKeepAliveHost *host, QObject *parent) : QObject(parent), m_Host(host)
{
    Timer_NMHtBt.setInterval(get_SendInterval());
    Timer_NMNetDisct.setInterval(get_WatchInterval());
    Timer_NMNetDisct.setSingleShot(true);
    connect(&Timer_NMHtBt, &QTimer::timeout, this, &TKZNetKeepAlive::Timer_NMHtBtTimer);
    connect(&Timer_NMNetDisct, &QTimer::timeout, this, &TKZNetKeepAlive::Timer_NMNetDisctTimer);
}

int TKZNetKeepAlive::get_SendInterval()
{
    // The floor applies to both sources: a table value of 200 yields 1000, while a null table
    // yields 120000.
    const IParamTable *pt = tenroCtx().CNTRULE_DIC;
    return std::max(pt ? int(pt->pmt_nmsdht()) : DFT_NMSDHT_MS, MIN_INTERVAL_MS);
}

int TKZNetKeepAlive::get_WatchInterval()
{
    const IParamTable *pt = tenroCtx().CNTRULE_DIC;
    return std::max(pt ? int(pt->pmt_nmrcht()) : DFT_NMRCHT_MS, MIN_INTERVAL_MS);
}

void TKZNetKeepAlive::Show_Hall()
{
    // The constructor read these intervals when the object was built; reading them again picks up
    // a parameter table set since then.
    Timer_NMHtBt.setInterval(get_SendInterval());
    Timer_NMNetDisct.setInterval(get_WatchInterval());
    dts_SdHeartBeatToServer();
    Timer_NMHtBt.start();
}

void TKZNetKeepAlive::stop_All()
{
    Timer_NMHtBt.stop();
    Timer_NMNetDisct.stop();
}

void TKZNetKeepAlive::dts_SdHeartBeatToServer()
{
    TTENRONETTransActionRoot::do_SendTrs(1951, QStringList());
    Timer_NMNetDisct.stop();
    Timer_NMNetDisct.setInterval(get_WatchInterval());
    Timer_NMNetDisct.start();
}

void TKZNetKeepAlive::dts_SdNMNetDisconnectSelf()
{
    TTENRONETTransActionRoot::do_SendTrs(1952, QStringList());
}

void TKZNetKeepAlive::dts_RecServerHeartBeatInfo()
{
    Timer_NMNetDisct.stop();
}

void TKZNetKeepAlive::dts_SdHrtBeatWithGmPlay(int rmid, int rmdtm, int scdct)
{
    TTENRONETTransActionRoot::do_SendTrs(
        1953, {QString::number(rmid), gnrl_OwnUserId(), QString::number(rmdtm), QString::number(scdct)});
}

void TKZNetKeepAlive::Timer_NMHtBtTimer()
{
    dts_SdHeartBeatToServer();
}

void TKZNetKeepAlive::Timer_NMNetDisctTimer()
{
    // The link is given up: no further heartbeats go out on it.
    stop_All();
    // Must precede close_AllConnections, because the notice cannot go out once the connections are
    // closed.
    dts_SdNMNetDisconnectSelf();
    if (m_Host) {
        m_Host->close_AllConnections();
        m_Host->dts_AbnormalDisConnect();
    }
}
