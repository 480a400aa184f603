/*
 * Keeps a 10 by 10 draughts position, lists a side's moves under the compulsory longest capture,
 * and plays or takes back moves. parse_StMov fills the move lists through gen_Masks, on bit masks
 * and a padded cell array, or through gen_Scan, on the stones themselves. The doMvStn functions
 * check a move against these lists, change the_board, carry the change into the shadow copy with
 * touch_Square, append to play_history and, if asked, generate for the other side. Making or
 * undoing a move empties the lists, so queries need a generation first. The history length picks
 * the slot where lists are kept for reuse.
 */
#include "CKZPDBoard.h"

#include "CKZPDQiPu.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>

using namespace CKZPDLogicDef;

namespace {
// Direction orders of the searches; they decide the order of the listed captures.
const QPoint kDirTest[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Must stay in step with kKingRootStep: the order in which a king's first captures are tried sets
// the order of the records, and both generators have to agree on it.
const QPoint kDirKingRoot[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// Order of a king's plain destinations, used by get_PlainDsts and get_NowLegalMoves so that both
// list them alike.
const QPoint kDirKingMove[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// get_PdnNum inline: it runs on every move made and taken back.
inline int32_t squareNum(const QPoint &pt)
{
    const int32_t x = pt.x(), y = pt.y();
    if (!is_PdBdPt(x, y))
        return 0;
    // Rows with even y have their playing squares at odd x, rows with odd y at even x: (1, 0)
    // gives 1, (9, 0) gives 5, (0, 1) gives 6 and (8, 9) gives 50. A light square still gets a
    // number, (2, 0) gives 1 as well, so test the square's colour first where it matters.
    return y % 2 != 0 ? 5 * y + (x / 2 + 1) : 5 * y + (x + 1) / 2;
}
} // namespace

namespace CKZPDBoard {
using TMask = unsigned __int128;
// Bit of a board index (x * 10 + y) and back; a gap bit at y = 10 ends each column.
constexpr int32_t bitOf(int32_t i)
{
    // Index 57, x = 5 and y = 7, becomes bit 5 * 11 + 7 = 62. The last square, index 99, becomes
    // bit 108, so the board fits in 128 bits.
    return (i / 10) * 11 + i % 10;
}
constexpr int32_t indexOf(int32_t b)
{
    // Inverse of bitOf for board bits: 62 / 11 = 5 and 62 % 11 = 7 give 57 again. The gap bit 10
    // would give index 10, a real square, so gap bits must be kept out.
    return (b / 11) * 10 + b % 11;
}
constexpr std::array<uint8_t, 128> indexTable()
{
    // Gap bits and bits from 110 up map to 0, which is also the index of a corner square. The
    // table gives no sign of a bad bit, so look up board bits only.
    std::array<uint8_t, 128> t{};
    for (int32_t b = 0; b < 128; ++b)
        t[size_t(b)] = uint8_t(b % 11 < 10 && indexOf(b) < 100 ? indexOf(b) : 0);
    return t;
}
constexpr std::array<uint8_t, 128> kIndexOf = indexTable();
constexpr TMask one(int32_t b)
{
    return TMask(1) << b;
}
constexpr TMask validMask()
{
    // The gap bits stay clear, so a mask of free squares cut with kValid shows no free square
    // beyond an edge.
    TMask m = 0;
    for (int32_t i = 0; i < 100; ++i)
        m |= one(bitOf(i));
    return m;
}
constexpr TMask kValid = validMask();
// Spare cells in front of bit 0. The largest step is 12 bits, so a look two steps below bit 0
// reaches -24 and still falls inside the array.
constexpr int32_t kCellBase = 26;
// Value of the cells outside the board. It is not 0, so runs over free squares stop there, and it
// must differ from both colour values or the edge would pass for a piece.
constexpr uint8_t kCellOff = 3;
inline bool has(TMask m, int32_t b)
{
    // The cast turns a negative bit into a large number, so a square off the low end answers false
    // instead of shifting by a negative count.
    return unsigned(b) < 128u && ((m >> b) & 1) != 0;
}
// The mask moved by o bits: the square s of the result holds what s - o held.
inline TMask shift(TMask m, int32_t o)
{
    return o >= 0 ? m << o : m >> -o;
}
template <class F> inline void forBits(TMask m, F f)
{
    // Lowest bit first and the low half before the high half: squares come in board index order,
    // the order in which gen_Scan walks the_board.
    for (uint64_t lo = uint64_t(m); lo; lo &= lo - 1)
        f(int32_t(__builtin_ctzll(lo)));
    for (uint64_t hi = uint64_t(m >> 64); hi; hi &= hi - 1)
        f(64 + int32_t(__builtin_ctzll(hi)));
}
inline QPoint pointOf(int32_t b)
{
    return QPoint(b / 11, b % 11);
}
// kDirTest and kDirKingRoot as bit steps.
constexpr int32_t kTestStep[4] = {-12, 10, -10, 12};
// Each entry is 11 * dx + dy of the direction at the same place in the point table: (-1, -1) gives
// -12, (1, -1) gives 10. Changing one table alone would put the two generators' captures in
// different orders.
constexpr int32_t kKingRootStep[4] = {-12, -10, 12, 10};

// The capture search on masks: the same paths in the same order as the scanning search, with
// nothing allocated. A path is a record of that search: the first branch at a fork goes on in
// the record, every other branch opens a new record when it is taken; the longest records are
// kept as leaves.
struct TCapSearch
{
    const uint8_t *cell = nullptr; // at bit 0; the mover's own square free
    uint8_t foe = 0;
    // Pieces taken so far on this path. Their cells stay filled, so they still block the way; this
    // mask is what stops them being jumped again.
    TMask taken = 0;
    bool empty(int32_t b) const { return cell[b] == 0; }
    bool enemy(int32_t b) const { return cell[b] == foe; }
    uint8_t src = 0;
    int32_t n = 0;
    // A piece that can be taken has a square behind it, so it stands off the edge. The inner 8 by
    // 8 area has 32 playing squares, which bounds the length of a path.
    uint8_t eats[32] = {}, stops[32] = {};
    // Key of the next branch record. search_Captures starts it above the keys of the first
    // records, so sorting by key gives the first records in piece order, then the branches in the
    // order they were opened.
    uint32_t next_alt = 0;
    // Longest capture so far over the pieces searched with this object, not just the current one,
    // because the longest-capture rule holds for the whole side.
    int32_t best = 0;
    std::vector<TKZPDBoard::TCapLeaf> *leaves = nullptr;

    void add_Leaf(uint32_t key, const uint8_t *nm, int32_t nnm)
    {
        // With leaves of 2 pieces kept, one of 3 clears them, and later ones of 2 are ignored. A
        // path that took nothing is no capture.
        if (n == 0 || n < best)
            return;
        if (n > best) {
            leaves->clear();
            best = n;
        }
        TKZPDBoard::TCapLeaf &l = leaves->emplace_back();
        l.key = key;
        l.src = src;
        l.n = uint8_t(n);
        l.nnm = uint8_t(nnm);
        std::memcpy(l.eats, eats, size_t(n));
        std::memcpy(l.stops, stops, size_t(n));
        l.eat_mask = taken;
        l.nm_mask = 0;
        // nm lists the squares a king may end on. It is empty for a man and for a king shut in on
        // its landing square, where the last stop is the end. The mask lets two such lists be
        // compared regardless of order.
        for (int32_t k = 0; k < nnm; ++k) {
            l.nm[k] = nm[k];
            l.nm_mask |= one(nm[k]);
        }
    }
    void push(int32_t e, int32_t land)
    {
        eats[n] = uint8_t(e);
        stops[n] = uint8_t(land);
        taken |= one(e);
        ++n;
    }
    void pop()
    {
        // n goes down first, so the piece to release is eats[n]. The arrays are not wiped; the
        // next push writes over them.
        --n;
        taken &= ~one(eats[n]);
    }
    void man(int32_t at, uint32_t key)
    {
        // Steps are collected before one is tried. A piece already taken still fills its square,
        // so the man cannot land on it. The cell two steps on is read only after an enemy was
        // found one step on, which keeps the read inside the array.
        int32_t steps[4], found = 0;
        for (const int32_t o : kTestStep)
            if (enemy(at + o) && !has(taken, at + o) && empty(at + 2 * o))
                steps[found++] = o;
        // A man that crosses the last row on the way jumps on as a man; doPromote judges the end
        // square.
        if (found == 0) {
            add_Leaf(key, nullptr, 0);
            return;
        }
        for (int32_t k = 0; k < found; ++k) {
            // The key is drawn when the branch is taken, after the branches before it have run to
            // their ends. psEtMvAll_BN appends to its deque at the same moment, so sorted keys
            // reproduce that deque's order.
            const uint32_t id = k == 0 ? key : next_alt++;
            push(at + steps[k], at + 2 * steps[k]);
            man(at + 2 * steps[k], id);
            pop();
        }
    }
    void king(int32_t at, uint32_t key)
    {
        int32_t steps[4], enemies[4], found = 0;
        for (const int32_t o : kKingRootStep) {
            // Runs to the first filled cell; the border cells end the run without a bounds test.
            // Nothing has been taken yet, so taken needs no look.
            int32_t q = at + o;
            while (empty(q))
                q += o;
            if (enemy(q) && empty(q + o)) {
                steps[found] = o;
                enemies[found++] = q;
            }
        }
        if (found == 0) {
            add_Leaf(key, nullptr, 0);
            return;
        }
        for (int32_t k = 0; k < found; ++k) {
            const uint32_t id = k == 0 ? key : next_alt++;
            push(enemies[k], enemies[k] + steps[k]);
            kingLine(enemies[k] + steps[k], steps[k], id);
            pop();
        }
    }
    // A king landed behind a taken piece: every square it may stop on along its line, and from
    // each the pieces it can take next (each piece once, from the first such square).
    void kingLine(int32_t land, int32_t dir, uint32_t key)
    {
        uint8_t walked[10];
        int32_t nwalked = 0, found = 0;
        int32_t enemies[64], froms[64], steps[64];
        // Looking along dir, successive squares of the line meet the same piece ahead; seen ties
        // it to the first of them.
        TMask seen = 0;
        bool canStep = false;
        for (int32_t s = land; empty(s); s += dir) {
            walked[nwalked++] = uint8_t(s);
            for (const int32_t o : kTestStep) {
                int32_t q = s + o;
                // canStep stays false only when the king is shut in on its landing square. The
                // list of end squares is then left empty, and the last stop, that same square, is
                // the end.
                if (empty(q))
                    canStep = true;
                while (empty(q))
                    q += o;
                if (!enemy(q) || has(taken, q) || has(seen, q) || !empty(q + o))
                    continue;
                seen |= one(q);
                enemies[found] = q;
                froms[found] = s;
                steps[found++] = o;
            }
        }
        if (found == 0) {
            add_Leaf(key, walked, canStep ? nwalked : 0);
            return;
        }
        // push recorded the square right behind the taken piece as the stop. If the king turns
        // further along, at froms[k], that square replaces it for this branch, and the old value
        // returns before the next branch.
        const uint8_t stop = stops[n - 1];
        for (int32_t k = 0; k < found; ++k) {
            const uint32_t id = k == 0 ? key : next_alt++;
            stops[n - 1] = uint8_t(froms[k]);
            push(enemies[k], enemies[k] + steps[k]);
            kingLine(enemies[k] + steps[k], steps[k], id);
            pop();
            stops[n - 1] = stop;
        }
    }
};
} // namespace CKZPDBoard

TKZPDBoard::TKZPDBoard()
{
    // Everything starts as border, then the 100 squares are opened. Later writes touch just those
    // squares, so the border cells keep their value.
    sh_cell.fill(CKZPDBoard::kCellOff);
    for (int32_t i = 0; i < 100; ++i)
        sh_cell[size_t(CKZPDBoard::kCellBase + CKZPDBoard::bitOf(i))] = 0;
}
TKZPDBoard::~TKZPDBoard() = default;

// Drops what was derived from the position; the stones and the history stay. now_col becomes -1,
// so callers set the side to move after this call, not before.
void TKZPDBoard::clear_BDPsData()
{
    now_stmvlst.clear();
    // Shared with a kept position: let go of it rather than allocate an empty copy.
    if (now_eatmvlst.isDetached())
        now_eatmvlst.clear();
    else
        now_eatmvlst = QList<TPDMvPsMk>();
    now_stcmvallpts.clear();
    nowstlist_wt.clear();
    nowstlist_bk.clear();
    now_col = -1;
    nowboard_sts = PDBDSTS_NORMAL;
}

void TKZPDBoard::clear_Board()
{
    // The shadow copy is left alone: the next sync_Shadow compares it with the squares and
    // rebuilds it if they differ.
    clear_BDPsData();
    play_history.clear_allcont();
    for (TPDStone &s : the_board)
        s.clr_St();
}

void TKZPDBoard::ini_StoneToBoard()
{
    clear_Board();
    for (int32_t n = 1; n <= 50; ++n) {
        if (n > 20 && n < 31)
            continue;
        const QPoint p = get_SquarePt(n);
        the_board[p.x() * 10 + p.y()].set_StVal(PDSTTP_BN, n <= 20 ? PDCOL_BK : PDCOL_WT, p.x(), p.y(), n);
    }
    now_col = PDCOL_WT;
    // White's front row, y = 6, is the one with free squares ahead, so its five men are listed
    // without a generation. The piece lists stay empty until parse_StMov runs.
    for (int32_t n = 31; n <= 35; ++n)
        now_stmvlst.append(stone_At(get_SquarePt(n)));
}

void TKZPDBoard::ini_StoneToBoard(const QList<TPDStone> *stnlist, bool iswtfst)
{
    // With no stones given the usual opening is set up and white moves first, whatever iswtfst
    // says.
    if (!stnlist || stnlist->isEmpty()) {
        ini_StoneToBoard();
        return;
    }
    // From here on no moves are generated; call parse_StMov(now_col) afterwards, as
    // ini_StoneByQiPu does.
    clear_Board();
    for (const TPDStone &s : *stnlist) {
        // Pieces stand only on the playing squares; anything else would move off the pattern.
        if (!is_PdBdPt(s.st_pt) || !is_DarkSqr(s.st_pt.x(), s.st_pt.y()) || !s.is_RealStone())
            continue;
        TPDStone &sq = the_board[s.st_pt.x() * 10 + s.st_pt.y()];
        // A later stone for the same square replaces an earlier one. The square number is worked
        // out again from the point, not taken from the caller's stone.
        sq = s;
        sq.st_sps = squareNum(s.st_pt);
    }
    now_col = iswtfst ? PDCOL_WT : PDCOL_BK;
}

QList<TPDStone> TKZPDBoard::get_NowBoardStones() const
{
    QList<TPDStone> out;
    for (const TPDStone &s : the_board)
        if (s.is_RealStone())
            out.append(s);
    return out;
}

bool TKZPDBoard::is_BdEmpty() const
{
    for (const TPDStone &s : the_board)
        if (s.is_RealStone())
            return false;
    return true;
}

bool TKZPDBoard::is_HasNoRoad() const
{
    // Also true before a generation and after a move made without one, when both lists are merely
    // empty.
    return now_stmvlst.isEmpty() && now_eatmvlst.isEmpty();
}

// Reads the piece lists, not the squares, so they have to be filled for this position first.
// Another colour value gives false.
bool TKZPDBoard::is_StAllKilled(int32_t stcol) const
{
    if (stcol == PDCOL_WT)
        return nowstlist_wt.isEmpty();
    if (stcol == PDCOL_BK)
        return nowstlist_bk.isEmpty();
    return false;
}

bool TKZPDBoard::can_SelStone(const QPoint &pt) const
{
    const TPDStone *s = stone_At(pt);
    if (!s || !s->is_RealStone() || s->st_col != now_col)
        return false;
    // A capture is compulsory, so while one exists a piece qualifies only if it begins one of the
    // listed longest captures.
    if (!now_eatmvlst.isEmpty()) {
        for (const TPDMvPsMk &m : now_eatmvlst)
            if (m.srcpos == pt)
                return true;
        return false;
    }
    return now_stmvlst.contains(const_cast<TPDStone *>(s));
}

bool TKZPDBoard::can_StMovToDst(const QPoint &srcpt, const QPoint &dstpt) const
{
    // For a plain move srcpt is not looked at: the squares are those of the piece last given to
    // set_StnCanMv, or of the sole piece that can move. Select the piece first.
    if (now_eatmvlst.isEmpty())
        return now_stcmvallpts.contains(dstpt);
    return get_EatMvBySrcDst(srcpt, dstpt) != nullptr;
}

bool TKZPDBoard::is_InCanMvStList(const TPDStone *stn) const
{
    return stn && now_stmvlst.contains(const_cast<TPDStone *>(stn));
}

bool TKZPDBoard::is_InCanMvStList(const QPoint &pt) const
{
    const TPDStone *s = stone_At(pt);
    return s && is_InCanMvStList(s);
}

QList<QPoint> TKZPDBoard::get_PlainDsts(const TPDStone *stn) const
{
    QList<QPoint> out;
    if (!stn || !stn->is_RealStone())
        return out;
    // Lists free squares without asking whether a capture is due; that is settled by now_stmvlst,
    // which stays empty then.
    const QPoint p = stn->st_pt;
    if (stn->st_tp == PDSTTP_BN) {
        const int32_t fwd = stn->st_col == PDCOL_WT ? -1 : 1;
        for (int32_t dx : {-1, 1}) {
            const QPoint q(p.x() + dx, p.y() + fwd);
            if (is_PdBdPt(q) && canMvDrtPt_BN(*stn, QPoint(dx, fwd), nullptr) == PDMV_MOVE)
                out.append(q);
        }
        return out;
    }
    for (const QPoint &d : kDirKingMove)
        for (QPoint q = p + d; isEmptyPt(q); q += d)
            out.append(q);
    return out;
}

void TKZPDBoard::set_StnCanMv(const TPDStone *stn)
{
    now_stcmvallpts.clear();
    if (is_InCanMvStList(stn))
        now_stcmvallpts = get_PlainDsts(stn);
}

TPDStone *TKZPDBoard::getStone_OnlyCMv()
{
    // Null when several pieces may move. Several captures still count as one piece if they start
    // from the same square.
    if (!now_stmvlst.isEmpty())
        return now_stmvlst.size() == 1 ? now_stmvlst.first() : nullptr;
    if (!now_eatmvlst.isEmpty() && (now_eatmvlst.size() == 1 || TPDMvPsMk::is_AllSrcPtEqual(&now_eatmvlst)))
        return stone_At(now_eatmvlst.first().srcpos);
    return nullptr;
}

QPoint TKZPDBoard::getStone_OnlyDst() const
{
    if (now_stmvlst.size() == 1) {
        const QList<QPoint> d = get_PlainDsts(now_stmvlst.first());
        return d.size() == 1 ? d.first() : QPoint(-1, -1);
    }
    // A sole capture has one end when it has one landing choice, or none listed and then its last
    // stop. Two or more choices give (-1, -1).
    if (now_stmvlst.isEmpty() && now_eatmvlst.size() == 1) {
        const TPDMvPsMk &m = now_eatmvlst.first();
        if (m.kgmv_nm.size() == 1)
            return m.kgmv_nm.first();
        if (m.kgmv_nm.isEmpty() && !m.mvpslst.isEmpty())
            return m.mvpslst.last();
    }
    return QPoint(-1, -1);
}

int32_t TKZPDBoard::get_IsBdSts_InSts(const QList<TPDStone *> *stlist)
{
    // Weighs one side: its number of pieces if it has one to three with a king among them,
    // otherwise 0. A lone king gives 1, a king with two men 3, two men 0.
    if (!stlist || stlist->isEmpty() || stlist->size() > 3)
        return 0;
    bool king = false;
    for (const TPDStone *s : *stlist)
        king = king || s->st_tp == PDSTTP_KG;
    if (stlist->size() == 1)
        return king ? 1 : 0;
    return king ? static_cast<int32_t>(stlist->size()) : 0;
}

int32_t TKZPDBoard::get_NowBdSts() const
{
    // A lone king against three pieces with a king among them gives END16, against one or two
    // END5. King against king is settled in the first branch, so the second need not ask for w ==
    // 1.
    const int32_t w = get_IsBdSts_InSts(&nowstlist_wt), b = get_IsBdSts_InSts(&nowstlist_bk);
    if (w == 1) {
        if (b == 3)
            return PDBDSTS_END16;
        if (b == 1 || b == 2)
            return PDBDSTS_END5;
        return PDBDSTS_NORMAL;
    }
    if (b == 1) {
        if (w == 3)
            return PDBDSTS_END16;
        if (w == 2)
            return PDBDSTS_END5;
    }
    return PDBDSTS_NORMAL;
}

void TKZPDBoard::fillStoneLists()
{
    // The lists hold pointers into the_board, so they name squares rather than pieces and must be
    // refilled after a move.
    nowstlist_wt.clear();
    nowstlist_bk.clear();
    for (TPDStone &s : the_board) {
        if (!s.is_RealStone())
            continue;
        (s.st_col == PDCOL_WT ? nowstlist_wt : nowstlist_bk).append(&s);
    }
}

void TKZPDBoard::doSet_StnToList()
{
    // Once the 5-move count runs the state is kept and the piece lists are not filled; a
    // generation for the side to move fills them again.
    if (play_history.get_LstBoard_Sts() == PDBDSTS_END5) {
        nowboard_sts = PDBDSTS_END5;
        return;
    }
    fillStoneLists();
    nowboard_sts = get_NowBdSts();
}

int32_t TKZPDBoard::canMvDrtPt_BN(const TPDStone &st, const QPoint &step, const TPDMvPsMk *path) const
{
    // Judges one diagonal step: MOVE for a free square ahead, EAT for an enemy with a free square
    // behind it. Forward matters for plain moves only; a man takes in four directions.
    const QPoint n = st.st_pt + step;
    const TPDStone *ns = stone_At(n);
    if (!ns)
        return PDMV_NO;
    if (!ns->is_RealStone()) {
        const bool forward = st.st_col == PDCOL_WT ? step.y() < 0 : step.y() > 0;
        return forward ? PDMV_MOVE : PDMV_NO;
    }
    if (ns->st_col == st.st_col)
        return PDMV_NO;
    // A piece taken earlier on this path is still on the board, and only the path tells it apart.
    if (path && path->eatpslst.contains(n))
        return PDMV_NO;
    return isEmptyPt(n + step) ? PDMV_EAT : PDMV_NO;
}

int32_t TKZPDBoard::canMvDrtPt_KG(const TPDStone &st, const QPoint &step, QPoint *enemy) const
{
    // Free squares on the way give MOVE, and an enemy with room behind it then turns the answer
    // into EAT. The enemy point is written only with EAT.
    int32_t res = PDMV_NO;
    QPoint q = st.st_pt + step;
    while (isEmptyPt(q)) {
        res = PDMV_MOVE;
        q += step;
    }
    const TPDStone *qs = stone_At(q);
    if (!qs || qs->st_col == st.st_col)
        return res;
    if (isEmptyPt(q + step)) {
        if (enemy)
            *enemy = q;
        return PDMV_EAT;
    }
    return res;
}

int32_t TKZPDBoard::canMv_Stone(const TPDStone *stobj) const
{
    if (!stobj || !stobj->is_RealStone())
        return PDMV_NO;
    // EAT is returned as soon as one direction allows it, MOVE only after the four directions show
    // no capture, because a possible capture rules out the piece's plain moves.
    int32_t res = PDMV_NO;
    if (stobj->st_tp == PDSTTP_BN) {
        // A man: a step forward onto a free square, or a jump over an enemy in any direction.
        const int32_t x = stobj->st_pt.x(), y = stobj->st_pt.y(), fwd = stobj->st_col == PDCOL_WT ? -1 : 1;
        for (const QPoint &d : kDirTest) {
            const int32_t nx = x + d.x(), ny = y + d.y();
            if (!is_PdBdPt(nx, ny))
                continue;
            const TPDStone &n = the_board[nx * 10 + ny];
            if (!n.is_RealStone()) {
                if (d.y() == fwd)
                    res = PDMV_MOVE;
                continue;
            }
            if (n.st_col == stobj->st_col)
                continue;
            const int32_t bx = nx + d.x(), by = ny + d.y();
            if (is_PdBdPt(bx, by) && !the_board[bx * 10 + by].is_RealStone())
                return PDMV_EAT;
        }
        return res;
    }
    for (const QPoint &d : kDirTest) {
        const int32_t r = canMvDrtPt_KG(*stobj, d, nullptr);
        if (r == PDMV_EAT)
            return PDMV_EAT;
        if (r == PDMV_MOVE)
            res = PDMV_MOVE;
    }
    return res;
}

void TKZPDBoard::psEtMvAll_BN(TPDStone &orst, TPDMvPsMk &ormvk, std::deque<TPDMvPsMk> &alts)
{
    // orst is a copy that walks the path while the board stays as it was; its point is put back at
    // the end for the caller's next branch. The first branch goes on in ormvk, the others begin
    // from keep.
    const QPoint here = orst.st_pt;
    QPoint enemies[4], lands[4];
    int found = 0;
    for (const QPoint &d : kDirTest) {
        if (canMvDrtPt_BN(orst, d, &ormvk) == PDMV_EAT) {
            enemies[found] = here + d;
            lands[found] = here + d + d;
            ++found;
        }
    }
    // The path as it stands, for the other branches only: a copy would make the first
    // branch's additions copy the shared lists.
    std::optional<TPDMvPsMk> keep;
    if (found > 1)
        keep.emplace(ormvk);
    for (int k = 0; k < found; ++k) {
        if (k == 0) {
            ormvk.eatpslst.append(enemies[0]);
            ormvk.mvpslst.append(lands[0]);
            orst.st_pt = lands[0];
            psEtMvAll_BN(orst, ormvk, alts);
        } else {
            alts.push_back(*keep);
            // np stays valid while the recursion appends to alts, because push_back on a deque
            // does not move its elements. With a vector it could dangle.
            TPDMvPsMk &np = alts.back();
            np.eatpslst.append(enemies[k]);
            np.mvpslst.append(lands[k]);
            orst.st_pt = lands[k];
            psEtMvAll_BN(orst, np, alts);
        }
    }
    orst.st_pt = here;
}

void TKZPDBoard::psEtMvAll_KG(TPDStone &orst, TPDMvPsMk &root, std::deque<TPDMvPsMk> &alts)
{
    const QPoint here = orst.st_pt;
    QPoint enemies[4];
    int found = 0;
    for (const QPoint &d : kDirKingRoot) {
        QPoint e;
        if (canMvDrtPt_KG(orst, d, &e) == PDMV_EAT)
            enemies[found++] = e;
    }
    std::optional<TPDMvPsMk> keep;
    if (found > 1)
        keep.emplace(root);
    for (int k = 0; k < found; ++k) {
        TPDMvPsMk *p = &root;
        if (k > 0) {
            alts.push_back(*keep);
            p = &alts.back();
        }
        // The square behind the piece minus the piece is one diagonal step, the direction in which
        // the king slides on.
        const QPoint land = get_BeyondPt(here, enemies[k]);
        p->eatpslst.append(enemies[k]);
        p->mvpslst.append(land);
        orst.st_pt = land;
        psEtMvAll_KG_ODrt(orst, *p, land - enemies[k], alts);
    }
    orst.st_pt = here;
}

void TKZPDBoard::psEtMvAll_KG_ODrt(TPDStone &orst, TPDMvPsMk &path, const QPoint &dir, std::deque<TPDMvPsMk> &alts)
{
    const QPoint land = orst.st_pt;
    // During the search the two lists run in parallel: the piece that can be taken next and the
    // square to take it from. At the end of a path kgmv_nm changes its role and holds the squares
    // the king may end on, with kgmv_et empty.
    path.kgmv_et.clear();
    path.kgmv_nm.clear();
    QList<QPoint> walked;
    bool canStep = false;
    for (QPoint s = land; isEmptyPt(s); s += dir) {
        walked.append(s);
        for (const QPoint &d : kDirTest) {
            QPoint q = s + d;
            if (isEmptyPt(q))
                canStep = true;
            while (isEmptyPt(q))
                q += d;
            const TPDStone *qs = stone_At(q);
            // A captured piece stays until the capture ends: it blocks and is never taken twice.
            if (!qs || qs->st_col == orst.st_col || path.eatpslst.contains(q) || path.kgmv_et.contains(q))
                continue;
            if (isEmptyPt(q + d)) {
                path.kgmv_et.append(q);
                path.kgmv_nm.append(s);
            }
        }
    }
    if (path.kgmv_et.isEmpty()) {
        if (canStep)
            path.kgmv_nm = walked;
        orst.st_pt = land;
        return;
    }
    // Copied before the first branch changes path: the loop reads the choices from it, and the
    // other branches start from it.
    const TPDMvPsMk keep = path;
    for (qsizetype k = 0; k < keep.kgmv_et.size(); ++k) {
        TPDMvPsMk *p = &path;
        if (k > 0) {
            alts.push_back(keep);
            p = &alts.back();
            p->kgmv_et.clear();
            p->kgmv_nm.clear();
        }
        const QPoint e = keep.kgmv_et.at(k), from = keep.kgmv_nm.at(k);
        p->eatpslst.append(e);
        // The king turned further along than the square right behind the last piece, so that stop
        // is corrected before the next one is added.
        if (from != land)
            p->mvpslst.last() = from;
        const QPoint next = get_BeyondPt(from, e);
        p->mvpslst.append(next);
        orst.st_pt = next;
        psEtMvAll_KG_ODrt(orst, *p, next - e, alts);
    }
    orst.st_pt = land;
}

void TKZPDBoard::runCaptureSearch(TPDStone *piece, std::deque<TPDMvPsMk> &roots, std::deque<TPDMvPsMk> &alts)
{
    // mover walks through the search while its square is emptied, so a circular capture can cross
    // that square or end on it. The saved copy then refills it.
    TPDStone mover = *piece;
    const TPDStone back = *piece;
    // The mover's own square counts as empty during its capture.
    piece->clr_St();
    roots.emplace_back();
    roots.back().srcpos = mover.st_pt;
    if (mover.st_tp == PDSTTP_BN)
        psEtMvAll_BN(mover, roots.back(), alts);
    else
        psEtMvAll_KG(mover, roots.back(), alts);
    *piece = back;
}

TKZPDBoard::TGenSlot *TKZPDBoard::gen_Slot()
{
    // One slot for each history length below 256: a take-back returns to the same length and so to
    // the same slot. The resize may move the slots, so do not hold the pointer across another
    // call.
    const qsizetype n = play_history.mvhis_lst.size();
    if (n >= 256)
        return nullptr;
    if (size_t(n) >= gen_cache.size())
        gen_cache.resize(size_t(n) + 1);
    return &gen_cache[size_t(n)];
}

void TKZPDBoard::touch_Square(const TPDStone *sq)
{
    using namespace CKZPDBoard;
    // sq must point into the_board, as its distance from the start is the index. Call this once
    // the square has its final contents, promotion included, since the copy, the masks and the
    // cell are taken from them.
    const qsizetype i = sq - the_board.data();
    shadow_board[size_t(i)] = *sq;
    const TMask b = one(bitOf(int32_t(i)));
    // The bit leaves the three masks first, because the square may have held the other colour or a
    // king.
    sh_wt &= ~b;
    sh_bk &= ~b;
    sh_kg &= ~b;
    uint8_t &cell = sh_cell[size_t(kCellBase + bitOf(int32_t(i)))];
    cell = 0;
    if (!sq->is_RealStone())
        return;
    cell = uint8_t(sq->st_col);
    (sq->st_col == PDCOL_WT ? sh_wt : sh_bk) |= b;
    if (sq->st_tp == PDSTTP_KG)
        sh_kg |= b;
}

void TKZPDBoard::sync_Shadow()
{
    using namespace CKZPDBoard;
    static_assert(sizeof(the_board) == 100 * sizeof(TPDStone));
    // Comparing the bytes finds a change however it was made, also one that did not go through
    // touch_Square. While some piece's coordinates are irregular, the copy is rebuilt at each
    // call.
    if (sh_regular && std::memcmp(shadow_board.data(), the_board.data(), sizeof(the_board)) == 0)
        return;
    shadow_board = the_board;
    sh_wt = sh_bk = sh_kg = 0;
    for (int32_t i = 0; i < 100; ++i)
        sh_cell[size_t(kCellBase + bitOf(i))] = 0;
    sh_regular = true;
    for (int32_t i = 0; i < 100; ++i) {
        const TPDStone &s = the_board[size_t(i)];
        if (!s.is_RealStone())
            continue;
        // A piece at index 57 must say it stands on (5, 7). One mismatch sends parse_StMov to
        // gen_Scan, because the masks know just the place in the array.
        sh_regular = sh_regular && s.st_pt.x() == i / 10 && s.st_pt.y() == i % 10;
        sh_cell[size_t(kCellBase + bitOf(i))] = uint8_t(s.st_col);
        const TMask b = one(bitOf(i));
        (s.st_col == PDCOL_WT ? sh_wt : sh_bk) |= b;
        if (s.st_tp == PDSTTP_KG)
            sh_kg |= b;
    }
}

void TKZPDBoard::parse_StMov(int32_t stcol)
{
    // Clearing comes first as it resets now_col, and the shadow has to match the squares before
    // sh_regular is read.
    clear_BDPsData();
    now_col = stcol;
    const int32_t lstSts = play_history.get_LstBoard_Sts();
    sync_Shadow();
    if (sh_regular)
        gen_Masks(stcol, lstSts);
    else
        gen_Scan(stcol, lstSts);
}

void TKZPDBoard::gen_Scan(int32_t stcol, int32_t lstSts)
{
    // A piece that believes it stands elsewhere is judged from there.
    fillStoneLists();
    TPDStone *movers[100], *candidates[100];
    qsizetype nmov = 0, ncand = 0;
    for (TPDStone &s : the_board) {
        if (!s.is_RealStone() || s.st_col != stcol)
            continue;
        const int32_t r = canMv_Stone(&s);
        if (r == PDMV_EAT)
            candidates[ncand++] = &s;
        else if (r == PDMV_MOVE)
            movers[nmov++] = &s;
    }
    // Comes after fillStoneLists, since get_NowBdSts counts the lists. END5 sticks once the
    // history reports it.
    nowboard_sts = lstSts == PDBDSTS_END5 ? PDBDSTS_END5 : get_NowBdSts();
    // One piece that can take rules out the plain moves of the whole side, so the movers count
    // only without candidates.
    if (ncand == 0) {
        for (qsizetype i = 0; i < nmov; ++i)
            now_stmvlst.append(movers[i]);
        parse_OCMvSts();
        return;
    }
    // The search's paths live in kept deques: a deque allocates even when empty.
    cap_roots.clear();
    cap_alts.clear();
    for (qsizetype i = 0; i < ncand; ++i)
        runCaptureSearch(candidates[i], cap_roots, cap_alts);
    parse_MaxRoad(cap_roots, cap_alts);
}

namespace CKZPDBoard {
// A pointer list copied into another's room: no allocation once the room is there.
void copyPointers(QList<TPDStone *> &to, const QList<TPDStone *> &from)
{
    to.resize(from.size());
    if (!from.isEmpty())
        std::memcpy(to.data(), from.constData(), size_t(from.size()) * sizeof(TPDStone *));
}
} // namespace CKZPDBoard

void TKZPDBoard::gen_Masks(int32_t stcol, int32_t lstSts)
{
    using namespace CKZPDBoard;
    // A position met again, mostly after a take-back: its lists as they were found.
    TGenSlot *slot = gen_Slot();
    // The history length alone is not enough, since another line of play may have reached it:
    // side, last state and the three masks must agree too. The stored pointers still hold because
    // they name squares of the_board.
    if (slot && slot->valid && slot->col == stcol && slot->lst_sts == lstSts && slot->wt == sh_wt && slot->bk == sh_bk
        && slot->kg == sh_kg) {
        copyPointers(nowstlist_wt, slot->wt_lst);
        copyPointers(nowstlist_bk, slot->bk_lst);
        copyPointers(now_stmvlst, slot->stmv);
        now_stcmvallpts.append(slot->pts.constBegin(), slot->pts.constEnd());
        // Shared until either side changes it; an empty list keeps its own room.
        if (!slot->eat.isEmpty())
            now_eatmvlst = slot->eat;
        nowboard_sts = slot->board_sts;
        return;
    }
    // Sized once and written in place: appending one by one costs more than the search.
    auto fill = [this](QList<TPDStone *> &to, TMask m) {
        TPDStone *found[128];
        qsizetype n = 0;
        TPDStone *const sq = the_board.data();
        for (uint64_t lo = uint64_t(m); lo; lo &= lo - 1)
            found[n++] = sq + kIndexOf[size_t(__builtin_ctzll(lo))];
        for (uint64_t hi = uint64_t(m >> 64); hi; hi &= hi - 1)
            found[n++] = sq + kIndexOf[size_t(64 + __builtin_ctzll(hi))];
        to.resize(n);
        if (n > 0)
            std::memcpy(to.data(), found, size_t(n) * sizeof(TPDStone *));
    };
    fill(nowstlist_wt, sh_wt);
    fill(nowstlist_bk, sh_bk);
    nowboard_sts = lstSts == PDBDSTS_END5 ? PDBDSTS_END5 : get_NowBdSts();
    const TMask own = stcol == PDCOL_WT ? sh_wt : stcol == PDCOL_BK ? sh_bk : 0;
    const TMask enemy = (sh_wt | sh_bk) & ~own, empty = kValid & ~(sh_wt | sh_bk);
    const TMask men = own & ~sh_kg;
    // A capture wins over a plain move: men take in every direction.
    TMask cand = 0, kingMovers = 0;
    // The first shift marks squares with an enemy one step on, the second those with a free square
    // two steps on. Two steps can leap the gap: from bit 0, 2 * 10 = 20 is the real square (1, 9).
    // One step, bit 10, is a gap and holds no enemy, which rules this out.
    for (const int32_t o : kTestStep)
        cand |= men & shift(enemy, -o) & shift(empty, -2 * o);
    const uint8_t *cell = sh_cell.data() + kCellBase, foe = uint8_t(get_OppColor(stcol));
    forBits(own & sh_kg, [&](int32_t b) {
        for (const int32_t o : kTestStep) {
            // A free neighbour makes the king a mover, then the run goes on to the first filled
            // cell. One capture is enough to leave; kingMovers is not used once cand is set.
            int32_t q = b + o;
            if (cell[q] == 0) {
                kingMovers |= one(b);
                do
                    q += o;
                while (cell[q] == 0);
            }
            if (cell[q] == foe && cell[q + o] == 0) {
                cand |= one(b);
                return;
            }
        }
    });
    if (cand == 0) {
        // Men step forward only: towards row 0 for white.
        const int32_t left = stcol == PDCOL_WT ? -12 : -10, right = stcol == PDCOL_WT ? 10 : 12;
        // shift(empty, -left) marks the squares whose left forward neighbour is free. White's
        // steps are -12 and 10, black's -10 and 12. empty holds no gap bits, so a man at the edge
        // gets no step outwards.
        fill(now_stmvlst, (men & (shift(empty, -left) | shift(empty, -right))) | kingMovers);
        parse_OCMvSts();
    } else {
        search_Captures(stcol, cand);
    }
    if (!slot)
        return;
    slot->valid = true;
    slot->col = stcol;
    slot->lst_sts = lstSts;
    slot->wt = sh_wt;
    slot->bk = sh_bk;
    slot->kg = sh_kg;
    slot->board_sts = nowboard_sts;
    copyPointers(slot->wt_lst, nowstlist_wt);
    copyPointers(slot->bk_lst, nowstlist_bk);
    copyPointers(slot->stmv, now_stmvlst);
    slot->pts.clear();
    slot->pts.append(now_stcmvallpts.constBegin(), now_stcmvallpts.constEnd());
    // An empty list is not shared, or clear_BDPsData would find now_eatmvlst undetached and give
    // up its room.
    if (now_eatmvlst.isEmpty())
        slot->eat = QList<TPDMvPsMk>();
    else
        slot->eat = now_eatmvlst;
}

void TKZPDBoard::search_Captures(int32_t stcol, TMask cand)
{
    using namespace CKZPDBoard;
    // One search object serves the side's pieces in turn, so best and the kept leaves weigh
    // captures of different pieces against each other.
    TCapSearch cs;
    uint8_t *cell = sh_cell.data() + kCellBase;
    cs.cell = cell;
    cs.foe = uint8_t(get_OppColor(stcol));
    cs.leaves = &cap_leaves;
    cs.next_alt = 1u << 16; // after every piece's first record
    cap_leaves.clear();
    uint32_t root = 0;
    forBits(cand, [&](int32_t b) {
        // The mover's own square counts as empty during its capture.
        const uint8_t own = cell[b];
        cell[b] = 0;
        cs.src = uint8_t(b);
        if (has(sh_kg, b))
            cs.king(b, root++);
        else
            cs.man(b, root++);
        // Put back before the next piece is searched, for which this one is an obstacle again.
        cell[b] = own;
    });
    // Each record ends in one leaf, so no key occurs twice and an unstable sort still gives one
    // fixed order.
    std::sort(cap_leaves.begin(), cap_leaves.end(), [](const TCapLeaf &a, const TCapLeaf &c) { return a.key < c.key; });
    // A capture reached by two routes counts once, by its later route: the same pieces taken
    // and, for a man, the same end square; for a king, the same landing choices.
    for (size_t i = 0; i < cap_leaves.size(); ++i) {
        const TCapLeaf &a = cap_leaves[i];
        const bool man = !has(sh_kg, a.src);
        bool dup = false;
        for (size_t j = i + 1; j < cap_leaves.size() && !dup; ++j) {
            const TCapLeaf &c = cap_leaves[j];
            // A man on (4, 3) with enemies on (5, 4), (5, 6), (3, 6) and (3, 4) and the landing
            // squares free can go round either way. Both paths take the same four and end on (4,
            // 3), so the first is skipped and the second kept.
            dup = c.src == a.src && c.eat_mask == a.eat_mask
                  && (man ? c.stops[c.n - 1] == a.stops[a.n - 1] : c.nnm == a.nnm && c.nm_mask == a.nm_mask);
        }
        if (dup)
            continue;
        const TPDStone &st = the_board[size_t(indexOf(a.src))];
        if (now_eatmvlst.isEmpty())
            now_eatmvlst.reserve(qsizetype(cap_leaves.size() - i));
        // The squares in their order with the piece: equal keys are equal paths, the hash only
        // finds the place.
        uint64_t hash = uint64_t(a.src) | uint64_t(a.n) << 8 | uint64_t(a.nnm) << 16 | uint64_t(st.st_tp & 0xff) << 24
                        | uint64_t(st.st_col & 0xff) << 32;
        auto mix = [&hash](const uint8_t *from, int32_t n) {
            for (int32_t k = 0; k < n; ++k)
                hash = (hash ^ from[k]) * 0x100000001b3ull;
        };
        mix(a.eats, a.n);
        mix(a.stops, a.n);
        mix(a.nm, a.nnm);
        if (path_keep.empty())
            path_keep.resize(256);
        // Higher bits are folded in before the low 8 pick one of 256 places. Different paths may
        // share a place; the newer one then replaces the older.
        TPathKeep &kept = path_keep[size_t((hash ^ hash >> 29) & 255)];
        auto samePoints = [](const QList<QPoint> &l, const uint8_t *from, int32_t n) {
            if (l.size() != n)
                return false;
            for (int32_t k = 0; k < n; ++k)
                if (l.at(k) != pointOf(from[k]))
                    return false;
            return true;
        };
        // Different paths may have the same hash, so the piece and the squares are compared in
        // full before the kept path is used.
        if (kept.valid && kept.hash == hash && kept.path.srcpos == pointOf(a.src) && kept.path.srcst_tp == st.st_tp
            && kept.path.srcst_col == st.st_col && samePoints(kept.path.eatpslst, a.eats, a.n)
            && samePoints(kept.path.mvpslst, a.stops, a.n) && samePoints(kept.path.kgmv_nm, a.nm, a.nnm)) {
            now_eatmvlst.append(kept.path);
            continue;
        }
        TPDMvPsMk m;
        m.srcpos = pointOf(a.src);
        m.srcst_tp = st.st_tp;
        m.srcst_col = st.st_col;
        auto points = [](QList<QPoint> &to, const uint8_t *from, int32_t n) {
            to.resize(n);
            QPoint *out = to.data();
            for (int32_t k = 0; k < n; ++k)
                out[k] = pointOf(from[k]);
        };
        points(m.eatpslst, a.eats, a.n);
        points(m.mvpslst, a.stops, a.n);
        if (a.nnm > 0)
            points(m.kgmv_nm, a.nm, a.nnm);
        kept.valid = true;
        kept.hash = hash;
        kept.path = m;
        now_eatmvlst.append(std::move(m));
    }
}

void TKZPDBoard::parse_StMov(const QPoint &stpt)
{
    // Judges one piece as if it stood alone: captures open to other pieces of its side are not
    // seen. An empty square or one off the board leaves now_col at 0 and the move lists empty.
    clear_BDPsData();
    now_col = 0;
    if (!is_PdBdPt(stpt))
        return;
    doSet_StnToList();
    TPDStone *s = stone_At(stpt);
    if (!s->is_RealStone())
        return;
    now_col = s->st_col;
    const int32_t r = canMv_Stone(s);
    if (r == PDMV_MOVE) {
        now_stmvlst.append(s);
        parse_OCMvSts();
    } else if (r == PDMV_EAT) {
        cap_roots.clear();
        cap_alts.clear();
        runCaptureSearch(s, cap_roots, cap_alts);
        parse_MaxRoad(cap_roots, cap_alts);
    }
}

void TKZPDBoard::parse_MaxRoad(std::deque<TPDMvPsMk> &rlst1, std::deque<TPDMvPsMk> &rlst2)
{
    // The pointers into the deques hold because nothing is added to them here. First records come
    // before branches, the order search_Captures gets from its keys.
    QList<const TPDMvPsMk *> kept;
    qsizetype best = 0;
    for (const std::deque<TPDMvPsMk> *lst : {&rlst1, &rlst2}) {
        for (const TPDMvPsMk &m : *lst) {
            const qsizetype n = m.eatpslst.size();
            if (n > best) {
                best = n;
                kept.clear();
            }
            if (n == best && n > 0)
                kept.append(&m);
        }
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Of equal captures the last one stays, as in search_Captures.
        bool dup = false;
        for (qsizetype j = i + 1; j < kept.size() && !dup; ++j) {
            const TPDStone *s = stone_At(kept.at(j)->srcpos);
            dup = TPDMvPsMk::is_EqualEatRoadSts(kept.at(i), kept.at(j), s && s->st_tp == PDSTTP_BN);
        }
        if (dup)
            continue;
        TPDMvPsMk m(kept.at(i));
        if (const TPDStone *s = stone_At(m.srcpos)) {
            m.srcst_tp = s->st_tp;
            m.srcst_col = s->st_col;
        }
        now_eatmvlst.append(std::move(m));
    }
}

void TKZPDBoard::parse_OCMvSts()
{
    // With one piece able to move, its destinations are ready at once and can_StMovToDst works
    // without a selection.
    if (now_stmvlst.size() == 1)
        set_StnCanMv(now_stmvlst.first());
}

const TPDMvPsMk *TKZPDBoard::get_EatMvBySrcDst(const QPoint &srcpt, const QPoint &dstpt) const
{
    // The first match wins. Two captures may join the same squares and take different pieces;
    // get_MvDscWithPdn tells them apart by a fuller description. The pointer is good only until
    // now_eatmvlst changes.
    for (const TPDMvPsMk &m : now_eatmvlst) {
        if (m.srcpos != srcpt)
            continue;
        if (m.kgmv_nm.isEmpty() ? (!m.mvpslst.isEmpty() && m.mvpslst.last() == dstpt) : m.kgmv_nm.contains(dstpt))
            return &m;
    }
    return nullptr;
}

bool TKZPDBoard::is_NowMvSrcPt(const QPoint &pt) const
{
    if (!now_eatmvlst.isEmpty()) {
        for (const TPDMvPsMk &m : now_eatmvlst)
            if (m.srcpos == pt)
                return true;
        return false;
    }
    for (const TPDStone *s : now_stmvlst)
        if (s->st_pt == pt)
            return true;
    return false;
}

int32_t TKZPDBoard::doMvStn_Dt(const QPoint &srcpt, const QPoint &dstpt, bool ndparsnext)
{
    const TPDStone *src = stone_At(srcpt);
    const TPDStone *dst = stone_At(dstpt);
    // A capture may end where it began, so an occupied destination is accepted when it is the
    // source itself.
    if (!src || !dst || !src->is_RealStone() || (dst->is_RealStone() && dstpt != srcpt) || squareNum(dstpt) < 1)
        return PDMV_NO;
    if (!is_NowMvSrcPt(srcpt)) {
        // A move of the side not to move (a record or another player's move) is judged on
        // its own piece alone, as the other player's client judges it.
        parse_StMov(srcpt);
        // The call above has replaced now_col and the lists, and they stay replaced if the move is
        // refused.
        if (!is_NowMvSrcPt(srcpt))
            return PDMV_NO;
    }
    if (!now_eatmvlst.isEmpty()) {
        const TPDMvPsMk *m = get_EatMvBySrcDst(srcpt, dstpt);
        if (!m)
            return PDMV_NO;
        // A copy, since making the move clears now_eatmvlst, where m lives.
        const TPDMvPsMk path(m);
        return doMvStn_Dt(&path, dstpt, ndparsnext);
    }
    for (TPDStone *s : std::as_const(now_stmvlst)) {
        if (s->st_pt != srcpt)
            continue;
        // The destinations on hand may belong to another piece, so they are worked out for this
        // one first.
        set_StnCanMv(s);
        if (now_stcmvallpts.contains(dstpt))
            return doMvStn_NoEat(srcpt, dstpt, ndparsnext);
        return PDMV_NO;
    }
    return PDMV_NO;
}

void TKZPDBoard::doPromote(TPDStone *st, TPdMvMkClrIf &rec)
{
    if (st->st_tp != PDSTTP_BN)
        return;
    // Judged on the end square alone, so a man that merely passes the last row during a capture
    // stays a man. is_pwg lets doMvStn_BackOne turn the king back.
    if ((st->st_col == PDCOL_WT && st->st_pt.y() == 0) || (st->st_col == PDCOL_BK && st->st_pt.y() == 9)) {
        st->st_tp = PDSTTP_KG;
        rec.mvmk_obj.is_pwg = true;
    }
}

int32_t TKZPDBoard::doMvStn_Dt(const TPDMvPsMk *mvobj, const QPoint &dstpt, bool ndparsnext)
{
    if (!mvobj)
        return PDMV_NO;
    const QPoint srcpt = mvobj->srcpos;
    TPDStone *src = stone_At(srcpt);
    TPDStone *dst = stone_At(dstpt);
    if (!src || !dst || !src->is_RealStone() || (dst->is_RealStone() && dstpt != srcpt) || squareNum(dstpt) < 1)
        return PDMV_NO;
    // The end square must be one the path allows; anything else would put the piece astray.
    const bool endOk = mvobj->kgmv_nm.isEmpty() ? !mvobj->mvpslst.isEmpty() && mvobj->mvpslst.last() == dstpt
                                                : mvobj->kgmv_nm.contains(dstpt);
    if (!endOk)
        return PDMV_NO;
    // Another capture between the same squares that takes other pieces; unknown when the
    // captures of the source were not worked out.
    bool known = false, twin = false;
    for (const TPDMvPsMk &o : now_eatmvlst) {
        if (o.srcpos != srcpt)
            continue;
        known = true;
        if (!is_SamePtSet(&o.eatpslst, &mvobj->eatpslst) && o.get_EndChoices().contains(dstpt))
            twin = true;
    }
    TPdMvMkClrIf rec;
    rec.mvmk_obj.set_Value(mvobj);
    rec.mvmk_obj.dstpos = dstpt;
    rec.mvmk_obj.eat_twin = twin || !known;
    // Read while src still holds the piece and before doPromote, so the record shows the type the
    // piece had when it set out.
    rec.mvmk_obj.srcst_tp = src->st_tp;
    rec.mvmk_obj.srcst_col = src->st_col;
    rec.mvmk_obj.bd_sts = nowboard_sts;
    const int32_t col = src->st_col;
    // In a circular capture src and dst are the same stone; copying and clearing would wipe it.
    if (dstpt != srcpt) {
        *dst = *src;
        dst->st_pt = dstpt;
        dst->st_sps = squareNum(dstpt);
        src->clr_St();
    }
    rec.etst_lst.reserve(mvobj->eatpslst.size());
    for (const QPoint &e : mvobj->eatpslst) {
        TPDStone *es = stone_At(e);
        if (!es)
            continue;
        // The whole stone is recorded before it is cleared, as doMvStn_BackOne puts these copies
        // back.
        rec.etst_lst.append(*es);
        es->clr_St();
        touch_Square(es);
    }
    // Promotion comes before touch_Square so that the king mask gets the new type.
    doPromote(dst, rec);
    touch_Square(src);
    touch_Square(dst);
    // The history grows before the generation, which reads the last state from it and picks its
    // slot by its length. now_col is set after clear_BDPsData, which resets it.
    play_history.mvhis_lst.append(std::move(rec));
    clear_BDPsData();
    now_col = get_OppColor(col);
    if (ndparsnext)
        parse_StMov(now_col);
    return PDMV_EAT;
}

int32_t TKZPDBoard::doMvStn_NoEat(const QPoint &srcpt, const QPoint &dstpt, bool ndparsnext)
{
    TPDStone *src = stone_At(srcpt);
    TPDStone *dst = stone_At(dstpt);
    // Checks the squares but not whether the piece may go there; doMvStn_Dt has already looked
    // dstpt up among the destinations.
    if (!src || !dst || !src->is_RealStone() || dst->is_RealStone() || squareNum(dstpt) < 1)
        return PDMV_NO;
    TPdMvMkClrIf rec;
    rec.mvmk_obj.srcpos = srcpt;
    rec.mvmk_obj.dstpos = dstpt;
    rec.mvmk_obj.srcst_tp = src->st_tp;
    rec.mvmk_obj.srcst_col = src->st_col;
    rec.mvmk_obj.bd_sts = nowboard_sts;
    const int32_t col = src->st_col;
    *dst = *src;
    dst->st_pt = dstpt;
    dst->st_sps = squareNum(dstpt);
    src->clr_St();
    doPromote(dst, rec);
    touch_Square(src);
    touch_Square(dst);
    play_history.mvhis_lst.append(std::move(rec));
    clear_BDPsData();
    now_col = get_OppColor(col);
    if (ndparsnext)
        parse_StMov(now_col);
    return PDMV_MOVE;
}

const TPDMvPsMk *TKZPDBoard::get_MvDscWithPdn(const TPDPdnDsc *pdnobj)
{
    if (!pdnobj)
        return nullptr;
    const QPoint srcpt = get_SquarePt(pdnobj->pdn_src_dt);
    const TPDStone *src = stone_At(srcpt);
    if (!src || !src->is_RealStone())
        return nullptr;
    if (!is_NowMvSrcPt(srcpt))
        parse_StMov(srcpt);
    const TPDMvPsMk *partial = nullptr;
    // Writing to the entries makes Qt detach a list shared with a gen_cache slot, so the kept one
    // stays as it was.
    for (TPDMvPsMk &m : now_eatmvlst) {
        m.srcst_tp = src->st_tp;
        m.srcst_col = src->st_col;
        const int32_t r = m.Is_EqualPdnDsc(pdnobj);
        // A result of 2 is taken at once; the first 1 is remembered and returned only if no entry
        // gives 2.
        if (r == 2)
            return &m;
        if (r == 1 && !partial)
            partial = &m;
    }
    return partial;
}

int32_t TKZPDBoard::doMvStn_Dt(const TPDPdnDsc *pdnobj, bool ndparsnext)
{
    if (!pdnobj)
        return PDMV_NO;
    const QPoint dstpt = get_SquarePt(pdnobj->pdn_dst_dt);
    // Without squares in between, source and destination decide; plain moves described this way
    // end up here too.
    if (pdnobj->pdn_mvmid.isEmpty())
        return doMvStn_Dt(get_SquarePt(pdnobj->pdn_src_dt), dstpt, ndparsnext);
    const TPDMvPsMk *m = get_MvDscWithPdn(pdnobj);
    if (!m)
        return PDMV_NO;
    const TPDMvPsMk path(m);
    return doMvStn_Dt(&path, dstpt, ndparsnext);
}

std::unique_ptr<TPdMvMkClrIf> TKZPDBoard::doMvStn_BackOne()
{
    if (play_history.mvhis_lst.isEmpty())
        return nullptr;
    const TPDMvPsMk &last = play_history.mvhis_lst.last().mvmk_obj;
    // Checked while the record is still in the history, so a refusal changes nothing.
    if (squareNum(last.srcpos) < 1 || !is_PdBdPt(last.dstpos))
        return nullptr;
    auto rec = std::make_unique<TPdMvMkClrIf>(play_history.mvhis_lst.takeLast());
    const QPoint srcpt = rec->mvmk_obj.srcpos, dstpt = rec->mvmk_obj.dstpos;
    TPDStone *src = stone_At(srcpt);
    if (srcpt != dstpt) {
        TPDStone *dst = stone_At(dstpt);
        *src = *dst;
        // The stone brought back carries the coordinates of dst; left so, it would make the board
        // irregular for sync_Shadow.
        src->st_pt = srcpt;
        src->st_sps = squareNum(srcpt);
        dst->clr_St();
        touch_Square(dst);
    }
    // The promotion is undone before touch_Square reads the type.
    if (rec->mvmk_obj.is_pwg)
        src->st_tp = PDSTTP_BN;
    touch_Square(src);
    for (const TPDStone &e : rec->etst_lst)
        if (TPDStone *es = stone_At(e.st_pt)) {
            *es = e;
            touch_Square(es);
        }
    // The side that moved is to move again, with empty lists. Call parse_StMov next; it can find
    // its earlier result in the slot of this history length.
    clear_BDPsData();
    now_col = src->st_col;
    return rec;
}

namespace CKZPDBoard {
// More moves than the stack holds (only a set-up board has so many).
[[gnu::noinline]] void moveOut(QList<TKZPDBoard::TPDLegalMove> &to, const TKZPDBoard::TPDLegalMove *from, qsizetype n)
{
    to.append(QList<TKZPDBoard::TPDLegalMove>(from, from + n));
}
} // namespace CKZPDBoard

QList<TKZPDBoard::TPDLegalMove> TKZPDBoard::get_NowLegalMoves() const
{
    // Gathered on the stack (left unset until written), then copied at once into a kept list.
    constexpr qsizetype kRoom = 256;
    alignas(TPDLegalMove) std::byte raw[kRoom * sizeof(TPDLegalMove)];
    TPDLegalMove *const found = reinterpret_cast<TPDLegalMove *>(raw);
    qsizetype n = 0;
    QList<TPDLegalMove> spare;
    auto add = [&](const QPoint &src, const QPoint &dst, qsizetype idx) {
        // A full stack buffer is emptied into spare, so spare followed by found keeps the order of
        // adding. idx is the capture's place in now_eatmvlst, or -1 for a plain move.
        if (n == kRoom) [[unlikely]] {
            CKZPDBoard::moveOut(spare, found, n);
            n = 0;
        }
        new (&found[n++]) TPDLegalMove{src, dst, idx};
    };
    // The plain moves as get_PlainDsts lists them, without a list per piece.
    auto isFree = [this](int32_t x, int32_t y) {
        return unsigned(x) < 10u && unsigned(y) < 10u && !the_board[size_t(x * 10 + y)].is_RealStone();
    };
    for (const TPDStone *s : now_stmvlst) {
        if (!s || !s->is_RealStone())
            continue;
        const QPoint p = s->st_pt;
        const int32_t x = p.x(), y = p.y();
        if (s->st_tp == PDSTTP_BN) {
            const int32_t fwd = s->st_col == PDCOL_WT ? -1 : 1;
            if (isFree(x - 1, y + fwd))
                add(p, QPoint(x - 1, y + fwd), -1);
            if (isFree(x + 1, y + fwd))
                add(p, QPoint(x + 1, y + fwd), -1);
            continue;
        }
        for (const QPoint &d : kDirKingMove)
            for (int32_t qx = x + d.x(), qy = y + d.y(); isFree(qx, qy); qx += d.x(), qy += d.y())
                add(p, QPoint(qx, qy), -1);
    }
    // The search for doubles starts behind the plain moves, whose eat_idx of -1 must not be used
    // as an index.
    const qsizetype plain = spare.size() + n;
    for (qsizetype i = 0; i < now_eatmvlst.size(); ++i) {
        const TPDMvPsMk &m = now_eatmvlst.at(i);
        auto addEnd = [&](const QPoint &d) {
            // Same source, same end and same pieces taken make one move, even if the routes
            // differ. search_Captures keeps a king's captures apart when their sets of end squares
            // differ, and such sets may still share a square.
            for (qsizetype k = plain; k < spare.size() + n; ++k) {
                const TPDLegalMove &o = k < spare.size() ? spare.at(k) : found[k - spare.size()];
                if (o.src == m.srcpos && o.dst == d && is_SamePtSet(&now_eatmvlst.at(o.eat_idx).eatpslst, &m.eatpslst))
                    return;
            }
            add(m.srcpos, d, i);
        };
        // The path's end choices (get_EndChoices) without copying them.
        if (!m.kgmv_nm.isEmpty()) {
            for (const QPoint &d : m.kgmv_nm)
                addEnd(d);
        } else if (!m.mvpslst.isEmpty()) {
            addEnd(m.mvpslst.last());
        }
    }
    if (!spare.isEmpty()) {
        CKZPDBoard::moveOut(spare, found, n);
        return spare;
    }
    // A caller keeps its list while it plays the moves, which lengthens the history: the list
    // of a history length is free again, and refilled without allocating, once that copy is gone.
    const qsizetype depth = play_history.mvhis_lst.size();
    if (depth >= 256)
        return QList<TPDLegalMove>(found, found + n);
    if (size_t(depth) >= legal_pool.size())
        legal_pool.resize(size_t(depth) + 1);
    QList<TPDLegalMove> &out = legal_pool[size_t(depth)];
    // Another holder still has this list, so a fresh one takes its place; resizing the shared one
    // would first copy its old moves.
    if (!out.isDetached())
        out = QList<TPDLegalMove>();
    out.resize(n);
    if (n > 0)
        std::memcpy(static_cast<void *>(out.data()), found, size_t(n) * sizeof(TPDLegalMove));
    return out;
}

qsizetype TKZPDBoard::ini_StoneByQiPu(const TKZPDQiPu &qp)
{
    // Returns -1 when the whole record was played, otherwise the index of the first refused move,
    // with the board back at the starting position. If the seventh move fails, the result is 6.
    ini_StoneToBoard(&qp.add_stones, qp.isfst_wt);
    parse_StMov(now_col);
    for (qsizetype i = 0; i < qp.stone_id.size(); ++i) {
        // A record read from a file is held to whose turn it is and to that side's whole
        // position: a move by the other side, or one that skips a compulsory capture, means
        // the file is damaged.
        const TPDPdnDsc &mv = qp.stone_id.at(i);
        const QPoint src = get_SquarePt(mv.pdn_src_dt);
        const TPDStone *s = stone_At(src);
        // is_NowMvSrcPt has to be asked before doMvStn_Dt, which would judge a piece outside the
        // lists on its own and so let a compulsory capture elsewhere be skipped. Passing true
        // generates for the next turn, which the next pass relies on.
        if (s && s->is_RealStone() && s->st_col == now_col && is_NowMvSrcPt(src) && doMvStn_Dt(&mv, true) != PDMV_NO)
            continue;
        // Earlier moves of the record may be on the board already, so the start is set up again,
        // with its moves listed and the history empty.
        ini_StoneToBoard(&qp.add_stones, qp.isfst_wt);
        parse_StMov(now_col);
        return i;
    }
    return -1;
}
