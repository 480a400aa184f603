#include "CStandinIChsCntGame.h"
#include "CStandinServer.h"

#include "CKZICBoard.h"

#include <map>
#include <memory>

namespace standinichess_detail {
// The chess family's reading row: the layout check and the note of the request.
void ichs_Request(TStandinReq &q);
} // namespace standinichess_detail

namespace standinichscnt_detail {

using TSrv = TStandinServer::TSrvState;

struct TCntGame
{
    QString us1, us2;
    bool us1White = true;
    int stmall = 0, stmstp = 0;
    TKZICBoard board;
    QList<KZIC_MOVPOS> moves;
    int leftWt = 0, leftBk = 0;
    bool running = false;
    int winner = -1;
    QString code;
    QString drawAsker;

    QString white() const { return us1White ? us1 : us2; }
    QString black() const { return us1White ? us2 : us1; }
    bool is_Player(const QString &uid) const { return uid == us1 || uid == us2; }
};

std::map<std::pair<int, int>, std::unique_ptr<TCntGame>> &cnt_Games()
{
    static std::map<std::pair<int, int>, std::unique_ptr<TCntGame>> g;
    return g;
}

TCntGame *cnt_Game(int srvIdx, int room)
{
    const auto g = cnt_Games().find({srvIdx, room});
    return g == cnt_Games().end() ? nullptr : g->second.get();
}

TSrv *cnt_Srv(TStandinServer &srv, int srvIdx)
{
    return srvIdx >= 0 && size_t(srvIdx) < srv.srv_States.size() ? srv.srv_States[size_t(srvIdx)].get() : nullptr;
}

bool cnt_SendTo(TStandinServer &srv, int srvIdx, const QString &uid, int head, const TTENRONETSERObject &body)
{
    TSrv *st = cnt_Srv(srv, srvIdx);
    const auto u = st ? st->users.constFind(uid) : decltype(st->users.constFind(uid))();
    if (!st || u == st->users.cend() || !u->conn)
        return false;
    srv.send(*u->conn, 1, head, TTENRONETSERCodeUtils::decodeSEROBJ(body.get_Encoded()));
    return true;
}

QString cnt_Nick(TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

int cnt_Level(TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->level : 0;
}

std::unique_ptr<TTENRONETSERObject> cnt_Strs(const QStringList &l)
{
    auto v = ser_Seq();
    for (const QString &s : l)
        v->add(ser_Str(s));
    return v;
}

void cnt_End(TStandinServer &srv, int srvIdx, int room, TCntGame &g, int winner, const QString &code)
{
    if (!g.running)
        return;
    g.running = false;
    g.winner = winner;
    g.code = code;
    srv.note(QStringLiteral("chess contest: room %1 ends %2 %3").arg(room).arg(winner).arg(code));
    srv.send_ToRoom(srvIdx, room, 1, 32012, *ser_Seq(ser_Int(room), ser_Int(winner), ser_Str(code)));
}

// ---- requests of the players

TCntGame *cnt_OfReq(TStandinReq &q, int room)
{
    TCntGame *g = cnt_Game(q.conn.srvIdx, room);
    return g && g->running && g->is_Player(q.conn.uid) ? g : nullptr;
}

int32_t cnt_PromoType(int32_t code)
{
    switch (code) {
    case 11: return KZIC_ST_ROOK;
    case 12: return KZIC_ST_KNIGHT;
    case 13: return KZIC_ST_BISHOP;
    default: return KZIC_ST_QUEEN;
    }
}

void cnt_Move(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    TCntGame *g = cnt_OfReq(q, room);
    if (!g)
        return;
    const QPoint src(bd.get_Int(3), bd.get_Int(4)), dst(bd.get_Int(5), bd.get_Int(6));
    const int32_t pw = bd.get_Int(7);
    const int32_t col = q.conn.uid == g->white() ? KZIC_COL_WHITE : KZIC_COL_BLACK;
    const int32_t toMove = g->moves.size() % 2 == 0 ? KZIC_COL_WHITE : KZIC_COL_BLACK;
    const bool on = CKZICLogicDef::is_OnBoard(src) && CKZICLogicDef::is_OnBoard(dst);
    KZIC_Stone dead;
    const int32_t r = on && col == toMove && g->board.the_borad[src.x()][src.y()].c_col == col
                          ? g->board.go_Stone(src, dst, dead)
                          : -1;
    if (r < 0) {
        q.srv.note(QStringLiteral("chess contest: room %1 refused a move of %2").arg(room).arg(q.conn.uid));
        return;
    }
    if (r == KZIC_MV_PROMOTE)
        g->board.do_PawnChange(dst, KZIC_Stone{cnt_PromoType(pw), dst, col});
    KZIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    mv.pwn_chg = pw;
    g->moves.append(mv);
    (col == KZIC_COL_WHITE ? g->leftWt : g->leftBk) = bd.get_Int(2);
    q.srv.note(QStringLiteral("chess contest: room %1 move %2").arg(room).arg(g->moves.size()));
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 32002,
                      *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Int(bd.get_Int(2)), ser_Int(src.x()),
                               ser_Int(src.y()), ser_Int(dst.x()), ser_Int(dst.y()), ser_Int(pw)));
}

