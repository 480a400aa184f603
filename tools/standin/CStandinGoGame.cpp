// Go games kept per room. The game events themselves travel through the look-on family; this one
// keeps what they do to the game: the agreed rules, the position (a move that is not legal on it is
// refused and goes nowhere), the time each side has used, the end (after which the owner may open
// a review), the rematch and a player's return after a lost line.
#include "CStandinCChs.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinPDGame.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

namespace standingogame_detail {

using TSrv = TStandinServer::TSrvState;
using TGame = TStandinGoGame;

TSrv *gg_Srv(TStandinReq &q)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return nullptr;
    return q.srv.srv_States[size_t(q.conn.srvIdx)].get();
}

TGame *gg_Game(TSrv &st, int room)
{
    const auto g = st.go_Games.find(room);
    return g == st.go_Games.end() ? nullptr : g->second.get();
}

void send_To(TStandinServer &srv, TSrv &st, const QStringList &to, int kind, int msgid, const TTENRONETSERObject &body)
{
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : to) {
        const auto u = st.users.constFind(uid);
        if (u != st.users.cend() && u->conn)
            srv.send(*u->conn, kind, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

QString gg_Nick(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

// The players of the sender's room: the sender's index (0 owner, 1 challenger) or -1.
int player_Index(TStandinReq &q, int room, QStringList *users = nullptr)
{
    TSrv *st = gg_Srv(q);
    if (!st)
        return -1;
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    if (users)
        *users = us;
    const int me = int(us.indexOf(q.conn.uid));
    return me <= 1 ? me : -1;
}

// The side to move has finished its turn: its time is charged and the other side's starts.
void end_Turn(TGame &g)
{
    if (!g.paused)
        g.usedMs[g.toMove] += g.turn.elapsed();
    g.turn.restart();
    g.toMove = 3 - g.toMove;
    // The clients count every turn from zero and charge its whole seconds only: the turn starts
    // here from the main time the side reported with his last move.
    const int rep = g.reportedTime[g.toMove];
    if (g.reportedCount[g.toMove] >= 0 && rep >= 0)
        g.usedMs[g.toMove] = qMax<qint64>(0, qint64(g.timeBase * 60 - rep) * 1000);
    g.usedAtTurn[g.toMove] = g.usedMs[g.toMove];
}

// The handicap stones where the clients put them: the 19-line points mapped onto smaller boards.
void put_Handicap(TGame &g)
{
    if (g.handicap < 2 || g.handicap > 9)
        return;
    const QList<QPoint> four{{15, 3}, {3, 15}, {3, 3}, {15, 15}};
    const QList<QPoint> six = four + QList<QPoint>{{3, 9}, {15, 9}};
    const QList<QList<QPoint>> table{{{15, 3}, {3, 15}},
                                     {{15, 3}, {3, 15}, {3, 3}},
                                     four,
                                     four + QList<QPoint>{{9, 9}},
                                     six,
                                     six + QList<QPoint>{{9, 9}},
                                     six + QList<QPoint>{{9, 3}, {9, 15}},
                                     six + QList<QPoint>{{9, 3}, {9, 9}, {9, 15}}};
    auto line = [&](int v) {
        const int d = g.size >= 13 ? 3 : 2;
        return g.size == 19 ? v : v == 3 ? d : v == 15 ? g.size - 1 - d : (g.size - 1) / 2;
    };
    for (const QPoint &p : table.at(g.handicap - 2))
        if (g.board.is_OnBoard(line(p.x()), line(p.y()))
            && g.board.get_StoneColor(line(p.x()), line(p.y())) == STONE_EMPTY)
            g.board.add_Stone(line(p.x()), line(p.y()), STONE_BLACK);
}

// A take-back or draw request stops the clock until its answer: only play time is charged.
void ask_Stand(TGame &g)
{
    if (!g.paused && !g.counting && !g.asking) {
        g.usedMs[g.toMove] += g.turn.elapsed();
        g.drop_PartSecond();
    }
    g.asking = true;
}

void ask_Answered(TGame &g)
{
    if (!g.asking)
        return;
    g.asking = false;
    g.turn.restart();
}

void replay(TGame &g)
{
    g.board.set_BoardRoad(g.size); // an empty board
    put_Handicap(g);
    QList<QPoint> ret;
    for (const TGame::TMove &m : std::as_const(g.moves)) {
        if (m.x < 0)
            g.board.pass_One(m.col);
        else
            g.board.set_Stone(m.x, m.y, m.col, &ret);
        ret.clear();
    }
}

void start_Game(TGame &g, const QString &black)
{
    g.black = black;
    g.white = black == g.owner ? g.challenger : g.owner;
    g.moves.clear();
    g.toMove = g.handicap >= 2 ? 2 : 1; // white moves first after a handicap
    g.running = true;
    g.over = g.paused = g.counting = g.asking = false;
    g.absent.clear();
    for (int c = 0; c < 3; ++c) {
        g.usedMs[c] = g.usedAtTurn[c] = 0;
        g.reportedTime[c] = g.reportedCount[c] = -1;
        g.drawOffers[c] = 0;
    }
    g.winner.clear();
    g.score.clear();
    g.endWinner.clear();
    g.endScore.clear();
    g.regretAsker.clear();
    g.drawAsker.clear();
    g.review = {};
    replay(g);
    g.turn.start();
}

// The game ended (won by the given colour with the given score code): the time is charged and
// everyone in the room hears that a review may open.
void end_Game(TStandinServer &srv, int srvIdx, TGame &g, int winnerCol, const QString &score)
{
    if (g.over)
        return;
    g.endWinner = winnerCol == 2 ? QStringLiteral("W") : QStringLiteral("B");
    g.endScore = score;
    if (!g.paused && !g.counting && !g.asking)
        g.usedMs[g.toMove] += g.turn.elapsed();
    g.over = true;
    TSrv &st = *srv.srv_States[size_t(srvIdx)];
    send_To(srv, st, srv.room_Users(srvIdx, g.room), 0, 1249, *ser_Int(g.room));
    // The reward of a normal game (1/40), to each player, when the configuration gives one. A
    // game that ended before its first move was never played: it is no valid game and pays none.
    const int copper = srv.cfg.param_Int(QStringLiteral("reward.game.copper"), 0);
    const int diamonds = srv.cfg.param_Int(QStringLiteral("reward.game.diamonds"), 0);
    if ((copper > 0 || diamonds > 0) && !g.moves.isEmpty())
        for (const QString &p : {g.black, g.white}) {
            const bool won = score != QLatin1String("0") && p == (winnerCol == 2 ? g.white : g.black);
            send_To(srv, st, {p}, 1, 40,
                    *ser_Seq(ser_Int(g.room), ser_Int(won ? 1 : 0), ser_Int(copper), ser_Int(diamonds)));
            // The reward is the player's: credited here, the new holdings told after the notice
            // (the client adds the diamonds of the notice itself).
            TStandinPurse &purse = standin_Purse(srv, p);
            purse.copper += qMax(copper, 0);
            purse.dmd += qMax(diamonds, 0);
            standin_PushHoldings(srv, p);
        }
    srv.room_GameOver(srvIdx, g.room, score == QLatin1String("0") ? 0 : winnerCol == 2 ? 2 : 1);
    srv.note(QStringLiteral("game %1: the game in room %2 ended after %3 moves")
                 .arg(st.info.id)
                 .arg(g.room)
                 .arg(g.moves.size()));
}

// The clock entry of a side: [main time left, byo-yomi count left], as the players' screens show
// it (the periods used up in the running turn gone).
std::unique_ptr<TTENRONETSERObject> clock_Of(const TGame &g, int col)
{
    const auto [left, count] = g.shown_Clock(col);
    return ser_Seq(ser_Int(left), ser_Int(count));
}

bool read_Rules(TGame &g, const TTENRONETSERSequenceObject &tm, const TTENRONETSERSequenceObject &gm)
{
    const int size = gm.get_Int(2);
    if (size < 2 || size > 25)
        return false;
    g.timeBase = tm.get_Int(0);
    g.timeSec = tm.get_Int(1);
    g.timeCount = tm.get_Int(2);
    g.gameType = gm.get_Int(0);
    g.gameRule = gm.get_Int(1);
    g.size = size;
    g.handicap = gm.get_Int(3);
    g.regtCount = gm.get_Int(4);
    g.judge = gm.get_Bool(5);
    g.whiteYield = gm.get_Int(6);
    g.stoneCol = gm.get_Int(7);
    return true;
}

// 0/601 [room, times, game] from the owner: kept, and passed to the challenger as 0/602.
void go_Arrange(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    QStringList us;
    TSrv *st = gg_Srv(q);
    if (!st || player_Index(q, room, &us) != 0 || us.size() < 2)
        return;
    auto &slot = st->go_Games[room];
    if (slot && slot->running && !slot->over)
        return; // a game is on: its rules stay
    if (!slot || slot->running)
        slot = std::make_shared<TGame>();
    TGame &g = *slot;
    g.room = room;
    g.owner = us.at(0);
    g.challenger = us.at(1);
    if (!read_Rules(g, bd.get_Seq(1), bd.get_Seq(2)))
        return;
    send_To(q.srv, *st, {g.challenger}, 0, 602, q.msg.get_Bd());
}

// 1/602 [code, room | [room, times, game]] from either player: passed to the other as 1/601. A
// changed proposal is answered the same way by whoever receives it, so the terms may go back and
// forth until one side agrees or cancels.
void go_ArrangeAnswer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int code = bd.get_Int(0);
    const auto &item = bd.item(1);
    const int room = item.get_Type() == SER_TAG_SEQUENCE ? bd.get_Seq(1).get_Int(0) : item.to_Int();
    QStringList us;
    TSrv *st = gg_Srv(q);
    const int me = st ? player_Index(q, room, &us) : -1;
    if (me < 0 || us.size() < 2)
        return;
    TGame *g = gg_Game(*st, room);
    if (code == 2 && g && !g->running) {
        const auto &rq = bd.get_Seq(1);
        if (!read_Rules(*g, rq.get_Seq(1), rq.get_Seq(2)))
            return;
    }
    send_To(q.srv, *st, {us.at(1 - me)}, 1, 601, q.msg.get_Bd());
}

// The game block of the watchers' messages: [room, [times], [game]].
std::unique_ptr<TTENRONETSERSequenceObject> game_Block(const TGame &g)
{
    return ser_Seq(ser_Int(g.room), ser_Seq(ser_Int(g.timeBase), ser_Int(g.timeSec), ser_Int(g.timeCount)),
                   ser_Seq(ser_Int(g.gameType), ser_Int(g.gameRule), ser_Int(g.size), ser_Int(g.handicap),
                           ser_Int(g.regtCount), ser_Bool(g.judge), ser_Int(g.whiteYield), ser_Int(1)));
}

// 0/605 [room, black] from a player: the game starts; the other player hears 0/606 and whoever
// already watches the room 2/607 [black, white, game block], so that his board takes the terms.
void go_Start(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString black = bd.get_Str(1);
    QStringList us;
    TSrv *st = gg_Srv(q);
    const int me = player_Index(q, room, &us);
    if (!st || me < 0 || us.size() < 2 || (black != us.at(0) && black != us.at(1)))
        return;
    auto &slot = st->go_Games[room];
    if (!slot || slot->owner != us.at(0) || slot->challenger != us.at(1)) {
        slot = std::make_shared<TGame>();
        slot->room = room;
        slot->owner = us.at(0);
        slot->challenger = us.at(1);
    } else if (slot->running && !slot->over && !slot->moves.isEmpty()) {
        return; // a game is on
    }
    start_Game(*slot, black);
    q.srv.note(QStringLiteral("game %1: a %2x%2 game starts in room %3, %4 black")
                   .arg(st->info.id)
                   .arg(slot->size)
                   .arg(room)
                   .arg(black));
    send_To(q.srv, *st, {us.at(1 - me)}, 0, 606, *ser_Seq(ser_Int(room), ser_Str(black)));
    send_To(q.srv, *st, us.mid(2), 2, 607, *ser_Seq(ser_Str(slot->black), ser_Str(slot->white), game_Block(*slot)));
    q.srv.room_GameOn(q.conn.srvIdx, room, slot->black, slot->white);
}

// The rematch: the server asks both players (ask_GoRematch); the owner answers with 1/612, 1/622
// or 1/632 and the challenger with 1/614, 1/624 or 1/634 [room, agree]. The challenger's answer
// goes to the owner as 1/615 [room, agree]; an owner who agreed then starts the next game with
// 0/616 room, and the challenger hears 0/617 room, the watchers 0/618 [room, black]. The next
// game's colours and handicap follow the kind asked: 1 and 5 colours exchanged, 2 the same, 3 and
// 4 one handicap stone with the owner black (3) or white (4).
template <int Owner> void go_RematchAnswer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool agree = bd.get_Bool(1);
    QStringList us;
    TSrv *st = gg_Srv(q);
    const int me = player_Index(q, room, &us);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (me != (Owner ? 0 : 1) || us.size() < 2 || !g || !g->over || g->rematchKind == 0)
        return;
    g->rematchAgree[me] = agree ? 1 : 0;
    if (!Owner)
        send_To(q.srv, *st, {us.at(0)}, 1, 615, *ser_Seq(ser_Int(room), ser_Bool(agree)));
}

void go_Rematch(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    QStringList us;
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (player_Index(q, room, &us) != 0 || us.size() < 2 || !g || !g->over || g->rematchKind == 0
        || g->rematchAgree[0] != 1 || g->rematchAgree[1] != 1)
        return;
    const int kind = g->rematchKind;
    g->rematchKind = 0;
    QString black = g->black;
    if (kind == 1 || kind == 5)
        black = g->white;
    if (kind == 3 || kind == 4) {
        g->handicap = 1;
        black = kind == 3 ? g->owner : g->challenger;
    } else if (kind != 2) {
        g->handicap = 0;
    }
    start_Game(*g, black);
    q.srv.note(QStringLiteral("game %1: another game in room %2, %3 black").arg(st->info.id).arg(room).arg(black));
    send_To(q.srv, *st, {us.at(1)}, 0, 617, *ser_Int(room));
    send_To(q.srv, *st, us.mid(2), 0, 618, *ser_Seq(ser_Int(room), ser_Str(black)));
    q.srv.room_GameOn(q.conn.srvIdx, room, g->black, g->white);
}

// 0/1203 room: the remaining player's wait for the absent one ran out; the absent one lost.
void go_AbsentLost(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (!g && (standin_CChsAbsentLost(q) || standin_PDAbsentLost(q) || standin_IChsAbsentLost(q)))
        return;
    if (!g || g->over || g->absent.isEmpty() || g->colour_Of(q.conn.uid) == 0)
        return;
    const QString loser = g->absent;
    send_To(q.srv, *st, q.srv.room_Users(q.conn.srvIdx, room), 0, 1204,
            *ser_Seq(ser_Int(room), ser_Str(loser), ser_Str(gg_Nick(q.srv, loser))));
    // The absent player lost on time.
    end_Game(q.srv, q.conn.srvIdx, *g, 3 - g->colour_Of(loser), QStringLiteral("-2"));
}

} // namespace standingogame_detail

