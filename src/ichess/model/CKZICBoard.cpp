#include "CKZICBoard.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>

namespace {
const KZIC_Stone kEmpty{};

int32_t sgn(int32_t v)
{
    return (v > 0) - (v < 0);
}
} // namespace

namespace CKZICBoard {
// Squares (file * 8 + row) reached from each square: along each line up to the edge (rook
// lines first, then bishop lines, in the order targets are listed), by a knight, and where a
// pawn of either colour stands when it attacks the square.
struct Jumps
{
    int8_t count;
    int8_t to[8];
};
struct EdgeTable
{
    Jumps ray[64][8];
    Jumps knight[64];
    Jumps pawnFrom[2][64]; // [white, black] attackers
    Jumps knightList[64];  // knight targets in the order they are listed
    Jumps kingList[64];    // king steps in the order they are listed
    int8_t line[64][64];   // the line from one square to another, -1 when they share none
};
constexpr EdgeTable makeEdges()
{
    constexpr int32_t dx[8] = {1, -1, 0, 0, 1, -1, 1, -1}, dy[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    EdgeTable t{};
    for (auto &row : t.line)
        for (int8_t &l : row)
            l = -1;
    auto add = [](Jumps &j, int32_t x, int32_t y) {
        if (x >= 0 && x < 8 && y >= 0 && y < 8)
            j.to[j.count++] = int8_t(x * 8 + y);
    };
    for (int32_t sq = 0; sq < 64; ++sq) {
        const int32_t sx = sq / 8, sy = sq % 8;
        for (int32_t i = 0; i < 8; ++i)
            for (int32_t x = sx + dx[i], y = sy + dy[i]; x >= 0 && x < 8 && y >= 0 && y < 8; x += dx[i], y += dy[i]) {
                add(t.ray[sq][i], x, y);
                t.line[sq][x * 8 + y] = int8_t(i);
            }
        constexpr int32_t jx[8] = {1, -1, 1, -1, 2, -2, 2, -2}, jy[8] = {2, 2, -2, -2, 1, 1, -1, -1};
        for (int32_t i = 0; i < 8; ++i)
            add(t.knight[sq], sx + jx[i], sy + jy[i]);
        constexpr int32_t lx[8] = {-1, 1, -1, 1, -2, 2, -2, 2}, ly[8] = {2, 2, -2, -2, 1, 1, -1, -1};
        for (int32_t i = 0; i < 8; ++i)
            add(t.knightList[sq], sx + lx[i], sy + ly[i]);
        constexpr int32_t kx[8] = {0, 0, 1, -1, 1, 1, -1, -1}, ky[8] = {1, -1, 0, 0, 1, -1, 1, -1};
        for (int32_t i = 0; i < 8; ++i)
            add(t.kingList[sq], sx + kx[i], sy + ky[i]);
        // A white pawn takes towards row 0, so it stands one row below the square it attacks.
        for (int32_t px : {sx - 1, sx + 1}) {
            add(t.pawnFrom[0][sq], px, sy + 1);
            add(t.pawnFrom[1][sq], px, sy - 1);
        }
    }
    return t;
}
constexpr EdgeTable kEdge = makeEdges();
inline bool occupied(const KZIC_Stone &s)
{
    return (s.c_type > 0) & (s.c_col > 0);
}
// The first piece along ray r, when it is of colour opp and attacks back along it: a queen, the
// line piece of the ray's kind, or a king next to the square.
template <bool Straight> inline bool rayHit(const KZIC_Stone *b, const Jumps &r, int32_t opp)
{
    constexpr int32_t line = Straight ? KZIC_ST_ROOK : KZIC_ST_BISHOP;
    for (int32_t k = 0; k < r.count; ++k) {
        const KZIC_Stone &s = b[r.to[k]];
        if (!occupied(s))
            continue;
        return s.c_col == opp
               && (s.c_type == KZIC_ST_QUEEN || s.c_type == line || (k == 0 && s.c_type == KZIC_ST_KING));
    }
    return false;
}
// Whether a piece of colour opp attacks square sq of board b (64 stones, file * 8 + row).
bool attacked(const KZIC_Stone *b, int32_t sq, int32_t opp)
{
    // The short steps first, then the first piece on each line from the square outwards.
    const Jumps &nj = kEdge.knight[sq];
    for (int32_t i = 0; i < nj.count; ++i) {
        const KZIC_Stone &s = b[nj.to[i]];
        if (s.c_type == KZIC_ST_KNIGHT && s.c_col == opp)
            return true;
    }
    const Jumps &pj = kEdge.pawnFrom[opp == KZIC_COL_WHITE ? 0 : 1][sq];
    for (int32_t i = 0; i < pj.count; ++i) {
        const KZIC_Stone &s = b[pj.to[i]];
        if (s.c_type == KZIC_ST_PAWN && s.c_col == opp)
            return true;
    }
    const Jumps *r = kEdge.ray[sq];
    return rayHit<true>(b, r[0], opp) || rayHit<true>(b, r[1], opp) || rayHit<true>(b, r[2], opp)
           || rayHit<true>(b, r[3], opp) || rayHit<false>(b, r[4], opp) || rayHit<false>(b, r[5], opp)
           || rayHit<false>(b, r[6], opp) || rayHit<false>(b, r[7], opp);
}
// The part of attacked() that looks along the line from sq through square via (false when the
// two share no line).
bool lineHit(const KZIC_Stone *b, int32_t sq, int32_t via, int32_t opp)
{
    const int32_t i = kEdge.line[sq][via];
    if (i < 0)
        return false;
    return i < 4 ? rayHit<true>(b, kEdge.ray[sq][i], opp) : rayHit<false>(b, kEdge.ray[sq][i], opp);
}
} // namespace CKZICBoard

namespace CKZICBoard {
} // namespace CKZICBoard

TKZICBoard::TKZICBoard()
{
    clear_Board();
}

// ---- piece routines ----

int32_t TKZICBoard::frame_Pre(QPoint src, QPoint dst, int32_t type) const
{
    if (!CKZICLogicDef::is_OnBoard(src) || !CKZICLogicDef::is_OnBoard(dst) || src == dst)
        return -1;
    const KZIC_Stone &s = the_borad[src.x()][src.y()];
    const KZIC_Stone &d = the_borad[dst.x()][dst.y()];
    if (s.c_type != type || s.c_col <= 0)
        return -1;
    if (d.c_type > 0 && d.c_col == s.c_col)
        return -1;
    return 0;
}

bool TKZICBoard::path_Clear(QPoint src, QPoint dst) const
{
    const int32_t sx = sgn(dst.x() - src.x()), sy = sgn(dst.y() - src.y());
    for (int32_t x = src.x() + sx, y = src.y() + sy; x != dst.x() || y != dst.y(); x += sx, y += sy)
        if (is_Occupied(x, y))
            return false;
    return true;
}

const KZIC_MOVPOS *TKZICBoard::last_Move() const
{
    if (!play_history.stone_movs.isEmpty())
        return &play_history.stone_movs.last();
    return have_StartLast ? &start_LastMove : nullptr;
}

int32_t TKZICBoard::frame_Post(QPoint src, QPoint dst, bool make, const KZIC_Stone *epTaken, int32_t oppKing)
{
    const KZIC_Stone &to = the_borad[dst.x()][dst.y()];
    const int32_t opp = CKZICLogicDef::get_OtherColor(the_borad[src.x()][src.y()].c_col);
    if (to.c_type == KZIC_ST_KING && to.c_col == opp)
        return KZIC_MV_KILLKING;
    const bool eat = (to.c_type > 0 && to.c_col > 0) || epTaken;
    if (!make)
        return eat ? KZIC_MV_EAT : KZIC_MV_NORMAL;

    const KZIC_Stone piece = the_borad[src.x()][src.y()];
    if (!Is_BeTrsPgnQP)
        mv_text = piece_Text(piece.c_type, src, dst, eat);
    the_borad[src.x()][src.y()] = kEmpty;
    the_borad[dst.x()][dst.y()] = piece;
    the_borad[dst.x()][dst.y()].c_pos = dst;
    switch (piece.c_type) {
    case KZIC_ST_ROOK:
        // Every rook slot on the source goes along, a dead rook's of either colour too: the
        // other client keeps the castling rights this way and both must judge castling alike.
        for (int32_t s : {0, 2, 3, 5})
            if (Lst_Pst[s] == src) {
                Lst_Pst[s] = dst;
                ++Lst_MvCt[s];
            }
        break;
    case KZIC_ST_KING: {
        const int32_t s = piece.c_col == KZIC_COL_WHITE ? 1 : 4;
        Lst_Pst[s] = dst;
        ++Lst_MvCt[s];
        king_Pos(piece.c_col) = dst;
        break;
    }
    case KZIC_ST_PAWN:
        if (epTaken)
            the_borad[epTaken->c_pos.x()][epTaken->c_pos.y()] = kEmpty;
        break;
    default: break;
    }
    // A pawn on the last row waits for its piece; the check it may give is told afterwards.
    if (piece.c_type == KZIC_ST_PAWN && (dst.y() == 0 || dst.y() == 7)) {
        if (!Is_BeTrsPgnQP)
            mv_text += QLatin1Char('=');
        return KZIC_MV_PROMOTE;
    }
    // Any attack on the opponent's king counts, a check uncovered by the move included. When
    // that king stood unattacked before a move of two squares, only those squares can attack it:
    // the piece arriving, and the lines through either square.
    bool check = false;
    if (oppKing >= 0) {
        const KZIC_Stone *b = &the_borad[0][0];
        const int32_t from = src.x() * 8 + src.y(), to = dst.x() * 8 + dst.y();
        const CKZICBoard::Jumps &steps =
            piece.c_type == KZIC_ST_KNIGHT ? CKZICBoard::kEdge.knight[oppKing]
            : piece.c_type == KZIC_ST_PAWN ? CKZICBoard::kEdge.pawnFrom[piece.c_col == KZIC_COL_WHITE ? 0 : 1][oppKing]
                                           : CKZICBoard::Jumps{};
        for (int32_t i = 0; i < steps.count && !check; ++i)
            check = steps.to[i] == to;
        check = check || CKZICBoard::lineHit(b, oppKing, to, piece.c_col)
                || CKZICBoard::lineHit(b, oppKing, from, piece.c_col);
    } else {
        check = is_WillLose(opp);
    }
    if (check) {
        if (!Is_BeTrsPgnQP)
            mv_text += QLatin1Char('+');
        return KZIC_MV_CHECK;
    }
    return eat ? KZIC_MV_EAT : KZIC_MV_NORMAL;
}

int32_t TKZICBoard::go_Che(QPoint src, QPoint dst, bool make)
{
    if (frame_Pre(src, dst, KZIC_ST_ROOK) < 0)
        return -1;
    if ((src.x() != dst.x() && src.y() != dst.y()) || !path_Clear(src, dst))
        return -1;
    return frame_Post(src, dst, make, nullptr);
}

int32_t TKZICBoard::go_Xiang(QPoint src, QPoint dst, bool make)
{
    if (frame_Pre(src, dst, KZIC_ST_BISHOP) < 0)
        return -1;
    const int32_t dx = std::abs(dst.x() - src.x()), dy = std::abs(dst.y() - src.y());
    if (dx != dy || dx == 0 || !path_Clear(src, dst))
        return -1;
    return frame_Post(src, dst, make, nullptr);
}

int32_t TKZICBoard::go_Hou(QPoint src, QPoint dst, bool make)
{
    if (frame_Pre(src, dst, KZIC_ST_QUEEN) < 0)
        return -1;
    const int32_t dx = std::abs(dst.x() - src.x()), dy = std::abs(dst.y() - src.y());
    const bool line = dx == 0 || dy == 0 || dx == dy;
    if (!line || !path_Clear(src, dst))
        return -1;
    return frame_Post(src, dst, make, nullptr);
}

int32_t TKZICBoard::go_Ma(QPoint src, QPoint dst, bool make)
{
    if (frame_Pre(src, dst, KZIC_ST_KNIGHT) < 0)
        return -1;
    const int32_t dx = std::abs(dst.x() - src.x()), dy = std::abs(dst.y() - src.y());
    if (!((dx == 1 && dy == 2) || (dx == 2 && dy == 1)))
        return -1;
    return frame_Post(src, dst, make, nullptr);
}

int32_t TKZICBoard::go_King(QPoint src, QPoint dst, bool make)
{
    if (frame_Pre(src, dst, KZIC_ST_KING) < 0)
        return -1;
    const int32_t dx = std::abs(dst.x() - src.x()), dy = std::abs(dst.y() - src.y());
    if (dx <= 1 && dy <= 1)
        return frame_Post(src, dst, make, nullptr);
    if (dy != 0 || dx != 2)
        return -1;
    const int32_t col = the_borad[src.x()][src.y()].c_col;
    if (!can_KCMove(col, dst))
        return -1;
    if (!make)
        return KZIC_MV_CASTLE;

    const int32_t row = dst.y();
    const bool queenSide = dst.x() == 2;
    const QPoint corner(queenSide ? 0 : 7, row), rookDst(queenSide ? 3 : 5, row);
    const KZIC_Stone king = the_borad[src.x()][src.y()];
    const KZIC_Stone rook = the_borad[corner.x()][corner.y()];
    the_borad[src.x()][src.y()] = kEmpty;
    the_borad[corner.x()][corner.y()] = kEmpty;
    the_borad[dst.x()][dst.y()] = king;
    the_borad[dst.x()][dst.y()].c_pos = dst;
    the_borad[rookDst.x()][rookDst.y()] = rook;
    the_borad[rookDst.x()][rookDst.y()].c_pos = rookDst;
    const int32_t ks = col == KZIC_COL_WHITE ? 1 : 4;
    Lst_Pst[ks] = dst;
    ++Lst_MvCt[ks];
    king_Pos(col) = dst;
    for (int32_t s : {col == KZIC_COL_WHITE ? 0 : 3, col == KZIC_COL_WHITE ? 2 : 5})
        if (Lst_Pst[s] == corner) {
            Lst_Pst[s] = rookDst;
            ++Lst_MvCt[s];
        }
    KCMOV_Che = KZIC_MOVPOS();
    KCMOV_Che.src_pos = corner;
    KCMOV_Che.dst_pos = rookDst;
    KCMOV_Jiang = KZIC_MOVPOS();
    KCMOV_Jiang.src_pos = QPoint(4, row);
    KCMOV_Jiang.dst_pos = dst;
    // The result stays 8 (the rook still has to be drawn across); the check is kept in the
    // record's flag as for any other move that gives check.
    mv_castleChk = is_WillLose(CKZICLogicDef::get_OtherColor(col));
    if (!Is_BeTrsPgnQP) {
        mv_text = queenSide ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
        if (mv_castleChk)
            mv_text += QLatin1Char('+');
    }
    return KZIC_MV_CASTLE;
}

bool TKZICBoard::can_KCMove(int32_t col, QPoint dst)
{
    const bool black = col == KZIC_COL_BLACK;
    const int32_t row = black ? 0 : 7;
    if (dst.y() != row || (dst.x() != 2 && dst.x() != 6))
        return false;
    const int32_t ks = black ? 4 : 1, qr = black ? 3 : 0, kr = black ? 5 : 2;
    const QPoint home(4, row);
    if (Lst_MvCt[ks] != 0 || king_Pos(col) != home)
        return false;
    const KZIC_Stone &k = the_borad[home.x()][home.y()];
    if (k.c_type != KZIC_ST_KING || k.c_col != col)
        return false;
    const bool queenSide = dst.x() == 2;
    const QPoint corner(queenSide ? 0 : 7, row);
    const int32_t rs = queenSide ? qr : kr, other = queenSide ? kr : qr;
    if (Lst_MvCt[rs] != 0 || Lst_Pst[rs] != corner || Lst_Pst[other] == corner)
        return false;
    const KZIC_Stone &r = the_borad[corner.x()][corner.y()];
    if (r.c_type != KZIC_ST_ROOK || r.c_col != col)
        return false;
    if (is_WillLose(col))
        return false;
    const int32_t from = queenSide ? 1 : 5, to = queenSide ? 3 : 6;
    for (int32_t x = from; x <= to; ++x)
        if (the_borad[x][row].c_type > 0 || the_borad[x][row].c_col > 0)
            return false;
    const KZIC_Stone king = k;
    the_borad[home.x()][home.y()] = kEmpty;
    bool safe = true;
    for (int32_t x : queenSide ? std::array<int32_t, 2>{3, 2} : std::array<int32_t, 2>{5, 6}) {
        the_borad[x][row] = king;
        king_Pos(col) = QPoint(x, row);
        const bool hit = is_WillLose(col);
        the_borad[x][row] = kEmpty;
        if (hit) {
            safe = false;
            break;
        }
    }
    the_borad[home.x()][home.y()] = king;
    king_Pos(col) = home;
    return safe;
}

int32_t TKZICBoard::go_Bing(QPoint src, QPoint dst, bool make, KZIC_Stone *ep)
{
    if (frame_Pre(src, dst, KZIC_ST_PAWN) < 0)
        return -1;
    const int32_t col = the_borad[src.x()][src.y()].c_col;
    const bool white = col == KZIC_COL_WHITE;
    const int32_t dir = white ? -1 : 1, startRow = white ? 6 : 1, epRow = white ? 3 : 4;
    const int32_t dx = dst.x() - src.x(), dy = dst.y() - src.y();
    const int32_t opp = CKZICLogicDef::get_OtherColor(col);
    if (dx == 0) {
        if (is_Occupied(dst.x(), dst.y()))
            return -1;
        if (dy == 2 * dir) {
            if (src.y() != startRow || is_Occupied(src.x(), src.y() + dir))
                return -1;
        } else if (dy != dir) {
            return -1;
        }
        return frame_Post(src, dst, make, nullptr);
    }
    if (std::abs(dx) != 1 || dy != dir)
        return -1;
    const KZIC_Stone &d = the_borad[dst.x()][dst.y()];
    if (d.c_type > 0 && d.c_col == opp)
        return frame_Post(src, dst, make, nullptr);
    if (is_Occupied(dst.x(), dst.y()) || src.y() != epRow)
        return -1;
    const KZIC_Stone &side = the_borad[dst.x()][src.y()];
    if (side.c_type != KZIC_ST_PAWN || side.c_col != opp)
        return -1;
    const KZIC_MOVPOS *last = last_Move();
    const int32_t oppStart = white ? 1 : 6;
    if (!last || last->src_pos != QPoint(dst.x(), oppStart) || last->dst_pos != QPoint(dst.x(), src.y()))
        return -1;
    KZIC_Stone taken = side;
    taken.c_pos = QPoint(dst.x(), src.y());
    if (ep)
        *ep = taken;
    return frame_Post(src, dst, make, &taken);
}

int32_t TKZICBoard::go_Piece(QPoint src, QPoint dst, bool make, KZIC_Stone *ep)
{
    if (!CKZICLogicDef::is_OnBoard(src))
        return -1;
    switch (the_borad[src.x()][src.y()].c_type) {
    case KZIC_ST_KING: return go_King(src, dst, make);
    case KZIC_ST_QUEEN: return go_Hou(src, dst, make);
    case KZIC_ST_BISHOP: return go_Xiang(src, dst, make);
    case KZIC_ST_KNIGHT: return go_Ma(src, dst, make);
    case KZIC_ST_ROOK: return go_Che(src, dst, make);
    case KZIC_ST_PAWN: return go_Bing(src, dst, make, ep);
    default: return -1;
    }
}

// ---- making and taking back moves ----

int32_t TKZICBoard::go_VirtualStone(QPoint src, QPoint dst)
{
    return go_Piece(src, dst, false, nullptr);
}

void TKZICBoard::record_Move(KZIC_MOVPOS &&mv, const KZIC_Stone &dead, const QString &text, const SlotState *before)
{
    // Kept in step with the history; a history that went out of step keeps no more marks.
    if (slots_Before.size() == size_t(play_history.stone_movs.size()))
        slots_Before.push_back(before ? *before : SlotState{Lst_Pst, Lst_MvCt});
    else
        slots_Before.clear();
    play_history.stone_movs.emplaceBack(std::move(mv));
    play_history.dead_rec.emplaceBack(dead);
    KZIC_PGNMOV *pgn = nullptr;
    if (spare_Pgn.empty()) {
        pgn = new KZIC_PGNMOV(text);
    } else {
        pgn = spare_Pgn.back().release();
        spare_Pgn.pop_back();
        // A spare text is empty; a search without texts has nothing to copy.
        if (!text.isNull() || !pgn->pgn_dsc.isNull())
            pgn->pgn_dsc = text;
    }
    play_history.stone_movs_pgn.append(pgn);
    if (CKZICLogicDef::is_ValidStone(dead))
        SRule_LstDd = int32_t(play_history.dead_rec.size());
}

int32_t TKZICBoard::go_Stone(QPoint src, QPoint dst, KZIC_Stone &dead)
{
    dead = CKZICLogicDef::is_OnBoard(dst) ? the_borad[dst.x()][dst.y()] : kEmpty;
    dead.c_pos = dst;
    if (!Have_King_W || !Have_King_B || !CKZICLogicDef::is_OnBoard(src) || !is_Occupied(src.x(), src.y()))
        return -1;

    const KZIC_Stone mover = the_borad[src.x()][src.y()];
    if (mover.c_type == KZIC_ST_KING && std::abs(dst.x() - src.x()) == 2)
        return go_Castling(src, dst, dead);
    if (!Is_BeTrsPgnQP)
        mv_text.clear();
    mv_castleChk = false;
    // Judged before anything changes: a move that leaves the mover in check is refused
    // without a board to put back.
    KZIC_Stone ep;
    ep.c_pos = QPoint(-1, -1);
    const int32_t allowed = go_Piece(src, dst, false, &ep);
    if (allowed < 0)
        return -1;

    KZIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    if (allowed == KZIC_MV_KILLKING) {
        if (dead.c_col == KZIC_COL_WHITE) {
            Have_King_W = false;
            WHITEJIANG_POS = QPoint(-1, -1);
        } else {
            Have_King_B = false;
            BKJIANG_POS = QPoint(-1, -1);
        }
        record_Move(std::move(mv), dead, QString(), nullptr);
        do_PgnLastMove_Rst(mover.c_col, false, false);
        the_borad[src.x()][src.y()] = kEmpty;
        the_borad[dst.x()][dst.y()] = mover;
        the_borad[dst.x()][dst.y()].c_pos = dst;
        if (mover.c_type == KZIC_ST_KING)
            king_Pos(mover.c_col) = dst;
        doSRule_GMv();
        return KZIC_MV_KILLKING;
    }
    // Made, then put back square by square when it leaves the mover's king attacked.
    const bool hasEp = ep.c_type == KZIC_ST_PAWN && CKZICLogicDef::is_OnBoard(ep.c_pos);
    const KZIC_Stone target = the_borad[dst.x()][dst.y()];
    const KZIC_Stone epStone = hasEp ? the_borad[ep.c_pos.x()][ep.c_pos.y()] : kEmpty;
    const QPoint kingSaved = king_Pos(mover.c_col);
    // The castling slots change only when a king or a rook moves or a rook is taken.
    const bool slotsMove =
        mover.c_type == KZIC_ST_KING || mover.c_type == KZIC_ST_ROOK || target.c_type == KZIC_ST_ROOK;
    SlotState slotsSaved;
    if (slotsMove)
        slotsSaved = SlotState{Lst_Pst, Lst_MvCt};
    // Marks of the position before the move (found again while a search tries its moves): with
    // neither king attacked there, a move of two squares that is not the king's can only uncover
    // a line through the square it leaves.
    int32_t ownKing = -1, oppKing = -1;
    if (mover.c_type != KZIC_ST_KING && !hasEp) {
        const int32_t opp = CKZICLogicDef::get_OtherColor(mover.c_col);
        ownKing = king_Square(mover.c_col);
        oppKing = king_Square(opp);
        if (ownKing >= 0 || oppKing >= 0) {
            marks_For(the_borad);
            if (ownKing >= 0 && mark_Check(mover.c_col))
                ownKing = -1;
            if (oppKing >= 0 && mark_Check(opp))
                oppKing = -1;
        }
    }
    const int32_t r = frame_Post(src, dst, true, hasEp ? &ep : nullptr, oppKing);
    const bool exposed = ownKing >= 0 ? CKZICBoard::lineHit(&the_borad[0][0], ownKing, src.x() * 8 + src.y(),
                                                            CKZICLogicDef::get_OtherColor(mover.c_col))
                                      : is_WillLose(mover.c_col);
    if (exposed) {
        the_borad[src.x()][src.y()] = mover;
        the_borad[dst.x()][dst.y()] = target;
        if (hasEp)
            the_borad[ep.c_pos.x()][ep.c_pos.y()] = epStone;
        king_Pos(mover.c_col) = kingSaved;
        if (slotsMove) {
            Lst_Pst = slotsSaved.pst;
            Lst_MvCt = slotsSaved.ct;
        }
        return -1;
    }
    if (is_Violation(src, dst))
        return KZIC_MV_VIOLATION;
    if (hasEp)
        dead = ep;
    mv.is_chk = r == KZIC_MV_CHECK;
    record_Move(std::move(mv), dead, Is_BeTrsPgnQP ? QString() : mv_text, slotsMove ? &slotsSaved : nullptr);
    doSRule_GMv();
    return r;
}

// A castling is made whole and taken back when it leaves the king attacked; it only changes
// the king's row.
int32_t TKZICBoard::go_Castling(QPoint src, QPoint dst, const KZIC_Stone &dead)
{
    static_assert(std::is_trivially_copyable_v<KZIC_Stone> && std::is_trivially_copyable_v<QPoint>);
    struct Saved
    {
        unsigned char row[8][sizeof(KZIC_Stone)];
        unsigned char pst[sizeof(Lst_Pst)], ct[sizeof(Lst_MvCt)];
        unsigned char wk[sizeof(QPoint)], bk[sizeof(QPoint)];
    } saved;
    const int32_t rs = src.y(), rd = CKZICLogicDef::is_OnBoard(dst) ? dst.y() : rs;
    const bool oneRow = rs == rd;
    for (int32_t x = 0; x < 8; ++x)
        std::memcpy(saved.row[x], &the_borad[x][rs], sizeof(KZIC_Stone));
    std::memcpy(saved.pst, &Lst_Pst, sizeof(Lst_Pst));
    std::memcpy(saved.ct, &Lst_MvCt, sizeof(Lst_MvCt));
    std::memcpy(saved.wk, &WHITEJIANG_POS, sizeof(QPoint));
    std::memcpy(saved.bk, &BKJIANG_POS, sizeof(QPoint));
    const KZIC_MOVPOS savedChe = KCMOV_Che, savedJiang = KCMOV_Jiang;

    const KZIC_Stone mover = the_borad[src.x()][src.y()];
    mv_text.clear();
    mv_castleChk = false;
    // Only a move along the king's row can be a castling; any other is refused by the king's rule.
    const int32_t r = oneRow ? go_Piece(src, dst, true, nullptr) : -1;
    if (r < 0)
        return -1;
    if (is_WillLose(mover.c_col)) {
        for (int32_t x = 0; x < 8; ++x)
            std::memcpy(&the_borad[x][rs], saved.row[x], sizeof(KZIC_Stone));
        std::memcpy(&Lst_Pst, saved.pst, sizeof(Lst_Pst));
        std::memcpy(&Lst_MvCt, saved.ct, sizeof(Lst_MvCt));
        std::memcpy(&WHITEJIANG_POS, saved.wk, sizeof(QPoint));
        std::memcpy(&BKJIANG_POS, saved.bk, sizeof(QPoint));
        KCMOV_Che = savedChe;
        KCMOV_Jiang = savedJiang;
        return -1;
    }
    if (is_Violation(src, dst))
        return KZIC_MV_VIOLATION;
    KZIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    mv.is_kcmv = r == KZIC_MV_CASTLE;
    mv.is_chk = r == KZIC_MV_CHECK || (r == KZIC_MV_CASTLE && mv_castleChk);
    SlotState before;
    std::memcpy(&before.pst, saved.pst, sizeof(Lst_Pst));
    std::memcpy(&before.ct, saved.ct, sizeof(Lst_MvCt));
    record_Move(std::move(mv), dead, Is_BeTrsPgnQP ? QString() : mv_text, &before);
    doSRule_GMv();
    return r;
}

void TKZICBoard::do_PawnChange(QPoint pos, const KZIC_Stone &st)
{
    if (CKZICLogicDef::is_OnBoard(pos))
        the_borad[pos.x()][pos.y()] = st;
    if (play_history.stone_movs.isEmpty())
        return;
    int32_t code = 0;
    switch (st.c_type) {
    case KZIC_ST_QUEEN: code = KZIC_PWCHG_QUEEN; break;
    case KZIC_ST_ROOK: code = KZIC_PWCHG_ROOK; break;
    case KZIC_ST_KNIGHT: code = KZIC_PWCHG_KNIGHT; break;
    case KZIC_ST_BISHOP: code = KZIC_PWCHG_BISHOP; break;
    default: break;
    }
    if (code)
        play_history.stone_movs.last().pwn_chg = code;
    if (!Is_BeTrsPgnQP && !play_history.stone_movs_pgn.isEmpty())
        play_history.stone_movs_pgn.last()->pgn_dsc += KZIC_PGNMOV::trs_StType_QxToPgn(st.c_type);
}

bool TKZICBoard::go_OneBackSt(QPoint &dst, QPoint &src, KZIC_Stone &rookSrc, KZIC_Stone &rookDst, KZIC_MOVPOS &prevMove,
                              KZIC_Stone &moved, KZIC_Stone &dead)
{
    TKZICHistory &h = play_history;
    if (h.stone_movs.isEmpty() || h.dead_rec.isEmpty())
        return false;
    // A record whose squares are off the board (never one go_Stone made) is left in place.
    // Read without detaching: nothing here is shared, and a check for it costs on every take-back.
    const KZIC_MOVPOS &lastMv = h.stone_movs.constLast();
    if (!CKZICLogicDef::is_OnBoard(lastMv.dst_pos) || !CKZICLogicDef::is_OnBoard(lastMv.src_pos))
        return false;
    const int32_t pwnChg = lastMv.pwn_chg;
    dst = lastMv.dst_pos;
    src = lastMv.src_pos;
    std::optional<SlotState> slotsBack;
    if (slots_Before.size() == size_t(h.stone_movs.size())) {
        slotsBack = slots_Before.back();
        slots_Before.pop_back();
    } else {
        slots_Before.clear();
    }
    h.stone_movs.removeLast();
    dead = h.dead_rec.constLast();
    h.dead_rec.removeLast();
    if (!h.stone_movs_pgn.isEmpty()) {
        // Kept for the next move: a search makes and takes back moves by the million.
        std::unique_ptr<KZIC_PGNMOV> pgn(h.stone_movs_pgn.constLast());
        h.stone_movs_pgn.removeLast();
        if (pgn && spare_Pgn.size() < 64) {
            pgn->pgn_dsc.clear();
            pgn->pgn_note.clear();
            spare_Pgn.push_back(std::move(pgn));
        }
    }
    SRule_LstDd = 0;
    const KZIC_Stone *deadAt = h.dead_rec.constData();
    for (qsizetype i = h.dead_rec.size() - 1; i >= 0; --i)
        if (CKZICLogicDef::is_ValidStone(deadAt[i])) {
            SRule_LstDd = int32_t(i + 1);
            break;
        }
    rookSrc = KZIC_Stone();
    rookSrc.c_pos = QPoint(-1, -1);
    rookDst = rookSrc;
    KZIC_Stone piece = the_borad[dst.x()][dst.y()];
    piece.c_pos = dst;
    moved = piece;
    const int32_t col = piece.c_col;

    if (piece.c_type == KZIC_ST_KING) {
        const int32_t s = col == KZIC_COL_WHITE ? 1 : 4;
        --Lst_MvCt[s];
        Lst_Pst[s] = src;
    } else if (piece.c_type == KZIC_ST_ROOK) {
        // Only the mover's own slots come back, as the other client takes moves back; a slot of
        // the other colour carried along stays where the move left it.
        const int32_t base = col == KZIC_COL_WHITE ? 0 : 3;
        for (int32_t s : {base, base + 2})
            if (Lst_Pst[s] == dst) {
                --Lst_MvCt[s];
                Lst_Pst[s] = src;
            }
    }
    if (pwnChg > 0)
        piece.c_type = KZIC_ST_PAWN;

    if (CKZICLogicDef::is_ValidStone(dead)) {
        the_borad[dead.c_pos.x()][dead.c_pos.y()] = dead;
        if (dead.c_pos != dst)
            the_borad[dst.x()][dst.y()] = kEmpty;
    } else {
        the_borad[dst.x()][dst.y()] = kEmpty;
    }
    piece.c_pos = src;
    the_borad[src.x()][src.y()] = piece;

    if (piece.c_type == KZIC_ST_KING) {
        king_Pos(col) = src;
        if (std::abs(dst.x() - src.x()) == 2 && dst.y() == src.y()) {
            const int32_t row = src.y();
            const QPoint corner(dst.x() == 2 ? 0 : 7, row), rpos(dst.x() == 2 ? 3 : 5, row);
            KZIC_Stone rook = the_borad[rpos.x()][rpos.y()];
            the_borad[rpos.x()][rpos.y()] = kEmpty;
            rook.c_pos = corner;
            the_borad[corner.x()][corner.y()] = rook;
            const int32_t base = col == KZIC_COL_WHITE ? 0 : 3;
            for (int32_t s : {base, base + 2})
                if (Lst_Pst[s] == rpos) {
                    --Lst_MvCt[s];
                    Lst_Pst[s] = corner;
                }
            rookSrc = KZIC_Stone{KZIC_ST_ROOK, corner, col};
            rookDst = KZIC_Stone{KZIC_ST_ROOK, rpos, col};
        }
    }
    // A game's take-back moves back only the mover's own slots, as every client of the game does,
    // so a dead rook's slot carried off stays where it went. A search takes its trial moves back
    // to the exact rights it found, so that what it lists is what the position allows.
    if (slotsBack && Is_SearchBack) {
        Lst_Pst = slotsBack->pst;
        Lst_MvCt = slotsBack->ct;
    }
    if (h.stone_movs.isEmpty())
        prevMove = KZIC_MOVPOS();
    else
        prevMove = h.stone_movs.constLast();
    if (dead.c_type == KZIC_ST_KING && CKZICLogicDef::is_ValidStone(dead)) {
        if (dead.c_col == KZIC_COL_WHITE)
            Have_King_W = true;
        else
            Have_King_B = true;
        king_Pos(dead.c_col) = dead.c_pos;
    }
    return true;
}

// ---- queries ----

bool TKZICBoard::is_WillLose(int32_t col)
{
    if (col != KZIC_COL_WHITE && col != KZIC_COL_BLACK)
        return false;
    const QPoint kp = king_Pos(col);
    if (!CKZICLogicDef::is_OnBoard(kp))
        return false;
    // Only a king of this colour standing on its square can be taken.
    const KZIC_Stone &k = the_borad[kp.x()][kp.y()];
    if (k.c_type != KZIC_ST_KING || k.c_col != col)
        return false;
    return CKZICBoard::attacked(&the_borad[0][0], kp.x() * 8 + kp.y(),
                                col == KZIC_COL_WHITE ? KZIC_COL_BLACK : KZIC_COL_WHITE);
}

int32_t TKZICBoard::king_Square(int32_t col) const
{
    const QPoint kp = col == KZIC_COL_WHITE ? WHITEJIANG_POS : col == KZIC_COL_BLACK ? BKJIANG_POS : QPoint(-1, -1);
    if (!CKZICLogicDef::is_OnBoard(kp))
        return -1;
    const KZIC_Stone &k = the_borad[kp.x()][kp.y()];
    return k.c_type == KZIC_ST_KING && k.c_col == col ? kp.x() * 8 + kp.y() : -1;
}

void TKZICBoard::marks_For(const KZIC_Stone (&board)[8][8])
{
    // The marks hold for the board they were taken on, whoever wrote to the board since.
    if (std::memcmp(seen_Board, board, sizeof(seen_Board)) != 0) {
        std::memcpy(seen_Board, board, sizeof(seen_Board));
        seen_Check[0] = seen_Check[1] = -1;
    }
}

bool TKZICBoard::mark_Check(int32_t col)
{
    if (col != KZIC_COL_WHITE && col != KZIC_COL_BLACK)
        return false;
    const int32_t i = col - 1;
    if (seen_Check[i] >= 0 && seen_King[i] == king_Pos(col))
        return seen_Check[i] != 0;
    const bool hit = is_WillLose(col);
    seen_King[i] = king_Pos(col);
    seen_Check[i] = hit ? 1 : 0;
    return hit;
}

bool TKZICBoard::pinned(QPoint pos, int32_t col) const
{
    const QPoint kp = col == KZIC_COL_WHITE ? WHITEJIANG_POS : BKJIANG_POS;
    const int32_t dx = pos.x() - kp.x(), dy = pos.y() - kp.y();
    if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)))
        return false;
    // Nothing between the king and the piece, then an enemy piece that moves along this line.
    const int32_t sx = sgn(dx), sy = sgn(dy);
    int32_t x = kp.x() + sx, y = kp.y() + sy;
    for (; x != pos.x() || y != pos.y(); x += sx, y += sy)
        if (!CKZICLogicDef::is_OnBoard(x, y) || is_Occupied(x, y))
            return false;
    for (x += sx, y += sy; CKZICLogicDef::is_OnBoard(x, y); x += sx, y += sy) {
        if (!is_Occupied(x, y))
            continue;
        const KZIC_Stone &s = the_borad[x][y];
        return s.c_col == CKZICLogicDef::get_OtherColor(col)
               && (s.c_type == KZIC_ST_QUEEN || s.c_type == (sx && sy ? KZIC_ST_BISHOP : KZIC_ST_ROOK));
    }
    return false;
}

