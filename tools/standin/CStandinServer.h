#pragma once
#include "CStandinConfig.h"
#include "CStandinTable.h"

#include "CTENROSEROBJ.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;
class QTimer;
class QTcpSocket;
class QUdpSocket;
struct TStandinGoGame;

// One game server as the stand-in serves it.
struct TStandinGameSrv
{
    QString id; // "1001": the thousands give the game kind (1001 Go, 2001 Chinese chess, ...)
    QString name;
    int kind = 0;
    quint16 queryPort = 0;  // the client asks here for the normal port
    quint16 normalPort = 0; // login and session
    quint16 extraPort = 0;  // the extended channel (accepted, not used by the client)
    quint16 udpPort = 0;    // the client's UDP registration
};

struct TStandinOptions
{
    // The program folder: its TENROL.rcc gives the default ports, its TenroStandin.txt the accounts.
    QString folder;
    QString configPath;                     // empty: folder + "TenroStandin.txt"
    const TStandinConfig *config = nullptr; // given: used in place of the file
    bool ephemeral = false;                 // every port chosen by the system (tests read them back)
    int hallPort = -1;                      // -1: the hall port of the server list
    bool trace = false;                     // every frame in and out, readably, on stderr
    QList<TStandinGameSrv> servers;         // empty: the game servers of the server list
};

// One client connection: its frames are cut with a size cap and its output is bounded.
class TStandinConn : public QObject
{
    Q_OBJECT
public:
    TStandinConn(int id, TStandinRole role, int srvIdx, QTcpSocket *skt, QObject *parent);

    const int id;
    const TStandinRole role;
    const int srvIdx; // game server index; -1 on the hall
    QTcpSocket *const skt;
    QString uid; // the logged-in user; empty before login
    QByteArray inbuf;
    bool closing = false;
    // When the last frame came in (steady clock, ms): a game link silent longer than the
    // servers' time-out is dropped.
    qint64 lastIn = 0;

    // "hall#3 10001", "1001#5" - for traces.
    QString who() const;
};

// The stand-in: the launcher's hall server and the game servers on 127.0.0.1, all state in memory.
class TStandinServer : public QObject
{
    Q_OBJECT
public:
    struct THallSession
    {
        QString uid, key;
        QPointer<TStandinConn> conn;
    };
    struct TGameKey
    {
        QString uid;
        int kind = 0;
        int srvIdx = -1; // a transfer key is good on one server only
    };
    struct TGameUser
    {
        QString uid;
        QPointer<TStandinConn> conn;
        bool settings[7] = {true, true, true, true, true, true, true};
        bool udpOk = false;
        quint16 udpPort = 0;   // where the client registered from
        int act = 1;           // what the hall lists him doing: 1 waiting, 3 playing
        qint64 mutedUntil = 0; // a chat ban of the login: his lines go nowhere before then (ms since the epoch)
        QString key;           // the game key of the login, good again once he has logged out
    };
    struct TRoomState
    {
        TStandinRoom cfg;
        QStringList users; // in order of entry
        // The players of its game as the hall lists them (the first is black in Go, red or white
        // in the other games) and the game's state: 0 none yet, 3 playing, 4 over.
        QString first, second;
        QString firstLv, secondLv; // a relayed game's players: their levels as it gives them
        int status = 0;
    };
    struct TSrvState
    {
        TStandinGameSrv info;
        QTcpServer *qry = nullptr, *nm = nullptr, *ex = nullptr;
        QUdpSocket *udp = nullptr;
        QStringList order; // users in login order
        QHash<QString, TGameUser> users;
        QMap<int, TRoomState> rooms;
        QMap<int, QStringList> ready;                            // by game kind: users ready for a quick game
        std::map<int, std::shared_ptr<TStandinGoGame>> go_Games; // by room: the Go game kept there
    };

    explicit TStandinServer(QObject *parent = nullptr);
    ~TStandinServer() override;

    bool start(const TStandinOptions &opt, QString *err = nullptr);
    void stop();

    quint16 hallPort() const;
    // The game servers with the ports they listen on.
    QList<TStandinGameSrv> servers() const;
    const TStandinConfig &config() const { return cfg; }
    // Replaces the accounts, rooms and parameters (before start, or for accounts between logins).
    void set_Config(const TStandinConfig &c) { cfg = c; }

