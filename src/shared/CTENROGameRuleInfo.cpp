/*
 * Fills in default game rules and words the handicap or compensation of a rule for display.
 * get_GmRuleYieldShowStr picks the text, and for the Chinese rule chineseStones chooses between
 * quarter-stone wording and a plain decimal, depending on the APP_LV text.
 */
#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"

#include <cmath>

namespace {

// Whole numbers without a fraction, as the general float format writes them.
QString floatText(double v)
{
    // Adding 0.0 turns a negative zero into plain zero, so no "-0" is shown.
    return QString::number(v + 0.0, 'g', 15);
}

bool chineseEdition()
{
    const QString lv = tenroText(QStringLiteral("APP_LV")).trimmed();
    return lv == QLatin1String("1") || lv == QLatin1String("2");
}

QString chineseStones(float stones)
{
    if (chineseEdition())
        return TTENROGameRuleInfo::get_ChineseResultCaption(stones);
    return floatText(stones) + tenroText(QStringLiteral("MSG_GAMEOVERCHN"));
}

} // namespace

void TTENROGameRuleInfo::set_Default_GMRule(TTENROGameRuleInfo *rule)
{
    if (!rule)
        return;
    rule->game_rule = 1;
    rule->game_type = 10;
    rule->perm_regt = 0;
    rule->regt_count = 0;
    // With both yields at 0, get_GmRuleYieldShowStr falls through to the default compensation.
    rule->yield_count = 0;
    rule->orbit_judge = true;
    rule->white_yield = 0;
    rule->game_road = 19;
}

void TTENROGameRuleInfo::set_Default_GMLkOnRule(TTENROGameRuleInfo *rule)
{
    if (!rule)
        return;
    set_Default_GMRule(rule);
    rule->stone_col = 0;
}

QString TTENROGameRuleInfo::get_ChineseResultCaption(float v)
{
    if (v == 0.0f || std::isnan(v))
        return QString();
    const double whole = std::trunc(double(v));
    // Quarters are exact in a float, so the limits below separate them: 3.75 gives whole 3 and
    // fraction 0.75, worded as "3", the joining text, "3/4" and the unit.
    const double frac = double(v) - whole;
    const QString w = floatText(whole);
    const QString over = tenroText(QStringLiteral("MSG_GAMEOVERCHN"));
    const QString pre = tenroText(QStringLiteral("MSG_CHNRESPREOVER"));
    const QString half = tenroText(QStringLiteral("MSG_CHNRESHALF"));

    if (frac < 0.25)
        return w + over;
    if (frac < 0.5)
        return (whole > 0 ? w + pre : QString()) + QStringLiteral("1/4") + over;
    // The half follows the unit after a whole number, but precedes it when it stands alone.
    if (frac < 0.75)
        return whole > 0 ? w + over + half : half + over;
    return (whole > 0 ? w + pre : QString()) + QStringLiteral("3/4") + over;
}

QString TTENROGameRuleInfo::get_GmRuleYieldShowStr(const TTENROGameRuleInfo *rule)
{
    if (!rule)
        return QString();
    // Any rule other than 1 is worded as Japanese.
    const bool chinese = rule->game_rule == 1;
    QString s;
    if (rule->yield_count > 0 || rule->white_yield > 0) {
        if (rule->yield_count > 0)
            s = tenroText(chinese ? QStringLiteral("FMT_NODBT") : QStringLiteral("FMT_NODBTJPN"));
        if (rule->white_yield > 0) {
            // The compensation text replaces the handicap text.
            s = tenroText(QStringLiteral("FMT_WTDB")) + QLatin1Char(' ');
            // Half stones become stones: a white_yield of 7 is shown as 3.5.
            if (chinese)
                s += chineseStones(float(rule->white_yield) / 2.0f);
            else
                s += QString::number(rule->white_yield) + tenroText(QStringLiteral("MSG_GAMEOVERJPN"));
        }
        return s;
    }
    s = tenroText(QStringLiteral("FMT_BKDB")) + QLatin1Char(' ');
    if (chinese)
        s += chineseStones(DEFAULT_CHN_COMPENSATION);
    else
        s += floatText(DEFAULT_JPN_COMPENSATION) + tenroText(QStringLiteral("MSG_GAMEOVERJPN"));
    return s;
}
