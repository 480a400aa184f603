// Chinese-chess games kept per room: pairing (answer, game type, room), the consultation and the
// colours, every move checked on the stand-in's own copy of the position with the client's rules
// model and relayed to the opponent and the watchers, the take-back and draw negotiations, and
// the end on a claim, a resignation, a time-out or an agreed draw, with the stand-in's own
// result codes. Each side's clock is kept here, so that a watcher or a returning player gets the
// real times; a player whose line is lost is waited for, comes back into his game (1/20215, the
// others 1/20216) or loses it when his opponent's wait runs out (0/1203 -> 0/1204); one who
// leaves the room of his running game has fled and lost at once.
#include "CKZCCBoard.h"
#include "CStandinCChs.h"
#include "CStandinServer.h"

#include <QElapsedTimer>
#include <QObject>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace standincchsgame_detail {

using TSrv = TStandinServer::TSrvState;

struct TCCGame
{
    QString owner, red, black;
    TKZCCBoard board;
    int lastResult = 0;
    bool over = false;
    QString result; // the code the game ended with
    bool regAsked = false, drawAsked = false;
    bool asking = false; // a take-back or draw question is open: the clock stands
    QString askedBy;
    // Seconds left of red (0) and black (1) when the side to move started its turn; the turn's
    // time runs unless the game waits for an absent player.
    int clock[2] = {0, 0};
    int step = 0; // the increment of a move
    QElapsedTimer turn;
    QString absent;
    int regUsed[2] = {0, 0}, drawOffers[2] = {0, 0};
    // A rematch asked after the end: 1 colours exchanged (0/20220), 2 red named (0/20230); the
    // answers of owner and rival, -1 while awaited.
    int rematchForm = 0, rematchType = 0;
    QString rematchRed;
    int rematchAgree[2] = {-1, -1};
    // The review of the finished game as its holder runs it, for those who enter meanwhile: who
    // holds the move right, the record step shown, and in study its moves and the marks.
    struct TReview
    {
        bool on = false, study = false;
        QString holder;
        int step = 0;
        KZCCMovPsList moves;
        QList<std::tuple<QString, int, int>> marks; // text, x, y
    } review;
    int side_Of(const QString &uid) const { return uid == red ? 0 : uid == black ? 1 : -1; }

    int to_Move() const { return board.play_history.stone_movs.size() % 2 == 0 ? 0 : 1; }
    int left(int side) const
    {
        const int run =
            side == to_Move() && absent.isEmpty() && !asking && turn.isValid() ? int(turn.elapsed() / 1000) : 0;
        return qMax(0, clock[side] - run);
    }
    // The same for a watcher's entry, sent when the running turn reaches a whole second: a send
    // that comes late on a busy server counts the nearest second, not the one begun.
    int left_AtEntry(int side) const
    {
        if (!(side == to_Move() && absent.isEmpty() && !asking && turn.isValid()))
            return left(side);
        return qMax(0, clock[side] - int((turn.elapsed() + 500) / 1000));
    }
    void pause()
    {
        clock[to_Move()] = left(to_Move());
        turn.restart();
    }
};

// The games of one server object, its child, so that they go with it.
class TCCGames : public QObject
{
public:
    explicit TCCGames(QObject *parent) : QObject(parent) { setObjectName(name()); }
    static QString name() { return QStringLiteral("standin-cchs-games"); }
    std::map<std::pair<int, int>, std::unique_ptr<TCCGame>> games; // (server index, room)
    // The rule last proposed in a room, copied to its watchers when the game starts.
    std::map<std::pair<int, int>, std::unique_ptr<TTENRONETSERObject>> rules;
};

TCCGames &games_Of(TStandinServer &srv)
{
    // Found by name: the class has no meta-object of its own to be told apart by.
    if (QObject *g = srv.findChild<QObject *>(TCCGames::name(), Qt::FindDirectChildrenOnly))
        return *static_cast<TCCGames *>(g);
    return *new TCCGames(&srv);
}

TCCGame *game_Of(TStandinServer &srv, int idx, int room)
{
    auto &g = games_Of(srv).games;
    const auto it = g.find({idx, room});
    return it == g.end() ? nullptr : it->second.get();
}

std::unique_ptr<TTENRONETSERObject> copy_Of(const TTENRONETSERObject &v)
{
    return TTENRONETSERCodeUtils::decodeSEROBJ(v.get_Encoded());
}

