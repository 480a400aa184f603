// Official contest Go games kept per room: the ready count-down and the guess for the first move,
// the start, moves checked on the stand-in's own board, counting, draw offers, the end, and the
// whole state for anybody who enters.
#include "CStandinGoCntGame.h"
#include "CStandinCChs.h"
#include "CStandinCntByConfig.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"
#include "CStandinServer.h"
#include "CStandinTable.h"

#include "CTenroBoard.h"

#include <QTimer>
#include <map>
#include <memory>

namespace standingocnt_detail {

// One contest game of one room, held in games() from standin_GoCntOpen on. It goes through three
// phases: open with both flags false, running once guess() sets started, and ended once end_Game()
// sets over. Arrays of three are indexed by colour, 1 black and 2 white, so slot 0 stays unused.
struct TCntGame
{
    TStandinGoCntSetup set;
    int srvIdx = -1;
    // Both stay empty until the second guess arrives, so colour_Of() finds no colour for a player
    // before the start.
    QString black, white;
    QStringList watchers;
    QMap<QString, int> guesses; // by player: 1 guessed first, 0 second
    TTenroBoard board{19};
    // In playing order, passes included as -1,-1; state_Of() and standin_GoCntMoves() read the
    // game from here, not from the board.
    QList<TTenroStone> moves;
    int toMove = 1;
    bool started = false, over = false;
    // Before the end these can already hold black's proposed result from 5113, so they count as
    // final just when over is set.
    QString winner, score;
    int left[3] = {0, 0, 0}, counts[3] = {0, 0, 0}; // by colour, as the clients last reported
    int offers[3] = {0, 0, 0};
    // Set by a draw offer and cleared by the next draw answer, whether yes or no; while it is
    // empty an agreement ends nothing.
    QString drawAsker;
    bool calcOver[3] = {false, false, false};
    QStringList gone; // players whose line is lost
};

// Games by server address and then by room number. The map is the lasting owner, which lets the
// count-down timer hold a weak pointer and notice that its game was replaced.
std::map<const TStandinServer *, std::map<int, std::shared_ptr<TCntGame>>> &games()
{
    static std::map<const TStandinServer *, std::map<int, std::shared_ptr<TCntGame>>> g;
    return g;
}

// Looks up with find() so that asking for an unknown room creates no entry. The pointer belongs to
// games() and goes stale when the room is opened again or the server is destroyed.
TCntGame *game_Of(const TStandinServer &srv, int room)
{
    auto s = games().find(&srv);
    if (s == games().end())
        return nullptr;
    auto g = s->second.find(room);
    return g == s->second.end() ? nullptr : g->second.get();
}

// Picks the first server whose kind is 0. Without one it falls back to index 0, and -1 tells the
// caller that there is no server at all.
int go_Srv(const TStandinServer &srv)
{
    for (size_t i = 0; i < srv.srv_States.size(); ++i)
        if (srv.srv_States[i]->info.kind == 0)
            return int(i);
    return srv.srv_States.empty() ? -1 : 0;
}

TStandinConn *conn_Of(TStandinServer &srv, int srvIdx, const QString &uid)
{
    // The negative test has to come first: -1 cast to size_t would be a huge index.
    if (srvIdx < 0 || size_t(srvIdx) >= srv.srv_States.size())
        return nullptr;
    const auto &st = *srv.srv_States[size_t(srvIdx)];
    const auto u = st.users.constFind(uid);
    // A user can be listed without a live connection, so both cases end in nullptr and callers
    // need one check.
    return u != st.users.cend() && u->conn ? u->conn.data() : nullptr;
}

void send_One(TStandinServer &srv, TCntGame &g, const QString &uid, int head, const TTENRONETSERObject &body)
{
    if (TStandinConn *c = conn_Of(srv, g.srvIdx, uid))
        srv.send(*c, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
}

// The two players first, then the watchers, without repeats, so send_All() reaches a user once
// even if he is listed twice.
QStringList everyone(const TCntGame &g)
{
    QStringList l{g.set.us1, g.set.us2};
    for (const QString &w : g.watchers)
        if (!l.contains(w))
            l << w;
    return l;
}

// The body stays with the caller, since send_One() copies it. The default empty exception matches
// no real user id, so everybody gets the message.
void send_All(TStandinServer &srv, TCntGame &g, int head, const TTENRONETSERObject &body, const QString &except = {})
{
    for (const QString &u : everyone(g))
        if (u != except)
            send_One(srv, g, u, head, body);
}

QString nick(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

int level(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->level : 0;
}

// Gives 1 for black, 2 for white and 0 for anybody else, watchers included.
int colour_Of(const TCntGame &g, const QString &uid)
{
    return uid == g.black ? 1 : uid == g.white ? 2 : 0;
}

// The room number of a request: the first item of its body, or the body itself.
int room_Of(TStandinReq &q)
{
    // Some requests carry a bare number and others a sequence that starts with it; both forms are
    // accepted here.
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    return bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
}

// The sender's game, when the sender plays in it.
TCntGame *player_Game(TStandinReq &q, int room)
{
    TCntGame *g = game_Of(q.srv, room);
    // Handlers rely on this test: a non-null result means that the sender is us1 or us2, which
    // other_Player() needs for a right answer.
    if (!g || q.conn.uid.isEmpty() || (q.conn.uid != g->set.us1 && q.conn.uid != g->set.us2))
        return nullptr;
    return g;
}

// The scores of an end without a count, as the clients read them: the players see who won and how.
const QString kScoreResigned = QStringLiteral("-1"), kScoreTimeOut = QStringLiteral("-2"),
              kScoreJudged = QStringLiteral("-3");

void end_Game(TStandinServer &srv, TCntGame &g, const QString &winner, const QString &score)
{
    // The first end counts. A resignation that arrives after a judgement, for example, changes
    // neither winner nor score and sends nothing.
    if (g.over)
        return;
    // The game stays in games() after its end, so late visitors still get its state and
    // standin_GoCntResult() can read it. An empty winner means a draw.
    g.over = true;
    g.winner = winner;
    g.score = score;
    send_All(srv, g, 5121, *ser_Seq(ser_Int(g.set.room), ser_Str(winner), ser_Str(score)));
    srv.note(QStringLiteral("gocnt: the game in room %1 ended after %2 moves, winner %3 by %4")
                 .arg(g.set.room)
                 .arg(g.moves.size())
                 .arg(winner.isEmpty() ? QStringLiteral("none") : winner, score));
}

// Any id that is not us1 yields us1, so the caller must already know that the id is one of the two
// players.
QString other_Player(const TCntGame &g, const QString &uid)
{
    return uid == g.set.us1 ? g.set.us2 : g.set.us1;
}

std::unique_ptr<TTENRONETSERObject> state_Of(const TStandinServer &srv, const TCntGame &g)
{
    const bool us1black = g.black == g.set.us1;
    // The message lists values in the order us1, us2, while the arrays go by colour. If us2 has
    // black, c1 is 2 and c2 is 3 - 2 = 1, so left[c1] is still the time of us1.
    const int c1 = us1black ? 1 : 2, c2 = 3 - c1;
    auto st = ser_Seq();
    // The whole sequence of moves is sent, not a final position, so captures have to follow from
    // replaying it.
    for (const TTenroStone &s : g.moves)
        st->add(ser_Seq(ser_Int(s.st_color), ser_Int(s.pos_x), ser_Int(s.pos_y)));
    auto users = ser_Seq();
    for (const QString &u : everyone(g))
        if (!g.gone.contains(u))
            users->add(ser_Str(u));
    // The receiver reads these items by position, so their order and number must not change. The
    // item after toMove is 4 for an ended game and 3 otherwise.
    return ser_Seq(ser_Int(g.set.room), ser_Str(g.set.cntid), ser_Str(g.set.gmid), ser_Str(g.set.us1),
                   ser_Str(nick(srv, g.set.us1)), ser_Int(level(srv, g.set.us1)), ser_Int(1500), ser_Str(g.set.us2),
                   ser_Str(nick(srv, g.set.us2)), ser_Int(level(srv, g.set.us2)), ser_Int(1500), ser_Bool(us1black),
                   ser_Bool(g.gone.contains(g.set.us1)), ser_Bool(g.gone.contains(g.set.us2)), ser_Int(g.left[c1]),
                   ser_Int(g.left[c2]), ser_Int(g.counts[c1]), ser_Int(g.counts[c2]), ser_Int(0), ser_Int(0),
                   ser_Int(g.offers[c1]), ser_Int(g.offers[c2]), ser_Int(g.toMove), ser_Int(g.over ? 4 : 3),
                   ser_Str(g.winner), ser_Str(g.score), ser_Bool(false), ser_Int(g.set.mainSecs),
                   ser_Int(g.set.stepSecs), ser_Int(g.set.periodSecs), ser_Int(g.set.periods), std::move(st),
                   std::move(users));
}

// ---------------------------------------------------------------- requests

// 5003 [room, answer, asked first]: once both players guessed, 5004 names black.
void guess(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool ans = bd.get_Bool(1);
    // The head is shared by every game kind's contest games: a room without a Go one may hold a
    // draughts one.
    if (!game_Of(q.srv, room)) {
        // The draughts games are asked first; if they do not take the guess, it goes on to the
        // general contest handler.
        if (!standin_PDCntGuess(q))
            standin_ContestGuess(q);
        return;
    }
    TCntGame *g = player_Game(q, room);
    // A guess that comes after the start is dropped, otherwise it would reset the clocks of a
    // running game.
    if (!g || g->started)
        return;
    // Keyed by player, so a repeated guess overwrites the earlier one and the size reaches 2 just
    // when both have answered.
    g->guesses[q.conn.uid] = ans ? 1 : 0;
    if (g->guesses.size() < 2)
        return;
    // The guesses decide when the game starts, not who gets black: that comes from the setup, with
    // us1 as the choice when the setup names nobody.
    g->black = g->set.black.isEmpty() ? g->set.us1 : g->set.black;
    g->white = other_Player(*g, g->black);
    g->started = true;
    g->board.set_BoardRoad(19);
    // Both clocks start from the setup's values; later each move replaces the mover's pair.
    for (int c : {1, 2}) {
        g->left[c] = g->set.mainSecs;
        g->counts[c] = g->set.periods;
    }
    send_All(q.srv, *g, 5004,
             *ser_Seq(ser_Int(room), ser_Str(g->set.gmid), ser_Str(g->black), ser_Bool(false), ser_Int(g->set.mainSecs),
                      ser_Int(g->set.stepSecs), ser_Int(g->set.periodSecs), ser_Int(g->set.periods)));
    q.srv.note(QStringLiteral("gocnt: room %1 started, black %2").arg(room).arg(g->black));
}

// 5101 [room, user, main time, periods, [colour, x, y]]: the mover's turn and a legal point (or a
// pass), then 5102 to everybody in the room.
void move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const int tm = bd.get_Int(2), ct = bd.get_Int(3);
    const auto &st = bd.get_Seq(4);
    const int col = st.get_Int(0), x = st.get_Int(1), y = st.get_Int(2);
    TCntGame *g = player_Game(q, room);
    // The claimed colour must be the sender's own and the one to move. As a player of a started
    // game has colour 1 or 2, this also keeps col within the arrays used below.
    if (!g || !g->started || g->over || colour_Of(*g, q.conn.uid) != col || col != g->toMove)
        return;
    const bool pass = x == -1 && y == -1;
    if (!pass) {
        QList<QPoint> out;
        g->board.set_Stone(x, y, col, &out);
        // The board reports through the list: an empty one, or a first point with a negative x, is
        // taken as a refusal. Returning here leaves moves, clocks and turn untouched, so the
        // player can try another point.
        if (out.isEmpty() || out.first().x() < 0) {
            q.srv.note(QStringLiteral("gocnt: room %1 refused %2,%3 of %4").arg(room).arg(x).arg(y).arg(q.conn.uid));
            return;
        }
    } else {
        g->board.pass_One(col);
    }
    // A pass is recorded like a stone, with -1,-1 as its point, to keep the sequence complete.
    g->moves << TTenroStone(x, y, col);
    g->left[col] = tm;
    g->counts[col] = ct;
    // Swaps the colours: 3 - 1 = 2 and 3 - 2 = 1.
    g->toMove = 3 - col;
    // The mover gets this too, as the confirmation that the move was accepted.
    send_All(q.srv, *g, 5102,
             *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(tm), ser_Int(ct),
                      ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y))));
}

