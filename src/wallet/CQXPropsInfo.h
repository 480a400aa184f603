#pragma once
#include "CQXBetToolsDef.h"

#include <QString>
#include <cstdint>

// One catalogue entry with its ready display texts.
class TQXPropsInfo
{
public:
    int32_t prp_id = 0;
    QString prp_name;
    int32_t prp_buygd = 0;
    int32_t prp_rcycp = 0;
    int32_t prp_dmdct = 0;
    QString prp_hint;
    TQXPropsCtList prp_buicud_list;
    TQXPropsCtList prp_dmdud_list;
    QString prp_buygd_str, prp_rcycp_str, prp_dmdct_str;
    QString prp_buygd_hint, prp_rcycd_hint, prp_dmdct_hint, prp_bet_hint;

    TQXPropsInfo() = default;
    explicit TQXPropsInfo(const TQXPropsInfo *other);

    // Prices and added lists from a server entry; name and hint stay.
    void upd_Info(const TQXPropsNetPtIf &net);
    void upd_Info(int32_t buygd, int32_t rcycp, int32_t dmdct, const TQXPropsCtList *goldAdd,
                  const TQXPropsCtList *dmdAdd);
    // Everything of another entry, name and hint included.
    void upd_Info(const TQXPropsInfo &other);
    void ini_AllShowStr();

    QString getHint_Buy() const;
    QString getHint_Dmd() const;
    QString getHint_Rcy() const;
    QString getHint_Bet() const;
    // Lock and info props are used from the own-props pages.
    bool can_UseDirt() const;

private:
    QString usageHint() const;
    QString priceHint(int32_t price, const QString &priceStr, const char *verbKey, const QString &moneyCaption,
                      const TQXPropsCtList &added) const;
};
