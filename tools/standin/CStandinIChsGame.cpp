#include "CStandinIChsGame.h"
#include "CStandinIChess.h"
#include "CStandinPairGame.h"
#include "CStandinServer.h"

#include "CKZICBoard.h"

#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <memory>

namespace standinichess_detail {
// The family's reading row: the layout check and the note of the request.
void ichs_Request(TStandinReq &q);
} // namespace standinichess_detail

namespace standinichsgame_detail {

using TSrv = TStandinServer::TSrvState;

// One chess game of a room.
struct TICGame : TStandinPairGame
{
    QString white, black;
    int rule[6] = {0, 0, 0, 0, 0, 0}; // base, step, sec, game type, take-backs, colour of the proposer
    TKZICBoard board;
    // The moves played (source, target, promotion code) and each side's last reported time.
    QList<KZIC_MOVPOS> moves;
    int leftWt = 0, leftBk = 0;
    QString absent;
    // The clocks as measured here, by colour: milliseconds left before the running turn, whose
    // time the turn timer holds unless the mover waits for an answer to his own question (his
    // client stops his clock meanwhile) or a player is away.
    qint64 leftMs[3] = {0, 0, 0};
    int reported[3] = {-1, -1, -1};
    int toMove = KZIC_COL_WHITE;
    bool held = false;
    QElapsedTimer turn;

    // The running turn: the time counted of it so far.
    qint64 turnMs = 0;

    // The review of the finished game as its leader runs it, for those who enter meanwhile: who
    // holds the power, the record step shown, and in free study its moves and the marks.
    struct TReview
    {
        bool on = false, study = false;
        QString holder;
        int step = 0;
        QList<KZIC_MOVPOS> moves;
        QList<KZIC_MARK> marks;
    } review;

