#include "CKZCCBoard.h"

#include <cstdlib>

namespace {
int32_t otherCol(int32_t col)
{
    return col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
}

bool inPalace(const QPoint &p, int32_t col)
{
    if (p.x() < 3 || p.x() > 5)
        return false;
    return col == KZCC_COL_BLACK ? (p.y() >= 0 && p.y() <= 2) : (p.y() >= 7 && p.y() <= 9);
}

struct OpeningPiece
{
    int32_t kind;
    int32_t id;
    int x, y;
};

// Red's pieces; black's stand on the point turned by 180 degrees with the id plus 100.
constexpr OpeningPiece kOpening[] = {
    {KZCC_ST_KING, 101, 4, 9},  {KZCC_ST_SHI, 102, 3, 9},  {KZCC_ST_SHI, 103, 5, 9},  {KZCC_ST_XIANG, 104, 2, 9},
    {KZCC_ST_XIANG, 105, 6, 9}, {KZCC_ST_MA, 106, 1, 9},   {KZCC_ST_MA, 107, 7, 9},   {KZCC_ST_CHE, 108, 0, 9},
    {KZCC_ST_CHE, 109, 8, 9},   {KZCC_ST_PAO, 110, 1, 7},  {KZCC_ST_PAO, 111, 7, 7},  {KZCC_ST_BING, 112, 0, 6},
    {KZCC_ST_BING, 113, 2, 6},  {KZCC_ST_BING, 114, 4, 6}, {KZCC_ST_BING, 115, 6, 6}, {KZCC_ST_BING, 116, 8, 6},
};
} // namespace

TKZCCBoard::TKZCCBoard()
{
    for (int x = 0; x < KZCC_BD_COLS; ++x)
        for (int y = 0; y < KZCC_BD_ROWS; ++y)
            the_borad[size_t(x * KZCC_BD_ROWS + y)].c_pos = QPoint(x, y);
    clear_Board();
}

// ---------------------------------------------------------------- positions

void TKZCCBoard::clear_Board()
{
    add_stones.clear();
    for (auto &st : the_borad)
        st.ini_StData();
    play_history.clear_allcont();
    Have_King_R = Have_King_B = false;
    REDJIANG_POS = BKJIANG_POS = QPoint(-1, -1);
    AddStCt_Rd_Shi = AddStCt_Rd_Xiang = AddStCt_Rd_Ma = AddStCt_Rd_Che = AddStCt_Rd_Pao = AddStCt_Rd_Bing = 0;
    AddStCt_Bk_Shi = AddStCt_Bk_Xiang = AddStCt_Bk_Ma = AddStCt_Bk_Che = AddStCt_Bk_Pao = AddStCt_Bk_Bing = 0;
    Be_SysJdg_AllRd = false;
    LastStp_ChkOrEt = 0;
}

void TKZCCBoard::ini_StoneToBoard()
{
    clear_Board();
    for (const auto &p : kOpening) {
        CSCCStone &r = at(QPoint(p.x, p.y));
        r.c_type = p.kind;
        r.c_col = KZCC_COL_RED;
        r.c_id = p.id;
        CSCCStone &b = at(QPoint(KZCC_BD_COLS - 1 - p.x, KZCC_BD_ROWS - 1 - p.y));
        b.c_type = p.kind;
        b.c_col = KZCC_COL_BLACK;
        b.c_id = p.id + 100;
    }
    REDJIANG_POS = QPoint(4, 9);
    BKJIANG_POS = QPoint(4, 0);
    Have_King_R = Have_King_B = true;
}

void TKZCCBoard::ini_BoardByAddStones(const KZCCStoneList *stlist)
{
    clear_Board();
    Be_SysJdg_AllRd = true;
    if (!stlist)
        return;
    for (const CSCCStone &st : *stlist) {
        // Lists come from records and messages: only real colours and kinds on the board.
        if (!kzcc_OnBoard(st.c_pos) || (st.c_col != KZCC_COL_RED && st.c_col != KZCC_COL_BLACK)
            || st.c_type < KZCC_ST_KING || st.c_type > KZCC_ST_BING)
            continue;
        at(st.c_pos) = st;
        if (st.c_type == KZCC_ST_KING) {
            if (st.c_col == KZCC_COL_RED) {
                REDJIANG_POS = st.c_pos;
                Have_King_R = true;
            } else {
                BKJIANG_POS = st.c_pos;
                Have_King_B = true;
            }
        }
    }
}