void send_To(TStandinServer &srv, int idx, const QStringList &to, int kind, int head, const TTENRONETSERObject &body)
{
    const auto &users = srv.srv_States[size_t(idx)]->users;
    for (const QString &uid : to) {
        const auto u = users.constFind(uid);
        if (u != users.cend() && u->conn)
            srv.send(*u->conn, kind, head, copy_Of(body));
    }
}

// The room's players (owner, challenger) and its watchers.
void room_Parts(TStandinReq &q, int room, QStringList &players, QStringList &watchers)
{
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    players = us.mid(0, 2);
    watchers = us.mid(2);
}

QString other_Of(const QStringList &players, const QString &uid)
{
    if (players.size() < 2 || !players.contains(uid))
        return {};
    return players.at(0) == uid ? players.at(1) : players.at(0);
}

void game_Over(TStandinReq &q, int room, TCCGame &g, const QString &code)
{
    g.over = true;
    g.result = code;
    QStringList players, watchers;
    room_Parts(q, room, players, watchers);
    q.srv.note(QStringLiteral("cchess room %1: over with %2").arg(room).arg(code));
    send_To(q.srv, q.conn.srvIdx, players + watchers, 1, 20116,
            *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Str(code)));
    q.srv.room_GameOver(q.conn.srvIdx, room, standin_WonByCode(code));
    standin_CChsReviewMayStart(q.srv, q.conn.srvIdx, room, g.owner);
}

// 0/20005 [answer, applicant]: the applicant hears 1/20006 [answer, answerer, false].
void cc_Answer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    send_To(q.srv, q.conn.srvIdx, {bd.get_Str(1)}, 1, 20006,
            *ser_Seq(ser_Int(bd.get_Int(0)), ser_Str(q.conn.uid), ser_Bool(false)));
}

// 0/20008 [game type, user]: a game room with the sender as owner: 1/20007 to both.
void cc_GameType(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString to = bd.get_Str(1);
    TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    if (to == q.conn.uid || !st.users.contains(to))
        return;
    int num = 300;
    while (st.rooms.contains(num))
        ++num;
    // A game room with no text of its own, made for the two of them: it goes when they have left.
    TStandinRoom room;
    room.kind = st.info.kind;
    room.num = num;
    room.type = 3;
    room.transient = true;
    st.rooms[num].users = QStringList{q.conn.uid, to};
    q.srv.announce_Room(q.conn.srvIdx, room);
    q.srv.note(QStringLiteral("cchess room %1 for %2 and %3").arg(num).arg(q.conn.uid, to));
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid, to}, 1, 20007,
            *ser_Seq(ser_Int(num), ser_Int(bd.get_Int(0)), ser_Str(q.conn.uid), ser_Str(to)));
}

// 0/20056 [room, red]: the game starts on a fresh board; the challenger hears 0/20057, the
// watchers 2/20058 [red, black, rule] with the rule last agreed.
void cc_Start(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    QStringList players, watchers;
    room_Parts(q, room, players, watchers);
    const QString other = other_Of(players, q.conn.uid);
    if (other.isEmpty())
        return;
    auto g = std::make_unique<TCCGame>();
    g->owner = players.at(0);
    g->red = bd.get_Str(1);
    g->black = g->red == q.conn.uid ? other : q.conn.uid;
    g->board.ini_StoneToBoard();
    const auto rl = games_Of(q.srv).rules.find({q.conn.srvIdx, room});
    if (rl != games_Of(q.srv).rules.end()) {
        g->clock[0] = g->clock[1] = rl->second->to_Seq().get_Seq(1).get_Int(0);
        g->step = rl->second->to_Seq().get_Seq(1).get_Int(1);
    }
    g->turn.start();
    const QString red = g->red, black = g->black;
    games_Of(q.srv).games[{q.conn.srvIdx, room}] = std::move(g);
    q.srv.note(QStringLiteral("cchess room %1: red %2").arg(room).arg(bd.get_Str(1)));
    q.srv.room_GameOn(q.conn.srvIdx, room, red, black);
    send_To(q.srv, q.conn.srvIdx, {other}, 0, 20057, bd);
    const auto r = games_Of(q.srv).rules.find({q.conn.srvIdx, room});
    if (r != games_Of(q.srv).rules.end())
        send_To(
            q.srv, q.conn.srvIdx, watchers, 2, 20058,
            *ser_Seq(ser_Str(bd.get_Str(1)), ser_Str(game_Of(q.srv, q.conn.srvIdx, room)->black), copy_Of(*r->second)));
}

