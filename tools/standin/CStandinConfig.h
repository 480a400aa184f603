#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// An account of the stand-in.
struct TStandinAccount
{
    QString id; // the platform account number
    QString nick;
    QString pwd;
    QString face = QStringLiteral("U10001"); // a face of the resource library
    int level = 0;
    int role = 0; // platform role: 8 manager, 9 official contest manager
    // A manager the configuration file names (role 8 or 9 there) belongs to no club.
    bool clubless = false;
    // A login result the game servers give this account instead of a plain success (0: none);
    // the value goes with it (seconds of a ban, a suggested server, ...).
    int gmLoginCode = 0;
    int gmLoginValue = 0;
};

// A room as configured: it exists on every game server of its game kind.
struct TStandinRoom
{
    int kind = 0; // game kind 0-4
    int num = 0;
    int type = 1; // room type of the hall's room list
    QString pwd;  // empty: open to all
    QString desc;
    QString gmid;           // the contest game of a contest-game room (type 11)
    bool delpreang = false; // that room is being deleted
    bool transient = false; // made for its users, not configured: it goes once the last one has left
    // The entry fee its maker set (a lesson room's teacher), paid to him; 0: the configured one.
    int feeKind = 0, feeAmount = 0;
    QString feePayee = {};
};

// A misbehaviour in place of the answer to one request, for tests of what the programs do when
// a server goes wrong.
struct TStandinMisbehave
{
    enum How {
        Silent,     // no answer at all; the connection stays open
        Malformed,  // a whole frame whose bytes are no message
        MidFrame,   // the start of a frame, then the connection closes
        HugePrefix, // a length prefix of nearly 2 GB and a few bytes; the connection stays open
        BadBody     // the reply (kind 1, id reply) whose body is a text where other kinds belong
    };
    How how = Silent;
    int role = 0;  // where the request comes: 0 hall, 1 game server's port query, 2 game server
    int msgid = 0; // the request's message id
    int reply = 0; // badbody: the reply's message id
    static bool parse_How(const QString &word, How &how);
    static int role_OfWord(const QString &word); // "hall", "query", "game"; -1 otherwise
};

// A contest game the configuration opens once its players and watchers are logged in to a game
// server of its game: announced, the first mover guessed by the players, and played there.
struct TStandinContest
{
    int kind = 0; // game kind 0-3
    int room = 0;
    QString us1, us2;
    int secs = 600; // the main time of each player
    QStringList watchers;
};

// Accounts, rooms and parameters of the stand-in, read from a small text file:
//   account <id> <nickname> <password> [face=<id>] [level=<n>] [gamelogin=<code>[:<value>]]
//   room <go|cchess|ichess|draughts|gomoku> <number> <type> <password or -> <description...>
//   param <name>=<value>
//   misbehave <silent|malformed|midframe|hugeprefix> <hall|query|game> <request id>
//   misbehave badbody <hall|query|game> <request id> <reply id>
//   contest <go|cchess|ichess|draughts> <room> <player> <player> [<main seconds>] [<watcher>,...]
// Blank lines and lines starting with "#" are comments.
class TStandinConfig
{
public:
    QList<TStandinAccount> accounts;
    QList<TStandinRoom> rooms;
    QMap<QString, QString> params;
    QList<TStandinMisbehave> misbehaves;
    QList<TStandinContest> contests;

    // False with the line and reason in err; nothing is kept from a text with an error.
    bool parse(const QString &text, QString *err = nullptr);
    bool load(const QString &path, QString *err = nullptr);

    const TStandinAccount *find_ById(const QString &id) const;
    const TStandinAccount *find_ByNick(const QString &nick) const;
    int param_Int(const QString &name, int dft) const;
    // The misbehaviour set for a request (role as in TStandinMisbehave), or null.
    const TStandinMisbehave *find_Misbehave(int role, int msgid) const;

    // Game kind of its word ("go", "cchess", ...), or -1.
    static int kind_OfWord(const QString &word);
    static QString word_OfKind(int kind);
};