    bool counting() const { return running && !held && absent.isEmpty() && turn.isValid(); }
    // The running turn's time goes to the mover's clock.
    void bank()
    {
        if (counting()) {
            leftMs[toMove] -= turn.elapsed();
            turnMs += turn.elapsed();
        }
        turn.restart();
    }
    // The clients count every turn from zero and charge its whole seconds only: a side's turn
    // starts here from the time he reported with his last move.
    void turn_Begins()
    {
        turnMs = 0;
        if (reported[toMove] >= 0)
            leftMs[toMove] = qint64(reported[toMove]) * 1000;
    }
    // The clock a side's player shows: the time he reported with his last move, less, on his
    // turn, the whole seconds his clock has counted of it.
    int shown(int col) const
    {
        const int rep = col == KZIC_COL_WHITE ? leftWt : leftBk;
        if (col != toMove || !running || rule[0] < 1)
            return rep;
        const qint64 used = turnMs + (counting() ? turn.elapsed() : 0);
        return rep - int(used / 1000);
    }
    // A watcher's entry is sent when the running turn reaches a whole second: a send that comes
    // late on a busy server counts the nearest second, not the one begun.
    int shown_AtEntry(int col) const
    {
        if (col != toMove || !running || rule[0] < 1 || !counting())
            return shown(col);
        const int rep = col == KZIC_COL_WHITE ? leftWt : leftBk;
        return rep - int((turnMs + turn.elapsed() + 500) / 1000);
    }
    // Milliseconds to the running turn's next whole second (0 when it stands or is there).
    int to_WholeSecond() const
    {
        if (!running || rule[0] < 1 || !counting())
            return 0;
        const qint64 part = (turnMs + turn.elapsed()) % 1000;
        return part <= 0 ? 0 : int(1000 - part);
    }
    int measured(int col) const
    {
        const qint64 ms = leftMs[col] - (col == toMove && counting() ? turn.elapsed() : 0);
        return int(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
    }
};

std::map<std::pair<int, int>, std::unique_ptr<TICGame>> &games()
{
    static std::map<std::pair<int, int>, std::unique_ptr<TICGame>> g;
    return g;
}

TICGame *game_Of(TStandinReq &q, int room)
{
    const auto g = games().find({q.conn.srvIdx, room});
    return g == games().end() ? nullptr : g->second.get();
}

// Everybody in the room but the two players.
QStringList watchers_Of(TStandinReq &q, int room, const TICGame &g)
{
    QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    us.removeAll(g.owner);
    us.removeAll(g.challenger);
    return us;
}

std::unique_ptr<TTENRONETSERObject> rule_Body(int room, const int r[6])
{
    return ser_Seq(ser_Int(room), ser_Seq(ser_Int(r[0]), ser_Int(r[1]), ser_Int(r[2])),
                   ser_Seq(ser_Int(r[3]), ser_Int(r[4]), ser_Int(r[5])));
}

void read_Rule(const TTENRONETSERSequenceObject &bd, int r[6])
{
    const auto &t = bd.get_Seq(1);
    const auto &o = bd.get_Seq(2);
    for (int i = 0; i < 3; ++i) {
        r[i] = t.get_Int(i);
        r[3 + i] = o.get_Int(i);
    }
}

void game_Over(TStandinReq &q, int room, TICGame &g, const QString &code)
{
    const bool was = g.running;
    standin_PairOver(q, "chess", 30116, room, g, code);
    // The owner of the finished game may lead its review.
    if (was && !g.owner.isEmpty())
        standin_PairSend(q, g.owner, 0, 30240, *ser_Int(room));
}

// The review as the clients follow a request of its leader (0/30241 ... 0/30269).
void follow_Review(TICGame &g, int head, const TTENRONETSERObject &bd)
{
    TICGame::TReview &r = g.review;
    const bool seq = bd.get_Type() == SER_TAG_SEQUENCE;
    const auto arg = [&](int i) { return seq ? bd.to_Seq().get_Int(i) : 0; };
    // Steps back in free study take back its moves, in the replay they name the step reached.
    const auto back = [&](int n) {
        if (r.study)
            r.moves.resize(std::max<qsizetype>(0, r.moves.size() - n));
        else if (seq)
            r.step = arg(1);
        r.marks.clear();
    };
    switch (head) {
    case 30241:
        r = {};
        r.on = true;
        r.holder = g.owner;
        r.step = int(g.moves.size());
        break;
    case 30243: back(1); break;
    case 30245: back(5); break;
    case 30247:
        r.moves.clear();
        if (!r.study)
            r.step = 0;
        r.marks.clear();
        break;
    case 30249:
    case 30251:
    case 30253: r.step = arg(1); break;
    case 30255: r.study = true; break;
    case 30257:
        r.study = false;
        r.moves.clear();
        r.marks.clear();
        break;
    case 30259: r.holder = bd.to_Seq().get_Str(1); break;
    case 30261: r.holder = g.owner; break;
    case 30263: {
        const auto &m = bd.to_Seq().get_Seq(1);
        KZIC_MOVPOS mv;
        mv.src_pos = QPoint(m.get_Int(0), m.get_Int(1));
        mv.dst_pos = QPoint(m.get_Int(2), m.get_Int(3));
        mv.pwn_chg = m.get_Int(4);
        r.moves.append(mv);
        // A move takes the marks of the position before with it.
        r.marks.clear();
        break;
    }
    case 30265: {
        const auto &m = bd.to_Seq().get_Seq(1);
        r.marks.append(KZIC_MARK{QPoint(m.get_Int(1), m.get_Int(2)), m.get_Str(0)});
        break;
    }
    case 30267: r.marks.clear(); break;
    case 30269: r = {}; break;
    default: break;
    }
}

// A review request of a room's user (0/30241 ... 0/30269) goes back to the whole room, the sender
// included, as its notice (1/head + 1).
void ic_Review(TStandinReq &q)
{
    if (!q.msg.MSG_Body)
        return;
    const TTENRONETSERObject &bd = *q.msg.MSG_Body;
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    if (!q.srv.room_Users(q.conn.srvIdx, room).contains(q.conn.uid))
        return;
    const int head = q.msg.get_Head_Operation();
    q.srv.note(QStringLiteral("chess room %1: review %2 from %3").arg(room).arg(head).arg(q.conn.uid));
    if (TICGame *g = game_Of(q, room); g && !g->running)
        follow_Review(*g, head, bd);
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, head + 1, bd);
}

// ---- the challenge

void ic_Apply(TStandinReq &q)
{
    const QString to = q.msg.get_Bd().to_Str();
    if (standin_PairSrv(q) && to != q.conn.uid)
        standin_PairSend(q, to, 1, 30004, *ser_Str(q.conn.uid));
}

void ic_ApplyAnswer(TStandinReq &q)
{
    standin_PairApplyAnswer(q, 30006);
}

// The challenger names the game type: a room for both, the challenger its owner.
void ic_GameType(TStandinReq &q)
{
    standin_PairRoom(q, {"chess", 2, 300, 30007}, [&](int num, const QString &to) {
        auto g = std::make_unique<TICGame>();
        g->owner = q.conn.uid;
        g->challenger = to;
        games()[{q.conn.srvIdx, num}] = std::move(g);
    });
}

// ---- consultation and colours

template <int Kind, int Head> void ic_Rule(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TICGame *g = game_Of(q, room);
    if (!g || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    read_Rule(bd, g->rule);
    standin_PairSend(q, g->opponent_Of(q.conn.uid), Kind, Head, *rule_Body(room, g->rule));
}

void ic_ConsultAnswer(TStandinReq &q)
{
    standin_PairConsultAnswer(q, 30053, [&](int room) { return game_Of(q, room); });
}

void ic_Colours(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TICGame *g = game_Of(q, room);
    if (!g || q.conn.uid != g->owner)
        return;
    g->white = bd.get_Str(1);
    g->black = g->opponent_Of(g->white);
    if (g->black.isEmpty())
        return;
    g->board.ini_StoneToBoard();
    g->moves.clear();
    g->leftWt = g->leftBk = g->rule[0];
    g->absent.clear();
    g->running = true;
    g->leftMs[KZIC_COL_WHITE] = g->leftMs[KZIC_COL_BLACK] = qint64(g->rule[0]) * 1000;
    g->reported[KZIC_COL_WHITE] = g->reported[KZIC_COL_BLACK] = -1;
    g->toMove = KZIC_COL_WHITE;
    g->held = false;
    g->turn.start();
    g->turn_Begins();
    g->regAsker.clear();
    g->drawAsker.clear();
    g->review = {};
    standin_PairSend(q, g->challenger, 0, 30057, *ser_Seq(ser_Int(room), ser_Str(g->white)));
    q.srv.room_GameOn(q.conn.srvIdx, room, g->white, g->black);
    const auto lk = ser_Seq(ser_Str(g->white), ser_Str(g->black), rule_Body(room, g->rule));
    for (const QString &w : watchers_Of(q, room, *g))
        standin_PairSend(q, w, 2, 30058, *lk);
}

// ---- moves

int32_t promo_Type(int32_t code)
{
    switch (code) {
    case 11: return KZIC_ST_ROOK;
    case 12: return KZIC_ST_KNIGHT;
    case 13: return KZIC_ST_BISHOP;
    default: return KZIC_ST_QUEEN;
    }
}

void ic_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TICGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    const QPoint src(bd.get_Int(3), bd.get_Int(4)), dst(bd.get_Int(5), bd.get_Int(6));
    const int32_t pw = bd.get_Int(7);
    const int32_t col = q.conn.uid == g->white ? KZIC_COL_WHITE : KZIC_COL_BLACK;
    const bool on = CKZICLogicDef::is_OnBoard(src) && CKZICLogicDef::is_OnBoard(dst);
    KZIC_Stone dead;
    const int32_t r = on && g->board.the_borad[src.x()][src.y()].c_col == col ? g->board.go_Stone(src, dst, dead) : -1;
    if (r < 0) {
        q.srv.note(QStringLiteral("chess: room %1 refused a move of %2").arg(room).arg(q.conn.uid));
        return;
    }
    if (r == KZIC_MV_PROMOTE)
        g->board.do_PawnChange(dst, KZIC_Stone{promo_Type(pw), dst, col});
    KZIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    mv.pwn_chg = pw;
    g->moves.append(mv);
    (col == KZIC_COL_WHITE ? g->leftWt : g->leftBk) = bd.get_Int(2);
    if (col == g->toMove) {
        g->bank();
        g->leftMs[col] += qint64(g->rule[1]) * 1000;
        g->toMove = 3 - col;
        g->held = false;
        g->turn_Begins();
    }
    g->reported[col] = bd.get_Int(2);
    q.srv.note(QStringLiteral("chess: room %1 move %2").arg(room).arg(g->board.get_NowFenString(3 - col)));
    // To everybody in the room, the mover's own copy being the echo.
    q.srv.send_ToRoom(q.conn.srvIdx, room, 0, 30101,
                      *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(bd.get_Int(2)), ser_Int(src.x()),
                               ser_Int(src.y()), ser_Int(dst.x()), ser_Int(dst.y()), ser_Int(pw)));
}