bool standin_GoKept(TStandinReq &q, int room)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    const TGame *g = st ? gg_Game(*st, room) : nullptr;
    return g && g->running;
}

bool standin_GoBefore(TStandinReq &q, int room, int kind, int head)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (!g || !g->running)
        return true; // no game kept here: the events go as they came
    const int col = g->colour_Of(q.conn.uid);
    if (col == 0)
        return false;
    const bool play = !g->over && !g->paused;
    auto refuse = [&](const char *why) {
        q.srv.note(QStringLiteral("game %1: %2's message %3 in room %4 refused: %5")
                       .arg(st->info.id, q.conn.uid)
                       .arg(head)
                       .arg(room)
                       .arg(QLatin1String(why)));
        return false;
    };
    if (kind == 0 && head == 701) {
        const auto &s = q.msg.get_BdSeq();
        const auto &stn = s.get_Seq(4);
        const int c = stn.get_Int(0), x = stn.get_Int(1), y = stn.get_Int(2);
        if (!play || col != g->toMove)
            return refuse("not the mover's turn");
        if (c != col || !g->board.is_LegalMove(x, y, c))
            return refuse("not a legal move");
        QList<QPoint> ret;
        g->board.set_Stone(x, y, c, &ret);
        g->moves.append({c, x, y});
        g->reportedTime[col] = s.get_Int(2);
        g->reportedCount[col] = s.get_Int(3);
        end_Turn(*g);
    } else if (kind == 0 && head == 704) {
        const auto &s = q.msg.get_BdSeq();
        if (!play || col != g->toMove)
            return refuse("not the passer's turn");
        g->board.pass_One(col);
        g->moves.append({col, -1, -1});
        g->reportedTime[col] = s.get_Int(2);
        g->reportedCount[col] = s.get_Int(3);
        end_Turn(*g);
    } else if (kind == 1 && head == 703) {
        ask_Answered(*g);
        // Agreed: the asker's last move goes, with the answerer's moves after it.
        const int asker = 3 - col;
        const bool asked = g->regretAsker == (asker == 1 ? g->black : g->white);
        g->regretAsker.clear();
        if (!asked)
            return refuse("no take-back asked");
        if (play && q.msg.get_BdSeq().get_Bool(1)) {
            const auto last = std::find_if(g->moves.crbegin(), g->moves.crend(),
                                           [&](const TGame::TMove &m) { return m.col == asker; });
            if (last == g->moves.crend())
                return refuse("nothing to take back");
            g->moves.resize(g->moves.crend() - last - 1);
            replay(*g);
            if (!g->paused)
                g->usedMs[g->toMove] += g->turn.elapsed();
            g->turn.restart();
            g->toMove = asker;
        }
    } else if (kind == 0 && head == 801 && play) {
        // Only play time is charged: the clock stands from the request to a refusal or a cancel.
        if (!g->counting) {
            g->usedMs[g->toMove] += g->turn.elapsed();
            g->drop_PartSecond();
        }
        g->counting = true;
        g->countAsker = q.conn.uid;
        g->countAgreed = false;
        g->countMarks.clear();
    } else if (kind == 0 && (head == 802 || head == 807) && g->counting) {
        g->countAgreed = head == 802 && q.msg.get_BdSeq().get_Bool(1);
        if (head == 807 || !q.msg.get_BdSeq().get_Bool(1)) {
            g->counting = false;
            g->turn.restart();
        }
    } else if (kind == 0 && (head == 803 || head == 808)) {
        const auto &stn = q.msg.get_BdSeq().get_Seq(1);
        const int c = stn.get_Int(0);
        if ((c != 1 && c != 2) || !g->board.is_OnBoard(stn.get_Int(1), stn.get_Int(2)))
            return refuse("not a point of the board");
        if (g->counting)
            g->countMarks.append({head, {c, stn.get_Int(1), stn.get_Int(2)}});
    } else if (kind == 0 && head == 805) {
        const auto &s = q.msg.get_BdSeq();
        g->winner = s.get_Str(1);
        g->score = s.get_Str(2);
    } else if (kind == 0 && head == 702 && play) {
        g->regretAsker = q.conn.uid;
        ask_Stand(*g);
    } else if (kind == 0 && head == 708 && play) {
        ++g->drawOffers[col];
        g->drawAsker = q.conn.uid;
        ask_Stand(*g);
    } else if (kind == 1 && head == 709) {
        ask_Answered(*g);
        const bool asked = !g->drawAsker.isEmpty() && g->drawAsker != q.conn.uid;
        g->drawAsker.clear();
        if (!asked)
            return refuse("no draw offered");
    } else if ((kind == 0 && (head == 701 || head == 704 || head == 702 || head == 801 || head == 803 || head == 808))
               && !play) {
        return refuse("no game running");
    }
    return true;
}

