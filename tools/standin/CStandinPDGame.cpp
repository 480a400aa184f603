#include "CStandinPDGame.h"
#include "CStandinPairGame.h"
#include "CStandinServer.h"

#include <QElapsedTimer>
#include <QHash>

#include <map>
#include <memory>

namespace standinpdgame_detail {

// Items of the consultation record: 8 Integers, 2 Booleans, 4 Integers.
constexpr const char *kConsult = "IIIIIIIIBBIIII";

// One draughts game of a room.
struct TPDGame : TStandinPairGame
{
    QString first, second;
    std::unique_ptr<TTENRONETSERObject> consult; // the last proposal, as sent
    bool started = false;
    QStringList moves;
    // Seconds left of each player when the side to move began its turn; the turn's time runs
    // while the game runs and no take-back or draw question waits (the players' clocks stand then).
    int leftFst = 0, leftSct = 0;
    QElapsedTimer turn;
    QString absent;                        // a player whose line was lost: the game waits for him
    QHash<QString, int> regUsed, drawUsed; // agreed take-backs asked and draws offered, by player
    bool fst_ToMove() const { return moves.size() % 2 == 0; }
    bool asking() const { return !regAsker.isEmpty() || !drawAsker.isEmpty(); }
    int left(bool fst) const
    {
        const int run = running && !asking() && absent.isEmpty() && fst == fst_ToMove() && turn.isValid()
                            ? int(turn.elapsed() / 1000)
                            : 0;
        return qMax(0, (fst ? leftFst : leftSct) - run);
    }
    bool turn_Runs(bool fst) const
    {
        return running && !asking() && absent.isEmpty() && fst == fst_ToMove() && turn.isValid();
    }
    // A watcher's entry goes out when the running turn reaches a whole second: a send that comes
    // late on a busy server counts the nearest second, not the one begun.
    int left_AtEntry(bool fst) const
    {
        if (!turn_Runs(fst))
            return left(fst);
        return qMax(0, (fst ? leftFst : leftSct) - int((turn.elapsed() + 500) / 1000));
    }
    // Milliseconds to the running turn's next whole second (0 when it stands or is there).
    int to_WholeSecond() const
    {
        if (!turn_Runs(fst_ToMove()))
            return 0;
        const qint64 part = turn.elapsed() % 1000;
        return part <= 0 ? 0 : int(1000 - part);
    }
    // The turn's time so far charged to the side to move; its clock runs on from here.
    void charge()
    {
        (fst_ToMove() ? leftFst : leftSct) = left(fst_ToMove());
        turn.restart();
    }
};

std::map<std::pair<int, int>, std::unique_ptr<TPDGame>> &games()
{
    static std::map<std::pair<int, int>, std::unique_ptr<TPDGame>> g;
    return g;
}

TPDGame *game_Of(TStandinReq &q, int room)
{
    const auto g = games().find({q.conn.srvIdx, room});
    return g == games().end() ? nullptr : g->second.get();
}

std::unique_ptr<TTENRONETSERObject> copy_Of(const TTENRONETSERObject &v)
{
    return TTENRONETSERCodeUtils::decodeSEROBJ(v.get_Encoded());
}

void send_To(TStandinReq &q, const QString &uid, int head, const TTENRONETSERObject &body)
{
    standin_PairSend(q, uid, 1, head, body);
}

// To everybody in the room but the sender.
void send_ToOthers(TStandinReq &q, int room, int head, const TTENRONETSERObject &body)
{
    for (const QString &u : q.srv.room_Users(q.conn.srvIdx, room))
        if (u != q.conn.uid)
            send_To(q, u, head, body);
}

// Reads the consultation record with the checked reads: a record of another shape throws and
// the sender loses its connection.
void check_Consult(const TTENRONETSERSequenceObject &c)
{
    for (int i = 0; i < 14; ++i)
        kConsult[i] == 'B' ? void(c.get_Bool(i)) : void(c.get_Int(i));
}

std::unique_ptr<TTENRONETSERObject> str_List(const QStringList &l)
{
    auto v = ser_Seq();
    for (const QString &s : l)
        v->add(ser_Str(s));
    return v;
}

// The terms a watcher gets for a room where none were agreed yet.
std::unique_ptr<TTENRONETSERObject> idle_Consult(int room)
{
    return ser_Seq(ser_Int(room), ser_Int(2), ser_Int(0), ser_Int(0), ser_Int(1), ser_Int(10), ser_Int(0), ser_Int(0),
                   ser_Bool(true), ser_Bool(false), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0));
}

