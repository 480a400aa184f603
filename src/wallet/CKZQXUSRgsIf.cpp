/*
 * Fills the choice lists of a first login's profile from a dictionary of name=value lines, and
 * later turns the combo box indexes chosen into ids. The constructor reads four pairs of caption
 * and id lists through readChoices and then empties the caller's dictionary; set_arlvids picks
 * from the id lists it left. Captions and ids are parallel, so entry i of one list belongs to
 * entry i of the other.
 */
#include "CKZQXUSRgsIf.h"

#include "CQXBetToolsDef.h"
#include "CTenroStrUtils.h"

#include <algorithm>

TKZQXUSRgsIf::TKZQXUSRgsIf(QStringList *dict)
{
    // Without a dictionary the lists stay empty and the fields keep their defaults, so a later
    // set_arlvids finds no index in range and changes nothing.
    if (!dict || dict->isEmpty())
        return;
    const QStringList &d = *dict;
    lvntstr_go = CQXBetToolsDef::get_ListValue(d, QStringLiteral("CT_LVNT_GO"));
    lvntstr_cc = CQXBetToolsDef::get_ListValue(d, QStringLiteral("CT_LVNT_CC"));
    lvntstr_ic = CQXBetToolsDef::get_ListValue(d, QStringLiteral("CT_LVNT_IC"));
    rs_sx_m = CTenroStrUtils::get_StrLstIntVal(d, QStringLiteral("SX_M"), 1);
    rs_sx_f = CTenroStrUtils::get_StrLstIntVal(d, QStringLiteral("SX_F"), 0);
    // The current rs_area_id, 100 at this point, serves as the default id of an area; the level
    // lists use 1.
    readChoices(d, QStringLiteral("CT_AREA"), 7, QStringLiteral("AREA_ST_"), QStringLiteral("AREA_ID_"), rs_area_id,
                lstss_area, lstid_area);
    readChoices(d, QStringLiteral("CT_LEV_GO"), 20, QStringLiteral("LVGO_ST_"), QStringLiteral("LVGO_ID_"), 1, lstss_go,
                lstid_go);
    readChoices(d, QStringLiteral("CT_LEV_CC"), 12, QStringLiteral("LVCC_ST_"), QStringLiteral("LVCC_ID_"), 1, lstss_cc,
                lstid_cc);
    readChoices(d, QStringLiteral("CT_LEV_IC"), 12, QStringLiteral("LVIC_ST_"), QStringLiteral("LVIC_ID_"), 1, lstss_ic,
                lstid_ic);
    // d is a reference to this same list, so it may be emptied only after the last read.
    dict->clear();
}

void TKZQXUSRgsIf::readChoices(const QStringList &dict, const QString &countKey, int32_t countDef,
                               const QString &capStem, const QString &idStem, int32_t idDef, QStringList &caps,
                               QList<int32_t> &ids)
{
    // A damaged count must not make millions of empty choices.
    const int32_t n = std::clamp(CTenroStrUtils::get_StrLstIntVal(dict, countKey, countDef), 0, MAX_CHOICES);
    // The keys count from 1 and the lists from 0: AREA_ST_1 and AREA_ID_1 end up at index 0.
    for (int32_t i = 1; i <= n; ++i) {
        const QString num = QString::number(i);
        caps << CQXBetToolsDef::get_ListValue(dict, capStem + num);
        ids << CTenroStrUtils::get_StrLstIntVal(dict, idStem + num, idDef);
    }
}

void TKZQXUSRgsIf::set_arlvids(int32_t area, int32_t go, int32_t cc, int32_t ic, int32_t pd, int32_t wzq)
{
    const auto pick = [](const QList<int32_t> &ids, int32_t index, int32_t &target) {
        if (index >= 0 && index < ids.size())
            target = ids.at(index);
    };
    pick(lstid_area, area, rs_area_id);
    pick(lstid_go, go, rs_lv_go);
    pick(lstid_cc, cc, rs_lv_cc);
    pick(lstid_ic, ic, rs_lv_ic);
    pick(lstid_ic, pd, rs_lv_pd);
    pick(lstid_go, wzq, rs_lv_wzq);
}