// Everybody in the room but the sender.
void cnt_ToOthers(TStandinReq &q, int room, int head, const TTENRONETSERObject &body)
{
    for (const QString &u : q.srv.room_Users(q.conn.srvIdx, room))
        if (u != q.conn.uid)
            cnt_SendTo(q.srv, q.conn.srvIdx, u, head, body);
}

void cnt_DrawOffer(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCntGame *g = cnt_OfReq(q, room);
    if (!g)
        return;
    g->drawAsker = q.conn.uid;
    cnt_ToOthers(q, room, 32004, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid)));
}

void cnt_DrawAnswer(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const bool yes = bd.get_Bool(1);
    TCntGame *g = cnt_OfReq(q, room);
    // An answer without an offer of the other player goes nowhere.
    if (!g || g->drawAsker.isEmpty() || g->drawAsker == q.conn.uid)
        return;
    g->drawAsker.clear();
    cnt_ToOthers(q, room, 32006, *ser_Seq(ser_Int(room), ser_Str(q.conn.uid), ser_Bool(yes)));
    if (yes)
        cnt_End(q.srv, q.conn.srvIdx, room, *g, 3, QStringLiteral("ST"));
}

enum class TCntClaim { TimeOut, Resign, Violation, Mate, Stalemate, RuleDraw };

template <TCntClaim C> void cnt_Claim(TStandinReq &q)
{
    const int room = q.msg.get_Bd().to_Int();
    TCntGame *g = cnt_OfReq(q, room);
    if (!g)
        return;
    const bool white = q.conn.uid == g->white();
    const int self = q.conn.uid == g->us1 ? 1 : 2, other = 3 - self;
    const QChar win = white ? '+' : '-', lose = white ? '-' : '+';
    switch (C) {
    case TCntClaim::TimeOut: cnt_End(q.srv, q.conn.srvIdx, room, *g, other, QStringLiteral("WT") + lose); break;
    case TCntClaim::Resign: cnt_End(q.srv, q.conn.srvIdx, room, *g, other, QStringLiteral("WL") + lose); break;
    // A rule violation is claimed by the player whose own move broke the rule: he loses.
    case TCntClaim::Violation: cnt_End(q.srv, q.conn.srvIdx, room, *g, other, QStringLiteral("WR") + lose); break;
    case TCntClaim::Mate: cnt_End(q.srv, q.conn.srvIdx, room, *g, self, QStringLiteral("WM") + win); break;
    case TCntClaim::Stalemate: cnt_End(q.srv, q.conn.srvIdx, room, *g, 3, QStringLiteral("WH") + win); break;
    case TCntClaim::RuleDraw: cnt_End(q.srv, q.conn.srvIdx, room, *g, 3, QStringLiteral("SEQ")); break;
    }
}

template <TStandinHandler H> void cnt_ReadThen(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    H(q);
}

} // namespace standinichscnt_detail

