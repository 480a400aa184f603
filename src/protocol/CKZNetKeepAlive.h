#pragma once

#include <QObject>
#include <QTimer>

// What the keep-alive needs of the main window when the link is given up.
class IKeepAliveHost
{
public:
    virtual ~IKeepAliveHost() = default;
    // Closes the main, extended and query connections.
    virtual void close_AllConnections() = 0;
    // Ends the session with the connection error (unless a relogin or logout is under way).
    virtual void dts_AbnormalDisConnect() = 0;
};

// The link keep-alive of the main window: a heartbeat every pmt_nmsdht ms, each arming a
// watchdog of pmt_nmrcht ms that the server's answer stops. When the watchdog fires the
// client says it gives the link up, closes its connections and reports the error.
class TKZNetKeepAlive : public QObject
{
    Q_OBJECT

public:
    // Intervals below this would flood the server or give up the link at once.
    static constexpr int MIN_INTERVAL_MS = 1000;
    static constexpr int DFT_NMSDHT_MS = 120000;
    static constexpr int DFT_NMRCHT_MS = 480000;

    explicit TKZNetKeepAlive(IKeepAliveHost *host, QObject *parent = nullptr);

    // The hall is shown after login: one heartbeat now, then the timer.
    void Show_Hall();
    // Stops both timers (the client leaves the server or logs in again).
    void stop_All();

    void dts_SdHeartBeatToServer();
    void dts_SdNMNetDisconnectSelf();
    // The server's answer to a heartbeat.
    void dts_RecServerHeartBeatInfo();
    // The heartbeat of a room with a running game.
    static void dts_SdHrtBeatWithGmPlay(int rmid, int rmdtm, int scdct);

    // Intervals of the parameter table, clamped; the defaults without a table.
    static int get_SendInterval();
    static int get_WatchInterval();

    QTimer Timer_NMHtBt;
    QTimer Timer_NMNetDisct;

private:
    void Timer_NMHtBtTimer();
    void Timer_NMNetDisctTimer();

    IKeepAliveHost *m_Host;
};