bool TKZICBoard::temp_Legal(QPoint src, QPoint dst)
{
    KZIC_Stone ep;
    ep.c_pos = QPoint(-1, -1);
    if (go_Piece(src, dst, false, &ep) < 0)
        return false;
    return safe_After(src, dst, ep);
}

bool TKZICBoard::safe_After(QPoint src, QPoint dst, const KZIC_Stone &ep)
{
    const KZIC_Stone piece = the_borad[src.x()][src.y()];
    const KZIC_Stone target = the_borad[dst.x()][dst.y()];
    const bool hasEp = CKZICLogicDef::is_OnBoard(ep.c_pos) && ep.c_type == KZIC_ST_PAWN;
    KZIC_Stone epSaved;
    if (hasEp) {
        epSaved = the_borad[ep.c_pos.x()][ep.c_pos.y()];
        the_borad[ep.c_pos.x()][ep.c_pos.y()] = kEmpty;
    }
    const QPoint kingSaved = king_Pos(piece.c_col);
    the_borad[src.x()][src.y()] = kEmpty;
    the_borad[dst.x()][dst.y()] = piece;
    if (piece.c_type == KZIC_ST_KING)
        king_Pos(piece.c_col) = dst;
    const bool ok = !is_WillLose(piece.c_col);
    king_Pos(piece.c_col) = kingSaved;
    the_borad[dst.x()][dst.y()] = target;
    the_borad[src.x()][src.y()] = piece;
    if (hasEp)
        the_borad[ep.c_pos.x()][ep.c_pos.y()] = epSaved;
    return ok;
}