void reg_StandinIChsCntGame(TStandinTable &t)
{
    using namespace standinichscnt_detail;
    const TStandinRole g = TStandinRole::Game;
    t.add(g, 0, 32001, &cnt_ReadThen<&cnt_Move>);
    t.add(g, 0, 32003, &cnt_ReadThen<&cnt_DrawOffer>);
    t.add(g, 0, 32005, &cnt_ReadThen<&cnt_DrawAnswer>);
    t.add(g, 0, 32007, &cnt_ReadThen<&cnt_Claim<TCntClaim::TimeOut>>);
    t.add(g, 0, 32008, &cnt_ReadThen<&cnt_Claim<TCntClaim::Resign>>);
    t.add(g, 0, 32009, &cnt_ReadThen<&cnt_Claim<TCntClaim::Violation>>);
    t.add(g, 0, 32010, &cnt_ReadThen<&cnt_Claim<TCntClaim::Mate>>);
    t.add(g, 0, 32011, &cnt_ReadThen<&cnt_Claim<TCntClaim::Stalemate>>);
    t.add(g, 0, 32030, &cnt_ReadThen<&cnt_Claim<TCntClaim::RuleDraw>>);
}

bool standin_IChsCntPair(TStandinServer &srv, int srvIdx, int room, const QString &us1, const QString &us2, int dwct)
{
    using namespace standinichscnt_detail;
    TSrv *st = cnt_Srv(srv, srvIdx);
    if (!st || !st->users.contains(us1) || !st->users.contains(us2))
        return false;
    TStandinRoom r;
    r.kind = 2;
    r.num = room;
    r.type = 20;
    r.desc = QStringLiteral("chess contest");
    srv.announce_Room(srvIdx, r);
    st->rooms[room].users = QStringList{us1, us2};
    auto g = std::make_unique<TCntGame>();
    g->us1 = us1;
    g->us2 = us2;
    cnt_Games()[{srvIdx, room}] = std::move(g);
    const auto body =
        ser_Seq(ser_Int(room), ser_Str(QStringLiteral("c1")), ser_Str(QStringLiteral("G~1~2~31~2026~%1").arg(room)),
                ser_Str(us1), ser_Str(cnt_Nick(srv, us1)), ser_Int(cnt_Level(srv, us1)), ser_Int(1500), ser_Str(us2),
                ser_Str(cnt_Nick(srv, us2)), ser_Int(cnt_Level(srv, us2)), ser_Int(1400), ser_Int(dwct),
                ser_Bool(false), ser_Bool(false), cnt_Strs({us1, us2}));
    srv.note(QStringLiteral("chess contest: room %1 pairs %2 and %3").arg(room).arg(us1, us2));
    return cnt_SendTo(srv, srvIdx, us1, 5005, *body) && cnt_SendTo(srv, srvIdx, us2, 5005, *body);
}

bool standin_IChsCntGuess(TStandinServer &srv, int srvIdx, int room)
{
    using namespace standinichscnt_detail;
    TCntGame *g = cnt_Game(srvIdx, room);
    if (!g)
        return false;
    return cnt_SendTo(srv, srvIdx, g->us1, 5002, *ser_Seq(ser_Int(room), ser_Bool(true)))
           && cnt_SendTo(srv, srvIdx, g->us2, 5002, *ser_Seq(ser_Int(room), ser_Bool(false)));
}

bool standin_IChsCntStart(TStandinServer &srv, int srvIdx, int room, bool us1White, int stmall, int stmstp)
{
    using namespace standinichscnt_detail;
    TCntGame *g = cnt_Game(srvIdx, room);
    if (!g)
        return false;
    g->us1White = us1White;
    g->stmall = stmall;
    g->stmstp = stmstp;
    g->board.ini_StoneToBoard();
    g->moves.clear();
    g->leftWt = g->leftBk = stmall;
    g->running = true;
    g->winner = -1;
    g->code.clear();
    srv.send_ToRoom(srvIdx, room, 1, 5004,
                    *ser_Seq(ser_Int(room), ser_Str(QStringLiteral("G~1~2~31~2026~%1").arg(room)), ser_Str(g->white()),
                             ser_Bool(false), ser_Int(stmall), ser_Int(stmstp), ser_Int(30), ser_Int(3)));
    return true;
}

