// Chinese-chess contest games: the stand-in announces a pairing (1/5005) to the two players and
// the watchers it names, asks the players to guess (1/5002), starts the game (1/5004), checks
// every move on its own board and relays it to everybody (0/22001 -> 1/22002, the mover's echo
// included), relays draw offers and answers (22003 -> 22004, 22005 -> 22006) and ends the game on
// a claim, a resignation, a time-out or an agreed draw (1/22012 [room, winner, result code]).
#include "CKZCCBoard.h"
#include "CStandinCChs.h"
#include "CStandinServer.h"

#include <QObject>
#include <map>
#include <memory>

namespace standincchscnt_detail {

// One contest game from its announcement to its end. The side to move is not stored: it follows
// from the number of moves in the board's history, so the board must change only through accepted
// moves.
struct TCntGame
{
    QString cnt, gm, us1, us2, fst;
    QStringList watchers;
    TKZCCBoard board;
    // Both flags only go from false to true. Player requests count only between the two; a new
    // announcement of the room brings a fresh object instead of resetting them.
    bool started = false, over = false;
    // Result of the last accepted move, kept because the win claim 22010 arrives as a separate
    // request and is judged by it.
    int lastResult = 0;
    QStringList all() const { return QStringList{us1, us2} + watchers; }
    // Red is the first mover; the winner code is by user 1 and user 2.
    int code_Of(const QString &uid) const { return uid == us1 ? 1 : uid == us2 ? 2 : 0; }
    // Expects one of the two players: any id other than user 1 yields user 1, so callers rule out
    // watchers first through code_Of.
    QString other(const QString &uid) const { return uid == us1 ? us2 : us1; }
};

// Holds the contest games as a child object of the server, which ties their lifetime to it without
// a field in the server itself.
class TCntGames : public QObject
{
public:
    explicit TCntGames(QObject *parent) : QObject(parent) { setObjectName(name()); }
    static QString name() { return QStringLiteral("standin-cchs-cntgames"); }
    std::map<std::pair<int, int>, std::unique_ptr<TCntGame>> games; // (server index, room)
};

TCntGames &games_Of(TStandinServer &srv)
{
    // The static cast rests on the object name alone, so no other direct child of the server may
    // bear this name.
    if (QObject *g = srv.findChild<QObject *>(TCntGames::name(), Qt::FindDirectChildrenOnly))
        return *static_cast<TCntGames *>(g);
    // Owned by its parent, the server; the constructor sets the name by which the next call finds
    // it.
    return *new TCntGames(&srv);
}

// The map keeps ownership. The pointer holds until the same room is announced again, which
// destroys the old game.
TCntGame *game_Of(TStandinServer &srv, int idx, int room)
{
    auto &g = games_Of(srv).games;
    const auto it = g.find({idx, room});
    return it == g.end() ? nullptr : it->second.get();
}

const TStandinAccount *account_Of(TStandinServer &srv, const QString &uid)
{
    for (const TStandinAccount &a : srv.config().accounts)
        if (a.id == uid)
            return &a;
    return nullptr;
}

QString nick_Of(TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = account_Of(srv, uid);
    return a ? a->nick : uid;
}

int level_Of(TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = account_Of(srv, uid);
    return a ? a->level : 0;
}

// Needs a valid server index, as the states are indexed directly. A user who is unknown there or
// has no connection is skipped silently.
void to_General(TStandinServer &srv, int idx, const QString &uid, int head, std::unique_ptr<TTENRONETSERObject> body)
{
    const auto u = srv.srv_States[size_t(idx)]->users.constFind(uid);
    if (u != srv.srv_States[size_t(idx)]->users.cend() && u->conn)
        srv.send(*u->conn, 1, head, std::move(body));
}

// Each send takes ownership of its body, so every recipient gets a new copy made by encoding and
// decoding the one passed in.
void to_All(TStandinServer &srv, const TCntGame &g, int head, const TTENRONETSERObject &body,
            const QString &except = {})
{
    for (const QString &uid : g.all())
        if (uid != except)
            standin_CChsNotify(srv, uid, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
}

// Every ending comes through here, and the flag lets only the first one send 22012. The finished
// game stays in the map, so late requests for its room are still recognised.
void end_Game(TStandinServer &srv, int room, TCntGame &g, int winner, const QString &code)
{
    if (g.over)
        return;
    g.over = true;
    srv.note(QStringLiteral("Chinese-chess contest game %1 over: %2 %3").arg(room).arg(winner).arg(code));
    to_All(srv, g, 22012, *ser_Seq(ser_Int(room), ser_Int(winner), ser_Str(code)));
}

// Red's result codes from the winner's side: "+" red won, "-" black won; L a resignation, T a
// time-out, R a loss by a rule ruling, M a mate or no legal reply.
QString code_For(const TCntGame &g, const QString &winner, QChar how)
{
    // If the first mover wins by resignation the code is "RL+"; if the other player wins that way
    // it is "RL-".
    return QStringLiteral("R") + how + (winner == g.fst ? QLatin1Char('+') : QLatin1Char('-'));
}

} // namespace standincchscnt_detail

bool standin_CChsCntAnnounce(TStandinServer &srv, int srvIdx, int room, const QString &us1, const QString &us2,
                             const QStringList &watchers, int countdown)
{
    using namespace standincchscnt_detail;
    // Guards the direct indexing of the server states in to_General.
    if (srvIdx < 0 || srvIdx >= int(srv.srv_States.size()))
        return false;
    auto g = std::make_unique<TCntGame>();
    // Room 12 gives "CC~1~1~12" here and "CC~1~1~12~1" for the game.
    g->cnt = QStringLiteral("CC~1~1~%1").arg(room);
    g->gm = QStringLiteral("CC~1~1~%1~1").arg(room);
    g->us1 = us1;
    g->us2 = us2;
    g->watchers = watchers;
    g->board.ini_StoneToBoard();
    const QStringList all = g->all();
    // The id list is rebuilt for each recipient because it is moved into the body.
    for (const QString &uid : all) {
        auto ids = ser_Seq();
        for (const QString &u : all)
            ids->add(ser_Str(u));
        to_General(srv, srvIdx, uid, 5005,
                   ser_Seq(ser_Int(room), ser_Str(g->cnt), ser_Str(g->gm), ser_Str(us1), ser_Str(nick_Of(srv, us1)),
                           ser_Int(level_Of(srv, us1)), ser_Int(1500), ser_Str(us2), ser_Str(nick_Of(srv, us2)),
                           ser_Int(level_Of(srv, us2)), ser_Int(1500), ser_Int(countdown), ser_Bool(false),
                           ser_Bool(false), std::move(ids)));
    }
    for (const QString &uid : {us1, us2})
        to_General(srv, srvIdx, uid, 5002, ser_Seq(ser_Int(room), ser_Bool(false)));
    // Stored last, since the move empties g, which the notices above still read. An earlier game
    // of the same room is replaced and destroyed.
    games_Of(srv).games[{srvIdx, room}] = std::move(g);
    srv.note(QStringLiteral("Chinese-chess contest game %1 announced").arg(room));
    return true;
}

// The first mover must be one of the two announced players, because turn checks and result codes
// compare against him.
bool standin_CChsCntBegin(TStandinServer &srv, int srvIdx, int room, const QString &fst, int mainsecs, int stepsecs)
{
    using namespace standincchscnt_detail;
    TCntGame *g = game_Of(srv, srvIdx, room);
    // A second start is refused, so the first mover cannot change during a game.
    if (!g || g->started)
        return false;
    g->started = true;
    g->fst = fst;
    for (const QString &uid : g->all())
        to_General(srv, srvIdx, uid, 5004,
                   ser_Seq(ser_Int(room), ser_Str(g->gm), ser_Str(fst), ser_Bool(false), ser_Int(mainsecs),
                           ser_Int(stepsecs), ser_Int(0), ser_Int(0)));
    return true;
}

// True means that the room holds a contest game, not that the verdict changed it.
bool standin_CChsCntJudged(TStandinServer &srv, int srvIdx, int room, int verdict)
{
    using namespace standincchscnt_detail;
    TCntGame *g = game_Of(srv, srvIdx, room);
    if (!g)
        return false;
    // Before the start no first mover is set, so a colour cannot yet be turned into a player.
    if (!g->started)
        return true;
    if (verdict == 3)
        end_Game(srv, room, *g, 3, QStringLiteral("SJT"));
    else {
        // The verdict names a colour, the notice a user number. With user 2 moving first, verdict
        // 1 gives winner 2 and "RJ+", verdict 2 gives winner 1 and "RJ-".
        const QString winner = verdict == 1 ? g->fst : g->other(g->fst);
        end_Game(srv, room, *g, g->code_Of(winner), code_For(*g, winner, 'J'));
    }
    return true;
}

bool standin_CChsCntGame(TStandinReq &q)
{
    using namespace standincchscnt_detail;
    const int kind = q.msg.get_MsgKind(), head = q.msg.get_Head_Operation();
    if (kind != 0 || ((head < 22001 || head > 22010) && head != 22030))
        return false;
    const int idx = q.conn.srvIdx;
    // These two heads carry a Sequence with the room as item 0; for the others the whole body is
    // the room number.
    const bool seq = head == 22001 || head == 22005;
    const int room = seq ? q.msg.get_BdSeq().get_Int(0) : q.msg.get_Bd().to_Int();
    TCntGame *g = game_Of(q.srv, idx, room);
    const QString uid = q.conn.uid;
    // A request for a known game is taken even when it is ignored, as before the start, after the
    // end or from a watcher. Only a room without a contest game yields false.
    if (!g || !g->started || g->over || g->code_Of(uid) == 0)
        return g != nullptr;
    switch (head) {
    case 22001: {
        const auto &bd = q.msg.get_BdSeq();
        const QPoint src(bd.get_Int(3), bd.get_Int(4)), dst(bd.get_Int(5), bd.get_Int(6));
        // No moves played means red's turn, one move means black's.
        const bool redturn = g->board.play_history.stone_movs.size() % 2 == 0;
        // Refuses both cases at once: red sending on black's turn and black sending on red's.
        if ((uid == g->fst) != redturn) {
            q.srv.note(QStringLiteral("contest move off turn by %1").arg(uid));
            return true;
        }
        // This call also plays the move on the board, so the turn check has to come before it.
        const int rst = g->board.go_Stone(src, dst);
        if (rst == KZCC_MV_ILLEGAL) {
            q.srv.note(QStringLiteral("contest move refused: %1").arg(uid));
            return true;
        }
        g->lastResult = rst;
        to_All(q.srv, *g, 22002,
               *ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(bd.get_Int(2)), ser_Int(src.x()), ser_Int(src.y()),
                        ser_Int(dst.x()), ser_Int(dst.y())));
        return true;
    }
    case 22003: to_All(q.srv, *g, 22004, *ser_Seq(ser_Int(room), ser_Str(uid)), uid); return true;
    case 22005: {
        const bool agree = q.msg.get_BdSeq().get_Bool(1);
        // The answer goes out before the game is ended, so the others get 22006 ahead of 22012.
        to_All(q.srv, *g, 22006, *ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(agree)), uid);
        if (agree)
            end_Game(q.srv, room, *g, 3, QString());
        return true;
    }
    // In this and the next two cases the sender reports his own loss. If user 1 moved first and
    // resigns, the winner is 2 with "RL-".
    case 22007: end_Game(q.srv, room, *g, g->code_Of(g->other(uid)), code_For(*g, g->other(uid), 'T')); return true;
    case 22008: end_Game(q.srv, room, *g, g->code_Of(g->other(uid)), code_For(*g, g->other(uid), 'L')); return true;
    case 22009: end_Game(q.srv, room, *g, g->code_Of(g->other(uid)), code_For(*g, g->other(uid), 'R')); return true;
    case 22010:
        // The win is the mover's when his last move took the king or left no reply.
        if (g->lastResult == KZCC_MV_KILLKING || g->lastResult == KZCC_MV_NOREPLY)
            end_Game(q.srv, room, *g, g->code_Of(uid), code_For(*g, uid, 'M'));
        return true;
    case 22030: end_Game(q.srv, room, *g, 3, QStringLiteral("SEQ")); return true;
    default: return true;
    }
}
