// Rule judgements of the board: perpetual check, perpetual chase, repetition by both sides
// and the no-capture limit, over the recent move history.
#include "CKZCCBoard.h"

namespace {
// A null list counts as length zero, so the length test that opens each list predicate also guards
// its later element reads.
qsizetype lenOf(const KZCCMovRefList *l)
{
    return l ? l->size() : 0;
}

// An absent move counts as no check, which lets callers pass a null entry without testing it
// first.
bool isChk(const CSCCMovPs *m)
{
    return m && m->is_chk;
}

// The move as it would be recorded for a proposed source and target.
CSCCMovPs proposed(const QPoint &src, const QPoint &dst)
{
    return CSCCMovPs(src, dst);
}

bool isReversed(const CSCCMovPs &a, const CSCCMovPs &b)
{
    return TKZCCBoard::is_PtEqual(a.src_pos, b.dst_pos) && TKZCCBoard::is_PtEqual(a.dst_pos, b.src_pos);
}
} // namespace

bool TKZCCBoard::is_PtEqual(const QPoint &a, const QPoint &b)
{
    // Off-board points never match, even when their coordinates are identical, so a move holding
    // one is equal to nothing, itself included.
    return kzcc_OnBoard(a) && kzcc_OnBoard(b) && a == b;
}

bool TKZCCBoard::is_MvEqual(const CSCCMovPs *a, const CSCCMovPs *b)
{
    return a && b && is_PtEqual(a->src_pos, b->src_pos) && is_PtEqual(a->dst_pos, b->dst_pos);
}

bool TKZCCBoard::is_Loop_3(const KZCCMovRefList *lst)
{
    // The list holds one side's moves, newest first, so equal entries 0 and 2 fit a shuttle such
    // as A-B, B-A, A-B.
    return lenOf(lst) >= 3 && is_MvEqual(lst->at(0), lst->at(2));
}

bool TKZCCBoard::is_Loop_4(const KZCCMovRefList *lst, bool isjdgtd)
{
    // isjdgtd true means the caller has already established the three-move loop; only the length
    // and the added pair 1 and 3 are then tested.
    return lenOf(lst) >= 4 && (isjdgtd || is_Loop_3(lst)) && is_MvEqual(lst->at(1), lst->at(3));
}

bool TKZCCBoard::is_Loop_5(const KZCCMovRefList *lst, bool isjdgtd)
{
    return lenOf(lst) >= 5 && (isjdgtd || is_Loop_4(lst, true)) && is_MvEqual(lst->at(0), lst->at(4));
}

bool TKZCCBoard::is_SingleStepChk_3(const KZCCMovRefList *lst)
{
    return lenOf(lst) >= 3 && isChk(lst->at(0)) && isChk(lst->at(1)) && isChk(lst->at(2));
}

bool TKZCCBoard::is_SingleStepChk_4(const KZCCMovRefList *lst, bool ischk3)
{
    return lenOf(lst) >= 4 && (ischk3 || is_SingleStepChk_3(lst)) && isChk(lst->at(3));
}

bool TKZCCBoard::is_SingleStepChk_5(const KZCCMovRefList *lst, bool ischk4)
{
    return lenOf(lst) >= 5 && (ischk4 || is_SingleStepChk_4(lst, true)) && isChk(lst->at(4));
}

bool TKZCCBoard::is_AttackSmStone(const CSCCMovPs *a, const CSCCMovPs *b)
{
    if (!a || !b)
        return false;
    // One shared valid id is enough, whatever else either move attacks; ids that fail
    // is_ValidStoneId cannot make a match.
    for (int32_t id : a->atk_st)
        if (is_ValidStoneId(id) && b->atk_st.contains(id))
            return true;
    return false;
}

bool TKZCCBoard::is_AttackSmStone_3(const KZCCMovRefList *lst)
{
    if (lenOf(lst) < 3)
        return false;
    const auto &l = *lst;
    // The test is pairwise, so the shared piece may differ from pair to pair: attack lists {a,b},
    // {b,c} and {a,c} pass.
    return is_AttackSmStone(l[0], l[1]) && is_AttackSmStone(l[0], l[2]) && is_AttackSmStone(l[1], l[2]);
}

bool TKZCCBoard::is_AttackSmStone_4(const KZCCMovRefList *lst, bool isjdgtd)
{
    if (lenOf(lst) < 4 || !(isjdgtd || is_AttackSmStone_3(lst)))
        return false;
    const auto &l = *lst;
    // Only the pairs involving the fourth move are new; the three among the newer moves come from
    // is_AttackSmStone_3 or the caller's flag.
    return is_AttackSmStone(l[0], l[3]) && is_AttackSmStone(l[1], l[3]) && is_AttackSmStone(l[2], l[3]);
}