void standin_GoAfter(TStandinReq &q, int room, int kind, int head)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (!g || !g->running || g->over)
        return;
    const int other = 3 - g->colour_Of(q.conn.uid);
    if (kind == 0 && head == 706)
        end_Game(q.srv, q.conn.srvIdx, *g, other, QStringLiteral("-1"));
    else if (kind == 0 && head == 712)
        end_Game(q.srv, q.conn.srvIdx, *g, other, QStringLiteral("-2"));
    else if (kind == 1 && head == 709 && q.msg.get_BdSeq().get_Bool(1))
        end_Game(q.srv, q.conn.srvIdx, *g, 1, QStringLiteral("0"));
    else if (kind == 0 && head == 806) {
        // Watchers hear the count's result once it is accepted: the challenger may still refuse it
        // and play on.
        send_To(q.srv, *st, q.srv.room_Users(q.conn.srvIdx, room).mid(2), 2, 826,
                *ser_Seq(ser_Int(room), ser_Str(g->winner), ser_Str(g->score)));
        end_Game(q.srv, q.conn.srvIdx, *g, g->colour_Of(g->winner), g->score);
    }
}

void standin_GoPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid, int onlyRoom)
{
    using namespace standingogame_detail;
    TSrv &st = *srv.srv_States[size_t(srvIdx)];
    for (auto &[room, g] : st.go_Games) {
        if ((onlyRoom != 0 && room != onlyRoom) || !g->running || g->over || g->colour_Of(uid) == 0
            || !g->absent.isEmpty())
            continue;
        if (!g->paused && !g->counting && !g->asking)
            g->usedMs[g->toMove] += g->turn.elapsed();
        g->turn.restart();
        g->paused = true;
        g->absent = uid;
        QStringList others = srv.room_Users(srvIdx, room);
        others.removeAll(uid);
        send_To(srv, st, others, 0, 1200, *ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(gg_Nick(srv, uid))));
        srv.note(QStringLiteral("game %1: %2 lost the line in the game of room %3").arg(st.info.id, uid).arg(room));
    }
}