bool TKZCCBoard::can_AddKingAt(const QPoint &pos, int32_t col) const
{
    if (!inPalace(pos, col))
        return false;
    if (col == KZCC_COL_RED)
        return !Have_King_R && REDJIANG_POS == QPoint(-1, -1);
    return !Have_King_B && BKJIANG_POS == QPoint(-1, -1);
}

bool TKZCCBoard::can_AddShiAt(const QPoint &pos, int32_t col) const
{
    const int ry = col == KZCC_COL_BLACK ? pos.y() : KZCC_BD_ROWS - 1 - pos.y(); // row from the own edge
    const int x = pos.x();
    return ((x == 3 || x == 5) && (ry == 0 || ry == 2)) || (x == 4 && ry == 1);
}

bool TKZCCBoard::can_AddXiangAt(const QPoint &pos, int32_t col) const
{
    const int ry = col == KZCC_COL_BLACK ? pos.y() : KZCC_BD_ROWS - 1 - pos.y();
    return pos.x() % 2 == 0 && (ry == 0 || ry == 2 || ry == 4);
}

bool TKZCCBoard::can_AddBingAt(const QPoint &pos, int32_t col) const
{
    const bool black = col == KZCC_COL_BLACK;
    const int ry = black ? pos.y() : KZCC_BD_ROWS - 1 - pos.y();
    if (ry >= 5)
        return true; // over the river: anywhere
    if (ry < 3 || pos.x() % 2 != 0)
        return false;
    // Rows 3 and 4 of a file hold at most the one soldier that started there.
    const int otherRy = ry == 3 ? 4 : 3;
    const QPoint other(pos.x(), black ? otherRy : KZCC_BD_ROWS - 1 - otherRy);
    const CSCCStone &o = at(other);
    return !(o.is_Occupied() && o.c_col == col && o.c_type == KZCC_ST_BING);
}

int32_t TKZCCBoard::add_OneStoneInBD(const CSCCStone *st, const QPoint &pos)
{
    if (!st || !kzcc_OnBoard(pos) || st->c_type < 1 || st->c_type > KZCC_ST_BING)
        return 0;
    const int32_t col = st->c_col;
    if (col != KZCC_COL_RED && col != KZCC_COL_BLACK)
        return 0;
    if (at(pos).is_Occupied())
        return 0;
    bool ok = true;
    switch (st->c_type) {
    case KZCC_ST_KING: ok = can_AddKingAt(pos, col); break;
    case KZCC_ST_SHI: ok = can_AddShiAt(pos, col); break;
    case KZCC_ST_XIANG: ok = can_AddXiangAt(pos, col); break;
    case KZCC_ST_BING: ok = can_AddBingAt(pos, col); break;
    default: break;
    }
    if (!ok)
        return 0;
    CSCCStone placed(st);
    placed.c_pos = pos;
    at(pos) = placed;
    add_stones.append(placed);
    if (st->c_type == KZCC_ST_KING) {
        kingPos(col) = pos;
        (col == KZCC_COL_RED ? Have_King_R : Have_King_B) = true;
    }
    return 1;
}

CSCCStone TKZCCBoard::del_LastAddOneStone()
{
    if (add_stones.isEmpty())
        return CSCCStone();
    CSCCStone last = add_stones.takeLast();
    if (!kzcc_OnBoard(last.c_pos)) {
        last.c_type = -1;
        last.c_pos = QPoint(-1, -1);
        last.c_col = -1;
        return last;
    }
    CSCCStone &pt = at(last.c_pos);
    // Only the piece that was placed there is taken away, never one that came later.
    if (pt.c_type == last.c_type && pt.c_col == last.c_col && pt.c_id == last.c_id) {
        pt.c_type = -1;
        pt.c_col = -1;
        if (last.c_type == KZCC_ST_KING && kingPos(last.c_col) == last.c_pos) {
            (last.c_col == KZCC_COL_RED ? Have_King_R : Have_King_B) = false;
            kingPos(last.c_col) = QPoint(-1, -1);
        }
    }
    return last;
}

int32_t TKZCCBoard::is_ValidAddStones() const
{
    if (!Have_King_R || !Have_King_B)
        return -2;
    if (is_MianJiang())
        return -1;
    return 1;
}