QList<QPoint> *TKZICBoard::CanMove_Stone(QPoint pos)
{
    if (!Have_King_W || !Have_King_B || !CKZICLogicDef::is_OnBoard(pos) || !is_Occupied(pos.x(), pos.y()))
        return nullptr;
    const KZIC_Stone st = the_borad[pos.x()][pos.y()];
    const int32_t x = pos.x(), y = pos.y();
    const int32_t type = st.c_type;
    if (type < KZIC_ST_KING || type > KZIC_ST_PAWN)
        return nullptr;

    // The targets the piece rules allow, in the order they are listed; the king's castlings
    // are judged whole on the spot.
    // Squares as file * 8 + row: plain bytes, nothing to construct.
    int8_t cand[32];
    bool done[32];
    int32_t n = 0, epAt = -1;
    KZIC_Stone epTaken;
    const KZIC_Stone *board = &the_borad[0][0];
    const int32_t from = x * 8 + y;
    auto add = [&](int32_t tx, int32_t ty, bool whole) {
        done[n] = whole;
        cand[n++] = int8_t(tx * 8 + ty);
    };
    auto steps = [&](const CKZICBoard::Jumps &j) {
        for (int32_t i = 0; i < j.count; ++i) {
            const int32_t to = j.to[i];
            const KZIC_Stone &t = board[to];
            if (!(t.c_type > 0 && t.c_col == st.c_col)) {
                done[n] = false;
                cand[n++] = int8_t(to);
            }
        }
    };
    // The lines stop at the first piece: nothing behind it can be reached.
    auto lines = [&](int32_t first, int32_t last) {
        for (int32_t i = first; i < last; ++i) {
            const CKZICBoard::Jumps &r = CKZICBoard::kEdge.ray[from][i];
            for (int32_t k = 0; k < r.count; ++k) {
                const int32_t to = r.to[k];
                const KZIC_Stone &t = board[to];
                if (!CKZICBoard::occupied(t)) {
                    done[n] = false;
                    cand[n++] = int8_t(to);
                    continue;
                }
                if (t.c_col != st.c_col) {
                    done[n] = false;
                    cand[n++] = int8_t(to);
                }
                break;
            }
        }
    };
    switch (type) {
    case KZIC_ST_PAWN: {
        const bool white = st.c_col == KZIC_COL_WHITE;
        const int32_t d = white ? -1 : 1, ty = y + d;
        if (ty < 0 || ty > 7)
            break;
        const int32_t opp = CKZICLogicDef::get_OtherColor(st.c_col);
        const bool ahead = !is_Occupied(x, ty);
        if (ahead)
            add(x, ty, false);
        for (int32_t tx : {x - 1, x + 1}) {
            if (tx < 0 || tx > 7)
                continue;
            const KZIC_Stone &t = the_borad[tx][ty];
            if (t.c_type > 0 && t.c_col == opp) {
                add(tx, ty, false);
            } else if (y == (white ? 3 : 4) && !is_Occupied(tx, ty)) {
                KZIC_Stone ep;
                ep.c_pos = QPoint(-1, -1);
                if (go_Bing(pos, QPoint(tx, ty), false, &ep) >= 0) {
                    epAt = n;
                    epTaken = ep;
                    add(tx, ty, false);
                }
            }
        }
        if (ahead && y == (white ? 6 : 1) && !is_Occupied(x, y + 2 * d))
            add(x, y + 2 * d, false);
        break;
    }
    case KZIC_ST_ROOK: lines(0, 4); break;
    case KZIC_ST_BISHOP: lines(4, 8); break;
    case KZIC_ST_QUEEN: lines(0, 8); break;
    case KZIC_ST_KNIGHT: steps(CKZICBoard::kEdge.knightList[from]); break;
    case KZIC_ST_KING: {
        steps(CKZICBoard::kEdge.kingList[from]);
        const bool home =
            (st.c_col == KZIC_COL_BLACK && pos == QPoint(4, 0)) || (st.c_col == KZIC_COL_WHITE && pos == QPoint(4, 7));
        if (home)
            for (int32_t cx : {2, 6})
                if (temp_Legal(pos, QPoint(cx, y)))
                    add(cx, y, true);
        break;
    }
    default: return nullptr;
    }

    // A piece that shields its king from no enemy line piece uncovers nothing when it moves:
    // unless the king already stands in check, each of its targets is legal. Taking en
    // passant empties a second square, which may open the king's row, so that one is always
    // tried.
    bool trusted = false;
    if (n > 0 && type != KZIC_ST_KING)
        trusted = !is_WillLose(st.c_col) && !pinned(pos, st.c_col);
    int8_t out[32];
    int32_t kept = 0;
    const KZIC_Stone noEp{0, QPoint(-1, -1), 0};
    for (int32_t i = 0; i < n; ++i)
        if (done[i] || (trusted && i != epAt)
            || safe_After(pos, QPoint(cand[i] / 8, cand[i] % 8), i == epAt ? epTaken : noEp))
            out[kept++] = cand[i];
    if (kept == 0 && type == KZIC_ST_QUEEN)
        return nullptr;
    auto *list = new QList<QPoint>(kept);
    if (kept > 0) {
        QPoint *to = list->data();
        for (int32_t i = 0; i < kept; ++i)
            to[i] = QPoint(out[i] / 8, out[i] % 8);
    }
    return list;
}

