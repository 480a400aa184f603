/*
 * Orders standings rows, splits pairing ids and decides which console requests a stage or status
 * permits. The functions keep no state: both less_ functions share cmp_Rows, which relies on
 * cmp_NumOrText, so ascending and descending lists use the same keys.
 */
#include "CKZQXCntConsoleRules.h"

#include "CKZQXContestOBJ.h"

#include <QStringList>

namespace CKZQXCntConsoleRules {

int cmp_NumOrText(const QString &a, const QString &b)
{
    bool oka = false, okb = false;
    const double x = a.toDouble(&oka), y = b.toDouble(&okb);
    // Two numbers compare by value, so "9" comes before "10", which as texts would be the other
    // way round.
    if (oka && okb)
        return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a, b, Qt::CaseInsensitive);
}

namespace {
int cmp_Rows(const QString &seqA, const QString &scrA, const QString &seqB, const QString &scrB)
{
    if (!seqA.isEmpty() && !seqB.isEmpty())
        return cmp_NumOrText(seqA, seqB);
    return cmp_NumOrText(scrA, scrB);
}
} // namespace

bool less_ByOrderThenScore(const QString &seqA, const QString &scrA, const QString &seqB, const QString &scrB)
{
    return cmp_Rows(seqA, scrA, seqB, scrB) < 0;
}

bool less_ByOrderThenScoreDesc(const QString &seqA, const QString &scrA, const QString &seqB, const QString &scrB)
{
    // Testing for > 0 instead of negating the ascending result keeps equal rows equal, as a sort
    // needs.
    return cmp_Rows(seqA, scrA, seqB, scrB) > 0;
}

void get_ConsoleSetRound(const QString &gmid, QString &set, QString &round)
{
    set.clear();
    round.clear();
    // Read the same way as the model's set letter of a game id (parts 6 and 7 of its split).
    const QStringList p = CKZQXContestOBJ::get_SeqIdParts(gmid);
    if (p.size() < 8)
        return;
    bool ok = false;
    const int n = p.at(6).toInt(&ok);
    set = ok ? CKZQXContestOBJ::get_LevelLetter(n) : p.at(6);
    round = p.at(7);
}

bool can_ApplyVtbOpe(const QVector<int32_t> &statuses, int opeidx)
{
    if (opeidx == 0)
        return true;
    // An empty list skips the loop and passes, so first() is not called without an element.
    for (int32_t s : statuses)
        if (s != statuses.first())
            return false;
    return true;
}

int get_RootFamily(int32_t roottype)
{
    return roottype == CNTTP_JSPS_ALL ? 1 : (roottype == CNTTP_JSGRP_ALL ? 2 : 0);
}

bool is_GrpVtbMovable(int32_t status)
{
    return status != 4 && status != 5 && status != 8;
}

bool can_AskUsList(int32_t stage, bool console)
{
    return stage < 99 && stage >= (console ? 2 : 4);
}

bool can_AskRstList(int32_t stage)
{
    return stage >= 99;
}

} // namespace CKZQXCntConsoleRules