KZCCStoneList TKZCCBoard::get_NowBoardStones()
{
    KZCCStoneList out;
    for (int x = 0; x < KZCC_BD_COLS; ++x)
        for (int y = 0; y < KZCC_BD_ROWS; ++y) {
            CSCCStone &st = at(QPoint(x, y));
            if ((st.c_col == KZCC_COL_RED || st.c_col == KZCC_COL_BLACK) && st.c_type > 0) {
                st.c_pos = QPoint(x, y);
                out.append(st);
            }
        }
    return out;
}

void TKZCCBoard::get_OneColAllStone(int32_t stcol, QList<QPoint> *dstlist) const
{
    if (!dstlist)
        return;
    dstlist->clear();
    if (stcol != KZCC_COL_RED && stcol != KZCC_COL_BLACK)
        return;
    for (int x = 0; x < KZCC_BD_COLS; ++x)
        for (int y = 0; y < KZCC_BD_ROWS; ++y) {
            const CSCCStone &st = the_borad[size_t(x * KZCC_BD_ROWS + y)];
            if (st.c_col == stcol && st.c_type >= KZCC_ST_KING && st.c_type <= KZCC_ST_BING)
                dstlist->append(QPoint(x, y));
        }
}

CSCCStone TKZCCBoard::get_StoneAt(const QPoint &pos) const
{
    if (!kzcc_OnBoard(pos))
        return CSCCStone();
    return at(pos);
}

// ---------------------------------------------------------------- validators

int32_t TKZCCBoard::count_Between(const QPoint &a, const QPoint &b) const
{
    const int dx = (b.x() > a.x()) - (b.x() < a.x());
    const int dy = (b.y() > a.y()) - (b.y() < a.y());
    int32_t n = 0;
    for (QPoint p = a + QPoint(dx, dy); p != b; p += QPoint(dx, dy))
        if (at(p).is_Occupied())
            ++n;
    return n;
}

// The movement rule of the kind alone: -1 refused, else 4, 2 or 1 by the target's content.
int32_t TKZCCBoard::chk_Rules(int32_t kind, const QPoint &src, const QPoint &dst) const
{
    if (!kzcc_OnBoard(src) || !kzcc_OnBoard(dst) || src == dst)
        return -1;
    const CSCCStone &s = at(src);
    const CSCCStone &t = at(dst);
    if (!s.is_Occupied() || s.c_type != kind)
        return -1;
    const bool targetOpp = t.is_Occupied();
    if (targetOpp && t.c_col == s.c_col)
        return -1;
    const int dx = dst.x() - src.x(), dy = dst.y() - src.y();
    const int ax = std::abs(dx), ay = std::abs(dy);
    const int32_t col = s.c_col;
    switch (kind) {
    case KZCC_ST_KING:
        if (ax + ay != 1 || !inPalace(dst, col))
            return -1;
        break;
    case KZCC_ST_SHI:
        if (ax != 1 || ay != 1 || !inPalace(dst, col))
            return -1;
        break;
    case KZCC_ST_XIANG:
        if (ax != 2 || ay != 2 || at(QPoint(src.x() + dx / 2, src.y() + dy / 2)).is_Occupied())
            return -1;
        if (col == KZCC_COL_BLACK ? dst.y() > 4 : dst.y() < 5)
            return -1;
        break;
    case KZCC_ST_MA: {
        QPoint leg;
        if (ax == 2 && ay == 1)
            leg = QPoint(src.x() + dx / 2, src.y());
        else if (ax == 1 && ay == 2)
            leg = QPoint(src.x(), src.y() + dy / 2);
        else
            return -1;
        if (at(leg).is_Occupied())
            return -1;
        break;
    }
    case KZCC_ST_CHE:
        if ((ax != 0 && ay != 0) || count_Between(src, dst) != 0)
            return -1;
        break;
    case KZCC_ST_PAO: {
        if (ax != 0 && ay != 0)
            return -1;
        const int32_t screens = count_Between(src, dst);
        if (screens == 0 ? targetOpp : (screens != 1 || !targetOpp))
            return -1;
        break;
    }
    case KZCC_ST_BING: {
        const int fwd = col == KZCC_COL_RED ? -1 : 1;
        const bool crossed = col == KZCC_COL_RED ? src.y() <= 4 : src.y() >= 5;
        const bool forward = dx == 0 && dy == fwd;
        const bool sideways = crossed && dy == 0 && ax == 1;
        if (!forward && !sideways)
            return -1;
        break;
    }
    default: return -1;
    }
    if (!targetOpp)
        return KZCC_MV_NORMAL;
    if (t.c_type == KZCC_ST_KING && kind != KZCC_ST_KING && kind != KZCC_ST_SHI && kind != KZCC_ST_XIANG)
        return KZCC_MV_KILLKING;
    return KZCC_MV_EAT;
}

