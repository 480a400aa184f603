/*
 * Converts between board points and square numbers, and holds the value classes that carry stones,
 * move paths and written moves. The free routines at the top do the geometry, and the class
 * methods lean on them: a TPDMvPsMk path turns its points into numbers through get_PdnNum, while
 * matching a written move goes the other way through get_SquarePt. TPDPdnDsc takes its numbers and
 * texts from such a path. Null pointers are accepted throughout and lead to false, an empty result
 * or no change.
 */
#include "CKZPDLogicDef.h"

namespace CKZPDLogicDef {

QPoint get_SquarePt(int32_t num)
{
    if (num < 1 || num > 50)
        return QPoint(-1, -1);
    // Each row holds five dark squares, starting at x = 1 on even rows and x = 0 on odd ones.
    // Square 32 gives y = 31 / 5 = 6 and k = 1, so the point is (3, 6).
    const int32_t y = (num - 1) / 5, k = (num - 1) % 5;
    return QPoint(y % 2 == 0 ? 2 * k + 1 : 2 * k, y);
}

QString get_SquareStr(int32_t num)
{
    return num >= 1 && num <= 50 ? QString::number(num) : QString();
}

bool is_SamePt(const QPoint &a, const QPoint &b)
{
    return a == b;
}

// Order does not matter. Both directions are checked because lists may repeat a point: [a, a]
// against [a, b] passes the first loop and fails only in the second. Two null lists do not count
// as equal.
bool is_SamePtSet(const QList<QPoint> *a, const QList<QPoint> *b)
{
    if (!a || !b || a->size() != b->size())
        return false;
    for (const QPoint &p : *a)
        if (!b->contains(p))
            return false;
    for (const QPoint &p : *b)
        if (!a->contains(p))
            return false;
    return true;
}

// Turns the board by 180 degrees, so square n lands on 51 - n: (3, 6), square 32, becomes (6, 3),
// square 19.
QPoint get_RevertPt(int32_t x, int32_t y)
{
    return QPoint(9 - x, 9 - y);
}

bool is_DarkSqr(int32_t x, int32_t y)
{
    return (x + y) % 2 != 0;
}

// Inverse of get_SquarePt: (3, 6) gives 5 * 6 + 4 / 2 = 32. Only the board edges are checked, so
// the caller must pass a dark square; num is 0 whenever the result is false.
bool get_PdnNum(int32_t x, int32_t y, int32_t &num)
{
    num = 0;
    if (!is_PdBdPt(x, y))
        return false;
    num = y % 2 != 0 ? 5 * y + (x / 2 + 1) : 5 * y + (x + 1) / 2;
    return true;
}

bool get_PdnNum(const QPoint &pt, int32_t &num)
{
    return get_PdnNum(pt.x(), pt.y(), num);
}

bool is_PtInList(int32_t x, int32_t y, const QList<QPoint> *list)
{
    return list && list->contains(QPoint(x, y));
}

bool is_PtInList(const QPoint &pt, const QList<QPoint> *list)
{
    return list && list->contains(pt);
}

// One diagonal step from p towards (tx, ty): from (3, 6) towards (6, 3) it is (4, 5). An equal
// coordinate counts as larger, so the target should lie on a diagonal of p.
QPoint get_NextDrtPt(const QPoint &p, int32_t tx, int32_t ty)
{
    return QPoint(tx < p.x() ? p.x() - 1 : p.x() + 1, ty < p.y() ? p.y() - 1 : p.y() + 1);
}

// The point just behind q as seen from p: (3, 6) and (4, 5) give (5, 4). It may fall off the
// board, so check it with is_PdBdPt before use.
QPoint get_BeyondPt(const QPoint &p, const QPoint &q)
{
    return QPoint(q.x() < p.x() ? q.x() - 1 : q.x() + 1, q.y() < p.y() ? q.y() - 1 : q.y() + 1);
}

int32_t get_OppColor(int32_t col)
{
    if (col == PDCOL_WT)
        return PDCOL_BK;
    if (col == PDCOL_BK)
        return PDCOL_WT;
    return PDCOL_NONE;
}

// The side without pieces or without a move loses. The PDRST_NOTE_ codes take the default branch
// and so do not end a game.
int32_t get_PdnRstByBdRst(int32_t bdrst)
{
    switch (bdrst) {
    case PDRST_WTEMPTY:
    case PDRST_WTNOROD: return PDNRST_BKWIN;
    case PDRST_BKEMPTY:
    case PDRST_BKNOROD: return PDNRST_WTWIN;
    case PDRST_EQ3:
    case PDRST_EQ25:
    case PDRST_EQ16:
    case PDRST_EQ5: return PDNRST_EQ;
    default: return PDNRST_NONE;
    }
}

} // namespace CKZPDLogicDef

