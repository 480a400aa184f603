/*
 * Judges whether a draw rule applies, from the material left and from the move history, and leaves
 * the mark in SRule_Mk with its text in SRule_Nt. doSRule_GMv asks doSRule_SBoard first, so a
 * material draw takes precedence over the move count and repetition. Both measure the history
 * against SRule_LstDd, which is only read here.
 */
#include "CKZICBoard.h"

void TKZICBoard::doSRule_GMv()
{
    if (doSRule_SBoard()) {
        SRule_Nt = CKZICLogicDef::get_SRuleNoteStr(SRule_Mk);
        return;
    }
    SRule_Nt.clear();
    SRule_Mk = KZIC_SR_NONE;
    const QList<KZIC_MOVPOS> &movs = play_history.stone_movs;
    const QList<KZIC_Stone> &dead = play_history.dead_rec;
    const qsizetype n = movs.size();
    const qsizetype plies = n - SRule_LstDd;
    auto mark = [this](int32_t mk) {
        SRule_Mk = mk;
        SRule_Nt = CKZICLogicDef::get_SRuleNoteStr(mk);
    };
    // One ply is one side's move, so 100 plies are fifty moves by each side; 98 and 99 give only
    // the note.
    if (plies >= 100) {
        mark(KZIC_SR_DD_FIFTY);
        return;
    }
    if (plies >= 98) {
        mark(KZIC_SR_NT_FIFTY);
        return;
    }
    if (n < 10 || dead.size() < n)
        return;
    // A capture within the last ten plies rules out a repetition, since the earlier position
    // cannot come back.
    for (qsizetype i = n - 1; i >= n - 10; --i)
        if (CKZICLogicDef::is_ValidStone(dead.at(i)))
            return;
    // The side that has just moved plays the even steps back, the other side the odd ones.
    auto same = [&movs, n](qsizetype i, qsizetype j) {
        const KZIC_MOVPOS &a = movs.at(n - 1 - i), &b = movs.at(n - 1 - j);
        return a.src_pos == b.src_pos && a.dst_pos == b.dst_pos;
    };
    // Compares one side's moves at steps 0, 4 and 8 back (or 1, 5 and 9), as when a knight makes
    // the same hop on every second turn of its side.
    auto shuttles = [&same](qsizetype first) {
        return same(first, first + 4) && same(first + 4, first + 8) && same(first, first + 8);
    };
    if (!shuttles(0) || !shuttles(1))
        return;
    mark(KZIC_SR_NT_REPEAT);
    // Step 11 reads index n - 12, hence the check for twelve plies before the comparison.
    if (n >= 12 && same(2, 10) && same(3, 11))
        mark(KZIC_SR_DD_REPEAT);
}

bool TKZICBoard::doSRule_SBoard()
{
    const qsizetype n = play_history.stone_movs.size();
    if (n == 0 || n != SRule_LstDd)
        return false;
    // The pieces besides the kings, up to three of each side, in board order.
    int32_t w[3], bl[3];
    qsizetype nw = 0, nb = 0;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y) {
            const KZIC_Stone &s = the_borad[x][y];
            if (s.c_type < KZIC_ST_QUEEN || s.c_type > KZIC_ST_PAWN)
                continue;
            // Each array holds three pieces, so a fourth ends the scan before it could be written
            // past the end.
            if (s.c_col == KZIC_COL_WHITE) {
                if (nw == 3)
                    return false;
                w[nw++] = s.c_type;
            } else if (s.c_col == KZIC_COL_BLACK) {
                if (nb == 3)
                    return false;
                bl[nb++] = s.c_type;
            }
        }
    if (nw >= 3 || nb >= 3)
        return false;
    if ((nw == 2 && nb >= 1) || (nb == 2 && nw >= 1))
        return false;
    if (nw == 2 || nb == 2) {
        const int32_t *l = nw == 2 ? w : bl;
        if (l[0] != KZIC_ST_KNIGHT || l[1] != KZIC_ST_KNIGHT)
            return false;
        SRule_Mk = KZIC_SR_DD_TWOKNIGHTS;
        return true;
    }
    // At most one piece a side is left by now. An empty list passes, so two bare kings count as a
    // minor-piece draw too.
    auto minor = [](const int32_t *l, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            if (l[i] != KZIC_ST_KNIGHT && l[i] != KZIC_ST_BISHOP)
                return false;
        return true;
    };
    if (!minor(w, nw) || !minor(bl, nb))
        return false;
    SRule_Mk = KZIC_SR_DD_MINOR;
    return true;
}