int32_t TKZCCBoard::chk_Finish(int32_t kind, const QPoint &src, const QPoint &dst, bool apply)
{
    const int32_t r = chk_Rules(kind, src, dst);
    if (r < 0 || !apply)
        return r;
    CSCCStone &s = at(src);
    CSCCStone &t = at(dst);
    const int32_t col = s.c_col;
    t.c_type = s.c_type;
    t.c_col = s.c_col;
    t.c_id = s.c_id;
    s.ini_StData();
    if (kind == KZCC_ST_KING) {
        kingPos(col) = dst;
        return r;
    }
    if (r == KZCC_MV_KILLKING || kind == KZCC_ST_SHI || kind == KZCC_ST_XIANG)
        return r;
    const QPoint &oppKing = col == KZCC_COL_RED ? BKJIANG_POS : REDJIANG_POS;
    if (chk_Rules(kind, dst, oppKing) == KZCC_MV_KILLKING)
        return KZCC_MV_CHECK;
    return r;
}

int32_t TKZCCBoard::chk_KingMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_KING, src, dst, apply);
}
int32_t TKZCCBoard::chk_ShiMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_SHI, src, dst, apply);
}
int32_t TKZCCBoard::chk_XiangMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_XIANG, src, dst, apply);
}
int32_t TKZCCBoard::chk_MaMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_MA, src, dst, apply);
}
int32_t TKZCCBoard::chk_CheMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_CHE, src, dst, apply);
}
int32_t TKZCCBoard::chk_PaoMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_PAO, src, dst, apply);
}
int32_t TKZCCBoard::chk_BingMove(const QPoint &src, const QPoint &dst, bool apply)
{
    return chk_Finish(KZCC_ST_BING, src, dst, apply);
}

int32_t TKZCCBoard::chk_ByKind(int32_t kind, const QPoint &src, const QPoint &dst, bool apply)
{
    switch (kind) {
    case KZCC_ST_KING: return chk_KingMove(src, dst, apply);
    case KZCC_ST_SHI: return chk_ShiMove(src, dst, apply);
    case KZCC_ST_XIANG: return chk_XiangMove(src, dst, apply);
    case KZCC_ST_MA: return chk_MaMove(src, dst, apply);
    case KZCC_ST_CHE: return chk_CheMove(src, dst, apply);
    case KZCC_ST_PAO: return chk_PaoMove(src, dst, apply);
    case KZCC_ST_BING: return chk_BingMove(src, dst, apply);
    default: return -1;
    }
}

int32_t TKZCCBoard::try_StoneMove(const QPoint &src, const QPoint &dst) const
{
    if (!kzcc_OnBoard(src))
        return -1;
    const CSCCStone &s = at(src);
    if (!s.is_Occupied() || s.c_type == KZCC_ST_KING)
        return -1;
    return chk_Rules(s.c_type, src, dst);
}

// ---------------------------------------------------------------- attack tests

bool TKZCCBoard::is_MianJiang() const
{
    return kings_FacingIf(-1, -1);
}

// Whether the kings face each other once the point emptied (an index, or -1) is empty and
// the point filled (or -1) holds a piece; the kings stay where they are.
bool TKZCCBoard::kings_FacingIf(int emptied, int filled) const
{
    // Judged only with red's king in its palace rows and black's above it, as the other
    // player's client judges it, even for a loaded position with kings elsewhere.
    const QPoint &r = REDJIANG_POS, &b = BKJIANG_POS;
    if (r.x() <= 2 || r.y() <= 6 || b.x() <= 2 || b.y() < 0 || r.x() != b.x() || b.y() >= r.y())
        return false;
    if (!kzcc_OnBoard(r) || !kzcc_OnBoard(b))
        return false; // a loaded position never puts a king off the board; guard the reads
    const int base = r.x() * KZCC_BD_ROWS;
    for (int i = base + b.y() + 1; i < base + r.y(); ++i)
        if (i == filled || (i != emptied && the_borad[size_t(i)].is_Occupied()))
            return false;
    return true;
}