// ---- take-back and draw

void take_Back(TICGame &g, int plies)
{
    for (int i = 0; i < plies; ++i) {
        QPoint d, s;
        KZIC_Stone a, b, m, dead;
        KZIC_MOVPOS prev;
        if (!g.board.go_OneBackSt(d, s, a, b, prev, m, dead))
            return;
        if (!g.moves.isEmpty())
            g.moves.removeLast();
    }
}

template <bool Draw> void ic_Ask(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TICGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    (Draw ? g->drawAsker : g->regAsker) = q.conn.uid;
    if ((q.conn.uid == g->white ? KZIC_COL_WHITE : KZIC_COL_BLACK) == g->toMove) {
        g->bank();
        // The part of the running second is dropped, as the clients drop it where a question
        // stands the clock.
        const qint64 part = g->turnMs % 1000;
        g->turnMs -= part;
        g->leftMs[g->toMove] += part;
        g->held = true;
    }
    standin_PairSend(q, g->opponent_Of(q.conn.uid), 1, Draw ? 30108 : 30102, *ser_Int(room));
    for (const QString &w : watchers_Of(q, room, *g))
        standin_PairSend(q, w, 2, Draw ? 30128 : 30122, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)));
}

template <bool Draw> void ic_Answer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool yes = bd.get_Bool(1);
    TICGame *g = game_Of(q, room);
    if (!g || !g->running)
        return;
    QString &asker = Draw ? g->drawAsker : g->regAsker;
    // An answer without a question goes nowhere.
    if (asker.isEmpty() || asker != g->opponent_Of(q.conn.uid))
        return;
    const QString to = asker;
    asker.clear();
    if (g->held) {
        g->turn.restart();
        g->held = false;
    }
    standin_PairSend(q, to, 1, Draw ? 30109 : 30103, *ser_Seq(ser_Int(room), ser_Bool(yes)));
    for (const QString &w : watchers_Of(q, room, *g))
        standin_PairSend(q, w, 2, Draw ? 30129 : 30123, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(yes)));
    if (!yes)
        return;
    if (Draw)
        game_Over(q, room, *g, QStringLiteral("ST"));
    else
        take_Back(*g, 2);
}