bool standin_GoPlayerBack(TStandinReq &q, int onlyRoom)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    if (!st)
        return false;
    const QString uid = q.conn.uid;
    bool back = false;
    for (auto &[room, gp] : st->go_Games) {
        TGame &g = *gp;
        if ((onlyRoom != 0 && room != onlyRoom) || g.over || g.absent != uid)
            continue;
        auto r = st->rooms.find(room);
        if (r == st->rooms.end())
            continue;
        // Back in his player's place: the owner first, the challenger second.
        r->users.removeAll(uid);
        r->users.insert(qMin(uid == g.owner ? 0 : 1, int(r->users.size())), uid);
        g.absent.clear();
        // The halls count him in the room again, as they counted him out when he went.
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(r->users.size()))));
        // The returning client takes the game back in play: a count in progress is void.
        g.paused = g.counting = g.asking = false;
        g.turn.restart();
        const int col = g.colour_Of(uid);
        const QString opp = col == 1 ? g.white : g.black;
        const QString turnUser = g.toMove == 1 ? g.black : g.white;
        auto moves = ser_Seq();
        for (const TGame::TMove &m : std::as_const(g.moves))
            moves->add(ser_Seq(ser_Int(m.col), ser_Int(m.x), ser_Int(m.y)));
        auto users = ser_Seq();
        for (const QString &u : std::as_const(r->users))
            users->add(ser_Str(u));
        auto rules = ser_Seq(ser_Int(0), ser_Seq(ser_Int(g.timeBase), ser_Int(g.timeSec), ser_Int(g.timeCount)),
                             ser_Seq(ser_Int(g.gameType), ser_Int(g.gameRule), ser_Int(g.size), ser_Int(g.handicap),
                                     ser_Int(g.regtCount), ser_Bool(g.judge), ser_Int(g.whiteYield), ser_Int(col)));
        q.srv.send(q.conn, 0, 1201,
                   ser_Seq(ser_Int(room), clock_Of(g, 1), clock_Of(g, 2), ser_Str(turnUser), ser_Bool(uid == g.owner),
                           ser_Str(opp), ser_Int(g.drawOffers[col]), std::move(rules), std::move(moves),
                           std::move(users)));
        QStringList others = r->users;
        others.removeAll(uid);
        send_To(
            q.srv, *st, others, 0, 1202,
            *ser_Seq(ser_Int(room), ser_Str(g.owner), ser_Str(uid), clock_Of(g, 1), clock_Of(g, 2), ser_Str(turnUser)));
        q.srv.note(QStringLiteral("game %1: %2 is back in the game of room %3").arg(st->info.id, uid).arg(room));
        back = true;
    }
    return back;
}