// 0/20101 [room, mover, time, fx, fy, tx, ty]: checked on the stand-in's board, then relayed to
// the opponent and the watchers and echoed to the mover. A move out of turn or against the rules
// goes nowhere. The time relayed is the mover's, but never more than the stand-in's own clock
// with the increment: a client whose clock stood still (a machine that slept) is told its time.
bool cc_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g)
        return false;
    const int ply = int(g->board.play_history.stone_movs.size());
    const QString toMove = ply % 2 == 0 ? g->red : g->black;
    const QPoint src(bd.get_Int(3), bd.get_Int(4)), dst(bd.get_Int(5), bd.get_Int(6));
    if (g->over || q.conn.uid != toMove || !g->absent.isEmpty()) {
        q.srv.note(QStringLiteral("cchess room %1: move of %2 out of turn refused").arg(room).arg(q.conn.uid));
        return true;
    }
    const int side = ply % 2;
    const int own = g->left(side) + g->step;
    const int rst = g->board.go_Stone(src, dst);
    if (rst < 0) {
        q.srv.note(QStringLiteral("cchess room %1: illegal move of %2 refused").arg(room).arg(q.conn.uid));
        return true;
    }
    g->lastResult = rst;
    // The mover's own reckoning with its increment; -1 is a spent clock.
    int told = bd.get_Int(2);
    if (told > own) {
        q.srv.note(
            QStringLiteral("cchess room %1: %2 claims %3 s, has %4 s").arg(room).arg(q.conn.uid).arg(told).arg(own));
        told = own;
    }
    g->clock[side] = qMax(0, told);
    g->turn.restart();
    q.srv.note(QStringLiteral("cchess room %1: ply %2 by %3 gives %4").arg(room).arg(ply + 1).arg(q.conn.uid).arg(rst));
    QStringList players, watchers;
    room_Parts(q, room, players, watchers);
    send_To(q.srv, q.conn.srvIdx, QStringList{other_Of(players, q.conn.uid), q.conn.uid} + watchers, 0, 20101,
            *ser_Seq(ser_Int(room), ser_Str(bd.get_Str(1)), ser_Int(told), ser_Int(src.x()), ser_Int(src.y()),
                     ser_Int(dst.x()), ser_Int(dst.y())));
    return true;
}

// A claim is granted only when the stand-in's own board gives the claimed result for the
// claimer's last move.
bool cc_Claim(TStandinReq &q, int head)
{
    const int room = q.msg.get_Bd().to_Int();
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g)
        return false;
    if (g->over)
        return true;
    const int ply = int(g->board.play_history.stone_movs.size());
    const QString mover = ply % 2 == 1 ? g->red : g->black;
    const bool redMover = mover == g->red;
    const bool ownMove = q.conn.uid == mover;
    QString code;
    if (head == 20106) // resignation
        code = q.conn.uid == g->red ? QStringLiteral("RL-") : QStringLiteral("RL+");
    else if (head == 20112) // own time out
        code = q.conn.uid == g->red ? QStringLiteral("RT-") : QStringLiteral("RT+");
    else if (head == 20114 && ownMove && (g->lastResult == 4 || g->lastResult == 6))
        code = redMover ? QStringLiteral("RM+") : QStringLiteral("RM-");
    else if (head == 20118 && ownMove && g->lastResult == 5)
        code = redMover ? QStringLiteral("RR-") : QStringLiteral("RR+");
    else if (head == 20130 && ownMove && g->lastResult == 7)
        code = QStringLiteral("SEQ");
    if (code.isEmpty()) {
        q.srv.note(QStringLiteral("cchess room %1: claim %2 of %3 refused").arg(room).arg(head).arg(q.conn.uid));
        return true;
    }
    game_Over(q, room, *g, code);
    return true;
}