// ---- claims and resignation

enum class TClaim { Resign, TimeOut, Mate, Stalemate, RuleDraw, Violation };

template <TClaim C> void ic_Claim(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TICGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    const bool white = q.conn.uid == g->white;
    switch (C) {
    case TClaim::Resign: game_Over(q, room, *g, standin_PairResult("WL", white, false)); break;
    case TClaim::TimeOut: game_Over(q, room, *g, standin_PairResult("WT", white, false)); break;
    case TClaim::Mate: game_Over(q, room, *g, standin_PairResult("WM", white, true)); break;
    case TClaim::Stalemate: game_Over(q, room, *g, standin_PairResult("WH", white, true)); break;
    case TClaim::RuleDraw: game_Over(q, room, *g, QStringLiteral("SEQ")); break;
    // Claimed by the player whose own move broke a rule: he loses.
    case TClaim::Violation: game_Over(q, room, *g, standin_PairResult("WR", white, false)); break;
    }
}

std::unique_ptr<TTENRONETSERObject> str_List(const QStringList &l)
{
    auto v = ser_Seq();
    for (const QString &u : l)
        v->add(ser_Str(u));
    return v;
}

// Read as every chess request is, then acted on.
template <TStandinHandler H> void read_Then(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    H(q);
}

void ic_CrtRoom(TStandinReq &q)
{
    standin_CrtPlayRoom(q, 30201);
}

} // namespace standinichsgame_detail