void game_Over(TStandinReq &q, int room, TPDGame &g, const QString &code)
{
    // The clocks stop where the game ended: a watcher who comes later reads these.
    if (g.running)
        g.charge();
    standin_PairOver(q, "draughts", 40045, room, g, code);
}

// ---- the application

void pd_Apply(TStandinReq &q)
{
    const QString to = q.msg.get_Bd().to_Str();
    if (!standin_PairSrv(q) || to == q.conn.uid)
        return;
    const auto a = q.srv.apply_Answer.constFind(to);
    if (a != q.srv.apply_Answer.cend()) {
        q.srv.send(q.conn, 1, 40004, ser_Seq(ser_Int(*a), ser_Str(to), ser_Bool(false)));
        return;
    }
    send_To(q, to, 40002, *ser_Str(q.conn.uid));
}

void pd_ApplyAnswer(TStandinReq &q)
{
    standin_PairApplyAnswer(q, 40004);
}

// The applicant names the game type: a room for both, the applicant its owner.
void pd_GameType(TStandinReq &q)
{
    standin_PairRoom(q, {"draughts", 3, 400, 40006}, [&](int num, const QString &to) {
        auto g = std::make_unique<TPDGame>();
        g->owner = q.conn.uid;
        g->challenger = to;
        games()[{q.conn.srvIdx, num}] = std::move(g);
    });
}

// ---- consultation, first player and start

void pd_Consult(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    check_Consult(bd);
    const int room = bd.get_Int(0);
    TPDGame *g = game_Of(q, room);
    if (!g || g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    g->consult = copy_Of(bd);
    send_To(q, g->opponent_Of(q.conn.uid), 40011, bd);
}

void pd_ConsultAnswer(TStandinReq &q)
{
    standin_PairConsultAnswer(q, 40013, [&](int room) { return game_Of(q, room); });
}

void pd_FirstUser(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TPDGame *g = game_Of(q, room);
    if (!g || g->running || q.conn.uid != g->owner || !g->consult)
        return;
    const QString fst = bd.get_Str(1);
    const QString sct = g->opponent_Of(fst);
    if (sct.isEmpty())
        return;
    g->first = fst;
    g->second = sct;
    g->moves.clear();
    g->regAsker.clear();
    g->drawAsker.clear();
    g->result.clear();
    g->absent.clear();
    g->regUsed.clear();
    g->drawUsed.clear();
    const int base = static_cast<const TTENRONETSERSequenceObject &>(*g->consult).get_Int(10);
    g->leftFst = g->leftSct = base;
    g->turn.restart();
    g->running = true;
    g->started = true;
    q.srv.note(QStringLiteral("draughts: room %1 starts, %2 first").arg(room).arg(fst));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 40016,
                      *ser_Seq(ser_Int(room), ser_Str(fst), ser_Str(sct), copy_Of(*g->consult)));
    q.srv.room_GameOn(q.conn.srvIdx, room, fst, sct);
}

// ---- moves

void pd_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const int left = bd.get_Int(2);
    const QString pdn = bd.get_Str(3);
    TPDGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    // Alternating turns: the first player moves on even counts.
    const bool fst = q.conn.uid == g->first;
    if (fst != (g->moves.size() % 2 == 0)) {
        q.srv.note(QStringLiteral("draughts: room %1 refused a move of %2 out of turn").arg(room).arg(q.conn.uid));
        return;
    }
    g->moves << pdn;
    (fst ? g->leftFst : g->leftSct) = left;
    g->turn.restart();
    q.srv.note(QStringLiteral("draughts: room %1 move %2 %3").arg(room).arg(g->moves.size()).arg(pdn));
    // To everybody in the room, the mover's own copy being the echo.
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 40021,
                      *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(left), ser_Str(pdn)));
}