// Take-back and draw: the question to the opponent (1/20102, 1/20108) and a look-on copy with the
// asker (2/20122, 2/20128); the answer back (1/20103, 1/20109) with its copy (2/20123, 2/20129).
// An agreed take-back takes two moves off the stand-in's board; an agreed draw ends the game.
bool cc_Negotiate(TStandinReq &q, int head)
{
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    const bool answer = head == 20103 || head == 20109;
    const int room = answer ? bd.to_Seq().get_Int(0) : bd.to_Int();
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g)
        return false;
    QStringList players, watchers;
    room_Parts(q, room, players, watchers);
    const QString other = other_Of(players, q.conn.uid);
    if (g->over || other.isEmpty())
        return true;
    const bool take = head == 20102 || head == 20103;
    if (!answer) {
        (take ? g->regAsked : g->drawAsked) = true;
        g->askedBy = q.conn.uid;
        // Only play time is charged: the asker's clock stands until the answer.
        if (!g->asking) {
            g->pause();
            g->asking = true;
        }
        if (!take && g->side_Of(q.conn.uid) >= 0)
            ++g->drawOffers[g->side_Of(q.conn.uid)];
        send_To(q.srv, q.conn.srvIdx, {other}, 1, head, bd);
        send_To(q.srv, q.conn.srvIdx, watchers, 2, take ? 20122 : 20128, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)));
        return true;
    }
    bool &asked = take ? g->regAsked : g->drawAsked;
    if (!asked)
        return true; // an answer nobody asked for
    asked = false;
    if (g->asking && !g->regAsked && !g->drawAsked) {
        g->asking = false;
        g->turn.restart();
    }
    const bool agree = bd.to_Seq().get_Bool(1);
    send_To(q.srv, q.conn.srvIdx, {other}, 1, head, bd);
    send_To(q.srv, q.conn.srvIdx, watchers, 2, take ? 20123 : 20129,
            *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(agree)));
    if (agree && take && g->board.play_history.stone_movs.size() > 1) {
        // The clocks stay as they are; the turn goes back to the same side.
        g->pause();
        if (const int asker = g->side_Of(other); asker >= 0)
            ++g->regUsed[asker];
        g->board.go_OneBackSt();
        g->board.go_OneBackSt();
        g->lastResult = 0;
    } else if (agree && !take) {
        game_Over(q, room, *g, QStringLiteral("ST"));
    }
    return true;
}

// 0/20200 [description, locked, password]: a play room with the sender as owner: 1/20201 room.
void cc_CrtRoom(TStandinReq &q)
{
    TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    int num = 300;
    while (st.rooms.contains(num))
        ++num;
    TStandinRoom room;
    room.kind = st.info.kind;
    room.num = num;
    room.type = 3;
    room.desc = q.msg.get_BdSeq().get_Str(0);
    room.transient = true;
    st.rooms[num].users = QStringList{q.conn.uid};
    q.srv.announce_Room(q.conn.srvIdx, room);
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20201, *ser_Int(num));
}

// The rematch answers: the owner's 1/20221 or 1/20231 is kept; the rival's 1/20223 or 1/20233 is
// kept and told to the owner (1/20224, 1/20234); the owner who heard a yes starts with 0/20225 or
// 0/20235: a fresh board, the rival hears 0/20226 or 0/20236, the watchers 0/20227 [room, game
// type, red, black] or 0/20237 [room, red, black].
bool cc_Rematch(TStandinReq &q, int head)
{
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    const bool start = head == 20225 || head == 20235;
    const int room = start ? bd.to_Int() : bd.to_Seq().get_Int(0);
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g)
        return false;
    const int form = head < 20230 ? 1 : 2;
    QStringList players, watchers;
    room_Parts(q, room, players, watchers);
    const int me = players.indexOf(q.conn.uid);
    if (!g->over || g->rematchForm != form || players.size() < 2 || me < 0) {
        q.srv.note(
            QStringLiteral("cchess room %1: rematch answer %2 of %3 refused").arg(room).arg(head).arg(q.conn.uid));
        return true;
    }
    if (!start) {
        if ((me == 0) != (head == 20221 || head == 20231))
            return true;
        g->rematchAgree[me] = bd.to_Seq().get_Bool(1) ? 1 : 0;
        if (me == 1)
            send_To(q.srv, q.conn.srvIdx, {players[0]}, 1, form == 1 ? 20224 : 20234,
                    *ser_Seq(ser_Int(room), ser_Bool(g->rematchAgree[1] == 1)));
        return true;
    }
    if (me != 0 || g->rematchAgree[0] != 1 || g->rematchAgree[1] != 1)
        return true;
    const QString red = form == 1 ? g->black : g->rematchRed;
    const int type = g->rematchType;
    auto n = std::make_unique<TCCGame>();
    n->owner = players[0];
    n->red = red;
    n->black = red == players[0] ? players[1] : players[0];
    n->board.ini_StoneToBoard();
    const auto rl = games_Of(q.srv).rules.find({q.conn.srvIdx, room});
    if (rl != games_Of(q.srv).rules.end()) {
        n->clock[0] = n->clock[1] = rl->second->to_Seq().get_Seq(1).get_Int(0);
        n->step = rl->second->to_Seq().get_Seq(1).get_Int(1);
    }
    n->turn.start();
    const QString black = n->black;
    games_Of(q.srv).games[{q.conn.srvIdx, room}] = std::move(n);
    q.srv.note(QStringLiteral("cchess room %1: rematch, red %2").arg(room).arg(red));
    q.srv.room_GameOn(q.conn.srvIdx, room, red, black);
    send_To(q.srv, q.conn.srvIdx, {players[1]}, 0, form == 1 ? 20226 : 20236, *ser_Int(room));
    if (form == 1)
        send_To(q.srv, q.conn.srvIdx, watchers, 0, 20227,
                *ser_Seq(ser_Int(room), ser_Int(type), ser_Str(red), ser_Str(black)));
    else
        send_To(q.srv, q.conn.srvIdx, watchers, 0, 20237, *ser_Seq(ser_Int(room), ser_Str(red), ser_Str(black)));
    return true;
}