// 5103/5111/5116/5123 [room]: the other player (and the watchers for a continue) hears it.
template <int Head> void room_Notice(TStandinReq &q)
{
    // Head is the number of the outgoing message, one above the request: 5103 arrives and 5104
    // leaves. It also selects the branch below at compile time; 5104 has no branch and is just
    // passed on.
    const int room = room_Of(q);
    TCntGame *g = player_Game(q, room);
    if (!g || !g->started || g->over)
        return;
    auto body = ser_Seq(ser_Int(room), ser_Str(q.conn.uid));
    if constexpr (Head == 5112) {
        g->calcOver[colour_Of(*g, q.conn.uid)] = true;
    } else if constexpr (Head == 5117) {
        g->calcOver[1] = g->calcOver[2] = false;
        // This reaches the other player along with the watchers, so the return is needed to spare
        // him a second copy from the last line.
        send_All(q.srv, *g, Head, *body, q.conn.uid);
        return;
    } else if constexpr (Head == 5124) {
        const int c = colour_Of(*g, q.conn.uid);
        // Each colour has three draw offers in a game; a fourth is dropped without an answer.
        if (g->offers[c] >= 3)
            return;
        ++g->offers[c];
        g->drawAsker = q.conn.uid;
    }
    send_One(q.srv, *g, other_Player(*g, q.conn.uid), Head, *body);
}

