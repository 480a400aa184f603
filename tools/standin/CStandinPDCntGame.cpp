/*
 * Runs draughts contest games between two users, one game per room number, from the room's
 * announcement to the recorded result. standin_PDCntGameStart creates the game and, after the
 * count-down, sends the guess question; the second counted answer fixes the first mover and sets
 * the game running. Moves, draw offers and claims then find the game by room in one shared map and
 * count only from its two players while it runs. Endings, a manager's verdict included, go through
 * game_Over, which accepts one result per game. A finished game stays in the map until its room
 * number is used again.
 */
#include "CStandinPDCntGame.h"
#include "CStandinServer.h"

#include <QTimer>
#include <map>
#include <memory>

namespace standinpdcnt_detail {

// The state of one contest game. Users 1 and 2 are fixed at creation, while "first" stays empty
// until the guesses are in, so seat number and colour are separate things.
struct TCntGame
{
    int srvIdx = -1;
    QString gmid, us1, us2, first;
    QString guess1; // the first player who guessed "first"
    int answers = 0;
    int base = 0, step = 0;
    // Both turn true together, but only running falls at the end; started stays set, so a late
    // guess cannot restart a finished game.
    bool running = false, started = false;
    // The length also gives the turn: an even count means the first player is to move.
    QStringList moves;
    QString result;
    int winner = -1;
    QString drawAsker;
};

std::map<int, std::unique_ptr<TCntGame>> &games()
{
    static std::map<int, std::unique_ptr<TCntGame>> g;
    return g;
}

// The map is keyed by room number alone, so the server is compared too: a request from another
// server's room of the same number gets null. The map keeps ownership of the game.
TCntGame *game_Of(TStandinReq &q, int room)
{
    const auto g = games().find(room);
    return g == games().end() || g->second->srvIdx != q.conn.srvIdx ? nullptr : g->second.get();
}

// An unknown server, or a user without a connection there, is skipped silently. The body is
// encoded and decoded into a fresh object for this send, so a caller can pass the same body for
// several users.
void send_ToUser(TStandinServer &srv, int srvIdx, const QString &uid, int head, const TTENRONETSERObject &body)
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv.srv_States.size())
        return;
    const auto &users = srv.srv_States[size_t(srvIdx)]->users;
    const auto u = users.constFind(uid);
    if (u != users.cend() && u->conn)
        srv.send(*u->conn, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
}

std::unique_ptr<TTENRONETSERObject> str_List(const QStringList &l)
{
    auto v = ser_Seq();
    for (const QString &s : l)
        v->add(ser_Str(s));
    return v;
}

bool is_Player(const TCntGame &g, const QString &uid)
{
    return uid == g.us1 || uid == g.us2;
}

// winner 1 user 1, 2 user 2, 3 draw.
void game_Over(TStandinReq &q, int room, TCntGame &g, int winner, const QString &code)
{
    // Judging calls in without testing running itself, so this guard is what keeps a first result
    // from being overwritten, and a game not yet started from being ended.
    if (!g.running)
        return;
    g.running = false;
    g.winner = winner;
    g.result = code;
    q.srv.note(QStringLiteral("draughts contest: room %1 ends %2 %3").arg(room).arg(winner).arg(code));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 42012, *ser_Seq(ser_Int(room), ser_Int(winner), ser_Str(code)));
}

// False means only that there is no such game; an answer that is ignored, from a watcher or after
// the start, still returns true.
bool cnt_Guess(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool fst = bd.get_Bool(1);
    bd.get_Bool(2);
    TCntGame *g = game_Of(q, room);
    if (!g)
        return false;
    if (g->started || !is_Player(*g, q.conn.uid))
        return true;
    ++g->answers;
    // Only the earliest "first" guess is kept. If user 1 answers false and user 2 true, user 2
    // begins; if both answer false, user 1 does.
    if (fst && g->guess1.isEmpty())
        g->guess1 = q.conn.uid;
    if (g->answers < 2)
        return true;
    g->first = g->guess1.isEmpty() ? g->us1 : g->guess1;
    g->running = g->started = true;
    q.srv.note(QStringLiteral("draughts contest: room %1 starts, %2 first").arg(room).arg(g->first));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 5004,
                      *ser_Seq(ser_Int(room), ser_Str(g->gmid), ser_Str(g->first), ser_Bool(false), ser_Int(g->base),
                               ser_Int(g->step), ser_Int(0), ser_Int(0)));
    return true;
}