QString cc_Nick(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

// 0/1203 room: the remaining player's wait for the absent one ran out; the absent one lost.
bool cc_AbsentLost(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g)
        return false;
    if (g->over || g->absent.isEmpty() || g->side_Of(q.conn.uid) < 0 || q.conn.uid == g->absent)
        return true;
    const QString loser = g->absent;
    g->over = true;
    g->result = loser == g->red ? QStringLiteral("RE-") : QStringLiteral("RE+");
    q.srv.note(QStringLiteral("cchess room %1: %2 stayed away and lost").arg(room).arg(loser));
    send_To(q.srv, q.conn.srvIdx, q.srv.room_Users(q.conn.srvIdx, room), 0, 1204,
            *ser_Seq(ser_Int(room), ser_Str(loser), ser_Str(cc_Nick(q.srv, loser))));
    q.srv.room_GameOver(q.conn.srvIdx, room, loser == g->red ? 2 : 1);
    return true;
}

} // namespace standincchsgame_detail

bool standin_CChsClock(TStandinServer &srv, int srvIdx, int room, int side, int &left)
{
    using namespace standincchsgame_detail;
    const TCCGame *g = game_Of(srv, srvIdx, room);
    if (!g || (side != 0 && side != 1))
        return false;
    left = g->left(side);
    return true;
}

bool standin_CChsTakeSeconds(TStandinServer &srv, int srvIdx, int room, int side, int secs)
{
    using namespace standincchsgame_detail;
    TCCGame *g = game_Of(srv, srvIdx, room);
    if (!g || (side != 0 && side != 1))
        return false;
    g->clock[side] = qMax(0, g->clock[side] - secs);
    return true;
}

bool standin_CChsAskRematch(TStandinServer &srv, int srvIdx, int room, const QString &red)
{
    using namespace standincchsgame_detail;
    TCCGame *g = game_Of(srv, srvIdx, room);
    const QStringList us = srv.room_Users(srvIdx, room);
    const auto rl = games_Of(srv).rules.find({srvIdx, room});
    if (!g || !g->over || us.size() < 2 || rl == games_Of(srv).rules.end()
        || (!red.isEmpty() && red != us[0] && red != us[1]))
        return false;
    g->rematchForm = red.isEmpty() ? 1 : 2;
    g->rematchRed = red;
    g->rematchType = rl->second->to_Seq().get_Seq(2).get_Int(0);
    g->rematchAgree[0] = g->rematchAgree[1] = -1;
    for (int i = 0; i < 2; ++i) {
        if (red.isEmpty())
            send_To(srv, srvIdx, {us[i]}, 0, i == 0 ? 20220 : 20222, *ser_Seq(ser_Int(room), ser_Int(g->rematchType)));
        else
            send_To(srv, srvIdx, {us[i]}, 0, i == 0 ? 20230 : 20232, *ser_Seq(ser_Int(room), ser_Str(red)));
    }
    srv.note(QStringLiteral("cchess room %1: rematch asked").arg(room));
    return true;
}

void standin_CChsJudged(TStandinServer &srv, int srvIdx, int room, int verdict)
{
    using namespace standincchsgame_detail;
    TCCGame *g = game_Of(srv, srvIdx, room);
    if (!g || g->over)
        return;
    g->pause();
    g->over = true;
    g->asking = g->regAsked = g->drawAsked = false;
    g->result = verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("RJ+") : QStringLiteral("RJ-");
    srv.note(QStringLiteral("cchess room %1: over with %2 by a verdict").arg(room).arg(g->result));
    standin_CChsReviewMayStart(srv, srvIdx, room, g->owner);
}