// 5105/5125 [room, agree]: 5106/5126 to the asker; an accepted draw ends the game.
template <int Head> void answer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool agree = bd.get_Bool(1);
    TCntGame *g = player_Game(q, room);
    if (!g || !g->started || g->over)
        return;
    // Goes to everybody except the one who answered, so the watchers hear it as well as the asker.
    send_All(q.srv, *g, Head, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(agree)), q.conn.uid);
    // Agreement ends the game just while an offer is open. The empty winner with score 0 marks the
    // agreed draw.
    if (Head == 5126 && agree && !g->drawAsker.isEmpty())
        end_Game(q.srv, *g, QString(), QStringLiteral("0"));
    // A refusal closes the offer too, so a later agreement needs a new offer first.
    if (Head == 5126)
        g->drawAsker.clear();
}

// 5107/5109 [room, [colour, x, y]]: to the other player.
template <int Head> void mark(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const auto &st = bd.get_Seq(1);
    const int col = st.get_Int(0), x = st.get_Int(1), y = st.get_Int(2);
    TCntGame *g = player_Game(q, room);
    // The board test drops points outside the board, a pass included. A mark is just passed on;
    // board and moves stay as they are.
    if (!g || !g->started || g->over || !g->board.is_OnBoard(x, y))
        return;
    send_One(q.srv, *g, other_Player(*g, q.conn.uid), Head,
             *ser_Seq(ser_Int(room), ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y))));
}