bool TKZCCBoard::is_WillLose(int32_t jgcol) const
{
    if (jgcol != KZCC_COL_RED && jgcol != KZCC_COL_BLACK)
        return false;
    const QPoint king = jgcol == KZCC_COL_RED ? REDJIANG_POS : BKJIANG_POS;
    // Only a king on the palace files counts as attackable, as the other player's client
    // has it; a loaded position may put one elsewhere.
    if (king.x() < 3 || king.x() > 5 || !kzcc_OnBoard(king))
        return false;
    return is_KingAttacked(king, otherCol(jgcol));
}

namespace ckzccboard {
// Per point: the points of its four lines outwards (ended by -1) and the horse points that
// reach it with their legs; point indices x * 10 + y.
struct AttackTables
{
    int8_t ray[KZCC_BD_SIZE][4][KZCC_BD_ROWS];
    int8_t horse[KZCC_BD_SIZE][8][2];
    int8_t horses[KZCC_BD_SIZE];

    AttackTables()
    {
        static constexpr int kDx[4] = {1, -1, 0, 0};
        static constexpr int kDy[4] = {0, 0, 1, -1};
        static constexpr int kHx[8] = {2, -2, 2, -2, 1, -1, 1, -1};
        static constexpr int kHy[8] = {1, 1, -1, -1, 2, 2, -2, -2};
        for (int x = 0; x < KZCC_BD_COLS; ++x)
            for (int y = 0; y < KZCC_BD_ROWS; ++y) {
                const int i = x * KZCC_BD_ROWS + y;
                for (int d = 0; d < 4; ++d) {
                    int n = 0;
                    for (int px = x + kDx[d], py = y + kDy[d]; kzcc_OnBoard(px, py); px += kDx[d], py += kDy[d])
                        ray[i][d][n++] = int8_t(px * KZCC_BD_ROWS + py);
                    ray[i][d][n] = -1;
                }
                // a horse at (x - dx, y - dy) with its leg one step from it along the long side
                horses[i] = 0;
                for (int h = 0; h < 8; ++h) {
                    const int hx = x - kHx[h], hy = y - kHy[h];
                    if (!kzcc_OnBoard(hx, hy))
                        continue;
                    const int lx = hx + (kHx[h] == 2 || kHx[h] == -2 ? kHx[h] / 2 : 0);
                    const int ly = hy + (kHy[h] == 2 || kHy[h] == -2 ? kHy[h] / 2 : 0);
                    horse[i][horses[i]][0] = int8_t(hx * KZCC_BD_ROWS + hy);
                    horse[i][horses[i]][1] = int8_t(lx * KZCC_BD_ROWS + ly);
                    ++horses[i];
                }
            }
    }
};

const AttackTables &attackTables()
{
    static const AttackTables t;
    return t;
}
} // namespace ckzccboard