bool standin_CChsAbsentLost(TStandinReq &q)
{
    return standincchsgame_detail::cc_AbsentLost(q);
}

void standin_CChsRoomGone(TStandinServer &srv, int srvIdx, int room)
{
    using namespace standincchsgame_detail;
    games_Of(srv).games.erase({srvIdx, room});
    games_Of(srv).rules.erase({srvIdx, room});
}

void standin_CChsPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    using namespace standincchsgame_detail;
    for (auto &[key, g] : games_Of(srv).games) {
        if (key.first != srvIdx || g->over || g->side_Of(uid) < 0 || !g->absent.isEmpty())
            continue;
        g->pause();
        g->absent = uid;
        QStringList others = srv.room_Users(srvIdx, key.second);
        others.removeAll(uid);
        send_To(srv, srvIdx, others, 0, 1200, *ser_Seq(ser_Int(key.second), ser_Str(uid), ser_Str(cc_Nick(srv, uid))));
        srv.note(QStringLiteral("cchess room %1: %2 lost the line").arg(key.second).arg(uid));
    }
}

void standin_CChsPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    using namespace standincchsgame_detail;
    TCCGame *g = game_Of(srv, srvIdx, room);
    if (!g || g->over || g->side_Of(uid) < 0 || g->absent == uid)
        return;
    g->pause();
    g->over = true;
    g->result = uid == g->red ? QStringLiteral("RE-") : QStringLiteral("RE+");
    srv.note(QStringLiteral("cchess room %1: over with %2, %3 left his game").arg(room).arg(g->result, uid));
    send_To(srv, srvIdx, srv.room_Users(srvIdx, room), 1, 20116,
            *ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(g->result)));
    srv.room_GameOver(srvIdx, room, standin_WonByCode(g->result));
    if (g->owner != uid)
        standin_CChsReviewMayStart(srv, srvIdx, room, g->owner);
}

void standin_CChsPlayerBack(TStandinReq &q)
{
    using namespace standincchsgame_detail;
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    const QString uid = q.conn.uid;
    TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    for (auto &[key, gp] : games_Of(q.srv).games) {
        TCCGame &g = *gp;
        if (key.first != q.conn.srvIdx || g.over || g.absent != uid)
            continue;
        const int room = key.second;
        auto r = st.rooms.find(room);
        const auto rl = games_Of(q.srv).rules.find(key);
        if (r == st.rooms.end() || rl == games_Of(q.srv).rules.end())
            continue;
        // Back in his player's place: the owner first, the challenger second.
        r->users.removeAll(uid);
        r->users.insert(qMin(uid == g.owner ? 0 : 1, int(r->users.size())), uid);
        g.absent.clear();
        // A question left open over the absence is dropped: the game goes on in plain play, the
        // turn's clock running.
        g.asking = g.regAsked = g.drawAsked = false;
        g.askedBy.clear();
        // The halls count him in the room again, as they counted him out when he went.
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(r->users.size()))));
        g.turn.restart();
        const QString rival = g.owner == g.red ? g.black : g.red;
        const int side = g.side_Of(uid);
        const int regAllowed = rl->second->to_Seq().get_Seq(2).get_Int(1);
        auto moves = ser_Seq();
        for (const CSCCMovPs &m : g.board.play_history.stone_movs)
            moves->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                               ser_Int(m.dst_pos.y())));
        auto users = ser_Seq();
        for (const QString &u : std::as_const(r->users))
            users->add(ser_Str(u));
        // [room, red time, black time, owner, rival, owner plays black, take-backs left, draw
        //  offers made, rule block, moves, users]
        q.srv.send(q.conn, 1, 20215,
                   ser_Seq(ser_Int(room), ser_Int(g.left(0)), ser_Int(g.left(1)), ser_Str(g.owner), ser_Str(rival),
                           ser_Bool(g.owner == g.black), ser_Int(qMax(0, regAllowed - g.regUsed[side])),
                           ser_Int(g.drawOffers[side]), copy_Of(*rl->second), std::move(moves), std::move(users)));
        QStringList others = r->users;
        others.removeAll(uid);
        // [room, returner, returner owns the room, owner plays red, red time, black time]
        send_To(q.srv, q.conn.srvIdx, others, 1, 20216,
                *ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(uid == g.owner), ser_Bool(g.owner == g.red),
                         ser_Int(g.left(0)), ser_Int(g.left(1))));
        q.srv.note(QStringLiteral("cchess room %1: %2 is back").arg(room).arg(uid));
    }
}