void cnt_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const int left = bd.get_Int(2);
    const QString pdn = bd.get_Str(3);
    TCntGame *g = game_Of(q, room);
    if (!g || !g->running || !is_Player(*g, q.conn.uid))
        return;
    const bool fst = q.conn.uid == g->first;
    // With 0 moves made the first player must be the sender; with 3 made, 3 % 2 is 1, so it must
    // be the other one.
    if (fst != (g->moves.size() % 2 == 0)) {
        q.srv.note(
            QStringLiteral("draughts contest: room %1 refused a move of %2 out of turn").arg(room).arg(q.conn.uid));
        return;
    }
    g->moves << pdn;
    q.srv.note(QStringLiteral("draughts contest: room %1 move %2 %3").arg(room).arg(g->moves.size()).arg(pdn));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 42002,
                      *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(left), ser_Str(pdn)));
}

void cnt_DrawAsk(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCntGame *g = game_Of(q, room);
    if (!g || !g->running || !is_Player(*g, q.conn.uid))
        return;
    // One offer is held at a time: a newer one replaces it, and then the earlier asker may answer.
    g->drawAsker = q.conn.uid;
    const auto body = ser_Seq(ser_Int(room), ser_Str(q.conn.uid));
    for (const QString &u : q.srv.room_Users(q.conn.srvIdx, room))
        if (u != q.conn.uid)
            send_ToUser(q.srv, q.conn.srvIdx, u, 42004, *body);
}

void cnt_DrawAnswer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool yes = bd.get_Bool(1);
    TCntGame *g = game_Of(q, room);
    if (!g || !g->running || g->drawAsker.isEmpty() || g->drawAsker == q.conn.uid || !is_Player(*g, q.conn.uid))
        return;
    // Cleared before the answer goes out, so one offer gets one answer; after a refusal a new
    // offer is needed.
    g->drawAsker.clear();
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 42006, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(yes)));
    if (yes)
        game_Over(q, room, *g, 3, QStringLiteral("ST"));
}

enum class TClaim { TimeOut, Resign, RuleLoss, RuleWin, RuleDraw };

// The claim is a template argument because the table takes plain handlers, one per message number.
// The winner is given as user 1 or 2, the sign from the first player's side: if user 2 began and
// runs out of time, self is 2, other is 1, and the result is winner 1 with "WT-".
template <TClaim C> void cnt_Claim(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCntGame *g = game_Of(q, room);
    if (!g || !g->running || !is_Player(*g, q.conn.uid))
        return;
    const bool white = q.conn.uid == g->first;
    const int self = q.conn.uid == g->us1 ? 1 : 2, other = 3 - self;
    const QChar win = white ? '+' : '-', lose = white ? '-' : '+';
    switch (C) {
    case TClaim::TimeOut: game_Over(q, room, *g, other, QStringLiteral("WT") + lose); break;
    // The code's letter says how the game ended: L resignation, T time, M on the board (the loser
    // has no piece or no move left; the winner claims it and the loser reports it).
    case TClaim::Resign: game_Over(q, room, *g, other, QStringLiteral("WL") + lose); break;
    case TClaim::RuleLoss: game_Over(q, room, *g, other, QStringLiteral("WM") + lose); break;
    // Agrees with the loser's own report: if user 1 began and lost, his report gives winner 2 and
    // "WM-", and so does user 2's claim. Whichever comes first ends the game.
    case TClaim::RuleWin: game_Over(q, room, *g, self, QStringLiteral("WM") + win); break;
    case TClaim::RuleDraw: game_Over(q, room, *g, 3, QStringLiteral("SEQ")); break;
    }
}

} // namespace standinpdcnt_detail

bool standin_PDCntJudged(TStandinReq &q, int room, int verdict)
{
    using namespace standinpdcnt_detail;
    TCntGame *g = game_Of(q, room);
    if (!g)
        return false;
    // The verdict names colours, game_Over wants user numbers. If user 2 began, verdict 1 gives
    // winner 2 and verdict 2 gives 3 - 2 = 1.
    const int firstIdx = g->first == g->us1 ? 1 : 2;
    if (verdict == 3)
        game_Over(q, room, *g, 3, QStringLiteral("SJT"));
    else
        game_Over(q, room, *g, verdict == 1 ? firstIdx : 3 - firstIdx,
                  verdict == 1 ? QStringLiteral("WJ+") : QStringLiteral("WJ-"));
    return true;
}