// 5113 [room, winner, score] from black: 5114 to white.
void result(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCntGame *g = player_Game(q, room);
    if (!g || !g->started || g->over || q.conn.uid != g->black)
        return;
    // This is a proposal: over stays false until white sends the same values back in 5115. A
    // second proposal replaces the first.
    g->winner = bd.get_Str(1);
    g->score = bd.get_Str(2);
    send_One(q.srv, *g, g->white, 5114, *ser_Seq(ser_Int(room), ser_Str(g->winner), ser_Str(g->score)));
}

// 5115 [room, winner, score] from white, as black proposed it: the end.
void accept(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCntGame *g = player_Game(q, room);
    if (!g || !g->started || g->over || q.conn.uid != g->white)
        return;
    // Both values must match the stored proposal. If black has sent a new one meanwhile, white's
    // answer to the old one is ignored and the game goes on.
    if (bd.get_Str(1) != g->winner || bd.get_Str(2) != g->score)
        return;
    end_Game(q.srv, *g, g->winner, g->score);
}

// 5118 / 5119 [room]: resignation or time-out of the sender: the other player wins.
void lose(TStandinReq &q)
{
    const int room = room_Of(q);
    TCntGame *g = player_Game(q, room);
    if (!g || !g->started || g->over)
        return;
    // One handler serves both requests, so the request number tells the reason: 5118 gives "-1",
    // 5119 gives "-2".
    end_Game(q.srv, *g, other_Player(*g, q.conn.uid),
             q.msg.get_Head_Operation() == 5118 ? kScoreResigned : kScoreTimeOut);
}