    // ---- for tests and the program
    // The game servers answer this user's next logins with this result (0: the account's own).
    void set_GameLoginResult(const QString &uid, int code, int value);
    // A game key as the hall gives it, for a client started without the launcher.
    QString issue_GameKey(const QString &uid, int kind);
    // Closes every connection of a user, as a broken line would.
    void drop_User(const QString &uid);
    // The game servers drop a user as the real server does: the in-game heartbeat's answer
    // 0/2101 on the user's game connections, which the client takes as a lost connection.
    void drop_GameUser(const QString &uid);
    // The two ways a line breaks under a player in life. Reset: the server's end closes with a
    // reset, the client reads the link closed by the other side. LocalError: the client's own
    // end fails, as on a local network error or a TCP time-out ("Software caused connection
    // abort"), and the server sees the reset that follows. The kernel destroys the client's
    // socket for that, which needs the right to (CAP_NET_ADMIN).
    enum class TLinkCut { Reset, LocalError };
    // Cuts the user's game links (of that game kind, or all with -1) that way; false when he has
    // none or one could not be cut (err says why).
    bool cut_GameLink(const QString &uid, TLinkCut how, int kind = -1, QString *err = nullptr);
    // Game links silent this long (no frame at all, a heartbeat included) are dropped with a
    // reset, as the real server drops a client that stopped; 0 never (parameter link_timeout).
    int link_Timeout() const { return m_linkTimeout; }
    void set_LinkTimeout(int ms);
    // Users whose game links have stalled: what they send is lost on the way, as on a dead line
    // (nothing of it is read or answered).
    QSet<QString> stalled_Users;
    // Requests of these message ids wait unanswered, as behind a slow server, until release_Held
    // answers them in the order they came (those of connections gone are dropped).
    QSet<int> hold_Ids;
    void release_Held();
    // Milliseconds until the running turn of the game in a room of game server srvIdx reaches
    // its next whole second, where the players' clocks tick; 0 when no turn runs or it is at one.
    int turn_ToWholeSecond(int srvIdx, int room);
    // Users whose game links are slow: what they send is dealt with this many milliseconds after
    // it came, in its order (the answers come back at once).
    QHash<QString, int> slow_Users;
    bool is_HallOnline(const QString &uid) const;
    // A room made or removed on a game server: every user there hears 2/108 or 0/991.
    void announce_Room(int srvIdx, const TStandinRoom &room);
    void remove_Room(int srvIdx, int room);
    // A game began in a room: everyone on the server sees its players and that it is played
    // (1/119), and the players' status becomes playing (1/118).
    void room_GameOn(int srvIdx, int room, const QString &first, const QString &second);
    // The players a relayed game names, by name and level (no accounts of the platform):
    // everyone on the server sees them listed as the room's (1/119).
    void room_Players(int srvIdx, int room, const QStringList &first, const QStringList &second);
    // The game of a room ended (won: 1 by its first player, 2 by its second, 0 drawn, -1 no
    // result): it is listed as over, its players as waiting again, and a result counts in both
    // players' records of the room's game kind, which everyone on the server hears (1/118).
    void room_GameOver(int srvIdx, int room, int won);
    // A user's activity (1 waiting, 3 playing) as everyone on the server lists it.
    void set_UserAct(int srvIdx, const QString &uid, int act);
    // A player who logs in again while his game goes on is listed as playing again.
    void resume_Act(int srvIdx, const QString &uid);
    // Game applications to this user are answered by the stand-in with this code (0 accepted,
    // 1 refused) instead of being passed to the user's client.
    QHash<QString, int> apply_Answer;
    // The server index where the user is logged in for a game kind, or -1.
    int game_SrvOf(const QString &uid, int kind) const;
    QStringList game_Users(int srvIdx) const;
    QStringList room_Users(int srvIdx, int room) const;
    // The Go game kept in a room, or null.
    const TStandinGoGame *go_Game(int srvIdx, int room) const;
    // The server asks both players of a finished game whether to play again (kinds 1-5: colours
    // exchanged, same colours, handicap with the owner black, with the owner white, exchanged);
    // false when the room has no finished game or misses a player.
    bool ask_GoRematch(int srvIdx, int room, int kind);
    // Limits of one connection (defaults from the parameters max_frame and max_output).
    int max_Frame() const { return m_maxFrame; }
    int max_Output() const { return m_maxOutput; }