void reg_StandinIChsGame(TStandinTable &t)
{
    using namespace standinichsgame_detail;
    const TStandinRole g = TStandinRole::Game;
    t.add(g, 0, 30200, &read_Then<&ic_CrtRoom>);
    t.add(g, 0, 30003, &read_Then<&ic_Apply>);
    t.add(g, 0, 30005, &read_Then<&ic_ApplyAnswer>);
    t.add(g, 0, 30008, &read_Then<&ic_GameType>);
    t.add(g, 0, 30051, &read_Then<&ic_Rule<0, 30052>>);
    t.add(g, 1, 30054, &read_Then<&ic_Rule<1, 30054>>);
    t.add(g, 1, 30053, &read_Then<&ic_ConsultAnswer>);
    t.add(g, 0, 30056, &read_Then<&ic_Colours>);
    t.add(g, 0, 30101, &read_Then<&ic_Move>);
    t.add(g, 0, 30102, &read_Then<&ic_Ask<false>>);
    t.add(g, 0, 30103, &read_Then<&ic_Answer<false>>);
    t.add(g, 0, 30108, &read_Then<&ic_Ask<true>>);
    t.add(g, 0, 30109, &read_Then<&ic_Answer<true>>);
    t.add(g, 0, 30106, &read_Then<&ic_Claim<TClaim::Resign>>);
    t.add(g, 0, 30112, &read_Then<&ic_Claim<TClaim::TimeOut>>);
    t.add(g, 0, 30114, &read_Then<&ic_Claim<TClaim::Mate>>);
    t.add(g, 0, 30115, &read_Then<&ic_Claim<TClaim::Stalemate>>);
    t.add(g, 0, 30130, &read_Then<&ic_Claim<TClaim::RuleDraw>>);
    t.add(g, 0, 30118, &read_Then<&ic_Claim<TClaim::Violation>>);
    for (int head = 30241; head <= 30269; head += 2)
        t.add(g, 0, head, &read_Then<&ic_Review>);
}

namespace standinichsgame_detail {
void player_Gone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    for (auto &[key, g] : games()) {
        if (key.first != srvIdx || !g->running || !g->absent.isEmpty() || g->opponent_Of(uid).isEmpty())
            continue;
        g->bank();
        g->absent = uid;
        const int room = key.second;
        const auto &st = *srv.srv_States[size_t(srvIdx)];
        const TStandinAccount *acc = srv.cfg.find_ById(uid);
        const auto body = ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(acc ? acc->nick : uid));
        for (const QString &o : srv.room_Users(srvIdx, room)) {
            const auto u = st.users.constFind(o);
            if (o != uid && u != st.users.cend() && u->conn)
                srv.send(*u->conn, 0, 1200, TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded()));
        }
        srv.note(QStringLiteral("chess: %1 lost the line in the game of room %2").arg(uid).arg(room));
    }
}

// The owner of a finished game, while in its room, may lead its review.
void review_MayStart(TStandinServer &srv, int srvIdx, int room, const TICGame &g)
{
    const auto &st = *srv.srv_States[size_t(srvIdx)];
    const auto u = st.users.constFind(g.owner);
    if (srv.room_Users(srvIdx, room).contains(g.owner) && u != st.users.cend() && u->conn)
        srv.send(*u->conn, 0, 30240, ser_Int(room));
}

// The end of a game that no request of its players ended: told to the room (those in it), the
// owner still there may lead its review.
void ended(TStandinServer &srv, int srvIdx, int room, TICGame &g, const QString &code, int kind, int head,
           const TTENRONETSERObject &body)
{
    g.bank();
    g.running = false;
    g.result = code;
    srv.note(QStringLiteral("chess: room %1 ends %2").arg(room).arg(code));
    srv.send_ToRoom(srvIdx, room, kind, head, body);
    srv.room_GameOver(srvIdx, room, standin_WonByCode(code));
    review_MayStart(srv, srvIdx, room, g);
}

void player_Left(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    const auto it = games().find({srvIdx, room});
    if (it == games().end())
        return;
    TICGame &g = *it->second;
    if (!g.running || g.absent == uid || g.opponent_Of(uid).isEmpty())
        return;
    const QString code = standin_PairResult("WE", uid == g.white, false);
    srv.note(QStringLiteral("chess: %1 left his game in room %2").arg(uid).arg(room));
    ended(srv, srvIdx, room, g, code, 1, 30116, *ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(code)));
}

bool absent_Lost(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TICGame *g = game_Of(q, room);
    if (!g)
        return false;
    if (!g->running || g->absent.isEmpty() || g->opponent_Of(q.conn.uid) != g->absent)
        return true;
    const QString loser = g->absent;
    const TStandinAccount *acc = q.srv.cfg.find_ById(loser);
    q.srv.note(QStringLiteral("chess: %1 stayed away from his game in room %2 and lost").arg(loser).arg(room));
    ended(q.srv, q.conn.srvIdx, room, *g, standin_PairResult("WT", loser == g->white, false), 0, 1204,
          *ser_Seq(ser_Int(room), ser_Str(loser), ser_Str(acc ? acc->nick : loser)));
    return true;
}