void standin_CChsWatcherIn(TStandinReq &q, int room)
{
    using namespace standincchsgame_detail;
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    const auto r = games_Of(q.srv).rules.find({q.conn.srvIdx, room});
    if (!g) {
        // A play room without a game: the entrant watches it wait, its first user being its owner.
        const TSrv &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
        const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
        const TStandinRoom cfg = st.rooms.value(room).cfg;
        if (st.info.kind != 1 || cfg.type != 3 || us.isEmpty())
            return;
        auto ids = ser_Seq();
        for (const QString &u : us)
            ids->add(ser_Str(u));
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20203,
                *ser_Seq(ser_Int(room), std::move(ids), ser_Str(us.first())));
        return;
    }
    if (r == games_Of(q.srv).rules.end())
        return;
    // A game under way is shown to whoever comes to watch it; one that has ended, to anyone who
    // enters, a former player too.
    if (!g->over && g->side_Of(q.conn.uid) >= 0)
        return;
    auto moves = std::make_unique<TTENRONETSERSequenceObject>();
    for (const CSCCMovPs &m : g->board.play_history.stone_movs)
        moves->add(
            ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()), ser_Int(m.dst_pos.y())));
    auto users = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QString &u : q.srv.room_Users(q.conn.srvIdx, room))
        users->add(ser_Str(u));
    const auto nick = [&q](const QString &uid) { return cc_Nick(q.srv, uid); };
    const auto lev = [&q](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->level : 0;
    };
    const QStringList inRoom = q.srv.room_Users(q.conn.srvIdx, room);
    if (const TCCGame::TReview &rv = g->review; g->over && rv.on && inRoom.contains(g->owner)) {
        // A review runs: the entrant joins it where its holder is, in study with its moves and
        // marks.
        auto body = ser_Seq(copy_Of(*r->second), std::move(moves), std::move(users), ser_Str(nick(g->red)),
                            ser_Int(lev(g->red)), ser_Str(nick(g->black)), ser_Int(lev(g->black)), ser_Str(g->result),
                            ser_Str(g->owner), ser_Str(rv.holder), ser_Int(rv.step));
        if (rv.study) {
            auto stdy = ser_Seq();
            for (const CSCCMovPs &m : rv.moves)
                stdy->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                                  ser_Int(m.dst_pos.y())));
            auto mks = ser_Seq();
            for (const auto &[text, x, y] : rv.marks)
                mks->add(ser_Seq(ser_Str(text), ser_Int(x), ser_Int(y)));
            body->add(std::move(stdy));
            body->add(std::move(mks));
        }
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, rv.study ? 20206 : 20205, *body);
        return;
    }
    if (g->over) {
        // [rule block, moves, users, red nick, red level, black nick, black level, result, owner]
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20204,
                *ser_Seq(copy_Of(*r->second), std::move(moves), std::move(users), ser_Str(nick(g->red)),
                         ser_Int(lev(g->red)), ser_Str(nick(g->black)), ser_Int(lev(g->black)), ser_Str(g->result),
                         ser_Str(g->owner)));
        return;
    }
    // [rule block, moves, users, owner, rival, red nick, red level, black nick, black level,
    //  owner plays red, owner's time, rival's time]. The game's own players, an absent one too:
    // the room's first users are others while he is away.
    const bool ownerRed = g->owner == g->red;
    const QString rival = ownerRed ? g->black : g->red;
    auto body = ser_Seq(copy_Of(*r->second), std::move(moves), std::move(users), ser_Str(g->owner), ser_Str(rival),
                        ser_Str(nick(g->red)), ser_Int(lev(g->red)), ser_Str(nick(g->black)), ser_Int(lev(g->black)),
                        ser_Bool(ownerRed), ser_Int(g->left_AtEntry(ownerRed ? 0 : 1)),
                        ser_Int(g->left_AtEntry(ownerRed ? 1 : 0)));
    send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 1, 20202, *body);
    // A question open: the entrant hears it as the watchers did, so that his clocks stand with the
    // players' until the answer.
    if (g->regAsked || g->drawAsked)
        send_To(q.srv, q.conn.srvIdx, {q.conn.uid}, 2, g->regAsked ? 20122 : 20128,
                *ser_Seq(ser_Int(room), ser_Str(g->askedBy)));
}