bool standin_IChsCntWatch(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    using namespace standinichscnt_detail;
    TCntGame *g = cnt_Game(srvIdx, room);
    TSrv *st = cnt_Srv(srv, srvIdx);
    if (!g || !st || !st->rooms.contains(room))
        return false;
    QStringList &us = st->rooms[room].users;
    if (!us.contains(uid))
        us << uid;
    auto moves = ser_Seq();
    for (const KZIC_MOVPOS &m : std::as_const(g->moves))
        moves->add(ser_Seq(ser_Int(m.src_pos.x()), ser_Int(m.src_pos.y()), ser_Int(m.dst_pos.x()),
                           ser_Int(m.dst_pos.y()), ser_Int(m.pwn_chg < 0 ? 0 : m.pwn_chg)));
    const int lft1 = g->us1White ? g->leftWt : g->leftBk, lft2 = g->us1White ? g->leftBk : g->leftWt;
    const auto body =
        ser_Seq(ser_Int(room), ser_Str(QStringLiteral("c1")), ser_Str(QStringLiteral("G~1~2~31~2026~%1").arg(room)),
                ser_Str(g->us1), ser_Str(cnt_Nick(srv, g->us1)), ser_Int(cnt_Level(srv, g->us1)), ser_Int(1500),
                ser_Str(g->us2), ser_Str(cnt_Nick(srv, g->us2)), ser_Int(cnt_Level(srv, g->us2)), ser_Int(1400),
                ser_Bool(g->us1White), ser_Bool(false), ser_Bool(false), ser_Int(lft1), ser_Int(lft2), ser_Int(0),
                ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(g->moves.size() % 2 == 0 ? 1 : 2),
                ser_Int(g->running ? 3 : 4), ser_Int(g->winner), ser_Str(g->code), ser_Bool(false), ser_Int(g->stmall),
                ser_Int(g->stmstp), ser_Int(30), ser_Int(3), std::move(moves), cnt_Strs(us));
    srv.note(QStringLiteral("chess contest: %1 watches room %2").arg(uid).arg(room));
    return cnt_SendTo(srv, srvIdx, uid, 32000, *body);
}

bool standin_IChsCntComeBack(TStandinServer &srv, int srvIdx, int room, const QString &uid)
{
    using namespace standinichscnt_detail;
    TCntGame *g = cnt_Game(srvIdx, room);
    if (!g || !g->is_Player(uid))
        return false;
    const int lft1 = g->us1White ? g->leftWt : g->leftBk, lft2 = g->us1White ? g->leftBk : g->leftWt;
    srv.send_ToRoom(srvIdx, room, 1, 32013,
                    *ser_Seq(ser_Int(room), ser_Str(uid), ser_Bool(false), ser_Bool(false), ser_Int(lft1),
                             ser_Int(lft2), ser_Int(uid == g->us1 ? 1 : 0), ser_Int(uid == g->us2 ? 1 : 0),
                             ser_Int(g->moves.size() % 2 == 0 ? 1 : 2)));
    return true;
}

bool standin_IChsCntJudged(TStandinServer &srv, int srvIdx, int room, int verdict)
{
    using namespace standinichscnt_detail;
    TCntGame *g = cnt_Game(srvIdx, room);
    if (!g)
        return false;
    const int whiteIdx = g->us1White ? 1 : 2;
    if (verdict == 3)
        cnt_End(srv, srvIdx, room, *g, 3, QStringLiteral("SJT"));
    else
        cnt_End(srv, srvIdx, room, *g, verdict == 1 ? whiteIdx : 3 - whiteIdx,
                verdict == 1 ? QStringLiteral("WJ+") : QStringLiteral("WJ-"));
    return true;
}

bool standin_IChsCntState(int srvIdx, int room, TStandinIChsCntState &out)
{
    using namespace standinichscnt_detail;
    const TCntGame *g = cnt_Game(srvIdx, room);
    if (!g)
        return false;
    out.running = g->running;
    out.moves = int(g->moves.size());
    out.winner = g->winner;
    out.code = g->code;
    out.leftWt = g->leftWt;
    out.leftBk = g->leftBk;
    return true;
}