void player_Back(TStandinReq &q)
{
    TSrv *st = standin_PairSrv(q);
    if (!st)
        return;
    const QString uid = q.conn.uid;
    for (auto &[key, gp] : games()) {
        TICGame &g = *gp;
        if (key.first != q.conn.srvIdx || !g.running || g.absent != uid)
            continue;
        const int room = key.second;
        auto r = st->rooms.find(room);
        if (r == st->rooms.end())
            continue;
        r->users.removeAll(uid);
        r->users.insert(qMin(uid == g.owner ? 0 : 1, int(r->users.size())), uid);
        // The clocks stood while he was away: the game goes on from where they stood, the part
        // of the turn played before he went charged. Every client starts the turn afresh there.
        const int wt = g.shown(KZIC_COL_WHITE), bk = g.shown(KZIC_COL_BLACK);
        g.leftWt = wt;
        g.leftBk = bk;
        if (g.reported[g.toMove] >= 0)
            g.reported[g.toMove] = g.toMove == KZIC_COL_WHITE ? wt : bk;
        g.absent.clear();
        // A question left open over the absence is dropped: the game goes on in plain play, the
        // turn's clock running.
        g.held = false;
        g.regAsker.clear();
        g.drawAsker.clear();
        // The halls count him in the room again, as they counted him out when he went.
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 119, *ser_Seq(q.srv.rec_RoomUsers(room, int(r->users.size()))));
        // Both clients take up the clocks from there.
        g.leftMs[KZIC_COL_WHITE] = qint64(g.leftWt) * 1000;
        g.leftMs[KZIC_COL_BLACK] = qint64(g.leftBk) * 1000;
        g.turn.restart();
        g.turn_Begins();
        auto moves = ser_Seq();
        for (const KZIC_MOVPOS &m : std::as_const(g.moves))
            moves->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                               ser_Int(m.dst_pos.y()), ser_Int(m.pwn_chg < 0 ? 0 : m.pwn_chg)));
        q.srv.send(q.conn, 1, 30215,
                   ser_Seq(ser_Int(room), ser_Int(g.leftWt), ser_Int(g.leftBk), ser_Str(g.owner), ser_Str(g.challenger),
                           ser_Bool(g.black == g.owner), ser_Int(g.rule[4]), ser_Int(0), rule_Body(room, g.rule),
                           std::move(moves), str_List(r->users)));
        // The opponent and the watchers take him back and run the clocks again.
        const auto told = ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(uid == g.owner), ser_Bool(g.white == g.owner),
                                  ser_Int(g.leftWt), ser_Int(g.leftBk));
        for (const QString &o : std::as_const(r->users))
            if (o != uid)
                standin_PairSend(q, o, 1, 30216, *told);
        q.srv.note(QStringLiteral("chess: %1 is back in the game of room %2").arg(uid).arg(room));
    }
}

// A chess play room where no game runs (none made yet, or its players still set the terms): the
// entrant watches it wait, with the room's users and its owner (a room without a game: its first
// user), and hears the terms once they are agreed. False for the rooms of other servers and kinds.
bool waiting_In(TStandinReq &q, int room, const TICGame *g)
{
    TSrv *st = standin_PairSrv(q);
    if (!st || st->info.kind != 2)
        return false;
    const auto r = st->rooms.constFind(room);
    if (r == st->rooms.cend() || r->cfg.type != 3 || r->users.isEmpty())
        return false;
    const QString owner = g && !g->owner.isEmpty() ? g->owner : r->users.first();
    q.srv.send(q.conn, 1, 30203, ser_Seq(ser_Int(room), str_List(r->users), ser_Str(owner)));
    return true;
}

