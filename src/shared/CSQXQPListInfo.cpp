/*
 * Turns the raw codes of a listed game into display texts and a colour, and keeps such games in a
 * map by id. Adding an entry copies it through the pointer constructor, which builds the texts at
 * once if the source's game kind passes is_ChessType; otherwise get_QPTpOrNmShowStr builds them on
 * its first call. The built values are stored, so a later change of sqpaif_gmtype or sqpaif_result
 * shows only after another buildTexts.
 */
#include "CSQXQPListInfo.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"

namespace {

struct ResultRow
{
    const char *code;
    const char *key;
    uint32_t rgb;
};

// Codes must be upper case here, since findResult upper-cases only its input. The "+" codes share
// one colour and the "-" codes another.
const ResultRow kResults[] = {
    {"NOUSE", LANG_KEY("MSG_GAMINGNOTVLD"), 0xA6CAF0},    {"REVOKE", LANG_KEY("MSG_GAMINGNOTVLD"), 0xA6CAF0},
    {"SJT", LANG_KEY("MSG_NTMNGSTANDOFF"), 0x006000},     {"SEQ", LANG_KEY("MSG_CGMRULESEQ"), 0x006000},
    {"ST", LANG_KEY("MSG_GAMESTANDOFF"), 0x006000},       {"WL+", LANG_KEY("MSG_GMOVWTW_L"), 0x800000},
    {"WM+", LANG_KEY("MSG_BLACKLOSS"), 0x800000},         {"WT+", LANG_KEY("MSG_GMOVWTW_T"), 0x800000},
    {"WE+", LANG_KEY("MSG_GMOVESC_WW"), 0x800000},        {"WR+", LANG_KEY("MSG_GMOVWTW_R"), 0x800000},
    {"WJ+", LANG_KEY("MSG_NTMNGBLACKMIDLOSS"), 0x800000}, {"WL-", LANG_KEY("MSG_GMOVWTF_L"), 0x044866},
    {"WM-", LANG_KEY("MSG_BLACKWIN"), 0x044866},          {"WT-", LANG_KEY("MSG_GMOVWTF_T"), 0x044866},
    {"WE-", LANG_KEY("MSG_GMOVESC_BW"), 0x044866},        {"WR-", LANG_KEY("MSG_GMOVWTF_R"), 0x044866},
    {"WJ-", LANG_KEY("MSG_NTMNGBLACKMIDWIN"), 0x044866},
};

// Matches the whole code without trimming: "wm+" finds the WM+ row, "WM+ " gives null.
const ResultRow *findResult(const QString &result)
{
    const QString up = result.toUpper();
    for (const ResultRow &r : kResults)
        if (up == QLatin1String(r.code))
            return &r;
    return nullptr;
}

// Replaces the level in place. Text that is not a whole number stays, so a non-numeric caption
// survives a second buildTexts.
void levelToCaption(QString &level, int32_t chstype)
{
    bool ok = false;
    const int32_t v = level.trimmed().toInt(&ok);
    if (ok)
        level = TTenroUserInfo::getUsLevelShow_InLstVw(v, chstype);
}

} // namespace

TSQXQPListInfo::TSQXQPListInfo(const TSQXQPListInfo *other)
{
    if (!other)
        return;
    sqpaif_id = other->sqpaif_id;
    sqpaif_dt = other->sqpaif_dt;
    sqpaif_fusid = other->sqpaif_fusid;
    sqpaif_fusnk = other->sqpaif_fusnk;
    sqpaif_fuslvl = other->sqpaif_fuslvl;
    sqpaif_susid = other->sqpaif_susid;
    sqpaif_susnk = other->sqpaif_susnk;
    sqpaif_suslvl = other->sqpaif_suslvl;
    sqpaif_gmtype = other->sqpaif_gmtype;
    sqpaif_gmname = other->sqpaif_gmname;
    sqpaif_result = other->sqpaif_result;
    // The source's texts, colour and is_setStr are not copied but made anew here; otherwise the
    // kind stays -1 and is_setStr false.
    if (is_ChessType(other->sqpaif_chstype))
        buildTexts(other->sqpaif_chstype);
}