// 5010 [room, result] from a manager: 1 black wins (white in the chess games, red in Chinese
// chess), 2 the other side, 3 draw. The head is shared by every game kind's contest games.
void judge(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const int res = bd.get_Int(1);
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    // The judge need not play or watch, so the account's role is checked here in place of
    // player_Game().
    if (!a || (a->role != 8 && a->role != 9) || q.conn.srvIdx < 0) {
        q.srv.note(QStringLiteral("contest: judgement of room %1 by %2 refused").arg(room).arg(q.conn.uid));
        return;
    }
    TCntGame *g = game_Of(q.srv, room);
    if (!g || g->srvIdx != q.conn.srvIdx) {
        // Without a Go game for this room on the judge's own server, the other kinds are tried in
        // turn until one accepts the judgement.
        if (!standin_CChsCntJudged(q.srv, q.conn.srvIdx, room, res)
            && !standin_IChsCntJudged(q.srv, q.conn.srvIdx, room, res))
            standin_PDCntJudged(q, room, res);
        return;
    }
    // Before the start black and white are still empty, so a win could not be told from a draw.
    if (!g->started || g->over)
        return;
    // A result other than 1 or 2 leaves the winner empty, which end_Game() records as a draw.
    end_Game(q.srv, *g, res == 1 ? g->black : res == 2 ? g->white : QString(), kScoreJudged);
}

} // namespace standingocnt_detail

// Enters the contest requests in the handler table, all for game connections under main number 0.
// For the template handlers the argument is the number of the message sent out, so request and
// argument in a row must stay paired.
void reg_StandinGoCntGame(TStandinTable &t)
{
    using namespace standingocnt_detail;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {5003, &guess},
        {5010, &judge},
        {5101, &move},
        {5103, &room_Notice<5104>},
        {5105, &answer<5106>},
        {5107, &mark<5108>},
        {5109, &mark<5110>},
        {5111, &room_Notice<5112>},
        {5113, &result},
        {5115, &accept},
        {5116, &room_Notice<5117>},
        {5118, &lose},
        {5119, &lose},
        {5123, &room_Notice<5124>},
        {5125, &answer<5126>},
    };
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}

// Opens a game for a room, announces it and starts the count-down. It returns false and stores
// nothing unless both players are connected to the Go server. Opening a room that already has a
// game replaces that game.
bool standin_GoCntOpen(TStandinServer &srv, const TStandinGoCntSetup &setup)
{
    using namespace standingocnt_detail;
    const int si = go_Srv(srv);
    if (si < 0 || !conn_Of(srv, si, setup.us1) || !conn_Of(srv, si, setup.us2))
        return false;
    auto g = std::make_shared<TCntGame>();
    // The games go with their server: a later server at the same address starts empty.
    if (games().find(&srv) == games().end())
        QObject::connect(&srv, &QObject::destroyed, [key = &srv] { games().erase(key); });
    g->set = setup;
    g->srvIdx = si;
    games()[&srv][setup.room] = g;
    auto users = ser_Seq(ser_Str(setup.us1), ser_Str(setup.us2));
    const auto open = ser_Seq(ser_Int(setup.room), ser_Str(setup.cntid), ser_Str(setup.gmid), ser_Str(setup.us1),
                              ser_Str(nick(srv, setup.us1)), ser_Int(level(srv, setup.us1)), ser_Int(1500),
                              ser_Str(setup.us2), ser_Str(nick(srv, setup.us2)), ser_Int(level(srv, setup.us2)),
                              ser_Int(1500), ser_Int(0), ser_Bool(false), ser_Bool(setup.needAgree), std::move(users));
    // The room is announced before its count-down. There are no watchers yet, so both messages go
    // to the two players.
    send_All(srv, *g, 5005, *open);
    send_All(srv, *g, 5001, *ser_Seq(ser_Int(setup.room), ser_Int(setup.readySecs), ser_Bool(false)));
    // The guess comes when the count-down is over.
    std::weak_ptr<TCntGame> weak = g;
    // Seconds become milliseconds, 30 giving 30000, and a negative value counts as zero. With srv
    // as context, the timer does not fire after the server is destroyed.
    QTimer::singleShot(std::max(0, setup.readySecs) * 1000, &srv, [&srv, weak] {
        auto gg = weak.lock();
        // The lock fails if the room was opened again meanwhile, so an old count-down cannot
        // disturb the new game. Both players may also have guessed early, since guess() does not
        // wait for 5002.
        if (!gg || gg->started)
            return;
        send_One(srv, *gg, gg->set.us1, 5002, *ser_Seq(ser_Int(gg->set.room), ser_Bool(true)));
        send_One(srv, *gg, gg->set.us2, 5002, *ser_Seq(ser_Int(gg->set.room), ser_Bool(false)));
    });
    srv.note(QStringLiteral("gocnt: room %1 opened for %2 and %3").arg(setup.room).arg(setup.us1, setup.us2));
    return true;
}