bool TKZCCBoard::is_AttackSmStone_5(const KZCCMovRefList *lst, bool isjdgtd)
{
    if (lenOf(lst) < 5 || !(isjdgtd || is_AttackSmStone_4(lst, true)))
        return false;
    const auto &l = *lst;
    return is_AttackSmStone(l[0], l[4]) && is_AttackSmStone(l[1], l[4]) && is_AttackSmStone(l[2], l[4])
           && is_AttackSmStone(l[3], l[4]);
}

bool TKZCCBoard::is_LoopThird(const KZCCMovRefList *la, const KZCCMovRefList *lb)
{
    return lenOf(la) >= 3 && lenOf(lb) >= 3 && is_MvEqual(la->at(0), la->at(2)) && is_MvEqual(lb->at(0), lb->at(2));
}

bool TKZCCBoard::is_Loop_4(const KZCCMovRefList *la, const KZCCMovRefList *lb, bool isjdgtd)
{
    return lenOf(la) >= 4 && lenOf(lb) >= 4 && (isjdgtd || is_LoopThird(la, lb)) && is_MvEqual(la->at(1), la->at(3))
           && is_MvEqual(lb->at(1), lb->at(3));
}

bool TKZCCBoard::is_Loop_5(const KZCCMovRefList *la, const KZCCMovRefList *lb, bool isjdgtd)
{
    return lenOf(la) >= 5 && lenOf(lb) >= 5 && (isjdgtd || is_Loop_4(la, lb, true)) && is_MvEqual(la->at(0), la->at(4))
           && is_MvEqual(lb->at(0), lb->at(4));
}

bool TKZCCBoard::is_SingleStepChk_3(const KZCCMovRefList *la, const KZCCMovRefList *lb)
{
    if (lenOf(la) < 3 || lenOf(lb) < 3)
        return false;
    // The lists are not interchangeable: la must check on each of its three newest moves and lb on
    // none of them.
    for (int i = 0; i < 3; ++i)
        if (!isChk(la->at(i)) || isChk(lb->at(i)))
            return false;
    return true;
}

bool TKZCCBoard::is_LoopThird(const QPoint &scpos, const QPoint &dstpos) const
{
    const auto &mvs = play_history.stone_movs;
    const qsizetype n = mvs.size();
    // mv(11) is read below, so at least 11 recorded moves are needed.
    if (n <= 10 || play_history.dead_rec.size() != n)
        return false;
    auto mv = [&](qsizetype back) -> const CSCCMovPs * { return &mvs.at(n - back); };
    const CSCCMovPs p = proposed(scpos, dstpos);
    // With strict alternation, odd steps back belong to the opponent and even ones to the
    // proposing side. The opponent must have played A-B at 11, 7 and 3 and B-A at 9, 5 and 1; the
    // proposer C-D at 10, 6 and 2 and D-C at 8 and 4, so that the proposed D-C closes its third
    // round trip.
    return is_MvEqual(mv(1), mv(5)) && is_MvEqual(mv(1), mv(9)) && is_MvEqual(mv(3), mv(7)) && is_MvEqual(mv(3), mv(11))
           && isReversed(*mv(3), *mv(1)) && is_MvEqual(&p, mv(4)) && is_MvEqual(&p, mv(8)) && is_MvEqual(mv(2), mv(6))
           && is_MvEqual(mv(2), mv(10)) && isReversed(*mv(2), p);
}

bool TKZCCBoard::is_SingleStepChk(const QPoint &scpos, const QPoint &dstpos) const
{
    // Besides requiring the repetition, this guarantees the 11 moves that the loops below index.
    if (!is_LoopThird(scpos, dstpos))
        return false;
    const auto &mvs = play_history.stone_movs;
    const qsizetype n = mvs.size();
    for (qsizetype back = 1; back <= 11; back += 2)
        if (mvs.at(n - back).is_chk)
            return false;
    // The proposing side must have checked on all five of its recorded moves; whether the proposed
    // move itself checks is not tested.
    for (qsizetype back = 2; back <= 10; back += 2)
        if (!mvs.at(n - back).is_chk)
            return false;
    return true;
}

int32_t TKZCCBoard::get_NoEatRuleInfo(QString &rupmtstr, QString &rurststr) const
{
    rupmtstr.clear();
    rurststr.clear();
    // Counts single moves of both sides since the last check or capture: 50 on record then and 62
    // now give 12.
    const qsizetype d = play_history.stone_movs.size() - LastStp_ChkOrEt;
    if (d < KZCC_NOEAT_LIMIT - 1)
        return KZCC_JDG_NONE;
    if (d == KZCC_NOEAT_LIMIT - 1) {
        rupmtstr = get_MvRulePmtString(KZCC_JDG_ALRD); // a warning one ply before the limit
        return KZCC_JDG_NONE;
    }
    rurststr = get_MvRuleRstString(KZCC_JDG_ALRD);
    return KZCC_JDG_ALRD;
}