// Whether a horse, chariot, cannon or soldier of the colour opp could take the king on the
// point under its movement rule. Looked for from the king outwards: the first piece on each
// line (chariot), the second (cannon), the eight horse points with their legs, the soldiers'
// points.
bool TKZCCBoard::is_KingAttacked(const QPoint &king, int32_t opp) const
{
    const CSCCStone &k = at(king);
    if (!k.is_Occupied() || k.c_type != KZCC_ST_KING || k.c_col == opp)
        return false;
    const ckzccboard::AttackTables &t = ckzccboard::attackTables();
    const int ki = idx(king);
    const auto occupied = [this](int i) { return the_borad[size_t(i)].is_Occupied(); };
    const auto isOpp = [this, opp](int i, int32_t kind) {
        const CSCCStone &s = the_borad[size_t(i)];
        return s.c_type == kind && s.c_col == opp && s.is_Occupied();
    };
    for (const int8_t *r : t.ray[ki]) {
        while (*r >= 0 && !occupied(*r))
            ++r;
        if (*r < 0)
            continue;
        if (isOpp(*r, KZCC_ST_CHE))
            return true;
        ++r;
        while (*r >= 0 && !occupied(*r))
            ++r;
        if (*r >= 0 && isOpp(*r, KZCC_ST_PAO))
            return true;
    }
    for (int h = 0; h < t.horses[ki]; ++h)
        if (isOpp(t.horse[ki][h][0], KZCC_ST_MA) && !occupied(t.horse[ki][h][1]))
            return true;
    const int kx = king.x(), ky = king.y();
    const int fwd = opp == KZCC_COL_RED ? -1 : 1;
    if (kzcc_OnBoard(kx, ky - fwd) && isOpp(ki - fwd, KZCC_ST_BING))
        return true;
    const bool crossed = opp == KZCC_COL_RED ? ky <= 4 : ky >= 5; // the soldier's row is the king's
    if (crossed) {
        if (kx > 0 && isOpp(ki - KZCC_BD_ROWS, KZCC_ST_BING))
            return true;
        if (kx + 1 < KZCC_BD_COLS && isOpp(ki + KZCC_BD_ROWS, KZCC_ST_BING))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- generators

// Makes the move for a moment and tells whether it leaves the own king safe.
bool TKZCCBoard::is_LegalAfter(const QPoint &src, const QPoint &dst)
{
    CSCCStone &s = at(src);
    CSCCStone &t = at(dst);
    const CSCCStone keepS = s, keepT = t;
    const int32_t col = s.c_col;
    const bool king = s.c_type == KZCC_ST_KING;
    t.c_type = s.c_type;
    t.c_col = s.c_col;
    t.c_id = s.c_id;
    s.ini_StData();
    if (king)
        kingPos(col) = dst;
    const bool ok = !is_WillLose(col) && !is_MianJiang();
    s = keepS;
    t = keepT;
    if (king)
        kingPos(col) = src;
    return ok;
}

// The same answer as is_LegalAfter. kingSafe tells that the mover's king is not attacked
// before the move: then a move of another piece that neither leaves the king's lines and
// horse legs nor puts a piece on its lines cannot expose it, and only the facing kings are
// left to look at.
bool TKZCCBoard::is_LegalMove(const QPoint &src, const QPoint &dst, bool kingSafe)
{
    const CSCCStone &s = at(src);
    if (!kingSafe || s.c_type == KZCC_ST_KING)
        return is_LegalAfter(src, dst);
    const QPoint &k = kingPos(s.c_col);
    const int ax = std::abs(src.x() - k.x()), ay = std::abs(src.y() - k.y());
    if (ax == 0 || ay == 0 || (ax == 1 && ay == 1) || dst == k)
        return is_LegalAfter(src, dst);
    const bool filled = !at(dst).is_Occupied();
    if (filled && (dst.x() == k.x() || dst.y() == k.y()))
        return is_LegalAfter(src, dst);
    return !kings_FacingIf(idx(src), filled ? idx(dst) : -1);
}

bool TKZCCBoard::gen_Targets(const QPoint &pos, int32_t kind, const QPoint *cands, int count, QList<QPoint> *pts)
{
    if (!kzcc_OnBoard(pos) || !at(pos).is_Occupied() || at(pos).c_type != kind)
        return false;
    const bool kingSafe = !is_WillLose(at(pos).c_col);
    for (int i = 0; i < count; ++i) {
        const QPoint dst = pos + cands[i];
        if (chk_Rules(kind, pos, dst) < 0 || !is_LegalMove(pos, dst, kingSafe))
            continue;
        if (!pts)
            return true; // one is enough
        pts->append(dst);
    }
    return pts ? true : false;
}

bool TKZCCBoard::gen_Lines(const QPoint &pos, int32_t kind, QList<QPoint> *pts)
{
    if (!kzcc_OnBoard(pos) || !at(pos).is_Occupied() || at(pos).c_type != kind)
        return false;
    const int32_t col = at(pos).c_col;
    const bool kingSafe = !is_WillLose(col);
    static constexpr int kDx[4] = {1, -1, 0, 0};
    static constexpr int kDy[4] = {0, 0, 1, -1};
    const auto tryTarget = [&](int x, int y) {
        const QPoint dst(x, y);
        if (!is_LegalMove(pos, dst, kingSafe))
            return false;
        if (pts)
            pts->append(dst);
        return !pts; // with no list one is enough
    };
    for (int d = 0; d < 4; ++d) {
        // Each line is walked once: the empty points, then what stops the piece.
        int x = pos.x() + kDx[d], y = pos.y() + kDy[d];
        for (; kzcc_OnBoard(x, y) && !at(QPoint(x, y)).is_Occupied(); x += kDx[d], y += kDy[d])
            if (tryTarget(x, y))
                return true;
        if (!kzcc_OnBoard(x, y))
            continue;
        if (kind == KZCC_ST_PAO) {
            // jumps the screen to the first piece behind it
            x += kDx[d];
            y += kDy[d];
            while (kzcc_OnBoard(x, y) && !at(QPoint(x, y)).is_Occupied()) {
                x += kDx[d];
                y += kDy[d];
            }
            if (!kzcc_OnBoard(x, y))
                continue;
        }
        if (at(QPoint(x, y)).c_col != col && tryTarget(x, y))
            return true;
    }
    return pts ? true : false;
}

namespace {
const QPoint kOrtho[4] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
const QPoint kDiag1[4] = {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)};
const QPoint kDiag2[4] = {QPoint(2, 2), QPoint(-2, 2), QPoint(2, -2), QPoint(-2, -2)};
const QPoint kHorse[8] = {QPoint(2, 1), QPoint(-2, 1), QPoint(2, -1), QPoint(-2, -1),
                          QPoint(1, 2), QPoint(-1, 2), QPoint(1, -2), QPoint(-1, -2)};
} // namespace

bool TKZCCBoard::get_KingCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Targets(pos, KZCC_ST_KING, kOrtho, 4, &pts);
}
bool TKZCCBoard::get_ShiCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Targets(pos, KZCC_ST_SHI, kDiag1, 4, &pts);
}
bool TKZCCBoard::get_XiangCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Targets(pos, KZCC_ST_XIANG, kDiag2, 4, &pts);
}
bool TKZCCBoard::get_MaCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Targets(pos, KZCC_ST_MA, kHorse, 8, &pts);
}
bool TKZCCBoard::get_CheCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Lines(pos, KZCC_ST_CHE, &pts);
}
bool TKZCCBoard::get_PaoCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Lines(pos, KZCC_ST_PAO, &pts);
}
bool TKZCCBoard::get_BingCanGoPts(const QPoint &pos, QList<QPoint> &pts)
{
    return gen_Targets(pos, KZCC_ST_BING, kOrtho, 4, &pts);
}

