#pragma once
#include "CTenroBoard.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <tuple>
#include <utility>

class TStandinServer;
struct TStandinReq;

// A Go game as the stand-in keeps it per room, from its start to its end and after: the position
// (every move is checked on it), the time each side has used and what the clients said.
struct TStandinGoGame
{
    struct TMove
    {
        int col = 0, x = -1, y = -1; // a pass is (-1, -1)
    };
    int room = 0;
    QString owner, challenger, black, white;
    // The agreed rules: main time (minutes), byo-yomi seconds and count, then the game group.
    int timeBase = 0, timeSec = 0, timeCount = 0;
    int gameType = 0, gameRule = 0, size = 19, handicap = 0, regtCount = 0, whiteYield = 0, stoneCol = 1;
    bool judge = false;
    TTenroBoard board{19};
    QList<TMove> moves;
    int toMove = 1;
    bool running = false, over = false, paused = false;
    bool counting = false;              // from a counting request to its refusal or cancel the clock stands
    bool asking = false;                // so it does from a take-back or draw request to its answer
    QString absent;                     // a player whose line was lost mid-game
    int rematchKind = 0;                // the rematch asked (1-5), 0 none
    int rematchAgree[2] = {-1, -1};     // owner's and challenger's answers: -1 none, 0 no, 1 yes
    QString regretAsker, drawAsker;     // open take-back and draw requests
    qint64 usedMs[3] = {0, 0, 0};       // by colour: time used as measured here
    qint64 usedAtTurn[3] = {0, 0, 0};   // by colour: usedMs when its last turn began
    int reportedTime[3] = {-1, -1, -1}; // by colour: the main time left the client last reported
    int reportedCount[3] = {-1, -1, -1};
    int drawOffers[3] = {0, 0, 0}; // by colour
    QString winner, score;         // the counted result as the owner sent it
    // The end as a finished room tells its watchers: the winner's colour ("B" or "W") and the
    // score code (a margin above 0, 0 a draw, -1 resignation, -2 time, -3 a verdict for a side,
    // -6 a verdict of a draw).
    QString endWinner, endScore;
    QElapsedTimer turn;

    // The count under way, for a watcher who comes in meanwhile: who asked, whether it was agreed,
    // and the marks (head 803 dead or 808 shared, point) as they were sent.
    QString countAsker;
    bool countAgreed = false;
    QList<std::pair<int, TMove>> countMarks;

    // The review of the finished game as its holder runs it, for those who enter meanwhile: who
    // holds the power, the record moves shown (and whether the handicap stones are), and in trial
    // play its stones; the marks as they were sent ([text, x, y]).
    struct TReview
    {
        bool on = false, play = false, setup = false;
        QString holder;
        int step = 0;
        QList<TMove> stones;
        QList<std::tuple<QString, int, int>> marks;
    } review;

    int colour_Of(const QString &uid) const { return uid == black ? 1 : uid == white ? 2 : 0; }
    // The time the side to move has used, the running turn included.
    qint64 used_Ms(int col) const
    {
        return usedMs[col]
               + (running && !over && !paused && !counting && !asking && col == toMove && turn.isValid()
                      ? turn.elapsed()
                      : 0);
    }
    // A question or a count stands the clock: the part of the running second is dropped, as the
    // clients drop it (a screen that comes in meanwhile learns whole seconds only).
    void drop_PartSecond()
    {
        const qint64 part = (usedMs[toMove] - usedAtTurn[toMove]) % 1000;
        if (part > 0)
            usedMs[toMove] -= part;
    }
    // The main time a side has left by the time measured here, in seconds (the rules give minutes);
    // -1 once used up, as the clients' clocks hold it (0 still shows as main time).
    int main_Left(int col) const { return qMax(-1, timeBase * 60 - int(used_Ms(col) / 1000)); }
    // The clock a side's player shows: the main time and periods he reported with his last move,
    // less, on his turn, the whole seconds his clock has counted of it so far (main time n lasts
    // n + 1 ticks, a period of s seconds s + 1).
    std::pair<int, int> shown_Clock(int col) const
    {
        const bool reported = reportedCount[col] >= 0;
        int main = reported ? reportedTime[col] : timeBase * 60;
        int count = reported ? reportedCount[col] : timeCount;
        if (col != toMove || over)
            return {main, count};
        int ticks = int(qMax<qint64>(0, used_Ms(col) - usedAtTurn[col]) / 1000);
        if (main >= 0 && ticks <= main)
            return {main - ticks, count};
        ticks -= main + 1;
        count = qMax(0, count - (timeSec > 0 ? ticks / (timeSec + 1) : count));
        return {-1, count};
    }
};

// Hooks of the game events family: before relaying (false: refused, nothing relayed) and after.
bool standin_GoBefore(TStandinReq &q, int room, int kind, int head);
// Whether a Go game is kept in the room (its counted result then reaches watchers when accepted).
bool standin_GoKept(TStandinReq &q, int room);
void standin_GoAfter(TStandinReq &q, int room, int kind, int head);
// A player's line was lost, or he left the room of his running game (room: that room only; he left
// by his exit button or was sent out): the room is told, as of a lost line, and the game waits for
// him. Or he came back, by a new login or by entering that room again (room: that room only): he
// gets his game back, as its player; true when a game took him back.
void standin_GoPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid, int room = 0);
bool standin_GoPlayerBack(TStandinReq &q, int room = 0);
// A manager's verdict ended the room's game (1 black won, 3 drawn, else white won): its time is
// charged, one who enters afterwards watches a finished game and the room hears that a review may
// open (0/1249).
void standin_GoJudged(TStandinServer &srv, int srvIdx, int room, int verdict);
// A watcher entered the room: he gets the game kept there (getting ready, on or over).
void standin_GoWatcherIn(TStandinReq &q, int room);
// Milliseconds until the running turn of the room's game reaches its next whole second, where the
// players' clocks tick; 0 when no turn runs or it is at one.
int standin_GoTurnWait(TStandinReq &q, int room);
// A review request of a room's user (0/1250 ... 0/1278), followed here as the clients follow it.
void standin_GoReview(TStandinReq &q, int room, int head);