// ---- take-back and draw

template <bool Draw> void pd_Ask(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TPDGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    g->charge();
    (Draw ? g->drawAsker : g->regAsker) = q.conn.uid;
    if (Draw)
        ++g->drawUsed[q.conn.uid];
    send_ToOthers(q, room, Draw ? 40031 : 40026, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)));
}

template <bool Draw> void pd_Answer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool yes = bd.get_Bool(1);
    TPDGame *g = game_Of(q, room);
    if (!g || !g->running)
        return;
    QString &asker = Draw ? g->drawAsker : g->regAsker;
    // An answer without a question goes nowhere.
    if (asker.isEmpty() || asker != g->opponent_Of(q.conn.uid))
        return;
    // The clock of the side to move stood while the question waited.
    asker.clear();
    g->turn.restart();
    const auto body = ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(yes));
    if (Draw) {
        // The answerer hears his own answer too: his room ends its wait with it.
        q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 40033, *body);
        if (yes)
            game_Over(q, room, *g, QStringLiteral("ST"));
        return;
    }
    send_ToOthers(q, room, 40028, *body);
    if (yes)
        ++g->regUsed[g->opponent_Of(q.conn.uid)];
    if (yes)
        for (int i = 0; i < 2 && !g->moves.isEmpty(); ++i)
            g->moves.removeLast();
}

// ---- claims and resignation

enum class TClaim { Resign, TimeOut, RuleWin, RuleLoss, RuleDraw };

template <TClaim C> void pd_Claim(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TPDGame *g = game_Of(q, room);
    if (!g || !g->running || g->opponent_Of(q.conn.uid).isEmpty())
        return;
    // White is the first player.
    const bool white = q.conn.uid == g->first;
    switch (C) {
    case TClaim::Resign: game_Over(q, room, *g, standin_PairResult("WL", white, false)); break;
    case TClaim::TimeOut: game_Over(q, room, *g, standin_PairResult("WT", white, false)); break;
    // The loser has no piece or no move left: the winner claims it and the loser reports it.
    case TClaim::RuleWin: game_Over(q, room, *g, standin_PairResult("WM", white, true)); break;
    case TClaim::RuleLoss: game_Over(q, room, *g, standin_PairResult("WM", white, false)); break;
    case TClaim::RuleDraw: game_Over(q, room, *g, QStringLiteral("SEQ")); break;
    }
}

} // namespace standinpdgame_detail

void reg_StandinPDGame(TStandinTable &t)
{
    using namespace standinpdgame_detail;
    const TStandinRole g = TStandinRole::Game;
    t.add(g, 0, 40001, &pd_Apply);
    t.add(g, 0, 40003, &pd_ApplyAnswer);
    t.add(g, 0, 40005, &pd_GameType);
    t.add(g, 0, 40010, &pd_Consult);
    t.add(g, 0, 40012, &pd_ConsultAnswer);
    t.add(g, 0, 40015, &pd_FirstUser);
    t.add(g, 0, 40020, &pd_Move);
    t.add(g, 0, 40025, &pd_Ask<false>);
    t.add(g, 0, 40027, &pd_Answer<false>);
    t.add(g, 0, 40030, &pd_Ask<true>);
    t.add(g, 0, 40032, &pd_Answer<true>);
    t.add(g, 0, 40040, &pd_Claim<TClaim::Resign>);
    t.add(g, 0, 40041, &pd_Claim<TClaim::TimeOut>);
    t.add(g, 0, 40042, &pd_Claim<TClaim::RuleWin>);
    t.add(g, 0, 40043, &pd_Claim<TClaim::RuleLoss>);
    t.add(g, 0, 40044, &pd_Claim<TClaim::RuleDraw>);
}

int standin_PDTurnWait(TStandinReq &q, int room)
{
    const standinpdgame_detail::TPDGame *g = standinpdgame_detail::game_Of(q, room);
    return g ? g->to_WholeSecond() : 0;
}