// Targets of whatever stands on the point; with no list, whether there is at least one.
bool TKZCCBoard::collect_StoneTargets(const QPoint &pos, QList<QPoint> *pts)
{
    if (!kzcc_OnBoard(pos))
        return false;
    const int32_t kind = at(pos).c_type;
    switch (kind) {
    case KZCC_ST_KING:
    case KZCC_ST_BING: return gen_Targets(pos, kind, kOrtho, 4, pts);
    case KZCC_ST_SHI: return gen_Targets(pos, kind, kDiag1, 4, pts);
    case KZCC_ST_XIANG: return gen_Targets(pos, kind, kDiag2, 4, pts);
    case KZCC_ST_MA: return gen_Targets(pos, kind, kHorse, 8, pts);
    case KZCC_ST_CHE:
    case KZCC_ST_PAO: return gen_Lines(pos, kind, pts);
    default: return false;
    }
}

QList<QPoint> TKZCCBoard::get_StoneCanGoPts(const QPoint &pos)
{
    QList<QPoint> pts;
    pts.reserve(17); // a chariot's most; one allocation per piece
    collect_StoneTargets(pos, &pts);
    return pts;
}

bool TKZCCBoard::has_AnyLegalMove(int32_t stcol)
{
    QList<QPoint> own;
    get_OneColAllStone(stcol, &own);
    for (const QPoint &p : own)
        if (collect_StoneTargets(p, nullptr))
            return true;
    return false;
}

void TKZCCBoard::get_AtkStoneIds(const QPoint &pos, const QList<QPoint> *pts, QList<int32_t> *ids, bool withKing) const
{
    if (!pts || pts->isEmpty() || !ids)
        return;
    for (const QPoint &p : *pts) {
        if (!kzcc_OnBoard(p))
            continue;
        const CSCCStone &t = at(p);
        if (t.c_type == KZCC_ST_KING && !withKing)
            continue;
        if (try_StoneMove(pos, p) >= 0 && is_ValidStoneId(t.c_id))
            ids->append(t.c_id);
    }
}

// ---------------------------------------------------------------- play and take back

void TKZCCBoard::append_Move(const CSCCMovPs &mv, const CSCCStone &former)
{
    play_history.stone_movs.append(mv);
    play_history.dead_rec.append(former);
}

