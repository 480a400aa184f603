#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class TKZQXNGmConsule;

// The rule record of a draughts game, exchanged with the game-condition record of the protocol.
class TKZPDGmRuleIf
{
public:
    int32_t time_base = 0;
    int32_t time_adsec = 0;
    int32_t stone_col = 0;
    int32_t game_type = 0;
    int32_t regt_count = 0;

    TKZPDGmRuleIf() = default;
    explicit TKZPDGmRuleIf(const TKZQXNGmConsule *qxctallobj) { set_Rule(qxctallobj); }

    void set_Rule(const TKZQXNGmConsule *qxctallobj);
    // With revtcol the colour choice is turned into the other player's view.
    void set_Rule(const TKZPDGmRuleIf *ruleinfo, bool revtcol);
    void doRevert_Color();
    std::unique_ptr<TKZQXNGmConsule> get_ConstNetObj() const;
    QString get_GmTpShowStr() const;
    void ini_NGmInfo(int32_t gmtype);
    static void set_Default_GMRule(TKZPDGmRuleIf *ruleinfo);
};
