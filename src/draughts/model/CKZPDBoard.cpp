#include "CKZPDBoard.h"

#include "CKZPDQiPu.h"

#include <QVarLengthArray>
#include <cstring>
#include <optional>

using namespace CKZPDLogicDef;

namespace {
// Direction orders of the searches; they decide the order of the listed captures.
const QPoint kDirTest[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
const QPoint kDirKingRoot[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
const QPoint kDirKingMove[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

int32_t squareNum(const QPoint &pt)
{
    int32_t n = 0;
    get_PdnNum(pt, n);
    return n;
}
} // namespace

namespace CKZPDBoard {
// Square codes of the framed board: 12 x 12, the playing area at 1..10.
enum : uint8_t { kFree = 0, kOwn = 1, kEnemy = 2, kOff = 3 };
constexpr int32_t kPadSize = 144;
constexpr int32_t padIndex(int32_t x, int32_t y)
{
    return (x + 1) * 12 + (y + 1);
}
// canMv_Stone on the framed board: a capture wins over a plain move.
int32_t canMove(const uint8_t *code, int32_t at, bool king, int32_t fwd)
{
    if (!king) {
        // A man takes in every direction and steps only forward (towards row 0 for white).
        for (const int32_t step : {-13, 11, -11, 13})
            if (code[at + step] == kEnemy && code[at + 2 * step] == kFree)
                return PDMV_EAT;
        const int32_t left = fwd < 0 ? -13 : -11, right = fwd < 0 ? 11 : 13;
        return code[at + left] == kFree || code[at + right] == kFree ? PDMV_MOVE : PDMV_NO;
    }
    int32_t res = PDMV_NO;
    for (const QPoint &d : kDirTest) {
        const int32_t step = d.x() * 12 + d.y();
        int32_t q = at + step;
        if (king) {
            if (code[q] == kFree) {
                res = PDMV_MOVE;
                do
                    q += step;
                while (code[q] == kFree);
            }
        } else if (code[q] == kFree) {
            if (d.y() == fwd)
                res = PDMV_MOVE;
            continue;
        }
        if (code[q] == kEnemy && code[q + step] == kFree)
            return PDMV_EAT;
    }
    return res;
}
} // namespace CKZPDBoard

TKZPDBoard::TKZPDBoard() = default;

void TKZPDBoard::clear_BDPsData()
{
    now_stmvlst.clear();
    now_eatmvlst.clear();
    now_stcmvallpts.clear();
    nowstlist_wt.clear();
    nowstlist_bk.clear();
    now_col = -1;
    nowboard_sts = PDBDSTS_NORMAL;
}

void TKZPDBoard::clear_Board()
{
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
    for (int32_t n = 31; n <= 35; ++n)
        now_stmvlst.append(stone_At(get_SquarePt(n)));
}

void TKZPDBoard::ini_StoneToBoard(const QList<TPDStone> *stnlist, bool iswtfst)
{
    if (!stnlist || stnlist->isEmpty()) {
        ini_StoneToBoard();
        return;
    }
    clear_Board();
    for (const TPDStone &s : *stnlist) {
        // Pieces stand only on the playing squares; anything else would move off the pattern.
        if (!is_PdBdPt(s.st_pt) || !is_DarkSqr(s.st_pt.x(), s.st_pt.y()) || !s.is_RealStone())
            continue;
        TPDStone &sq = the_board[s.st_pt.x() * 10 + s.st_pt.y()];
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
    return now_stmvlst.isEmpty() && now_eatmvlst.isEmpty();
}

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
    if (path && path->eatpslst.contains(n))
        return PDMV_NO;
    return isEmptyPt(n + step) ? PDMV_EAT : PDMV_NO;
}

int32_t TKZPDBoard::canMvDrtPt_KG(const TPDStone &st, const QPoint &step, QPoint *enemy) const
{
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
    const qsizetype n = play_history.mvhis_lst.size();
    if (n >= 256)
        return nullptr;
    if (size_t(n) >= gen_cache.size())
        gen_cache.resize(size_t(n) + 1);
    return &gen_cache[size_t(n)];
}

void TKZPDBoard::restore_Slot(const TGenSlot &slot, bool lists)
{
    if (lists) {
        nowstlist_wt.append(slot.wt.constBegin(), slot.wt.constEnd());
        nowstlist_bk.append(slot.bk.constBegin(), slot.bk.constEnd());
    }
    now_stmvlst.append(slot.stmv.constBegin(), slot.stmv.constEnd());
    now_eatmvlst.append(slot.eat.constBegin(), slot.eat.constEnd());
    now_stcmvallpts.append(slot.pts.constBegin(), slot.pts.constEnd());
    nowboard_sts = slot.board_sts;
}

void TKZPDBoard::keep_Position()
{
    TGenSlot *slot = gen_Slot();
    if (!slot || !slot->valid || slot->col != now_col || slot->lst_sts != play_history.get_LstBoard_Sts())
        return;
    static_assert(sizeof(the_board) == 100 * sizeof(TPDStone));
    if (slot->has_board && std::memcmp(slot->board.data(), the_board.data(), sizeof(the_board)) == 0)
        return;
    // The moves are those of these squares only if the pieces are still the ones they were
    // found for.
    slot->has_board = false;
    std::array<uint8_t, 100> kinds;
    for (int32_t x = 0, i = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y, ++i) {
            const TPDStone &s = the_board[i];
            if (!s.is_RealStone()) {
                kinds[i] = 0;
                continue;
            }
            if (s.st_pt.x() != x || s.st_pt.y() != y)
                return;
            kinds[i] = uint8_t(s.st_tp + 4 * s.st_col);
        }
    if (kinds != slot->kinds)
        return;
    std::memcpy(slot->board.data(), the_board.data(), sizeof(the_board));
    slot->has_board = true;
}

void TKZPDBoard::parse_StMov(int32_t stcol)
{
    clear_BDPsData();
    now_col = stcol;
    const int32_t lstSts = play_history.get_LstBoard_Sts();
    // A position a move was made from is known again by its squares alone.
    if (TGenSlot *kept = gen_Slot(); kept && kept->valid && kept->has_board && kept->col == stcol
                                     && kept->lst_sts == lstSts
                                     && std::memcmp(kept->board.data(), the_board.data(), sizeof(the_board)) == 0) {
        restore_Slot(*kept, true);
        return;
    }
    TPDStone *wt[100], *bk[100], *movers[100], *candidates[100], *own[100];
    qsizetype nwt = 0, nbk = 0, nmov = 0, ncand = 0, nown = 0;
    // The board with a frame of off-board squares, seen from the side to move, and the kind
    // of piece on each square: all that the moves depend on while every piece knows its square.
    uint8_t code[CKZPDBoard::kPadSize];
    std::array<uint8_t, 100> kinds;
    std::memset(code, CKZPDBoard::kOff, sizeof(code));
    bool placed = true;
    for (int32_t x = 0, i = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y, ++i) {
            TPDStone &s = the_board[i];
            const int32_t at = CKZPDBoard::padIndex(x, y);
            if (!s.is_RealStone()) {
                code[at] = CKZPDBoard::kFree;
                kinds[i] = 0;
                continue;
            }
            kinds[i] = uint8_t(s.st_tp + 4 * s.st_col);
            placed = placed && s.st_pt.x() == x && s.st_pt.y() == y;
            code[at] = s.st_col == stcol ? CKZPDBoard::kOwn : CKZPDBoard::kEnemy;
            if (s.st_col == PDCOL_WT)
                wt[nwt++] = &s;
            else
                bk[nbk++] = &s;
            if (s.st_col == stcol)
                own[nown++] = &s;
        }
    auto fill = [](QList<TPDStone *> &to, TPDStone *const *from, qsizetype n) {
        to.resize(n);
        std::copy(from, from + n, to.data());
    };
    fill(nowstlist_wt, wt, nwt);
    fill(nowstlist_bk, bk, nbk);
    TGenSlot *slot = placed ? gen_Slot() : nullptr;
    if (slot && slot->valid && slot->col == stcol && slot->lst_sts == lstSts && slot->kinds == kinds) {
        restore_Slot(*slot, false);
        return;
    }
    for (qsizetype k = 0; k < nown; ++k) {
        TPDStone *s = own[k];
        const qsizetype i = s - the_board.data();
        // A piece that believes it stands elsewhere is judged from there, the slow way.
        const bool placed = s->st_pt.x() == i / 10 && s->st_pt.y() == i % 10;
        const int32_t r = placed ? CKZPDBoard::canMove(code, CKZPDBoard::padIndex(s->st_pt.x(), s->st_pt.y()),
                                                       s->st_tp == PDSTTP_KG, s->st_col == PDCOL_WT ? -1 : 1)
                                 : canMv_Stone(s);
        if (r == PDMV_EAT)
            candidates[ncand++] = s;
        else if (r == PDMV_MOVE)
            movers[nmov++] = s;
    }
    nowboard_sts = lstSts == PDBDSTS_END5 ? PDBDSTS_END5 : get_NowBdSts();
    if (ncand == 0) {
        fill(now_stmvlst, movers, nmov);
        parse_OCMvSts();
    } else {
        // The search's paths live in kept deques: a deque allocates even when empty.
        cap_roots.clear();
        cap_alts.clear();
        for (qsizetype i = 0; i < ncand; ++i)
            runCaptureSearch(candidates[i], cap_roots, cap_alts);
        parse_MaxRoad(cap_roots, cap_alts);
    }
    if (!slot)
        return;
    slot->valid = true;
    slot->has_board = false;
    slot->col = stcol;
    slot->lst_sts = lstSts;
    slot->kinds = kinds;
    slot->board_sts = nowboard_sts;
    auto keep = [](auto &to, const auto &from) {
        to.clear();
        to.append(from.constBegin(), from.constEnd());
    };
    keep(slot->stmv, now_stmvlst);
    keep(slot->wt, nowstlist_wt);
    keep(slot->bk, nowstlist_bk);
    keep(slot->eat, now_eatmvlst);
    keep(slot->pts, now_stcmvallpts);
}

void TKZPDBoard::parse_StMov(const QPoint &stpt)
{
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
    if (now_stmvlst.size() == 1)
        set_StnCanMv(now_stmvlst.first());
}

const TPDMvPsMk *TKZPDBoard::get_EatMvBySrcDst(const QPoint &srcpt, const QPoint &dstpt) const
{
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
    if (!src || !dst || !src->is_RealStone() || (dst->is_RealStone() && dstpt != srcpt) || squareNum(dstpt) < 1)
        return PDMV_NO;
    if (!is_NowMvSrcPt(srcpt)) {
        // A move of the side not to move (a record or another player's move) is judged on
        // its own piece alone, as the other player's client judges it.
        parse_StMov(srcpt);
        if (!is_NowMvSrcPt(srcpt))
            return PDMV_NO;
    }
    if (!now_eatmvlst.isEmpty()) {
        const TPDMvPsMk *m = get_EatMvBySrcDst(srcpt, dstpt);
        if (!m)
            return PDMV_NO;
        const TPDMvPsMk path(m);
        return doMvStn_Dt(&path, dstpt, ndparsnext);
    }
    for (TPDStone *s : std::as_const(now_stmvlst)) {
        if (s->st_pt != srcpt)
            continue;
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
    keep_Position();
    TPdMvMkClrIf rec;
    rec.mvmk_obj.set_Value(mvobj);
    rec.mvmk_obj.dstpos = dstpt;
    rec.mvmk_obj.srcst_tp = src->st_tp;
    rec.mvmk_obj.srcst_col = src->st_col;
    rec.mvmk_obj.bd_sts = nowboard_sts;
    const int32_t col = src->st_col;
    if (dstpt != srcpt) {
        *dst = *src;
        dst->st_pt = dstpt;
        dst->st_sps = squareNum(dstpt);
        src->clr_St();
    }
    for (const QPoint &e : mvobj->eatpslst) {
        TPDStone *es = stone_At(e);
        if (!es)
            continue;
        rec.etst_lst.append(*es);
        es->clr_St();
    }
    doPromote(dst, rec);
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
    if (!src || !dst || !src->is_RealStone() || dst->is_RealStone() || squareNum(dstpt) < 1)
        return PDMV_NO;
    keep_Position();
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
    for (TPDMvPsMk &m : now_eatmvlst) {
        m.srcst_tp = src->st_tp;
        m.srcst_col = src->st_col;
        const int32_t r = m.Is_EqualPdnDsc(pdnobj);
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
    if (squareNum(last.srcpos) < 1 || !is_PdBdPt(last.dstpos))
        return nullptr;
    auto rec = std::make_unique<TPdMvMkClrIf>(play_history.mvhis_lst.takeLast());
    const QPoint srcpt = rec->mvmk_obj.srcpos, dstpt = rec->mvmk_obj.dstpos;
    TPDStone *src = stone_At(srcpt);
    if (srcpt != dstpt) {
        TPDStone *dst = stone_At(dstpt);
        *src = *dst;
        src->st_pt = srcpt;
        src->st_sps = squareNum(srcpt);
        dst->clr_St();
    }
    if (rec->mvmk_obj.is_pwg)
        src->st_tp = PDSTTP_BN;
    for (const TPDStone &e : rec->etst_lst)
        if (TPDStone *es = stone_At(e.st_pt))
            *es = e;
    clear_BDPsData();
    now_col = src->st_col;
    return rec;
}

QList<TKZPDBoard::TPDLegalMove> TKZPDBoard::get_NowLegalMoves() const
{
    // Gathered on the stack, then handed out in one allocation.
    QVarLengthArray<TPDLegalMove, 128> out;
    // The plain moves as get_PlainDsts lists them, without a list per piece.
    for (const TPDStone *s : now_stmvlst) {
        if (!s || !s->is_RealStone())
            continue;
        const QPoint p = s->st_pt;
        if (s->st_tp == PDSTTP_BN) {
            const int32_t fwd = s->st_col == PDCOL_WT ? -1 : 1;
            for (int32_t dx : {-1, 1}) {
                const QPoint q(p.x() + dx, p.y() + fwd);
                if (isEmptyPt(q))
                    out.append({p, q, -1});
            }
            continue;
        }
        for (const QPoint &d : kDirKingMove)
            for (QPoint q = p + d; isEmptyPt(q); q += d)
                out.append({p, q, -1});
    }
    const qsizetype plain = out.size();
    for (qsizetype i = 0; i < now_eatmvlst.size(); ++i) {
        const TPDMvPsMk &m = now_eatmvlst.at(i);
        auto addEnd = [&](const QPoint &d) {
            for (qsizetype k = plain; k < out.size(); ++k) {
                const TPDLegalMove &o = out.at(k);
                if (o.src == m.srcpos && o.dst == d && is_SamePtSet(&now_eatmvlst.at(o.eat_idx).eatpslst, &m.eatpslst))
                    return;
            }
            out.append({m.srcpos, d, i});
        };
        // The path's end choices (get_EndChoices) without copying them.
        if (!m.kgmv_nm.isEmpty()) {
            for (const QPoint &d : m.kgmv_nm)
                addEnd(d);
        } else if (!m.mvpslst.isEmpty()) {
            addEnd(m.mvpslst.last());
        }
    }
    return QList<TPDLegalMove>(out.cbegin(), out.cend());
}

qsizetype TKZPDBoard::ini_StoneByQiPu(const TKZPDQiPu &qp)
{
    ini_StoneToBoard(&qp.add_stones, qp.isfst_wt);
    parse_StMov(now_col);
    for (qsizetype i = 0; i < qp.stone_id.size(); ++i) {
        // A record read from a file is held to whose turn it is and to that side's whole
        // position: a move by the other side, or one that skips a compulsory capture, means
        // the file is damaged.
        const TPDPdnDsc &mv = qp.stone_id.at(i);
        const QPoint src = get_SquarePt(mv.pdn_src_dt);
        const TPDStone *s = stone_At(src);
        if (s && s->is_RealStone() && s->st_col == now_col && is_NowMvSrcPt(src) && doMvStn_Dt(&mv, true) != PDMV_NO)
            continue;
        ini_StoneToBoard(&qp.add_stones, qp.isfst_wt);
        parse_StMov(now_col);
        return i;
    }
    return -1;
}