    // ---- for the message families
    TStandinConfig cfg;
    QHash<QString, THallSession> hall_Sessions; // by user id
    QHash<QString, QString> hall_Mails;         // registered e-mail address -> user id
    QHash<QString, QString> hall_NoProfile;     // user id -> nickname, until the profile is sent
    QHash<QString, TGameKey> game_Keys;         // by key: one login at a time each
    std::vector<std::unique_ptr<TSrvState>> srv_States;
    QHash<QString, QPair<int, int>> login_Override; // by user id: code, value
    QHash<QString, QDeadlineTimer> kick_Ends;       // by user id: when a kick off the platform lapses
    // Games won, lost and drawn since the start, by user id and game kind.
    struct TGameCounts
    {
        int wins[5] = {}, fails[5] = {}, draws[5] = {};
        // The last ten results, newest first: 2 won, 1 lost, 0 drawn.
        QString last[5];
    };
    QHash<QString, TGameCounts> game_Counts;

    void send(TStandinConn &c, int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body);
    // The error reply the clients read: any kind, head -1, [code].
    void send_Error(TStandinConn &c, int code);
    // Sends to every logged-in user of a game server (but one).
    void send_ToSrv(int srvIdx, int kind, int msgid, const TTENRONETSERObject &body, const QString &except = {});
    void send_ToRoom(int srvIdx, int room, int kind, int msgid, const TTENRONETSERObject &body);
    void close_Conn(TStandinConn &c, const QString &why);
    // A readable event (logins, logouts, refusals): on stderr with the trace, and to sig_Event.
    void note(const QString &text);
    QString new_Key() const;
    // Leaves a room: the others see it, the hall sees the new count. False when not in it.
    bool leave_Room(int srvIdx, int room, const QString &uid);
    // The user left the game server (logout or lost line): rooms left, the others told. A chess
    // teacher who logged out has left his lesson; one whose line was lost is waited for.
    void game_UserGone(int srvIdx, const QString &uid, const QString &why, bool loggedOut);

    // User and room records as the clients read them.
    // A user's record; his activity is the one he has on that server (waiting without one).
    std::unique_ptr<TTENRONETSERObject> rec_User(const QString &uid, int srvIdx = -1);
    std::unique_ptr<TTENRONETSERObject> rec_Room(const TRoomState &r) const;
    // A player's nickname and level (as text) as the room list shows them.
    QString player_Nick(const QString &uid) const;
    QString player_Level(const QString &uid) const;
    std::unique_ptr<TTENRONETSERObject> rec_RoomUsers(int room, int users) const;
    std::unique_ptr<TTENRONETSERObject> rec_SrvCounts(int kind) const;
    // Tells every user on the servers of that game kind their new user counts (1/71), as they
    // change with a login or a leaving; except: one who has them already.
    void tell_SrvCounts(int kind, const QString &except = {});

Q_SIGNALS:
    void sig_Frame(bool incoming, int connId, const QString &who, int kind, int msgid, const QString &text);
    void sig_Event(const QString &text);

private:
    bool listen_Tcp(QTcpServer *s, quint16 port, QString *err);
    void on_NewConn(QTcpServer *s, TStandinRole role, int srvIdx);
    void on_Read(TStandinConn *c);
    void on_Gone(TStandinConn *c);
    void on_Udp(int srvIdx);
    void dispatch(TStandinConn &c, const TTENRONETSERMessage &msg);
    // Acts out a misbehaviour set for this request in place of its answer; false when none is set.
    bool misbehave(TStandinConn &c, const TTENRONETSERMessage &msg);
    void trace_Frame(bool incoming, const TStandinConn &c, const TTENRONETSERMessage &msg);
    // Closes the server's end with a reset in place of the orderly close.
    void reset_Conn(TStandinConn &c, const QString &why);
    void check_Silent();

    TStandinTable m_table;
    QTcpServer *m_hall = nullptr;
    QList<QPointer<TStandinConn>> m_conns;
    int m_nextId = 1;
    bool m_trace = false;
    int m_maxFrame = 1024 * 1024;
    int m_maxOutput = 4 * 1024 * 1024;
    QList<QPair<QPointer<TStandinConn>, QByteArray>> m_held;
    int m_linkTimeout = 0;
    QTimer *m_silence = nullptr;
};

// Who won by a chess-like result code: 1 the first player ("...+"), 2 the second ("...-"), else 0
// (a draw).
int standin_WonByCode(const QString &code);
// Readable form of a wire value: [1, "text", true, null, [...]].
QString standin_Text(const TTENRONETSERObject *v);
// The game servers and hall port of a program folder's server list (TENROL.rcc); false when
// the file or its list is missing.
bool standin_ReadServerList(const QString &folder, int &hallPort, QList<TStandinGameSrv> &servers, QString *err);
// Makes the launcher log in to the stand-in by itself: the account is saved with its password as
// the last login and automatic login is switched on (the launcher's own files, in the user's
// configuration folder where the launcher reads them).
bool standin_PrepareLogin(const TStandinAccount &acc, QString *err);