void standin_GoJudged(TStandinServer &srv, int srvIdx, int room, int verdict)
{
    using namespace standingogame_detail;
    TGame *g = gg_Game(*srv.srv_States[size_t(srvIdx)], room);
    if (!g || !g->running || g->over)
        return;
    if (!g->paused && !g->counting && !g->asking)
        g->usedMs[g->toMove] += g->turn.elapsed();
    g->turn.restart();
    g->over = true;
    g->endWinner = verdict == 1 || verdict == 3 ? QStringLiteral("B") : QStringLiteral("W");
    g->endScore = verdict == 3 ? QStringLiteral("-6") : QStringLiteral("-3");
    // As after any other end, the room hears that a review may open.
    send_To(srv, *srv.srv_States[size_t(srvIdx)], srv.room_Users(srvIdx, room), 0, 1249, *ser_Int(room));
}

void standin_GoWatcherIn(TStandinReq &q, int room)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    auto list = [](const QStringList &l) {
        auto v = ser_Seq();
        for (const QString &u : l)
            v->add(ser_Str(u));
        return v;
    };
    // A Go room without a game: the entrant watches it wait, its first user being its owner.
    if (!g) {
        // Broadcast (5) and relayed-game (9) rooms send their own state on entry.
        const TStandinRoom cfg = st ? st->rooms.value(room).cfg : TStandinRoom{};
        if (st && cfg.kind == 0 && cfg.type != 5 && cfg.type != 9 && !us.isEmpty())
            q.srv.send(q.conn, 1, 906, ser_Seq(ser_Int(room), list(us), ser_Str(us.first())));
        return;
    }
    // The players are not watchers: those of a running game by their colours (one who left it no
    // longer stands among the first two), the two first users otherwise.
    if (g->running && !g->over ? g->colour_Of(q.conn.uid) != 0 : us.indexOf(q.conn.uid) < 2)
        return;
    if (!g->running) {
        q.srv.send(q.conn, 1, 906, ser_Seq(ser_Int(room), list(us), ser_Str(g->owner)));
        return;
    }
    auto block = game_Block(*g);
    auto stones = ser_Seq();
    for (const TGame::TMove &m : std::as_const(g->moves))
        stones->add(ser_Seq(ser_Int(m.col), ser_Int(m.x), ser_Int(m.y)));
    auto level = [&](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->level : 0;
    };
    const QString bk = gg_Nick(q.srv, g->black), wt = gg_Nick(q.srv, g->white);
    if (const TGame::TReview &r = g->review; g->over && r.on && us.contains(g->owner)) {
        // A review runs: the entrant joins it where its holder is, in trial play with its stones
        // and marks.
        auto body = ser_Seq(std::move(block), ser_Str(bk), ser_Int(level(g->black)), ser_Str(wt),
                            ser_Int(level(g->white)), ser_Str(g->endWinner), ser_Str(g->endScore), std::move(stones),
                            list(us), ser_Str(g->owner), ser_Str(r.holder), ser_Int(r.step));
        if (r.play) {
            auto trial = ser_Seq();
            for (const TGame::TMove &m : r.stones)
                trial->add(ser_Seq(ser_Int(m.col), ser_Int(m.x), ser_Int(m.y)));
            auto marks = ser_Seq();
            for (const auto &[text, x, y] : r.marks)
                marks->add(ser_Seq(ser_Str(text), ser_Int(x), ser_Int(y)));
            body->add(std::move(trial));
            body->add(std::move(marks));
        }
        q.srv.send(q.conn, 1, r.play ? 1281 : 1280, std::move(body));
        return;
    }
    if (g->over) {
        q.srv.send(q.conn, 1, 908,
                   ser_Seq(std::move(block), ser_Str(bk), ser_Int(level(g->black)), ser_Str(wt),
                           ser_Int(level(g->white)), ser_Str(g->endWinner), ser_Str(g->endScore), std::move(stones),
                           list(us), ser_Str(g->owner)));
        return;
    }
    // The clocks as the players' screens show them: a side that is not to move on the time it
    // reported, the other that less its turn so far.
    const auto [bm, bc] = g->shown_Clock(1);
    const auto [wm, wc] = g->shown_Clock(2);
    q.srv.send(q.conn, 1, 905,
               ser_Seq(std::move(block), std::move(stones), list(us), ser_Str(g->owner), ser_Str(g->challenger),
                       ser_Str(bk), ser_Int(level(g->black)), ser_Str(wt), ser_Int(level(g->white)),
                       ser_Bool(g->black == g->owner), ser_Int(bm), ser_Int(wm), ser_Int(bc), ser_Int(wc)));
    // A player who left the room is awaited: the entrant hears it as the room did, so that his
    // clocks stand with the others'. One who is gone from the server his client finds missing.
    if (!g->absent.isEmpty() && st->users.contains(g->absent))
        q.srv.send(q.conn, 0, 1200, ser_Seq(ser_Int(room), ser_Str(g->absent), ser_Str(gg_Nick(q.srv, g->absent))));
    // A take-back or draw question open: the entrant hears it as the watchers did, so that his
    // clocks stand with the players' until the answer.
    if (!g->regretAsker.isEmpty())
        q.srv.send(q.conn, 2, 722, ser_Seq(ser_Int(room), ser_Str(g->regretAsker)));
    if (!g->drawAsker.isEmpty())
        q.srv.send(q.conn, 2, 728, ser_Seq(ser_Int(room), ser_Str(g->drawAsker)));
    // A count under way: the entrant gets its request, answer and marks as watchers got them, so
    // that his clocks stand with the players' and the marks show.
    if (!g->counting)
        return;
    q.srv.send(q.conn, 2, 821, ser_Seq(ser_Int(room), ser_Str(g->countAsker)));
    if (!g->countAgreed)
        return;
    const QString answerer = g->countAsker == g->black ? g->white : g->black;
    q.srv.send(q.conn, 2, 822, ser_Seq(ser_Int(room), ser_Str(answerer), ser_Bool(true)));
    for (const auto &[head, m] : std::as_const(g->countMarks))
        q.srv.send(q.conn, 2, head + 20, ser_Seq(ser_Int(room), ser_Seq(ser_Int(m.col), ser_Int(m.x), ser_Int(m.y))));
}