bool watcher_In(TStandinReq &q, int room)
{
    TICGame *g = game_Of(q, room);
    if (!g || g->white.isEmpty())
        return waiting_In(q, room, g);
    auto nick = [&](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->nick : uid;
    };
    // the players' levels as their hall rows give them
    auto lev = [&](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->level : 0;
    };
    auto moves = ser_Seq();
    for (const KZIC_MOVPOS &m : std::as_const(g->moves))
        moves->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                           ser_Int(m.dst_pos.y()), ser_Int(m.pwn_chg < 0 ? 0 : m.pwn_chg)));
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    const bool owwhite = g->white == g->owner;
    if (g->running)
        q.srv.send(q.conn, 1, 30202,
                   ser_Seq(rule_Body(room, g->rule), std::move(moves), str_List(us), ser_Str(g->owner),
                           ser_Str(g->challenger), ser_Str(nick(g->white)), ser_Int(lev(g->white)),
                           ser_Str(nick(g->black)), ser_Int(lev(g->black)), ser_Bool(owwhite),
                           ser_Int(g->shown_AtEntry(owwhite ? KZIC_COL_WHITE : KZIC_COL_BLACK)),
                           ser_Int(g->shown_AtEntry(owwhite ? KZIC_COL_BLACK : KZIC_COL_WHITE))));
    else if (const TICGame::TReview &r = g->review; r.on && us.contains(g->owner)) {
        // A review runs: the entrant joins it where its leader is, in free study with its moves
        // and marks.
        auto body = ser_Seq(rule_Body(room, g->rule), std::move(moves), str_List(us), ser_Str(nick(g->white)),
                            ser_Int(lev(g->white)), ser_Str(nick(g->black)), ser_Int(lev(g->black)), ser_Str(g->result),
                            ser_Str(g->owner), ser_Str(r.holder), ser_Int(r.step));
        if (r.study) {
            auto stdy = ser_Seq();
            for (const KZIC_MOVPOS &m : r.moves)
                stdy->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                                  ser_Int(m.dst_pos.y()), ser_Int(m.pwn_chg)));
            auto mks = ser_Seq();
            for (const KZIC_MARK &k : r.marks)
                mks->add(ser_Seq(ser_Str(k.mk_val), ser_Int(k.mk_pos.x()), ser_Int(k.mk_pos.y())));
            body->add(std::move(stdy));
            body->add(std::move(mks));
        }
        q.srv.send(q.conn, 1, r.study ? 30206 : 30205, std::move(body));
    } else
        q.srv.send(q.conn, 1, 30204,
                   ser_Seq(rule_Body(room, g->rule), std::move(moves), str_List(us), ser_Str(nick(g->white)),
                           ser_Int(lev(g->white)), ser_Str(nick(g->black)), ser_Int(lev(g->black)), ser_Str(g->result),
                           ser_Str(g->owner)));
    // A question open: the entrant hears it as the watchers did, so that his clocks stand with the
    // players' until the answer.
    if (g->running && !g->regAsker.isEmpty())
        standin_PairSend(q, q.conn.uid, 2, 30122, *ser_Seq(ser_Int(room), ser_Str(g->regAsker)));
    if (g->running && !g->drawAsker.isEmpty())
        standin_PairSend(q, q.conn.uid, 2, 30128, *ser_Seq(ser_Int(room), ser_Str(g->drawAsker)));
    return true;
}

} // namespace standinichsgame_detail

int standin_IChsTurnWait(TStandinReq &q, int room)
{
    const standinichsgame_detail::TICGame *g = standinichsgame_detail::game_Of(q, room);
    return g && !g->white.isEmpty() ? g->to_WholeSecond() : 0;
}

bool standin_IChsWatcherIn(TStandinReq &q, int room)
{
    return standinichsgame_detail::watcher_In(q, room);
}

void standin_IChsPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    standinichsgame_detail::player_Gone(srv, srvIdx, uid);
}

void standin_IChsPlayerBack(TStandinReq &q)
{
    standinichsgame_detail::player_Back(q);
}

void standin_IChsPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    standinichsgame_detail::player_Left(srv, srvIdx, room, uid);
}

void standin_IChsJudged(TStandinServer &srv, int srvIdx, int room, int verdict)
{
    using namespace standinichsgame_detail;
    const auto it = games().find({srvIdx, room});
    if (it == games().end() || !it->second->running)
        return;
    TICGame &g = *it->second;
    g.bank();
    g.running = false;
    g.held = false;
    g.regAsker.clear();
    g.drawAsker.clear();
    g.result = verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("WJ+") : QStringLiteral("WJ-");
    review_MayStart(srv, srvIdx, room, g);
}

bool standin_IChsAbsentLost(TStandinReq &q)
{
    return standinichsgame_detail::absent_Lost(q);
}

bool standin_IChsClock(int srvIdx, int room, int col, TStandinIChsClock &out)
{
    using namespace standinichsgame_detail;
    const auto g = games().find({srvIdx, room});
    if (g == games().end() || g->second->rule[0] < 1 || (col != KZIC_COL_WHITE && col != KZIC_COL_BLACK))
        return false;
    out.reported = g->second->reported[col];
    out.measured = g->second->measured(col);
    return true;
}

void standin_IChsRoomGone(int srvIdx, int room)
{
    standinichsgame_detail::games().erase({srvIdx, room});
}
