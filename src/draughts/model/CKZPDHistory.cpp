/*
 * Looks back from the newest move record to detect draws, and turns result codes into display
 * text. No counters are kept: every call rereads the tail of mvhis_lst, so removing a record takes
 * it out of the count at once. doParse_Rst combines four independent checks, each giving a draw,
 * an early notice or nothing. One record is one side's move, so limits are twice the number of
 * moves per side.
 */
#include "CKZPDHistory.h"

#include "CTenroContext.h"

std::unique_ptr<TPDPdnDsc> TKZPDHistory::crt_LstMvQPPdnDsc() const
{
    if (mvhis_lst.isEmpty())
        return nullptr;
    auto dsc = std::make_unique<TPDPdnDsc>();
    const TPdMvMkClrIf &rec = mvhis_lst.last();
    dsc->dset_Value(&rec.mvmk_obj, !rec.etst_lst.isEmpty());
    return dsc;
}

bool TKZPDHistory::isKgMvNoEat(qsizetype k) const
{
    // Out-of-range indexes give false, so callers that test this first can then read the record at
    // k unchecked.
    if (k < 0 || k >= mvhis_lst.size())
        return false;
    const TPdMvMkClrIf &r = mvhis_lst.at(k);
    return r.mvmk_obj.srcst_tp == PDSTTP_KG && r.etst_lst.isEmpty();
}

bool TKZPDHistory::lastAllInSts(qsizetype count, int32_t sts1, int32_t sts2) const
{
    const qsizetype n = mvhis_lst.size();
    // A history shorter than the run cannot satisfy it, and the loop would start at a negative
    // index.
    if (n < count)
        return false;
    for (qsizetype k = n - count; k < n; ++k) {
        const int32_t s = mvhis_lst.at(k).mvmk_obj.bd_sts;
        if (s != sts1 && s != sts2)
            return false;
    }
    return true;
}

int32_t TKZPDHistory::doParse_Rst_E3() const
{
    const qsizetype n = mvhis_lst.size();
    if (n < 8)
        return PDRST_NONE;
    auto src = [this](qsizetype k) { return mvhis_lst.at(k).mvmk_obj.srcpos; };
    auto dst = [this](qsizetype k) { return mvhis_lst.at(k).mvmk_obj.dstpos; };
    // One side's moves are n-7, n-5, n-3 and n-1: it leaves a square, returns, leaves again and
    // returns. Only that home square is compared, not the squares visited in between.
    if (!isKgMvNoEat(n - 7) || !isKgMvNoEat(n - 1) || src(n - 7) != dst(n - 1))
        return PDRST_NONE;
    if (!isKgMvNoEat(n - 5) || src(n - 7) != dst(n - 5))
        return PDRST_NONE;
    if (!isKgMvNoEat(n - 3) || src(n - 7) != src(n - 3))
        return PDRST_NONE;
    if (!isKgMvNoEat(n - 4) || !isKgMvNoEat(n - 2) || src(n - 4) != dst(n - 2))
        return PDRST_NONE;
    if (!isKgMvNoEat(n - 6) || src(n - 4) != dst(n - 6))
        return PDRST_NONE;
    // Seven matching records give the notice; the draw also needs the other side's n-8 to start
    // from the same square as its n-4.
    if (isKgMvNoEat(n - 8) && src(n - 4) == src(n - 8))
        return PDRST_EQ3;
    return PDRST_NOTE_EQ3;
}

int32_t TKZPDHistory::doParse_Rst_SKm_5() const
{
    if (lastAllInSts(10, PDBDSTS_END5, PDBDSTS_END5))
        return PDRST_EQ5;
    if (lastAllInSts(8, PDBDSTS_END5, PDBDSTS_END5))
        return PDRST_NOTE_EQ5;
    return PDRST_NONE;
}

int32_t TKZPDHistory::doParse_Rst_SKm() const
{
    // Both states feed one run: 26 records in END16 followed by 6 in END5 make 32 and a draw here,
    // while the END5 check has only 6 and reports nothing.
    if (lastAllInSts(32, PDBDSTS_END5, PDBDSTS_END16))
        return PDRST_EQ16;
    if (lastAllInSts(30, PDBDSTS_END5, PDBDSTS_END16))
        return PDRST_NOTE_EQ16;
    return PDRST_NONE;
}

int32_t TKZPDHistory::doParse_Rst_E25() const
{
    const qsizetype n = mvhis_lst.size();
    auto allKing = [&](qsizetype count) {
        if (n < count)
            return false;
        for (qsizetype k = n - count; k < n; ++k)
            if (!isKgMvNoEat(k))
                return false;
        return true;
    };
    // A single capture or move by a man within the last 50 records breaks the run.
    if (allKing(50))
        return PDRST_EQ25;
    if (allKing(48))
        return PDRST_NOTE_EQ25;
    return PDRST_NONE;
}

int32_t TKZPDHistory::doParse_Rst() const
{
    const int32_t e3 = doParse_Rst_E3(), e5 = doParse_Rst_SKm_5(), e16 = doParse_Rst_SKm(), e25 = doParse_Rst_E25();
    // Draws are sought first, so a notice from an earlier check cannot hide a draw from a later
    // one. The range tests depend on the numeric order of the PDRST codes.
    for (int32_t r : {e3, e5, e16, e25})
        if (r >= PDRST_EQ3 && r <= PDRST_EQ5)
            return r;
    for (int32_t r : {e3, e5, e16, e25})
        if (r >= PDRST_NOTE_EQ3)
            return r;
    return PDRST_NONE;
}

QString TKZPDHistory::get_BdRstText(int32_t bdrst)
{
    auto ruleText = [](int32_t r) {
        // The remainder lets a notice share its draw's text, which requires their codes to differ
        // by a multiple of 100.
        switch (r % 100) {
        case PDRST_EQ3: return tenroText(QStringLiteral("CGR_PD_EQ3"));
        case PDRST_EQ25: return tenroText(QStringLiteral("CGR_PD_EQ25"));
        case PDRST_EQ16: return tenroText(QStringLiteral("CGR_PD_EQ16"));
        default: return tenroText(QStringLiteral("CGR_PD_EQ5"));
        }
    };
    switch (bdrst) {
    case PDRST_WTEMPTY: return tenroText(QStringLiteral("CGR_PD_WTEMPTY"));
    case PDRST_BKEMPTY: return tenroText(QStringLiteral("CGR_PD_BKEMPTY"));
    case PDRST_WTNOROD: return tenroText(QStringLiteral("CGR_PD_WTNOROD"));
    case PDRST_BKNOROD: return tenroText(QStringLiteral("CGR_PD_BKNOROD"));
    case PDRST_EQ3:
    case PDRST_EQ25:
    case PDRST_EQ16:
    case PDRST_EQ5:
        return QStringLiteral("【 ") + tenroText(QStringLiteral("VRGM_RESTSTDOFF")) + QStringLiteral(" 】( ")
               + ruleText(bdrst) + QStringLiteral(" )");
    case PDRST_NOTE_EQ3:
    case PDRST_NOTE_EQ25:
    case PDRST_NOTE_EQ16:
    case PDRST_NOTE_EQ5:
        return tenroText(QStringLiteral("CGR_NOTE_E")) + QStringLiteral("( ") + ruleText(bdrst) + QStringLiteral(" )");
    default: return QString();
    }
}