using namespace CKZPDLogicDef;

void TPDStone::clr_St()
{
    *this = TPDStone();
}

void TPDStone::set_StVal(const TPDStone *pdstobj)
{
    if (pdstobj)
        *this = *pdstobj;
}

// The point and the square number are stored as given, without a cross-check; the caller must pass
// a pair that agrees.
void TPDStone::set_StVal(int32_t sttp, int32_t stcol, int32_t stptx, int32_t stpty, int32_t stps)
{
    st_tp = sttp;
    st_col = stcol;
    st_pt = QPoint(stptx, stpty);
    st_sps = stps;
}

TPDMvPsMk::TPDMvPsMk(const TPDMvPsMk *pdmv)
{
    set_Value(pdmv);
}

void TPDMvPsMk::set_Value(const TPDMvPsMk *pdmv)
{
    if (!pdmv || pdmv == this)
        return;
    // srcst_col is deliberately not in this list, so the target keeps its own colour; TPdMvMkClrIf
    // copies it in a separate step.
    is_pwg = pdmv->is_pwg;
    srcst_tp = pdmv->srcst_tp;
    bd_sts = pdmv->bd_sts;
    mv_rd_pdndsc = pdmv->mv_rd_pdndsc;
    mv_rd_pdndsc_simp = pdmv->mv_rd_pdndsc_simp;
    srcpos = pdmv->srcpos;
    dstpos = pdmv->dstpos;
    eatpslst = pdmv->eatpslst;
    mvpslst = pdmv->mvpslst;
    kgmv_et = pdmv->kgmv_et;
    kgmv_nm = pdmv->kgmv_nm;
    eat_twin = pdmv->eat_twin;
}

void TPDMvPsMk::copy_kvnmlst(const QList<QPoint> *nmlst)
{
    kgmv_nm = nmlst ? *nmlst : QList<QPoint>();
}

// Both texts are built on the first call and then kept, so the path must be complete before anyone
// asks for them.
QString TPDMvPsMk::get_RoadPdnDsc(bool issmp)
{
    int32_t src = 0, dst = 0;
    const bool known = get_PdnNum(srcpos, src) && get_PdnNum(dstpos, dst);
    if (mv_rd_pdndsc.isEmpty() && known) {
        if (eatpslst.isEmpty()) {
            mv_rd_pdndsc = QString::number(src) + QLatin1String(PDN_MVSEP) + QString::number(dst);
        } else {
            QString s = QString::number(src);
            bool ok = true;
            // The last stop is left out because dstpos supplies the final number: 32 with stops 21
            // and 12 and destination 12 gives "32x21x12". A stop off the board leaves the long
            // text empty.
            for (qsizetype i = 0; i + 1 < mvpslst.size() && ok; ++i) {
                int32_t n = 0;
                ok = get_PdnNum(mvpslst.at(i), n);
                s += QLatin1String(PDN_EATSEP) + QString::number(n);
            }
            if (ok)
                mv_rd_pdndsc = s + QLatin1String(PDN_EATSEP) + QString::number(dst);
        }
    }
    if (mv_rd_pdndsc_simp.isEmpty() && known)
        mv_rd_pdndsc_simp =
            QString::number(src) + QLatin1String(eatpslst.isEmpty() ? PDN_MVSEP : PDN_EATSEP) + QString::number(dst);
    return issmp ? mv_rd_pdndsc_simp : mv_rd_pdndsc;
}