bool TKZICBoard::is_BiHe(int32_t col)
{
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y) {
            if (the_borad[x][y].c_col != col || the_borad[x][y].c_type <= 0)
                continue;
            QList<QPoint> *l = CanMove_Stone(QPoint(x, y));
            const bool any = l && !l->isEmpty();
            delete l;
            if (any)
                return false;
        }
    return true;
}

QList<KZIC_Stone> *TKZICBoard::get_NowBoardStones() const
{
    auto *l = new QList<KZIC_Stone>;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y) {
            const KZIC_Stone &s = the_borad[x][y];
            if ((s.c_col == 1 || s.c_col == 2) && s.c_type > 0)
                l->append(KZIC_Stone{s.c_type, QPoint(x, y), s.c_col});
        }
    return l;
}

QList<KZIC_Stone> *TKZICBoard::get_NowBoardStones_NoKing(int32_t col) const
{
    auto *l = new QList<KZIC_Stone>;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y) {
            const KZIC_Stone &s = the_borad[x][y];
            if (s.c_col == col && s.c_type >= 2 && s.c_type <= 6)
                l->append(KZIC_Stone{s.c_type, QPoint(x, y), s.c_col});
        }
    return l;
}

QList<QPoint> *TKZICBoard::get_OneColAllStone(int32_t col) const
{
    if (col != KZIC_COL_WHITE && col != KZIC_COL_BLACK)
        return nullptr;
    QPoint found[64];
    int32_t n = 0;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y)
            if (the_borad[x][y].c_col == col && the_borad[x][y].c_type > 0)
                found[n++] = QPoint(x, y);
    return new QList<QPoint>(found, found + n);
}

TKZICStoneList *TKZICBoard::get_SameStone(int32_t type, int32_t col, QPoint except) const
{
    auto *l = new TKZICStoneList;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y)
            if (the_borad[x][y].c_type == type && the_borad[x][y].c_col == col && QPoint(x, y) != except)
                l->append(new TKZICStone(type, QPoint(x, y), col));
    return l;
}

void TKZICBoard::get_StoneColStr_Pgn(QPoint pos, bool &whiteFirst, QString &text) const
{
    whiteFirst = true;
    if (CKZICLogicDef::is_OnBoard(pos) && the_borad[pos.x()][pos.y()].c_col == KZIC_COL_BLACK)
        whiteFirst = false;
    text = whiteFirst ? QStringLiteral(" w ") : QStringLiteral(" b ");
}