void standin_GoReview(TStandinReq &q, int room, int head)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (!g || !g->over)
        return;
    TGame::TReview &r = g->review;
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    const bool seq = bd.get_Type() == SER_TAG_SEQUENCE;
    const int n = int(g->moves.size());
    const bool handicap = g->handicap >= 2;
    // A step forward first shows the handicap stones, a step back from the first move hides them.
    const auto next = [&](int k) {
        for (; k > 0; --k) {
            if (handicap && !r.setup)
                r.setup = true;
            else if (r.step < n)
                ++r.step;
        }
    };
    const auto back = [&](int k) {
        for (; k > 0; --k) {
            if (r.play) {
                if (!r.stones.isEmpty())
                    r.stones.removeLast();
            } else if (r.step > 0)
                --r.step;
            else
                r.setup = false;
        }
    };
    switch (head) {
    case 1250:
        r = {};
        r.on = true;
        r.holder = g->owner;
        r.setup = handicap;
        break;
    case 1252: back(1); break;
    case 1254: back(5); break;
    case 1256:
        if (r.play)
            r.stones.clear();
        else {
            r.step = 0;
            r.setup = false;
        }
        break;
    case 1258:
        if (!r.play)
            next(1);
        break;
    case 1260:
        if (!r.play)
            next(5);
        break;
    case 1262:
        if (seq && !r.play && bd.to_Seq().get_Int(1) > 0) {
            r.step = qMin(n, bd.to_Seq().get_Int(1));
            r.setup = handicap;
        }
        break;
    case 1264:
    case 1266:
        r.play = head == 1264;
        r.stones.clear();
        break;
    case 1268:
        if (seq) {
            const auto &m = bd.to_Seq().get_Seq(1);
            r.stones.append(TGame::TMove{m.get_Int(0), m.get_Int(1), m.get_Int(2)});
        }
        break;
    case 1270:
        if (seq) {
            const auto &m = bd.to_Seq().get_Seq(1);
            r.marks.append({m.get_Str(0), m.get_Int(1), m.get_Int(2)});
        }
        return; // a mark leaves the others
    case 1274:
        if (seq)
            r.holder = bd.to_Seq().get_Str(1);
        return;
    case 1276: r.holder = g->owner; return;
    case 1278: r = {}; return;
    default: break;
    }
    // Every other step takes the marks away.
    r.marks.clear();
}

