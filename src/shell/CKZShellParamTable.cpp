/*
 * Keeps only the overrides, in a hash under lower-case names; the defaults are not stored but
 * passed in by each getter at the call.
 */
#include "CKZShellParamTable.h"

#include "CTenroUtils.h"

TKZShellParamTable::TKZShellParamTable(const QStringList &pmtList)
{
    for (const QString &line : pmtList) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" (-1) and lines with an empty name (0).
        if (eq <= 0)
            continue;
        bool ok = false;
        const int32_t v = line.mid(eq + 1).trimmed().toInt(&ok);
        // Inserting replaces, so the last valid line for a name wins, while a later invalid one
        // leaves the earlier value.
        if (ok)
            m_Vals.insert(line.left(eq).trimmed().toLower(), v);
    }
}

int32_t TKZShellParamTable::get_Value(const char *name, int32_t dft) const
{
    // The name is looked up as given, so callers must pass it in lower case.
    return m_Vals.value(QString::fromLatin1(name), dft);
}

QString TKZShellParamTable::mnyfe_gold_max_str() const
{
    return TTenroUtils::to_splitMoneyStr(QString::number(mnyfe_gold_max()));
}

QString TKZShellParamTable::mnyfe_copp_max_str() const
{
    return TTenroUtils::to_splitMoneyStr(QString::number(mnyfe_copp_max()));
}

std::array<TKZScrRange, 4> TKZShellParamTable::ranges(const char *stem, const std::array<TKZScrRange, 4> &dft) const
{
    std::array<TKZScrRange, 4> r = dft;
    for (int b = 0; b < 4; ++b) {
        // The bounds of the first range of "gctscr" are read from gctscr_1_0 and gctscr_1_1; each
        // falls back to its own default separately.
        const QByteArray lo = QByteArray(stem) + '_' + QByteArray::number(b + 1) + "_0";
        const QByteArray hi = QByteArray(stem) + '_' + QByteArray::number(b + 1) + "_1";
        r[b].low = get_Value(lo.constData(), dft[b].low);
        r[b].high = get_Value(hi.constData(), dft[b].high);
    }
    return r;
}

std::array<TKZScrRange, 4> TKZShellParamTable::pstmtscr_range() const
{
    return ranges("pstmtscr", {{{-99999, 2999}, {3000, 6999}, {7000, 10999}, {11000, 99999}}});
}

std::array<TKZScrRange, 4> TKZShellParamTable::gctscr_range() const
{
    return ranges("gctscr", {{{-99999, 2999}, {3000, 6999}, {7000, 50000}, {11000, 99999}}});
}
