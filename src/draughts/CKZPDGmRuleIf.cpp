/*
 * Copies a game's rule fields to and from the protocol's game-condition record, supplies default
 * values, and turns the colour choice into the other player's view. A null source or target is
 * ignored, so the record keeps what it held.
 */
#include "CKZPDGmRuleIf.h"

#include "CKZHanvoGmTmMng.h"
#include "CTenroContext.h"

#include <QString>

static int32_t revertColor(int32_t col)
{
    // 1 and 2 swap places; any other value becomes 0.
    return col == 1 ? 2 : col == 2 ? 1 : 0;
}

void TKZPDGmRuleIf::set_Rule(const TKZQXNGmConsule *qxctallobj)
{
    if (!qxctallobj)
        return;
    time_base = qxctallobj->tm_all;
    time_adsec = qxctallobj->tm_step;
    game_type = qxctallobj->gmtype;
    stone_col = qxctallobj->stone_col;
    regt_count = qxctallobj->reg_count;
}

void TKZPDGmRuleIf::set_Rule(const TKZPDGmRuleIf *ruleinfo, bool revtcol)
{
    if (!ruleinfo)
        return;
    *this = *ruleinfo;
    // The test keeps an unusual colour value as it was copied, whereas doRevert_Color would turn
    // it into 0.
    if (revtcol && (stone_col == 1 || stone_col == 2))
        stone_col = revertColor(stone_col);
}

void TKZPDGmRuleIf::doRevert_Color()
{
    stone_col = revertColor(stone_col);
}

std::unique_ptr<TKZQXNGmConsule> TKZPDGmRuleIf::get_ConstNetObj() const
{
    auto c = std::make_unique<TKZQXNGmConsule>();
    c->tm_all = time_base;
    c->tm_step = time_adsec;
    c->gmtype = game_type;
    c->stone_col = stone_col;
    c->reg_count = regt_count;
    return c;
}

QString TKZPDGmRuleIf::get_GmTpShowStr() const
{
    if (game_type == 1)
        return tenroText(QStringLiteral("GAME_TPCONT"));
    if (game_type == 2)
        return tenroText(QStringLiteral("GAME_TPFDSP"));
    return tenroText(QStringLiteral("GAME_TPQXCNT"));
}

void TKZPDGmRuleIf::ini_NGmInfo(int32_t gmtype)
{
    // Sets all five fields, unlike set_Default_GMRule, which leaves times and colour alone.
    game_type = gmtype;
    time_base = 900;
    time_adsec = 3;
    stone_col = 0;
    regt_count = 0;
}

void TKZPDGmRuleIf::set_Default_GMRule(TKZPDGmRuleIf *ruleinfo)
{
    if (!ruleinfo)
        return;
    ruleinfo->game_type = 10;
    ruleinfo->regt_count = 0;
}