int standin_GoTurnWait(TStandinReq &q, int room)
{
    using namespace standingogame_detail;
    TSrv *st = gg_Srv(q);
    const TGame *g = st ? gg_Game(*st, room) : nullptr;
    if (!g || !g->running || g->over || g->paused || g->counting || g->asking || !g->turn.isValid())
        return 0;
    // The turn's seconds run from its start, the time before a question's pause included.
    const qint64 part = (g->used_Ms(g->toMove) - g->usedAtTurn[g->toMove]) % 1000;
    return part <= 0 ? 0 : int(1000 - part);
}

bool TStandinServer::ask_GoRematch(int srvIdx, int room, int kind)
{
    using namespace standingogame_detail;
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size() || kind < 1 || kind > 5)
        return false;
    TSrv &st = *srv_States[size_t(srvIdx)];
    TGame *g = gg_Game(st, room);
    const QStringList us = room_Users(srvIdx, room);
    if (!g || !g->over || us.size() < 2)
        return false;
    g->rematchKind = kind;
    g->rematchAgree[0] = g->rematchAgree[1] = -1;
    static const int owner[] = {0, 611, 621, 631, 631, 611}, chlg[] = {0, 613, 623, 633, 633, 613};
    if (kind == 3 || kind == 4) {
        // The colour item tells the owner's side: 1 black (kind 3), 2 white (kind 4); the
        // challenger's question names his own side.
        send_To(*this, st, {us.at(0)}, 0, owner[kind], *ser_Seq(ser_Int(room), ser_Int(kind == 3 ? 1 : 2)));
        send_To(*this, st, {us.at(1)}, 0, chlg[kind], *ser_Seq(ser_Int(room), ser_Int(kind == 3 ? 2 : 1)));
    } else {
        send_To(*this, st, {us.at(0)}, 0, owner[kind], *ser_Int(room));
        send_To(*this, st, {us.at(1)}, 0, chlg[kind], *ser_Int(room));
    }
    note(QStringLiteral("game %1: rematch of kind %2 asked in room %3").arg(st.info.id).arg(kind).arg(room));
    return true;
}

const TStandinGoGame *TStandinServer::go_Game(int srvIdx, int room) const
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return nullptr;
    const auto &gs = srv_States[size_t(srvIdx)]->go_Games;
    const auto g = gs.find(room);
    return g == gs.end() ? nullptr : g->second.get();
}

void reg_StandinGoGame(TStandinTable &t)
{
    using namespace standingogame_detail;
    constexpr auto G = TStandinRole::Game;
    t.add(G, 0, 601, &go_Arrange);
    t.add(G, 1, 602, &go_ArrangeAnswer);
    t.add(G, 0, 605, &go_Start);
    t.add(G, 0, 616, &go_Rematch);
    for (int head : {612, 622, 632})
        t.add(G, 1, head, &go_RematchAnswer<1>);
    for (int head : {614, 624, 634})
        t.add(G, 1, head, &go_RematchAnswer<0>);
    t.add(G, 0, 1203, &go_AbsentLost);
}