void standin_CChsFollowReview(TStandinServer &srv, int srvIdx, int room, int head, const TTENRONETSERObject &bd)
{
    using namespace standincchsgame_detail;
    TCCGame *g = game_Of(srv, srvIdx, room);
    if (!g || !g->over)
        return;
    TCCGame::TReview &r = g->review;
    const bool seq = bd.get_Type() == SER_TAG_SEQUENCE;
    const auto arg = [&](int i) { return seq ? bd.to_Seq().get_Int(i) : 0; };
    // Steps back in study take back its moves; in the replay they name the step reached.
    const auto back = [&](int n) {
        if (r.study)
            r.moves.resize(std::max<qsizetype>(0, r.moves.size() - n));
        else if (seq)
            r.step = arg(1);
        r.marks.clear();
    };
    switch (head) {
    case 20241:
        r = {};
        r.on = true;
        r.holder = g->owner;
        r.step = int(g->board.play_history.stone_movs.size());
        break;
    case 20243: back(1); break;
    case 20245: back(5); break;
    case 20247:
        r.moves.clear();
        if (!r.study)
            r.step = 0;
        r.marks.clear();
        break;
    case 20249:
    case 20251:
    case 20253:
        if (!r.study)
            r.step = arg(1);
        break;
    case 20255: r.study = true; break;
    case 20257:
        r.study = false;
        r.moves.clear();
        r.marks.clear();
        break;
    case 20259: r.holder = bd.to_Seq().get_Str(1); break;
    case 20261: r.holder = g->owner; break;
    case 20263: {
        const auto &m = bd.to_Seq().get_Seq(1);
        r.moves.append(CSCCMovPs({m.get_Int(0), m.get_Int(1)}, {m.get_Int(2), m.get_Int(3)}));
        break;
    }
    case 20265: {
        const auto &m = bd.to_Seq().get_Seq(1);
        r.marks.append({m.get_Str(0), m.get_Int(1), m.get_Int(2)});
        break;
    }
    case 20267: r.marks.clear(); break;
    case 20269: r = {}; break;
    default: break;
    }
}

int standin_CChsTurnWait(TStandinReq &q, int room)
{
    using namespace standincchsgame_detail;
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return 0;
    const TCCGame *g = game_Of(q.srv, q.conn.srvIdx, room);
    if (!g || g->over || g->asking || !g->absent.isEmpty() || !g->turn.isValid())
        return 0;
    const qint64 part = g->turn.elapsed() % 1000;
    return part <= 0 ? 0 : int(1000 - part);
}

bool standin_CChsGame(TStandinReq &q)
{
    using namespace standincchsgame_detail;
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return false;
    const int kind = q.msg.get_MsgKind(), head = q.msg.get_Head_Operation();
    if (kind == 0 && head == 20200) {
        cc_CrtRoom(q);
        return true;
    }
    if (kind == 0 && head == 20005) {
        cc_Answer(q);
        return true;
    }
    if (kind == 0 && head == 20008) {
        cc_GameType(q);
        return true;
    }
    if ((kind == 0 && head == 20051) || (kind == 1 && head == 20054) || (kind == 1 && head == 20053)) {
        const TTENRONETSERObject &bd = q.msg.get_Bd();
        const int room = head == 20053 ? bd.to_Seq().get_Int(1) : bd.to_Seq().get_Int(0);
        if (head != 20053)
            games_Of(q.srv).rules[{q.conn.srvIdx, room}] = copy_Of(bd);
        QStringList players, watchers;
        room_Parts(q, room, players, watchers);
        const QString other = other_Of(players, q.conn.uid);
        if (!other.isEmpty())
            send_To(q.srv, q.conn.srvIdx, {other}, head == 20051 ? 0 : 1, head == 20051 ? 20052 : head, bd);
        return true;
    }
    if (kind == 0 && head == 20056) {
        cc_Start(q);
        return true;
    }
    if (kind == 0 && head == 20101)
        return cc_Move(q);
    if ((kind == 1 && (head == 20221 || head == 20223 || head == 20231 || head == 20233))
        || (kind == 0 && (head == 20225 || head == 20235)))
        return cc_Rematch(q, head);
    if (kind == 0 && (head == 20106 || head == 20112 || head == 20114 || head == 20118 || head == 20130))
        return cc_Claim(q, head);
    if (kind == 0 && (head == 20102 || head == 20103 || head == 20108 || head == 20109))
        return cc_Negotiate(q, head);
    return false;
}
