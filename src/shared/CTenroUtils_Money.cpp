/*
 * Turns money amounts into display text and back, and works out odds and shares for two stakes.
 * When is_ChineseApp() holds, an amount is scaled to units of 10^4 or 10^8 with texts from
 * tenroText; otherwise its digits are grouped in threes. The overloads funnel into unitStyle or
 * the text form of to_splitMoneyStr, so a change there reaches the integer and string entry points
 * alike. Nothing here keeps state between calls.
 */
#include "CTenroUtils.h"
#include "CTenroContext.h"

// hundredths: the amount in units of 10^4 or 10^8, already rounded to two decimals.
static QString twoDecimals(int64_t hundredths)
{
    const int64_t whole = hundredths / 100, frac = hundredths % 100;
    if (frac == 0)
        return QString::number(whole);
    // A trailing zero is dropped: 150 becomes 1.5.
    if (frac % 10 == 0)
        return QString::number(whole) + QLatin1Char('.') + QString::number(frac / 10);
    // The padding keeps the zero of a small fraction: 105 leaves frac 5, shown as 1.05 and not
    // 1.5.
    return QString::number(whole) + QLatin1Char('.') + QString::number(frac).rightJustified(2, QLatin1Char('0'));
}

// amount / unit rounded to two decimals, half to even on the second decimal, in integers only.
static int64_t roundedHundredths(int64_t amount, int64_t unit)
{
    // One step is a hundredth of the unit, 100 for a unit of 10000. The amount must not be
    // negative, as the remainder test below rounds upwards only; unitStyle calls this from 10000
    // up.
    const int64_t step = unit / 100;
    int64_t h = amount / step;
    const int64_t r = amount % step, half = step / 2;
    // On a tie an odd h moves up and an even one stays: with unit 10000, 12350 gives 123 rest 50
    // and becomes 124, while 12450 stays at 124.
    if (r > half || (r == half && (h % 2) != 0))
        ++h;
    return h;
}

static QString unitStyle(int64_t amount)
{
    constexpr int64_t TT = 10000, HM = 100000000;
    // Negative amounts also leave here, as plain digits.
    if (amount < TT)
        return QString::number(amount);
    if (amount < HM) {
        if (amount % TT == 0)
            return QString::number(amount / TT) + tenroText("MNY_UNT_TT");
        // 12345678 gives 123456 hundredths rest 78, rounded to 123457 and shown as 1234.57 before
        // the unit text.
        return twoDecimals(roundedHundredths(amount, TT)) + tenroText("MNY_UNT_TT");
    }
    if (amount % HM == 0)
        return QString::number(amount / HM) + QLatin1Char(' ') + tenroText("MNY_UNT_HM");
    return twoDecimals(roundedHundredths(amount, HM)) + tenroText("MNY_UNT_HM");
}

QString TTenroUtils::get_MnyShowDctStr(int64_t amount)
{
    return is_ChineseApp() ? unitStyle(amount) : to_splitMoneyStr(amount);
}

QString TTenroUtils::get_MnyShowDctStr(int32_t amount)
{
    return get_MnyShowDctStr(static_cast<int64_t>(amount));
}

// The grouped form takes the text without parsing it, whereas the unit form needs a valid 64-bit
// integer and returns an empty string otherwise.
QString TTenroUtils::get_MnyShowDctStr(const QString &amount)
{
    if (!is_ChineseApp())
        return to_splitMoneyStr(amount);
    bool ok = false;
    const qlonglong v = amount.toLongLong(&ok);
    return ok ? unitStyle(v) : QString();
}