bool standin_PDWatcherIn(TStandinReq &q, int room)
{
    using namespace standinpdgame_detail;
    TPDGame *g = game_Of(q, room);
    if (!g) {
        // A draughts play room without a game: the entrant watches it wait, with its users; nobody
        // plays there, so it names no players.
        const TStandinServer::TSrvState *st = standin_PairSrv(q);
        if (!st || st->info.kind != 3)
            return false;
        const auto r = st->rooms.constFind(room);
        if (r == st->rooms.cend() || r->cfg.type != 3)
            return false;
        q.srv.send(q.conn, 1, 40102,
                   ser_Seq(ser_Int(room), ser_Int(-1), ser_Str(QString()), ser_Str(QString()), ser_Str(QString()),
                           ser_Str(QString()), ser_Int(0), ser_Str(QString()), ser_Int(0), ser_Bool(false), ser_Int(0),
                           ser_Int(0), ser_Int(-1), ser_Str(QString()), idle_Consult(room), str_List(r->users),
                           ser_Seq(), ser_Seq()));
        return true;
    }
    auto nick = [&](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->nick : uid;
    };
    // the players' levels as their hall rows give them
    auto lev = [&](const QString &uid) {
        const TStandinAccount *a = q.srv.cfg.find_ById(uid);
        return a ? a->level : 0;
    };
    // -1 waiting, 3 running, 4 over.
    const int status = g->running ? 3 : g->started ? 4 : -1;
    auto consult = g->consult ? copy_Of(*g->consult) : idle_Consult(room);
    q.srv.send(q.conn, 1, 40102,
               ser_Seq(ser_Int(room), ser_Int(status), ser_Str(g->owner), ser_Str(g->challenger), ser_Str(QString()),
                       ser_Str(nick(g->first)), ser_Int(lev(g->first)), ser_Str(nick(g->second)),
                       ser_Int(lev(g->second)), ser_Bool(!g->first.isEmpty() && g->first == g->owner),
                       ser_Int(g->left_AtEntry(true)), ser_Int(g->left_AtEntry(false)), ser_Int(-1), ser_Str(g->result),
                       std::move(consult), str_List(q.srv.room_Users(q.conn.srvIdx, room)), str_List(g->moves),
                       ser_Seq()));
    // A question open: the entrant hears it as the watchers did, so that his clocks stand with the
    // players' until the answer.
    if (g->running && !g->regAsker.isEmpty())
        q.srv.send(q.conn, 1, 40026, ser_Seq(ser_Int(room), ser_Str(g->regAsker)));
    if (g->running && !g->drawAsker.isEmpty())
        q.srv.send(q.conn, 1, 40031, ser_Seq(ser_Int(room), ser_Str(g->drawAsker)));
    return true;
}

void standin_PDPlayerGone(TStandinServer &srv, int srvIdx, const QString &uid)
{
    using namespace standinpdgame_detail;
    for (auto &[key, g] : games()) {
        if (key.first != srvIdx || !g->running || !g->absent.isEmpty() || g->opponent_Of(uid).isEmpty())
            continue;
        g->charge();
        g->absent = uid;
        const int room = key.second;
        const auto &st = *srv.srv_States[size_t(srvIdx)];
        const TStandinAccount *acc = srv.cfg.find_ById(uid);
        const auto body = ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(acc ? acc->nick : uid));
        for (const QString &o : srv.room_Users(srvIdx, room)) {
            const auto u = st.users.constFind(o);
            if (o != uid && u != st.users.cend() && u->conn)
                srv.send(*u->conn, 0, 1200, copy_Of(*body));
        }
        srv.note(QStringLiteral("draughts: %1 lost the line in the game of room %2").arg(uid).arg(room));
    }
}

