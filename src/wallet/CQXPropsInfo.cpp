/*
 * Keeps the prices, added lists and finished hint texts of one catalogue entry in step. The
 * upd_Info overloads all end in the one with five arguments, which stores the raw values and has
 * ini_AllShowStr rebuild every text; the hint getters merely return what was built. Code that sets
 * the public fields directly must call ini_AllShowStr afterwards. Captions are fetched while
 * building, so the texts keep their wording until the next rebuild.
 */
#include "CQXPropsInfo.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUtils.h"

namespace {
const QString N = QStringLiteral("\r\n");
const QString B2 = QStringLiteral("  ");
const QString B2Line = QStringLiteral("  \r\n");

} // namespace

TQXPropsInfo::TQXPropsInfo(const TQXPropsInfo *other)
{
    // The finished texts are copied with the rest, so no rebuild is needed.
    if (other)
        *this = *other;
}

void TQXPropsInfo::upd_Info(const TQXPropsNetPtIf &net)
{
    upd_Info(net.prp_pct_gold, net.prp_pct_copp, net.prp_pct_dmd, &net.prp_adlst_gd, &net.prp_adlst_dmd);
}

void TQXPropsInfo::upd_Info(int32_t buygd, int32_t rcycp, int32_t dmdct, const TQXPropsCtList *goldAdd,
                            const TQXPropsCtList *dmdAdd)
{
    prp_buygd = buygd;
    prp_rcycp = rcycp;
    prp_dmdct = dmdct;
    // Clearing comes first because copy_PropsCtList ignores a null source; a null list therefore
    // ends up empty here. For the same reason the arguments must not point at this entry's own
    // lists.
    CQXBetToolsDef::clr_PropsCtList(&prp_buicud_list);
    CQXBetToolsDef::copy_PropsCtList(goldAdd, &prp_buicud_list);
    CQXBetToolsDef::clr_PropsCtList(&prp_dmdud_list);
    CQXBetToolsDef::copy_PropsCtList(dmdAdd, &prp_dmdud_list);
    ini_AllShowStr();
}

void TQXPropsInfo::upd_Info(const TQXPropsInfo &other)
{
    // An update from itself would pass its own lists, which are cleared before they are copied,
    // and lose them.
    if (&other == this)
        return;
    // Name and hint must be in place before the call below, which builds the texts from them. The
    // id is not copied.
    prp_name = other.prp_name;
    prp_hint = other.prp_hint;
    upd_Info(other.prp_buygd, other.prp_rcycp, other.prp_dmdct, &other.prp_buicud_list, &other.prp_dmdud_list);
}

void TQXPropsInfo::ini_AllShowStr()
{
    // The order counts: the price texts and the hint with its line breaks resolved go into the
    // hints built below. A repeated call finds no "%10%" left in the hint and changes nothing
    // there.
    prp_buygd_str = TTenroUtils::get_MnyShowDctStr(prp_buygd);
    prp_rcycp_str = TTenroUtils::get_MnyShowDctStr(prp_rcycp);
    prp_dmdct_str = TTenroUtils::get_MnyShowDctStr(prp_dmdct);
    // The hint list writes line breaks as "%10%".
    prp_hint.replace(QStringLiteral("%10%"), N + B2);
    prp_buygd_hint = priceHint(prp_buygd, prp_buygd_str, LANG_KEY("STS_DOBUY"), tenroText("MNY_GOLD"), prp_buicud_list);
    prp_dmdct_hint =
        priceHint(prp_dmdct, prp_dmdct_str, LANG_KEY("MNY_DOCHGD"), tenroText("USIF_CLRIF_QXPTCAP"), prp_dmdud_list);

    // The recycle hint has no added list, and its price line depends on the price text being
    // filled, not on the price, so it is put together here and not by priceHint.
    QString r = N + prp_name + N;
    if (!prp_rcycp_str.isEmpty())
        r += N + tenroText("STS_RETSYSCAP") + QStringLiteral(" : ") + prp_rcycp_str + QLatin1Char(' ')
             + tenroText("MNY_COPPER") + N;
    r += usageHint();
    const int32_t kind = CQXBetToolsDef::get_PropsKind(prp_id);
    if (kind == PRPKIND_BET)
        r += B2Line + tenroText("STS_OPE_US2") + B2Line;
    else if (kind == PRPKIND_LCK || kind == PRPKIND_INF)
        r += B2Line + B2 + tenroText("STS_OPE_US1") + B2Line;
    prp_rcycd_hint = r;

    // The hint for betting carries just the name and the usage text, with no price and no line on
    // how to use the props.
    prp_bet_hint = N + prp_name + N;
    if (!prp_hint.isEmpty())
        prp_bet_hint += B2 + N + tenroText("STS_PSUSFL") + QStringLiteral(" : ") + N + B2 + prp_hint + N + B2 + N;
}

QString TQXPropsInfo::usageHint() const
{
    if (prp_hint.isEmpty())
        return QString();
    return B2Line + tenroText("STS_PSUSFL") + QStringLiteral(" : ") + N + B2 + prp_hint + N + B2Line;
}

QString TQXPropsInfo::priceHint(int32_t price, const QString &priceStr, const char *verbKey,
                                const QString &moneyCaption, const TQXPropsCtList &added) const
{
    // The same layout serves gold and dmd prices; verbKey and moneyCaption make the difference. A
    // price of 0 or less drops the price line but not the usage text or the added list.
    QString s = N + prp_name + N;
    if (price > 0)
        s += N + tenroText(verbKey) + tenroText("STS_SPRIC") + QStringLiteral(" : ") + priceStr + QLatin1Char(' ')
             + moneyCaption + N;
    s += usageHint();
    if (!added.isEmpty()) {
        s += B2Line + tenroText(verbKey) + tenroText("STS_DOCSND") + QStringLiteral(" : ") + N;
        // An added id without a name gets no row.
        for (const TQXPropsCtInfo &p : added) {
            const QString name = CQXBetToolsDef::get_PropsName(p.prp_id);
            if (!name.isEmpty())
                s += B2 + CQXBetToolsDef::get_PropsCountStr(name, p.prp_count, is_MnyKind(p.prp_id)) + N;
        }
    }
    // The closing line depends on the kind: bet props have one of their own, lock and info props
    // share another, and other ids get none.
    const int32_t kind = CQXBetToolsDef::get_PropsKind(prp_id);
    if (kind == PRPKIND_BET)
        s += B2Line + tenroText("STS_OPE_US2") + B2Line;
    else if (kind == PRPKIND_LCK || kind == PRPKIND_INF)
        s += B2Line + tenroText("STS_OPE_US1") + B2Line;
    return s;
}

QString TQXPropsInfo::getHint_Buy() const
{
    return prp_buygd_hint;
}

QString TQXPropsInfo::getHint_Dmd() const
{
    return prp_dmdct_hint;
}

QString TQXPropsInfo::getHint_Rcy() const
{
    return prp_rcycd_hint;
}

QString TQXPropsInfo::getHint_Bet() const
{
    return prp_bet_hint;
}

bool TQXPropsInfo::can_UseDirt() const
{
    const int32_t kind = CQXBetToolsDef::get_PropsKind(prp_id);
    return kind == PRPKIND_LCK || kind == PRPKIND_INF;
}