// Lets a connected user into the room and sends him the whole state, even of an ended game. A
// false result means no Go game in this room or no connection on its server.
bool standin_GoCntEnter(TStandinServer &srv, int room, const QString &uid)
{
    using namespace standingocnt_detail;
    TCntGame *g = game_Of(srv, room);
    if (!g || !conn_Of(srv, g->srvIdx, uid))
        return false;
    // Done before the state is built, so that a new watcher finds himself in its user list.
    if (uid != g->set.us1 && uid != g->set.us2 && !g->watchers.contains(uid))
        g->watchers << uid;
    send_One(srv, *g, uid, 5100, *state_Of(srv, *g));
    return true;
}

// Brings a player back to his game: he gets the whole state, the others get 5122 with the clocks
// and the turn. Watchers are turned down here and use standin_GoCntEnter().
bool standin_GoCntBack(TStandinServer &srv, int room, const QString &uid)
{
    using namespace standingocnt_detail;
    TCntGame *g = game_Of(srv, room);
    if (!g || (uid != g->set.us1 && uid != g->set.us2) || !conn_Of(srv, g->srvIdx, uid))
        return false;
    // Must precede state_Of(), which leaves the users in this list out and flags the players in it
    // as absent.
    g->gone.removeAll(uid);
    send_One(srv, *g, uid, 5100, *state_Of(srv, *g));
    const bool us1black = g->black == g->set.us1;
    // The same change from colour to player order as in state_Of().
    const int c1 = us1black ? 1 : 2, c2 = 3 - c1;
    send_All(srv, *g, 5122,
             *ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(g->gone.contains(g->set.us1)),
                      ser_Bool(g->gone.contains(g->set.us2)), ser_Int(g->left[c1]), ser_Int(g->left[c2]),
                      ser_Int(g->counts[c1]), ser_Int(g->counts[c2]), ser_Int(0), ser_Int(0), ser_Int(g->toMove)),
             uid);
    return true;
}

// Writes the moves as x,y,colour joined by semicolons: black at 3,15 and then a white pass give
// "3,15,1;-1,-1,2". An unknown room and a game without moves both give an empty string.
QString standin_GoCntMoves(const TStandinServer &srv, int room)
{
    using namespace standingocnt_detail;
    const TCntGame *g = game_Of(srv, room);
    if (!g)
        return {};
    QStringList l;
    for (const TTenroStone &s : g->moves)
        l << QStringLiteral("%1,%2,%3").arg(s.pos_x).arg(s.pos_y).arg(s.st_color);
    return l.join(QLatin1Char(';'));
}

QString standin_GoCntResult(const TStandinServer &srv, int room)
{
    using namespace standingocnt_detail;
    const TCntGame *g = game_Of(srv, room);
    // Testing over keeps a result that is merely proposed from showing. A resignation won by u1
    // reads "u1+-1", an agreed draw "draw+0".
    return g && g->over ? (g->winner.isEmpty() ? QStringLiteral("draw") : g->winner) + QStringLiteral("+") + g->score
                        : QString();
}