int32_t TKZCCBoard::go_Stone(const QPoint &scpos, const QPoint &dstpos)
{
    if (!Have_King_R || !Have_King_B || !kzcc_OnBoard(scpos) || !kzcc_OnBoard(dstpos))
        return KZCC_MV_ILLEGAL;
    const CSCCStone srcKeep = at(scpos);
    if (srcKeep.c_col < 1 || srcKeep.c_type < 1)
        return KZCC_MV_ILLEGAL;
    const CSCCStone dstKeep = at(dstpos);
    const int32_t col = srcKeep.c_col;
    const int32_t opp = otherCol(col);

    int32_t rst = chk_ByKind(srcKeep.c_type, scpos, dstpos, true);
    if (rst < 0)
        return KZCC_MV_ILLEGAL;

    CSCCMovPs mv(scpos, dstpos);
    if (rst == KZCC_MV_KILLKING) {
        mv.eat_st = dstKeep.c_id;
        append_Move(mv, dstKeep);
        LastStp_ChkOrEt = int32_t(play_history.stone_movs.size());
        (dstKeep.c_col == KZCC_COL_RED ? Have_King_R : Have_King_B) = false;
        return KZCC_MV_KILLKING;
    }

    if (is_MianJiang() || is_WillLose(col)) {
        at(scpos) = srcKeep;
        at(dstpos) = dstKeep;
        if (srcKeep.c_type == KZCC_ST_KING)
            kingPos(col) = scpos;
        return KZCC_MV_ILLEGAL;
    }

    QList<QPoint> oppPts;
    get_OneColAllStone(opp, &oppPts);
    QList<int32_t> chased;
    get_AtkStoneIds(dstpos, &oppPts, &chased, false);

    bool reply = false;
    for (const QPoint &p : oppPts)
        if (collect_StoneTargets(p, nullptr)) {
            reply = true;
            break;
        }
    if (!reply) {
        // Mate or no move at all: the record holds the two points only, as the other
        // player's client writes it (no check flag, no capture, no chased pieces).
        append_Move(mv, dstKeep);
        LastStp_ChkOrEt = int32_t(play_history.stone_movs.size());
        return KZCC_MV_NOREPLY;
    }

    mv.atk_st = chased;
    mv.is_chk = rst == KZCC_MV_CHECK || is_WillLose(opp);
    mv.eat_st = dstKeep.is_RealStone() ? dstKeep.c_id : 0;
    if (mv.is_chk)
        rst = KZCC_MV_CHECK;
    append_Move(mv, dstKeep);
    if (mv.is_chk || is_ValidStoneId(mv.eat_st))
        LastStp_ChkOrEt = int32_t(play_history.stone_movs.size());

    CSCCMovPs &rec = play_history.stone_movs.last();
    const int32_t code = get_MvRuleInfo(rec.mv_rule_pmt, rec.mv_rule_rst);
    rec.mv_rule_sysjdg = code;
    if (code >= KZCC_JDG_LPGT)
        return KZCC_MV_RULELOSE;
    if (code >= KZCC_JDG_DPLP)
        return KZCC_MV_RULEDRAW;
    return rst;
}

bool TKZCCBoard::go_OneBackSt(QPoint &dstpos, QPoint &srspos, CSCCStone *dstst, CSCCStone *srcst, CSCCMovPs *lstmv)
{
    auto &mvs = play_history.stone_movs;
    auto &dead = play_history.dead_rec;
    if (mvs.isEmpty() || dead.isEmpty() || mvs.size() != dead.size())
        return false;
    if (!kzcc_OnBoard(mvs.last().src_pos) || !kzcc_OnBoard(mvs.last().dst_pos))
        return false; // a record go_Stone never writes
    const CSCCMovPs m = mvs.takeLast();
    const CSCCStone d = dead.takeLast();
    CSCCStone captured = d;
    CSCCStone moved = at(m.dst_pos);
    captured.c_pos = m.dst_pos;
    moved.c_pos = m.src_pos;
    dstpos = m.dst_pos;
    srspos = m.src_pos;

    at(m.dst_pos) = captured;
    at(m.src_pos) = moved;
    if (moved.c_type == KZCC_ST_KING && moved.is_Occupied())
        kingPos(moved.c_col) = m.src_pos;
    if (captured.c_type == KZCC_ST_KING && captured.is_Occupied()) {
        (captured.c_col == KZCC_COL_RED ? Have_King_R : Have_King_B) = true;
        kingPos(captured.c_col) = m.dst_pos;
    }
    if (dstst)
        *dstst = captured;
    if (srcst)
        *srcst = moved;
    if (lstmv && !mvs.isEmpty())
        lstmv->set_MvData(&mvs.last());
    // LastStp_ChkOrEt stays: both clients count the no-capture rule from the same mark,
    // which a take-back does not move.
    return true;
}

bool TKZCCBoard::go_OneBackSt()
{
    QPoint a, b;
    return go_OneBackSt(a, b);
}