void standin_PDPlayerBack(TStandinReq &q)
{
    using namespace standinpdgame_detail;
    TStandinServer::TSrvState *st = standin_PairSrv(q);
    if (!st)
        return;
    const QString uid = q.conn.uid;
    for (auto &[key, gp] : games()) {
        TPDGame &g = *gp;
        if (key.first != q.conn.srvIdx || !g.running || g.absent != uid || !g.consult)
            continue;
        const int room = key.second;
        auto r = st->rooms.find(room);
        if (r == st->rooms.end())
            continue;
        // Back in his player's place: the owner first, the challenger second.
        r->users.removeAll(uid);
        r->users.insert(qMin(uid == g.owner ? 0 : 1, int(r->users.size())), uid);
        g.absent.clear();
        // A question left open over the absence is dropped: the game goes on in plain play, the
        // turn's clock running.
        g.regAsker.clear();
        g.drawAsker.clear();
        g.turn.restart();
        const int regs = static_cast<const TTENRONETSERSequenceObject &>(*g.consult).get_Int(2);
        // [room, first's time, second's time, owner, rival, owner plays first, take-backs left,
        //  draw offers made, terms, moves, users]
        q.srv.send(q.conn, 1, 40060,
                   ser_Seq(ser_Int(room), ser_Int(g.leftFst), ser_Int(g.leftSct), ser_Str(g.owner),
                           ser_Str(g.challenger), ser_Bool(g.first == g.owner),
                           ser_Int(qMax(0, regs - g.regUsed.value(uid))), ser_Int(g.drawUsed.value(uid)),
                           copy_Of(*g.consult), str_List(g.moves), str_List(r->users)));
        // [room, user, first away, second away, first's time, second's time, first's and second's
        //  disconnections, the player to move (1 first, 2 second)]
        const auto told = ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(false), ser_Bool(false), ser_Int(g.leftFst),
                                  ser_Int(g.leftSct), ser_Int(0), ser_Int(0), ser_Int(g.fst_ToMove() ? 1 : 2));
        for (const QString &o : std::as_const(r->users))
            if (o != uid)
                send_To(q, o, 40061, *told);
        q.srv.note(QStringLiteral("draughts: %1 is back in the game of room %2").arg(uid).arg(room));
    }
}

void standin_PDPlayerLeft(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    using namespace standinpdgame_detail;
    const auto it = games().find({srvIdx, room});
    if (it == games().end())
        return;
    TPDGame &g = *it->second;
    // A player whose line broke is waited for; one who leaves (or is sent out) runs away.
    if (!g.running || g.absent == uid || g.opponent_Of(uid).isEmpty())
        return;
    g.charge();
    g.running = false;
    g.result = standin_PairResult("WE", uid == g.first, false);
    srv.note(QStringLiteral("draughts: room %1 ends %2, %3 left his game").arg(room).arg(g.result, uid));
    srv.send_ToRoom(srvIdx, room, 1, 40045, *ser_Seq(ser_Int(room), ser_Str(uid), ser_Str(g.result)));
    srv.room_GameOver(srvIdx, room, standin_WonByCode(g.result));
}

void standin_PDJudged(int srvIdx, int room, int verdict)
{
    using namespace standinpdgame_detail;
    const auto it = games().find({srvIdx, room});
    if (it == games().end() || !it->second->running)
        return;
    TPDGame &g = *it->second;
    g.charge();
    g.running = false;
    g.regAsker.clear();
    g.drawAsker.clear();
    g.result = verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("WJ+") : QStringLiteral("WJ-");
}

bool standin_PDAbsentLost(TStandinReq &q)
{
    using namespace standinpdgame_detail;
    const int room = q.msg.get_Bd().to_Int();
    TPDGame *g = game_Of(q, room);
    if (!g)
        return false;
    if (!g->running || g->absent.isEmpty() || g->opponent_Of(q.conn.uid) != g->absent)
        return true;
    const QString loser = g->absent;
    game_Over(q, room, *g, standin_PairResult("WE", loser == g->first, false));
    q.srv.note(QStringLiteral("draughts: room %1, %2 stayed away and lost").arg(room).arg(loser));
    return true;
}

bool standin_PDGame(int srvIdx, int room, TStandinPDGameView &out)
{
    using namespace standinpdgame_detail;
    const auto it = games().find({srvIdx, room});
    if (it == games().end())
        return false;
    const TPDGame &g = *it->second;
    out.owner = g.owner;
    out.challenger = g.challenger;
    out.first = g.first;
    out.second = g.second;
    out.result = g.result;
    out.running = g.running;
    out.moves = g.moves;
    out.leftFst = g.left(true);
    out.leftSct = g.left(false);
    return true;
}

void standin_PDRoomGone(int srvIdx, int room)
{
    standinpdgame_detail::games().erase({srvIdx, room});
}
