#pragma once
#include "CStandinTable.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class TStandinServer;
class TTENRONETSERObject;

// Relayed (virtual) games and their broadcasts, one relay for every game. An operator makes a
// virtual-game room and keys the game in; the user he authorises makes a broadcast room for it
// and comments on a board of his own; viewers enter the broadcast room. Both kinds of room are
// ordinary rooms of the server (entering, chat and leaving go through the room family); entering
// one sends its whole state. The relayed game goes to every broadcast room of the game, the
// commentator's steps to the room's viewers. The games differ in their message heads, the items
// of a move and a few rules, which a TStandinBocFamily gives.

// A move as its message carries it: Go colour, x, y; chess from, to and promotion; Chinese chess
// from and to.
using TStandinBocMove = QList<int>;

struct TStandinBocDgm
{
    int idx = 0;
    QString id, usid, rec, marks, note;
};

// The operator's game.
struct TStandinBocGame
{
    QString op, desc;
    // The first side's name, face and level, the second side's, the game's name.
    QStringList texts = QStringList(7);
    // The five values after the texts, integers and texts in the family's order.
    QList<int> nums;
    QStringList strs;
    QString result, boc;
    int state = 1; // 1 not started, 2 playing, 3 over
    bool saved = false;
    int clocks[2][2] = {{0, 0}, {0, 0}}; // the first side's, the second side's
    QList<TStandinBocMove> moves;
    QMap<int, QString> notes; // the operator's comments by move
    QList<int> bocs;
    QList<TStandinBocDgm> dgms; // published in any of its broadcast rooms
};

// A broadcast room: the commentator's board.
struct TStandinBocRoom
{
    int vroom = 0;
    QString mng;
    int mode = 14, idx = 0;
    QList<TStandinBocMove> study;
    QList<std::pair<QString, QPoint>> marks;
    QList<TStandinBocDgm> dgms;
};

// A saved relayed game as a record list serves it.
struct TStandinBocRecord
{
    struct TDgm
    {
        int idx = 0;
        QString id, rec, marks, note;
    };
    QString id, date, game, first, firstLv, second, secondLv, result, text;
    int moves = 0;
    QList<TDgm> dgms;
};

struct TStandinBocFamily
{
    const char *tag;   // the notes' prefix
    int base;          // requests 0/base + n, answers and notices 1/base + n
    int roomKind;      // the game kind of the rooms it makes
    int firstRoom;     // its rooms are numbered from here
    int moveItems;     // integers in a move
    const char *info;  // the kinds of the five values after the texts, I or S
    const char *dgmId; // a diagram's id is this and a number
    // A notice to a user; null: through the user's connection on the server.
    bool (*notify)(TStandinServer &srv, const QString &uid, int kind, int head,
                   std::unique_ptr<TTENRONETSERObject> body) = nullptr;
    // Reads a request against the family's layouts before it is served (a bad one throws).
    void (*read)(TStandinReq &q) = nullptr;
    bool passes = false;          // 0/base + 7 passes
    bool comments = false;        // 0/base + 9 keeps a comment
    bool startClears = false;     // the start takes earlier moves off
    bool startClocks = false;     // and sets both clocks to the main time and the byo-yomi count
    bool movesInPlay = false;     // moves only while the game is being played
    bool regretEmpty = false;     // a take-back with nothing to take back still goes to the rooms
    bool authByNick = false;      // the commentator may be named by nickname
    bool bocAtEnd = false;        // a new broadcast room starts at the game's last move
    bool noDgmsNull = false;      // a new broadcast room's diagrams are a null, not an empty list
    bool entryOpOnly = false;     // only the operator gets the game when entering its room
    bool mngWhenPresent = false;  // a viewer is named the commentator only while he is in
    bool checked = false;         // the commentator's steps are checked against the kept state
    bool noneMode = false;        // mode -1 is one of the modes
    bool studyBackAtMove = false; // a study's back step names the commented move
    bool dgmChecked = false;      // a diagram's move lies in the record
    // Whether a study move is legal on the commented position; null: any.
    bool (*studyLegal)(const QList<TStandinBocMove> &record, const TStandinBocRoom &b,
                       const TStandinBocMove &m) = nullptr;
    // Whether a mark fits the board; null: any.
    bool (*markFits)(const QString &text, int x, int y) = nullptr;
    // Keeps a saved game as the family's records need it (and notes it).
    void (*save)(TStandinReq &q, int room, const TStandinBocGame &g) = nullptr;
};

// Registers the relay's requests of a family (not for families whose own handler passes the
// requests on) and the relay's part of entering a room.
void standin_BocRegister(TStandinTable &t, const TStandinBocFamily &f, bool requests = true);
// Serves a request of the family; false when it is none of the relay's.
bool standin_BocRequest(TStandinReq &q, const TStandinBocFamily &f);
// The family's saved records of a game server, oldest first.
QList<TStandinBocRecord> &standin_BocSaved(TStandinServer &srv, const TStandinBocFamily &f, int srvIdx);
// A saved record of the game, without its text.
TStandinBocRecord standin_BocRecordOf(const TStandinBocGame &g, const QString &id);