// Spells the amount out exactly where unitStyle rounds: 123456789 splits into 1, 2345 and 6789,
// each of the first two followed by its unit text.
QString TTenroUtils::get_MnyShowDctStr_All(int64_t amount)
{
    if (!is_ChineseApp())
        return to_splitMoneyStr(amount);
    constexpr int64_t TT = 10000, HM = 100000000;
    if (amount < TT)
        return QString::number(amount);
    if (amount < HM) {
        QString s = QString::number(amount / TT) + tenroText("MNY_UNT_TT");
        if (amount % TT > 0)
            s += QLatin1Char(' ') + QString::number(amount % TT);
        return s;
    }
    const int64_t r = amount % HM;
    QString s = QString::number(amount / HM) + tenroText("MNY_UNT_HM");
    if (r > 9999) {
        s += QLatin1Char(' ') + QString::number(r / TT) + tenroText("MNY_UNT_TT");
        if (r % TT > 0)
            s += QLatin1Char(' ') + QString::number(r % TT);
    } else if (r > 0) {
        // A rest below 10000 keeps an explicit zero for the middle unit, so 100000005 reads as 1,
        // 0 and 5.
        s += QStringLiteral(" 0") + tenroText("MNY_UNT_TT") + QLatin1Char(' ') + QString::number(r);
    }
    return s;
}

QString TTenroUtils::to_splitMoneyStr(const QString &digits)
{
    // Text that already has a comma is returned as it is, so grouping twice does no harm.
    if (digits.size() <= 3 || digits.contains(QLatin1Char(',')))
        return digits;
    // A leading minus stays in front of the first group.
    const bool neg = digits.startsWith(QLatin1Char('-'));
    const QString body = neg ? digits.mid(1) : digits;
    QString out;
    int end = body.size();
    while (end > 3) {
        // Groups are cut from the right: 1234567 yields ",567", then ",234", and the remaining "1"
        // goes in front after the loop.
        out.prepend(QLatin1Char(',') + body.mid(end - 3, 3));
        end -= 3;
    }
    out.prepend(body.left(end));
    return neg ? QLatin1Char('-') + out : out;
}

QString TTenroUtils::to_splitMoneyStr(int32_t amount)
{
    return to_splitMoneyStr(QString::number(amount));
}

QString TTenroUtils::to_splitMoneyStr(int64_t amount)
{
    return to_splitMoneyStr(QString::number(amount));
}

// Commas are dropped wherever they stand, so "1,234" reads as 1234. Bad or out-of-range text
// returns false and sets value to 0.
bool TTenroUtils::to_GetIntValBySplitMny(const QString &text, int32_t &value)
{
    bool ok = false;
    const int v = QString(text).remove(QLatin1Char(',')).toInt(&ok);
    value = ok ? v : 0;
    return ok;
}

bool TTenroUtils::to_GetIntValBySplitMny(const QString &text, int64_t &value)
{
    bool ok = false;
    const qlonglong v = QString(text).remove(QLatin1Char(',')).toLongLong(&ok);
    value = ok ? v : 0;
    return ok;
}

// Each side's odds are 1 plus the other stake divided by its own: 100 against 50 gives 1.5 and
// 3.0. A side without a stake shows "*" to avoid dividing by zero.
void TTenroUtils::doCalc_RateL(int64_t f, int64_t s, QString &firstOdds, QString &secondOdds)
{
    firstOdds = QStringLiteral("1.0");
    secondOdds = QStringLiteral("1.0");
    if (f <= 0 && s <= 0)
        return;
    if (f <= 0)
        firstOdds = QStringLiteral("*");
    else if (s <= 0)
        secondOdds = QStringLiteral("*");
    else {
        firstOdds = QString::number(1.0 + double(s) / double(f), 'f', 1);
        secondOdds = QString::number(1.0 + double(f) / double(s), 'f', 1);
    }
}

void TTenroUtils::doGet_BetCtRate_OutP(int64_t f, int64_t s, int32_t &firstShare, int32_t &secondShare)
{
    firstShare = 0;
    secondShare = 0;
    if (f <= 0 && s <= 0)
        return;
    if (f <= 0)
        secondShare = 100;
    else if (s <= 0)
        firstShare = 100;
    else {
        // Widened so that huge counts cannot overflow the product.
        const __int128 p = static_cast<__int128>(f) * 100 / (static_cast<__int128>(f) + s);
        firstShare = static_cast<int32_t>(p);
        // Taking the rest keeps the sum at 100 despite truncation: 1 against 2 gives 33 and 67.
        secondShare = 100 - firstShare;
    }
}
