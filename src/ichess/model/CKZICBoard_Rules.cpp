#include "CKZICBoard.h"

#include <memory>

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
    for (qsizetype i = n - 1; i >= n - 10; --i)
        if (CKZICLogicDef::is_ValidStone(dead.at(i)))
            return;
    // The side that has just moved (a) and the other side (b), newest first.
    std::vector<std::unique_ptr<TKZICMvRcd>> a, b;
    for (qsizetype k = 0; k < 10; ++k)
        (k % 2 == 0 ? a : b).push_back(std::make_unique<TKZICMvRcd>(movs.at(n - 1 - k)));
    auto shuttles = [](const std::vector<std::unique_ptr<TKZICMvRcd>> &l) {
        return l[0]->is_EqualPos(l[2].get()) && l[2]->is_EqualPos(l[4].get()) && l[0]->is_EqualPos(l.back().get());
    };
    if (!shuttles(a) || !shuttles(b))
        return;
    mark(KZIC_SR_NT_REPEAT);
    if (n >= 12) {
        a.push_back(std::make_unique<TKZICMvRcd>(movs.at(n - 11)));
        b.push_back(std::make_unique<TKZICMvRcd>(movs.at(n - 12)));
        if (a[1]->is_EqualPos(a.back().get()) && b[1]->is_EqualPos(b.back().get()))
            mark(KZIC_SR_DD_REPEAT);
    }
}

bool TKZICBoard::doSRule_SBoard()
{
    const qsizetype n = play_history.stone_movs.size();
    if (n == 0 || n != SRule_LstDd)
        return false;
    std::unique_ptr<QList<KZIC_Stone>> w(get_NowBoardStones_NoKing(KZIC_COL_WHITE));
    std::unique_ptr<QList<KZIC_Stone>> bl(get_NowBoardStones_NoKing(KZIC_COL_BLACK));
    const qsizetype nw = w->size(), nb = bl->size();
    if (nw >= 3 || nb >= 3)
        return false;
    if ((nw == 2 && nb >= 1) || (nb == 2 && nw >= 1))
        return false;
    auto twoKnights = [](const QList<KZIC_Stone> &l) {
        return l.at(0).c_type == KZIC_ST_KNIGHT && l.at(1).c_type == KZIC_ST_KNIGHT;
    };
    if (nw == 2 || nb == 2) {
        if (!twoKnights(nw == 2 ? *w : *bl))
            return false;
        SRule_Mk = KZIC_SR_DD_TWOKNIGHTS;
        return true;
    }
    auto minor = [](const QList<KZIC_Stone> &l) {
        for (const KZIC_Stone &s : l)
            if (s.c_type != KZIC_ST_KNIGHT && s.c_type != KZIC_ST_BISHOP)
                return false;
        return true;
    };
    if (!minor(*w) || !minor(*bl))
        return false;
    SRule_Mk = KZIC_SR_DD_MINOR;
    return true;
}