QString TSQXQPListInfo::get_QPACPGmTp_ShowStr(int32_t gmtype)
{
    const char *key = nullptr;
    switch (gmtype) {
    case GMTP_CONT: key = LANG_KEY("GAME_TPCONT"); break;
    case GMTP_FDSP: key = LANG_KEY("GAME_TPFDSP"); break;
    case GMTP_PS: key = LANG_KEY("QXCNT_PSCAP"); break;
    case GMTP_PSUNT: key = LANG_KEY("QXCNT_PSUNTCAP"); break;
    case GMTP_JS: key = LANG_KEY("QXCNT_JSCAP"); break;
    case GMTP_JSUNT: key = LANG_KEY("QXCNT_JSUNTCAP"); break;
    case GMTP_CSMGENRAL: key = LANG_KEY("QXCSMCT_TP_GENRALCAP"); break;
    default: return QString();
    }
    return tenroText(QString::fromLatin1(key));
}

QString TSQXQPListInfo::get_QPACPGmRst_ShowStr(const QString &result, int32_t)
{
    const ResultRow *r = findResult(result);
    // An unknown code is shown as it came, in its own spelling.
    return r ? tenroText(QString::fromLatin1(r->key)) : result;
}

TKZColor TSQXQPListInfo::get_QPACPGmRst_Color(const QString &result, int32_t)
{
    const ResultRow *r = findResult(result);
    return r ? kzRgb(r->rgb) : CLR_DEFAULT;
}

void TSQXQPListInfo::buildTexts(int32_t chstype)
{
    sqpaif_chstype = chstype;
    is_setStr = true;
    if (is_ChessType(chstype)) {
        levelToCaption(sqpaif_fuslvl, chstype);
        levelToCaption(sqpaif_suslvl, chstype);
    }
    sqpaif_gmtype_str = get_QPACPGmTp_ShowStr(sqpaif_gmtype);
    sqpaif_result_str = get_QPACPGmRst_ShowStr(sqpaif_result);
    qpls_color = get_QPACPGmRst_Color(sqpaif_result);
}

QString TSQXQPListInfo::get_QPTpOrNmShowStr()
{
    // When the kind fails is_ChessType, the texts are still built but both levels stay raw.
    if (!is_setStr)
        buildTexts(sqpaif_chstype);
    return sqpaif_gmtype_str.isEmpty() ? sqpaif_gmname : sqpaif_gmtype_str;
}

TSQXQPListInfo *TSQXQPListMnger::add_qplsinfo_one(const TSQXQPListInfo *info)
{
    // The first entry with an id wins: a duplicate changes nothing and gives null, just like a
    // null input.
    if (!info || qplist_map.count(info->sqpaif_id))
        return nullptr;
    auto rec = std::make_unique<TSQXQPListInfo>(info);
    TSQXQPListInfo *stored = rec.get();
    // Only the owning pointer moves into the map, so the returned address stays valid until the
    // entry is deleted or the map cleared.
    qplist_map.emplace(info->sqpaif_id, std::move(rec));
    return stored;
}

void TSQXQPListMnger::add_qplsinfo(const QList<const TSQXQPListInfo *> &list)
{
    for (const TSQXQPListInfo *info : list)
        add_qplsinfo_one(info);
}

TSQXQPListInfo *TSQXQPListMnger::get_Oneqplsinfo(const QString &id) const
{
    const auto it = qplist_map.find(id);
    return it == qplist_map.end() ? nullptr : it->second.get();
}

QList<TSQXQPListInfo *> TSQXQPListMnger::get_allqplist() const
{
    QList<TSQXQPListInfo *> out;
    // The order is that of the id strings, not of adding; the map still owns the entries.
    for (const auto &kv : qplist_map)
        out << kv.second.get();
    return out;
}