bool standin_PDCntGuess(TStandinReq &q)
{
    return standinpdcnt_detail::cnt_Guess(q);
}

// The guess answer 0/5003 has no row here; it arrives through standin_PDCntGuess.
void reg_StandinPDCntGame(TStandinTable &t)
{
    using namespace standinpdcnt_detail;
    const TStandinRole g = TStandinRole::Game;
    t.add(g, 0, 42001, &cnt_Move);
    t.add(g, 0, 42003, &cnt_DrawAsk);
    t.add(g, 0, 42005, &cnt_DrawAnswer);
    t.add(g, 0, 42007, &cnt_Claim<TClaim::TimeOut>);
    t.add(g, 0, 42008, &cnt_Claim<TClaim::Resign>);
    t.add(g, 0, 42009, &cnt_Claim<TClaim::RuleLoss>);
    t.add(g, 0, 42010, &cnt_Claim<TClaim::RuleWin>);
    t.add(g, 0, 42011, &cnt_Claim<TClaim::RuleDraw>);
}

bool standin_PDCntGameStart(TStandinServer &srv, int room, const QString &us1, const QString &us2,
                            const QStringList &watchers, int dwct, int base, int step)
{
    using namespace standinpdcnt_detail;
    const int srvIdx = srv.game_SrvOf(us1, 3);
    // Both players must be on the same game server, since the room and its broadcasts belong to
    // one server.
    if (srvIdx < 0 || srv.game_SrvOf(us2, 3) != srvIdx)
        return false;
    TStandinRoom r;
    r.kind = 3;
    r.num = room;
    r.type = 20;
    r.desc = QStringLiteral("draughts contest");
    srv.announce_Room(srvIdx, r);
    QStringList users{us1, us2};
    // Watchers logged in elsewhere are left out without failing the start.
    for (const QString &w : watchers)
        if (srv.game_SrvOf(w, 3) == srvIdx)
            users << w;
    srv.srv_States[size_t(srvIdx)]->rooms[room].users = users;
    auto g = std::make_unique<TCntGame>();
    g->srvIdx = srvIdx;
    // Contest, series, game kind 3, level, game.
    g->gmid = QStringLiteral("pdc%1~1~3~1~1").arg(room);
    g->us1 = us1;
    g->us2 = us2;
    g->base = base;
    g->step = step;
    const QString cntid = QStringLiteral("pdc%1").arg(room);
    auto nick = [&srv](const QString &uid) {
        const TStandinAccount *a = srv.cfg.find_ById(uid);
        return a ? a->nick : uid;
    };
    // Built anew for each user, because one flag tells the receiver whether he is a player or a
    // watcher.
    for (const QString &u : users)
        send_ToUser(srv, srvIdx, u, 5005,
                    *ser_Seq(ser_Int(room), ser_Str(cntid), ser_Str(g->gmid), ser_Str(us1), ser_Str(nick(us1)),
                             ser_Int(1), ser_Int(0), ser_Str(us2), ser_Str(nick(us2)), ser_Int(1), ser_Int(0),
                             ser_Int(dwct), ser_Bool(false), ser_Bool(u == us1 || u == us2), str_List(users)));
    srv.note(QStringLiteral("draughts contest: room %1 for %2 and %3").arg(room).arg(us1, us2));
    // Replaces an earlier game under this room number.
    games()[room] = std::move(g);
    // The guess question when the count-down has run out.
    QTimer::singleShot(std::max(0, dwct) * 1000, &srv, [&srv, srvIdx, room, us1, us2] {
        for (const QString &u : {us1, us2})
            send_ToUser(srv, srvIdx, u, 5002, *ser_Seq(ser_Int(room), ser_Bool(true)));
    });
    return true;
}

// Looks up by room number alone, without game_Of's server check; when it returns false, out is
// left untouched.
bool standin_PDCntGame(int room, TStandinPDCntView &out)
{
    using namespace standinpdcnt_detail;
    const auto it = games().find(room);
    if (it == games().end())
        return false;
    const TCntGame &g = *it->second;
    out.first = g.first;
    out.result = g.result;
    out.winner = g.winner;
    out.running = g.running;
    out.moves = g.moves;
    return true;
}