// Returns 0 when the ends do not fit, 1 when they fit but a written stop is not on this path, and
// 2 for a full match. A written move without stops therefore gets 2. The order of the stops is not
// compared.
int32_t TPDMvPsMk::Is_EqualPdnDsc(const TPDPdnDsc *pdnobj) const
{
    if (!pdnobj || get_SquarePt(pdnobj->pdn_src_dt) != srcpos)
        return 0;
    const QPoint dst = get_SquarePt(pdnobj->pdn_dst_dt);
    if (srcst_tp == PDSTTP_BN || (srcst_tp == PDSTTP_KG && kgmv_nm.isEmpty())) {
        if (mvpslst.isEmpty() || mvpslst.last() != dst)
            return 0;
    } else if (srcst_tp == PDSTTP_KG) {
        // A king with landing choices may end on any of them, so the written destination is looked
        // up there and not in the last stop.
        if (!kgmv_nm.contains(dst))
            return 0;
    } else {
        return 0;
    }
    for (int32_t mid : pdnobj->pdn_mvmid)
        if (!mvpslst.contains(get_SquarePt(mid)))
            return 1;
    return 2;
}

QList<QPoint> TPDMvPsMk::get_EndChoices() const
{
    if (!kgmv_nm.isEmpty())
        return kgmv_nm;
    if (!mvpslst.isEmpty())
        return {mvpslst.last()};
    return {};
}

bool TPDMvPsMk::is_AllSrcPtEqual(const QList<TPDMvPsMk> *mvlist)
{
    if (!mvlist || mvlist->isEmpty())
        return false;
    for (const TPDMvPsMk &m : *mvlist)
        if (m.srcpos != mvlist->first().srcpos)
            return false;
    return true;
}

bool TPDMvPsMk::is_EqualEatRoadSts(const TPDMvPsMk *mvobj1, const TPDMvPsMk *mvobj2, bool isbn)
{
    if (!mvobj1 || !mvobj2 || mvobj1->eatpslst.size() != mvobj2->eatpslst.size() || mvobj1->srcpos != mvobj2->srcpos
        || !is_SamePtSet(&mvobj1->eatpslst, &mvobj2->eatpslst))
        return false;
    if (isbn)
        return !mvobj1->mvpslst.isEmpty() && !mvobj2->mvpslst.isEmpty()
               && mvobj1->mvpslst.last() == mvobj2->mvpslst.last();
    // Kings compare their landing choices only: two paths without choices are the same
    // capture even when their last stops differ, as the other player's client merges them.
    return is_SamePtSet(&mvobj1->kgmv_nm, &mvobj2->kgmv_nm);
}

bool TPDPdnDsc::dset_Value(const TPDMvPsMk *mvobj, bool iseat)
{
    int32_t src = 0, dst = 0;
    // Both ends are converted before any member changes, so a refused path leaves the object as it
    // was.
    if (!mvobj || !get_PdnNum(mvobj->srcpos, src) || !get_PdnNum(mvobj->dstpos, dst))
        return false;
    pdn_mvmid.clear();
    is_eat = iseat;
    pdn_src_dt = src;
    pdn_dst_dt = dst;
    const QString sep = QLatin1String(iseat ? PDN_EATSEP : PDN_MVSEP);
    pdn_dsc_simp = QString::number(src) + sep + QString::number(dst);
    pdn_dsc_all = pdn_dsc_simp;
    if (iseat) {
        for (qsizetype i = 0; i + 1 < mvobj->mvpslst.size(); ++i) {
            int32_t n = 0;
            if (!get_PdnNum(mvobj->mvpslst.at(i), n))
                break;
            pdn_mvmid.append(n);
        }
        // Records write the short form; only a capture that another one with the same ends
        // could be taken for names its stops, or reading it back would take other pieces.
        if (mvobj->eat_twin && !pdn_mvmid.isEmpty()) {
            pdn_dsc_all = QString::number(src);
            for (int32_t n : std::as_const(pdn_mvmid))
                pdn_dsc_all += sep + QString::number(n);
            pdn_dsc_all += sep + QString::number(dst);
        }
    }
    return true;
}