int32_t TKZCCBoard::get_MvRuleInfo(QString &rupmtstr, QString &rurststr) const
{
    rupmtstr.clear();
    rurststr.clear();
    const auto &mvs = play_history.stone_movs;
    const qsizetype n = mvs.size();
    // M[3] and O[3] are read without a guard below, and O[3] lies at n - 8, so the window must not
    // be smaller than 8.
    if (n < KZCC_JDG_WINDOW)
        return KZCC_JDG_NONE;
    // Every ruling but the no-capture limit needs the mover's move repeated, a check by it
    // or a piece chased by either side's last move; without them that limit alone is left.
    const CSCCMovPs &last = mvs.at(n - 1);
    // Index n - 5 is the mover's move two turns earlier, the same one that M[2] refers to below.
    if (!last.is_chk && last.atk_st.isEmpty() && mvs.at(n - 2).atk_st.isEmpty() && !is_MvEqual(&last, &mvs.at(n - 5)))
        return get_NoEatRuleInfo(rupmtstr, rurststr);

    // The mover's moves and the other side's, newest first.
    KZCCMovRefList M, O;
    for (qsizetype k = 0; k < 5; ++k) {
        if (n - 1 - 2 * k >= 0)
            M.append(&mvs.at(n - 1 - 2 * k));
        if (n - 2 - 2 * k >= 0)
            O.append(&mvs.at(n - 2 - 2 * k));
    }
    // With only 8 moves on record the mover has no fifth one; the null then fails each test that
    // needs it.
    const CSCCMovPs *M4 = M.size() > 4 ? M[4] : nullptr;

    const bool L1 = is_MvEqual(M[0], M[2]);
    const bool L2 = is_MvEqual(O[0], O[2]);
    const bool L1b = L1 && is_MvEqual(M[1], M[3]);
    const bool L2b = L2 && is_MvEqual(O[1], O[3]);
    const bool C1 = isChk(M[0]) && isChk(M[1]) && isChk(M[2]);
    const bool C2 = isChk(O[0]) && isChk(O[1]) && isChk(O[2]);
    const bool C1b = C1 && isChk(M[3]);
    const bool C1c = C1b && isChk(M4);
    const bool C2b = C2 && isChk(O[3]);

    // Perpetual check by the mover against a defender that only shuttles.
    if (L1 && L2 && C1 && !C2) {
        rupmtstr = get_MvRulePmtString(KZCC_JDG_LPGT);
        if (L1b && C1b) {
            rurststr = get_MvRuleRstString(KZCC_JDG_LPGT);
            return KZCC_JDG_LPGT;
        }
    }
    // Both sides check without pause.
    if (C2b && C1b) {
        rupmtstr = get_MvRulePmtString(KZCC_JDG_DPGT);
        if (C1c) {
            rurststr = get_MvRuleRstString(KZCC_JDG_DPGT);
            return KZCC_JDG_DPGT;
        }
    }
    // Chases.
    const bool A1 = is_AttackSmStone_3(&M);
    const bool A2 = is_AttackSmStone_3(&O);
    const bool A1b = A1 && is_AttackSmStone_4(&M, true);
    const bool A2b = A2 && is_AttackSmStone_4(&O, true);
    const bool A1c = A1b && is_AttackSmStone_5(&M, true);
    // A mutual chase is handled apart, so a fifth chasing move by the mover is ruled one-sided
    // only when the other side lacks four of its own.
    if (A1b && A2b) {
        rupmtstr = get_MvRulePmtString(KZCC_JDG_DPAK);
        if (A1c) {
            rurststr = get_MvRuleRstString(KZCC_JDG_DPAK);
            return KZCC_JDG_DPAK;
        }
    } else {
        // This warns about the other side's four chasing moves. When it moves next it becomes the
        // mover, and a fifth such move then meets A1c.
        if (A2b)
            rupmtstr = get_MvRulePmtString(KZCC_JDG_LAST);
        if (A1c) {
            rurststr = get_MvRuleRstString(KZCC_JDG_LAST);
            return KZCC_JDG_LAST;
        }
    }
    // Both sides repeat.
    if (L1b && L2b) {
        rupmtstr = get_MvRulePmtString(KZCC_JDG_DPLP);
        if (is_MvEqual(M[0], M4)) {
            rurststr = get_MvRuleRstString(KZCC_JDG_DPLP);
            return KZCC_JDG_DPLP;
        }
    }
    // get_NoEatRuleInfo clears both strings it is given, so it gets locals; passing rupmtstr would
    // erase a warning set above. The result can therefore be KZCC_JDG_NONE with a warning text
    // present.
    QString p, r;
    const int32_t code = get_NoEatRuleInfo(p, r);
    if (!p.isEmpty())
        rupmtstr = p;
    if (!r.isEmpty())
        rurststr = r;
    return code;
}
